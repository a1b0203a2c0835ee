/*
 * Checks how subject categories, resource types and transfer logs are saved, loaded and walked as
 * a tree in a test database. The Categories fixture binds one TPersistFactory to the fixture's
 * connection. Its helpers save categories and posts through that factory, so the returned objects
 * are attached and can run tree queries. SetParent rewrites a stored Parent with plain SQL, which
 * lets a test build a cycle that the in-memory objects never see. Titles and TitlesOf reduce query
 * rows or object lists to sorted titles, so comparisons ignore row order.
 */
#include "core/sql_text.h"
#include "model/categories.h"
#include "model/content_items.h"

#include "support/test_support.h"

#include <gtest/gtest.h>

#include <algorithm>

using namespace tavlo;

namespace {

// Every helper saves through the one factory field, so each object it returns is attached to the
// fixture's connection.
class Categories : public test::DatabaseFixture {
protected:
    // The base SetUp opens the connection, so the factory can only be bound to it afterwards.
    void SetUp() override {
        DatabaseFixture::SetUp();
        factory.SetConnection(connection.get());
    }

    std::unique_ptr<TSubjectCategory> Add(const QString& title, const QString& parent = {}) {
        auto category = std::make_unique<TSubjectCategory>();
        category->SetFactory(&factory);
        category->Title = title;
        category->Parent = parent;
        category->Save();
        return category;
    }

    std::unique_ptr<TPost> AddPost(const QString& title, const QString& category) {
        auto post = std::make_unique<TPost>();
        post->SetFactory(&factory);
        post->Title = title;
        post->SubjectCategory = category;
        post->Save();
        return post;
    }

    // Only the table row changes: the passed object keeps its old Parent in memory, and both ids
    // are quoted with SqlQuote.
    void SetParent(const TSubjectCategory& category, const QString& parent) {
        Db().ExecSQL(QStringLiteral("update SubjectCategory set Parent = %1 where ECO_ID = %2")
                         .arg(SqlQuote(parent), SqlQuote(category.ECO_ID))
                         .toUtf8());
    }

    // The titles of the rows a query returns, sorted.
    QStringList Titles(const QString& sql) {
        // Only the first column of each row is read, so the query must select the title first.
        const auto rows = Db().GetTable(sql.toUtf8());
        QStringList titles;
        for (int r = 0; r < rows->RowCount(); ++r) {
            rows->MoveTo(r);
            titles.append(rows->ValueAsText(0));
        }
        titles.sort();
        return titles;
    }

    // A null list, which GetChildren and GetPosts return when nothing matches, gives an empty
    // title list instead of being dereferenced.
    template <class T> static QStringList TitlesOf(const TObjectList<T>& list) {
        QStringList titles;
        if (list) {
            for (const auto& object : *list) {
                titles.append(object->Title);
            }
        }
        titles.sort();
        return titles;
    }

    TPersistFactory factory;
};

} // namespace

