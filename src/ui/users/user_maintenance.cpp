/*
 * Builds the user-maintenance screen, whose buttons lead to editing the member, backup, deleting
 * the member and options, plus Back and Exit. The edit and backup pages are created once here and
 * owned by this screen. Opening one hides the screen; their BackRequested shows it again, and
 * their LoginRequested is passed on as this screen's own. The member comes from SetMember and is
 * handed to the edit page; delete acts on it. Back, a confirmed exit and a completed delete all
 * end by emitting LoginRequested.
 */
#include "user_maintenance.h"

#include "edit_user_info.h"
#include "services/tavlo_application.h"
#include "ui/tools/data_backup.h"
#include "ui/widgets/message_boxes.h"
#include "ui/widgets/run_command.h"
#include "users/user_manager.h"

#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace tavlo::ui {

TUserSetting::TUserSetting(TavloApplication& app, QWidget* parent)
    : TfrmBaseForm(parent)
    , app_(app) {
    setObjectName(QStringLiteral("TUserSetting"));
    setWindowTitle(tr("User Maintenance"));

    auto* heading = new QLabel(
        tr("User Management: Edit User Information, Change Password, Delete Current User, "
           "Backup Data etc."),
        this);
    heading->setWordWrap(true);

    SpbChangePassword = NewButton(this, tr("Edit User Info"), "SpbChangePassword");
    SpbDataBackup = NewButton(this, tr("Backup"), "SpbDataBackup");
    SpbDeleteUser = NewButton(this, tr("Delete Current User"), "SpbDeleteUser");
    SpbConnectSetting = NewButton(this, tr("Options"), "SpbConnectSetting");
    SpbBack = NewButton(this, tr("&Back"), "SpbBack");
    SpbExit = NewButton(this, tr("E&xit"), "SpbExit");

    auto* commands = new QGridLayout;
    commands->addWidget(SpbChangePassword, 0, 0);
    commands->addWidget(SpbDataBackup, 0, 1);
    commands->addWidget(SpbDeleteUser, 1, 0);
    commands->addWidget(SpbConnectSetting, 1, 1);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(SpbBack);
    buttons->addWidget(SpbExit);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(heading);
    layout->addLayout(commands);
    layout->addStretch();
    layout->addLayout(buttons);

    // The pages are windows of their own, owned by this screen: hiding the
    // screen leaves them shown.
    editPage_ = new TUserMaintChangePwd(*app_.UserManager(), this);
    editPage_->Mode = TFormPlacement::MaintenancePage;
    backupPage_ = new TDataBackup(app_, this);
    backupPage_->Mode = TFormPlacement::MaintenancePage;
    // Back from either page just shows this screen again; it was only hidden, not closed.
    connect(editPage_, &TUserMaintChangePwd::BackRequested, this, &QWidget::show);
    connect(editPage_, &TUserMaintChangePwd::LoginRequested, this, &TUserSetting::LoginRequested);
    connect(backupPage_, &TDataBackup::BackRequested, this, &QWidget::show);
    connect(backupPage_, &TDataBackup::LoginRequested, this, &TUserSetting::LoginRequested);

    connect(SpbChangePassword, &QPushButton::clicked, this, &TUserSetting::ShowEditPage);
    connect(SpbDataBackup, &QPushButton::clicked, this, &TUserSetting::ShowBackupPage);
    connect(SpbDeleteUser, &QPushButton::clicked, this, [this] { DeleteUser(); });
    connect(SpbConnectSetting, &QPushButton::clicked, this, &TUserSetting::OptionsRequested);
    connect(SpbBack, &QPushButton::clicked, this, &TUserSetting::BackToLogin);
    // Exit closes the dialog, and QDialog's close handling calls reject, so Exit asks the same
    // question as Escape.
    connect(SpbExit, &QPushButton::clicked, this, &QWidget::close);
}

void TUserSetting::SetMember(TMember* member) {
    member_ = member;
    // The edit page gets the same pointer, so clearing it here after a delete clears it there too.
    editPage_->SetMember(member);
}

void TUserSetting::ShowEditPage() {
    hide();
    editPage_->show();
}

void TUserSetting::ShowBackupPage() {
    hide();
    backupPage_->show();
}

void TUserSetting::BackToLogin() {
    hide();
    Q_EMIT LoginRequested();
}

bool TUserSetting::DeleteUser() {
    if (AskYesNo(this, tr("Confirm to delete this user? \\n\\rClick [Yes] to confirm, [No] to "
                          "cancel.")) != QMessageBox::Yes) {
        return false;
    }
    // No member, as after an earlier delete, is reported as already deleted and leads back to the
    // login window.
    if (member_ == nullptr) {
        ShowInfo(this, tr("User selected has been deleted."));
        BackToLogin();
        return false;
    }
    // When the command fails, member_ stays set and the screen stays open.
    if (!RunCommand(this, [this] { app_.UserManager()->DeleteMember(*member_); })) {
        return false;
    }
    // The row is gone; nothing here may save it back.
    SetMember(nullptr);
    ShowInfo(this, tr("User selected has been deleted successfully."));
    BackToLogin();
    return true;
}

void TUserSetting::reject() {
    // While hidden, because one of the pages is showing, reject finishes without asking and emits
    // nothing.
    if (!isVisible()) {
        TfrmBaseForm::reject();
        return;
    }
    if (AskYesNo(this, tr("Confirm to exit user management?")) != QMessageBox::Yes) {
        return;
    }
    TfrmBaseForm::reject();
    // Emitted after the base reject, so the login window is asked for only once this screen has
    // finished.
    Q_EMIT LoginRequested();
}

} // namespace tavlo::ui
