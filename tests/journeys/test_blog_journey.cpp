// A member publishes a note to her blog through the main window, as a user
// does: turns blog publishing on, adds her blog, writes and publishes a
// note, publishes it again (the post at the blog is changed), and sees a
// refused login told as a failure.

#include "blog/blog_service.h"
#include "blog/blog_service_manager.h"
#include "blog/publish_thread.h"
#include "blog/rpc_peer.h"
#include "core/sql_text.h"
#include "model/content_items.h"
#include "services/tavlo_application.h"
#include "ui/blog/blog_account_list.h"
#include "ui/blog/new_blog_account.h"
#include "ui/blog/publish_status.h"
#include "ui/blog/publish_target.h"
#include "ui/main/desktop_main.h"
#include "ui/main/desktop_start.h"
#include "ui/main/shell_windows.h"
#include "ui/widgets/html_editor_frame.h"
#include "ui/widgets/message_boxes.h"
#include "ui/writer/post_editor.h"
#include "ui/writer/writer_main.h"
#include "ui/writer/writer_options.h"
#include "users/member.h"
#include "users/user_manager.h"

#include "support/test_support.h"
#include "support/ui_support.h"

#include <QAction>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QTest>
#include <QToolButton>

#include <gtest/gtest.h>

using namespace tavlo;
using namespace tavlo::ui;

namespace {

class BlogJourney : public test::UiFixture {
protected:
    void Arrange() override {
        // The peer must have bound a port before anything runs; a zero or negative port means it
        // did not start, and its error text is printed with the failure.
        ASSERT_GT(peer.port, 0) << peer.error.toStdString();
        // An English-speaking member: blog publishing is hers to turn on.
        qputenv("TAVLO_LANGID", "0409");
        app->SystemLanguage = 9;
        member = LogInNewMember(QStringLiteral("Ann"), QStringLiteral("ann@example.com"),
                                QStringLiteral("pw"));
        ASSERT_TRUE(member);
        // The note published below is given only a title, with no category or tag, so both
        // requirements are switched off before the window is built.
        app->Settings()->NeedCategory = false;
        app->Settings()->NeedTag = false;
        app->UserManager()->EnsureAllActivitiesRoots();
        // Modules are registered before the main window is made; TearDown registers nullptr for
        // each of them again.
        RegisterDesktopModules();
        window = std::make_unique<TfrmDesktopMain>(*app);
        ConnectShellWindows(*window, *app);
        window->show();
    }
    void TearDown() override {
        // The post editor found through Opener is hidden before the main window is destroyed.
        if (TfrmPostEditNew* editor = TfrmPostEditNew::Opener(*app)) {
            editor->hide();
        }
        window.reset();
        // Every module slot is cleared by registering nullptr, so no registration made here is
        // left for the next test.
        for (int module = 0; module < TfrmDesktopMain::ModuleCount; ++module) {
            TfrmDesktopMain::RegisterModule(static_cast<TfrmDesktopMain::TModule>(module), nullptr);
        }
        // Order kept: the environment variable is unset, then the fixture's own TearDown runs, and
        // the application object is released last.
        qunsetenv("TAVLO_LANGID");
        UiFixture::TearDown();
        app.reset();
    }

    // Looks up a QAction by object name anywhere under the main window; a missing one is a
    // non-fatal failure naming it, and nullptr is returned.
    QAction* Action(const char* name) {
        auto* action = window->findChild<QAction*>(QLatin1String(name));
        EXPECT_NE(action, nullptr) << name;
        return action;
    }
    // Opens the Tools menu, as a user does before choosing in it.
    void OpenToolsMenu() {
        // Matches the top-level menu by its text with the ampersand mnemonic and only emits
        // aboutToShow without opening the menu; the test reads isVisible on the actions right
        // after this.
        for (QAction* top : window->mmuMain->actions()) {
            if (top->menu() != nullptr && top->text() == QLatin1String("&Tools")) {
                Q_EMIT top->menu()->aboutToShow();
            }
        }
    }

