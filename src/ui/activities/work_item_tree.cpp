/*
 * Two Qt models and a view over one shared TWorkItems store, where a record is known by its
 * position in Items(). TPlanModel keeps that position in each index's internal id and reads a
 * branch's children only when the view asks to open it. TWorkItemListModel maps its rows to
 * positions through rows_, pages children in as the list scrolls, sorts by reordering rows_ and
 * reads tags the first time a row is drawn. Both models drag their records as newline-joined
 * ECO_IDs. TWorkItemVirtualTree accepts such drops and only emits RecordsDropped, leaving the move
 * and the re-read to the code that listens. TWorkItemNews hands out one signal object per
 * application, so that modules can tell each other that items changed.
 */
#include "work_item_tree.h"

#include "core/stored_date_time.h"
#include "managers/display_texts.h"
#include "managers/micro_manager.h"
#include "services/tavlo_application.h"

#include <QApplication>
#include <QColor>
#include <QDragEnterEvent>
#include <QFont>
#include <QIcon>
#include <QLocale>
#include <QMimeData>
#include <QPainter>
#include <QPixmap>

#include <algorithm>

namespace tavlo::ui {

namespace {

// Keeps the order of positions and skips any out of range, such as the -1 that PositionAt gives
// for a row past rows_, so a stale index adds no ID instead of reading outside the store.
QStringList EcoIdsOf(const TWorkItems* items, const std::vector<int>& positions) {
    QStringList ids;
    for (int position : positions) {
        if (position >= 0 && position < static_cast<int>(items->Items().size())) {
            ids.append(items->Items()[static_cast<std::size_t>(position)].EcoId);
        }
    }
    return ids;
}

// The data is UTF-8 text with one ECO_ID per line. dropEvent splits it with SkipEmptyParts, so an
// empty list arrives as no IDs.
QMimeData* MimeOf(const QStringList& ecoIds) {
    auto* mime = new QMimeData;
    mime->setData(QLatin1String(kWorkItemMime), ecoIds.join(QLatin1Char('\n')).toUtf8());
    return mime;
}

// An empty vector with static storage, so RowsBelow can return a reference even when no store is
// set.
const std::vector<int> kNone;

} // namespace

// ------------------------------------------------------------------ the look

namespace work_item_look {

// Each kind gets a colour and a letter, and unknown kinds get a grey '?'. Only the first call for
// a kind paints a pixmap; later calls return the icon cached in made, although the look is still
// chosen first.
QIcon KindIcon(int kind) {
    struct Look {
        QColor colour;
        QChar letter;
    };
    Look look{QColor(120, 120, 120), QLatin1Char('?')};
    switch (kind) {
    case nkActivity:
        look = {QColor(46, 125, 50), QLatin1Char('A')};
        break;
    case nkSubject:
        look = {QColor(230, 145, 30), QLatin1Char('S')};
        break;
    case nkNote:
        look = {QColor(33, 110, 200), QLatin1Char('N')};
        break;
    case nkClip:
        look = {QColor(120, 80, 170), QLatin1Char('C')};
        break;
    case nkDocument:
    case nkFile:
        look = {QColor(90, 100, 120), QLatin1Char('D')};
        break;
    case nkPhoto:
        look = {QColor(0, 150, 136), QLatin1Char('P')};
        break;
    case nkAudio:
        look = {QColor(200, 60, 120), QLatin1Char('M')};
        break;
    case nkVideo:
    case nkFlash:
        look = {QColor(200, 60, 50), QLatin1Char('V')};
        break;
    case nkAddressBook:
        look = {QColor(70, 90, 160), QLatin1Char('@')};
        break;
    default:
        break;
    }
    static QHash<int, QIcon> made;
    const auto found = made.constFind(kind);
    if (found != made.cend()) {
        return *found;
    }
    // A 32x32 transparent pixmap holding a rounded square inset by 2px, with the letter drawn
    // centred in bold 18px white.
    QPixmap pixmap(32, 32);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setBrush(look.colour);
    painter.setPen(Qt::NoPen);
    painter.drawRoundedRect(QRectF(2, 2, 28, 28), 6, 6);
    QFont font = QApplication::font();
    font.setBold(true);
    font.setPixelSize(18);
    painter.setFont(font);
    painter.setPen(Qt::white);
    painter.drawText(QRect(0, 0, 32, 32), Qt::AlignCenter, QString(look.letter));
    painter.end();
    // QHash::insert returns an iterator, so the new icon is both cached and returned in one step.
    return made.insert(kind, QIcon(pixmap)).value();
}

// The program's one form of a date and time, as the other lists and the
// editors show it: "2026-12-13 14:05:00".
QString LocaleDateTime(const QDateTime& value) {
    return FormatStoredDateTime(value);
}

// The status is trimmed and compared case-insensitively, so " c " counts as completed and shows
// grey. Any other status gives an invalid QVariant, so the view uses its default colour.
QVariant Foreground(const MicroContentNode& node) {
    if (node.Status.trimmed().compare(QLatin1String("C"), Qt::CaseInsensitive) == 0) {
        return QColor(128, 128, 128);
    }
    return {};
}

// An invalid Foreground means the item is not completed. For example, priority "h" with status "C"
// gives grey text in the normal font.
QVariant Font(const MicroContentNode& node) {
    // Completed wins over high priority.
    if (node.Priority.trimmed().compare(QLatin1String("H"), Qt::CaseInsensitive) == 0 &&
        !Foreground(node).isValid()) {
        QFont bold = QApplication::font();
        bold.setBold(true);
        return bold;
    }
    return {};
}

} // namespace work_item_look

// ---------------------------------------------------------------- TPlanModel

void TPlanModel::SetItems(std::shared_ptr<TWorkItems> items) {
    // A full reset, because every existing index carries a position in the old store.
    beginResetModel();
    items_ = std::move(items);
    endResetModel();
}

// Invalid parent gives the top-level positions; otherwise the plan children of the parent's
// position. The reference points into the store, so it holds only until the store changes.
const std::vector<int>& TPlanModel::RowsBelow(const QModelIndex& parent) const {
    if (!items_) {
        return kNone;
    }
    return parent.isValid() ? items_->PlanChildrenOf(PositionOf(parent)) : items_->TopLevel();
}

// -1 stands for the root, which is how an invalid parent reads as "top level" everywhere else.
int TPlanModel::PositionOf(const QModelIndex& index) const {
    return index.isValid() ? static_cast<int>(index.internalId()) : -1;
}

QModelIndex TPlanModel::IndexOf(int position) const {
    if (!items_ || position < 0 || position >= static_cast<int>(items_->Items().size())) {
        return {};
    }
    // PlanRowOf gives the record's row under its plan parent. A negative row means the record has
    // no place in the plan tree, so no index is made.
    const int row = items_->PlanRowOf(position);
    return row < 0 ? QModelIndex() : createIndex(row, 0, static_cast<quintptr>(position));
}

void TPlanModel::Changed(int position) {
    const QModelIndex at = IndexOf(position);
    if (at.isValid()) {
        Q_EMIT dataChanged(at, at);
    }
}

// Only column 0 exists; the index's internal id is the position of the record at that row.
QModelIndex TPlanModel::index(int row, int column, const QModelIndex& parent) const {
    const std::vector<int>& rows = RowsBelow(parent);
    if (column != 0 || row < 0 || row >= static_cast<int>(rows.size())) {
        return {};
    }
    return createIndex(row, 0, static_cast<quintptr>(rows[static_cast<std::size_t>(row)]));
}

QModelIndex TPlanModel::parent(const QModelIndex& child) const {
    if (!items_ || !child.isValid()) {
        return {};
    }
    // A top-level record's parent position maps to no index in IndexOf, which Qt reads as the
    // root.
    return IndexOf(items_->PlanParentOf(PositionOf(child)));
}

int TPlanModel::rowCount(const QModelIndex& parent) const {
    // While fetchMore is reading a branch, that branch reports no rows until beginInsertRows has
    // announced them. Otherwise the view could see children that are in the store before their
    // insertion is signalled.
    if (parent.column() > 0 || (parent.isValid() && PositionOf(parent) == reading_)) {
        return 0;
    }
    return static_cast<int>(RowsBelow(parent).size());
}

bool TPlanModel::hasChildren(const QModelIndex& parent) const {
    if (!items_ || parent.column() > 0) {
        return false;
    }
    // Asks the store rather than counting read children, so an unread branch still shows an
    // expander.
    return parent.isValid() ? items_->HasPlanChildren(PositionOf(parent))
                            : !items_->TopLevel().empty();
}

bool TPlanModel::canFetchMore(const QModelIndex& parent) const {
    // Only real branches whose children are unread can fetch; the top level is never fetched.
    return items_ && parent.isValid() && !items_->PlanChildrenRead(PositionOf(parent));
}

// Example: opening a branch with three children reads them, then announces rows 0 to 2. A branch
// with none only gets a dataChanged, so the view redraws it.
void TPlanModel::fetchMore(const QModelIndex& parent) {
    if (!canFetchMore(parent)) {
        return;
    }
    const int position = PositionOf(parent);
    reading_ = position;
    items_->ReadPlanChildren(position);
    const int rows = static_cast<int>(items_->PlanChildrenOf(position).size());
    if (rows == 0) {
        reading_ = -1;
        Q_EMIT dataChanged(parent, parent); // no longer opens
        return;
    }
    beginInsertRows(parent, 0, rows - 1);
    // Cleared between begin and end, so rowCount shows the new rows only once they have been
    // announced.
    reading_ = -1;
    endInsertRows();
}

void TPlanModel::Open(const QModelIndex& index) {
    if (canFetchMore(index)) {
        fetchMore(index);
    }
}

// Each ID is looked up after the one before it has been opened. So for the path [A, B], where B is
// a child of A, opening A reads B into the store. The first ID not found returns false, and the
// branches opened before it stay open.
bool TPlanModel::OpenPath(const QStringList& ecoIds) {
    for (const QString& ecoId : ecoIds) {
        const QModelIndex at = items_ ? IndexOf(items_->FindEco(ecoId)) : QModelIndex();
        if (!at.isValid()) {
            return false;
        }
        Open(at);
    }
    return true;
}

int TPlanModel::columnCount(const QModelIndex&) const {
    return 1;
}

QVariant TPlanModel::data(const QModelIndex& index, int role) const {
    if (!items_ || !index.isValid()) {
        return {};
    }
    const MicroContentNode& node = items_->Items()[static_cast<std::size_t>(PositionOf(index))];
    switch (role) {
    case Qt::DisplayRole:
    case Qt::ToolTipRole:
        return node.Title;
    case Qt::DecorationRole:
        return work_item_look::KindIcon(node.Kind);
    case Qt::ForegroundRole:
        return work_item_look::Foreground(node);
    case Qt::FontRole:
        return work_item_look::Font(node);
    default:
        return {};
    }
}

Qt::ItemFlags TPlanModel::flags(const QModelIndex& index) const {
    if (!index.isValid()) {
        // The empty area takes drops, so a drop below the last row still reaches dropEvent with
        // target -1.
        return Qt::ItemIsDropEnabled;
    }
    return Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsDragEnabled | Qt::ItemIsDropEnabled;
}

QStringList TPlanModel::mimeTypes() const {
    return {QLatin1String(kWorkItemMime)};
}

QMimeData* TPlanModel::mimeData(const QModelIndexList& indexes) const {
    std::vector<int> positions;
    for (const QModelIndex& index : indexes) {
        positions.push_back(PositionOf(index));
    }
    return MimeOf(EcoIdsOf(items_.get(), positions));
}

// -------------------------------------------------------- TWorkItemListModel

TWorkItemListModel::TWorkItemListModel(TavloApplication& app, QObject* parent)
    : QAbstractTableModel(parent)
    , app_(app) {}

// Clears the rows and paging and sizes the tag flags to the store as it is now; TagsOf grows them
// if the store grows later.
void TWorkItemListModel::SetItems(std::shared_ptr<TWorkItems> items) {
    beginResetModel();
    items_ = std::move(items);
    rows_.clear();
    parent_ = -1;
    shownChildren_ = -1;
    tagsRead_.assign(items_ ? items_->Items().size() : 0, false);
    endResetModel();
}

// -1 shows the top-level records unpaged (shownChildren_ stays -1). A record turns paging on: a
// first page is read only when none of its children is loaded, and then every loaded child is
// shown.
void TWorkItemListModel::ShowBelow(int position) {
    beginResetModel();
    parent_ = position;
    shownChildren_ = -1;
    if (!items_) {
        rows_.clear();
    } else if (position < 0) {
        rows_ = items_->TopLevel();
    } else {
        // The first page; the rest as the list scrolls.
        if (items_->ChildrenOf(position).empty()) {
            items_->ReadChildren(position);
        }
        rows_ = items_->ChildrenOf(position);
        shownChildren_ = static_cast<int>(rows_.size());
    }
    endResetModel();
}

bool TWorkItemListModel::canFetchMore(const QModelIndex& parent) const {
    if (parent.isValid() || !items_ || shownChildren_ < 0) {
        return false;
    }
    // True when the store already holds children not yet shown, or MoreChildren reports more to
    // read. For example, with 50 shown, 50 loaded and more to read, it returns true.
    return shownChildren_ < static_cast<int>(items_->ChildrenOf(parent_).size()) ||
           items_->MoreChildren(parent_);
}

void TWorkItemListModel::fetchMore(const QModelIndex& parent) {
    if (!canFetchMore(parent)) {
        return;
    }
    // A page is read only once every loaded child is shown; otherwise CatchUp just shows what is
    // already loaded.
    if (shownChildren_ == static_cast<int>(items_->ChildrenOf(parent_).size())) {
        items_->ReadChildren(parent_);
    }
    CatchUp();
}

// Appends the loaded children that are not shown yet. Example: 50 shown and 80 loaded inserts rows
// 50 to 79 (first + 80 - 50 - 1) and sets the count shown to 80.
void TWorkItemListModel::CatchUp() {
    if (!items_ || shownChildren_ < 0) {
        return;
    }
    const std::vector<int>& children = items_->ChildrenOf(parent_);
    const int count = static_cast<int>(children.size());
    if (shownChildren_ >= count) {
        return;
    }
    const int first = static_cast<int>(rows_.size());
    beginInsertRows({}, first, first + count - shownChildren_ - 1);
    rows_.insert(rows_.end(), children.begin() + shownChildren_, children.end());
    shownChildren_ = count;
    endInsertRows();
}

void TWorkItemListModel::ShowRows(int rows) {
    // Bounded: each turn shows more rows or there are none to show.
    while (static_cast<int>(rows_.size()) < rows && canFetchMore({})) {
        const std::size_t before = rows_.size();
        fetchMore({});
        // A fetch that added no rows and left nothing to fetch ends the loop.
        if (rows_.size() == before && !canFetchMore({})) {
            break;
        }
    }
}

// Positions 0 to n-1 of the store, unpaged.
void TWorkItemListModel::ShowAll() {
    beginResetModel();
    parent_ = -1;
    shownChildren_ = -1;
    rows_.clear();
    if (items_) {
        for (int i = 0; i < static_cast<int>(items_->Items().size()); ++i) {
            rows_.push_back(i);
        }
    }
    endResetModel();
}

void TWorkItemListModel::ShowChildrenOf(const QString& parentEcoId) {
    beginResetModel();
    parent_ = -1;
    shownChildren_ = -1;
    // The store picks the rows by parent ECO_ID; paging stays off, so scrolling reads nothing
    // more.
    rows_ = items_ ? items_->Below(parentEcoId) : std::vector<int>();
    endResetModel();
}

int TWorkItemListModel::PositionAt(int row) const {
    return row >= 0 && row < static_cast<int>(rows_.size()) ? rows_[static_cast<std::size_t>(row)]
                                                            : -1;
}

int TWorkItemListModel::RowOf(int position) const {
    // A linear search of rows_, so its cost grows with the number of rows shown.
    const auto found = std::find(rows_.begin(), rows_.end(), position);
    return found == rows_.end() ? -1 : static_cast<int>(found - rows_.begin());
}

void TWorkItemListModel::Changed(int position) {
    if (position >= 0 && position < static_cast<int>(tagsRead_.size())) {
        // Clears the tag flag so the tags are read again the next time the row is drawn. The whole
        // row, all seven columns, is then redrawn.
        tagsRead_[static_cast<std::size_t>(position)] = false;
    }
    const int row = RowOf(position);
    if (row >= 0) {
        Q_EMIT dataChanged(index(row, 0), index(row, kColumnCount - 1));
    }
}

int TWorkItemListModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : static_cast<int>(rows_.size());
}

int TWorkItemListModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : kColumnCount;
}

// Const, yet it writes the node's TagsText through At() and sets the mutable flags. Each record is
// asked for once; with no connection, or for an address-book item, the stored TagsText is kept,
// and the flag stays set until Changed clears it.
QString TWorkItemListModel::TagsOf(int position) const {
    MicroContentNode& node = items_->At(position);
    if (tagsRead_.size() < items_->Items().size()) {
        tagsRead_.resize(items_->Items().size(), false); // rows read since
    }
    auto read = tagsRead_[static_cast<std::size_t>(position)];
    if (!read) {
        tagsRead_[static_cast<std::size_t>(position)] = true;
        if (app_.HasConnection() && node.Kind != nkAddressBook) {
            TTagLinkCriteria links;
            links.itemEcoId = node.EcoId;
            node.TagsText = app_.MicroManager()->GetContentTagText(node.Kind, links);
        }
    }
    return node.TagsText;
}

QString TWorkItemListModel::TextOf(int position, int column) const {
    const MicroContentNode& node = items_->Items()[static_cast<std::size_t>(position)];
    switch (column) {
    case colTitle:
        return node.Title;
    case colType:
        return NodeKindText(node.Kind);
    case colModified:
        return work_item_look::LocaleDateTime(node.Modified);
    case colTags:
        return TagsOf(position);
    case colPriority:
        return PriorityText(node.Priority);
    case colStatus:
        return TaskStatusText(node.Status);
    case colCreated:
        return work_item_look::LocaleDateTime(node.Created);
    default:
        return {};
    }
}

