/*
 * Tests AddressBookManager (AdbManager) against a database fixture. SetUp inserts two members'
 * address books and three contact groups as plain SQL. Tests add contacts, phones and e-mails by
 * saving objects through the persist factory, call the manager, and check both the returned
 * objects and the row counts and texts read straight from the tables. To test all-or-nothing
 * behaviour, failures are forced with SQLite triggers that raise an abort, or by dropping a table.
 * The tests then check that nothing was half done and that no transaction stays open.
 */
#include "addressbook/adb_manager.h"
#include "core/sql_text.h"

#include "support/test_support.h"

#include <gtest/gtest.h>

#include <algorithm>

using namespace tavlo;

namespace {

// A quote and Chinese characters in one text: "O'Brien 朋友".
const QString kQuotedChinese = QString::fromUtf8("O'Brien \xE6\x9C\x8B\xE5\x8F\x8B");

// The manager is a member initializer, so it already holds the factory's address before SetUp
// runs. The factory only gets its connection in SetUp.
class Adb : public test::DatabaseFixture {
protected:
    void SetUp() override {
        DatabaseFixture::SetUp();
        // This must come before any Save in the helpers below, since contacts, phones and e-mails
        // are all written through this factory.
        factory.SetConnection(connection.get());
        // Member m1: book b1 with groups top > sub; member m2: book b2 with group g2.
        Db().ExecSQL("insert into AddressBook (ECO_ID, UniqueID, BookName, Owner, IsDefault)"
                     " values ('b1', 'ub1', 'Mine', 'm1', 1), ('b2', 'ub2', 'Theirs', 'm2', 0)");
        // The top group's title holds a quote and Chinese characters, so finders and lists must
        // quote it and keep it as UTF-8. "sub" names "top" as its parent, which gives m1 a
        // two-level tree. "g2" belongs to the other member.
        Group("top", "m1", "b1", "", kQuotedChinese);
        Group("sub", "m1", "b1", "top", QStringLiteral("Sub"));
        Group("g2", "m2", "b2", "", QStringLiteral("Other"));
    }

    // Inserts a group row by hand. Its UniqueID is 'u' plus its id, so "top" becomes "utop", which
    // later tests use as a load key. Created is a readable stamp and Modified an unreadable text,
    // so the group-row test can check that one parses and the other comes back invalid.
    void Group(const char* id, const char* owner, const char* book, const char* parent,
               const QString& title) {
        const QString ecoId = QLatin1String(id);
        // Every value goes through SqlQuote, and the statement is passed as UTF-8 bytes so the
        // quoted Chinese title reaches the table intact.
        Db().ExecSQL(QStringLiteral("insert into ContactGroup (ECO_ID, UniqueID, Owner,"
                                    " AddressBook, ParentGroup, Title, Created, Modified) values"
                                    " (%1, %2, %3, %4, %5, %6, '2012-01-02 03:04:05',"
                                    " 'not a date')")
                         .arg(SqlQuote(ecoId), SqlQuote(QLatin1Char('u') + ecoId),
                              SqlQuote(QLatin1String(owner)), SqlQuote(QLatin1String(book)),
                              SqlQuote(QLatin1String(parent)), SqlQuote(title))
                         .toUtf8());
    }
    // Saves a contact through the factory and keeps it in the fixture's vector, so the returned
    // reference stays valid for the rest of the test. The ids the tests read afterwards are taken
    // from this saved object.
    TContact& Contact(const QString& firstName, const QString& owner, const QString& book,
                      const QString& group) {
        auto contact = std::make_unique<TContact>();
        contact->SetFactory(&factory);
        contact->FirstName = firstName;
        contact->Owner = owner;
        contact->AddressBook = book;
        contact->ContactGroup = group;
        contact->Save();
        contacts.push_back(std::move(contact));
        return *contacts.back();
    }
    // Phone types are single letters. The contact-row test shows that W, M and F fill the work,
    // mobile and fax columns.
    void Phone(const TContact& contact, const char* type, const char* number) {
        TContactPhone phone;
        phone.SetFactory(&factory);
        phone.Contact = contact.ECO_ID;
        phone.PhoneType = QLatin1String(type);
        phone.PhoneNumber = QLatin1String(number);
        phone.Save();
    }
    void Email(const TContact& contact, const char* type, const char* address) {
        TContactEmail email;
        email.SetFactory(&factory);
        email.Contact = contact.ECO_ID;
        email.EmailType = QLatin1String(type);
        email.Address = QLatin1String(address);
        email.Save();
    }
    // Group rows (NodeType "1") contribute their Name and contact rows their FirstName. Sorting
    // makes the comparison independent of query order, and an empty optional gives an empty list.
    static QStringList Names(const TContactNodeList& nodes) {
        QStringList names;
        if (nodes) {
            for (const RContactNode& node : *nodes) {
                names.append(node.NodeType == QLatin1String("1") ? node.Name : node.FirstName);
            }
        }
        names.sort();
        return names;
    }
    // Declared before the manager so it is constructed first; the manager keeps its address.
    TPersistFactory factory;
    AdbManager manager{&factory};
    std::vector<std::unique_ptr<TContact>> contacts;
};

} // namespace

