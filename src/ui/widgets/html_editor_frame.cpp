#include "html_editor_frame.h"

#include "core/paths.h"
#include "ui/widgets/message_boxes.h"

#include <QChildEvent>
#include <QCoreApplication>
#include <QEventLoop>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QKeyEvent>
#include <QPainter>
#include <QPointer>
#include <QTimer>
#include <QVBoxLayout>
#include <QWebEngineNewWindowRequest>
#include <QWebEnginePage>
#include <QWebEngineProfile>
#include <QWebEngineSettings>
#include <QWebEngineView>

#include <functional>
#include <memory>

namespace tavlo::ui {

namespace {

// The page's own script announces the user's first change with this line.
const QString kChangedMarker = QStringLiteral("tavlo-editor:changed");

// The page check is repeated for a second while the editor inside the page
// starts up.
constexpr int kCheckIntervalMs = 100;
constexpr int kCheckAttempts = 10;

// A text as a JavaScript string literal.
QString JsString(const QString& text) {
    const QByteArray json = QJsonDocument(QJsonArray{text}).toJson(QJsonDocument::Compact);
    return QString::fromUtf8(json.mid(1, json.size() - 2));
}

bool IsLetterKey(int key) {
    return key >= Qt::Key_A && key <= Qt::Key_Z;
}

// Keys that change the text when typed into the editor: printable keys without
// a command modifier, the line and deletion keys, and the letter shortcuts
// (paste, cut, undo, ...).
bool IsEditingKey(const QKeyEvent* event) {
    const int key = event->key();
    switch (key) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Tab:
    case Qt::Key_Backspace:
    case Qt::Key_Delete:
        return true;
    default:
        break;
    }
    if (IsLetterKey(key)) {
        return true;
    }
    const bool command =
        (event->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier)) != 0;
    if (command) {
        return false;
    }
    const QString text = event->text();
    return (key >= Qt::Key_Space && key <= Qt::Key_ydiaeresis) ||
           (!text.isEmpty() && text.at(0).isPrint());
}

} // namespace

void PrepareWebEngine() {
    QByteArray flags = qgetenv("QTWEBENGINE_CHROMIUM_FLAGS");
    if (!flags.contains("--renderer-process-limit")) {
        flags += flags.isEmpty() ? "" : " ";
        flags += "--renderer-process-limit=1";
        qputenv("QTWEBENGINE_CHROMIUM_FLAGS", flags);
    }
    if (!QFileInfo::exists(QStringLiteral("/dev/dri"))) {
        if (!qEnvironmentVariableIsSet("QT_XCB_GL_INTEGRATION")) {
            qputenv("QT_XCB_GL_INTEGRATION", "none");
        }
        if (!qEnvironmentVariableIsSet("QT_QUICK_BACKEND")) {
            qputenv("QT_QUICK_BACKEND", "software");
        }
    }
}

// The empty page an editor shows before its browser comes: white, with the
// editor's invitation to write where the editor would show it.
class TEmptyPage : public QWidget {
public:
    explicit TEmptyPage(TframFckEditor* editor)
        : QWidget(editor)
        , editor_(editor) {}

protected:
    void paintEvent(QPaintEvent* event) override {
        QWidget::paintEvent(event);
        if (editor_->ReadOnly()) {
            return;
        }
        QPainter painter(this);
        painter.setPen(palette().color(QPalette::PlaceholderText));
        painter.drawText(rect().adjusted(8, 8, -8, -8), Qt::AlignLeft | Qt::AlignTop,
                         TframFckEditor::tr("Start writing..."));
    }

private:
    TframFckEditor* editor_;
};

// The browser page of the editor: it stays on the editor page, opens no
// windows, and asks for files through the program's own picker.
class TEditorWebPage : public QWebEnginePage {
public:
    explicit TEditorWebPage(QObject* parent)
        : QWebEnginePage(TframFckEditor::EditorProfile(), parent) {
        connect(this, &QWebEnginePage::newWindowRequested, this,
                [](QWebEngineNewWindowRequest& request) {
                    // A link the user opens on purpose goes to the desktop's
                    // browser or mail program; nothing else leaves the page.
                    const QString scheme = request.requestedUrl().scheme().toLower();
                    if (request.isUserInitiated() &&
                        (scheme == QLatin1String("http") || scheme == QLatin1String("https") ||
                         scheme == QLatin1String("mailto"))) {
                        OpenExternal(request.requestedUrl());
                    }
                });
    }

    // The next main-frame navigation the frame itself starts.
    void ExpectNavigation(const QUrl& url) { expected_ = url; }

