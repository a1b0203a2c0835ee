#pragma once

#include "model/content_items.h"

#include <QDate>
#include <QString>

#include <atomic>
#include <functional>
#include <vector>

namespace tavlo {

class TFileManager;
class TItemStore;
class TPersistFactory;
class TTavloServer;

// How an imported file is kept: a copy in the files folder, or a link to the
// file where it lies.
enum class TFileStoreMode { Copy, Link };

// What to import, and for whom.
struct TFileImport {
    QString sourcePath; // a native path
    // The path's bytes as the file system gives them, when its name is not
    // UTF-8 and `sourcePath` only shows it; "" otherwise.
    QByteArray nativeSource;
    // When set, a source whose links lead outside this folder is refused.
    QString confineTo;
    // The files folder, when the caller has looked it up already: staging
    // then reads nothing from the database.
    QString filesFolder;
    TFileStoreMode mode = TFileStoreMode::Copy;
    QString ownerId;      // the member's ECO_ID
    QString memberNo;     // the member's number: it names the stored folder
    QString categoryId;   // the subject category's ECO_ID; "" for none
    QString owningPostId; // the post the item belongs to; "" for none
    QString title;        // "" gives the file's name
    QString tags;         // tag text as the editors take it
    // Checked between blocks of a copy: once set, the copy is abandoned and
    // nothing of the file stays. May be set from another thread.
    const std::atomic_bool* cancel = nullptr;
    // Told the bytes copied so far, after each block of a copy.
    std::function<void(qint64 copied)> onBytes = {};
};

enum class TFileImportFailure {
    None,
    Missing,     // no such file
    NotAFile,    // a folder or a device
    Unreadable,  // cannot be opened or read
    CopyFailed,  // the copy could not be written (a folder we may not write)
    DiskFull,    // the copy did not fit on the disk
    StoreFailed, // the rows could not be written
    Cancelled,   // the copy was abandoned on request
    Outside,     // a link that leads outside the chosen folder
};

struct TFileImportOutcome {
    TFileImportFailure failure = TFileImportFailure::None;
    QString message; // for the user, when it failed
    TMicroContentType kind = mtDoc;
    QString itemId; // the new item's UniqueID
    QString itemEcoId;
    QString fileEcoId;
    QString fileUrl;    // the stored relative path
    QString storedPath; // where the file lies: the copy, or the linked source
    qint64 size = 0;

    bool Ok() const noexcept { return failure == TFileImportFailure::None; }
};

// A file copied (or, for a link, looked at) whose rows are not written yet.
struct TStagedImport {
    TFileImport request;
    TFileImportOutcome outcome; // a failure, or what Store completes
    QString sourcePath;         // absolute
    QString folder;             // the stored sub-folder
    QString storedName;
    QString placed;    // the copy under its stored name; "" for a link
    QString temporary; // the copy's second name until its rows are written
};

// The one way a file becomes an item. A copy is written under a temporary name
// and moved into place under a free name; the rows follow in one transaction
// only after that. A kill at any moment leaves a whole item or none; what a
// killed copy leaves behind goes at the next start (RemoveStrayTemporaries).
class TFileStore {
public:
    TFileStore(TPersistFactory& factory, TFileManager& files, TItemStore& items)
        : factory_(factory)
        , files_(files)
        , items_(items) {}

    TFileImportOutcome Import(const TFileImport& request,
                              const QDate& today = QDate::currentDate());

    // The same in steps, for many files: Stage copies a file, SyncStaged
    // writes every copy staged so far through to the disk at once, and Store
    // writes the rows of a batch of staged files in one transaction, each file
    // all or nothing; a file whose rows fail loses its copy. Rows are stored
    // only for copies made durable by SyncStaged. A kill before Store leaves
    // what the next start removes.
    void Stage(const TFileImport& request, TStagedImport& staged,
               const QDate& today = QDate::currentDate());
    // `durable`, when given, stands for SyncStaged: it is asked, once, just
    // before the commit, whether the copies are on the disk, so that the
    // rows can be written while they are being synced.
    void Store(std::vector<TStagedImport>& batch, const std::function<bool()>& durable = {});
    // Where the copies go.
    QString FilesFolder();
    // True when the owner has this file stored already: a copy of the same
    // size and content, or a link to the same file.
    bool HasStored(const QString& ownerId, const QString& sourcePath,
                   const QByteArray& nativeSource, qint64 size);
    // Writes every staged copy of the batch through to the disk, with one
    // sync of their file system; when that fails, each copy is discarded.
    static void SyncStaged(std::vector<TStagedImport>& batch);
    // The same in parts: a copy of the batch ("" when it has none), the sync
    // of the file system that holds a path, and the discarding of the copies.
    static QString AnyCopy(const std::vector<TStagedImport>& batch);
    static bool SyncFileSystem(const QString& path);
    static void DiscardCopies(std::vector<TStagedImport>& batch);
    // Takes a staged copy away again, leaving the failure in its outcome.
    static void Discard(TStagedImport& staged, TFileImportFailure failure, const QString& message);

    // The item kind of a file, by its extension (".rar" a document, ".flv" flash).
    static TMicroContentType KindOf(const QString& path);

    // The stored name in a folder that holds the taken names: "a.txt", then
    // "a1.txt", "a2.txt"; a name too long for the file system is shortened.
    static QString NumberedName(const QString& name, int number);

    // Removes what killed imports left in the files folder: their temporary
    // copies and a copy moved into place whose rows were never written. Files
    // of imports still running are left alone. Returns how many were removed.
    static int RemoveStrayTemporaries(TPersistFactory& factory, const QString& filesFolder);

    // The folder of the temporary copies, inside the files folder so that a
    // rename moves them into place.
    static QString IncomingFolder(const QString& filesFolder);

private:
    TFileImportOutcome StageFile(const TFileImport& request, TStagedImport& staged,
                                 const QDate& today);
    // Writes the rows of `pending` in the open transaction; with `savepoints`
    // a file whose rows fail is rolled back alone and discarded, without them
    // the first failure is thrown.
    void StoreRows(const std::vector<TStagedImport*>& pending, const TTavloServer& server,
                   bool savepoints);

    TPersistFactory& factory_;
    TFileManager& files_;
    TItemStore& items_;
};

} // namespace tavlo
