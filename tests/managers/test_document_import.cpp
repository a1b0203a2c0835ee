/*
 * Tests TDocumentImporter end to end on a full application opened in a temporary data home. The
 * imports cover single files and folder trees going into a member's target category, the choice
 * between copying and linking, folders mapped onto categories, and the reporting of problems,
 * cancels and partial failures. The fixture's Files and Folder helpers fill criteria from the
 * shared target and run the importer with a fixed date. Each test then checks the database rows,
 * the copies under the files folder and what the Observer collected. ExpectWholeItems is the
 * shared invariant: items and file rows pair up exactly, and every copy matches its source byte
 * for byte.
 */
#include "core/paths.h"
#include "core/sql_text.h"
#include "managers/category_manager.h"
#include "managers/document_export.h"
#include "managers/document_import.h"
#include "managers/file_manager.h"
#include "managers/micro_manager.h"
#include "services/tavlo_application.h"

#include "support/test_support.h"

#include <QCoreApplication>
#include <QDate>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QProcessEnvironment>

#include <gtest/gtest.h>

#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <csignal>
#include <cstdio>
#include <functional>
#include <future>
#include <map>
#include <memory>
#include <thread>

using namespace tavlo;
using tavlo::test::ReadFile;
using tavlo::test::WriteFile;

namespace {

// A fixed date is passed to every helper import, so stored paths fall under the same year and
// month folders on every run.
const QDate kToday(2026, 3, 9);
const QString kOwner = QStringLiteral("m1");

// Calls back on every report of a run.
struct Observer : IImportObserver {
    // An optional hook run after each report is recorded. Tests use it to cancel, delete files,
    // block or print during a run.
    std::function<void(const TImportProgress&)> onProgress;
    std::vector<TImportProgress> seen;
    QStringList imported; // the stored paths
    // The source path of each Failed report, in the order received.
    QStringList failed;

    void Progress(const TImportProgress& progress) override {
        seen.push_back(progress);
        if (onProgress) {
            onProgress(progress);
        }
    }
    void Imported(const TFileImportOutcome& outcome) override {
        imported.append(outcome.storedPath);
    }
    void Failed(const TImportProblem& problem) override { failed.append(problem.path); }
};

// A data home opened as the program opens it, a member to import for, and a
// target category.
class DocumentImport : public ::testing::Test {
protected:
    // Each test gets a new category named Target under the owner, with no parent, as the import
    // target.
    void SetUp() override {
        ASSERT_TRUE(dir.isValid());
        Open();
        target.ownerId = kOwner;
        target.memberNo = QStringLiteral("7");
        target.categoryId = app->SubjectCategoryManager()
                                ->AddCategory(kOwner, nullptr, QStringLiteral("Target"))
                                ->ECO_ID;
    }

    // Builds the application on the data home, then builds the importer from that application's
    // file store and category manager. After a restart it is called again, so the importer works
    // on the new instance.
    void Open() {
        app = std::make_unique<TavloApplication>(dir.path() + QLatin1Char('/'));
        app->Initialise();
        ASSERT_TRUE(app->HasConnection()) << app->InitialiseError().toStdString();
        importer =
            std::make_unique<TDocumentImporter>(*app->FileStore(), *app->SubjectCategoryManager());
    }

    // Source files live under in/ in the temporary folder, outside the files folder.
    QString In(const QString& name) const { return dir.filePath(QStringLiteral("in/") + name); }
    QString Files() const { return app->FileManager()->GetFilesFolder(); }
    TSQLiteDatabase& Db() { return app->Factory()->Connection()->Database(); }
    qint64 Count(const QString& sql) { return test::CountOf(Db(), sql); }
    QString Text(const QString& sql) { return test::TextOf(Db(), sql); }

    // Import Files with one entry per path, all with the same choice, into the fixture's target.
    TImportReport Files(const QStringList& paths, TImportChoice choice = TImportChoice::BySize,
                        Observer* observer = nullptr) {
        TFilesImportCriteria criteria;
        criteria.target = target;
        for (const QString& path : paths) {
            criteria.files.push_back({path, choice});
        }
        return importer->ImportFiles(criteria, observer, kToday);
    }

    // Import Folder into the fixture's target, with category creation off unless asked.
    TImportReport Folder(const QString& folder, bool createCategories = false,
                         Observer* observer = nullptr) {
        TFolderImportCriteria criteria;
        criteria.target = target;
        criteria.folder = folder;
        criteria.createCategories = createCategories;
        return importer->ImportFolder(criteria, observer, kToday);
    }

    // Every file under the files folder, relative to it.
    QStringList StoredFiles() const {
        QStringList found;
        // Hidden and system entries are included, so a leftover temporary copy is counted too.
        QDirIterator it(Files(), QDir::Files | QDir::Hidden | QDir::System,
                        QDirIterator::Subdirectories);
        while (it.hasNext()) {
            found.append(QDir(Files()).relativeFilePath(it.next()));
        }
        found.sort();
        return found;
    }

    // Title (the source's name) -> category title ("" for none), of every document.
    std::map<std::string, std::string> CategoryOfEachFile() {
        std::map<std::string, std::string> result;
        const auto rows = Db().GetTable(
            "select d.Title, coalesce(c.Title, '') from Document d left join SubjectCategory c on "
            "d.SubjectCategory = c.ECO_ID");
        for (int i = 0; i < rows->RowCount(); ++i) {
            rows->MoveTo(i);
            result[rows->ValueAsText(0).toStdString()] = rows->ValueAsText(1).toStdString();
        }
        return result;
    }

