/*
 * Finds where stored files lie on disk and which file servers are active. Paths come from the data
 * root that data_ reports, and server rows come through factory_'s connection.
 */
#include "file_manager.h"

#include "core/paths.h"
#include "managers/content_node.h"
#include "managers/data_manager.h"
#include "model/stored_files.h"

namespace tavlo {

TFileManager::TFileManager(TPersistFactory* factory, TOleDataManager* data)
    : factory_(factory)
    , data_(data) {}

QString TFileManager::GetFilesFolder() {
    // The files folder is "memberfiles" under the data root, converted to a native path.
    return JoinPath(StoredPathToNative(data_->GetDataRoot()), QStringLiteral("memberfiles"));
}

std::optional<std::vector<std::unique_ptr<TTavloServer>>> TFileManager::GetActiveServers() {
    // Only server rows whose STATUS is 1 are listed, and they are attached to factory_.
    return Attached(TTavloServerPersist(factory_->Connection()).List(QStringLiteral(" STATUS = 1")),
                    factory_);
}

std::unique_ptr<TTavloServer> TFileManager::GetActiveServer() {
    auto servers = GetActiveServers();
    if (!servers) {
        return nullptr;
    }
    return std::move(servers->front());
}

QString TFileManager::GetFilePath(const TTavloFile* file) const {
    return tavlo::GetFilePath(file);
}

QString TFileManager::PathOfItem(const MicroContentNode& node) {
    return ResolveItem(node).path;
}

TStoredFilePath TFileManager::ResolveItem(const MicroContentNode& node) {
    // A link item keeps its original location, so its source path is returned unchanged and no
    // files-folder check applies.
    if (node.IsLink != 0) {
        return {node.SourcePath, {}};
    }
    return ResolveStoredPath(GetFilesFolder(), node.FileUrl);
}

} // namespace tavlo
