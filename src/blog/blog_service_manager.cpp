/*
 * Serves a member's blog accounts: listing and finding them, copying the template account for a
 * new member, checking the account wizard's input page by page, and adding or updating accounts.
 * Every query goes through Connection(), which throws when no database is open. Every object
 * handed out is attached to the manager's factory. AddAccount and UpdateAccount check the whole
 * input first, then, inside one transaction, link the account to the host row of its blog address
 * through FindOrCreateHost before saving the account. Demo detection compares user names with the
 * template account's row.
 */
#include "blog_service_manager.h"
#include "core/sqlite_database.h"
#include "core/tavlo_error.h"

#include "core/sql_text.h"
#include "core/tavlo_error.h"
#include "core/urls.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QUrl>

namespace tavlo {

namespace {
// The order rows were added in, stated so that no index the planner picks reorders them.
const QString kTableOrder = QStringLiteral("rowid");
} // namespace

TSqliteDMConnect* TBlogServiceManager::Connection() const {
    // Both a missing factory and a factory without a connection raise the same translated error,
    // so callers need no null check.
    if (factory_ == nullptr || factory_->Connection() == nullptr) {
        throw ETavloError(
            QCoreApplication::translate("TSqlitePersist", "The database is not open"));
    }
    return factory_->Connection();
}

template <class T>
std::unique_ptr<T> TBlogServiceManager::Attached(std::unique_ptr<T> object) const {
    // The object or list is passed on to tavlo::Attached with this manager's factory, so callers
    // can Save what they get back.
    return tavlo::Attached(std::move(object), factory_);
}

template <class T> TObjectList<T> TBlogServiceManager::Attached(TObjectList<T> list) const {
    return tavlo::Attached(std::move(list), factory_);
}

// Returns 0 on every path, whether or not an account was made.
int TBlogServiceManager::CreateDefaultAccount(const QString& memberId) {
    // An account without an owner would be listed for no one.
    if (memberId.trimmed().isEmpty()) {
        return 0;
    }
    // A database without the template row makes no account.
    auto source = TBlogServiceAccountPersist(Connection()).ByEcoID(kTemplateAccountId);
    if (!source) {
        return 0;
    }
    TBlogServiceAccount account;
    account.SetFactory(factory_);
    account.BlogLink = source->BlogLink;
    account.AccountName = source->AccountName;
    account.ApiUrl = source->ApiUrl;
    account.UserName = source->UserName;
    // The template's password is read from its column, since PasswordStore never applies to it.
    // The new account has a Member, so its Save may move the copied password into the secret
    // store.
    account.UserPassword = source->UserPassword;
    account.BlogServiceType = source->BlogServiceType;
    account.Member = memberId;
    account.Save();
    return 0;
}

TObjectList<TBlogServiceAccount> TBlogServiceManager::GetAccounts(const QString& memberId) {
    // A blank id would match the template, whose member is empty.
    if (memberId.trimmed().isEmpty()) {
        // Blank ids return an empty result rather than an empty list.
        return std::nullopt;
    }
    // The member id is quoted with SqlQuote; rows come back in rowid order.
    return Attached(TBlogServiceAccountPersist(Connection())
                        .Select(QLatin1String(" Member = ") + SqlQuote(memberId), kTableOrder));
}

std::unique_ptr<TBlogServiceAccount>
TBlogServiceManager::FindAccountByName(const QString& memberId, const QString& accountName) {
    // An empty name ends the lookup without a query.
    if (memberId.trimmed().isEmpty() || accountName.isEmpty()) {
        return nullptr;
    }
    return Attached(TBlogServiceAccountPersist(Connection())
                        .Find(QLatin1String(" Member = ") + SqlQuote(memberId) +
                              QLatin1String(" and AccountName = ") + SqlQuote(accountName)));
}

std::unique_ptr<TBlogServiceAccount> TBlogServiceManager::FindAccountById(const QString& ecoId) {
    if (ecoId.isEmpty()) {
        return nullptr;
    }
    return Attached(TBlogServiceAccountPersist(Connection()).ByEcoID(ecoId));
}

std::unique_ptr<TBlogServiceHost> TBlogServiceManager::FindHost(const QString& host,
                                                                const QString& serviceTypeId) {
    if (host.trimmed().isEmpty()) {
        return nullptr;
    }
    // Rows match on both host text and service type, so one host can have one row per service
    // type.
    return Attached(TBlogServiceHostPersist(Connection())
                        .Find(QLatin1String(" host = ") + SqlQuote(host) +
                              QLatin1String(" and blogservicetype = ") + SqlQuote(serviceTypeId)));
}

TBlogServiceHost* TBlogServiceManager::FindOrCreateHost(TBlogServiceAccount& account) {
    // A blog link without a usable host clears any earlier host reference on the account.
    const QString host = HostOfLink(account.BlogLink);
    if (host.isEmpty()) {
        // A host row without a host would gather the categories of unrelated blogs.
        account.BlogServiceHost.clear();
        account.ServiceHost.reset();
        return nullptr;
    }
    // Looked up and created under one lock, so that two saves never make two rows.
    TTransactionGuard transaction(Connection()->Database());
    // The lookup and the insert share one transaction. A second save of the same host then finds
    // the row instead of adding another.
    auto found = FindHost(host, account.BlogServiceType);
    if (!found) {
        found = std::make_unique<TBlogServiceHost>();
        found->SetFactory(factory_);
        found->Host = host;
        found->BlogServiceType = account.BlogServiceType;
        found->Save();
        // A newly created host gets its ServiceType resolved here, as a loaded one gets it in
        // AfterLoad.
        found->ServiceType =
            Attached(TBlogServiceTypePersist(Connection()).ByEcoID(account.BlogServiceType));
    }
    transaction.Commit();
    account.BlogServiceHost = found->ECO_ID;
    account.ServiceHost = std::move(found);
    // The returned pointer is owned by account.ServiceHost and lives only as long as that member
    // keeps it.
    return account.ServiceHost.get();
}

TObjectList<TBlogServiceType> TBlogServiceManager::GetServiceTypes() {
    return Attached(TBlogServiceTypePersist(Connection()).Select({}, kTableOrder));
}

QString TBlogServiceManager::DemoUserName() {
    const auto table = Connection()->Database().GetTable(
        (QLatin1String("select UserName from BlogServiceAccount where ECO_ID = ") +
         SqlQuote(kTemplateAccountId))
            .toUtf8());
    // An empty string when the template row does not exist.
    return table->RowCount() == 0 ? QString() : table->ValueAsText(0);
}

bool TBlogServiceManager::IsDemoAccount(const TBlogServiceAccount& account) {
    const QString demo = DemoUserName().trimmed();
    // Both names are trimmed and compared case-insensitively, so "Demo " matches "demo". An empty
    // demo name matches no account.
    return !demo.isEmpty() && account.UserName.trimmed().compare(demo, Qt::CaseInsensitive) == 0;
}

QString TBlogServiceManager::HostOfLink(const QString& blogLink) {
    QString url = blogLink.trimmed();
    if (url.isEmpty()) {
        return {};
    }
    const qsizetype schemeEnd = url.indexOf(QLatin1String("://"));
    const QString afterScheme = schemeEnd < 0 ? url : url.mid(schemeEnd + 3);
    const QString host = ParseUrl(url).host;
    // The parser searches anywhere in the text: "http://" or "/blog/" would
    // give a word of the text as the host. A host must open the address.
    if (host.isEmpty() || !afterScheme.startsWith(host)) {
        return {};
    }
    return host;
}

TBlogServiceManager::Problem TBlogServiceManager::CheckAccountPage(const AccountInput& input,
                                                                   Page page) {
    const auto problem = [](const char* text, Field field) {
        // The text goes through translation under the wizard's context; QT_TRANSLATE_NOOP at each
        // call only marks it for extraction.
        return Problem{QCoreApplication::translate("TfrmBlogAcctWizard", text), field};
    };
    switch (page) {
    case Page::Welcome:
        if (input.blogUrl.trimmed().isEmpty()) {
            return problem(QT_TRANSLATE_NOOP("TfrmBlogAcctWizard", "Please input blog URL."),
                           Field::BlogUrl);
        }
        if (QStringLiteral("http://").contains(input.blogUrl)) {
            return problem(
                QT_TRANSLATE_NOOP("TfrmBlogAcctWizard", "Please input correct hyperlink URL."),
                Field::BlogUrl);
        }
        if (input.userName.trimmed().isEmpty()) {
            return problem(
                QT_TRANSLATE_NOOP("TfrmBlogAcctWizard", "Please input user id for blog API."),
                Field::UserName);
        }
        if (input.password.trimmed().isEmpty()) {
            return problem(
                QT_TRANSLATE_NOOP("TfrmBlogAcctWizard", "Please input your password for blog API."),
                Field::Password);
        }
        break;
    case Page::Type:
        if (input.serviceTypeId.isEmpty()) {
            return problem(
                QT_TRANSLATE_NOOP("TfrmBlogAcctWizard", "Please input blog account type."),
                Field::ServiceType);
        }
        // An address of a scheme alone ("http://") is as empty as none.
        if (const QString api = input.apiUrl.trimmed();
            api.isEmpty() || (api.contains(QLatin1String("://")) && QUrl(api).host().isEmpty())) {
            return problem(
                QT_TRANSLATE_NOOP("TfrmBlogAcctWizard", "Please input endpoint for blog API"),
                Field::ApiUrl);
        }
        break;
    case Page::Name:
        if (input.accountName.trimmed().isEmpty()) {
            return problem(QT_TRANSLATE_NOOP("TfrmBlogAcctWizard", "Please input blog title."),
                           Field::AccountName);
        }
        break;
    }
    // A default Problem with an empty message means the page is complete.
    return {};
}

QString TBlogServiceManager::CheckAccountInput(const AccountInput& input) {
    // Pages are checked in wizard order and only the first message is returned; the field it names
    // is dropped.
    for (const Page page : {Page::Welcome, Page::Type, Page::Name}) {
        Problem problem = CheckAccountPage(input, page);
        if (!problem.message.isEmpty()) {
            return problem.message;
        }
    }
    return {};
}

std::unique_ptr<TBlogServiceAccount> TBlogServiceManager::AddAccount(const QString& memberId,
                                                                     AccountInput input) {
    // As the address field does when it is left: a bare address becomes an http one.
    if (!input.blogUrl.trimmed().isEmpty() && !input.blogUrl.contains(QLatin1String("http://")) &&
        !input.blogUrl.contains(QLatin1String("https://"))) {
        input.blogUrl = QLatin1String("http://") + input.blogUrl;
    }
    const QString problem = CheckAccountInput(input);
    if (!problem.isEmpty()) {
        // Nothing is written when the input fails its check.
        throw ETavloError(problem);
    }
    TTransactionGuard transaction(factory_->Database());
    auto account = std::make_unique<TBlogServiceAccount>();
    account->SetFactory(factory_);
    account->BlogLink = input.blogUrl.trimmed();
    account->AccountName = input.accountName.trimmed();
    account->ApiUrl = input.apiUrl.trimmed();
    account->UserName = input.userName.trimmed();
    account->UserPassword = input.password.trimmed();
    account->BlogServiceType = input.serviceTypeId;
    // The host row is found or made before the account is saved, so the account's BlogServiceHost
    // reference is set when it is stored.
    FindOrCreateHost(*account);
    account->Member = memberId;
    account->Save();
    // An exception before Commit leaves the host and the account uncommitted together.
    transaction.Commit();
    return account;
}

void TBlogServiceManager::UpdateAccount(TBlogServiceAccount& account, const QString& memberId,
                                        AccountInput input) {
    if (input.serviceTypeId.isEmpty()) {
        // An empty service type keeps the account's current one, which lets the Type page check
        // pass.
        input.serviceTypeId = account.BlogServiceType;
    }
    const QString problem = CheckAccountInput(input);
    if (!problem.isEmpty()) {
        throw ETavloError(problem);
    }
    TTransactionGuard transaction(factory_->Database());
    account.SetFactory(factory_);
    // Only updates stamp Modified here; AddAccount leaves it to Save.
    account.Modified = QDateTime::currentDateTime();
    account.BlogLink = input.blogUrl.trimmed();
    account.AccountName = input.accountName.trimmed();
    account.ApiUrl = input.apiUrl.trimmed();
    account.UserName = input.userName.trimmed();
    account.UserPassword = input.password.trimmed();
    account.BlogServiceType = input.serviceTypeId;
    FindOrCreateHost(account);
    account.Member = memberId;
    account.Save();
    transaction.Commit();
}

} // namespace tavlo
