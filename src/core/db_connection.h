/*
 * Declares the connection interface the persisters use and its SQLite implementation. The base
 * owns the open TSQLiteDatabase; IsOpen tests for it and Database raises when it is absent.
 * TSqliteDMConnect keeps a file path as its connection string, and Open simply reopens from it.
 */
#pragma once

#include "sqlite_database.h"

#include <QString>

#include <memory>

namespace tavlo {

// A database connection as the persisters see it.
class TAbstractDBDMConnect {
public:
    virtual ~TAbstractDBDMConnect() = default;

    virtual void SetConnectionString(const QString& value) = 0;
    virtual QString GetConnectionString() const = 0;
    virtual bool BeginTransaction() = 0;
    virtual void Commit() = 0;
    virtual void Rollback() = 0;
    virtual void Reopen() = 0;
    virtual void Open() = 0;

    bool IsOpen() const noexcept { return database_ != nullptr; }
    // The open database; raises when the connection was never opened.
    TSQLiteDatabase& Database() const;

protected:
    // Null until the first successful Reopen; each Reopen replaces it as a whole.
    std::unique_ptr<TSQLiteDatabase> database_;
};

class TSqliteDMConnect : public TAbstractDBDMConnect {
public:
    void SetConnectionString(const QString& value) override { connectionString_ = value; }
    QString GetConnectionString() const override { return connectionString_; }
    bool BeginTransaction() override;
    void Commit() override;
    void Rollback() override;
    void Reopen() override;
    void Open() override { Reopen(); }

private:
    QString connectionString_;
};

} // namespace tavlo
