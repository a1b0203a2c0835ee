#include "search_index.h"

#include "core/search_text.h"
#include "core/sql_text.h"
#include "core/sqlite_database.h"

#include <QHash>
#include <QRegularExpression>
#include <QSet>

#include <optional>

namespace tavlo {

namespace {

// Kept apart from the items: dropping these tables loses nothing.
// SearchText holds the words only (contentless): the text it was given is in
// SearchTextCopy, compressed, which is what taking a row out again needs and
// what the snippets of the hits shown are made from. Body comes first, as
// each word's place in the first column is stored two bytes shorter.
// SearchItem ties an index row to its item; SearchQueue holds the items
// changed since the last flush (Source: the table, or "File" for a
// document whose file text is still to be read). A save writes every
// column, so the update triggers look at what changed: moving an item or
// saving it unchanged costs the index nothing, and a document's file is
// read again only when it is another file.
constexpr const char* kSchema = R"(
CREATE VIRTUAL TABLE IF NOT EXISTS SearchText USING fts5(
    Body, Title, Tags, Category, FileText, tokenize='tavlo', content='');
CREATE TABLE IF NOT EXISTS SearchTextCopy (
    RowId INTEGER PRIMARY KEY, Title TEXT NOT NULL, Text BLOB NOT NULL);
CREATE TABLE IF NOT EXISTS SearchItem (
    RowId INTEGER PRIMARY KEY, ItemKey TEXT NOT NULL UNIQUE, UniqueId TEXT, Kind TEXT NOT NULL,
    Owner TEXT);
CREATE INDEX IF NOT EXISTS ix_searchitem_owner ON SearchItem (Owner);
CREATE TABLE IF NOT EXISTS SearchQueue (
    ItemKey TEXT NOT NULL, Source TEXT NOT NULL, PRIMARY KEY (ItemKey, Source)) WITHOUT ROWID;
CREATE TABLE IF NOT EXISTS SearchState (Name TEXT PRIMARY KEY, Value TEXT);

CREATE TRIGGER IF NOT EXISTS search_post_insert AFTER INSERT ON Post
BEGIN INSERT OR IGNORE INTO SearchQueue VALUES (NEW.ECO_ID, 'Post'); END;
DROP TRIGGER IF EXISTS search_post_update;
CREATE TRIGGER search_post_update
AFTER UPDATE OF Title, Content, Description, PostType, SubjectCategory, Owner ON Post
WHEN OLD.Title IS NOT NEW.Title OR OLD.Content IS NOT NEW.Content
  OR OLD.Description IS NOT NEW.Description OR OLD.PostType IS NOT NEW.PostType
  OR OLD.SubjectCategory IS NOT NEW.SubjectCategory OR OLD.Owner IS NOT NEW.Owner
BEGIN INSERT OR IGNORE INTO SearchQueue VALUES (NEW.ECO_ID, 'Post'); END;
CREATE TRIGGER IF NOT EXISTS search_post_delete AFTER DELETE ON Post
BEGIN INSERT OR IGNORE INTO SearchQueue VALUES (OLD.ECO_ID, 'Post'); END;

CREATE TRIGGER IF NOT EXISTS search_document_insert AFTER INSERT ON Document
BEGIN
  INSERT OR IGNORE INTO SearchQueue VALUES (NEW.ECO_ID, 'Document');
  INSERT OR IGNORE INTO SearchQueue VALUES (NEW.ECO_ID, 'File');
END;
DROP TRIGGER IF EXISTS search_document_update;
CREATE TRIGGER search_document_update
AFTER UPDATE OF Title, Description, SubjectCategory, Owner, DiskFile ON Document
WHEN OLD.Title IS NOT NEW.Title OR OLD.Description IS NOT NEW.Description
  OR OLD.SubjectCategory IS NOT NEW.SubjectCategory OR OLD.Owner IS NOT NEW.Owner
  OR OLD.DiskFile IS NOT NEW.DiskFile
BEGIN INSERT OR IGNORE INTO SearchQueue VALUES (NEW.ECO_ID, 'Document'); END;
DROP TRIGGER IF EXISTS search_document_file;
CREATE TRIGGER search_document_file AFTER UPDATE OF DiskFile ON Document
WHEN OLD.DiskFile IS NOT NEW.DiskFile
BEGIN INSERT OR IGNORE INTO SearchQueue VALUES (NEW.ECO_ID, 'File'); END;
CREATE TRIGGER IF NOT EXISTS search_document_delete AFTER DELETE ON Document
BEGIN INSERT OR IGNORE INTO SearchQueue VALUES (OLD.ECO_ID, 'Document'); END;

CREATE TRIGGER IF NOT EXISTS search_clip_insert AFTER INSERT ON Clip
BEGIN INSERT OR IGNORE INTO SearchQueue VALUES (NEW.ECO_ID, 'Clip'); END;
DROP TRIGGER IF EXISTS search_clip_update;
CREATE TRIGGER search_clip_update
AFTER UPDATE OF Title, Description, SubjectCategory, Owner ON Clip
WHEN OLD.Title IS NOT NEW.Title OR OLD.Description IS NOT NEW.Description
  OR OLD.SubjectCategory IS NOT NEW.SubjectCategory OR OLD.Owner IS NOT NEW.Owner
BEGIN INSERT OR IGNORE INTO SearchQueue VALUES (NEW.ECO_ID, 'Clip'); END;
CREATE TRIGGER IF NOT EXISTS search_clip_delete AFTER DELETE ON Clip
BEGIN INSERT OR IGNORE INTO SearchQueue VALUES (OLD.ECO_ID, 'Clip'); END;

CREATE TRIGGER IF NOT EXISTS search_contact_insert AFTER INSERT ON Contact
BEGIN INSERT OR IGNORE INTO SearchQueue VALUES (NEW.ECO_ID, 'Contact'); END;
CREATE TRIGGER IF NOT EXISTS search_contact_update AFTER UPDATE ON Contact
BEGIN INSERT OR IGNORE INTO SearchQueue VALUES (NEW.ECO_ID, 'Contact'); END;
CREATE TRIGGER IF NOT EXISTS search_contact_delete AFTER DELETE ON Contact
BEGIN INSERT OR IGNORE INTO SearchQueue VALUES (OLD.ECO_ID, 'Contact'); END;
CREATE TRIGGER IF NOT EXISTS search_contact_email_insert AFTER INSERT ON ContactEmail
BEGIN INSERT OR IGNORE INTO SearchQueue VALUES (NEW.Contact, 'Contact'); END;
CREATE TRIGGER IF NOT EXISTS search_contact_email_delete AFTER DELETE ON ContactEmail
BEGIN INSERT OR IGNORE INTO SearchQueue VALUES (OLD.Contact, 'Contact'); END;
CREATE TRIGGER IF NOT EXISTS search_contact_phone_insert AFTER INSERT ON ContactPhone
BEGIN INSERT OR IGNORE INTO SearchQueue VALUES (NEW.Contact, 'Contact'); END;
CREATE TRIGGER IF NOT EXISTS search_contact_phone_delete AFTER DELETE ON ContactPhone
BEGIN INSERT OR IGNORE INTO SearchQueue VALUES (OLD.Contact, 'Contact'); END;

CREATE TRIGGER IF NOT EXISTS search_post_tag_insert AFTER INSERT ON PostTag
BEGIN INSERT OR IGNORE INTO SearchQueue VALUES (NEW.Post, 'Post'); END;
CREATE TRIGGER IF NOT EXISTS search_post_tag_delete AFTER DELETE ON PostTag
BEGIN INSERT OR IGNORE INTO SearchQueue VALUES (OLD.Post, 'Post'); END;
CREATE TRIGGER IF NOT EXISTS search_doc_tag_insert AFTER INSERT ON DocTags
BEGIN INSERT OR IGNORE INTO SearchQueue VALUES (NEW.Document, 'Document'); END;
CREATE TRIGGER IF NOT EXISTS search_doc_tag_delete AFTER DELETE ON DocTags
BEGIN INSERT OR IGNORE INTO SearchQueue VALUES (OLD.Document, 'Document'); END;
CREATE TRIGGER IF NOT EXISTS search_clip_tag_insert AFTER INSERT ON ClipTag
BEGIN INSERT OR IGNORE INTO SearchQueue VALUES (NEW.Clip, 'Clip'); END;
CREATE TRIGGER IF NOT EXISTS search_clip_tag_delete AFTER DELETE ON ClipTag
BEGIN INSERT OR IGNORE INTO SearchQueue VALUES (OLD.Clip, 'Clip'); END;

CREATE TRIGGER IF NOT EXISTS search_tag_rename AFTER UPDATE OF Title ON Tag
BEGIN
  INSERT OR IGNORE INTO SearchQueue SELECT Post, 'Post' FROM PostTag WHERE Tag = NEW.ECO_ID;
  INSERT OR IGNORE INTO SearchQueue SELECT Document, 'Document' FROM DocTags WHERE Tag = NEW.ECO_ID;
  INSERT OR IGNORE INTO SearchQueue SELECT Clip, 'Clip' FROM ClipTag WHERE Tag = NEW.ECO_ID;
END;
CREATE TRIGGER IF NOT EXISTS search_category_rename AFTER UPDATE OF Title ON SubjectCategory
BEGIN
  INSERT OR IGNORE INTO SearchQueue SELECT ECO_ID, 'Post' FROM Post WHERE SubjectCategory = NEW.ECO_ID;
  INSERT OR IGNORE INTO SearchQueue
    SELECT ECO_ID, 'Document' FROM Document WHERE SubjectCategory = NEW.ECO_ID;
  INSERT OR IGNORE INTO SearchQueue SELECT ECO_ID, 'Clip' FROM Clip WHERE SubjectCategory = NEW.ECO_ID;
END;
)";

// The tables of imported files other than documents; each has its tag table
// named after it.
constexpr const char* kMediaSources[] = {"Photo", "Audio", "Video", "Flash"};

// Pictures, sound, video and flash imported in Documents are found as
// documents: the same triggers on each of their tables and tag tables.
QByteArray MediaTriggers() {
    static const QString kTriggers = QStringLiteral(R"(
CREATE TRIGGER IF NOT EXISTS search_%1_insert AFTER INSERT ON %2
BEGIN INSERT OR IGNORE INTO SearchQueue VALUES (NEW.ECO_ID, '%2'); END;
CREATE TRIGGER IF NOT EXISTS search_%1_update
AFTER UPDATE OF Title, Description, SubjectCategory, Owner ON %2
WHEN OLD.Title IS NOT NEW.Title OR OLD.Description IS NOT NEW.Description
  OR OLD.SubjectCategory IS NOT NEW.SubjectCategory OR OLD.Owner IS NOT NEW.Owner
BEGIN INSERT OR IGNORE INTO SearchQueue VALUES (NEW.ECO_ID, '%2'); END;
CREATE TRIGGER IF NOT EXISTS search_%1_delete AFTER DELETE ON %2
BEGIN INSERT OR IGNORE INTO SearchQueue VALUES (OLD.ECO_ID, '%2'); END;
CREATE TRIGGER IF NOT EXISTS search_%1_tag_insert AFTER INSERT ON %2Tag
BEGIN INSERT OR IGNORE INTO SearchQueue VALUES (NEW.%2, '%2'); END;
CREATE TRIGGER IF NOT EXISTS search_%1_tag_delete AFTER DELETE ON %2Tag
BEGIN INSERT OR IGNORE INTO SearchQueue VALUES (OLD.%2, '%2'); END;
)");
    QString sql;
    for (const char* media : kMediaSources) {
        const QString table = QLatin1String(media);
        sql += kTriggers.arg(table.toLower(), table);
    }
    return sql.toUtf8();
}

// What each source table gives to the index: key, kind, owner, title, body,
// tags, category title. Contacts have no tags or category.
QString SourceQuery(const QString& source) {
    if (source == QLatin1String("Post")) {
        return QStringLiteral(
            "SELECT p.ECO_ID AS K, p.UniqueID AS U, CASE WHEN p.PostType = 'T' THEN 'activity' "
            "ELSE 'note' END AS "
            "Kind, p.Owner AS Owner, p.Title AS Title, coalesce(p.Description, '') || ' ' || "
            "coalesce(p.Content, '') AS Body, (SELECT group_concat(t.Title, ' ') FROM PostTag l "
            "JOIN Tag t ON t.ECO_ID = l.Tag WHERE l.Post = p.ECO_ID) AS Tags, c.Title AS Category "
            "FROM Post p LEFT JOIN SubjectCategory c ON c.ECO_ID = p.SubjectCategory "
            "WHERE p.ECO_ID IN (%1)");
    }
    if (source == QLatin1String("Document")) {
        return QStringLiteral(
            "SELECT d.ECO_ID AS K, d.UniqueID AS U, 'document' AS Kind, d.Owner AS Owner, d.Title "
            "AS Title, "
            "coalesce(d.Description, '') AS Body, (SELECT group_concat(t.Title, ' ') FROM "
            "DocTags l JOIN Tag t ON t.ECO_ID = l.Tag WHERE l.Document = d.ECO_ID) AS Tags, "
            "c.Title AS Category FROM Document d LEFT JOIN SubjectCategory c ON c.ECO_ID = "
            "d.SubjectCategory WHERE d.ECO_ID IN (%1)");
    }
    if (source == QLatin1String("Clip")) {
        return QStringLiteral(
            "SELECT d.ECO_ID AS K, d.UniqueID AS U, 'clip' AS Kind, d.Owner AS Owner, d.Title AS "
            "Title, "
            "coalesce(d.Description, '') AS Body, (SELECT group_concat(t.Title, ' ') FROM "
            "ClipTag l JOIN Tag t ON t.ECO_ID = l.Tag WHERE l.Clip = d.ECO_ID) AS Tags, "
            "c.Title AS Category FROM Clip d LEFT JOIN SubjectCategory c ON c.ECO_ID = "
            "d.SubjectCategory WHERE d.ECO_ID IN (%1)");
    }
    // The other kinds of imported files, listed and opened as documents.
    for (const char* media : kMediaSources) {
        if (source == QLatin1String(media)) {
            return QStringLiteral(
                       "SELECT d.ECO_ID AS K, d.UniqueID AS U, 'document' AS Kind, d.Owner AS "
                       "Owner, d.Title AS Title, coalesce(d.Description, '') AS Body, (SELECT "
                       "group_concat(t.Title, ' ') FROM %1Tag l JOIN Tag t ON t.ECO_ID = l.Tag "
                       "WHERE l.%1 = d.ECO_ID) AS Tags, c.Title AS Category FROM %1 d LEFT JOIN "
                       "SubjectCategory c ON c.ECO_ID = d.SubjectCategory WHERE d.ECO_ID IN (%2)")
                .arg(QLatin1String(media), QStringLiteral("%1"));
        }
    }
    if (source == QLatin1String("Contact")) {
        return QStringLiteral(
            "SELECT c.ECO_ID AS K, c.UNIQUEID AS U, 'contact' AS Kind, c.OWNER AS Owner, "
            "trim(coalesce(c.FIRSTNAME, '') || ' ' || coalesce(c.LASTNAME, '')) AS Title, "
            "coalesce(c.NICKNAME, '') || ' ' || coalesce(c.ORGNAME, '') || ' ' || "
            "coalesce(c.JOBTITLE, '') || ' ' || coalesce(c.URL, '') || ' ' || coalesce(c.NOTE, '') "
            "|| ' ' || coalesce((SELECT group_concat(Address, ' ') FROM ContactEmail WHERE Contact "
            "= c.ECO_ID), '') || ' ' || coalesce((SELECT group_concat(PhoneNumber, ' ') FROM "
            "ContactPhone WHERE Contact = c.ECO_ID), '') AS Body, '' AS Tags, '' AS Category FROM "
            "Contact c WHERE c.ECO_ID IN (%1)");
    }
    return {};
}

// Small enough that a search waits little behind one step of a rebuild.
constexpr int kBatch = 200;

QString QuotedList(const std::vector<QString>& keys) {
    QStringList quoted;
    quoted.reserve(static_cast<qsizetype>(keys.size()));
    for (const QString& key : keys) {
        quoted.append(SqlQuote(key));
    }
    return quoted.join(QLatin1Char(','));
}

bool Cancelled(const std::atomic_bool* cancel) {
    return cancel != nullptr && cancel->load();
}

// Text as the index keeps it: a NUL character (a binary file's, or one
// written by another program) would cut the statement short, so it is a blank.
QString IndexText(QString text) {
    text.replace(QChar(0), QLatin1Char(' '));
    return text;
}

// The words of a typed text as the index looks for them: split at blanks,
// punctuation alone left out, each word once (by its tokens, so case does
// not count), at most kMaxQueryWords of the first kMaxQueryChars characters.
struct TQueryWords {
    QStringList words;
    std::vector<std::vector<QString>> phrases; // the tokens of each word
};

TQueryWords QueryWords(const QString& text) {
    static const QRegularExpression space(QStringLiteral("\\s+"));
    TQueryWords query;
    QSet<QString> seen;
    const QString typed = IndexText(text.left(TSearchIndex::kMaxQueryChars));
    for (const QString& word : typed.split(space, Qt::SkipEmptyParts)) {
        std::vector<QString> tokens;
        ForEachSearchToken(word, TokenUse::Query,
                           [&tokens](const TSearchToken& token) { tokens.push_back(token.text); });
        if (tokens.empty()) {
            continue; // punctuation alone: nothing to look for
        }
        QString key;
        for (const QString& token : tokens) {
            key += token + QChar(0x1F);
        }
        if (seen.contains(key)) {
            continue;
        }
        seen.insert(key);
        query.words.append(word);
        query.phrases.push_back(std::move(tokens));
        if (query.words.size() >= TSearchIndex::kMaxQueryWords) {
            break;
        }
    }
    return query;
}

// ------------------------------------------------------------ index rows

// The text of one index row as it went in: the contentless index keeps
// none of it, and taking the row out again means giving it the same text.
struct TRowText {
    QString title;
    QString body;
    QString tags;
    QString category;
    QString fileText;

