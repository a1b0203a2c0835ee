/*
 * Tests the vCard codec and the address book's vCard import and export. WriteVCard turns a
 * TContact and a group title into version 3.0 or 4.0 text. ReadVCards parses any number of cards
 * into TVCard entries, each a contact and a group title, plus TVCardError entries that carry line
 * numbers. The codec tests round-trip a fully filled contact, check each version's own property
 * forms and read cards shaped the way other programs write them. The VCardBook fixture then drives
 * AdbManager's import and export against the test database, checking stored rows, groups, counts,
 * per-card rollback and progress reports.
 */
#include "addressbook/adb_manager.h"
#include "addressbook/vcard.h"
#include "core/sqlite_database.h"

#include "support/test_support.h"

#include <gtest/gtest.h>

using namespace tavlo;

namespace {

// Builds a QString from UTF-8 bytes, so source literals with Chinese text keep their characters.
QString U(const char* utf8) {
    return QString::fromUtf8(utf8);
}

// A contact with every field the codec maps, in Chinese where names go.
std::unique_ptr<TContact> FullContact() {
    // Values contain commas, semicolons, backslashes and a newline, all of which vCard text must
    // escape; the UniqueID is 32 hex digits so version 4.0 can write it as a dashed urn:uuid.
    auto contact = std::make_unique<TContact>();
    contact->UniqueID = QStringLiteral("0123456789abcdef0123456789abcdef");
    contact->FirstName = U("三丰");
    contact->LastName = U("张");
    contact->NickName = U("老张, the sage");
    contact->OrgName = U("武当派; Wudang\\Sect");
    contact->JobTitle = U("掌门");
    contact->Url = QStringLiteral("https://example.org/a,b;c");
    // Long enough to be folded, and with every character that is escaped.
    contact->Note = U("第一行: a,b;c\\d\n第二行 ") + QString(40, QChar(0x6C34));
    contact->Birthday = QDateTime(QDate(1247, 4, 9), QTime(0, 0));
    contact->Aniversary = QDateTime(QDate(2001, 12, 31), QTime(0, 0));
    for (const char* address : {"zsf@wudang.cn", "second@example.org", "third@example.org"}) {
        auto email = std::make_unique<TContactEmail>();
        email->Address = QLatin1String(address);
        // The type code is the 1-based position, so the round trip also shows that each e-mail
        // keeps its own type; IMs below do the same.
        email->EmailType = QString::number(contact->Emails.size() + 1);
        contact->Emails.push_back(std::move(email));
    }
    // Each number ends in its kind letter, so a kind mapped to the wrong letter shows up as a
    // mismatched kind=number pair.
    for (const char* kind : {"W", "M", "F", "H", "V", "O"}) {
        auto phone = std::make_unique<TContactPhone>();
        phone->PhoneType = QLatin1String(kind);
        phone->PhoneNumber = QStringLiteral("+86 10 5555 000") + QLatin1String(kind);
        contact->Phones.push_back(std::move(phone));
    }
    for (const char* number : {"10001", "xmpp:zsf@jabber.cn", "skype:zhang"}) {
        auto im = std::make_unique<TContactIM>();
        im->IMNo = QLatin1String(number);
        im->IMType = QString::number(contact->IMs.size() + 1);
        contact->IMs.push_back(std::move(im));
    }
    for (const char* kind : {"H", "W"}) {
        auto address = std::make_unique<TContactAddress>();
        address->AddressType = QLatin1String(kind);
        address->ExtendedAddress = U("紫霄宫; 2F");
        address->StreetAddress = QLatin1String(kind) + U(" 武当山路 1 号, 南岩");
        address->City = U("十堰");
        address->Province = U("湖北");
        address->PostalCode = QStringLiteral("442714");
        address->Country = U("中国");
        contact->Addresses.push_back(std::move(address));
    }
    return contact;
}

// The mapped fields of a contact, one text each, parts in a fixed order.
QStringList Fields(const TContact& c) {
    // Dates shrink to their ISO date. Emails and IMs keep their order while phones and addresses
    // are sorted, so the comparison lets a codec regroup phones and addresses but still requires
    // every value.
    QStringList fields = {c.UniqueID,
                          c.FirstName,
                          c.LastName,
                          c.NickName,
                          c.OrgName,
                          c.JobTitle,
                          c.Url,
                          c.Note,
                          c.Birthday.date().toString(Qt::ISODate),
                          c.Aniversary.date().toString(Qt::ISODate)};
    for (const auto& e : c.Emails) {
        fields << e->EmailType + QLatin1Char('=') + e->Address;
    }
    QStringList phones;
    for (const auto& p : c.Phones) {
        phones << p->PhoneType + QLatin1Char('=') + p->PhoneNumber;
    }
    phones.sort();
    fields << phones;
    for (const auto& i : c.IMs) {
        fields << i->IMType + QLatin1Char('=') + i->IMNo;
    }
    QStringList addresses;
    for (const auto& a : c.Addresses) {
        addresses << QStringList{a->AddressType, a->ExtendedAddress, a->StreetAddress, a->City,
                                 a->Province,    a->PostalCode,      a->Country}
                         .join(QLatin1Char('|'));
    }
    addresses.sort();
    fields << addresses;
    return fields;
}

// The group title holds a comma. As the phone-book case shows, a bare comma separates categories
// and only the first becomes the group title, so the writer has to escape it for the title to come
// back whole.
TEST(VCard, EveryMappedFieldSurvivesARoundTripThroughBothVersions) {
    const auto contact = FullContact();
    for (const TVCardVersion version : {TVCardVersion::V30, TVCardVersion::V40}) {
        const QByteArray text = WriteVCard(*contact, U("朋友, 老友"), version);
        SCOPED_TRACE(text.toStdString());
        bool folded = false;
        for (const QByteArray& line : text.split('\n')) {
            EXPECT_LE(line.size(), 76) << "75 octets and the CR";
            folded = folded || line.startsWith(' ');
        }
        EXPECT_TRUE(folded);
        EXPECT_TRUE(text.endsWith("END:VCARD\r\n"));
        const TVCardReadResult read = ReadVCards(text);
        // The streamed message is built only when the assertion fails, so errors[0] is read only
        // when errors is non-empty.
        ASSERT_TRUE(read.errors.empty()) << read.errors[0].message.toStdString();
        ASSERT_EQ(read.cards.size(), 1u);
        EXPECT_EQ(Fields(*read.cards[0].contact), Fields(*contact));
        EXPECT_EQ(read.cards[0].groupTitle, U("朋友, 老友"));
    }
}

// Version 3.0 writes FN as last name then first name with no space, N as last;first, dashed dates,
// X-ANNIVERSARY and TYPE=CELL for the M kind. Version 4.0 writes yyyymmdd dates, a plain
// ANNIVERSARY, lower-case lists such as work,voice for W, and the UID as urn:uuid split
// 8-4-4-4-12.
TEST(VCard, WritesTheVersionsOwnForms) {
    const auto contact = FullContact();
    const QByteArray v3 = WriteVCard(*contact, QString(), TVCardVersion::V30);
    const QByteArray v4 = WriteVCard(*contact, QString(), TVCardVersion::V40);
    for (const char* expected : {"VERSION:3.0\r\n", "FN:张三丰\r\n", "N:张;三丰;;;\r\n",
                                 "BDAY:1247-04-09\r\n", "X-ANNIVERSARY:2001-12-31\r\n",
                                 "TEL;TYPE=CELL:", "UID:0123456789abcdef0123456789abcdef\r\n"}) {
        EXPECT_TRUE(v3.contains(expected)) << expected;
    }
    for (const char* expected :
         {"VERSION:4.0\r\n", "BDAY:12470409\r\n", "ANNIVERSARY:20011231\r\n",
          "TEL;TYPE=work,voice:", "UID:urn:uuid:01234567-89ab-cdef-0123-456789abcdef\r\n"}) {
        EXPECT_TRUE(v4.contains(expected)) << expected;
    }
    // Written with an empty group title, a card carries no CATEGORIES line at all.
    EXPECT_FALSE(v3.contains("CATEGORIES"));
}

struct ForeignCase {
    const char* what;
    const char* text;
    // first|last|group|uid, then e-mails, phones (kind=number) and the first
    // address's street|city, each joined by blanks.
    const char* names;
    const char* emails;
    const char* phones;
    const char* address;
};

// Cards as the RFCs show them and as common address books write them.
const ForeignCase kForeign[] = {
    {"RFC 2426 example",
     "BEGIN:VCARD\r\nVERSION:3.0\r\nFN:Frank Dawson\r\nORG:Lotus Development Corporation\r\n"
     "ADR;TYPE=WORK,POSTAL,PARCEL:;;6544 Battleford Drive\r\n ;Raleigh;NC;27613-3502;U.S.A.\r\n"
     "TEL;TYPE=VOICE,MSG,WORK:+1-919-676-9515\r\nTEL;TYPE=FAX,WORK:+1-919-676-9564\r\n"
     "EMAIL;TYPE=INTERNET,PREF:Frank_Dawson@Lotus.com\r\n"
     "EMAIL;TYPE=INTERNET:fdawson@earthlink.net\r\nURL:http://home.earthlink.net/~fdawson\r\n"
     "END:VCARD\r\n",
     "Frank|Dawson||", "Frank_Dawson@Lotus.com fdawson@earthlink.net",
     "F=+1-919-676-9564 W=+1-919-676-9515", "6544 Battleford Drive|Raleigh"},
    {"RFC 6350 example",
     "BEGIN:VCARD\nVERSION:4.0\nFN:Simon Perreault\nN:Perreault;Simon;;;ing. jr,M.Sc.\n"
     "BDAY:--0203\nANNIVERSARY:20090808T1430-0500\nGENDER:M\nLANG;PREF=1:fr\n"
     "ORG;TYPE=work:Viagenie\nADR;TYPE=work:;Suite D2-630;2875 Laurier;\n Quebec;QC;G1V 2M2;"
     "Canada\nTEL;VALUE=uri;TYPE=\"work,voice\";PREF=1:tel:+1-418-656-9254;ext=102\n"
     "TEL;VALUE=uri;TYPE=\"work,cell,voice,video,text\":tel:+1-418-262-6501\n"
     "EMAIL;TYPE=work:simon.perreault@viagenie.ca\nGEO;TYPE=work:geo:46.772673,-71.282945\n"
     "KEY;TYPE=work;VALUE=uri:http://www.viagenie.ca/simon.perreault/simon.asc\n"
     "TZ:-0500\nURL;TYPE=home:http://nomis80.org\n"
     "UID:urn:uuid:F81D4FAE-7DEC-11D0-A765-00A0C91E6BF6\nEND:VCARD\n",
     "Simon|Perreault||f81d4fae7dec11d0a76500a0c91e6bf6", "simon.perreault@viagenie.ca",
     "M=+1-418-262-6501 W=+1-418-656-9254;ext=102", "2875 Laurier|Quebec"},
    {"phone book export: groups, type lists, a photo blob, categories",
     "BEGIN:VCARD\r\nVERSION:3.0\r\nPRODID:-//Apple Inc.//iPhone OS 17.0//EN\r\n"
     "N:Appleseed;Johnny;;;\r\nFN:Johnny Appleseed\r\n"
     "item1.EMAIL;type=INTERNET;type=HOME;type=pref:johnny@example.com\r\n"
     "item1.X-ABLabel:_$!<Other>!$_\r\nTEL;type=CELL;type=VOICE;type=pref:+1 555 0100\r\n"
     "TEL;type=HOME;type=VOICE:+1 555 0101\r\nTEL;type=IPHONE:+1 555 0102\r\n"
     "item2.ADR;type=HOME;type=pref:;;1 Infinite Loop;Cupertino;CA;95014;United States\r\n"
     "PHOTO;ENCODING=b;TYPE=JPEG:/9j/4AAQSkZJRgABAQAAAQABAAD/2wBDAAgGBgcGBQgHBwcJCQgKDBQNDA\r\n"
     " sLDBkSEw8UHRofHh0aHBwgJC4nICIsIxwcKDcpLDAxNDQ0Hyc5PTgyPC4zNDL/2wBDAQkJCQwLDBgN\r\n"
     "CATEGORIES:Friends,myContacts\r\nX-QQ:123456\r\n"
     "UID:6B29FC40-CA47-1067-B31D-00DD010662DA\r\nEND:VCARD\r\n",
     "Johnny|Appleseed|Friends|", "johnny@example.com", "H=+1 555 0101 M=+1 555 0100 O=+1 555 0102",
     "1 Infinite Loop|Cupertino"},
    {"2.1 with quoted-printable, charsets, bare types and an unindented photo",
     "BEGIN:VCARD\r\nVERSION:2.1\r\n"
     "N;CHARSET=UTF-8;ENCODING=QUOTED-PRINTABLE:=E5=BC=A0;=E4=B8=89;;;\r\n"
     "TEL;CELL;VOICE:13800000000\r\nTEL;WORK;FAX:010-1234\r\n"
     "EMAIL;INTERNET:zs@example.cn\r\n"
     "ADR;HOME;CHARSET=ISO-8859-1;ENCODING=QUOTED-PRINTABLE:;;M=FCllerstra=DFe 1;M=\r\n"
     "=FCnchen;;80331;\r\n"
     "PHOTO;ENCODING=BASE64;TYPE=JPEG:\r\n/9j/"
     "4AAQSkZJRgABAQAAAQABAAD\r\nsLDBkSEw8UHRofHh0aHBwg\r\n\r\n"
     "NOTE;ENCODING=QUOTED-PRINTABLE:a=0D=0Ab\r\nEND:VCARD\r\n",
     "三|张||", "zs@example.cn", "F=010-1234 M=13800000000", "Müllerstraße 1|München"},
};

QString Joined(const QStringList& list) {
    return list.join(QLatin1Char(' '));
}

TEST(VCard, ReadsCardsAsOtherProgramsWriteThem) {
    // Sorted kind=number pairs show how type lists collapse to one letter. A list with CELL gives
    // M even beside WORK; FAX gives F beside WORK; HOME gives H; VOICE with WORK gives W; an
    // unknown type gives O. A tel: prefix is dropped but ;ext is kept.
    for (const ForeignCase& c : kForeign) {
        SCOPED_TRACE(c.what);
        const TVCardReadResult read = ReadVCards(QByteArray(c.text));
        ASSERT_TRUE(read.errors.empty()) << read.errors[0].message.toStdString();
        ASSERT_EQ(read.cards.size(), 1u);
        const TContact& contact = *read.cards[0].contact;
        // The text after the third bar is the expected uid. When it is empty the check uses an
        // empty string instead of the read UniqueID, so only the 4.0 example checks that its
        // urn:uuid comes back lower-cased without prefix or dashes.
        const QString uid = QString::fromUtf8(c.names).section(QLatin1Char('|'), 3);
        // The first case has FN and no N, so its first and last names are expected to come from FN
        // alone.
        EXPECT_EQ(QStringList({contact.FirstName, contact.LastName, read.cards[0].groupTitle,
                               uid.isEmpty() ? QString() : contact.UniqueID})
                      .join(QLatin1Char('|')),
                  U(c.names));
        QStringList emails, phones;
        for (const auto& e : contact.Emails) {
            emails << e->Address;
        }
        for (const auto& p : contact.Phones) {
            phones << p->PhoneType + QLatin1Char('=') + p->PhoneNumber;
        }
        phones.sort();
        EXPECT_EQ(Joined(emails), U(c.emails));
        EXPECT_EQ(Joined(phones), U(c.phones));
        // Every case has an ADR. Folded continuation lines, a quoted-printable soft line break and
        // a Latin-1 charset must all be undone before street and city match.
        ASSERT_FALSE(contact.Addresses.empty());
        EXPECT_EQ(contact.Addresses[0]->StreetAddress + QLatin1Char('|') +
                      contact.Addresses[0]->City,
                  U(c.address));
    }
}

// The 4.0 anniversary carries a time and a UTC offset but keeps its calendar date. The 2.1 note's
// encoded CR LF must come out as one newline, its bare HOME type must give address type H, and the
// phone-book card's extension property must become its only IM.
TEST(VCard, DetailsOfForeignCards) {
    const TVCardReadResult rfc = ReadVCards(QByteArray(kForeign[1].text));
    const TContact& simon = *rfc.cards.at(0).contact;
    EXPECT_FALSE(simon.Birthday.isValid()) << "a birthday without year has no date here";
    EXPECT_EQ(simon.Aniversary.date(), QDate(2009, 8, 8));
    EXPECT_EQ(simon.OrgName, QStringLiteral("Viagenie"));
    const TVCardReadResult v21 = ReadVCards(QByteArray(kForeign[3].text));
    const TContact& zhang = *v21.cards.at(0).contact;
    EXPECT_EQ(zhang.Note, QStringLiteral("a\nb")) << "line ends as the writer keeps them";
    EXPECT_EQ(zhang.Addresses.at(0)->AddressType, QStringLiteral("H"));
    const TVCardReadResult apple = ReadVCards(QByteArray(kForeign[2].text));
    ASSERT_EQ(apple.cards.at(0).contact->IMs.size(), 1u);
    EXPECT_EQ(apple.cards.at(0).contact->IMs[0]->IMNo, QStringLiteral("123456"));
}

// An error names the faulty line, or the card's BEGIN for faults of the whole card: 8 lacks a
// colon, 15 has VERSION 5.0, 20 holds an N that is not valid UTF-8, 22 begins a card with no N, 26
// is a stray line outside any card, and 31 begins a card cut off before END.
TEST(VCard, ABrokenCardIsReportedByLineAndTheOthersAreStillRead) {
    const QByteArray good = "BEGIN:VCARD\nVERSION:3.0\nN:Good;One;;;\nEND:VCARD\n";
    const QByteArray text = good + // lines 1-4
                            "BEGIN:VCARD\nVERSION:3.0\nN:Bad;Colon\nno colon here\nEND:VCARD\n" +
                            good +                                                  // 10-13
                            "BEGIN:VCARD\nVERSION:5.0\nN:A;B\nEND:VCARD\n" +        // 14-17
                            "BEGIN:VCARD\nVERSION:3.0\nN:\xff\xfe;x\nEND:VCARD\n" + // 18-21
                            "BEGIN:VCARD\nVERSION:3.0\nEMAIL:x@y\nEND:VCARD\n" +    // 22-25
                            "stray\n" +                                             // 26
                            good +                                                  // 27-30
                            "BEGIN:VCARD\nVERSION:3.0\nN:Cut;Off;;;\n";             // 31-33
    const TVCardReadResult read = ReadVCards(text);
    EXPECT_EQ(read.cards.size(), 3u);
    std::vector<int> lines;
    for (const TVCardError& error : read.errors) {
        lines.push_back(error.line);
    }
    EXPECT_EQ(lines, (std::vector<int>{8, 15, 20, 22, 26, 31}));
    for (const TVCard& card : read.cards) {
        EXPECT_EQ(card.contact->LastName, QStringLiteral("Good"));
    }
}

class VCardBook : public test::DatabaseFixture {
protected:
    void SetUp() override {
        DatabaseFixture::SetUp();
        factory.SetConnection(connection.get());
    }
    QByteArray Card(const char* last, const char* city) {
        return QByteArray("BEGIN:VCARD\nVERSION:3.0\nN:") + last +
               ";X;;;\nEMAIL:x@example.org\nADR:;;1 Road;" + city + ";;;\nUID:uid-" + last +
               "\nEND:VCARD\n";
    }
    TPersistFactory factory;
    // Declared after factory, so the manager is built with a pointer to an already constructed
    // factory; SetUp binds the connection to it later.
    AdbManager book{&factory};
};

TEST_F(VCardBook, ImportStoresEachCardReimportUpdatesAndExportGivesItBack) {
    const auto full = FullContact();
    const QByteArray file = WriteVCard(*full, U("朋友"), TVCardVersion::V30) +
                            "BEGIN:VCARD\nVERSION:3.0\nN:Broken\nbroken line\nEND:VCARD\n" +
                            QByteArray(kForeign[2].text);
    // One-based number of the broken card's bad line: the count of LFs before it, plus one.
    const int brokenLine = static_cast<int>(file.left(file.indexOf("broken line")).count('\n')) + 1;
    // The second round must match both good cards by UID and update them, replacing rather than
    // appending parts, so every count stays at its first-round value: 6+3 phones, 3+1 e-mails, 2+1
    // addresses, one member in each group named by a card and ContactCount 2.
    for (const int round : {1, 2}) {
        SCOPED_TRACE(round);
        const TVCardImportReport report = book.ImportVCards(QStringLiteral("m1"), file);
        EXPECT_EQ(report.imported, round == 1 ? 2 : 0);
        EXPECT_EQ(report.updated, round == 1 ? 0 : 2);
        ASSERT_EQ(report.skipped.size(), 1u);
        EXPECT_EQ(report.skipped[0].line, brokenLine);
        EXPECT_EQ(Count(QStringLiteral("select count(*) from Contact where OWNER = 'm1'")), 2);
        EXPECT_EQ(Count(QStringLiteral("select count(*) from ContactPhone")), 6 + 3);
        EXPECT_EQ(Count(QStringLiteral("select count(*) from ContactEmail")), 3 + 1);
        EXPECT_EQ(Count(QStringLiteral("select count(*) from ContactAddress")), 2 + 1);
        EXPECT_EQ(Text(QStringLiteral("select group_concat(Title || '=' || ContactCount, ' ') from"
                                      " (select * from ContactGroup order by Title)")),
                  U("Friends=1 朋友=1"));
        EXPECT_EQ(Count(QStringLiteral("select ContactCount from AddressBook where Owner = 'm1'")),
                  2);
    }
    // Exported as 4.0 and read back, the stored contact must equal the source, even though it was
    // imported from 3.0.
    const TVCardReadResult exported = ReadVCards(
        book.ExportVCards({.ownerId = QStringLiteral("m1"), .version = TVCardVersion::V40}));
    ASSERT_EQ(exported.cards.size(), 2u);
    EXPECT_TRUE(exported.errors.empty());
    const auto stored =
        std::find_if(exported.cards.begin(), exported.cards.end(),
                     [&](const TVCard& c) { return c.contact->UniqueID == full->UniqueID; });
    ASSERT_NE(stored, exported.cards.end());
    EXPECT_EQ(Fields(*stored->contact), Fields(*full));
    EXPECT_EQ(stored->groupTitle, U("朋友"));

    auto friends = book.FindContactGroup(
        {.ownerId = QStringLiteral("m1"), .title = QStringLiteral("Friends")});
    ASSERT_TRUE(friends);
    const TVCardReadResult group = ReadVCards(
        book.ExportVCards({.ownerId = QStringLiteral("m1"), .groupId = friends->ECO_ID}));
    ASSERT_EQ(group.cards.size(), 1u);
    EXPECT_EQ(group.cards[0].contact->LastName, QStringLiteral("Appleseed"));
    EXPECT_TRUE(book.ExportVCards({}).isEmpty()) << "no member, no contacts";
}

TEST_F(VCardBook, AFailingCardLeavesNothingAndAnotherMembersContactIsNotTouched) {
    // In SQLite, RAISE(ABORT) backs out only the failing statement and leaves the transaction
    // open. The import must still drop the second card's contact and e-mail, keep the first card
    // and count only it. The expected 8 is the second card's BEGIN, since Card writes seven lines.
    Db().ExecSQL("create trigger refuse before insert on ContactAddress when new.City = 'Boom'"
                 " begin select raise(abort, 'refused'); end");
    const TVCardImportReport report =
        book.ImportVCards(QStringLiteral("m1"), Card("Ok", "Paris") + Card("Fails", "Boom"));
    EXPECT_EQ(report.imported, 1);
    ASSERT_EQ(report.skipped.size(), 1u);
    EXPECT_EQ(report.skipped[0].line, 8);
    EXPECT_EQ(Count(QStringLiteral("select count(*) from Contact")), 1);
    EXPECT_EQ(Count(QStringLiteral("select count(*) from ContactEmail")), 1);
    EXPECT_EQ(Count(QStringLiteral("select ContactCount from AddressBook")), 1);

    // The same UID for another member makes that member's own contact, twice the same.
    for (const int round : {1, 2}) {
        const TVCardImportReport other =
            book.ImportVCards(QStringLiteral("m2"), Card("Ok", "Rome"));
        // Weighting updates by 10 separates the rounds in one check: round one must give 1 import
        // and no update (1), round two no import and 1 update (10).
        EXPECT_EQ(other.imported + other.updated * 10, round == 1 ? 1 : 10);
    }
    EXPECT_EQ(Text(QStringLiteral("select group_concat(OWNER || ':' || City, ' ') from (select"
                                  " c.OWNER, a.City from Contact c join ContactAddress a on"
                                  " a.Contact = c.ECO_ID order by c.OWNER)")),
              QStringLiteral("m1:Paris m2:Rome"));
}

// An error that ends the transaction itself (as a full disk does) stops the
// import: the cards of the runs committed before stay, whole and counted;
// none of the stopped run is kept, and the report says from which card on.
TEST_F(VCardBook, AnErrorThatEndsTheTransactionStopsTheImportKeepingWholeRuns) {
    // RAISE(ROLLBACK) ends the whole transaction, unlike ABORT. The test expects commits in runs
    // of 250 cards: card 254 fails inside the second run, so cards 250 to 254 are gone, the first
    // 250 stay, and stoppedAtLine is 7 × 250 + 1 = 1751, the BEGIN of card 250.
    Db().ExecSQL("create trigger refuse before insert on ContactAddress when new.City = 'Stop'"
                 " begin select raise(rollback, 'disk full'); end");
    constexpr int kPerTransaction = 250;
    QByteArray file;
    for (int i = 0; i < kPerTransaction + 10; ++i) {
        const QByteArray last = "Card" + QByteArray::number(i);
        file += Card(last.constData(), i == kPerTransaction + 4 ? "Stop" : "Paris");
    }
    const TVCardImportReport report = book.ImportVCards(QStringLiteral("m1"), file);
    EXPECT_TRUE(report.Stopped());
    EXPECT_TRUE(report.stoppedBy.contains(QStringLiteral("disk full")))
        << report.stoppedBy.toStdString();
    EXPECT_EQ(report.stoppedAtLine, 7 * kPerTransaction + 1); // seven lines a card
    EXPECT_EQ(report.imported, kPerTransaction);
    EXPECT_TRUE(report.skipped.empty());
    EXPECT_EQ(Count(QStringLiteral("select count(*) from Contact")), kPerTransaction);
    EXPECT_EQ(Count(QStringLiteral("select count(*) from ContactAddress")), kPerTransaction);
    EXPECT_EQ(Count(QStringLiteral("select ContactCount from AddressBook")), kPerTransaction);
}

} // namespace

