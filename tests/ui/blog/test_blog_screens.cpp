/*
 * GoogleTest UI tests for the blog account wizard, the accounts window, the publish-target window,
 * the publish status windows and the options window's proxy page. The suite shares one XML-RPC
 * peer and one local web server; the server serves the discovery fixtures, rewritten so that their
 * links point back at it. Each test logs in a new member, who starts with only the demo account,
 * and builds accounts, host categories and stored notes through the fixture's helpers. Tests drive
 * widgets directly. A message box's answer is queued with hooks::SetNextAnswer before the action
 * that shows it, and the texts shown are read back with hooks::TakeMessages. A modal window is
 * handled by a WhenModal callback registered before the call that opens it. Asynchronous work is
 * awaited with signal spies or QTRY macros, each with a timeout.
 */
#include "blog/blog_service.h"
#include "blog/blog_service_manager.h"
#include "blog/publish_thread.h"
#include "blog/rpc_peer.h"
#include "core/network_proxy.h"
#include "core/sql_text.h"
#include "managers/item_store.h"
#include "model/categories.h"
#include "model/content_items.h"
#include "services/tavlo_application.h"
#include "ui/blog/blog_account_list.h"
#include "ui/blog/blog_accounts.h"
#include "ui/blog/new_blog_account.h"
#include "ui/blog/publish_status.h"
#include "ui/blog/publish_target.h"
#include "ui/documents/doc_editor.h"
#include "ui/main/shell_windows.h"
#include "ui/navigation/host_category_tree.h"
#include "ui/navigation/tag_dialogs.h"
#include "ui/widgets/html_editor_frame.h"
#include "ui/widgets/message_boxes.h"
#include "ui/writer/post_editor.h"
#include "ui/writer/writer_options.h"
#include "users/member.h"

#include "support/test_support.h"
#include "support/ui_support.h"
#include "support/web_server.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDirIterator>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QStackedWidget>
#include <QTcpServer>
#include <QTest>
#include <QToolButton>
#include <QTreeWidget>

#include <gtest/gtest.h>

using namespace tavlo;
using namespace tavlo::ui;

namespace {

// A logged-in member with the local XML-RPC peer and a web server for the
// blogs' pages (the discovery fixtures with their addresses filled in).
class BlogScreens : public test::UiFixture {
protected:
    // Runs once for the whole suite, so every test shares these three objects. The server is
    // created on the empty temporary directory first, because each fixture's "{{BASE}}" must be
    // replaced with that server's own base address before the file is written. Each file keeps its
    // path relative to the discovery folder, subfolders included, so a page's links resolve on
    // this server.
    static void SetUpTestSuite() {
        peer = new test::RpcPeer;
        site = new QTemporaryDir;
        web = new test::LocalWebServer(site->path());
        const QString fixtures = QStringLiteral(TAVLO_FIXTURES "/discovery");
        QDirIterator it(fixtures, QDir::Files, QDirIterator::Subdirectories);
        while (it.hasNext()) {
            const QString file = it.next();
            QByteArray bytes = test::ReadFile(file);
            bytes.replace("{{BASE}}", web->Base().toUtf8());
            test::WriteFile(site->filePath(QDir(fixtures).relativeFilePath(file)), bytes);
        }
    }
    // Deletes in the reverse order of creation, so the server stops before the directory it serves
    // is removed.
    static void TearDownTestSuite() {
        delete web;
        delete site;
        delete peer;
    }

    // Both checks come before the login so that a dead peer or server fails here with its own
    // error text instead of failing later inside a test. The language value and the two settings
    // are applied to the freshly made member's application before every test.
    void Arrange() override {
        ASSERT_GT(peer->port, 0) << peer->error.toStdString();
        ASSERT_TRUE(web->Started()) << web->Error();
        member = LogInNewMember(QStringLiteral("Ann"), QStringLiteral("ann@example.com"),
                                QStringLiteral("pw"));
        ASSERT_TRUE(member);
        app->SystemLanguage = 4;
        app->Settings()->NeedCategory = false;
        app->Settings()->NeedTag = false;
    }
    // The base fixture's teardown runs first, then the application is dropped, so each test starts
    // from a new application.
    void TearDown() override {
        UiFixture::TearDown();
        app.reset();
    }

