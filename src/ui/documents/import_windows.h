#pragma once

#include "managers/document_import.h"
#include "ui/widgets/base_form.h"

#include <QDialog>
#include <QMutex>

#include <functional>
#include <memory>

class QCheckBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QProgressBar;
class QPushButton;
class QSpinBox;
class QTreeWidget;

namespace tavlo {
class TavloApplication;
}

namespace tavlo::ui {

// "Importing": the run's files, counters and bar, and Cancel. The import
// runs on a worker thread; the window stays responsive and Cancel stops the
// run before the next file (the copy under way is abandoned), so that only
// whole documents remain.
class TfrmImportProgress : public QDialog {
    Q_OBJECT
public:
    using TJob = std::function<TImportReport(TDocumentImporter&, IImportObserver*)>;

    TfrmImportProgress(TavloApplication& app, QWidget* parent = nullptr);
    ~TfrmImportProgress() override;

    // Shows the window, runs the job and waits for it, answering the user
    // meanwhile; then tells what could not be imported, and closes.
    TImportReport Run(const TJob& job);
    // Asks the run to stop.
    void CancelRun();
    bool Running() const noexcept { return running_; }

    QListWidget* LstFiles = nullptr;
    QLabel* LblTotal = nullptr;
    QLabel* LblFinished = nullptr;
    QLabel* LblFailed = nullptr;
    QProgressBar* PrgImport = nullptr;
    QPushButton* BtnCancel = nullptr;

Q_SIGNALS:
    // A file was imported or failed (for tests and the lists behind).
    void FileDone(const QString& path, bool imported);

protected:
    void closeEvent(QCloseEvent* event) override;
    void reject() override;

private:
    class TObserver;
    void ShowProgress();

    TavloApplication& app_;
    std::unique_ptr<TDocumentImporter> importer_;
    bool running_ = false;
    int failed_ = 0;
    QMutex lock_;
    TImportProgress latest_;
};

// "Import Files": the chosen files, each marked Link or not by its size.
class TfrmImportDoc : public TfrmBaseForm {
    Q_OBJECT
public:
    // categoryId: where the documents go; "" for none.
    TfrmImportDoc(TavloApplication& app, const QString& categoryId, QWidget* parent = nullptr);

    // Adds rows for the files (the Browse button asks for them).
    void AddFiles(const QStringList& paths);
    // Runs the import of the rows; false when there were none.
    bool Import();
    const TImportReport& Report() const noexcept { return report_; }
    // "1 KB", "2 MB", as the list shows a size.
    static QString SizeText(qint64 bytes);

    QTreeWidget* LstvwFiles = nullptr;
    QPushButton* BtnBrowse = nullptr;
    QCheckBox* ChkSkipStored = nullptr;
    QPushButton* BtnDelete = nullptr;
    QPushButton* BtnOK = nullptr;
    QPushButton* BtnCancel = nullptr;

private:
    TavloApplication& app_;
    QString categoryId_;
    TLinkRule rule_;
    TImportReport report_;
};

// "Import Folder": a folder, with its sub-folders mapped onto sub-categories.
class TfrmImportFolder : public TfrmBaseForm {
    Q_OBJECT
public:
    TfrmImportFolder(TavloApplication& app, const QString& categoryId, QWidget* parent = nullptr);

    bool Import();
    const TImportReport& Report() const noexcept { return report_; }

    QLineEdit* EdtSourceFolder = nullptr;
    QPushButton* BtnBrowse = nullptr;
    QCheckBox* ChkRecursive = nullptr;
    QCheckBox* ChkCreateCategory = nullptr;
    QCheckBox* ChkLinkAbove = nullptr;
    QSpinBox* SpnLinkSize = nullptr;
    QCheckBox* ChkSkipStored = nullptr;
    QCheckBox* ChkFollowLinks = nullptr;
    QPushButton* BtnImport = nullptr;
    QPushButton* BtnCancel = nullptr;

private:
    TavloApplication& app_;
    QString categoryId_;
    TImportReport report_;
};

} // namespace tavlo::ui
