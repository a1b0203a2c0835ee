#pragma once

#include <QDialog>

namespace tavlo::ui {

// Editor states shared by the editors of the program.
enum TEditorState : unsigned char { esNothing = 0, esNew = 1, esEditing = 2, esShowing = 7 };

// The base of the dialogs and editor windows: it sees keys first, so that
// Enter moves the focus to the next control instead of closing the window,
// and it carries a state byte and a mode byte that the windows set.
class TfrmBaseForm : public QDialog {
    Q_OBJECT
public:
    explicit TfrmBaseForm(QWidget* parent = nullptr);

    unsigned char State = esNothing;
    unsigned char Mode = 0;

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
