#pragma once

#include "core/paths.h"

#include <QString>

#include <memory>
#include <optional>
#include <vector>

namespace tavlo {

struct MicroContentNode;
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
    // Where a file item's file lies: the source of a link, else the copy
    // under the files folder; "" for a stored path that leads outside it.
    QString PathOfItem(const MicroContentNode& node);
    // The same, with the reason when it is refused.
    TStoredFilePath ResolveItem(const MicroContentNode& node);

private:
    TPersistFactory* factory_;
    TOleDataManager* data_;
};

} // namespace tavlo
