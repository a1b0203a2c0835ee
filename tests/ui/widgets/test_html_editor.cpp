/*
 * Tests the HTML editor frame, which hosts a Jodit editor in a Qt WebEngine view, through its
 * public calls and through script run in its page with Eval. Most tests share one frame that the
 * HtmlEditor fixture shows once for the whole suite, so each test sets its own content first and
 * must leave the page usable for the next one. The other tests build their own frames to check
 * load order, broken pages, Enter and Tab inside a form, and when the browser is created or given
 * up. Asynchronous page work is awaited with WaitFor and WaitForPageTimers rather than assumed
 * done.
 */
#include "support/test_support.h"
#include "support/ui_support.h"
#include "support/web_server.h"
#include "ui/widgets/base_form.h"
#include "ui/widgets/html_editor_frame.h"

#include <QApplication>
#include <QDeadlineTimer>
#include <QFile>
#include <QImage>
#include <QLineEdit>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QVBoxLayout>
#include <QWebEnginePage>
#include <QWebEngineView>

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <optional>

using namespace tavlo::ui;

using tavlo::test::Eval;
using tavlo::test::WaitFor;

namespace {

// Used as the timeout for WaitUntilReady, both for the shared frame and for the frames that single
// tests build.
constexpr int kStartMs = 30000; // the first browser of a run starts slowly

// Script expression for the first Jodit instance on the page. With one editor per page, this is
// that editor; it is spliced into other scripts through %1.
const QString kEditor = QStringLiteral("Jodit.instances[Object.keys(Jodit.instances)[0]]");

// Waits until the page has run the timers it set for the next `delay` (a
// script expression of milliseconds): what the page does later than that is
// not caused by what came before.
void WaitForPageTimers(TframFckEditor& frame, const QString& delay = QStringLiteral("0")) {
    // The flag is cleared first, so a true left over from an earlier call cannot end the wait
    // early. A timer with the given delay runs only after the page's timers that were due no
    // later. For example, "2 * defaultTimeout" outlasts the editor's delayed change events. The
    // trailing true gives Eval a plain result.
    Eval(frame, QStringLiteral("window.tavloTimers = false;"
                               " setTimeout(function () { window.tavloTimers = true; }, %1); true")
                    .arg(delay));
    // Polls the flag until the page's own timer has set it.
    WaitFor([&] { return Eval(frame, QStringLiteral("window.tavloTimers")).toBool(); });
}

// Puts the keyboard focus and the caret at the end of the editor's text.
QWidget* FocusEditorAtEnd(TframFckEditor& frame) {
    // Setting focus takes effect only in the active window. The web view's focus proxy is the
    // widget that receives key events, so it is returned for QTest to type into.
    frame.window()->activateWindow();
    QWidget* keys = frame.Browser()->focusProxy();
    keys->setFocus();
    // Widget focus alone does not place the caret inside the editable area. The script does that,
    // so typed keys go after the existing text.
    Eval(frame, QStringLiteral("var j = %1; j.s.focus(); j.s.setCursorIn(j.editor, false); true")
                    .arg(kEditor));
    return keys;
}

// Names a different editor page for the frames made while it lives.
class EditorPageOverride {
public:
    // Frames read this variable when they load their page, so it must be set before the frame is
    // built and stay set while the frame lives.
    explicit EditorPageOverride(const QString& path) {
        qputenv("TAVLO_EDITOR_PAGE", path.toLocal8Bit());
    }
    ~EditorPageOverride() { qunsetenv("TAVLO_EDITOR_PAGE"); }
};

// One editor shown for the whole suite: starting a browser is slow.
class HtmlEditor : public ::testing::Test {
protected:
    // The result of WaitUntilReady is not asserted here. Instead, SetUp checks PageReady, so a
    // failed start makes each test fail with a message.
    static void SetUpTestSuite() {
        frame_ = new TframFckEditor;
        frame_->resize(800, 600);
        frame_->show();
        frame_->WaitUntilReady(kStartMs);
    }
    // frame_ has no parent widget, so the suite owns it and deletes it here.
    static void TearDownTestSuite() {
        delete frame_;
        frame_ = nullptr;
    }
    void SetUp() override { ASSERT_TRUE(frame_->PageReady()) << "the editor page did not start"; }

