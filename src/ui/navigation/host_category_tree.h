#pragma once

#include "category_tree.h"

namespace tavlo {
class TavloApplication;
class TBlogServiceHost;
} // namespace tavlo

namespace tavlo::ui {

// The categories of one blog host below a node for the host, optionally with
// a single-choice mark on every node.
class TTavloCatVTree : public QTreeView {
    Q_OBJECT
public:
    explicit TTavloCatVTree(TavloApplication& app, QWidget* parent = nullptr);

    // Always none here: the host node stands for no category.
    std::shared_ptr<TSubjectCategory> RootCategory;
    // The host's category rows of the last load.
    std::vector<MicroContentNode> Categorys;
    TCategoryType CategoryType = TCategoryType::Subject;
    // The ECO_ID of the host and the text of its node; "" shows nothing.
    QString OwnedByHost;
    QString HostName;

    // Takes the host's id and name; none clears the tree at the next load.
    void SetOwnedByHost(const TBlogServiceHost* host);
    void SetCheckMarks(bool on) { model_->SetCheckMarks(on); }

    void Load();

    const MicroContentNode& SelectedCategory() const noexcept { return selected_; }
    const MicroContentNode& SelectedParent() const noexcept { return selectedParent_; }
    // The marked node; none before a mark.
    const MicroContentNode* CheckedNode() const;
    // Marks the node with that unique id (no Checking signal); false when absent.
    bool CheckByUniqueId(const QString& uniqueId);

    TCategoryTreeModel* Model() const noexcept { return model_; }

    void keyboardSearch(const QString& search) override;

Q_SIGNALS:
    void Clicked();
    void DoubleClicked();
    // The user marked a node.
    void Checking();

private:
    void AddSubCategories(int parentNode, QSet<QString>& added, int depth);

    TavloApplication& app_;
    TCategoryTreeModel* model_;
    MicroContentNode selected_;
    MicroContentNode selectedParent_;
    int checked_ = -1;
    TTypedPrefix typed_;
};

} // namespace tavlo::ui
