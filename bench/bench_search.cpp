// The full-text index on 100,000 notes of about 2 KB each, one in ten in
// Chinese: a one-word search through the index beside the same search by
// LIKE over the stored text, a save with and without the index, the size the
// index adds to the file, and a full rebuild.
#include "core/database_file.h"
#include "core/db_connection.h"
#include "core/search_text.h"
#include "managers/latest_manager.h"
#include "managers/search_index.h"
#include "managers/tag_manager.h"
#include "managers/time_code_manager.h"
#include "model/content_items.h"

#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <memory>

using namespace tavlo;

namespace {

const QString kOwner = QStringLiteral("d0c0ffee0000000000000000000000bb");
constexpr int kNotes = 100000;
// In one note of a thousand, so that both searches return the same 100 rows.
const QString kRareWord = QStringLiteral("zebracorn");

// Repeatable pseudo-random numbers.
struct Lcg {
    quint32 state;
    quint32 Next() {
        state = state * 1664525u + 1013904223u;
        return state >> 8;
    }
};

// About 2 KB of HTML: words of a 5,000-word vocabulary, or Chinese characters.
QString NoteText(int i) {
    Lcg rng{static_cast<quint32>(i) * 2654435761u + 1};
    QString text = QStringLiteral("<p>");
    const bool chinese = i % 10 == 0;
    while (text.size() < (chinese ? 700 : 2000)) {
        if (chinese) {
            text.append(QChar(0x4E00 + static_cast<int>(rng.Next() % 2500)));
            if (rng.Next() % 15 == 0) {
                text.append(QString::fromUtf8("，"));
            }
        } else {
            // Skewed towards the first words, as in real text.
            const quint32 word = (rng.Next() % 5000) * (rng.Next() % 5000) / 5000;
            text.append(QStringLiteral("w%1").arg(word, 0, 36) + QLatin1Char(' '));
            if (word % 97 == 0) {
                text.append(QStringLiteral("</p><p>"));
            }
        }
    }
    if (i % 1000 == 7) {
        text.append(QLatin1Char(' ') + kRareWord);
    }
    return text + QStringLiteral("</p>");
}

struct Store {
    QTemporaryDir dir;
    QString path;
    TSqliteDMConnect connection;
    TPersistFactory factory;
    std::unique_ptr<TSearchIndex> index;

