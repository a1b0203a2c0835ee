/*
 * Checks TSubjectCategoryManager against a SubjectCategory table: a member's root made on demand,
 * a new member's default categories made all or nothing, the SQL condition that selects items
 * anywhere in a category's sub-tree, and lookups by list criteria, find criteria and owner mode.
 * AddAll saves rows in order and records each ECO_ID and UniqueID by title, so a row can name an
 * earlier one as its parent and later checks can refer to it. Titles and TitlesOf reduce results
 * to sorted titles, so checks ignore the order rows come back in.
 */
#include "core/sql_text.h"
#include "managers/category_manager.h"

#include "support/test_support.h"

#include <gtest/gtest.h>

#include <map>

using namespace tavlo;

namespace {

// Fixture holding the factory, the manager under test and the ids of the saved categories by
// title.
class CategoryManager : public test::DatabaseFixture {
protected:
    void SetUp() override {
        // The base SetUp runs first so that connection holds what it set up before the factory is
        // bound to it.
        DatabaseFixture::SetUp();
        factory.SetConnection(connection.get());
    }

    struct Row {
        QString title{};
        QString owner{};
        QString parentTitle{}; // a category added before
        // Saved as FORMYTAVLO; in the sample, the own-site rows have no owner.
        bool ownSite = false;
        // Saved as BlogServiceHost, which the host criteria match.
        QString host{};
    };

    // Adds the rows in order; their ids are kept by title.
    void AddAll(std::initializer_list<Row> rows) {
        for (const Row& row : rows) {
            TSubjectCategory category;
            category.SetFactory(&factory);
            category.Title = row.title;
            category.Owner = row.owner;
            // ids.at throws for a parent title not added yet, so rows must come parent first; a
            // blank parent title leaves Parent empty.
            category.Parent = row.parentTitle.isEmpty() ? QString() : ids.at(row.parentTitle);
            category.FORMYTAVLO = row.ownSite;
            category.BlogServiceHost = row.host;
            // The nth row added gets day n of March 2012 at 09:30; in AddSample, Trips is second
            // (2012-03-02) and Work fourth (2012-03-04), the dates the created criteria look for.
            category.Created =
                QDateTime(QDate(2012, 3, 1 + static_cast<int>(ids.size())), QTime(9, 30));
            category.Save();
            ids[row.title] = category.ECO_ID;
            uids[row.title] = category.UniqueID;
        }
    }

    std::unique_ptr<TSubjectCategory> Load(const QString& title) {
        // Reads the row afresh by ECO_ID and binds it to the factory, so conditions are built from
        // the stored values.
        auto category = TSubjectCategoryPersist(connection.get()).ByEcoID(ids.at(title));
        category->SetFactory(&factory);
        return category;
    }

    QStringList Titles(const QString& sql) {
        // Collects the first column of every row, sorted.
        const auto rows = Db().GetTable(sql.toUtf8());
        QStringList titles;
        for (int r = 0; r < rows->RowCount(); ++r) {
            rows->MoveTo(r);
            titles.append(rows->ValueAsText(0));
        }
        titles.sort();
        return titles;
    }

    static QStringList TitlesOf(const TObjectList<TSubjectCategory>& list) {
        QStringList titles;
        // An empty result arrives without a value and yields an empty list here.
        if (list) {
            for (const auto& category : *list) {
                titles.append(category->Title);
            }
        }
        titles.sort();
        return titles;
    }

    // A shared sample: two members' trees, the own site and a blog host.
    void AddSample() {
        AddAll({
            {QStringLiteral("My categories"), QStringLiteral("m1")},
            {QStringLiteral("Trips"), QStringLiteral("m1"), QStringLiteral("My categories")},
            {QStringLiteral("O'Neil's"), QStringLiteral("m1"), QStringLiteral("My categories")},
            {QStringLiteral("Work"), QStringLiteral("m2")},
            {QStringLiteral("Site top"), QString(), QString(), true},
            {QStringLiteral("Site child"), QString(), QStringLiteral("Site top"), true},
            {QStringLiteral("Host cat"), QString(), QString(), false, QStringLiteral("h1")},
        });
    }

