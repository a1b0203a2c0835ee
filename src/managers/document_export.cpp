#include "document_export.h"

#include "core/files.h"
#include "core/paths.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

namespace tavlo {

namespace {

QString Text(const char* text) {
    return QCoreApplication::translate("NoteExport", text);
}

} // namespace

QString ExportedFileName(const QString& title, const QString& filePath) {
    const qsizetype titleDot = title.lastIndexOf(QLatin1Char('.'));
    const QString stem = titleDot > 0 ? title.left(titleDot) : title;
    const QString name = QFileInfo(filePath).fileName();
    const qsizetype dot = name.lastIndexOf(QLatin1Char('.'));
    return ExportFileName(stem) + (dot > 0 ? name.mid(dot) : QString());
}

TExportResult ExportDocument(const QString& folder, const TDocumentExport& document) {
    TExportResult result;
    if (!EnsureFolder(folder)) {
        result.Failed << Text(QT_TRANSLATE_NOOP("NoteExport", "%1: %2"))
                             .arg(QDir::toNativeSeparators(folder),
                                  Text(QT_TRANSLATE_NOOP("NoteExport",
                                                         "the folder cannot be made")));
        return result;
    }
    if (!document.description.trimmed().isEmpty()) {
        const TExportResult page = ExportNotes(folder, {{document.title, document.description}});
        result.Written << page.Written;
        result.Failed << page.Failed;
    }
    if (document.filePath.isEmpty()) {
        return result;
    }
    if (!QFileInfo(document.filePath).isFile()) {
        result.Failed << Text(QT_TRANSLATE_NOOP("NoteExport", "%1: %2"))
                             .arg(QDir::toNativeSeparators(document.filePath),
                                  Text(QT_TRANSLATE_NOOP("NoteExport", "the file is not found")));
        return result;
    }
    const QString target =
        UniqueFileName(JoinPath(folder, ExportedFileName(document.title, document.filePath)));
    QString error;
    if (CopyFileSilently(document.filePath, target, &error)) {
        result.Written << target;
    } else {
        result.Failed << Text(QT_TRANSLATE_NOOP("NoteExport", "%1: %2"))
                             .arg(QDir::toNativeSeparators(target), error);
    }
    return result;
}

} // namespace tavlo
