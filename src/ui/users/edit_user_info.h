#pragma once

#include "ui/widgets/base_form.h"

class QCheckBox;
class QLineEdit;
class QPushButton;

namespace tavlo {
class TMember;
}

namespace tavlo::ui {

// Edits a member's display name and, when asked, its password. Mode 0: a
// page of user maintenance before login; mode 1: a modal window for the
// logged-in member.
class TUserMaintChangePwd : public TfrmBaseForm {
    Q_OBJECT
public:
    explicit TUserMaintChangePwd(QWidget* parent = nullptr);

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
    // Back in mode 0: user maintenance shows itself again.
    void BackRequested();
    // Closed in mode 0 with Yes: the login window shows again.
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

    TMember* member_ = nullptr;
};

} // namespace tavlo::ui
