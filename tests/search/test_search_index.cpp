/*
 * Tests the full-text search index on a real data home. Each test opens a fresh temporary home
 * through TavloApplication and builds the index. Items reach the index as the program stores them:
 * posts through ItemStore, files through FileStore, or raw SQL that the database's own upkeep must
 * follow. Queries go through TSearchIndex::Search, and hits are compared as kind:title lists. The
 * cases cover word and CJK matching, ranking and snippets, transactions and deletes, upgrades from
 * older layouts, broken indexes, file text reading and its cancellation, builds on a worker
 * thread, hostile query text, NUL characters, very long notes and queries, and a full disk.
 */
#include "core/sql_text.h"
#include "managers/content_node.h"
#include "managers/document_text.h"
#include "managers/file_store.h"
#include "managers/item_store.h"
#include "managers/micro_manager.h"
#include "managers/search_index.h"
#include "model/content_items.h"
#include "services/tavlo_application.h"

#include "support/test_support.h"

#include <QDate>
#include <QFile>

#include <gtest/gtest.h>

#include <zip.h>

#include <atomic>
#include <memory>
#include <thread>

using namespace tavlo;

namespace {

const QString kMember = QStringLiteral("m1");

// A zip file of the given members (name, bytes), deflated.
void MakeZip(const QString& path, const QList<QPair<const char*, QByteArray>>& members) {
    zipFile zip = zipOpen64(QFile::encodeName(path).constData(), APPEND_STATUS_CREATE);
    // A fatal assertion in this void helper ends only the helper, not the test that called it.
    ASSERT_NE(zip, nullptr);
    for (const auto& [name, bytes] : members) {
        zip_fileinfo info{};
        ASSERT_EQ(zipOpenNewFileInZip(zip, name, &info, nullptr, 0, nullptr, 0, nullptr, Z_DEFLATED,
                                      Z_DEFAULT_COMPRESSION),
                  ZIP_OK);
        zipWriteInFileInZip(zip, bytes.constData(), static_cast<unsigned>(bytes.size()));
        zipCloseFileInZip(zip);
    }
    zipClose(zip, nullptr);
}

// The span inside the first paragraph checks that text in nested elements is read. The second
// paragraph gives CJK text that a test finds by a substring.
const QByteArray kOdfContent =
    "<?xml version=\"1.0\" encoding=\"UTF-8\"?>"
    "<office:document-content xmlns:office=\"urn:oasis:names:tc:opendocument:xmlns:office:1.0\" "
    "xmlns:text=\"urn:oasis:names:tc:opendocument:xmlns:text:1.0\"><office:body><office:text>"
    "<text:p>Quarterly <text:span>pangolin</text:span> report</text:p>"
    "<text:p>第二季度报告</text:p></office:text></office:body></office:document-content>";

// The paragraph's two runs hold ok and api herd. The okapi search below finds this file, so runs
// within a paragraph are joined with nothing between them.
const QByteArray kDocxContent =
    "<?xml version=\"1.0\"?><w:document "
    "xmlns:w=\"http://schemas.openxmlformats.org/wordprocessingml/2006/main\"><w:body>"
    "<w:p><w:r><w:t>ok</w:t></w:r><w:r><w:t>api herd</w:t></w:r></w:p></w:body></w:document>";

// A data home opened as the program opens it, with its index built.
class SearchIndex : public ::testing::Test {
protected:
    // The index must be attached and fully built before any test adds items. A failed connection
    // reports InitialiseError.
    void SetUp() override {
        ASSERT_TRUE(dir.isValid());
        app = std::make_unique<TavloApplication>(dir.path() + QLatin1Char('/'));
        app->Initialise();
        ASSERT_TRUE(app->HasConnection()) << app->InitialiseError().toStdString();
        ASSERT_NE(app->SearchIndex(), nullptr);
        ASSERT_TRUE(app->SearchIndex()->Attached());
        ASSERT_TRUE(app->SearchIndex()->Rebuild());
    }

    TSearchIndex& Index() { return *app->SearchIndex(); }
    TSQLiteDatabase& Db() { return app->Factory()->Database(); }