    TPersistFactory factory;
    // Declared after factory, so the factory is already built when the manager takes its address.
    TSubjectCategoryManager manager{&factory};
    std::map<QString, QString> ids;
    std::map<QString, QString> uids;
};

} // namespace

// The first call makes the root and later calls for the same member return that row. Another
// member gets their own root, while a blank owner gets none and adds no row, so two rows remain.
TEST_F(CategoryManager, AMemberGetsOneRootMadeOnDemand) {
    auto root = manager.GetMemberRootCategory(QStringLiteral("m1"));
    ASSERT_TRUE(root);
    EXPECT_EQ(root->Title, QStringLiteral("My categories"));
    EXPECT_TRUE(root->FORMEMBERROOT);
    EXPECT_EQ(root->Owner, QStringLiteral("m1"));
    EXPECT_TRUE(root->IsAttached());

    auto again = manager.GetMemberRootCategory(QStringLiteral("m1"));
    ASSERT_TRUE(again);
    EXPECT_EQ(again->ECO_ID, root->ECO_ID);
    EXPECT_TRUE(again->IsAttached());
    // Still one row after the second call, so no duplicate root was stored.
    EXPECT_EQ(Count(QStringLiteral("select count(*) from SubjectCategory")), 1);

    EXPECT_NE(manager.GetMemberRootCategory(QStringLiteral("m2"))->ECO_ID, root->ECO_ID);
    EXPECT_FALSE(manager.GetMemberRootCategory(QStringLiteral(" ")));
    EXPECT_EQ(Count(QStringLiteral("select count(*) from SubjectCategory")), 2);
}

// CreateMemberCategories makes a root with three children, and the root it returns is the one
// GetMemberRootCategory finds afterwards. The trigger refuses the third child, so the call throws
// the database's exception and none of m2's rows remain, the root included.
TEST_F(CategoryManager, ANewMembersCategoriesAreMadeAllOrNothing) {
    auto root = manager.CreateMemberCategories(QStringLiteral("m1"));
    ASSERT_TRUE(root);
    EXPECT_EQ(Titles(QStringLiteral("select Title from SubjectCategory where Owner = 'm1' and "
                                    "Parent = ") +
                     SqlQuote(root->ECO_ID)),
              (QStringList{QStringLiteral("Category A"), QStringLiteral("Category B"),
                           QStringLiteral("Category C")}));
    EXPECT_EQ(manager.GetMemberRootCategory(QStringLiteral("m1"))->ECO_ID, root->ECO_ID);

    Db().ExecSQL("create trigger refuse before insert on SubjectCategory "
                 "when new.Title = 'Category C' begin select raise(abort, 'refused'); end");
    EXPECT_THROW(manager.CreateMemberCategories(QStringLiteral("m2")), ESQLiteException);
    EXPECT_EQ(Count(QStringLiteral("select count(*) from SubjectCategory where Owner = 'm2'")), 0);
}