// m1 has a default book, b1, which is found. m2 has a book but no default one, so an unsaved
// default book is made for the logged-in member, m9.
TEST_F(Adb, WithoutADefaultBookAnUnsavedOneOfTheLoggedInMemberIsMade) {
    auto found = manager.GetDefaultAddressBook(QStringLiteral("m1"), QStringLiteral("m9"));
    ASSERT_TRUE(found);
    EXPECT_EQ(found->ECO_ID, QStringLiteral("b1"));
    EXPECT_TRUE(found->IsAttached());

    // m2 has a book, but no default one.
    auto made = manager.GetDefaultAddressBook(QStringLiteral("m2"), QStringLiteral("m9"));
    ASSERT_TRUE(made);
    EXPECT_EQ(made->BookName, QStringLiteral("My Address Book"));
    EXPECT_EQ(made->Owner, QStringLiteral("m9"));
    EXPECT_TRUE(made->IsDefault);
    EXPECT_TRUE(made->IsAttached());
    // The count stays at 2, which shows the made book was not written.
    EXPECT_EQ(Count(QStringLiteral("select count(*) from AddressBook")), 2);

    // Once saved, it is m9's default book, found even with an empty logged-in member.
    made->Save();
    EXPECT_EQ(manager.GetDefaultAddressBook(QStringLiteral("m9"), QString())->UniqueID,
              made->UniqueID);
}

