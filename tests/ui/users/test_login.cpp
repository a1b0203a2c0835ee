/*
 * Drives the login window and its new-user wizard with simulated clicks and keys against the
 * fixture's database. After each action it checks what happened to the application's login state:
 * LoggedIn, CurrentUser, LoginMember, CurrentUserId and CurrentMemberNo. Members are made through
 * AddMember or by raw SQL, and a member's button is found by the text of its label. Every message
 * box goes through the hooks. A test queues the answer with hooks::SetNextAnswer before the action
 * that raises the box, and reads the raised texts back with hooks::TakeMessages. An accepted login
 * leaves the application logged in, so a test that logs in again first resets that state or builds
 * a fresh form.
 */
#include "services/tavlo_application.h"
#include "ui/users/login_form.h"
#include "ui/users/new_user_wizard.h"
#include "ui/widgets/date_edit.h"
#include "ui/widgets/message_boxes.h"
#include "users/user_manager.h"

#include "support/test_support.h"
#include "support/ui_support.h"

#include <QApplication>
#include <QCalendarWidget>
#include <QComboBox>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>
#include <QToolButton>

#include <gtest/gtest.h>

using namespace tavlo;
using namespace tavlo::ui;

namespace {

// Fixture helpers on top of test::UiFixture, which supplies app and AddMember; each helper works
// on the database or on a form's public widget lists.
class LoginScreens : public test::UiFixture {
protected:
    // Returns the new member's ECO_ID, or an empty string when AddMember gives nothing back. Every
    // member made here shares the same e-mail and, unless given, the password "pw".
    QString Create(const QString& name, const QString& password = QStringLiteral("pw")) {
        auto member = AddMember(name, QStringLiteral("a@example.com"), password);
        return member ? member->ECO_ID : QString();
    }
    // A member row as older versions wrote it: the password lower-cased, no digest.
    void InsertLegacy(const QString& id, const QString& name, const QString& password) {
        // The id fills three columns: for id "old1" the row gets UniqueID "uold1" and MEMBERNO
        // "9old1". The password goes into MEMBERPWD exactly as passed, which is the stored text
        // the old rule compares against.
        app->Factory()->Connection()->Database().ExecSQL(
            QStringLiteral("insert into Member (ECO_ID, UniqueID, DISPLAYNAME, MEMBERNO, "
                           "MEMBERPWD) values ('%1', 'u%1', '%2', '9%1', '%3')")
                .arg(id, name, password)
                .toUtf8());
    }

    // The built-in demo member: the one known by its id, whatever it is called.
    QString CreateDemo() {
        // No one may take its name: the row is made and then becomes the demo member.
        const QString made = Create(QStringLiteral("Demo"));
        // The update matches only the id that Create returned, so no other row changes. Afterwards
        // the row's id is DemoMemberId() and its label reads "Demo User", the text that ButtonOf
        // searches for.
        app->Factory()->Connection()->Database().ExecSQL(
            QStringLiteral("update Member set ECO_ID = '%1', DISPLAYNAME = 'Demo User' "
                           "where ECO_ID = '%2'")
                .arg(TUserManager::DemoMemberId(), made)
                .toUtf8());
        return TUserManager::DemoMemberId();
    }
    // ASSERT_TRUE in a void helper returns only from the helper, so on failure the calling test
    // still runs on and fails later.
    static void Show(QWidget& window) {
        window.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    }
    // Relies on UserLabels and UserButtons being parallel lists in the same order. Returns the
    // first button whose label matches, or nullptr, which the tests assert against before
    // clicking.
    static QToolButton* ButtonOf(TfrmLogin& form, const QString& name) {
        for (int i = 0; i < form.UserLabels.size(); ++i) {
            if (form.UserLabels[i]->text() == name) {
                return form.UserButtons[i];
            }
        }
        return nullptr;
    }
    // Label texts in display order, used to check both the order and the count of listed members.
    static QStringList Names(TfrmLogin& form) {
        QStringList names;
        for (QLabel* label : std::as_const(form.UserLabels)) {
            names << label->text();
        }
        return names;
    }
    // On the link's text, which starts at the label's left edge.
    static void ClickManage(TfrmLogin& form) {
        // The click lands 4 pixels from the left and halfway down: a label 20 pixels high is
        // clicked at (4, 10).
        QTest::mouseClick(form.lblUserInfo, Qt::LeftButton, {},
                          QPoint(4, form.lblUserInfo->height() / 2));
    }
    // These are the same five fields the password test clears by hand between its cases.
    void ExpectLoggedOut() {
        EXPECT_FALSE(app->LoggedIn);
        EXPECT_EQ(app->CurrentUser, nullptr);
        EXPECT_EQ(app->LoginMember, nullptr);
        EXPECT_TRUE(app->CurrentUserId.isEmpty());
        EXPECT_TRUE(app->CurrentMemberNo.isEmpty());
    }
    // ASSERT_NE returns before SelectedMember() is dereferenced. The pointer comparisons check
    // that one member object is shared by CurrentUser and LoginMember, not a copy.
    void ExpectLoggedInAs(TfrmLogin& form, const QString& ecoId) {
        EXPECT_TRUE(app->LoggedIn);
        ASSERT_NE(form.SelectedMember(), nullptr);
        auto* member = form.SelectedMember();
        EXPECT_EQ(member->ECO_ID, ecoId);
        EXPECT_EQ(app->CurrentUser, member);
        EXPECT_EQ(app->LoginMember, member);
        EXPECT_EQ(app->CurrentUserId, ecoId);
        EXPECT_EQ(app->CurrentMemberNo, member->MemberNo);
        EXPECT_FALSE(member->MemberNo.isEmpty());
        EXPECT_EQ(form.result(), QDialog::Accepted);
        EXPECT_FALSE(form.isVisible());
        EXPECT_TRUE(form.EdtPassword->text().isEmpty());
    }
};

// Compared word for word with the texts collected by hooks::TakeMessages.
const QString kWrong = QStringLiteral("Password is error, please retry.");
const QString kAskPassword = QStringLiteral("Please input the password first.");

} // namespace