    bool operator==(const TRowText&) const = default;
};

// Everything but the title, compressed. IndexText leaves no NUL in the
// parts, so a NUL parts them.
QByteArray PackedText(const TRowText& text) {
    const QChar gap(0);
    return qCompress(
        (text.body + gap + text.tags + gap + text.category + gap + text.fileText).toUtf8());
}

QString BlobLiteral(const QByteArray& bytes) {
    return QLatin1String("X'") + QString::fromLatin1(bytes.toHex()) + QLatin1Char('\'');
}

// The text the index row was given, or none when the row is not there.
std::optional<TRowText> StoredText(TSQLiteDatabase& db, const QString& rowId) {
    const auto row =
        db.GetTable(QStringLiteral("SELECT Title, Text FROM SearchTextCopy WHERE RowId = %1")
                        .arg(SqlQuote(rowId))
                        .toUtf8());
    if (row->RowCount() == 0) {
        return std::nullopt;
    }
    TRowText text;
    text.title = row->ValueAsText(0);
    const QStringList parts = QString::fromUtf8(qUncompress(row->ValueAsBlob(1))).split(QChar(0));
    text.body = parts.value(0);
    text.tags = parts.value(1);
    text.category = parts.value(2);
    text.fileText = parts.value(3);
    return text;
}

QString TextValues(const TRowText& text) {
    return QStringList{SqlQuote(text.title), SqlQuote(text.body), SqlQuote(text.tags),
                       SqlQuote(text.category), SqlQuote(text.fileText)}
        .join(QLatin1Char(','));
}

void InsertText(TSQLiteDatabase& db, const QString& rowId, const TRowText& text) {
    db.ExecSQL(QStringLiteral("INSERT INTO SearchText (rowid, Title, Body, Tags, Category, "
                              "FileText) VALUES (%1, %2)")
                   .arg(SqlQuote(rowId), TextValues(text))
                   .toUtf8());
    db.ExecSQL(QStringLiteral("INSERT OR REPLACE INTO SearchTextCopy (RowId, Title, Text) VALUES "
                              "(%1, %2, %3)")
                   .arg(SqlQuote(rowId), SqlQuote(text.title), BlobLiteral(PackedText(text)))
                   .toUtf8());
}

// Takes the row's words out of the index; its copy stays for the caller.
void DeleteText(TSQLiteDatabase& db, const QString& rowId, const TRowText& text) {
    db.ExecSQL(QStringLiteral("INSERT INTO SearchText (SearchText, rowid, Title, Body, Tags, "
                              "Category, FileText) VALUES ('delete', %1, %2)")
                   .arg(SqlQuote(rowId), TextValues(text))
                   .toUtf8());
}

// Gives the row its new text; nothing is written when the text is the same.
void ReplaceText(TSQLiteDatabase& db, const QString& rowId, const std::optional<TRowText>& old,
                 const TRowText& now) {
    if (old) {
        if (*old == now) {
            return;
        }
        DeleteText(db, rowId, *old);
    }
    InsertText(db, rowId, now);
}

// ------------------------------------------------------------ snippets
//
// Made here rather than by FTS5's snippet(), whose cost grows with the square
// of the matches inside one item: one pass over the text's tokens, one over
// the matches.

constexpr int kSnippetTokens = 16;

// A position of the text: its token and, for Chinese, Japanese and Korean
// runs, the single character at the same place.
struct TTokenAt {
    QString text;
    int start = 0;
    int end = 0;
    QString other;
    int otherEnd = 0;
};

struct TMatch {
    int position = 0; // of the phrase's first token
    int phrase = 0;
    int start = 0; // in the text
    int end = 0;
};

struct TSnippet {
    int score = 0;
    QString text;
    QList<QPair<int, int>> marks;
};

// The end of the token at the position that matches wanted (as a prefix
// when prefix), or -1.
int MatchEnd(const TTokenAt& at, const QString& wanted, bool prefix) {
    const auto fits = [&](const QString& token) {
        return prefix ? token.startsWith(wanted) : token == wanted;
    };
    if (fits(at.text)) {
        return at.end;
    }
    if (!at.other.isEmpty() && fits(at.other)) {
        return at.otherEnd;
    }
    return -1;
}

TSnippet SnippetOf(const QString& text, const std::vector<std::vector<QString>>& phrases,
                   bool evenWithoutMatch) {
    TSnippet best;
    if (text.isEmpty()) {
        return best;
    }
    std::vector<TTokenAt> tokens;
    ForEachSearchToken(text, TokenUse::Document, [&tokens](const TSearchToken& token) {
        if (token.colocated && !tokens.empty()) {
            tokens.back().other = token.text;
            tokens.back().otherEnd = token.end;
        } else {
            tokens.push_back({token.text, token.start, token.end, {}, 0});
        }
    });
    const int count = static_cast<int>(tokens.size());
    std::vector<TMatch> matches;
    for (int p = 0; p < count; ++p) {
        for (int i = 0; i < static_cast<int>(phrases.size()); ++i) {
            const std::vector<QString>& phrase = phrases[static_cast<size_t>(i)];
            const int length = static_cast<int>(phrase.size());
            if (p + length > count) {
                continue;
            }
            int end = -1;
            for (int j = 0; j < length; ++j) {
                end = MatchEnd(tokens[static_cast<size_t>(p + j)], phrase[static_cast<size_t>(j)],
                               j == length - 1);
                if (end < 0) {
                    break;
                }
            }
            if (end >= 0) {
                matches.push_back({p, i, tokens[static_cast<size_t>(p)].start, end});
            }
        }
    }
    if (matches.empty() && !evenWithoutMatch) {
        return best;
    }
    // The window of kSnippetTokens positions with the most different words,
    // then the most matches; the first such.
    int first = 0;
    int last = 0; // one past the window's last match
    if (!matches.empty()) {
        std::vector<int> inWindow(phrases.size(), 0);
        int distinct = 0;
        int right = 0;
        int bestScore = -1;
        for (int left = 0; left < static_cast<int>(matches.size()); ++left) {
            const int limit = matches[static_cast<size_t>(left)].position + kSnippetTokens;
            while (
                right < static_cast<int>(matches.size()) &&
                matches[static_cast<size_t>(right)].position +
                        static_cast<int>(
                            phrases[static_cast<size_t>(matches[static_cast<size_t>(right)].phrase)]
                                .size()) <=
                    limit) {
                if (inWindow[static_cast<size_t>(matches[static_cast<size_t>(right)].phrase)]++ ==
                    0) {
                    ++distinct;
                }
                ++right;
            }
            const int score = distinct * 1000 + (right - left - distinct);
            if (score > bestScore) {
                bestScore = score;
                first = left;
                last = right;
            }
            if (right > left &&
                --inWindow[static_cast<size_t>(matches[static_cast<size_t>(left)].phrase)] == 0) {
                --distinct;
            }
            right = std::max(right, left + 1);
        }
        best.score = bestScore;
    }
    // The window round its matches, as far as the text allows.
    int start = 0;
    if (first < last) {
        const int from = matches[static_cast<size_t>(first)].position;
        const int to = matches[static_cast<size_t>(last - 1)].position;
        start = std::max(0, from - (kSnippetTokens - (to - from + 1)) / 2);
    }
    start = std::max(0, std::min(start, count - kSnippetTokens));
    const int end = std::min(count, start + kSnippetTokens);
    const int textStart = start == 0 ? 0 : tokens[static_cast<size_t>(start)].start;
    const int textEnd = end >= count || end == 0 ? static_cast<int>(text.size())
                                                 : tokens[static_cast<size_t>(end - 1)].end;
    const QString ellipsis = QStringLiteral("…");
    const int shift = start > 0 ? static_cast<int>(ellipsis.size()) - textStart : -textStart;
    best.text = (start > 0 ? ellipsis : QString()) + text.mid(textStart, textEnd - textStart) +
                (end < count ? ellipsis : QString());
    for (int m = first; m < last; ++m) {
        const TMatch& match = matches[static_cast<size_t>(m)];
        if (match.start < textStart || match.end > textEnd) {
            continue;
        }
        const int markStart = match.start + shift;
        const int markEnd = match.end + shift;
        if (!best.marks.isEmpty() &&
            markStart <= best.marks.back().first + best.marks.back().second) {
            auto& previous = best.marks.back();
            previous.second = std::max(previous.first + previous.second, markEnd) - previous.first;
        } else {
            best.marks.append({markStart, markEnd - markStart});
        }
    }
    return best;
}

} // namespace

