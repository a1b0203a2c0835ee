/*
 * Turns persister calls into SQL text over one table and runs it on the connection's SQLite
 * database. TAbstractDatabasePersist holds the column list, the five common columns followed by
 * the table's own. It builds the SELECT, INSERT, UPDATE and DELETE statements, and rows come back
 * through TAbstractCustomDataset to be made into objects by BuildObject. TSqlitePersist adds
 * object-level finds, Insert, Update, Save and DeleteByEcoID, keyed by UniqueID or ECO_ID. Values
 * are quoted with SqlQuote, but conditions and ORDER BY text are pasted in as given, so callers
 * must quote inside them themselves.
 */
#include "persist.h"

#include "table_persist.h"

#include <QCoreApplication>
#include <QLocale>

namespace tavlo {

namespace {
// This order is relied on. Insert passes values in exactly this order, and updateColumns_ takes
// everything from index 4 on, which is Modified and the table's own columns, the order Update
// passes its values in.
const QStringList kCommonColumns = {QStringLiteral("ECO_ID"), QStringLiteral("ECO_TYPE"),
                                    QStringLiteral("Created"), QStringLiteral("UniqueID"),
                                    QStringLiteral("Modified")};
}

// An invalid value gives "". Otherwise the date is in the system locale's short form, and the time
// is added only when it is not exactly midnight, so a value at 00:00:00 shows the date alone.
QString FormatLocalDateTime(const QDateTime& value) {
    if (!value.isValid()) {
        return {};
    }
    const QLocale locale = QLocale::system();
    QString text = locale.toString(value.date(), QLocale::ShortFormat);
    if (value.time() != QTime(0, 0)) {
        text += QLatin1Char(' ') + locale.toString(value.time(), QLocale::LongFormat);
    }
    return text;
}

// ----------------------------------------------------- TAbstractCustomDataset

int TAbstractCustomDataset::Index(const QString& column) const {
    // The cache is keyed by the upper-cased name, so "Title" and "TITLE" share one entry. The
    // first spelling asked for is the one passed to GetFieldIndex, and its result is cached as
    // returned.
    const QString key = column.toUpper();
    const auto found = indexes_.constFind(key);
    if (found != indexes_.constEnd()) {
        return found.value();
    }
    const int index = table_.GetFieldIndex(column);
    indexes_.insert(key, index);
    return index;
}

// Gives an empty array for a column not of blob kind, and also when the lookup or read throws
// ETavloError; other exceptions pass through.
QByteArray TAbstractCustomDataset::AsBlob(const QString& column) const {
    try {
        const int index = Index(column);
        if (table_.ColumnKind(index) != TSQLiteTable::FieldKind::Blob) {
            return {};
        }
        return table_.ValueAsBlob(index);
    } catch (const ETavloError&) {
        return {};
    }
}

// --------------------------------------------------- TAbstractDatabasePersist

TAbstractDatabasePersist::TAbstractDatabasePersist(TSqliteDMConnect* connection,
                                                   const QString& tableName,
                                                   const QStringList& ownColumns)
    : columns_(kCommonColumns + ownColumns)
    , connection_(connection)
    , tableName_(tableName)
    , updateColumns_(columns_.mid(4)) {}

// Every query and statement goes through here, so a persister made with a null connection fails at
// its first use, by throwing ESQLiteException, not at construction.
TSQLiteDatabase& TAbstractDatabasePersist::Db() const {
    if (connection_ == nullptr) {
        throw ESQLiteException(
            QCoreApplication::translate("TSqlitePersist", "The database is not open"));
    }
    return connection_->Database();
}

QString TAbstractDatabasePersist::GetEcoType() {
    return GetEcoTypeOf(tableName_);
}

// Looks the name up in the eco_type table. A name with no row gives "", which Insert then stores
// as the object's ECO_TYPE.
QString TAbstractDatabasePersist::GetEcoTypeOf(const QString& name) {
    const auto table = OpenQuery(
        QLatin1String(" select eco_type from eco_type where classname = ") + SqlQuote(name));
    if (table->RowCount() == 0) {
        return {};
    }
    return table->ValueAsText(0);
}

// SQL text is handed to SQLite as UTF-8.
void TAbstractDatabasePersist::ExecSql(const QString& sql) {
    Db().ExecSQL(sql.toUtf8());
}

std::unique_ptr<TSQLiteTable> TAbstractDatabasePersist::OpenQuery(const QString& sql) {
    return Db().GetTable(sql.toUtf8());
}

void TAbstractDatabasePersist::DeleteWhere(const QString& condition) {
    // A blank or whitespace-only condition deletes every row of the table.
    if (condition.trimmed().isEmpty()) {
        ExecSql(QLatin1String(" DELETE FROM ") + tableName_);
    } else {
        ExecSql(QLatin1String(" DELETE FROM ") + tableName_ + QLatin1String(" WHERE ") + condition);
    }
}

// The whole result is fetched though only the first row is used, and nothing matching gives
// nullptr.
std::unique_ptr<TTavloObject> TAbstractDatabasePersist::FindFirst(const QStringList& columns,
                                                                  const QString& condition) {
    QString sql = QLatin1String("SELECT ") + columns.join(QLatin1Char(',')) +
                  QLatin1String(" FROM ") + tableName_;
    if (!condition.trimmed().isEmpty()) {
        sql += QLatin1String(" WHERE ") + condition;
    }
    const auto table = OpenQuery(sql);
    if (table->RowCount() == 0) {
        return nullptr;
    }
    return BuildObject(TAbstractCustomDataset(*table));
}

TObjectList<TTavloObject> TAbstractDatabasePersist::SelectList(const QStringList& columns,
                                                               const QString& condition,
                                                               const QString& order) {
    QString sql = QLatin1String(" SELECT ") + columns.join(QLatin1Char(',')) +
                  QLatin1String(" FROM ") + QLatin1Char(' ') + tableName_;
    if (!condition.trimmed().isEmpty()) {
        sql += QLatin1String(" WHERE ") + condition;
    }
    if (!order.trimmed().isEmpty()) {
        sql += QLatin1String(" ORDER BY ") + order;
    }
    const auto table = OpenQuery(sql);
    // No rows gives std::nullopt rather than an empty list, so callers must handle that case
    // separately.
    if (table->RowCount() == 0) {
        return std::nullopt;
    }
    std::vector<std::unique_ptr<TTavloObject>> list;
    list.reserve(table->RowCount());
    // The dataset wraps the table itself, so each MoveTo changes which row BuildObject reads.
    TAbstractCustomDataset row(*table);
    for (int r = 0; r < table->RowCount(); ++r) {
        table->MoveTo(r);
        list.push_back(BuildObject(row));
    }
    return list;
}

// Always selects every column. Any std::exception, such as a bad condition or a closed database,
// gives std::nullopt, the same as no rows, so a failure cannot be told apart from an empty result.
TObjectList<TTavloObject> TAbstractDatabasePersist::FindListQuiet(const QString& condition) {
    try {
        QString sql = QLatin1String(" SELECT ") + columns_.join(QLatin1Char(',')) +
                      QLatin1String(" FROM ") + QLatin1Char(' ') + tableName_;
        if (!condition.trimmed().isEmpty()) {
            sql += QLatin1String(" WHERE ") + condition;
        }
        const auto table = OpenQuery(sql);
        if (table->RowCount() == 0) {
            return std::nullopt;
        }
        std::vector<std::unique_ptr<TTavloObject>> list;
        TAbstractCustomDataset row(*table);
        for (int r = 0; r < table->RowCount(); ++r) {
            table->MoveTo(r);
            list.push_back(BuildObject(row));
        }
        return list;
    } catch (const std::exception&) {
        return std::nullopt;
    }
}

void TAbstractDatabasePersist::InsertRow(const QStringList& columns, const QStringList& values) {
    // Column and value counts must match, or ETavloError is thrown before any SQL runs.
    if (columns.size() != values.size()) {
        throw ETavloError(QCoreApplication::translate("TSqlitePersist", "More than one record"));
    }
    QString sql = QLatin1String(" INSERT INTO ") + tableName_ + QLatin1String(" ( ") +
                  columns.join(QLatin1Char(',')) + QLatin1String(" ) VALUES ( ");
    for (qsizetype i = 0; i < values.size(); ++i) {
        if (i > 0) {
            sql += QLatin1String(", ");
        }
        // Every value is quoted, numbers included, while column names go in as they are.
        sql += SqlQuote(values.at(i));
    }
    sql += QLatin1String(" ) ");
    ExecSql(sql);
}

void TAbstractDatabasePersist::UpdateRows(const QStringList& columns, const QStringList& values,
                                          const QString& condition) {
    if (columns.size() != values.size()) {
        throw ETavloError(QCoreApplication::translate("TSqlitePersist", "More than one record"));
    }
    QString sql = QLatin1String(" UPDATE ") + tableName_ + QLatin1String(" SET ");
    for (qsizetype i = 0; i < columns.size(); ++i) {
        if (i > 0) {
            sql += QLatin1String(", ");
        }
        sql += columns.at(i) + QLatin1String(" = ") + SqlQuote(values.at(i));
    }
    // With a blank condition the update applies to every row of the table.
    if (!condition.trimmed().isEmpty()) {
        sql += QLatin1String(" WHERE ") + condition;
    }
    ExecSql(sql);
}

// ------------------------------------------------------------- TSqlitePersist

std::unique_ptr<TTavloObject> TSqlitePersist::FindOne(const QString& condition) {
    return FindFirst(Columns(), condition);
}

TObjectList<TTavloObject> TSqlitePersist::FindAll() {
    return SelectList(Columns(), {}, {});
}

TObjectList<TTavloObject> TSqlitePersist::FindList(const QString& condition) {
    return SelectList(Columns(), condition, {});
}

QByteArray TSqlitePersist::ReadBlob(const QString& column, const QString& condition) {
    try {
        const auto table = OpenQuery(QLatin1String(" select ") + column + QLatin1String(" from ") +
                                     TableName() + QLatin1String(" where ") + condition);
        if (table->RowCount() == 0) {
            return {};
        }
        return TAbstractCustomDataset(*table).AsBlob(column);
    } catch (const std::exception&) {
        return {};
    }
}

std::unique_ptr<TTavloObject> TSqlitePersist::FindByUniqueID(const QString& uid) {
    // Matches on UniqueID and builds the first matching row, or gives nullptr when there is none.
    return FindFirst(Columns(), QLatin1String("  UniqueID = ") + SqlQuote(uid));
}

std::unique_ptr<TTavloObject> TSqlitePersist::FindByEcoID(const QString& id) {
    return FindFirst(Columns(), QLatin1String(" ECO_ID = ") + SqlQuote(id));
}

bool TSqlitePersist::ExistsUniqueID(const QString& uid) {
    // Only ECO_ID is read, which is enough to know whether a row exists.
    const auto table = OpenQuery(QLatin1String("SELECT ECO_ID FROM ") + TableName() +
                                 QLatin1String(" WHERE  UniqueID = ") + SqlQuote(uid));
    return table->RowCount() > 0;
}

void TSqlitePersist::Insert(TTavloObject& object) {
    // ECO_TYPE is looked up again on every insert and overwrites what the object held.
    object.ECO_TYPE = GetEcoType();
    // The five common values come first in kCommonColumns order. OwnValues must then supply the
    // table's own columns in column order.
    QStringList values = {object.ECO_ID, object.ECO_TYPE, FormatStoredDateTime(object.Created),
                          object.UniqueID, FormatStoredDateTime(object.Modified)};
    values += OwnValues(object);
    InsertRow(Columns(), values);
}

void TSqlitePersist::Update(TTavloObject& object) {
    // ECO_ID, ECO_TYPE, Created and UniqueID are never rewritten. Only Modified and the own
    // columns change, on the row with the object's UniqueID.
    QStringList values = {FormatStoredDateTime(object.Modified)};
    values += OwnValues(object);
    UpdateRows(UpdateColumns(), values, QLatin1String(" UniqueID = ") + SqlQuote(object.UniqueID));
}

void TSqlitePersist::Save(TTavloObject& object) {
    // Only whether the row exists matters; the stored record is not built.
    if (ExistsUniqueID(object.UniqueID)) {
        Update(object);
    } else {
        Insert(object);
    }
}

// File-backed persisters override this to also remove the stored file.
void TSqlitePersist::DeleteByEcoID(const QString& id) {
    DeleteWhere(QLatin1String(" ECO_ID = ") + SqlQuote(id));
}

} // namespace tavlo
