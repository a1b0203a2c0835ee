/*
 * Implements the command-line subcommands that add notes, activities, categories and single
 * documents, import notes from files, and list content, tags and categories for the session's
 * member. Each command builds its own QCommandLineParser and hands OpenSession the options to
 * declare, plus, for commands with positional arguments, a check that can turn them down. A falsy
 * Session ends the command with session.failure; otherwise options are read back from the same
 * parser, any category title becomes an ECO_ID through CategoryByTitle, and the work goes to the
 * application's managers. Results go to context.out and messages to context.err, and the exit code
 * is kDone, kUsage for bad arguments, or kFailed when a lookup or store step fails.
 */
#include "cli_families.h"
#include "cli_text.h"

#include "managers/display_texts.h"
#include "managers/file_store.h"
#include "managers/item_store.h"
#include "managers/micro_manager.h"
#include "managers/note_export.h"
#include "managers/note_import.h"
#include "managers/tag_manager.h"
#include "model/tavlo_object.h"

#include "core/sqlite_database.h"

#include <QFile>
#include <QSet>

namespace tavlo::cli {

// Adds one note with post type "P", owned by the session member, and prints its UniqueID. --title
// is required and --content may be left out. An unknown --category title ends the command with
// kFailed before anything is stored.
int NoteAdd(Context& context) {
    QCommandLineParser parser;
    const Session session = OpenSession(context, parser, [](QCommandLineParser& options) {
        AddOption(options, "title", "Title.", "T");
        AddOption(options, "content", "HTML body.", "HTML");
        AddOption(options, "tags", "Tag text.", "TEXT");
        AddOption(options, "category", "Category title.", "TITLE");
    });
    if (!session) {
        return session.failure;
    }
    const auto title = Required(context, parser, QStringLiteral("title"));
    if (!title) {
        return kUsage;
    }
    TPost note;
    note.Title = *title;
    note.Content = parser.value(QStringLiteral("content"));
    // Owner is set before the category lookup because the lookup is limited to this owner's
    // categories.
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
    // The tag text goes in unparsed; when --tags is unset, QCommandLineParser::value gives an
    // empty string.
    session.app->ItemStore()->StoreNewPost(note, parser.value(QStringLiteral("tags")), note.Owner);
    // Nothing earlier in this function sets UniqueID, so the printed value is what StoreNewPost
    // leaves on note.
    context.out << note.UniqueID << '\n';
    return kDone;
}

// Imports each positional file as a note, then writes one line per failed file, a stop notice if
// the run stopped early, and a final count.
int NoteImport(Context& context) {
    QCommandLineParser parser;
    SessionRequest request{.positional = true};
    request.options = [](QCommandLineParser& options) {
        options.addPositionalArgument(QStringLiteral("files"),
                                      QStringLiteral("HTML pages or text files."),
                                      QStringLiteral("FILE..."));
        AddOption(options, "tags", "Tag text.", "TEXT");
        AddOption(options, "category", "Category title.", "TITLE");
    };
    // Turns down a call with no files, returning kUsage; otherwise it returns kDone.
    request.check = [&context](const QCommandLineParser& options) {
        if (options.positionalArguments().isEmpty()) {
            context.err << "tavlo-cli note import: give the files to import" << Qt::endl;
            return kUsage;
        }
        return kDone;
    };
    const Session session = OpenSession(context, parser, request);
    if (!session) {
        return session.failure;
    }
    TNoteImportCriteria criteria;
    criteria.ownerId = session.member->ECO_ID;
    if (parser.isSet(QStringLiteral("category"))) {
        auto category = CategoryByTitle(context, *session.app, criteria.ownerId,
                                        parser.value(QStringLiteral("category")));
        if (!category) {
            return kFailed;
        }
        criteria.categoryId = category->ECO_ID;
    }
    criteria.tagText = parser.value(QStringLiteral("tags"));
    criteria.files = parser.positionalArguments();
    const TNoteImportReport report =
        ImportNotes(*session.app->ItemStore(), session.app->Factory()->Database(), criteria);
    // Per-file failures are listed whether or not the run also stopped.
    for (const TNoteImportFailure& failure : report.failed) {
        context.err << failure.file << ": " << failure.reason << Qt::endl;
    }
    // On a stop, criteria.files.at(report.firstNotStored) names the first file left out. at()
    // needs firstNotStored to be a valid index whenever Stopped() is true.
    if (report.Stopped()) {
        context.err << "tavlo-cli note import: stopped: " << report.stoppedBy << Qt::endl;
        context.err << "tavlo-cli note import: not imported: the " << report.notStored
                    << " files from " << criteria.files.at(report.firstNotStored) << " on"
                    << Qt::endl;
    }
    // Where the program puts them at its next start, done here while the
    // user waits for the import anyway.
    if (report.stored > 0 && !report.Stopped()) {
        // Runs only when at least one note was stored and the run did not stop.
        session.app->MicroManager()->EnsureActivitiesRoot(criteria.ownerId);
    }
    // Counts every given file that was not stored, so it covers both per-file failures and files
    // left out after a stop. For example, 5 files with 3 stored prints "3 notes imported, 2 files
    // failed" and returns kFailed.
    const qsizetype failed = criteria.files.size() - report.stored;
    context.out << report.stored << " notes imported";
    if (failed > 0) {
        context.out << ", " << failed << " files failed";
    }
    context.out << Qt::endl;
    return failed > 0 ? kFailed : kDone;
}

// Adds a post of type "T" (an activity) under a parent activity and prints its UniqueID. Dates,
// priority and status are checked before anything is stored, and any bad value returns kUsage.
int ActivityAdd(Context& context) {
    QCommandLineParser parser;
    const Session session = OpenSession(context, parser, [](QCommandLineParser& options) {
        AddOption(options, "title", "Title.", "T");
        AddOption(options, "parent", "Parent item title.", "TITLE");
        AddOption(options, "start", "Start.", "yyyy-MM-dd HH:mm");
        AddOption(options, "end", "End.", "yyyy-MM-dd HH:mm");
        AddOption(options, "priority", "H, M or L.", "P");
        AddOption(options, "status", "N, I, C or O.", "S");
        AddOption(options, "tags", "Tag text.", "TEXT");
    });
    if (!session) {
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
    // A missing or blank option leaves the target date untouched and counts as success. Otherwise
    // the text must match "yyyy-MM-dd HH:mm" exactly; for instance, text without the minutes gives
    // an invalid QDateTime and a message.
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
    // The || short-circuits, so --end is not parsed when --start already failed, and only one
    // message is written.
    if (!dateOf("start", activity.StartDate) || !dateOf("end", activity.EndDate)) {
        return kUsage;
    }
    // The value is trimmed and upper-cased, so " h " is accepted as "H". An empty value passes the
    // check and stores an empty code.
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
    // The activities root is ensured before any lookup, because without --parent the new activity
    // goes under the root that the rootOnly search finds.
    content->EnsureActivitiesRoot(activity.Owner);
    std::unique_ptr<TMicroContent> parent;
    // --parent is matched by title among this owner's activities. No match stores nothing and
    // returns kFailed.
    if (parser.isSet(QStringLiteral("parent"))) {
        parent =
            content->FindContent(nkActivity, {.ownerId = activity.Owner,
                                              .title = parser.value(QStringLiteral("parent"))});
        if (!parent) {
            context.err << "tavlo-cli activity add: unknown parent '"
                        << parser.value(QStringLiteral("parent")) << "'" << Qt::endl;
            return kFailed;
        }
    } else {
        parent = content->FindContent(nkActivity, {.ownerId = activity.Owner, .rootOnly = true});
    }
    // If even the root search finds nothing, ParentPost stays an empty string.
    activity.ParentPost = parent ? parent->ECO_ID : QString();
    session.app->ItemStore()->StoreNewPost(activity, parser.value(QStringLiteral("tags")),
                                           activity.Owner);
    context.out << activity.UniqueID << '\n';
    return kDone;
}

// Imports one file as a document through the file store: --link selects TFileStoreMode::Link and
// anything else Copy. On success it prints the new item's ID as one row.
int DocumentImport(Context& context) {
    QCommandLineParser parser;
    const Session session = OpenSession(context, parser, [](QCommandLineParser& options) {
        AddOption(options, "file", "The file to import.", "PATH");
        options.addOption(QCommandLineOption(
            QStringLiteral("link"), QStringLiteral("Link the file instead of copying it.")));
        AddOption(options, "category", "Category title.", "TITLE");
    });
    if (!session) {
        return session.failure;
    }
    const auto file = Required(context, parser, QStringLiteral("file"));
    if (!file) {
        return kUsage;
    }
    TFileImport request;
    request.sourcePath = *file;
    request.mode =
        parser.isSet(QStringLiteral("link")) ? TFileStoreMode::Link : TFileStoreMode::Copy;
    request.ownerId = session.member->ECO_ID;
    request.memberNo = session.member->MemberNo;
    if (parser.isSet(QStringLiteral("category"))) {
        auto category = CategoryByTitle(context, *session.app, request.ownerId,
                                        parser.value(QStringLiteral("category")));
        if (!category) {
            return kFailed;
        }
        request.categoryId = category->ECO_ID;
    }
    const TFileImportOutcome outcome = session.app->FileStore()->Import(request);
    // A failed import writes outcome.message and returns kFailed, so no row is printed.
    if (!outcome.Ok()) {
        context.err << "tavlo-cli document import: " << outcome.message << Qt::endl;
        return kFailed;
    }
    WriteRow(context.out, {outcome.itemId});
    return kDone;
}

// Lists notes, activities or documents, one row each with UniqueID, kind, title, category title,
// tag text, and created and modified dates. --search, --category and --tag narrow the list.
int List(Context& context) {
    QCommandLineParser parser;
    SessionRequest request{.positional = true};
    request.options = [](QCommandLineParser& options) {
        AddOption(options, "search", "Search text.", "S");
        AddOption(options, "category", "Category title.", "TITLE");
        AddOption(options, "tag", "Tag title.", "T");
        options.addPositionalArgument(QStringLiteral("what"),
                                      QStringLiteral("notes, activities or documents"));
    };
    // Exactly one positional argument is accepted, and it must be one of the three words; "note"
    // or two words give kUsage.
    request.check = [&context](const QCommandLineParser& options) {
        const QStringList what = options.positionalArguments();
        const QStringList kinds = {QStringLiteral("notes"), QStringLiteral("activities"),
                                   QStringLiteral("documents")};
        if (what.size() != 1 || !kinds.contains(what.constFirst())) {
            context.err << "tavlo-cli list: say what to list: notes, activities or documents"
                        << Qt::endl;
            return kUsage;
        }
        return kDone;
    };
    const Session session = OpenSession(context, parser, request);
    if (!session) {
        return session.failure;
    }
    const QStringList what = parser.positionalArguments();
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
        // With --tag the query mode is nmTag, even when a category is also given; otherwise it is
        // nmCategory when a category is set, or 0 for no filter.
        const unsigned mode = byTag ? nmTag : (categoryId.isEmpty() ? 0U : unsigned(nmCategory));
        nodes = content->GetDocumentNodes(member->ECO_ID, search, categoryId, mode,
                                          kAllContentTypes, tag);
        // Since the first query only filtered by tag, a second query fetches the category's
        // documents, and the tagged list is cut to their EcoIds. For example, tagged {A,B,C} and
        // in category {B,D} leaves B. If the second query returns nothing, every tagged document
        // is removed.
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
        // Notes and activities share GetPostNodes. Activities add ActivityCondition and use
        // ptWorkItems, and all conditions join with " and " into one clause, which is empty when
        // there are none.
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
            // Tags of an activity are looked up under the note kind; any other node uses its own
            // kind.
            const QString tags = content->GetContentTagText(
                node.Kind == nkActivity ? int(nkNote) : int(node.Kind), {.itemEcoId = node.EcoId});
            WriteRow(context.out,
                     {node.UniqueId, NodeKindText(node.Kind), node.Title, node.CategoryTitle, tags,
                      DateText(node.Created), DateText(node.Modified)});
        }
    }
    return kDone;
}

