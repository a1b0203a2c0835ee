#pragma once

// The opening every command shares: its options, the data home and the member it acts for.

#include "managers/category_manager.h"
#include "services/tavlo_application.h"
#include "users/member.h"

#include <QCommandLineOption>
#include <QCommandLineParser>
#include <QDateTime>
#include <QStringList>
#include <QTextStream>

#include <functional>
#include <memory>
#include <optional>

namespace tavlo::cli {

inline constexpr int kDone = 0;
inline constexpr int kFailed = 1;
inline constexpr int kUsage = 2;

struct Context {
    QStringList args; // the command's own arguments, its name first
    QTextStream& out;
    QTextStream& err;
    bool stdinRead = false; // the one line of standard input is spent
};

extern const QCommandLineOption kUserOption;
extern const QCommandLineOption kPasswordStdin;

// Opens the data home as the program does: settings, configuration,
// database (created when missing) and the update scripts.
std::unique_ptr<TavloApplication> OpenStorage(Context& context);

// Parses a command's options; false (with the message written) on a bad one.
// Positional arguments are refused unless the command judges them itself.
bool ParseOptions(Context& context, QCommandLineParser& parser, bool positional = false);

// An option that takes a value.
void AddOption(QCommandLineParser& parser, const char* name, const char* description,
               const char* valueName);

void AddUserOptions(QCommandLineParser& parser);

// The password for a command: one line of standard input, or the variable. Standard
// input is read once; a second password of the same command comes from the variable.
std::optional<QString> ReadPassword(Context& context, const QCommandLineParser& parser,
                                    const char* variable);

// A required option's value, or the message and none.
std::optional<QString> Required(Context& context, const QCommandLineParser& parser,
                                const QString& option);

// Logs the named member in as the login window does; none (with the
// message written) for an unknown member or a wrong password.
std::unique_ptr<TMember> LogIn(Context& context, TavloApplication& app,
                               const QCommandLineParser& parser, const QString& name);

// Everything a command needs: options parsed, storage open, member logged in
// (for the commands that act for one). failure is the exit code when a step failed.
struct Session {
    std::unique_ptr<TavloApplication> app;
    std::unique_ptr<TMember> member;
    int failure = kDone;

    explicit operator bool() const { return failure == kDone; }
};

// Opens the storage and logs in the member named by the option.
Session LogInAs(Context& context, const QCommandLineParser& parser, const QString& option);

// Declares a command's own options and positional arguments.
using DeclareOptions = std::function<void(QCommandLineParser&)>;

// How a command reads its line and whom it acts for.
struct SessionRequest {
    DeclareOptions options = {};
    // Judges the parsed line before the storage opens (positional arguments, a
    // password on standard input): kDone goes on, anything else is the exit code.
    std::function<int(const QCommandLineParser&)> check = {};
    // Positional arguments are allowed; check judges them.
    bool positional = false;
    // The option naming the member: "user" (the member options are added), an option
    // the command declares itself, or none for a command that acts for nobody.
    const char* member = "user";
};

// The opening of a command: declares and parses its options, runs the check,
// opens the storage and logs the member in.
Session OpenSession(Context& context, QCommandLineParser& parser,
                    const SessionRequest& request = {});

// The same for the usual command: its own options, then --user.
Session OpenSession(Context& context, QCommandLineParser& parser, const DeclareOptions& options);

// The member's category of that title; none (message written) when there is none.
std::unique_ptr<TSubjectCategory> CategoryByTitle(Context& context, TavloApplication& app,
                                                  const QString& ownerId, const QString& title);

QString DateText(const QDateTime& value);

} // namespace tavlo::cli
