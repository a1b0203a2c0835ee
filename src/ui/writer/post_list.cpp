/*
 * Lists one owner's notes in a sortable, draggable tree and lets the user open, publish, export
 * and delete them. TItemListModel keeps the rows from a query together with a parallel vector of
 * flags that record whether each row's tag text has been read, so tags are fetched only when shown
 * or sorted. TBlogVirtualTree owns that model, builds the query from its owner, search text and
 * category or tag filter, and remembers the clicked row. TframeWriterPostList sits on top:
 * Initialise must run before its commands can reach the tree; it opens notes in the single editor
 * window of the run and reloads when that window posts a saved event to it.
 */
#include "post_list.h"

#include "core/stored_date_time.h"
#include "managers/micro_manager.h"
#include "managers/note_export.h"
#include "model/post_text.h"
#include "services/tavlo_application.h"
#include "ui/blog/publish_target.h"
#include "ui/navigation/item_drag.h"
#include "ui/widgets/base_form.h"
#include "ui/widgets/message_boxes.h"
#include "ui/widgets/run_command.h"
#include "ui/writer/post_editor.h"

#include <QDir>
#include <QDrag>
#include <QHeaderView>
#include <QLocale>
#include <QVBoxLayout>

#include <algorithm>
#include <numeric>

namespace tavlo::ui {

// ---------------------------------------------------------------- model

TItemListModel::TItemListModel(TavloApplication& app, QObject* parent)
    : TSortedRowsModel(parent)
    , app_(app) {}

void TItemListModel::SetColumnSet(TColumnSet set) {
    // A full reset is needed, since the column count changes between 5 and 8 and views must ask
    // for everything again.
    beginResetModel();
    columnSet_ = set;
    endResetModel();
}

void TItemListModel::SetRows(std::vector<MicroContentNode> rows) {
    beginResetModel();
    rows_ = std::move(rows);
    // The flags start false and always match rows_ in size, so each row's tags are read again
    // after a new query.
    tagsRead_.assign(rows_.size(), false);
    endResetModel();
}

const MicroContentNode* TItemListModel::Row(int row) const {
    return row >= 0 && row < static_cast<int>(rows_.size()) ? &rows_[row] : nullptr;
}

void TItemListModel::RemoveRows(std::vector<int> positions) {
    // Positions are sorted high to low and deduplicated, so removing one row never shifts another
    // still to be removed; e.g. {2, 5, 2} becomes {5, 2}.
    std::sort(positions.begin(), positions.end(), std::greater<>());
    positions.erase(std::unique(positions.begin(), positions.end()), positions.end());
    for (int row : positions) {
        // Out-of-range positions are skipped rather than removed.
        if (row < 0 || row >= static_cast<int>(rows_.size())) {
            continue;
        }
        beginRemoveRows({}, row, row);
        rows_.erase(rows_.begin() + row);
        // The tag flag goes with its row, keeping both vectors aligned.
        tagsRead_.erase(tagsRead_.begin() + row);
        endRemoveRows();
    }
}

TItemListModel::TColumn TItemListModel::ColumnAt(int section) const {
    // Sections map to columns by their position in these arrays, e.g. section 1 is Created in the
    // notes set and Modified in the documents set.
    static constexpr TColumn kNotes[] = {colTitle, colCreated, colModified, colCategory, colTags};
    static constexpr TColumn kDocuments[] = {colTitle, colModified, colSize,     colCategory,
                                             colTags,  colIsLink,   colLocation, colCreated};
    if (columnSet_ == TColumnSet::Notes) {
        return kNotes[section];
    }
    return kDocuments[section];
}

int TItemListModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : static_cast<int>(rows_.size());
}

int TItemListModel::columnCount(const QModelIndex& parent) const {
    // The counts equal the lengths of the two arrays in ColumnAt.
    return parent.isValid() ? 0 : (columnSet_ == TColumnSet::Notes ? 5 : 8);
}

