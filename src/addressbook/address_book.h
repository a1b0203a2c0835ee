#pragma once

#include "model/table_persist.h"

#include <QDateTime>
#include <QString>

#include <memory>
#include <vector>

namespace tavlo {

class TAddressBook;
class TContact;
class TContactGroup;

// ------------------------------------------------------------ contact parts

// References to other rows are kept as ECO_IDs ("" when unset); owners are
// members' ECO_IDs.

class TContactEmail : public TTavloObject {
public:
    QString Address;
    bool IsPrimary = false;
    QString DisplayAs;
    bool IsDisplay = false;
    qint64 DisplayOrder = 0;
    QString Contact;   // ECO_ID of the contact
    QString EmailType; // "1", "2", "3": the editor's slots; "W" for a new member's address

protected:
    std::unique_ptr<TSqlitePersist> CreatePersister(TSqliteDMConnect* connection) const override;
};

class TContactIM : public TTavloObject {
public:
    QString IMNo;
    bool IsPrimary = false;
    bool IsDisplay = false;
    qint64 DisplayOrder = 0;
    QString Contact;
    QString IMType; // "1", "2", "3"

protected:
    std::unique_ptr<TSqlitePersist> CreatePersister(TSqliteDMConnect* connection) const override;
};

class TContactPhone : public TTavloObject {
public:
    QString PhoneNumber;
    bool IsPrimary = false;
    bool IsDisplay = false;
    qint64 DisplayOrder = 0;
    QString Contact;
    QString PhoneType; // "M", "W", "F", "H", "V", "O"

protected:
    std::unique_ptr<TSqlitePersist> CreatePersister(TSqliteDMConnect* connection) const override;
};

class TContactAddress : public TTavloObject {
public:
    bool IsPrimary = false;
    bool IsDisplay = false;
    QString Contact;
    QString AddressType; // "W" office, "H" home
    // Place names; rows written elsewhere may hold place ids here, which are
    // carried as they are.
    QString Country;
    QString Province;
    QString City;
    QString PostalCode;
    QString StreetAddress;
    QString ExtendedAddress;

protected:
    std::unique_ptr<TSqlitePersist> CreatePersister(TSqliteDMConnect* connection) const override;
};

// ------------------------------------------------------------------ contact

class TContact : public TTavloObject {
public:
    QString FirstName;
    QString LastName;
    QDateTime Birthday; // null when unset
    QString NickName;
    QString Note;
    QString ContactGroup; // ECO_ID of the group, "" when none
    QString AddressBook;  // ECO_ID of the book
    QString Owner;        // ECO_ID of the member; a contact without one is not saved
    bool IsSelf = false;
    QDateTime Aniversary; // null when unset
    QString Url;
    QString OrgName;
    QString AppCategories;
    QString TimeZone;
    QString Geo;
    QString JobTitle;
    // Never changed here, but written back as read, so that values other
    // programs stored survive a save.
    QString Occupation;
    QString Agent;
    QString Manager;
    QString ChineseBirthday;

    // The parts, filled when the contact is loaded, in table order.
    std::vector<std::unique_ptr<TContactEmail>> Emails;
    std::vector<std::unique_ptr<TContactIM>> IMs;
    std::vector<std::unique_ptr<TContactPhone>> Phones;
    std::vector<std::unique_ptr<TContactAddress>> Addresses;

    // Attaches the parts too.
    void SetFactory(TPersistFactory* factory) override;

    // Saves the row and every part in one transaction; parts get this
    // contact as theirs and are attached when they are not yet.
    void SaveWithParts();

    // The referenced rows, attached; none when unset or not found.
    std::unique_ptr<TAddressBook> LoadAddressBook() const;
    std::unique_ptr<TContactGroup> LoadContactGroup() const;

protected:
    std::unique_ptr<TSqlitePersist> CreatePersister(TSqliteDMConnect* connection) const override;
};

// ------------------------------------------------------------ groups, books

class TContactGroup : public TTavloObject {
public:
    QString Title;
    QString Uri;
    QString Description;
    QString Owner;
    QString AddressBook; // ECO_ID of the book
    QString ParentGroup; // ECO_ID of the enclosing group, "" at the top
    qint64 ContactCount = 0;
    qint64 GroupCount = 0;

    // Kept in memory only, filled by whoever needs them.
    std::vector<std::shared_ptr<TContact>> Contacts;
    std::vector<std::shared_ptr<TContactGroup>> ChildGroups;

    // The referenced rows, attached; none when unset or not found.
    std::unique_ptr<TAddressBook> LoadAddressBook() const;
    std::unique_ptr<TContactGroup> LoadParentGroup() const;

protected:
    std::unique_ptr<TSqlitePersist> CreatePersister(TSqliteDMConnect* connection) const override;
};

class TAddressBook : public TTavloObject {
public:
    QString BookName;
    QString Owner;
    bool IsDefault = false;
    qint64 ContactCount = 0;
    qint64 GroupCount = 0;

    // Kept in memory only, filled by whoever needs them.
    std::vector<std::shared_ptr<TContactGroup>> Groups;
    std::vector<std::shared_ptr<TContact>> Contacts;

protected:
    std::unique_ptr<TSqlitePersist> CreatePersister(TSqliteDMConnect* connection) const override;
};

// --------------------------------------------------------------- persisters

class TAddressBookPersist : public TPersist<TAddressBook> {
public:
    explicit TAddressBookPersist(TSqliteDMConnect* connection);
};

class TContactGroupPersist : public TPersist<TContactGroup> {
public:
    explicit TContactGroupPersist(TSqliteDMConnect* connection);
};

// Loading a contact loads its four part lists.
class TContactPersist : public TPersist<TContact> {
public:
    explicit TContactPersist(TSqliteDMConnect* connection);

    // Refuse a contact without owner: it would belong to no member.
    void Insert(TTavloObject& object) override;
    void Update(TTavloObject& object) override;

protected:
    void AfterLoad(TContact& contact, const TAbstractCustomDataset& row) override;
};

class TContactEmailPersist : public TPersist<TContactEmail> {
public:
    explicit TContactEmailPersist(TSqliteDMConnect* connection);
};

class TContactIMPersist : public TPersist<TContactIM> {
public:
    explicit TContactIMPersist(TSqliteDMConnect* connection);
};

class TContactPhonePersist : public TPersist<TContactPhone> {
public:
    explicit TContactPhonePersist(TSqliteDMConnect* connection);
};

class TContactAddressPersist : public TPersist<TContactAddress> {
public:
    explicit TContactAddressPersist(TSqliteDMConnect* connection);
};

} // namespace tavlo
