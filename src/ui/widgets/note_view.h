#pragma once

#include <QHash>
#include <QImage>
#include <QSet>
#include <QTextBrowser>
#include <QUrl>

class QNetworkAccessManager;

namespace tavlo::ui {

// A note shown read-only by Qt's own rich text, without a browser process:
// the previews show in it the notes it draws as the editor does (the common
// tags and styles of written notes) and leave the rest to the browser.
// Nothing in a note runs; links open in the desktop's browser.
class TNoteView : public QTextBrowser {
    Q_OBJECT
public:
    explicit TNoteView(QWidget* parent = nullptr);

    // True when every tag, attribute and style of the HTML is one this view
    // draws as the editor does.
    static bool CanShow(const QString& html);

    void ShowNote(const QString& html);
    const QString& Note() const noexcept { return html_; }

protected:
    // Pictures inside the note (data: addresses), on disk, and on the web
    // (fetched in the background, shown when they arrive).
    QVariant loadResource(int type, const QUrl& name) override;

private:
    void Fetch(const QUrl& url);

    QString html_;
    QNetworkAccessManager* network_ = nullptr;
    QSet<QUrl> fetching_;
    QHash<QUrl, QImage> pictures_; // web pictures fetched, null when they failed
    qint64 picturesBytes_ = 0;
};

} // namespace tavlo::ui
