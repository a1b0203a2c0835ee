/*
 * Owns the application's shared services and the order they start in. Each manager is created on
 * first request and takes the single TPersistFactory, so the connection set on that factory in
 * Initialise reaches every manager, whether made before or after. A getter that needs other
 * managers asks for them, which creates those first. Initialise opens the connection and runs the
 * start-up chores, RunStartupUpgrade and RunDataUpgrade update the schema, and Shutdown drops the
 * search index before closing the connection.
 */
#include "tavlo_application.h"

#include "addressbook/adb_manager.h"
#include "blog/blog_service_manager.h"
#include "blog/publish_thread.h"
#include "core/data_upgrader.h"
#include "core/language.h"
#include "core/sql_text.h"
#include "core/sqlite_database.h"
#include "core/tavlo_error.h"
#include "managers/activity_manager.h"
#include "managers/category_manager.h"
#include "managers/content_node.h"
#include "managers/data_manager.h"
#include "managers/document_text.h"
#include "managers/file_manager.h"
#include "managers/file_store.h"
#include "managers/item_store.h"
#include "managers/latest_manager.h"
#include "managers/micro_manager.h"
#include "managers/search_index.h"
#include "managers/sequence_numbers.h"
#include "managers/tag_manager.h"
#include "managers/time_code_manager.h"
#include "model/tavlo_object.h"
#include "users/member_verifier.h"
#include "users/user_manager.h"

#include <QDateTime>
#include <QLoggingCategory>

