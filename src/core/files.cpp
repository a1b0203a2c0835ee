/*
 * Sorts paths into kinds by extension, builds stored file names and folders, picks free names, and
 * copies files either through Qt or through raw descriptors. CopyFilePrivately opens both ends
 * itself and hands them to CopySparse. CopySparse walks the source's data stretches with SEEK_DATA
 * and SEEK_HOLE and moves each one by CopyBlock, first inside the kernel and, once the kernel
 * refuses, by buffered reads and writes. The extension tables are searched by HasExtensionIn after
 * ExtensionDot finds the dot; LastSeparator accepts both slash kinds, so stored and native paths
 * work alike. StorageFolderFor tests the kinds in a fixed order, so an extension found in several
 * tables gets the first kind that matches.
 */
#include "core/files.h"

#include "core/paths.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QUuid>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <iterator>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace tavlo {

namespace {

constexpr const char* kDocumentExtensions[] = {
    ".txt", ".rtf", ".doc", ".htm", ".html", ".mht", ".chm", ".pdf", ".ppt",
    ".xls", ".csv", ".rar", ".zip", ".cs",   ".pas", ".css", ".vsd", ".wps",
};
// The asserts stop the build when an entry is added or removed without the count being changed as
// well.
static_assert(std::size(kDocumentExtensions) == 18);

constexpr const char* kFlashExtensions[] = {".swf", ".flv"};
static_assert(std::size(kFlashExtensions) == 2);

constexpr const char* kPhotoExtensions[] = {
    ".jpg", ".jpeg", ".gif", ".png", ".ico", ".bmp", ".pcx", ".psd",
};
static_assert(std::size(kPhotoExtensions) == 8);

constexpr const char* kAudioExtensions[] = {
    ".wma", ".mp1", ".mp2", ".mp3", ".wav", ".midi", ".ra",
};
static_assert(std::size(kAudioExtensions) == 7);

// Kept as it always was, repeated entries included.
constexpr const char* kMediaExtensions[] = {
    ".7z",   ".rar",  ".zip",    ".001",    ".arj",   ".bz2",    ".z",     ".lzh",    ".cab",
    ".lzma", ".xar",  ".hfs",    ".dmg",    ".wim",   ".iso",    ".split", ".rpm",    ".deb",
    ".cpio", ".tar",  ".gz",     ".aac",    ".ac3",   ".acc",    ".act",   ".aif",    ".aifc",
    ".aiff", ".alac", ".amf",    ".amr",    ".amv",   ".ape",    ".as",    ".asf",    ".asx",
    ".a52",  ".ape",  ".apl",    ".au",     ".avi",   ".avs",    ".bik",   ".bin",    ".cda",
    ".cmf",  ".cmn",  ".cpk",    ".cue",    ".d2v",   ".dat",    ".drc",   ".dsm",    ".dsv",
    ".dsa",  ".dss",  ".dts",    ".dtswav", ".dv",    ".dvr-ms", ".divx",  ".evo",    ".far",
    ".fla",  ".flac", ".flc",    ".fli",    ".flic",  ".flm",    ".flv",   ".grf",    ".hdmov",
    ".img",  ".iso",  ".ivf",    ".it",     ".itz",   ".jsv",    ".kar",   ".m1a",    ".m2a",
    ".m2p",  ".m2t",  ".m2ts",   ".m1v",    ".m2v",   ".m3u",    ".m3u8",  ".m4a",    ".m4b",
    ".m4p",  ".m4v",  ".mac",    ".mdz",    ".mid",   ".midi",   ".miz",   ".mjf",    ".mka",
    ".mkv",  ".mod",  ".mov",    ".mp1",    ".mp2",   ".mp2v",   ".mp3",   ".mp3pro", ".mp4",
    ".mp4v", ".mp5",  ".mpa",    ".mpc",    ".mpcpl", ".mpe",    ".mpeg",  ".mpg",    ".mpga",
    ".mp+",  ".mpp",  ".mtm",    ".mpv",    ".mpv2",  ".mpv4",   ".mqv",   ".mts",    ".nrg",
    ".nsa",  ".nst",  ".nsv",    ".nuv",    ".ofr",   ".ofs",    ".oga",   ".ogg",    ".ogm",
    ".ogv",  ".okt",  ".pls",    ".pmp",    ".pmp2",  ".pss",    ".ptm",   ".pva",    ".qt",
    ".ra",   ".ram",  ".ratdvd", ".rm",     ".rmi",   ".rmj",    ".rmm",   ".rmp",    ".rms",
    ".rmvb", ".rmx",  ".rnx",    ".roq",    ".rp",    ".rpm",    ".rt",    ".rv",     ".realpix",
    ".s3m",  ".s3z",  ".scm",    ".sdp",    ".smil",  ".smk",    ".smpl",  ".snd",    ".stm",
    ".stz",  ".swa",  ".swf",    ".tp",     ".tpr",   ".ts",     ".tta",   ".ttpl",   ".ult",
    ".umx",  ".vcd",  ".vfw",    ".vg2",    ".vid",   ".vivo",   ".vob",   ".voc",    ".vp3",
    ".vp4",  ".vp5",  ".vp6",    ".vp7",    ".vqf",   ".wav",    ".wax",   ".wm",     ".wma",
    ".wmp",  ".wmv",  ".wmx",    ".wpl",    ".wv",    ".wvx",    ".xm",    ".xmz",    ".xspf",
    ".26l",  ".264",  ".3g2",    ".3gp",    ".3gpp",  ".3gp2",   ".669",
};
static_assert(std::size(kMediaExtensions) == 214);

// Stored paths carry backslashes, native ones slashes: both end a folder.
qsizetype LastSeparator(const QString& path) {
    // lastIndexOf gives -1 when the character is absent, so a path with neither separator yields
    // -1 and its name starts at index 0.
    return std::max(path.lastIndexOf(QLatin1Char('/')), path.lastIndexOf(QLatin1Char('\\')));
}

// Index of the extension's dot in the file name, or -1. A name that starts
// with its only dot (a hidden file) has no extension.
qsizetype ExtensionDot(const QString& path) {
    const qsizetype dot = path.lastIndexOf(QLatin1Char('.'));
    // Examples: "a.txt" has separator -1 and dot 1, so 1; ".txt" has dot 0, which is not above 0,
    // so -1; "a.b/c" has its dot at 1, before the separator at 3, so -1.
    return dot > LastSeparator(path) + 1 ? dot : -1;
}

template <std::size_t N> bool HasExtensionIn(const char* const (&table)[N], const QString& path) {
    const qsizetype dot = ExtensionDot(path);
    if (dot < 0) {
        return false;
    }
    // The extension keeps its dot and is lower-cased, so "X.JPG" matches ".jpg"; only the text
    // after the last dot counts, so "a.tar.gz" is seen as ".gz".
    const QString extension = path.mid(dot).toLower();
    return std::any_of(std::begin(table), std::end(table),
                       [&](const char* entry) { return extension == QLatin1String(entry); });
}

// A dangling link still holds the name: never treat it as free.
bool IsTaken(const QString& path) {
    const QFileInfo info(path);
    // exists() follows the link to its target and is false when that target is gone; isSymLink()
    // still sees the link.
    return info.exists() || info.isSymLink();
}

constexpr qsizetype kMaxFileNameBytes = 255;

bool FileNameTooLong(const QString& path) {
    // Only the last part is measured, in bytes of the local file-name encoding, so a name of 200
    // characters that take two bytes each counts as 400 and is too long.
    return QFile::encodeName(path.mid(LastSeparator(path) + 1)).size() > kMaxFileNameBytes;
}

// Always returns false, so callers can write return Fail(...).
bool Fail(QString* error, const QString& message) {
    if (error != nullptr) {
        *error = message;
    }
    return false;
}

} // namespace

