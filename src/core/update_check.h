#pragma once

#include <QObject>
#include <QString>
#include <QUrl>

namespace tavlo {

// What the update server publishes about the program: a small JSON object
//   {"productName": "...", "version": "1.2.0.0", "email": "...", "download": "..."}
// where "download" may be relative to the address it was read from.
struct TProductInfo {
    QString ProductName;
    QString Version;
    QString Email;
    QUrl Download;
};

// The address of the product information: key "Address" of section [Update]
// in the given Global.ini. Empty when the file or the key is missing.
QUrl UpdateAddress(const QString& globalIniFile);

// Compares dotted version texts number by number; a missing part counts as
// 0, so "1.2" equals "1.2.0.0". Negative, zero or positive as a <, =, > b.
int CompareVersions(const QString& a, const QString& b);

// Whether an update address can be asked at all; the others are settings
// to mend, not network failures.
enum class TUpdateAddressState { Usable, Missing, NotWeb };

// Reads the product information and downloads the published file. Each call
// runs a local event loop, so the window that waits stays responsive; every
// wait is bounded and Abort() ends the one in progress.
class TUpdateChecker : public QObject {
    Q_OBJECT
public:
    explicit TUpdateChecker(QObject* parent = nullptr);

    QString CurrentVersion;
    QUrl InfoAddress;
    // The product information must arrive within this time.
    int InfoTimeoutMs = 20000;
    // A download fails when nothing arrives for this long.
    int IdleTimeoutMs = 30000;
    static constexpr qint64 kMaxInfoBytes = 64 * 1024;

    TUpdateAddressState AddressState() const;
    // Raises ETavloError with the reason when the information cannot be read.
    TProductInfo ReadProductInfo();
    // True when the published version is above the current one.
    bool IsNewer(const TProductInfo& info) const;
    // Downloads the file into folder (made when missing) under the last
    // segment of its address, replacing an earlier download of the same
    // name only once the new one is complete. Returns the file's path;
    // raises ETavloError when the download fails or is aborted.
    QString Download(const QUrl& address, const QString& folder);

    bool Busy() const noexcept { return busy_; }

public Q_SLOTS:
    void Abort();

Q_SIGNALS:
    void DownloadProgress(qint64 received, qint64 total);
    void AbortRequested();

private:
    bool busy_ = false;
    bool aborted_ = false;
};

} // namespace tavlo
