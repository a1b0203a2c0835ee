/*
 * Shows one document in the preview pane: a title, clickable tags, a read-only description tab and
 * file tabs. Each file tab is a TFileView, a stack of pages of which one is current: a fitted
 * picture, plain text of at most 1 MiB, a web view for HTML or PDF, or an icon with the file's
 * name, size and an Open button. Web views use one of two shared off-the-record profiles, one for
 * PDF and one for pages. Their TFilePage stays on the file it was given and sends clicked web or
 * mail links to the desktop. TBrowserFrame builds itself on first use, reuses the current file tab
 * unless asked for a new one, and never closes the description tab.
 */
#include "doc_preview.h"

#include "managers/display_texts.h"
#include "managers/tag_manager.h"
#include "ui/widgets/base_form.h"
#include "ui/widgets/html_editor_frame.h"
#include "ui/widgets/message_boxes.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileIconProvider>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QStackedWidget>
#include <QStringDecoder>
#include <QTabBar>
#include <QTabWidget>
#include <QVBoxLayout>
#include <QWebEnginePage>
#include <QWebEngineProfile>
#include <QWebEngineSettings>
#include <QWebEngineView>

namespace tavlo::ui {

namespace {

// Enough text to read a file's beginning without holding a huge log in memory.
constexpr qint64 kMaxTextBytes = 1 << 20;

// A page that shows one file and stays on it: links the user follows go to
// the desktop's browser, nothing else leaves the file.
class TFilePage : public QWebEnginePage {
public:
    // The profile decides the settings of every page made with it; see NewProfile.
    TFilePage(QWebEngineProfile* profile, QObject* parent)
        : QWebEnginePage(profile, parent) {}

    // Remembers the URL so that acceptNavigationRequest lets this main-frame load through.
    void Show(const QUrl& url) {
        expected_ = url;
        setUrl(url);
    }

protected:
    // Main-frame loads are allowed only to the expected URL; only the fragment may differ, so
    // in-page anchors still work. A clicked http, https or mailto link goes to the desktop and is
    // refused here, and so is every other main-frame navigation.
    bool acceptNavigationRequest(const QUrl& url, NavigationType type, bool isMainFrame) override {
        if (isMainFrame &&
            url.adjusted(QUrl::RemoveFragment) == expected_.adjusted(QUrl::RemoveFragment)) {
            return true;
        }
        if (isMainFrame && type == NavigationTypeLinkClicked) {
            const QString scheme = url.scheme().toLower();
            if (scheme == QLatin1String("http") || scheme == QLatin1String("https") ||
                scheme == QLatin1String("mailto")) {
                OpenExternal(url);
            }
        }
        // Frames of the PDF viewer belong to it; a web page's frames are refused.
        return !isMainFrame && profile() == TFileView::PdfProfile();
    }
    // Script dialogs show nothing; a confirm or prompt is answered as cancelled.
    void javaScriptAlert(const QUrl&, const QString&) override {}
    bool javaScriptConfirm(const QUrl&, const QString&) override { return false; }
    bool javaScriptPrompt(const QUrl&, const QString&, const QString&, QString*) override {
        return false;
    }

private:
    QUrl expected_;
};

// The parent is the application object, so the profile lasts until the application ends unless it
// is deleted earlier.
QWebEngineProfile* NewProfile(bool pdf) {
    // No storage name: off the record, nothing written to the user's home.
    auto* profile = new QWebEngineProfile(QCoreApplication::instance());
    profile->setHttpCacheType(QWebEngineProfile::MemoryHttpCache);
    profile->setPersistentCookiesPolicy(QWebEngineProfile::NoPersistentCookies);
    profile->setSpellCheckEnabled(false);
    QWebEngineSettings* settings = profile->settings();
    // A stored page is shown, never run: no scripts, no plug-ins, nothing
    // fetched from the web. Only the PDF viewer needs its own scripts.
    settings->setAttribute(QWebEngineSettings::JavascriptEnabled, pdf);
    settings->setAttribute(QWebEngineSettings::JavascriptCanOpenWindows, false);
    settings->setAttribute(QWebEngineSettings::JavascriptCanAccessClipboard, false);
    settings->setAttribute(QWebEngineSettings::LocalContentCanAccessRemoteUrls, false);
    // File URLs are reachable from a page but not from the PDF viewer, the reverse of the script
    // and plug-in switches.
    settings->setAttribute(QWebEngineSettings::LocalContentCanAccessFileUrls, !pdf);
    settings->setAttribute(QWebEngineSettings::PluginsEnabled, pdf);
    settings->setAttribute(QWebEngineSettings::PdfViewerEnabled, pdf);
    settings->setAttribute(QWebEngineSettings::ErrorPageEnabled, false);
    settings->setAttribute(QWebEngineSettings::HyperlinkAuditingEnabled, false);
    settings->setAttribute(QWebEngineSettings::DnsPrefetchEnabled, false);
    settings->setAttribute(QWebEngineSettings::NavigateOnDropEnabled, false);
    settings->setAttribute(QWebEngineSettings::FullScreenSupportEnabled, false);
    return profile;
}

// Reads at most kMaxTextBytes (1,048,576 bytes) as UTF-8, and as the local 8-bit encoding if the
// bytes are not valid UTF-8. A file that cannot be opened shows its error text in place of the
// content.
QString ReadText(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        return file.errorString();
    }
    const QByteArray bytes = file.read(kMaxTextBytes);
    QStringDecoder utf8(QStringDecoder::Utf8);
    QString text = utf8.decode(bytes);
    if (utf8.hasError()) {
        text = QString::fromLocal8Bit(bytes);
    }
    // Marks the cut: a 3 MiB log shows its first MiB followed by an ellipsis line.
    if (file.size() > kMaxTextBytes) {
        text += QStringLiteral("\n…");
    }
    return text;
}

// A picture fitted into the pane, never enlarged beyond its own size.
class TPictureView : public QWidget {
public:
    using QWidget::QWidget;

