/*
 * Builds the Docs module as three panes in a splitter: the navigator of categories or tags, the
 * search bar over the document list, and the preview of the current document. Initialise builds
 * everything once; until it has run, most members are null, so the methods the module host may
 * call earlier check `initialised_` or null first. A choice in the navigator, a tag under the
 * preview or a search sets the list tree's filter and `filterKind_`, then reloads the list. Each
 * change of the current row refreshes the preview and tells the host through StateChanged.
 * Editing, export and descriptions read stored content through the micro manager inside
 * RunCommand.
 */
#include "doc_list_main.h"

#include "managers/document_export.h"
#include "managers/file_store.h"
#include "managers/micro_manager.h"
#include "model/categories.h"
#include "services/tavlo_application.h"
#include "ui/documents/doc_editor.h"
#include "ui/documents/doc_files.h"
#include "ui/documents/doc_list.h"
#include "ui/documents/doc_preview.h"
#include "ui/documents/import_windows.h"
#include "ui/navigation/category_dialogs.h"
#include "ui/navigation/category_events.h"
#include "ui/navigation/category_tree.h"
#include "ui/navigation/navigator_frames.h"
#include "ui/navigation/tag_dialogs.h"
#include "ui/navigation/tag_list.h"
#include "ui/widgets/base_form.h"
#include "ui/widgets/message_boxes.h"
#include "ui/widgets/run_command.h"

#include <QAction>
#include <QButtonGroup>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QItemSelectionModel>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QSignalBlocker>
#include <QSplitter>
#include <QStatusBar>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