QString StoredFileName(const QString& name) {
    QString result;
    result.reserve(name.size());
    // Dots collapse only against the character just added: "a..b" becomes "a.b", and ".." becomes
    // ".", which the check below turns into "_".
    for (const QChar c : name) {
        if (c == QLatin1Char('\\') || c == QLatin1Char('/') ||
            c.category() == QChar::Other_Control || c == QChar::ReplacementCharacter ||
            c == QChar::LineSeparator || c == QChar::ParagraphSeparator) {
            result += QLatin1Char('_');
        } else if (c == QLatin1Char('.') && result.endsWith(QLatin1Char('.'))) {
            continue;
        } else {
            result += c;
        }
    }
    if (result.isEmpty() || result == QLatin1String(".")) {
        return QStringLiteral("_");
    }
    return result;
}

namespace {

bool IsOutOfSpace(int error) {
    // These mean the target is full; they are reported at once rather than retried by reads and
    // writes, which would hit the same limit.
    return error == ENOSPC || error == EDQUOT || error == EFBIG;
}

// Copies up to `want` bytes at `at` of the source to the same place in the
// target: by copy_file_range, which keeps the bytes in the kernel, until it
// is refused once, then through `buffer`. Returns the bytes copied, 0 at the
// end of the source, or -1 with `error` and `readFailed` set.
ssize_t CopyBlock(int source, int target, off_t at, std::size_t want, bool& inKernel,
                  std::vector<char>& buffer, int& error, bool& readFailed) {
    while (inKernel) {
        // Copies of the offset are passed, so the descriptors' own file positions never move and
        // each call starts at the given place.
        loff_t from = at;
        loff_t to = at;
        const ssize_t got = ::copy_file_range(source, &from, target, &to, want, 0);
        if (got >= 0) {
            return got;
        }
        if (errno == EINTR) {
            continue;
        }
        if (IsOutOfSpace(errno)) {
            error = errno;
            return -1;
        }
        // Anything else is tried again by reads and writes, which tell a
        // source that cannot be read from a target that cannot be written.
        inKernel = false;
    }
    // The buffer is sized by the first request after the fallback and then reused; later requests
    // are capped to its size, which gives a short count that the caller simply loops over.
    if (buffer.empty()) {
        buffer.resize(want);
    }
    want = std::min(want, buffer.size());
    ssize_t got = 0;
    do {
        // A read of 0 skips the write loop and is passed up as the end of the source.
        got = ::pread(source, buffer.data(), want, at);
    } while (got < 0 && errno == EINTR);
    if (got < 0) {
        error = errno;
        readFailed = true;
        return -1;
    }
    ssize_t done = 0;
    // pwrite may write less than asked; the loop resumes at the offset it reached until every byte
    // that was read is written.
    while (done < got) {
        const ssize_t written =
            ::pwrite(target, buffer.data() + done, static_cast<std::size_t>(got - done), at + done);
        if (written < 0) {
            if (errno == EINTR) {
                continue;
            }
            error = errno;
            return -1;
        }
        done += written;
    }
    return got;
}

} // namespace

