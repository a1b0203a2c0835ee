#pragma once

#include "ui/documents/doc_files.h"

#include <QFrame>
#include <QString>

class QLabel;
class QPlainTextEdit;
class QPushButton;
class QStackedWidget;
class QTabWidget;
class QWebEngineProfile;
class QWebEngineView;

namespace tavlo::ui {

class TframFckEditor;

// One file shown in the preview: a picture, text, a web page without its
// scripts, a PDF in the browser's viewer, or else its icon, size and an
// Open button.
class TFileView : public QFrame {
    Q_OBJECT
public:
    explicit TFileView(QWidget* parent = nullptr);

    void ShowFile(const QString& path);
    const QString& Path() const noexcept { return path_; }
    TPreviewKind Kind() const noexcept { return kind_; }

    // Web pages are shown without scripts, plug-ins or remote content;
    // PDFs with the browser's own viewer.
    static QWebEngineProfile* PageProfile();
    static QWebEngineProfile* PdfProfile();

    QWidget* ImgPicture = nullptr;
    QPlainTextEdit* MemText = nullptr;
    QWebEngineView* Browser = nullptr;
    QLabel* ImgIcon = nullptr;
    QLabel* LblFileName = nullptr;
    QLabel* LblFileSize = nullptr;
    QPushButton* BtnOpen = nullptr;

Q_SIGNALS:
    // "Open" of a file the preview cannot show.
    void OpenRequested(const QString& path);

private:
    QWebEngineView* BrowserFor(TPreviewKind kind);

    QStackedWidget* pages_ = nullptr;
    QFrame* otherPage_ = nullptr;
    QString path_;
    TPreviewKind kind_ = TPreviewKind::Other;
};

// The preview pane of the Docs module: the document's title and tags over
// tabs, the first with its description, the others with its file.
class TBrowserFrame : public QFrame {
    Q_OBJECT
public:
    explicit TBrowserFrame(QWidget* parent = nullptr);
    ~TBrowserFrame() override;

    void Initialise();
    // Shows a document: title, tags and description (HTML); its file, when
    // one is given, in the file tab.
    void ShowItem(const QString& title, const QString& tagsText, const QString& description,
                  const QString& filePath);
    void Clear();
    // Shows the file in a tab: a new one when asked or when only the
    // description tab exists, else the current file tab.
    void OpenFile(const QString& path, bool newTab);

    QLabel* LblTitle = nullptr;
    QFrame* PnlTags = nullptr;
    QLabel* LblTags = nullptr;
    QTabWidget* PgcBrowser = nullptr;
    TframFckEditor* Description = nullptr;

    // The tag labels of the item shown.
    QList<QLabel*> TagLabels() const { return tagLabels_; }
    // The file tab the click shows, or none.
    TFileView* FileTab() const;
    int FileTabCount() const;

Q_SIGNALS:
    // A tag label was clicked.
    void TagChosen(const QString& tag);
    // "Open" of a file the preview cannot show.
    void OpenRequested(const QString& path);

private:
    TFileView* NewFileTab(const QString& path);
    void ShowTags(const QString& tagsText);

    QList<QLabel*> tagLabels_;
    bool initialised_ = false;
};

} // namespace tavlo::ui
