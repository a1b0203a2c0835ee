/*
 * Entry point of tavlo-cli: prepares the process, refuses any argument that is not valid UTF-8
 * with the usage code, then runs the command through RunCli on stdout and stderr and returns its
 * code.
 */
#include "cli_commands.h"
#include "cli_session.h"
#include "cli_text.h"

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
    // Bytes that are not UTF-8 would be stored as replacement characters.
    for (int i = 1; i < argc; ++i) {
        // Checked on the raw argv bytes before QCoreApplication::arguments() decodes them;
        // argument 0 is skipped.
        if (!tavlo::cli::IsUtf8(argv[i])) {
            err << "tavlo-cli: argument " << i
                << " is not valid UTF-8 text; nothing was done. Check the terminal's encoding."
                << Qt::endl;
            return tavlo::cli::kUsage;
        }
    }
    const int code = tavlo::cli::RunCli(QCoreApplication::arguments(), out, err);
    out.flush();
    err.flush();
    return code;
}
