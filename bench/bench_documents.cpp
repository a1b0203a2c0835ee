// Importing folders of files and loading the document list, each beside
// what the system itself does with the same files or rows.
#include "core/database_file.h"
#include "core/db_connection.h"
#include "managers/category_manager.h"
#include "managers/document_import.h"
#include "managers/micro_manager.h"
#include "model/content_items.h"
#include "model/stored_files.h"
#include "services/tavlo_application.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>
#include <sqlite3.h>
#include <sys/resource.h>
#include <unistd.h>

#include <memory>

using namespace tavlo;

namespace {

// Owner id given to imported documents and to the rows of the document list.
const QString kOwner = QStringLiteral("d0c0ffee0000000000000000000000bb");

// A folder of `count` files of `size` bytes, made once per shape.
const QString& SourceFolder(int count, int size) {
    // One folder per count and size pair, made on first request; the QTemporaryDir stays in the
    // static map, so the files last for the process. References into a std::map stay valid as
    // entries are added, so the returned path can be held.
    static std::map<std::pair<int, int>, std::unique_ptr<QTemporaryDir>> folders;
    static std::map<std::pair<int, int>, QString> paths;
    auto& dir = folders[{count, size}];
    if (!dir) {
        dir = std::make_unique<QTemporaryDir>();
        const QString folder = dir->filePath(QStringLiteral("source"));
        QDir().mkpath(folder);
        // Every 64th byte is set to (i + b) as a char and the rest stay zero, so files differ in
        // content: file 1 has 65 at byte 64.
        QByteArray bytes(size, '\0');
        for (int i = 0; i < count; ++i) {
            for (int b = 0; b < size; b += 64) {
                bytes[b] = static_cast<char>(i + b);
            }
            QFile file(folder + QStringLiteral("/file%1.pdf").arg(i));
            file.open(QIODevice::WriteOnly);
            file.write(bytes);
        }
        // On the disk before any run, so that no run pays for writing them out.
        ::sync();
        paths[{count, size}] = folder;
    }
    return paths[{count, size}];
}

// A data home opened as the program opens it.
struct Home {
    QTemporaryDir dir;
    std::unique_ptr<TavloApplication> app;

    Home() {
        app = std::make_unique<TavloApplication>(dir.path() + QLatin1Char('/'));
        app->Initialise();
    }

