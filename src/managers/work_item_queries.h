#pragma once

#include "managers/content_node.h"

#include <QString>
#include <QStringList>

#include <vector>

namespace tavlo {

class TSQLiteDatabase;

// Which work items GetWorkItems reads: the top level or those below one
// item, in their sibling order, a page at a time.
struct TWorkItemCriteria {
    QString ownerId{};
    QString parentId{};         // an ECO_ID; blank: the top level
    bool planKindsOnly = false; // activities and subjects only
    int offset = 0;
    int limit = -1; // -1: all
};

// Work items with, for each, whether activities or subjects lie below it.
struct TWorkItemRows {
    std::vector<MicroContentNode> nodes;
    std::vector<bool> hasPlanChildren;
};

// The owner's work items below a parent (or at the top), as the plan tree
// and its list show them; nothing else of the owner is read.
TWorkItemRows GetWorkItems(TSQLiteDatabase& db, const TWorkItemCriteria& criteria);

// The ECO_IDs from the top of the plan down to the owner's post with this
// ECO_ID (or, when blank, UniqueID); empty when there is no such post.
QStringList PostPath(TSQLiteDatabase& db, const QString& ownerId, const QString& ecoId,
                     const QString& uniqueId);

} // namespace tavlo
