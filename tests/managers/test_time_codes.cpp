/*
 * Checks the year, month, week and day code rows that AssignTimeCodes writes for a post's creation
 * date and member. It also checks how a day code row resolves the rows it points to, and the
 * capped list that TLatestManager keeps. The fixture saves dated posts through a factory on the
 * test connection and reads the codes back as year/month/week/day strings joined across the four
 * tables.
 */
#include "core/sql_text.h"
#include "managers/latest_manager.h"
#include "managers/time_code_manager.h"
#include "model/content_items.h"
#include "model/stored_files.h"
#include "model/time_codes.h"

#include "support/test_support.h"

#include <gtest/gtest.h>

using namespace tavlo;

namespace {

class TimeCodes : public test::DatabaseFixture {
protected:
    void SetUp() override {
        DatabaseFixture::SetUp();
        factory.SetConnection(connection.get());
    }
    // Posts are created at 10:00 on the given date, so the date alone picks the codes.
    std::unique_ptr<TPost> PostOn(const QDate& date, const QString& owner = QStringLiteral("m1")) {
        auto post = std::make_unique<TPost>();
        post->SetFactory(&factory);
        post->Created = QDateTime(date, QTime(10, 0));
        post->Owner = owner;
        post->Save();
        return post;
    }
    QString Codes() {
        // Inner joins leave out a day whose year, month or week row is missing; ordering by day,
        // then owner, keeps the output stable when two members share a day.
        auto rows = Db().GetTable(
            "select y.YearNo || '/' || m.MonthNo || '/' || w.WeekNo || '/' || d.DayNo from DayCode "
            "d"
            " join YearCode y on d.YearCode = y.ECO_ID join MonthCode m on d.MonthCode = m.ECO_ID"
            " join WeekCode w on d.WeekCode = w.ECO_ID order by d.DayNo, d.Owner");
        QStringList codes;
        for (; !rows->AtEnd(); rows->MoveNext()) {
            codes.append(rows->ValueAsText(0));
        }
        return codes.join(QLatin1Char(' '));
    }
    qint64 Rows(const char* table) {
        return Count(QStringLiteral("select count(*) from ") + QLatin1String(table));
    }

    TPersistFactory factory;
};

} // namespace

TEST_F(TimeCodes, TheFirstOfJanuary2012IsInWeek52OfTheCalendarYear) {
    // Week 52 is filed under year 2012 and month 01, the calendar year and month of the date
    // itself.
    auto year = AssignTimeCodes(&factory, *PostOn(QDate(2012, 1, 1)), QStringLiteral("m1"));
    ASSERT_TRUE(year);
    EXPECT_EQ(year->YearNo, QStringLiteral("2012"));
    EXPECT_EQ(Codes(), QStringLiteral("2012/01/52/2012-01-01"));
}

TEST_F(TimeCodes, AWeekAcrossTwoMonthsHasARowInEachAndRepeatsAddNothing) {
    AssignTimeCodes(&factory, *PostOn(QDate(2012, 5, 31)), QStringLiteral("m1"));
    AssignTimeCodes(&factory, *PostOn(QDate(2012, 6, 1)), QStringLiteral("m1"));
    // 31 May and 1 June share week 22, yet each month gets a WeekCode row of its own.
    EXPECT_EQ(Codes(), QStringLiteral("2012/05/22/2012-05-31 2012/06/22/2012-06-01"));
    EXPECT_EQ(Rows("YearCode"), 1);
    EXPECT_EQ(Rows("MonthCode"), 2);
    EXPECT_EQ(Rows("WeekCode"), 2);

    // A second post on a day that already has codes reuses every existing row.
    AssignTimeCodes(&factory, *PostOn(QDate(2012, 6, 1)), QStringLiteral("m1"));
    EXPECT_EQ(Rows("DayCode"), 2);
    EXPECT_EQ(Rows("WeekCode"), 2);

    // Another member gets codes of its own.
    AssignTimeCodes(&factory, *PostOn(QDate(2012, 6, 1), QStringLiteral("m2")),
                    QStringLiteral("m2"));
    EXPECT_EQ(Rows("YearCode"), 2);
    EXPECT_EQ(Rows("DayCode"), 3);
}

TEST_F(TimeCodes, ADayCodeResolvesWhatStillExists) {
    AssignTimeCodes(&factory, *PostOn(QDate(2012, 2, 3)), QStringLiteral("m1"));
    // With WeekNo stored as '5', WeekNoText still reads back as two digits, 05.
    Db().ExecSQL("update WeekCode set WeekNo = '5'");
    auto day = TDayCodePersist(connection.get()).Find(QString());
    ASSERT_TRUE(day && day->WeekObject && day->YearObject && day->MonthObject);
    EXPECT_EQ(day->WeekNoText, QStringLiteral("05"));
    EXPECT_EQ(day->MonthObject->MonthNoText(), QStringLiteral("02"));

    // Once the week row is gone the day still loads, with no week object and an empty week text.
    Db().ExecSQL("delete from WeekCode");
    day = TDayCodePersist(connection.get()).Find(QString());
    ASSERT_TRUE(day);
    EXPECT_FALSE(day->WeekObject);
    EXPECT_EQ(day->WeekNoText, QString());
}

TEST_F(TimeCodes, LatestPostsAreRefreshedAndCappedAtFifty) {
    TLatestManager latest(&factory);
    auto first = PostOn(QDate(2012, 1, 1));
    latest.RecordLatestPost(*first);
    const QString created = Text(QStringLiteral("select Modified from LatestPost"));
    // Modified is pushed into the past, so the next call can be seen to refresh it.
    Db().ExecSQL("update LatestPost set Modified = '2000-01-01 00:00:00'");
    // Recording the same post again updates its row instead of adding one.
    latest.RecordLatestPost(*first);
    EXPECT_EQ(Rows("LatestPost"), 1);
    EXPECT_NE(Text(QStringLiteral("select Modified from LatestPost")),
              QStringLiteral("2000-01-01 00:00:00"));
    EXPECT_FALSE(created.isEmpty());

    // 49 rows of another member bring the table to 50; the next new post would make 51, and the
    // table is trimmed back to 50.
    for (int i = 0; i < 49; ++i) {
        const QString n = QString::number(i);
        Db().ExecSQL(QStringLiteral("insert into LatestPost (ECO_ID, UniqueID, Post, Owner) values "
                                    "(%1, %2, %3, 'm2')")
                         .arg(SqlQuote(QLatin1Char('l') + n), SqlQuote(QLatin1Char('u') + n),
                              SqlQuote(QLatin1Char('p') + n))
                         .toUtf8());
    }
    latest.RecordLatestPost(*PostOn(QDate(2012, 1, 2)));
    EXPECT_EQ(Rows("LatestPost"), 50);
}
