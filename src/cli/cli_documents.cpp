/*
 * Implements the commands that import several files or one folder as documents, and the command
 * that exports a stored document into a folder. Both imports fill a criteria object from the
 * session member and the options, then run TDocumentImporter through RunImport. RunImport points a
 * process-wide atomic at the importer and installs a SIGINT handler so Ctrl+C calls its Cancel,
 * and it puts the previous handler back once the run returns. During the run a TerminalProgress
 * observer redraws one line on standard error; afterwards Summarise prints the counts and problems
 * and turns them into the exit code. The export finds the item among several content kinds, works
 * out where its stored file lies, and hands that to ExportDocument.
 */
#include "cli_families.h"
#include "cli_text.h"

#include "managers/content_node.h"
#include "managers/data_manager.h"
#include "managers/document_export.h"
#include "managers/document_import.h"
#include "managers/file_manager.h"
#include "managers/micro_manager.h"
#include "model/stored_files.h"

#include <QElapsedTimer>
#include <QFileInfo>

#include <cstdio>
#include <signal.h>
#include <unistd.h>

namespace tavlo::cli {

namespace {

// The import under way, for Ctrl+C: it stops after the file being copied.
std::atomic<TDocumentImporter*> runningImport{nullptr};

// The SIGINT handler only loads the atomic and calls Cancel on it; with no import registered, a
// Ctrl+C does nothing here.
extern "C" void CancelRunningImport(int) {
    if (TDocumentImporter* importer = runningImport.load()) {
        importer->Cancel();
    }
}

// Shows where an import stands on one line of standard error, only when
// that is a terminal: a pipe or a file gets the summary alone.
class TerminalProgress : public IImportObserver {
public:
    // active_ is fixed once, from isatty on standard error. When it is false, Progress draws
    // nothing and Finish writes nothing.
    explicit TerminalProgress(QTextStream& err)
        : err_(err)
        , active_(::isatty(STDERR_FILENO) == 1) {}

    // Updates that carry a currentPath are dropped within 100 ms of the last drawn line, while
    // updates with an empty currentPath are always drawn. Updates at 0, 40 and 120 ms draw at 0
    // and 120.
    void Progress(const TImportProgress& progress) override {
        if (!active_) {
            return;
        }
        // A line a tenth of a second is all an eye can follow.
        if (!progress.currentPath.isEmpty() && shown_.isValid() && shown_.elapsed() < 100) {
            return;
        }
        shown_.start();
        constexpr double kMB = 1024.0 * 1024.0;
        // Byte counts are shown as megabytes with one decimal: 1572864 bytes shows as "1.5".
        QString line = QStringLiteral("%1/%2 files, %3/%4 MB  %5")
                           .arg(progress.filesDone)
                           .arg(progress.filesTotal)
                           .arg(static_cast<double>(progress.bytesDone) / kMB, 0, 'f', 1)
                           .arg(static_cast<double>(progress.bytesTotal) / kMB, 0, 'f', 1)
                           .arg(Field(QFileInfo(progress.currentPath).fileName()));
        // The line is cut to 78 characters and padded with spaces to the previous line's width, so
        // that after '\r' a shorter line still covers the tail of a longer one. A 45-character
        // line after a 60-character one is padded to 60, and lastWidth_ then becomes 45.
        line = line.left(78);
        const qsizetype width = line.size();
        line = line.leftJustified(qMax(width, lastWidth_));
        lastWidth_ = width;
        // Text still queued on the QTextStream is flushed first, so it appears before this raw
        // write to stderr and not in the middle of a later line.
        err_.flush();
        std::fputs((QLatin1Char('\r') + line).toLocal8Bit().constData(), stderr);
        std::fflush(stderr);
    }

