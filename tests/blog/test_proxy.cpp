/*
 * Checks how the proxy options become a QNetworkProxy and that network clients then go through it.
 * The fixture builds program parameters on an options store in a temporary directory, Set writes
 * one proxy kind's fields while putting different values in the other kind's, and ProxyOfParams
 * turns the parameters into a proxy that SetProgramProxy installs for the whole program. TearDown
 * sets the program proxy back to none so no test leaves its proxy for the next one.
 */
#include "blog/blog_discovery.h"
#include "blog/proxy_peer.h"
#include "blog/rpc_peer.h"
#include "blog/xmlrpc_client.h"
#include "core/appl_params.h"
#include "core/network_proxy.h"
#include "core/update_check.h"

#include "support/test_support.h"
#include "support/web_server.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace tavlo;

namespace {

// The preferences as the options window leaves them.
struct ProxyValues {
    bool use = true;
    // Compared with SOCKS5 ignoring case in Set; any other text fills the HTTP fields.
    const char* type = "HTTP_Proxy";
    const char* host = "127.0.0.1";
    // Kept as text, as the options store it, so that non-numeric and out-of-range ports can be
    // tried.
    QString port = QStringLiteral("3128");
    bool auth = false;
    const char* user = "";
    const char* password = "";
};

class ProxySettings : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(home.isValid());
        // The options file is not loaded on creation, so only the values Set writes are in play,
        // and the store's directory is the temporary one.
        store.LoadOnCreate = false;
        store.InifileDirectory = home.path();
        // Built after the store is set up, since it is constructed from the store.
        params = std::make_unique<TQelParams>(store);
    }
    void TearDown() override { SetProgramProxy(QNetworkProxy(QNetworkProxy::NoProxy)); }

    void Set(const ProxyValues& values) {
        params->UseProxy = values.use;
        params->ProxyType = QLatin1String(values.type);
        // Chooses which of the two field sets takes the values; the other set gets a decoy host
        // and port.
        const bool socks =
            params->ProxyType.compare(QLatin1String("SOCKS5"), Qt::CaseInsensitive) == 0;
        // The other kind's fields hold something else, to show they are not read.
        (socks ? params->ProxySock5Host : params->ProxyHTTPHost) = QLatin1String(values.host);
        (socks ? params->ProxySock5Port : params->ProxyHTTPPort) = values.port;
        (socks ? params->ProxySock5Auth : params->ProxyHTTPAuth) = values.auth;
        (socks ? params->ProxySock5User : params->ProxyHTTPUser) = QLatin1String(values.user);
        (socks ? params->ProxySock5Password : params->ProxyHTTPPassword) =
            QLatin1String(values.password);
        (socks ? params->ProxyHTTPHost : params->ProxySock5Host) = QStringLiteral("other.example");
        (socks ? params->ProxyHTTPPort : params->ProxySock5Port) = QStringLiteral("1");
    }

    QTemporaryDir home;
    TApplParams store;
    std::unique_ptr<TQelParams> params;
};

} // namespace

// Disabled gives NoProxy; with auth off the user and password are dropped; SOCKS5 is recognised in
// any case; a blank host, a non-numeric port or a port above 65535 such as 70000 gives NoProxy.
TEST_F(ProxySettings, TheOptionsGiveTheProxyOfTheirKindOrNone) {
    struct Case {
        ProxyValues values;
        QNetworkProxy::ProxyType type;
        const char* host;
        int port;
        const char* user;
        const char* password;
    };
    const Case cases[] = {
        {{.use = false}, QNetworkProxy::NoProxy, "", 0, "", ""},
        {{}, QNetworkProxy::HttpProxy, "127.0.0.1", 3128, "", ""},
        {{.auth = true, .user = "u", .password = "p"},
         QNetworkProxy::HttpProxy,
         "127.0.0.1",
         3128,
         "u",
         "p"},
        // User and password count only when the proxy asks for them.
        {{.auth = false, .user = "u", .password = "p"},
         QNetworkProxy::HttpProxy,
         "127.0.0.1",
         3128,
         "",
         ""},
        {{.type = "SOCKS5",
          .port = QStringLiteral("1080"),
          .auth = true,
          .user = "s",
          .password = "t"},
         QNetworkProxy::Socks5Proxy,
         "127.0.0.1",
         1080,
         "s",
         "t"},
        {{.type = "socks5", .port = QStringLiteral("1080")},
         QNetworkProxy::Socks5Proxy,
         "127.0.0.1",
         1080,
         "",
         ""},
        // Nothing usable to go through: no proxy rather than a broken one.
        {{.host = "  "}, QNetworkProxy::NoProxy, "", 0, "", ""},
        {{.port = QStringLiteral("x")}, QNetworkProxy::NoProxy, "", 0, "", ""},
        {{.port = QStringLiteral("70000")}, QNetworkProxy::NoProxy, "", 0, "", ""},
    };
    for (const Case& c : cases) {
        Set(c.values);
        const QNetworkProxy proxy = ProxyOfParams(*params);
        SCOPED_TRACE(testing::Message() << c.values.type << " " << c.values.port.toStdString());
        EXPECT_EQ(proxy.type(), c.type);
        // Host, port and credentials are compared only when a proxy is expected.
        if (c.type != QNetworkProxy::NoProxy) {
            EXPECT_EQ(proxy.hostName(), QLatin1String(c.host));
            EXPECT_EQ(proxy.port(), c.port);
            EXPECT_EQ(proxy.user(), QLatin1String(c.user));
            EXPECT_EQ(proxy.password(), QLatin1String(c.password));
        }
    }
}

