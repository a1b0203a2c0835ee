#pragma once

#include <QHash>
#include <QObject>
#include <QString>

#include <memory>
#include <mutex>
#include <optional>

namespace tavlo {

// Where passwords are kept away from the database file: the desktop's secret
// store, or a stand-in. Every call is synchronous and may be made from any
// thread; a failure of the store raises ETavloError with its message.
class ISecretStore {
public:
    virtual ~ISecretStore() = default;
    // Whether secrets can be kept here at all (asked of the store once).
    virtual bool Available() = 0;
    // The secret under the key; none when there is none.
    virtual std::optional<QString> Read(const QString& key) = 0;
    virtual void Write(const QString& key, const QString& secret) = 0;
    // Removing a key that holds nothing is no failure.
    virtual void Remove(const QString& key) = 0;
};

// A store in memory: for tests, and for runs that keep no secrets elsewhere.
class TMemorySecretStore : public ISecretStore {
public:
    explicit TMemorySecretStore(bool available = true)
        : available_(available) {}
    bool Available() override { return available_; }
    std::optional<QString> Read(const QString& key) override;
    void Write(const QString& key, const QString& secret) override;
    void Remove(const QString& key) override;
    // What is kept, for tests.
    QHash<QString, QString> Contents() const;

private:
    bool available_;
    mutable std::mutex mutex_;
    QHash<QString, QString> secrets_;
};

// The desktop's secret store through QtKeychain (Secret Service or KWallet
// over D-Bus). Its jobs run on the thread the store was made on, which must
// run an event loop whenever another thread calls: a call from another thread
// waits for that thread to carry it out.
class TKeychainSecretStore : public QObject, public ISecretStore {
    Q_OBJECT
public:
    explicit TKeychainSecretStore(const QString& service, QObject* parent = nullptr);
    ~TKeychainSecretStore() override;

    bool Available() override;
    std::optional<QString> Read(const QString& key) override;
    void Write(const QString& key, const QString& secret) override;
    void Remove(const QString& key) override;
    // Why the store is not available ("" when it is, or before it was asked).
    QString Problem() const;

private:
    struct TResult {
        int error = 0; // QKeychain::Error
        QString message;
        QString text;
    };
    enum class TJobKind { Read, Write, Remove };
    TResult Run(TJobKind kind, const QString& key, const QString& secret);
    TResult RunHere(TJobKind kind, const QString& key, const QString& secret);

    QString service_;
    std::once_flag probed_;
    bool available_ = false;
    QString problem_;
};

// The store the program keeps secrets in; none (the default, and in tests)
// keeps them where they were: in the database.
ISecretStore* ProgramSecretStore();
void SetProgramSecretStore(std::shared_ptr<ISecretStore> store);

// The desktop's store for this program, unless TAVLO_SECRET_STORE is "none"
// (tests, and users who want none): then none.
std::shared_ptr<ISecretStore> MakeDesktopSecretStore();

// The key of a blog account's password.
QString BlogPasswordKey(const QString& accountId);

} // namespace tavlo