    static TframFckEditor& Frame() { return *frame_; }

private:
    // Content and mode carry over from one test to the next, because all fixture tests share this
    // instance.
    static TframFckEditor* frame_;
};

TframFckEditor* HtmlEditor::frame_ = nullptr;

} // namespace

// Bands of points map to zoom levels: 1–8 give 0, 9–13 give 1, 14–17 give 2, 18–23 give 3, and 24
// or more give 4. The cases sit on both edges of each band. Level 2 is the normal size (factor
// 1.0), and each higher level gives a strictly larger factor.
TEST(HtmlEditorZoom, FontSizesGiveTheZoomLevels) {
    const struct {
        int points;
        int level;
    } cases[] = {{1, 0},  {8, 0},  {9, 1},  {13, 1}, {14, 2},
                 {17, 2}, {18, 3}, {23, 3}, {24, 4}, {72, 4}};
    for (const auto& c : cases) {
        EXPECT_EQ(TframFckEditor::ZoomLevelFor(c.points), c.level) << c.points << " points";
    }
    EXPECT_DOUBLE_EQ(TframFckEditor::ZoomFactorFor(2), 1.0);
    for (int level = 1; level <= 4; ++level) {
        EXPECT_LT(TframFckEditor::ZoomFactorFor(level - 1), TframFckEditor::ZoomFactorFor(level));
    }
}

TEST_F(HtmlEditor, NotesComeBackAsWritten) {
    const QString rich = QStringLiteral(
        "<h2 class=\"title\">Plan 计划</h2>"
        "<p class=\"lead\" style=\"color: red; font-family: Verdana;\">Hello <b>bold</b> "
        "<i>it</i> <u>under</u> &amp; \"double\" 'single' 中文 &lt;tag&gt;&nbsp;end</p>"
        "<table border=\"1\" style=\"width: 50%;\"><tbody><tr><th>名称</th><td colspan=\"2\">"
        "a</td></tr></tbody></table>"
        "<p><img src=\"data:image/png;base64,iVBORw0KGgo=\" alt=\"pic\" width=\"10\"> "
        "<a href=\"https://example.com/?a=1&amp;b=2\" target=\"_blank\" title=\"x\">link</a>"
        "</p><ul><li>one</li><li>two<ol><li>deep</li></ol></li></ul>");
    // written is passed to SetContent, and expected is what GetContent must return afterwards.
    const struct {
        const char* name;
        QString written;
        QString expected; // the browser's spelling of the same markup
    } cases[] = {
        {"rich note", rich, rich},
        {"bare text, empty elements",
         QStringLiteral("Hello <b>x</b><br>second line<span class=\"m\"></span><p></p>"),
         QStringLiteral("Hello <b>x</b><br>second line<span class=\"m\"></span><p></p>")},
        {"old upper-case markup",
         QStringLiteral("<TABLE BORDER=1><TR><TD>a<TD>b</TABLE><FONT COLOR=red>c</FONT>"),
         QStringLiteral("<table border=\"1\"><tbody><tr><td>a</td><td>b</td></tr></tbody></table>"
                        "<font color=\"red\">c</font>")},
        {"empty", QString(), QString()},
    };
    // In the upper-case case, the unclosed TD and TR are closed, tbody is added, the tags are
    // lower-cased and the attributes are quoted. The empty case checks that a null string
    // round-trips to an empty one. Setting content must never count as an edit.
    for (const auto& c : cases) {
        Frame().SetContent(c.written);
        EXPECT_EQ(Frame().GetContent(), c.expected) << c.name;
        EXPECT_FALSE(Frame().IsDirty()) << c.name << ": loading is not a change";
    }
}

