#include "cli_commands.h"

#include "addressbook/adb_manager.h"
#include "addressbook/address_book.h"
#include "blog/blog_discovery.h"
#include "blog/blog_service.h"
#include "blog/blog_service_manager.h"
#include "blog/publish_thread.h"
#include "core/paths.h"
#include "core/sql_text.h"
#include "core/stored_date_time.h"
#include "core/tavlo_error.h"
#include "managers/category_manager.h"
#include "managers/data_manager.h"
#include "managers/item_store.h"
#include "managers/micro_manager.h"
#include "managers/tag_manager.h"
#include "managers/utilities.h"
#include "services/tavlo_application.h"
#include "users/user_manager.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QDir>

#include <QEventLoop>
#include <QHash>
#include <QSet>

#include <functional>
#include <memory>
#include <optional>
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

// ------------------------------------------------------------ acting members

const QCommandLineOption kUserOption(QStringLiteral("user"),
                                     QStringLiteral("The member (display name)."),
                                     QStringLiteral("NAME"));
const QCommandLineOption kPasswordStdin(QStringLiteral("password-stdin"),
                                        QStringLiteral("Read the password from standard input."));

// An option that takes a value.
void AddOption(QCommandLineParser& parser, const char* name, const char* description,
               const char* valueName) {
    parser.addOption({QLatin1String(name), QLatin1String(description), QLatin1String(valueName)});
}

void AddUserOptions(QCommandLineParser& parser) {
    parser.addOption(kUserOption);
    parser.addOption(kPasswordStdin);
}

// The password for a command: one line of standard input, or $TAVLO_PASSWORD.
std::optional<QString> ReadPassword(Context& context, const QCommandLineParser& parser,
                                    const char* variable, bool stdinTaken = false) {
    if (parser.isSet(kPasswordStdin) && !stdinTaken) {
        QTextStream in(stdin);
        return in.readLine();
    }
    if (qEnvironmentVariableIsSet(variable)) {
        return qEnvironmentVariable(variable);
    }
    context.err << "tavlo-cli " << context.args.value(0) << ": no password given (set " << variable
                << " or use --password-stdin)" << Qt::endl;
    return std::nullopt;
}

// A required option's value, or the message and none.
std::optional<QString> Required(Context& context, const QCommandLineParser& parser,
                                const QString& option) {
    const QString value = parser.value(option);
    if (value.trimmed().isEmpty()) {
        context.err << "tavlo-cli " << context.args.value(0) << ": --" << option << " is required"
                    << Qt::endl;
        return std::nullopt;
    }
    return value;
}

// Logs the named member in as the login window does; none (with the
// message written) for an unknown member or a wrong password.
std::unique_ptr<TMember> LogIn(Context& context, TavloApplication& app,
                               const QCommandLineParser& parser, const QString& name,
                               bool stdinTaken = false) {
    TUserManager& users = *app.UserManager();
    auto member = users.FindMember(QString(), QString(), name, QString());
    if (!member) {
        context.err << "tavlo-cli " << context.args.value(0) << ": unknown user '" << name << "'"
                    << Qt::endl;
        return nullptr;
    }
    if (member->DisplayName != TUserManager::DemoUserName()) {
        const auto password = ReadPassword(context, parser, "TAVLO_PASSWORD", stdinTaken);
        if (!password) {
            return nullptr;
        }
        if (!TUserManager::CheckPassword(*member, *password)) {
            context.err << "tavlo-cli " << context.args.value(0) << ": "
                        << QCoreApplication::translate("TfrmLogin",
                                                       "Password is error, please retry.")
                        << Qt::endl;
            return nullptr;
        }
    }
    app.LoggedIn = true;
    app.CurrentUserId = member->ECO_ID;
    app.CurrentMemberNo = member->MemberNo;
    app.CurrentUser = member.get();
    app.LoginMember = member.get();
    return member;
}

// Everything a member's command needs: options parsed, storage open, member logged in.
struct Session {
    std::unique_ptr<TavloApplication> app;
    std::unique_ptr<TMember> member;
    int failure = kDone;
};

// Opens the storage and logs in the member named by the option.
Session LogInAs(Context& context, const QCommandLineParser& parser, const QString& option,
                bool stdinTaken = false) {
    Session session;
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
    session.member = LogIn(context, *session.app, parser, *name, stdinTaken);
    if (!session.member) {
        session.failure = kFailed;
    }
    return session;
}

