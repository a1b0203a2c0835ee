#pragma once

#include "support/test_support.h"

#include <QDeadlineTimer>
#include <QProcess>
#include <QStandardPaths>
#include <QStringList>

namespace tavlo::test {

// tests/fixtures/proxy/proxy.py on 127.0.0.1: an HTTP or SOCKS5 proxy that
// asks for a user and password (when given) and tells what it passed on.
class ProxyPeer {
public:
    ProxyPeer(const char* kind, const QString& user, const QString& password) {
        const QString python = QStandardPaths::findExecutable(QStringLiteral("python3"));
        if (python.isEmpty()) {
            error = "python3 is missing";
            return;
        }
        process.start(python, {QStringLiteral(TAVLO_FIXTURES "/proxy/proxy.py"),
                               QLatin1String(kind), user, password});
        const QDeadlineTimer deadline(15000);
        for (int tries = 0; tries < 100 && !process.canReadLine() && !deadline.hasExpired();
             ++tries) {
            process.waitForReadyRead(static_cast<int>(qMax<qint64>(1, deadline.remainingTime())));
        }
        const QByteArray line = process.readLine().trimmed();
        if (line.startsWith("PORT ")) {
            port = line.mid(5).toInt();
        } else {
            error = process.readAllStandardError().toStdString();
        }
    }
    ~ProxyPeer() {
        process.closeWriteChannel();
        if (!process.waitForFinished(5000)) {
            process.kill();
            process.waitForFinished(5000);
        }
    }

    // Whether some line the proxy printed so far contains the text; waits a
    // bounded number of rounds for lines still in the pipe.
    bool Said(const QString& text) {
        for (int round = 0; round < 20; ++round) {
            while (process.canReadLine()) {
                lines << QString::fromUtf8(process.readLine().trimmed());
            }
            for (const QString& line : lines) {
                if (line.contains(text)) {
                    return true;
                }
            }
            process.waitForReadyRead(100);
        }
        return false;
    }

    int port = 0;
    std::string error;
    QStringList lines;

private:
    QProcess process;
};

} // namespace tavlo::test
