/*
 * Exercises tag handling against a test database. The fixture saves posts through a persist
 * factory bound to the fixture's connection. It feeds tag text to a TTagManager with
 * ProcessInputTags, then saves the item. It reads the resulting Tag, PostTag, MemberTag,
 * LatestUsedTag and TagGroup rows back as short sorted strings through SQL, so one expectation can
 * compare a whole table state. The cases cover first use, re-saving the same text, adding and
 * dropping links, splitting rules, joining a caller's transaction, the finders and list queries,
 * and loading links by content kind.
 */
#include "core/sql_text.h"
#include "managers/tag_manager.h"
#include "model/tags.h"

#include "support/test_support.h"

#include <gtest/gtest.h>

using namespace tavlo;

namespace {

class Tags : public test::DatabaseFixture {
protected:
    // The base SetUp runs first so that connection exists before the factory is bound to it.
    void SetUp() override {
        DatabaseFixture::SetUp();
        factory.SetConnection(connection.get());
    }

    // The post is saved at once so it has an ECO_ID before any tag row points at it; owner u1 is
    // also the default member of Tag and MemberTagCounts.
    std::unique_ptr<TPost> NewPost(const QString& owner = QStringLiteral("u1")) {
        auto post = std::make_unique<TPost>();
        post->SetFactory(&factory);
        post->Owner = owner;
        post->Save();
        return post;
    }
    // ProcessInputTags handles the tag side; the item is saved afterwards so that fields it set on
    // the item, such as TagGroup in the first case, are stored as well.
    void Tag(TMicroContent& item, const QString& text, const QString& user = QStringLiteral("u1")) {
        manager.ProcessInputTags(text, user, item);
        item.Save();
    }
    // "title:PostCount/ContentCount" of every tag, by title.
    QString TagCounts() {
        // group_concat over a subquery ordered by Title keeps the output sorted, so it does not
        // depend on the order rows were inserted.
        return Text(QStringLiteral(
            "select group_concat(Title || ':' || PostCount || '/' || ContentCount, ' ') from"
            " (select * from Tag order by Title)"));
    }
    // Only this member's MemberTag counters, joined to Tag for the title; SqlQuote turns the owner
    // into a literal that can sit in the query text.
    QString MemberTagCounts(const QString& owner = QStringLiteral("u1")) {
        return Text(QStringLiteral(
                        "select group_concat(x, ' ') from (select t.Title || ':' || m.PostCount"
                        " as x from MemberTag m join Tag t on m.Tag = t.ECO_ID where m.Owner = %1"
                        " order by t.Title)")
                        .arg(SqlQuote(owner)));
    }
    // Titles linked to one item through PostTag, sorted and comma-separated with no spaces, e.g.
    // photos,travel,work.
    QString Links(const TMicroContent& item) {
        return Text(
            QStringLiteral("select group_concat(Title, ',') from (select t.Title from PostTag l"
                           " join Tag t on l.Tag = t.ECO_ID where l.Post = %1 order by t.Title)")
                .arg(SqlQuote(item.ECO_ID)));
    }
    // Rows of a table, or of "table where ...".
    qint64 Rows(const char* table) {
        return Count(QStringLiteral("select count(*) from ") + QLatin1String(table));
    }

    TPersistFactory factory;
    // Built with the factory's address, so it uses the connection that SetUp gives that factory
    // later.
    TTagManager manager{&factory};
};

} // namespace

// Mixed case and a double space end up as three lower-case titles, and the non-ASCII bytes between
// Travel and Photos act as a separator, as the three links show; every counter starts at 1.
TEST_F(Tags, FirstTextCreatesTagsLinksMemberTagsRecentTagsAndOneGroup) {
    auto post = NewPost();
    Tag(*post, QString::fromUtf8("Work,  Travel\xEF\xBC\x9BPhotos"));
    EXPECT_EQ(Links(*post), QStringLiteral("photos,travel,work"));
    EXPECT_EQ(TagCounts(), QStringLiteral("photos:1/1 travel:1/1 work:1/1"));
    EXPECT_EQ(MemberTagCounts(), QStringLiteral("photos:1 travel:1 work:1"));
    EXPECT_EQ(Rows("LatestUsedTag"), 3);
    // The group title keeps the whole text rather than the pieces: lower-cased, with the double
    // space reduced to one.
    EXPECT_EQ(Text(QStringLiteral(
                  "select Title || ':' || PostCount || '/' || ContentCount from TagGroup")),
              QString::fromUtf8("work, travel\xEF\xBC\x9Bphotos:1/1"));
    EXPECT_EQ(post->TagGroup, QString()); // a new group is not set on the item yet

    // The same text again changes no link; the group counts the save.
    Tag(*post, QString::fromUtf8("work, travel\xEF\xBC\x9Bphotos"));
    EXPECT_EQ(Links(*post), QStringLiteral("photos,travel,work"));
    EXPECT_EQ(TagCounts(), QStringLiteral("photos:1/1 travel:1/1 work:1/1"));
    EXPECT_EQ(Text(QStringLiteral("select PostCount || '/' || ContentCount from TagGroup")),
              QStringLiteral("2/2"));
    // Only on the second save does the item carry the group's ECO_ID, and that group is still the
    // only row.
    EXPECT_EQ(post->TagGroup, Text(QStringLiteral("select ECO_ID from TagGroup")));
    EXPECT_EQ(Rows("TagGroup"), 1);
}

