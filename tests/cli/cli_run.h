#pragma once

#include <QByteArray>
#include <QProcess>
#include <QProcessEnvironment>
#include <QString>
#include <QStringList>

namespace tavlo::test {

// What a run of the built tavlo-cli ended with; code -1: it did not end in time.
struct CliResult {
    int code = -1;
    QString out;
    QString err;
};

// Runs the built tavlo-cli on the data home, with $TAVLO_PASSWORD set to the
// password (none when it is null) and `input` on its standard input; killed
// when it runs longer than timeoutMs.
inline CliResult RunCli(const QStringList& arguments, const QString& home,
                        const QString& password = QString(), const QByteArray& input = {},
                        int timeoutMs = 60000) {
    QProcess process;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("TAVLO_HOME"), home);
    env.remove(QStringLiteral("TAVLO_PASSWORD"));
    if (!password.isNull()) {
        env.insert(QStringLiteral("TAVLO_PASSWORD"), password);
    }
    process.setProcessEnvironment(env);
    process.start(QStringLiteral(TAVLO_CLI_PATH), arguments);
    process.write(input);
    process.closeWriteChannel();
    if (!process.waitForFinished(timeoutMs)) {
        process.kill();
        process.waitForFinished(5000);
        return {};
    }
    return {process.exitCode(), QString::fromUtf8(process.readAllStandardOutput()),
            QString::fromUtf8(process.readAllStandardError())};
}

} // namespace tavlo::test