Session OpenSession(Context& context, QCommandLineParser& parser) {
    AddUserOptions(parser);
    if (!ParseOptions(context, parser)) {
        Session session;
        session.failure = kUsage;
        return session;
    }
    return LogInAs(context, parser, QStringLiteral("user"));
}

// The member's category of that title; none (message written) when there is none.
std::unique_ptr<TSubjectCategory> CategoryByTitle(Context& context, TavloApplication& app,
                                                  const QString& ownerId, const QString& title) {
    TCategoryFindCriteria criteria;
    criteria.ownerId = ownerId;
    criteria.title = title;
    auto category = app.SubjectCategoryManager()->FindCategory(criteria);
    if (!category) {
        context.err << "tavlo-cli " << context.args.value(0) << ": unknown category '" << title
                    << "'" << Qt::endl;
    }
    return category;
}

QString DateText(const QDateTime& value) {
    return FormatStoredDateTime(value);
}

// ------------------------------------------------------------------ commands

int UserAdd(Context& context) {
    QCommandLineParser parser;
    AddOption(parser, "name", "Display name.", "N");
    AddOption(parser, "email", "E-mail.", "E");
    AddOption(parser, "sex", "male or female.", "S");
    parser.addOption(kPasswordStdin);
    if (!ParseOptions(context, parser)) {
        return kUsage;
    }
    const auto password = ReadPassword(context, parser, "TAVLO_PASSWORD");
    if (!password) {
        return kUsage;
    }
    auto app = OpenStorage(context);
    if (!app) {
        return kFailed;
    }
    TNewUserInput input{parser.value(QStringLiteral("name")), parser.value(QStringLiteral("email")),
                        *password, *password, parser.value(QStringLiteral("sex"))};
    TUserCheck check;
    auto member = app->UserManager()->CreateMember(input, &check);
    if (!member) {
        context.err << "tavlo-cli user add: " << check.message << Qt::endl;
        return kFailed;
    }
    context.out << member->MemberNo << '\t' << member->DisplayName << '\t' << member->UniqueID
                << '\n';
    return kDone;
}

int UserList(Context& context) {
    QCommandLineParser parser;
    if (!ParseOptions(context, parser)) {
        return kUsage;
    }
    auto app = OpenStorage(context);
    if (!app) {
        return kFailed;
    }
    TUserManager& users = *app->UserManager();
    const auto& members = users.LoadMembers();
    if (members) {
        for (const auto& member : *members) {
            context.out << member->MemberNo << '\t' << member->DisplayName << '\t' << member->Email
                        << '\t' << member->Gender << '\t' << member->Status << '\n';
        }
    }
    return kDone;
}

int UserDelete(Context& context) {
    QCommandLineParser parser;
    AddOption(parser, "name", "Display name.", "N");
    parser.addOption(kPasswordStdin);
    if (!ParseOptions(context, parser)) {
        return kUsage;
    }
    Session session = LogInAs(context, parser, QStringLiteral("name"));
    if (session.failure != kDone) {
        return session.failure;
    }
    session.app->UserManager()->DeleteMember(*session.member);
    context.out << QCoreApplication::translate("TUserSetting",
                                               "User selected has been deleted successfully.")
                << '\n';
    return kDone;
}

int NoteAdd(Context& context) {
    QCommandLineParser parser;
    AddOption(parser, "title", "Title.", "T");
    AddOption(parser, "content", "HTML body.", "HTML");
    AddOption(parser, "tags", "Tag text.", "TEXT");
    AddOption(parser, "category", "Category title.", "TITLE");
    Session session = OpenSession(context, parser);
    if (session.failure != kDone) {
        return session.failure;
    }
    const auto title = Required(context, parser, QStringLiteral("title"));
    if (!title) {
        return kUsage;
    }
    TPost note;
    note.Title = *title;
    note.Content = parser.value(QStringLiteral("content"));
    note.Owner = session.member->ECO_ID;
    note.PostType = QStringLiteral("P");
    if (parser.isSet(QStringLiteral("category"))) {
        auto category = CategoryByTitle(context, *session.app, note.Owner,
                                        parser.value(QStringLiteral("category")));
        if (!category) {
            return kFailed;
        }
        note.SubjectCategory = category->ECO_ID;
    }
    session.app->ItemStore()->StoreNewPost(note, parser.value(QStringLiteral("tags")), note.Owner);
    context.out << note.UniqueID << '\n';
    return kDone;
}

