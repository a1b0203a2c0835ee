#pragma once

#include <QLoggingCategory>
#include <QString>

namespace tavlo {

// Debug output lines of the core; off unless QT_LOGGING_RULES="tavlo.debug.debug=true".
Q_DECLARE_LOGGING_CATEGORY(lcTavloDebug)

// Seconds since the previous call ("1.25 s"; "0.00 s" the first time), also
// written as a debug line. Safe from any thread.
QString LogElapsed();

// Where the fixed log lines go: a debug channel that is off unless enabled
// with QT_LOGGING_RULES="tavlo.log.debug=true".
class TTavloLogger {
public:
    void LogInfo(const QString& line);
    void LogError(const QString& line);
};

} // namespace tavlo
