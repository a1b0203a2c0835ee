/*
 * Tests the XML-RPC value model, the rendering of requests, the parsing of answers, and the HTTP
 * client. Rendering is compared byte for byte against expected wire text, and some output is
 * checked as well-formed XML. Parsing tests feed raw bodies to `ParseResponse` and look for
 * values, error results, or `EXmlRpcError`. The transport tests share one peer process, started
 * once for the suite, and call it over its endpoints. Those endpoints echo arguments, return code
 * points, answer with faults, blank or non-XML bodies, or answer slowly, with large bodies, with
 * errors or with redirects.
 */
#include "blog/xmlrpc.h"
#include "blog/xmlrpc_client.h"

#include "blog/rpc_peer.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QProcess>
#include <QStandardPaths>
#include <QStringEncoder>
#include <QTcpServer>
#include <QThread>
#include <QXmlStreamReader>

#include <gtest/gtest.h>

#include <limits>
#include <memory>

using namespace tavlo;
using tavlo::test::RpcPeer;

namespace {

// Turns bytes into `std::string` so that failed comparisons print the text.
std::string Bytes(const QByteArray& bytes) {
    return bytes.toStdString();
}

// No time spec is given, so this is local time. That is the form the date tests render and parse.
const QDateTime kFeb15 = QDateTime(QDate(2007, 2, 15), QTime(13, 5, 2));

// Every rendered request starts with this declaration, followed by CR LF.
QByteArray Declaration() {
    return QByteArrayLiteral("<?xml version=\"1.0\"?>\r\n");
}

// The request of a one-parameter call "m", for comparing single values.
QByteArray OneParam(const QByteArray& value) {
    return Declaration() + "<methodCall><methodName>m</methodName><params><param>" + value +
           "</param></params></methodCall>";
}

// Wraps one value in a successful response. Unlike a request, it has no line break after the
// declaration.
QByteArray Response(const QByteArray& value) {
    return "<?xml version=\"1.0\"?><methodResponse><params><param>" + value +
           "</param></params></methodResponse>";
}

// Reads through to the end so that any error in the XML is seen, not only the first token.
bool WellFormed(const QByteArray& xml) {
    QXmlStreamReader reader(xml);
    while (!reader.atEnd()) {
        reader.readNext();
    }
    return !reader.hasError();
}

} // namespace

// ------------------------------------------------------------ rendering

TEST(XmlRpcRender, EveryValueKindHasItsExactWireForm) {
    // Each kind of parameter appears once, with its exact element. An int that is too large for 32
    // bits goes out as `<i8>`, empty containers keep their wrapper elements, and a default value
    // is `<nil/>`.
    XmlRpcValue record = XmlRpcValue::Struct();
    record.Set(QStringLiteral("a"), 1);
    record.Set(QStringLiteral("b"), XmlRpcValue::Struct());
    const XmlRpcParams params{QStringLiteral("s"),
                              7,
                              qint64{5000000000},
                              true,
                              false,
                              2.5,
                              -0.001,
                              kFeb15,
                              XmlRpcValue::Base64(QByteArray("\x00\xff", 2)),
                              record,
                              XmlRpcValue::Array(),
                              XmlRpcValue::Array({QStringLiteral("x"), 1}),
                              XmlRpcValue()};

    EXPECT_EQ(
        Bytes(RenderRequest(QStringLiteral("m"), params)),
        "<?xml version=\"1.0\"?>\r\n<methodCall><methodName>m</methodName><params>"
        "<param><value><string>s</string></value></param>"
        "<param><value><int>7</int></value></param>"
        "<param><value><i8>5000000000</i8></value></param>"
        "<param><value><boolean>1</boolean></value></param>"
        "<param><value><boolean>0</boolean></value></param>"
        "<param><value><double>2.5</double></value></param>"
        "<param><value><double>-0.001</double></value></param>"
        "<param><value><dateTime.iso8601>20070215T13:05:02</dateTime.iso8601></value></param>"
        "<param><value><base64>AP8=</base64></value></param>"
        "<param><value><struct><member><name>a</name><value><int>1</int></value></member>"
        "<member><name>b</name><value><struct></struct></value></member></struct></value></param>"
        "<param><value><array><data></data></array></value></param>"
        "<param><value><array><data><value><string>x</string></value><value><int>1</int></value>"
        "</data></array></value></param>"
        "<param><value><nil/></value></param>"
        "</params></methodCall>");
}

