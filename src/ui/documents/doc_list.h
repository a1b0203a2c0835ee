#pragma once

#include "managers/content_node.h"
#include "managers/micro_manager.h"
#include "ui/widgets/sorted_rows_model.h"

#include <QFrame>
#include <QTreeView>

#include <vector>

namespace tavlo {
class TavloApplication;
}

namespace tavlo::ui {

// The rows of the document list: the node records of the last query; a
// document's tag text is read when its cell is first shown.
class TDocListModel : public TSortedRowsModel {
    Q_OBJECT
public:
    enum TColumn {
        colTitle,
        colModified,
        colSize,
        colCategory,
        colTags,
        colIsLink,
        colLocation,
        colCreated,
        ColumnCount
    };

    explicit TDocListModel(TavloApplication& app, QObject* parent = nullptr);

    void SetRows(std::vector<MicroContentNode> rows);
    const std::vector<MicroContentNode>& Rows() const noexcept { return rows_; }
    const MicroContentNode* Row(int row) const;
    void RemoveRows(std::vector<int> positions);
    // The row of the item with this UniqueID; -1 when it is not listed.
    int RowOf(const QString& uniqueId) const;

    // What a row shows in the "Location" column: the link's source, or the
    // stored file name of a copy.
    static QString LocationText(const MicroContentNode& row);

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;
    // Ascending is each column's natural order: titles A to Z, dates newest
    // first, sizes largest first.
    void sort(int column, Qt::SortOrder order) override;

private:
    const QString& TagsOf(int row) const;

    TavloApplication& app_;
    mutable std::vector<MicroContentNode> rows_;
    mutable std::vector<bool> tagsRead_;
};

// The list of the Docs module: the member's documents, several selectable,
// sortable by every column.
class TDocVirtualTree : public QTreeView {
    Q_OBJECT
public:
    explicit TDocVirtualTree(TavloApplication& app, QWidget* parent = nullptr);

    void SetOwner(const QString& ownerId) { owner_ = ownerId; }
    // TNavigationMode bits: nmCategory lists a category's sub-tree (every
    // document for none), nmTag the documents of a tag.
    void SetFilterKind(unsigned kind) { filterKind_ = kind; }
    unsigned FilterKind() const noexcept { return filterKind_; }
    void FilterByCategory(const QString& categoryId);
    void FilterByTag(const QString& tagTitle);
    const QString& CategoryFilter() const noexcept { return categoryFilter_; }
    const QString& TagFilter() const noexcept { return tagFilter_; }
    void SetSearchText(const QString& text) { searchText_ = text; }
    const QString& SearchText() const noexcept { return searchText_; }

    // Columns, widths and behaviour of the list.
    void SetupTree();
    // Reads the documents again; the current document stays current.
    void Reload();
    int ItemCount() const { return model_->rowCount(); }

    TDocListModel* Model() const noexcept { return model_; }
    // The focused row, or none.
    const MicroContentNode* CurrentRow() const;
    std::vector<MicroContentNode> SelectedRows() const;
    void RemoveSelectedRows();
    // Focuses and selects the document's row; false when it is not listed.
    bool SelectByUniqueId(const QString& uniqueId);

Q_SIGNALS:
    // The focused row changed (a click, the keyboard, a reload).
    void CurrentRowChanged();
    void RowDoubleClicked();
    void SelectionChanged();
    void CountChanged(int count);

private:
    std::vector<int> SelectedPositions() const;

    TavloApplication& app_;
    TDocListModel* model_ = nullptr;
    QString owner_;
    unsigned filterKind_ = nmCategory;
    QString categoryFilter_;
    QString tagFilter_;
    QString searchText_;
};

// The list frame of the Docs module: the list and its commands on the
// selection.
class TframeDocList : public QFrame {
    Q_OBJECT
public:
    explicit TframeDocList(TavloApplication& app, QWidget* parent = nullptr);

    void SetFilterKind(unsigned kind) { filterKind_ = kind; }
    void Initialise();

    TDocVirtualTree* Tree() const noexcept { return tree_; }
    QFrame* PnlPostList = nullptr;

public Q_SLOTS:
    // After "Confirm to delete?": the documents' rows and their stored
    // copies go; a linked file stays where it is.
    void DeleteSelected();
    void Reload();

Q_SIGNALS:
    void CountTextChanged(const QString& text);
    void Reloaded();
    void Deleted();

protected:
    bool event(QEvent* event) override;

private:
    TavloApplication& app_;
    TDocVirtualTree* tree_ = nullptr;
    unsigned filterKind_ = nmCategory;
};

} // namespace tavlo::ui