    std::function<void()> OnChanged;

protected:
    bool acceptNavigationRequest(const QUrl& url, NavigationType type, bool isMainFrame) override {
        Q_UNUSED(type);
        if (!isMainFrame) {
            return url.scheme() == QLatin1String("about");
        }
        // Only the editor page itself is ever shown: links, refreshes and
        // scripts in a note never take the editor elsewhere.
        if (!expected_.isEmpty() &&
            url.adjusted(QUrl::RemoveFragment) == expected_.adjusted(QUrl::RemoveFragment)) {
            expected_.clear();
            return true;
        }
        return false;
    }

    void javaScriptConsoleMessage(JavaScriptConsoleMessageLevel level, const QString& message,
                                  int lineNumber, const QString& sourceID) override {
        Q_UNUSED(lineNumber);
        // Messages from the content (refused scripts and the like) are noise.
        if (level == InfoMessageLevel && message == kChangedMarker &&
            sourceID.endsWith(QLatin1String("/fckeditor_basic.js")) && OnChanged) {
            OnChanged();
        }
    }

    void javaScriptAlert(const QUrl&, const QString&) override {}
    bool javaScriptConfirm(const QUrl&, const QString&) override { return false; }
    bool javaScriptPrompt(const QUrl&, const QString&, const QString&, QString*) override {
        return false;
    }

    QStringList chooseFiles(FileSelectionMode mode, const QStringList& oldFiles,
                            const QStringList& acceptedMimeTypes) override {
        Q_UNUSED(mode);
        bool images = !acceptedMimeTypes.isEmpty();
        for (const QString& type : acceptedMimeTypes) {
            images = images && type.startsWith(QLatin1String("image/"));
        }
        const QString filter =
            images ? TframFckEditor::tr("Pictures (*.png *.jpg *.jpeg *.gif *.bmp *.webp *.svg)")
                   : QString();
        const QString path = ChooseOpenFile(QWebEngineView::forPage(this),
                                            TframFckEditor::tr("Open"), oldFiles.value(0), filter);
        return path.isEmpty() ? QStringList() : QStringList{path};
    }

private:
    QUrl expected_;
};

QWebEngineProfile* TframFckEditor::EditorProfile() {
    static QPointer<QWebEngineProfile> profile;
    if (profile.isNull()) {
        // No storage name: an off-the-record profile that lives in memory.
        profile = new QWebEngineProfile(QCoreApplication::instance());
        profile->setHttpCacheType(QWebEngineProfile::MemoryHttpCache);
        profile->setPersistentCookiesPolicy(QWebEngineProfile::NoPersistentCookies);
        profile->setSpellCheckEnabled(false);
        QWebEngineSettings* settings = profile->settings();
        settings->setAttribute(QWebEngineSettings::JavascriptEnabled, true);
        settings->setAttribute(QWebEngineSettings::JavascriptCanOpenWindows, false);
        // Cut, copy and paste by keyboard and the context menu need no script access.
        settings->setAttribute(QWebEngineSettings::JavascriptCanAccessClipboard, false);
        settings->setAttribute(QWebEngineSettings::JavascriptCanPaste, false);
        // A note's pictures may live on the web; without this a page opened from
        // a file shows none of them. What the page may fetch is still limited by
        // its content security policy: pictures and media only, no script, no
        // frame, no connection.
        settings->setAttribute(QWebEngineSettings::LocalContentCanAccessRemoteUrls, true);
        settings->setAttribute(QWebEngineSettings::LocalContentCanAccessFileUrls, true);
        settings->setAttribute(QWebEngineSettings::PluginsEnabled, false);
        settings->setAttribute(QWebEngineSettings::PdfViewerEnabled, false);
        settings->setAttribute(QWebEngineSettings::ErrorPageEnabled, false);
        settings->setAttribute(QWebEngineSettings::HyperlinkAuditingEnabled, false);
        settings->setAttribute(QWebEngineSettings::DnsPrefetchEnabled, false);
        settings->setAttribute(QWebEngineSettings::AutoLoadIconsForPage, false);
        settings->setAttribute(QWebEngineSettings::NavigateOnDropEnabled, false);
        settings->setAttribute(QWebEngineSettings::FullScreenSupportEnabled, false);
        settings->setAttribute(QWebEngineSettings::AllowWindowActivationFromJavaScript, false);
    }
    return profile;
}

TframFckEditor::TframFckEditor(QWidget* parent)
    : QFrame(parent) {
    setFrameShape(QFrame::NoFrame);
    // Enter and Tab belong to the editor, not to the form around it.
    setProperty("tavloTakesEnter", true);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    MakePlaceholder();
    releaseTimer_.setSingleShot(true);
    connect(&releaseTimer_, &QTimer::timeout, this, &TframFckEditor::ReleaseBrowser);
}