    // Imports folder for kOwner as member "1" under rule, reporting to observer when one is given.
    TImportReport Import(const QString& folder, IImportObserver* observer = nullptr,
                         const TLinkRule& rule = TLinkRule::FolderRule(50)) {
        TDocumentImporter importer(*app->FileStore(), *app->SubjectCategoryManager());
        TFolderImportCriteria criteria;
        criteria.target.ownerId = kOwner;
        criteria.target.memberNo = QStringLiteral("1");
        criteria.folder = folder;
        criteria.rule = rule;
        return importer.ImportFolder(criteria, observer);
    }
};

// Seconds for `cp -r` of a folder and `sync` of the copies' file system: the
// least a durable import can take.
double CopyAndSyncSeconds(const QString& source) {
    // The target directory is removed when the function returns, outside the clock.
    // QProcess::execute blocks until each command exits; sync -f flushes the file system holding
    // the copy.
    QTemporaryDir target;
    const QString copy = target.filePath(QStringLiteral("copy"));
    QElapsedTimer clock;
    clock.start();
    QProcess::execute(QStringLiteral("cp"), {QStringLiteral("-r"), source, copy});
    QProcess::execute(QStringLiteral("sync"), {QStringLiteral("-f"), copy});
    return static_cast<double>(clock.nsecsElapsed()) / 1e9;
}

// Imports a folder into a new data home each iteration, and beside it, in
// the same iteration and outside its time, copies the folder with cp and
// sync: `vs_cp_sync` is the import's speed as a share of theirs (1 = as fast).
void ImportBesideCopy(benchmark::State& state, int count, int size, const TLinkRule& rule) {
    const QString& source = SourceFolder(count, size);
    int imported = 0;
    double importSeconds = 0;
    double copySeconds = 0;
    for (auto _ : state) {
        state.PauseTiming();
        // Building the home is paused out, and the sync after it flushes the home's writes before
        // the import starts.
        auto home = std::make_unique<Home>();
        ::sync(); // the new home's own writes are not the import's
        QElapsedTimer clock;
        // The wall clock starts while timing is paused, so importSeconds also covers the two
        // timing calls around the import.
        clock.start();
        state.ResumeTiming();
        imported = home->Import(source, nullptr, rule).copied;
        state.PauseTiming();
        importSeconds += static_cast<double>(clock.nsecsElapsed()) / 1e9;
        home.reset();
        ::sync();
        // The sync just before flushes the import's writes, so they do not land in the copy's
        // time.
        copySeconds += CopyAndSyncSeconds(source);
        state.ResumeTiming();
    }
    const auto runs = static_cast<double>(state.iterations());
    // Bytes are iterations × count × size: 3 × 1,000 × 102,400 is 307,200,000.
    state.SetBytesProcessed(state.iterations() * count * int64_t(size));
    state.counters["files_copied"] = imported;
    state.counters["cp_sync_ms"] = copySeconds * 1000 / runs;
    // Copy time over import time, both summed over runs: copying in 2 s and importing in 4 s gives
    // 0.5; 0 when no import time was recorded.
    state.counters["vs_cp_sync"] = importSeconds > 0 ? copySeconds / importSeconds : 0;
}

constexpr int kFiles = 1000;
// 102,400 bytes per file.
constexpr int kFileSize = 100 * 1024;

void BM_ImportFolder1000x100KB(benchmark::State& state) {
    ImportBesideCopy(state, kFiles, kFileSize, TLinkRule::FolderRule(50));
}

// Large files, every one copied (none linked, whatever its size).
void BM_ImportFolder20x50MB(benchmark::State& state) {
    // 50 << 20 is 52,428,800 bytes, so the twenty files make 1,000 MiB.
    ImportBesideCopy(state, 20, 50 << 20, TLinkRule::FolderRule(0, false));
}

// cp -r alone, not made durable; only the copy is timed, the directory made and removed outside
// it.
void BM_ImportFolder1000x100KB_CpR(benchmark::State& state) {
    const QString& source = SourceFolder(kFiles, kFileSize);
    for (auto _ : state) {
        state.PauseTiming();
        QTemporaryDir target;
        state.ResumeTiming();
        QProcess::execute(QStringLiteral("cp"),
                          {QStringLiteral("-r"), source, target.filePath(QStringLiteral("copy"))});
        state.PauseTiming();
        target.remove();
        state.ResumeTiming();
    }
    state.SetBytesProcessed(state.iterations() * kFiles * int64_t(kFileSize));
}

// The same copy made durable, as the import makes its copies before it
// stores their rows: cp, then sync of the copied files.
void BM_ImportFolder1000x100KB_CpRSync(benchmark::State& state) {
    const QString& source = SourceFolder(kFiles, kFileSize);
    for (auto _ : state) {
        state.PauseTiming();
        QTemporaryDir target;
        state.ResumeTiming();
        const QString copy = target.filePath(QStringLiteral("copy"));
        QProcess::execute(QStringLiteral("cp"), {QStringLiteral("-r"), source, copy});
        QProcess::execute(QStringLiteral("sync"), {QStringLiteral("-f"), copy});
        state.PauseTiming();
        target.remove();
        state.ResumeTiming();
    }
    state.SetBytesProcessed(state.iterations() * kFiles * int64_t(kFileSize));
}

// Resident memory now, in KB.
long ResidentKB() {
    // The second field of statm is resident pages, scaled by the page size in KB: 5,000 pages of 4
    // KB give 20,000. Returns 0 when the file can't be read or has too few fields.
    QFile statm(QStringLiteral("/proc/self/statm"));
    if (!statm.open(QIODevice::ReadOnly)) {
        return 0;
    }
    const QList<QByteArray> fields = statm.readAll().split(' ');
    return fields.size() > 1 ? fields[1].toLong() * (::sysconf(_SC_PAGESIZE) / 1024) : 0;
}

// The highest resident memory seen during a run, sampled as files go by.
struct MemoryWatch : IImportObserver {
    long peakKB = 0;
    int lastFiles = -1;
    void Progress(const TImportProgress& progress) override {
        if (progress.filesDone / 100 != lastFiles / 100) {
            lastFiles = progress.filesDone;
            peakKB = std::max(peakKB, ResidentKB());
        }
    }
};

// Imports count files of 1 KB into a fresh home each iteration; watch is shared, so its peak is
// reset to the starting resident size each run.
void BM_ImportFolderSmallFiles(benchmark::State& state) {
    const int count = static_cast<int>(state.range(0));
    const QString& source = SourceFolder(count, 1024);
    long startKB = 0;
    MemoryWatch watch;
    for (auto _ : state) {
        state.PauseTiming();
        auto home = std::make_unique<Home>();
        startKB = ResidentKB();
        watch.peakKB = startKB;
        state.ResumeTiming();
        home->Import(source, &watch);
        state.PauseTiming();
        home.reset();
        state.ResumeTiming();
    }
    // getrusage gives the peak since the process started, so peak_rss_kb includes every earlier
    // benchmark.
    rusage usage{};
    ::getrusage(RUSAGE_SELF, &usage);
    state.counters["files"] = count;
    state.counters["rss_start_kb"] = static_cast<double>(startKB);
    state.counters["rss_growth_kb"] = static_cast<double>(watch.peakKB - startKB);
    state.counters["peak_rss_kb"] = static_cast<double>(usage.ru_maxrss);
    // kIsRate divides by the run's time, real time here because of UseRealTime: 2,000 files in 4 s
    // give 500 per second.
    state.counters["files_per_s"] =
        benchmark::Counter(static_cast<double>(count) * static_cast<double>(state.iterations()),
                           benchmark::Counter::kIsRate);
}

// 50,000 documents, each with its stored file, in a few categories.
struct DocumentList {
    QTemporaryDir dir;
    TSqliteDMConnect connection;
    TPersistFactory factory;

