/*
 * Binds a task's stored repeat rule to the RepeatItem table. The record hands out its own
 * persister, and that persister's column list decides how each member is written to a row and read
 * back from one.
 */
#include "repeat_item.h"

namespace tavlo {

// Every call builds a new persister for this table on the connection it is given, and the caller
// owns it.
std::unique_ptr<TSqlitePersist> TRepeatItem::CreatePersister(TSqliteDMConnect* connection) const {
    return std::make_unique<TRepeatItemPersist>(connection);
}

// Names and values both come from this one list, so its order is the order of INSERT and UPDATE
// values after the five common ones. The seven day flags are written "1"/"0" and read true for any
// stored integer above 0. The two dates use the stored date-time text, and Post is kept as the
// task's plain ECO_ID text.
TRepeatItemPersist::TRepeatItemPersist(TSqliteDMConnect* connection)
    : TPersist(connection, QStringLiteral("RepeatItem"),
               {
                   Col<TRepeatItem>::Text("REPEATPATTERN", &TRepeatItem::RepeatPattern),
                   Col<TRepeatItem>::Int("REPEATSEQUENCE", &TRepeatItem::RepeatSequence),
                   Col<TRepeatItem>::Date("RecurStartDate", &TRepeatItem::RecurStartDate),
                   Col<TRepeatItem>::Date("RECUREXPIREDATE", &TRepeatItem::RecurExpireDate),
                   Col<TRepeatItem>::Text("RECUREXPIRETYPE", &TRepeatItem::RecurExpireType),
                   Col<TRepeatItem>::Flag("MONDAYRECUR", &TRepeatItem::MondayRecur),
                   Col<TRepeatItem>::Flag("TUESDAYRECUR", &TRepeatItem::TuesdayRecur),
                   Col<TRepeatItem>::Flag("WEDNESDAYRECUR", &TRepeatItem::WednesdayRecur),
                   Col<TRepeatItem>::Flag("THURSDAYRECUR", &TRepeatItem::ThursdayRecur),
                   Col<TRepeatItem>::Flag("FRIDAYRECUR", &TRepeatItem::FridayRecur),
                   Col<TRepeatItem>::Flag("SATURDAYRECUR", &TRepeatItem::SaturdayRecur),
                   Col<TRepeatItem>::Flag("SUNDAYRECUR", &TRepeatItem::SundayRecur),
                   Col<TRepeatItem>::Int("RECURMONTHDAY", &TRepeatItem::RecurMonthDay),
                   Col<TRepeatItem>::Int("RECURMONTHSEQUENCE", &TRepeatItem::RecurMonthSequence),
                   Col<TRepeatItem>::Int("RECURTIMES", &TRepeatItem::RecurTimes),
                   Col<TRepeatItem>::Text("RECURWEEKDAY", &TRepeatItem::RecurWeekDay),
                   Col<TRepeatItem>::Text("RECURWEEKNO", &TRepeatItem::RecurWeekNo),
                   Col<TRepeatItem>::Int("RECURYEARMONTHNO", &TRepeatItem::RecurYearMonthNo),
                   Col<TRepeatItem>::Text("RecurPattern", &TRepeatItem::RecurPattern),
                   Col<TRepeatItem>::Ref("Post", &TRepeatItem::Post),
               }) {}

} // namespace tavlo
