// Writes the pictures of the README: the windows as the program shows them,
// drawn off screen over a throw-away data home.
//   screenshots OUTPUT_FOLDER

#include "core/process_setup.h"
#include "managers/category_manager.h"
#include "managers/item_store.h"
#include "managers/micro_manager.h"
#include "services/tavlo_application.h"
#include "ui/activities/item_editor.h"
#include "ui/activities/todo_list.h"
#include "ui/activities/work_item_list.h"
#include "ui/main/desktop_main.h"
#include "ui/users/login_form.h"
#include "ui/users/new_user_wizard.h"
#include "ui/widgets/html_editor_frame.h"
#include "ui/writer/note_preview.h"
#include "ui/writer/post_editor.h"
#include "ui/writer/post_list.h"
#include "ui/writer/writer_main.h"
#include "users/user_manager.h"

#include <QApplication>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QTemporaryDir>
#include <QTest>

#include <cstdio>

namespace {

bool Save(QWidget& window, const QString& file) {
    window.show();
    if (!QTest::qWaitForWindowExposed(&window)) {
        return false;
    }
    QTest::qWait(300);
    const bool saved = window.grab().save(file);
    std::printf("%s %s\n", saved ? "wrote" : "could not write", qPrintable(file));
    return saved;
}

std::unique_ptr<tavlo::TMicroContent> Find(tavlo::TavloApplication& app, const QString& owner,
                                           const char* title) {
    tavlo::TContentFindCriteria find;
    find.ownerId = owner;
    find.title = QString::fromUtf8(title);
    return app.MicroManager()->FindContent(tavlo::nkActivity, find);
}

QString LookUp(tavlo::TavloApplication& app, const QString& owner, const char* title) {
    const auto item = Find(app, owner, title);
    return item ? item->UniqueID : QString();
}

QString LookUpEco(tavlo::TavloApplication& app, const QString& owner, const char* title) {
    const auto item = Find(app, owner, title);
    return item ? item->ECO_ID : QString();
}

// Stores a plan of work below the member's root; returns the UniqueID of
// the activity the picture opens.
QString SeedPlan(tavlo::TavloApplication& app, const QString& owner) {
    tavlo::TContentFindCriteria rootOnly;
    rootOnly.ownerId = owner;
    rootOnly.rootOnly = true;
    const auto root = app.MicroManager()->FindContent(tavlo::nkActivity, rootOnly);
    const QString rootId = root ? root->ECO_ID : QString();
    const QDate today = QDate::currentDate();
    constexpr int kNoDate = 1000;
    auto add = [&](const QString& parent, const char* title, const char* type, const char* priority,
                   const char* status, int due, const char* tags, const char* description) {
        tavlo::TPost post;
        post.Title = QString::fromUtf8(title);
        post.PostType = QString::fromLatin1(type);
        post.Owner = owner;
        post.ParentPost = parent;
        post.Priority = QString::fromLatin1(priority);
        post.Status = QString::fromLatin1(status);
        post.Description = QString::fromUtf8(description);
        if (due != kNoDate) {
            post.StartDate = QDateTime(today.addDays(due - 2), QTime(8, 0));
            post.EndDate = QDateTime(today.addDays(due), QTime(18, 0));
        }
        app.ItemStore()->StoreNewPost(post, QString::fromUtf8(tags), owner);
        return post.ECO_ID;
    };
    const QString release =
        add(rootId, "Release 2.0", "T", "H", "I", 6, "work", "<p>Ship the new version.</p>");
    add(release, "Write the release notes", "T", "H", "I", 0, "work, writing",
        "<h3>Release notes</h3><ul><li>New <b>Tasks</b> view</li>"
        "<li>Faster lists</li><li>Tag box with completion</li></ul>");
    add(release, "Fix the login bug", "T", "H", "C", -1, "work, bugs", "<p>Done.</p>");
    add(release, "Update the website", "T", "M", "N", 4, "work, web",
        "<p>New screenshots and the download link.</p>");
    add(release, "Meeting notes", "P", "", "", kNoDate, "work", "<p>Agreed to ship on Friday.</p>");
    add(release, "Announce on the blog", "T", "L", "N", 12, "web", "");
    const QString home = add(rootId, "Home", "B", "", "", kNoDate, "", "");
    add(home, "Renew the passport", "T", "M", "N", -3, "errands", "");
    add(home, "Plan the holiday", "T", "L", "O", kNoDate, "travel", "");
    add(rootId, "Learn Chinese 学习中文", "B", "", "", kNoDate, "study", "");
    const auto release2 = Find(app, owner, "Release 2.0");
    return release2 ? release2->UniqueID : QString();
}

} // namespace