void TItemListModel::ReadAllTags() {
    if (!app_.HasConnection()) {
        return;
    }
    // One query for the owner's notes instead of one a row.
    const bool allNotes = !ownerId_.isEmpty() &&
                          std::all_of(rows_.begin(), rows_.end(), [](const MicroContentNode& node) {
                              return node.Kind == nkNote;
                          });
    if (!allNotes) {
        for (std::size_t i = 0; i < rows_.size(); ++i) {
            TagsOf(static_cast<int>(i));
        }
        return;
    }
    const QHash<QString, QString> texts = app_.MicroManager()->GetNoteTagTexts(ownerId_);
    for (std::size_t i = 0; i < rows_.size(); ++i) {
        if (!tagsRead_[i]) {
            // A note missing from the result gets an empty tag text and is still marked read.
            rows_[i].TagsText = texts.value(rows_[i].EcoId);
            tagsRead_[i] = true;
        }
    }
}

const QString& TItemListModel::TagsOf(int row) const {
    MicroContentNode& node = rows_[row];
    // The flag is set before the connection check, so a row met while offline keeps empty tags
    // until SetRows brings fresh rows.
    if (!tagsRead_[row]) {
        tagsRead_[row] = true;
        if (app_.HasConnection()) {
            // Read by the item's key: the link rows name the item, not themselves.
            TTagLinkCriteria links;
            links.itemEcoId = node.EcoId;
            // The result is cached in the row, where data, sort and later calls read it.
            node.TagsText = app_.MicroManager()->GetContentTagText(node.Kind, links);
        }
    }
    return node.TagsText;
}

QVariant TItemListModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || index.row() >= static_cast<int>(rows_.size())) {
        return {};
    }
    // The tool tip shows the same text as the cell, e.g. for a title too long for its column.
    if (role != Qt::DisplayRole && role != Qt::ToolTipRole) {
        return {};
    }
    const MicroContentNode& node = rows_[index.row()];
    switch (ColumnAt(index.column())) {
    case colTitle:
        return node.Title;
    case colCreated:
        return FormatStoredDateTime(node.Created);
    case colModified:
        return FormatStoredDateTime(node.Modified);
    case colSize:
        return node.SizeText;
    case colCategory:
        return node.CategoryTitle;
    case colTags:
        // The tag column reads lazily, so only rows a view asks for cost a query.
        return TagsOf(index.row());
    case colIsLink:
        return node.IsLinkText;
    case colLocation:
        return node.SourcePath;
    }
    return {};
}

QVariant TItemListModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole || section < 0 ||
        section >= columnCount()) {
        return {};
    }
    switch (ColumnAt(section)) {
    case colTitle:
        return tr("Title");
    case colCreated:
        return tr("Date Created");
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
    }
    return {};
}

Qt::ItemFlags TItemListModel::flags(const QModelIndex& index) const {
    if (!index.isValid()) {
        return Qt::NoItemFlags;
    }
    // Every valid row can be dragged; cells cannot be edited in place.
    return Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsDragEnabled;
}

void TItemListModel::sort(int column, Qt::SortOrder order) {
    if (column < 0 || column >= columnCount() || rows_.empty()) {
        return;
    }
    const TColumn kind = ColumnAt(column);
    // Tags are read for all rows first, since unread rows would sort by empty text.
    if (kind == colTags) {
        ReadAllTags();
    }

    // The sort works on positions, e.g. [0, 1, 2], and ApplyOrder then rearranges the rows and
    // their tag flags together.
    std::vector<int> sorted(rows_.size());
    std::iota(sorted.begin(), sorted.end(), 0);
    const auto caseless = [](const QString& a, const QString& b) {
        return QString::compare(a, b, Qt::CaseInsensitive) < 0;
    };
    const auto less = [&](int a, int b) {
        const MicroContentNode& x = rows_[a];
        const MicroContentNode& y = rows_[b];
        switch (kind) {
        case colTitle:
            return caseless(x.Title, y.Title);
        case colCreated:
            return x.Created > y.Created; // newest first
        case colModified:
            // Modified follows the same newest-first rule as Created.
            return x.Modified > y.Modified;
        case colSize:
            return x.Size < y.Size;
        case colCategory:
            return caseless(x.CategoryTitle, y.CategoryTitle);
        case colTags:
            return caseless(x.TagsText, y.TagsText);
        case colIsLink:
            return x.IsLink < y.IsLink;
        case colLocation:
            return caseless(x.SourcePath, y.SourcePath);
        }
        return false;
    };
    if (order == Qt::AscendingOrder) {
        std::stable_sort(sorted.begin(), sorted.end(), less);
    } else {
        // Descending order swaps the arguments instead of reversing the result, so stable_sort
        // still keeps equal rows in their query order.
        std::stable_sort(sorted.begin(), sorted.end(), [&](int a, int b) { return less(b, a); });
    }

    ApplyOrder(sorted, rows_, tagsRead_);
}

