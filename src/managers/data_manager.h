#pragma once

#include <QString>

#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace tavlo {

class TPersistFactory;
class TTavloFile;
class TTavloServer;
class TApplValues;

// What a backup did, for the screen to put into words.
enum class TBackupResult {
    Copied,                 // "Backup data successfully."
    DestinationMissing,     // "Directory for backup does not exists."
    DestinationNotWritable, // the target exists but cannot be written
    Failed,                 // a file could not be copied or the setting not saved
};

struct TBackupOutcome {
    TBackupResult result = TBackupResult::Failed;
    QString destination; // the dated folder
    QString error;       // what failed, for Failed
};

// Locates the stored data and backs it up.
class TOleDataManager {
public:
    TOleDataManager(TPersistFactory* factory, const QString& appDir);

    // The root folder of the stored data: the file server row's, made or
    // repaired so that it points at the data home.
    QString GetDataRoot();

    // Copies the data root into target/"Tavlo Desktop"/memberNo/yyyy-MM-dd and
    // remembers target as the last backup folder. The database is copied as a
    // checked snapshot; the new backup replaces an earlier one of the same day
    // only once it is complete. progress(done, total) is called as files are copied.
    TBackupOutcome Backup(const QString& targetFolder, const QString& memberNo,
                          TApplValues* settings,
                          const std::function<void(int, int)>& progress = {});

    // True when a stored root lies elsewhere than the data home's file system
    // (a Windows path counts as elsewhere).
    static bool IsOnAnotherDrive(const QString& root, const QString& home);

private:
    TPersistFactory* factory_;
    QString appDir_;
    bool secured_ = false;
};

} // namespace tavlo