    // Ends the progress line, so that what follows starts on a line of its own.
    void Finish() {
        // A newline is written only if a progress line was ever drawn, because shown_ is started
        // only when a line is drawn.
        if (active_ && shown_.isValid()) {
            std::fputs("\n", stderr);
            std::fflush(stderr);
        }
    }

private:
    QTextStream& err_;
    bool active_;
    QElapsedTimer shown_;
    // Width of the last drawn line before padding; it decides how far the next line is padded.
    qsizetype lastWidth_ = 0;
};

// Runs an import with Ctrl+C as its Cancel.
template <typename Run> TImportReport RunImport(TDocumentImporter& importer, Run run) {
    // The importer is published before the handler is installed, and on the way out the handler is
    // restored before the pointer is cleared. A Ctrl+C caught by this handler therefore always
    // finds the importer it belongs to.
    runningImport.store(&importer);
    struct sigaction cancel {};
    struct sigaction previous {};
    cancel.sa_handler = CancelRunningImport;
    sigemptyset(&cancel.sa_mask);
    ::sigaction(SIGINT, &cancel, &previous);
    TImportReport report = run();
    ::sigaction(SIGINT, &previous, nullptr);
    runningImport.store(nullptr);
    return report;
}

// The counts on standard output, each problem with its reason on standard error.
int Summarise(Context& context, const TImportReport& report, bool skipStored) {
    // imported, copied, linked and failed are always printed; skipped appears only with
    // --skip-stored.
    WriteRow(context.out, {QStringLiteral("imported"), QString::number(report.imported)});
    WriteRow(context.out, {QStringLiteral("copied"), QString::number(report.copied)});
    WriteRow(context.out, {QStringLiteral("linked"), QString::number(report.linked)});
    WriteRow(context.out, {QStringLiteral("failed"), QString::number(report.Failed())});
    if (skipStored) {
        WriteRow(context.out, {QStringLiteral("skipped"), QString::number(report.skipped)});
    }
    // Each problem goes to stderr as a row tagged skipped or failed, with its path and message.
    for (const TImportProblem& problem : report.problems) {
        WriteRow(context.err,
                 {problem.Skipped() ? QStringLiteral("skipped") : QStringLiteral("failed"),
                  problem.path, problem.message});
    }
    if (report.cancelled) {
        WriteRow(context.err, {QStringLiteral("cancelled")});
    }
    // Skipped files alone keep kDone; any failure or a cancel returns kFailed.
    return report.Failed() > 0 || report.cancelled ? kFailed : kDone;
}

TImportTarget TargetOf(const Session& session, const QCommandLineParser& parser) {
    // The category is left unset here; callers add it after resolving --category.
    TImportTarget target;
    target.ownerId = session.member->ECO_ID;
    target.memberNo = session.member->MemberNo;
    target.tags = parser.value(QStringLiteral("tags"));
    return target;
}

void AddFlag(QCommandLineParser& parser, const char* name, const char* description) {
    // Declares a flag that takes no value, unlike AddOption's options.
    parser.addOption(QCommandLineOption(QLatin1String(name), QLatin1String(description)));
}

} // namespace

int ImportFiles(Context& context) {
    QCommandLineParser parser;
    SessionRequest request{.positional = true};
    request.options = [](QCommandLineParser& options) {
        options.addPositionalArgument(QStringLiteral("paths"), QStringLiteral("The files."),
                                      QStringLiteral("PATH..."));
        AddFlag(options, "copy", "Copy every file into the data home.");
        AddFlag(options, "link", "Link every file where it lies.");
        AddOption(options, "category", "Category title.", "TITLE");
        AddOption(options, "tags", "Tag text.", "TEXT");
        AddFlag(options, "skip-stored", "Leave out files stored already (same size and content).");
    };
    // At least one path is needed, and --copy and --link cannot both be given.
    request.check = [&context](const QCommandLineParser& options) {
        if (options.positionalArguments().isEmpty()) {
            context.err << "tavlo-cli import files: give the files to import" << Qt::endl;
            return kUsage;
        }
        if (options.isSet(QStringLiteral("copy")) && options.isSet(QStringLiteral("link"))) {
            context.err << "tavlo-cli import files: --copy and --link exclude each other"
                        << Qt::endl;
            return kUsage;
        }
        return kDone;
    };
    const Session session = OpenSession(context, parser, request);
    if (!session) {
        return session.failure;
    }
    TFilesImportCriteria criteria;
    criteria.target = TargetOf(session, parser);
    if (parser.isSet(QStringLiteral("category"))) {
        auto category = CategoryByTitle(context, *session.app, criteria.target.ownerId,
                                        parser.value(QStringLiteral("category")));
        if (!category) {
            return kFailed;
        }
        criteria.target.categoryId = category->ECO_ID;
    }
    // Without --copy or --link, each file by its size, as the window pre-marks it.
    criteria.rule = TLinkRule::FilesRule(LinkThresholdMB(session.app->Settings()->ImportLinkSize));
    // Every file gets the same choice. BySize defers to criteria.rule, built from the
    // ImportLinkSize setting through LinkThresholdMB.
    const TImportChoice choice = parser.isSet(QStringLiteral("copy"))   ? TImportChoice::Copy
                                 : parser.isSet(QStringLiteral("link")) ? TImportChoice::Link
                                                                        : TImportChoice::BySize;
    for (const QString& path : parser.positionalArguments()) {
        criteria.files.push_back({path, choice});
    }
    criteria.skipStored = parser.isSet(QStringLiteral("skip-stored"));
    TDocumentImporter importer(*session.app->FileStore(), *session.app->SubjectCategoryManager());
    TerminalProgress progress(context.err);
    const TImportReport report =
        RunImport(importer, [&] { return importer.ImportFiles(criteria, &progress); });
    progress.Finish();
    return Summarise(context, report, criteria.skipStored);
}

int ImportFolder(Context& context) {
    QCommandLineParser parser;
    SessionRequest request{.positional = true};
    request.options = [](QCommandLineParser& options) {
        options.addPositionalArgument(QStringLiteral("folder"), QStringLiteral("The folder."),
                                      QStringLiteral("DIR"));
        AddFlag(options, "create-categories", "A sub-category for each sub-folder.");
        AddOption(options, "link-above", "Link files of at least MB megabytes.", "MB");
        AddFlag(options, "copy", "Copy every file, whatever its size.");
        AddFlag(options, "no-recursive", "Leave the sub-folders out.");
        AddOption(options, "category", "Category the folder goes below (else the root).", "TITLE");
        AddOption(options, "tags", "Tag text.", "TEXT");
        AddFlag(options, "skip-stored", "Leave out files stored already (same size and content).");
        AddFlag(options, "follow-links", "Follow links that lead outside the folder.");
    };
    // Exactly one folder is needed. --link-above must parse as a non-negative whole number, so
    // "1.5" and "-3" give kUsage. --copy is refused only together with --link-above; on its own it
    // is accepted.
    request.check = [&context](const QCommandLineParser& options) {
        if (options.positionalArguments().size() != 1) {
            context.err << "tavlo-cli import folder: give one folder" << Qt::endl;
            return kUsage;
        }
        if (options.isSet(QStringLiteral("link-above"))) {
            bool ok = false;
            const int megabytes = options.value(QStringLiteral("link-above")).toInt(&ok);
            if (!ok || megabytes < 0) {
                context.err << "tavlo-cli import folder: --link-above must be a whole number of "
                               "megabytes"
                            << Qt::endl;
                return kUsage;
            }
            if (options.isSet(QStringLiteral("copy"))) {
                context.err << "tavlo-cli import folder: --copy and --link-above exclude each other"
                            << Qt::endl;
                return kUsage;
            }
        }
        return kDone;
    };
    const Session session = OpenSession(context, parser, request);
    if (!session) {
        return session.failure;
    }
    TFolderImportCriteria criteria;
    criteria.target = TargetOf(session, parser);
    // As the window does: below the chosen category, else the member's root.
    std::unique_ptr<TSubjectCategory> category =
        parser.isSet(QStringLiteral("category"))
            ? CategoryByTitle(context, *session.app, criteria.target.ownerId,
                              parser.value(QStringLiteral("category")))
            : session.app->SubjectCategoryManager()->GetMemberRootCategory(criteria.target.ownerId);
    // Covers both an unknown --category title and a member without a root category.
    if (!category) {
        return kFailed;
    }
    criteria.target.categoryId = category->ECO_ID;
    criteria.folder = parser.positionalArguments().constFirst();
    criteria.recursive = !parser.isSet(QStringLiteral("no-recursive"));
    criteria.createCategories = parser.isSet(QStringLiteral("create-categories"));
    criteria.skipStored = parser.isSet(QStringLiteral("skip-stored"));
    criteria.followLinksOut = parser.isSet(QStringLiteral("follow-links"));
    // An explicit --link-above is read without checking toInt again, relying on the check having
    // accepted it; otherwise the threshold comes from the ImportLinkSize setting.
    const int megabytes = parser.isSet(QStringLiteral("link-above"))
                              ? parser.value(QStringLiteral("link-above")).toInt()
                              : LinkThresholdMB(session.app->Settings()->ImportLinkSize);
    // The second argument to FolderRule is false only with --copy.
    criteria.rule = TLinkRule::FolderRule(megabytes, !parser.isSet(QStringLiteral("copy")));
    TDocumentImporter importer(*session.app->FileStore(), *session.app->SubjectCategoryManager());
    TerminalProgress progress(context.err);
    const TImportReport report =
        RunImport(importer, [&] { return importer.ImportFolder(criteria, &progress); });
    progress.Finish();
    return Summarise(context, report, criteria.skipStored);
}

int DocumentExport(Context& context) {
    QCommandLineParser parser;
    const Session session = OpenSession(context, parser, [](QCommandLineParser& options) {
        AddOption(options, "id", "The document's UniqueID.", "UNIQUEID");
        AddOption(options, "to", "The folder to export into.", "DIR");
    });
    if (!session) {
        return session.failure;
    }
    const auto id = Required(context, parser, QStringLiteral("id"));
    // Required is not asked about --to when --id is missing.
    const auto folder = id ? Required(context, parser, QStringLiteral("to")) : std::nullopt;
    if (!id || !folder) {
        return kUsage;
    }
    // A document, or an item of the media kinds an import makes.
    std::unique_ptr<TMicroContent> item;
    // The kinds are tried in this order with the trimmed ID, and the first match wins.
    for (const int kind : {nkDocument, nkPhoto, nkAudio, nkVideo, nkFlash}) {
        item = session.app->MicroManager()->FindContent(
            kind, {.ownerId = session.member->ECO_ID, .uniqueId = id->trimmed()});
        if (item) {
            break;
        }
    }
    // A blank --id is refused here as well, even if the search found something for the empty ID.
    if (!item || id->trimmed().isEmpty()) {
        context.err << "tavlo-cli document export: no document '" << *id << "'" << Qt::endl;
        return kFailed;
    }
    QString fileId;
    // A TDocument gives DiskFile and a TMediaContent gives TavloFile. Any other item leaves fileId
    // empty, and the node then carries only the title.
    if (const auto* document = dynamic_cast<const TDocument*>(item.get())) {
        fileId = document->DiskFile;
    } else if (const auto* media = dynamic_cast<const TMediaContent*>(item.get())) {
        fileId = media->TavloFile;
    }
    // The file where the Documents list finds it.
    MicroContentNode node;
    node.Title = item->Title;
    if (!fileId.trimmed().isEmpty()) {
        if (auto file = TTavloFilePersist(session.app->Factory()->Connection()).ByEcoID(fileId)) {
            // IsLink is 1 when the stored file is not a local copy. WebRootPath comes from the
            // file's server when it has one, otherwise from the data root.
            node.IsLink = file->IsLocalFile ? 0 : 1;
            node.SourcePath = file->SourcePath;
            node.FileUrl = file->FileUrl;
            node.WebRootPath = file->Server ? file->Server->WEBROOTPATH
                                            : session.app->DataManager()->GetDataRoot();
        }
    }
    const TExportResult result =
        ExportDocument(DocumentExportOf(node, item->Description, session.app->AppDir), *folder);
    // Each written path is one row on stdout and each failure one line on stderr; any failure
    // returns kFailed.
    for (const QString& written : result.Written) {
        WriteRow(context.out, {written});
    }
    for (const QString& failed : result.Failed) {
        context.err << "tavlo-cli document export: " << failed << Qt::endl;
    }
    return result.Failed.isEmpty() ? kDone : kFailed;
}

} // namespace tavlo::cli
