/*
 * Reads a small JSON description of the latest program version from a configured web address,
 * compares its version with the running one, and downloads the published file. Each network call
 * builds its own QNetworkAccessManager with the program's proxy, then waits in a local QEventLoop
 * that a timer, a size or write failure, or an Abort() call can end by aborting the reply. Shared
 * flags busy_ and aborted_ tie Abort() to whichever call is running, and every failure ends in an
 * ETavloError with a translated reason. Download writes through a QSaveFile, so an earlier file of
 * the same name is replaced only when the new one is complete.
 */
#include "update_check.h"

#include "core/ini_file.h"
#include "core/network_proxy.h"
#include "core/paths.h"
#include "core/tavlo_error.h"

#include <QCoreApplication>
#include <QDir>
#include <QEventLoop>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonObject>
#include <QNetworkAccessManager>
#include <QNetworkProxy>
#include <QNetworkReply>
#include <QSaveFile>
#include <QTimer>

#include <memory>

namespace tavlo {

namespace {

// Translates a text in the "UpdateCheck" context. The texts are marked with QT_TRANSLATE_NOOP at
// each call so the translation tools can find them.
QString Tr(const char* text) {
    return QCoreApplication::translate("UpdateCheck", text);
}

bool IsWebAddress(const QUrl& url) {
    const QString scheme = url.scheme().toLower();
    return url.isValid() && !url.host().isEmpty() &&
           (scheme == QLatin1String("http") || scheme == QLatin1String("https"));
}

QNetworkRequest RequestFor(const QUrl& url) {
    QNetworkRequest request(url);
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute,
                         QNetworkRequest::NoLessSafeRedirectPolicy);
    request.setHeader(QNetworkRequest::UserAgentHeader,
                      QByteArrayLiteral("TavloDesktop/" TAVLO_VERSION));
    return request;
}

// Returns "" when the reply succeeded. A network error takes precedence and its own text is used.
// Otherwise an HTTP status outside 200–299 that Qt did not report as an error, such as an
// unfollowed 304, gives its own message. Status 0 means no HTTP status was reported and counts as
// success.
QString ReplyFailure(QNetworkReply* reply) {
    const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    if (reply->error() != QNetworkReply::NoError) {
        return reply->errorString();
    }
    if (status != 0 && (status < 200 || status > 299)) {
        return Tr(QT_TRANSLATE_NOOP("UpdateCheck", "the server answered with HTTP status %1"))
            .arg(status);
    }
    return {};
}

// A file name of the address's last segment that cannot leave the folder.
QString DownloadName(const QUrl& address) {
    QString name = QFileInfo(address.path()).fileName();
    name.remove(QLatin1Char('/'));
    if (name.isEmpty() || name == QLatin1String(".") || name == QLatin1String("..")) {
        name = QStringLiteral("tavlo-update");
    }
    return name;
}

} // namespace

// A missing Global.ini gives an empty address without creating or opening the file. The value is
// trimmed, and a blank value also gives an empty QUrl, which AddressState reports as Missing.
QUrl UpdateAddress(const QString& globalIniFile) {
    if (!QFileInfo::exists(globalIniFile)) {
        return {};
    }
    const TIniFile ini(globalIniFile);
    const QString text =
        ini.ReadString(QStringLiteral("Update"), QStringLiteral("Address"), {}).trimmed();
    return text.isEmpty() ? QUrl() : QUrl(text, QUrl::StrictMode);
}

int CompareVersions(const QString& a, const QString& b) {
    const QStringList left = a.trimmed().split(QLatin1Char('.'));
    const QStringList right = b.trimmed().split(QLatin1Char('.'));
    const qsizetype count = std::max(left.size(), right.size());
    for (qsizetype i = 0; i < count; ++i) {
        const qulonglong x = i < left.size() ? left.at(i).trimmed().toULongLong() : 0;
        const qulonglong y = i < right.size() ? right.at(i).trimmed().toULongLong() : 0;
        if (x != y) {
            return x < y ? -1 : 1;
        }
    }
    return 0;
}

TUpdateChecker::TUpdateChecker(QObject* parent)
    : QObject(parent) {}

// Does nothing unless a ReadProductInfo or Download call is waiting. The flag lets that call
// report cancellation instead of a network error, and the signal reaches the lambda connected in
// that call, which aborts its reply.
void TUpdateChecker::Abort() {
    if (busy_) {
        aborted_ = true;
        Q_EMIT AbortRequested();
    }
}

TUpdateAddressState TUpdateChecker::AddressState() const {
    if (InfoAddress.isEmpty()) {
        return TUpdateAddressState::Missing;
    }
    return IsWebAddress(InfoAddress) ? TUpdateAddressState::Usable : TUpdateAddressState::NotWeb;
}

