/*
 * Shows the documents list. TDocListModel holds the rows of the last document query,
 * TDocVirtualTree is the view over it, and TframeDocList places the tree and drives it. A reload
 * queries the micro-content manager with the owner, the search text and the category or tag
 * filter. It then swaps the rows in with selection signals blocked, reapplies the header's sort
 * and refocuses the previous row by UniqueId. Tags are not part of the query: each row's tags are
 * read the first time they are needed and then cached. The tagsRead_ flags stay parallel to rows_
 * through every reset, removal and reorder.
 */
#include "doc_list.h"

#include "core/stored_date_time.h"
#include "services/tavlo_application.h"
#include "ui/documents/doc_files.h"
#include "ui/widgets/base_form.h"
#include "ui/widgets/message_boxes.h"
#include "ui/widgets/run_command.h"
#include "ui/writer/post_editor.h"

#include <QApplication>
#include <QFile>
#include <QHash>
#include <QHeaderView>
#include <QIcon>
#include <QItemSelectionModel>
#include <QStyle>
#include <QVBoxLayout>

#include <algorithm>
#include <numeric>

namespace tavlo::ui {

namespace {

// The picture of a row's kind: the desktop's icon, or one of Qt's own.
QIcon KindIcon(unsigned char kind) {
    // Each kind pairs a desktop theme icon name with a Qt standard icon, used when the theme has
    // no icon of that name.
    struct TKindIcon {
        unsigned char kind;
        const char* themeName;
        QStyle::StandardPixmap fallback;
    };
    static const TKindIcon icons[] = {
        {nkDocument, "text-x-generic", QStyle::SP_FileIcon},
        {nkPhoto, "image-x-generic", QStyle::SP_DesktopIcon},
        {nkAudio, "audio-x-generic", QStyle::SP_MediaVolume},
        {nkVideo, "video-x-generic", QStyle::SP_MediaPlay},
        {nkFlash, "application-x-shockwave-flash", QStyle::SP_MediaSeekForward},
    };
    // One icon per kind, made once, so the theme lookup does not run for every painted title cell.
    static QHash<unsigned char, QIcon> made;
    if (const auto found = made.constFind(kind); found != made.cend()) {
        return *found;
    }
    // A kind not in the table keeps the first entry, the document icon.
    const TKindIcon* chosen = &icons[0];
    for (const TKindIcon& icon : icons) {
        if (icon.kind == kind) {
            chosen = &icon;
        }
    }
    const QIcon icon = QIcon::fromTheme(QLatin1String(chosen->themeName),
                                        QApplication::style()->standardIcon(chosen->fallback));
    made.insert(kind, icon);
    return icon;
}

} // namespace

// ---------------------------------------------------------------- model

TDocListModel::TDocListModel(TavloApplication& app, QObject* parent)
    : TSortedRowsModel(parent)
    , app_(app) {}

void TDocListModel::SetRows(std::vector<MicroContentNode> rows) {
    beginResetModel();
    rows_ = std::move(rows);
    // One cleared flag per new row; TagsOf fills each row's tags only on first use.
    tagsRead_.assign(rows_.size(), false);
    endResetModel();
}

const MicroContentNode* TDocListModel::Row(int row) const {
    return row >= 0 && row < static_cast<int>(rows_.size()) ? &rows_[row] : nullptr;
}

int TDocListModel::RowOf(const QString& uniqueId) const {
    if (uniqueId.isEmpty()) {
        return -1;
    }
    for (std::size_t i = 0; i < rows_.size(); ++i) {
        if (rows_[i].UniqueId == uniqueId) {
            return static_cast<int>(i);
        }
    }
    return -1;
}

void TDocListModel::RemoveRows(std::vector<int> positions) {
    // Positions run from highest to lowest so an erase never shifts a position still waiting, and
    // duplicates are dropped so no row is erased twice. For example, {2, 5, 2} becomes {5, 2}: row
    // 5 goes first, then row 2.
    std::sort(positions.begin(), positions.end(), std::greater<>());
    positions.erase(std::unique(positions.begin(), positions.end()), positions.end());
    for (int row : positions) {
        if (row < 0 || row >= static_cast<int>(rows_.size())) {
            continue;
        }
        // A begin/end pair for each row lets the view adjust its selection and scroll position
        // after every single erase.
        beginRemoveRows({}, row, row);
        rows_.erase(rows_.begin() + row);
        tagsRead_.erase(tagsRead_.begin() + row);
        endRemoveRows();
    }
}

QString TDocListModel::LocationText(const MicroContentNode& row) {
    // A link shows the place it points to; a stored copy shows its file URL.
    return row.IsLink != 0 ? row.SourcePath : row.FileUrl;
}

int TDocListModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : static_cast<int>(rows_.size());
}

int TDocListModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : ColumnCount;
}

// The method is const, yet it writes the flag and TagsText, so rows_ and tagsRead_ serve as
// mutable caches. The row must be in range, because nothing here checks it.
const QString& TDocListModel::TagsOf(int row) const {
    MicroContentNode& node = rows_[row];
    if (!tagsRead_[row]) {
        // The flag is set before the query, so a row is asked only once. A row with no connection
        // or no EcoId keeps the TagsText it was loaded with, and an empty answer is cached too.
        tagsRead_[row] = true;
        if (app_.HasConnection() && !node.EcoId.trimmed().isEmpty()) {
            TTagLinkCriteria links;
            links.itemEcoId = node.EcoId;
            node.TagsText = app_.MicroManager()->GetContentTagText(node.Kind, links);
        }
    }
    return node.TagsText;
}

QVariant TDocListModel::data(const QModelIndex& index, int role) const {
    // An out-of-range row gives no data, which covers a view that asks while rows are being
    // swapped.
    if (!index.isValid() || index.row() >= static_cast<int>(rows_.size())) {
        return {};
    }
    const MicroContentNode& node = rows_[index.row()];
    if (role == Qt::TextAlignmentRole) {
        return index.column() == colSize ? QVariant(Qt::AlignRight | Qt::AlignVCenter) : QVariant();
    }
    if (role == Qt::DecorationRole) {
        return index.column() == colTitle ? QVariant(KindIcon(node.Kind)) : QVariant();
    }
    // The tooltip repeats the cell text, so a clipped title or location can still be read in full.
    if (role != Qt::DisplayRole && role != Qt::ToolTipRole) {
        return {};
    }
    switch (index.column()) {
    case colTitle:
        return node.Title;
    case colModified:
        return FormatStoredDateTime(node.Modified);
    case colSize:
        return node.SizeText;
    case colCategory:
        return node.CategoryTitle;
    case colTags:
        // Painting this cell is what triggers the tag query for its row.
        return TagsOf(index.row());
    case colIsLink:
        return node.IsLink != 0 ? tr("Yes") : tr("No");
    case colLocation:
        return LocationText(node);
    case colCreated:
        return FormatStoredDateTime(node.Created);
    default:
        return {};
    }
}

QVariant TDocListModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole) {
        return {};
    }
    switch (section) {
    case colTitle:
        return tr("Title");
    case colModified:
        return tr("Date Modified");
    case colSize:
        return tr("Size");
    case colCategory:
        return tr("Category");
    case colTags:
        return tr("Tags");
    case colIsLink:
        return tr("Is Link");
    case colLocation:
        return tr("Location");
    case colCreated:
        return tr("Date Created");
    default:
        return {};
    }
}

Qt::ItemFlags TDocListModel::flags(const QModelIndex& index) const {
    return index.isValid() ? Qt::ItemIsEnabled | Qt::ItemIsSelectable : Qt::NoItemFlags;
}

void TDocListModel::sort(int column, Qt::SortOrder order) {
    if (column < 0 || column >= ColumnCount || rows_.empty()) {
        return;
    }
    // The comparator reads TagsText directly, so every row's tags are fetched first. Otherwise
    // rows that were never shown would sort by whatever text they were loaded with.
    if (column == colTags) {
        // Every row's tags: a second for tens of thousands of documents.
        const TBusyCursor busy;
        for (std::size_t i = 0; i < rows_.size(); ++i) {
            TagsOf(static_cast<int>(i));
        }
    }
    const auto caseless = [](const QString& a, const QString& b) {
        return QString::compare(a, b, Qt::CaseInsensitive) < 0;
    };
    const auto less = [&](const MicroContentNode& x, const MicroContentNode& y) {
        switch (column) {
        case colTitle:
            return caseless(x.Title, y.Title);
        case colModified:
            // The date columns put the newest first in ascending order.
            return x.Modified > y.Modified; // newest first
        case colSize:
            return x.Size > y.Size; // largest first
        case colCategory:
            return caseless(x.CategoryTitle, y.CategoryTitle);
        case colTags:
            return caseless(x.TagsText, y.TagsText);
        case colIsLink:
            // In ascending order, stored copies (0) come before links.
            return x.IsLink < y.IsLink;
        case colLocation:
            return caseless(LocationText(x), LocationText(y));
        case colCreated:
            return x.Created > y.Created;
        default:
            return false;
        }
    };
    // Positions are sorted instead of the rows themselves, so ApplyOrder can move rows_ and
    // tagsRead_ by the same permutation. For example, sizes {10, 30, 20} sorted ascending give {1,
    // 2, 0}, largest first.
    std::vector<int> sorted(rows_.size());
    std::iota(sorted.begin(), sorted.end(), 0);
    // Descending order swaps the comparator's arguments instead of reversing the result, so
    // stable_sort keeps equal rows in query order both ways.
    if (order == Qt::AscendingOrder) {
        std::stable_sort(sorted.begin(), sorted.end(),
                         [&](int a, int b) { return less(rows_[a], rows_[b]); });
    } else {
        std::stable_sort(sorted.begin(), sorted.end(),
                         [&](int a, int b) { return less(rows_[b], rows_[a]); });
    }

    ApplyOrder(sorted, rows_, tagsRead_);
}

