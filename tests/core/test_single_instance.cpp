#include "core/single_instance.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QLocalSocket>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <cstring>
#include <functional>
#include <memory>

using tavlo::TSingleInstance;

namespace {

// Runs the event loop until the condition holds, for a few seconds at most.
bool WaitFor(const std::function<bool()>& done) {
    const QDeadlineTimer deadline(5000);
    while (!done() && !deadline.hasExpired()) {
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 50);
    }
    return done();
}

// How often a later start asked the instance forward.
struct CallCount {
    explicit CallCount(TSingleInstance& instance) {
        QObject::connect(&instance, &TSingleInstance::ActivationRequested, [this] { ++calls; });
    }
    int calls = 0;
};

// The file of a local server's socket, as QLocalServer places a plain name.
QString SocketPath(const QString& home) {
    return QDir::temp().filePath(TSingleInstance::ServerName(home));
}

// What a killed program leaves: a socket file nobody listens on.
bool LeaveDeadSocket(const QString& path) {
    const QByteArray file = QFile::encodeName(path);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    if (file.size() >= static_cast<qsizetype>(sizeof(address.sun_path))) {
        return false;
    }
    std::memcpy(address.sun_path, file.constData(), static_cast<size_t>(file.size()));
    const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
    if (fd < 0) {
        return false;
    }
    const bool bound = ::bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof(address)) == 0;
    ::close(fd);
    return bound && QFile::exists(path);
}

TEST(SingleInstance, TheNameFollowsTheHomeAndNotItsSpelling) {
    QTemporaryDir one;
    QTemporaryDir two;
    ASSERT_TRUE(one.isValid() && two.isValid());
    EXPECT_EQ(TSingleInstance::ServerName(one.path()),
              TSingleInstance::ServerName(one.path() + QStringLiteral("/")));
    EXPECT_EQ(TSingleInstance::ServerName(one.path()),
              TSingleInstance::ServerName(one.path() + QStringLiteral("/sub/..")));
    EXPECT_NE(TSingleInstance::ServerName(one.path()), TSingleInstance::ServerName(two.path()));
}

TEST(SingleInstance, OneProgramPerHomeAndALaterStartCallsTheFirstForward) {
    QTemporaryDir home;
    QTemporaryDir other;
    ASSERT_TRUE(home.isValid() && other.isValid());
    auto first = std::make_unique<TSingleInstance>(home.path());
    CallCount called(*first);
    ASSERT_TRUE(first->Claim());
    EXPECT_TRUE(first->Claim()) << "claiming again changes nothing";

    TSingleInstance second(home.path());
    EXPECT_FALSE(second.Claim());
    EXPECT_TRUE(WaitFor([&called] { return called.calls > 0; }));
    EXPECT_EQ(called.calls, 1);

    // Another home is another program.
    TSingleInstance elsewhere(other.path());
    EXPECT_TRUE(elsewhere.Claim());

    // Once the first has ended, the next start holds the home.
    first.reset();
    TSingleInstance next(home.path());
    EXPECT_TRUE(next.Claim());
}

TEST(SingleInstance, ASocketLeftByAKilledProgramDoesNotStopTheNextStart) {
    QTemporaryDir home;
    ASSERT_TRUE(home.isValid());
    ASSERT_TRUE(LeaveDeadSocket(SocketPath(home.path())));
    TSingleInstance instance(home.path());
    CallCount called(instance);
    ASSERT_TRUE(instance.Claim());
    // The new program answers on the name.
    TSingleInstance later(home.path());
    EXPECT_FALSE(later.Claim());
    EXPECT_TRUE(WaitFor([&called] { return called.calls == 1; }));
}

} // namespace
