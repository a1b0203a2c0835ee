#include "cli_commands.h"

#include "core/process_setup.h"

#include <QCoreApplication>

#include <cstdio>

int main(int argc, char* argv[]) {
    tavlo::PrepareProcess();
    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("tavlo-cli"));
    QCoreApplication::setApplicationVersion(QStringLiteral(TAVLO_VERSION));
    QTextStream out(stdout);
    QTextStream err(stderr);
    const int code = tavlo::cli::RunCli(QCoreApplication::arguments(), out, err);
    out.flush();
    err.flush();
    return code;
}
