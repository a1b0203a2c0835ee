#include "core/paths.h"
#include "core/process_setup.h"
#include "services/tavlo_application.h"
#include "ui/main/desktop_main.h"
#include "ui/navigation/category_dialogs.h"
#include "ui/navigation/tag_dialogs.h"
#include "ui/tools/about_box.h"
#include "ui/tools/data_backup.h"
#include "ui/tools/error_report.h"
#include "ui/tools/record_sequence.h"
#include "ui/tools/update_window.h"
#include "ui/users/edit_user_info.h"
#include "ui/users/login_form.h"
#include "ui/users/new_user_wizard.h"
#include "ui/users/user_maintenance.h"
#include "ui/widgets/message_boxes.h"
#include "ui/writer/writer_main.h"
#include "ui/writer/writer_options.h"
#include "users/user_manager.h"

#include <QApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

#include <functional>

namespace {

// The update window, modal over its opener; once the installer is open the
// program ends the way its opener ends it.
void RunUpdateWindow(tavlo::TavloApplication& app, QWidget* opener,
                     const std::function<void()>& endProgram) {
    tavlo::ui::TfrmUpdate update(app, opener);
    QObject::connect(&update, &tavlo::ui::TfrmUpdate::ProgramEndRequested, opener, endProgram,
                     Qt::QueuedConnection);
    update.exec();
}

} // namespace

int main(int argc, char* argv[]) {
    tavlo::PrepareProcess();
    // What reaches the event loop is shown in the error report, and the run goes on.
    // The HTML editor's browser shares its graphics context with the windows.
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
    tavlo::ui::TErrorReportingApplication qtApp(argc, argv);
    QApplication::setApplicationName(QStringLiteral("TavloDesktop"));
    QApplication::setApplicationDisplayName(QStringLiteral("Tavlo Desktop"));
    QApplication::setApplicationVersion(QStringLiteral(TAVLO_VERSION));

    // The program's texts, and Qt's own (dialog buttons), in the system's language.
    QTranslator texts;
    if (texts.load(QLocale::system(), QStringLiteral("tavlo"), QStringLiteral("_"),
                   QStringLiteral(":/i18n"))) {
        QApplication::installTranslator(&texts);
    }
    QTranslator qtTexts;
    if (qtTexts.load(QLocale::system(), QStringLiteral("qtbase"), QStringLiteral("_"),
                     QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        QApplication::installTranslator(&qtTexts);
    }

    const QString home = tavlo::DataHome();
    tavlo::EnsureFolder(home);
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
        RunUpdateWindow(app, &login, [&login] { login.reject(); });
    });
    if (login.Execute() != QDialog::Accepted || !app.LoggedIn) {
        app.Shutdown();
        return 0;
    }
    if (app.HasConnection()) {
        app.UserManager()->EnsureAllActivitiesRoots();
    }

    // Hidden to the tray is still running: only Exit ends the program.
    QApplication::setQuitOnLastWindowClosed(false);
    using tavlo::ui::TfrmDesktopMain;
    TfrmDesktopMain::RegisterModule(TfrmDesktopMain::mdNotes,
                                    [](tavlo::TavloApplication& services, QWidget* owner) {
                                        return new tavlo::ui::TframeWriterMain(services, owner);
                                    });
    tavlo::ui::TfrmDesktopMain window(app);
    QObject::connect(&window, &TfrmDesktopMain::OptionsRequested, &window, [&window, &app] {
        tavlo::ui::TfrmWriterOptions options(app.Settings(), &window);
        options.exec();
    });
    QObject::connect(&window, &TfrmDesktopMain::TagsRequested, &window, [&window, &app] {
        tavlo::ui::TfrmTagMnt tags(app, &window);
        tags.State = tavlo::ui::TTagMaintState::Idle;
        tags.exec();
    });
    QObject::connect(&window, &TfrmDesktopMain::CategoriesRequested, &window, [&window, &app] {
        tavlo::ui::TfrmSubjectCategoryMnt categories(app, &window);
        categories.SetOwnerId(app.CurrentUserId);
        categories.exec();
    });
    QObject::connect(&window, &tavlo::ui::TfrmDesktopMain::ExitRequested, qApp,
                     &QCoreApplication::quit, Qt::QueuedConnection);
    QObject::connect(&window, &tavlo::ui::TfrmDesktopMain::AboutRequested, &window,
                     [&window, &app] {
                         tavlo::ui::TQelAbout about(app.ProductKind, &window);
                         about.exec();
                     });
    QObject::connect(
        &window, &tavlo::ui::TfrmDesktopMain::UpdateCheckRequested, &window,
        [&window, &app] { RunUpdateWindow(app, &window, [&window] { window.Exit(); }); });
    QObject::connect(&window, &tavlo::ui::TfrmDesktopMain::RecordSequenceRequested, &window,
                     [&window, &app] {
                         tavlo::ui::TfrmUpdateSeqNo numbers(*app.ConnectionManager(), &window);
                         numbers.exec();
                     });
    QObject::connect(&window, &tavlo::ui::TfrmDesktopMain::BackupRequested, &window,
                     [&window, &app] {
                         tavlo::ui::TDataBackup backup(app, &window);
                         backup.Mode = tavlo::ui::TFormPlacement::Window;
                         backup.exec();
                     });
    QObject::connect(&window, &tavlo::ui::TfrmDesktopMain::ProfileRequested, &window,
                     [&window, &app] {
                         tavlo::ui::TUserMaintChangePwd profile(*app.Factory(), &window);
                         profile.Mode = tavlo::ui::TFormPlacement::Window;
                         profile.SetMember(dynamic_cast<tavlo::TMember*>(app.CurrentUser));
                         profile.exec();
                     });
    window.show();
    return QApplication::exec();
}
