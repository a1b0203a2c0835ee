// Measures what a member waits for and what the program costs after logon:
// the time from the logon (the password accepted) to the Notes list shown,
// and the memory (PSS) of the program's whole process tree, web engine
// processes included, at three moments of the first minutes.
//
//   tavlo_startup_probe HOME MEMBER PASSWORD [scale]
//
// HOME is a data home filled by scripts/make-notes.sh. The figures are
// printed one a line; scripts/measure-startup.sh runs the probe several
// times under a virtual display and reports the medians.
//
// With "scale" (a home made by scripts/make-scale-home.sh) it visits every
// module instead, in the ribbon's order, and says for each the time from the
// click to its first screen shown with rows and the rows of its largest list;
// then the memory of the process tree, and the time the search box takes to
// show the results of a common word, a rare one and a Chinese one.
// scripts/measure-scale.sh runs that. With
// TAVLO_PROBE_CHILDREN=1 it also names each child process and the main
// process's largest mappings; TAVLO_PROBE_SQL=1 prints the statements run
// after logon with the time since the one before.

#include "core/db_connection.h"
#include "core/paths.h"
#include "core/process_setup.h"
#include "model/tavlo_object.h"
#include "services/tavlo_application.h"
#include "ui/activities/item_editor.h"
#include "ui/activities/work_item_list.h"
#include "ui/main/desktop_main.h"
#include "ui/main/desktop_start.h"
#include "ui/main/search_box.h"
#include "ui/users/login_form.h"
#include "ui/users/new_user_wizard.h"
#include "ui/widgets/html_editor_frame.h"
#include "ui/writer/note_preview.h"
#include "ui/writer/post_list.h"
#include "ui/writer/writer_main.h"

#include <QAbstractItemModel>
#include <QAbstractItemView>
#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QTest>
#include <QTimer>
#include <QTreeView>

#include <algorithm>
#include <cstdio>
#include <map>
#include <memory>
#include <vector>

