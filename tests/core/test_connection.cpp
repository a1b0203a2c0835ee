/*
 * Tests the config reader and the connection manager against throwaway data homes. Each test
 * writes a config file by hand, builds a manager on the folder, and checks which database path it
 * picks, whether it connects, what it reports and what its queries return. Each TEST_F gets a
 * fresh temporary folder, and the loop tests make one per case. Reports are caught by setting
 * OnInfoMessage after construction, so any message the checks see comes from the later
 * GetConnection or GetDatabasePath calls.
 */
#include "core/database_file.h"
#include "core/db_connection_manager.h"
#include "core/sql_text.h"
#include "core/tavlo_config.h"

#include "support/test_support.h"

#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace tavlo;
using tavlo::test::WriteFile;

namespace {

// Puts the given add elements inside appSettings of a configuration document, with CRLF after the
// XML declaration, so each test writes only the key/value pairs it needs.
QByteArray Config(const QByteArray& adds) {
    return "<?xml version=\"1.0\"?>\r\n<configuration><appSettings>" + adds +
           "</appSettings></configuration>";
}

// Home ends in a slash, so the paths below, and the strings they are compared with, are built by
// plain concatenation.
class ConnectionManager : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(dir.isValid()); }
    QString Home() const { return dir.path() + QLatin1Char('/'); }

    QTemporaryDir dir;
};

} // namespace

// The value is taken from the attribute that follows key. With the attributes in the other order,
// the key's own text comes back. Multi-byte UTF-8 and single quotes pass through unchanged, and an
// absent key gives a null string.
TEST(TavloConfigReader, ReadsTheSecondAttributeOfTheMatchingAdd) {
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("tavlo.config"));
    WriteFile(file, Config("<add key=\"DatabaseType\" value=\"Sqlite\"/>"
                           "<add value=\"x.s3db\" key=\"Database\"/>"
                           "<add key=\"Name\" value=\"\xE4\xB8\xAD 'q'\"/>"));
    const TavloConfig config(file);
    EXPECT_EQ(config.GetValue(QStringLiteral("DatabaseType")), QStringLiteral("Sqlite"));
    // The value attribute must follow the key: otherwise the key text is read.
    EXPECT_EQ(config.GetValue(QStringLiteral("Database")), QStringLiteral("Database"));
    EXPECT_EQ(config.GetValue(QStringLiteral("Name")), QString::fromUtf8("\xE4\xB8\xAD 'q'"));
    EXPECT_EQ(config.GetValue(QStringLiteral("Missing")), QString());
}

// A missing file, a file cut off inside an element, and an add placed outside appSettings all read
// as an unset key. None of them throws.
TEST(TavloConfigReader, MissingBrokenOrShapelessFilesReadEmpty) {
    QTemporaryDir dir;
    const QString broken = dir.filePath(QStringLiteral("broken.config"));
    WriteFile(broken, "<configuration><appSettings><add key=\"DatabaseType\" value=\"Sqlite\"");
    const QString noSettings = dir.filePath(QStringLiteral("plain.config"));
    WriteFile(noSettings,
              "<configuration><add key=\"DatabaseType\" value=\"Sqlite\"/></configuration>");
    for (const QString& file :
         {dir.filePath(QStringLiteral("absent.config")), broken, noSettings}) {
        EXPECT_EQ(TavloConfig(file).GetValue(QStringLiteral("DatabaseType")), QString())
            << file.toStdString();
    }
}

// With no config yet, the constructor writes tavlo.config. The first GetConnection creates
// appdata/tavlo.s3db, and the entry list check shows it is the only file in that folder. The
// schema is pinned by its table count and must pass SQLite's integrity check.
TEST_F(ConnectionManager, FirstStartWritesTheConfigurationAndCreatesTheDatabase) {
    DbConnectionManager manager(Home());
    EXPECT_TRUE(QFileInfo::exists(Home() + QStringLiteral("tavlo.config")));
    TSqliteDMConnect* connection = manager.GetConnection();
    ASSERT_NE(connection, nullptr);
    EXPECT_EQ(connection->GetConnectionString(), Home() + QStringLiteral("appdata/tavlo.s3db"));
    EXPECT_EQ(QDir(Home() + QStringLiteral("appdata")).entryList(QDir::Files),
              QStringList({QStringLiteral("tavlo.s3db")}));
    EXPECT_EQ(
        manager
            .OpenQuery(QStringLiteral("select count(*) from sqlite_master where type = 'table'"))
            ->ValueAsInteger(0),
        42);
    EXPECT_EQ(manager.OpenQuery(QStringLiteral("pragma integrity_check"))->ValueAsText(0),
              QStringLiteral("ok"));
    // A second request keeps the one connection.
    EXPECT_EQ(manager.GetConnection(), connection);
}

