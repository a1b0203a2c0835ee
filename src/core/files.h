#pragma once

#include <QDate>
#include <QString>

namespace tavlo {

// Each of \ / : * ? " < > | becomes a space.
QString CleanFileName(const QString& name);

// The following take native paths: turn stored paths into native ones first.

// Size in bytes; 0 when there is no such file.
qint64 FileSizeOf(const QString& path);

// Copies a file, creating the target's folder when missing. Never overwrites:
// an existing target is a failure. On failure returns false and, when
// `error` is given, a message for the user in it.
bool CopyFileSilently(const QString& source, const QString& target, QString* error = nullptr);

// The path itself when free, else "1" inserted before the extension until a
// free name is found (a.txt, a1.txt, a11.txt). Doubled separators are reduced.
QString UniqueFileName(const QString& path);

// File kinds by the lower-cased extension of the path.
bool IsDocumentFile(const QString& path);
bool IsPhotoFile(const QString& path);
bool IsAudioFile(const QString& path);
bool IsFlashFile(const QString& path);
bool IsMediaFile(const QString& path);

// Stored folder of a new file: "\kind\memberNo\year\month\" (kind "doc",
// "photo", "flash", "audio" or "video"). Stored form: keeps the backslashes.
QString StorageFolderFor(const QString& path, const QString& memberNo,
                         const QDate& today = QDate::currentDate());

} // namespace tavlo