QString SearchKindName(TSearchKind kind) {
    switch (kind) {
    case TSearchKind::Note:
        return QStringLiteral("note");
    case TSearchKind::Activity:
        return QStringLiteral("activity");
    case TSearchKind::Document:
        return QStringLiteral("document");
    case TSearchKind::Clip:
        return QStringLiteral("clip");
    case TSearchKind::Contact:
        return QStringLiteral("contact");
    }
    return {};
}

std::optional<TSearchKind> SearchKindFromName(const QString& name) {
    for (TSearchKind kind : {TSearchKind::Note, TSearchKind::Activity, TSearchKind::Document,
                             TSearchKind::Clip, TSearchKind::Contact}) {
        if (name.compare(SearchKindName(kind), Qt::CaseInsensitive) == 0) {
            return kind;
        }
    }
    return std::nullopt;
}

QString TSearchHit::MarkedSnippet(const QString& open, const QString& close) const {
    QString out;
    int at = 0;
    for (const auto& [start, length] : marks) {
        out += snippet.mid(at, start - at) + open + snippet.mid(start, length) + close;
        at = start + length;
    }
    return out + snippet.mid(at);
}

TSearchIndex::TSearchIndex(TSQLiteDatabase& db)
    : db_(db) {}

TSearchIndex::~TSearchIndex() {
    if (attached_) {
        db_.BeforeCommit = nullptr;
    }
}

