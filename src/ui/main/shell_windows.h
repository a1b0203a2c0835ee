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

// The options window, modal over its opener, at its first page or at the
// proxy page; OK puts the proxy settings in force.
enum class TOptionsPage { First, Proxy };
void RunOptionsWindow(TavloApplication& app, QWidget* opener, TOptionsPage page);
// Puts the stored proxy settings in force for the program's network calls.
void ApplyProxySettings(TavloApplication& app);

// Answers the main window's requests with their windows: the member's
// profile, backup, options, tags, categories, the update check, the record
// numbering, the about box and the blog accounts, each modal over the main
// window. Puts the stored proxy settings in force.
void ConnectShellWindows(TfrmDesktopMain& window, TavloApplication& app);

} // namespace tavlo::ui
