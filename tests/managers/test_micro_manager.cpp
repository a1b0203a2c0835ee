/*
 * Runs TMicroManager's queries, and the TWorkItems tree and list built on them, against the
 * fixture database. Areas covered: post and document nodes under their filters, finding, deleting
 * and reading tags of single items, the Activities root, the address book node, and which indexes
 * the list statements use. The Queries fixture points its factory at the fixture connection and
 * saves posts and documents right away, owned by "u1" by default. It keeps them alive in vectors
 * so tests can change and save them again. Several tests capture the SQL as it runs through
 * RecordStatements, and check SQLite's EXPLAIN QUERY PLAN output for index names and for full
 * scans or sorts.
 */
#include "core/sql_text.h"
#include "managers/micro_manager.h"
#include "managers/tag_manager.h"
#include "managers/work_item_queries.h"
#include "managers/work_item_set.h"
#include "model/categories.h"
#include "model/stored_files.h"

#include "support/test_support.h"

#include <gtest/gtest.h>

using namespace tavlo;

namespace {

class Queries : public test::DatabaseFixture {
protected:
    // The base SetUp runs first so the connection exists before the factory is given it.
    void SetUp() override {
        DatabaseFixture::SetUp();
        factory.SetConnection(connection.get());
    }

    // Saves at once so ECO_ID and UniqueID are available. The returned reference stays valid as
    // the vector grows, because the vector moves pointers, not the posts.
    TPost& AddPost(const QString& title, const QString& type, const QString& seqNo = QString(),
                   const QString& owner = QStringLiteral("u1")) {
        auto post = std::make_unique<TPost>();
        post->SetFactory(&factory);
        post->Title = title;
        post->PostType = type;
        post->TavloSeqNo = seqNo;
        post->Owner = owner;
        post->Save();
        posts.push_back(std::move(post));
        return *posts.back();
    }
    // DocSize is always 2048, which a node test expects to read back as "2.00 KB".
    TDocument& AddDocument(const QString& title, const QString& category = QString(),
                           const QString& file = QString()) {
        auto document = std::make_unique<TDocument>();
        document->SetFactory(&factory);
        document->Title = title;
        document->Owner = QStringLiteral("u1");
        document->SubjectCategory = category;
        document->DiskFile = file;
        document->DocSize = 2048;
        document->Save();
        documents.push_back(std::move(document));
        return *documents.back();
    }
    // When the query returns no value, the result is an empty list, so "no value" and "no rows"
    // compare the same way.
    static QStringList Titles(const TNodeList& nodes) {
        QStringList titles;
        if (nodes) {
            for (const MicroContentNode& node : *nodes) {
                titles.append(node.Title);
            }
        }
        return titles;
    }
    // Declared before manager, so the factory exists when manager is built with its address.
    TPersistFactory factory;
    TMicroManager manager{&factory};
    // Owns every saved item, so later edits such as setting Content or OwningPost can still call
    // Save.
    std::vector<std::unique_ptr<TPost>> posts;
    std::vector<std::unique_ptr<TDocument>> documents;
};

} // namespace

