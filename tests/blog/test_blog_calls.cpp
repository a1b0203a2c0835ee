/*
 * Tests the building of XML-RPC calls for posts, media items, stored files and contacts.
 * PostStruct, ItemStruct, FileStruct and ContactStruct are checked for member order and for
 * dropping members that were not chosen. NewPostCall, NewItemCall, NewFileObjectCall,
 * NewThumbImageCall and UploadContactCall are checked for parameter order. XmlRpcStructs runs each
 * test on a fresh DatabaseFixture database; XmlRpcStructsPeer adds one Python peer shared by its
 * whole suite, so the bytes and headers of a real post request can be compared exactly.
 */
#include "blog/blog_calls.h"

#include "addressbook/address_book.h"
#include "blog/blog_service.h"
#include "blog/rpc_peer.h"
#include "model/content_items.h"
#include "model/stored_files.h"
#include "support/test_support.h"

#include <QXmlStreamReader>

#include <gtest/gtest.h>

#include <functional>
#include <memory>

using namespace tavlo;
using tavlo::test::RpcPeer;

namespace {

// Compares the bytes as std::string, so EXPECT_EQ can print both sides of a failure; the length is
// kept, so zero bytes stay in the comparison.
std::string Bytes(const QByteArray& bytes) {
    return bytes.toStdString();
}

// Whole seconds only, matching the "20070215T13:05:02" value the wire test expects.
const QDateTime kFeb15 = QDateTime(QDate(2007, 2, 15), QTime(13, 5, 2));

// Reads the whole document; any parse error left in the reader makes it false.
bool WellFormed(const QByteArray& xml) {
    QXmlStreamReader reader(xml);
    while (!reader.atEnd()) {
        reader.readNext();
    }
    return !reader.hasError();
}

// Built on first use and kept for the rest of the run. The '&' in the password lets the wire test
// check that it is escaped as "p&amp;w".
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

// -------------------------------------------------------- desktop structs

namespace {

class XmlRpcStructs : public test::DatabaseFixture {
protected:
    void SetUp() override {
        // The base SetUp opens the connection, so it must run before factory is tied to it;
        // TaggedPost saves through that factory.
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
        // The PostTag rows below point at post->ECO_ID, so they are inserted only after Save.
        post->Save();
        // One tag title is not ASCII, so the tag text must survive UTF-8 all the way to the
        // request body.
        Db().ExecSQL("insert into Tag (ECO_ID, UniqueID, Title) values ('t1', 'u1', 'sea'),"
                     " ('t2', 'u2', '海')");
        Db().ExecSQL((QStringLiteral("insert into PostTag (ECO_ID, UniqueID, Tag, Post) values"
                                     " ('l1', 'ul1', 't1', '") +
                      post->ECO_ID + QStringLiteral("'), ('l2', 'ul2', 't2', '") + post->ECO_ID +
                      QStringLiteral("')"))
                         .toUtf8());
        // The tag text is computed here from the link rows; the tests then read it with TagsText()
        // and expect "sea, 海".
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
    // The full member order, used when the category, its title and the host category are all
    // given.
    const QStringList all{QStringLiteral("title"),       QStringLiteral("dateCreated"),
                          QStringLiteral("description"), QStringLiteral("categories"),
                          QStringLiteral("tagString"),   QStringLiteral("tavlocategory"),
                          QStringLiteral("mt_keywords")};
    // Each later row drops members. An empty host category drops tavlocategory, and an empty
    // category drops categories even when a title is passed. A set category with no title drops
    // categories too.
    const Case cases[] = {
        {QStringLiteral("cat1"), QStringLiteral("Trips"), QStringLiteral("hc1"), all},
        {QStringLiteral("cat1"),
         QStringLiteral("Trips"),
         QStringLiteral(""),
         {QStringLiteral("title"), QStringLiteral("dateCreated"), QStringLiteral("description"),
          QStringLiteral("categories"), QStringLiteral("tagString"),
          QStringLiteral("mt_keywords")}},
        {QStringLiteral(""),
         QStringLiteral("Trips"),
         QStringLiteral("hc1"),
         {QStringLiteral("title"), QStringLiteral("dateCreated"), QStringLiteral("description"),
          QStringLiteral("tagString"), QStringLiteral("tavlocategory"),
          QStringLiteral("mt_keywords")}},
        // A category whose row is gone has no title to send.
        {QStringLiteral("cat1"),
         QStringLiteral(""),
         QStringLiteral(""),
         {QStringLiteral("title"), QStringLiteral("dateCreated"), QStringLiteral("description"),
          QStringLiteral("tagString"), QStringLiteral("mt_keywords")}},
    };
    // The same saved post is reused for every row; only SubjectCategory changes.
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
    // Back to a full set, to check the values of the two optional members.
    post->SubjectCategory = QStringLiteral("cat1");
    const XmlRpcValue s = PostStruct(*post, QStringLiteral("Trips"), QStringLiteral("hc1"), kFeb15);
    // categories holds the category title ("Trips"), not the category id "cat1".
    EXPECT_TRUE(s.Member(QStringLiteral("categories")) ==
                XmlRpcValue::Array({QStringLiteral("Trips")}));
    EXPECT_EQ(s.Member(QStringLiteral("tavlocategory")).ToString(), QStringLiteral("hc1"));
}

TEST_F(XmlRpcStructs, CallsCarryTheirParametersInOrder) {
    const auto post = TaggedPost();
    // Cleared so that params[4] shows the flag comes from the post.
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
    // Every item kind gets the same three struct members. The method name depends only on the
    // item's type, and params[4] is true for each kind made here.
    for (const Kind& kind : kinds) {
        const auto item = kind.make();
        item->Title = QStringLiteral("T");
        item->Description = QStringLiteral("D");
        const XmlRpcValue itemStruct = ItemStruct(*item, kFeb15);
        EXPECT_EQ(itemStruct.MemberNames(),
                  QStringList({QStringLiteral("title"), QStringLiteral("dateCreated"),
                               QStringLiteral("description")}));
        EXPECT_EQ(itemStruct.Member(QStringLiteral("description")).ToString(), QStringLiteral("D"));
        const XmlRpcCall call = NewItemCall(*item, account, itemStruct);
        EXPECT_EQ(call.method, QLatin1String(kind.method));
        ASSERT_EQ(call.params.size(), 5);
        EXPECT_TRUE(call.params[0] == XmlRpcValue(item->UniqueID));
        EXPECT_TRUE(call.params[3] == itemStruct);
        EXPECT_TRUE(call.params[4] == XmlRpcValue(true));
    }
    // A post is none of the item kinds NewItemCall knows, so it throws instead of choosing a
    // method.
    EXPECT_THROW(NewItemCall(*post, account, postStruct), ETavloError);

    // An empty struct is enough here; only where it lands in the parameters is checked.
    const XmlRpcValue file = XmlRpcValue::Struct();
    const XmlRpcCall fileObject = NewFileObjectCall(QStringLiteral("id1"), account, file);
    EXPECT_EQ(fileObject.method, QStringLiteral("metaWeblog.newFileObject"));
    // The file-object call has four parameters. The thumbnail call has a fifth, the string "flash"
    // at index 3, just before the file struct.
    EXPECT_EQ(fileObject.params.size(), 4);
    const XmlRpcCall thumb = NewThumbImageCall(QStringLiteral("id1"), account, file);
    EXPECT_EQ(thumb.method, QStringLiteral("metaWeblog.newThumbImage"));
    ASSERT_EQ(thumb.params.size(), 5);
    EXPECT_TRUE(thumb.params[3] == XmlRpcValue(QStringLiteral("flash")));
    EXPECT_TRUE(thumb.params[4] == file);
}

TEST_F(XmlRpcStructs, FileStructCarriesTheExactBytesOfTheStoredFile) {
    const QString folder = Path(QStringLiteral("memberfiles"));
    // The two bytes include a zero, so the length is passed explicitly; without it the literal
    // would be cut at the zero.
    test::WriteFile(folder + QStringLiteral("/doc/1/2010/05/a.bin"), QByteArray("\x00\xff", 2));
    TTavloFile file;
    file.FileName = QStringLiteral("a.bin");
    file.FileType = QStringLiteral(".bin");
    // FileUrl uses backslashes, yet FileStruct must find the file written above below folder.
    file.FileUrl = QStringLiteral("\\doc\\1\\2010\\05\\a.bin");

    const XmlRpcValue s = FileStruct(file, folder);
    EXPECT_EQ(s.MemberNames(), QStringList({QStringLiteral("name"), QStringLiteral("type"),
                                            QStringLiteral("bits")}));
    EXPECT_EQ(s.Member(QStringLiteral("name")).ToString(), QStringLiteral("a.bin"));
    EXPECT_EQ(s.Member(QStringLiteral("type")).ToString(), QStringLiteral(".bin"));
    EXPECT_EQ(Bytes(s.Member(QStringLiteral("bits")).ToBytes()), std::string("\x00\xff", 2));
    // The raw bytes are rendered as a base64 element, not as a string.
    EXPECT_TRUE(RenderRequest(QStringLiteral("m"), {s}).contains("<base64>AP8=</base64>"));

    // A missing file and an empty FileUrl both throw EXmlRpcError rather than sending empty bits.
    file.FileUrl = QStringLiteral("\\doc\\1\\2010\\05\\gone.bin");
    EXPECT_THROW(FileStruct(file, folder), EXmlRpcError);
    file.FileUrl.clear();
    EXPECT_THROW(FileStruct(file, folder), EXmlRpcError);
}

TEST_F(XmlRpcStructs, ContactStructNestsItsReferencesAndStopsWhereTheyGoRound) {
    // Rows go in through plain SQL, so each reference can point anywhere, including in a circle.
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
    // Ann gets an email and an address, Cy a phone and an IM, and Bo no parts at all. This shows
    // that each part list appears only for a contact that has rows.
    Db().ExecSQL("insert into ContactEmail (ECO_ID, UniqueID, Address, IsPrimary, DisplayOrder,"
                 " Contact, EmailType) values ('e1', 'ue1', 'ann@example.com', 1, 2, 'c1', '1')");
    Db().ExecSQL("insert into ContactAddress (ECO_ID, UniqueID, City, StreetAddress, Contact,"
                 " AddressType) values ('a1', 'ua1', '北京', 'Main St. 1', 'c1', 'H')");
    Db().ExecSQL("insert into ContactPhone (ECO_ID, UniqueID, PhoneNumber, PhoneType, Contact)"
                 " values ('p1', 'up1', '555', 'M', 'c3')");
    Db().ExecSQL("insert into ContactIM (ECO_ID, UniqueID, IMNo, IMType, Contact)"
                 " values ('i1', 'ui1', '123', '1', 'c3')");

    // The factory lets ContactStruct load the referenced book, groups and contacts through the
    // fixture connection.
    auto ann = TContactPersist(connection.get()).ByEcoID(QStringLiteral("c1"));
    ASSERT_TRUE(ann);
    ann->SetFactory(&factory);
    const XmlRpcValue s = ContactStruct(*ann);

    const QStringList head{QStringLiteral("uniqueid"),      QStringLiteral("DateCreated"),
                           QStringLiteral("DateModified"),  QStringLiteral("firstname"),
                           QStringLiteral("lastname"),      QStringLiteral("birthday"),
                           QStringLiteral("nickname"),      QStringLiteral("note"),
                           QStringLiteral("AddressBook"),   QStringLiteral("ContactGroup"),
                           QStringLiteral("isself"),        QStringLiteral("aniversary"),
                           QStringLiteral("url"),           QStringLiteral("orgname"),
                           QStringLiteral("appcategories"), QStringLiteral("timezone"),
                           QStringLiteral("geo"),           QStringLiteral("jobtitle"),
                           QStringLiteral("Occupation"),    QStringLiteral("Agent"),
                           QStringLiteral("Manager")};
    // The part lists come after the fixed head, in the order shown; Ann has no phones or IMs, so
    // those lists are absent.
    EXPECT_EQ(s.MemberNames(), head + QStringList({QStringLiteral("ContactEmails"),
                                                   QStringLiteral("ContactAddresss")}));
    EXPECT_EQ(s.Member(QStringLiteral("uniqueid")).ToString(), QStringLiteral("uc1"));
    // The column holds 1, but the member is sent as a boolean.
    EXPECT_EQ(s.Member(QStringLiteral("isself")).GetType(), XmlRpcValue::Type::Bool);
    EXPECT_TRUE(s.Member(QStringLiteral("isself")).ToBool());
    // The stored text "1980-05-06 00:00:00" becomes a date-time member.
    EXPECT_EQ(s.Member(QStringLiteral("birthday")).ToDateTime().date(), QDate(1980, 5, 6));

    // Every nested record starts with these five members before its own.
    const QStringList partHead{QStringLiteral("ECO_ID"), QStringLiteral("ECO_TYPE"),
                               QStringLiteral("DateCreated"), QStringLiteral("DateModified"),
                               QStringLiteral("UniqueID")};
    const XmlRpcValue& book = s.Member(QStringLiteral("AddressBook"));
    EXPECT_EQ(book.MemberNames(),
              partHead + QStringList({QStringLiteral("BookName"), QStringLiteral("IsDefault")}));
    EXPECT_EQ(book.Member(QStringLiteral("BookName")).ToString(), QStringLiteral("Home"));
    EXPECT_TRUE(book.Member(QStringLiteral("IsDefault")).ToBool());

    // g1's parent is g2 and g2's parent is g1, so the group nesting must stop at the loop.
    const XmlRpcValue& group = s.Member(QStringLiteral("ContactGroup"));
    EXPECT_EQ(group.MemberNames(),
              partHead + QStringList({QStringLiteral("Title"), QStringLiteral("Uri"),
                                      QStringLiteral("Description"), QStringLiteral("ContactCount"),
                                      QStringLiteral("GroupCount"), QStringLiteral("AddressBook"),
                                      QStringLiteral("ParentGroup")}));
    EXPECT_EQ(group.Member(QStringLiteral("ContactCount")).GetType(), XmlRpcValue::Type::Int);
    EXPECT_EQ(group.Member(QStringLiteral("ContactCount")).ToInt(), 2);
    const XmlRpcValue& parent = group.Member(QStringLiteral("ParentGroup"));
    EXPECT_EQ(parent.Member(QStringLiteral("Title")).ToString(), QStringLiteral("People"));
    // g2 has no address book, so the member is an empty struct. Its parent is g1, which is already
    // being built above it, so ParentGroup is an empty struct too rather than nesting forever.
    EXPECT_TRUE(parent.Member(QStringLiteral("AddressBook")) == XmlRpcValue::Struct());
    EXPECT_TRUE(parent.Member(QStringLiteral("ParentGroup")) == XmlRpcValue::Struct());

    // Bo has no rows in any part table, so his struct ends with the head. His empty book and group
    // give empty structs, and his Agent is Ann, who is still being built.
    const XmlRpcValue& bo = s.Member(QStringLiteral("Agent"));
    EXPECT_EQ(bo.Member(QStringLiteral("firstname")).ToString(), QStringLiteral("Bo"));
    EXPECT_EQ(bo.MemberNames(), head); // no parts at all
    EXPECT_TRUE(bo.Member(QStringLiteral("AddressBook")) == XmlRpcValue::Struct());
    EXPECT_TRUE(bo.Member(QStringLiteral("ContactGroup")) == XmlRpcValue::Struct());
    EXPECT_TRUE(bo.Member(QStringLiteral("Agent")) == XmlRpcValue::Struct()); // back to Ann
    // Manager is Bo again but on a separate branch, so it is built in full and equals Agent. Only
    // a contact already on the current path is cut off.
    EXPECT_TRUE(s.Member(QStringLiteral("Manager")) == bo); // the same person twice is no loop
    const XmlRpcValue& cy = bo.Member(QStringLiteral("Manager"));
    EXPECT_EQ(cy.Member(QStringLiteral("firstname")).ToString(), QStringLiteral("Cy"));
    // Cy is her own manager, so the loop is cut at the first step.
    EXPECT_TRUE(cy.Member(QStringLiteral("Manager")) == XmlRpcValue::Struct());
    EXPECT_TRUE(cy.Has(QStringLiteral("ContactPhones")));
    EXPECT_TRUE(cy.Has(QStringLiteral("ContactIMs")));
    EXPECT_FALSE(cy.Has(QStringLiteral("ContactEmails")));

    // list refers into s or cy, which outlive parts.
    struct Part {
        const XmlRpcValue& list;
        QStringList members;
    };
    const Part parts[] = {
        {s.Member(QStringLiteral("ContactEmails")),
         {QStringLiteral("Address"), QStringLiteral("IsPrimary"), QStringLiteral("DisplayAs"),
          QStringLiteral("IsDisplay"), QStringLiteral("DisplayOrder"), QStringLiteral("Contact"),
          QStringLiteral("EmailType")}},
        {cy.Member(QStringLiteral("ContactPhones")),
         {QStringLiteral("PhoneType"), QStringLiteral("PhoneNumber"), QStringLiteral("IsPrimary"),
          QStringLiteral("IsDisplay"), QStringLiteral("DisplayOrder"), QStringLiteral("Contact")}},
        {cy.Member(QStringLiteral("ContactIMs")),
         {QStringLiteral("IMNo"), QStringLiteral("IsPrimary"), QStringLiteral("IMType"),
          QStringLiteral("IsDisplay"), QStringLiteral("DisplayOrder"), QStringLiteral("Contact")}},
        {s.Member(QStringLiteral("ContactAddresss")),
         {QStringLiteral("City"), QStringLiteral("Province"), QStringLiteral("Country"),
          QStringLiteral("PostalCode"), QStringLiteral("PostOfficBox"),
          QStringLiteral("ExtendedAddress"), QStringLiteral("StreetAddress"),
          QStringLiteral("IsDisplay"), QStringLiteral("Contact"), QStringLiteral("AddressType"),
          QStringLiteral("IsPrimary")}},
    };
    // Each fixture contact has exactly one row per part it has, so each list holds one struct.
    for (const Part& part : parts) {
        ASSERT_TRUE(part.list.IsArray());
        ASSERT_EQ(part.list.Size(), 1);
        EXPECT_EQ(part.list[0].MemberNames(), partHead + part.members);
    }
    const XmlRpcValue& email = parts[0].list[0];
    // Integer and flag columns keep their XML-RPC types instead of going out as strings.
    EXPECT_EQ(email.Member(QStringLiteral("IsPrimary")).GetType(), XmlRpcValue::Type::Bool);
    EXPECT_EQ(email.Member(QStringLiteral("DisplayOrder")).GetType(), XmlRpcValue::Type::Int);
    EXPECT_EQ(email.Member(QStringLiteral("DisplayOrder")).ToInt(), 2);
    // Contact carries the owner's ECO_ID "c1", not its UniqueID "uc1".
    EXPECT_EQ(email.Member(QStringLiteral("Contact")).ToString(), QStringLiteral("c1"));
    EXPECT_EQ(parts[3].list[0].Member(QStringLiteral("City")).ToString(),
              QString::fromUtf8("北京"));

    // The first parameter is the contact's UniqueID and the last is false.
    const XmlRpcCall call = UploadContactCall(*ann, Account(), s);
    EXPECT_EQ(call.method, QStringLiteral("metaWeblog.uploadContact"));
    ASSERT_EQ(call.params.size(), 5);
    EXPECT_TRUE(call.params[0] == XmlRpcValue(QStringLiteral("uc1")));
    EXPECT_TRUE(call.params[4] == XmlRpcValue(false));
    // The rendered request, with its nested and non-ASCII values, must parse as XML.
    EXPECT_TRUE(WellFormed(RenderRequest(call)));

    // Without references a contact needs no database; with one it must be attached.
    TContact loose;
    loose.FirstName = QStringLiteral("Di");
    // Without a factory, a contact with no references gives just the head. One reference (Agent)
    // needs the database, so ContactStruct throws.
    EXPECT_EQ(ContactStruct(loose).MemberNames(), head);
    loose.Agent = QStringLiteral("c1");
    EXPECT_THROW(ContactStruct(loose), ETavloError);
}

// ---------------------------------------------------------------- on the wire

namespace {

class XmlRpcStructsPeer : public XmlRpcStructs {
protected:
    // One Python process serves every test of the suite; TearDownTestSuite's delete kills it.
    static void SetUpTestSuite() { peer = new RpcPeer; }
    static void TearDownTestSuite() {
        delete peer;
        peer = nullptr;
    }
    void SetUp() override {
        XmlRpcStructs::SetUp();
        // Each test stops at once, with the script's stderr, when the peer gave no port.
        ASSERT_GT(peer->port, 0) << "the Python peer did not start: " << peer->error.toStdString();
    }

    static RpcPeer* peer;
};

RpcPeer* XmlRpcStructsPeer::peer = nullptr;

} // namespace

TEST_F(XmlRpcStructsPeer, APostCallGoesOutByteForByte) {
    const auto post = TaggedPost();
    const XmlRpcCall call =
        NewPostCall(*post, Account(),
                    PostStruct(*post, QStringLiteral("Trips"), QStringLiteral("hc1"), kFeb15));

    // The peer answers with the call's parameters as one array, which the next lines compare
    // whole.
    const XmlRpcResult result = peer->Client(QStringLiteral("/xmlrpc.php")).Call(call);
    ASSERT_FALSE(result.IsError()) << result.errorMessage.toStdString();
    EXPECT_TRUE(result.value.IsArray());
    EXPECT_TRUE(result.value == XmlRpcValue::Array(call.params)); // echoed whole

    // The exact request body. It starts with the XML declaration and a CRLF, with no other
    // whitespace between elements. &, < and > are escaped, the date is written as
    // 20070215T13:05:02, and the boolean is 1 because TaggedPost publishes the post.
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

    // The first head line is the request line, split on '\n' and trimmed. The header lines are
    // split on CRLF and matched without case.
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
