#pragma once

#include "managers/content_node.h"
#include "managers/document_export.h"

#include <QString>
#include <QStringList>

#include <functional>

namespace tavlo::ui {

// DocumentFileOf's path: "" for a stored path that is refused.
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

// The export of documents is the one the command line uses.
using TDocumentExportResult = TExportResult;

} // namespace tavlo::ui