    // Posts are stored through ItemStore, owned by kMember with any tags given. The fixture keeps
    // each post alive so tests can edit and store it again. In the expected results, type P is
    // listed as a note and T as an activity.
    TPost& AddPost(const QString& title, const QString& content,
                   const QString& type = QStringLiteral("P"), const QString& tags = QString()) {
        auto post = std::make_unique<TPost>();
        post->Title = title;
        post->Content = content;
        post->PostType = type;
        post->Owner = kMember;
        app->ItemStore()->StoreItem(*post, tags, kMember);
        posts.push_back(std::move(post));
        return *posts.back();
    }

    // Writes the bytes under in/ in the data home, then imports a copy for kMember with member
    // number 7 and a fixed import date.
    TFileImportOutcome Import(const QString& name, const QByteArray& bytes) {
        const QString path = dir.filePath(QStringLiteral("in/") + name);
        test::WriteFile(path, bytes);
        return ImportPath(path);
    }
    TFileImportOutcome ImportPath(const QString& path) {
        TFileImport request;
        request.sourcePath = path;
        request.mode = TFileStoreMode::Copy;
        request.ownerId = kMember;
        request.memberNo = QStringLiteral("7");
        return app->FileStore()->Import(request, QDate(2026, 3, 9));
    }

    // "kind:title" of each hit, best first.
    QStringList Find(const QString& text, std::vector<TSearchKind> kinds = {}) {
        QStringList found;
        for (const TSearchHit& hit : Index().Search({text, std::move(kinds), kMember, 50})) {
            found.append(SearchKindName(hit.kind) + QLatin1Char(':') + hit.title);
        }
        return found;
    }