int ActivityAdd(Context& context) {
    QCommandLineParser parser;
    AddOption(parser, "title", "Title.", "T");
    AddOption(parser, "parent", "Parent item title.", "TITLE");
    AddOption(parser, "start", "Start.", "yyyy-MM-dd HH:mm");
    AddOption(parser, "end", "End.", "yyyy-MM-dd HH:mm");
    AddOption(parser, "priority", "H, M or L.", "P");
    AddOption(parser, "status", "N, I, C or O.", "S");
    AddOption(parser, "tags", "Tag text.", "TEXT");
    Session session = OpenSession(context, parser);
    if (session.failure != kDone) {
        return session.failure;
    }
    const auto title = Required(context, parser, QStringLiteral("title"));
    if (!title) {
        return kUsage;
    }
    TPost activity;
    activity.Title = *title;
    activity.Owner = session.member->ECO_ID;
    activity.PostType = QStringLiteral("T");
    const auto dateOf = [&](const char* option, QDateTime& target) {
        const QString text = parser.value(QLatin1String(option)).trimmed();
        if (text.isEmpty()) {
            return true;
        }
        target = QDateTime::fromString(text, QStringLiteral("yyyy-MM-dd HH:mm"));
        if (!target.isValid()) {
            context.err << "tavlo-cli activity add: --" << option << " must be \"yyyy-MM-dd HH:mm\""
                        << Qt::endl;
            return false;
        }
        return true;
    };
    if (!dateOf("start", activity.StartDate) || !dateOf("end", activity.EndDate)) {
        return kUsage;
    }
    const auto codeOf = [&](const char* option, const QStringList& allowed, QString& target) {
        const QString code = parser.value(QLatin1String(option)).trimmed().toUpper();
        if (!code.isEmpty() && !allowed.contains(code)) {
            context.err << "tavlo-cli activity add: --" << option << " must be one of "
                        << allowed.join(QLatin1String(", ")) << Qt::endl;
            return false;
        }
        target = code;
        return true;
    };
    if (!codeOf("priority", {QStringLiteral("H"), QStringLiteral("M"), QStringLiteral("L")},
                activity.Priority) ||
        !codeOf(
            "status",
            {QStringLiteral("N"), QStringLiteral("I"), QStringLiteral("C"), QStringLiteral("O")},
            activity.Status)) {
        return kUsage;
    }
    TMicroManager* content = session.app->MicroManager();
    content->EnsureActivitiesRoot(activity.Owner);
    std::unique_ptr<TMicroContent> parent;
    if (parser.isSet(QStringLiteral("parent"))) {
        parent = content->FindContent(nkActivity, activity.Owner, QString(), QString(),
                                      parser.value(QStringLiteral("parent")), QString(), QString());
        if (!parent) {
            context.err << "tavlo-cli activity add: unknown parent '"
                        << parser.value(QStringLiteral("parent")) << "'" << Qt::endl;
            return kFailed;
        }
    } else {
        parent = content->FindContent(nkActivity, activity.Owner, QStringLiteral("1"), QString(),
                                      QString(), QString(), QString());
    }
    activity.ParentPost = parent ? parent->ECO_ID : QString();
    session.app->ItemStore()->StoreNewPost(activity, parser.value(QStringLiteral("tags")),
                                           activity.Owner);
    context.out << activity.UniqueID << '\n';
    return kDone;
}