// Two posts of the same member get the same two tags.
TEST_F(Tags, CountersFollowLinksAddedAndRemoved) {
    auto first = NewPost();
    Tag(*first, QStringLiteral("work, travel"));
    auto second = NewPost();
    Tag(*second, QStringLiteral("work, travel"));
    // The member's counters follow every link; a tag's own grow on a member's first use only.
    EXPECT_EQ(MemberTagCounts(), QStringLiteral("travel:2 work:2"));
    EXPECT_EQ(TagCounts(), QStringLiteral("travel:1/1 work:1/1"));

    // Retagging with fewer titles removes only the dropped link; work stays linked.
    Tag(*second, QStringLiteral("work"));
    EXPECT_EQ(Links(*second), QStringLiteral("work"));
    EXPECT_EQ(MemberTagCounts(), QStringLiteral("travel:1 work:2"));
    EXPECT_EQ(TagCounts(), QStringLiteral("travel:0/0 work:1/1"));

    // Another member's first use of an existing tag counts on the tag.
    auto theirs = NewPost(QStringLiteral("u2"));
    // Upper-case Work from u2 matches the existing work row instead of making a second tag.
    Tag(*theirs, QStringLiteral("Work"), QStringLiteral("u2"));
    EXPECT_EQ(TagCounts(), QStringLiteral("travel:0/0 work:2/2"));
    EXPECT_EQ(MemberTagCounts(QStringLiteral("u2")), QStringLiteral("work:1"));

    // An empty text removes every link of the item.
    Tag(*first, QString());
    EXPECT_EQ(Links(*first), QString());
    EXPECT_EQ(MemberTagCounts(), QStringLiteral("travel:0 work:1"));
    EXPECT_EQ(TagCounts(), QStringLiteral("travel:-1/-1 work:1/1"));
}

TEST_F(Tags, PiecesAreSplitTrimmedAndMatchedAsTheRulesSay) {
    // A space does not split a tag: a run of spaces inside one becomes a single space.
    // Apostrophes, percent signs and underscores stay in the title.
    const struct {
        const char* text;
        const char* links;
    } cases[] = {
        {"a, b,", "a,b"},
        {"a  b", "a b"},
        {"it's, \xE4\xB8\xAD\xE6\x96\x87 ;100%_done", "100%_done,it's,\xE4\xB8\xAD\xE6\x96\x87"},
        {"\xE3\x80\x80x\xE3\x80\x80\xE3\x80\x80y\xE3\x80\x80", "x y"},
    };
    // Each case is tagged twice on a fresh post; the second pass shows that a re-save finds the
    // stored titles instead of adding duplicates.
    for (const auto& c : cases) {
        auto post = NewPost();
        Tag(*post, QString::fromUtf8(c.text));
        EXPECT_EQ(Links(*post), QString::fromUtf8(c.links)) << c.text;
        Tag(*post, QString::fromUtf8(c.text)); // a second save finds the same tags
        EXPECT_EQ(Links(*post), QString::fromUtf8(c.links)) << c.text;
    }
    // Rows takes a where clause after the table name; the trailing comma of "a, b," and the repeat
    // save still leave a single a row.
    EXPECT_EQ(Rows("Tag where Title = 'a'"), 1);

    // The removal test looks for the title anywhere in the text: art stays while party is there.
    auto post = NewPost();
    Tag(*post, QStringLiteral("art, party"));
    Tag(*post, QStringLiteral("party"));
    EXPECT_EQ(Links(*post), QStringLiteral("art,party"));
}

// The guard opens a transaction that is never committed. ProcessInputTags works inside it instead
// of committing on its own, so leaving the block by an exception rolls back every tag, link and
// group row.
TEST_F(Tags, TagsJoinTheCallersTransaction) {
    auto post = NewPost();
    try {
        TTransactionGuard outer(Db());
        manager.ProcessInputTags(QStringLiteral("one, two"), QStringLiteral("u1"), *post);
        // The transaction is still open after the call, so the manager did not end it.
        EXPECT_TRUE(Db().IsTransactionOpen());
        throw std::runtime_error("the caller failed later");
    } catch (const std::runtime_error&) {
    }
    EXPECT_EQ(Rows("Tag"), 0);
    EXPECT_EQ(Rows("PostTag"), 0);
    EXPECT_EQ(Rows("TagGroup"), 0);
}

