#pragma once

#include "address_book.h"
#include "vcard.h"

#include <QDateTime>
#include <QString>
#include <QStringList>

#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace tavlo {

class TPersistFactory;

// One row of the group tree or the contact list.
struct RContactNode {
    QString NodeType; // "1" group, "2" contact ("0", the book, is made by the tree)
    QString Key;      // UniqueID
    QString Name;     // group title; empty on contact rows
    int KindCode = 0; // 1 group, 2 contact
    QString EcoId;
    QString EcoType;
    QString LoadKey;        // UniqueID, to load the record
    QString ParentKey;      // group: ECO_ID of the parent group, else of the book
    QString BookKey;        // ECO_ID of the book
    QString ParentGroupKey; // group: ECO_ID of the parent group; contact: of its group
    QString Reserved;
    QString GroupName; // contact: title of its group
    QString FirstName;
    QString LastName;
    QString OrgName;
    QString JobTitle;
    QDateTime Created; // null when the stored text is no date
    QDateTime Modified;
    QString WorkPhone; // numbers of the phones of type "W", "M", "F"
    QString MobilePhone;
    QString FaxPhone;
    QString Email; // address of the e-mail of type "1"
};

// What a new contact is made of when it is added in one step.
struct TNewContactInput {
    QString firstName;
    QString lastName;
    QString email;
    QString mobilePhone;
    QString officePhone;
    QString groupId; // ECO_ID of the group; empty for none
};

// The fields EditContact changes; an unset one stays as stored.
struct TContactChanges {
    std::optional<QString> firstName;
    std::optional<QString> lastName;
    std::optional<QString> nickName;
    std::optional<QString> orgName;
    std::optional<QString> jobTitle;
    std::optional<QString> url;
    std::optional<QString> note;
    std::optional<QString> email; // the first e-mail slot
    std::optional<QString> mobilePhone;
    std::optional<QString> officePhone;
    std::optional<QString> groupId; // ECO_ID of the group; empty for none
};

// The criteria of the book and group finders; a blank text takes no part.
struct TAdbFindCriteria {
    QString ownerId{};
    QString title{}; // the book's name or the group's title, any case
    QString ecoId{};
    QString uniqueId{};
};

// The criteria of FindContact; a blank text takes no part.
struct TContactFindCriteria {
    QString ownerId{};
    QString ecoId{};
    QString uniqueId{};
};

// Which contact rows ListContactNodes gives; an empty text selects any value.
struct TContactListCriteria {
    QString ownerId{};
    QString addressBookId{};
    QString groupId{};
};

// What a vCard import did: cards stored new, cards that updated a contact of
// the same UID, and the cards skipped with the line and the fault.
struct TVCardImportReport {
    int imported = 0;
    int updated = 0;
    std::vector<TVCardError> skipped;
    // Why the import stopped before the end ("" when it did not): no card
    // from the line stoppedAtLine on was stored, none in part.
    QString stoppedBy;
    int stoppedAtLine = 0;

    bool Stopped() const noexcept { return !stoppedBy.isEmpty(); }
};

// Which contacts ExportVCards writes: the member's contacts of these
// UniqueIDs when any are given, else the group's, else the whole book.
struct TVCardExportCriteria {
    QString ownerId{};
    QString groupId{};
    QStringList contactUniqueIds{};
    TVCardVersion version = TVCardVersion::V30;
};

// An empty result is no list at all (nullopt).
using TContactNodeList = std::optional<std::vector<RContactNode>>;

// The address book queries: default books, single books, groups and
// contacts, the rows of the Contacts module, and single-row deletes. Keeps
// no state; members are passed by their ECO_ID.
class AdbManager {
public:
    explicit AdbManager(TPersistFactory* factory)
        : factory_(factory) {}

    // A new, unsaved default book "My Address Book" of the member, attached.
    std::unique_ptr<TAddressBook> CreateDefaultAddressBook(const QString& ownerId);
    // The member's default book, attached; without one, a new unsaved
    // default book of currentUserId (the logged-in member).
    std::unique_ptr<TAddressBook> GetDefaultAddressBook(const QString& ownerId,
                                                        const QString& currentUserId);

