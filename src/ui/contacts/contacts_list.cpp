/*
 * Holds the contact list of the Contacts module. TContactListModel keeps a flat vector of contact
 * rows and serves their cells, sorting and removal. TContactsVTree shows that model and reloads it
 * from the address book manager, using the book or group filter taken from a group-tree row. It
 * also handles type-ahead search, dragging contacts out and dropping vCard files in. The caller
 * sets the filter and then calls Reload, which needs a connection and a non-blank owner, refills
 * the rows and reapplies the header's sort. Both row clicks and keyboard moves come out as
 * RowClicked.
 */
#include "contacts_list.h"

#include "core/stored_date_time.h"
#include "services/tavlo_application.h"
#include "ui/contacts/contact_images.h"
#include "ui/navigation/item_drag.h"

#include <QDrag>
#include <QDragEnterEvent>
#include <QDragMoveEvent>
#include <QDropEvent>
#include <QFileInfo>
#include <QHeaderView>
#include <QKeyEvent>
#include <QMimeData>
#include <QUrl>

#include <algorithm>
#include <numeric>

namespace tavlo::ui {

namespace {

// The class name of the list's drags, which the group tree accepts.
const QString kOwnClass = QStringLiteral("TContactsVTree");
constexpr int kColumnWidth = 200;

} // namespace

// ---------------------------------------------------------------- model

TContactListModel::TContactListModel(QObject* parent)
    : TSortedRowsModel(parent) {}

// A model reset, so attached views drop their selection and current index.
void TContactListModel::SetRows(std::vector<RContactNode> rows) {
    beginResetModel();
    rows_ = std::move(rows);
    endResetModel();
}

const RContactNode* TContactListModel::Row(int row) const {
    // Any position out of range, negative included, gives null, so callers must check.
    return row >= 0 && row < static_cast<int>(rows_.size()) ? &rows_[row] : nullptr;
}

int TContactListModel::RowOfKey(const QString& key) const {
    // A blank key never matches, not even a row with a blank key; otherwise a linear scan returns
    // the first row with that key.
    if (key.trimmed().isEmpty()) {
        return -1;
    }
    const auto found = std::find_if(rows_.begin(), rows_.end(),
                                    [&](const RContactNode& row) { return row.Key == key; });
    return found == rows_.end() ? -1 : static_cast<int>(found - rows_.begin());
}

void TContactListModel::RemoveRows(std::vector<int> positions) {
    // Sorted and unique so runs can be built; positions out of range are dropped rather than
    // failing.
    std::sort(positions.begin(), positions.end());
    positions.erase(std::unique(positions.begin(), positions.end()), positions.end());
    positions.erase(std::remove_if(positions.begin(), positions.end(),
                                   [this](int row) {
                                       return row < 0 || row >= static_cast<int>(rows_.size());
                                   }),
                    positions.end());
    // Runs of neighbouring rows, last first, so that the earlier positions hold.
    std::vector<std::pair<int, int>> runs;
    // Positions 2, 3, 4 and 9 give runs (2,4) and (9,9). Removing (9,9) first leaves rows 2 to 4
    // where they were.
    for (const int row : positions) {
        if (!runs.empty() && runs.back().second + 1 == row) {
            runs.back().second = row;
        } else {
            runs.emplace_back(row, row);
        }
    }
    // Many scattered rows: one pass over the list instead of one per run.
    constexpr std::size_t kMostRuns = 32;
    // Above 32 runs, the model is reset and the kept rows are copied in order in one pass, so
    // views lose their selection as with SetRows. Up to 32 runs, each run sends its own remove
    // signals.
    if (runs.size() > kMostRuns) {
        beginResetModel();
        std::vector<RContactNode> kept;
        kept.reserve(rows_.size() - positions.size());
        std::size_t next = 0;
        for (std::size_t row = 0; row < rows_.size(); ++row) {
            // Because positions is sorted, one cursor over it meets each removed row as the scan
            // reaches it.
            if (next < positions.size() && positions[next] == static_cast<int>(row)) {
                ++next;
                continue;
            }
            kept.push_back(std::move(rows_[row]));
        }
        rows_ = std::move(kept);
        endResetModel();
        return;
    }
    for (auto run = runs.rbegin(); run != runs.rend(); ++run) {
        // Each run is announced before the erase and closed after it, as Qt's row removal
        // requires.
        beginRemoveRows({}, run->first, run->second);
        rows_.erase(rows_.begin() + run->first, rows_.begin() + run->second + 1);
        endRemoveRows();
    }
}

int TContactListModel::rowCount(const QModelIndex& parent) const {
    // The list is flat: only the invisible root has children.
    return parent.isValid() ? 0 : static_cast<int>(rows_.size());
}

int TContactListModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : ColumnCount;
}

