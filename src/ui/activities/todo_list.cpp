/*
 * Shows the current user's activities in a tree grouped by due group, beside an item editor with
 * Save and Cancel buttons. Reload reads the tasks allowed by the two filter combos, refills the
 * group rows and their children, and restores the selection. Changing the selection or a filter
 * first asks to leave an editor holding changes, and ShowTask loads the chosen task into the
 * editor. Ticking a title completes the task through a queued CompleteTask. Changes are told to
 * other views through TWorkItemNews; news from them reloads the list, or only marks it stale while
 * hidden.
 */
#include "todo_list.h"

#include "managers/display_texts.h"
#include "managers/work_items.h"
#include "services/tavlo_application.h"
#include "ui/activities/item_editor.h"
#include "ui/activities/work_item_tree.h"
#include "ui/widgets/message_boxes.h"
#include "ui/widgets/run_command.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLocale>
#include <QPushButton>
#include <QSortFilterProxyModel>
#include <QSplitter>
#include <QStandardItemModel>
#include <QTreeView>
#include <QVBoxLayout>

namespace tavlo::ui {

namespace {

// These are the roles on the model items: the task id on every cell of a task row, the value the
// sort compares, and the group number on the group header rows.
constexpr int kEcoIdRole = Qt::UserRole + 1;
constexpr int kSortRole = Qt::UserRole + 2;
constexpr int kGroupRole = Qt::UserRole + 3;

// Reload makes the group rows in this order, so a group's row in model_ is its position here.
constexpr TDueGroup kGroups[] = {TDueGroup::Overdue, TDueGroup::Today,  TDueGroup::NextSevenDays,
                                 TDueGroup::Later,   TDueGroup::NoDate, TDueGroup::Completed};

QString GroupText(TDueGroup group) {
    switch (group) {
    case TDueGroup::Overdue:
        return TframeToDoListMaint::tr("Overdue");
    case TDueGroup::Today:
        return TframeToDoListMaint::tr("Today");
    case TDueGroup::NextSevenDays:
        return TframeToDoListMaint::tr("Next 7 days");
    case TDueGroup::Later:
        return TframeToDoListMaint::tr("Later");
    case TDueGroup::NoDate:
        return TframeToDoListMaint::tr("No date");
    case TDueGroup::Completed:
        return TframeToDoListMaint::tr("Completed");
    }
    return {};
}

// These are the states in which the editor holds changes that could be lost; Save and Cancel are
// enabled only then.
bool Editing(TEditorState state) {
    return state == TEditorState::New || state == TEditorState::Editing;
}

// Sorts the activities within their groups; the groups keep their order.
class TTaskSortModel : public QSortFilterProxyModel {
public:
    using QSortFilterProxyModel::QSortFilterProxyModel;

protected:
    // Top-level rows are group headers and compare only by the group number on their first cell.
    // The proxy reverses the comparison for a descending sort, so answering the inverse here keeps
    // the groups in kGroups order in both directions.
    bool lessThan(const QModelIndex& left, const QModelIndex& right) const override {
        if (!left.parent().isValid()) {
            const bool ascending = sortOrder() == Qt::AscendingOrder;
            const int a = left.siblingAtColumn(0).data(kGroupRole).toInt();
            const int b = right.siblingAtColumn(0).data(kGroupRole).toInt();
            return ascending ? a < b : a > b;
        }
        const QVariant a = left.data(kSortRole);
        const QVariant b = right.data(kSortRole);
        // Stored dates sort as they read; a collation for each of many
        // thousand comparisons is what made a large list slow to show.
        const int column = left.column();
        if (column == TframeToDoListMaint::colStart || column == TframeToDoListMaint::colEnd) {
            return a.toString().compare(b.toString()) < 0;
        }
        // Other text compares by the locale; numbers such as the priority rank compare by value.
        if (a.typeId() == QMetaType::QString) {
            return a.toString().localeAwareCompare(b.toString()) < 0;
        }
        return QVariant::compare(a, b) == QPartialOrdering::Less;
    }
};

} // namespace

TframeToDoListMaint::TframeToDoListMaint(TavloApplication& app, QWidget* owner)
    : TModuleFrame(owner)
    , app_(app) {
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    auto* splitter = new QSplitter(Qt::Horizontal, this);
    layout->addWidget(splitter);

    auto* left = new QFrame(splitter);
    auto* leftLayout = new QVBoxLayout(left);
    leftLayout->setContentsMargins(4, 4, 4, 4);
    auto* filters = new QHBoxLayout;
    CbxStatusFilter = new QComboBox(left);
    CbxStatusFilter->setObjectName(QStringLiteral("CbxStatusFilter"));
    // Each entry's data is the list of codes that Reload copies into TTaskCriteria; the "All"
    // entries carry an empty list.
    CbxStatusFilter->addItem(tr("All statuses"), QStringList());
    // "Not completed" lists every code but C, including the empty code of an activity whose status
    // was never set.
    CbxStatusFilter->addItem(tr("Not completed"),
                             QStringList{QString(), QStringLiteral("N"), QStringLiteral("I"),
                                         QStringLiteral("O"), QStringLiteral("T"),
                                         QStringLiteral("D")});
    const QStringList statusCodes = {QStringLiteral("N"), QStringLiteral("I"), QStringLiteral("C"),
                                     QStringLiteral("O")};
    for (const QString& code : statusCodes) {
        // An activity whose status was never set has not been started either.
        CbxStatusFilter->addItem(TaskStatusText(code), code == QLatin1String("N")
                                                           ? QStringList{code, QString()}
                                                           : QStringList{code});
    }
    CbxPriorityFilter = new QComboBox(left);
    CbxPriorityFilter->setObjectName(QStringLiteral("CbxPriorityFilter"));
    CbxPriorityFilter->addItem(tr("All priorities"), QStringList());
    for (const QString& code : {QStringLiteral("H"), QStringLiteral("M"), QStringLiteral("L")}) {
        CbxPriorityFilter->addItem(PriorityText(code), QStringList{code});
    }
    filters->addWidget(new QLabel(tr("Show:"), left));
    filters->addWidget(CbxStatusFilter);
    filters->addWidget(CbxPriorityFilter);
    filters->addStretch(1);
    leftLayout->addLayout(filters);

    model_ = new QStandardItemModel(this);
    model_->setHorizontalHeaderLabels(
        {tr("Title"), tr("Start"), tr("End"), tr("Priority"), tr("Status"), tr("Parent")});
    // The view shows model_ through TTaskSortModel, so model indexes must be mapped with
    // mapFromSource before use in the view, as SelectTask does.
    auto* sorted = new TTaskSortModel(this);
    sorted->setSourceModel(model_);
    TaskTree = new QTreeView(left);
    TaskTree->setObjectName(QStringLiteral("TaskTree"));
    TaskTree->setModel(sorted);
    TaskTree->setSortingEnabled(true);
    // Tasks start sorted by end date ascending within each group.
    TaskTree->sortByColumn(colEnd, Qt::AscendingOrder);
    TaskTree->setUniformRowHeights(true);
    TaskTree->setAllColumnsShowFocus(true);
    TaskTree->setEditTriggers(QAbstractItemView::NoEditTriggers);
    const int widths[ColumnCount] = {260, 140, 140, 70, 90, 160};
    for (int column = 0; column < ColumnCount; ++column) {
        TaskTree->setColumnWidth(column, widths[column]);
    }
    leftLayout->addWidget(TaskTree, 1);

    auto* right = new QFrame(splitter);
    auto* rightLayout = new QVBoxLayout(right);
    rightLayout->setContentsMargins(0, 0, 0, 0);
    EditPIM = new TframeEditPIM(app_, right);
    rightLayout->addWidget(EditPIM, 1);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    BtnSave = new QPushButton(tr("S&ave"), right);
    BtnSave->setObjectName(QStringLiteral("BtnSave"));
    BtnCancel = new QPushButton(tr("&Cancel"), right);
    BtnCancel->setObjectName(QStringLiteral("BtnCancel"));
    buttons->addWidget(BtnSave);
    buttons->addWidget(BtnCancel);
    rightLayout->addLayout(buttons);
    splitter->addWidget(left);
    splitter->addWidget(right);
    splitter->setSizes({700, 500});

    // itemChanged fires for a title's check box as for any other change; ItemChanged lets only
    // ticks through.
    connect(model_, &QStandardItemModel::itemChanged, this, &TframeToDoListMaint::ItemChanged);
    connect(TaskTree->selectionModel(), &QItemSelectionModel::selectionChanged, this,
            &TframeToDoListMaint::SelectionChanged);
    for (QComboBox* filter : {CbxStatusFilter, CbxPriorityFilter}) {
        // Reload runs only when ConfirmLeaveEditor agrees, so a Cancel in the question leaves the
        // list as it was read before.
        connect(filter, &QComboBox::currentIndexChanged, this, [this] {
            if (ConfirmLeaveEditor()) {
                Reload();
            }
        });
    }
    connect(EditPIM, &TframeEditPIM::Changed, this, [this] {
        UpdateButtons();
        Q_EMIT StateChanged(true);
    });
    // After a save the list is read again and the other views are told. This frame is the sender,
    // so its own news handler ignores the news.
    connect(EditPIM, &TframeEditPIM::Saved, this, [this] {
        Reload();
        UpdateButtons();
        TWorkItemNews::Of(app_).Tell(this);
    });
    connect(&TWorkItemNews::Of(app_), &TWorkItemNews::ItemsChanged, this, [this](QObject* from) {
        if (from != this) {
            ItemsChangedElsewhere();
        }
    });
    connect(BtnSave, &QPushButton::clicked, this, [this] { EditPIM->Save(); });
    // Cancel loads the shown task into the editor again, discarding the typed changes.
    connect(BtnCancel, &QPushButton::clicked, this, [this] {
        ShowTask(shownTask_);
        UpdateButtons();
    });
    UpdateButtons();
}

void TframeToDoListMaint::Initialise() {
    Reload();
}

// While the frame is hidden, only stale_ is set, and showEvent catches up on the next show, so
// several changes cost one reload. An editor with unsaved changes is left alone. Otherwise the
// shown task is loaded again, or the editor is emptied when the task is no longer listed, for
// example because it was filtered out.
void TframeToDoListMaint::ItemsChangedElsewhere() {
    if (!isVisible()) {
        stale_ = true;
        return;
    }
    stale_ = false;
    Reload();
    if (!Editing(EditPIM->State()) && !shownTask_.isEmpty()) {
        ShowTask(TaskItem(shownTask_) != nullptr ? shownTask_ : QString());
        UpdateButtons();
    }
}

void TframeToDoListMaint::showEvent(QShowEvent* event) {
    TModuleFrame::showEvent(event);
    if (stale_) {
        ItemsChangedElsewhere();
    }
}

TEditorState TframeToDoListMaint::EditorState() const {
    return EditPIM->State();
}

void TframeToDoListMaint::RepaintList() {
    TaskTree->viewport()->update();
}

// The module may be left only when the editor holds nothing unsaved or the user settles it.
bool TframeToDoListMaint::ReleaseModule() {
    return ConfirmLeaveEditor();
}

void TframeToDoListMaint::UpdateButtons() {
    const bool editing = Editing(EditPIM->State());
    BtnSave->setEnabled(editing);
    BtnCancel->setEnabled(editing);
}

// Remembers the selected task id before the rows are destroyed and selects it again at the end.
// Without a connection only the empty group rows are made.
void TframeToDoListMaint::Reload() {
    const QString chosen = CurrentTask();
    TTaskCriteria criteria;
    criteria.ownerId = app_.CurrentUserId;
    criteria.statuses = CbxStatusFilter->currentData().toStringList();
    criteria.priorities = CbxPriorityFilter->currentData().toStringList();
    std::vector<TTaskEntry> tasks;
    if (app_.HasConnection()) {
        // tasks stays empty unless the lambda run by RunCommand assigns it.
        RunCommand(this, [&] { tasks = app_.ActivityManager()->GetTasks(criteria); });
    }
    // quiet_ keeps ItemChanged and SelectionChanged from acting on the rows being removed and
    // added.
    quiet_ = true;
    // Filled apart from the view and its sorting, which would otherwise map
    // and sort again at every row.
    auto* sorted = static_cast<QSortFilterProxyModel*>(TaskTree->model());
    // The sort column and order are saved so the same sort is applied once the proxy is attached
    // again.
    const int sortColumn = TaskTree->header()->sortIndicatorSection();
    const Qt::SortOrder sortOrder = TaskTree->header()->sortIndicatorOrder();
    sorted->setSourceModel(nullptr);
    model_->removeRows(0, model_->rowCount());
    // A header row is made for every group, even one with no tasks, so each group's row in model_
    // always equals its index in kGroups.
    for (const TDueGroup group : kGroups) {
        auto* header = new QStandardItem(GroupText(group));
        header->setData(static_cast<int>(group), kGroupRole);
        // Headers are enabled but not selectable, so CurrentTask only sees task rows.
        header->setFlags(Qt::ItemIsEnabled);
        QFont bold = header->font();
        bold.setBold(true);
        header->setFont(bold);
        QList<QStandardItem*> row{header};
        for (int column = 1; column < ColumnCount; ++column) {
            auto* cell = new QStandardItem;
            cell->setFlags(Qt::ItemIsEnabled);
            row.append(cell);
        }
        model_->appendRow(row);
    }
    for (const TTaskEntry& task : tasks) {
        const bool completed = task.group == TDueGroup::Completed;
        const bool high =
            task.priority.trimmed().compare(QLatin1String("H"), Qt::CaseInsensitive) == 0;
        // Every cell of the row carries the task id, so a row selected by any column finds its
        // task. Completed tasks are grey, and open high-priority tasks are bold.
        auto cell = [&](const QString& text, const QVariant& key) {
            auto* item = new QStandardItem(text);
            item->setData(key, kSortRole);
            item->setData(task.ecoId, kEcoIdRole);
            item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
            if (completed) {
                item->setForeground(QColor(128, 128, 128));
            } else if (high) {
                QFont bold = item->font();
                bold.setBold(true);
                item->setFont(bold);
            }
            return item;
        };
        const auto when = work_item_look::LocaleDateTime;
        QStandardItem* title = cell(task.title, task.title);
        // A completed task shows a ticked box the user cannot change; an open task can be ticked,
        // and ItemChanged turns that tick into CompleteTask.
        title->setCheckable(!completed);
        title->setCheckState(completed ? Qt::Checked : Qt::Unchecked);
        title->setToolTip(completed ? tr("Completed") : tr("Tick to complete"));
        // An unknown priority (a negative rank) gets 9 as its sort key, so it sorts after any rank
        // below 9.
        const int rank = work_items::PriorityEntry(task.priority);
        // The parent row is the task group's index in kGroups, which matches its row because the
        // headers were appended in that order.
        model_
            ->item(static_cast<int>(std::find(std::begin(kGroups), std::end(kGroups), task.group) -
                                    std::begin(kGroups)))
            ->appendRow({title, cell(when(task.start), task.start), cell(when(task.end), task.end),
                         cell(PriorityText(task.priority), rank < 0 ? 9 : rank),
                         cell(TaskStatusText(task.status), TaskStatusText(task.status)),
                         cell(task.parentTitle, task.parentTitle)});
    }
    // Each header shows its task count, for example "Today (3)".
    for (int row = 0; row < model_->rowCount(); ++row) {
        QStandardItem* group = model_->item(row);
        group->setText(GroupText(static_cast<TDueGroup>(group->data(kGroupRole).toInt())) +
                       QStringLiteral(" (%1)").arg(group->rowCount()));
    }
    // Attaching the model again lets the proxy sort the whole list once.
    sorted->setSourceModel(model_);
    TaskTree->header()->setSortIndicator(sortColumn, sortOrder);
    sorted->sort(sortColumn, sortOrder);
    // Empty groups are left out of sight.
    for (int row = 0; row < sorted->rowCount(); ++row) {
        const QModelIndex group = sorted->index(row, 0);
        TaskTree->setRowHidden(row, QModelIndex(), sorted->rowCount(group) == 0);
        // Headers span all columns, so the group text and its count are not cut off at the Title
        // width.
        TaskTree->setFirstColumnSpanned(row, QModelIndex(), true);
    }
    // One layout for all groups: a layout per group costs as much as the list.
    TaskTree->expandAll();
    quiet_ = false;
    // Reselecting is quiet, so the editor keeps its task and only the highlighted row is restored.
    if (!chosen.isEmpty()) {
        quiet_ = true;
        SelectTask(chosen);
        quiet_ = false;
    }
}

// Searches the group rows in turn; returns nullptr when no header carries the group.
QStandardItem* TframeToDoListMaint::GroupItem(TDueGroup group) const {
    for (int row = 0; row < model_->rowCount(); ++row) {
        if (model_->item(row)->data(kGroupRole).toInt() == static_cast<int>(group)) {
            return model_->item(row);
        }
    }
    return nullptr;
}

// Searches every group's children for the id and returns the title cell, since child() defaults to
// column 0. Returns nullptr when the task is not listed, for example because a filter hides it.
QStandardItem* TframeToDoListMaint::TaskItem(const QString& ecoId) const {
    for (int row = 0; row < model_->rowCount(); ++row) {
        QStandardItem* group = model_->item(row);
        for (int child = 0; child < group->rowCount(); ++child) {
            if (group->child(child)->data(kEcoIdRole).toString() == ecoId) {
                return group->child(child);
            }
        }
    }
    return nullptr;
}

// The model item is mapped through the proxy before it is selected. When the task is not listed,
// the selection is left untouched and false is returned.
bool TframeToDoListMaint::SelectTask(const QString& ecoId) {
    QStandardItem* item = TaskItem(ecoId);
    if (item == nullptr) {
        return false;
    }
    auto* sorted = static_cast<QSortFilterProxyModel*>(TaskTree->model());
    const QModelIndex at = sorted->mapFromSource(item->index());
    TaskTree->selectionModel()->setCurrentIndex(at, QItemSelectionModel::ClearAndSelect |
                                                        QItemSelectionModel::Rows);
    TaskTree->scrollTo(at);
    return true;
}

// Returns the id of the first selected row, or an empty string when nothing is selected.
QString TframeToDoListMaint::CurrentTask() const {
    const QModelIndexList rows = TaskTree->selectionModel()->selectedRows();
    return rows.isEmpty() ? QString() : rows.constFirst().data(kEcoIdRole).toString();
}

// Yes returns what Save returns, so a blank title or a failed store keeps the user in the editor.
// No reverts the editor to the shown task. Cancel, or closing the box, returns false.
bool TframeToDoListMaint::ConfirmLeaveEditor() {
    if (!Editing(EditPIM->State())) {
        return true;
    }
    switch (AskYesNoCancel(tr("Save changes?"))) {
    case QMessageBox::Yes:
        return EditPIM->Save();
    case QMessageBox::No:
        ShowTask(shownTask_);
        UpdateButtons();
        return true;
    default:
        return false;
    }
}

// Selecting the row already shown does nothing. When leaving the editor is refused, the selection
// is quietly put back on the shown task, or cleared if that task is gone.
void TframeToDoListMaint::SelectionChanged() {
    if (quiet_) {
        return;
    }
    const QString wanted = CurrentTask();
    if (wanted == shownTask_) {
        return;
    }
    if (!ConfirmLeaveEditor()) {
        quiet_ = true;
        if (!SelectTask(shownTask_)) {
            TaskTree->clearSelection();
        }
        quiet_ = false;
        return;
    }
    // A save above may have read the list again.
    ShowTask(wanted);
    // The wanted row is selected again quietly, as the reload after a save can have moved or
    // dropped the selection.
    quiet_ = true;
    SelectTask(wanted);
    quiet_ = false;
    UpdateButtons();
    Q_EMIT StateChanged(true);
}

// An empty id empties the editor. Otherwise the editor gets an activity node built from the id,
// with the listed title when there is one and no parent node, and Load shows that node's item.
void TframeToDoListMaint::ShowTask(const QString& ecoId) {
    shownTask_ = ecoId;
    if (ecoId.isEmpty()) {
        EditPIM->SetNode(std::nullopt);
        EditPIM->SetState(TEditorState::Nothing);
        return;
    }
    MicroContentNode node;
    node.Kind = nkActivity;
    node.EcoId = ecoId;
    if (QStandardItem* item = TaskItem(ecoId)) {
        node.Title = item->text();
    }
    EditPIM->SetNode(node);
    EditPIM->SetParentNode(std::nullopt);
    EditPIM->SetState(TEditorState::Showing);
    EditPIM->Load(nkActivity);
}

// Without a connection, or when the command fails, the list is reloaded so the ticked box goes
// back to what is stored. The editor is refreshed only when it shows this task without unsaved
// changes. Returns what the manager's Complete returned.
bool TframeToDoListMaint::CompleteTask(const QString& ecoId) {
    bool completed = false;
    if (!app_.HasConnection() ||
        !RunCommand(this, [&] { completed = app_.ActivityManager()->Complete(ecoId); })) {
        Reload(); // the box shows what is stored
        return false;
    }
    if (ecoId == shownTask_ && !Editing(EditPIM->State())) {
        ShowTask(ecoId);
    }
    Reload();
    TWorkItemNews::Of(app_).Tell(this);
    return completed;
}

// Acts only on a tick of an open task's title. Unticking, other columns, completed rows (which are
// not checkable) and changes made while quiet_ is set are all ignored.
void TframeToDoListMaint::ItemChanged(QStandardItem* item) {
    if (quiet_ || item->column() != colTitle || !item->isCheckable() ||
        item->checkState() != Qt::Checked) {
        return;
    }
    const QString ecoId = item->data(kEcoIdRole).toString();
    // Deferred: the list is read again, which takes this item away.
    QMetaObject::invokeMethod(
        this, [this, ecoId] { CompleteTask(ecoId); }, Qt::QueuedConnection);
}

} // namespace tavlo::ui
