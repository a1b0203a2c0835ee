// Imports into homes that already hold much: what one more note or contact
// costs must not grow with the collection.
//   tavlo_bench --benchmark_filter='NoteImport|VCardImportInto'
// The note import runs as `tavlo-cli note import` does (the same function,
// then the adoption into the plan), 2,000 pages of about 2 KB into homes of
// 0, 10,000 and 100,000 notes; the vCard import stores 5,000 cards into
// address books of 0 and 50,000 contacts. Each home is made once, its search
// index complete, and copied afresh for every run. The stored notes have
// short bodies: what grows with the collection is the number of rows, and a
// home of 100,000 full notes would take longer to copy than to import into.
#include "addressbook/adb_manager.h"
#include "core/sql_text.h"
#include "core/sqlite_database.h"
#include "managers/micro_manager.h"
#include "managers/note_import.h"
#include "model/content_items.h"
#include "model/tavlo_object.h"
#include "services/tavlo_application.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <sys/resource.h>

#include <map>
#include <memory>

using namespace tavlo;

namespace {

const QString kOwner = QStringLiteral("d0c0ffee0000000000000000000000cc");
const QString kBook = QStringLiteral("b0c0ffee0000000000000000000000cc");
constexpr int kImportedNotes = 2000;
constexpr int kImportedCards = 5000;

// A body of about 2 KB, as scripts/make-notes.sh writes them.
QString NoteBody(const QString& title) {
    const QString sentence = QStringLiteral(
        "<p>The quarterly review is on Thursday; bring the figures for the new store and the "
        "plan for the spring. We agreed to move the release to the second week, after the "
        "translations are checked and the installer is tested on a clean machine.</p>");
    QString body = QLatin1String("<h2>") + title + QLatin1String("</h2>");
    while (body.size() < 1900) {
        body += sentence;
    }
    return body;
}

// The pages the import reads, written once.
const QStringList& NotePages() {
    static QTemporaryDir dir;
    static const QStringList files = [] {
        QStringList paths;
        for (int i = 0; i < kImportedNotes; ++i) {
            const QString title = QStringLiteral("Imported note %1 about the plan").arg(i);
            const QString path = dir.filePath(QStringLiteral("%1.htm").arg(i));
            QFile file(path);
            file.open(QIODevice::WriteOnly);
            file.write((QLatin1String("<html><head><title>") + title +
                        QLatin1String("</title></head><body>") + NoteBody(title) +
                        QLatin1String("</body></html>"))
                           .toUtf8());
            paths.append(path);
        }
        return paths;
    }();
    return files;
}

// A data home opened as the command line opens it.
struct Home {
    std::unique_ptr<QTemporaryDir> dir = std::make_unique<QTemporaryDir>();
    std::unique_ptr<TavloApplication> app;

