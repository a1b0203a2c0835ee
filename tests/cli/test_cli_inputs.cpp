// Hostile files and texts through the command line: each run is bounded in
// time, the good files are stored, the bad ones named, and nothing hangs.
#include "cli/cli_run.h"
#include "support/test_support.h"

#include <QFile>
#include <QProcess>
#include <QProcessEnvironment>
#include <QStringEncoder>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <sys/stat.h>

namespace {

using Result = tavlo::test::CliResult;

// Ann's command on the data home, killed when it runs longer than 30 s.
Result RunAnn(const QString& home, QStringList arguments) {
    // The user command gets no --user option, so Ann can be created before she exists; every other
    // command runs as Ann.
    if (arguments.value(0) != QLatin1String("user")) {
        arguments << QStringLiteral("--user") << QStringLiteral("Ann");
    }
    // Password "pw" and a 30000 ms limit; the tests read an exit code of -1 as a run that hung and
    // was killed.
    return tavlo::test::RunCli(arguments, home, QStringLiteral("pw"), {}, 30000);
}

// Each test gets a fresh data home and a fresh folder for input files, and Ann is added to the
// home before any test command runs.
class HostileInputs : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(home.isValid() && files.isValid());
        // Adding Ann must succeed, or every later command with --user Ann would fail for a reason
        // unrelated to the input under test.
        ASSERT_EQ(RunAnn(home.path(), {QStringLiteral("user"), QStringLiteral("add"),
                                       QStringLiteral("--name"), QStringLiteral("Ann"),
                                       QStringLiteral("--email"), QStringLiteral("a@x.org"),
                                       QStringLiteral("--sex"), QStringLiteral("female")})
                      .code,
                  0);
    }
    Result Cli(const QStringList& arguments) { return RunAnn(home.path(), arguments); }
    QString File(const QString& name, const QByteArray& bytes) {
        const QString path = files.filePath(name);
        tavlo::test::WriteFile(path, bytes);
        return path;
    }
    // mkfifo with mode 0600 creates a named pipe with no writer, so a reader that opened it and
    // waited for data would block; this is why the runs are bounded in time.
    QString Fifo(const QString& name) {
        const QString path = files.filePath(name);
        EXPECT_EQ(::mkfifo(QFile::encodeName(path).constData(), 0600), 0);
        return path;
    }
    // A file of that size that takes no room on the disk.
    QString Sparse(const QString& name, qint64 size) {
        // resize grows the empty file without writing data, so 17 MiB passes the 16 MB limit
        // without filling the disk.
        const QString path = files.filePath(name);
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly) && file.resize(size));
        return path;
    }

    QTemporaryDir home;
    QTemporaryDir files;
};

// The byte-order mark FF FE is prepended by hand so the file starts with it, followed by the
// UTF-16LE text.
QByteArray Utf16(const QString& text) {
    QStringEncoder encoder(QStringConverter::Utf16LE);
    return "\xFF\xFE" + QByteArray(encoder(text));
}

} // namespace

TEST_F(HostileInputs, NoteImportStoresTheGoodFilesAndNamesEachBadOne) {
    struct Case {
        QString path;
        const char* stored; // the note's title, or the part of the error naming the fault
        bool good;
    };
    // Nine cases, four good and five bad, so the import must report "4 notes imported, 5 files
    // failed". The last good file comes after every bad one, so a stop at the first failure would
    // lose it. Good titles come from the file's base name, or from the HTML title when there is
    // one.
    const Case cases[] = {
        {File(QStringLiteral("plain.txt"), "a plain aardvark"), "plain", true},
        {Fifo(QStringLiteral("pipe.txt")), "not a regular file", false},
        {QStringLiteral("/dev/zero"), "not a regular file", false},
        {File(QStringLiteral("nul.txt"), QByteArray("bin\0ary", 7)), "NUL", false},
        {File(QStringLiteral("wide.txt"), Utf16(QStringLiteral("a wide wombat"))), "wide", true},
        {File(QStringLiteral("legacy.htm"),
              "<html><head><meta charset=\"GBK\"><title>\xB1\xB1\xBE\xA9</title></head>"
              "<body><p>gbk \xC4\xE3\xBA\xC3</p></body></html>"),
         "北京", true},
        {Sparse(QStringLiteral("huge.txt"), 17 * 1024 * 1024), "larger than 16 MB", false},
        {files.path(), "folder", false},
        {File(QStringLiteral("last.htm"), "<p>the last numbat</p>"), "last", true},
    };
    // All nine paths go to one import run, so one bad file must not end the run for the rest.
    QStringList arguments = {QStringLiteral("note"), QStringLiteral("import")};
    int good = 0;
    for (const Case& c : cases) {
        arguments << c.path;
        good += c.good ? 1 : 0;
    }
    const Result imported = Cli(arguments);
    ASSERT_NE(imported.code, -1) << "the import hung";
    // Exit code 1 is expected when at least one file failed, even though four were stored.
    EXPECT_EQ(imported.code, 1);
    EXPECT_EQ(imported.out.trimmed(), QStringLiteral("%1 notes imported, %2 files failed")
                                          .arg(good)
                                          .arg(std::size(cases) - good));
    const Result listed = Cli({QStringLiteral("list"), QStringLiteral("notes")});
    for (const Case& c : cases) {
        const QString part = QString::fromUtf8(c.stored);
        if (c.good) {
            // The note list has tab-separated fields, so a tab on both sides matches the whole
            // title and not part of a longer one.
            EXPECT_TRUE(listed.out.contains(QLatin1Char('\t') + part + QLatin1Char('\t')))
                << c.stored << listed.out.toStdString();
        } else {
            // Each bad file's error must begin with its path followed by ": ", which names the
            // file that failed.
            EXPECT_TRUE(imported.err.contains(c.path + QStringLiteral(": ")))
                << c.stored << imported.err.toStdString();
            EXPECT_TRUE(imported.err.contains(part)) << imported.err.toStdString();
        }
    }
    // Their texts are whole and found.
    struct Found {
        const char* word;
        const char* title;
    };
    // Searching for a word from each body checks that the whole text was decoded and indexed,
    // including the UTF-16 and GBK bodies.
    for (const Found& f : {Found{"wombat", "wide"}, Found{"你好", "北京"}, Found{"numbat", "last"},
                           Found{"aardvark", "plain"}}) {
        const Result found = Cli({QStringLiteral("search"), QString::fromUtf8(f.word)});
        EXPECT_TRUE(
            found.out.contains(QLatin1Char('\t') + QString::fromUtf8(f.title) + QLatin1Char('\t')))
            << f.word << found.out.toStdString() << found.err.toStdString();
    }
}

