#include "addressbook/address_book.h"
#include "core/sql_text.h"
#include "services/tavlo_application.h"
#include "users/user_manager.h"

#include "support/test_support.h"

#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace tavlo;

namespace {

class Members : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(dir.isValid());
        app = std::make_unique<TavloApplication>(dir.path() + QLatin1Char('/'));
        app->Initialise();
        ASSERT_TRUE(app->HasConnection()) << app->InitialiseError().toStdString();
    }
    TSQLiteDatabase& Db() { return app->Factory()->Connection()->Database(); }
    qint64 Count(const QString& sql) { return test::CountOf(Db(), sql); }
    QString Text(const QString& sql) { return test::TextOf(Db(), sql); }
    std::unique_ptr<TMember> Create(const QString& name,
                                    const QString& password = QStringLiteral("pw")) {
        TUserCheck check;
        auto member = app->UserManager()->CreateMember(
            {name, QStringLiteral("a@example.com"), password, password, QStringLiteral("male")},
            &check);
        EXPECT_TRUE(check.Ok()) << check.message.toStdString();
        return member;
    }

    QTemporaryDir dir;
    std::unique_ptr<TavloApplication> app;
};

} // namespace

TEST(PasswordDigest, DigestsHalfTheUtf16TextAsStoredRowsNeed) {
    const struct {
        const char* password;
        const char* digest;
    } cases[] = {
        {"abc", "70350F6027BCE3713F6B7647308430"},
        {"", "D41D8CD98F00B204E9800998ECF842"},
        {"  \t SeCrEt \r\n", "2C0D7EE4567F7E08BFD9175B516A18"},
        {"abcdef", "CE1473CF80C6B3FDA8E3DFC006ADC3"},
        {"abcxyz", "CE1473CF80C6B3FDA8E3DFC006ADC3"}, // same first half, same digest
        {"\xC3\x84"
         "b",
         "EC389917DE55CD6C07BCEDD9432519"}, // only A to Z are lowered
        {"\xC3\xA4"
         "b",
         "DFE7308C9E9895B3C293B84C1DD4C2"},
        {"\xE4\xB8\xAD\xE6\x96\x87\xE5\xAF\x86\xE7\xA0\x81", "73C6C8CD2F94355EF015E5265D5E65"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(TUserManager::PasswordDigest(QString::fromUtf8(c.password)),
                  QLatin1String(c.digest))
            << c.password;
    }
}

TEST(PasswordDigest, LoginAcceptsTheDigestOrTheOldLowerCasedPassword) {
    TMember member;
    member.MemberPwd = TUserManager::PasswordDigest(QStringLiteral("Secret"));
    EXPECT_TRUE(TUserManager::CheckPassword(member, QStringLiteral(" SECRET ")));
    EXPECT_FALSE(TUserManager::CheckPassword(member, QStringLiteral("secrets")));
    member.MemberPwd = QStringLiteral("secret"); // an older row
    EXPECT_TRUE(TUserManager::CheckPassword(member, QStringLiteral("  SeCrEt ")));
    EXPECT_FALSE(TUserManager::CheckPassword(member, QStringLiteral("secre")));
}

TEST(NewUser, ChecksComeInOrderWithTheirMessages) {
    const struct {
        const char* input[5]; // name, e-mail, password, confirmation, sex
        const char* message;
        TUserField field;
    } cases[] = {
        {{"  ", "a@b", "p", "p", "male"}, "Please input user name.", TUserField::Name},
        {{"Ann", " ", "p", "p", "male"}, "Please input your E-mail.", TUserField::Email},
        {{"Ann", "ann.example.com", "p", "p", "male"},
         "E-mail format is error, please retry.",
         TUserField::Email},
        {{"Ann", "a@b", " ", " ", "male"}, "Please input your password.", TUserField::Password},
        {{"Ann", "a@b", "p1", "p2", "male"},
         "two passwords must be the same.",
         TUserField::Password},
        {{"Ann", "a@b", "p", " p ", ""}, "Please select sex.", TUserField::Sex},
        {{"Ann", "a@b", "p", "p", "female"}, "", TUserField::None},
    };
    for (const auto& c : cases) {
        const auto [name, email, password, confirmation, sex] = c.input;
        const TUserCheck check = TUserManager::CheckNewUser(
            {QLatin1String(name), QLatin1String(email), QLatin1String(password),
             QLatin1String(confirmation), QLatin1String(sex)});
        EXPECT_EQ(check.message, QLatin1String(c.message)) << c.message;
        EXPECT_EQ(check.field, c.field) << c.message;
    }
}

TEST_F(Members, ANewMemberGetsExactlyItsStarterData) {
    auto member = Create(QStringLiteral("Ann O'Neil"), QStringLiteral(" Secret "));
    ASSERT_TRUE(member);
    EXPECT_EQ(member->MemberNo, QStringLiteral("1001"));
    const QString id = member->ECO_ID;
    const auto owned = [&](const char* table) {
        return Count(QStringLiteral("select count(*) from %1 where Owner = %2")
                         .arg(QLatin1String(table), SqlQuote(id)));
    };
    EXPECT_EQ(
        Text(QStringLiteral("select MEMBERPWD || '|' || STATUS || '|' || GENDER from Member")),
        TUserManager::PasswordDigest(QStringLiteral("secret")) + QStringLiteral("|N|M"));
    EXPECT_EQ(Text(QStringLiteral("select MEMBERPWD from Member")).size(), 30);

    EXPECT_EQ(owned("AddressBook"), 1);
    EXPECT_EQ(Text(QStringLiteral(
                  "select BookName || '|' || IsDefault || '|' || ContactCount || '|' || GroupCount"
                  " from AddressBook")),
              QStringLiteral("My Address Book|1|1|3"));
    EXPECT_EQ(owned("Contact"), 1);
    EXPECT_EQ(Text(QStringLiteral("select SELFCONTACT from Member")),
              Text(QStringLiteral("select ECO_ID from Contact")));
    EXPECT_EQ(Text(QStringLiteral("select FIRSTNAME from Contact")), QStringLiteral("Ann O'Neil"));
    EXPECT_EQ(
        Text(QStringLiteral(
            "select Address || '|' || EmailType || '|' || DisplayOrder || '|' || IsPrimary || '|'"
            " || IsDisplay from ContactEmail")),
        QStringLiteral("a@example.com|W|1|1|1"));
    EXPECT_EQ(Count(QStringLiteral("select count(*) from ContactEmail")), 1);
    EXPECT_EQ(
        Text(QStringLiteral("select group_concat(Title, ',') from ContactGroup where Owner = %1")
                 .arg(SqlQuote(id))),
        QStringLiteral("Classmates,Friends,Family"));
    EXPECT_EQ(owned("SubjectCategory"), 4);
    EXPECT_EQ(Count(QStringLiteral("select count(*) from SubjectCategory where FORMEMBERROOT = 1")),
              1);
    EXPECT_EQ(Count(QStringLiteral("select count(*) from BlogServiceAccount where Member = %1")
                        .arg(SqlQuote(id))),
              1);
    EXPECT_TRUE(QFileInfo(dir.filePath(QStringLiteral("1001"))).isDir());

    // The next member gets the next number.
    EXPECT_EQ(Create(QStringLiteral("Bob"))->MemberNo, QStringLiteral("1002"));
}

TEST_F(Members, FindListLoginAndDelete) {
    Create(QStringLiteral("Ann"));
    Create(QStringLiteral("Bob"));
    TUserManager* users = app->UserManager();
    const auto& all = users->LoadMembers();
    ASSERT_TRUE(all.has_value());
    ASSERT_EQ(all->size(), 2u);
    EXPECT_EQ(all->front()->DisplayName, QStringLiteral("Ann"));
    EXPECT_TRUE(all->front()->IsAttached());

    EXPECT_EQ(users->FindMember({})->DisplayName, QStringLiteral("Ann"));
    auto bob = users->FindMember({.displayName = QStringLiteral("Bob")});
    ASSERT_TRUE(bob);
    EXPECT_TRUE(TUserManager::CheckPassword(*bob, QStringLiteral("PW")));
    EXPECT_EQ(users->FindMemberById(bob->ECO_ID)->UniqueID, bob->UniqueID);
    EXPECT_FALSE(users->FindMember({.displayName = QStringLiteral("x' or '1'='1")}));

    // Saving a loaded member keeps what it did not set itself.
    Db().ExecSQL(
        "update Member set BIRTHDAY = '1980/5/6', TAVLOSERVER = 's9' where DISPLAYNAME = 'Bob'");
    bob = users->FindMemberById(bob->ECO_ID);
    bob->Headline = QStringLiteral("hello");
    bob->Save();
    EXPECT_EQ(
        Text(QStringLiteral(
            "select BIRTHDAY || '|' || TAVLOSERVER || '|' || HEADLINE || '|' || (SELFCONTACT <> '')"
            " from Member where DISPLAYNAME = 'Bob'")),
        QStringLiteral("1980/5/6|s9|hello|1"));

    users->DeleteMember(*bob);
    EXPECT_EQ(Count(QStringLiteral("select count(*) from Member")), 1);
    EXPECT_EQ(Count(QStringLiteral("select count(*) from Contact")), 2); // the member's data stays

    users->EnsureAllActivitiesRoots();
    users->EnsureAllActivitiesRoots();
    EXPECT_EQ(Count(QStringLiteral("select count(*) from Post where isroot = '1'")), 1);
}
