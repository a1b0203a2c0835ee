/*
 * Table-driven tests of the display text helpers. Task status and priority codes map to their
 * texts, node kind numbers to names, and byte counts to a size string with two decimals in KB or
 * MB. Every code without a text gives an empty string.
 */
#include "managers/display_texts.h"

#include "support/test_support.h"

#include <QLocale>

#include <gtest/gtest.h>

namespace tavlo {
namespace {

// --- Display texts -----------------------------------------------------------

TEST(DisplayTexts, CodesGiveTheirTextsAndAnythingElseNothing) {
    // Each code is tried both as a status and as a priority. An empty expected text means that
    // function must return an empty string for the code.
    struct Case {
        const char* code;
        const char* status;
        const char* priority;
    };
    // A lowercase code, a two-letter code and an empty code all give nothing, so the lookup is
    // exact and case-sensitive.
    const Case cases[] = {
        {"N", "Not started", ""},
        {"I", "In Progress", ""},
        {"C", "Completed", ""},
        {"O", "Waiting for someone", ""},
        {"D", "Waiting for something", ""},
        {"H", "", "High"},
        {"M", "", "Middle"},
        {"L", "", "Low"},
        {"n", "", ""},
        {"h", "", ""},
        {"NI", "", ""},
        {"", "", ""},
    };
    for (const Case& c : cases) {
        const QString code = QString::fromUtf8(c.code);
        EXPECT_EQ(TaskStatusText(code), QString::fromUtf8(c.status)) << c.code;
        EXPECT_EQ(PriorityText(code), QString::fromUtf8(c.priority)) << c.code;
    }
}

TEST(DisplayTexts, NodeKinds) {
    // Gaps in the numbering such as 11 and 13, and values outside it such as 0, 1, 255 and -1, all
    // give an empty name.
    const std::pair<int, const char*> cases[] = {
        {2, "Subject"},
        {3, "Note"},
        {4, "Document"},
        {5, "Clip"},
        {6, "Flash"},
        {7, "Photo"},
        {8, "File"},
        {9, "Audio"},
        {10, "Video"},
        {16, "Activity"},
        {19, "Contact Group"},
        {20, "Contact"},
        {0, ""},
        {1, ""},
        {11, ""},
        {13, ""},
        {255, ""},
        {-1, ""},
    };
    for (const auto& [kind, text] : cases) {
        EXPECT_EQ(NodeKindText(kind), QString::fromUtf8(text)) << kind;
    }
}

// --- Size text ---------------------------------------------------------------

TEST(FormatFileSize, KilobytesBelowOneMegabyteAndMegabytesFromIt) {
    // Below 1048576 bytes the count is divided by 1024 and shown in KB, otherwise by 1048576 and
    // shown in MB. For example, 1536 / 1024 = 1.5 gives "1.50 KB", and 1023 rounds up to 1.00 KB.
    // Negative values stay in KB: -5242880 / 1024 = -5120. At the extremes, max / 1048576 = 2^43
    // and min / 1024 = -2^53.
    const std::pair<qint64, const char*> cases[] = {
        {0, "0.00 KB"},
        {1, "0.00 KB"},
        {128, "0.13 KB"}, // an exact half rounds away from zero
        {1023, "1.00 KB"},
        {1024, "1.00 KB"},
        {1536, "1.50 KB"},
        {1048575, "1024.00 KB"},
        {1048576, "1.00 MB"},
        {1572864, "1.50 MB"},
        {10737418240, "10240.00 MB"},
        {std::numeric_limits<qint64>::max(), "8796093022208.00 MB"},
        {-1, "0.00 KB"},
        {-2048, "-2.00 KB"},
        {-5242880, "-5120.00 KB"},
        {std::numeric_limits<qint64>::min(), "-9007199254740992.00 KB"},
    };
    for (const auto& [bytes, text] : cases) {
        EXPECT_EQ(FormatFileSize(bytes), QString::fromUtf8(text)) << bytes;
    }
}

TEST(FormatFileSize, UsesAPointWhateverTheLocale) {
    // The default locale is restored before the check, so a failing expectation cannot leave
    // German formatting, with its comma decimal, for later tests.
    const QLocale before;
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    const QString text = FormatFileSize(1536);
    QLocale::setDefault(before);
    EXPECT_EQ(text, QStringLiteral("1.50 KB"));
}

} // namespace
} // namespace tavlo
