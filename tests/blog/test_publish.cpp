/*
 * Runs the blog publish threads end to end against one local XML-RPC peer shared by the whole
 * suite, with a fresh application, member and transfer-log writer for each test in a temporary
 * directory. Account saves an account aimed at the peer and at an endpoint path that the tests
 * vary to get acceptance, faults or silence; StoreFile puts a file of the chosen size where the
 * file manager looks; Publish runs a thread to its end in a local event loop while recording
 * progress and log lines. Tests then check the peer's last request, the thread's status and
 * failure text, and which TransferLog rows were written.
 */
#include "addressbook/address_book.h"
#include "blog/blog_service.h"
#include "blog/proxy_peer.h"
#include "blog/publish_thread.h"
#include "blog/rpc_peer.h"
#include "core/network_proxy.h"
#include "core/sql_text.h"
#include "managers/file_manager.h"
#include "model/categories.h"
#include "model/content_items.h"
#include "services/tavlo_application.h"
#include "users/user_manager.h"

#include "support/test_support.h"

#include <QEventLoop>
#include <QTcpServer>
#include <QTimer>

#include <gtest/gtest.h>

using namespace tavlo;
using tavlo::test::RpcPeer;

namespace {

// What one run reported: each progress percentage in order, error and info log lines kept apart,
// and whether the thread succeeded.
struct PublishRun {
    QList<int> progress;
    QStringList errors;
    QStringList info;
    bool succeeded = false;
};

class Publishing : public ::testing::Test {
protected:
    // One peer for the whole suite, created before the first test and deleted after the last, so
    // its record of the last request is shared by every test.
    static void SetUpTestSuite() { peer = new RpcPeer; }
    static void TearDownTestSuite() {
        delete peer;
        peer = nullptr;
    }
    void SetUp() override {
        // A peer that did not start has no positive port, and every test stops here with its error
        // text.
        ASSERT_GT(peer->port, 0) << "the Python peer did not start: " << peer->error.toStdString();
        ASSERT_TRUE(dir.isValid());
        // The application's root is the temporary directory with a trailing slash.
        app = std::make_unique<TavloApplication>(dir.path() + QLatin1Char('/'));
        app->Initialise();
        ASSERT_TRUE(app->HasConnection());
        TUserCheck check;
        member = app->UserManager()->CreateMember({QStringLiteral("Ann"), QStringLiteral("a@x.org"),
                                                   QStringLiteral("pw"), QStringLiteral("pw"),
                                                   QStringLiteral("female")},
                                                  &check);
        ASSERT_TRUE(member);
        app->CurrentUserId = member->ECO_ID;
        writer = std::make_unique<TTransferLogWriter>(*app->Factory());
    }

    // Port 0 means the shared peer's port; another port aims the account elsewhere. BlogLink is
    // the base with a slash, ApiUrl the base plus the endpoint, and the account is saved for the
    // fixture's member.
    std::unique_ptr<TBlogServiceAccount> Account(const QString& endpoint, int port = 0) {
        auto account = std::make_unique<TBlogServiceAccount>();
        account->SetFactory(app->Factory());
        const QString base =
            QStringLiteral("http://127.0.0.1:%1").arg(port == 0 ? peer->port : port);
        account->BlogLink = base + QStringLiteral("/");
        account->ApiUrl = base + endpoint;
        account->UserName = QStringLiteral("ann");
        account->UserPassword = QStringLiteral("secret");
        account->AccountName = QStringLiteral("Ann's blog");
        account->Member = member->ECO_ID;
        account->Save();
        return account;
    }

