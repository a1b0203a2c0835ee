/*
 * Tests the data manager against the SQLite database from the shared fixture. It covers how the
 * single server row is created and how a stored root path that does not fit the data home is
 * repaired. It also covers how Backup copies the data home into a dated folder under a target, and
 * how the file manager resolves stored file URLs under that root. Each test builds TOleDataManager
 * on a factory bound to the fixture's connection, with the temporary folder as home. Results are
 * checked through TBackupOutcome, the files left on disk, the database rows and the settings file
 * that Backup writes to.
 */
#include "core/appl_params.h"
#include "core/sql_text.h"
#include "core/sqlite_database.h"
#include "managers/data_manager.h"
#include "managers/file_manager.h"
#include "model/stored_files.h"

#include "support/test_support.h"

#include <QDate>
#include <QDeadlineTimer>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QThread>

#include <gtest/gtest.h>

#include <unistd.h>

#include <atomic>
#include <string>
#include <thread>

using namespace tavlo;
using tavlo::test::ReadFile;
using tavlo::test::WriteFile;

namespace {

// Adds a persist factory bound to the fixture's connection, and the home path in the form
// GetDataRoot returns it.
class DataManager : public test::DatabaseFixture {
protected:
    void SetUp() override {
        DatabaseFixture::SetUp();
        // The factory is tied to the connection here, before any test body builds a manager on it.
        factory.SetConnection(connection.get());
        home = dir.path() + QStringLiteral("/");
    }
    // Reads the root as it is stored, so tests can see what GetDataRoot wrote back and not only
    // what it returned.
    QString StoredRoot() { return Text(QStringLiteral("select WEBROOTPATH from TavloServer")); }

    // Shared by every manager a test builds, so they all work on the same database.
    TPersistFactory factory;
    // The temporary folder's path with a trailing slash. Returned roots are compared to it
    // literally.
    QString home;
};

} // namespace

TEST_F(DataManager, FirstStartMakesTheServerRowAndPointsEveryFileAtIt) {
    // One row with an empty FileServer and one naming a server id that does not exist. Both must
    // end up pointing at the new server row.
    Db().ExecSQL("insert into TavloFile (ECO_ID, UniqueID, FileServer) values ('f1', 'uf1', ''), "
                 "('f2', 'uf2', 'x')");
    TOleDataManager data(&factory, home);
    EXPECT_EQ(data.GetDataRoot(), home);
    // Exactly one server row is expected, with the fixed host, server name, status and type.
    EXPECT_EQ(Count(QStringLiteral(
                  "select count(*) from TavloServer where HOSTNAME = 'server1' and SERVERNAME = "
                  "'localhost'"
                  " and STATUS = '1' and SERVERTYPE = 1")),
              1);
    // The join counts the files whose FileServer equals a server's ECO_ID. A count of 2 means both
    // rows were rewritten, including the one that held 'x'.
    EXPECT_EQ(
        Count(QStringLiteral(
            "select count(*) from TavloFile f join TavloServer s on f.FileServer = s.ECO_ID")),
        2);
    // A second start finds the row and keeps it.
    EXPECT_EQ(data.GetDataRoot(), home);
    EXPECT_EQ(Count(QStringLiteral("select count(*) from TavloServer")), 1);
}

TEST_F(DataManager, RootsElsewhereAreRepairedAndRootsOnTheSameDiskKept) {
    QTemporaryDir elsewhere;
    ASSERT_TRUE(elsewhere.isValid());
    const QString existing = elsewhere.path() + QLatin1Char('/');
    // Each case gives a stored root and whether GetDataRoot must replace it with home. A
    // drive-letter path, a UNC share, an empty value and a folder that does not exist are all
    // replaced. Only an existing folder elsewhere is kept as stored.
    const struct {
        QString stored;
        bool repaired;
    } cases[] = {{QStringLiteral("D:\\Program Files\\Tavlo\\"), true},
                 {QStringLiteral("\\\\server\\share\\"), true},
                 {QString(), true},
                 // A data home moved or copied from another folder or machine.
                 {QStringLiteral("/tmp/elsewhere-on-this-disk/"), true},
                 {existing, false}};
    TOleDataManager data(&factory, home);
    // The first call makes the server row, so the updates below have a row to change.
    data.GetDataRoot();
    for (const auto& c : cases) {
        // The root is written straight into the table, past the manager, as a moved or copied data
        // home would leave it.
        Db().ExecSQL((QStringLiteral("update TavloServer set WEBROOTPATH = ") + SqlQuote(c.stored))
                         .toUtf8());
        const QString root = data.GetDataRoot();
        EXPECT_EQ(root, c.repaired ? home : c.stored) << c.stored.toStdString();
        // A repaired root is also written back, so the stored value must equal whatever was
        // returned.
        EXPECT_EQ(StoredRoot(), root) << c.stored.toStdString();
    }
    // A path under home that does not exist yet counts as the same drive, so a subfolder not yet
    // made is not treated as foreign.
    EXPECT_FALSE(TOleDataManager::IsOnAnotherDrive(home + QStringLiteral("not/yet/made"), home));
}

