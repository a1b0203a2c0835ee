#include "cli_commands.h"

#include "core/paths.h"
#include "core/tavlo_application.h"
#include "core/tavlo_error.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QDir>

#include <functional>
#include <memory>
#include <vector>

namespace tavlo::cli {

namespace {

constexpr int kDone = 0;
constexpr int kFailed = 1;
constexpr int kUsage = 2;

struct Context {
    QStringList args; // the command's own arguments, its name first
    QTextStream& out;
    QTextStream& err;
};

struct Command {
    const char* name;
    const char* summary;
    std::function<int(Context&)> run;
};

// Opens the data home as the program does: settings, configuration,
// database (created when missing) and the update scripts.
std::unique_ptr<TavloApplication> OpenStorage(Context& context) {
    const QString home = DataHome();
    if (!EnsureFolder(home)) {
        context.err << "tavlo-cli: cannot create the data folder " << home << Qt::endl;
        return nullptr;
    }
    auto app = std::make_unique<TavloApplication>(home);
    app->OnInfoMessage = [&context](const QString& text) { context.err << text << Qt::endl; };
    app->Initialise();
    if (!app->HasConnection()) {
        const QString reason = app->InitialiseError();
        context.err << "tavlo-cli: the database could not be opened"
                    << (reason.isEmpty() ? QString() : QLatin1String(": ") + reason) << Qt::endl;
        return nullptr;
    }
    app->RunStartupUpgrade();
    return app;
}

// Parses a command's options; false (with the message written) on a bad one.
bool ParseOptions(Context& context, QCommandLineParser& parser) {
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    if (!parser.parse(context.args)) {
        context.err << "tavlo-cli " << context.args.value(0) << ": " << parser.errorText()
                    << Qt::endl;
        return false;
    }
    if (!parser.positionalArguments().isEmpty()) {
        context.err << "tavlo-cli " << context.args.value(0) << ": unexpected argument '"
                    << parser.positionalArguments().constFirst() << "'" << Qt::endl;
        return false;
    }
    return true;
}

int Info(Context& context) {
    QCommandLineParser parser;
    if (!ParseOptions(context, parser)) {
        return kUsage;
    }
    auto app = OpenStorage(context);
    if (!app) {
        return kFailed;
    }
    DbConnectionManager* db = app->ConnectionManager();
    const auto tables =
        db->OpenQuery(QStringLiteral("select count(*) as n from sqlite_master where type = 'table' "
                                     "and name not like 'sqlite_%'"));
    context.out << "DataHome\t" << QDir::toNativeSeparators(app->AppDir) << '\n'
                << "ConfigFile\t" << db->Config().FileName() << '\n'
                << "Database\t" << db->Connection()->GetConnectionString() << '\n'
                << "SettingsFile\t" << app->SettingsStore()->IniFileName() << '\n'
                << "Tables\t" << tables->ValueAsInteger(0) << '\n';
    return kDone;
}

const std::vector<Command>& Commands() {
    static const std::vector<Command> commands = {
        {"info", "Open (or create) the data home and show where everything is kept", Info},
    };
    return commands;
}

void PrintHelp(QTextStream& out) {
    out << "Usage: tavlo-cli [--home DIR] COMMAND [OPTIONS]\n\n"
        << "Works on the data home: $TAVLO_HOME, a portable folder, or "
           "~/.local/share/TavloDesktop.\n\n"
        << "Options:\n"
        << "  --home DIR   use DIR as the data home\n"
        << "  --help       show this help\n"
        << "  --version    show the version\n\n"
        << "Commands:\n";
    for (const Command& command : Commands()) {
        out << "  " << QString::fromLatin1(command.name).leftJustified(10) << ' ' << command.summary
            << '\n';
    }
}

} // namespace

int RunCli(const QStringList& arguments, QTextStream& out, QTextStream& err) {
    QStringList args = arguments.mid(1);
    // Options before the command name belong to the program.
    while (!args.isEmpty() && args.constFirst().startsWith(QLatin1Char('-'))) {
        const QString option = args.takeFirst();
        if (option == QLatin1String("--help") || option == QLatin1String("-h")) {
            PrintHelp(out);
            return kDone;
        }
        if (option == QLatin1String("--version")) {
            out << "tavlo-cli " << TAVLO_VERSION << '\n';
            return kDone;
        }
        if (option == QLatin1String("--home") || option.startsWith(QLatin1String("--home="))) {
            QString home;
            if (option.startsWith(QLatin1String("--home="))) {
                home = option.mid(7);
            } else if (!args.isEmpty()) {
                home = args.takeFirst();
            }
            if (home.trimmed().isEmpty()) {
                err << "tavlo-cli: --home needs a folder" << Qt::endl;
                return kUsage;
            }
            qputenv("TAVLO_HOME", QDir(home).absolutePath().toLocal8Bit());
            continue;
        }
        err << "tavlo-cli: unknown option '" << option << "'. Run 'tavlo-cli --help' for the list."
            << Qt::endl;
        return kUsage;
    }
    if (args.isEmpty()) {
        err << "tavlo-cli: no command given. Run 'tavlo-cli --help' for the list." << Qt::endl;
        return kUsage;
    }
    const QString name = args.constFirst();
    for (const Command& command : Commands()) {
        if (name == QLatin1String(command.name)) {
            Context context{args, out, err};
            try {
                return command.run(context);
            } catch (const ETavloError& e) {
                err << "tavlo-cli " << name << ": " << e.Message() << Qt::endl;
                return kFailed;
            } catch (const std::exception& e) {
                err << "tavlo-cli " << name << ": " << e.what() << Qt::endl;
                return kFailed;
            }
        }
    }
    err << "tavlo-cli: unknown command '" << name << "'. Run 'tavlo-cli --help' for the list."
        << Qt::endl;
    return kUsage;
}

} // namespace tavlo::cli