// Each given value must match. Owner m2 misses "sub", and "g2" misses for m1. Ids are trimmed, so
// " sub " finds "sub". Titles compare with letter case, so "sub" misses "Sub". The pair
// "Sub"/"utop" finds nothing because no single row has both. With nothing given, or only blanks,
// nothing is found rather than the first row.
TEST_F(Adb, FindersMatchEveryGivenValueAndNothingWhenNoneIsGiven) {
    const struct {
        const char* owner;
        const char* title;
        const char* ecoId;
        const char* uniqueId;
        const char* found; // ECO_ID, "" for none
    } cases[] = {
        {"m1", "", "sub", "", "sub"},     {"m2", "", "sub", "", ""},
        {"m1", "", "g2", "", ""},         {"", "", " sub ", "", "sub"},
        {"m1", "Sub", "", "usub", "sub"}, {"m1", "Sub", "", "utop", ""},
        {"m1", "sub", "", "", ""},        {"", "", "", "", ""},
        {" ", " ", " ", " ", ""},
    };
    for (const auto& c : cases) {
        const auto group =
            manager.FindContactGroup({QLatin1String(c.owner), QLatin1String(c.title),
                                      QLatin1String(c.ecoId), QLatin1String(c.uniqueId)});
        // The criteria are streamed into the failure message, so a failing case can be told apart
        // from the others.
        EXPECT_EQ(group ? group->ECO_ID : QString(), QLatin1String(c.found))
            << c.owner << "/" << c.title << "/" << c.ecoId << "/" << c.uniqueId;
        EXPECT_TRUE(!group || group->IsAttached());
    }

    // The quoted Chinese title still matches exactly, here through a designated initializer.
    auto byTitle = manager.FindContactGroup({.title = kQuotedChinese});
    ASSERT_TRUE(byTitle);
    EXPECT_EQ(byTitle->ECO_ID, QStringLiteral("top"));

    // Gives b2 the same tricky title to test the address-book finder, where the owner must match
    // as well.
    Db().ExecSQL(QStringLiteral("update AddressBook set BookName = %1 where ECO_ID = 'b2'")
                     .arg(SqlQuote(kQuotedChinese))
                     .toUtf8());
    auto book = manager.FindAddressBook({.ownerId = QStringLiteral("m2"), .title = kQuotedChinese});
    ASSERT_TRUE(book);
    EXPECT_EQ(book->ECO_ID, QStringLiteral("b2"));
    EXPECT_FALSE(
        manager.FindAddressBook({.ownerId = QStringLiteral("m1"), .title = kQuotedChinese}));
    // An owner text shaped like an SQL condition matches no row, since it is compared as a value.
    EXPECT_FALSE(manager.FindAddressBook({.ownerId = QStringLiteral("x' or '1'='1")}));
}

// A found contact must carry its phone and e-mail rows, loaded and attached. That is why
// SaveWithParts can write a change made to one of them.
TEST_F(Adb, AFoundContactComesWithItsPartsAttached) {
    TContact& ann =
        Contact(kQuotedChinese, QStringLiteral("m1"), QStringLiteral("b1"), QStringLiteral("top"));
    Phone(ann, "W", "555");
    Email(ann, "1", "ann@example.org");

    auto found = manager.FindContact({.ownerId = QStringLiteral("m1"), .uniqueId = ann.UniqueID});
    ASSERT_TRUE(found);
    EXPECT_EQ(found->FirstName, kQuotedChinese);
    ASSERT_EQ(found->Phones.size(), 1u);
    ASSERT_EQ(found->Emails.size(), 1u);
    EXPECT_TRUE(found->Phones[0]->IsAttached());
    EXPECT_EQ(found->Emails[0]->Contact, ann.ECO_ID);
    // The right ECO_ID under the wrong owner finds nothing.
    EXPECT_FALSE(manager.FindContact({.ownerId = QStringLiteral("m2"), .ecoId = ann.ECO_ID}));

    found->Phones[0]->PhoneNumber = QStringLiteral("556");
    found->SaveWithParts();
    EXPECT_EQ(Text(QStringLiteral("select PhoneNumber from ContactPhone")), QStringLiteral("556"));
}