    // dir is declared before app, so app is destroyed first and the data home outlives it.
    QTemporaryDir dir;
    std::unique_ptr<TavloApplication> app;
    std::vector<std::unique_ptr<TPost>> posts;
};

TEST_F(SearchIndex, FindsAWordWhereverAnItemKeepsIt) {
    AddPost(QStringLiteral("Trip plans"),
            QStringLiteral("<p>Pack the <b>binoculars</b> &amp; <a href=\"/wombat\">maps</a></p>"),
            QStringLiteral("P"), QStringLiteral("holiday"));
    AddPost(QStringLiteral("旅行"), QStringLiteral("<p>我们去北京旅游</p>"));
    AddPost(QStringLiteral("Call the plumber"), QString(), QStringLiteral("T"));
    struct Case {
        const char* typed;
        std::vector<TSearchKind> kinds;
        QStringList expected;
    };
    // Each case is one typed query, an optional kind filter, and the hits it must give in order.
    // Words match as prefixes regardless of case, and CJK text is found by any run of adjacent
    // characters.
    const Case cases[] = {
        {"binoculars", {}, {QStringLiteral("note:Trip plans")}}, // only in the body
        {"BINOC", {}, {QStringLiteral("note:Trip plans")}},      // a prefix, any case
        {"holiday", {}, {QStringLiteral("note:Trip plans")}},    // a tag
        {"maps &", {}, {QStringLiteral("note:Trip plans")}},     // an entity decoded
        {"北京", {}, {QStringLiteral("note:旅行")}},             // inside a sentence
        {"京", {}, {QStringLiteral("note:旅行")}},               // one character
        {"去北京旅游", {}, {QStringLiteral("note:旅行")}},       // the whole run
        {"北海", {}, {}},                                        // characters apart
        {"plumber", {}, {QStringLiteral("activity:Call the plumber")}},
        {"plumber", {TSearchKind::Note}, {}},
        {"binoculars plumber", {}, {}}, // every word must be in the item
        {"pack binoculars", {}, {QStringLiteral("note:Trip plans")}},
        {"wombat", {}, {}}, // markup is not text
        {"aardvark", {}, {}},
    };
    // The expected list is compared whole, so an extra hit fails the case just as a missing one
    // does.
    for (const Case& c : cases) {
        EXPECT_EQ(Find(QString::fromUtf8(c.typed), c.kinds), c.expected) << c.typed;
    }
}

// Both posts match otters, one in its title and one in its body; the title hit comes first with
// the higher rank. With snippets turned off, the same hits return with the same keys, which are
// the posts' ECO_IDs, and an empty snippet.
TEST_F(SearchIndex, TitlesRankAboveTextAndTheSnippetMarksTheMatch) {
    AddPost(QStringLiteral("About otters"), QStringLiteral("Rivers."));
    AddPost(QStringLiteral("Rivers"), QStringLiteral("Long text that mentions otters once."));
    const auto hits = Index().Search({QStringLiteral("otters"), {}, kMember, 10});
    ASSERT_EQ(hits.size(), 2u);
    EXPECT_EQ(hits[0].title, QStringLiteral("About otters"));
    EXPECT_GT(hits[0].rank, hits[1].rank);
    EXPECT_EQ(hits[1].MarkedSnippet(QStringLiteral("["), QStringLiteral("]")),
              QStringLiteral("Long text that mentions [otters] once."));
    EXPECT_EQ(hits[1].uniqueId, posts[1]->UniqueID);
    TSearchCriteria bare{QStringLiteral("otters"), {}, kMember, 10};
    bare.snippets = false;
    const auto items = Index().Search(bare);
    ASSERT_EQ(items.size(), 2u);
    EXPECT_EQ(items[1].key, hits[1].key);
    EXPECT_TRUE(items[1].snippet.isEmpty());
    EXPECT_EQ(hits[1].key, posts[1]->ECO_ID);
}

// Index upkeep follows the database rather than the calling code. Raw UPDATE statements, a
// rollback and a category rename each show in search results, as does a delete through
// MicroManager.
TEST_F(SearchIndex, EditsAndDeletesAreInStepWithTheirTransaction) {
    TPost& note = AddPost(QStringLiteral("Shopping"), QStringLiteral("buy walnuts"));
    note.Content = QStringLiteral("buy hazelnuts");
    app->ItemStore()->StoreItem(note, QString(), kMember);
    // The commit wrote the index rows: nothing is left waiting.
    EXPECT_EQ(test::CountOf(Db(), QStringLiteral("select count(*) from SearchQueue")), 0);
    EXPECT_EQ(Find(QStringLiteral("hazelnuts")), QStringList{QStringLiteral("note:Shopping")});
    EXPECT_TRUE(Find(QStringLiteral("walnuts")).isEmpty());

    // A transaction rolled back leaves the index as it was.
    {
        // The guard leaves scope without any commit being called.
        TTransactionGuard transaction(Db());
        Db().ExecSQL("UPDATE Post SET Content = 'pistachios'");
    }
    EXPECT_TRUE(Find(QStringLiteral("pistachios")).isEmpty());
    EXPECT_EQ(Find(QStringLiteral("hazelnuts")).size(), 1);

    // Renaming the category retitles what is filed in it.
    Db().ExecSQL(QStringLiteral("INSERT INTO SubjectCategory (ECO_ID, UniqueID, Title, Owner) "
                                "VALUES ('c1', 'uc1', 'Errands', 'm1')")
                     .toUtf8());
    // The note's text never holds Errands or Chores; it is found through the title of the category
    // it is filed in.
    Db().ExecSQL(QStringLiteral("UPDATE Post SET SubjectCategory = 'c1'").toUtf8());
    Db().ExecSQL("UPDATE SubjectCategory SET Title = 'Chores' WHERE ECO_ID = 'c1'");
    EXPECT_EQ(Find(QStringLiteral("chores")), QStringList{QStringLiteral("note:Shopping")});
    EXPECT_TRUE(Find(QStringLiteral("errands")).isEmpty());

    MicroContentNode node;
    node.EcoId = note.ECO_ID;
    node.UniqueId2 = note.UniqueID;
    // Deleting through MicroManager removes both the note's hits and its SearchItem row.
    app->MicroManager()->DeleteContent(nkNote, node);
    EXPECT_TRUE(Find(QStringLiteral("hazelnuts")).isEmpty());
    EXPECT_EQ(test::CountOf(Db(), QStringLiteral("select count(*) from SearchItem")), 0);
}

// The index keeps no text of its own: a row's words are taken out by giving
// it back the text it was given. Once every item is gone no word is left.
TEST_F(SearchIndex, EveryWordOfAChangedOrDeletedItemLeavesTheIndex) {
    // Post, Tag and Document rows are changed by raw SQL after indexing, so each old word has to
    // leave using the text it was indexed with.
    AddPost(QStringLiteral("Shopping"), QStringLiteral("<p>buy <b>walnuts</b></p>"),
            QStringLiteral("P"), QStringLiteral("groceries"));
    AddPost(QString::fromUtf8("旅行"), QString::fromUtf8("<p>我们去北京旅游</p>"));
    ASSERT_TRUE(Import(QStringLiteral("nuts.txt"), QByteArray("pecans and almonds")).Ok());
    ASSERT_TRUE(Index().ReadPendingFiles());
    Db().ExecSQL("UPDATE Post SET Content = 'buy hazelnuts' WHERE Title = 'Shopping'");
    Db().ExecSQL("UPDATE Tag SET Title = 'Provisions' WHERE Title = 'groceries'");
    Db().ExecSQL("UPDATE Document SET Title = 'Nut list'");
    Db().ExecSQL(
        QString::fromUtf8("UPDATE Post SET Content = '我们去上海' WHERE Title = '旅行'").toUtf8());
    struct Case {
        const char* typed;
        QStringList expected;
    };
    const Case cases[] = {
        {"hazelnuts", {QStringLiteral("note:Shopping")}},   {"walnuts", {}},
        {"provisions", {QStringLiteral("note:Shopping")}},  {"groceries", {}},
        {"almonds", {QStringLiteral("document:Nut list")}}, {"nuts.txt", {}},
        {"上海", {QString::fromUtf8("note:旅行")}},         {"北京", {}},
    };
    // nuts.txt was the document's title before the rename, so it no longer matches.
    for (const Case& c : cases) {
        EXPECT_EQ(Find(QString::fromUtf8(c.typed)), c.expected) << c.typed;
    }
    // Snippets come from the text the index was given, the file's included.
    const auto hits = Index().Search({QStringLiteral("almonds"), {}, kMember, 10});
    ASSERT_EQ(hits.size(), 1u);
    EXPECT_EQ(hits[0].MarkedSnippet(QStringLiteral("["), QStringLiteral("]")),
              QStringLiteral("pecans and [almonds]"));

    Db().ExecSQL("DELETE FROM Post");
    Db().ExecSQL("DELETE FROM Document");
    Index().Flush();
    // fts5vocab with the row kind lists each distinct term still in SearchText, so a count of 0
    // means no term survived the deletes. The integrity-check insert is FTS5's own consistency
    // check and raises an error when the index and its source disagree.
    Db().ExecSQL("CREATE VIRTUAL TABLE temp.SearchWords USING fts5vocab(main, SearchText, row)");
    EXPECT_EQ(test::CountOf(Db(), QStringLiteral("select count(*) from temp.SearchWords")), 0);
    EXPECT_EQ(test::CountOf(Db(), QStringLiteral("select count(*) from SearchTextCopy")), 0);
    EXPECT_NO_THROW(Db().ExecSQL("INSERT INTO SearchText (SearchText) VALUES ('integrity-check')"));
}

// The older layout is rebuilt by hand: an ordinary FTS5 SearchText that stores its own content,
// filled from SearchItem, with SearchTextCopy gone. Reopening replaces it at once, as the missing
// SearchText_content shadow table shows, leaving the index attached but incomplete. A post saved
// then is found straight away; the old one is found only after Rebuild, which leaves no
// SearchTextOld tables.
TEST_F(SearchIndex, AnIndexThatKeptASecondCopyOfTheTextIsMadeAgainWithout) {
    AddPost(QStringLiteral("Old note"), QStringLiteral("kept in a quokka burrow"));
    // As an older version left it: complete, with a full copy of each text.
    Db().ExecSQL("DROP TABLE SearchText");
    Db().ExecSQL("DROP TABLE SearchTextCopy");
    Db().ExecSQL("CREATE VIRTUAL TABLE SearchText USING fts5(Title, Body, Tags, Category, "
                 "FileText, tokenize='tavlo')");
    Db().ExecSQL("INSERT INTO SearchText (rowid, Title, Body, Tags, Category, FileText) SELECT "
                 "RowId, 'Old note', 'kept in a quokka burrow', '', '', '' FROM SearchItem");
    app.reset();
    app = std::make_unique<TavloApplication>(dir.path() + QLatin1Char('/'));
    app->Initialise();
    ASSERT_TRUE(Index().Attached());
    EXPECT_FALSE(Index().IsComplete());
    EXPECT_EQ(test::CountOf(Db(), QStringLiteral("select count(*) from sqlite_master where name = "
                                                 "'SearchText_content'")),
              0);
    // Saved before the build: found already.
    AddPost(QStringLiteral("New note"), QStringLiteral("a quokka seen today"));
    EXPECT_EQ(Find(QStringLiteral("quokka")), QStringList{QStringLiteral("note:New note")});

    ASSERT_TRUE(Index().Rebuild());
    EXPECT_EQ(test::CountOf(Db(), QStringLiteral("select count(*) from sqlite_master where name "
                                                 "like 'SearchTextOld%'")),
              0);
    EXPECT_EQ(Find(QStringLiteral("quokka")).size(), 2);
    EXPECT_NO_THROW(Db().ExecSQL("INSERT INTO SearchText (SearchText) VALUES ('integrity-check')"));
}

// With SearchText dropped, StoreItem still stores the post and leaves one entry in SearchQueue. A
// search raises ESQLiteException, and Rebuild restores the table with the queued post findable.
TEST_F(SearchIndex, ABrokenIndexNeverCostsASaveAndARebuildMendsIt) {
    Db().ExecSQL("DROP TABLE SearchText");
    TPost& note = AddPost(QStringLiteral("Kept"), QStringLiteral("saved while the index was gone"));
    EXPECT_EQ(test::CountOf(Db(), QStringLiteral("select count(*) from Post where ECO_ID = ") +
                                      SqlQuote(note.ECO_ID)),
              1);
    EXPECT_EQ(test::CountOf(Db(), QStringLiteral("select count(*) from SearchQueue")), 1);
    EXPECT_THROW(Index().Search({QStringLiteral("gone"), {}, kMember, 10}), ESQLiteException);
    ASSERT_TRUE(Index().Rebuild());
    EXPECT_EQ(Find(QStringLiteral("gone")), QStringList{QStringLiteral("note:Kept")});
}

// Whatever the query holds, Search must neither throw nor read it as FTS5 syntax. Quotes,
// brackets, colons and operator words are taken as words, and every remaining word must be in the
// post. Queries with no word left, such as * or -, give no hits, nor do NOT hello and hello OR
// xyz, since not and xyz are absent from the post. The final count shows the Post table untouched.
TEST_F(SearchIndex, HostileTextIsTakenAsPlainWords) {
    AddPost(QStringLiteral("Quotes"),
            QStringLiteral("He said \"hello\" (twice) AND left: NEAR* end"));
    struct Case {
        const char* typed;
        int hits;
    };
    const Case cases[] = {
        {"\"hello", 1},
        {"hello\"", 1},
        {"(twice", 1},
        {"twice)", 1},
        {"AND", 1},
        {"NEAR(", 1},
        {"left:", 1},
        {"\"\"\"", 0},
        {"*", 0},
        {"^hello", 1},
        {"-", 0},
        {"NOT hello", 0},
        {"title:quotes", 0},
        {"{Title} : x", 0},
        {"hello OR xyz", 0},
        {"'; DROP TABLE Post; --", 0},
        {"\\", 0},
        {"((((", 0},
    };
    for (const Case& c : cases) {
        std::vector<TSearchHit> hits;
        EXPECT_NO_THROW(hits = Index().Search({QString::fromUtf8(c.typed), {}, kMember, 10}))
            << c.typed;
        EXPECT_EQ(static_cast<int>(hits.size()), c.hits) << c.typed;
    }
    EXPECT_EQ(test::CountOf(Db(), QStringLiteral("select count(*) from Post")), 1);
}

TEST_F(SearchIndex, FindsDocumentsByTheTextInsideTheirFiles) {
    // PDF text comes from an outside program, which must be found for the scan.pdf case.
    ASSERT_FALSE(PdfTextProgram().isEmpty());
    struct Case {
        const char* file;
        QByteArray bytes;
        const char* word; // only in the file's text
    };
    const Case cases[] = {
        {"notes.txt", QByteArray("plain armadillo text"), "armadillo"},
        {"page.html", QByteArray("<html><body><p>a &lt;b&gt; capybara</p></body></html>"),
         "capybara"},
        {"scan.pdf", test::MakePdf("Hello zebracorn world"), "zebracorn"},
    };
    for (const Case& c : cases) {
        ASSERT_TRUE(Import(QString::fromUtf8(c.file), c.bytes).Ok()) << c.file;
    }
    MakeZip(
        dir.filePath(QStringLiteral("in/report.odt")),
        {{"mimetype", "application/vnd.oasis.opendocument.text"}, {"content.xml", kOdfContent}});
    ASSERT_TRUE(ImportPath(dir.filePath(QStringLiteral("in/report.odt"))).Ok());
    MakeZip(dir.filePath(QStringLiteral("in/letter.docx")), {{"word/document.xml", kDocxContent}});
    ASSERT_TRUE(ImportPath(dir.filePath(QStringLiteral("in/letter.docx"))).Ok());
    // Unreadable files are indexed by their title alone.
    ASSERT_TRUE(Import(QStringLiteral("broken.pdf"), QByteArray("%PDF-1.4 garbage")).Ok());
    ASSERT_TRUE(Import(QStringLiteral("broken.docx"), QByteArray("not a zip")).Ok());

    // The files are read after their rows are stored, outside the transaction.
    EXPECT_EQ(Index().PendingFileCount(), 7);
    EXPECT_TRUE(Find(QStringLiteral("zebracorn")).isEmpty());
    ASSERT_TRUE(Index().ReadPendingFiles());
    EXPECT_EQ(Index().PendingFileCount(), 0);

    for (const Case& c : cases) {
        EXPECT_EQ(Find(QString::fromUtf8(c.word)),
                  QStringList{QStringLiteral("document:") + QString::fromUtf8(c.file)})
            << c.file;
    }
    EXPECT_EQ(Find(QStringLiteral("pangolin")), QStringList{QStringLiteral("document:report.odt")});
    EXPECT_EQ(Find(QStringLiteral("季度")), QStringList{QStringLiteral("document:report.odt")});
    // The DOCX runs ok and api herd join into okapi.
    EXPECT_EQ(Find(QStringLiteral("okapi")), QStringList{QStringLiteral("document:letter.docx")});
    // The two broken files are still found by the word in their titles.
    EXPECT_EQ(Find(QStringLiteral("broken"), {TSearchKind::Document}).size(), 2);

    // A new title keeps the file's text.
    Db().ExecSQL("UPDATE Document SET Title = 'Renamed scan' WHERE Title = 'scan.pdf'");
    EXPECT_EQ(Find(QStringLiteral("zebracorn")),
              QStringList{QStringLiteral("document:Renamed scan")});
}

// ReadFileText itself stops when the flag it is given is set. ReadPendingFiles is then driven
// through SetDocumentFiles, whose first function gives a document's file path and whose second
// reads its text.
TEST_F(SearchIndex, AFileReadCutShortByCancelStaysToBeRead) {
    const QString pdf = dir.filePath(QStringLiteral("in/cancelled.pdf"));
    test::WriteFile(pdf, test::MakePdf("Hello quagga world"));
    std::atomic_bool cancel = true;
    TFileTextLimits limits;
    limits.cancel = &cancel;
    // The PDF's reader stops at once; without the cancel it reads the text.
    EXPECT_EQ(ReadFileText(pdf, limits), QString());
    EXPECT_TRUE(ReadFileText(pdf).contains(QStringLiteral("quagga")));

    ASSERT_TRUE(ImportPath(pdf).Ok());
    ASSERT_EQ(Index().PendingFileCount(), 1);
    // Cancelled while the file was being read: its empty text is not kept.
    cancel = false;
    // This reader raises the flag it is handed, as if a cancel arrived during the read, and
    // returns no text.
    Index().SetDocumentFiles([&pdf](const QString&) { return pdf; },
                             [](const QString&, const std::atomic_bool* flag) {
                                 const_cast<std::atomic_bool*>(flag)->store(true);
                                 return QString();
                             });
    // cancel is false when ReadPendingFiles starts; only the reader raises it, so the call returns
    // false and the file stays pending.
    EXPECT_FALSE(Index().ReadPendingFiles({}, &cancel));
    EXPECT_EQ(Index().PendingFileCount(), 1);
    Index().SetDocumentFiles([&pdf](const QString&) { return pdf; },
                             [](const QString& path, const std::atomic_bool* flag) {
                                 TFileTextLimits limits;
                                 limits.cancel = flag;
                                 return ReadFileText(path, limits);
                             });
    cancel = false;
    // This time the reader passes the flag to ReadFileText and it stays false, so the file is read
    // and leaves the pending count.
    EXPECT_TRUE(Index().ReadPendingFiles({}, &cancel));
    EXPECT_EQ(Find(QStringLiteral("quagga")),
              QStringList{QStringLiteral("document:cancelled.pdf")});
}

// Rebuild runs on a worker thread while the main thread stores 30 more posts and edits the first
// of the 300 old ones. Afterwards 299 posts still say before and 31 say during: the 30 new posts
// and the edited one. SearchItem has 330 rows, one per post, so no save was lost or doubled by the
// build.
TEST_F(SearchIndex, ABuildOnAWorkerThreadAndSavesMeanwhileMeetInStep) {
    for (int i = 0; i < 300; ++i) {
        AddPost(QStringLiteral("Old %1").arg(i), QStringLiteral("stored before the build"));
    }
    std::atomic_bool built = false;
    std::thread worker([this, &built] { built = Index().Rebuild(); });
    for (int i = 0; i < 30; ++i) {
        AddPost(QStringLiteral("New %1").arg(i), QStringLiteral("saved during the build"));
    }
    posts.front()->Content = QStringLiteral("edited during the build");
    app->ItemStore()->StoreItem(*posts.front(), QString(), kMember);
    worker.join();
    EXPECT_TRUE(built);
    EXPECT_TRUE(Index().IsComplete());
    EXPECT_EQ(Index().Search({QStringLiteral("before"), {}, kMember, 1000}).size(), 299u);
    EXPECT_EQ(Index().Search({QStringLiteral("during"), {}, kMember, 1000}).size(), 31u);
    EXPECT_EQ(test::CountOf(Db(), QStringLiteral("select count(*) from SearchItem")), 330);
}

TEST_F(SearchIndex, AnOlderDatabaseIsIndexedByABuildThatCanBeCancelled) {
    AddPost(QStringLiteral("Old note"), QStringLiteral("kept in a quokka burrow"));
    // As an older version left it: none of the index's tables or triggers.
    const auto objects = Db().GetTable(
        "SELECT type, name FROM sqlite_master WHERE name LIKE 'search%' AND type IN ('table', "
        "'trigger') AND name NOT LIKE 'SearchText_%'");
    // Drops every table and trigger whose name starts with search in any letter case, since
    // SQLite's LIKE ignores ASCII case. The SearchText_ shadow tables are skipped because dropping
    // SearchText removes them.
    for (int r = 0; r < objects->RowCount(); ++r) {
        objects->MoveTo(r);
        Db().ExecSQL(QStringLiteral("DROP %1 IF EXISTS %2")
                         .arg(objects->ValueAsText(0), objects->ValueAsText(1))
                         .toUtf8());
    }
    app.reset();
    app = std::make_unique<TavloApplication>(dir.path() + QLatin1Char('/'));
    app->Initialise();
    ASSERT_TRUE(Index().Attached());
    EXPECT_FALSE(Index().IsComplete());
    EXPECT_TRUE(Find(QStringLiteral("quokka")).isEmpty());

    std::atomic_bool cancel = false;
    // The progress callback raises cancel when it is called, so Rebuild stops and returns false,
    // and the index stays incomplete.
    EXPECT_FALSE(Index().Rebuild([&cancel](int, int) { cancel = true; }, &cancel));
    EXPECT_FALSE(Index().IsComplete());

    // A full run reports progress as done and total pairs, ending with the two equal.
    std::vector<std::pair<int, int>> steps;
    EXPECT_TRUE(
        Index().Rebuild([&steps](int done, int total) { steps.emplace_back(done, total); }));
    EXPECT_TRUE(Index().IsComplete());
    ASSERT_FALSE(steps.empty());
    EXPECT_EQ(steps.back().first, steps.back().second);
    EXPECT_EQ(Find(QStringLiteral("quokka")), QStringList{QStringLiteral("note:Old note")});
}

// The NUL enters once by raw SQL and once in the file's 12 bytes, between two words. Words on both
// sides must be found, and the second pass checks the same after a full Rebuild.
TEST_F(SearchIndex, ANulCharacterInATextOrAFileNeverBreaksTheIndex) {
    // Written by another program: the stored text holds a NUL.
    AddPost(QStringLiteral("Binary"), QStringLiteral("before"));
    Db().ExecSQL("UPDATE Post SET Content = 'walrus' || char(0) || 'tusk' WHERE Title = 'Binary'");
    ASSERT_TRUE(Import(QStringLiteral("nul.txt"), QByteArray("narwhal\0horn", 12)).Ok());
    ASSERT_TRUE(Index().ReadPendingFiles());
    AddPost(QStringLiteral("Good"), QStringLiteral("a plain beluga"));
    for (int pass = 0; pass < 2; ++pass) {
        EXPECT_EQ(Find(QStringLiteral("walrus")), QStringList{QStringLiteral("note:Binary")});
        EXPECT_EQ(Find(QStringLiteral("narwhal")), QStringList{QStringLiteral("document:nul.txt")});
        EXPECT_EQ(Find(QStringLiteral("horn")), QStringList{QStringLiteral("document:nul.txt")});
        EXPECT_EQ(Find(QStringLiteral("beluga")), QStringList{QStringLiteral("note:Good")});
        ASSERT_TRUE(Index().Rebuild());
    }
}

TEST_F(SearchIndex, ManyMatchesInOneItemAndLongQueriesGiveTheirHitsAndSnippets) {
    // The note holds lemur tail 20000 times and okapi once near its end. The snippet is the window
    // where okapi and the nearest lemur matches meet, cut with ellipses.
    QString large = QStringLiteral("<p>Start of it. ");
    for (int i = 0; i < 20000; ++i) {
        large += QStringLiteral("lemur tail ");
    }
    large += QStringLiteral("and a rare okapi at the end of the long note.</p>");
    AddPost(QStringLiteral("Lemurs"), large);
    const auto hits = Index().Search({QStringLiteral("okapi lemur"), {}, kMember, 10});
    ASSERT_EQ(hits.size(), 1u);
    // The window where both words meet, marked.
    EXPECT_EQ(hits[0].MarkedSnippet(QStringLiteral("["), QStringLiteral("]")),
              QStringLiteral("…[lemur] tail [lemur] tail [lemur] tail [lemur] tail [lemur] tail "
                             "[lemur] tail and a rare [okapi]…"));

    // A query of the same words over and over looks for each once.
    QString repeated;
    // Each pass adds the 12 characters of "Lemur okapi " and stops before the query would pass
    // kMaxQueryChars.
    while (repeated.size() + 12 <= TSearchIndex::kMaxQueryChars) {
        repeated += QStringLiteral("Lemur okapi ");
    }
    // Each distinct word is kept once, as a quoted prefix term in the case first typed.
    EXPECT_EQ(TSearchIndex::MatchExpression(repeated), QStringLiteral("\"Lemur\"* \"okapi\"*"));
    EXPECT_EQ(Find(repeated), QStringList{QStringLiteral("note:Lemurs")});
    // Beyond its first characters, a query is not read.
    EXPECT_EQ(
        Find(repeated + QString(8, QLatin1Char(' ')) + QStringLiteral(" zzz").repeated(25 * 1024)),
        QStringList{QStringLiteral("note:Lemurs")});
}

TEST_F(SearchIndex, SearchingOnAFullDiskReadsTheIndexAsItStands) {
    AddPost(QStringLiteral("Indexed"), QStringLiteral("a capybara"));
    // Written by a program without the index's hook: waiting in the queue.
    Db().ExecSQL("INSERT INTO SearchQueue VALUES ('nowhere', 'Post')");
    Db().ExecSQL(QStringLiteral("UPDATE Post SET Content = '%1' WHERE Title = 'Indexed'")
                     .arg(QString(300000, QLatin1Char('y')))
                     .toUtf8());
    Db().ExecSQL("DELETE FROM SearchQueue");
    // The queue is replaced with one entry per Post, so the 300000-character content now waits to
    // be indexed.
    Db().ExecSQL("INSERT INTO SearchQueue SELECT ECO_ID, 'Post' FROM Post");
    const qint64 pages = Db().GetTable("PRAGMA page_count")->ValueAsInteger(0);
    // Capping max_page_count at the current page count makes any write that needs a new page fail,
    // as on a full disk. The search must still return the hit already in the index.
    Db().GetTable(QStringLiteral("PRAGMA max_page_count = %1").arg(pages).toUtf8());
    std::vector<TSearchHit> hits;
    EXPECT_NO_THROW(hits = Index().Search({QStringLiteral("capybara"), {}, kMember, 10}));
    EXPECT_EQ(hits.size(), 1u);
}

} // namespace