    // A stored file of the given size, as an import would leave it.
    QString StoreFile(qint64 size) {
        TTavloFile file;
        file.SetFactory(app->Factory());
        // The record's backslashed path and the file written under GetFilesFolder with forward
        // slashes name the same relative place, and the publish threads read the bytes from there.
        file.FileUrl = QStringLiteral("\\flash\\1001\\2026\\12\\movie.swf");
        file.FileName = QStringLiteral("movie.swf");
        file.IsLocalFile = true;
        file.Save();
        test::WriteFile(app->FileManager()->GetFilesFolder() +
                            QStringLiteral("/flash/1001/2026/12/movie.swf"),
                        QByteArray(size, 'x'));
        return file.ECO_ID;
    }

    // The signals are connected before start so that no early progress or log line is missed.
    PublishRun Publish(TBlogPublishThread& thread) {
        PublishRun run;
        QObject::connect(&thread, &TBlogPublishThread::ProgressChanged,
                         [&run](int percent, const QString&) { run.progress.append(percent); });
        QObject::connect(&thread, &TBlogPublishThread::LogLine,
                         [&run](bool error, const QString& line) {
                             (error ? run.errors : run.info).append(line);
                         });
        // Bounds each network call of the thread at 10000 ms.
        thread.SetTimeout(10000);
        QEventLoop loop;
        QObject::connect(&thread, &QThread::finished, &loop, &QEventLoop::quit);
        // A 30 s ceiling so that a thread that never finishes cannot keep the loop running; the
        // wait below then reports it.
        QTimer::singleShot(30000, &loop, &QEventLoop::quit);
        thread.start();
        loop.exec();
        EXPECT_TRUE(thread.wait(5000));
        // Read only after wait, once the thread has ended.
        run.succeeded = thread.Succeeded();
        return run;
    }
    // Resource type codes of all TransferLog rows in insertion order, joined by commas; with no
    // rows the result is empty.
    QString LogKinds() {
        return app->ConnectionManager()
            ->OpenQuery(QStringLiteral(
                "select group_concat(r.TypeCode, ',') from (select * from TransferLog"
                " order by rowid) l left join ResourceType r on l.ResourceType = r.ECO_ID"))
            ->ValueAsText(0);
    }

    static RpcPeer* peer;
    QTemporaryDir dir;
    std::unique_ptr<TavloApplication> app;
    std::unique_ptr<TMember> member;
    std::unique_ptr<TTransferLogWriter> writer;
};

RpcPeer* Publishing::peer = nullptr;

} // namespace