    // Schema, one server row, 20 categories and 50,000 files with their documents, all in one
    // transaction.
    DocumentList() {
        const QString path = dir.filePath(QStringLiteral("tavlo.s3db"));
        CreateDatabaseFile(path);
        connection.SetConnectionString(path);
        connection.Open();
        factory.SetConnection(&connection);
        TSQLiteDatabase& db = connection.Database();
        TTransactionGuard transaction(db);
        TTavloServer server;
        server.HOSTNAME = QStringLiteral("server1");
        server.WEBROOTPATH = dir.path() + QLatin1Char('/');
        server.STATUS = QStringLiteral("1");
        // server.ECO_ID is read after Insert and written into every file row.
        TTavloServerPersist(&connection).Insert(server);
        for (int c = 0; c < 20; ++c) {
            db.ExecSQL(QStringLiteral("insert into SubjectCategory (ECO_ID, UniqueID, Title, "
                                      "Owner, Parent) values ('c%1', 'uc%1', 'Category %1', '%2', "
                                      "'')")
                           .arg(c)
                           .arg(kOwner)
                           .toUtf8());
        }
        for (int i = 0; i < 50000; ++i) {
            TTavloFile file;
            file.Owner = kOwner;
            file.FileName = QStringLiteral("scan%1.pdf").arg(i);
            file.FileUrl = QStringLiteral("\\doc\\1\\2026\\3\\") + file.FileName;
            file.FileType = QStringLiteral(".pdf");
            file.FileSize = 100000 + i;
            file.FileServer = server.ECO_ID;
            file.SourcePath = QStringLiteral("/home/ann/scans/") + file.FileName;
            file.SourceName = file.SourcePath;
            // Every tenth file, i = 0, 10, 20 and so on, is not local, and its document is marked
            // as a link.
            file.IsLocalFile = i % 10 != 0;
            file.Title = file.FileName;
            TTavloFilePersist(&connection).Insert(file);
            TDocument document;
            document.Title = file.FileName;
            document.Description = QStringLiteral("Scanned letter %1").arg(i);
            document.Owner = kOwner;
            document.DocSize = file.FileSize;
            // The document points at its file through the id read from the file after Insert.
            document.DiskFile = file.ECO_ID;
            document.IsLink = !file.IsLocalFile;
            // Twenty categories take 2,500 documents each.
            document.SubjectCategory = QStringLiteral("c%1").arg(i % 20);
            TDocPersist(&connection).Insert(document);
        }
        transaction.Commit();
    }
};

DocumentList& Documents() {
    // Built on first call and kept to program exit, so every list benchmark reads the same rows.
    static DocumentList list;
    return list;
}

// The list as the Documents page first shows it: the root category, all of them.
TNodeList LoadList(DocumentList& list) {
    // An empty category, so the list starts at the root.
    return TMicroManager(&list.factory)
        .GetDocumentNodes(kOwner, QString(), QString(), nmCategory, kAllContentTypes, QString());
}

void BM_DocumentList50000(benchmark::State& state) {
    DocumentList& list = Documents();
    std::size_t rows = 0;
    for (auto _ : state) {
        const TNodeList nodes = LoadList(list);
        rows = nodes ? nodes->size() : 0;
    }
    state.counters["rows"] = static_cast<double>(rows);
}

void BM_DocumentList50000_PlainC(benchmark::State& state) {
    DocumentList& list = Documents();
    QByteArray sql;
    // Keeps the last statement containing "from document"; the other statements the manager runs
    // are ignored.
    list.connection.Database().OnQuery = [&sql](const QString& text) {
        if (text.contains(QLatin1String("from document"))) {
            sql = text.toUtf8();
        }
    };
    LoadList(list);
    list.connection.Database().OnQuery = nullptr;
    sqlite3* handle = nullptr;
    sqlite3_open_v2(list.connection.GetConnectionString().toUtf8().constData(), &handle,
                    SQLITE_OPEN_READONLY, nullptr);
    std::size_t rows = 0;
    for (auto _ : state) {
        sqlite3_stmt* stmt = nullptr;
        // Prepared every iteration, then stepped to the end with each column read by its type.
        sqlite3_prepare_v2(handle, sql.constData(), static_cast<int>(sql.size()), &stmt, nullptr);
        const int columns = sqlite3_column_count(stmt);
        rows = 0;
        while (sqlite3_step(stmt) == SQLITE_ROW) {
            for (int c = 0; c < columns; ++c) {
                if (sqlite3_column_type(stmt, c) == SQLITE_TEXT) {
                    benchmark::DoNotOptimize(sqlite3_column_text(stmt, c));
                } else {
                    benchmark::DoNotOptimize(sqlite3_column_int64(stmt, c));
                }
            }
            ++rows;
        }
        sqlite3_finalize(stmt);
    }
    sqlite3_close_v2(handle);
    state.counters["rows"] = static_cast<double>(rows);
}

// The same SELECT read into the layer's in-memory table, without the rows
// becoming list nodes: where the list's time goes.
void BM_DocumentList50000_TableOnly(benchmark::State& state) {
    DocumentList& list = Documents();
    QByteArray sql;
    list.connection.Database().OnQuery = [&sql](const QString& text) {
        if (text.contains(QLatin1String("from document"))) {
            sql = text.toUtf8();
        }
    };
    LoadList(list);
    list.connection.Database().OnQuery = nullptr;
    int rows = 0;
    for (auto _ : state) {
        // GetTable reads every row into the layer's table; rows is the last count.
        const auto table = list.connection.Database().GetTable(sql);
        rows = table->RowCount();
    }
    state.counters["rows"] = rows;
}

// Real time, since cp, sync and the disk work fall outside this process's processor time; three
// fixed runs each.
BENCHMARK(BM_ImportFolder1000x100KB_CpR)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Iterations(3);
BENCHMARK(BM_ImportFolder1000x100KB_CpRSync)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Iterations(3);
BENCHMARK(BM_ImportFolder1000x100KB)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3);
BENCHMARK(BM_ImportFolder20x50MB)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(2);
// One run for 2,000 files and one for 20,000.
BENCHMARK(BM_ImportFolderSmallFiles)
    ->Arg(2000)
    ->Arg(20000)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Iterations(1);
BENCHMARK(BM_DocumentList50000_PlainC)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_DocumentList50000_TableOnly)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_DocumentList50000)->Unit(benchmark::kMillisecond);

} // namespace