TEST_F(DataManager, BackupCopiesTheDataRootIntoADatedFolderAndRemembersTheTarget) {
    // A member file at a stored-path layout, and the Global.ini into which the settings below are
    // saved.
    WriteFile(home + QStringLiteral("memberfiles/doc/1005/2012/3/a.txt"), "stored");
    WriteFile(home + QStringLiteral("Global.ini"), "[Data]\n");
    TApplParams store;
    store.ProgramFolder = home;
    store.Location = TParamLocation::Global;
    // With saving on exit turned off, Global.ini can only gain BackupDataDir from Backup's own
    // write.
    store.SaveOnExit = false;
    TQelParams::RegisterValues(store);
    TQelParams settings(store);

    // A target inside the data home: the backup must not copy itself.
    const QString target = home + QStringLiteral("backups");
    TOleDataManager data(&factory, home);
    int lastDone = 0;
    int total = 0;
    // The callback receives files done and the total. Only the last pair is kept; it must end with
    // done equal to a positive total.
    const TBackupOutcome outcome =
        data.Backup(target, QStringLiteral("1005"), &settings, [&](int done, int all) {
            lastDone = done;
            total = all;
        });
    ASSERT_EQ(outcome.result, TBackupResult::Copied) << outcome.error.toStdString();
    // Copies go to target/Tavlo Desktop/<member number>/<today as yyyy-MM-dd>, and the member
    // number is Backup's second argument.
    const QString dated = target + QStringLiteral("/Tavlo Desktop/1005/") +
                          QDate::currentDate().toString(QStringLiteral("yyyy-MM-dd"));
    EXPECT_EQ(outcome.destination, dated);
    EXPECT_EQ(ReadFile(dated + QStringLiteral("/memberfiles/doc/1005/2012/3/a.txt")),
              QByteArray("stored"));
    // The database file is copied into appdata alongside the member files.
    EXPECT_TRUE(QFileInfo::exists(dated + QStringLiteral("/appdata/tavlo.s3db")));
    EXPECT_GT(total, 0);
    EXPECT_EQ(lastDone, total);
    // Backup records the target on the settings object and writes it to Global.ini as
    // BackupDataDir=<target>.
    EXPECT_EQ(settings.BackupDataDir, target);
    const QByteArray remembered = "BackupDataDir=" + target.toUtf8();
    EXPECT_TRUE(ReadFile(home + QStringLiteral("Global.ini")).contains(remembered));

    // Again the same day: the dated folder is refreshed, nothing nests.
    EXPECT_EQ(data.Backup(target, QStringLiteral("1005"), &settings).result, TBackupResult::Copied);
    // backups is the target itself, under home. Finding it inside the copy would mean the backup
    // had copied its own output.
    EXPECT_FALSE(QFileInfo::exists(dated + QStringLiteral("/backups")));

    // A plain file stands at the target path. Backup reports DestinationMissing instead of making
    // a folder there.
    WriteFile(home + QStringLiteral("blocker"), "a file, not a folder");
    EXPECT_EQ(
        data.Backup(home + QStringLiteral("blocker"), QStringLiteral("1005"), &settings).result,
        TBackupResult::DestinationMissing);
}

