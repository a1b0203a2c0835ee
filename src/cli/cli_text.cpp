#include "cli_text.h"

#include <QStringDecoder>

namespace tavlo::cli {

namespace {

// Characters that a terminal acts on, that reorder what it shows, or that
// show as nothing at all (so that two texts that look alike can differ).
bool IsControl(char32_t c) {
    return c < 0x20 || (c >= 0x7F && c <= 0x9F) || c == 0x2028 || c == 0x2029 ||
           (c >= 0x202A && c <= 0x202E) || (c >= 0x2066 && c <= 0x2069) || c == 0x200B ||
           c == 0x200E || c == 0x200F || c == 0x061C || c == 0xFEFF || c == 0x2060;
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

// The text with its control characters escaped, except tabs and the line
// breaks that keep says.
QString Escaped(const QString& text, bool keepTabs, TerminalSafeDevice::TLineBreaks keep) {
    QString result;
    result.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar ch = text[i];
        const char32_t c = ch.unicode();
        const bool kept =
            !IsControl(c) || (keepTabs && c == U'\t') ||
            (c == U'\n' &&
             (keep == TerminalSafeDevice::TLineBreaks::All ||
              (keep == TerminalSafeDevice::TLineBreaks::LastOnly && i + 1 == text.size())));
        result += kept ? QString(ch) : Escape(c);
    }
    return result;
}

} // namespace

QString Field(const QString& text) {
    return Escaped(text, false, TerminalSafeDevice::TLineBreaks::None);
}

void WriteRow(QTextStream& out, const QStringList& fields) {
    for (qsizetype i = 0; i < fields.size(); ++i) {
        if (i > 0) {
            out << '\t';
        }
        out << Field(fields.at(i));
    }
    out << '\n';
    // A stream that keeps one line a write gets the row as one write.
    if (const auto* device = dynamic_cast<const TerminalSafeDevice*>(out.device());
        device != nullptr && device->LineBreaks() == TerminalSafeDevice::TLineBreaks::LastOnly) {
        out.flush();
    }
}

bool IsUtf8(QByteArrayView bytes) {
    QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    const QString decoded = decoder.decode(bytes);
    Q_UNUSED(decoded);
    return !decoder.hasError();
}

TerminalSafeDevice::TerminalSafeDevice(QTextStream& target, TLineBreaks lineBreaks)
    : target_(target)
    , lineBreaks_(lineBreaks) {
    open(QIODevice::WriteOnly);
}

qint64 TerminalSafeDevice::readData(char*, qint64) {
    return -1;
}

qint64 TerminalSafeDevice::writeData(const char* data, qint64 size) {
    // The writing stream hands over whole texts in UTF-8.
    target_ << Escaped(QString::fromUtf8(data, size), true, lineBreaks_);
    target_.flush();
    return size;
}

} // namespace tavlo::cli