TEST_F(Queries, PostNodesFollowTypeFilterSearchOwnerAndSequence) {
    // Sequence numbers are text. "10" must sort after "4", so the order is numeric.
    AddPost(QStringLiteral("Plan"), QStringLiteral("T"), QStringLiteral("10"));
    AddPost(QStringLiteral("Idea"), QStringLiteral("P"), QStringLiteral("2"));
    AddPost(QStringLiteral("Blank type"), QString(), QStringLiteral("3"));
    AddPost(QStringLiteral("Subject"), QStringLiteral("B"), QStringLiteral("1"));
    // PostType "X" belongs to no list.
    AddPost(QStringLiteral("Other"), QStringLiteral("X"));
    // Owned by u2, so it is excluded for u1.
    AddPost(QStringLiteral("Theirs"), QStringLiteral("P"), QString(), QStringLiteral("u2"));
    TPost& content =
        AddPost(QStringLiteral("100% done_it"), QStringLiteral("P"), QStringLiteral("4"));
    // The body is set after the first save. The search below then shows that Content is searched
    // as well as Title.
    content.Content = QString::fromUtf8("<p>\xE4\xB8\xAD\xE6\x96\x87 body</p>");
    content.Save();

    const auto all = manager.GetPostNodes(QStringLiteral("u1"), ptWorkItems,
                                          QStringLiteral(" (1 = 1) "), QString(), kAllContentTypes);
    // Ordered by sequence number: 1, 2, 3, 4, 10. A blank type counts as a work item.
    EXPECT_EQ(Titles(all),
              test::Strings({"Subject", "Idea", "Blank type", "100% done_it", "Plan"}));
    ASSERT_TRUE(all);
    // Type B is a subject, P is a note and T is an activity.
    EXPECT_EQ(all->at(0).Kind, nkSubject);
    EXPECT_EQ(all->at(1).Kind, nkNote);
    EXPECT_EQ(all->at(4).Kind, nkActivity);
    // A note's flag is "1", and its two unique ids are the same.
    EXPECT_EQ(all->at(1).NodeFlag, QStringLiteral("1"));
    EXPECT_EQ(all->at(1).UniqueId, all->at(1).UniqueId2);
    EXPECT_TRUE(all->at(1).Created.isValid());

    // Notes are type P or blank, so T, B and X are left out.
    EXPECT_EQ(
        Titles(manager.GetPostNodes(QStringLiteral("u1"), ptNotes, QString(), QString(), mtPost)),
        test::Strings({"Idea", "Blank type", "100% done_it"}));
    const struct {
        const char* search;
        QByteArrayList titles;
    } searches[] = {{"IDEA", {"Idea"}},       {"\xE4\xB8\xAD\xE6\x96\x87", {"100% done_it"}},
                    {"0%", {"100% done_it"}}, {"e_i", {"100% done_it"}},
                    {"%", {"100% done_it"}},  {"x' or '1'='1", {}}};
    for (const auto& s : searches) {
        EXPECT_EQ(Titles(manager.GetPostNodes(QStringLiteral("u1"), ptNotes, QString(),
                                              QString::fromUtf8(s.search), mtPost)),
                  test::Strings(s.titles))
            << s.search;
    }
    // With an empty owner, the search still finds u2's post.
    EXPECT_EQ(Titles(manager.GetPostNodes(QString(), ptNotes, QString(), QStringLiteral("theirs"),
                                          mtPost)),
              test::Strings({"Theirs"}));

    // The list fills as statements run. Asking for posts with only the document kind returns no
    // value and runs no SQL at all.
    QStringList& seen = RecordStatements();
    EXPECT_FALSE(manager.GetPostNodes(QStringLiteral("u1"), ptNotes, QString(), QString(), mtDoc)
                     .has_value());
    EXPECT_TRUE(seen.isEmpty());
}

