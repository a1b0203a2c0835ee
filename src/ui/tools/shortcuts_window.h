#pragma once

#include "ui/widgets/base_form.h"

#include <QList>
#include <QString>

class QPushButton;
class QTreeWidget;

namespace tavlo::ui {

// One key a user can press, and what it does.
struct TKeyboardShortcut {
    QString command;
    QString keys;
};

// The keys of a window, read from its actions and described shortcuts (those
// whose "what's this" text says what they do), and the keys the main window
// handles itself; sorted by command, without access-key marks.
QList<TKeyboardShortcut> KeyboardShortcuts(const QWidget& window);

// Help → Keyboard Shortcuts: the keys of the main window in a list.
class TfrmKeyboardShortcuts : public TfrmBaseForm {
    Q_OBJECT
public:
    explicit TfrmKeyboardShortcuts(const QWidget& window, QWidget* parent = nullptr);

    QTreeWidget* LvShortcuts = nullptr;
    QPushButton* BtnClose = nullptr;
};

} // namespace tavlo::ui
