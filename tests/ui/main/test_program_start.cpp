#include "core/single_instance.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QProcessEnvironment>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

using tavlo::TSingleInstance;

namespace {

// The desktop program on a data home of its own, without a screen.
class ProgramStart : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(home.isValid()); }
    void TearDown() override {
        for (QProcess* program : {&first, &second}) {
            if (program->state() != QProcess::NotRunning) {
                program->kill();
                program->waitForFinished(10000);
            }
        }
    }
    void Start(QProcess& program) {
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("TAVLO_HOME"), home.path());
        environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        program.setProcessEnvironment(environment);
        program.start(QStringLiteral(TAVLO_DESKTOP_PATH), {});
        ASSERT_TRUE(program.waitForStarted(10000));
    }
    // A second start must end on its own, at once and without error.
    void ExpectEndsByItself(QProcess& program) {
        ASSERT_TRUE(program.waitForFinished(30000)) << "the second start kept running";
        EXPECT_EQ(program.exitStatus(), QProcess::NormalExit);
        EXPECT_EQ(program.exitCode(), 0);
    }
    QString SocketPath() const { return TSingleInstance(home.path()).SocketPath(); }

    QTemporaryDir home;
    QProcess first;
    QProcess second;
};

TEST_F(ProgramStart, ASecondStartOnTheSameHomeCallsTheFirstForwardAndEnds) {
    // This test stands for the running program.
    TSingleInstance running(home.path());
    QSignalSpy called(&running, &TSingleInstance::ActivationRequested);
    ASSERT_TRUE(running.Claim());

    Start(second);
    ExpectEndsByItself(second);
    EXPECT_TRUE(called.count() == 1 || called.wait(10000));
    EXPECT_EQ(called.count(), 1);
    // It ended before it opened the database.
    EXPECT_FALSE(QFile::exists(home.filePath(QStringLiteral("appdata/tavlo.s3db"))));
}

TEST_F(ProgramStart, AKilledProgramDoesNotBlockTheNextStart) {
    Start(first);
    // Its logon window waits for a person; by then it holds the home.
    QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(SocketPath()), 30000);
    first.kill();
    ASSERT_TRUE(first.waitForFinished(10000));
    ASSERT_TRUE(QFile::exists(SocketPath())) << "a killed program leaves its socket";

    TSingleInstance next(home.path());
    QSignalSpy called(&next, &TSingleInstance::ActivationRequested);
    ASSERT_TRUE(next.Claim());
    // And the next one is found by a later start.
    Start(second);
    ExpectEndsByItself(second);
    EXPECT_TRUE(called.count() == 1 || called.wait(10000));
}

} // namespace