int List(Context& context) {
    QCommandLineParser parser;
    AddOption(parser, "search", "Search text.", "S");
    AddOption(parser, "category", "Category title.", "TITLE");
    AddOption(parser, "tag", "Tag title.", "T");
    parser.addPositionalArgument(QStringLiteral("what"),
                                 QStringLiteral("notes, activities or documents"));
    AddUserOptions(parser);
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    if (!parser.parse(context.args)) {
        context.err << "tavlo-cli list: " << parser.errorText() << Qt::endl;
        return kUsage;
    }
    const QStringList what = parser.positionalArguments();
    const QStringList kinds = {QStringLiteral("notes"), QStringLiteral("activities"),
                               QStringLiteral("documents")};
    if (what.size() != 1 || !kinds.contains(what.constFirst())) {
        context.err << "tavlo-cli list: say what to list: notes, activities or documents"
                    << Qt::endl;
        return kUsage;
    }
    Session session = LogInAs(context, parser, QStringLiteral("user"));
    if (session.failure != kDone) {
        return session.failure;
    }
    TavloApplication* app = session.app.get();
    TMember* member = session.member.get();
    TMicroManager* content = app->MicroManager();
    const QString search = parser.value(QStringLiteral("search"));
    QString categoryId;
    if (parser.isSet(QStringLiteral("category"))) {
        auto category = CategoryByTitle(context, *app, member->ECO_ID,
                                        parser.value(QStringLiteral("category")));
        if (!category) {
            return kFailed;
        }
        categoryId = category->ECO_ID;
    }
    const bool byTag = parser.isSet(QStringLiteral("tag"));
    const QString tag = parser.value(QStringLiteral("tag"));
    TNodeList nodes;
    if (what.constFirst() == QLatin1String("documents")) {
        const unsigned mode = byTag ? nmTag : (categoryId.isEmpty() ? 0U : unsigned(nmCategory));
        nodes = content->GetDocumentNodes(member->ECO_ID, search, categoryId, mode,
                                          kAllContentTypes, tag);
        if (byTag && !categoryId.isEmpty() && nodes) {
            // Both filters: keep the tagged documents that also lie in the category.
            const auto inCategory = content->GetDocumentNodes(
                member->ECO_ID, search, categoryId, nmCategory, kAllContentTypes, QString());
            QSet<QString> keep;
            if (inCategory) {
                for (const auto& node : *inCategory) {
                    keep.insert(node.EcoId);
                }
            }
            std::erase_if(*nodes,
                          [&](const MicroContentNode& node) { return !keep.contains(node.EcoId); });
        }
    } else {
        const bool notes = what.constFirst() == QLatin1String("notes");
        QStringList conditions;
        if (!notes) {
            conditions.append(TMicroManager::ActivityCondition());
        }
        if (byTag) {
            conditions.append(TMicroManager::TagCondition(mtPost, tag));
        }
        if (!categoryId.isEmpty()) {
            conditions.append(content->CategoryCondition(nkNote, categoryId));
        }
        nodes = content->GetPostNodes(member->ECO_ID, notes ? ptNotes : ptWorkItems,
                                      conditions.join(QLatin1String(" and ")), search,
                                      kAllContentTypes);
    }
    if (nodes) {
        for (const MicroContentNode& node : *nodes) {
            const QString tags =
                content->GetContentTagText(node.Kind == nkActivity ? int(nkNote) : int(node.Kind),
                                           QString(), QString(), QString(), node.EcoId);
            context.out << node.UniqueId << '\t' << NodeKindText(node.Kind) << '\t' << node.Title
                        << '\t' << node.CategoryTitle << '\t' << tags << '\t'
                        << DateText(node.Created) << '\t' << DateText(node.Modified) << '\n';
        }
    }
    return kDone;
}

int Tags(Context& context) {
    QCommandLineParser parser;
    AddOption(parser, "filter", "Part of the title.", "F");
    Session session = OpenSession(context, parser);
    if (session.failure != kDone) {
        return session.failure;
    }
    const auto tags = session.app->TagManager()->GetMemberTags(
        session.member->ECO_ID, parser.value(QStringLiteral("filter")));
    if (tags) {
        for (const TagNode& tag : *tags) {
            context.out << tag.Title << '\t' << DateText(tag.LastUsed) << '\n';
        }
    }
    return kDone;
}

void PrintCategory(Context& context, TSubjectCategory& category, int depth, QSet<QString>& seen) {
    if (seen.contains(category.ECO_ID)) {
        return; // a tree stored with a cycle: the repeated node is left out
    }
    seen.insert(category.ECO_ID);
    context.out << QString(depth * 2, QLatin1Char(' ')) << category.Title << '\n';
    auto children = category.GetChildren();
    if (children) {
        for (auto& child : *children) {
            PrintCategory(context, *child, depth + 1, seen);
        }
    }
}

