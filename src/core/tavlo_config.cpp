/*
 * Reads the program's XML settings file into a flat list of add elements, answers lookups by key,
 * and writes a default file when none exists. Load keeps every add element wherever it sits.
 * appSettings only has to appear somewhere for GetValue to answer, and GetValue returns the first
 * matching key.
 */
#include "tavlo_config.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QXmlStreamReader>

namespace tavlo {

void TavloConfig::Load(const QString& fileName) {
    // State is reset before the file is opened, so a missing file leaves every lookup empty.
    fileName_ = fileName;
    hasAppSettings_ = false;
    adds_.clear();

    QFile file(fileName);
    if (!file.open(QIODevice::ReadOnly)) {
        return;
    }
    // Attributes are read in document order: the value is whatever attribute
    // comes second, so the reader must not go through a DOM that sorts them.
    QXmlStreamReader xml(&file);
    // Results gather in locals and are stored only after a parse without errors.
    bool appSettings = false;
    std::vector<AddElement> adds;
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement) {
            continue;
        }
        if (xml.name() == QLatin1String("appSettings")) {
            appSettings = true;
        } else if (xml.name() == QLatin1String("add")) {
            AddElement element;
            const QXmlStreamAttributes attributes = xml.attributes();
            element.hasKey = attributes.hasAttribute(QLatin1String("key"));
            element.key = attributes.value(QLatin1String("key")).toString();
            // attributes.at(1) is the second attribute in document order. An add element with only
            // a key keeps an empty value.
            if (attributes.size() >= 2) {
                element.second = attributes.at(1).value().toString();
            }
            adds.push_back(element);
        }
    }
    if (xml.hasError()) {
        return; // an unreadable file counts as an empty one
    }
    hasAppSettings_ = appSettings;
    adds_ = std::move(adds);
}

QString TavloConfig::GetValue(const QString& key) const {
    if (!hasAppSettings_) {
        return {};
    }
    for (const AddElement& element : adds_) {
        if (element.hasKey && element.key == key) {
            return element.second;
        }
    }
    return {};
}

bool TavloConfig::WriteDefault(const QString& fileName) {
    // An existing file is kept as it is, whatever it holds, and counts as success.
    if (QFileInfo::exists(fileName)) {
        return true;
    }
    // QSaveFile replaces the target only on commit, so a failed write leaves no partial file.
    QSaveFile file(fileName);
    if (!file.open(QIODevice::WriteOnly)) {
        return false;
    }
    file.write("<?xml version=\"1.0\" encoding=\"utf-8\"?>\n"
               "<configuration>\n"
               "  <appSettings>\n"
               "    <add key=\"DatabaseType\" value=\"Sqlite\" />\n"
               "    <add key=\"Database\" value=\"appdata/tavlo.s3db\" />\n"
               "  </appSettings>\n"
               "</configuration>\n");
    return file.commit();
}

} // namespace tavlo
