#include "fuzz_entries.h"

#include "addressbook/vcard.h"
#include "blog/blog_discovery.h"
#include "blog/xmlrpc.h"
#include "core/ini_file.h"
#include "core/paths.h"
#include "core/stored_date_time.h"
#include "core/tavlo_config.h"
#include "core/tavlo_error.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QUrl>

namespace tavlo::fuzz {

namespace {

QByteArray Bytes(const std::uint8_t* data, std::size_t size) {
    return QByteArray(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
}

// The readers of files get the input as a file of this process's own.
QString AsFile(const QByteArray& bytes, const char* name) {
    static const QTemporaryDir folder;
    const QString path = folder.filePath(QLatin1String(name));
    QFile file(path);
    if (file.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
        file.write(bytes);
    }
    return path;
}

// Serves the page for the home address and the RSD document for any other.
class ServedDiscovery : public TBlogDiscovery {
public:
    ServedDiscovery(QString page, QString rsd)
        : page_(std::move(page))
        , rsd_(std::move(rsd)) {}

protected:
    QString Fetch(const QUrl& url) override {
        return url.host() == QLatin1String("home.invalid") && url.path().length() <= 1 ? page_
                                                                                       : rsd_;
    }

private:
    QString page_;
    QString rsd_;
};

// Runs one reading; the readers' own documented failure (ETavloError and its
// kind) is a fine answer to bad input, anything else escapes to the fuzzer.
template <typename Reading> int Guarded(Reading reading) {
    try {
        reading();
    } catch (const ETavloError&) {
    }
    return 0;
}

// Reads the usual keys, then writes one and reads the file again.
void ReadAndWriteIni(const QString& path) {
    TIniFile ini(path);
    for (const char* section : {"Data", "General", "Proxy", ""}) {
        const QString name = QLatin1String(section);
        (void)ini.ReadString(name, QStringLiteral("BackupDataDir"), QString());
        (void)ini.ReadInteger(name, QStringLiteral("Language"), 0);
        (void)ini.ReadFloat(name, QStringLiteral("ImportLinkSize"), 0);
    }
    // A value written and saved is read back as written.
    ini.WriteString(QStringLiteral("Data"), QStringLiteral("BackupDataDir"),
                    QStringLiteral("/backups/\u4E2D"));
    ini.UpdateFile();
    const TIniFile again(ini.FileName());
    if (again.ReadString(QStringLiteral("Data"), QStringLiteral("BackupDataDir"), QString()) !=
        QStringLiteral("/backups/\u4E2D")) {
        __builtin_trap();
    }
}

} // namespace

int XmlRpcResponse(const std::uint8_t* data, std::size_t size) {
    return Guarded([&] {
        const XmlRpcResult result = ParseResponse(Bytes(data, size));
        if (!result.IsError()) {
            (void)result.value.Size();
        }
    });
}

int DiscoveryPage(const std::uint8_t* data, std::size_t size) {
    const QByteArray bytes = Bytes(data, size);
    const qsizetype split = bytes.indexOf('\0');
    ServedDiscovery discovery(QString::fromUtf8(split < 0 ? bytes : bytes.left(split)),
                              split < 0 ? QString() : QString::fromUtf8(bytes.mid(split + 1)));
    return Guarded([&] {
        if (discovery.Discover(QStringLiteral("http://home.invalid/"), true)) {
            (void)discovery.Detect();
            (void)discovery.FavIconUrl();
        }
    });
}

int IniFile(const std::uint8_t* data, std::size_t size) {
    return Guarded([&] { ReadAndWriteIni(AsFile(Bytes(data, size), "Global.ini")); });
}

int TavloConfigFile(const std::uint8_t* data, std::size_t size) {
    return Guarded([&] {
        const TavloConfig config(AsFile(Bytes(data, size), "tavlo.config"));
        (void)config.GetValue(QStringLiteral("DatabaseType"));
        (void)config.GetValue(QStringLiteral("Database"));
    });
}

int StoredDateTime(const std::uint8_t* data, std::size_t size) {
    return Guarded([&] { (void)ParseStoredDateTime(QString::fromUtf8(Bytes(data, size))); });
}

int VCard(const std::uint8_t* data, std::size_t size) {
    const TVCardReadResult read = ReadVCards(Bytes(data, size));
    // Whatever was read, written in either version, reads back as one card.
    for (const TVCard& card : read.cards) {
        for (const TVCardVersion version : {TVCardVersion::V30, TVCardVersion::V40}) {
            const TVCardReadResult again =
                ReadVCards(WriteVCard(*card.contact, card.groupTitle, version));
            if (again.cards.size() != 1 || !again.errors.empty() ||
                again.cards[0].contact->UniqueID != card.contact->UniqueID) {
                __builtin_trap();
            }
        }
    }
    return 0;
}

namespace {

// A files folder with a member's folder, a file, and links out of it, beside
// a folder the paths must never reach.
struct StoreLayout {
    QTemporaryDir base;
    QString store;
    QString outside;

    StoreLayout() {
        store = base.filePath(QStringLiteral("memberfiles"));
        outside = base.filePath(QStringLiteral("outside"));
        QDir().mkpath(store + QStringLiteral("/doc/7/2026/3"));
        QDir().mkpath(outside);
        QFile file(store + QStringLiteral("/doc/7/2026/3/a.txt"));
        if (file.open(QIODevice::WriteOnly)) {
            file.write("a");
        }
        QFile::link(outside, store + QStringLiteral("/doc/7/out"));
        QFile::link(QStringLiteral("../../../outside"), store + QStringLiteral("/doc/7/up"));
        QFile::link(QStringLiteral("/nowhere"), store + QStringLiteral("/doc/7/dangling"));
    }
};

bool IsWithin(const QString& path, const QString& root) {
    return path == root || path.startsWith(root + QLatin1Char('/'));
}

} // namespace

int StoredPath(const std::uint8_t* data, std::size_t size) {
    static const StoreLayout layout;
    const QString stored = QString::fromUtf8(Bytes(data, size));
    const TStoredFilePath resolved = ResolveStoredPath(layout.store, stored);
    if (resolved.Ok() == !resolved.error.isEmpty()) {
        __builtin_trap(); // a path, or a reason: never both, never neither
    }
    if (!resolved.Ok()) {
        return 0;
    }
    // What is given lies below the store as written and as the links lead.
    const QString root = QFileInfo(layout.store).canonicalFilePath();
    if (!IsWithin(resolved.path, QDir::cleanPath(layout.store)) ||
        resolved.path != QDir::cleanPath(resolved.path)) {
        __builtin_trap();
    }
    QString existing = resolved.path;
    while (!QFileInfo(existing).exists() && existing.size() > layout.store.size()) {
        existing = QFileInfo(existing).path();
    }
    const QString real = QFileInfo(existing).canonicalFilePath();
    if (!real.isEmpty() && !IsWithin(real, root)) {
        __builtin_trap();
    }
    return 0;
}

const std::vector<NamedEntry>& Entries() {
    static const std::vector<NamedEntry> entries = {
        {"xmlrpc_response", XmlRpcResponse},
        {"discovery_page", DiscoveryPage},
        {"ini_file", IniFile},
        {"tavlo_config", TavloConfigFile},
        {"stored_date_time", StoredDateTime},
        {"vcard", VCard},
        {"stored_path", StoredPath},
    };
    return entries;
}

} // namespace tavlo::fuzz
