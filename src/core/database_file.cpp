/*
 * Creates a new SQLite database file from the schema script held in the Qt resources.
 * CreateDatabaseFile builds it under a name of its own process, in one transaction, and renames it
 * into place, removing the partial file on any failure.
 */
#include "database_file.h"

#include "paths.h"
#include "sqlite_database.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>

namespace tavlo {

QByteArray SchemaScript() {
    QFile file(QStringLiteral(":/tavlo/schema.sql"));
    if (!file.open(QIODevice::ReadOnly)) {
        throw ETavloError(QCoreApplication::translate("tavlo", "The database schema is missing"));
    }
    return file.readAll();
}

void CreateDatabaseFile(const QString& path) {
    if (QFileInfo::exists(path)) {
        return;
    }
    const QString folder = QFileInfo(path).absolutePath();
    if (!EnsureFolder(folder)) {
        throw ETavloError(
            QCoreApplication::translate("tavlo", "Cannot create the folder \"%1\"").arg(folder));
    }
    // A name of this process's own, so that two programs starting at once
    // never build in the same file; the first rename wins.
    const QString building =
        path + QLatin1String(".new-") + QString::number(QCoreApplication::applicationPid());
    // Leftovers of an earlier run that had the same process id are cleared first, so the schema is
    // not applied onto a partial file.
    QFile::remove(building);
    QFile::remove(building + QLatin1String("-journal"));
    try {
        TSQLiteDatabase db(building);
        db.BeginTransaction();
        db.ExecScript(SchemaScript());
        db.Commit();
    } catch (...) {
        QFile::remove(building);
        QFile::remove(building + QLatin1String("-journal"));
        throw;
    }
    // If the rename fails but the target now exists, another process won the race and its file is
    // used; only a still-missing target is an error.
    if (!QFile::rename(building, path)) {
        QFile::remove(building);
        if (!QFileInfo::exists(path)) {
            throw ETavloError(
                QCoreApplication::translate("tavlo", "Cannot create the database \"%1\"")
                    .arg(path));
        }
    }
}

} // namespace tavlo