    // Each item has its file row and each file row its item; each copy is
    // there with the bytes of its source. Returns how many items there are.
    qint64 ExpectWholeItems() {
        // Every item table's file reference, joined into one subquery with a single column named
        // file.
        const QString items = QStringLiteral(
            "(select DiskFile file from Document union all select TavloFile from Photo union all "
            "select TavloFile from Audio union all select TavloFile from Video union all select "
            "TavloFile from Flash)");
        // Items whose file id has no TavloFile row; there must be none.
        EXPECT_EQ(Count(QStringLiteral("select count(*) from ") + items +
                        QStringLiteral(" i left join TavloFile f on i.file = f.ECO_ID where "
                                       "f.ECO_ID is null")),
                  0);
        // TavloFile rows that no item points at; there must be none.
        EXPECT_EQ(Count(QStringLiteral("select count(*) from TavloFile f where f.ECO_ID not in ") +
                        items),
                  0);
        const auto rows = Db().GetTable("select FileUrl, SourcePath, IsLocalFile, FileSize from "
                                        "TavloFile");
        for (int i = 0; i < rows->RowCount(); ++i) {
            rows->MoveTo(i);
            const QString source = rows->ValueAsText(1);
            // Only local files have a copy to compare. Linked files are skipped here.
            if (rows->ValueAsText(2) != QLatin1String("1")) {
                continue;
            }
            // The stored URL becomes a native relative path that is joined to the files folder.
            const QString copy = JoinPath(Files(), StoredPathToNative(rows->ValueAsText(0)));
            EXPECT_EQ(ReadFile(copy), ReadFile(source)) << copy.toStdString();
            EXPECT_EQ(QFileInfo(copy).size(), rows->ValueAsText(3).toLongLong());
        }
        return Count(QStringLiteral("select count(*) from ") + items + QStringLiteral(" i"));
    }