// Ann gets four phones and two e-mails. Her e-mail of type "1" must be the row's Email even though
// it was saved after type "2". Bob has no group, and Cy belongs to the other member.
TEST_F(Adb, ContactRowsCarryTheirGroupPhonesAndFirstEmail) {
    TContact& ann = Contact(QStringLiteral("Ann"), QStringLiteral("m1"), QStringLiteral("b1"),
                            QStringLiteral("sub"));
    Phone(ann, "W", "111");
    Phone(ann, "M", "222");
    Phone(ann, "F", "333");
    Phone(ann, "H", "444");
    Email(ann, "2", "second@example.org");
    Email(ann, "1", "first@example.org");
    Contact(QStringLiteral("Bob"), QStringLiteral("m1"), QStringLiteral("b1"), QString());
    Contact(QStringLiteral("Cy"), QStringLiteral("m2"), QStringLiteral("b2"), QStringLiteral("g2"));

    const auto all = manager.ListContactNodes({});
    EXPECT_EQ(Names(all), test::Strings({"Ann", "Bob", "Cy"}));
    ASSERT_TRUE(all);
    // Ann's row is picked by first name because the list order is not fixed.
    const auto row = std::find_if(all->begin(), all->end(), [](const RContactNode& n) {
        return n.FirstName == QLatin1String("Ann");
    });
    EXPECT_EQ(row->NodeType, QStringLiteral("2"));
    EXPECT_EQ(row->KindCode, 2);
    EXPECT_EQ(row->Key, ann.UniqueID);
    EXPECT_EQ(row->LoadKey, ann.UniqueID);
    EXPECT_EQ(row->EcoId, ann.ECO_ID);
    EXPECT_EQ(row->EcoType, QStringLiteral("37"));
    // GroupName comes from the group's title, here "Sub", not from its id.
    EXPECT_EQ(row->GroupName, QStringLiteral("Sub"));
    EXPECT_EQ(row->WorkPhone, QStringLiteral("111"));
    EXPECT_EQ(row->MobilePhone, QStringLiteral("222"));
    EXPECT_EQ(row->FaxPhone, QStringLiteral("333"));
    EXPECT_EQ(row->Email, QStringLiteral("first@example.org"));
    EXPECT_EQ(FormatStoredDateTime(row->Created), FormatStoredDateTime(ann.Created));

    // Filters combine: m1 with b2 matches nothing. The condition-shaped owner text also matches
    // nothing.
    const struct {
        const char* owner;
        const char* book;
        const char* group;
        QByteArrayList names;
    } filters[] = {
        {"m1", "", "", {"Ann", "Bob"}}, {"", "b2", "", {"Cy"}},       {"", "", "sub", {"Ann"}},
        {"m1", "b2", "", {}},           {"x' or '1'='1", "", "", {}},
    };
    for (const auto& f : filters) {
        const auto nodes = manager.ListContactNodes(
            {QLatin1String(f.owner), QLatin1String(f.book), QLatin1String(f.group)});
        EXPECT_EQ(Names(nodes), test::Strings(f.names))
            << f.owner << "/" << f.book << "/" << f.group;
        // An empty result comes back as an empty optional, not as an empty list.
        EXPECT_EQ(nodes.has_value(), !f.names.isEmpty());
    }

    // A second office phone makes a second row.
    Phone(ann, "W", "112");
    // Rows are made per phone. A second W phone makes Ann appear twice in the same group.
    EXPECT_EQ(Names(manager.ListContactNodes({.groupId = QStringLiteral("sub")})),
              test::Strings({"Ann", "Ann"}));
}

// Group rows use the group's UniqueID as LoadKey and the book as BookKey. ParentKey is the parent
// group, or the book for a top-level group: "sub" hangs under "top", and "top" under b1. Created
// is parsed from the fixture's stamp, and the unreadable Modified text gives an invalid date.
TEST_F(Adb, GroupRowsHangBelowTheirParentGroupOrTheirBook) {
    const auto nodes = manager.ListGroupNodes(QStringLiteral("m1"));
    EXPECT_EQ(Names(nodes), QStringList({kQuotedChinese, QStringLiteral("Sub")}));
    ASSERT_TRUE(nodes);
    for (const RContactNode& node : *nodes) {
        EXPECT_EQ(node.NodeType, QStringLiteral("1"));
        EXPECT_EQ(node.KindCode, 1);
        EXPECT_EQ(node.LoadKey, QLatin1Char('u') + node.EcoId);
        EXPECT_EQ(node.BookKey, QStringLiteral("b1"));
        EXPECT_EQ(node.ParentKey, node.EcoId == QLatin1String("sub") ? QStringLiteral("top")
                                                                     : QStringLiteral("b1"));
        EXPECT_EQ(node.Created, QDateTime(QDate(2012, 1, 2), QTime(3, 4, 5)));
        EXPECT_FALSE(node.Modified.isValid());
    }
    // An empty member lists the groups of every member, all three. An unknown member gets an empty
    // optional.
    EXPECT_EQ(Names(manager.ListGroupNodes(QString())).size(), 3);
    EXPECT_FALSE(manager.ListGroupNodes(QStringLiteral("m9")));
}

