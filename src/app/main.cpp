#include "core/language.h"
#include "core/paths.h"
#include "core/process_setup.h"
#include "core/single_instance.h"
#include "services/tavlo_application.h"
#include "ui/main/desktop_main.h"
#include "ui/main/desktop_start.h"
#include "ui/main/shell_windows.h"
#include "ui/tools/error_report.h"
#include "ui/users/login_form.h"
#include "ui/users/new_user_wizard.h"
#include "ui/users/user_maintenance.h"
#include "ui/widgets/base_form.h"
#include "ui/widgets/html_editor_frame.h"
#include "ui/widgets/language_texts.h"
#include "ui/widgets/message_boxes.h"

#include <QApplication>
#include <QPointer>

int main(int argc, char* argv[]) {
    tavlo::PrepareProcess();
    // What reaches the event loop is shown in the error report, and the run goes on.
    // The HTML editor's browser shares its graphics context with the windows.
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
    tavlo::ui::PrepareWebEngine();
    tavlo::ui::TErrorReportingApplication qtApp(argc, argv);
    QApplication::setApplicationName(QStringLiteral("TavloDesktop"));
    QApplication::setApplicationDisplayName(QStringLiteral("Tavlo Desktop"));
    QApplication::setApplicationVersion(QStringLiteral(TAVLO_VERSION));
    QApplication::setWindowIcon(tavlo::ui::ProgramIcon());
    // Lets the desktop match the windows with the installed menu entry and its icon.
    QGuiApplication::setDesktopFileName(QStringLiteral("app.tavlo.TavloDesktop"));

    // The program's texts, and Qt's own (dialog buttons), in the language the
    // system's language identifier names ($TAVLO_LANGID overrides it). The
    // catalogues installed under share/tavlo-desktop come first; the ones
    // built into the program serve the build tree.
    const tavlo::ui::TLanguageTexts texts(
        tavlo::LocaleOfLanguageId(tavlo::SystemLanguageId()),
        {tavlo::ProgramFile(QStringLiteral("translations")), QStringLiteral(":/i18n")});

    const QString home = tavlo::DataHome();
    tavlo::EnsureFolder(home);
    // One program per data home: a second start shows the first and ends.
    tavlo::TSingleInstance instance(home);
    if (!instance.Claim()) {
        return 0;
    }
    QPointer<tavlo::ui::TfrmDesktopMain> mainWindow;
    QObject::connect(&instance, &tavlo::TSingleInstance::ActivationRequested, qApp,
                     [&mainWindow] { tavlo::ui::BringForward(mainWindow.data()); });
    tavlo::TavloApplication app(home);
    app.OnInfoMessage = [](const QString& text) { tavlo::ui::ShowInfo(nullptr, text); };
    app.ProductKind = QStringLiteral("Desktop");
    app.Initialise();
    if (!app.InitialiseError().isEmpty()) {
        tavlo::ui::ShowError(nullptr, app.InitialiseError());
    }
    app.RunStartupUpgrade();

    // Nobody logged in: the program ends without its main window.
    tavlo::ui::TfrmLogin login(app);
    QObject::connect(&login, &tavlo::ui::TfrmLogin::ManageRequested, &login,
                     [&login, &app](tavlo::TMember* member) {
                         auto* maintenance = new tavlo::ui::TUserSetting(app, &login);
                         maintenance->setAttribute(Qt::WA_DeleteOnClose);
                         maintenance->SetMember(member);
                         QObject::connect(maintenance, &tavlo::ui::TUserSetting::LoginRequested,
                                          &login, [&login] { login.show(); });
                         maintenance->show();
                     });
    QObject::connect(&login, &tavlo::ui::TfrmLogin::UpdateRequested, &login, [&login, &app] {
        tavlo::ui::RunUpdateWindow(app, &login, [&login] { login.reject(); });
    });
    if (login.Execute() != QDialog::Accepted || !app.LoggedIn) {
        app.Shutdown();
        return 0;
    }
    // Hidden to the tray is still running: only Exit ends the program.
    QApplication::setQuitOnLastWindowClosed(false);
    tavlo::ui::RegisterDesktopModules();
    const std::unique_ptr<tavlo::ui::TfrmDesktopMain> window = tavlo::ui::OpenDesktop(app);
    mainWindow = window.get();
    QObject::connect(window.get(), &tavlo::ui::TfrmDesktopMain::ExitRequested, qApp,
                     &QCoreApplication::quit, Qt::QueuedConnection);
    return QApplication::exec();
}
