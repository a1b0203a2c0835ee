/*
 * Maps file servers, stored files and recent posts to their tables, and finds and removes the disk
 * copy of a stored file. Loading a file row resolves its FileServer reference into a server record
 * through a temporary server persister. That server's WEBROOTPATH, plus "memberfiles", plus the
 * row's FileUrl, gives the file's path. Deleting by ECO_ID removes the row first. Only then, when
 * the persister's current object is that same file, does it remove the disk copy, and only a local
 * copy that resolves inside the memberfiles folder.
 */
#include "stored_files.h"

#include "core/paths.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace tavlo {

// Each record type hands out a new persister for its own table on the given connection.
std::unique_ptr<TSqlitePersist> TTavloServer::CreatePersister(TSqliteDMConnect* connection) const {
    return std::make_unique<TTavloServerPersist>(connection);
}

std::unique_ptr<TSqlitePersist> TTavloFile::CreatePersister(TSqliteDMConnect* connection) const {
    return std::make_unique<TTavloFilePersist>(connection);
}

std::unique_ptr<TSqlitePersist> TLatestPost::CreatePersister(TSqliteDMConnect* connection) const {
    return std::make_unique<TLatestPostPersist>(connection);
}

// All twelve server columns are read back; this file uses only WEBROOTPATH, as the root of the
// files folder.
TTavloServerPersist::TTavloServerPersist(TSqliteDMConnect* connection)
    : TPersist(connection, QStringLiteral("TavloServer"),
               {
                   Col<TTavloServer>::Text("HOSTNAME", &TTavloServer::HOSTNAME),
                   Col<TTavloServer>::Text("MEMBERDIRECTORY", &TTavloServer::MEMBERDIRECTORY),
                   Col<TTavloServer>::Text("PHOTODIRECTORY", &TTavloServer::PHOTODIRECTORY),
                   Col<TTavloServer>::Text("IMAGEDIRECTORY", &TTavloServer::IMAGEDIRECTORY),
                   Col<TTavloServer>::Text("SERVERNAME", &TTavloServer::SERVERNAME),
                   Col<TTavloServer>::Text("SERVERURL", &TTavloServer::SERVERURL),
                   Col<TTavloServer>::Text("STATUS", &TTavloServer::STATUS),
                   Col<TTavloServer>::Text("WEBROOTPATH", &TTavloServer::WEBROOTPATH),
                   Col<TTavloServer>::Text("IPADDRESS", &TTavloServer::IPADDRESS),
                   Col<TTavloServer>::Text("DESCRIPTION", &TTavloServer::DESCRIPTION),
                   Col<TTavloServer>::Int("AVAILABLESPACE", &TTavloServer::AVAILABLESPACE),
                   Col<TTavloServer>::Int("SERVERTYPE", &TTavloServer::SERVERTYPE),
               }) {}

// Owner and FileServer are stored as the other record's ECO_ID text. Server is not a column and is
// filled only by AfterLoad.
TTavloFilePersist::TTavloFilePersist(TSqliteDMConnect* connection)
    : TPersist(connection, QStringLiteral("TavloFile"),
               {
                   Col<TTavloFile>::Ref("Owner", &TTavloFile::Owner),
                   Col<TTavloFile>::Text("FileUrl", &TTavloFile::FileUrl),
                   Col<TTavloFile>::Text("FileType", &TTavloFile::FileType),
                   Col<TTavloFile>::Int("FileSize", &TTavloFile::FileSize),
                   Col<TTavloFile>::Ref("FileServer", &TTavloFile::FileServer),
                   Col<TTavloFile>::Text("SourceName", &TTavloFile::SourceName),
                   Col<TTavloFile>::Text("SourcePath", &TTavloFile::SourcePath),
                   Col<TTavloFile>::Text("FileName", &TTavloFile::FileName),
                   Col<TTavloFile>::Flag("IsLocalFile", &TTavloFile::IsLocalFile),
                   Col<TTavloFile>::Text("Title", &TTavloFile::Title),
                   Col<TTavloFile>::Int("DownloadCount", &TTavloFile::DownloadCount),
               }) {}

// Each loaded file with a FileServer costs one more query, run on the same connection. An empty
// FileServer leaves Server as NewObject made it, null.
void TTavloFilePersist::AfterLoad(TTavloFile& file, const TAbstractCustomDataset&) {
    if (!file.FileServer.isEmpty()) {
        file.Server = TTavloServerPersist(Connection()).ByEcoID(file.FileServer);
    }
}

void TTavloFilePersist::DeleteByEcoID(const QString& id) {
    TPersist::DeleteByEcoID(id);
    // dynamic_cast gives null when nothing is current or the current object is not a file. Then,
    // as with a different ECO_ID, the disk copy is left in place and only the row is gone.
    const auto* file = dynamic_cast<const TTavloFile*>(CurrentObject());
    if (file != nullptr && file->ECO_ID == id) {
        RemoveStoredCopy(*file);
    }
}

void TTavloFilePersist::RemoveStoredCopy(const TTavloFile& file) {
    // A linked file, or one whose server was not resolved, has no copy here to remove.
    if (!file.IsLocalFile || file.Server == nullptr) {
        return;
    }
    const QString path = GetFilePath(&file);
    if (path.isEmpty()) {
        return;
    }
    // Both paths go through cleanPath, so ".." parts are folded before the prefix test.
    const QString folder = QDir::cleanPath(StoredPathToNative(file.Server->WEBROOTPATH) +
                                           QLatin1String("/memberfiles"));
    const QString target = QDir::cleanPath(QFileInfo(path).absoluteFilePath());
    // The slash makes the test exact. For the folder /srv/web/memberfiles, the file
    // /srv/web/memberfiles/a.pdf passes, while /srv/web/memberfilesX/a.pdf fails.
    if (!target.startsWith(folder + QLatin1Char('/'))) {
        return; // a stored path that climbs out of the files folder is not ours to delete
    }
    // The result is ignored, so a copy that is already missing raises nothing.
    QFile::remove(target);
}

TLatestPostPersist::TLatestPostPersist(TSqliteDMConnect* connection)
    : TPersist(connection, QStringLiteral("LatestPost"),
               {
                   Col<TLatestPost>::Ref("Post", &TLatestPost::Post),
                   Col<TLatestPost>::Ref("Owner", &TLatestPost::Owner),
               }) {}

// A blank or whitespace-only root or URL gives "" before any path work. Otherwise the result is
// whatever ResolveStoredPath gives for the URL under root/memberfiles.
QString StoredFilePath(const QString& webRootPath, const QString& fileUrl) {
    if (webRootPath.trimmed().isEmpty() || fileUrl.trimmed().isEmpty()) {
        return {};
    }
    return ResolveStoredPath(
               JoinPath(StoredPathToNative(webRootPath), QStringLiteral("memberfiles")), fileUrl)
        .path;
}

// This is the path that RemoveStoredCopy checks before deleting anything.
QString GetFilePath(const TTavloFile* file) {
    if (file == nullptr || file->Server == nullptr) {
        return {};
    }
    return StoredFilePath(file->Server->WEBROOTPATH, file->FileUrl);
}

} // namespace tavlo
