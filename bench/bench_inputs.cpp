// Inputs whose cost once grew with the square of their size: a search inside
// one item with many matches (plain and with the item's snippet), a long
// query of repeated words, and a vCard of many quoted-printable soft breaks.
// Each is measured at several sizes: a linear cost doubles with the size.
// On the 2-core build machine, searching one note with its snippet took
// 0.7 s, 3.2 s and 11.8 s at 64, 128 and 256 KB while FTS5's snippet() made
// it (the square of the matches); made here in one pass it takes 1.5, 3.4,
// 5.7 and 24 ms up to 1 MB. A 100 KB query of repeated words is 2 ms: each
// word is looked for once, and only the first 1000 characters are read.
// vCard soft breaks were linear already (about 45 MB/s).
#include "addressbook/adb_manager.h"
#include "addressbook/vcard.h"
#include "core/database_file.h"
#include "core/db_connection.h"
#include "managers/search_index.h"
#include "model/content_items.h"

#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <map>
#include <memory>

using namespace tavlo;

namespace {

const QString kOwner = QStringLiteral("d0c0ffee0000000000000000000000cc");

// One note of about `bytes` bytes in which every word matches "otter".
struct OneNote {
    QTemporaryDir dir;
    TSqliteDMConnect connection;
    TPersistFactory factory;
    std::unique_ptr<TSearchIndex> index;

    explicit OneNote(int bytes) {
        const QString path = dir.filePath(QStringLiteral("tavlo.s3db"));
        CreateDatabaseFile(path);
        connection.SetConnectionString(path);
        connection.Open();
        factory.SetConnection(&connection);
        index = std::make_unique<TSearchIndex>(connection.Database());
        index->Attach();
        TPost post;
        post.Title = QStringLiteral("Otters");
        post.Owner = kOwner;
        post.PostType = QStringLiteral("P");
        post.Content = QStringLiteral("<p>");
        while (post.Content.size() < bytes) {
            post.Content += QStringLiteral("otter river ");
        }
        TTransactionGuard transaction(connection.Database());
        TPostPersist(&connection).Insert(post);
        transaction.Commit();
    }
};

OneNote& NoteOf(int bytes) {
    static std::map<int, std::unique_ptr<OneNote>> notes;
    auto& note = notes[bytes];
    if (!note) {
        note = std::make_unique<OneNote>(bytes);
    }
    return *note;
}

void BM_SearchManyMatchesInOneNote(benchmark::State& state) {
    OneNote& note = NoteOf(static_cast<int>(state.range(0)));
    TSearchCriteria criteria{QStringLiteral("otter"), {}, kOwner, 10};
    criteria.snippets = state.range(1) != 0;
    std::size_t hits = 0;
    for (auto _ : state) {
        hits = note.index->Search(criteria).size();
    }
    state.counters["hits"] = static_cast<double>(hits);
}
BENCHMARK(BM_SearchManyMatchesInOneNote)
    ->ArgsProduct({{64 * 1024, 128 * 1024, 256 * 1024, 1024 * 1024}, {0, 1}})
    ->Unit(benchmark::kMillisecond);

void BM_SearchLongQueryOfRepeatedWords(benchmark::State& state) {
    OneNote& note = NoteOf(64 * 1024);
    QString query;
    while (query.size() < state.range(0)) {
        query += QStringLiteral("otter river ");
    }
    for (auto _ : state) {
        benchmark::DoNotOptimize(note.index->Search({query, {}, kOwner, 10}));
    }
}
BENCHMARK(BM_SearchLongQueryOfRepeatedWords)
    ->Arg(10 * 1024)
    ->Arg(20 * 1024)
    ->Arg(100 * 1024)
    ->Unit(benchmark::kMillisecond);

void BM_VCardQuotedPrintableSoftBreaks(benchmark::State& state) {
    QByteArray card = "BEGIN:VCARD\r\nVERSION:2.1\r\nN:Otter;Ann\r\n"
                      "NOTE;ENCODING=QUOTED-PRINTABLE:";
    while (card.size() < state.range(0)) {
        card += "=4F=74ter=\r\n";
    }
    card += "end\r\nEND:VCARD\r\n";
    for (auto _ : state) {
        benchmark::DoNotOptimize(ReadVCards(card));
    }
    state.SetBytesProcessed(state.iterations() * card.size());
}
BENCHMARK(BM_VCardQuotedPrintableSoftBreaks)
    ->Arg(64 * 1024)
    ->Arg(128 * 1024)
    ->Arg(256 * 1024)
    ->Arg(1024 * 1024)
    ->Unit(benchmark::kMillisecond);

// The same card stored as the command line stores it: the index attached.
void BM_VCardImportQuotedPrintableSoftBreaks(benchmark::State& state) {
    QByteArray card = "BEGIN:VCARD\r\nVERSION:2.1\r\nN:Otter;Ann\r\n"
                      "NOTE;ENCODING=QUOTED-PRINTABLE:";
    while (card.size() < state.range(0)) {
        card += "=4F=74ter=\r\n";
    }
    card += "end\r\nEND:VCARD\r\n";
    for (auto _ : state) {
        state.PauseTiming();
        auto store = std::make_unique<OneNote>(16);
        state.ResumeTiming();
        benchmark::DoNotOptimize(AdbManager(&store->factory).ImportVCards(kOwner, card, QString()));
        state.PauseTiming();
        store.reset();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_VCardImportQuotedPrintableSoftBreaks)
    ->Arg(64 * 1024)
    ->Arg(128 * 1024)
    ->Arg(256 * 1024)
    ->Unit(benchmark::kMillisecond);

} // namespace
