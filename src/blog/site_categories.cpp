/*
 * Fills the program's category rows for a blog account from two sources. The member's own site
 * answers an HTTP POST with a JSON list that is stored by uid. An XML-RPC blog is first checked
 * with a getUsersBlogs call to learn its blog id; its categories are then fetched and stored under
 * ids hashed from the host row and the blog's category id. Both store paths run in one
 * transaction, resolve or make the host row inside it, and write each row through
 * StoreHostCategory, which updates the row of the same UniqueID or makes a new one. The API
 * family, read from the service type code, picks the WordPress or the MetaWeblog-style call at
 * each step.
 */
#include "site_categories.h"

#include "blog/blog_calls.h"
#include "blog/blog_service.h"
#include "blog/blog_service_manager.h"
#include "blog/publish_thread.h"
#include "blog/xmlrpc_client.h"
#include "core/network_proxy.h"
#include "core/sqlite_database.h"
#include "core/tavlo_error.h"
#include "managers/category_manager.h"
#include "model/categories.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QEventLoop>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QRegularExpression>
#include <QTimer>

#include <memory>

namespace tavlo {

namespace {

// The strings passed in are marked with QT_TRANSLATE_NOOP under this same context, so the
// extraction tool files them where this lookup finds them.
QString Tr(const char* text) {
    return QCoreApplication::translate("TframeBlogAccts", text);
}

// Cap on the site's answer: 4 * 1024 * 1024 = 4,194,304 bytes. FetchSiteCategories aborts the
// reply as soon as the bytes read so far pass it.
constexpr qint64 kMaxAnswerBytes = 4 * 1024 * 1024;

// The host whose categories are stored, made when the account has none yet.
TBlogServiceHost& HostOf(TBlogServiceManager& blogs, TBlogServiceAccount& account) {
    // A null host means the account's blog address has no host. It becomes a user-facing
    // ETavloError, and when thrown inside the store functions it leaves their transaction
    // uncommitted.
    TBlogServiceHost* host = blogs.FindOrCreateHost(account);
    if (host == nullptr) {
        throw ETavloError(
            Tr(QT_TRANSLATE_NOOP("TframeBlogAccts", "The blog address names no host.")));
    }
    return *host;
}

// One category of a blog host as the program keeps it.
struct THostCategory {
    // Used only when no row of this uniqueId exists yet; an existing row keeps its own ECO_ID.
    QString ecoId;
    QString uniqueId;
    QString title;
    QString description;
    QString parent; // ECO_ID, "" at the top
};

// Stores the category over the one of the same UniqueID, or anew.
void StoreHostCategory(TPersistFactory& factory, TSubjectCategoryManager& categories,
                       const TBlogServiceHost& host, const THostCategory& row) {
    // The match is by UniqueID only. The row found is then given this host, whatever host it had
    // before.
    TCategoryFindCriteria criteria;
    criteria.uniqueId = row.uniqueId;
    std::unique_ptr<TSubjectCategory> category = categories.FindCategory(criteria);
    // ECO_ID and UniqueID are set only for a new row, so a rerun never changes the ids of a row it
    // already stored.
    if (!category) {
        category = std::make_unique<TSubjectCategory>();
        category->ECO_ID = row.ecoId;
        category->UniqueID = row.uniqueId;
    }
    // Found and new rows alike get the factory and have every content field overwritten. A field
    // the source left out therefore becomes empty rather than keeping its old value.
    category->SetFactory(&factory);
    category->Title = row.title;
    category->Description = row.description;
    category->Parent = row.parent;
    category->BlogServiceHost = host.ECO_ID;
    // Every row written here is flagged FORMYTAVLO, from either source.
    category->FORMYTAVLO = true;
    category->Save();
}

} // namespace

QUrl SiteCategoriesUrl(const TBlogServiceAccount& account) {
    QString link = account.BlogLink.trimmed();
    if (!link.contains(QLatin1String("://"))) {
        link.prepend(QLatin1String("http://"));
    }
    const QUrl blog(link);
    if (blog.host().isEmpty()) {
        return {};
    }
    // Only the host and port come from the blog link. The scheme is always http and the path and
    // query are fixed, so an https link or a path under the host does not carry over.
    QUrl url;
    url.setScheme(QStringLiteral("http"));
    url.setHost(blog.host());
    if (blog.port(80) != 80) {
        url.setPort(blog.port());
    }
    url.setPath(QStringLiteral("/dataapi/category.aspx"));
    url.setQuery(QStringLiteral("type=site&a=list"));
    return url;
}

QByteArray FetchSiteCategories(const QUrl& url, int timeoutMs) {
    if (!url.isValid() || url.host().isEmpty()) {
        throw ETavloError(
            Tr(QT_TRANSLATE_NOOP("TframeBlogAccts", "The blog address names no host.")));
    }
    // A local manager and event loop make the call synchronous. The function blocks, with user
    // input events excluded, until the reply finishes, the size cap trips or the deadline fires.
    QNetworkAccessManager manager;
    manager.setProxy(ProgramProxy());
    QNetworkRequest request(url);
    request.setRawHeader("Accept", "*/*");
    request.setHeader(QNetworkRequest::ContentTypeHeader, QByteArrayLiteral("text/plain"));
    request.setRawHeader("Connection", "Keep-Alive");
    // The reply is owned here. It is declared after the manager and so is destroyed before it.
    std::unique_ptr<QNetworkReply> reply(manager.post(request, QByteArray()));
    QByteArray answer;
    bool late = false;
    bool tooLarge = false;
    QEventLoop loop;
    QTimer deadline;
    deadline.setSingleShot(true);
    // Bytes are collected as they arrive so the cap can be checked during the transfer. abort()
    // ends the reply with an error, and its finished signal then quits the loop.
    QObject::connect(reply.get(), &QNetworkReply::readyRead, &loop, [&] {
        answer += reply->readAll();
        if (answer.size() > kMaxAnswerBytes) {
            tooLarge = true;
            reply->abort();
        }
    });
    QObject::connect(reply.get(), &QNetworkReply::finished, &loop, &QEventLoop::quit);
    // The flag is set before the abort so that the abort's error is reported as a timeout. The
    // checks below test late and tooLarge before reply->error().
    QObject::connect(&deadline, &QTimer::timeout, &loop, [&] {
        late = true;
        reply->abort();
    });
    deadline.start(timeoutMs);
    // A reply that had already finished would never quit the loop, so the loop is entered only
    // while the reply is still running.
    if (!reply->isFinished()) {
        loop.exec(QEventLoop::ExcludeUserInputEvents);
    }
    deadline.stop();
    // Bytes that arrived after the last readyRead are taken once more, unless the cap was hit, so
    // the returned answer holds the whole body.
    if (!tooLarge && reply->isOpen()) {
        answer += reply->readAll();
    }
    // The status is 0 when no HTTP status came back. If no network error was raised, the range
    // test below then treats 0 as a failure.
    const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    if (late) {
        throw ETavloError(Tr(QT_TRANSLATE_NOOP("TframeBlogAccts", "%1 did not answer in time."))
                              .arg(url.toString()));
    }
    if (tooLarge) {
        throw ETavloError(Tr(QT_TRANSLATE_NOOP("TframeBlogAccts", "The answer of %1 is too large."))
                              .arg(url.toString()));
    }
    if (reply->error() != QNetworkReply::NoError) {
        throw ETavloError(NetworkFailureText(reply->error(), url.toString()));
    }
    // Any 2xx status is accepted. For example, 204 with no body returns an empty answer, which
    // StoreSiteCategories reads as not a JSON array.
    if (status < 200 || status > 299) {
        throw ETavloError(
            Tr(QT_TRANSLATE_NOOP("TframeBlogAccts", "%1 answered with HTTP status %2"))
                .arg(url.toString())
                .arg(status));
    }
    return answer;
}

int StoreSiteCategories(TPersistFactory& factory, TBlogServiceManager& blogs,
                        TBlogServiceAccount& account, const QByteArray& answer) {
    // Invalid JSON gives a null document, which is not an array either. Both cases return -1
    // before any transaction or host row is made.
    const QJsonDocument document = QJsonDocument::fromJson(answer);
    if (!document.isArray()) {
        return -1;
    }
    TSubjectCategoryManager categories(&factory);
    // The guard is opened before HostOf, so a host row made there is committed or dropped together
    // with the categories.
    TTransactionGuard transaction(factory.Database());
    const TBlogServiceHost& host = HostOf(blogs, account);
    int stored = 0;
    // Elements that are not objects become empty objects and fail the uid test. Only uid is
    // trimmed; the other fields are stored as sent, and a missing or non-string field is stored as
    // "".
    for (const QJsonValue& element : document.array()) {
        const QJsonObject row = element.toObject();
        const QString uid = row.value(QLatin1String("uid")).toString().trimmed();
        if (uid.isEmpty()) {
            continue;
        }
        StoreHostCategory(factory, categories, host,
                          {row.value(QLatin1String("eco_id")).toString(), uid,
                           row.value(QLatin1String("title")).toString(),
                           row.value(QLatin1String("description")).toString(),
                           row.value(QLatin1String("parent_eco_id")).toString()});
        // Each element passed on is counted. Two elements with the same uid count twice, though
        // the second overwrites the row of the first.
        ++stored;
    }
    transaction.Commit();
    return stored;
}

} // namespace tavlo

