/*
 * Checks the blog service manager against a seeded test database: copying a stored template row
 * into a member's default account, loading accounts with their service type and host references
 * resolved, finding accounts and hosts by member, name, id and link, and writing each entity's
 * columns. The fixture gives its persistence factory the fixture's connection, keeps the ids of
 * the first two service types so tests can choose between them, and offers SavedAccount to store
 * an account in one call. Several cases pass quoted or injection-shaped text to show that lookups
 * match it literally rather than running it as SQL.
 */
#include "blog/blog_service_manager.h"

#include "core/sql_text.h"
#include "support/test_support.h"

#include <gtest/gtest.h>

using namespace tavlo;

namespace {

// Fixture that needs at least two seeded service types and keeps their ids in the order
// GetServiceTypes returns them.
class BlogServices : public test::DatabaseFixture {
protected:
    void SetUp() override {
        DatabaseFixture::SetUp();
        // The manager holds this factory, so the factory gets the connection here, before the
        // first manager call below and before any test body runs.
        factory.SetConnection(connection.get());
        auto types = manager.GetServiceTypes();
        // A fatal assertion in SetUp ends the test before the at() calls can run on a list with
        // fewer than two types.
        ASSERT_TRUE(types && types->size() >= 2);
        firstType = types->at(0)->ECO_ID;
        secondType = types->at(1)->ECO_ID;
    }

    // Sets the member, name, link and type, saves the account through the fixture's factory and
    // hands ownership to the caller; an omitted link or type is stored as an empty QString.
    std::unique_ptr<TBlogServiceAccount> SavedAccount(const QString& member, const QString& name,
                                                      const QString& link = {},
                                                      const QString& type = {}) {
        auto account = std::make_unique<TBlogServiceAccount>();
        account->SetFactory(&factory);
        account->Member = member;
        account->AccountName = name;
        account->BlogLink = link;
        account->BlogServiceType = type;
        account->Save();
        return account;
    }

    TPersistFactory factory;
    TBlogServiceManager manager{&factory};
    QString firstType;
    QString secondType;
};

} // namespace

// With the template row deleted, CreateDefaultAccount must return 0 without throwing and add no
// row, and DemoUserName, which reads the template's UserName, gives an empty string.
TEST_F(BlogServices, AMemberCreatedWithoutTheTemplateGetsNoAccountAndNoError) {
    Db().ExecSQL("delete from BlogServiceAccount");
    // Starts at -1 so that an exception, which leaves it unassigned, cannot pass as a result of 0.
    int result = -1;
    EXPECT_NO_THROW(result = manager.CreateDefaultAccount(QStringLiteral("m1")));
    EXPECT_EQ(result, 0);
    EXPECT_EQ(Count(QStringLiteral("select count(*) from BlogServiceAccount")), 0);
    EXPECT_EQ(manager.DemoUserName(), QString());
}

TEST_F(BlogServices, ANewMembersAccountIsACopyOfTheTemplateWithoutItsHost) {
    // Values of the template's own, quotes included, so that a copy is told from defaults.
    Db().ExecSQL("update BlogServiceAccount set BlogLink = 'http://o''neil.example.org/',"
                 " AccountName = 'O''Neil''s', ApiUrl = 'http://o''neil.example.org/rpc',"
                 " UserName = 'demo@o''neil.example.org', UserPassword = 'pa''ss',"
                 " BlogServiceHost = 'h-of-template'"
                 " where ECO_ID = 'd43bbb6eeee84cb09d059aa58a8aabb0'");
    // The update has no where clause, so every row takes secondType, the template included; the
    // copy is then expected to carry this type rather than a default.
    Db().ExecSQL(
        (QStringLiteral("update BlogServiceAccount set BlogServiceType = ") + SqlQuote(secondType))
            .toUtf8());

    EXPECT_EQ(manager.CreateDefaultAccount(QStringLiteral("m1")), 0);

    auto accounts = manager.GetAccounts(QStringLiteral("m1"));
    ASSERT_TRUE(accounts);
    ASSERT_EQ(accounts->size(), 1u);
    const TBlogServiceAccount& account = *accounts->front();
    // The copy is a new row with its own id, not the template handed to the member.
    EXPECT_NE(account.ECO_ID, TBlogServiceManager::kTemplateAccountId);
    // The doubled quotes in the SQL come back as single apostrophes, so each value was copied and
    // reloaded unchanged.
    EXPECT_EQ(account.BlogLink, QStringLiteral("http://o'neil.example.org/"));
    EXPECT_EQ(account.AccountName, QStringLiteral("O'Neil's"));
    EXPECT_EQ(account.ApiUrl, QStringLiteral("http://o'neil.example.org/rpc"));
    EXPECT_EQ(account.UserName, QStringLiteral("demo@o'neil.example.org"));
    EXPECT_EQ(account.UserPassword, QStringLiteral("pa'ss"));
    EXPECT_EQ(account.BlogServiceType, secondType);
    EXPECT_EQ(account.Member, QStringLiteral("m1"));
    // The template's host id is not carried over, so the host stays empty and ServiceHost
    // unresolved even though the template had one.
    EXPECT_EQ(account.BlogServiceHost, QString());
    EXPECT_FALSE(account.ServiceHost);
    ASSERT_TRUE(account.ServiceType);
    EXPECT_EQ(account.ServiceType->ECO_ID, secondType);
    EXPECT_TRUE(account.IsAttached());
    EXPECT_TRUE(account.ServiceType->IsAttached());
    // The new row's ECO_TYPE must equal the eco_type registered for the BlogServiceAccount class,
    // the same as for any account saved normally.
    EXPECT_EQ(Text(QStringLiteral("select ECO_TYPE from BlogServiceAccount where Member = 'm1'")),
              Text(QStringLiteral("select eco_type from eco_type where classname = "
                                  "'BlogServiceAccount'")));
    // The template stays as it was, ownerless.
    EXPECT_EQ(Count(QStringLiteral("select count(*) from BlogServiceAccount where Member = ''")),
              1);
}