// Members are listed in creation order. Buttons are named from 1, so the second is "UserButton2",
// and rows sit 70 pixels apart. Showing the form again rebuilds the list from the database and
// clears the pick, the panel and the typed text.
TEST_F(LoginScreens, ListsEveryMemberInOrderAndRebuildsOnEachShow) {
    Create(QStringLiteral("Ann"));
    Create(QStringLiteral("Bob"));
    TfrmLogin form(*app);
    EXPECT_EQ(form.windowTitle(), QStringLiteral("Tavlo Logon"));
    Show(form);
    EXPECT_EQ(Names(form), test::Strings({"Ann", "Bob"}));
    EXPECT_EQ(form.UserButtons[1]->objectName(), QStringLiteral("UserButton2"));
    EXPECT_EQ(form.UserButtons[1]->y() - form.UserButtons[0]->y(), 70);
    EXPECT_FALSE(form.PnlPassword->isVisible());

    QTest::mouseClick(form.UserButtons[1], Qt::LeftButton);
    EXPECT_TRUE(form.PnlPassword->isVisible());
    // The password panel lines up with the row of the member that was picked.
    EXPECT_EQ(form.PnlPassword->y(), form.UserButtons[1]->y());
    EXPECT_EQ(form.focusWidget(), form.EdtPassword);
    // Typed only so that the next show can be checked to clear it.
    QTest::keyClicks(form.EdtPassword, QStringLiteral("half typed"));

    // Hover marks the member under the mouse in bold, and only it.
    QEvent enter(QEvent::Enter);
    QApplication::sendEvent(form.UserButtons[0], &enter);
    EXPECT_TRUE(form.UserLabels[0]->font().bold());
    EXPECT_FALSE(form.UserLabels[1]->font().bold());

    // A click on the background hides the password panel.
    QTest::mouseClick(form.AdvancedScroller1->widget(), Qt::LeftButton, {}, QPoint(5, 300));
    EXPECT_FALSE(form.PnlPassword->isVisible());

    // Cy is added while the form is hidden, so the next show must read the database again to list
    // it.
    form.hide();
    Create(QStringLiteral("Cy"));
    Show(form);
    EXPECT_EQ(Names(form), test::Strings({"Ann", "Bob", "Cy"}));
    // Exactly one "UserButton1" means the earlier buttons were replaced, not kept beside the new
    // ones.
    EXPECT_EQ(form.findChildren<QToolButton*>(QStringLiteral("UserButton1")).size(), 1);
    EXPECT_TRUE(form.EdtPassword->text().isEmpty());
    EXPECT_FALSE(form.PnlPassword->isVisible());
    EXPECT_EQ(form.SelectedMember(), nullptr);
}

// The demo member is found by its label; the click logs in at once and the password panel never
// opens.
TEST_F(LoginScreens, DemoMemberLogsInWithOneClick) {
    Create(QStringLiteral("Ann"));
    const QString demo = CreateDemo();
    TfrmLogin form(*app);
    Show(form);
    QToolButton* button = ButtonOf(form, QStringLiteral("Demo User"));
    ASSERT_NE(button, nullptr);
    QTest::mouseClick(button, Qt::LeftButton);
    EXPECT_FALSE(form.PnlPassword->isVisible());
    ExpectLoggedInAs(form, demo);
}

