#include "document_import.h"

#include "core/tavlo_error.h"
#include "managers/category_manager.h"

#include <QCoreApplication>
#include <QDir>
#include <QDirIterator>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>

#include <cerrno>
#include <climits>
#include <cstdlib>
#include <dirent.h>
#include <sys/stat.h>

#include <functional>
#include <future>
#include <optional>
#include <set>
#include <system_error>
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
    case TFileImportFailure::Outside:
        return TImportProblemKind::LinkOutside;
    default:
        return TImportProblemKind::CopyFailed;
    }
}

QString ErrorText(const std::exception& e) {
    const auto* error = dynamic_cast<const ETavloError*>(&e);
    return error != nullptr ? error->Message() : QString::fromLocal8Bit(e.what());
}

using TFolderId = std::pair<dev_t, ino_t>;

// Where a path really is, its links followed; "" when it cannot be reached.
QString RealPathOf(const QByteArray& path) {
    char resolved[PATH_MAX];
    return ::realpath(path.constData(), resolved) != nullptr ? QFile::decodeName(resolved)
                                                             : QString();
}

bool IsInside(const QString& path, const QString& folder) {
    return path == folder ||
           path.startsWith(folder == QLatin1String("/") ? folder : folder + QLatin1Char('/'));
}

// A file a folder walk met: its path as shown, and as the file system has it
// (the two differ for a name that is not UTF-8).
struct TWalkEntry {
    QString path;
    QByteArray native;
    qint64 size = 0;
};

// What a folder walk meets, depth first and one folder open at a time per
// level, so that its memory does not grow with the number of files.
struct TWalkEvents {
    // A folder about to be entered, with the context of its parent (none for
    // the top); returns the folder's own context, or false to leave it out.
    std::function<bool(const QString& path, const QString& parentContext, QString& context)> enter;
    std::function<void(const TWalkEntry& file, const QString& context)> file;
    std::function<void(TImportProblemKind kind, const QString& path)> problem;
};

// Reads the folders by the bytes of their names, so that a name that is not
// UTF-8 is met like any other. A link that leads outside the top folder is
// not followed unless `followLinksOut`.
void WalkFolder(const QString& top, bool recursive, bool followLinksOut, const QString& storeFolder,
                const std::atomic_bool& cancel, const TWalkEvents& events) {
    struct TFrame {
        DIR* dir = nullptr;
        QByteArray path;
        QString context;
    };
    std::set<TFolderId> seen;
    std::vector<TFrame> stack;
    const QString store = QFileInfo(storeFolder).canonicalFilePath();
    const QString realTop = RealPathOf(QFile::encodeName(top));
    const auto open = [&](const QByteArray& native, const QString& path,
                          const QString& parentContext) {
        struct stat info {};
        if (::stat(native.constData(), &info) != 0 || !S_ISDIR(info.st_mode)) {
            events.problem(TImportProblemKind::FolderUnreadable, path);
            return;
        }
        // Inside the files folder, each copy would be found and copied again.
        const QString real = RealPathOf(native);
        if (!store.isEmpty() && IsInside(real, store)) {
            events.problem(TImportProblemKind::StoreFolder, path);
            return;
        }
        // A folder met before is a link back into the tree: entering it
        // again would import its files twice, or forever.
        const TFolderId id{info.st_dev, info.st_ino};
        if (seen.count(id) != 0) {
            events.problem(TImportProblemKind::FolderLoop, path);
            return;
        }
        DIR* dir = ::opendir(native.constData());
        if (dir == nullptr) {
            events.problem(TImportProblemKind::FolderUnreadable, path);
            return;
        }
        seen.insert(id);
        QString context;
        if (!events.enter(path, parentContext, context)) {
            ::closedir(dir);
            return;
        }
        stack.push_back({dir, native, context});
    };
    open(QFile::encodeName(top), top, QString());
    while (!stack.empty() && !cancel.load()) {
        TFrame& frame = stack.back();
        errno = 0;
        const dirent* entry = ::readdir(frame.dir);
        if (entry == nullptr) {
            ::closedir(frame.dir);
            stack.pop_back();
            continue;
        }
        const QByteArray name(entry->d_name);
        if (name == "." || name == "..") {
            continue;
        }
        const QByteArray native = frame.path + '/' + name;
        const QString path = QFile::decodeName(native);
        // A file gone meanwhile is still met: its import says it is missing.
        struct stat link {};
        if (::lstat(native.constData(), &link) == 0 && S_ISLNK(link.st_mode) && !followLinksOut) {
            // A link into the files folder is passed by as the folder itself is.
            const QString real = RealPathOf(native);
            if (!real.isEmpty() && !IsInside(real, realTop) &&
                (store.isEmpty() || !IsInside(real, store))) {
                events.problem(TImportProblemKind::LinkOutside, path);
                continue;
            }
        }
        struct stat info {};
        const bool reached = ::stat(native.constData(), &info) == 0;
        if (reached && S_ISDIR(info.st_mode)) {
            if (recursive) {
                const QString context = frame.context; // `frame` moves when the stack grows
                open(native, path, context);
            }
            continue;
        }
        events.file({path, native, reached && S_ISREG(info.st_mode) ? qint64(info.st_size) : 0},
                    frame.context);
    }
    for (const TFrame& frame : stack) {
        ::closedir(frame.dir);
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
        if (!problem.Skipped()) {
            ++failed;
        }
    }
    return failed;
}

