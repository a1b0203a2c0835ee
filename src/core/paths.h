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
// turns one into a native path at the file-system boundary.
QString StoredPathToNative(const QString& stored);

// A file the program brings along (the editor page, translations), given
// relative to its folder: beside the executable in the build tree, or under
// ../share/tavlo-desktop/ of an installed program. The first that exists;
// else the build-tree place, so that a missing file is reported there.
QString ProgramFile(const QString& relative);
QString ProgramFile(const QString& relative, const QString& programDir);

// Joins two path parts with exactly one '/' between them.
QString JoinPath(const QString& first, const QString& second);

} // namespace tavlo