void TSearchIndex::SetDocumentFiles(TDocumentPathOf pathOf, TFileTextReader reader) {
    pathOf_ = std::move(pathOf);
    reader_ = std::move(reader);
}

bool TSearchIndex::Attach() {
    std::lock_guard lock(db_.Mutex());
    const auto fts = db_.GetTable("SELECT sqlite_compileoption_used('ENABLE_FTS5') AS F");
    if (fts->ValueAsInteger(0) == 0) {
        return false;
    }
    {
        TTransactionGuard transaction(db_);
        const auto exists = [this](const char* name) {
            return db_.GetTable(QStringLiteral("SELECT count(*) FROM sqlite_master WHERE name = %1")
                                    .arg(SqlQuote(QLatin1String(name)))
                                    .toUtf8())
                       ->ValueAsInteger(0) > 0;
        };
        // An index made by an older version kept a second full copy of every
        // text. Set aside in a moment, it is dropped by the build that makes
        // the new one, on the builder's thread.
        if (exists("SearchText_content")) {
            db_.ExecSQL(exists("SearchTextOld") ? "DROP TABLE SearchText"
                                                : "ALTER TABLE SearchText RENAME TO SearchTextOld");
        }
        const bool indexLost = !exists("SearchText");
        db_.ExecScript(kSchema);
        db_.ExecScript(MediaTriggers());
        if (indexLost) {
            // Whatever the copies say, the index has none of their words.
            db_.ExecSQL("DELETE FROM SearchTextCopy");
            db_.ExecSQL("INSERT OR REPLACE INTO SearchState VALUES ('Complete', '0')");
        }
        // An index made before these kinds were indexed takes them in now.
        for (const char* media : kMediaSources) {
            db_.ExecSQL(QStringLiteral("INSERT OR IGNORE INTO SearchQueue SELECT ECO_ID, '%1' FROM "
                                       "%1 WHERE ECO_ID NOT IN (SELECT ItemKey FROM SearchItem)")
                            .arg(QLatin1String(media))
                            .toUtf8());
        }
        transaction.Commit();
    }
    attached_ = true;
    db_.BeforeCommit = [this]() { FlushBeforeCommit(); };
    return true;
}

