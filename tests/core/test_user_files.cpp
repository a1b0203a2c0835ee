/*
 * Tests ReadUserFile and DecodeFileText. The first test builds a small file, one of exactly the
 * bound, one a byte over it, and a FIFO. Each read must either succeed with an exact byte count or
 * fail with an error holding a given phrase and no bytes. The second test feeds byte strings with
 * and without byte-order marks or declared charsets, and compares the decoded text.
 */
#include "core/user_files.h"

#include "support/test_support.h"

#include <QFile>
#include <QStringEncoder>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <sys/stat.h>

using namespace tavlo;

namespace {

// The same bound goes to every read. The exact file is this size and the large one a byte more, so
// Refuse and Cut are tested right at the edge.
constexpr qint64 kBound = 1024;

} // namespace

// Each case gives a path and an oversize policy. It expects either a byte count or a fragment of
// the error text.
TEST(UserFile, OnlyRegularFilesAreReadAndNeverBeyondTheirBound) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString plain = dir.filePath(QStringLiteral("plain.txt"));
    test::WriteFile(plain, "hello");
    const QString exact = dir.filePath(QStringLiteral("exact.txt"));
    test::WriteFile(exact, QByteArray(kBound, 'x'));
    const QString large = dir.filePath(QStringLiteral("large.txt"));
    test::WriteFile(large, QByteArray(kBound + 1, 'x'));
    // A FIFO nobody writes to: opening it the usual way would wait for ever.
    const QString fifo = dir.filePath(QStringLiteral("pipe"));
    // The FIFO case expects a "not a regular file" error. A hang here means the reader blocked on
    // the pipe before checking its type.
    ASSERT_EQ(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);

    struct Case {
        QString path;
        TOversize oversize;
        // Compared with the read's byte count only when error is empty.
        qint64 bytes;      // read, when no error
        const char* error; // a part of the error, "" for none
    };
    // At exactly kBound, Refuse still reads everything. One byte over, Refuse fails with "larger
    // than" and Cut returns the first kBound bytes. /dev/zero is refused even under Cut. A folder
    // and a missing path each give their own message.
    const Case cases[] = {
        {plain, TOversize::Refuse, 5, ""},
        {exact, TOversize::Refuse, kBound, ""},
        {large, TOversize::Refuse, 0, "larger than"},
        {large, TOversize::Cut, kBound, ""},
        {fifo, TOversize::Refuse, 0, "not a regular file"},
        {QStringLiteral("/dev/zero"), TOversize::Cut, 0, "not a regular file"},
        {dir.path(), TOversize::Refuse, 0, "folder"},
        {dir.filePath(QStringLiteral("missing")), TOversize::Refuse, 0, "No such file"},
    };
    for (const Case& c : cases) {
        const TUserFileRead read = ReadUserFile(c.path, kBound, c.oversize);
        // An empty error fragment marks a case that must succeed.
        if (*c.error == '\0') {
            EXPECT_TRUE(read.Ok()) << c.path.toStdString() << read.error.toStdString();
            EXPECT_EQ(read.bytes.size(), c.bytes) << c.path.toStdString();
        } else {
            EXPECT_TRUE(read.error.contains(QLatin1String(c.error)))
                << c.path.toStdString() << ": " << read.error.toStdString();
            // A failed read must leave no partial bytes behind.
            EXPECT_TRUE(read.bytes.isEmpty()) << c.path.toStdString();
        }
    }
}

// The order tested is: a byte-order mark first, then UTF-16 recognised without a mark, then a
// charset declared by a meta tag, either charset or http-equiv content. Everything else is read as
// UTF-8, an unknown charset name included.
TEST(UserFile, TextIsDecodedByItsMarkItsPagesCharsetOrAsUtf8) {
    const QString hello = QString::fromUtf8("héllo 你好");
    // Encodes hello to bare UTF-16. Cases that need a mark put it in front themselves.
    const auto utf16 = [&](QStringConverter::Encoding encoding) {
        QStringEncoder encoder(encoding);
        return QByteArray(encoder(hello));
    };
    struct Case {
        const char* name;
        QByteArray bytes;
        QString text;
    };
    // The unknown-charset row holds UTF-8 bytes, so it only passes if the unknown name is ignored.
    const Case cases[] = {
        {"UTF-8", hello.toUtf8(), hello},
        {"UTF-8 with its mark", "\xEF\xBB\xBF" + hello.toUtf8(), hello},
        {"UTF-16LE with its mark", "\xFF\xFE" + utf16(QStringConverter::Utf16LE), hello},
        {"UTF-16BE with its mark", "\xFE\xFF" + utf16(QStringConverter::Utf16BE), hello},
        {"UTF-16LE without a mark", utf16(QStringConverter::Utf16LE), hello},
        // 你好 in GBK, declared by the page.
        {"GBK page",
         "<html><head><meta charset=\"gbk\"><title>\xC4\xE3\xBA\xC3</title></head></html>",
         QString::fromUtf8("<html><head><meta charset=\"gbk\"><title>你好</title></head></html>")},
        {"GB2312 page, http-equiv",
         "<meta http-equiv=\"Content-Type\" content=\"text/html; charset=gb2312\">\xC4\xE3",
         QString::fromUtf8(
             "<meta http-equiv=\"Content-Type\" content=\"text/html; charset=gb2312\">你")},
        {"Latin-1 page", "<meta charset=iso-8859-1>caf\xE9",
         QString::fromUtf8("<meta charset=iso-8859-1>café")},
        {"unknown set: UTF-8", "<meta charset=x-nonsense>caf\xC3\xA9",
         QString::fromUtf8("<meta charset=x-nonsense>café")},
        {"NUL kept for the caller", QByteArray("a\0b", 3), QString::fromUtf8("a\0b", 3)},
    };
    for (const Case& c : cases) {
        // The case name is printed because the byte strings themselves are not readable in a
        // failure.
        EXPECT_EQ(DecodeFileText(c.bytes), c.text) << c.name;
    }
}
