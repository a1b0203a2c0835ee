#pragma once

#include <QString>
#include <QStringList>

#include <vector>

namespace tavlo {

// Reader of "tavlo.config": the database type and file, as `add` elements
// under `appSettings`.
class TavloConfig {
public:
    TavloConfig() = default;
    explicit TavloConfig(const QString& fileName) { Load(fileName); }

    // A missing or unreadable file leaves the reader empty: every key reads "".
    void Load(const QString& fileName);

    // The second attribute of the first `add` element whose `key` attribute
    // equals key (the value attribute must follow the key), or "" when the
    // file has no `appSettings` element or no such `add`.
    QString GetValue(const QString& key) const;

    const QString& FileName() const noexcept { return fileName_; }

    // Writes the default file (SQLite, the database under appdata/) unless a
    // file already stands there.
    static bool WriteDefault(const QString& fileName);

private:
    struct AddElement {
        QString key;
        bool hasKey = false;
        QString second;
    };
    QString fileName_;
    bool hasAppSettings_ = false;
    std::vector<AddElement> adds_;
};

} // namespace tavlo
