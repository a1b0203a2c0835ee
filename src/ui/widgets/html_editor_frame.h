#pragma once

#include <QFrame>
#include <QSet>
#include <QString>
#include <QTimer>
#include <QVariant>

#include <optional>

class QWebEngineProfile;
class QWebEngineView;

namespace tavlo {
class TTavloObject;
}

namespace tavlo::ui {

class TEditorWebPage;

// Before the application object is made. Every page of the program (the
// editors, the previews) shares one renderer process: each other page would
// cost a process of some 30 MB. Without a graphics device (a virtual display,
// a remote session) the pages are drawn in software from the start, so that no
// software OpenGL (some 30 MB) is loaded for nothing; settings the user made
// in the environment win.
void PrepareWebEngine();

// The HTML editor of every item editor: a browser filling the frame that shows
// the editor page (editor/fckeditor_basic.htm beside the program). The page is
// loaded asynchronously; content handed over before it is ready is applied once
// it is, and reads wait for it within a bound, so nothing is lost and nothing
// hangs when the page is missing or broken.
class TframFckEditor : public QFrame {
    Q_OBJECT
public:
    // How long a read waits for the page or for its script.
    static constexpr int kWaitMs = 5000;

    // The browser and its page come with the first content, the first wait
    // for the page or the first ask for the browser.
    explicit TframFckEditor(QWidget* parent = nullptr);
    ~TframFckEditor() override;

    // The page beside the program; the environment variable TAVLO_EDITOR_PAGE,
    // when set, names another page file instead (used by the tests).
    static QString EditorPagePath();
    void LoadEditorPage(); // navigates again; what was shown is gone

    void SetItem(TTavloObject* item) { item_ = item; }
    TTavloObject* Item() const { return item_; }
    void SetLoaded(bool loaded) { loaded_ = loaded; }
    bool Loaded() const { return loaded_; }

    // Shows the HTML. Set before the page completed, it is applied when it
    // completes (the last call wins).
    void SetContent(const QString& html);
    // The edited HTML. When the page is missing or broken (or does not answer
    // within kWaitMs) nothing could be edited, and the content last handed to
    // SetContent comes back unchanged: "" when none was since the page load.
    QString GetContent();
    // True when the page says the user changed the content, or an editing key
    // was pressed and released in the editor since the last reset.
    bool IsDirty();
    void ResetDirty();
    // A read-only editor shows the content without taking edits (previews).
    void SetReadOnly(bool readOnly);
    bool ReadOnly() const { return readOnly_; }

    // Text zoom by level (see ZoomLevelFor): 0 = 75%, 1 = 90%, 2 = 100%,
    // 3 = 120%, 4 = 150% of the page's own size.
    void SetFontSize(int points);
    static int ZoomLevelFor(int points);
    static double ZoomFactorFor(int level);
    int ZoomLevel() const { return zoomLevel_; }

    bool PageReady() const { return state_ == PageState::Ready; }
    // The page could not be loaded or does not offer the editor's functions.
    bool PageBroken() const { return state_ == PageState::Broken; }
    // Waits, processing events, until the page is ready or broken, at most
    // timeoutMs; true when it is ready.
    bool WaitUntilReady(int timeoutMs);

    QWebEngineView* Browser(); // made when asked for
    bool HasBrowser() const noexcept { return browser_ != nullptr; }
    // A read-only editor out of sight this long gives its browser up; it
    // comes back with the same content when shown again.
    static int& ReleaseDelayMs();
    // The one browser profile of all editors: kept in memory, nothing written
    // to the user's home.
    static QWebEngineProfile* EditorProfile();

Q_SIGNALS:
    void PageCompleted();
    void PageFailed();
    // A letter (or another editing key) was typed into the editor.
    void EditNotification();
    // The page reported the user's first change since the last load or reset.
    void ContentChanged();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    enum class PageState { Loading, Ready, Broken };

    void EnsureBrowser();
    void MakePlaceholder();
    void ReleaseBrowser();
    void OnLoadFinished(bool ok);
    void CheckPage(quint64 serial, int attempt);
    void PageIsReady();
    void PageIsBroken();
    void ApplyContent(const QString& html);
    // Runs a script in the page and waits for its value, at most kWaitMs.
    std::optional<QVariant> Evaluate(const QString& script);
    void WatchKeysOf(QObject* object);

    QWidget* placeholder_ = nullptr;
    QWebEngineView* browser_ = nullptr;
    TEditorWebPage* page_ = nullptr;
    TTavloObject* item_ = nullptr;
    bool loaded_ = false;
    bool dirty_ = false;
    bool keyDirty_ = false;
    PageState state_ = PageState::Loading;
    quint64 loadSerial_ = 0;
    std::optional<QString> pending_;
    QString content_; // the last content handed in since the page load
    int zoomLevel_ = 2;
    bool readOnly_ = false;
    QSet<int> pressedKeys_;
    QTimer releaseTimer_;
};

} // namespace tavlo::ui
