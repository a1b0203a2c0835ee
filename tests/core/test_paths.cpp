#include "core/paths.h"

#include "support/test_support.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <sys/stat.h>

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

// A stored path resolves below the files folder, or is refused with a reason:
// never a path that climbs or links out of it.
TEST(ResolveStoredPath, GivesAPathBelowTheStoreOrRefusesIt) {
    QTemporaryDir base;
    const QString store = base.filePath(QStringLiteral("memberfiles"));
    ASSERT_TRUE(QDir().mkpath(store + QStringLiteral("/doc/7/2026/3")));
    ASSERT_TRUE(QDir().mkpath(base.filePath(QStringLiteral("outside"))));
    test::WriteFile(store + QStringLiteral("/doc/7/2026/3/a.txt"), "a");
    ASSERT_TRUE(QFile::link(base.filePath(QStringLiteral("outside")),
                            store + QStringLiteral("/doc/7/out")));
    ASSERT_TRUE(QFile::link(QStringLiteral("2026"), store + QStringLiteral("/doc/7/same")));
    ASSERT_TRUE(QFile::link(QStringLiteral("/nowhere"), store + QStringLiteral("/doc/7/dangling")));
    const struct {
        const char* stored;
        const char* expected; // relative to the store; nullptr: refused
    } cases[] = {
        {"\\doc\\7\\2026\\3\\a.txt", "doc/7/2026/3/a.txt"},
        {"\\doc\\\\7\\2026\\3\\new.txt", "doc/7/2026/3/new.txt"}, // doubled: one
        {"/doc/7/2026/3/a.txt", "doc/7/2026/3/a.txt"},
        {"\\doc\\7\\same\\3\\a.txt", "doc/7/same/3/a.txt"}, // a link that stays inside
        {"\\doc\\7\\2026\\3\\..\\..\\..\\..\\..\\outside\\x.txt", nullptr},
        {"..\\outside\\x.txt", nullptr},
        {"\\doc\\.\\a.txt", nullptr},
        {"\\doc\\7\\out\\x.txt", nullptr},
        {"\\doc\\7\\dangling", nullptr},
        {"\\doc\\7\\2026\\3\\a\nb.txt", nullptr},
        {"", nullptr},
        {"\\\\", nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.stored);
        const TStoredFilePath resolved = ResolveStoredPath(store, QString::fromUtf8(c.stored));
        if (c.expected == nullptr) {
            EXPECT_FALSE(resolved.Ok()) << resolved.path.toStdString();
            EXPECT_FALSE(resolved.error.isEmpty());
        } else {
            EXPECT_EQ(resolved.path, store + QLatin1Char('/') + QString::fromUtf8(c.expected));
            EXPECT_TRUE(resolved.error.isEmpty());
        }
    }
}

// A data home left open is made its owner's: its own files and folders lose
// the group's and others' permissions, a program beside them keeps its
// execute bit, and a folder that is not the program's is not walked.
TEST(SecureDataHome, MakesAnOpenHomeTheOwnersAlone) {
    QTemporaryDir base;
    const QString home = base.filePath(QStringLiteral("home"));
    const struct {
        const char* path;
        mode_t before;
        mode_t after;
    } files[] = {
        {"Global.ini", 0644, 0600},         {"TavloDesktop", 0755, 0700},
        {"appdata/tavlo.s3db", 0644, 0600}, {"memberfiles/doc/7/a.txt", 0644, 0600},
        {"other/keep.txt", 0644, 0644},
    };
    for (const auto& file : files) {
        const QString path = home + QLatin1Char('/') + QLatin1String(file.path);
        test::WriteFile(path, "x");
        ASSERT_EQ(::chmod(QFile::encodeName(path).constData(), file.before), 0);
    }
    const auto modeOf = [](const QString& path) {
        struct stat info {};
        return ::lstat(QFile::encodeName(path).constData(), &info) == 0 ? info.st_mode & 07777
                                                                        : mode_t(0);
    };
    for (const char* folder : {"", "/appdata", "/memberfiles", "/memberfiles/doc", "/other"}) {
        ASSERT_EQ(::chmod(QFile::encodeName(home + QLatin1String(folder)).constData(), 0755), 0);
    }
    SecureDataHome(home);
    for (const auto& file : files) {
        EXPECT_EQ(modeOf(home + QLatin1Char('/') + QLatin1String(file.path)), file.after)
            << file.path;
    }
    for (const char* folder : {"", "/appdata", "/memberfiles", "/memberfiles/doc", "/other"}) {
        EXPECT_EQ(modeOf(home + QLatin1String(folder)), mode_t(0700)) << folder;
    }
}

} // namespace
} // namespace tavlo