// The browser comes with the first content: until then an empty page, and no
// browser process is started for an editor nobody used.
void TframFckEditor::MakePlaceholder() {
    placeholder_ = new TEmptyPage(this);
    placeholder_->setObjectName(QStringLiteral("EmptyPage"));
    placeholder_->setBackgroundRole(QPalette::Base);
    placeholder_->setAutoFillBackground(true);
    placeholder_->setFocusPolicy(Qt::StrongFocus);
    placeholder_->installEventFilter(this);
    layout()->addWidget(placeholder_);
    setFocusProxy(placeholder_);
}

int& TframFckEditor::ReleaseDelayMs() {
    static int delay = 10 * 60 * 1000;
    return delay;
}

void TframFckEditor::ReleaseBrowser() {
    // Only a preview out of sight: its content comes back from content_, and
    // nothing typed can be lost.
    if (browser_ == nullptr || !readOnly_ || isVisible()) {
        return;
    }
    state_ = PageState::Broken; // no answer of the going page is awaited
    delete browser_;
    browser_ = nullptr;
    page_ = nullptr;
    state_ = PageState::Loading;
    pending_.reset();
    MakePlaceholder();
}

void TframFckEditor::hideEvent(QHideEvent* event) {
    QFrame::hideEvent(event);
    if (browser_ != nullptr && readOnly_) {
        releaseTimer_.start(ReleaseDelayMs());
    }
}

void TframFckEditor::showEvent(QShowEvent* event) {
    QFrame::showEvent(event);
    releaseTimer_.stop();
    if (browser_ == nullptr && !content_.isEmpty()) {
        SetContent(QString(content_));
    }
}

void TframFckEditor::EnsureBrowser() {
    if (browser_ != nullptr) {
        return;
    }
    browser_ = new QWebEngineView(this);
    browser_->setObjectName(QStringLiteral("Browser"));
    browser_->setProperty("tavloTakesEnter", true);
    page_ = new TEditorWebPage(browser_);
    browser_->setPage(page_);
    browser_->setContextMenuPolicy(Qt::DefaultContextMenu);
    layout()->replaceWidget(placeholder_, browser_);
    const bool hadFocus = placeholder_->hasFocus();
    setFocusProxy(browser_);
    // It may be the one handling the event that asked for the browser.
    placeholder_->hide();
    placeholder_->deleteLater();
    placeholder_ = nullptr;
    if (hadFocus) {
        browser_->setFocus();
    }

    const QPointer<TframFckEditor> self(this);
    page_->OnChanged = [self] {
        if (self) {
            Q_EMIT self->ContentChanged();
        }
    };
    connect(page_, &QWebEnginePage::loadFinished, this, &TframFckEditor::OnLoadFinished);
    connect(page_, &QWebEnginePage::renderProcessTerminated, this,
            [this](QWebEnginePage::RenderProcessTerminationStatus status, int) {
                if (status != QWebEnginePage::NormalTerminationStatus) {
                    PageIsBroken();
                }
            });
    WatchKeysOf(browser_);
    LoadEditorPage();
}

QWebEngineView* TframFckEditor::Browser() {
    EnsureBrowser();
    return browser_;
}

TframFckEditor::~TframFckEditor() {
    // The page answers its pending scripts while it goes: take it down while
    // this is still a whole editor, with nothing left waiting for an answer.
    state_ = PageState::Broken;
    delete browser_;
    browser_ = nullptr;
    page_ = nullptr;
}

QString TframFckEditor::EditorPagePath() {
    const QString other = qEnvironmentVariable("TAVLO_EDITOR_PAGE");
    if (!other.isEmpty()) {
        return other;
    }
    return ProgramFile(QStringLiteral("editor/fckeditor_basic.htm"));
}

void TframFckEditor::LoadEditorPage() {
    if (browser_ == nullptr) {
        EnsureBrowser(); // loads the page
        return;
    }
    ++loadSerial_;
    state_ = PageState::Loading;
    content_.clear();
    const QString path = EditorPagePath();
    if (!QFileInfo(path).isFile()) {
        PageIsBroken();
        return;
    }
    QUrl url = QUrl::fromLocalFile(QFileInfo(path).absoluteFilePath());
    // The editor's own texts (its pop-ups, its tool tips) speak the program's
    // language: the catalogue says which of the editor's languages that is.
    url.setQuery(QStringLiteral("lang=") +
                 tr("en", "the language code of the HTML editor's own texts"));
    page_->ExpectNavigation(url);
    page_->load(url);
}

