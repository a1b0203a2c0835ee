#pragma once

#include "ui/widgets/base_form.h"

#include <QList>
#include <QMetaType>
#include <QPointer>

class QFrame;
class QLabel;
class QLineEdit;
class QPushButton;
class QScrollArea;
class QToolButton;

namespace tavlo {
class TavloApplication;
class TMember;
class TUserManager;
} // namespace tavlo

// Signals carry the member of the list itself.
Q_DECLARE_OPAQUE_POINTER(tavlo::TMember*)
Q_DECLARE_METATYPE(tavlo::TMember*)

namespace tavlo::ui {

class TUserNewMain;
class TUserNewInfo;

// The logon window: every member as a picture with its name; a click picks
// one, the password opens it. Its result is Accepted after a login.
class TfrmLogin : public TfrmBaseForm {
    Q_OBJECT
public:
    explicit TfrmLogin(TavloApplication& app, QWidget* parent = nullptr);
    ~TfrmLogin() override;

    // Shows the window application-modally until it finishes and returns its
    // result. Unlike exec(), hiding the window for the wizard or the user
    // maintenance does not end the wait.
    int Execute();

    // The member clicked last, or none.
    TMember* SelectedMember() const;
    // Makes the member at the index the selected one, as a click on its
    // picture or its name does (the demo member logs in at once).
    void SelectMember(int index);
    // The Login button: checks the password of the selected member.
    bool TryLogin();
    // The Manage link: the same check, then hands the member on.
    bool TryManage();

    // The wizard pages of the last New User, or none.
    TUserNewMain* NewUserPage() const { return newMain_; }
    TUserNewInfo* NewUserInfoPage() const { return newInfo_; }

    QLabel* LblMsgLabel = nullptr;
    QToolButton* SpbNewUser = nullptr;
    QToolButton* SpbUpdate = nullptr;
    QToolButton* SpbExit = nullptr;
    QScrollArea* AdvancedScroller1 = nullptr;
    QFrame* PnlPassword = nullptr;
    QLabel* LblPassword = nullptr;
    QLineEdit* EdtPassword = nullptr;
    QPushButton* BtnLogin = nullptr;
    QLabel* lblUserInfo = nullptr;
    // The member pictures and names of the current list, in list order.
    QList<QToolButton*> UserButtons;
    QList<QLabel*> UserLabels;

Q_SIGNALS:
    void UpdateRequested();
    // The password was right; the member stays valid until the list is rebuilt.
    void ManageRequested(tavlo::TMember* member);

public Q_SLOTS:
    void reject() override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    void BuildControls();
    void RebuildMemberList();
    void HighlightMember(int index);
    void ShowPasswordPanel(int index);
    bool PasswordAccepted();
    void OpenNewUser();
    void ExitApplication();

    TavloApplication& app_;
    TUserManager* users_ = nullptr;
    QWidget* listArea_ = nullptr;
    int selected_ = -1;
    QPointer<TUserNewMain> newMain_;
    QPointer<TUserNewInfo> newInfo_;
};

} // namespace tavlo::ui