TEST_F(HtmlEditor, ContentRunsNoScriptAndStaysOnThePage) {
    const QString hostile = QStringLiteral(
        "<p class=\"keep\">text</p>"
        "<img src=\"missing.png\" onerror=\"window.tavloHit = 1; document.title = 'pwned'\">"
        "<script>window.tavloHit = 2; document.title = 'pwned';</script>"
        "<svg onload=\"window.tavloHit = 3\"></svg>"
        "<a href=\"javascript:window.tavloHit = 4\">go</a>"
        "<iframe srcdoc=\"<script>parent.tavloHit = 5;</script>\"></iframe>"
        "<object data=\"data:text/html,<script>parent.tavloHit = 6</script>\"></object>"
        "<meta http-equiv=\"refresh\" content=\"0; url=https://example.invalid/\">"
        "<table><tbody><tr><td>cell</td></tr></tbody></table>");
    // The URL and title are taken before loading, so any navigation or title change caused by the
    // content can be detected.
    const QUrl page = Frame().Browser()->url();
    const QString title = Frame().Browser()->title();
    Frame().SetContent(hostile);
    // Handlers fire while the content loads: wait until the missing picture
    // has failed, and for the timers the content's load set.
    EXPECT_TRUE(WaitFor([&] {
        // complete turns true once an image has loaded or failed. missing.png fails, so its
        // onerror handler would have run by the time this holds.
        return Eval(Frame(), QStringLiteral("Array.prototype.every.call(%1.editor."
                                            "querySelectorAll('img'), function (i) {"
                                            " return i.complete; })")
                                 .arg(kEditor))
            .toBool();
    }));
    // Also lets any zero-delay timers that the content set run before the checks.
    WaitForPageTimers(Frame());
    // String() turns an unset global into "undefined". Any number means one of the handlers ran,
    // and the number tells which one.
    EXPECT_EQ(Eval(Frame(), QStringLiteral("String(window.tavloHit)")).toString(),
              QStringLiteral("undefined"));
    EXPECT_EQ(Frame().Browser()->title(), title);
    EXPECT_EQ(Frame().Browser()->url(), page);
    // The note is data: every element of it is kept as written.
    EXPECT_EQ(Frame().GetContent(), hostile);

    // Nothing moves the editor away from its page.
    Eval(Frame(), QStringLiteral("location.href = 'https://example.invalid/'; true"));
    // A navigation attempt from the page's own script must leave the URL, the ready state and the
    // content unchanged.
    WaitForPageTimers(Frame());
    EXPECT_EQ(Frame().Browser()->url(), page);
    EXPECT_TRUE(Frame().PageReady());
    EXPECT_EQ(Frame().GetContent(), hostile);
}

// The same file is loaded twice: once over HTTP from a local server, and once through a file URL.
// naturalWidth stays 0 until a picture has decoded, so "7,7" means both arrived.
TEST_F(HtmlEditor, PicturesComeFromDiskAndTheWeb) {
    QTemporaryDir dir;
    QImage picture(7, 5, QImage::Format_RGB32);
    picture.fill(Qt::blue);
    ASSERT_TRUE(picture.save(dir.filePath(QStringLiteral("p.png"))));
    tavlo::test::LocalWebServer server(dir.path());
    ASSERT_TRUE(server.Started()) << server.Error();
    Frame().SetContent(
        QStringLiteral("<p><img id=\"web\" src=\"%1\"><img id=\"disk\" src=\"%2\"></p>")
            .arg(server.Url(QStringLiteral("/p.png")),
                 QUrl::fromLocalFile(dir.filePath(QStringLiteral("p.png"))).toString()));
    const QString widths =
        QStringLiteral("var e = %1.editor; [e.querySelector('#web').naturalWidth,"
                       " e.querySelector('#disk').naturalWidth].join(',')")
            .arg(kEditor);
    // On timeout, the message shows the last widths that were read.
    EXPECT_TRUE(WaitFor([&] { return Eval(Frame(), widths).toString() == QLatin1String("7,7"); }))
        << Eval(Frame(), widths).toString().toStdString();
}

