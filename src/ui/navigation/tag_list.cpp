/*
 * A flat two-column tag list: name and last use. TTagListModel holds the rows and keeps check
 * state as a list of tag ids, not per row. TWriterTagVTree fills it from the tag manager and puts
 * an "All Tags" row first, which never takes a check box and keeps its place when sorted. The view
 * also keeps the unfiltered tag set, allTags_, to turn comma-separated names into ids (IdsNamedIn)
 * and back (RebuildCheckedTagString). A click on a box runs setData, then CheckToggled, then a
 * rebuild of CheckedTagString, then TagsChecked.
 */
#include "tag_list.h"

#include "services/tavlo_application.h"

#include <QHeaderView>

#include <algorithm>

namespace tavlo::ui {

namespace {

// Seconds are the finest unit shown. An invalid LastUsed prints as an empty cell.
constexpr auto kDateFormat = "yyyy-MM-dd HH:mm:ss";

} // namespace

// ------------------------------------------------------------------ model

void TTagListModel::SetRows(std::vector<TagNode> rows) {
    beginResetModel();
    rows_ = std::move(rows);
    endResetModel();
}

void TTagListModel::SetCheckBoxes(bool on) {
    // Check boxes change flags and check data for every row, so the whole model is reset.
    beginResetModel();
    checkBoxes_ = on;
    endResetModel();
}

void TTagListModel::SetCheckedIds(const QStringList& ids) {
    checkedIds_ = ids;
    if (!rows_.empty()) {
        // Only column 0 carries check state, and no reset is done, so the selection and current
        // row survive. An empty model is skipped because index(-1, 0) would be invalid.
        Q_EMIT dataChanged(index(0, 0), index(rowCount() - 1, 0), {Qt::CheckStateRole});
    }
}

int TTagListModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : static_cast<int>(rows_.size());
}

int TTagListModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : 2;
}

QVariant TTagListModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || index.row() >= rowCount()) {
        return {};
    }
    const TagNode& node = rows_[static_cast<size_t>(index.row())];
    if (role == Qt::DisplayRole) {
        return index.column() == 0 ? node.Title
                                   : node.LastUsed.toString(QLatin1String(kDateFormat));
    }
    if (role == Qt::CheckStateRole && index.column() == 0 && checkBoxes_ && !IsAllTagsEntry(node)) {
        return checkedIds_.contains(node.TagUid) ? Qt::Checked : Qt::Unchecked;
    }
    return {};
}

bool TTagListModel::setData(const QModelIndex& index, const QVariant& value, int role) {
    // flags() rejects invalid indexes, column 1, the "All Tags" row and lists without check boxes.
    // This also keeps the row access below in range.
    if (role != Qt::CheckStateRole || !(flags(index) & Qt::ItemIsUserCheckable)) {
        return false;
    }
    const TagNode& node = rows_[static_cast<size_t>(index.row())];
    // Any state other than Unchecked, including partly checked, counts as checked.
    const bool checked = static_cast<Qt::CheckState>(value.toInt()) != Qt::Unchecked;
    if (checked == checkedIds_.contains(node.TagUid)) {
        // An unchanged state succeeds without signals, so no needless rebuild of the name text
        // follows.
        return true;
    }
    if (checked) {
        // Ids are kept in the order they were checked, which becomes the order of the names in
        // CheckedTagString.
        checkedIds_.append(node.TagUid);
    } else {
        checkedIds_.removeAll(node.TagUid);
    }
    Q_EMIT dataChanged(index, index, {Qt::CheckStateRole});
    Q_EMIT CheckToggled();
    return true;
}

Qt::ItemFlags TTagListModel::flags(const QModelIndex& index) const {
    if (!index.isValid() || index.row() >= rowCount()) {
        return Qt::NoItemFlags;
    }
    Qt::ItemFlags flags = Qt::ItemIsEnabled | Qt::ItemIsSelectable;
    // The "All Tags" entry is no tag: nothing to check.
    if (checkBoxes_ && index.column() == 0 &&
        !IsAllTagsEntry(rows_[static_cast<size_t>(index.row())])) {
        flags |= Qt::ItemIsUserCheckable;
    }
    return flags;
}

QVariant TTagListModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (orientation != Qt::Horizontal) {
        return {};
    }
    if (role == Qt::DisplayRole) {
        return section == 0 ? tr("Name") : tr("Latest Used");
    }
    if (role == Qt::InitialSortOrderRole) {
        // The first click on "Name" sorts A to Z; the first on "Latest Used" puts the newest
        // first.
        return section == 0 ? Qt::AscendingOrder : Qt::DescendingOrder;
    }
    return {};
}

