#include "note_import.h"

#include "core/sqlite_database.h"
#include "core/user_files.h"
#include "managers/item_store.h"
#include "managers/note_export.h"
#include "model/content_items.h"

#include <exception>
#include <utility>

namespace tavlo {

namespace {

// Larger than any note a person writes: such a file is not a note.
constexpr qint64 kMaxNoteBytes = 16 * 1024 * 1024;
// Notes stored together; a stopped run keeps whole notes only.
constexpr size_t kNotesPerTransaction = 200;
constexpr qint64 kBytesPerTransaction = 64 * 1024 * 1024;

struct TPendingNote {
    int index;
    TNoteExport page;
};

QString ErrorText(const std::exception& error) {
    const auto* known = dynamic_cast<const ETavloError*>(&error);
    return known != nullptr ? known->Message() : QString::fromLocal8Bit(error.what());
}

} // namespace

TNoteImportReport ImportNotes(TItemStore& store, TSQLiteDatabase& db,
                              const TNoteImportCriteria& criteria) {
    TNoteImportReport report;
    const QStringList& files = criteria.files;
    // Each note in a savepoint of its own: one that cannot be stored is named
    // and left out, the others of its transaction are kept. Counted once
    // their transaction is committed.
    const auto storeBatch = [&](const std::vector<TPendingNote>& pending) {
        TTransactionGuard transaction(db);
        int stored = 0;
        std::vector<TNoteImportFailure> failed;
        for (const TPendingNote& pendingNote : pending) {
            TPost note;
            note.Title = pendingNote.page.Title;
            note.Content = pendingNote.page.Content;
            note.Owner = criteria.ownerId;
            note.PostType = QStringLiteral("P");
            note.SubjectCategory = criteria.categoryId;
            db.ExecSQL("SAVEPOINT tavlo_note");
            try {
                store.StoreNewPost(note, criteria.tagText, criteria.ownerId);
            } catch (const std::exception& e) {
                const QString reason = ErrorText(e);
                // After a full disk SQLite has ended the transaction itself:
                // then this fails too, and the run stops with the first error.
                try {
                    db.ExecSQL("ROLLBACK TO tavlo_note");
                    db.ExecSQL("RELEASE tavlo_note");
                } catch (const ESQLiteException&) {
                    throw ETavloError(reason);
                }
                failed.push_back({files.at(pendingNote.index), reason});
                continue;
            }
            db.ExecSQL("RELEASE tavlo_note");
            ++stored;
        }
        transaction.Commit();
        report.stored += stored;
        report.failed.insert(report.failed.end(), failed.begin(), failed.end());
    };
    // Files are read before the transaction that stores them, so that a
    // slow file never holds the database; a transaction stores at most so
    // many notes or bytes.
    std::vector<TPendingNote> pending;
    qint64 pendingBytes = 0;
    int firstOfBatch = 0;
    const auto flush = [&](int next) {
        if (!pending.empty()) {
            storeBatch(pending);
        }
        pending.clear();
        pendingBytes = 0;
        firstOfBatch = next;
    };
    try {
        for (int i = 0; i < files.size(); ++i) {
            const QString& path = files.at(i);
            const TUserFileRead read = ReadUserFile(path, kMaxNoteBytes, TOversize::Refuse);
            if (!read.Ok()) {
                report.failed.push_back({path, read.error});
            } else {
                const QString text = DecodeFileText(read.bytes);
                if (text.contains(QChar(0))) {
                    report.failed.push_back(
                        {path, QStringLiteral("holds NUL characters: not a text file")});
                } else {
                    pendingBytes += read.bytes.size();
                    pending.push_back({i, ReadNotePage(text, path)});
                }
            }
            if (pending.size() >= kNotesPerTransaction || pendingBytes >= kBytesPerTransaction) {
                flush(i + 1);
            }
        }
        flush(static_cast<int>(files.size()));
    } catch (const std::exception& e) {
        // Nothing of that transaction is kept: its notes are among the files
        // not stored, with every file after it.
        report.stoppedBy = ErrorText(e);
        report.firstNotStored = firstOfBatch;
        report.notStored = static_cast<int>(files.size()) - firstOfBatch;
    }
    return report;
}

} // namespace tavlo
