/*
 * Converts date-times to and from their stored text form. Formatting writes kStoredDateTimeFormat,
 * or empty text for an invalid value. Parsing first tries a strict reader of exactly that
 * 19-character form. If that fails, it walks the runs of digits, carries overflowing fields
 * upwards, and reads a PM marker from the system locale or the literal letters.
 */
#include "stored_date_time.h"

#include <QLocale>

namespace tavlo {

QString FormatStoredDateTime(const QDateTime& value) {
    if (!value.isValid()) {
        return {};
    }
    return value.toString(QLatin1String(kStoredDateTimeFormat));
}

namespace {

// The form every stored date-time has: read it without the general walk.
bool ParseExactForm(const QString& text, QDateTime& result) {
    // Only the fixed layout qualifies: 19 characters with separators at 4, 7, 10, 13 and 16.
    // Anything else goes to the lenient walk.
    if (text.size() != 19 || text.at(4) != QLatin1Char('-') || text.at(7) != QLatin1Char('-') ||
        text.at(10) != QLatin1Char(' ') || text.at(13) != QLatin1Char(':') ||
        text.at(16) != QLatin1Char(':')) {
        return false;
    }
    int values[6];
    const int starts[6] = {0, 5, 8, 11, 14, 17};
    const int lengths[6] = {4, 2, 2, 2, 2, 2};
    for (int i = 0; i < 6; ++i) {
        int value = 0;
        for (int j = 0; j < lengths[i]; ++j) {
            const QChar c = text.at(starts[i] + j);
            if (c < QLatin1Char('0') || c > QLatin1Char('9')) {
                return false;
            }
            value = value * 10 + (c.unicode() - '0');
        }
        values[i] = value;
    }
    // An out-of-range field such as month 13 or hour 24 rejects the exact form, so the lenient
    // walk carries it over instead of failing.
    const QDate date(values[0], values[1], values[2]);
    const QTime time(values[3], values[4], values[5]);
    if (values[0] == 0 || !date.isValid() || !time.isValid()) {
        return false;
    }
    result = QDateTime(date, time);
    return true;
}

// The locale's PM text is looked up once and kept for the rest of the run.
const QString& SystemPmText() {
    static const QString pm = QLocale::system().pmText();
    return pm;
}

} // namespace

QDateTime ParseStoredDateTime(const QString& text) {
    QDateTime exact;
    if (ParseExactForm(text, exact)) {
        return exact;
    }
    const QString trimmed = text.trimmed();
    // These are the defaults for missing runs: month 1, day 1, midnight. A lone year reads as its
    // first day.
    qint64 parts[6] = {0, 1, 1, 0, 0, 0};
    int found = 0;
    int i = 0;
    const int n = static_cast<int>(trimmed.size());
    while (found < 6 && i < n) {
        while (i < n && !trimmed.at(i).isDigit()) {
            ++i;
        }
        if (i >= n) {
            break;
        }
        qint64 number = 0;
        while (i < n && trimmed.at(i).isDigit()) {
            // Clamp absurd runs instead of overflowing; they fail the year check anyway.
            if (number < 100000000) {
                number = number * 10 + trimmed.at(i).digitValue();
            }
            ++i;
        }
        parts[found++] = number;
    }
    const bool hasTime = found >= 4;

    const qint64 year = parts[0];
    if (year < 0 || year > 9998) {
        return QDateTime::currentDateTime();
    }
    if (year == 0) {
        return {};
    }
    // Months above 12 run on into the next years; day numbers past the end
    // of a month run on into the next month, as the day-number table does.
    qint64 month = parts[1] < 1 ? 1 : parts[1];
    // Example: month 14 gives yearCarry 1 and month 2. Day 31 then adds 30 days to the 1st of
    // month 2 and lands in month 3.
    const qint64 yearCarry = (month - 1) / 12;
    month = (month - 1) % 12 + 1;
    QDate date =
        QDate(static_cast<int>(year + yearCarry), static_cast<int>(month), 1).addDays(parts[2] - 1);
    if (!date.isValid()) {
        return QDateTime::currentDateTime();
    }

    if (!hasTime) {
        return QDateTime(date, QTime(0, 0));
    }
    // Example: 10:59:90 gives second 30 and minute 60, then minute 0 and hour 11. Hour 25 would
    // add one day and leave hour 1.
    qint64 second = parts[5];
    qint64 minute = parts[4] + second / 60;
    second %= 60;
    qint64 hour = parts[3] + minute / 60;
    minute %= 60;
    date = date.addDays(hour / 24);
    hour %= 24;
    const QString& pm = SystemPmText();
    // The uppercase test matches PM anywhere in the text, not only after the time.
    if ((!pm.isEmpty() && trimmed.contains(pm)) ||
        trimmed.toUpper().contains(QLatin1String("PM"))) {
        // 12 PM stays noon; only morning hours move on.
        if (hour < 12) {
            hour += 12;
        }
    }
    return QDateTime(
        date, QTime(static_cast<int>(hour), static_cast<int>(minute), static_cast<int>(second)));
}

} // namespace tavlo
