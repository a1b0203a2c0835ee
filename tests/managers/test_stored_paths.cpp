// Nothing outside a member's store is read, written or removed through a
// stored file, whatever the names of the imported files or the rows stored.
#include "core/files.h"
#include "core/paths.h"
#include "core/sql_text.h"
#include "managers/activity_manager.h"
#include "managers/category_manager.h"
#include "managers/content_node.h"
#include "managers/data_manager.h"
#include "managers/document_export.h"
#include "managers/document_import.h"
#include "managers/file_manager.h"
#include "managers/file_store.h"
#include "managers/search_index.h"
#include "services/tavlo_application.h"

#include "support/test_support.h"

#include <QDate>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <memory>

using namespace tavlo;
using tavlo::test::ReadFile;
using tavlo::test::WriteFile;

namespace {

const QDate kToday(2026, 3, 9);
const QString kOwner = QStringLiteral("m1");

// Sets the umask for one test and gives the old one back.
class Umask {
public:
    explicit Umask(mode_t mask)
        : old_(::umask(mask)) {}
    ~Umask() { ::umask(old_); }

private:
    mode_t old_;
};

mode_t ModeOf(const QString& path) {
    struct stat info {};
    if (::lstat(QFile::encodeName(path).constData(), &info) != 0) {
        return 0;
    }
    return info.st_mode & 07777;
}

// Writes a file under a name given as bytes (a name that is not UTF-8).
bool WriteNative(const QByteArray& path, const QByteArray& bytes) {
    const int fd = ::open(path.constData(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    if (fd < 0) {
        return false;
    }
    const bool ok = ::write(fd, bytes.constData(), static_cast<size_t>(bytes.size())) ==
                    static_cast<ssize_t>(bytes.size());
    ::close(fd);
    return ok;
}

// Every file below a folder, links not followed: path -> mode.
std::map<QString, mode_t> EntriesBelow(const QString& folder) {
    std::map<QString, mode_t> found;
    QDirIterator it(folder, QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        found[path] = ModeOf(path);
    }
    return found;
}

class StoredPaths : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(dir.isValid());
        home = dir.filePath(QStringLiteral("home"));
        outside = dir.filePath(QStringLiteral("outside"));
        ASSERT_TRUE(QDir().mkpath(outside));
        WriteFile(outside + QStringLiteral("/victim.txt"), "zebravictim words");
        app = std::make_unique<TavloApplication>(home + QLatin1Char('/'));
        app->Initialise();
        ASSERT_TRUE(app->HasConnection()) << app->InitialiseError().toStdString();
        importer =
            std::make_unique<TDocumentImporter>(*app->FileStore(), *app->SubjectCategoryManager());
        target.ownerId = kOwner;
        target.memberNo = QStringLiteral("7");
    }

    QString In(const QString& name) const { return dir.filePath(QStringLiteral("in/") + name); }
    QString Files() const { return app->FileManager()->GetFilesFolder(); }
    TSQLiteDatabase& Db() { return app->Factory()->Connection()->Database(); }

    TImportReport Folder(const QString& folder, bool followLinksOut = false,
                         bool skipStored = false) {
        TFolderImportCriteria criteria;
        criteria.target = target;
        criteria.folder = folder;
        criteria.followLinksOut = followLinksOut;
        criteria.skipStored = skipStored;
        return importer->ImportFolder(criteria, nullptr, kToday);
    }

    TFileImportOutcome Import(const QString& path) {
        TFileImport request;
        request.sourcePath = path;
        request.ownerId = kOwner;
        request.memberNo = QStringLiteral("7");
        return app->FileStore()->Import(request, kToday);
    }

    // Title -> (stored FileUrl, bytes of the stored copy) of every document.
    std::map<QString, std::pair<QString, QByteArray>> Stored() {
        std::map<QString, std::pair<QString, QByteArray>> result;
        const auto rows = Db().GetTable(
            "select d.Title, f.FileUrl from TavloFile f join (select Title, DiskFile file from "
            "Document union all select Title, TavloFile from Photo union all select Title, "
            "TavloFile from Video) d on d.file = f.ECO_ID");
        for (int i = 0; i < rows->RowCount(); ++i) {
            rows->MoveTo(i);
            const QString url = rows->ValueAsText(1);
            const TStoredFilePath path = ResolveStoredPath(Files(), url);
            result[rows->ValueAsText(0)] = {url, path.Ok() ? ReadFile(path.path) : QByteArray()};
        }
        return result;
    }

    // A document row whose stored path is `fileUrl`, as an old database may hold it.
    MicroContentNode HostileRow(const QString& fileUrl) {
        WriteFile(In(QStringLiteral("plain.txt")), "plain");
        const TFileImportOutcome outcome = Import(In(QStringLiteral("plain.txt")));
        EXPECT_TRUE(outcome.Ok()) << outcome.message.toStdString();
        Db().ExecSQL((QStringLiteral("update TavloFile set FileUrl = ") + SqlQuote(fileUrl) +
                      QStringLiteral(" where ECO_ID = ") + SqlQuote(outcome.fileEcoId))
                         .toUtf8());
        MicroContentNode node;
        node.Kind = nkDocument;
        node.Title = QStringLiteral("Hostile");
        node.EcoId = outcome.itemEcoId;
        node.UniqueId = outcome.itemId;
        node.FileUrl = fileUrl;
        node.WebRootPath = app->DataManager()->GetDataRoot();
        return node;
    }

    QTemporaryDir dir;
    QString home;
    QString outside;
    std::unique_ptr<TavloApplication> app;
    std::unique_ptr<TDocumentImporter> importer;
    TImportTarget target;
};

// Hostile names and files in a folder: each file is imported under a plain
// name inside the store, whole, or named as failed; a link out of the folder
// is not followed unless asked for.
TEST_F(StoredPaths, HostileNamesAndFilesOfAFolderStayInsideTheStore) {
    const QString folder = In(QStringLiteral("hostile"));
    ASSERT_TRUE(QDir().mkpath(folder));
    const QByteArray native = QFile::encodeName(folder);
    const struct {
        QByteArray name;
        QByteArray bytes;
    } files[] = {
        {"..\\..\\..\\..\\..\\..\\..\\..\\..\\..\\..\\tmp\\x\\outside.txt", "backslashes"},
        {"ctl\x01\x1b.txt", "control"},
        {"..dots...txt", "dots"},
        {"caf\xe9.txt", "latin-1 name"},
        {"\xff\xfe.txt", "no name at all"},
        {"ok.txt", "plain"},
    };
    for (const auto& file : files) {
        ASSERT_TRUE(WriteNative(native + '/' + file.name, file.bytes)) << file.name.constData();
    }
    ASSERT_TRUE(
        QFile::link(outside + QStringLiteral("/victim.txt"), folder + QStringLiteral("/out.txt")));
    ASSERT_TRUE(QFile::link(QStringLiteral("/dev/null"), folder + QStringLiteral("/null.txt")));
    ASSERT_TRUE(QFile::link(QStringLiteral("ok.txt"), folder + QStringLiteral("/inner.txt")));
    ASSERT_EQ(::mkfifo(QFile::encodeName(folder + QStringLiteral("/pipe.txt")).constData(), 0600),
              0);

    const TImportReport report = Folder(folder);
    // Six files and the link inside; the pipe fails, the links out are passed by.
    EXPECT_EQ(report.imported, 7);
    EXPECT_EQ(report.Failed(), 1);
    int linksOut = 0;
    for (const TImportProblem& problem : report.problems) {
        linksOut += problem.kind == TImportProblemKind::LinkOutside ? 1 : 0;
    }
    EXPECT_EQ(linksOut, 2);

    const auto stored = Stored();
    ASSERT_EQ(stored.size(), 7u);
    QList<QByteArray> contents;
    for (const auto& [title, file] : stored) {
        SCOPED_TRACE(title.toStdString());
        const QString name = file.first.mid(file.first.lastIndexOf(QLatin1Char('\\')) + 1);
        EXPECT_EQ(file.first.count(QLatin1Char('\\')), 5) << file.first.toStdString();
        EXPECT_FALSE(name.contains(QLatin1String("..")));
        EXPECT_FALSE(name.contains(QLatin1Char('/')));
        for (const QChar c : name) {
            EXPECT_NE(c.category(), QChar::Other_Control);
        }
        contents << file.second;
    }
    for (const auto& file : files) {
        EXPECT_TRUE(contents.contains(file.bytes)) << file.bytes.constData();
    }
    EXPECT_FALSE(contents.contains("zebravictim words"));
    EXPECT_FALSE(QFileInfo::exists(QStringLiteral("/tmp/x/outside.txt")) &&
                 ReadFile(QStringLiteral("/tmp/x/outside.txt")) == "backslashes");

    // Asked for, the link out is followed; a device is still no file.
    const TImportReport followed = Folder(folder, true);
    EXPECT_EQ(followed.imported, 8);
    EXPECT_EQ(followed.Failed(), 2);

    // Qt cannot list these names to remove them with the folder.
    for (const auto& file : files) {
        ::unlink(QByteArray(native + '/' + file.name).constData());
    }
}

// Rows stored with names that lead out of the store, by climbing or by a
// link, are refused by open, export, search, delete and backup alike.
TEST_F(StoredPaths, RowsThatLeadOutsideTheStoreAreRefusedEverywhere) {
    ASSERT_TRUE(QDir().mkpath(Files() + QStringLiteral("/doc/7")));
    ASSERT_TRUE(QFile::link(outside, Files() + QStringLiteral("/doc/7/link")));
    const QString climbing =
        QStringLiteral("\\doc\\7\\2026\\3\\..\\..\\..\\..\\..\\..\\outside\\victim.txt");
    for (const QString& url : {climbing, QStringLiteral("\\doc\\7\\link\\victim.txt")}) {
        SCOPED_TRACE(url.toStdString());
        const MicroContentNode row = HostileRow(url);

        // Open and preview.
        const TStoredFilePath resolved = app->FileManager()->ResolveItem(row);
        EXPECT_FALSE(resolved.Ok());
        EXPECT_TRUE(resolved.error.contains(QLatin1String("refused")))
            << resolved.error.toStdString();
        EXPECT_EQ(app->FileManager()->PathOfItem(row), QString());

        // Export: the reason, and nothing of the outside file.
        const QString out = dir.filePath(QStringLiteral("export"));
        const TExportResult exported = ExportDocument(DocumentExportOf(row, QString(), home), out);
        EXPECT_TRUE(exported.Written.isEmpty());
        ASSERT_EQ(exported.Failed.size(), 1);
        EXPECT_EQ(exported.Failed.front(), resolved.error);

        // Search: the outside file's words are not read.
        TSearchIndex* index = app->SearchIndex();
        ASSERT_NE(index, nullptr);
        index->Rebuild();
        index->ReadPendingFiles();
        TSearchCriteria words;
        words.text = QStringLiteral("zebravictim");
        EXPECT_TRUE(index->Search(words).empty());

        // Delete, as Activities and Documents do: the row goes, the file stays.
        app->ActivityManager()->DeleteItems({row}, Files());
        EXPECT_EQ(test::CountOf(Db(), QStringLiteral("select count(*) from Document where "
                                                     "ECO_ID = ") +
                                          SqlQuote(row.EcoId)),
                  0);
        EXPECT_EQ(ReadFile(outside + QStringLiteral("/victim.txt")), "zebravictim words");
    }

    // A backup copies no link and nothing it leads to.
    QTemporaryDir backups;
    const TBackupOutcome backup =
        app->DataManager()->Backup(backups.path(), QStringLiteral("7"), nullptr);
    ASSERT_EQ(backup.result, TBackupResult::Copied) << backup.error.toStdString();
    for (const auto& [path, mode] : EntriesBelow(backups.path())) {
        EXPECT_NE(ReadFile(path), "zebravictim words") << path.toStdString();
    }
}

// Under a umask of 022 the data home, its copies and the backups are still
// the owner's alone; a private source never becomes an open copy.
TEST_F(StoredPaths, TheDataHomeCopiesAndBackupsAreOwnerOnlyWhateverTheUmask) {
    const Umask open(022);
    // A data home left open by an earlier version.
    ASSERT_EQ(::chmod(QFile::encodeName(home).constData(), 0755), 0);
    WriteFile(home + QStringLiteral("/old.log"), "log");
    ASSERT_EQ(::chmod(QFile::encodeName(home + QStringLiteral("/old.log")).constData(), 0644), 0);
    app.reset();
    app = std::make_unique<TavloApplication>(home + QLatin1Char('/'));
    app->Initialise();
    ASSERT_TRUE(app->HasConnection());
    importer =
        std::make_unique<TDocumentImporter>(*app->FileStore(), *app->SubjectCategoryManager());

    WriteFile(In(QStringLiteral("open.txt")), "open");
    WriteFile(In(QStringLiteral("private.txt")), "private");
    ::chmod(QFile::encodeName(In(QStringLiteral("open.txt"))).constData(), 0644);
    ::chmod(QFile::encodeName(In(QStringLiteral("private.txt"))).constData(), 0600);
    EXPECT_EQ(Folder(In(QString())).imported, 2);

    QTemporaryDir backups;
    ASSERT_EQ(app->DataManager()->Backup(backups.path(), QStringLiteral("7"), nullptr).result,
              TBackupResult::Copied);

    EXPECT_EQ(ModeOf(home), 0700u);
    for (const QString& root :
         QStringList{home, backups.path() + QStringLiteral("/Tavlo Desktop")}) {
        EXPECT_EQ(ModeOf(root), 0700u);
        const auto entries = EntriesBelow(root);
        EXPECT_GT(entries.size(), 3u);
        for (const auto& [path, mode] : entries) {
            // Files the database layer makes later (its journal) follow the database's mode.
            if (path.endsWith(QLatin1String("-journal"))) {
                continue;
            }
            EXPECT_EQ(mode, QFileInfo(path).isDir() ? 0700u : 0600u) << path.toStdString();
        }
    }
}

// A backup taken while an import copies leaves out what is not stored yet:
// the temporary copies and a copy moved into place whose rows are not written.
TEST_F(StoredPaths, ABackupDuringAnImportLeavesOutWhatIsNotStored) {
    WriteFile(In(QStringLiteral("kept.txt")), "kept");
    ASSERT_TRUE(Import(In(QStringLiteral("kept.txt"))).Ok());
    const QString incoming = TFileStore::IncomingFolder(Files());
    ASSERT_TRUE(QDir().mkpath(incoming));
    const QString part =
        incoming + QStringLiteral("/") + QString::number(::getpid()) + QStringLiteral("-0123.part");
    WriteFile(part, "half");
    const QString placed = Files() + QStringLiteral("/doc/7/2026/3/pending.txt");
    ASSERT_EQ(::link(QFile::encodeName(part).constData(), QFile::encodeName(placed).constData()),
              0);

    QTemporaryDir backups;
    const TBackupOutcome backup =
        app->DataManager()->Backup(backups.path(), QStringLiteral("7"), nullptr);
    ASSERT_EQ(backup.result, TBackupResult::Copied) << backup.error.toStdString();
    QStringList names;
    for (const auto& [path, mode] : EntriesBelow(backup.destination)) {
        names << QFileInfo(path).fileName();
    }
    EXPECT_TRUE(names.contains(QStringLiteral("kept.txt")));
    EXPECT_FALSE(names.contains(QStringLiteral("pending.txt")));
    EXPECT_FALSE(names.contains(QFileInfo(part).fileName()));
}

// Importing a folder again can leave out what is stored already: the same
// size and content, whatever the name.
TEST_F(StoredPaths, AFolderImportedAgainSkipsWhatIsStoredAlready) {
    WriteFile(In(QStringLiteral("again/a.txt")), "same");
    WriteFile(In(QStringLiteral("again/b.txt")), "bbbb");
    EXPECT_EQ(Folder(In(QStringLiteral("again")), false, true).imported, 2);
    WriteFile(In(QStringLiteral("again/b.txt")), "BBBB"); // same size, other bytes
    WriteFile(In(QStringLiteral("again/c.txt")), "same"); // other name, same bytes
    const TImportReport again = Folder(In(QStringLiteral("again")), false, true);
    EXPECT_EQ(again.imported, 1);
    EXPECT_EQ(again.skipped, 2);
    // Without the option every file is imported again.
    EXPECT_EQ(Folder(In(QStringLiteral("again"))).imported, 3);
}

// A sparse file's copy keeps its holes, and its bytes.
TEST_F(StoredPaths, ASparseFilesCopyStaysSparse) {
    const QString sparse = In(QStringLiteral("sparse.bin"));
    WriteFile(sparse, "");
    {
        QFile file(sparse);
        ASSERT_TRUE(file.open(QIODevice::ReadWrite));
        ASSERT_TRUE(file.resize(qint64(32) << 20));
        ASSERT_TRUE(file.seek(qint64(16) << 20));
        file.write("middle");
    }
    const TFileImportOutcome outcome = Import(sparse);
    ASSERT_TRUE(outcome.Ok()) << outcome.message.toStdString();
    struct stat source {};
    struct stat copy {};
    ASSERT_EQ(::stat(QFile::encodeName(sparse).constData(), &source), 0);
    ASSERT_EQ(::stat(QFile::encodeName(outcome.storedPath).constData(), &copy), 0);
    EXPECT_EQ(copy.st_size, source.st_size);
    if (source.st_blocks * 512 < source.st_size / 2) { // the file system keeps holes
        EXPECT_LT(copy.st_blocks * 512, qint64(4) << 20);
    }
    EXPECT_EQ(ReadFile(outcome.storedPath), ReadFile(sparse));
}

} // namespace
