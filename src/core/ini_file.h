#pragma once

#include <QString>
#include <QStringList>

#include <vector>

namespace tavlo {

// An INI file read and written as the desktop has always kept it: sections
// and keys match without regard to case, "[General]" is a section like any
// other, a value is the text after the first '=' (commas included), and
// comments, order and line ends of an existing file survive a save.
class TIniFile {
public:
    explicit TIniFile(const QString& fileName);

    const QString& FileName() const noexcept { return fileName_; }

    bool ValueExists(const QString& section, const QString& key) const;
    QString ReadString(const QString& section, const QString& key, const QString& def) const;
    // Decimal (or $/0x hexadecimal) whole number; the default when absent or not a number.
    qint64 ReadInteger(const QString& section, const QString& key, qint64 def) const;
    double ReadFloat(const QString& section, const QString& key, double def) const;

    void WriteString(const QString& section, const QString& key, const QString& value);

    // Writes the file atomically (new file, then rename). Raises ETavloError.
    void UpdateFile() const;

private:
    struct Line {
        QString text; // the raw line, for comments and blank lines
        QString key;  // set for key=value lines
        QString value;
        bool isEntry = false;
    };
    struct Section {
        QString name; // empty for the lines before the first section
        std::vector<Line> lines;
    };

    const Line* Find(const QString& section, const QString& key) const;
    Section& SectionFor(const QString& section);

    QString fileName_;
    std::vector<Section> sections_;
    QString lineEnd_ = QStringLiteral("\n");
    bool bom_ = false;
};

} // namespace tavlo