// SplitTagText cuts at commas and at the other separators of the third case, but keeps the spaces
// around a piece (" b"); an empty text still gives one empty piece.
TEST(TagText, SplittingAndNormalising) {
    const struct {
        const char* text;
        QByteArrayList pieces;
    } cases[] = {
        {"a,b", {"a", "b"}},
        {"a, b", {"a", " b"}},
        {"a\xEF\xBC\x8C"
         "b\xEF\xBC\x9B"
         "c\xE3\x80\x81"
         "d|e;f",
         {"a", "b", "c", "d", "e", "f"}},
        {"ab", {"ab"}},
        {"", {""}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(TTagManager::SplitTagText(QString::fromUtf8(c.text)), test::Strings(c.pieces))
            << c.text;
    }
    // Leading and trailing spaces go, and an inner run becomes one space.
    EXPECT_EQ(NormalizeTagText(QStringLiteral("  a   b  ")), QStringLiteral("a b"));
}

// The two members' posts leave four PostTag rows: three for u1 and one for u2's gamma.
TEST_F(Tags, FindersListsAndLinkDeletion) {
    auto post = NewPost();
    Tag(*post, QStringLiteral("Alpha, beta, 100%"));
    auto other = NewPost(QStringLiteral("u2"));
    Tag(*other, QStringLiteral("gamma"), QStringLiteral("u2"));

    // With no criteria set, FindTag still returns a tag because rows exist.
    EXPECT_TRUE(manager.FindTag({}));
    // The title lookup ignores case and returns the stored lower-case title.
    EXPECT_EQ(manager.FindTag({.title = QStringLiteral("ALPHA")})->Title, QStringLiteral("alpha"));
    // A title holding quotes is compared as plain text, so nothing matches.
    EXPECT_FALSE(manager.FindTag({.title = QStringLiteral("x' or '1'='1")}));
    // A stored time stamp finds its tag (compared as a date-time, not a time of day).
    Db().ExecSQL("update Tag set Modified = '2012-03-04 17:05:09' where Title = 'beta'");
    auto stamped = manager.FindTag({.modified = QStringLiteral("2012-03-04 17:05:09")});
    ASSERT_TRUE(stamped);
    EXPECT_EQ(stamped->Title, QStringLiteral("beta"));

    // An empty filter lists all of u1's tags, in title order.
    auto all = manager.GetMemberTags(QStringLiteral("u1"), QString());
    ASSERT_TRUE(all.has_value());
    QStringList titles;
    for (const TagNode& node : *all) {
        titles.append(node.Title);
    }
    EXPECT_EQ(titles, test::Strings({"100%", "alpha", "beta"}));
    // The filter matches part of a title: 0% finds only 100%.
    auto percent = manager.GetMemberTags(QStringLiteral("u1"), QStringLiteral("0%"));
    ASSERT_TRUE(percent.has_value());
    EXPECT_EQ(percent->size(), 1u);
    // When the filter matches none of the member's tags, the result has no value at all rather
    // than an empty list.
    EXPECT_FALSE(manager.GetMemberTags(QStringLiteral("u1"), QStringLiteral("gam")).has_value());
    // With no owner the search covers every member and ignores case.
    EXPECT_EQ(manager.GetMemberTags(QString(), QStringLiteral("GAM"))->size(), 1u);

    // Without a link id nothing is deleted.
    manager.DeleteTagLink(QStringLiteral("post"), QString(), QString());
    EXPECT_EQ(Rows("PostTag"), 4);
    const QString link = Text(QStringLiteral("select ECO_ID from PostTag where Post = %1 limit 1")
                                  .arg(SqlQuote(post->ECO_ID)));
    // A link's ECO_ID deletes exactly that one PostTag row.
    manager.DeleteTagLink(QStringLiteral("post"), link, QString());
    EXPECT_EQ(Rows("PostTag"), 3);

    // Items are found through any tag row of the title.
    auto tag = manager.FindTag({.title = QStringLiteral("gamma")});
    ASSERT_TRUE(tag);
    auto posts = tag->GetPosts();
    ASSERT_TRUE(posts.has_value());
    // The only post linked to gamma is u2's.
    EXPECT_EQ(posts->front()->ECO_ID, other->ECO_ID);
    // No document carries this tag, and that reads back as no value.
    EXPECT_FALSE(tag->GetDocuments().has_value());
}

// A document is tagged, and a persist for mtDoc loads its link with that content type, the
// document as Item and the tag resolved as TagObject.
TEST_F(Tags, LinksLoadAsTheKindOfTheirTable) {
    TDocument document;
    document.SetFactory(&factory);
    document.Owner = QStringLiteral("u1");
    document.Save();
    manager.ProcessInputTags(QStringLiteral("scan"), QStringLiteral("u1"), document);
    auto links = TTagLinkPersist(connection.get(), mtDoc).All();
    ASSERT_TRUE(links.has_value());
    EXPECT_EQ(links->front()->ContentType(), mtDoc);
    EXPECT_EQ(links->front()->Item, document.ECO_ID);
    ASSERT_TRUE(links->front()->TagObject);
    EXPECT_EQ(links->front()->TagObject->Title, QStringLiteral("scan"));
}
