/*
 * Builds and runs the Notes module frame: a toolbar, a three-pane splitter of navigator, post list
 * and note preview, and a status bar. Initialise creates all of it once and wires it together: the
 * navigator's category and tag choices set the list's filter and reload it, clicks on list rows
 * fill the preview or open the editor, and the search box reloads the list through a delay timer.
 * RunPageCommand and ShowItem do nothing until Initialise has run, and ReleaseModule then simply
 * allows release. The preview never takes a note from the list's rows: it looks the note up again
 * by its unique id through the micro manager.
 */
#include "writer_main.h"

#include "managers/micro_manager.h"
#include "services/tavlo_application.h"
#include "ui/navigation/category_dialogs.h"
#include "ui/navigation/category_tree.h"
#include "ui/navigation/navigator_frames.h"
#include "ui/navigation/tag_dialogs.h"
#include "ui/navigation/tag_list.h"
#include "ui/widgets/base_form.h"
#include "ui/widgets/run_command.h"
#include "ui/writer/note_preview.h"
#include "ui/writer/post_editor.h"
#include "ui/writer/post_list.h"

#include <QHBoxLayout>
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

// Searching waits for a pause in typing.
constexpr int kSearchDelayMs = 300;
// The narrowest the navigator and the preview become.
constexpr int kPaneMinimumWidth = 120;

} // namespace

// Only names the frame; every child widget is created later in Initialise, so the frame is empty
// until then.
TframeWriterMain::TframeWriterMain(TavloApplication& app, QWidget* parent)
    : TModuleFrame(parent)
    , app_(app) {
    setObjectName(QStringLiteral("TframeWriterMain"));
}

// Creates the toolbar and the tray menu. New Post can start from three places: SpbNew, the menu's
// ActNewPost and the main part of TlBtnDropDown. With MenuButtonPopup, only the arrow opens the
// menu.
void TframeWriterMain::BuildToolPanel() {
    PnlToobar = new QFrame(this);
    PnlToobar->setObjectName(QStringLiteral("PnlToobar"));
    SpbNew = NewFlatButton(PnlToobar, QStringLiteral("SpbNew"), tr("New"));
    SpbEdit = NewFlatButton(PnlToobar, QStringLiteral("SpbEdit"), tr("Edit"));
    // Hidden but still connected to EditCurrent in Initialise, so the button can be shown again
    // without rewiring.
    SpbEdit->hide();
    SpbDelete = NewFlatButton(PnlToobar, QStringLiteral("SpbDelete"), tr("Delete"));
    SpbFold = NewFlatButton(PnlToobar, QStringLiteral("SpbFold"), tr("Fold"));
    EdtSearch = new QLineEdit(PnlToobar);
    EdtSearch->setObjectName(QStringLiteral("EdtSearch"));
    EdtSearch->setPlaceholderText(tr("Search"));
    EdtSearch->setClearButtonEnabled(true);
    EdtSearch->setMaximumWidth(240);

    ppmTrayIcon = new QMenu(this);
    ActNewPost = ppmTrayIcon->addAction(tr("&New Post"));
    ActNewPost->setObjectName(QStringLiteral("ActNewPost"));
    QAction* showMain = ppmTrayIcon->addAction(tr("Show &Main Form"));
    QAction* exit = ppmTrayIcon->addAction(tr("E&xit"));
    TlBtnDropDown = NewFlatButton(PnlToobar, QStringLiteral("TlBtnDropDown"), tr("New Post"));
    TlBtnDropDown->setMenu(ppmTrayIcon);
    TlBtnDropDown->setPopupMode(QToolButton::MenuButtonPopup);

    auto* layout = new QHBoxLayout(PnlToobar);
    layout->setContentsMargins(4, 2, 4, 2);
    for (QWidget* widget : {static_cast<QWidget*>(SpbNew), static_cast<QWidget*>(SpbEdit),
                            static_cast<QWidget*>(SpbDelete), static_cast<QWidget*>(SpbFold)}) {
        layout->addWidget(widget);
    }
    layout->addStretch();
    layout->addWidget(EdtSearch);
    layout->addWidget(TlBtnDropDown);

    connect(SpbNew, &QToolButton::clicked, this, &TframeWriterMain::NewPost);
    connect(ActNewPost, &QAction::triggered, this, &TframeWriterMain::NewPost);
    connect(TlBtnDropDown, &QToolButton::clicked, this, &TframeWriterMain::NewPost);
    // Both panes take the navigator's state. Hiding it also hides the list, showing it shows both,
    // and the preview stays. The panels are created after this call in Initialise, so the lambda
    // relies on clicks arriving only once Initialise has finished.
    connect(SpbFold, &QToolButton::clicked, this, [this] {
        const bool show = PnlLeftTimeTree->isHidden();
        PnlLeftTimeTree->setVisible(show);
        PnlPosts->setVisible(show);
    });
    // The main window's own commands, by name, so the module needs no link to it.
    connect(showMain, &QAction::triggered, this,
            [this] { QMetaObject::invokeMethod(window(), "RestoreFromTray"); });
    // If the window has no method of that name, invokeMethod returns false and the action does
    // nothing.
    connect(exit, &QAction::triggered, this,
            [this] { QMetaObject::invokeMethod(window(), "Exit"); });
}