QVariant TWorkItemListModel::data(const QModelIndex& index, int role) const {
    // Rows past rows_ map to -1 and give no data.
    const int position = index.isValid() ? PositionAt(index.row()) : -1;
    if (position < 0) {
        return {};
    }
    const MicroContentNode& node = items_->Items()[static_cast<std::size_t>(position)];
    switch (role) {
    case Qt::DisplayRole:
    case Qt::ToolTipRole:
        return TextOf(position, index.column());
    case Qt::DecorationRole:
        return index.column() == colTitle ? QVariant(work_item_look::KindIcon(node.Kind))
                                          : QVariant();
    case Qt::ForegroundRole:
        return work_item_look::Foreground(node);
    case Qt::FontRole:
        return work_item_look::Font(node);
    default:
        return {};
    }
}

QVariant TWorkItemListModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole) {
        return {};
    }
    switch (section) {
    case colTitle:
        return tr("Title");
    case colType:
        return tr("Type");
    case colModified:
        return tr("Date Modified");
    case colTags:
        return tr("Tags");
    case colPriority:
        return tr("Priority");
    case colStatus:
        return tr("Status");
    case colCreated:
        return tr("Date Created");
    default:
        return {};
    }
}

Qt::ItemFlags TWorkItemListModel::flags(const QModelIndex& index) const {
    if (!index.isValid()) {
        return Qt::ItemIsDropEnabled;
    }
    return Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsDragEnabled | Qt::ItemIsDropEnabled;
}