    // Publishes the note in the editor with what the window offers,
    // returning the status window of the run (gone when it closed itself).
    QPointer<TfrmBlogPublishStatus> Publish(TfrmPostEditNew& editor, QString* plan) {
        // The handler is registered before the publish button is clicked and runs when the account
        // dialog comes up modally inside that click. It ticks only the row whose first column
        // reads "Ann's walks", copies the dialog's action text into plan, and confirms.
        test::WhenModal<TfrmBlogAcctsSelect>([plan](TfrmBlogAcctsSelect& select) {
            TBlogAccountListView& list = *select.List();
            for (int row = 0; row < list.topLevelItemCount(); ++row) {
                if (list.topLevelItem(row)->text(0) == QLatin1String("Ann's walks")) {
                    list.topLevelItem(row)->setCheckState(0, Qt::Checked);
                }
            }
            select.ChkOpenUrl->setChecked(false);
            *plan = select.LblAction->text();
            select.BtnOK->click();
        });
        // The click returns once the modal dialog is closed; the status window of the run is then
        // a child of the editor.
        editor.TlBtnPublish->click();
        // The last status child is taken as this run's window. An empty list gives a null
        // QPointer, and a QPointer also turns null once the window deletes itself.
        const auto windows = editor.findChildren<TfrmBlogPublishStatus*>();
        EXPECT_FALSE(windows.isEmpty());
        return windows.isEmpty() ? nullptr : windows.back();
    }

    // Counts TransferLog rows for a content id and transfer type, both quoted with SqlQuote. The
    // test expects "U" rows after the good runs (1, then 2) and one "F" row after the refused
    // login.
    qint64 Rows(const QString& contentId, const char* type) {
        return Count(QStringLiteral("select count(*) from TransferLog where ContentId = %1 and"
                                    " TransferType = %2")
                         .arg(SqlQuote(contentId), SqlQuote(QLatin1String(type))));
    }
    // Asks the peer directly with metaWeblog.getPost and the blog's real login, so the result is
    // what the blog holds, not what the program believes. An error result is a non-fatal failure,
    // and its value is returned anyway.
    XmlRpcValue PostAtBlog(const QString& postId) {
        const XmlRpcResult result =
            peer.Client(QStringLiteral("/blog/xmlrpc.php"))
                .Call(QStringLiteral("metaWeblog.getPost"),
                      {postId, QStringLiteral("ann"), QStringLiteral("s3cret")});
        EXPECT_FALSE(result.IsError()) << result.errorMessage.toStdString();
        return result.value;
    }

    test::RpcPeer peer;
    std::unique_ptr<TMember> member;
    std::unique_ptr<TfrmDesktopMain> window;
};

} // namespace

