/*
 * Maps the blog service types, hosts and accounts to their tables and resolves each loaded row's
 * references to other rows. After a load, AfterLoad fills ServiceType and ServiceHost through
 * ResolveReference, and for an account with an empty password column it reads the password from
 * the secret store. On save, OwnValues writes the password to that store or removes it there, then
 * blanks the column value. The SetFactory overrides pass the owner's factory on to the resolved
 * objects.
 */
#include "blog_service.h"

#include "core/secret_store.h"

namespace tavlo {

namespace {

// The row a reference names; none for an unset reference, without asking the database.
template <class Persist> auto ResolveReference(TSqliteDMConnect* connection, const QString& id) {
    // An empty id yields a null pointer without any query; any other id is looked up with ByEcoID
    // and its result is returned as it comes.
    return id.isEmpty() ? nullptr : Persist(connection).ByEcoID(id);
}

// The place of UserPassword among the account's own columns below.
constexpr int kUserPasswordColumn = 4;

// The store of an account's password, none to keep it in the column (the
// template account's stays there: every new member copies it).
ISecretStore* PasswordStore(const TBlogServiceAccount& account) {
    // A store is used only when one exists, the account has an owner and the store reports itself
    // available. The template account, whose Member is empty, therefore always keeps its password
    // in the column.
    ISecretStore* store = ProgramSecretStore();
    return store != nullptr && !account.Member.isEmpty() && store->Available() ? store : nullptr;
}

// A reference that stayed unresolved (null) is skipped, so an account without a host still takes
// the factory.
void AttachResolved(TTavloObject* object, TPersistFactory* factory) {
    if (object != nullptr) {
        object->SetFactory(factory);
    }
}

} // namespace

std::unique_ptr<TSqlitePersist>
TBlogServiceType::CreatePersister(TSqliteDMConnect* connection) const {
    return std::make_unique<TBlogServiceTypePersist>(connection);
}

void TBlogServiceHost::SetFactory(TPersistFactory* factory) {
    // The base object takes the factory first, then the resolved service type, so both share one
    // factory.
    TTavloObject::SetFactory(factory);
    AttachResolved(ServiceType.get(), factory);
}

std::unique_ptr<TSqlitePersist>
TBlogServiceHost::CreatePersister(TSqliteDMConnect* connection) const {
    return std::make_unique<TBlogServiceHostPersist>(connection);
}

void TBlogServiceAccount::SetFactory(TPersistFactory* factory) {
    TTavloObject::SetFactory(factory);
    // Type and host are attached separately; either may be null after a load.
    AttachResolved(ServiceType.get(), factory);
    AttachResolved(ServiceHost.get(), factory);
}

std::unique_ptr<TSqlitePersist>
TBlogServiceAccount::CreatePersister(TSqliteDMConnect* connection) const {
    return std::make_unique<TBlogServiceAccountPersist>(connection);
}

TBlogServiceTypePersist::TBlogServiceTypePersist(TSqliteDMConnect* connection)
    : TPersist(connection, QStringLiteral("BlogServiceType"),
               {
                   Col<TBlogServiceType>::Text("Title", &TBlogServiceType::Title),
                   Col<TBlogServiceType>::Text("TypeCode", &TBlogServiceType::TypeCode),
                   Col<TBlogServiceType>::Text("ApiURL", &TBlogServiceType::ApiURL),
               }) {}

TBlogServiceHostPersist::TBlogServiceHostPersist(TSqliteDMConnect* connection)
    : TPersist(
          connection, QStringLiteral("BlogServiceHost"),
          {
              Col<TBlogServiceHost>::Text("Host", &TBlogServiceHost::Host),
              Col<TBlogServiceHost>::Text("HostName", &TBlogServiceHost::HostName),
              Col<TBlogServiceHost>::Ref("BlogServiceType", &TBlogServiceHost::BlogServiceType),
          }) {}

void TBlogServiceHostPersist::AfterLoad(TBlogServiceHost& host, const TAbstractCustomDataset&) {
    // A host whose BlogServiceType is blank gets no ServiceType and no query.
    host.ServiceType =
        ResolveReference<TBlogServiceTypePersist>(Connection(), host.BlogServiceType);
}

TBlogServiceAccountPersist::TBlogServiceAccountPersist(TSqliteDMConnect* connection)
    : TPersist(
          connection, QStringLiteral("BlogServiceAccount"),
          {
              Col<TBlogServiceAccount>::Ref("BlogServiceType",
                                            &TBlogServiceAccount::BlogServiceType),
              Col<TBlogServiceAccount>::Text("AccountName", &TBlogServiceAccount::AccountName),
              Col<TBlogServiceAccount>::Text("ApiUrl", &TBlogServiceAccount::ApiUrl),
              Col<TBlogServiceAccount>::Text("UserName", &TBlogServiceAccount::UserName),
              Col<TBlogServiceAccount>::Text("UserPassword", &TBlogServiceAccount::UserPassword),
              Col<TBlogServiceAccount>::Text("BlogLink", &TBlogServiceAccount::BlogLink),
              Col<TBlogServiceAccount>::Ref("Member", &TBlogServiceAccount::Member),
              Col<TBlogServiceAccount>::Ref("BlogServiceHost",
                                            &TBlogServiceAccount::BlogServiceHost),
          }) {}

void TBlogServiceAccountPersist::AfterLoad(TBlogServiceAccount& account,
                                           const TAbstractCustomDataset&) {
    account.ServiceType =
        ResolveReference<TBlogServiceTypePersist>(Connection(), account.BlogServiceType);
    account.ServiceHost =
        ResolveReference<TBlogServiceHostPersist>(Connection(), account.BlogServiceHost);
    // The store is read only when the column is empty, so a password still in the column wins over
    // a stored one. A missing store entry becomes an empty password.
    if (ISecretStore* store = account.UserPassword.isEmpty() ? PasswordStore(account) : nullptr) {
        try {
            account.UserPassword = store->Read(BlogPasswordKey(account.ECO_ID)).value_or(QString());
        } catch (const ETavloError& e) {
            // The account still lists; the blog then refuses the empty password.
            qWarning("blog password not read: %s", e.what());
        }
    }
}

QStringList TBlogServiceAccountPersist::OwnValues(const TTavloObject& object) const {
    // The values come in the persister's column order. This order is what gives
    // kUserPasswordColumn its meaning.
    QStringList values = TPersist::OwnValues(object);
    const auto& account = static_cast<const TBlogServiceAccount&>(object);
    if (ISecretStore* store = PasswordStore(account)) {
        const QString key = BlogPasswordKey(account.ECO_ID);
        try {
            if (account.UserPassword.isEmpty()) {
                // Clearing the password also deletes the stored copy; otherwise the next load
                // would bring the old password back.
                store->Remove(key);
            } else {
                store->Write(key, account.UserPassword);
            }
            // Index 4 counts BlogServiceType 0, AccountName 1, ApiUrl 2, UserName 3, UserPassword
            // 4. The column is blanked only after the store call succeeded.
            values[kUserPasswordColumn].clear();
        } catch (const ETavloError& e) {
            // A store that fails now: the password stays in the column, as before.
            qWarning("blog password kept in the database: %s", e.what());
        }
    }
    return values;
}

} // namespace tavlo