TEST(XmlRpcRender, MembersAndItemsGoOnlyIntoTheirOwnKindOfValue) {
    // A default value becomes a struct at its first `Set` and an array at its first `Append`.
    // After that, the other operation throws `std::logic_error`.
    XmlRpcValue built;
    built.Set(QStringLiteral("a"), 1);
    EXPECT_TRUE(built.IsStruct());
    EXPECT_THROW(built.Append(2), std::logic_error);
    XmlRpcValue list;
    list.Append(1);
    EXPECT_TRUE(list.IsArray());
    EXPECT_THROW(list.Set(QStringLiteral("a"), 1), std::logic_error);
    // A scalar accepts neither operation.
    XmlRpcValue text(QStringLiteral("t"));
    EXPECT_THROW(text.Append(1), std::logic_error);
    EXPECT_TRUE(WellFormed(RenderRequest(QStringLiteral("m"), {built, list, text})));
}

// Even with no parameters, the request still has an empty `<params>` element.
TEST(XmlRpcRender, ACallWithoutParametersStillHasItsParamsElement) {
    EXPECT_EQ(Bytes(RenderRequest(QStringLiteral("blogger.getUsersBlogs"), {})),
              "<?xml version=\"1.0\"?>\r\n<methodCall><methodName>blogger.getUsersBlogs"
              "</methodName><params></params></methodCall>");
}

TEST(XmlRpcRender, DateTimesGoOutInLocalTimeWithoutZone) {
    struct Case {
        QDateTime moment;
        const char* wire;
    };
    // Milliseconds are dropped, so 03:04:05.999 goes out as 03:04:05. An unset date renders as a
    // fixed date rather than failing.
    const Case cases[] = {
        {kFeb15, "20070215T13:05:02"},
        {QDateTime(QDate(2010, 12, 31), QTime(0, 0)), "20101231T00:00:00"},
        {QDateTime(QDate(1999, 1, 2), QTime(3, 4, 5, 999)), "19990102T03:04:05"},
        {QDateTime(), "18991230T00:00:00"}, // unset: the stored format's zero date
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Bytes(RenderRequest(QStringLiteral("m"), {c.moment})),
                  Bytes(OneParam(QByteArray("<value><dateTime.iso8601>") + c.wire +
                                 "</dateTime.iso8601></value>")))
            << c.wire;
    }

    // A moment given in UTC goes out as the same instant on the local clock.
    const QDateTime utc(QDate(2007, 2, 15), QTime(13, 5, 2), Qt::UTC);
    const QByteArray request = RenderRequest(QStringLiteral("m"), {utc});
    // 18 is the length of "<dateTime.iso8601>", and 17 is the length of a "yyyyMMddTHH:mm:ss"
    // value after it.
    const qsizetype at = request.indexOf("<dateTime.iso8601>") + 18;
    const QDateTime sent = QDateTime::fromString(QString::fromLatin1(request.mid(at, 17)),
                                                 QStringLiteral("yyyyMMdd'T'HH:mm:ss"));
    EXPECT_EQ(sent.timeSpec(), Qt::LocalTime);
    // The times are compared as instants, so this holds in any local zone.
    EXPECT_EQ(sent, utc);
}