// The content is set and the dirty flag reset, then the test waits twice the editor's
// defaultTimeout. This lets delayed change events from SetContent fire before the flag is checked
// again.
TEST_F(HtmlEditor, TypingMarksTheContentDirty) {
    Frame().SetContent(QStringLiteral("<p>ab</p>"));
    Frame().ResetDirty();
    EXPECT_FALSE(Frame().IsDirty());
    // The editor's delayed change events are not the user's.
    WaitForPageTimers(Frame(), QStringLiteral("2 * %1.defaultTimeout").arg(kEditor));
    EXPECT_FALSE(Frame().IsDirty());

    // The spies are made after the wait, so they count only what the typing causes.
    QSignalSpy edits(&Frame(), &TframFckEditor::EditNotification);
    QSignalSpy changed(&Frame(), &TframFckEditor::ContentChanged);
    QWidget* keys = FocusEditorAtEnd(Frame());
    QTest::keyClicks(keys, QStringLiteral("xy"));
    EXPECT_TRUE(WaitFor([&] { return Frame().GetContent() == QLatin1String("<p>abxy</p>"); }))
        << Frame().GetContent().toStdString();
    EXPECT_TRUE(Frame().IsDirty());
    // One EditNotification comes per key. ContentChanged arrives later and only once for both
    // keys, so it is awaited.
    EXPECT_EQ(edits.count(), 2);
    EXPECT_TRUE(WaitFor([&] { return changed.count() == 1; }));

    Frame().ResetDirty();
    EXPECT_FALSE(Frame().IsDirty());
    // Arrow keys move the caret and change nothing.
    QTest::keyClick(keys, Qt::Key_Left);
    // The caret move must neither set the flag nor send an edit notification.
    EXPECT_FALSE(Frame().IsDirty());
    EXPECT_EQ(edits.count(), 2);
}

TEST_F(HtmlEditor, EditsInTheSourceViewAreRead) {
    Frame().SetContent(QStringLiteral("<p>old</p>"));
    // This switches to source mode and writes into the mirror's text field. It then dispatches an
    // input event, as typing there would.
    Eval(Frame(), QStringLiteral("var j = %1; j.setMode(Jodit.MODE_SOURCE);"
                                 " var m = j.container.querySelector('.jodit-source__mirror');"
                                 " m.value = '<p>typed <em>there</em></p>';"
                                 " m.dispatchEvent(new Event('input', {bubbles: true})); true")
                      .arg(kEditor));
    // Read at once, before the source view passed its text on by itself.
    EXPECT_EQ(Frame().GetContent(), QStringLiteral("<p>typed <em>there</em></p>"));
    // A change made in the source view counts as an edit.
    EXPECT_TRUE(Frame().IsDirty());
    // Back to WYSIWYG, so the shared frame is in its normal mode for later tests.
    Eval(Frame(), QStringLiteral("%1.setMode(Jodit.MODE_WYSIWYG); true").arg(kEditor));
}

TEST_F(HtmlEditor, FontSizeZoomsThePage) {
    // By the band table, 24 points gives level 4, 10 gives level 1, and 14 gives level 2, whose
    // factor is 1.0.
    Frame().SetFontSize(24);
    EXPECT_EQ(Frame().ZoomLevel(), 4);
    EXPECT_DOUBLE_EQ(Frame().Browser()->zoomFactor(), TframFckEditor::ZoomFactorFor(4));
    Frame().SetFontSize(10);
    EXPECT_DOUBLE_EQ(Frame().Browser()->zoomFactor(), TframFckEditor::ZoomFactorFor(1));
    Frame().SetFontSize(14);
    EXPECT_DOUBLE_EQ(Frame().Browser()->zoomFactor(), 1.0);
}

