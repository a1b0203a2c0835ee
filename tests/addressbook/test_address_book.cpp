/*
 * Tests that address book, contact, contact part and group records load from and save back to the
 * database without changing columns they do not edit. The fixture binds a TPersistFactory to the
 * test connection. Records get that factory through SetFactory before they save or resolve
 * references, while the ...Persist loaders take the connection directly. Each test writes rows
 * with raw SQL, reads them through the loaders and checks the stored result again with raw SQL
 * through Text, Count and Column.
 */
#include "addressbook/address_book.h"
#include "core/sql_text.h"

#include "support/test_support.h"

#include <gtest/gtest.h>

using namespace tavlo;

namespace {

class AddressBookData : public test::DatabaseFixture {
protected:
    void SetUp() override {
        DatabaseFixture::SetUp();
        // Runs after the base SetUp, so the factory is bound to the connection the base fixture
        // prepared for this test.
        factory.SetConnection(connection.get());
    }

    // Returns the first column of every row as text, in query order; a query with no rows gives an
    // empty list.
    QStringList Column(const QString& sql) {
        const auto rows = Db().GetTable(sql.toUtf8());
        QStringList values;
        for (int r = 0; r < rows->RowCount(); ++r) {
            rows->MoveTo(r);
            values.append(rows->ValueAsText(0));
        }
        return values;
    }

    TPersistFactory factory;
};

// A contact row as another program leaves it, with every column set.
const char* const kForeignContact =
    "insert into Contact (ECO_ID, ECO_TYPE, CREATED, UNIQUEID, MODIFIED, FIRSTNAME, LASTNAME,"
    " BIRTHDAY, NICKNAME, NOTE, CONTACTGROUP, ADDRESSBOOK, OWNER, ISSELF, ANIVERSARY, URL,"
    " ORGNAME, APPCATEGORIES, TIMEZONE, GEO, JOBTITLE, OCCUPATION, AGENT, MANAGER,"
    " CHINESEBIRTHDAY) values ('c1', '37', '2010-01-02 03:04:05', 'uc1', '2011-06-07 08:09:10',"
    " 'Ann', 'Lee', '1980-05-06 00:00:00', 'Annie', 'note', 'g1', 'b1', 'm1', 1, '', 'http://a',"
    " 'Org', 'cats', '+8', '1,2', 'Boss', 'occ1', 'c7', 'c8', 'lunar')";

} // namespace

TEST_F(AddressBookData, ALoadedBookSavedBackKeepsItsStoredValues) {
    Db().ExecSQL("insert into AddressBook values ('b1', '35', '2009-01-02 03:04:05', 'ub1',"
                 " '2010-11-12 13:14:15', 'Home', 'm1', 1, 7, 3)");
    // || joins the columns into one text, so a single comparison covers all seven; because ||
    // yields NULL when any operand is NULL, a column that Save cleared would also change the
    // result.
    const QString before =
        Text(QStringLiteral("select Created || Modified || IsDefault || ContactCount ||"
                            " GroupCount || BookName || Owner from AddressBook"));

    auto book = TAddressBookPersist(connection.get()).ByUniqueID(QStringLiteral("ub1"));
    ASSERT_TRUE(book);
    EXPECT_TRUE(book->IsDefault);
    EXPECT_EQ(book->ContactCount, 7);
    EXPECT_EQ(book->GroupCount, 3);
    EXPECT_EQ(book->Owner, QStringLiteral("m1"));
    book->SetFactory(&factory);
    book->Save();

    // Still one row: saving a loaded book updates it instead of inserting a copy.
    EXPECT_EQ(Count(QStringLiteral("select count(*) from AddressBook")), 1);
    EXPECT_EQ(Text(QStringLiteral(
                  "select Created || Modified || IsDefault || ContactCount || GroupCount ||"
                  " BookName || Owner from AddressBook")),
              before);
}

