/*
 * Parses trimmed base-10 whole numbers and raises a translated EConvertError, quoting the
 * untrimmed input, on empty, malformed or overflowing text.
 */
#include "tavlo_error.h"

#include <QCoreApplication>

namespace tavlo {

qint64 StrToInt64(const QString& text) {
    bool ok = false;
    const qint64 value = text.trimmed().toLongLong(&ok, 10);
    if (!ok) {
        throw EConvertError(
            QCoreApplication::translate("tavlo", "'%1' is not a valid integer value").arg(text));
    }
    return value;
}

} // namespace tavlo