// Dates are compared as QDateTime and every other column by its display text. The sort is stable,
// so rows with equal keys keep their earlier order.
void TWorkItemListModel::sort(int column, Qt::SortOrder order) {
    if (!items_) {
        return;
    }
    // Every row takes part: the rest are read first.
    if (shownChildren_ >= 0 && items_->MoreChildren(parent_)) {
        items_->ReadChildren(parent_, 0);
    }
    CatchUp();
    Q_EMIT layoutAboutToBeChanged();
    // Persistent indexes, such as the selection, are saved by record position before rows_ is
    // reordered, so they follow their records to the new rows.
    const QModelIndexList before = persistentIndexList();
    std::vector<int> positions;
    for (const QModelIndex& at : before) {
        positions.push_back(PositionAt(at.row()));
    }
    const auto& items = items_->Items();
    auto key = [&](int position) -> QVariant {
        const MicroContentNode& node = items[static_cast<std::size_t>(position)];
        switch (column) {
        case colModified:
            return node.Modified;
        case colCreated:
            return node.Created;
        default:
            return TextOf(position, column);
        }
    };
    std::vector<std::pair<QVariant, int>> keyed;
    keyed.reserve(rows_.size());
    for (int position : rows_) {
        keyed.emplace_back(key(position), position);
    }
    std::stable_sort(keyed.begin(), keyed.end(), [order](const auto& a, const auto& b) {
        // Strings compare locale-aware and other values through QVariant::compare, where unordered
        // values are false both ways and so count as equal. In descending order "b" comes before
        // "a".
        const QPartialOrdering compared = QVariant::compare(a.first, b.first);
        if (a.first.typeId() == QMetaType::QString) {
            const int text = a.first.toString().localeAwareCompare(b.first.toString());
            return order == Qt::AscendingOrder ? text < 0 : text > 0;
        }
        return order == Qt::AscendingOrder ? compared == QPartialOrdering::Less
                                           : compared == QPartialOrdering::Greater;
    });
    for (std::size_t i = 0; i < keyed.size(); ++i) {
        rows_[i] = keyed[i].second;
    }
    // Maps each position to its new row. A position missing from the map gives row -1, so its
    // persistent index becomes invalid.
    QHash<int, int> rowOf;
    rowOf.reserve(static_cast<qsizetype>(rows_.size()));
    for (std::size_t row = 0; row < rows_.size(); ++row) {
        rowOf.insert(rows_[row], static_cast<int>(row));
    }
    QModelIndexList after;
    for (std::size_t i = 0; i < positions.size(); ++i) {
        after.append(
            index(rowOf.value(positions[i], -1), before[static_cast<qsizetype>(i)].column()));
    }
    changePersistentIndexList(before, after);
    Q_EMIT layoutChanged();
}