// Display, sorting and type-ahead search all use this text, so they agree; dates go through
// FormatStoredDateTime.
QString TContactListModel::CellText(const RContactNode& row, int column) {
    switch (column) {
    case colGroupName:
        return row.GroupName;
    case colFirstName:
        return row.FirstName;
    case colLastName:
        return row.LastName;
    case colOrgName:
        return row.OrgName;
    case colJobTitle:
        return row.JobTitle;
    case colTelephone:
        return row.WorkPhone;
    case colMobile:
        return row.MobilePhone;
    case colFax:
        return row.FaxPhone;
    case colEmail:
        return row.Email;
    case colCreated:
        return FormatStoredDateTime(row.Created);
    case colModified:
        return FormatStoredDateTime(row.Modified);
    default:
        return {};
    }
}

QVariant TContactListModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || index.row() >= static_cast<int>(rows_.size())) {
        return {};
    }
    // Only the first column carries the contact picture.
    if (role == Qt::DecorationRole && index.column() == colGroupName) {
        return ContactImage(TContactImage::Contact);
    }
    // Tooltips show the same text as the cell.
    if (role != Qt::DisplayRole && role != Qt::ToolTipRole) {
        return {};
    }
    return CellText(rows_[index.row()], index.column());
}

QVariant TContactListModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole) {
        return {};
    }
    switch (section) {
    case colGroupName:
        return tr("Group Name");
    case colFirstName:
        return tr("First Name");
    case colLastName:
        return tr("Last Name");
    case colOrgName:
        return tr("Organization");
    case colJobTitle:
        return tr("Job Title");
    case colTelephone:
        return tr("Telephone");
    case colMobile:
        return tr("Mobile");
    case colFax:
        return tr("Fax");
    case colEmail:
        return tr("E-mail");
    case colCreated:
        return tr("Date Created");
    case colModified:
        return tr("Date Modified");
    default:
        return {};
    }
}

Qt::ItemFlags TContactListModel::flags(const QModelIndex& index) const {
    if (!index.isValid()) {
        return Qt::NoItemFlags;
    }
    // Every row can be dragged, but no item is drop-enabled; the view handles vCard drops itself.
    return Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsDragEnabled;
}

void TContactListModel::sort(int column, Qt::SortOrder order) {
    // A column out of range or an empty list leaves the order unchanged.
    if (column < 0 || column >= ColumnCount || rows_.empty()) {
        return;
    }
    // Positions are sorted rather than rows, then ApplyOrder moves the rows; stable_sort keeps the
    // query order among equal cells.
    std::vector<int> sorted(rows_.size());
    std::iota(sorted.begin(), sorted.end(), 0);
    const auto less = [&](int a, int b) {
        const RContactNode& x = rows_[a];
        const RContactNode& y = rows_[b];
        // The date tests use greater-than, so ascending shows newest first and descending shows
        // oldest first.
        if (column == colCreated) {
            return x.Created > y.Created; // newest first
        }
        if (column == colModified) {
            return x.Modified > y.Modified;
        }
        // Other columns compare their displayed text case-insensitively.
        return QString::compare(CellText(x, column), CellText(y, column), Qt::CaseInsensitive) < 0;
    };
    if (order == Qt::AscendingOrder) {
        std::stable_sort(sorted.begin(), sorted.end(), less);
    } else {
        // Descending swaps the arguments instead of reversing the result, so equal rows still keep
        // their query order.
        std::stable_sort(sorted.begin(), sorted.end(), [&](int a, int b) { return less(b, a); });
    }

    ApplyOrder(sorted, rows_);
}

// ---------------------------------------------------------------- view

TContactsVTree::TContactsVTree(TavloApplication& app, QWidget* parent)
    : QTreeView(parent)
    , app_(app) {
    // The same name as kOwnClass, the label put on this list's drags.
    setObjectName(QStringLiteral("TContactsVTree"));
    model_ = new TContactListModel(this);
    setModel(model_);
    connect(this, &QTreeView::clicked, this, [this] { Q_EMIT RowClicked(); });
    connect(this, &QTreeView::doubleClicked, this, [this] { Q_EMIT RowDoubleClicked(); });
}

