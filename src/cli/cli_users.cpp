/*
 * Implements the user add, list and delete commands of the command-line tool. Each command builds
 * its own QCommandLineParser and describes its options, and for add a check, in a SessionRequest.
 * It hands both to OpenSession; a falsy Session ends the command with its failure code, otherwise
 * the user manager of the session's application does the work. Result rows go through WriteRow, so
 * data from members is escaped and tab-separated.
 */
#include "cli_families.h"
#include "cli_text.h"

#include "users/user_manager.h"

#include <QCoreApplication>

namespace tavlo::cli {

int UserAdd(Context& context) {
    QCommandLineParser parser;
    // Set by the check callback, which returns kDone only once this holds a value; the later
    // *password reads rely on the session having passed that check.
    std::optional<QString> password;
    // A null member means no member logs in for this command, unlike delete, which names the
    // "name" option.
    SessionRequest request{.member = nullptr};
    request.options = [](QCommandLineParser& options) {
        AddOption(options, "name", "Display name.", "N");
        AddOption(options, "email", "E-mail.", "E");
        AddOption(options, "sex", "male or female.", "S");
        options.addOption(kPasswordStdin);
    };
    // A wrong line or no password fails before the storage is touched.
    request.check = [&](const QCommandLineParser& options) {
        password = ReadPassword(context, options, "TAVLO_PASSWORD");
        return password ? kDone : kUsage;
    };
    const Session session = OpenSession(context, parser, request);
    if (!session) {
        return session.failure;
    }
    // The password read once fills both of the input's password positions.
    TNewUserInput input{parser.value(QStringLiteral("name")), parser.value(QStringLiteral("email")),
                        *password, *password, parser.value(QStringLiteral("sex"))};
    TUserCheck check;
    auto member = session.app->UserManager()->CreateMember(input, &check);
    if (!member) {
        // When CreateMember returns nothing, the reason it left in check.message goes to stderr.
        context.err << "tavlo-cli user add: " << check.message << Qt::endl;
        return kFailed;
    }
    WriteRow(context.out, {member->MemberNo, member->DisplayName, member->UniqueID});
    return kDone;
}

int UserList(Context& context) {
    QCommandLineParser parser;
    const Session session = OpenSession(context, parser, {.member = nullptr});
    if (!session) {
        return session.failure;
    }
    TUserManager& users = *session.app->UserManager();
    const auto& members = users.LoadMembers();
    // A null result from LoadMembers prints no rows and still returns kDone.
    if (members) {
        for (const auto& member : *members) {
            WriteRow(context.out, {member->MemberNo, member->DisplayName, member->Email,
                                   member->Gender, member->Status});
        }
    }
    return kDone;
}

int UserDelete(Context& context) {
    QCommandLineParser parser;
    // The member to delete logs in by --name.
    SessionRequest request{.member = "name"};
    request.options = [](QCommandLineParser& options) {
        AddOption(options, "name", "Display name.", "N");
        options.addOption(kPasswordStdin);
    };
    const Session session = OpenSession(context, parser, request);
    if (!session) {
        return session.failure;
    }
    session.app->UserManager()->DeleteMember(*session.member);
    // The text reuses the translation context of the settings screen, so its existing translation
    // is shown.
    context.out << QCoreApplication::translate("TUserSetting",
                                               "User selected has been deleted successfully.")
                << '\n';
    return kDone;
}

} // namespace tavlo::cli