TEST_F(DataManager, ABackupTakenWhileAnotherProgramWritesIsWholeAndChecked) {
    // Another program's connection writes large rows all through the backups.
    Db().ExecSQL("create table Filler (k INTEGER PRIMARY KEY, v BLOB)");
    // Shared with the writer thread: the stop request from the main thread and the writer's count
    // of finished saves.
    std::atomic<bool> stop = false;
    std::atomic<int> commits = 0;
    std::string writerError;
    std::thread writer([&] {
        try {
            // The writer opens its own connection from the fixture's connection string, as a
            // separate program would.
            TSQLiteDatabase other(connection->GetConnectionString());
            // A ten-page cache makes SQLite spill dirty pages to the file in the middle of a
            // transaction, not only at commit.
            other.ExecSQL("PRAGMA cache_size = 10");
            // Runs until stopped or for 100000 rounds. Each round is one transaction that inserts
            // a row of about 1 MB and deletes older rows.
            for (int i = 0; !stop && i < 100000; ++i) {
                TTransactionGuard transaction(other);
                other.ExecSQL(QByteArray("insert into Filler (v) values (randomblob(1000000))"));
                // Rows come and go all over the file; it stays near ten rows.
                other.ExecSQL("delete from Filler where k < (select max(k) - 10 from Filler)");
                transaction.Commit();
                ++commits;
                // A program saves now and then, not in one unbroken run: a
                // writer that never lets go starves every other connection.
                QThread::msleep(20);
            }
        } catch (const std::exception& e) {
            // The error is kept as text for the main thread to check after the join, because an
            // exception leaving a std::thread ends the process.
            writerError = e.what();
        }
    });
    // Stopped however the test ends.
    const auto joined = qScopeGuard([&] {
        stop = true;
        // The join at the end of the test leaves the thread unjoinable, so the guard only joins
        // when an assertion returned early.
        if (writer.joinable()) {
            writer.join();
        }
    });
    // Waits up to 20 s for five commits, so the backups start while the writer is busy. On timeout
    // the test goes on anyway.
    const QDeadlineTimer started(20000);
    while (commits < 5 && !started.hasExpired()) {
        QThread::msleep(5);
    }

    TOleDataManager data(&factory, home);
    // The target sits beside the temporary folder, not inside the data home, and is removed at the
    // end.
    const QString target = dir.path() + QStringLiteral("-backups");
    QDir().mkpath(target);
    const QString copy = target + QStringLiteral("/Tavlo Desktop/1005/") +
                         QDate::currentDate().toString(QStringLiteral("yyyy-MM-dd")) +
                         QStringLiteral("/appdata/tavlo.s3db");
    // Opens the copied database and returns "ok" only when Filler has rows and integrity_check
    // passes. An empty copy gives "no rows", and an exception gives its message.
    const auto checked = [&] {
        try {
            TSQLiteDatabase backup(copy);
            if (backup.GetTable("select count(*) from Filler")->ValueAsInteger(0) == 0) {
                return QStringLiteral("no rows");
            }
            return backup.GetTable("pragma integrity_check")->ValueAsText(0);
        } catch (const ESQLiteException& e) {
            return e.Message();
        }
    };
    // Thirty backups in a row, each one checked, raise the chance that a copy lands in the middle
    // of a write.
    for (int run = 0; run < 30; ++run) {
        // Runs with no settings object; the outcome must still be Copied.
        const TBackupOutcome outcome = data.Backup(target, QStringLiteral("1005"), nullptr);
        EXPECT_EQ(outcome.result, TBackupResult::Copied) << outcome.error.toStdString();
        EXPECT_EQ(checked(), QStringLiteral("ok")) << "run " << run;
    }
    stop = true;
    writer.join();
    // Empty means every one of the writer's transactions committed while the backups ran.
    EXPECT_EQ(writerError, std::string()) << "the writer lost a save to the backup";
    // The live database's journal is never part of a backup.
    EXPECT_FALSE(QFileInfo::exists(copy + QStringLiteral("-journal")));
    // The target lies outside the temporary folder, so the fixture would not remove it.
    QDir(target).removeRecursively();
}

TEST_F(DataManager, AFailedBackupLeavesTheEarlierOneOfTheDayAsItWas) {
    // Three member files whose contents name the run, so a file from the second run would show up
    // in the listing.
    for (const char* name : {"memberfiles/a.txt", "memberfiles/b.txt", "memberfiles/c.txt"}) {
        WriteFile(home + QLatin1String(name), QByteArray("first ") + name);
    }
    TOleDataManager data(&factory, home);
    const QString target = home + QStringLiteral("backups");
    QDir().mkpath(target);
    ASSERT_EQ(data.Backup(target, QStringLiteral("1005"), nullptr).result, TBackupResult::Copied);
    const QString dated = target + QStringLiteral("/Tavlo Desktop/1005/") +
                          QDate::currentDate().toString(QStringLiteral("yyyy-MM-dd"));
    // Lists every file under today's folder as relative path=contents, sorted, so two snapshots
    // compare whatever order the listing returns.
    const auto earlier = [&] {
        QStringList files;
        QDirIterator it(dated, QDir::Files, QDirIterator::Subdirectories);
        while (it.hasNext()) {
            const QString file = it.next();
            files.append(QDir(dated).relativeFilePath(file) + QLatin1Char('=') +
                         QString::fromUtf8(ReadFile(file)));
        }
        files.sort();
        return files;
    };
    const QStringList before = earlier();
    // The three member files and the database copy.
    ASSERT_EQ(before.size(), 4) << before.join(QLatin1Char(' ')).toStdString();

    // The second backup breaks half way: a file goes away before it is copied.
    for (const char* name : {"memberfiles/a.txt", "memberfiles/b.txt", "memberfiles/c.txt"}) {
        // New contents, so any file that the failing run managed to copy into the dated folder
        // would show as changed.
        WriteFile(home + QLatin1String(name), QByteArray("second ") + name);
    }
    const TBackupOutcome failed =
        data.Backup(target, QStringLiteral("1005"), nullptr, [&](int done, int) {
            if (done == 2) {
                for (const char* name :
                     {"memberfiles/a.txt", "memberfiles/b.txt", "memberfiles/c.txt"}) {
                    QFile::remove(home + QLatin1String(name));
                }
            }
        });
    EXPECT_EQ(failed.result, TBackupResult::Failed);
    // The failed run must not have written into or removed the existing dated folder.
    EXPECT_EQ(earlier(), before);
    // Nothing half made is left beside it.
    EXPECT_EQ(QDir(target + QStringLiteral("/Tavlo Desktop/1005"))
                  .entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden),
              QStringList({QDate::currentDate().toString(QStringLiteral("yyyy-MM-dd"))}));
}