// The same post goes to an accepting endpoint and to one that answers with a fault, and each
// attempt gets its own log row.
TEST_F(Publishing, APostGoesToEachAccountWithoutAMarkAndIsLoggedOncePerAccount) {
    TPost post;
    post.SetFactory(app->Factory());
    post.Title = QString::fromUtf8("Trip \xE6\x97\x85\xE8\xA1\x8C <&>");
    post.Owner = member->ECO_ID;
    post.Save();
    auto first = Account(QStringLiteral("/str/xmlrpc.php"));
    auto second = Account(QStringLiteral("/fault"));

    TPostPublishThread toFirst(app->PublishSource(), *writer, post, *first, nullptr);
    const PublishRun ok = Publish(toFirst);
    // A successful post reports 10, 30, 90 and 100 in that order.
    EXPECT_EQ(ok.progress, QList<int>({10, 30, 90, 100}));
    EXPECT_TRUE(ok.succeeded);
    const QByteArray body = peer->Last(".body");
    // The request body must begin with the XML declaration, a CRLF and then methodCall.
    EXPECT_TRUE(body.startsWith("<?xml version=\"1.0\"?>\r\n<methodCall>"))
        << body.left(60).toStdString();
    EXPECT_TRUE(body.contains("<methodName>metaWeblog.newPost</methodName>"));
    EXPECT_TRUE(peer->Last(".head").startsWith("POST /str/xmlrpc.php "));

    // A refused post is logged, and said as a failure with the blog's words:
    // never a full bar, never the answer's XML.
    TPostPublishThread toSecond(app->PublishSource(), *writer, post, *second, nullptr);
    const PublishRun refused = Publish(toSecond);
    EXPECT_EQ(refused.progress.last(), 90);
    EXPECT_FALSE(refused.succeeded);
    // Exactly two error lines: the method name, then a line ending in the blog's own fault text.
    ASSERT_EQ(refused.errors.size(), 2);
    EXPECT_EQ(refused.errors[0], QStringLiteral("metaWeblog.newPost"));
    EXPECT_TRUE(refused.errors[1].endsWith(
        QStringLiteral(" The blog refused the post: parse error. not well formed")))
        << refused.errors[1].toStdString();
    EXPECT_EQ(toSecond.LastStatus(),
              QStringLiteral("Publishing failed: The blog refused the post: parse error. not "
                             "well formed"));
    for (const QString& line : refused.errors) {
        EXPECT_FALSE(line.contains(QStringLiteral("<fault>"))) << line.toStdString();
    }
    // Both attempts are logged with the post resource type, the accepted one and the refused one.
    EXPECT_EQ(LogKinds(), QStringLiteral("post,post"));
    // One row per account; only the accepted one counts as sent.
    const auto accountsLogged = [&](const char* type) {
        // Counts the distinct accounts with a row of the given TransferType for this post and
        // member; 'U' is expected once, for the accepting account, and 'F' once, for the refusing
        // one.
        return app->ConnectionManager()
            ->OpenQuery(
                QStringLiteral("select count(distinct BlogServiceAccount) from TransferLog"
                               " where ContentId = %1 and TransferType = %2 and Member = %3")
                    .arg(SqlQuote(post.UniqueID), SqlQuote(QString::fromLatin1(type)),
                         SqlQuote(member->ECO_ID)))
            ->ValueAsInteger(0);
    };
    EXPECT_EQ(accountsLogged("U"), 1);
    EXPECT_EQ(accountsLogged("F"), 1);
}

// A document refused by the blog writes no TransferLog row, and a post to a port with nothing
// listening fails with the program's own message and no row either.
TEST_F(Publishing, ARefusedDocumentIsNotLoggedAndATransportFailureEndsCleanly) {
    TDocument document;
    document.SetFactory(app->Factory());
    document.Title = QStringLiteral("Letter");
    document.Save();
    auto refusing = Account(QStringLiteral("/fault"));
    TDocPublishThread refused(app->PublishSource(), *writer, document, *refusing);
    EXPECT_FALSE(Publish(refused).succeeded);

    QTcpServer closed;
    // Listening and then closing gives a local port that nothing listens on, so connecting to it
    // is refused.
    ASSERT_TRUE(closed.listen(QHostAddress::LocalHost));
    const int port = closed.serverPort();
    closed.close();
    auto nowhere = Account(QStringLiteral("/str/xmlrpc.php"), port);
    TPost post;
    post.SetFactory(app->Factory());
    post.Save();
    TPostPublishThread failing(app->PublishSource(), *writer, post, *nowhere, nullptr);
    const PublishRun run = Publish(failing);
    EXPECT_FALSE(run.succeeded);
    EXPECT_EQ(run.progress.last(), 30); // the window keeps its last text
    ASSERT_EQ(run.errors.size(), 1);
    // Said in the program's words, not Qt's.
    EXPECT_EQ(failing.FailureText(),
              QStringLiteral("Nothing answers at http://127.0.0.1:%1/str/xmlrpc.php: the "
                             "connection was refused.")
                  .arg(port));
    EXPECT_EQ(LogKinds(), QString());
}