TEST_F(Queries, DocumentNodesFilterByTagOrCategorySubtreeAndCarryTheirFile) {
    // The category tree: c1 and c2 sit under top, c11 sits under c1, and other is a separate root.
    Db().ExecSQL(
        "insert into SubjectCategory (ECO_ID, UniqueID, Title, Parent) values"
        " ('top', 'utop', 'Top', ''), ('c1', 'uc1', 'C1', 'top'), ('c11', 'uc11', 'C11', 'c1'),"
        " ('c2', 'uc2', 'C2', 'top'), ('other', 'uother', 'Other', '')");
    // A server row with a web root, joined by the TavloFile row below.
    Db().ExecSQL(
        "insert into TavloServer (ECO_ID, UniqueID, WEBROOTPATH) values ('s1', 'us1', '/data/')");
    Db().ExecSQL("insert into TavloFile (ECO_ID, UniqueID, FileUrl, FileServer, SourcePath) values"
                 " ('f1', 'uf1', '\\doc\\a.txt', 's1', '/home/a.txt')");
    AddDocument(QStringLiteral("in top"), QStringLiteral("top"), QStringLiteral("f1"));
    AddDocument(QStringLiteral("in c11"), QStringLiteral("c11"));
    AddDocument(QStringLiteral("in c2"), QStringLiteral("c2"));
    AddDocument(QStringLiteral("elsewhere"), QStringLiteral("other"));
    TTagManager tags(&factory);
    // Only "in c11" gets the tag "Work".
    tags.ProcessInputTags(QStringLiteral("Work"), QStringLiteral("u1"), *documents[1]);

    auto sorted = [](QStringList titles) {
        titles.sort();
        return titles;
    };
    // Filtering by c1 takes its whole subtree, so "in c11" is found although no document sits
    // directly in c1.
    EXPECT_EQ(
        sorted(Titles(manager.GetDocumentNodes(
            QStringLiteral("u1"), QString(), QStringLiteral("c1"), nmCategory, mtDoc, QString()))),
        test::Strings({"in c11"}));
    // top takes its own document and both branches below it, but not "elsewhere".
    EXPECT_EQ(
        sorted(Titles(manager.GetDocumentNodes(
            QStringLiteral("u1"), QString(), QStringLiteral("top"), nmCategory, mtDoc, QString()))),
        test::Strings({"in c11", "in c2", "in top"}));
    // The tag " WORK " matches "Work" despite the spaces and the case.
    EXPECT_EQ(Titles(manager.GetDocumentNodes(QStringLiteral("u1"), QString(), QString(),
                                              nmTag | nmCategory, mtDoc, QStringLiteral(" WORK "))),
              test::Strings({"in c11"}));
    EXPECT_EQ(Titles(manager.GetDocumentNodes(QStringLiteral("u1"), QStringLiteral("oth"),
                                              QString(), 0, mtDoc, QString())),
              test::Strings({"elsewhere"})); // the category title is searched too
    // "All Tags" under tag mode gives no value.
    EXPECT_FALSE(manager
                     .GetDocumentNodes(QStringLiteral("u1"), QString(), QString(), nmTag, mtDoc,
                                       QStringLiteral("All Tags"))
                     .has_value());

    const auto filed = manager.GetDocumentNodes(QStringLiteral("u1"), QStringLiteral("in top"),
                                                QString(), 0, mtDoc, QString());
    ASSERT_TRUE(filed && filed->size() == 1);
    const MicroContentNode& node = filed->front();
    // The node carries the document's fields plus the columns joined from its category, file and
    // server.
    EXPECT_EQ(node.Kind, nkDocument);
    EXPECT_EQ(node.CategoryTitle, QStringLiteral("Top"));
    EXPECT_EQ(node.Size, 2048);
    // 2048 bytes divided by 1024 gives 2, written with two decimals.
    EXPECT_EQ(node.SizeText, QStringLiteral("2.00 KB"));
    EXPECT_EQ(node.IsLinkText, QStringLiteral("false"));
    EXPECT_EQ(node.FileUid, QStringLiteral("uf1"));
    EXPECT_EQ(node.FileUrl, QStringLiteral("\\doc\\a.txt"));
    EXPECT_EQ(node.WebRootPath, QStringLiteral("/data/"));
    EXPECT_EQ(node.SourcePath, QStringLiteral("/home/a.txt"));

    std::vector<MicroContentNode> list;
    // A document with an owning post is listed under that post. The others go under the parent id
    // passed in.
    documents[0]->OwningPost = QStringLiteral("p9");
    documents[0]->Save();
    manager.AppendDocumentNodes(list, QStringLiteral("pDefault"), QString(), mtDoc,
                                QStringLiteral("u1"));
    ASSERT_EQ(list.size(), 4u);
    QStringList parents;
    for (const auto& n : list) {
        parents.append(n.ParentId);
    }
    parents.sort();
    EXPECT_EQ(parents, test::Strings({"p9", "pDefault", "pDefault", "pDefault"}));
    // The photo list with only the document kind adds nothing.
    manager.AppendPhotoNodes(list, QString(), QString(), mtDoc, QStringLiteral("u1"));
    EXPECT_EQ(list.size(), 4u);
}

