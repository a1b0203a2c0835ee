#pragma once

#include "addressbook/adb_manager.h"
#include "ui/widgets/sorted_rows_model.h"
#include "ui/widgets/typed_prefix.h"

#include <QTreeView>

#include <vector>

namespace tavlo {
class TavloApplication;
}

namespace tavlo::ui {

// The rows of the contact list: the records of the last query, nothing
// loaded per row, so that tens of thousands of contacts list at once.
class TContactListModel : public TSortedRowsModel {
    Q_OBJECT
public:
    enum TColumn {
        colGroupName,
        colFirstName,
        colLastName,
        colOrgName,
        colJobTitle,
        colTelephone,
        colMobile,
        colFax,
        colEmail,
        colCreated,
        colModified,
        ColumnCount
    };

    explicit TContactListModel(QObject* parent = nullptr);

    void SetRows(std::vector<RContactNode> rows);
    const std::vector<RContactNode>& Rows() const noexcept { return rows_; }
    const RContactNode* Row(int row) const;
    // The first row of the contact with this UniqueID; -1 when none.
    int RowOfKey(const QString& key) const;
    // Removes the rows at these positions.
    void RemoveRows(std::vector<int> positions);

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;
    // Texts without regard to case; the dates newest first when ascending.
    void sort(int column, Qt::SortOrder order) override;

    // The text a row shows in a column.
    static QString CellText(const RContactNode& row, int column);

private:
    std::vector<RContactNode> rows_;
};

// The contact list of the Contacts module (TContactsVTree): the contacts of
// the book or group chosen in the group tree, several selectable, sortable
// by every column, dragged onto the groups. A vCard file dropped on it is
// offered to the module for import.
class TContactsVTree : public QTreeView {
    Q_OBJECT
public:
    explicit TContactsVTree(TavloApplication& app, QWidget* parent = nullptr);

    void SetOwner(const QString& ownerId) { owner_ = ownerId; }
    // The group-tree row whose contacts the list shows: the book (kind "0")
    // or a group (kind "1"); none lists all the member's contacts.
    void SetFilter(const RContactNode* groupRow);
    // Columns, widths and behaviour of the list.
    void SetupTree();
    // Reads the contacts of the filter again; the sort order stays.
    void Reload();
    int ItemCount() const { return model_->rowCount(); }

    TContactListModel* Model() const noexcept { return model_; }
    // The focused row, or none.
    const RContactNode* CurrentRow() const;
    std::vector<RContactNode> SelectedRows() const;
    // Focuses and selects the contact's row; false when it is not listed.
    bool SelectByKey(const QString& key);
    // Takes the selected rows out of the list (the contacts stay stored).
    void RemoveSelectedRows();

    // The local vCard files among the dropped data's addresses.
    static QStringList VCardFiles(const QMimeData* data);

Q_SIGNALS:
    void RowClicked();
    void RowDoubleClicked();
    // vCard files were dropped on the list.
    void VCardFilesDropped(const QStringList& paths);

protected:
    void keyboardSearch(const QString& search) override;
    // A row reached by the keyboard is shown as a clicked one is.
    void keyPressEvent(QKeyEvent* event) override;
    void startDrag(Qt::DropActions supportedActions) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dragMoveEvent(QDragMoveEvent* event) override;
    void dropEvent(QDropEvent* event) override;

private:
    std::vector<int> SelectedPositions() const;

    TavloApplication& app_;
    TContactListModel* model_ = nullptr;
    QString owner_;
    QString bookFilter_;
    QString groupFilter_;
    TTypedPrefix typed_;
};

} // namespace tavlo::ui