bool TSearchIndex::IsComplete() {
    if (!attached_) {
        return false;
    }
    const auto table = db_.GetTable("SELECT Value FROM SearchState WHERE Name = 'Complete'");
    return table->RowCount() > 0 && table->ValueAsText(0) == QLatin1String("1");
}

void TSearchIndex::Flush() {
    FlushQueue(false);
}

void TSearchIndex::FlushBeforeCommit() {
    FlushQueue(true);
}

void TSearchIndex::FlushQueue(bool beforeCommit) {
    if (!attached_) {
        return;
    }
    std::lock_guard lock(db_.Mutex());
    const auto queued =
        db_.GetTable("SELECT ItemKey, Source FROM SearchQueue WHERE Source <> 'File'");
    if (queued->RowCount() == 0) {
        return;
    }
    std::vector<QPair<QString, QString>> items;
    items.reserve(static_cast<size_t>(queued->RowCount()));
    for (int r = 0; r < queued->RowCount(); ++r) {
        queued->MoveTo(r);
        items.emplace_back(queued->ValueAsText(0), queued->ValueAsText(1));
    }
    if (beforeCommit) {
        // An index that cannot be written never costs the save: its rows are
        // taken back, the queue keeps the items, and the next search or
        // rebuild meets the error and reports it.
        db_.ExecSQL("SAVEPOINT search_flush");
        try {
            IndexQueued(items);
            db_.ExecSQL("DELETE FROM SearchQueue WHERE Source <> 'File'");
        } catch (const ESQLiteException&) {
            db_.ExecSQL("ROLLBACK TO search_flush");
        }
        db_.ExecSQL("RELEASE search_flush");
        return;
    }
    // Inside the caller's transaction when there is one.
    TTransactionGuard transaction(db_);
    IndexQueued(items);
    db_.ExecSQL("DELETE FROM SearchQueue WHERE Source <> 'File'");
    if (transaction.OwnsTransaction()) {
        // Our own commit calls the hook again: the queue is empty by now.
        transaction.Commit();
    }
}

