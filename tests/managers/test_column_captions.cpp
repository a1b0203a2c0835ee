/*
 * Checks that each caption function returns its column headings in a fixed order. Each check
 * compares whole QStringLists, so a missing, extra or reordered caption fails.
 */
#include "managers/column_captions.h"

#include "support/test_support.h"

#include <gtest/gtest.h>

namespace tavlo {
namespace {

// --- Column captions ---------------------------------------------------------

TEST(Captions, ListsHoldTheirColumnsInOrder) {
    EXPECT_EQ(DocumentListCaptions(),
              (QStringList{QStringLiteral("Title"), QStringLiteral("Date Created"),
                           QStringLiteral("Date Modified"), QStringLiteral("Category"),
                           QStringLiteral("Tags")}));
    // The detailed list is not the short list with more columns: Date Modified moves up to second
    // place and Date Created goes last, so its order is checked on its own.
    EXPECT_EQ(DocumentListDetailedCaptions(),
              (QStringList{QStringLiteral("Title"), QStringLiteral("Date Modified"),
                           QStringLiteral("Size"), QStringLiteral("Category"),
                           QStringLiteral("Tags"), QStringLiteral("Is Link"),
                           QStringLiteral("Location"), QStringLiteral("Date Created")}));
    EXPECT_EQ(WorkItemListCaptions(),
              (QStringList{QStringLiteral("Title"), QStringLiteral("Type"),
                           QStringLiteral("Date Modified"), QStringLiteral("Tags"),
                           QStringLiteral("Priority"), QStringLiteral("Status"),
                           QStringLiteral("Date Created")}));
    // Built from code points, so that a wrong source encoding shows up.
    const QStringList transfer = TransferLogCaptions();
    // Title is plain Latin, and the other four are UTF-16 escapes. QStringView over a u"" literal
    // turns them into QStrings without going through the narrow source encoding.
    const QStringList expected{
        QStringLiteral("Title"),
        QStringView(u"\u4F20\u8F93\u65F6\u95F4").toString(),
        QStringView(u"\u4F20\u8F93\u7C7B\u578B").toString(),
        QStringView(u"\u8D44\u6E90\u7C7B\u578B").toString(),
        QStringView(u"\u540D\u79F0").toString(),
    };
    EXPECT_EQ(transfer, expected);
}

} // namespace
} // namespace tavlo
