#include "blog/xmlrpc.h"
#include "blog/xmlrpc_client.h"

#include "addressbook/address_book.h"
#include "blog/blog_service.h"
#include "blog/rpc_peer.h"
#include "model/content_items.h"
#include "model/stored_files.h"
#include "support/test_support.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QProcess>
#include <QStandardPaths>
#include <QStringEncoder>
#include <QTcpServer>
#include <QThread>
#include <QXmlStreamReader>

#include <gtest/gtest.h>

#include <functional>
#include <limits>
#include <memory>

using namespace tavlo;
using tavlo::test::RpcPeer;

namespace {

std::string Bytes(const QByteArray& bytes) {
    return bytes.toStdString();
}

const QDateTime kFeb15 = QDateTime(QDate(2007, 2, 15), QTime(13, 5, 2));

QByteArray Declaration() {
    return QByteArrayLiteral("<?xml version=\"1.0\"?>\r\n");
}

// The request of a one-parameter call "m", for comparing single values.
QByteArray OneParam(const QByteArray& value) {
    return Declaration() + "<methodCall><methodName>m</methodName><params><param>" + value +
           "</param></params></methodCall>";
}

QByteArray Response(const QByteArray& value) {
    return "<?xml version=\"1.0\"?><methodResponse><params><param>" + value +
           "</param></params></methodResponse>";
}

bool WellFormed(const QByteArray& xml) {
    QXmlStreamReader reader(xml);
    while (!reader.atEnd()) {
        reader.readNext();
    }
    return !reader.hasError();
}

const TBlogServiceAccount& Account() {
    static const auto account = [] {
        auto made = std::make_unique<TBlogServiceAccount>();
        made->UserName = QStringLiteral("ann");
        made->UserPassword = QStringLiteral("p&w");
        return made;
    }();
    return *account;
}

} // namespace

// ------------------------------------------------------------ rendering

TEST(XmlRpcRender, EveryValueKindHasItsExactWireForm) {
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
    XmlRpcValue built;
    built.Set(QStringLiteral("a"), 1);
    EXPECT_TRUE(built.IsStruct());
    EXPECT_THROW(built.Append(2), std::logic_error);
    XmlRpcValue list;
    list.Append(1);
    EXPECT_TRUE(list.IsArray());
    EXPECT_THROW(list.Set(QStringLiteral("a"), 1), std::logic_error);
    XmlRpcValue text(QStringLiteral("t"));
    EXPECT_THROW(text.Append(1), std::logic_error);
    EXPECT_TRUE(WellFormed(RenderRequest(QStringLiteral("m"), {built, list, text})));
}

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
    const qsizetype at = request.indexOf("<dateTime.iso8601>") + 18;
    const QDateTime sent = QDateTime::fromString(QString::fromLatin1(request.mid(at, 17)),
                                                 QStringLiteral("yyyyMMdd'T'HH:mm:ss"));
    EXPECT_EQ(sent.timeSpec(), Qt::LocalTime);
    EXPECT_EQ(sent, utc);
}

TEST(XmlRpcRender, TextThatCouldBreakTheXmlIsEscaped) {
    struct Case {
        QString text;
        QByteArray wire;
    };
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
        EXPECT_TRUE(WellFormed(request)) << c.wire.toStdString();
    }

    // Member and method names are text too.
    XmlRpcValue record = XmlRpcValue::Struct();
    record.Set(QStringLiteral("a<b"), 1);
    EXPECT_TRUE(WellFormed(RenderRequest(QStringLiteral("m&n"), {record})));
}

TEST(XmlRpcRender, ANumberThatIsNotFiniteIsRefused) {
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
    for (const Case& c : cases) {
        QStringEncoder encode(c.encoding);
        ASSERT_TRUE(encode.isValid()) << c.encoding;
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
    QByteArray deep;
    for (int i = 0; i < 400; ++i) {
        deep += "<value><array><data>";
    }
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
        EXPECT_THROW(ParseResponse(body), EXmlRpcError) << body.left(120).toStdString();
    }
}

