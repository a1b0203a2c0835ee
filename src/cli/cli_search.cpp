/*
 * Implements the search command over the full-text index. The check lambda judges the words,
 * --kind and --limit before the storage opens, so a bad line exits with kUsage without touching
 * the database. EnsureIndex then attaches the index and either rebuilds it (on --reindex or when
 * it is not complete) or catches up on pending files. Only after that is the query run, limited to
 * the logged-in member. Each hit prints one row: kind name, unique id, title and a snippet with
 * the matches in square brackets.
 */
#include "cli_families.h"
#include "cli_text.h"
#include "core/sqlite_database.h"
#include "managers/search_index.h"

namespace tavlo::cli {

namespace {

// Builds the index where it was never made whole, telling the progress on
// standard error; false when there is no index.
bool EnsureIndex(Context& context, TSearchIndex& index, bool rebuild) {
    // Attach is tried only when not yet attached, and its failure is reported as the library
    // lacking FTS5.
    if (!index.Attached() && !index.Attach()) {
        context.err << "tavlo-cli search: this SQLite library has no full-text search (FTS5)"
                    << Qt::endl;
        return false;
    }
    if (rebuild || !index.IsComplete()) {
        int shown = -1;
        // Progress prints when the tens digit of the percentage changes: with total 200, done 20
        // gives 10% and prints, done 21 to 39 stay at 10 to 19% and are skipped, and done 40
        // prints again.
        index.Rebuild([&context, &shown](int done, int total) {
            // A total of zero counts as 100% so there is no division by zero.
            const int percent = total > 0 ? done * 100 / total : 100;
            if (percent / 10 != shown / 10) {
                shown = percent;
                context.err << "indexing: " << done << '/' << total << Qt::endl;
            }
        });
        return true;
    }
    try {
        // The index is whole here, so a failed catch-up is reported below but the function still
        // returns true and the search goes on.
        index.ReadPendingFiles();
    } catch (const ESQLiteException& e) {
        // New documents' files wait for the next search; this one reads the
        // index as it stands (a full disk refuses the writes, not the reads).
        context.err << "tavlo-cli search: the index could not be brought up to date: "
                    << e.Message() << Qt::endl;
    }
    return true;
}

} // namespace

int Search(Context& context) {
    QCommandLineParser parser;
    // Positional words pass ParseOptions because check judges them; the member option keeps its
    // default, so --user and --password-stdin are added too.
    SessionRequest request{.positional = true};
    request.options = [](QCommandLineParser& options) {
        options.addPositionalArgument(QStringLiteral("query"), QStringLiteral("Words to find."),
                                      QStringLiteral("QUERY..."));
        AddOption(options, "kind", "note, activity, document, clip or contact.", "KIND");
        AddOption(options, "limit", "At most this many results (50).", "N");
        options.addOption(QCommandLineOption(QStringLiteral("reindex"),
                                             QStringLiteral("Build the index again first.")));
    };
    // Each refusal below returns kUsage, which OpenSession passes back as the exit code before the
    // storage opens.
    request.check = [&context](const QCommandLineParser& options) {
        // --reindex alone is a valid line: it rebuilds the index and ends without searching.
        if (options.positionalArguments().isEmpty() && !options.isSet(QStringLiteral("reindex"))) {
            context.err << "tavlo-cli search: give the words to find" << Qt::endl;
            return kUsage;
        }
        // The length is measured on the words joined by single spaces, the same text the query
        // uses later, so the two words "a" and "b" count as 3 characters.
        if (options.positionalArguments().join(QLatin1Char(' ')).size() >
            TSearchIndex::kMaxQueryChars) {
            context.err << "tavlo-cli search: the words to find are longer than "
                        << TSearchIndex::kMaxQueryChars << " characters" << Qt::endl;
            return kUsage;
        }
        if (options.isSet(QStringLiteral("kind")) &&
            !SearchKindFromName(options.value(QStringLiteral("kind")))) {
            context.err << "tavlo-cli search: --kind is one of note, activity, document, clip, "
                           "contact"
                        << Qt::endl;
            return kUsage;
        }
        if (options.isSet(QStringLiteral("limit"))) {
            bool ok = false;
            // toInt with ok refuses text such as "10x" or an empty value; zero and negative
            // numbers are refused just after.
            const int limit = options.value(QStringLiteral("limit")).toInt(&ok);
            if (!ok || limit <= 0) {
                context.err << "tavlo-cli search: --limit is a whole number above 0" << Qt::endl;
                return kUsage;
            }
        }
        return kDone;
    };
    const Session session = OpenSession(context, parser, request);
    if (!session) {
        return session.failure;
    }
    TSearchIndex* index = session.app->SearchIndex();
    // An application without a search index ends with kFailed, just as an index that cannot attach
    // does.
    if (index == nullptr ||
        !EnsureIndex(context, *index, parser.isSet(QStringLiteral("reindex")))) {
        return kFailed;
    }
    // Reached with no words only on a --reindex run, whose work is already done.
    if (parser.positionalArguments().isEmpty()) {
        return kDone;
    }
    TSearchCriteria criteria;
    criteria.text = parser.positionalArguments().join(QLatin1Char(' '));
    // Hits are limited to those owned by the logged-in member's ECO_ID.
    criteria.ownerId = session.member->ECO_ID;
    if (parser.isSet(QStringLiteral("kind"))) {
        // check has already refused an unknown kind, so the lookup holds a value here.
        criteria.kinds.push_back(*SearchKindFromName(parser.value(QStringLiteral("kind"))));
    }
    if (parser.isSet(QStringLiteral("limit"))) {
        // Without --limit the criteria keep their own default limit.
        criteria.limit = parser.value(QStringLiteral("limit")).toInt();
    }
    const auto hits = index->Search(criteria);
    if (hits.empty()) {
        // The message goes to standard error, so standard output stays empty and the exit code is
        // still kDone.
        context.err << "no match" << Qt::endl;
        return kDone;
    }
    for (const TSearchHit& hit : hits) {
        WriteRow(context.out, {SearchKindName(hit.kind), hit.uniqueId, hit.title,
                               hit.MarkedSnippet(QStringLiteral("["), QStringLiteral("]"))});
    }
    return kDone;
}

} // namespace tavlo::cli
