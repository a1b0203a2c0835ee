/*
 * Tests how the upgrader runs the numbered SQL scripts in a data home's DtUpdt folder. Each test
 * builds and initialises a full application on a fresh folder and adds a Log table. Every
 * statement a script runs leaves a number in Log, and Logged reads those numbers back joined by
 * commas.
 */
#include "core/data_upgrader.h"
#include "services/tavlo_application.h"

#include "support/test_support.h"

#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace tavlo;
using tavlo::test::WriteFile;

namespace {

class DataUpgrader : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(dir.isValid());
        app = std::make_unique<TavloApplication>(Home());
        app->Initialise();
        ASSERT_TRUE(app->HasConnection());
        app->ConnectionManager()->Execute(QStringLiteral("create table Log (n INTEGER)"));
    }
    QString Home() const { return dir.path() + QLatin1Char('/'); }
    // Writes DtUpdt/res_sql_N.sql. The numbers chosen in the tests show which scripts are read.
    void Script(int number, const QByteArray& text) {
        WriteFile(Home() + QStringLiteral("DtUpdt/res_sql_%1.sql").arg(number), text);
    }
    QString Logged() {
        return app->ConnectionManager()
            ->OpenQuery(QStringLiteral("select group_concat(n, ',') from Log"))
            ->ValueAsText(0);
    }

    QTemporaryDir dir;
    std::unique_ptr<TavloApplication> app;
};

} // namespace

// Each line runs on its own, so the invalid line and the blank line do not stop the lines after
// them. Scripts 3 and 51 run, but 52 does not.
TEST_F(DataUpgrader, RunsEveryLineOfEveryPresentScriptAndSkipsFailures) {
    Script(3, "insert into Log values (1)\r\n"
              "this is not sql\r\n"
              "\r\n"
              "insert into Log values (2)\r\n");
    Script(51, "insert into Log values (51)");
    Script(52, "insert into Log values (52)"); // beyond the last number
    app->RunStartupUpgrade();
    EXPECT_EQ(Logged(), QStringLiteral("1,2,51"));
    // The start-up run keeps the scripts: they run again at the next start.
    EXPECT_TRUE(QFileInfo::exists(Home() + QStringLiteral("DtUpdt/res_sql_3.sql")));
    app->RunStartupUpgrade();
    EXPECT_EQ(Logged(), QStringLiteral("1,2,51,1,2,51"));
}

TEST_F(DataUpgrader, UpdateRunRemovesTheScriptFolder) {
    Script(1, "insert into Log values (7)\n");
    // Unlike the start-up run, the update run deletes DtUpdt after running its scripts.
    app->RunDataUpgrade();
    EXPECT_EQ(Logged(), QStringLiteral("7"));
    EXPECT_FALSE(QFileInfo::exists(Home() + QStringLiteral("DtUpdt")));

    // No folder: nothing happens and nothing is reported.
    TDataUpgrader upgrader(*app->ConnectionManager(), Home());
    // With the folder gone, loading gives an empty text, Run counts zero and DeleteScriptLibrary
    // returns false.
    EXPECT_EQ(upgrader.LoadScriptLibrary(), QString());
    EXPECT_EQ(upgrader.Run(), 0);
    EXPECT_FALSE(upgrader.DeleteScriptLibrary());
}