// ---------------------------------------------------------------- tree

TBlogVirtualTree::TBlogVirtualTree(TavloApplication& app, QWidget* parent)
    : QTreeView(parent)
    , app_(app) {
    setObjectName(QStringLiteral("TBlogVirtualTree"));
    model_ = new TItemListModel(app_, this);
    setModel(model_);
    // The clicked row is stored for CurrentRow, which the frame's Edit and Publish commands read.
    connect(this, &QTreeView::clicked, this, [this](const QModelIndex& index) {
        currentRow_ = index.row();
        Q_EMIT RowClicked();
    });
    connect(this, &QTreeView::doubleClicked, this, [this](const QModelIndex& index) {
        currentRow_ = index.row();
        Q_EMIT RowDoubleClicked();
    });
    // Rows read again or sorted: the old position means nothing any more.
    connect(model_, &QAbstractItemModel::modelReset, this, [this] { currentRow_ = -1; });
    connect(model_, &QAbstractItemModel::layoutChanged, this,
            [this] { currentRow_ = currentIndex().isValid() ? currentIndex().row() : -1; });
}

void TBlogVirtualTree::SetColumnSet(TItemListModel::TColumnSet set) {
    model_->SetColumnSet(set);
}

void TBlogVirtualTree::SetOwner(const QString& ownerId) {
    owner_ = ownerId;
    model_->SetOwner(ownerId);
}

void TBlogVirtualTree::SetupTree() {
    setSelectionMode(QAbstractItemView::ExtendedSelection);
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setRootIsDecorated(false);
    setItemsExpandable(false);
    setUniformRowHeights(true);
    setAllColumnsShowFocus(true);
    setSortingEnabled(true);
    header()->setSectionsMovable(true);
    header()->setSectionResizeMode(QHeaderView::Interactive);
    header()->setVisible(true);
    setDragEnabled(true);
    setDragDropMode(QAbstractItemView::DragOnly);
    setFrameShape(QFrame::StyledPanel);
    // Widths are chosen by header caption: 300 for Title, 140 for Tags and 200 for the rest.
    for (int column = 0; column < model_->columnCount(); ++column) {
        const QString caption =
            model_->headerData(column, Qt::Horizontal, Qt::DisplayRole).toString();
        int width = 200;
        if (caption == TItemListModel::tr("Title")) {
            width = 300;
        } else if (caption == TItemListModel::tr("Tags")) {
            width = 140;
        }
        setColumnWidth(column, width);
    }
    // Unsorted until the user clicks a header: the query's order stands.
    header()->setSortIndicator(-1, Qt::AscendingOrder);
}

void TBlogVirtualTree::FilterByCategory(const QString& categoryId) {
    // Category and tag filters exclude each other, and nmTime is part of every filter kind.
    filterKind_ = nmTime | nmCategory;
    categoryFilter_ = categoryId;
    tagFilter_.clear();
}

void TBlogVirtualTree::FilterByTag(const QString& tagTitle) {
    filterKind_ = nmTime | nmTag;
    tagFilter_ = tagTitle;
    categoryFilter_.clear();
}

