/*
 * Finds where a document row's file lies and exports a document as an optional HTML page plus a
 * copy of its file. DocumentFileOf uses a link's source as it is; otherwise it tries the stored
 * copy below the data folder, then the one below the program folder. DocumentExportOf packs that
 * result with the title and description. ExportDocument writes whatever it can into the folder and
 * collects written paths and failure lines instead of stopping at the first failure.
 */
#include "document_export.h"

#include "core/files.h"
#include "managers/content_node.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

namespace tavlo {

namespace {

QString Text(const char* text) {
    return QCoreApplication::translate("NoteExport", text);
}

QString FailedLine(const QString& path, const QString& reason) {
    return Text(QT_TRANSLATE_NOOP("NoteExport", "%1: %2"))
        .arg(QDir::toNativeSeparators(path), reason);
}

// A blank root gives an empty result at once and is not resolved at all.
TStoredFilePath StoredCopyBelow(const QString& root, const QString& fileUrl) {
    if (root.trimmed().isEmpty()) {
        return {};
    }
    return ResolveStoredPath(JoinPath(StoredPathToNative(root), QStringLiteral("memberfiles")),
                             fileUrl);
}

} // namespace

TStoredFilePath DocumentFileOf(const MicroContentNode& row, const QString& programFolder) {
    if (row.IsLink != 0) {
        // A link's source path is passed on as stored, with no error and no check here that it
        // exists.
        return {row.SourcePath, {}};
    }
    if (row.FileUrl.trimmed().isEmpty()) {
        return {};
    }
    // The data folder first; a copy left below the program folder is still found.
    const TStoredFilePath inData = StoredCopyBelow(row.WebRootPath, row.FileUrl);
    if (inData.Ok() && QFileInfo(inData.path).isFile()) {
        return inData;
    }
    const TStoredFilePath inProgram = StoredCopyBelow(programFolder, row.FileUrl);
    if (inProgram.Ok() && QFileInfo(inProgram.path).isFile()) {
        return inProgram;
    }
    // Neither copy is a file: a refusal from the data folder is returned first, so its reason
    // reaches the user.
    if (!inData.Ok() && !inData.error.isEmpty()) {
        return inData;
    }
    // Otherwise the data folder's path is preferred when it resolved, so a missing file is
    // reported under the data location.
    return inData.Ok() ? inData : inProgram;
}

TDocumentExport DocumentExportOf(const MicroContentNode& row, const QString& description,
                                 const QString& programFolder) {
    const TStoredFilePath file = DocumentFileOf(row, programFolder);
    return {row.Title, description, file.path, file.error};
}

QString ExportedFileName(const QString& title, const QString& filePath) {
    // "Report.v2.doc" with file "a.pdf" gives ExportFileName("Report.v2") + ".pdf"; a dot at index
    // 0, as in ".notes", is not taken as an extension.
    const qsizetype titleDot = title.lastIndexOf(QLatin1Char('.'));
    const QString stem = titleDot > 0 ? title.left(titleDot) : title;
    const QString name = QFileInfo(filePath).fileName();
    const qsizetype dot = name.lastIndexOf(QLatin1Char('.'));
    return ExportFileName(stem) + (dot > 0 ? name.mid(dot) : QString());
}

TExportResult ExportDocument(const TDocumentExport& document, const QString& folder,
                             const QString& fileName) {
    TExportResult result;
    if (!EnsureFolder(folder)) {
        result.Failed << FailedLine(
            folder, Text(QT_TRANSLATE_NOOP("NoteExport", "the folder cannot be made")));
        return result;
    }
    if (!document.Description.trimmed().isEmpty()) {
        // The page is written before the file is checked, so a refused or missing file still
        // leaves the description exported.
        const TExportResult page = ExportNotes(folder, {{document.Title, document.Description}});
        result.Written << page.Written;
        result.Failed << page.Failed;
    }
    if (!document.FileError.isEmpty()) {
        result.Failed << document.FileError;
        return result;
    }
    // No file and no error: the document has only its page.
    if (document.FilePath.isEmpty()) {
        return result;
    }
    if (!QFileInfo(document.FilePath).isFile()) {
        result.Failed << FailedLine(document.FilePath,
                                    Text(QT_TRANSLATE_NOOP("NoteExport", "the file is not found")));
        return result;
    }
    // The name chosen is cleaned like any other: it never leads out of the folder.
    const QString name = fileName.isEmpty() ? ExportedFileName(document.Title, document.FilePath)
                                            : CleanFileName(QFileInfo(fileName).fileName());
    const QString target = UniqueFileName(JoinPath(folder, name));
    QString error;
    // On failure the line names the target path with the copy's own error text.
    if (CopyFileSilently(document.FilePath, target, &error)) {
        result.Written << target;
    } else {
        result.Failed << FailedLine(target, error);
    }
    return result;
}

} // namespace tavlo
