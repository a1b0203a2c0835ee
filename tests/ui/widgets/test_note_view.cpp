/*
 * Tests the note view widget. One table-driven test checks which HTML the static CanShow accepts
 * for the view's own drawing and which it leaves to the browser. Another loads a note whose
 * pictures come from an inline data address, a local file and a local web server, then checks what
 * the view's document holds for each address. PngOf makes the picture bytes for every source, and
 * PictureSize reads back the loaded image, so results are judged by document resources rather than
 * by painting. The web picture arrives later, so that check polls while events run.
 */
#include "support/web_server.h"
#include "ui/widgets/note_view.h"

#include <QBuffer>
#include <QImage>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBlock>
#include <QTextDocument>

#include <gtest/gtest.h>

using namespace tavlo::ui;

namespace {

// Encodes a solid blue RGB32 image of the given size as PNG bytes entirely in memory, through a
// QBuffer that writes into the returned array. This lets a test write the picture to disk, serve
// it or embed it as base64 without keeping an image file.
QByteArray PngOf(const QSize& size) {
    QImage picture(size, QImage::Format_RGB32);
    picture.fill(Qt::blue);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    picture.save(&buffer, "PNG");
    return bytes;
}

// The size of the picture the view shows at that address, or none.
QSize PictureSize(TNoteView& view, const QString& address) {
    // QTextDocument::resource gives back whatever the document holds for the URL. A missing or
    // non-image resource converts to a null QImage, which is mapped to an invalid QSize, so
    // comparing with QSize() means nothing was shown for that address.
    const QImage shown =
        view.document()->resource(QTextDocument::ImageResource, QUrl(address)).value<QImage>();
    return shown.isNull() ? QSize() : shown.size();
}

} // namespace

// Each case pairs some markup with the answer CanShow must give, and the html is streamed into the
// failure message so a broken case names itself. The accepted cases span inline formatting,
// headings, nested lists, tables with spans, upper-case unclosed legacy tags, inline images, plain
// links, loose text and the empty string. The refused cases carry font families, style sheets,
// scripts, event attributes, a script address behind a leading space, frames, svg, comments,
// floats, backgrounds and video.
TEST(NoteView, DrawsWrittenNotesAndLeavesTheRestToTheBrowser) {
    const struct {
        const char* html;
        bool drawn;
    } cases[] = {
        {"<p>Hello <b>bold</b> <i>it</i> <u>under</u> &amp; 中文</p>", true},
        {"<h2 class=\"title\">Plan</h2><ul><li>one<ol><li>deep</li></ol></li></ul>", true},
        {"<table border=\"1\" style=\"width: 50%;\"><tbody><tr><th>名称</th>"
         "<td colspan=\"2\">a</td></tr></tbody></table>",
         true},
        {"<TABLE BORDER=1><TR><TD>a<TD>b</TABLE><FONT COLOR=red>c</FONT>", true},
        {"<p><img src=\"data:image/png;base64,iVBORw0KGgo=\" alt=\"pic\" width=\"10\"> "
         "<a href=\"https://example.com/?a=1&amp;b=2\" target=\"_blank\">link</a></p>",
         true},
        {"Hello <b>x</b><br>second line<span class=\"m\"></span><p></p>", true},
        {"", true},
        // A family not installed falls back differently in the browser.
        {"<p style=\"color: red; font-family: Verdana;\">x</p>", false},
        {"<font face=\"Arial\">x</font>", false},
        {"<style>p { color: green; }</style><p>x</p>", false},
        {"<p>x</p><script>alert(1)</script>", false},
        {"<img src=\"a.png\" onerror=\"alert(1)\">", false},
        {"<a href=\" javascript:alert(1)\">go</a>", false},
        {"<iframe srcdoc=\"x\"></iframe>", false},
        {"<svg onload=\"x\"></svg>", false},
        {"<!-- note --><p>x</p>", false},
        {"<div style=\"float: left; background: url(x.png)\">x</div>", false},
        {"<video src=\"a.mp4\"></video>", false},
    };
    // fromUtf8 is needed because some literals hold non-ASCII text.
    for (const auto& c : cases) {
        EXPECT_EQ(TNoteView::CanShow(QString::fromUtf8(c.html)), c.drawn) << c.html;
    }
}

// The same 7x5 file is reached once by a file address and once through the server rooted at the
// temporary folder, while a 3x2 picture travels inline as base64. The differing sizes show which
// bytes reached each address.
TEST(NoteView, ShowsPicturesFromTheNoteTheDiskAndTheWeb) {
    QTemporaryDir dir;
    QFile file(dir.filePath(QStringLiteral("p.png")));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(PngOf(QSize(7, 5)));
    file.close();
    // The server serves the temporary folder, so "/p.png" maps to the file written above; Error
    // explains a failed start in the assertion message.
    tavlo::test::LocalWebServer server(dir.path());
    ASSERT_TRUE(server.Started()) << server.Error();

    const QString inside = QStringLiteral("data:image/png;base64,") +
                           QString::fromLatin1(PngOf(QSize(3, 2)).toBase64());
    const QString onDisk = QUrl::fromLocalFile(file.fileName()).toString();
    const QString onTheWeb = server.Url(QStringLiteral("/p.png"));
    TNoteView view;
    view.resize(400, 300);
    view.show();
    // QString::arg with three strings fills %1 to %3 in one pass, so a percent sign inside one
    // address can never be substituted by a later argument.
    view.ShowNote(QStringLiteral("<p>text <img src=\"%1\"> <img src=\"%2\"> <img src=\"%3\"></p>")
                      .arg(inside, onDisk, onTheWeb));
    // The inline and disk pictures are checked straight after ShowNote with no waiting, so the
    // view must have them loaded by the time ShowNote returns.
    EXPECT_EQ(PictureSize(view, inside), QSize(3, 2));
    EXPECT_EQ(PictureSize(view, onDisk), QSize(7, 5));
    // The web picture comes later, without holding the window up.
    EXPECT_TRUE(QTest::qWaitFor([&] { return PictureSize(view, onTheWeb) == QSize(7, 5); }, 10000));
    // The paragraph's text must still lead the document, so the pictures were added beside the
    // text rather than in place of it.
    EXPECT_TRUE(view.toPlainText().startsWith(QStringLiteral("text")));

    // Another note, then this one again: its web picture is there at once.
    const QString note = view.Note();
    view.ShowNote(QStringLiteral("<p>other</p>"));
    view.ShowNote(note);
    EXPECT_EQ(PictureSize(view, onTheWeb), QSize(7, 5));
    // A device or a folder is never read as a picture.
    view.ShowNote(QStringLiteral("<img src=\"file:///dev/zero\"><img src=\"%1\">")
                      .arg(QUrl::fromLocalFile(dir.path()).toString()));
    // An invalid size means no image was stored for the device address. Only that address is
    // checked here.
    EXPECT_EQ(PictureSize(view, QStringLiteral("file:///dev/zero")), QSize());
}