TEST(XmlRpcRender, TextThatCouldBreakTheXmlIsEscaped) {
    struct Case {
        QString text;
        QByteArray wire;
    };
    // Only `<`, `&`, `>` and `"` become entities. A CR becomes `&#13;` so that parsing keeps it.
    // Control characters and a lone surrogate become U+FFFD, while a valid surrogate pair stays as
    // UTF-8.
    const Case cases[] = {
        {QStringLiteral("<&>"), "&lt;&amp;&gt;"},
        {QStringLiteral("]]><![CDATA["), "]]&gt;&lt;![CDATA["},
        {QStringLiteral("</string></value><value><int>1</int>"),
         "&lt;/string&gt;&lt;/value&gt;&lt;value&gt;&lt;int&gt;1&lt;/int&gt;"},
        {QStringLiteral("\"'"), "&quot;'"},
        {QString(), ""},
        {QString::fromUtf8("中文"), "\xe4\xb8\xad\xe6\x96\x87"},
        // A parser would turn a raw CR LF into LF.
        {QStringLiteral("a\r\nb\r"), "a&#13;\nb&#13;"},
        // What XML cannot carry at all becomes U+FFFD.
        {QStringLiteral("x\x01y\x1b"), "x\xef\xbf\xbdy\xef\xbf\xbd"},
        {QString(QChar(0xD800)) + QLatin1Char('z'), "\xef\xbf\xbdz"},
        {QString::fromUtf8("\xf0\x9f\x98\x80"), "\xf0\x9f\x98\x80"},
    };
    for (const Case& c : cases) {
        const QByteArray request = RenderRequest(QStringLiteral("m"), {c.text});
        EXPECT_EQ(Bytes(request), Bytes(OneParam("<value><string>" + c.wire + "</string></value>")))
            << c.wire.toStdString();
        // Each escaped result must also parse as XML, not only match the expected bytes.
        EXPECT_TRUE(WellFormed(request)) << c.wire.toStdString();
    }

    // Member and method names are text too.
    XmlRpcValue record = XmlRpcValue::Struct();
    record.Set(QStringLiteral("a<b"), 1);
    // The method name and the member name contain markup characters, and the request must still
    // parse.
    EXPECT_TRUE(WellFormed(RenderRequest(QStringLiteral("m&n"), {record})));
}

TEST(XmlRpcRender, ANumberThatIsNotFiniteIsRefused) {
    // NaN and infinity have no XML-RPC form, so rendering them raises instead of writing them.
    EXPECT_THROW(RenderRequest(QStringLiteral("m"), {std::numeric_limits<double>::quiet_NaN()}),
                 EXmlRpcError);
    EXPECT_THROW(RenderRequest(QStringLiteral("m"), {std::numeric_limits<double>::infinity()}),
                 EXmlRpcError);
}

// --------------------------------------------------------------- parsing

TEST(XmlRpcParse, BlankAndNonXmlAnswersAreErrorResults) {
    struct Case {
        QByteArray body;
        int code;
        const char* message;
    };
    // A body that is empty, whitespace, or only a byte-order mark gives code 600. Non-XML-RPC text
    // without a declaration gives code 601. Both are results, not exceptions.
    const Case cases[] = {
        {"", 600, "The xml-rpc server returned a empty response"},
        {" \r\n\t ", 600, "The xml-rpc server returned a empty response"},
        {"\xef\xbb\xbf  ", 600, "The xml-rpc server returned a empty response"},
        {"<html><body>Moved</body></html>", 601, "Invalid payload received from xml-rpc server"},
        {"OK", 601, "Invalid payload received from xml-rpc server"},
    };
    for (const Case& c : cases) {
        const XmlRpcResult result = ParseResponse(c.body);
        EXPECT_TRUE(result.IsError()) << c.body.toStdString();
        EXPECT_EQ(result.errorCode, c.code) << c.body.toStdString();
        EXPECT_EQ(result.errorMessage, QString::fromLatin1(c.message));
    }
}

TEST(XmlRpcParse, AFaultIsAnErrorResultWithItsCodeAndString) {
    const QByteArray body =
        "<?xml version=\"1.0\"?>\n<methodResponse>\n <fault>\n  <value>\n   <struct>\n"
        "    <member><name>faultCode</name><value><int>403</int></value></member>\n"
        "    <member><name>faultString</name><value><string>Bad login &amp; "
        "password</string></value></member>\n   </struct>\n  </value>\n </fault>\n"
        "</methodResponse>\n";
    // The fault struct's `faultCode` and `faultString` become the error code and message, and
    // entities in the string are decoded.
    const XmlRpcResult result = ParseResponse(body);
    EXPECT_TRUE(result.IsError());
    EXPECT_EQ(result.errorCode, 403);
    EXPECT_EQ(result.errorMessage, QStringLiteral("Bad login & password"));
    EXPECT_EQ(result.responseText, QString::fromUtf8(body)); // kept for the log
}

