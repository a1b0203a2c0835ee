/*
 * Tests the user manager against a fresh application and database made in a temporary folder for
 * each fixture test. The static tests pin the password digest, the rule that compares a typed
 * password with a stored digest or lower-cased password, and the order in which new-user input is
 * checked. The fixture tests create members through CreateMember and then read the resulting rows
 * with plain SQL on the application's own connection. LegacyMembers rewrites a created row so it
 * holds only an older password form, to show how a login adds an Argon2id verifier and how the
 * verifier then takes over.
 */
#include "addressbook/address_book.h"
#include "core/sql_text.h"
#include "services/tavlo_application.h"
#include "users/member_verifier.h"
#include "users/user_manager.h"

#include "support/test_support.h"

#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace tavlo;

namespace {

// Each test gets its own data home, so member numbers start again at 1001 and no rows leak between
// tests.
class Members : public ::testing::Test {
protected:
    // Any ASSERT failing here ends the test before its body runs; the initialise error is printed
    // so a failed connection explains itself.
    void SetUp() override {
        ASSERT_TRUE(dir.isValid());
        // The trailing slash matters because the application is given a folder prefix; the member
        // folder checked later (dir/1001) is created below it.
        app = std::make_unique<TavloApplication>(dir.path() + QLatin1Char('/'));
        app->Initialise();
        ASSERT_TRUE(app->HasConnection()) << app->InitialiseError().toStdString();
    }
    // Reaches the same connection the manager writes through, so the counts and texts read here
    // see its uncommitted-or-not rows exactly as the manager left them.
    TSQLiteDatabase& Db() { return app->Factory()->Connection()->Database(); }
    qint64 Count(const QString& sql) { return test::CountOf(Db(), sql); }
    QString Text(const QString& sql) { return test::TextOf(Db(), sql); }
    // Fills the e-mail, confirmation and sex with fixed valid values so only the name and password
    // vary. A failed check is reported with EXPECT, not ASSERT, so the caller gets a null pointer
    // back and must test it before use.
    std::unique_ptr<TMember> Create(const QString& name,
                                    const QString& password = QStringLiteral("pw")) {
        TUserCheck check;
        auto member = app->UserManager()->CreateMember(
            {name, QStringLiteral("a@example.com"), password, password, QStringLiteral("male")},
            &check);
        EXPECT_TRUE(check.Ok()) << check.message.toStdString();
        return member;
    }

    // Declared before app so it is destroyed after it: the database closes before the temporary
    // folder is removed.
    QTemporaryDir dir;
    std::unique_ptr<TavloApplication> app;
};

} // namespace

// Every digest is 30 upper-case hex characters. The pair abcdef and abcxyz gives one digest, so
// only the first half of the text counts; the upper- and lower-case accented pair gives two, so
// only A to Z are lowered.
TEST(PasswordDigest, DigestsHalfTheUtf16TextAsStoredRowsNeed) {
    const struct {
        const char* password;
        const char* digest;
    } cases[] = {
        {"abc", "70350F6027BCE3713F6B7647308430"},
        {"", "D41D8CD98F00B204E9800998ECF842"},
        {"  \t SeCrEt \r\n", "2CAA4AED768A34B0D71D214C743B1F"},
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
    // The password is streamed into the failure message so a broken case names itself.
    for (const auto& c : cases) {
        EXPECT_EQ(TUserManager::PasswordDigest(QString::fromUtf8(c.password)),
                  QLatin1String(c.digest))
            << c.password;
    }
}

// The rule trims and lower-cases the typed text before comparing: " SECRET " opens a row made from
// "Secret". A row holding the plain lower-cased password is compared as text, so a prefix such as
// "secre" is refused.
TEST(PasswordDigest, TheDigestRuleAcceptsTheDigestOrTheOldLowerCasedPassword) {
    TMember member;
    member.MemberPwd = TUserManager::PasswordDigest(QStringLiteral("Secret"));
    EXPECT_TRUE(TUserManager::MatchesStoredDigest(member, QStringLiteral(" SECRET ")));
    EXPECT_FALSE(TUserManager::MatchesStoredDigest(member, QStringLiteral("secrets")));
    member.MemberPwd = QStringLiteral("secret"); // an older row
    EXPECT_TRUE(TUserManager::MatchesStoredDigest(member, QStringLiteral("  SeCrEt ")));
    EXPECT_FALSE(TUserManager::MatchesStoredDigest(member, QStringLiteral("secre")));
}

// Each case makes every field before the tested one valid, so the message proves which check runs
// at that point. The sex case gives " p " as confirmation, showing the two passwords are compared
// after trimming.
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
        // The five pointers are copied out of the array by position, in the order the comment on
        // input gives.
        const auto [name, email, password, confirmation, sex] = c.input;
        const TUserCheck check = TUserManager::CheckNewUser(
            {QLatin1String(name), QLatin1String(email), QLatin1String(password),
             QLatin1String(confirmation), QLatin1String(sex)});
        EXPECT_EQ(check.message, QLatin1String(c.message)) << c.message;
        EXPECT_EQ(check.field, c.field) << c.message;
    }
}

