/*
 * Shows a member's plan in three panels: a tree of plan items whose branches are read when opened,
 * a list of what lies below the chosen plan item (or of search matches), and the item editor.
 * Choosing in the plan fills the list, choosing in the list fills the editor, and both first ask
 * to save unsaved edits. The quiet_ flag makes the selection handlers skip changes the frame makes
 * itself. Commands, keys, menus and drops change items through the application's managers, then
 * Reload reads plan_ and list_ again, restoring open branches and chosen rows. TellOthers then
 * tells other modules, and their changes reach this frame now or when it is next shown.
 */
#include "work_item_list.h"

#include "core/db_connection.h"
#include "managers/file_manager.h"
#include "managers/file_store.h"
#include "services/tavlo_application.h"
#include "ui/activities/item_editor.h"
#include "ui/activities/work_item_tree.h"
#include "ui/widgets/message_boxes.h"
#include "ui/widgets/run_command.h"

#include <QCheckBox>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QShortcut>
#include <QSplitter>
#include <QTimer>
#include <QToolButton>
#include <QUrl>
#include <QVBoxLayout>

#include <limits>

namespace tavlo::ui {

namespace {

// Relies on the kinds from nkFlash to nkVideo being numbered one after another; nkDocument is the
// one file kind outside that run.
bool IsFileKind(int kind) {
    return kind == nkDocument || (kind >= nkFlash && kind <= nkVideo);
}

// Post kinds are the ones Move and the drop handler move as posts; any other kind is attached to
// its new parent as a file item.
bool IsPostKind(int kind) {
    return kind == nkActivity || kind == nkSubject || kind == nkNote || kind == nkClip ||
           kind == nkOtherPost;
}

// The kinds the item editor shows.
bool IsEditable(int kind) {
    // Every kind numbered at or below nkVideo, plus nkActivity; ShowInEditor empties the editor
    // for all others.
    return kind <= nkVideo || kind == nkActivity;
}

// New and Editing hold unsaved work that ConfirmLeaveEditor must ask about; Showing and Nothing
// hold none.
bool Editing(TEditorState state) {
    return state == TEditorState::New || state == TEditorState::Editing;
}

// The ribbon commands this module takes, as Commands() reports them; each name here has its own
// branch in RunPageCommand.
const QSet<QString> kCommands = {
    QStringLiteral("ActPlanNewActivity"), QStringLiteral("ActPlanNewSubject"),
    QStringLiteral("ActPlanNewNote"),     QStringLiteral("ActPlanNewClip"),
    QStringLiteral("ActPlanNewProject"),  QStringLiteral("ActAddFile"),
    QStringLiteral("ActWBSSave"),         QStringLiteral("ActWBSCancel"),
    QStringLiteral("ActWBSDelete"),       QStringLiteral("AcWBSMoveLeft"),
    QStringLiteral("AcWBSMoveRight"),     QStringLiteral("AcWBSMoveUp"),
    QStringLiteral("AcWBSMoveDown"),      QStringLiteral("ActViewProjects"),
    QStringLiteral("ActWBSDetails"),      QStringLiteral("ActPlanSearch"),
    QStringLiteral("ActPlanOpenFile")};

} // namespace

// Builds plan, list and editor side by side in one splitter and wires their signals; Initialise
// reads the data, so the trees start empty.
TframeWorkItemList::TframeWorkItemList(TavloApplication& app, QWidget* owner)
    : TModuleFrame(owner)
    , app_(app) {
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    SplMain = new QSplitter(Qt::Horizontal, this);
    SplMain->setObjectName(QStringLiteral("SplMain"));
    layout->addWidget(SplMain);

    PnlPlan = new QFrame(SplMain);
    PnlPlan->setObjectName(QStringLiteral("PnlPlan"));
    auto* planLayout = new QVBoxLayout(PnlPlan);
    planLayout->setContentsMargins(0, 0, 0, 0);
    // Tree mode with planModel_, whose rows map to positions in plan_'s items.
    MainPlanTree = new TWorkItemVirtualTree(TWorkItemVirtualTree::TDisplayMode::Tree, PnlPlan);
    MainPlanTree->setObjectName(QStringLiteral("MainPlanTree"));
    planModel_ = new TPlanModel(this);
    MainPlanTree->setModel(planModel_);
    // However a branch is opened (its arrow, a key, the frame), its children
    // are read then.
    connect(MainPlanTree, &QTreeView::expanded, planModel_, &TPlanModel::Open);
    planLayout->addWidget(MainPlanTree);

    auto* middle = new QFrame(SplMain);
    middle->setObjectName(QStringLiteral("PnlList"));
    auto* middleLayout = new QVBoxLayout(middle);
    middleLayout->setContentsMargins(0, 0, 0, 0);
    middleLayout->setSpacing(2);
    PnlSearch = new QFrame(middle);
    PnlSearch->setObjectName(QStringLiteral("PnlSearch"));
    auto* searchLayout = new QHBoxLayout(PnlSearch);
    searchLayout->setContentsMargins(2, 2, 2, 2);
    EdtSearch = new QLineEdit(PnlSearch);
    EdtSearch->setObjectName(QStringLiteral("EdtSearch"));
    EdtSearch->setPlaceholderText(tr("filter text in list"));
    EdtSearch->setClearButtonEnabled(true);
    // Enter searches: the window's move-on-Enter leaves this field alone.
    EdtSearch->setProperty("tavloTakesEnter", true);
    auto* searchButton = new QToolButton(PnlSearch);
    searchButton->setObjectName(QStringLiteral("BtnSearch"));
    searchButton->setText(tr("Search"));
    ChkAllMatches = new QCheckBox(tr("All matches"), PnlSearch);
    ChkAllMatches->setObjectName(QStringLiteral("ChkAllMatches"));
    ChkAllMatches->setToolTip(tr("Show every match in one list, wherever it lies in the plan"));
    searchLayout->addWidget(EdtSearch, 1);
    searchLayout->addWidget(searchButton);
    searchLayout->addWidget(ChkAllMatches);
    PnlSearch->hide();
    middleLayout->addWidget(PnlSearch);
    // List mode with listModel_, whose rows map to positions in list_'s items through PositionAt.
    SubPlanTree = new TWorkItemVirtualTree(TWorkItemVirtualTree::TDisplayMode::List, middle);
    SubPlanTree->setObjectName(QStringLiteral("SubPlanTree"));
    listModel_ = new TWorkItemListModel(app_, this);
    SubPlanTree->setModel(listModel_);
    SubPlanTree->header()->setSectionsMovable(true);
    // Column -1 leaves the list unsorted until a header is clicked; ShowListFor later sorts only
    // when the indicator names a real column.
    SubPlanTree->sortByColumn(-1, Qt::AscendingOrder);
    // One starting width per list column, in the model's column order.
    const int widths[TWorkItemListModel::kColumnCount] = {350, 100, 100, 200, 50, 80, 100};
    for (int column = 0; column < TWorkItemListModel::kColumnCount; ++column) {
        SubPlanTree->setColumnWidth(column, widths[column]);
    }
    middleLayout->addWidget(SubPlanTree, 1);

    PnlEditor = new QFrame(SplMain);
    PnlEditor->setObjectName(QStringLiteral("PnlEditor"));
    auto* editorLayout = new QVBoxLayout(PnlEditor);
    editorLayout->setContentsMargins(0, 0, 0, 0);
    EditPIM = new TframeEditPIM(app_, PnlEditor);
    editorLayout->addWidget(EditPIM);
    SplMain->addWidget(PnlPlan);
    SplMain->addWidget(middle);
    SplMain->addWidget(PnlEditor);
    // Spare width goes 2:5:5 to plan, list and editor; setSizes gives the first layout.
    SplMain->setStretchFactor(0, 2);
    SplMain->setStretchFactor(1, 5);
    SplMain->setStretchFactor(2, 5);
    SplMain->setSizes({220, 560, 520});
    // The panels keep their widths whatever the editor shows: their least
    // widths are fixed here rather than taken from what they hold.
    SplMain->setChildrenCollapsible(false);
    PnlPlan->setMinimumWidth(140);
    middle->setMinimumWidth(240);
    PnlEditor->setMinimumWidth(400);

    // Maps a point in the plan's viewport to a position in plan_'s items.
    MainPlanTree->PositionAt = [this](const QPoint& point) {
        return planModel_->PositionOf(MainPlanTree->indexAt(point));
    };
    // A point on no row gives -1, which RecordsDropped takes as a drop onto no item.
    SubPlanTree->PositionAt = [this](const QPoint& point) {
        const QModelIndex at = SubPlanTree->indexAt(point);
        return at.isValid() ? listModel_->PositionAt(at.row()) : -1;
    };
    connect(MainPlanTree->selectionModel(), &QItemSelectionModel::selectionChanged, this,
            &TframeWorkItemList::PlanSelectionChanged);
    connect(SubPlanTree->selectionModel(), &QItemSelectionModel::selectionChanged, this,
            &TframeWorkItemList::ListSelectionChanged);
    // The bool tells RecordsDropped which collection the target position indexes: plan_ for the
    // plan tree, list_ for the list.
    connect(MainPlanTree, &TWorkItemVirtualTree::RecordsDropped, this,
            [this](const QStringList& ids, int target) { RecordsDropped(ids, target, true); });
    connect(SubPlanTree, &TWorkItemVirtualTree::RecordsDropped, this,
            [this](const QStringList& ids, int target) { RecordsDropped(ids, target, false); });
    // Only file kinds open on a double-click; other rows do nothing here.
    connect(SubPlanTree, &QTreeView::doubleClicked, this, [this] {
        const auto node = ListCurrent();
        if (node && IsFileKind(node->Kind)) {
            OpenFile();
        }
    });
    // Any edit in the editor is reported as coming from the item list.
    connect(EditPIM, &TframeEditPIM::Changed, this, [this] { Notify(true); });
    connect(EditPIM, &TframeEditPIM::Saved, this, &TframeWorkItemList::ItemSaved);
    connect(EdtSearch, &QLineEdit::returnPressed, this, &TframeWorkItemList::ApplySearch);
    connect(searchButton, &QToolButton::clicked, this, &TframeWorkItemList::ApplySearch);
    // After a search a click on the plan item chosen already also shows the
    // matches below it.
    connect(MainPlanTree, &QTreeView::clicked, this, [this] {
        // searchAtTop_ is set by ApplySearch, so only the first click after a search narrows the
        // list to the matches below the plan item; quiet_ keeps the list's reset from reaching the
        // editor, and clearing shownListUid_ makes the next list choice count as new.
        if (!search_.isEmpty() && searchAtTop_) {
            searchAtTop_ = false;
            quiet_ = true;
            ShowListFor(PlanCurrent());
            quiet_ = false;
            shownListUid_.clear();
        }
    });
    // Re-shows the list under the current search; with no search the box changes nothing until one
    // is run.
    connect(ChkAllMatches, &QCheckBox::toggled, this, [this] {
        if (!search_.isEmpty()) {
            quiet_ = true;
            ShowListFor(PlanCurrent());
            quiet_ = false;
            shownListUid_.clear();
        }
    });
    // Changes this frame announced itself are skipped, as it has reloaded already.
    connect(&TWorkItemNews::Of(app_), &TWorkItemNews::ItemsChanged, this, [this](QObject* from) {
        if (from != this) {
            ItemsChangedElsewhere();
        }
    });

    // The list's own keys and menu, for what the ribbon keeps hidden.
    // Each says what it does, for Help → Keyboard Shortcuts.
    auto key = [this](const QKeySequence& sequence, const QString& what,
                      std::function<void()> run) {
        // The shortcut hangs on the list, and WidgetShortcut makes it fire only while the list has
        // focus.
        auto* shortcut = new QShortcut(sequence, SubPlanTree);
        shortcut->setContext(Qt::WidgetShortcut);
        shortcut->setWhatsThis(what);
        connect(shortcut, &QShortcut::activated, this, std::move(run));
    };
    key(QKeySequence::Delete, tr("Delete the chosen items"), [this] { DeleteSelected(); });
    key(QKeySequence(Qt::CTRL | Qt::Key_Up), tr("Move the item up"),
        [this] { Move(TMoveDirection::Up); });
    key(QKeySequence(Qt::CTRL | Qt::Key_Down), tr("Move the item down"),
        [this] { Move(TMoveDirection::Down); });
    key(QKeySequence(Qt::CTRL | Qt::Key_Left), tr("Move the item a level up"),
        [this] { Move(TMoveDirection::Left); });
    key(QKeySequence(Qt::CTRL | Qt::Key_Right), tr("Move the item into the one above it"),
        [this] { Move(TMoveDirection::Right); });
    // The menu is built anew on each request and exec blocks until it closes; its entries act on
    // the list's current row or the plan's chosen item.
    SubPlanTree->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(SubPlanTree, &QWidget::customContextMenuRequested, this, [this](const QPoint& at) {
        QMenu menu(this);
        menu.addAction(tr("New Activity"), this, [this] { NewItem(nkActivity); });
        menu.addAction(tr("New Note"), this, [this] { NewItem(nkNote); });
        menu.addSeparator();
        menu.addAction(tr("Up"), this, [this] { Move(TMoveDirection::Up); });
        menu.addAction(tr("Down"), this, [this] { Move(TMoveDirection::Down); });
        menu.addAction(tr("Left"), this, [this] { Move(TMoveDirection::Left); });
        menu.addAction(tr("Right"), this, [this] { Move(TMoveDirection::Right); });
        menu.addSeparator();
        menu.addAction(tr("Open"), this, [this] { OpenFile(); });
        menu.addAction(tr("Delete"), this, [this] { DeleteSelected(); });
        menu.exec(SubPlanTree->viewport()->mapToGlobal(at));
    });
}

TframeWorkItemList::~TframeWorkItemList() = default;

// After Reload the plan's first row is opened and shown in the editor; Reload has already chosen a
// plan row, so the list is filled.
void TframeWorkItemList::Initialise() {
    Reload();
    // The first item of the plan, normally the root, is chosen and open.
    ExpandPlan(planModel_->index(0, 0));
    ShowInEditor(PlanCurrent());
}

QSet<QString> TframeWorkItemList::Commands() const {
    return kCommands;
}

void TframeWorkItemList::RunPageCommand(const QString& name) {
    if (name == QLatin1String("ActPlanNewActivity")) {
        NewItem(nkActivity);
    } else if (name == QLatin1String("ActPlanNewSubject")) {
        NewItem(nkSubject);
    } else if (name == QLatin1String("ActPlanNewNote")) {
        NewItem(nkNote);
    } else if (name == QLatin1String("ActPlanNewClip")) {
        NewItem(nkClip);
    } else if (name == QLatin1String("ActPlanNewProject")) {
        NewTopLevelItem();
    } else if (name == QLatin1String("ActAddFile")) {
        ImportFile();
    } else if (name == QLatin1String("ActWBSSave")) {
        Save();
    } else if (name == QLatin1String("ActWBSCancel")) {
        Cancel();
    } else if (name == QLatin1String("ActWBSDelete")) {
        // Only what is chosen in the list, and only while the user is there.
        if (SubPlanTree->hasFocus()) {
            DeleteSelected();
        } else {
            ShowInfo(this, tr("Please select one record first."));
        }
    } else if (name == QLatin1String("AcWBSMoveLeft")) {
        Move(TMoveDirection::Left);
    } else if (name == QLatin1String("AcWBSMoveRight")) {
        Move(TMoveDirection::Right);
    } else if (name == QLatin1String("AcWBSMoveUp")) {
        Move(TMoveDirection::Up);
    } else if (name == QLatin1String("AcWBSMoveDown")) {
        Move(TMoveDirection::Down);
    } else if (name == QLatin1String("ActViewProjects")) {
        // Each of these two commands shows its panel when hidden and hides it when shown.
        PnlPlan->setVisible(PnlPlan->isHidden());
    } else if (name == QLatin1String("ActWBSDetails")) {
        PnlEditor->setVisible(PnlEditor->isHidden());
    } else if (name == QLatin1String("ActPlanSearch")) {
        ToggleSearchPanel();
    } else if (name == QLatin1String("ActPlanOpenFile")) {
        OpenFile();
    }
}

// The editor's state is the module's state.
TEditorState TframeWorkItemList::EditorState() const {
    return EditPIM->State();
}

// Repaints both trees from the rows held now; nothing is read again.
void TframeWorkItemList::RepaintList() {
    SubPlanTree->viewport()->update();
    MainPlanTree->viewport()->update();
}

// False when the user cancels the save question, which keeps the user in this module.
bool TframeWorkItemList::ReleaseModule() {
    return ConfirmLeaveEditor();
}

// The flag tells listeners whether the list drove the change (true) or the plan or a command did
// (false).
void TframeWorkItemList::Notify(bool fromItemList) {
    Q_EMIT StateChanged(fromItemList);
}

// ------------------------------------------------------------- selection

QString TframeWorkItemList::CurrentPlanUid() const {
    // Empty when no plan row is chosen.
    const auto node = PlanCurrent();
    return node ? node->UniqueId : QString();
}

// Empty when no list row is chosen.
QString TframeWorkItemList::CurrentListUid() const {
    const auto node = ListCurrent();
    return node ? node->UniqueId : QString();
}

// Takes the first chosen plan row; its position indexes plan_'s items, so plan_ and planModel_
// must hold the same collection, as Reload makes them.
std::optional<MicroContentNode> TframeWorkItemList::PlanCurrent() const {
    const QModelIndexList chosen = MainPlanTree->selectionModel()->selectedRows();
    if (chosen.isEmpty() || !plan_) {
        return std::nullopt;
    }
    const int position = planModel_->PositionOf(chosen.constFirst());
    return plan_->Items()[static_cast<std::size_t>(position)];
}

// The current index counts only while its row is also selected; otherwise the last row
// ListSelection returns is used, or none.
std::optional<MicroContentNode> TframeWorkItemList::ListCurrent() const {
    const QModelIndex current = SubPlanTree->currentIndex();
    const int position =
        current.isValid() && SubPlanTree->selectionModel()->isRowSelected(current.row(), {})
            ? listModel_->PositionAt(current.row())
            : -1;
    if (position >= 0) {
        return list_->Items()[static_cast<std::size_t>(position)];
    }
    const auto selection = ListSelection();
    return selection.empty() ? std::nullopt : std::optional(selection.back());
}

// Rows the model maps to no position (-1) are left out, so the result can be shorter than the
// selection.
std::vector<MicroContentNode> TframeWorkItemList::ListSelection() const {
    std::vector<MicroContentNode> nodes;
    if (!list_) {
        return nodes;
    }
    for (const QModelIndex& row : SubPlanTree->selectionModel()->selectedRows()) {
        const int position = listModel_->PositionAt(row.row());
        if (position >= 0) {
            nodes.push_back(list_->Items()[static_cast<std::size_t>(position)]);
        }
    }
    return nodes;
}

// Rows the list model holds now, not all that list_ could read.
int TframeWorkItemList::ListRowCount() const {
    return listModel_->rowCount();
}

int TframeWorkItemList::PlanTopLevelCount() const {
    return planModel_->rowCount();
}

// An eco key, when given, is looked up instead of the unique id. The search runs twice at most:
// once on the items read now, then after a Reload for items made elsewhere since. Each pass opens
// the plan down to the item's parent, then reads that parent's further children until the item
// appears or none are left.
bool TframeWorkItemList::ShowItem(const QString& key, const QString& uniqueId) {
    if (!plan_) {
        return false;
    }
    const auto find = [&] {
        return !key.isEmpty() ? plan_->FindEco(key) : plan_->FindUnique(uniqueId);
    };
    int position = find();
    for (int attempt = 0; position < 0 && attempt < 2; ++attempt) {
        if (attempt > 0) {
            Reload(); // made in another module since the last reading
        }
        // Not read yet: the plan's branches down to it are read, then the
        // rows beside it.
        const QStringList path = plan_->PathTo(key, uniqueId);
        position = find();
        // The path ends with the item itself, so all but its last entry are opened; the entry
        // before the last names the parent, which is looked up as an eco key.
        if (position < 0 && path.size() > 1 && planModel_->OpenPath(path.mid(0, path.size() - 1))) {
            position = find();
            const int parent = plan_->FindEco(path.at(path.size() - 2));
            while (position < 0 && parent >= 0 && plan_->MoreChildren(parent)) {
                plan_->ReadChildren(parent);
                position = find();
            }
        }
    }
    if (position < 0) {
        return false;
    }
    // Copied, because selecting rows can reload and replace the collection it came from.
    const MicroContentNode node = plan_->Items()[static_cast<std::size_t>(position)];
    // A row chosen already changes no selection: the editor is told here.
    const auto shownInEditor = [&] {
        const auto shown = EditPIM->Node();
        // While the user is editing the editor keeps its work; otherwise it is loaded only if it
        // shows another item.
        if (!Editing(EditPIM->State()) && (!shown || shown->UniqueId != node.UniqueId)) {
            ShowInEditor(node);
            Notify(true);
        }
        return true;
    };
    // The plan is tried only when the item is not in the list.
    if (SelectInList(node.UniqueId) || SelectInPlan(node.UniqueId)) {
        return shownInEditor();
    }
    // Below an activity or subject: its owner in the plan, the item in the
    // list of what lies below it.
    if (!search_.isEmpty()) {
        EdtSearch->clear();
        ApplySearch();
    }
    const int parent = plan_->FindEco(node.ParentId);
    if (parent >= 0) {
        // Choosing the owner fills the list with what lies below it, where the item is then
        // chosen.
        SelectInPlan(plan_->Items()[static_cast<std::size_t>(parent)].UniqueId);
    }
    return SelectInList(node.UniqueId) && shownInEditor();
}

void TframeWorkItemList::ExpandPlan(const QModelIndex& at) {
    // Children are read before the view expands, so the branch opens with its rows.
    planModel_->Open(at);
    MainPlanTree->expand(at);
}

// False for an empty id or an item that cannot be reached in the plan.
bool TframeWorkItemList::SelectInPlan(const QString& uniqueId) {
    if (!plan_ || uniqueId.isEmpty()) {
        return false;
    }
    QModelIndex at = planModel_->IndexOf(plan_->FindUnique(uniqueId));
    // When plan_ holds search results the missing branch is not opened from its path.
    if (!at.isValid() && !plan_->Searched()) {
        // In a branch not read yet.
        const QStringList path = plan_->PathTo(QString(), uniqueId);
        if (path.size() > 1 && planModel_->OpenPath(path.mid(0, path.size() - 1))) {
            at = planModel_->IndexOf(plan_->FindUnique(uniqueId));
        }
    }
    if (!at.isValid()) {
        return false;
    }
    // Ancestors are gathered from the item upwards and opened from the top down, so each parent is
    // open before its child.
    std::vector<QModelIndex> above;
    for (QModelIndex up = at.parent(); up.isValid(); up = up.parent()) {
        above.push_back(up);
    }
    for (auto up = above.rbegin(); up != above.rend(); ++up) {
        ExpandPlan(*up);
    }
    // Replaces the selection with this one row; unless quiet_ is set, PlanSelectionChanged
    // follows.
    MainPlanTree->selectionModel()->setCurrentIndex(at, QItemSelectionModel::ClearAndSelect |
                                                            QItemSelectionModel::Rows);
    MainPlanTree->scrollTo(at);
    return true;
}

bool TframeWorkItemList::SelectInList(const QString& uniqueId) {
    // Rows read since the list was shown (by an item opened from elsewhere).
    listModel_->CatchUp();
    // A missing item or list_ gives -1 and false, with the selection left as it was.
    const int row = list_ ? listModel_->RowOf(list_->FindUnique(uniqueId)) : -1;
    if (row < 0) {
        return false;
    }
    const QModelIndex at = listModel_->index(row, 0);
    SubPlanTree->selectionModel()->setCurrentIndex(at, QItemSelectionModel::ClearAndSelect |
                                                           QItemSelectionModel::Rows);
    SubPlanTree->scrollTo(at);
    return true;
}

// True when there is nothing unsaved, when Yes saves successfully or when No discards; a cancelled
// or closed question returns false and callers then put back their old selection.
bool TframeWorkItemList::ConfirmLeaveEditor() {
    if (!Editing(EditPIM->State())) {
        return true;
    }
    switch (AskYesNoCancel(tr("Save changes?"))) {
    case QMessageBox::Yes:
        // A failed save returns false, so the user stays with the edits.
        return EditPIM->Save();
    case QMessageBox::No:
        EditPIM->SetState(TEditorState::Showing);
        // Reloads the stored item; a new item has no node, so the editor goes empty.
        ShowInEditor(EditPIM->Node());
        Notify(true);
        return true;
    default:
        return false;
    }
}

void TframeWorkItemList::PlanSelectionChanged() {
    if (quiet_) {
        return;
    }
    // The user kept the edits: the plan item shown before is chosen again quietly.
    if (!ConfirmLeaveEditor()) {
        quiet_ = true;
        SelectInPlan(shownPlanUid_);
        quiet_ = false;
        return;
    }
    const auto node = PlanCurrent();
    shownPlanUid_ = node ? node->UniqueId : QString();
    // quiet_ keeps the list's reset from calling ListSelectionChanged, and clearing shownListUid_
    // afterwards makes the next list choice count as new.
    quiet_ = true;
    searchAtTop_ = false;
    ShowListFor(node);
    quiet_ = false;
    shownListUid_.clear();
    // The chosen activity or subject is shown beside its list.
    ShowInEditor(node);
    Notify(false);
}

void TframeWorkItemList::ListSelectionChanged() {
    if (quiet_) {
        return;
    }
    const QString wanted = CurrentListUid();
    // A click that leaves the same item current, such as widening the selection, changes nothing.
    if (wanted == shownListUid_) {
        return;
    }
    if (!ConfirmLeaveEditor()) {
        quiet_ = true;
        // The row shown before may be gone after a reload; then nothing stays chosen.
        if (!SelectInList(shownListUid_)) {
            SubPlanTree->clearSelection();
        }
        quiet_ = false;
        return;
    }
    shownListUid_ = wanted;
    const auto node = ListCurrent();
    // A kind the editor does not show leaves the editor as it was, though shownListUid_ moves on.
    if (node && IsEditable(node->Kind)) {
        ShowInEditor(node);
    }
    Notify(true);
}

void TframeWorkItemList::ShowInEditor(const std::optional<MicroContentNode>& node) {
    // Items the editor does not take leave it empty in the Nothing state.
    if (!node || !IsEditable(node->Kind)) {
        EditPIM->SetNode(std::nullopt);
        EditPIM->SetState(TEditorState::Nothing);
        return;
    }
    EditPIM->SetNode(node);
    // An existing item is shown, so no parent is kept from a previous new item.
    EditPIM->SetParentNode(std::nullopt);
    EditPIM->SetState(TEditorState::Showing);
    EditPIM->Load(static_cast<TNodeKind>(node->Kind));
}

// -------------------------------------------------------------- commands

void TframeWorkItemList::NewTopLevelItem() {
    // Always a new activity with no parent, which places it at the top level.
    if (!ConfirmLeaveEditor()) {
        return;
    }
    EditPIM->SetParentNode(std::nullopt);
    EditPIM->SetNode(std::nullopt);
    EditPIM->SetState(TEditorState::New);
    EditPIM->Load(nkActivity);
    Notify(false);
}

void TframeWorkItemList::NewItem(TNodeKind kind) {
    // The parent is the plan's chosen item, even when a list row is chosen; it is checked before
    // any save question is asked.
    const auto parent = PlanCurrent();
    if (!parent) {
        ShowInfo(this, tr("Please select a parent node first."));
        return;
    }
    if (!ConfirmLeaveEditor()) {
        return;
    }
    EditPIM->SetParentNode(parent);
    EditPIM->SetNode(std::nullopt);
    EditPIM->SetState(TEditorState::New);
    EditPIM->Load(kind);
    Notify(false);
}

void TframeWorkItemList::ImportFile() {
    const auto parent = PlanCurrent();
    if (!parent) {
        ShowInfo(this, tr("Please select a parent node first."));
        return;
    }
    // Stops without a word when the user keeps the edits or no database is connected.
    if (!ConfirmLeaveEditor() || !app_.HasConnection()) {
        return;
    }
    const QStringList paths = ChooseOpenFiles(this, tr("Import File"));
    if (paths.isEmpty()) {
        return;
    }
    if (paths.size() == 1) {
        // One file: the editor takes its title, text and tags before it is stored.
        EditPIM->SetParentNode(parent);
        EditPIM->NewFileItem(paths.constFirst());
        Notify(false);
        return;
    }
    // Several files are stored one by one without the editor; last keeps the id of the last stored
    // one, for selecting after the reload.
    QString last;
    QStringList failed;
    for (const QString& path : paths) {
        TFileImport request;
        request.sourcePath = path;
        request.ownerId = app_.CurrentUserId;
        request.memberNo = app_.CurrentMemberNo;
        request.owningPostId = parent->EcoId;
        TFileImportOutcome outcome;
        // A failed command ends the loop, and the remaining files are not tried; a file that fails
        // within the import only adds its message.
        if (!RunCommand(this, [&] { outcome = app_.FileStore()->Import(request); })) {
            break;
        }
        if (outcome.Ok()) {
            last = outcome.itemId;
        } else {
            failed.append(outcome.message);
        }
    }
    // Runs also after a break, so what was stored shows. Example: of three files the second fails;
    // the first and third are stored, the third is chosen and the error names the second.
    Reload();
    SelectInList(last);
    TellOthers();
    // Each file is whole or not there; those not there are named at once.
    if (!failed.isEmpty()) {
        ShowError(this, failed.join(u'\n'));
    }
}

bool TframeWorkItemList::Save() {
    // Nothing unsaved: false, and no save is tried.
    if (!Editing(EditPIM->State())) {
        return false;
    }
    // Set only while the command saves, so ItemSaved chooses the new item after a Save command but
    // not after a save from the leave question, where the user is moving elsewhere.
    savingByCommand_ = true;
    const bool saved = EditPIM->Save();
    savingByCommand_ = false;
    Notify(false);
    return saved;
}

void TframeWorkItemList::Cancel() {
    // Read before the state is set to Showing, to know whether a new item was being made.
    const TEditorState state = EditPIM->State();
    if (!Editing(state)) {
        return;
    }
    EditPIM->SetState(TEditorState::Showing);
    if (state == TEditorState::New) {
        // A dropped new item has nothing to show, so the chosen list row is shown, or else the
        // plan item.
        const auto listed = ListCurrent();
        ShowInEditor(listed ? listed : PlanCurrent());
    } else {
        // Edits are dropped by loading the stored item again.
        ShowInEditor(EditPIM->Node());
    }
    Notify(false);
}

void TframeWorkItemList::ItemSaved(const MicroContentNode& node, TEditorState savedFrom) {
    if (savedFrom == TEditorState::New) {
        // The new row takes its place with the next reading; not now, as a
        // selection change may be under way.
        if (savingByCommand_) {
            selectAfterReload_ = node.UniqueId;
        }
        TellOthers();
        // A zero timer runs the reload after the current event returns; selectAfterReload_ is
        // cleared before selecting, so a selection change cannot use it twice.
        QTimer::singleShot(0, this, [this] {
            Reload();
            if (!selectAfterReload_.isEmpty()) {
                const QString wanted = selectAfterReload_;
                selectAfterReload_.clear();
                if (!SelectInList(wanted) && !SelectInPlan(wanted)) {
                    // Numbered last: on the list's last page.
                    listModel_->ShowRows(std::numeric_limits<int>::max());
                    SelectInList(wanted);
                }
            }
        });
        return;
    }
    // With no search list_ and plan_ are one object, so it is patched twice and both models are
    // told each time; without a search only the plan is patched.
    for (TWorkItems* items : {plan_.get(), list_.get()}) {
        const int position = items != nullptr ? items->FindUnique(node.UniqueId) : -1;
        if (position < 0) {
            continue;
        }
        MicroContentNode& row = items->At(position);
        row.Title = node.Title;
        row.Modified = node.Modified;
        row.Text1 = node.Text1;
        // Only post kinds carry priority and status over from the editor.
        if (IsPostKind(row.Kind)) {
            row.Priority = node.Priority;
            row.Status = node.Status;
        }
        if (items == plan_.get()) {
            planModel_->Changed(position);
        }
        if (items == list_.get()) {
            listModel_->Changed(position);
        }
    }
    TellOthers();
    Notify(true);
}

// Deletes the list's chosen rows, never the plan's, after a question naming each title.
void TframeWorkItemList::DeleteSelected() {
    const std::vector<MicroContentNode> chosen = ListSelection();
    if (chosen.empty()) {
        ShowInfo(this, tr("Please select one record first."));
        return;
    }
    QString question = tr("Confirm to delete?");
    for (const MicroContentNode& node : chosen) {
        question += QLatin1Char('\n') + node.Title;
    }
    if (AskYesNo(this, question) != QMessageBox::Yes || !app_.HasConnection()) {
        return;
    }
    const QString folder = app_.FileManager()->GetFilesFolder();
    // The command's outcome is not checked; the reload after it shows what is stored.
    RunCommand(this, [&] { app_.ActivityManager()->DeleteItems(chosen, folder); });
    const auto shown = EditPIM->Node();
    // The editor empties if it showed a deleted item, so it holds no removed node.
    for (const MicroContentNode& node : chosen) {
        if (shown && shown->UniqueId == node.UniqueId) {
            EditPIM->SetNode(std::nullopt);
            EditPIM->SetState(TEditorState::Nothing);
        }
    }
    // Cleared so the row chosen after the reload counts as new.
    shownListUid_.clear();
    Reload();
    TellOthers();
    Notify(true);
}

void TframeWorkItemList::Move(TMoveDirection direction) {
    // Moves the list's current row only; non-post kinds, no connection or a kept edit stop the
    // move silently.
    const auto node = ListCurrent();
    if (!node) {
        ShowInfo(this, tr("Please select one record first."));
        return;
    }
    if (!IsPostKind(node->Kind) || !app_.HasConnection() || !ConfirmLeaveEditor()) {
        return;
    }
    bool changed = false;
    const bool done =
        RunCommand(this, [&] { changed = app_.ActivityManager()->Move(node->EcoId, direction); });
    // A failed move was rolled back: the trees show what is stored.
    if (changed || !done) {
        Reload();
        TellOthers();
    }
}

void TframeWorkItemList::OpenFile() {
    const auto node = ListCurrent();
    if (!node || !IsFileKind(node->Kind) || !app_.HasConnection()) {
        return;
    }
    // An existing file is opened with the system's handler for it.
    const QString path = app_.FileManager()->PathOfItem(*node);
    const QFileInfo file(path);
    if (!path.isEmpty() && file.isFile()) {
        OpenAddress(this, QUrl::fromLocalFile(file.absoluteFilePath()));
        return;
    }
    if (AskYesNo(this, tr("File does not exists. Open the file location?")) != QMessageBox::Yes) {
        return;
    }
    // The expected file's folder is offered; with no path, or when that folder is missing, the
    // files folder is opened instead.
    QString folder = file.absolutePath();
    if (path.isEmpty() || !QFileInfo(folder).isDir()) {
        folder = app_.FileManager()->GetFilesFolder();
    }
    OpenAddress(this, QUrl::fromLocalFile(folder));
}

void TframeWorkItemList::ToggleSearchPanel() {
    // Showing the panel puts focus on the field; hiding it also drops an active search and reads
    // the full plan again.
    PnlSearch->setVisible(PnlSearch->isHidden());
    if (PnlSearch->isVisible()) {
        EdtSearch->setFocus();
        return;
    }
    EdtSearch->clear();
    if (!search_.isEmpty()) {
        search_.clear();
        Reload();
    }
}

void TframeWorkItemList::ApplySearch() {
    // An empty trimmed text means no search, and the reload makes list_ share plan_ again.
    search_ = EdtSearch->text().trimmed();
    // Matches are shown from the top until a plan click or plan selection narrows them.
    searchAtTop_ = true;
    Reload();
}

// Picks what the list shows. No search: the rows below the plan item, or from the top when none is
// chosen (-1). All matches checked: every match. Right after a search, or with no plan item:
// matches from the top. Otherwise: the matches that are children of the plan item's eco id.
void TframeWorkItemList::ShowListFor(const std::optional<MicroContentNode>& planItem) {
    if (search_.isEmpty()) {
        listModel_->ShowBelow(planItem ? plan_->FindUnique(planItem->UniqueId) : -1);
    } else if (ChkAllMatches->isChecked()) {
        listModel_->ShowAll();
    } else if (searchAtTop_ || !planItem) {
        listModel_->ShowBelow(-1);
    } else {
        listModel_->ShowChildrenOf(planItem->EcoId);
    }
    // A new list content keeps the sort the user chose on its header.
    const int sorted = SubPlanTree->header()->sortIndicatorSection();
    if (sorted >= 0 && sorted < TWorkItemListModel::kColumnCount) {
        listModel_->sort(sorted, SubPlanTree->header()->sortIndicatorOrder());
    }
}

void TframeWorkItemList::TellOthers() {
    // Sent with this frame as sender, so its own handler skips it.
    TWorkItemNews::Of(app_).Tell(this);
}

void TframeWorkItemList::ItemsChangedElsewhere() {
    // A hidden frame only marks itself stale; showEvent reads again when it is next shown.
    if (!isVisible()) {
        stale_ = true;
        return;
    }
    stale_ = false;
    Reload();
    // The item shown may be one that changed.
    const auto shown = EditPIM->Node();
    // Only an item being shown is refreshed; unsaved edits are left alone.
    if (EditPIM->State() == TEditorState::Showing && shown) {
        std::optional<MicroContentNode> now;
        // The plan's copy is taken before the list's; an item found in neither empties the editor.
        for (const TWorkItems* items : {plan_.get(), list_.get()}) {
            const int position = items->FindUnique(shown->UniqueId);
            if (position >= 0 && !now) {
                now = items->Items()[static_cast<std::size_t>(position)];
            }
        }
        ShowInEditor(now);
        Notify(true);
    }
}

void TframeWorkItemList::showEvent(QShowEvent* event) {
    TModuleFrame::showEvent(event);
    if (stale_) {
        ItemsChangedElsewhere();
    }
}

// Moves the dragged records to the top level when target is negative, else under the target row,
// one record at a time.
void TframeWorkItemList::RecordsDropped(const QStringList& ecoIds, int target, bool fromPlan) {
    TWorkItems* targets = fromPlan ? plan_.get() : list_.get();
    if (targets == nullptr || !app_.HasConnection()) {
        return;
    }
    // A dragged row is read in the list or the plan, or both.
    const auto dragged = [this](const QString& ecoId) -> const MicroContentNode* {
        for (const TWorkItems* items : {plan_.get(), list_.get()}) {
            const int position = items->FindEco(ecoId);
            if (position >= 0) {
                return &items->Items()[static_cast<std::size_t>(position)];
            }
        }
        return nullptr;
    };
    bool moved = false;
    if (target < 0) {
        // Onto no item: to the top level, with the next free number there.
        RunCommand(this, [&] {
            for (const QString& ecoId : ecoIds) {
                const MicroContentNode* node = dragged(ecoId);
                if (node == nullptr) {
                    continue;
                }
                const int kind = node->Kind;
                // Kind nkAddressBook is never moved to the top.
                if (kind != nkAddressBook) {
                    // The call comes before || moved, so every record is moved even once moved is
                    // true.
                    moved = app_.ActivityManager()->MoveToTop(kind, ecoId) || moved;
                }
            }
        });
        Reload();
        TellOthers();
        return;
    }
    // Copied before the command, as Reload then replaces the collection it came from.
    const MicroContentNode parent = targets->Items()[static_cast<std::size_t>(target)];
    RunCommand(this, [&] {
        for (const QString& ecoId : ecoIds) {
            const MicroContentNode* node = dragged(ecoId);
            // A record dropped onto itself, and kind nkAddressBook, are skipped.
            if (node == nullptr || node->EcoId == parent.EcoId || node->Kind == nkAddressBook) {
                continue;
            }
            moved =
                (IsPostKind(node->Kind)
                     ? app_.ActivityManager()->MoveTo(ecoId, parent.EcoId)
                     : app_.ActivityManager()->AttachFileItem(node->Kind, ecoId, parent.EcoId)) ||
                moved;
        }
    });
    // Also after a failure: what moved before it stays moved, and shows so,
    // in the branch it went to.
    Reload();
    // The target branch is looked up in the new plan and opened only if something moved.
    const QModelIndex into = planModel_->IndexOf(plan_->FindEco(parent.EcoId));
    if (moved && into.isValid()) {
        ExpandPlan(into);
    }
    TellOthers();
}

void TframeWorkItemList::LoadItems(TWorkItems& items, const QString& search) {
    // Without a connection the collection stays empty and the trees show nothing.
    if (app_.HasConnection()) {
        items.Load(*app_.MicroManager(), app_.Factory()->Connection()->Database(),
                   app_.CurrentUserId, app_.CurrentUserId, search);
    }
}

// Reads plan_ and list_ anew while keeping what the user sees: the chosen plan and list items, the
// open branches and the number of list rows read.
void TframeWorkItemList::Reload() {
    const QString planUid = CurrentPlanUid();
    const QString listUid = CurrentListUid();
    // As many rows as were read before, so that the chosen one is there.
    const int listRows = listModel_->rowCount();
    // The branches open now stay open.
    QStringList expanded;
    // Walks only into open branches, since a closed branch's children are not shown open.
    std::function<void(const QModelIndex&)> walk = [&](const QModelIndex& parent) {
        for (int row = 0; row < planModel_->rowCount(parent); ++row) {
            const QModelIndex at = planModel_->index(row, 0, parent);
            if (MainPlanTree->isExpanded(at)) {
                expanded.append(
                    plan_->Items()[static_cast<std::size_t>(planModel_->PositionOf(at))].UniqueId);
                walk(at);
            }
        }
    };
    if (plan_) {
        walk(QModelIndex());
    }
    // Keeps both selection handlers out while the models are replaced; the editor is not changed
    // here.
    quiet_ = true;
    plan_ = std::make_shared<TWorkItems>();
    RunCommand(this, [&] { LoadItems(*plan_, QString()); });
    if (search_.isEmpty()) {
        // Without a search the list reads from the plan's own collection, so both models share one
        // object.
        list_ = plan_;
    } else {
        list_ = std::make_shared<TWorkItems>();
        RunCommand(this, [&] { LoadItems(*list_, search_); });
    }
    planModel_->SetItems(plan_);
    listModel_->SetItems(list_);
    for (const QString& uid : expanded) {
        const QModelIndex at = planModel_->IndexOf(plan_->FindUnique(uid));
        if (at.isValid()) {
            ExpandPlan(at);
        }
    }
    // If the old plan item is gone the first top-level item is chosen instead.
    if (!SelectInPlan(planUid) && !plan_->TopLevel().empty()) {
        SelectInPlan(plan_->Items()[static_cast<std::size_t>(plan_->TopLevel().front())].UniqueId);
    }
    const auto plan = PlanCurrent();
    // Kept so a cancelled leave question in PlanSelectionChanged goes back to this item.
    shownPlanUid_ = plan ? plan->UniqueId : QString();
    ShowListFor(plan);
    // Example: 120 rows were showing and the chosen row was the 110th; at least 120 rows are asked
    // for again, so SelectInList can find it.
    listModel_->ShowRows(listRows);
    SelectInList(listUid);
    // Taken from what is chosen now, which is empty when the old list item is gone.
    shownListUid_ = CurrentListUid();
    quiet_ = false;
}

} // namespace tavlo::ui
