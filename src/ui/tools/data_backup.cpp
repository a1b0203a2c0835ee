/*
 * Shows a form where the user picks a target folder and copies the current member's data there
 * through the application's data manager, with a progress bar fed by the manager's callback. Each
 * show reloads the settings and fills the folder field from the saved backup folder, and Browse
 * replaces that text. RunBackup checks the text, runs the copy and turns the outcome into a
 * message. Mode decides whether Back is offered and whether closing asks for confirmation and then
 * requests the login window.
 */
#include "data_backup.h"

#include "core/appl_params.h"
#include "managers/data_manager.h"
#include "services/tavlo_application.h"
#include "ui/widgets/message_boxes.h"
#include "ui/widgets/run_command.h"

#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QVBoxLayout>

namespace tavlo::ui {

TDataBackup::TDataBackup(TavloApplication& app, QWidget* parent)
    : TfrmBaseForm(parent)
    , app_(app) {
    setObjectName(QStringLiteral("TDataBackup"));
    setWindowTitle(tr("Data Backup"));
    setStyleSheet(QStringLiteral("TDataBackup { background: white; }"));

    auto* intro = new QLabel(
        tr("Data Backup: backup the application and all data, should select target directory."),
        this);
    intro->setWordWrap(true);
    auto* advice = new QLabel(
        tr("For data security, we recommend that you backup your data regularly."), this);
    advice->setWordWrap(true);
    auto* targetLabel = new QLabel(tr("Target Directory:"), this);

    EdtBackupDir = new QLineEdit(this);
    EdtBackupDir->setObjectName(QStringLiteral("EdtBackupDir"));
    targetLabel->setBuddy(EdtBackupDir);
    SpbBrowse = NewButton(this, tr("&Browse..."), "SpbBrowse");
    SpbBackup = NewButton(this, tr("Bac&kup"), "SpbBackup");
    SpbBack = NewButton(this, tr("&Back"), "SpbBack");
    SpbExit = NewButton(this, tr("&Cancel"), "SpbExit");
    PrgBackup = new QProgressBar(this);
    PrgBackup->setObjectName(QStringLiteral("PrgBackup"));
    // A range of 0 to 1 at value 0 shows an empty bar until the first progress report sets the
    // real range.
    PrgBackup->setRange(0, 1);
    PrgBackup->setValue(0);

    auto* target = new QHBoxLayout;
    target->addWidget(EdtBackupDir, 1);
    target->addWidget(SpbBrowse);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(SpbBackup);
    buttons->addWidget(SpbBack);
    buttons->addWidget(SpbExit);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(intro);
    layout->addWidget(advice);
    layout->addWidget(targetLabel);
    layout->addLayout(target);
    layout->addWidget(PrgBackup);
    layout->addStretch();
    layout->addLayout(buttons);

    connect(SpbBrowse, &QPushButton::clicked, this, &TDataBackup::Browse);
    connect(SpbBackup, &QPushButton::clicked, this, [this] { RunBackup(); });
    connect(SpbExit, &QPushButton::clicked, this, &QWidget::close);
    // Back hides the form before signalling, so user maintenance can show itself in its place.
    connect(SpbBack, &QPushButton::clicked, this, [this] {
        hide();
        Q_EMIT BackRequested();
    });
}

void TDataBackup::showEvent(QShowEvent* event) {
    // Back is shown only in maintenance page mode, checked on each show so a change of Mode
    // between shows takes effect.
    SpbBack->setVisible(Mode == TFormPlacement::MaintenancePage);
    if (TQelParams* settings = app_.Settings()) {
        // The settings are loaded again on each show, so the field starts from the saved backup
        // folder rather than from the last text typed.
        RunCommand(this, [&] {
            settings->Load();
            EdtBackupDir->setText(settings->BackupDataDir);
        });
    }
    TfrmBaseForm::showEvent(event);
}

void TDataBackup::Browse() {
    const QString folder = ChooseFolder(this, tr("Target Directory:"), EdtBackupDir->text());
    // An empty result means no folder was chosen; the field and buttons stay as they were.
    if (folder.isEmpty()) {
        return;
    }
    EdtBackupDir->setText(QDir::toNativeSeparators(folder));
    SpbBackup->setEnabled(true);
}

bool TDataBackup::RunBackup() {
    const QString target = EdtBackupDir->text().trimmed();
    if (target.isEmpty()) {
        ShowInfo(this, tr("Directory for backup can't be empty."));
        EdtBackupDir->setFocus();
        return false;
    }
    // The folder must already exist; nothing here creates it.
    if (!QFileInfo(target).isDir()) {
        ShowInfo(this, tr("Directory for backup does't exists."));
        EdtBackupDir->setFocus();
        return false;
    }
    TBackupOutcome outcome;
    const bool ran = RunCommand(this, [&] {
        TBusyCursor busy;
        PrgBackup->setRange(0, 1);
        PrgBackup->setValue(0);
        outcome = app_.DataManager()->Backup(
            target, app_.CurrentMemberNo, app_.Settings(), [this](int done, int total) {
                // The range follows the total the manager reports, e.g. done 3 of total 12 fills a
                // quarter of the bar.
                PrgBackup->setRange(0, total);
                PrgBackup->setValue(done);
                // Repaint between files; clicks wait until the copy is done.
                QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
            });
    });
    // When RunCommand returns false, no outcome message is shown and the backup counts as not
    // done.
    if (!ran) {
        return false;
    }
    switch (outcome.result) {
    case TBackupResult::Copied:
        ShowInfo(this, tr("Backup data successfully."));
        return true;
    case TBackupResult::DestinationMissing:
        ShowInfo(this, tr("Directory for backup does not exists."));
        return false;
    case TBackupResult::DestinationNotWritable:
        ShowInfo(this, tr("Directory for backup can't be written."));
        return false;
    // Failed leaves the switch so that the manager's error text is shown in an error box.
    case TBackupResult::Failed:
        break;
    }
    ShowError(this, tr("Backup failed: %1").arg(outcome.error));
    return false;
}

void TDataBackup::reject() {
    // On the maintenance page, closing a visible form needs a Yes; any other answer keeps it open,
    // and Yes closes it and asks for the login window.
    if (Mode == TFormPlacement::MaintenancePage && isVisible()) {
        if (AskYesNo(this, tr("Confirm to exit user management?")) != QMessageBox::Yes) {
            return;
        }
        TfrmBaseForm::reject();
        Q_EMIT LoginRequested();
        return;
    }
    TfrmBaseForm::reject();
}

} // namespace tavlo::ui
