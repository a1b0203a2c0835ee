#pragma once

#include "managers/activity_manager.h"
#include "managers/content_node.h"
#include "ui/widgets/module_frame.h"

#include <QStringList>

#include <memory>
#include <optional>

class QCheckBox;
class QLineEdit;
class QSplitter;
class QToolButton;

namespace tavlo {
class TWorkItems;
}

namespace tavlo::ui {

class TframeEditPIM;
class TPlanModel;
class TWorkItemListModel;
class TWorkItemVirtualTree;

// The Activities module: the plan tree of activities and subjects, the list
// of what lies below the chosen one, and the item editor.
class TframeWorkItemList : public TModuleFrame {
    Q_OBJECT
public:
    TframeWorkItemList(TavloApplication& app, QWidget* owner);
    ~TframeWorkItemList() override;

    void Initialise() override;
    QSet<QString> Commands() const override;
    void RunPageCommand(const QString& actionName) override;
    TEditorState EditorState() const override;
    void RepaintList() override;
    bool ReleaseModule() override;
    // Ends a search of the list when it hides the item; selects the item in
    // the plan, or its owner in the plan and the item in the list.
    bool ShowItem(const QString& key, const QString& uniqueId) override;

    // The frame's operations.
    void NewTopLevelItem();
    void NewItem(TNodeKind kind);
    void ImportFile();
    bool Save();
    void Cancel();
    void DeleteSelected();
    void Move(TMoveDirection direction);
    void OpenFile();
    void ToggleSearchPanel();
    // Reads the items again, keeping what was chosen in both trees.
    void Reload();

    // Selects a record of the plan tree or the list by its UniqueID.
    bool SelectInPlan(const QString& uniqueId);
    bool SelectInList(const QString& uniqueId);
    std::optional<MicroContentNode> PlanCurrent() const;
    std::optional<MicroContentNode> ListCurrent() const;
    std::vector<MicroContentNode> ListSelection() const;
    int ListRowCount() const;
    int PlanTopLevelCount() const;

    TWorkItemVirtualTree* MainPlanTree = nullptr;
    TWorkItemVirtualTree* SubPlanTree = nullptr;
    TframeEditPIM* EditPIM = nullptr;
    QFrame* PnlPlan = nullptr;
    QFrame* PnlSearch = nullptr;
    QLineEdit* EdtSearch = nullptr;
    // After a search: every match in one flat list, instead of the matches
    // below the chosen plan item.
    QCheckBox* ChkAllMatches = nullptr;
    QFrame* PnlEditor = nullptr;
    QSplitter* SplMain = nullptr;

protected:
    void showEvent(QShowEvent* event) override;

private:
    // The rows of the list for the plan's chosen item, searched or not.
    void ShowListFor(const std::optional<MicroContentNode>& planItem);
    // Items changed in another module: read again, now or when next shown.
    void ItemsChangedElsewhere();
    void TellOthers();
    // Before the editor's item goes away: Yes saves, No drops, Cancel keeps
    // (false).
    bool ConfirmLeaveEditor();
    void PlanSelectionChanged();
    void ListSelectionChanged();
    void ShowInEditor(const std::optional<MicroContentNode>& node);
    void ItemSaved(const MicroContentNode& node, TEditorState savedFrom);
    void RecordsDropped(const QStringList& ecoIds, int targetPosition, bool fromPlan);
    void ApplySearch();
    void LoadItems(TWorkItems& items, const QString& search);
    QString CurrentListUid() const;
    // Reads a branch's children and opens it.
    void ExpandPlan(const QModelIndex& at);
    QString CurrentPlanUid() const;
    void Notify(bool fromItemList);

    TavloApplication& app_;
    std::shared_ptr<TWorkItems> plan_;
    std::shared_ptr<TWorkItems> list_;
    TPlanModel* planModel_ = nullptr;
    TWorkItemListModel* listModel_ = nullptr;
    QString search_;
    bool quiet_ = false; // selection changes made by the frame itself
    QString shownListUid_;
    QString shownPlanUid_;
    bool savingByCommand_ = false;
    QString selectAfterReload_;
    bool stale_ = false;
    // After a search and before a plan item is chosen: the top matches.
    bool searchAtTop_ = true;
};

} // namespace tavlo::ui
