#pragma once

#include "addressbook/adb_manager.h"
#include "ui/widgets/typed_prefix.h"

#include <QAbstractItemModel>
#include <QTreeView>

#include <optional>
#include <vector>

namespace tavlo {
class TavloApplication;
}

namespace tavlo::ui {

// The rows of the group tree: the member's address book as the one root
// (kind "0"), each group below the group or book its parent key names.
class TAdbTreeModel : public QAbstractItemModel {
    Q_OBJECT
public:
    struct Node {
        RContactNode Row;
        int Parent = -1;
        std::vector<int> Children;
    };

    explicit TAdbTreeModel(QObject* parent = nullptr);

    // The book row and the groups; a group whose parent is not among them
    // (nor the book) hangs below the book, so that no group is lost.
    void SetRows(std::optional<RContactNode> book, std::vector<RContactNode> groups);
    void Clear();
    int NodeCount() const noexcept { return static_cast<int>(nodes_.size()); }
    const Node& NodeAt(int id) const { return nodes_.at(id); }
    // -1 for an invalid index.
    int IdOf(const QModelIndex& index) const;
    QModelIndex IndexOf(int id) const;
    // The node whose record has this ECO_ID; -1 when none.
    int FindByEcoId(const QString& ecoId) const;
    // Every node, parents before their children.
    std::vector<int> PreOrder() const;

    QModelIndex index(int row, int column, const QModelIndex& parent = {}) const override;
    QModelIndex parent(const QModelIndex& child) const override;
    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;

private:
    // Adds a node below the parent; its id.
    int Append(const RContactNode& row, int parent);

    std::vector<Node> nodes_;
};

// The group tree of the Contacts module (TAdbVTreeView): the member's book
// and its groups. Contacts dragged from the contact list onto a group are
// filed in it, all in one transaction; dropped on the book they leave their
// groups.
class TAdbVTreeView : public QTreeView {
    Q_OBJECT
public:
    explicit TAdbVTreeView(TavloApplication& app, QWidget* parent = nullptr);

    void SetOwner(const QString& ownerId) { owner_ = ownerId; }
    const QString& Owner() const noexcept { return owner_; }
    // Look and behaviour of the tree.
    void SetupTree();
    // Reads the book and its groups again; the focused record stays focused
    // while it exists, else the book row is.
    void Load();

    TAdbTreeModel* Model() const noexcept { return model_; }
    // The focused row (the list's filter), or none.
    const RContactNode* FocusedRow() const;
    std::vector<RContactNode> SelectedRows() const;
    // Focuses and selects the row of that record; false when it is not shown.
    bool SelectByEcoId(const QString& ecoId);

    // Files the contacts of these UniqueIDs under the row's group (none for
    // the book row); the number re-filed.
    int DropContacts(const QStringList& contactUniqueIds, const RContactNode& target);

Q_SIGNALS:
    // The focused row changed: the contact list follows it.
    void GroupChosen();
    // Contacts dropped on a group were re-filed.
    void ContactsRefiled(int count);

protected:
    void keyboardSearch(const QString& search) override;
    void mousePressEvent(QMouseEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dragMoveEvent(QDragMoveEvent* event) override;
    void dropEvent(QDropEvent* event) override;

private:
    // The dragged contacts' UniqueIDs when they may be dropped on the row at
    // that point; empty otherwise.
    QStringList DroppableContacts(const QMimeData* data, const QPoint& at) const;

    TavloApplication& app_;
    TAdbTreeModel* model_ = nullptr;
    QString owner_;
    TTypedPrefix typed_;
    bool loading_ = false;
    // The focused row when the mouse went down: a click on it chooses it again.
    QPersistentModelIndex pressedOn_;
};

} // namespace tavlo::ui
