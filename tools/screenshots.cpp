// Writes the pictures of the README: the windows as the program shows them,
// drawn off screen over a throw-away data home.
//   screenshots OUTPUT_FOLDER

#include "core/process_setup.h"
#include "managers/category_manager.h"
#include "managers/item_store.h"
#include "services/tavlo_application.h"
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

    tavlo::ui::TfrmDesktopMain window(app);
    window.setWindowState(Qt::WindowNoState);
    // Wide enough for the widest ribbon page without its scroll bar.
    window.resize(1360, 720);
    ok = Save(window, out.filePath(QStringLiteral("main-window.png"))) && ok;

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