int Categories(Context& context) {
    QCommandLineParser parser;
    Session session = OpenSession(context, parser);
    if (session.failure != kDone) {
        return session.failure;
    }
    auto root =
        session.app->SubjectCategoryManager()->GetMemberRootCategory(session.member->ECO_ID);
    if (root) {
        QSet<QString> seen;
        PrintCategory(context, *root, 0, seen);
    }
    return kDone;
}

int CategoryAdd(Context& context) {
    QCommandLineParser parser;
    AddOption(parser, "title", "Title.", "T");
    AddOption(parser, "parent", "Parent category title.", "TITLE");
    Session session = OpenSession(context, parser);
    if (session.failure != kDone) {
        return session.failure;
    }
    const auto title = Required(context, parser, QStringLiteral("title"));
    if (!title) {
        return kUsage;
    }
    TSubjectCategoryManager* categories = session.app->SubjectCategoryManager();
    std::unique_ptr<TSubjectCategory> parent;
    if (parser.isSet(QStringLiteral("parent"))) {
        parent = CategoryByTitle(context, *session.app, session.member->ECO_ID,
                                 parser.value(QStringLiteral("parent")));
        if (!parent) {
            return kFailed;
        }
    } else {
        parent = categories->GetMemberRootCategory(session.member->ECO_ID);
    }
    auto category = categories->AddCategory(session.member->ECO_ID, parent.get(), *title);
    context.out << category->UniqueID << '\n';
    return kDone;
}

int ContactAdd(Context& context) {
    QCommandLineParser parser;
    AddOption(parser, "first", "First name.", "F");
    AddOption(parser, "last", "Last name.", "L");
    AddOption(parser, "email", "E-mail.", "E");
    AddOption(parser, "mobile", "Mobile phone.", "M");
    AddOption(parser, "office", "Office phone.", "O");
    AddOption(parser, "group", "Group title.", "G");
    Session session = OpenSession(context, parser);
    if (session.failure != kDone) {
        return session.failure;
    }
    const auto first = Required(context, parser, QStringLiteral("first"));
    if (!first) {
        return kUsage;
    }
    tavlo::AdbManager* book = session.app->AdbManager();
    const QString owner = session.member->ECO_ID;
    QString groupId;
    if (parser.isSet(QStringLiteral("group"))) {
        auto group = book->FindContactGroup(owner, parser.value(QStringLiteral("group")), QString(),
                                            QString());
        if (!group) {
            context.err << "tavlo-cli contact add: unknown group '"
                        << parser.value(QStringLiteral("group")) << "'" << Qt::endl;
            return kFailed;
        }
        groupId = group->ECO_ID;
    }
    TNewContactInput input;
    input.firstName = *first;
    input.lastName = parser.value(QStringLiteral("last"));
    input.email = parser.value(QStringLiteral("email"));
    input.mobilePhone = parser.value(QStringLiteral("mobile"));
    input.officePhone = parser.value(QStringLiteral("office"));
    input.groupId = groupId;
    auto contact = book->AddContact(owner, input);
    context.out << contact->UniqueID << '\n';
    return kDone;
}

int Contacts(Context& context) {
    QCommandLineParser parser;
    AddOption(parser, "group", "Group title.", "G");
    Session session = OpenSession(context, parser);
    if (session.failure != kDone) {
        return session.failure;
    }
    tavlo::AdbManager* book = session.app->AdbManager();
    const QString owner = session.member->ECO_ID;
    QString groupId;
    if (parser.isSet(QStringLiteral("group"))) {
        auto group = book->FindContactGroup(owner, parser.value(QStringLiteral("group")), QString(),
                                            QString());
        if (!group) {
            context.err << "tavlo-cli contacts: unknown group '"
                        << parser.value(QStringLiteral("group")) << "'" << Qt::endl;
            return kFailed;
        }
        groupId = group->ECO_ID;
    }
    const auto rows = book->ListContactNodes(owner, QString(), groupId);
    if (rows) {
        for (const RContactNode& row : *rows) {
            context.out << row.Key << '\t' << row.FirstName << '\t' << row.LastName << '\t'
                        << row.GroupName << '\t' << row.Email << '\t' << row.MobilePhone << '\t'
                        << row.WorkPhone << '\n';
        }
    }
    return kDone;
}

