/*
 * Provides the opening that every command shares. OpenSession works in a fixed order: the command
 * declares its options, --user and --password-stdin are added when the member option is "user",
 * the line is parsed, the command's check runs, and only then does OpenStorage open the data home,
 * followed by LogIn when a member is named. Each failure writes its message to the error stream
 * and becomes kUsage for a bad command line or kFailed for storage or login. Context carries the
 * streams and a flag that lets standard input be spent on one password only.
 */
#include "cli_session.h"

#include "cli_text.h"

#include "core/network_proxy.h"
#include "core/paths.h"
#include "core/secret_store.h"
#include "core/stored_date_time.h"
#include "users/user_manager.h"

#include <QCoreApplication>
#include <QFile>

#include <cstring>

namespace tavlo::cli {

const QCommandLineOption kUserOption(QStringLiteral("user"),
                                     QStringLiteral("The member (display name)."),
                                     QStringLiteral("NAME"));
const QCommandLineOption kPasswordStdin(QStringLiteral("password-stdin"),
                                        QStringLiteral("Read the password from standard input."));

std::unique_ptr<TavloApplication> OpenStorage(Context& context) {
    const QString home = DataHome();
    // The data folder is created before anything else; if that fails no application object is
    // built.
    if (!EnsureFolder(home)) {
        context.err << "tavlo-cli: cannot create the data folder " << home << Qt::endl;
        return nullptr;
    }
    // Blog passwords kept in the desktop's secret store are read from there;
    // the store is asked only when a command needs one.
    if (ProgramSecretStore() == nullptr) {
        SetProgramSecretStore(MakeDesktopSecretStore());
    }
    auto app = std::make_unique<TavloApplication>(home);
    // The lambda holds context by reference, so it is valid only while the Context outlives the
    // application.
    app->OnInfoMessage = [&context](const QString& text) { context.err << text << Qt::endl; };
    app->Initialise();
    // Initialise reports failure only through HasConnection; the reason is appended only when it
    // is not empty.
    if (!app->HasConnection()) {
        const QString reason = app->InitialiseError();
        context.err << "tavlo-cli: the database could not be opened"
                    << (reason.isEmpty() ? QString() : QLatin1String(": ") + reason) << Qt::endl;
        return nullptr;
    }
    // Upgrade scripts run only after the connection is confirmed and before any command touches
    // the data.
    app->RunStartupUpgrade();
    // The proxy set under Options serves the command line's calls as well.
    if (const TQelParams* params = app->Settings()) {
        SetProgramProxy(ProxyOfParams(*params));
    }
    return app;
}

bool ParseOptions(Context& context, QCommandLineParser& parser, bool positional) {
    // Single-dash words such as -user are read as long options rather than as the letters u, s, e
    // and r.
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    // parse, unlike process, returns on an error instead of ending the program, so the message can
    // name the command; context.args starts with the command name, which parse takes as the
    // program name.
    if (!parser.parse(context.args)) {
        context.err << "tavlo-cli " << context.args.value(0) << ": " << parser.errorText()
                    << Qt::endl;
        return false;
    }
    // Only the first unexpected argument is named.
    if (!positional && !parser.positionalArguments().isEmpty()) {
        context.err << "tavlo-cli " << context.args.value(0) << ": unexpected argument '"
                    << parser.positionalArguments().constFirst() << "'" << Qt::endl;
        return false;
    }
    return true;
}

void AddOption(QCommandLineParser& parser, const char* name, const char* description,
               const char* valueName) {
    parser.addOption({QLatin1String(name), QLatin1String(description), QLatin1String(valueName)});
}

void AddUserOptions(QCommandLineParser& parser) {
    parser.addOption(kUserOption);
    parser.addOption(kPasswordStdin);
}

std::optional<QString> ReadPassword(Context& context, const QCommandLineParser& parser,
                                    const char* variable) {
    QByteArray bytes;
    // Standard input is used once per Context; a later call with --password-stdin set falls
    // through to the environment variable.
    if (parser.isSet(kPasswordStdin) && !context.stdinRead) {
        context.stdinRead = true;
        QFile in;
        if (in.open(stdin, QIODevice::ReadOnly)) {
            bytes = in.readLine();
        }
        // Only trailing CR and LF are stripped, so "secret\r\n" becomes "secret" while other
        // spaces stay part of the password.
        while (bytes.endsWith('\n') || bytes.endsWith('\r')) {
            bytes.chop(1);
        }
    } else if (qEnvironmentVariableIsSet(variable)) {
        // The variable's value is used as it stands, without trimming.
        bytes = qgetenv(variable);
    } else {
        context.err << "tavlo-cli " << context.args.value(0) << ": no password given (set "
                    << variable << " or use --password-stdin)" << Qt::endl;
        return std::nullopt;
    }
    // A password of other bytes would be stored as replacement characters.
    if (!IsUtf8(bytes)) {
        context.err << "tavlo-cli " << context.args.value(0)
                    << ": the password is not valid UTF-8 text" << Qt::endl;
        return std::nullopt;
    }
    return QString::fromUtf8(bytes);
}

std::optional<QString> Required(Context& context, const QCommandLineParser& parser,
                                const QString& option) {
    const QString value = parser.value(option);
    // A whitespace-only value counts as missing, but a valid value is returned untrimmed.
    if (value.trimmed().isEmpty()) {
        context.err << "tavlo-cli " << context.args.value(0) << ": --" << option << " is required"
                    << Qt::endl;
        return std::nullopt;
    }
    return value;
}

std::unique_ptr<TMember> LogIn(Context& context, TavloApplication& app,
                               const QCommandLineParser& parser, const QString& name) {
    TUserManager& users = *app.UserManager();
    // Members are looked up by display name.
    auto member = users.FindMember({.displayName = name});
    if (!member) {
        context.err << "tavlo-cli " << context.args.value(0) << ": unknown user '" << name << "'"
                    << Qt::endl;
        return nullptr;
    }
    // Only the built-in demo member, known by its id, needs no password.
    if (!TUserManager::IsPasswordFree(*member)) {
        const auto password = ReadPassword(context, parser, "TAVLO_PASSWORD");
        if (!password) {
            return nullptr;
        }
        if (!users.VerifyPassword(*member, *password)) {
            context.err << "tavlo-cli " << context.args.value(0) << ": "
                        << QCoreApplication::translate("TfrmLogin",
                                                       "Password is error, please retry.")
                        << Qt::endl;
            return nullptr;
        }
    }
    // CurrentUser and LoginMember point into the returned member, so the caller must keep it alive
    // while the application uses them; Session holds both.
    app.LoggedIn = true;
    app.CurrentUserId = member->ECO_ID;
    app.CurrentMemberNo = member->MemberNo;
    app.CurrentUser = member.get();
    app.LoginMember = member.get();
    return member;
}

Session LogInAs(Context& context, const QCommandLineParser& parser, const QString& option) {
    Session session;
    // The name is checked before the storage opens, so a missing --user exits with kUsage without
    // touching the database.
    const auto name = Required(context, parser, option);
    if (!name) {
        session.failure = kUsage;
        return session;
    }
    session.app = OpenStorage(context);
    if (!session.app) {
        session.failure = kFailed;
        return session;
    }
    session.member = LogIn(context, *session.app, parser, *name);
    // On a failed login the opened application stays in the session while failure is set.
    if (!session.member) {
        session.failure = kFailed;
    }
    return session;
}

Session OpenSession(Context& context, QCommandLineParser& parser, const SessionRequest& request) {
    Session session;
    if (request.options) {
        request.options(parser);
    }
    // The strings are compared by content; any other name is an option the command declared
    // itself, so nothing is added.
    if (request.member != nullptr && std::strcmp(request.member, "user") == 0) {
        AddUserOptions(parser);
    }
    if (!ParseOptions(context, parser, request.positional)) {
        session.failure = kUsage;
        return session;
    }
    if (request.check) {
        // A non-kDone result from check becomes the exit code and nothing is opened.
        session.failure = request.check(parser);
        if (session.failure != kDone) {
            return session;
        }
    }
    if (request.member != nullptr) {
        return LogInAs(context, parser, QString::fromLatin1(request.member));
    }
    // With no member named, only the storage is opened.
    session.app = OpenStorage(context);
    if (!session.app) {
        session.failure = kFailed;
    }
    return session;
}

Session OpenSession(Context& context, QCommandLineParser& parser, const DeclareOptions& options) {
    // The member option keeps its default "user", so these commands get --user and require a
    // login.
    return OpenSession(context, parser, SessionRequest{.options = options});
}

std::unique_ptr<TSubjectCategory> CategoryByTitle(Context& context, TavloApplication& app,
                                                  const QString& ownerId, const QString& title) {
    // An empty title would match every category and pick the first.
    if (title.trimmed().isEmpty()) {
        context.err << "tavlo-cli " << context.args.value(0)
                    << ": --category is empty: give a category's title" << Qt::endl;
        return nullptr;
    }
    TCategoryFindCriteria criteria;
    // Only the given owner's categories are searched.
    criteria.ownerId = ownerId;
    criteria.title = title;
    auto category = app.SubjectCategoryManager()->FindCategory(criteria);
    if (!category) {
        context.err << "tavlo-cli " << context.args.value(0) << ": unknown category '" << title
                    << "'" << Qt::endl;
    }
    // On no match the message has already been written and null is returned.
    return category;
}

QString DateText(const QDateTime& value) {
    return FormatStoredDateTime(value);
}

} // namespace tavlo::cli
