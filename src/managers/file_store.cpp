#include "file_store.h"

#include "core/files.h"
#include "core/paths.h"
#include "core/sql_text.h"
#include "core/tavlo_error.h"
#include "managers/file_manager.h"
#include "managers/item_store.h"
#include "model/stored_files.h"

#include <QCoreApplication>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QUuid>

#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <mutex>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

namespace tavlo {

namespace {

constexpr qsizetype kMaxFileNameBytes = 255;
constexpr int kMaxNumberedNames = 100000;

QString Text(const char* text) {
    return QCoreApplication::translate("TavloTexts", text);
}

TFileImportOutcome Failed(TFileImportFailure failure, const QString& message) {
    TFileImportOutcome outcome;
    outcome.failure = failure;
    outcome.message = message;
    return outcome;
}

QString ErrnoText(int error) {
    return QString::fromLocal8Bit(std::strerror(error));
}

// "<pid>-<random>.part": the pid tells whether the import that wrote it still runs.
QString TemporaryName() {
    return QString::number(::getpid()) + QLatin1Char('-') +
           QUuid::createUuid().toString(QUuid::Id128) + QStringLiteral(".part");
}

bool WriterIsRunning(const QString& temporaryName) {
    bool ok = false;
    const qint64 pid = temporaryName.section(QLatin1Char('-'), 0, 0).toLongLong(&ok);
    if (!ok || pid <= 0) {
        return false;
    }
    if (pid == ::getpid()) {
        return true;
    }
    return ::kill(static_cast<pid_t>(pid), 0) == 0 || errno == EPERM;
}

std::unique_ptr<TMicroContent> NewItemOf(TMicroContentType kind) {
    switch (kind) {
    case mtPhoto:
        return std::make_unique<TPhoto>();
    case mtFlash:
        return std::make_unique<TFlash>();
    case mtAudio:
        return std::make_unique<TAudio>();
    case mtVideo:
        return std::make_unique<TVideo>();
    default:
        return std::make_unique<TDocument>();
    }
}

bool IsDiskFull(int error) {
    return error == ENOSPC || error == EDQUOT || error == EFBIG;
}

// Copies the open source into a new file that only the owner may read,
// keeping its holes. It is not on the disk yet: SyncStaged writes it through.
// On failure the partial file stays for the caller to remove, and `failure`
// tells a source that cannot be read from a copy that cannot be written.
bool CopyInto(int source, const QString& target, const TFileImport& request, qint64& copied,
              QString& error, TFileImportFailure& failure) {
    failure = TFileImportFailure::CopyFailed;
    const QByteArray targetName = QFile::encodeName(target);
    const int fd =
        ::open(targetName.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, kPrivateFileMode);
    if (fd < 0) {
        failure = IsDiskFull(errno) ? TFileImportFailure::DiskFull : TFileImportFailure::CopyFailed;
        error = ErrnoText(errno);
        return false;
    }
    ::fchmod(fd, kPrivateFileMode);
    bool readFailed = false;
    const int cause = CopySparse(source, fd, copied, readFailed, [&request](qint64 done) {
        if (request.cancel != nullptr && request.cancel->load(std::memory_order_relaxed)) {
            return false;
        }
        if (request.onBytes) {
            request.onBytes(done);
        }
        return true;
    });
    bool ok = cause == 0;
    if (cause == ECANCELED) {
        failure = TFileImportFailure::Cancelled;
        error = Text(QT_TRANSLATE_NOOP("TavloTexts", "cancelled"));
    } else if (cause != 0) {
        failure = readFailed          ? TFileImportFailure::Unreadable
                  : IsDiskFull(cause) ? TFileImportFailure::DiskFull
                                      : TFileImportFailure::CopyFailed;
        error = ErrnoText(cause);
    }
    if (::close(fd) != 0 && ok) {
        failure = IsDiskFull(errno) ? TFileImportFailure::DiskFull : TFileImportFailure::CopyFailed;
        error = ErrnoText(errno);
        ok = false;
    }
    return ok;
}

// Where an open file really lies, its links followed.
QString RealPathOf(int fd) {
    char buffer[PATH_MAX];
    const QByteArray link = "/proc/self/fd/" + QByteArray::number(fd);
    const ssize_t size = ::readlink(link.constData(), buffer, sizeof buffer - 1);
    return size > 0 ? QFile::decodeName(QByteArray(buffer, static_cast<qsizetype>(size)))
                    : QString();
}

bool SameContent(const QByteArray& source, const QString& stored) {
    const int a = ::open(source.constData(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY);
    if (a < 0) {
        return false;
    }
    QFile b(stored);
    struct stat info {};
    bool same = ::fstat(a, &info) == 0 && S_ISREG(info.st_mode) && b.open(QIODevice::ReadOnly) &&
                b.size() == static_cast<qint64>(info.st_size);
    ::fcntl(a, F_SETFL, ::fcntl(a, F_GETFL) & ~O_NONBLOCK);
    constexpr qint64 kChunk = 1 << 20;
    QByteArray buffer(kChunk, Qt::Uninitialized);
    while (same) {
        const ssize_t got = ::read(a, buffer.data(), static_cast<size_t>(kChunk));
        if (got < 0 && errno == EINTR) {
            continue;
        }
        if (got <= 0) {
            same = got == 0 && b.atEnd();
            break;
        }
        same = b.read(got) == QByteArray::fromRawData(buffer.constData(), got);
    }
    ::close(a);
    return same;
}

// Closes a descriptor on leaving the scope.
struct TFdCloser {
    int fd = -1;
    ~TFdCloser() {
        if (fd >= 0) {
            ::close(fd);
        }
    }
};

enum class TPlaced { Linked, Renamed, Taken, Failed };

// Gives the temporary copy its stored name, atomically and never over an
// existing file. A hard link keeps the temporary name too, so that a kill
// before the rows are written can still be traced back to its copy.
TPlaced PlaceAt(const QString& temporary, const QString& target, int& error) {
    const QByteArray from = QFile::encodeName(temporary);
    const QByteArray to = QFile::encodeName(target);
    if (::link(from.constData(), to.constData()) == 0) {
        return TPlaced::Linked;
    }
    error = errno;
    if (error == EEXIST) {
        return TPlaced::Taken;
    }
    if (error != EPERM && error != EOPNOTSUPP && error != ENOSYS) {
        return TPlaced::Failed;
    }
    // A file system without hard links: rename, still refusing a taken name.
    if (::renameat2(AT_FDCWD, from.constData(), AT_FDCWD, to.constData(), RENAME_NOREPLACE) == 0) {
        return TPlaced::Renamed;
    }
    error = errno;
    return error == EEXIST ? TPlaced::Taken : TPlaced::Failed;
}

// The stored relative path of a file under the files folder, with the old backslashes.
QString StoredUrlOf(const QString& filesFolder, const QString& path) {
    QString relative = QDir(filesFolder).relativeFilePath(path);
    relative.replace(QLatin1Char('/'), QLatin1Char('\\'));
    return QLatin1Char('\\') + relative;
}

} // namespace

TMicroContentType TFileStore::KindOf(const QString& path) {
    if (IsDocumentFile(path)) {
        return mtDoc;
    }
    if (IsPhotoFile(path)) {
        return mtPhoto;
    }
    if (IsFlashFile(path)) {
        return mtFlash;
    }
    if (IsAudioFile(path)) {
        return mtAudio;
    }
    if (IsMediaFile(path)) {
        return mtVideo;
    }
    return mtDoc;
}

QString TFileStore::NumberedName(const QString& name, int number) {
    if (number <= 0) {
        return name;
    }
    // A name that starts with its only dot (a hidden file) has no extension.
    const qsizetype dot = name.lastIndexOf(QLatin1Char('.'));
    QString stem = dot > 0 ? name.left(dot) : name;
    const QString extension = dot > 0 ? name.mid(dot) : QString();
    const QString suffix = QString::number(number) + extension;
    while (!stem.isEmpty() && QFile::encodeName(stem + suffix).size() > kMaxFileNameBytes) {
        stem.chop(stem.size() > 1 && stem.back().isLowSurrogate() ? 2 : 1);
    }
    return stem + suffix;
}

QString TFileStore::IncomingFolder(const QString& filesFolder) {
    return JoinPath(filesFolder, QStringLiteral(".incoming"));
}

TFileImportOutcome TFileStore::Import(const TFileImport& request, const QDate& today) {
    std::vector<TStagedImport> staged(1);
    Stage(request, staged.front(), today);
    SyncStaged(staged);
    Store(staged);
    return staged.front().outcome;
}

void TFileStore::Stage(const TFileImport& request, TStagedImport& staged, const QDate& today) {
    staged = TStagedImport{};
    staged.request = request;
    staged.outcome = StageFile(request, staged, today);
}

TFileImportOutcome TFileStore::StageFile(const TFileImport& request, TStagedImport& staged,
                                         const QDate& today) {
    // A name that is not UTF-8 is reached by its bytes; the text only shows it.
    const QString sourcePath = request.nativeSource.isEmpty()
                                   ? QFileInfo(request.sourcePath).absoluteFilePath()
                                   : request.sourcePath;
    const QFileInfo source(sourcePath);
    const QByteArray native =
        request.nativeSource.isEmpty() ? QFile::encodeName(sourcePath) : request.nativeSource;
    struct stat found {};
    if (request.sourcePath.isEmpty() || ::stat(native.constData(), &found) != 0) {
        return Failed(TFileImportFailure::Missing,
                      Text(QT_TRANSLATE_NOOP("TavloTexts", "The file \"%1\" does not exist."))
                          .arg(request.sourcePath));
    }
    if (!S_ISREG(found.st_mode)) {
        return Failed(
            TFileImportFailure::NotAFile,
            Text(QT_TRANSLATE_NOOP("TavloTexts", "\"%1\" is not a file.")).arg(request.sourcePath));
    }
    if (request.mode == TFileStoreMode::Link && QFile::encodeName(sourcePath) != native) {
        return Failed(
            TFileImportFailure::Unreadable,
            Text(QT_TRANSLATE_NOOP("TavloTexts", "\"%1\" cannot be linked: its name is not UTF-8. "
                                                 "Copy it instead."))
                .arg(request.sourcePath));
    }
    // The type is judged on what was opened, so that a file swapped for a
    // pipe after the look above cannot block the import; a pipe opens at once
    // without waiting for a writer.
    const int input = ::open(native.constData(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY);
    if (input < 0) {
        const int error = errno;
        return Failed(error == ENOENT ? TFileImportFailure::Missing
                                      : TFileImportFailure::Unreadable,
                      error == ENOENT
                          ? Text(QT_TRANSLATE_NOOP("TavloTexts", "The file \"%1\" does not exist."))
                                .arg(request.sourcePath)
                          : Text(QT_TRANSLATE_NOOP("TavloTexts", "Cannot read \"%1\": %2"))
                                .arg(request.sourcePath, ErrnoText(error)));
    }
    const TFdCloser closer{input};
    struct stat opened {};
    if (::fstat(input, &opened) != 0 || !S_ISREG(opened.st_mode)) {
        return Failed(
            TFileImportFailure::NotAFile,
            Text(QT_TRANSLATE_NOOP("TavloTexts", "\"%1\" is not a file.")).arg(request.sourcePath));
    }
    // Judged on what was opened: a link swapped in after the folder was read
    // cannot lead out either.
    if (!request.confineTo.isEmpty()) {
        char resolved[PATH_MAX];
        const QString real = RealPathOf(input);
        const QString folder =
            ::realpath(QFile::encodeName(request.confineTo).constData(), resolved) != nullptr
                ? QFile::decodeName(resolved)
                : QString();
        if (folder.isEmpty() || real.isEmpty() ||
            !real.startsWith(folder == QLatin1String("/") ? folder : folder + QLatin1Char('/'))) {
            return Failed(
                TFileImportFailure::Outside,
                Text(QT_TRANSLATE_NOOP("TavloTexts", "\"%1\" is a link that leads outside the "
                                                     "folder; it was not followed."))
                    .arg(request.sourcePath));
        }
    }
    ::fcntl(input, F_SETFL, ::fcntl(input, F_GETFL) & ~O_NONBLOCK);

    TFileImportOutcome outcome;
    outcome.kind = KindOf(source.fileName());
    // The stored name is one plain part of a path, whatever the source's was.
    const QString cleanName = StoredFileName(source.fileName());
    const QString folder = StorageFolderFor(source.fileName(), request.memberNo, today);
    // Reading the files folder makes the server row when it is gone.
    const QString filesFolder =
        request.filesFolder.isEmpty() ? files_.GetFilesFolder() : request.filesFolder;

    QString storedName = cleanName;
    QString placed;    // the copy under its stored name, once there
    QString temporary; // the copy under its temporary name, while there
    if (request.mode == TFileStoreMode::Link) {
        outcome.size = static_cast<qint64>(opened.st_size);
        outcome.storedPath = sourcePath;
    } else {
        const QString incoming = IncomingFolder(filesFolder);
        const QString targetFolder = JoinPath(filesFolder, StoredPathToNative(folder));
        if (!EnsurePrivateFolder(incoming) || !EnsurePrivateFolder(targetFolder)) {
            return Failed(TFileImportFailure::CopyFailed,
                          Text(QT_TRANSLATE_NOOP("TavloTexts", "Cannot create the folder \"%1\"."))
                              .arg(targetFolder));
        }
        temporary = JoinPath(incoming, TemporaryName());
        QString error;
        TFileImportFailure failure = TFileImportFailure::None;
        if (!CopyInto(input, temporary, request, outcome.size, error, failure)) {
            QFile::remove(temporary);
            return Failed(
                failure,
                failure == TFileImportFailure::Unreadable
                    ? Text(QT_TRANSLATE_NOOP("TavloTexts", "Cannot read \"%1\": %2"))
                          .arg(request.sourcePath, error)
                : failure == TFileImportFailure::Cancelled
                    ? Text(QT_TRANSLATE_NOOP("TavloTexts", "The import of \"%1\" was cancelled."))
                          .arg(request.sourcePath)
                    : Text(QT_TRANSLATE_NOOP("TavloTexts", "Cannot copy \"%1\": %2"))
                          .arg(request.sourcePath, error));
        }
        bool renamed = false;
        for (int number = 0; number < kMaxNumberedNames && placed.isEmpty(); ++number) {
            const QString name = NumberedName(cleanName, number);
            int placeError = 0;
            switch (PlaceAt(temporary, JoinPath(targetFolder, name), placeError)) {
            case TPlaced::Renamed:
                renamed = true;
                [[fallthrough]];
            case TPlaced::Linked:
                storedName = name;
                placed = JoinPath(targetFolder, name);
                break;
            case TPlaced::Taken:
                break;
            case TPlaced::Failed:
                QFile::remove(temporary);
                return Failed(IsDiskFull(placeError) ? TFileImportFailure::DiskFull
                                                     : TFileImportFailure::CopyFailed,
                              Text(QT_TRANSLATE_NOOP("TavloTexts", "Cannot copy \"%1\": %2"))
                                  .arg(request.sourcePath, ErrnoText(placeError)));
            }
        }
        if (renamed) {
            temporary.clear();
        }
        if (placed.isEmpty()) {
            QFile::remove(temporary);
            return Failed(
                TFileImportFailure::CopyFailed,
                Text(QT_TRANSLATE_NOOP("TavloTexts",
                                       "Cannot copy \"%1\": no free name is left in \"%2\"."))
                    .arg(request.sourcePath, targetFolder));
        }
        outcome.storedPath = placed;
    }

    staged.sourcePath = sourcePath;
    staged.folder = folder;
    staged.storedName = storedName;
    staged.placed = placed;
    staged.temporary = temporary;
    return outcome;
}

namespace {

QString MessageOf(const std::exception& e) {
    const auto* error = dynamic_cast<const ETavloError*>(&e);
    return error != nullptr ? error->Message() : QString::fromLocal8Bit(e.what());
}

} // namespace

void TFileStore::Discard(TStagedImport& staged, TFileImportFailure failure,
                         const QString& message) {
    // Nothing refers to the copy.
    if (!staged.placed.isEmpty()) {
        QFile::remove(staged.placed);
    }
    if (!staged.temporary.isEmpty()) {
        QFile::remove(staged.temporary);
    }
    staged.placed.clear();
    staged.temporary.clear();
    staged.outcome = Failed(failure, message);
}

void TFileStore::Store(std::vector<TStagedImport>& batch, const std::function<bool()>& durable) {
    std::vector<TStagedImport*> pending;
    const auto takePending = [&] {
        pending.clear();
        for (TStagedImport& staged : batch) {
            if (staged.outcome.Ok()) {
                pending.push_back(&staged);
            }
        }
        return !pending.empty();
    };
    if (!takePending()) {
        return;
    }
    std::unique_ptr<TTavloServer> server;
    try {
        server = files_.GetActiveServer();
    } catch (const std::exception&) {
        server.reset();
    }
    if (!server) {
        for (TStagedImport* staged : pending) {
            Discard(*staged, TFileImportFailure::StoreFailed,
                    Text(QT_TRANSLATE_NOOP("TavloTexts", "There is no active file store.")));
        }
        return;
    }
    TSQLiteDatabase& db = factory_.Database();
    // Another thread's transaction is waited for first; inside a caller's,
    // only a savepoint can take a file's rows back alone, and the copies must
    // be on the disk before the first row.
    const std::lock_guard lock(db.Mutex());
    const bool own = !db.IsTransactionOpen();
    bool askDurable = static_cast<bool>(durable);
    if (!own && askDurable) {
        askDurable = false;
        if (!durable()) {
            DiscardCopies(batch);
        }
    }
    // Without a savepoint per file first, as a batch mostly stores whole;
    // when a file's rows fail, the batch is stored again with one, so that
    // the failure takes only that file. The rows are written while the copies
    // are still going to the disk, and committed only once they are there;
    // when they cannot be, the copies go and the rest is stored again.
    bool savepoints = !own;
    for (int round = 0; round < 3 && takePending(); ++round) {
        bool rowsWritten = false;
        try {
            TTransactionGuard transaction(db);
            StoreRows(pending, *server, savepoints);
            rowsWritten = true;
            if (askDurable) {
                askDurable = false;
                if (!durable()) {
                    DiscardCopies(batch);
                    continue; // the transaction is rolled back
                }
            }
            transaction.Commit();
            break;
        } catch (const std::exception& e) {
            if (!savepoints && !rowsWritten) {
                savepoints = true;
                continue;
            }
            // The transaction is gone, and the rows of every file in it.
            for (TStagedImport* staged : pending) {
                if (staged->outcome.Ok()) {
                    Discard(*staged, TFileImportFailure::StoreFailed,
                            Text(QT_TRANSLATE_NOOP("TavloTexts", "Cannot store \"%1\": %2"))
                                .arg(staged->request.sourcePath, MessageOf(e)));
                }
            }
            return;
        }
    }
    for (TStagedImport& staged : batch) {
        if (staged.outcome.Ok() && !staged.temporary.isEmpty()) {
            QFile::remove(staged.temporary);
            staged.temporary.clear();
        }
    }
}

void TFileStore::StoreRows(const std::vector<TStagedImport*>& pending, const TTavloServer& server,
                           bool savepoints) {
    TSQLiteDatabase& db = factory_.Database();
    for (TStagedImport* staged : pending) {
        if (!staged->outcome.Ok()) {
            continue; // refused on a first pass with savepoints
        }
        const TFileImport& request = staged->request;
        TFileImportOutcome& outcome = staged->outcome;
        const QString sourceName = QFileInfo(staged->sourcePath).fileName();
        TTavloFile file;
        file.Owner = request.ownerId;
        file.FileUrl = staged->folder + staged->storedName;
        // The extension by the same rule as the numbered names: ".bashrc" has none.
        const qsizetype dot = sourceName.lastIndexOf(QLatin1Char('.'));
        file.FileType = dot > 0 ? sourceName.mid(dot) : QString();
        file.FileSize = outcome.size;
        file.FileServer = server.ECO_ID;
        file.SourceName = staged->sourcePath;
        file.SourcePath = staged->sourcePath;
        file.FileName = staged->storedName;
        file.IsLocalFile = request.mode == TFileStoreMode::Copy;
        file.Title = sourceName;

        std::unique_ptr<TMicroContent> item = NewItemOf(outcome.kind);
        item->Title = request.title.trimmed().isEmpty() ? sourceName : request.title;
        item->Owner = request.ownerId;
        item->SubjectCategory = request.categoryId;
        item->OwningPost = request.owningPostId;
        item->IsLink = request.mode == TFileStoreMode::Link;
        if (auto* document = dynamic_cast<TDocument*>(item.get())) {
            document->DiskFile = file.ECO_ID;
            document->DocSize = outcome.size;
        } else if (auto* media = dynamic_cast<TMediaContent*>(item.get())) {
            media->TavloFile = file.ECO_ID;
            media->Size = outcome.size;
        }
        if (!savepoints) {
            file.SetFactory(&factory_);
            file.Insert(); // a new row: no look for one to update
            items_.StoreItem(*item, request.tags, request.ownerId);
        } else {
            // Each file's rows are all there or none, whatever its neighbours do.
            db.ExecSQL("SAVEPOINT tavlo_file");
            try {
                file.SetFactory(&factory_);
                file.Insert();
                items_.StoreItem(*item, request.tags, request.ownerId);
                db.ExecSQL("RELEASE tavlo_file");
            } catch (const std::exception& e) {
                db.ExecSQL("ROLLBACK TO tavlo_file");
                db.ExecSQL("RELEASE tavlo_file");
                Discard(*staged, TFileImportFailure::StoreFailed,
                        Text(QT_TRANSLATE_NOOP("TavloTexts", "Cannot store \"%1\": %2"))
                            .arg(request.sourcePath, MessageOf(e)));
                continue;
            }
        }
        outcome.fileUrl = file.FileUrl;
        outcome.fileEcoId = file.ECO_ID;
        outcome.itemEcoId = item->ECO_ID;
        outcome.itemId = item->UniqueID;
    }
}

QString TFileStore::FilesFolder() {
    return files_.GetFilesFolder();
}

bool TFileStore::HasStored(const QString& ownerId, const QString& sourcePath,
                           const QByteArray& nativeSource, qint64 size) {
    const auto rows =
        TTavloFilePersist(factory_.Connection())
            .List(QStringLiteral(" Owner = ") + SqlQuote(ownerId) +
                  QStringLiteral(" and FileSize = ") + SqlQuote(QString::number(size)));
    if (!rows) {
        return false;
    }
    const QString absolute = QFileInfo(sourcePath).absoluteFilePath();
    const QByteArray native = nativeSource.isEmpty() ? QFile::encodeName(absolute) : nativeSource;
    const QString filesFolder = files_.GetFilesFolder();
    for (const auto& row : *rows) {
        if (!row->IsLocalFile) {
            if (row->SourcePath == absolute && nativeSource.isEmpty()) {
                return true;
            }
            continue;
        }
        const TStoredFilePath stored = ResolveStoredPath(filesFolder, row->FileUrl);
        if (stored.Ok() && SameContent(native, stored.path)) {
            return true;
        }
    }
    return false;
}

QString TFileStore::AnyCopy(const std::vector<TStagedImport>& batch) {
    for (const TStagedImport& staged : batch) {
        if (!staged.placed.isEmpty()) {
            return staged.placed;
        }
    }
    return {};
}

bool TFileStore::SyncFileSystem(const QString& path) {
    const int fd =
        ::open(QFile::encodeName(path).constData(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW | O_NOCTTY);
    const bool ok = fd >= 0 && ::syncfs(fd) == 0;
    if (fd >= 0) {
        ::close(fd);
    }
    return ok;
}

void TFileStore::DiscardCopies(std::vector<TStagedImport>& batch) {
    for (TStagedImport& staged : batch) {
        if (!staged.placed.isEmpty()) {
            Discard(staged, TFileImportFailure::CopyFailed,
                    Text(QT_TRANSLATE_NOOP(
                             "TavloTexts",
                             "Cannot copy \"%1\": the copy could not be written to the disk."))
                        .arg(staged.request.sourcePath));
        }
    }
}

void TFileStore::SyncStaged(std::vector<TStagedImport>& batch) {
    // All copies go to the files folder, on one file system: one sync writes
    // them, and the names given to them, through at once.
    const QString copy = AnyCopy(batch);
    if (!copy.isEmpty() && !SyncFileSystem(copy)) {
        DiscardCopies(batch);
    }
}

int TFileStore::RemoveStrayTemporaries(TPersistFactory& factory, const QString& filesFolder) {
    const QString incoming = IncomingFolder(filesFolder);
    const QStringList strays =
        QDir(incoming).entryList({QStringLiteral("*.part")}, QDir::Files | QDir::Hidden);
    int removed = 0;
    for (const QString& name : strays) {
        if (WriterIsRunning(name)) {
            continue;
        }
        const QString path = JoinPath(incoming, name);
        struct stat stray {};
        if (::stat(QFile::encodeName(path).constData(), &stray) != 0) {
            continue;
        }
        // A second name of the same file is a copy moved into place whose
        // rows were never written, unless a row names it after all.
        if (stray.st_nlink > 1 && factory.Connection() != nullptr) {
            QDirIterator files(filesFolder, QDir::Files | QDir::Hidden | QDir::System,
                               QDirIterator::Subdirectories);
            while (files.hasNext()) {
                const QString other = files.next();
                if (other.startsWith(incoming + QLatin1Char('/'))) {
                    continue;
                }
                struct stat found {};
                if (::lstat(QFile::encodeName(other).constData(), &found) != 0 ||
                    found.st_ino != stray.st_ino || found.st_dev != stray.st_dev) {
                    continue;
                }
                const auto rows = TTavloFilePersist(factory.Connection())
                                      .List(QStringLiteral(" FileUrl = ") +
                                            SqlQuote(StoredUrlOf(filesFolder, other)));
                if (!rows && QFile::remove(other)) {
                    ++removed;
                }
            }
        }
        if (QFile::remove(path)) {
            ++removed;
        }
    }
    return removed;
}

} // namespace tavlo