TEST_F(Adb, DeletingAContactTakesItsPartsAlongInOneStep) {
    TContact& ann = Contact(QStringLiteral("Ann"), QStringLiteral("m1"), QStringLiteral("b1"),
                            QStringLiteral("sub"));
    Phone(ann, "W", "111");
    Phone(ann, "M", "222");
    Email(ann, "1", "ann@x.org");
    for (const char* sql :
         {"insert into ContactIM (ECO_ID, UniqueID, Contact, IMNo) values ('i1', 'ui1', '%1', '9')",
          "insert into ContactAddress (ECO_ID, UniqueID, Contact, City) values ('a1', 'ua1', '%1',"
          " 'Rome')"}) {
        Db().ExecSQL(QString::fromLatin1(sql).arg(ann.ECO_ID).toUtf8());
    }
    TContact& bob = Contact(QStringLiteral("Bob"), QStringLiteral("m1"), QStringLiteral("b1"),
                            QStringLiteral("sub"));
    Phone(bob, "W", "333");
    // The counters are set to 2 so the test can see the delete lower them to 1.
    Db().ExecSQL("update AddressBook set ContactCount = 2 where ECO_ID = 'b1'");
    Db().ExecSQL("update ContactGroup set ContactCount = 2 where ECO_ID = 'sub'");
    const auto rows = manager.ListContactNodes({});
    ASSERT_TRUE(rows);
    const RContactNode annRow =
        *std::find_if(rows->begin(), rows->end(),
                      [](const RContactNode& n) { return n.FirstName == QLatin1String("Ann"); });

    // Neither id nor key, or an id and key of different rows: nothing goes.
    RContactNode blank = annRow;
    // Only blanks as the id and no key: refused, and both contacts stay.
    blank.EcoId = QStringLiteral(" ");
    blank.LoadKey.clear();
    RContactNode mixed = annRow;
    // Ann's id with Bob's key does not name one row, so it is refused.
    mixed.LoadKey = bob.UniqueID;
    for (const RContactNode* node : {&blank, &mixed}) {
        EXPECT_FALSE(manager.DeleteContact(*node));
        EXPECT_EQ(Count(QStringLiteral("select count(*) from Contact")), 2);
    }

    // A failing step leaves the contact whole.
    Db().ExecSQL("create trigger no_address before delete on ContactAddress"
                 " begin select raise(abort, 'refused'); end");
    // The trigger aborts the ContactAddress delete. Since phones, e-mails and IM rows are all
    // still there afterwards, the contact and its parts go in one transaction.
    EXPECT_FALSE(manager.DeleteContact(annRow));
    EXPECT_EQ(Count(QStringLiteral("select count(*) from Contact")), 2);
    EXPECT_EQ(Count(QStringLiteral("select count(*) from ContactPhone")), 3);
    EXPECT_EQ(Count(QStringLiteral("select count(*) from ContactEmail")), 1);
    EXPECT_EQ(Count(QStringLiteral("select count(*) from ContactIM")), 1);
    Db().ExecSQL("drop trigger no_address");

    // Removes Ann and every one of her part tables, while Bob's phone stays. Both the book's and
    // the group's ContactCount drop from 2 to 1.
    EXPECT_TRUE(manager.DeleteContact(annRow));
    EXPECT_EQ(Count(QStringLiteral("select count(*) from Contact")), 1);
    const QString annParts = QStringLiteral(" where Contact = ") + SqlQuote(ann.ECO_ID);
    for (const char* table : {"ContactEmail", "ContactIM", "ContactPhone", "ContactAddress"}) {
        EXPECT_EQ(Count(QStringLiteral("select count(*) from ") + QLatin1String(table) + annParts),
                  0)
            << table;
    }
    EXPECT_EQ(Count(QStringLiteral("select count(*) from ContactPhone")), 1) << "Bob's stays";
    EXPECT_EQ(Count(QStringLiteral("select ContactCount from AddressBook where ECO_ID = 'b1'")), 1);
    EXPECT_EQ(Count(QStringLiteral("select ContactCount from ContactGroup where ECO_ID = 'sub'")),
              1);
    // A second delete of the same row reports false.
    EXPECT_FALSE(manager.DeleteContact(annRow)) << "gone already";
}

