#pragma once

#include <QLocalServer>
#include <QLockFile>
#include <QObject>
#include <QString>

namespace tavlo {

// One running program per data home. The first start claims the home and
// listens; a later start on the same home asks it to come forward and ends.
// A program that was killed leaves a lock and a socket behind: the lock of a
// process that no longer runs counts as free, and the socket is removed.
class TSingleInstance : public QObject {
    Q_OBJECT
public:
    explicit TSingleInstance(const QString& dataHome, QObject* parent = nullptr);
    ~TSingleInstance() override;

    // The local server's name, the same for every start on this data home
    // (by its canonical path) and different for every other home.
    static QString ServerName(const QString& dataHome);

    // True: no other program runs on the home, and this one now answers
    // later starts. False: one does, and it was asked to come forward.
    bool Claim();

Q_SIGNALS:
    // A later start on the same data home asked to see this program.
    void ActivationRequested();

private:
    // Tells the program that holds the home to come forward.
    bool AskToComeForward();

    QString name_;
    QLockFile lock_;
    QLocalServer server_;
};

} // namespace tavlo
