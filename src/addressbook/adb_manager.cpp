#include "adb_manager.h"

#include "core/sql_text.h"
#include "core/sqlite_database.h"
#include "core/stored_date_time.h"

#include <QCoreApplication>

namespace tavlo {

namespace {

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

const char* const kGroupNodesQuery =
    " select grp.eco_id, grp.eco_type, grp.uniqueid, grp.owner, grp.addressbook,"
    " grp.parentgroup,  grp.title,  grp.created, grp.modified  from contactgroup grp ";

// The criteria of the finders: blank arguments take no part. Ids are
// matched trimmed, names as typed.
class FindCriteria {
public:
    FindCriteria& Id(const char* column, const QString& value) {
        criteria_.Equals(QLatin1String(column), value.trimmed());
        return *this;
    }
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

std::unique_ptr<TAddressBook> AdbManager::CreateDefaultAddressBook(const QString& ownerId) {
    auto book = std::make_unique<TAddressBook>();
    book->SetFactory(factory_);
    book->Owner = ownerId;
    book->BookName = QCoreApplication::translate("AdbManager", "My Address Book");
    book->IsDefault = true;
    return book;
}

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
        node.ParentKey =
            node.ParentGroupKey.trimmed().isEmpty() ? node.BookKey : node.ParentGroupKey;
        node.Created = c.Date(created);
        node.Modified = c.Date(modified);
    }
    return nodes;
}

void AdbManager::DeleteContact(const RContactNode& node) {
    DeleteRow(QStringLiteral("contact"), node);
}

void AdbManager::DeleteContactGroup(const RContactNode& node) {
    DeleteRow(QStringLiteral("contactgroup"), node);
}

void AdbManager::DeleteRow(const QString& table, const RContactNode& node) {
    const QString condition = TSqlCriteria()
                                  .Equals(QStringLiteral("ECO_ID"), node.EcoId.trimmed())
                                  .Equals(QStringLiteral("uniqueid"), node.LoadKey.trimmed())
                                  .Text();
    // Without a condition the statement would empty the whole table.
    if (condition.isEmpty()) {
        return;
    }
    try {
        if (factory_ == nullptr || factory_->Connection() == nullptr) {
            return;
        }
        factory_->Database().ExecSQL(
            (QLatin1String(" delete from ") + table + QLatin1String(" where") + condition)
                .toUtf8());
    } catch (const std::exception&) {
        // A failed delete leaves the row; the list shows it again on reload.
    }
}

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
        if (auto group = FindContactGroup({.ownerId = ownerId, .ecoId = input.groupId})) {
            group->ContactCount += 1;
            group->Save();
        }
    }
    transaction.Commit();
    return contact;
}

} // namespace tavlo
