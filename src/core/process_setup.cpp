#include "process_setup.h"

#include <QFileInfo>
#include <QtGlobal>

#include <malloc.h>
#include <sys/stat.h>

namespace tavlo {

void PrepareProcess() {
    // What the program writes (database, settings, logs, copies, backups)
    // is its user's alone, whatever the umask it was started with.
    ::umask(077);
    if (!qEnvironmentVariableIsSet("TZ") && QFileInfo::exists(QStringLiteral("/etc/localtime"))) {
        qputenv("TZ", ":/etc/localtime");
    }
    constexpr int kLargeBlock = 64 * 1024 * 1024;
    mallopt(M_MMAP_THRESHOLD, kLargeBlock);
    mallopt(M_TRIM_THRESHOLD, 2 * kLargeBlock);
}

} // namespace tavlo
