#pragma once

#include "table_persist.h"

namespace tavlo {

// A file server: the root folder under which stored files lie.
class TTavloServer : public TTavloObject {
public:
    QString HOSTNAME;
    QString MEMBERDIRECTORY;
    QString PHOTODIRECTORY;
    QString IMAGEDIRECTORY;
    QString SERVERNAME;
    QString SERVERURL;
    QString STATUS;
    QString WEBROOTPATH;
    QString IPADDRESS;
    QString DESCRIPTION;
    qint64 AVAILABLESPACE = 0;
    qint64 SERVERTYPE = 0;

protected:
    std::unique_ptr<TSqlitePersist> CreatePersister(TSqliteDMConnect* connection) const override;
};

// One stored (copied) or linked file.
class TTavloFile : public TTavloObject {
public:
    QString Owner;
    QString FileUrl; // relative to the files folder, with the old backslashes
    QString FileType;
    qint64 FileSize = 0;
    QString FileServer;
    QString SourceName;
    QString SourcePath;
    QString FileName;
    bool IsLocalFile = false; // copied into the data folder, not linked
    QString Title;
    qint64 DownloadCount = 0;

    // The server the file lies on, resolved on load; none when it is gone.
    std::unique_ptr<TTavloServer> Server;

protected:
    std::unique_ptr<TSqlitePersist> CreatePersister(TSqliteDMConnect* connection) const override;
};

// The recently used posts of the members.
class TLatestPost : public TTavloObject {
public:
    QString Post;
    QString Owner;

protected:
    std::unique_ptr<TSqlitePersist> CreatePersister(TSqliteDMConnect* connection) const override;
};

class TTavloServerPersist : public TPersist<TTavloServer> {
public:
    explicit TTavloServerPersist(TSqliteDMConnect* connection);
};

class TTavloFilePersist : public TPersist<TTavloFile> {
public:
    explicit TTavloFilePersist(TSqliteDMConnect* connection);
    // Deletes the row and then the stored copy of the current object. A linked
    // file is the user's own and is never touched; neither is anything outside
    // the files folder.
    void DeleteByEcoID(const QString& id) override;
    // Removes the copy of a stored file from disk, when it is a copy and lies
    // inside the files folder; a copy already gone is no error.
    static void RemoveStoredCopy(const TTavloFile& file);

protected:
    void AfterLoad(TTavloFile& file, const TAbstractCustomDataset& row) override;
};

class TLatestPostPersist : public TPersist<TLatestPost> {
public:
    explicit TLatestPostPersist(TSqliteDMConnect* connection);
};

// server root + "memberfiles" + the stored relative path, as a native path;
// "" without a root or a relative path, or when the path leads outside
// "memberfiles" (ResolveStoredPath says why).
QString StoredFilePath(const QString& webRootPath, const QString& fileUrl);

// The path of a stored file on disk; "" when there is no file or no server.
QString GetFilePath(const TTavloFile* file);

} // namespace tavlo
