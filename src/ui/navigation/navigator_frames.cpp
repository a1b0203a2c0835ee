/*
 * Builds two navigator frames, each holding a category tree and a tag list. TframeTavloNavigator
 * puts both panels in one vertical splitter, shows one at a time by mode, and creates each widget
 * on its first use. TMultiNavigatorFrame stacks both below their own header rows, then creates and
 * loads both in Initialise. The helpers are shared: NewCategoryTree wires the context menu and
 * registers the tree for category messages, NewTagList reloads on TagsChanged, and
 * RunCategoryDialog opens the add/edit dialog for the tree's selected category. Loads run through
 * RunCommand, and the "loaded" flags become true only when it returns true.
 */
#include "navigator_frames.h"

#include "category_dialogs.h"
#include "category_tree.h"
#include "services/tavlo_application.h"
#include "tag_list.h"
#include "ui/widgets/base_form.h"
#include "ui/widgets/run_command.h"

#include <QAction>
#include <QApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMouseEvent>
#include <QSplitter>
#include <QStyle>
#include <QToolButton>
#include <QVBoxLayout>

namespace tavlo::ui {

namespace {

// A frame for a header row.
QFrame* NewHeader(QWidget* parent, const char* name) {
    // Callers cast layout() to QHBoxLayout, so the header must keep this horizontal layout.
    auto* panel = new QFrame(parent);
    panel->setObjectName(QLatin1String(name));
    auto* layout = new QHBoxLayout(panel);
    layout->setContentsMargins(4, 2, 4, 2);
    return panel;
}

// A category tree as both navigators make it: filling its panel, the
// category menu, and the receiver of the category messages.
TWriterCatVTree* NewCategoryTree(TavloApplication& app, QFrame* panel, const QList<QIcon>& images,
                                 QMenu* menu) {
    auto* tree = new TWriterCatVTree(app, panel);
    panel->layout()->addWidget(tree);
    tree->setContentsMargins(1, 1, 1, 1);
    tree->SetImages(images);
    tree->CategoryType = TCategoryType::Member;
    tree->setContextMenuPolicy(Qt::CustomContextMenu);
    // The request's position is in viewport coordinates, so it is mapped from the viewport and not
    // from the tree itself.
    QObject::connect(
        tree, &QWidget::customContextMenuRequested, menu,
        [tree, menu](const QPoint& pos) { menu->popup(tree->viewport()->mapToGlobal(pos)); });
    // Done last, after the tree is fully set up; with two navigators, the tree registered last
    // receives the messages.
    tree->RegisterAsCategoryWindow();
    return tree;
}

TWriterTagVTree* NewTagList(TavloApplication& app, QFrame* panel) {
    auto* list = new TWriterTagVTree(app, panel);
    panel->layout()->addWidget(list);
    list->setContentsMargins(1, 1, 1, 1);
    // Shows the current user's tags.
    list->OwnerEcoId = app.CurrentUserId;
    list->SetCheckBoxes(false);
    // A tag added, renamed or deleted anywhere shows here at once.
    QObject::connect(&app, &TavloApplication::TagsChanged, list,
                     [list] { RunCommand(list, [list] { list->LoadKeepingFocus(); }); });
    return list;
}

// "&Edit Category" for a category other than the root.
bool EditableCategory(const MicroContentNode* node) {
    // For example, null, a node with an empty UniqueId, and the root (NodeFlag "0") all give
    // false.
    return node != nullptr && !node->UniqueId.isEmpty() && node->NodeFlag != QLatin1String("0");
}

// The add/edit dialog over the navigator, modal; the tree shows the change
// also when another navigator's tree was registered last.
void RunCategoryDialog(TavloApplication& app, TWriterCatVTree* tree, QWidget* navigator,
                       TCategoryEditState state) {
    if (tree == nullptr) {
        return;
    }
    // Copies: the dialog's messages reload the tree.
    const MicroContentNode category = tree->SelectedCategory();
    const MicroContentNode parent =
        state == TCategoryEditState::Adding ? category : tree->SelectedParent();
    // Editing the root or nothing returns without opening a dialog.
    if (state == TCategoryEditState::Editing && !EditableCategory(&category)) {
        return;
    }
    // The dialog is centred over the navigator's parent when it has one.
    QWidget* over = navigator->parentWidget() != nullptr ? navigator->parentWidget() : navigator;
    TfrmSubCatAdd dialog(app, over);
    dialog.SetCategoryNode(state == TCategoryEditState::Adding ? nullptr : &category);
    dialog.SetParentNode(&parent);
    dialog.SetTargetWindow(tree);
    dialog.State = state;
    dialog.exec();
}

} // namespace

QList<QIcon> NavigatorImages() {
    QStyle* style = QApplication::style();
    // The order is the model's image index: 1 (closed folder) for a category and 4 (media play)
    // for a video; the multi navigator's tag header also takes index 1.
    return {style->standardIcon(QStyle::SP_ComputerIcon),
            style->standardIcon(QStyle::SP_DirClosedIcon),
            style->standardIcon(QStyle::SP_DirOpenIcon), style->standardIcon(QStyle::SP_FileIcon),
            style->standardIcon(QStyle::SP_MediaPlay)};
}

// --------------------------------------------------- TframeTavloNavigator

TframeTavloNavigator::TframeTavloNavigator(TavloApplication& app, QWidget* parent)
    : QFrame(parent)
    , ImgLstCatPanel(NavigatorImages())
    , app_(app) {
    setObjectName(QStringLiteral("TframeTavloNavigator"));

    SplitterCat = new QSplitter(Qt::Vertical, this);
    SplitterCat->setObjectName(QStringLiteral("SplitterCat"));
    PnlSub = NewPanel(SplitterCat, "PnlSub");
    PnlTag = NewPanel(SplitterCat, "PnlTag");
    PnlTagFilter = NewHeader(PnlTag, "PnlTagFilter");
    // Zero margins let the filter row sit flush inside the tag panel.
    auto* filterLayout = static_cast<QHBoxLayout*>(PnlTagFilter->layout());
    filterLayout->setContentsMargins(0, 0, 0, 0);
    LblTagFilter = new QLabel(PnlTagFilter);
    LblTagFilter->setVisible(false);
    EdtTagFilter = new QLineEdit(PnlTagFilter);
    EdtTagFilter->setObjectName(QStringLiteral("EdtTagFilter"));
    filterLayout->addWidget(LblTagFilter);
    filterLayout->addWidget(EdtTagFilter);
    PnlTag->layout()->addWidget(PnlTagFilter);
    SplitterCat->addWidget(PnlSub);
    SplitterCat->addWidget(PnlTag);
    // Both panels stay hidden until Initialise or SwitchMode shows one.
    PnlSub->setVisible(false);
    PnlTag->setVisible(false);

    ppmCategory = new QMenu(this);
    ppmCategory->setObjectName(QStringLiteral("ppmCategory"));
    // The captions are left empty here and set with tr() in Initialise.
    ActAddSubCategory = ppmCategory->addAction(QString());
    ActEditCategory = ppmCategory->addAction(QString());
    // Before each popup, "&Edit Category" is hidden when the selection is the root or nothing.
    connect(ppmCategory, &QMenu::aboutToShow, this, &TframeTavloNavigator::PrepareCategoryMenu);
    connect(ActAddSubCategory, &QAction::triggered, this, &TframeTavloNavigator::AddSubCategory);
    connect(ActEditCategory, &QAction::triggered, this, &TframeTavloNavigator::EditCategory);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(SplitterCat);

    // Each keystroke reloads the tag list with the trimmed filter; before the list exists,
    // CreateTagList reads the current text instead.
    connect(EdtTagFilter, &QLineEdit::textChanged, this, [this](const QString& text) {
        if (tagList_ != nullptr) {
            tagList_->FilterString = text.trimmed();
            RunCommand(this, [this] { tagList_->Load(); });
        }
    });
}

void TframeTavloNavigator::Initialise() {
    LblTagFilter->setText(tr("Filter:"));
    ActAddSubCategory->setText(tr("Add &Sub Category"));
    ActEditCategory->setText(tr("&Edit Category"));
    // Category mode only creates the tree here; its data is read by Load.
    if (mode_ == TNavigatorMode::Category) {
        CreateCategoryTree();
    }
    PnlSub->setVisible(true);
}

void TframeTavloNavigator::CreateCategoryTree() {
    // Calling this more than once is allowed: the tree is made only once.
    if (categoryTree_ != nullptr) {
        return;
    }
    categoryTree_ = NewCategoryTree(app_, PnlSub, ImgLstCatPanel, ppmCategory);
    connect(categoryTree_, &TWriterCatVTree::Clicked, this, &TframeTavloNavigator::CategoryChosen);
}

void TframeTavloNavigator::CreateTagList() {
    if (tagList_ != nullptr) {
        return;
    }
    tagList_ = NewTagList(app_, PnlTag);
    tagList_->FilterString = EdtTagFilter->text().trimmed();
    connect(tagList_, &TWriterTagVTree::Clicked, this, &TframeTavloNavigator::TagChosen);
}

void TframeTavloNavigator::Load() {
    CreateCategoryTree();
    // The flag stays false when RunCommand returns false, so the next switch to category mode
    // calls Load again.
    if (RunCommand(this, [this] { categoryTree_->Load(); })) {
        categoryTreeCreated_ = true;
    }
}

// Category mode loads only until one load is counted as done, while tag mode reloads the list each
// time it is entered.
void TframeTavloNavigator::SwitchMode(TNavigatorMode mode) {
    mode_ = mode;
    if (mode == TNavigatorMode::Category) {
        if (!categoryTreeCreated_) {
            Load();
        }
        PnlTag->setVisible(false);
        PnlSub->setVisible(true);
    } else if (mode == TNavigatorMode::Tag) {
        CreateTagList();
        if (RunCommand(this, [this] { tagList_->Load(); })) {
            tagListCreated_ = true;
        }
        PnlTag->setVisible(true);
        PnlSub->setVisible(false);
        // Focus goes to the filter so the user can type right away.
        EdtTagFilter->setFocus();
    }
}

const MicroContentNode* TframeTavloNavigator::SelectedCategoryNode() const {
    // Points into the tree's own record, which changes with the next selection or Load.
    return categoryTree_ != nullptr ? &categoryTree_->SelectedCategory() : nullptr;
}

const TagNode* TframeTavloNavigator::SelectedTagNode() const {
    return tagList_ != nullptr ? tagList_->FocusedTag() : nullptr;
}

void TframeTavloNavigator::PrepareCategoryMenu() {
    // Same rule as the multi navigator's menu: editing only for a category other than the root.
    ActEditCategory->setVisible(EditableCategory(SelectedCategoryNode()));
}

void TframeTavloNavigator::AddSubCategory() {
    RunCategoryDialog(app_, categoryTree_, this, TCategoryEditState::Adding);
}

void TframeTavloNavigator::EditCategory() {
    RunCategoryDialog(app_, categoryTree_, this, TCategoryEditState::Editing);
}

// --------------------------------------------------- TMultiNavigatorFrame

TMultiNavigatorFrame::TMultiNavigatorFrame(TavloApplication& app, QWidget* parent)
    : QFrame(parent)
    , ImgLstCatPanel(NavigatorImages())
    , app_(app) {
    setObjectName(QStringLiteral("TMultiNavigatorFrame"));

    PnlCatHeader = NewHeader(this, "PnlCatHeader");
    LblCategories = new QLabel(tr("Categories"), PnlCatHeader);
    SpbNewCat = NewFlatButton(PnlCatHeader, QStringLiteral("SpbNewCat"), tr("New Category"));
    auto* catHeader = static_cast<QHBoxLayout*>(PnlCatHeader->layout());
    catHeader->addWidget(LblCategories);
    catHeader->addStretch();
    catHeader->addWidget(SpbNewCat);

    PnlCatTree = NewPanel(this, "PnlCatTree");

    PnlTagHeader = NewHeader(this, "PnlTagHeader");
    auto* tagPicture = new QLabel(PnlTagHeader);
    // QList::value gives a null icon when the list is shorter than two.
    tagPicture->setPixmap(ImgLstCatPanel.value(1).pixmap(16, 16));
    LblTags = new QLabel(tr("Tags"), PnlTagHeader);
    BtnSearch = new QLineEdit(PnlTagHeader);
    BtnSearch->setObjectName(QStringLiteral("BtnSearch"));
    BtnSearch->setPlaceholderText(tr("Search tag here"));
    auto* tagHeader = static_cast<QHBoxLayout*>(PnlTagHeader->layout());
    tagHeader->addWidget(tagPicture);
    tagHeader->addWidget(LblTags);
    tagHeader->addStretch();
    tagHeader->addWidget(BtnSearch);

    PnlTagTree = NewPanel(this, "PnlTagTree");

    ppmCategory = new QMenu(this);
    ppmCategory->setObjectName(QStringLiteral("ppmCategory"));
    ActAddSubCategory = ppmCategory->addAction(tr("Add &Sub Category"));
    ActEditCategory = ppmCategory->addAction(tr("&Edit Category"));
    connect(ppmCategory, &QMenu::aboutToShow, this, [this] {
        ActEditCategory->setVisible(EditableCategory(
            categoryTree_ != nullptr ? &categoryTree_->SelectedCategory() : nullptr));
    });
    connect(ActAddSubCategory, &QAction::triggered, this, &TMultiNavigatorFrame::AddCategory);
    connect(ActEditCategory, &QAction::triggered, this, &TMultiNavigatorFrame::EditCategory);
    connect(SpbNewCat, &QToolButton::clicked, this, &TMultiNavigatorFrame::AddCategory);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(PnlCatHeader);
    // The category panel gets twice the stretch of the tag panel.
    layout->addWidget(PnlCatTree, 2);
    layout->addWidget(PnlTagHeader);
    layout->addWidget(PnlTagTree, 1);

    // Clicks on the tag header reach eventFilter, which uses them to show or hide the tag list.
    PnlTagHeader->installEventFilter(this);
}

void TMultiNavigatorFrame::Initialise() {
    TagListShown = true;
    if (categoryTree_ == nullptr) {
        categoryTree_ = NewCategoryTree(app_, PnlCatTree, ImgLstCatPanel, ppmCategory);
        connect(categoryTree_, &TWriterCatVTree::Clicked, this,
                &TMultiNavigatorFrame::CategoryChosen);
    }
    // The tree is created only once, but every Initialise reads it again and sets the flag from
    // that read.
    CategoryVTreeLoaded = RunCommand(this, [this] { categoryTree_->Load(); });
    if (tagList_ == nullptr) {
        tagList_ = NewTagList(app_, PnlTagTree);
        connect(tagList_, &TWriterTagVTree::Clicked, this, &TMultiNavigatorFrame::TagChosen);
    }
    // Same for the tag list: created once, loaded on each call.
    TagVTreeLoaded = RunCommand(this, [this] { tagList_->Load(); });
}

void TMultiNavigatorFrame::AddCategory() {
    RunCategoryDialog(app_, categoryTree_, this, TCategoryEditState::Adding);
}

void TMultiNavigatorFrame::EditCategory() {
    RunCategoryDialog(app_, categoryTree_, this, TCategoryEditState::Editing);
}

void TMultiNavigatorFrame::ToggleTagList() {
    PnlTagHeader->setVisible(false);
    TagListShown = !TagListShown;
    PnlTagTree->setVisible(TagListShown);
    PnlTagHeader->setVisible(true);
}

bool TMultiNavigatorFrame::eventFilter(QObject* watched, QEvent* event) {
    // A left-button release on the tag header toggles the list and is consumed; every other event
    // goes on to QFrame.
    if (event->type() == QEvent::MouseButtonRelease &&
        static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton) {
        if (watched == PnlTagHeader) {
            ToggleTagList();
            return true;
        }
    }
    return QFrame::eventFilter(watched, event);
}

} // namespace tavlo::ui
