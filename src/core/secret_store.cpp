/*
 * Keeps passwords for the program in one of two stores behind ISecretStore: a mutex-guarded hash
 * in memory, or the desktop keychain reached through QtKeychain jobs. The keychain store turns
 * each asynchronous job into a blocking call. Run hands the job to the store's own thread when
 * called from elsewhere, and RunHere waits for the job in a local event loop with a time limit.
 * Keychain failures other than "not found" become ETavloError with the keychain's message. The
 * process-wide store is a shared pointer set by SetProgramSecretStore, read by ProgramSecretStore,
 * and guarded by its own mutex.
 */
#include "secret_store.h"

#include "tavlo_error.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QThread>
#include <QTimer>

#include <qt6keychain/keychain.h>

namespace tavlo {

namespace {

// A store that asks a person to unlock it may take a while; a dead one never answers.
constexpr int kJobMs = 30000;

// Guards programStore. Both ProgramSecretStore and SetProgramSecretStore take it.
std::mutex programStoreMutex;
// Null until SetProgramSecretStore is given a store. The shared pointer held here owns the store.
std::shared_ptr<ISecretStore> programStore;

QString Tr(const char* text) {
    return QCoreApplication::translate("TSecretStore", text);
}

} // namespace

// An absent key gives nullopt. A key written with an empty secret gives an empty string, so the
// two cases stay distinct.
std::optional<QString> TMemorySecretStore::Read(const QString& key) {
    const std::lock_guard lock(mutex_);
    const auto found = secrets_.constFind(key);
    if (found == secrets_.constEnd()) {
        return std::nullopt;
    }
    return *found;
}

void TMemorySecretStore::Write(const QString& key, const QString& secret) {
    const std::lock_guard lock(mutex_);
    secrets_.insert(key, secret);
}

void TMemorySecretStore::Remove(const QString& key) {
    const std::lock_guard lock(mutex_);
    secrets_.remove(key);
}

QHash<QString, QString> TMemorySecretStore::Contents() const {
    const std::lock_guard lock(mutex_);
    return secrets_;
}

TKeychainSecretStore::TKeychainSecretStore(const QString& service, QObject* parent)
    : QObject(parent)
    , service_(service) {}

TKeychainSecretStore::~TKeychainSecretStore() = default;

// std::call_once runs the probe once per object, even when several threads ask at the same time.
// Later calls return the cached answer, and a failed probe leaves the keychain's message in
// problem_.
bool TKeychainSecretStore::Available() {
    std::call_once(probed_, [this] {
        // A key that is not there answers "not found" from a working store.
        const TResult probe = Run(TJobKind::Read, QStringLiteral("probe"), QString());
        available_ = probe.error == QKeychain::NoError || probe.error == QKeychain::EntryNotFound;
        problem_ = available_ ? QString() : probe.message;
    });
    return available_;
}

QString TKeychainSecretStore::Problem() const {
    return problem_;
}

// Only EntryNotFound counts as "no secret"; every other keychain error throws, so a locked or
// broken store is never taken for an empty one.
std::optional<QString> TKeychainSecretStore::Read(const QString& key) {
    const TResult result = Run(TJobKind::Read, key, QString());
    if (result.error == QKeychain::EntryNotFound) {
        return std::nullopt;
    }
    if (result.error != QKeychain::NoError) {
        throw ETavloError(
            Tr(QT_TRANSLATE_NOOP("TSecretStore", "The secret store could not be read: %1"))
                .arg(result.message));
    }
    return result.text;
}

void TKeychainSecretStore::Write(const QString& key, const QString& secret) {
    const TResult result = Run(TJobKind::Write, key, secret);
    if (result.error != QKeychain::NoError) {
        throw ETavloError(
            Tr(QT_TRANSLATE_NOOP("TSecretStore", "The secret store could not keep a password: %1"))
                .arg(result.message));
    }
}

// EntryNotFound is accepted here as well, so removing a key that holds nothing succeeds as the
// interface requires.
void TKeychainSecretStore::Remove(const QString& key) {
    const TResult result = Run(TJobKind::Remove, key, QString());
    if (result.error != QKeychain::NoError && result.error != QKeychain::EntryNotFound) {
        throw ETavloError(Tr(QT_TRANSLATE_NOOP("TSecretStore",
                                               "The secret store could not remove a password: %1"))
                              .arg(result.message));
    }
}

TKeychainSecretStore::TResult TKeychainSecretStore::Run(TJobKind kind, const QString& key,
                                                        const QString& secret) {
    if (QThread::currentThread() == thread()) {
        return RunHere(kind, key, secret);
    }
    // The jobs and their D-Bus replies belong to the store's thread.
    TResult result;
    // BlockingQueuedConnection blocks the caller until the store's thread has run the lambda. That
    // is why the lambda can capture result and the arguments by reference.
    QMetaObject::invokeMethod(
        this, [&] { result = RunHere(kind, key, secret); }, Qt::BlockingQueuedConnection);
    return result;
}

TKeychainSecretStore::TResult TKeychainSecretStore::RunHere(TJobKind kind, const QString& key,
                                                            const QString& secret) {
    // reader stays null except for reads, so that the text is fetched from read jobs only.
    QKeychain::Job* job = nullptr;
    QKeychain::ReadPasswordJob* reader = nullptr;
    switch (kind) {
    case TJobKind::Read:
        job = reader = new QKeychain::ReadPasswordJob(service_);
        break;
    case TJobKind::Write: {
        auto* writer = new QKeychain::WritePasswordJob(service_);
        writer->setTextData(secret);
        job = writer;
        break;
    }
    case TJobKind::Remove:
        job = new QKeychain::DeletePasswordJob(service_);
        break;
    }
    // Never into a plain file beside the settings.
    job->setInsecureFallback(false);
    // Without auto-delete the job outlives its finished signal, so its error and text can still be
    // read below.
    job->setAutoDelete(false);
    job->setKey(key);

    QEventLoop loop;
    bool finished = false;
    QObject::connect(job, &QKeychain::Job::finished, &loop, [&] {
        finished = true;
        loop.quit();
    });
    // The timer quits the loop after kJobMs (30 s) even if the keychain never replies.
    QTimer::singleShot(kJobMs, &loop, &QEventLoop::quit);
    job->start();
    // The job may already have finished inside start(). Entering the loop then would wait for
    // nothing until the timeout.
    if (!finished) {
        // Other events keep running during the wait, including queued calls from other threads,
        // but user input is held back.
        loop.exec(QEventLoop::ExcludeUserInputEvents);
    }
    TResult result;
    if (!finished) {
        result.error = QKeychain::OtherError;
        result.message = Tr(QT_TRANSLATE_NOOP("TSecretStore", "the secret store did not answer"));
    } else {
        result.error = job->error();
        result.message = job->errorString();
        if (reader != nullptr && result.error == QKeychain::NoError) {
            result.text = reader->textData();
        }
    }
    // A job that did not finish may still answer: it goes when it does.
    if (finished) {
        delete job;
    } else {
        // An unfinished job may still emit finished later. With auto-delete switched back on, it
        // deletes itself then, instead of being freed while the keychain may still call it.
        job->setAutoDelete(true);
    }
    return result;
}

ISecretStore* ProgramSecretStore() {
    const std::lock_guard lock(programStoreMutex);
    return programStore.get();
}

void SetProgramSecretStore(std::shared_ptr<ISecretStore> store) {
    const std::lock_guard lock(programStoreMutex);
    programStore = std::move(store);
}

std::shared_ptr<ISecretStore> MakeDesktopSecretStore() {
    // Only the exact value "none" disables the keychain; any other value, or no variable, gives
    // the keychain store.
    if (qgetenv("TAVLO_SECRET_STORE") == "none") {
        return nullptr;
    }
    return std::make_shared<TKeychainSecretStore>(QStringLiteral("Tavlo Desktop"));
}

QString BlogPasswordKey(const QString& accountId) {
    // For example, account id "42" gives the key "blog-account/42".
    return QStringLiteral("blog-account/") + accountId;
}

} // namespace tavlo