    // An account at the peer; its host row made as the wizard makes it.
    std::unique_ptr<TBlogServiceAccount> Account(const QString& name, const QString& endpoint,
                                                 const QString& blogPath = QStringLiteral("/"),
                                                 const QString& type = QString()) {
        TBlogServiceManager::AccountInput input;
        input.blogUrl = QStringLiteral("http://127.0.0.1:%1%2").arg(peer->port).arg(blogPath);
        input.userName = QStringLiteral("ann");
        input.password = QStringLiteral("s3cret");
        auto types = app->BlogServiceManager()->GetServiceTypes();
        input.serviceTypeId = types->front()->ECO_ID;
        for (const auto& known : *types) {
            if (known->Title == type) {
                input.serviceTypeId = known->ECO_ID;
            }
        }
        input.apiUrl = QStringLiteral("http://127.0.0.1:%1%2").arg(peer->port).arg(endpoint);
        input.accountName = name;
        return app->BlogServiceManager()->AddAccount(member->ECO_ID, input);
    }
    // A category of the account's host, as a sync leaves it.
    std::unique_ptr<TSubjectCategory> HostCategory(const TBlogServiceAccount& account,
                                                   const QString& title) {
        // The category is tied to the account's host and flagged the way a sync leaves it. It is
        // saved before it is returned, so a tree built afterwards can show it.
        auto category = std::make_unique<TSubjectCategory>();
        category->SetFactory(app->Factory());
        category->Title = title;
        category->BlogServiceHost = account.BlogServiceHost;
        category->FORMYTAVLO = true;
        category->Save();
        return category;
    }
    // Compares column 0 of each top-level row against the name and returns the first match, or -1
    // when no row carries it.
    static int RowOf(const TBlogAccountListView& list, const QString& name) {
        for (int row = 0; row < list.topLevelItemCount(); ++row) {
            if (list.topLevelItem(row)->text(0) == name) {
                return row;
            }
        }
        return -1;
    }
    // On a missing row, ASSERT_GE returns from this helper only, so the calling test goes on with
    // the failure recorded.
    static void Tick(TBlogAccountListView& list, const QString& name) {
        const int row = RowOf(list, name);
        ASSERT_GE(row, 0) << name.toStdString();
        list.topLevelItem(row)->setCheckState(0, Qt::Checked);
    }
    // Marks the host category of that title in the tree.
    static void Mark(TTavloCatVTree& tree, const QString& title) {
        // Scans node ids from 0 up to NodeCount and checks the first node with that title through
        // the model's setData, as a click on its box would. Failing to find one records a failure
        // without stopping the test.
        TCategoryTreeModel& model = *tree.Model();
        for (int id = 0; id < model.NodeCount(); ++id) {
            if (model.NodeAt(id).Row.Title == title) {
                ASSERT_TRUE(model.setData(model.IndexOf(id), Qt::Checked, Qt::CheckStateRole));
                return;
            }
        }
        ADD_FAILURE() << "no category " << title.toStdString();
    }
    // Both values go through SqlQuote before being placed in the SQL text. The tests count type
    // "U" for completed uploads and add type "F" when checking that a cancelled run left nothing
    // behind.
    qint64 TransferRows(const QString& contentId, const char* type) {
        return Count(QStringLiteral("select count(*) from TransferLog where ContentId = %1 and"
                                    " TransferType = %2")
                         .arg(SqlQuote(contentId), SqlQuote(QLatin1String(type))));
    }
    // Stored through the item store with the tags "tea, travel" and owned by the fixture's member,
    // so the publish window can be given a note that already exists.
    std::unique_ptr<TPost> StoredNote(const QString& title) {
        auto note = std::make_unique<TPost>();
        note->Title = title;
        note->Content = QStringLiteral("<p>Hello</p>");
        note->PostType = QStringLiteral("P");
        note->Owner = member->ECO_ID;
        app->ItemStore()->StoreItem(*note, QStringLiteral("tea, travel"), member->ECO_ID);
        return note;
    }

    // Created in SetUpTestSuite and shared by every test; only the member is made per test.
    static test::RpcPeer* peer;
    static QTemporaryDir* site;
    static test::LocalWebServer* web;
    std::unique_ptr<TMember> member;
};

// Null until SetUpTestSuite runs.
test::RpcPeer* BlogScreens::peer = nullptr;
QTemporaryDir* BlogScreens::site = nullptr;
test::LocalWebServer* BlogScreens::web = nullptr;

} // namespace

// Each case leaves exactly one field wrong, in the order the page checks them: blank address, a
// scheme with no host, blank user, empty password. Every case must produce just that one message,
// stay on page 0, start no discovery and move focus to the field at fault.
TEST_F(BlogScreens, TheWizardChecksEachPageInOrderAndKeepsItsPage) {
    TfrmNewBlogAcct wizard(*app);
    wizard.show();
    TframeNewBlogAcct& frame = *wizard.Frame();
    const struct {
        const char* url;
        const char* user;
        const char* password;
        const char* message;
        QLineEdit* focus;
    } cases[] = {
        {"  ", "ann", "pw", "Please input blog URL.", frame.EdtBlogUrl},
        {"http://", "ann", "pw", "Please input correct hyperlink URL.", frame.EdtBlogUrl},
        {"http://b.example", " ", "pw", "Please input user id for blog API.", frame.EdtUsername},
        {"http://b.example", "ann", "", "Please input your password for blog API.",
         frame.EdtPassword},
    };
    for (const auto& c : cases) {
        frame.EdtBlogUrl->setText(QLatin1String(c.url));
        frame.EdtUsername->setText(QLatin1String(c.user));
        frame.EdtPassword->setText(QLatin1String(c.password));
        // Queued before the click so the warning box is answered at once and the click returns.
        hooks::SetNextAnswer(QMessageBox::Ok);
        frame.BtnNext->click();
        EXPECT_EQ(hooks::TakeMessages(), QStringList{QLatin1String(c.message)});
        EXPECT_EQ(frame.PageIndex(), 0);
        EXPECT_FALSE(frame.Discovering());
        EXPECT_EQ(wizard.focusWidget(), c.focus) << c.message;
    }
    // Leaving the address: a bare host gets "http://", one with a scheme keeps it.
    for (const auto& [typed, kept] : {std::pair{"blog.example", "http://blog.example"},
                                      std::pair{"https://s.example", "https://s.example"}}) {
        // Emitting editingFinished directly triggers the same handler as leaving the field,
        // without any focus change.
        frame.EdtBlogUrl->setText(QLatin1String(typed));
        Q_EMIT frame.EdtBlogUrl->editingFinished();
        EXPECT_EQ(frame.EdtBlogUrl->text(), QLatin1String(kept));
    }
    // Finish asks for the name even when everything else is there.
    frame.EdtBlogUrl->setText(QStringLiteral("http://b.example"));
    // The user name is still "ann" from the last case above, so only the blog name is left empty.
    frame.EdtPassword->setText(QStringLiteral("pw"));
    frame.CbxBlogType->setCurrentIndex(0);
    frame.EdtApiUrl->setText(QStringLiteral("/xmlrpc.php"));
    hooks::SetNextAnswer(QMessageBox::Ok);
    // Calling Finish directly skips the intermediate pages; the missing name still stops it, and
    // the wizard jumps to page 2, where that field is.
    frame.Finish();
    EXPECT_EQ(hooks::TakeMessages(), QStringList{QStringLiteral("Please input blog title.")});
    EXPECT_EQ(frame.PageIndex(), 2);
    EXPECT_EQ(Count(QStringLiteral("select count(*) from BlogServiceAccount where Member = ") +
                    SqlQuote(member->ECO_ID)),
              1); // the demo account only
}

