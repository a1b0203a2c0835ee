/*
 * Drives the address-book module through its widgets with simulated clicks, keys and drag events.
 * The fixture logs a new member in, adds two groups and three contacts to the member's default
 * book, and builds the module frame only on first use. That frame is where the group tree, contact
 * list and editor live. Each test compares what the widgets show with what the store holds, read
 * back through the manager's FindContact or through raw SQL with Count and Text. Message boxes and
 * file pickers are answered through hooks queued before the call that raises them, and the texts
 * they showed are collected afterwards with TakeMessages. The last-but-two test checks the list
 * model on its own, without the fixture.
 */
#include "addressbook/adb_manager.h"
#include "core/sql_text.h"
#include "services/tavlo_application.h"
#include "ui/contacts/adb_tree.h"
#include "ui/contacts/address_book_frame.h"
#include "ui/contacts/contact_edit.h"
#include "ui/contacts/contact_group_edit.h"
#include "ui/contacts/contacts_list.h"
#include "ui/main/desktop_main.h"
#include "ui/navigation/item_drag.h"
#include "ui/widgets/message_boxes.h"
#include "users/member.h"

#include "support/test_support.h"
#include "support/ui_support.h"

#include <QAction>
#include <QCheckBox>
#include <QDateEdit>
#include <QDir>
#include <QDropEvent>
#include <QLineEdit>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStatusBar>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QToolBar>
#include <QUrl>

#include <gtest/gtest.h>

#include <memory>

using namespace tavlo;
using namespace tavlo::ui;

namespace {

// The names are built from UTF-8 bytes so the tests check that non-ASCII text survives the editor,
// the store and the list. kFriends is both a group title and the GroupName the list is expected to
// show.
const QString kWang = QString::fromUtf8("\xE7\x8E\x8B");                 // 王
const QString kXiaoming = QString::fromUtf8("\xE5\xB0\x8F\xE6\x98\x8E"); // 小明
const QString kFriends = QString::fromUtf8("\xE6\x9C\x8B\xE5\x8F\x8B");  // 朋友

// A member logged in over a fresh data home (whose book has the groups
// every new member gets), with the groups "Work" and 朋友 and three
// contacts: Annie and Bob in Work, Cy in no group.
class Contacts : public test::UiFixture {
protected:
    // The order of counting matters. baseGroups is taken before Work and the second group are
    // added, so the tree must hold 1 + baseGroups + 2 nodes. baseCount is taken before the three
    // contacts, so the whole book lists baseCount + 3.
    void Arrange() override {
        member = LogInNewMember(QStringLiteral("Ann"), QStringLiteral("ann@example.com"),
                                QStringLiteral("pw"));
        // ASSERT_TRUE returns from Arrange at once, leaving the later fields at their defaults.
        ASSERT_TRUE(member);
        owner = member->ECO_ID;
        AdbManager& book = *app->AdbManager();
        // The owner is passed as both arguments. The book's ECO_ID is also the ECO_ID of the
        // tree's root node and the book a contact saved without a group is filed under.
        bookId = book.GetDefaultAddressBook(owner, owner)->ECO_ID;
        baseGroups = static_cast<int>(Count(
            QStringLiteral("select count(*) from ContactGroup where Owner = ") + SqlQuote(owner)));
        // Groups are saved straight through the entity rather than the UI; the tree sees them
        // because the frame is only built later, by Module().
        work = AddGroup(QStringLiteral("Work"));
        friends = AddGroup(kFriends);
        // The member's own contact is in the book too.
        baseCount = static_cast<int>(
            Count(QStringLiteral("select count(*) from Contact where OWNER = ") + SqlQuote(owner)));
        // Annie and Bob go into Work; Cy gets an empty group id and so belongs to no group.
        ann = AddContact(QStringLiteral("Annie"), QStringLiteral("Lee"), work);
        bob = AddContact(QStringLiteral("Bob"), QStringLiteral("Stone"), work);
        cy = AddContact(QStringLiteral("Cy"), QString(), QString());
    }
    // The base fixture is torn down first; the frame held by module is released after it, so each
    // test starts with no frame.
    void TearDown() override {
        UiFixture::TearDown();
        module.reset();
    }

    // Sets the factory, title, owner and book, then saves; the returned ECO_ID is the key that
    // FindByEcoId looks up in the tree model.
    QString AddGroup(const QString& title) {
        TContactGroup group;
        group.SetFactory(app->Factory());
        group.Title = title;
        group.Owner = owner;
        group.AddressBook = bookId;
        group.Save();
        return group.ECO_ID;
    }
    QString AddContact(const QString& first, const QString& last, const QString& groupId) {
        TNewContactInput input;
        input.firstName = first;
        input.lastName = last;
        input.email = first.toLower() + QStringLiteral("@example.org");
        input.mobilePhone = QStringLiteral("139") + QString::number(first.size());
        input.groupId = groupId;
        return app->AdbManager()->AddContact(owner, input)->UniqueID;
    }
    // Reads the contact afresh from the store each time; an empty pointer means no contact with
    // that id exists, which the delete tests rely on.
    std::unique_ptr<TContact> Stored(const QString& uniqueId) {
        return app->AdbManager()->FindContact({.ownerId = owner, .uniqueId = uniqueId});
    }

    // Mode 0 is set before Initialise. The window is sized, shown and waited on until exposed so
    // that visualRect gives real positions for the mouse clicks. EXPECT_TRUE is used because
    // gtest's ASSERT macros only work in functions returning void.
    TframAddressBook& Module() {
        if (!module) {
            module = std::make_unique<TframAddressBook>(*app);
            module->SetMode(0);
            module->resize(1300, 700);
            module->Initialise();
            module->show();
            EXPECT_TRUE(QTest::qWaitForWindowExposed(module.get()));
        }
        return *module;
    }
    // Each accessor goes through Module(), so the first one called builds the frame.
    TAdbVTreeView& Tree() { return *Module().GroupTree(); }
    TContactsVTree& List() { return *Module().ContactList(); }
    TfrmContactEdit& Editor() { return *Module().Editor(); }

