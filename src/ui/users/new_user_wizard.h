#pragma once

#include "ui/widgets/base_form.h"

#include <QDate>
#include <QPointer>

class QComboBox;
class QLineEdit;
class QRadioButton;
class QToolButton;

namespace tavlo {
class TUserManager;
}

namespace tavlo::ui {

class TDateEdit;
class TUserNewInfo;

// The first page of the new-user wizard. It shows the login window again
// when the user goes back or leaves.
class TUserNewMain : public TfrmBaseForm {
    Q_OBJECT
public:
    TUserNewMain(QWidget* loginWindow, QWidget* parent = nullptr);

    void SetInfoPage(TUserNewInfo* page) { infoPage_ = page; }

    QRadioButton* RdBtnNewUser = nullptr;
    QToolButton* SpbBack = nullptr;
    QToolButton* SpbNext = nullptr;
    QToolButton* SpbExit = nullptr;

public Q_SLOTS:
    // Escape leaves through the same question as Exit.
    void reject() override;

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void Back();
    void Next();

    QPointer<QWidget> login_;
    QPointer<TUserNewInfo> infoPage_;
};

// The user page: the new member's name, e-mail, password and sex.
class TUserNewInfo : public TfrmBaseForm {
    Q_OBJECT
public:
    TUserNewInfo(TUserManager& users, QWidget* loginWindow, TUserNewMain* firstPage,
                 QWidget* parent = nullptr);

    // The OK button: checks the fields and creates the member. False, with
    // the message shown and the focus in the field, when a check fails.
    bool Enter();

    QLineEdit* Edtfirst_name = nullptr;
    QLineEdit* EdtEmail = nullptr;
    QLineEdit* EdtMemberPwd = nullptr;
    QLineEdit* EdtMemberPwd2 = nullptr;
    QComboBox* CbxSex = nullptr;
    TDateEdit* dtpBirthDay = nullptr;
    QToolButton* SpbBack = nullptr;
    QToolButton* SpbEnter = nullptr;
    QToolButton* SpbExit = nullptr;

Q_SIGNALS:
    void MemberCreated(const QString& ecoId);

public Q_SLOTS:
    void reject() override;

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void Back();

    TUserManager& users_;
    QPointer<QWidget> login_;
    QPointer<TUserNewMain> firstPage_;
};

} // namespace tavlo::ui
