#include "single_instance.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFileInfo>
#include <QLocalSocket>

namespace tavlo {

namespace {

// What a later start sends.
constexpr char kComeForward[] = "show\n";
// How long a later start waits for the running program to answer.
constexpr int kAnswerMs = 2000;

QString LockPath(const QString& serverName) {
    return QDir::temp().filePath(serverName + QStringLiteral(".lock"));
}

} // namespace

TSingleInstance::TSingleInstance(const QString& dataHome, QObject* parent)
    : QObject(parent)
    , name_(ServerName(dataHome))
    , lock_(LockPath(name_)) {
    // A lock is stale only when its process is gone, never by its age.
    lock_.setStaleLockTime(0);
    server_.setSocketOptions(QLocalServer::UserAccessOption);
    connect(&server_, &QLocalServer::newConnection, this, [this] {
        while (QLocalSocket* socket = server_.nextPendingConnection()) {
            // The request may come with the connection or just before its end.
            const auto read = [this, socket] {
                if (socket->property("answered").toBool() || socket->bytesAvailable() == 0) {
                    return;
                }
                socket->setProperty("answered", true);
                if (socket->readAll().startsWith(kComeForward)) {
                    Q_EMIT ActivationRequested();
                }
            };
            connect(socket, &QLocalSocket::readyRead, this, read);
            connect(socket, &QLocalSocket::disconnected, this, [socket, read] {
                read();
                socket->deleteLater();
            });
            read();
        }
    });
}

TSingleInstance::~TSingleInstance() {
    server_.close();
}

QString TSingleInstance::ServerName(const QString& dataHome) {
    const QFileInfo home(dataHome);
    QString path = home.canonicalFilePath();
    if (path.isEmpty()) {
        path = QDir::cleanPath(home.absoluteFilePath());
    }
    const QByteArray digest =
        QCryptographicHash::hash(path.toUtf8(), QCryptographicHash::Sha256).toHex().left(24);
    return QStringLiteral("tavlo-desktop-") + QString::fromLatin1(digest);
}

bool TSingleInstance::Claim() {
    if (server_.isListening()) {
        return true;
    }
    if (!lock_.tryLock(0)) {
        AskToComeForward();
        return false;
    }
    // The home is ours; a socket left by a killed program would stop the listen.
    QLocalServer::removeServer(name_);
    server_.listen(name_);
    return true;
}

bool TSingleInstance::AskToComeForward() {
    QLocalSocket socket;
    socket.connectToServer(name_);
    if (!socket.waitForConnected(kAnswerMs)) {
        return false;
    }
    socket.write(kComeForward);
    const bool sent = socket.waitForBytesWritten(kAnswerMs);
    // What was written stays readable for the running program after this.
    socket.disconnectFromServer();
    return sent;
}

} // namespace tavlo
