#pragma once

#include "managers/content_node.h"
#include "ui/widgets/base_form.h"

#include <QFrame>

#include <memory>
#include <optional>

class QComboBox;
class QLabel;
class QLineEdit;
class QToolButton;

namespace tavlo {
class TavloApplication;
class TMicroContent;
} // namespace tavlo

namespace tavlo::ui {

class TframFckEditor;
class TDateEdit;
class TframeTagComplete;

// The item editor beside the work item list: one activity, note, subject,
// clip or file item, shown or edited. Every save is one transaction.
class TframeEditPIM : public QFrame {
    Q_OBJECT
public:
    explicit TframeEditPIM(TavloApplication& app, QWidget* parent = nullptr);
    ~TframeEditPIM() override;

    TEditorState State() const noexcept { return state_; }
    void SetState(TEditorState state);
    bool Modified() const noexcept { return modified_; }

    // What the next Load shows, and where a new item goes.
    void SetNode(const std::optional<MicroContentNode>& node) { node_ = node; }
    const std::optional<MicroContentNode>& Node() const noexcept { return node_; }
    void SetParentNode(const std::optional<MicroContentNode>& parent) { parent_ = parent; }
    const std::optional<MicroContentNode>& ParentNode() const noexcept { return parent_; }
    TNodeKind Kind() const noexcept { return kind_; }

    // Shows the fields of the kind and the node's item; in the new state the
    // fields are emptied instead.
    void Load(TNodeKind kind);
    // Empties the fields for a new item.
    void Reset();
    // The new state for a file item made from the file: its name as the
    // title, its path and size shown; Save imports it below the parent node
    // with the title, description and tags typed meanwhile.
    void NewFileItem(const QString& path);
    const QString& NewFilePath() const noexcept { return newFile_; }
    // Stores the item; false when the title is blank or the store failed
    // (the editor then stays as it was).
    bool Save();

    QLineEdit* EdtTitle = nullptr;
    QToolButton* SpbExpand = nullptr;
    QFrame* PnlDetail = nullptr;
    QFrame* PnlHoldTags = nullptr;
    TframeTagComplete* frameTagComplete = nullptr;
    QLineEdit* EdtCreated = nullptr;
    QLineEdit* EdtModified = nullptr;
    QFrame* PnlPlanDate = nullptr;
    TDateEdit* dtmStartDate = nullptr;
    QComboBox* CbxStartTime = nullptr;
    TDateEdit* dtmEndDate = nullptr;
    QComboBox* CbxEndTime = nullptr;
    QComboBox* CbxPriority = nullptr;
    QComboBox* CbxStatus = nullptr;
    QFrame* PnlSourceUrl = nullptr;
    QLineEdit* EdtSourceUrl = nullptr;
    QFrame* PnlFileProps = nullptr;
    QLineEdit* EdtFileSize = nullptr;
    QLineEdit* EdtDestUrl = nullptr;
    QLineEdit* EdtSourceFile = nullptr;
    TframFckEditor* Editor = nullptr;

Q_SIGNALS:
    // A field changed (the state may have become Editing).
    void Changed();
    // The item was stored: its row for the lists, and the state it was saved from.
    void Saved(const MicroContentNode& node, TEditorState savedFrom);
    void TitleChanged(const QString& title);

protected:
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    // The window's font sets the size of the text in the HTML editor too.
    void changeEvent(QEvent* event) override;

private:
    void FieldChanged();
    // The owner window's caption shows the item's title while the editor is seen.
    void ShowCaption(const QString& title);
    void RestoreCaption();
    // False, said and focused, when a date is not one or the end is before the start.
    bool DatesAccepted();
    bool SaveNewFileItem();
    void ShowPanelsOf(TNodeKind kind);
    void ShowItem();
    bool SavePost();
    bool SaveFileItem();
    // After a store: the row, the state and the handlers.
    bool Stored(const MicroContentNode& node);
    void OpenStoredFile();
    void OpenSourceUrl();
    static bool IsFileKind(TNodeKind kind);

    TavloApplication& app_;
    TEditorState state_ = TEditorState::Nothing;
    TNodeKind kind_ = nkActivity;
    bool modified_ = false;
    bool filling_ = false;
    bool datesTouched_ = false;
    std::optional<MicroContentNode> node_;
    std::optional<MicroContentNode> parent_;
    std::unique_ptr<TMicroContent> item_;
    QString newFile_;
};

} // namespace tavlo::ui
