#include "support/test_support.h"

#include <QFileInfo>
#include <QProcess>
#include <QProcessEnvironment>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

struct Result {
    int code = -1;
    QString out;
    QString err;
};

// Runs the built tavlo-cli with its own temporary data home.
Result RunCli(const QStringList& arguments, const QString& home) {
    QProcess process;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("TAVLO_HOME"), home);
    process.setProcessEnvironment(env);
    process.start(QStringLiteral(TAVLO_CLI_PATH), arguments);
    if (!process.waitForFinished(60000)) {
        process.kill();
        return {};
    }
    return {process.exitCode(), QString::fromUtf8(process.readAllStandardOutput()),
            QString::fromUtf8(process.readAllStandardError())};
}

} // namespace

TEST(CommandLine, InfoCreatesTheStorageOnAnEmptyHomeAndReportsIt) {
    QTemporaryDir home;
    const QString path = home.path() + QStringLiteral("/data");
    const Result first = RunCli({QStringLiteral("info")}, path);
    ASSERT_EQ(first.code, 0) << first.err.toStdString();
    EXPECT_EQ(first.err, QString());
    const QStringList lines = first.out.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    ASSERT_EQ(lines.size(), 5) << first.out.toStdString();
    EXPECT_EQ(lines[0], QStringLiteral("DataHome\t") + path + QLatin1Char('/'));
    EXPECT_EQ(lines[1], QStringLiteral("ConfigFile\t") + path + QStringLiteral("/tavlo.config"));
    EXPECT_EQ(lines[2],
              QStringLiteral("Database\t") + path + QStringLiteral("/appdata/tavlo.s3db"));
    EXPECT_EQ(lines[3], QStringLiteral("SettingsFile\t") + path + QStringLiteral("/Global.ini"));
    EXPECT_EQ(lines[4], QStringLiteral("Tables\t42"));
    EXPECT_TRUE(QFileInfo::exists(path + QStringLiteral("/appdata/tavlo.s3db")));

    // --home wins over the environment; a second run reuses what is there.
    const QString other = home.path() + QStringLiteral("/other");
    const Result second = RunCli({QStringLiteral("--home"), other, QStringLiteral("info")}, path);
    ASSERT_EQ(second.code, 0) << second.err.toStdString();
    EXPECT_TRUE(second.out.startsWith(QStringLiteral("DataHome\t") + other));
}

TEST(CommandLine, BadArgumentsGiveAClearMessageAndExitCodeTwo) {
    QTemporaryDir home;
    const struct {
        QStringList arguments;
        const char* message;
    } cases[] = {
        {{}, "no command given"},
        {{QStringLiteral("frobnicate")}, "unknown command 'frobnicate'"},
        {{QStringLiteral("--home")}, "--home needs a folder"},
        {{QStringLiteral("--colour"), QStringLiteral("info")}, "unknown option '--colour'"},
        {{QStringLiteral("info"), QStringLiteral("--bogus")}, "Unknown option 'bogus'"},
        {{QStringLiteral("info"), QStringLiteral("extra")}, "unexpected argument 'extra'"},
    };
    for (const auto& c : cases) {
        const Result result = RunCli(c.arguments, home.path());
        EXPECT_EQ(result.code, 2) << c.message;
        EXPECT_TRUE(result.err.contains(QLatin1String(c.message))) << result.err.toStdString();
        EXPECT_EQ(result.out, QString());
    }
    // Nothing was created for a wrong command line.
    EXPECT_FALSE(QFileInfo::exists(home.filePath(QStringLiteral("tavlo.config"))));

    const Result help = RunCli({QStringLiteral("--help")}, home.path());
    EXPECT_EQ(help.code, 0);
    EXPECT_TRUE(help.out.contains(QStringLiteral("info")));
}

TEST(CommandLine, AnUnusableHomeFailsWithExitCodeOne) {
    QTemporaryDir home;
    tavlo::test::WriteFile(home.filePath(QStringLiteral("file")), "x");
    const Result result = RunCli({QStringLiteral("info")}, home.filePath(QStringLiteral("file")));
    EXPECT_EQ(result.code, 1);
    EXPECT_FALSE(result.err.isEmpty());
}