// An empty member and a whitespace-only member both count as blank: nothing is created,
// GetAccounts gives a null result and a name lookup finds nothing.
TEST_F(BlogServices, NoAccountBelongsToABlankMember) {
    for (const QString& blank : {QString(), QStringLiteral("  ")}) {
        manager.CreateDefaultAccount(blank);
        EXPECT_FALSE(manager.GetAccounts(blank)) << blank.toStdString();
        EXPECT_FALSE(manager.FindAccountByName(blank, QStringLiteral("Tavlo Demo Blog")));
    }
    // Only the ownerless template row is left after both attempts.
    EXPECT_EQ(Count(QStringLiteral("select count(*) from BlogServiceAccount")), 1);
}

// Each column holds a different one-letter value, and the concatenation in a fixed column order
// must read t,n,a,u,p,l,m,h; any two swapped columns would reorder the letters.
TEST_F(BlogServices, AccountColumnsAreWrittenWhereTheTableHasThem) {
    TBlogServiceAccount account;
    account.SetFactory(&factory);
    account.BlogServiceType = QStringLiteral("t");
    account.AccountName = QStringLiteral("n");
    account.ApiUrl = QStringLiteral("a");
    account.UserName = QStringLiteral("u");
    account.UserPassword = QStringLiteral("p");
    account.BlogLink = QStringLiteral("l");
    account.Member = QStringLiteral("m");
    account.BlogServiceHost = QStringLiteral("h");
    account.Save();
    EXPECT_EQ(Text(QStringLiteral("select BlogServiceType || AccountName || ApiUrl || UserName ||"
                                  " UserPassword || BlogLink || Member || BlogServiceHost"
                                  " from BlogServiceAccount where Member = 'm'")),
              QStringLiteral("tnauplmh"));

    // The same check for a host's three columns, expecting h,n,t.
    TBlogServiceHost host;
    host.SetFactory(&factory);
    host.Host = QStringLiteral("h");
    host.HostName = QStringLiteral("n");
    host.BlogServiceType = QStringLiteral("t");
    host.Save();
    EXPECT_EQ(Text(QStringLiteral("select Host || HostName || BlogServiceType from "
                                  "BlogServiceHost")),
              QStringLiteral("hnt"));

    // For the type the direction is reversed: the stored columns are compared with the values the
    // persist class loaded, which checks the read mapping.
    auto type = TBlogServiceTypePersist(connection.get()).ByEcoID(firstType);
    ASSERT_TRUE(type);
    EXPECT_EQ(Text(QStringLiteral("select Title || TypeCode || ApiURL from BlogServiceType"
                                  " where ECO_ID = ") +
                   SqlQuote(firstType)),
              QString(type->Title + type->TypeCode + type->ApiURL));
}