    QString Path() const { return dir->filePath(QStringLiteral("home")) + QLatin1Char('/'); }
    void Open() {
        app = std::make_unique<TavloApplication>(Path());
        app->Initialise();
        app->RunStartupUpgrade();
    }
    TSQLiteDatabase& Db() { return app->Factory()->Database(); }
};

// Made once per size: the rows in one statement, then the search index
// brought up to date, as a home that has been used a while has it.
const QString& TemplateHome(int notes, int contacts) {
    static std::map<std::pair<int, int>, std::unique_ptr<Home>> homes;
    static std::map<std::pair<int, int>, QString> paths;
    auto& home = homes[{notes, contacts}];
    if (home) {
        return paths[{notes, contacts}];
    }
    home = std::make_unique<Home>();
    QDir().mkpath(home->Path());
    home->Open();
    TSQLiteDatabase& db = home->Db();
    {
        TTransactionGuard transaction(db);
        // The member's plan, as the program makes it at the first start.
        TPost root;
        root.SetFactory(home->app->Factory());
        root.Title = QStringLiteral("Activities");
        root.Owner = kOwner;
        root.PostType = QStringLiteral("T");
        root.isroot = QStringLiteral("1");
        root.TavloSeqNo = QStringLiteral("1");
        root.Save();
        if (notes > 0) {
            db.ExecSQL(
                (QStringLiteral(
                     "with recursive n(i) as (select 1 union all select i + 1 from n "
                     "where i < %1) insert into Post (ECO_ID, ECO_TYPE, UniqueID, Created, "
                     "Modified, Title, Content, Owner, ParentPost, PostType, TavloSeqNo, "
                     "isroot, SubjectCategory, TagGroup, ShareLevel, ViewedCount, "
                     "CommentedCount, ClippedCount, IsPublished, IsFeatured, DisplayFull, "
                     "AllowComment, AttachmentCount, Percentage, WholeDayEvent, IsRepeat, "
                     "IsRemind) select printf('e%031x', i), '1', printf('u%031x', i), "
                     "datetime('now', '-' || i || ' minutes'), datetime('now'), "
                     "'Note ' || i || ' about the plan', %2, %3, %4, 'P', i + 1, '', '', '', "
                     "0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0 from n")
                     .arg(notes)
                     .arg(SqlQuote(QStringLiteral("<p>Planting list, water twice a week.</p>")),
                          SqlQuote(kOwner), SqlQuote(root.ECO_ID)))
                    .toUtf8());
        }
        if (contacts > 0) {
            db.ExecSQL((QLatin1String("insert into AddressBook (ECO_ID, UniqueID, BookName, Owner,"
                                      " IsDefault, ContactCount, GroupCount) values (") +
                        SqlQuote(kBook) + QLatin1String(", 'ubook', 'My Address Book', ") +
                        SqlQuote(kOwner) + QLatin1String(", 1, ") + QString::number(contacts) +
                        QLatin1String(", 0)"))
                           .toUtf8());
            db.ExecSQL(
                (QStringLiteral(
                     "with recursive n(i) as (select 1 union all select i + 1 from n where i < "
                     "%1) insert into Contact (ECO_ID, UNIQUEID, FIRSTNAME, LASTNAME, OWNER, "
                     "ADDRESSBOOK, CONTACTGROUP, ISSELF) select printf('c%031x', i), "
                     "'stored-' || i, 'Given' || i, 'Family' || i, %2, %3, '', 0 from n")
                     .arg(contacts)
                     .arg(SqlQuote(kOwner), SqlQuote(kBook)))
                    .toUtf8());
            db.ExecSQL("insert into ContactEmail (ECO_ID, UniqueID, Contact, EmailType, Address)"
                       " select 'm' || substr(ECO_ID, 2), 'mail-' || UNIQUEID, ECO_ID, '1',"
                       " lower(FIRSTNAME) || '@example.org' from Contact");
        }
        transaction.Commit(); // the search index takes the new rows here
    }
    paths[{notes, contacts}] = home->Path();
    home->app.reset();
    return paths[{notes, contacts}];
}

// A fresh copy of the home, opened.
std::unique_ptr<Home> CopyOf(const QString& templatePath) {
    auto home = std::make_unique<Home>();
    QProcess::execute(QStringLiteral("cp"), {QStringLiteral("-r"), templatePath, home->Path()});
    home->Open();
    return home;
}

// Processor time of the process so far (every thread), in nanoseconds.
qint64 CpuNs() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    const auto ns = [](const timeval& t) {
        return static_cast<qint64>(t.tv_sec) * 1000000000 + static_cast<qint64>(t.tv_usec) * 1000;
    };
    return ns(usage.ru_utime) + ns(usage.ru_stime);
}

qint64 PostCount(Home& home) {
    const auto rows = home.Db().GetTable("select count(*) from Post");
    rows->MoveTo(0);
    return rows->ValueAsInteger(0);
}