// The apostrophe in the name checks that it reaches the Contact row intact. The padded, mixed-case
// password is stored as the digest of "secret", and "male" becomes gender M with status N.
TEST_F(Members, ANewMemberGetsExactlyItsStarterData) {
    auto member = Create(QStringLiteral("Ann O'Neil"), QStringLiteral(" Secret "));
    ASSERT_TRUE(member);
    EXPECT_EQ(member->MemberNo, QStringLiteral("1001"));
    const QString id = member->ECO_ID;
    // Counts the rows of a table whose Owner is this member; the id is quoted with SqlQuote before
    // it is put into the SQL.
    const auto owned = [&](const char* table) {
        return Count(QStringLiteral("select count(*) from %1 where Owner = %2")
                         .arg(QLatin1String(table), SqlQuote(id)));
    };
    EXPECT_EQ(
        Text(QStringLiteral("select MEMBERPWD || '|' || STATUS || '|' || GENDER from Member")),
        TUserManager::PasswordDigest(QStringLiteral("secret")) + QStringLiteral("|N|M"));
    EXPECT_EQ(Text(QStringLiteral("select MEMBERPWD from Member")).size(), 30);

    // A new member gets one default address book whose counters say one contact (its own) and
    // three groups.
    EXPECT_EQ(owned("AddressBook"), 1);
    EXPECT_EQ(Text(QStringLiteral(
                  "select BookName || '|' || IsDefault || '|' || ContactCount || '|' || GroupCount"
                  " from AddressBook")),
              QStringLiteral("My Address Book|1|1|3"));
    EXPECT_EQ(owned("Contact"), 1);
    // The member row points at its own contact, which carries the member's name and its one work
    // e-mail.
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
    // Four categories are made for the member, and exactly one of them is marked as the member's
    // root.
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

// Two members are created first so lookups must pick the right one and not just the only row.
TEST_F(Members, FindListLoginAndDelete) {
    Create(QStringLiteral("Ann"));
    Create(QStringLiteral("Bob"));
    TUserManager* users = app->UserManager();
    const auto& all = users->LoadMembers();
    ASSERT_TRUE(all.has_value());
    ASSERT_EQ(all->size(), 2u);
    EXPECT_EQ(all->front()->DisplayName, QStringLiteral("Ann"));
    EXPECT_TRUE(all->front()->IsAttached());

    // With no criteria FindMember returns the first member, Ann.
    EXPECT_EQ(users->FindMember({})->DisplayName, QStringLiteral("Ann"));
    auto bob = users->FindMember({.displayName = QStringLiteral("Bob")});
    ASSERT_TRUE(bob);
    // "PW" opens a member made with "pw" because the digest rule ignores letter case.
    EXPECT_TRUE(TUserManager::MatchesStoredDigest(*bob, QStringLiteral("PW")));
    EXPECT_EQ(users->FindMemberById(bob->ECO_ID)->UniqueID, bob->UniqueID);
    // A name made of quotes and an always-true condition finds no member, so the name is matched
    // as a value.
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

    // Only the member row goes: both members' own contacts are still counted afterwards.
    users->DeleteMember(*bob);
    EXPECT_EQ(Count(QStringLiteral("select count(*) from Member")), 1);
    EXPECT_EQ(Count(QStringLiteral("select count(*) from Contact")), 2); // the member's data stays

    // Called twice on purpose; the remaining member still has a single root activity, so a second
    // call adds none.
    users->EnsureAllActivitiesRoots();
    users->EnsureAllActivitiesRoots();
    EXPECT_EQ(Count(QStringLiteral("select count(*) from Post where isroot = '1'")), 1);
}

namespace {

// What a member row looks like when an older program made it: the digest
// (or the lower-cased password) and no verifier beside it.
class LegacyMembers : public Members {
protected:
    // Creates the member normally, then overwrites MEMBERPWD and removes its verifier row. The
    // reload makes the returned object carry the rewritten password, not the one Create set.
    std::unique_ptr<TMember> Legacy(const QString& name, const QString& storedPwd) {
        auto member = Create(name, QStringLiteral("unused"));
        Db().ExecSQL(QStringLiteral("update Member set MEMBERPWD = %1 where ECO_ID = %2; ")
                         .arg(SqlQuote(storedPwd), SqlQuote(member->ECO_ID))
                         .toUtf8());
        Db().ExecSQL(QStringLiteral("delete from MemberVerifier where Member = %1")
                         .arg(SqlQuote(member->ECO_ID))
                         .toUtf8());
        return app->UserManager()->FindMemberById(member->ECO_ID);
    }
    // Goes through the manager, so a successful call may store a verifier as a side effect.
    bool Opens(const TMember& member, const char* typed) {
        return app->UserManager()->VerifyPassword(member, QString::fromUtf8(typed));
    }
    QString Verifier(const TMember& member) {
        return Text(QStringLiteral("select Verifier from MemberVerifier where Member = %1")
                        .arg(SqlQuote(member.ECO_ID)));
    }
};

} // namespace

// Under the digest alone, "SECRET-000000" opens Ann's account: same first half, letter case
// ignored. The verifier must refuse it.
TEST_F(LegacyMembers, TheVerifierAloneDecidesOnceItExists) {
    // The digest's weakness: half the text, letter case ignored.
    auto ann = Create(QStringLiteral("Ann"), QStringLiteral("Secret-pw-123"));
    ASSERT_TRUE(ann);
    EXPECT_TRUE(TUserManager::MatchesStoredDigest(*ann, QStringLiteral("SECRET-000000")));
    EXPECT_EQ(ann->MemberPwd, TUserManager::PasswordDigest(QStringLiteral("Secret-pw-123")));

    // A new member has its verifier at once: Argon2id, salted.
    EXPECT_TRUE(app->UserManager()->HasVerifier(*ann));
    EXPECT_TRUE(Verifier(*ann).startsWith(QLatin1String("$argon2id$")));
    auto bob = Create(QStringLiteral("Bob"), QStringLiteral("Secret-pw-123"));
    // Two members with one password get different verifiers, so each verifier carries its own
    // salt.
    EXPECT_NE(Verifier(*ann), Verifier(*bob));

    // Surrounding blanks are still trimmed, but letter case and every character now count, and the
    // empty text is refused.
    const struct {
        const char* typed;
        bool opens;
    } cases[] = {
        {"Secret-pw-123", true},  {"  Secret-pw-123\t", true}, {"SECRET-000000", false},
        {"secret-pw-123", false}, {"Secret-pw-12", false},     {"", false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Opens(*ann, c.typed), c.opens) << c.typed;
    }

    // Outside the tests the verifier costs what libsodium calls interactive.
    const QByteArray cheap = qgetenv("TAVLO_TEST_CHEAP_HASH");
    qunsetenv("TAVLO_TEST_CHEAP_HASH");
    const QString full = TMemberVerifiers::MakeVerifier(QStringLiteral("Secret-pw-123"));
    qputenv("TAVLO_TEST_CHEAP_HASH", cheap);
    EXPECT_TRUE(full.startsWith(QLatin1String("$argon2id$v=19$m=65536,t=2,")))
        << full.toStdString();
    EXPECT_TRUE(TMemberVerifiers::Matches(full, QStringLiteral("Secret-pw-123")));
    EXPECT_FALSE(TMemberVerifiers::Matches(full, QStringLiteral("SECRET-000000")));
}

// Covers both older row forms: a digest and a plain lower-cased password. A failed login must not
// store a verifier of the wrong text.
TEST_F(LegacyMembers, AMemberWithoutVerifierGetsOneAtItsNextLogin) {
    const struct {
        const char* name;
        QString stored; // what an older program wrote
    } rows[] = {
        {"Digest", TUserManager::PasswordDigest(QStringLiteral("Secret-pw-123"))},
        {"Clear", QStringLiteral("secret-pw-123")},
    };
    for (const auto& row : rows) {
        auto member = Legacy(QString::fromUtf8(row.name), row.stored);
        ASSERT_FALSE(app->UserManager()->HasVerifier(*member)) << row.name;
        // A wrong password makes nothing.
        EXPECT_FALSE(Opens(*member, "wrong")) << row.name;
        EXPECT_FALSE(app->UserManager()->HasVerifier(*member)) << row.name;
        // The first login goes by the old rule and leaves a verifier of what was typed.
        EXPECT_TRUE(Opens(*member, "Secret-pw-123")) << row.name;
        EXPECT_TRUE(app->UserManager()->HasVerifier(*member)) << row.name;
        // The login only adds the verifier; the in-memory MemberPwd keeps what the older program
        // wrote.
        EXPECT_EQ(member->MemberPwd, row.stored) << "the stored digest is left as it was";
        // From then on the verifier decides.
        EXPECT_FALSE(Opens(*member, "SECRET-000000")) << row.name;
        EXPECT_FALSE(Opens(*member, "SECRET-PW-123")) << row.name;
        EXPECT_TRUE(Opens(*member, "Secret-pw-123")) << row.name;
    }
}

// The update has no where clause, which is enough here because Ann is the only member.
TEST_F(LegacyMembers, APasswordChangedByAnOlderProgramIsFollowed) {
    auto ann = Create(QStringLiteral("Ann"), QStringLiteral("Secret-pw-123"));
    // The other program writes only the digest of the new password.
    Db().ExecSQL(QStringLiteral("update Member set MEMBERPWD = %1")
                     .arg(SqlQuote(TUserManager::PasswordDigest(QStringLiteral("Other-pw-456"))))
                     .toUtf8());
    ann = app->UserManager()->FindMemberById(ann->ECO_ID);
    // After the digest alone changes, the member counts as having no verifier, so the old password
    // no longer opens and the new one opens by the digest rule, leaving a verifier that then
    // refuses a case-changed variant.
    EXPECT_FALSE(app->UserManager()->HasVerifier(*ann));
    EXPECT_FALSE(Opens(*ann, "Secret-pw-123"));
    EXPECT_TRUE(Opens(*ann, "Other-pw-456"));
    EXPECT_TRUE(app->UserManager()->HasVerifier(*ann));
    EXPECT_FALSE(Opens(*ann, "OTHER-PW-000"));
}

// UpdateMember with a password writes the new digest and replaces the verifier; the reload shows
// what was stored.
TEST_F(LegacyMembers, APasswordChangeWritesDigestAndVerifier) {
    auto ann = Create(QStringLiteral("Ann"), QStringLiteral("Secret-pw-123"));
    const QString before = Verifier(*ann);
    ASSERT_TRUE(app->UserManager()
                    ->UpdateMember(*ann, QStringLiteral("Ann"), QStringLiteral("New-pw-789"))
                    .Ok());
    ann = app->UserManager()->FindMemberById(ann->ECO_ID);
    EXPECT_EQ(ann->MemberPwd, TUserManager::PasswordDigest(QStringLiteral("New-pw-789")));
    EXPECT_NE(Verifier(*ann), before);
    EXPECT_TRUE(Opens(*ann, "New-pw-789"));
    EXPECT_FALSE(Opens(*ann, "Secret-pw-123"));
    EXPECT_FALSE(Opens(*ann, "NEW-PW-000"));

    // Deleting the member takes its verifier along; its data stays.
    app->UserManager()->DeleteMember(*ann);
    EXPECT_EQ(Count(QStringLiteral("select count(*) from MemberVerifier")), 0);
}

// Being password-free goes by the member's id, not its display name.
TEST_F(LegacyMembers, OnlyTheBuiltInDemoMemberNeedsNoPassword) {
    // A member a user named "Demo User" before the name was kept.
    auto named = Legacy(QStringLiteral("Zed"), TUserManager::PasswordDigest(QStringLiteral("zpw")));
    Db().ExecSQL("update Member set DISPLAYNAME = 'Demo User'");
    named = app->UserManager()->FindMemberById(named->ECO_ID);
    EXPECT_FALSE(TUserManager::IsPasswordFree(*named));
    EXPECT_FALSE(Opens(*named, ""));
    EXPECT_TRUE(Opens(*named, "zpw"));

    // The built-in one is known by its id, whatever its name.
    Db().ExecSQL(QStringLiteral("update Member set ECO_ID = %1")
                     .arg(SqlQuote(TUserManager::DemoMemberId()))
                     .toUtf8());
    auto demo = app->UserManager()->FindMemberById(TUserManager::DemoMemberId());
    ASSERT_TRUE(demo);
    EXPECT_TRUE(TUserManager::IsPasswordFree(*demo));
    EXPECT_TRUE(Opens(*demo, ""));
}

// Names are compared with letter case and all blanks ignored: "ANN  LEE" and "Ann\tLee" collide
// with "Ann Lee", while one letter more or different does not. The demo names are refused with
// their own message.
TEST_F(Members, NamesThatDifferOnlyByCaseOrBlanksAreRefused) {
    auto ann = Create(QStringLiteral("Ann Lee"));
    auto bob = Create(QStringLiteral("Bob"));
    const struct {
        const char* name;
        const char* message; // "" when the name is free
    } cases[] = {
        {"ann lee", "This user name is already taken, please choose another one."},
        {"AnnLee", "This user name is already taken, please choose another one."},
        {" ANN  LEE ", "This user name is already taken, please choose another one."},
        {"Ann\tLee", "This user name is already taken, please choose another one."},
        {"Demo User", "This user name is kept for the demo user, please choose another one."},
        {"demouser", "This user name is kept for the demo user, please choose another one."},
        {"Ann Leeb", ""},
        {"Anne Lee", ""},
    };
    TUserManager& users = *app->UserManager();
    const qint64 members = Count(QStringLiteral("select count(*) from Member"));
    for (const auto& c : cases) {
        const QString name = QString::fromUtf8(c.name);
        EXPECT_EQ(users.CheckMemberName(name).message, QLatin1String(c.message)) << c.name;
        // The wizard and the command line: refused before anything is stored.
        TUserCheck check;
        const TNewUserInput input{name, QStringLiteral("x@y.z"), QStringLiteral("pw"),
                                  QStringLiteral("pw"), QStringLiteral("female")};
        if (*c.message != '\0') {
            EXPECT_FALSE(users.CreateMember(input, &check)) << c.name;
            EXPECT_EQ(check.message, QLatin1String(c.message)) << c.name;
            EXPECT_EQ(check.field, TUserField::Name) << c.name;
            // Renaming another member to it is refused too, and changes nothing.
            EXPECT_EQ(users.UpdateMember(*bob, name).message, QLatin1String(c.message));
            // A refused rename leaves the in-memory object as it was.
            EXPECT_EQ(bob->DisplayName, QStringLiteral("Bob"));
        }
    }
    // No refused case stored a member.
    EXPECT_EQ(Count(QStringLiteral("select count(*) from Member")), members);
    // A taken name is told before the checks of the later fields.
    TUserCheck check;
    // The e-mail here is malformed, yet the reported field is Name, so the name check runs first.
    users.CreateMember({QStringLiteral("ANN LEE"), QStringLiteral("no-at-sign"), {}, {}, {}},
                       &check);
    EXPECT_EQ(check.field, TUserField::Name);

    // A member keeps its own name, in another spelling too.
    EXPECT_TRUE(users.UpdateMember(*ann, QStringLiteral("ann  lee")).Ok());
    EXPECT_EQ(Text(QStringLiteral("select DISPLAYNAME from Member where ECO_ID = %1")
                       .arg(SqlQuote(ann->ECO_ID))),
              QStringLiteral("ann  lee"));
}
