#pragma once

#include <QFrame>

#include <functional>
#include <memory>

class QLabel;
class QLineEdit;
class QListWidget;
class QStackedLayout;
class QToolButton;

namespace tavlo {
class TPost;
}

namespace tavlo::ui {

class TframFckEditor;
class TNoteView;

// The attachments of a note: a bar that folds a list.
class TframeAttachment : public QFrame {
    Q_OBJECT
public:
    explicit TframeAttachment(QWidget* parent = nullptr);

    QToolButton* BarAttachments = nullptr;
    QListWidget* LstViewAttach = nullptr;
};

// The preview pane of the Notes module: the clicked note's title, details
// and HTML, drawn by the note view when it can, else by a read-only editor.
class TframeEditNote : public QFrame {
    Q_OBJECT
public:
    explicit TframeEditNote(QWidget* parent = nullptr);
    ~TframeEditNote() override;

    // Builds the sub-controls, once.
    void Prepare();
    // Shows the note (none clears the pane).
    void SetCurrentNote(std::unique_ptr<TPost> note);
    TPost* CurrentNote() const noexcept { return note_.get(); }
    void SetChangeCallback(std::function<void()> callback) { onChange_ = std::move(callback); }
    bool IsChanged() const noexcept { return changed_; }

    QLineEdit* EdtTitle = nullptr;
    QToolButton* SpbAttachments = nullptr;
    QToolButton* SpbDetails = nullptr;
    QFrame* PnlMisc = nullptr;
    QLabel* LblCreated = nullptr;
    QLabel* LblModified = nullptr;
    QLineEdit* EdtTags = nullptr;
    QLineEdit* EdtSource = nullptr;
    QFrame* PnlContent = nullptr;
    TframFckEditor* Editor = nullptr;
    TNoteView* NoteView = nullptr;
    TframeAttachment* Attachments = nullptr;

private:
    QStackedLayout* content_ = nullptr;
    std::unique_ptr<TPost> note_;
    std::function<void()> onChange_;
    bool changed_ = false;
    bool prepared_ = false;
};

} // namespace tavlo::ui