// -------------------------------------------------------- desktop structs

namespace {

class XmlRpcStructs : public test::DatabaseFixture {
protected:
    void SetUp() override {
        DatabaseFixture::SetUp();
        factory.SetConnection(connection.get());
    }

    // A saved post with two tags, and their text computed.
    std::unique_ptr<TPost> TaggedPost() {
        auto post = std::make_unique<TPost>();
        post->SetFactory(&factory);
        post->UniqueID = QStringLiteral("0123456789abcdef0123456789abcdef");
        post->Title = QString::fromUtf8("标题 <&>");
        post->Content = QStringLiteral("<p>a & b</p>");
        post->SubjectCategory = QStringLiteral("cat1");
        post->IsPublished = true;
        post->Save();
        Db().ExecSQL("insert into Tag (ECO_ID, UniqueID, Title) values ('t1', 'u1', 'sea'),"
                     " ('t2', 'u2', '海')");
        Db().ExecSQL(("insert into PostTag (ECO_ID, UniqueID, Tag, Post) values ('l1', 'ul1',"
                      " 't1', '" +
                      post->ECO_ID + "'), ('l2', 'ul2', 't2', '" + post->ECO_ID + "')")
                         .toUtf8());
        post->GetTagsText();
        return post;
    }

    TPersistFactory factory;
};

} // namespace

TEST_F(XmlRpcStructs, PostStructMembersFollowTheFixedOrderAndLeaveOutWhatIsNotChosen) {
    const auto post = TaggedPost();
    ASSERT_EQ(post->TagsText(), QString::fromUtf8("sea, 海"));
    struct Case {
        QString category;
        QString categoryTitle;
        QString hostCategory;
        QStringList members;
    };
    const QStringList all{"title",     "dateCreated",   "description", "categories",
                          "tagString", "tavlocategory", "mt_keywords"};
    const Case cases[] = {
        {"cat1", "Trips", "hc1", all},
        {"cat1",
         "Trips",
         "",
         {"title", "dateCreated", "description", "categories", "tagString", "mt_keywords"}},
        {"",
         "Trips",
         "hc1",
         {"title", "dateCreated", "description", "tagString", "tavlocategory", "mt_keywords"}},
        // A category whose row is gone has no title to send.
        {"cat1", "", "", {"title", "dateCreated", "description", "tagString", "mt_keywords"}},
    };
    for (const Case& c : cases) {
        post->SubjectCategory = c.category;
        const XmlRpcValue s = PostStruct(*post, c.categoryTitle, c.hostCategory, kFeb15);
        EXPECT_EQ(s.MemberNames(), c.members) << c.members.join(QLatin1Char(',')).toStdString();
        EXPECT_EQ(s.Member(QStringLiteral("title")).ToString(), post->Title);
        EXPECT_EQ(s.Member(QStringLiteral("description")).ToString(), post->Content);
        EXPECT_EQ(s.Member(QStringLiteral("dateCreated")).ToDateTime(), kFeb15);
        EXPECT_EQ(s.Member(QStringLiteral("tagString")).ToString(), post->TagsText());
        EXPECT_EQ(s.Member(QStringLiteral("mt_keywords")).ToString(), post->TagsText());
    }
    post->SubjectCategory = QStringLiteral("cat1");
    const XmlRpcValue s = PostStruct(*post, QStringLiteral("Trips"), QStringLiteral("hc1"), kFeb15);
    EXPECT_TRUE(s.Member(QStringLiteral("categories")) ==
                XmlRpcValue::Array({QStringLiteral("Trips")}));
    EXPECT_EQ(s.Member(QStringLiteral("tavlocategory")).ToString(), QStringLiteral("hc1"));
}

