// The address book at size: the Contacts module's list of 50,000 contacts
// (the manager's rows put into the list model) against the plain C-API
// SELECT of the same rows, and the import of a 10,000-card vCard file
// (cards per second, peak resident memory).
//   tavlo_bench --benchmark_filter=Contact
#include "addressbook/adb_manager.h"
#include "addressbook/vcard.h"
#include "core/database_file.h"
#include "core/db_connection.h"
#include "core/sql_text.h"

#ifdef TAVLO_BENCH_UI
#include "ui/contacts/contacts_list.h"
#endif

#include <QElapsedTimer>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <malloc.h>
#include <sys/resource.h>

#include <algorithm>

#include <memory>

using namespace tavlo;

namespace {

// Owner and address-book ids written into every row the list setup stores; the list benchmarks
// query with the same two values, so changing one here changes both sides together.
const QString kOwner = QStringLiteral("c0ffee00000000000000000000000001");
const QString kBook = QStringLiteral("b00c0000000000000000000000000001");
// Each listed contact gets three e-mails and six phones, so the setup stores 50,000 contacts,
// 150,000 e-mail rows and 300,000 phone rows.
constexpr int kListContacts = 50000;
constexpr int kImportCards = 10000;
// Contacts go to group i % kGroups, which puts 2,500 in each of the twenty groups.
constexpr int kGroups = 20;

// A fresh database file in its own temporary directory. Members are destroyed in reverse order, so
// the factory and connection go before the directory and its file are removed.
struct ContactStore {
    QTemporaryDir dir;
    TSqliteDMConnect connection;
    TPersistFactory factory;