int Groups(Context& context) {
    QCommandLineParser parser;
    Session session = OpenSession(context, parser);
    if (session.failure != kDone) {
        return session.failure;
    }
    const auto rows = session.app->AdbManager()->ListGroupNodes(session.member->ECO_ID);
    if (rows) {
        for (const RContactNode& row : *rows) {
            context.out << row.Key << '\t' << row.Name << '\n';
        }
    }
    return kDone;
}

int Backup(Context& context) {
    QCommandLineParser parser;
    AddOption(parser, "to", "Target folder.", "DIR");
    Session session = OpenSession(context, parser);
    if (session.failure != kDone) {
        return session.failure;
    }
    const auto target = Required(context, parser, QStringLiteral("to"));
    if (!target) {
        return kUsage;
    }
    const TBackupOutcome outcome = session.app->DataManager()->Backup(
        QDir(*target).absolutePath(), session.member->MemberNo, session.app->Settings());
    switch (outcome.result) {
    case TBackupResult::Copied:
        context.out << outcome.destination << '\n';
        return kDone;
    case TBackupResult::DestinationMissing:
        context.err << "tavlo-cli backup: "
                    << QCoreApplication::translate("TDataBackup",
                                                   "Directory for backup does not exists.")
                    << Qt::endl;
        return kFailed;
    case TBackupResult::Failed:
        break;
    }
    context.err << "tavlo-cli backup: the backup failed: " << outcome.error << Qt::endl;
    return kFailed;
}

// -------------------------------------------------------------------- blogs

int BlogDiscover(Context& context) {
    QCommandLineParser parser;
    parser.addPositionalArgument(QStringLiteral("url"), QStringLiteral("The blog's home address."));
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    if (!parser.parse(context.args)) {
        context.err << "tavlo-cli blog discover: " << parser.errorText() << Qt::endl;
        return kUsage;
    }
    if (parser.positionalArguments().size() != 1) {
        context.err << "tavlo-cli blog discover: give the blog's home address" << Qt::endl;
        return kUsage;
    }
    const QString url = parser.positionalArguments().constFirst();
    TBlogDiscovery discovery;
    if (!discovery.Discover(url, true)) {
        context.err << "tavlo-cli blog discover: nothing could be read from " << url << Qt::endl;
        return kFailed;
    }
    const TBlogDiscoveryInfo info = discovery.Detect();
    context.out << "Title\t" << info.Title << '\n'
                << "HomeUrl\t" << info.HomeUrl << '\n'
                << "ClientType\t" << info.ClientType << '\n'
                << "ApiLink\t" << info.ApiLink << '\n'
                << "EngineName\t" << info.EngineName << '\n'
                << "FavIconUrl\t" << info.FavIconUrl << '\n'
                << "UserId\t" << info.UserId << '\n';
    return kDone;
}

int BlogAccounts(Context& context) {
    QCommandLineParser parser;
    Session session = OpenSession(context, parser);
    if (session.failure != kDone) {
        return session.failure;
    }
    const auto accounts = session.app->BlogServiceManager()->GetAccounts(session.member->ECO_ID);
    if (accounts) {
        for (const auto& account : *accounts) {
            context.out << account->AccountName << '\t' << account->BlogLink << '\t'
                        << account->ApiUrl << '\t' << account->UserName << '\t'
                        << (account->ServiceType ? account->ServiceType->Title : QString()) << '\n';
        }
    }
    return kDone;
}

