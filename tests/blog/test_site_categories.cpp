/*
 * Tests how site categories and blog categories are fetched, stored and updated, and how a blog
 * account is checked. The fixture opens a test database, serves a temporary folder through a local
 * web server, and saves an account that points at it. Each test then writes an answer file for the
 * server to return and runs the fetch-and-store path through `Sync`, or talks to a local XML-RPC
 * peer. Results are read back from the `SubjectCategory` and `BlogServiceHost` tables.
 */
#include "blog/blog_service.h"
#include "blog/blog_service_manager.h"
#include "blog/rpc_peer.h"
#include "blog/site_categories.h"
#include "core/tavlo_error.h"

#include "support/test_support.h"
#include "support/web_server.h"

#include <QTcpServer>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace tavlo;

namespace {

// Three entries: a top category, a child that names it by both ids, and one with no uid. The sync
// tests expect a count of 2, so an entry without a uid is not stored.
const char* const kList = R"([
  {"eco_id": "e-top", "uid": "u-top", "title": "Travel", "description": "Trips",
   "parent_eco_id": "", "parent_uid": ""},
  {"eco_id": "e-sub", "uid": "u-sub", "title": "Asia", "description": "",
   "parent_eco_id": "e-top", "parent_uid": "u-top"},
  {"eco_id": "e-none", "title": "No uid, passed over"}
])";

// `factory` is declared before `manager` because `manager` takes its address when it is
// constructed, and members are constructed in declaration order.
class SiteCategories : public test::DatabaseFixture {
protected:
    void SetUp() override {
        // The base `SetUp` runs first because it opens the `connection` that the factory is given
        // next.
        DatabaseFixture::SetUp();
        factory.SetConnection(connection.get());
        ASSERT_TRUE(site.isValid());
        // The server serves the temporary folder, so a file written under it becomes the answer at
        // the matching path.
        web = std::make_unique<test::LocalWebServer>(site.path());
        ASSERT_TRUE(web->Started()) << web->Error();
        account.SetFactory(&factory);
        account.BlogLink = web->Url(QStringLiteral("/blog/"));
        // The account uses the manager's first service type. Categories stored through it are
        // expected to get a non-empty `BlogServiceHost`, and `Rows` filters on that.
        account.BlogServiceType = manager.GetServiceTypes()->front()->ECO_ID;
        account.Member = QStringLiteral("m1");
        account.Save();
    }

    // Every sync request reads this file, so writing it sets the server's next answer.
    void Serve(const QByteArray& answer) {
        test::WriteFile(site.filePath(QStringLiteral("dataapi/category.aspx")), answer);
    }
    // Fetches the list from the account's URL with a timeout of 10000 and stores it. The result is
    // the count that the store call returns.
    int Sync() {
        return StoreSiteCategories(factory, manager, account,
                                   FetchSiteCategories(SiteCategoriesUrl(account), 10000));
    }
    // Joins the stored categories, ordered by title, into one string: the fields are separated by
    // '|' and the rows by ';'. The last field is 1 when the category has a host. It returns an
    // empty string when no row matches.
    QString Rows() {
        return Text(QStringLiteral(
            "select group_concat(ECO_ID || '|' || UniqueID || '|' || Title || '|' || Parent || '|'"
            " || FORMYTAVLO || '|' || (BlogServiceHost <> ''), ';') from (select * from"
            " SubjectCategory where BlogServiceHost <> '' order by Title)"));
    }

    TPersistFactory factory;
    // Constructed from the `factory` declared just above.
    TBlogServiceManager manager{&factory};
    QTemporaryDir site;
    std::unique_ptr<test::LocalWebServer> web;
    TBlogServiceAccount account;
};

} // namespace

TEST_F(SiteCategories, TheListIsAskedAtTheHostOfTheBlog) {
    EXPECT_EQ(SiteCategoriesUrl(account).toString(),
              web->Base() + QStringLiteral("/dataapi/category.aspx?type=site&a=list"));
    TBlogServiceAccount bare;
    bare.BlogLink = QStringLiteral("blog.example.org/ann/");
    EXPECT_EQ(SiteCategoriesUrl(bare).toString(),
              QStringLiteral("http://blog.example.org/dataapi/category.aspx?type=site&a=list"));
    bare.BlogLink = QString();
    EXPECT_TRUE(SiteCategoriesUrl(bare).isEmpty());
}