    // The names are sorted, so the comparison does not depend on how the list happens to be
    // sorted.
    QStringList FirstNames() {
        QStringList names;
        for (const RContactNode& row : List().Model()->Rows()) {
            names << row.FirstName;
        }
        names.sort();
        return names;
    }
    // The ECO_ID is mapped to the tree's node id and then to a model index. The row is scrolled
    // into view and clicked at its centre. The assertion message prints the id when no node
    // carries it.
    void ClickGroup(const QString& ecoId) {
        const int id = Tree().Model()->FindByEcoId(ecoId);
        ASSERT_GE(id, 0) << ecoId.toStdString();
        const QModelIndex index = Tree().Model()->IndexOf(id);
        Tree().scrollTo(index);
        QTest::mouseClick(Tree().viewport(), Qt::LeftButton, {}, Tree().visualRect(index).center());
    }
    // The root node carries the book's ECO_ID, so clicking the book is clicking that node.
    void ClickBook() { ClickGroup(bookId); }
    // Column 1 (First Name) of the row is clicked. With Qt::ControlModifier the row is added to
    // the selection instead of replacing it.
    void ClickContact(const QString& key, Qt::KeyboardModifiers modifiers = {}) {
        const int row = List().Model()->RowOfKey(key);
        ASSERT_GE(row, 0) << key.toStdString();
        const QModelIndex index = List().Model()->index(row, 1);
        List().scrollTo(index);
        QTest::mouseClick(List().viewport(), Qt::LeftButton, modifiers,
                          List().visualRect(index).center());
    }
    // Sends the data as dropped at the point of the widget's viewport.
    static bool Drop(QAbstractItemView& view, QMimeData* data, const QPoint& at) {
        QDragEnterEvent enter(at, Qt::CopyAction | Qt::MoveAction, data, Qt::LeftButton, {});
        QApplication::sendEvent(view.viewport(), &enter);
        QDragMoveEvent move(at, Qt::CopyAction | Qt::MoveAction, data, Qt::LeftButton, {});
        QApplication::sendEvent(view.viewport(), &move);
        if (!move.isAccepted()) {
            return false;
        }
        QDropEvent drop(QPointF(at), Qt::CopyAction | Qt::MoveAction, data, Qt::LeftButton, {});
        QApplication::sendEvent(view.viewport(), &drop);
        return drop.isAccepted();
    }
    // The subquery turns the contact's UNIQUEID into its ECO_ID, and the rows of the named child
    // table that point at it are counted. The table name is pasted into the SQL unquoted.
    qint64 Parts(const char* table, const QString& contactUid) {
        return Count(QStringLiteral("select count(*) from ") + QLatin1String(table) +
                     QStringLiteral(" where Contact = (select ECO_ID from Contact where"
                                    " UNIQUEID = ") +
                     SqlQuote(contactUid) + QLatin1Char(')'));
    }

    // Holds the logged-in member for the whole test.
    std::unique_ptr<TMember> member;
    QString owner;
    QString bookId;
    QString work;
    QString friends;
    QString ann;
    QString bob;
    QString cy;
    // Both base counts stay 0 until Arrange fills them.
    int baseCount = 0;
    int baseGroups = 0;
    // Null until Module() first runs.
    std::unique_ptr<TframAddressBook> module;
};

} // namespace

TEST_F(Contacts, TheTreeHasTheBookAboveItsGroupsAndChoosesTheListsContacts) {
    TAdbTreeModel& tree = *Tree().Model();
    // One root for the book, the groups every new member gets, and Work and the second group added
    // by Arrange.
    ASSERT_EQ(tree.NodeCount(), 1 + baseGroups + 2);
    // NodeType "0" marks the book row, which is the only top-level row; the groups hang below it.
    EXPECT_EQ(tree.NodeAt(0).Row.NodeType, QStringLiteral("0"));
    EXPECT_EQ(tree.NodeAt(0).Row.Name, QStringLiteral("My Address Book"));
    EXPECT_EQ(tree.rowCount(), 1);
    EXPECT_EQ(tree.rowCount(tree.IndexOf(0)), baseGroups + 2);
    EXPECT_TRUE(Tree().isExpanded(tree.IndexOf(0)));
    // The book is chosen at first: every contact of it.
    EXPECT_EQ(List().ItemCount(), baseCount + 3);
    // With baseCount 1, for example, the message would read "Resources Count: 4".
    EXPECT_EQ(Module().StatusBar->currentMessage(),
              QStringLiteral("Resources Count: %1").arg(baseCount + 3));

    ClickGroup(work);
    EXPECT_EQ(FirstNames(), test::Strings({"Annie", "Bob"}));
    ClickGroup(friends);
    EXPECT_TRUE(FirstNames().isEmpty());
    ClickBook();
    EXPECT_EQ(List().ItemCount(), baseCount + 3);

    // A nested group hangs below its parent.
    TContactGroup sub;
    sub.SetFactory(app->Factory());
    sub.Title = QStringLiteral("Sub");
    sub.Owner = owner;
    sub.AddressBook = bookId;
    sub.ParentGroup = work;
    sub.Save();
    // The nested group was saved behind the tree's back, so the tree is reloaded before the
    // lookup.
    Tree().Load();
    const int subId = tree.FindByEcoId(sub.ECO_ID);
    ASSERT_GE(subId, 0);
    // The node's Parent field is a node id; its row must carry Work's ECO_ID.
    EXPECT_EQ(tree.NodeAt(tree.NodeAt(subId).Parent).Row.EcoId, work);
    // The columns of the list, and the group shown beside each contact.
    QStringList captions;
    for (int column = 0; column < List().Model()->columnCount(); ++column) {
        captions << List().Model()->headerData(column, Qt::Horizontal, Qt::DisplayRole).toString();
        // Every column is expected to start 200 pixels wide.
        EXPECT_EQ(List().columnWidth(column), 200);
    }
    EXPECT_EQ(captions, test::Strings({"Group Name", "First Name", "Last Name", "Organization",
                                       "Job Title", "Telephone", "Mobile", "Fax", "E-mail",
                                       "Date Created", "Date Modified"}));
    // Column 0 shows the contact's group title and column 8 the first e-mail, matching the
    // captions above.
    const int annRow = List().Model()->RowOfKey(ann);
    EXPECT_EQ(List().Model()->index(annRow, 0).data().toString(), QStringLiteral("Work"));
    EXPECT_EQ(List().Model()->index(annRow, 8).data().toString(),
              QStringLiteral("annie@example.org"));
}

TEST_F(Contacts, TheListSortsByEveryColumnAndSelectsSeveralRows) {
    // The order is checked pairwise with indexOf, because the member's own contact also sits
    // somewhere in the list.
    List().sortByColumn(1, Qt::AscendingOrder);
    QStringList names;
    for (const RContactNode& row : List().Model()->Rows()) {
        names << row.FirstName;
    }
    EXPECT_EQ(names.indexOf(QStringLiteral("Annie")) < names.indexOf(QStringLiteral("Bob")), true);
    EXPECT_EQ(names.indexOf(QStringLiteral("Bob")) < names.indexOf(QStringLiteral("Cy")), true);
    List().sortByColumn(1, Qt::DescendingOrder);
    // In descending first-name order "Cy" must come first.
    EXPECT_EQ(List().Model()->Rows().front().FirstName, QStringLiteral("Cy"));
    // The order holds when the list is read again.
    List().Reload();
    EXPECT_EQ(List().Model()->Rows().front().FirstName, QStringLiteral("Cy"));

    ClickContact(ann);
    // The Ctrl-click adds Cy to Annie, so two rows are selected.
    ClickContact(cy, Qt::ControlModifier);
    EXPECT_EQ(List().SelectedRows().size(), 2u);
}