TEST(XmlRpcParse, ValuesOfEveryKindAreRead) {
    struct Case {
        QByteArray value;
        XmlRpcValue expected;
    };
    XmlRpcValue record = XmlRpcValue::Struct();
    record.Set(QStringLiteral("postid"), QStringLiteral("42"));
    record.Set(QStringLiteral("n"), 3);
    // An untyped value keeps its whitespace, but typed numbers are trimmed. `<i4>` is read like
    // `<int>`, and a dashed date is read like the compact form. A trailing Z gives UTC. Newlines
    // inside base64 are ignored, and a member may list its value before its name.
    const Case cases[] = {
        {"<value><string>a &amp; b</string></value>", QStringLiteral("a & b")},
        {"<value>  untyped text </value>", QStringLiteral("  untyped text ")},
        {"<value></value>", QString()},
        {"<value><string/></value>", QString()},
        {"<value><![CDATA[<b>]]></value>", QStringLiteral("<b>")},
        {"<value>\n <int> -12 </int>\n</value>", -12},
        {"<value><i4>7</i4></value>", 7},
        {"<value><i8>5000000000</i8></value>", qint64{5000000000}},
        {"<value><boolean>1</boolean></value>", true},
        {"<value><boolean>0</boolean></value>", false},
        {"<value><double>-1.5e3</double></value>", -1500.0},
        {"<value><dateTime.iso8601>20070215T13:05:02</dateTime.iso8601></value>", kFeb15},
        {"<value><dateTime.iso8601>2007-02-15T13:05:02</dateTime.iso8601></value>", kFeb15},
        {"<value><dateTime.iso8601>20070215T12:05:02Z</dateTime.iso8601></value>",
         QDateTime(QDate(2007, 2, 15), QTime(12, 5, 2), Qt::UTC)},
        {"<value><base64>\nAP8=\n</base64></value>",
         XmlRpcValue::Base64(QByteArray("\x00\xff", 2))},
        {"<value><struct><member><name>postid</name><value>42</value></member>"
         "<member><value><int>3</int></value><name>n</name></member></struct></value>",
         record},
        {"<value><array><data><value>a</value><value><int>1</int></value></data></array></value>",
         XmlRpcValue::Array({QStringLiteral("a"), 1})},
        {"<value><nil/></value>", XmlRpcValue()},
    };
    for (const Case& c : cases) {
        const XmlRpcResult result = ParseResponse(Response(c.value));
        EXPECT_FALSE(result.IsError()) << c.value.toStdString();
        // `==` compares kind and content, so an int 7 would not equal an i8 7.
        EXPECT_TRUE(result.value == c.expected) << c.value.toStdString();
    }
}

TEST(XmlRpcParse, TheDeclaredEncodingDecidesHowTheAnswerIsDecoded) {
    struct Case {
        const char* encoding;
        const char* text; // UTF-8 here
    };
    const Case cases[] = {
        {"UTF-8", "日志 café"},
        {"GB2312", "日志"},
        {"GBK", "日志"},
        {"ISO-8859-1", "café"},
    };
    // Each body is encoded in the encoding its declaration names, and it must decode back to the
    // same text.
    for (const Case& c : cases) {
        QStringEncoder encode(c.encoding);
        ASSERT_TRUE(encode.isValid()) << c.encoding;
        // Single quotes are used in this declaration, which the parser must accept as well as
        // double quotes.
        const QString body = QStringLiteral("<?xml version='1.0' encoding='%1'?><methodResponse>"
                                            "<params><param><value>%2</value></param></params>"
                                            "</methodResponse>")
                                 .arg(QLatin1String(c.encoding), QString::fromUtf8(c.text));
        EXPECT_EQ(ParseResponse(encode(body)).value.ToString(), QString::fromUtf8(c.text))
            << c.encoding;
    }
    // A byte-order mark decides over the default.
    EXPECT_EQ(
        ParseResponse("\xef\xbb\xbf" + Response("<value>\xe6\x97\xa5</value>")).value.ToString(),
        QString::fromUtf8("日"));
}