// Sqlite is matched without regard to case. MySql fails without a report, while MsAccess and an
// empty type fail and report the one fixed message.
TEST_F(ConnectionManager, DatabaseTypeDecidesWhetherAndHowItOpens) {
    struct Case {
        const char* type;
        bool opens;
        bool message;
    };
    const Case cases[] = {{"Sqlite", true, false},
                          {"SQLITE", true, false},
                          {"MySql", false, false},
                          {"MsAccess", false, true},
                          {"", false, true}};
    for (const Case& c : cases) {
        QTemporaryDir home;
        WriteFile(home.filePath(QStringLiteral("tavlo.config")),
                  Config(QByteArray("<add key=\"DatabaseType\" value=\"") + c.type +
                         "\"/><add key=\"Database\" value=\"appdata/tavlo.s3db\"/>"));
        DbConnectionManager manager(home.path());
        QStringList messages;
        manager.OnInfoMessage = [&messages](const QString& text) { messages.append(text); };
        EXPECT_EQ(manager.GetConnection() != nullptr, c.opens) << c.type;
        EXPECT_EQ(messages.isEmpty(), !c.message) << c.type;
        // Checking that the list is not empty first keeps a missing message a test failure rather
        // than a crash in constFirst.
        if (c.message && !messages.isEmpty()) {
            EXPECT_EQ(
                messages.constFirst(),
                QStringLiteral("Database connection has error. Please check \"tavlo.config\"."));
        }
    }
}

TEST_F(ConnectionManager, ConfiguredFileIsUsedOnlyWhenItExists) {
    const QString other = dir.filePath(QStringLiteral("elsewhere/my.s3db"));
    // The file is created first, because a configured path is used only when the file exists.
    CreateDatabaseFile(other);
    WriteFile(Home() + QStringLiteral("tavlo.config"),
              Config("<add key=\"DatabaseType\" value=\"Sqlite\"/><add key=\"Database\" value=\"" +
                     other.toUtf8() + "\"/>"));
    EXPECT_EQ(DbConnectionManager(Home()).GetDatabasePath(), other);

    // A relative path with the old backslashes is read below the data home.
    WriteFile(Home() + QStringLiteral("tavlo.config"),
              Config("<add key=\"DatabaseType\" value=\"Sqlite\"/>"
                     "<add key=\"Database\" value=\"elsewhere\\my.s3db\"/>"));
    // The backslash form is turned into forward slashes below the data home and resolves to the
    // file created above.
    EXPECT_EQ(DbConnectionManager(Home()).GetDatabasePath(),
              Home() + QStringLiteral("elsewhere/my.s3db"));

    // Anything else falls back to the default file, and says so once; the
    // default file itself, not made yet, is no surprise.
    QDir().mkpath(Home() + QStringLiteral("a folder"));
    // message is a fragment that the single report must contain, and nullptr means there must be
    // no report. Naming the default file, which does not exist yet here, falls back to it
    // silently.
    const struct {
        const char* value;
        const char* message; // none: silent
    } fallbacks[] = {
        {"/no/such/file.s3db", "The database \"/no/such/file.s3db\" named in \"tavlo.config\" does "
                               "not exist."},
        {"a folder", "is a folder."},
        {"", "\"tavlo.config\" names no database file."},
        {"  ", "\"tavlo.config\" names no database file."},
        {"appdata/tavlo.s3db", nullptr},
    };
    for (const auto& c : fallbacks) {
        WriteFile(Home() + QStringLiteral("tavlo.config"),
                  Config(QByteArray("<add key=\"DatabaseType\" value=\"Sqlite\"/>"
                                    "<add key=\"Database\" value=\"") +
                         c.value + "\"/>"));
        DbConnectionManager manager(Home());
        QStringList messages;
        manager.OnInfoMessage = [&messages](const QString& text) { messages.append(text); };
        EXPECT_EQ(manager.GetDatabasePath(), Home() + QStringLiteral("appdata/tavlo.s3db"))
            << c.value;
        // A second call must not report again: after two calls the check below expects exactly one
        // message.
        manager.GetDatabasePath();
        if (c.message == nullptr) {
            EXPECT_EQ(messages, QStringList()) << c.value;
            continue;
        }
        ASSERT_EQ(messages.size(), 1) << c.value;
        EXPECT_TRUE(messages.constFirst().contains(QString::fromUtf8(c.message)))
            << messages.constFirst().toStdString();
        EXPECT_TRUE(messages.constFirst().endsWith(QStringLiteral("is used instead.")));
    }
}

