#include "blog_service.h"

namespace tavlo {

namespace {

// The row a reference names; none for an unset reference, without asking the database.
template <class Persist> auto ResolveReference(TSqliteDMConnect* connection, const QString& id) {
    return id.isEmpty() ? nullptr : Persist(connection).ByEcoID(id);
}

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
    TTavloObject::SetFactory(factory);
    AttachResolved(ServiceType.get(), factory);
}

std::unique_ptr<TSqlitePersist>
TBlogServiceHost::CreatePersister(TSqliteDMConnect* connection) const {
    return std::make_unique<TBlogServiceHostPersist>(connection);
}

void TBlogServiceAccount::SetFactory(TPersistFactory* factory) {
    TTavloObject::SetFactory(factory);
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
}

} // namespace tavlo