QStringList TWorkItemListModel::mimeTypes() const {
    return {QLatin1String(kWorkItemMime)};
}

QMimeData* TWorkItemListModel::mimeData(const QModelIndexList& indexes) const {
    std::vector<int> positions;
    for (const QModelIndex& index : indexes) {
        // The list selects whole rows, so each row brings one index per column; taking column 0
        // alone keeps each ID from being repeated seven times.
        if (index.column() == 0) {
            positions.push_back(PositionAt(index.row()));
        }
    }
    return MimeOf(EcoIdsOf(items_.get(), positions));
}

// ------------------------------------------------------------- TWorkItemNews

TWorkItemNews& TWorkItemNews::Of(TavloApplication& app) {
    // One object per application, found among its direct children by type. It is created on the
    // first call with the application as parent, which owns it.
    auto* news = app.findChild<TWorkItemNews*>(QString(), Qt::FindDirectChildrenOnly);
    if (news == nullptr) {
        news = new TWorkItemNews(&app);
    }
    return *news;
}

// ------------------------------------------------------ TWorkItemVirtualTree

TWorkItemVirtualTree::TWorkItemVirtualTree(TDisplayMode mode, QWidget* parent)
    : QTreeView(parent)
    , mode_(mode) {
    setDragEnabled(true);
    setAcceptDrops(true);
    setDropIndicatorShown(true);
    setDragDropMode(QAbstractItemView::DragDrop);
    setDefaultDropAction(Qt::MoveAction);
    setUniformRowHeights(true);
    setIconSize(QSize(16, 16));
    // List mode is flat, multi-select and sortable by header, which calls the model's sort. Tree
    // mode hides the header and selects one item at a time.
    if (mode == TDisplayMode::List) {
        setRootIsDecorated(false);
        setSelectionMode(QAbstractItemView::ExtendedSelection);
        setSortingEnabled(true);
        setAllColumnsShowFocus(true);
        setAlternatingRowColors(true);
    } else {
        setHeaderHidden(true);
        setSelectionMode(QAbstractItemView::SingleSelection);
    }
}

