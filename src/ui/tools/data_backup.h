#pragma once

#include "ui/widgets/base_form.h"

class QLineEdit;
class QProgressBar;
class QPushButton;

namespace tavlo {
class TavloApplication;
}

namespace tavlo::ui {

// Copies the current member's data into a dated folder below a chosen
// target. The member is the application's CurrentMemberNo.
class TDataBackup : public TfrmBaseForm {
    Q_OBJECT
public:
    explicit TDataBackup(TavloApplication& app, QWidget* parent = nullptr);

    TFormPlacement Mode = TFormPlacement::MaintenancePage;

    QLineEdit* EdtBackupDir = nullptr;
    QPushButton* SpbBrowse = nullptr;
    QPushButton* SpbBackup = nullptr;
    QPushButton* SpbBack = nullptr;
    QPushButton* SpbExit = nullptr;
    QProgressBar* PrgBackup = nullptr;

Q_SIGNALS:
    // Back on the maintenance page: user maintenance shows itself again.
    void BackRequested();
    // Closed on the maintenance page with Yes: the login window shows again.
    void LoginRequested();

public Q_SLOTS:
    // Asks for a folder; a chosen one fills the field.
    void Browse();
    // Checks the field and runs the backup; true when the data was copied.
    bool RunBackup();

protected:
    void showEvent(QShowEvent* event) override;
    // Every way of closing (close box, Cancel, Escape) comes here.
    void reject() override;

private:
    TavloApplication& app_;
};

} // namespace tavlo::ui
