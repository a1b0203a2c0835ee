// Loading a large query result: TSQLiteTable against a plain C-API loop
// that copies every value of the same statement into a vector.
#include "core/sqlite_database.h"

#include <QCoreApplication>
#include <QDir>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <sys/resource.h>

#include <cstdint>
#include <string>
#include <variant>
#include <vector>

namespace {

// Rows written once into the shared database; both benchmarks report this figure as their rows
// counter and do not count what they read.
constexpr int kRows = 100000;
const QByteArray kQuery = "select * from Bench";

// A function-local static, so the folder is made on first use, shared by both benchmarks and kept
// until the program ends, when QTemporaryDir removes it along with the database.
QTemporaryDir& Folder() {
    static QTemporaryDir dir;
    return dir;
}

QString DatabasePath() {
    // The lambda runs only on the first call, so all inserts happen before either timed loop
    // starts, and every later call returns the same path.
    static const QString path = [] {
        const QString file = Folder().filePath(QStringLiteral("bench.s3db"));
        tavlo::TSQLiteDatabase db(file);
        db.ExecSQL("create table Bench (ECO_ID VARCHAR(32), Title TEXT, Created DATETIME,"
                   " Owner VARCHAR(32), ViewedCount INTEGER, IsPublished BOOLEAN, Ratio REAL,"
                   " Status TEXT, DocSize INTEGER, Description TEXT)");
        // All inserts share one transaction, committed at the end; without it SQLite would commit
        // each insert separately.
        tavlo::TTransactionGuard transaction(db);
        for (int i = 0; i < kRows; ++i) {
            // Placeholders are filled lowest first. For i = 255 the ECO_ID is 255 in hex, padded
            // with zeros to 32 characters and ending in ff. %2 puts 255 into the title, count and
            // description, %3 gives 1, %4 about 36.43 and %5 261120.
            const QString sql =
                QStringLiteral(
                    "insert into Bench values ('%1', 'Note number %2', '2012-03-04 17:05:09',"
                    " 'd43bbb6eeee84cb09d059aa58a8aabb0', %2, %3, %4, 'N', %5,"
                    " 'A short description of item %2')")
                    .arg(QStringLiteral("%1").arg(i, 32, 16, QLatin1Char('0')))
                    .arg(i)
                    .arg(i % 2)
                    .arg(i / 7.0)
                    .arg(static_cast<qint64>(i) * 1024);
            db.ExecSQL(sql.toUtf8());
        }
        transaction.Commit();
        return file;
    }();
    return path;
}

// ru_maxrss is a high-water mark for the whole process, in kilobytes on Linux, so it includes the
// database build and any benchmark run earlier.
long PeakRssKb() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss;
}

void BM_TSQLiteTable_GetTable(benchmark::State& state) {
    tavlo::TSQLiteDatabase db(DatabasePath());
    qint64 bytes = 0;
    // Each iteration loads the whole result into a new table; bytes keeps only the last
    // iteration's figure.
    for (auto _ : state) {
        auto table = db.GetTable(kQuery);
        bytes = table->MemoryUsed();
        benchmark::DoNotOptimize(table->RowCount());
    }
    state.counters["rows"] = kRows;
    state.counters["table_MB"] = static_cast<double>(bytes) / (1024.0 * 1024.0);
    state.counters["peak_rss_MB"] = static_cast<double>(PeakRssKb()) / 1024.0;
}

using PlainValue = std::variant<std::monostate, std::int64_t, double, std::string>;

void BM_PlainCApiLoop(benchmark::State& state) {
    sqlite3* handle = nullptr;
    sqlite3_open_v2(DatabasePath().toUtf8().constData(), &handle,
                    SQLITE_OPEN_READWRITE | SQLITE_OPEN_FULLMUTEX, nullptr);
    std::size_t bytes = 0;
    for (auto _ : state) {
        // Declared inside the loop, so each iteration starts empty and its growth and frees are
        // timed.
        std::vector<PlainValue> values;
        sqlite3_stmt* stmt = nullptr;
        sqlite3_prepare_v2(handle, kQuery.constData(), static_cast<int>(kQuery.size()), &stmt,
                           nullptr);
        const int columns = sqlite3_column_count(stmt);
        while (sqlite3_step(stmt) == SQLITE_ROW) {
            for (int c = 0; c < columns; ++c) {
                // The value's storage class picks the variant alternative; anything that is not
                // integer, float or null is copied as a string.
                switch (sqlite3_column_type(stmt, c)) {
                case SQLITE_INTEGER:
                    values.emplace_back(static_cast<std::int64_t>(sqlite3_column_int64(stmt, c)));
                    break;
                case SQLITE_FLOAT:
                    values.emplace_back(sqlite3_column_double(stmt, c));
                    break;
                case SQLITE_NULL:
                    values.emplace_back(std::monostate{});
                    break;
                default:
                    values.emplace_back(
                        std::string(reinterpret_cast<const char*>(sqlite3_column_text(stmt, c)),
                                    static_cast<std::size_t>(sqlite3_column_bytes(stmt, c))));
                    break;
                }
            }
        }
        sqlite3_finalize(stmt);
        // Estimate: every slot of the vector's capacity, plus a heap block of capacity plus
        // terminator for each string over 15 characters. For example, 'A short description of item
        // 255' (31 characters) adds at least 32 bytes.
        bytes = values.capacity() * sizeof(PlainValue);
        for (const PlainValue& value : values) {
            if (const auto* text = std::get_if<std::string>(&value);
                text != nullptr && text->size() > 15) {
                bytes += text->capacity() + 1;
            }
        }
        benchmark::DoNotOptimize(values.data());
    }
    sqlite3_close_v2(handle);
    state.counters["rows"] = kRows;
    state.counters["vector_MB"] = static_cast<double>(bytes) / (1024.0 * 1024.0);
}

BENCHMARK(BM_PlainCApiLoop)->Unit(benchmark::kMillisecond)->MinTime(2.0);
BENCHMARK(BM_TSQLiteTable_GetTable)->Unit(benchmark::kMillisecond)->MinTime(2.0);

} // namespace