// With kDocumentListKinds, the document list also takes photos, audio, video and flash, under the
// same category, tag and search filters as documents.
TEST_F(Queries, TheDocumentListTakesEveryKindOfImportedFileUnderTheSameFilters) {
    Db().ExecSQL("insert into SubjectCategory (ECO_ID, UniqueID, Title, Parent) values"
                 " ('top', 'utop', 'Top', ''), ('c1', 'uc1', 'C1', 'top')");
    AddDocument(QStringLiteral("paper"), QStringLiteral("c1"));
    std::vector<std::unique_ptr<TMicroContent>> media;
    const auto add = [&](std::unique_ptr<TMicroContent> item, const char* title,
                         const char* category) {
        item->SetFactory(&factory);
        item->Title = QString::fromUtf8(title);
        item->Owner = QStringLiteral("u1");
        item->SubjectCategory = QString::fromUtf8(category);
        item->Save();
        media.push_back(std::move(item));
    };
    add(std::make_unique<TPhoto>(), "sunset", "c1");
    add(std::make_unique<TAudio>(), "song", "top");
    // An empty category, so "film" shows only when no category filter applies.
    add(std::make_unique<TVideo>(), "film", "");
    add(std::make_unique<TFlash>(), "banner", "c1");
    TTagManager tags(&factory);
    tags.ProcessInputTags(QStringLiteral("trip"), QStringLiteral("u1"), *media[0]);
    tags.ProcessInputTags(QStringLiteral("trip"), QStringLiteral("u1"), *documents[0]);

    // Titles are sorted because the expected lists do not fix the query order.
    const auto list = [&](const QString& search, const QString& category, unsigned mode,
                          MicroContentTypeSet kinds, const QString& tag = QString()) {
        QStringList titles = Titles(
            manager.GetDocumentNodes(QStringLiteral("u1"), search, category, mode, kinds, tag));
        titles.sort();
        return titles;
    };
    struct Case {
        const char* search;
        const char* category;
        unsigned mode;
        MicroContentTypeSet kinds;
        const char* tag;
        QStringList listed;
    } cases[] = {
        {"", "", nmCategory, mtDoc, "", test::Strings({"paper"})},
        {"", "", nmCategory, kDocumentListKinds, "",
         test::Strings({"banner", "film", "paper", "song", "sunset"})},
        {"", "c1", nmCategory, kDocumentListKinds, "",
         test::Strings({"banner", "paper", "sunset"})},
        {"", "top", nmCategory, kDocumentListKinds, "",
         test::Strings({"banner", "paper", "song", "sunset"})},
        {"", "", nmTag, kDocumentListKinds, "Trip", test::Strings({"paper", "sunset"})},
        {"SUN", "", nmCategory, kDocumentListKinds, "", test::Strings({"sunset"})},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(list(QString::fromUtf8(c.search), QString::fromUtf8(c.category), c.mode, c.kinds,
                       QString::fromUtf8(c.tag)),
                  c.listed)
            << c.search << "|" << c.category << "|" << c.tag;
    }
    // Each row says its kind, which the list deletes it by.
    const auto rows = manager.GetDocumentNodes(QStringLiteral("u1"), QString(), QString(),
                                               nmCategory, kDocumentListKinds, QString());
    ASSERT_TRUE(rows);
    // Each of the five kinds must appear once at least.
    QSet<int> kinds;
    for (const MicroContentNode& node : *rows) {
        kinds.insert(node.Kind);
    }
    EXPECT_EQ(kinds, (QSet<int>{nkDocument, nkPhoto, nkAudio, nkVideo, nkFlash}));
    // Each row is deleted from the table of its own kind. Lower-case table names work in the check
    // because SQLite table names ignore case.
    manager.DeleteItems(*rows);
    for (const char* table : {"document", "photo", "audio", "video", "flash"}) {
        EXPECT_EQ(Count(QStringLiteral("select count(*) from ") + QLatin1String(table)), 0)
            << table;
    }
}

TEST_F(Queries, SingleItemsAreFoundDeletedAndTheirTagsRead) {
    TPost& note = AddPost(QStringLiteral(" My Note "), QStringLiteral("P"));
    TTagManager(&factory).ProcessInputTags(QStringLiteral("a, b"), QStringLiteral("u1"), note);

    // The title match ignores the surrounding spaces and the case: " My Note " is found by "my
    // note".
    auto found = manager.FindContent(
        nkNote, {.ownerId = QStringLiteral("u1"), .title = QStringLiteral("my note")});
    ASSERT_TRUE(found);
    EXPECT_EQ(found->ECO_ID, note.ECO_ID);
    EXPECT_TRUE(found->IsAttached());
    // The note is not a root, so rootOnly finds nothing.
    EXPECT_FALSE(manager.FindContent(nkNote, {.ownerId = QStringLiteral("u1"), .rootOnly = true}));
    // The kind picks the table, so the post's ECO_ID finds no file.
    EXPECT_FALSE(manager.FindContent(nkFile, {.ecoId = note.ECO_ID}));
    // A note is found under the activity kind by its UniqueID, so that lookup does not check the
    // post type.
    EXPECT_TRUE(manager.FindContent(nkActivity, {.uniqueId = note.UniqueID}));

    // Tag titles are joined with a comma and a space. A title filter narrows them, ignoring case.
    EXPECT_EQ(manager.GetContentTagText(nkNote, {.itemEcoId = note.ECO_ID}),
              QStringLiteral("a, b"));
    EXPECT_EQ(
        manager.GetContentTagText(nkNote, {.itemEcoId = note.ECO_ID, .title = QStringLiteral("B")}),
        QStringLiteral("b"));

    // Two file rows exist, and only f1 belongs to the document.
    Db().ExecSQL("insert into TavloFile (ECO_ID, UniqueID) values ('f1', 'uf1'), ('f2', 'uf2')");
    TDocument& document = AddDocument(QStringLiteral("doc"), QString(), QStringLiteral("f1"));
    MicroContentNode node;
    node.EcoId = document.ECO_ID;
    node.UniqueId2 = document.UniqueID;
    manager.DeleteContent(nkDocument, node); // no file id: the file row stays
    EXPECT_EQ(Count(QStringLiteral("select count(*) from Document")), 0);
    EXPECT_EQ(Count(QStringLiteral("select count(*) from TavloFile")), 2);
    // With the file's unique id set, the delete also removes that file row, even though the
    // document row is already gone. f2 stays.
    node.FileUid = QStringLiteral("uf1");
    manager.DeleteContent(nkDocument, node);
    EXPECT_EQ(Count(QStringLiteral("select count(*) from TavloFile")), 1);
    manager.DeleteContent(nkNote, MicroContentNode{}); // no identity: nothing goes
    EXPECT_EQ(Count(QStringLiteral("select count(*) from Post")), 1);
}