TEST_F(XmlRpcStructs, CallsCarryTheirParametersInOrder) {
    const auto post = TaggedPost();
    post->IsPublished = false;
    const TBlogServiceAccount& account = Account();
    const XmlRpcValue postStruct = PostStruct(*post, {}, {}, kFeb15);
    const XmlRpcCall newPost = NewPostCall(*post, account, postStruct);
    EXPECT_EQ(newPost.method, QStringLiteral("metaWeblog.newPost"));
    ASSERT_EQ(newPost.params.size(), 5);
    EXPECT_TRUE(newPost.params[0] == XmlRpcValue(post->UniqueID));
    EXPECT_TRUE(newPost.params[1] == XmlRpcValue(QStringLiteral("ann")));
    EXPECT_TRUE(newPost.params[2] == XmlRpcValue(QStringLiteral("p&w")));
    EXPECT_TRUE(newPost.params[3] == postStruct);
    EXPECT_TRUE(newPost.params[4] == XmlRpcValue(false)); // the post's IsPublished

    struct Kind {
        std::function<std::unique_ptr<TMicroContent>()> make;
        const char* method;
    };
    const Kind kinds[] = {
        {[] { return std::make_unique<TDocument>(); }, "metaWeblog.newDocument"},
        {[] { return std::make_unique<TClip>(); }, "metaWeblog.newClip"},
        {[] { return std::make_unique<TPhoto>(); }, "metaWeblog.newPhoto"},
        {[] { return std::make_unique<TAudio>(); }, "metaWeblog.newAudio"},
        {[] { return std::make_unique<TVideo>(); }, "metaWeblog.newVideo"},
        {[] { return std::make_unique<TFlash>(); }, "metaWeblog.newFlash"},
    };
    for (const Kind& kind : kinds) {
        const auto item = kind.make();
        item->Title = QStringLiteral("T");
        item->Description = QStringLiteral("D");
        const XmlRpcValue itemStruct = ItemStruct(*item, kFeb15);
        EXPECT_EQ(itemStruct.MemberNames(), QStringList({"title", "dateCreated", "description"}));
        EXPECT_EQ(itemStruct.Member(QStringLiteral("description")).ToString(), QStringLiteral("D"));
        const XmlRpcCall call = NewItemCall(*item, account, itemStruct);
        EXPECT_EQ(call.method, QLatin1String(kind.method));
        ASSERT_EQ(call.params.size(), 5);
        EXPECT_TRUE(call.params[0] == XmlRpcValue(item->UniqueID));
        EXPECT_TRUE(call.params[3] == itemStruct);
        EXPECT_TRUE(call.params[4] == XmlRpcValue(true));
    }
    EXPECT_THROW(NewItemCall(*post, account, postStruct), ETavloError);

    const XmlRpcValue file = XmlRpcValue::Struct();
    const XmlRpcCall fileObject = NewFileObjectCall(QStringLiteral("id1"), account, file);
    EXPECT_EQ(fileObject.method, QStringLiteral("metaWeblog.newFileObject"));
    EXPECT_EQ(fileObject.params.size(), 4);
    const XmlRpcCall thumb = NewThumbImageCall(QStringLiteral("id1"), account, file);
    EXPECT_EQ(thumb.method, QStringLiteral("metaWeblog.newThumbImage"));
    ASSERT_EQ(thumb.params.size(), 5);
    EXPECT_TRUE(thumb.params[3] == XmlRpcValue(QStringLiteral("flash")));
    EXPECT_TRUE(thumb.params[4] == file);
}

TEST_F(XmlRpcStructs, FileStructCarriesTheExactBytesOfTheStoredFile) {
    const QString folder = Path(QStringLiteral("memberfiles"));
    test::WriteFile(folder + QStringLiteral("/doc/1/2010/05/a.bin"), QByteArray("\x00\xff", 2));
    TTavloFile file;
    file.FileName = QStringLiteral("a.bin");
    file.FileType = QStringLiteral(".bin");
    file.FileUrl = QStringLiteral("\\doc\\1\\2010\\05\\a.bin");

    const XmlRpcValue s = FileStruct(file, folder);
    EXPECT_EQ(s.MemberNames(), QStringList({"name", "type", "bits"}));
    EXPECT_EQ(s.Member(QStringLiteral("name")).ToString(), QStringLiteral("a.bin"));
    EXPECT_EQ(s.Member(QStringLiteral("type")).ToString(), QStringLiteral(".bin"));
    EXPECT_EQ(Bytes(s.Member(QStringLiteral("bits")).ToBytes()), std::string("\x00\xff", 2));
    EXPECT_TRUE(RenderRequest(QStringLiteral("m"), {s}).contains("<base64>AP8=</base64>"));

    file.FileUrl = QStringLiteral("\\doc\\1\\2010\\05\\gone.bin");
    EXPECT_THROW(FileStruct(file, folder), EXmlRpcError);
    file.FileUrl.clear();
    EXPECT_THROW(FileStruct(file, folder), EXmlRpcError);
}

