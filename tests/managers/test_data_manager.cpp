#include "core/appl_params.h"
#include "core/sql_text.h"
#include "managers/data_manager.h"
#include "managers/file_manager.h"
#include "model/stored_files.h"

#include "support/test_support.h"

#include <QDate>
#include <QDir>
#include <QFileInfo>

#include <gtest/gtest.h>

using namespace tavlo;
using tavlo::test::ReadFile;
using tavlo::test::WriteFile;

namespace {

class DataManager : public test::DatabaseFixture {
protected:
    void SetUp() override {
        DatabaseFixture::SetUp();
        factory.SetConnection(connection.get());
        home = dir.path() + QStringLiteral("/");
    }
    QString StoredRoot() { return Text(QStringLiteral("select WEBROOTPATH from TavloServer")); }

    TPersistFactory factory;
    QString home;
};

} // namespace

TEST_F(DataManager, FirstStartMakesTheServerRowAndPointsEveryFileAtIt) {
    Db().ExecSQL("insert into TavloFile (ECO_ID, UniqueID, FileServer) values ('f1', 'uf1', ''), "
                 "('f2', 'uf2', 'x')");
    TOleDataManager data(&factory, home);
    EXPECT_EQ(data.GetDataRoot(), home);
    EXPECT_EQ(Count(QStringLiteral(
                  "select count(*) from TavloServer where HOSTNAME = 'server1' and SERVERNAME = "
                  "'localhost'"
                  " and STATUS = '1' and SERVERTYPE = 1")),
              1);
    EXPECT_EQ(
        Count(QStringLiteral(
            "select count(*) from TavloFile f join TavloServer s on f.FileServer = s.ECO_ID")),
        2);
    // A second start finds the row and keeps it.
    EXPECT_EQ(data.GetDataRoot(), home);
    EXPECT_EQ(Count(QStringLiteral("select count(*) from TavloServer")), 1);
}

TEST_F(DataManager, RootsElsewhereAreRepairedAndRootsOnTheSameDiskKept) {
    const struct {
        const char* stored;
        bool repaired;
    } cases[] = {{"D:\\Program Files\\Tavlo\\", true},
                 {"\\\\server\\share\\", true},
                 {"", true},
                 {"/tmp/elsewhere-on-this-disk/", false}};
    TOleDataManager data(&factory, home);
    data.GetDataRoot();
    for (const auto& c : cases) {
        Db().ExecSQL((QStringLiteral("update TavloServer set WEBROOTPATH = ") +
                      SqlQuote(QString::fromLatin1(c.stored)))
                         .toUtf8());
        const QString root = data.GetDataRoot();
        EXPECT_EQ(root, c.repaired ? home : QString::fromLatin1(c.stored)) << c.stored;
        EXPECT_EQ(StoredRoot(), root) << c.stored;
    }
    EXPECT_FALSE(TOleDataManager::IsOnAnotherDrive(home + QStringLiteral("not/yet/made"), home));
}

TEST_F(DataManager, BackupCopiesTheDataRootIntoADatedFolderAndRemembersTheTarget) {
    WriteFile(home + QStringLiteral("memberfiles/doc/1005/2012/3/a.txt"), "stored");
    WriteFile(home + QStringLiteral("Global.ini"), "[Data]\n");
    TApplParams store;
    store.ProgramFolder = home;
    store.Location = TParamLocation::Global;
    store.SaveOnExit = false;
    TQelParams::RegisterValues(store);
    TQelParams settings(store);

    // A target inside the data home: the backup must not copy itself.
    const QString target = home + QStringLiteral("backups");
    TOleDataManager data(&factory, home);
    int lastDone = 0;
    int total = 0;
    const TBackupOutcome outcome =
        data.Backup(target, QStringLiteral("1005"), &settings, [&](int done, int all) {
            lastDone = done;
            total = all;
        });
    ASSERT_EQ(outcome.result, TBackupResult::Copied) << outcome.error.toStdString();
    const QString dated = target + QStringLiteral("/Tavlo Desktop/1005/") +
                          QDate::currentDate().toString(QStringLiteral("yyyy-MM-dd"));
    EXPECT_EQ(outcome.destination, dated);
    EXPECT_EQ(ReadFile(dated + QStringLiteral("/memberfiles/doc/1005/2012/3/a.txt")),
              QByteArray("stored"));
    EXPECT_TRUE(QFileInfo::exists(dated + QStringLiteral("/appdata/tavlo.s3db")));
    EXPECT_GT(total, 0);
    EXPECT_EQ(lastDone, total);
    EXPECT_EQ(settings.BackupDataDir, target);
    const QByteArray remembered = "BackupDataDir=" + target.toUtf8();
    EXPECT_TRUE(ReadFile(home + QStringLiteral("Global.ini")).contains(remembered));

    // Again the same day: the dated folder is refreshed, nothing nests.
    EXPECT_EQ(data.Backup(target, QStringLiteral("1005"), &settings).result, TBackupResult::Copied);
    EXPECT_FALSE(QFileInfo::exists(dated + QStringLiteral("/backups")));

    WriteFile(home + QStringLiteral("blocker"), "a file, not a folder");
    EXPECT_EQ(
        data.Backup(home + QStringLiteral("blocker"), QStringLiteral("1005"), &settings).result,
        TBackupResult::DestinationMissing);
}

TEST_F(DataManager, FileManagerResolvesStoredPaths) {
    TOleDataManager data(&factory, home);
    TFileManager files(&factory, &data);
    EXPECT_EQ(files.GetFilesFolder(), home + QStringLiteral("memberfiles"));
    auto server = files.GetActiveServer();
    ASSERT_TRUE(server);
    TTavloFile file;
    file.FileUrl = QStringLiteral("\\photo\\1001\\2012\\5\\p.png");
    EXPECT_EQ(files.GetFilePath(&file), QString());
    file.Server = std::move(server);
    EXPECT_EQ(files.GetFilePath(&file),
              home + QStringLiteral("memberfiles/photo/1001/2012/5/p.png"));
    EXPECT_EQ(files.GetFilePath(nullptr), QString());
}
