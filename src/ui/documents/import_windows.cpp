/*
 * Dialogs that import documents, from a list of chosen files or from one folder, while a progress
 * window follows the run. TfrmImportDoc and TfrmImportFolder each turn their controls into import
 * criteria, with a target built by TargetOf. Each then hands TfrmImportProgress::Run a job that
 * calls the TDocumentImporter. Run starts the job on a worker thread and waits in a local event
 * loop until that thread ends. The worker reports through TObserver: progress snapshots go into a
 * mutex-guarded latest_ that a 100 ms timer shows, and each stored or failed file is queued to the
 * window's thread.
 */
#include "import_windows.h"

#include "core/appl_params.h"
#include "managers/category_manager.h"
#include "model/categories.h"
#include "services/tavlo_application.h"
#include "ui/widgets/message_boxes.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QDir>
#include <QEventLoop>
#include <QFileInfo>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMutexLocker>
#include <QProgressBar>
#include <QPushButton>
#include <QSpinBox>
#include <QThread>
#include <QTimer>
#include <QTreeWidget>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>

namespace tavlo::ui {

namespace {

// When the application has no settings, 0 is passed on in place of ImportLinkSize.
int LinkMB(TavloApplication& app) {
    return LinkThresholdMB(app.Settings() != nullptr ? app.Settings()->ImportLinkSize : 0);
}

// Whether documents without a chosen category go under the member's top one.
enum class TNoCategory { None, MemberRoot };

// Documents go to the chosen category; without one, as asked.
TImportTarget TargetOf(TavloApplication& app, const QString& categoryId, TNoCategory noCategory) {
    // Owner and member always come from the current user; only the category depends on the caller
    // and the connection.
    TImportTarget target;
    target.ownerId = app.CurrentUserId;
    target.memberNo = app.CurrentMemberNo;
    target.categoryId = categoryId;
    // The member's top category is looked up only when no category was chosen, MemberRoot was
    // asked for and there is a connection; if the lookup gives nothing, categoryId stays empty.
    if (target.categoryId.isEmpty() && noCategory == TNoCategory::MemberRoot &&
        app.HasConnection()) {
        if (const auto root =
                app.SubjectCategoryManager()->GetMemberRootCategory(app.CurrentUserId)) {
            target.categoryId = root->ECO_ID;
        }
    }
    return target;
}

} // namespace

// ------------------------------------------------------- TfrmImportProgress

// Hands what the worker reports to the window, on the window's thread.
class TfrmImportProgress::TObserver : public IImportObserver {
public:
    // Holds the window by reference; Run keeps the observer alive until the worker has ended and
    // the posted calls have been drained.
    explicit TObserver(TfrmImportProgress& window)
        : window_(window) {}
    // Called on the worker thread and only overwrites, so snapshots that arrive between two timer
    // beats are never shown.
    void Progress(const TImportProgress& progress) override {
        // The latest only: the window shows it on its own beat.
        QMutexLocker locked(&window_.lock_);
        window_.latest_ = progress;
    }
    void Imported(const TFileImportOutcome& outcome) override {
        // The path is copied so the queued call does not depend on the outcome object after this
        // method returns.
        const QString path = outcome.storedPath;
        QMetaObject::invokeMethod(
            &window_,
            [this, path] {
                window_.LstFiles->addItem(QDir::toNativeSeparators(path));
                window_.LstFiles->scrollToBottom();
                Q_EMIT window_.FileDone(path, true);
            },
            Qt::QueuedConnection);
    }
    // failed_ is changed only inside the queued call, on the window's thread, so it needs no lock.
    void Failed(const TImportProblem& problem) override {
        const QString line = problem.path + QStringLiteral(": ") + problem.message;
        QMetaObject::invokeMethod(
            &window_,
            [this, line] {
                ++window_.failed_;
                auto* item = new QListWidgetItem(line, window_.LstFiles);
                item->setForeground(Qt::red);
                window_.LstFiles->scrollToBottom();
            },
            Qt::QueuedConnection);
    }

private:
    TfrmImportProgress& window_;
};

// Calling ShowProgress at the end makes the labels read zero before any run starts.
TfrmImportProgress::TfrmImportProgress(TavloApplication& app, QWidget* parent)
    : QDialog(parent)
    , app_(app) {
    setObjectName(QStringLiteral("frmImportProgress"));
    setWindowTitle(tr("Importing"));
    resize(560, 320);
    auto* layout = new QVBoxLayout(this);
    auto* counters = new QHBoxLayout;
    LblTotal = new QLabel(this);
    LblFinished = new QLabel(this);
    LblFailed = new QLabel(this);
    for (QLabel* label : {LblTotal, LblFinished, LblFailed}) {
        counters->addWidget(label);
    }
    counters->addStretch(1);
    layout->addLayout(counters);
    PrgImport = new QProgressBar(this);
    PrgImport->setObjectName(QStringLiteral("PrgImport"));
    // A range of 1000 steps shows the share to a tenth of a percent.
    PrgImport->setRange(0, 1000);
    layout->addWidget(PrgImport);
    LstFiles = new QListWidget(this);
    LstFiles->setObjectName(QStringLiteral("LstFiles"));
    layout->addWidget(LstFiles, 1);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    BtnCancel = new QPushButton(tr("&Cancel"), this);
    BtnCancel->setObjectName(QStringLiteral("BtnCancel"));
    buttons->addWidget(BtnCancel);
    layout->addLayout(buttons);
    connect(BtnCancel, &QPushButton::clicked, this, &TfrmImportProgress::CancelRun);
    ShowProgress();
}

TfrmImportProgress::~TfrmImportProgress() = default;

// The snapshot is copied under the lock and the widgets are set outside it, so the worker is held
// up only for the copy.
void TfrmImportProgress::ShowProgress() {
    TImportProgress now;
    {
        QMutexLocker locked(&lock_);
        now = latest_;
    }
    LblTotal->setText(tr("Total Files:") + QLatin1Char(' ') + QString::number(now.filesTotal));
    LblFinished->setText(tr("Finished:") + QLatin1Char(' ') + QString::number(now.filesDone));
    LblFailed->setText(tr("Failed:") + QLatin1Char(' ') + QString::number(failed_));
    // Bytes are preferred and file counts are the fallback: with a byte total of 0 and 3 of 4
    // files done, share is 0.75 and the bar gets 750.
    const double share = now.bytesTotal > 0   ? double(now.bytesDone) / double(now.bytesTotal)
                         : now.filesTotal > 0 ? double(now.filesDone) / double(now.filesTotal)
                                              : 0.0;
    // The min keeps the bar full if the done count passes the total.
    PrgImport->setValue(static_cast<int>(std::lround(std::min(1.0, share) * 1000)));
    PrgImport->setFormat(now.currentPath.isEmpty()
                             ? QStringLiteral("%p%")
                             : QDir::toNativeSeparators(QFileInfo(now.currentPath).fileName()) +
                                   QStringLiteral("  %p%"));
}

// The importer is kept in a member so that CancelRun can reach it while the worker uses it.
TImportReport TfrmImportProgress::Run(const TJob& job) {
    importer_ =
        std::make_unique<TDocumentImporter>(*app_.FileStore(), *app_.SubjectCategoryManager());
    TObserver observer(*this);
    TImportReport report;
    running_ = true;
    show();
    QTimer beat;
    connect(&beat, &QTimer::timeout, this, &TfrmImportProgress::ShowProgress);
    beat.start(100);
    QEventLoop waiting;
    TDocumentImporter* importer = importer_.get();
    // The worker captures report, job and observer by reference, which holds only because Run does
    // not return before the thread has ended.
    std::unique_ptr<QThread> worker(QThread::create(
        [&report, &job, importer, &observer] { report = job(*importer, &observer); }));
    connect(worker.get(), &QThread::finished, &waiting, &QEventLoop::quit);
    worker->start();
    // The local loop keeps the window, its timer and its Cancel button live until the thread's
    // finished signal quits it.
    waiting.exec();
    // wait makes sure the thread is completely done before report is read.
    worker->wait();
    // What the worker posted last is shown before the window goes.
    QCoreApplication::processEvents();
    running_ = false;
    beat.stop();
    // The last word is the report's: every file met, and those that failed.
    {
        QMutexLocker locked(&lock_);
        // The counts are raised to match the report: 7 files shown done, with 8 imported and 2
        // failed, become 10, and the total is raised to at least that.
        latest_.filesDone = std::max(latest_.filesDone, report.imported + report.Failed());
        latest_.filesTotal = std::max(latest_.filesTotal, latest_.filesDone);
    }
    // The report's failure count replaces the one counted from queued calls.
    failed_ = report.Failed();
    ShowProgress();
    QStringList told;
    for (const TImportProblem& problem : report.problems) {
        // A folder passed by on purpose (a loop, the files folder) is no failure.
        if (problem.kind == TImportProblemKind::FolderLoop ||
            problem.kind == TImportProblemKind::StoreFolder) {
            continue;
        }
        // At most 20 problem lines are listed; the 21st becomes a single "... and more" line.
        if (told.size() == 20) {
            told << tr("... and more");
            break;
        }
        told << problem.path + QStringLiteral(": ") + problem.message;
    }
    if (!told.isEmpty()) {
        ShowError(this, tr("These could not be imported:") + QLatin1Char('\n') +
                            told.join(QLatin1Char('\n')));
    }
    if (report.skipped > 0) {
        ShowInfo(this, tr("Files stored already, with the same size and content, were skipped: %1")
                           .arg(report.skipped));
    }
    // The window is hidden, not closed; the report goes back to the caller whatever the outcome.
    hide();
    return report;
}

// This does something only while a run is going; disabling the button keeps Cancel from being
// asked for twice.
void TfrmImportProgress::CancelRun() {
    if (running_ && importer_) {
        importer_->Cancel();
        BtnCancel->setEnabled(false);
        BtnCancel->setText(tr("Cancelling..."));
    }
}

// The close is refused while running; the window stays until Run hides it at the end.
void TfrmImportProgress::closeEvent(QCloseEvent* event) {
    // Closed while running: the run stops, and the window goes with it.
    if (running_) {
        CancelRun();
        event->ignore();
        return;
    }
    QDialog::closeEvent(event);
}

// Escape and other rejects while running cancel the run and leave the dialog open.
void TfrmImportProgress::reject() {
    if (running_) {
        CancelRun();
        return;
    }
    QDialog::reject();
}

// ------------------------------------------------------------ TfrmImportDoc

TfrmImportDoc::TfrmImportDoc(TavloApplication& app, const QString& categoryId, QWidget* parent)
    : TfrmBaseForm(parent)
    , app_(app)
    , categoryId_(categoryId)
    , rule_(TLinkRule::FilesRule(LinkMB(app))) {
    setObjectName(QStringLiteral("frmImportDoc"));
    setWindowTitle(tr("Import Files"));
    resize(680, 420);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(new QLabel(tr("Source files:"), this));
    LstvwFiles = new QTreeWidget(this);
    LstvwFiles->setObjectName(QStringLiteral("LstvwFiles"));
    LstvwFiles->setHeaderLabels({tr("Link"), tr("Source Path"), tr("Size")});
    LstvwFiles->setRootIsDecorated(false);
    LstvwFiles->setSelectionMode(QAbstractItemView::ExtendedSelection);
    LstvwFiles->setColumnWidth(0, 60);
    LstvwFiles->setColumnWidth(1, 460);
    layout->addWidget(LstvwFiles, 1);
    auto* note = new QLabel(
        tr("Note: Check Link to just create a  link to the file but not to import the file "
           "content into system. Recommend you to create link for large amount file, for example "
           "for those larger than 40MB or 50MB."),
        this);
    note->setWordWrap(true);
    layout->addWidget(note);
    ChkSkipStored = new QCheckBox(tr("Skip files already stored (same size and content)"), this);
    layout->addWidget(ChkSkipStored);
    auto* buttons = new QHBoxLayout;
    BtnBrowse = new QPushButton(tr("Browse..."), this);
    BtnDelete = new QPushButton(tr("Delete"), this);
    BtnOK = new QPushButton(tr("&OK"), this);
    BtnCancel = new QPushButton(tr("&Cancel"), this);
    buttons->addWidget(BtnBrowse);
    buttons->addWidget(BtnDelete);
    buttons->addStretch(1);
    buttons->addWidget(BtnOK);
    buttons->addWidget(BtnCancel);
    layout->addLayout(buttons);
    BtnOK->setDefault(true);

    // An empty choice adds no rows.
    connect(BtnBrowse, &QPushButton::clicked, this, [this] {
        AddFiles(ChooseOpenFiles(this, tr("Import Files"), QString(), tr("Any File(*.*)")));
    });
    // Deleting the items also takes them out of the tree.
    connect(BtnDelete, &QPushButton::clicked, this, [this] {
        const QList<QTreeWidgetItem*> chosen = LstvwFiles->selectedItems();
        if (chosen.isEmpty()) {
            ShowInfo(this, tr("Please select one record first."));
            return;
        }
        // Every selected row is removed at once, so more than one can go in a single click.
        qDeleteAll(chosen);
    });
    connect(BtnOK, &QPushButton::clicked, this, [this] {
        if (Import()) {
            accept();
        }
    });
    connect(BtnCancel, &QPushButton::clicked, this, &QDialog::reject);
}

// Below 1024001 bytes the size is in KB, so 1024000 bytes reads "1000 KB"; 1536 bytes is 1.5 KB
// and reads "2 KB", while 2560 bytes is 2.5 KB and also reads "2 KB".
QString TfrmImportDoc::SizeText(qint64 bytes) {
    // Rounded to the nearest whole number, halves to even.
    const auto rounded = [](double value) { return static_cast<qint64>(std::nearbyint(value)); };
    if (bytes < 1024001) {
        return QString::number(rounded(double(bytes) / 1024.0)) + QStringLiteral(" KB");
    }
    return QString::number(rounded(double(bytes) / double(kImportMegabyte))) +
           QStringLiteral(" MB");
}

// Each path becomes one row, so the same file chosen twice gives two rows.
void TfrmImportDoc::AddFiles(const QStringList& paths) {
    for (const QString& path : paths) {
        const QFileInfo file(path);
        auto* row = new QTreeWidgetItem(LstvwFiles);
        // The Link box starts as rule_ decides from the file's size; the user may change it before
        // OK.
        row->setCheckState(0, rule_.ModeFor(file.size()) == TFileStoreMode::Link ? Qt::Checked
                                                                                 : Qt::Unchecked);
        row->setText(1, QDir::toNativeSeparators(file.absoluteFilePath()));
        // The absolute path is kept in the item data; the native separators are for display only.
        row->setData(1, Qt::UserRole, file.absoluteFilePath());
        row->setText(2, SizeText(file.size()));
        row->setTextAlignment(2, Qt::AlignRight | Qt::AlignVCenter);
    }
}

// With no rows or no connection this returns false without a message, and the dialog stays open.
bool TfrmImportDoc::Import() {
    if (LstvwFiles->topLevelItemCount() == 0 || !app_.HasConnection()) {
        return false;
    }
    TFilesImportCriteria criteria;
    // Files without a chosen category are filed under none.
    criteria.target = TargetOf(app_, categoryId_, TNoCategory::None);
    criteria.rule = rule_;
    criteria.skipStored = ChkSkipStored->isChecked();
    for (int i = 0; i < LstvwFiles->topLevelItemCount(); ++i) {
        const QTreeWidgetItem* row = LstvwFiles->topLevelItem(i);
        // Each row's Link box alone decides whether its file is linked or copied.
        criteria.files.push_back(
            {row->data(1, Qt::UserRole).toString(),
             row->checkState(0) == Qt::Checked ? TImportChoice::Link : TImportChoice::Copy});
    }
    TfrmImportProgress progress(app_, this);
    // The criteria are copied into the job, so the worker never reads the dialog's widgets.
    report_ = progress.Run([criteria](TDocumentImporter& importer, IImportObserver* observer) {
        return importer.ImportFiles(criteria, observer);
    });
    // true means only that a run took place; failures are in report_.
    return true;
}

// --------------------------------------------------------- TfrmImportFolder

TfrmImportFolder::TfrmImportFolder(TavloApplication& app, const QString& categoryId,
                                   QWidget* parent)
    : TfrmBaseForm(parent)
    , app_(app)
    , categoryId_(categoryId) {
    setObjectName(QStringLiteral("frmImportFolder"));
    setWindowTitle(tr("Import Folder"));
    auto* layout = new QVBoxLayout(this);
    auto* source = new QHBoxLayout;
    source->addWidget(new QLabel(tr("Source folder:"), this));
    EdtSourceFolder = new QLineEdit(this);
    EdtSourceFolder->setObjectName(QStringLiteral("EdtSourceFolder"));
    EdtSourceFolder->setMinimumWidth(360);
    source->addWidget(EdtSourceFolder, 1);
    BtnBrowse = new QPushButton(tr("Browse..."), this);
    source->addWidget(BtnBrowse);
    layout->addLayout(source);

    auto* options = new QGroupBox(tr("Options"), this);
    auto* grid = new QVBoxLayout(options);
    ChkRecursive = new QCheckBox(tr("Recursive with sub-directory"), options);
    // Recursion and linking of large files are on by default.
    ChkRecursive->setChecked(true);
    ChkCreateCategory = new QCheckBox(tr("Create category for directories"), options);
    auto* link = new QHBoxLayout;
    ChkLinkAbove = new QCheckBox(tr("When file size exceeds"), options);
    ChkLinkAbove->setChecked(true);
    SpnLinkSize = new QSpinBox(options);
    // The spin box starts from the same threshold the file dialog's rule uses.
    SpnLinkSize->setRange(1, 1000000);
    SpnLinkSize->setValue(LinkMB(app_));
    link->addWidget(ChkLinkAbove);
    link->addWidget(SpnLinkSize);
    link->addWidget(new QLabel(tr("MB, "), options));
    link->addStretch(1);
    auto* then = new QLabel(
        tr("then create a link to the file, otherwise copy files to system data directory."),
        options);
    then->setContentsMargins(24, 0, 0, 0);
    grid->addWidget(ChkRecursive);
    grid->addWidget(ChkCreateCategory);
    grid->addLayout(link);
    grid->addWidget(then);
    ChkSkipStored = new QCheckBox(tr("Skip files already stored (same size and content)"), options);
    ChkFollowLinks = new QCheckBox(tr("Follow links that lead outside the folder"), options);
    grid->addWidget(ChkSkipStored);
    grid->addWidget(ChkFollowLinks);
    layout->addWidget(options);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    BtnImport = new QPushButton(tr("&Import"), this);
    BtnCancel = new QPushButton(tr("&Cancel"), this);
    BtnImport->setDefault(true);
    buttons->addWidget(BtnImport);
    buttons->addWidget(BtnCancel);
    layout->addLayout(buttons);

    // The size can be edited only while linking by size is checked.
    connect(ChkLinkAbove, &QCheckBox::toggled, SpnLinkSize, &QSpinBox::setEnabled);
    connect(BtnBrowse, &QPushButton::clicked, this, [this] {
        // The chooser starts at whatever folder is typed in.
        const QString folder = ChooseFolder(this, tr("Import Folder"), EdtSourceFolder->text());
        if (!folder.isEmpty()) {
            EdtSourceFolder->setText(QDir::toNativeSeparators(folder));
        }
    });
    connect(BtnImport, &QPushButton::clicked, this, [this] {
        if (Import()) {
            accept();
        }
    });
    connect(BtnCancel, &QPushButton::clicked, this, &QDialog::reject);
}

bool TfrmImportFolder::Import() {
    // Typed text is trimmed and its separators are normalised before it is checked as a directory.
    const QString folder = QDir::fromNativeSeparators(EdtSourceFolder->text().trimmed());
    if (folder.isEmpty() || !QFileInfo(folder).isDir()) {
        ShowInfo(this, tr("Please choose a folder."));
        return false;
    }
    // Without a connection this returns false with no message, unlike a missing folder.
    if (!app_.HasConnection()) {
        return false;
    }
    TFolderImportCriteria criteria;
    // The folder's category is made below the chosen one, or the member's top one.
    criteria.target = TargetOf(app_, categoryId_, TNoCategory::MemberRoot);
    criteria.folder = folder;
    criteria.recursive = ChkRecursive->isChecked();
    criteria.createCategories = ChkCreateCategory->isChecked();
    criteria.skipStored = ChkSkipStored->isChecked();
    criteria.followLinksOut = ChkFollowLinks->isChecked();
    // The rule takes the size in MB and whether linking by size is on at all.
    criteria.rule = TLinkRule::FolderRule(SpnLinkSize->value(), ChkLinkAbove->isChecked());
    // This dialog is hidden first, and the progress window is given its parent, so the progress
    // window shows by itself during the run.
    hide();
    TfrmImportProgress progress(app_, parentWidget());
    report_ = progress.Run([criteria](TDocumentImporter& importer, IImportObserver* observer) {
        return importer.ImportFolder(criteria, observer);
    });
    return true;
}

} // namespace tavlo::ui
