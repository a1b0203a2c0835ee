#pragma once

#include "model/table_persist.h"

#include <memory>

namespace tavlo {

// A kind of blog service (a blog engine or API family) and its default API address.
class TBlogServiceType : public TTavloObject {
public:
    QString Title;
    QString TypeCode;
    QString ApiURL;

protected:
    std::unique_ptr<TSqlitePersist> CreatePersister(TSqliteDMConnect* connection) const override;
};

// A web host on which a member has a blog, per service type; categories
// fetched from a blog are kept under its host.
class TBlogServiceHost : public TTavloObject {
public:
    QString BlogServiceType; // ECO_ID of the service type, "" when none
    QString Host;
    QString HostName; // display name, not set by the desktop

    // Resolved on load; none when the reference is unset or the row is gone.
    std::unique_ptr<TBlogServiceType> ServiceType;

    // Attaches the resolved service type too.
    void SetFactory(TPersistFactory* factory) override;

protected:
    std::unique_ptr<TSqlitePersist> CreatePersister(TSqliteDMConnect* connection) const override;
};

// One login at one blog.
class TBlogServiceAccount : public TTavloObject {
public:
    QString UserPassword; // plain text, as entered (trimmed)
    QString UserName;
    QString AccountName;
    QString ApiUrl; // the XML-RPC endpoint
    QString BlogServiceType;
    QString Member; // ECO_ID of the owning member
    QString BlogLink;
    QString BlogServiceHost;

    // Resolved on load; none when the reference is unset or the row is gone.
    std::unique_ptr<TBlogServiceType> ServiceType;
    std::unique_ptr<TBlogServiceHost> ServiceHost;

    // Attaches the resolved service type and host too.
    void SetFactory(TPersistFactory* factory) override;

protected:
    std::unique_ptr<TSqlitePersist> CreatePersister(TSqliteDMConnect* connection) const override;
};

class TBlogServiceTypePersist : public TPersist<TBlogServiceType> {
public:
    explicit TBlogServiceTypePersist(TSqliteDMConnect* connection);
};

class TBlogServiceHostPersist : public TPersist<TBlogServiceHost> {
public:
    explicit TBlogServiceHostPersist(TSqliteDMConnect* connection);

protected:
    void AfterLoad(TBlogServiceHost& host, const TAbstractCustomDataset& row) override;
};

class TBlogServiceAccountPersist : public TPersist<TBlogServiceAccount> {
public:
    explicit TBlogServiceAccountPersist(TSqliteDMConnect* connection);

protected:
    // The password comes from the secret store when the column is empty.
    void AfterLoad(TBlogServiceAccount& account, const TAbstractCustomDataset& row) override;
    // The password goes to the secret store when there is one; the column then stays empty.
    QStringList OwnValues(const TTavloObject& object) const override;
};

} // namespace tavlo