TEST_F(BlogScreens, TheWizardDiscoversTheBlogPreselectsItsTypeAndFinishStoresIt) {
    TfrmNewBlogAcct wizard(*app);
    wizard.show();
    TframeNewBlogAcct& frame = *wizard.Frame();
    // Typed without a scheme, as users do.
    const QString address = web->Url(QStringLiteral("/wordpress/")).mid(7);
    frame.EdtBlogUrl->setText(address);
    frame.EdtUsername->setText(QStringLiteral(" ann "));
    frame.EdtPassword->setText(QStringLiteral("s3cret"));
    QSignalSpy done(&frame, &TframeNewBlogAcct::DiscoveryFinished);
    // Discovery runs asynchronously: right after the click it is in progress and its progress bar
    // is showing, and the page changes only once DiscoveryFinished arrives.
    frame.BtnNext->click();
    EXPECT_TRUE(frame.Discovering());
    EXPECT_TRUE(frame.PrgDiscovery->isVisible());
    ASSERT_TRUE(done.wait(20000));
    EXPECT_FALSE(frame.PrgDiscovery->isVisible());
    EXPECT_EQ(frame.PageIndex(), 1);
    EXPECT_EQ(frame.CbxBlogType->currentText(), QStringLiteral("WordPress"));
    EXPECT_EQ(frame.EdtApiUrl->text(), web->Url(QStringLiteral("/wordpress/xmlrpc.php")));
    EXPECT_EQ(frame.LblSubtitle->text(),
              QStringLiteral("The blog account api infomation has been discovered automatically."));
    // The login is tried at the blog itself: here the local one.
    const QString endpoint = QStringLiteral("http://127.0.0.1:%1/blog/xmlrpc.php").arg(peer->port);
    // The discovered endpoint is on the web server, which does not answer XML-RPC, so it is
    // replaced with the peer's endpoint before moving on. The blog name on page 2 then comes from
    // the peer's answer.
    frame.EdtApiUrl->setText(endpoint);
    frame.BtnNext->click();
    EXPECT_EQ(frame.PageIndex(), 2);
    EXPECT_EQ(frame.EdtBlogName->text(), QString::fromUtf8("Tea & Biscuits \u2013 Notes"));

    // Finish checks the login asynchronously by calling wp.getUsersBlogs at the peer. The wizard
    // is accepted only after the success message.
    QSignalSpy checked(&frame, &TframeNewBlogAcct::CheckFinished);
    hooks::SetNextAnswer(QMessageBox::Ok);
    frame.BtnFinish->click();
    ASSERT_TRUE(checked.wait(20000));
    EXPECT_TRUE(peer->Last(".body").contains("<methodName>wp.getUsersBlogs</methodName>"));
    EXPECT_EQ(hooks::TakeMessages(),
              QStringList{QStringLiteral("Your blog account setting has been finished.")});
    EXPECT_EQ(wizard.result(), QDialog::Accepted);
    auto account = app->BlogServiceManager()->FindAccountByName(
        member->ECO_ID, QString::fromUtf8("Tea & Biscuits \u2013 Notes"));
    ASSERT_NE(account, nullptr);
    EXPECT_EQ(account->BlogLink, web->Url(QStringLiteral("/wordpress/")));
    EXPECT_EQ(account->ApiUrl, endpoint);
    EXPECT_EQ(account->UserName, QStringLiteral("ann"));
    EXPECT_EQ(account->UserPassword, QStringLiteral("s3cret"));
    ASSERT_TRUE(account->ServiceType);
    EXPECT_EQ(account->ServiceType->Title, QStringLiteral("WordPress"));
    ASSERT_TRUE(account->ServiceHost);
    EXPECT_EQ(account->ServiceHost->Host, QStringLiteral("127.0.0.1"));
}

