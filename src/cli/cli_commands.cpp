/*
 * Turns a tavlo-cli command line into one command run. Program options before the command name are
 * handled first: help, version and the data home, which is passed on through the TAVLO_HOME
 * environment variable. The command is the longest entry of the Commands table whose words begin
 * the arguments, and it runs with a Context of its own arguments and output streams that escape
 * control sequences. The same table drives the help listing. ETavloError and std::exception from a
 * command become one error line and exit code 1.
 */
#include "cli_commands.h"

#include "cli_families.h"
#include "cli_text.h"
#include "core/tavlo_error.h"

#include <QDir>

#include <functional>
#include <vector>

namespace tavlo::cli {

namespace {

// One entry of the command table: name is one or more space-separated words, run returns the exit
// code.
struct Command {
    const char* name;
    const char* summary;
    std::function<int(Context&)> run;
};

const std::vector<Command>& Commands() {
    // Built once on first use; its order is the order of the help listing, and matching looks at
    // every entry.
    static const std::vector<Command> commands = {
        {"info", "Open (or create) the data home and show where everything is kept", Info},
        {"user add", "Create a member (--name, --email, --sex male|female; password as below)",
         UserAdd},
        {"user list", "List the members", UserList},
        {"user delete", "Delete a member's row (--name; the member's password as below)",
         UserDelete},
        {"note add", "Add a note (--title [--content HTML] [--tags TEXT] [--category TITLE])",
         NoteAdd},
        {"note import",
         "Import HTML pages (exported notes among them) or text files as notes (FILE... "
         "[--tags TEXT] [--category TITLE]); exit 1 when a file failed",
         NoteImport},
        {"activity add",
         "Add an activity (--title [--parent TITLE] [--start/--end \"yyyy-MM-dd HH:mm\"] "
         "[--priority H|M|L] [--status N|I|C|O])",
         ActivityAdd},
        {"activity list", "Show the plan: activities and subjects in order [--tree]", ActivityList},
        {"activity move",
         "Move an item (--id UNIQUEID and one of --up, --down, --left, --right, --to PARENT_ID)",
         ActivityMove},
        {"activity done", "Complete an activity (--id UNIQUEID)", ActivityDone},
        {"tasks", "List the member's activities by end [--due overdue|today|week]", Tasks},
        {"document import", "Import a file as a document (--file PATH [--link] [--category TITLE])",
         DocumentImport},
        {"import files",
         "Import files as documents (PATH... [--copy|--link] [--category TITLE] [--tags TEXT]); "
         "exit 1 when one failed",
         ImportFiles},
        {"import folder",
         "Import a folder as documents (DIR [--create-categories] [--link-above MB | --copy] "
         "[--no-recursive] [--category TITLE] [--tags TEXT]); exit 1 when a file failed",
         ImportFolder},
        {"document export",
         "Export a document's description and file (--id UNIQUEID --to DIR); never overwrites",
         DocumentExport},
        {"list", "List notes|activities|documents [--search S] [--category TITLE] [--tag T]", List},
        {"search",
         "Find words in notes, activities, documents and contacts (QUERY... [--kind "
         "note|activity|document|clip|contact] [--limit N]; --reindex builds the index again)",
         Search},
        {"tags", "List the member's tags [--filter F]", Tags},
        {"categories", "Show the member's category tree", Categories},
        {"category add", "Add a category (--title [--parent TITLE])", CategoryAdd},
        {"contact add",
         "Add a contact (--first [--last] [--email] [--mobile] [--office] [--group])", ContactAdd},
        {"contact delete",
         "Delete a contact with its e-mails, phones, IMs, addresses (--id UNIQUEID)",
         ContactDelete},
        {"contact edit",
         "Change a contact (--id UNIQUEID [--first] [--last] [--nick] [--org] [--title] [--url] "
         "[--note] [--email] [--mobile] [--office] [--group G]; empty clears)",
         ContactEdit},
        {"contacts", "List the member's contacts [--group G]", Contacts},
        {"contacts import",
         "Import a vCard file (FILE.vcf [--group G]); skipped cards go to standard error",
         ContactsImport},
        {"contacts export",
         "Export contacts as vCard (--to FILE.vcf [--group G] [--version 3.0|4.0])",
         ContactsExport},
        {"groups", "List the member's contact groups", Groups},
        {"backup", "Back up the data for the member (--to DIR)", Backup},
        {"blog discover", "Read a blog's home page and RSD: engine, client type, endpoint (URL)",
         BlogDiscover},
        {"blog accounts", "List the member's blog accounts", BlogAccounts},
        {"blog account add",
         "Add a blog account (--url --name --login --type TITLE [--api URL]; the blog's password "
         "from $TAVLO_BLOG_PASSWORD or --password-stdin)",
         BlogAccountAdd},
        {"blog account delete", "Delete a blog account (--name; never the demo account)",
         BlogAccountDelete},
        {"publish",
         "Publish note|document|photo|audio|video|flash|clip|contact (--id UNIQUEID --account NAME "
         "[--category UID])",
         Publish},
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
        << "Commands acting for a member take --user NAME (the display name). The password\n"
        << "comes from $TAVLO_PASSWORD, or from standard input with --password-stdin; the\n"
        << "demo member needs none.\n\n"
        << "Commands:\n";
    for (const Command& command : Commands()) {
        // Names are padded to 14 characters but never cut, so a longer name such as "blog account
        // delete" pushes its summary further right.
        out << "  " << QString::fromLatin1(command.name).leftJustified(14) << ' ' << command.summary
            << '\n';
    }
}

} // namespace

int RunCli(const QStringList& arguments, QTextStream& rawOut, QTextStream& rawErr) {
    // Whatever a message quotes (a title, an answer of a web page, an
    // argument), no control sequence reaches the terminal.
    TerminalSafeDevice safeOut(rawOut);
    // A message is one line: a line break inside what it quotes is escaped.
    TerminalSafeDevice safeErr(rawErr, TerminalSafeDevice::TLineBreaks::LastOnly);
    QTextStream out(&safeOut);
    QTextStream err(&safeErr);
    // The first argument is the program name and is dropped.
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
                // mid(7) skips the seven characters of "--home=": "--home=/data" gives "/data".
                home = option.mid(7);
            } else if (!args.isEmpty()) {
                home = args.takeFirst();
            }
            // A missing value after --home, or a blank one, is a usage error.
            if (home.trimmed().isEmpty()) {
                err << "tavlo-cli: --home needs a folder" << Qt::endl;
                return kUsage;
            }
            // A relative folder is made absolute against the current directory before it is
            // stored.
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
    // The longest command name that the words begin with ("user add" before "user").
    const Command* found = nullptr;
    int words = 0;
    for (const Command& command : Commands()) {
        const QStringList name = QString::fromLatin1(command.name).split(QLatin1Char(' '));
        // Skips names longer than the remaining words or not longer than the best match so far, so
        // a longer matching name replaces a shorter one whatever the table order.
        if (name.size() > args.size() || name.size() <= words) {
            continue;
        }
        // Words must match exactly: "user add --name x" matches "user add" with 2 words.
        if (args.mid(0, name.size()) == name) {
            found = &command;
            words = static_cast<int>(name.size());
        }
    }
    if (found == nullptr) {
        // The message quotes two words when the second is not an option, e.g. "note foo";
        // otherwise just the first.
        const QString name = args.size() > 1 && !args.at(1).startsWith(QLatin1Char('-'))
                                 ? args.at(0) + QLatin1Char(' ') + args.at(1)
                                 : args.at(0);
        err << "tavlo-cli: unknown command '" << name << "'. Run 'tavlo-cli --help' for the list."
            << Qt::endl;
        return kUsage;
    }
    const QString name = QString::fromLatin1(found->name);
    // The parser sees the command name as one word, then the options.
    QStringList commandArgs = args.mid(words);
    commandArgs.prepend(name);
    Context context{commandArgs, out, err};
    try {
        return found->run(context);
    } catch (const ETavloError& e) {
        err << "tavlo-cli " << name << ": " << e.Message() << Qt::endl;
        return kFailed;
    } catch (const std::exception& e) {
        err << "tavlo-cli " << name << ": " << e.what() << Qt::endl;
        return kFailed;
    }
}

} // namespace tavlo::cli