TEST_F(SiteCategories, TwoSyncsMakeTheCategoriesOnceAndThenUpdateThem) {
    Serve(kList);
    // Two of the three entries are stored; the entry without a uid is left out.
    EXPECT_EQ(Sync(), 2);
    const QString first = Rows();
    // "Asia" sorts before "Travel". The child's `Parent` holds the top entry's ECO_ID, "e-top",
    // and the top entry's `Parent` is empty.
    EXPECT_EQ(first, QStringLiteral("e-sub|u-sub|Asia|e-top|1|1;e-top|u-top|Travel||1|1"));
    EXPECT_EQ(Count(QStringLiteral("select count(*) from BlogServiceHost")), 1);

    QByteArray renamed = kList;
    // Both the title and the eco_id of the child change, but its uid stays "u-sub". The result
    // below shows that rows are matched by uid.
    renamed.replace("\"Asia\"", "\"East Asia\"").replace("\"e-sub\"", "\"e-other\"");
    Serve(renamed);
    EXPECT_EQ(Sync(), 2);
    // Updated in place: the stored ECO_ID stays, the host row too.
    EXPECT_EQ(Rows(), QStringLiteral("e-sub|u-sub|East Asia|e-top|1|1;e-top|u-top|Travel||1|1"));
    EXPECT_EQ(Count(QStringLiteral("select count(*) from BlogServiceHost")), 1);
}

TEST_F(SiteCategories, AnAnswerThatIsNoListOrAFailedRequestStoresNothing) {
    for (const QByteArray& answer :
         {QByteArray("{\"uid\": \"u\"}"), QByteArray("not json"), QByteArray("")}) {
        Serve(answer);
        // A JSON object, text that is not JSON, and an empty body each give -1 and raise nothing.
        EXPECT_EQ(Sync(), -1) << answer.toStdString();
    }
    // Without the file, the request itself fails, and that is raised as `ETavloError` instead of a
    // count.
    QFile::remove(site.filePath(QStringLiteral("dataapi/category.aspx")));
    EXPECT_THROW(Sync(), ETavloError);
    EXPECT_EQ(Rows(), QString());
    EXPECT_EQ(Count(QStringLiteral("select count(*) from BlogServiceHost")), 0);
}

// One call to `CheckBlogAccount` tells apart acceptance, a refused login, an address that does not
// answer XML-RPC, a refused connection and an address that is not a URL. Each case gives its own
// message.
TEST(BlogAccountCheck, OneCallTellsALoginTakenARefusedOneAndAnAddressWithNoBlog) {
    test::RpcPeer peer;
    ASSERT_GT(peer.port, 0) << peer.error.toStdString();
    // Listening and then closing gives a local port that nothing listens on, which is used for the
    // connection-refused case.
    QTcpServer closed;
    ASSERT_TRUE(closed.listen(QHostAddress::LocalHost));
    const int nowhere = closed.serverPort();
    closed.close();
    const QString base = QStringLiteral("http://127.0.0.1:%1").arg(peer.port);
    const struct {
        TBlogApiFamily family;
        QString endpoint;
        const char* password;
        bool accepted;
        bool loginRefused;
        QString message;
        // The method the peer is expected to have received last. It is `nullptr` where the request
        // never reaches the peer, so the check on the peer is skipped.
        const char* method;
    } cases[] = {
        {TBlogApiFamily::MetaWeblog, base + QStringLiteral("/blog/xmlrpc.php"), "secret", true,
         false, QString(), "blogger.getUsersBlogs"},
        {TBlogApiFamily::WordPress, base + QStringLiteral("/blog/xmlrpc.php"), "secret", true,
         false, QString(), "wp.getUsersBlogs"},
        {TBlogApiFamily::WordPress, base + QStringLiteral("/blog/xmlrpc.php"), "wrong", false, true,
         QStringLiteral("The blog refused the account: Incorrect username or password."),
         "wp.getUsersBlogs"},
        {TBlogApiFamily::MetaWeblog, base + QStringLiteral("/noxml"), "secret", false, false,
         QStringLiteral("The address does not answer as a blog interface (XML-RPC). Please "
                        "check the API endpoint."),
         "blogger.getUsersBlogs"},
        {TBlogApiFamily::MetaWeblog, QStringLiteral("http://127.0.0.1:%1/xmlrpc.php").arg(nowhere),
         "secret", false, false,
         QStringLiteral("Nothing answers at http://127.0.0.1:%1/xmlrpc.php: the connection was "
                        "refused.")
             .arg(nowhere),
         nullptr},
        {TBlogApiFamily::MetaWeblog, QStringLiteral("http://"), "secret", false, false,
         QStringLiteral("The API endpoint is not a web address. Please check it."), nullptr},
    };
    for (const auto& c : cases) {
        TBlogServiceAccount account;
        account.BlogLink = QStringLiteral("http://127.0.0.1/");
        account.ApiUrl = c.endpoint;
        account.UserName = QStringLiteral("ann");
        account.UserPassword = QLatin1String(c.password);
        // The check is run with a null third argument and a timeout of 10000. An accepted account
        // gives blog id "1".
        const TBlogAccountCheck check = CheckBlogAccount(account, c.family, nullptr, 10000);
        EXPECT_EQ(check.accepted, c.accepted) << c.endpoint.toStdString();
        EXPECT_EQ(check.loginRefused, c.loginRefused) << c.endpoint.toStdString();
        EXPECT_EQ(check.message, c.message) << c.endpoint.toStdString();
        if (c.accepted) {
            EXPECT_EQ(check.blogId, QStringLiteral("1"));
        }
        if (c.method != nullptr) {
            // The method name is looked up in the body of the last request the peer received.
            EXPECT_TRUE(peer.Last(".body").contains(QByteArray("<methodName>").append(c.method)))
                << c.method;
        }
    }
}

