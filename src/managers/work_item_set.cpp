/*
 * Keeps the work items read so far for the plan tree and the list in one vector, with a parallel
 * vector of branches that records, for each position, its list children, its plan children, how
 * far their reading has got and its row in the plan. Two hashes give positions by folded ECO_ID
 * and by UniqueID, and the first record read wins in each. Load resets everything. Without a
 * search it reads only the top level, and ReadChildren (a page at a time) and ReadPlanChildren
 * read further levels on demand. A search reads every match at once and links them in IndexSearch.
 * Load must come first: until then the read calls do nothing.
 */
#include "work_item_set.h"

#include "core/sql_text.h"
#include "managers/micro_manager.h"
#include "managers/work_item_queries.h"

#include <QStringList>

#include <algorithm>

namespace tavlo {

namespace {

// Only records of these two kinds appear in the plan tree; every kind appears in the list.
bool IsPlanKind(int kind) {
    return kind == nkActivity || kind == nkSubject;
}

// A blank number counts as 1.
qint64 SeqNumber(const MicroContentNode& node) {
    // Any text that is not a whole number gives 1, not only a blank one: " 3 " gives 3 and "x"
    // gives 1. Records numbered 1 and unnumbered records therefore keep their reading order
    // between them in the stable sorts.
    bool ok = false;
    const qint64 number = node.SeqNo.trimmed().toLongLong(&ok);
    return ok ? number : 1;
}

// Returned by reference for a position outside the set, so callers always get a valid empty list.
const std::vector<int> kNone;

bool IsBlank(const QString& text) {
    return std::all_of(text.begin(), text.end(), [](QChar c) { return c.isSpace(); });
}

// No upper-case letter and no space at either end.
bool IsLowerKey(const QString& key) {
    // True means the text is already its own folded key, so no trimmed, lower-cased copy is made:
    // "ab" is true, "Ab" and " ab" are false.
    if (key.isEmpty()) {
        return true;
    }
    if (key.front().isSpace() || key.back().isSpace()) {
        return false;
    }
    return std::none_of(key.begin(), key.end(), [](QChar c) { return c.isUpper(); });
}

// The posts a search finds: by title, text (the notes' content and the
// activities' description) or category.
QString PostSearchCondition(const QString& search) {
    // The search text is lower-cased here and each column through SQL lower(), so matching ignores
    // case. The outer spaces let the result be pasted into a larger condition.
    const QString pattern = SqlLikeContains(search.toLower());
    QStringList parts;
    for (const char* column : {"post.title", "post.content", "post.description", "cat.title"}) {
        parts.append(QLatin1String("(lower(") + QLatin1String(column) + QLatin1String(") like ") +
                     pattern + QLatin1Char(')'));
    }
    return QLatin1String(" (") + parts.join(QLatin1String(" or ")) + QLatin1String(") ");
}

} // namespace

void TWorkItems::Load(TMicroManager& manager, TSQLiteDatabase& db, const QString& owner,
                      const QString& actingUserId, const QString& search) {
    // Every position handed out by an earlier load stops being valid here.
    items_.clear();
    branches_.clear();
    topLevel_.clear();
    byUnique_.clear();
    byEco_.clear();
    // Not owned. Both must outlive this set, because the on-demand reads use them later.
    content_ = &manager;
    db_ = &db;
    owner_ = owner;
    actingUser_ = actingUserId;
    firstTop_.clear();
    defaultTop_.clear();
    searched_ = !search.trimmed().isEmpty();
    if (searched_) {
        // The matches are read at once; they hang below each other as they
        // are found.
        if (auto posts = manager.GetPostNodes(
                owner, ptWorkItems, PostSearchCondition(search.trimmed()), QString(), mtPost)) {
            items_ = std::move(*posts);
        }
        // firstTop_ ends as the first top-level match and defaultTop_ as the last one.
        for (const MicroContentNode& node : items_) {
            if (node.ParentId.trimmed().isEmpty()) {
                if (firstTop_.isEmpty()) {
                    firstTop_ = node.EcoId;
                }
                defaultTop_ = node.EcoId;
            }
        }
        // When no post matches, neither the address book nor any file item is read.
        if (!items_.empty()) {
            // One address book row, below the first top-level record.
            if (!firstTop_.isEmpty()) {
                manager.AppendAddressBookNode(items_, owner, firstTop_, actingUserId);
            }
            manager.AppendDocumentNodes(items_, defaultTop_, search, mtDoc, owner);
            manager.AppendPhotoNodes(items_, defaultTop_, search, mtPhoto, owner);
            manager.AppendAudioNodes(items_, defaultTop_, search, mtAudio, owner);
            manager.AppendVideoNodes(items_, defaultTop_, search, mtVideo, owner);
            manager.AppendFlashNodes(items_, defaultTop_, search, mtFlash, owner);
        }
        IndexSearch();
        return;
    }
    TWorkItemCriteria top;
    top.ownerId = owner;
    TWorkItemRows rows = GetWorkItems(db, top);
    for (std::size_t i = 0; i < rows.nodes.size(); ++i) {
        const int position = Add(std::move(rows.nodes[i]));
        TBranch& branch = branches_[static_cast<std::size_t>(position)];
        // A repeated ECO_ID maps back to a position already placed at the top, so it is listed
        // only once.
        if (branch.planRow >= 0) {
            continue;
        }
        branch.hasPlan = rows.hasPlanChildren[i];
        branch.planRow = static_cast<int>(topLevel_.size());
        topLevel_.push_back(position);
    }
    if (!topLevel_.empty()) {
        firstTop_ = items_[static_cast<std::size_t>(topLevel_.front())].EcoId;
        defaultTop_ = items_[static_cast<std::size_t>(topLevel_.back())].EcoId;
    }
}

int TWorkItems::Add(MicroContentNode&& node) {
    // Keys fold case and outer spaces, so "AB " and "ab" are one record. The first one read keeps
    // its position, and a later node with the same key is dropped.
    const QString key = IsLowerKey(node.EcoId) ? node.EcoId : node.EcoId.trimmed().toLower();
    const auto found = byEco_.constFind(key);
    if (found != byEco_.cend()) {
        return *found;
    }
    const int position = static_cast<int>(items_.size());
    byEco_.insert(key, position);
    if (!byUnique_.contains(node.UniqueId)) {
        byUnique_.insert(node.UniqueId, position);
    }
    items_.push_back(std::move(node));
    // items_ and branches_ grow together, so one position indexes both.
    branches_.emplace_back();
    return position;
}

TWorkItems::TBranch* TWorkItems::BranchOf(int position) {
    return position >= 0 && position < static_cast<int>(branches_.size())
               ? &branches_[static_cast<std::size_t>(position)]
               : nullptr;
}

const TWorkItems::TBranch* TWorkItems::BranchOf(int position) const {
    return position >= 0 && position < static_cast<int>(branches_.size())
               ? &branches_[static_cast<std::size_t>(position)]
               : nullptr;
}

void TWorkItems::IndexSearch() {
    const std::size_t count = items_.size();
    // Duplicates by ECO_ID stay in items_, but both hashes point at the first of them.
    branches_.assign(count, {});
    byEco_.reserve(static_cast<qsizetype>(count));
    byUnique_.reserve(static_cast<qsizetype>(count));
    // Keys are compared without regard to case; they are stored in lower case
    // as a rule, so the text is only copied when it is not.
    for (std::size_t i = 0; i < count; ++i) {
        const QString& eco = items_[i].EcoId;
        const QString key = IsLowerKey(eco) ? eco : eco.trimmed().toLower();
        if (!byEco_.contains(key)) {
            byEco_.insert(key, static_cast<int>(i));
        }
        if (!byUnique_.contains(items_[i].UniqueId)) {
            byUnique_.insert(items_[i].UniqueId, static_cast<int>(i));
        }
        TBranch& branch = branches_[i];
        // Everything is read already, so no branch may start a later read.
        branch.postsDone = branch.othersDone = branch.planRead = true;
    }
    for (std::size_t i = 0; i < count; ++i) {
        const MicroContentNode& node = items_[i];
        if (IsBlank(node.ParentId)) {
            topLevel_.push_back(static_cast<int>(i));
            continue;
        }
        const int p = FindEco(node.ParentId);
        // An address book row whose parent was not read is left out entirely. Any other record
        // without a read parent goes to the top.
        if (p < 0 && node.Kind != nkAddressBook) {
            topLevel_.push_back(static_cast<int>(i)); // a match whose parent did not match
            continue;
        }
        // A record naming itself as its parent is left out too, so it never becomes its own child.
        if (p < 0 || p == static_cast<int>(i)) {
            continue; // its parent is not read
        }
        TBranch& parent = branches_[static_cast<std::size_t>(p)];
        // children keep reading order; only planChildren are sorted.
        parent.children.push_back(static_cast<int>(i));
        if (IsPlanKind(node.Kind)) {
            parent.planChildren.push_back(static_cast<int>(i));
            parent.hasPlan = true;
            branches_[i].planParent = p;
        }
    }
    for (TBranch& branch : branches_) {
        // Example: SeqNo "3", "" and "2" give 3, 1 and 2, so the order becomes "", "2", "3", and
        // planRow is each child's index in that order.
        std::stable_sort(branch.planChildren.begin(), branch.planChildren.end(),
                         [this](int a, int b) {
                             return SeqNumber(items_[static_cast<std::size_t>(a)]) <
                                    SeqNumber(items_[static_cast<std::size_t>(b)]);
                         });
        for (std::size_t row = 0; row < branch.planChildren.size(); ++row) {
            branches_[static_cast<std::size_t>(branch.planChildren[row])].planRow =
                static_cast<int>(row);
        }
    }
    // Top-level rows keep reading order and are not sorted by number.
    for (std::size_t row = 0; row < topLevel_.size(); ++row) {
        branches_[static_cast<std::size_t>(topLevel_[row])].planRow = static_cast<int>(row);
    }
}

const std::vector<int>& TWorkItems::ChildrenOf(int position) const {
    const TBranch* branch = BranchOf(position);
    return branch != nullptr ? branch->children : kNone;
}

bool TWorkItems::MoreChildren(int position) const {
    const TBranch* branch = BranchOf(position);
    return branch != nullptr && !(branch->postsDone && branch->othersDone);
}

void TWorkItems::ReadChildren(int position, int rows) {
    if (!MoreChildren(position) || content_ == nullptr) {
        return;
    }
    // Copied: reading may move the records.
    const QString parent = items_[static_cast<std::size_t>(position)].EcoId;
    if (!branches_[static_cast<std::size_t>(position)].postsDone) {
        TWorkItemCriteria criteria;
        criteria.ownerId = owner_;
        criteria.parentId = parent;
        criteria.offset = branches_[static_cast<std::size_t>(position)].postsRead;
        criteria.limit = rows > 0 ? rows : -1;
        TWorkItemRows read = GetWorkItems(*db_, criteria);
        const int count = static_cast<int>(read.nodes.size());
        for (int i = 0; i < count; ++i) {
            // Taken before Add, because after Add every record would look known.
            const bool known = FindEco(read.nodes[static_cast<std::size_t>(i)].EcoId) >= 0;
            const int at = Add(std::move(read.nodes[static_cast<std::size_t>(i)]));
            // Fetched again on each pass, because Add may grow branches_ and move its elements.
            std::vector<int>& children = branches_[static_cast<std::size_t>(position)].children;
            // A known record that is not yet below this one, such as one read first for the plan,
            // is still appended.
            if (at == position ||
                (known && std::find(children.begin(), children.end(), at) != children.end())) {
                continue;
            }
            if (!known) {
                branches_[static_cast<std::size_t>(at)].hasPlan =
                    read.hasPlanChildren[static_cast<std::size_t>(i)];
            }
            children.push_back(at);
        }
        TBranch& branch = branches_[static_cast<std::size_t>(position)];
        // Skipped rows count too, since postsRead is the offset into the same query. With 500
        // rows, a read of 500 returns with posts not done; the next read starts at 500, and a read
        // of 120 ends the posts.
        branch.postsRead += count;
        branch.postsDone = rows <= 0 || count < rows;
        if (!branch.postsDone) {
            return;
        }
    }
    // After the posts: the address book row and the file items.
    std::vector<MicroContentNode> others;
    if (parent.compare(firstTop_, Qt::CaseInsensitive) == 0) {
        content_->AppendAddressBookNode(others, owner_, firstTop_, actingUser_);
    }
    // The file items are few beside the notes: read whole and picked here.
    std::vector<MicroContentNode> files;
    content_->AppendDocumentNodes(files, defaultTop_, QString(), mtDoc, owner_);
    content_->AppendPhotoNodes(files, defaultTop_, QString(), mtPhoto, owner_);
    content_->AppendAudioNodes(files, defaultTop_, QString(), mtAudio, owner_);
    content_->AppendVideoNodes(files, defaultTop_, QString(), mtVideo, owner_);
    content_->AppendFlashNodes(files, defaultTop_, QString(), mtFlash, owner_);
    for (MicroContentNode& node : files) {
        // Only files whose trimmed parent matches this record (any case) are kept. The rest are
        // read again when their own parents are opened.
        if (node.ParentId.trimmed().compare(parent, Qt::CaseInsensitive) == 0) {
            others.push_back(std::move(node));
        }
    }
    for (MicroContentNode& node : others) {
        const int at = Add(std::move(node));
        if (at != position) {
            branches_[static_cast<std::size_t>(position)].children.push_back(at);
        }
    }
    branches_[static_cast<std::size_t>(position)].othersDone = true;
}

bool TWorkItems::HasPlanChildren(int position) const {
    const TBranch* branch = BranchOf(position);
    // Before the plan children are read, the answer is the hint from the query that read the
    // record. After that, it is whether any child was actually placed.
    return branch != nullptr &&
           (branch->planRead ? !branch->planChildren.empty() : branch->hasPlan);
}

bool TWorkItems::PlanChildrenRead(int position) const {
    const TBranch* branch = BranchOf(position);
    // An invalid position counts as read, so ReadPlanChildren does nothing for it.
    return branch == nullptr || branch->planRead;
}

void TWorkItems::ReadPlanChildren(int position) {
    if (PlanChildrenRead(position) || content_ == nullptr) {
        return;
    }
    // Set before the read, so a second call does nothing even when this read places no child.
    branches_[static_cast<std::size_t>(position)].planRead = true;
    TWorkItemCriteria criteria;
    criteria.ownerId = owner_;
    criteria.parentId = items_[static_cast<std::size_t>(position)].EcoId;
    criteria.planKindsOnly = true;
    TWorkItemRows read = GetWorkItems(*db_, criteria);
    std::vector<int> children;
    for (std::size_t i = 0; i < read.nodes.size(); ++i) {
        const bool known = FindEco(read.nodes[i].EcoId) >= 0;
        const int at = Add(std::move(read.nodes[i]));
        TBranch& child = branches_[static_cast<std::size_t>(at)];
        // Each record shows once in the plan.
        if (at == position || child.planRow >= 0) {
            continue;
        }
        if (!known) {
            child.hasPlan = read.hasPlanChildren[i];
        }
        child.planParent = position;
        children.push_back(at);
    }
    std::stable_sort(children.begin(), children.end(), [this](int a, int b) {
        return SeqNumber(items_[static_cast<std::size_t>(a)]) <
               SeqNumber(items_[static_cast<std::size_t>(b)]);
    });
    for (std::size_t row = 0; row < children.size(); ++row) {
        branches_[static_cast<std::size_t>(children[row])].planRow = static_cast<int>(row);
    }
    branches_[static_cast<std::size_t>(position)].planChildren = std::move(children);
}

const std::vector<int>& TWorkItems::PlanChildrenOf(int position) const {
    const TBranch* branch = BranchOf(position);
    return branch != nullptr ? branch->planChildren : kNone;
}

int TWorkItems::PlanParentOf(int position) const {
    const TBranch* branch = BranchOf(position);
    return branch != nullptr ? branch->planParent : -1;
}

int TWorkItems::PlanRowOf(int position) const {
    const TBranch* branch = BranchOf(position);
    return branch != nullptr ? branch->planRow : -1;
}

QStringList TWorkItems::PathTo(const QString& ecoId, const QString& uniqueId) const {
    // Read from the database, so records not in this set also get a path. The result is empty
    // before the first Load.
    return db_ != nullptr ? PostPath(*db_, owner_, ecoId, uniqueId) : QStringList();
}

std::vector<int> TWorkItems::Below(const QString& parentEcoId) const {
    std::vector<int> below;
    const QString parent = parentEcoId.trimmed();
    if (parent.isEmpty()) {
        return below;
    }
    // A linear scan that compares the parent text rather than using byEco_, so records whose
    // parent was never read are found as well.
    for (std::size_t i = 0; i < items_.size(); ++i) {
        if (items_[i].ParentId.trimmed().compare(parent, Qt::CaseInsensitive) == 0) {
            below.push_back(static_cast<int>(i));
        }
    }
    return below;
}

int TWorkItems::FindUnique(const QString& uniqueId) const {
    // Exact match with no case folding; -1 when the record was not read.
    return byUnique_.value(uniqueId, -1);
}

int TWorkItems::FindEco(const QString& ecoId) const {
    const auto found = byEco_.constFind(ecoId);
    if (found != byEco_.cend()) {
        return *found;
    }
    // Example: "AB" misses, is not folded, and is tried again as "ab". "xy" misses and, being
    // folded already, gives -1 at once.
    return IsLowerKey(ecoId) ? -1 : byEco_.value(ecoId.trimmed().toLower(), -1);
}

} // namespace tavlo
