#pragma once

#include "blog/xmlrpc.h"

#include <QMutex>
#include <QString>
#include <QUrl>

#include <atomic>

class QNetworkReply;

namespace tavlo {

// A call stopped because the user asked so, not because the network failed.
class ECancelled : public EXmlRpcError {
public:
    using EXmlRpcError::EXmlRpcError;
};

// Lets the GUI thread stop the network request a worker is waiting for.
// The worker registers the reply it waits on; Abort() reaches it through the
// worker's own event loop, so the reply is only touched on its thread.
class TNetworkAbort {
public:
    // From any thread.
    void Abort();
    bool Aborted() const noexcept { return aborted_.load(); }
    // From the worker, around the wait; Detach before the reply goes.
    void Attach(QNetworkReply* reply);
    void Detach();

private:
    QMutex mutex_;
    QNetworkReply* reply_ = nullptr;
    std::atomic<bool> aborted_{false};
};

// A failed request in the user's words (Qt's own texts are English): what
// went wrong on the way to the address. networkError: a QNetworkReply error.
QString NetworkFailureText(int networkError, const QString& address);

// Why a call came back as an error, for the user: the server's fault
// string, or what the empty or foreign answer (errors 600, 601) means.
QString ResultFailureText(const XmlRpcResult& result);

// Posts XML-RPC calls to one service over plain HTTP, through the program's
// proxy when one is set.
// A call blocks its thread (a private network manager and event loop serve
// each call), so a publishing worker can call it from its own thread.
class XmlRpcClient {
public:
    static constexpr int kDefaultTimeoutMs = 60000;
    static constexpr qint64 kDefaultMaxResponseBytes = 16 * 1024 * 1024;

    // endpoint: the path (and query) of the service on the host.
    XmlRpcClient(const QString& host, int port, const QString& endpoint);

    // "http://" + host + endpoint, with ":" + port unless the port is 80.
    QUrl Url() const;

    // The longest a whole call may take, redirects included.
    void SetTimeout(int milliseconds) noexcept { timeoutMs_ = milliseconds; }
    int Timeout() const noexcept { return timeoutMs_; }
    // The call raises ECancelled once abort is triggered; none by default.
    void SetAbort(TNetworkAbort* abort) noexcept { abort_ = abort; }
    // A longer answer is dropped and the call fails.
    void SetMaxResponseSize(qint64 bytes) noexcept { maxResponseBytes_ = bytes; }

    // Sends the call and parses the answer. Faults and errors 600 and 601
    // come back as results; a transport failure, an HTTP status other than
    // success, a time-out, an oversized or unreadable answer raise
    // EXmlRpcError.
    XmlRpcResult Call(const XmlRpcCall& call) const;
    XmlRpcResult Call(const QString& method, const XmlRpcParams& params) const;

    // Posts a ready request body and returns the raw answer; raises as Call.
    QByteArray Post(const QByteArray& body) const;

private:
    QString host_;
    int port_;
    QString endpoint_;
    int timeoutMs_ = kDefaultTimeoutMs;
    qint64 maxResponseBytes_ = kDefaultMaxResponseBytes;
    TNetworkAbort* abort_ = nullptr;
};

} // namespace tavlo
