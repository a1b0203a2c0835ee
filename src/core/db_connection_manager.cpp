/*
 * Owns the program's single SQLite connection and the tavlo.config settings that locate it. The
 * constructor makes the data folder, writes the default config and loads it. GetConnection checks
 * the configured type, resolves the file path with a fallback, refuses an empty file, creates the
 * file from the schema if needed and opens it once. Db, OpenQuery and Execute go through
 * GetConnection lazily, so the first query opens the database. The optional callbacks OnLog and
 * OnInfoMessage receive log lines and notices for the user.
 */
#include "db_connection_manager.h"

#include "database_file.h"
#include "debug_log.h"
#include "paths.h"
#include "sql_text.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFileInfo>

namespace tavlo {

namespace {

QString Tr(const char* text) {
    return QCoreApplication::translate("DbConnectionManager", text);
}

} // namespace

DbConnectionManager::DbConnectionManager(const QString& appDir)
    : appDir_(WithTrailingSlash(appDir)) {
    const QString configFile = appDir_ + QLatin1String("tavlo.config");
    // The data folder must exist first, since the config file lives in it.
    if (!EnsureFolder(appDir_)) {
        throw ETavloError(QCoreApplication::translate("DbConnectionManager",
                                                      "Cannot create the data folder \"%1\"")
                              .arg(appDir_));
    }
    TavloConfig::WriteDefault(configFile);
    config_.Load(configFile);
}

TSqliteDMConnect* DbConnectionManager::GetConnection() {
    const QString dbType = config_.GetValue(QStringLiteral("DatabaseType"));
    qCDebug(lcTavloDebug).noquote() << "TavloContextMenu dbType:" << dbType;
    const QString lower = dbType.toLower();
    // Only "sqlite", in any letter case, opens a connection; "mysql" returns null silently, and
    // any other value also raises a notice.
    if (lower != QLatin1String("sqlite")) {
        if (lower != QLatin1String("mysql") && OnInfoMessage) {
            OnInfoMessage(QCoreApplication::translate(
                "DbConnectionManager",
                "Database connection has error. Please check \"tavlo.config\"."));
        }
        return nullptr;
    }
    const QString path = GetDatabasePath();
    const QString line =
        QDateTime::currentDateTime().toString(QLatin1String("yyyy-MM-dd HH:mm:ss")) +
        QLatin1String(": OpenSqliteConnection ") + path + QLatin1String("successful");
    if (OnLog) {
        OnLog(line);
    }
    // The file checks and creation run only until the first successful open; later calls reuse the
    // connection without rechecking the path.
    if (!connection_) {
        RefuseEmptyFile(path);
        CreateDatabaseFile(path);
        OpenConnection(path);
    }
    if (OnLog) {
        OnLog(line);
    }
    return connection_.get();
}

TSQLiteDatabase& DbConnectionManager::Db() {
    if (!connection_) {
        // A type other than sqlite leaves connection_ null, which the next check turns into an
        // exception.
        GetConnection();
    }
    if (!connection_) {
        throw ESQLiteException(
            QCoreApplication::translate("DbConnectionManager", "The database is not open"));
    }
    return connection_->Database();
}

std::unique_ptr<TSQLiteTable> DbConnectionManager::OpenQuery(const QString& sql) {
    return Db().GetTable(sql.toUtf8());
}

void DbConnectionManager::Execute(const QString& sql) {
    Db().ExecSQL(sql.toUtf8());
}

void DbConnectionManager::ExecuteThroughPersister(const QString& sql) {
    Db().ExecSQL(sql.toUtf8());
}

qint64 DbConnectionManager::NextSeqNo(const QString& table, const QString& parent) {
    // tavloseqno is cast to integer so the maximum is numeric; compared as text, "9" would outrank
    // "10".
    QString sql =
        QLatin1String("select max(cast(tavloseqno as integer)) as i_seq_no from ") + table;
    // Posts are numbered per parent, so the maximum is taken only over rows with the same trimmed
    // parentpost; the parent is quoted with SqlQuote.
    if (table.trimmed().toLower() == QLatin1String("post")) {
        sql += QLatin1String(" where (trim(parentpost) = ") + SqlQuote(parent) + QLatin1Char(')');
    }
    const auto result = OpenQuery(sql);
    if (result->RowCount() == 0 ||
        result->IsNull(result->GetFieldIndex(QStringLiteral("i_seq_no")))) {
        return 1;
    }
    return result->ValueAsInteger(result->GetFieldIndex(QStringLiteral("i_seq_no"))) + 1;
}

QString DbConnectionManager::GetDatabasePath() {
    const QString fallback = appDir_ + QLatin1String("appdata/tavlo.s3db");
    const QString configured = config_.GetValue(QStringLiteral("Database")).trimmed();
    QString reason;
    if (configured.isEmpty()) {
        reason = Tr(
            QT_TRANSLATE_NOOP("DbConnectionManager", "\"tavlo.config\" names no database file."));
    } else {
        QString path = StoredPathToNative(configured);
        // A relative path is taken from the data folder, e.g. "db/x.s3db" becomes the data folder
        // + "db/x.s3db".
        if (QDir::isRelativePath(path)) {
            path = JoinPath(appDir_, path);
        }
        const QFileInfo file(path);
        if (file.isFile()) {
            return path;
        }
        // The default file is made on first start: only another one is missed.
        if (QDir::cleanPath(file.absoluteFilePath()) != QDir::cleanPath(fallback)) {
            reason =
                file.isDir()
                    ? Tr(QT_TRANSLATE_NOOP(
                             "DbConnectionManager",
                             "The database \"%1\" named in \"tavlo.config\" is a folder."))
                          .arg(path)
                    : Tr(QT_TRANSLATE_NOOP("DbConnectionManager",
                                           "The database \"%1\" named in \"tavlo.config\" does not "
                                           "exist."))
                          .arg(path);
        }
    }
    // The fallback notice is shown at most once for each manager, even though the path is resolved
    // on every GetConnection.
    if (!reason.isEmpty() && !fallbackReported_ && OnInfoMessage) {
        fallbackReported_ = true;
        OnInfoMessage(
            reason + QLatin1Char(' ') +
            Tr(QT_TRANSLATE_NOOP("DbConnectionManager", "The database \"%1\" is used instead."))
                .arg(fallback));
    }
    return fallback;
}

void DbConnectionManager::RefuseEmptyFile(const QString& path) {
    // SQLite takes an empty file for a new database: the program would run on
    // it as if nothing had ever been stored. A journal beside it may still
    // bring its content back, so that case is left to SQLite.
    const QFileInfo file(path);
    // For example, a 0-byte tavlo.s3db with no tavlo.s3db-journal beside it is refused with a hint
    // on restoring it.
    if (file.isFile() && file.size() == 0 && !QFileInfo::exists(path + QLatin1String("-journal"))) {
        throw ETavloError(
            Tr(QT_TRANSLATE_NOOP("DbConnectionManager",
                                 "The database file \"%1\" is empty: its data is lost. Restore a "
                                 "backup by copying "
                                 "appdata/tavlo.s3db of a backup folder (\"Tavlo Desktop/<member "
                                 "number>/<date>\") "
                                 "over it, or delete it to start with a new database."))
                .arg(path));
    }
}

TSqliteDMConnect* DbConnectionManager::OpenConnection(const QString& path) {
    if (!connection_) {
        // Kept only once it is open, so that a failed first open is retried.
        auto connection = std::make_unique<TSqliteDMConnect>();
        connection->SetConnectionString(path);
        connection->Open();
        connection_ = std::move(connection);
        return connection_.get();
    }
    // On an existing connection, Reopen opens the new path before replacing the old database, so a
    // failed open leaves the old database in use.
    connection_->SetConnectionString(path);
    connection_->Open();
    return connection_.get();
}

} // namespace tavlo
