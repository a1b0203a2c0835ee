// Saving items and listing them, with the database on disk as users have it.
#include "core/database_file.h"
#include "core/db_connection.h"
#include "managers/activity_manager.h"
#include "managers/latest_manager.h"
#include "managers/micro_manager.h"
#include "managers/tag_manager.h"
#include "managers/time_code_manager.h"
#include "managers/work_item_set.h"
#include "model/content_items.h"
#include "model/time_codes.h"

#include <QCoreApplication>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <malloc.h>

#include <map>
#include <memory>

using namespace tavlo;

namespace {

// Owner id set on every row these benchmarks write and passed to every manager call.
const QString kOwner = QStringLiteral("d0c0ffee0000000000000000000000aa");

// A fresh database file in its own temporary directory; by member order the connection and factory
// are destroyed before the directory is removed.
struct Store {
    QTemporaryDir dir;
    TSqliteDMConnect connection;
    TPersistFactory factory;

    Store() {
        const QString path = dir.filePath(QStringLiteral("tavlo.s3db"));
        CreateDatabaseFile(path);
        connection.SetConnectionString(path);
        connection.Open();
        factory.SetConnection(&connection);
    }
    TSQLiteDatabase& Db() { return connection.Database(); }
};

// Inserts count notes straight through TPostPersist in one transaction, without tags, time codes
// or latest items. With categories above zero each note gets categoryPrefix plus i % categories:
// prefix "c" and 3 give c0, c1, c2, c0 and so on.
void AddNotes(Store& store, int count, const QString& categoryPrefix = QString(),
              int categories = 0) {
    TTransactionGuard transaction(store.Db());
    for (int i = 0; i < count; ++i) {
        TPost post;
        post.Title = QStringLiteral("Note %1 about the garden").arg(i);
        post.Content = QStringLiteral("<p>Planting list number %1, water twice a week.</p>").arg(i);
        post.Owner = kOwner;
        post.PostType = QStringLiteral("P");
        // The sequence number is i as text, following insertion order.
        post.TavloSeqNo = QString::number(i);
        if (categories > 0) {
            post.SubjectCategory = categoryPrefix + QString::number(i % categories);
        }
        TPostPersist(&store.connection).Insert(post);
    }
    transaction.Commit();
}

// One store per note count, built on first request and kept for the process. Notes saved into it
// by a benchmark stay, so the next user of the same count sees more than count rows.
Store& NotesStore(int count) {
    static std::map<int, std::unique_ptr<Store>> stores;
    auto& store = stores[count];
    if (!store) {
        store = std::make_unique<Store>();
        AddNotes(*store, count);
    }
    return *store;
}

// One save as the editors do it: fields, tags, time codes, row, latest items.
void SaveNote(Store& store, const QString& tags, int i) {
    // The whole save is one transaction, so the tag, time-code, post and latest-item writes commit
    // together and the commit is part of the timed work.
    TTransactionGuard transaction(store.Db());
    TPost post;
    post.SetFactory(&store.factory);
    post.Title = QStringLiteral("Saved note %1").arg(i);
    post.Content = QStringLiteral("<p>body</p>");
    post.Owner = kOwner;
    post.PostType = QStringLiteral("P");
    // Tags and time codes are set on the post before Save; the latest item is recorded only after
    // the post is saved.
    TTagManager(&store.factory).ProcessInputTags(tags, kOwner, post);
    AssignTimeCodes(&store.factory, post, kOwner);
    post.Save();
    TLatestManager(&store.factory).RecordLatestPost(post);
    transaction.Commit();
}

void BM_SaveNoteWithThreeTags(benchmark::State& state) {
    // The store for range(0), 1,000 or 100,000 notes; each iteration adds one more note to it.
    Store& store = NotesStore(static_cast<int>(state.range(0)));
    int i = 0;
    for (auto _ : state) {
        // Pre-increment, so the first saved note is "Saved note 1".
        SaveNote(store, QStringLiteral("garden, water, plans"), ++i);
    }
    // The size the store started at, not its size after the run.
    state.counters["stored_notes"] = static_cast<double>(state.range(0));
}

void BM_ProcessInputTagsWith10000Tags(benchmark::State& state) {
    // Seeded once per process: one post and its 10,000 tags, written in a single transaction.
    static std::unique_ptr<Store> store;
    if (!store) {
        store = std::make_unique<Store>();
        TTransactionGuard transaction(store->Db());
        TPost seed;
        seed.SetFactory(&store->factory);
        seed.Owner = kOwner;
        seed.Save();
        // 10,000 distinct tags the member has used, 100 at a time.
        for (int batch = 0; batch < 100; ++batch) {
            // Joined with ", " as typed input: the first batch is tag0 to tag99.
            QStringList tags;
            for (int t = 0; t < 100; ++t) {
                tags.append(QStringLiteral("tag%1").arg(batch * 100 + t));
            }
            TTagManager(&store->factory)
                .ProcessInputTags(tags.join(QLatin1String(", ")), kOwner, seed);
        }
        transaction.Commit();
    }
    int i = 0;
    for (auto _ : state) {
        TTransactionGuard transaction(store->Db());
        TPost post;
        post.SetFactory(&store->factory);
        post.Owner = kOwner;
        // Two tags from the seeded set and one new one: i = 3 gives tag3, tag21 and fresh3. Each
        // iteration leaves its fresh tag behind, so the tag count grows past 10,000 as the run
        // goes; at i = 0 both seeded picks are tag0.
        TTagManager(&store->factory)
            .ProcessInputTags(
                QStringLiteral("tag%1, tag%2, fresh%3").arg(i % 10000).arg((i * 7) % 10000).arg(i),
                kOwner, post);
        ++i;
        // Saved after its tags are processed, inside the same transaction.
        post.Save();
        transaction.Commit();
    }
}

// Steps a statement through the C API reading every column, as the yardstick.
void PlainSelect(TSQLiteDatabase& db, const QByteArray& sql, sqlite3* handle) {
    Q_UNUSED(db);
    sqlite3_stmt* stmt = nullptr;
    sqlite3_prepare_v2(handle, sql.constData(), static_cast<int>(sql.size()), &stmt, nullptr);
    const int columns = sqlite3_column_count(stmt);
    std::size_t bytes = 0;
    while (sqlite3_step(stmt) == SQLITE_ROW) {
        for (int c = 0; c < columns; ++c) {
            if (sqlite3_column_type(stmt, c) == SQLITE_TEXT) {
                bytes += static_cast<std::size_t>(sqlite3_column_bytes(stmt, c));
                benchmark::DoNotOptimize(sqlite3_column_text(stmt, c));
            } else {
                benchmark::DoNotOptimize(sqlite3_column_int64(stmt, c));
            }
        }
    }
    benchmark::DoNotOptimize(bytes);
    sqlite3_finalize(stmt);
}

// Runs query with the hook set and returns the text of the last statement it saw; the hook is
// cleared afterwards because it refers to a local.
QByteArray CapturedSql(Store& store, const std::function<void()>& query) {
    QByteArray captured;
    store.Db().OnQuery = [&captured](const QString& sql) { captured = sql.toUtf8(); };
    query();
    store.Db().OnQuery = nullptr;
    return captured;
}

// A text search over the 100,000-note store; rows is the size of the last result, 0 when it is
// null.
void BM_GetPostNodesSearch100k(benchmark::State& state) {
    Store& store = NotesStore(100000);
    TMicroManager manager(&store.factory);
    std::size_t rows = 0;
    for (auto _ : state) {
        auto nodes = manager.GetPostNodes(kOwner, ptNotes, QString(), QStringLiteral("number 9"),
                                          kAllContentTypes);
        rows = nodes ? nodes->size() : 0;
    }
    state.counters["rows"] = static_cast<double>(rows);
}

void BM_GetPostNodesSearch100k_PlainC(benchmark::State& state) {
    Store& store = NotesStore(100000);
    TMicroManager manager(&store.factory);
    // The manager's query is captured once; the loop then runs only that SQL.
    const QByteArray sql = CapturedSql(store, [&] {
        manager.GetPostNodes(kOwner, ptNotes, QString(), QStringLiteral("number 9"),
                             kAllContentTypes);
    });
    // A separate read-only handle, opened outside the loop so opening is not timed.
    sqlite3* handle = nullptr;
    sqlite3_open_v2(store.connection.GetConnectionString().toUtf8().constData(), &handle,
                    SQLITE_OPEN_READONLY, nullptr);
    for (auto _ : state) {
        PlainSelect(store.Db(), sql, handle);
    }
    sqlite3_close_v2(handle);
}

// Built once and kept. Category ids and titles are written literally into the SQL.
Store& DocumentStore() {
    static std::unique_ptr<Store> store;
    if (!store) {
        store = std::make_unique<Store>();
        TTransactionGuard transaction(store->Db());
        // A sub-tree of 200 categories (a root, 20 children, 9 grandchildren each)
        // and 50,000 documents, half of them inside it.
        TSQLiteDatabase& db = store->Db();
        db.ExecSQL("insert into SubjectCategory (ECO_ID, UniqueID, Title, Parent) values ('root', "
                   "'uroot', 'Root', '')");
        // n counts category rows, root included, and caps them at 200. Each child adds itself and
        // up to nine grandchildren, so children 0 to 18 get nine; before child 19 n is 191, after
        // it 192, and its grandchildren stop after g = 7 at n = 200: 1 + 20 + 171 + 8 = 200 rows.
        int n = 1;
        for (int c = 0; c < 20; ++c) {
            const QString child = QStringLiteral("c%1").arg(c);
            db.ExecSQL(QStringLiteral(
                           "insert into SubjectCategory (ECO_ID, UniqueID, Title, Parent) values "
                           "('%1', 'u%1', 'Child %2', 'root')")
                           .arg(child)
                           .arg(c)
                           .toUtf8());
            ++n;
            for (int g = 0; g < 9 && n < 200; ++g, ++n) {
                db.ExecSQL(
                    QStringLiteral(
                        "insert into SubjectCategory (ECO_ID, UniqueID, Title, Parent) values "
                        "('%1g%2', 'u%1g%2', 'Grandchild %2', '%1')")
                        .arg(child)
                        .arg(g)
                        .toUtf8());
            }
        }
        for (int i = 0; i < 50000; ++i) {
            TDocument document;
            document.Title = QStringLiteral("Document %1").arg(i);
            document.Description = QStringLiteral("Scanned letter %1").arg(i);
            document.Owner = kOwner;
            document.DocSize = 1000 + i;
            // Even documents go to grandchild c(i % 20)g(i % 9): i = 4 gives c4g4, i = 10 gives
            // c10g1. With i even, i % 20 is even, so only even children's grandchildren are used,
            // and each of those has all nine. Odd documents name a category with no row.
            document.SubjectCategory = i % 2 == 0 ? QStringLiteral("c%1g%2").arg(i % 20).arg(i % 9)
                                                  : QStringLiteral("elsewhere");
            // Inserted through the persist layer inside the transaction opened above.
            TDocPersist(&store->connection).Insert(document);
        }
        transaction.Commit();
    }
    return *store;
}

void BM_GetDocumentNodesSubtree200(benchmark::State& state) {
    Store& store = DocumentStore();
    TMicroManager manager(&store.factory);
    std::size_t rows = 0;
    for (auto _ : state) {
        // The whole sub-tree under root, by category; rows is the last result's size.
        auto nodes = manager.GetDocumentNodes(kOwner, QString(), QStringLiteral("root"), nmCategory,
                                              kAllContentTypes, QString());
        rows = nodes ? nodes->size() : 0;
    }
    state.counters["rows"] = static_cast<double>(rows);
}

void BM_GetDocumentNodesSubtree200_PlainC(benchmark::State& state) {
    Store& store = DocumentStore();
    TMicroManager manager(&store.factory);
    QByteArray sql;
    // The manager may run other statements; only those reading documents are kept, the last if
    // several match.
    store.Db().OnQuery = [&sql](const QString& text) {
        if (text.contains(QLatin1String("from document doc"))) {
            sql = text.toUtf8();
        }
    };
    manager.GetDocumentNodes(kOwner, QString(), QStringLiteral("root"), nmCategory,
                             kAllContentTypes, QString());
    store.Db().OnQuery = nullptr;
    sqlite3* handle = nullptr;
    sqlite3_open_v2(store.connection.GetConnectionString().toUtf8().constData(), &handle,
                    SQLITE_OPEN_READONLY, nullptr);
    for (auto _ : state) {
        PlainSelect(store.Db(), sql, handle);
    }
    sqlite3_close_v2(handle);
}

// A plan of 20,000 activities in five levels below 1,000 top-level ones.
Store& PlanStore() {
    // Built once and kept; all 20,000 posts are saved in one transaction.
    static std::unique_ptr<Store> store;
    if (!store) {
        store = std::make_unique<Store>();
        TTransactionGuard transaction(store->Db());
        // Saves one activity and returns the id the saved post holds, which the next level uses as
        // parent. Priority H goes to sequence numbers divisible by three and status C to those
        // divisible by four: seq 3 is high priority, seq 4 complete.
        auto add = [&](const QString& parent, int seq, const QString& title) {
            TPost post;
            post.SetFactory(&store->factory);
            post.Title = title;
            post.Owner = kOwner;
            post.PostType = QStringLiteral("T");
            post.ParentPost = parent;
            post.TavloSeqNo = QString::number(seq);
            post.Priority = seq % 3 == 0 ? QStringLiteral("H") : QString();
            post.Status = seq % 4 == 0 ? QStringLiteral("C") : QStringLiteral("N");
            post.Save();
            return post.ECO_ID;
        };
        // Each top-level project gets four phases, five steps, five tasks and five details: 1 + 4
        // + 5 + 5 + 5 = 20 posts, so 1,000 projects give 20,000.
        for (int t = 0; t < 1000; ++t) {
            const QString top = add(QString(), t + 1, QStringLiteral("Project %1").arg(t));
            QStringList level2, level3, level4;
            for (int j = 0; j < 4; ++j) {
                level2 << add(top, j + 1, QStringLiteral("Phase %1.%2").arg(t).arg(j));
            }
            for (int j = 0; j < 5; ++j) {
                // Steps 0 to 3 go to phases 0 to 3 and step 4 back to phase 0, so phase 0 has two
                // steps.
                level3 << add(level2[j % 4], j + 1, QStringLiteral("Step %1.%2").arg(t).arg(j));
            }
            for (int j = 0; j < 5; ++j) {
                // Each task has one step as parent and each detail one task, both with sequence
                // number 1.
                level4 << add(level3[j], 1, QStringLiteral("Task %1.%2").arg(t).arg(j));
            }
            for (int j = 0; j < 5; ++j) {
                add(level4[j], 1, QStringLiteral("Detail %1.%2").arg(t).arg(j));
            }
        }
        transaction.Commit();
    }
    return *store;
}

// What the Activities module reads before it first shows: the plan's top
// level, the first record opened, and the list of what lies below it.
std::size_t FirstShow(Store& store, TMicroManager& manager, TWorkItems& items) {
    items.Load(manager, store.Db(), kOwner, kOwner, QString());
    // With no top level there is nothing to open and front() has no element, so it returns 0.
    if (items.TopLevel().empty()) {
        return 0;
    }
    // The first top-level item is the record opened; its plan children are read before its
    // children.
    const int first = items.TopLevel().front();
    items.ReadPlanChildren(first);
    items.ReadChildren(first);
    return items.ChildrenOf(first).size();
}

// Bytes the allocator hands out and has not had back.
std::size_t AllocatedBytes() {
    // uordblks counts bytes in ordinary chunks in use; blocks the allocator mmapped are not
    // included.
    return mallinfo2().uordblks;
}

// The time and the memory kept of a first show (the records read stay).
void MeasureFirstShow(benchmark::State& state, Store& store) {
    TMicroManager manager(&store.factory);
    std::size_t listed = 0;
    std::size_t read = 0;
    std::size_t kept = 0;
    for (auto _ : state) {
        const std::size_t before = AllocatedBytes();
        auto items = std::make_unique<TWorkItems>();
        listed = FirstShow(store, manager, *items);
        read = items->Items().size();
        kept = AllocatedBytes() - before;
        state.PauseTiming();
        items.reset();
        state.ResumeTiming();
    }
    state.counters["listed"] = static_cast<double>(listed);
    state.counters["read"] = static_cast<double>(read);
    state.counters["kept_KiB"] = static_cast<double>(kept) / 1024.0;
}

void BM_LoadPlan20000(benchmark::State& state) {
    MeasureFirstShow(state, PlanStore());
}

// The Activities root with 20 activities and N notes adopted below it, as a
// member has it after notes came in from elsewhere.
Store& RootNotesStore(int notes) {
    // One store per note count, built on first request and kept for the process.
    static std::map<int, std::unique_ptr<Store>> stores;
    auto& store = stores[notes];
    if (store) {
        return *store;
    }
    store = std::make_unique<Store>();
    // The list index is made before any row goes in.
    EnsureListIndex(store->Db());
    TTransactionGuard transaction(store->Db());
    TPost root;
    root.SetFactory(&store->factory);
    root.Title = QStringLiteral("Activities");
    root.Owner = kOwner;
    root.PostType = QStringLiteral("T");
    // Marked as the root of the Activities tree; the 20 activities and every note name it as
    // parent.
    root.isroot = QStringLiteral("1");
    root.Save();
    int seq = 0;
    for (int i = 0; i < 20; ++i) {
        TPost post;
        post.Title = QStringLiteral("Activity %1").arg(i);
        post.Owner = kOwner;
        post.PostType = QStringLiteral("T");
        post.ParentPost = root.ECO_ID;
        // Sequence numbers run on from the activities: 1 to 20 for them, 21 onward for the notes.
        post.TavloSeqNo = QString::number(++seq);
        TPostPersist(&store->connection).Insert(post);
    }
    // Stored as an import stores them: many in the same second.
    const QDateTime start(QDate(2026, 3, 1), QTime(9, 0));
    for (int i = 0; i < notes; ++i) {
        TPost post;
        post.Title = QStringLiteral("Note %1 about the garden").arg(i);
        post.Content = QStringLiteral("<p>Planting list number %1, water twice a week.</p>").arg(i);
        post.Owner = kOwner;
        post.PostType = QStringLiteral("P");
        post.ParentPost = root.ECO_ID;
        post.TavloSeqNo = QString::number(++seq);
        // start plus i / 200 seconds by integer division, so 200 notes share each second: note 450
        // is two seconds after start, and 50,000 notes span 250 seconds.
        post.Created = post.Modified = post.PublishDate = start.addSecs(i / 200);
        TPostPersist(&store->connection).Insert(post);
    }
    transaction.Commit();
    return *store;
}

void BM_OpenPlanWithNotesBelowRoot(benchmark::State& state) {
    // range(0) notes below the root: 500 or 50,000.
    MeasureFirstShow(state, RootNotesStore(static_cast<int>(state.range(0))));
}

void BM_LoadPlan20000_PlainC(benchmark::State& state) {
    Store& store = PlanStore();
    TMicroManager manager(&store.factory);
    // Captures the query for the work-item list with the (1 = 1) filter and replays it through the
    // C API.
    const QByteArray sql = CapturedSql(store, [&] {
        manager.GetPostNodes(kOwner, ptWorkItems, QStringLiteral(" (1 = 1) "), QString(), mtPost);
    });
    sqlite3* handle = nullptr;
    sqlite3_open_v2(store.connection.GetConnectionString().toUtf8().constData(), &handle,
                    SQLITE_OPEN_READONLY, nullptr);
    for (auto _ : state) {
        PlainSelect(store.Db(), sql, handle);
    }
    sqlite3_close_v2(handle);
}

// One step up or down among 1,000 siblings: one transaction that reads the
// siblings and writes the two that trade places.
void BM_MoveAmong1000Siblings(benchmark::State& state) {
    // Not cached: the framework may call the function more than once, and each call builds a new
    // store and its 1,000 siblings before the loop.
    Store store;
    TTransactionGuard transaction(store.Db());
    TPost parent;
    parent.SetFactory(&store.factory);
    parent.Title = QStringLiteral("Garden");
    parent.Owner = kOwner;
    parent.PostType = QStringLiteral("T");
    parent.Save();
    QString middle;
    for (int i = 1; i <= 1000; ++i) {
        TPost post;
        post.SetFactory(&store.factory);
        post.Title = QStringLiteral("Task %1").arg(i);
        post.Owner = kOwner;
        post.PostType = QStringLiteral("T");
        post.ParentPost = parent.ECO_ID;
        post.TavloSeqNo = QString::number(i);
        post.Save();
        // The 500th of 1,000 siblings, so a step either way stays inside the list.
        if (i == 500) {
            middle = post.ECO_ID;
        }
    }
    transaction.Commit();
    TActivityManager activities(store.factory);
    bool up = true;
    // The direction alternates, so the same post is moved up one step and then back down.
    for (auto _ : state) {
        benchmark::DoNotOptimize(
            activities.Move(middle, up ? TMoveDirection::Up : TMoveDirection::Down));
        up = !up;
    }
}

// Run against the 1,000-note and the 100,000-note store, each for at least three seconds.
BENCHMARK(BM_SaveNoteWithThreeTags)
    ->Arg(1000)
    ->Arg(100000)
    ->Unit(benchmark::kMillisecond)
    ->MinTime(3.0);
BENCHMARK(BM_ProcessInputTagsWith10000Tags)->Unit(benchmark::kMillisecond)->MinTime(3.0);
BENCHMARK(BM_GetPostNodesSearch100k_PlainC)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_GetPostNodesSearch100k)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_GetDocumentNodesSubtree200_PlainC)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_GetDocumentNodesSubtree200)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LoadPlan20000_PlainC)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LoadPlan20000)->Unit(benchmark::kMillisecond);
// 500 and 50,000 notes below the root.
BENCHMARK(BM_OpenPlanWithNotesBelowRoot)->Arg(500)->Arg(50000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_MoveAmong1000Siblings)->Unit(benchmark::kMillisecond);

} // namespace