    QTemporaryDir dir;
    std::unique_ptr<TavloApplication> app;
    std::unique_ptr<TDocumentImporter> importer;
    // Owner, member number and category used by every helper import. Tests set tags on it or clear
    // the category.
    TImportTarget target;
};

TEST_F(DocumentImport, TheSameFileTwiceInAMonthKeepsBothUnderNamesOfTheirOwn) {
    const QByteArray bytes = QByteArray("report ") + QByteArray(3000, 'r');
    WriteFile(In(QStringLiteral("report.txt")), bytes);
    // Two tags on each of two documents give four DocTags rows.
    target.tags = QStringLiteral("yearly, paper");
    Observer observer;
    const TImportReport report =
        Files({In(QStringLiteral("report.txt")), In(QStringLiteral("report.txt"))},
              TImportChoice::BySize, &observer);
    EXPECT_EQ(report.imported, 2);
    EXPECT_EQ(report.copied, 2);
    EXPECT_EQ(report.Failed(), 0);
    EXPECT_EQ(report.bytes, 2 * bytes.size());
    // Both copies share a month folder, so the second gets a 1 before its extension.
    EXPECT_EQ(StoredFiles(), QStringList({QStringLiteral("doc/7/2026/3/report.txt"),
                                          QStringLiteral("doc/7/2026/3/report1.txt")}));
    EXPECT_EQ(observer.imported.size(), 2);
    EXPECT_EQ(ExpectWholeItems(), 2);
    // Both in the target category, with the tags and the time codes.
    EXPECT_EQ(Count(QStringLiteral("select count(*) from Document where SubjectCategory = ") +
                    SqlQuote(target.categoryId)),
              2);
    EXPECT_EQ(Count(QStringLiteral("select count(*) from DocTags")), 4);
    EXPECT_GT(Count(QStringLiteral("select count(*) from DayCode")), 0);
    // Progress ends at its totals, and never went back.
    ASSERT_FALSE(observer.seen.empty());
    const TImportProgress& last = observer.seen.back();
    EXPECT_EQ(last.filesDone, 2);
    EXPECT_EQ(last.filesTotal, 2);
    EXPECT_EQ(last.bytesDone, 2 * bytes.size());
    EXPECT_EQ(last.bytesTotal, 2 * bytes.size());
    // The final report has an empty current path, which marks the end of the run.
    EXPECT_TRUE(last.currentPath.isEmpty());
    // Files done and bytes done never go down from one report to the next.
    for (std::size_t i = 1; i < observer.seen.size(); ++i) {
        EXPECT_GE(observer.seen[i].bytesDone, observer.seen[i - 1].bytesDone);
        EXPECT_GE(observer.seen[i].filesDone, observer.seen[i - 1].filesDone);
    }
}

TEST_F(DocumentImport, TheSizeRulesLinkAboveOrFromTheThreshold) {
    constexpr qint64 kMB = kImportMegabyte;
    const qint64 huge = (qint64(5) << 30) + 1; // past every 32-bit trap
    // FilesRule links only sizes above its threshold. FolderRule links from the threshold up, and
    // FolderRule with false never links. The last two pairs of thresholds sit on either side of
    // huge's size, so the switch is tested beyond 32 bits.
    const struct {
        TLinkRule rule;
        qint64 size;
        TFileStoreMode mode;
    } rules[] = {
        {TLinkRule::FilesRule(1), kMB - 1, TFileStoreMode::Copy},
        {TLinkRule::FilesRule(1), kMB, TFileStoreMode::Copy},
        {TLinkRule::FilesRule(1), kMB + 1, TFileStoreMode::Link},
        {TLinkRule::FolderRule(1), kMB - 1, TFileStoreMode::Copy},
        {TLinkRule::FolderRule(1), kMB, TFileStoreMode::Link},
        {TLinkRule::FolderRule(1), kMB + 1, TFileStoreMode::Link},
        {TLinkRule::FolderRule(1, false), kMB + 1, TFileStoreMode::Copy},
        {TLinkRule::FolderRule(1, false), huge, TFileStoreMode::Copy},
        {TLinkRule::FilesRule(5000), huge, TFileStoreMode::Link},
        {TLinkRule::FilesRule(6000), huge, TFileStoreMode::Copy},
        {TLinkRule::FolderRule(5242), huge, TFileStoreMode::Link},
        {TLinkRule::FolderRule(5243), huge, TFileStoreMode::Copy},
    };
    for (const auto& c : rules) {
        EXPECT_EQ(c.rule.ModeFor(c.size), c.mode)
            << static_cast<int>(c.rule.test) << ' ' << c.rule.thresholdBytes << ' ' << c.size;
    }
    // A threshold of 0 falls back to the default, and any other value is used as given.
    EXPECT_EQ(LinkThresholdMB(0), kDefaultImportLinkMB);
    EXPECT_EQ(LinkThresholdMB(60), 60);

    // And the importers apply them: one file each side of and at 1 MB, by
    // Import Files and by Import Folder (sparse files: nothing to write).
    const struct {
        const char* name;
        qint64 size;
        bool linkedByFiles;
        bool linkedByFolder;
    } files[] = {
        {"below.pdf", kMB - 1, false, false},
        {"at.pdf", kMB, false, true},
        {"above.pdf", kMB + 1, true, true},
        {"huge.iso", huge, true, true},
    };
    QStringList paths;
    for (const auto& f : files) {
        const QString path = In(QStringLiteral("sizes/") + QLatin1String(f.name));
        WriteFile(path, QByteArray());
        // The empty file is extended to its exact size.
        ASSERT_TRUE(QFile::resize(path, f.size));
        paths.append(path);
    }
    // A huge file is linked; copying it is not what this test is about.
    TFilesImportCriteria criteria;
    criteria.target = target;
    criteria.rule = TLinkRule::FilesRule(1);
    for (const QString& path : paths) {
        criteria.files.push_back({path, TImportChoice::BySize});
    }
    const TImportReport byFiles = importer->ImportFiles(criteria, nullptr, kToday);
    EXPECT_EQ(byFiles.imported, 4);
    // The files rule links above.pdf and huge.iso, 2 in all.
    EXPECT_EQ(byFiles.linked, 2);
    TFolderImportCriteria folder;
    folder.target = target;
    folder.folder = In(QStringLiteral("sizes"));
    folder.rule = TLinkRule::FolderRule(1);
    const TImportReport byFolder = importer->ImportFolder(folder, nullptr, kToday);
    EXPECT_EQ(byFolder.imported, 4);
    // The folder rule also links at.pdf, 3 in all.
    EXPECT_EQ(byFolder.linked, 3);
    for (const auto& f : files) {
        const int links = (f.linkedByFiles ? 1 : 0) + (f.linkedByFolder ? 1 : 0);
        // Across the two runs, a name's link rows must equal the number of rules that linked it,
        // from 0 to 2.
        EXPECT_EQ(Count(QStringLiteral("select count(*) from TavloFile where IsLocalFile = 0 and "
                                       "FileName = ") +
                        SqlQuote(QLatin1String(f.name))),
                  links)
            << f.name;
        // max(FileSize) over both imports must be the true size, so large sizes are stored without
        // truncation.
        EXPECT_EQ(
            Count(QStringLiteral("select max(FileSize) from TavloFile where SourcePath like ") +
                  SqlQuote(QStringLiteral("%/") + QLatin1String(f.name))),
            f.size)
            << f.name;
    }
    // huge.iso becomes a Video item, linked by both runs, with its full size.
    EXPECT_EQ(Count(QStringLiteral("select count(*) from Video where IsLink = 1 and VideoSize = ") +
                    QString::number(huge)),
              2);
    ExpectWholeItems();
}

TEST_F(DocumentImport, LinksAreNeverCopiedNorDeleted) {
    const QString source = In(QStringLiteral("keep.pdf"));
    WriteFile(source, "%PDF linked");
    // With the Link choice, the document is a link and nothing is written under the files folder.
    const TImportReport report = Files({source}, TImportChoice::Link);
    ASSERT_EQ(report.linked, 1);
    EXPECT_EQ(StoredFiles(), QStringList());
    EXPECT_EQ(Count(QStringLiteral("select count(*) from Document where IsLink = 1")), 1);

    // A copy that happens to carry the link's stored name is not the link's.
    const TImportReport copied = Files({source}, TImportChoice::Copy);
    ASSERT_EQ(copied.copied, 1);
    const QStringList stored = StoredFiles();

    // Deletes every linked document through the micro manager, leaving the copy alone.
    TMicroManager* content = app->MicroManager();
    auto nodes = content->GetDocumentNodes(kOwner, QString(), QString(), nmCategory,
                                           kAllContentTypes, QString());
    ASSERT_TRUE(nodes);
    for (const MicroContentNode& node : *nodes) {
        if (node.IsLink != 0) {
            content->DeleteContent(nkDocument, node);
        }
    }
    // Only the copy is left, and the link's source and the copy's stored file are untouched.
    EXPECT_EQ(Count(QStringLiteral("select count(*) from Document")), 1);
    EXPECT_EQ(ReadFile(source), QByteArray("%PDF linked"));
    EXPECT_EQ(StoredFiles(), stored);
}

TEST_F(DocumentImport, FoldersMapOntoCategoriesAsAsked) {
    WriteFile(In(QStringLiteral("top/a.txt")), "a");
    WriteFile(In(QStringLiteral("top/sub/b.txt")), "b");
    WriteFile(In(QStringLiteral("top/sub/deeper/c.txt")), "c");
    TSubjectCategoryManager* categories = app->SubjectCategoryManager();
    // With creation off, the category for the imported folder itself is still made, as top. A
    // subfolder gets a category only when one with its name already hangs below that folder's
    // category; otherwise its files get none. With creation on, every level gets a category.
    // Without recursion, only the top folder's files are imported.
    const struct {
        const char* title;
        bool createCategories;
        bool subExists; // "sub" made by hand below "top" before the import
        bool recursive;
        std::map<std::string, std::string> expected;
        int categoriesMade; // below the target
    } cases[] = {
        {"off", false, false, true, {{"a.txt", "top"}, {"b.txt", ""}, {"c.txt", ""}}, 1},
        {"off, a matching one",
         false,
         true,
         true,
         {{"a.txt", "top"}, {"b.txt", "sub"}, {"c.txt", ""}},
         2},
        {"on", true, false, true, {{"a.txt", "top"}, {"b.txt", "sub"}, {"c.txt", "deeper"}}, 3},
        {"not recursive", true, false, false, {{"a.txt", "top"}}, 1},
    };
    for (const auto& c : cases) {
        Db().ExecSQL("delete from Document");
        Db().ExecSQL("delete from TavloFile");
        // Only the target category is kept, so each case starts from the same tree.
        Db().ExecSQL((QStringLiteral("delete from SubjectCategory where ECO_ID <> ") +
                      SqlQuote(target.categoryId))
                         .toUtf8());
        if (c.subExists) {
            auto top = categories->AddCategory(
                kOwner, categories->FindCategory({.ecoId = target.categoryId}).get(),
                QStringLiteral("top"));
            categories->AddCategory(kOwner, top.get(), QStringLiteral("sub"));
        }
        TFolderImportCriteria criteria;
        criteria.target = target;
        criteria.folder = In(QStringLiteral("top"));
        criteria.createCategories = c.createCategories;
        criteria.recursive = c.recursive;
        // Twice: the second run finds the categories the first one made.
        for (int run = 0; run < 2; ++run) {
            Db().ExecSQL("delete from Document");
            const TImportReport report = importer->ImportFolder(criteria, nullptr, kToday);
            EXPECT_EQ(report.imported, static_cast<int>(c.expected.size())) << c.title;
            EXPECT_EQ(CategoryOfEachFile(), c.expected) << c.title;
            // Running again must not add categories: the ones made by the first run are found and
            // reused.
            EXPECT_EQ(Count(QStringLiteral("select count(*) from SubjectCategory")),
                      1 + c.categoriesMade)
                << c.title;
        }
        // Each made category hangs below its folder's parent.
        EXPECT_EQ(Count(QStringLiteral("select count(*) from SubjectCategory c join "
                                       "SubjectCategory p on c.Parent = p.ECO_ID where "
                                       "(c.Title = 'top' and p.ECO_ID <> ") +
                        SqlQuote(target.categoryId) +
                        QStringLiteral(") or (c.Title = 'sub' and p.Title <> 'top') or "
                                       "(c.Title = 'deeper' and p.Title <> 'sub')")),
                  0)
            << c.title;
    }

    // Without a target category nothing is made and nothing filed.
    Db().ExecSQL("delete from Document");
    const qint64 before = Count(QStringLiteral("select count(*) from SubjectCategory"));
    // With no category id, a folder import with creation on files all three without a category and
    // makes none.
    target.categoryId.clear();
    EXPECT_EQ(Folder(In(QStringLiteral("top")), true).imported, 3);
    EXPECT_EQ(CategoryOfEachFile(),
              (std::map<std::string, std::string>{{"a.txt", ""}, {"b.txt", ""}, {"c.txt", ""}}));
    EXPECT_EQ(Count(QStringLiteral("select count(*) from SubjectCategory")), before);
}

TEST_F(DocumentImport, FilesThatVanishOrCannotBeReadAreReportedAndTheRestImported) {
    const QStringList names = {QStringLiteral("a.txt"), QStringLiteral("b.txt"),
                               QStringLiteral("c.txt"), QStringLiteral("d.txt")};
    for (const QString& name : names) {
        WriteFile(In(QStringLiteral("mixed/") + name), name.toUtf8().repeated(1000));
    }
    // A pipe would block a plain read for ever; a link out of the folder (to
    // a file that opens and then fails on the first read) is not followed.
    ASSERT_EQ(::mkfifo(QFile::encodeName(In(QStringLiteral("mixed/pipe.txt"))).constData(), 0644),
              0);
    ASSERT_EQ(::symlink("/proc/self/mem",
                        QFile::encodeName(In(QStringLiteral("mixed/mem.txt"))).constData()),
              0);
    const bool root = ::geteuid() == 0; // root reads a file without permissions
    if (!root) {
        WriteFile(In(QStringLiteral("mixed/locked.txt")), "locked");
        // With no permission bits at all, the owner cannot open the file.
        QFile::setPermissions(In(QStringLiteral("mixed/locked.txt")), QFileDevice::Permissions());
    }
    // When the first file starts, another one goes away before its turn.
    QString vanished;
    Observer observer;
    // On the first report with a path, removes one of the four files other than the current one,
    // so it is gone before its turn. vanished records which file.
    observer.onProgress = [&](const TImportProgress& progress) {
        if (!vanished.isEmpty() || progress.currentPath.isEmpty()) {
            return;
        }
        for (const QString& name : names) {
            const QString path = In(QStringLiteral("mixed/") + name);
            if (path != progress.currentPath) {
                vanished = path;
                QFile::remove(path);
                return;
            }
        }
    };
    const TImportReport report = Folder(In(QStringLiteral("mixed")), false, &observer);
    ASSERT_FALSE(vanished.isEmpty());
    EXPECT_EQ(report.imported, 3);
    std::map<QString, TImportProblemKind> problems;
    for (const TImportProblem& problem : report.problems) {
        problems[QFileInfo(problem.path).fileName()] = problem.kind;
        // Every message contains the problem's own path.
        EXPECT_TRUE(problem.message.contains(problem.path)) << problem.message.toStdString();
    }
    std::map<QString, TImportProblemKind> expected = {
        {QFileInfo(vanished).fileName(), TImportProblemKind::Missing},
        {QStringLiteral("pipe.txt"), TImportProblemKind::NotAFile},
        {QStringLiteral("mem.txt"), TImportProblemKind::LinkOutside},
    };
    if (!root) {
        expected[QStringLiteral("locked.txt")] = TImportProblemKind::Unreadable;
    }
    EXPECT_EQ(problems, expected);
    // The link passed by is no failure.
    EXPECT_EQ(report.Failed(), static_cast<int>(expected.size()) - 1);
    // The observer hears every problem, including the link that was passed by.
    EXPECT_EQ(observer.failed.size(), static_cast<qsizetype>(expected.size()));
    EXPECT_EQ(ExpectWholeItems(), 3);
    EXPECT_EQ(StoredFiles().size(), 3);

    // Import Files reports a path that is gone the same way.
    const TImportReport files =
        Files({vanished, In(QStringLiteral("mixed/pipe.txt"))}, TImportChoice::Copy);
    EXPECT_EQ(files.imported, 0);
    // Problems come back in the order the paths were given.
    ASSERT_EQ(files.problems.size(), 2u);
    EXPECT_EQ(files.problems[0].kind, TImportProblemKind::Missing);
    EXPECT_EQ(files.problems[1].kind, TImportProblemKind::NotAFile);
}

TEST_F(DocumentImport, AFileWhoseRowsFailLeavesItsNeighboursInTheBatchStored) {
    for (const char* name : {"good1.txt", "bad.txt", "good2.txt"}) {
        WriteFile(In(QStringLiteral("batch/") + QLatin1String(name)), name);
    }
    // The trigger aborts only the Document insert for bad.txt, so that file's rows fail in the
    // middle of a batch.
    Db().ExecSQL("create trigger refuse before insert on Document when new.Title = 'bad.txt' "
                 "begin select raise(abort, 'refused'); end");
    const TImportReport report = Folder(In(QStringLiteral("batch")));
    EXPECT_EQ(report.imported, 2);
    ASSERT_EQ(report.problems.size(), 1u);
    EXPECT_EQ(report.problems[0].kind, TImportProblemKind::StoreFailed);
    EXPECT_TRUE(report.problems[0].message.contains(QStringLiteral("refused")));
    EXPECT_EQ(ExpectWholeItems(), 2);
    // No file row is left behind by the refused document.
    EXPECT_EQ(Count(QStringLiteral("select count(*) from TavloFile")), 2);
    // The refused file's copy went with its rows.
    EXPECT_EQ(StoredFiles(), QStringList({QStringLiteral("doc/7/2026/3/good1.txt"),
                                          QStringLiteral("doc/7/2026/3/good2.txt")}));
}

TEST_F(DocumentImport, ManyFilesGoInSeveralBatchesAndEachIsReportedOnceInTheOrderMet) {
    constexpr int kCount = 300; // more than one batch
    for (int i = 0; i < kCount; ++i) {
        WriteFile(In(QStringLiteral("many/f%1.txt").arg(i)), QByteArray::number(i));
    }
    Observer observer;
    const TImportReport report = Folder(In(QStringLiteral("many")), false, &observer);
    EXPECT_EQ(report.imported, kCount);
    EXPECT_EQ(report.Failed(), 0);
    EXPECT_EQ(ExpectWholeItems(), kCount);
    ASSERT_EQ(observer.imported.size(), kCount);
    // Reduces the progress reports to the sequence of file names as they started, dropping the
    // repeated reports for the same file.
    QStringList met;
    for (const TImportProgress& progress : observer.seen) {
        const QString name = QFileInfo(progress.currentPath).fileName();
        if (!name.isEmpty() && (met.isEmpty() || met.back() != name)) {
            met.append(name);
        }
    }
    QStringList imported;
    for (const QString& path : observer.imported) {
        imported.append(QFileInfo(path).fileName());
    }
    // Imported reports come one per file, in the order the files were met.
    EXPECT_EQ(imported, met);
    EXPECT_EQ(observer.seen.back().filesDone, kCount);
}

TEST_F(DocumentImport, ACopyThatDoesNotFitIsReportedAndLeavesNothing) {
    WriteFile(In(QStringLiteral("full/small.txt")), QByteArray(1000, 's'));
    WriteFile(In(QStringLiteral("full/big.pdf")), QByteArray(3 << 20, 'b'));
    // A file size limit stands in for a full disk: writes past it fail.
    rlimit saved{};
    ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &saved), 0);
    // With SIGXFSZ ignored, a write past the limit fails with an error instead of ending the
    // process.
    const auto previous = std::signal(SIGXFSZ, SIG_IGN);
    rlimit limit = saved;
    // A 2 MB limit: the 1000-byte file fits and the 3 MB one cannot.
    limit.rlim_cur = 2 << 20;
    ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &limit), 0);
    const TImportReport report = Folder(In(QStringLiteral("full")));
    ::setrlimit(RLIMIT_FSIZE, &saved);
    // The limit and the signal handling are restored before any assertion, so a failure cannot
    // leave them set for later tests.
    std::signal(SIGXFSZ, previous);
    EXPECT_EQ(report.imported, 1);
    ASSERT_EQ(report.problems.size(), 1u);
    EXPECT_EQ(report.problems[0].kind, TImportProblemKind::DiskFull);
    EXPECT_TRUE(report.problems[0].path.endsWith(QStringLiteral("big.pdf")));
    EXPECT_EQ(ExpectWholeItems(), 1);
    EXPECT_EQ(StoredFiles(), QStringList({QStringLiteral("doc/7/2026/3/small.txt")}));
}

