/*
 * Publishes one content item to a member's blog account over XML-RPC on a worker thread, then
 * records how it went. The thread constructors shown build their XML-RPC calls up front from the
 * item and account, so that run() only has to send them. run() calls the subclass's Publish, which
 * reports progress and password-masked log lines through signals, sets succeeded_ and postId_,
 * writes the transfer log and ends with Finish. TTransferLogWriter carries out its database write
 * on the thread it lives in. It also keeps the blog's post id in a BlogPost table, which
 * PublishedPostId reads back. CreatePublishThread picks the thread class from the item's content
 * type.
 */
#include "publish_thread.h"

#include "addressbook/address_book.h"
#include "blog/blog_calls.h"
#include "blog/blog_service.h"
#include "blog/site_categories.h"
#include "blog/xmlrpc_client.h"
#include "core/network_proxy.h"
#include "core/paths.h"
#include "core/sql_text.h"
#include "core/sqlite_database.h"
#include "managers/file_manager.h"
#include "model/categories.h"
#include "model/content_items.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QFile>
#include <QHttpMultiPart>
#include <QLocale>
#include <QNetworkAccessManager>
#include <QNetworkProxy>
#include <QNetworkReply>
#include <QTimer>
#include <QUrl>
#include <QUuid>

namespace tavlo {

namespace {

// A blog address without a scheme is host and path.
QUrl AsUrl(const QString& address) {
    const QString trimmed = address.trimmed();
    if (trimmed.contains(QLatin1String("://"))) {
        return QUrl(trimmed);
    }
    return QUrl(QLatin1String("http://") + trimmed);
}

// Builds the request target for an XML-RPC endpoint, with path and query kept in encoded form. A
// URL with path "/xmlrpc" and query "a=1" gives "/xmlrpc?a=1". A URL with neither gives "/", so
// the request always has a target.
QString PathAndQuery(const QUrl& url) {
    QString result = url.path(QUrl::FullyEncoded);
    if (url.hasQuery()) {
        result += QLatin1Char('?') + url.query(QUrl::FullyEncoded);
    }
    return result.isEmpty() ? QStringLiteral("/") : result;
}

// Translates in the context "TBlogPublishThread", the same context every QT_TRANSLATE_NOOP in this
// file is marked with, so the marked strings are found at run time.
QString T(const char* text) {
    return QCoreApplication::translate("TBlogPublishThread", text);
}

// The blog's id of each post it took, per account. Kept beside the
// transfer log, whose rows say only that an item went out.
constexpr const char* kPostIdTable =
    "CREATE TABLE IF NOT EXISTS BlogPost (ContentId TEXT NOT NULL, BlogServiceAccount "
    "TEXT NOT NULL, PostId TEXT NOT NULL, Modified DATETIME, PRIMARY KEY (ContentId, "
    "BlogServiceAccount))";

// Loads the stored-file row by its ECO_ID. An empty id means the item names no file and gives
// null, which the upload paths turn into an error.
std::unique_ptr<TTavloFile> LoadFile(const TPublishSource& source, const QString& id) {
    if (id.isEmpty()) {
        return nullptr;
    }
    return TTavloFilePersist(source.factory.Connection()).ByEcoID(id);
}

} // namespace

// Host and port come from the blog link, with 80 when it names no port; the path comes from
// ApiUrl. A full API address gives only its path and query here, and its host is ignored. For
// example, BlogLink "host/blog" with ApiUrl "/xmlrpc.php" gives host "host", port 80 and endpoint
// "/xmlrpc.php".
TPublishEndpoint PostEndpoint(const TBlogServiceAccount& account) {
    TPublishEndpoint result;
    const QUrl blog = AsUrl(account.BlogLink);
    result.host = blog.host();
    result.port = blog.port(80);
    const QString api = account.ApiUrl.trimmed();
    result.endpoint = api.contains(QLatin1String("://")) ? PathAndQuery(QUrl(api)) : api;
    return result;
}

TPublishEndpoint ItemEndpoint(const TBlogServiceAccount& account) {
    TPublishEndpoint result;
    const QString api = account.ApiUrl.trimmed();
    if (api.contains(QLatin1String("://"))) {
        // A full API address names host, port and path itself.
        const QUrl url(api);
        result.host = url.host();
        result.port = url.port(80);
        result.endpoint = PathAndQuery(url);
        return result;
    }
    const QUrl blog = AsUrl(account.BlogLink);
    result.host = blog.host();
    // A link without a scheme always gets port 80 here, so the 8080 in "host:8080/blog" is not
    // used. PostEndpoint would take 8080 for the same link.
    result.port = account.BlogLink.contains(QLatin1String("://")) ? blog.port(80) : 80;
    result.endpoint = api;
    return result;
}

// ------------------------------------------------------- TTransferLogWriter

QString PublishedPostId(TPersistFactory& factory, const QString& contentId,
                        const QString& accountId) {
    // A blank id gives an empty result without touching the database.
    if (contentId.isEmpty() || accountId.isEmpty()) {
        return {};
    }
    TSQLiteDatabase& db = factory.Connection()->Database();
    // BlogPost is created only when WriteHere first stores a post id. Checking sqlite_master first
    // keeps the select below from running against a table that does not exist yet.
    const auto known = db.GetTable(
        "select count(*) from sqlite_master where type = 'table' and name = 'BlogPost'");
    if (known->ValueAsInteger(0) == 0) {
        return {};
    }
    // Both values go through SqlQuote. The table's primary key on (ContentId, BlogServiceAccount)
    // allows at most one matching row.
    const auto table = db.GetTable(
        (QLatin1String("select PostId from BlogPost where ContentId = ") + SqlQuote(contentId) +
         QLatin1String(" and BlogServiceAccount = ") + SqlQuote(accountId))
            .toUtf8());
    return table->RowCount() == 0 ? QString() : table->ValueAsText(0);
}

// The result is reduced to sent or not sent. A caller on the writer's own thread writes directly,
// because a blocking queued call into one's own thread would deadlock. Any other caller waits
// until the writer's thread has run WriteHere and then gets its result.
bool TTransferLogWriter::Write(const QString& kind, const QString& contentId,
                               const QString& accountId, const QString& memberId,
                               TTransferResult result, const QString& postId) {
    const bool sent = result == TTransferResult::Sent;
    if (QThread::currentThread() == thread()) {
        return WriteHere(kind, contentId, accountId, memberId, sent, postId);
    }
    // This stays false when invokeMethod cannot deliver the call, so the caller sees a failed
    // write.
    bool written = false;
    QMetaObject::invokeMethod(this, "WriteHere", Qt::BlockingQueuedConnection,
                              Q_RETURN_ARG(bool, written), Q_ARG(QString, kind),
                              Q_ARG(QString, contentId), Q_ARG(QString, accountId),
                              Q_ARG(QString, memberId), Q_ARG(bool, sent), Q_ARG(QString, postId));
    return written;
}

bool TTransferLogWriter::WriteHere(const QString& kind, const QString& contentId,
                                   const QString& accountId, const QString& memberId, bool sent,
                                   const QString& postId) {
    // Commit is reached only when every step has succeeded. Any std::exception along the way
    // becomes a false return.
    try {
        TSqliteDMConnect* connection = factory_.Connection();
        TTransactionGuard transaction(connection->Database());
        // The resource type is matched on TypeCode equal to the kind, such as "post" or "clip".
        // When none matches, the row is saved with an empty ResourceType and the write does not
        // fail.
        auto type =
            TResourceTypePersist(connection).Find(QLatin1String(" TypeCode = ") + SqlQuote(kind));
        TTransferLog row;
        row.SetFactory(&factory_);
        row.ContentId = contentId;
        // The transfer type is "U" for a sent item and "F" for a failed one.
        row.TransferType = sent ? QStringLiteral("U") : QStringLiteral("F");
        row.ResourceType = type ? type->ECO_ID : QString();
        row.BlogServiceAccount = accountId;
        row.Member = memberId;
        row.Save();
        // A post id is stored only for a sent item that has one. Failed runs, and runs that got no
        // id, leave any earlier BlogPost row as it was.
        if (sent && !postId.isEmpty()) {
            TSQLiteDatabase& db = connection->Database();
            db.ExecSQL(kPostIdTable);
            // The table's primary key makes "insert or replace" keep one row per item and account.
            // Republishing overwrites PostId and Modified, and Modified is stored as local time
            // text.
            db.ExecSQL((QLatin1String("insert or replace into BlogPost (ContentId, "
                                      "BlogServiceAccount, PostId, Modified) values (") +
                        SqlQuote(contentId) + QLatin1Char(',') + SqlQuote(accountId) +
                        QLatin1Char(',') + SqlQuote(postId) + QLatin1Char(',') +
                        SqlQuote(QDateTime::currentDateTime().toString(
                            QStringLiteral("yyyy-MM-dd HH:mm:ss"))) +
                        QLatin1Char(')'))
                           .toUtf8());
        }
        transaction.Commit();
        return true;
    } catch (const std::exception&) {
        return false;
    }
}

// ------------------------------------------------------- TBlogPublishThread

TBlogPublishThread::TBlogPublishThread(const TPublishSource& source, TTransferLogWriter& writer,
                                       const TBlogServiceAccount& account, const QString& kind,
                                       const QString& contentId, bool isPost)
    : endpoint_(isPost ? PostEndpoint(account) : ItemEndpoint(account))
    , kind_(kind)
    , contentId_(contentId)
    , accountId_(account.ECO_ID)
    , memberId_(source.memberId)
    , writer_(writer)
    , secret_(account.UserPassword.trimmed()) {}

// The destructor blocks until run() has returned, so the object is never destroyed under a running
// thread.
TBlogPublishThread::~TBlogPublishThread() {
    wait();
}

// Gives the local short-format timestamp that prefixes log lines.
QString TBlogPublishThread::Now() {
    return QLocale::system().toString(QDateTime::currentDateTime(), QLocale::ShortFormat);
}

// The percent is kept in progress_ so that Finish and the cancel path can repeat the last value
// instead of jumping ahead.
void TBlogPublishThread::SetProgress(int percent, const QString& text) {
    progress_ = percent;
    status_ = text;
    Q_EMIT ProgressChanged(percent, text);
}

// Every occurrence of the trimmed account password in a log line becomes asterisks. An empty
// secret is skipped, because an empty pattern would match at every position.
QString TBlogPublishThread::Masked(QString line) const {
    if (!secret_.isEmpty()) {
        line.replace(secret_, QStringLiteral("******"));
    }
    return line;
}

// Info lines go out with the error flag false; Error sends the same masked line with the flag
// true.
void TBlogPublishThread::Info(const QString& line) {
    Q_EMIT LogLine(false, Masked(line));
}

void TBlogPublishThread::Error(const QString& line) {
    Q_EMIT LogLine(true, Masked(line));
}

// A new client is made for every call, with this run's endpoint and timeout. It gets the address
// of abort_ rather than a copy, so a later change to that flag is visible while the call is
// running.
XmlRpcResult TBlogPublishThread::Call(const XmlRpcCall& call) {
    XmlRpcClient client(endpoint_.host, endpoint_.port, endpoint_.endpoint);
    client.SetTimeout(timeout_);
    client.SetAbort(&abort_);
    return client.Call(call);
}

// A failed log write is only reported. It changes neither succeeded_ nor the run's final message.
void TBlogPublishThread::WriteTransferLog() {
    if (!writer_.Write(kind_, contentId_, accountId_, memberId_,
                       succeeded_ ? TTransferResult::Sent : TTransferResult::Failed, postId_)) {
        Error(Now() + QLatin1Char(' ') +
              T(QT_TRANSLATE_NOOP("TBlogPublishThread", "The transfer log could not be written.")));
    }
}

// Marks the run as failed and keeps the reason for Finish's message. When Fail is called more than
// once, the last reason is the one shown.
void TBlogPublishThread::Fail(const QString& reason) {
    succeeded_ = false;
    failure_ = reason;
    Error(Now() + QLatin1Char(' ') + reason);
}

// Success needs both succeeded_ and an empty failure_. A Fail that comes after the main call
// succeeded, such as a refused file upload, therefore still ends the run as failed.
void TBlogPublishThread::Finish() {
    if (succeeded_ && failure_.isEmpty()) {
        SetProgress(100, T(QT_TRANSLATE_NOOP("TBlogPublishThread", "Finished publishing.")));
    } else {
        // The bar stays short of full: nothing about a failed run reads as done.
        SetProgress(
            progress_,
            T(QT_TRANSLATE_NOOP("TBlogPublishThread", "Publishing failed: %1")).arg(failure_));
    }
}

// Cancelling keeps the bar where it was and logs "Cancelled". Finish is not called and no transfer
// log is written. For any other exception, an ETavloError's own message is preferred; otherwise
// what() is read as local 8-bit text.
void TBlogPublishThread::run() {
    try {
        Publish();
    } catch (const ECancelled&) {
        SetProgress(progress_, T(QT_TRANSLATE_NOOP("TBlogPublishThread", "Cancelled")));
        Info(T(QT_TRANSLATE_NOOP("TBlogPublishThread", "Cancelled")));
    } catch (const std::exception& e) {
        // A transport failure ends the run: reported, nothing written.
        const auto* error = dynamic_cast<const ETavloError*>(&e);
        Fail(error != nullptr ? error->Message() : QString::fromLocal8Bit(e.what()));
        Finish();
    }
}

// ----------------------------------------------------------------- posts

TPostPublishThread::TPostPublishThread(const TPublishSource& source, TTransferLogWriter& writer,
                                       TPost& post, const TBlogServiceAccount& account,
                                       const TSubjectCategory* hostCategory)
    : TPostPublishThread(source, writer, post, account, hostCategory,
                         TPostPublishOptions{post.IsPublished, QString()}) {}

// Everything the call needs is built here, on the constructing thread, so the worker thread only
// sends it.
TPostPublishThread::TPostPublishThread(const TPublishSource& source, TTransferLogWriter& writer,
                                       TPost& post, const TBlogServiceAccount& account,
                                       const TSubjectCategory* hostCategory,
                                       const TPostPublishOptions& options)
    : TBlogPublishThread(source, writer, account, QStringLiteral("post"), post.UniqueID, true)
    , updatePostId_(options.updatePostId.trimmed()) {
    title_ = post.Title;
    post.GetTagsText();
    // The post struct gets the post's category title, the chosen blog category's UniqueID (or
    // empty) and the current time.
    XmlRpcValue postStruct = PostStruct(
        post, post.GetCategoryTitle(), hostCategory != nullptr ? hostCategory->UniqueID : QString(),
        QDateTime::currentDateTime());
    // An ordinary blog files the post under the names in "categories": the
    // category chosen among the blog's own goes there.
    if (hostCategory != nullptr && !hostCategory->Title.trimmed().isEmpty() &&
        ApiFamilyOf(account) != TBlogApiFamily::Other) {
        postStruct.Set(QStringLiteral("categories"), XmlRpcValue::Array({hostCategory->Title}));
    }
    // When Updates() holds, an edit call for the trimmed update id from the options is built;
    // otherwise a new-post call. Both take the publish flag from the options.
    call_ = Updates() ? EditPostCall(updatePostId_, account, postStruct, options.publish)
                      : NewPostCall(post, account, postStruct, options.publish);
}

// Progress goes 10, then 30 with text, then 90 after the call, and Finish raises it to 100 only on
// success.
void TPostPublishThread::Publish() {
    SetProgress(10, QString());
    SetProgress(30, Updates() ? T(QT_TRANSLATE_NOOP("TBlogPublishThread", "Updating the post..."))
                              : T(QT_TRANSLATE_NOOP("TBlogPublishThread", "Starting to post...")));
    Info(QStringLiteral("starting to post"));
    Info(QStringLiteral("host:") + endpoint_.host + QStringLiteral(" port:") +
         QString::number(endpoint_.port) + QStringLiteral(" endpoint:") + endpoint_.endpoint);
    const XmlRpcResult result = Call(call_);
    if (result.IsError()) {
        Error(call_.method);
        Fail(T(QT_TRANSLATE_NOOP("TBlogPublishThread", "The blog refused the post: %1"))
                 .arg(ResultFailureText(result)));
    } else {
        succeeded_ = true;
        // An update keeps the id it was given. A new post takes the blog's reply as its id: an int
        // reply of 42 gives "42" and a string reply is trimmed. Any other reply type leaves
        // postId_ empty, so no BlogPost row is stored.
        if (Updates()) {
            postId_ = updatePostId_;
        } else if (result.value.GetType() == XmlRpcValue::Type::Int) {
            postId_ = QString::number(result.value.ToInt());
        } else if (result.value.IsString()) {
            postId_ = result.value.ToString().trimmed();
        }
    }
    // The transfer log is written whether the call failed or not, as Failed or as Sent.
    SetProgress(90, Updates() ? T(QT_TRANSLATE_NOOP("TBlogPublishThread", "Updating the post..."))
                              : T(QT_TRANSLATE_NOOP("TBlogPublishThread", "Starting to post...")));
    WriteTransferLog();
    Finish();
}

// ------------------------------------------------- documents and media kinds

TMediaPublishThread::TMediaPublishThread(const TPublishSource& source, TTransferLogWriter& writer,
                                         TMicroContent& item, const TBlogServiceAccount& account)
    : TBlogPublishThread(source, writer, account, QLatin1String(item.KindInfo().kindWord),
                         item.UniqueID, false) {
    // The kind comes from the item's KindInfo().kindWord and decides which resource type the
    // transfer log row gets.
    title_ = item.Title;
    call_ = NewItemCall(item, account, ItemStruct(item, QDateTime::currentDateTime()));
    // The file-object call is built with an empty struct as its last parameter. Each upload fills
    // that parameter in on a copy of the call.
    fileCall_ = NewFileObjectCall(item.UniqueID, account, XmlRpcValue::Struct());
    QString fileId;
    // A document's file is DiskFile and a media item's is TavloFile. Any other item has no file
    // id, so file_ stays null.
    if (const auto* document = dynamic_cast<const TDocument*>(&item)) {
        fileId = document->DiskFile;
    } else if (const auto* media = dynamic_cast<const TMediaContent*>(&item)) {
        fileId = media->TavloFile;
    }
    file_ = LoadFile(source, fileId);
    filesFolder_ = source.files.GetFilesFolder();
}

// An empty startText logs no start line. A missing file throws, and in the media and flash paths
// that ends the run before the transfer log is written.
bool TMediaPublishThread::UploadInline(const QString& startText) {
    if (!startText.isEmpty()) {
        Info(Now() + startText + title_);
    }
    if (!file_) {
        throw ETavloError(QStringLiteral("The item has no stored file."));
    }
    // The copy leaves fileCall_ with its placeholder, ready for the next upload.
    XmlRpcCall call = fileCall_;
    call.params.last() = FileStruct(*file_, filesFolder_);
    const XmlRpcResult result = Call(call);
    // A refused file is logged and marked with Fail. It returns false instead of throwing, so
    // Publish goes on to its log and Finish.
    if (result.IsError()) {
        Error(Now() + QStringLiteral(" error to upload file:") + title_);
        Error(Now() + QStringLiteral(" error msg:") + result.errorMessage);
        Fail(T(QT_TRANSLATE_NOOP("TBlogPublishThread", "The blog refused the file: %1"))
                 .arg(ResultFailureText(result)));
        return false;
    }
    Info(Now() + QStringLiteral(" success to upload file:") + title_);
    return true;
}

void TMediaPublishThread::Publish() {
    SetProgress(10, QString());
    SetProgress(30, T(QT_TRANSLATE_NOOP("TBlogPublishThread", "Sending the item...")));
    const XmlRpcResult result = Call(call_);
    if (result.IsError()) {
        // Nothing is uploaded and nothing logged as sent.
        Error(call_.method);
        Fail(T(QT_TRANSLATE_NOOP("TBlogPublishThread", "The blog refused the item: %1"))
                 .arg(ResultFailureText(result)));
        Finish();
        return;
    }
    // succeeded_ is set as soon as the blog takes the item, before any file is sent.
    succeeded_ = true;
    // The file is uploaded only when the blog's reply is a string; any other reply skips the
    // upload. The start text is set for "doc" and "photo" and left empty for other kinds, which
    // then log no start line.
    if (result.value.IsString()) {
        QString start;
        if (kind_ == QLatin1String("doc")) {
            start = QStringLiteral(" Start to upload document file:");
        } else if (kind_ == QLatin1String("photo")) {
            start = QStringLiteral(" Start to upload photo file:");
        }
        SetProgress(60, T(QT_TRANSLATE_NOOP("TBlogPublishThread", "Uploading the file...")));
        UploadInline(start);
    }
    SetProgress(90, T(QT_TRANSLATE_NOOP("TBlogPublishThread", "Sending the item...")));
    WriteTransferLog();
    Finish();
}

// --------------------------------------------------------------------- clips

TClipPublishThread::TClipPublishThread(const TPublishSource& source, TTransferLogWriter& writer,
                                       TMicroContent& item, const TBlogServiceAccount& account)
    : TBlogPublishThread(source, writer, account, QStringLiteral("clip"), item.UniqueID, false) {
    // A clip has no stored file, so only the item call is built.
    title_ = item.Title;
    call_ = NewItemCall(item, account, ItemStruct(item, QDateTime::currentDateTime()));
}

void TClipPublishThread::Publish() {
    SetProgress(10, QString());
    SetProgress(30, T(QT_TRANSLATE_NOOP("TBlogPublishThread", "Sending the item...")));
    const XmlRpcResult result = Call(call_);
    // Unlike the other paths, success here is exactly the absence of an error reply.
    succeeded_ = !result.IsError();
    if (result.IsError()) {
        Error(call_.method);
        Fail(T(QT_TRANSLATE_NOOP("TBlogPublishThread", "The blog refused the item: %1"))
                 .arg(ResultFailureText(result)));
    }
    SetProgress(90, T(QT_TRANSLATE_NOOP("TBlogPublishThread", "Sending the item...")));
    WriteTransferLog();
    Finish();
}

// --------------------------------------------------------------------- flash

TFlashPublishThread::TFlashPublishThread(const TPublishSource& source, TTransferLogWriter& writer,
                                         TMicroContent& item, const TBlogServiceAccount& account)
    : TMediaPublishThread(source, writer, item, account)
    , login_(account.UserName)
    , password_(account.UserPassword) {
    // Size and thumbnail are read only from a TFlash item.
    if (const auto* flash = dynamic_cast<const TFlash*>(&item)) {
        size_ = flash->Size;
        thumb_ = LoadFile(source, flash->ThumbFile);
    }
    // The thumbnail call gets the same placeholder treatment as the file call, filled in at send
    // time.
    thumbCall_ = NewThumbImageCall(item.UniqueID, account, XmlRpcValue::Struct());
}

// Sends the file as a multipart form to a fixed upload page on the endpoint's host, with the login
// and password as plain form fields. Any ETavloError inside is logged and marked with Fail, and
// the method returns without rethrowing.
void TFlashPublishThread::UploadByForm() {
    Info(Now() + QStringLiteral(" Start to upload large flash file:") + title_);
    try {
        if (!file_) {
            throw ETavloError(QStringLiteral("The item has no stored file."));
        }
        // The stored FileUrl is resolved against the files folder to get the path on disk.
        QFile content(ResolveStoredPath(filesFolder_, file_->FileUrl).path);
        if (!content.open(QIODevice::ReadOnly)) {
            throw ETavloError(QStringLiteral("Cannot read ") + content.fileName());
        }
        // The scheme is always http. The port is written into the URL only when it is not 80.
        QUrl url;
        url.setScheme(QStringLiteral("http"));
        url.setHost(endpoint_.host);
        if (endpoint_.port != 80) {
            url.setPort(endpoint_.port);
        }
        url.setPath(QStringLiteral("/uploadMicroFile.aspx"));
        // Each upload gets a fresh braced, upper-case UUID as its postback id.
        url.setQuery(QStringLiteral("NeatUpload_PostBackID=") +
                     QUuid::createUuid().toString(QUuid::WithBraces).toUpper());

        QHttpMultiPart form(QHttpMultiPart::FormDataType);
        // Adds one text field to the form, encoded as UTF-8.
        const auto field = [&form](const char* name, const QString& value) {
            QHttpPart part;
            part.setHeader(QNetworkRequest::ContentDispositionHeader,
                           QStringLiteral("form-data; name=\"%1\"").arg(QLatin1String(name)));
            part.setBody(value.toUtf8());
            form.append(part);
        };
        field("h_login", login_);
        field("h_password", password_);
        field("h_res_type", QStringLiteral("flash"));
        field("h_res_uid", contentId_);
        field("btnSaveDb", QString::fromUtf8("\xE4\xB8\x8A\xE4\xBC\xA0"));
        QHttpPart file;
        file.setHeader(QNetworkRequest::ContentTypeHeader,
                       QStringLiteral("application/octet-stream"));
        file.setHeader(QNetworkRequest::ContentDispositionHeader,
                       QStringLiteral("form-data; name=\"NeatUpload_InputFile1\"; filename=\"%1\"")
                           .arg(file_->FileName));
        // The file is streamed from the open QFile. Both the file and the form live until the
        // reply has finished, because the loop below waits for that.
        file.setBodyDevice(&content);
        form.append(file);

        // Through the proxy the other calls of the program take.
        QNetworkAccessManager manager;
        manager.setProxy(ProgramProxy());
        QNetworkRequest request(url);
        request.setAttribute(QNetworkRequest::RedirectPolicyAttribute,
                             QNetworkRequest::NoLessSafeRedirectPolicy);
        QNetworkReply* reply = manager.post(request, &form);
        // A local event loop blocks this worker thread until the reply finishes.
        QEventLoop loop;
        QTimer deadline;
        deadline.setSingleShot(true);
        // When the deadline fires, the reply is aborted, which also ends with finished and so
        // leaves the loop.
        QObject::connect(&deadline, &QTimer::timeout, reply, &QNetworkReply::abort);
        QObject::connect(reply, &QNetworkReply::finished, &loop, &QEventLoop::quit);
        // The limit is 120000 ms, two minutes for the whole upload.
        deadline.start(120000);
        loop.exec();
        // The error code and the URL become the failure text, which is thrown to the handler
        // below.
        const QString failure = reply->error() != QNetworkReply::NoError
                                    ? NetworkFailureText(reply->error(), url.toString())
                                    : QString();
        reply->deleteLater();
        if (!failure.isEmpty()) {
            throw ETavloError(failure);
        }
    } catch (const ETavloError& e) {
        Error(Now() + QStringLiteral(" error to upload large file:") + title_);
        Error(Now() + QStringLiteral(" error msg:") + e.Message());
        Fail(T(QT_TRANSLATE_NOOP("TBlogPublishThread", "The file could not be uploaded: %1"))
                 .arg(e.Message()));
        return;
    }
    Info(Now() + QStringLiteral(" success to upload large file:") + title_);
}

// A refused item is marked failed, but the log and Finish still run. Inline uploads and transport
// errors that throw ETavloError skip the transfer log and go straight to Finish.
void TFlashPublishThread::Publish() {
    SetProgress(10, QString());
    SetProgress(30, T(QT_TRANSLATE_NOOP("TBlogPublishThread", "Sending the item...")));
    try {
        const XmlRpcResult result = Call(call_);
        succeeded_ = !result.IsError();
        if (result.IsError()) {
            Error(call_.method);
            Fail(T(QT_TRANSLATE_NOOP("TBlogPublishThread", "The blog refused the item: %1"))
                     .arg(ResultFailureText(result)));
        }
        if (!result.IsError() && result.value.IsString()) {
            SetProgress(60, T(QT_TRANSLATE_NOOP("TBlogPublishThread", "Uploading the file...")));
            // Exactly 3 MiB still goes inline; anything larger by the form.
            if (size_ > kInlineLimit) {
                UploadByForm();
            } else {
                UploadInline(QStringLiteral(" Start to upload flash file:"));
            }
            // The thumbnail is sent only when one was loaded. It goes after the main file, through
            // the same inline file call.
            if (thumb_) {
                XmlRpcCall call = thumbCall_;
                call.params.last() = FileStruct(*thumb_, filesFolder_);
                Call(call);
            }
        }
        SetProgress(90, T(QT_TRANSLATE_NOOP("TBlogPublishThread", "Sending the item...")));
        WriteTransferLog();
    } catch (const ECancelled&) {
        throw;
    } catch (const ETavloError& e) {
        Fail(e.Message());
    }
    Finish();
}

// ------------------------------------------------------------------ contacts

TContactPublishThread::TContactPublishThread(const TPublishSource& source,
                                             TTransferLogWriter& writer, TContact& contact,
                                             const TBlogServiceAccount& account)
    : TBlogPublishThread(source, writer, account, QStringLiteral("contact"), contact.UniqueID,
                         false) {
    // A contact's log lines are titled with its first name.
    title_ = contact.FirstName;
    call_ = UploadContactCall(contact, account, ContactStruct(contact));
}

// The transfer log is written only when the blog accepted the contact; a refusal goes straight to
// Finish.
void TContactPublishThread::Publish() {
    SetProgress(10, QString());
    SetProgress(30, T(QT_TRANSLATE_NOOP("TBlogPublishThread", "Sending the item...")));
    const XmlRpcResult result = Call(call_);
    if (result.IsError()) {
        Error(call_.method);
        Fail(T(QT_TRANSLATE_NOOP("TBlogPublishThread", "The blog refused the contact: %1"))
                 .arg(ResultFailureText(result)));
    } else {
        succeeded_ = true;
        SetProgress(90, T(QT_TRANSLATE_NOOP("TBlogPublishThread", "Sending the item...")));
        WriteTransferLog();
    }
    Finish();
}

// Without options, a post is published with its own IsPublished flag and no update id, through the
// delegating constructor. Every other item goes to the full overload with default options.
std::unique_ptr<TBlogPublishThread>
CreatePublishThread(const TPublishSource& source, TTransferLogWriter& writer, TMicroContent& item,
                    const TBlogServiceAccount& account, const TSubjectCategory* hostCategory) {
    if (item.ContentType() == mtPost) {
        return std::make_unique<TPostPublishThread>(source, writer, static_cast<TPost&>(item),
                                                    account, hostCategory);
    }
    return CreatePublishThread(source, writer, item, account, hostCategory, {});
}

std::unique_ptr<TBlogPublishThread>
CreatePublishThread(const TPublishSource& source, TTransferLogWriter& writer, TMicroContent& item,
                    const TBlogServiceAccount& account, const TSubjectCategory* hostCategory,
                    const TPostPublishOptions& postOptions) {
    // The thread class follows the content type.
    switch (item.ContentType()) {
    case mtPost:
        return std::make_unique<TPostPublishThread>(source, writer, static_cast<TPost&>(item),
                                                    account, hostCategory, postOptions);
    case mtDoc:
        return std::make_unique<TDocPublishThread>(source, writer, item, account);
    case mtPhoto:
        return std::make_unique<TPhotoPublishThread>(source, writer, item, account);
    case mtAudio:
        return std::make_unique<TAudioPublishThread>(source, writer, item, account);
    case mtVideo:
        return std::make_unique<TVideoPublishThread>(source, writer, item, account);
    case mtClip:
        return std::make_unique<TClipPublishThread>(source, writer, item, account);
    case mtFlash:
        return std::make_unique<TFlashPublishThread>(source, writer, item, account);
    }
    // Content types outside the cases above give null.
    return nullptr;
}

} // namespace tavlo
