#pragma once

#include <QLocalServer>
#include <QLockFile>
#include <QObject>
#include <QString>

#include <memory>

namespace tavlo {

// One running program per data home. The first start claims the home and
// listens; a later start on the same home asks it to come forward and ends.
// The lock and the socket live in the user's own runtime folder
// ($XDG_RUNTIME_DIR when it is private to the user, else a private folder in
// the data home), where no other account can plant them. A program that was
// killed leaves a lock and a socket behind: the lock of a process that no
// longer runs counts as free, and the socket is removed.
class TSingleInstance : public QObject {
    Q_OBJECT
public:
    explicit TSingleInstance(const QString& dataHome, QObject* parent = nullptr);
    ~TSingleInstance() override;

    // The local server's name, the same for every start on this data home
    // (by its canonical path) and different for every other home.
    static QString ServerName(const QString& dataHome);
    // Where the lock and the socket are kept for this data home; made when
    // missing. "" when no private folder can be had.
    static QString RuntimeFolder(const QString& dataHome);

    QString LockPath() const { return lockPath_; }
    QString SocketPath() const { return socketPath_; }

    // True: no other program runs on the home, and this one now answers
    // later starts (or no guard could be set up: Reason says why). False: one
    // does, it was asked to come forward, and Reason says which.
    bool Claim();
    // Why the last Claim did not simply hold the home; "" when it did.
    QString Reason() const { return reason_; }
    // Whether the program that holds the home answered and came forward.
    bool OtherAnswered() const { return answered_; }

Q_SIGNALS:
    // A later start on the same data home asked to see this program.
    void ActivationRequested();

private:
    // Tells the program that holds the home to come forward.
    bool AskToComeForward();

    QString lockPath_;
    QString socketPath_;
    QString reason_;
    bool answered_ = false;
    std::unique_ptr<QLockFile> lock_; // none when no private folder could be had
    QLocalServer server_;
};

} // namespace tavlo