void TBlogVirtualTree::ClearFilter() {
    filterKind_ = nmTime;
    categoryFilter_.clear();
    tagFilter_.clear();
}

void TBlogVirtualTree::Reload() {
    std::vector<MicroContentNode> rows;
    // Offline, the list becomes empty rather than keeping its old rows.
    if (app_.HasConnection()) {
        TNoteListCriteria criteria;
        criteria.ownerId = owner_;
        criteria.search = searchText_;
        if ((filterKind_ & nmCategory) != 0) {
            criteria.categoryId = categoryFilter_;
        }
        if ((filterKind_ & nmTag) != 0) {
            criteria.tagTitle = tagFilter_;
        }
        TNodeList found = app_.MicroManager()->GetNoteNodes(criteria);
        // A result without a value also leaves the list empty.
        if (found) {
            rows = std::move(*found);
        }
    }
    model_->SetRows(std::move(rows));
    // The header's sort choice is applied again to the new rows; the -1 set in SetupTree keeps the
    // query's order.
    const int column = header()->sortIndicatorSection();
    if (column >= 0 && column < model_->columnCount()) {
        model_->sort(column, header()->sortIndicatorOrder());
    }
    Q_EMIT CountChanged(ItemCount());
}

int TBlogVirtualTree::ItemCount() const {
    return model_->rowCount();
}

bool TBlogVirtualTree::SelectByKey(const QString& ecoId) {
    const auto& rows = model_->Rows();
    const auto found = std::find_if(rows.begin(), rows.end(), [&](const MicroContentNode& row) {
        // An empty key never matches, not even a row whose key is empty.
        return !ecoId.isEmpty() && row.EcoId == ecoId;
    });
    if (found == rows.end()) {
        return false;
    }
    const QModelIndex at = model_->index(static_cast<int>(found - rows.begin()), 0);
    // Selecting the row this way emits no clicked signal, so currentRow_ is set by hand below.
    selectionModel()->setCurrentIndex(at, QItemSelectionModel::ClearAndSelect |
                                              QItemSelectionModel::Rows);
    scrollTo(at);
    currentRow_ = at.row();
    return true;
}

const MicroContentNode* TBlogVirtualTree::CurrentRow() const {
    return model_->Row(currentRow_);
}

std::vector<int> TBlogVirtualTree::SelectedPositions() const {
    return SelectedRowPositions(*selectionModel());
}

std::vector<MicroContentNode> TBlogVirtualTree::SelectedRows() const {
    std::vector<MicroContentNode> rows;
    for (int position : SelectedPositions()) {
        if (const MicroContentNode* row = model_->Row(position)) {
            rows.push_back(*row);
        }
    }
    return rows;
}

void TBlogVirtualTree::RemoveSelectedRows() {
    model_->RemoveRows(SelectedPositions());
    // The removed rows may include the current one, so afterwards no row stays current.
    currentRow_ = -1;
    Q_EMIT CountChanged(ItemCount());
}

void TBlogVirtualTree::DeleteSelected() {
    if (!app_.HasConnection()) {
        return;
    }
    // All or none.
    app_.MicroManager()->DeleteContents(nkNote, SelectedRows());
    RemoveSelectedRows();
}

void TBlogVirtualTree::startDrag(Qt::DropActions supportedActions) {
    const std::vector<MicroContentNode> rows = SelectedRows();
    if (rows.empty()) {
        return;
    }
    auto* drag = new QDrag(this);
    drag->setMimeData(MakeItemDrag(QStringLiteral("TBlogVirtualTree"), rows));
    // MoveAction is always offered and is the default, so a drop on the category tree can report a
    // move.
    DragFinished(drag->exec(supportedActions | Qt::MoveAction, Qt::MoveAction));
}

void TBlogVirtualTree::DragFinished(Qt::DropAction action) {
    if (action != Qt::MoveAction) {
        return;
    }
    // The category tree re-filed the items. A list filtered by category loses
    // them; a list of all items keeps them with their new category.
    if ((filterKind_ & nmCategory) != 0) {
        RemoveSelectedRows();
    } else {
        Reload();
    }
}