// The quote in the title and a DOCSIZE of five billion, past 32-bit range, test quoting and 64-bit
// storage. Although Uri is set before Save, the query over Uri, BUSINESSFIELD and ECO_TYPE gives
// empty text. A Uri written by SQL is still loaded, and a loaded category reports ECO_TYPE "22".
TEST_F(Categories, EveryColumnSurvivesSaveAndLoadButUriIsNeverWritten) {
    TSubjectCategory category;
    category.SetFactory(&factory);
    category.Title = QStringLiteral("Trips '12");
    category.Description = QStringLiteral("Summer");
    category.Uri = QStringLiteral("http://example.org/trips");
    category.Owner = QStringLiteral("m1");
    category.Parent = QStringLiteral("p1");
    category.CategoryCode = QStringLiteral("T");
    category.DOCSIZE = 5'000'000'000LL;
    category.TAVLOFLASHCOUNT = 7;
    category.SUBCATEGORYCOUNT = 3;
    category.FORMYTAVLO = true;
    category.FORMYTAVLOPHOTO = true;
    category.BlogServiceHost = QStringLiteral("h1");
    category.Save();

    EXPECT_EQ(Text(QStringLiteral("select Uri, BUSINESSFIELD, ECO_TYPE from SubjectCategory")),
              QString());
    // What another program stored in Uri is read.
    Db().ExecSQL("update SubjectCategory set Uri = 'http://stored'");

    auto loaded = TSubjectCategoryPersist(connection.get()).ByUniqueID(category.UniqueID);
    ASSERT_TRUE(loaded);
    EXPECT_EQ(loaded->Title, category.Title);
    EXPECT_EQ(loaded->Description, QStringLiteral("Summer"));
    EXPECT_EQ(loaded->Uri, QStringLiteral("http://stored"));
    EXPECT_EQ(loaded->Owner, QStringLiteral("m1"));
    EXPECT_EQ(loaded->Parent, QStringLiteral("p1"));
    EXPECT_EQ(loaded->CategoryCode, QStringLiteral("T"));
    EXPECT_EQ(loaded->DOCSIZE, 5'000'000'000LL);
    EXPECT_EQ(loaded->TAVLOFLASHCOUNT, 7);
    EXPECT_EQ(loaded->SUBCATEGORYCOUNT, 3);
    EXPECT_TRUE(loaded->FORMYTAVLO);
    EXPECT_TRUE(loaded->FORMYTAVLOPHOTO);
    EXPECT_FALSE(loaded->FORMEMBERROOT);
    EXPECT_EQ(loaded->BlogServiceHost, QStringLiteral("h1"));
    EXPECT_EQ(loaded->ECO_TYPE, QStringLiteral("22"));
}

// A flag set true is stored as "1"; a flag set false and flags never set are stored as "0".
TEST_F(Categories, EachFlagIsStoredAsOneOrZero) {
    TSubjectCategory category;
    category.SetFactory(&factory);
    category.FORMYTAVLOVIDEO = true;
    category.FORMYTAVLOAUDIO = false;
    category.Save();
    const auto row = Db().GetTable(
        "select FORMYTAVLOVIDEO, FORMYTAVLOAUDIO, FORMEMBERROOT, FORMYTAVLO from SubjectCategory");
    EXPECT_EQ(row->ValueAsText(0), QStringLiteral("1"));
    EXPECT_EQ(row->ValueAsText(1), QStringLiteral("0"));
    EXPECT_EQ(row->ValueAsText(2), QStringLiteral("0"));
    EXPECT_EQ(row->ValueAsText(3), QStringLiteral("0"));
}

// Only a stored 1 reads as true; 2, 0, -1 and NULL all read false, so a nonzero value is not
// enough to count as set.
TEST_F(Categories, FlagsReadTrueOnlyWhenTheStoredIntegerIsOne) {
    struct Case {
        const char* stored;
        bool expected;
    };
    const Case cases[] = {{"1", true}, {"2", false}, {"0", false}, {"-1", false}, {"NULL", false}};
    TSubjectCategoryPersist persist(connection.get());
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stored);
        Db().ExecSQL("delete from SubjectCategory");
        // The raw insert puts the same value into all five flag columns and bypasses Save, so
        // values other than the 1 and 0 that Save writes reach the loader.
        Db().ExecSQL(QByteArray("insert into SubjectCategory (ECO_ID, UniqueID, FORMYTAVLO, "
                                "FORMYTAVLOPHOTO, FORMEMBERROOT, FORMYTAVLOAUDIO, FORMYTAVLOVIDEO) "
                                "values ('c', 'u', ") +
                     c.stored + ", " + c.stored + ", " + c.stored + ", " + c.stored + ", " +
                     c.stored + ")");
        auto loaded = persist.ByEcoID(QStringLiteral("c"));
        ASSERT_TRUE(loaded);
        EXPECT_EQ(loaded->FORMYTAVLO, c.expected);
        EXPECT_EQ(loaded->FORMYTAVLOPHOTO, c.expected);
        EXPECT_EQ(loaded->FORMEMBERROOT, c.expected);
        EXPECT_EQ(loaded->FORMYTAVLOAUDIO, c.expected);
        EXPECT_EQ(loaded->FORMYTAVLOVIDEO, c.expected);
    }
}

