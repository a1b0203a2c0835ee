/*
 * Checks ParseStoredDateTime and FormatStoredDateTime, which turn stored date texts into QDateTime
 * values and back.
 */
#include "core/stored_date_time.h"

#include <gtest/gtest.h>

using namespace tavlo;

// Out-of-range parts are carried upward rather than rejected: 75 seconds add a minute, hour 25
// becomes 01:00 the next day, 30 February 2012 becomes 1 March, and month 14 of 2011 becomes
// February 2012. Surrounding spaces, slashes and a T separator are accepted, and a text with no
// digits gives an invalid value.
TEST(StoredDateTime, ParsesTheTextsThatStoredRowsHold) {
    const struct {
        const char* text;
        QDateTime expected;
    } cases[] = {
        {"2012-3-4 5:6:7 PM", QDateTime(QDate(2012, 3, 4), QTime(17, 6, 7))},
        {"2012-03-04", QDateTime(QDate(2012, 3, 4), QTime(0, 0))},
        {"2012-03-04 23:59:75", QDateTime(QDate(2012, 3, 5), QTime(0, 0, 15))},
        {"2012-03-04 12:30:00 pm", QDateTime(QDate(2012, 3, 4), QTime(12, 30))},
        {"2012-03-04 11:59:75 PM", QDateTime(QDate(2012, 3, 4), QTime(12, 0, 15))},
        {"  2012/3/4T08:09 ", QDateTime(QDate(2012, 3, 4), QTime(8, 9))},
        {"2012-03-04 25:00:00", QDateTime(QDate(2012, 3, 5), QTime(1, 0))},
        {"2012-02-30", QDateTime(QDate(2012, 3, 1), QTime(0, 0))},
        {"2012-02-30 10:00:00", QDateTime(QDate(2012, 3, 1), QTime(10, 0))},
        {"2011-14-01", QDateTime(QDate(2012, 2, 1), QTime(0, 0))},
        {"9998-12-31 23:59:59", QDateTime(QDate(9998, 12, 31), QTime(23, 59, 59))},
        {"", QDateTime()},
        {"no digits", QDateTime()},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(ParseStoredDateTime(QString::fromLatin1(c.text)), c.expected) << c.text;
    }
}

// A year past 9999, or one too long to hold, gives the current time, so the result is checked
// within a second either side of the call.
TEST(StoredDateTime, YearsOutOfRangeGiveTheCurrentTime) {
    for (const char* text : {"10000-01-01", "99999999999999999999-1-1"}) {
        const QDateTime before = QDateTime::currentDateTime().addSecs(-1);
        const QDateTime parsed = ParseStoredDateTime(QString::fromLatin1(text));
        EXPECT_GE(parsed, before) << text;
        EXPECT_LE(parsed, QDateTime::currentDateTime().addSecs(1)) << text;
    }
}

// Format writes yyyy-MM-dd HH:mm:ss, which parses back to the same value; an invalid value formats
// as empty text.
TEST(StoredDateTime, FormatAndParseRoundTrip) {
    const QDateTime value(QDate(2012, 3, 4), QTime(17, 5, 9));
    EXPECT_EQ(FormatStoredDateTime(value), QStringLiteral("2012-03-04 17:05:09"));
    EXPECT_EQ(ParseStoredDateTime(FormatStoredDateTime(value)), value);
    EXPECT_EQ(FormatStoredDateTime(QDateTime()), QString());
}
