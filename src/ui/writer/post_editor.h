#pragma once

#include "managers/content_node.h"
#include "model/content_items.h"
#include "ui/widgets/base_form.h"

#include <QFrame>
#include <QPointer>

#include <functional>
#include <memory>
#include <optional>

class QCheckBox;
class QDateEdit;
class QLineEdit;
class QSplitter;
class QTimeEdit;
class QToolBar;
class QToolButton;

namespace tavlo {
class TavloApplication;
}

namespace tavlo::ui {

class TframFckEditor;
class TframeTagSelector;
class TSubjectCategoryComboBox;

// The editor notifications sent to an editor's list.
enum TItemNotification {
    kItemSavedEvent = 0x80CA,
    kTimeCodesChangedEvent = 0x80CB,
    kTagsChangedEvent = 0x80CC,
};

// Whether the post editor writes a new note or edits a stored one.
enum class TPostEditMode { New = 1, Edit = 2 };

// What the post editor edits: a note, or a document (its title, category,
// tags and description; no publish date).
enum class TEditedItem { Note, Document };

// The fields of a note: title, category, tags, publish date and its HTML; of
// a document the same without the publish date, its HTML the description.
class TframeEditPost : public QFrame {
    Q_OBJECT
public:
    explicit TframeEditPost(TavloApplication& app, QWidget* parent = nullptr,
                            TEditedItem edited = TEditedItem::Note);

    void SetNote(TPost* note) { SetItem(note); }
    // The note, or none when the item is not one.
    TPost* Note() const noexcept { return note_; }
    void SetItem(TMicroContent* item);
    TMicroContent* Item() const noexcept { return item_; }
    TEditedItem Edited() const noexcept { return edited_; }
    void SetMode(TPostEditMode mode) { mode_ = mode; }
    TPostEditMode Mode() const noexcept { return mode_; }
    // The list row the note was opened from: its category is preselected.
    void SetListRow(std::optional<MicroContentNode> row) { listRow_ = std::move(row); }
    void SetChangeCallback(std::function<void()> callback) { onChange_ = std::move(callback); }
    void SetChanged(bool changed) { changed_ = changed; }
    // Changed fields, or HTML the user edited.
    bool IsChanged() const;

    // Builds the sub-controls, once.
    void Prepare();
    // Clears the fields for a new note.
    void NewNote();
    // Shows the note's fields.
    void LoadNote();
    // The checks before a save; the first failure is told and focused.
    bool Validate();
    // Copies the fields into the note; the tag text to store comes back.
    QString SaveIntoNote();

    QLineEdit* EdtTitle = nullptr;
    TSubjectCategoryComboBox* CbxCategory = nullptr;
    QToolButton* BtnManageCategories = nullptr;
    TframeTagSelector* TagSelector = nullptr;
    QDateEdit* DtpPubDate = nullptr;
    QTimeEdit* DtpPubTime = nullptr;
    QLineEdit* EdtCreated = nullptr;
    QLineEdit* EdtModified = nullptr;
    QCheckBox* ChkPublished = nullptr;
    TframFckEditor* Editor = nullptr;
    QFrame* PnlContent = nullptr;
    QFrame* PnlSubject = nullptr;
    QFrame* PnlCat = nullptr;
    // The text on the left, the fields on the right.
    QSplitter* Splitter = nullptr;

private:
    void FieldChanged();
    void ConnectFields(bool on);
    void ReloadCategories(const MicroContentNode* row);
    void ManageCategories();

    TavloApplication& app_;
    TEditedItem edited_;
    TMicroContent* item_ = nullptr;
    TPost* note_ = nullptr;
    TPostEditMode mode_ = TPostEditMode::New;
    bool changed_ = false;
    bool prepared_ = false;
    std::optional<MicroContentNode> listRow_;
    std::function<void()> onChange_;
    QList<QMetaObject::Connection> fieldConnections_;
};

// The note editor window: one for the whole run, hidden rather than closed.
class TfrmPostEditNew : public TfrmBaseForm {
    Q_OBJECT
public:
    explicit TfrmPostEditNew(TavloApplication& app, QWidget* parent = nullptr);
    ~TfrmPostEditNew() override;

    // The one editor window of the run, made on first use; it goes with the
    // application object.
    static TfrmPostEditNew* Opener(TavloApplication& app);

    // New while the fields differ from what is stored, Editing otherwise.
    TEditorState State = TEditorState::Nothing;
    TPostEditMode Mode = TPostEditMode::New;

    void SetNote(std::unique_ptr<TPost> note);
    // The note, or none when the item is not one.
    TPost* Note() const noexcept;
    TMicroContent* Item() const noexcept { return item_.get(); }
    void SetListRow(const MicroContentNode* row);
    void SetEditorHeight(int height) { editorHeight_ = height; }
    void SetNotificationTarget(QObject* target) { target_ = target; }
    void SetMode(TPostEditMode mode) { Mode = mode; }
    void SetSavedCallback(std::function<void()> callback) { savedCallback_ = std::move(callback); }
    // Shows the window for the mode: a new note, or the note given.
    void ShowEditor();
    // Before the window takes another note: unsaved changes of the one shown
    // are saved or dropped as the user says. False when the user keeps them
    // (Cancel) or they could not be saved.
    bool ReleaseNote();
    // Closes the window as its Close button does, asking about unsaved
    // changes; false when it stays open (Cancel, or a save that failed).
    bool CloseEditor();

    TframeEditPost* Frame() const noexcept { return frame_; }
    QToolBar* TlBarContact = nullptr;
    QToolButton* TlBtnSave = nullptr;
    QToolButton* TlBtnSaveClose = nullptr;
    QAction* ActSaveAndNew = nullptr;
    QToolButton* TlBtnPublish = nullptr;
    QToolButton* TlBtnClose = nullptr;

public Q_SLOTS:
    // Validates and stores the note; true when it was stored.
    bool SaveNote();
    void SaveCommand();
    void SaveAndClose();
    void SaveAndNew();
    // "Publish": saves, then asks where the item goes and starts the runs.
    void PublishCommand();
    // Asks about unsaved changes and hides.
    void reject() override;

Q_SIGNALS:
    // "Publish": the saved item is about to go to the blog accounts.
    void PublishRequested(tavlo::TMicroContent* item);

protected:
    // The window of another kind of item, with its own frame.
    using TFrameMaker = TframeEditPost* (*)(TavloApplication& app, QWidget* parent);
    TfrmPostEditNew(TavloApplication& app, QWidget* parent, TEditedItem edited,
                    TFrameMaker makeFrame);
    void SetItem(std::unique_ptr<TMicroContent> item);
    void closeEvent(QCloseEvent* event) override;

private:
    void Notify(int type);
    void NoteChanged();
    void StartNewNote();

    TavloApplication& app_;
    TEditedItem edited_ = TEditedItem::Note;
    TframeEditPost* frame_ = nullptr;
    std::unique_ptr<TMicroContent> item_;
    std::optional<MicroContentNode> listRow_;
    QPointer<QObject> target_;
    std::function<void()> savedCallback_;
    int editorHeight_ = 0;
};

} // namespace tavlo::ui
