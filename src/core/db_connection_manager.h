#pragma once

#include "db_connection.h"
#include "tavlo_config.h"

#include <QString>

#include <functional>
#include <memory>

namespace tavlo {

// Reads the database settings, opens the one connection of the process and
// runs statements and queries on it.
class DbConnectionManager {
public:
    // appDir: the data home. Raises ETavloError when it cannot be made. Writes a default
    // "tavlo.config" there when none exists, then loads it.
    explicit DbConnectionManager(const QString& appDir);

    TavloConfig& Config() noexcept { return config_; }
    const QString& AppDir() const noexcept { return appDir_; }

    // Opens the database on first call; none when the configuration names
    // another database type. A missing database file is created first.
    TSqliteDMConnect* GetConnection();
    TSqliteDMConnect* Connection() const noexcept { return connection_.get(); }

    std::unique_ptr<TSQLiteTable> OpenQuery(const QString& sql);
    void Execute(const QString& sql);
    void ExecuteThroughPersister(const QString& sql);

    // The next sequence number of a table; for "post", below the given parent.
    qint64 NextSeqNo(const QString& table, const QString& parent);

    // The configured database file, or the default under appdata/ when the
    // configured one does not exist (said once through OnInfoMessage).
    QString GetDatabasePath();
    TSqliteDMConnect* OpenConnection(const QString& path);
    // The connection stays open until the process ends.
    void CloseConnection() {}

    // Told the messages the user must see (a wrong database type, a configured
    // database that is not there).
    std::function<void(const QString&)> OnInfoMessage;
    // Told the fixed log lines.
    std::function<void(const QString&)> OnLog;

private:
    TSQLiteDatabase& Db();
    // Throws when the database file is there but empty.
    static void RefuseEmptyFile(const QString& path);

    QString appDir_;
    TavloConfig config_;
    bool fallbackReported_ = false;
    std::unique_ptr<TSqliteDMConnect> connection_;
};

} // namespace tavlo
