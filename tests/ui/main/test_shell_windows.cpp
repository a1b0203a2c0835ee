/*
 * Tests the commands of the main window's shell after a login made the way the program starts.
 * Arrange adds the member Ann and logs her in through the logon window, then builds the desktop
 * window and connects its shell windows. Commands are found by object name and triggered. The
 * modal windows they open are answered by handlers armed with test::WhenModal before each trigger.
 * Message boxes and opened addresses go through hooks that record them, and TakeMessages and
 * TakeOpenedUrls read them back, so each check can see exactly what one command said or opened.
 */
#include "services/tavlo_application.h"
#include "ui/blog/blog_accounts.h"
#include "ui/blog/new_blog_account.h"
#include "ui/main/desktop_main.h"
#include "ui/main/shell_windows.h"
#include "ui/navigation/category_dialogs.h"
#include "ui/navigation/tag_dialogs.h"
#include "ui/tools/about_box.h"
#include "ui/tools/data_backup.h"
#include "ui/tools/guide_window.h"
#include "ui/tools/record_sequence.h"
#include "ui/tools/update_window.h"
#include "ui/users/edit_user_info.h"
#include "ui/users/login_form.h"
#include "ui/users/new_user_wizard.h"
#include "ui/widgets/message_boxes.h"
#include "ui/writer/writer_options.h"
#include "users/member.h"
#include "users/user_manager.h"

#include "support/test_support.h"
#include "support/ui_support.h"
#include "support/web_server.h"

#include <QAction>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBrowser>

#include <gtest/gtest.h>

#include <functional>
#include <memory>

using namespace tavlo;
using namespace tavlo::ui;

namespace {

// Ann logged in through the logon window, as the program starts, and the
// main window with its windows connected.
class Shell : public test::UiFixture {
protected:
    void Arrange() override {
        ASSERT_TRUE(AddMember(QStringLiteral("Ann"), QStringLiteral("ann@example.com"),
                              QStringLiteral("secret")));
        TfrmLogin login(*app);
        login.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&login));
        // Ann is picked by the text of her label, so the member's place in the list does not
        // matter.
        for (int i = 0; i < login.UserLabels.size(); ++i) {
            if (login.UserLabels[i]->text() == QLatin1String("Ann")) {
                login.SelectMember(i);
            }
        }
        login.EdtPassword->setText(QStringLiteral("secret"));
        ASSERT_TRUE(login.TryLogin());
        // As the program does next: this reads the member list again.
        app->UserManager()->EnsureAllActivitiesRoots();
        // The window is built after the login, so it sees the logged-in member;
        // ConnectShellWindows attaches the shell windows to its commands.
        window = std::make_unique<TfrmDesktopMain>(*app);
        ConnectShellWindows(*window, *app);
    }
    void TearDown() override {
        // The window goes before the fixture's own teardown runs.
        window.reset();
        UiFixture::TearDown();
    }
    QAction* Action(const char* name) {
        // Commands are looked up among the window's children by object name, and a missing name is
        // reported.
        auto* action = window->findChild<QAction*>(QLatin1String(name));
        EXPECT_NE(action, nullptr) << name;
        return action;
    }
    // The visible entries of a classic menu, by object name.
    QStringList VisibleEntries(const QString& menuTitle) {
        QStringList names;
        for (QAction* top : window->mmuMain->actions()) {
            if (top->text() != menuTitle || top->menu() == nullptr) {
                continue;
            }
            for (QAction* entry : top->menu()->actions()) {
                if (entry->isVisible() && !entry->isSeparator()) {
                    names << entry->objectName();
                }
            }
        }
        return names;
    }

    // Closes the next modal window of the class and tells that it came.
    template <class Dialog> static std::function<void(bool&)> Closes() {
        return [](bool& shown) {
            test::WhenModal<Dialog>([&shown](Dialog& dialog) {
                shown = true;
                static_cast<QDialog&>(dialog).reject();
            });
        };
    }

    std::unique_ptr<TfrmDesktopMain> window;
};

TEST_F(Shell, TheProfileShowsTheLoggedInMember) {
    ASSERT_NE(app->CurrentUser, nullptr);
    // Both commands must open the same profile window, filled with the logged-in member's name;
    // the handler is armed again on each pass.
    for (const char* name : {"ActMyProfile", "MnuEditUser"}) {
        SCOPED_TRACE(name);
        QString shown;
        test::WhenModal<TUserMaintChangePwd>([&shown](TUserMaintChangePwd& profile) {
            shown = profile.EdtUserName->text();
            static_cast<QDialog&>(profile).reject();
        });
        Action(name)->trigger();
        EXPECT_EQ(shown, QStringLiteral("Ann"));
    }

    // A new name is the logged-in member's from then on.
    test::WhenModal<TUserMaintChangePwd>([](TUserMaintChangePwd& profile) {
        profile.EdtUserName->setText(QStringLiteral("Ann Lee"));
        // Saving raises a message box, and it is answered Ok ahead of time.
        hooks::SetNextAnswer(QMessageBox::Ok);
        profile.SpbOK->click();
    });
    Action("ActMyProfile")->trigger();
    EXPECT_EQ(hooks::TakeMessages(), test::Strings({"User information has changed."}));
    // Both the current user and the member list must carry the new name.
    EXPECT_EQ(dynamic_cast<TMember*>(app->CurrentUser)->DisplayName, QStringLiteral("Ann Lee"));
    EXPECT_EQ(app->UserManager()->FindMemberById(app->CurrentUserId)->DisplayName,
              QStringLiteral("Ann Lee"));
}

