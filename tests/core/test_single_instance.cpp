/*
 * Tests TSingleInstance, which allows one running program per data home. Claim takes a lock file
 * and listens on a local socket named from the home folder. A later Claim for the same home
 * connects to that socket instead: the first instance emits ActivationRequested, and the later
 * Claim returns false with a reason. The lock and the socket go in the runtime folder when it is
 * private to the user, and otherwise in a .run folder of the home closed to others. Helpers here
 * drive the event loop, count activations, swap the runtime variable for one test and leave a
 * socket file with no listener.
 */
#include "core/single_instance.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLocalSocket>
#include <QLockFile>
#include <QSysInfo>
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
    // Polls in 50 ms slices for up to five seconds; the final call to done() tells success from a
    // timeout.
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
    // Each emitted ActivationRequested adds one.
    int calls = 0;
};

// The file of the instance's socket.
QString SocketPath(const QString& home) {
    // Builds a throwaway instance only to learn where it would put its socket; it makes no Claim.
    return TSingleInstance(home).SocketPath();
}

// Sets or clears the runtime folder's variable for one test.
class RuntimeVariable {
public:
    // A null QByteArray means unset; an empty but non-null one would set the variable to the empty
    // string.
    explicit RuntimeVariable(const QByteArray& value)
        : had_(qEnvironmentVariableIsSet("XDG_RUNTIME_DIR"))
        , old_(qgetenv("XDG_RUNTIME_DIR")) {
        if (value.isNull()) {
            qunsetenv("XDG_RUNTIME_DIR");
        } else {
            qputenv("XDG_RUNTIME_DIR", value);
        }
    }
    // Puts back exactly what was there before, keeping the difference between unset and empty.
    ~RuntimeVariable() {
        if (had_) {
            qputenv("XDG_RUNTIME_DIR", old_);
        } else {
            qunsetenv("XDG_RUNTIME_DIR");
        }
    }

private:
    bool had_;
    QByteArray old_;
};

// What a killed program leaves: a socket file nobody listens on.
bool LeaveDeadSocket(const QString& path) {
    const QByteArray file = QFile::encodeName(path);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    // sun_path must also hold a terminating zero, which the zeroed address supplies, so a path of
    // sun_path's full size or longer is refused.
    if (file.size() >= static_cast<qsizetype>(sizeof(address.sun_path))) {
        return false;
    }
    std::memcpy(address.sun_path, file.constData(), static_cast<size_t>(file.size()));
    const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
    if (fd < 0) {
        return false;
    }
    // Binding creates the socket file, and closing it without listen or unlink leaves the file on
    // disk with no listener.
    const bool bound = ::bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof(address)) == 0;
    ::close(fd);
    return bound && QFile::exists(path);
}

TEST(SingleInstance, TheNameFollowsTheHomeAndNotItsSpelling) {
    QTemporaryDir one;
    QTemporaryDir two;
    ASSERT_TRUE(one.isValid() && two.isValid());
    // A trailing slash and a sub/.. detour name the same folder, so they give the same name.
    EXPECT_EQ(TSingleInstance::ServerName(one.path()),
              TSingleInstance::ServerName(one.path() + QStringLiteral("/")));
    EXPECT_EQ(TSingleInstance::ServerName(one.path()),
              TSingleInstance::ServerName(one.path() + QStringLiteral("/sub/..")));
    // Different homes must give different names, or two homes would block each other.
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
    // The second instance finds the first listening, sends it a request and gives up; the first
    // sees the request only when its event loop runs, hence WaitFor.
    EXPECT_FALSE(second.Claim());
    EXPECT_TRUE(WaitFor([&called] { return called.calls > 0; }));
    // Exactly one request for one refused start.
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
    // The dead socket sits exactly where the instance will listen.
    ASSERT_TRUE(LeaveDeadSocket(SocketPath(home.path())));
    TSingleInstance instance(home.path());
    CallCount called(instance);
    // Claim must get past the leftover file instead of taking it for a running program.
    ASSERT_TRUE(instance.Claim());
    // The new program answers on the name.
    TSingleInstance later(home.path());
    // The new listener replaced the dead file: a later start reaches it and triggers one
    // activation.
    EXPECT_FALSE(later.Claim());
    EXPECT_TRUE(WaitFor([&called] { return called.calls == 1; }));
}

