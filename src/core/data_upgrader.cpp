/*
 * Runs a fixed series of numbered SQL script files from the DtUpdt folder of the data home through
 * the connection manager, one statement per line. Run finds the folder with LoadScriptLibrary,
 * reads res_sql_1 to res_sql_51 in number order, strips a UTF-8 byte order mark and carriage
 * returns, and executes each line, swallowing failures. DeleteScriptLibrary removes the folder
 * when asked.
 */
#include "data_upgrader.h"

#include "db_connection_manager.h"
#include "debug_log.h"
#include "paths.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStringList>

namespace tavlo {

TDataUpgrader::TDataUpgrader(DbConnectionManager& connections, const QString& appDir,
                             bool startupRun)
    : connections_(connections)
    , appDir_(WithTrailingSlash(appDir))
    , startupRun_(startupRun) {}

QString TDataUpgrader::LoadScriptLibrary() const {
    const QString folder = appDir_ + QLatin1String("DtUpdt");
    return QFileInfo(folder).isDir() ? folder : QString();
}

bool TDataUpgrader::DeleteScriptLibrary() const {
    QDir folder(appDir_ + QLatin1String("DtUpdt"));
    if (!folder.exists()) {
        return false;
    }
    return folder.removeRecursively();
}

int TDataUpgrader::Run() {
    const QString library = LoadScriptLibrary();
    if (library.isEmpty()) {
        return 0;
    }
    // Files are tried in number order from 1 to kScriptCount; a missing or unreadable one is
    // skipped and the loop goes on.
    for (int i = 1; i <= kScriptCount; ++i) {
        QFile script(library + QLatin1String("/res_sql_") + QString::number(i) +
                     QLatin1String(".sql"));
        if (!script.open(QIODevice::ReadOnly)) {
            continue;
        }
        QByteArray bytes = script.readAll();
        // A UTF-8 byte order mark would otherwise become part of the first statement.
        if (bytes.startsWith("\xEF\xBB\xBF")) {
            bytes.remove(0, 3);
        }
        const QString text = QString::fromUtf8(bytes);
        qCDebug(lcTavloDebug).noquote() << text;
        // One statement a line; a final line end does not make an extra line.
        QStringList lines = text.split(QLatin1Char('\n'));
        if (!lines.isEmpty() && lines.back().isEmpty()) {
            lines.removeLast();
        }
        for (QString line : lines) {
            // For CRLF files, splitting on '\n' leaves a '\r' at each line end, which is removed
            // here.
            if (line.endsWith(QLatin1Char('\r'))) {
                line.chop(1);
            }
            try {
                connections_.Execute(line);
                if (startupRun_) {
                    qCDebug(lcTavloDebug) << "runsql1 ok";
                }
            } catch (const std::exception&) {
                // a statement that already took effect on an earlier run fails; go on
            }
        }
    }
    return 0;
}

} // namespace tavlo