// The "/stall" address is one where discovery does not complete on its own, so only Cancel can end
// it. Cancelling still emits DiscoveryFinished, leaves the wizard on page 0 and enables Next
// again.
TEST_F(BlogScreens, CancelStopsADiscoveryThatHangsAndTheWizardStaysOpen) {
    TfrmNewBlogAcct wizard(*app);
    wizard.show();
    TframeNewBlogAcct& frame = *wizard.Frame();
    frame.EdtBlogUrl->setText(web->Url(QStringLiteral("/stall")));
    frame.EdtUsername->setText(QStringLiteral("ann"));
    frame.EdtPassword->setText(QStringLiteral("pw"));
    QSignalSpy done(&frame, &TframeNewBlogAcct::DiscoveryFinished);
    frame.BtnNext->click();
    ASSERT_TRUE(frame.Discovering());
    frame.BtnCancel->click();
    ASSERT_TRUE(done.wait(10000));
    EXPECT_FALSE(frame.Discovering());
    EXPECT_EQ(frame.PageIndex(), 0);
    EXPECT_TRUE(wizard.isVisible());
    EXPECT_TRUE(frame.BtnNext->isEnabled());
}

// The static proxy opener is replaced for this test and cleared at its end, so later tests do not
// open the options through this fixture's lambda. The options window opens modally from the link,
// so the WhenModal callback is registered first; it records the page and closes the window.
TEST_F(BlogScreens, SetProxyOpensTheOptionsAtTheirProxyPage) {
    TframeNewBlogAcct::SetProxyOpener(
        [this](QWidget* opener) { RunOptionsWindow(*app, opener, TOptionsPage::Proxy); });
    TfrmNewBlogAcct wizard(*app);
    wizard.show();
    int page = -1;
    test::WhenModal<TfrmWriterOptions>([&page](TfrmWriterOptions& options) {
        page = options.Pages->currentIndex();
        options.reject();
    });
    Q_EMIT wizard.Frame()->LblSetProxy->linkActivated(QStringLiteral("proxy"));
    EXPECT_EQ(page, 1);
    TframeNewBlogAcct::SetProxyOpener({});
}

// Two rows: the member's demo account and this one. The demo row starts out current, and with it
// selected both Config and Delete stay disabled; calling DeleteAccount directly still only shows a
// refusal.
TEST_F(BlogScreens, TheAccountsWindowShowsEditsDeletesAndSyncsAccounts) {
    // A type with no categories of its own: the site's list is read.
    auto first = Account(QStringLiteral("Ann's travels"), QStringLiteral("/RPC2"),
                         QStringLiteral("/travels/"), QStringLiteral("Blogger API"));
    TfrmBlogAcctsMnt window(*app);
    window.show();
    TframeBlogAccts& frame = *window.Frame();
    TBlogAccountListView& list = *frame.List();
    ASSERT_EQ(list.topLevelItemCount(), 2);
    // The first row is shown at once: the member's copy of the demo account.
    ASSERT_NE(list.CurrentAccount(), nullptr);
    EXPECT_TRUE(app->BlogServiceManager()->IsDemoAccount(*list.CurrentAccount()));
    EXPECT_FALSE(frame.BtnConfig->isEnabled());
    EXPECT_FALSE(frame.BtnDelete->isEnabled());
    hooks::SetNextAnswer(QMessageBox::Ok);
    frame.DeleteAccount();
    EXPECT_EQ(hooks::TakeMessages(), QStringList{QStringLiteral("can not delete demo account.")});

    // Clicking the row fills the details pane from the account. Opening the blog goes through the
    // hooks, which record the address instead of starting a browser.
    list.ClickRow(RowOf(list, QStringLiteral("Ann's travels")));
    EXPECT_TRUE(frame.BtnConfig->isEnabled());
    EXPECT_EQ(frame.Details()->EdtBlogLink->text(), first->BlogLink);
    EXPECT_EQ(frame.Details()->EdtApiUrl->text(), first->ApiUrl);
    EXPECT_EQ(frame.Details()->EdtUserPassword->echoMode(), QLineEdit::Password);
    frame.Details()->OpenBlog();
    EXPECT_EQ(hooks::TakeOpenedUrls(), QList<QUrl>{QUrl(first->BlogLink)});

    // The site's categories arrive under the host and show in the tab.
    test::WriteFile(site->filePath(QStringLiteral("dataapi/category.aspx")),
                    R"([{"eco_id": "e1", "uid": "u1", "title": "Walks", "description": "",
                         "parent_eco_id": ""}])");
    TBlogServiceAccount* current = list.CurrentAccount();
    current->BlogLink = web->Url(QStringLiteral("/"));
    frame.SyncCategories();
    EXPECT_EQ(Text(QStringLiteral("select Title from SubjectCategory where UniqueID = 'u1'")),
              QStringLiteral("Walks"));
    bool shown = false;
    for (int id = 0; id < frame.CategoryTree()->Model()->NodeCount(); ++id) {
        shown =
            shown || frame.CategoryTree()->Model()->NodeAt(id).Row.Title == QStringLiteral("Walks");
    }
    EXPECT_TRUE(shown);
    // A failed request is told, nothing is stored.
    QFile::remove(site->filePath(QStringLiteral("dataapi/category.aspx")));
    hooks::SetNextAnswer(QMessageBox::Ok);
    frame.SyncCategories();
    EXPECT_EQ(hooks::TakeMessages().size(), 1);

    // Config: the wizard opens for the selected account and saves the change.
    list.ClickRow(RowOf(list, QStringLiteral("Ann's travels")));
    test::WhenModal<TfrmNewBlogAcct>([](TfrmNewBlogAcct& wizard) {
        EXPECT_EQ(wizard.Frame()->EdtUsername->text(), QStringLiteral("ann"));
        wizard.Frame()->EdtBlogName->setText(QStringLiteral("Ann abroad"));
        wizard.Frame()->CbxBlogType->setCurrentIndex(1);
        wizard.Frame()->EdtApiUrl->setText(
            QStringLiteral("http://127.0.0.1:%1/blog/xmlrpc.php").arg(peer->port));
        hooks::SetNextAnswer(QMessageBox::Ok);
        wizard.Frame()->Finish();
    });
    frame.ConfigAccount();
    EXPECT_EQ(hooks::TakeMessages(),
              QStringList{QStringLiteral("Your blog account setting has been finished.")});
    EXPECT_EQ(RowOf(list, QStringLiteral("Ann abroad")), 1);
    EXPECT_EQ(Count(QStringLiteral("select count(*) from BlogServiceAccount where Member = ") +
                    SqlQuote(member->ECO_ID)),
              2);

    // Delete, after Yes.
    list.ClickRow(RowOf(list, QStringLiteral("Ann abroad")));
    list.clearSelection();
    list.topLevelItem(RowOf(list, QStringLiteral("Ann abroad")))->setSelected(true);
    hooks::SetNextAnswer(QMessageBox::Yes);
    frame.DeleteAccount();
    EXPECT_EQ(hooks::TakeMessages(), QStringList{QStringLiteral("Confirm to delete?")});
    EXPECT_EQ(list.topLevelItemCount(), 1);
    EXPECT_EQ(Count(QStringLiteral("select count(*) from BlogServiceAccount where ECO_ID = ") +
                    SqlQuote(first->ECO_ID)),
              0);
}

