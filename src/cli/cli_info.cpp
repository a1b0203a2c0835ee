#include "cli_families.h"

#include "managers/data_manager.h"

#include <QCoreApplication>
#include <QDir>

namespace tavlo::cli {

int Info(Context& context) {
    QCommandLineParser parser;
    const Session session = OpenSession(context, parser, {.member = nullptr});
    if (!session) {
        return session.failure;
    }
    const auto& app = session.app;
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

int Backup(Context& context) {
    QCommandLineParser parser;
    const Session session = OpenSession(context, parser, [](QCommandLineParser& options) {
        AddOption(options, "to", "Target folder.", "DIR");
    });
    if (!session) {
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

} // namespace tavlo::cli