// byEnter chooses Return in the field over a click on BtnLogin, and accepted decides whether a
// message box is expected.
TEST_F(LoginScreens, PasswordLoginAcceptsDigestAndOlderLowerCasedRows) {
    const struct {
        const char* name;
        bool legacy;
        const char* stored; // the password, or for older rows the stored text itself
        const char* typed;
        bool byEnter;
        bool accepted;
    } cases[] = {
        {"Digest", false, "Secret", "Secret", false, true},
        {"Digest", false, "Secret", "Secret", true, true},
        {"Digest", false, "Secret", "Secre", false, false},
        {"Digest", false, "Secret", "", true, false},
        // The digest ignores the letters' case and the second half; the verifier does not.
        {"Digest", false, "Secret", "SECRET", false, false},
        {"Digest", false, "Secret", "Secxyz", false, false},
        {"Old", true, "open sesame", "opensesame", false, false},
        // The first login by the old rule makes the verifier of what was typed...
        {"Old", true, "open sesame", "  OPEN Sesame ", false, true},
        {"Old", true, "open sesame", "OPEN Sesame", true, true},
        // ...which alone decides from then on.
        {"Old", true, "open sesame", "open sesame", true, false},
        // Only A to Z are lowered: a stored "ä" does not match a typed "Ä".
        {"Umlaut", true, "\xC3\xA4x", "\xC3\x84x", false, false},
    };
    // One member is made the current way, with a digest. Two rows are written the old way: "old1"
    // for Old and "old2" for Umlaut.
    const QString digestId = Create(QStringLiteral("Digest"), QStringLiteral("Secret"));
    InsertLegacy(QStringLiteral("old1"), QStringLiteral("Old"), QStringLiteral("open sesame"));
    InsertLegacy(QStringLiteral("old2"), QStringLiteral("Umlaut"), QStringLiteral("\xC3\xA4x"));
    // The cases run in order against the same rows. The verifier written by the first accepted Old
    // login decides the later Old cases, so reordering the rows changes their outcome.
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.name) + " typed '" + c.typed + "'");
        // An accepted case leaves the application logged in, so the state is cleared by hand and
        // every case gets a fresh form.
        app->LoggedIn = false;
        app->CurrentUser = app->LoginMember = nullptr;
        app->CurrentUserId.clear();
        app->CurrentMemberNo.clear();
        TfrmLogin form(*app);
        Show(form);
        QToolButton* button = ButtonOf(form, QString::fromUtf8(c.name));
        ASSERT_NE(button, nullptr);
        QTest::mouseClick(button, Qt::LeftButton);
        ASSERT_TRUE(form.PnlPassword->isVisible());
        QTest::keyClicks(form.EdtPassword, QString::fromUtf8(c.typed));
        // An answer is queued only for rejected cases, because an accepted login raises no box;
        // the empty list checked below proves that.
        if (!c.accepted) {
            hooks::SetNextAnswer(QMessageBox::Ok);
        }
        if (c.byEnter) {
            QTest::keyClick(form.EdtPassword, Qt::Key_Return);
        } else {
            QTest::mouseClick(form.BtnLogin, Qt::LeftButton);
        }
        if (c.accepted) {
            EXPECT_EQ(hooks::TakeMessages(), QStringList());
            // Every accepted legacy case is the Old member, whose id is "old1".
            ExpectLoggedInAs(form, c.legacy ? QStringLiteral("old1") : digestId);
        } else {
            EXPECT_EQ(hooks::TakeMessages(),
                      QStringList({*c.typed == '\0' ? kAskPassword : kWrong}));
            ExpectLoggedOut();
            // After a refusal the form stays open with the panel shown, the focus back in the
            // field and the typed text kept.
            EXPECT_TRUE(form.isVisible());
            EXPECT_TRUE(form.PnlPassword->isVisible());
            EXPECT_EQ(form.focusWidget(), form.EdtPassword);
            EXPECT_EQ(form.EdtPassword->text(), QString::fromUtf8(c.typed));
        }
    }
}

// Five wrong tries raise five boxes and never lock the member. The right password then still logs
// in.
TEST_F(LoginScreens, WrongPasswordMayBeRetriedWithoutLimit) {
    const QString id = Create(QStringLiteral("Ann"), QStringLiteral("right"));
    TfrmLogin form(*app);
    Show(form);
    QTest::mouseClick(form.UserButtons[0], Qt::LeftButton);
    for (int attempt = 0; attempt < 5; ++attempt) {
        form.EdtPassword->setText(QStringLiteral("wrong"));
        hooks::SetNextAnswer(QMessageBox::Ok);
        QTest::mouseClick(form.BtnLogin, Qt::LeftButton);
    }
    EXPECT_EQ(hooks::TakeMessages(), QStringList(5, kWrong));
    ExpectLoggedOut();
    form.EdtPassword->setText(QStringLiteral("right"));
    // Key_Enter is the keypad key, so both Enter keys are covered next to Return elsewhere.
    QTest::keyClick(form.EdtPassword, Qt::Key_Enter);
    ExpectLoggedInAs(form, id);
}