// Two accounts at separate endpoints, with only the first having a host category. The editor's
// HTML frame loads asynchronously, so the test waits for it before typing the title and tags.
TEST_F(BlogScreens, PublishFromTheEditorRunsOnePerAccountWithProgressAndTransferRows) {
    auto first = Account(QStringLiteral("First blog"), QStringLiteral("/RPC2"));
    auto second = Account(QStringLiteral("Second blog"), QStringLiteral("/str/xmlrpc.php"),
                          QStringLiteral("/second/"));
    auto walks = HostCategory(*first, QStringLiteral("Walks"));

    TfrmPostEditNew* editor = TfrmPostEditNew::Opener(*app);
    editor->SetMode(TPostEditMode::New);
    editor->ShowEditor();
    ASSERT_TRUE(editor->Frame()->Editor->WaitUntilReady(20000));
    EXPECT_TRUE(editor->TlBtnPublish->isVisible());
    editor->Frame()->EdtTitle->setText(QStringLiteral("Hello blogs"));
    editor->Frame()->TagSelector->EdtSelection->setText(QStringLiteral("tea, travel"));

    // Both accounts are ticked, and then the first one is clicked so its host's categories fill
    // the tree. Marking "Walks" makes it the category chosen for that account. OK starts one run
    // for each ticked account.
    test::WhenModal<TfrmBlogAcctsSelect>([&](TfrmBlogAcctsSelect& select) {
        Tick(*select.List(), QStringLiteral("First blog"));
        Tick(*select.List(), QStringLiteral("Second blog"));
        select.List()->ClickRow(RowOf(*select.List(), QStringLiteral("First blog")));
        Mark(*select.CategoryTree(), QStringLiteral("Walks"));
        EXPECT_EQ(select.ChosenCategory(first->ECO_ID), walks->UniqueID);
        EXPECT_TRUE(select.ChkOpenUrl->isChecked());
        select.BtnOK->click();
    });
    editor->TlBtnPublish->click();
    TPost* note = editor->Note();
    ASSERT_NE(note, nullptr);

    // QPointer becomes null when its window is deleted, which is how the end of each run is
    // observed.
    std::vector<QPointer<TfrmBlogPublishStatus>> windows;
    QStringList ends;
    for (TfrmBlogPublishStatus* window : editor->findChildren<TfrmBlogPublishStatus*>()) {
        windows.emplace_back(window);
        // What the window showed as its run ended; a run done closes its window.
        QObject::connect(window, &TfrmBlogPublishStatus::RunEnded, window, [window, &ends] {
            ends << QStringLiteral("%1 %2 %3")
                        .arg(window->Frame()->ProgressBar->value())
                        .arg(window->Frame()->LblStatusMsg->text(), window->LogText());
        });
    }
    ASSERT_EQ(windows.size(), 2u);
    for (const QPointer<TfrmBlogPublishStatus>& window : windows) {
        // Each window must be deleted within the timeout, which happens only for runs that end
        // done.
        QTRY_VERIFY_WITH_TIMEOUT(window.isNull(), 20000);
    }
    ASSERT_EQ(ends.size(), 2);
    for (const QString& end : ends) {
        // Each run ends at 100 with the finished message, and the account password never appears
        // in the status or the log.
        EXPECT_TRUE(end.startsWith(QStringLiteral("100 Finished publishing. ")))
            << end.toStdString();
        EXPECT_FALSE(end.contains(QStringLiteral("s3cret")));
    }
    // One upload row for each of the two accounts.
    EXPECT_EQ(TransferRows(note->UniqueID, "U"), 2);
    // The blog got the post with its tags.
    const QByteArray body = peer->Last(".body");
    EXPECT_TRUE(body.contains("<methodName>metaWeblog.newPost</methodName>"));
    const qsizetype tags = body.indexOf("<name>tagString</name>");
    ASSERT_GE(tags, 0);
    const QByteArray tagText = body.mid(tags, body.indexOf("</member>", tags) - tags);
    EXPECT_TRUE(tagText.contains("tea") && tagText.contains("travel")) << tagText.toStdString();
    // The post keeps the host category of the run that had one.
    EXPECT_EQ(Text(QStringLiteral("select TavloCategory from Post where UniqueID = ") +
                   SqlQuote(note->UniqueID)),
              walks->ECO_ID);
    // Both blogs open once every run has ended.
    QTRY_COMPARE_WITH_TIMEOUT(hooks::TakeOpenedUrls().size(), 2, 5000);
    editor->hide();
}