// ---------------------------------------------------------------- tree

TDocVirtualTree::TDocVirtualTree(TavloApplication& app, QWidget* parent)
    : QTreeView(parent)
    , app_(app) {
    setObjectName(QStringLiteral("TDocVirtualTree"));
    model_ = new TDocListModel(app_, this);
    setModel(model_);
    // The signals carry no data; listeners read CurrentRow or SelectedRows.
    connect(selectionModel(), &QItemSelectionModel::currentRowChanged, this,
            [this] { Q_EMIT CurrentRowChanged(); });
    connect(selectionModel(), &QItemSelectionModel::selectionChanged, this,
            [this] { Q_EMIT SelectionChanged(); });
    connect(this, &QTreeView::doubleClicked, this, [this] { Q_EMIT RowDoubleClicked(); });
}

void TDocVirtualTree::SetupTree() {
    setSelectionMode(QAbstractItemView::ExtendedSelection);
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setRootIsDecorated(false);
    setItemsExpandable(false);
    // Every row as high as the first: 50,000 rows scroll without measuring each.
    setUniformRowHeights(true);
    setAllColumnsShowFocus(true);
    setSortingEnabled(true);
    setMouseTracking(true);
    header()->setSectionsMovable(true);
    header()->setSectionResizeMode(QHeaderView::Interactive);
    header()->setVisible(true);
    header()->setSortIndicatorClearable(true);
    setFrameShape(QFrame::StyledPanel);
    // One width per column, in enum order; the array is sized by ColumnCount, so a new column
    // needs a width here.
    static constexpr int kWidths[TDocListModel::ColumnCount] = {300, 140, 80,  140,
                                                                150, 50,  400, 140};
    for (int column = 0; column < TDocListModel::ColumnCount; ++column) {
        setColumnWidth(column, kWidths[column]);
    }
    // Unsorted until the user clicks a header: the query's order stands.
    header()->setSortIndicator(-1, Qt::AscendingOrder);
}

void TDocVirtualTree::FilterByCategory(const QString& categoryId) {
    // The category and tag filters exclude each other: setting one clears the other. Both take
    // effect at the next Reload.
    filterKind_ = nmCategory;
    categoryFilter_ = categoryId;
    tagFilter_.clear();
}

void TDocVirtualTree::FilterByTag(const QString& tagTitle) {
    filterKind_ = nmTag;
    tagFilter_ = tagTitle;
    categoryFilter_.clear();
}

void TDocVirtualTree::Reload() {
    const MicroContentNode* current = CurrentRow();
    // The UniqueId is copied because the row pointer dies when SetRows resets the model.
    const QString currentId = current != nullptr ? current->UniqueId : QString();
    std::vector<MicroContentNode> rows;
    if (app_.HasConnection()) {
        TNodeList found = app_.MicroManager()->GetDocumentNodes(
            owner_, searchText_, categoryFilter_, filterKind_, kDocumentListKinds, tagFilter_);
        if (found) {
            rows = std::move(*found);
        }
    }
    {
        // Blocked while the rows change, so listeners never see the emptied selection of the
        // reset. One set of signals follows the block instead.
        const QSignalBlocker quiet(selectionModel());
        model_->SetRows(std::move(rows));
        // The section is -1 while unsorted, and then the query's order stands.
        const int column = header()->sortIndicatorSection();
        if (column >= 0 && column < TDocListModel::ColumnCount) {
            model_->sort(column, header()->sortIndicatorOrder());
        }
        // An empty id or a row that is gone gives -1, which leaves nothing focused.
        const int again = model_->RowOf(currentId);
        if (again >= 0) {
            setCurrentIndex(model_->index(again, 0));
        }
    }
    Q_EMIT CurrentRowChanged();
    Q_EMIT SelectionChanged();
    Q_EMIT CountChanged(ItemCount());
}