// GetPathTitle finds the category by the id it is given, whatever object it is called on, and
// joins titles from the topmost ancestor down with " --> ". The walk stops at a parent id that has
// no row, and an unknown or empty id gives empty text.
TEST_F(Categories, PathTitleRunsFromTheTopDown) {
    auto a = Add(QStringLiteral("A"));
    auto b = Add(QStringLiteral("B"), a->ECO_ID);
    auto c = Add(QStringLiteral("C"), b->ECO_ID);
    auto orphan = Add(QStringLiteral("Orphan"), QStringLiteral("gone"));
    const struct {
        QString id;
        QString expected;
    } cases[] = {
        {c->ECO_ID, QStringLiteral("A --> B --> C")},
        {b->ECO_ID, QStringLiteral("A --> B")},
        {a->ECO_ID, QStringLiteral("A")},
        {orphan->ECO_ID, QStringLiteral("Orphan")}, // a missing parent adds nothing
        {QStringLiteral("missing"), QString()},
        {QString(), QString()},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(a->GetPathTitle(c.id), c.expected) << c.id.toStdString();
    }
}

// Only direct children are returned, so B1, which sits under B, is not among A's children; a
// category with no children gives a null list.
TEST_F(Categories, ChildrenAreTheDirectOnesAndAttached) {
    auto a = Add(QStringLiteral("A"));
    auto b = Add(QStringLiteral("B"), a->ECO_ID);
    Add(QStringLiteral("B1"), b->ECO_ID);
    Add(QStringLiteral("C"), a->ECO_ID);

    EXPECT_FALSE(Add(QStringLiteral("Leaf"))->GetChildren());
    const auto children = a->GetChildren();
    EXPECT_EQ(TitlesOf(children), (QStringList{QStringLiteral("B"), QStringLiteral("C")}));
    ASSERT_TRUE(children);
    // Children come back bound to the same factory and attached, so they are ready for further
    // tree calls.
    EXPECT_EQ(children->front()->Factory(), &factory);
    EXPECT_TRUE(children->front()->IsAttached());
}

// GetSubtreeCondition returns an SQL fragment that selects posts in a category or in any
// descendant. For A that means A, B, C and D, but not E and not the post with no category. The
// fragment is appended straight after "where" and after "and" with no space between, so it has to
// begin with its own separator.
TEST_F(Categories, SubtreeConditionSelectsExactlyTheSubtree) {
    // A { B { C }, D }   E
    auto a = Add(QStringLiteral("A"));
    auto b = Add(QStringLiteral("B"), a->ECO_ID);
    auto c = Add(QStringLiteral("C"), b->ECO_ID);
    auto d = Add(QStringLiteral("D"), a->ECO_ID);
    auto e = Add(QStringLiteral("E"));
    for (const auto* category : {a.get(), b.get(), c.get(), d.get(), e.get()}) {
        AddPost(QStringLiteral("in ") + category->Title, category->ECO_ID);
    }
    AddPost(QStringLiteral("uncategorised"), QString());

    const struct {
        TSubjectCategory* category;
        QStringList expected;
    } cases[] = {
        {a.get(),
         {QStringLiteral("in A"), QStringLiteral("in B"), QStringLiteral("in C"),
          QStringLiteral("in D")}},
        {b.get(), {QStringLiteral("in B"), QStringLiteral("in C")}},
        {c.get(), {QStringLiteral("in C")}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.category->Title.toStdString());
        EXPECT_EQ(Titles(QStringLiteral("select Title from Post where") +
                         c.category->GetSubtreeCondition()),
                  c.expected);
        // After another criterion, as the item queries append it, that one still holds.
        EXPECT_EQ(Titles(QStringLiteral("select Title from Post where Title = 'in C' and") +
                         c.category->GetSubtreeCondition()),
                  QStringList{QStringLiteral("in C")});
        // GetPosts returns the same set of posts as attached objects, so it agrees with the SQL
        // condition case by case.
        const auto posts = c.category->GetPosts();
        EXPECT_EQ(TitlesOf(posts), c.expected);
        ASSERT_TRUE(posts);
        EXPECT_TRUE(posts->front()->IsAttached());
    }
    // A category with no posts gives a null list rather than an empty one.
    EXPECT_FALSE(Add(QStringLiteral("Empty"))->GetPosts());
}

