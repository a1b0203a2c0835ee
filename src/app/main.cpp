#include "core/paths.h"
#include "core/process_setup.h"
#include "core/tavlo_application.h"
#include "ui/users/login_form.h"
#include "ui/users/new_user_wizard.h"
#include "ui/users/user_maintenance.h"
#include "ui/widgets/message_boxes.h"
#include "users/user_manager.h"

#include <QApplication>
#include <QLabel>
#include <QLibraryInfo>
#include <QLocale>
#include <QMainWindow>
#include <QTranslator>

int main(int argc, char* argv[]) {
    tavlo::PrepareProcess();
    QApplication qtApp(argc, argv);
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
    tavlo::ui::TfrmLogin login;
    QObject::connect(&login, &tavlo::ui::TfrmLogin::ManageRequested, &login,
                     [&login](tavlo::TMember* member) {
                         auto* maintenance = new tavlo::ui::TUserSetting(&login);
                         maintenance->setAttribute(Qt::WA_DeleteOnClose);
                         maintenance->SetMember(member);
                         QObject::connect(maintenance, &tavlo::ui::TUserSetting::LoginRequested,
                                          &login, [&login] { login.show(); });
                         maintenance->show();
                     });
    if (login.Execute() != QDialog::Accepted || !app.LoggedIn) {
        app.Shutdown();
        return 0;
    }
    if (app.HasConnection()) {
        app.UserManager()->EnsureAllActivitiesRoots();
    }

    QMainWindow window;
    window.setWindowTitle(app.ApplicationTitle);
    auto* label = new QLabel(QObject::tr("Data folder: %1").arg(app.AppDir), &window);
    label->setAlignment(Qt::AlignCenter);
    window.setCentralWidget(label);
    window.resize(960, 640);
    window.show();
    return QApplication::exec();
}
