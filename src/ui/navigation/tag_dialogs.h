#pragma once

#include "ui/widgets/base_form.h"

#include <QFrame>
#include <QString>

#include <memory>

class QLabel;
class QLineEdit;
class QPushButton;

namespace tavlo {
class TavloApplication;
class TTag;
struct TagNode;
} // namespace tavlo

namespace tavlo::ui {

class TWriterTagVTree;

// What the tag maintenance is doing; the opener sets Idle before showing it.
enum class TTagMaintState { NewTag = 0, Renaming = 1, Idle = 2 };

// "Tag Maintenance": the current user's tags; adds, renames and deletes them.
class TfrmTagMnt : public TfrmBaseEditForm {
    Q_OBJECT
public:
    explicit TfrmTagMnt(TavloApplication& app, QWidget* parent = nullptr);

    TTagMaintState State = TTagMaintState::NewTag;

    TWriterTagVTree* TagList() const noexcept { return tagList_; }

    QFrame* PnlTag = nullptr;
    QLineEdit* txtTitle = nullptr;
    QPushButton* BtnAdd = nullptr;
    QPushButton* BtnDelete = nullptr;
    QPushButton* BtnSave = nullptr;
    QPushButton* BtnCancel = nullptr;
    QPushButton* BtnClose = nullptr;

    // Enables the buttons for the state.
    void SetButtons();

public Q_SLOTS:
    void BtnAddClick();
    void BtnDeleteClick();
    void BtnSaveClick();
    void BtnCancelClick();
    void BtnCloseClick();

protected:
    void showEvent(QShowEvent* event) override;

private:
    void RowChosen();
    void NameEdited();
    // The stored tag of a row; none when it is gone or cannot be read.
    std::unique_ptr<TTag> FindTagByUid(const QString& uniqueId);
    // The focused row's tag; none for no row or the "All Tags" entry.
    const TagNode* FocusedTagRow() const;

    TavloApplication& app_;
    TWriterTagVTree* tagList_ = nullptr;
};

// The tag field of the editors: a filterable list of the user's tags with
// check boxes, and the text field that receives the checked names.
class TframeTagSelector : public QFrame {
    Q_OBJECT
public:
    // Longest tag text the field takes.
    static constexpr int kMaxSelectionLength = 120;

    explicit TframeTagSelector(TavloApplication& app, QWidget* parent = nullptr);

    // The comma-separated names the next Load starts checked.
    void SetCheckedTagsText(const QString& text) { checkedTagsText_ = text; }
    void SetOwnerId(const QString& ownerId) { ownerId_ = ownerId; }
    const QString& OwnerId() const noexcept { return ownerId_; }
    // Builds the list afresh: the initial names checked, the filter applied.
    void Load();

    TWriterTagVTree* TagList() const noexcept { return tagList_; }

    QFrame* PnlFilter = nullptr;
    QLabel* LblFilter = nullptr;
    QLineEdit* EdtFilter = nullptr;
    QFrame* PnlTags = nullptr;
    QFrame* PnlSelection = nullptr;
    QLabel* LblTags = nullptr;
    QLineEdit* EdtSelection = nullptr;

private:
    void EdtFilterChange();
    void TagsChecked();

    TavloApplication& app_;
    TWriterTagVTree* tagList_ = nullptr;
    QString checkedTagsText_;
    QString ownerId_;
};

} // namespace tavlo::ui