// For each API family, the peer's two categories are fetched and stored. The second store writes
// no new rows; it fills the same two rows.
TEST_F(SiteCategories, AnOrdinaryBlogsCategoriesAreReadFromTheBlogAndStoredOnce) {
    test::RpcPeer peer;
    ASSERT_GT(peer.port, 0) << peer.error.toStdString();
    account.BlogLink = QStringLiteral("http://127.0.0.1:%1/").arg(peer.port);
    account.ApiUrl = QStringLiteral("http://127.0.0.1:%1/blog/xmlrpc.php").arg(peer.port);
    account.UserName = QStringLiteral("ann");
    account.UserPassword = QStringLiteral("secret");
    for (const TBlogApiFamily family : {TBlogApiFamily::MetaWeblog, TBlogApiFamily::WordPress}) {
        // The parent comes first, with an empty `parentId`. "Hills" names its parent by the blog's
        // id "1".
        const std::vector<TBlogCategory> list = FetchBlogCategories(account, family, 10000);
        ASSERT_EQ(list.size(), 2u);
        EXPECT_EQ(list[0].title, QStringLiteral("Walks"));
        EXPECT_EQ(list[0].parentId, QString());
        EXPECT_EQ(list[1].title, QStringLiteral("Hills"));
        EXPECT_EQ(list[1].parentId, QStringLiteral("1"));
        EXPECT_EQ(StoreBlogCategories(factory, manager, account, list), 2);
    }
    // The WordPress family, which ran last, asks for categories with `wp.getTerms`.
    EXPECT_TRUE(peer.Last(".body").contains("<methodName>wp.getTerms</methodName>"));
    // Both runs wrote the same two rows; the child points at its parent.
    EXPECT_EQ(Count(QStringLiteral("select count(*) from SubjectCategory where BlogServiceHost"
                                   " <> ''")),
              2);
    // The stored child's `Parent` is mapped from the blog's id to the ECO_ID of the stored parent,
    // so the self-join finds the pair.
    EXPECT_EQ(Text(QStringLiteral("select c.Title || '<' || p.Title from SubjectCategory c join"
                                  " SubjectCategory p on c.Parent = p.ECO_ID")),
              QStringLiteral("Hills<Walks"));
    EXPECT_EQ(ApiFamilyOfType(QStringLiteral("wordpress")), TBlogApiFamily::WordPress);
    EXPECT_EQ(ApiFamilyOfType(QStringLiteral("metaweblog")), TBlogApiFamily::MetaWeblog);
    // A service type that is not "wordpress" or "metaweblog" maps to `Other`.
    EXPECT_EQ(ApiFamilyOfType(QStringLiteral("bloggerv1")), TBlogApiFamily::Other);

    account.UserPassword = QStringLiteral("wrong");
    // A refused login must raise with the blog's fault text, not return an empty list.
    try {
        FetchBlogCategories(account, TBlogApiFamily::MetaWeblog, 10000);
        ADD_FAILURE() << "a refused login gave categories";
    } catch (const ETavloError& e) {
        EXPECT_EQ(e.Message(),
                  QStringLiteral("The blog refused the account: Incorrect username or password."));
    }
}