namespace {

// Proportional set size of one process in KiB, 0 when it is gone.
long long PssKiB(const QString& pid) {
    QFile rollup(QStringLiteral("/proc/%1/smaps_rollup").arg(pid));
    if (!rollup.open(QIODevice::ReadOnly)) {
        return 0;
    }
    for (const QByteArray& line : rollup.readAll().split('\n')) {
        if (line.startsWith("Pss:")) {
            return line.mid(4).trimmed().split(' ').value(0).toLongLong();
        }
    }
    return 0;
}

struct TTreeMemory {
    long long mainKiB = 0;
    long long childrenKiB = 0;
    int children = 0;
};

// This process and every process below it.
TTreeMemory TreeMemory() {
    std::multimap<QString, QString> childrenOf;
    for (const QString& pid : QDir(QStringLiteral("/proc")).entryList(QDir::Dirs)) {
        if (pid.toInt() <= 0) {
            continue;
        }
        QFile stat(QStringLiteral("/proc/%1/stat").arg(pid));
        if (!stat.open(QIODevice::ReadOnly)) {
            continue;
        }
        // pid (comm) state ppid ...: the name may hold blanks and brackets.
        const QByteArray text = stat.readAll();
        const QList<QByteArray> fields = text.mid(text.lastIndexOf(')') + 2).split(' ');
        if (fields.size() > 1) {
            childrenOf.emplace(QString::fromLatin1(fields[1]), pid);
        }
    }
    TTreeMemory memory;
    const QString self = QString::number(QCoreApplication::applicationPid());
    memory.mainKiB = PssKiB(self);
    QStringList pending{self};
    while (!pending.isEmpty()) {
        const QString parent = pending.takeLast();
        const auto [first, last] = childrenOf.equal_range(parent);
        for (auto it = first; it != last; ++it) {
            if (qEnvironmentVariableIsSet("TAVLO_PROBE_CHILDREN")) {
                QFile command(QStringLiteral("/proc/%1/cmdline").arg(it->second));
                command.open(QIODevice::ReadOnly);
                const QByteArray line = command.readAll().replace('\0', ' ');
                const qsizetype type = line.indexOf("--type=");
                std::printf("  child %s %.1f MB\n",
                            type < 0 ? line.left(40).constData()
                                     : line.mid(type, line.indexOf(' ', type) - type).constData(),
                            PssKiB(it->second) / 1024.0);
            }
            memory.childrenKiB += PssKiB(it->second);
            ++memory.children;
            pending << it->second;
        }
    }
    return memory;
}

void Report(const char* moment, const TTreeMemory& memory) {
    if (qEnvironmentVariableIsSet("TAVLO_PROBE_CHILDREN")) {
        // Where the main process's memory lies, largest first.
        QFile smaps(QStringLiteral("/proc/self/smaps"));
        smaps.open(QIODevice::ReadOnly);
        std::map<QByteArray, long long> byMapping;
        QByteArray mapping;
        for (const QByteArray& line : smaps.readAll().split('\n')) {
            const QList<QByteArray> fields = line.simplified().split(' ');
            if (fields.size() >= 5 && fields[0].contains('-') && !line.endsWith(':')) {
                mapping = fields.size() >= 6 ? fields[5] : QByteArray("[anon]");
            } else if (line.startsWith("Pss:")) {
                byMapping[mapping] += line.mid(4).trimmed().split(' ').value(0).toLongLong();
            }
        }
        std::vector<std::pair<long long, QByteArray>> largest;
        for (const auto& [name, kib] : byMapping) {
            largest.emplace_back(kib, name);
        }
        std::sort(largest.rbegin(), largest.rend());
        for (size_t i = 0; i < largest.size() && i < 12; ++i) {
            std::printf("  %8.1f MB %s\n", largest[i].first / 1024.0,
                        largest[i].second.constData());
        }
    }
    std::printf("pss_total_mb %s %.1f\n", moment, (memory.mainKiB + memory.childrenKiB) / 1024.0);
    std::printf("pss_main_mb %s %.1f\n", moment, memory.mainKiB / 1024.0);
    std::printf("pss_children_mb %s %.1f (%d processes)\n", moment, memory.childrenKiB / 1024.0,
                memory.children);
    std::fflush(stdout);
}

// Lets the web engine's processes start and settle: every editor page that
// exists is waited for, then the events of a moment are handled.
void Settle() {
    // Waiting handles events, and widgets come and go meanwhile.
    QList<QPointer<tavlo::ui::TframFckEditor>> editors;
    for (QWidget* widget : QApplication::allWidgets()) {
        if (auto* editor = qobject_cast<tavlo::ui::TframFckEditor*>(widget)) {
            editors << editor;
        }
    }
    for (const auto& editor : editors) {
        if (editor && editor->HasBrowser()) {
            editor->WaitUntilReady(20000);
        }
    }
    QTest::qWait(1500);
}

using tavlo::ui::TfrmDesktopMain;

// The rows of the module's largest list on screen (top-level rows).
int ShownRows(QWidget* frame) {
    int rows = 0;
    for (QAbstractItemView* view : frame->findChildren<QAbstractItemView*>()) {
        if (view->isVisible() && view->model() != nullptr) {
            rows = std::max(rows, view->model()->rowCount());
        }
    }
    return rows;
}

// Each module opened as from the ribbon, the time from the click to its
// first screen with rows (a list that fills later is waited for, up to a
// bound), then the web engine's pages of it are let settle, unmeasured.
bool VisitModules(TfrmDesktopMain& window, qint64 desktopShown) {
    const std::pair<TfrmDesktopMain::TModule, const char*> modules[] = {
        {TfrmDesktopMain::mdActivities, "activities"}, {TfrmDesktopMain::mdTasks, "tasks"},
        {TfrmDesktopMain::mdNotes, "notes"},           {TfrmDesktopMain::mdDocs, "documents"},
        {TfrmDesktopMain::mdContacts, "contacts"},
    };
    for (const auto& [module, name] : modules) {
        QElapsedTimer clock;
        clock.start();
        // The module the desktop opens with was shown with it.
        const bool shownAlready = window.CurrentModule() == module;
        if (!shownAlready) {
            window.SwitchModule(TfrmDesktopMain::ModuleId(module));
        }
        QCoreApplication::processEvents();
        QWidget* frame = window.ModuleFrame(module);
        if (frame == nullptr || !frame->isVisible()) {
            std::fprintf(stderr, "tavlo_startup_probe: no %s module\n", name);
            return false;
        }
        qint64 shown = shownAlready ? 0 : clock.elapsed();
        // A list that fills later is waited for; one that has nothing to
        // show is given five seconds and counts as shown at once.
        for (int i = 0; i < 500 && ShownRows(frame) == 0; ++i) {
            QTest::qWait(10);
            if (ShownRows(frame) > 0 && !shownAlready) {
                shown = clock.elapsed();
            }
        }
        std::printf("module_ms %s %lld\n", name, static_cast<long long>(shown));
        std::printf("logon_to_module_ms %s %lld\n", name,
                    static_cast<long long>(desktopShown + shown));
        std::printf("module_rows %s %d\n", name, ShownRows(frame));
        std::fflush(stdout);
        Settle();
    }
    return true;
}

// The search box's time from the words looked up to the results shown.
void MeasureSearch(TfrmDesktopMain& window, const char* name, const QString& words) {
    tavlo::ui::TSearchBox* box = window.SearchBox;
    bool ready = false;
    const auto connection =
        QObject::connect(box, &tavlo::ui::TSearchBox::ResultsReady, [&ready] { ready = true; });
    QElapsedTimer clock;
    clock.start();
    box->Field()->setText(words);
    box->SearchNow();
    // Bounded: a minute.
    for (int i = 0; i < 60000 && !ready; ++i) {
        QTest::qWait(1);
    }
    const qint64 elapsed = clock.elapsed();
    QObject::disconnect(connection);
    int hits = 0;
    int kinds = 0;
    QString message;
    const auto* results = box->Results();
    for (int row = 0; row < results->rowCount(); ++row) {
        using TRowType = tavlo::ui::TSearchResultsModel::TRowType;
        switch (results->RowType(row)) {
        case TRowType::Hit:
            ++hits;
            break;
        case TRowType::Heading:
            ++kinds;
            break;
        case TRowType::Message:
            message = results->data(results->index(row), Qt::DisplayRole).toString();
            break;
        case TRowType::More:
            break;
        }
    }
    if (!ready) {
        std::printf("search_ms %s timeout\n", name);
    } else {
        std::printf("search_ms %s %lld\n", name, static_cast<long long>(elapsed));
    }
    std::printf("search_hits %s %d (%d kinds shown)%s\n", name, hits, kinds,
                message.isEmpty() ? "" : qPrintable(QLatin1String(": ") + message));
    std::fflush(stdout);
    box->HideResults();
    QTest::qWait(200);
}

} // namespace

