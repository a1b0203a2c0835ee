#pragma once

#include "model/content_items.h"

#include <QString>

#include <memory>
#include <vector>

namespace tavlo {

class DbConnectionManager;
class TSQLiteDatabase;

// What the renumbering did: a pass that failed was rolled back as a whole.
struct TSeqNoOutcome {
    bool childrenPassOk = true;
    bool rootPassOk = true;
    int childrenNumbered = 0;
    int rootsNumbered = 0;
};

// Renumbers the display order of tasks: the children of every task, then the
// top-level tasks, each set from 1 upwards in creation order, over every
// member. Each pass runs in its own transaction; a database error rolls that
// pass back and is not raised, and the other pass still runs.
TSeqNoOutcome UpdateRecordSeqNo(DbConnectionManager& manager);

// The place a stored number gives: a blank, unreadable or negative one counts as 1.
qint64 SeqNoValue(const QString& text);

// The next free number among the owner's items below a parent ("" for the top level).
qint64 NextFreeSeqNo(TSQLiteDatabase& db, const QString& parentId, const QString& ownerId);

// Makes, when missing, the index that finds the highest number below a parent
// by the very expressions the statement uses, so that storing one more post
// costs the same in a large collection as in a small one.
void EnsureSequenceIndexes(TSQLiteDatabase& db);

// Puts posts in their display order: by number, then the older first.
void SortBySeqNo(std::vector<std::unique_ptr<TPost>>& posts);

} // namespace tavlo
