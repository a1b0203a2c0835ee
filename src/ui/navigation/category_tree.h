#pragma once

#include "item_drag.h"
#include "managers/content_node.h"
#include "model/content_items.h"
#include "ui/widgets/typed_prefix.h"

#include <QAbstractItemModel>
#include <QIcon>
#include <QList>
#include <QSet>
#include <QTreeView>

#include <functional>
#include <memory>
#include <vector>

class QWidget;

namespace tavlo {
class TavloApplication;
class TSubjectCategory;
} // namespace tavlo

namespace tavlo::ui {

// Which categories a category tree shows.
enum class TCategoryType { Member, Subject, Photo, Flash, Audio, Video };

class TCategoryTreeModel;

// Focuses and selects the node, opening the nodes above it.
void FocusNode(QTreeView& view, const QModelIndex& index);
// Incremental search over every node of the tree (also those not yet
// opened), in the order shown, by the start of the titles, any case.
void SearchNodes(QTreeView& view, const TCategoryTreeModel& model, TTypedPrefix& typed,
                 const QString& search);
// Refills the model in one reset, which is ended also when fill throws;
// the top node fill returns is then opened and made current. Returns that
// node (-1 for none).
int RefillTree(QTreeView& view, TCategoryTreeModel& model, const std::function<int()>& fill);
// The row of a top-level category, flagged "0" as a root of its tree.
MicroContentNode TopCategoryRow(const std::shared_ptr<TSubjectCategory>& category);
// Copies the node's row and its parent's (an empty record for a top node);
// leaves both as they are for an invalid index.
void RowsAt(const TCategoryTreeModel& model, const QModelIndex& index, MicroContentNode& row,
            MicroContentNode& parentRow);

// The rows of a category tree: node records held in one vector, each with
// its parent and children by position. Optionally every node carries a
// single-choice mark.
class TCategoryTreeModel : public QAbstractItemModel {
    Q_OBJECT
public:
    using QAbstractItemModel::QAbstractItemModel;

    struct Node {
        MicroContentNode Row;
        int Parent = -1;
        std::vector<int> Children;
        int Place = 0; // the row among its siblings
        bool Checked = false;
    };

    // Nodes are added between these two; the views see one reset.
    void BeginReset();
    void EndReset();
    // A node below the parent (-1 for the top); returns its number.
    int AddNode(int parent, MicroContentNode row);
    const Node& NodeAt(int id) const { return nodes_.at(static_cast<size_t>(id)); }
    // Makes the node the last child of the new parent, its record following.
    void MoveToEnd(int id, int newParent);
    int NodeCount() const { return static_cast<int>(nodes_.size()); }

    // -1 for an invalid index.
    int IdOf(const QModelIndex& index) const;
    QModelIndex IndexOf(int id) const;
    // 0 for a top node.
    int Level(int id) const;
    // True when id is ancestor itself or lies below it.
    bool IsInSubtree(int id, int ancestor) const;
    // The first node of the kind with that unique id; -1 when none.
    int FindByUniqueId(unsigned char kind, const QString& uniqueId) const;
    // Every node, parents before their children, in the order shown.
    std::vector<int> PreOrder() const;

    // Images by index: 1 for a category, 4 for a video.
    void SetImages(const QList<QIcon>& images) { images_ = images; }
    void SetCheckMarks(bool on);
    bool CheckMarks() const noexcept { return checkMarks_; }
    // Marks one node and clears every node with another key; -1 clears all.
    void CheckOnly(int id);
    // Whether nodes other than those flagged "0" (roots) may be dragged.
    void SetDragNodes(bool on) { dragNodes_ = on; }

    QModelIndex index(int row, int column, const QModelIndex& parent = {}) const override;
    QModelIndex parent(const QModelIndex& child) const override;
    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role) override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;
    Qt::DropActions supportedDragActions() const override { return Qt::MoveAction; }
    Qt::DropActions supportedDropActions() const override {
        return Qt::MoveAction | Qt::CopyAction;
    }

Q_SIGNALS:
    // The user marked a node.
    void NodeChecked(int id);

private:
    const std::vector<int>& ChildrenOf(int parent) const;
    std::vector<int>& ChildrenOf(int parent);
    void Renumber(int parent);

    std::vector<Node> nodes_;
    std::vector<int> top_;
    QList<QIcon> images_;
    bool checkMarks_ = false;
    bool dragNodes_ = true;
};

// The tree of the current user's subject categories: the root category and
// below it every category by its parent. Items dragged from a post list onto
// a category are re-filed there; categories are moved by dragging them.
class TWriterCatVTree : public QTreeView {
    Q_OBJECT
public:
    explicit TWriterCatVTree(TavloApplication& app, QWidget* parent = nullptr);
    ~TWriterCatVTree() override;

    // Set after a load: the user's root category; none without one.
    std::shared_ptr<TSubjectCategory> RootCategory;
    // The category rows of the last load.
    std::vector<MicroContentNode> Categorys;
    TCategoryType CategoryType = TCategoryType::Member;
    // The ECO_ID of the blog host whose categories are shown; "" for none.
    QString OwnedByHost;
    // Item kinds shown below their categories (only videos are).
    MicroContentTypeSet IncludeMicros = 0;

    // Reads everything again; the root ends up selected and expanded.
    void Load();

    // The category last chosen (the root after a load), and its parent
    // (an empty record for the root).
    const MicroContentNode& SelectedCategory() const noexcept { return selected_; }
    const MicroContentNode& SelectedParent() const noexcept { return selectedParent_; }
    // The record of the focused node; none when no node has the focus.
    const MicroContentNode* FocusedNode() const;
    // Focuses and selects the category with that key (ECO_ID); false when absent.
    bool SelectCategoryByKey(const QString& key);

    // Makes this tree the receiver of the category messages; it forgets
    // itself there when destroyed.
    void RegisterAsCategoryWindow();

    void SetImages(const QList<QIcon>& images) { model_->SetImages(images); }
    // Dragging categories out of and dropping items onto the tree.
    void SetDragAndDrop(bool on);

    TCategoryTreeModel* Model() const noexcept { return model_; }

    // Whether the drag would change anything at the position (viewport
    // coordinates).
    bool CanDrop(const QMimeData* data, const QPoint& pos) const;

    void keyboardSearch(const QString& search) override;

Q_SIGNALS:
    void Clicked();
    void DoubleClicked();
    // Read again after a category was added, changed or deleted.
    void Reloaded();

protected:
    bool event(QEvent* event) override;
    void startDrag(Qt::DropActions supportedActions) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dragMoveEvent(QDragMoveEvent* event) override;
    void dropEvent(QDropEvent* event) override;

private:
    void OnCurrentChanged(const QModelIndex& current);
    // The dragged node of an own drag; -1 when the drag is not one.
    int DraggedNode(const TItemDrag& drag) const;
    bool CanDropOn(const TItemDrag& drag, int target) const;
    // True when something was stored.
    bool DropPostRows(const TItemDrag& drag, const MicroContentNode& target);
    bool MoveNode(int dragged, int target);
    void AddChildren(int parentNode, QSet<QString>& added, int depth,
                     const std::vector<MicroContentNode>& videos);

    TavloApplication& app_;
    TCategoryTreeModel* model_;
    MicroContentNode selected_;
    MicroContentNode selectedParent_;
    TTypedPrefix typed_;
};

} // namespace tavlo::ui
