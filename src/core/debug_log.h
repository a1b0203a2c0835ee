#pragma once

#include <QLoggingCategory>

namespace tavlo {

// Debug output lines of the core; off unless QT_LOGGING_RULES="tavlo.debug.debug=true".
Q_DECLARE_LOGGING_CATEGORY(lcTavloDebug)

} // namespace tavlo