// `tavlo-cli note import --tags "work, family"` of 2,000 pages, then the
// adoption of the new notes into the plan.
void BM_NoteImport2000Into(benchmark::State& state) {
    const int stored = static_cast<int>(state.range(0));
    const QStringList& pages = NotePages();
    const QString& source = TemplateHome(stored, 0);
    qint64 wallNs = 0;
    qint64 cpuNs = 0;
    int imported = 0;
    for (auto _ : state) {
        state.PauseTiming();
        auto home = CopyOf(source);
        TNoteImportCriteria criteria;
        criteria.files = pages;
        criteria.ownerId = kOwner;
        criteria.tagText = QStringLiteral("work, family");
        QElapsedTimer clock;
        state.ResumeTiming();
        clock.start();
        const qint64 cpuStart = CpuNs();
        const TNoteImportReport report = ImportNotes(*home->app->ItemStore(), home->Db(), criteria);
        home->app->MicroManager()->EnsureActivitiesRoot(kOwner);
        wallNs += clock.nsecsElapsed();
        cpuNs += CpuNs() - cpuStart;
        state.PauseTiming();
        imported = report.stored;
        if (report.stored != kImportedNotes || PostCount(*home) != stored + 1 + kImportedNotes) {
            state.SkipWithError("the import did not store every note");
        }
        home.reset();
        state.ResumeTiming();
    }
    state.counters["home_notes"] = stored;
    state.counters["imported"] = imported;
    const double notes = static_cast<double>(state.iterations()) * imported;
    // On the clock (with the disk's syncs and other programs' turns), and of
    // the processor.
    state.counters["ms_per_note_wall"] = static_cast<double>(wallNs) / 1e6 / notes;
    state.counters["ms_per_note_cpu"] = static_cast<double>(cpuNs) / 1e6 / notes;
}

QByteArray Cards() {
    static const QByteArray file = [] {
        QByteArray cards;
        for (int i = 0; i < kImportedCards; ++i) {
            cards += QStringLiteral("BEGIN:VCARD\r\nVERSION:3.0\r\nN:Smith%1;Given%1;;;\r\n"
                                    "FN:Given%1 Smith%1\r\nORG:Company %2\r\n"
                                    "EMAIL;TYPE=INTERNET,WORK:given%1@example.org\r\n"
                                    "TEL;TYPE=WORK,VOICE:+86 10 %1\r\nTEL;TYPE=CELL:+86 139 %1\r\n"
                                    "CATEGORIES:Group %3\r\nUID:imported-%1\r\nEND:VCARD\r\n")
                         .arg(i)
                         .arg(i % 300)
                         .arg(i % 20)
                         .toUtf8();
        }
        return cards;
    }();
    return file;
}

// `tavlo-cli contacts import` of 5,000 new cards.
void BM_VCardImport5000Into(benchmark::State& state) {
    const int stored = static_cast<int>(state.range(0));
    const QByteArray cards = Cards();
    const QString& source = TemplateHome(0, stored);
    qint64 wallNs = 0;
    qint64 cpuNs = 0;
    int imported = 0;
    for (auto _ : state) {
        state.PauseTiming();
        auto home = CopyOf(source);
        QElapsedTimer clock;
        state.ResumeTiming();
        clock.start();
        const qint64 cpuStart = CpuNs();
        const TVCardImportReport report = home->app->AdbManager()->ImportVCards(kOwner, cards);
        wallNs += clock.nsecsElapsed();
        cpuNs += CpuNs() - cpuStart;
        state.PauseTiming();
        imported = report.imported;
        if (report.imported != kImportedCards) {
            state.SkipWithError("the import did not store every card");
        }
        home.reset();
        state.ResumeTiming();
    }
    state.counters["home_contacts"] = stored;
    state.counters["imported"] = imported;
    const double cardCount = static_cast<double>(state.iterations()) * imported;
    state.counters["ms_per_card_wall"] = static_cast<double>(wallNs) / 1e6 / cardCount;
    state.counters["ms_per_card_cpu"] = static_cast<double>(cpuNs) / 1e6 / cardCount;
}

BENCHMARK(BM_NoteImport2000Into)
    ->Arg(0)
    ->Arg(10000)
    ->Arg(100000)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(2)
    ->UseRealTime();
BENCHMARK(BM_VCardImport5000Into)
    ->Arg(0)
    ->Arg(50000)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(2)
    ->UseRealTime();

} // namespace
