#pragma once

#include <QList>
#include <QPair>
#include <QString>

#include <atomic>
#include <functional>
#include <optional>
#include <vector>

namespace tavlo {

class TSQLiteDatabase;

// What the index holds: every kind of item a member keeps.
enum class TSearchKind { Note, Activity, Document, Clip, Contact };

// "note", "activity", "document", "clip", "contact": the names of the
// command line and of the stored rows.
QString SearchKindName(TSearchKind kind);
std::optional<TSearchKind> SearchKindFromName(const QString& name);

struct TSearchCriteria {
    QString text;                   // as typed: words, Chinese runs, any punctuation
    std::vector<TSearchKind> kinds; // none: every kind
    QString ownerId;                // a member's ECO_ID; "" for every member's items
    int limit = 50;
    // Snippets cost most of a search (each hit's text is read and split
    // again): a caller that only needs the items leaves them out.
    bool snippets = true;
    // The queue of changed items written into the index first; a caller on
    // another thread than the writer's leaves that to the writer.
    bool bringUpToDate = true;
};

struct TSearchHit {
    TSearchKind kind = TSearchKind::Note;
    QString key;      // the item's ECO_ID
    QString uniqueId; // the item's UniqueID, as the command line names items
    QString title;
    QString snippet;              // plain text around the match
    QList<QPair<int, int>> marks; // (start, length) of each matched part in snippet
    double rank = 0;              // higher is better (titles weigh above text)

    // The snippet with each mark enclosed, e.g. ("[", "]"); the text itself is
    // left as it is (a page escapes it piece by piece from snippet and marks).
    QString MarkedSnippet(const QString& open, const QString& close) const;
};

// Told how far a build has come: items done of total.
using TSearchProgress = std::function<void(int done, int total)>;
// A document's file, where it lies on this machine ("" when unknown).
using TDocumentPathOf = std::function<QString(const QString& documentKey)>;
// The text of a file, bounded in size and time; "" when it cannot be read
// or when cancel (which may be none) was set meanwhile.
using TFileTextReader = std::function<QString(const QString& path, const std::atomic_bool* cancel)>;

// The full-text index in the database file. Triggers on the item tables note
// each changed item in a queue (plain SQL, so any program that writes the file
// keeps the queue); the queue is turned into index rows inside the same
// transaction just before it commits, and before every search. The index
// keeps the words, not the text: what each row was given is kept compressed,
// to take the row out again and to make the snippets of the hits shown. The
// index is disposable: Rebuild makes it again from the items.
class TSearchIndex {
public:
    explicit TSearchIndex(TSQLiteDatabase& db);
    ~TSearchIndex();
    TSearchIndex(const TSearchIndex&) = delete;
    TSearchIndex& operator=(const TSearchIndex&) = delete;

    // Where documents' files lie and how their text is read; without them
    // documents are indexed by their title, description, tags and category.
    void SetDocumentFiles(TDocumentPathOf pathOf, TFileTextReader reader);

    // Creates the index's tables and triggers when missing and hooks the
    // connection's commits. False when SQLite has no FTS5: searching then finds nothing.
    bool Attach();
    bool Attached() const noexcept { return attached_; }

    // False for a database that has never been indexed whole (made by an
    // older version, or a build that was cancelled): Rebuild it.
    bool IsComplete();

    // Makes the index again from every item, in short transactions so that
    // other work goes on meanwhile; then reads the documents' files. Safe on
    // a worker thread. False when cancelled (the index stays incomplete).
    bool Rebuild(const TSearchProgress& progress = {}, const std::atomic_bool* cancel = nullptr);

    // Reads the files of documents stored since (each outside any
    // transaction, then one short transaction each). False when cancelled.
    bool ReadPendingFiles(const TSearchProgress& progress = {},
                          const std::atomic_bool* cancel = nullptr);
    int PendingFileCount();

    // Brings the index in step with the queue now.
    void Flush();

    // Never raises for odd text: it is taken as plain words. Only reads: the
    // queue is brought in step first when it can be, else the index is
    // searched as it stands (a full disk). Once cancel is set, it stops at
    // the next hit and returns what it has.
    std::vector<TSearchHit> Search(const TSearchCriteria& criteria,
                                   const std::atomic_bool* cancel = nullptr);

    // The longest text looked for; the front ends refuse longer ones, a
    // search reads only this much of them.
    static constexpr int kMaxQueryChars = 1000;
    // The most words one search looks for; a word repeated counts once.
    static constexpr int kMaxQueryWords = 32;

    // The FTS5 query for typed text: each word quoted, the last part of each
    // a prefix; "" when the text has nothing to look for.
    static QString MatchExpression(const QString& text);

private:
    void FlushBeforeCommit();
    void FlushQueue(bool beforeCommit);
    void IndexQueued(const std::vector<QPair<QString, QString>>& items);
    void WriteRow(const QString& key, const QString& uniqueId, TSearchKind kind,
                  const QString& owner, const QString& title, const QString& body,
                  const QString& tags, const QString& category);
    void RemoveRow(const QString& key);

    TSQLiteDatabase& db_;
    TDocumentPathOf pathOf_;
    TFileTextReader reader_;
    bool attached_ = false;
};

} // namespace tavlo
