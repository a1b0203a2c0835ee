#pragma once

#include <QString>

namespace tavlo {

// The data home: config, settings, database and stored files. $TAVLO_HOME
// when set; else the program's folder when a "tavlo.config" stands beside it
// (a portable install); else ~/.local/share/TavloDesktop/. Ends with '/'.
QString DataHome();

// Makes sure a folder exists, with all missing levels. False when it cannot.
bool EnsureFolder(const QString& path);

// A folder path with exactly one trailing '/'.
QString WithTrailingSlash(const QString& path);

// Stored relative paths keep the backslashes of the original program; this
// turns one into a native path, as it is written. A stored file's path goes
// through ResolveStoredPath instead, which also checks where it leads.
QString StoredPathToNative(const QString& stored);

// A stored file's path on disk, or why it is refused.
struct TStoredFilePath {
    QString path;  // native and absolute; "" when refused
    QString error; // for the user, when refused

    bool Ok() const noexcept { return !path.isEmpty(); }
};

// The one way a stored file's path (FileUrl, with its backslashes) becomes a
// native path below `storeRoot` (the files folder), for every use: open,
// preview, export, index, publish, delete, move, backup. Refused: an empty
// path, a part that is "." or "..", a control character, and any path that,
// its links followed, lies outside `storeRoot`. A file that does not exist is
// not refused: its place is given.
TStoredFilePath ResolveStoredPath(const QString& storeRoot, const QString& stored);

// Owner-only permissions, whatever the umask: 0700 for folders, 0600 for files.
inline constexpr unsigned kPrivateFolderMode = 0700;
inline constexpr unsigned kPrivateFileMode = 0600;

// EnsureFolder for the program's own folders: the levels it makes, and the
// folder itself, are owner-only.
bool EnsurePrivateFolder(const QString& path);

// Gives a file or a folder owner-only permissions; a link is left as it is.
bool MakePrivate(const QString& path);

// Makes the data home owner-only: the folder itself and what lies directly in
// it (settings, logs); when the home was open to others, everything in the
// database's and the stored files' folders as well. A file only loses the
// group's and others' permissions; links are never followed.
void SecureDataHome(const QString& home);

// A file the program brings along (the editor page, translations), given
// relative to its folder: beside the executable in the build tree, or under
// ../share/tavlo-desktop/ of an installed program. The first that exists;
// else the build-tree place, so that a missing file is reported there.
QString ProgramFile(const QString& relative);
QString ProgramFile(const QString& relative, const QString& programDir);

// Joins two path parts with exactly one '/' between them.
QString JoinPath(const QString& first, const QString& second);

} // namespace tavlo
