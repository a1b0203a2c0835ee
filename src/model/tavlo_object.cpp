/*
 * Gives every stored record its GUID identities and time stamps, and binds it to a persister for
 * its own table. SetFactory asks the subclass's CreatePersister for that persister and points it
 * back at the object. Save, Insert, Update and Delete then go through it, and raise when the
 * object was never attached.
 */
#include "tavlo_object.h"

#include "persist.h"

#include <QCoreApplication>

namespace tavlo {

QString TGuidEx::GuidToText(const QUuid& guid, const QString& format) {
    const QString braced = guid.toString(QUuid::WithBraces).toUpper();
    if (format == QLatin1String("N")) {
        return guid.toString(QUuid::Id128).toUpper();
    }
    return braced;
}

QString TGuidEx::NewId() {
    return GuidToText(NewGuid(), QStringLiteral("N")).toLower();
}

TSQLiteDatabase& TPersistFactory::Database() const {
    if (connection_ == nullptr) {
        throw ESQLiteException(
            QCoreApplication::translate("TSqlitePersist", "The database is not open"));
    }
    return connection_->Database();
}

// Created and Modified start as the same instant. UniqueID and ECO_ID come from two separate NewId
// calls, so they differ.
TTavloObject::TTavloObject()
    : Created(QDateTime::currentDateTime())
    , Modified(Created)
    , UniqueID()
    , ECO_ID(TGuidEx::NewId()) {
    UniqueID = TGuidEx::NewId();
}

TTavloObject::~TTavloObject() = default;

void TTavloObject::SetFactory(TPersistFactory* factory) {
    factory_ = factory;
    // Each call replaces the previous persister; a null factory, or the base CreatePersister,
    // leaves the object unattached.
    persister_ = CreatePersister(factory != nullptr ? factory->Connection() : nullptr);
    if (persister_) {
        persister_->SetCurrentObject(this);
    }
}

std::unique_ptr<TSqlitePersist> TTavloObject::CreatePersister(TSqliteDMConnect*) const {
    return nullptr;
}

IPersist* TTavloObject::Persister() const {
    return persister_.get();
}

IPersist& TTavloObject::AttachedPersister() const {
    if (!persister_) {
        throw ETavloError(QCoreApplication::translate(
            "TTavloObject", "The record is not attached to the database"));
    }
    return *persister_;
}

void TTavloObject::Save() {
    AttachedPersister().Save(*this);
}

void TTavloObject::Insert() {
    AttachedPersister().Insert(*this);
}

void TTavloObject::Update() {
    AttachedPersister().Update(*this);
}

void TTavloObject::Delete() {
    AttachedPersister().DeleteByEcoID(ECO_ID);
}

} // namespace tavlo
