/*
 * Maps the address-book record types to their SQLite tables, and loads and saves a contact
 * together with its e-mail, IM, phone and address parts. Each persister constructor binds one
 * table's columns to one type's members, and each CreatePersister returns the persister for its
 * own type. When a contact is loaded, AfterLoad fills its four part lists by querying each part
 * table for rows whose CONTACT equals the contact's ECO_ID. SaveWithParts writes the contact and
 * then every part in one transaction. The Load methods follow a stored ECO_ID reference, and every
 * path that touches the database needs the record attached to a factory that has a connection.
 */
#include "address_book.h"

#include "core/sqlite_database.h"

#include <QCoreApplication>

#include <utility>

namespace tavlo {

namespace {

// Throws ETavloError when the object has no factory or the factory has no connection, so a
// detached record fails here before any query runs; otherwise returns that connection.
TSqliteDMConnect* AttachedConnection(const TTavloObject& object) {
    if (object.Factory() == nullptr || object.Factory()->Connection() == nullptr) {
        throw ETavloError(QCoreApplication::translate(
            "TTavloObject", "The record is not attached to the database"));
    }
    return object.Factory()->Connection();
}

// The row an id refers to, attached; none for an empty id or a missing row.
template <class Persist>
auto LoadReferenced(const TTavloObject& from, const QString& id)
    -> decltype(std::declval<Persist&>().ByEcoID(id)) {
    // Whitespace-only ids such as " " are blank too and cost no query; otherwise the row is read
    // on the source object's own connection and attached to the same factory, so the result can in
    // turn load its own references.
    if (id.trimmed().isEmpty()) {
        return nullptr;
    }
    return Attached(Persist(AttachedConnection(from)).ByEcoID(id), from.Factory());
}

// The parts of one kind that belong to the contact, in table order.
template <class Persist, class Part>
void LoadParts(TSqliteDMConnect* connection, const TContact& contact,
               std::vector<std::unique_ptr<Part>>& parts) {
    // Clearing first makes a repeated load replace the list instead of appending to it.
    parts.clear();
    // The ECO_ID is quoted into the condition, and ordering by rowid returns the parts in the
    // order they were inserted.
    auto found = Persist(connection)
                     .Select(QLatin1String(" CONTACT = ") + SqlQuote(contact.ECO_ID),
                             QStringLiteral("rowid"));
    // No matching rows leaves the list empty.
    if (!found) {
        return;
    }
    for (auto& part : *found) {
        // Each part is stamped with the contact's ECO_ID and moved into the list, which then owns
        // it.
        part->Contact = contact.ECO_ID;
        parts.push_back(std::move(part));
    }
}

// Gives every part the same factory as its contact, so parts follow the contact when it is
// attached to another factory.
template <class Part>
void AttachParts(std::vector<std::unique_ptr<Part>>& parts, TPersistFactory* factory) {
    for (auto& part : parts) {
        part->SetFactory(factory);
    }
}

// Contact is set just before each Save, after SaveWithParts has already saved the contact, so even
// a part added to a new contact is saved with the contact's current ECO_ID.
template <class Part>
void SaveParts(std::vector<std::unique_ptr<Part>>& parts, const TContact& contact) {
    for (auto& part : parts) {
        part->Contact = contact.ECO_ID;
        // Parts that are not yet attached take the contact's factory; parts that are already
        // attached keep their own.
        if (!part->IsAttached()) {
            part->SetFactory(contact.Factory());
        }
        part->Save();
    }
}

// The object is cast to TContact unchecked; this is called only from TContactPersist. A blank or
// whitespace-only Owner throws, so no contact row is ever inserted or updated without an owner.
void RequireOwner(const TTavloObject& object) {
    if (static_cast<const TContact&>(object).Owner.trimmed().isEmpty()) {
        throw ETavloError(QCoreApplication::translate("TContact", "The contact has no owner."));
    }
}

} // namespace

// ------------------------------------------------------------------ objects

std::unique_ptr<TSqlitePersist> TContactEmail::CreatePersister(TSqliteDMConnect* connection) const {
    // Each CreatePersister returns, on the given connection, the persister for its own type's
    // table.
    return std::make_unique<TContactEmailPersist>(connection);
}

std::unique_ptr<TSqlitePersist> TContactIM::CreatePersister(TSqliteDMConnect* connection) const {
    return std::make_unique<TContactIMPersist>(connection);
}

std::unique_ptr<TSqlitePersist> TContactPhone::CreatePersister(TSqliteDMConnect* connection) const {
    return std::make_unique<TContactPhonePersist>(connection);
}

std::unique_ptr<TSqlitePersist>
TContactAddress::CreatePersister(TSqliteDMConnect* connection) const {
    return std::make_unique<TContactAddressPersist>(connection);
}

std::unique_ptr<TSqlitePersist> TContact::CreatePersister(TSqliteDMConnect* connection) const {
    return std::make_unique<TContactPersist>(connection);
}

std::unique_ptr<TSqlitePersist> TContactGroup::CreatePersister(TSqliteDMConnect* connection) const {
    return std::make_unique<TContactGroupPersist>(connection);
}

std::unique_ptr<TSqlitePersist> TAddressBook::CreatePersister(TSqliteDMConnect* connection) const {
    return std::make_unique<TAddressBookPersist>(connection);
}

// The contact is attached first, then each of its four part lists, so that parts added before
// attaching are saved through the same factory.
void TContact::SetFactory(TPersistFactory* factory) {
    TTavloObject::SetFactory(factory);
    AttachParts(Emails, factory);
    AttachParts(IMs, factory);
    AttachParts(Phones, factory);
    AttachParts(Addresses, factory);
}

// AttachedConnection throws for a detached contact before any transaction is opened.
void TContact::SaveWithParts() {
    TTransactionGuard transaction(AttachedConnection(*this)->Database());
    // The contact is saved before its parts so that SaveParts reads its current ECO_ID.
    Save();
    SaveParts(Emails, *this);
    SaveParts(IMs, *this);
    SaveParts(Phones, *this);
    SaveParts(Addresses, *this);
    // Commit is reached only if every Save succeeded; if any of them throws, the transaction is
    // left uncommitted.
    transaction.Commit();
}

// Each Load method follows one stored ECO_ID reference: the contact's book here, and below the
// contact's group, the group's book and the group's parent group. A blank reference gives none.
std::unique_ptr<TAddressBook> TContact::LoadAddressBook() const {
    return LoadReferenced<TAddressBookPersist>(*this, AddressBook);
}

std::unique_ptr<TContactGroup> TContact::LoadContactGroup() const {
    return LoadReferenced<TContactGroupPersist>(*this, ContactGroup);
}

std::unique_ptr<TAddressBook> TContactGroup::LoadAddressBook() const {
    return LoadReferenced<TAddressBookPersist>(*this, AddressBook);
}

std::unique_ptr<TContactGroup> TContactGroup::LoadParentGroup() const {
    return LoadReferenced<TContactGroupPersist>(*this, ParentGroup);
}

// --------------------------------------------------------------- persisters

TAddressBookPersist::TAddressBookPersist(TSqliteDMConnect* connection)
    : TPersist(connection, QStringLiteral("AddressBook"),
               {
                   Col<TAddressBook>::Text("BookName", &TAddressBook::BookName),
                   Col<TAddressBook>::Ref("Owner", &TAddressBook::Owner),
                   Col<TAddressBook>::Flag("IsDefault", &TAddressBook::IsDefault),
                   Col<TAddressBook>::Int("ContactCount", &TAddressBook::ContactCount),
                   Col<TAddressBook>::Int("GroupCount", &TAddressBook::GroupCount),
               }) {}

// Owner, AddressBook and ParentGroup hold ECO_IDs of other records; ContactCount and GroupCount
// are counts kept in the row itself.
TContactGroupPersist::TContactGroupPersist(TSqliteDMConnect* connection)
    : TPersist(connection, QStringLiteral("ContactGroup"),
               {
                   Col<TContactGroup>::Text("Title", &TContactGroup::Title),
                   Col<TContactGroup>::Text("Uri", &TContactGroup::Uri),
                   Col<TContactGroup>::Text("Description", &TContactGroup::Description),
                   Col<TContactGroup>::Ref("Owner", &TContactGroup::Owner),
                   Col<TContactGroup>::Ref("AddressBook", &TContactGroup::AddressBook),
                   Col<TContactGroup>::Ref("ParentGroup", &TContactGroup::ParentGroup),
                   Col<TContactGroup>::Int("ContactCount", &TContactGroup::ContactCount),
                   Col<TContactGroup>::Int("GroupCount", &TContactGroup::GroupCount),
               }) {}

// The column names of the Contact table are upper case; the four part lists are not columns here
// and are filled in by AfterLoad.
TContactPersist::TContactPersist(TSqliteDMConnect* connection)
    : TPersist(connection, QStringLiteral("Contact"),
               {
                   Col<TContact>::Text("FIRSTNAME", &TContact::FirstName),
                   Col<TContact>::Text("LASTNAME", &TContact::LastName),
                   Col<TContact>::Date("BIRTHDAY", &TContact::Birthday),
                   Col<TContact>::Text("NICKNAME", &TContact::NickName),
                   Col<TContact>::Text("NOTE", &TContact::Note),
                   Col<TContact>::Ref("CONTACTGROUP", &TContact::ContactGroup),
                   Col<TContact>::Ref("ADDRESSBOOK", &TContact::AddressBook),
                   Col<TContact>::Ref("OWNER", &TContact::Owner),
                   Col<TContact>::FlagOneOnly("ISSELF", &TContact::IsSelf),
                   Col<TContact>::Date("ANIVERSARY", &TContact::Aniversary),
                   Col<TContact>::Text("URL", &TContact::Url),
                   Col<TContact>::Text("ORGNAME", &TContact::OrgName),
                   Col<TContact>::Text("APPCATEGORIES", &TContact::AppCategories),
                   Col<TContact>::Text("TIMEZONE", &TContact::TimeZone),
                   Col<TContact>::Text("GEO", &TContact::Geo),
                   Col<TContact>::Text("JOBTITLE", &TContact::JobTitle),
                   Col<TContact>::Ref("OCCUPATION", &TContact::Occupation),
                   Col<TContact>::Ref("AGENT", &TContact::Agent),
                   Col<TContact>::Ref("MANAGER", &TContact::Manager),
                   Col<TContact>::Text("CHINESEBIRTHDAY", &TContact::ChineseBirthday),
               }) {}

// Both Insert and Update check the owner before the base class writes anything.
void TContactPersist::Insert(TTavloObject& object) {
    RequireOwner(object);
    TPersist::Insert(object);
}

void TContactPersist::Update(TTavloObject& object) {
    RequireOwner(object);
    TPersist::Update(object);
}

// Called for each loaded contact, issuing four queries on this persister's own connection, one per
// part table; a list query therefore costs four extra queries per contact.
void TContactPersist::AfterLoad(TContact& contact, const TAbstractCustomDataset&) {
    LoadParts<TContactEmailPersist>(Connection(), contact, contact.Emails);
    LoadParts<TContactIMPersist>(Connection(), contact, contact.IMs);
    LoadParts<TContactPhonePersist>(Connection(), contact, contact.Phones);
    LoadParts<TContactAddressPersist>(Connection(), contact, contact.Addresses);
}

// The Contact column ties each e-mail row to its contact's ECO_ID; it is the column LoadParts
// selects on.
TContactEmailPersist::TContactEmailPersist(TSqliteDMConnect* connection)
    : TPersist(connection, QStringLiteral("ContactEmail"),
               {
                   Col<TContactEmail>::Text("Address", &TContactEmail::Address),
                   Col<TContactEmail>::Flag("IsPrimary", &TContactEmail::IsPrimary),
                   Col<TContactEmail>::Text("DisplayAs", &TContactEmail::DisplayAs),
                   Col<TContactEmail>::Flag("IsDisplay", &TContactEmail::IsDisplay),
                   Col<TContactEmail>::Int("DisplayOrder", &TContactEmail::DisplayOrder),
                   // Read back too: a part saved on its own keeps its contact.
                   Col<TContactEmail>::Ref("Contact", &TContactEmail::Contact),
                   Col<TContactEmail>::Text("EmailType", &TContactEmail::EmailType),
               }) {}

// IM rows follow the same pattern as e-mail rows: a Contact reference plus type, primary and
// display flags.
TContactIMPersist::TContactIMPersist(TSqliteDMConnect* connection)
    : TPersist(connection, QStringLiteral("ContactIM"),
               {
                   Col<TContactIM>::Text("IMNo", &TContactIM::IMNo),
                   Col<TContactIM>::Flag("IsPrimary", &TContactIM::IsPrimary),
                   Col<TContactIM>::Flag("IsDisplay", &TContactIM::IsDisplay),
                   Col<TContactIM>::Int("DisplayOrder", &TContactIM::DisplayOrder),
                   Col<TContactIM>::Ref("Contact", &TContactIM::Contact),
                   Col<TContactIM>::Text("IMType", &TContactIM::IMType),
               }) {}

// Phone rows: PhoneType holds the type text that the contact list rows select on.
TContactPhonePersist::TContactPhonePersist(TSqliteDMConnect* connection)
    : TPersist(connection, QStringLiteral("ContactPhone"),
               {
                   Col<TContactPhone>::Text("PhoneNumber", &TContactPhone::PhoneNumber),
                   Col<TContactPhone>::Flag("IsPrimary", &TContactPhone::IsPrimary),
                   Col<TContactPhone>::Flag("IsDisplay", &TContactPhone::IsDisplay),
                   Col<TContactPhone>::Int("DisplayOrder", &TContactPhone::DisplayOrder),
                   Col<TContactPhone>::Ref("Contact", &TContactPhone::Contact),
                   Col<TContactPhone>::Text("PhoneType", &TContactPhone::PhoneType),
               }) {}

// Address rows have no DisplayOrder column, unlike the other three part tables, so they are
// ordered only by rowid.
TContactAddressPersist::TContactAddressPersist(TSqliteDMConnect* connection)
    : TPersist(connection, QStringLiteral("ContactAddress"),
               {
                   Col<TContactAddress>::Flag("IsPrimary", &TContactAddress::IsPrimary),
                   Col<TContactAddress>::Flag("IsDisplay", &TContactAddress::IsDisplay),
                   Col<TContactAddress>::Ref("Contact", &TContactAddress::Contact),
                   Col<TContactAddress>::Text("AddressType", &TContactAddress::AddressType),
                   Col<TContactAddress>::Text("Country", &TContactAddress::Country),
                   Col<TContactAddress>::Text("Province", &TContactAddress::Province),
                   Col<TContactAddress>::Text("City", &TContactAddress::City),
                   Col<TContactAddress>::Text("PostalCode", &TContactAddress::PostalCode),
                   Col<TContactAddress>::Text("StreetAddress", &TContactAddress::StreetAddress),
                   Col<TContactAddress>::Text("ExtendedAddress", &TContactAddress::ExtendedAddress),
               }) {}

} // namespace tavlo