void TSearchIndex::IndexQueued(const std::vector<QPair<QString, QString>>& items) {
    for (const char* source :
         {"Post", "Document", "Clip", "Contact", "Photo", "Audio", "Video", "Flash"}) {
        std::vector<QString> keys;
        for (const auto& [key, from] : items) {
            if (from == QLatin1String(source)) {
                keys.push_back(key);
            }
        }
        for (size_t at = 0; at < keys.size(); at += kBatch) {
            const std::vector<QString> batch(
                keys.begin() + static_cast<std::ptrdiff_t>(at),
                keys.begin() + static_cast<std::ptrdiff_t>(std::min(keys.size(), at + kBatch)));
            const auto rows =
                db_.GetTable(SourceQuery(QLatin1String(source)).arg(QuotedList(batch)).toUtf8());
            TRowReader c(*rows);
            const int key = c("K"), uid = c("U"), kind = c("Kind"), owner = c("Owner"),
                      title = c("Title"), body = c("Body"), tags = c("Tags"),
                      category = c("Category");
            QSet<QString> found;
            for (int r = 0; r < rows->RowCount(); ++r) {
                rows->MoveTo(r);
                const QString itemKey = c.Text(key);
                found.insert(itemKey);
                const QString kindName = c.Text(kind);
                WriteRow(itemKey, c.Text(uid),
                         SearchKindFromName(kindName).value_or(TSearchKind::Note), c.Text(owner),
                         IndexText(c.Text(title)), IndexText(HtmlToPlainText(c.Text(body))),
                         IndexText(c.Text(tags)), IndexText(c.Text(category)));
            }
            for (const QString& itemKey : batch) {
                if (!found.contains(itemKey)) {
                    RemoveRow(itemKey);
                }
            }
        }
    }
}

