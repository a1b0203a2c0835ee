#pragma once

#include "ui/widgets/base_form.h"

class QPushButton;

namespace tavlo {
class TavloApplication;
class TMember;
} // namespace tavlo

namespace tavlo::ui {

class TDataBackup;
class TUserMaintChangePwd;

// Maintenance of one member before login: edit its information, back up its
// data, delete it. Makes its edit and backup pages (mode 0) at once; they
// come back here with Back.
class TUserSetting : public TfrmBaseForm {
    Q_OBJECT
public:
    explicit TUserSetting(TavloApplication& app, QWidget* parent = nullptr);

    // The member chosen at login; not owned. Also given to the edit page.
    void SetMember(TMember* member);
    TMember* Member() const noexcept { return member_; }

    TUserMaintChangePwd* EditPage() const noexcept { return editPage_; }
    TDataBackup* BackupPage() const noexcept { return backupPage_; }

    QPushButton* SpbBack = nullptr;
    QPushButton* SpbExit = nullptr;
    QPushButton* SpbConnectSetting = nullptr;
    QPushButton* SpbChangePassword = nullptr;
    QPushButton* SpbDataBackup = nullptr;
    QPushButton* SpbDeleteUser = nullptr;

Q_SIGNALS:
    // This screen or one of its pages is left for the login window.
    void LoginRequested();
    // Options: the writer's options dialog, opened modally by its owner.
    void OptionsRequested();

public Q_SLOTS:
    void ShowEditPage();
    void ShowBackupPage();
    // Asks, then deletes the member's row; true when it was deleted.
    bool DeleteUser();

protected:
    // Every way of closing (close box, Exit, Escape) comes here.
    void reject() override;

private:
    void BackToLogin();

    TavloApplication& app_;
    TMember* member_ = nullptr;
    TUserMaintChangePwd* editPage_ = nullptr;
    TDataBackup* backupPage_ = nullptr;
};

} // namespace tavlo::ui
