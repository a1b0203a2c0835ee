/*
 * Tests three maintenance windows: the edit-user page (TUserMaintChangePwd), the data-backup
 * window (TDataBackup) and the maintenance screen (TUserSetting) that opens the other two as
 * pages. Each test starts from one member made in Arrange, whose MemberNo becomes the
 * application's current member number. Saved changes are read back from the database through
 * StoredAlice. TFormPlacement::Window closes without a question, while MaintenancePage asks first
 * and then emits LoginRequested. Message boxes and the folder picker are answered through queued
 * hooks, and TearDown also checks that no override cursor is left behind.
 */
#include "services/tavlo_application.h"
#include "ui/tools/data_backup.h"
#include "ui/users/edit_user_info.h"
#include "ui/users/user_maintenance.h"
#include "ui/widgets/message_boxes.h"
#include "users/user_manager.h"

#include "support/test_support.h"
#include "support/ui_support.h"

#include <QCheckBox>
#include <QDate>
#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include <functional>
#include <memory>

using namespace tavlo;
using namespace tavlo::ui;

namespace {

// A data home with one member, Alice (password "oldpw"), and the message-box
// queues empty.
class UserMaintenance : public test::UiFixture {
protected:
    UserMaintenance()
        : UiFixture(LeftMessages::Ignore) {}

    // The member number set here is the one the backup uses to build its dated folder path.
    void Arrange() override {
        alice = AddMember(QStringLiteral("Alice"), QStringLiteral("alice@example.com"),
                          QStringLiteral("oldpw"));
        ASSERT_TRUE(alice);
        app->CurrentMemberNo = alice->MemberNo;
    }
    // The base TearDown runs first; the cursor check then catches a busy cursor left by any
    // window.
    void TearDown() override {
        UiFixture::TearDown();
        EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr); // the busy cursor was restored
    }

    // Alice as the database holds her now, as the login window would load her.
    std::unique_ptr<TMember> StoredAlice() {
        return app->UserManager()->FindMemberById(alice->ECO_ID);
    }
    static void Show(QWidget& window) {
        window.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    }

    std::unique_ptr<TMember> alice;
};

// ------------------------------------------------------ edit user information

struct EditCase {
    const char* name;
    const char* userName;
    // The three password fields are filled in every case, even when the box is left unticked.
    bool changePassword;
    const char* oldPassword;
    const char* newPassword;
    const char* confirmation;
    const char* message;
    const char* focus; // objectName of the field that gets the focus
};

// Each row fails one check, and the rows show the order: a wrong old password is reported before a
// new one that is too short. " oldpw " passes the old-password check and fails only at the
// confirmation.
TEST_F(UserMaintenance, EditUserInfoChecksStopAtTheFirstFailure) {
    const EditCase cases[] = {
        {"blank name", "   ", true, "wrong", "x", "y", "Please input user name.", "EdtUserName"},
        {"wrong old password before short new", "Alice", true, "wrong", "ab", "cd",
         "Your old password is error, please try again.", "EdtOldPassword"},
        {"short new password", "Alice", true, "oldpw", "ab", "ab",
         "Password length should no less than 3.", "EdtPassword"},
        {"confirmation differs", "Alice", true, " oldpw ", "abc", "abd",
         "two passwords must be the same.", "EdtConfirm"},
        // The old password's letter case counts: only its digest ignored it.
        {"old password in capitals", "Alice", true, "OLDPW", "abc", "abc",
         "Your old password is error, please try again.", "EdtOldPassword"},
        {"another member's name", " ALICE  bob", false, "", "", "",
         "This user name is already taken, please choose another one.", "EdtUserName"},
        {"the demo member's name", "Demo User", false, "", "", "",
         "This user name is kept for the demo user, please choose another one.", "EdtUserName"},
    };
    const QString storedPwd = alice->MemberPwd;
    // A second member whose name " ALICE  bob" matches apart from case and blanks.
    ASSERT_TRUE(AddMember(QStringLiteral("Alice Bob"), QStringLiteral("ab@example.com"),
                          QStringLiteral("pw")));
    for (const EditCase& c : cases) {
        SCOPED_TRACE(c.name);
        // A new page per case, so no field or focus carries over from the one before.
        TUserMaintChangePwd page(*app->UserManager());
        page.Mode = TFormPlacement::Window;
        page.SetMember(alice.get());
        Show(page);
        page.EdtUserName->setText(QString::fromUtf8(c.userName));
        page.ChkChangePwd->setChecked(c.changePassword);
        page.EdtOldPassword->setText(QString::fromUtf8(c.oldPassword));
        page.EdtPassword->setText(QString::fromUtf8(c.newPassword));
        page.EdtConfirm->setText(QString::fromUtf8(c.confirmation));
        hooks::SetNextAnswer(QMessageBox::Ok);
        QTest::mouseClick(page.SpbOK, Qt::LeftButton);
        EXPECT_EQ(hooks::TakeMessages(), QStringList{QString::fromUtf8(c.message)});
        ASSERT_NE(page.focusWidget(), nullptr);
        EXPECT_EQ(page.focusWidget()->objectName(), QLatin1String(c.focus));
        EXPECT_TRUE(page.isVisible());
        // The values stay for the user to correct, and nothing was stored.
        EXPECT_EQ(page.EdtPassword->text(), QString::fromUtf8(c.newPassword));
        EXPECT_EQ(StoredAlice()->MemberPwd, storedPwd);
        EXPECT_EQ(StoredAlice()->DisplayName, QStringLiteral("Alice"));
    }
}

