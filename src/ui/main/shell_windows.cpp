/*
 * Opens the main window's secondary windows. ConnectShellWindows ties each request signal of the
 * main window to a lambda that builds its window on the stack, modal over the main window, and
 * runs exec(), so the window is destroyed when the lambda returns. The lambdas capture the window
 * and the application by reference, and the main window is the context of every connection, so the
 * connections go with it. The proxy settings are put in force when connecting and again whenever
 * the options window is accepted.
 */
#include "shell_windows.h"

#include "core/appl_params.h"
#include "core/network_proxy.h"
#include "desktop_main.h"
#include "services/tavlo_application.h"
#include "ui/blog/blog_accounts.h"
#include "ui/blog/new_blog_account.h"
#include "ui/navigation/category_dialogs.h"
#include "ui/navigation/tag_dialogs.h"
#include "ui/tools/about_box.h"
#include "ui/tools/data_backup.h"
#include "ui/tools/record_sequence.h"
#include "ui/tools/update_window.h"
#include "ui/users/edit_user_info.h"
#include "ui/writer/writer_options.h"
#include "users/member.h"

#include <QApplication>
#include <QTreeWidget>

namespace tavlo::ui {

void RunUpdateWindow(TavloApplication& app, QWidget* opener,
                     const std::function<void()>& endProgram) {
    TfrmUpdate update(app, opener);
    // Queued, so endProgram runs from the event loop and not inside the update window's emission;
    // with the opener as context, it is dropped if the opener is gone.
    QObject::connect(&update, &TfrmUpdate::ProgramEndRequested, opener, endProgram,
                     Qt::QueuedConnection);
    update.exec();
}

void BringForward(TfrmDesktopMain* window) {
    // After login the main window may be hidden in the tray, and RestoreFromTray brings it back.
    if (window != nullptr) {
        window->RestoreFromTray();
        return;
    }
    const QWidgetList windows = QApplication::topLevelWidgets();
    for (QWidget* shown : windows) {
        // Popups and tooltips are skipped: raising them would not bring a window forward.
        if (shown->isVisible() && shown->windowType() != Qt::Popup &&
            shown->windowType() != Qt::ToolTip) {
            shown->raise();
            shown->activateWindow();
        }
    }
}

void RunOptionsWindow(TavloApplication& app, QWidget* opener, TOptionsPage page) {
    TfrmWriterOptions options(app.Settings(), opener);
    if (page == TOptionsPage::Proxy) {
        // The proxy page is taken as the second top-level item of the page tree.
        options.JvPageListTreeView->setCurrentItem(options.JvPageListTreeView->topLevelItem(1));
    }
    // A cancelled options window leaves the proxy in force unchanged.
    if (options.exec() == QDialog::Accepted) {
        ApplyProxySettings(app);
    }
}

void ApplyProxySettings(TavloApplication& app) {
    // With no settings loaded nothing is changed.
    if (const TQelParams* params = app.Settings()) {
        SetProgramProxy(ProxyOfParams(*params));
    }
}

void ConnectShellWindows(TfrmDesktopMain& window, TavloApplication& app) {
    ApplyProxySettings(app);
    // The new-blog-account frame gets a way to open the options at the proxy page, modal over the
    // frame's own opener.
    TframeNewBlogAcct::SetProxyOpener(
        [&app](QWidget* opener) { RunOptionsWindow(app, opener, TOptionsPage::Proxy); });
    QObject::connect(&window, &TfrmDesktopMain::OptionsRequested, &window,
                     [&window, &app] { RunOptionsWindow(app, &window, TOptionsPage::First); });
    QObject::connect(&window, &TfrmDesktopMain::AddBlogAccountRequested, &window, [&window, &app] {
        TfrmNewBlogAcct wizard(app, &window);
        wizard.exec();
    });
    QObject::connect(&window, &TfrmDesktopMain::BlogAccountsRequested, &window, [&window, &app] {
        TfrmBlogAcctsMnt accounts(app, &window);
        accounts.exec();
    });
    QObject::connect(&window, &TfrmDesktopMain::TagsRequested, &window, [&window, &app] {
        TfrmTagMnt tags(app, &window);
        // The tags window opens in its idle state.
        tags.State = TTagMaintState::Idle;
        tags.exec();
    });
    QObject::connect(&window, &TfrmDesktopMain::CategoriesRequested, &window, [&window, &app] {
        TfrmSubjectCategoryMnt categories(app, &window);
        // Only the current member's categories are shown.
        categories.SetOwnerId(app.CurrentUserId);
        categories.exec();
    });
    QObject::connect(&window, &TfrmDesktopMain::AboutRequested, &window, [&window, &app] {
        TQelAbout about(app.ProductKind, &window);
        about.exec();
    });
    QObject::connect(&window, &TfrmDesktopMain::UpdateCheckRequested, &window, [&window, &app] {
        // Ending the program from the update window goes through the main window's own exit.
        RunUpdateWindow(app, &window, [&window] { window.Exit(); });
    });
    QObject::connect(&window, &TfrmDesktopMain::RecordSequenceRequested, &window, [&window, &app] {
        TfrmUpdateSeqNo numbers(*app.ConnectionManager(), &window);
        numbers.exec();
    });
    QObject::connect(&window, &TfrmDesktopMain::BackupRequested, &window, [&window, &app] {
        TDataBackup backup(app, &window);
        // Backup and profile open as separate windows.
        backup.Mode = TFormPlacement::Window;
        backup.exec();
    });
    QObject::connect(&window, &TfrmDesktopMain::ProfileRequested, &window, [&window, &app] {
        TUserMaintChangePwd profile(*app.UserManager(), &window);
        profile.Mode = TFormPlacement::Window;
        // The application's own copy of the logged-in member: always there.
        profile.SetMember(dynamic_cast<TMember*>(app.CurrentUser));
        profile.exec();
    });
}

} // namespace tavlo::ui
