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

// What a second start of the program on the same data home asks for: the
// main window back from wherever it is (the tray included), or, before
// login, the windows on screen raised.
void BringForward(TfrmDesktopMain* window);

// Answers the main window's requests with their windows: the member's
// profile, backup, options, tags, categories, the update check, the record
// numbering and the about box, each modal over the main window.
void ConnectShellWindows(TfrmDesktopMain& window, TavloApplication& app);

} // namespace tavlo::ui
