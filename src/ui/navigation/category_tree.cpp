/*
 * Shows a user's categories, and optionally their videos, as a tree view over a hand-built item
 * model, and moves categories and content by drag and drop. TCategoryTreeModel stores every node
 * in one vector whose index is the node id, carried as each QModelIndex's internal id, with a
 * child id list per node plus a top list. Ids stay valid only until the next BeginReset.
 * TWriterCatVTree::Load rebuilds the model through RefillTree from the category manager, tracks
 * the current row and its parent, and reloads whenever a category change event arrives. A drop
 * either refiles posts from a post list, or stores a new parent and moves the node to the end of
 * the target's children.
 */
#include "category_tree.h"

#include "category_events.h"

#include "managers/category_manager.h"
#include "managers/micro_manager.h"
#include "model/categories.h"
#include "services/tavlo_application.h"
#include "ui/widgets/run_command.h"

#include <QCoreApplication>
#include <QDrag>
#include <QDragEnterEvent>
#include <QDragMoveEvent>
#include <QDropEvent>
#include <QMimeData>

#include <algorithm>
#include <unordered_map>

namespace tavlo::ui {

namespace {

const QString kOwnClass = QStringLiteral("TWriterCatVTree");
const QString kPostListClass = QStringLiteral("TBlogVirtualTree");

bool IsContentKind(unsigned char kind) {
    return kind == nkNote || kind == nkDocument || kind == nkFlash || kind == nkVideo;
}

} // namespace

// Expands every ancestor first so the node is visible, then makes it current, which also updates
// the tree's selected_ through currentChanged.
void FocusNode(QTreeView& view, const QModelIndex& index) {
    for (QModelIndex up = index.parent(); up.isValid(); up = up.parent()) {
        view.expand(up);
    }
    view.setCurrentIndex(index);
    view.scrollTo(index);
}

// Type-ahead search. It walks the nodes in display order from the focused node, wrapping to the
// top, and focuses the first title that starts with the typed prefix, ignoring case. Example: with
// order A, B, C and B focused, a fresh prefix tries C, A, then B. A prefix that Add reports as
// extended starts at B itself, so B stays focused while it still matches.
void SearchNodes(QTreeView& view, const TCategoryTreeModel& model, TTypedPrefix& typed,
                 const QString& search) {
    if (search.isEmpty()) {
        return;
    }
    bool fresh = false;
    const QString prefix = typed.Add(search, &fresh);
    const std::vector<int> order = model.PreOrder();
    if (order.empty()) {
        return;
    }
    const int current = model.IdOf(view.currentIndex());
    size_t start = 0;
    if (current >= 0) {
        // A current id missing from the order gives start = size, which the modulo below turns
        // into 0.
        start = static_cast<size_t>(std::find(order.begin(), order.end(), current) - order.begin());
        // A new search goes on after the focused node; a longer prefix may stay on it.
        if (fresh) {
            ++start;
        }
    }
    for (size_t k = 0; k < order.size(); ++k) {
        const int id = order[(start + k) % order.size()];
        if (model.NodeAt(id).Row.Title.startsWith(prefix, Qt::CaseInsensitive)) {
            FocusNode(view, model.IndexOf(id));
            return;
        }
    }
}

// Wraps the fill in a model reset and ends the reset even when the fill throws, so the model is
// never left inside a reset. It then expands and focuses the node id the fill returns, if any.
int RefillTree(QTreeView& view, TCategoryTreeModel& model, const std::function<int()>& fill) {
    model.BeginReset();
    int top = -1;
    try {
        top = fill();
    } catch (...) {
        model.EndReset();
        throw;
    }
    model.EndReset();
    if (top >= 0) {
        const QModelIndex index = model.IndexOf(top);
        view.expand(index);
        view.setCurrentIndex(index);
    }
    return top;
}

// Builds the row for the root category. NodeFlag "0" is what the delete button and the reload
// check to recognise the root. The unique id fills both id slots, and the category object stays
// attached.
MicroContentNode TopCategoryRow(const std::shared_ptr<TSubjectCategory>& category) {
    MicroContentNode row;
    row.Kind = nkCategory;
    row.NodeFlag = QStringLiteral("0");
    row.ItemFlag = 1;
    row.EcoId = category->ECO_ID;
    row.Title = category->Title;
    row.UniqueId = category->UniqueID;
    row.UniqueId2 = category->UniqueID;
    row.CategoryObject = category;
    return row;
}

// Copies the node's row and its parent's row, using an empty row for a top node. An invalid index
// leaves both outputs as they were.
void RowsAt(const TCategoryTreeModel& model, const QModelIndex& index, MicroContentNode& row,
            MicroContentNode& parentRow) {
    const int id = model.IdOf(index);
    if (id < 0) {
        return;
    }
    row = model.NodeAt(id).Row;
    const int parent = model.NodeAt(id).Parent;
    parentRow = parent >= 0 ? model.NodeAt(parent).Row : MicroContentNode();
}

// ------------------------------------------------------------------ model

void TCategoryTreeModel::BeginReset() {
    // Nodes are cleared only after beginResetModel, so every id and QModelIndex from before is
    // treated as invalid from now on.
    beginResetModel();
    nodes_.clear();
    top_.clear();
}

void TCategoryTreeModel::EndReset() {
    endResetModel();
}

// Records the node as the last child of parent, with -1 meaning top level. The id is its position
// in nodes_, and Place is its row among its siblings. No insert signals are sent, so this runs
// between BeginReset and EndReset.
int TCategoryTreeModel::AddNode(int parent, MicroContentNode row) {
    const int id = NodeCount();
    std::vector<int>& siblings =
        parent < 0 ? top_ : nodes_.at(static_cast<size_t>(parent)).Children;
    Node node;
    node.Row = std::move(row);
    node.Parent = parent;
    node.Place = static_cast<int>(siblings.size());
    // The child list grows before nodes_ does: growing nodes_ can reallocate it and leave siblings
    // dangling.
    siblings.push_back(id);
    nodes_.push_back(std::move(node));
    return id;
}

const std::vector<int>& TCategoryTreeModel::ChildrenOf(int parent) const {
    return parent < 0 ? top_ : nodes_.at(static_cast<size_t>(parent)).Children;
}

std::vector<int>& TCategoryTreeModel::ChildrenOf(int parent) {
    return parent < 0 ? top_ : nodes_.at(static_cast<size_t>(parent)).Children;
}

// Rewrites Place from the list positions, because index() and IndexOf rely on Place matching the
// row after a removal or append.
void TCategoryTreeModel::Renumber(int parent) {
    const std::vector<int>& children = ChildrenOf(parent);
    for (size_t i = 0; i < children.size(); ++i) {
        nodes_[static_cast<size_t>(children[i])].Place = static_cast<int>(i);
    }
}

// Makes the node the last child of newParent, with Qt's move signals around the list change. It
// then points the row's parent fields (for a category) or category fields (for content) at the new
// parent.
void TCategoryTreeModel::MoveToEnd(int id, int newParent) {
    Node& node = nodes_.at(static_cast<size_t>(id));
    const int oldParent = node.Parent;
    const int place = node.Place;
    const auto count = static_cast<int>(ChildrenOf(newParent).size());
    // Already the last child: nothing to move.
    const bool moves = beginMoveRows(IndexOf(oldParent), place, place, IndexOf(newParent), count);
    if (moves) {
        std::vector<int>& from = ChildrenOf(oldParent);
        from.erase(from.begin() + place);
        ChildrenOf(newParent).push_back(id);
        node.Parent = newParent;
        Renumber(oldParent);
        Renumber(newParent);
    }
    // The row fields are updated even when no rows moved. Example: a last child dropped on its own
    // parent; beginMoveRows refuses that no-op move and the lists stay, yet the fields are still
    // rewritten.
    if (newParent >= 0) {
        const MicroContentNode& parentRow = NodeAt(newParent).Row;
        if (node.Row.Kind == nkCategory) {
            node.Row.ParentId = parentRow.EcoId;
            node.Row.ParentUid = parentRow.UniqueId;
        } else {
            node.Row.CategoryId = parentRow.EcoId;
            node.Row.CategoryUid = parentRow.UniqueId;
            node.Row.CategoryTitle = parentRow.Title;
        }
    }
    if (moves) {
        endMoveRows();
    }
}

// Accepts only valid indexes of this model. An internal id at or beyond the current node count
// gives -1.
int TCategoryTreeModel::IdOf(const QModelIndex& index) const {
    if (!index.isValid() || index.model() != this) {
        return -1;
    }
    const auto id = static_cast<int>(index.internalId());
    return id < NodeCount() ? id : -1;
}

// The row comes from Place, which Renumber keeps current.
QModelIndex TCategoryTreeModel::IndexOf(int id) const {
    if (id < 0 || id >= NodeCount()) {
        return {};
    }
    return createIndex(nodes_[static_cast<size_t>(id)].Place, 0, static_cast<quintptr>(id));
}

// Counts ancestors: the root is 0 and its children are 1.
int TCategoryTreeModel::Level(int id) const {
    int level = 0;
    for (int p = NodeAt(id).Parent; p >= 0; p = NodeAt(p).Parent) {
        ++level;
    }
    return level;
}

// Also true when id equals ancestor, which is how a drop onto the dragged node itself is caught.
bool TCategoryTreeModel::IsInSubtree(int id, int ancestor) const {
    for (int p = id; p >= 0; p = NodeAt(p).Parent) {
        if (p == ancestor) {
            return true;
        }
    }
    return false;
}

// Scans every id in order, and the first node with both kind and unique id matching wins.
int TCategoryTreeModel::FindByUniqueId(unsigned char kind, const QString& uniqueId) const {
    if (uniqueId.isEmpty()) {
        return -1;
    }
    for (int id = 0; id < NodeCount(); ++id) {
        const MicroContentNode& row = NodeAt(id).Row;
        if (row.Kind == kind && row.UniqueId == uniqueId) {
            return id;
        }
    }
    return -1;
}

// Iterative depth-first walk in display order. Children are pushed in reverse so the first child
// pops first. Example: top R with children A and B, where A has child C, gives R, A, C, B.
std::vector<int> TCategoryTreeModel::PreOrder() const {
    std::vector<int> order;
    order.reserve(nodes_.size());
    std::vector<int> pending(top_.rbegin(), top_.rend());
    while (!pending.empty()) {
        const int id = pending.back();
        pending.pop_back();
        order.push_back(id);
        const auto& children = NodeAt(id).Children;
        pending.insert(pending.end(), children.rbegin(), children.rend());
    }
    return order;
}

void TCategoryTreeModel::SetCheckMarks(bool on) {
    if (checkMarks_ == on) {
        return;
    }
    // Uses a full reset because turning marks on or off changes the check state and flags of every
    // row.
    beginResetModel();
    checkMarks_ = on;
    endResetModel();
}

// Marks id and clears every other node, except nodes with the same ECO_ID, which keep their mark.
// -1 clears all. Only nodes whose mark changed get dataChanged.
void TCategoryTreeModel::CheckOnly(int id) {
    const QString key = id >= 0 ? NodeAt(id).Row.EcoId : QString();
    for (int i = 0; i < NodeCount(); ++i) {
        Node& node = nodes_[static_cast<size_t>(i)];
        const bool before = node.Checked;
        if (i == id) {
            node.Checked = true;
        } else if (id < 0 || node.Row.EcoId != key) {
            node.Checked = false;
        }
        if (node.Checked != before) {
            const QModelIndex changed = IndexOf(i);
            Q_EMIT dataChanged(changed, changed, {Qt::CheckStateRole});
        }
    }
}

// Single-column model. Each index carries the child's node id, so parent() and IdOf need no
// pointers.
QModelIndex TCategoryTreeModel::index(int row, int column, const QModelIndex& parent) const {
    if (column != 0 || row < 0) {
        return {};
    }
    const int parentId = IdOf(parent);
    if (parent.isValid() && parentId < 0) {
        return {};
    }
    const auto& children = ChildrenOf(parentId);
    if (row >= static_cast<int>(children.size())) {
        return {};
    }
    return createIndex(row, 0, static_cast<quintptr>(children[static_cast<size_t>(row)]));
}

QModelIndex TCategoryTreeModel::parent(const QModelIndex& child) const {
    const int id = IdOf(child);
    return id < 0 ? QModelIndex() : IndexOf(NodeAt(id).Parent);
}

int TCategoryTreeModel::rowCount(const QModelIndex& parent) const {
    // Only column 0 has children.
    if (parent.isValid() && (parent.column() != 0 || IdOf(parent) < 0)) {
        return 0;
    }
    return static_cast<int>(ChildrenOf(parent.isValid() ? IdOf(parent) : -1).size());
}

int TCategoryTreeModel::columnCount(const QModelIndex&) const {
    return 1;
}

QVariant TCategoryTreeModel::data(const QModelIndex& index, int role) const {
    const int id = IdOf(index);
    if (id < 0) {
        return {};
    }
    const Node& node = NodeAt(id);
    switch (role) {
    case Qt::DisplayRole:
    case Qt::ToolTipRole:
        return node.Row.Title;
    case Qt::DecorationRole: {
        // Categories use image 1 and videos image 4 from images_. Other kinds, or a list too short
        // for the image, show no icon.
        const int image = node.Row.Kind == nkCategory ? 1 : node.Row.Kind == nkVideo ? 4 : -1;
        if (image >= 0 && image < images_.size()) {
            return images_.at(image);
        }
        return {};
    }
    case Qt::CheckStateRole:
        if (checkMarks_) {
            return node.Checked ? Qt::Checked : Qt::Unchecked;
        }
        return {};
    default:
        return {};
    }
}

bool TCategoryTreeModel::setData(const QModelIndex& index, const QVariant& value, int role) {
    const int id = IdOf(index);
    if (id < 0 || role != Qt::CheckStateRole || !checkMarks_) {
        return false;
    }
    // A single-choice mark is cleared only by marking another node.
    if (static_cast<Qt::CheckState>(value.toInt()) == Qt::Unchecked) {
        return false;
    }
    CheckOnly(id);
    Q_EMIT NodeChecked(id);
    return true;
}

Qt::ItemFlags TCategoryTreeModel::flags(const QModelIndex& index) const {
    const int id = IdOf(index);
    if (id < 0) {
        return Qt::NoItemFlags;
    }
    Qt::ItemFlags flags = Qt::ItemIsEnabled | Qt::ItemIsSelectable;
    const Node& node = NodeAt(id);
    // The root never moves.
    if (dragNodes_ && node.Parent >= 0) {
        flags |= Qt::ItemIsDragEnabled;
    }
    // Any category node accepts drops at the flag level, and CanDropOn decides whether a given
    // drop is allowed.
    if (node.Row.Kind == nkCategory) {
        flags |= Qt::ItemIsDropEnabled;
    }
    if (checkMarks_) {
        flags |= Qt::ItemIsUserCheckable;
    }
    return flags;
}

// ------------------------------------------------------------------- tree

TWriterCatVTree::TWriterCatVTree(TavloApplication& app, QWidget* parent)
    : QTreeView(parent)
    , app_(app)
    , model_(new TCategoryTreeModel(this)) {
    setObjectName(QStringLiteral("TWriterCatVTree"));
    setModel(model_);
    setHeaderHidden(true);
    setUniformRowHeights(true);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setSelectionMode(QAbstractItemView::SingleSelection);
    // Drag and drop is on by default, and the maintenance window turns it off.
    SetDragAndDrop(true);
    // Follows the current index through the selection model, so keyboard moves update selected_
    // just as clicks do.
    connect(selectionModel(), &QItemSelectionModel::currentChanged, this,
            [this](const QModelIndex& current) { OnCurrentChanged(current); });
    connect(this, &QAbstractItemView::clicked, this, [this] { Q_EMIT Clicked(); });
    connect(this, &QAbstractItemView::doubleClicked, this, [this] { Q_EMIT DoubleClicked(); });
    // Every tree follows the categories, whoever made or changed them.
    RegisterCategoryView(this);
}

// A tree that never became the category window leaves the pointer as it was.
TWriterCatVTree::~TWriterCatVTree() {
    // Never leave the application pointing at a destroyed tree.
    if (app_.CategoryWindow == this) {
        app_.CategoryWindow = nullptr;
    }
}

// Makes this tree the first receiver of every change message. The destructor clears the pointer
// again.
void TWriterCatVTree::RegisterAsCategoryWindow() {
    app_.CategoryWindow = this;
}

// Switches the model's drag flags and the view's drag handling together. Move is the only drop
// action.
void TWriterCatVTree::SetDragAndDrop(bool on) {
    model_->SetDragNodes(on);
    setDragEnabled(on);
    setAcceptDrops(on);
    setDropIndicatorShown(on);
    setDragDropMode(on ? QAbstractItemView::DragDrop : QAbstractItemView::NoDragDrop);
    setDefaultDropAction(Qt::MoveAction);
}

// Forgets the selection, then rebuilds the model with the user's root category on top and its
// sub-categories below it. When IncludeMicros has mtVideo, videos go under their categories.
// Finally the root is chosen. Without a root category the tree stays empty and nothing is chosen.
void TWriterCatVTree::Load() {
    selected_ = MicroContentNode();
    selectedParent_ = MicroContentNode();
    RootCategory.reset();
    Categorys.clear();
    const int top = RefillTree(*this, *model_, [&] {
        int root = -1;
        // Only member and subject trees look up a root. Any other type stays empty because
        // RootCategory was reset above.
        if (CategoryType == TCategoryType::Member || CategoryType == TCategoryType::Subject) {
            RootCategory = app_.SubjectCategoryManager()->GetMemberRootCategory(app_.CurrentUserId);
        }
        if (RootCategory) {
            root = model_->AddNode(-1, TopCategoryRow(RootCategory));
            if (auto nodes = app_.SubjectCategoryManager()->GetCategoryNodes(
                    {.ownerId = app_.CurrentUserId, .hostId = OwnedByHost})) {
                Categorys = std::move(*nodes);
            }
            std::vector<MicroContentNode> videos;
            if ((IncludeMicros & mtVideo) != 0) {
                if (auto found = app_.MicroManager()->GetVideoNodes(app_.CurrentUserId, QString(),
                                                                    0, mtVideo)) {
                    videos = std::move(*found);
                }
            }
            // The root's unique id is marked as added first, so a stored row naming the root as a
            // child of itself cannot repeat it.
            QSet<QString> added{RootCategory->UniqueID};
            AddChildren(root, added, 1, videos);
        }
        return root;
    });
    if (top >= 0) {
        selected_ = model_->NodeAt(top).Row;
    }
}

// Adds the videos filed under the parent, then, depth-first, each category row whose ParentUid is
// the parent's unique id together with its sub-tree. The added set skips rows already placed.
// Videos come before the depth check, so a node at the limit still shows its own videos.
void TWriterCatVTree::AddChildren(int parentNode, QSet<QString>& added, int depth,
                                  const std::vector<MicroContentNode>& videos) {
    // A copy, because AddNode below grows nodes_ and can move the parent's row.
    const MicroContentNode parentRow = model_->NodeAt(parentNode).Row;
    if ((IncludeMicros & mtVideo) != 0) {
        for (const MicroContentNode& video : videos) {
            if (video.CategoryUid == parentRow.UniqueId) {
                model_->AddNode(parentNode, video);
            }
        }
    }
    // A stored tree with a cycle or absurd depth ends here.
    if (depth > kMaxCategoryDepth) {
        return;
    }
    for (const MicroContentNode& row : Categorys) {
        if (row.ParentUid != parentRow.UniqueId || added.contains(row.UniqueId)) {
            continue;
        }
        added.insert(row.UniqueId);
        AddChildren(model_->AddNode(parentNode, row), added, depth + 1, videos);
    }
}

void TWriterCatVTree::OnCurrentChanged(const QModelIndex& current) {
    RowsAt(*model_, current, selected_, selectedParent_);
}

// Points into the model, so it is valid only until the next reload.
const MicroContentNode* TWriterCatVTree::FocusedNode() const {
    const int id = model_->IdOf(currentIndex());
    return id < 0 ? nullptr : &model_->NodeAt(id).Row;
}

// Looks only at category nodes and focuses the first one whose ECO_ID matches, expanding its
// ancestors into view.
bool TWriterCatVTree::SelectCategoryByKey(const QString& key) {
    if (key.isEmpty()) {
        return false;
    }
    for (int id = 0; id < model_->NodeCount(); ++id) {
        const MicroContentNode& row = model_->NodeAt(id).Row;
        if (row.Kind == nkCategory && row.EcoId == key) {
            FocusNode(*this, model_->IndexOf(id));
            return true;
        }
    }
    return false;
}

void TWriterCatVTree::keyboardSearch(const QString& search) {
    SearchNodes(*this, *model_, typed_, search);
}

// Handles all three change types the same way: it reloads, chooses the remembered category again
// if it is still there, and otherwise leaves the root chosen by Load. It emits Reloaded so owners
// refresh, and returns true so the event goes no further.
bool TWriterCatVTree::event(QEvent* event) {
    if (TCategoryChangeEvent::IsCategoryChange(event->type())) {
        // The chosen category stays chosen while it exists.
        const QString chosen =
            selected_.NodeFlag == QLatin1String("0") ? QString() : selected_.EcoId;
        RunCommand(this, [this] { Load(); });
        SelectCategoryByKey(chosen);
        Q_EMIT Reloaded();
        return true;
    }
    return QTreeView::event(event);
}

// ------------------------------------------------------------ drag and drop

void TWriterCatVTree::startDrag(Qt::DropActions) {
    // Drags only the current node, packed under this class's name, as a move. The root never
    // starts a drag.
    const int id = model_->IdOf(currentIndex());
    if (id < 0 || model_->NodeAt(id).Parent < 0) {
        return;
    }
    auto* drag = new QDrag(this);
    drag->setMimeData(MakeItemDrag(kOwnClass, {model_->NodeAt(id).Row}));
    drag->exec(Qt::MoveAction, Qt::MoveAction);
}

// Looks for the first dragged row in this model by kind and unique id. Only drags packed under
// this class's name count.
int TWriterCatVTree::DraggedNode(const TItemDrag& drag) const {
    if (!IsDragFrom(drag, kOwnClass) || drag.Rows.empty()) {
        return -1;
    }
    const MicroContentNode& row = drag.Rows.front();
    return model_->FindByUniqueId(row.Kind, row.UniqueId);
}

// Only category nodes take drops. From a post list, one note or document among the rows is enough.
// From a tree, the node must be found here, must not be the root or the target, and must be a
// category or content kind. Example: a level-2 node may drop on a level-1 or level-2 category, but
// not on a level-3 one.
bool TWriterCatVTree::CanDropOn(const TItemDrag& drag, int target) const {
    if (target < 0 || model_->NodeAt(target).Row.Kind != nkCategory) {
        return false;
    }
    if (IsDragFrom(drag, kPostListClass)) {
        return std::any_of(drag.Rows.begin(), drag.Rows.end(), [](const MicroContentNode& row) {
            return row.Kind == nkNote || row.Kind == nkDocument;
        });
    }
    const int dragged = DraggedNode(drag);
    if (dragged < 0 || model_->NodeAt(dragged).Parent < 0 || dragged == target) {
        return false;
    }
    const unsigned char kind = model_->NodeAt(dragged).Row.Kind;
    if (kind != nkCategory && !IsContentKind(kind)) {
        return false;
    }
    // Never deeper than where it comes from, and never into itself.
    return model_->Level(dragged) >= model_->Level(target) && !model_->IsInSubtree(target, dragged);
}

bool TWriterCatVTree::CanDrop(const QMimeData* data, const QPoint& pos) const {
    const auto drag = ReadItemDrag(data);
    return drag && CanDropOn(*drag, model_->IdOf(indexAt(pos)));
}

// Entering checks only the source: any post-list drag, or a non-root node of this tree. The target
// is checked as the pointer moves.
void TWriterCatVTree::dragEnterEvent(QDragEnterEvent* event) {
    const auto drag = ReadItemDrag(event->mimeData());
    const bool known =
        drag && (IsDragFrom(*drag, kPostListClass) ||
                 (DraggedNode(*drag) >= 0 && model_->NodeAt(DraggedNode(*drag)).Parent >= 0));
    if (!known) {
        event->ignore();
        return;
    }
    event->setDropAction(Qt::MoveAction);
    event->accept();
}

void TWriterCatVTree::dragMoveEvent(QDragMoveEvent* event) {
    if (!CanDrop(event->mimeData(), event->position().toPoint())) {
        event->ignore();
        return;
    }
    event->setDropAction(Qt::MoveAction);
    event->accept();
}

// Checks the target again on drop. Copies of the target row and the drag are handed to the
// command, and the drop is ignored when nothing was stored.
void TWriterCatVTree::dropEvent(QDropEvent* event) {
    const auto drag = ReadItemDrag(event->mimeData());
    const int target = model_->IdOf(indexAt(event->position().toPoint()));
    if (!drag || !CanDropOn(*drag, target)) {
        event->ignore();
        return;
    }
    const MicroContentNode targetRow = model_->NodeAt(target).Row;
    const TItemDrag dragged = *drag;
    bool changed = false;
    RunCommand(this, [&] {
        changed = IsDragFrom(dragged, kPostListClass) ? DropPostRows(dragged, targetRow)
                                                      : MoveNode(DraggedNode(dragged), target);
    });
    if (!changed) {
        event->ignore();
        return;
    }
    event->setDropAction(Qt::MoveAction);
    event->accept();
}

// True when the manager refiled at least one row into the target category.
bool TWriterCatVTree::DropPostRows(const TItemDrag& drag, const MicroContentNode& target) {
    return app_.MicroManager()->RefileItems(drag.Rows, app_.CurrentUserId, target.EcoId) > 0;
}

// Stores the new parent (for categories) or category (for content) first, and only then moves the
// model node, so a failed lookup leaves the tree as it was. It refuses a blank content ECO_ID and
// a category dropped on itself.
bool TWriterCatVTree::MoveNode(int dragged, int target) {
    if (dragged < 0 || target < 0) {
        return false;
    }
    const MicroContentNode row = model_->NodeAt(dragged).Row;
    const MicroContentNode targetRow = model_->NodeAt(target).Row;
    if (row.Kind == nkCategory) {
        TCategoryFindCriteria criteria;
        criteria.uniqueId = row.UniqueId;
        auto category = app_.SubjectCategoryManager()->FindCategory(criteria);
        if (!category || category->ECO_ID == targetRow.EcoId) {
            return false;
        }
        category->Parent = targetRow.EcoId;
        category->Save();
    } else {
        if (row.EcoId.trimmed().isEmpty()) {
            return false;
        }
        TContentFindCriteria criteria;
        criteria.ownerId = app_.CurrentUserId;
        criteria.ecoId = row.EcoId;
        auto item = app_.MicroManager()->FindContent(row.Kind, criteria);
        if (!item) {
            return false;
        }
        item->SubjectCategory = targetRow.EcoId;
        item->Save();
    }
    model_->MoveToEnd(dragged, target);
    // The copy kept of the category rows follows the stored parent.
    for (MicroContentNode& category : Categorys) {
        if (row.Kind == nkCategory && category.UniqueId == row.UniqueId) {
            category.ParentId = targetRow.EcoId;
            category.ParentUid = targetRow.UniqueId;
        }
    }
    // Focuses the moved node and refreshes selected_ and selectedParent_ directly, because the
    // current index may not have changed.
    FocusNode(*this, model_->IndexOf(dragged));
    OnCurrentChanged(currentIndex());
    return true;
}

} // namespace tavlo::ui