    // The first record matching every criterion, attached; none when nothing
    // matches or every criterion is blank.
    std::unique_ptr<TAddressBook> FindAddressBook(const TAdbFindCriteria& criteria);
    std::unique_ptr<TContactGroup> FindContactGroup(const TAdbFindCriteria& criteria);
    // With its e-mails, IM numbers, phones and addresses.
    std::unique_ptr<TContact> FindContact(const TContactFindCriteria& criteria);

    // Contact rows, one per combination of the contact's "W", "M" and "F"
    // phones and "1" e-mails.
    TContactNodeList ListContactNodes(const TContactListCriteria& criteria);
    // Group rows of the member, or of every member when ownerId is empty.
    TContactNodeList ListGroupNodes(const QString& ownerId);

    // Adds a contact to the member's default book (made when missing), with
    // its e-mail in the first slot and its office and mobile phones, and
    // counts it in the book and the group; all in one transaction.
    std::unique_ptr<TContact> AddContact(const QString& ownerId, const TNewContactInput& input);

    // Stores every readable card of a vCard file for the member, each in one
    // transaction: a card whose UID names one of the member's contacts
    // replaces its fields and parts, any other makes a contact in the
    // default book. The contact is filed in groupId when given, else in the
    // group titled by its first category (made when missing).
    // progress, when given, is told after each card how many of all were done.
    // An error that ends the transaction itself (a full disk) stops the
    // import: the runs of cards committed before stay, and the report says
    // why and from which card on nothing was stored.
    TVCardImportReport ImportVCards(const QString& ownerId, const QByteArray& data,
                                    const QString& groupId = {},
                                    const std::function<void(int done, int total)>& progress = {});
    // The member's contacts, or one group's, as one vCard file.
    QByteArray ExportVCards(const TVCardExportCriteria& criteria);

    // Delete the contact (or group) named by the row's EcoId and LoadKey,
    // both when given, in one transaction. A contact goes with its e-mail,
    // phone, IM and address rows; a group's contacts stay in the book,
    // ungrouped, and its child groups move up to its parent. The counts of
    // the book and groups follow. Failures are ignored (the database is left
    // as it was); a row without id and key deletes nothing. True when a row
    // was deleted.
    bool DeleteContact(const RContactNode& node);
    bool DeleteContactGroup(const RContactNode& node);
    // The same for many rows, all in one transaction: all or none. The
    // number of records deleted.
    int DeleteContacts(const std::vector<RContactNode>& nodes);
    int DeleteContactGroups(const std::vector<RContactNode>& nodes);

    // Adds change to the contact counts of the book and of the group (ECO_IDs;
    // an empty one is left), never below zero.
    void ChangeContactCounts(const QString& bookId, const QString& groupId, int change);

    // Files the member's contacts of these UniqueIDs in the group (its
    // ECO_ID; empty: no group), all in one transaction, and keeps the
    // groups' counts. Returns how many contacts changed group.
    int RefileContacts(const QString& ownerId, const QStringList& contactUniqueIds,
                       const QString& groupId);

    // Changes the given fields of the member's contact of that UniqueID, its
    // first e-mail and its office and mobile phones included, in one
    // transaction. None when there is no such contact; ETavloError when the
    // change would leave the contact without first and last name.
    std::unique_ptr<TContact> EditContact(const QString& ownerId, const QString& uniqueId,
                                          const TContactChanges& changes);

private:
    // The condition naming the row's record; "" when it names none.
    static QString RowCondition(const RContactNode& node);
    // One card in the open transaction; true when it updated a contact.
    bool StoreCard(const QString& ownerId, TVCard& card, const QString& groupId);
    QString GroupForCard(const QString& ownerId, const QString& title);
    void CountInGroup(const QString& groupId, int change);

    TPersistFactory* factory_;
};

} // namespace tavlo
