#pragma once

#include "managers/content_node.h"
#include "managers/micro_manager.h"
#include "ui/widgets/sorted_rows_model.h"

#include <QFrame>
#include <QTreeView>

#include <functional>
#include <vector>

class QMenu;

namespace tavlo {
class TavloApplication;
}

namespace tavlo::ui {

// The rows of an item list: the node records of the last query, nothing
// loaded per row except an item's tag text, read when its cell is first shown.
class TItemListModel : public TSortedRowsModel {
    Q_OBJECT
public:
    // Which columns a list shows; the numbers are those the lists are known by.
    enum class TColumnSet { Documents = 0, Notes = 3, DocumentsDetailed = 4 };

    explicit TItemListModel(TavloApplication& app, QObject* parent = nullptr);

    void SetColumnSet(TColumnSet set);
    TColumnSet ColumnSet() const noexcept { return columnSet_; }
    // The member whose items the rows are (for reading their tags at once).
    void SetOwner(const QString& ownerId) { ownerId_ = ownerId; }
    void SetRows(std::vector<MicroContentNode> rows);
    const std::vector<MicroContentNode>& Rows() const noexcept { return rows_; }
    const MicroContentNode* Row(int row) const;
    // Removes the rows at these positions.
    void RemoveRows(std::vector<int> positions);

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;
    void sort(int column, Qt::SortOrder order) override;

private:
    enum TColumn {
        colTitle,
        colCreated,
        colModified,
        colSize,
        colCategory,
        colTags,
        colIsLink,
        colLocation
    };
    TColumn ColumnAt(int section) const;
    const QString& TagsOf(int row) const;
    void ReadAllTags();

    TavloApplication& app_;
    TColumnSet columnSet_ = TColumnSet::Notes;
    QString ownerId_;
    mutable std::vector<MicroContentNode> rows_;
    mutable std::vector<bool> tagsRead_;
};

// The list of the Notes module: the member's notes, several selectable,
// sortable by every column and dragged onto the navigator's categories.
class TBlogVirtualTree : public QTreeView {
    Q_OBJECT
public:
    explicit TBlogVirtualTree(TavloApplication& app, QWidget* parent = nullptr);

    void SetColumnSet(TItemListModel::TColumnSet set);
    void SetOwner(const QString& ownerId);
    const QString& Owner() const noexcept { return owner_; }
    void SetCheckBoxes(bool on) { checkBoxes_ = on; }
    // TNavigationMode bits: with nmCategory the list keeps the notes of the
    // category filter's sub-tree, with nmTag those of the tag filter.
    void SetFilterKind(unsigned kind) { filterKind_ = kind; }
    unsigned FilterKind() const noexcept { return filterKind_; }
    // What the navigator chose; the next Reload applies it.
    void FilterByCategory(const QString& categoryId);
    void FilterByTag(const QString& tagTitle);
    void ClearFilter();
    const QString& CategoryFilter() const noexcept { return categoryFilter_; }
    const QString& TagFilter() const noexcept { return tagFilter_; }
    void SetSearchText(const QString& text) { searchText_ = text; }
    const QString& SearchText() const noexcept { return searchText_; }

    // Columns, widths and behaviour of the list.
    void SetupTree();
    // Reads the member's notes again.
    void Reload();
    int ItemCount() const;

    TItemListModel* Model() const noexcept { return model_; }
    // The row of the focused line at the last click, or none.
    const MicroContentNode* CurrentRow() const;
    std::vector<MicroContentNode> SelectedRows() const;
    // Takes the selected rows out of the list (their items stay stored).
    void RemoveSelectedRows();
    // Focuses and selects the row of the note with this ECO_ID; false when
    // it is not listed.
    bool SelectByKey(const QString& ecoId);
    // Deletes the selected rows' notes and takes them out of the list.
    void DeleteSelected();
    // After a drag of the selected rows ended with this action.
    void DragFinished(Qt::DropAction action);

Q_SIGNALS:
    void RowClicked();
    void RowDoubleClicked();
    void CountChanged(int count);

protected:
    void startDrag(Qt::DropActions supportedActions) override;

private:
    std::vector<int> SelectedPositions() const;

    TavloApplication& app_;
    TItemListModel* model_ = nullptr;
    QString owner_;
    bool checkBoxes_ = false;
    unsigned filterKind_ = nmTime;
    QString categoryFilter_;
    QString tagFilter_;
    QString searchText_;
    int currentRow_ = -1;
};

// The post list frame of the Notes module: the list, its commands and the
// single post editor window.
class TframeWriterPostList : public QFrame {
    Q_OBJECT
public:
    explicit TframeWriterPostList(TavloApplication& app, QWidget* parent = nullptr);

    void SetEditorHeight(int height) { editorHeight_ = height; }
    void SetFilterKind(unsigned kind) { filterKind_ = kind; }
    // Run when the post editor saved and closed.
    void SetSavedCallback(std::function<void()> callback) { savedCallback_ = std::move(callback); }
    void Initialise();

    TBlogVirtualTree* Tree() const noexcept { return tree_; }
    QFrame* PnlPostList = nullptr;

public Q_SLOTS:
    void NewNote();
    void EditCurrent();
    void DeleteSelected();
    // Asks where the current row's note goes and starts its publishing runs.
    void PublishCurrent();
    void Reload();
    // Asks for a folder and writes one page per selected note.
    void ExportSelected();

Q_SIGNALS:
    // "Resources Count: n", for the status bar.
    void CountTextChanged(const QString& text);
    // The list was read again, after a save in the editor for instance.
    void Reloaded();
    // The selected notes were deleted.
    void Deleted();

protected:
    bool event(QEvent* event) override;

private:
    TavloApplication& app_;
    TBlogVirtualTree* tree_ = nullptr;
    int editorHeight_ = 0;
    unsigned filterKind_ = nmTime;
    std::function<void()> savedCallback_;
};

} // namespace tavlo::ui
