#pragma once

#include "managers/content_node.h"
#include "ui/widgets/base_form.h"

#include <QComboBox>
#include <QSet>
#include <QString>

#include <memory>
#include <optional>
#include <vector>

class QFrame;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;

namespace tavlo {
class TavloApplication;
class TSubjectCategory;
} // namespace tavlo

namespace tavlo::ui {

class TWriterCatVTree;

// "Category Maintenance": the current user's category tree; adds, edits
// and deletes categories.
class TfrmSubjectCategoryMnt : public TfrmBaseEditForm {
    Q_OBJECT
public:
    explicit TfrmSubjectCategoryMnt(TavloApplication& app, QWidget* parent = nullptr);

    // Set by the openers; the tree always shows the current user's.
    void SetOwnerId(const QString& ownerId) { ownerId_ = ownerId; }
    const QString& OwnerId() const noexcept { return ownerId_; }
    // The frame that opened the window; kept, not used.
    QObject* OpeningFrame = nullptr;

    // Opened from an editor: "&OK" takes the chosen category into the item,
    // "&Cancel" leaves the item's category as it was.
    void SetSelectionMode(bool on);
    bool SelectionMode() const noexcept { return selectionMode_; }
    // Chooses the category with this ECO_ID in the tree, when it is there.
    void ChooseCategory(const QString& ecoId);
    // The category chosen in the tree (the root at first).
    const MicroContentNode& ChosenCategory() const;

    TWriterCatVTree* CategoryTree() const noexcept { return tree_; }

    QFrame* PnlSubCat = nullptr;
    QPushButton* BtnAdd = nullptr;
    QPushButton* BtnEdit = nullptr;
    QPushButton* BtnDelete = nullptr;
    QPushButton* BtnOK = nullptr;
    QPushButton* BtnClose = nullptr;
    QLineEdit* txtTitle = nullptr;
    QPlainTextEdit* mmoDesc = nullptr;

public Q_SLOTS:
    void BtnAddClick();
    void BtnEditClick();
    void BtnDeleteClick();

private:
    void TreeClick();
    // Shows the chosen category's name and description.
    void ShowChosen();

    TavloApplication& app_;
    TWriterCatVTree* tree_ = nullptr;
    QString ownerId_;
    bool selectionMode_ = false;
};

// What the category dialog does: add below a parent, edit one category;
// Saved after a save.
enum class TCategoryEditState { Adding = 0, Editing = 1, Saved = 2 };

// "Add Category" below a parent, or "Edt Category" for one category.
class TfrmSubCatAdd : public TfrmBaseEditForm {
    Q_OBJECT
public:
    explicit TfrmSubCatAdd(TavloApplication& app, QWidget* parent = nullptr);
    ~TfrmSubCatAdd() override;

    TCategoryEditState State = TCategoryEditState::Adding;

    // The category to edit; none in add mode.
    void SetCategoryNode(const MicroContentNode* node);
    void SetParentNode(const MicroContentNode* node);
    // Also receives the change message; may be none.
    void SetTargetWindow(QObject* target) { target_ = target; }
    // The ECO_ID of the category saved last; "" before a save.
    const QString& SavedCategoryId() const noexcept { return savedId_; }

    QLineEdit* txtTitle = nullptr;
    QLineEdit* EdtCategoryPath = nullptr;
    QPlainTextEdit* mmoDesc = nullptr;
    QPushButton* BtnSave = nullptr;
    QPushButton* BtnSaveNew = nullptr;
    QPushButton* BtnCancel = nullptr;

public Q_SLOTS:
    void BtnSaveClick();
    void BtnSaveNewClick();

protected:
    void showEvent(QShowEvent* event) override;

private:
    // True when the category was stored.
    bool Save();
    void ClearFields();

    TavloApplication& app_;
    std::optional<MicroContentNode> categoryNode_;
    std::optional<MicroContentNode> parentNode_;
    std::unique_ptr<TSubjectCategory> category_;
    std::unique_ptr<TSubjectCategory> parent_;
    QObject* target_ = nullptr;
    QString savedId_;
};

// The drop-down list of a user's categories, each indented below its parent.
class TSubjectCategoryComboBox : public QComboBox {
    Q_OBJECT
public:
    explicit TSubjectCategoryComboBox(TavloApplication& app, QWidget* parent = nullptr);
    ~TSubjectCategoryComboBox() override;

    // The user whose categories are listed; "" is the current user.
    void SetOwnerId(const QString& ownerId) { ownerId_ = ownerId; }
    const QString& OwnerId() const noexcept { return ownerId_; }
    // Connects the change handling; calling it again does nothing.
    void AttachChangeHandling();
    // Empties the list and forgets the selected entry and category.
    void Clear();
    // Adds the categories below parentId (the top ones for "") and, after
    // each, its own sub-tree, indented by level.
    void Load(const QString& parentId, int level);
    // Shows and selects the entry of the row's category; without one no entry
    // is shown or selected.
    void SelectByItemRow(const MicroContentNode* row);
    // The row of the entry last chosen or preselected; none when none.
    const MicroContentNode* SelectedEntry() const;
    // The category of the entry the user chose last; none before a choice.
    TSubjectCategory* Category() const noexcept { return category_.get(); }
    // The category row of an entry.
    const MicroContentNode* EntryRow(int index) const;

Q_SIGNALS:
    // The user chose an entry.
    void CategoryChanged();

private:
    void AddEntries(const std::vector<MicroContentNode>& nodes, const QString& parentId, int level,
                    QSet<QString>& added);
    void EntryChosen(int index);

    TavloApplication& app_;
    QString ownerId_;
    std::vector<MicroContentNode> rows_;
    int selected_ = -1;
    std::unique_ptr<TSubjectCategory> category_;
    bool attached_ = false;
};

} // namespace tavlo::ui
