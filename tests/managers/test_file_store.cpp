/*
 * Imports a member's files through the file store, either as a copy under the files folder or as a
 * link to the source, and checks what that leaves behind. Each import writes a content item row
 * (Document, Photo, Audio, Video or Flash) and a TavloFile row, which joins to a TavloServer row.
 * The FileStore fixture opens a new data home in a temporary folder through TavloApplication.
 * Single imports go through its Import helper with a fixed owner, member and day, so copies land
 * in a predictable kind/member/year/month folder. Batch tests call Stage for each request, then
 * sync (SyncStaged or a callback passed to Store), then Store, either alone or inside a
 * transaction the caller opens. Results are read three ways: from the outcome, from SQL on the
 * rows, and from the files StoredFiles finds on disk.
 */
#include "core/paths.h"
#include "core/sql_text.h"
#include "managers/file_manager.h"
#include "managers/file_store.h"
#include "model/content_items.h"
#include "model/stored_files.h"
#include "services/tavlo_application.h"

#include "support/test_support.h"

#include <QDate>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QProcess>

#include <gtest/gtest.h>

#include <unistd.h>

#include <memory>

using namespace tavlo;
using tavlo::test::ReadFile;
using tavlo::test::WriteFile;

namespace {

// A fixed day instead of the clock. The year and month of kToday become the last two folder
// segments in DocFolder and in every expected fileUrl.
const QDate kToday(2026, 3, 9);

// A data home opened as the program opens it, and a member to import for.
class FileStore : public ::testing::Test {
protected:
    // Each test gets its own temporary home. If Initialise does not leave a connection, the test
    // stops here with the initialise error, before any later Db() call can fail in a
    // harder-to-read way.
    void SetUp() override {
        ASSERT_TRUE(dir.isValid());
        app = std::make_unique<TavloApplication>(Home());
        app->Initialise();
        ASSERT_TRUE(app->HasConnection()) << app->InitialiseError().toStdString();
    }

    // Home is the temporary folder with a trailing separator, and it is handed to TavloApplication
    // as the data home.
    QString Home() const { return dir.path() + QLatin1Char('/'); }
    // Sources live under "in/". The expected StoredFiles lists never contain them, which shows
    // they are outside the files folder.
    QString Source(const QString& name) const { return dir.filePath(QStringLiteral("in/") + name); }
    // Asked of the current application each time, so it still answers after the restart test
    // replaces app.
    QString Files() const { return app->FileManager()->GetFilesFolder(); }
    // Where today's copies of documents of member 7 go.
    QString DocFolder() const { return Files() + QStringLiteral("/doc/7/2026/3"); }
    // The application's own database. Tests use it for raw SQL: deleting rows, adding refusing
    // triggers and reading results.
    TSQLiteDatabase& Db() { return app->Factory()->Connection()->Database(); }
    // Runs a query that returns a single number.
    qint64 Count(const QString& sql) { return test::CountOf(Db(), sql); }
    // Runs a query that returns a single text value.
    QString Text(const QString& sql) { return test::TextOf(Db(), sql); }

    // Every import uses owner "m1" and member "7" and defaults to Copy. kToday is passed in, so
    // the dated folder never depends on when the test runs.
    TFileImportOutcome Import(const QString& path, TFileStoreMode mode = TFileStoreMode::Copy) {
        TFileImport request;
        request.sourcePath = path;
        request.mode = mode;
        request.ownerId = QStringLiteral("m1");
        request.memberNo = QStringLiteral("7");
        return app->FileStore()->Import(request, kToday);
    }

    // Every file under the files folder, relative to it.
    QStringList StoredFiles() const {
        // The result is sorted and relative to the files folder, so comparisons do not depend on
        // directory order or on the temporary path.
        QStringList found;
        // Hidden and System are included so that the .incoming folder's entries, and entries a
        // plain file listing would skip, are also counted.
        QDirIterator it(Files(), QDir::Files | QDir::Hidden | QDir::System,
                        QDirIterator::Subdirectories);
        while (it.hasNext()) {
            found.append(QDir(Files()).relativeFilePath(it.next()));
        }
        found.sort();
        return found;
    }

