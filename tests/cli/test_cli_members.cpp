#include "cli/cli_run.h"
#include "core/sql_text.h"
#include "core/sqlite_database.h"
#include "users/user_manager.h"

#include <QProcess>
#include <QProcessEnvironment>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

using CliRun = tavlo::test::CliResult;

// tavlo-cli on the data home; password: $TAVLO_PASSWORD, none when null.
CliRun Cli(const QString& home, const QStringList& arguments, const QString& password = {}) {
    return tavlo::test::RunCli(arguments, home, password);
}

CliRun AddUser(const QString& home, const QString& name, const QString& password) {
    return Cli(home,
               {QStringLiteral("user"), QStringLiteral("add"), QStringLiteral("--name"), name,
                QStringLiteral("--email"), QStringLiteral("x@example.com"), QStringLiteral("--sex"),
                QStringLiteral("female")},
               password);
}

// A command that logs the member in.
CliRun LogIn(const QString& home, const QString& name, const QString& password) {
    return Cli(home, {QStringLiteral("categories"), QStringLiteral("--user"), name}, password);
}

// Changes the data home's database as another program would.
void Change(const QString& home, const QString& sql) {
    tavlo::TSQLiteDatabase db(home + QStringLiteral("/appdata/tavlo.s3db"));
    db.ExecSQL(sql.toUtf8());
}

class CommandLineMembers : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(dir.isValid()); }
    QString Home() const { return dir.path(); }
    QTemporaryDir dir;
};

} // namespace

TEST_F(CommandLineMembers, TheVerifierRefusesWhatTheDigestLetsThrough) {
    ASSERT_EQ(AddUser(Home(), QStringLiteral("Ann"), QStringLiteral("Secret-pw-123")).code, 0);
    // Same first half, other case: the stored digest alone would open Ann.
    const CliRun weak = LogIn(Home(), QStringLiteral("Ann"), QStringLiteral("SECRET-000000"));
    EXPECT_EQ(weak.code, 1);
    EXPECT_TRUE(weak.err.contains(QLatin1String("Password is error"))) << weak.err.toStdString();
    EXPECT_EQ(LogIn(Home(), QStringLiteral("Ann"), QStringLiteral("Secret-pw-123")).code, 0);

    // A member from an older version: the digest only, no verifier yet.
    Change(Home(), QStringLiteral("delete from MemberVerifier"));
    Change(Home(), QStringLiteral("update Member set MEMBERPWD = %1")
                       .arg(tavlo::SqlQuote(
                           tavlo::TUserManager::PasswordDigest(QStringLiteral("Other-pw-456")))));
    EXPECT_EQ(LogIn(Home(), QStringLiteral("Ann"), QStringLiteral("wrong")).code, 1);
    EXPECT_EQ(LogIn(Home(), QStringLiteral("Ann"), QStringLiteral("Other-pw-456")).code, 0);
    // The first login left the verifier: the look-alike is refused from now on.
    EXPECT_EQ(LogIn(Home(), QStringLiteral("Ann"), QStringLiteral("OTHER-PW-000")).code, 1);
}

TEST_F(CommandLineMembers, NamesTakenInAnotherSpellingOrKeptForTheDemoAreRefused) {
    ASSERT_EQ(AddUser(Home(), QStringLiteral("Ann Lee"), QStringLiteral("pw")).code, 0);
    for (const char* name : {"ann lee", "AnnLee", "Demo User", "demo  user"}) {
        const CliRun refused = AddUser(Home(), QString::fromUtf8(name), QStringLiteral("pw"));
        EXPECT_EQ(refused.code, 1) << name;
        EXPECT_TRUE(refused.err.contains(QLatin1String("This user name is"))) << name;
    }
    const CliRun list = Cli(Home(), {QStringLiteral("user"), QStringLiteral("list")});
    EXPECT_EQ(list.out.count(QLatin1Char('\n')), 1) << list.out.toStdString();
}

TEST_F(CommandLineMembers, AMemberAUserNamedDemoUserNeedsItsPassword) {
    ASSERT_EQ(AddUser(Home(), QStringLiteral("Zed"), QStringLiteral("zed-pw")).code, 0);
    // Named so by an older version, which let anyone in without a password.
    Change(Home(), QStringLiteral("update Member set DISPLAYNAME = 'Demo User'"));
    const CliRun none = LogIn(Home(), QStringLiteral("Demo User"), QString());
    EXPECT_EQ(none.code, 1);
    EXPECT_TRUE(none.err.contains(QLatin1String("no password given"))) << none.err.toStdString();
    EXPECT_EQ(LogIn(Home(), QStringLiteral("Demo User"), QStringLiteral("wrong")).code, 1);
    EXPECT_EQ(LogIn(Home(), QStringLiteral("Demo User"), QStringLiteral("zed-pw")).code, 0);

    // The built-in demo member, known by its id, needs none.
    Change(Home(), QStringLiteral("update Member set ECO_ID = %1")
                       .arg(tavlo::SqlQuote(tavlo::TUserManager::DemoMemberId())));
    const CliRun demo = LogIn(Home(), QStringLiteral("Demo User"), QString());
    EXPECT_EQ(demo.code, 0) << demo.err.toStdString();
}