void TTagListModel::sort(int column, Qt::SortOrder order) {
    if (column < 0 || column > 1 || rows_.size() < 2) {
        return;
    }
    Q_EMIT layoutAboutToBeChanged({}, QAbstractItemModel::VerticalSortHint);
    std::vector<size_t> places(rows_.size());
    for (size_t i = 0; i < places.size(); ++i) {
        places[i] = i;
    }
    // The "All Tags" row is only held at the top when it is the first row, which Load ensures.
    const auto first = places.begin() + (IsAllTagsEntry(rows_.front()) ? 1 : 0);
    const bool ascending = order == Qt::AscendingOrder;
    // Descending order swaps the arguments instead of reversing the result. Ties stay false both
    // ways, so stable_sort keeps equal titles or dates in their read order in both directions.
    std::stable_sort(first, places.end(), [&](size_t a, size_t b) {
        const TagNode& left = rows_[ascending ? a : b];
        const TagNode& right = rows_[ascending ? b : a];
        if (column == 0) {
            return left.Title.compare(right.Title, Qt::CaseInsensitive) < 0;
        }
        // A tag never used counts as the oldest.
        if (!left.LastUsed.isValid() || !right.LastUsed.isValid()) {
            // In ascending order an unused tag sorts before any dated one; with the swap in
            // descending order it sorts after them. Two unused tags tie.
            return !left.LastUsed.isValid() && right.LastUsed.isValid();
        }
        return left.LastUsed < right.LastUsed;
    });
    std::vector<TagNode> sorted;
    sorted.reserve(rows_.size());
    std::vector<int> newPlace(rows_.size());
    for (size_t i = 0; i < places.size(); ++i) {
        // Maps old row to new row. With places [0,2,1], old row 2 moves to row 1, so newPlace[2]
        // is 1.
        newPlace[places[i]] = static_cast<int>(i);
        sorted.push_back(std::move(rows_[places[i]]));
    }
    rows_ = std::move(sorted);
    const QModelIndexList before = persistentIndexList();
    QModelIndexList after;
    for (const QModelIndex& old : before) {
        after.append(index(newPlace[static_cast<size_t>(old.row())], old.column()));
    }
    // Persistent indexes, such as the current and selected rows, follow their rows to the new
    // places.
    changePersistentIndexList(before, after);
    Q_EMIT layoutChanged({}, QAbstractItemModel::VerticalSortHint);
}

// ------------------------------------------------------------------- list

TWriterTagVTree::TWriterTagVTree(TavloApplication& app, QWidget* parent)
    : QTreeView(parent)
    , app_(app)
    , model_(new TTagListModel(this)) {
    setObjectName(QStringLiteral("TWriterTagVTree"));
    setModel(model_);
    setRootIsDecorated(false);
    setItemsExpandable(false);
    setUniformRowHeights(true);
    setAllColumnsShowFocus(true);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setSelectionMode(QAbstractItemView::SingleSelection);
    header()->setSectionsMovable(true);
    header()->setSectionResizeMode(QHeaderView::Interactive);
    header()->setStretchLastSection(false);
    header()->resizeSection(0, 120);
    header()->resizeSection(1, 120);
    // Rows keep the order read until a header is clicked.
    header()->setSortIndicator(-1, Qt::AscendingOrder);
    setSortingEnabled(true);
    connect(model_, &TTagListModel::CheckToggled, this, [this] {
        // Listeners of TagsChecked read CheckedTagString, so it is rebuilt before the signal.
        RebuildCheckedTagString();
        Q_EMIT TagsChecked();
    });
    connect(this, &QAbstractItemView::clicked, this, [this] { Q_EMIT Clicked(); });
}

void TWriterTagVTree::LoadKeepingFocus() {
    const TagNode* focused = FocusedTag();
    if (focused == nullptr) {
        Load();
        return;
    }
    // Load resets the model and invalidates the row pointer, so the tag is remembered by its id.
    // If that tag no longer shows, the focus stays unset.
    const QString kept = focused->TagUid;
    Load();
    const std::vector<TagNode>& shown = model_->Rows();
    const auto row = std::find_if(shown.begin(), shown.end(),
                                  [&](const TagNode& node) { return node.TagUid == kept; });
    if (row != shown.end()) {
        setCurrentIndex(model_->index(static_cast<int>(row - shown.begin()), 0));
    }
}

