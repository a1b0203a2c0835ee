#pragma once

#include "managers/content_node.h"

#include <QHash>
#include <QString>
#include <QStringList>

#include <vector>

namespace tavlo {

class TMicroManager;
class TSQLiteDatabase;

// The work items the plan tree and the list have read, shared by both: the
// records, and who hangs below whom. Without a search only the top level is
// read at first; what lies below a record is read when the tree opens it or
// the list shows it, the list's rows a page at a time, so that a plan with
// 50,000 notes below its root costs what one with 500 does.
class TWorkItems {
public:
    // Rows the list reads at a time.
    static constexpr int kPageRows = 500;

    // Reads the member's top-level records. A search instead reads every
    // match at once, with the address book row below the first top-level
    // match and the file items below their owning posts; its matches whose
    // parent did not match stand at the top.
    void Load(TMicroManager& content, TSQLiteDatabase& db, const QString& ownerId,
              const QString& actingUserId, const QString& search);
    bool Searched() const noexcept { return searched_; }
    // Records kept in reading order; positions stay valid until the next load.
    const std::vector<MicroContentNode>& Items() const noexcept { return items_; }
    MicroContentNode& At(int position) { return items_[static_cast<std::size_t>(position)]; }
    const std::vector<int>& TopLevel() const noexcept { return topLevel_; }

    // The list: every record below one, as read so far: the posts in their
    // order, then the address book row and the file items.
    const std::vector<int>& ChildrenOf(int position) const;
    bool MoreChildren(int position) const;
    // Reads the next rows below a record; rows <= 0 reads all the rest.
    void ReadChildren(int position, int rows = kPageRows);

    // The plan tree: the activities and subjects below a record, by number.
    // Whether there are any is known before they are read.
    bool HasPlanChildren(int position) const;
    bool PlanChildrenRead(int position) const;
    void ReadPlanChildren(int position);
    const std::vector<int>& PlanChildrenOf(int position) const;
    // -1 at the top.
    int PlanParentOf(int position) const;
    // Its row below its plan parent (or at the top); -1 when the plan does
    // not show it (yet).
    int PlanRowOf(int position) const;

    // The ECO_IDs from the top down to a stored post (by ECO_ID, else by
    // UniqueID), read or not; empty when there is none.
    QStringList PathTo(const QString& ecoId, const QString& uniqueId) const;

    // The records whose parent is this ECO_ID (any case), in reading order,
    // also when that parent is not read: the matches of a search.
    std::vector<int> Below(const QString& parentEcoId) const;
    // Among the records read.
    int FindUnique(const QString& uniqueId) const;
    int FindEco(const QString& ecoId) const;

private:
    struct TBranch {
        std::vector<int> children;
        std::vector<int> planChildren;
        int postsRead = 0;
        int planParent = -1;
        int planRow = -1;
        bool postsDone = false;
        bool othersDone = false; // the address book row and the file items
        bool planRead = false;
        bool hasPlan = false;
    };

    // The position of a record, read now or before.
    int Add(MicroContentNode&& node);
    void IndexSearch();
    TBranch* BranchOf(int position);
    const TBranch* BranchOf(int position) const;

    TMicroManager* content_ = nullptr;
    TSQLiteDatabase* db_ = nullptr;
    QString owner_;
    QString actingUser_;
    bool searched_ = false;
    QString firstTop_;   // the address book row hangs below it
    QString defaultTop_; // file items without an owning post hang below it
    std::vector<MicroContentNode> items_;
    std::vector<TBranch> branches_;
    std::vector<int> topLevel_;
    QHash<QString, int> byUnique_;
    QHash<QString, int> byEco_;
};

} // namespace tavlo