// The group count is set to 1 on b1 and on "top" so that deleting "top" can be seen to lower the
// book's count to 0.
TEST_F(Adb, DeletingAGroupKeepsItsContactsUngroupedAndLiftsItsChildGroups) {
    Contact(QStringLiteral("Ann"), QStringLiteral("m1"), QStringLiteral("b1"),
            QStringLiteral("top"));
    Contact(QStringLiteral("Bob"), QStringLiteral("m1"), QStringLiteral("b1"),
            QStringLiteral("sub"));
    Db().ExecSQL("update AddressBook set GroupCount = 1 where ECO_ID = 'b1'");
    Db().ExecSQL("update ContactGroup set GroupCount = 1 where ECO_ID = 'top'");

    // By key alone: "top" goes, Ann stays ungrouped, "sub" comes to the top.
    RContactNode keyOnly;
    // The key "utop" alone is enough to name the group.
    keyOnly.LoadKey = QStringLiteral("utop");
    EXPECT_TRUE(manager.DeleteContactGroup(keyOnly));
    EXPECT_EQ(Count(QStringLiteral("select count(*) from ContactGroup where ECO_ID = 'top'")), 0);
    EXPECT_EQ(Count(QStringLiteral("select count(*) from Contact")), 2);
    // Ann keeps her row, but her group becomes empty text.
    EXPECT_EQ(Text(QStringLiteral("select CONTACTGROUP from Contact where FIRSTNAME = 'Ann'")),
              QString());
    // The child group is lifted to the top level, so it now lists under book b1.
    EXPECT_EQ(Text(QStringLiteral("select ParentGroup from ContactGroup where ECO_ID = 'sub'")),
              QString());
    const auto groups = manager.ListGroupNodes(QStringLiteral("m1"));
    ASSERT_TRUE(groups);
    ASSERT_EQ(groups->size(), 1u);
    EXPECT_EQ(groups->front().ParentKey, QStringLiteral("b1"));
    EXPECT_EQ(Count(QStringLiteral("select GroupCount from AddressBook where ECO_ID = 'b1'")), 0);
    // Every contact is still listed.
    EXPECT_EQ(Names(manager.ListContactNodes({.ownerId = QStringLiteral("m1")})),
              test::Strings({"Ann", "Bob"}));

    // By id alone.
    RContactNode idOnly;
    idOnly.EcoId = QStringLiteral("sub");
    EXPECT_TRUE(manager.DeleteContactGroup(idOnly));
    // After "sub" goes by id alone, Bob also has an empty group, so both contacts are ungrouped.
    EXPECT_EQ(Count(QStringLiteral("select count(*) from Contact where CONTACTGROUP = ''")), 2);

    // A failing delete is ignored.
    Db().ExecSQL("drop table ContactGroup");
    RContactNode other;
    other.EcoId = QStringLiteral("g2");
    // With the table gone, the failing delete gives false instead of throwing.
    EXPECT_FALSE(manager.DeleteContactGroup(other));
}

