#include "core/paths.h"

#include "support/test_support.h"

#include <QDir>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <vector>

namespace tavlo {
namespace {

// Where a program file is found: beside the executable (build tree), else
// under ../share/tavlo-desktop (installed), else the build-tree place.
TEST(ProgramFile, PrefersTheProgramFolderThenTheInstalledShareFolder) {
    struct Case {
        const char* what;
        std::vector<const char*> files; // laid out below the temporary root
        const char* expected;           // relative to the root
    };
    const std::vector<Case> cases = {
        {"build tree", {"bin/editor/page.htm"}, "bin/editor/page.htm"},
        {"installed",
         {"share/tavlo-desktop/editor/page.htm"},
         "share/tavlo-desktop/editor/page.htm"},
        {"both: the program's folder wins",
         {"bin/editor/page.htm", "share/tavlo-desktop/editor/page.htm"},
         "bin/editor/page.htm"},
        {"neither: reported at the build-tree place", {}, "bin/editor/page.htm"},
        {"another program's share folder is not ours",
         {"share/other/editor/page.htm"},
         "bin/editor/page.htm"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        QTemporaryDir root;
        ASSERT_TRUE(root.isValid());
        ASSERT_TRUE(QDir(root.path()).mkpath(QStringLiteral("bin")));
        for (const char* file : c.files) {
            test::WriteFile(root.filePath(QString::fromLatin1(file)), "<html></html>");
        }
        EXPECT_EQ(
            ProgramFile(QStringLiteral("editor/page.htm"), root.filePath(QStringLiteral("bin"))),
            root.filePath(QString::fromLatin1(c.expected)));
    }
}

TEST(ProgramFile, FindsAnInstalledFolder) {
    QTemporaryDir root;
    ASSERT_TRUE(QDir(root.path()).mkpath(QStringLiteral("bin")));
    ASSERT_TRUE(QDir(root.path()).mkpath(QStringLiteral("share/tavlo-desktop/translations")));
    EXPECT_EQ(ProgramFile(QStringLiteral("translations"), root.filePath(QStringLiteral("bin"))),
              root.filePath(QStringLiteral("share/tavlo-desktop/translations")));
}

} // namespace
} // namespace tavlo