void TframFckEditor::OnLoadFinished(bool ok) {
    if (state_ != PageState::Loading) {
        return;
    }
    if (!ok) {
        PageIsBroken();
        return;
    }
    CheckPage(loadSerial_, 0);
}

// The page counts as ready once its functions and fields are there; the editor
// inside it may take a moment after the load to start.
void TframFckEditor::CheckPage(quint64 serial, int attempt) {
    const QString script = QStringLiteral(
        "(function () {"
        "  var ok = typeof setHtmlContents === 'function' &&"
        "    typeof getHtmlContents === 'function' && typeof resetDirty === 'function' &&"
        "    !!document.getElementById('tDesc') && !!document.getElementById('tDesc1') &&"
        "    !!document.getElementById('hDirty');"
        "  if (ok) { document.body.style.border = 'none'; }"
        "  return ok;"
        "})()");
    const QPointer<TframFckEditor> self(this);
    page_->runJavaScript(script, [self, serial, attempt](const QVariant& result) {
        if (!self || serial != self->loadSerial_ || self->state_ != PageState::Loading) {
            return;
        }
        if (result.toBool()) {
            self->PageIsReady();
        } else if (attempt + 1 >= kCheckAttempts) {
            self->PageIsBroken();
        } else {
            QTimer::singleShot(kCheckIntervalMs, self.data(), [self, serial, attempt] {
                if (self) {
                    self->CheckPage(serial, attempt + 1);
                }
            });
        }
    });
}

void TframFckEditor::PageIsReady() {
    state_ = PageState::Ready;
    if (item_ != nullptr && !loaded_) {
        loaded_ = true;
    }
    browser_->setZoomFactor(ZoomFactorFor(zoomLevel_));
    if (readOnly_) {
        SetReadOnly(true);
    }
    if (pending_.has_value()) {
        const QString html = *pending_;
        pending_.reset();
        ApplyContent(html);
    }
    Q_EMIT PageCompleted();
}

void TframFckEditor::PageIsBroken() {
    if (state_ == PageState::Broken) {
        return;
    }
    state_ = PageState::Broken;
    Q_EMIT PageFailed();
}

void TframFckEditor::ApplyContent(const QString& html) {
    page_->runJavaScript(QStringLiteral("try { document.getElementById('tDesc').value = %1;"
                                        " setHtmlContents(); } catch (e) {}")
                             .arg(JsString(html)));
}

void TframFckEditor::SetContent(const QString& html) {
    if (browser_ == nullptr && html.isEmpty()) {
        // Nothing to show: the empty page stands for it until someone types.
        content_.clear();
        pending_.reset();
        loaded_ = true;
        keyDirty_ = false;
        pressedKeys_.clear();
        return;
    }
    EnsureBrowser();
    content_ = html;
    loaded_ = true;
    keyDirty_ = false;
    pressedKeys_.clear();
    if (state_ == PageState::Ready) {
        ApplyContent(html);
    } else {
        // Kept until the page is ready; a later page load applies it too.
        pending_ = html;
    }
}

bool TframFckEditor::WaitUntilReady(int timeoutMs) {
    EnsureBrowser();
    if (state_ != PageState::Loading) {
        return state_ == PageState::Ready;
    }
    QEventLoop loop;
    QTimer timer;
    timer.setSingleShot(true);
    connect(&timer, &QTimer::timeout, &loop, &QEventLoop::quit);
    connect(this, &TframFckEditor::PageCompleted, &loop, &QEventLoop::quit);
    connect(this, &TframFckEditor::PageFailed, &loop, &QEventLoop::quit);
    connect(this, &QObject::destroyed, &loop, &QEventLoop::quit);
    const QPointer<TframFckEditor> self(this);
    timer.start(qMax(0, timeoutMs));
    loop.exec();
    return self && state_ == PageState::Ready;
}

std::optional<QVariant> TframFckEditor::Evaluate(const QString& script) {
    struct Answer {
        bool done = false;
        QVariant value;
        QPointer<QEventLoop> loop;
    };
    auto answer = std::make_shared<Answer>();
    const QPointer<TframFckEditor> self(this);
    page_->runJavaScript(script, [answer](const QVariant& value) {
        answer->done = true;
        answer->value = value;
        if (answer->loop) {
            answer->loop->quit();
        }
    });
    if (!answer->done) {
        QEventLoop loop;
        answer->loop = &loop;
        QTimer timer;
        timer.setSingleShot(true);
        connect(&timer, &QTimer::timeout, &loop, &QEventLoop::quit);
        connect(this, &QObject::destroyed, &loop, &QEventLoop::quit);
        connect(this, &TframFckEditor::PageFailed, &loop, &QEventLoop::quit);
        timer.start(kWaitMs);
        loop.exec();
        answer->loop.clear();
    }
    if (!self || !answer->done) {
        return std::nullopt;
    }
    return answer->value;
}

