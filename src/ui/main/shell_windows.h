#pragma once

#include <functional>

class QWidget;

namespace tavlo {
class TavloApplication;
}

namespace tavlo::ui {

class TfrmDesktopMain;

// The update window, modal over its opener; once the installer is open the
// program ends the way its opener ends it.
void RunUpdateWindow(TavloApplication& app, QWidget* opener,
                     const std::function<void()>& endProgram);

// Answers the main window's requests with their windows: the member's
// profile, backup, options, tags, categories, the update check, the record
// numbering and the about box, each modal over the main window.
void ConnectShellWindows(TfrmDesktopMain& window, TavloApplication& app);

} // namespace tavlo::ui