TProductInfo TUpdateChecker::ReadProductInfo() {
    if (InfoAddress.isEmpty()) {
        throw ETavloError(Tr(QT_TRANSLATE_NOOP(
            "UpdateCheck", "No update address is set: key \"Address\" of section [Update] in "
                           "Global.ini.")));
    }
    if (!IsWebAddress(InfoAddress)) {
        throw ETavloError(
            Tr(QT_TRANSLATE_NOOP("UpdateCheck",
                                 "The update address %1 is not an http or https address."))
                .arg(InfoAddress.toString()));
    }
    // A manager local to the call, so the reply and every connection below end with this function,
    // whether it returns or throws.
    QNetworkAccessManager manager;
    manager.setProxy(ProgramProxy());
    std::unique_ptr<QNetworkReply> reply(manager.get(RequestFor(InfoAddress)));

    QByteArray body;
    bool tooLarge = false;
    bool late = false;
    QEventLoop loop;
    QTimer deadline;
    deadline.setSingleShot(true);
    // Collects the body as it arrives and aborts once it passes kMaxInfoBytes. With 64 KiB, a body
    // of 65 537 bytes stops the read.
    connect(reply.get(), &QNetworkReply::readyRead, &loop, [&] {
        body += reply->readAll();
        if (body.size() > kMaxInfoBytes) {
            tooLarge = true;
            reply->abort();
        }
    });
    // Each redirect starts a new response, so anything read from an earlier hop is dropped.
    connect(reply.get(), &QNetworkReply::redirected, &loop, [&] { body.clear(); });
    connect(reply.get(), &QNetworkReply::finished, &loop, &QEventLoop::quit);
    connect(&deadline, &QTimer::timeout, &loop, [&] {
        late = true;
        reply->abort();
    });
    connect(this, &TUpdateChecker::AbortRequested, &loop, [&] { reply->abort(); });

    // The loop is entered only while the reply is still running. If finished was already emitted,
    // quit would never come and the call would wait the full deadline.
    busy_ = true;
    aborted_ = false;
    deadline.start(InfoTimeoutMs);
    if (!reply->isFinished()) {
        loop.exec();
    }
    deadline.stop();
    busy_ = false;
    // Picks up bytes still buffered when the loop ended. The read is skipped after an overflow,
    // because the reply was aborted on purpose.
    if (!tooLarge && reply->isOpen()) {
        body += reply->readAll();
    }

    const QString where = InfoAddress.toString();
    // These flags are checked before ReplyFailure because every one of these cases aborts the
    // reply. The reply's own error would then read as a generic cancellation instead of the real
    // cause. With InfoTimeoutMs 20000, the timeout message says 20 seconds.
    if (aborted_) {
        throw ETavloError(Tr(QT_TRANSLATE_NOOP("UpdateCheck", "The update check was cancelled.")));
    }
    if (late) {
        throw ETavloError(
            Tr(QT_TRANSLATE_NOOP("UpdateCheck", "%1 did not answer within %2 seconds."))
                .arg(where)
                .arg(InfoTimeoutMs / 1000.0));
    }
    if (tooLarge) {
        throw ETavloError(
            Tr(QT_TRANSLATE_NOOP("UpdateCheck", "The product information at %1 is too large."))
                .arg(where));
    }
    if (const QString failure = ReplyFailure(reply.get()); !failure.isEmpty()) {
        throw ETavloError(
            Tr(QT_TRANSLATE_NOOP("UpdateCheck", "Can't read the product information at %1: %2"))
                .arg(where, failure));
    }

    // An empty body, malformed JSON, or a JSON array or value all give the same "not a JSON
    // object" error. Missing keys just leave their fields empty.
    QJsonParseError parseError{};
    const QJsonDocument document = QJsonDocument::fromJson(body, &parseError);
    if (parseError.error != QJsonParseError::NoError || !document.isObject()) {
        throw ETavloError(
            Tr(QT_TRANSLATE_NOOP("UpdateCheck",
                                 "The product information at %1 is not a JSON object."))
                .arg(where));
    }
    const QJsonObject object = document.object();
    TProductInfo info;
    info.ProductName = object.value(QStringLiteral("productName")).toString().trimmed();
    info.Version = object.value(QStringLiteral("version")).toString().trimmed();
    info.Email = object.value(QStringLiteral("email")).toString().trimmed();
    const QString download = object.value(QStringLiteral("download")).toString().trimmed();
    if (!download.isEmpty()) {
        // The address the information really came from, after redirects.
        info.Download = reply->url().resolved(QUrl(download));
    }
    return info;
}