TEST(XmlRpcParse, AnAnswerThatIsNotAMethodResponseRaises) {
    // 400 levels of nested arrays, which the parser must refuse instead of reading.
    QByteArray deep;
    for (int i = 0; i < 400; ++i) {
        deep += "<value><array><data>";
    }
    // Each body raises. They cover: a declared document that is not a method response, a truncated
    // document, a response with neither params nor fault, malformed scalars, an unknown type tag,
    // two types in one value, a member without a value, the deep nesting, a DTD that declares an
    // entity, and a fault whose value is not a struct.
    const QByteArray cases[] = {
        "<?xml version=\"1.0\"?><html><body>xml</body></html>",
        "<?xml version=\"1.0\"?><methodResponse><params><param><value><string>cut",
        "<?xml version=\"1.0\"?><methodResponse></methodResponse>",
        Response("<value><int>12a</int></value>"),
        Response("<value><boolean>yes</boolean></value>"),
        Response("<value><dateTime.iso8601>2007-02-30</dateTime.iso8601></value>"),
        Response("<value><base64>not*base64</base64></value>"),
        Response("<value><float>1</float></value>"),
        Response("<value><string>a</string><string>b</string></value>"),
        Response("<value><struct><member><name>x</name></member></struct></value>"),
        Response(deep),
        "<?xml version=\"1.0\"?><!DOCTYPE methodResponse [<!ENTITY a \"aaaa\">]>"
        "<methodResponse><params><param><value>&a;</value></param></params></methodResponse>",
        "<?xml version=\"1.0\"?><methodResponse><fault><value>no</value></fault>"
        "</methodResponse>",
    };
    for (const QByteArray& body : cases) {
        // Only the first 120 bytes are printed, so the deep case does not flood the output.
        EXPECT_THROW(ParseResponse(body), EXmlRpcError) << body.left(120).toStdString();
    }
}

// ------------------------------------------------------------- transport

namespace {

// One peer serves the whole suite: it is created once before the first test and deleted after the
// last.
class XmlRpcPeer : public ::testing::Test {
protected:
    static void SetUpTestSuite() { peer = new RpcPeer; }
    static void TearDownTestSuite() {
        delete peer;
        peer = nullptr;
    }
    void SetUp() override {
        // If the peer did not start, every test stops here with its error instead of failing on a
        // connection.
        ASSERT_GT(peer->port, 0) << "the Python peer did not start: " << peer->error.toStdString();
    }

    // The peer's "echo" returns its arguments as an array, so item 0 is the value that was sent.
    XmlRpcValue Echo(const XmlRpcValue& value) {
        const XmlRpcResult result =
            peer->Client(QStringLiteral("/RPC2")).Call(QStringLiteral("echo"), {value});
        EXPECT_FALSE(result.IsError()) << result.errorMessage.toStdString();
        EXPECT_TRUE(result.value.IsArray());
        return result.value[0];
    }

    static RpcPeer* peer;
};

RpcPeer* XmlRpcPeer::peer = nullptr;

// A port nothing listens on.
int ClosedPort() {
    QTcpServer server;
    server.listen(QHostAddress::LocalHost);
    const int port = server.serverPort();
    server.close();
    return port;
}

} // namespace

TEST(XmlRpcClientUrl, ThePortIsNamedUnlessItIs80) {
    struct Case {
        const char* host;
        int port;
        const char* endpoint;
        const char* url;
    };
    const Case cases[] = {
        {"blog.example.com", 80, "/xmlrpc.php", "http://blog.example.com/xmlrpc.php"},
        {"blog.example.com", 8080, "/xmlrpc.php", "http://blog.example.com:8080/xmlrpc.php"},
        {"blog.example.com", 80, "/api/rpc.aspx?a=1", "http://blog.example.com/api/rpc.aspx?a=1"},
        {"blog.example.com", 80, "xmlrpc.php", "http://blog.example.com/xmlrpc.php"},
    };
    for (const Case& c : cases) {
        // Port 80 is left out of the URL, and any other port is named. An endpoint without a
        // leading slash gets one, and a query is kept.
        EXPECT_EQ(
            XmlRpcClient(QLatin1String(c.host), c.port, QLatin1String(c.endpoint)).Url().toString(),
            QLatin1String(c.url));
    }
    // A new client has a timeout of 60000.
    EXPECT_EQ(XmlRpcClient(QStringLiteral("h"), 80, QStringLiteral("/")).Timeout(), 60000);
}

