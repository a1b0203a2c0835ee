/*
 * Tests TBlogDiscovery, which fetches a blog's home page and reads its title, base, link and meta
 * elements and an optional RSD document. Detect then derives the client type, API link, engine
 * name, favicon and user id from them. The pure helpers are checked by tables. Every other test
 * runs against a local web server that BlogDiscoveryTest starts once per suite over a temporary
 * folder. That folder is seeded from the fixtures and extended by each test through Serve with the
 * Page, Meta, RsdLink and Rsd builders. HostedDiscovery reroutes fetches of other hosts to the
 * same server. The last tests cover failures, redirects, size and time bounds, and a page built to
 * slow pattern matching.
 */
#include "blog/blog_discovery.h"

#include "support/test_support.h"
#include "support/web_server.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QStringEncoder>
#include <QTcpServer>
#include <QTemporaryDir>
#include <QThread>
#include <QUrl>

#include <gtest/gtest.h>

#include <initializer_list>
#include <memory>
#include <utility>

namespace tavlo {
namespace {

// Case tables hold UTF-8 literals, so non-ASCII text must be read as UTF-8 and not as Latin-1.
QString U(const char* text) {
    return QString::fromUtf8(text);
}

// A local web server (tests/fixtures/discovery/serve.py) over a temporary
// folder, shared by the whole suite. Fixture files are copied in with
// "{{BASE}}" replaced by the server's address; tests add their own pages.
class BlogDiscoveryTest : public ::testing::Test {
public:
    // Failures are kept in startError_ instead of asserting here; each test's SetUp then fails
    // with that reason.
    static void SetUpTestSuite() {
        root_ = new QTemporaryDir;
        if (!root_->isValid()) {
            startError_ = "a temporary folder is missing";
            return;
        }
        server_ = new test::LocalWebServer(root_->path());
        if (!server_->Started()) {
            startError_ = server_->Error();
            return;
        }
        base_ = server_->Base();

        // Copies every fixture file except the .py scripts. "{{BASE}}" is replaced by the server
        // address, so fixture pages can hold absolute links even though the port differs per run.
        const QString fixtures = QStringLiteral(TAVLO_FIXTURES "/discovery");
        QDirIterator it(fixtures, QDir::Files, QDirIterator::Subdirectories);
        while (it.hasNext()) {
            const QString file = it.next();
            if (file.endsWith(QLatin1String(".py"))) {
                continue;
            }
            QByteArray bytes = test::ReadFile(file);
            bytes.replace("{{BASE}}", base_.toUtf8());
            // Keeps each file's path relative to the fixture folder, so "/metaweblog/..." in a URL
            // finds the copied page.
            test::WriteFile(root_->filePath(QDir(fixtures).relativeFilePath(file)), bytes);
        }
    }

    static void TearDownTestSuite() {
        // The server goes before the folder it serves.
        delete server_;
        server_ = nullptr;
        delete root_;
        root_ = nullptr;
    }

protected:
    // A server that did not start fails every test at once, showing the stored reason.
    void SetUp() override { ASSERT_TRUE(server_ != nullptr && server_->Started()) << startError_; }

    static QString Url(const QString& path) { return base_ + path; }
    static QString Url(const char* path) { return Url(U(path)); }

    static void Serve(const QString& path, const QByteArray& bytes) {
        // Leading slashes are stripped so the file lands inside root_; "/x/index.html" becomes
        // root_/x/index.html.
        QString relative = path;
        while (relative.startsWith(QLatin1Char('/'))) {
            relative.remove(0, 1);
        }
        test::WriteFile(root_->filePath(relative), bytes);
    }
    static void Serve(const QString& path, const QString& text) { Serve(path, text.toUtf8()); }

    static QString Page(const QString& head, const QString& body = QString()) {
        return QStringLiteral("<html>\n<head>\n") + head + QStringLiteral("\n</head>\n<body>") +
               body + QStringLiteral("</body>\n</html>\n");
    }
    static QString Meta(const QString& name, const QString& content) {
        return QStringLiteral("<meta name=\"%1\" content=\"%2\" />\n").arg(name, content);
    }
    static QString RsdLink(const QString& href) {
        return QStringLiteral("<link rel=\"EditURI\" type=\"application/rsd+xml\" title=\"RSD\" "
                              "href=\"%1\" />\n")
            .arg(href);
    }
    // homePageLink is always the server base; only the engine fields and the api elements vary.
    static QString Rsd(const QString& engineName, const QString& engineLink, const QString& apis) {
        return QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<rsd version=\"1.0\" "
                              "xmlns=\"http://archipelago.phrasewise.com/rsd\">\n<service>\n"
                              "<engineName>%1</engineName>\n<engineLink>%2</engineLink>\n"
                              "<homePageLink>%3</homePageLink>\n<apis>\n%4</apis>\n</service>\n"
                              "</rsd>\n")
            .arg(engineName, engineLink, base_, apis);
    }