TEST_F(DocumentImport, ACancelLeavesOnlyWholeItems) {
    for (int i = 0; i < 5; ++i) {
        WriteFile(In(QStringLiteral("many/f%1.txt").arg(i)), QByteArray(5000, char('a' + i)));
    }
    // Three blocks of copying, so that a cancel lands inside the copy.
    WriteFile(In(QStringLiteral("big/big.pdf")), QByteArray(3 << 20, 'b'));
    // The first case cancels on the report that starts the third file, after two are done, so two
    // whole items remain. The second cancels on the first byte progress of the single big file, so
    // none remain.
    const struct {
        const char* title;
        QString folder;
        std::function<bool(const TImportProgress&)> cancelWhen;
        int imported;
    } cases[] = {
        {"before the third file", In(QStringLiteral("many")),
         [](const TImportProgress& p) { return !p.currentPath.isEmpty() && p.filesDone == 2; }, 2},
        {"inside a copy", In(QStringLiteral("big")),
         [](const TImportProgress& p) { return p.bytesDone > 0 && p.filesDone == 0; }, 0},
    };
    for (const auto& c : cases) {
        Observer observer;
        observer.onProgress = [&](const TImportProgress& progress) {
            if (c.cancelWhen(progress)) {
                importer->Cancel();
            }
        };
        const TImportReport report = Folder(c.folder, false, &observer);
        // Reset clears the cancel, so the next run is not cancelled straight away.
        importer->Reset();
        EXPECT_TRUE(report.cancelled) << c.title;
        EXPECT_EQ(report.imported, c.imported) << c.title;
        EXPECT_EQ(report.Failed(), 0) << c.title;
        EXPECT_EQ(ExpectWholeItems(), c.imported) << c.title;
        // Nothing half-copied stays behind, not even a temporary.
        EXPECT_EQ(StoredFiles().size(), c.imported) << c.title;
        // Rows and copies are cleared between cases, so each count starts from zero.
        Db().ExecSQL("delete from Document");
        Db().ExecSQL("delete from TavloFile");
        QDir(Files()).removeRecursively();
    }
    // After Reset the same object runs to the end.
    const TImportReport again = Folder(In(QStringLiteral("many")));
    EXPECT_FALSE(again.cancelled);
    EXPECT_EQ(again.imported, 5);
}