void TWorkItemVirtualTree::dragEnterEvent(QDragEnterEvent* event) {
    // Work item drags are accepted from either view; any other format goes to QTreeView.
    if (event->mimeData()->hasFormat(QLatin1String(kWorkItemMime))) {
        event->acceptProposedAction();
        return;
    }
    QTreeView::dragEnterEvent(event);
}

void TWorkItemVirtualTree::dragMoveEvent(QDragMoveEvent* event) {
    if (event->mimeData()->hasFormat(QLatin1String(kWorkItemMime))) {
        // The base class runs first to draw the drop indicator and scroll; the accept after it
        // overrides whatever the base decided about work item data.
        QTreeView::dragMoveEvent(event);
        event->acceptProposedAction();
        return;
    }
    QTreeView::dragMoveEvent(event);
}

void TWorkItemVirtualTree::dropEvent(QDropEvent* event) {
    if (!event->mimeData()->hasFormat(QLatin1String(kWorkItemMime))) {
        QTreeView::dropEvent(event);
        return;
    }
    const QStringList ids = QString::fromUtf8(event->mimeData()->data(QLatin1String(kWorkItemMime)))
                                .split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    // The target comes from the PositionAt callback set by the owner, and is -1 when it is unset
    // or there is no record under the point.
    const int target = PositionAt ? PositionAt(event->position().toPoint()) : -1;
    // The rows are re-read after the move: the view itself moves nothing.
    event->setDropAction(Qt::CopyAction);
    event->accept();
    stopAutoScroll();
    // Resets the drag state that QTreeView::dropEvent would otherwise clear, since that call is
    // skipped here.
    setState(QAbstractItemView::NoState);
    viewport()->update();
    Q_EMIT RecordsDropped(ids, target);
}

} // namespace tavlo::ui
