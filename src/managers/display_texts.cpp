/*
 * Turns stored codes into translated display texts and byte counts into size texts. Status and
 * priority letters and node kind numbers are looked up in small constant tables that keep the
 * untranslated source text, translated only when a match is found. FormatFileSize works on whole
 * numbers only, rounding to two decimals by hand.
 */
#include "managers/display_texts.h"

#include <QCoreApplication>

namespace tavlo {

namespace {

QString Translate(const char* text) {
    return QCoreApplication::translate("TavloTexts", text);
}

struct CodeText {
    const char* code;
    const char* text;
};

struct KindText {
    int kind;
    const char* text;
};

constexpr CodeText kTaskStatusTexts[] = {
    {"N", QT_TRANSLATE_NOOP("TavloTexts", "Not started")},
    {"I", QT_TRANSLATE_NOOP("TavloTexts", "In Progress")},
    {"C", QT_TRANSLATE_NOOP("TavloTexts", "Completed")},
    {"O", QT_TRANSLATE_NOOP("TavloTexts", "Waiting for someone")},
    {"D", QT_TRANSLATE_NOOP("TavloTexts", "Waiting for something")},
};

constexpr CodeText kPriorityTexts[] = {
    {"H", QT_TRANSLATE_NOOP("TavloTexts", "High")},
    {"M", QT_TRANSLATE_NOOP("TavloTexts", "Middle")},
    {"L", QT_TRANSLATE_NOOP("TavloTexts", "Low")},
};

// The numbers are TNodeKind values; 0, 13 and 18 have no entry, so those kinds give an empty text.
constexpr KindText kNodeKindTexts[] = {
    {2, QT_TRANSLATE_NOOP("TavloTexts", "Subject")},
    {3, QT_TRANSLATE_NOOP("TavloTexts", "Note")},
    {4, QT_TRANSLATE_NOOP("TavloTexts", "Document")},
    {5, QT_TRANSLATE_NOOP("TavloTexts", "Clip")},
    {6, QT_TRANSLATE_NOOP("TavloTexts", "Flash")},
    {7, QT_TRANSLATE_NOOP("TavloTexts", "Photo")},
    {8, QT_TRANSLATE_NOOP("TavloTexts", "File")},
    {9, QT_TRANSLATE_NOOP("TavloTexts", "Audio")},
    {10, QT_TRANSLATE_NOOP("TavloTexts", "Video")},
    {16, QT_TRANSLATE_NOOP("TavloTexts", "Activity")},
    {19, QT_TRANSLATE_NOOP("TavloTexts", "Contact Group")},
    {20, QT_TRANSLATE_NOOP("TavloTexts", "Contact")},
};

// The match is exact and case-sensitive: "n" or " N" finds nothing and gives an empty string.
template <std::size_t N> QString CodeLookup(const CodeText (&table)[N], const QString& code) {
    for (const CodeText& entry : table) {
        if (code == QLatin1String(entry.code)) {
            return Translate(entry.text);
        }
    }
    return {};
}

} // namespace

QString TaskStatusText(const QString& code) {
    return CodeLookup(kTaskStatusTexts, code);
}

QString PriorityText(const QString& code) {
    return CodeLookup(kPriorityTexts, code);
}

QString NodeKindText(int kind) {
    for (const KindText& entry : kNodeKindTexts) {
        if (entry.kind == kind) {
            return Translate(entry.text);
        }
    }
    return {};
}

QString FormatFileSize(qint64 bytes) {
    constexpr qint64 kMegabyte = 1048576;
    // Negative sizes are below one megabyte, so they are always shown in KB.
    const bool inKilobytes = bytes < kMegabyte;
    const quint64 unit = inKilobytes ? 1024 : kMegabyte;
    // Whole numbers only, so that the biggest sizes neither overflow nor lose
    // digits; halves round away from zero.
    const bool negative = bytes < 0;
    // Negating in unsigned arithmetic also handles the smallest qint64, whose negation does not
    // fit a qint64.
    const quint64 magnitude = negative ? 0 - static_cast<quint64>(bytes) : quint64(bytes);
    quint64 whole = magnitude / unit;
    // The remainder is below the unit (at most 1048576), so multiplying by 100 cannot overflow.
    const quint64 rest = (magnitude % unit) * 100;
    quint64 hundredths = rest / unit;
    // Rounds the third decimal half up. For 2047 bytes: whole 1, rest 102300, hundredths 99 with
    // remainder 924, and 924*2 >= 1024 gives 100.
    if ((rest % unit) * 2 >= unit) {
        ++hundredths;
    }
    // The carry from rounding: 2047 bytes becomes 2.00 KB, not 1.100 KB.
    if (hundredths == 100) {
        ++whole;
        hundredths = 0;
    }
    QString text;
    text.reserve(24);
    // A negative size that rounds to zero, such as -5 bytes, shows as "0.00 KB" with no minus
    // sign.
    if (negative && (whole != 0 || hundredths != 0)) {
        text += QLatin1Char('-');
    }
    text += QString::number(whole);
    text += QLatin1Char('.');
    // Hundredths are 0 to 99 here, so two digits are always written, with a leading zero such as
    // "1.05".
    text += QLatin1Char(static_cast<char>('0' + hundredths / 10));
    text += QLatin1Char(static_cast<char>('0' + hundredths % 10));
    text += inKilobytes ? QLatin1String(" KB") : QLatin1String(" MB");
    return text;
}

} // namespace tavlo
