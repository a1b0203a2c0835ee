/*
 * Implements the activity commands of the command-line tool: showing the plan, moving an item,
 * completing an activity and listing tasks by due group. Each command opens a member session with
 * its own options and, where needed, a check that rejects a bad command line with kUsage. Items
 * named on the command line are resolved through ItemOf to their ECO_ID, and the work is handed to
 * a TActivityManager built on the application's factory. Results are written as rows to
 * context.out. A lookup that finds nothing writes a message to context.err and ends with kFailed.
 */
#include "cli_families.h"
#include "cli_text.h"

#include "managers/activity_manager.h"
#include "managers/display_texts.h"
#include "managers/micro_manager.h"

#include <QHash>

#include <array>
#include <utility>

namespace tavlo::cli {

namespace {

// The member's work item of that UniqueID; none (message written) otherwise.
std::unique_ptr<TMicroContent> ItemOf(Context& context, TavloApplication& app,
                                      const QString& ownerId, const QString& uniqueId) {
    // The owner is part of the search, so the UniqueID of another member's item counts as not
    // found.
    auto item =
        app.MicroManager()->FindContent(nkActivity, {.ownerId = ownerId, .uniqueId = uniqueId});
    if (!item) {
        // args.value(0) is the full command name that RunCli puts first, so the message reads e.g.
        // "tavlo-cli activity move: no item 'X'".
        context.err << "tavlo-cli " << context.args.value(0) << ": no item '" << uniqueId << "'"
                    << Qt::endl;
    }
    return item;
}

// Each pair names a command-line option and the step it stands for; ActivityMove registers, counts
// and tries the options in this order.
const std::array<std::pair<const char*, TMoveDirection>, 4> kSteps = {{
    {"up", TMoveDirection::Up},
    {"down", TMoveDirection::Down},
    {"left", TMoveDirection::Left},
    {"right", TMoveDirection::Right},
}};

// The word written in the last column of the tasks listing; "week" for NextSevenDays matches the
// --due value that selects it. A value outside the switch falls through to an empty string.
QString GroupWord(TDueGroup group) {
    switch (group) {
    case TDueGroup::Overdue:
        return QStringLiteral("overdue");
    case TDueGroup::Today:
        return QStringLiteral("today");
    case TDueGroup::NextSevenDays:
        return QStringLiteral("week");
    case TDueGroup::Later:
        return QStringLiteral("later");
    case TDueGroup::NoDate:
        return QStringLiteral("no-date");
    case TDueGroup::Completed:
        return QStringLiteral("completed");
    }
    return {};
}

} // namespace

int ActivityList(Context& context) {
    QCommandLineParser parser;
    const Session session = OpenSession(context, parser, [](QCommandLineParser& options) {
        options.addOption({QStringLiteral("tree"), QStringLiteral("Show the plan as a tree.")});
    });
    if (!session) {
        return session.failure;
    }
    TActivityManager activities(*session.app->Factory());
    const auto plan = activities.GetPlan(session.member->ECO_ID);
    // Maps each entry's ECO_ID to its UniqueID, so the parent column shows the parent's UniqueID;
    // an empty or unknown parentId gives an empty column.
    QHash<QString, QString> uniqueIds;
    for (const TPlanEntry& entry : plan) {
        uniqueIds.insert(entry.ecoId, entry.uniqueId);
    }
    const bool tree = parser.isSet(QStringLiteral("tree"));
    for (const TPlanEntry& entry : plan) {
        if (tree) {
            // Two spaces per level of depth: an entry at depth 3 is indented by 6 spaces. Tree
            // rows carry only title, UniqueID and status.
            context.out << QString(entry.depth * 2, QLatin1Char(' '));
            WriteRow(context.out, {entry.title, entry.uniqueId, entry.status});
            continue;
        }
        // A postType of "B" is shown as a subject; any other value is shown as an activity.
        const int kind = entry.postType == QLatin1String("B") ? nkSubject : nkActivity;
        WriteRow(context.out, {entry.uniqueId, NodeKindText(kind), entry.title,
                               uniqueIds.value(entry.parentId), entry.seqNo, entry.status,
                               entry.priority, DateText(entry.start), DateText(entry.end)});
    }
    return kDone;
}

int ActivityMove(Context& context) {
    QCommandLineParser parser;
    SessionRequest request;
    request.options = [](QCommandLineParser& options) {
        AddOption(options, "id", "The item's UniqueID.", "ID");
        for (const auto& step : kSteps) {
            options.addOption({QLatin1String(step.first), QStringLiteral("One step.")});
        }
        AddOption(options, "to", "The new parent's UniqueID.", "PARENT_ID");
    };
    request.check = [&context](const QCommandLineParser& options) {
        // Counts how many of --to and the four step options were given; exactly one is allowed, so
        // "--up --down" (2) or none (0) is a usage error.
        int given = options.isSet(QStringLiteral("to")) ? 1 : 0;
        for (const auto& step : kSteps) {
            given += options.isSet(QLatin1String(step.first)) ? 1 : 0;
        }
        if (given != 1) {
            context.err << "tavlo-cli activity move: say one of --up, --down, --left, --right or "
                           "--to PARENT_ID"
                        << Qt::endl;
            return kUsage;
        }
        return kDone;
    };
    const Session session = OpenSession(context, parser, request);
    if (!session) {
        return session.failure;
    }
    const auto id = Required(context, parser, QStringLiteral("id"));
    if (!id) {
        return kUsage;
    }
    const QString owner = session.member->ECO_ID;
    // The manager moves by ECO_ID, so the UniqueID from the command line is resolved first.
    const auto item = ItemOf(context, *session.app, owner, *id);
    if (!item) {
        return kFailed;
    }
    TActivityManager activities(*session.app->Factory());
    bool moved = false;
    if (parser.isSet(QStringLiteral("to"))) {
        // The parent is looked up under the same owner, so a parent belonging to another member
        // ends the command with kFailed.
        const auto parent =
            ItemOf(context, *session.app, owner, parser.value(QStringLiteral("to")));
        if (!parent) {
            return kFailed;
        }
        moved = activities.MoveTo(item->ECO_ID, parent->ECO_ID);
    } else {
        // The check allowed exactly one step option, so at most one Move runs here.
        for (const auto& [name, direction] : kSteps) {
            if (parser.isSet(QLatin1String(name))) {
                moved = activities.Move(item->ECO_ID, direction);
            }
        }
    }
    // A move the manager does not make is reported as "unchanged" and still exits with kDone.
    context.out << (moved ? "moved" : "unchanged") << '\n';
    return kDone;
}

int ActivityDone(Context& context) {
    QCommandLineParser parser;
    const Session session = OpenSession(context, parser, [](QCommandLineParser& options) {
        AddOption(options, "id", "The activity's UniqueID.", "ID");
    });
    if (!session) {
        return session.failure;
    }
    const auto id = Required(context, parser, QStringLiteral("id"));
    if (!id) {
        return kUsage;
    }
    const auto item = ItemOf(context, *session.app, session.member->ECO_ID, *id);
    if (!item) {
        return kFailed;
    }
    TActivityManager activities(*session.app->Factory());
    // As with move, a false result from Complete prints "unchanged" and is not treated as a
    // failure.
    context.out << (activities.Complete(item->ECO_ID) ? "completed" : "unchanged") << '\n';
    return kDone;
}

int Tasks(Context& context) {
    QCommandLineParser parser;
    SessionRequest request;
    request.options = [](QCommandLineParser& options) {
        AddOption(options, "due", "overdue, today or week (today and the next 7 days).", "WHEN");
    };
    request.check = [&context](const QCommandLineParser& options) {
        const QString due = options.value(QStringLiteral("due"));
        // Without --due the check passes; a given value must be one of the three words, else
        // kUsage.
        if (options.isSet(QStringLiteral("due")) && due != QLatin1String("overdue") &&
            due != QLatin1String("today") && due != QLatin1String("week")) {
            context.err << "tavlo-cli tasks: --due must be overdue, today or week" << Qt::endl;
            return kUsage;
        }
        return kDone;
    };
    const Session session = OpenSession(context, parser, request);
    if (!session) {
        return session.failure;
    }
    // Without --due, criteria.groups keeps its default and no group filter is set here.
    TTaskCriteria criteria{.ownerId = session.member->ECO_ID};
    const QString due = parser.value(QStringLiteral("due"));
    if (due == QLatin1String("overdue")) {
        criteria.groups = {TDueGroup::Overdue};
    } else if (due == QLatin1String("today")) {
        criteria.groups = {TDueGroup::Today};
    } else if (due == QLatin1String("week")) {
        // "week" takes both today and the next seven days, as the option's help says.
        criteria.groups = {TDueGroup::Today, TDueGroup::NextSevenDays};
    }
    TActivityManager activities(*session.app->Factory());
    for (const TTaskEntry& task : activities.GetTasks(criteria)) {
        WriteRow(context.out,
                 {task.uniqueId, task.title, DateText(task.start), DateText(task.end),
                  task.priority, task.status, task.parentTitle, GroupWord(task.group)});
    }
    return kDone;
}

} // namespace tavlo::cli