TEST_F(Shell, EveryShownCommandOfTheMenusOpensItsWindow) {
    // The record numbering is reached from the Tools menu.
    EXPECT_TRUE(VisibleEntries(QStringLiteral("&Tools")).contains(QStringLiteral("ActRecordSeq")));

    const struct {
        const char* action;
        std::function<void(bool&)> closes; // arms the answer to the window
    } cases[] = {
        {"ActRecordSeq", Closes<TfrmUpdateSeqNo>()},
        {"ActManageTags", Closes<TfrmTagMnt>()},
        {"ActManageCategories", Closes<TfrmSubjectCategoryMnt>()},
        {"ActOptions", Closes<TfrmWriterOptions>()},
        {"ActAbout", Closes<TQelAbout>()},
        {"ActAppAbout", Closes<TQelAbout>()},
        {"ActBackup", Closes<TDataBackup>()},
        {"MnuBackupData", Closes<TDataBackup>()},
        {"ActCheckUpdates", Closes<TfrmUpdate>()},
        // Shown to Chinese users only, and working for them.
        {"ActBlogAddAccount", Closes<TfrmNewBlogAcct>()},
        {"ActBlogAccounts", Closes<TfrmBlogAcctsMnt>()},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.action);
        bool shown = false;
        // The window is answered inside trigger, so shown is already set when trigger returns.
        c.closes(shown);
        Action(c.action)->trigger();
        EXPECT_TRUE(shown);
    }
}

TEST_F(Shell, AnAddressThatCannotBeOpenedIsShownToCopy) {
    // Every opening now fails, so each command must show its address in a box instead.
    hooks::SetOpeningFails(true);
    const QString cannot =
        QStringLiteral("Nothing on this computer could open the address. Copy it from here:\n\n");
    const struct {
        const char* action;
        QUrl address;
        QString shown;
    } cases[] = {
        {"ActVisitHomepage", TfrmDesktopMain::HomePage(), TfrmDesktopMain::HomePage().toString()},
        {"ActOnlineHelp", TfrmDesktopMain::HomePage(), TfrmDesktopMain::HomePage().toString()},
        {"ActSendFeedback", TfrmDesktopMain::FeedbackAddress(),
         TfrmDesktopMain::FeedbackAddress().path()},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.action);
        // Each box is answered Ok ahead of time, and the recorded URL and message are taken after
        // each trigger.
        hooks::SetNextAnswer(QMessageBox::Ok);
        Action(c.action)->trigger();
        EXPECT_EQ(hooks::TakeOpenedUrls(), QList<QUrl>{c.address});
        EXPECT_EQ(hooks::TakeMessages(), QStringList{cannot + c.shown});
    }
    // The links of the about box, too.
    TQelAbout about(app->ProductKind, window.get());
    hooks::SetNextAnswer(QMessageBox::Ok);
    Q_EMIT about.LblHomePage->linkActivated(TfrmDesktopMain::HomePage().toString());
    EXPECT_EQ(hooks::TakeMessages(), QStringList{cannot + TfrmDesktopMain::HomePage().toString()});
    // The address the link tried to open is discarded so that it does not count in the next check.
    hooks::TakeOpenedUrls();

    // Opened: nothing to say.
    hooks::SetOpeningFails(false);
    Action("ActVisitHomepage")->trigger();
    EXPECT_EQ(hooks::TakeMessages(), QStringList());
    EXPECT_EQ(hooks::TakeOpenedUrls(), QList<QUrl>{TfrmDesktopMain::HomePage()});
}

TEST_F(Shell, HelpShowsTheWebPageWhenItAnswersAndTheInstalledGuideWhenNot) {
    QTemporaryDir site;
    // A local server serves a one-line page, so the first case has a help page that answers.
    test::WriteFile(site.filePath(QStringLiteral("index.html")), "<html>help</html>");
    test::LocalWebServer server(site.path());
    ASSERT_TRUE(server.Started()) << server.Error();
    const struct {
        QString page;
        bool reached;
    } cases[] = {
        {server.Url(QStringLiteral("/")), true},
        // Nothing listens there: as without the network.
        {QStringLiteral("http://127.0.0.1:1/documentation/writer"), false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.page.toStdString());
        // The help command reads its address from TAVLO_HELP_PAGE, so each case sets it first.
        qputenv("TAVLO_HELP_PAGE", c.page.toUtf8());
        Action("ActHelpContent")->trigger();
        TfrmGuide* guide = nullptr;
        QList<QUrl> opened;
        // The loop polls for up to 800 × 10 ms = 8 s and stops as soon as an address is opened or
        // the guide is visible.
        for (int i = 0; i < 800 && opened.isEmpty() && (guide == nullptr || !guide->isVisible());
             ++i) {
            QTest::qWait(10);
            opened = hooks::TakeOpenedUrls();
            guide = window->findChild<TfrmGuide*>();
        }
        // When the page answers, the browser gets it and the guide stays hidden.
        if (c.reached) {
            EXPECT_EQ(opened, QList<QUrl>{QUrl(c.page)});
            EXPECT_TRUE(guide == nullptr || !guide->isVisible());
        } else {
            EXPECT_TRUE(opened.isEmpty());
            ASSERT_NE(guide, nullptr);
            EXPECT_TRUE(guide->isVisible());
            // The guide has to be installed beside the program for the offline case to show it.
            ASSERT_TRUE(guide->HasGuide()) << "no guide beside the program";
            EXPECT_TRUE(guide->Browser->toPlainText().contains(QStringLiteral("User's guide")));
            // The web page can still be asked for from there.
            guide->BtnOnline->click();
            EXPECT_EQ(hooks::TakeOpenedUrls(), QList<QUrl>{QUrl(c.page)});
            guide->close();
        }
    }
    // The variable is removed so that later tests get the default help page.
    qunsetenv("TAVLO_HELP_PAGE");
}

} // namespace
