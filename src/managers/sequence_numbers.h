#pragma once

namespace tavlo {

class DbConnectionManager;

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

} // namespace tavlo
