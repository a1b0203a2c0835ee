#include "process_setup.h"

#include <QFileInfo>
#include <QtGlobal>

#include <malloc.h>

namespace tavlo {

void PrepareProcess() {
    if (!qEnvironmentVariableIsSet("TZ") && QFileInfo::exists(QStringLiteral("/etc/localtime"))) {
        qputenv("TZ", ":/etc/localtime");
    }
    constexpr int kLargeBlock = 64 * 1024 * 1024;
    mallopt(M_MMAP_THRESHOLD, kLargeBlock);
    mallopt(M_TRIM_THRESHOLD, 2 * kLargeBlock);
}

} // namespace tavlo
