#pragma once

#include "core/db_connection.h"
#include "core/sql_text.h"
#include "core/sqlite_database.h"
#include "core/stored_date_time.h"
#include "tavlo_object.h"

#include <QHash>
#include <QString>
#include <QStringList>

#include <memory>
#include <optional>
#include <vector>

namespace tavlo {

// An owning list of records; an empty result is no list at all (nullopt).
template <class T> using TObjectList = std::optional<std::vector<std::unique_ptr<T>>>;

// Read-only access to the current row of a query result, by column name.
class TAbstractCustomDataset {
public:
    explicit TAbstractCustomDataset(const TSQLiteTable& table)
        : table_(table) {}

    bool AsBoolean(const QString& column) const { return AsInteger(column) > 0; }
    double AsFloat(const QString& column) const { return table_.ValueAsFloat(Index(column)); }
    qint64 AsInteger(const QString& column) const { return table_.ValueAsInteger(Index(column)); }
    QString AsString(const QString& column) const { return table_.ValueAsText(Index(column)); }
    QDateTime AsDateTime(const QString& column) const {
        return ParseStoredDateTime(AsString(column));
    }
    // None when the column is NULL, not a blob, or anything fails.
    QByteArray AsBlob(const QString& column) const;

    const TSQLiteTable& Table() const noexcept { return table_; }

private:
    int Index(const QString& column) const;

    const TSQLiteTable& table_;
    mutable QHash<QString, int> indexes_;
};

// What domain objects and managers ask of a persister.
class IPersist {
public:
    virtual ~IPersist() = default;
    virtual std::unique_ptr<TTavloObject> FindOne(const QString& condition) = 0;
    virtual TObjectList<TTavloObject> FindAll() = 0;
    virtual QByteArray ReadBlob(const QString& column, const QString& condition) = 0;
    virtual std::unique_ptr<TTavloObject> FindByUniqueID(const QString& uid) = 0;
    virtual std::unique_ptr<TTavloObject> FindByEcoID(const QString& id) = 0;
    virtual TObjectList<TTavloObject> FindList(const QString& condition) = 0;
    virtual void Insert(TTavloObject& object) = 0;
    virtual void DeleteByEcoID(const QString& id) = 0;
    virtual void DeleteWhere(const QString& condition) = 0;
    virtual void Save(TTavloObject& object) = 0;
    virtual void Update(TTavloObject& object) = 0;
};

// Builds every statement of one table as text and runs it on the connection.
class TAbstractDatabasePersist {
public:
    TAbstractDatabasePersist(TSqliteDMConnect* connection, const QString& tableName,
                             const QStringList& ownColumns);
    virtual ~TAbstractDatabasePersist() = default;
    TAbstractDatabasePersist(const TAbstractDatabasePersist&) = delete;
    TAbstractDatabasePersist& operator=(const TAbstractDatabasePersist&) = delete;

    const QStringList& Columns() const noexcept { return columns_; }
    const QStringList& UpdateColumns() const noexcept { return updateColumns_; }
    const QString& TableName() const noexcept { return tableName_; }
    TSqliteDMConnect* Connection() const noexcept { return connection_; }
    TTavloObject* CurrentObject() const noexcept { return currentObject_; }

    void SetConnection(TSqliteDMConnect* connection) noexcept { connection_ = connection; }
    void SetCurrentObject(TTavloObject* object) noexcept { currentObject_ = object; }
    void SetTableName(const QString& name) { tableName_ = name; }

    // A new object filled from the current row.
    virtual std::unique_ptr<TTavloObject> BuildObject(const TAbstractCustomDataset& row) = 0;

    // The type code of the table, read from eco_type each time; "" when none.
    QString GetEcoType();
    QString GetEcoTypeOf(const QString& name);

    void ExecSql(const QString& sql);
    std::unique_ptr<TSQLiteTable> OpenQuery(const QString& sql);

    void DeleteWhere(const QString& condition);
    std::unique_ptr<TTavloObject> FindFirst(const QStringList& columns, const QString& condition);
    TObjectList<TTavloObject> SelectList(const QStringList& columns, const QString& condition,
                                         const QString& order);
    // Like FindList, but any failure gives none.
    TObjectList<TTavloObject> FindListQuiet(const QString& condition);
    void InsertRow(const QStringList& columns, const QStringList& values);
    void UpdateRows(const QStringList& columns, const QStringList& values,
                    const QString& condition);

protected:
    TSQLiteDatabase& Db() const;

private:
    QStringList columns_;
    TSqliteDMConnect* connection_ = nullptr;
    QString tableName_;
    QStringList updateColumns_;
    TTavloObject* currentObject_ = nullptr;
};

// The SQLite persister: lookups by identity, the generic insert, update and
// upsert, built from the values each table lists.
class TSqlitePersist : public TAbstractDatabasePersist, public IPersist {
public:
    using TAbstractDatabasePersist::DeleteWhere;
    using TAbstractDatabasePersist::TAbstractDatabasePersist;

    std::unique_ptr<TTavloObject> FindOne(const QString& condition) override;
    TObjectList<TTavloObject> FindAll() override;
    QByteArray ReadBlob(const QString& column, const QString& condition) override;
    std::unique_ptr<TTavloObject> FindByUniqueID(const QString& uid) override;
    std::unique_ptr<TTavloObject> FindByEcoID(const QString& id) override;
    TObjectList<TTavloObject> FindList(const QString& condition) override;
    void Insert(TTavloObject& object) override;
    void DeleteByEcoID(const QString& id) override;
    void DeleteWhere(const QString& condition) override {
        TAbstractDatabasePersist::DeleteWhere(condition);
    }
    void Save(TTavloObject& object) override;
    void Update(TTavloObject& object) override;

    // Runs one statement on the connection.
    void ExecuteStatement(const QString& sql) { ExecSql(sql); }

    // True when a row with this UniqueID exists.
    bool ExistsUniqueID(const QString& uid);

protected:
    // The table's own values (after the five common ones), in column order.
    virtual QStringList OwnValues(const TTavloObject& object) const = 0;
};

} // namespace tavlo
