#pragma once

#include "blog_service.h"

#include <QString>

#include <memory>

namespace tavlo {

class TPersistFactory;

// Gives new members their first blog account, lists and finds accounts,
// hosts and service types. Keeps no state; members are passed by their ECO_ID.
// Everything it returns is attached to the database.
class TBlogServiceManager {
public:
    // The account that ships with the database and that new members get a copy of.
    static inline const QString kTemplateAccountId =
        QStringLiteral("d43bbb6eeee84cb09d059aa58a8aabb0");

    explicit TBlogServiceManager(TPersistFactory* factory)
        : factory_(factory) {}

    // Saves a copy of the template account for the member, without its host;
    // nothing when the template is missing or the member id is blank. Returns 0.
    int CreateDefaultAccount(const QString& memberId);

    // The member's accounts in table order; none when there are none or the
    // member id is blank (the template, which has no member, is never listed).
    TObjectList<TBlogServiceAccount> GetAccounts(const QString& memberId);

    // The member's first account of that name, matched exactly; none when
    // none matches or either text is blank.
    std::unique_ptr<TBlogServiceAccount> FindAccountByName(const QString& memberId,
                                                           const QString& accountName);
    // The account with that ECO_ID; none when there is none.
    std::unique_ptr<TBlogServiceAccount> FindAccountById(const QString& ecoId);

    // The first host row of that host name (matched exactly) and service
    // type; none when there is none or the host name is blank.
    std::unique_ptr<TBlogServiceHost> FindHost(const QString& host, const QString& serviceTypeId);

    // Points the account at the host row of its BlogLink's host and service
    // type, creating and saving that row when missing. A link without a host
    // leaves the account without one. The account itself is not saved.
    // Returns the account's host, or none.
    TBlogServiceHost* FindOrCreateHost(TBlogServiceAccount& account);

    // Every service type, in table order.
    TObjectList<TBlogServiceType> GetServiceTypes();

    // What the account wizard asks for.
    struct AccountInput {
        QString blogUrl;
        QString userName;
        QString password;
        QString serviceTypeId; // ECO_ID of the chosen type; empty when none was chosen
        QString apiUrl;
        QString accountName;
    };
    // The wizard's pages and the fields their checks look at.
    enum class Page { Welcome, Type, Name };
    enum class Field { None, BlogUrl, UserName, Password, ServiceType, ApiUrl, AccountName };
    struct Problem {
        QString message; // "" when the page passes
        Field field = Field::None;
    };
    // The checks of one page, in order; the first failure.
    static Problem CheckAccountPage(const AccountInput& input, Page page);
    // The wizard's checks in order; the first failure's message, or "".
    static QString CheckAccountInput(const AccountInput& input);
    // The wizard's Finish: a new account of the member with the trimmed
    // values, its type, its host found or made; all in one transaction.
    // Raises ETavloError with the check's message when the input fails one.
    std::unique_ptr<TBlogServiceAccount> AddAccount(const QString& memberId, AccountInput input);
    // The wizard's Finish for an account under edit: the same checks and
    // values, Modified now, its host found or made; one transaction. An
    // empty service type keeps the account's type.
    void UpdateAccount(TBlogServiceAccount& account, const QString& memberId, AccountInput input);

    // The template account's user name: screens refuse to delete accounts
    // with it. "" when the template is missing.
    QString DemoUserName();
    // True when the account logs in with the demo user name (letter case aside).
    bool IsDemoAccount(const TBlogServiceAccount& account);

    // The host part of a blog address, also of one without a scheme; "" when
    // it has none.
    static QString HostOfLink(const QString& blogLink);

private:
    TSqliteDMConnect* Connection() const;
    template <class T> std::unique_ptr<T> Attached(std::unique_ptr<T> object) const;
    template <class T> TObjectList<T> Attached(TObjectList<T> list) const;

    TPersistFactory* factory_ = nullptr;
};

} // namespace tavlo
