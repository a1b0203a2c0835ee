/*
 * Implements the contact commands: adding, listing, listing groups, vCard import and export,
 * deleting and editing. Each opens a member session, resolves a --group title through GroupOption
 * into the group's ECO_ID, and calls the application's AdbManager. GroupOption's three outcomes
 * (empty for no option, an ECO_ID, or nullopt after writing a message) let every command tell "no
 * group" from "bad group". Export writes the vCard bytes itself: it refuses symbolic links,
 * replaces an existing file only with --force and atomically, and creates a new file exclusively.
 */
#include "cli_families.h"
#include "cli_text.h"

#include "addressbook/adb_manager.h"
#include "core/user_files.h"

#include <QFile>
#include <QSaveFile>

#include <cerrno>
#include <fcntl.h>
#include <optional>
#include <sys/stat.h>
#include <unistd.h>

namespace tavlo::cli {

namespace {

// The group named by --group: its ECO_ID, empty without the option, none
// (message written) for an unknown group.
std::optional<QString> GroupOption(Context& context, const QCommandLineParser& parser,
                                   tavlo::AdbManager& book, const QString& owner) {
    // No --group gives an empty string, which callers pass on as "no group", unlike nullopt, which
    // means an error was already written.
    if (!parser.isSet(QStringLiteral("group"))) {
        return QString();
    }
    const QString title = parser.value(QStringLiteral("group"));
    // An empty title would match every group and pick the first.
    if (title.trimmed().isEmpty()) {
        context.err << "tavlo-cli " << context.args.value(0)
                    << ": --group is empty: give a group's title" << Qt::endl;
        return std::nullopt;
    }
    // Groups are looked up by title among this member's groups only.
    auto group = book.FindContactGroup({.ownerId = owner, .title = title});
    if (!group) {
        context.err << "tavlo-cli " << context.args.value(0) << ": unknown group '" << title << "'"
                    << Qt::endl;
        return std::nullopt;
    }
    return group->ECO_ID;
}

} // namespace

int ContactAdd(Context& context) {
    QCommandLineParser parser;
    const Session session = OpenSession(context, parser, [](QCommandLineParser& options) {
        AddOption(options, "first", "First name.", "F");
        AddOption(options, "last", "Last name.", "L");
        AddOption(options, "email", "E-mail.", "E");
        AddOption(options, "mobile", "Mobile phone.", "M");
        AddOption(options, "office", "Office phone.", "O");
        AddOption(options, "group", "Group title.", "G");
    });
    if (!session) {
        return session.failure;
    }
    // --first is the only required field; the others may stay empty.
    const auto first = Required(context, parser, QStringLiteral("first"));
    if (!first) {
        return kUsage;
    }
    tavlo::AdbManager* book = session.app->AdbManager();
    const QString owner = session.member->ECO_ID;
    const std::optional<QString> groupId = GroupOption(context, parser, *book, owner);
    // GroupOption has already written the message, so only the exit code is left.
    if (!groupId) {
        return kFailed;
    }
    TNewContactInput input;
    input.firstName = *first;
    input.lastName = parser.value(QStringLiteral("last"));
    input.email = parser.value(QStringLiteral("email"));
    input.mobilePhone = parser.value(QStringLiteral("mobile"));
    input.officePhone = parser.value(QStringLiteral("office"));
    input.groupId = *groupId;
    auto contact = book->AddContact(owner, input);
    // The new contact's UniqueID is printed so a script can use it with edit or delete.
    context.out << contact->UniqueID << '\n';
    return kDone;
}

int Contacts(Context& context) {
    QCommandLineParser parser;
    const Session session = OpenSession(context, parser, [](QCommandLineParser& options) {
        AddOption(options, "group", "Group title.", "G");
    });
    if (!session) {
        return session.failure;
    }
    tavlo::AdbManager* book = session.app->AdbManager();
    const QString owner = session.member->ECO_ID;
    const std::optional<QString> groupId = GroupOption(context, parser, *book, owner);
    if (!groupId) {
        return kFailed;
    }
    const auto rows = book->ListContactNodes({.ownerId = owner, .groupId = *groupId});
    if (rows) {
        for (const RContactNode& row : *rows) {
            // Each row: key, names, group, e-mail, mobile and work phone; an empty result prints
            // nothing and still succeeds.
            WriteRow(context.out, {row.Key, row.FirstName, row.LastName, row.GroupName, row.Email,
                                   row.MobilePhone, row.WorkPhone});
        }
    }
    return kDone;
}

int Groups(Context& context) {
    QCommandLineParser parser;
    const Session session = OpenSession(context, parser);
    if (!session) {
        return session.failure;
    }
    const auto rows = session.app->AdbManager()->ListGroupNodes(session.member->ECO_ID);
    if (rows) {
        for (const RContactNode& row : *rows) {
            // Group rows carry only their key and name.
            WriteRow(context.out, {row.Key, row.Name});
        }
    }
    return kDone;
}

int ContactsImport(Context& context) {
    QCommandLineParser parser;
    const Session session = OpenSession(
        context, parser,
        SessionRequest{
            .options =
                [](QCommandLineParser& options) {
                    options.addPositionalArgument(QStringLiteral("file"),
                                                  QStringLiteral("The vCard file."));
                    AddOption(options, "group", "Group title (else each card's category).", "G");
                },
            .check =
                [&context](const QCommandLineParser& options) {
                    // Exactly one vCard file; none or several give kUsage.
                    if (options.positionalArguments().size() != 1) {
                        context.err << "tavlo-cli contacts import: give one vCard file" << Qt::endl;
                        return kUsage;
                    }
                    return kDone;
                },
            .positional = true,
        });
    if (!session) {
        return session.failure;
    }
    tavlo::AdbManager* book = session.app->AdbManager();
    const QString owner = session.member->ECO_ID;
    const std::optional<QString> groupId = GroupOption(context, parser, *book, owner);
    if (!groupId) {
        return kFailed;
    }
    const QString path = parser.positionalArguments().constFirst();
    // Read whole before anything is stored; a device or a pipe is refused.
    const TUserFileRead read = ReadUserFile(path, kMaxVCardFileBytes, TOversize::Refuse);
    if (!read.Ok()) {
        // A failed read prints the path and the reader's error text and stores nothing.
        context.err << "tavlo-cli contacts import: " << path << ": " << read.error << Qt::endl;
        return kFailed;
    }
    // With an empty groupId the option's help says each card's own category decides the group.
    const TVCardImportReport report = book->ImportVCards(owner, read.bytes, *groupId);
    WriteRow(context.out, {QStringLiteral("imported"), QString::number(report.imported)});
    WriteRow(context.out, {QStringLiteral("updated"), QString::number(report.updated)});
    for (const TVCardError& skipped : report.skipped) {
        // Skipped cards are reported on standard error with their line number, the rest are still
        // stored.
        WriteRow(context.err, {QStringLiteral("skipped"),
                               QStringLiteral("line %1").arg(skipped.line), skipped.message});
    }
    if (report.Stopped()) {
        // After a stop, cards from stoppedAtLine on are not stored; earlier ones stay stored.
        WriteRow(context.err,
                 {QStringLiteral("stopped"), QStringLiteral("line %1").arg(report.stoppedAtLine),
                  QStringLiteral("nothing stored from here on: ") + report.stoppedBy});
    }
    // Any skipped card or a stop gives exit code 1, even when other cards were imported.
    return report.skipped.empty() && !report.Stopped() ? kDone : kFailed;
}

int ContactsExport(Context& context) {
    QCommandLineParser parser;
    const Session session = OpenSession(context, parser, [](QCommandLineParser& options) {
        AddOption(options, "to", "The vCard file to write.", "FILE");
        AddOption(options, "group", "Group title.", "G");
        AddOption(options, "version", "3.0 (default) or 4.0.", "V");
        options.addOption(QCommandLineOption(QStringLiteral("force"),
                                             QStringLiteral("Replace an existing file.")));
    });
    if (!session) {
        return session.failure;
    }
    const auto path = Required(context, parser, QStringLiteral("to"));
    if (!path) {
        return kUsage;
    }
    const QString version = parser.value(QStringLiteral("version"));
    // An empty --version is allowed and means 3.0; any other value than 3.0 or 4.0 is a usage
    // error.
    if (!version.isEmpty() && version != QLatin1String("3.0") && version != QLatin1String("4.0")) {
        context.err << "tavlo-cli contacts export: --version is 3.0 or 4.0" << Qt::endl;
        return kUsage;
    }
    tavlo::AdbManager* book = session.app->AdbManager();
    const QString owner = session.member->ECO_ID;
    const std::optional<QString> groupId = GroupOption(context, parser, *book, owner);
    if (!groupId) {
        return kFailed;
    }
    const QByteArray cards = book->ExportVCards(
        {.ownerId = owner,
         .groupId = *groupId,
         .version = version == QLatin1String("4.0") ? TVCardVersion::V40 : TVCardVersion::V30});
    const QByteArray native = QFile::encodeName(*path);
    struct stat existing {};
    // lstat, unlike stat, reports the link itself rather than what it points to, so the link test
    // below can see it.
    const bool exists = ::lstat(native.constData(), &existing) == 0;
    // A link is never written through: it could lead anywhere.
    if (exists && S_ISLNK(existing.st_mode)) {
        context.err << "tavlo-cli contacts export: " << *path
                    << " is a symbolic link; nothing was written" << Qt::endl;
        return kFailed;
    }
    if (exists && !parser.isSet(QStringLiteral("force"))) {
        context.err << "tavlo-cli contacts export: " << *path
                    << " exists already; give --force to replace it" << Qt::endl;
        return kFailed;
    }
    if (exists) {
        // Replaced whole or not at all.
        QSaveFile file(*path);
        if (!file.open(QIODevice::WriteOnly) || file.write(cards) != cards.size() ||
            !file.commit()) {
            context.err << "tavlo-cli contacts export: cannot write " << *path << Qt::endl;
            return kFailed;
        }
        return kDone;
    }
    // A new file: refused when a file or a link takes the name meanwhile.
    const int fd =
        ::open(native.constData(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666);
    bool written = fd >= 0;
    // Loops over partial writes until every byte is written; a write returning 0 is taken as
    // failure so the loop cannot spin.
    for (qsizetype done = 0; written && done < cards.size();) {
        const ssize_t n =
            ::write(fd, cards.constData() + done, static_cast<size_t>(cards.size() - done));
        // A write interrupted by a signal is retried with the same offset.
        if (n < 0 && errno == EINTR) {
            continue;
        }
        written = n > 0;
        done += written ? n : 0;
    }
    if (fd >= 0) {
        // fsync and close are always done on an opened descriptor; either failing marks the export
        // failed, and the half-written file this call created is removed.
        written = ::fsync(fd) == 0 && written;
        written = ::close(fd) == 0 && written;
        if (!written) {
            ::unlink(native.constData());
        }
    }
    if (!written) {
        context.err << "tavlo-cli contacts export: cannot write " << *path << Qt::endl;
        return kFailed;
    }
    return kDone;
}

namespace {

// The member's contact of that UniqueID; none (message written) otherwise.
std::unique_ptr<TContact> ContactOf(Context& context, tavlo::AdbManager& book,
                                    const QString& ownerId, const QString& uniqueId) {
    auto contact = book.FindContact({.ownerId = ownerId, .uniqueId = uniqueId});
    if (!contact) {
        context.err << "tavlo-cli " << context.args.value(0) << ": no contact '" << uniqueId << "'"
                    << Qt::endl;
    }
    return contact;
}

} // namespace

int ContactDelete(Context& context) {
    QCommandLineParser parser;
    const Session session = OpenSession(context, parser, [](QCommandLineParser& options) {
        AddOption(options, "id", "The contact's UniqueID.", "ID");
    });
    if (!session) {
        return session.failure;
    }
    const auto id = Required(context, parser, QStringLiteral("id"));
    if (!id) {
        return kUsage;
    }
    tavlo::AdbManager* book = session.app->AdbManager();
    const auto contact = ContactOf(context, *book, session.member->ECO_ID, *id);
    if (!contact) {
        return kFailed;
    }
    // DeleteContact takes a list row; only the ECO_ID and UniqueID are filled in.
    RContactNode row;
    row.EcoId = contact->ECO_ID;
    row.LoadKey = contact->UniqueID;
    if (!book->DeleteContact(row)) {
        context.err << "tavlo-cli contact delete: the contact could not be deleted" << Qt::endl;
        // A refused delete is reported here and ends with kFailed.
        return kFailed;
    }
    context.out << "deleted\n";
    return kDone;
}

int ContactEdit(Context& context) {
    // Each option sets one field; an option given empty clears its field.
    static const struct {
        const char* name;
        const char* description;
        std::optional<QString> TContactChanges::*field;
    } kFields[] = {
        {"first", "First name.", &TContactChanges::firstName},
        {"last", "Last name.", &TContactChanges::lastName},
        {"nick", "Nick name.", &TContactChanges::nickName},
        {"org", "Organization.", &TContactChanges::orgName},
        {"title", "Job title.", &TContactChanges::jobTitle},
        {"url", "Homepage.", &TContactChanges::url},
        {"note", "Notes.", &TContactChanges::note},
        {"email", "E-mail (the first).", &TContactChanges::email},
        {"mobile", "Mobile phone.", &TContactChanges::mobilePhone},
        {"office", "Office phone.", &TContactChanges::officePhone},
    };
    QCommandLineParser parser;
    const Session session = OpenSession(context, parser, [](QCommandLineParser& options) {
        AddOption(options, "id", "The contact's UniqueID.", "ID");
        for (const auto& field : kFields) {
            AddOption(options, field.name, field.description, "TEXT");
        }
        AddOption(options, "group", "Group title (empty: no group).", "G");
    });
    if (!session) {
        return session.failure;
    }
    const auto id = Required(context, parser, QStringLiteral("id"));
    if (!id) {
        return kUsage;
    }
    TContactChanges changes;
    bool any = false;
    for (const auto& field : kFields) {
        const QString name = QLatin1String(field.name);
        if (parser.isSet(name)) {
            // A given option always sets the field: --nick "" stores an empty string and so clears
            // the nick name.
            changes.*field.field = parser.value(name);
            any = true;
        }
    }
    tavlo::AdbManager* book = session.app->AdbManager();
    const QString owner = session.member->ECO_ID;
    if (parser.isSet(QStringLiteral("group"))) {
        any = true;
        // An empty --group clears the group; GroupOption would reject an empty title, so this case
        // is handled before it.
        if (parser.value(QStringLiteral("group")).isEmpty()) {
            changes.groupId = QString();
        } else {
            const std::optional<QString> groupId = GroupOption(context, parser, *book, owner);
            if (!groupId) {
                return kFailed;
            }
            changes.groupId = *groupId;
        }
    }
    // Only --id without any field to change is a usage error.
    if (!any) {
        context.err << "tavlo-cli contact edit: give at least one field to change" << Qt::endl;
        return kUsage;
    }
    // Checked first so an unknown or foreign UniqueID gets the "no contact" message; a later
    // EditContact failure returns kFailed with no message from this code.
    if (!ContactOf(context, *book, owner, *id)) {
        return kFailed;
    }
    const auto contact = book->EditContact(owner, *id, changes);
    if (!contact) {
        return kFailed;
    }
    // Prints the edited contact's UniqueID on success.
    context.out << contact->UniqueID << '\n';
    return kDone;
}

} // namespace tavlo::cli