TEST_F(Publishing, FlashFilesUpToThreeMebibytesGoInlineLargerOnesByTheForm) {
    // The limit is inclusive: exactly 3 MiB, 3145728 bytes, goes inline as
    // metaWeblog.newFileObject, while one byte more goes as a form to the upload page.
    auto account = Account(QStringLiteral("/str/xmlrpc.php"));
    const struct {
        qint64 size;
        const char* expected;
    } cases[] = {{3 * 1048576, "metaWeblog.newFileObject"},
                 {3 * 1048576 + 1, "NeatUpload_InputFile1"}};
    for (const auto& c : cases) {
        TFlash flash;
        flash.SetFactory(app->Factory());
        flash.Title = QStringLiteral("Movie");
        flash.TavloFile = StoreFile(c.size);
        flash.Size = c.size;
        flash.Save();
        TFlashPublishThread thread(app->PublishSource(), *writer, flash, *account);
        const PublishRun run = Publish(thread);
        EXPECT_TRUE(run.succeeded) << run.errors.join(QLatin1Char('\n')).toStdString();
        EXPECT_TRUE(run.errors.isEmpty()) << run.errors.join(QLatin1Char('\n')).toStdString();
        // No thumbnail: the file upload is the last request.
        const QByteArray last = peer->Last(".body");
        EXPECT_TRUE(last.contains(c.expected)) << c.size;
        EXPECT_FALSE(last.contains("newThumbImage"));
        // Above kInlineLimit the request line targets the upload page with a PostBackID that
        // starts with a brace, percent-encoded or not.
        if (c.size > TFlashPublishThread::kInlineLimit) {
            EXPECT_TRUE(peer->Last(".head").startsWith(
                            "POST /uploadMicroFile.aspx?NeatUpload_PostBackID=%7B") ||
                        peer->Last(".head").startsWith(
                            "POST /uploadMicroFile.aspx?NeatUpload_PostBackID={"));
            // Each of these form field names must appear in the upload body.
            for (const char* field :
                 {"h_login", "h_password", "h_res_type", "h_res_uid", "btnSaveDb"}) {
                EXPECT_TRUE(last.contains(field)) << field;
            }
        }
    }
    // One flash row for each of the two sizes.
    EXPECT_EQ(LogKinds(), QStringLiteral("flash,flash"));
}

// A bare ApiUrl path takes host and port from BlogLink, here port 80 for a link without scheme or
// port; a full ApiUrl keeps its own host, port and query, and https without a port still gives 80.
TEST(PublishEndpoints, BareAndFullAddressesReachTheRightPlace) {
    const struct {
        const char* blogLink;
        const char* apiUrl;
        const char* host;
        int port;
        const char* itemEndpoint;
        const char* postEndpoint;
    } cases[] = {
        {"blog.example.com/ann", "/xmlrpc.php", "blog.example.com", 80, "/xmlrpc.php",
         "/xmlrpc.php"},
        {"http://blog.example.com:8080/", "http://blog.example.com:8080/x/xmlrpc.php?a=1",
         "blog.example.com", 8080, "/x/xmlrpc.php?a=1", "/x/xmlrpc.php?a=1"},
        {"https://blog.example.com/", "https://api.example.com/rpc", "api.example.com", 80, "/rpc",
         "/rpc"},
    };
    for (const auto& c : cases) {
        TBlogServiceAccount account;
        account.BlogLink = QLatin1String(c.blogLink);
        account.ApiUrl = QLatin1String(c.apiUrl);
        const TPublishEndpoint item = ItemEndpoint(account);
        EXPECT_EQ(item.host, QLatin1String(c.host)) << c.blogLink;
        EXPECT_EQ(item.port, c.port) << c.blogLink;
        EXPECT_EQ(item.endpoint, QLatin1String(c.itemEndpoint)) << c.blogLink;
        EXPECT_EQ(PostEndpoint(account).endpoint, QLatin1String(c.postEndpoint)) << c.blogLink;
    }
    // With no ApiUrl, PostEndpoint takes its host and port from BlogLink, here 8080.
    TBlogServiceAccount account;
    account.BlogLink = QStringLiteral("http://blog.example.com:8080/");
    EXPECT_EQ(PostEndpoint(account).host, QStringLiteral("blog.example.com"));
    EXPECT_EQ(PostEndpoint(account).port, 8080);
}

