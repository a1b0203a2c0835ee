#pragma once

#include "blog/xmlrpc.h"

#include <QString>
#include <QUrl>

namespace tavlo {

// Posts XML-RPC calls to one service over plain HTTP, without a proxy.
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
};

} // namespace tavlo
