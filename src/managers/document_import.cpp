#include "document_import.h"

#include "core/tavlo_error.h"
#include "managers/category_manager.h"

#include <QCoreApplication>
#include <QDir>
#include <QDirIterator>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>

#include <dirent.h>
#include <sys/stat.h>

#include <functional>
#include <set>
#include <utility>

namespace tavlo {

namespace {

QString Text(const char* text) {
    return QCoreApplication::translate("TavloTexts", text);
}

TImportProblemKind ProblemOf(TFileImportFailure failure) {
    switch (failure) {
    case TFileImportFailure::Missing:
        return TImportProblemKind::Missing;
    case TFileImportFailure::NotAFile:
        return TImportProblemKind::NotAFile;
    case TFileImportFailure::Unreadable:
        return TImportProblemKind::Unreadable;
    case TFileImportFailure::DiskFull:
        return TImportProblemKind::DiskFull;
    case TFileImportFailure::StoreFailed:
        return TImportProblemKind::StoreFailed;
    default:
        return TImportProblemKind::CopyFailed;
    }
}

QString ErrorText(const std::exception& e) {
    const auto* error = dynamic_cast<const ETavloError*>(&e);
    return error != nullptr ? error->Message() : QString::fromLocal8Bit(e.what());
}

using TFolderId = std::pair<dev_t, ino_t>;

// Where a folder really is, links followed; false when it cannot be reached.
bool FolderIdOf(const QString& path, TFolderId& id) {
    struct stat info {};
    if (::stat(QFile::encodeName(path).constData(), &info) != 0 || !S_ISDIR(info.st_mode)) {
        return false;
    }
    id = {info.st_dev, info.st_ino};
    return true;
}

bool CanList(const QString& path) {
    DIR* dir = ::opendir(QFile::encodeName(path).constData());
    if (dir == nullptr) {
        return false;
    }
    ::closedir(dir);
    return true;
}

// What a folder walk meets, depth first and one folder open at a time per
// level, so that its memory does not grow with the number of files.
struct TWalkEvents {
    // A folder about to be entered, with the context of its parent (none for
    // the top); returns the folder's own context, or false to leave it out.
    std::function<bool(const QString& path, const QString& parentContext, QString& context)> enter;
    std::function<void(const QFileInfo& file, const QString& context)> file;
    std::function<void(TImportProblemKind kind, const QString& path)> problem;
};

void WalkFolder(const QString& top, bool recursive, const QString& storeFolder,
                const std::atomic_bool& cancel, const TWalkEvents& events) {
    struct TFrame {
        std::unique_ptr<QDirIterator> entries;
        QString context;
    };
    std::set<TFolderId> seen;
    std::vector<TFrame> stack;
    const QString store = QFileInfo(storeFolder).canonicalFilePath();
    const auto open = [&](const QString& path, const QString& parentContext) {
        TFolderId id;
        if (!FolderIdOf(path, id) || !CanList(path)) {
            events.problem(TImportProblemKind::FolderUnreadable, path);
            return;
        }
        // Inside the files folder, each copy would be found and copied again.
        const QString real = QFileInfo(path).canonicalFilePath();
        if (!store.isEmpty() && (real == store || real.startsWith(store + QLatin1Char('/')))) {
            events.problem(TImportProblemKind::StoreFolder, path);
            return;
        }
        // A folder met before is a link back into the tree: entering it
        // again would import its files twice, or forever.
        if (!seen.insert(id).second) {
            events.problem(TImportProblemKind::FolderLoop, path);
            return;
        }
        QString context;
        if (!events.enter(path, parentContext, context)) {
            return;
        }
        stack.push_back(
            {std::make_unique<QDirIterator>(path, QDir::AllEntries | QDir::NoDotAndDotDot |
                                                      QDir::Hidden | QDir::System),
             context});
    };
    open(top, QString());
    while (!stack.empty() && !cancel.load()) {
        TFrame& frame = stack.back();
        if (!frame.entries->hasNext()) {
            stack.pop_back();
            continue;
        }
        frame.entries->next();
        const QFileInfo entry = frame.entries->fileInfo();
        if (entry.isDir()) {
            if (recursive) {
                const QString context = frame.context; // `frame` moves when the stack grows
                open(entry.filePath(), context);
            }
            continue;
        }
        events.file(entry, frame.context);
    }
}

} // namespace

TLinkRule TLinkRule::FilesRule(int megabytes) {
    return {TLinkTest::GreaterThan, qMax(0, megabytes) * kImportMegabyte};
}

TLinkRule TLinkRule::FolderRule(int megabytes, bool enabled) {
    if (!enabled) {
        return {TLinkTest::Never, 0};
    }
    return {TLinkTest::AtLeast, qMax(0, megabytes) * kImportMegabyte};
}

TFileStoreMode TLinkRule::ModeFor(qint64 size) const noexcept {
    switch (test) {
    case TLinkTest::GreaterThan:
        return size > thresholdBytes ? TFileStoreMode::Link : TFileStoreMode::Copy;
    case TLinkTest::AtLeast:
        return size >= thresholdBytes ? TFileStoreMode::Link : TFileStoreMode::Copy;
    case TLinkTest::Never:
        break;
    }
    return TFileStoreMode::Copy;
}

int LinkThresholdMB(int importLinkSize) noexcept {
    return importLinkSize > 0 ? importLinkSize : kDefaultImportLinkMB;
}

int TImportReport::Failed() const noexcept {
    int failed = 0;
    for (const TImportProblem& problem : problems) {
        if (problem.kind != TImportProblemKind::FolderLoop &&
            problem.kind != TImportProblemKind::StoreFolder) {
            ++failed;
        }
    }
    return failed;
}

// Copies are written through to the disk and their rows stored a batch at a
// time: one sync and one transaction for many small files.
constexpr std::size_t kBatchFiles = 64;
constexpr qint64 kBatchBytes = qint64(64) << 20;
constexpr qint64 kBatchMilliseconds = 1000;

struct TDocumentImporter::TRun {
    const TImportTarget& target;
    IImportObserver* observer;
    QDate today;
    TImportReport report{};
    TImportProgress progress{};
    std::vector<TStagedImport> batch{};
    qint64 batchBytes = 0;
    QElapsedTimer batchClock{};