// Each item kind, given a stored 16-byte file, publishes through CreatePublishThread, reports
// progress from 10 to 100, finishes with the same status text and is logged with its own resource
// type.
TEST_F(Publishing, EveryKindIsLoggedWithItsResourceType) {
    auto account = Account(QStringLiteral("/str/xmlrpc.php"));
    const QString file = StoreFile(16);
    std::vector<std::unique_ptr<TMicroContent>> items;
    items.push_back(std::make_unique<TDocument>());
    // A document names its file in DiskFile, the media kinds in TavloFile.
    static_cast<TDocument&>(*items.back()).DiskFile = file;
    // Each new object is handed straight to items, whose unique_ptrs own it from then on.
    for (auto* media :
         {static_cast<TMediaContent*>(new TPhoto), static_cast<TMediaContent*>(new TAudio),
          static_cast<TMediaContent*>(new TVideo), static_cast<TMediaContent*>(new TClip)}) {
        media->TavloFile = file;
        items.emplace_back(media);
    }
    for (auto& item : items) {
        item->SetFactory(app->Factory());
        item->Title = QStringLiteral("Item");
        item->Save();
        auto thread = CreatePublishThread(app->PublishSource(), *writer, *item, *account, nullptr);
        const PublishRun run = Publish(*thread);
        EXPECT_TRUE(run.succeeded) << thread->Kind().toStdString();
        EXPECT_TRUE(run.errors.isEmpty()) << run.errors.join(QLatin1Char('\n')).toStdString();
        // Every kind shows its progress, to the end.
        ASSERT_FALSE(run.progress.isEmpty()) << thread->Kind().toStdString();
        EXPECT_EQ(run.progress.first(), 10) << thread->Kind().toStdString();
        EXPECT_EQ(run.progress.last(), 100) << thread->Kind().toStdString();
        EXPECT_EQ(thread->LastStatus(), QStringLiteral("Finished publishing."));
    }
    TContact contact;
    contact.SetFactory(app->Factory());
    contact.Owner = member->ECO_ID;
    contact.FirstName = QStringLiteral("Bob");
    contact.Save();
    // The contact is published by its own thread class, and its progress must also end at 100.
    TContactPublishThread toBlog(app->PublishSource(), *writer, contact, *account);
    EXPECT_TRUE(Publish(toBlog).succeeded);
    EXPECT_EQ(toBlog.LastProgress(), 100);
    // One row per item, in publishing order, the contact last.
    EXPECT_EQ(LogKinds(), QStringLiteral("doc,photo,audio,video,clip,contact"));
}

// The post's category is sent as a tavlocategory struct member holding the category's UniqueID,
// never its title.
TEST_F(Publishing, APostNamesItsHostCategoryByUniqueIdAndKeepsThePasswordOutOfTheLog) {
    TSubjectCategory travel;
    travel.SetFactory(app->Factory());
    travel.Title = QStringLiteral("Travel");
    travel.Save();
    TPost post;
    post.SetFactory(app->Factory());
    post.Title = QStringLiteral("Trip");
    post.Save();

    auto account = Account(QStringLiteral("/RPC2"));
    TPostPublishThread sent(app->PublishSource(), *writer, post, *account, &travel);
    EXPECT_TRUE(Publish(sent).succeeded);
    const QByteArray body = peer->Last(".body");
    // The expected struct member with its value, as it must appear in the request body.
    const QByteArray member =
        "<name>tavlocategory</name><value><string>" + travel.UniqueID.toUtf8() + "</string>";
    EXPECT_TRUE(body.contains(member)) << body.toStdString();
    EXPECT_FALSE(body.contains("<string>Travel</string>"));

    // A server that repeats the request in its fault sees the password; the
    // log lines never show it.
    auto echoing = Account(QStringLiteral("/echofault"));
    TPostPublishThread refused(app->PublishSource(), *writer, post, *echoing, nullptr);
    const PublishRun run = Publish(refused);
    ASSERT_FALSE(run.errors.isEmpty());
    // The masked password appears in the error text while the real one appears in no error or info
    // line.
    EXPECT_TRUE(run.errors.join(QLatin1Char('\n')).contains(QStringLiteral("******")));
    for (const QString& line : run.errors + run.info) {
        EXPECT_FALSE(line.contains(QStringLiteral("secret"))) << line.toStdString();
    }
}