// The "/slow" endpoint keeps the run from finishing, so Cancel can be pressed while it is in
// flight. The publish window is driven directly with a stored note, and opening the blog is turned
// off.
TEST_F(BlogScreens, CancelInTheStatusWindowStopsAStalledRunWithoutATransferRow) {
    auto stalled = Account(QStringLiteral("Stalled blog"), QStringLiteral("/slow"));
    auto note = StoredNote(QStringLiteral("Stuck"));
    QWidget opener;
    TfrmBlogAcctsSelect select(*app, &opener);
    select.SetItem(note.get());
    select.ChkOpenUrl->setChecked(false);
    select.show();
    Tick(*select.List(), QStringLiteral("Stalled blog"));
    select.accept();
    ASSERT_EQ(select.StatusWindows().size(), 1u);
    TfrmBlogPublishStatus* window = select.StatusWindows().front();
    // The progress bar must reach 30 before the cancel, so the run is known to have started
    // sending.
    QTRY_COMPARE_WITH_TIMEOUT(window->Frame()->ProgressBar->value(), 30, 10000);
    // After the cancel, the run ends with "Cancelled" in its label and log, the button turns into
    // Close, and no upload or failure row is written. No blog is opened either.
    window->Frame()->BtnCancel->click();
    QTRY_VERIFY_WITH_TIMEOUT(window->Ended(), 10000);
    EXPECT_TRUE(window->LogText().contains(QStringLiteral("Cancelled")));
    EXPECT_EQ(window->Frame()->LblStatusMsg->text(), QStringLiteral("Cancelled"));
    EXPECT_EQ(window->Frame()->BtnCancel->text(), QStringLiteral("&Close"));
    EXPECT_EQ(TransferRows(note->UniqueID, "U") + TransferRows(note->UniqueID, "F"), 0);
    EXPECT_TRUE(hooks::TakeOpenedUrls().isEmpty());
}

// The same publish path starts from the document editor. The peer receives metaWeblog.newDocument,
// and the document gets one upload row.
TEST_F(BlogScreens, TheDocumentEditorPublishesTheDocument) {
    auto blog = Account(QStringLiteral("Docs blog"), QStringLiteral("/RPC2"));
    TfrmDocEditNew* editor = TfrmDocEditNew::Opener(*app);
    editor->SetMode(TPostEditMode::New);
    editor->ShowEditor();
    ASSERT_TRUE(editor->Frame()->Editor->WaitUntilReady(20000));
    EXPECT_TRUE(editor->TlBtnPublish->isVisible());
    editor->Frame()->EdtTitle->setText(QStringLiteral("Letter"));
    test::WhenModal<TfrmBlogAcctsSelect>([](TfrmBlogAcctsSelect& select) {
        Tick(*select.List(), QStringLiteral("Docs blog"));
        select.ChkOpenUrl->setChecked(false);
        select.BtnOK->click();
    });
    editor->TlBtnPublish->click();
    const auto windows = editor->findChildren<TfrmBlogPublishStatus*>();
    ASSERT_EQ(windows.size(), 1);
    // The run ends done, and its window goes by itself.
    const QPointer<TfrmBlogPublishStatus> window = windows.front();
    // A done run deletes its window, so a null pointer within the timeout means success.
    QTRY_VERIFY_WITH_TIMEOUT(window.isNull(), 20000);
    EXPECT_TRUE(peer->Last(".body").contains("<methodName>metaWeblog.newDocument</methodName>"));
    ASSERT_NE(editor->Document(), nullptr);
    EXPECT_EQ(TransferRows(editor->Document()->UniqueID, "U"), 1);
    editor->hide();
}

// A new member has only the demo account. EditAccount is called before show, so the wizard opens
// already filled from it, with every text field read-only and the type box disabled.
TEST_F(BlogScreens, TheDemoAccountOpensReadOnlyInTheWizard) {
    auto accounts = app->BlogServiceManager()->GetAccounts(member->ECO_ID);
    ASSERT_TRUE(accounts && accounts->size() == 1);
    TBlogServiceAccount& demo = *accounts->front();
    TfrmNewBlogAcct wizard(*app);
    wizard.EditAccount(&demo);
    wizard.show();
    TframeNewBlogAcct& frame = *wizard.Frame();
    EXPECT_EQ(frame.EdtUsername->text(), demo.UserName);
    EXPECT_EQ(frame.CbxBlogType->currentText(), demo.ServiceType->Title);
    for (QLineEdit* field : {frame.EdtBlogUrl, frame.EdtUsername, frame.EdtPassword,
                             frame.EdtApiUrl, frame.EdtBlogName}) {
        EXPECT_TRUE(field->isReadOnly()) << field->objectName().toStdString();
    }
    EXPECT_FALSE(frame.CbxBlogType->isEnabled());
}

