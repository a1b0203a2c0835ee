#pragma once

#include "managers/content_node.h"

#include <QString>
#include <QStringList>

#include <functional>

namespace tavlo::ui {

// Where a document's file lies, for opening, showing its folder, exporting
// and deleting alike: a link's source, or the stored copy below the data
// folder's "memberfiles" (below the program folder's when only there).
QString DocumentFilePath(const MicroContentNode& row, const QString& programFolder);

// A stored copy that the program may delete: a copy (never a link) lying
// inside a "memberfiles" folder of the data folder or the program folder.
bool IsOwnStoredCopy(const MicroContentNode& row, const QString& path,
                     const QString& programFolder);

// How the preview shows a file.
enum class TPreviewKind {
    Picture, // an image the program can decode
    Text,    // plain text of any kind
    Html,    // a web page, shown without its scripts
    Pdf,     // the browser's own PDF viewer
    Other,   // its icon, its size and an Open button
};

TPreviewKind PreviewKindOf(const QString& path);

// The name an exported document's file gets: the title up to its last "."
// followed by the stored file's extension.
QString ExportedFileName(const QString& title, const QString& storedPath);

// One document to export.
struct TDocumentExport {
    QString Title;
    QString Description; // HTML; a blank one writes no page
    QString FilePath;    // the document's file; "" or missing copies nothing
};

struct TDocumentExportResult {
    QStringList Written; // every file written
    QStringList Failed;  // a line per file that could not be written, with the reason
};

// Exports into the folder: the description as "<title>.htm" and the file
// under `fileName` (ExportedFileName when blank). A taken name gets a
// unique one; nothing is ever overwritten.
TDocumentExportResult ExportDocument(const TDocumentExport& document, const QString& folder,
                                     const QString& fileName = QString());

// Shows the file selected in the desktop's file manager, or its folder.
// Tests replace the way it is done; false when nothing could show it.
bool RevealFile(const QString& path);
using TRevealHandler = std::function<bool(const QString& path)>;
void SetRevealHandler(TRevealHandler handler);

} // namespace tavlo::ui
