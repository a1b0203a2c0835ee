#include "site_categories.h"

#include "blog/blog_service.h"
#include "blog/blog_service_manager.h"
#include "core/network_proxy.h"
#include "core/sqlite_database.h"
#include "core/tavlo_error.h"
#include "managers/category_manager.h"
#include "model/categories.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QTimer>

#include <memory>

namespace tavlo {

namespace {

QString Tr(const char* text) {
    return QCoreApplication::translate("TframeBlogAccts", text);
}

constexpr qint64 kMaxAnswerBytes = 4 * 1024 * 1024;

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
    QNetworkAccessManager manager;
    manager.setProxy(ProgramProxy());
    QNetworkRequest request(url);
    request.setRawHeader("Accept", "*/*");
    request.setHeader(QNetworkRequest::ContentTypeHeader, QByteArrayLiteral("text/plain"));
    request.setRawHeader("Connection", "Keep-Alive");
    std::unique_ptr<QNetworkReply> reply(manager.post(request, QByteArray()));
    QByteArray answer;
    bool late = false;
    bool tooLarge = false;
    QEventLoop loop;
    QTimer deadline;
    deadline.setSingleShot(true);
    QObject::connect(reply.get(), &QNetworkReply::readyRead, &loop, [&] {
        answer += reply->readAll();
        if (answer.size() > kMaxAnswerBytes) {
            tooLarge = true;
            reply->abort();
        }
    });
    QObject::connect(reply.get(), &QNetworkReply::finished, &loop, &QEventLoop::quit);
    QObject::connect(&deadline, &QTimer::timeout, &loop, [&] {
        late = true;
        reply->abort();
    });
    deadline.start(timeoutMs);
    if (!reply->isFinished()) {
        loop.exec(QEventLoop::ExcludeUserInputEvents);
    }
    deadline.stop();
    if (!tooLarge && reply->isOpen()) {
        answer += reply->readAll();
    }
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
        throw ETavloError(Tr(QT_TRANSLATE_NOOP("TframeBlogAccts", "%1: %2"))
                              .arg(url.toString(), reply->errorString()));
    }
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
    const QJsonDocument document = QJsonDocument::fromJson(answer);
    if (!document.isArray()) {
        return -1;
    }
    TSubjectCategoryManager categories(&factory);
    TTransactionGuard transaction(factory.Database());
    TBlogServiceHost* host = blogs.FindOrCreateHost(account);
    if (host == nullptr) {
        throw ETavloError(
            Tr(QT_TRANSLATE_NOOP("TframeBlogAccts", "The blog address names no host.")));
    }
    int stored = 0;
    for (const QJsonValue& element : document.array()) {
        const QJsonObject row = element.toObject();
        const QString uid = row.value(QLatin1String("uid")).toString().trimmed();
        if (uid.isEmpty()) {
            continue;
        }
        TCategoryFindCriteria criteria;
        criteria.uniqueId = uid;
        std::unique_ptr<TSubjectCategory> category = categories.FindCategory(criteria);
        if (!category) {
            category = std::make_unique<TSubjectCategory>();
            category->ECO_ID = row.value(QLatin1String("eco_id")).toString();
            category->UniqueID = uid;
        }
        category->SetFactory(&factory);
        category->Title = row.value(QLatin1String("title")).toString();
        category->Description = row.value(QLatin1String("description")).toString();
        category->Parent = row.value(QLatin1String("parent_eco_id")).toString();
        category->BlogServiceHost = host->ECO_ID;
        category->FORMYTAVLO = true;
        category->Save();
        ++stored;
    }
    transaction.Commit();
    return stored;
}

} // namespace tavlo