void TframeWriterMain::Initialise() {
    // A second call returns here, so widgets and connections are never made twice.
    if (initialised_) {
        return;
    }
    initialised_ = true;
    BuildToolPanel();

    PnlLeftTimeTree = NewPanel(this, "PnlLeftTimeTree");
    navigator_ = new TMultiNavigatorFrame(app_, PnlLeftTimeTree);
    PnlLeftTimeTree->layout()->addWidget(navigator_);
    navigator_->Initialise();

    PnlPosts = NewPanel(this, "PnlPosts");
    postList_ = new TframeWriterPostList(app_, PnlPosts);
    PnlPosts->layout()->addWidget(postList_);
    // The list starts in time mode; category or tag filters come only from navigator choices.
    postList_->SetFilterKind(nmTime);
    postList_->Initialise();

    PnlViewBlog = NewPanel(this, "PnlViewBlog");
    preview_ = new TframeEditNote(PnlViewBlog);
    preview_->setObjectName(QStringLiteral("framFckEditorPnlViewBlog"));
    PnlViewBlog->layout()->addWidget(preview_);
    preview_->Prepare();

    Splitter = new QSplitter(Qt::Horizontal, this);
    Splitter->addWidget(PnlLeftTimeTree);
    Splitter->addWidget(PnlPosts);
    Splitter->addWidget(PnlViewBlog);
    // The panes give way to a large font before the window outgrows the
    // screen: at worst their contents are cut, and the splitter or "Fold"
    // makes room.
    PnlLeftTimeTree->setMinimumWidth(kPaneMinimumWidth);
    PnlViewBlog->setMinimumWidth(kPaneMinimumWidth);
    // The stretch factors 1:3:3 give extra width mostly to the list and the preview: roughly 10 px
    // to the navigator for every 30 px to each of the others.
    Splitter->setStretchFactor(0, 1);
    Splitter->setStretchFactor(1, 3);
    Splitter->setStretchFactor(2, 3);
    // Starting widths of navigator, list and preview; the user can drag them afterwards.
    Splitter->setSizes({220, 560, 520});

    StatusBar = new QStatusBar(this);
    StatusBar->setObjectName(QStringLiteral("StatusBar"));
    StatusBar->setSizeGripEnabled(false);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(PnlToobar);
    layout->addWidget(Splitter, 1);
    layout->addWidget(StatusBar);

    TBlogVirtualTree* tree = postList_->Tree();
    ppmVTree = new QMenu(this);
    ActExport = ppmVTree->addAction(tr("&Export..."));
    ActExport->setObjectName(QStringLiteral("ActExport"));
    ppmVTree->addSeparator();
    ActDelete = ppmVTree->addAction(tr("&Delete"));
    ActDelete->setObjectName(QStringLiteral("ActDelete"));
    // Publishing follows the language rule of the other blog commands.
    SepPublish = ppmVTree->addSeparator();
    ActPublish = ppmVTree->addAction(tr("&Publish..."));
    ActPublish->setObjectName(QStringLiteral("ActPublish"));
    connect(ppmVTree, &QMenu::aboutToShow, this, [this] {
        // Decided each time the menu opens, so a change in BlogCommandsOffered shows at the next
        // popup without reconnecting.
        SepPublish->setVisible(app_.BlogCommandsOffered());
        ActPublish->setVisible(app_.BlogCommandsOffered());
    });
    connect(ActPublish, &QAction::triggered, postList_, &TframeWriterPostList::PublishCurrent);
    tree->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(tree, &QWidget::customContextMenuRequested, this,
            [this, tree](const QPoint& at) { ppmVTree->popup(tree->viewport()->mapToGlobal(at)); });
    connect(ActExport, &QAction::triggered, postList_, &TframeWriterPostList::ExportSelected);
    connect(ActDelete, &QAction::triggered, postList_, &TframeWriterPostList::DeleteSelected);
    connect(SpbDelete, &QToolButton::clicked, postList_, &TframeWriterPostList::DeleteSelected);
    connect(SpbEdit, &QToolButton::clicked, postList_, &TframeWriterPostList::EditCurrent);
    // A single click only previews; a double click opens the note in the editor.
    connect(tree, &TBlogVirtualTree::RowClicked, this, &TframeWriterMain::PreviewCurrent);
    connect(tree, &TBlogVirtualTree::RowDoubleClicked, postList_,
            &TframeWriterPostList::EditCurrent);
    connect(navigator_, &TMultiNavigatorFrame::CategoryChosen, this,
            &TframeWriterMain::ShowChosenCategory);
    connect(navigator_, &TMultiNavigatorFrame::TagChosen, this, &TframeWriterMain::ShowChosenTag);
    // The list's tag column follows every change of the tags.
    connect(&app_, &TavloApplication::TagsChanged, postList_, &TframeWriterPostList::Reload);
    // A category filter follows the tree when it is read again.
    connect(navigator_->CategoryTree(), &TWriterCatVTree::Reloaded, this, [this] {
        // A reload of the category tree re-applies the chosen category only while the list is
        // filtered by category; time or tag views are left alone.
        if ((postList_->Tree()->FilterKind() & nmCategory) != 0) {
            ShowChosenCategory();
        }
    });
    // After a reload or a delete, the preview looks its note up again. If the note is gone, the
    // lookup finds nothing and the preview is emptied.
    connect(postList_, &TframeWriterPostList::Reloaded, this, &TframeWriterMain::RefreshPreview);
    connect(postList_, &TframeWriterPostList::Deleted, this, &TframeWriterMain::RefreshPreview);
    connect(postList_, &TframeWriterPostList::CountTextChanged, this,
            [this](const QString& text) { StatusBar->showMessage(text); });
    // The same "Resources Count: n" form that CountTextChanged later sends, so the bar reads alike
    // before and after the first reload.
    StatusBar->showMessage(tr("Resources Count") + QStringLiteral(": ") +
                           QString::number(tree->ItemCount()));

    // Each keystroke restarts the single-shot timer. Typing "abc" quickly restarts it three times
    // and reloads once, 300 ms after the last key, using the trimmed text.
    auto* searchDelay = new QTimer(this);
    searchDelay->setSingleShot(true);
    searchDelay->setInterval(kSearchDelayMs);
    connect(EdtSearch, &QLineEdit::textChanged, searchDelay, qOverload<>(&QTimer::start));
    connect(searchDelay, &QTimer::timeout, this, [this, tree] {
        tree->SetSearchText(EdtSearch->text().trimmed());
        postList_->Reload();
    });

    // The single post editor exists from now on.
    TfrmPostEditNew::Opener(app_);
}

