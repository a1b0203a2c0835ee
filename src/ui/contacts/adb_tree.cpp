/*
 * Holds the group tree of the Contacts module as a flat vector of nodes and shows it through a Qt
 * tree view. SetRows builds the tree from the book row and a list of groups, with node id 0 as the
 * book. Each QModelIndex carries its node id as its internal id, and IdOf and IndexOf convert
 * between the two. The view's Load reads the book and its groups through the application's
 * address-book manager and hands them to SetRows. Contacts dragged from the contact list onto a
 * row become a RefileContacts call through DropContacts, and GroupChosen tells listeners when the
 * focused row changes or is clicked again.
 */
#include "adb_tree.h"

#include "services/tavlo_application.h"
#include "ui/contacts/contact_images.h"
#include "ui/navigation/item_drag.h"
#include "ui/widgets/run_command.h"

#include <QDragEnterEvent>
#include <QDragMoveEvent>
#include <QDropEvent>
#include <QHeaderView>

#include <algorithm>
#include <deque>

namespace tavlo::ui {

namespace {

// The class name the contact list gives its drags.
const QString kContactListClass = QStringLiteral("TContactsVTree");

// Keys match when they are equal after trimming and ignoring case, so " A1" and "a1" name the same
// record.
bool SameKey(const QString& a, const QString& b) {
    return a.trimmed().compare(b.trimmed(), Qt::CaseInsensitive) == 0;
}

} // namespace

// ---------------------------------------------------------------- model

TAdbTreeModel::TAdbTreeModel(QObject* parent)
    : QAbstractItemModel(parent) {}

// Runs inside a reset so that views drop every index they hold; afterwards the root's rowCount is
// 0.
void TAdbTreeModel::Clear() {
    beginResetModel();
    nodes_.clear();
    endResetModel();
}

// Without a book nothing is added, groups included, and the model stays empty. Node ids follow
// insertion order: the book is 0, then each group as it is placed, so an id holds only until the
// next reset.
void TAdbTreeModel::SetRows(std::optional<RContactNode> book, std::vector<RContactNode> groups) {
    beginResetModel();
    nodes_.clear();
    if (book) {
        nodes_.push_back({std::move(*book), -1, {}});
        // Groups sorted by name: each node's children come out in that order.
        std::stable_sort(groups.begin(), groups.end(),
                         [](const RContactNode& a, const RContactNode& b) {
                             return QString::compare(a.Name, b.Name, Qt::CaseInsensitive) < 0;
                         });
        // placed marks the groups already in the tree; open is the queue of node ids whose
        // children are still to be found, starting with the book.
        std::vector<bool> placed(groups.size(), false);
        std::deque<int> open{0};
        // Breadth first from the book: a group is placed once, below the
        // first node its parent key names, so that a cycle cannot loop.
        const auto placeBelowOpen = [&] {
            while (!open.empty()) {
                const int parent = open.front();
                open.pop_front();
                for (std::size_t g = 0; g < groups.size(); ++g) {
                    // Each open node scans all groups in name order, so a parent's children are
                    // appended, and shown, alphabetically.
                    if (!placed[g] && SameKey(groups[g].ParentKey, nodes_[parent].Row.EcoId)) {
                        placed[g] = true;
                        open.push_back(Append(groups[g], parent));
                    }
                }
            }
        };
        placeBelowOpen();
        // Groups whose parent is gone (or who name each other) hang below
        // the book rather than vanish.
        for (;;) {
            std::size_t lost = groups.size();
            // The first unplaced group in name order whose parent is not another unplaced group is
            // preferred, so an orphaned branch keeps its shape below its top group.
            for (std::size_t g = 0; g < groups.size() && lost == groups.size(); ++g) {
                if (placed[g]) {
                    continue;
                }
                // The o != g test stops a group that names itself as parent from waiting on
                // itself.
                const bool parentWaiting =
                    std::any_of(groups.begin(), groups.end(), [&](const RContactNode& other) {
                        const auto o = static_cast<std::size_t>(&other - groups.data());
                        return !placed[o] && o != g && SameKey(other.EcoId, groups[g].ParentKey);
                    });
                if (!parentWaiting) {
                    lost = g;
                }
            }
            // Every unplaced group is waiting on another one, which is a cycle, such as A naming B
            // and B naming A. The first unplaced group in name order breaks it, and the rest of
            // the cycle is placed below it.
            if (lost == groups.size()) {
                lost = static_cast<std::size_t>(std::find(placed.begin(), placed.end(), false) -
                                                placed.begin());
            }
            // find returns the end when every group is placed, which gives groups.size() and ends
            // the loop.
            if (lost >= groups.size()) {
                break;
            }
            placed[lost] = true;
            open.push_back(Append(groups[lost], 0));
            placeBelowOpen();
        }
    }
    endResetModel();
}

// The parent must be a valid node id. push_back may move nodes_, so the parent is looked up again
// by id after it.
int TAdbTreeModel::Append(const RContactNode& row, int parent) {
    const int id = static_cast<int>(nodes_.size());
    nodes_.push_back({row, parent, {}});
    nodes_[parent].Children.push_back(id);
    return id;
}

// The internal id of an index made by this model is its node id. Indexes from other models, or
// outside the current nodes, give -1.
int TAdbTreeModel::IdOf(const QModelIndex& index) const {
    if (!index.isValid() || index.model() != this) {
        return -1;
    }
    const auto id = static_cast<int>(index.internalId());
    return id >= 0 && id < NodeCount() ? id : -1;
}

// The book has no parent and is row 0 at the top level. Any other node's row is its position in
// its parent's Children, found by a linear search.
QModelIndex TAdbTreeModel::IndexOf(int id) const {
    if (id < 0 || id >= NodeCount()) {
        return {};
    }
    const int parent = nodes_[id].Parent;
    if (parent < 0) {
        return createIndex(0, 0, quintptr(id));
    }
    const auto& siblings = nodes_[parent].Children;
    const auto row = std::find(siblings.begin(), siblings.end(), id) - siblings.begin();
    return createIndex(static_cast<int>(row), 0, quintptr(id));
}

// Blank keys never match, so an empty focused key in Load falls back to the book. The search runs
// in id order, so with duplicate ECO_IDs the node placed first wins.
int TAdbTreeModel::FindByEcoId(const QString& ecoId) const {
    if (ecoId.trimmed().isEmpty()) {
        return -1;
    }
    for (int id = 0; id < NodeCount(); ++id) {
        if (SameKey(nodes_[id].Row.EcoId, ecoId)) {
            return id;
        }
    }
    return -1;
}

// Depth first with an explicit stack; children are pushed in reverse so that the first child is
// popped first. Example: book 0 with children [1,2], and node 1 with child [3], gives 0, 1, 3, 2.
std::vector<int> TAdbTreeModel::PreOrder() const {
    std::vector<int> order;
    if (nodes_.empty()) {
        return order;
    }
    std::vector<int> stack{0};
    while (!stack.empty()) {
        const int id = stack.back();
        stack.pop_back();
        order.push_back(id);
        const auto& children = nodes_[id].Children;
        stack.insert(stack.end(), children.rbegin(), children.rend());
    }
    return order;
}

QModelIndex TAdbTreeModel::index(int row, int column, const QModelIndex& parent) const {
    if (column != 0 || row < 0) {
        return {};
    }
    // Only one top-level row exists, the book, and only when the model is not empty.
    if (!parent.isValid()) {
        return row == 0 && !nodes_.empty() ? createIndex(0, 0, quintptr(0)) : QModelIndex();
    }
    const int id = IdOf(parent);
    if (id < 0 || row >= static_cast<int>(nodes_[id].Children.size())) {
        return {};
    }
    return createIndex(row, 0, quintptr(nodes_[id].Children[row]));
}

QModelIndex TAdbTreeModel::parent(const QModelIndex& child) const {
    const int id = IdOf(child);
    // The book's parent id is -1, which IndexOf turns into an invalid index, the root.
    return id < 0 ? QModelIndex() : IndexOf(nodes_[id].Parent);
}

int TAdbTreeModel::rowCount(const QModelIndex& parent) const {
    if (!parent.isValid()) {
        return nodes_.empty() ? 0 : 1;
    }
    const int id = IdOf(parent);
    return id < 0 || parent.column() != 0 ? 0 : static_cast<int>(nodes_[id].Children.size());
}

int TAdbTreeModel::columnCount(const QModelIndex&) const {
    return 1;
}

QVariant TAdbTreeModel::data(const QModelIndex& index, int role) const {
    const int id = IdOf(index);
    if (id < 0) {
        return {};
    }
    const RContactNode& row = nodes_[id].Row;
    switch (role) {
    case Qt::DisplayRole:
    case Qt::ToolTipRole:
        return row.Name;
    case Qt::DecorationRole:
        // Node type "0" is the book; every other node gets the group image.
        return ContactImage(row.NodeType == QLatin1String("0") ? TContactImage::Book
                                                               : TContactImage::Group);
    default:
        return {};
    }
}

Qt::ItemFlags TAdbTreeModel::flags(const QModelIndex& index) const {
    if (IdOf(index) < 0) {
        return Qt::NoItemFlags;
    }
    // Every node accepts drops; the view's drag handlers decide for each drag whether a drop is
    // allowed.
    return Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsDropEnabled;
}

// ---------------------------------------------------------------- view

TAdbVTreeView::TAdbVTreeView(TavloApplication& app, QWidget* parent)
    : QTreeView(parent)
    , app_(app) {
    setObjectName(QStringLiteral("TAdbVTreeView"));
    model_ = new TAdbTreeModel(this);
    setModel(model_);
    // Load sets loading_, so its reset and refocus announce no group change; callers of Load
    // refresh the list themselves.
    connect(selectionModel(), &QItemSelectionModel::currentChanged, this, [this] {
        if (!loading_) {
            Q_EMIT GroupChosen();
        }
    });
    // A click on the row already focused reads its contacts again.
    connect(this, &QTreeView::clicked, this, [this](const QModelIndex& index) {
        // pressedOn_ is the row that was current before the press. A click on another row changes
        // the current row, which currentChanged announces instead, so one click never emits twice.
        if (index.isValid() && index == pressedOn_) {
            Q_EMIT GroupChosen();
        }
    });
}

void TAdbVTreeView::mousePressEvent(QMouseEvent* event) {
    // Taken before the base handler moves the current index to the pressed row.
    pressedOn_ = currentIndex();
    QTreeView::mousePressEvent(event);
}

void TAdbVTreeView::SetupTree() {
    header()->hide();
    setRootIsDecorated(true);
    setItemsExpandable(true);
    setSelectionMode(QAbstractItemView::ExtendedSelection);
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setAllColumnsShowFocus(true);
    setUniformRowHeights(true);
    setFrameShape(QFrame::StyledPanel);
    setAcceptDrops(true);
    setDropIndicatorShown(true);
    // The tree only receives drops and never starts drags of its own; drops move rather than copy.
    setDragDropMode(QAbstractItemView::DropOnly);
    setDefaultDropAction(Qt::MoveAction);
}

void TAdbVTreeView::Load() {
    // The focused ECO_ID is saved by value first, because the reset below discards the node the
    // current row points into.
    const QString focused = FocusedRow() != nullptr ? FocusedRow()->EcoId : QString();
    loading_ = true;
    std::optional<RContactNode> bookRow;
    std::vector<RContactNode> groups;
    try {
        // Without a connection or an owner, no book is read and SetRows leaves the model empty.
        if (app_.HasConnection() && !owner_.trimmed().isEmpty()) {
            auto book = app_.AdbManager()->GetDefaultAddressBook(owner_, owner_);
            // A member without a book gets it now, so that the row is a stored one.
            if (!app_.AdbManager()->FindAddressBook({.ecoId = book->ECO_ID})) {
                book->Save();
            }
            RContactNode row;
            row.NodeType = QStringLiteral("0");
            row.KindCode = 0;
            row.Name = book->BookName;
            row.Key = book->UniqueID;
            row.LoadKey = book->UniqueID;
            row.EcoId = book->ECO_ID;
            row.EcoType = book->ECO_TYPE;
            row.BookKey = book->ECO_ID;
            row.Created = book->Created;
            row.Modified = book->Modified;
            bookRow = std::move(row);
            if (auto found = app_.AdbManager()->ListGroupNodes(owner_)) {
                groups = std::move(*found);
            }
        }
    } catch (...) {
        // On failure the model is emptied and loading_ cleared before rethrowing, so the view
        // keeps no stale rows and later focus changes are announced again.
        model_->Clear();
        loading_ = false;
        throw;
    }
    model_->SetRows(std::move(bookRow), std::move(groups));
    // A node with children starts expanded.
    expandAll();
    // The record focused before is focused again if it still exists, else the book row, node 0.
    // setCurrentIndex runs while loading_ is still set, so no GroupChosen follows.
    int id = model_->FindByEcoId(focused);
    if (id < 0 && model_->NodeCount() > 0) {
        id = 0;
    }
    if (id >= 0) {
        const QModelIndex index = model_->IndexOf(id);
        setCurrentIndex(index);
        scrollTo(index);
    }
    loading_ = false;
}

const RContactNode* TAdbVTreeView::FocusedRow() const {
    // The pointer points into the model's node storage, so it holds only until the next Load or
    // Clear.
    const int id = model_->IdOf(currentIndex());
    return id < 0 ? nullptr : &model_->NodeAt(id).Row;
}

std::vector<RContactNode> TAdbVTreeView::SelectedRows() const {
    std::vector<RContactNode> rows;
    // Rows come out as copies, in tree order, parents before children.
    for (const int id : model_->PreOrder()) {
        if (selectionModel()->isSelected(model_->IndexOf(id))) {
            rows.push_back(model_->NodeAt(id).Row);
        }
    }
    return rows;
}

bool TAdbVTreeView::SelectByEcoId(const QString& ecoId) {
    const int id = model_->FindByEcoId(ecoId);
    if (id < 0) {
        return false;
    }
    const QModelIndex index = model_->IndexOf(id);
    // Ancestors are expanded first so the row can be shown and scrolled to.
    for (QModelIndex up = index.parent(); up.isValid(); up = up.parent()) {
        expand(up);
    }
    // Making the row current emits GroupChosen through currentChanged, unless it already was
    // current or Load is running.
    selectionModel()->setCurrentIndex(index, QItemSelectionModel::ClearAndSelect |
                                                 QItemSelectionModel::Rows);
    scrollTo(index);
    return true;
}

void TAdbVTreeView::keyboardSearch(const QString& search) {
    if (search.isEmpty() || model_->NodeCount() == 0) {
        return;
    }
    bool fresh = false;
    // prefix is the text typed so far; Add sets fresh when this key starts a new search.
    const QString prefix = typed_.Add(search, &fresh);
    const std::vector<int> order = model_->PreOrder();
    const int current = model_->IdOf(currentIndex());
    std::size_t start = 0;
    if (current >= 0) {
        start = static_cast<std::size_t>(std::find(order.begin(), order.end(), current) -
                                         order.begin());
        // A new search goes on after the focused row; a longer prefix may stay on it.
        if (fresh) {
            ++start;
        }
    }
    // The search walks the tree in pre-order and wraps at the end. Example: with order 0, 1, 3, 2,
    // node 3 focused and a fresh key, the search starts at position 3 and tries node 2. It then
    // wraps to 0 and 1 and reaches node 3 last.
    for (std::size_t k = 0; k < order.size(); ++k) {
        const int id = order[(start + k) % order.size()];
        if (model_->NodeAt(id).Row.Name.startsWith(prefix, Qt::CaseInsensitive)) {
            SelectByEcoId(model_->NodeAt(id).Row.EcoId);
            return;
        }
    }
}

// ------------------------------------------------------------ drag and drop

QStringList TAdbVTreeView::DroppableContacts(const QMimeData* data, const QPoint& at) const {
    // Only drags from the contact list onto an existing row qualify.
    const auto drag = ReadItemDrag(data);
    const int target = model_->IdOf(indexAt(at));
    if (!drag || !IsDragFrom(*drag, kContactListClass) || target < 0) {
        return {};
    }
    // Onto the row the list already shows, nothing moves.
    const RContactNode* focused = FocusedRow();
    if (focused != nullptr && SameKey(focused->EcoId, model_->NodeAt(target).Row.EcoId)) {
        return {};
    }
    QStringList keys;
    // Only contact rows with a UniqueID are taken, so a drag that holds only other kinds gives an
    // empty list and is refused.
    for (const MicroContentNode& row : drag->Rows) {
        if (row.Kind == nkContact && !row.UniqueId.trimmed().isEmpty()) {
            keys.append(row.UniqueId);
        }
    }
    return keys;
}

void TAdbVTreeView::dragEnterEvent(QDragEnterEvent* event) {
    // Any drag from the contact list is accepted on entry, wherever it is, so that Qt keeps
    // sending move events; dragMoveEvent then decides row by row.
    const auto drag = ReadItemDrag(event->mimeData());
    if (!drag || !IsDragFrom(*drag, kContactListClass)) {
        event->ignore();
        return;
    }
    event->setDropAction(Qt::MoveAction);
    event->accept();
}

void TAdbVTreeView::dragMoveEvent(QDragMoveEvent* event) {
    if (DroppableContacts(event->mimeData(), event->position().toPoint()).isEmpty()) {
        event->ignore();
        return;
    }
    event->setDropAction(Qt::MoveAction);
    event->accept();
}

void TAdbVTreeView::dropEvent(QDropEvent* event) {
    const QPoint at = event->position().toPoint();
    // Keys and target are read again at the drop point, because the last move event may have been
    // over another row.
    const QStringList keys = DroppableContacts(event->mimeData(), at);
    const int target = model_->IdOf(indexAt(at));
    if (keys.isEmpty() || target < 0) {
        event->ignore();
        return;
    }
    // The target row is copied, so DropContacts holds no reference into the model's storage.
    const RContactNode targetRow = model_->NodeAt(target).Row;
    int moved = 0;
    // A refile that fails inside RunCommand, or moves nothing, leaves the drop ignored, so the
    // source treats nothing as moved.
    if (!RunCommand(this, [&] { moved = DropContacts(keys, targetRow); }) || moved == 0) {
        event->ignore();
        return;
    }
    event->setDropAction(Qt::MoveAction);
    event->accept();
}

int TAdbVTreeView::DropContacts(const QStringList& contactUniqueIds, const RContactNode& target) {
    if (!app_.HasConnection()) {
        return 0;
    }
    // Only a group row (type "1") gives a group id. The book row passes an empty id, which files
    // the contacts under no group.
    const QString groupId = target.NodeType == QLatin1String("1") ? target.EcoId : QString();
    const int moved = app_.AdbManager()->RefileContacts(owner_, contactUniqueIds, groupId);
    // ContactsRefiled is emitted only when something moved; the frame receives it queued.
    if (moved > 0) {
        Q_EMIT ContactsRefiled(moved);
    }
    return moved;
}

} // namespace tavlo::ui
