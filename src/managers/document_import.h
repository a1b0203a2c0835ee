#pragma once

#include "managers/file_store.h"

#include <QDate>
#include <QString>

#include <atomic>
#include <vector>

namespace tavlo {

class TSubjectCategoryManager;

// The import windows count a megabyte as 1,024,000 bytes.
inline constexpr qint64 kImportMegabyte = 1024000;
// The link threshold when the settings hold none.
inline constexpr int kDefaultImportLinkMB = 50;

// How the size of a file decides between a copy and a link.
enum class TLinkTest {
    Never,       // every file is copied
    GreaterThan, // linked when larger than the threshold (Import Files)
    AtLeast,     // linked when the threshold or larger (Import Folder)
};

struct TLinkRule {
    TLinkTest test = TLinkTest::Never;
    qint64 thresholdBytes = 0;

    // Import Files: linked above `megabytes`.
    static TLinkRule FilesRule(int megabytes);
    // Import Folder: linked from `megabytes` on; `enabled` is "When file size exceeds".
    static TLinkRule FolderRule(int megabytes, bool enabled = true);

    TFileStoreMode ModeFor(qint64 size) const noexcept;
};

// The threshold in megabytes the settings ask for (ImportLinkSize), or the default.
int LinkThresholdMB(int importLinkSize) noexcept;

// Whose documents they become and where they go.
struct TImportTarget {
    QString ownerId;    // the member's ECO_ID
    QString memberNo;   // the member's number: it names the stored folder
    QString categoryId; // the target category's ECO_ID; "" for none
    QString tags;       // tag text given to every document; "" for none
};

// One file of Import Files: its path and whether it is copied or linked.
enum class TImportChoice { BySize, Copy, Link };

struct TImportFileEntry {
    QString path;
    TImportChoice choice = TImportChoice::BySize; // BySize: the criteria's rule
};

struct TFilesImportCriteria {
    TImportTarget target;
    std::vector<TImportFileEntry> files;
    bool skipStored = false; // leave out files the owner has stored already
    TLinkRule rule = TLinkRule::FilesRule(kDefaultImportLinkMB); // for BySize entries
};

struct TFolderImportCriteria {
    TImportTarget target;
    QString folder;                // a native path
    bool recursive = true;         // "Recursive with sub-directory"
    bool createCategories = false; // "Create category for directories"
    bool skipStored = false;       // leave out files the owner has stored already
    // Links that lead outside the folder are left alone unless asked for.
    bool followLinksOut = false;
    TLinkRule rule = TLinkRule::FolderRule(kDefaultImportLinkMB);
};

// Why a file or a folder could not be imported.
enum class TImportProblemKind {
    Missing,          // gone before its turn came
    NotAFile,         // a pipe, a device or a socket
    Unreadable,       // could not be opened or read
    CopyFailed,       // the copy could not be written
    DiskFull,         // the copy did not fit
    StoreFailed,      // the rows could not be written
    FolderUnreadable, // a folder that could not be listed: nothing in it was imported
    FolderLoop,       // a link back to a folder already imported: not followed
    StoreFolder,      // the program's own files folder: not imported into itself
    LinkOutside,      // a link that leads outside the chosen folder: not followed
};

struct TImportProblem {
    QString path;
    TImportProblemKind kind = TImportProblemKind::Missing;
    QString message; // for the user

    // Passed by on purpose: it leaves no file out that the user chose.
    bool Skipped() const noexcept {
        return kind == TImportProblemKind::FolderLoop || kind == TImportProblemKind::StoreFolder ||
               kind == TImportProblemKind::LinkOutside;
    }
};

// What a run did. Every file counted in `imported` is whole in the store.
struct TImportReport {
    int imported = 0; // copied + linked
    int copied = 0;
    int linked = 0;
    int skipped = 0;  // stored already, with the same size and content
    qint64 bytes = 0; // of the imported files
    bool cancelled = false;
    std::vector<TImportProblem> problems; // in the order met

    // Problems that left a file or a folder's files out (a folder passed by,
    // a loop or the files folder, is not one).
    int Failed() const noexcept;
};

// Where a run stands. Totals come from a first look at the files: a file
// added or grown meanwhile can take `done` past them.
struct TImportProgress {
    int filesDone = 0;
    int filesTotal = 0;
    qint64 bytesDone = 0;
    qint64 bytesTotal = 0;
    QString currentPath; // the file being imported; "" at the end
};

// What a run tells its caller, on the thread that runs it.
class IImportObserver {
public:
    virtual ~IImportObserver() = default;
    // Before each file, after each block of a copy, and once at the end.
    virtual void Progress(const TImportProgress& progress) = 0;
    // After a file became a document.
    virtual void Imported(const TFileImportOutcome& outcome) { (void)outcome; }
    // After a file or folder could not be imported.
    virtual void Failed(const TImportProblem& problem) { (void)problem; }
};

// Imports files, or a folder, as documents and media items: each file's
// kind by its extension, copied into the files folder or linked by the rule,
// its item, file row, tags and time codes all or nothing, written only after
// its copy is on the disk. Files go in batches (up to 256 files, 128 MB or a
// second): the copies are written through with one sync and the rows stored
// in one transaction, while the next batch is copied; a file whose rows fail
// takes only itself and its copy away.
//
// Threads: a run may go on a worker thread (QThread, QtConcurrent); it then
// must be the only user of this object, and the observer is called on that
// thread (a window forwards to itself with a queued signal). A run writes
// each batch on a thread of its own while it copies the next one. The rows
// are written under the connection's lock a batch at a time, so the GUI
// thread is kept waiting at most for one batch's statements and its sync,
// never for a copy.
// Cancel() may be called from any thread: the run stops before the next
// file, abandons the copy under way, stores the files already copied, and
// what is stored is whole.
class TDocumentImporter {
public:
    TDocumentImporter(TFileStore& store, TSubjectCategoryManager& categories)
        : store_(store)
        , categories_(categories) {}

    TImportReport ImportFiles(const TFilesImportCriteria& criteria,
                              IImportObserver* observer = nullptr,
                              const QDate& today = QDate::currentDate());

    // The top folder goes into the target's sub-category named after it
    // (made when missing, whatever createCategories says); each sub-folder
    // into the sub-category of its name below its parent's, made only with
    // createCategories, otherwise none. Without a target category nothing
    // is made and no file gets a category. A folder met twice (a link
    // back up the tree) is not entered again, nor is the files folder, where
    // each copy would be found and copied again.
    TImportReport ImportFolder(const TFolderImportCriteria& criteria,
                               IImportObserver* observer = nullptr,
                               const QDate& today = QDate::currentDate());

    void Cancel() noexcept { cancel_.store(true); }
    bool Cancelled() const noexcept { return cancel_.load(); }
    // Lets the object run again after a cancel.
    void Reset() noexcept { cancel_.store(false); }

private:
    struct TRun;

    // `native`: the path's bytes when its name is not UTF-8, else "".
    void ImportOne(TRun& run, const QString& path, const QByteArray& native, TFileStoreMode mode,
                   const QString& categoryId);
    // Hands the files copied so far to be written, once the batch before
    // them is written.
    void Flush(TRun& run);
    // Makes a batch's copies durable, then stores their rows.
    void Write(std::vector<TStagedImport>& batch) noexcept;
    // Waits for the batch being written, and tells how each file went.
    void Finish(TRun& run);
    QString SubCategory(const TImportTarget& target, const QString& parentId, const QString& title,
                        bool create);

    TFileStore& store_;
    TSubjectCategoryManager& categories_;
    std::atomic_bool cancel_{false};
};

} // namespace tavlo
