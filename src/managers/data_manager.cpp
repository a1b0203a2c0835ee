#include "data_manager.h"

#include "core/appl_params.h"
#include "core/files.h"
#include "core/paths.h"
#include "core/sql_text.h"
#include "managers/file_store.h"
#include "model/stored_files.h"

#include <QCoreApplication>
#include <QDate>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>

#include <set>
#include <sys/stat.h>
#include <utility>

namespace tavlo {

namespace {

// The folder below a backup target that holds every backup of the program.
const QString kBackupFolderName = QStringLiteral("Tavlo Desktop");

// The path when it exists, else its nearest existing folder; empty when none does.
QString NearestExisting(const QString& path) {
    QString probe = QDir::cleanPath(QFileInfo(path).absoluteFilePath());
    while (!QFileInfo::exists(probe)) {
        const QString parent = QFileInfo(probe).path();
        if (parent == probe) {
            return {};
        }
        probe = parent;
    }
    return probe;
}

// The device of a path, or of its nearest existing folder.
dev_t DeviceOf(const QString& path) {
    const QString probe = NearestExisting(path);
    struct stat info {};
    if (probe.isEmpty() || ::stat(QFile::encodeName(probe).constData(), &info) != 0) {
        return 0;
    }
    return info.st_dev;
}

// True when the nearest existing folder of a path is one that cannot be written.
bool NearestFolderIsReadOnly(const QString& path) {
    const QFileInfo probe(NearestExisting(path));
    return probe.exists() && probe.isDir() && !probe.isWritable();
}

// A backup killed half way leaves its unfinished copy, or, killed in the
// swap, the earlier backup under its stepped-aside name: the earlier one
// gets its name back, the unfinished one goes.
void RecoverInterruptedBackup(const QString& destination) {
    const QFileInfo dated(destination);
    const QDir folder = dated.dir();
    const QString name = dated.fileName();
    for (const QString& entry :
         folder.entryList({name + QLatin1String(".old-*")}, QDir::Dirs | QDir::NoDotAndDotDot)) {
        const QString path = folder.filePath(entry);
        if (!QFileInfo::exists(destination)) {
            QDir().rename(path, destination);
        } else {
            QDir(path).removeRecursively();
        }
    }
    for (const QString& entry : folder.entryList({name + QLatin1String(".partial-*")},
                                                 QDir::Dirs | QDir::NoDotAndDotDot)) {
        QDir(folder.filePath(entry)).removeRecursively();
    }
}

} // namespace

TOleDataManager::TOleDataManager(TPersistFactory* factory, const QString& appDir)
    : factory_(factory)
    , appDir_(WithTrailingSlash(appDir)) {}

bool TOleDataManager::IsOnAnotherDrive(const QString& root, const QString& home) {
    static const QRegularExpression windowsPath(QStringLiteral("^[A-Za-z]:|\\\\"));
    if (windowsPath.match(root).hasMatch()) {
        return true;
    }
    return DeviceOf(root) != DeviceOf(home);
}

QString TOleDataManager::GetDataRoot() {
    // The data home holds the database and the stored files: only its owner
    // may read it. Made so at the first look of each run.
    if (!secured_) {
        secured_ = true;
        SecureDataHome(appDir_);
    }
    TSqliteDMConnect* connection = factory_->Connection();
    TTavloServerPersist persist(connection);
    auto servers = persist.All();
    std::unique_ptr<TTavloServer> server;
    bool pointFilesHere = false;
    if (servers) {
        server = std::move(servers->front());
        server->SetFactory(factory_);
        if (!server->WEBROOTPATH.trimmed().isEmpty()) {
            // A data home copied to another place or machine still names
            // the folder it came from: its files are here now.
            if (IsOnAnotherDrive(server->WEBROOTPATH, appDir_) ||
                !QFileInfo(server->WEBROOTPATH).isDir()) {
                server->WEBROOTPATH = appDir_;
                server->Modified = QDateTime::currentDateTime();
                server->Save();
            }
            return server->WEBROOTPATH;
        }
        EnsureFolder(appDir_);
        server->WEBROOTPATH = appDir_;
        server->Modified = QDateTime::currentDateTime();
        pointFilesHere = true;
    } else {
        server = std::make_unique<TTavloServer>();
        server->SetFactory(factory_);
        server->HOSTNAME = QStringLiteral("server1");
        server->SERVERNAME = QStringLiteral("localhost");
        server->WEBROOTPATH = appDir_;
        server->SERVERTYPE = 1;
        server->STATUS = QStringLiteral("1");
        pointFilesHere = true;
    }
    TTransactionGuard transaction(connection->Database());
    server->Save();
    if (pointFilesHere) {
        persist.ExecuteStatement(QLatin1String("update tavlofile set fileserver = ") +
                                 SqlQuote(server->ECO_ID));
    }
    transaction.Commit();
    return server->WEBROOTPATH;
}

TBackupOutcome TOleDataManager::Backup(const QString& targetFolder, const QString& memberNo,
                                       TApplValues* settings,
                                       const std::function<void(int, int)>& progress) {
    TBackupOutcome outcome;
    outcome.destination = JoinPath(JoinPath(JoinPath(targetFolder, kBackupFolderName), memberNo),
                                   QDate::currentDate().toString(QStringLiteral("yyyy-MM-dd")));
    const QString memberFolder = QFileInfo(outcome.destination).path();
    // A backup holds the database: only its owner may read it.
    EnsurePrivateFolder(memberFolder);
    if (!QFileInfo(memberFolder).isDir() || !QFileInfo(memberFolder).isWritable()) {
        outcome.result = NearestFolderIsReadOnly(memberFolder)
                             ? TBackupResult::DestinationNotWritable
                             : TBackupResult::DestinationMissing;
        return outcome;
    }

    const QString root = QDir::cleanPath(StoredPathToNative(GetDataRoot()));
    const QString destination = QDir::cleanPath(QFileInfo(outcome.destination).absoluteFilePath());
    // The new backup is built beside the old one and replaces it only when
    // whole: a failed backup leaves the earlier one of the day as it was.
    const QString suffix = QString::number(QCoreApplication::applicationPid());
    const QString building = destination + QLatin1String(".partial-") + suffix;
    const QString replaced = destination + QLatin1String(".old-") + suffix;
    RecoverInterruptedBackup(destination);
    const auto failed = [&](const QString& error) {
        QDir(building).removeRecursively();
        outcome.result = TBackupResult::Failed;
        outcome.error = error;
        return outcome;
    };

    // The open database is copied through SQLite, as a snapshot; its file and
    // journals are not copied as files.
    QString database;
    if (factory_->Connection() != nullptr && factory_->Connection()->IsOpen()) {
        database =
            QDir::cleanPath(QFileInfo(factory_->Database().ConnectionString()).absoluteFilePath());
    }
    const auto isDatabaseFile = [&](const QString& file) {
        return !database.isEmpty() &&
               (file == database || file == database + QLatin1String("-journal") ||
                file == database + QLatin1String("-wal") ||
                file == database + QLatin1String("-shm"));
    };
    // What an import under way has not stored yet is left out: its temporary
    // copies, and a copy moved into place (a second name of a temporary one)
    // whose rows are not written yet.
    const QString incoming =
        QDir::cleanPath(TFileStore::IncomingFolder(JoinPath(root, QStringLiteral("memberfiles"))));
    std::set<std::pair<dev_t, ino_t>> unstored;
    for (const QFileInfo& part : QDir(incoming).entryInfoList(QDir::Files | QDir::Hidden)) {
        struct stat info {};
        if (::lstat(QFile::encodeName(part.filePath()).constData(), &info) == 0) {
            unstored.insert({info.st_dev, info.st_ino});
        }
    }
    const auto isUnstored = [&](const QString& file) {
        if (file.startsWith(incoming + QLatin1Char('/'))) {
            return true;
        }
        struct stat info {};
        return !unstored.empty() && ::lstat(QFile::encodeName(file).constData(), &info) == 0 &&
               info.st_nlink > 1 && unstored.count({info.st_dev, info.st_ino}) != 0;
    };
    QStringList files;
    // Links are not followed: they could lead anywhere.
    QDirIterator it(root, QDir::Files | QDir::Hidden | QDir::NoDotAndDotDot | QDir::NoSymLinks,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString file = QDir::cleanPath(it.next());
        if (isUnstored(file)) {
            continue;
        }
        // Backups kept inside the data folder, this one's or earlier ones, are
        // not backed up again.
        const QString relative = QDir(root).relativeFilePath(file);
        // Nor is the running program's lock, which belongs to this run only.
        if (relative.startsWith(QLatin1String(".run/"))) {
            continue;
        }
        if (relative.split(QLatin1Char('/')).contains(kBackupFolderName) ||
            file.startsWith(destination + QLatin1Char('/')) ||
            file.startsWith(destination + QLatin1String(".partial-")) ||
            file.startsWith(destination + QLatin1String(".old-")) || isDatabaseFile(file)) {
            continue;
        }
        files.append(file);
    }
    const bool databaseInRoot = !database.isEmpty() && database.startsWith(root + QLatin1Char('/'));
    const int total = static_cast<int>(files.size()) + (databaseInRoot ? 1 : 0);

    if (!EnsurePrivateFolder(building)) {
        return failed(building);
    }
    int done = 0;
    if (databaseInRoot) {
        const QString target = JoinPath(building, QDir(root).relativeFilePath(database));
        EnsurePrivateFolder(QFileInfo(target).path());
        try {
            factory_->Database().BackupTo(target);
        } catch (const ESQLiteException& e) {
            return failed(e.Message());
        }
        MakePrivate(target);
        if (progress) {
            progress(++done, total);
        }
    }
    for (const QString& file : files) {
        const QString target = JoinPath(building, QDir(root).relativeFilePath(file));
        EnsurePrivateFolder(QFileInfo(target).path());
        QString error;
        if (!CopyFilePrivately(file, target, &error)) {
            return failed(error.isEmpty() ? file : error);
        }
        if (progress) {
            progress(++done, total);
        }
    }

    // Swap: the earlier backup of the day steps aside, the new one takes its
    // name, and only then is the earlier one removed.
    const bool hadEarlier = QFileInfo::exists(destination);
    if (hadEarlier && !QDir().rename(destination, replaced)) {
        return failed(destination);
    }
    if (!QDir().rename(building, destination)) {
        if (hadEarlier) {
            QDir().rename(replaced, destination);
        }
        return failed(destination);
    }
    if (hadEarlier) {
        QDir(replaced).removeRecursively();
    }

    if (settings != nullptr) {
        settings->setProperty("BackupDataDir", targetFolder);
        try {
            settings->Save();
        } catch (const std::exception& e) {
            outcome.result = TBackupResult::Failed;
            outcome.error = QString::fromLocal8Bit(e.what());
            return outcome;
        }
    }
    outcome.result = TBackupResult::Copied;
    return outcome;
}

} // namespace tavlo
