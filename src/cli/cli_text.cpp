#include "cli_text.h"

#include <QStringDecoder>

namespace tavlo::cli {

namespace {

// Characters that a terminal acts on, or that reorder what it shows.
bool IsControl(char32_t c) {
    return c < 0x20 || (c >= 0x7F && c <= 0x9F) || c == 0x2028 || c == 0x2029 ||
           (c >= 0x202A && c <= 0x202E) || (c >= 0x2066 && c <= 0x2069);
}

QString Escape(char32_t c) {
    switch (c) {
    case U'\n':
        return QStringLiteral("\\n");
    case U'\t':
        return QStringLiteral("\\t");
    case U'\r':
        return QStringLiteral("\\r");
    default:
        break;
    }
    if (c <= 0xFF) {
        return QStringLiteral("\\x%1").arg(static_cast<uint>(c), 2, 16, QLatin1Char('0'));
    }
    return QStringLiteral("\\u%1").arg(static_cast<uint>(c), 4, 16, QLatin1Char('0'));
}

// The text with its control characters escaped, except those kept.
QString Escaped(const QString& text, bool keepLineBreaksAndTabs) {
    QString result;
    result.reserve(text.size());
    for (const QChar ch : text) {
        const char32_t c = ch.unicode();
        if (!IsControl(c) || (keepLineBreaksAndTabs && (c == U'\n' || c == U'\t'))) {
            result += ch;
        } else {
            result += Escape(c);
        }
    }
    return result;
}

} // namespace

QString Field(const QString& text) {
    return Escaped(text, false);
}

void WriteRow(QTextStream& out, const QStringList& fields) {
    for (qsizetype i = 0; i < fields.size(); ++i) {
        if (i > 0) {
            out << '\t';
        }
        out << Field(fields.at(i));
    }
    out << '\n';
}

bool IsUtf8(QByteArrayView bytes) {
    QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    const QString decoded = decoder.decode(bytes);
    Q_UNUSED(decoded);
    return !decoder.hasError();
}

TerminalSafeDevice::TerminalSafeDevice(QTextStream& target)
    : target_(target) {
    open(QIODevice::WriteOnly);
}

qint64 TerminalSafeDevice::readData(char*, qint64) {
    return -1;
}

qint64 TerminalSafeDevice::writeData(const char* data, qint64 size) {
    // The writing stream hands over whole texts in UTF-8.
    target_ << Escaped(QString::fromUtf8(data, size), true);
    target_.flush();
    return size;
}

} // namespace tavlo::cli