// The program starts with no proxy. Accepting the options must put the chosen SOCKS5 host and port
// in force immediately.
TEST_F(BlogScreens, OkInTheOptionsPutsTheProxyInForce) {
    ASSERT_EQ(ProgramProxy().type(), QNetworkProxy::NoProxy);
    test::WhenModal<TfrmWriterOptions>([](TfrmWriterOptions& options) {
        options.ChkUseProxy->setChecked(true);
        options.CbxProxyType->setCurrentIndex(1); // SOCKS5
        options.EdtProxyHost->setText(QStringLiteral("127.0.0.1"));
        options.EdtProxyPort->setText(QStringLiteral("1080"));
        options.accept();
    });
    // Opens the options at their first page; the queued WhenModal callback fills in the proxy
    // fields and accepts.
    RunOptionsWindow(*app, nullptr, TOptionsPage::First);
    EXPECT_EQ(ProgramProxy().type(), QNetworkProxy::Socks5Proxy);
    EXPECT_EQ(ProgramProxy().port(), 1080);
    // The proxy is program-wide, so it is reset here to keep it from leaking into later tests.
    SetProgramProxy(QNetworkProxy(QNetworkProxy::NoProxy));
}

// A port is taken and closed again, so nothing listens there. Discovery still ends and moves on to
// page 1, with a subtitle naming the address and an empty endpoint field.
TEST_F(BlogScreens, TheWizardSaysWhatItDidNotFindAndKeepsNoAccountTheBlogRefuses) {
    TfrmNewBlogAcct wizard(*app);
    wizard.show();
    TframeNewBlogAcct& frame = *wizard.Frame();
    // Nothing listens at the address: no claim of a discovered interface.
    QTcpServer closed;
    ASSERT_TRUE(closed.listen(QHostAddress::LocalHost));
    const QString nowhere = QStringLiteral("http://127.0.0.1:%1/").arg(closed.serverPort());
    closed.close();
    frame.EdtBlogUrl->setText(nowhere);
    frame.EdtUsername->setText(QStringLiteral("ann"));
    frame.EdtPassword->setText(QStringLiteral("wrong"));
    QSignalSpy discovered(&frame, &TframeNewBlogAcct::DiscoveryFinished);
    frame.BtnNext->click();
    ASSERT_TRUE(discovered.wait(20000));
    EXPECT_EQ(frame.PageIndex(), 1);
    EXPECT_EQ(frame.LblSubtitle->text(),
              QStringLiteral("Nothing answered at %1. Please check the address, or choose the "
                             "blog type and enter its API endpoint.")
                  .arg(nowhere));
    EXPECT_TRUE(frame.EdtApiUrl->text().isEmpty());

    // An endpoint that is a scheme alone is as empty as none.
    frame.CbxBlogType->setCurrentIndex(0);
    frame.EdtApiUrl->setText(QStringLiteral("http://"));
    hooks::SetNextAnswer(QMessageBox::Ok);
    frame.BtnNext->click();
    EXPECT_EQ(hooks::TakeMessages(),
              QStringList{QStringLiteral("Please input endpoint for blog API")});
    EXPECT_EQ(frame.PageIndex(), 1);

    // The blog refuses the login: told in words, back to the password, nothing kept.
    frame.EdtApiUrl->setText(QStringLiteral("http://127.0.0.1:%1/blog/xmlrpc.php").arg(peer->port));
    frame.BtnNext->click();
    frame.EdtBlogName->setText(QStringLiteral("Ann's blog"));
    QSignalSpy checked(&frame, &TframeNewBlogAcct::CheckFinished);
    hooks::SetNextAnswer(QMessageBox::Ok);
    frame.BtnFinish->click();
    ASSERT_TRUE(checked.wait(20000));
    EXPECT_EQ(hooks::TakeMessages(),
              QStringList{QStringLiteral("The account could not be checked at the blog:\n"
                                         "The blog refused the account: Incorrect username or "
                                         "password.")});
    EXPECT_EQ(frame.PageIndex(), 0);
    EXPECT_EQ(wizard.focusWidget(), frame.EdtPassword);
    EXPECT_TRUE(wizard.isVisible());
    EXPECT_EQ(Count(QStringLiteral("select count(*) from BlogServiceAccount where Member = ") +
                    SqlQuote(member->ECO_ID)),
              1); // the demo account only
}

// The window must be exposed before key events reach the list. Down moves from the demo row to the
// new account and emits AccountClicked once, as a click would, and the details pane follows. Up
// returns to the demo row, which disables Delete.
TEST_F(BlogScreens, TheArrowKeysMoveTheCurrentAccountAsAClickDoes) {
    auto first = Account(QStringLiteral("First blog"), QStringLiteral("/RPC2"));
    TfrmBlogAcctsMnt window(*app);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    TBlogAccountListView& list = *window.Frame()->List();
    ASSERT_EQ(list.topLevelItemCount(), 2);
    QSignalSpy changed(&list, &TBlogAccountListView::AccountClicked);
    list.setFocus();
    QTest::keyClick(&list, Qt::Key_Down);
    ASSERT_NE(list.CurrentAccount(), nullptr);
    EXPECT_EQ(list.CurrentAccount()->AccountName, QStringLiteral("First blog"));
    EXPECT_EQ(changed.size(), 1);
    EXPECT_EQ(window.Frame()->Details()->EdtAcctName->text(), QStringLiteral("First blog"));
    QTest::keyClick(&list, Qt::Key_Up);
    EXPECT_TRUE(app->BlogServiceManager()->IsDemoAccount(*list.CurrentAccount()));
    EXPECT_FALSE(window.Frame()->BtnDelete->isEnabled());
}