int CopySparse(int source, int target, qint64& copied, bool& readFailed,
               const std::function<bool(qint64)>& onBytes) {
    // Blocks small enough for progress and a cancel to come often.
    constexpr std::size_t kChunk = 1 << 20;
    std::vector<char> buffer; // only when copy_file_range is refused
    bool inKernel = true;
    copied = 0;
    readFailed = false;
    off_t position = 0;
    // Turned off for good once SEEK_DATA fails with anything but ENXIO; from then on, position
    // moves forward through a single stretch that has no known end.
    bool holesKnown = true;
    for (;;) {
        // The next stretch of data and where it ends; a file system that
        // cannot tell has one stretch, the whole file.
        off_t data = position;
        off_t hole = -1;
        if (holesKnown) {
            data = ::lseek(source, position, SEEK_DATA);
            if (data < 0) {
                if (errno == ENXIO) {
                    break; // only a hole is left
                }
                holesKnown = false;
                data = position;
            } else {
                // A stretch of data always ends in a hole, the end of the file counting as one, so
                // hole marks where this stretch stops.
                hole = ::lseek(source, data, SEEK_HOLE);
            }
        }
        off_t at = data;
        bool end = false;
        // hole < 0 means no known end, so blocks of kChunk are asked for until CopyBlock reports
        // 0. For a stretch from 0 to 2621440, the requests are 1048576, 1048576 and 524288.
        while (hole < 0 || at < hole) {
            const std::size_t want =
                hole < 0 ? kChunk : static_cast<std::size_t>(std::min<off_t>(kChunk, hole - at));
            int error = 0;
            const ssize_t got =
                CopyBlock(source, target, at, want, inKernel, buffer, error, readFailed);
            if (got < 0) {
                return error;
            }
            // A 0 inside a known stretch means the source got shorter while it was being copied;
            // the outer loop ends as well.
            if (got == 0) {
                end = true;
                break;
            }
            at += got;
            copied += got;
            // onBytes gets the running total; returning false stops the copy and leaves the partly
            // written target to the caller.
            if (onBytes && !onBytes(copied)) {
                return ECANCELED;
            }
        }
        // Skipped ranges are never written, so in the empty target they stay holes.
        position = at;
        if (end || !holesKnown) {
            break;
        }
    }
    // A hole at the end is kept by the length alone.
    struct stat info {};
    // When fstat fails, the length reached by copying is kept.
    if (::fstat(source, &info) == 0 && info.st_size > position) {
        position = info.st_size;
    }
    // ftruncate sets the final length and so makes the trailing hole; for example, a 10 MiB file
    // with data only in its first 1 MiB ends at 10485760 bytes.
    if (::ftruncate(target, position) != 0) {
        return errno;
    }
    copied = position; // the holes count as bytes of the file
    return 0;
}

