/*
 * Exercises the pure helpers behind the planning lists, activity times and tag box, with no
 * database: each test runs a table of inputs through free functions and compares the results. The
 * list tests check both directions, from a stored code to a list entry and from a chosen entry
 * back to the code to store. The tag tests check that the text stays a comma-separated list in
 * which a tag appears only once, whatever its case.
 */
#include "managers/work_items.h"

#include "support/test_support.h"

#include <gtest/gtest.h>

using namespace tavlo;
using namespace tavlo::work_items;

TEST(WorkItems, PlanningListsMapToStoredCodes) {
    // entry shown for a stored code, and the code an entry stores over "D"/"M".
    const struct {
        const char* code;
        int priorityEntry;
        int statusEntry;
    } shown[] = {{"H", 1, kNoEntry},       {"m", 2, kNoEntry}, {"L", 3, kNoEntry},
                 {"", kNoEntry, 0},        {"N", kNoEntry, 1}, {"I", kNoEntry, 2},
                 {"C", kNoEntry, 3},       {"O", kNoEntry, 4}, {"D", kNoEntry, kNoEntry},
                 {"T", kNoEntry, kNoEntry}};
    // A code belongs to at most one list, so it gives kNoEntry in the other; "m" finding entry 2
    // shows that priority lookup ignores case, and "" is status entry 0.
    for (const auto& c : shown) {
        EXPECT_EQ(PriorityEntry(QString::fromLatin1(c.code)), c.priorityEntry) << c.code;
        EXPECT_EQ(StatusEntry(QString::fromLatin1(c.code)), c.statusEntry) << c.code;
    }
    const struct {
        int entry;
        const char* priority; // stored before: "M"
        const char* status;   // stored before: "D"
    } stored[] = {{kNoEntry, "M", "D"}, {0, "M", ""},  {1, "H", "N"},
                  {2, "M", "I"},        {3, "L", "C"}, {4, "M", "O"}};
    // Entry 0, kNoEntry and entry 4 (past the four priority entries) all keep the previous
    // priority "M"; for status only kNoEntry keeps "D", while entry 0 stores the empty code.
    for (const auto& c : stored) {
        EXPECT_EQ(PriorityCode(c.entry, QStringLiteral("M")), QLatin1String(c.priority)) << c.entry;
        EXPECT_EQ(StatusCode(c.entry, QStringLiteral("D")), QLatin1String(c.status)) << c.entry;
    }
    EXPECT_EQ(PriorityEntries().size(), 4);
    EXPECT_EQ(StatusEntries().size(), 5);
}

TEST(WorkItems, ANewActivityRunsFromEightToSixAndTimesComeInQuarterHours) {
    const QDate day(2026, 12, 13);
    EXPECT_EQ(DefaultStart(day), QDateTime(day, QTime(8, 0)));
    EXPECT_EQ(DefaultEnd(day), QDateTime(day, QTime(18, 0)));
    const QStringList hours = QuarterHours();
    // 96 is 24 hours times four quarters, running from "00:00" to "23:45".
    ASSERT_EQ(hours.size(), 96);
    EXPECT_EQ(hours.first(), QStringLiteral("00:00"));
    EXPECT_EQ(hours.at(1), QStringLiteral("00:15"));
    EXPECT_EQ(hours.last(), QStringLiteral("23:45"));
}

TEST(WorkItems, TheTagBoxShowsATagOnceWhateverItsCase) {
    const struct {
        const char* text;
        const char* added;
        const char* expected;
    } adding[] = {
        {"", "work", "work"},
        {"work", "Work", "work"}, // differs in case only: nothing added
        {"work", "  ", "work"},   // blank
        {"work,home", "  garden ", "work,home,garden"},
        {"工作", "学习", "工作,学习"},
        {"a；b", "B", "a；b"}, // full-width separator
    };
    // Blank additions and case-only duplicates leave the text unchanged; any other tag is trimmed
    // and appended after a comma, so " garden " becomes "garden".
    for (const auto& c : adding) {
        EXPECT_EQ(AddTag(QString::fromUtf8(c.text), QString::fromUtf8(c.added)),
                  QString::fromUtf8(c.expected))
            << c.text << " + " << c.added;
    }
    const struct {
        const char* text;
        const char* removed;
        const char* expected;
    } removing[] = {
        {"work,home,work", "WORK", "home,work"}, // the first of two only
        {"work,home", "garden", "work,home"},
        {"work", "work", ""},
    };
    for (const auto& c : removing) {
        EXPECT_EQ(RemoveTag(QString::fromUtf8(c.text), QString::fromUtf8(c.removed)),
                  QString::fromUtf8(c.expected))
            << c.text << " - " << c.removed;
    }
    // Blank pieces are dropped, and a later case variant of a shown tag, such as "Work" after
    // "work", is skipped, so the first spelling is the one kept.
    EXPECT_EQ(ShownTags(QStringLiteral("work, ,Work,home,,HOME")), test::Strings({"work", "home"}));
}
