/*
 * Tests two update-check helpers: CompareVersions, checked by the sign of its result on dotted
 * versions, and UpdateAddress, which must read the URL from the update section of an ini file and
 * give an empty URL when the file or the key is absent.
 */
#include "core/update_check.h"

#include "support/test_support.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace tavlo {
namespace {

TEST(UpdateCheck, VersionsCompareNumberByNumber) {
    const struct {
        const char* a;
        const char* b;
        int expected;
    } cases[] = {
        {"1.0.3.27", "1.0.3.27", 0}, {"1.2", "1.2.0.0", 0},  {"1.10", "1.9", 1},
        {"1.0.3.27", "1.0.4", -1},   {"2", "1.99.99.99", 1}, {" 1.0 ", "1.0", 0},
        {"", "0.0.1", -1},
    };
    for (const auto& c : cases) {
        const int result = CompareVersions(QString::fromUtf8(c.a), QString::fromUtf8(c.b));
        // Only the sign counts: positive becomes 1 and negative -1. So "1.10" against "1.9" must
        // give 1, comparing 10 with 9 rather than as text.
        EXPECT_EQ((result > 0) - (result < 0), c.expected) << c.a << " vs " << c.b;
    }
}

TEST(UpdateCheck, TheAddressComesFromTheUpdateSectionOfGlobalIni) {
    QTemporaryDir dir;
    const QString ini = dir.filePath(QStringLiteral("Global.ini"));
    EXPECT_TRUE(UpdateAddress(ini).isEmpty()) << "no file";
    // The Address under General must be ignored. The section and key match whatever their case,
    // and spaces around the value are dropped.
    test::WriteFile(ini, "[General]\nAddress=http://wrong.example/\n[update]\nADDRESS = "
                         " https://tavlo.app/product.json?channel=a,b \n");
    EXPECT_EQ(UpdateAddress(ini),
              QUrl(QStringLiteral("https://tavlo.app/product.json?channel=a,b")));
    test::WriteFile(ini, "[Update]\nOther=1\n");
    EXPECT_TRUE(UpdateAddress(ini).isEmpty()) << "no key";
}

} // namespace
} // namespace tavlo