// After SetParent, A and B are each other's parent in the table and Self is its own parent. Each
// walk stops at the first category it meets again. C's path climbs C, B, A and stops when it
// reaches B again, giving "A --> B --> C". A's path climbs A, B and stops when it reaches A again,
// giving "B --> A". The subtree ids list A, B and C once each, in that order.
TEST_F(Categories, ACycleInTheStoredTreeEndsEveryWalk) {
    auto a = Add(QStringLiteral("A"));
    auto b = Add(QStringLiteral("B"), a->ECO_ID);
    auto c = Add(QStringLiteral("C"), b->ECO_ID);
    SetParent(*a, b->ECO_ID); // A and B are each other's parent
    auto self = Add(QStringLiteral("Self"));
    SetParent(*self, self->ECO_ID);
    AddPost(QStringLiteral("in A"), a->ECO_ID);
    AddPost(QStringLiteral("in C"), c->ECO_ID);
    AddPost(QStringLiteral("in Self"), self->ECO_ID);

    EXPECT_EQ(a->GetPathTitle(c->ECO_ID), QStringLiteral("A --> B --> C"));
    EXPECT_EQ(a->GetPathTitle(a->ECO_ID), QStringLiteral("B --> A"));
    EXPECT_EQ(a->GetPathTitle(self->ECO_ID), QStringLiteral("Self"));
    EXPECT_EQ(TitlesOf(a->GetPosts()),
              (QStringList{QStringLiteral("in A"), QStringLiteral("in C")}));
    EXPECT_EQ(TitlesOf(self->GetPosts()), QStringList{QStringLiteral("in Self")});
    EXPECT_EQ(CategorySubtreeIds(connection.get(), a->ECO_ID),
              (QStringList{a->ECO_ID, b->ECO_ID, c->ECO_ID}));
}

// Titles match ignoring case, and so do ids; when both an id and a title are given, both must
// match, so Trips' id with O'Neil's title finds nothing. Titles that hold quotes are found by
// their own text, and a title shaped like an SQL condition matches no row.
TEST_F(Categories, FindCategoryByIdAndTitle) {
    auto trips = Add(QStringLiteral("Trips"));
    auto quoted = Add(QStringLiteral("O'Neil's"));
    const struct {
        QString id;
        QString title;
        QString expected; // "" for none
    } cases[] = {
        {QString(), QStringLiteral("Trips"), QStringLiteral("Trips")},
        {QString(), QStringLiteral("trips"), QStringLiteral("Trips")},
        {QString(), QStringLiteral("O'Neil's"), QStringLiteral("O'Neil's")},
        {trips->ECO_ID.toUpper(), QString(), QStringLiteral("Trips")},
        {quoted->ECO_ID, QStringLiteral("o'neil's"), QStringLiteral("O'Neil's")},
        {trips->ECO_ID, QStringLiteral("O'Neil's"), QString()},
        {QString(), QStringLiteral("x' or '1'='1"), QString()},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(QString(c.id + QLatin1Char('/') + c.title).toStdString());
        const auto found = trips->FindCategory(c.id, c.title);
        EXPECT_EQ(found ? found->Title : QString(), c.expected);
        if (found) {
            EXPECT_TRUE(found->IsAttached());
        }
    }
}

// A category never given a factory has no connection, so tree queries throw ETavloError instead of
// returning an empty result.
TEST_F(Categories, TreeOperationsNeedAnAttachedCategory) {
    TSubjectCategory loose;
    EXPECT_THROW(loose.GetChildren(), ETavloError);
    EXPECT_THROW(loose.GetPosts(), ETavloError);
}

// Codes must match exactly: "document" is not taken for "doc", and neither "contact" nor "" names
// a content kind.
TEST(TransferLog, EachResourceCodeNamesItsContentKindAndNoOtherDoes) {
    const struct {
        const char* code;
        std::optional<TMicroContentType> expected;
    } cases[] = {
        {"post", mtPost},           {"doc", mtDoc},
        {"clip", mtClip},           {"photo", mtPhoto},
        {"flash", mtFlash},         {"audio", mtAudio},
        {"video", mtVideo},         {"contact", std::nullopt},
        {"document", std::nullopt}, {"", std::nullopt},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(ContentTypeOfResource(QLatin1String(c.code)), c.expected) << c.code;
    }
}

