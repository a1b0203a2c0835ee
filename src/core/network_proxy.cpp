/*
 * Turns the user's proxy settings into a QNetworkProxy and keeps one program-wide proxy behind a
 * mutex. ProxyOfParams chooses the SOCKS5 or the HTTP fields by ProxyType and falls back to no
 * proxy when a needed field is unusable. SetProgramProxy stores a value under the lock, and
 * ProgramProxy returns a copy of it under the same lock.
 */
#include "network_proxy.h"

#include "core/appl_params.h"

#include <QMutex>
#include <QMutexLocker>

namespace tavlo {

namespace {

// Function-local statics are built on first use, so their construction does not depend on the
// order in which globals of different files are initialised.
QMutex& ProxyMutex() {
    static QMutex mutex;
    return mutex;
}

QNetworkProxy& StoredProxy() {
    static QNetworkProxy proxy(QNetworkProxy::NoProxy);
    return proxy;
}

} // namespace

QNetworkProxy ProxyOfParams(const TQelParams& params) {
    if (!params.UseProxy) {
        return QNetworkProxy(QNetworkProxy::NoProxy);
    }
    // Any ProxyType other than SOCKS5, compared without case, selects the HTTP fields.
    const bool socks = params.ProxyType.compare(QLatin1String("SOCKS5"), Qt::CaseInsensitive) == 0;
    const QString host = (socks ? params.ProxySock5Host : params.ProxyHTTPHost).trimmed();
    bool numeric = false;
    const int port =
        (socks ? params.ProxySock5Port : params.ProxyHTTPPort).trimmed().toInt(&numeric);
    // A blank host, or a port that is not a whole number in 1..65535 (such as "8080x" or "0"),
    // gives no proxy.
    if (host.isEmpty() || !numeric || port <= 0 || port > 65535) {
        return QNetworkProxy(QNetworkProxy::NoProxy);
    }
    QNetworkProxy proxy(socks ? QNetworkProxy::Socks5Proxy : QNetworkProxy::HttpProxy, host,
                        static_cast<quint16>(port));
    if (socks ? params.ProxySock5Auth : params.ProxyHTTPAuth) {
        proxy.setUser(socks ? params.ProxySock5User : params.ProxyHTTPUser);
        proxy.setPassword(socks ? params.ProxySock5Password : params.ProxyHTTPPassword);
    }
    return proxy;
}

QNetworkProxy ProgramProxy() {
    const QMutexLocker lock(&ProxyMutex());
    return StoredProxy();
}

void SetProgramProxy(const QNetworkProxy& proxy) {
    const QMutexLocker lock(&ProxyMutex());
    StoredProxy() = proxy;
}

} // namespace tavlo
