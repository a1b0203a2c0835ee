#pragma once

#include "table_persist.h"

namespace tavlo {

// The periods in which a member has items: year, month, ISO week, day.
class TYearCode : public TTavloObject {
public:
    QString YearNo;
    QString Owner;

protected:
    std::unique_ptr<TSqlitePersist> CreatePersister(TSqliteDMConnect* connection) const override;
};

class TMonthCode : public TTavloObject {
public:
    QString YearCode;
    QString MonthNo;
    QString Owner;
    // Two digits, also for a number stored as one.
    QString MonthNoText() const { return MonthNo.rightJustified(2, QLatin1Char('0')); }

protected:
    std::unique_ptr<TSqlitePersist> CreatePersister(TSqliteDMConnect* connection) const override;
};

class TWeekCode : public TTavloObject {
public:
    QString YearCode;
    QString MonthCode;
    QString WeekNo;
    QString Owner;
    QString WeekNoText() const { return WeekNo.rightJustified(2, QLatin1Char('0')); }

protected:
    std::unique_ptr<TSqlitePersist> CreatePersister(TSqliteDMConnect* connection) const override;
};

class TDayCode : public TTavloObject {
public:
    QString YearCode;
    QString MonthCode;
    QString DayNo;
    QString Owner;
    QString WeekCode;
    // Resolved on load; none when the row is gone.
    std::unique_ptr<TYearCode> YearObject;
    std::unique_ptr<TMonthCode> MonthObject;
    std::unique_ptr<TWeekCode> WeekObject;
    QString WeekNoText; // the week's two digits, "" without a week

protected:
    std::unique_ptr<TSqlitePersist> CreatePersister(TSqliteDMConnect* connection) const override;
};

class TYearCodePersist : public TPersist<TYearCode> {
public:
    explicit TYearCodePersist(TSqliteDMConnect* connection);
};

class TMonthCodePersist : public TPersist<TMonthCode> {
public:
    explicit TMonthCodePersist(TSqliteDMConnect* connection);
};

class TWeekCodePersist : public TPersist<TWeekCode> {
public:
    explicit TWeekCodePersist(TSqliteDMConnect* connection);
};

class TDayCodePersist : public TPersist<TDayCode> {
public:
    explicit TDayCodePersist(TSqliteDMConnect* connection);

protected:
    void AfterLoad(TDayCode& day, const TAbstractCustomDataset& row) override;
};

} // namespace tavlo
