/*
 * Turns notes into standalone UTF-8 HTML pages in a folder, and reads such pages, other HTML or
 * plain text back into a title and HTML content. ExportFileName builds a file name from the title,
 * NoteExportPage wraps the content with the title and a style sheet, and ExportNotes writes each
 * page. ExportNotes records written and failed paths and keeps going after a failure. ReadNotePage
 * undoes that wrapping, or escapes plain text into paragraphs, and falls back to the file's base
 * name when it finds no title.
 */
#include "note_export.h"

#include "core/files.h"
#include "core/paths.h"
#include "core/search_text.h"
#include "core/user_files.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>

namespace tavlo {

namespace {

// Long enough for a title, short of the file systems' 255-byte name limit
// even for Chinese titles (3 bytes a character) with room for a suffix.
constexpr int kMaxNameLength = 60;

const char* const kStyleSheet =
    "<style type=\"text/css\">\n"
    "body { border: 4px solid #cccccc; background: #ffffff; padding: 12px;\n"
    "  font-family: Verdana, Arial, \"Noto Sans CJK SC\", \"SimSun\", sans-serif;\n"
    "  font-size: 10pt; }\n"
    "a:link { color: #003399; } a:visited { color: #663399; } a:hover { color: #cc3300; }\n"
    "h1, h2, h3, h4, h5, h6 { font-size: small; font-style: italic; }\n"
    "</style>\n";

} // namespace

QString ExportFileName(const QString& title) {
    QString name = CleanFileName(title);
    // Control characters and leading dots make awkward or hidden files.
    for (QChar& c : name) {
        if (c.category() == QChar::Other_Control) {
            c = QLatin1Char(' ');
        }
    }
    name = name.simplified();
    // This runs after simplified(), so a title such as " ..x" has already lost its leading space
    // and comes out as "x".
    while (name.startsWith(QLatin1Char('.'))) {
        name.remove(0, 1);
    }
    // Cutting at 60 characters can leave a trailing space, which trimmed() removes. A title of
    // only dots or control characters ends up empty and falls back to "Untitled".
    name = name.left(kMaxNameLength).trimmed();
    return name.isEmpty() ? QStringLiteral("Untitled") : name;
}

QString NoteExportPage(const TNoteExport& note) {
    // Only the title is escaped because it is plain text, while Content is already HTML and goes
    // in as it is. The line breaks around it are the ones ReadNotePage strips again.
    return QStringLiteral("<html><head><title>") + note.Title.toHtmlEscaped() +
           QStringLiteral("</title></head>\n") + QLatin1String(kStyleSheet) +
           QStringLiteral("<body>\n") + note.Content + QStringLiteral("\n</body></html>\n");
}

namespace {

bool LooksLikeHtml(const QString& text, const QString& fileName) {
    // The suffix is checked first, so an .htm file counts as HTML even without a doctype. Other
    // files count only when they open, after any whitespace, with a doctype, html, head or body
    // tag.
    const QString suffix = QFileInfo(fileName).suffix().toLower();
    if (suffix == QLatin1String("htm") || suffix == QLatin1String("html") ||
        suffix == QLatin1String("xhtml")) {
        return true;
    }
    static const QRegularExpression opening(QStringLiteral("^\\s*<(!doctype|html|head|body)"),
                                            QRegularExpression::CaseInsensitiveOption);
    return opening.match(text).hasMatch();
}

QString PlainTextAsHtml(const QString& text) {
    QString html;
    // CRLF is folded to LF so that no carriage return is left inside a paragraph. Every line
    // becomes a paragraph, empty ones included: "a\n\nb" gives three.
    const QStringList paragraphs =
        QString(text).replace(QLatin1String("\r\n"), QLatin1String("\n")).split(QLatin1Char('\n'));
    for (const QString& line : paragraphs) {
        html += QStringLiteral("<p>") + line.toHtmlEscaped() + QStringLiteral("</p>\n");
    }
    return html;
}

} // namespace

TNoteExport ReadNotePage(const QByteArray& bytes, const QString& fileName) {
    return ReadNotePage(DecodeFileText(bytes), fileName);
}

TNoteExport ReadNotePage(const QString& decoded, const QString& fileName) {
    QString text = decoded;
    // A leading byte-order mark is dropped so that the anchored opening-tag test and the title
    // fallback see the real text.
    if (text.startsWith(QChar(0xFEFF))) {
        text.remove(0, 1);
    }
    TNoteExport note;
    if (LooksLikeHtml(text, fileName)) {
        // The lazy title pattern takes the first title element, while the greedy body pattern runs
        // to the last closing body tag.
        static const QRegularExpression title(QStringLiteral("<title[^>]*>(.*?)</title\\s*>"),
                                              QRegularExpression::CaseInsensitiveOption |
                                                  QRegularExpression::DotMatchesEverythingOption);
        static const QRegularExpression body(QStringLiteral("<body[^>]*>(.*)</body\\s*>"),
                                             QRegularExpression::CaseInsensitiveOption |
                                                 QRegularExpression::DotMatchesEverythingOption);
        const QRegularExpressionMatch titleMatch = title.match(text);
        if (titleMatch.hasMatch()) {
            note.Title = HtmlToPlainText(titleMatch.captured(1)).simplified();
        }
        const QRegularExpressionMatch bodyMatch = body.match(text);
        // HTML without a body element keeps its whole text as the content.
        note.Content = bodyMatch.hasMatch() ? bodyMatch.captured(1) : text;
        // An exported page wraps the note in one line break each side.
        if (note.Content.startsWith(QLatin1Char('\n'))) {
            note.Content.remove(0, 1);
        }
        if (note.Content.endsWith(QLatin1Char('\n'))) {
            note.Content.chop(1);
        }
    } else {
        note.Content = PlainTextAsHtml(text);
    }
    if (note.Title.isEmpty()) {
        // completeBaseName drops only the last suffix, e.g. "notes.v2.htm" gives "notes.v2".
        note.Title = QFileInfo(fileName).completeBaseName();
    }
    return note;
}

TExportResult ExportNotes(const QString& folder, const std::vector<TNoteExport>& notes) {
    TExportResult result;
    for (const TNoteExport& note : notes) {
        const QString wanted =
            JoinPath(folder, ExportFileName(note.Title) + QStringLiteral(".htm"));
        QFile file(UniqueFileName(wanted));
        // NewOnly: a file made meanwhile by someone else is never replaced.
        if (!file.open(QIODevice::WriteOnly | QIODevice::NewOnly)) {
            result.Failed << QCoreApplication::translate("NoteExport", "%1: %2")
                                 .arg(QDir::toNativeSeparators(file.fileName()),
                                      file.errorString());
            continue;
        }
        // With a byte-order mark, browsers read the page as UTF-8.
        const QByteArray bytes = "\xEF\xBB\xBF" + NoteExportPage(note).toUtf8();
        // After a short write or a failed flush, the error text is taken before close, and the
        // partial file is removed so that no truncated page is left behind.
        if (file.write(bytes) != bytes.size() || !file.flush()) {
            result.Failed << QCoreApplication::translate("NoteExport", "%1: %2")
                                 .arg(QDir::toNativeSeparators(file.fileName()),
                                      file.errorString());
            file.close();
            file.remove();
            continue;
        }
        file.close();
        result.Written << file.fileName();
    }
    return result;
}

} // namespace tavlo