TEST_F(LoginScreens, ThePasswordBoxIsLabelledAndAWrongPasswordIsReplacedByTheNextTry) {
    const QString id = Create(QStringLiteral("Ann"), QStringLiteral("right"));
    TfrmLogin form(*app);
    Show(form);
    // hasFocus() is true only in the active window, so the window is activated before the focus is
    // checked.
    form.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&form));
    QTest::mouseClick(form.UserButtons[0], Qt::LeftButton);
    ASSERT_TRUE(form.PnlPassword->isVisible());
    EXPECT_TRUE(form.LblPassword->isVisible());
    EXPECT_EQ(form.LblPassword->text(), QStringLiteral("Password:"));
    EXPECT_EQ(form.LblPassword->buddy(), form.EdtPassword);

    QTest::keyClicks(form.EdtPassword, QStringLiteral("wrong"));
    hooks::SetNextAnswer(QMessageBox::Ok);
    QTest::keyClick(form.EdtPassword, Qt::Key_Return);
    EXPECT_EQ(hooks::TakeMessages(), QStringList({kWrong}));
    EXPECT_TRUE(form.EdtPassword->hasFocus());
    // After a wrong password the whole entry is selected, which is why the next keyClicks replace
    // it.
    EXPECT_EQ(form.EdtPassword->selectedText(), QStringLiteral("wrong"));
    // Typing on replaces the wrong password.
    QTest::keyClicks(form.EdtPassword, QStringLiteral("right"));
    EXPECT_EQ(form.EdtPassword->text(), QStringLiteral("right"));
    QTest::keyClick(form.EdtPassword, Qt::Key_Return);
    ExpectLoggedInAs(form, id);
}

// With two members nothing is preselected. Return on the form and in the hidden password field
// both leave result() at 0, its value before done() is called.
TEST_F(LoginScreens, EnterBeforeAnyPickDoesNothing) {
    Create(QStringLiteral("Ann"));
    Create(QStringLiteral("Bob"));
    TfrmLogin form(*app);
    Show(form);
    QTest::keyClick(&form, Qt::Key_Return);
    QTest::keyClick(form.EdtPassword, Qt::Key_Return);
    EXPECT_TRUE(form.isVisible());
    EXPECT_EQ(form.result(), 0);
    ExpectLoggedOut();
}

// Manage goes through the same password check as login. On success it emits ManageRequested with
// the member and fills only CurrentMemberNo, leaving the rest logged out.
TEST_F(LoginScreens, ManageChecksThePasswordAndSetsOnlyTheMemberNumber) {
    const QString id = Create(QStringLiteral("Ann"), QStringLiteral("right"));
    TfrmLogin form(*app);
    QSignalSpy manage(&form, &TfrmLogin::ManageRequested);
    Show(form);
    QTest::mouseClick(form.UserButtons[0], Qt::LeftButton);
    form.EdtPassword->setText(QStringLiteral("wrong"));
    hooks::SetNextAnswer(QMessageBox::Ok);
    ClickManage(form);
    EXPECT_EQ(hooks::TakeMessages(), QStringList({kWrong}));
    EXPECT_EQ(manage.count(), 0);
    EXPECT_TRUE(form.isVisible());
    ExpectLoggedOut();

    form.EdtPassword->setText(QStringLiteral("right"));
    ClickManage(form);
    ASSERT_EQ(manage.count(), 1);
    // The signal's first argument carries the TMember pointer inside a QVariant.
    auto* member = manage.at(0).at(0).value<TMember*>();
    ASSERT_NE(member, nullptr);
    EXPECT_EQ(member->ECO_ID, id);
    EXPECT_EQ(app->CurrentMemberNo, member->MemberNo);
    EXPECT_FALSE(app->LoggedIn);
    EXPECT_TRUE(app->CurrentUserId.isEmpty());
    EXPECT_EQ(app->CurrentUser, nullptr);
    EXPECT_FALSE(form.isVisible());
}

// Update only emits UpdateRequested and keeps the form open. Exit clears LoggedIn even when it was
// set and rejects the dialog.
TEST_F(LoginScreens, ExitLeavesLoggedOutAndUpdateOnlyAsks) {
    TfrmLogin form(*app);
    QSignalSpy update(&form, &TfrmLogin::UpdateRequested);
    Show(form);
    QTest::mouseClick(form.SpbUpdate, Qt::LeftButton);
    EXPECT_EQ(update.count(), 1);
    EXPECT_TRUE(form.isVisible());
    app->LoggedIn = true; // as when the main window reopens the window to switch users
    QTest::mouseClick(form.SpbExit, Qt::LeftButton);
    EXPECT_FALSE(app->LoggedIn);
    EXPECT_EQ(form.result(), QDialog::Rejected);
    EXPECT_FALSE(form.isVisible());
}