TEST_F(Queries, TheActivitiesRootIsMadeOnceAndAdoptsTopLevelItems) {
    // Only this task should be adopted by the root.
    TPost& task = AddPost(QStringLiteral("Task"), QStringLiteral("T"));
    AddPost(QStringLiteral("Subject"), QStringLiteral("B"));
    AddPost(QStringLiteral("Theirs"), QStringLiteral("T"), QString(), QStringLiteral("u2"));
    manager.EnsureActivitiesRoot(QStringLiteral("u1"));
    // A second call must find the root made by the first, not make another.
    manager.EnsureActivitiesRoot(QStringLiteral("u1"));
    EXPECT_EQ(Count(QStringLiteral("select count(*) from Post where isroot = '1'")), 1);
    const QString root = Text(QStringLiteral("select ECO_ID from Post where isroot = '1'"));
    // The root is an activity titled "Activities" with no parent, owned by the member.
    EXPECT_EQ(Text(QStringLiteral("select Title || '|' || PostType || '|' || ParentPost || '|' ||"
                                  " Owner from Post where isroot = '1'")),
              QStringLiteral("Activities|T||u1"));
    // Only the task moves under the root.
    EXPECT_EQ(
        Count(QStringLiteral("select count(*) from Post where ParentPost = ") + SqlQuote(root)), 1);
    EXPECT_EQ(
        Text(QStringLiteral("select ParentPost from Post where ECO_ID = ") + SqlQuote(task.ECO_ID)),
        root);
    // Subjects and other members' items are not moved.
    EXPECT_EQ(
        Count(QStringLiteral("select count(*) from Post where ParentPost = '' and isroot <> '1'")),
        2);
}

TEST_F(Queries, TheAddressBookNodeNamesAStoredBook) {
    std::vector<MicroContentNode> list;
    // Makes the address book row if there is none, and appends a node for it.
    manager.AppendAddressBookNode(list, QStringLiteral("u1"), QStringLiteral("parent"),
                                  QStringLiteral("u1"));
    ASSERT_EQ(list.size(), 1u);
    EXPECT_EQ(list[0].Kind, nkAddressBook);
    // An address book node has flag "10" and item flag 0.
    EXPECT_EQ(list[0].NodeFlag, QStringLiteral("10"));
    EXPECT_EQ(list[0].ItemFlag, 0);
    EXPECT_EQ(list[0].Title, QStringLiteral("My Address Book"));
    EXPECT_EQ(list[0].ParentId, QStringLiteral("parent"));
    EXPECT_EQ(Count(QStringLiteral("select count(*) from AddressBook where ECO_ID = ") +
                    SqlQuote(list[0].EcoId)),
              1);
    // The same book again, not a second one.
    manager.AppendAddressBookNode(list, QStringLiteral("u1"), QString(), QStringLiteral("u1"));
    EXPECT_EQ(list[1].EcoId, list[0].EcoId);
    EXPECT_EQ(Count(QStringLiteral("select count(*) from AddressBook")), 1);
}