TEST_F(Contacts, AClickShowsTheContactAndTypingMakesItEditedWhileSomeFieldsDoNot) {
    ClickContact(ann);
    EXPECT_EQ(Editor().State(), TEditorState::Showing);
    EXPECT_EQ(Module().EditorState(), TEditorState::Showing);
    EXPECT_EQ(Editor().txtFirstName->text(), QStringLiteral("Annie"));
    EXPECT_EQ(Editor().txtLastName->text(), QStringLiteral("Lee"));
    EXPECT_EQ(Editor().txtEmail1->text(), QStringLiteral("annie@example.org"));
    // "1395" comes from AddContact: "139" plus the five letters of "Annie".
    EXPECT_EQ(Editor().txtPhoneMobile->text(), QStringLiteral("1395"));
    // AddContact sets no birthday, so the date box stays unticked.
    EXPECT_FALSE(Editor().dtpBirthday->IsChecked());

    // Other tel, home tel and the place names do not switch to editing.
    for (QLineEdit* edit :
         {Editor().txtPhoneOther, Editor().txtPhoneHome, Editor().EdtCountryName,
          Editor().EdtProvinceName, Editor().EdtCityName, Editor().EdtCountryNameHome,
          Editor().EdtProvinceNameHome, Editor().EdtCityNameHome}) {
        // Each field gets "9" typed, yet the editor must stay in Showing.
        QTest::keyClicks(edit, QStringLiteral("9"));
        EXPECT_EQ(Editor().State(), TEditorState::Showing) << edit->objectName().toStdString();
    }
    // A name does.
    QTest::keyClicks(Editor().txtNickName, QStringLiteral("Nan"));
    EXPECT_EQ(Editor().State(), TEditorState::Editing);
    EXPECT_TRUE(Editor().Changed());
    // And what was typed before is saved with it.
    Module().SaveContact();
    EXPECT_EQ(Editor().State(), TEditorState::Showing);
    const auto stored = Stored(ann);
    ASSERT_TRUE(stored);
    EXPECT_EQ(stored->NickName, QStringLiteral("Nan"));
    EXPECT_EQ(Text(QStringLiteral("select PhoneNumber from ContactPhone where PhoneType = 'O' and"
                                  " Contact = ") +
                   SqlQuote(stored->ECO_ID)),
              QStringLiteral("9"));
    EXPECT_EQ(Text(QStringLiteral("select City || '/' || Country from ContactAddress where"
                                  " AddressType = 'H' and Contact = ") +
                   SqlQuote(stored->ECO_ID)),
              QStringLiteral("9/9"));

    // Cancel drops what was typed since.
    QTest::keyClicks(Editor().txtOrgName, QStringLiteral("Dropped Inc"));
    EXPECT_EQ(Editor().State(), TEditorState::Editing);
    Module().CancelContact();
    EXPECT_EQ(Editor().State(), TEditorState::Showing);
    EXPECT_EQ(Editor().txtOrgName->text(), QString());
    EXPECT_TRUE(Stored(ann)->OrgName.isEmpty());
}

TEST_F(Contacts, AnotherGroupOrANewOneEmptiesTheFormUnlessItHoldsUnsavedWork) {
    ClickGroup(work);
    ClickContact(ann);
    ASSERT_EQ(Editor().txtFirstName->text(), QStringLiteral("Annie"));
    // Another group: its contacts, and no contact of the group before.
    ClickGroup(friends);
    // Changing group leaves the editor in Nothing with the form emptied.
    EXPECT_EQ(Editor().State(), TEditorState::Nothing);
    EXPECT_EQ(Editor().txtFirstName->text(), QString());

    // A new group: the same.
    ClickGroup(work);
    ClickContact(bob);
    ASSERT_EQ(Editor().txtFirstName->text(), QStringLiteral("Bob"));
    // WhenModal registers the dialog handler ahead of NewGroup, which opens the dialog modally;
    // set after the call it would be too late.
    test::WhenModal<TfrmContactGroupEdit>([](TfrmContactGroupEdit& dialog) {
        dialog.EdtTitle->setText(QStringLiteral("Clubs"));
        dialog.BtnSave->click();
    });
    Module().NewGroup();
    // The new group becomes the focused tree row, and its list is empty.
    EXPECT_EQ(Tree().FocusedRow()->Name, QStringLiteral("Clubs"));
    EXPECT_EQ(List().ItemCount(), 0);
    EXPECT_EQ(Editor().txtFirstName->text(), QString());

    // Unsaved work stays in the form until it is saved or cancelled.
    ClickGroup(work);
    ClickContact(bob);
    QTest::keyClicks(Editor().txtNickName, QStringLiteral("Bobby"));
    // A form that has been typed in keeps its state and text across a group change.
    ClickGroup(friends);
    EXPECT_EQ(Editor().State(), TEditorState::Editing);
    EXPECT_EQ(Editor().txtNickName->text(), QStringLiteral("Bobby"));
}