    void SetPicture(const QPixmap& picture) {
        picture_ = picture;
        update();
    }
    const QPixmap& Picture() const noexcept { return picture_; }

protected:
    // Leaves a 4-pixel margin on each side and scales the picture only down, keeping its shape,
    // then centres it. A 1600x1200 picture in an 808x608 pane has 800x600 of room, is drawn at
    // 800x600 and lands at (4, 4). A 300x200 picture there stays 300x200.
    void paintEvent(QPaintEvent*) override {
        if (picture_.isNull()) {
            return;
        }
        const QSize room = size() - QSize(8, 8);
        QSize shown = picture_.size();
        if (shown.width() > room.width() || shown.height() > room.height()) {
            // expandedTo keeps the target at least 1x1 when the pane is smaller than the 8-pixel
            // margin.
            shown.scale(room.expandedTo(QSize(1, 1)), Qt::KeepAspectRatio);
        }
        const QRect target(QPoint((width() - shown.width()) / 2, (height() - shown.height()) / 2),
                           shown);
        QPainter painter(this);
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
        painter.drawPixmap(target, picture_);
    }

private:
    QPixmap picture_;
};

} // namespace

// ---------------------------------------------------------------- file view

TFileView::TFileView(QWidget* parent)
    : QFrame(parent) {
    // The picture, text and other pages are made here; the web view is added later, by BrowserFor.
    setObjectName(QStringLiteral("TFileView"));
    pages_ = new QStackedWidget(this);

    ImgPicture = new TPictureView(pages_);
    ImgPicture->setObjectName(QStringLiteral("ImgPicture"));
    pages_->addWidget(ImgPicture);

    MemText = new QPlainTextEdit(pages_);
    MemText->setObjectName(QStringLiteral("MemText"));
    MemText->setReadOnly(true);
    MemText->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    pages_->addWidget(MemText);

    otherPage_ = new QFrame(pages_);
    ImgIcon = new QLabel(otherPage_);
    ImgIcon->setAlignment(Qt::AlignCenter);
    LblFileName = new QLabel(otherPage_);
    LblFileName->setObjectName(QStringLiteral("LblFileName"));
    LblFileName->setAlignment(Qt::AlignCenter);
    LblFileName->setWordWrap(true);
    LblFileSize = new QLabel(otherPage_);
    LblFileSize->setObjectName(QStringLiteral("LblFileSize"));
    LblFileSize->setAlignment(Qt::AlignCenter);
    BtnOpen = NewButton(otherPage_, tr("&Open"), "BtnOpen");
    auto* other = new QVBoxLayout(otherPage_);
    other->addStretch();
    other->addWidget(ImgIcon);
    other->addWidget(LblFileName);
    other->addWidget(LblFileSize);
    other->addWidget(BtnOpen, 0, Qt::AlignHCenter);
    other->addStretch();
    pages_->addWidget(otherPage_);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(pages_);
    // The path sent is the last one given to ShowFile.
    connect(BtnOpen, &QPushButton::clicked, this, [this] { Q_EMIT OpenRequested(path_); });
}

// Shared by every file view; QPointer makes the profile be built again if it has been deleted.
QWebEngineProfile* TFileView::PageProfile() {
    static QPointer<QWebEngineProfile> profile;
    if (profile.isNull()) {
        profile = NewProfile(false);
    }
    return profile;
}

QWebEngineProfile* TFileView::PdfProfile() {
    static QPointer<QWebEngineProfile> profile;
    if (profile.isNull()) {
        profile = NewProfile(true);
    }
    return profile;
}

