#pragma once

#include "core/paths.h"
#include "managers/note_export.h"

#include <QString>

namespace tavlo {

struct MicroContentNode;

// One document to export: its title, its description and its file.
struct TDocumentExport {
    QString Title;
    QString Description;    // HTML; blank: no page is written
    QString FilePath;       // the stored copy or the linked source; "" for none
    QString FileError = {}; // why its file cannot be used (a refused stored path)
};

// Where a document row's file lies, for open, export and delete alike: a
// link's source, or the stored copy below the data folder's "memberfiles"
// (below the program folder's when only there). A stored path that leads
// outside "memberfiles" is refused with the reason.
TStoredFilePath DocumentFileOf(const MicroContentNode& row, const QString& programFolder);

// A row's export: its title, the description given and its file.
TDocumentExport DocumentExportOf(const MicroContentNode& row, const QString& description,
                                 const QString& programFolder);

// The name an exported file takes: the title up to its last dot, cleaned as
// a file name, followed by the file's own extension.
QString ExportedFileName(const QString& title, const QString& filePath);

// The one export of a document, for the command line and the screens alike:
// into the folder, made when missing, "<title>.htm" with the description when
// there is one, then a copy of its file under `fileName` (ExportedFileName
// when blank). A taken name gets a unique one; nothing is overwritten. A file
// that is missing or refused, and whatever could not be written, is listed in
// Failed with the reason, and the rest is still written.
TExportResult ExportDocument(const TDocumentExport& document, const QString& folder,
                             const QString& fileName = QString());

} // namespace tavlo