    static QTemporaryDir* root_;
    static test::LocalWebServer* server_;
    static QString base_;
    // Empty unless the suite's setup failed.
    static std::string startError_;
};

QTemporaryDir* BlogDiscoveryTest::root_ = nullptr;
test::LocalWebServer* BlogDiscoveryTest::server_ = nullptr;
QString BlogDiscoveryTest::base_;
std::string BlogDiscoveryTest::startError_;

// What a failed discovery must leave: the home address and no other field.
void ExpectOnlyHomeUrl(const TBlogDiscoveryInfo& info, const QString& homeUrl) {
    EXPECT_EQ(info.HomeUrl, homeUrl);
    EXPECT_EQ(info.Title, QString());
    EXPECT_EQ(info.ClientType, QString());
    EXPECT_EQ(info.ApiLink, QString());
    EXPECT_EQ(info.EngineName, QString());
    EXPECT_EQ(info.FavIconUrl, QString());
    EXPECT_EQ(info.UserId, QString());
}

// --- Pure helpers --------------------------------------------------------------

TEST(BlogDiscoverHelpers, ClientTypesAndAcceptedApiNames) {
    struct Case {
        const char* api;
        bool accepted;
        const char* clientType;
    };
    // Accepted names match without case ("METAWEBLOG"). "TavloMetaWeblog" is accepted but has no
    // client type, while a name with a space or an unknown name is refused.
    const Case cases[] = {
        {"Atom", true, "atom03"},
        {"blogger", true, "bloggerv1"},
        {"METAWEBLOG", true, "metaweblog"},
        {"MovableType", true, "movabletype"},
        {"LiveJournal", true, "livejournal"},
        {"TavloMetaWeblog", true, ""},
        {"Movable Type", false, ""},
        {"WordPress", false, ""},
        {"", false, ""},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(TBlogDiscovery::IsAcceptedApi(U(c.api)), c.accepted) << c.api;
        EXPECT_EQ(TBlogDiscovery::ClientTypeOfApi(U(c.api)), U(c.clientType)) << c.api;
    }
}

TEST(BlogDiscoverHelpers, ChooseApiPrefersThenFallsBackToAnAcceptedName) {
    // Each api gets its own name plus "-link" as its link, so a check on the link shows which
    // entry was taken.
    const auto service = [](std::initializer_list<std::pair<const char*, bool>> apis) {
        TRsdBlogService s;
        for (const auto& [name, preferred] : apis) {
            s.Apis.append({U(name), U(name) + QStringLiteral("-link"), preferred, QString()});
        }
        return s;
    };
    struct Case {
        TRsdBlogService service;
        const char* chosen; // "" for none
    };
    // With no preferred API nothing is chosen, even when accepted names are present (fourth row).
    // Otherwise an accepted preferred API wins (first of two in the fifth row). If no preferred
    // API is accepted, the first accepted API in list order is taken, as in rows two and six.
    const Case cases[] = {
        {service({{"Blogger", false}, {"MetaWeblog", true}}), "MetaWeblog"},
        {service({{"WordPress", true}, {"Movable Type", false}, {"Blogger", false}}), "Blogger"},
        {service({{"Acme", true}, {"Other", false}}), ""},
        {service({{"MetaWeblog", false}, {"Blogger", false}}), ""},
        {service({{"atom", true}, {"MetaWeblog", true}}), "atom"},
        {service({{"Acme", false}, {"Other", true}, {"MetaWeblog", false}}), "MetaWeblog"},
        {service({}), ""},
    };
    for (const Case& c : cases) {
        const std::optional<TRsdBlogApi> api = TBlogDiscovery::ChooseApi(c.service);
        EXPECT_EQ(api ? api->Name : QString(), U(c.chosen)) << c.chosen;
        if (api) {
            EXPECT_EQ(api->ApiLink, U(c.chosen) + QStringLiteral("-link"));
        }
    }
}

TEST(BlogDiscoverHelpers, AttributesAreReadFromDoubleQuotesOnly) {
    struct Case {
        const char* element;
        const char* attribute;
        const char* value;
    };
    // Attribute names match without case ("blogId" finds "blogID"), and spaces around '=' are
    // allowed. Single-quoted or bare values give "", and entity references in a value are decoded.
    const Case cases[] = {
        {"<link rel=\"icon\" href=\"/a.ico\">", "href", "/a.ico"},
        {"<link rel = \"icon\"  HREF =  \"/a.ico\">", "href", "/a.ico"},
        {"<link rel='icon' href='/a.ico'>", "href", ""},
        {"<link rel=icon href=/a.ico>", "href", ""},
        {"<link href=\"\">", "href", ""},
        {"<link href=\"a?x=1&amp;y=2\">", "href", "a?x=1&y=2"},
        {"<meta name=\"x\" content=\"Tom&apos;s &quot;blog&quot;\">", "content", "Tom's \"blog\""},
        {"<meta http-equiv=\"refresh\" content=\"5\">", "name", ""},
        {"<meta http-equiv=\"refresh\" content=\"5\">", "http-equiv", "refresh"},
        {"<api name=\"MetaWeblog\" apiLink=\"http://x/rpc\" blogID=\"3\">", "blogId", "3"},
        {"<api name=\"MetaWeblog\" APILINK=\"http://x/rpc\">", "apiLink", "http://x/rpc"},
        // The greedy start takes the last attribute ending in the name.
        {"<link href=\"a.css\" data-href=\"b.css\">", "href", "b.css"},
        {"<link title=\"Feed\" rel=\"alternate\">", "title", "Feed"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(TBlogDiscovery::ReadAttribute(U(c.element), U(c.attribute)), U(c.value))
            << c.element;
    }
}

TEST(BlogDiscoverHelpers, EntitiesAreDecodedInOnePass) {
    struct Case {
        const char* text;
        const char* decoded;
    };
    // One pass means the output is never decoded again, so "&amp;quot;" ends as "&quot;". Decimal
    // and hex references (x or X) are decoded, including beyond 16 bits. Unknown names, empty or
    // non-numeric references, zero, a surrogate, values past the last code point and '&' without
    // ';' are all kept as written.
    const Case cases[] = {
        {"a &amp; b", "a & b"},
        {"&apos;&quot;&lt;&gt;", "'\"<>"},
        {"&amp;quot;", "&quot;"},
        {"&amp;amp;", "&amp;"},
        {"&#39;&#x27;&#X2013;", "''\u2013"},
        {"Tea &#8211; Notes", "Tea \u2013 Notes"},
        {"&#128512;", "\U0001F600"},
        {"&bogus; & &; &#; &#xZZ; &#0; &#xD800; &#1114112;",
         "&bogus; & &; &#; &#xZZ; &#0; &#xD800; &#1114112;"},
        {"&&&amp;", "&&&"},
        {"&ampersandwithoutend", "&ampersandwithoutend"},
        {"no references", "no references"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(TBlogDiscovery::DecodeEntities(U(c.text)), U(c.decoded)) << c.text;
    }
}

// --- Discovery through the local server ------------------------------------------

TEST_F(BlogDiscoveryTest, DiscoverPreferredMetaWeblogApiOfTheRsdDocument) {
    TBlogDiscovery discovery;
    // true also fetches and reads the RSD document the page links to.
    ASSERT_TRUE(discovery.Discover(Url("/metaweblog/"), true));
    const TBlogDiscoveryInfo info = discovery.Detect();
    EXPECT_EQ(info.HomeUrl, Url("/metaweblog/"));
    EXPECT_EQ(info.Title, U("Acme Notes"));
    EXPECT_EQ(info.ClientType, U("metaweblog"));
    EXPECT_EQ(info.ApiLink, Url("/metaweblog/api/metaweblog?a=1&b=2"));
    EXPECT_EQ(info.EngineName, U("Acme Blog"));
    // No base element: relative to the page's folder.
    EXPECT_EQ(info.FavIconUrl, Url("/metaweblog/images/acme.png"));
    EXPECT_EQ(info.UserId, QString());

    // Null when there is no usable RSD service; otherwise owned by discovery.
    const TRsdBlogService* rsd = discovery.RsdService();
    ASSERT_NE(rsd, nullptr);
    EXPECT_EQ(rsd->EngineLink, U("http://engine.example/"));
    EXPECT_EQ(rsd->HomePageLink, Url("/metaweblog/"));
    ASSERT_EQ(rsd->Apis.size(), 2);
    EXPECT_EQ(rsd->Apis[0].Name, U("Blogger"));
    EXPECT_FALSE(rsd->Apis[0].Preferred);
    // The RSD's blogID and preferred flags are kept for each api in document order.
    EXPECT_EQ(rsd->Apis[1].BlogId, U("7"));
    EXPECT_TRUE(rsd->Apis[1].Preferred);
}

TEST_F(BlogDiscoveryTest, DiscoverWordPressFallsBackToAnAcceptedApiAndReadsTheVersion) {
    // The preferred API "WordPress" is unknown; "Movable Type" (with a space)
    // is not an accepted name either, so MetaWeblog is taken.
    TBlogDiscovery discovery;
    ASSERT_TRUE(discovery.Discover(Url("/wordpress/"), true));
    const TBlogDiscoveryInfo info = discovery.Detect();
    // The title comes back with its entity references decoded.
    EXPECT_EQ(info.Title, U("Tea & Biscuits \u2013 Notes"));
    // The generator meta checked below carries a version, which selects this later client type.
    EXPECT_EQ(info.ClientType, U("wordpress22"));
    EXPECT_EQ(info.ApiLink, Url("/wordpress/xmlrpc.php"));
    EXPECT_EQ(info.EngineName, U("WordPress"));
    EXPECT_EQ(info.FavIconUrl, Url("/wordpress/favicon.ico?v=2&size=16"));

    // Line breaks and tabs inside an element do not hide its attributes.
    const TRsdBlogService* rsd = discovery.RsdService();
    ASSERT_NE(rsd, nullptr);
    ASSERT_EQ(rsd->Apis.size(), 5);
    EXPECT_EQ(rsd->Apis[2].Name, U("MetaWeblog"));
    EXPECT_EQ(rsd->Apis[2].ApiLink, Url("/wordpress/xmlrpc.php"));
    EXPECT_EQ(rsd->Apis[0].BlogId, U("1"));
    EXPECT_TRUE(rsd->Apis[0].Preferred);

    // Counts of all link and meta elements found on the fixture page.
    EXPECT_EQ(discovery.LinkTags().size(), 6);
    ASSERT_EQ(discovery.MetaTags().size(), 2);
    EXPECT_EQ(discovery.MetaTags()[0].Name, U("Content-Type"));
    EXPECT_EQ(discovery.MetaTags()[1].Content, U("WordPress 2.5"));
}

TEST_F(BlogDiscoveryTest, DiscoverWithoutRsdLeavesItToDetect) {
    TBlogDiscovery discovery;
    // With false, Discover skips the RSD fetch, yet Detect reaches the same client type and API
    // link.
    ASSERT_TRUE(discovery.Discover(Url("/metaweblog/"), false));
    const TBlogDiscoveryInfo info = discovery.Detect();
    EXPECT_EQ(info.ClientType, U("metaweblog"));
    EXPECT_EQ(info.ApiLink, Url("/metaweblog/api/metaweblog?a=1&b=2"));
    // Read once: a second Detect gives the same.
    const TBlogDiscoveryInfo again = discovery.Detect();
    EXPECT_EQ(again.ClientType, info.ClientType);
    EXPECT_EQ(again.ApiLink, info.ApiLink);
}

TEST_F(BlogDiscoveryTest, DiscoverIgnoresSingleQuotedAttributes) {
    TBlogDiscovery discovery;
    // Both link elements are found, but their single-quoted attributes read as empty, so no RSD
    // link is followed and no favicon is set.
    ASSERT_TRUE(discovery.Discover(Url("/single_quotes/"), true));
    ASSERT_EQ(discovery.LinkTags().size(), 2);
    const TLinkTag& rsdLink = discovery.LinkTags()[0];
    EXPECT_EQ(rsdLink.Rel, QString());
    EXPECT_EQ(rsdLink.Type, QString());
    EXPECT_EQ(rsdLink.Href, QString());
    EXPECT_EQ(discovery.LinkTags()[1].Rel, U("icon"));
    EXPECT_EQ(discovery.LinkTags()[1].Href, QString());
    EXPECT_TRUE(discovery.MetaTags().isEmpty());
    EXPECT_EQ(discovery.RsdService(), nullptr);

    const TBlogDiscoveryInfo info = discovery.Detect();
    EXPECT_EQ(info.Title, U("Quotes"));
    EXPECT_EQ(info.ClientType, QString());
    EXPECT_EQ(info.ApiLink, QString());
    EXPECT_EQ(info.EngineName, QString());
    EXPECT_EQ(info.FavIconUrl, QString());
}

TEST_F(BlogDiscoveryTest, DiscoverFindsAnUpperCaseBaseButNoUpperCaseTitle) {
    TBlogDiscovery discovery;
    ASSERT_TRUE(discovery.Discover(Url("/upper_case/"), true));
    // A title element in upper case is not read, while an upper-case base is.
    EXPECT_EQ(discovery.PageTitle(), QString());
    EXPECT_EQ(discovery.BaseUrl(), Url("/elsewhere/"));
    // Link and meta elements are matched with case: only the lower-case ones.
    ASSERT_EQ(discovery.LinkTags().size(), 1);
    EXPECT_TRUE(discovery.MetaTags().isEmpty());
    const TBlogDiscoveryInfo info = discovery.Detect();
    EXPECT_EQ(info.Title, QString());
    EXPECT_EQ(info.FavIconUrl, Url("/elsewhere/lower.ico"));
    EXPECT_EQ(info.ClientType, QString());
}

TEST_F(BlogDiscoveryTest, DiscoverEngineFromTheRsdEngineLink) {
    // API codes: MT, MW, Atom, Blogger, LJ, Tavlo, Acme; '*' marks the preferred one.
    const std::pair<const char*, std::pair<const char*, const char*>> kApis[] = {
        {"MT", {"MovableType", "/api/mt.cgi"}}, {"MW", {"MetaWeblog", "/api/mw.php"}},
        {"Atom", {"Atom", "/api/atom"}},        {"Blogger", {"Blogger", "/api/blogger"}},
        {"LJ", {"LiveJournal", "/api/lj"}},     {"Tavlo", {"TavloMetaWeblog", "/api/tavlo"}},
        {"Acme", {"Acme", "/api/acme"}},
    };
    // An unknown code records a failure and yields empty strings, so the loop goes on with the
    // other rows.
    const auto apiOf = [&](const QString& code) {
        for (const auto& [key, api] : kApis) {
            if (code == U(key)) {
                return api;
            }
        }
        ADD_FAILURE() << "unknown api code " << code.toStdString();
        return std::pair<const char*, const char*>{"", ""};
    };
    struct Case {
        const char* engineLink;
        const char* apis;
        const char* generator;
        const char* clientType;
        const char* api; // code of the expected API link, "" for none
        const char* engineName;
    };
    // The engine link, matched with case (the "WordPress.org" row falls back to the generic type),
    // picks the client type together with the chosen API. In the fifth row the MovableType API
    // link is taken although MetaWeblog is preferred. Two rows give a client type but no API link.
    // "MW,Blogger" has nothing preferred and yields nothing. The Tavlo row gives an API link with
    // no client type. The generator version splits two client types.
    const Case cases[] = {
        {"http://www.typepad.com/", "MT*,Atom", "", "typepad.xmlrpc", "MT", "Engine"},
        {"http://www.typepad.com/", "Atom*", "", "typepad.atom03", "Atom", "Engine"},
        {"http://www.typepad.com/", "MW*", "", "metaweblog", "MW", "Engine"},
        {"http://www.blogger.com/", "Blogger*", "", "blogger.atom10", "", "Engine"},
        {"http://wordpress.org/", "MT,MW*", "", "wordpress", "MT", "Engine"},
        {"http://wordpress.org/", "MW*", "WordPress 2.0", "wordpress", "MW", "Engine"},
        {"http://wordpress.org/", "MW*", "WordPress 2.3", "wordpress22", "MW", "Engine"},
        {"http://wordpress.com/", "MW*", "WordPress 6.4.2", "wordpress22", "MW", "Engine"},
        {"http://wordpress.org/", "Acme*", "", "", "", "Engine"},
        {"http://WordPress.org/", "MW*", "", "metaweblog", "MW", "Engine"},
        {"http://www.movabletype.org/", "MW*", "", "movabletype.sixapart", "MW", "Engine"},
        {"http://www.sixapart.com/movabletype/", "MT*", "", "movabletype.sixapart", "MT", "Engine"},
        {"http://www.blogware.com/", "MT*", "", "blogware", "MT", "Engine"},
        {"http://www.blogware.com/", "MW*", "", "metaweblog", "MW", "Engine"},
        {"http://nucleuscms.org/", "MW*", "", "nucleus", "MW", "Engine"},
        {"http://drupal.org", "MT*,MW", "", "drupal", "MT", "Engine"},
        {"http://www.lifetype.net/", "MW*", "", "lifetype", "MW", "LifeType"},
        {"http://engine.example/", "MW*", "pLog 1.0", "lifetype", "MW", "LifeType"},
        {"http://communityserver.org/", "MW*", "", "communityserver", "MW", "CommunityServer"},
        {"http://engine.example/", "MW*", "CommunityServer 2.1", "communityserver", "MW",
         "CommunityServer"},
        {"http://rollerweblogger.org/", "MW*", "", "roller", "MW", "Roller"},
        {"http://dasblog.example/", "MW*", "", "dasblog", "MW", "dasBlog"},
        {"http://www.squarespace.com/", "MW*", "", "squarespace", "MW", "SquareSpace"},
        {"http://www.xaraya.com/", "MW*", "", "xaraya", "MW", "Engine"},
        {"http://xoops.example/", "MW*", "", "xoops", "MW", "Engine"},
        {"http://engine.example/", "Atom*", "", "atom03", "Atom", "Engine"},
        {"http://engine.example/", "MW,LJ*", "", "livejournal", "LJ", "Engine"},
        {"http://engine.example/", "Acme*,Blogger", "", "bloggerv1", "Blogger", "Engine"},
        {"http://engine.example/", "MW,Blogger", "", "", "", "Engine"},
        {"http://engine.example/", "Tavlo*", "", "", "Tavlo", "Engine"},
    };
    // Each row gets its own folder, /engines/1/, /engines/2/ and so on, so no row sees another's
    // files.
    int n = 0;
    for (const Case& c : cases) {
        const QString folder = QStringLiteral("/engines/%1/").arg(++n);
        QString apis;
        // A trailing '*' marks the preferred API and is removed before the code is looked up;
        // every api gets blogID 1.
        for (QString code : U(c.apis).split(QLatin1Char(','), Qt::SkipEmptyParts)) {
            const bool preferred = code.endsWith(QLatin1Char('*'));
            code.remove(QLatin1Char('*'));
            const auto api = apiOf(code);
            apis +=
                QStringLiteral("<api name=\"%1\" preferred=\"%2\" apiLink=\"%3\" blogID=\"1\"/>\n")
                    .arg(U(api.first), preferred ? U("true") : U("false"),
                         Url(folder + U(api.second)));
        }
        const QString generator = U(c.generator);
        // The RSD lives next to the page and is linked relatively as "rsd.xml", so the link must
        // resolve against the page folder.
        Serve(folder + QStringLiteral("rsd.xml"),
              Rsd(QStringLiteral("Engine"), U(c.engineLink), apis));
        Serve(
            folder + QStringLiteral("index.html"),
            Page(RsdLink(QStringLiteral("rsd.xml")) +
                 (generator.isEmpty() ? QString() : Meta(QStringLiteral("generator"), generator))));

        TBlogDiscovery discovery;
        ASSERT_TRUE(discovery.Discover(Url(folder), true)) << c.engineLink;
        const TBlogDiscoveryInfo info = discovery.Detect();
        // An empty expected code means no API link at all; otherwise the link is built the same
        // way as in the RSD.
        const QString expectedApi =
            *c.api == '\0' ? QString() : Url(folder + U(apiOf(U(c.api)).second));
        EXPECT_EQ(info.ClientType, U(c.clientType)) << c.engineLink << ' ' << c.apis;
        EXPECT_EQ(info.ApiLink, expectedApi) << c.engineLink << ' ' << c.apis;
        EXPECT_EQ(info.EngineName, U(c.engineName)) << c.engineLink << ' ' << c.apis;
        EXPECT_EQ(info.UserId, QString()) << c.engineLink;
    }
}

TEST_F(BlogDiscoveryTest, DiscoverRsdWithoutEngineOrUnreadableIsNoService) {
    struct Case {
        const char* name;
        QString rsd;
    };
    const QString preferredMw =
        QStringLiteral("<api name=\"MetaWeblog\" preferred=\"true\" apiLink=\"http://x/rpc\"/>");
    // An empty engine, an unclosed document, a missing rsd root and blank text each give no
    // service.
    const Case cases[] = {
        {"no engine", Rsd(QString(), QString(), preferredMw)},
        {"not well-formed", Rsd(QStringLiteral("Engine"), QStringLiteral("http://e/"),
                                preferredMw + QStringLiteral("<apis>"))
                                .replace(QStringLiteral("</service>"), QString())},
        {"no rsd element", QStringLiteral("<html><api name=\"MetaWeblog\" preferred=\"true\" "
                                          "apiLink=\"http://x/rpc\"/></html>")},
        {"blank", QStringLiteral("   \n")},
    };
    int n = 0;
    for (const Case& c : cases) {
        const QString folder = QStringLiteral("/no_service/%1/").arg(++n);
        Serve(folder + QStringLiteral("rsd.xml"), c.rsd);
        Serve(folder + QStringLiteral("index.html"),
              Page(RsdLink(QStringLiteral("rsd.xml")) +
                   Meta(QStringLiteral("generator"), QStringLiteral("WordPress 2.5"))));
        TBlogDiscovery discovery;
        ASSERT_TRUE(discovery.Discover(Url(folder), true)) << c.name;
        EXPECT_EQ(discovery.RsdService(), nullptr) << c.name;
        // Without a service the generator decides, not the RSD document.
        const TBlogDiscoveryInfo info = discovery.Detect();
        // The generator alone gives the client type, and the API link is xmlrpc.php below the page
        // folder.
        EXPECT_EQ(info.ClientType, U("wordpress")) << c.name;
        EXPECT_EQ(info.ApiLink, Url(folder + QStringLiteral("xmlrpc.php"))) << c.name;
    }
}

TEST_F(BlogDiscoveryTest, DiscoverEngineFromGeneratorHintsWithoutRsd) {
    struct Case {
        const char* folder;
        const char* metas; // name=content pairs separated by '|'
        const char* clientType;
        const char* engineName;
        const char* api; // appended to the page folder; starting with '/' from the server root
    };
    // Meta names match without case ("Generator"), and two spellings of a powered-by name also
    // count. API paths are relative to the page folder except in the two CommunityServer rows.
    // There the link is rooted at the server, cut back to the "blogs/" folder: /cs/blogs/jim/
    // gives /cs/blogs/metablog.ashx. Unknown engines and other meta names give nothing.
    const Case cases[] = {
        {"hints/wp/", "generator=WordPress 2.5", "wordpress", "WordPress", "xmlrpc.php"},
        {"hints/wpcom/", "generator=WordPress.com", "wordpress.com", "WordPress", "xmlrpc.php"},
        {"hints/plog/", "generator=pLog 1.0", "lifetype", "LifeType", "xmlrpc.php"},
        {"hints/lifetype/", "Generator=LifeType 1.2", "lifetype", "LifeType", "xmlrpc.php"},
        {"hints/nucleus/", "generator=Nucleus CMS v3.64", "nucleus", "Nucleus",
         "nucleus/xmlrpc/server.php"},
        {"hints/mt/", "generator=Movable Type 3.2", "movabletype.sixapart", "Movable Type",
         "mt/mt-xmlrpc.cgi"},
        {"hints/txp/", "generator=Textpattern", "textpattern", "TextPattern",
         "textpattern/xmlrpcs.php"},
        {"hints/xoops/", "powered-by=XOOPS 2.0", "xoops", "Xoops", "xmlrpc.php"},
        {"hints/xaraya/", "poweredby=Xaraya :: 1.1", "xaraya", "Xaraya", "ws.php?type=xmlrpc"},
        {"hints/drupal/", "generator=Drupal 7 (http://drupal.org)", "drupal", "Drupal",
         "xmlrpc.php"},
        {"hints/cs/", "generator=CommunityServer 2.1", "communityserver", "CommunityServer",
         "/blogs/metablog.ashx"},
        {"cs/blogs/jim/", "generator=CommunityServer 2.1", "communityserver", "CommunityServer",
         "/cs/blogs/metablog.ashx"},
        {"hints/dasblog/", "generator=newtelligence dasBlog 2.3", "dasblog", "dasBlog",
         "blogger.aspx"},
        // Rows are tried in their order, whatever the order of the tags.
        {"hints/order/", "generator=Drupal 7|generator=WordPress 3.0", "wordpress", "WordPress",
         "xmlrpc.php"},
        {"hints/both/", "generator=pLog with WordPress theme", "lifetype", "LifeType",
         "xmlrpc.php"},
        {"hints/unknown/", "generator=Hugo 0.1", "", "", ""},
        {"hints/notahint/", "description=WordPress blog|keywords=drupal", "", "", ""},
    };
    for (const Case& c : cases) {
        const QString folder = QLatin1Char('/') + U(c.folder);
        QString head;
        for (const QString& pair : U(c.metas).split(QLatin1Char('|'))) {
            // Each pair is split at its first '=', so a content such as "Xaraya :: 1.1" stays
            // whole.
            const qsizetype eq = pair.indexOf(QLatin1Char('='));
            head += Meta(pair.left(eq), pair.mid(eq + 1));
        }
        Serve(folder + QStringLiteral("index.html"), Page(head));

        TBlogDiscovery discovery;
        ASSERT_TRUE(discovery.Discover(Url(folder), true)) << c.folder;
        const TBlogDiscoveryInfo info = discovery.Detect();
        const QString api = U(c.api);
        // An API starting with '/' is taken from the server root; any other is taken below the
        // page folder.
        const QString expectedApi = api.isEmpty()            ? QString()
                                    : api.startsWith(U("/")) ? Url(api)
                                                             : Url(folder + api);
        EXPECT_EQ(info.ClientType, U(c.clientType)) << c.folder;
        EXPECT_EQ(info.EngineName, U(c.engineName)) << c.folder;
        EXPECT_EQ(info.ApiLink, expectedApi) << c.folder;
    }
}

TEST_F(BlogDiscoveryTest, DiscoverCorrectsTheEngineFromThePageText) {
    const QString generator = Meta(QStringLiteral("generator"), QStringLiteral("WordPress 2.5"));
    struct Case {
        const char* name;
        bool withBase;
        bool withGenerator;
        const char* body;
        const char* clientType;
        const char* engineName;
        const char* api; // below the page folder
    };
    // Credits in the page body, inside single quotes, can replace the generator's engine. The
    // credit rows only take effect when the generator is present, and the two dasBlog rows need a
    // base element. The API link then lies below that base, as "base/blogger.aspx". The regular
    // expression "Power[ed]?" matches "Power by" but not "Powered by", and a credit without its
    // quotes is ignored.
    const Case cases[] = {
        {"dasBlog credit", true, true, "<i>' newtelligence dasBlog 1.9'</i>", "dasblog", "dasBlog",
         "base/blogger.aspx"},
        {"dasBlog credit, no base", false, true, "<i>' newtelligence dasBlog 1.9'</i>", "wordpress",
         "WordPress", "xmlrpc.php"},
        {"theme style sheet", true, true,
         "<i>' href=\"http://x.example/themes/blue/site.css\" />'</i>", "dasblog", "dasBlog",
         "base/blogger.aspx"},
        {"textpattern sheet", false, true,
         "<i>' \"http://x.example/textpattern/css.php?n=default\"'</i>", "textpattern",
         "textpattern", "rpc/"},
        // "Power[ed]?" takes one letter of "ed" at most.
        {"LifeType credit", false, true, "'Power by <a href=\"http://www.lifetype.net'", "lifetype",
         "LifeType", "xmlrpc.php"},
        {"LifeType credit, Powered", false, true, "'Powered by <a href=\"http://www.lifetype.net'",
         "wordpress", "WordPress", "xmlrpc.php"},
        {"Nucleus credit", false, true, "<i>'powered by Nucleus'</i>", "nucleus", "Nucleus",
         "nucleus/xmlrpc/server.php"},
        {"credit without apostrophes", false, true, "<i>powered by Nucleus</i>", "wordpress",
         "WordPress", "xmlrpc.php"},
        {"credit but no engine", false, false, "<i>'powered by Nucleus'</i>", "", "", ""},
    };
    int n = 0;
    for (const Case& c : cases) {
        const QString folder = QStringLiteral("/corrections/%1/").arg(++n);
        QString head = c.withGenerator ? generator : QString();
        // The base lies inside the page's own folder, so API links built on it stay on the local
        // server.
        if (c.withBase) {
            head += QStringLiteral("<base href=\"%1\" />").arg(Url(folder + U("base/")));
        }
        Serve(folder + QStringLiteral("index.html"), Page(head, U(c.body)));

        TBlogDiscovery discovery;
        ASSERT_TRUE(discovery.Discover(Url(folder), true)) << c.name;
        const TBlogDiscoveryInfo info = discovery.Detect();
        EXPECT_EQ(info.ClientType, U(c.clientType)) << c.name;
        EXPECT_EQ(info.EngineName, U(c.engineName)) << c.name;
        EXPECT_EQ(info.ApiLink, *c.api == '\0' ? QString() : Url(folder + U(c.api))) << c.name;
    }
}

// Fetches pages of other hosts from the local server, below /hosts/<host>/.
class HostedDiscovery : public TBlogDiscovery {
public:
    explicit HostedDiscovery(QString base)
        : base_(std::move(base)) {}

protected:
    QString Fetch(const QUrl& url) override {
        const QUrl local(base_ + QStringLiteral("/hosts/") + url.host() + url.path());
        return TBlogDiscovery::Fetch(local);
    }

private:
    QString base_;
};

TEST_F(BlogDiscoveryTest, DiscoverHostedServicesAndTheirUsers) {
    // The RSD link is absolute and carries a query, which the rerouting drops.
    Serve(QStringLiteral("/hosts/alice.wordpress.com/index.html"),
          Page(RsdLink(QStringLiteral("http://alice.wordpress.com/xmlrpc.php?rsd")) +
               Meta(QStringLiteral("generator"), QStringLiteral("WordPress.com"))));
    Serve(QStringLiteral("/hosts/alice.wordpress.com/xmlrpc.php"),
          Rsd(QStringLiteral("WordPress"), QStringLiteral("http://wordpress.com/"),
              QStringLiteral("<api name=\"MetaWeblog\" preferred=\"true\" "
                             "apiLink=\"http://alice.wordpress.com/xmlrpc.php\"/>")));
    // A root-relative RSD link, which must resolve against the hosted address, not the local
    // server.
    Serve(QStringLiteral("/hosts/carol.squarespace.com/index.html"),
          Page(RsdLink(QStringLiteral("/rsd.xml"))));
    Serve(QStringLiteral("/hosts/carol.squarespace.com/rsd.xml"),
          Rsd(QStringLiteral("Squarespace"), QStringLiteral("http://www.squarespace.com"),
              QStringLiteral("<api name=\"MetaWeblog\" preferred=\"true\" "
                             "apiLink=\"http://carol.squarespace.com/process/service/\"/>")));
    // This page has only a title, so the client type comes from the host name alone, without an
    // API link or user id.
    Serve(QStringLiteral("/hosts/bob.typepad.com/index.html"), Page(U("<title>Bob</title>")));

    struct Case {
        const char* home;
        const char* clientType;
        const char* engineName;
        const char* api;
        const char* userId;
    };
    // The user id is the first label of the hosted address, for example "alice" from
    // alice.wordpress.com.
    const Case cases[] = {
        {"http://alice.wordpress.com/", "wordpress.com", "WordPress",
         "http://alice.wordpress.com/xmlrpc.php", "alice"},
        {"http://carol.squarespace.com/", "squarespace", "SquareSpace",
         "http://carol.squarespace.com/process/service/", "carol"},
        {"http://bob.typepad.com/", "typepad.atom03", "Typepad", "", ""},
    };
    for (const Case& c : cases) {
        HostedDiscovery discovery(base_);
        ASSERT_TRUE(discovery.Discover(U(c.home), true)) << c.home;
        const TBlogDiscoveryInfo info = discovery.Detect();
        EXPECT_EQ(info.HomeUrl, U(c.home));
        EXPECT_EQ(info.ClientType, U(c.clientType)) << c.home;
        EXPECT_EQ(info.EngineName, U(c.engineName)) << c.home;
        EXPECT_EQ(info.ApiLink, U(c.api)) << c.home;
        EXPECT_EQ(info.UserId, U(c.userId)) << c.home;
    }
}

TEST_F(BlogDiscoveryTest, DiscoverResolvesLinksAgainstTheBaseOrThePage) {
    // Only exact "icon" rels and the icon type count, so "ICON" is ignored and the type-only link,
    // last in the head, wins.
    const QString head =
        QStringLiteral("<link rel=\"icon\" href=\"a.ico\">"
                       "<link rel=\"shortcut icon\" href=\"/root.ico\">"
                       "<link rel=\"ICON\" href=\"ignored.ico\">"
                       "<link type=\"image/x-icon\" href=\"//cdn.example/last.ico\">");
    Serve(QStringLiteral("/links/plain/index.html"), Page(head));
    Serve(QStringLiteral("/links/based/index.html"),
          Page(QStringLiteral("<base href=\"http://other.example:8080/blog/page.html?x=1\">") +
               head));

    struct Case {
        const char* link;
        const char* plain; // the page has no base element ('~' stands for the server)
        const char* based;
    };
    // Relative links resolve against the page folder or the base folder, with the base's file name
    // and query dropped. Root-relative links keep the base's host and port, and protocol-relative
    // links get http. "http-logo.png" is still a relative name, while data: and javascript: links
    // give "".
    const Case cases[] = {
        {"", "", ""},
        {"a.ico", "~/links/plain/a.ico", "http://other.example:8080/blog/a.ico"},
        {"img/a.ico?v=1", "~/links/plain/img/a.ico?v=1",
         "http://other.example:8080/blog/img/a.ico?v=1"},
        {"/root.ico", "~/root.ico", "http://other.example:8080/root.ico"},
        {"//cdn.example/x.ico", "http://cdn.example/x.ico", "http://cdn.example/x.ico"},
        {"https://site.example/x.ico", "https://site.example/x.ico", "https://site.example/x.ico"},
        {"http-logo.png", "~/links/plain/http-logo.png",
         "http://other.example:8080/blog/http-logo.png"},
        {"data:image/png;base64,AAAA", "", ""},
        {"javascript:alert(1)", "", ""},
    };
    TBlogDiscovery plain;
    ASSERT_TRUE(plain.Discover(Url("/links/plain/"), false));
    EXPECT_EQ(plain.BaseUrl(), QString());
    TBlogDiscovery based;
    ASSERT_TRUE(based.Discover(Url("/links/based/"), false));
    // The base href is cut back to its folder: "/blog/page.html?x=1" becomes "/blog/".
    EXPECT_EQ(based.BaseUrl(), U("http://other.example:8080/blog/"));
    for (const Case& c : cases) {
        EXPECT_EQ(plain.ResolveLink(U(c.link)), U(c.plain).replace(U("~"), base_)) << c.link;
        EXPECT_EQ(based.ResolveLink(U(c.link)), U(c.based)) << c.link;
    }
    // The last icon link wins; "ICON" is not "icon".
    EXPECT_EQ(plain.FavIconUrl(), U("http://cdn.example/last.ico"));
}

TEST_F(BlogDiscoveryTest, DiscoverReadsTheBaseAddress) {
    struct Case {
        const char* base;
        const char* expected; // '~' stands for the server
    };
    // Credentials, query and fragment are dropped and the path is cut to its folder, so "/blog"
    // without a slash gives the host root; a bare host is kept as it is. A base without href is
    // passed over for the next one, a relative base resolves against the page, and a single-quoted
    // href gives nothing.
    const Case cases[] = {
        {"<base href=\"http://u:p@site.example/blog/index.php?p=1#top\">",
         "http://site.example/blog/"},
        {"<base href=\"http://site.example/blog/\">", "http://site.example/blog/"},
        {"<base href=\"http://site.example\">", "http://site.example"},
        {"<base href=\"http://site.example/blog\">", "http://site.example/"},
        {"<base target=\"_blank\"><base href=\"http://second.example/x/\">",
         "http://second.example/x/"},
        {"<base href=\"/relative/dir/\">", "~/relative/dir/"},
        {"<BASE HREF=\"http://site.example/UP/\">", "http://site.example/UP/"},
        {"<base href='http://site.example/single/'>", ""},
    };
    int n = 0;
    for (const Case& c : cases) {
        const QString folder = QStringLiteral("/base/%1/").arg(++n);
        Serve(folder + QStringLiteral("index.html"), Page(U(c.base)));
        TBlogDiscovery discovery;
        ASSERT_TRUE(discovery.Discover(Url(folder), false)) << c.base;
        EXPECT_EQ(discovery.BaseUrl(), U(c.expected).replace(U("~"), base_)) << c.base;
    }
}

TEST_F(BlogDiscoveryTest, DiscoverNormalisesTheHomeAddress) {
    const QString host = base_.mid(7); // 127.0.0.1:port
    struct Case {
        QString typed;
        QString home;
    };
    const Case cases[] = {
        {Url("/metaweblog/"), Url("/metaweblog/")},
        {QStringLiteral("  ") + Url("/metaweblog/") + QStringLiteral("  "), Url("/metaweblog/")},
        {QStringLiteral("http://someone:secret@") + host + QStringLiteral("/metaweblog/#top"),
         Url("/metaweblog/")},
        {host + QStringLiteral("/metaweblog/"), Url("/metaweblog/")},
        // Redirected to the folder with its slash, but the typed address stays.
        {Url("/metaweblog"), Url("/metaweblog")},
    };
    for (const Case& c : cases) {
        TBlogDiscovery discovery;
        EXPECT_TRUE(discovery.Discover(c.typed, true)) << c.typed.toStdString();
        const TBlogDiscoveryInfo info = discovery.Detect();
        EXPECT_EQ(info.HomeUrl, c.home) << c.typed.toStdString();
        EXPECT_EQ(info.ClientType, U("metaweblog")) << c.typed.toStdString();
    }
}

TEST_F(BlogDiscoveryTest, DiscoverDecodesThePageInItsCharset) {
    const QString title = U("\u6211\u7684\u535a\u5ba2"); // "my blog"
    // The page declares gb2312 in a meta element but holds GBK bytes, and the title must still
    // decode; the second page relies on its two leading bytes, and the third has no declaration at
    // all.
    QStringEncoder gbk("GBK");
    ASSERT_TRUE(gbk.isValid());
    const QByteArray gbkTitle = gbk.encode(title);
    Serve(QStringLiteral("/charset/gbk/index.html"),
          QByteArray("<html><head><meta http-equiv=\"Content-Type\" content=\"text/html; "
                     "charset=gb2312\" /><title>") +
              gbkTitle + QByteArray("</title></head><body></body></html>"));
    QStringEncoder utf16("UTF-16LE");
    Serve(QStringLiteral("/charset/utf16/index.html"),
          QByteArray("\xFF\xFE") +
              QByteArray(utf16.encode(QStringLiteral("<html><head><title>") + title +
                                      QStringLiteral("</title></head></html>"))));
    Serve(QStringLiteral("/charset/utf8/index.html"), QByteArray("<html><head><title>") +
                                                          title.toUtf8() +
                                                          QByteArray("</title></head></html>"));

    for (const char* folder : {"/charset/gbk/", "/charset/utf16/", "/charset/utf8/"}) {
        TBlogDiscovery discovery;
        ASSERT_TRUE(discovery.Discover(Url(folder), false)) << folder;
        EXPECT_EQ(discovery.PageTitle(), title) << folder;
    }
}

TEST_F(BlogDiscoveryTest, DiscoverOfAnUnreachableAddressGivesOnlyTheAddress) {
    // The port was just freed by the probe, so connecting there should be refused at once rather
    // than wait.
    quint16 port = 0;
    {
        QTcpServer probe;
        ASSERT_TRUE(probe.listen(QHostAddress::LocalHost));
        port = probe.serverPort();
    } // closed again: nothing listens there now
    const QString address = QStringLiteral("http://127.0.0.1:%1/blog/").arg(port);

    // A discovery that found something first: nothing of it may remain.
    TBlogDiscovery discovery;
    // A success first, so the failed Discover below must also clear what the first one found.
    ASSERT_TRUE(discovery.Discover(Url("/metaweblog/"), true));
    EXPECT_FALSE(discovery.Discover(address, true));
    EXPECT_TRUE(discovery.LinkTags().isEmpty());
    EXPECT_EQ(discovery.RsdService(), nullptr);
    ExpectOnlyHomeUrl(discovery.Detect(), address);
}

TEST_F(BlogDiscoveryTest, DiscoverFailsOnBlankMissingAndNonWebAddresses) {
    Serve(QStringLiteral("/blank/index.html"), QByteArray(" \r\n\t \n"));
    const QString fixture = QStringLiteral(TAVLO_FIXTURES "/discovery/metaweblog/index.html");
    // base_ with its "http" replaced by "ftp", pointing at the same host and port.
    const QString ftp = QStringLiteral("ftp") + base_.mid(4) + QStringLiteral("/metaweblog/");
    struct Case {
        QString address;
        QString home;
    };
    // Empty or blank input fails with no home address. Each other row fails but keeps the address
    // it was given: a whitespace-only page, a missing page, a file URL, a redirect to a file URL
    // and an ftp address.
    const Case cases[] = {
        {QString(), QString()},
        {QStringLiteral("   "), QString()},
        {Url("/blank/"), Url("/blank/")},
        {Url("/no/such/page.html"), Url("/no/such/page.html")},
        {QStringLiteral("file://") + fixture, QStringLiteral("file://") + fixture},
        {Url("/redirect?to=file://") + fixture, Url("/redirect?to=file://") + fixture},
        {ftp, ftp},
    };
    for (const Case& c : cases) {
        TBlogDiscovery discovery;
        EXPECT_FALSE(discovery.Discover(c.address, true)) << c.address.toStdString();
        if (!c.home.isEmpty()) {
            ExpectOnlyHomeUrl(discovery.Detect(), c.home);
        }
    }
}

TEST_F(BlogDiscoveryTest, DiscoverFollowsRedirects) {
    TBlogDiscovery discovery;
    // Two redirects chained before the real page, each target carried in the "to" query.
    const QString address = Url("/redirect?to=") + Url("/redirect?to=") + Url("/metaweblog/");
    ASSERT_TRUE(discovery.Discover(address, true));
    const TBlogDiscoveryInfo info = discovery.Detect();
    EXPECT_EQ(info.Title, U("Acme Notes"));
    EXPECT_EQ(info.ClientType, U("metaweblog"));
}

TEST_F(BlogDiscoveryTest, DiscoverCutsAnEndlessPageAtTheBound) {
    TBlogDiscovery discovery;
    discovery.SetTimeout(60000); // the bound on size must end it, not the clock
    ASSERT_TRUE(discovery.Discover(Url("/endless"), false));
    EXPECT_EQ(discovery.PageTitle(), U("Endless"));
    // The text is at most kMaxFetchBytes, but more than half of it, so the cut happened near the
    // bound and not much earlier.
    EXPECT_LE(discovery.PageText().size(), TBlogDiscovery::kMaxFetchBytes);
    EXPECT_GT(discovery.PageText().size(), TBlogDiscovery::kMaxFetchBytes / 2);
}

TEST_F(BlogDiscoveryTest, DiscoverGivesUpOnAStalledServer) {
    TBlogDiscovery discovery;
    // Short enough that the stalling path of the server is given up well before the test's own
    // limits.
    discovery.SetTimeout(300);
    EXPECT_EQ(discovery.Timeout(), 300);
    EXPECT_FALSE(discovery.Discover(Url("/stall"), false));
    ExpectOnlyHomeUrl(discovery.Detect(), Url("/stall"));
}

TEST_F(BlogDiscoveryTest, DiscoverOfAPathologicalPageStillGivesTheRightAnswer) {
    // Traps for every pattern, about 2 MB, none closed where a pattern wants
    // it closed; the one real credit (a theme style sheet) comes first.
    const QString folder = QStringLiteral("/pathological/");
    // The page starts with a base, a generator and the one real credit. The repeated fragments
    // below each open a pattern that never closes where the pattern needs it.
    QString page = QStringLiteral("<html><head><base href=\"%1\">").arg(Url(folder)) +
                   Meta(QStringLiteral("generator"), QStringLiteral("WordPress 2.5")) +
                   QStringLiteral("<i>' href=\"http://x.example/themes/t/s.css\" />'</i>");
    page += QStringLiteral("<title>").repeated(40000);
    page += QStringLiteral("<link href=\"") + QStringLiteral("href=").repeated(40000) +
            QStringLiteral(">");
    page += QStringLiteral("<meta name=\"") + QStringLiteral("&amp&").repeated(40000) +
            QStringLiteral("\" content=\"x\">");
    page += QStringLiteral("/themes/").repeated(40000);
    page += QStringLiteral("'\"http://x") + QStringLiteral("/textpattern/css.php").repeated(20000);
    page += QStringLiteral("' newtelligence").repeated(20000);
    page += QStringLiteral("'Powered by <a href=\"http://").repeated(20000);
    page += QStringLiteral("<link ") + QString(300000, QLatin1Char(' '));
    page += QStringLiteral("</head></html>");
    ASSERT_GT(page.size(), 2 * 1000 * 1000);
    Serve(folder + QStringLiteral("index.html"), page);

    struct Outcome {
        bool discovered = false;
        TBlogDiscoveryInfo info;
    };
    // Shared, so that a worker left running never writes to a dead frame.
    const auto outcome = std::make_shared<Outcome>();
    const QString address = Url(folder);
    // The worker owns copies of the address and of the shared outcome, so nothing it touches lives
    // on this stack.
    std::unique_ptr<QThread> worker(QThread::create([outcome, address] {
        TBlogDiscovery discovery;
        outcome->discovered = discovery.Discover(address, true);
        outcome->info = discovery.Detect();
    }));
    worker->start();
    // A generous bound: only a runaway match comes near it.
    if (!worker->wait(QDeadlineTimer(120000))) {
        worker.release(); // still running: leak it rather than destroy it
        FAIL() << "discovery of a 2 MB page did not end";
    }
    EXPECT_TRUE(outcome->discovered);
    // The "<title>" tags are never closed, so there is no title; the theme credit together with
    // the base decides the engine and the API link.
    EXPECT_EQ(outcome->info.Title, QString());
    EXPECT_EQ(outcome->info.ClientType, U("dasblog"));
    EXPECT_EQ(outcome->info.EngineName, U("dasBlog"));
    EXPECT_EQ(outcome->info.ApiLink, Url(folder + QStringLiteral("blogger.aspx")));
}

} // namespace
} // namespace tavlo