void TContactsVTree::SetFilter(const RContactNode* groupRow) {
    // Both filters are cleared first, so a null row or a row of another node type lists all of the
    // owner's contacts.
    bookFilter_.clear();
    groupFilter_.clear();
    if (groupRow == nullptr) {
        return;
    }
    // A book row filters by its EcoId; a group row filters by its own EcoId and by its BookKey.
    if (groupRow->NodeType == QLatin1String("0")) {
        bookFilter_ = groupRow->EcoId;
    } else if (groupRow->NodeType == QLatin1String("1")) {
        groupFilter_ = groupRow->EcoId;
        bookFilter_ = groupRow->BookKey;
    }
}

void TContactsVTree::SetupTree() {
    setSelectionMode(QAbstractItemView::ExtendedSelection);
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setRootIsDecorated(false);
    setItemsExpandable(false);
    // One height for every row: the view lays out 50,000 rows at once.
    setUniformRowHeights(true);
    setAllColumnsShowFocus(true);
    setMouseTracking(true); // hot tracking
    setSortingEnabled(true);
    header()->setSectionsMovable(true);
    header()->setSectionResizeMode(QHeaderView::Interactive);
    header()->setVisible(true);
    setDragEnabled(true);
    setAcceptDrops(true);
    setDragDropMode(QAbstractItemView::DragDrop);
    setDefaultDropAction(Qt::MoveAction);
    setFrameShape(QFrame::StyledPanel);
    for (int column = 0; column < TContactListModel::ColumnCount; ++column) {
        setColumnWidth(column, kColumnWidth);
    }
    // In the query's order until the user clicks a header.
    header()->setSortIndicator(-1, Qt::AscendingOrder);
}

void TContactsVTree::Reload() {
    std::vector<RContactNode> rows;
    // Without a connection or an owner the list is emptied rather than left as it was, and a
    // failed listing also gives an empty list.
    if (app_.HasConnection() && !owner_.trimmed().isEmpty()) {
        TContactNodeList found = app_.AdbManager()->ListContactNodes(
            {.ownerId = owner_, .addressBookId = bookFilter_, .groupId = groupFilter_});
        if (found) {
            rows = std::move(*found);
        }
    }
    model_->SetRows(std::move(rows));
    // The header's current sort is reapplied to the fresh rows; section -1 keeps the query order.
    const int column = header()->sortIndicatorSection();
    if (column >= 0 && column < TContactListModel::ColumnCount) {
        model_->sort(column, header()->sortIndicatorOrder());
    }
}

const RContactNode* TContactsVTree::CurrentRow() const {
    return currentIndex().isValid() ? model_->Row(currentIndex().row()) : nullptr;
}

std::vector<int> TContactsVTree::SelectedPositions() const {
    return SelectedRowPositions(*selectionModel());
}

std::vector<RContactNode> TContactsVTree::SelectedRows() const {
    std::vector<RContactNode> rows;
    // Positions that no longer name a row are skipped. The rows are copied, so they stay valid
    // after a later reload.
    for (int position : SelectedPositions()) {
        if (const RContactNode* row = model_->Row(position)) {
            rows.push_back(*row);
        }
    }
    return rows;
}

bool TContactsVTree::SelectByKey(const QString& key) {
    const int row = model_->RowOfKey(key);
    if (row < 0) {
        return false;
    }
    const QModelIndex index = model_->index(row, 0);
    // Clears any other selection, makes the row current and selected, then scrolls it into view.
    selectionModel()->setCurrentIndex(index, QItemSelectionModel::ClearAndSelect |
                                                 QItemSelectionModel::Rows);
    scrollTo(index);
    return true;
}

void TContactsVTree::RemoveSelectedRows() {
    model_->RemoveRows(SelectedPositions());
}

