/*
 * Sends the logger's lines to the tavlo.log category and measures the gaps between LogElapsed
 * calls with one process-wide timer. Both categories default to warnings, so their debug lines
 * stay hidden until enabled.
 */
#include "core/debug_log.h"

#include <QElapsedTimer>
#include <QMutex>

namespace tavlo {

Q_LOGGING_CATEGORY(lcTavloDebug, "tavlo.debug", QtWarningMsg)
Q_LOGGING_CATEGORY(lcTavloLog, "tavlo.log", QtWarningMsg)

void TTavloLogger::LogInfo(const QString& line) {
    qCDebug(lcTavloLog).noquote() << line;
}

void TTavloLogger::LogError(const QString& line) {
    qCDebug(lcTavloLog).noquote() << line;
}

QString LogElapsed() {
    static QMutex mutex;
    static QElapsedTimer timer;
    static qint64 previous = 0;
    qint64 nanos = 0;
    {
        const QMutexLocker lock(&mutex);
        // The timer starts on the first call, so that call measures zero; the mutex keeps previous
        // and the timer consistent between threads.
        if (!timer.isValid()) {
            timer.start();
        }
        const qint64 now = timer.nsecsElapsed();
        nanos = now - previous;
        previous = now;
    }
    const QString text =
        QString::number(static_cast<double>(nanos) / 1e9, 'f', 2) + QLatin1String(" s");
    qCDebug(lcTavloDebug).noquote() << text;
    return text;
}

} // namespace tavlo
