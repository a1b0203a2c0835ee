/*
 * Works out where the program keeps its data and its bundled files, and turns stored relative
 * paths into native paths kept under a given root. ResolveStoredPath rejects suspect text before
 * touching the disk, then uses lstat and realpath to check that the deepest existing part, with
 * links followed, stays inside the root. The permission helpers all go through MakeEntryPrivate,
 * which works from lstat results so that a link is never changed through. EnsurePrivateFolder
 * creates missing levels itself so each one starts owner-only, and SecureDataHome tightens the
 * data home and, when needed, the program's folders below it.
 */
#include "paths.h"

#include <QCoreApplication>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>

#include <cerrno>
#include <climits>
#include <cstdlib>
#include <sys/stat.h>
#include <unistd.h>

namespace tavlo {

namespace {

// Looks up the text under the TavloTexts context, so refusal reasons appear in the user's
// language.
QString Text(const char* text) {
    return QCoreApplication::translate("TavloTexts", text);
}

// Where a path really is, its links followed; "" when it cannot be reached.
QString RealPath(const QString& path) {
    // realpath fills a PATH_MAX buffer and fails, making the path count as unreachable, when any
    // part is missing or cannot be searched.
    char resolved[PATH_MAX];
    if (::realpath(QFile::encodeName(path).constData(), resolved) == nullptr) {
        return {};
    }
    return QFile::decodeName(resolved);
}

// A plain prefix test would let "/data/files2" pass for the root "/data/files", so a '/' is
// appended to the root first, unless the root is "/" itself.
bool IsInside(const QString& path, const QString& root) {
    return path == root ||
           path.startsWith(root == QLatin1String("/") ? root : root + QLatin1Char('/'));
}

bool HasControlCharacter(const QString& text) {
    for (const QChar c : text) {
        if (c.category() == QChar::Other_Control) {
            return true;
        }
    }
    return false;
}

// Gives one entry owner-only permissions, without following a link: a
// folder 0700; a file loses what others and the group may do, and nothing
// else (a portable install's program keeps its execute bit).
bool MakeEntryPrivate(const QByteArray& path, const struct stat& info) {
    // A link keeps its mode, because chmod would act on the link's target.
    if (S_ISLNK(info.st_mode)) {
        return true;
    }
    // A file keeps only the owner's bits, so 0755 becomes 0700 and 0644 becomes 0600; setuid,
    // setgid and sticky bits also drop, because all of 07777 is compared with the wanted mode.
    const mode_t wanted =
        S_ISDIR(info.st_mode) ? kPrivateFolderMode : static_cast<mode_t>(info.st_mode & 0700);
    if ((info.st_mode & 07777) == wanted) {
        return true;
    }
    return ::chmod(path.constData(), wanted) == 0;
}

} // namespace

// Trailing slashes are stripped down to a single character, then one is added: "/a//" gives "/a/",
// "/" stays "/", and an empty path gives "/".
QString WithTrailingSlash(const QString& path) {
    QString result = path;
    while (result.endsWith(QLatin1Char('/')) && result.size() > 1) {
        result.chop(1);
    }
    if (!result.endsWith(QLatin1Char('/'))) {
        result += QLatin1Char('/');
    }
    return result;
}

QString DataHome() {
    const QString fromEnv = qEnvironmentVariable("TAVLO_HOME");
    if (!fromEnv.isEmpty()) {
        return WithTrailingSlash(QDir(fromEnv).absolutePath());
    }
    // The program's folder is only known once a QCoreApplication exists; before that, the
    // portable-install check is skipped.
    if (QCoreApplication::instance() != nullptr) {
        const QString programDir = QCoreApplication::applicationDirPath();
        if (QFileInfo::exists(programDir + QLatin1String("/tavlo.config"))) {
            return WithTrailingSlash(programDir);
        }
    }
    QString dataRoot = qEnvironmentVariable("XDG_DATA_HOME");
    if (dataRoot.isEmpty()) {
        dataRoot = QDir::homePath() + QLatin1String("/.local/share");
    }
    return WithTrailingSlash(dataRoot + QLatin1String("/TavloDesktop"));
}

bool EnsureFolder(const QString& path) {
    // The isDir check confirms that a directory, and not some other kind of entry, stands at the
    // path afterwards.
    return QDir().mkpath(path) && QFileInfo(path).isDir();
}

QString StoredPathToNative(const QString& stored) {
    QString path = stored;
    path.replace(QLatin1Char('\\'), QLatin1Char('/'));
    return path;
}

TStoredFilePath ResolveStoredPath(const QString& storeRoot, const QString& stored) {
    TStoredFilePath result;
    // Each refusal leaves path empty, so Ok() is false, and sets error to a message naming the
    // stored path and the reason.
    const auto refuse = [&](const char* reason) {
        result.error =
            Text(QT_TRANSLATE_NOOP("TavloTexts", "The stored file \"%1\" is refused: %2"))
                .arg(stored, Text(reason));
        return result;
    };
    if (storeRoot.trimmed().isEmpty() || stored.trimmed().isEmpty()) {
        return refuse(QT_TRANSLATE_NOOP("TavloTexts", "it has no path."));
    }
    if (HasControlCharacter(stored)) {
        return refuse(QT_TRANSLATE_NOOP("TavloTexts", "its path holds a control character."));
    }
    // Doubled separators count as one.
    const QStringList parts =
        StoredPathToNative(stored).split(QLatin1Char('/'), Qt::SkipEmptyParts);
    // A path made only of separators, such as "\\" or "//", splits into nothing.
    if (parts.isEmpty()) {
        return refuse(QT_TRANSLATE_NOOP("TavloTexts", "it has no path."));
    }
    for (const QString& part : parts) {
        if (part == QLatin1String(".") || part == QLatin1String("..")) {
            return refuse(QT_TRANSLATE_NOOP("TavloTexts", "its path leaves the files folder."));
        }
    }
    // The root is made absolute and cleaned so that its length can be compared with the joined
    // path below.
    const QString root = QDir::cleanPath(QFileInfo(storeRoot).absoluteFilePath());
    const QString path = root + (root == QLatin1String("/") ? QString() : QStringLiteral("/")) +
                         parts.join(QLatin1Char('/'));
    // The deepest part that exists, its links followed, must lie inside the
    // root, followed the same way; what is below it does not exist yet.
    QString existing = path;
    struct stat info {};
    // Walks up one part at a time until lstat finds an entry, never going above the root: with
    // root /r and only /r/a existing, /r/a/b/c tries /r/a/b/c, then /r/a/b, then stops at /r/a.
    while (::lstat(QFile::encodeName(existing).constData(), &info) != 0) {
        if (existing.size() <= root.size()) {
            break;
        }
        existing = existing.left(existing.lastIndexOf(QLatin1Char('/')));
    }
    // When nothing below the root exists yet, no link can redirect the path, and the part checks
    // above are the only test.
    if (existing.size() > root.size()) {
        const QString realRoot = RealPath(root);
        const QString real = RealPath(existing);
        // Both sides are resolved the same way, so a root reached through a link still matches;
        // failing to resolve either side counts as leading outside.
        if (realRoot.isEmpty() || real.isEmpty() || !IsInside(real, realRoot)) {
            return refuse(QT_TRANSLATE_NOOP("TavloTexts", "it leads outside the files folder."));
        }
    }
    // The joined path is returned, not the resolved one, so links inside the root stay in the
    // result as written.
    result.path = path;
    return result;
}

bool EnsurePrivateFolder(const QString& path) {
    const QString target = QDir::cleanPath(QFileInfo(path).absoluteFilePath());
    QStringList missing;
    QString probe = target;
    // Collects the missing levels from the target upward; since each is prepended, they are later
    // created top-down, and every mkdir finds its parent already in place.
    while (!QFileInfo::exists(probe)) {
        missing.prepend(probe);
        const QString parent = QFileInfo(probe).path();
        // At the filesystem root a path is its own parent, which ends the walk.
        if (parent == probe) {
            break;
        }
        probe = parent;
    }
    for (const QString& folder : missing) {
        // EEXIST is tolerated, so a level that appears between the existence check and mkdir does
        // not fail the call.
        if (::mkdir(QFile::encodeName(folder).constData(), kPrivateFolderMode) != 0 &&
            errno != EEXIST) {
            return false;
        }
        // The umask may have taken bits away; nothing more was given.
        ::chmod(QFile::encodeName(folder).constData(), kPrivateFolderMode);
    }
    if (!QFileInfo(target).isDir()) {
        return false;
    }
    // The target is made private even when it already existed, which mkdir alone would not do.
    return MakePrivate(target);
}

bool MakePrivate(const QString& path) {
    const QByteArray native = QFile::encodeName(path);
    struct stat info {};
    // lstat rather than stat, so a link is judged as a link and left unchanged.
    if (::lstat(native.constData(), &info) != 0) {
        return false;
    }
    return MakeEntryPrivate(native, info);
}

void SecureDataHome(const QString& home) {
    const QByteArray native = QFile::encodeName(QDir::cleanPath(home));
    struct stat info {};
    // A home that is missing, or is not a directory (a link to one included), is left alone.
    if (::lstat(native.constData(), &info) != 0 || !S_ISDIR(info.st_mode)) {
        return;
    }
    // Any group or other bit on the home counts as open, and only then does the deep walk below
    // run.
    const bool wasOpen = (info.st_mode & 077) != 0;
    MakeEntryPrivate(native, info);
    // Once the home is owner-only nobody else reaches below it. A home that
    // was open has what lies in it made private, and, once, everything in
    // the program's own folders: the database's and the stored files'.
    const QDir folder(QDir::cleanPath(home));
    const QStringList own = {QStringLiteral("appdata"), QStringLiteral("memberfiles")};
    for (const QString& name :
         folder.entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System)) {
        const QByteArray entry = QFile::encodeName(folder.filePath(name));
        struct stat found {};
        if (::lstat(entry.constData(), &found) != 0) {
            continue;
        }
        // Each direct entry is made private, whether or not the home was open.
        MakeEntryPrivate(entry, found);
        // Only the appdata and memberfiles folders are walked, and only when the home was open;
        // once the home is 0700, later calls skip the walk.
        if (!wasOpen || !S_ISDIR(found.st_mode) || !own.contains(name)) {
            continue;
        }
        QDirIterator below(folder.filePath(name),
                           QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System,
                           QDirIterator::Subdirectories);
        while (below.hasNext()) {
            const QByteArray inner = QFile::encodeName(below.next());
            // Each entry is lstat'ed again, so a link met during the walk is left as a link.
            if (::lstat(inner.constData(), &found) == 0) {
                MakeEntryPrivate(inner, found);
            }
        }
    }
}