// The IMs are inserted as i3, i1, x, i2 and must load as 333, 111, 222: the row of contact other
// is left out, and the rest keep insertion order rather than ECO_ID order.
TEST_F(AddressBookData, ContactPartsLoadInTableOrderAndSaveBackWithTheirContact) {
    Db().ExecSQL(kForeignContact);
    Db().ExecSQL("insert into ContactIM (ECO_ID, UniqueID, IMNo, IMType, Contact) values"
                 " ('i3', 'ui3', '333', '3', 'c1'), ('i1', 'ui1', '111', '1', 'c1'),"
                 " ('x', 'ux', '999', '1', 'other'), ('i2', 'ui2', '222', '2', 'c1')");
    Db().ExecSQL("insert into ContactPhone (ECO_ID, UniqueID, PhoneNumber, PhoneType, Contact)"
                 " values ('p1', 'up1', '555', 'W', 'c1')");

    auto contact = TContactPersist(connection.get()).ByEcoID(QStringLiteral("c1"));
    ASSERT_TRUE(contact);
    ASSERT_EQ(contact->IMs.size(), 3u);
    EXPECT_EQ(contact->IMs[0]->IMNo, QStringLiteral("333"));
    EXPECT_EQ(contact->IMs[1]->IMNo, QStringLiteral("111"));
    EXPECT_EQ(contact->IMs[2]->IMNo, QStringLiteral("222"));
    ASSERT_EQ(contact->Phones.size(), 1u);
    EXPECT_TRUE(contact->Emails.empty());
    EXPECT_TRUE(contact->Addresses.empty());

    // Each part saved on its own, as the editor does.
    contact->SetFactory(&factory);
    // Each number gets a trailing 0 and is saved alone; ordered by ECO_ID the c1 rows read 1110,
    // 2220, 3330, still linked to c1, and the other contact's 999 is untouched.
    for (auto& im : contact->IMs) {
        im->IMNo += QStringLiteral("0");
        im->Save();
    }
    EXPECT_EQ(
        Column(QStringLiteral("select Contact || ':' || IMNo from ContactIM order by ECO_ID")),
        test::Strings({"c1:1110", "c1:2220", "c1:3330", "other:999"}));

    // A part loaded without its contact keeps the contact too.
    auto phone = TContactPhonePersist(connection.get()).ByEcoID(QStringLiteral("p1"));
    ASSERT_TRUE(phone);
    phone->SetFactory(&factory);
    // A phone loaded by itself must write back the Contact value it was read with, so the link to
    // c1 survives the save.
    phone->Save();
    EXPECT_EQ(Text(QStringLiteral("select Contact from ContactPhone")), QStringLiteral("c1"));
}

// Every case saves a fresh address and checks the place names twice, as raw column text and after
// loading by UniqueID; the cases cover multi-byte UTF-8, non-ASCII text with an apostrophe, and
// all three names empty.
TEST_F(AddressBookData, PlaceNamesOfAnAddressRoundTripAsTyped) {
    const struct {
        const char* country;
        const char* province;
        const char* city;
    } cases[] = {
        {"\xE4\xB8\xAD\xE5\x9B\xBD", "\xE5\xB9\xBF\xE4\xB8\x9C", "\xE6\xB7\xB1\xE5\x9C\xB3"},
        {"C\xC3\xB4te d'Ivoire", "Lagunes", "Abidjan"},
        {"", "", ""},
    };
    for (const auto& c : cases) {
        TContactAddress address;
        address.SetFactory(&factory);
        address.Contact = QStringLiteral("c1");
        address.AddressType = QStringLiteral("H");
        address.Country = QString::fromUtf8(c.country);
        address.Province = QString::fromUtf8(c.province);
        address.City = QString::fromUtf8(c.city);
        address.Save();

        EXPECT_EQ(Text(QStringLiteral("select Country from ContactAddress where UniqueID = ") +
                       SqlQuote(address.UniqueID)),
                  address.Country);
        auto loaded = TContactAddressPersist(connection.get()).ByUniqueID(address.UniqueID);
        ASSERT_TRUE(loaded);
        EXPECT_EQ(loaded->Country, address.Country);
        EXPECT_EQ(loaded->Province, address.Province);
        EXPECT_EQ(loaded->City, address.City);
    }
}