bool TUpdateChecker::IsNewer(const TProductInfo& info) const {
    return !info.Version.isEmpty() && !CurrentVersion.isEmpty() &&
           CompareVersions(info.Version, CurrentVersion) > 0;
}

// The address is checked and the folder made before anything is written, so a bad address leaves
// no file behind.
QString TUpdateChecker::Download(const QUrl& address, const QString& folder) {
    if (!IsWebAddress(address)) {
        throw ETavloError(
            Tr(QT_TRANSLATE_NOOP("UpdateCheck",
                                 "The download address %1 is not an http or https address."))
                .arg(address.toString()));
    }
    if (!EnsureFolder(folder)) {
        throw ETavloError(
            Tr(QT_TRANSLATE_NOOP("UpdateCheck", "Can't create the folder %1.")).arg(folder));
    }
    // The target's name comes from the requested address, not from any redirect that follows.
    const QString target = QDir(folder).filePath(DownloadName(address));
    // Written beside the target and put in place only when complete.
    QSaveFile file(target);
    if (!file.open(QIODevice::WriteOnly)) {
        throw ETavloError(Tr(QT_TRANSLATE_NOOP("UpdateCheck", "Can't write %1: %2"))
                              .arg(target, file.errorString()));
    }

    QNetworkAccessManager manager;
    manager.setProxy(ProgramProxy());
    std::unique_ptr<QNetworkReply> reply(manager.get(RequestFor(address)));

    bool writeFailed = false;
    bool idle = false;
    QEventLoop loop;
    QTimer watchdog;
    watchdog.setSingleShot(true);
    // The watchdog restarts on every chunk, so it limits silence between chunks, not the total
    // download time. A short write, such as on a full disk, aborts the reply.
    connect(reply.get(), &QNetworkReply::readyRead, &loop, [&] {
        watchdog.start(IdleTimeoutMs);
        const QByteArray chunk = reply->readAll();
        if (file.write(chunk) != chunk.size()) {
            writeFailed = true;
            reply->abort();
        }
    });
    connect(reply.get(), &QNetworkReply::redirected, &loop, [&] {
        // Only the last response of a redirect chain is the file.
        file.cancelWriting();
        file.open(QIODevice::WriteOnly);
    });
    // Forwards Qt's byte counts unchanged. The total is -1 when the server gives no length.
    connect(reply.get(), &QNetworkReply::downloadProgress, this, &TUpdateChecker::DownloadProgress);
    connect(reply.get(), &QNetworkReply::finished, &loop, &QEventLoop::quit);
    connect(&watchdog, &QTimer::timeout, &loop, [&] {
        idle = true;
        reply->abort();
    });
    connect(this, &TUpdateChecker::AbortRequested, &loop, [&] { reply->abort(); });

    busy_ = true;
    aborted_ = false;
    watchdog.start(IdleTimeoutMs);
    if (!reply->isFinished()) {
        loop.exec();
    }
    watchdog.stop();
    busy_ = false;
    // Writes whatever was still buffered when the reply finished. The write is skipped if writing
    // had already failed.
    if (!writeFailed && reply->isOpen()) {
        const QByteArray rest = reply->readAll();
        writeFailed = file.write(rest) != rest.size();
    }

    const QString where = address.toString();
    QString failure;
    // The first matching cause wins, with the same order as in ReadProductInfo because each of
    // these cases aborts the reply. Any failure discards the partial file, so an earlier download
    // of the same name stays intact.
    if (aborted_) {
        failure = Tr(QT_TRANSLATE_NOOP("UpdateCheck", "The download was cancelled."));
    } else if (idle) {
        failure = Tr(QT_TRANSLATE_NOOP("UpdateCheck", "%1 sent nothing for %2 seconds."))
                      .arg(where)
                      .arg(IdleTimeoutMs / 1000.0);
    } else if (writeFailed) {
        failure = Tr(QT_TRANSLATE_NOOP("UpdateCheck", "Can't write %1: %2"))
                      .arg(target, file.errorString());
    } else if (const QString reason = ReplyFailure(reply.get()); !reason.isEmpty()) {
        failure = Tr(QT_TRANSLATE_NOOP("UpdateCheck", "Can't download %1: %2")).arg(where, reason);
    }
    if (!failure.isEmpty()) {
        file.cancelWriting();
        throw ETavloError(failure);
    }
    // commit() moves the finished file over the target. If it fails, the target keeps its former
    // content.
    if (!file.commit()) {
        throw ETavloError(Tr(QT_TRANSLATE_NOOP("UpdateCheck", "Can't write %1: %2"))
                              .arg(target, file.errorString()));
    }
    return target;
}

} // namespace tavlo