// Execute runs its own loop, so the clicks are posted as zero-delay timers that fire inside it.
// New User hides the form; the loop must keep waiting instead of ending on the hidden window.
TEST_F(LoginScreens, ExecuteKeepsWaitingWhileTheWizardHidesTheWindow) {
    const QString demo = CreateDemo();
    TfrmLogin form(*app);
    bool wentThroughWizard = false;
    QTimer::singleShot(0, &form, [&] {
        QTest::mouseClick(form.SpbNewUser, Qt::LeftButton);
        // Recorded at this moment because the form is shown again by the time Execute returns.
        wentThroughWizard = !form.isVisible() && form.NewUserPage()->isVisible();
        // Back only after the loop has seen the hidden window.
        QTimer::singleShot(0, &form, [&] {
            QTest::mouseClick(form.NewUserPage()->SpbBack, Qt::LeftButton);
            QTest::mouseClick(ButtonOf(form, QStringLiteral("Demo User")), Qt::LeftButton);
        });
    });
    // The bound on the wait: a hung window is closed and the test fails below.
    QTimer::singleShot(10000, &form, [&] { form.done(QDialog::Rejected); });
    EXPECT_EQ(form.Execute(), QDialog::Accepted);
    EXPECT_TRUE(wentThroughWizard);
    ExpectLoggedInAs(form, demo);
}

// The first wizard page replaces the login window. Back returns without a question; Exit and
// Escape both ask first, and only Yes leaves.
TEST_F(LoginScreens, NewUserFirstPageGoesBackOrAsksBeforeLeaving) {
    TfrmLogin form(*app);
    Show(form);
    QTest::mouseClick(form.SpbNewUser, Qt::LeftButton);
    TUserNewMain* first = form.NewUserPage();
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->windowTitle(), QStringLiteral("Tavlo New User"));
    EXPECT_EQ(form.NewUserInfoPage()->windowTitle(), QStringLiteral("New User"));
    EXPECT_TRUE(first->RdBtnNewUser->isChecked());
    EXPECT_FALSE(form.isVisible());
    EXPECT_TRUE(first->isVisible());

    QTest::mouseClick(first->SpbBack, Qt::LeftButton);
    EXPECT_TRUE(form.isVisible());
    EXPECT_FALSE(first->isVisible());

    // Back closed the page, so both windows are set up by hand as they stand while the wizard is
    // open.
    form.hide();
    first->show();
    hooks::SetNextAnswer(QMessageBox::No);
    QTest::mouseClick(first->SpbExit, Qt::LeftButton);
    EXPECT_EQ(hooks::TakeMessages(), test::Strings({"Confirm to exit user registration?"}));
    EXPECT_TRUE(first->isVisible());
    EXPECT_FALSE(form.isVisible());

    hooks::SetNextAnswer(QMessageBox::Yes);
    QTest::keyClick(first, Qt::Key_Escape);
    EXPECT_EQ(hooks::TakeMessages(), test::Strings({"Confirm to exit user registration?"}));
    EXPECT_FALSE(first->isVisible());
    EXPECT_TRUE(form.isVisible());
}