bool CopyFilePrivately(const QString& source, const QString& target, QString* error) {
    if (error != nullptr) {
        error->clear();
    }
    const int input =
        ::open(QFile::encodeName(source).constData(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY);
    struct stat info {};
    if (input < 0 || ::fstat(input, &info) != 0 || !S_ISREG(info.st_mode)) {
        if (input >= 0) {
            ::close(input);
        }
        return Fail(error,
                    QCoreApplication::translate("TavloTexts", "The file \"%1\" does not exist.")
                        .arg(source));
    }
    ::fcntl(input, F_SETFL, ::fcntl(input, F_GETFL) & ~O_NONBLOCK);
    // O_EXCL refuses an existing name, a link included.
    const int output =
        ::open(QFile::encodeName(target).constData(),
               O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW, kPrivateFileMode);
    if (output < 0) {
        // Saved first, since close() may overwrite errno.
        const int cause = errno;
        ::close(input);
        return Fail(error,
                    QCoreApplication::translate("TavloTexts", "Cannot copy \"%1\" to \"%2\": %3")
                        .arg(source, target, QString::fromLocal8Bit(std::strerror(cause))));
    }
    ::fchmod(output, kPrivateFileMode);
    qint64 copied = 0;
    bool readFailed = false;
    // With no onBytes given, CopySparse runs to the end or to the first error.
    int cause = CopySparse(input, output, copied, readFailed);
    // A close failure is a write error reported late, so it fails a copy that otherwise succeeded;
    // an earlier cause is kept.
    if (::close(output) != 0 && cause == 0) {
        cause = errno;
    }
    ::close(input);
    if (cause != 0) {
        // The target was created here with O_EXCL, so removing it never deletes a file that was
        // there before.
        QFile::remove(target);
        return Fail(error,
                    QCoreApplication::translate("TavloTexts", "Cannot copy \"%1\" to \"%2\": %3")
                        .arg(source, target, QString::fromLocal8Bit(std::strerror(cause))));
    }
    return true;
}

QString CleanFileName(const QString& name) {
    QString result = name;
    for (QChar& c : result) {
        // Each character is swapped one for one, so the length never changes; unlike in
        // StoredFileName, control characters and dots are left as they are.
        switch (c.unicode()) {
        case '\\':
        case '/':
        case ':':
        case '*':
        case '?':
        case '"':
        case '<':
        case '>':
        case '|':
            c = QLatin1Char(' ');
            break;
        default:
            break;
        }
    }
    return result;
}

qint64 FileSizeOf(const QString& path) {
    const QFileInfo info(path);
    // isFile() is false for folders and for missing paths, so both give 0.
    return info.isFile() ? info.size() : 0;
}

bool CopyFileSilently(const QString& source, const QString& target, QString* error) {
    if (error != nullptr) {
        error->clear();
    }
    if (source.isEmpty() || !QFileInfo(source).isFile()) {
        return Fail(error,
                    QCoreApplication::translate("TavloTexts", "The file \"%1\" does not exist.")
                        .arg(source));
    }
    if (target.isEmpty()) {
        return Fail(error, QCoreApplication::translate("TavloTexts",
                                                       "Cannot copy \"%1\": no target was given.")
                               .arg(source));
    }
    // This is checked before the folder is made, so a taken name never creates folders; a dangling
    // link counts as taken.
    if (IsTaken(target)) {
        return Fail(error, QCoreApplication::translate(
                               "TavloTexts", "Cannot copy \"%1\": the file \"%2\" already exists.")
                               .arg(source, target));
    }
    // absolutePath resolves a relative target against the working folder.
    const QString folder = QFileInfo(target).absolutePath();
    if (!EnsureFolder(folder)) {
        return Fail(error,
                    QCoreApplication::translate("TavloTexts", "Cannot create the folder \"%1\".")
                        .arg(folder));
    }
    QFile file(source);
    // The error text comes from the QFile, which holds the reason the copy failed.
    if (!file.copy(target)) {
        return Fail(error,
                    QCoreApplication::translate("TavloTexts", "Cannot copy \"%1\" to \"%2\": %3")
                        .arg(source, target, file.errorString()));
    }
    return true;
}

QString UniqueFileName(const QString& path) {
    QString result = path;
    // replace works left to right without overlaps, so "a///b" becomes "a//b" first; the loop
    // repeats until no pair is left.
    while (result.contains(QLatin1String("//"))) {
        result.replace(QLatin1String("//"), QLatin1String("/"));
    }
    while (result.contains(QLatin1String("\\\\"))) {
        result.replace(QLatin1String("\\\\"), QLatin1String("\\"));
    }
    if (!IsTaken(result)) {
        return result;
    }

    const qsizetype dot = ExtensionDot(result);
    // Without an extension, the whole path is the stem and the "1"s go at its end.
    const QString stem = dot < 0 ? result : result.left(dot);
    const QString extension = dot < 0 ? QString() : result.mid(dot);

    // Each try makes the name one character longer, so the file system's
    // name limit ends the search long before the try limit does.
    constexpr int kMaxTries = 10000;
    QString grown = stem;
    for (int i = 0; i < kMaxTries; ++i) {
        grown += QLatin1Char('1');
        const QString candidate = grown + extension;
        // At the first name over the limit the search moves on, since every later try would be
        // longer still.
        if (FileNameTooLong(candidate)) {
            break;
        }
        if (!IsTaken(candidate)) {
            return candidate;
        }
    }

    // Fall back to a short random tag, shortening the name to make room.
    const qsizetype nameStart = LastSeparator(stem) + 1;
    QString candidate;
    for (int i = 0; i < 100; ++i) {
        // Id128 gives hex digits with no braces or dashes; the tag is "-", the first 8 of them,
        // then the extension.
        const QString tag =
            QLatin1Char('-') + QUuid::createUuid().toString(QUuid::Id128).left(8) + extension;
        QString shortened = stem;
        // Characters come off the end of the name part only; the folder before nameStart is never
        // cut.
        while (shortened.size() > nameStart && FileNameTooLong(shortened + tag)) {
            shortened.chop(1);
        }
        candidate = shortened + tag;
        if (!IsTaken(candidate)) {
            break;
        }
    }
    return candidate;
}

bool IsDocumentFile(const QString& path) {
    return HasExtensionIn(kDocumentExtensions, path);
}

bool IsPhotoFile(const QString& path) {
    return HasExtensionIn(kPhotoExtensions, path);
}

bool IsAudioFile(const QString& path) {
    return HasExtensionIn(kAudioExtensions, path);
}

bool IsFlashFile(const QString& path) {
    return HasExtensionIn(kFlashExtensions, path);
}

bool IsMediaFile(const QString& path) {
    return HasExtensionIn(kMediaExtensions, path);
}

QString StorageFolderFor(const QString& path, const QString& memberNo, const QDate& today) {
    QString kind;
    // The order settles shared extensions: ".rar" is a document, ".wav" is audio and ".swf" is
    // flash, although all three are also in the media table.
    if (IsDocumentFile(path)) {
        kind = QStringLiteral("doc");
    } else if (IsPhotoFile(path)) {
        kind = QStringLiteral("photo");
    } else if (IsFlashFile(path)) {
        kind = QStringLiteral("flash");
    } else if (IsAudioFile(path)) {
        kind = QStringLiteral("audio");
    } else if (IsMediaFile(path)) {
        kind = QStringLiteral("video");
    } else {
        // Unknown extensions, and names without one, are filed as documents.
        kind = QStringLiteral("doc");
    }
    const QChar sep = QLatin1Char('\\');
    // Year and month are not zero-padded, so March gives "3"; with kind photo and member "42", the
    // result starts "\photo\42\".
    return sep + kind + sep + memberNo + sep + QString::number(today.year()) + sep +
           QString::number(today.month()) + sep;
}

} // namespace tavlo