// Repaints the visible rows without reading the notes again. The null checks make it harmless
// before Initialise.
void TframeWriterMain::RepaintList() {
    if (postList_ != nullptr && postList_->Tree() != nullptr) {
        postList_->Tree()->viewport()->update();
    }
}

// The page commands this module answers to; each name has a branch in RunPageCommand.
QSet<QString> TframeWriterMain::Commands() const {
    return {QStringLiteral("ActNoteNew"),        QStringLiteral("ActNoteEdit"),
            QStringLiteral("ActNoteDelete"),     QStringLiteral("ActNoteExport"),
            QStringLiteral("ActNoteCategories"), QStringLiteral("ActNoteTags"),
            QStringLiteral("ActNoteFold")};
}

// Dispatches a page command by name. Before Initialise nothing runs, and unknown names fall
// through every branch without effect.
void TframeWriterMain::RunPageCommand(const QString& actionName) {
    if (!initialised_) {
        return;
    }
    if (actionName == QLatin1String("ActNoteNew")) {
        NewPost();
    } else if (actionName == QLatin1String("ActNoteEdit")) {
        postList_->EditCurrent();
    } else if (actionName == QLatin1String("ActNoteDelete")) {
        postList_->DeleteSelected();
    } else if (actionName == QLatin1String("ActNoteExport")) {
        postList_->ExportSelected();
    } else if (actionName == QLatin1String("ActNoteCategories")) {
        // Both maintenance dialogs are modal, live on the stack and are destroyed when exec
        // returns.
        TfrmSubjectCategoryMnt categories(app_, window());
        categories.SetOwnerId(app_.CurrentUserId);
        categories.OpeningFrame = this;
        categories.exec();
    } else if (actionName == QLatin1String("ActNoteTags")) {
        TfrmTagMnt tags(app_, window());
        tags.State = TTagMaintState::Idle;
        tags.exec();
    } else if (actionName == QLatin1String("ActNoteFold")) {
        // Goes through the same lambda as the toolbar button, so both folds behave alike.
        SpbFold->click();
    }
}

