/*
 * Stand-alone helpers: translated texts for task status, priority and node kind codes and for list
 * captions, file-kind tests by extension, a storage folder chooser built on those tests, file size
 * formatting, URL splitting, rebuilding and resolving, file copying, free-name finding, and an
 * elapsed-time logger. Lookup tables and small path helpers stay in the anonymous namespace.
 * ParseUrl hands its parts to BuildUrl, and ResolveUrl uses both. Every extension test goes
 * through ExtensionDot, so a file's kind depends only on the lower-cased text from the last dot of
 * its last path segment.
 */
#include "managers/utilities.h"

#include "core/debug_log.h"
#include "core/paths.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QMutex>
#include <QRegularExpression>
#include <QUuid>

#include <algorithm>
#include <iterator>

namespace tavlo {

namespace {

// Uses the same "TavloTexts" context as the QT_TRANSLATE_NOOP marks in the tables and lists, so
// the translation lookup finds the marked texts.
QString Translate(const char* text) {
    return QCoreApplication::translate("TavloTexts", text);
}

struct CodeText {
    const char* code;
    const char* text;
};

struct KindText {
    int kind;
    const char* text;
};

// Codes are matched exactly and case-sensitively through CodeLookup; a code not in the table
// yields an empty string.
constexpr CodeText kTaskStatusTexts[] = {
    {"N", QT_TRANSLATE_NOOP("TavloTexts", "Not started")},
    {"I", QT_TRANSLATE_NOOP("TavloTexts", "In Progress")},
    {"C", QT_TRANSLATE_NOOP("TavloTexts", "Completed")},
    {"O", QT_TRANSLATE_NOOP("TavloTexts", "Waiting for someone")},
    {"D", QT_TRANSLATE_NOOP("TavloTexts", "Waiting for something")},
};

constexpr CodeText kPriorityTexts[] = {
    {"H", QT_TRANSLATE_NOOP("TavloTexts", "High")},
    {"M", QT_TRANSLATE_NOOP("TavloTexts", "Middle")},
    {"L", QT_TRANSLATE_NOOP("TavloTexts", "Low")},
};

// The kind numbers have gaps; a number not listed gets an empty text from NodeKindText.
constexpr KindText kNodeKindTexts[] = {
    {2, QT_TRANSLATE_NOOP("TavloTexts", "Subject")},
    {3, QT_TRANSLATE_NOOP("TavloTexts", "Note")},
    {4, QT_TRANSLATE_NOOP("TavloTexts", "Document")},
    {5, QT_TRANSLATE_NOOP("TavloTexts", "Clip")},
    {6, QT_TRANSLATE_NOOP("TavloTexts", "Flash")},
    {7, QT_TRANSLATE_NOOP("TavloTexts", "Photo")},
    {8, QT_TRANSLATE_NOOP("TavloTexts", "File")},
    {9, QT_TRANSLATE_NOOP("TavloTexts", "Audio")},
    {10, QT_TRANSLATE_NOOP("TavloTexts", "Video")},
    {16, QT_TRANSLATE_NOOP("TavloTexts", "Activity")},
    {19, QT_TRANSLATE_NOOP("TavloTexts", "Contact Group")},
    {20, QT_TRANSLATE_NOOP("TavloTexts", "Contact")},
};

// Takes the array by reference so its size is kept, and searches it in order; the first matching
// code wins.
template <std::size_t N> QString CodeLookup(const CodeText (&table)[N], const QString& code) {
    for (const CodeText& entry : table) {
        if (code == QLatin1String(entry.code)) {
            return Translate(entry.text);
        }
    }
    return {};
}

constexpr const char* kDocumentExtensions[] = {
    ".txt", ".rtf", ".doc", ".htm", ".html", ".mht", ".chm", ".pdf", ".ppt",
    ".xls", ".csv", ".rar", ".zip", ".cs",   ".pas", ".css", ".vsd", ".wps",
};
// Pins the table length, so adding or dropping an entry fails to compile until the count is
// changed with it.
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
// The count includes the repeated entries. Duplicates do not change any_of's result, but many
// entries also sit in the other tables, so StorageFolderFor's test order decides their kind.
static_assert(std::size(kMediaExtensions) == 214);

// Stored paths carry backslashes, native ones slashes: both end a folder.
qsizetype LastSeparator(const QString& path) {
    // Gives -1 when the path has neither separator, so callers' "+ 1" then points at index 0, the
    // start of a bare name.
    return std::max(path.lastIndexOf(QLatin1Char('/')), path.lastIndexOf(QLatin1Char('\\')));
}

// Index of the extension's dot in the file name, or -1. A name that starts
// with its only dot (a hidden file) has no extension.
qsizetype ExtensionDot(const QString& path) {
    // Worked cases: "a/b.txt" has its dot at 3 and its separator at 1, and 3 > 2 gives 3.
    // "a/.hidden" has its dot at 2, which is not > 2, so -1. "a.b/c" has its dot at 1, before the
    // separator, so -1.
    const qsizetype dot = path.lastIndexOf(QLatin1Char('.'));
    return dot > LastSeparator(path) + 1 ? dot : -1;
}

template <std::size_t N> bool HasExtensionIn(const char* const (&table)[N], const QString& path) {
    const qsizetype dot = ExtensionDot(path);
    if (dot < 0) {
        return false;
    }
    // The extension includes its dot and is lower-cased, so "X.JPG" matches ".jpg". Only the last
    // dot counts, so "a.tar.gz" is tested as ".gz".
    const QString extension = path.mid(dot).toLower();
    return std::any_of(std::begin(table), std::end(table),
                       [&](const char* entry) { return extension == QLatin1String(entry); });
}

// Case-insensitive equality; the other text is read as Latin-1.
bool SameText(const QString& text, const char* other) {
    return text.compare(QLatin1String(other), Qt::CaseInsensitive) == 0;
}

// Strips forward slashes only; backslashes stay.
QString WithoutLeadingSlashes(const QString& text) {
    qsizetype start = 0;
    while (start < text.size() && text.at(start) == QLatin1Char('/')) {
        ++start;
    }
    return text.mid(start);
}

QString WithoutTrailingSlashes(const QString& text) {
    qsizetype end = text.size();
    while (end > 0 && text.at(end - 1) == QLatin1Char('/')) {
        --end;
    }
    return text.left(end);
}

// A dangling link still holds the name: never treat it as free.
bool IsTaken(const QString& path) {
    const QFileInfo info(path);
    // exists() follows a link to its target, so a link whose target is gone needs the isSymLink
    // check to count as taken.
    return info.exists() || info.isSymLink();
}

constexpr qsizetype kMaxFileNameBytes = 255;

bool FileNameTooLong(const QString& path) {
    // Measures only the last path segment, in bytes of the local file name encoding, so a
    // multibyte character counts as more than one toward the 255 limit.
    return QFile::encodeName(path.mid(LastSeparator(path) + 1)).size() > kMaxFileNameBytes;
}

// Always returns false, so a caller can write "return Fail(...)". A null error pointer simply
// drops the message.
bool Fail(QString* error, const QString& message) {
    if (error != nullptr) {
        *error = message;
    }
    return false;
}

QStringList TranslatedList(std::initializer_list<const char*> texts) {
    QStringList result;
    result.reserve(static_cast<qsizetype>(texts.size()));
    for (const char* text : texts) {
        result << Translate(text);
    }
    return result;
}

} // namespace

QString TaskStatusText(const QString& code) {
    return CodeLookup(kTaskStatusTexts, code);
}

QString PriorityText(const QString& code) {
    return CodeLookup(kPriorityTexts, code);
}

QString NodeKindText(int kind) {
    for (const KindText& entry : kNodeKindTexts) {
        if (entry.kind == kind) {
            return Translate(entry.text);
        }
    }
    return {};
}

// Sizes under 1 MiB, negative ones included, are shown in KB and the rest in MB, always with two
// decimals. Worked numbers: 1536 bytes gives whole 1, rest 51200, hundredths 50, so "1.50 KB".
// 1048575 bytes gives 1023 and 99.9 hundredths, which rounds up to "1024.00 KB".
QString FormatFileSize(qint64 bytes) {
    constexpr qint64 kMegabyte = 1048576;
    const bool inKilobytes = bytes < kMegabyte;
    const quint64 unit = inKilobytes ? 1024 : kMegabyte;
    // Whole numbers only, so that the biggest sizes neither overflow nor lose
    // digits; halves round away from zero.
    const bool negative = bytes < 0;
    // Unsigned negation gives the magnitude even for the smallest qint64, where negating the
    // signed value would overflow.
    const quint64 magnitude = negative ? 0 - static_cast<quint64>(bytes) : quint64(bytes);
    quint64 whole = magnitude / unit;
    // The remainder is below one MiB, so multiplying it by 100 stays far within quint64.
    const quint64 rest = (magnitude % unit) * 100;
    quint64 hundredths = rest / unit;
    if ((rest % unit) * 2 >= unit) {
        ++hundredths;
    }
    // Rounding can carry a full hundred hundredths into the whole part, as in 1023.999 becoming
    // 1024.00.
    if (hundredths == 100) {
        ++whole;
        hundredths = 0;
    }
    QString text;
    text.reserve(24);
    // A negative size that rounds to zero prints "0.00" without a sign.
    if (negative && (whole != 0 || hundredths != 0)) {
        text += QLatin1Char('-');
    }
    text += QString::number(whole);
    text += QLatin1Char('.');
    text += QLatin1Char(static_cast<char>('0' + hundredths / 10));
    text += QLatin1Char(static_cast<char>('0' + hundredths % 10));
    text += inKilobytes ? QLatin1String(" KB") : QLatin1String(" MB");
    return text;
}

// The parts are output arguments and are reset first. The url argument is overwritten with the
// rebuilt address, and the same text is returned. With no match, the host stays empty, so BuildUrl
// gives an empty string and url becomes empty.
QString ParseUrl(QString& url, QString& scheme, QString& host, QString& path, QString& query,
                 QString& port) {
    static const QRegularExpression kUrlPattern(
        QStringLiteral("(([^:]+)://)?([^/:?]+)(:([0-9]+))?([^?]*)([?])?(.*)$"),
        QRegularExpression::CaseInsensitiveOption | QRegularExpression::MultilineOption);

    scheme = QStringLiteral("http");
    host.clear();
    path.clear();
    query.clear();
    port.clear();

    const QRegularExpressionMatch match = kUrlPattern.match(url);
    if (match.hasMatch()) {
        // Captured groups: 2 is the scheme, 3 the host, 5 the port digits, 6 the path and 8 the
        // text after "?". A missing scheme keeps the "http" default.
        if (!match.captured(2).isEmpty()) {
            scheme = match.captured(2);
        }
        host = match.captured(3);
        port = match.captured(5);
        path = match.captured(6);
        query = match.captured(8);
        // Default ports are filled in per scheme. BuildUrl only prints a port for http and https,
        // so the ftp port of 21 never shows up in the rebuilt address.
        if (port.isEmpty()) {
            if (SameText(scheme, "https")) {
                port = QStringLiteral("443");
            } else if (SameText(scheme, "ftp")) {
                port = QStringLiteral("21");
            } else {
                port = QStringLiteral("80");
            }
        }
        // A last segment with a dot names a file: keep only its folder.
        const qsizetype slash = path.lastIndexOf(QLatin1Char('/'));
        // With no slash, slash is -1, so the whole path is tested and a dotted path is cut down to
        // empty. A path ending in "/page.html" is cut back to its folder and keeps the trailing
        // slash.
        if (path.mid(slash + 1).contains(QLatin1Char('.'))) {
            path.truncate(slash + 1);
        }
    }

    url = BuildUrl(scheme, host, port, path, query);
    return url;
}

QString BuildUrl(const QString& scheme, const QString& host, const QString& port,
                 const QString& path, const QString& query) {
    QString theScheme = scheme;
    QString theHost = host;
    if (theHost.size() > 7 && theHost.startsWith(QLatin1String("http://"), Qt::CaseInsensitive)) {
        theHost.remove(0, 7);
        theScheme = QStringLiteral("http");
    } else if (theHost.size() > 8 &&
               theHost.startsWith(QLatin1String("https://"), Qt::CaseInsensitive)) {
        theHost.remove(0, 8);
        theScheme = QStringLiteral("https");
    }
    theHost = WithoutTrailingSlashes(theHost);
    // An empty host makes the whole result empty, whatever the other parts hold.
    if (theHost.isEmpty()) {
        return {};
    }

    QString result = theScheme + QLatin1String("://") + theHost;
    const bool http = SameText(theScheme, "http");
    const bool https = SameText(theScheme, "https");
    // Default ports are left out of the text, so a parse followed by a rebuild does not add ":80"
    // or ":443".
    const bool defaultPort =
        (http && port == QLatin1String("80")) || (https && port == QLatin1String("443"));
    if ((http || https) && !port.isEmpty() && !defaultPort) {
        result += QLatin1Char(':') + port;
    }
    if (!path.isEmpty()) {
        // Leading slashes are stripped and one is put back, so "/a" and "a" both become "/a" after
        // the host.
        result += QLatin1Char('/') + WithoutLeadingSlashes(path);
    }
    if (!query.isEmpty()) {
        result += QLatin1Char('?') + query;
    }
    return result;
}

QString ResolveUrl(const QString& link, const QString& base) {
    // Only a real http(s) address counts as absolute; a relative name such as
    // "http-logo.png" is still joined to the base.
    if (link.isEmpty() || base.isEmpty() ||
        link.startsWith(QLatin1String("http:"), Qt::CaseInsensitive) ||
        link.startsWith(QLatin1String("https:"), Qt::CaseInsensitive)) {
        return link;
    }
    // Parsing trims a file name from the base's path, so the link is joined to the base's folder.
    // A link starting with "/" is still joined to that folder, not to the host root.
    QString url = base;
    QString scheme;
    QString host;
    QString path;
    QString query;
    QString port;
    ParseUrl(url, scheme, host, path, query, port);
    // The base's query belongs to the base page, not to the linked resource.
    const QString joined =
        WithoutTrailingSlashes(path) + QLatin1Char('/') + WithoutLeadingSlashes(link);
    // The port filled in by ParseUrl passes through, and BuildUrl drops it again when it is the
    // scheme's default.
    return BuildUrl(scheme, host, port, joined, QString());
}

QString CleanFileName(const QString& name) {
    QString result = name;
    // Each of the nine listed characters becomes a space in place. The length is unchanged and
    // nothing is trimmed, so a name made only of those characters becomes spaces.
    for (QChar& c : result) {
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
    // A missing path and a folder both give 0, the same as an empty file.
    return info.isFile() ? info.size() : 0;
}

bool CopyFileSilently(const QString& source, const QString& target, QString* error) {
    // Clearing first means that on success the error text is empty.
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
    // An existing target, or a link occupying its name, is refused rather than overwritten.
    if (IsTaken(target)) {
        return Fail(error, QCoreApplication::translate(
                               "TavloTexts", "Cannot copy \"%1\": the file \"%2\" already exists.")
                               .arg(source, target));
    }
    // The target's folder must exist before QFile::copy can write the file there.
    const QString folder = QFileInfo(target).absolutePath();
    if (!EnsureFolder(folder)) {
        return Fail(error,
                    QCoreApplication::translate("TavloTexts", "Cannot create the folder \"%1\".")
                        .arg(folder));
    }
    QFile file(source);
    if (!file.copy(target)) {
        return Fail(error,
                    QCoreApplication::translate("TavloTexts", "Cannot copy \"%1\" to \"%2\": %3")
                        .arg(source, target, file.errorString()));
    }
    return true;
}

QString UniqueFileName(const QString& path) {
    QString result = path;
    // Replacing in a loop is needed because one pass turns "///" into "//"; the loop repeats until
    // no doubled separator is left.
    while (result.contains(QLatin1String("//"))) {
        result.replace(QLatin1String("//"), QLatin1String("/"));
    }
    while (result.contains(QLatin1String("\\\\"))) {
        result.replace(QLatin1String("\\\\"), QLatin1String("\\"));
    }
    if (!IsTaken(result)) {
        return result;
    }

    // The counter goes before the extension: a taken "a/report.txt" is tried as "a/report1.txt",
    // then "a/report11.txt", and so on.
    const qsizetype dot = ExtensionDot(result);
    const QString stem = dot < 0 ? result : result.left(dot);
    const QString extension = dot < 0 ? QString() : result.mid(dot);

    // Each try makes the name one character longer, so the file system's
    // name limit ends the search long before the try limit does.
    constexpr int kMaxTries = 10000;
    QString grown = stem;
    for (int i = 0; i < kMaxTries; ++i) {
        grown += QLatin1Char('1');
        const QString candidate = grown + extension;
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
        const QString tag =
            QLatin1Char('-') + QUuid::createUuid().toString(QUuid::Id128).left(8) + extension;
        QString shortened = stem;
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

// Test order decides overlapping extensions: ".rar" and ".zip" count as doc before video, ".swf"
// and ".flv" as flash, and ".mp3" as audio. Unknown extensions also go to doc.
QString StorageFolderFor(const QString& path, const QString& memberNo, const QDate& today) {
    QString kind;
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
        kind = QStringLiteral("doc");
    }
    const QChar sep = QLatin1Char('\\');
    // Backslash-separated with a leading and a trailing separator, and the month is not
    // zero-padded, for example "\photo\<memberNo>\<year>\3\".
    return sep + kind + sep + memberNo + sep + QString::number(today.year()) + sep +
           QString::number(today.month()) + sep;
}

// Reports the time since the previous call from any thread; the mutex guards the shared statics.
// The first call starts the timer and so reports about 0.00 s.
QString LogElapsed() {
    static QMutex mutex;
    static QElapsedTimer timer;
    static qint64 previous = 0;
    qint64 nanos = 0;
    {
        const QMutexLocker lock(&mutex);
        if (!timer.isValid()) {
            timer.start();
        }
        const qint64 now = timer.nsecsElapsed();
        nanos = now - previous;
        previous = now;
    }
    const QString text =
        QString::number(static_cast<double>(nanos) / 1e9, 'f', 2) + QLatin1String(" s");
    // noquote keeps the logged text free of added quotation marks.
    qCDebug(lcTavloDebug).noquote() << text;
    return text;
}

QStringList DocumentListCaptions() {
    // TranslatedList translates each caption at call time, so the current language applies and the
    // list keeps the order given here.
    return TranslatedList({
        QT_TRANSLATE_NOOP("TavloTexts", "Title"),
        QT_TRANSLATE_NOOP("TavloTexts", "Date Created"),
        QT_TRANSLATE_NOOP("TavloTexts", "Date Modified"),
        QT_TRANSLATE_NOOP("TavloTexts", "Category"),
        QT_TRANSLATE_NOOP("TavloTexts", "Tags"),
    });
}

QStringList DocumentListDetailedCaptions() {
    return TranslatedList({
        QT_TRANSLATE_NOOP("TavloTexts", "Title"),
        QT_TRANSLATE_NOOP("TavloTexts", "Date Modified"),
        QT_TRANSLATE_NOOP("TavloTexts", "Size"),
        QT_TRANSLATE_NOOP("TavloTexts", "Category"),
        QT_TRANSLATE_NOOP("TavloTexts", "Tags"),
        QT_TRANSLATE_NOOP("TavloTexts", "Is Link"),
        QT_TRANSLATE_NOOP("TavloTexts", "Location"),
        QT_TRANSLATE_NOOP("TavloTexts", "Date Created"),
    });
}

QStringList WorkItemListCaptions() {
    return TranslatedList({
        QT_TRANSLATE_NOOP("TavloTexts", "Title"),
        QT_TRANSLATE_NOOP("TavloTexts", "Type"),
        QT_TRANSLATE_NOOP("TavloTexts", "Date Modified"),
        QT_TRANSLATE_NOOP("TavloTexts", "Tags"),
        QT_TRANSLATE_NOOP("TavloTexts", "Priority"),
        QT_TRANSLATE_NOOP("TavloTexts", "Status"),
        QT_TRANSLATE_NOOP("TavloTexts", "Date Created"),
    });
}

QStringList TransferLogCaptions() {
    // These source texts serve as translation keys under the same context as the rest; a missing
    // translation returns the source text itself.
    return TranslatedList({
        QT_TRANSLATE_NOOP("TavloTexts", "Title"),
        QT_TRANSLATE_NOOP("TavloTexts", "传输时间"),
        QT_TRANSLATE_NOOP("TavloTexts", "传输类型"),
        QT_TRANSLATE_NOOP("TavloTexts", "资源类型"),
        QT_TRANSLATE_NOOP("TavloTexts", "名称"),
    });
}

} // namespace tavlo