TEST_F(XmlRpcStructs, ContactStructNestsItsReferencesAndStopsWhereTheyGoRound) {
    Db().ExecSQL("insert into AddressBook (ECO_ID, ECO_TYPE, UniqueID, BookName, IsDefault)"
                 " values ('b1', '35', 'ub1', 'Home', 1)");
    // Two groups, each the other's parent.
    Db().ExecSQL("insert into ContactGroup (ECO_ID, UniqueID, Title, AddressBook, ParentGroup,"
                 " ContactCount) values ('g1', 'ug1', 'Friends', 'b1', 'g2', 2),"
                 " ('g2', 'ug2', 'People', '', 'g1', 0)");
    // Ann's agent and manager are Bo; Bo's agent is Ann again, his manager Cy;
    // Cy manages herself.
    Db().ExecSQL("insert into Contact (ECO_ID, UNIQUEID, FIRSTNAME, CONTACTGROUP, ADDRESSBOOK,"
                 " OWNER, ISSELF, AGENT, MANAGER, BIRTHDAY) values"
                 " ('c1', 'uc1', 'Ann', 'g1', 'b1', 'm1', 1, 'c2', 'c2', '1980-05-06 00:00:00'),"
                 " ('c2', 'uc2', 'Bo', '', '', 'm1', 0, 'c1', 'c3', ''),"
                 " ('c3', 'uc3', 'Cy', '', 'b1', 'm1', 0, '', 'c3', '')");
    Db().ExecSQL("insert into ContactEmail (ECO_ID, UniqueID, Address, IsPrimary, DisplayOrder,"
                 " Contact, EmailType) values ('e1', 'ue1', 'ann@example.com', 1, 2, 'c1', '1')");
    Db().ExecSQL("insert into ContactAddress (ECO_ID, UniqueID, City, StreetAddress, Contact,"
                 " AddressType) values ('a1', 'ua1', '北京', 'Main St. 1', 'c1', 'H')");
    Db().ExecSQL("insert into ContactPhone (ECO_ID, UniqueID, PhoneNumber, PhoneType, Contact)"
                 " values ('p1', 'up1', '555', 'M', 'c3')");
    Db().ExecSQL("insert into ContactIM (ECO_ID, UniqueID, IMNo, IMType, Contact)"
                 " values ('i1', 'ui1', '123', '1', 'c3')");

    auto ann = TContactPersist(connection.get()).ByEcoID(QStringLiteral("c1"));
    ASSERT_TRUE(ann);
    ann->SetFactory(&factory);
    const XmlRpcValue s = ContactStruct(*ann);

    const QStringList head{
        "uniqueid",   "DateCreated", "DateModified",  "firstname",    "lastname", "birthday",
        "nickname",   "note",        "AddressBook",   "ContactGroup", "isself",   "aniversary",
        "url",        "orgname",     "appcategories", "timezone",     "geo",      "jobtitle",
        "Occupation", "Agent",       "Manager"};
    EXPECT_EQ(s.MemberNames(), head + QStringList({"ContactEmails", "ContactAddresss"}));
    EXPECT_EQ(s.Member(QStringLiteral("uniqueid")).ToString(), QStringLiteral("uc1"));
    EXPECT_EQ(s.Member(QStringLiteral("isself")).GetType(), XmlRpcValue::Type::Bool);
    EXPECT_TRUE(s.Member(QStringLiteral("isself")).ToBool());
    EXPECT_EQ(s.Member(QStringLiteral("birthday")).ToDateTime().date(), QDate(1980, 5, 6));

    const QStringList partHead{"ECO_ID", "ECO_TYPE", "DateCreated", "DateModified", "UniqueID"};
    const XmlRpcValue& book = s.Member(QStringLiteral("AddressBook"));
    EXPECT_EQ(book.MemberNames(), partHead + QStringList({"BookName", "IsDefault"}));
    EXPECT_EQ(book.Member(QStringLiteral("BookName")).ToString(), QStringLiteral("Home"));
    EXPECT_TRUE(book.Member(QStringLiteral("IsDefault")).ToBool());

    const XmlRpcValue& group = s.Member(QStringLiteral("ContactGroup"));
    EXPECT_EQ(group.MemberNames(),
              partHead + QStringList({"Title", "Uri", "Description", "ContactCount", "GroupCount",
                                      "AddressBook", "ParentGroup"}));
    EXPECT_EQ(group.Member(QStringLiteral("ContactCount")).GetType(), XmlRpcValue::Type::Int);
    EXPECT_EQ(group.Member(QStringLiteral("ContactCount")).ToInt(), 2);
    const XmlRpcValue& parent = group.Member(QStringLiteral("ParentGroup"));
    EXPECT_EQ(parent.Member(QStringLiteral("Title")).ToString(), QStringLiteral("People"));
    EXPECT_TRUE(parent.Member(QStringLiteral("AddressBook")) == XmlRpcValue::Struct());
    EXPECT_TRUE(parent.Member(QStringLiteral("ParentGroup")) == XmlRpcValue::Struct());

    const XmlRpcValue& bo = s.Member(QStringLiteral("Agent"));
    EXPECT_EQ(bo.Member(QStringLiteral("firstname")).ToString(), QStringLiteral("Bo"));
    EXPECT_EQ(bo.MemberNames(), head); // no parts at all
    EXPECT_TRUE(bo.Member(QStringLiteral("AddressBook")) == XmlRpcValue::Struct());
    EXPECT_TRUE(bo.Member(QStringLiteral("ContactGroup")) == XmlRpcValue::Struct());
    EXPECT_TRUE(bo.Member(QStringLiteral("Agent")) == XmlRpcValue::Struct()); // back to Ann
    EXPECT_TRUE(s.Member(QStringLiteral("Manager")) == bo); // the same person twice is no loop
    const XmlRpcValue& cy = bo.Member(QStringLiteral("Manager"));
    EXPECT_EQ(cy.Member(QStringLiteral("firstname")).ToString(), QStringLiteral("Cy"));
    EXPECT_TRUE(cy.Member(QStringLiteral("Manager")) == XmlRpcValue::Struct());
    EXPECT_TRUE(cy.Has(QStringLiteral("ContactPhones")));
    EXPECT_TRUE(cy.Has(QStringLiteral("ContactIMs")));
    EXPECT_FALSE(cy.Has(QStringLiteral("ContactEmails")));

    struct Part {
        const XmlRpcValue& list;
        QStringList members;
    };
    const Part parts[] = {
        {s.Member(QStringLiteral("ContactEmails")),
         {"Address", "IsPrimary", "DisplayAs", "IsDisplay", "DisplayOrder", "Contact",
          "EmailType"}},
        {cy.Member(QStringLiteral("ContactPhones")),
         {"PhoneType", "PhoneNumber", "IsPrimary", "IsDisplay", "DisplayOrder", "Contact"}},
        {cy.Member(QStringLiteral("ContactIMs")),
         {"IMNo", "IsPrimary", "IMType", "IsDisplay", "DisplayOrder", "Contact"}},
        {s.Member(QStringLiteral("ContactAddresss")),
         {"City", "Province", "Country", "PostalCode", "PostOfficBox", "ExtendedAddress",
          "StreetAddress", "IsDisplay", "Contact", "AddressType", "IsPrimary"}},
    };
    for (const Part& part : parts) {
        ASSERT_TRUE(part.list.IsArray());
        ASSERT_EQ(part.list.Size(), 1);
        EXPECT_EQ(part.list[0].MemberNames(), partHead + part.members);
    }
    const XmlRpcValue& email = parts[0].list[0];
    EXPECT_EQ(email.Member(QStringLiteral("IsPrimary")).GetType(), XmlRpcValue::Type::Bool);
    EXPECT_EQ(email.Member(QStringLiteral("DisplayOrder")).GetType(), XmlRpcValue::Type::Int);
    EXPECT_EQ(email.Member(QStringLiteral("DisplayOrder")).ToInt(), 2);
    EXPECT_EQ(email.Member(QStringLiteral("Contact")).ToString(), QStringLiteral("c1"));
    EXPECT_EQ(parts[3].list[0].Member(QStringLiteral("City")).ToString(),
              QString::fromUtf8("北京"));

    const XmlRpcCall call = UploadContactCall(*ann, Account(), s);
    EXPECT_EQ(call.method, QStringLiteral("metaWeblog.uploadContact"));
    ASSERT_EQ(call.params.size(), 5);
    EXPECT_TRUE(call.params[0] == XmlRpcValue(QStringLiteral("uc1")));
    EXPECT_TRUE(call.params[4] == XmlRpcValue(false));
    EXPECT_TRUE(WellFormed(RenderRequest(call)));

    // Without references a contact needs no database; with one it must be attached.
    TContact loose;
    loose.FirstName = QStringLiteral("Di");
    EXPECT_EQ(ContactStruct(loose).MemberNames(), head);
    loose.Agent = QStringLiteral("c1");
    EXPECT_THROW(ContactStruct(loose), ETavloError);
}