// The minimum of 3 counts the new password as typed, with its blanks, but the digest is made from
// the trimmed text. "  ab" has 4 characters and passes, and "ab" then opens the member; "ab" alone
// has 2 and is refused.
TEST_F(UserMaintenance, EditUserInfoTakesTheLengthBeforeTrimming) {
    const struct {
        const char* typed;
        bool accepted;
        const char* logsInWith; // the password that opens the member afterwards
    } cases[] = {
        {"ab", false, "oldpw"},
        {"  ab", true, "ab"}, // counted with its blanks, digested without
        {" xy ", true, "xy"},
        {"abc", true, "abc"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        const QString typed = QString::fromUtf8(c.typed);
        const QString current = QString::fromUtf8(c.accepted ? "" : c.logsInWith);
        auto member = StoredAlice();
        // Each case starts from a known password.
        member->MemberPwd = TUserManager::PasswordDigest(QStringLiteral("oldpw"));
        member->Save();
        TUserMaintChangePwd page(*app->UserManager());
        page.Mode = TFormPlacement::Window;
        page.SetMember(member.get());
        Show(page);
        page.ChkChangePwd->setChecked(true);
        page.EdtOldPassword->setText(QStringLiteral("oldpw"));
        page.EdtPassword->setText(typed);
        // The confirmation is the trimmed text, so the comparison with the new password must trim
        // as well.
        page.EdtConfirm->setText(typed.trimmed());
        hooks::SetNextAnswer(QMessageBox::Ok);
        EXPECT_EQ(page.Apply(), c.accepted);
        EXPECT_EQ(hooks::TakeMessages(),
                  QStringList{c.accepted
                                  ? QStringLiteral("User information has changed.")
                                  : QStringLiteral("Password length should no less than 3.")});
        const auto stored = StoredAlice();
        TUserManager& users = *app->UserManager();
        EXPECT_TRUE(users.VerifyPassword(*stored, QString::fromUtf8(c.logsInWith)));
        if (c.accepted) {
            EXPECT_EQ(stored->MemberPwd, TUserManager::PasswordDigest(typed.trimmed()));
            EXPECT_TRUE(users.HasVerifier(*stored));
            EXPECT_FALSE(users.VerifyPassword(*stored, QStringLiteral("oldpw")));
            // The new verifier respects letter case, so the upper-case form is refused.
            EXPECT_FALSE(users.VerifyPassword(*stored, QString::fromUtf8(c.logsInWith).toUpper()));
            EXPECT_FALSE(page.isVisible()); // mode 1 closes without a question
        }
    }
}

TEST_F(UserMaintenance, EditUserInfoStoresTheNameAsTypedAndTheNewPasswordForLogin) {
    TUserMaintChangePwd page(*app->UserManager());
    page.Mode = TFormPlacement::Window;
    page.SetMember(alice.get());
    Show(page);
    EXPECT_EQ(page.EdtUserName->text(), QStringLiteral("Alice"));
    EXPECT_FALSE(page.SpbBack->isVisible());
    // The password fields open only with the check box.
    EXPECT_FALSE(page.EdtOldPassword->isEnabled());
    page.ChkChangePwd->setChecked(true);
    EXPECT_TRUE(page.EdtOldPassword->isEnabled());
    EXPECT_TRUE(page.EdtPassword->isEnabled());
    EXPECT_TRUE(page.EdtConfirm->isEnabled());

    page.EdtUserName->setText(QStringLiteral(" Alice B "));
    page.EdtOldPassword->setText(QStringLiteral("oldpw"));
    page.EdtPassword->setText(QStringLiteral("NewSecret"));
    // The blanks around the confirmation do not stop it from matching.
    page.EdtConfirm->setText(QStringLiteral(" NewSecret "));
    hooks::SetNextAnswer(QMessageBox::Ok);
    QTest::mouseClick(page.SpbOK, Qt::LeftButton);
    EXPECT_EQ(hooks::TakeMessages(), QStringList{QStringLiteral("User information has changed.")});
    EXPECT_EQ(page.result(), QDialog::Accepted);

    // The login window reloads the members and checks against the stored row.
    const auto& members = app->UserManager()->LoadMembers();
    ASSERT_TRUE(members);
    ASSERT_EQ(members->size(), 1U);
    const TMember& stored = *members->front();
    EXPECT_EQ(stored.DisplayName, QStringLiteral(" Alice B "));
    TUserManager& users = *app->UserManager();
    EXPECT_TRUE(users.VerifyPassword(stored, QStringLiteral("NewSecret")));
    EXPECT_FALSE(users.VerifyPassword(stored, QStringLiteral("newsecret")));
    EXPECT_FALSE(users.VerifyPassword(stored, QStringLiteral("oldpw")));
}

// With the box unticked only the name is saved and the stored password is left as it was.
TEST_F(UserMaintenance, EditUserInfoWithoutTheCheckBoxKeepsThePassword) {
    const QString storedPwd = alice->MemberPwd;
    TUserMaintChangePwd page(*app->UserManager());
    page.Mode = TFormPlacement::Window;
    page.SetMember(alice.get());
    Show(page);
    page.EdtUserName->setText(QStringLiteral("Alicia"));
    page.EdtOldPassword->setText(QStringLiteral("wrong")); // ignored while unticked
    page.EdtPassword->setText(QStringLiteral("x"));
    hooks::SetNextAnswer(QMessageBox::Ok);
    EXPECT_TRUE(page.Apply());
    EXPECT_EQ(hooks::TakeMessages(), QStringList{QStringLiteral("User information has changed.")});
    EXPECT_EQ(StoredAlice()->DisplayName, QStringLiteral("Alicia"));
    EXPECT_EQ(StoredAlice()->MemberPwd, storedPwd);
}

// ------------------------------------------------------------ closing pages

// A page of user maintenance (mode 0) asks before it goes back to the login
// window; in mode 1 it closes at once.
struct CloseCase {
    const char* name;
    // Builds the window for a member and a placement; it is held as TfrmBaseForm so different
    // window types share one table.
    std::function<std::unique_ptr<TfrmBaseForm>(TMember*, TFormPlacement)> make;
    TFormPlacement mode;
    bool asks;
};

TEST_F(UserMaintenance, ClosingAsksOnlyBeforeLogin) {
    const auto edit = [this](TMember* member, TFormPlacement mode) {
        auto page = std::make_unique<TUserMaintChangePwd>(*app->UserManager());
        page->SetMember(member);
        page->Mode = mode;
        return std::unique_ptr<TfrmBaseForm>(std::move(page));
    };
    const auto backup = [this](TMember*, TFormPlacement mode) {
        auto window = std::make_unique<TDataBackup>(*app);
        window->Mode = mode;
        return std::unique_ptr<TfrmBaseForm>(std::move(window));
    };
    // The maintenance screen ignores the placement and always behaves as a page.
    const auto maintenance = [this](TMember* member, TFormPlacement) {
        auto screen = std::make_unique<TUserSetting>(*app);
        screen->SetMember(member);
        return std::unique_ptr<TfrmBaseForm>(std::move(screen));
    };
    constexpr TFormPlacement onPage = TFormPlacement::MaintenancePage;
    constexpr TFormPlacement inWindow = TFormPlacement::Window;
    const CloseCase cases[] = {
        {"edit user info, page", edit, onPage, true},
        {"edit user info, window", edit, inWindow, false},
        {"data backup, page", backup, onPage, true},
        {"data backup, window", backup, inWindow, false},
        {"user maintenance", maintenance, onPage, true},
    };
    for (const CloseCase& c : cases) {
        SCOPED_TRACE(c.name);
        auto window = c.make(alice.get(), c.mode);
        // The string-based SIGNAL form connects through the base pointer without naming each
        // window's own type.
        QSignalSpy login(window.get(), SIGNAL(LoginRequested()));
        Show(*window);
        if (c.asks) {
            hooks::SetNextAnswer(QMessageBox::No);
            // Answered No, close() is refused and the window stays shown; Escape then asks a
            // second time.
            EXPECT_FALSE(window->close());
            EXPECT_TRUE(window->isVisible());
            hooks::SetNextAnswer(QMessageBox::Yes);
            QTest::keyClick(window.get(), Qt::Key_Escape);
            EXPECT_EQ(hooks::TakeMessages(),
                      QStringList(2, QStringLiteral("Confirm to exit user management?")));
        } else {
            window->close();
            EXPECT_EQ(hooks::TakeMessages(), QStringList());
        }
        EXPECT_FALSE(window->isVisible());
        // LoginRequested is emitted only by windows that asked, and only after Yes.
        EXPECT_EQ(login.count(), c.asks ? 1 : 0);
    }
}

// -------------------------------------------------------- user maintenance

TEST_F(UserMaintenance, MaintenanceOpensItsPagesAndTakesThemBack) {
    // The screen hides itself while one of its pages is shown, and Back on that page brings it
    // back.
    TUserSetting screen(*app);
    screen.SetMember(alice.get());
    QSignalSpy login(&screen, &TUserSetting::LoginRequested);
    Show(screen);
    EXPECT_EQ(screen.windowTitle(), QStringLiteral("User Maintenance"));

    QTest::mouseClick(screen.SpbChangePassword, Qt::LeftButton);
    EXPECT_FALSE(screen.isVisible());
    ASSERT_TRUE(screen.EditPage()->isVisible());
    EXPECT_EQ(screen.EditPage()->Mode, TFormPlacement::MaintenancePage);
    EXPECT_EQ(screen.EditPage()->EdtUserName->text(), QStringLiteral("Alice"));
    EXPECT_TRUE(screen.EditPage()->SpbBack->isVisible());
    QTest::mouseClick(screen.EditPage()->SpbBack, Qt::LeftButton);
    EXPECT_FALSE(screen.EditPage()->isVisible());
    EXPECT_TRUE(screen.isVisible());

    QTest::mouseClick(screen.SpbDataBackup, Qt::LeftButton);
    EXPECT_FALSE(screen.isVisible());
    ASSERT_TRUE(screen.BackupPage()->isVisible());
    EXPECT_TRUE(screen.BackupPage()->SpbBack->isVisible());
    QTest::mouseClick(screen.BackupPage()->SpbBack, Qt::LeftButton);
    EXPECT_FALSE(screen.BackupPage()->isVisible());
    EXPECT_TRUE(screen.isVisible());

    // A page closed with Yes reaches the login window through the screen.
    QTest::mouseClick(screen.SpbChangePassword, Qt::LeftButton);
    hooks::SetNextAnswer(QMessageBox::Yes);
    // Yes on the page's Exit reaches the screen's own LoginRequested.
    QTest::mouseClick(screen.EditPage()->SpbExit, Qt::LeftButton);
    EXPECT_EQ(hooks::TakeMessages(),
              QStringList{QStringLiteral("Confirm to exit user management?")});
    EXPECT_EQ(login.count(), 1);

    screen.show();
    // The screen's own Back emits LoginRequested without a question.
    QTest::mouseClick(screen.SpbBack, Qt::LeftButton);
    EXPECT_FALSE(screen.isVisible());
    EXPECT_EQ(login.count(), 2);
    EXPECT_EQ(hooks::TakeMessages(), QStringList()); // Back does not ask
}

TEST_F(UserMaintenance, DeleteCurrentUserOnlyOnYesAndKeepsTheMembersData) {
    // The backslash sequences are part of the expected text and match the question word for word.
    const QString question = QStringLiteral(
        "Confirm to delete this user? \\n\\rClick [Yes] to confirm, [No] to cancel.");
    ASSERT_EQ(question.count(QLatin1Char('\\')), 2); // the sequences are text, not line breaks
    const QString groups =
        QStringLiteral("select count(*) from ContactGroup where Owner = '%1'").arg(alice->ECO_ID);
    // The member owns three contact groups, and they must still be there after the delete.
    ASSERT_EQ(Count(groups), 3);

    TUserSetting screen(*app);
    screen.SetMember(alice.get());
    QSignalSpy login(&screen, &TUserSetting::LoginRequested);
    Show(screen);

    hooks::SetNextAnswer(QMessageBox::No);
    QTest::mouseClick(screen.SpbDeleteUser, Qt::LeftButton);
    EXPECT_EQ(hooks::TakeMessages(), QStringList{question});
    EXPECT_NE(StoredAlice(), nullptr);
    EXPECT_TRUE(screen.isVisible());
    EXPECT_EQ(login.count(), 0);

    // Answers are used in order: Yes for the question, then Ok for the notice that follows.
    hooks::SetNextAnswer(QMessageBox::Yes);
    hooks::SetNextAnswer(QMessageBox::Ok);
    QTest::mouseClick(screen.SpbDeleteUser, Qt::LeftButton);
    EXPECT_EQ(
        hooks::TakeMessages(),
        QStringList({question, QStringLiteral("User selected has been deleted successfully.")}));
    EXPECT_EQ(StoredAlice(), nullptr);
    // With no row left, LoadMembers has nothing to return.
    EXPECT_FALSE(app->UserManager()->LoadMembers()); // the login list is empty now
    EXPECT_EQ(Count(groups), 3);
    EXPECT_FALSE(screen.isVisible());
    EXPECT_EQ(login.count(), 1);
    EXPECT_EQ(screen.EditPage()->Member(), nullptr); // nothing can save the row back

    // Asked again with no member left.
    screen.show();
    hooks::SetNextAnswer(QMessageBox::Yes);
    hooks::SetNextAnswer(QMessageBox::Ok);
    // A second delete with no member returns false, and its notice drops "successfully".
    EXPECT_FALSE(screen.DeleteUser());
    EXPECT_EQ(hooks::TakeMessages(),
              QStringList({question, QStringLiteral("User selected has been deleted.")}));
}

// ------------------------------------------------------------- data backup

TEST_F(UserMaintenance, BackupCopiesIntoTheDatedFolderAndRemembersTheTarget) {
    QTemporaryDir target;
    ASSERT_TRUE(target.isValid());
    // Expected folder: the picked target, then the fixed program folder, then the member number,
    // then today's date written as yyyy-MM-dd.
    const QString dated =
        QDir(target.path())
            .filePath(QStringLiteral("Tavlo Desktop/%1/%2")
                          .arg(alice->MemberNo,
                               QDate::currentDate().toString(QStringLiteral("yyyy-MM-dd"))));

    TDataBackup window(*app);
    window.Mode = TFormPlacement::Window;
    Show(window);
    EXPECT_EQ(window.windowTitle(), QStringLiteral("Data Backup"));
    EXPECT_FALSE(window.SpbBack->isVisible());
    EXPECT_EQ(window.EdtBackupDir->text(), QString());

    // The queued path answers the folder picker that Browse opens.
    hooks::SetNextPath(target.path());
    QTest::mouseClick(window.SpbBrowse, Qt::LeftButton);
    EXPECT_EQ(window.EdtBackupDir->text(), target.path());
    EXPECT_TRUE(window.SpbBackup->isEnabled());

    // Twice on one day: the second run copies into the same folder.
    for (int run = 0; run < 2; ++run) {
        SCOPED_TRACE(run);
        hooks::SetNextAnswer(QMessageBox::Ok);
        QTest::mouseClick(window.SpbBackup, Qt::LeftButton);
        EXPECT_EQ(hooks::TakeMessages(), QStringList{QStringLiteral("Backup data successfully.")});
        EXPECT_TRUE(QFileInfo(dated).isDir()) << dated.toStdString();
        EXPECT_FALSE(QDir(dated).isEmpty());
        EXPECT_GT(window.PrgBackup->maximum(), 0);
        EXPECT_EQ(window.PrgBackup->value(), window.PrgBackup->maximum());
    }
    // Two runs on the same day leave a single dated folder under the member's folder.
    EXPECT_EQ(QDir(QFileInfo(dated).path()).entryList(QDir::Dirs | QDir::NoDotAndDotDot).size(), 1);

    // The target is stored, not only held in memory: a fresh window reads it back.
    app->Settings()->BackupDataDir.clear();
    TDataBackup again(*app);
    again.Mode = TFormPlacement::MaintenancePage;
    Show(again);
    EXPECT_EQ(again.EdtBackupDir->text(), target.path());
    EXPECT_TRUE(again.SpbBack->isVisible());
}

TEST_F(UserMaintenance, BackupRefusesAMissingOrUnusableTarget) {
    QTemporaryDir scratch;
    ASSERT_TRUE(scratch.isValid());
    // A file where the program's folder would go: the destination cannot be made.
    const QString blocked = scratch.filePath(QStringLiteral("blocked"));
    // A file named like the program folder sits in the target folder, so the destination inside it
    // cannot be created.
    ASSERT_TRUE(QDir().mkpath(blocked));
    test::WriteFile(QDir(blocked).filePath(QStringLiteral("Tavlo Desktop")), "not a folder");

    const struct {
        const char* name;
        QString field;
        const char* message;
    } cases[] = {
        {"empty", QString(), "Directory for backup can't be empty."},
        {"blanks", QStringLiteral("   "), "Directory for backup can't be empty."},
        {"missing", scratch.filePath(QStringLiteral("missing")),
         "Directory for backup does't exists."},
        {"a file", QDir(blocked).filePath(QStringLiteral("Tavlo Desktop")),
         "Directory for backup does't exists."},
        {"destination cannot be made", blocked, "Directory for backup does not exists."},
    };
    // Saved first and reloaded after each case: a refused run must not store its target.
    app->Settings()->BackupDataDir = QStringLiteral("/earlier");
    app->Settings()->Save();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TDataBackup window(*app);
        window.Mode = TFormPlacement::Window;
        Show(window);
        window.EdtBackupDir->setText(c.field);
        hooks::SetNextAnswer(QMessageBox::Ok);
        // The backup is refused before the busy cursor is left set, which the check below
        // confirms.
        EXPECT_FALSE(window.RunBackup());
        EXPECT_EQ(hooks::TakeMessages(), QStringList{QString::fromUtf8(c.message)});
        EXPECT_TRUE(window.isVisible());
        EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
        app->Settings()->Load();
        EXPECT_EQ(app->Settings()->BackupDataDir, QStringLiteral("/earlier"));
    }
    // A refused run does not create the missing folder.
    EXPECT_FALSE(QFileInfo::exists(scratch.filePath(QStringLiteral("missing"))));
}

} // namespace
