#include "core/debug_log.h"
#include "core/language.h"
#include "core/paths.h"
#include "core/process_setup.h"
#include "core/secret_store.h"
#include "core/single_instance.h"
#include "core/sqlite_database.h"
#include "model/tavlo_object.h"
#include "services/blog_secrets.h"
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
#include <QStatusBar>
#include <QTextStream>
#include <QTimer>

namespace {

// Blog passwords go to the desktop's secret store when there is one, the
// clear ones already stored with them. Without one they stay in the
// database as before: the returned note says so ("" when all is well).
QString KeepSecretsInStore(tavlo::TavloApplication& app) {
    std::shared_ptr<tavlo::ISecretStore> store = tavlo::MakeDesktopSecretStore();
    if (!store) {
        return {};
    }
    if (!store->Available()) {
        const QString note = QCoreApplication::translate(
            "TSecretStore", "No secret store was found on this desktop: blog passwords stay in "
                            "the database file.");
        app.Logger()->LogInfo(note);
        return note;
    }
    tavlo::SetProgramSecretStore(store);
    if (!app.HasConnection()) {
        return {};
    }
    try {
        const int moved = tavlo::MoveBlogPasswordsToStore(app.Factory()->Database(), *store);
        if (moved > 0) {
            app.Logger()->LogInfo(
                QStringLiteral("%1 blog passwords moved to the secret store").arg(moved));
        }
    } catch (const std::exception& e) {
        // Those not moved stay readable where they are; the next start tries again.
        app.Logger()->LogError(QString::fromLocal8Bit(e.what()));
    }
    return {};
}

} // namespace

int main(int argc, char* argv[]) {
    tavlo::PrepareProcess();
    // What reaches the event loop is shown in the error report, and the run goes on.
    // The HTML editor's browser shares its graphics context with the windows.
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
    tavlo::ui::PrepareWebEngine();
    tavlo::ui::TErrorReportingApplication qtApp(argc, argv);
    // The secret store's jobs belong to the application: the store goes first.
    struct TReleaseSecretStore {
        ~TReleaseSecretStore() { tavlo::SetProgramSecretStore(nullptr); }
    } releaseSecretStore;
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
    // One program per data home: a second start shows the first, says so and ends.
    tavlo::TSingleInstance instance(home);
    if (!instance.Claim()) {
        QTextStream(stderr) << "TavloDesktop: " << instance.Reason() << Qt::endl;
        // A window that came forward speaks for itself; one that did not is explained.
        if (!instance.OtherAnswered()) {
            tavlo::ui::ShowInfo(nullptr, instance.Reason());
        }
        return 0;
    }
    if (!instance.Reason().isEmpty()) {
        QTextStream(stderr) << "TavloDesktop: " << instance.Reason() << Qt::endl;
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
    const QString secretsNote = KeepSecretsInStore(app);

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
    if (!secretsNote.isEmpty()) {
        // Said once, where it does not stop the work; the bar goes with the text.
        constexpr int kNoteMs = 20000;
        window->statusBar()->showMessage(secretsNote, kNoteMs);
        QTimer::singleShot(kNoteMs, window.get(),
                           [target = window.get()] { target->setStatusBar(nullptr); });
    }
    QObject::connect(window.get(), &tavlo::ui::TfrmDesktopMain::ExitRequested, qApp,
                     &QCoreApplication::quit, Qt::QueuedConnection);
    return QApplication::exec();
}