QString JoinPath(const QString& first, const QString& second) {
    QString head = first;
    // Trailing slashes leave the head, except a lone "/", and leading slashes leave the tail:
    // ("/a/", "/b") gives "/a/b", ("/", "b") gives "/b", and ("", "/b") gives "b".
    while (head.endsWith(QLatin1Char('/')) && head.size() > 1) {
        head.chop(1);
    }
    QString tail = second;
    while (tail.startsWith(QLatin1Char('/'))) {
        tail.remove(0, 1);
    }
    if (head.isEmpty()) {
        return tail;
    }
    if (tail.isEmpty()) {
        return head;
    }
    if (head == QLatin1String("/")) {
        return head + tail;
    }
    return head + QLatin1Char('/') + tail;
}

QString ProgramFile(const QString& relative, const QString& programDir) {
    const QString besideProgram = JoinPath(programDir, relative);
    if (QFileInfo::exists(besideProgram)) {
        return besideProgram;
    }
    // cleanPath folds the "..", so a program in /opt/x/bin asking for "page.html" gets
    // /opt/x/share/tavlo-desktop/page.html.
    const QString installed = QDir::cleanPath(
        JoinPath(programDir, JoinPath(QStringLiteral("../share/tavlo-desktop"), relative)));
    if (QFileInfo::exists(installed)) {
        return installed;
    }
    return besideProgram;
}

QString ProgramFile(const QString& relative) {
    return ProgramFile(relative, QCoreApplication::applicationDirPath());
}

} // namespace tavlo
