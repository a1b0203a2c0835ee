/*
 * Tests the helpers that name, size, copy and sort files. Tests on paths use a fresh temporary
 * folder each, and Touch marks a name as taken. CopySparse is driven through raw POSIX
 * descriptors, with the target opened with O_EXCL so it is new each time. A tmpfs folder under
 * /dev/shm, when it can be made, adds a source on a second file system. The last group checks the
 * extension classifiers together with the storage folder each kind maps to.
 */
#include "core/files.h"

#include "support/test_support.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <limits>
#include <tuple>
#include <utility>
#include <vector>

namespace tavlo {
namespace {

using test::ReadFile;
using test::WriteFile;

// --- File names and files ----------------------------------------------------

TEST(CleanFileName, ReplacesEachForbiddenCharacterWithASpace) {
    // Each forbidden character becomes exactly one space, so the length is kept. Other characters,
    // including non-ASCII characters, parentheses and dots, are left unchanged.
    EXPECT_EQ(CleanFileName(QStringLiteral("a\\b/c:d*e?f\"g<h>i|j")),
              QStringLiteral("a b c d e f g h i j"));
    EXPECT_EQ(CleanFileName(QStringLiteral("<<>>")), QStringLiteral("    "));
    const QString plain = QStringLiteral("报告 2024 (final).v2.txt");
    EXPECT_EQ(CleanFileName(plain), plain);
}

class FileTest : public ::testing::Test {
protected:
    QString Path(const QString& name) const { return dir.filePath(name); }
    void Touch(const QString& name) { WriteFile(Path(name), "x"); }