    void Tell() const {
        if (observer != nullptr) {
            observer->Progress(progress);
        }
    }
    void Problem(TImportProblemKind kind, const QString& path, const QString& message) {
        TImportProblem& problem = report.problems.emplace_back();
        problem.kind = kind;
        problem.path = path;
        problem.message = message;
        if (observer != nullptr) {
            observer->Failed(problem);
        }
    }
};

void TDocumentImporter::ImportOne(TRun& run, const QString& path, TFileStoreMode mode,
                                  const QString& categoryId) {
    TImportProgress& progress = run.progress;
    progress.currentPath = path;
    run.Tell();
    const qint64 before = progress.bytesDone;

    TFileImport request;
    request.sourcePath = path;
    request.mode = mode;
    request.ownerId = run.target.ownerId;
    request.memberNo = run.target.memberNo;
    request.categoryId = categoryId;
    request.tags = run.target.tags;
    request.cancel = &cancel_;
    request.onBytes = [&run, before](qint64 copied) {
        run.progress.bytesDone = before + copied;
        run.Tell();
    };
    if (run.batch.empty()) {
        run.batchClock.start();
    }
    TStagedImport& staged = run.batch.emplace_back();
    try {
        store_.Stage(request, staged, false, run.today);
    } catch (const std::exception& e) {
        TFileStore::Discard(staged, TFileImportFailure::StoreFailed,
                            Text(QT_TRANSLATE_NOOP("TavloTexts", "Cannot store \"%1\": %2"))
                                .arg(path, ErrorText(e)));
    }
    const TFileImportOutcome& outcome = staged.outcome;
    if (outcome.failure == TFileImportFailure::Cancelled) {
        run.batch.pop_back();
        progress.bytesDone = before;
        run.report.cancelled = true;
        Flush(run);
        return;
    }
    ++progress.filesDone;
    if (!outcome.Ok()) {
        run.Problem(ProblemOf(outcome.failure), path, outcome.message);
        run.batch.pop_back();
        return;
    }
    progress.bytesDone = before + outcome.size;
    if (mode == TFileStoreMode::Copy) {
        run.batchBytes += outcome.size;
    }
    if (run.batch.size() >= kBatchFiles || run.batchBytes >= kBatchBytes ||
        run.batchClock.elapsed() >= kBatchMilliseconds) {
        Flush(run);
    }
}

void TDocumentImporter::Flush(TRun& run) {
    if (run.batch.empty()) {
        return;
    }
    bool copies = false;
    for (const TStagedImport& staged : run.batch) {
        copies = copies || !staged.placed.isEmpty();
    }
    if (copies && !store_.SyncStaged()) {
        for (TStagedImport& staged : run.batch) {
            if (!staged.placed.isEmpty()) {
                TFileStore::Discard(
                    staged, TFileImportFailure::CopyFailed,
                    Text(QT_TRANSLATE_NOOP(
                             "TavloTexts",
                             "Cannot copy \"%1\": the copy could not be written to the disk."))
                        .arg(staged.request.sourcePath));
            }
        }
    }
    try {
        store_.Store(run.batch);
    } catch (const std::exception& e) {
        for (TStagedImport& staged : run.batch) {
            if (staged.outcome.Ok()) {
                TFileStore::Discard(staged, TFileImportFailure::StoreFailed,
                                    Text(QT_TRANSLATE_NOOP("TavloTexts", "Cannot store \"%1\": %2"))
                                        .arg(staged.request.sourcePath, ErrorText(e)));
            }
        }
    }
    TImportReport& report = run.report;
    for (const TStagedImport& staged : run.batch) {
        const TFileImportOutcome& outcome = staged.outcome;
        if (outcome.Ok()) {
            ++report.imported;
            ++(staged.request.mode == TFileStoreMode::Link ? report.linked : report.copied);
            report.bytes += outcome.size;
            if (run.observer != nullptr) {
                run.observer->Imported(outcome);
            }
        } else {
            run.Problem(ProblemOf(outcome.failure), staged.request.sourcePath, outcome.message);
        }
    }
    run.batch.clear();
    run.batchBytes = 0;
}

TImportReport TDocumentImporter::ImportFiles(const TFilesImportCriteria& criteria,
                                             IImportObserver* observer, const QDate& today) {
    TRun run{criteria.target, observer, today};
    std::vector<qint64> sizes;
    sizes.reserve(criteria.files.size());
    for (const TImportFileEntry& entry : criteria.files) {
        const QFileInfo info(entry.path);
        sizes.push_back(info.isFile() ? info.size() : 0);
        run.progress.bytesTotal += sizes.back();
    }
    run.progress.filesTotal = static_cast<int>(criteria.files.size());
    for (std::size_t i = 0; i < criteria.files.size(); ++i) {
        if (cancel_.load()) {
            run.report.cancelled = true;
            break;
        }
        const TImportFileEntry& entry = criteria.files[i];
        TFileStoreMode mode = criteria.rule.ModeFor(sizes[i]);
        if (entry.choice == TImportChoice::Copy) {
            mode = TFileStoreMode::Copy;
        } else if (entry.choice == TImportChoice::Link) {
            mode = TFileStoreMode::Link;
        }
        ImportOne(run, entry.path, mode, criteria.target.categoryId);
        if (run.report.cancelled) {
            break;
        }
    }
    Flush(run);
    run.progress.currentPath.clear();
    run.Tell();
    return run.report;
}

QString TDocumentImporter::SubCategory(const TImportTarget& target, const QString& parentId,
                                       const QString& title, bool create) {
    TCategoryListCriteria criteria;
    criteria.ownerId = target.ownerId;
    criteria.parentId = parentId;
    criteria.title = title.trimmed();
    const auto found = categories_.GetCategories(criteria);
    if (found && !found->empty()) {
        return found->front()->ECO_ID;
    }
    if (!create) {
        return {};
    }
    TCategoryFindCriteria parentCriteria;
    parentCriteria.ecoId = parentId;
    const auto parent = categories_.FindCategory(parentCriteria);
    if (!parent) {
        return {};
    }
    return categories_.AddCategory(target.ownerId, parent.get(), title)->ECO_ID;
}

TImportReport TDocumentImporter::ImportFolder(const TFolderImportCriteria& criteria,
                                              IImportObserver* observer, const QDate& today) {
    TRun run{criteria.target, observer, today};
    const QString top = QDir::cleanPath(QFileInfo(criteria.folder).absoluteFilePath());
    if (criteria.folder.trimmed().isEmpty() || !QFileInfo(top).isDir()) {
        run.Problem(TImportProblemKind::Missing, criteria.folder,
                    Text(QT_TRANSLATE_NOOP("TavloTexts", "The folder \"%1\" does not exist."))
                        .arg(criteria.folder));
        run.Tell();
        return run.report;
    }

    // A first walk counts the files and their bytes, so that progress has
    // totals without holding a list of them all.
    TWalkEvents count;
    count.enter = [](const QString&, const QString&, QString&) { return true; };
    count.file = [&run](const QFileInfo& file, const QString&) {
        ++run.progress.filesTotal;
        run.progress.bytesTotal += file.isFile() ? file.size() : 0;
    };
    count.problem = [](TImportProblemKind, const QString&) {};
    QString storeFolder;
    try {
        storeFolder = store_.FilesFolder();
    } catch (const std::exception&) {
        storeFolder.clear(); // the copies will fail and say why
    }
    WalkFolder(top, criteria.recursive, storeFolder, cancel_, count);
    run.Tell();

    TWalkEvents walk;
    walk.enter = [&](const QString& path, const QString& parentContext, QString& context) {
        const bool isTop = path == top;
        // The context is the folder's category ECO_ID, "" for none.
        const QString parentId = isTop ? criteria.target.categoryId : parentContext;
        if (parentId.isEmpty()) {
            context.clear();
            return true;
        }
        const QString name = QFileInfo(path).fileName();
        if (name.trimmed().isEmpty()) {
            context = parentId; // the root of the file system: its files go to the target
            return true;
        }
        try {
            context =
                SubCategory(criteria.target, parentId, name, isTop || criteria.createCategories);
        } catch (const std::exception& e) {
            run.Problem(TImportProblemKind::StoreFailed, path,
                        Text(QT_TRANSLATE_NOOP("TavloTexts", "Cannot make the category \"%1\": %2"))
                            .arg(name, ErrorText(e)));
            return false;
        }
        return true;
    };
    walk.file = [&](const QFileInfo& file, const QString& context) {
        if (run.report.cancelled) {
            return;
        } // namespace tavlo
        ImportOne(run, file.filePath(), criteria.rule.ModeFor(file.isFile() ? file.size() : 0),
                  context);
        if (run.report.cancelled) {
            Cancel();
        }
    };
    walk.problem = [&run](TImportProblemKind kind, const QString& path) {
        QString message;
        switch (kind) {
        case TImportProblemKind::FolderLoop:
            message =
                Text(QT_TRANSLATE_NOOP("TavloTexts",
                                       "\"%1\" leads back to a folder already imported; it was not "
                                       "entered again."))
                    .arg(path);
            break;
        case TImportProblemKind::StoreFolder:
            message = Text(QT_TRANSLATE_NOOP(
                               "TavloTexts",
                               "\"%1\" is where the program keeps its files; it was not imported."))
                          .arg(path);
            break;
        default:
            message =
                Text(QT_TRANSLATE_NOOP("TavloTexts", "Cannot read the folder \"%1\".")).arg(path);
            break;
        }
        run.Problem(kind, path, message);
    };
    WalkFolder(top, criteria.recursive, storeFolder, cancel_, walk);
    Flush(run);
    if (cancel_.load()) {
        run.report.cancelled = true;
    }
    run.progress.currentPath.clear();
    run.Tell();
    return run.report;
}

} // namespace tavlo
