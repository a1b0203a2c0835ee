/*
 * Helpers for the documents list. They decide which stored file a row names, whether the program
 * owns that file and may delete it, and how the preview should show a path. Inside compares
 * cleaned absolute paths against a folder that ends in a slash. IsOwnStoredCopy applies it to the
 * "memberfiles" folder under the row's web root and under the program folder. PreviewKindOf
 * classifies a path by its extension's MIME type alone.
 */
#include "doc_files.h"

#include "core/files.h"
#include "core/paths.h"
#include "managers/note_export.h"
#include "model/stored_files.h"
#include "ui/widgets/message_boxes.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImageReader>
#include <QMimeDatabase>
#include <QUrl>

namespace tavlo::ui {

namespace {

bool Inside(const QString& path, const QString& folder) {
    if (folder.isEmpty()) {
        return false;
    }
    // With the trailing slash, a sibling such as "memberfiles2" does not match "memberfiles", and
    // the folder itself does not count as inside it. cleanPath resolves "..", so a path that
    // climbs back out fails the prefix test.
    const QString root = QDir::cleanPath(folder) + QLatin1Char('/');
    return QDir::cleanPath(QFileInfo(path).absoluteFilePath()).startsWith(root);
}

QString FilesFolderOf(const QString& root) {
    // A blank root gives "", which Inside treats as no folder at all.
    return root.trimmed().isEmpty()
               ? QString()
               : JoinPath(StoredPathToNative(root), QStringLiteral("memberfiles"));
}

} // namespace

QString DocumentFilePath(const MicroContentNode& row, const QString& programFolder) {
    return DocumentFileOf(row, programFolder).path;
}

bool IsOwnStoredCopy(const MicroContentNode& row, const QString& path,
                     const QString& programFolder) {
    if (row.IsLink != 0 || path.isEmpty()) {
        return false;
    }
    // A stored path that climbs out of the files folder is not ours.
    return Inside(path, FilesFolderOf(row.WebRootPath)) ||
           Inside(path, FilesFolderOf(programFolder));
}

TPreviewKind PreviewKindOf(const QString& path) {
    static const QMimeDatabase mimes;
    // Matched by name only: the file is never opened and need not exist.
    const QMimeType type = mimes.mimeTypeForFile(path, QMimeDatabase::MatchExtension);
    if (!type.isValid() || type.isDefault()) {
        return TPreviewKind::Other;
    }
    if (type.inherits(QStringLiteral("application/pdf"))) {
        return TPreviewKind::Pdf;
    }
    if (type.inherits(QStringLiteral("text/html")) ||
        type.inherits(QStringLiteral("application/xhtml+xml"))) {
        return TPreviewKind::Html;
    }
    // This test comes before text/plain, so an image type that also derives from text, such as SVG
    // when an image plugin reads it, shows as a picture.
    static const QList<QByteArray> pictures = QImageReader::supportedMimeTypes();
    if (pictures.contains(type.name().toLatin1())) {
        return TPreviewKind::Picture;
    }
    // The reader may list a type under another of its names, so the aliases are checked as well.
    for (const QString& alias : type.aliases()) {
        if (pictures.contains(alias.toLatin1())) {
            return TPreviewKind::Picture;
        }
    }
    if (type.inherits(QStringLiteral("text/plain"))) {
        return TPreviewKind::Text;
    }
    return TPreviewKind::Other;
}

} // namespace tavlo::ui