    // Declared before app, so app is destroyed first and the temporary folder is removed only
    // after the application has let go of it.
    QTemporaryDir dir;
    // Held by pointer so the restart test can destroy the application and open the same home
    // again.
    std::unique_ptr<TavloApplication> app;
};

// Both modes run in one test, so the final StoredFiles check also proves the link case wrote
// nothing into the files folder.
TEST_F(FileStore, CopyAndLinkWriteTheItemAndItsFileRow) {
    const struct {
        TFileStoreMode mode;
        bool copied;
    } cases[] = {{TFileStoreMode::Copy, true}, {TFileStoreMode::Link, false}};
    for (const auto& c : cases) {
        // Each case uses a different name, so the link case's absence check in DocFolder cannot be
        // satisfied by the copy case's file.
        const QString name = c.copied ? QStringLiteral("copied.pdf") : QStringLiteral("linked.pdf");
        // A 9-byte header plus 70000 bytes gives 70009 bytes. That number must come back in
        // outcome.size, DocSize and FileSize.
        const QByteArray bytes = QByteArray("%PDF-1.4 ") + QByteArray(70000, 'x');
        WriteFile(Source(name), bytes);
        const TFileImportOutcome outcome = Import(Source(name), c.mode);
        ASSERT_TRUE(outcome.Ok()) << outcome.message.toStdString();
        EXPECT_EQ(outcome.kind, mtDoc);
        EXPECT_EQ(outcome.size, bytes.size());
        // The URL is relative to the files folder, separated by backslashes: kind folder, member
        // number, year, month, file name.
        EXPECT_EQ(outcome.fileUrl, QStringLiteral("\\doc\\7\\2026\\3\\") + name);

        // Inner joins from Document through DiskFile to TavloFile, and through FileServer to
        // TavloServer. A row comes back only if all three are linked.
        const QString where = QStringLiteral(" where d.UniqueID = ") + SqlQuote(outcome.itemId);
        const QString join = QStringLiteral(" from Document d join TavloFile f on d.DiskFile = "
                                            "f.ECO_ID join TavloServer s on f.FileServer = "
                                            "s.ECO_ID") +
                             where;
        // One pipe-joined string compares every column at once. FileType keeps its leading dot,
        // both SourcePath and SourceName hold the full source path, and both titles are the bare
        // file name.
        EXPECT_EQ(Text(QStringLiteral("select d.Title || '|' || d.Owner || '|' || d.IsLink || '|' "
                                      "|| d.DocSize || '|' || f.FileName || '|' || f.FileUrl || "
                                      "'|' || f.FileType || '|' || f.FileSize || '|' || "
                                      "f.IsLocalFile || '|' || f.SourcePath || '|' || f.SourceName "
                                      "|| '|' || f.Title") +
                       join),
                  QStringList({name, QStringLiteral("m1"),
                               c.copied ? QStringLiteral("0") : QStringLiteral("1"),
                               QString::number(bytes.size()), name, outcome.fileUrl,
                               QStringLiteral(".pdf"), QString::number(bytes.size()),
                               c.copied ? QStringLiteral("1") : QStringLiteral("0"), Source(name),
                               Source(name), name})
                      .join(QLatin1Char('|')));
        // The time codes of the creation date are there too.
        EXPECT_GT(Count(QStringLiteral("select count(*) from DayCode")), 0);
        // The latest items are posts only.
        EXPECT_EQ(Count(QStringLiteral("select count(*) from LatestPost")), 0);

        // A copy goes into the dated doc folder under its own name and holds the same bytes as the
        // source.
        if (c.copied) {
            EXPECT_EQ(outcome.storedPath, DocFolder() + QLatin1Char('/') + name);
            EXPECT_EQ(ReadFile(outcome.storedPath), bytes);
            // The path the rest of the program opens is the copy.
            auto file = TTavloFilePersist(app->Factory()->Connection()).ByEcoID(outcome.fileEcoId);
            ASSERT_TRUE(file);
            EXPECT_EQ(QFileInfo(GetFilePath(file.get())).canonicalFilePath(),
                      QFileInfo(outcome.storedPath).canonicalFilePath());
        } else {
            // A link's stored path is the source itself, and no file of that name appears in the
            // doc folder.
            EXPECT_EQ(outcome.storedPath, Source(name));
            EXPECT_FALSE(QFileInfo::exists(DocFolder() + QLatin1Char('/') + name));
        }
        // Checked in both modes: importing never changes the source.
        EXPECT_EQ(ReadFile(Source(name)), bytes) << "the source is left as it was";
    }
    // Nothing else was left in the files folder.
    EXPECT_EQ(StoredFiles(), QStringList({QStringLiteral("doc/7/2026/3/copied.pdf")}));
}

// With every server row deleted, the import must make one again. Otherwise the join below counts 0
// instead of 1.
TEST_F(FileStore, AMissingServerRowIsMadeAgainBeforeTheFileIsStored) {
    Db().ExecSQL("delete from TavloServer");
    WriteFile(Source(QStringLiteral("a.txt")), "abc");
    const TFileImportOutcome outcome = Import(Source(QStringLiteral("a.txt")));
    ASSERT_TRUE(outcome.Ok()) << outcome.message.toStdString();
    EXPECT_EQ(Count(QStringLiteral("select count(*) from TavloFile f join TavloServer s on "
                                   "f.FileServer = s.ECO_ID")),
              1);
    EXPECT_EQ(ReadFile(outcome.storedPath), QByteArray("abc"));
}

// The kind, its table and its folder come from the extension. Letter case does not matter ("b.PNG"
// is a photo), and an unknown extension, no extension or a leading-dot name all fall back to
// Document.
TEST_F(FileStore, ItemKindsFollowTheExtension) {
    const struct {
        const char* name;
        TMicroContentType kind;
        const char* table;
        const char* folder;
    } cases[] = {
        {"a.rar", mtDoc, "Document", "doc"},       {"b.PNG", mtPhoto, "Photo", "photo"},
        {"c.flv", mtFlash, "Flash", "flash"},      {"d.mp3", mtAudio, "Audio", "audio"},
        {"e.mkv", mtVideo, "Video", "video"},      {"f.unknown", mtDoc, "Document", "doc"},
        {"noextension", mtDoc, "Document", "doc"}, {".hidden", mtDoc, "Document", "doc"},
    };
    for (const auto& c : cases) {
        const QString name = QString::fromUtf8(c.name);
        WriteFile(Source(name), "bytes");
        const TFileImportOutcome outcome = Import(Source(name));
        ASSERT_TRUE(outcome.Ok()) << c.name << outcome.message.toStdString();
        EXPECT_EQ(outcome.kind, c.kind) << c.name;
        // Exactly one row in the table of the expected kind carries the new item's id.
        EXPECT_EQ(Count(QStringLiteral("select count(*) from %1 where UniqueID = ")
                            .arg(QLatin1String(c.table)) +
                        SqlQuote(outcome.itemId)),
                  1)
            << c.name;
        EXPECT_TRUE(outcome.fileUrl.startsWith(
            QStringLiteral("\\%1\\7\\2026\\3\\").arg(QLatin1String(c.folder))))
            << c.name;
        EXPECT_EQ(ReadFile(outcome.storedPath), QByteArray("bytes")) << c.name;
        // FileType is the text from the last dot, as long as that dot is not the first character.
        // "b.PNG" gives ".PNG" with its case kept, while ".hidden" (dot at 0) and "noextension"
        // (no dot) give an empty string.
        const qsizetype dot = name.lastIndexOf(QLatin1Char('.'));
        EXPECT_EQ(Text(QStringLiteral("select FileType from TavloFile where ECO_ID = ") +
                       SqlQuote(outcome.fileEcoId)),
                  dot > 0 ? name.mid(dot) : QString())
            << c.name;
    }
}

// Any name already present on disk is skipped, whether or not the store made it.
TEST_F(FileStore, TakenNamesGetNumbersAndNothingIsOverwritten) {
    WriteFile(Source(QStringLiteral("report.txt")), "new");
    // A file that is not ours and a dangling link already hold names.
    WriteFile(DocFolder() + QStringLiteral("/report.txt"), "keep me");
    // A dangling link does not count as an existing file for QFileInfo::exists, yet it still takes
    // the name report2.txt.
    ASSERT_EQ(
        ::symlink("/nonexistent",
                  QFile::encodeName(DocFolder() + QStringLiteral("/report2.txt")).constData()),
        0);
    QStringList names;
    for (int i = 0; i < 3; ++i) {
        const TFileImportOutcome outcome = Import(Source(QStringLiteral("report.txt")));
        ASSERT_TRUE(outcome.Ok()) << outcome.message.toStdString();
        names.append(QFileInfo(outcome.storedPath).fileName());
        EXPECT_EQ(ReadFile(outcome.storedPath), QByteArray("new"));
        EXPECT_EQ(outcome.fileUrl, QStringLiteral("\\doc\\7\\2026\\3\\") + names.last());
    }
    // report.txt is taken, so the first import gets report1.txt. The second skips report2.txt (the
    // dangling link) and gets report3.txt, and the third gets report4.txt.
    EXPECT_EQ(names, QStringList({QStringLiteral("report1.txt"), QStringLiteral("report3.txt"),
                                  QStringLiteral("report4.txt")}));
    // The file that was there first is neither overwritten nor replaced.
    EXPECT_EQ(ReadFile(DocFolder() + QStringLiteral("/report.txt")), QByteArray("keep me"));
    // The dangling link is still a link; it was not followed or replaced.
    EXPECT_TRUE(QFileInfo(DocFolder() + QStringLiteral("/report2.txt")).isSymLink());
    // Three imports make three file rows, one per numbered name.
    EXPECT_EQ(Count(QStringLiteral("select count(*) from TavloFile where FileName like 'report%'")),
              3);
}

// Number 0 leaves the name unchanged. Otherwise the number goes before the last dot only
// ("pack.tar.gz" becomes "pack.tar1.gz"), and a name with no dot, or only a leading dot, gets the
// number at the end.
TEST_F(FileStore, NumberedNamesGoBeforeTheExtensionAndFitTheFileSystem) {
    const struct {
        const char* name;
        int number;
        const char* expected;
    } cases[] = {
        {"a.txt", 0, "a.txt"},
        {"a.txt", 1, "a1.txt"},
        {"a.txt", 2, "a2.txt"},
        {"a.txt", 12, "a12.txt"},
        {"readme", 1, "readme1"},
        {".hidden", 1, ".hidden1"},
        {"pack.tar.gz", 1, "pack.tar1.gz"},
        {"报告.doc", 2, "报告2.doc"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(TFileStore::NumberedName(QString::fromUtf8(c.name), c.number),
                  QString::fromUtf8(c.expected))
            << c.name << ' ' << c.number;
    }
    // The longest name Linux takes: 83 characters of three bytes, then "xx.txt".
    const QString longest = QString(83, QChar(0x62A5)) + QStringLiteral("xx.txt");
    // 83 characters of three UTF-8 bytes each make 249 bytes, and "xx.txt" adds 6, for 255 bytes.
    ASSERT_EQ(QFile::encodeName(longest).size(), 255);
    const QString numbered = TFileStore::NumberedName(longest, 7);
    // The numbered name must still fit in 255 encoded bytes.
    EXPECT_LE(QFile::encodeName(numbered).size(), 255);
    EXPECT_TRUE(numbered.endsWith(QStringLiteral("7.txt")));
    // The room for the digit comes out of the "xx" before the extension, so all 83 wide characters
    // remain.
    EXPECT_TRUE(numbered.startsWith(QString(83, QChar(0x62A5))));
}

TEST_F(FileStore, ChineseNamesAreStoredAndFoundAgain) {
    const QString name = QString::fromUtf8("会议 记录（第一）.txt");
    WriteFile(Source(name), QString::fromUtf8("中文内容").toUtf8());
    // The same source is imported twice, so the second copy needs a numbered name.
    const TFileImportOutcome first = Import(Source(name));
    const TFileImportOutcome second = Import(Source(name));
    ASSERT_TRUE(first.Ok() && second.Ok()) << first.message.toStdString();
    // Names outside ASCII are kept as they are on disk.
    EXPECT_EQ(QFileInfo(first.storedPath).fileName(), name);
    // The number goes right before ".txt", after the full-width bracket and the space.
    EXPECT_EQ(QFileInfo(second.storedPath).fileName(), QString::fromUtf8("会议 记录（第一）1.txt"));
    // The second copy's bytes are the source's UTF-8 content.
    EXPECT_EQ(ReadFile(second.storedPath), QString::fromUtf8("中文内容").toUtf8());
    // The item title is the unnumbered source name.
    EXPECT_EQ(Text(QStringLiteral("select Title from Document where UniqueID = ") +
                   SqlQuote(first.itemId)),
              name);
}

// Covers sizes above 4 GiB.
TEST_F(FileStore, SizesAreSixtyFourBitNumbers) {
    // A sparse file above 4 GiB costs nothing to link, and its size passes
    // through every 32-bit trap: the outcome, both rows and the read back.
    const qint64 size = (qint64(5) << 30) + 3;
    const QString path = Source(QStringLiteral("huge.iso"));
    WriteFile(path, QByteArray());
    // Resizing an empty file makes it sparse, so no disk space is used.
    ASSERT_TRUE(QFile::resize(path, size));
    // Link mode stores no copy. The ".iso" extension makes the item a Video, which is why
    // VideoSize is read below.
    const TFileImportOutcome outcome = Import(path, TFileStoreMode::Link);
    ASSERT_TRUE(outcome.Ok()) << outcome.message.toStdString();
    EXPECT_EQ(outcome.size, size);
    EXPECT_EQ(Count(QStringLiteral("select FileSize from TavloFile where ECO_ID = ") +
                    SqlQuote(outcome.fileEcoId)),
              size);
    EXPECT_EQ(Count(QStringLiteral("select VideoSize from Video where UniqueID = ") +
                    SqlQuote(outcome.itemId)),
              size);
    // Reading back through the persistence layer checks the in-memory field as well as the column.
    auto file = TTavloFilePersist(app->Factory()->Connection()).ByEcoID(outcome.fileEcoId);
    ASSERT_TRUE(file);
    EXPECT_EQ(file->FileSize, size);
}

// A missing path, a dangling link and an empty path all fail as Missing. A folder fails as
// NotAFile. A file without permissions fails as Unreadable in both modes. Nothing at all is stored
// in any of these cases.
TEST_F(FileStore, ASourceThatCannotBeReadStoresNothing) {
    WriteFile(Source(QStringLiteral("folder/inside.txt")), "x");
    ASSERT_EQ(::symlink("/nonexistent",
                        QFile::encodeName(Source(QStringLiteral("dangling.txt"))).constData()),
              0);
    WriteFile(Source(QStringLiteral("locked.txt")), "secret");
    // Clearing every permission bit makes the file unreadable for any user except root.
    QFile::setPermissions(Source(QStringLiteral("locked.txt")), QFileDevice::Permissions());
    const bool root = ::geteuid() == 0; // root reads a file without permissions
    const struct {
        QString path;
        TFileStoreMode mode;
        TFileImportFailure failure;
        bool run;
    } cases[] = {
        {Source(QStringLiteral("missing.txt")), TFileStoreMode::Copy, TFileImportFailure::Missing,
         true},
        {Source(QStringLiteral("missing.txt")), TFileStoreMode::Link, TFileImportFailure::Missing,
         true},
        {Source(QStringLiteral("dangling.txt")), TFileStoreMode::Copy, TFileImportFailure::Missing,
         true},
        {QString(), TFileStoreMode::Copy, TFileImportFailure::Missing, true},
        {Source(QStringLiteral("folder")), TFileStoreMode::Copy, TFileImportFailure::NotAFile,
         true},
        {Source(QStringLiteral("locked.txt")), TFileStoreMode::Copy, TFileImportFailure::Unreadable,
         !root},
        {Source(QStringLiteral("locked.txt")), TFileStoreMode::Link, TFileImportFailure::Unreadable,
         !root},
        // Opens, then fails on the first read.
        {QStringLiteral("/proc/self/mem"), TFileStoreMode::Copy, TFileImportFailure::Unreadable,
         true},
    };
    for (const auto& c : cases) {
        // The permission cases are skipped when running as root.
        if (!c.run) {
            continue;
        }
        const TFileImportOutcome outcome = Import(c.path, c.mode);
        // The path is printed so a failing case can be told apart from the others.
        EXPECT_EQ(outcome.failure, c.failure) << c.path.toStdString();
        EXPECT_FALSE(outcome.Ok());
        // For the empty path this holds trivially, since every string contains the empty string.
        EXPECT_TRUE(outcome.message.contains(c.path)) << outcome.message.toStdString();
        EXPECT_TRUE(outcome.itemId.isEmpty());
    }
    // After all the failed cases, the database and the files folder are still empty.
    EXPECT_EQ(Count(QStringLiteral("select count(*) from Document")), 0);
    EXPECT_EQ(Count(QStringLiteral("select count(*) from TavloFile")), 0);
    EXPECT_EQ(StoredFiles(), QStringList());
}

// A trigger makes the Document insert fail after the copy is made. The whole import must roll
// back: the TavloFile row and the copied file go too.
TEST_F(FileStore, RowsThatCannotBeWrittenTakeTheCopyWithThem) {
    WriteFile(Source(QStringLiteral("a.txt")), "abc");
    // The text given to raise() should come back in the outcome message.
    Db().ExecSQL("create trigger refuse before insert on Document begin "
                 "select raise(abort, 'refused'); end");
    const TFileImportOutcome outcome = Import(Source(QStringLiteral("a.txt")));
    EXPECT_EQ(outcome.failure, TFileImportFailure::StoreFailed);
    EXPECT_TRUE(outcome.message.contains(QStringLiteral("refused")))
        << outcome.message.toStdString();
    EXPECT_EQ(Count(QStringLiteral("select count(*) from TavloFile")), 0);
    EXPECT_EQ(StoredFiles(), QStringList());
}

// A batch stored in a transaction of its own, or inside the caller's, keeps
// every file but the one whose rows fail, and that one's copy goes.
TEST_F(FileStore, ABatchLosesOnlyTheFileWhoseRowsFailInItsOwnTransactionOrTheCallers) {
    // Each file's content is its own name.
    for (const char* name : {"a.txt", "bad.txt", "c.txt"}) {
        WriteFile(Source(QLatin1String(name)), name);
    }
    // Only the item titled "bad.txt" is refused. The trigger stays in place for both rounds.
    Db().ExecSQL("create trigger refuse before insert on Document when new.Title = 'bad.txt' "
                 "begin select raise(abort, 'refused'); end");
    // false: Store opens its own transaction. true: Store runs inside a transaction the test opens
    // and commits.
    for (const bool callers : {false, true}) {
        // Stage fills each entry of the batch in place, so the vector is sized before staging.
        std::vector<TStagedImport> batch(3);
        int i = 0;
        for (const char* name : {"a.txt", "bad.txt", "c.txt"}) {
            TFileImport request;
            request.sourcePath = Source(QLatin1String(name));
            request.ownerId = QStringLiteral("m1");
            request.memberNo = QStringLiteral("7");
            // The request leaves mode at its default, so all three are copies.
            app->FileStore()->Stage(request, batch[i++], kToday);
        }
        // The staged copies are synced before Store, unlike the next test, which hands Store a
        // sync callback.
        TFileStore::SyncStaged(batch);
        {
            std::unique_ptr<TTransactionGuard> outer;
            if (callers) {
                // The outer transaction exists only in the callers round, and it is committed
                // after Store returns.
                outer = std::make_unique<TTransactionGuard>(Db());
            }
            app->FileStore()->Store(batch);
            if (outer) {
                outer->Commit();
            }
        }
        // Only the middle file fails, and the files on each side of it keep their rows.
        EXPECT_TRUE(batch[0].outcome.Ok()) << callers;
        EXPECT_EQ(batch[1].outcome.failure, TFileImportFailure::StoreFailed) << callers;
        EXPECT_TRUE(batch[2].outcome.Ok()) << callers;
        EXPECT_EQ(Count(QStringLiteral("select count(*) from TavloFile")), 2) << callers;
        EXPECT_EQ(Count(QStringLiteral("select count(*) from Document")), 2) << callers;
        // The refused file's copy is removed, while the other two copies remain.
        EXPECT_EQ(StoredFiles(), QStringList({QStringLiteral("doc/7/2026/3/a.txt"),
                                              QStringLiteral("doc/7/2026/3/c.txt")}))
            << callers;
        // The rows and the files folder are cleared so the second round starts empty. Staging in
        // that round has to create the folders again.
        Db().ExecSQL("delete from Document");
        Db().ExecSQL("delete from TavloFile");
        QDir(Files()).removeRecursively();
    }
}

// Rows are committed only for copies on the disk: when the sync fails, the
// copies go, and a link in the same batch is stored all the same.
TEST_F(FileStore, CopiesThatDidNotReachTheDiskAreNeverStored) {
    WriteFile(Source(QStringLiteral("copy.txt")), "copy");
    WriteFile(Source(QStringLiteral("link.txt")), "link");
    for (const bool callers : {false, true}) {
        std::vector<TStagedImport> batch(2);
        const std::pair<const char*, TFileStoreMode> files[] = {{"copy.txt", TFileStoreMode::Copy},
                                                                {"link.txt", TFileStoreMode::Link}};
        for (std::size_t i = 0; i < 2; ++i) {
            TFileImport request;
            request.sourcePath = Source(QLatin1String(files[i].first));
            request.mode = files[i].second;
            request.ownerId = QStringLiteral("m1");
            request.memberNo = QStringLiteral("7");
            app->FileStore()->Stage(request, batch[i], kToday);
        }
        // asked counts calls to the sync callback, which returns false to make the sync fail.
        int asked = 0;
        {
            std::unique_ptr<TTransactionGuard> outer;
            if (callers) {
                outer = std::make_unique<TTransactionGuard>(Db());
            }
            app->FileStore()->Store(batch, [&asked] {
                ++asked;
                return false;
            });
            if (outer) {
                outer->Commit();
            }
        }
        // The callback is called once for the whole batch, not once per copy.
        EXPECT_EQ(asked, 1) << callers;
        // The copy that was not synced fails as CopyFailed, while the link in the same batch
        // succeeds.
        EXPECT_EQ(batch[0].outcome.failure, TFileImportFailure::CopyFailed) << callers;
        EXPECT_TRUE(batch[1].outcome.Ok()) << callers;
        // Only one file row remains, and it is the link's (IsLocalFile 0).
        EXPECT_EQ(Text(QStringLiteral("select group_concat(IsLocalFile) from TavloFile")),
                  QStringLiteral("0"))
            << callers;
        EXPECT_EQ(Count(QStringLiteral("select count(*) from Document")), 1) << callers;
        // The unsynced copy is not left in the files folder.
        EXPECT_EQ(StoredFiles(), QStringList()) << callers;
        // Clears the rows so the second round counts only its own.
        Db().ExecSQL("delete from Document");
        Db().ExecSQL("delete from TavloFile");
    }
}

// The pid of a process that has ended.
qint64 EndedPid() {
    // The shell prints its own pid and exits. Once it has finished, that pid belongs to an ended
    // process.
    QProcess shell;
    shell.start(QStringLiteral("/bin/sh"), {QStringLiteral("-c"), QStringLiteral("echo $$")});
    EXPECT_TRUE(shell.waitForFinished(10000));
    // toLongLong gives 0 when the output is not a number, and the caller asserts against that.
    return shell.readAllStandardOutput().trimmed().toLongLong();
}

TEST_F(FileStore, TheNextStartRemovesWhatKilledImportsLeft) {
    // Part files are named "<pid>-<tag>.part" inside the incoming folder, which is derived from
    // the files folder.
    const QString incoming = TFileStore::IncomingFolder(Files());
    const QString dead = QString::number(EndedPid());
    ASSERT_NE(dead, QStringLiteral("0"));
    // Builds a part-file path for the given pid and tag.
    const auto stray = [&](const QString& pid, const QString& tag) -> QString {
        return incoming + QLatin1Char('/') + pid + QLatin1Char('-') + tag + QStringLiteral(".part");
    };
    // A half copy; a copy moved into place whose rows were never written; a
    // copy whose rows were written just before the kill; an import still
    // running (this process); and a file that is not one of ours.
    WriteFile(stray(dead, QStringLiteral("half")), "half");
    WriteFile(stray(dead, QStringLiteral("placed")), "placed");
    EnsureFolder(DocFolder());
    // A hard link makes orphan.txt the same file as the dead import's part file, with no rows
    // pointing at it.
    ASSERT_EQ(::link(QFile::encodeName(stray(dead, QStringLiteral("placed"))).constData(),
                     QFile::encodeName(DocFolder() + QStringLiteral("/orphan.txt")).constData()),
              0);
    WriteFile(Source(QStringLiteral("kept.txt")), "kept");
    const TFileImportOutcome kept = Import(Source(QStringLiteral("kept.txt")));
    ASSERT_TRUE(kept.Ok());
    // kept.txt is a real import with rows. Its part-file name under the dead pid shares the file
    // with the stored copy.
    ASSERT_EQ(::link(QFile::encodeName(kept.storedPath).constData(),
                     QFile::encodeName(stray(dead, QStringLiteral("committed"))).constData()),
              0);
    // A part file named after this live process stands for an import still running.
    WriteFile(stray(QString::number(::getpid()), QStringLiteral("running")), "running");
    WriteFile(incoming + QStringLiteral("/notes.txt"), "not ours");
    // Someone else's file in place is left alone.
    WriteFile(DocFolder() + QStringLiteral("/user.txt"), "user");

    // The first application is destroyed before the second opens the same home. Its startup is
    // what cleans up.
    app.reset();
    app = std::make_unique<TavloApplication>(Home());
    app->Initialise();

    // Removed: the half copy, the placed part file, orphan.txt and the committed part file. Kept:
    // the live process's part file, notes.txt (not a part-file name), kept.txt and user.txt.
    EXPECT_EQ(
        StoredFiles(),
        QStringList({QStringLiteral(".incoming/") + QString::number(::getpid()) +
                         QStringLiteral("-running.part"),
                     QStringLiteral(".incoming/notes.txt"), QStringLiteral("doc/7/2026/3/kept.txt"),
                     QStringLiteral("doc/7/2026/3/user.txt")}));
    // Removing kept.txt's hard-linked part file leaves the stored copy's content intact.
    EXPECT_EQ(ReadFile(kept.storedPath), QByteArray("kept"));
}

} // namespace