// One member, one account and one note go through three publishing runs in order: a new post, an
// update of that same post, and a run refused at login. Each step relies on the state the step
// before it left.
TEST_F(BlogJourney, ANoteIsPublishedUpdatedAtTheBlogAndARefusedLoginIsAFailure) {
    // Blog publishing is off for her until she turns it on under Options.
    OpenToolsMenu();
    // The Tools menu was just refreshed, so a hidden action here means blog publishing is still
    // off.
    EXPECT_FALSE(Action("ActBlogAddAccount")->isVisible());
    // Registered before the Options action is triggered; the handler checks the box starts
    // unticked, ticks it and confirms.
    test::WhenModal<TfrmWriterOptions>([](TfrmWriterOptions& options) {
        EXPECT_FALSE(options.ChkShowBlog->isChecked());
        options.ChkShowBlog->setChecked(true);
        options.BtnOK->click();
    });
    Action("ActOptions")->trigger();
    // The menu is refreshed again so that the visibility read next reflects the option just saved.
    OpenToolsMenu();
    ASSERT_TRUE(Action("ActBlogAddAccount")->isVisible());
    EXPECT_TRUE(Action("ActBlogAccounts")->isVisible());

    // Her blog: the wizard tries the login at the blog before keeping it.
    const QString blogUrl = QStringLiteral("http://127.0.0.1:%1/").arg(peer.port);
    // The wizard runs inside the trigger below. The first Next starts discovery at the blog URL,
    // which is awaited for up to 20 s through DiscoveryFinished; then the blog type and API URL
    // are set, the name is given, and Finish is clicked.
    test::WhenModal<TfrmNewBlogAcct>([&](TfrmNewBlogAcct& wizard) {
        TframeNewBlogAcct& frame = *wizard.Frame();
        frame.EdtBlogUrl->setText(blogUrl);
        frame.EdtUsername->setText(QStringLiteral("ann"));
        frame.EdtPassword->setText(QStringLiteral("s3cret"));
        QSignalSpy discovered(&frame, &TframeNewBlogAcct::DiscoveryFinished);
        frame.BtnNext->click();
        // An ASSERT inside the lambda returns only from the lambda, not from the test.
        ASSERT_TRUE(discovered.wait(20000));
        frame.CbxBlogType->SelectTitle(QStringLiteral("WordPress"));
        frame.EdtApiUrl->setText(blogUrl + QStringLiteral("blog/xmlrpc.php"));
        frame.BtnNext->click();
        frame.EdtBlogName->setText(QStringLiteral("Ann's walks"));
        // The answer is queued before Finish, because the confirmation box comes up within that
        // click; its text is collected and checked after the trigger.
        hooks::SetNextAnswer(QMessageBox::Ok);
        frame.BtnFinish->click();
    });
    Action("ActBlogAddAccount")->trigger();
    EXPECT_EQ(hooks::TakeMessages(),
              QStringList{QStringLiteral("Your blog account setting has been finished.")});
    // The account is found by the member's id and the name typed in the wizard, which is the same
    // name the publish dialog ticks.
    auto account =
        app->BlogServiceManager()->FindAccountByName(member->ECO_ID, QStringLiteral("Ann's walks"));
    ASSERT_NE(account, nullptr);

    // A note, written in the Notes module, published from its editor.
    window->SwitchModule(TfrmDesktopMain::ModuleId(TfrmDesktopMain::mdNotes));
    auto* notes = window->findChild<TframeWriterMain*>();
    ASSERT_NE(notes, nullptr);
    notes->SpbNew->click();
    TfrmPostEditNew* editor = TfrmPostEditNew::Opener(*app);
    ASSERT_TRUE(editor->isVisible());
    // The editor's HTML editing loads asynchronously; the title is only set once it reports ready,
    // within 20 s.
    ASSERT_TRUE(editor->Frame()->Editor->WaitUntilReady(20000));
    EXPECT_TRUE(editor->TlBtnPublish->isVisible());
    editor->Frame()->EdtTitle->setText(QStringLiteral("Up the hill"));

    QString plan;
    QPointer<TfrmBlogPublishStatus> status = Publish(*editor, &plan);
    // With nothing published before, the dialog's plan is a new post.
    EXPECT_EQ(plan, QStringLiteral("Ann's walks: published as a new post."));
    // Done: the window closes itself.
    QTRY_VERIFY_WITH_TIMEOUT(status.isNull(), 20000);
    TPost* note = editor->Note();
    ASSERT_NE(note, nullptr);
    EXPECT_EQ(Rows(note->UniqueID, "U"), 1);
    // The id of the post at the blog is looked up for this note and this account; an empty id
    // means the run kept no record of it.
    const QString postId = PublishedPostId(*app->Factory(), note->UniqueID, account->ECO_ID);
    ASSERT_FALSE(postId.isEmpty());
    EXPECT_EQ(PostAtBlog(postId).Member(QStringLiteral("title")).ToString(),
              QStringLiteral("Up the hill"));
    EXPECT_EQ(PostAtBlog(postId).Member(QStringLiteral("post_status")).ToString(),
              QStringLiteral("publish"));

    // Published again after a change: the same post at the blog is changed.
    editor->Frame()->EdtTitle->setText(QStringLiteral("Up the hill, and down"));
    // Second run on the same note: the plan now says update, and the last request the peer
    // received must be metaWeblog.editPost rather than a new post.
    status = Publish(*editor, &plan);
    EXPECT_EQ(plan, QStringLiteral("Ann's walks: the post published there before is updated."));
    QTRY_VERIFY_WITH_TIMEOUT(status.isNull(), 20000);
    EXPECT_TRUE(peer.Last(".body").contains("<methodName>metaWeblog.editPost</methodName>"));
    const XmlRpcValue changed = PostAtBlog(postId);
    EXPECT_EQ(changed.Member(QStringLiteral("title")).ToString(),
              QStringLiteral("Up the hill, and down"));
    // After the single update, the post at the blog is expected to report one edit, under the same
    // post id.
    EXPECT_EQ(changed.Member(QStringLiteral("edits")).ToInt(), 1);
    EXPECT_EQ(Rows(note->UniqueID, "U"), 2);

    // Her password changed at the blog: the run fails, and says why.
    account->UserPassword = QStringLiteral("old-password");
    account->Save();
    status = Publish(*editor, &plan);
    ASSERT_FALSE(status.isNull());
    // A failed run does not close its window, so Ended is polled instead of isNull, and the window
    // is expected to be still visible.
    QTRY_VERIFY_WITH_TIMEOUT(status->Ended(), 20000);
    EXPECT_TRUE(status->isVisible());
    // Progress stays below 100 when the run stops at the refused login.
    EXPECT_LT(status->Frame()->ProgressBar->value(), 100);
    EXPECT_EQ(status->Frame()->LblStatusMsg->text(),
              QStringLiteral("Publishing failed: The blog refused the post: Incorrect username "
                             "or password."));
    // The log shows the fault as a message, with no raw "<fault>" XML in it.
    EXPECT_FALSE(status->LogText().contains(QStringLiteral("<fault>")));
    EXPECT_EQ(Rows(note->UniqueID, "F"), 1);
    // Drawn for the README, with the failure shown.
    status->Frame()->BtnCancel->click();
    QTRY_VERIFY_WITH_TIMEOUT(status.isNull(), 5000);
}