// A call to an endpoint that never answers is cancelled once progress reaches 30; the run ends
// cancelled with an info line, no error lines and no TransferLog row.
TEST_F(Publishing, CancelStopsAStalledCallWithoutATransferLogRow) {
    TPost post;
    post.SetFactory(app->Factory());
    post.Title = QStringLiteral("Stalled");
    post.Save();
    auto account = Account(QStringLiteral("/slow"));
    TPostPublishThread run(app->PublishSource(), *writer, post, *account, nullptr);
    // Cancel once the call is on its way: the server never answers.
    QObject::connect(&run, &TBlogPublishThread::ProgressChanged, &run,
                     [&run](int percent, const QString&) {
                         if (percent == 30) {
                             run.Cancel();
                         }
                     });
    const PublishRun result = Publish(run);
    EXPECT_TRUE(run.Cancelled());
    EXPECT_FALSE(result.succeeded);
    EXPECT_TRUE(result.info.contains(QStringLiteral("Cancelled")));
    EXPECT_EQ(run.LastStatus(), QStringLiteral("Cancelled"));
    EXPECT_TRUE(result.errors.isEmpty()) << result.errors.join(QLatin1Char('\n')).toStdString();
    EXPECT_EQ(LogKinds(), QString());
}

// A first send as a draft stores the remote post id; a second send with updatePostId edits and
// publishes that post without adding one; a wrong password then fails, keeps the stored id and
// logs one 'F' row.
TEST_F(Publishing, APostGoesAsChosenIsUpdatedByItsStoredIdAndARefusedLoginFails) {
    TPost post;
    post.SetFactory(app->Factory());
    post.Title = QStringLiteral("First words");
    post.Content = QStringLiteral("<p>One</p>");
    post.IsPublished = true;
    post.Save();
    const QString endpoint = QStringLiteral("/blog/xmlrpc.php");
    auto account = Account(endpoint);
    const XmlRpcClient blog = peer->Client(endpoint);
    // Reads the post back from the peer with the account's credentials, failing the test if the
    // peer answers with a fault.
    const auto stored = [&](const QString& postId) {
        const XmlRpcResult result =
            blog.Call(QStringLiteral("metaWeblog.getPost"),
                      {postId, QStringLiteral("ann"), QStringLiteral("secret")});
        EXPECT_FALSE(result.IsError()) << result.errorMessage.toStdString();
        return result.value;
    };
    // Counted before, to show that the draft and the update together add exactly one post.
    const qint64 postsBefore = blog.Call(QStringLiteral("blog.countPosts"), {}).value.ToInt();

    // Sent as a draft, whatever the note's own flag: the window's choice holds.
    TPostPublishOptions draft;
    draft.publish = false;
    TPostPublishThread first(app->PublishSource(), *writer, post, *account, nullptr, draft);
    EXPECT_TRUE(Publish(first).succeeded);
    const QString postId = PublishedPostId(*app->Factory(), post.UniqueID, account->ECO_ID);
    ASSERT_FALSE(postId.isEmpty());
    EXPECT_EQ(first.PostId(), postId);
    EXPECT_EQ(stored(postId).Member(QStringLiteral("post_status")).ToString(),
              QStringLiteral("draft"));

    // Sent again: the post there is changed, and published.
    post.Title = QStringLiteral("Second words");
    TPostPublishOptions update;
    update.updatePostId = postId;
    TPostPublishThread again(app->PublishSource(), *writer, post, *account, nullptr, update);
    const PublishRun updated = Publish(again);
    EXPECT_TRUE(updated.succeeded) << updated.errors.join(QLatin1Char('\n')).toStdString();
    EXPECT_EQ(again.LastStatus(), QStringLiteral("Finished publishing."));
    const XmlRpcValue changed = stored(postId);
    EXPECT_EQ(changed.Member(QStringLiteral("title")).ToString(), QStringLiteral("Second words"));
    EXPECT_EQ(changed.Member(QStringLiteral("post_status")).ToString(), QStringLiteral("publish"));
    // edits is 1: the second send changed the same post once.
    EXPECT_EQ(changed.Member(QStringLiteral("edits")).ToInt(), 1);
    EXPECT_EQ(blog.Call(QStringLiteral("blog.countPosts"), {}).value.ToInt(), postsBefore + 1);
    EXPECT_EQ(PublishedPostId(*app->Factory(), post.UniqueID, account->ECO_ID), postId);

    // A refused login is a failure, in words, and keeps the stored id.
    account->UserPassword = QStringLiteral("wrong");
    TPostPublishThread refused(app->PublishSource(), *writer, post, *account, nullptr, update);
    const PublishRun run = Publish(refused);
    EXPECT_FALSE(run.succeeded);
    EXPECT_NE(run.progress.last(), 100);
    EXPECT_EQ(refused.FailureText(),
              QStringLiteral("The blog refused the post: Incorrect username or password."));
    EXPECT_TRUE(refused.LastStatus().startsWith(QStringLiteral("Publishing failed: ")));
    EXPECT_EQ(PublishedPostId(*app->Factory(), post.UniqueID, account->ECO_ID), postId);
    EXPECT_EQ(
        app->ConnectionManager()
            ->OpenQuery(QStringLiteral("select count(*) from TransferLog where ContentId = ") +
                        SqlQuote(post.UniqueID) + QStringLiteral(" and TransferType = 'F'"))
            ->ValueAsInteger(0),
        1);
}

