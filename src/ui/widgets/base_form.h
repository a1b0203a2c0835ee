#pragma once

#include <QDialog>
#include <QGuiApplication>

class QFrame;
class QIcon;
class QLabel;
class QUrl;
class QPushButton;
class QToolButton;

namespace tavlo::ui {

// The busy cursor for a scope, restored however the scope is left (also by
// an exception).
class TBusyCursor {
public:
    TBusyCursor() { QGuiApplication::setOverrideCursor(Qt::WaitCursor); }
    ~TBusyCursor() { QGuiApplication::restoreOverrideCursor(); }
    TBusyCursor(const TBusyCursor&) = delete;
    TBusyCursor& operator=(const TBusyCursor&) = delete;
};

// The program's own icon (resources/icons/tavlo-desktop.svg).
QIcon ProgramIcon();

// A push button of a form: Enter moves between fields, so only a click
// presses it.
QPushButton* NewButton(QWidget* parent, const QString& text, const char* name);
// True when Enter belongs to the focused control itself: multi-line text,
// buttons, and controls (or their children) marked "tavloTakesEnter", such as
// the HTML editor.
bool KeepsEnter(const QWidget* focus);
// A label showing a link (the address itself unless `shown` is given) that
// opens it with the desktop's handler.
QLabel* NewLinkLabel(QWidget* parent, const char* name, const QUrl& url,
                     const QString& shown = QString());
// A frame that holds one part of a window, with a margin-less column layout.
QFrame* NewPanel(QWidget* parent, const char* name);
// A flat, link-like tool button with a hand cursor.
QToolButton* NewFlatButton(QWidget* parent, const QString& name, const QString& text,
                           const QString& hint = QString());

// Editor states shared by the editors of the program; the address book also
// tells when a group is chosen.
enum class TEditorState : unsigned char {
    Nothing = 0,
    New = 1,
    Editing = 2,
    GroupChosen = 6,
    Showing = 7
};

// Where a member's window stands: a page of user maintenance before login,
// or a modal window after login.
enum class TFormPlacement { MaintenancePage = 0, Window = 1 };

// The base of the dialogs and editor windows: it sees keys first, so that
// Enter moves the focus to the next control instead of closing the window.
class TfrmBaseForm : public QDialog {
    Q_OBJECT
public:
    explicit TfrmBaseForm(QWidget* parent = nullptr);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void childEvent(QChildEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    bool MoveOnEnter(QKeyEvent* event);
};

// The base of the editor windows.
class TfrmBaseEditForm : public TfrmBaseForm {
    Q_OBJECT
public:
    using TfrmBaseForm::TfrmBaseForm;
};

} // namespace tavlo::ui
