/*
 * Drives the address book through the real main window as a member would: makes a group, types a
 * contact into it, exports it to a vCard file, deletes it and imports it back, and checks it is
 * still listed after switching groups and after the window is built anew. The fixture logs in a
 * new member and registers the desktop modules; OpenContacts builds a fresh main window, opens
 * Contacts from its ribbon and returns that module's frame. Dialogs and message boxes are answered
 * ahead of time through WhenModal and the hooks, which must be set before the action that raises
 * them.
 */
#include "services/tavlo_application.h"
#include "ui/contacts/adb_tree.h"
#include "ui/contacts/address_book_frame.h"
#include "ui/contacts/contact_edit.h"
#include "ui/contacts/contact_group_edit.h"
#include "ui/contacts/contacts_list.h"
#include "ui/main/desktop_main.h"
#include "ui/main/desktop_start.h"
#include "ui/widgets/message_boxes.h"
#include "users/member.h"

#include "support/test_support.h"
#include "support/ui_support.h"

#include <QAction>
#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>

using namespace tavlo;
using namespace tavlo::ui;

namespace {

// A member at the main window, as after the logon, with the program's modules.
class ContactsJourney : public test::UiFixture {
protected:
    // Only the member and the module registrations are made here; the main window is built later
    // by OpenContacts.
    void Arrange() override {
        member = LogInNewMember(QStringLiteral("Ann"), QStringLiteral("ann@example.com"),
                                QStringLiteral("pw"));
        ASSERT_TRUE(member);
        RegisterDesktopModules();
    }
    void TearDown() override {
        window.reset();
        // Each module slot is cleared with nullptr, undoing RegisterDesktopModules for the next
        // test.
        for (int module = 0; module < TfrmDesktopMain::ModuleCount; ++module) {
            TfrmDesktopMain::RegisterModule(static_cast<TfrmDesktopMain::TModule>(module), nullptr);
        }
        UiFixture::TearDown();
    }
    // The main window made anew, as at the next start of the program.
    TframAddressBook& OpenContacts() {
        // The old window is destroyed before the new one is made, so two main windows never exist
        // at once; the application and its data stay the same, which is what makes this a restart.
        window.reset();
        window = std::make_unique<TfrmDesktopMain>(*app);
        // A known, unmaximised size keeps the layout the same from run to run for the clicks made
        // by position.
        window->setWindowState(Qt::WindowNoState);
        window->resize(1280, 800);
        window->show();
        // The window must be exposed before the ribbon action is triggered and before rows are
        // clicked.
        EXPECT_TRUE(QTest::qWaitForWindowExposed(window.get()));
        Ribbon("ActViewContacts")->trigger();
        // The Contacts frame is fetched after the ribbon action, which brings that module up; a
        // frame of another type would give nullptr here.
        auto* frame =
            qobject_cast<TframAddressBook*>(window->ModuleFrame(TfrmDesktopMain::mdContacts));
        EXPECT_NE(frame, nullptr);
        return *frame;
    }
    QAction* Ribbon(const char* name) {
        auto* action = window->findChild<QAction*>(QLatin1String(name));
        EXPECT_NE(action, nullptr) << name;
        return action;
    }
    // First names of the rows in the contact list's model, sorted so that row order does not
    // matter; an empty list when the chosen group has none.
    QStringList Listed(TframAddressBook& contacts) {
        QStringList names;
        for (const RContactNode& row : contacts.ContactList()->Model()->Rows()) {
            names << row.FirstName;
        }
        names.sort();
        return names;
    }
    // Walks the group tree in pre-order and clicks the first node whose Name matches. Scrolling
    // first keeps visualRect inside the viewport, so the click lands on the row; no match is a
    // non-fatal failure.
    void ChooseGroup(TframAddressBook& contacts, const QString& title) {
        TAdbVTreeView& tree = *contacts.GroupTree();
        for (int id : tree.Model()->PreOrder()) {
            if (tree.Model()->NodeAt(id).Row.Name == title) {
                const QModelIndex index = tree.Model()->IndexOf(id);
                tree.scrollTo(index);
                QTest::mouseClick(tree.viewport(), Qt::LeftButton, {},
                                  tree.visualRect(index).center());
                return;
            }
        }
        ADD_FAILURE() << "no group " << title.toStdString();
    }

    std::unique_ptr<TMember> member;
    std::unique_ptr<TfrmDesktopMain> window;
};

} // namespace

