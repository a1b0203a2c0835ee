#include "paths.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

namespace tavlo {

QString WithTrailingSlash(const QString& path) {
    QString result = path;
    while (result.endsWith(QLatin1Char('/')) && result.size() > 1) {
        result.chop(1);
    }
    if (!result.endsWith(QLatin1Char('/'))) {
        result += QLatin1Char('/');
    }
    return result;
}

QString DataHome() {
    const QString fromEnv = qEnvironmentVariable("TAVLO_HOME");
    if (!fromEnv.isEmpty()) {
        return WithTrailingSlash(QDir(fromEnv).absolutePath());
    }
    if (QCoreApplication::instance() != nullptr) {
        const QString programDir = QCoreApplication::applicationDirPath();
        if (QFileInfo::exists(programDir + QLatin1String("/tavlo.config"))) {
            return WithTrailingSlash(programDir);
        }
    }
    QString dataRoot = qEnvironmentVariable("XDG_DATA_HOME");
    if (dataRoot.isEmpty()) {
        dataRoot = QDir::homePath() + QLatin1String("/.local/share");
    }
    return WithTrailingSlash(dataRoot + QLatin1String("/TavloDesktop"));
}

bool EnsureFolder(const QString& path) {
    return QDir().mkpath(path) && QFileInfo(path).isDir();
}

QString StoredPathToNative(const QString& stored) {
    QString path = stored;
    path.replace(QLatin1Char('\\'), QLatin1Char('/'));
    return path;
}

QString JoinPath(const QString& first, const QString& second) {
    QString head = first;
    while (head.endsWith(QLatin1Char('/')) && head.size() > 1) {
        head.chop(1);
    }
    QString tail = second;
    while (tail.startsWith(QLatin1Char('/'))) {
        tail.remove(0, 1);
    }
    if (head.isEmpty()) {
        return tail;
    }
    if (tail.isEmpty()) {
        return head;
    }
    if (head == QLatin1String("/")) {
        return head + tail;
    }
    return head + QLatin1Char('/') + tail;
}

QString ProgramFile(const QString& relative, const QString& programDir) {
    const QString besideProgram = JoinPath(programDir, relative);
    if (QFileInfo::exists(besideProgram)) {
        return besideProgram;
    }
    const QString installed = QDir::cleanPath(
        JoinPath(programDir, JoinPath(QStringLiteral("../share/tavlo-desktop"), relative)));
    if (QFileInfo::exists(installed)) {
        return installed;
    }
    return besideProgram;
}

QString ProgramFile(const QString& relative) {
    return ProgramFile(relative, QCoreApplication::applicationDirPath());
}

} // namespace tavlo
