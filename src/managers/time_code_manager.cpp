/*
 * Builds the owner's calendar chain for an item's creation date: a year, month, week and day code
 * row, each looked up by its parent's ECO_ID plus the owner, and created only when missing. The
 * levels must run in this order, because each lookup condition and each new row uses the ECO_ID of
 * the levels above it. All reads and writes sit under one transaction guard, which is committed
 * only after the day row is settled.
 */
#include "time_code_manager.h"

#include "core/sql_text.h"
#include "model/content_items.h"
#include "model/stored_files.h"
#include "model/time_codes.h"

namespace tavlo {

std::unique_ptr<TYearCode> AssignTimeCodes(TPersistFactory* factory, const TMicroContent& item,
                                           const QString& actingUserId) {
    TSqliteDMConnect* connection = factory->Connection();
    TTransactionGuard transaction(connection->Database());
    const QDate date = item.Created.date();
    const QString year = QString::number(date.year());
    // Zero-padded to two digits, so March is stored as "03" and the text matches earlier rows
    // exactly in the string comparison.
    const QString month = QStringLiteral("%1").arg(date.month(), 2, 10, QLatin1Char('0'));
    // The ISO week number, but always under the calendar year of the date.
    const QString week = QStringLiteral("%1").arg(date.weekNumber(), 2, 10, QLatin1Char('0'));
    const QString day = date.toString(QStringLiteral("yyyy-MM-dd"));
    // Every lookup condition filters on the item's owner. The quoted text is built once here and
    // reused at each level.
    const QString owner = SqlQuote(item.Owner);

    auto yearCode = TYearCodePersist(connection)
                        .Find(QLatin1String(" YEARNO = ") + SqlQuote(year) +
                              QLatin1String(" and OWNER = ") + owner);
    if (!yearCode) {
        yearCode = std::make_unique<TYearCode>();
        yearCode->YearNo = year;
        yearCode->Owner = actingUserId;
        yearCode->SetFactory(factory);
        // Saving assigns the ECO_ID that the month, week and day conditions and rows below depend
        // on.
        yearCode->Save();
    }
    const QString yearId = SqlQuote(yearCode->ECO_ID);

    auto monthCode =
        TMonthCodePersist(connection)
            .Find(QLatin1String(" YEARCODE = ") + yearId + QLatin1String(" and MONTHNO = ") +
                  SqlQuote(month) + QLatin1String(" and OWNER = ") + owner);
    if (!monthCode) {
        monthCode = std::make_unique<TMonthCode>();
        monthCode->MonthNo = month;
        monthCode->YearCode = yearCode->ECO_ID;
        monthCode->Owner = actingUserId;
        monthCode->SetFactory(factory);
        monthCode->Save();
    }

    // A week that spans two months has one row under each of them.
    std::unique_ptr<TWeekCode> weekCode;
    auto weeks =
        TWeekCodePersist(connection)
            .List(QLatin1String(" YEARCODE = ") + yearId + QLatin1String(" and WEEKNO = ") +
                  SqlQuote(week) + QLatin1String(" and OWNER = ") + owner);
    // The list may be empty or absent when no row exists for this week number yet; both cases fall
    // through to creating one.
    if (weeks) {
        for (auto& candidate : *weeks) {
            // Only the row under the current month counts. A row for the same week under the other
            // month is left alone, and a new one is made for this month.
            if (candidate->MonthCode == monthCode->ECO_ID) {
                weekCode = std::move(candidate);
                break;
            }
        }
    }
    if (!weekCode) {
        weekCode = std::make_unique<TWeekCode>();
        weekCode->WeekNo = week;
        weekCode->YearCode = yearCode->ECO_ID;
        weekCode->MonthCode = monthCode->ECO_ID;
        weekCode->Owner = actingUserId;
        weekCode->SetFactory(factory);
        weekCode->Save();
    }

    const QString dayCondition = QLatin1String(" YEARCODE = ") + yearId +
                                 QLatin1String(" and MONTHCODE = ") + SqlQuote(monthCode->ECO_ID) +
                                 QLatin1String(" and DAYNO = ") + SqlQuote(day) +
                                 QLatin1String(" and OWNER = ") + owner;
    // Only the existence of a day row is checked, by row count. A row that already exists is not
    // loaded or changed, and the new day row is not returned.
    if (TDayCodePersist(connection)
            .OpenQuery(QLatin1String("SELECT ECO_ID FROM DayCode WHERE ") + dayCondition)
            ->RowCount() == 0) {
        TDayCode dayCode;
        dayCode.DayNo = day;
        dayCode.YearCode = yearCode->ECO_ID;
        dayCode.MonthCode = monthCode->ECO_ID;
        dayCode.WeekCode = weekCode->ECO_ID;
        dayCode.Owner = actingUserId;
        dayCode.SetFactory(factory);
        dayCode.Save();
    }
    transaction.Commit();
    // A year code found by the query has not had SetFactory called in this function, so this call
    // gives found and new rows alike the factory before the caller gets them.
    yearCode->SetFactory(factory);
    return yearCode;
}

} // namespace tavlo