TEST_F(DocumentImport, AWorkerThreadRunsTheImportAndAnotherCancelsIt) {
    for (int i = 0; i < 6; ++i) {
        WriteFile(In(QStringLiteral("worker/f%1.txt").arg(i)), QByteArray(2000, char('a' + i)));
    }
    // When the third file starts, the worker waits until the main thread,
    // which meanwhile reads the database as a window would, has cancelled.
    std::promise<void> started;
    std::promise<void> cancelled;
    Observer observer;
    // once makes the wait happen a single time. The worker blocks inside its callback until the
    // main thread fulfils cancelled.
    observer.onProgress = [&, once = false](const TImportProgress& progress) mutable {
        if (!once && !progress.currentPath.isEmpty() && progress.filesDone == 2) {
            once = true;
            started.set_value();
            cancelled.get_future().wait();
        }
    };
    TImportReport report;
    std::thread worker([&] { report = Folder(In(QStringLiteral("worker")), false, &observer); });
    // The two-minute limit stops a stuck worker from hanging the test.
    ASSERT_EQ(started.get_future().wait_for(std::chrono::minutes(2)), std::future_status::ready);
    // The main thread reads while the worker is paused mid-import, and at most the two finished
    // files can be visible.
    EXPECT_LE(Count(QStringLiteral("select count(*) from Document")), 2);
    // Cancel is requested before the worker is released, so it sees the cancel when it resumes.
    importer->Cancel();
    cancelled.set_value();
    worker.join();
    EXPECT_TRUE(report.cancelled);
    EXPECT_EQ(report.imported, 2);
    EXPECT_EQ(ExpectWholeItems(), 2);
    EXPECT_EQ(StoredFiles().size(), 2);
}

