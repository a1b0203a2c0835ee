/*
 * Checks the note export and import helpers: ExportFileName turns a note title into a file name,
 * ExportNotes writes one page per note into a folder, and ReadNotePage turns a page or a text file
 * back into a title and content. Pages written by ExportNotes are read back with ReadNotePage and
 * must give the same note. Failures come back in the result per note, not as one error for the
 * whole run.
 */
#include "managers/note_export.h"

#include "support/test_support.h"

#include <QDir>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace tavlo {
namespace {

// The cases show that reserved characters and tabs each become a space, leading dots are dropped,
// and a blank title falls back to "Untitled". The last check shows a 500-character title is cut to
// 60.
TEST(NoteExport, FileNamesAreSafeAndNeverEmpty) {
    const struct {
        const char* title;
        const char* name;
    } cases[] = {
        {"Plain", "Plain"},        {"a/b\\c:d*e?f\"g<h>i|j", "a b c d e f g h i j"},
        {"  ", "Untitled"},        {"..hidden", "hidden"},
        {"tab\there", "tab here"}, {"会议记录 \"第一\"", "会议记录 第一"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(ExportFileName(QString::fromUtf8(c.title)), QString::fromUtf8(c.name)) << c.title;
    }
    EXPECT_EQ(ExportFileName(QString(500, QLatin1Char('x'))).size(), 60);
}

TEST(NoteExport, WritesOnePagePerNoteAndNeverOverwrites) {
    QTemporaryDir dir;
    // Plan.htm already exists, so both "Plan" notes must take other names. The expected names show
    // a 1 added to the stem each time a name is taken, giving Plan1 and then Plan11.
    const QString taken = dir.filePath(QStringLiteral("Plan.htm"));
    test::WriteFile(taken, "keep me");
    const std::vector<TNoteExport> notes = {
        {QStringLiteral("Plan"), QStringLiteral("<p>first <b>bold</b></p>")},
        {QStringLiteral("Plan"), QStringLiteral("<table><tr><td>second</td></tr></table>")},
        {QStringLiteral("<Tom & \"Jerry\">"), QString::fromUtf8("<p>中文</p>")},
    };
    const TExportResult result = ExportNotes(dir.path(), notes);
    EXPECT_TRUE(result.Failed.isEmpty()) << result.Failed.join(QLatin1Char('\n')).toStdString();
    ASSERT_EQ(result.Written.size(), 3);
    EXPECT_EQ(test::ReadFile(taken), QByteArray("keep me"));
    EXPECT_EQ(QFileInfo(result.Written[0]).fileName(), QStringLiteral("Plan1.htm"));
    EXPECT_EQ(QFileInfo(result.Written[1]).fileName(), QStringLiteral("Plan11.htm"));
    // The brackets and quotes are removed from the file name, but the ampersand is kept.
    EXPECT_EQ(QFileInfo(result.Written[2]).fileName(), QStringLiteral("Tom & Jerry.htm"));

    const QByteArray bytes = test::ReadFile(result.Written[2]);
    // A byte-order mark, so browsers read UTF-8; the title escaped.
    EXPECT_TRUE(
        bytes.startsWith("\xEF\xBB\xBF<html><head><title>&lt;Tom &amp; &quot;Jerry&quot;&gt;"
                         "</title></head>"))
        << bytes.left(80).toStdString();
    const QString page = QString::fromUtf8(bytes);
    EXPECT_TRUE(page.contains(QStringLiteral("<style type=\"text/css\">")));
    EXPECT_TRUE(page.contains(QString::fromUtf8("<p>中文</p>")));
    EXPECT_TRUE(QString::fromUtf8(test::ReadFile(result.Written[1]))
                    .contains(QStringLiteral("<table><tr><td>second</td></tr></table>")));
}

// The title and content round-trip exactly, including non-ASCII text and the newline between
// paragraphs.
TEST(NoteExport, AnExportedPageReadsBackAsTheSameNote) {
    const std::vector<TNoteExport> notes = {
        {QStringLiteral("Plan"), QStringLiteral("<p>first <b>bold</b></p>")},
        {QStringLiteral("<Tom & \"Jerry\">"), QString::fromUtf8("<p>中文</p>\n<p>two</p>")},
        {QString::fromUtf8("会议记录"), QStringLiteral("<table><tr><td>x</td></tr></table>")},
    };
    QTemporaryDir dir;
    const TExportResult result = ExportNotes(dir.path(), notes);
    ASSERT_EQ(result.Written.size(), 3);
    for (size_t i = 0; i < notes.size(); ++i) {
        const QString path = result.Written[static_cast<qsizetype>(i)];
        const TNoteExport read = ReadNotePage(test::ReadFile(path), path);
        EXPECT_EQ(read.Title, notes[i].Title);
        EXPECT_EQ(read.Content, notes[i].Content);
    }
}

// A page without a title takes the file's base name. An HTML page keeps all of its bytes as
// content, with the title's entities decoded. A text file becomes one paragraph per line: CRLF
// splits lines, < and > are escaped, and a leading UTF-8 byte-order mark is dropped.
TEST(NoteExport, OtherPagesAndTextFilesBecomeNotes) {
    const struct {
        const char* bytes;
        const char* file;
        const char* title;
        const char* content;
    } cases[] = {
        {"<html><body><p>no title</p></body></html>", "/in/Trip.html", "Trip", "<p>no title</p>"},
        {"<!DOCTYPE html><TITLE>A &amp; B</TITLE><p>bare</p>", "/in/x.txt", "A & B",
         "<!DOCTYPE html><TITLE>A &amp; B</TITLE><p>bare</p>"},
        {"line <1>\r\n北京", "/in/list.txt", "list", "<p>line &lt;1&gt;</p>\n<p>北京</p>\n"},
        {"\xEF\xBB\xBFplain", "/in/notes.md", "notes", "<p>plain</p>\n"},
    };
    for (const auto& c : cases) {
        const TNoteExport note = ReadNotePage(QByteArray(c.bytes), QString::fromUtf8(c.file));
        EXPECT_EQ(note.Title, QString::fromUtf8(c.title)) << c.file;
        EXPECT_EQ(note.Content, QString::fromUtf8(c.content)) << c.file;
    }
}

// The target folder does not exist, so each of the two notes is reported as a failure. The last
// check shows the folder is not created as a side effect.
TEST(NoteExport, AFolderThatCannotBeWrittenIsReportedPerNote) {
    QTemporaryDir dir;
    const TExportResult result = ExportNotes(
        dir.filePath(QStringLiteral("missing")),
        {{QStringLiteral("a"), QStringLiteral("x")}, {QStringLiteral("b"), QStringLiteral("y")}});
    EXPECT_TRUE(result.Written.isEmpty());
    EXPECT_EQ(result.Failed.size(), 2);
    EXPECT_TRUE(QDir(dir.path()).isEmpty());
}

} // namespace
} // namespace tavlo
