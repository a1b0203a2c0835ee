#pragma once

#include "managers/micro_manager.h"
#include "model/content_items.h"

#include <QDateTime>
#include <QString>
#include <QStringList>

#include <memory>
#include <vector>

namespace tavlo {

class TPersistFactory;

enum class TMoveDirection { Up, Down, Left, Right };

// Where an activity stands on the to-do list, by its end and its status.
enum class TDueGroup { Overdue, Today, NextSevenDays, Later, NoDate, Completed };

// One item of a member's plan: an activity or a subject, in tree order.
struct TPlanEntry {
    QString ecoId;
    QString uniqueId;
    QString parentId; // ECO_ID, "" at the top
    QString title;
    QString postType;
    QString status;
    QString priority;
    QString seqNo;
    QDateTime start;
    QDateTime end;
    int depth = 0;
};

// Which activities the to-do list shows.
struct TTaskCriteria {
    QString ownerId{};
    std::vector<TDueGroup> groups{}; // none: every group
    QDateTime now{};                 // invalid: the current time
    QStringList statuses{};          // stored codes ("" too); none: every status
    QStringList priorities{};        // stored codes; none: every priority
};

struct TTaskEntry {
    QString ecoId;
    QString uniqueId;
    QString title;
    QDateTime start;
    QDateTime end;
    QString priority;
    QString status;
    QString parentTitle;
    TDueGroup group = TDueGroup::NoDate;
};

// A member's work items as a plan: moves within the tree and completing
// activities. Every change is one transaction; a failed one is rolled back
// and raised as ETavloError saying what failed.
class TActivityManager {
public:
    explicit TActivityManager(TPersistFactory& factory)
        : factory_(factory)
        , content_(&factory) {}

    // One step within the tree. False when the item stands at that edge (the
    // first up, the last down, the first right, a top-level item left) and
    // nothing changed. A moved item takes the next free number under its new
    // parent.
    bool Move(const QString& ecoId, TMoveDirection direction);
    // Puts the item below another activity or subject as its last child;
    // false when it is there already. Never into the item's own sub-tree.
    bool MoveTo(const QString& ecoId, const QString& parentId);

    // Puts the item (a post, or a file item by its node kind) at the top
    // level: no parent, the next free number there. False when it is there.
    bool MoveToTop(int nodeKind, const QString& ecoId);

    // Puts a file item (a document, picture, sound, video or flash item, by
    // its node kind) below an activity or subject; false when it is there already.
    bool AttachFileItem(int nodeKind, const QString& ecoId, const QString& postId);

    // Deletes the items, the last first, all or none, with their file rows;
    // what hung below a deleted item moves up to its parent, so that nothing
    // drops out of sight. The stored copies (never a linked file) go after
    // the rows did. The root item stays.
    void DeleteItems(const std::vector<MicroContentNode>& nodes, const QString& filesFolder);

    // Sets an activity's status to completed; false when it was already.
    bool Complete(const QString& ecoId);

    // The member's activities and subjects, depth first, siblings in order.
    std::vector<TPlanEntry> GetPlan(const QString& ownerId);

    // The member's activities (not the root), by end, then title.
    std::vector<TTaskEntry> GetTasks(const TTaskCriteria& criteria);

    static TDueGroup DueGroupOf(const TPost& activity, const QDateTime& now);

private:
    std::unique_ptr<TPost> LoadPost(const QString& ecoId);
    // The item to move; ETavloError when it is missing or a root.
    std::unique_ptr<TPost> LoadMovable(const QString& ecoId);
    // A file item (any kind but a post); ETavloError when there is none.
    std::unique_ptr<TMicroContent> LoadFileItem(int nodeKind, const QString& ecoId);
    std::vector<std::unique_ptr<TPost>> LoadSiblings(const TPost& item);
    void Exchange(std::vector<std::unique_ptr<TPost>>& siblings, std::size_t a, std::size_t b);
    void Reparent(TPost& item, const QString& parentId);
    bool IsTopLevel(const TPost& item);

    TPersistFactory& factory_;
    TMicroManager content_;
};

} // namespace tavlo
