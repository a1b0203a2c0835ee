#pragma once

#include "managers/note_export.h"

#include <QString>

namespace tavlo {

// One document to export: its title, its description and its file.
struct TDocumentExport {
    QString title;
    QString description; // HTML; blank: no page is written
    QString filePath;    // the stored copy or the linked source; "" for none
};

// The name an exported file takes: the title up to its last dot, cleaned as
// a file name, followed by the file's own extension.
QString ExportedFileName(const QString& title, const QString& filePath);

// Writes the document into the folder, made when missing: "<title>.htm"
// with the description when there is one, then a copy of its file. A taken
// name gets a unique one; nothing is overwritten. What could not be written
// is listed in Failed with the reason, and the rest is still written.
TExportResult ExportDocument(const QString& folder, const TDocumentExport& document);

} // namespace tavlo