int main(int argc, char* argv[]) {
    tavlo::PrepareProcess();
    qputenv("QT_QPA_PLATFORM", "offscreen");
    // The HTML editor's browser shares its graphics context with the windows.
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
    QApplication qtApp(argc, argv);
    QApplication::setApplicationDisplayName(QStringLiteral("Tavlo Desktop"));
    if (argc < 2) {
        std::fprintf(stderr, "usage: screenshots OUTPUT_FOLDER\n");
        return 2;
    }
    const QDir out(QString::fromLocal8Bit(argv[1]));
    QTemporaryDir home;
    if (!out.exists() || !home.isValid()) {
        std::fprintf(stderr, "screenshots: no output folder or temporary folder\n");
        return 1;
    }

    tavlo::TavloApplication app(home.path() + QLatin1Char('/'));
    app.ProductKind = QStringLiteral("Desktop");
    app.Initialise();
    tavlo::TUserCheck check;
    app.UserManager()->CreateMember({QStringLiteral("Ann"), QStringLiteral("ann@example.com"),
                                     QStringLiteral("secret"), QStringLiteral("secret"),
                                     QStringLiteral("female")},
                                    &check);
    if (!check.Ok()) {
        std::fprintf(stderr, "screenshots: %s\n", qPrintable(check.message));
        return 1;
    }

    bool ok = true;
    // The logon window with a member picked: the password box shows.
    tavlo::ui::TfrmLogin login(app);
    login.show();
    if (!QTest::qWaitForWindowExposed(&login)) {
        return 1;
    }
    for (int i = 0; i < login.UserLabels.size(); ++i) {
        if (login.UserLabels[i]->text() == QLatin1String("Ann")) {
            login.SelectMember(i);
        }
    }
    ok = Save(login, out.filePath(QStringLiteral("login-window.png"))) && ok;
    login.EdtPassword->setText(QStringLiteral("secret"));
    if (!login.TryLogin()) {
        std::fprintf(stderr, "screenshots: the login failed\n");
        return 1;
    }
    login.hide();
    app.UserManager()->EnsureAllActivitiesRoots();

    // A small plan of work, shown first after login.
    const QString member = app.CurrentUserId;
    const QString planned = SeedPlan(app, member);
    tavlo::ui::TfrmDesktopMain::RegisterModule(
        tavlo::ui::TfrmDesktopMain::mdActivities,
        [](tavlo::TavloApplication& services, QWidget* owner) {
            return new tavlo::ui::TframeWorkItemList(services, owner);
        });
    tavlo::ui::TfrmDesktopMain::RegisterModule(
        tavlo::ui::TfrmDesktopMain::mdTasks, [](tavlo::TavloApplication& services, QWidget* owner) {
            return new tavlo::ui::TframeToDoListMaint(services, owner);
        });

    tavlo::ui::TfrmDesktopMain window(app);
    window.setWindowState(Qt::WindowNoState);
    // Wide enough for the widest ribbon page without its scroll bar.
    window.resize(1360, 720);
    ok = Save(window, out.filePath(QStringLiteral("main-window.png"))) && ok;

    // The Activities module with an activity open in the item editor.
    if (auto* activities = qobject_cast<tavlo::ui::TframeWorkItemList*>(
            window.ModuleFrame(tavlo::ui::TfrmDesktopMain::mdActivities))) {
        activities->SelectInPlan(planned);
        activities->SelectInList(LookUp(app, member, "Write the release notes"));
        activities->EditPIM->Editor->WaitUntilReady(20000);
        QTest::qWait(1500);
        ok = Save(window, out.filePath(QStringLiteral("activities.png"))) && ok;
    } else {
        std::fprintf(stderr, "screenshots: no Activities module\n");
        ok = false;
    }
    window.SwitchModule(tavlo::ui::TfrmDesktopMain::ModuleId(tavlo::ui::TfrmDesktopMain::mdTasks));
    if (auto* tasks = qobject_cast<tavlo::ui::TframeToDoListMaint*>(
            window.ModuleFrame(tavlo::ui::TfrmDesktopMain::mdTasks))) {
        tasks->SelectTask(LookUpEco(app, member, "Update the website"));
        tasks->EditPIM->Editor->WaitUntilReady(20000);
        QTest::qWait(1500);
        ok = Save(window, out.filePath(QStringLiteral("tasks.png"))) && ok;
    }

    // The Notes module with a few notes, one of them open in the post editor.
    const QString owner = app.CurrentUserId;
    const auto category = app.SubjectCategoryManager()->GetMemberRootCategory(owner);
    const struct {
        const char* title;
        const char* content;
        const char* tags;
    } notes[] = {
        {"Reading list", "<h2>Books</h2><ul><li>The Pragmatic Programmer</li><li>SICP</li></ul>",
         "books, reading"},
        {"Trip to Beijing",
         "<p>Flight on <b>Monday</b>, hotel near the <i>Forbidden City</i>.</p>"
         "<table border=\"1\"><tr><td>Day 1</td><td>Great Wall</td></tr>"
         "<tr><td>Day 2</td><td>Summer Palace</td></tr></table>",
         "travel, china"},
        {"Meeting notes",
         "<p>Agreed to ship the <a href=\"https://tavlo.app/\">release</a> "
         "on Friday.</p>",
         "work"},
    };
    for (const auto& n : notes) {
        tavlo::TPost note;
        note.Title = QString::fromUtf8(n.title);
        note.Content = QString::fromUtf8(n.content);
        note.PostType = QStringLiteral("P");
        note.Owner = owner;
        note.SubjectCategory = category ? category->ECO_ID : QString();
        app.ItemStore()->StoreItem(note, QString::fromUtf8(n.tags), owner);
    }
    tavlo::ui::TfrmDesktopMain::RegisterModule(
        tavlo::ui::TfrmDesktopMain::mdNotes, [](tavlo::TavloApplication& services, QWidget* owner) {
            return new tavlo::ui::TframeWriterMain(services, owner);
        });
    window.SwitchModule(tavlo::ui::TfrmDesktopMain::ModuleId(tavlo::ui::TfrmDesktopMain::mdNotes));
    auto* module = qobject_cast<tavlo::ui::TframeWriterMain*>(
        window.ModuleFrame(tavlo::ui::TfrmDesktopMain::mdNotes));
    if (module == nullptr) {
        std::fprintf(stderr, "screenshots: no Notes module\n");
        return 1;
    }
    tavlo::ui::TBlogVirtualTree* list = module->PostList()->Tree();
    const QModelIndex second = list->model()->index(1, 0);
    list->setCurrentIndex(second);
    Q_EMIT list->clicked(second);
    module->Preview()->Editor->WaitUntilReady(20000);
    QTest::qWait(1500);
    ok = Save(window, out.filePath(QStringLiteral("notes-module.png"))) && ok;

    Q_EMIT list->doubleClicked(second);
    tavlo::ui::TfrmPostEditNew* editor = tavlo::ui::TfrmPostEditNew::Opener(app);
    editor->resize(1000, 640);
    editor->Frame()->Editor->WaitUntilReady(20000);
    QTest::qWait(1500);
    ok = Save(*editor, out.filePath(QStringLiteral("post-editor.png"))) && ok;
    return ok ? 0 : 1;
}