bool TDocVirtualTree::SelectByUniqueId(const QString& uniqueId) {
    const int row = uniqueId.isEmpty() ? -1 : model_->RowOf(uniqueId);
    if (row < 0) {
        return false;
    }
    const QModelIndex at = model_->index(row, 0);
    // The found row becomes both the current row and the only selected one.
    selectionModel()->setCurrentIndex(at, QItemSelectionModel::ClearAndSelect |
                                              QItemSelectionModel::Rows);
    scrollTo(at);
    return true;
}

const MicroContentNode* TDocVirtualTree::CurrentRow() const {
    const QModelIndex current = currentIndex();
    return current.isValid() ? model_->Row(current.row()) : nullptr;
}

std::vector<int> TDocVirtualTree::SelectedPositions() const {
    return SelectedRowPositions(*selectionModel());
}

std::vector<MicroContentNode> TDocVirtualTree::SelectedRows() const {
    std::vector<MicroContentNode> rows;
    for (int position : SelectedPositions()) {
        // Positions with no row behind them are skipped.
        if (const MicroContentNode* row = model_->Row(position)) {
            rows.push_back(*row);
        }
    }
    return rows;
}

void TDocVirtualTree::RemoveSelectedRows() {
    // The signals follow the removal, so listeners read the new count and the new selection.
    model_->RemoveRows(SelectedPositions());
    Q_EMIT CurrentRowChanged();
    Q_EMIT SelectionChanged();
    Q_EMIT CountChanged(ItemCount());
}

// ---------------------------------------------------------------- frame

TframeDocList::TframeDocList(TavloApplication& app, QWidget* parent)
    : QFrame(parent)
    , app_(app) {
    setObjectName(QStringLiteral("TframeDocList"));
    PnlPostList = new QFrame(this);
    PnlPostList->setObjectName(QStringLiteral("PnlPostList"));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(PnlPostList);
}

void TframeDocList::Initialise() {
    // Only the first call builds the tree; later calls do nothing.
    if (tree_ != nullptr) {
        return;
    }
    tree_ = new TDocVirtualTree(app_, PnlPostList);
    auto* layout = new QVBoxLayout(PnlPostList);
    layout->setContentsMargins(6, 6, 6, 6);
    layout->addWidget(tree_);
    tree_->SetOwner(app_.CurrentUserId);
    // The filter kind is set before SetupTree and the first Reload, so the first query already
    // uses it.
    tree_->SetFilterKind(filterKind_);
    tree_->SetupTree();
    connect(tree_, &TDocVirtualTree::CountChanged, this, [this](int count) {
        Q_EMIT CountTextChanged(tr("Resources Count") + QStringLiteral(": ") +
                                QString::number(count));
    });
    Reload();
}

void TframeDocList::Reload() {
    if (tree_ == nullptr) {
        return;
    }
    const TBusyCursor busy;
    // The tree's reload runs through RunCommand under a busy cursor. Reloaded is emitted whatever
    // RunCommand returns.
    RunCommand(this, [this] { tree_->Reload(); });
    Q_EMIT Reloaded();
}

void TframeDocList::DeleteSelected() {
    const std::vector<MicroContentNode> rows =
        tree_ != nullptr ? tree_->SelectedRows() : std::vector<MicroContentNode>();
    // With nothing selected or no database connection, nothing is asked and nothing changes.
    if (rows.empty() || !app_.HasConnection()) {
        return;
    }
    if (AskYesNo(this, tr("Confirm to delete?")) != QMessageBox::Yes) {
        return;
    }
    // The paths first: the rows that name them are about to go.
    QStringList copies;
    for (const MicroContentNode& row : rows) {
        const QString path = DocumentFilePath(row, app_.AppDir);
        // Links, and paths outside a "memberfiles" folder, are never removed from disk.
        if (IsOwnStoredCopy(row, path, app_.AppDir)) {
            copies << path;
        }
    }
    const TBusyCursor busy;
    // All rows or none; the copies only once their rows are gone.
    if (!RunCommand(this, [&] { app_.MicroManager()->DeleteItems(rows); })) {
        return;
    }
    for (const QString& path : copies) {
        // A failed file removal is ignored; the stored rows are already gone.
        QFile::remove(path);
    }
    // The list rows go by the current selection, the same one the deleted rows were copied from.
    tree_->RemoveSelectedRows();
    // Deleted items took their tag links along.
    app_.NotifyTagsChanged();
    Q_EMIT Deleted();
}

bool TframeDocList::event(QEvent* event) {
    // A document saved in the editor shows in the list at once.
    if (event->type() == static_cast<QEvent::Type>(kItemSavedEvent)) {
        Reload();
        return true;
    }
    return QFrame::event(event);
}

} // namespace tavlo::ui