// Only FirstName is changed before saving a contact that has every column set; the joined text of
// the columns the record does not edit must match before and after.
TEST_F(AddressBookData, ColumnsTheDesktopDoesNotUseSurviveLoadAndSave) {
    Db().ExecSQL(kForeignContact);
    const QString columns = QStringLiteral(
        "select CREATED || '|' || BIRTHDAY || '|' || ISSELF || '|' || ANIVERSARY || '|' ||"
        " OCCUPATION || '|' || AGENT || '|' || MANAGER || '|' || CONTACTGROUP || '|' ||"
        " ADDRESSBOOK || '|' || APPCATEGORIES || '|' || GEO from Contact");
    const QString before = Text(columns);

    auto contact = TContactPersist(connection.get()).ByUniqueID(QStringLiteral("uc1"));
    ASSERT_TRUE(contact);
    EXPECT_TRUE(contact->IsSelf);
    // The empty ANIVERSARY text loads as an invalid QDateTime, not as a default date.
    EXPECT_FALSE(contact->Aniversary.isValid());
    contact->SetFactory(&factory);
    contact->FirstName = QStringLiteral("Anna");
    contact->Save();

    EXPECT_EQ(Text(columns), before);
    EXPECT_EQ(Text(QStringLiteral("select FIRSTNAME from Contact")), QStringLiteral("Anna"));
}

// An apostrophe, a newline, SQL comment text and multi-byte characters must all be stored as
// values and loaded back exactly.
TEST_F(AddressBookData, AContactKeepsItsValuesAndAnUnsetDateStaysUnset) {
    TContact contact;
    contact.SetFactory(&factory);
    contact.Owner = QStringLiteral("m1");
    contact.FirstName = QString::fromUtf8("O'Hara \xE5\xB0\x8F\xE6\x98\x8E");
    contact.Birthday = QDateTime(QDate(1975, 12, 31), QTime(0, 0));
    contact.Note = QStringLiteral("line one\nline two; -- not SQL");
    contact.ChineseBirthday = QString::fromUtf8("\xE5\x86\xAC\xE6\x9C\x88");
    contact.Save();

    // The expected row shows Save filling ECO_TYPE with 37, BIRTHDAY as yyyy-MM-dd hh:mm:ss, the
    // unset anniversary as an empty string rather than NULL (a NULL would make the whole || result
    // NULL), and ISSELF as 0.
    EXPECT_EQ(Text(QStringLiteral(
                  "select ECO_TYPE || '|' || BIRTHDAY || '|' || ANIVERSARY || '|' || ISSELF"
                  " from Contact")),
              QStringLiteral("37|1975-12-31 00:00:00||0"));
    auto loaded = TContactPersist(connection.get()).ByUniqueID(contact.UniqueID);
    ASSERT_TRUE(loaded);
    EXPECT_EQ(loaded->FirstName, contact.FirstName);
    EXPECT_EQ(loaded->Birthday, contact.Birthday);
    EXPECT_FALSE(loaded->Aniversary.isValid());
    EXPECT_EQ(loaded->Note, contact.Note);
    EXPECT_EQ(loaded->ChineseBirthday, contact.ChineseBirthday);
}

// An Owner of only blanks counts as none: Save throws ETavloError and no row is left behind.
TEST_F(AddressBookData, AContactWithoutOwnerIsNotStored) {
    TContact contact;
    contact.SetFactory(&factory);
    contact.LastName = QStringLiteral("Nobody's");
    contact.Owner = QStringLiteral("  ");
    EXPECT_THROW(contact.Save(), ETavloError);
    EXPECT_EQ(Count(QStringLiteral("select count(*) from Contact")), 0);
}

