#pragma once

#include <QNetworkProxy>
#include <QString>

namespace tavlo {

class TQelParams;

// The proxy the user set under Options: the HTTP or the SOCKS5 one, with
// user and password when the proxy asks for them; no proxy when "Use Proxy"
// is off or the host is blank.
QNetworkProxy ProxyOfParams(const TQelParams& params);

// The proxy every network call of the program goes through (blog discovery,
// XML-RPC calls, the update check). Safe from any thread; no proxy until set.
QNetworkProxy ProgramProxy();
void SetProgramProxy(const QNetworkProxy& proxy);

} // namespace tavlo