// The information page checks its fields one at a time and stops at the first failure. It names
// the problem and moves the focus to that field. Only when every check passes does it create the
// member and return to the login list.
TEST_F(LoginScreens, NewUserChecksInOrderThenCreatesTheMember) {
    Create(QStringLiteral("Ann"));
    TfrmLogin form(*app);
    Show(form);
    QTest::mouseClick(form.SpbNewUser, Qt::LeftButton);
    QTest::mouseClick(form.NewUserPage()->SpbNext, Qt::LeftButton);
    TUserNewInfo* page = form.NewUserInfoPage();
    ASSERT_TRUE(page->isVisible());
    EXPECT_FALSE(form.NewUserPage()->isVisible());
    // No sex is selected at first, which every row below leaves unchanged.
    EXPECT_EQ(page->CbxSex->currentIndex(), -1);
    EXPECT_EQ(page->CbxSex->itemText(0), QStringLiteral("Male"));
    EXPECT_EQ(page->CbxSex->itemText(1), QStringLiteral("Female"));

    // Each row fixes the earlier failure, so the checks come one after another.
    const struct {
        const char* name;
        const char* email;
        const char* password;
        const char* confirmation;
        int sex;
        const char* message;
        const char* focus; // the field that gets the focus
    } steps[] = {
        {"  ", "", "", "", -1, "Please input user name.", "Edtfirst_name"},
        {" Zoe Q ", " ", "", "", -1, "Please input your E-mail.", "EdtEmail"},
        {" Zoe Q ", "zoe.example.com", "", "", -1, "E-mail format is error, please retry.",
         "EdtEmail"},
        {" Zoe Q ", " zoe@example.com ", "  ", "", -1, "Please input your password.",
         "EdtMemberPwd"},
        {" Zoe Q ", " zoe@example.com ", "k", "K", -1, "two passwords must be the same.",
         "EdtMemberPwd"},
        {" Zoe Q ", " zoe@example.com ", "k", "k", -1, "Please select sex.", "CbxSex"},
    };
    for (const auto& step : steps) {
        SCOPED_TRACE(step.message);
        page->Edtfirst_name->setText(QString::fromUtf8(step.name));
        page->EdtEmail->setText(QString::fromUtf8(step.email));
        page->EdtMemberPwd->setText(QString::fromUtf8(step.password));
        page->EdtMemberPwd2->setText(QString::fromUtf8(step.confirmation));
        page->CbxSex->setCurrentIndex(step.sex);
        hooks::SetNextAnswer(QMessageBox::Ok);
        QTest::mouseClick(page->SpbEnter, Qt::LeftButton);
        EXPECT_EQ(hooks::TakeMessages(), QStringList({QString::fromUtf8(step.message)}));
        ASSERT_NE(page->focusWidget(), nullptr);
        EXPECT_EQ(page->focusWidget()->objectName(), QLatin1String(step.focus));
        EXPECT_TRUE(page->isVisible());
        EXPECT_FALSE(form.isVisible());
        EXPECT_EQ(page->EdtEmail->text(), QString::fromUtf8(step.email)); // values stay
    }
    // No failed step stored a member.
    EXPECT_EQ(Names(form), test::Strings({"Ann"}));

    // A one-letter password is enough here.
    page->CbxSex->setCurrentIndex(1);
    // The last row left name, e-mail and both passwords filled; with the sex now set, the click
    // passes every check.
    QTest::mouseClick(page->SpbEnter, Qt::LeftButton);
    EXPECT_FALSE(page->isVisible());
    ASSERT_TRUE(form.isVisible());
    // The name is listed with its blanks, while the e-mail below is stored trimmed.
    EXPECT_EQ(Names(form), test::Strings({"Ann", " Zoe Q "}));

    QTest::mouseClick(form.UserButtons[1], Qt::LeftButton);
    TMember* zoe = form.SelectedMember();
    ASSERT_NE(zoe, nullptr);
    EXPECT_EQ(zoe->Email, QStringLiteral("zoe@example.com"));
    // Index 1, "Female", is stored as "F"; a new member gets status "N".
    EXPECT_EQ(zoe->Gender, QStringLiteral("F"));
    EXPECT_EQ(zoe->Status, QStringLiteral("N"));
    EXPECT_EQ(zoe->MemberPwd, TUserManager::PasswordDigest(QStringLiteral("k")));
    QTest::keyClicks(form.EdtPassword, QStringLiteral("k"));
    QTest::keyClick(form.EdtPassword, Qt::Key_Return);
    ExpectLoggedInAs(form, zoe->ECO_ID);
}

// Leaving the wizard keeps what was typed on its pages and returns to a login list with no new
// member.
TEST_F(LoginScreens, NewUserExitAndBackLoseNothing) {
    Create(QStringLiteral("Ann"));
    TfrmLogin form(*app);
    Show(form);
    QTest::mouseClick(form.UserButtons[0], Qt::LeftButton); // a pick made before New User
    QTest::mouseClick(form.SpbNewUser, Qt::LeftButton);
    QTest::mouseClick(form.NewUserPage()->SpbNext, Qt::LeftButton);
    TUserNewInfo* page = form.NewUserInfoPage();
    // Enter moves on to the next field here, it never logs anyone in.
    page->Edtfirst_name->setFocus();
    QTest::keyClicks(page->Edtfirst_name, QStringLiteral("Kim"));
    // Return in the name field moves the focus to EdtEmail; Return on the page itself submits
    // nothing.
    QTest::keyClick(page->Edtfirst_name, Qt::Key_Return);
    EXPECT_EQ(page->focusWidget(), page->EdtEmail);
    QTest::keyClick(page, Qt::Key_Return);
    EXPECT_TRUE(page->isVisible());
    EXPECT_FALSE(app->LoggedIn);
    QTest::mouseClick(page->SpbBack, Qt::LeftButton);
    EXPECT_FALSE(page->isVisible());
    EXPECT_TRUE(form.NewUserPage()->isVisible());
    // Next shows the same page object again, so the name typed before Back is still there.
    QTest::mouseClick(form.NewUserPage()->SpbNext, Qt::LeftButton);
    EXPECT_EQ(page->Edtfirst_name->text(), QStringLiteral("Kim"));

    // Exit on the user page closes it without a question and brings back the login.
    QTest::mouseClick(page->SpbExit, Qt::LeftButton);
    EXPECT_FALSE(page->isVisible());
    EXPECT_TRUE(form.isVisible());
    EXPECT_EQ(Names(form), test::Strings({"Ann"}));
    // The only member is chosen again, its password not kept.
    ASSERT_NE(form.SelectedMember(), nullptr);
    EXPECT_EQ(form.SelectedMember()->DisplayName, QStringLiteral("Ann"));
    EXPECT_TRUE(form.EdtPassword->text().isEmpty());
}

