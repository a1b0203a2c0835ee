/*
 * Runs a Python script as a child process that serves a folder over HTTP, and takes the port from
 * the first line it prints. The process is stopped when the object is destroyed. If any step
 * fails, process_ stays empty and error_ says why, which is what Started() and Error() report.
 */
#include "web_server.h"

#include <QProcess>
#include <QStandardPaths>

namespace tavlo::test {

namespace {

void Stop(QProcess& process) {
    // The server ends by itself when its input closes.
    process.closeWriteChannel();
    if (!process.waitForFinished(5000)) {
        process.kill();
        process.waitForFinished(5000);
    }
}

} // namespace

LocalWebServer::LocalWebServer(const QString& folder) {
    const QString python = QStandardPaths::findExecutable(QStringLiteral("python3"));
    if (python.isEmpty()) {
        error_ = "python3 is missing";
        return;
    }
    auto process = std::make_unique<QProcess>();
    process->setProgram(python);
    process->setArguments({QStringLiteral(TAVLO_FIXTURES "/discovery/serve.py"), folder});
    process->start();
    QByteArray out;
    if (process->waitForStarted(10000)) {
        // At most 80 waits of 250 ms each, about 20 s, stopping as soon as a newline has been
        // read.
        for (int i = 0; i < 80 && !out.contains('\n'); ++i) {
            process->waitForReadyRead(250);
            out += process->readAllStandardOutput();
        }
    }
    // toInt gives 0 for text that is not a number, so empty or garbled output counts as a failure;
    // "8123\n" gives port 8123.
    const int port = out.trimmed().toInt();
    if (port <= 0) {
        error_ = "the web server did not start: " + process->readAllStandardError().toStdString();
        Stop(*process);
        return;
    }
    base_ = QStringLiteral("http://127.0.0.1:%1").arg(port);
    // process_ is set only here, so Started() is true only for a server that reported a port.
    process_ = std::move(process);
}

LocalWebServer::~LocalWebServer() {
    if (process_) {
        Stop(*process_);
    }
}

} // namespace tavlo::test
