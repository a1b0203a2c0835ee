#pragma once

#include "ui/widgets/base_form.h"

#include <QFrame>
#include <QSet>
#include <QString>

#include <functional>

namespace tavlo {
class TavloApplication;
}

namespace tavlo::ui {

// A module of the main window (activities, tasks, notes, documents,
// contacts), shown in its middle panel. The main window forwards the ribbon
// commands of the module's page to it and reads its editor state to decide
// which of those commands are enabled.
class TModuleFrame : public QFrame {
    Q_OBJECT
public:
    using QFrame::QFrame;

    // Called once, after the main window placed the frame.
    virtual void Initialise() {}
    // The object names of the ribbon actions this module carries; the others
    // of its page stay disabled.
    virtual QSet<QString> Commands() const { return {}; }
    // Runs the command of the ribbon action with this object name.
    virtual void RunPageCommand(const QString& actionName) { Q_UNUSED(actionName) }
    // The state of the module's editor: Nothing or Showing when nothing is
    // being edited, New or Editing while an item is.
    virtual TEditorState EditorState() const { return TEditorState::Nothing; }
    // Repaints the module's main list after it was shown again.
    virtual void RepaintList() {}
    // Before the module is hidden or the program ends: unsaved work is saved
    // or dropped as the user says. False when the user keeps it (Cancel).
    virtual bool ReleaseModule() { return true; }
    // Shows one item of the module (by its ECO_ID and UniqueID), selected in
    // its list, wherever the list's filters had it; false when the module
    // does not have it.
    virtual bool ShowItem(const QString& key, const QString& uniqueId) {
        Q_UNUSED(key)
        Q_UNUSED(uniqueId)
        return false;
    }

Q_SIGNALS:
    // The editor state or the selection changed. fromItemList: the change
    // came from the item list rather than from the tree beside it.
    void StateChanged(bool fromItemList);
};

// Makes a module's frame, with the services it uses and the main window as owner.
using TModuleFactory = std::function<TModuleFrame*(TavloApplication& app, QWidget* owner)>;

} // namespace tavlo::ui