// For each kind number, two items per category (one for m1, one for m2) go into that kind's table.
// The condition for R must select the items of R, C1, C11 and C2 but not Other, and the condition
// for a leaf selects that category's items of every owner.
TEST_F(CategoryManager, TheConditionSelectsTheItemsOfTheWholeSubtreeOfEachKind) {
    // R { C1 { C11 }, C2 }   Other
    AddAll({
        {QStringLiteral("R"), QStringLiteral("m1")},
        {QStringLiteral("C1"), QStringLiteral("m1"), QStringLiteral("R")},
        {QStringLiteral("C11"), QStringLiteral("m1"), QStringLiteral("C1")},
        {QStringLiteral("C2"), QStringLiteral("m1"), QStringLiteral("R")},
        {QStringLiteral("Other"), QStringLiteral("m1")},
    });
    const struct {
        int kind;
        const char* table;
        const char* alias;
    } kinds[] = {{3, "Post", "post"},   {4, "Document", "doc"}, {6, "Flash", "flash"},
                 {7, "Photo", "photo"}, {9, "Audio", "audio"},  {10, "Video", "video"}};
    auto r = Load(QStringLiteral("R"));
    for (const auto& k : kinds) {
        SCOPED_TRACE(k.table);
        const QString table = QLatin1String(k.table);
        const QString alias = QLatin1String(k.alias);
        int n = 0;
        // ids is ordered by title; n runs on across categories and owners, so the five categories
        // and two owners give ids alias1 to alias10, unique in each table.
        for (const auto& [title, id] : ids) {
            for (const char* owner : {"m1", "m2"}) {
                const QString rowId = alias + QString::number(++n);
                Db().ExecSQL(QStringLiteral("insert into %1 (ECO_ID, UniqueID, Title, Owner,"
                                            " SubjectCategory) values (%2, %2, %3, %4, %5)")
                                 .arg(table, SqlQuote(rowId),
                                      SqlQuote(QLatin1String(owner) + QLatin1Char(' ') + title),
                                      SqlQuote(QLatin1String(owner)), SqlQuote(id))
                                 .toUtf8());
            }
        }
        // Appended after " and ", as the item queries do: the owner still holds.
        const QString condition = manager.BuildCategoryCondition(r.get(), k.kind);
        // The query names the table by the listed alias, so each kind's condition must use that
        // alias to run.
        EXPECT_EQ(Titles(QStringLiteral("select %1.Title from %2 %1 where %1.Owner = 'm1' and %3")
                             .arg(alias, table, condition)),
                  (QStringList{QStringLiteral("m1 C1"), QStringLiteral("m1 C11"),
                               QStringLiteral("m1 C2"), QStringLiteral("m1 R")}));
        // With no owner filter, the leaf C11 matches the items of both owners filed in it.
        EXPECT_EQ(Titles(QStringLiteral("select %1.Title from %2 %1 where %3")
                             .arg(alias, table,
                                  manager.BuildCategoryCondition(Load(QStringLiteral("C11")).get(),
                                                                 k.kind))),
                  (QStringList{QStringLiteral("m1 C11"), QStringLiteral("m2 C11")}));
    }
    // A null category gives an empty condition rather than a throw.
    EXPECT_EQ(manager.BuildCategoryCondition(nullptr, 4), QString());
    // 5 is not among the listed kinds and is refused.
    EXPECT_THROW(manager.BuildCategoryCondition(r.get(), 5), ETavloError);
}

TEST_F(CategoryManager, TheConditionEndsOnACycle) {
    AddAll({
        {QStringLiteral("A"), QStringLiteral("m1")},
        {QStringLiteral("B"), QStringLiteral("m1"), QStringLiteral("A")},
    });
    // B was added as A's child; making B A's parent as well forms a loop. The condition for A must
    // still be built, and it covers the items in both A and B.
    Db().ExecSQL(QStringLiteral("update SubjectCategory set Parent = %1 where Title = 'A'")
                     .arg(SqlQuote(ids.at(QStringLiteral("B"))))
                     .toUtf8());
    Db().ExecSQL(
        QStringLiteral("insert into Document (ECO_ID, UniqueID, Title, SubjectCategory)"
                       " values ('d1', 'u1', 'in A', %1), ('d2', 'u2', 'in B', %2)")
            .arg(SqlQuote(ids.at(QStringLiteral("A"))), SqlQuote(ids.at(QStringLiteral("B"))))
            .toUtf8());
    const QString condition = manager.BuildCategoryCondition(Load(QStringLiteral("A")).get(), 4);
    EXPECT_EQ(Titles(QStringLiteral("select doc.Title from Document doc where ") + condition),
              (QStringList{QStringLiteral("in A"), QStringLiteral("in B")}));
}

