#pragma once

#include <QString>

#include <stdexcept>

namespace tavlo {

// Base of every failure the core raises: a message meant for the user.
class ETavloError : public std::runtime_error {
public:
    explicit ETavloError(const QString& message)
        : std::runtime_error(message.toStdString())
        , message_(message) {}
    const QString& Message() const noexcept { return message_; }

private:
    QString message_;
};

// A text that should hold a whole number but does not.
class EConvertError : public ETavloError {
public:
    using ETavloError::ETavloError;
};

// Whole decimal number of a stored text; raises EConvertError otherwise.
qint64 StrToInt64(const QString& text);

} // namespace tavlo
