/*
 * Builds the category maintenance window, the add/edit category dialog and the category drop-down.
 * The maintenance window hosts a TWriterCatVTree that shows member categories only. Its Add and
 * Edit buttons open a TfrmSubCatAdd modally, passing copies of the chosen row and its parent. The
 * dialog stores the category and sends a TCategoryChangeEvent, which makes the tree reload and
 * emit Reloaded, and that refreshes the read-only name and description on the right. Delete goes
 * through the same message after it refuses the root and referenced categories. The combo box
 * flattens the owner's category rows into indented entries and looks up the full category only
 * when the user picks one.
 */
#include "category_dialogs.h"

#include "category_events.h"
#include "category_tree.h"
#include "core/tavlo_error.h"
#include "managers/category_manager.h"
#include "model/categories.h"
#include "services/tavlo_application.h"
#include "ui/widgets/message_boxes.h"
#include "ui/widgets/run_command.h"

#include <QFormLayout>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSignalBlocker>
#include <QVBoxLayout>

namespace tavlo::ui {

namespace {

// Returns null without asking the manager when the id is empty or only whitespace. Otherwise it
// returns the manager's match for the unique id, which can also be null, as the callers' checks
// expect.
std::unique_ptr<TSubjectCategory> FindByUniqueId(TavloApplication& app, const QString& uniqueId) {
    if (uniqueId.trimmed().isEmpty()) {
        return nullptr;
    }
    TCategoryFindCriteria criteria;
    criteria.uniqueId = uniqueId;
    return app.SubjectCategoryManager()->FindCategory(criteria);
}

// A field that shows a value and takes no typing, and looks it.
void ShowAsReadOnly(QWidget* field) {
    // Paints the field's base in the window colour so it stops looking editable, and takes it out
    // of the focus chain so Tab skips it. The callers set read-only separately.
    QPalette palette = field->palette();
    palette.setColor(QPalette::Base, palette.color(QPalette::Window));
    field->setPalette(palette);
    field->setFocusPolicy(Qt::NoFocus);
}

// Works like FindByUniqueId but matches on ECO_ID, and a blank id again gives null.
std::unique_ptr<TSubjectCategory> FindByEcoId(TavloApplication& app, const QString& ecoId) {
    if (ecoId.trimmed().isEmpty()) {
        return nullptr;
    }
    TCategoryFindCriteria criteria;
    criteria.ecoId = ecoId;
    return app.SubjectCategoryManager()->FindCategory(criteria);
}

} // namespace

// ------------------------------------------------- TfrmSubjectCategoryMnt

TfrmSubjectCategoryMnt::TfrmSubjectCategoryMnt(TavloApplication& app, QWidget* parent)
    : TfrmBaseEditForm(parent)
    , app_(app) {
    setObjectName(QStringLiteral("TfrmSubjectCategoryMnt"));
    setWindowTitle(tr("Category Maintenance"));

    // The tree fills PnlSubCat with a 1-pixel margin. Dragging and its context menu are turned
    // off, so the three buttons are the only way to change categories here.
    PnlSubCat = NewPanel(this, "PnlSubCat");
    tree_ = new TWriterCatVTree(app_, PnlSubCat);
    tree_->CategoryType = TCategoryType::Member;
    tree_->SetDragAndDrop(false);
    tree_->setContextMenuPolicy(Qt::NoContextMenu);
    PnlSubCat->layout()->setContentsMargins(1, 1, 1, 1);
    PnlSubCat->layout()->addWidget(tree_);

    BtnAdd = NewButton(this, tr("&Add Category"), "BtnAdd");
    BtnEdit = NewButton(this, tr("&Edit Category"), "BtnEdit");
    BtnDelete = NewButton(this, tr("&Delete Category"), "BtnDelete");
    BtnOK = NewButton(this, tr("&OK"), "BtnOK");
    // OK stays hidden until SetSelectionMode(true), so in plain maintenance the window closes only
    // through Cancel.
    BtnOK->setVisible(false);
    BtnClose = NewButton(this, tr("&Cancel"), "BtnClose");

    // What the tree's chosen category is, not a place to type a new one.
    txtTitle = new QLineEdit(this);
    txtTitle->setObjectName(QStringLiteral("txtTitle"));
    txtTitle->setReadOnly(true);
    ShowAsReadOnly(txtTitle);
    mmoDesc = new QPlainTextEdit(this);
    mmoDesc->setObjectName(QStringLiteral("mmoDesc"));
    mmoDesc->setReadOnly(true);
    ShowAsReadOnly(mmoDesc);

    // The left half holds the tree above the command buttons, and the right half holds the chosen
    // category's fields above OK and Cancel. Both halves get stretch 1 below, so they share the
    // width evenly.
    auto* left = new QVBoxLayout;
    left->addWidget(PnlSubCat, 1);
    auto* commands = new QHBoxLayout;
    commands->addWidget(BtnAdd);
    commands->addWidget(BtnEdit);
    commands->addWidget(BtnDelete);
    left->addLayout(commands);

    auto* right = new QVBoxLayout;
    right->addWidget(new QLabel(tr("Category Name:"), this));
    right->addWidget(txtTitle);
    right->addWidget(new QLabel(tr("Description:"), this));
    right->addWidget(mmoDesc, 1);
    auto* closing = new QHBoxLayout;
    closing->addStretch();
    closing->addWidget(BtnOK);
    closing->addWidget(BtnClose);
    right->addLayout(closing);

    auto* layout = new QHBoxLayout(this);
    layout->addLayout(left, 1);
    layout->addLayout(right, 1);

    connect(tree_, &TWriterCatVTree::Clicked, this, &TfrmSubjectCategoryMnt::TreeClick);
    connect(BtnAdd, &QPushButton::clicked, this, &TfrmSubjectCategoryMnt::BtnAddClick);
    connect(BtnEdit, &QPushButton::clicked, this, &TfrmSubjectCategoryMnt::BtnEditClick);
    connect(BtnDelete, &QPushButton::clicked, this, &TfrmSubjectCategoryMnt::BtnDeleteClick);
    connect(BtnOK, &QPushButton::clicked, this, &QDialog::accept);
    connect(BtnClose, &QPushButton::clicked, this, &QDialog::reject);
    // A double click accepts the window only when it was opened for choosing. In maintenance mode
    // it does nothing here.
    connect(tree_, &TWriterCatVTree::DoubleClicked, this, [this] {
        if (selectionMode_) {
            accept();
        }
    });
    // Read again after a change: the right side follows the choice.
    connect(tree_, &TWriterCatVTree::Reloaded, this, &TfrmSubjectCategoryMnt::ShowChosen);

    // Loads the tree inside RunCommand, then fills the right side. If no node ends up focused,
    // ShowChosen just clears the fields.
    RunCommand(this, [this] { tree_->Load(); });
    ShowChosen();
}

// Shows OK and makes it the default button, so Enter accepts the chosen category. Passing false
// hides it again.
void TfrmSubjectCategoryMnt::SetSelectionMode(bool on) {
    selectionMode_ = on;
    BtnOK->setVisible(on);
    BtnOK->setDefault(on);
}

// Refreshes the right side only when the tree found and focused the key. An empty or unknown
// ECO_ID leaves the current choice and the fields untouched.
void TfrmSubjectCategoryMnt::ChooseCategory(const QString& ecoId) {
    if (tree_->SelectCategoryByKey(ecoId)) {
        ShowChosen();
    }
}

// Returns the tree's own selected row by reference. It changes whenever the focus moves or the
// tree reloads.
const MicroContentNode& TfrmSubjectCategoryMnt::ChosenCategory() const {
    return tree_->SelectedCategory();
}

void TfrmSubjectCategoryMnt::TreeClick() {
    ShowChosen();
}

// Takes the focused row from the tree, then fetches the stored category by unique id, so the name
// and description come from the category record rather than the tree row. If the category is not
// found, both fields show empty.
void TfrmSubjectCategoryMnt::ShowChosen() {
    const MicroContentNode* node = tree_->FocusedNode();
    if (node == nullptr) {
        txtTitle->clear();
        mmoDesc->clear();
        return;
    }
    RunCommand(this, [&] {
        auto category = FindByUniqueId(app_, node->UniqueId);
        txtTitle->setText(category ? category->Title : QString());
        mmoDesc->setPlainText(category ? category->Description : QString());
    });
}

void TfrmSubjectCategoryMnt::BtnAddClick() {
    TfrmSubCatAdd dialog(app_, this);
    dialog.SetCategoryNode(nullptr);
    dialog.SetParentNode(&tree_->SelectedCategory());
    dialog.SetTargetWindow(tree_);
    // State must be set before exec, because showEvent reads it to decide between filling and
    // clearing the fields.
    dialog.State = TCategoryEditState::Adding;
    dialog.exec();
    // The category just added is the one chosen now (the last of several).
    ChooseCategory(dialog.SavedCategoryId());
}

// Gives the dialog the chosen row and its parent row. Nothing is refreshed after exec because the
// change message reloads the tree, and Reloaded refreshes the right side.
void TfrmSubjectCategoryMnt::BtnEditClick() {
    // Nothing to edit before the tree has a category.
    if (tree_->SelectedCategory().UniqueId.isEmpty()) {
        return;
    }
    // Copies: the dialog's messages reload the tree.
    const MicroContentNode category = tree_->SelectedCategory();
    const MicroContentNode parent = tree_->SelectedParent();
    TfrmSubCatAdd dialog(app_, this);
    dialog.SetCategoryNode(&category);
    dialog.SetParentNode(&parent);
    dialog.SetTargetWindow(tree_);
    // In Editing, showEvent hides Save & New, so the dialog offers a single save.
    dialog.State = TCategoryEditState::Editing;
    dialog.exec();
}

// Works on the focused node. It refuses the root, which TopCategoryRow marks with NodeFlag "0",
// and any category that has posts. It asks for confirmation showing the title, then deletes, sends
// CategoryDeleted and reloads.
void TfrmSubjectCategoryMnt::BtnDeleteClick() {
    const MicroContentNode* node = tree_->FocusedNode();
    if (node == nullptr) {
        return;
    }
    if (node->NodeFlag == QLatin1String("0")) {
        ShowInfo(this, tr("Root category can't be deleted."));
        return;
    }
    // The id is copied because node points into the tree model, and the reload inside the command
    // rebuilds that model.
    const QString uniqueId = node->UniqueId;
    RunCommand(this, [&] {
        auto category = FindByUniqueId(app_, uniqueId);
        if (!category) {
            return;
        }
        // Notes, tasks and activities keep a category alive; documents do not.
        if (category->GetPosts()) {
            ShowInfo(this, tr("Category can't be deleted because it is referenced by other "
                              "records. Please delete other records first."));
            return;
        }
        // The question is followed by the category's title on its own line. Any answer but Yes
        // keeps the category.
        if (AskYesNo(this, tr("你确认删除当前记录?") + QLatin1String("\r\n") + category->Title) !=
            QMessageBox::Yes) {
            return;
        }
        category->Delete();
        NotifyCategoryChange(app_.CategoryWindow, TCategoryChangeEvent::CategoryDeleted,
                             category->ECO_ID);
        tree_->Load();
    });
    // Runs even when nothing was deleted, so the right side always matches whatever node the tree
    // now focuses.
    ShowChosen();
}

// ---------------------------------------------------------- TfrmSubCatAdd

TfrmSubCatAdd::TfrmSubCatAdd(TavloApplication& app, QWidget* parent)
    : TfrmBaseEditForm(parent)
    , app_(app) {
    setObjectName(QStringLiteral("TfrmSubCatAdd"));
    setWindowTitle(tr("Add Category"));

    txtTitle = new QLineEdit(this);
    txtTitle->setObjectName(QStringLiteral("txtTitle"));
    EdtCategoryPath = new QLineEdit(this);
    EdtCategoryPath->setObjectName(QStringLiteral("EdtCategoryPath"));
    // The parent path is display-only: the parent comes from SetParentNode and cannot be typed.
    EdtCategoryPath->setReadOnly(true);
    mmoDesc = new QPlainTextEdit(this);
    mmoDesc->setObjectName(QStringLiteral("mmoDesc"));
    BtnSave = NewButton(this, tr("&Save"), "BtnSave");
    // Save & New stores the category and keeps the dialog open for another one under the same
    // parent.
    BtnSaveNew = NewButton(this, tr("Save && &New"), "BtnSaveNew");
    BtnCancel = NewButton(this, tr("&Cancel"), "BtnCancel");

    auto* fields = new QFormLayout;
    fields->addRow(tr("Sub category name:"), txtTitle);
    fields->addRow(tr("Parent category:"), EdtCategoryPath);
    fields->addRow(tr("Description:"), mmoDesc);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(BtnSave);
    buttons->addWidget(BtnSaveNew);
    buttons->addWidget(BtnCancel);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(fields);
    layout->addLayout(buttons);

    connect(BtnSave, &QPushButton::clicked, this, &TfrmSubCatAdd::BtnSaveClick);
    connect(BtnSaveNew, &QPushButton::clicked, this, &TfrmSubCatAdd::BtnSaveNewClick);
    connect(BtnCancel, &QPushButton::clicked, this, &QDialog::reject);
}

TfrmSubCatAdd::~TfrmSubCatAdd() = default;

// Keeps a copy of the row and looks up its stored category by unique id. Passing null clears both,
// which is how add mode starts. showEvent may later replace the lookup with one by ECO_ID.
void TfrmSubCatAdd::SetCategoryNode(const MicroContentNode* node) {
    categoryNode_.reset();
    category_.reset();
    if (node != nullptr) {
        categoryNode_ = *node;
        RunCommand(this, [&] { category_ = FindByUniqueId(app_, node->UniqueId); });
    }
}

// Works the same way for the parent. In add mode, the parent's ECO_ID becomes the new category's
// Parent.
void TfrmSubCatAdd::SetParentNode(const MicroContentNode* node) {
    parentNode_.reset();
    parent_.reset();
    if (node != nullptr) {
        parentNode_ = *node;
        RunCommand(this, [&] { parent_ = FindByUniqueId(app_, node->UniqueId); });
    }
}

void TfrmSubCatAdd::ClearFields() {
    txtTitle->clear();
    mmoDesc->clear();
}

// Each time the dialog is shown, it looks the parent up again by ECO_ID, and when editing it also
// looks the category up again. When the ECO_ID finds nothing, the unique-id lookup from the
// setters is kept. It then fills the path and the fields.
void TfrmSubCatAdd::showEvent(QShowEvent* event) {
    RunCommand(this, [this] {
        if (parentNode_) {
            if (auto found = FindByEcoId(app_, parentNode_->EcoId)) {
                parent_ = std::move(found);
            }
        }
        // The path text comes from the parent's GetPathTitle. With no parent it stays empty, and
        // Save later falls back to the root.
        EdtCategoryPath->setText(parent_ ? parent_->GetPathTitle(parent_->ECO_ID) : QString());
        if (State == TCategoryEditState::Editing) {
            setWindowTitle(tr("Edt Category"));
            if (categoryNode_) {
                if (auto found = FindByEcoId(app_, categoryNode_->EcoId)) {
                    category_ = std::move(found);
                }
            }
            txtTitle->setText(category_ ? category_->Title : QString());
            mmoDesc->setPlainText(category_ ? category_->Description : QString());
            BtnSaveNew->setVisible(false);
        } else {
            // Any state other than Editing, including Saved, is treated as adding: the state is
            // reset and the fields cleared.
            State = TCategoryEditState::Adding;
            ClearFields();
        }
    });
    // Focus goes to the name field even when the command above failed.
    txtTitle->setFocus();
    TfrmBaseEditForm::showEvent(event);
}

// Refuses a title that is empty after trimming, and refuses a repeat save while State is Saved.
// Adding builds a new TSubjectCategory owned by the current user under the parent's ECO_ID.
// Editing updates the looked-up category. The result is RunCommand's, so it is true only when the
// whole command ran.
bool TfrmSubCatAdd::Save() {
    const QString title = txtTitle->text().trimmed();
    if (title.isEmpty()) {
        ShowInfo(this, tr("Please input category title."));
        txtTitle->setFocus();
        return false;
    }
    // Saved blocks a second store from the same entry until BtnSaveNewClick sets Adding again.
    // Returning false keeps BtnSaveClick from accepting.
    if (State == TCategoryEditState::Saved) {
        return false;
    }
    // Taken before the command because the command sets State to Saved before it chooses the
    // message type.
    const bool adding = State == TCategoryEditState::Adding;
    return RunCommand(this, [&] {
        std::unique_ptr<TSubjectCategory> added;
        TSubjectCategory* category = category_.get();
        if (adding) {
            // A category without a parent would be seen nowhere: the root takes it.
            if (!parent_) {
                // The root found here stays in parent_, so later Save & New entries also go under
                // it.
                parent_ = app_.SubjectCategoryManager()->GetMemberRootCategory(app_.CurrentUserId);
            }
            added = std::make_unique<TSubjectCategory>();
            added->SetFactory(app_.Factory());
            added->Owner = app_.CurrentUserId;
            added->Parent = parent_ ? parent_->ECO_ID : QString();
            category = added.get();
        } else if (category == nullptr) {
            throw ETavloError(tr("The category no longer exists."));
        }
        category->Title = title;
        // CategoryCode is cleared on every save, including edits.
        category->CategoryCode.clear();
        category->Description = mmoDesc->toPlainText().trimmed();
        category->Save();
        // Set only after the store succeeds. After several Save & New rounds it holds the last new
        // category.
        savedId_ = category->ECO_ID;
        State = TCategoryEditState::Saved;
        NotifyCategoryChange(app_.CategoryWindow,
                             adding ? TCategoryChangeEvent::CategoryAdded
                                    : TCategoryChangeEvent::CategoryChanged,
                             category->ECO_ID, target_);
    });
}

void TfrmSubCatAdd::BtnSaveClick() {
    if (Save()) {
        accept();
    }
}

// After a failed save the dialog stays as it was. After a success, the next entry is added under
// the same parent_.
void TfrmSubCatAdd::BtnSaveNewClick() {
    if (!Save()) {
        return;
    }
    // The parent stays: the next sibling follows.
    State = TCategoryEditState::Adding;
    ClearFields();
    txtTitle->setFocus();
}

// ------------------------------------------------ TSubjectCategoryComboBox

TSubjectCategoryComboBox::TSubjectCategoryComboBox(TavloApplication& app, QWidget* parent)
    : QComboBox(parent)
    , app_(app) {
    setObjectName(QStringLiteral("TSubjectCategoryComboBox"));
    // Not editable, so only listed categories can be chosen. Change handling is attached once
    // here.
    setEditable(false);
    AttachChangeHandling();
}

TSubjectCategoryComboBox::~TSubjectCategoryComboBox() = default;

void TSubjectCategoryComboBox::AttachChangeHandling() {
    if (attached_) {
        return;
    }
    // The flag stops a second connection, which would run EntryChosen twice for each choice.
    attached_ = true;
    // Only a choice of the user: loading and preselection change nothing.
    connect(this, &QComboBox::activated, this, &TSubjectCategoryComboBox::EntryChosen);
}

void TSubjectCategoryComboBox::Clear() {
    // Signals are blocked so clearing emits no index change. rows_, selected_ and the looked-up
    // category are reset together because entries store indexes into rows_.
    const QSignalBlocker blocker(this);
    clear();
    rows_.clear();
    selected_ = -1;
    category_.reset();
}

// Appends entries and never clears first: call Clear for a fresh list, because the duplicate check
// covers only this call. Reads the owner's rows once, and an empty owner id means the current
// user.
void TSubjectCategoryComboBox::Load(const QString& parentId, int level) {
    const QString owner = ownerId_.isEmpty() ? app_.CurrentUserId : ownerId_;
    RunCommand(this, [&] {
        auto nodes = app_.SubjectCategoryManager()->GetCategoryNodes({.ownerId = owner});
        if (!nodes) {
            return;
        }
        // Blocked so that addItem's index changes reach no listener while the list is built.
        const QSignalBlocker blocker(this);
        QSet<QString> added;
        AddEntries(*nodes, parentId, level, added);
        // The box shows what a save would store: nothing until an entry is chosen.
        if (selected_ < 0) {
            setCurrentIndex(-1);
        }
    });
}

// Works depth-first. Each matching row is appended to rows_ and gets an entry whose data is its
// index there, then its sub-tree follows immediately, so every child sits right below its parent.
// The added set stops a row from being listed twice.
void TSubjectCategoryComboBox::AddEntries(const std::vector<MicroContentNode>& nodes,
                                          const QString& parentId, int level,
                                          QSet<QString>& added) {
    // A stored tree with a cycle or absurd depth ends here.
    if (level > kMaxCategoryDepth) {
        return;
    }
    const QString parent = parentId.trimmed();
    for (const MicroContentNode& node : nodes) {
        // Both ids are trimmed before comparing, so a stored parent id with stray spaces still
        // matches.
        if (node.ParentId.trimmed() != parent || added.contains(node.EcoId)) {
            continue;
        }
        added.insert(node.EcoId);
        const int entry = static_cast<int>(rows_.size());
        rows_.push_back(node);
        // Top rows get no indent and pass the same level to their children. Below that, each level
        // adds four spaces. Example: Load("", 0) lists top A unindented, its child B with 0*4+4 =
        // 4 spaces, and B's child with 1*4+4 = 8 spaces.
        if (parent.isEmpty()) {
            addItem(node.Title, entry);
            AddEntries(nodes, node.EcoId, level, added);
        } else {
            addItem(QString(level * 4 + 4, QLatin1Char(' ')) + node.Title, entry);
            AddEntries(nodes, node.EcoId, level + 1, added);
        }
    }
}

// Compares the row's CategoryUid with each entry's unique id. A null row changes nothing. An empty
// or unknown CategoryUid leaves no entry shown and no selection. Only selected_ changes: category_
// keeps the user's last choice, and nothing is emitted.
void TSubjectCategoryComboBox::SelectByItemRow(const MicroContentNode* row) {
    if (row == nullptr) {
        return;
    }
    const QSignalBlocker blocker(this);
    selected_ = -1;
    // No entry is shown unless it is the item's category: showing another
    // one would suggest a category the item is not saved with.
    setCurrentIndex(-1);
    for (int i = 0; i < count(); ++i) {
        const MicroContentNode* entry = EntryRow(i);
        if (entry != nullptr && !row->CategoryUid.isEmpty() &&
            entry->UniqueId == row->CategoryUid) {
            selected_ = itemData(i).toInt();
            setCurrentIndex(i);
            return;
        }
    }
}

// Maps a combo index through its item data into rows_. An index outside the list, or data outside
// rows_, gives null.
const MicroContentNode* TSubjectCategoryComboBox::EntryRow(int index) const {
    if (index < 0 || index >= count()) {
        return nullptr;
    }
    const int row = itemData(index).toInt();
    return row >= 0 && row < static_cast<int>(rows_.size()) ? &rows_[static_cast<size_t>(row)]
                                                            : nullptr;
}

// selected_ is an index into rows_, not a combo index. -1, or any value outside rows_, reads as
// none.
const MicroContentNode* TSubjectCategoryComboBox::SelectedEntry() const {
    return selected_ >= 0 && selected_ < static_cast<int>(rows_.size())
               ? &rows_[static_cast<size_t>(selected_)]
               : nullptr;
}

// Runs only on user activation. It records the entry, looks the full category up by both ECO_ID
// and unique id, then emits CategoryChanged. Category() returns whatever that lookup gave, which
// can be null.
void TSubjectCategoryComboBox::EntryChosen(int index) {
    const MicroContentNode* row = EntryRow(index);
    if (row == nullptr) {
        return;
    }
    selected_ = itemData(index).toInt();
    RunCommand(this, [&] {
        TCategoryFindCriteria criteria;
        criteria.ecoId = row->EcoId;
        criteria.uniqueId = row->UniqueId;
        category_ = app_.SubjectCategoryManager()->FindCategory(criteria);
    });
    Q_EMIT CategoryChanged();
}

} // namespace tavlo::ui
