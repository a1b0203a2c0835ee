/*
 * Sends XML-RPC calls as HTTP POST requests and turns their failures into messages for the user. A
 * call renders the request body, posts it, then parses the answer. Post blocks on a local event
 * loop under a deadline and a cap on the answer's size. TNetworkAbort shares a cancel flag and the
 * current reply between a cancelling thread and the posting thread: Post attaches the reply before
 * waiting and detaches it afterwards, so Abort can stop a request in flight. Transport and HTTP
 * failures are raised as EXmlRpcError or ECancelled, while server faults and errors 600 and 601
 * come back as results, which ResultFailureText puts into words.
 */
#include "xmlrpc_client.h"

#include "core/network_proxy.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QNetworkAccessManager>
#include <QNetworkProxy>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QTimer>

namespace tavlo {

namespace {

// The "XmlRpc" context matches the QT_TRANSLATE_NOOP marks below, so the translation tools find
// the marked texts and this lookup finds their translations.
QString Tr(const char* text) {
    return QCoreApplication::translate("XmlRpc", text);
}

} // namespace

// The error comes in as a plain int and is cast back to QNetworkReply::NetworkError; %1 in each
// text receives the address. Codes not listed get the generic connection text.
QString NetworkFailureText(int networkError, const QString& address) {
    const char* text = nullptr;
    switch (static_cast<QNetworkReply::NetworkError>(networkError)) {
    case QNetworkReply::ConnectionRefusedError:
        text = QT_TRANSLATE_NOOP("XmlRpc", "Nothing answers at %1: the connection was refused.");
        break;
    case QNetworkReply::HostNotFoundError:
        text = QT_TRANSLATE_NOOP("XmlRpc", "The host of %1 was not found. Is the address right?");
        break;
    case QNetworkReply::RemoteHostClosedError:
        text = QT_TRANSLATE_NOOP("XmlRpc", "%1 closed the connection without an answer.");
        break;
    case QNetworkReply::TimeoutError:
        text = QT_TRANSLATE_NOOP("XmlRpc", "%1 did not answer in time.");
        break;
    case QNetworkReply::OperationCanceledError:
        text = QT_TRANSLATE_NOOP("XmlRpc", "The request to %1 was stopped.");
        break;
    case QNetworkReply::SslHandshakeFailedError:
        text = QT_TRANSLATE_NOOP("XmlRpc", "The secure connection to %1 failed.");
        break;
    case QNetworkReply::NetworkSessionFailedError:
    case QNetworkReply::TemporaryNetworkFailureError:
    case QNetworkReply::BackgroundRequestNotAllowedError:
        text = QT_TRANSLATE_NOOP("XmlRpc", "The network is not available to reach %1.");
        break;
    case QNetworkReply::ProxyConnectionRefusedError:
    case QNetworkReply::ProxyConnectionClosedError:
    case QNetworkReply::ProxyNotFoundError:
    case QNetworkReply::ProxyTimeoutError:
    case QNetworkReply::UnknownProxyError:
        text = QT_TRANSLATE_NOOP("XmlRpc",
                                 "The proxy could not be used to reach %1. Please check the proxy "
                                 "under Tools, Options.");
        break;
    case QNetworkReply::ProxyAuthenticationRequiredError:
        text = QT_TRANSLATE_NOOP("XmlRpc", "The proxy refused the user name or password.");
        break;
    case QNetworkReply::ContentNotFoundError:
        text = QT_TRANSLATE_NOOP("XmlRpc", "There is nothing at %1 (not found).");
        break;
    case QNetworkReply::AuthenticationRequiredError:
    case QNetworkReply::ContentAccessDenied:
        text = QT_TRANSLATE_NOOP("XmlRpc", "%1 refused the access.");
        break;
    case QNetworkReply::InternalServerError:
    case QNetworkReply::ServiceUnavailableError:
    case QNetworkReply::UnknownServerError:
        text = QT_TRANSLATE_NOOP("XmlRpc", "The server at %1 failed to answer.");
        break;
    default:
        text = QT_TRANSLATE_NOOP("XmlRpc", "The connection to %1 failed.");
        break;
    }
    return Tr(text).arg(address);
}

// The two codes the client makes itself get fixed texts. Any other code shows the server's own
// message, trimmed. When that message is blank the code is shown instead, so code 403 with message
// "  " gives "The blog answered with error 403."
QString ResultFailureText(const XmlRpcResult& result) {
    switch (result.errorCode) {
    case kXmlRpcEmptyResponse:
        return Tr(QT_TRANSLATE_NOOP("XmlRpc", "The blog's interface gave an empty answer."));
    case kXmlRpcInvalidPayload:
        return Tr(QT_TRANSLATE_NOOP("XmlRpc",
                                    "The address does not answer as a blog interface (XML-RPC). "
                                    "Please check the API endpoint."));
    default:
        break;
    }
    const QString message = result.errorMessage.trimmed();
    if (message.isEmpty()) {
        return Tr(QT_TRANSLATE_NOOP("XmlRpc", "The blog answered with error %1."))
            .arg(result.errorCode);
    }
    return message;
}

// The reply lives in the posting thread, so the abort is queued to run in that thread's event loop
// rather than called from the cancelling thread.
void TNetworkAbort::Abort() {
    aborted_ = true;
    const QMutexLocker lock(&mutex_);
    if (reply_ != nullptr) {
        QMetaObject::invokeMethod(reply_, &QNetworkReply::abort, Qt::QueuedConnection);
    }
}

// If Abort ran before the reply existed, the reply is stopped at once, so a cancel between Post's
// early check and this attach is not lost.
void TNetworkAbort::Attach(QNetworkReply* reply) {
    const QMutexLocker lock(&mutex_);
    reply_ = reply;
    if (aborted_) {
        reply->abort();
    }
}

// After this, Abort only sets the flag; Post detaches before it deletes the reply.
void TNetworkAbort::Detach() {
    const QMutexLocker lock(&mutex_);
    reply_ = nullptr;
}

XmlRpcClient::XmlRpcClient(const QString& host, int port, const QString& endpoint)
    : host_(host)
    , port_(port)
    , endpoint_(endpoint) {}

QUrl XmlRpcClient::Url() const {
    QString path = endpoint_.trimmed();
    if (!path.startsWith(QLatin1Char('/'))) {
        path.prepend(QLatin1Char('/'));
    }
    QString address = QStringLiteral("http://") + host_.trimmed();
    if (port_ != 80) {
        address += QLatin1Char(':') + QString::number(port_);
    }
    return QUrl(address + path, QUrl::StrictMode);
}

// Rendering may raise for a non-finite double, Post for transport or HTTP failures, and parsing
// for a malformed body; server faults return as results.
XmlRpcResult XmlRpcClient::Call(const XmlRpcCall& call) const {
    return ParseResponse(Post(RenderRequest(call)));
}

XmlRpcResult XmlRpcClient::Call(const QString& method, const XmlRpcParams& params) const {
    return ParseResponse(Post(RenderRequest(method, params)));
}

// Returns the raw body only for a 2xx status that arrived within the deadline and the size cap.
QByteArray XmlRpcClient::Post(const QByteArray& body) const {
    const QUrl url = Url();
    if (!url.isValid() || url.host().isEmpty() || port_ <= 0 || port_ > 65535) {
        throw EXmlRpcError(Tr(QT_TRANSLATE_NOOP("XmlRpc", "The XML-RPC address %1 is not valid"))
                               .arg(url.toString()));
    }

    // A call that was cancelled before it starts never touches the network.
    if (abort_ != nullptr && abort_->Aborted()) {
        throw ECancelled(Tr(QT_TRANSLATE_NOOP("XmlRpc", "Cancelled")));
    }
    // A manager of this call's own: managers belong to the thread that made
    // them, and publishing workers call from their threads.
    QNetworkAccessManager manager;
    manager.setProxy(ProgramProxy());
    manager.setRedirectPolicy(QNetworkRequest::NoLessSafeRedirectPolicy);

    QNetworkRequest request(url);
    request.setRawHeader("Accept", "*/*");
    request.setHeader(QNetworkRequest::ContentTypeHeader, QByteArrayLiteral("text/xml"));
    request.setRawHeader("Connection", "Keep-Alive");
    request.setHeader(QNetworkRequest::ContentLengthHeader, body.size());
    request.setHeader(QNetworkRequest::UserAgentHeader,
                      QByteArrayLiteral("TavloDesktop/" TAVLO_VERSION));

    QEventLoop loop;
    QTimer deadline;
    deadline.setSingleShot(true);
    // The reply is deleted explicitly below, while the manager still exists.
    QNetworkReply* reply = manager.post(request, body);
    QByteArray answer;
    bool timedOut = false;
    bool tooLarge = false;
    // Read as it comes, so that a huge answer is cut off rather than kept.
    QObject::connect(reply, &QNetworkReply::readyRead, &loop, [&] {
        answer += reply->readAll();
        // The size is checked after every chunk, so no more than one chunk past the cap is ever
        // kept.
        if (answer.size() > maxResponseBytes_) {
            tooLarge = true;
            reply->abort();
        }
    });
    QObject::connect(reply, &QNetworkReply::finished, &loop, &QEventLoop::quit);
    // Aborting makes the reply emit finished, which ends the loop.
    QObject::connect(&deadline, &QTimer::timeout, &loop, [&] {
        timedOut = true;
        reply->abort();
    });
    deadline.start(timeoutMs_);
    if (abort_ != nullptr) {
        abort_->Attach(reply);
    }
    // An already finished reply will not emit finished again, so waiting would last until the
    // deadline.
    if (!reply->isFinished()) {
        loop.exec(QEventLoop::ExcludeUserInputEvents);
    }
    if (abort_ != nullptr) {
        abort_->Detach();
    }
    deadline.stop();
    if (!tooLarge && reply->isOpen()) {
        answer += reply->readAll();
    }

    // When no HTTP answer arrived, the status is 0.
    const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    const QNetworkReply::NetworkError error = reply->error();
    delete reply;

    // An abort also sets a network error, so cancellation is checked first and is not reported as
    // a failure.
    if (abort_ != nullptr && abort_->Aborted()) {
        throw ECancelled(Tr(QT_TRANSLATE_NOOP("XmlRpc", "Cancelled")), status);
    }
    // The deadline is shown in seconds, so 30000 ms reads as 30 and 1500 ms as 1.5.
    if (timedOut) {
        throw EXmlRpcError(
            Tr(QT_TRANSLATE_NOOP("XmlRpc",
                                 "The XML-RPC server %1 did not answer within %2 seconds"))
                .arg(url.toString())
                .arg(timeoutMs_ / 1000.0),
            status);
    }
    // The second check covers data read after the loop ended.
    if (tooLarge || answer.size() > maxResponseBytes_) {
        throw EXmlRpcError(
            Tr(QT_TRANSLATE_NOOP("XmlRpc", "The answer of the XML-RPC server %1 is too large"))
                .arg(url.toString()),
            status);
    }
    // A network error gets the Qt-based text only when there is no HTTP error status, or for 404.
    // Other 4xx and 5xx answers fall through so the status number is shown; for example, error 500
    // gives "answered with HTTP status 500".
    if (error != QNetworkReply::NoError &&
        (status < 400 || error == QNetworkReply::ContentNotFoundError)) {
        throw EXmlRpcError(NetworkFailureText(error, url.toString()), status);
    }
    if (status < 200 || status > 299) {
        throw EXmlRpcError(
            Tr(QT_TRANSLATE_NOOP("XmlRpc", "The XML-RPC server %1 answered with HTTP status %2"))
                .arg(url.toString())
                .arg(status),
            status);
    }
    return answer;
}

} // namespace tavlo