// A zero-byte file at the default path makes GetConnection throw an ETavloError that asks for a
// backup. The size check afterwards shows no schema was written into the file.
TEST_F(ConnectionManager, AnEmptyDatabaseFileIsRefusedAndLeftAsItIs) {
    const QString path = Home() + QStringLiteral("appdata/tavlo.s3db");
    QDir().mkpath(Home() + QStringLiteral("appdata"));
    WriteFile(path, "");
    DbConnectionManager manager(Home());
    try {
        manager.GetConnection();
        ADD_FAILURE() << "an empty database file was opened";
    } catch (const ETavloError& e) {
        EXPECT_TRUE(e.Message().contains(QStringLiteral("is empty")));
        EXPECT_TRUE(e.Message().contains(QStringLiteral("Restore a backup")));
    }
    EXPECT_EQ(QFileInfo(path).size(), 0) << "nothing was built over it";
}

// A database made outside the manager keeps only its own table Mine, so no schema is added to it.
// The stale .new file next to it does not stop the open.
TEST_F(ConnectionManager, AnExistingDatabaseIsOpenedAsItIs) {
    const QString path = Home() + QStringLiteral("appdata/tavlo.s3db");
    {
        QDir().mkpath(Home() + QStringLiteral("appdata"));
        TSQLiteDatabase own(path);
        own.ExecSQL("create table Mine (x TEXT)");
    }
    // An interrupted earlier creation left its temporary file behind.
    WriteFile(path + QStringLiteral(".new"), "half");
    DbConnectionManager manager(Home());
    ASSERT_NE(manager.GetConnection(), nullptr);
    EXPECT_EQ(manager.OpenQuery(QStringLiteral("select group_concat(name) from sqlite_master"))
                  ->ValueAsText(0),
              QStringLiteral("Mine"));
}

// NextSeqNo gives one more than the largest TavloSeqNo among the rows whose ParentPost equals the
// parent, and 1 when there are none.
TEST_F(ConnectionManager, NextSeqNoCountsBelowTheParent) {
    DbConnectionManager manager(Home());
    ASSERT_NE(manager.GetConnection(), nullptr);
    EXPECT_EQ(manager.NextSeqNo(QStringLiteral("post"), QStringLiteral("p1")), 1);
    // ' p1 ' with spaces is a different parent, and the empty number adds nothing. For p1, 10 must
    // beat 3, which shows the numbers are compared as numbers, not as text.
    const char* rows[][2] = {{"p1", "3"}, {"p1", "10"}, {" p1 ", "4"}, {"p2", "99"}, {"p1", ""}};
    int n = 0;
    for (const auto& row : rows) {
        const QString id = QString::number(++n);
        manager.Execute(
            QStringLiteral("insert into Post (ECO_ID, UniqueID, ParentPost, TavloSeqNo) "
                           "values (%1, %2, %3, %4)")
                .arg(SqlQuote(QLatin1Char('e') + id), SqlQuote(QLatin1Char('u') + id),
                     SqlQuote(QLatin1String(row[0])), SqlQuote(QLatin1String(row[1]))));
    }
    // The table name matches despite the trailing space and the different case. p1 gives 10+1 = 11
    // and p2 gives 99+1 = 100. A parent containing a quote matches no rows and gives 1.
    EXPECT_EQ(manager.NextSeqNo(QStringLiteral("Post "), QStringLiteral("p1")), 11);
    EXPECT_EQ(manager.NextSeqNo(QStringLiteral("post"), QStringLiteral("p2")), 100);
    EXPECT_EQ(manager.NextSeqNo(QStringLiteral("post"), QStringLiteral("it's")), 1);
}