QString TframFckEditor::GetContent() {
    if (browser_ != nullptr && WaitUntilReady(kWaitMs)) {
        const std::optional<QVariant> value = Evaluate(QStringLiteral(
            "(function () { try { getHtmlContents();"
            " return document.getElementById('tDesc1').value; } catch (e) { return null; } })()"));
        if (value.has_value() && value->isValid() && !value->isNull()) {
            return value->toString();
        }
    }
    // Without a working page nothing could be edited: what was handed in comes
    // back unchanged, so that saving never wipes the stored HTML of an item.
    return content_;
}

bool TframFckEditor::IsDirty() {
    if (browser_ != nullptr && WaitUntilReady(kWaitMs)) {
        const std::optional<QVariant> value =
            Evaluate(QStringLiteral("(function () { var f = document.getElementById('hDirty');"
                                    " return f ? f.value : ''; })()"));
        if (value.has_value()) {
            dirty_ = value->toString().compare(QLatin1String("true"), Qt::CaseInsensitive) == 0;
        }
    }
    return dirty_ || keyDirty_;
}

void TframFckEditor::ResetDirty() {
    dirty_ = false;
    keyDirty_ = false;
    pressedKeys_.clear();
    if (state_ == PageState::Ready) {
        page_->runJavaScript(QStringLiteral("try { resetDirty(); } catch (e) {}"));
    }
}

void TframFckEditor::SetReadOnly(bool readOnly) {
    readOnly_ = readOnly;
    if (state_ == PageState::Ready) {
        page_->runJavaScript(
            QStringLiteral("try { setReadOnly(%1); } catch (e) {}").arg(readOnly ? 1 : 0));
    }
}

int TframFckEditor::ZoomLevelFor(int points) {
    if (points <= 8) {
        return 0;
    }
    if (points <= 13) {
        return 1;
    }
    if (points <= 17) {
        return 2;
    }
    if (points <= 23) {
        return 3;
    }
    return 4;
}

double TframFckEditor::ZoomFactorFor(int level) {
    static const double kFactors[] = {0.75, 0.9, 1.0, 1.2, 1.5};
    return kFactors[qBound(0, level, 4)];
}

void TframFckEditor::SetFontSize(int points) {
    zoomLevel_ = ZoomLevelFor(points);
    if (browser_ != nullptr) {
        browser_->setZoomFactor(ZoomFactorFor(zoomLevel_));
    }
}

void TframFckEditor::WatchKeysOf(QObject* object) {
    object->removeEventFilter(this);
    object->installEventFilter(this);
    for (QObject* child : object->children()) {
        if (child->isWidgetType()) {
            WatchKeysOf(child);
        }
    }
}

bool TframFckEditor::eventFilter(QObject* watched, QEvent* event) {
    if (watched == placeholder_) {
        // Clicking or tabbing into the empty page starts the editor there.
        if (event->type() == QEvent::FocusIn || event->type() == QEvent::MouseButtonPress) {
            EnsureBrowser();
        }
        return QFrame::eventFilter(watched, event);
    }
    switch (event->type()) {
    case QEvent::ChildAdded: {
        // The browser makes the widget that takes the keys when a page starts.
        QObject* child = static_cast<QChildEvent*>(event)->child();
        if (child->isWidgetType()) {
            WatchKeysOf(child);
        }
        break;
    }
    case QEvent::KeyPress: {
        // The widget inside the browser takes the keys; what it passes on to
        // the browser itself is not counted twice.
        if (watched == browser_) {
            break;
        }
        const auto* key = static_cast<QKeyEvent*>(event);
        if (IsEditingKey(key)) {
            pressedKeys_.insert(key->key());
            Q_EMIT EditNotification();
        }
        break;
    }
    case QEvent::KeyRelease: {
        if (watched == browser_) {
            break;
        }
        // A key counts once it was pressed and released here: a Tab or Enter
        // that brought the focus in from another field changes nothing.
        const auto* key = static_cast<QKeyEvent*>(event);
        if (!key->isAutoRepeat() && pressedKeys_.remove(key->key())) {
            keyDirty_ = true;
        }
        break;
    }
    default:
        break;
    }
    return QFrame::eventFilter(watched, event);
}

} // namespace tavlo::ui