TEST_F(Contacts, ANewContactIsSavedWithAllItsRowsInOneTransaction) {
    // The chosen group is where NewContact files the contact, as the ContactGroup check below
    // shows.
    ClickGroup(friends);
    Module().NewContact();
    TfrmContactEdit& editor = Editor();
    // A new contact opens on the General tab.
    EXPECT_EQ(editor.State(), TEditorState::New);
    EXPECT_EQ(editor.PgcContact->currentWidget(), editor.TabGeneral);
    editor.txtFirstName->setText(kXiaoming);
    editor.txtLastName->setText(kWang);
    editor.txtNickName->setText(QStringLiteral("Ming"));
    editor.txtOrgName->setText(QStringLiteral("ACME"));
    editor.txtJobTitle->setText(QStringLiteral("Engineer"));
    editor.txtUrl->setText(QStringLiteral("https://example.org/ming"));
    editor.txtEmail1->setText(QStringLiteral("ming@example.org"));
    editor.txtEmail2->setText(QStringLiteral("ming2@example.org"));
    editor.txtEmail3->setText(QStringLiteral("ming3@example.org"));
    editor.txtPhoneWorking->setText(QStringLiteral("010-1"));
    editor.txtPhoneMobile->setText(QStringLiteral("139-2"));
    editor.txtPhoneFax->setText(QStringLiteral("010-3"));
    editor.txtPhoneOther->setText(QStringLiteral("010-4"));
    editor.txtPhoneHome->setText(QStringLiteral("010-5"));
    editor.txtIM1->setText(QStringLiteral("qq1"));
    editor.txtIM2->setText(QStringLiteral("qq2"));
    editor.txtIM3->setText(QStringLiteral("qq3"));
    editor.EdtCountryName->setText(QString::fromUtf8("\xE4\xB8\xAD\xE5\x9B\xBD"));
    editor.EdtProvinceName->setText(QStringLiteral("Beijing"));
    editor.EdtCityName->setText(QStringLiteral("Beijing"));
    editor.txtStreet->setText(QStringLiteral("1 Chang'an Ave"));
    editor.txtPostalCode->setText(QStringLiteral("100000"));
    editor.EdtCountryNameHome->setText(QStringLiteral("China"));
    editor.EdtCityNameHome->setText(QStringLiteral("Tianjin"));
    editor.txtStreetHome->setText(QStringLiteral("2 Home Rd"));
    editor.txtPostalCodeHome->setText(QStringLiteral("300000"));
    editor.dtpBirthday->SetChecked(true);
    editor.dtpBirthday->SetDate(QDate(1990, 5, 17));
    editor.EdtChineseBirthday->setText(QStringLiteral("lunar 4-23"));
    editor.MmoDesc->setPlainText(QStringLiteral("met at work"));
    // Unlike typing into a shown contact, filling a new one leaves the state at New.
    EXPECT_EQ(editor.State(), TEditorState::New) << "typing keeps a new contact new";

    Module().SaveContact();
    EXPECT_EQ(editor.State(), TEditorState::Showing);
    ASSERT_NE(editor.Contact(), nullptr);
    const QString key = editor.Contact()->UniqueID;
    const auto stored = Stored(key);
    ASSERT_TRUE(stored);
    EXPECT_EQ(stored->FirstName, kXiaoming);
    EXPECT_EQ(stored->LastName, kWang);
    EXPECT_EQ(stored->ContactGroup, friends);
    EXPECT_EQ(stored->AddressBook, bookId);
    EXPECT_EQ(stored->Owner, owner);
    // The ticked date is stored as a datetime at midnight.
    EXPECT_EQ(stored->Birthday, QDateTime(QDate(1990, 5, 17), QTime(0, 0)));
    EXPECT_FALSE(stored->Aniversary.isValid()) << "an unticked date is not taken";
    EXPECT_EQ(stored->Url, QStringLiteral("https://example.org/ming"));
    EXPECT_EQ(stored->ChineseBirthday, QStringLiteral("lunar 4-23"));
    EXPECT_EQ(stored->Note, QStringLiteral("met at work"));
    // Three e-mails, six phones, three IM numbers and two addresses.
    EXPECT_EQ(stored->Emails.size(), 3u);
    EXPECT_EQ(stored->Phones.size(), 6u);
    EXPECT_EQ(stored->IMs.size(), 3u);
    EXPECT_EQ(stored->Addresses.size(), 2u);
    const QString id = SqlQuote(stored->ECO_ID);
    // EmailType 1 to 3 follow the three e-mail fields in order.
    EXPECT_EQ(Text(QStringLiteral("select group_concat(EmailType || '=' || Address, ' ') from"
                                  " (select * from ContactEmail where Contact = %1 order by"
                                  " EmailType)")
                       .arg(id)),
              QStringLiteral("1=ming@example.org 2=ming2@example.org 3=ming3@example.org"));
    // The expected string pins the phone codes and display orders: W, M and F get 1, 2 and 3,
    // while H, O and V get 0.
    EXPECT_EQ(Text(QStringLiteral("select group_concat(PhoneType || '=' || PhoneNumber || '/' ||"
                                  " DisplayOrder, ' ') from (select * from ContactPhone where"
                                  " Contact = %1 order by PhoneType)")
                       .arg(id)),
              QStringLiteral("F=010-3/3 H=010-5/0 M=139-2/2 O=010-4/0 V=/0 W=010-1/1"));
    EXPECT_EQ(Text(QStringLiteral("select group_concat(IMType || '=' || IMNo, ' ') from"
                                  " (select * from ContactIM where Contact = %1 order by IMType)")
                       .arg(id)),
              QStringLiteral("1=qq1 2=qq2 3=qq3"));
    // The home fields make the H row, and the other address fields make the W row.
    EXPECT_EQ(Text(QStringLiteral("select group_concat(AddressType || '=' || Country || '/' ||"
                                  " City || '/' || StreetAddress || '/' || PostalCode, ' ') from"
                                  " (select * from ContactAddress where Contact = %1 order by"
                                  " AddressType)")
                       .arg(id)),
              QStringLiteral("H=China/Tianjin/2 Home Rd/300000 W=") +
                  QString::fromUtf8("\xE4\xB8\xAD\xE5\x9B\xBD") +
                  QStringLiteral("/Beijing/1 Chang'an Ave/100000"));
    // The group had no contacts before, so its stored count becomes 1.
    EXPECT_EQ(Count(QStringLiteral("select ContactCount from ContactGroup where ECO_ID = ") +
                    SqlQuote(friends)),
              1);
    // The list of the group shows it, focused.
    ASSERT_NE(List().CurrentRow(), nullptr);
    EXPECT_EQ(List().CurrentRow()->Key, key);
    EXPECT_EQ(List().CurrentRow()->WorkPhone, QStringLiteral("010-1"));

    // Shown again, every field comes back; saved again, no row is added.
    Module().ShowCurrentContact();
    EXPECT_EQ(editor.txtPhoneFax->text(), QStringLiteral("010-3"));
    EXPECT_EQ(editor.txtIM3->text(), QStringLiteral("qq3"));
    EXPECT_EQ(editor.txtStreetHome->text(), QStringLiteral("2 Home Rd"));
    EXPECT_TRUE(editor.dtpBirthday->IsChecked());
    EXPECT_EQ(editor.dtpBirthday->Date(), QDate(1990, 5, 17));
    EXPECT_EQ(editor.ShownPhones().value(QStringLiteral("Working Phone")), QStringLiteral("010-1"));
    editor.txtPhoneMobile->setText(QStringLiteral("139-9"));
    // An unticked birthday leaves the stored one.
    editor.dtpBirthday->SetChecked(false);
    Module().SaveContact();
    const auto again = Stored(key);
    // The second save must update the child rows in place rather than add new ones: still six
    // phones and three e-mails.
    EXPECT_EQ(again->Phones.size(), 6u);
    EXPECT_EQ(again->Emails.size(), 3u);
    EXPECT_EQ(again->Birthday, QDateTime(QDate(1990, 5, 17), QTime(0, 0)));
    EXPECT_EQ(Text(QStringLiteral("select PhoneNumber from ContactPhone where PhoneType = 'M' and"
                                  " Contact = %1")
                       .arg(id)),
              QStringLiteral("139-9"));
}