TEST_F(DocumentImport, LinksBackUpTheTreeAreNotFollowed) {
    WriteFile(In(QStringLiteral("tree/a.txt")), "a");
    WriteFile(In(QStringLiteral("tree/sub/b.txt")), "b");
    const auto link = [&](const char* to, const QString& at) {
        ASSERT_EQ(::symlink(to, QFile::encodeName(In(at)).constData()), 0);
    };
    // Up to the parent, to itself, and a second path into sub that would visit it twice. Each is
    // reported as a loop and not followed.
    link("..", QStringLiteral("tree/sub/up"));
    link(".", QStringLiteral("tree/self"));
    link("sub", QStringLiteral("tree/again"));
    Observer observer;
    const TImportReport report = Folder(In(QStringLiteral("tree")), true, &observer);
    EXPECT_EQ(report.imported, 2);
    EXPECT_EQ(report.Failed(), 0);
    EXPECT_EQ(report.problems.size(), 3u);
    for (const TImportProblem& problem : report.problems) {
        EXPECT_EQ(problem.kind, TImportProblemKind::FolderLoop) << problem.path.toStdString();
    }
    EXPECT_EQ(Count(QStringLiteral("select count(*) from TavloFile")), 2);
    // The planned total counts only the two real files.
    EXPECT_EQ(observer.seen.back().filesTotal, 2);
}

