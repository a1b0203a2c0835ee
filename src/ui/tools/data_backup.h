#pragma once

#include "ui/widgets/base_form.h"

class QLineEdit;
class QProgressBar;
class QPushButton;

namespace tavlo::ui {

// Copies the current member's data into a dated folder below a chosen
// target. Mode 0: a page of user maintenance before login; mode 1: a modal
// window after login. The member is the application's CurrentMemberNo.
class TDataBackup : public TfrmBaseForm {
    Q_OBJECT
public:
    explicit TDataBackup(QWidget* parent = nullptr);

    QLineEdit* EdtBackupDir = nullptr;
    QPushButton* SpbBrowse = nullptr;
    QPushButton* SpbBackup = nullptr;
    QPushButton* SpbBack = nullptr;
    QPushButton* SpbExit = nullptr;
    QProgressBar* PrgBackup = nullptr;

Q_SIGNALS:
    // Back in mode 0: user maintenance shows itself again.
    void BackRequested();
    // Closed in mode 0 with Yes: the login window shows again.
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
};

} // namespace tavlo::ui