// Members are listed as Ann, "<b>Bob</b>", then Demo User, which fixes the label indexes used
// here. PlainText shows the tags as characters rather than bold.
TEST_F(LoginScreens, TheNameIsALinkToThePasswordAsThePictureIs) {
    Create(QStringLiteral("Ann"));
    const QString bob = Create(QStringLiteral("<b>Bob</b>"), QStringLiteral("right"));
    const QString demo = CreateDemo();
    TfrmLogin form(*app);
    Show(form);
    ASSERT_EQ(form.UserLabels.size(), 3);
    // Drawn as a link: underlined, in the link colour, with the hand; a name is never markup.
    QLabel* name = form.UserLabels[1];
    EXPECT_TRUE(name->font().underline());
    EXPECT_EQ(name->cursor().shape(), Qt::PointingHandCursor);
    EXPECT_EQ(name->textFormat(), Qt::PlainText);
    EXPECT_EQ(name->text(), QStringLiteral("<b>Bob</b>"));
    EXPECT_FALSE(form.PnlPassword->isVisible());

    QTest::mouseClick(name, Qt::LeftButton);
    EXPECT_EQ(form.SelectedMember()->ECO_ID, bob);
    EXPECT_TRUE(form.PnlPassword->isVisible());
    EXPECT_EQ(form.PnlPassword->y(), form.UserButtons[1]->y());
    EXPECT_EQ(form.focusWidget(), form.EdtPassword);
    QTest::keyClicks(form.EdtPassword, QStringLiteral("right"));
    QTest::keyClick(form.EdtPassword, Qt::Key_Return);
    ExpectLoggedInAs(form, bob);

    // The demo member's name logs in at once, as its picture does.
    app->LoggedIn = false;
    TfrmLogin again(*app);
    Show(again);
    QTest::mouseClick(again.UserLabels[2], Qt::LeftButton);
    ExpectLoggedInAs(again, demo);
}

// With exactly one member the form preselects it and opens the password panel at its row with the
// focus ready. A second member turns this off.
TEST_F(LoginScreens, TheOnlyMemberIsChosenAlready) {
    const QString ann = Create(QStringLiteral("Ann"), QStringLiteral("right"));
    TfrmLogin form(*app);
    Show(form);
    ASSERT_NE(form.SelectedMember(), nullptr);
    EXPECT_EQ(form.SelectedMember()->ECO_ID, ann);
    EXPECT_TRUE(form.PnlPassword->isVisible());
    EXPECT_EQ(form.PnlPassword->y(), form.UserButtons[0]->y());
    EXPECT_EQ(form.focusWidget(), form.EdtPassword);
    QTest::keyClicks(form.EdtPassword, QStringLiteral("right"));
    QTest::keyClick(form.EdtPassword, Qt::Key_Return);
    ExpectLoggedInAs(form, ann);

    // With a second member nobody is chosen before a click.
    Create(QStringLiteral("Bob"));
    app->LoggedIn = false;
    TfrmLogin two(*app);
    Show(two);
    EXPECT_EQ(two.SelectedMember(), nullptr);
    EXPECT_FALSE(two.PnlPassword->isVisible());
}

// For an empty entry and for blanks alike, Manage and Login each ask once, so two answers are
// queued and two messages come back per pass.
TEST_F(LoginScreens, ManageOrLoginWithoutAPasswordAsksForIt) {
    Create(QStringLiteral("Ann"), QStringLiteral("right"));
    TfrmLogin form(*app);
    QSignalSpy manage(&form, &TfrmLogin::ManageRequested);
    Show(form);
    ASSERT_TRUE(form.PnlPassword->isVisible());
    for (const char* typed : {"", "   "}) {
        form.EdtPassword->setText(QString::fromUtf8(typed));
        hooks::SetNextAnswer(QMessageBox::Ok);
        ClickManage(form);
        hooks::SetNextAnswer(QMessageBox::Ok);
        QTest::mouseClick(form.BtnLogin, Qt::LeftButton);
        EXPECT_EQ(hooks::TakeMessages(), QStringList({kAskPassword, kAskPassword}));
    }
    EXPECT_EQ(manage.count(), 0);
    ExpectLoggedOut();
    EXPECT_EQ(form.focusWidget(), form.EdtPassword);
}

