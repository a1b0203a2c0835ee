#pragma once

#include <QString>

namespace tavlo {

// The one way a value enters SQL text: enclosed in single quotes, each
// single quote inside it doubled. Ids and search texts go through it too.
inline QString SqlQuote(const QString& value) {
    QString quoted = value;
    quoted.replace(QLatin1Char('\''), QLatin1String("''"));
    return QLatin1Char('\'') + quoted + QLatin1Char('\'');
}

} // namespace tavlo