TEST_F(XmlRpcPeer, ValuesComeBackUnchangedFromAPythonPeer) {
    XmlRpcValue record = XmlRpcValue::Struct();
    record.Set(QStringLiteral("z"), 1);
    record.Set(QStringLiteral("a"), XmlRpcValue::Array({QStringLiteral("x"), true}));
    // Astral characters, markup, spaces, tabs, empty text, binary data including zero bytes, and
    // nested empty containers must all survive a round trip through another XML-RPC
    // implementation.
    const XmlRpcValue cases[] = {
        QString::fromUtf8("中文标题 <&> \"引号\" 'a' ]]>"),
        QStringLiteral("  spaced\ttext  "),
        QString(),
        QString::fromUtf8("😀 astral"),
        0,
        -2147483647,
        true,
        false,
        3.25,
        kFeb15,
        XmlRpcValue::Base64(QByteArray("\x00\xff\x00\x7f", 4)),
        XmlRpcValue::Base64(QByteArray(1000, '\xfe')),
        record,
        XmlRpcValue::Array({XmlRpcValue::Array(), XmlRpcValue::Struct()}),
    };
    for (const XmlRpcValue& value : cases) {
        const XmlRpcValue back = Echo(value);
        // On failure, the rendered request is printed to show what was sent.
        EXPECT_TRUE(back == value) << RenderRequest(QStringLiteral("m"), {value}).toStdString();
    }
}

TEST_F(XmlRpcPeer, ThePeerReceivesTextAsWritten) {
    struct Case {
        QString text;
        QString received;
    };
    // CR, LF and CR LF arrive exactly as sent, which depends on CR being written as `&#13;`. A
    // bell character arrives as U+FFFD.
    const Case cases[] = {
        {QStringLiteral("a\r\nb\rc\n"), QStringLiteral("a\r\nb\rc\n")},
        {QString::fromUtf8("<&>中"), QString::fromUtf8("<&>中")},
        {QStringLiteral("bell\x07"), QStringLiteral("bell") + QChar::ReplacementCharacter},
    };
    for (const Case& c : cases) {
        const XmlRpcResult result =
            peer->Client(QStringLiteral("/RPC2")).Call(QStringLiteral("codepoints"), {c.text});
        ASSERT_FALSE(result.IsError()) << result.errorMessage.toStdString();
        QString received;
        // "codepoints" answers with the code point of each character as an int, and this rebuilds
        // the string from them.
        for (const XmlRpcValue& code : result.value.Items()) {
            const auto point = static_cast<char32_t>(code.ToInt());
            received += QString::fromUcs4(&point, 1);
        }
        EXPECT_EQ(received, c.received);
    }
}

TEST_F(XmlRpcPeer, FaultsAndUnusableAnswersAreResultsNotExceptions) {
    struct Case {
        const char* endpoint;
        const char* method;
        int code;
        const char* message;
    };
    // Each case must come back as an error result without throwing. A blank body gives code 600
    // and a non-XML body gives 601. A fault keeps the peer's own code and string. The "fail"
    // method uses the two arguments as its fault code and message.
    const Case cases[] = {
        {"/blank", "m", 600, "The xml-rpc server returned a empty response"},
        {"/noxml", "m", 601, "Invalid payload received from xml-rpc server"},
        {"/fault", "m", -32700, "parse error. not well formed"},
        {"/RPC2", "fail", 4, "Too many posts"},
    };
    for (const Case& c : cases) {
        XmlRpcResult result;
        ASSERT_NO_THROW(
            result = peer->Client(QLatin1String(c.endpoint))
                         .Call(QLatin1String(c.method), {4, QStringLiteral("Too many posts")}))
            << c.endpoint;
        EXPECT_TRUE(result.IsError()) << c.endpoint;
        EXPECT_EQ(result.errorCode, c.code) << c.endpoint;
        EXPECT_EQ(result.errorMessage, QLatin1String(c.message)) << c.endpoint;
    }
    // A method the peer does not know is its fault too.
    const XmlRpcResult unknown =
        peer->Client(QStringLiteral("/RPC2")).Call(QStringLiteral("no.such"), {});
    // A call to an unknown method comes back as a fault that names the method.
    EXPECT_TRUE(unknown.IsError());
    EXPECT_TRUE(unknown.errorMessage.contains(QLatin1String("no.such")));
}