// A page keeps the profile it was made with, so moving between PDF and HTML deletes the old view
// and makes a new one. Two PDFs in a row reuse the same view.
QWebEngineView* TFileView::BrowserFor(TPreviewKind kind) {
    QWebEngineProfile* wanted = kind == TPreviewKind::Pdf ? PdfProfile() : PageProfile();
    if (Browser != nullptr && Browser->page()->profile() != wanted) {
        pages_->removeWidget(Browser);
        delete Browser;
        Browser = nullptr;
    }
    if (Browser == nullptr) {
        Browser = new QWebEngineView(pages_);
        Browser->setObjectName(QStringLiteral("Browser"));
        Browser->setPage(new TFilePage(wanted, Browser));
        pages_->addWidget(Browser);
    }
    return Browser;
}

// An empty or missing path, or a picture that fails to load, falls back to the Other page.
void TFileView::ShowFile(const QString& path) {
    path_ = path;
    const QFileInfo info(path);
    kind_ = info.isFile() ? PreviewKindOf(path) : TPreviewKind::Other;
    QPixmap picture;
    if (kind_ == TPreviewKind::Picture) {
        picture = QPixmap(path);
        if (picture.isNull()) {
            kind_ = TPreviewKind::Other;
        }
    }
    // Always called, so a view that leaves the Picture kind holds an empty pixmap in place of the
    // old one.
    static_cast<TPictureView*>(ImgPicture)->SetPicture(picture);
    switch (kind_) {
    case TPreviewKind::Picture:
        pages_->setCurrentWidget(ImgPicture);
        return;
    case TPreviewKind::Text:
        MemText->setPlainText(ReadText(path));
        pages_->setCurrentWidget(MemText);
        return;
    case TPreviewKind::Html:
    case TPreviewKind::Pdf: {
        QWebEngineView* view = BrowserFor(kind_);
        static_cast<TFilePage*>(view->page())->Show(QUrl::fromLocalFile(info.absoluteFilePath()));
        pages_->setCurrentWidget(view);
        return;
    }
    case TPreviewKind::Other:
        break;
    }
    // The Other page: the system icon at 64x64, the name, and the size with the Open button only
    // for an existing file.
    ImgIcon->setPixmap(QFileIconProvider().icon(info).pixmap(64, 64));
    LblFileName->setText(info.fileName());
    LblFileSize->setText(info.isFile() ? FormatFileSize(info.size()) : QString());
    BtnOpen->setEnabled(info.isFile());
    pages_->setCurrentWidget(otherPage_);
}

// ---------------------------------------------------------------- browser frame

TBrowserFrame::TBrowserFrame(QWidget* parent)
    : QFrame(parent) {
    setObjectName(QStringLiteral("TBrowserFrame"));
}

TBrowserFrame::~TBrowserFrame() = default;

// Builds the widgets once. ShowItem, Clear and OpenFile all call it first, so they work without an
// earlier Initialise.
void TBrowserFrame::Initialise() {
    if (initialised_) {
        return;
    }
    initialised_ = true;
    LblTitle = new QLabel(this);
    LblTitle->setObjectName(QStringLiteral("LblTitle"));
    QFont big = LblTitle->font();
    big.setPointSize(big.pointSize() + 3);
    big.setBold(true);
    LblTitle->setFont(big);
    LblTitle->setTextInteractionFlags(Qt::TextSelectableByMouse);

    PnlTags = new QFrame(this);
    PnlTags->setObjectName(QStringLiteral("PnlTags"));
    LblTags = new QLabel(tr("Tags:"), PnlTags);
    auto* tags = new QHBoxLayout(PnlTags);
    tags->setContentsMargins(0, 0, 0, 0);
    tags->setSpacing(5);
    tags->addWidget(LblTags);
    tags->addStretch();

    // Tab 0 is always the description; file tabs begin at index 1.
    PgcBrowser = new QTabWidget(this);
    PgcBrowser->setObjectName(QStringLiteral("PgcBrowser"));
    PgcBrowser->setTabsClosable(true);
    PgcBrowser->setDocumentMode(true);
    Description = new TframFckEditor(PgcBrowser);
    Description->setObjectName(QStringLiteral("framFckEditorDescription"));
    // Shown, never edited here; the editor page keeps scripts of the
    // description from running.
    Description->SetReadOnly(true);
    PgcBrowser->addTab(Description, tr("Description"));
    PgcBrowser->setTabToolTip(0, tr("Description"));
    // The description tab stays.
    PgcBrowser->tabBar()->setTabButton(0, QTabBar::RightSide, nullptr);
    PgcBrowser->tabBar()->setTabButton(0, QTabBar::LeftSide, nullptr);
    // Index 0 has no close button, and a close request for it is ignored as well.
    connect(PgcBrowser, &QTabWidget::tabCloseRequested, this, [this](int index) {
        if (index > 0) {
            QWidget* tab = PgcBrowser->widget(index);
            PgcBrowser->removeTab(index);
            tab->deleteLater();
        }
    });

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(2, 2, 2, 2);
    layout->addWidget(LblTitle);
    layout->addWidget(PnlTags);
    layout->addWidget(PgcBrowser, 1);
}

