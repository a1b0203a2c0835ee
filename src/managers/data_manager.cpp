#include "data_manager.h"

#include "core/appl_params.h"
#include "core/paths.h"
#include "core/sql_text.h"
#include "model/stored_files.h"

#include <QDate>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>

#include <sys/stat.h>

namespace tavlo {

namespace {

// The device of a path, or of its nearest existing folder.
dev_t DeviceOf(const QString& path) {
    QString probe = QDir::cleanPath(QFileInfo(path).absoluteFilePath());
    struct stat info {};
    while (!probe.isEmpty()) {
        if (::stat(QFile::encodeName(probe).constData(), &info) == 0) {
            return info.st_dev;
        }
        const QString parent = QFileInfo(probe).path();
        if (parent == probe) {
            break;
        }
        probe = parent;
    }
    return 0;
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
    TSqliteDMConnect* connection = factory_->Connection();
    TTavloServerPersist persist(connection);
    auto servers = persist.All();
    std::unique_ptr<TTavloServer> server;
    bool pointFilesHere = false;
    if (servers) {
        server = std::move(servers->front());
        server->SetFactory(factory_);
        if (!server->WEBROOTPATH.trimmed().isEmpty()) {
            if (IsOnAnotherDrive(server->WEBROOTPATH, appDir_)) {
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
    outcome.destination =
        JoinPath(JoinPath(JoinPath(targetFolder, QStringLiteral("Tavlo Desktop")), memberNo),
                 QDate::currentDate().toString(QStringLiteral("yyyy-MM-dd")));
    EnsureFolder(outcome.destination);
    if (!QFileInfo(outcome.destination).isDir()) {
        outcome.result = TBackupResult::DestinationMissing;
        return outcome;
    }

    const QString root = QDir::cleanPath(StoredPathToNative(GetDataRoot()));
    const QString destination = QDir::cleanPath(QFileInfo(outcome.destination).absoluteFilePath());
    QStringList files;
    QDirIterator it(root, QDir::Files | QDir::Hidden | QDir::NoDotAndDotDot,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString file = QDir::cleanPath(it.next());
        // A backup kept inside the data folder must not copy itself.
        if (file.startsWith(destination + QLatin1Char('/')) ||
            file.startsWith(
                QDir::cleanPath(JoinPath(targetFolder, QStringLiteral("Tavlo Desktop"))) +
                QLatin1Char('/'))) {
            continue;
        }
        files.append(file);
    }

    // No statement of this program runs while the database file is copied.
    std::unique_lock<std::recursive_mutex> lock;
    if (factory_->Connection() != nullptr && factory_->Connection()->IsOpen()) {
        lock = std::unique_lock(factory_->Database().Mutex());
    }
    int done = 0;
    for (const QString& file : files) {
        const QString target = JoinPath(destination, QDir(root).relativeFilePath(file));
        EnsureFolder(QFileInfo(target).path());
        QFile::remove(target); // an earlier backup of the same day is replaced
        if (!QFile::copy(file, target)) {
            outcome.result = TBackupResult::Failed;
            outcome.error = file;
            return outcome;
        }
        if (progress) {
            progress(++done, static_cast<int>(files.size()));
        }
    }
    lock = {};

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