void TWriterTagVTree::Load() {
    std::vector<TagNode> rows;
    allTags_.clear();
    TTagManager& tags = *app_.TagManager();
    // The unfiltered set lets names in CheckedTagString resolve to ids even for tags the filter
    // hides. A failed query leaves it empty, and no names then resolve.
    if (auto all = tags.GetMemberTags(OwnerEcoId, QString())) {
        allTags_ = std::move(*all);
    }
    auto found = ListType == TListType::All ? tags.GetMemberTags(OwnerEcoId, FilterString)
                                            : tags.GetLatestUsedTags(OwnerEcoId, FilterString);
    if (found) {
        rows = std::move(*found);
    }
    TagNode everything;
    everything.EcoId = QStringLiteral("99");
    everything.Spare = everything.EcoId;
    everything.Title = tr("All Tags");
    QDateTime now = QDateTime::currentDateTime();
    // The milliseconds are dropped from the current time, so the entry matches the seconds-only
    // precision of the display.
    now.setTime(QTime(now.time().hour(), now.time().minute(), now.time().second()));
    everything.LastUsed = now;
    rows.insert(rows.begin(), std::move(everything));

    // The ids come from allTags_, which is why it is filled first. They are set before the rows so
    // the reset shows them at once.
    model_->SetCheckedIds(CheckBoxes() ? IdsNamedIn(CheckedTagString) : QStringList());
    model_->SetRows(std::move(rows));
    // SetRows restores the read order, so a sort chosen earlier by a header click is applied
    // again.
    if (header()->sortIndicatorSection() >= 0) {
        model_->sort(header()->sortIndicatorSection(), header()->sortIndicatorOrder());
    }
}

QStringList TWriterTagVTree::IdsNamedIn(const QString& tagText) const {
    // The tags named in the text, in its order.
    QStringList ids;
    for (const QString& piece : TTagManager::SplitTagText(tagText)) {
        const QString name = piece.trimmed();
        for (const TagNode& tag : allTags_) {
            // Matching is trimmed and case-insensitive, and each id is added once. For "Work,
            // home,work", the Work and Home ids come back once each, in that order.
            if (!name.isEmpty() && tag.Title.trimmed().compare(name, Qt::CaseInsensitive) == 0 &&
                !ids.contains(tag.TagUid)) {
                ids.append(tag.TagUid);
            }
        }
    }
    return ids;
}

void TWriterTagVTree::CheckNamed(const QString& tagText) {
    if (!CheckBoxes()) {
        return;
    }
    model_->SetCheckedIds(IdsNamedIn(tagText));
    // Only the name text is rebuilt. No TagsChecked is emitted, so a field that is being typed in
    // is not overwritten.
    RebuildCheckedTagString();
}

const TagNode* TWriterTagVTree::FocusedTag() const {
    const QModelIndex current = currentIndex();
    if (!current.isValid() || current.row() >= model_->rowCount()) {
        return nullptr;
    }
    // The pointer is into the model's rows and becomes invalid after the next Load or sort.
    return &model_->Rows()[static_cast<size_t>(current.row())];
}

void TWriterTagVTree::RebuildCheckedTagString() {
    QStringList names;
    for (const QString& id : model_->CheckedIds()) {
        const auto tag = std::find_if(allTags_.begin(), allTags_.end(),
                                      [&](const TagNode& node) { return node.TagUid == id; });
        // Ids without a tag in allTags_ are dropped from the text.
        if (tag == allTags_.end()) {
            continue;
        }
        const QString name = tag->Title.trimmed();
        // Each name once; a name inside another is a tag of its own.
        if (!names.contains(name, Qt::CaseInsensitive)) {
            names.append(name);
        }
    }
    CheckedTagString = names.join(QLatin1Char(','));
}

void TWriterTagVTree::keyboardSearch(const QString& search) {
    if (search.isEmpty() || model_->rowCount() == 0) {
        return;
    }
    bool fresh = false;
    // The typed text builds up into a prefix. fresh reports whether Add began a new search.
    const QString prefix = typed_.Add(search, &fresh);
    const int count = model_->rowCount();
    int start = currentIndex().isValid() ? currentIndex().row() : 0;
    // A fresh search starts below the current row so the same letter moves on to the next match. A
    // longer prefix tries the current row first.
    if (currentIndex().isValid() && fresh) {
        ++start;
    }
    for (int k = 0; k < count; ++k) {
        // The search wraps around. With 5 rows and the focus on row 4, a fresh search gives start
        // 5 and tries rows 0, 1, 2, 3 and then 4.
        const int row = (start + k) % count;
        if (model_->Rows()[static_cast<size_t>(row)].Title.startsWith(prefix,
                                                                      Qt::CaseInsensitive)) {
            setCurrentIndex(model_->index(row, 0));
            scrollTo(currentIndex());
            return;
        }
    }
}

} // namespace tavlo::ui