// Replaces the previous tag labels with one link per non-blank tag. Each link emits TagChosen with
// the trimmed name.
void TBrowserFrame::ShowTags(const QString& tagsText) {
    qDeleteAll(tagLabels_);
    tagLabels_.clear();
    auto* layout = static_cast<QHBoxLayout*>(PnlTags->layout());
    const QStringList names =
        tagsText.trimmed().isEmpty() ? QStringList() : TTagManager::SplitTagText(tagsText);
    for (const QString& name : names) {
        if (name.trimmed().isEmpty()) {
            continue;
        }
        auto* label = new QLabel(PnlTags);
        label->setText(QStringLiteral("<a href=\"#\" style=\"color:blue\">%1</a>")
                           .arg(name.trimmed().toHtmlEscaped()));
        label->setCursor(Qt::PointingHandCursor);
        label->setTextInteractionFlags(Qt::LinksAccessibleByMouse);
        const QString tag = name.trimmed();
        connect(label, &QLabel::linkActivated, this, [this, tag] { Q_EMIT TagChosen(tag); });
        // Inserted before the stretch, which stays last and keeps the labels packed to the left.
        layout->insertWidget(layout->count() - 1, label);
        tagLabels_ << label;
    }
}

// Reuses the file tab FileTab returns, and adds one only when no file tab exists.
void TBrowserFrame::ShowItem(const QString& title, const QString& tagsText,
                             const QString& description, const QString& filePath) {
    Initialise();
    LblTitle->setText(title);
    ShowTags(tagsText);
    Description->SetContent(description);
    TFileView* view = FileTab();
    if (filePath.isEmpty()) {
        // No file: the tab does not go on showing the previous one.
        if (view != nullptr) {
            view->ShowFile(QString());
        }
        return;
    }
    if (view == nullptr) {
        view = NewFileTab(filePath);
    }
    view->ShowFile(filePath);
    const int index = PgcBrowser->indexOf(view);
    PgcBrowser->setTabText(index, QFileInfo(filePath).fileName());
    PgcBrowser->setTabToolTip(index, QDir::toNativeSeparators(filePath));
}

// Empties the title, tags and description, and closes every file tab; the description tab stays.
void TBrowserFrame::Clear() {
    Initialise();
    LblTitle->clear();
    ShowTags(QString());
    Description->SetContent(QString());
    while (PgcBrowser->count() > 1) {
        QWidget* tab = PgcBrowser->widget(1);
        PgcBrowser->removeTab(1);
        tab->deleteLater();
    }
}

TFileView* TBrowserFrame::NewFileTab(const QString& path) {
    auto* view = new TFileView(PgcBrowser);
    connect(view, &TFileView::OpenRequested, this, &TBrowserFrame::OpenRequested);
    const int index = PgcBrowser->addTab(view, QFileInfo(path).fileName());
    PgcBrowser->setTabToolTip(index, QDir::toNativeSeparators(path));
    return view;
}

// A null result means no file tab, because tab 0 is always the description. When the description
// tab is current, the last tab is returned.
TFileView* TBrowserFrame::FileTab() const {
    if (PgcBrowser == nullptr || PgcBrowser->count() < 2) {
        return nullptr;
    }
    // The current file tab, else the last one.
    if (auto* current = qobject_cast<TFileView*>(PgcBrowser->currentWidget())) {
        return current;
    }
    return qobject_cast<TFileView*>(PgcBrowser->widget(PgcBrowser->count() - 1));
}

// The description tab is not counted; before Initialise the count is 0.
int TBrowserFrame::FileTabCount() const {
    return PgcBrowser != nullptr ? PgcBrowser->count() - 1 : 0;
}

// With `newTab` set a new tab is always added; otherwise the tab FileTab returns is reused. The
// tab shown is made current.
void TBrowserFrame::OpenFile(const QString& path, bool newTab) {
    Initialise();
    TFileView* view = newTab ? nullptr : FileTab();
    if (view == nullptr) {
        view = NewFileTab(path);
    }
    view->ShowFile(path);
    const int index = PgcBrowser->indexOf(view);
    PgcBrowser->setTabText(index, QFileInfo(path).fileName());
    PgcBrowser->setTabToolTip(index, QDir::toNativeSeparators(path));
    PgcBrowser->setCurrentIndex(index);
}

} // namespace tavlo::ui
