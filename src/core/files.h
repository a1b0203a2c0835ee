#pragma once

#include <QDate>
#include <QString>

#include <functional>

namespace tavlo {

// Each of \ / : * ? " < > | becomes a space.
QString CleanFileName(const QString& name);

// The name a stored copy of a file gets: a single, plain part of a path.
// Backslashes and slashes (separators of stored or native paths), control
// characters and the U+FFFD of a name that was not UTF-8 become "_"; runs of
// dots become one, so that no ".." is left; an empty name becomes "_".
QString StoredFileName(const QString& name);

// The following take native paths: turn stored paths into native ones first.

// Size in bytes; 0 when there is no such file.
qint64 FileSizeOf(const QString& path);

// Copies a file, creating the target's folder when missing. Never overwrites:
// an existing target is a failure. On failure returns false and, when
// `error` is given, a message for the user in it.
bool CopyFileSilently(const QString& source, const QString& target, QString* error = nullptr);

// Copies a file's bytes into a new file that only the owner may read (0600,
// whatever the umask or the source's permissions), keeping its holes: a
// sparse source gives a sparse copy. Never overwrites and never writes
// through a link: an existing target, a link included, is a failure.
bool CopyFilePrivately(const QString& source, const QString& target, QString* error = nullptr);

// Copies the bytes of an open file into an open, empty one, keeping holes:
// inside the kernel (copy_file_range) where it can, else by reads and writes.
// `onBytes`, when given, is told the bytes done so far and may return false
// to stop. Returns 0, or the errno of the failure; `readFailed` tells which side.
int CopySparse(int source, int target, qint64& copied, bool& readFailed,
               const std::function<bool(qint64)>& onBytes = {});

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
