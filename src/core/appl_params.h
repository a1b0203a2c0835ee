#pragma once

#include <QObject>
#include <QString>
#include <QVariant>

#include <memory>
#include <vector>

class QSettings;

namespace tavlo {

class TApplValues;

// One stored value: which property of the parameter set receives it, under
// which section and key it is kept, and its default.
struct TApplValue {
    QString PropertyName;
    QString KeyName;
    QVariant Default;
    QString Section; // blank means "General"
};

enum class TSaveLocation { Inifile, Registry };
enum class TParamLocation { Global, User };

// The settings store: knows every registered value and moves them between
// the parameter set and the INI file (or the native settings storage).
class TApplParams {
public:
    bool LoadOnCreate = true;
    bool SaveOnExit = true;
    QString InifileDirectory; // empty: the program folder
    QString RegistryMainKey;
    std::vector<TApplValue> Values;
    TSaveLocation SaveTo = TSaveLocation::Inifile;
    TParamLocation Location = TParamLocation::User;
    // The folder an empty InifileDirectory stands for (the data home).
    QString ProgramFolder;

    TApplValue& AddValue(const QString& propertyName, const QString& keyName,
                         const QString& section, const QVariant& def = {});

    // The INI file: "Global.ini", or the user's name + ".ini".
    QString IniFileName() const;

    void Attach(TApplValues* storage) noexcept { storage_ = storage; }
    TApplValues* Storage() const noexcept { return storage_; }

    void Load();
    // Raises ETavloError when the file cannot be written.
    void Save();

private:
    QString IniFolder(bool create) const;
    // The native settings group of a value: main key + "/" + section.
    QString RegistryGroup(const TApplValue& value) const;
    std::unique_ptr<QSettings> NativeSettings() const;

    TApplValues* storage_ = nullptr;
};

// Base of parameter sets: the values live in its Qt properties.
class TApplValues : public QObject {
    Q_OBJECT
public:
    explicit TApplValues(TApplParams& store, QObject* parent = nullptr);
    ~TApplValues() override;

    void Load() { store_.Load(); }
    void Save() { store_.Save(); }
    TApplParams& Store() noexcept { return store_; }

protected:
    // Called by a derived set at the end of its constructor, once its
    // properties exist: attaches to the store and loads when asked to.
    void AttachToStore();

private:
    TApplParams& store_;
};

// The program's preferences.
class TQelParams : public TApplValues {
    Q_OBJECT
    Q_PROPERTY(bool UseProxy MEMBER UseProxy)
    Q_PROPERTY(QString ProxyType MEMBER ProxyType)
    Q_PROPERTY(QString ProxySock5Host MEMBER ProxySock5Host)
    Q_PROPERTY(QString ProxySock5Port MEMBER ProxySock5Port)
    Q_PROPERTY(bool ProxySock5Auth MEMBER ProxySock5Auth)
    Q_PROPERTY(QString ProxySock5User MEMBER ProxySock5User)
    Q_PROPERTY(QString ProxySock5Password MEMBER ProxySock5Password)
    Q_PROPERTY(QString ProxyHTTPHost MEMBER ProxyHTTPHost)
    Q_PROPERTY(QString ProxyHTTPPort MEMBER ProxyHTTPPort)
    Q_PROPERTY(bool ProxyHTTPAuth MEMBER ProxyHTTPAuth)
    Q_PROPERTY(QString ProxyHTTPUser MEMBER ProxyHTTPUser)
    Q_PROPERTY(QString ProxyHTTPPassword MEMBER ProxyHTTPPassword)
    Q_PROPERTY(QString BackupDataDir MEMBER BackupDataDir)
    Q_PROPERTY(QString StartModule MEMBER StartModule)
    Q_PROPERTY(QString PageTab MEMBER PageTab)
    Q_PROPERTY(bool NeedTitle MEMBER NeedTitle)
    Q_PROPERTY(bool NeedCategory MEMBER NeedCategory)
    Q_PROPERTY(bool NeedTag MEMBER NeedTag)
    Q_PROPERTY(int ImportLinkSize MEMBER ImportLinkSize)
    Q_PROPERTY(QString MediaType MEMBER MediaType)
    Q_PROPERTY(int ShowBlog MEMBER ShowBlog)
    Q_PROPERTY(bool BackupAutoKeep MEMBER BackupAutoKeep)
    Q_PROPERTY(int BackupAutoKeepNo MEMBER BackupAutoKeepNo)
    Q_PROPERTY(bool OpenBlogUrl MEMBER OpenBlogUrl)

public:
    explicit TQelParams(TApplParams& store, QObject* parent = nullptr);

    // Registers the stored values of the preferences, in their order.
    static void RegisterValues(TApplParams& store);

    bool UseProxy = false;
    QString ProxyType;
    QString ProxySock5Host;
    QString ProxySock5Port;
    bool ProxySock5Auth = false;
    QString ProxySock5User;
    QString ProxySock5Password;
    QString ProxyHTTPHost;
    QString ProxyHTTPPort;
    bool ProxyHTTPAuth = false;
    QString ProxyHTTPUser;
    QString ProxyHTTPPassword;
    QString BackupDataDir;
    QString StartModule;
    QString PageTab;
    bool NeedTitle = false;
    bool NeedCategory = false;
    bool NeedTag = false;
    int ImportLinkSize = 0;
    QString MediaType;
    // "Show blog publishing": 1 on, 0 off, -1 (never set) as the language has it.
    int ShowBlog = -1;
    // Whether the blog commands show: as set, else for Chinese (language code 4) only.
    bool ShowsBlog(int systemLanguage) const noexcept {
        return ShowBlog < 0 ? systemLanguage == 4 : ShowBlog != 0;
    }
    // Not stored: they live only for the run.
    bool BackupAutoKeep = false;
    int BackupAutoKeepNo = 0;
    bool OpenBlogUrl = false;
};

} // namespace tavlo
