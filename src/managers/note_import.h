#pragma once

#include <QString>
#include <QStringList>

#include <vector>

namespace tavlo {

class TItemStore;
class TSQLiteDatabase;

// HTML pages or text files to store as new notes of a member.
struct TNoteImportCriteria {
    QStringList files;
    QString ownerId;
    QString tagText;    // the same tags on every note
    QString categoryId; // "" for none
};

struct TNoteImportFailure {
    QString file;
    QString reason;
};

struct TNoteImportReport {
    int stored = 0;
    // Files left out, each with why.
    std::vector<TNoteImportFailure> failed;
    // Why the run stopped before the end ("" when it did not): the notStored
    // files from firstNotStored on were not stored, none of them in part
    // (some may be named in failed as well).
    QString stoppedBy;
    int firstNotStored = -1;
    int notStored = 0;

    bool Stopped() const noexcept { return !stoppedBy.isEmpty(); }
};

// Stores each readable file as a note, many notes a transaction: a note that
// cannot be stored is named and left out, the others are kept. An error that
// ends the transaction itself (a full disk) stops the run; the notes of the
// transactions committed before stay, whole.
TNoteImportReport ImportNotes(TItemStore& store, TSQLiteDatabase& db,
                              const TNoteImportCriteria& criteria);

} // namespace tavlo
