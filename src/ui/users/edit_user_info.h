#pragma once

#include "ui/widgets/base_form.h"

class QCheckBox;
class QLineEdit;
class QPushButton;

namespace tavlo {
class TMember;
class TUserManager;
} // namespace tavlo

namespace tavlo::ui {

// Edits a member's display name and, when asked, its password: on the page
// of user maintenance before login, or in a modal window for the logged-in
// member.
class TUserMaintChangePwd : public TfrmBaseForm {
    Q_OBJECT
public:
    // users: checks the name and the old password, stores the member.
    explicit TUserMaintChangePwd(TUserManager& users, QWidget* parent = nullptr);

    TFormPlacement Mode = TFormPlacement::MaintenancePage;

    // The member being edited; not owned. None leaves OK with nothing to save.
    void SetMember(TMember* member);
    TMember* Member() const noexcept { return member_; }

    QLineEdit* EdtUserName = nullptr;
    QCheckBox* ChkChangePwd = nullptr;
    QLineEdit* EdtOldPassword = nullptr;
    QLineEdit* EdtPassword = nullptr;
    QLineEdit* EdtConfirm = nullptr;
    QPushButton* SpbBack = nullptr;
    QPushButton* SpbOK = nullptr;
    QPushButton* SpbExit = nullptr;

Q_SIGNALS:
    // Back on the maintenance page: user maintenance shows itself again.
    void BackRequested();
    // Closed on the maintenance page with Yes: the login window shows again.
    void LoginRequested();

public Q_SLOTS:
    // Checks the fields in order, saves the member and closes; false when a
    // check failed (its message shown, the focus in its field).
    bool Apply();

protected:
    void showEvent(QShowEvent* event) override;
    // Every way of closing (close box, Cancel, Escape, after OK) comes here.
    void reject() override;

private:
    void UpdatePasswordFields();

    TUserManager& users_;
    TMember* member_ = nullptr;
};

} // namespace tavlo::ui