namespace tavlo {

namespace {

// Messages of the account check and the blog category paths are translated under the
// TBlogAccountCheck context their QT_TRANSLATE_NOOP marks name.
QString Tc(const char* text) {
    return QCoreApplication::translate("TBlogAccountCheck", text);
}

// A value blogs send as a string or as a number.
QString TextOf(const XmlRpcValue& value) {
    // A missing member reads as Nil and, like every other kind but Int and String, gives "".
    // FirstText treats that as absent.
    switch (value.GetType()) {
    case XmlRpcValue::Type::Int:
        return QString::number(value.ToInt());
    case XmlRpcValue::Type::String:
        return value.ToString().trimmed();
    default:
        return {};
    }
}

// Tries the names in order and returns the first non-empty text. With {"term_id", "categoryId"}, a
// row carrying term_id 7 gives "7", and a row without term_id falls through to categoryId.
QString FirstText(const XmlRpcValue& row, std::initializer_list<const char*> names) {
    for (const char* name : names) {
        const QString text = TextOf(row.Member(QLatin1String(name)));
        if (!text.isEmpty()) {
            return text;
        }
    }
    return {};
}

// Host and path, for comparing blog addresses written in different ways.
QString Comparable(const QString& address) {
    QString text = address.trimmed().toLower();
    const qsizetype scheme = text.indexOf(QLatin1String("://"));
    if (scheme >= 0) {
        text = text.mid(scheme + 3);
    }
    while (text.endsWith(QLatin1Char('/'))) {
        text.chop(1);
    }
    return text;
}

// The API address itself when it is a full one, else the path on the blog's host.
XmlRpcClient ClientFor(const TBlogServiceAccount& account, int timeoutMs, TNetworkAbort* abort) {
    // ItemEndpoint decides host, port and path. An empty host or path is refused here, before any
    // connection is made.
    const TPublishEndpoint endpoint = ItemEndpoint(account);
    if (endpoint.host.isEmpty() || endpoint.endpoint.trimmed().isEmpty()) {
        throw ETavloError(Tc(QT_TRANSLATE_NOOP(
            "TBlogAccountCheck", "The API endpoint is not a web address. Please check it.")));
    }
    // The abort pointer is passed on as given; nullptr means the call cannot be stopped from
    // outside.
    XmlRpcClient client(endpoint.host, endpoint.port, endpoint.endpoint);
    client.SetTimeout(timeoutMs);
    client.SetAbort(abort);
    return client;
}

// Hex MD5 of the UTF-8 text: 32 lowercase hex characters, the same for the same input at every
// run. This is what keeps the stored category ids stable.
QString Digest(const QString& text) {
    return QString::fromLatin1(
        QCryptographicHash::hash(text.toUtf8(), QCryptographicHash::Md5).toHex());
}

} // namespace

// Surrounding spaces and letter case are ignored and only the prefix counts. " WordPress2 " is
// WordPress, "MovableType" is MetaWeblog, and an empty code is Other.
TBlogApiFamily ApiFamilyOfType(const QString& typeCode) {
    const QString code = typeCode.trimmed().toLower();
    if (code.startsWith(QLatin1String("wordpress"))) {
        return TBlogApiFamily::WordPress;
    }
    if (code.startsWith(QLatin1String("metaweblog")) ||
        code.startsWith(QLatin1String("movabletype"))) {
        return TBlogApiFamily::MetaWeblog;
    }
    return TBlogApiFamily::Other;
}

TBlogApiFamily ApiFamilyOf(const TBlogServiceAccount& account) {
    // An account whose ServiceType is null counts as Other.
    return account.ServiceType ? ApiFamilyOfType(account.ServiceType->TypeCode)
                               : TBlogApiFamily::Other;
}

TBlogAccountCheck CheckBlogAccount(const TBlogServiceAccount& account, TBlogApiFamily family,
                                   TNetworkAbort* abort, int timeoutMs) {
    TBlogAccountCheck check;
    XmlRpcResult result;
    // Errors from building the client or making the call, such as an unusable endpoint, become the
    // check's message. ECancelled is caught first and rethrown, so a cancellation never turns into
    // a message.
    try {
        const XmlRpcClient client = ClientFor(account, timeoutMs, abort);
        result = client.Call(family == TBlogApiFamily::WordPress ? WordPressUsersBlogsCall(account)
                                                                 : BloggerUsersBlogsCall(account));
    } catch (const ECancelled&) {
        throw;
    } catch (const ETavloError& e) {
        check.message = e.Message();
        return check;
    }
    if (result.IsError()) {
        // Blogs answer a wrong login with 403 (WordPress) or say so in words.
        static const QRegularExpression login(QStringLiteral("password|login|user"),
                                              QRegularExpression::CaseInsensitiveOption);
        // A fault code of 401 or 403, or a fault text naming password, login or user in any letter
        // case, counts as a refused login. For example, fault 4 with "Incorrect username or
        // password." sets the flag through its text.
        check.loginRefused = result.errorCode == 401 || result.errorCode == 403 ||
                             result.errorMessage.contains(login);
        // Empty and non-XML answers already get a complete text from ResultFailureText. Every
        // other fault is prefixed with "The blog refused the account".
        check.message =
            result.errorCode == kXmlRpcEmptyResponse || result.errorCode == kXmlRpcInvalidPayload
                ? ResultFailureText(result)
                : Tc(QT_TRANSLATE_NOOP("TBlogAccountCheck", "The blog refused the account: %1"))
                      .arg(ResultFailureText(result));
        return check;
    }
    // An answer that is not an array, such as a struct, lists no blogs and leaves accepted false.
    if (!result.value.IsArray()) {
        check.message = Tc(QT_TRANSLATE_NOOP("TBlogAccountCheck",
                                             "The blog did not list any blog of this account."));
        return check;
    }
    // An empty array is still accepted, with blogId left "".
    check.accepted = true;
    const QString wanted = Comparable(account.BlogLink);
    // The first blog listed becomes the default; a later blog whose url matches the account's
    // address replaces it, and when several match, the last one wins. Blogs A (other url) and B
    // (matching url) give B; A alone gives A.
    for (const XmlRpcValue& blog : result.value.Items()) {
        const QString id = FirstText(blog, {"blogid", "blogId"});
        if (check.blogId.isEmpty() ||
            Comparable(TextOf(blog.Member(QStringLiteral("url")))) == wanted) {
            check.blogId = id;
            check.blogName = FirstText(blog, {"blogName"});
        }
    }
    return check;
}

std::vector<TBlogCategory> FetchBlogCategories(const TBlogServiceAccount& account,
                                               TBlogApiFamily family, int timeoutMs) {
    // Two calls on two clients: the check learns the blog id, then a fresh client on the same
    // endpoint asks for the categories. Neither can be cancelled, since no abort is passed. A
    // refused check raises its own message.
    const TBlogAccountCheck check = CheckBlogAccount(account, family, nullptr, timeoutMs);
    if (!check.accepted) {
        throw ETavloError(check.message);
    }
    const XmlRpcClient client = ClientFor(account, timeoutMs, nullptr);
    const XmlRpcResult result =
        client.Call(family == TBlogApiFamily::WordPress ? GetTermsCall(check.blogId, account)
                                                        : GetCategoriesCall(check.blogId, account));
    if (result.IsError()) {
        throw ETavloError(
            Tc(QT_TRANSLATE_NOOP("TBlogAccountCheck", "The blog did not give its categories: %1"))
                .arg(ResultFailureText(result)));
    }
    std::vector<TBlogCategory> list;
    // A parent of "0" marks a top-level category and is cleared, so top level is always "" in the
    // list.
    for (const XmlRpcValue& row : result.value.Items()) {
        TBlogCategory category;
        category.id = FirstText(row, {"term_id", "categoryId"});
        category.parentId = FirstText(row, {"parent", "parentId"});
        if (category.parentId == QLatin1String("0")) {
            category.parentId.clear();
        }
        // The title falls back to the description when the blog sends no name. Rows without an id
        // or a title are skipped, so the list may be shorter than what the blog sent.
        category.title = FirstText(row, {"name", "categoryName", "title", "description"});
        category.description = FirstText(row, {"categoryDescription", "description"});
        if (!category.id.isEmpty() && !category.title.isEmpty()) {
            list.push_back(category);
        }
    }
    return list;
}

int StoreBlogCategories(TPersistFactory& factory, TBlogServiceManager& blogs,
                        TBlogServiceAccount& account, const std::vector<TBlogCategory>& list) {
    TSubjectCategoryManager categories(&factory);
    TTransactionGuard transaction(factory.Database());
    const TBlogServiceHost& host = HostOf(blogs, account);
    // The same blog category gets the same ids at every run.
    const auto ecoIdOf = [&host](const QString& id) {
        return Digest(host.ECO_ID + QLatin1String("/eco/") + id);
    };
    int stored = 0;
    for (const TBlogCategory& row : list) {
        // The parent goes through the same hash, so it names the parent row's ECO_ID. Since
        // StoreHostCategory looks up by UniqueID, a rerun finds and updates the rows stored
        // before.
        StoreHostCategory(factory, categories, host,
                          {ecoIdOf(row.id), Digest(host.ECO_ID + QLatin1String("/uid/") + row.id),
                           row.title, row.description,
                           row.parentId.isEmpty() ? QString() : ecoIdOf(row.parentId)});
        ++stored;
    }
    transaction.Commit();
    return stored;
}

} // namespace tavlo
