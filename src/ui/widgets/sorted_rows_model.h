#pragma once

#include <QAbstractTableModel>
#include <QItemSelectionModel>

#include <algorithm>
#include <utility>
#include <vector>

namespace tavlo::ui {

// The selected rows' positions, in order: what the lists take out or delete.
inline std::vector<int> SelectedRowPositions(const QItemSelectionModel& selection) {
    std::vector<int> positions;
    const QModelIndexList rows = selection.selectedRows();
    positions.reserve(static_cast<std::size_t>(rows.size()));
    for (const QModelIndex& index : rows) {
        positions.push_back(index.row());
    }
    std::sort(positions.begin(), positions.end());
    return positions;
}

// A table model whose rows live in vectors it sorts itself: ApplyOrder puts
// them in a new order and keeps the selection and current row on the same
// records.
class TSortedRowsModel : public QAbstractTableModel {
public:
    using QAbstractTableModel::QAbstractTableModel;

protected:
    // sorted[i] is the old row of new row i; every vector holds one entry a row.
    template <class... Rows> void ApplyOrder(const std::vector<int>& sorted, Rows&... rows) {
        Q_EMIT layoutAboutToBeChanged({}, QAbstractItemModel::VerticalSortHint);
        (Reorder(rows, sorted), ...);
        std::vector<int> newRow(sorted.size());
        for (std::size_t i = 0; i < sorted.size(); ++i) {
            newRow[static_cast<std::size_t>(sorted[i])] = static_cast<int>(i);
        }
        const QModelIndexList before = persistentIndexList();
        QModelIndexList after;
        after.reserve(before.size());
        for (const QModelIndex& index : before) {
            after << this->index(newRow[static_cast<std::size_t>(index.row())], index.column());
        }
        changePersistentIndexList(before, after);
        Q_EMIT layoutChanged({}, QAbstractItemModel::VerticalSortHint);
    }

private:
    template <class T> static void Reorder(std::vector<T>& rows, const std::vector<int>& sorted) {
        std::vector<T> reordered;
        reordered.reserve(rows.size());
        for (const int old : sorted) {
            reordered.push_back(std::move(rows[static_cast<std::size_t>(old)]));
        }
        rows = std::move(reordered);
    }
};

} // namespace tavlo::ui