TEST_F(DocumentImport, TheFilesFolderIsNeverImportedIntoItself) {
    WriteFile(In(QStringLiteral("a.txt")), "a");
    ASSERT_TRUE(Files({In(QStringLiteral("a.txt"))}).imported == 1);
    // The folder itself, one inside it, and a link to it from elsewhere.
    WriteFile(In(QStringLiteral("outer/b.txt")), "b");
    ASSERT_EQ(::symlink(QFile::encodeName(Files()).constData(),
                        QFile::encodeName(In(QStringLiteral("outer/store"))).constData()),
              0);
    // The files folder and a folder inside it import nothing. outer imports b.txt, and each run
    // reports one StoreFolder problem without counting it as a failure.
    const struct {
        QString folder;
        int imported;
    } cases[] = {
        {Files(), 0},
        {Files() + QStringLiteral("/doc/7/2026/3"), 0},
        {In(QStringLiteral("outer")), 1},
    };
    for (const auto& c : cases) {
        const TImportReport report = Folder(c.folder);
        EXPECT_EQ(report.imported, c.imported) << c.folder.toStdString();
        EXPECT_EQ(report.Failed(), 0);
        ASSERT_EQ(report.problems.size(), 1u) << c.folder.toStdString();
        EXPECT_EQ(report.problems[0].kind, TImportProblemKind::StoreFolder);
    }
    EXPECT_EQ(StoredFiles(), QStringList({QStringLiteral("doc/7/2026/3/a.txt"),
                                          QStringLiteral("doc/7/2026/3/b.txt")}));
}

TEST_F(DocumentImport, AMissingFolderIsReportedAndImportsNothing) {
    const TImportReport report = Folder(In(QStringLiteral("nowhere")));
    EXPECT_EQ(report.imported, 0);
    ASSERT_EQ(report.problems.size(), 1u);
    EXPECT_EQ(report.problems[0].kind, TImportProblemKind::Missing);
    EXPECT_EQ(report.Failed(), 1);
}

