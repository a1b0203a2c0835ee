#pragma once

#include "ui/widgets/base_form.h"

#include <QFrame>
#include <QString>

class QLabel;
class QLineEdit;
class QPushButton;

namespace tavlo {
struct TagNode;
}

namespace tavlo::ui {

class TWriterTagVTree;

// "Tag Maintenance": the current user's tags; adds, renames and deletes
// them. State 0 a new tag, 1 renaming the chosen tag, 2 idle (the opener
// sets 2 before showing it).
class TfrmTagMnt : public TfrmBaseEditForm {
    Q_OBJECT
public:
    explicit TfrmTagMnt(QWidget* parent = nullptr);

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
    // The focused row's tag; none for no row or the "All Tags" entry.
    const TagNode* FocusedTagRow() const;

    TWriterTagVTree* tagList_ = nullptr;
};

// The tag field of the editors: a filterable list of the user's tags with
// check boxes, and the text field that receives the checked names.
class TframeTagSelector : public QFrame {
    Q_OBJECT
public:
    // Longest tag text the field takes.
    static constexpr int kMaxSelectionLength = 120;

    explicit TframeTagSelector(QWidget* parent = nullptr);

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

    TWriterTagVTree* tagList_ = nullptr;
    QString checkedTagsText_;
    QString ownerId_;
};

} // namespace tavlo::ui
