#pragma once

#include <QString>

#include <memory>
#include <optional>
#include <vector>

namespace tavlo {

class TOleDataManager;
class TPersistFactory;
class TTavloFile;
class TTavloServer;

// Paths of stored files.
class TFileManager {
public:
    TFileManager(TPersistFactory* factory, TOleDataManager* data);

    QString GetFilesFolder();
    std::unique_ptr<TTavloServer> GetActiveServer();
    // The active servers, or none.
    std::optional<std::vector<std::unique_ptr<TTavloServer>>> GetActiveServers();
    QString GetFilePath(const TTavloFile* file) const;

private:
    TPersistFactory* factory_;
    TOleDataManager* data_;
};

} // namespace tavlo