int main(int argc, char* argv[]) {
    tavlo::PrepareProcess();
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
    tavlo::ui::PrepareWebEngine();
    QApplication qtApp(argc, argv);
    const bool scale = argc == 5 && qstrcmp(argv[4], "scale") == 0;
    if (argc < 4 || (argc > 4 && !scale)) {
        std::fprintf(stderr, "usage: tavlo_startup_probe HOME MEMBER PASSWORD [scale]\n");
        return 2;
    }
    const QString home = QDir(QString::fromLocal8Bit(argv[1])).absolutePath() + QLatin1Char('/');
    const QString member = QString::fromLocal8Bit(argv[2]);
    tavlo::TavloApplication app(home);
    app.ProductKind = QStringLiteral("Desktop");
    app.Initialise();
    app.RunStartupUpgrade();

    tavlo::ui::TfrmLogin login(app);
    login.show();
    if (!QTest::qWaitForWindowExposed(&login)) {
        return 1;
    }
    for (int i = 0; i < login.UserLabels.size(); ++i) {
        if (login.UserLabels[i]->text() == member) {
            login.SelectMember(i);
        }
    }
    login.EdtPassword->setText(QString::fromLocal8Bit(argv[3]));
    QCoreApplication::processEvents();

    QElapsedTimer clock;
    clock.start();
    if (qEnvironmentVariableIsSet("TAVLO_PROBE_SQL")) {
        // Each statement with the time since the one before it.
        auto last = std::make_shared<qint64>(0);
        app.Factory()->Connection()->Database().OnQuery = [&clock, last](const QString& sql) {
            const qint64 now = clock.elapsed();
            std::printf("  sql +%lld ms: %s\n", static_cast<long long>(now - *last),
                        qPrintable(sql.simplified().left(160)));
            *last = now;
        };
    }
    if (!login.TryLogin()) {
        std::fprintf(stderr, "tavlo_startup_probe: the logon failed\n");
        return 1;
    }
    login.hide();
    std::printf("logon_checked_ms %lld\n", static_cast<long long>(clock.elapsed()));
    tavlo::ui::RegisterDesktopModules();
    const auto window = tavlo::ui::OpenDesktop(app);
    if (!QTest::qWaitForWindowExposed(window.get())) {
        return 1;
    }
    QCoreApplication::processEvents();
    const qint64 desktopShown = clock.elapsed();
    std::printf("logon_to_desktop_ms %lld\n", static_cast<long long>(desktopShown));
    if (scale) {
        Settle();
        if (!VisitModules(*window, desktopShown)) {
            return 1;
        }
        Report("all_modules", TreeMemory());
        MeasureSearch(*window, "common", QStringLiteral("plan"));
        MeasureSearch(*window, "rare", QStringLiteral("quokka"));
        MeasureSearch(*window, "chinese", QStringLiteral("北京"));
        Report("searched", TreeMemory());
        return 0;
    }
    Settle();
    Report("activities", TreeMemory());

    // The Notes module opened from the ribbon: the member's wait after logon
    // is the desktop's time and this one's.
    clock.restart();
    window->SwitchModule(TfrmDesktopMain::ModuleId(TfrmDesktopMain::mdNotes));
    auto* notes =
        qobject_cast<tavlo::ui::TframeWriterMain*>(window->ModuleFrame(TfrmDesktopMain::mdNotes));
    if (notes == nullptr) {
        std::fprintf(stderr, "tavlo_startup_probe: no Notes module\n");
        return 1;
    }
    QTreeView* list = notes->PostList()->Tree();
    QCoreApplication::processEvents();
    const qint64 notesShown = clock.elapsed();
    std::printf("rows %d\n", list->model()->rowCount());
    std::printf("notes_module_ms %lld\n", static_cast<long long>(notesShown));
    std::printf("logon_to_notes_ms %lld\n", static_cast<long long>(desktopShown + notesShown));
    Settle();
    Report("notes_list", TreeMemory());

    const QModelIndex first = list->model()->index(0, 0);
    list->setCurrentIndex(first);
    Q_EMIT list->clicked(first);
    Settle();
    Report("note_previewed", TreeMemory());
    if (qEnvironmentVariableIsSet("TAVLO_PROBE_SHOT")) {
        window->grab().save(qEnvironmentVariable("TAVLO_PROBE_SHOT"));
    }

    // A second page at once: the plan's item editor with an activity's text.
    window->SwitchModule(TfrmDesktopMain::ModuleId(TfrmDesktopMain::mdActivities));
    if (auto* plan = qobject_cast<tavlo::ui::TframeWorkItemList*>(
            window->ModuleFrame(TfrmDesktopMain::mdActivities))) {
        plan->EditPIM->Editor->SetContent(QStringLiteral("<p>An activity's notes</p>"));
    }
    Settle();
    Report("activity_and_note", TreeMemory());
    return 0;
}
