// Writes the pictures of the README: the windows as the program shows them,
// drawn off screen over a throw-away data home.
//   screenshots OUTPUT_FOLDER

#include "core/process_setup.h"
#include "core/tavlo_application.h"
#include "ui/main/desktop_main.h"
#include "ui/users/login_form.h"
#include "ui/users/new_user_wizard.h"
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
    tavlo::ui::TfrmLogin login;
    ok = Save(login, out.filePath(QStringLiteral("login-window.png"))) && ok;
    for (int i = 0; i < login.UserLabels.size(); ++i) {
        if (login.UserLabels[i]->text() == QLatin1String("Ann")) {
            login.SelectMember(i);
        }
    }
    login.EdtPassword->setText(QStringLiteral("secret"));
    if (!login.TryLogin()) {
        std::fprintf(stderr, "screenshots: the login failed\n");
        return 1;
    }
    login.hide();
    app.UserManager()->EnsureAllActivitiesRoots();

    tavlo::ui::TfrmDesktopMain window;
    window.setWindowState(Qt::WindowNoState);
    window.resize(1100, 700);
    ok = Save(window, out.filePath(QStringLiteral("main-window.png"))) && ok;
    return ok ? 0 : 1;
}
