/*
 * Maps the year, month, week and day period records to their tables. Each record class creates its
 * own persister, and each persister lists its columns, with references to other period rows stored
 * as ECO_ID texts. Loading a day also loads the year, month and week rows it refers to, and
 * derives the week's two-digit text from them.
 */
#include "time_codes.h"

namespace tavlo {

std::unique_ptr<TSqlitePersist> TYearCode::CreatePersister(TSqliteDMConnect* connection) const {
    return std::make_unique<TYearCodePersist>(connection);
}

std::unique_ptr<TSqlitePersist> TMonthCode::CreatePersister(TSqliteDMConnect* connection) const {
    return std::make_unique<TMonthCodePersist>(connection);
}

std::unique_ptr<TSqlitePersist> TWeekCode::CreatePersister(TSqliteDMConnect* connection) const {
    return std::make_unique<TWeekCodePersist>(connection);
}

std::unique_ptr<TSqlitePersist> TDayCode::CreatePersister(TSqliteDMConnect* connection) const {
    return std::make_unique<TDayCodePersist>(connection);
}

TYearCodePersist::TYearCodePersist(TSqliteDMConnect* connection)
    : TPersist(connection, QStringLiteral("YearCode"),
               {Col<TYearCode>::Text("YearNo", &TYearCode::YearNo),
                Col<TYearCode>::Ref("Owner", &TYearCode::Owner)}) {}

TMonthCodePersist::TMonthCodePersist(TSqliteDMConnect* connection)
    : TPersist(connection, QStringLiteral("MonthCode"),
               {Col<TMonthCode>::Ref("YearCode", &TMonthCode::YearCode),
                Col<TMonthCode>::Text("MonthNo", &TMonthCode::MonthNo),
                Col<TMonthCode>::Ref("Owner", &TMonthCode::Owner)}) {}

TWeekCodePersist::TWeekCodePersist(TSqliteDMConnect* connection)
    : TPersist(connection, QStringLiteral("WeekCode"),
               {Col<TWeekCode>::Ref("YearCode", &TWeekCode::YearCode),
                Col<TWeekCode>::Ref("MonthCode", &TWeekCode::MonthCode),
                Col<TWeekCode>::Text("WeekNo", &TWeekCode::WeekNo),
                Col<TWeekCode>::Ref("Owner", &TWeekCode::Owner)}) {}

TDayCodePersist::TDayCodePersist(TSqliteDMConnect* connection)
    : TPersist(connection, QStringLiteral("DayCode"),
               {Col<TDayCode>::Ref("YearCode", &TDayCode::YearCode),
                Col<TDayCode>::Ref("MonthCode", &TDayCode::MonthCode),
                Col<TDayCode>::Text("DayNo", &TDayCode::DayNo),
                Col<TDayCode>::Ref("Owner", &TDayCode::Owner),
                Col<TDayCode>::Ref("WeekCode", &TDayCode::WeekCode)}) {}

void TDayCodePersist::AfterLoad(TDayCode& day, const TAbstractCustomDataset&) {
    // Builds the condition that matches one row by ECO_ID, with the id passed through SqlQuote.
    const auto byId = [](const QString& id) -> QString {
        return QLatin1String(" ECO_ID = ") + SqlQuote(id);
    };
    // Each reference is looked up only when set, each through a fresh persister on the day's own
    // connection, so one loaded day costs up to three extra queries.
    if (!day.YearCode.isEmpty()) {
        day.YearObject = TYearCodePersist(Connection()).Find(byId(day.YearCode));
    }
    if (!day.MonthCode.isEmpty()) {
        day.MonthObject = TMonthCodePersist(Connection()).Find(byId(day.MonthCode));
    }
    if (!day.WeekCode.isEmpty()) {
        day.WeekObject = TWeekCodePersist(Connection()).Find(byId(day.WeekCode));
    }
    // Taken from the loaded week rather than from WeekCode, so a week ID with no row gives "". A
    // WeekNo of "7" gives "07".
    day.WeekNoText = day.WeekObject ? day.WeekObject->WeekNoText() : QString();
}

} // namespace tavlo
