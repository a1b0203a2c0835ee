/*
 * Checks the two secret stores. The in-memory store keeps the last value written for each key,
 * removes keys and can be built to report itself unavailable. The keychain store, with no session
 * bus reachable, reports this at once with a reason, and throws ETavloError on writes and on reads
 * that come from another thread. The factory builds no desktop store when the environment asks for
 * none.
 */
#include "core/secret_store.h"
#include "core/tavlo_error.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QTemporaryDir>
#include <QThread>

#include <gtest/gtest.h>

#include <atomic>

using namespace tavlo;

TEST(SecretStore, TheMemoryStoreKeepsReplacesAndRemoves) {
    TMemorySecretStore store;
    EXPECT_TRUE(store.Available());
    EXPECT_FALSE(store.Read(QStringLiteral("a")).has_value());
    store.Write(QStringLiteral("a"), QStringLiteral("one"));
    store.Write(QStringLiteral("a"), QStringLiteral("two"));
    // An empty value is still a stored value: Read gives an empty string, not an empty optional.
    store.Write(QStringLiteral("b"), QString());
    EXPECT_EQ(store.Read(QStringLiteral("a")), QStringLiteral("two"));
    EXPECT_EQ(store.Read(QStringLiteral("b")), QString());
    store.Remove(QStringLiteral("a"));
    store.Remove(QStringLiteral("never there"));
    EXPECT_FALSE(store.Read(QStringLiteral("a")).has_value());
    // Only b is left: removing a key that was never there is no error.
    EXPECT_EQ(store.Contents().size(), 1);
    EXPECT_FALSE(TMemorySecretStore(false).Available());
    EXPECT_EQ(BlogPasswordKey(QStringLiteral("abc")), QStringLiteral("blog-account/abc"));
}

TEST(SecretStore, NoDesktopStoreIsSaidAtOnceFromAnyThread) {
    // A session bus that is not there, as on a server or in CI.
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QByteArray bus = qgetenv("DBUS_SESSION_BUS_ADDRESS");
    // The bus address points at a socket in an empty temporary folder, so no connection can be
    // made; the old value is put back below.
    qputenv("DBUS_SESSION_BUS_ADDRESS",
            "unix:path=" + dir.filePath(QStringLiteral("none")).toUtf8());
    TKeychainSecretStore store(QStringLiteral("Tavlo Desktop test"));
    EXPECT_FALSE(store.Available());
    EXPECT_FALSE(store.Problem().isEmpty());
    EXPECT_THROW(store.Write(QStringLiteral("k"), QStringLiteral("v")), ETavloError);

    // A worker's call is carried out on the store's thread, which runs its loop meanwhile.
    std::atomic_bool failed = false;
    QThread* worker = QThread::create([&] {
        try {
            store.Read(QStringLiteral("k"));
        } catch (const ETavloError&) {
            failed = true;
        }
    });
    worker->start();
    const QDeadlineTimer deadline(20000);
    // The main thread keeps handling events for up to 20 seconds; if it were blocked, the worker's
    // call could not be served.
    while (!worker->isFinished() && !deadline.hasExpired()) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
    }
    ASSERT_TRUE(worker->wait(20000));
    delete worker;
    EXPECT_TRUE(failed);
    qputenv("DBUS_SESSION_BUS_ADDRESS", bus);

    // Tests, and users who want none, get no desktop store at all.
    EXPECT_EQ(qgetenv("TAVLO_SECRET_STORE"), QByteArray("none"));
    // The test environment is expected to set TAVLO_SECRET_STORE to none, and with that the
    // factory returns null.
    EXPECT_EQ(MakeDesktopSecretStore(), nullptr);
}
