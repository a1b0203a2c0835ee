#pragma once

// Files the user names (notes, cards, documents to index) read without ever
// waiting on them: only a regular file is read, never a device, a pipe or a
// folder, and never more than a bound, so that no read can hang or grow
// memory inside a transaction.

#include <QByteArray>
#include <QString>

namespace tavlo {

// What a read does with a file above its bound.
enum class TOversize {
    Refuse, // an error, nothing read
    Cut     // the first bytes up to the bound
};

struct TUserFileRead {
    QByteArray bytes;
    QString error; // why nothing was read, for "<file>: <error>"; "" when read
    bool Ok() const noexcept { return error.isEmpty(); }
};

// Reads a regular file of at most maxBytes. A device, FIFO, socket or folder
// is refused before a byte is read (opening a FIFO does not wait for a writer).
TUserFileRead ReadUserFile(const QString& path, qint64 maxBytes, TOversize oversize);

// The text of a file's bytes: by its byte-order mark (UTF-8, UTF-16, UTF-32);
// else UTF-16 without a mark when its zero bytes say so; else by the
// character set an HTML page declares in a meta element near its start (GBK
// and the other legacy sets included); else UTF-8; else the system's own
// encoding. A NUL character is kept: the caller decides what it means.
QString DecodeFileText(const QByteArray& bytes);

// The largest vCard file read: far more than any address book (its photos
// included), far less than what reading it costs in memory.
inline constexpr qint64 kMaxVCardFileBytes = 16 * 1024 * 1024;

// Mega bytes, for the messages about bounds.
inline qint64 MegaBytes(qint64 bytes) {
    return bytes / (1024 * 1024);
}

} // namespace tavlo