TEST_F(Publishing, TheLargeFileFormGoesThroughTheProgramsProxyAsTheCallsDo) {
    // With the program proxy set to a plain HTTP proxy, both the XML-RPC call and the large-file
    // form post must be relayed, each seen as a pass line with the full target address.
    test::ProxyPeer proxy("http", QString(), QString());
    ASSERT_GT(proxy.port, 0) << proxy.error;
    SetProgramProxy(QNetworkProxy(QNetworkProxy::HttpProxy, QStringLiteral("127.0.0.1"),
                                  static_cast<quint16>(proxy.port)));
    auto account = Account(QStringLiteral("/str/xmlrpc.php"));
    TFlash flash;
    flash.SetFactory(app->Factory());
    flash.Title = QStringLiteral("Movie");
    // One byte over the inline limit forces the form upload.
    flash.Size = TFlashPublishThread::kInlineLimit + 1;
    flash.TavloFile = StoreFile(flash.Size);
    flash.Save();
    TFlashPublishThread thread(app->PublishSource(), *writer, flash, *account);
    const PublishRun run = Publish(thread);
    // Reset as soon as the run ends, so later tests in this process use no proxy.
    SetProgramProxy(QNetworkProxy(QNetworkProxy::NoProxy));
    EXPECT_TRUE(run.succeeded) << run.errors.join(QLatin1Char('\n')).toStdString();
    EXPECT_TRUE(peer->Last(".head").startsWith("POST /uploadMicroFile.aspx"));
    EXPECT_TRUE(
        proxy.Said(QStringLiteral("PASS http://127.0.0.1:%1/str/xmlrpc.php").arg(peer->port)));
    EXPECT_TRUE(proxy.Said(
        QStringLiteral("PASS http://127.0.0.1:%1/uploadMicroFile.aspx").arg(peer->port)));
}
