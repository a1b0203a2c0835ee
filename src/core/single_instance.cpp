#include "single_instance.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLocalSocket>

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

namespace tavlo {

namespace {

// What a later start sends.
constexpr char kComeForward[] = "show\n";
// How long a later start waits for the running program to answer.
constexpr int kAnswerMs = 2000;

// A folder only this user can enter: ours, and closed to group and others.
bool IsPrivateFolder(const QString& path) {
    struct stat info {};
    return ::stat(QFile::encodeName(path).constData(), &info) == 0 && S_ISDIR(info.st_mode) &&
           info.st_uid == ::getuid() && (info.st_mode & 077) == 0;
}

QString Tr(const char* text) {
    return QCoreApplication::translate("TSingleInstance", text);
}

} // namespace

QString TSingleInstance::RuntimeFolder(const QString& dataHome) {
    const QString runtime = qEnvironmentVariable("XDG_RUNTIME_DIR");
    if (!runtime.isEmpty() && QDir::isAbsolutePath(runtime) && IsPrivateFolder(runtime)) {
        return QDir::cleanPath(runtime);
    }
    // No private runtime folder: one of our own inside the data home.
    const QString folder = QDir(dataHome).filePath(QStringLiteral(".run"));
    const QByteArray name = QFile::encodeName(folder);
    if (::mkdir(name.constData(), 0700) != 0 && errno != EEXIST) {
        return {};
    }
    struct stat info {};
    if (::lstat(name.constData(), &info) != 0 || !S_ISDIR(info.st_mode) ||
        info.st_uid != ::getuid()) {
        return {};
    }
    if ((info.st_mode & 077) != 0 && ::chmod(name.constData(), 0700) != 0) {
        return {};
    }
    return folder;
}

TSingleInstance::TSingleInstance(const QString& dataHome, QObject* parent)
    : QObject(parent) {
    const QString folder = RuntimeFolder(dataHome);
    if (!folder.isEmpty()) {
        const QString name = ServerName(dataHome);
        lockPath_ = QDir(folder).filePath(name + QStringLiteral(".lock"));
        socketPath_ = QDir(folder).filePath(name);
        lock_ = std::make_unique<QLockFile>(lockPath_);
        // A lock is stale only when its process is gone, never by its age.
        lock_->setStaleLockTime(0);
    }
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
    reason_.clear();
    answered_ = false;
    if (!lock_) {
        reason_ = Tr(QT_TRANSLATE_NOOP(
            "TSingleInstance",
            "No private folder for the lock of this data folder: a second program "
            "on it would not be noticed."));
        return true;
    }
    if (!lock_->tryLock(0)) {
        if (lock_->error() != QLockFile::LockFailedError) {
            // A lock that cannot be made never keeps the program from starting.
            reason_ =
                Tr(QT_TRANSLATE_NOOP(
                       "TSingleInstance",
                       "The lock of this data folder could not be made (%1): a second program "
                       "on it would not be noticed."))
                    .arg(lockPath_);
            return true;
        }
        qint64 pid = 0;
        QString host;
        QString application;
        lock_->getLockInfo(&pid, &host, &application);
        answered_ = AskToComeForward();
        reason_ = answered_
                      ? Tr(QT_TRANSLATE_NOOP(
                               "TSingleInstance",
                               "Tavlo Desktop is already running on this data folder (process "
                               "%1). Its window is brought forward."))
                            .arg(pid)
                      : Tr(QT_TRANSLATE_NOOP(
                               "TSingleInstance",
                               "Tavlo Desktop is already running on this data folder (process "
                               "%1), but it does not answer. Close it, or end that process, "
                               "and start again."))
                            .arg(pid);
        return false;
    }
    // The home is ours; a socket left by a killed program would stop the listen.
    QLocalServer::removeServer(socketPath_);
    server_.listen(socketPath_);
    return true;
}

bool TSingleInstance::AskToComeForward() {
    QLocalSocket socket;
    socket.connectToServer(socketPath_);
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