// RefileContacts moves only m1's contacts. Eve is m2's, and the empty id matches nothing, so 2
// comes back. "sub" ends with ContactCount 2, while "top" drops from 1 to 0 since Ann left it and
// Bob had no group.
TEST_F(Adb, RefilingMovesTheMembersContactsAndKeepsTheGroupCounts) {
    TContact& ann = Contact(QStringLiteral("Ann"), QStringLiteral("m1"), QStringLiteral("b1"),
                            QStringLiteral("top"));
    TContact& bob =
        Contact(QStringLiteral("Bob"), QStringLiteral("m1"), QStringLiteral("b1"), QString());
    TContact& theirs = Contact(QStringLiteral("Eve"), QStringLiteral("m2"), QStringLiteral("b2"),
                               QStringLiteral("g2"));
    Db().ExecSQL("update ContactGroup set ContactCount = 1 where ECO_ID in ('top', 'g2')");

    EXPECT_EQ(manager.RefileContacts(QStringLiteral("m1"),
                                     {ann.UniqueID, bob.UniqueID, theirs.UniqueID, QString()},
                                     QStringLiteral("sub")),
              2);
    EXPECT_EQ(Count(QStringLiteral("select count(*) from Contact where CONTACTGROUP = 'sub'")), 2);
    EXPECT_EQ(Text(QStringLiteral("select CONTACTGROUP from Contact where FIRSTNAME = 'Eve'")),
              QStringLiteral("g2"));
    EXPECT_EQ(Count(QStringLiteral("select ContactCount from ContactGroup where ECO_ID = 'sub'")),
              2);
    EXPECT_EQ(Count(QStringLiteral("select ContactCount from ContactGroup where ECO_ID = 'top'")),
              0);
    // Already there: nothing changes.
    EXPECT_EQ(manager.RefileContacts(QStringLiteral("m1"), {ann.UniqueID}, QStringLiteral("sub")),
              0);

    // All or nothing: a failing update leaves every contact where it was.
    Db().ExecSQL("create trigger no_bob before update on Contact when old.FIRSTNAME = 'Bob'"
                 " begin select raise(abort, 'refused'); end");
    // The trigger refuses Bob's update after Ann's could go through. The exception passes out, Ann
    // is still in "sub", and no transaction is left open.
    EXPECT_THROW(manager.RefileContacts(QStringLiteral("m1"), {ann.UniqueID, bob.UniqueID},
                                        QStringLiteral("top")),
                 ESQLiteException);
    EXPECT_EQ(Count(QStringLiteral("select count(*) from Contact where CONTACTGROUP = 'sub'")), 2);
    EXPECT_FALSE(Db().IsTransactionOpen());
}