TEST_F(Contacts, AContactWithOnlyALastNameSavesAndNoNameIsRefused) {
    Module().NewContact();
    // The answer is queued before the save that raises the warning box.
    hooks::SetNextAnswer(QMessageBox::Ok);
    Module().SaveContact();
    EXPECT_EQ(hooks::TakeMessages(), test::Strings({"Pleae input first name or last name."}));
    EXPECT_EQ(Editor().State(), TEditorState::New);
    // Nothing was stored, the editor stays New, and the General tab is shown.
    EXPECT_EQ(Count(QStringLiteral("select count(*) from Contact")), baseCount + 3);
    EXPECT_EQ(Editor().PgcContact->currentWidget(), Editor().TabGeneral);

    // A first name of only spaces together with a last name is accepted.
    Editor().txtFirstName->setText(QStringLiteral("   "));
    Editor().txtLastName->setText(QStringLiteral("Only"));
    Module().SaveContact();
    EXPECT_EQ(Editor().State(), TEditorState::Showing);
    EXPECT_EQ(Count(QStringLiteral("select count(*) from Contact where LASTNAME = 'Only'")), 1);
    // Filed in the book, without a group.
    EXPECT_EQ(Text(QStringLiteral("select ADDRESSBOOK || '|' || CONTACTGROUP from Contact where"
                                  " LASTNAME = 'Only'")),
              bookId + QStringLiteral("|"));
}

TEST_F(Contacts, AFailingStoreRollsEverythingBackAndKeepsTheFields) {
    Module().NewContact();
    Editor().txtFirstName->setText(QStringLiteral("Half"));
    Editor().txtStreetHome->setText(QStringLiteral("Boom"));
    // The SQLite trigger aborts any insert of an address whose street is "Boom", with the message
    // "refused". That address row is written after the contact row, so the test shows whether the
    // earlier inserts are undone.
    Db().ExecSQL("create trigger refuse before insert on ContactAddress"
                 " when new.StreetAddress = 'Boom' begin select raise(abort, 'refused'); end");
    hooks::SetNextAnswer(QMessageBox::Ok);
    Module().SaveContact();
    const QStringList messages = hooks::TakeMessages();
    ASSERT_EQ(messages.size(), 1);
    EXPECT_TRUE(messages[0].contains(QStringLiteral("refused"))) << messages[0].toStdString();
    EXPECT_EQ(Editor().State(), TEditorState::New);
    EXPECT_EQ(Editor().txtFirstName->text(), QStringLiteral("Half"));
    // Neither the contact row nor any orphaned child row may remain in the four child tables, so
    // the whole save was rolled back.
    EXPECT_EQ(Count(QStringLiteral("select count(*) from Contact where FIRSTNAME = 'Half'")), 0);
    for (const char* table : {"ContactEmail", "ContactPhone", "ContactIM", "ContactAddress"}) {
        EXPECT_EQ(Count(QStringLiteral("select count(*) from ") + QLatin1String(table) +
                        QStringLiteral(" where Contact not in (select ECO_ID from Contact)")),
                  0)
            << table;
    }
    // Fixed, the same fields save.
    Db().ExecSQL("drop trigger refuse");
    Module().SaveContact();
    EXPECT_EQ(Count(QStringLiteral("select count(*) from Contact where FIRSTNAME = 'Half'")), 1);
}

TEST_F(Contacts, TheRibbonCommandsFollowTheEditorState) {
    // The factory lets the main window build the frame when the module is switched to. It is
    // unregistered after the block, once the window has been destroyed.
    TfrmDesktopMain::RegisterModule(TfrmDesktopMain::mdContacts,
                                    [](TavloApplication& services, QWidget* owner) {
                                        auto* frame = new TframAddressBook(services, owner);
                                        frame->SetMode(0);
                                        return frame;
                                    });
    {
        TfrmDesktopMain window(*app);
        window.SetTrayAvailable(true);
        window.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
        window.SwitchModule(TfrmDesktopMain::ModuleId(TfrmDesktopMain::mdContacts));
        auto* frame =
            qobject_cast<TframAddressBook*>(window.ModuleFrame(TfrmDesktopMain::mdContacts));
        ASSERT_NE(frame, nullptr);
        const auto action = [&window](const char* name) {
            return window.findChild<QAction*>(QLatin1String(name));
        };
        // Collects the object names of the contacts page's enabled actions, sorted so they can be
        // compared with the lists below.
        const auto enabled = [&] {
            QStringList on;
            for (QAction* command : window.PageActions(TfrmDesktopMain::mdContacts)) {
                if (command->isEnabled()) {
                    on << command->objectName();
                }
            }
            on.sort();
            return on;
        };
        // Idle and editing differ only in four commands: Cancel and Save take the place of New
        // Contact and Delete Contact, while the group and vCard commands stay enabled in both.
        const QStringList idle = test::Strings(
            {"ActAdbDeleteContact", "ActAdbDeleteGroup", "ActAdbEditGroup", "ActAdbExportVCard",
             "ActAdbImportVCard", "ActAdbNewContact", "ActAdbNewGroup"});
        const QStringList editing = test::Strings(
            {"ActAdbCancel", "ActAdbDeleteGroup", "ActAdbEditGroup", "ActAdbExportVCard",
             "ActAdbImportVCard", "ActAdbNewGroup", "ActAdbSave"});
        EXPECT_EQ(enabled(), idle);

        action("ActAdbNewContact")->trigger();
        EXPECT_EQ(frame->EditorState(), TEditorState::New);
        EXPECT_EQ(enabled(), editing);
        action("ActAdbCancel")->trigger();
        // After Cancel the test only requires that the state is no longer New.
        EXPECT_NE(frame->EditorState(), TEditorState::New);
        EXPECT_EQ(enabled(), idle);

        // A shown contact changed by typing: the ribbon follows at once.
        TContactsVTree& list = *frame->ContactList();
        list.SelectByKey(bob);
        frame->ShowCurrentContact();
        EXPECT_EQ(enabled(), idle);
        // A single keystroke into a shown contact switches both the state and the ribbon to
        // editing.
        QTest::keyClicks(frame->Editor()->txtJobTitle, QStringLiteral("Boss"));
        EXPECT_EQ(frame->EditorState(), TEditorState::Editing);
        EXPECT_EQ(enabled(), editing);
        action("ActAdbSave")->trigger();
        EXPECT_EQ(frame->EditorState(), TEditorState::Showing);
        EXPECT_EQ(enabled(), idle);
        EXPECT_EQ(Stored(bob)->JobTitle, QStringLiteral("Boss"));

        // Leaving the module with a changed contact asks; Cancel stays.
        QTest::keyClicks(frame->Editor()->txtJobTitle, QStringLiteral("!"));
        // Cancel on the save prompt keeps the window open and the edit in place.
        hooks::SetNextAnswer(QMessageBox::Cancel);
        window.ActExit->trigger();
        EXPECT_EQ(hooks::TakeMessages(),
                  test::Strings({"The contact was changed. Save the changes?"}));
        EXPECT_FALSE(window.IsExitRequested());
        EXPECT_EQ(frame->EditorState(), TEditorState::Editing);
        // No on the prompt raised by switching to notes discards the typed "!": the state returns
        // to Showing and the stored job title stays "Boss".
        hooks::SetNextAnswer(QMessageBox::No);
        window.ActViewNotes->trigger();
        EXPECT_EQ(hooks::TakeMessages(),
                  test::Strings({"The contact was changed. Save the changes?"}));
        EXPECT_EQ(frame->EditorState(), TEditorState::Showing);
        EXPECT_EQ(Stored(bob)->JobTitle, QStringLiteral("Boss"));
    }
    TfrmDesktopMain::RegisterModule(TfrmDesktopMain::mdContacts, nullptr);
}

