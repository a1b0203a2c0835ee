#pragma once

#include "blog/xmlrpc_client.h"
#include "support/test_support.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>

namespace tavlo::test {

// Python's own XML-RPC server on 127.0.0.1, recording each request raw.
class RpcPeer {
public:
    RpcPeer() {
        const QString python = QStandardPaths::findExecutable(QStringLiteral("python3"));
        // Without python3 or a usable records folder the script is never started, so port stays 0
        // and error stays empty.
        if (python.isEmpty() || !records.isValid()) {
            return;
        }
        process.start(python,
                      {QStringLiteral(TAVLO_FIXTURES "/xmlrpc/rpc_server.py"), records.path()});
        const QDeadlineTimer deadline(15000);
        // The wait is bounded both by the 15 s deadline and by 100 rounds, so a script that prints
        // nothing cannot hang the suite.
        for (int tries = 0; tries < 100 && !process.canReadLine() && !deadline.hasExpired();
             ++tries) {
            process.waitForReadyRead(static_cast<int>(qMax<qint64>(1, deadline.remainingTime())));
        }
        const QByteArray line = process.readLine().trimmed();
        if (line.startsWith("PORT ")) {
            port = line.mid(5).toInt();
        } else {
            error = process.readAllStandardError();
        }
    }
    ~RpcPeer() {
        process.kill();
        process.waitForFinished(5000);
    }

    XmlRpcClient Client(const QString& endpoint) const {
        return XmlRpcClient(QStringLiteral("127.0.0.1"), port, endpoint);
    }

    // The body or head of the last request the peer got.
    QByteArray Last(const char* suffix) const {
        // Records are named by a number plus a suffix, and the highest leading number is the
        // latest request. With 1.body, 2.body and 2.head on disk, last is 2 and Last(".head")
        // reads 2.head. With no records at all, file 0 is asked for.
        int last = 0;
        for (const QString& name : QDir(records.path()).entryList(QDir::Files)) {
            last = qMax(last, name.section(QLatin1Char('.'), 0, 0).toInt());
        }
        return ReadFile(records.filePath(QString::number(last) + QLatin1String(suffix)));
    }

    int port = 0;
    QByteArray error;

private:
    QTemporaryDir records;
    QProcess process;
};

} // namespace tavlo::test