TEST_F(DataManager, BackupsKeptInsideTheDataFolderAreNotBackedUpAgain) {
    WriteFile(home + QStringLiteral("memberfiles/a.txt"), "a");
    // Nor the running program's lock.
    WriteFile(home + QStringLiteral(".run/tavlo.lock"), "4242");
    TOleDataManager data(&factory, home);
    const QString dated = QStringLiteral("/Tavlo Desktop/1005/") +
                          QDate::currentDate().toString(QStringLiteral("yyyy-MM-dd"));
    // first, then second, then first again. The later runs find earlier backups under home, and
    // none may be copied into a new backup.
    for (const char* folder : {"first", "second", "first"}) {
        const QString target = home + QLatin1String(folder);
        QDir().mkpath(target);
        ASSERT_EQ(data.Backup(target, QStringLiteral("1005"), nullptr).result,
                  TBackupResult::Copied);
    }
    for (const char* folder : {"first", "second"}) {
        EXPECT_FALSE(
            QFileInfo::exists(home + QLatin1String(folder) + dated + QStringLiteral("/first")))
            << folder;
        EXPECT_FALSE(
            QFileInfo::exists(home + QLatin1String(folder) + dated + QStringLiteral("/second")))
            << folder;
        // Ordinary member files are still copied next to the skipped folders.
        EXPECT_TRUE(QFileInfo::exists(home + QLatin1String(folder) + dated +
                                      QStringLiteral("/memberfiles/a.txt")));
        EXPECT_FALSE(
            QFileInfo::exists(home + QLatin1String(folder) + dated + QStringLiteral("/.run")));
    }
}

TEST_F(DataManager, AReadOnlyTargetIsReportedAsNotWritable) {
    if (::geteuid() == 0) {
        GTEST_SKIP() << "the superuser writes into read-only folders";
    }
    const QString target = dir.path() + QStringLiteral("-readonly");
    QDir().mkpath(target);
    // The owner can read and enter the folder but cannot create anything in it.
    QFile::setPermissions(target, QFile::ReadOwner | QFile::ExeOwner);
    TOleDataManager data(&factory, home);
    EXPECT_EQ(data.Backup(target, QStringLiteral("1005"), nullptr).result,
              TBackupResult::DestinationNotWritable);
    // Write permission is restored first, because entries in a folder without it cannot be
    // removed.
    QFile::setPermissions(target, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    QDir(target).removeRecursively();
}

TEST_F(DataManager, FileManagerResolvesStoredPaths) {
    TOleDataManager data(&factory, home);
    TFileManager files(&factory, &data);
    // The files folder is memberfiles directly under the data root.
    EXPECT_EQ(files.GetFilesFolder(), home + QStringLiteral("memberfiles"));
    auto server = files.GetActiveServer();
    ASSERT_TRUE(server);
    TTavloFile file;
    // Stored URLs start with a separator and use backslashes. A resolved path uses forward slashes
    // under the files folder.
    file.FileUrl = QStringLiteral("\\photo\\1001\\2012\\5\\p.png");
    // Without a server on the file, the path cannot be resolved and an empty string comes back.
    EXPECT_EQ(files.GetFilePath(&file), QString());
    file.Server = std::move(server);
    EXPECT_EQ(files.GetFilePath(&file),
              home + QStringLiteral("memberfiles/photo/1001/2012/5/p.png"));
    // A null file also gives an empty path.
    EXPECT_EQ(files.GetFilePath(nullptr), QString());
}