int BlogAccountAdd(Context& context) {
    QCommandLineParser parser;
    AddOption(parser, "url", "Blog address.", "U");
    AddOption(parser, "name", "Account name.", "N");
    AddOption(parser, "login", "Login at the blog.", "L");
    AddOption(parser, "type", "Service type title.", "TITLE");
    AddOption(parser, "api", "XML-RPC endpoint.", "URL");
    AddUserOptions(parser);
    if (!ParseOptions(context, parser)) {
        return kUsage;
    }
    // With --password-stdin standard input carries the blog's password.
    const auto blogPassword = ReadPassword(context, parser, "TAVLO_BLOG_PASSWORD");
    if (!blogPassword) {
        return kUsage;
    }
    Session session =
        LogInAs(context, parser, QStringLiteral("user"), parser.isSet(kPasswordStdin));
    if (session.failure != kDone) {
        return session.failure;
    }
    TBlogServiceManager* blogs = session.app->BlogServiceManager();
    TBlogServiceManager::AccountInput input;
    input.blogUrl = parser.value(QStringLiteral("url"));
    input.userName = parser.value(QStringLiteral("login"));
    input.password = *blogPassword;
    input.accountName = parser.value(QStringLiteral("name"));
    input.apiUrl = parser.value(QStringLiteral("api"));
    const QString typeTitle = parser.value(QStringLiteral("type")).trimmed();
    if (auto types = blogs->GetServiceTypes()) {
        for (const auto& type : *types) {
            if (type->Title.compare(typeTitle, Qt::CaseInsensitive) == 0) {
                input.serviceTypeId = type->ECO_ID;
                if (input.apiUrl.trimmed().isEmpty()) {
                    input.apiUrl = type->ApiURL;
                }
            }
        }
    }
    const QString problem = TBlogServiceManager::CheckAccountInput(input);
    if (!problem.isEmpty()) {
        context.err << "tavlo-cli blog account add: " << problem << Qt::endl;
        return kFailed;
    }
    auto account = blogs->AddAccount(session.member->ECO_ID, input);
    context.out << account->UniqueID << '\n';
    return kDone;
}

int BlogAccountDelete(Context& context) {
    QCommandLineParser parser;
    AddOption(parser, "name", "Account name.", "N");
    Session session = OpenSession(context, parser);
    if (session.failure != kDone) {
        return session.failure;
    }
    const auto name = Required(context, parser, QStringLiteral("name"));
    if (!name) {
        return kUsage;
    }
    TBlogServiceManager* blogs = session.app->BlogServiceManager();
    auto account = blogs->FindAccountByName(session.member->ECO_ID, *name);
    if (!account) {
        context.err << "tavlo-cli blog account delete: unknown account '" << *name << "'"
                    << Qt::endl;
        return kFailed;
    }
    if (blogs->IsDemoAccount(*account)) {
        context.err << "tavlo-cli blog account delete: "
                    << QCoreApplication::translate("TframeBlogAccts",
                                                   "can not delete demo account.")
                    << Qt::endl;
        return kFailed;
    }
    account->Delete();
    return kDone;
}