    explicit Store(const QString& from = QString()) {
        path = dir.filePath(QStringLiteral("tavlo.s3db"));
        if (from.isEmpty()) {
            CreateDatabaseFile(path);
        } else {
            QFile::copy(from, path);
        }
        connection.SetConnectionString(path);
        connection.Open();
        factory.SetConnection(&connection);
    }
    ~Store() { index.reset(); }
    TSQLiteDatabase& Db() { return connection.Database(); }
    qint64 FileBytes() const { return QFileInfo(path).size(); }
};

Store& Plain() {
    static std::unique_ptr<Store> store;
    if (!store) {
        store = std::make_unique<Store>();
        TTransactionGuard transaction(store->Db());
        for (int i = 0; i < kNotes; ++i) {
            TPost post;
            post.Title = QStringLiteral("Note %1").arg(i);
            post.Content = NoteText(i);
            post.Owner = kOwner;
            post.PostType = QStringLiteral("P");
            TPostPersist(&store->connection).Insert(post);
        }
        transaction.Commit();
    }
    return *store;
}

double rebuildSeconds = 0;

// The same notes, copied, with the index built over them.
Store& Indexed() {
    static std::unique_ptr<Store> store;
    if (!store) {
        Store& plain = Plain();
        store = std::make_unique<Store>(plain.path);
        store->index = std::make_unique<TSearchIndex>(store->Db());
        store->index->Attach();
        QElapsedTimer timer;
        timer.start();
        store->index->Rebuild();
        rebuildSeconds = static_cast<double>(timer.nsecsElapsed()) / 1e9;
    }
    return *store;
}

void BM_SearchRebuild100k(benchmark::State& state) {
    for (auto _ : state) {
        Indexed();
    }
    state.counters["rebuild_s"] = rebuildSeconds;
    state.counters["file_MB_without_index"] = static_cast<double>(Plain().FileBytes()) / 1e6;
    state.counters["file_MB_with_index"] = static_cast<double>(Indexed().FileBytes()) / 1e6;
}

// Pages of the tables and indexes whose table name matches (dbstat).
double PageMB(TSQLiteDatabase& db, const char* like) {
    const auto table = db.GetTable(
        QStringLiteral("SELECT coalesce(SUM(d.pgsize), 0) FROM dbstat d JOIN sqlite_master m ON "
                       "m.name = d.name WHERE m.tbl_name LIKE '%1'")
            .arg(QLatin1String(like))
            .toUtf8());
    return static_cast<double>(table->ValueAsInteger(0)) / 1e6;
}

// What the index costs beside the text it indexes: the file per 10,000
// notes, and the index's pages per MB of the notes' plain text.
void BM_SearchIndexSize100k(benchmark::State& state) {
    Store& store = Indexed();
    double textMB = 0;
    for (auto _ : state) {
        textMB = 0;
        const auto rows = store.Db().GetTable("SELECT Title, Content FROM Post");
        for (int r = 0; r < rows->RowCount(); ++r) {
            rows->MoveTo(r);
            textMB += static_cast<double>(rows->ValueAsText(0).toUtf8().size() +
                                          HtmlToPlainText(rows->ValueAsText(1)).toUtf8().size());
        }
        textMB /= 1e6;
    }
    const double per10k = 10000.0 / kNotes;
    const double indexMB = PageMB(store.Db(), "Search%");
    state.counters["text_MB_per_10k_notes"] = textMB * per10k;
    state.counters["Post_MB_per_10k_notes"] = PageMB(store.Db(), "Post") * per10k;
    state.counters["file_MB_per_10k_notes"] = static_cast<double>(store.FileBytes()) / 1e6 * per10k;
    state.counters["index_MB_per_10k_notes"] = indexMB * per10k;
    // Of which the words (FTS5's pages) and the copy of the text.
    state.counters["words_MB_per_10k_notes"] = PageMB(store.Db(), "SearchText_data") * per10k;
    state.counters["copy_MB_per_10k_notes"] =
        (PageMB(store.Db(), "SearchTextCopy") + PageMB(store.Db(), "SearchText_content")) * per10k;
    state.counters["fts_MB_per_text_MB"] = PageMB(store.Db(), "SearchText%") / textMB;
    state.counters["index_MB_per_text_MB"] = indexMB / textMB;
}

void BM_SearchOneWordIndex100k(benchmark::State& state) {
    Store& store = Indexed();
    std::size_t rows = 0;
    for (auto _ : state) {
        rows = store.index->Search({kRareWord, {}, kOwner, 1000}).size();
    }
    state.counters["rows"] = static_cast<double>(rows);
}

// The same without snippets: the items only, as the LIKE query gives them.
void BM_SearchOneWordIndexNoSnippets100k(benchmark::State& state) {
    Store& store = Indexed();
    std::size_t rows = 0;
    TSearchCriteria criteria{kRareWord, {}, kOwner, 1000};
    criteria.snippets = false;
    for (auto _ : state) {
        rows = store.index->Search(criteria).size();
    }
    state.counters["rows"] = static_cast<double>(rows);
}

void BM_SearchOneWordLike100k_PlainC(benchmark::State& state) {
    Store& store = Plain();
    const QByteArray sql = QStringLiteral("SELECT ECO_ID, Title FROM Post WHERE Owner = '%1' AND "
                                          "Content LIKE '%%2%'")
                               .arg(kOwner, kRareWord)
                               .toUtf8();
    sqlite3* handle = nullptr;
    sqlite3_open_v2(store.path.toUtf8().constData(), &handle, SQLITE_OPEN_READONLY, nullptr);
    std::size_t rows = 0;
    for (auto _ : state) {
        sqlite3_stmt* stmt = nullptr;
        sqlite3_prepare_v2(handle, sql.constData(), static_cast<int>(sql.size()), &stmt, nullptr);
        rows = 0;
        while (sqlite3_step(stmt) == SQLITE_ROW) {
            benchmark::DoNotOptimize(sqlite3_column_text(stmt, 1));
            ++rows;
        }
        sqlite3_finalize(stmt);
    }
    sqlite3_close_v2(handle);
    state.counters["rows"] = static_cast<double>(rows);
}

void BM_SearchChineseIndex100k(benchmark::State& state) {
    Store& store = Indexed();
    const QString word = NoteText(10).mid(10, 2); // two characters from one note
    std::size_t rows = 0;
    for (auto _ : state) {
        rows = store.index->Search({word, {}, kOwner, 1000}).size();
    }
    state.counters["rows"] = static_cast<double>(rows);
}

// One save as the editors make it, of a 2 KB note among the 100,000.
void SaveNote(Store& store, int i) {
    TTransactionGuard transaction(store.Db());
    TPost post;
    post.SetFactory(&store.factory);
    post.Title = QStringLiteral("Saved note %1").arg(i);
    post.Content = NoteText(i);
    post.Owner = kOwner;
    post.PostType = QStringLiteral("P");
    TTagManager(&store.factory).ProcessInputTags(QStringLiteral("garden, plans"), kOwner, post);
    AssignTimeCodes(&store.factory, post, kOwner);
    post.Save();
    TLatestManager(&store.factory).RecordLatestPost(post);
    transaction.Commit();
}

void BM_SaveNoteWithoutIndex100k(benchmark::State& state) {
    Store& store = Plain();
    int i = 0;
    for (auto _ : state) {
        SaveNote(store, ++i);
    }
}

void BM_SaveNoteWithIndex100k(benchmark::State& state) {
    Store& store = Indexed();
    int i = 0;
    for (auto _ : state) {
        SaveNote(store, ++i);
    }
}

} // namespace

BENCHMARK(BM_SearchRebuild100k)->Iterations(1)->Unit(benchmark::kSecond);
BENCHMARK(BM_SearchIndexSize100k)->Iterations(1)->Unit(benchmark::kSecond);
BENCHMARK(BM_SearchOneWordIndex100k)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SearchOneWordIndexNoSnippets100k)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SearchOneWordLike100k_PlainC)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SearchChineseIndex100k)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SaveNoteWithoutIndex100k)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SaveNoteWithIndex100k)->Unit(benchmark::kMillisecond);