// This frame is never shown. Even so, after SetContent returns, the page has completed exactly
// once and holds the last content set.
TEST(HtmlEditorPage, ContentSetBeforeThePageCompletedIsNotLost) {
    TframFckEditor frame;
    QSignalSpy completed(&frame, &TframFckEditor::PageCompleted);
    EXPECT_FALSE(frame.Loaded());
    frame.SetContent(QStringLiteral("<p>first</p>"));
    frame.SetContent(QStringLiteral("<p>second 第二</p>"));
    EXPECT_TRUE(frame.Loaded());
    EXPECT_EQ(frame.GetContent(), QStringLiteral("<p>second 第二</p>")) << "the last set wins";
    EXPECT_EQ(completed.count(), 1);
    EXPECT_FALSE(frame.IsDirty());

    // Loading the page again (the activity editor does) takes the next content too.
    frame.LoadEditorPage();
    frame.SetContent(QStringLiteral("<p>third</p>"));
    EXPECT_EQ(frame.GetContent(), QStringLiteral("<p>third</p>"));
    EXPECT_EQ(completed.count(), 2);
}

// Two broken setups are tested: a page path inside a directory that does not exist, and a page
// holding a stale field but none of the editor's script.
TEST(HtmlEditorPage, AMissingOrBrokenPageReadsEmptyAndLosesNothing) {
    QTemporaryDir dir;
    const QString plain = dir.filePath(QStringLiteral("plain.htm"));
    QFile file(plain);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    // A page without the editor's functions, with a stale field to read.
    file.write("<html><body><input id=\"tDesc1\" value=\"stale\"></body></html>");
    file.close();
    const struct {
        const char* name;
        QString page;
    } cases[] = {
        {"missing page", dir.filePath(QStringLiteral("none/fckeditor_basic.htm"))},
        {"page without the editor", plain},
    };
    for (const auto& c : cases) {
        // page is declared before frame, so the variable stays set for the frame's whole life and
        // is unset only after the frame is destroyed.
        EditorPageOverride page(c.page);
        TframFckEditor frame;
        QSignalSpy failed(&frame, &TframFckEditor::PageFailed);
        EXPECT_FALSE(frame.WaitUntilReady(kStartMs)) << c.name;
        EXPECT_EQ(frame.GetContent(), QString()) << c.name;
        EXPECT_TRUE(frame.PageBroken()) << c.name;
        EXPECT_FALSE(frame.IsDirty()) << c.name;
        // Saving from a broken editor must not wipe the item's stored HTML.
        frame.SetContent(QStringLiteral("<p>stored 内容</p>"));
        frame.ResetDirty();
        EXPECT_EQ(frame.GetContent(), QStringLiteral("<p>stored 内容</p>")) << c.name;
        // Reloading a broken page clears that kept text and leaves the frame broken. The failure
        // signal may come once per load, hence at least one.
        frame.LoadEditorPage();
        EXPECT_EQ(frame.GetContent(), QString()) << c.name;
        EXPECT_TRUE(frame.PageBroken()) << c.name;
        EXPECT_GE(failed.count(), 1) << c.name;
    }
}