void TSearchIndex::WriteRow(const QString& key, const QString& uniqueId, TSearchKind kind,
                            const QString& owner, const QString& title, const QString& body,
                            const QString& tags, const QString& category) {
    const auto id = db_.GetTable(
        QStringLiteral("INSERT INTO SearchItem (ItemKey, UniqueId, Kind, Owner) VALUES (%1, %2, "
                       "%3, %4) ON CONFLICT (ItemKey) DO UPDATE SET UniqueId = excluded.UniqueId, "
                       "Kind = excluded.Kind, Owner = excluded.Owner RETURNING RowId")
            .arg(SqlQuote(key), SqlQuote(uniqueId), SqlQuote(SearchKindName(kind)), SqlQuote(owner))
            .toUtf8());
    const QString rowId = id->ValueAsText(0);
    const std::optional<TRowText> old = StoredText(db_, rowId);
    // An update keeps the file text a document already has.
    ReplaceText(db_, rowId, old, {title, body, tags, category, old ? old->fileText : QString()});
}

void TSearchIndex::RemoveRow(const QString& key) {
    const QString quoted = SqlQuote(key);
    const auto id = db_.GetTable(
        QStringLiteral("SELECT RowId FROM SearchItem WHERE ItemKey = %1").arg(quoted).toUtf8());
    if (id->RowCount() > 0) {
        const QString rowId = id->ValueAsText(0);
        if (const auto old = StoredText(db_, rowId)) {
            DeleteText(db_, rowId, *old);
            db_.ExecSQL(QStringLiteral("DELETE FROM SearchTextCopy WHERE RowId = %1")
                            .arg(SqlQuote(rowId))
                            .toUtf8());
        }
    }
    db_.ExecSQL(QStringLiteral("DELETE FROM SearchItem WHERE ItemKey = %1").arg(quoted).toUtf8());
}

bool TSearchIndex::Rebuild(const TSearchProgress& progress, const std::atomic_bool* cancel) {
    if (!attached_ && !Attach()) {
        return false;
    }
    std::vector<QPair<QString, QString>> items;
    {
        TTransactionGuard transaction(db_);
        // Dropping the table is much faster than deleting its rows one by one.
        db_.ExecSQL("INSERT OR REPLACE INTO SearchState VALUES ('Complete', '0')");
        db_.ExecSQL("DROP TABLE IF EXISTS SearchText");
        db_.ExecSQL("DROP TABLE IF EXISTS SearchTextCopy");
        db_.ExecSQL("DROP TABLE IF EXISTS SearchTextOld");
        db_.ExecSQL("DELETE FROM SearchItem");
        db_.ExecSQL("DELETE FROM SearchQueue");
        db_.ExecScript(kSchema);
        db_.ExecScript(MediaTriggers());
        db_.ExecSQL("INSERT INTO SearchQueue SELECT ECO_ID, 'File' FROM Document");
        const auto all = db_.GetTable(
            "SELECT ECO_ID, 'Post' FROM Post UNION ALL SELECT ECO_ID, 'Document' FROM Document "
            "UNION ALL SELECT ECO_ID, 'Clip' FROM Clip UNION ALL SELECT ECO_ID, 'Contact' FROM "
            "Contact UNION ALL SELECT ECO_ID, 'Photo' FROM Photo UNION ALL SELECT ECO_ID, 'Audio' "
            "FROM Audio UNION ALL SELECT ECO_ID, 'Video' FROM Video UNION ALL SELECT ECO_ID, "
            "'Flash' FROM Flash");
        items.reserve(static_cast<size_t>(all->RowCount()));
        for (int r = 0; r < all->RowCount(); ++r) {
            all->MoveTo(r);
            items.emplace_back(all->ValueAsText(0), all->ValueAsText(1));
        }
        transaction.Commit();
    }
    const int files = PendingFileCount();
    const int total = static_cast<int>(items.size()) + files;
    for (size_t at = 0; at < items.size(); at += kBatch) {
        if (Cancelled(cancel)) {
            return false;
        }
        const std::vector<QPair<QString, QString>> batch(
            items.begin() + static_cast<std::ptrdiff_t>(at),
            items.begin() + static_cast<std::ptrdiff_t>(std::min(items.size(), at + kBatch)));
        TTransactionGuard transaction(db_);
        IndexQueued(batch);
        transaction.Commit();
        if (progress) {
            progress(static_cast<int>(at + batch.size()), total);
        }
    }
    if (Cancelled(cancel)) {
        return false;
    }
    {
        TTransactionGuard transaction(db_);
        db_.ExecSQL("INSERT OR REPLACE INTO SearchState VALUES ('Complete', '1')");
        transaction.Commit();
    }
    const int done = static_cast<int>(items.size());
    return ReadPendingFiles(
        [&](int filesDone, int) {
            if (progress) {
                progress(done + filesDone, total);
            }
        },
        cancel);
}

int TSearchIndex::PendingFileCount() {
    if (!attached_) {
        return 0;
    }
    const auto table = db_.GetTable("SELECT count(*) FROM SearchQueue WHERE Source = 'File'");
    return static_cast<int>(table->ValueAsInteger(0));
}

