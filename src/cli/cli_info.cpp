/*
 * Implements the info and backup commands, which act on the data home as a whole. Info opens the
 * storage without logging anyone in and prints paths and a table count as rows. Backup opens a
 * session for the member named by --user, requires --to, and hands the absolute target folder to
 * the data manager, turning its outcome into a message and an exit code. Both get their session
 * from OpenSession, so a bad line or an unopenable database ends with kUsage or kFailed before any
 * work is done.
 */
#include "cli_families.h"
#include "cli_text.h"

#include "managers/data_manager.h"

#include <QCoreApplication>
#include <QDir>

namespace tavlo::cli {

int Info(Context& context) {
    QCommandLineParser parser;
    // A null member option adds neither --user nor --password-stdin and skips login, so info works
    // with storage alone.
    const Session session = OpenSession(context, parser, {.member = nullptr});
    if (!session) {
        return session.failure;
    }
    const auto& app = session.app;
    DbConnectionManager* db = app->ConnectionManager();
    // The data model's tables: not the search index's (Search...), which can
    // always be made again, nor the members' password verifiers kept beside it.
    const auto tables =
        db->OpenQuery(QStringLiteral("select count(*) as n from sqlite_master where type = 'table' "
                                     "and name not like 'sqlite_%' and name not like 'Search%' "
                                     "and name <> 'MemberVerifier'"));
    WriteRow(context.out, {QStringLiteral("DataHome"), QDir::toNativeSeparators(app->AppDir)});
    WriteRow(context.out, {QStringLiteral("ConfigFile"), db->Config().FileName()});
    WriteRow(context.out, {QStringLiteral("Database"), db->Connection()->GetConnectionString()});
    WriteRow(context.out, {QStringLiteral("SettingsFile"), app->SettingsStore()->IniFileName()});
    // The count query yields a single row whose first column is the number of tables left after
    // the filters above.
    WriteRow(context.out, {QStringLiteral("Tables"), QString::number(tables->ValueAsInteger(0))});
    return kDone;
}

int Backup(Context& context) {
    QCommandLineParser parser;
    const Session session = OpenSession(context, parser, [](QCommandLineParser& options) {
        AddOption(options, "to", "Target folder.", "DIR");
    });
    if (!session) {
        return session.failure;
    }
    // A missing or whitespace-only --to ends with kUsage after the login has already succeeded.
    const auto target = Required(context, parser, QStringLiteral("to"));
    if (!target) {
        return kUsage;
    }
    // A relative --to is resolved against the current directory before the data manager sees it.
    const TBackupOutcome outcome = session.app->DataManager()->Backup(
        QDir(*target).absolutePath(), session.member->MemberNo, session.app->Settings());
    switch (outcome.result) {
    case TBackupResult::Copied:
        // The destination printed comes from the outcome, not from --to.
        WriteRow(context.out, {outcome.destination});
        return kDone;
    case TBackupResult::DestinationMissing:
        context.err << "tavlo-cli backup: "
                    << QCoreApplication::translate("TDataBackup",
                                                   "Directory for backup does not exists.")
                    << Qt::endl;
        return kFailed;
    case TBackupResult::DestinationNotWritable:
        context.err << "tavlo-cli backup: "
                    << QCoreApplication::translate("TDataBackup",
                                                   "Directory for backup can't be written.")
                    << Qt::endl;
        return kFailed;
    // Failed, like any result not listed above, falls through to the generic message with the
    // manager's error text.
    case TBackupResult::Failed:
        break;
    }
    context.err << "tavlo-cli backup: the backup failed: " << outcome.error << Qt::endl;
    return kFailed;
}

} // namespace tavlo::cli