// Prints each tag GetMemberTags returns for the member with --filter (empty when unset), one row
// with the title and the last-used date.
int Tags(Context& context) {
    QCommandLineParser parser;
    const Session session = OpenSession(context, parser, [](QCommandLineParser& options) {
        AddOption(options, "filter", "Part of the title.", "F");
    });
    if (!session) {
        return session.failure;
    }
    const auto tags = session.app->TagManager()->GetMemberTags(
        session.member->ECO_ID, parser.value(QStringLiteral("filter")));
    if (tags) {
        for (const TagNode& tag : *tags) {
            WriteRow(context.out, {tag.Title, DateText(tag.LastUsed)});
        }
    }
    return kDone;
}

namespace {

// Prints the category and then, depth first, its children, indenting two spaces per level: root at
// 0, child at 2, grandchild at 4. seen is shared by the whole walk, so a category reached twice is
// printed only the first time, which also ends recursion on a cycle.
void PrintCategory(Context& context, TSubjectCategory& category, int depth, QSet<QString>& seen) {
    if (seen.contains(category.ECO_ID)) {
        return; // a tree stored with a cycle: the repeated node is left out
    }
    seen.insert(category.ECO_ID);
    context.out << QString(depth * 2, QLatin1Char(' ')) << Field(category.Title) << '\n';
    auto children = category.GetChildren();
    if (children) {
        for (auto& child : *children) {
            PrintCategory(context, *child, depth + 1, seen);
        }
    }
}

} // namespace

// Prints the member's category tree from its root. When the member has no root category nothing is
// printed, and the result is still kDone.
int Categories(Context& context) {
    QCommandLineParser parser;
    const Session session = OpenSession(context, parser);
    if (!session) {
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

// Adds a category under --parent, found by title, or else under the member's root, and prints its
// UniqueID. An unknown --parent returns kFailed.
int CategoryAdd(Context& context) {
    QCommandLineParser parser;
    const Session session = OpenSession(context, parser, [](QCommandLineParser& options) {
        AddOption(options, "title", "Title.", "T");
        AddOption(options, "parent", "Parent category title.", "TITLE");
    });
    if (!session) {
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
        // If the member has no root category, parent stays null and AddCategory receives a null
        // parent.
        parent = categories->GetMemberRootCategory(session.member->ECO_ID);
    }
    auto category = categories->AddCategory(session.member->ECO_ID, parent.get(), *title);
    context.out << category->UniqueID << '\n';
    return kDone;
}

} // namespace tavlo::cli