    QTemporaryDir dir;
};

// A stored name is one plain part of a path.
TEST(StoredFileName, LeavesNoSeparatorDotDotOrControlCharacter) {
    // Separators and control characters become underscores, and runs of dots shrink to one dot.
    // For example, ..\..\tmp becomes ._._tmp. A name that is empty or made only of dots becomes a
    // single underscore, and a single leading dot is kept.
    const struct {
        const char16_t* name;
        const char16_t* stored;
    } cases[] = {
        {u"report.txt", u"report.txt"},
        {u"..\\..\\tmp\\x\\outside.txt", u"._._tmp_x_outside.txt"},
        {u"a/b.txt", u"a_b.txt"},
        {u"a\u0001b\u007f.txt", u"a_b_.txt"},
        {u"caf\uFFFD.txt", u"caf_.txt"},
        {u"..", u"_"},
        {u"...", u"_"},
        {u"", u"_"},
        {u"a..b...txt", u"a.b.txt"},
        {u".bashrc", u".bashrc"},
        {u"\u4E2D\u6587.txt", u"\u4E2D\u6587.txt"},
    };
    for (const auto& c : cases) {
        const QString name = QString::fromUtf16(c.name);
        EXPECT_EQ(StoredFileName(name), QString::fromUtf16(c.stored)) << name.toStdString();
    }
}

TEST_F(FileTest, FileSizeOfCountsBytesAndIsZeroForNoFile) {
    WriteFile(Path(QStringLiteral("three.bin")), "abc");
    EXPECT_EQ(FileSizeOf(Path(QStringLiteral("three.bin"))), 3);
    EXPECT_EQ(FileSizeOf(Path(QStringLiteral("missing.bin"))), 0);
    // A folder, a missing file and an empty path all read as size 0, not as an error.
    EXPECT_EQ(FileSizeOf(dir.path()), 0);
    EXPECT_EQ(FileSizeOf(QString()), 0);

    // Beyond 4 GiB the size must not wrap (a sparse file costs no space).
    QFile big(Path(QStringLiteral("big.bin")));
    ASSERT_TRUE(big.open(QIODevice::WriteOnly));
    // 5 × 1024³ + 7 = 5368709127 bytes, which is above 2³² = 4294967296. A size cut to 32 bits
    // would read 1073741831.
    const qint64 size = Q_INT64_C(5) * 1024 * 1024 * 1024 + 7;
    if (!big.resize(size)) {
        GTEST_SKIP() << "the file system refuses a sparse file";
    }
    big.close();
    EXPECT_EQ(FileSizeOf(big.fileName()), size);
}

// Missing parent folders are made. The source is left as it was, and an error string holding an
// old value is cleared on success.
TEST_F(FileTest, CopyCreatesTheTargetFolder) {
    WriteFile(Path(QStringLiteral("src.txt")), "content");
    const QString target = Path(QStringLiteral("new/deeper/copy.txt"));
    QString error = QStringLiteral("stale");
    ASSERT_TRUE(CopyFileSilently(Path(QStringLiteral("src.txt")), target, &error))
        << error.toStdString();
    EXPECT_TRUE(error.isEmpty());
    EXPECT_EQ(ReadFile(target), QByteArray("content"));
    EXPECT_EQ(ReadFile(Path(QStringLiteral("src.txt"))), QByteArray("content"));
}

TEST_F(FileTest, CopyFailsWithAMessage) {
    WriteFile(Path(QStringLiteral("src.txt")), "new");
    WriteFile(Path(QStringLiteral("taken.txt")), "old");
    WriteFile(Path(QStringLiteral("plain")), "a file, not a folder");
    // The link points at a name that does not exist, so the test can check that the copy does not
    // write through it.
    ASSERT_TRUE(QFile::link(Path(QStringLiteral("nowhere")), Path(QStringLiteral("dangling"))));

    struct Case {
        const char* label;
        QString source;
        QString target;
    };
    const Case cases[] = {
        {"missing source", Path(QStringLiteral("missing.txt")), Path(QStringLiteral("t1.txt"))},
        {"source is a folder", dir.path(), Path(QStringLiteral("t2.txt"))},
        {"empty source", QString(), Path(QStringLiteral("t3.txt"))},
        {"empty target", Path(QStringLiteral("src.txt")), QString()},
        {"existing target", Path(QStringLiteral("src.txt")), Path(QStringLiteral("taken.txt"))},
        {"dangling link as target", Path(QStringLiteral("src.txt")),
         Path(QStringLiteral("dangling"))},
        {"folder cannot be made", Path(QStringLiteral("src.txt")),
         Path(QStringLiteral("plain/sub/t4.txt"))},
    };
    // Each case must fail and fill in the error text, and must also fail when no error pointer is
    // passed.
    for (const Case& c : cases) {
        QString error;
        EXPECT_FALSE(CopyFileSilently(c.source, c.target, &error)) << c.label;
        EXPECT_FALSE(error.isEmpty()) << c.label;
        EXPECT_FALSE(CopyFileSilently(c.source, c.target)) << c.label;
    }
    // Nothing was overwritten or made.
    EXPECT_EQ(ReadFile(Path(QStringLiteral("taken.txt"))), QByteArray("old"));
    EXPECT_FALSE(QFileInfo::exists(Path(QStringLiteral("t1.txt"))));
    EXPECT_FALSE(QFileInfo::exists(Path(QStringLiteral("nowhere"))));
}

// The kernel copies within one file system; reads and writes copy from
// another one (a tmpfs). Either way the bytes, the holes and the progress
// come out the same, and a cancel stops the copy.
TEST_F(FileTest, CopySparseKeepsBytesHolesAndProgressOnAnyFileSystem) {
    QByteArray bytes;
    for (int block = 0; block < 5; ++block) {
        bytes += QByteArray(512 * 1024, char('a' + block));
    }
    // An 8 MiB gap follows the five 512 KiB lettered blocks, and "tail" is written after it.
    constexpr qint64 kHole = qint64(8) << 20;
    QStringList sources = {Path(QStringLiteral("same.bin"))};
    QTemporaryDir other(QStringLiteral("/dev/shm/tavlo-test-XXXXXX"));
    if (other.isValid()) {
        sources.append(other.filePath(QStringLiteral("other.bin")));
    }
    int n = 0;
    for (const QString& source : sources) {
        WriteFile(source, bytes);
        {
            QFile file(source);
            ASSERT_TRUE(file.open(QIODevice::ReadWrite));
            // Seeking past the end and then writing leaves a hole between the data and the tail.
            ASSERT_TRUE(file.seek(bytes.size() + kHole));
            file.write("tail");
        }
        for (const bool cancel : {false, true}) {
            const QString target = Path(QStringLiteral("copy%1.bin").arg(n++));
            // O_EXCL with a counter in the target name keeps every copy a new, empty file.
            const int in = ::open(QFile::encodeName(source).constData(), O_RDONLY | O_CLOEXEC);
            const int out = ::open(QFile::encodeName(target).constData(),
                                   O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
            ASSERT_GE(in, 0);
            ASSERT_GE(out, 0);
            qint64 copied = 0;
            // It starts true, so the check below shows that CopySparse clears it.
            bool readFailed = true;
            std::vector<qint64> seen;
            // The callback gets the bytes copied so far. Returning false cancels, and the copy
            // then stops after that first call with ECANCELED.
            const int result = CopySparse(in, out, copied, readFailed, [&](qint64 done) {
                seen.push_back(done);
                return !cancel;
            });
            ::close(in);
            ::close(out);
            EXPECT_FALSE(readFailed) << source.toStdString();
            if (cancel) {
                EXPECT_EQ(result, ECANCELED) << source.toStdString();
                EXPECT_EQ(seen.size(), 1u);
                continue;
            }
            EXPECT_EQ(result, 0) << source.toStdString();
            // The reported count includes the hole, so it equals the full file size, not just the
            // stored bytes.
            EXPECT_EQ(copied, QFileInfo(source).size());
            EXPECT_EQ(ReadFile(target), ReadFile(source)) << source.toStdString();
            EXPECT_GE(seen.size(), 3u); // a block at a time
            EXPECT_TRUE(std::is_sorted(seen.begin(), seen.end()));
            struct stat from {};
            struct stat to {};
            ASSERT_EQ(::stat(QFile::encodeName(source).constData(), &from), 0);
            ASSERT_EQ(::stat(QFile::encodeName(target).constData(), &to), 0);
            // st_blocks counts 512-byte units. The source is about 10.5 MiB long but stores about
            // 2.5 MiB, below the 6.5 MiB limit. Only when the source really kept its hole must the
            // copy use less space than that limit too.
            if (from.st_blocks * 512 < from.st_size - kHole / 2) { // the source has its hole
                EXPECT_LT(to.st_blocks * 512, to.st_size - kHole / 2) << source.toStdString();
            }
        }
    }
}

// Each clash adds one more 1 before the last extension: a.txt, then a1.txt, then a11.txt. A name
// without an extension, a leading-dot name, and a folder name containing a dot all get the 1 at
// the end.
TEST_F(FileTest, UniqueFileNameInsertsOnesBeforeTheExtension) {
    EXPECT_EQ(UniqueFileName(Path(QStringLiteral("a.txt"))), Path(QStringLiteral("a.txt")));
    Touch(QStringLiteral("a.txt"));
    EXPECT_EQ(UniqueFileName(Path(QStringLiteral("a.txt"))), Path(QStringLiteral("a1.txt")));
    Touch(QStringLiteral("a1.txt"));
    EXPECT_EQ(UniqueFileName(Path(QStringLiteral("a.txt"))), Path(QStringLiteral("a11.txt")));

    Touch(QStringLiteral("readme"));
    EXPECT_EQ(UniqueFileName(Path(QStringLiteral("readme"))), Path(QStringLiteral("readme1")));
    Touch(QStringLiteral("pack.tar.gz"));
    EXPECT_EQ(UniqueFileName(Path(QStringLiteral("pack.tar.gz"))),
              Path(QStringLiteral("pack.tar1.gz")));
    Touch(QStringLiteral(".hidden"));
    EXPECT_EQ(UniqueFileName(Path(QStringLiteral(".hidden"))), Path(QStringLiteral(".hidden1")));
    Touch(QStringLiteral("v1.2/notes"));
    EXPECT_EQ(UniqueFileName(Path(QStringLiteral("v1.2/notes"))),
              Path(QStringLiteral("v1.2/notes1")));
}

// A doubled separator, slash or backslash, becomes one in the result, whether or not a number is
// added.
TEST_F(FileTest, UniqueFileNameReducesDoubledSeparators) {
    EXPECT_EQ(UniqueFileName(dir.path() + QStringLiteral("//b.txt")),
              Path(QStringLiteral("b.txt")));
    Touch(QStringLiteral("b.txt"));
    EXPECT_EQ(UniqueFileName(dir.path() + QStringLiteral("//b.txt")),
              Path(QStringLiteral("b1.txt")));
    EXPECT_EQ(UniqueFileName(QStringLiteral("x\\\\doc\\\\\\a.txt")),
              QStringLiteral("x\\doc\\a.txt"));
}

TEST_F(FileTest, UniqueFileNameStopsAtTheNameLimit) {
    // 254 characters taken, and its 255-character successor too: the next
    // "1" would pass the file system's limit.
    const QString stem(250, QLatin1Char('x'));
    Touch(stem + QStringLiteral(".txt"));
    Touch(stem + QStringLiteral("1.txt"));
    // Since a11 would be too long, the result is some other free name in the same folder that
    // keeps .txt, fits the limit and can be created.
    const QString result = UniqueFileName(Path(stem + QStringLiteral(".txt")));
    const QFileInfo info(result);
    EXPECT_EQ(info.absolutePath(), QFileInfo(dir.path()).absoluteFilePath());
    EXPECT_TRUE(result.endsWith(QStringLiteral(".txt")));
    // The limit is measured in UTF-8 bytes.
    EXPECT_LE(info.fileName().toUtf8().size(), 255);
    EXPECT_FALSE(info.exists());
    WriteFile(result, "fits");
    EXPECT_EQ(ReadFile(result), QByteArray("fits"));
}

// --- File kinds --------------------------------------------------------------

TEST(FileKinds, ClassifiersAndStorageFolder) {
    struct Case {
        const char* path;
        bool document;
        bool photo;
        bool audio;
        bool flash;
        bool media;
        const char* kind;
    };
    // Matching uses the last extension of the last path part and ignores case. rar counts as both
    // document and media yet is stored as doc, and docx is rejected by IsDocumentFile but still
    // falls back to doc. A name that is only an extension, that ends in a dot, or whose extension
    // is in a folder name matches nothing.
    const Case cases[] = {
        {"a.txt", true, false, false, false, false, "doc"},
        {"C:\\Users\\me\\REPORT.PDF", true, false, false, false, false, "doc"},
        {"/home/me/slides.Ppt", true, false, false, false, false, "doc"},
        {"a.rar", true, false, false, false, true, "doc"},
        {"a.jpeg", false, true, false, false, false, "photo"},
        {"a.PSD", false, true, false, false, false, "photo"},
        {"a.swf", false, false, false, true, true, "flash"},
        {"a.flv", false, false, false, true, true, "flash"},
        {"a.mp3", false, false, true, false, true, "audio"},
        {"a.ra", false, false, true, false, true, "audio"},
        {"a.wav", false, false, true, false, true, "audio"},
        {"a.mkv", false, false, false, false, true, "video"},
        {"a.mp+", false, false, false, false, true, "video"},
        {"a.dvr-ms", false, false, false, false, true, "video"},
        {"a.669", false, false, false, false, true, "video"},
        {"a.7z", false, false, false, false, true, "video"},
        {"a.docx", false, false, false, false, false, "doc"},
        {"a.mp", false, false, false, false, false, "doc"},
        {"noextension", false, false, false, false, false, "doc"},
        {"music.mp3/readme", false, false, false, false, false, "doc"},
        {"music.mp3\\readme", false, false, false, false, false, "doc"},
        {".mp3", false, false, false, false, false, "doc"},
        {"a.", false, false, false, false, false, "doc"},
        {"", false, false, false, false, false, "doc"},
    };
    const QDate march(2024, 3, 5);
    for (const Case& c : cases) {
        const QString path = QString::fromUtf8(c.path);
        EXPECT_EQ(IsDocumentFile(path), c.document) << c.path;
        EXPECT_EQ(IsPhotoFile(path), c.photo) << c.path;
        EXPECT_EQ(IsAudioFile(path), c.audio) << c.path;
        EXPECT_EQ(IsFlashFile(path), c.flash) << c.path;
        EXPECT_EQ(IsMediaFile(path), c.media) << c.path;
        // The folder is \kind\owner\year\month\, with backslashes even on this platform.
        EXPECT_EQ(StorageFolderFor(path, QStringLiteral("7"), march),
                  QStringLiteral("\\%1\\7\\2024\\3\\").arg(QString::fromUtf8(c.kind)))
            << c.path;
    }
}

TEST(FileKinds, StorageFolderUsesTheDateWithoutLeadingZeros) {
    EXPECT_EQ(
        StorageFolderFor(QStringLiteral("clip.avi"), QStringLiteral("1002"), QDate(2012, 12, 1)),
        QStringLiteral("\\video\\1002\\2012\\12\\"));
    EXPECT_EQ(StorageFolderFor(QStringLiteral("a.txt"), QStringLiteral("7"), QDate(987, 1, 9)),
              QStringLiteral("\\doc\\7\\987\\1\\"));
    const QDate today = QDate::currentDate();
    EXPECT_EQ(StorageFolderFor(QStringLiteral("a.png"), QStringLiteral("7")),
              QStringLiteral("\\photo\\7\\%1\\%2\\").arg(today.year()).arg(today.month()));
}

} // namespace
} // namespace tavlo
