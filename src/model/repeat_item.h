#pragma once

#include "table_persist.h"

namespace tavlo {

// The stored repeat rule of a task. Nothing expands it into dates; it is
// kept as stored.
class TRepeatItem : public TTavloObject {
public:
    QString RepeatPattern; // "D", "W", "M", "Y"
    qint64 RepeatSequence = 0;
    QDateTime RecurStartDate;
    QDateTime RecurExpireDate;
    QString RecurExpireType; // "N", "A", "D"
    bool MondayRecur = false;
    bool TuesdayRecur = false;
    bool WednesdayRecur = false;
    bool ThursdayRecur = false;
    bool FridayRecur = false;
    bool SaturdayRecur = false;
    bool SundayRecur = false;
    qint64 RecurMonthDay = 0;
    qint64 RecurMonthSequence = 0;
    qint64 RecurTimes = 0;
    QString RecurWeekDay;
    QString RecurWeekNo;
    qint64 RecurYearMonthNo = 0;
    QString RecurPattern; // "D" by day number, "W" by n-th weekday
    QString Post;         // ECO_ID of the task

protected:
    std::unique_ptr<TSqlitePersist> CreatePersister(TSqliteDMConnect* connection) const override;
};

class TRepeatItemPersist : public TPersist<TRepeatItem> {
public:
    explicit TRepeatItemPersist(TSqliteDMConnect* connection);
};

} // namespace tavlo