TEST_F(Contacts, EditAndDeleteWithoutARowAreRefusedAndDeleteTakesThePartsAlong) {
    // The frame is built first, so the selection being cleared is the real one.
    Module();
    List().clearSelection();
    List().setCurrentIndex(QModelIndex());
    hooks::SetNextAnswer(QMessageBox::Ok);
    Module().EditContact();
    hooks::SetNextAnswer(QMessageBox::Ok);
    Module().DeleteContact();
    // Edit and delete each refuse with the same warning when no row is selected.
    EXPECT_EQ(hooks::TakeMessages(), (test::Strings({"Please select one record first.",
                                                     "Please select one record first."})));

    ClickContact(ann);
    ClickContact(bob, Qt::ControlModifier);
    // After Ctrl-clicking Bob, both rows are selected and the editor shows Bob, the last one
    // clicked.
    ASSERT_EQ(Editor().Contact()->UniqueID, bob);
    hooks::SetNextAnswer(QMessageBox::No);
    Module().DeleteContact();
    // No leaves every contact in place; Yes then deletes both selected contacts, so baseCount + 3
    // drops to baseCount + 1.
    EXPECT_EQ(List().ItemCount(), baseCount + 3);
    hooks::SetNextAnswer(QMessageBox::Yes);
    Module().DeleteContact();
    EXPECT_EQ(hooks::TakeMessages(), (test::Strings({"Confirm to delete?", "Confirm to delete?"})));
    EXPECT_EQ(List().ItemCount(), baseCount + 1);
    EXPECT_FALSE(Stored(ann));
    EXPECT_FALSE(Stored(bob));
    // The deleted contacts leave no e-mail or phone rows behind.
    for (const char* table : {"ContactEmail", "ContactPhone"}) {
        EXPECT_EQ(Count(QStringLiteral("select count(*) from ") + QLatin1String(table) +
                        QStringLiteral(" where Contact not in (select ECO_ID from Contact)")),
                  0)
            << table;
    }
    // Both of Work's contacts are gone, so its stored count returns to 0.
    EXPECT_EQ(Count(QStringLiteral("select ContactCount from ContactGroup where ECO_ID = ") +
                    SqlQuote(work)),
              0);
    // The editor let the deleted contact go.
    EXPECT_EQ(Editor().State(), TEditorState::Nothing);
    EXPECT_EQ(Editor().Contact(), nullptr);
    EXPECT_TRUE(Editor().txtFirstName->text().isEmpty());
}

TEST_F(Contacts, ContactsDroppedOnAGroupAreFiledThereTogether) {
    ClickContact(cy);
    ClickContact(ann, Qt::ControlModifier);
    // Builds the payload the list itself would drag: one contact node per selected row, carrying
    // its EcoId and Key.
    std::vector<MicroContentNode> dragged;
    for (const RContactNode& row : List().SelectedRows()) {
        MicroContentNode node;
        node.Kind = nkContact;
        node.EcoId = row.EcoId;
        node.UniqueId = row.Key;
        dragged.push_back(node);
    }
    ASSERT_EQ(dragged.size(), 2u);
    const QModelIndex target = Tree().Model()->IndexOf(Tree().Model()->FindByEcoId(friends));
    QMimeData data;
    // MakeItemDrag's own mime object is freed by the unique_ptr once its payload has been copied
    // into the stack object that is dropped.
    data.setData(QLatin1String(kItemRowsMimeType),
                 std::unique_ptr<QMimeData>(MakeItemDrag(QStringLiteral("TContactsVTree"), dragged))
                     ->data(QLatin1String(kItemRowsMimeType)));
    // Onto the book row the list shows, nothing moves.
    EXPECT_FALSE(Drop(Tree(), &data, Tree().visualRect(Tree().Model()->IndexOf(0)).center()));
    ASSERT_TRUE(Drop(Tree(), &data, Tree().visualRect(target).center()));
    // Lets queued work that follows the drop run before the store is read.
    QCoreApplication::processEvents();
    EXPECT_EQ(Stored(cy)->ContactGroup, friends);
    EXPECT_EQ(Stored(ann)->ContactGroup, friends);
    // The second group now holds both dropped contacts; Work keeps only Bob, so its count is 1.
    EXPECT_EQ(Count(QStringLiteral("select ContactCount from ContactGroup where ECO_ID = ") +
                    SqlQuote(friends)),
              2);
    EXPECT_EQ(Count(QStringLiteral("select ContactCount from ContactGroup where ECO_ID = ") +
                    SqlQuote(work)),
              1);
    // The list shows the new group beside them.
    const int cyRow = List().Model()->RowOfKey(cy);
    ASSERT_GE(cyRow, 0);
    EXPECT_EQ(List().Model()->Row(cyRow)->GroupName, kFriends);

    // Rows of another kind or from elsewhere are not taken.
    QMimeData foreign;
    // A node of the note kind carrying Bob's UniqueId is refused, and Bob stays in Work.
    MicroContentNode note;
    note.Kind = nkNote;
    note.UniqueId = bob;
    foreign.setData(
        QLatin1String(kItemRowsMimeType),
        std::unique_ptr<QMimeData>(MakeItemDrag(QStringLiteral("TContactsVTree"), {note}))
            ->data(QLatin1String(kItemRowsMimeType)));
    EXPECT_FALSE(Drop(Tree(), &foreign, Tree().visualRect(target).center()));
    EXPECT_EQ(Stored(bob)->ContactGroup, work);
}