// ------------------------------------------------------------- transport

namespace {

class XmlRpcPeer : public XmlRpcStructs {
protected:
    static void SetUpTestSuite() { peer = new RpcPeer; }
    static void TearDownTestSuite() {
        delete peer;
        peer = nullptr;
    }
    void SetUp() override {
        XmlRpcStructs::SetUp();
        ASSERT_GT(peer->port, 0) << "the Python peer did not start: " << peer->error.toStdString();
    }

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
        EXPECT_EQ(
            XmlRpcClient(QLatin1String(c.host), c.port, QLatin1String(c.endpoint)).Url().toString(),
            QLatin1String(c.url));
    }
    EXPECT_EQ(XmlRpcClient(QStringLiteral("h"), 80, QStringLiteral("/")).Timeout(), 60000);
}

TEST_F(XmlRpcPeer, APostCallGoesOutByteForByte) {
    const auto post = TaggedPost();
    const XmlRpcCall call =
        NewPostCall(*post, Account(),
                    PostStruct(*post, QStringLiteral("Trips"), QStringLiteral("hc1"), kFeb15));

    const XmlRpcResult result = peer->Client(QStringLiteral("/xmlrpc.php")).Call(call);
    ASSERT_FALSE(result.IsError()) << result.errorMessage.toStdString();
    EXPECT_TRUE(result.value.IsArray());
    EXPECT_TRUE(result.value == XmlRpcValue::Array(call.params)); // echoed whole

    const std::string expected =
        "<?xml version=\"1.0\"?>\r\n<methodCall><methodName>metaWeblog.newPost</methodName>"
        "<params><param><value><string>0123456789abcdef0123456789abcdef</string></value></param>"
        "<param><value><string>ann</string></value></param>"
        "<param><value><string>p&amp;w</string></value></param>"
        "<param><value><struct>"
        "<member><name>title</name><value><string>\xe6\xa0\x87\xe9\xa2\x98 &lt;&amp;&gt;"
        "</string></value></member>"
        "<member><name>dateCreated</name><value><dateTime.iso8601>20070215T13:05:02"
        "</dateTime.iso8601></value></member>"
        "<member><name>description</name><value><string>&lt;p&gt;a &amp; b&lt;/p&gt;</string>"
        "</value></member>"
        "<member><name>categories</name><value><array><data><value><string>Trips</string>"
        "</value></data></array></value></member>"
        "<member><name>tagString</name><value><string>sea, \xe6\xb5\xb7</string></value>"
        "</member>"
        "<member><name>tavlocategory</name><value><string>hc1</string></value></member>"
        "<member><name>mt_keywords</name><value><string>sea, \xe6\xb5\xb7</string></value>"
        "</member>"
        "</struct></value></param>"
        "<param><value><boolean>1</boolean></value></param>"
        "</params></methodCall>";
    const QByteArray body = peer->Last(".body");
    EXPECT_EQ(Bytes(body), expected);
    EXPECT_FALSE(body.startsWith("\xef\xbb\xbf"));

    const QList<QByteArray> head = peer->Last(".head").split('\n');
    ASSERT_FALSE(head.isEmpty());
    EXPECT_EQ(Bytes(head[0].trimmed()), "POST /xmlrpc.php HTTP/1.1");
    const QStringList lines =
        QString::fromLatin1(peer->Last(".head")).split(QStringLiteral("\r\n"));
    for (const QString& header :
         {QStringLiteral("Accept: */*"), QStringLiteral("Content-Type: text/xml"),
          QStringLiteral("Connection: Keep-Alive"),
          QStringLiteral("Content-Length: %1").arg(body.size()),
          QStringLiteral("Host: 127.0.0.1:%1").arg(peer->port)}) {
        EXPECT_TRUE(lines.contains(header, Qt::CaseInsensitive)) << header.toStdString();
    }
}

