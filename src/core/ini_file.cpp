/*
 * Loads an INI file into sections of raw lines, answers case-insensitive lookups from them, edits
 * entries in place and writes the whole text back. Each line keeps its own text, so comments,
 * blank lines and order survive, and only written entries are rebuilt as key=value. The first
 * section is a nameless holder for the lines before any header and is never matched by name.
 * UpdateFile restores the BOM and line ending seen on load and replaces the file through
 * QSaveFile.
 */
#include "ini_file.h"

#include "tavlo_error.h"

#include <QCoreApplication>
#include <QFile>
#include <QSaveFile>

namespace tavlo {

namespace {

// Strips one pair of matching outer quotes: 'a' and "a" lose them, while a mixed pair or a lone
// quote stays as it is.
QString Unquoted(const QString& value) {
    if (value.size() >= 2) {
        const QChar first = value.front();
        if ((first == QLatin1Char('"') || first == QLatin1Char('\'')) && value.back() == first) {
            return value.mid(1, value.size() - 2);
        }
    }
    return value;
}

bool SameName(const QString& a, const QString& b) {
    return a.compare(b, Qt::CaseInsensitive) == 0;
}

} // namespace

TIniFile::TIniFile(const QString& fileName)
    : fileName_(fileName) {
    // Pushed even when the file cannot be opened, so sections_.back() always exists and an
    // unreadable file loads as empty.
    sections_.push_back(Section{});
    QFile file(fileName);
    if (!file.open(QIODevice::ReadOnly)) {
        return;
    }
    QByteArray bytes = file.readAll();
    if (bytes.startsWith("\xEF\xBB\xBF")) {
        bom_ = true;
        bytes.remove(0, 3);
    }
    // One CRLF anywhere makes every line written back end in CRLF.
    if (bytes.contains("\r\n")) {
        lineEnd_ = QStringLiteral("\r\n");
    }
    QStringList lines = QString::fromUtf8(bytes).split(QLatin1Char('\n'));
    // A trailing newline leaves an empty last piece that is not a line; dropping it keeps each
    // save from adding a blank line.
    if (!lines.isEmpty() && lines.back().isEmpty()) {
        lines.removeLast();
    }
    for (QString raw : lines) {
        if (raw.endsWith(QLatin1Char('\r'))) {
            raw.chop(1);
        }
        const QString trimmed = raw.trimmed();
        if (trimmed.startsWith(QLatin1Char('[')) && trimmed.contains(QLatin1Char(']'))) {
            Section section;
            // The name runs to the last ']', so "[a]b]" names "a]b"; the header line itself is
            // kept as the section's first line.
            section.name = trimmed.mid(1, trimmed.lastIndexOf(QLatin1Char(']')) - 1).trimmed();
            section.lines.push_back(Line{raw, {}, {}, false});
            sections_.push_back(std::move(section));
            continue;
        }
        Line line{raw, {}, {}, false};
        const qsizetype equals = raw.indexOf(QLatin1Char('='));
        // equals > 0 rejects "=x", which has no key; lines starting with ';' or '#' are kept only
        // as text.
        if (equals > 0 && !trimmed.startsWith(QLatin1Char(';')) &&
            !trimmed.startsWith(QLatin1Char('#'))) {
            line.key = raw.left(equals).trimmed();
            line.value = Unquoted(raw.mid(equals + 1).trimmed());
            line.isEntry = !line.key.isEmpty();
        }
        sections_.back().lines.push_back(std::move(line));
    }
}

// The first matching section and its first matching entry win; any later duplicates are never
// seen.
const TIniFile::Line* TIniFile::Find(const QString& section, const QString& key) const {
    for (const Section& s : sections_) {
        if (s.name.isEmpty() || !SameName(s.name, section)) {
            continue;
        }
        for (const Line& line : s.lines) {
            if (line.isEntry && SameName(line.key, key)) {
                return &line;
            }
        }
    }
    return nullptr;
}

bool TIniFile::ValueExists(const QString& section, const QString& key) const {
    return Find(section, key) != nullptr;
}

QString TIniFile::ReadString(const QString& section, const QString& key, const QString& def) const {
    const Line* line = Find(section, key);
    return line != nullptr ? line->value : def;
}

qint64 TIniFile::ReadInteger(const QString& section, const QString& key, qint64 def) const {
    const Line* line = Find(section, key);
    if (line == nullptr) {
        return def;
    }
    QString text = line->value.trimmed();
    bool ok = false;
    qint64 value = 0;
    bool negative = false;
    // The sign is taken off before the prefix check: "-$1F" gives -31 and "0X10" gives 16, while
    // "12abc" fails to parse and returns def.
    if (text.startsWith(QLatin1Char('-'))) {
        negative = true;
        text.remove(0, 1);
    }
    if (text.startsWith(QLatin1Char('$'))) {
        value = text.mid(1).toLongLong(&ok, 16);
    } else if (text.startsWith(QLatin1String("0x"), Qt::CaseInsensitive)) {
        value = text.mid(2).toLongLong(&ok, 16);
    } else {
        value = text.toLongLong(&ok, 10);
    }
    if (!ok) {
        return def;
    }
    return negative ? -value : value;
}

double TIniFile::ReadFloat(const QString& section, const QString& key, double def) const {
    const Line* line = Find(section, key);
    if (line == nullptr) {
        return def;
    }
    bool ok = false;
    const double value = line->value.trimmed().toDouble(&ok);
    return ok ? value : def;
}

TIniFile::Section& TIniFile::SectionFor(const QString& section) {
    for (Section& s : sections_) {
        if (!s.name.isEmpty() && SameName(s.name, section)) {
            return s;
        }
    }
    // A blank line parts a new section from the ones before it.
    Section& last = sections_.back();
    if (!last.lines.empty() && !last.lines.back().text.trimmed().isEmpty()) {
        last.lines.push_back(Line{});
    }
    Section created;
    created.name = section;
    // The header is written with the name as given; later lookups match it without regard to case.
    created.lines.push_back(Line{QLatin1Char('[') + section + QLatin1Char(']'), {}, {}, false});
    sections_.push_back(std::move(created));
    return sections_.back();
}

void TIniFile::WriteString(const QString& section, const QString& key, const QString& value) {
    Section& s = SectionFor(section);
    for (Line& line : s.lines) {
        if (line.isEntry && SameName(line.key, key)) {
            line.value = value;
            // Rebuilding the text drops any spacing, quotes or trailing text the entry's line had.
            line.text = line.key + QLatin1Char('=') + value;
            return;
        }
    }
    // After the section's last entry, before the blank lines that part it from the next.
    auto position = s.lines.end();
    // Stopping at begin()+1 keeps a new entry below the header; for the lines [header, a=1, blank,
    // blank], the entry goes in at index 2.
    while (position != s.lines.begin() + 1 && (position - 1)->text.trimmed().isEmpty()) {
        --position;
    }
    s.lines.insert(position, Line{key + QLatin1Char('=') + value, key, value, true});
}

void TIniFile::UpdateFile() const {
    QString text;
    for (const Section& s : sections_) {
        for (const Line& line : s.lines) {
            // Every line, the last included, gets lineEnd_, so a saved file always ends in a line
            // ending.
            text += line.text + lineEnd_;
        }
    }
    QByteArray bytes = text.toUtf8();
    if (bom_) {
        bytes.prepend("\xEF\xBB\xBF");
    }
    QSaveFile file(fileName_);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.commit()) {
        throw ETavloError(QCoreApplication::translate("TIniFile", "Cannot write \"%1\": %2")
                              .arg(fileName_, file.errorString()));
    }
}

} // namespace tavlo