TEST(SingleInstance, TheLockLivesInAPrivateFolderOfTheUser) {
    QTemporaryDir home;
    QTemporaryDir runtime;
    ASSERT_TRUE(home.isValid() && runtime.isValid());
    // Keeps only the group and other bits, so an empty result means the folder is private to its
    // owner.
    const auto mode = [](const QString& path) {
        return QFileInfo(path).permissions() &
               (QFile::ReadGroup | QFile::WriteGroup | QFile::ExeGroup | QFile::ReadOther |
                QFile::WriteOther | QFile::ExeOther);
    };
    const QString fallback = QDir(home.path()).filePath(QStringLiteral(".run"));
    const struct {
        const char* what;
        QFile::Permissions runtimeMode;
        bool runtimeUsed;
    } cases[] = {
        {"a private runtime folder", QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner, true},
        {"one open to others",
         QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner | QFile::ReadOther |
             QFile::WriteOther | QFile::ExeOther,
         false},
    };
    for (const auto& c : cases) {
        // The mode is set before the instance is built, because LockPath and SocketPath are
        // already chosen by construction.
        ASSERT_TRUE(QFile::setPermissions(runtime.path(), c.runtimeMode));
        const RuntimeVariable variable(QFile::encodeName(runtime.path()));
        TSingleInstance instance(home.path());
        // A runtime folder that others can open is passed over in favour of the home's .run
        // folder.
        const QString folder = c.runtimeUsed ? runtime.path() : fallback;
        EXPECT_EQ(QFileInfo(instance.LockPath()).absolutePath(), folder) << c.what;
        EXPECT_EQ(QFileInfo(instance.SocketPath()).absolutePath(), folder) << c.what;
        ASSERT_TRUE(instance.Claim()) << c.what;
        EXPECT_TRUE(instance.Reason().isEmpty()) << c.what;
        EXPECT_TRUE(QFileInfo::exists(instance.LockPath())) << c.what;
        // Whichever folder is used ends up with no group or other permissions.
        EXPECT_EQ(mode(folder), QFile::Permissions()) << c.what;
    }
    // Without the variable: the data home's own folder, closed to others
    // even when it was found open.
    const RuntimeVariable unset{QByteArray()};
    // The fallback is opened to others on purpose, as it might be found.
    ASSERT_TRUE(QFile::setPermissions(fallback, QFile::ReadOwner | QFile::WriteOwner |
                                                    QFile::ExeOwner | QFile::ReadOther |
                                                    QFile::ExeOther));
    TSingleInstance instance(home.path());
    EXPECT_EQ(QFileInfo(instance.LockPath()).absolutePath(), fallback);
    // Building the instance, without any Claim, already closes the folder again.
    EXPECT_EQ(mode(fallback), QFile::Permissions());
}

TEST(SingleInstance, ALockPlantedByAnotherUserInTheSharedFolderIsIgnored) {
    QTemporaryDir home;
    ASSERT_TRUE(home.isValid());
    const RuntimeVariable unset{QByteArray()};
    // Where the lock used to be: any local user could make it, naming a live process.
    QFile planted(
        QDir::temp().filePath(TSingleInstance::ServerName(home.path()) + QStringLiteral(".lock")));
    // The planted file is named from the server name plus .lock, inside the shared temp folder.
    ASSERT_TRUE(planted.open(QIODevice::WriteOnly));
    // A live process of this machine, named as it runs: a lock that holds.
    const qint64 live = ::getppid();
    const QString name =
        QFileInfo(QFile::symLinkTarget(QStringLiteral("/proc/%1/exe").arg(live))).fileName();
    planted.write(
        QStringLiteral("%1\n%2\n%3\n").arg(live).arg(name, QSysInfo::machineHostName()).toUtf8());
    planted.close();
    TSingleInstance instance(home.path());
    // The instance no longer uses the temp folder, so the planted lock neither stops it nor shows
    // up in Reason.
    EXPECT_TRUE(instance.Claim());
    EXPECT_TRUE(instance.Reason().isEmpty()) << instance.Reason().toStdString();
    planted.remove();
}

TEST(SingleInstance, AHeldLockIsReportedWithItsProcess) {
    QTemporaryDir home;
    ASSERT_TRUE(home.isValid());
    const QString pid = QString::number(QCoreApplication::applicationPid());
    {
        TSingleInstance first(home.path());
        // first holds the lock and answers on its socket.
        ASSERT_TRUE(first.Claim());
        TSingleInstance second(home.path());
        EXPECT_FALSE(second.Claim());
        EXPECT_TRUE(second.OtherAnswered());
        // Both instances run in this process, so the reason names this test's own process id.
        EXPECT_TRUE(second.Reason().contains(QLatin1String("already running")))
            << second.Reason().toStdString();
        EXPECT_TRUE(second.Reason().contains(pid));
    }
    // A holder that does not answer: the message says so.
    TSingleInstance probe(home.path());
    // probe is used only for its lock path; QLockFile takes that lock directly, with no socket, so
    // nothing answers a later start.
    QLockFile held(probe.LockPath());
    ASSERT_TRUE(held.tryLock(0));
    TSingleInstance later(home.path());
    // Still refused, but this time nothing answered, and the reason says so.
    EXPECT_FALSE(later.Claim());
    EXPECT_FALSE(later.OtherAnswered());
    EXPECT_TRUE(later.Reason().contains(QLatin1String("does not answer")))
        << later.Reason().toStdString();
}

TEST(SingleInstance, NoPlaceForTheLockNeverStopsTheProgram) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const RuntimeVariable unset{QByteArray()};
    // A data home below a plain file: no folder can be made for the lock.
    QFile file(dir.filePath(QStringLiteral("file")));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.close();
    // The home's parent is a regular file and the runtime variable is unset, so neither place for
    // the lock can exist.
    TSingleInstance instance(dir.filePath(QStringLiteral("file/home")));
    EXPECT_TRUE(instance.LockPath().isEmpty());
    // With no lock path, Claim still lets the program start and only records why in Reason.
    EXPECT_TRUE(instance.Claim());
    EXPECT_FALSE(instance.Reason().isEmpty());
}

} // namespace