// Copies are written through to the disk and their rows stored a batch at a
// time: one sync and one transaction for many small files. A batch is written
// on a thread of its own while the next one is copied.
constexpr std::size_t kBatchFiles = 256;
constexpr qint64 kBatchBytes = qint64(128) << 20;
constexpr qint64 kBatchMilliseconds = 1000;

struct TDocumentImporter::TRun {
    const TImportTarget& target;
    IImportObserver* observer;
    QDate today;
    bool skipStored = false;
    QString confineTo;     // a folder import's folder, unless links out are followed
    QString filesFolder{}; // looked up once; "" leaves it to each file
    TImportReport report{};
    TImportProgress progress{};
    std::vector<TStagedImport> batch{};
    qint64 batchBytes = 0;
    QElapsedTimer batchClock{};
    // The batch being written, and its writing: declared after the batch,
    // so that a run left early waits for the writing before the batch goes.
    std::vector<TStagedImport> writing{};
    std::future<void> written{};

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

void TDocumentImporter::ImportOne(TRun& run, const QString& path, const QByteArray& native,
                                  TFileStoreMode mode, const QString& categoryId) {
    TImportProgress& progress = run.progress;
    progress.currentPath = path;
    run.Tell();
    const qint64 before = progress.bytesDone;

    if (run.skipStored) {
        struct stat info {};
        const QByteArray bytes = native.isEmpty() ? QFile::encodeName(path) : native;
        bool stored = false;
        try {
            stored = ::stat(bytes.constData(), &info) == 0 && S_ISREG(info.st_mode) &&
                     store_.HasStored(run.target.ownerId, path, native, info.st_size);
        } catch (const std::exception&) {
            stored = false; // the import says what is wrong
        }
        if (stored) {
            ++run.report.skipped;
            ++progress.filesDone;
            progress.bytesDone = before + info.st_size;
            return;
        }
    }

    TFileImport request;
    request.sourcePath = path;
    request.nativeSource = native;
    request.confineTo = run.confineTo;
    request.filesFolder = run.filesFolder;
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
        store_.Stage(request, staged, run.today);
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
    Finish(run);
    if (run.batch.empty()) {
        return;
    }
    run.writing = std::move(run.batch);
    run.batch.clear();
    run.batchBytes = 0;
    try {
        run.written =
            std::async(std::launch::async, [this, &batch = run.writing] { Write(batch); });
    } catch (const std::system_error&) {
        // No thread to be had: the batch is written as the next is handed over.
        run.written =
            std::async(std::launch::deferred, [this, &batch = run.writing] { Write(batch); });
    }
}

void TDocumentImporter::Write(std::vector<TStagedImport>& batch) noexcept {
    try {
        // The sync goes on beside the statements, and the commit waits for it.
        const QString copy = TFileStore::AnyCopy(batch);
        const auto sync = [copy] { return copy.isEmpty() || TFileStore::SyncFileSystem(copy); };
        std::future<bool> synced;
        try {
            synced = std::async(std::launch::async, sync);
        } catch (const std::system_error&) {
            synced = std::async(std::launch::deferred, sync); // synced when asked
        }
        std::optional<bool> durable;
        store_.Store(batch, [&] {
            if (!durable) {
                durable = synced.get();
            }
            return *durable;
        });
    } catch (const std::exception& e) {
        for (TStagedImport& staged : batch) {
            if (staged.outcome.Ok()) {
                TFileStore::Discard(staged, TFileImportFailure::StoreFailed,
                                    Text(QT_TRANSLATE_NOOP("TavloTexts", "Cannot store \"%1\": %2"))
                                        .arg(staged.request.sourcePath, ErrorText(e)));
            }
        }
    }
}

void TDocumentImporter::Finish(TRun& run) {
    if (!run.written.valid()) {
        return;
    }
    run.written.get();
    TImportReport& report = run.report;
    for (const TStagedImport& staged : run.writing) {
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
    run.writing.clear();
}

TImportReport TDocumentImporter::ImportFiles(const TFilesImportCriteria& criteria,
                                             IImportObserver* observer, const QDate& today) {
    TRun run{criteria.target, observer, today, criteria.skipStored, {}};
    try {
        run.filesFolder = store_.FilesFolder();
    } catch (const std::exception&) {
        run.filesFolder.clear(); // each file says what is wrong
    }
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
        ImportOne(run, entry.path, {}, mode, criteria.target.categoryId);
        if (run.report.cancelled) {
            break;
        }
    }
    Flush(run);
    Finish(run);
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
    const QString top = QDir::cleanPath(QFileInfo(criteria.folder).absoluteFilePath());
    TRun run{criteria.target, observer, today, criteria.skipStored,
             criteria.followLinksOut ? QString() : top};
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
    count.file = [&run](const TWalkEntry& file, const QString&) {
        ++run.progress.filesTotal;
        run.progress.bytesTotal += file.size;
    };
    count.problem = [](TImportProblemKind, const QString&) {};
    QString storeFolder;
    try {
        storeFolder = store_.FilesFolder();
    } catch (const std::exception&) {
        storeFolder.clear(); // the copies will fail and say why
    }
    WalkFolder(top, criteria.recursive, criteria.followLinksOut, storeFolder, cancel_, count);
    run.filesFolder = storeFolder;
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
    walk.file = [&](const TWalkEntry& file, const QString& context) {
        if (run.report.cancelled) {
            return;
        } // namespace tavlo
        // Only a name that is not UTF-8 needs its bytes along.
        const QByteArray native =
            QFile::encodeName(file.path) == file.native ? QByteArray() : file.native;
        ImportOne(run, file.path, native, criteria.rule.ModeFor(file.size), context);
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
        case TImportProblemKind::LinkOutside:
            message = Text(QT_TRANSLATE_NOOP("TavloTexts",
                                             "\"%1\" is a link that leads outside the folder; it "
                                             "was not followed."))
                          .arg(path);
            break;
        default:
            message =
                Text(QT_TRANSLATE_NOOP("TavloTexts", "Cannot read the folder \"%1\".")).arg(path);
            break;
        }
        run.Problem(kind, path, message);
    };
    WalkFolder(top, criteria.recursive, criteria.followLinksOut, storeFolder, cancel_, walk);
    Flush(run);
    Finish(run);
    if (cancel_.load()) {
        run.report.cancelled = true;
    }
    run.progress.currentPath.clear();
    run.Tell();
    return run.report;
}

} // namespace tavlo