TEST_F(Queries, TheListsAndTheAdoptionReadOnlyTheListIndex) {
    EnsureListIndex(Db());
    // Making the index a second time must not fail.
    EnsureListIndex(Db()); // made once
    AddPost(QStringLiteral("a note"), QStringLiteral("P"));
    AddPost(QStringLiteral("an activity"), QStringLiteral("T"));
    // The statements as the program runs them; a column added to one of them
    // and not to the index would read every note's text again.
    QStringList& statements = RecordStatements();
    TNoteListCriteria notes;
    notes.ownerId = QStringLiteral("u1");
    manager.GetNoteNodes(notes);
    manager.GetPostNodes(QStringLiteral("u1"), ptWorkItems, QString(), QString(), mtPost);
    manager.EnsureActivitiesRoot(QStringLiteral("u1"));
    // OnQuery is cleared before the plans are read, so the EXPLAIN statements below are not
    // recorded into the list being walked.
    Db().OnQuery = nullptr;
    QStringList lists;
    for (const QString& sql : statements) {
        const QString text = sql.simplified().toLower();
        // Picks the two list reads (posts joined to categories) and the adoption read by their
        // text. Three statements are expected.
        if (text.contains(QLatin1String("from post left join subjectcategory")) ||
            text.startsWith(QLatin1String("select eco_id, tavloseqno, created, isroot"))) {
            lists << sql;
        }
    }
    ASSERT_EQ(lists.size(), 3) << lists.join(QLatin1Char('\n')).toStdString();
    for (const QString& sql : lists) {
        QString plan;
        // The plan's detail text is in the last column of each EXPLAIN QUERY PLAN row.
        const auto rows = Db().GetTable(QByteArray("EXPLAIN QUERY PLAN ") + sql.toUtf8());
        for (int r = 0; r < rows->RowCount(); ++r) {
            rows->MoveTo(r);
            plan += rows->ValueAsText(rows->ColumnCount() - 1) + QLatin1Char('\n');
        }
        // A covering index means SQLite answers from the index alone, without reading the post
        // rows.
        EXPECT_TRUE(plan.contains(QStringLiteral("COVERING INDEX ix_post_list")))
            << sql.toStdString() << "\n"
            << plan.toStdString();
    }
}

