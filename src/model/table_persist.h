#pragma once

#include "persist.h"

#include "core/tavlo_error.h"

#include <QLocale>

#include <utility>
#include <vector>

namespace tavlo {

// How a column maps to its member and how its value is written and read.
enum class TColumnKind {
    Text,           // text as it is
    Reference,      // the ECO_ID of another record, "" when none
    Integer,        // decimal digits; NULL reads 0
    IntegerText,    // an integer read back through its text (a bad text raises)
    Boolean,        // "1"/"0"; reads true when the stored integer is above 0
    BooleanOneOnly, // "1"/"0"; reads true only when the stored integer is 1
    DateTime,       // "yyyy-MM-dd HH:mm:ss"
    LocalDateTime,  // the system's short date, plus the long time unless midnight
    NotMaintained,  // always written "", never read
};

template <class T> struct TColumn {
    QString name;
    TColumnKind kind = TColumnKind::Text;
    bool readBack = true; // false: written, never read back
    QString T::*text = nullptr;
    qint64 T::*integer = nullptr;
    bool T::*flag = nullptr;
    QDateTime T::*dateTime = nullptr;
};

// Short builders for the column tables of the persisters.
template <class T> struct Col {
    static TColumn<T> Text(const char* name, QString T::*member) {
        return {QLatin1String(name), TColumnKind::Text, true, member};
    }
    static TColumn<T> Ref(const char* name, QString T::*member) {
        return {QLatin1String(name), TColumnKind::Reference, true, member};
    }
    static TColumn<T> Int(const char* name, qint64 T::*member) {
        return {QLatin1String(name), TColumnKind::Integer, true, nullptr, member};
    }
    static TColumn<T> IntText(const char* name, qint64 T::*member) {
        return {QLatin1String(name), TColumnKind::IntegerText, true, nullptr, member};
    }
    static TColumn<T> Flag(const char* name, bool T::*member) {
        return {QLatin1String(name), TColumnKind::Boolean, true, nullptr, nullptr, member};
    }
    static TColumn<T> FlagOneOnly(const char* name, bool T::*member) {
        return {QLatin1String(name), TColumnKind::BooleanOneOnly, true, nullptr, nullptr, member};
    }
    static TColumn<T> Date(const char* name, QDateTime T::*member) {
        return {
            QLatin1String(name), TColumnKind::DateTime, true, nullptr, nullptr, nullptr, member};
    }
    static TColumn<T> LocalDate(const char* name, QDateTime T::*member) {
        return {QLatin1String(name),
                TColumnKind::LocalDateTime,
                true,
                nullptr,
                nullptr,
                nullptr,
                member};
    }
    static TColumn<T> NotMaintained(const char* name) {
        return {QLatin1String(name), TColumnKind::NotMaintained, false};
    }
    // Any of the above, written but never read back.
    static TColumn<T> WriteOnly(TColumn<T> column) {
        column.readBack = false;
        return column;
    }
};

// The system's local date-time text: short date, then the long time when the
// time of day is not midnight.
QString FormatLocalDateTime(const QDateTime& value);

// The persister of one table, driven by its column table: SELECT, INSERT,
// UPDATE and both conversions come from it. A table with special rules
// derives from it and overrides AfterLoad or the IPersist operations.
template <class T> class TPersist : public TSqlitePersist {
public:
    TPersist(TSqliteDMConnect* connection, const QString& tableName,
             std::vector<TColumn<T>> columns)
        : TSqlitePersist(connection, tableName, NamesOf(columns))
        , own_(std::move(columns)) {}

    std::unique_ptr<TTavloObject> BuildObject(const TAbstractCustomDataset& row) override {
        auto object = NewObject();
        object->ECO_ID = row.AsString(QStringLiteral("ECO_ID"));
        object->ECO_TYPE = row.AsString(QStringLiteral("ECO_TYPE"));
        object->UniqueID = row.AsString(QStringLiteral("UniqueID"));
        object->Created = row.AsDateTime(QStringLiteral("Created"));
        object->Modified = row.AsDateTime(QStringLiteral("Modified"));
        for (const TColumn<T>& column : own_) {
            if (column.readBack) {
                Read(*object, column, row);
            }
        }
        AfterLoad(*object, row);
        return object;
    }

    // Typed lookups.
    std::unique_ptr<T> Find(const QString& condition) { return Cast(FindOne(condition)); }
    std::unique_ptr<T> ByEcoID(const QString& id) { return Cast(FindByEcoID(id)); }
    std::unique_ptr<T> ByUniqueID(const QString& uid) { return Cast(FindByUniqueID(uid)); }
    TObjectList<T> List(const QString& condition) { return CastList(FindList(condition)); }
    TObjectList<T> All() { return CastList(FindAll()); }
    TObjectList<T> Select(const QString& condition, const QString& order) {
        return CastList(SelectList(Columns(), condition, order));
    }

    static std::unique_ptr<T> Cast(std::unique_ptr<TTavloObject> object) {
        return std::unique_ptr<T>(static_cast<T*>(object.release()));
    }
    static TObjectList<T> CastList(TObjectList<TTavloObject> list) {
        if (!list) {
            return std::nullopt;
        }
        std::vector<std::unique_ptr<T>> result;
        result.reserve(list->size());
        for (auto& object : *list) {
            result.push_back(Cast(std::move(object)));
        }
        return result;
    }

protected:
    // The empty object a row is read into.
    virtual std::unique_ptr<T> NewObject() const { return std::make_unique<T>(); }

    // Resolves what the row refers to; the default resolves nothing.
    virtual void AfterLoad(T& object, const TAbstractCustomDataset& row) {
        Q_UNUSED(object);
        Q_UNUSED(row);
    }

    QStringList OwnValues(const TTavloObject& base) const override {
        const T& object = static_cast<const T&>(base);
        QStringList values;
        values.reserve(static_cast<qsizetype>(own_.size()));
        for (const TColumn<T>& column : own_) {
            values.append(Write(object, column));
        }
        return values;
    }

private:
    static QStringList NamesOf(const std::vector<TColumn<T>>& columns) {
        QStringList names;
        for (const TColumn<T>& column : columns) {
            names.append(column.name);
        }
        return names;
    }

    static QString Write(const T& object, const TColumn<T>& column) {
        switch (column.kind) {
        case TColumnKind::Text:
        case TColumnKind::Reference:
            return object.*(column.text);
        case TColumnKind::Integer:
        case TColumnKind::IntegerText:
            return QString::number(object.*(column.integer));
        case TColumnKind::Boolean:
        case TColumnKind::BooleanOneOnly:
            return object.*(column.flag) ? QStringLiteral("1") : QStringLiteral("0");
        case TColumnKind::DateTime:
            return FormatStoredDateTime(object.*(column.dateTime));
        case TColumnKind::LocalDateTime:
            return FormatLocalDateTime(object.*(column.dateTime));
        case TColumnKind::NotMaintained:
            return {};
        }
        return {};
    }

    static void Read(T& object, const TColumn<T>& column, const TAbstractCustomDataset& row) {
        switch (column.kind) {
        case TColumnKind::Text:
        case TColumnKind::Reference:
            object.*(column.text) = row.AsString(column.name);
            break;
        case TColumnKind::Integer:
            object.*(column.integer) = row.AsInteger(column.name);
            break;
        case TColumnKind::IntegerText:
            object.*(column.integer) = StrToInt64(row.AsString(column.name));
            break;
        case TColumnKind::Boolean:
            object.*(column.flag) = row.AsInteger(column.name) > 0;
            break;
        case TColumnKind::BooleanOneOnly:
            object.*(column.flag) = row.AsInteger(column.name) == 1;
            break;
        case TColumnKind::DateTime:
        case TColumnKind::LocalDateTime:
            object.*(column.dateTime) = row.AsDateTime(column.name);
            break;
        case TColumnKind::NotMaintained:
            break;
        }
    }

    std::vector<TColumn<T>> own_;
};

// Attaches what a lookup found to the factory, so that it can be saved or
// deleted: one record, or each record of a list.
template <class T>
std::unique_ptr<T> Attached(std::unique_ptr<T> object, TPersistFactory* factory) {
    if (object) {
        object->SetFactory(factory);
    }
    return object;
}

template <class T> TObjectList<T> Attached(TObjectList<T> list, TPersistFactory* factory) {
    if (list) {
        for (auto& object : *list) {
            object->SetFactory(factory);
        }
    }
    return list;
}

} // namespace tavlo