bool TSearchIndex::ReadPendingFiles(const TSearchProgress& progress,
                                    const std::atomic_bool* cancel) {
    if (!attached_) {
        return true;
    }
    const int total = PendingFileCount();
    int done = 0;
    for (;;) {
        if (Cancelled(cancel)) {
            return false;
        }
        const auto next =
            db_.GetTable("SELECT ItemKey FROM SearchQueue WHERE Source = 'File' LIMIT 1");
        if (next->RowCount() == 0) {
            return true;
        }
        const QString key = next->ValueAsText(0);
        // Read outside any transaction: a slow file holds nobody up.
        QString text;
        if (pathOf_ && reader_) {
            const QString path = pathOf_(key);
            if (!path.isEmpty()) {
                text = reader_(path, cancel);
            }
        }
        // A read cut short is no text of the file: it stays to be read.
        if (Cancelled(cancel)) {
            return false;
        }
        TTransactionGuard transaction(db_);
        Flush();
        const auto id =
            db_.GetTable(QStringLiteral("SELECT RowId FROM SearchItem WHERE ItemKey = %1")
                             .arg(SqlQuote(key))
                             .toUtf8());
        if (id->RowCount() > 0) {
            const QString rowId = id->ValueAsText(0);
            if (const auto old = StoredText(db_, rowId)) {
                TRowText now = *old;
                now.fileText = IndexText(text);
                ReplaceText(db_, rowId, old, now);
            }
        }
        db_.ExecSQL(QStringLiteral("DELETE FROM SearchQueue WHERE ItemKey = %1 AND Source = 'File'")
                        .arg(SqlQuote(key))
                        .toUtf8());
        transaction.Commit();
        ++done;
        if (progress) {
            progress(done, std::max(total, done));
        }
    }
}

QString TSearchIndex::MatchExpression(const QString& text) {
    QStringList terms;
    for (QString word : QueryWords(text).words) {
        word.replace(QLatin1Char('"'), QLatin1String("\"\""));
        terms.append(QLatin1Char('"') + word + QLatin1String("\"*"));
    }
    return terms.join(QLatin1Char(' '));
}

std::vector<TSearchHit> TSearchIndex::Search(const TSearchCriteria& criteria,
                                             const std::atomic_bool* cancel) {
    std::vector<TSearchHit> hits;
    const TQueryWords query = QueryWords(criteria.text);
    const QString match = MatchExpression(criteria.text);
    if (!attached_ || match.isEmpty() || criteria.limit <= 0) {
        return hits;
    }
    try {
        if (criteria.bringUpToDate) {
            Flush();
        }
    } catch (const ESQLiteException&) {
        // The queue cannot be written into the index now (a full disk, a
        // locked file): the index is searched as it stands.
    }
    TSqlCriteria where;
    where.Add(QLatin1String("SearchText MATCH ") + SqlQuote(match));
    where.Equals(QStringLiteral("i.Owner"), criteria.ownerId);
    if (!criteria.kinds.empty()) {
        QStringList kinds;
        for (TSearchKind kind : criteria.kinds) {
            kinds.append(SqlQuote(SearchKindName(kind)));
        }
        where.Add(QLatin1String("i.Kind IN (") + kinds.join(QLatin1Char(',')) + QLatin1Char(')'));
    }
    // Titles weigh most, then tags, the category, the text and the file's text
    // (the weights in the order of the columns).
    const QString sql =
        QStringLiteral(
            "SELECT i.Kind, i.ItemKey, i.UniqueId, s.rowid, -bm25(SearchText, 1.0, 10.0, "
            "4.0, 2.0, 1.0) AS Rank FROM SearchText s CROSS JOIN SearchItem i ON i.RowId = "
            "s.rowid WHERE%1 ORDER BY bm25(SearchText, 1.0, 10.0, 4.0, 2.0, 1.0) LIMIT %2")
            // All at once: a "%2" in the typed text stays as typed.
            .arg(where.Text(), QString::number(criteria.limit));
    const auto rows = db_.GetTable(sql.toUtf8());
    // The titles of the hits, read once the few shown are known.
    QHash<QString, QString> titles;
    if (rows->RowCount() > 0) {
        QStringList rowIds;
        for (int r = 0; r < rows->RowCount(); ++r) {
            rows->MoveTo(r);
            rowIds.append(rows->ValueAsText(3));
        }
        const auto named = db_.GetTable(
            QStringLiteral("SELECT RowId, Title FROM SearchTextCopy WHERE RowId IN (%1)")
                .arg(rowIds.join(QLatin1Char(',')))
                .toUtf8());
        for (int r = 0; r < named->RowCount(); ++r) {
            named->MoveTo(r);
            titles.insert(named->ValueAsText(0), named->ValueAsText(1));
        }
    }
    for (int r = 0; r < rows->RowCount(); ++r) {
        if (Cancelled(cancel)) {
            break;
        }
        rows->MoveTo(r);
        TSearchHit hit;
        hit.kind = SearchKindFromName(rows->ValueAsText(0)).value_or(TSearchKind::Note);
        hit.key = rows->ValueAsText(1);
        hit.uniqueId = rows->ValueAsText(2);
        const QString rowId = rows->ValueAsText(3);
        hit.title = titles.value(rowId);
        hit.rank = rows->ValueAsFloat(4);
        if (criteria.snippets) {
            // One item's text at a time: a page of hits never holds every text at once.
            const std::optional<TRowText> text = StoredText(db_, rowId);
            TSnippet best;
            if (text) {
                for (const QString* part :
                     {&text->body, &text->fileText, &text->tags, &text->category, &text->title}) {
                    TSnippet snippet = SnippetOf(*part, query.phrases, false);
                    if (snippet.score > best.score) {
                        best = std::move(snippet);
                    }
                }
                if (best.score == 0) {
                    // Found by a word's form the snippet does not see: the text's start.
                    best = SnippetOf(text->body, {}, true);
                }
            }
            hit.snippet = best.text;
            hit.marks = best.marks;
            hit.snippet.replace(QLatin1Char('\n'), QLatin1Char(' '));
            // The text's own line breaks and the gaps between its parts are not shown.
            int leading = 0;
            while (leading < hit.snippet.size() && hit.snippet[leading].isSpace()) {
                ++leading;
            }
            hit.snippet = hit.snippet.mid(leading).trimmed();
            for (auto& mark : hit.marks) {
                mark.first -= leading;
            }
        }
        hits.push_back(std::move(hit));
    }
    return hits;
}

} // namespace tavlo