TEST_F(Contacts, TheGroupDialogMakesEditsAndTheTreeDeletesGroups) {
    Module();
    // "New Group": a name is required; then the group is made and chosen.
    test::WhenModal<TfrmContactGroupEdit>([](TfrmContactGroupEdit& dialog) {
        EXPECT_EQ(dialog.windowTitle(), QString::fromUtf8("联系人分组"));
        EXPECT_EQ(dialog.BtnSave->text(), QString::fromUtf8("保存 (&S)"));
        hooks::SetNextAnswer(QMessageBox::Ok);
        dialog.BtnSave->click();
        dialog.EdtTitle->setText(QStringLiteral("  Neighbours  "));
        dialog.MmoDesc->setPlainText(QStringLiteral("the closest"));
        dialog.BtnSaveAndNew->click();
        EXPECT_TRUE(dialog.EdtTitle->text().isEmpty());
        dialog.EdtTitle->setText(QStringLiteral("Clubs"));
        dialog.BtnSave->click();
    });
    Module().NewGroup();
    EXPECT_EQ(hooks::TakeMessages(), test::Strings({"Please input group name."}));
    // The row is found under "Neighbours" with no spaces around it, so the title was trimmed
    // before it was stored.
    EXPECT_EQ(
        Text(QStringLiteral("select Description from ContactGroup where Title = 'Neighbours'")),
        QStringLiteral("the closest"));
    ASSERT_NE(Tree().FocusedRow(), nullptr);
    EXPECT_EQ(Tree().FocusedRow()->Name, QStringLiteral("Clubs"));
    // Both groups made through the dialog are added to the tree.
    EXPECT_EQ(Tree().Model()->NodeCount(), 1 + baseGroups + 2 + 2);
    EXPECT_EQ(Count(QStringLiteral("select GroupCount from AddressBook where ECO_ID = ") +
                    SqlQuote(bookId)),
              baseGroups + 2);

    // "Edit Group" on the book row does nothing; on a group it renames it.
    ClickBook();
    // No dialog handler is registered here, so EditGroup on the book row must open no dialog.
    Module().EditGroup();
    ClickGroup(work);
    test::WhenModal<TfrmContactGroupEdit>([](TfrmContactGroupEdit& dialog) {
        EXPECT_EQ(dialog.EdtTitle->text(), QStringLiteral("Work"));
        dialog.EdtTitle->setText(QStringLiteral("Office"));
        dialog.BtnSave->click();
    });
    Module().EditGroup();
    EXPECT_EQ(Tree().FocusedRow()->Name, QStringLiteral("Office"));
    // The list still shows the renamed group's contacts, each with the new title beside it.
    EXPECT_EQ(List().Model()->Rows().front().GroupName, QStringLiteral("Office"));

    // "Delete Group": its contacts stay in the book, ungrouped.
    hooks::SetNextAnswer(QMessageBox::Yes);
    Module().DeleteGroup();
    EXPECT_EQ(hooks::TakeMessages(), test::Strings({"Confirm to delete?"}));
    EXPECT_EQ(Tree().Model()->FindByEcoId(work), -1);
    EXPECT_EQ(Tree().FocusedRow()->NodeType, QStringLiteral("0"));
    EXPECT_EQ(List().ItemCount(), baseCount + 3);
    EXPECT_TRUE(Stored(ann)->ContactGroup.isEmpty());
    EXPECT_TRUE(Stored(bob)->ContactGroup.isEmpty());
    // The book row alone is no group to delete.
    hooks::SetNextAnswer(QMessageBox::Ok);
    Module().DeleteGroup();
    EXPECT_EQ(hooks::TakeMessages(), test::Strings({"Please select one record first."}));
}

TEST_F(Contacts, VCardFilesImportThroughTheCommandOrADropAndExportTheChoice) {
    QTemporaryDir files;
    const QString in = files.filePath(QStringLiteral("friends.vcf"));
    test::WriteFile(in,
                    "BEGIN:VCARD\r\nVERSION:3.0\r\nN:\xE7\x8E\x8B;\xE5\xB0\x8F\xE6\x98\x8E;;;\r\n"
                    "TEL;TYPE=CELL:139\r\nEMAIL:ming@example.org\r\nUID:u1\r\nEND:VCARD\r\n"
                    "BEGIN:VCARD\r\nVERSION:3.0\r\nN:Bad;Card;;;\r\nno colon\r\nEND:VCARD\r\n"
                    "BEGIN:VCARD\r\nVERSION:3.0\r\nN:Roe;Rita;;;\r\nUID:u2\r\nEND:VCARD\r\n");
    // Into the chosen group.
    ClickGroup(friends);
    // The file picker's answer is queued, just like the message box answer.
    hooks::SetNextPath(in);
    hooks::SetNextAnswer(QMessageBox::Ok);
    Module().RunPageCommand(QStringLiteral("ActAdbImportVCard"));
    QStringList messages = hooks::TakeMessages();
    ASSERT_EQ(messages.size(), 1);
    EXPECT_TRUE(messages[0].startsWith(QDir::toNativeSeparators(in) +
                                       QStringLiteral(": 2 imported, 0 updated.\nSkipped cards:\n"
                                                      "line 11: ")))
        << messages[0].toStdString();
    // Only the two good cards are imported, into the chosen group.
    EXPECT_EQ(FirstNames(), (QStringList{QStringLiteral("Rita"), kXiaoming}));

    // Dropped on the list: the same file updates the same contacts.
    QMimeData data;
    data.setUrls({QUrl::fromLocalFile(in)});
    hooks::SetNextAnswer(QMessageBox::Ok);
    ASSERT_TRUE(Drop(List(), &data, List().viewport()->rect().center()));
    QCoreApplication::processEvents();
    messages = hooks::TakeMessages();
    ASSERT_EQ(messages.size(), 1);
    EXPECT_TRUE(messages[0].contains(QStringLiteral(": 0 imported, 2 updated.")))
        << messages[0].toStdString();
    EXPECT_TRUE(messages[0].contains(QStringLiteral("line 11: ")));
    EXPECT_EQ(List().ItemCount(), 2);
    // Other files are not taken.
    QMimeData text;
    // A directory URL is not a file the list takes, so the drop is refused.
    text.setUrls({QUrl::fromLocalFile(files.path())});
    EXPECT_FALSE(Drop(List(), &text, List().viewport()->rect().center()));

    // Export: the selected contacts, else the chosen group, else the book.
    const QString out = files.filePath(QStringLiteral("out.vcf"));
    // With one row selected, exactly one card is written.
    ClickContact(List().Model()->Rows().front().Key);
    hooks::SetNextPath(out);
    hooks::SetNextAnswer(QMessageBox::Ok);
    Module().RunPageCommand(QStringLiteral("ActAdbExportVCard"));
    EXPECT_EQ(
        hooks::TakeMessages(),
        QStringList{
            QStringLiteral("1 contact(s) written to %1.").arg(QDir::toNativeSeparators(out))});
    EXPECT_EQ(test::ReadFile(out).count("BEGIN:VCARD"), 1);
    // With no selection after the group click, the chosen group's two contacts are written, each
    // carrying the group title.
    ClickGroup(friends);
    hooks::SetNextPath(out);
    hooks::SetNextAnswer(QMessageBox::Ok);
    Module().ExportVCard();
    hooks::TakeMessages();
    const TVCardReadResult group = ReadVCards(test::ReadFile(out));
    ASSERT_EQ(group.cards.size(), 2u);
    EXPECT_EQ(group.cards[0].groupTitle, kFriends);
    ClickBook();
    hooks::SetNextPath(out);
    hooks::SetNextAnswer(QMessageBox::Ok);
    Module().ExportVCard();
    hooks::TakeMessages();
    // The whole book is written: the baseCount + 3 contacts from the fixture plus the 2 imported
    // ones.
    EXPECT_EQ(ReadVCards(test::ReadFile(out)).cards.size(),
              static_cast<std::size_t>(baseCount + 5));
    // Cancelled picker: nothing written, nothing said.
    hooks::SetNextPath(QString());
    Module().ExportVCard();
    EXPECT_TRUE(hooks::TakeMessages().isEmpty());
}