namespace tavlo {

TavloApplication::TavloApplication(const QString& appDir, QObject* parent)
    : QObject(parent)
    , AppDir(appDir) {
    factory_ = std::make_unique<TPersistFactory>();

    // The settings store loads its values on creation from a global INI file found through the
    // program folder.
    settingsStore_ = std::make_unique<TApplParams>();
    settingsStore_->LoadOnCreate = true;
    settingsStore_->Location = TParamLocation::Global;
    settingsStore_->SaveTo = TSaveLocation::Inifile;
    // Settings are saved when a screen confirms a change, never at exit.
    settingsStore_->SaveOnExit = false;
    settingsStore_->ProgramFolder = appDir;
    TQelParams::RegisterValues(*settingsStore_);
    try {
        settings_ = std::make_unique<TQelParams>(*settingsStore_);
    } catch (const ETavloError& e) {
        // An unwritable data home: run with the defaults, report on Initialise.
        initialiseError_ = e.Message();
    }

    const int languageId = SystemLanguageId();
    // The low byte is the language and the next byte the sub-language: 0x0809 gives SystemLanguage
    // 0x09 and SystemSubLanguage 0x08.
    SystemLanguage = languageId & 0xFF;
    SystemSubLanguage = (languageId >> 8) & 0xFF;
    ApplicationTitle = QStringLiteral("Tavlo Desktop");
}

TavloApplication::~TavloApplication() = default;

TPersistFactory* TavloApplication::Factory() {
    // Made again when absent, so callers never get null.
    if (!factory_) {
        factory_ = std::make_unique<TPersistFactory>();
    }
    return factory_.get();
}

DbConnectionManager* TavloApplication::ConnectionManager() {
    if (!connectionManager_) {
        connectionManager_ = std::make_unique<DbConnectionManager>(AppDir);
        // Info messages are forwarded only while OnInfoMessage is set; log lines go to the
        // application's logger.
        connectionManager_->OnInfoMessage = [this](const QString& text) {
            if (OnInfoMessage) {
                OnInfoMessage(text);
            }
        };
        connectionManager_->OnLog = [this](const QString& line) { Logger()->LogInfo(line); };
    }
    return connectionManager_.get();
}

TOleDataManager* TavloApplication::DataManager() {
    if (!dataManager_) {
        dataManager_ = std::make_unique<TOleDataManager>(Factory(), AppDir);
    }
    return dataManager_.get();
}

TFileManager* TavloApplication::FileManager() {
    if (!fileManager_) {
        // Asks DataManager first, so the data manager exists before the file manager that takes
        // it.
        fileManager_ = std::make_unique<TFileManager>(Factory(), DataManager());
    }
    return fileManager_.get();
}

TMicroManager* TavloApplication::MicroManager() {
    if (!microManager_) {
        microManager_ = std::make_unique<TMicroManager>(Factory());
    }
    return microManager_.get();
}

TTagManager* TavloApplication::TagManager() {
    if (!tagManager_) {
        tagManager_ = std::make_unique<TTagManager>(Factory());
    }
    return tagManager_.get();
}

TSubjectCategoryManager* TavloApplication::SubjectCategoryManager() {
    if (!categoryManager_) {
        categoryManager_ = std::make_unique<TSubjectCategoryManager>(Factory());
    }
    return categoryManager_.get();
}

TLatestManager* TavloApplication::LatestManager() {
    if (!latestManager_) {
        latestManager_ = std::make_unique<TLatestManager>(Factory());
    }
    return latestManager_.get();
}

bool TavloApplication::AdoptCurrentUser() {
    // A blank or all-whitespace id, or no open connection, fails before any lookup.
    if (!HasConnection() || CurrentUserId.trimmed().isEmpty()) {
        return false;
    }
    std::unique_ptr<TMember> member = UserManager()->FindMemberById(CurrentUserId);
    if (!member) {
        return false;
    }
    // CurrentUser and LoginMember point at the member that currentUser_ owns from the next lines
    // on, so they last as long as currentUser_ keeps it.
    CurrentUser = member.get();
    LoginMember = member.get();
    CurrentMemberNo = member->MemberNo;
    currentUser_ = std::move(member);
    return true;
}

TUserManager* TavloApplication::UserManager() {
    if (!userManager_) {
        // Building the services creates any of the six managers not yet made; member numbers are
        // drawn later through NextMemberNo, not here.
        userManager_ = std::make_unique<TUserManager>(TUserManagerServices{
            *Factory(), *DataManager(), *MicroManager(), *AdbManager(), *SubjectCategoryManager(),
            *BlogServiceManager(), [this] { return NextMemberNo(); }});
    }
    return userManager_.get();
}

tavlo::AdbManager* TavloApplication::AdbManager() {
    if (!adbManager_) {
        adbManager_ = std::make_unique<tavlo::AdbManager>(Factory());
    }
    return adbManager_.get();
}

TBlogServiceManager* TavloApplication::BlogServiceManager() {
    if (!blogServiceManager_) {
        blogServiceManager_ = std::make_unique<TBlogServiceManager>(Factory());
    }
    return blogServiceManager_.get();
}

TItemStore* TavloApplication::ItemStore() {
    if (!itemStore_) {
        itemStore_ = std::make_unique<TItemStore>(*Factory(), *ConnectionManager(), *TagManager(),
                                                  *LatestManager());
    }
    return itemStore_.get();
}

TFileStore* TavloApplication::FileStore() {
    if (!fileStore_) {
        fileStore_ = std::make_unique<TFileStore>(*Factory(), *FileManager(), *ItemStore());
    }
    return fileStore_.get();
}

TActivityManager* TavloApplication::ActivityManager() {
    if (!activityManager_) {
        activityManager_ = std::make_unique<TActivityManager>(*Factory());
    }
    return activityManager_.get();
}

TSearchIndex* TavloApplication::SearchIndex() {
    // Without an open connection there is no index and callers get null. The index is built once,
    // on the database open at that time.
    if (!HasConnection()) {
        return nullptr;
    }
    if (!searchIndex_) {
        searchIndex_ = std::make_unique<TSearchIndex>(Factory()->Database());
        searchIndex_->SetDocumentFiles(
            [this](const QString& documentKey) {
                const auto rows = Factory()->Database().GetTable(
                    QStringLiteral("SELECT d.IsLink, f.FileUrl, f.SourcePath FROM Document d "
                                   "LEFT JOIN TavloFile f ON f.ECO_ID = d.DiskFile WHERE "
                                   "d.ECO_ID = %1")
                        .arg(SqlQuote(documentKey))
                        .toUtf8());
                // No row, or a row with neither FileUrl nor SourcePath, gives an empty path for
                // that document.
                if (rows->RowCount() == 0 ||
                    (rows->ValueAsText(1).isEmpty() && rows->ValueAsText(2).isEmpty())) {
                    return QString();
                }
                MicroContentNode node;
                const QString isLink = rows->ValueAsText(0);
                // Any IsLink text other than "" or "0" counts as a link, so "1" gives 1.
                node.IsLink = !isLink.isEmpty() && isLink != QLatin1String("0") ? 1 : 0;
                node.FileUrl = rows->ValueAsText(1);
                node.SourcePath = rows->ValueAsText(2);
                return FileManager()->PathOfItem(node);
            },
            [](const QString& path, const std::atomic_bool* cancel) {
                TFileTextLimits limits;
                // The index's cancel flag is passed on to ReadFileText through the limits.
                limits.cancel = cancel;
                return ReadFileText(path, limits);
            });
    }
    return searchIndex_.get();
}

void TavloApplication::AttachSearchIndex() {
    // The index serves searches only: a failure here costs the search, never the start.
    try {
        if (TSearchIndex* index = SearchIndex()) {
            index->Attach();
        }
    } catch (const std::exception& e) {
        Logger()->LogError(QString::fromLocal8Bit(e.what()));
    }
}

TPublishSource TavloApplication::PublishSource() {
    return TPublishSource{*Factory(), *FileManager(), CurrentUserId};
}

TTavloLogger* TavloApplication::Logger() {
    if (!logger_) {
        logger_ = std::make_unique<TTavloLogger>();
    }
    return logger_.get();
}

void TavloApplication::Log(const QString& text) {
    // The caller's text is appended directly after the time stamp, so it brings its own separator,
    // as ": Application init..." does.
    Logger()->LogInfo(QDateTime::currentDateTime().toString(QLatin1String("yyyy-MM-dd HH:mm:ss")) +
                      text);
}

namespace {

// The tables the program keeps beside the data model; a failure here costs
// only what needs them, and they are tried again when first needed.
void EnsureOwnTables(TSQLiteDatabase& db) {
    try {
        // A failure only produces a warning, and the start goes on.
        TMemberVerifiers::EnsureTable(db);
    } catch (const std::exception& e) {
        qWarning("%s", e.what());
    }
}

} // namespace

void TavloApplication::Initialise() {
    Log(QStringLiteral(": Application init..."));
    try {
        TSqliteDMConnect* connection = ConnectionManager()->GetConnection();
        // The factory gets the connection first, because every manager used below reaches the
        // database through it. A null connection skips the start-up chores and leaves any earlier
        // error message in place.
        Factory()->SetConnection(connection);
        if (connection != nullptr) {
            // The file server row points at this data home from here on.
            DataManager()->GetDataRoot();
            initialiseError_.clear();
            RemoveStrayImports();
            AttachSearchIndex();
            EnsureOwnTables(connection->Database());
        }
    } catch (const std::exception& e) {
        // An ETavloError gives its own message; any other exception gives its what() text, read as
        // local 8-bit.
        const auto* error = dynamic_cast<const ETavloError*>(&e);
        initialiseError_ = error != nullptr ? error->Message() : QString::fromLocal8Bit(e.what());
        Logger()->LogError(initialiseError_);
    }
}

void TavloApplication::RemoveStrayImports() {
    // Every start of every front end passes here, whether or not it imports:
    // what a killed import left goes at the next start, whichever program it is.
    try {
        TFileStore::RemoveStrayTemporaries(*Factory(), FileManager()->GetFilesFolder());
    } catch (const std::exception& e) {
        Logger()->LogError(QString::fromLocal8Bit(e.what()));
    }
}

bool TavloApplication::HasConnection() const {
    // Reads factory_ directly so this const check never creates one; a connection that exists but
    // is closed counts as none.
    return factory_ && factory_->Connection() != nullptr && factory_->Connection()->IsOpen();
}

void TavloApplication::RunStartupUpgrade() {
    if (!HasConnection()) {
        return;
    }
    // The upgrade runs outside the try, so its exceptions reach the caller; only an
    // ESQLiteException from the index calls is swallowed.
    TDataUpgrader(*ConnectionManager(), AppDir, true).Run();
    try {
        EnsureListIndex(factory_->Connection()->Database());
        EnsureSequenceIndexes(factory_->Connection()->Database());
    } catch (const ESQLiteException&) {
        // A database that cannot take the indexes still works, only slower.
    }
    // An update script that made a table again took its triggers with it.
    AttachSearchIndex();
}

void TavloApplication::RunDataUpgrade() {
    TDataUpgrader upgrader(*ConnectionManager(), AppDir);
    if (HasConnection()) {
        upgrader.Run();
    }
    // The script library is deleted even when there is no connection to upgrade.
    upgrader.DeleteScriptLibrary();
}

QString TavloApplication::NextMemberNo() {
    TSqliteDMConnect* connection = ConnectionManager()->GetConnection();
    // Takes the connection from the connection manager rather than the factory, and raises instead
    // of returning a number when there is none.
    if (connection == nullptr) {
        throw ESQLiteException(tr("The database is not open"));
    }
    return NextMemberNumber(*connection, CurrentMemberNo);
}

void TavloApplication::Shutdown() {
    // The index hooks the connection's commits: it goes before the connection.
    searchIndex_.reset();
    // The connection manager may never have been created, in which case there is nothing to close;
    // the other managers stay until the application is destroyed.
    if (connectionManager_) {
        connectionManager_->CloseConnection();
    }
}

} // namespace tavlo