TEST_F(AddressBookData, SaveWithPartsBindsNewPartsAndIsAllOrNothing) {
    TContact contact;
    contact.SetFactory(&factory);
    contact.Owner = QStringLiteral("m1");
    for (const char* type : {"W", "M"}) {
        auto phone = std::make_unique<TContactPhone>();
        phone->PhoneType = QLatin1String(type);
        contact.Phones.push_back(std::move(phone));
    }
    contact.Emails.push_back(std::make_unique<TContactEmail>());
    contact.SaveWithParts();
    // Parts added without a Contact value must be bound to the new contact's ECO_ID: two phones
    // and one e-mail give three rows holding that id.
    EXPECT_EQ(Column(QStringLiteral(
                  "select Contact from ContactPhone union all select Contact from ContactEmail")),
              QStringList({contact.ECO_ID, contact.ECO_ID, contact.ECO_ID}));

    // A part that cannot be stored undoes the contact and the parts before it.
    TContact second;
    second.SetFactory(&factory);
    second.Owner = QStringLiteral("m1");
    second.IMs.push_back(std::make_unique<TContactIM>());
    // The address below reuses ECO_ID a1, so its insert fails with ESQLiteException; one Contact
    // row and no ContactIM rows afterwards show that the second contact and its IM were undone.
    Db().ExecSQL("insert into ContactAddress (ECO_ID, UniqueID) values ('a1', 'ua1')");
    auto clash = std::make_unique<TContactAddress>();
    clash->ECO_ID = QStringLiteral("a1");
    second.Addresses.push_back(std::move(clash));
    EXPECT_THROW(second.SaveWithParts(), ESQLiteException);
    EXPECT_EQ(Count(QStringLiteral("select count(*) from Contact")), 1);
    EXPECT_EQ(Count(QStringLiteral("select count(*) from ContactIM")), 0);
}

// top has an empty parent id and gets no parent; sub resolves both its book and its parent; lost
// points at ids no row has, so both lookups return null instead of throwing.
TEST_F(AddressBookData, ReferencesResolveToAttachedRowsOrToNothing) {
    Db().ExecSQL("insert into AddressBook (ECO_ID, UniqueID, BookName) values ('b1', 'ub1', 'B')");
    Db().ExecSQL("insert into ContactGroup (ECO_ID, UniqueID, Title, AddressBook, ParentGroup)"
                 " values ('top', 'utop', 'Top', 'b1', ''), ('sub', 'usub', 'Sub', 'b1', 'top'),"
                 " ('lost', 'ulost', 'Lost', 'gone', 'gone')");
    TContactGroupPersist persist(connection.get());
    const struct {
        const char* group;
        const char* book;   // expected ECO_ID, "" for none
        const char* parent; // expected ECO_ID, "" for none
    } cases[] = {{"top", "b1", ""}, {"sub", "b1", "top"}, {"lost", "", ""}};
    for (const auto& c : cases) {
        auto group = persist.ByEcoID(QLatin1String(c.group));
        ASSERT_TRUE(group) << c.group;
        group->SetFactory(&factory);
        const auto book = group->LoadAddressBook();
        const auto parent = group->LoadParentGroup();
        EXPECT_EQ(book ? book->ECO_ID : QString(), QLatin1String(c.book)) << c.group;
        EXPECT_EQ(parent ? parent->ECO_ID : QString(), QLatin1String(c.parent)) << c.group;
        EXPECT_TRUE(!parent || parent->IsAttached());
    }
    // An unresolvable id is still carried, not cleared.
    EXPECT_EQ(persist.ByEcoID(QStringLiteral("lost"))->ParentGroup, QStringLiteral("gone"));

    // A contact never given a factory cannot resolve references: LoadContactGroup throws
    // ETavloError rather than returning null.
    TContact unattached;
    unattached.ContactGroup = QStringLiteral("top");
    EXPECT_THROW(unattached.LoadContactGroup(), ETavloError);
}
