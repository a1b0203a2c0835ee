#pragma once

#include "managers/content_node.h"

#include <QHash>
#include <QString>

#include <vector>

namespace tavlo {

class TMicroManager;

// The work items of one load, shared by the plan tree and the list: the
// records, and who hangs below whom, worked out once per load.
class TWorkItems {
public:
    // The member's posts, the address book row once below the first
    // top-level record, and the member's file items below their owning posts.
    // A search also finds the text of the items; its matches whose parent did
    // not match stand at the top.
    void Load(TMicroManager& content, const QString& ownerId, const QString& actingUserId,
              const QString& search);
    // Records kept in load order; positions stay valid until the next load.
    const std::vector<MicroContentNode>& Items() const noexcept { return items_; }
    MicroContentNode& At(int position) { return items_[static_cast<std::size_t>(position)]; }
    // Positions of the top-level records, and of every record below one.
    const std::vector<int>& TopLevel() const noexcept { return topLevel_; }
    const std::vector<int>& ChildrenOf(int position) const;
    // The children the plan tree shows: activities and subjects, by number.
    const std::vector<int>& PlanChildrenOf(int position) const;
    // -1 at the top.
    int PlanParentOf(int position) const { return planParent_[static_cast<std::size_t>(position)]; }
    // Its row below its plan parent (or at the top); -1 when the plan does not show it.
    int PlanRowOf(int position) const { return planRow_[static_cast<std::size_t>(position)]; }
    // The records whose parent is this ECO_ID (any case), in load order,
    // also when that parent is not loaded.
    std::vector<int> Below(const QString& parentEcoId) const;
    int FindUnique(const QString& uniqueId) const;
    int FindEco(const QString& ecoId) const;

private:
    void Index(bool orphansAtTop);

    std::vector<MicroContentNode> items_;
    std::vector<int> topLevel_;
    std::vector<std::vector<int>> children_;
    std::vector<std::vector<int>> planChildren_;
    std::vector<int> planParent_;
    std::vector<int> planRow_;
    mutable QHash<QString, int> byUnique_;
    QHash<QString, int> byEco_;
};

} // namespace tavlo