// A line edit before and one after the frame, in a TfrmBaseForm. Return and Tab sent to the editor
// must edit its text rather than be taken by the form.
TEST(HtmlEditorPage, EnterAndTabReachTheEditorInsideAForm) {
    TfrmBaseForm form;
    auto* layout = new QVBoxLayout(&form);
    auto* title = new QLineEdit(&form);
    auto* frame = new TframFckEditor(&form);
    auto* after = new QLineEdit(&form);
    layout->addWidget(title);
    layout->addWidget(frame);
    layout->addWidget(after);
    form.resize(700, 500);
    form.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
    ASSERT_TRUE(frame->WaitUntilReady(kStartMs));
    frame->SetContent(QStringLiteral("<p>ab</p>"));
    ASSERT_EQ(frame->GetContent(), QStringLiteral("<p>ab</p>"));

    QWidget* keys = FocusEditorAtEnd(*frame);
    QTest::keyClick(keys, Qt::Key_Return);
    QTest::keyClicks(keys, QStringLiteral("cd"));
    QTest::keyClick(keys, Qt::Key_Tab);
    QTest::keyClicks(keys, QStringLiteral("e"));
    // Waits for the last typed key before checking the whole result.
    EXPECT_TRUE(WaitFor([&] { return frame->GetContent().endsWith(QLatin1String("e</p>")); }));
    const QString content = frame->GetContent();
    // Return must have started a new paragraph after "ab", and Tab must have inserted a
    // non-breaking space.
    EXPECT_TRUE(content.startsWith(QLatin1String("<p>ab</p><p>cd"))) << content.toStdString();
    EXPECT_TRUE(content.contains(QLatin1String("&nbsp;"))) << content.toStdString();
    // Focus stays in the editor, which shows that Tab did not move on to the next field.
    EXPECT_TRUE(keys->hasFocus());
    EXPECT_FALSE(after->hasFocus());
    EXPECT_TRUE(frame->IsDirty());
}

// The first block checks that the browser is made only on demand.
TEST(HtmlEditorLifetime, TheBrowserComesWhenNeededAndAPreviewOutOfSightGivesItUp) {
    {
        // In a form whose first field has the focus, as in the item editors.
        QWidget form;
        auto* layout = new QVBoxLayout(&form);
        auto* title = new QLineEdit(&form);
        auto* frame = new TframFckEditor(&form);
        layout->addWidget(title);
        layout->addWidget(frame);
        form.resize(400, 300);
        form.show();
        form.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&form));
        TframFckEditor& editor = *frame;
        EXPECT_FALSE(editor.HasBrowser()) << "nothing shown yet";
        // Setting empty content must not create the browser.
        editor.SetContent(QString());
        EXPECT_FALSE(editor.HasBrowser()) << "an empty item needs no browser";
        EXPECT_EQ(editor.GetContent(), QString());
        EXPECT_FALSE(editor.IsDirty());
        // Clicking or tabbing into the empty page is the wish to write.
        editor.setFocus();
        EXPECT_TRUE(WaitFor([&] { return editor.HasBrowser(); }));
    }

    const int delay = TframFckEditor::ReleaseDelayMs();
    // ReleaseDelayMs returns a writable setting. A zero delay lets a hidden preview give up its
    // browser at once. The old value is restored at the end.
    TframFckEditor::ReleaseDelayMs() = 0;
    const QString note = QString::fromUtf8("<p>kept <b>中文</b></p>");
    TframFckEditor preview;
    preview.SetReadOnly(true);
    preview.resize(400, 300);
    preview.show();
    // Content that is not empty needs the browser at once, because the preview is shown.
    preview.SetContent(note);
    EXPECT_TRUE(preview.HasBrowser());
    ASSERT_TRUE(preview.WaitUntilReady(kStartMs));
    // A read-only frame that is out of sight gives up its browser.
    preview.hide();
    EXPECT_TRUE(WaitFor([&] { return !preview.HasBrowser(); }));
    // Shown again, it makes a new browser and reloads the same note.
    preview.show();
    EXPECT_TRUE(preview.HasBrowser()) << "shown again, the note comes back";
    ASSERT_TRUE(preview.WaitUntilReady(kStartMs));
    EXPECT_EQ(preview.GetContent(), note);

    // An editor that takes edits keeps its browser, whatever was typed.
    TframFckEditor editor;
    // This frame is not read-only. After hiding it, two passes of the event loop give any
    // zero-delay release its chance, yet the browser must stay.
    editor.show();
    editor.SetContent(note);
    editor.hide();
    QCoreApplication::processEvents();
    QCoreApplication::processEvents();
    EXPECT_TRUE(editor.HasBrowser());
    TframFckEditor::ReleaseDelayMs() = delay;
}