// The callback receives (cards done, total) after each card, ending at (3, 3). Exporting by
// contactUniqueIds returns only those of the owner's contacts that are listed; an id with no
// contact is ignored, and another owner gets nothing for the same ids.
TEST_F(VCardBook, ImportTellsItsProgressAndExportTakesTheChosenContacts) {
    std::vector<std::pair<int, int>> steps;
    const TVCardImportReport report = book.ImportVCards(
        QStringLiteral("m1"), Card("One", "A") + Card("Two", "B") + Card("Three", "C"), QString(),
        [&](int done, int total) { steps.emplace_back(done, total); });
    EXPECT_EQ(report.imported, 3);
    EXPECT_EQ(steps, (std::vector<std::pair<int, int>>{{1, 3}, {2, 3}, {3, 3}}));

    const QStringList chosen = {QStringLiteral("uid-One"), QStringLiteral("uid-Three"),
                                QStringLiteral("someone-else's")};
    const TVCardReadResult two = ReadVCards(
        book.ExportVCards({.ownerId = QStringLiteral("m1"), .contactUniqueIds = chosen}));
    QStringList names;
    for (const TVCard& card : two.cards) {
        names << card.contact->LastName;
    }
    names.sort();
    EXPECT_EQ(names, (QStringList{QStringLiteral("One"), QStringLiteral("Three")}));
    EXPECT_TRUE(
        book.ExportVCards({.ownerId = QStringLiteral("m2"), .contactUniqueIds = chosen}).isEmpty());
}