// EditContact changes only the given fields, so FirstName stays "Ann". The new e-mail replaces the
// text of the single existing e-mail, a mobile phone is added beside the kept office phone, and
// moving into "top" raises its ContactCount to 1.
TEST_F(Adb, EditingAContactChangesTheGivenFieldsAndItsFirstEmailAndPhones) {
    TNewContactInput input;
    input.firstName = QStringLiteral("Ann");
    input.lastName = QStringLiteral("Lee");
    input.email = QStringLiteral("old@x.org");
    input.officePhone = QStringLiteral("111");
    auto ann = manager.AddContact(QStringLiteral("m1"), input);
    ASSERT_TRUE(ann);

    TContactChanges changes;
    changes.lastName = kQuotedChinese;
    changes.email = QStringLiteral("new@x.org");
    changes.mobilePhone = QStringLiteral("222");
    changes.orgName = QStringLiteral("ACME");
    changes.groupId = QStringLiteral("top");
    auto edited = manager.EditContact(QStringLiteral("m1"), ann->UniqueID, changes);
    ASSERT_TRUE(edited);
    auto stored = manager.FindContact({.uniqueId = ann->UniqueID});
    ASSERT_TRUE(stored);
    EXPECT_EQ(stored->FirstName, QStringLiteral("Ann"));
    EXPECT_EQ(stored->LastName, kQuotedChinese);
    EXPECT_EQ(stored->OrgName, QStringLiteral("ACME"));
    EXPECT_EQ(stored->ContactGroup, QStringLiteral("top"));
    ASSERT_EQ(stored->Emails.size(), 1u);
    EXPECT_EQ(stored->Emails[0]->Address, QStringLiteral("new@x.org"));
    ASSERT_EQ(stored->Phones.size(), 2u);
    EXPECT_EQ(Text(QStringLiteral("select PhoneNumber from ContactPhone where PhoneType = 'W'")),
              QStringLiteral("111"));
    EXPECT_EQ(Text(QStringLiteral("select PhoneNumber from ContactPhone where PhoneType = 'M'")),
              QStringLiteral("222"));
    EXPECT_EQ(Count(QStringLiteral("select ContactCount from ContactGroup where ECO_ID = 'top'")),
              1);

    // Another member's id, an unknown id: nothing found.
    EXPECT_FALSE(manager.EditContact(QStringLiteral("m2"), ann->UniqueID, changes));
    // Both a foreign member and an unknown unique id give an empty result rather than an error.
    EXPECT_FALSE(manager.EditContact(QStringLiteral("m1"), QStringLiteral("nope"), changes));
    // No name left: refused, nothing stored.
    TContactChanges nameless;
    // An empty first name and a blank last name leave no name. The edit throws, and neither the
    // name nor the e-mail from these changes is stored.
    nameless.firstName = QString();
    nameless.lastName = QStringLiteral("  ");
    nameless.email = QStringLiteral("x@x.org");
    EXPECT_THROW(manager.EditContact(QStringLiteral("m1"), ann->UniqueID, nameless), ETavloError);
    EXPECT_EQ(Text(QStringLiteral("select FIRSTNAME from Contact")), QStringLiteral("Ann"));
    EXPECT_EQ(Text(QStringLiteral("select Address from ContactEmail")),
              QStringLiteral("new@x.org"));
}

TEST_F(Adb, ManyRowsAreDeletedTogetherOrNotAtAll) {
    TContact& ann = Contact(QStringLiteral("Ann"), QStringLiteral("m1"), QStringLiteral("b1"),
                            QStringLiteral("top"));
    TContact& bob =
        Contact(QStringLiteral("Bob"), QStringLiteral("m1"), QStringLiteral("b1"), QString());
    Phone(ann, "W", "1");
    Phone(bob, "W", "2");
    // Ann is named by id only and Bob by key only; both forms are accepted in a batch.
    RContactNode annRow;
    annRow.EcoId = ann.ECO_ID;
    RContactNode bobRow;
    bobRow.LoadKey = bob.UniqueID;

    Db().ExecSQL("create trigger refuse before delete on Contact when old.FIRSTNAME = 'Bob'"
                 " begin select raise(abort, 'refused'); end");
    // The trigger refuses Bob, so the whole batch reports 0, and Ann and both phones remain.
    EXPECT_EQ(manager.DeleteContacts({annRow, bobRow}), 0);
    EXPECT_EQ(Count(QStringLiteral("select count(*) from Contact")), 2);
    EXPECT_EQ(Count(QStringLiteral("select count(*) from ContactPhone")), 2);
    Db().ExecSQL("drop trigger refuse");
    // A blank node in the middle is skipped, and the other two rows go with their phones.
    EXPECT_EQ(manager.DeleteContacts({annRow, RContactNode(), bobRow}), 2);
    EXPECT_EQ(Count(QStringLiteral("select count(*) from Contact")), 0);
    EXPECT_EQ(Count(QStringLiteral("select count(*) from ContactPhone")), 0);

    RContactNode top;
    top.EcoId = QStringLiteral("top");
    RContactNode theirs;
    theirs.LoadKey = QStringLiteral("ug2");
    // "top" is named by id and "g2" by key. Both are deleted, leaving only "sub".
    EXPECT_EQ(manager.DeleteContactGroups({top, theirs}), 2);
    EXPECT_EQ(Text(QStringLiteral("select group_concat(ECO_ID) from ContactGroup")),
              QStringLiteral("sub"));
}