namespace tavlo::ui {

namespace {

// Searching waits for a pause in typing: 50,000 rows are not read a key at a time.
constexpr int kSearchDelayMs = 300;
// Neither the navigator nor the preview pane can be dragged narrower than this; the list pane has
// no minimum.
constexpr int kPaneMinimumWidth = 120;

// The names of the ribbon commands: Commands returns them and RunPageCommand compares the name it
// is given against them.
const QString kCategories = QStringLiteral("ActSysCategories");
const QString kTags = QStringLiteral("ActSysTags");
const QString kImportFiles = QStringLiteral("ActDocImportFiles");
const QString kImportFolder = QStringLiteral("ActDocImportFolder");
const QString kEdit = QStringLiteral("ActDocEdit");
const QString kOpen = QStringLiteral("ActDocOpen");
const QString kOpenLocation = QStringLiteral("ActOpenFileLocation");
const QString kDelete = QStringLiteral("ActDocDelete");
const QString kSearch = QStringLiteral("ActDocSearch");

} // namespace

// Only the object name is set here; the panes, the list and the menu wait for Initialise.
TframDocListMain::TframDocListMain(TavloApplication& app, QWidget* parent)
    : TModuleFrame(parent)
    , app_(app) {
    setObjectName(QStringLiteral("TframDocListMain"));
}

// Builds the left pane: two checkable mode buttons above the navigator, which starts in category
// mode.
void TframDocListMain::BuildNavigatorPanel() {
    PnlLeftTimeTree = NewPanel(this, "PnlLeftTimeTree");
    auto* modes = new QFrame(PnlLeftTimeTree);
    SpbByCategory = NewFlatButton(modes, QStringLiteral("SpbByCategory"), tr("Categories"));
    SpbByTag = NewFlatButton(modes, QStringLiteral("SpbByTag"), tr("Tags"));
    // The group is exclusive, so only one of the two mode buttons can be checked at a time.
    auto* group = new QButtonGroup(this);
    for (QToolButton* button : {SpbByCategory, SpbByTag}) {
        button->setCheckable(true);
        group->addButton(button);
    }
    SpbByCategory->setChecked(true);
    auto* modeLayout = new QHBoxLayout(modes);
    modeLayout->setContentsMargins(2, 2, 2, 2);
    modeLayout->addWidget(SpbByCategory);
    modeLayout->addWidget(SpbByTag);
    modeLayout->addStretch();
    PnlLeftTimeTree->layout()->addWidget(modes);

    navigator_ = new TframeTavloNavigator(app_, PnlLeftTimeTree);
    PnlLeftTimeTree->layout()->addWidget(navigator_);
    navigator_->SetModuleKey(QStringLiteral("tavlo-docs"));
    navigator_->SetMode(TNavigatorMode::Category);
    // The navigator gets its module key and mode before Initialise, and Load runs afterwards
    // inside RunCommand.
    navigator_->Initialise();
    connect(navigator_, &TframeTavloNavigator::TagChosen, this, &TframDocListMain::ShowChosenTag);
    connect(navigator_, &TframeTavloNavigator::CategoryChosen, this,
            &TframDocListMain::ShowChosenCategory);
    // RunCommand returns whether the call succeeded, so a failed load leaves the navigator empty
    // without stopping the build.
    RunCommand(this, [this] { navigator_->Load(); });
    connect(SpbByCategory, &QToolButton::clicked, this,
            [this] { navigator_->SwitchMode(TNavigatorMode::Category); });
    connect(SpbByTag, &QToolButton::clicked, this,
            [this] { RunCommand(this, [this] { navigator_->SwitchMode(TNavigatorMode::Tag); }); });
}

// PnlSearch is parented to PnlMiddle, so Initialise must create PnlMiddle before calling this.
void TframDocListMain::BuildSearchPanel() {
    PnlSearch = new QFrame(PnlMiddle);
    PnlSearch->setObjectName(QStringLiteral("PnlSearch"));
    LblSearch = new QLabel(tr("Text:"), PnlSearch);
    EdtSearch = new QLineEdit(PnlSearch);
    EdtSearch->setObjectName(QStringLiteral("EdtSearch"));
    LblSearch->setBuddy(EdtSearch);
    SpbClearFilter = NewFlatButton(PnlSearch, QStringLiteral("SpbClearFilter"), tr("&Clear"));
    auto* layout = new QHBoxLayout(PnlSearch);
    layout->setContentsMargins(6, 4, 6, 0);
    layout->addWidget(LblSearch);
    layout->addWidget(EdtSearch, 1);
    layout->addWidget(SpbClearFilter);
    // The bar starts hidden; ToggleFilter shows it.
    PnlSearch->hide();

    // start() on a running single-shot timer restarts it, so each keystroke pushes the reload
    // back. Typing "abc" with 100 ms between keys gives one reload, 300 ms after the "c".
    auto* searchDelay = new QTimer(this);
    searchDelay->setObjectName(QStringLiteral("SearchDelay"));
    searchDelay->setSingleShot(true);
    searchDelay->setInterval(kSearchDelayMs);
    connect(EdtSearch, &QLineEdit::textChanged, searchDelay, qOverload<>(&QTimer::start));
    // `docList_` does not exist yet while this runs; the lambda only uses it when the timer fires,
    // after Initialise has created the list.
    connect(searchDelay, &QTimer::timeout, this, [this] {
        docList_->Tree()->SetSearchText(EdtSearch->text().trimmed());
        docList_->Reload();
    });
    // Clearing also goes through textChanged and the delay, so the list reloads with no search
    // text.
    connect(SpbClearFilter, &QToolButton::clicked, EdtSearch, &QLineEdit::clear);
}

// Uses `docList_->Tree()`, so Initialise calls this only after the list exists.
void TframDocListMain::BuildMenu() {
    ppmVTree = new QMenu(this);
    ppmVTree->setObjectName(QStringLiteral("ppmVTree"));
    MitOpen = ppmVTree->addAction(tr("&Open"));
    MitOpenNewWindow = ppmVTree->addAction(tr("Open in new window"));
    MitOpenFolder = ppmVTree->addAction(tr("Open &Folder"));
    ppmVTree->addSeparator();
    MitEdit = ppmVTree->addAction(tr("&Edit"));
    MitDelete = ppmVTree->addAction(tr("&Delete"));
    ppmVTree->addSeparator();
    MitExport = ppmVTree->addAction(tr("&Export..."));
    MitOpen->setObjectName(QStringLiteral("MitOpen"));
    MitOpenNewWindow->setObjectName(QStringLiteral("MitOpenNewWindow"));
    MitOpenFolder->setObjectName(QStringLiteral("MitOpenFolder"));
    MitEdit->setObjectName(QStringLiteral("MitEdit"));
    MitDelete->setObjectName(QStringLiteral("MitDelete"));
    MitExport->setObjectName(QStringLiteral("MitExport"));
    connect(MitOpen, &QAction::triggered, this, [this] { OpenCurrent(false); });
    connect(MitOpenNewWindow, &QAction::triggered, this, [this] { OpenCurrent(true); });
    connect(MitOpenFolder, &QAction::triggered, this, &TframDocListMain::OpenLocation);
    connect(MitEdit, &QAction::triggered, this, &TframDocListMain::EditCurrent);
    connect(MitDelete, &QAction::triggered, this, &TframDocListMain::DeleteSelected);
    connect(MitExport, &QAction::triggered, this, &TframDocListMain::ExportSelected);
    // Recomputes enablement each time the menu opens. The actions on one document need a focused
    // row; delete and export need any selection, which can hold several rows.
    connect(ppmVTree, &QMenu::aboutToShow, this, [this] {
        const bool current = docList_->Tree()->CurrentRow() != nullptr;
        const bool selected = docList_->Tree()->selectionModel()->hasSelection();
        for (QAction* action : {MitOpen, MitOpenNewWindow, MitOpenFolder, MitEdit}) {
            action->setEnabled(current);
        }
        MitDelete->setEnabled(selected);
        MitExport->setEnabled(selected);
    });
    TDocVirtualTree* tree = docList_->Tree();
    tree->setContextMenuPolicy(Qt::CustomContextMenu);
    // For a tree view the requested position is in viewport coordinates, so it is mapped from the
    // viewport to place the menu.
    connect(tree, &QWidget::customContextMenuRequested, this,
            [this, tree](const QPoint& at) { ppmVTree->popup(tree->viewport()->mapToGlobal(at)); });
}

// Runs its body once; a second call returns at once.
void TframDocListMain::Initialise() {
    if (initialised_) {
        return;
    }
    initialised_ = true;
    BuildNavigatorPanel();

    PnlMiddle = NewPanel(this, "PnlMiddle");
    BuildSearchPanel();
    PnlMiddle->layout()->addWidget(PnlSearch);
    PnlPosts = NewPanel(PnlMiddle, "PnlPosts");
    PnlMiddle->layout()->addWidget(PnlPosts);
    // The list gets the frame's filter kind before its own Initialise reads it.
    docList_ = new TframeDocList(app_, PnlPosts);
    PnlPosts->layout()->addWidget(docList_);
    docList_->SetFilterKind(filterKind_);
    docList_->Initialise();

    PnlViewBlog = NewPanel(this, "PnlViewBlog");
    preview_ = new TBrowserFrame(PnlViewBlog);
    PnlViewBlog->layout()->addWidget(preview_);
    preview_->Initialise();

    Splitter = new QSplitter(Qt::Horizontal, this);
    Splitter->addWidget(PnlLeftTimeTree);
    Splitter->addWidget(PnlMiddle);
    Splitter->addWidget(PnlViewBlog);
    PnlLeftTimeTree->setMinimumWidth(kPaneMinimumWidth);
    PnlViewBlog->setMinimumWidth(kPaneMinimumWidth);
    // Stretch 1:3:3 shares extra width between the panes; setSizes gives the first layout, 220,
    // 560 and 520 pixels.
    Splitter->setStretchFactor(0, 1);
    Splitter->setStretchFactor(1, 3);
    Splitter->setStretchFactor(2, 3);
    Splitter->setSizes({220, 560, 520});

    StatusBar = new QStatusBar(this);
    StatusBar->setObjectName(QStringLiteral("StatusBar"));
    StatusBar->setSizeGripEnabled(false);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(Splitter, 1);
    layout->addWidget(StatusBar);

    // The context menu and the signal connections come after the list, the preview and the status
    // bar all exist.
    BuildMenu();
    TDocVirtualTree* tree = docList_->Tree();
    connect(tree, &TDocVirtualTree::CurrentRowChanged, this, &TframDocListMain::PreviewCurrent);
    connect(tree, &TDocVirtualTree::RowDoubleClicked, this, [this] { OpenCurrent(false); });
    connect(tree, &TDocVirtualTree::CurrentRowChanged, this, [this] { Q_EMIT StateChanged(true); });
    connect(tree, &TDocVirtualTree::SelectionChanged, this, [this] { Q_EMIT StateChanged(true); });
    connect(docList_, &TframeDocList::CountTextChanged, StatusBar,
            [this](const QString& text) { StatusBar->showMessage(text); });
    // The first count is shown here; later counts come from CountTextChanged.
    StatusBar->showMessage(tr("Resources Count") + QStringLiteral(": ") +
                           QString::number(tree->ItemCount()));
    connect(preview_, &TBrowserFrame::OpenRequested, this, &TframDocListMain::OpenPath);
    // A tag under the preview lists the documents of that tag.
    connect(preview_, &TBrowserFrame::TagChosen, this, [this](const QString& tag) {
        docList_->Tree()->FilterByTag(tag);
        // A tag from the preview switches to tag mode. The navigator keeps its own mode; only the
        // list changes.
        filterKind_ = nmTag;
        docList_->Reload();
    });
    // The category filter follows the tree when it is read again.
    if (navigator_->CategoryTree() != nullptr) {
        connect(navigator_->CategoryTree(), &TWriterCatVTree::Reloaded, this, [this] {
            // In tag mode a reload of the category tree leaves the list alone.
            if (filterKind_ == nmCategory) {
                ShowChosenCategory();
            }
        });
    }
    // The single document editor exists from now on.
    TfrmDocEditNew::Opener(app_);
    // Fills the preview for a row that is already current, or clears it.
    PreviewCurrent();
}

// May be called before Initialise, hence the null checks.
void TframDocListMain::RepaintList() {
    if (docList_ != nullptr && docList_->Tree() != nullptr) {
        docList_->Tree()->viewport()->update();
    }
}

// The five general commands are always returned, even before Initialise. Edit, Open and Open
// location need a focused row; Delete needs any selection.
QSet<QString> TframDocListMain::Commands() const {
    QSet<QString> commands = {kCategories, kTags, kImportFiles, kImportFolder, kSearch};
    if (!initialised_ || docList_->Tree() == nullptr) {
        return commands;
    }
    const TDocVirtualTree* tree = docList_->Tree();
    if (tree->CurrentRow() != nullptr) {
        commands << kEdit << kOpen << kOpenLocation;
    }
    if (tree->selectionModel()->hasSelection()) {
        commands << kDelete;
    }
    return commands;
}

// Does nothing before Initialise; an unknown name is ignored.
void TframDocListMain::RunPageCommand(const QString& actionName) {
    if (!initialised_) {
        return;
    }
    if (actionName == kCategories) {
        // Both maintenance dialogs are modal and live on the stack for the length of exec().
        TfrmSubjectCategoryMnt categories(app_, window());
        categories.SetOwnerId(app_.CurrentUserId);
        categories.OpeningFrame = this;
        categories.exec();
    } else if (actionName == kTags) {
        TfrmTagMnt tags(app_, window());
        tags.State = TTagMaintState::Idle;
        tags.exec();
    } else if (actionName == kImportFiles) {
        ImportFiles();
    } else if (actionName == kImportFolder) {
        ImportFolder();
    } else if (actionName == kEdit) {
        EditCurrent();
    } else if (actionName == kOpen) {
        OpenCurrent(false);
    } else if (actionName == kOpenLocation) {
        OpenLocation();
    } else if (actionName == kDelete) {
        DeleteSelected();
    } else if (actionName == kSearch) {
        ToggleFilter();
    }
}

// Before Initialise there is no editor to close. After it, the editor's CloseEditor result decides
// whether the module may be left.
bool TframDocListMain::ReleaseModule() {
    return !initialised_ || TfrmDocEditNew::Opener(app_)->CloseEditor();
}

QString TframDocListMain::CurrentFilePath() const {
    return CurrentFile().path;
}

// Without a focused row, or before the list exists, the result is an empty TStoredFilePath.
TStoredFilePath TframDocListMain::CurrentFile() const {
    const MicroContentNode* row = docList_ != nullptr && docList_->Tree() != nullptr
                                      ? docList_->Tree()->CurrentRow()
                                      : nullptr;
    return row != nullptr ? DocumentFileOf(*row, app_.AppDir) : TStoredFilePath{};
}

void TframDocListMain::OpenPath(const QString& path) {
    OpenAddress(this, QUrl::fromLocalFile(path));
}

// Checks run in order: no focused row does nothing; a refused stored path or a missing file shows
// a message; a kind the preview cannot show goes to the desktop; anything else opens in a preview
// tab. `newWindow` asks for a new tab instead of reusing the current file tab.
void TframDocListMain::OpenCurrent(bool newWindow) {
    if (docList_->Tree()->CurrentRow() == nullptr) {
        return;
    }
    const TStoredFilePath file = CurrentFile();
    if (!file.error.isEmpty()) {
        ShowInfo(this, file.error); // a stored path that leads outside the store
        return;
    }
    const QString path = file.path;
    // An empty path comes out here too, and the message then names nothing.
    if (path.isEmpty() || !QFileInfo(path).isFile()) {
        ShowInfo(this, tr("Can't find %1 .").arg(QDir::toNativeSeparators(path)));
        return;
    }
    if (PreviewKindOf(path) == TPreviewKind::Other) {
        OpenPath(path);
        return;
    }
    preview_->OpenFile(path, newWindow);
}

void TframDocListMain::OpenLocation() {
    if (docList_->Tree()->CurrentRow() == nullptr) {
        return;
    }
    const TStoredFilePath file = CurrentFile();
    if (!file.error.isEmpty()) {
        ShowInfo(this, file.error);
        return;
    }
    const QString path = file.path;
    if (path.isEmpty() || !QFileInfo(path).isFile()) {
        ShowInfo(this, tr("The document is not found."));
        return;
    }
    RevealFile(path);
}

// Reloads the document from the store before editing. Nothing happens without a connection,
// without a UniqueId, or when RunCommand reports a failure.
void TframDocListMain::EditCurrent() {
    const MicroContentNode* row = docList_->Tree()->CurrentRow();
    std::unique_ptr<TMicroContent> found;
    if (row != nullptr && app_.HasConnection() && !row->UniqueId.trimmed().isEmpty()) {
        TContentFindCriteria criteria;
        criteria.ownerId = app_.CurrentUserId;
        criteria.uniqueId = row->UniqueId;
        // Each kind of the list from its own table.
        if (!RunCommand(this,
                        [&] { found = app_.MicroManager()->FindContent(row->Kind, criteria); })) {
            return;
        }
    }
    // Found content of type mtPost is turned away like an empty selection.
    if (found == nullptr || found->ContentType() == mtPost) {
        ShowInfo(this, tr("Please select one record first."));
        return;
    }
    // A copy: a save in the editor reloads the list meanwhile.
    const MicroContentNode listRow = *row;
    TfrmDocEditNew* editor = TfrmDocEditNew::Opener(app_);
    // When the editor cannot release the note it holds now, the editor is left as it is.
    if (!editor->ReleaseNote()) {
        return;
    }
    editor->SetFileItem(std::move(found));
    editor->SetListRow(&listRow);
    editor->SetNotificationTarget(docList_);
    editor->SetMode(TPostEditMode::Edit);
    // After a save the list reloads, so the current row can change under the open editor.
    editor->SetSavedCallback([this] { docList_->Reload(); });
    editor->ShowEditor();
}

void TframDocListMain::DeleteSelected() {
    docList_->DeleteSelected();
}

// Returns "" without a connection, without a UniqueId, when nothing is found or when the lookup
// fails. Each call is a separate store lookup.
QString TframDocListMain::DescriptionOf(const MicroContentNode& row) const {
    if (!app_.HasConnection() || row.UniqueId.trimmed().isEmpty()) {
        return {};
    }
    TContentFindCriteria criteria;
    criteria.ownerId = app_.CurrentUserId;
    criteria.uniqueId = row.UniqueId;
    QString description;
    // RunCommand is given a non-const pointer, while this method is const.
    RunCommand(const_cast<TframDocListMain*>(this), [&] {
        if (auto found = app_.MicroManager()->FindContent(row.Kind, criteria)) {
            description = found->Description;
        }
    });
    return description;
}

// Whatever the number of rows, one folder is chosen and every document is written into it.
void TframDocListMain::ExportSelected() {
    const std::vector<MicroContentNode> rows = docList_->Tree()->SelectedRows();
    if (rows.empty()) {
        return;
    }
    // One document or many: each goes into the folder chosen, under its own name.
    const QString folder = ChooseFolder(this, tr("Export to folder"));
    if (folder.isEmpty()) {
        return;
    }
    const TBusyCursor busy;
    TExportResult result;
    for (const MicroContentNode& row : rows) {
        // DescriptionOf runs once per row, so exporting n documents makes n store lookups.
        const TExportResult one =
            ExportDocument(DocumentExportOf(row, DescriptionOf(row), app_.AppDir), folder);
        result.Written << one.Written;
        result.Failed << one.Failed;
    }
    // A failure in one document does not stop the others; all the failed names are listed together
    // at the end.
    if (!result.Failed.isEmpty()) {
        ShowError(this, tr("These files could not be written:") + QLatin1Char('\n') +
                            result.Failed.join(QLatin1Char('\n')));
    }
    // The count is what was written. For example, 5 selected with 1 failing shows "4 file(s)
    // written".
    StatusBar->showMessage(
        tr("%n file(s) written to %1", nullptr, static_cast<int>(result.Written.size()))
            .arg(QDir::toNativeSeparators(folder)));
}

// Flips the bar between shown and hidden, and focuses the search field when it appears.
void TframDocListMain::ToggleFilter() {
    PnlSearch->setVisible(PnlSearch->isHidden());
    if (PnlSearch->isVisible()) {
        EdtSearch->setFocus();
    }
}

// `key` is ignored; only the UniqueId is looked up. Returns false when even the unfiltered list
// does not hold the document.
bool TframDocListMain::ShowItem(const QString& key, const QString& uniqueId) {
    Q_UNUSED(key)
    if (docList_ == nullptr) {
        return false;
    }
    TDocVirtualTree* tree = docList_->Tree();
    if (tree->SelectByUniqueId(uniqueId)) {
        return true;
    }
    // Every document: no search text, the root category.
    {
        // The blocker keeps clear() from starting the search delay, which would reload the list a
        // second time 300 ms later.
        const QSignalBlocker quiet(EdtSearch);
        EdtSearch->clear();
    }
    tree->SetSearchText(QString());
    filterKind_ = nmCategory;
    tree->FilterByCategory(QString());
    docList_->Reload();
    return tree->SelectByUniqueId(uniqueId);
}

// No chosen node, or a node whose NodeFlag is "0", gives the empty id, which the list takes as
// every document.
void TframDocListMain::ShowChosenCategory() {
    const MicroContentNode* chosen = navigator_->SelectedCategoryNode();
    // The root lists every document.
    const QString id =
        chosen == nullptr || chosen->NodeFlag == QLatin1String("0") ? QString() : chosen->EcoId;
    filterKind_ = nmCategory;
    docList_->Tree()->FilterByCategory(id);
    docList_->Reload();
}

void TframDocListMain::ShowChosenTag() {
    const TagNode* chosen = navigator_->SelectedTagNode();
    if (chosen == nullptr) {
        return;
    }
    // The all-tags entry is not a tag filter: it goes back to category mode with no category,
    // which lists every document.
    if (TTagListModel::IsAllTagsEntry(*chosen)) {
        filterKind_ = nmCategory;
        docList_->Tree()->FilterByCategory(QString());
    } else {
        filterKind_ = nmTag;
        docList_->Tree()->FilterByTag(chosen->Title);
    }
    docList_->Reload();
}

// Clears the preview when no row is focused. Otherwise it shows the row's title, tags, stored
// description and file path.
void TframDocListMain::PreviewCurrent() {
    const MicroContentNode* row = docList_->Tree()->CurrentRow();
    if (row == nullptr) {
        preview_->Clear();
        return;
    }
    // A copy, so the values passed to the preview do not depend on the model's row storage.
    const MicroContentNode shown = *row;
    // The tags are read through the model's display data for the tags column, the same path the
    // list uses when it shows that cell.
    const QString tags =
        docList_->Tree()
            ->Model()
            ->data(docList_->Tree()->Model()->index(docList_->Tree()->currentIndex().row(),
                                                    TDocListModel::colTags),
                   Qt::DisplayRole)
            .toString();
    preview_->ShowItem(shown.Title, tags, DescriptionOf(shown),
                       DocumentFilePath(shown, app_.AppDir));
}

// Before the navigator exists, or when the root or nothing is chosen, returns "".
QString TframDocListMain::TargetCategoryId() const {
    const MicroContentNode* chosen =
        navigator_ != nullptr ? navigator_->SelectedCategoryNode() : nullptr;
    return chosen == nullptr || chosen->NodeFlag == QLatin1String("0") ? QString() : chosen->EcoId;
}

// Returns 0 without opening the import window when there are no paths or no connection. Otherwise
// the files are imported with no dialog shown, and the navigator then moves to the target
// category.
int TframDocListMain::ImportPaths(const QStringList& paths) {
    if (paths.isEmpty() || !app_.HasConnection()) {
        return 0;
    }
    // Each file copied, or linked when larger than the import size limit.
    const QString target = TargetCategoryId();
    TfrmImportDoc files(app_, target, this);
    files.AddFiles(paths);
    files.Import();
    ShowImportTarget(target);
    return files.Report().imported;
}

// A handler set in OnImportFiles replaces the built-in dialog. Without one, the dialog is modal
// and the navigator moves only when it is accepted.
void TframDocListMain::ImportFiles() {
    if (OnImportFiles) {
        OnImportFiles(*this);
        return;
    }
    const QString target = TargetCategoryId();
    TfrmImportDoc window(app_, target, this);
    if (window.exec() == QDialog::Accepted) {
        ShowImportTarget(target);
    }
}

void TframDocListMain::ImportFolder() {
    if (OnImportFolder) {
        OnImportFolder(*this);
        return;
    }
    const QString target = TargetCategoryId();
    TfrmImportFolder window(app_, target, this);
    if (window.exec() == QDialog::Accepted) {
        ShowImportTarget(target);
    }
}

// Expects the navigator and its mode buttons to exist, that is, Initialise to have run.
void TframDocListMain::ShowImportTarget(const QString& categoryId) {
    // The categories an import made show in every navigator at once.
    NotifyCategoryChange(app_.CategoryWindow, TCategoryChangeEvent::CategoryAdded, categoryId);
    // The navigator shows the category the documents went to, and the list its documents.
    if (navigator_->Mode() != TNavigatorMode::Category) {
        // setChecked does not emit clicked, so the mode is switched here directly rather than
        // through the button's handler.
        SpbByCategory->setChecked(true);
        navigator_->SwitchMode(TNavigatorMode::Category);
    }
    TWriterCatVTree* tree = navigator_->CategoryTree();
    if (tree != nullptr) {
        // "" selects the root category's ECO_ID. When there is no root either, the key is "".
        const QString key = !categoryId.isEmpty() ? categoryId
                            : tree->RootCategory  ? tree->RootCategory->ECO_ID
                                                  : QString();
        tree->SelectCategoryByKey(key);
    }
    // Filters the list by whatever node the tree has selected now.
    ShowChosenCategory();
}

} // namespace tavlo::ui