TEST_F(ContactsJourney, AContactMadeInANewGroupIsStoredExportedImportedAndThereAfterARestart) {
    TframAddressBook* contacts = &OpenContacts();
    // The ribbon shows the module's own page, with its commands at hand.
    EXPECT_TRUE(Ribbon("ActAdbNewGroup")->isEnabled());

    // A new group, chosen once made.
    test::WhenModal<TfrmContactGroupEdit>([](TfrmContactGroupEdit& dialog) {
        dialog.EdtTitle->setText(QStringLiteral("Clubs"));
        dialog.BtnSave->click();
    });
    // Triggered after the handler is set; the group saved in the dialog becomes the tree's focused
    // row, which the new contact then goes into.
    Ribbon("ActAdbNewGroup")->trigger();
    ASSERT_NE(contacts->GroupTree()->FocusedRow(), nullptr);
    EXPECT_EQ(contacts->GroupTree()->FocusedRow()->Name, QStringLiteral("Clubs"));

    // A contact in it, typed into the form as a user does.
    Ribbon("ActAdbNewContact")->trigger();
    // The form is the frame's editor for the new contact; its first-name field must be shown and
    // not squeezed to a sliver.
    TfrmContactEdit& form = *contacts->Editor();
    ASSERT_TRUE(form.txtFirstName->isVisible());
    EXPECT_GT(form.txtFirstName->width(), 60);
    // Typed as an input method commits it.
    QKeyEvent chinese(QEvent::KeyPress, 0, Qt::NoModifier, QString::fromUtf8("小明"));
    form.txtFirstName->setFocus();
    QApplication::sendEvent(form.txtFirstName, &chinese);
    // The apostrophe is doubled in the SQL check below, 'O''Neil', to match the stored "O'Neil".
    QTest::keyClicks(form.txtLastName, QStringLiteral("O'Neil"));
    QTest::keyClicks(form.txtEmail1, QStringLiteral("ming@example.org"));
    Ribbon("ActAdbSave")->trigger();
    // The join on the group's ECO_ID proves the contact was stored in "Clubs", not only that a
    // contact exists.
    EXPECT_EQ(Count(QStringLiteral("select count(*) from Contact c join ContactGroup g on"
                                   " c.ContactGroup = g.ECO_ID where g.Title = 'Clubs' and"
                                   " c.LastName = 'O''Neil'")),
              1);
    EXPECT_EQ(Listed(*contacts), QStringList{QString::fromUtf8("小明")});

    // Exported from the group, deleted, and imported again into it.
    QTemporaryDir files;
    // The file dialog's answer and the message box's answer are queued before the export; exactly
    // one message is expected, and the file must hold the e-mail address.
    const QString card = files.filePath(QStringLiteral("clubs.vcf"));
    hooks::SetNextPath(card);
    hooks::SetNextAnswer(QMessageBox::Ok);
    Ribbon("ActAdbExportVCard")->trigger();
    EXPECT_EQ(hooks::TakeMessages().size(), 1);
    EXPECT_TRUE(test::ReadFile(card).contains("ming@example.org"));
    // Every listed contact is selected so that the delete removes them all; Yes answers its
    // confirmation and the collected messages are dropped.
    contacts->ContactList()->selectAll();
    hooks::SetNextAnswer(QMessageBox::Yes);
    Ribbon("ActAdbDeleteContact")->trigger();
    hooks::TakeMessages();
    EXPECT_EQ(Listed(*contacts), QStringList());
    // Importing the same file while "Clubs" is still chosen brings the contact back into that
    // group.
    hooks::SetNextPath(card);
    hooks::SetNextAnswer(QMessageBox::Ok);
    Ribbon("ActAdbImportVCard")->trigger();
    hooks::TakeMessages();
    EXPECT_EQ(Listed(*contacts), QStringList{QString::fromUtf8("小明")});

    // After choosing another group and back, and after a restart: still there.
    ChooseGroup(*contacts, QStringLiteral("Friends"));
    EXPECT_EQ(Listed(*contacts), QStringList());
    ChooseGroup(*contacts, QStringLiteral("Clubs"));
    EXPECT_EQ(Listed(*contacts), QStringList{QString::fromUtf8("小明")});
    // The pointer is replaced because the old frame went with the old window; the group is chosen
    // again in the new one.
    contacts = &OpenContacts();
    ChooseGroup(*contacts, QStringLiteral("Clubs"));
    EXPECT_EQ(Listed(*contacts), QStringList{QString::fromUtf8("小明")});
}
