#pragma once

#include "managers/activity_manager.h"
#include "ui/widgets/module_frame.h"

class QComboBox;
class QPushButton;
class QStandardItem;
class QStandardItemModel;
class QTreeView;

namespace tavlo::ui {

class TframeEditPIM;

// The Tasks module: the member's activities as a to-do list grouped by when
// they are due, a check box that completes one, filters by status and
// priority, and the item editor beside it.
class TframeToDoListMaint : public TModuleFrame {
    Q_OBJECT
public:
    enum TColumn { colTitle, colStart, colEnd, colPriority, colStatus, colParent, ColumnCount };

    TframeToDoListMaint(TavloApplication& app, QWidget* owner);

    void Initialise() override;
    TEditorState EditorState() const override;
    void RepaintList() override;
    bool ReleaseModule() override;

    // Reads the activities again, keeping the one chosen.
    void Reload();
    // Completes the activity, as its check box does.
    bool CompleteTask(const QString& ecoId);
    // The group row of a due group, and the rows below it.
    QStandardItem* GroupItem(TDueGroup group) const;
    // The activity's title cell, or none.
    QStandardItem* TaskItem(const QString& ecoId) const;
    bool SelectTask(const QString& ecoId);

    QComboBox* CbxStatusFilter = nullptr;
    QComboBox* CbxPriorityFilter = nullptr;
    QTreeView* TaskTree = nullptr;
    TframeEditPIM* EditPIM = nullptr;
    QPushButton* BtnSave = nullptr;
    QPushButton* BtnCancel = nullptr;

protected:
    void showEvent(QShowEvent* event) override;

private:
    // Items changed in another module: read again, now or when next shown.
    void ItemsChangedElsewhere();
    void SelectionChanged();
    void ItemChanged(QStandardItem* item);
    bool ConfirmLeaveEditor();
    void ShowTask(const QString& ecoId);
    QString CurrentTask() const;
    void UpdateButtons();

    TavloApplication& app_;
    QStandardItemModel* model_ = nullptr;
    bool quiet_ = false;
    QString shownTask_;
    bool stale_ = false;
};

} // namespace tavlo::ui
