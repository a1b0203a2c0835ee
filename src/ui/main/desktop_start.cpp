/*
 * Registers a frame maker for each of the five main-window modules and opens the main window after
 * a member logs in. RegisterDesktopModules is meant to run once before any TfrmDesktopMain exists,
 * so that the window can make each module's frame on first use. OpenDesktop prepares the member's
 * activity roots when there is a connection, builds the window, wires its shell windows, shows it
 * and hands its ownership to the caller.
 */
#include "desktop_start.h"

#include "services/tavlo_application.h"
#include "ui/activities/todo_list.h"
#include "ui/activities/work_item_list.h"
#include "ui/contacts/address_book_frame.h"
#include "ui/documents/doc_list_main.h"
#include "ui/main/desktop_main.h"
#include "ui/main/shell_windows.h"
#include "ui/writer/writer_main.h"
#include "users/user_manager.h"

namespace tavlo::ui {

// Each maker receives the application services and the owning widget and returns a new frame; the
// window calls it only on the module's first use.
void RegisterDesktopModules() {
    TfrmDesktopMain::RegisterModule(TfrmDesktopMain::mdActivities,
                                    [](TavloApplication& services, QWidget* owner) {
                                        return new TframeWorkItemList(services, owner);
                                    });
    TfrmDesktopMain::RegisterModule(TfrmDesktopMain::mdTasks,
                                    [](TavloApplication& services, QWidget* owner) {
                                        return new TframeToDoListMaint(services, owner);
                                    });
    TfrmDesktopMain::RegisterModule(TfrmDesktopMain::mdNotes,
                                    [](TavloApplication& services, QWidget* owner) {
                                        return new TframeWriterMain(services, owner);
                                    });
    TfrmDesktopMain::RegisterModule(TfrmDesktopMain::mdDocs,
                                    [](TavloApplication& services, QWidget* owner) {
                                        return new TframDocListMain(services, owner);
                                    });
    TfrmDesktopMain::RegisterModule(TfrmDesktopMain::mdContacts,
                                    [](TavloApplication& services, QWidget* owner) {
                                        // The address book is put in mode 0 before the window
                                        // receives it.
                                        auto* frame = new TframAddressBook(services, owner);
                                        frame->SetMode(0);
                                        return frame;
                                    });
}

std::unique_ptr<TfrmDesktopMain> OpenDesktop(TavloApplication& app) {
    // Without a connection this step is skipped and the window still opens.
    if (app.HasConnection()) {
        app.UserManager()->EnsureAllActivitiesRoots();
    }
    // The shell windows are connected before the window is shown, so their commands answer from
    // the first moment; destroying the returned pointer closes the desktop.
    auto window = std::make_unique<TfrmDesktopMain>(app);
    ConnectShellWindows(*window, app);
    window->show();
    return window;
}

} // namespace tavlo::ui
