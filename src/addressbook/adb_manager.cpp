/*
 * Manages the address book's stored contacts and groups in the SQLite database reached through
 * factory_. It finds books, groups and contacts by criteria, lists rows as tree nodes, and
 * deletes, refiles, edits and adds contacts. It also imports and exports vCards. Conditions are
 * built as SQL text with SqlQuote or TSqlCriteria, and writes that touch several rows run inside a
 * TTransactionGuard that is committed only as the last step. The ContactCount and GroupCount
 * columns of books and groups are kept by hand through ChangeCount or CountInGroup, so any path
 * that adds, removes or moves a contact or group must adjust them too. ImportVCards drives
 * StoreCard once per card, and StoreCard in turn uses GroupForCard, GetDefaultAddressBook and
 * CountInGroup.
 */
#include "adb_manager.h"

#include "core/sql_text.h"
#include "core/sqlite_database.h"
#include "core/stored_date_time.h"

#include <QCoreApplication>
#include <QCryptographicHash>

namespace tavlo {

namespace {

// Flattens each contact, its group title, its work, mobile and fax phones and its type-1 email
// into one row through left joins. A contact with two phones of one type comes back as two rows.
// ListContactNodes appends " where" and its criteria, so this text must end without a where
// clause.
const char* const kContactNodesQuery =
    " select cntt.eco_id, cntt.eco_type, cntt.uniqueid, cntt.owner, cntt.addressbook,"
    " cntt.contactgroup,  grp.title groupname,  cntt.firstname, cntt.lastname, cntt.orgname,"
    " cntt.jobtitle, cntt.occupation,  cntt.created, cntt.modified,"
    "  phonew.phonenumber workphone, phonem.phonenumber mobilephone,"
    " phonef.phonenumber faxphone,  cemail.address email "
    " from contact cntt "
    " left join contactgroup grp on cntt.contactgroup = grp.eco_id "
    " left join contactphone phonew on phonew.contact = cntt.eco_id and phonew.phonetype = 'W'"
    " left join contactphone phonem on phonem.contact = cntt.eco_id and phonem.phonetype = 'M'"
    " left join contactphone phonef on phonef.contact = cntt.eco_id and phonef.phonetype = 'F'"
    " left join contactemail cemail on cemail.contact = cntt.eco_id and cemail.emailtype = '1'";

// ListGroupNodes appends " where" and the owner criterion to this text, so it must end without a
// where clause.
const char* const kGroupNodesQuery =
    " select grp.eco_id, grp.eco_type, grp.uniqueid, grp.owner, grp.addressbook,"
    " grp.parentgroup,  grp.title,  grp.created, grp.modified  from contactgroup grp ";

// The criteria of the finders: blank arguments take no part. Ids are
// matched trimmed, names as typed.
class FindCriteria {
public:
    // Hands the trimmed value to the criteria. Returning *this lets the finders chain one call per
    // column.
    FindCriteria& Id(const char* column, const QString& value) {
        criteria_.Equals(QLatin1String(column), value.trimmed());
        return *this;
    }
    // Blank or whitespace-only names are dropped here. A kept name is matched untrimmed, so "
    // Family" does not find "Family".
    FindCriteria& Name(const char* column, const QString& value) {
        if (!value.trimmed().isEmpty()) {
            criteria_.Equals(QLatin1String(column), value);
        }
        return *this;
    }
    QString Text() const { return criteria_.Text(); }

private:
    TSqlCriteria criteria_;
};

} // namespace

// The book is built in memory only and nothing here saves it. A caller that stores rows against it
// must call Save on it.
std::unique_ptr<TAddressBook> AdbManager::CreateDefaultAddressBook(const QString& ownerId) {
    auto book = std::make_unique<TAddressBook>();
    book->SetFactory(factory_);
    book->Owner = ownerId;
    book->BookName = QCoreApplication::translate("AdbManager", "My Address Book");
    book->IsDefault = true;
    return book;
}

// When ownerId has no stored default book, a new unsaved one is returned, owned by currentUserId
// rather than ownerId. A found book is passed to Attached with factory_, just as a created one
// gets SetFactory.
std::unique_ptr<TAddressBook> AdbManager::GetDefaultAddressBook(const QString& ownerId,
                                                                const QString& currentUserId) {
    auto book = TAddressBookPersist(factory_->Connection())
                    .Find(QLatin1String(" owner = ") + SqlQuote(ownerId) +
                          QLatin1String(" and IsDefault = 1"));
    if (!book) {
        return CreateDefaultAddressBook(currentUserId);
    }
    return Attached(std::move(book), factory_);
}

// Each non-blank field narrows the search. For example, a request with only title "Work" searches
// by BookName alone, across every owner.
std::unique_ptr<TAddressBook> AdbManager::FindAddressBook(const TAdbFindCriteria& find) {
    const QString condition = FindCriteria()
                                  .Id("owner", find.ownerId)
                                  .Name("BookName", find.title)
                                  .Id("UniqueID", find.uniqueId)
                                  .Id("ECO_ID", find.ecoId)
                                  .Text();
    // Nothing asked is nothing found, not some member's first book.
    if (condition.isEmpty()) {
        return nullptr;
    }
    return Attached(TAddressBookPersist(factory_->Connection()).Find(condition), factory_);
}

// Same as FindAddressBook, matching on Title. GroupForCard calls it with owner and title, and
// AddContact with owner and ecoId.
std::unique_ptr<TContactGroup> AdbManager::FindContactGroup(const TAdbFindCriteria& find) {
    const QString condition = FindCriteria()
                                  .Id("owner", find.ownerId)
                                  .Name("Title", find.title)
                                  .Id("UniqueID", find.uniqueId)
                                  .Id("ECO_ID", find.ecoId)
                                  .Text();
    if (condition.isEmpty()) {
        return nullptr;
    }
    return Attached(TContactGroupPersist(factory_->Connection()).Find(condition), factory_);
}

// Contacts have no name criterion. EditContact calls this with the owner and the unique id.
std::unique_ptr<TContact> AdbManager::FindContact(const TContactFindCriteria& find) {
    const QString condition = FindCriteria()
                                  .Id("owner", find.ownerId)
                                  .Id("UniqueID", find.uniqueId)
                                  .Id("ECO_ID", find.ecoId)
                                  .Text();
    if (condition.isEmpty()) {
        return nullptr;
    }
    return Attached(TContactPersist(factory_->Connection()).Find(condition), factory_);
}

// Returns std::nullopt, not an empty list, when no row matches. Column indexes are looked up once
// by name before the row loop.
TContactNodeList AdbManager::ListContactNodes(const TContactListCriteria& criteria) {
    QString sql = QLatin1String(kContactNodesQuery);
    const QString where = TSqlCriteria()
                              .Equals(QStringLiteral("cntt.OWNER"), criteria.ownerId)
                              .Equals(QStringLiteral("cntt.addressbook"), criteria.addressBookId)
                              .Equals(QStringLiteral("cntt.contactgroup"), criteria.groupId)
                              .Text();
    if (!where.isEmpty()) {
        sql += QLatin1String(" where") + where;
    }
    const auto rows = factory_->Database().GetTable(sql.toUtf8());
    if (rows->RowCount() == 0) {
        return std::nullopt;
    }
    const TRowReader c(*rows);
    const int ecoId = c("eco_id"), ecoType = c("eco_type"), uid = c("uniqueid"),
              book = c("addressbook"), group = c("contactgroup"), groupName = c("groupname"),
              firstName = c("firstname"), lastName = c("lastname"), orgName = c("orgname"),
              jobTitle = c("jobtitle"), created = c("created"), modified = c("modified"),
              workPhone = c("workphone"), mobilePhone = c("mobilephone"), faxPhone = c("faxphone"),
              email = c("email");
    std::vector<RContactNode> nodes;
    nodes.reserve(rows->RowCount());
    // Each row becomes a node of NodeType "2" and KindCode 2. LoadKey copies the unique id so that
    // RowCondition can find the row again later.
    for (int r = 0; r < rows->RowCount(); ++r) {
        rows->MoveTo(r);
        RContactNode& node = nodes.emplace_back();
        node.NodeType = QStringLiteral("2");
        node.KindCode = 2;
        node.Key = c.Text(uid);
        node.LoadKey = node.Key;
        node.EcoId = c.Text(ecoId);
        node.EcoType = c.Text(ecoType);
        node.BookKey = c.Text(book);
        node.ParentGroupKey = c.Text(group);
        node.GroupName = c.Text(groupName);
        node.FirstName = c.Text(firstName);
        node.LastName = c.Text(lastName);
        node.OrgName = c.Text(orgName);
        node.JobTitle = c.Text(jobTitle);
        node.Created = c.Date(created);
        node.Modified = c.Date(modified);
        node.WorkPhone = c.Text(workPhone);
        node.MobilePhone = c.Text(mobilePhone);
        node.FaxPhone = c.Text(faxPhone);
        node.Email = c.Text(email);
    }
    return nodes;
}

// Lists the groups, optionally of one owner, as nodes of NodeType "1" and KindCode 1. Returns
// std::nullopt when there are none.
TContactNodeList AdbManager::ListGroupNodes(const QString& ownerId) {
    QString sql = QLatin1String(kGroupNodesQuery);
    const QString where = TSqlCriteria().Equals(QStringLiteral("grp.OWNER"), ownerId).Text();
    if (!where.isEmpty()) {
        sql += QLatin1String(" where") + where;
    }
    const auto rows = factory_->Database().GetTable(sql.toUtf8());
    if (rows->RowCount() == 0) {
        return std::nullopt;
    }
    const TRowReader c(*rows);
    const int ecoId = c("eco_id"), ecoType = c("eco_type"), uid = c("uniqueid"),
              book = c("addressbook"), parent = c("parentgroup"), title = c("title"),
              created = c("created"), modified = c("modified");
    std::vector<RContactNode> nodes;
    nodes.reserve(rows->RowCount());
    for (int r = 0; r < rows->RowCount(); ++r) {
        rows->MoveTo(r);
        RContactNode& node = nodes.emplace_back();
        node.NodeType = QStringLiteral("1");
        node.KindCode = 1;
        node.Key = c.Text(uid);
        node.LoadKey = node.Key;
        node.Name = c.Text(title);
        node.EcoId = c.Text(ecoId);
        node.EcoType = c.Text(ecoType);
        node.BookKey = c.Text(book);
        node.ParentGroupKey = c.Text(parent);
        // Top-level groups hang under their book. For example, ParentGroupKey "" and BookKey "B1"
        // give ParentKey "B1".
        node.ParentKey =
            node.ParentGroupKey.trimmed().isEmpty() ? node.BookKey : node.ParentGroupKey;
        node.Created = c.Date(created);
        node.Modified = c.Date(modified);
    }
    return nodes;
}

// Matches the node's row by trimmed EcoId and LoadKey. The delete methods skip a node when this
// text comes back empty.
QString AdbManager::RowCondition(const RContactNode& node) {
    return TSqlCriteria()
        .Equals(QStringLiteral("ECO_ID"), node.EcoId.trimmed())
        .Equals(QStringLiteral("uniqueid"), node.LoadKey.trimmed())
        .Text();
}

namespace {

// Adds change to the stored count column of the row, never below zero.
void ChangeCount(TSQLiteDatabase& db, const char* table, const char* column, const QString& id,
                 qint64 change) {
    // A blank id or a zero change writes nothing. This makes ungrouped contacts, whose group id is
    // empty, a no-op for group counts.
    if (id.trimmed().isEmpty() || change == 0) {
        return;
    }
    const QString col = QLatin1String(column);
    // The sum is done in SQL and clamped at zero. A stored NULL with change -1 gives max(0, -1) =
    // 0, and a stored 3 with change +2 gives 5.
    db.ExecSQL((QLatin1String(" update ") + QLatin1String(table) + QLatin1String(" set ") + col +
                QLatin1String(" = max(0, coalesce(") + col + QLatin1String(", 0) + ") +
                QString::number(change) + QLatin1String(") where ECO_ID = ") + SqlQuote(id))
                   .toUtf8());
}

} // namespace

// True only when exactly one row went. If the node's condition matched two rows, both are deleted
// and this still returns false.
bool AdbManager::DeleteContact(const RContactNode& node) {
    return DeleteContacts({node}) == 1;
}

bool AdbManager::DeleteContactGroup(const RContactNode& node) {
    return DeleteContactGroups({node}) == 1;
}

// Returns the number of contact rows deleted. It also returns 0 with no factory or connection, or
// on any std::exception, so a caller cannot tell a failure from no match.
int AdbManager::DeleteContacts(const std::vector<RContactNode>& nodes) {
    if (factory_ == nullptr || factory_->Connection() == nullptr) {
        return 0;
    }
    try {
        TSQLiteDatabase& db = factory_->Database();
        TTransactionGuard transaction(db);
        int deleted = 0;
        for (const RContactNode& node : nodes) {
            // Without a condition the statements would empty whole tables.
            const QString condition = RowCondition(node);
            if (condition.isEmpty()) {
                continue;
            }
            // A condition may match several rows, and each one found is deleted in turn.
            const auto found = db.GetTable(
                (QLatin1String(" select eco_id, addressbook, contactgroup from contact where") +
                 condition)
                    .toUtf8());
            for (int r = 0; r < found->RowCount(); ++r) {
                found->MoveTo(r);
                const QString id = SqlQuote(found->ValueAsText(0));
                // The person's data goes with the person.
                for (const char* table :
                     {"ContactEmail", "ContactIM", "ContactPhone", "ContactAddress"}) {
                    db.ExecSQL((QLatin1String(" delete from ") + QLatin1String(table) +
                                QLatin1String(" where Contact = ") + id)
                                   .toUtf8());
                }
                db.ExecSQL((QLatin1String(" delete from contact where ECO_ID = ") + id).toUtf8());
                // The contact's book and group each lose one. An empty group id changes nothing.
                ChangeCount(db, "AddressBook", "ContactCount", found->ValueAsText(1), -1);
                ChangeCount(db, "ContactGroup", "ContactCount", found->ValueAsText(2), -1);
                ++deleted;
            }
        }
        transaction.Commit();
        return deleted;
    } catch (const std::exception&) {
        // A failed delete leaves everything; the list shows the rows again on reload.
        return 0;
    }
}

// Deletes groups in one transaction and returns how many went, or 0 on a failure or with no
// connection. Their contacts and child groups are kept.
int AdbManager::DeleteContactGroups(const std::vector<RContactNode>& nodes) {
    if (factory_ == nullptr || factory_->Connection() == nullptr) {
        return 0;
    }
    try {
        TSQLiteDatabase& db = factory_->Database();
        TTransactionGuard transaction(db);
        int deleted = 0;
        for (const RContactNode& node : nodes) {
            const QString condition = RowCondition(node);
            if (condition.isEmpty()) {
                continue;
            }
            const auto found = db.GetTable(
                (QLatin1String(" select eco_id, addressbook, parentgroup from contactgroup where") +
                 condition)
                    .toUtf8());
            for (int r = 0; r < found->RowCount(); ++r) {
                found->MoveTo(r);
                // Book and parent are read first, since the row is gone once it is deleted.
                const QString book = found->ValueAsText(1);
                const QString parent = found->ValueAsText(2);
                const QString id = SqlQuote(found->ValueAsText(0));
                // No contact vanishes: the group's contacts stay in the book, ungrouped.
                db.ExecSQL(
                    (QLatin1String(" update contact set CONTACTGROUP = '' where CONTACTGROUP = ") +
                     id)
                        .toUtf8());
                // Child groups move up to the deleted group's place.
                const auto children = db.GetTable(
                    (QLatin1String(" select count(*) from contactgroup where ParentGroup = ") + id)
                        .toUtf8());
                // Children are counted before re-parenting. After the update, no row names this
                // group as parent any more.
                const qint64 childCount =
                    children->RowCount() > 0 ? children->ValueAsInteger(0) : 0;
                db.ExecSQL((QLatin1String(" update contactgroup set ParentGroup = ") +
                            SqlQuote(parent) + QLatin1String(" where ParentGroup = ") + id)
                               .toUtf8());
                db.ExecSQL(
                    (QLatin1String(" delete from contactgroup where ECO_ID = ") + id).toUtf8());
                ChangeCount(db, "AddressBook", "GroupCount", book, -1);
                // The parent gains the children and loses the group. For example, 3 children give
                // the parent's GroupCount +2. A top-level group, whose parent is empty, changes no
                // group row.
                ChangeCount(db, "ContactGroup", "GroupCount", parent, childCount - 1);
                ++deleted;
            }
        }
        transaction.Commit();
        return deleted;
    } catch (const std::exception&) {
        return 0;
    }
}

// Runs no transaction of its own and has no null check on factory_, unlike the delete methods.
void AdbManager::ChangeContactCounts(const QString& bookId, const QString& groupId, int change) {
    ChangeCount(factory_->Database(), "AddressBook", "ContactCount", bookId, change);
    ChangeCount(factory_->Database(), "ContactGroup", "ContactCount", groupId, change);
}

// Moves the owner's contacts, given by unique id, into groupId and returns how many moved.
// Exceptions are not caught here, so a failure propagates before Commit.
int AdbManager::RefileContacts(const QString& ownerId, const QStringList& contactUniqueIds,
                               const QString& groupId) {
    TSQLiteDatabase& db = factory_->Database();
    TTransactionGuard transaction(db);
    int changed = 0;
    for (const QString& uid : contactUniqueIds) {
        // A blank owner makes every uid skip, so nothing moves and 0 is returned.
        if (ownerId.trimmed().isEmpty() || uid.trimmed().isEmpty()) {
            continue;
        }
        const auto found = db.GetTable((QLatin1String(" select eco_id, contactgroup from contact"
                                                      " where OWNER = ") +
                                        SqlQuote(ownerId.trimmed()) +
                                        QLatin1String(" and UNIQUEID = ") + SqlQuote(uid.trimmed()))
                                           .toUtf8());
        // A contact already in the target group is skipped. For example, a contact in G refiled to
        // G changes no row and no count.
        if (found->RowCount() == 0 || found->ValueAsText(1) == groupId) {
            continue;
        }
        db.ExecSQL((QLatin1String(" update contact set CONTACTGROUP = ") + SqlQuote(groupId) +
                    QLatin1String(", MODIFIED = ") +
                    SqlQuote(FormatStoredDateTime(QDateTime::currentDateTime())) +
                    QLatin1String(" where ECO_ID = ") + SqlQuote(found->ValueAsText(0)))
                       .toUtf8());
        // The old group loses one and the new one gains one. Refiling to an empty group id,
        // meaning ungrouped, only lowers the old count.
        ChangeCount(db, "ContactGroup", "ContactCount", found->ValueAsText(1), -1);
        ChangeCount(db, "ContactGroup", "ContactCount", groupId, +1);
        ++changed;
    }
    transaction.Commit();
    return changed;
}

// Applies only the changes that hold a value, trimming all but the note. Returns nullptr for a
// blank owner or uid, or a contact not found, and throws ETavloError when both names end up empty.
std::unique_ptr<TContact> AdbManager::EditContact(const QString& ownerId, const QString& uniqueId,
                                                  const TContactChanges& changes) {
    if (ownerId.trimmed().isEmpty() || uniqueId.trimmed().isEmpty()) {
        return nullptr;
    }
    // The transaction is opened before the lookup, so the read and the writes that follow share
    // it.
    TTransactionGuard transaction(factory_->Database());
    auto contact = FindContact({.ownerId = ownerId, .uniqueId = uniqueId});
    if (!contact) {
        return nullptr;
    }
    const auto set = [](QString& field, const std::optional<QString>& value) {
        if (value) {
            field = value->trimmed();
        }
    };
    set(contact->FirstName, changes.firstName);
    set(contact->LastName, changes.lastName);
    set(contact->NickName, changes.nickName);
    set(contact->OrgName, changes.orgName);
    set(contact->JobTitle, changes.jobTitle);
    set(contact->Url, changes.url);
    if (changes.note) {
        contact->Note = *changes.note;
    }
    // Checked after applying the changes, so clearing one name while the other stays is accepted.
    // The throw comes before any save or count change.
    if (contact->FirstName.isEmpty() && contact->LastName.isEmpty()) {
        throw ETavloError(
            QCoreApplication::translate("AdbManager", "Pleae input first name or last name."));
    }
    // Updates the first email of type "1", or adds a new displayed, primary one when the contact
    // has none.
    if (changes.email) {
        TContactEmail* email = nullptr;
        for (auto& part : contact->Emails) {
            if (part->EmailType == QLatin1String("1")) {
                email = part.get();
                break;
            }
        }
        if (email == nullptr) {
            auto made = std::make_unique<TContactEmail>();
            made->EmailType = QStringLiteral("1");
            made->DisplayOrder = 1;
            made->IsDisplay = true;
            made->IsPrimary = true;
            email = made.get();
            contact->Emails.push_back(std::move(made));
        }
        email->Address = changes.email->trimmed();
        email->Modified = QDateTime::currentDateTime();
    }
    // Updates the first phone of the given type, or adds one with the given display order. A
    // missing optional leaves the phones untouched.
    const auto setPhone = [&](const std::optional<QString>& number, const char* type, int order) {
        if (!number) {
            return;
        }
        TContactPhone* phone = nullptr;
        for (auto& part : contact->Phones) {
            if (part->PhoneType == QLatin1String(type)) {
                phone = part.get();
                break;
            }
        }
        if (phone == nullptr) {
            auto made = std::make_unique<TContactPhone>();
            made->PhoneType = QLatin1String(type);
            made->DisplayOrder = order;
            made->IsDisplay = true;
            phone = made.get();
            contact->Phones.push_back(std::move(made));
        }
        phone->PhoneNumber = number->trimmed();
        phone->Modified = QDateTime::currentDateTime();
    };
    setPhone(changes.officePhone, "W", 1);
    setPhone(changes.mobilePhone, "M", 2);
    // Counts move only when the group really changes. These writes go straight to SQL inside the
    // same transaction, ahead of SaveWithParts.
    if (changes.groupId && *changes.groupId != contact->ContactGroup) {
        ChangeCount(factory_->Database(), "ContactGroup", "ContactCount", contact->ContactGroup,
                    -1);
        ChangeCount(factory_->Database(), "ContactGroup", "ContactCount", *changes.groupId, +1);
        contact->ContactGroup = *changes.groupId;
    }
    contact->Modified = QDateTime::currentDateTime();
    contact->SaveWithParts();
    transaction.Commit();
    return contact;
}

// The default book is found, or created, before the contact. Blank email and phones are not
// stored. The book's count rises by one and so does the group's, but only if that group is found
// for this owner.
std::unique_ptr<TContact> AdbManager::AddContact(const QString& ownerId,
                                                 const TNewContactInput& input) {
    TTransactionGuard transaction(factory_->Database());
    auto book = GetDefaultAddressBook(ownerId, ownerId);
    auto contact = std::make_unique<TContact>();
    contact->SetFactory(factory_);
    contact->Owner = ownerId;
    contact->AddressBook = book->ECO_ID;
    contact->ContactGroup = input.groupId;
    contact->FirstName = input.firstName;
    contact->LastName = input.lastName;
    if (!input.email.trimmed().isEmpty()) {
        auto email = std::make_unique<TContactEmail>();
        email->Address = input.email.trimmed();
        email->EmailType = QStringLiteral("1");
        email->DisplayOrder = 1;
        email->IsDisplay = true;
        email->IsPrimary = true;
        contact->Emails.push_back(std::move(email));
    }
    // The editor shows the displayed phones 1 and 2 as office and mobile.
    const auto addPhone = [&](const QString& number, const char* type, int order) {
        if (number.trimmed().isEmpty()) {
            return;
        }
        auto phone = std::make_unique<TContactPhone>();
        phone->PhoneNumber = number.trimmed();
        phone->PhoneType = QLatin1String(type);
        phone->DisplayOrder = order;
        phone->IsDisplay = true;
        contact->Phones.push_back(std::move(phone));
    };
    addPhone(input.officePhone, "W", 1);
    addPhone(input.mobilePhone, "M", 2);
    contact->SaveWithParts();

    book->ContactCount += 1;
    book->Save();
    if (!input.groupId.isEmpty()) {
        // A group id that finds no group of this owner is still stored on the contact, but no
        // count changes.
        if (auto group = FindContactGroup({.ownerId = ownerId, .ecoId = input.groupId})) {
            group->ContactCount += 1;
            group->Save();
        }
    }
    transaction.Commit();
    return contact;
}

// Parse errors from ReadVCards start the skipped list. progress is called after each card, with
// the count done so far and the total.
TVCardImportReport AdbManager::ImportVCards(const QString& ownerId, const QByteArray& data,
                                            const QString& groupId,
                                            const std::function<void(int, int)>& progress) {
    // Cards are stored in runs of this many per transaction, each card in a
    // savepoint of its own: a failing card leaves nothing behind, the others
    // are kept, the disk is synchronised once a run, and the database is free
    // for other programs between runs.
    constexpr int kCardsPerTransaction = 250;
    TVCardImportReport report;
    TVCardReadResult read = ReadVCards(data);
    report.skipped = std::move(read.errors);
    TSQLiteDatabase& db = factory_->Database();
    const int total = static_cast<int>(read.cards.size());
    int done = 0;
    // For example, 600 cards give runs 0–249, 250–499 and 500–599, with three commits.
    while (done < total) {
        // Counted once the run is committed.
        const int first = done;
        TVCardImportReport run;
        try {
            TTransactionGuard transaction(db);
            const int end = std::min(total, done + kCardsPerTransaction);
            for (; done < end; ++done) {
                TVCard& card = read.cards[static_cast<std::size_t>(done)];
                // The one savepoint name is released after every card, so savepoints never nest.
                db.ExecSQL("SAVEPOINT tavlo_vcard");
                try {
                    const bool updated = StoreCard(ownerId, card, groupId);
                    db.ExecSQL("RELEASE tavlo_vcard");
                    (updated ? run.updated : run.imported) += 1;
                } catch (const std::exception& error) {
                    const QString reason = QString::fromUtf8(error.what());
                    // Back to before the card; when even that fails SQLite
                    // has ended the transaction, and the import stops.
                    try {
                        db.ExecSQL("ROLLBACK TO tavlo_vcard");
                        db.ExecSQL("RELEASE tavlo_vcard");
                    } catch (const ESQLiteException&) {
                        // Rethrown with the card's reason, this reaches the outer catch and ends
                        // the import.
                        throw ETavloError(reason);
                    }
                    run.skipped.push_back({card.line, reason});
                }
                // Stored, the card's objects (each with its persister) are let go.
                card.contact.reset();
                if (progress) {
                    progress(done + 1, total);
                }
            }
            transaction.Commit();
        } catch (const std::exception& error) {
            report.stoppedBy = QString::fromUtf8(error.what());
            report.stoppedAtLine = read.cards[static_cast<std::size_t>(first)].line;
            break;
        }
        // Totals grow only after the run's commit succeeds.
        report.imported += run.imported;
        report.updated += run.updated;
        report.skipped.insert(report.skipped.end(), run.skipped.begin(), run.skipped.end());
    }
    // After sorting, parse errors and store errors are listed together in line order.
    std::sort(report.skipped.begin(), report.skipped.end(),
              [](const TVCardError& a, const TVCardError& b) { return a.line < b.line; });
    return report;
}

// Returns true when an existing contact of this owner was updated, and false when a new one was
// inserted. Throws when the unique id cannot be given to this owner, and the import then skips the
// card.
bool AdbManager::StoreCard(const QString& ownerId, TVCard& card, const QString& groupId) {
    TContact& incoming = *card.contact;
    TContactPersist persist(factory_->Connection());
    QString uid = incoming.UniqueID;
    auto existing = persist.ByUniqueID(uid);
    // Another member's contact of that UID is never touched: this member's
    // copy gets an id of its own that the same card finds again.
    if (existing && existing->Owner != ownerId) {
        // The new id is the MD5 hex of owner, newline and uid. The same owner and card always give
        // the same id, so a later import of that card finds this copy.
        uid = QString::fromLatin1(
            QCryptographicHash::hash((ownerId + QLatin1Char('\n') + uid).toUtf8(),
                                     QCryptographicHash::Md5)
                .toHex());
        existing = persist.ByUniqueID(uid);
        if (existing && existing->Owner != ownerId) {
            throw std::runtime_error("UID belongs to another member's contact");
        }
    }
    QString group = groupId;
    // An explicit groupId overrides the card's category.
    if (group.isEmpty() && !card.groupTitle.isEmpty()) {
        group = GroupForCard(ownerId, card.groupTitle);
    }
    if (existing) {
        existing = Attached(std::move(existing), factory_);
        if (group.isEmpty()) {
            // A card without category leaves the contact where it was filed.
            group = existing->ContactGroup;
        }
        // Counts move only when the contact changes group.
        if (group != existing->ContactGroup) {
            CountInGroup(existing->ContactGroup, -1);
            CountInGroup(group, +1);
        }
        existing->FirstName = incoming.FirstName;
        existing->LastName = incoming.LastName;
        existing->NickName = incoming.NickName;
        existing->OrgName = incoming.OrgName;
        existing->JobTitle = incoming.JobTitle;
        existing->Url = incoming.Url;
        existing->Note = incoming.Note;
        existing->Birthday = incoming.Birthday;
        existing->Aniversary = incoming.Aniversary;
        existing->ContactGroup = group;
        existing->Modified = QDateTime::currentDateTime();
        // The card's parts replace the stored ones.
        for (const char* table : {"ContactEmail", "ContactIM", "ContactPhone", "ContactAddress"}) {
            factory_->Database().ExecSQL((QLatin1String(" delete from ") + QLatin1String(table) +
                                          QLatin1String(" where Contact = ") +
                                          SqlQuote(existing->ECO_ID))
                                             .toUtf8());
        }
        // The incoming parts are moved over, so the card's contact loses them. Its own reset
        // follows in ImportVCards.
        existing->Emails = std::move(incoming.Emails);
        existing->IMs = std::move(incoming.IMs);
        existing->Phones = std::move(incoming.Phones);
        existing->Addresses = std::move(incoming.Addresses);
        existing->SaveWithParts();
        return true;
    }
    // The book's count is raised and saved before the contact itself is stored.
    auto book = GetDefaultAddressBook(ownerId, ownerId);
    book->ContactCount += 1;
    book->Save();
    incoming.UniqueID = uid;
    incoming.SetFactory(factory_);
    incoming.Owner = ownerId;
    incoming.AddressBook = book->ECO_ID;
    incoming.ContactGroup = group;
    incoming.SaveWithParts();
    // Runs after the save. An empty group skips it.
    CountInGroup(group, +1);
    return false;
}

// Reuses this owner's group whose title matches the title as typed. Otherwise it creates and saves
// one under the default book and raises that book's GroupCount.
QString AdbManager::GroupForCard(const QString& ownerId, const QString& title) {
    if (auto group = FindContactGroup({.ownerId = ownerId, .title = title})) {
        return group->ECO_ID;
    }
    auto book = GetDefaultAddressBook(ownerId, ownerId);
    book->GroupCount += 1;
    book->Save();
    TContactGroup group;
    group.SetFactory(factory_);
    group.Title = title;
    group.Owner = ownerId;
    group.AddressBook = book->ECO_ID;
    group.Save();
    return group.ECO_ID;
}

// Goes through the loaded group object rather than SQL. A missing group or an empty id changes
// nothing, and the count never drops below zero.
void AdbManager::CountInGroup(const QString& groupId, int change) {
    if (groupId.isEmpty()) {
        return;
    }
    if (auto group = TContactGroupPersist(factory_->Connection()).ByEcoID(groupId)) {
        group = Attached(std::move(group), factory_);
        group->ContactCount = std::max<qint64>(0, group->ContactCount + change);
        group->Save();
    }
}

// Writes the owner's chosen contacts, or else those of one group, as one vCard text. They are
// ordered by last name, first name and unique id.
QByteArray AdbManager::ExportVCards(const TVCardExportCriteria& criteria) {
    QByteArray out;
    // Without a member the condition would take every member's contacts.
    if (criteria.ownerId.trimmed().isEmpty()) {
        return out;
    }
    TSqlCriteria where;
    where.Equals(QStringLiteral("OWNER"), criteria.ownerId.trimmed());
    if (!criteria.contactUniqueIds.isEmpty()) {
        QStringList quoted;
        quoted.reserve(criteria.contactUniqueIds.size());
        for (const QString& uid : criteria.contactUniqueIds) {
            quoted.append(SqlQuote(uid.trimmed()));
        }
        where.Add(QLatin1String("UNIQUEID in (") + quoted.join(QLatin1Char(',')) +
                  QLatin1Char(')'));
    } else {
        where.Equals(QStringLiteral("CONTACTGROUP"), criteria.groupId);
    }
    const QString condition = where.Text();
    auto contacts = TContactPersist(factory_->Connection())
                        .Select(condition, QStringLiteral("LASTNAME, FIRSTNAME, UNIQUEID"));
    if (!contacts) {
        return out;
    }
    // Caches titles by group id so each group is read once. A group that is not found gives an
    // empty title.
    QHash<QString, QString> titles;
    for (const auto& contact : *contacts) {
        const QString& groupId = contact->ContactGroup;
        if (!groupId.isEmpty() && !titles.contains(groupId)) {
            auto group = TContactGroupPersist(factory_->Connection()).ByEcoID(groupId);
            titles.insert(groupId, group ? group->Title : QString());
        }
        out += WriteVCard(*contact, titles.value(groupId), criteria.version);
    }
    return out;
}

} // namespace tavlo