// For both an HTTP and a SOCKS5 proxy that requires px/pw, an XML-RPC call, page discovery and the
// update check must all be relayed by the proxy, and a wrong password must make the call fail.
TEST_F(ProxySettings, DiscoveryXmlRpcAndTheUpdateCheckGoThroughTheProxy) {
    test::RpcPeer rpc;
    ASSERT_GT(rpc.port, 0) << rpc.error.toStdString();
    QTemporaryDir site;
    ASSERT_TRUE(site.isValid());
    test::WriteFile(site.filePath(QStringLiteral("index.html")),
                    "<html><head><title>Proxied</title></head><body>hi</body></html>");
    test::WriteFile(site.filePath(QStringLiteral("info.json")),
                    R"({"productName": "Tavlo", "version": "9.0", "download": "x.bin"})");
    test::LocalWebServer web(site.path());
    ASSERT_TRUE(web.Started()) << web.Error();

    for (const char* kind : {"http", "socks5"}) {
        SCOPED_TRACE(kind);
        test::ProxyPeer proxy(kind, QStringLiteral("px"), QStringLiteral("pw"));
        ASSERT_GT(proxy.port, 0) << proxy.error;
        const bool socks = QLatin1String(kind) == QLatin1String("socks5");
        Set({.type = socks ? "SOCKS5" : "HTTP_Proxy",
             .port = QString::number(proxy.port),
             .auth = true,
             .user = "px",
             .password = "pw"});
        SetProgramProxy(ProxyOfParams(*params));

        const XmlRpcResult echoed =
            rpc.Client(QStringLiteral("/RPC2")).Call(QStringLiteral("echo"), {XmlRpcValue(1)});
        EXPECT_FALSE(echoed.IsError());
        // Said searches the proxy's record of what it did: a pass line and the target port show
        // that the call was relayed rather than made directly.
        EXPECT_TRUE(proxy.Said(QStringLiteral("PASS ")) &&
                    proxy.Said(QStringLiteral(":%1").arg(rpc.port)));

        TBlogDiscovery discovery;
        EXPECT_TRUE(discovery.Discover(web.Url(QStringLiteral("/index.html")), false));
        EXPECT_EQ(discovery.PageTitle(), QStringLiteral("Proxied"));

        TUpdateChecker update;
        update.InfoAddress = QUrl(web.Url(QStringLiteral("/info.json")));
        EXPECT_EQ(update.ReadProductInfo().Version, QStringLiteral("9.0"));
        // The web server's port is the text after the last colon of its base address.
        const QString webPort = web.Base().section(QLatin1Char(':'), -1);
        EXPECT_TRUE(proxy.Said(QStringLiteral(":") + webPort));

        // A wrong password gets nowhere: the proxy really was asked.
        Set({.type = socks ? "SOCKS5" : "HTTP_Proxy",
             .port = QString::number(proxy.port),
             .auth = true,
             .user = "px",
             .password = "wrong"});
        SetProgramProxy(ProxyOfParams(*params));
        auto client = rpc.Client(QStringLiteral("/RPC2"));
        // The call is bounded at 10000 ms so the expected error arrives within the test.
        client.SetTimeout(10000);
        EXPECT_THROW(client.Call(QStringLiteral("echo"), {XmlRpcValue(1)}), EXmlRpcError);
        EXPECT_TRUE(proxy.Said(QStringLiteral("REFUSED px")));
        // Reset before the loop's next kind, so the second pass starts with no proxy set.
        SetProgramProxy(QNetworkProxy(QNetworkProxy::NoProxy));
    }
}