TEST_F(BlogServices, LoadingResolvesReferencesAndLeavesDanglingOnesEmpty) {
    // One account gets a real type and a host, the other gets ids that match no row; loading must
    // resolve the first fully and leave the second's references null.
    auto good = SavedAccount(QStringLiteral("m1"), QStringLiteral("good"),
                             QStringLiteral("http://a.example.com/"), firstType);
    ASSERT_TRUE(manager.FindOrCreateHost(*good));
    // FindOrCreateHost only sets the account's host id, so the account is saved again to put the
    // reference in the table before reloading.
    good->Save();
    auto dangling = SavedAccount(QStringLiteral("m1"), QStringLiteral("dangling"));
    // Set after the first save and saved again, so these ids exist only as text in the row.
    dangling->BlogServiceType = QStringLiteral("gone-type");
    dangling->BlogServiceHost = QStringLiteral("gone-host");
    dangling->Save();

    auto loaded = manager.FindAccountById(good->ECO_ID);
    ASSERT_TRUE(loaded && loaded->ServiceType && loaded->ServiceHost);
    EXPECT_EQ(loaded->ServiceType->ECO_ID, firstType);
    EXPECT_EQ(loaded->ServiceHost->Host, QStringLiteral("a.example.com"));
    ASSERT_TRUE(loaded->ServiceHost->ServiceType);
    EXPECT_EQ(loaded->ServiceHost->ServiceType->ECO_ID, firstType);
    EXPECT_TRUE(loaded->ServiceHost->IsAttached());
    EXPECT_TRUE(loaded->ServiceHost->ServiceType->IsAttached());

    auto broken = manager.FindAccountById(dangling->ECO_ID);
    ASSERT_TRUE(broken);
    EXPECT_FALSE(broken->ServiceType);
    EXPECT_FALSE(broken->ServiceHost);
    // An unresolved reference still keeps its raw id text.
    EXPECT_EQ(broken->BlogServiceHost, QStringLiteral("gone-host"));
}

TEST_F(BlogServices, AMembersAccountsComeInTableOrderAndOnlyTheirs) {
    // Ids against the order of insertion, so that an id-ordered list shows.
    for (const char* id : {"z1", "m2", "a1"}) {
        TBlogServiceAccount account;
        account.SetFactory(&factory);
        account.ECO_ID = QLatin1String(id);
        // The first letter chooses the owner: m2 for the id starting with 'm', m1 for both others.
        account.Member = id[0] == 'm' ? QStringLiteral("m2") : QStringLiteral("m1");
        account.AccountName = id[0] == 'z' ? QStringLiteral("zeta") : QStringLiteral("alpha");
        account.Save();
    }

    auto accounts = manager.GetAccounts(QStringLiteral("m1"));
    ASSERT_TRUE(accounts);
    ASSERT_EQ(accounts->size(), 2u);
    EXPECT_EQ(accounts->at(0)->AccountName, QStringLiteral("zeta"));
    EXPECT_EQ(accounts->at(1)->AccountName, QStringLiteral("alpha"));
    EXPECT_TRUE(accounts->at(1)->IsAttached());
    // A member with no accounts gives a null list, not an empty one.
    EXPECT_FALSE(manager.GetAccounts(QStringLiteral("m3")));
}

TEST_F(BlogServices, AccountsAreFoundByNameForTheirMemberAndById) {
    auto mine = SavedAccount(QStringLiteral("m1"), QStringLiteral("Diary 'A'"));
    auto theirs = SavedAccount(QStringLiteral("m2"), QStringLiteral("Diary 'A'"));

    struct Case {
        QString member, name;
        QString expected; // ECO_ID, "" for none
    };
    // Equal names under two members each find only their own account; a differently cased name, an
    // unknown member, an always-true SQL fragment and an empty name all find nothing.
    const Case cases[] = {
        {QStringLiteral("m1"), QStringLiteral("Diary 'A'"), mine->ECO_ID},
        {QStringLiteral("m2"), QStringLiteral("Diary 'A'"), theirs->ECO_ID},
        {QStringLiteral("m1"), QStringLiteral("diary 'a'"), {}},
        {QStringLiteral("m3"), QStringLiteral("Diary 'A'"), {}},
        {QStringLiteral("m1"), QStringLiteral("x' or '1'='1"), {}},
        {QStringLiteral("m1"), {}, {}},
    };
    for (const Case& c : cases) {
        auto found = manager.FindAccountByName(c.member, c.name);
        EXPECT_EQ(found ? found->ECO_ID : QString(), c.expected)
            << c.member.toStdString() << " / " << c.name.toStdString();
        if (found) {
            EXPECT_TRUE(found->IsAttached());
        }
    }

    ASSERT_TRUE(manager.FindAccountById(theirs->ECO_ID));
    EXPECT_EQ(manager.FindAccountById(theirs->ECO_ID)->Member, QStringLiteral("m2"));
    // An id shaped like an injected condition finds nothing, and neither does an empty id.
    EXPECT_FALSE(manager.FindAccountById(QStringLiteral("' or ''='")));
    EXPECT_FALSE(manager.FindAccountById(QString()));
}

