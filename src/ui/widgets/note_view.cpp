/*
 * Shows a note's HTML read-only in a QTextBrowser styled like the editor page. CanShow answers
 * whether the markup keeps to allow-lists of tags, attributes and style properties; ShowNote keeps
 * the original HTML in html_ and shows it rewritten by AsRichText. loadResource serves pictures:
 * data URLs decoded in place, local files within a size bound, web pictures fetched asynchronously
 * by Fetch and cached in pictures_, after which the note is set again from html_ so the picture is
 * laid out. Clicked links go to OpenAddress instead of being followed in the view.
 */
#include "note_view.h"

#include "ui/widgets/message_boxes.h"

#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QPointer>
#include <QRegularExpression>
#include <QScrollBar>
#include <QTextDocument>

namespace tavlo::ui {

namespace {

// What a web picture may weigh before the view gives it up.
constexpr qint64 kMaxPictureBytes = 16 * 1024 * 1024;
// How much of the web's pictures a view keeps.
constexpr qint64 kKeptPictureBytes = 32 * 1024 * 1024;

// The look of the editor's page: its margins, its tables (the font is the
// document's default font).
const char* const kStyleSheet = "p, pre, blockquote { margin-top: 13px; margin-bottom: 13px; }"
                                "table { margin-top: 13px; }"
                                "ul, ol { margin-top: 0px; margin-bottom: 0px; }"
                                "li { margin-top: 2px; margin-bottom: 2px; }"
                                "table { border-collapse: collapse; }"
                                "td, th { border: 1px solid #dadada; padding: 5px; }"
                                "th { font-weight: bold; }"
                                "a { color: #0000ee; }";

// The editor's own font list and size.
QFont EditorFont() {
    QFont font;
    // Families are tried in this order, so a machine with none of the first ones still finds a CJK
    // font or the generic sans-serif.
    font.setFamilies({QStringLiteral("Verdana"), QStringLiteral("Arial"),
                      QStringLiteral("Noto Sans CJK SC"), QStringLiteral("Microsoft YaHei"),
                      QStringLiteral("SimSun"), QStringLiteral("sans-serif")});
    font.setPointSizeF(10.0);
    return font;
}

// What the browser does with a table's style width and a header cell, said
// the way the rich text understands: width and align attributes.
QString AsRichText(const QString& html) {
    // Group 1 is the attributes before style, group 2 the style text before width, group 3 the
    // width value. The width declaration itself is consumed: <table border="1" style="width: 80%">
    // becomes <table width="80%" border="1" style="">.
    static const QRegularExpression tableWidth(
        QStringLiteral(
            "<table\\b([^>]*?)style\\s*=\\s*\"([^\"]*?)\\bwidth\\s*:\\s*([0-9.]+(?:%|px)?)"),
        QRegularExpression::CaseInsensitiveOption);
    // <th> becomes <th align="center">; a tag already naming align is left as it is. The \b keeps
    // <thead> from matching, since "e" follows "th" with no word boundary.
    static const QRegularExpression header(QStringLiteral("<th\\b(?![^>]*\\balign\\s*=)"),
                                           QRegularExpression::CaseInsensitiveOption);
    QString text = html;
    text.replace(tableWidth, QStringLiteral("<table width=\"\\3\"\\1style=\"\\2"));
    text.replace(header, QStringLiteral("<th align=\"center\""));
    return text;
}

bool AllowedTag(const QString& tag) {
    static const QSet<QString> tags = {
        QStringLiteral("p"),      QStringLiteral("br"),    QStringLiteral("b"),
        QStringLiteral("strong"), QStringLiteral("i"),     QStringLiteral("em"),
        QStringLiteral("u"),      QStringLiteral("s"),     QStringLiteral("strike"),
        QStringLiteral("del"),    QStringLiteral("ins"),   QStringLiteral("sub"),
        QStringLiteral("sup"),    QStringLiteral("span"),  QStringLiteral("font"),
        QStringLiteral("div"),    QStringLiteral("h1"),    QStringLiteral("h2"),
        QStringLiteral("h3"),     QStringLiteral("h4"),    QStringLiteral("h5"),
        QStringLiteral("h6"),     QStringLiteral("ul"),    QStringLiteral("ol"),
        QStringLiteral("li"),     QStringLiteral("table"), QStringLiteral("thead"),
        QStringLiteral("tbody"),  QStringLiteral("tfoot"), QStringLiteral("tr"),
        QStringLiteral("td"),     QStringLiteral("th"),    QStringLiteral("a"),
        QStringLiteral("img"),    QStringLiteral("hr"),    QStringLiteral("blockquote"),
        QStringLiteral("pre"),    QStringLiteral("code"),  QStringLiteral("tt"),
        QStringLiteral("big"),    QStringLiteral("small"),
    };
    // The caller lowercases the name first, so <TABLE> and <table> are treated alike.
    return tags.contains(tag);
}

bool AllowedAttribute(const QString& name) {
    static const QSet<QString> names = {
        QStringLiteral("href"),    QStringLiteral("src"),         QStringLiteral("alt"),
        QStringLiteral("title"),   QStringLiteral("width"),       QStringLiteral("height"),
        QStringLiteral("border"),  QStringLiteral("colspan"),     QStringLiteral("rowspan"),
        QStringLiteral("align"),   QStringLiteral("valign"),      QStringLiteral("color"),
        QStringLiteral("size"),    QStringLiteral("class"),       QStringLiteral("target"),
        QStringLiteral("style"),   QStringLiteral("cellpadding"), QStringLiteral("cellspacing"),
        QStringLiteral("bgcolor"), QStringLiteral("name"),        QStringLiteral("id"),
        QStringLiteral("dir"),     QStringLiteral("lang"),        QStringLiteral("rel"),
        QStringLiteral("start"),   QStringLiteral("type"),
    };
    // Any attribute beginning with "data-" is allowed without a list.
    return names.contains(name) || name.startsWith(QLatin1String("data-"));
}

// No font-family: where no family named is installed the browser falls back
// to its serif font, the rich text to the desktop's; such notes go to the browser.
bool AllowedStyle(const QString& property) {
    static const QSet<QString> properties = {
        QStringLiteral("color"),          QStringLiteral("background-color"),
        QStringLiteral("font-size"),      QStringLiteral("font-weight"),
        QStringLiteral("font-style"),     QStringLiteral("text-decoration"),
        QStringLiteral("text-align"),     QStringLiteral("text-indent"),
        QStringLiteral("vertical-align"), QStringLiteral("margin-left"),
        QStringLiteral("margin-right"),   QStringLiteral("margin-top"),
        QStringLiteral("margin-bottom"),  QStringLiteral("width"),
    };
    return properties.contains(property);
}

bool AllowedStyleText(const QString& style) {
    // The property is the text before the first colon, trimmed and lowercased; empty declarations
    // such as a trailing ";" are skipped. "color: red; font-family: Arial" is refused because of
    // font-family, and any declaration containing url( refuses the whole style.
    for (const QString& declaration : style.split(QLatin1Char(';'), Qt::SkipEmptyParts)) {
        const QString property = declaration.section(QLatin1Char(':'), 0, 0).trimmed().toLower();
        if (property.isEmpty()) {
            continue;
        }
        if (!AllowedStyle(property) || declaration.contains(QLatin1String("url("))) {
            return false;
        }
    }
    return true;
}

} // namespace

TNoteView::TNoteView(QWidget* parent)
    : QTextBrowser(parent) {
    setObjectName(QStringLiteral("NoteView"));
    setFrameShape(QFrame::NoFrame);
    // Clicks do not navigate the view; anchorClicked hands each address to OpenAddress.
    setOpenLinks(false);
    setOpenExternalLinks(false);
    document()->setDefaultStyleSheet(QString::fromLatin1(kStyleSheet));
    document()->setDefaultFont(EditorFont());
    document()->setDocumentMargin(8);
    connect(this, &QTextBrowser::anchorClicked, this,
            [this](const QUrl& url) { OpenAddress(this, url); });
}

bool TNoteView::CanShow(const QString& html) {
    // Only markup between < and > is checked, not the text around it. The comment, declaration and
    // processing-instruction alternatives leave group 2 empty, which is refused below.
    static const QRegularExpression tagPattern(
        QStringLiteral("<\\s*(/?)\\s*([A-Za-z][A-Za-z0-9]*)([^>]*)>|<!--|<!|<\\?"));
    // A name, then an optional value in double quotes, single quotes or none; at most one of
    // groups 2 to 4 matches, so their concatenation is the value.
    static const QRegularExpression attributePattern(
        QStringLiteral("([^\\s=/]+)(?:\\s*=\\s*(?:\"([^\"]*)\"|'([^']*)'|([^\\s\"'>]+)))?"));
    for (auto tags = tagPattern.globalMatch(html); tags.hasNext();) {
        const QRegularExpressionMatch tag = tags.next();
        if (tag.captured(2).isEmpty()) {
            return false; // comments, declarations, processing instructions
        }
        if (!AllowedTag(tag.captured(2).toLower())) {
            return false;
        }
        const QString attributes = tag.captured(3);
        for (auto it = attributePattern.globalMatch(attributes); it.hasNext();) {
            const QRegularExpressionMatch attribute = it.next();
            const QString name = attribute.captured(1).toLower();
            // The "/" of a self-closing tag such as <br/> is read as a name and skipped.
            if (name == QLatin1String("/")) {
                continue;
            }
            if (!AllowedAttribute(name)) {
                return false;
            }
            const QString value =
                attribute.captured(2) + attribute.captured(3) + attribute.captured(4);
            if (name == QLatin1String("style") && !AllowedStyleText(value)) {
                return false;
            }
            if ((name == QLatin1String("href") || name == QLatin1String("src")) &&
                value.trimmed().startsWith(QLatin1String("javascript:"), Qt::CaseInsensitive)) {
                return false;
            }
        }
    }
    return true;
}

void TNoteView::ShowNote(const QString& html) {
    // The untransformed HTML is kept so a finished picture fetch can set the note again.
    html_ = html;
    setHtml(AsRichText(html));
}

QVariant TNoteView::loadResource(int type, const QUrl& name) {
    // Whatever is refused comes back as an empty picture: with nothing at all
    // the rich text would read the file itself, whatever it is (a device
    // that never ends among them).
    const QVariant nothing = QVariant::fromValue(QImage());
    // Anything that is not a picture, a style sheet among them, also gets the empty picture.
    if (type != QTextDocument::ImageResource) {
        return nothing;
    }
    const QString scheme = name.scheme().toLower();
    if (scheme == QLatin1String("data")) {
        // data:[type][;base64],payload
        const QString text = name.toString(QUrl::FullyEncoded);
        const qsizetype comma = text.indexOf(QLatin1Char(','));
        if (comma < 0) {
            return nothing;
        }
        const QByteArray payload = QByteArray::fromPercentEncoding(text.mid(comma + 1).toLatin1());
        const bool base64 =
            text.left(comma).endsWith(QLatin1String(";base64"), Qt::CaseInsensitive);
        QImage picture;
        picture.loadFromData(base64 ? QByteArray::fromBase64(payload) : payload);
        return QVariant::fromValue(picture);
    }
    if (scheme == QLatin1String("http") || scheme == QLatin1String("https")) {
        // Failed fetches are cached as null pictures, so they show empty and are not asked for
        // again until the cache is cleared.
        const auto fetched = pictures_.constFind(name);
        if (fetched != pictures_.constEnd()) {
            return QVariant::fromValue(*fetched);
        }
        // The fetch runs asynchronously; for now the picture is empty, and the note is laid out
        // again when it arrives.
        Fetch(name);
        return nothing;
    }
    if (name.isLocalFile()) {
        // Pictures only: no device, no folder, nothing larger than a picture.
        const QFileInfo file(name.toLocalFile());
        // A folder, a device or any file over 16 MiB gives the empty picture without being read.
        if (!file.isFile() || file.size() > kMaxPictureBytes) {
            return nothing;
        }
        return QVariant::fromValue(QImage(file.filePath()));
    }
    return nothing;
}

void TNoteView::Fetch(const QUrl& url) {
    // A picture used twice in a note, or asked for again while still loading, starts only one
    // request.
    if (fetching_.contains(url)) {
        return;
    }
    fetching_.insert(url);
    if (network_ == nullptr) {
        // Made on the first web picture and owned by the view.
        network_ = new QNetworkAccessManager(this);
    }
    QNetworkRequest request(url);
    // Redirects are followed except from https to http; a transfer that sends nothing for 30
    // seconds is abandoned.
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute,
                         QNetworkRequest::NoLessSafeRedirectPolicy);
    request.setTransferTimeout(30000);
    QNetworkReply* reply = network_->get(request);
    connect(reply, &QNetworkReply::downloadProgress, reply, [reply](qint64 received, qint64) {
        // The download is aborted once more than 16 MiB arrived; the reply then finishes with an
        // error and a null picture is cached.
        if (received > kMaxPictureBytes) {
            reply->abort();
        }
    });
    connect(reply, &QNetworkReply::finished, this, [this, reply, url] {
        reply->deleteLater();
        fetching_.remove(url);
        QImage picture;
        if (reply->error() == QNetworkReply::NoError) {
            picture.loadFromData(reply->readAll());
        }
        // Kept, a failure too, so that showing the note again asks no more;
        // a long day's previews keep the last few.
        if (picturesBytes_ + picture.sizeInBytes() > kKeptPictureBytes) {
            pictures_.clear();
            picturesBytes_ = 0;
        }
        pictures_.insert(url, picture);
        picturesBytes_ += picture.sizeInBytes();
        // A null picture changes nothing on screen, so the note is not laid out again.
        if (picture.isNull()) {
            return;
        }
        // Laid out again with the picture's size; the reading place is kept.
        const int at = verticalScrollBar()->value();
        setHtml(AsRichText(html_));
        verticalScrollBar()->setValue(at);
    });
}

} // namespace tavlo::ui
