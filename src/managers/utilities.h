#pragma once

#include <QDate>
#include <QString>
#include <QStringList>

namespace tavlo {

// Display texts of the stored codes, translated; an unknown code gives "".
QString TaskStatusText(const QString& code);
QString PriorityText(const QString& code);
QString NodeKindText(int kind);

// "0.00 KB" below 1 MiB (and for negative sizes), else "0.00 MB"; always '.'.
QString FormatFileSize(qint64 bytes);

// Splits a URL into its parts (missing scheme "http"; missing port the
// scheme's default; a trailing file name dropped from the path), rebuilds it
// with BuildUrl, stores that in `url` and returns it. A text that is no URL
// gives "" with scheme "http" and the other parts empty.
QString ParseUrl(QString& url, QString& scheme, QString& host, QString& path, QString& query,
                 QString& port);

// scheme://host[:port][/path][?query] with exactly one '/' between host and
// path. The port is written for http and https only, and not when it is their
// default. An empty host gives "".
QString BuildUrl(const QString& scheme, const QString& host, const QString& port,
                 const QString& path, const QString& query);

// A link relative to the folder of `base` made absolute; an empty part or an
// http(s) link gives the link unchanged.
QString ResolveUrl(const QString& link, const QString& base);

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

// Seconds since the previous call ("1.25 s"; "0.00 s" the first time), also
// written as a debug line. Safe from any thread.
QString LogElapsed();

// Column captions of the item lists, translated.
QStringList DocumentListCaptions();
QStringList DocumentListDetailedCaptions();
QStringList WorkItemListCaptions();
QStringList TransferLogCaptions();

} // namespace tavlo
