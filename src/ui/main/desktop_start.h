#pragma once

#include <memory>

namespace tavlo {
class TavloApplication;
}

namespace tavlo::ui {

class TfrmDesktopMain;

// The modules of the main window, registered once before it opens.
void RegisterDesktopModules();

// After a member logged in: the member's roots, the main window with its
// shell windows, shown.
std::unique_ptr<TfrmDesktopMain> OpenDesktop(TavloApplication& app);

} // namespace tavlo::ui