bool TframeWriterMain::ReleaseModule() {
    // Before Initialise the module can always be released. Afterwards the editor's CloseEditor
    // decides, for instance when it keeps an unsaved note open.
    return !initialised_ || TfrmPostEditNew::Opener(app_)->CloseEditor();
}

// Tries the list as it stands first. Only if the note is not listed are search, filters and
// navigator choices cleared before a second try; uniqueId plays no part.
bool TframeWriterMain::ShowItem(const QString& key, const QString& uniqueId) {
    Q_UNUSED(uniqueId)
    if (!initialised_) {
        return false;
    }
    TBlogVirtualTree* tree = postList_->Tree();
    if (!tree->SelectByKey(key)) {
        // Every note: no search text, no category, no tag.
        {
            // Blocking the signal keeps the clear from starting the search timer, which would
            // otherwise reload the list a second time 300 ms later.
            const QSignalBlocker quiet(EdtSearch);
            EdtSearch->clear();
        }
        tree->SetSearchText(QString());
        tree->ClearFilter();
        // Clearing both navigator selections keeps them in step with the unfiltered list.
        navigator_->TagList()->setCurrentIndex(QModelIndex());
        navigator_->CategoryTree()->clearSelection();
        postList_->Reload();
        if (!tree->SelectByKey(key)) {
            return false;
        }
    }
    // Reached only when a row was selected, so CurrentRow gives the row that was just found.
    PreviewCurrent();
    return true;
}

void TframeWriterMain::NewPost() {
    if (postList_ != nullptr) {
        postList_->NewNote();
    }
}

void TframeWriterMain::ShowChosenCategory() {
    TBlogVirtualTree* tree = postList_->Tree();
    const MicroContentNode& chosen = navigator_->CategoryTree()->SelectedCategory();
    // A category with no EcoId, or with NodeFlag "0", shows every note instead of filtering.
    if (chosen.EcoId.isEmpty() || chosen.NodeFlag == QLatin1String("0")) {
        tree->ClearFilter();
    } else {
        tree->FilterByCategory(chosen.EcoId);
    }
    // One filter at a time: the tag pane shows none chosen.
    navigator_->TagList()->setCurrentIndex(QModelIndex());
    postList_->Reload();
}

void TframeWriterMain::ShowChosenTag() {
    TBlogVirtualTree* tree = postList_->Tree();
    const TagNode* chosen = navigator_->TagList()->FocusedTag();
    // No focused tag, or the all-tags entry, shows every note.
    if (chosen == nullptr || TTagListModel::IsAllTagsEntry(*chosen)) {
        tree->ClearFilter();
    } else {
        tree->FilterByTag(chosen->Title);
    }
    // One filter at a time: the category tree shows none chosen.
    navigator_->CategoryTree()->clearSelection();
    postList_->Reload();
}

// Shows the focused row's note. With no focused row, the preview keeps whatever it showed before.
void TframeWriterMain::PreviewCurrent() {
    const MicroContentNode* row = postList_->Tree()->CurrentRow();
    if (row == nullptr) {
        return;
    }
    ShowInPreview(row->UniqueId);
}

void TframeWriterMain::RefreshPreview() {
    if (preview_ != nullptr && preview_->CurrentNote() != nullptr) {
        ShowInPreview(preview_->CurrentNote()->UniqueID);
    }
}

void TframeWriterMain::ShowInPreview(const QString& uniqueId) {
    // Without a connection the preview is left as it is rather than emptied.
    if (!app_.HasConnection()) {
        return;
    }
    // Blank criteria would find any note.
    if (uniqueId.trimmed().isEmpty()) {
        preview_->SetCurrentNote(nullptr);
        return;
    }
    TContentFindCriteria criteria;
    criteria.ownerId = app_.CurrentUserId;
    criteria.uniqueId = uniqueId;
    std::unique_ptr<TMicroContent> found;
    // Runs the lookup through RunCommand. If it reports failure, the preview keeps its note;
    // otherwise found holds what the lookup returned, possibly nothing.
    if (!RunCommand(this, [&] { found = app_.MicroManager()->FindContent(nkNote, criteria); })) {
        return;
    }
    // Ownership moves to the preview only when the result is a TPost. Any other content stays
    // owned by found and is deleted on return, and the preview is then given nullptr.
    auto* note = dynamic_cast<TPost*>(found.get());
    if (note != nullptr) {
        found.release();
    }
    preview_->SetCurrentNote(std::unique_ptr<TPost>(note));
}

} // namespace tavlo::ui