// ---------------------------------------------------------------- frame

TframeWriterPostList::TframeWriterPostList(TavloApplication& app, QWidget* parent)
    : QFrame(parent)
    , app_(app) {
    setObjectName(QStringLiteral("TframeWriterPostList"));
    PnlPostList = new QFrame(this);
    PnlPostList->setObjectName(QStringLiteral("PnlPostList"));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(PnlPostList);
}

void TframeWriterPostList::Initialise() {
    // Until Initialise runs, tree_ is null, and the commands below check for that.
    tree_ = new TBlogVirtualTree(app_, PnlPostList);
    auto* layout = new QVBoxLayout(PnlPostList);
    layout->setContentsMargins(6, 6, 6, 6);
    layout->addWidget(tree_);
    tree_->SetOwner(app_.CurrentUserId);
    tree_->SetColumnSet(TItemListModel::TColumnSet::Notes);
    tree_->SetCheckBoxes(false);
    tree_->SetFilterKind(filterKind_);
    tree_->SetupTree();
    // The count from every reload or removal reaches the frame's owner as a caption.
    connect(tree_, &TBlogVirtualTree::CountChanged, this, [this](int count) {
        Q_EMIT CountTextChanged(tr("Resources Count") + QStringLiteral(": ") +
                                QString::number(count));
    });
    tree_->Reload();
}

void TframeWriterPostList::NewNote() {
    TfrmPostEditNew* editor = TfrmPostEditNew::Opener(app_);
    // The note being written is never dropped unasked.
    if (!editor->ReleaseNote()) {
        return;
    }
    // Each save made from the editor window reloads this list.
    savedCallback_ = [this] { Reload(); };
    const TBusyCursor busy;
    editor->SetEditorHeight(editorHeight_);
    // The editor posts its saved event to this frame, where event handles it.
    editor->SetNotificationTarget(this);
    editor->SetMode(TPostEditMode::New);
    editor->SetSavedCallback(savedCallback_);
    editor->ShowEditor();
}

void TframeWriterPostList::PublishCurrent() {
    const MicroContentNode* row = tree_ != nullptr ? tree_->CurrentRow() : nullptr;
    std::unique_ptr<TMicroContent> found;
    if (row != nullptr && app_.HasConnection()) {
        TContentFindCriteria criteria;
        criteria.ownerId = app_.CurrentUserId;
        criteria.uniqueId = row->UniqueId;
        // A false RunCommand result ends the command with no further message here.
        if (!RunCommand(this,
                        [&] { found = app_.MicroManager()->FindContent(nkNote, criteria); })) {
            return;
        }
    }
    // Without a row, when offline, or when the found item is not a TPost, the user is asked to
    // select one.
    if (dynamic_cast<TPost*>(found.get()) == nullptr) {
        ShowInfo(this, tr("Please select one record first."));
        return;
    }
    // The runs read what they need when they start: the note may go after.
    PublishItem(app_, this, found.get());
}

void TframeWriterPostList::EditCurrent() {
    const MicroContentNode* row = tree_ != nullptr ? tree_->CurrentRow() : nullptr;
    std::unique_ptr<TMicroContent> found;
    if (row != nullptr && app_.HasConnection()) {
        TContentFindCriteria criteria;
        criteria.ownerId = app_.CurrentUserId;
        criteria.uniqueId = row->UniqueId;
        if (!RunCommand(this,
                        [&] { found = app_.MicroManager()->FindContent(nkNote, criteria); })) {
            return;
        }
    }
    auto* note = dynamic_cast<TPost*>(found.get());
    if (note == nullptr) {
        ShowInfo(this, tr("Please select one record first."));
        return;
    }
    // A copy: saving the note open before may reload the list meanwhile.
    const MicroContentNode listRow = *row;
    TfrmPostEditNew* editor = TfrmPostEditNew::Opener(app_);
    // If the user keeps the open note, found still owns this note and deletes it on return.
    if (!editor->ReleaseNote()) {
        return;
    }
    // Ownership passes to the editor: found lets go here, and the unique_ptr made below takes the
    // same pointer.
    found.release();
    // An existing callback is kept; either way it reloads this list.
    if (!savedCallback_) {
        savedCallback_ = [this] { Reload(); };
    }
    editor->SetNote(std::unique_ptr<TPost>(note));
    // SetListRow copies the row, so the local copy may go out of scope afterwards.
    editor->SetListRow(&listRow);
    editor->SetEditorHeight(editorHeight_);
    editor->SetNotificationTarget(this);
    editor->SetMode(TPostEditMode::Edit);
    editor->SetSavedCallback(savedCallback_);
    editor->ShowEditor();
}

