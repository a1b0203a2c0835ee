#pragma once

#include "managers/content_node.h"
#include "managers/work_item_set.h"

#include <QAbstractItemModel>
#include <QHash>
#include <QTreeView>

#include <functional>
#include <memory>
#include <vector>

namespace tavlo {
class TavloApplication;
}

namespace tavlo::ui {

using tavlo::TWorkItems;

// Text, look and images of a work item row, shared by the two views.
namespace work_item_look {
QIcon KindIcon(int kind);
QVariant Foreground(const MicroContentNode& node);
QVariant Font(const MicroContentNode& node);
// A stored time in the program's one date-time form; "" for none.
QString LocaleDateTime(const QDateTime& value);
} // namespace work_item_look

// The plan tree: the top-level records with their activity and subject
// children, titles only; a branch's children are read when it is opened.
class TPlanModel : public QAbstractItemModel {
    Q_OBJECT
public:
    explicit TPlanModel(QObject* parent = nullptr)
        : QAbstractItemModel(parent) {}
    void SetItems(std::shared_ptr<TWorkItems> items);
    TWorkItems* Items() const noexcept { return items_.get(); }
    int PositionOf(const QModelIndex& index) const;
    QModelIndex IndexOf(int position) const;
    // A record's row was changed in place.
    void Changed(int position);
    // Reads the children of a branch not read yet.
    void Open(const QModelIndex& index);
    // Reads the branches down a path of ECO_IDs from the top; false when one
    // of them is not in the plan.
    bool OpenPath(const QStringList& ecoIds);

    QModelIndex index(int row, int column, const QModelIndex& parent = {}) const override;
    QModelIndex parent(const QModelIndex& child) const override;
    int rowCount(const QModelIndex& parent = {}) const override;
    bool hasChildren(const QModelIndex& parent = {}) const override;
    bool canFetchMore(const QModelIndex& parent) const override;
    void fetchMore(const QModelIndex& parent) override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;
    QStringList mimeTypes() const override;
    QMimeData* mimeData(const QModelIndexList& indexes) const override;
    Qt::DropActions supportedDropActions() const override { return Qt::MoveAction; }

private:
    const std::vector<int>& RowsBelow(const QModelIndex& parent) const;
    std::shared_ptr<TWorkItems> items_;
    int reading_ = -1; // shows no rows until they are announced
};

// The list: the records below the plan tree's selected item, flat, with the
// seven columns; rows are read a page at a time as the list scrolls, tags
// when a row is first drawn.
class TWorkItemListModel : public QAbstractTableModel {
    Q_OBJECT
public:
    enum TColumn { colTitle, colType, colModified, colTags, colPriority, colStatus, colCreated };
    static constexpr int kColumnCount = 7;

    TWorkItemListModel(TavloApplication& app, QObject* parent = nullptr);
    void SetItems(std::shared_ptr<TWorkItems> items);
    TWorkItems* Items() const noexcept { return items_.get(); }
    // Shows the records below this one; -1 shows the top-level records.
    void ShowBelow(int position);
    // Every loaded record, flat: the rows of a search.
    void ShowAll();
    // The records whose parent is this ECO_ID, loaded or not: the matches
    // of a search below a plan item.
    void ShowChildrenOf(const QString& parentEcoId);
    int ShownParent() const noexcept { return parent_; }
    int PositionAt(int row) const;
    int RowOf(int position) const;
    void Changed(int position);
    // Reads pages until this many rows show, or there are no more.
    void ShowRows(int rows);
    // Shows the rows below the shown parent read since, without reading.
    void CatchUp();

    int rowCount(const QModelIndex& parent = {}) const override;
    bool canFetchMore(const QModelIndex& parent) const override;
    void fetchMore(const QModelIndex& parent) override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;
    void sort(int column, Qt::SortOrder order) override;
    QStringList mimeTypes() const override;
    QMimeData* mimeData(const QModelIndexList& indexes) const override;
    Qt::DropActions supportedDropActions() const override { return Qt::MoveAction; }

private:
    QString TagsOf(int position) const;
    QString TextOf(int position, int column) const;

    TavloApplication& app_;
    std::shared_ptr<TWorkItems> items_;
    std::vector<int> rows_;
    int parent_ = -1;
    // Below a record, the children of it shown so far; -1 for the other lists.
    int shownChildren_ = -1;
    mutable std::vector<bool> tagsRead_;
};

// One of the two work item views; both drag and take drops of the other.
class TWorkItemVirtualTree : public QTreeView {
    Q_OBJECT
public:
    enum class TDisplayMode { Tree = 0, List = 2 };
    explicit TWorkItemVirtualTree(TDisplayMode mode, QWidget* parent = nullptr);
    TDisplayMode DisplayMode() const noexcept { return mode_; }
    // The position of the record under a point, -1 on no record.
    std::function<int(const QPoint&)> PositionAt;

Q_SIGNALS:
    // Records (by ECO_ID) were dropped onto the record at a position (-1: none).
    void RecordsDropped(const QStringList& ecoIds, int target);

protected:
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dragMoveEvent(QDragMoveEvent* event) override;
    void dropEvent(QDropEvent* event) override;

private:
    TDisplayMode mode_;
};

// Tells the work item modules of one application (Activities, Tasks) that
// items were stored, moved or deleted in one of them, so that the others
// read them again.
class TWorkItemNews : public QObject {
    Q_OBJECT
public:
    static TWorkItemNews& Of(TavloApplication& app);
    void Tell(QObject* from) { Q_EMIT ItemsChanged(from); }

Q_SIGNALS:
    void ItemsChanged(QObject* from);

private:
    using QObject::QObject;
};

// The drag format of work items: their ECO_IDs, one per line.
inline constexpr const char* kWorkItemMime = "application/x-tavlo-work-items";

} // namespace tavlo::ui
