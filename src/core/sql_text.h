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

// A LIKE operand that finds text containing the given text as typed: its
// own % and _ are no wildcards. Yields "'%...%' escape '\\'".
inline QString SqlLikeContains(const QString& text) {
    QString escaped = text;
    escaped.replace(QLatin1Char('\\'), QLatin1String("\\\\"));
    escaped.replace(QLatin1Char('%'), QLatin1String("\\%"));
    escaped.replace(QLatin1Char('_'), QLatin1String("\\_"));
    return SqlQuote(QLatin1Char('%') + escaped + QLatin1Char('%')) + QLatin1String(" escape '\\'");
}

} // namespace tavlo

#include <QStringList>

namespace tavlo {

// Optional criteria of the finders: a criterion whose value is empty is left
// out (it would match every row), the others are plain comparisons joined
// with "and", so that indexes serve them. No criterion gives "".
class TSqlCriteria {
public:
    TSqlCriteria& Equals(const QString& column, const QString& value) {
        if (!value.isEmpty()) {
            parts_.append(column + QLatin1String(" = ") + SqlQuote(value));
        }
        return *this;
    }
    // lower(column) = the lower-cased value.
    TSqlCriteria& EqualsIgnoringCase(const QString& column, const QString& value) {
        if (!value.isEmpty()) {
            parts_.append(QLatin1String("lower(") + column + QLatin1String(") = ") +
                          SqlQuote(value.toLower()));
        }
        return *this;
    }
    TSqlCriteria& Add(const QString& condition) {
        if (!condition.trimmed().isEmpty()) {
            parts_.append(condition);
        }
        return *this;
    }
    QString Text() const {
        if (parts_.isEmpty()) {
            return {};
        }
        return QLatin1String(" (") + parts_.join(QLatin1String(") and (")) + QLatin1Char(')');
    }

private:
    QStringList parts_;
};

} // namespace tavlo
