/*
 * Moves, attaches, completes and deletes items of a member's plan and lists that plan and its
 * activities. Each change runs inside Guarded, which wraps it in one database transaction and
 * rolls it back on any exception. Position among siblings is kept in TavloSeqNo: Exchange trades
 * or renumbers these values, and Reparent gives a moved item a fresh number under its new parent.
 * Reads go through content_ and posts are identified by their trimmed ECO_ID. GetPlan and GetTasks
 * only read, and they return empty lists for a blank owner rather than raising.
 */
#include "activity_manager.h"

#include "core/paths.h"
#include "core/sql_text.h"
#include "core/sqlite_database.h"
#include "core/stored_date_time.h"
#include "core/tavlo_error.h"
#include "managers/sequence_numbers.h"
#include "model/persist.h"

#include <QCoreApplication>
#include <QDebug>
#include <QFile>
#include <QHash>
#include <QSet>

#include <algorithm>
#include <exception>
#include <map>

namespace tavlo {

namespace {

// Translates a text in the "TActivityManager" context.
QString Tr(const char* text) {
    return QCoreApplication::translate("TActivityManager", text);
}

// A SQL condition that keeps post types T, P, C and B, plus blank ones. It has spaces on both
// sides so it can be appended to other clauses.
const QString kWorkItemTypes =
    QStringLiteral(" (posttype in ('T', 'P', 'C', 'B') or trim(posttype) = '') ");

// isroot is stored as text, so a root is marked by "1", with spaces ignored.
bool IsRoot(const TPost& post) {
    return post.isroot.trimmed() == QLatin1String("1");
}

// The types that may have children in the plan: T and B, with surrounding spaces ignored.
bool IsPlanType(const QString& postType) {
    const QString type = postType.trimmed();
    return type == QLatin1String("T") || type == QLatin1String("B");
}

// Runs one change in its own transaction; any failure rolls it back and is
// raised again with the step that failed.
template <typename Body> bool Guarded(TSQLiteDatabase& db, const QString& what, Body body) {
    // The body's own false result still commits; it only tells the caller that nothing changed.
    // Any exception becomes "<what> failed: <reason>", so a nested ETavloError such as "There is
    // no item X" appears inside that text.
    try {
        TTransactionGuard transaction(db);
        const bool changed = body();
        transaction.Commit();
        return changed;
    } catch (const std::exception& e) {
        const auto* known = dynamic_cast<const ETavloError*>(&e);
        const QString reason = known ? known->Message() : QString::fromUtf8(e.what());
        throw ETavloError(
            Tr(QT_TRANSLATE_NOOP("TActivityManager", "%1 failed: %2")).arg(what, reason));
    }
}

} // namespace

// A blank id returns null without querying the database. Only the first of several matching rows
// is returned.
std::unique_ptr<TPost> TActivityManager::LoadPost(const QString& ecoId) {
    if (ecoId.trimmed().isEmpty()) {
        return nullptr;
    }
    auto found = content_.LoadPosts(QLatin1String(" post.ECO_ID = ") + SqlQuote(ecoId.trimmed()));
    if (!found || found->empty()) {
        return nullptr;
    }
    return std::move(found->front());
}

// A blank parent matches a NULL or blank parentpost through coalesce and trim, so top-level items
// are siblings of each other. A failed query raises an error instead of returning an empty list.
std::vector<std::unique_ptr<TPost>> TActivityManager::LoadSiblings(const TPost& item) {
    auto found = content_.LoadPosts(QLatin1String(" coalesce(trim(parentpost), '') = ") +
                                    SqlQuote(item.ParentPost.trimmed()) +
                                    QLatin1String(" and post.OWNER = ") + SqlQuote(item.Owner) +
                                    QLatin1String(" and") + kWorkItemTypes);
    if (!found) {
        throw ETavloError(
            Tr(QT_TRANSLATE_NOOP("TActivityManager", "The items beside \"%1\" could not be read."))
                .arg(item.Title));
    }
    SortBySeqNo(*found);
    return std::move(*found);
}

// An item whose parent cannot be loaded also counts as top level, so Left never moves it.
bool TActivityManager::IsTopLevel(const TPost& item) {
    if (item.ParentPost.trimmed().isEmpty()) {
        return true;
    }
    // Below the root is the top of the plan: one step out would leave the root.
    const auto parent = LoadPost(item.ParentPost);
    return !parent || IsRoot(*parent);
}

// The loop stops at the first pair that is not strictly increasing. Example: numbers 1,1,2 with
// a=2 and b=1 give the order x,z,y and then the numbers 1,2,3. x already has "1" and is not saved
// again.
void TActivityManager::Exchange(std::vector<std::unique_ptr<TPost>>& siblings, std::size_t a,
                                std::size_t b) {
    bool increasing = true;
    for (std::size_t k = 1; k < siblings.size() && increasing; ++k) {
        increasing = SeqNoValue(siblings[k - 1]->TavloSeqNo) < SeqNoValue(siblings[k]->TavloSeqNo);
    }
    if (increasing) {
        // Two distinct numbers: trading them keeps everyone else's place.
        std::swap(siblings[a]->TavloSeqNo, siblings[b]->TavloSeqNo);
        siblings[a]->Save();
        siblings[b]->Save();
        return;
    }
    // Shared or blank numbers give no order to trade: number them all afresh.
    std::swap(siblings[a], siblings[b]);
    for (std::size_t k = 0; k < siblings.size(); ++k) {
        const QString number = QString::number(k + 1);
        if (siblings[k]->TavloSeqNo != number) {
            siblings[k]->TavloSeqNo = number;
            siblings[k]->Save();
        }
    }
}

// The new number is asked for before the parent changes, using the new parent and the item's
// owner, so the item is numbered among its new siblings.
void TActivityManager::Reparent(TPost& item, const QString& parentId) {
    item.TavloSeqNo = QString::number(NextFreeSeqNo(factory_.Database(), parentId, item.Owner));
    item.ParentPost = parentId;
    item.Save();
}

// A blank id skips the lookup. A post found under that id is refused as well, because only file
// items belong here.
std::unique_ptr<TMicroContent> TActivityManager::LoadFileItem(int nodeKind, const QString& ecoId) {
    TContentFindCriteria find;
    find.ecoId = ecoId.trimmed();
    auto item = find.ecoId.isEmpty() ? nullptr : content_.FindContent(nodeKind, find);
    if (!item || item->ContentType() == mtPost) {
        throw ETavloError(
            Tr(QT_TRANSLATE_NOOP("TActivityManager", "There is no file item \"%1\".")).arg(ecoId));
    }
    return item;
}

// Like LoadPost, but a missing item or a root raises an error. Every move uses this check first.
std::unique_ptr<TPost> TActivityManager::LoadMovable(const QString& ecoId) {
    auto item = LoadPost(ecoId);
    if (!item) {
        throw ETavloError(
            Tr(QT_TRANSLATE_NOOP("TActivityManager", "There is no item \"%1\".")).arg(ecoId));
    }
    if (IsRoot(*item)) {
        throw ETavloError(
            Tr(QT_TRANSLATE_NOOP("TActivityManager", "The root \"%1\" stays where it is."))
                .arg(item->Title));
    }
    return item;
}

// Up and Down exchange positions with the neighbour in the sorted sibling list. Right makes the
// item a child of the sibling above it. Left moves the item up to its grandparent. A move that is
// impossible at an edge returns false. The item is looked up again among the siblings, so an item
// whose type is outside kWorkItemTypes is refused.
bool TActivityManager::Move(const QString& ecoId, TMoveDirection direction) {
    return Guarded(
        factory_.Database(), Tr(QT_TRANSLATE_NOOP("TActivityManager", "Moving the item")), [&] {
            const auto item = LoadMovable(ecoId);
            auto siblings = LoadSiblings(*item);
            const auto at = std::find_if(siblings.begin(), siblings.end(), [&](const auto& post) {
                return post->ECO_ID == item->ECO_ID;
            });
            if (at == siblings.end()) {
                throw ETavloError(
                    Tr(QT_TRANSLATE_NOOP("TActivityManager", "\"%1\" is not a work item."))
                        .arg(item->Title));
            }
            const auto index = static_cast<std::size_t>(at - siblings.begin());
            switch (direction) {
            case TMoveDirection::Up:
                if (index == 0) {
                    return false;
                }
                Exchange(siblings, index, index - 1);
                return true;
            case TMoveDirection::Down:
                if (index + 1 == siblings.size()) {
                    return false;
                }
                Exchange(siblings, index, index + 1);
                return true;
            case TMoveDirection::Right:
                // Only an activity or a subject takes children in the plan.
                if (index == 0 || !IsPlanType(siblings[index - 1]->PostType)) {
                    return false;
                }
                // Reparent acts on the sibling's own copy of the post, so the saved row is the one
                // the list loaded.
                Reparent(**at, siblings[index - 1]->ECO_ID);
                return true;
            case TMoveDirection::Left: {
                if (IsTopLevel(*item)) {
                    return false;
                }
                // IsTopLevel was false, so this parent exists and is not the root. Its own parent,
                // which may be blank, becomes the new parent.
                const auto parent = LoadPost(item->ParentPost);
                Reparent(**at, parent->ParentPost.trimmed());
                return true;
            }
            }
            return false;
        });
}

// Attaches the item under any activity or subject of the same owner, not just under a neighbour.
// Returns false when it is already there.
bool TActivityManager::MoveTo(const QString& ecoId, const QString& parentId) {
    return Guarded(factory_.Database(),
                   Tr(QT_TRANSLATE_NOOP("TActivityManager", "Moving the item")), [&] {
                       const auto item = LoadMovable(ecoId);
                       const auto target = LoadPost(parentId);
                       if (!target || target->Owner != item->Owner) {
                           throw ETavloError(
                               Tr(QT_TRANSLATE_NOOP("TActivityManager",
                                                    "There is no item \"%1\" of the same member."))
                                   .arg(parentId));
                       }
                       if (!IsPlanType(target->PostType)) {
                           throw ETavloError(
                               Tr(QT_TRANSLATE_NOOP("TActivityManager",
                                                    "\"%1\" is neither an activity nor a subject."))
                                   .arg(target->Title));
                       }
                       // Up from the new parent: meeting the item itself would make a loop.
                       QSet<QString> seen;
                       // Example: to move A into C, where C is a child of B and B a child of A,
                       // the walk goes C, B, A and meets A. The seen set ends the walk if the
                       // stored parents form a cycle.
                       for (QString id = target->ECO_ID; !id.isEmpty() && !seen.contains(id);) {
                           if (id == item->ECO_ID) {
                               throw ETavloError(
                                   Tr(QT_TRANSLATE_NOOP("TActivityManager",
                                                        "\"%1\" cannot go into its own sub-tree."))
                                       .arg(item->Title));
                           }
                           seen.insert(id);
                           const auto step = LoadPost(id);
                           id = step ? step->ParentPost.trimmed() : QString();
                       }
                       if (item->ParentPost.trimmed() == target->ECO_ID) {
                           return false;
                       }
                       Reparent(*item, target->ECO_ID);
                       return true;
                   });
}

bool TActivityManager::MoveToTop(int nodeKind, const QString& ecoId) {
    return Guarded(
        factory_.Database(), Tr(QT_TRANSLATE_NOOP("TActivityManager", "Moving the item")), [&] {
            // Post kinds are unlinked from their parent post. Every other kind is handled as a
            // file item and loses its OwningPost.
            const bool post = nodeKind == nkActivity || nodeKind == nkSubject ||
                              nodeKind == nkNote || nodeKind == nkClip || nodeKind == nkOtherPost;
            if (post) {
                const auto item = LoadMovable(ecoId);
                if (item->ParentPost.trimmed().isEmpty()) {
                    return false;
                }
                Reparent(*item, QString());
                return true;
            }
            const auto item = LoadFileItem(nodeKind, ecoId);
            if (item->OwningPost.trimmed().isEmpty()) {
                return false;
            }
            item->OwningPost.clear();
            item->Save();
            return true;
        });
}

// Gives a file item the same owner and type checks as MoveTo, then sets OwningPost. A target that
// already owns the item returns false without saving.
bool TActivityManager::AttachFileItem(int nodeKind, const QString& ecoId, const QString& postId) {
    return Guarded(factory_.Database(),
                   Tr(QT_TRANSLATE_NOOP("TActivityManager", "Moving the item")), [&] {
                       const auto item = LoadFileItem(nodeKind, ecoId);
                       const auto target = LoadPost(postId);
                       if (!target || target->Owner != item->Owner) {
                           throw ETavloError(
                               Tr(QT_TRANSLATE_NOOP("TActivityManager",
                                                    "There is no item \"%1\" of the same member."))
                                   .arg(postId));
                       }
                       if (!IsPlanType(target->PostType)) {
                           throw ETavloError(
                               Tr(QT_TRANSLATE_NOOP("TActivityManager",
                                                    "\"%1\" is neither an activity nor a subject."))
                                   .arg(target->Title));
                       }
                       if (item->OwningPost.trimmed() == target->ECO_ID) {
                           return false;
                       }
                       item->OwningPost = target->ECO_ID;
                       item->Save();
                       return true;
                   });
}

void TActivityManager::DeleteItems(const std::vector<MicroContentNode>& nodes,
                                   const QString& filesFolder) {
    QStringList copies;
    Guarded(
        factory_.Database(), Tr(QT_TRANSLATE_NOOP("TActivityManager", "Deleting the items")), [&] {
            TSQLiteDatabase& db = factory_.Database();
            // Nodes are handled from last to first. An address book node is never deleted here,
            // and a post that is already gone is skipped.
            for (auto node = nodes.rbegin(); node != nodes.rend(); ++node) {
                if (node->Kind == nkAddressBook) {
                    continue;
                }
                const bool post = node->Kind == nkActivity || node->Kind == nkSubject ||
                                  node->Kind == nkNote || node->Kind == nkClip ||
                                  node->Kind == nkOtherPost;
                if (post) {
                    const auto item = LoadPost(node->EcoId);
                    if (!item) {
                        continue; // gone already
                    }
                    if (IsRoot(*item)) {
                        throw ETavloError(
                            Tr(QT_TRANSLATE_NOOP("TActivityManager", "The root \"%1\" stays."))
                                .arg(item->Title));
                    }
                    // Before a post goes, its child posts and the file items of the five media
                    // tables move to its parent, or to the top level when the parent is blank, so
                    // none of them is left pointing at a deleted post.
                    const QString up = item->ParentPost.trimmed();
                    if (auto children = content_.LoadPosts(
                            QLatin1String(" trim(post.parentpost) = ") + SqlQuote(item->ECO_ID))) {
                        for (auto& child : *children) {
                            Reparent(*child, up);
                        }
                    }
                    for (const char* table : {"document", "photo", "audio", "video", "flash"}) {
                        db.ExecSQL((QLatin1String(" update ") + QLatin1String(table) +
                                    QLatin1String(" set owningpost = ") + SqlQuote(up) +
                                    QLatin1String(" where trim(owningpost) = ") +
                                    SqlQuote(item->ECO_ID))
                                       .toUtf8());
                    }
                } else if (node->IsLink == 0 && !node->FileUrl.trimmed().isEmpty()) {
                    // A stored path that leads outside the files folder is
                    // never followed: the row goes, the file it names stays.
                    const TStoredFilePath copy = ResolveStoredPath(filesFolder, node->FileUrl);
                    if (copy.Ok()) {
                        copies.append(copy.path);
                    } else {
                        qWarning().noquote() << copy.error;
                    }
                }
                content_.DeleteContent(node->Kind, *node);
            }
            return true;
        });
    // Files are removed only after the transaction has committed. A failed delete throws before
    // this point and leaves every file on disk. The result of each remove is not checked.
    for (const QString& copy : copies) {
        QFile::remove(copy);
    }
}

// Marks an activity, meaning post type T and not the root, as complete with status "C", and stamps
// it with the local time. A status that is already "c" or " C " counts as done, and the call
// returns false.
bool TActivityManager::Complete(const QString& ecoId) {
    return Guarded(factory_.Database(),
                   Tr(QT_TRANSLATE_NOOP("TActivityManager", "Completing the activity")), [&] {
                       const auto item = LoadPost(ecoId);
                       if (!item) {
                           throw ETavloError(
                               Tr(QT_TRANSLATE_NOOP("TActivityManager", "There is no item \"%1\"."))
                                   .arg(ecoId));
                       }
                       if (item->PostType.trimmed() != QLatin1String("T") || IsRoot(*item)) {
                           throw ETavloError(Tr(QT_TRANSLATE_NOOP("TActivityManager",
                                                                  "\"%1\" is not an activity."))
                                                 .arg(item->Title));
                       }
                       if (item->Status.trimmed().toUpper() == QLatin1String("C")) {
                           return false;
                       }
                       item->Status = QStringLiteral("C");
                       item->Modified = QDateTime::currentDateTime();
                       item->Save();
                       return true;
                   });
}

// Builds the owner's activities and subjects as a depth-first list in which each entry carries its
// depth. Siblings are ordered by SortBySeqNo, and a failed query gives an empty plan.
std::vector<TPlanEntry> TActivityManager::GetPlan(const QString& ownerId) {
    std::vector<TPlanEntry> plan;
    if (ownerId.trimmed().isEmpty()) {
        return plan;
    }
    auto posts = content_.LoadPosts(QLatin1String(" post.OWNER = ") + SqlQuote(ownerId) +
                                    QLatin1String(" and posttype in ('T', 'B')"));
    if (!posts) {
        return plan;
    }
    QSet<QString> ids;
    for (const auto& post : *posts) {
        ids.insert(post->ECO_ID);
    }
    // Items whose parent is not in the plan stand at the top.
    std::map<QString, std::vector<std::unique_ptr<TPost>>> children;
    for (auto& post : *posts) {
        const QString parent = post->ParentPost.trimmed();
        // The owner's remaining entries keep their original order, and an item whose parent is
        // another member's post, a note or missing is put at the top level.
        children[ids.contains(parent) ? parent : QString()].push_back(std::move(post));
    }
    for (auto& entry : children) {
        SortBySeqNo(entry.second);
    }
    QSet<QString> visited;
    // Recursive lambda that receives itself as self. The visited set guarantees each post is
    // listed at most once.
    const auto walk = [&](const auto& self, const QString& parent, int depth) -> void {
        const auto found = children.find(parent);
        if (found == children.end()) {
            return;
        }
        for (const auto& post : found->second) {
            if (visited.contains(post->ECO_ID)) {
                continue;
            }
            visited.insert(post->ECO_ID);
            plan.push_back({post->ECO_ID, post->UniqueID, post->ParentPost.trimmed(), post->Title,
                            post->PostType.trimmed(), post->Status, post->Priority,
                            post->TavloSeqNo, post->StartDate, post->EndDate, depth});
            self(self, post->ECO_ID, depth + 1);
        }
    };
    walk(walk, QString(), 0);
    return plan;
}

// Example at 10:00 on day D, where tomorrow is D+1 00:00: an end of D 09:00 is Overdue, D 18:00 is
// Today, D+3 is NextSevenDays, and D+8 00:00 or later is Later. Completion takes precedence over
// any date.
TDueGroup TActivityManager::DueGroupOf(const TPost& activity, const QDateTime& now) {
    if (activity.Status.trimmed().toUpper() == QLatin1String("C")) {
        return TDueGroup::Completed;
    }
    if (!activity.EndDate.isValid()) {
        return TDueGroup::NoDate;
    }
    if (activity.EndDate < now) {
        return TDueGroup::Overdue;
    }
    const QDateTime tomorrow(now.date().addDays(1), QTime(0, 0));
    if (activity.EndDate < tomorrow) {
        return TDueGroup::Today;
    }
    if (activity.EndDate < tomorrow.addDays(7)) {
        return TDueGroup::NextSevenDays;
    }
    return TDueGroup::Later;
}

// Lists the owner's non-root activities with their due group and their parent's title, filtered by
// the criteria and sorted by end date. An invalid criteria.now means the current time is used.
std::vector<TTaskEntry> TActivityManager::GetTasks(const TTaskCriteria& criteria) {
    std::vector<TTaskEntry> tasks;
    if (criteria.ownerId.trimmed().isEmpty()) {
        return tasks;
    }
    const QDateTime now = criteria.now.isValid() ? criteria.now : QDateTime::currentDateTime();
    // Only the columns the list shows: the activities' texts are not read.
    const QString owner = SqlQuote(criteria.ownerId);
    const auto rows = factory_.Database().GetTable(
        (QLatin1String("select eco_id, uniqueid, title, startdate, enddate, priority, status, "
                       "parentpost from post where post.OWNER = ") +
         owner + QLatin1String(" and posttype = 'T' and coalesce(isroot, '') <> '1'"))
            .toUtf8());
    // Column order matters: 0 eco_id, 1 uniqueid, 2 title, 3 startdate, 4 enddate, 5 priority, 6
    // status, 7 parentpost.
    if (rows->RowCount() == 0) {
        return tasks;
    }
    // The titles of the activities' parents only, not of every note.
    const auto parents = factory_.Database().GetTable(
        (QLatin1String("select eco_id, title from post where owner = ") + owner +
         QLatin1String(" and eco_id in (select trim(parentpost) from post where owner = ") + owner +
         QLatin1String(" and posttype = 'T')"))
            .toUtf8());
    QHash<QString, QString> titles;
    for (int r = 0; r < parents->RowCount(); ++r) {
        parents->MoveTo(r);
        titles.insert(parents->ValueAsText(0), parents->ValueAsText(1));
    }
    // Many activities share a day: each stored text is read once.
    QHash<QString, QDateTime> dates;
    const auto dateOf = [&dates](const QString& text) {
        auto found = dates.constFind(text);
        if (found == dates.constEnd()) {
            found = dates.insert(text, ParseStoredDateTime(text));
        }
        return *found;
    };
    tasks.reserve(static_cast<size_t>(rows->RowCount()));
    // One TPost is reused only to carry the status and end date into DueGroupOf.
    TPost activity;
    for (int r = 0; r < rows->RowCount(); ++r) {
        rows->MoveTo(r);
        activity.Status = rows->ValueAsText(6);
        activity.EndDate = dateOf(rows->ValueAsText(4));
        const TDueGroup group = DueGroupOf(activity, now);
        // An empty filter lets every value through. Statuses and priorities are compared trimmed
        // and in upper case, so the criteria must list them in upper case.
        if (!criteria.groups.empty() && std::find(criteria.groups.begin(), criteria.groups.end(),
                                                  group) == criteria.groups.end()) {
            continue;
        }
        const QString priority = rows->ValueAsText(5);
        if ((!criteria.statuses.isEmpty() &&
             !criteria.statuses.contains(activity.Status.trimmed().toUpper())) ||
            (!criteria.priorities.isEmpty() &&
             !criteria.priorities.contains(priority.trimmed().toUpper()))) {
            continue;
        }
        tasks.push_back({rows->ValueAsText(0), rows->ValueAsText(1), rows->ValueAsText(2),
                         dateOf(rows->ValueAsText(3)), activity.EndDate, priority, activity.Status,
                         titles.value(rows->ValueAsText(7).trimmed()), group});
    }
    // Activities with an end date come first, earliest first, with ties broken by title. The
    // stable sort keeps the query's order for fully equal entries, including undated ones with the
    // same title.
    std::stable_sort(tasks.begin(), tasks.end(), [](const TTaskEntry& a, const TTaskEntry& b) {
        if (a.end.isValid() != b.end.isValid()) {
            return a.end.isValid();
        }
        if (a.end != b.end) {
            return a.end < b.end;
        }
        return a.title < b.title;
    });
    return tasks;
}

} // namespace tavlo