TEST_F(XmlRpcPeer, ValuesComeBackUnchangedFromAPythonPeer) {
    XmlRpcValue record = XmlRpcValue::Struct();
    record.Set(QStringLiteral("z"), 1);
    record.Set(QStringLiteral("a"), XmlRpcValue::Array({QStringLiteral("x"), true}));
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
        EXPECT_TRUE(back == value) << RenderRequest(QStringLiteral("m"), {value}).toStdString();
    }
}

TEST_F(XmlRpcPeer, ThePeerReceivesTextAsWritten) {
    struct Case {
        QString text;
        QString received;
    };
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
    EXPECT_TRUE(unknown.IsError());
    EXPECT_TRUE(unknown.errorMessage.contains(QLatin1String("no.such")));
}

TEST_F(XmlRpcPeer, AnAnswerInADeclaredEncodingIsDecoded) {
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
    const Case cases[] = {
        {ClosedPort(), "/RPC2", 10000, anySize, 0, "refused"},
        {0, "/error500", 10000, anySize, 500, "Internal Server Error"},
        {0, "/slow", 300, anySize, 0, "did not answer within 0.3 seconds"},
        {0, "/big", 10000, 1024 * 1024, 200, "too large"},
    };
    for (const Case& c : cases) {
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
    const XmlRpcResult result =
        peer->Client(QStringLiteral("/moved")).Call(QStringLiteral("echo"), {QStringLiteral("x")});
    ASSERT_FALSE(result.IsError()) << result.errorMessage.toStdString();
    EXPECT_TRUE(result.value == XmlRpcValue::Array({QStringLiteral("x")}));
}

TEST_F(XmlRpcPeer, AWorkerThreadCallsWithItsOwnEventLoop) {
    XmlRpcResult result;
    QString failure;
    const XmlRpcClient client = peer->Client(QStringLiteral("/RPC2"));
    std::unique_ptr<QThread> worker(QThread::create([&] {
        try {
            result = client.Call(QStringLiteral("echo"), {QString::fromUtf8("线程")});
        } catch (const ETavloError& error) {
            failure = error.Message();
        }
    }));
    worker->start();
    ASSERT_TRUE(worker->wait(QDeadlineTimer(20000)));
    EXPECT_EQ(failure, QString());
    EXPECT_TRUE(result.value == XmlRpcValue::Array({QString::fromUtf8("线程")}));
}