TEST_F(XmlRpcPeer, AnAnswerInADeclaredEncodingIsDecoded) {
    // The "/string" endpoint answers in a declared encoding, which the client decodes.
    const XmlRpcResult result =
        peer->Client(QStringLiteral("/string")).Call(QStringLiteral("m"), {});
    ASSERT_FALSE(result.IsError());
    EXPECT_EQ(result.value.ToString(), QString::fromUtf8("café"));
}

TEST_F(XmlRpcPeer, TransportFailuresRaise) {
    struct Case {
        int port; // 0: the peer's
        const char* endpoint;
        int timeoutMs;
        qint64 maxBytes;
        int status;
        const char* says;
    };
    const qint64 anySize = XmlRpcClient::kDefaultMaxResponseBytes;
    // These failures are raised as `EXmlRpcError`, not returned as results. A refused connection
    // has status 0, and a server error keeps its HTTP status. A timeout of 300 gives "0.3 seconds"
    // in the message. A body above the 1 MiB limit is refused even with status 200.
    const Case cases[] = {
        {ClosedPort(), "/RPC2", 10000, anySize, 0, "refused"},
        {0, "/error500", 10000, anySize, 500, "HTTP status 500"},
        {0, "/slow", 300, anySize, 0, "did not answer within 0.3 seconds"},
        {0, "/big", 10000, 1024 * 1024, 200, "too large"},
    };
    for (const Case& c : cases) {
        // A port of 0 in the table means the peer's own port.
        XmlRpcClient client(QStringLiteral("127.0.0.1"), c.port ? c.port : peer->port,
                            QLatin1String(c.endpoint));
        client.SetTimeout(c.timeoutMs);
        client.SetMaxResponseSize(c.maxBytes);
        try {
            client.Call(QStringLiteral("echo"), {1});
            ADD_FAILURE() << c.endpoint << " did not raise";
        } catch (const EXmlRpcError& error) {
            EXPECT_EQ(error.HttpStatus(), c.status) << c.endpoint;
            EXPECT_TRUE(error.Message().contains(QLatin1String(c.says)))
                << error.Message().toStdString();
        }
    }
    // The same large answer is read when it is allowed.
    const XmlRpcResult big = peer->Client(QStringLiteral("/big")).Call(QStringLiteral("m"), {});
    EXPECT_EQ(big.value.ToString().size(), 3 * 1024 * 1024);
}

TEST_F(XmlRpcPeer, RedirectsAreFollowedWithTheBody) {
    // The redirect is followed with the request body kept, so "echo" still receives "x".
    const XmlRpcResult result =
        peer->Client(QStringLiteral("/moved")).Call(QStringLiteral("echo"), {QStringLiteral("x")});
    ASSERT_FALSE(result.IsError()) << result.errorMessage.toStdString();
    EXPECT_TRUE(result.value == XmlRpcValue::Array({QStringLiteral("x")}));
}

TEST_F(XmlRpcPeer, AWorkerThreadCallsWithItsOwnEventLoop) {
    XmlRpcResult result;
    QString failure;
    // The client is built on the test thread and used only on the worker thread. The call uses the
    // worker's own event loop.
    const XmlRpcClient client = peer->Client(QStringLiteral("/RPC2"));
    // The result and the failure are written through the lambda's captures. The test reads them
    // only after `wait` returns, so the thread has finished by then.
    std::unique_ptr<QThread> worker(QThread::create([&] {
        try {
            result = client.Call(QStringLiteral("echo"), {QString::fromUtf8("线程")});
        } catch (const ETavloError& error) {
            failure = error.Message();
        }
    }));
    worker->start();
    // If the thread has not finished within 20000 ms, the test stops instead of reading the
    // captured values.
    ASSERT_TRUE(worker->wait(QDeadlineTimer(20000)));
    EXPECT_EQ(failure, QString());
    EXPECT_TRUE(result.value == XmlRpcValue::Array({QString::fromUtf8("线程")}));
}