TEST_F(DocumentImport, ExportWritesThePageAndTheFileAndOverwritesNothing) {
    WriteFile(In(QStringLiteral("scan.pdf")), "%PDF scan");
    const QString out = dir.filePath(QStringLiteral("out"));
    WriteFile(out + QStringLiteral("/Letter.pdf"), "taken");
    // A title with an extension and only a file: the source's extension is used, and since
    // Letter.pdf is taken, a 1 is appended. A title with a page: Letter.htm is written, and
    // because Letter1.pdf now exists the file becomes Letter11.pdf. A title with path and special
    // characters, a blank page and a missing source writes nothing and gives one failure.
    const struct {
        TDocumentExport document;
        QStringList written; // names in the folder
        int failed;
    } cases[] = {
        {{QStringLiteral("Letter.txt"), QString(), In(QStringLiteral("scan.pdf"))},
         {QStringLiteral("Letter1.pdf")},
         0},
        {{QStringLiteral("Letter"), QStringLiteral("<p>From Ann</p>"),
          In(QStringLiteral("scan.pdf"))},
         {QStringLiteral("Letter.htm"), QStringLiteral("Letter11.pdf")},
         0},
        {{QStringLiteral("a/b: c?"), QStringLiteral("  "), In(QStringLiteral("gone.pdf"))}, {}, 1},
    };
    for (const auto& c : cases) {
        const TExportResult result = ExportDocument(c.document, out);
        QStringList names;
        for (const QString& path : result.Written) {
            names.append(QFileInfo(path).fileName());
        }
        EXPECT_EQ(names, c.written) << c.document.Title.toStdString();
        EXPECT_EQ(result.Failed.size(), c.failed) << c.document.Title.toStdString();
    }
    // The file that was already there keeps its contents.
    EXPECT_EQ(ReadFile(out + QStringLiteral("/Letter.pdf")), QByteArray("taken"));
    EXPECT_EQ(ReadFile(out + QStringLiteral("/Letter11.pdf")), QByteArray("%PDF scan"));
    EXPECT_TRUE(ReadFile(out + QStringLiteral("/Letter.htm")).contains("<p>From Ann</p>"));
}

// Run by the test below in a child process: imports the folder it is told
// and says "step" on standard output at every report, so that the parent can
// kill it at a chosen step. Skipped in a normal run.
TEST(DocumentImportChild, ImportsTheFolderItIsGiven) {
    const QString folder = qEnvironmentVariable("TAVLO_IMPORT_CHILD_FOLDER");
    if (folder.isEmpty()) {
        GTEST_SKIP() << "runs only as the child of KilledImportsLeaveWholeItems";
    }
    TavloApplication app(qEnvironmentVariable("TAVLO_IMPORT_CHILD_HOME") + QLatin1Char('/'));
    app.Initialise();
    ASSERT_TRUE(app.HasConnection());
    TDocumentImporter importer(*app.FileStore(), *app.SubjectCategoryManager());
    Observer observer;
    // Each report prints step and flushes at once, so the parent can count it before the child
    // goes on.
    observer.onProgress = [](const TImportProgress&) {
        std::fputs("step\n", stdout);
        std::fflush(stdout);
    };
    TFolderImportCriteria criteria;
    criteria.target.ownerId = kOwner;
    criteria.target.memberNo = QStringLiteral("7");
    criteria.target.tags = QStringLiteral("one, two");
    criteria.folder = folder;
    // Called without a date, unlike the fixture's helpers.
    importer.ImportFolder(criteria, &observer);
}

TEST_F(DocumentImport, KilledImportsLeaveWholeItems) {
    // Blocks that differ, so that a torn copy shows.
    for (int f = 0; f < 4; ++f) {
        QByteArray bytes;
        for (int block = 0; block < 3; ++block) {
            bytes += QByteArray(1 << 20, char('a' + f * 3 + block));
        }
        WriteFile(In(QStringLiteral("killed/f%1.pdf").arg(f)), bytes);
    }
    // The test's own application is closed, so only the child holds the data home.
    app.reset();
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("TAVLO_IMPORT_CHILD_HOME"), dir.path());
    env.insert(QStringLiteral("TAVLO_IMPORT_CHILD_FOLDER"), In(QStringLiteral("killed")));
    // A run makes about 4 reports a file; kill at each of them in turn.
    int finished = 0;
    // Kill points 1 to 18. Each child starts from what the previous killed run left behind.
    for (int step = 1; step <= 18; ++step) {
        QProcess child;
        child.setProcessEnvironment(env);
        // Reruns this same test binary, limited to the child test, with the home and the folder
        // passed in the environment.
        child.start(QCoreApplication::applicationFilePath(),
                    {QStringLiteral("--gtest_filter=DocumentImportChild.*")});
        ASSERT_TRUE(child.waitForStarted(10000));
        int steps = 0;
        // Reads lines until the child has printed step lines or has exited. Thirty seconds with no
        // output also ends the wait.
        while (steps < step && child.state() == QProcess::Running) {
            if (!child.canReadLine() && !child.waitForReadyRead(30000)) {
                break;
            }
            while (child.canReadLine() && steps < step) {
                if (child.readLine().startsWith("step")) {
                    ++steps;
                }
            }
        }
        // A child still running is killed, and one that had already ended counts as finished.
        if (child.state() == QProcess::Running) {
            child.kill();
        } else {
            ++finished;
        }
        ASSERT_TRUE(child.waitForFinished(30000));
    }
    EXPECT_LT(finished, 18) << "no child was killed before it ended";

    Open(); // the next start clears what the killed runs left behind
    const qint64 items = ExpectWholeItems();
    EXPECT_GT(items, 0);
    EXPECT_EQ(Db().GetTable("pragma integrity_check")->ValueAsText(0), QStringLiteral("ok"));
    // Every copy in the files folder belongs to a row; nothing else is left.
    EXPECT_EQ(StoredFiles().size(), items);
    // Every document carries both of the child's tags, so no half-tagged item survived a kill.
    EXPECT_EQ(Count(QStringLiteral("select count(*) from Document d where (select count(*) from "
                                   "DocTags t where t.Document = d.ECO_ID) <> 2")),
              0);
}

} // namespace