// The label reads "Demo User" but the id is an ordinary one. The id, not the name, grants the
// one-click login, so this member needs its password.
TEST_F(LoginScreens, AMemberAUserNamedDemoUserNeedsItsPassword) {
    // Made before the name was kept for the demo member.
    const QString named = Create(QStringLiteral("Zed"), QStringLiteral("right"));
    Create(QStringLiteral("Ann"));
    app->Factory()->Connection()->Database().ExecSQL(
        "update Member set DISPLAYNAME = 'Demo User' where DISPLAYNAME = 'Zed'");
    TfrmLogin form(*app);
    Show(form);
    QToolButton* button = ButtonOf(form, QStringLiteral("Demo User"));
    ASSERT_NE(button, nullptr);
    QTest::mouseClick(button, Qt::LeftButton);
    EXPECT_TRUE(form.PnlPassword->isVisible());
    ExpectLoggedOut();
    hooks::SetNextAnswer(QMessageBox::Ok);
    // Enter with the field still empty asks for the password and logs no one in.
    QTest::keyClick(form.EdtPassword, Qt::Key_Return);
    EXPECT_EQ(hooks::TakeMessages(), QStringList({kAskPassword}));
    ExpectLoggedOut();
    QTest::keyClicks(form.EdtPassword, QStringLiteral("right"));
    QTest::keyClick(form.EdtPassword, Qt::Key_Return);
    ExpectLoggedInAs(form, named);
}

// "ANN  LEE" differs from the stored name only in letter case and inner blanks, and "demo user"
// only in case; both are refused with the focus on the name field. No demo member is made here, so
// the count of one row proves nothing was stored.
TEST_F(LoginScreens, NewUserRefusesANameTakenInAnotherSpellingOrKeptForTheDemo) {
    Create(QStringLiteral("Ann Lee"));
    TfrmLogin form(*app);
    Show(form);
    QTest::mouseClick(form.SpbNewUser, Qt::LeftButton);
    QTest::mouseClick(form.NewUserPage()->SpbNext, Qt::LeftButton);
    TUserNewInfo* page = form.NewUserInfoPage();
    page->EdtEmail->setText(QStringLiteral("x@example.com"));
    page->EdtMemberPwd->setText(QStringLiteral("pw"));
    page->EdtMemberPwd2->setText(QStringLiteral("pw"));
    page->CbxSex->setCurrentIndex(0);
    for (const char* name : {"ANN  LEE", "demo user"}) {
        page->Edtfirst_name->setText(QString::fromUtf8(name));
        hooks::SetNextAnswer(QMessageBox::Ok);
        QTest::mouseClick(page->SpbEnter, Qt::LeftButton);
        const QStringList messages = hooks::TakeMessages();
        ASSERT_EQ(messages.size(), 1) << name;
        EXPECT_TRUE(messages[0].startsWith(QLatin1String("This user name is"))) << name;
        EXPECT_EQ(page->focusWidget(), page->Edtfirst_name) << name;
        EXPECT_TRUE(page->isVisible()) << name;
    }
    EXPECT_EQ(test::CountOf(app->Factory()->Connection()->Database(),
                            QStringLiteral("select count(*) from Member")),
              1);
}

// The date is reset to 2000-01-01 before every case, so a refused entry is seen when that date
// remains.
TEST_F(LoginScreens, TheBirthdayCanBeTypedInTheLocaleFormOrAsIsoOrPicked) {
    TfrmLogin form(*app);
    Show(form);
    QTest::mouseClick(form.SpbNewUser, Qt::LeftButton);
    QTest::mouseClick(form.NewUserPage()->SpbNext, Qt::LeftButton);
    TDateEdit* birthday = form.NewUserInfoPage()->dtpBirthDay;
    ASSERT_TRUE(birthday->isVisible());
    QLineEdit* field = birthday->LineEdit;
    const QDate date(1987, 11, 23);
    // Built from the test machine's default locale, so its text varies from one machine to
    // another.
    const QString localeForm = QLocale().toString(date, QLocale::LongFormat);
    const struct {
        QString typed;
        QDate expected;
    } cases[] = {
        {QStringLiteral("1987-11-23"), date},
        {localeForm, date},
        {QStringLiteral(" 2027-1-5 "), QDate(2027, 1, 5)},
        // What is no date leaves the date shown before.
        {QStringLiteral("1987-13-40"), QDate(2000, 1, 1)},
        {QStringLiteral("soon"), QDate(2000, 1, 1)},
    };
    for (const auto& c : cases) {
        birthday->setDate(QDate(2000, 1, 1));
        field->setFocus();
        // Selecting first makes the typed text replace the date's text instead of joining it.
        field->selectAll();
        QTest::keyClicks(field, c.typed);
        EXPECT_EQ(birthday->date(), c.expected) << c.typed.toStdString();
    }

    // Picked from the calendar.
    QTest::mouseClick(birthday->BtnCalendar, Qt::LeftButton);
    auto* calendar = birthday->findChild<QCalendarWidget*>(QStringLiteral("DateCalendar"));
    ASSERT_NE(calendar, nullptr);
    EXPECT_EQ(calendar->selectedDate(), QDate(2000, 1, 1));
    // Emitting the calendar's clicked signal directly stands in for a click on a day cell.
    QMetaObject::invokeMethod(calendar, "clicked", Q_ARG(QDate, date));
    EXPECT_EQ(birthday->date(), date);
}