// The cases show that criteria combine, that empty criteria list all seven rows, that ownSite
// returns only Site top whatever parent is given, that titles match exactly and case-sensitively
// (quotes included), and that created matches the stored timestamp text.
TEST_F(CategoryManager, GetCategoriesAppliesTheGivenCriteria) {
    AddSample();
    const struct {
        const char* name;
        TCategoryListCriteria criteria;
        const char* parentTitle;
        QByteArrayList expected;
    } cases[] = {
        {"none",
         {},
         "",
         {"Host cat", "My categories", "O'Neil's", "Site child", "Site top", "Trips", "Work"}},
        {"owner", {.ownerId = QStringLiteral("m1")}, "", {"My categories", "O'Neil's", "Trips"}},
        {"owner and parent",
         {.ownerId = QStringLiteral("m1")},
         "My categories",
         {"O'Neil's", "Trips"}},
        {"own site, whatever the parent", {.ownSite = true}, "Site top", {"Site top"}},
        {"own site, no parent", {.ownSite = true}, "", {"Site top"}},
        {"host", {.hostId = QStringLiteral("h1")}, "", {"Host cat"}},
        {"title with a quote", {.title = QStringLiteral("O'Neil's")}, "", {"O'Neil's"}},
        {"title exactly", {.title = QStringLiteral("trips")}, "", {}},
        {"created", {.created = QStringLiteral("2012-03-02 09:30:00")}, "", {"Trips"}},
        {"another owner's title",
         {.ownerId = QStringLiteral("m2"), .title = QStringLiteral("Trips")},
         "",
         {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TCategoryListCriteria criteria = c.criteria;
        // An empty parentTitle leaves parentId unset.
        if (*c.parentTitle) {
            criteria.parentId = ids.at(QString::fromUtf8(c.parentTitle));
        }
        const auto list = manager.GetCategories(criteria);
        EXPECT_EQ(TitlesOf(list), test::Strings(c.expected));
        // The list has a value exactly when something matched; returned objects report IsAttached.
        EXPECT_EQ(list.has_value(), !c.expected.isEmpty());
        if (list) {
            EXPECT_TRUE(list->front()->IsAttached());
        }
    }
    TCategoryListCriteria byIds;
    // ecoId and uniqueId together select the one row.
    byIds.ecoId = ids.at(QStringLiteral("Work"));
    byIds.uniqueId = uids.at(QStringLiteral("Work"));
    EXPECT_EQ(TitlesOf(manager.GetCategories(byIds)), QStringList{QStringLiteral("Work")});
}

// Criteria made only of spaces are ignored, so a blank owner with Work's title finds Work; when
// every criterion is blank, nothing is found rather than some arbitrary row.
TEST_F(CategoryManager, FindCategoryUsesTheNonBlankCriteria) {
    AddSample();
    const struct {
        const char* name;
        TCategoryFindCriteria criteria;
        const char* expected; // "" for none
    } cases[] = {
        {"title with a quote", {.title = QStringLiteral("O'Neil's")}, "O'Neil's"},
        {"owner", {.ownerId = QStringLiteral("m2")}, "Work"},
        {"owner and another's title",
         {.ownerId = QStringLiteral("m1"), .title = QStringLiteral("Work")},
         ""},
        {"blank owner", {.ownerId = QStringLiteral("  "), .title = QStringLiteral("Work")}, "Work"},
        {"created", {.created = QStringLiteral("2012-03-04 09:30:00")}, "Work"},
        {"everything blank", {.ownerId = QStringLiteral(" "), .title = QStringLiteral(" ")}, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const auto found = manager.FindCategory(c.criteria);
        EXPECT_EQ(found ? found->Title : QString(), QString::fromUtf8(c.expected));
        if (found) {
            EXPECT_TRUE(found->IsAttached());
        }
    }
    TCategoryFindCriteria byIds;
    // The test expects the leading space on the ECO_ID not to stop the match.
    byIds.ecoId = QLatin1Char(' ') + ids.at(QStringLiteral("Trips"));
    byIds.uniqueId = uids.at(QStringLiteral("Trips"));
    const auto trips = manager.FindCategory(byIds);
    ASSERT_TRUE(trips);
    EXPECT_EQ(trips->Title, QStringLiteral("Trips"));
}

// The owner mode chooses the rows. AnyOwner, and an unlisted value such as 7, list every category,
// and a host id limits AnyOwner to that host. Owner lists the given owner's rows, optionally below
// a parent, OwnSite lists both own-site rows including the child, and an unknown owner yields no
// value.
TEST_F(CategoryManager, CategoryNodesFollowTheOwnerMode) {
    AddSample();
    const struct {
        const char* name;
        const char* owner;
        const char* host;
        TCategoryOwnerMode mode;
        const char* parentTitle;
        QByteArrayList expected;
    } cases[] = {
        {"any owner",
         "m1",
         "",
         TCategoryOwnerMode::AnyOwner,
         "",
         {"Host cat", "My categories", "O'Neil's", "Site child", "Site top", "Trips", "Work"}},
        {"other modes count as any",
         "m1",
         "",
         static_cast<TCategoryOwnerMode>(7),
         "",
         {"Host cat", "My categories", "O'Neil's", "Site child", "Site top", "Trips", "Work"}},
        {"owner", "m1", "", TCategoryOwnerMode::Owner, "", {"My categories", "O'Neil's", "Trips"}},
        {"owner and parent",
         "m1",
         "",
         TCategoryOwnerMode::Owner,
         "My categories",
         {"O'Neil's", "Trips"}},
        {"own site", "m1", "", TCategoryOwnerMode::OwnSite, "", {"Site child", "Site top"}},
        {"host", "", "h1", TCategoryOwnerMode::AnyOwner, "", {"Host cat"}},
        {"unknown owner", "m9", "", TCategoryOwnerMode::Owner, "", {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const auto nodes = manager.GetCategoryNodes(
            {.ownerId = QString::fromUtf8(c.owner),
             .hostId = QString::fromUtf8(c.host),
             .ownerMode = c.mode,
             .parentId = *c.parentTitle ? ids.at(QString::fromUtf8(c.parentTitle)) : QString()});
        QStringList titles;
        if (nodes) {
            for (const auto& node : *nodes) {
                titles.append(node.Title);
            }
        }
        titles.sort();
        EXPECT_EQ(titles, test::Strings(c.expected));
        EXPECT_EQ(nodes.has_value(), !c.expected.isEmpty());
    }

    const auto nodes = manager.GetCategoryNodes(
        {.ecoId = ids.at(QStringLiteral("Trips")), .ownerMode = TCategoryOwnerMode::AnyOwner});
    ASSERT_TRUE(nodes);
    ASSERT_EQ(nodes->size(), 1u);
    // Checks how a category row maps onto a node: its kind, both flags, its ids, and its parent's
    // ECO_ID and UniqueID.
    const MicroContentNode& node = nodes->front();
    EXPECT_EQ(node.Kind, nkCategory);
    EXPECT_EQ(node.NodeFlag, QStringLiteral("1"));
    EXPECT_EQ(node.ItemFlag, 1);
    EXPECT_EQ(node.Title, QStringLiteral("Trips"));
    EXPECT_EQ(node.EcoId, ids.at(QStringLiteral("Trips")));
    EXPECT_EQ(node.UniqueId, uids.at(QStringLiteral("Trips")));
    // For a category, UniqueId2 repeats UniqueId.
    EXPECT_EQ(node.UniqueId2, node.UniqueId);
    EXPECT_EQ(node.ParentId, ids.at(QStringLiteral("My categories")));
    EXPECT_EQ(node.ParentUid, uids.at(QStringLiteral("My categories")));
}