TEST_F(BlogScreens, TheTargetWindowSaysWhatOkDoesAndUpdatesANotePublishedBefore) {
    auto blog = Account(QStringLiteral("Real blog"), QStringLiteral("/blog/xmlrpc.php"));
    auto note = StoredNote(QStringLiteral("Walk"));
    // Each call opens a publish window on the same note for the one account, lets choose adjust
    // the options, and accepts. It then waits until the run's window is deleted or reports an end;
    // a window still present means the run ended without succeeding.
    const auto publish = [&](const std::function<void(TfrmBlogAcctsSelect&)>& choose) {
        QWidget opener;
        TfrmBlogAcctsSelect select(*app, &opener);
        select.SetItem(note.get());
        select.ChkOpenUrl->setChecked(false);
        select.show();
        Tick(*select.List(), QStringLiteral("Real blog"));
        choose(select);
        select.accept();
        const QPointer<TfrmBlogPublishStatus> window = select.StatusWindows().front();
        QTRY_VERIFY_WITH_TIMEOUT(window.isNull() || window->Ended(), 20000);
        EXPECT_TRUE(window.isNull()) << "the run failed";
    };
    // The note has never been published, so the new-post box is disabled and the label promises a
    // new post; choosing Draft changes the label. The peer then receives newPost with the flag
    // false, and the post id it returned is recorded for the note and this account.
    publish([](TfrmBlogAcctsSelect& select) {
        EXPECT_TRUE(select.RbPublish->isChecked());
        EXPECT_FALSE(select.ChkNewPost->isEnabled());
        EXPECT_EQ(select.LblAction->text(), QStringLiteral("Real blog: published as a new post."));
        select.RbDraft->setChecked(true);
        EXPECT_EQ(select.LblAction->text(), QStringLiteral("Real blog: sent as a new draft."));
    });
    const QString postId = PublishedPostId(*app->Factory(), note->UniqueID, blog->ECO_ID);
    ASSERT_FALSE(postId.isEmpty());
    EXPECT_TRUE(peer->Last(".body").contains("<methodName>metaWeblog.newPost</methodName>"));
    EXPECT_TRUE(peer->Last(".body").contains("<boolean>0</boolean>"));

    // With a recorded post id, the new-post box is enabled and unchecked, and the label promises
    // an update. The peer receives editPost carrying that id, with the flag true for Publish.
    publish([](TfrmBlogAcctsSelect& select) {
        EXPECT_TRUE(select.ChkNewPost->isEnabled());
        EXPECT_FALSE(select.ChkNewPost->isChecked());
        EXPECT_EQ(select.LblAction->text(),
                  QStringLiteral("Real blog: the post published there before is updated."));
    });
    QByteArray body = peer->Last(".body");
    EXPECT_TRUE(body.contains("<methodName>metaWeblog.editPost</methodName>"));
    EXPECT_TRUE(body.contains(QByteArray("<string>" + postId.toUtf8() + "</string>")));
    EXPECT_TRUE(body.contains("<boolean>1</boolean>"));

    // Checking the new-post box turns the run back into newPost, and the recorded id is replaced
    // with a different one.
    publish([](TfrmBlogAcctsSelect& select) {
        select.ChkNewPost->setChecked(true);
        EXPECT_EQ(select.LblAction->text(), QStringLiteral("Real blog: published as a new post."));
    });
    EXPECT_TRUE(peer->Last(".body").contains("<methodName>metaWeblog.newPost</methodName>"));
    EXPECT_NE(PublishedPostId(*app->Factory(), note->UniqueID, blog->ECO_ID), postId);
}

// A WordPress account reads its categories from the blog itself with wp.getTerms, and the tree
// shows every category the peer returns.
TEST_F(BlogScreens, AnOrdinaryBlogsCategoriesAreReadFromTheBlog) {
    auto blog = Account(QStringLiteral("Real blog"), QStringLiteral("/blog/xmlrpc.php"),
                        QStringLiteral("/"), QStringLiteral("WordPress"));
    TfrmBlogAcctsMnt window(*app);
    window.show();
    TframeBlogAccts& frame = *window.Frame();
    frame.List()->ClickRow(RowOf(*frame.List(), QStringLiteral("Real blog")));
    frame.SyncCategories();
    EXPECT_TRUE(peer->Last(".body").contains("<methodName>wp.getTerms</methodName>"));
    QStringList shown;
    for (int id = 0; id < frame.CategoryTree()->Model()->NodeCount(); ++id) {
        shown << frame.CategoryTree()->Model()->NodeAt(id).Row.Title;
    }
    EXPECT_TRUE(shown.contains(QStringLiteral("Walks")) && shown.contains(QStringLiteral("Hills")))
        << shown.join(QLatin1Char(',')).toStdString();
}