// Parent is written to the ResourceType row, but a load leaves it empty.
TEST_F(Categories, AResourceTypeWritesItsParentButNeverReadsIt) {
    TResourceType type;
    type.SetFactory(&factory);
    type.TypeCode = QStringLiteral("weblog");
    type.Parent = QStringLiteral("p1");
    type.Save();
    EXPECT_EQ(Text(QStringLiteral("select Parent from ResourceType where ECO_ID = ") +
                   SqlQuote(type.ECO_ID)),
              QStringLiteral("p1"));
    auto loaded = TResourceTypePersist(connection.get()).ByEcoID(type.ECO_ID);
    ASSERT_TRUE(loaded);
    EXPECT_EQ(loaded->TypeCode, QStringLiteral("weblog"));
    EXPECT_EQ(loaded->Parent, QString());
}

TEST_F(Categories, ATransferLogLoadsTheItemItsResourceTypeNames) {
    TResourceTypePersist types(connection.get());
    // Finds an existing resource type by its TypeCode and gives its ECO_ID, or empty text when
    // there is none. The "post", "doc" and "contact" types are only looked up here, never saved,
    // so they must already be in the test database.
    const auto typeId = [&](const char* code) {
        auto type = types.Find(QLatin1String("TypeCode = ") + SqlQuote(QLatin1String(code)));
        return type ? type->ECO_ID : QString();
    };
    TResourceType unknown;
    unknown.SetFactory(&factory);
    unknown.TypeCode = QStringLiteral("weblog");
    unknown.Save();
    auto post = AddPost(QStringLiteral("Sent note"), QString());
    TDocument document;
    document.SetFactory(&factory);
    document.Title = QStringLiteral("Sent file");
    document.Save();

    // The content id is matched against an item's UniqueID, so a post's ECO_ID finds nothing. A
    // resource type resolves whenever its row exists. Content loads only when the type's code
    // names a content kind and a content id is set. An empty or missing resource type resolves
    // neither the type nor the content.
    const struct {
        const char* name;
        QString resourceType;
        QString contentId;
        bool typeResolved;
        QString contentTitle; // "" for no content object
    } cases[] = {
        {"post", typeId("post"), post->UniqueID, true, QStringLiteral("Sent note")},
        {"doc", typeId("doc"), document.UniqueID, true, QStringLiteral("Sent file")},
        {"by ECO_ID, not UniqueID", typeId("post"), post->ECO_ID, true, QString()},
        {"contact", typeId("contact"), post->UniqueID, true, QString()},
        {"unknown code", unknown.ECO_ID, post->UniqueID, true, QString()},
        {"no content id", typeId("post"), QString(), true, QString()},
        {"no resource type", QString(), post->UniqueID, false, QString()},
        {"missing resource type", QStringLiteral("gone"), post->UniqueID, false, QString()},
    };
    TTransferLogPersist logs(connection.get());
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TTransferLog log;
        log.SetFactory(&factory);
        log.ContentId = c.contentId;
        log.TransferType = QStringLiteral("new");
        log.ResourceType = c.resourceType;
        log.BlogServiceAccount = QStringLiteral("acc1");
        log.Member = QStringLiteral("m1");
        log.Save();

        auto loaded = logs.ByEcoID(log.ECO_ID);
        ASSERT_TRUE(loaded);
        EXPECT_EQ(loaded->ContentId, c.contentId);
        EXPECT_EQ(loaded->TransferType, QStringLiteral("new"));
        EXPECT_EQ(loaded->BlogServiceAccount, QStringLiteral("acc1"));
        EXPECT_EQ(loaded->Member, QStringLiteral("m1"));
        EXPECT_EQ(loaded->ResourceTypeObject != nullptr, c.typeResolved);
        EXPECT_EQ(loaded->ContentObject ? loaded->ContentObject->Title : QString(), c.contentTitle);
    }
    // Of the logs saved above, only the first pairs the post's UniqueID with the "post" type, and
    // its content is loaded as a TPost whose kind is mtPost.
    auto sentPost = logs.Find(QLatin1String("ContentId = ") + SqlQuote(post->UniqueID) +
                              QLatin1String(" and ResourceType = ") + SqlQuote(typeId("post")));
    ASSERT_TRUE(sentPost && sentPost->ContentObject);
    EXPECT_EQ(sentPost->ContentObject->ContentType(), mtPost);
    EXPECT_NE(dynamic_cast<TPost*>(sentPost->ContentObject.get()), nullptr);
}
