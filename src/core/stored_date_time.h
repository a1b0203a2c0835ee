#pragma once

#include <QDateTime>
#include <QString>

namespace tavlo {

// "yyyy-MM-dd HH:mm:ss", the form of every date-time the program writes.
inline constexpr const char* kStoredDateTimeFormat = "yyyy-MM-dd HH:mm:ss";

// A date-time as stored; an unset (null) value is stored as empty text.
QString FormatStoredDateTime(const QDateTime& value);

// Reads a stored date-time leniently: up to six runs of digits give year,
// month, day, hour, minute and second; overflowing seconds, minutes and hours
// carry upwards; "PM" adds twelve hours. A year outside 0..9998 gives the
// current time; year 0 (an empty text) gives a null date-time.
QDateTime ParseStoredDateTime(const QString& text);

} // namespace tavlo