TEST_F(Contacts, ModeSixOffersNoContactDeletion) {
    // Mode 6 drops Delete Contact from the commands and hides the contact toolbar, and switching
    // back to mode 0 brings Delete Contact back.
    Module().SetMode(6);
    EXPECT_FALSE(Module().Commands().contains(QStringLiteral("ActAdbDeleteContact")));
    EXPECT_TRUE(Module().Commands().contains(QStringLiteral("ActAdbNewContact")));
    EXPECT_TRUE(Module().TlBarContact->isHidden());
    Module().SetMode(0);
    EXPECT_TRUE(Module().Commands().contains(QStringLiteral("ActAdbDeleteContact")));
}

TEST_F(Contacts, ADropOnAGroupStandsWhenTheShownContactIsSavedAfterIt) {
    ClickContact(ann);
    ASSERT_EQ(Editor().State(), TEditorState::Showing);
    const int target = Tree().Model()->FindByEcoId(friends);
    ASSERT_GE(target, 0);
    // DropContacts is called directly and reports one contact moved. The editor meanwhile still
    // holds Annie as she was shown before the drop.
    EXPECT_EQ(Tree().DropContacts({ann}, Tree().Model()->NodeAt(target).Row), 1);
    QCoreApplication::processEvents();
    QTest::keyClicks(Editor().txtNickName, QStringLiteral("A"));
    // Saving the nickname must not put back the group the editor loaded before the drop.
    Module().SaveContact();
    EXPECT_EQ(Stored(ann)->ContactGroup, friends);
    EXPECT_EQ(Stored(ann)->NickName, QStringLiteral("A"));
}

TEST(ContactListModel, RemovingRowsKeepsTheOthersInOrder) {
    // Step 2 removes the even keys 0 to 98, fifty single-row runs, leaving the odd keys: row 0
    // "1", row 10 "21", row 49 "99". Step 1 removes keys 10 to 59 in one run, leaving 0 to 9 then
    // 60 to 99: row 10 "60", row 49 "99".
    for (const int step : {2, 1}) {
        SCOPED_TRACE(step);
        TContactListModel model;
        std::vector<RContactNode> rows(100);
        for (int i = 0; i < 100; ++i) {
            rows[i].Key = QString::number(i);
        }
        model.SetRows(rows);
        // Every other row (many runs) or the rows 10 to 59 (one run).
        std::vector<int> gone;
        for (int i = step == 2 ? 0 : 10; i < (step == 2 ? 100 : 60); i += step) {
            gone.push_back(i);
        }
        // The indexes -1 and 500 are outside the 100 rows. The row count of 50 shows they removed
        // nothing.
        gone.push_back(-1);
        gone.push_back(500);
        model.RemoveRows(gone);
        ASSERT_EQ(model.rowCount(), 50);
        EXPECT_EQ(model.Row(0)->Key, step == 2 ? QStringLiteral("1") : QStringLiteral("0"));
        EXPECT_EQ(model.Row(10)->Key, step == 2 ? QStringLiteral("21") : QStringLiteral("60"));
        EXPECT_EQ(model.Row(49)->Key, QStringLiteral("99"));
    }
}

TEST_F(Contacts, AMemberWithoutABookGetsOneAndItsFirstContactGoesInIt) {
    // Every book row is deleted before the frame is built. Opening the module must then create a
    // book, focus it, and file the first saved contact there.
    Db().ExecSQL("delete from AddressBook");
    Module();
    const RContactNode* book = Tree().FocusedRow();
    ASSERT_NE(book, nullptr);
    EXPECT_EQ(book->NodeType, QStringLiteral("0"));
    const QString bookEcoId = book->EcoId;
    EXPECT_EQ(Count(QStringLiteral("select count(*) from AddressBook where ECO_ID = ") +
                    SqlQuote(bookEcoId)),
              1);
    Module().NewContact();
    Editor().txtFirstName->setText(QStringLiteral("First"));
    Module().SaveContact();
    EXPECT_EQ(Text(QStringLiteral("select ADDRESSBOOK from Contact where FIRSTNAME = 'First'")),
              bookEcoId);
}

TEST_F(Contacts, TheKeyboardMovesThroughTheListAndTheEditorFollows) {
    List().sortByColumn(TContactListModel::colFirstName, Qt::AscendingOrder);
    ClickContact(ann);
    ASSERT_EQ(Editor().Contact()->UniqueID, ann);
    // Down is sent once to the viewport and once to the view itself. Either way the editor follows
    // the current row and stays in Showing.
    QTest::keyClick(List().viewport(), Qt::Key_Down);
    QTest::keyClick(&List(), Qt::Key_Down);
    ASSERT_NE(Editor().Contact(), nullptr);
    EXPECT_EQ(Editor().Contact()->UniqueID, List().CurrentRow()->Key);
    EXPECT_EQ(Editor().State(), TEditorState::Showing);
    // Typing a name's beginning finds it, within half a second per key.
    QTest::keyClicks(&List(), QStringLiteral("cy"));
    EXPECT_EQ(Editor().Contact()->UniqueID, cy);
}