// The first two accounts share host text and type though their links differ in form, so they share
// one host row; the third has the other type and gets its own row, two rows in all.
TEST_F(BlogServices, AccountsShareTheHostRowOfTheirHostAndServiceType) {
    auto first = SavedAccount(QStringLiteral("m1"), QStringLiteral("one"),
                              QStringLiteral("http://blog.example.com/one/"), firstType);
    auto second = SavedAccount(QStringLiteral("m2"), QStringLiteral("two"),
                               QStringLiteral("blog.example.com/two"), firstType);
    auto third = SavedAccount(QStringLiteral("m1"), QStringLiteral("three"),
                              QStringLiteral("https://blog.example.com/three"), secondType);

    // Called in order: the first call creates the host row and the second finds it.
    TBlogServiceHost* firstHost = manager.FindOrCreateHost(*first);
    TBlogServiceHost* secondHost = manager.FindOrCreateHost(*second);
    TBlogServiceHost* thirdHost = manager.FindOrCreateHost(*third);
    ASSERT_TRUE(firstHost && secondHost && thirdHost);

    EXPECT_EQ(Count(QStringLiteral("select count(*) from BlogServiceHost")), 2);
    EXPECT_EQ(first->BlogServiceHost, firstHost->ECO_ID);
    EXPECT_EQ(second->BlogServiceHost, first->BlogServiceHost);
    EXPECT_NE(third->BlogServiceHost, first->BlogServiceHost);
    EXPECT_EQ(thirdHost->Host, QStringLiteral("blog.example.com"));
    EXPECT_EQ(thirdHost->BlogServiceType, secondType);
    ASSERT_TRUE(firstHost->ServiceType);
    EXPECT_EQ(firstHost->ServiceType->ECO_ID, firstType);
    EXPECT_TRUE(secondHost->IsAttached());

    // The account is pointed at its host, not saved: that is its caller's step.
    EXPECT_EQ(
        Text(QStringLiteral("select BlogServiceHost from BlogServiceAccount where ECO_ID = ") +
             SqlQuote(first->ECO_ID)),
        QString());

    auto found = manager.FindHost(QStringLiteral("blog.example.com"), secondType);
    ASSERT_TRUE(found);
    EXPECT_EQ(found->ECO_ID, third->BlogServiceHost);
    EXPECT_EQ(Text(QStringLiteral("select ECO_TYPE from BlogServiceHost where ECO_ID = ") +
                   SqlQuote(found->ECO_ID)),
              QStringLiteral("32"));
}

TEST_F(BlogServices, TheHostIsReadFromTheBlogLinkOrIsNone) {
    const struct {
        const char* link;
        const char* host;
    } cases[] = {
        {"http://blog.example.com/", "blog.example.com"},
        {"  HTTPS://Blog.Example.com:8443/me/index.php?x=1  ", "Blog.Example.com"},
        {"blog.example.com/me", "blog.example.com"},
        {"blog.example.com", "blog.example.com"},
        {"http://xn--fsq.example/", "xn--fsq.example"},
        {"", ""},
        {"   ", ""},
        {"http://", ""},
        {"http:///only/a/path", ""},
        {"/only/a/path", ""},
        {"?q=1", ""},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(TBlogServiceManager::HostOfLink(QString::fromUtf8(c.link)),
                  QString::fromUtf8(c.host))
            << c.link;
    }
}

TEST_F(BlogServices, ALinkWithoutAHostLeavesTheAccountWithoutOne) {
    // Once a host exists, a link with no host makes FindOrCreateHost return null and clear both
    // the host id and the resolved host, without adding a blank host row.
    auto account = SavedAccount(QStringLiteral("m1"), QStringLiteral("one"),
                                QStringLiteral("http://blog.example.com/"), firstType);
    ASSERT_TRUE(manager.FindOrCreateHost(*account));

    account->BlogLink = QStringLiteral("http://");
    EXPECT_EQ(manager.FindOrCreateHost(*account), nullptr);
    EXPECT_EQ(account->BlogServiceHost, QString());
    EXPECT_FALSE(account->ServiceHost);
    EXPECT_EQ(Count(QStringLiteral("select count(*) from BlogServiceHost")), 1);
    EXPECT_EQ(Count(QStringLiteral("select count(*) from BlogServiceHost where trim(Host) = ''")),
              0);
}

