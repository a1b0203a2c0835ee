#pragma once

#include <QString>
#include <QStringList>

#include <vector>

namespace tavlo {

// One note to export: its title and its HTML.
struct TNoteExport {
    QString Title;
    QString Content;
};

struct TExportResult {
    QStringList Written; // the files written, in the order of the notes
    QStringList Failed;  // a line per note that could not be written, with the reason
};

// The file name of an exported note: the title with the characters a file
// name cannot hold made blanks, trimmed and shortened; "Untitled" for none.
QString ExportFileName(const QString& title);

// The page of an exported note: its title in the head, then the style sheet
// and the note's HTML.
QString NoteExportPage(const TNoteExport& note);

// A note read back from a page: an exported note's page gives its title and
// HTML again; another HTML page gives its title and body; plain text is
// escaped into paragraphs. Without a title the file's base name serves.
// The bytes are decoded by their mark, their page's declared character set,
// else as UTF-8.
TNoteExport ReadNotePage(const QByteArray& bytes, const QString& fileName);
TNoteExport ReadNotePage(const QString& text, const QString& fileName);

// Writes each note into the folder as "<title>.htm" (UTF-8). A name already
// taken gets a unique one; nothing is overwritten. A note that cannot be
// written is listed in Failed and the others are still written.
TExportResult ExportNotes(const QString& folder, const std::vector<TNoteExport>& notes);

} // namespace tavlo
