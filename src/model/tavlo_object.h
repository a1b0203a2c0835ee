#pragma once

#include <QDateTime>
#include <QString>
#include <QUuid>

#include <memory>

namespace tavlo {

class TSQLiteDatabase;
class TSqliteDMConnect;
class TSqlitePersist;
class IPersist;

// GUIDs and their texts.
class TGuidEx {
public:
    static QUuid NewGuid() { return QUuid::createUuid(); }
    // "N": 32 hexadecimal digits; any other format: the braced, upper-case form.
    static QString GuidToText(const QUuid& guid, const QString& format);
    // A new identity: 32 lower-case hexadecimal digits.
    static QString NewId();
};

// Holds the open connection; every persister an object creates is bound to it.
class TPersistFactory {
public:
    TPersistFactory() = default;
    explicit TPersistFactory(TSqliteDMConnect* connection)
        : connection_(connection) {}
    void SetConnection(TSqliteDMConnect* connection) noexcept { connection_ = connection; }
    TSqliteDMConnect* Connection() const noexcept { return connection_; }
    // The database of the connection; raises when none is open.
    TSQLiteDatabase& Database() const;

private:
    TSqliteDMConnect* connection_ = nullptr;
};

// Base of every stored record: two GUID identities, time stamps, the type
// code, and the persister that reads and writes its table once attached.
class TTavloObject {
public:
    TTavloObject();
    virtual ~TTavloObject();
    TTavloObject(const TTavloObject&) = delete;
    TTavloObject& operator=(const TTavloObject&) = delete;

    QDateTime Created;
    QDateTime Modified;
    QString UniqueID;
    QString ECO_ID;
    QString ECO_TYPE;

    // Attaches the object to the database through its own persister.
    virtual void SetFactory(TPersistFactory* factory);

    // Upsert by UniqueID.
    void Save();
    void Insert();
    void Update();
    // Deletes the row whose ECO_ID is the object's.
    void Delete();

    IPersist* Persister() const;
    TPersistFactory* Factory() const noexcept { return factory_; }
    bool IsAttached() const noexcept { return persister_ != nullptr; }

protected:
    // The persister of the object's own table; none for classes kept nowhere.
    virtual std::unique_ptr<TSqlitePersist> CreatePersister(TSqliteDMConnect* connection) const;

private:
    IPersist& AttachedPersister() const;

    std::unique_ptr<TSqlitePersist> persister_;
    TPersistFactory* factory_ = nullptr;
};

// Base of hierarchical records: the parent once a loader resolved it.
class TTavloUri : public TTavloObject {
public:
    QString Title;
    QString Description;
    QString Uri;
    TTavloUri* ParentObject = nullptr;
};

} // namespace tavlo