void TContactsVTree::keyboardSearch(const QString& search) {
    if (search.isEmpty() || model_->rowCount() == 0) {
        return;
    }
    bool fresh = false;
    // When fresh is set and there is a current row, the scan starts one row after it; otherwise it
    // starts at the current row, which may match again.
    const QString prefix = typed_.Add(search, &fresh);
    // The column the list is sorted by, else the first name.
    int column = header()->sortIndicatorSection();
    if (column < 0 || column >= TContactListModel::ColumnCount) {
        column = TContactListModel::colFirstName;
    }
    const int count = model_->rowCount();
    int start = currentIndex().isValid() ? currentIndex().row() : 0;
    if (currentIndex().isValid() && fresh) {
        ++start;
    }
    for (int k = 0; k < count; ++k) {
        // The scan wraps round, e.g. 10 rows and start 8 test 8, 9, 0 and on to 7. A fresh search
        // from row 9 gives start 10, which wraps to 0, so each row is tested once.
        const int row = (start + k) % count;
        if (TContactListModel::CellText(*model_->Row(row), column)
                .startsWith(prefix, Qt::CaseInsensitive)) {
            // SelectByKey looks the key up again and selects the first row holding it.
            SelectByKey(model_->Row(row)->Key);
            return;
        }
    }
}

void TContactsVTree::keyPressEvent(QKeyEvent* event) {
    // Keyboard moves raise RowClicked like a click, but only when the current row changed to a
    // valid one.
    const QPersistentModelIndex before = currentIndex();
    QTreeView::keyPressEvent(event);
    if (currentIndex().isValid() && currentIndex() != before) {
        Q_EMIT RowClicked();
    }
}

// ------------------------------------------------------------ drag and drop

void TContactsVTree::startDrag(Qt::DropActions supportedActions) {
    // Only rows still in the model are dragged; an empty selection starts no drag.
    const std::vector<RContactNode> rows = SelectedRows();
    if (rows.empty()) {
        return;
    }
    std::vector<MicroContentNode> dragged;
    dragged.reserve(rows.size());
    for (const RContactNode& row : rows) {
        MicroContentNode node;
        node.Kind = nkContact;
        node.EcoId = row.EcoId;
        node.UniqueId = row.Key;
        // The title is first and last name joined by a space; trimming drops the space when either
        // name is empty.
        node.Title = QString(row.FirstName + QLatin1Char(' ') + row.LastName).trimmed();
        dragged.push_back(std::move(node));
    }
    auto* drag = new QDrag(this);
    // The payload is labelled with the list's class name, so the group tree can tell these drags
    // from others.
    drag->setMimeData(MakeItemDrag(kOwnClass, dragged));
    // Move is always offered and is the default, whatever actions were passed in.
    drag->exec(supportedActions | Qt::MoveAction, Qt::MoveAction);
}

// Keeps only local URLs that name existing files ending in .vcf or .vcard, in any case, as
// absolute paths; other URLs are skipped silently.
QStringList TContactsVTree::VCardFiles(const QMimeData* data) {
    QStringList files;
    if (data == nullptr || !data->hasUrls()) {
        return files;
    }
    for (const QUrl& url : data->urls()) {
        if (!url.isLocalFile()) {
            continue;
        }
        const QFileInfo file(url.toLocalFile());
        const QString suffix = file.suffix().toLower();
        if (file.isFile() && (suffix == QLatin1String("vcf") || suffix == QLatin1String("vcard"))) {
            files.append(file.absoluteFilePath());
        }
    }
    return files;
}

void TContactsVTree::dragEnterEvent(QDragEnterEvent* event) {
    // Any drag that carries no vCard file is refused.
    if (VCardFiles(event->mimeData()).isEmpty()) {
        event->ignore();
        return;
    }
    // The drop is forced to a copy, so the drag source is never told to remove its files as after
    // a move.
    event->setDropAction(Qt::CopyAction);
    event->accept();
}

void TContactsVTree::dragMoveEvent(QDragMoveEvent* event) {
    // Repeats the enter test on each move, so the answer holds at every position over the list.
    if (VCardFiles(event->mimeData()).isEmpty()) {
        event->ignore();
        return;
    }
    event->setDropAction(Qt::CopyAction);
    event->accept();
}

void TContactsVTree::dropEvent(QDropEvent* event) {
    const QStringList files = VCardFiles(event->mimeData());
    if (files.isEmpty()) {
        event->ignore();
        return;
    }
    event->setDropAction(Qt::CopyAction);
    event->accept();
    // The list only reports the paths; reading them is left to whoever connects to
    // VCardFilesDropped.
    Q_EMIT VCardFilesDropped(files);
}

} // namespace tavlo::ui