TEST_F(HostileInputs, ContactsImportRefusesWhatIsNoFileOrTooLarge) {
    struct Case {
        QString path;
        const char* error;
    };
    const Case cases[] = {
        {Fifo(QStringLiteral("cards.vcf")), "not a regular file"},
        {QStringLiteral("/dev/zero"), "not a regular file"},
        {Sparse(QStringLiteral("huge.vcf"), 17 * 1024 * 1024), "larger than 16 MB"},
    };
    for (const Case& c : cases) {
        const Result result = Cli({QStringLiteral("contacts"), QStringLiteral("import"), c.path});
        ASSERT_NE(result.code, -1) << c.error << ": the import hung";
        EXPECT_EQ(result.code, 1) << c.error;
        EXPECT_TRUE(result.err.contains(c.path + QStringLiteral(": ")) &&
                    result.err.contains(QLatin1String(c.error)))
            << result.err.toStdString();
    }
}

TEST_F(HostileInputs, ADocumentWithANulNeverBreaksSearchOrItsRebuild) {
    // Sixteen bytes with the NUL at index 8, between the two words. The document import must
    // accept it (exit code 0), unlike the note import above.
    const QString nul = File(QStringLiteral("nul.txt"), QByteArray("mongoose\0meerkat", 16));
    ASSERT_EQ(
        Cli({QStringLiteral("document"), QStringLiteral("import"), QStringLiteral("--file"), nul})
            .code,
        0);
    // Words on both sides of the NUL are searched, and one search also passes --reindex, so both
    // the search and its rebuild must get past the NUL.
    for (const QStringList& arguments :
         {QStringList{QStringLiteral("meerkat")},
          QStringList{QStringLiteral("meerkat"), QStringLiteral("--reindex")},
          QStringList{QStringLiteral("mongoose")}}) {
        const Result found = Cli(QStringList{QStringLiteral("search")} + arguments);
        EXPECT_EQ(found.code, 0) << found.err.toStdString();
        EXPECT_TRUE(found.out.startsWith(QStringLiteral("document\t"))) << found.out.toStdString();
    }
    // 1001 characters is one over the 1000 limit, and the expected exit code is 2, not the 1 used
    // for failed files.
    const Result tooLong = Cli({QStringLiteral("search"), QString(1001, QLatin1Char('a'))});
    EXPECT_EQ(tooLong.code, 2);
    EXPECT_TRUE(tooLong.err.contains(QStringLiteral("longer than 1000 characters")))
        << tooLong.err.toStdString();
}

TEST_F(HostileInputs, MessagesAreOneLineAndInvisibleMarksShow) {
    // A file name with a line break, named in the error.
    const QString missing = files.filePath(QStringLiteral("two\nlines.txt"));
    const Result failed = Cli({QStringLiteral("note"), QStringLiteral("import"), missing});
    EXPECT_EQ(failed.code, 1);
    EXPECT_TRUE(failed.err.contains(QStringLiteral("two\\nlines.txt: ")))
        << failed.err.toStdString();
    EXPECT_EQ(failed.err.count(QLatin1Char('\n')), 1) << failed.err.toStdString();

    // Zero-width space, left-to-right and right-to-left marks, Arabic letter mark and byte-order
    // mark, each of which is invisible in plain output.
    const QString title = QStringLiteral("pay\u200Bpal \u200Eleft\u200F \u061C\uFEFFend");
    ASSERT_EQ(
        Cli({QStringLiteral("note"), QStringLiteral("add"), QStringLiteral("--title"), title}).code,
        0);
    const Result listed = Cli({QStringLiteral("list"), QStringLiteral("notes")});
    EXPECT_TRUE(listed.out.contains(
        QStringLiteral("\tpay\\u200bpal \\u200eleft\\u200f \\u061c\\ufeffend\t")))
        << listed.out.toStdString();
    // None of the five marks may also appear raw anywhere in the listing.
    for (const QChar mark :
         {QChar(0x200B), QChar(0x200E), QChar(0x200F), QChar(0x061C), QChar(0xFEFF)}) {
        EXPECT_FALSE(listed.out.contains(mark));
    }
}
