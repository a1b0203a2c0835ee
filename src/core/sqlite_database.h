#pragma once

#include "tavlo_error.h"

#include <QByteArray>
#include <QDateTime>
#include <QString>
#include <QStringList>

#include <functional>
#include <memory>
#include <mutex>
#include <vector>

struct sqlite3;
struct sqlite3_stmt;

namespace tavlo {

// The one database error: carries only a message.
class ESQLiteException : public ETavloError {
public:
    using ETavloError::ETavloError;
};

// Message text of an SQLite result code.
QString SQLiteErrorText(int code);

// The whole result of one query, held in memory. Texts and blobs share one
// byte buffer so that a large result costs one allocation per growth step,
// not one per value.
class TSQLiteTable {
public:
    enum class FieldKind : unsigned char { None, Integer, Float, Text, Blob };

    int RowCount() const noexcept { return rowCount_; }
    int ColumnCount() const noexcept { return columnCount_; }
    bool AtEnd() const noexcept { return row_ >= rowCount_; }
    bool MoveNext();
    int CurrentRow() const noexcept { return row_; }
    void MoveTo(int row) { row_ = row; }

    // Column position by name, ignoring case.
    int GetFieldIndex(const QString& name) const;
    QString FieldName(int column) const { return names_.value(column); }
    const QStringList& FieldNames() const noexcept { return names_; }
    FieldKind ColumnKind(int column) const { return kinds_.at(column); }

    bool IsNull(int column) const;
    QString ValueAsText(int column) const;
    qint64 ValueAsInteger(int column) const;
    double ValueAsFloat(int column) const;
    // None (a null QByteArray) for NULL and for an empty blob.
    QByteArray ValueAsBlob(int column) const;
    QString ValueAsBlobText(int column) const;

    // Bytes held by the table, for the memory figures of the benchmarks.
    qint64 MemoryUsed() const noexcept;

private:
    friend class TSQLiteDatabase;

    struct Cell {
        qint64 number; // integer value, or double bits, or offset into bytes_
        int length;    // byte length of a text or blob
        FieldKind kind;
    };

    const Cell& CellAt(int column) const;
    QByteArray CellBytes(const Cell& cell) const;

    std::vector<Cell> cells_;
    QByteArray bytes_;
    QStringList names_;
    std::vector<FieldKind> kinds_;
    int rowCount_ = 0;
    int columnCount_ = 0;
    int row_ = 0;
};

// Named access to the rows of a result: look the columns up once, then read
// each row by position. A column the query does not have reads as empty.
class TRowReader {
public:
    explicit TRowReader(const TSQLiteTable& table)
        : table_(table) {}
    int operator()(const char* name) const {
        return static_cast<int>(table_.FieldNames().indexOf(QString::fromLatin1(name).toUpper()));
    }
    QString Text(int column) const { return column < 0 ? QString() : table_.ValueAsText(column); }
    qint64 Integer(int column) const { return column < 0 ? 0 : table_.ValueAsInteger(column); }
    QDateTime Date(int column) const;

private:
    const TSQLiteTable& table_;
};

// A connection to one SQLite file.
class TSQLiteDatabase {
public:
    // How long a statement waits for another program's write before it fails.
    static constexpr int kBusyTimeoutMs = 5000;

    explicit TSQLiteDatabase(const QString& fileName);
    ~TSQLiteDatabase();
    TSQLiteDatabase(const TSQLiteDatabase&) = delete;
    TSQLiteDatabase& operator=(const TSQLiteDatabase&) = delete;

    // Runs one statement that returns no rows.
    void ExecSQL(const QByteArray& sql);
    // Runs one query and returns every row of it.
    std::unique_ptr<TSQLiteTable> GetTable(const QByteArray& sql);
    // Runs a script of many statements (the schema of a new database).
    void ExecScript(const QByteArray& sql);

    void BeginTransaction();
    void Commit();
    void Rollback();
    bool IsTransactionOpen() const noexcept { return transactionOpen_; }

    // Writes a consistent copy of the whole database into a new file, even
    // while other programs write to it, and checks the copy; on failure no
    // file is left. ESQLiteException says why.
    void BackupTo(const QString& file);

    bool Synchronised() const noexcept { return synchronised_; }
    void SetSynchronised(bool value);

    int RowsChanged() const;
    const QString& ConnectionString() const noexcept { return fileName_; }

    // Called with every statement just before it runs.
    std::function<void(const QString&)> OnQuery;
    // Called inside the transaction just before it commits: writes derived
    // from the transaction's own (the full-text index) land with it or not at all.
    std::function<void()> BeforeCommit;

    // Held by every statement and, through TTransactionGuard, by a whole
    // transaction, so that a statement of another thread never lands in the
    // middle of someone else's transaction.
    std::recursive_mutex& Mutex() noexcept { return mutex_; }

private:
    sqlite3_stmt* Prepare(const QByteArray& sql);
    [[noreturn]] void RaiseError(const QString& message, const QByteArray& sql, int code) const;

    sqlite3* handle_ = nullptr;
    QString fileName_;
    bool transactionOpen_ = false;
    bool synchronised_ = false;
    std::recursive_mutex mutex_;
};

// Writes that belong together: opens a transaction unless the caller already
// holds one, commits on Commit(), rolls back when left without it.
class TTransactionGuard {
public:
    explicit TTransactionGuard(TSQLiteDatabase& db);
    ~TTransactionGuard();
    TTransactionGuard(const TTransactionGuard&) = delete;
    TTransactionGuard& operator=(const TTransactionGuard&) = delete;

    void Commit();
    bool OwnsTransaction() const noexcept { return owns_; }

private:
    TSQLiteDatabase& db_;
    std::unique_lock<std::recursive_mutex> lock_;
    bool owns_ = false;
    bool done_ = false;
};

} // namespace tavlo