TEST_F(Queries, ThePlanReadsWhatLiesBelowARecordWhenAskedAndItsListAPageAtATime) {
    EnsureListIndex(Db());
    // Sequence 1 puts this record before Garden among the top-level records.
    TPost& root = AddPost(QStringLiteral("Activities"), QStringLiteral("T"), QStringLiteral("1"));
    TPost& garden = AddPost(QStringLiteral("Garden"), QStringLiteral("B"), QStringLiteral("2"));
    // Makes a post under a parent and returns its ECO_ID.
    const auto below = [this](const char* title, const char* type, int seqNo,
                              const QString& parent) {
        TPost& post =
            AddPost(QString::fromUtf8(title), QString::fromLatin1(type), QString::number(seqNo));
        post.ParentPost = parent;
        post.Save();
        return post.ECO_ID;
    };
    const QString release = below("Release", "T", 3, root.ECO_ID);
    const QString website = below("Website", "T", 1, release);
    below("Home", "B", 2, root.ECO_ID);
    {
        TTransactionGuard transaction(Db());
        // kPageRows + 10 notes, so the root's list needs more than one page. One transaction keeps
        // the inserts together.
        for (int i = 0; i < TWorkItems::kPageRows + 10; ++i) {
            below("a note", "P", 10 + i, root.ECO_ID);
        }
        transaction.Commit();
    }
    AddDocument(QStringLiteral("Plan.pdf")); // no owning post: below the last top-level record
    const auto titles = [](const TWorkItems& items, const std::vector<int>& positions) {
        QStringList shown;
        for (int position : positions) {
            shown << items.Items()[static_cast<std::size_t>(position)].Title;
        }
        return shown;
    };

    TWorkItems items;
    // Loading reads only the top-level records.
    items.Load(manager, Db(), QStringLiteral("u1"), QStringLiteral("u1"), QString());
    EXPECT_EQ(titles(items, items.TopLevel()), test::Strings({"Activities", "Garden"}));
    EXPECT_EQ(items.Items().size(), 2u);
    const int rootAt = items.FindEco(root.ECO_ID);
    const int gardenAt = items.FindEco(garden.ECO_ID);
    // The root has activities and subjects below it. Garden has only a document, which does not
    // count for the tree.
    EXPECT_TRUE(items.HasPlanChildren(rootAt));
    EXPECT_FALSE(items.HasPlanChildren(gardenAt));

    // The tree opens the root: its activities and subjects, no note.
    items.ReadPlanChildren(rootAt);
    EXPECT_EQ(titles(items, items.PlanChildrenOf(rootAt)), test::Strings({"Home", "Release"}));
    EXPECT_EQ(items.Items().size(), 4u);
    const int releaseAt = items.FindEco(release);
    EXPECT_TRUE(items.HasPlanChildren(releaseAt));
    EXPECT_FALSE(items.PlanChildrenRead(releaseAt));
    // Release is the second of the root's tree children, so its row is 1.
    EXPECT_EQ(items.PlanRowOf(releaseAt), 1);
    EXPECT_EQ(items.PlanParentOf(releaseAt), rootAt);

    // The list: a page, the records read for the plan kept once.
    items.ReadChildren(rootAt);
    const std::vector<int>& rows = items.ChildrenOf(rootAt);
    ASSERT_EQ(rows.size(), static_cast<std::size_t>(TWorkItems::kPageRows));
    EXPECT_EQ(titles(items, {rows[0], rows[1], rows[2]}),
              test::Strings({"Home", "Release", "a note"}));
    // Same index as before, so no duplicate item was made.
    EXPECT_EQ(rows[1], releaseAt);
    EXPECT_TRUE(items.MoreChildren(rootAt));
    // The rest, then the address book row below the first top-level record.
    items.ReadChildren(rootAt);
    EXPECT_FALSE(items.MoreChildren(rootAt));
    // Home, Release, kPageRows + 10 notes and one address book row give kPageRows + 13.
    ASSERT_EQ(items.ChildrenOf(rootAt).size(),
              static_cast<std::size_t>(TWorkItems::kPageRows + 13));
    EXPECT_EQ(items.Items()[static_cast<std::size_t>(items.ChildrenOf(rootAt).back())].Kind,
              nkAddressBook);
    // Garden is the last top-level record, so the document with no owning post is listed under it.
    items.ReadChildren(gardenAt, 0);
    EXPECT_EQ(titles(items, items.ChildrenOf(gardenAt)), test::Strings({"Plan.pdf"}));

    // A record not read yet is found by the way down to it.
    EXPECT_EQ(items.FindEco(website), -1);
    // The path runs from the top-level record down to the one asked for, through records not yet
    // loaded. An unknown id gives an empty path.
    EXPECT_EQ(items.PathTo(website, QString()), QStringList({root.ECO_ID, release, website}));
    EXPECT_TRUE(items.PathTo(QStringLiteral("none"), QString()).isEmpty());
}

TEST_F(Queries, ThePlanReadsBelowARecordThroughIndexesWithoutSortingItsNotes) {
    EnsureListIndex(Db());
    TPost& root = AddPost(QStringLiteral("Activities"), QStringLiteral("T"));
    QStringList& statements = RecordStatements();
    TWorkItemCriteria page;
    page.ownerId = QStringLiteral("u1");
    page.parentId = root.ECO_ID;
    // Reads the page that starts at row 500.
    page.offset = 500;
    page.limit = 500;
    GetWorkItems(Db(), page);
    TWorkItemCriteria plan = page;
    plan.planKindsOnly = true;
    // The tree query asks only for tree kinds, with no row limit.
    plan.limit = -1;
    GetWorkItems(Db(), plan);
    Db().OnQuery = nullptr;
    // Exactly the two queries were recorded, the page first.
    ASSERT_EQ(statements.size(), 2);
    const auto planOf = [this](const QString& sql) { return test::QueryPlanOf(Db(), sql); };
    const QString list = planOf(statements[0]);
    // The page follows the index below the parent in sequence order. It must not sort the notes in
    // a temporary B-tree, and it must read the rest of each row from the covering list index.
    EXPECT_TRUE(list.contains(QStringLiteral("INDEX ix_post_member_seqno_below")))
        << list.toStdString();
    EXPECT_FALSE(list.contains(QStringLiteral("TEMP B-TREE"))) << list.toStdString();
    EXPECT_TRUE(list.contains(QStringLiteral("COVERING INDEX ix_post_list"))) << list.toStdString();
    const QString tree = planOf(statements[1]);
    // The tree query must not scan the whole post table.
    EXPECT_FALSE(tree.contains(QStringLiteral("SCAN post"))) << tree.toStdString();
}
