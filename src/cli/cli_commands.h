#pragma once

#include <QStringList>
#include <QTextStream>

namespace tavlo::cli {

// Runs one command line (the program name first) and returns the exit code:
// 0 done, 1 the command failed, 2 the command line was wrong.
int RunCli(const QStringList& arguments, QTextStream& out, QTextStream& err);

} // namespace tavlo::cli