int Publish(Context& context) {
    QCommandLineParser parser;
    AddOption(parser, "id", "UniqueID of the item.", "UNIQUEID");
    AddOption(parser, "account", "Account name.", "NAME");
    AddOption(parser, "category", "Host category UniqueID.", "UID");
    parser.addPositionalArgument(
        QStringLiteral("kind"),
        QStringLiteral("note, document, photo, audio, video, flash, clip or contact"));
    AddUserOptions(parser);
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    if (!parser.parse(context.args)) {
        context.err << "tavlo-cli publish: " << parser.errorText() << Qt::endl;
        return kUsage;
    }
    const QHash<QString, int> kinds = {
        {QStringLiteral("note"), nkNote},   {QStringLiteral("document"), nkDocument},
        {QStringLiteral("photo"), nkPhoto}, {QStringLiteral("audio"), nkAudio},
        {QStringLiteral("video"), nkVideo}, {QStringLiteral("flash"), nkFlash},
        {QStringLiteral("clip"), nkClip},   {QStringLiteral("contact"), nkContact}};
    const QStringList what = parser.positionalArguments();
    if (what.size() != 1 || !kinds.contains(what.constFirst())) {
        context.err
            << "tavlo-cli publish: say what to publish: note, document, photo, audio, video, "
               "flash, clip or contact"
            << Qt::endl;
        return kUsage;
    }
    const auto id = Required(context, parser, QStringLiteral("id"));
    const auto accountName =
        id ? Required(context, parser, QStringLiteral("account")) : std::nullopt;
    if (!id || !accountName) {
        return kUsage;
    }
    Session session = LogInAs(context, parser, QStringLiteral("user"));
    if (session.failure != kDone) {
        return session.failure;
    }
    TavloApplication& app = *session.app;
    const QString owner = session.member->ECO_ID;
    auto account = app.BlogServiceManager()->FindAccountByName(owner, *accountName);
    if (!account) {
        context.err << "tavlo-cli publish: unknown account '" << *accountName << "'" << Qt::endl;
        return kFailed;
    }
    std::unique_ptr<TSubjectCategory> hostCategory;
    if (parser.isSet(QStringLiteral("category"))) {
        TCategoryFindCriteria criteria;
        criteria.uniqueId = parser.value(QStringLiteral("category"));
        hostCategory = app.SubjectCategoryManager()->FindCategory(criteria);
        if (!hostCategory) {
            context.err << "tavlo-cli publish: unknown category '"
                        << parser.value(QStringLiteral("category")) << "'" << Qt::endl;
            return kFailed;
        }
    }
    TTransferLogWriter writer(*app.Factory());
    std::unique_ptr<TBlogPublishThread> thread;
    std::unique_ptr<TMicroContent> item;
    std::unique_ptr<TContact> contact;
    const int kind = kinds.value(what.constFirst());
    if (kind == nkContact) {
        contact = app.AdbManager()->FindContact(owner, QString(), *id);
        if (contact) {
            thread = std::make_unique<TContactPublishThread>(app.PublishSource(), writer, *contact,
                                                             *account);
        }
    } else {
        item = app.MicroManager()->FindContentById(kind, owner, QString(), *id, QString());
        // Clips are kept in their own table.
        if (kind == nkClip && item == nullptr) {
            auto clip = TClipPersist(app.Factory()->Connection())
                            .Find(TSqlCriteria()
                                      .Equals(QStringLiteral("UniqueID"), *id)
                                      .Equals(QStringLiteral("Owner"), owner)
                                      .Text());
            if (clip) {
                clip->SetFactory(app.Factory());
                item = std::move(clip);
            }
        }
        if (item && (kind != nkClip || item->ContentType() == mtClip)) {
            thread = CreatePublishThread(app.PublishSource(), writer, *item, *account,
                                         hostCategory.get());
        }
    }
    if (!thread) {
        context.err << "tavlo-cli publish: no " << what.constFirst() << " with the id " << *id
                    << Qt::endl;
        return kFailed;
    }
    QObject::connect(thread.get(), &TBlogPublishThread::ProgressChanged,
                     [&context](int percent, const QString& text) {
                         context.out << "progress\t" << percent << '\t' << text << Qt::endl;
                     });
    QObject::connect(thread.get(), &TBlogPublishThread::LogLine,
                     [&context](bool error, const QString& line) {
                         context.out << (error ? "error\t" : "info\t") << line << Qt::endl;
                     });
    QEventLoop loop;
    QObject::connect(thread.get(), &QThread::finished, &loop, &QEventLoop::quit);
    thread->start();
    loop.exec();
    thread->wait();
    return thread->Succeeded() ? kDone : kFailed;
}

const std::vector<Command>& Commands() {
    static const std::vector<Command> commands = {
        {"info", "Open (or create) the data home and show where everything is kept", Info},
        {"user add", "Create a member (--name, --email, --sex male|female; password as below)",
         UserAdd},
        {"user list", "List the members", UserList},
        {"user delete", "Delete a member's row (--name; the member's password as below)",
         UserDelete},
        {"note add", "Add a note (--title [--content HTML] [--tags TEXT] [--category TITLE])",
         NoteAdd},
        {"activity add",
         "Add an activity (--title [--parent TITLE] [--start/--end \"yyyy-MM-dd HH:mm\"] "
         "[--priority H|M|L] [--status N|I|C|O])",
         ActivityAdd},
        {"list", "List notes|activities|documents [--search S] [--category TITLE] [--tag T]", List},
        {"tags", "List the member's tags [--filter F]", Tags},
        {"categories", "Show the member's category tree", Categories},
        {"category add", "Add a category (--title [--parent TITLE])", CategoryAdd},
        {"contact add",
         "Add a contact (--first [--last] [--email] [--mobile] [--office] [--group])", ContactAdd},
        {"contacts", "List the member's contacts [--group G]", Contacts},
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
        out << "  " << QString::fromLatin1(command.name).leftJustified(14) << ' ' << command.summary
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
    // The longest command name that the words begin with ("user add" before "user").
    const Command* found = nullptr;
    int words = 0;
    for (const Command& command : Commands()) {
        const QStringList name = QString::fromLatin1(command.name).split(QLatin1Char(' '));
        if (name.size() > args.size() || name.size() <= words) {
            continue;
        }
        if (args.mid(0, name.size()) == name) {
            found = &command;
            words = static_cast<int>(name.size());
        }
    }
    if (found == nullptr) {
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
