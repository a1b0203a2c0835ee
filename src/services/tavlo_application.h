#pragma once

#include "core/appl_params.h"
#include "core/db_connection_manager.h"
#include "core/debug_log.h"

#include <QObject>
#include <QString>

#include <functional>
#include <memory>

namespace tavlo {

class TPersistFactory;
class TTavloObject;
class TOleDataManager;
class TFileManager;
class TMicroManager;
class TTagManager;
class TSubjectCategoryManager;
class TLatestManager;
class TUserManager;
class AdbManager;
class TBlogServiceManager;
class TItemStore;
class TFileStore;
class TActivityManager;
class TSearchIndex;
struct TPublishSource;

// The one application object: the state of the run and the owner of every
// shared service, each made on first request.
class TavloApplication : public QObject {
    Q_OBJECT
public:
    // appDir: the data home, where the settings, configuration and database live.
    explicit TavloApplication(const QString& appDir, QObject* parent = nullptr);
    ~TavloApplication() override;

    // Login state and environment.
    QString AppDir;
    bool LoggedIn = false;
    QString CurrentUserId;
    TTavloObject* CurrentUser = nullptr;
    TTavloObject* LoginMember = nullptr;
    QString CurrentMemberNo;
    QString ApplicationTitle;
    QString ProductKind;
    int SystemLanguage = 0;
    int SystemSubLanguage = 0;
    QObject* MainWindow = nullptr;
    QObject* CategoryWindow = nullptr;

    // Owned services.
    TPersistFactory* Factory();
    DbConnectionManager* ConnectionManager();
    TTavloLogger* Logger();
    TOleDataManager* DataManager();
    TFileManager* FileManager();
    TMicroManager* MicroManager();
    TTagManager* TagManager();
    TSubjectCategoryManager* SubjectCategoryManager();
    TLatestManager* LatestManager();
    TUserManager* UserManager();
    tavlo::AdbManager* AdbManager();
    TBlogServiceManager* BlogServiceManager();
    // How the editors and the command line store an item.
    TItemStore* ItemStore();
    // How a file becomes an item, by the screens and the command line alike.
    TFileStore* FileStore();
    // Moves within the plan, and the to-do list.
    TActivityManager* ActivityManager();
    // The full-text index of every member's items; none without a connection.
    TSearchIndex* SearchIndex();
    // What a publishing run of the current user reads.
    TPublishSource PublishSource();
    TApplParams* SettingsStore() noexcept { return settingsStore_.get(); }
    TQelParams* Settings() noexcept { return settings_.get(); }

    // The blog commands: as "Show blog publishing" under Options says, and
    // until it is set, to Chinese users only (language code 4).
    bool BlogCommandsOffered() const noexcept {
        return settings_ ? settings_->ShowsBlog(SystemLanguage) : SystemLanguage == 4;
    }

    // Opens the storage; a failure is kept in InitialiseError() and the run
    // goes on without a connection. Calling it again is harmless.
    void Initialise();
    const QString& InitialiseError() const noexcept { return initialiseError_; }
    bool HasConnection() const;

    // The update scripts at start (the script folder stays).
    void RunStartupUpgrade();
    // The update scripts after an update was installed; removes the folder.
    void RunDataUpgrade();

    // The next member number, counted in the system option row.
    QString NextMemberNo();

    // Reads the logged-in member (CurrentUserId) afresh and keeps it as
    // CurrentUser and LoginMember for the run, so that no member list read
    // later can take it away. False when there is no such member.
    bool AdoptCurrentUser();

    // The connection stays open until the process ends.
    void Shutdown();

    // Messages the user must see; the screens show them in a message box,
    // the command line on standard error.
    std::function<void(const QString&)> OnInfoMessage;

    // Whoever added, renamed, deleted or linked tags says so here, and every
    // view of the tags reads them again.
    void NotifyTagsChanged() { Q_EMIT TagsChanged(); }

Q_SIGNALS:
    void TagsChanged();

private:
    void Log(const QString& text);
    void RemoveStrayImports();
    void AttachSearchIndex();

    std::unique_ptr<TPersistFactory> factory_;
    std::unique_ptr<TApplParams> settingsStore_;
    std::unique_ptr<TQelParams> settings_;
    std::unique_ptr<DbConnectionManager> connectionManager_;
    std::unique_ptr<TTavloLogger> logger_;
    std::unique_ptr<TOleDataManager> dataManager_;
    std::unique_ptr<TFileManager> fileManager_;
    std::unique_ptr<TMicroManager> microManager_;
    std::unique_ptr<TTagManager> tagManager_;
    std::unique_ptr<TSubjectCategoryManager> categoryManager_;
    std::unique_ptr<TLatestManager> latestManager_;
    std::unique_ptr<TUserManager> userManager_;
    std::unique_ptr<tavlo::AdbManager> adbManager_;
    std::unique_ptr<TBlogServiceManager> blogServiceManager_;
    std::unique_ptr<TItemStore> itemStore_;
    std::unique_ptr<TFileStore> fileStore_;
    std::unique_ptr<TActivityManager> activityManager_;
    std::unique_ptr<TSearchIndex> searchIndex_;
    std::unique_ptr<TTavloObject> currentUser_;
    QString initialiseError_;
};

} // namespace tavlo
