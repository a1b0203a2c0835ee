#pragma once

// Texts in and out of the command line: what it prints from the data can
// neither forge a line nor steer the terminal, and what it is given must be
// UTF-8.

#include <QByteArrayView>
#include <QIODevice>
#include <QString>
#include <QStringList>
#include <QTextStream>

namespace tavlo::cli {

// A text from the data as one field of one line: line breaks, tabs and other
// control characters are written as escapes (\n, \t, \r, \xNN, \uNNNN).
QString Field(const QString& text);

// One row: the fields escaped, joined by tabs, ended by a line break.
void WriteRow(QTextStream& out, const QStringList& fields);

// True when the bytes are valid UTF-8.
bool IsUtf8(QByteArrayView bytes);

// Passes text on to a stream with every control character and invisible
// mark except tabs and line breaks escaped, so that no message, whatever it
// quotes, reaches the terminal as a control sequence.
class TerminalSafeDevice : public QIODevice {
public:
    enum class TLineBreaks {
        All,      // results: the rows' own line breaks
        LastOnly, // messages: a write is one message, only its final line break kept
        None
    };
    explicit TerminalSafeDevice(QTextStream& target, TLineBreaks lineBreaks = TLineBreaks::All);
    TLineBreaks LineBreaks() const noexcept { return lineBreaks_; }

protected:
    qint64 readData(char* data, qint64 maxSize) override;
    qint64 writeData(const char* data, qint64 size) override;

private:
    QTextStream& target_;
    TLineBreaks lineBreaks_;
};

} // namespace tavlo::cli