// A quote in the host name is stored and matched as plain text, and injection-shaped host or type
// values match nothing.
TEST_F(BlogServices, AHostNameWithAQuoteIsFoundNotInjected) {
    auto account = SavedAccount(QStringLiteral("m1"), QStringLiteral("one"),
                                QStringLiteral("http://o'brien.example.com/blog/"), firstType);
    TBlogServiceHost* created = manager.FindOrCreateHost(*account);
    ASSERT_TRUE(created);
    EXPECT_EQ(created->Host, QStringLiteral("o'brien.example.com"));
    const QString createdId = created->ECO_ID;

    // Found again rather than created twice.
    EXPECT_EQ(manager.FindOrCreateHost(*account)->ECO_ID, createdId);
    EXPECT_EQ(Count(QStringLiteral("select count(*) from BlogServiceHost")), 1);

    auto found = manager.FindHost(QStringLiteral("o'brien.example.com"), firstType);
    ASSERT_TRUE(found);
    EXPECT_EQ(found->ECO_ID, createdId);
    EXPECT_FALSE(manager.FindHost(QStringLiteral("x' or '1'='1"), firstType));
    EXPECT_FALSE(
        manager.FindHost(QStringLiteral("o'brien.example.com"), QStringLiteral("' or ''='")));
}

TEST_F(BlogServices, AnUpdatedTypeOrHostKeepsModifiedAsStoredText) {
    // Stored Modified keeps whole seconds only: the 789 ms are dropped and the text reads as
    // yyyy-MM-dd hh:mm:ss in both tables.
    const QDateTime modified(QDate(2024, 2, 29), QTime(13, 5, 7, 789));
    TBlogServiceHost host;
    host.SetFactory(&factory);
    host.Host = QStringLiteral("blog.example.com");
    host.BlogServiceType = firstType;
    // Saved once first, so the later Save is an update of an existing row.
    host.Save();

    auto type = TBlogServiceTypePersist(connection.get()).ByEcoID(firstType);
    ASSERT_TRUE(type);
    type->SetFactory(&factory);
    type->Title = QStringLiteral("Renamed");
    type->Modified = modified;
    type->Save();
    host.HostName = QStringLiteral("Example");
    host.Modified = modified;
    host.Save();

    for (const char* table : {"BlogServiceType", "BlogServiceHost"}) {
        EXPECT_EQ(Text(QStringLiteral("select Modified from %1 where Modified like '2024%'")
                           .arg(QLatin1String(table))),
                  QStringLiteral("2024-02-29 13:05:07"))
            << table;
    }
    EXPECT_EQ(Count(QStringLiteral("select count(*) from BlogServiceType where Title = 'Renamed'")),
              1);
    // Still one host row: the second Save updated rather than inserted.
    EXPECT_EQ(Count(QStringLiteral("select count(*) from BlogServiceHost")), 1);
}

TEST_F(BlogServices, ServiceTypesComeInTableOrder) {
    // GetServiceTypes must list the types in rowid order, compared position by position.
    auto types = manager.GetServiceTypes();
    ASSERT_TRUE(types);
    const auto table = Db().GetTable("select ECO_ID from BlogServiceType order by rowid");
    // size() is unsigned and RowCount an int, hence the cast.
    ASSERT_EQ(static_cast<int>(types->size()), table->RowCount());
    for (int r = 0; r < table->RowCount(); ++r) {
        table->MoveTo(r);
        EXPECT_EQ(types->at(r)->ECO_ID, table->ValueAsText(0));
    }
}

// The demo name is the template's UserName; IsDemoAccount matches it ignoring case and a leading
// space, while another name or an empty one does not match.
TEST_F(BlogServices, TheDemoAccountIsKnownByTheTemplatesUserName) {
    const QString demo = manager.DemoUserName();
    ASSERT_FALSE(demo.isEmpty());
    EXPECT_EQ(demo, Text(QStringLiteral("select UserName from BlogServiceAccount")));

    const struct {
        QString userName;
        bool demo;
    } cases[] = {
        {demo, true},
        {demo.toUpper(), true},
        {QLatin1Char(' ') + demo, true},
        {QStringLiteral("someone@example.com"), false},
        {QString(), false},
    };
    for (const auto& c : cases) {
        // These accounts are never saved, so no factory is attached.
        TBlogServiceAccount account;
        account.UserName = c.userName;
        EXPECT_EQ(manager.IsDemoAccount(account), c.demo) << c.userName.toStdString();
    }

    // With no template the demo name is empty, and even a blank account must not count as the demo
    // one.
    Db().ExecSQL("delete from BlogServiceAccount");
    TBlogServiceAccount blank;
    EXPECT_FALSE(manager.IsDemoAccount(blank));
}