    // The schema file is created before the connection opens it, and the factory is given the
    // connection only once it is open.
    ContactStore() {
        const QString path = dir.filePath(QStringLiteral("tavlo.s3db"));
        CreateDatabaseFile(path);
        connection.SetConnectionString(path);
        connection.Open();
        factory.SetConnection(&connection);
    }
    TSQLiteDatabase& Db() { return connection.Database(); }
    // The connection string is the file path set in the constructor; the benchmarks open their own
    // C-API handles on the same file with it.
    QString Path() const { return connection.GetConnectionString(); }
};

// Peak resident set of the process so far, in MiB.
double PeakRssMiB() {
    // Zero-initialised, so a failed call reads as 0; dividing by 1024 turns 204,800 into 200.0.
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return static_cast<double>(usage.ru_maxrss) / 1024.0; // kilobytes on Linux
}

// The number is written in hex, zero-padded to 30 digits, so a two-letter prefix gives a
// 32-character id: Id("cc", 255) is "cc", 28 zeros and "ff". Each table and field uses its own
// prefix.
QString Id(const char* prefix, int i) {
    return QLatin1String(prefix) + QStringLiteral("%1").arg(i, 30, 16, QLatin1Char('0'));
}

// 50,000 contacts as the editor stores them: three e-mails and six phones
// each, in twenty groups, through prepared statements (the setup only).
ContactStore& ListStore() {
    // Built on the first call and kept for the process, so every list benchmark reads the same
    // 50,000 contacts and only the first pays for the setup.
    static std::unique_ptr<ContactStore> store;
    if (store) {
        return *store;
    }
    store = std::make_unique<ContactStore>();
    TSQLiteDatabase& db = store->Db();
    // The book and its groups go through the layer's own connection, with SqlQuote quoting each
    // value written into the SQL text.
    db.ExecSQL(QStringLiteral("insert into AddressBook (ECO_ID, UniqueID, BookName, Owner,"
                              " IsDefault) values (%1, 'ubook', 'My Address Book', %2, 1)")
                   .arg(SqlQuote(kBook), SqlQuote(kOwner))
                   .toUtf8());
    TTransactionGuard transaction(db);
    for (int g = 0; g < kGroups; ++g) {
        db.ExecSQL(QStringLiteral("insert into ContactGroup (ECO_ID, UniqueID, Title, Owner,"
                                  " AddressBook, ParentGroup) values (%1, %2, %3, %4, %5, '')")
                       .arg(SqlQuote(Id("gg", g)), SqlQuote(Id("ug", g)),
                            SqlQuote(QStringLiteral("Group %1").arg(g)), SqlQuote(kOwner),
                            SqlQuote(kBook))
                       .toUtf8());
    }
    // Committed before the second handle opens, so that handle's writes do not wait on this
    // connection's transaction.
    transaction.Commit();
    sqlite3* handle = nullptr;
    // A second connection on the same file through the C API, opened read-write without the create
    // flag, so the file must already exist.
    sqlite3_open_v2(store->Path().toUtf8().constData(), &handle, SQLITE_OPEN_READWRITE, nullptr);
    // While the other connection holds a lock, this one waits up to 60 seconds instead of failing
    // at once with SQLITE_BUSY.
    sqlite3_busy_timeout(handle, 60000);
    // One explicit transaction around all 500,000 inserts; without it each step would commit on
    // its own.
    sqlite3_exec(handle, "BEGIN", nullptr, nullptr, nullptr);
    sqlite3_stmt* contact = nullptr;
    // Prepared once and reused for every contact; the created and modified times are fixed
    // literals, leaving nine parameters.
    sqlite3_prepare_v2(handle,
                       "insert into Contact (ECO_ID, UNIQUEID, CREATED, MODIFIED, FIRSTNAME,"
                       " LASTNAME, ORGNAME, JOBTITLE, CONTACTGROUP, ADDRESSBOOK, OWNER)"
                       " values (?, ?, '2012-03-04 17:05:09', '2013-05-06 07:08:09', ?, ?, ?, ?,"
                       " ?, ?, ?)",
                       -1, &contact, nullptr);
    sqlite3_stmt* email = nullptr;
    sqlite3_prepare_v2(handle,
                       "insert into ContactEmail (ECO_ID, UniqueID, Contact, EmailType, Address)"
                       " values (?, ?, ?, ?, ?)",
                       -1, &email, nullptr);
    sqlite3_stmt* phone = nullptr;
    sqlite3_prepare_v2(handle,
                       "insert into ContactPhone (ECO_ID, UniqueID, Contact, PhoneType,"
                       " PhoneNumber) values (?, ?, ?, ?, ?)",
                       -1, &phone, nullptr);
    // SQLITE_TRANSIENT makes SQLite copy the bytes at bind time, which is needed because most
    // bound values are temporaries gone before sqlite3_step runs.
    const auto text = [](sqlite3_stmt* stmt, int column, const QByteArray& value) {
        sqlite3_bind_text(stmt, column, value.constData(), static_cast<int>(value.size()),
                          SQLITE_TRANSIENT);
    };
    // A running number for the e-mail and phone rows' ids, which carry pe and pp prefixes. For
    // contact 0 the e-mails take 0 to 2 and the phones 4 to 9, since the e-mail loop's ++part
    // leaves 3 and each phone pre-increments.
    int part = 0;
    // One phone row per code for each contact; the code is also written into the number.
    const char* const kinds[] = {"W", "M", "F", "H", "V", "O"};
    for (int i = 0; i < kListContacts; ++i) {
        // Kept by name because it is bound again as the Contact column of all nine child rows.
        const QByteArray id = Id("cc", i).toUtf8();
        text(contact, 1, id);
        text(contact, 2, Id("uc", i).toUtf8());
        // A non-Latin first name, so the list carries multi-byte UTF-8 text; the trailing number
        // makes each first name distinct.
        text(contact, 3, QStringLiteral("\u5C0F\u660E %1").arg(i).toUtf8());
        // Last names repeat every 997 contacts and companies every 300, so i = 998 is "Wang 1"
        // again and a sort meets many equal keys.
        text(contact, 4, QStringLiteral("Wang %1").arg(i % 997).toUtf8());
        text(contact, 5, QStringLiteral("Company %1").arg(i % 300).toUtf8());
        text(contact, 6, QByteArrayLiteral("Engineer"));
        // Points at a group row inserted above, since both ids come from Id("gg", g).
        text(contact, 7, Id("gg", i % kGroups).toUtf8());
        text(contact, 8, kBook.toUtf8());
        text(contact, 9, kOwner.toUtf8());
        sqlite3_step(contact);
        // Reset makes the statement ready to step again; every parameter is bound anew on the next
        // round.
        sqlite3_reset(contact);
        for (int e = 1; e <= 3; ++e, ++part) {
            text(email, 1, Id("pe", part).toUtf8());
            text(email, 2, Id("up", part).toUtf8());
            text(email, 3, id);
            text(email, 4, QByteArray::number(e));
            text(email, 5, QStringLiteral("person%1.%2@example.org").arg(i).arg(e).toUtf8());
            sqlite3_step(email);
            sqlite3_reset(email);
        }
        for (const char* kind : kinds) {
            ++part;
            text(phone, 1, Id("pp", part).toUtf8());
            text(phone, 2, Id("up", part).toUtf8());
            text(phone, 3, id);
            text(phone, 4, QByteArray(kind));
            text(phone, 5, QStringLiteral("+86 10 %1 %2").arg(i).arg(QLatin1String(kind)).toUtf8());
            sqlite3_step(phone);
            sqlite3_reset(phone);
        }
    }
    // All three statements are finalised before the commit and the close, so none stays open on
    // the handle.
    sqlite3_finalize(contact);
    sqlite3_finalize(email);
    sqlite3_finalize(phone);
    sqlite3_exec(handle, "COMMIT", nullptr, nullptr, nullptr);
    sqlite3_close_v2(handle);
    return *store;
}

// The statement the manager runs for the whole book.
QByteArray ListSql(ContactStore& store) {
    QByteArray sql;
    // Records the text of each query the manager runs; when it runs more than one, the last is
    // kept.
    store.Db().OnQuery = [&sql](const QString& text) { sql = text.toUtf8(); };
    // The nodes returned are dropped; only the SQL is wanted.
    AdbManager(&store.factory).ListContactNodes({.ownerId = kOwner, .addressBookId = kBook});
    // Cleared before returning, since the hook holds a reference to the local sql.
    store.Db().OnQuery = nullptr;
    return sql;
}

// The yardstick: the same statement stepped through the C API, every
// column of every row read.
void BM_ContactList50k_PlainC(benchmark::State& state) {
    ContactStore& store = ListStore();
    const QByteArray sql = ListSql(store);
    sqlite3* handle = nullptr;
    // Opened once outside the timed loop and read-only; preparing stays inside the loop, so each
    // iteration pays for it.
    sqlite3_open_v2(store.Path().toUtf8().constData(), &handle, SQLITE_OPEN_READONLY, nullptr);
    std::size_t rows = 0;
    for (auto _ : state) {
        sqlite3_stmt* stmt = nullptr;
        sqlite3_prepare_v2(handle, sql.constData(), static_cast<int>(sql.size()), &stmt, nullptr);
        const int columns = sqlite3_column_count(stmt);
        std::size_t bytes = 0;
        rows = 0;
        while (sqlite3_step(stmt) == SQLITE_ROW) {
            ++rows;
            for (int c = 0; c < columns; ++c) {
                // Every column is fetched as text; DoNotOptimize keeps the reads from being
                // dropped.
                benchmark::DoNotOptimize(sqlite3_column_text(stmt, c));
                bytes += static_cast<std::size_t>(sqlite3_column_bytes(stmt, c));
            }
        }
        sqlite3_finalize(stmt);
        benchmark::DoNotOptimize(bytes);
    }
    sqlite3_close_v2(handle);
    // The row count of the last iteration.
    state.counters["rows"] = static_cast<double>(rows);
}

// What the list does on every reload: the manager's query made into rows,
// and the rows handed to the list's model.
void BM_ContactList50k_Model(benchmark::State& state) {
    ContactStore& store = ListStore();
    // One manager for the whole run; each iteration runs the full query and builds fresh rows.
    AdbManager manager(&store.factory);
#ifdef TAVLO_BENCH_UI
    ui::TContactListModel model;
#endif
    std::size_t rows = 0;
    for (auto _ : state) {
        TContactNodeList found =
            manager.ListContactNodes({.ownerId = kOwner, .addressBookId = kBook});
        // A null result counts as no rows.
        rows = found ? found->size() : 0;
#ifdef TAVLO_BENCH_UI
        // The rows are moved into the model, as the list does on a reload.
        model.SetRows(std::move(*found));
        benchmark::DoNotOptimize(model.rowCount());
#endif
    }
    state.counters["rows"] = static_cast<double>(rows);
    // The peak is for the whole process so far, so it includes building the store and any
    // benchmark run before.
    state.counters["peak_rss_MiB"] = PeakRssMiB();
}

#ifdef TAVLO_BENCH_UI
// A click on a column header of the full list.
void BM_ContactList50k_SortByLastName(benchmark::State& state) {
    ContactStore& store = ListStore();
    ui::TContactListModel model;
    // The list is loaded once, outside the loop; only sorting is timed.
    model.SetRows(
        *AdbManager(&store.factory).ListContactNodes({.ownerId = kOwner, .addressBookId = kBook}));
    bool ascending = true;
    for (auto _ : state) {
        model.sort(ui::TContactListModel::colLastName,
                   ascending ? Qt::AscendingOrder : Qt::DescendingOrder);
        // The direction flips each time, so no iteration asks for the order the rows are already
        // in.
        ascending = !ascending;
    }
    state.counters["rows"] = model.rowCount();
}
#endif

// 10,000 cards as address books write them: names (half of them Chinese),
// two e-mails, three phones, an address, an organisation, a category.
QByteArray ImportFile() {
    // Built on first use and kept; QByteArray is implicitly shared, so each copy returned shares
    // the one buffer.
    static const QByteArray file = [] {
        QByteArray cards;
        for (int i = 0; i < kImportCards; ++i) {
            // Even cards get the non-Latin family name and odd cards a Latin one: i = 5 gives
            // "Smith5".
            const QString family =
                i % 2 == 0 ? QStringLiteral("\u738B%1").arg(i) : QStringLiteral("Smith%1").arg(i);
            // Each .arg fills the lowest-numbered marker left, at every place it occurs, so %2
            // becomes i throughout the card; lines end in CRLF and each UID is distinct.
            QString card =
                QStringLiteral("BEGIN:VCARD\r\nVERSION:3.0\r\nN:%1;Given%2;;;\r\nFN:Given%2 %1\r\n"
                               "ORG:Company %3\r\nTITLE:Engineer\r\n"
                               "EMAIL;TYPE=INTERNET,WORK:given%2@example.org\r\n"
                               "EMAIL;TYPE=INTERNET,HOME:home%2@example.org\r\n"
                               "TEL;TYPE=WORK,VOICE:+86 10 %2\r\nTEL;TYPE=CELL:+86 139 %2\r\n"
                               "TEL;TYPE=HOME:+86 22 %2\r\n"
                               "ADR;TYPE=WORK:;;%2 Chang'an Ave;Beijing;;100000;China\r\n"
                               "CATEGORIES:Group %4\r\nUID:card-%2\r\nEND:VCARD\r\n")
                    .arg(family)
                    .arg(i)
                    .arg(i % 300)
                    .arg(i % kGroups);
            cards += card.toUtf8();
        }
        return cards;
    }();
    return file;
}

// Reading the file alone: what the import spends before it stores a card.
void BM_VCardRead10kCards(benchmark::State& state) {
    // Built once by ImportFile, so the loop times ReadVCards alone.
    const QByteArray file = ImportFile();
    std::size_t cards = 0;
    for (auto _ : state) {
        const TVCardReadResult read = ReadVCards(file);
        cards = read.cards.size();
    }
    state.counters["cards"] = static_cast<double>(cards);
    state.counters["peak_rss_MiB"] = PeakRssMiB();
}

// Imports the whole file into a fresh, empty database each iteration and reports cards per
// processor second, per clock second, and the heap's peak.
void BM_ContactsImport10kCards(benchmark::State& state) {
    const QByteArray file = ImportFile();
    int imported = 0;
    std::size_t heapPeak = 0;
    qint64 wallMs = 0;
    for (auto _ : state) {
        state.PauseTiming();
        // Store creation is paused out, so the timed part starts with an empty database.
        auto store = std::make_unique<ContactStore>();
        state.ResumeTiming();
        // A separate wall clock, since the rate counters below divide by processor time.
        QElapsedTimer clock;
        clock.start();
        const TVCardImportReport report =
            AdbManager(&store->factory).ImportVCards(kOwner, file, QString(), [&](int done, int) {
                // The heap in use, every hundred cards (the walk is not free).
                if (done % 100 == 1) {
                    // Samples at cards 1, 101, 201 and so on; uordblks counts ordinary chunks in
                    // use and hblkhd the bytes in mmapped blocks, so large allocations count too.
                    const struct mallinfo2 heap = mallinfo2();
                    // Kept across both iterations, so the counter is the highest seen in any run.
                    heapPeak = std::max(heapPeak, heap.uordblks + heap.hblkhd);
                }
            });
        // Only the import is on this clock; the store's teardown below is not.
        wallMs += clock.elapsed();
        // Cards the last run stored.
        imported = report.imported;
        state.PauseTiming();
        // Deleting the store removes its directory and file, with timing paused.
        store.reset();
        state.ResumeTiming();
    }
    state.counters["cards"] = imported;
    // Per second of processor time, and per second on the clock (which
    // includes waiting for the disk, and other programs' turns).
    state.counters["cards_per_cpu_s"] =
        benchmark::Counter(imported, benchmark::Counter::kIsIterationInvariantRate);
    // The same rate from the summed wall clock: 10,000 × 2 over 5,000 ms is 4,000 per second.
    state.counters["cards_per_wall_s"] = static_cast<double>(imported) *
                                         static_cast<double>(state.iterations()) /
                                         (static_cast<double>(wallMs) / 1000.0);
    state.counters["file_MiB"] = static_cast<double>(file.size()) / (1024.0 * 1024.0);
    state.counters["heap_peak_MiB"] = static_cast<double>(heapPeak) / (1024.0 * 1024.0);
    state.counters["peak_rss_MiB"] = PeakRssMiB();
}

// Each list benchmark runs for at least two seconds.
BENCHMARK(BM_ContactList50k_PlainC)->Unit(benchmark::kMillisecond)->MinTime(2.0);
BENCHMARK(BM_ContactList50k_Model)->Unit(benchmark::kMillisecond)->MinTime(2.0);
#ifdef TAVLO_BENCH_UI
BENCHMARK(BM_ContactList50k_SortByLastName)->Unit(benchmark::kMillisecond);
#endif
BENCHMARK(BM_VCardRead10kCards)->Unit(benchmark::kMillisecond);
// Fixed at two runs, each building its own store and importing all 10,000 cards.
BENCHMARK(BM_ContactsImport10kCards)->Unit(benchmark::kMillisecond)->Iterations(2);

} // namespace