void TframeWriterPostList::DeleteSelected() {
    if (tree_ == nullptr || tree_->SelectedRows().empty()) {
        ShowInfo(this, tr("Please select one record first."));
        return;
    }
    if (AskYesNo(this, tr("Confirm to delete?")) != QMessageBox::Yes) {
        return;
    }
    // Deleted is emitted only when the delete and the row removal finished without RunCommand
    // reporting a failure.
    if (RunCommand(this, [this] { tree_->DeleteSelected(); })) {
        Q_EMIT Deleted();
    }
}

void TframeWriterPostList::Reload() {
    if (tree_ == nullptr) {
        return;
    }
    const TBusyCursor busy;
    // The navigator's choice stays: a save does not widen the list.
    tree_->Reload();
    Q_EMIT Reloaded();
}

void TframeWriterPostList::ExportSelected() {
    const std::vector<MicroContentNode> rows =
        tree_ != nullptr ? tree_->SelectedRows() : std::vector<MicroContentNode>();
    // Being offline shows the same message as an empty selection.
    if (rows.empty() || !app_.HasConnection()) {
        ShowInfo(this, tr("Please select one record first."));
        return;
    }
    const QString folder = ChooseFolder(this, tr("Export to folder"));
    // An empty folder means the user cancelled the chooser.
    if (folder.isEmpty()) {
        return;
    }
    std::vector<TNoteExport> notes;
    const bool read = RunCommand(this, [&] {
        const TBusyCursor busy;
        for (const MicroContentNode& row : rows) {
            TContentFindCriteria criteria;
            criteria.ownerId = app_.CurrentUserId;
            criteria.uniqueId = row.UniqueId;
            // Rows whose note is no longer found, or is not a TPost, are left out without a
            // message.
            auto found = app_.MicroManager()->FindContent(nkNote, criteria);
            if (const auto* note = dynamic_cast<const TPost*>(found.get())) {
                notes.push_back({note->Title, PostBodyHtml(*note)});
            }
        }
    });
    // If reading failed, nothing is written, not even the notes already read.
    if (!read) {
        return;
    }
    const TExportResult result = ExportNotes(folder, notes);
    // Failures are listed one per line, while pages that were written still count below.
    if (!result.Failed.isEmpty()) {
        ShowError(this, tr("These notes could not be written:") + QLatin1Char('\n') +
                            result.Failed.join(QLatin1Char('\n')));
    }
    if (result.Written.isEmpty()) {
        return;
    }
    // Where the pages went, and the way there.
    if (AskYesNo(this, tr("%n page(s) written to %1. Open that folder?", nullptr,
                          static_cast<int>(result.Written.size()))
                           .arg(QDir::toNativeSeparators(folder))) == QMessageBox::Yes) {
        // The folder is opened as a local file URL; the question shows its path with native
        // separators and a plural form chosen by the count.
        OpenAddress(this, QUrl::fromLocalFile(folder));
    }
}

bool TframeWriterPostList::event(QEvent* event) {
    // A note saved in the editor shows in the list at once.
    if (event->type() == static_cast<QEvent::Type>(kItemSavedEvent)) {
        Reload();
        // The saved event is consumed here; every other event type goes to QFrame.
        return true;
    }
    return QFrame::event(event);
}

} // namespace tavlo::ui
