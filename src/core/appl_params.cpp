/*
 * Moves preference values between the Qt properties of an attached TApplValues object and
 * persistent storage: an INI file (one shared Global.ini or one per user) or the native QSettings
 * store. Each value registered with AddValue names a property, a section, a key and a default.
 * Load and Save look each property up by name through the meta-object, skip names that do not
 * exist, and convert by the property's kind. A TApplValues object ties itself to one store:
 * AttachToStore attaches and loads, and its destructor saves and detaches.
 */
#include "appl_params.h"

#include "ini_file.h"
#include "paths.h"
#include "tavlo_error.h"

#include <QCoreApplication>
#include <QDir>
#include <QMetaProperty>
#include <QSettings>

#include <cstdlib>

namespace tavlo {

namespace {

// The four forms a value is converted through, both when reading and when writing.
enum class ValueKind { Integer, Boolean, Float, Text };

ValueKind KindOf(const QMetaProperty& property) {
    switch (property.metaType().id()) {
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
    case QMetaType::Short:
    case QMetaType::UShort:
        return ValueKind::Integer;
    case QMetaType::Bool:
        return ValueKind::Boolean;
    case QMetaType::Double:
    case QMetaType::Float:
        return ValueKind::Float;
    default:
        // Any other type that is not an enum is stored as text through QVariant::toString.
        return property.isEnumType() ? ValueKind::Boolean : ValueKind::Text;
    }
}

QString SectionOf(const TApplValue& value) {
    // A blank or whitespace-only section maps to "General"; a non-blank one is kept untrimmed.
    return value.Section.trimmed().isEmpty() ? QStringLiteral("General") : value.Section;
}

QString UserName() {
    // Names the per-user INI file; when USER is unset or empty, the home folder's last path
    // component is used, e.g. /home/user gives "user".
    QString name = qEnvironmentVariable("USER");
    if (name.isEmpty()) {
        name = QDir::home().dirName();
    }
    return name;
}

} // namespace

QString TApplParams::RegistryGroup(const TApplValue& value) const {
    QString section = SectionOf(value);
    // One leading backslash is dropped so joining with the main key makes no double separator,
    // e.g. main key "Soft\App" and section "\Proxy" give "Soft/App/Proxy".
    if (section.startsWith(QLatin1Char('\\'))) {
        section.remove(0, 1);
    }
    QString group = RegistryMainKey + QLatin1Char('\\') + section;
    // QSettings nests groups on '/', so the backslash-style key path is converted.
    group.replace(QLatin1Char('\\'), QLatin1Char('/'));
    return group;
}

std::unique_ptr<QSettings> TApplParams::NativeSettings() const {
    // User location uses the per-user scope, Global the system scope; organisation and application
    // names are fixed.
    return std::make_unique<QSettings>(
        QSettings::NativeFormat,
        Location == TParamLocation::User ? QSettings::UserScope : QSettings::SystemScope,
        QStringLiteral("TavloDesktop"), QStringLiteral("TavloDesktop"));
}

TApplValue& TApplParams::AddValue(const QString& propertyName, const QString& keyName,
                                  const QString& section, const QVariant& def) {
    // No duplicate check; the returned reference lasts only until the next push_back reallocates
    // the vector.
    Values.push_back(TApplValue{propertyName, keyName, def, section});
    return Values.back();
}

QString TApplParams::IniFolder(bool create) const {
    if (InifileDirectory.isEmpty()) {
        // No folder is created in this case; ProgramFolder is returned with a trailing slash.
        return WithTrailingSlash(ProgramFolder);
    }
    const QString folder = WithTrailingSlash(InifileDirectory);
    if (create && !EnsureFolder(folder)) {
        throw ETavloError(
            QCoreApplication::translate("TApplParams", "Cannot create the folder \"%1\"")
                .arg(folder));
    }
    return folder;
}

QString TApplParams::IniFileName() const {
    // Global location shares "Global.ini"; User location uses one file per login name.
    const QString name = Location == TParamLocation::Global ? QStringLiteral("Global") : UserName();
    return IniFolder(false) + name + QLatin1String(".ini");
}

void TApplParams::Load() {
    if (storage_ == nullptr) {
        return;
    }
    const QMetaObject* meta = storage_->metaObject();
    if (SaveTo == TSaveLocation::Inifile) {
        // Called for its side effect: a folder that cannot be made raises ETavloError before the
        // file is read.
        IniFolder(true);
        const TIniFile ini(IniFileName());
        for (const TApplValue& value : Values) {
            // A registered name with no matching property on the attached object is skipped, so
            // nothing is written for it.
            const int index = meta->indexOfProperty(value.PropertyName.toLatin1().constData());
            if (index < 0) {
                continue;
            }
            const QMetaProperty property = meta->property(index);
            const QString section = SectionOf(value);
            QVariant read;
            switch (KindOf(property)) {
            case ValueKind::Text:
                read = ini.ReadString(section, value.KeyName, value.Default.toString());
                break;
            case ValueKind::Integer:
                read = ini.ReadInteger(section, value.KeyName, value.Default.toLongLong());
                break;
            case ValueKind::Boolean:
                // A boolean is stored as an integer and reads true only when its absolute value is
                // 1: "1" and "-1" give true, "0" or "2" give false.
                read =
                    std::llabs(ini.ReadInteger(section, value.KeyName, value.Default.toInt())) == 1;
                break;
            case ValueKind::Float:
                read = ini.ReadFloat(section, value.KeyName, value.Default.toDouble());
                break;
            }
            property.write(storage_, read);
        }
        return;
    }

    const auto native = NativeSettings();
    QSettings& settings = *native;
    for (const TApplValue& value : Values) {
        const int index = meta->indexOfProperty(value.PropertyName.toLatin1().constData());
        if (index < 0) {
            continue;
        }
        const QMetaProperty property = meta->property(index);
        settings.beginGroup(RegistryGroup(value));
        // Presence is checked separately so that a missing key yields the registered default
        // rather than the empty QVariant's conversion.
        const bool exists = settings.contains(value.KeyName);
        const QVariant stored = settings.value(value.KeyName);
        // The group is ended for each value because each value may sit in a different group.
        settings.endGroup();
        QVariant read;
        switch (KindOf(property)) {
        case ValueKind::Text:
            read = exists ? stored.toString() : value.Default.toString();
            break;
        case ValueKind::Integer:
            read = exists ? stored.toLongLong() : value.Default.toLongLong();
            break;
        case ValueKind::Boolean:
            read = std::llabs(exists ? stored.toLongLong() : value.Default.toLongLong()) == 1;
            break;
        case ValueKind::Float:
            read = exists ? stored.toDouble() : value.Default.toDouble();
            break;
        }
        property.write(storage_, read);
    }
}

void TApplParams::Save() {
    if (storage_ == nullptr) {
        return;
    }
    const QMetaObject* meta = storage_->metaObject();
    // Turns a property into its stored text: integers in decimal, booleans as "1" or "0", floats
    // in 'g' form with up to 15 significant digits; Load parses these back by kind.
    auto textOf = [this](const QMetaProperty& property) {
        const QVariant current = property.read(storage_);
        switch (KindOf(property)) {
        case ValueKind::Integer:
            return QString::number(current.toLongLong());
        case ValueKind::Boolean:
            return current.toBool() ? QStringLiteral("1") : QStringLiteral("0");
        case ValueKind::Float:
            return QString::number(current.toDouble(), 'g', 15);
        case ValueKind::Text:
            break;
        }
        return current.toString();
    };

    if (SaveTo == TSaveLocation::Inifile) {
        IniFolder(true);
        // Read the file as it is now, so that keys kept by others survive.
        TIniFile ini(IniFileName());
        for (const TApplValue& value : Values) {
            const int index = meta->indexOfProperty(value.PropertyName.toLatin1().constData());
            if (index >= 0) {
                ini.WriteString(SectionOf(value), value.KeyName, textOf(meta->property(index)));
            }
        }
        ini.UpdateFile();
        return;
    }

    const auto native = NativeSettings();
    QSettings& settings = *native;
    for (const TApplValue& value : Values) {
        const int index = meta->indexOfProperty(value.PropertyName.toLatin1().constData());
        if (index < 0) {
            continue;
        }
        settings.beginGroup(RegistryGroup(value));
        const QMetaProperty property = meta->property(index);
        // Text goes in as a string; the other kinds go in as textOf's text, so the native store
        // holds numbers and booleans as text too.
        if (KindOf(property) == ValueKind::Text) {
            settings.setValue(value.KeyName, property.read(storage_).toString());
        } else {
            settings.setValue(value.KeyName, textOf(property));
        }
        settings.endGroup();
    }
    // sync forces the write so that status reports a failure to persist, which becomes
    // ETavloError.
    settings.sync();
    if (settings.status() != QSettings::NoError) {
        throw ETavloError(QCoreApplication::translate("TApplParams", "Cannot write the settings"));
    }
}

// ----------------------------------------------------------------- TApplValues

TApplValues::TApplValues(TApplParams& store, QObject* parent)
    : QObject(parent)
    , store_(store) {}

TApplValues::~TApplValues() {
    // Saves only while this object is still the store's attached storage; a failed save is
    // swallowed because nothing may be thrown out of a destructor here.
    if (store_.SaveOnExit && store_.Storage() == this) {
        try {
            store_.Save();
        } catch (const ETavloError&) {
            // nowhere left to report it
        }
    }
    // Detaching keeps the store from holding a pointer to this destroyed object, which Load and
    // Save would otherwise use.
    if (store_.Storage() == this) {
        store_.Attach(nullptr);
    }
}

void TApplValues::AttachToStore() {
    store_.Attach(this);
    // Load runs after Attach because Load does nothing while no storage is attached.
    if (store_.LoadOnCreate) {
        store_.Load();
    }
}

// ------------------------------------------------------------------ TQelParams

TQelParams::TQelParams(TApplParams& store, QObject* parent)
    : TApplValues(store, parent) {
    // Called in the constructor body, after the member fields exist, so Load writes into
    // constructed properties.
    AttachToStore();
}

void TQelParams::RegisterValues(TApplParams& store) {
    // Each call registers property, key, section and default; an omitted default is an invalid
    // QVariant, which Load turns into empty text, 0 or false when the key is absent.
    const auto add = [&store](const char* property, const char* key, const char* section,
                              const QVariant& def = {}) {
        store.AddValue(QLatin1String(property), QLatin1String(key), QLatin1String(section), def);
    };
    add("UseProxy", "UseProxy", "Proxy");
    add("ProxyType", "ProxyType", "Proxy");
    add("ProxySock5Host", "Host", "SOCKS5");
    add("ProxySock5Port", "Port", "SOCKS5");
    add("ProxySock5Auth", "Auth", "SOCKS5");
    add("ProxySock5User", "User", "SOCKS5");
    add("ProxySock5Password", "Passwd", "SOCKS5");
    add("ProxyHTTPHost", "Host", "HTTP_Proxy");
    // The HTTP proxy port and ShowBlog are the only values registered with a default.
    add("ProxyHTTPPort", "Port", "HTTP_Proxy", QStringLiteral("8080"));
    add("ProxyHTTPAuth", "Auth", "HTTP_Proxy");
    add("ProxyHTTPUser", "User", "HTTP_Proxy");
    add("ProxyHTTPPassword", "Passwd", "HTTP_Proxy");
    add("BackupDataDir", "BackupDataDir", "Data");
    add("StartModule", "StartModule", "General");
    add("PageTab", "PageTab", "General");
    add("NeedTitle", "NeedTitle", "DataEntry");
    add("NeedCategory", "NeedCategory", "DataEntry");
    add("NeedTag", "NeedTag", "DataEntry");
    add("ImportLinkSize", "ImportLinkSize", "Data");
    add("MediaType", "MediaType", "Media");
    // Default -1 keeps ShowBlog in its "never set" state when the key is absent; BackupAutoKeep,
    // BackupAutoKeepNo and OpenBlogUrl are not registered, so they are never stored.
    add("ShowBlog", "ShowBlog", "General", -1);
}

} // namespace tavlo
