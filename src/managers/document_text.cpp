/*
 * Extracts the plain text of a document for search, choosing the reader by the file's lowercased
 * suffix. Plain text and HTML come from a capped read of the file's head. PDFs come from an
 * external program run under a deadline that also watches the cancel flag. OpenDocument and Office
 * files have their text-bearing XML members read out of the zip, with one byte budget shared by
 * all members, and their character data kept. Any other suffix gives empty text, and every result
 * is cut to limits.maxChars.
 */
#include "document_text.h"

#include "core/search_text.h"
#include "core/user_files.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QSet>
#include <QStandardPaths>
#include <QStringDecoder>
#include <QXmlStreamReader>

#include <unzip.h>

#include <algorithm>

namespace tavlo {

namespace {

// A regular file only: a device or a pipe put where a document was is never waited on.
QByteArray ReadHead(const QString& path, qint64 maxBytes) {
    return ReadUserFile(path, maxBytes, TOversize::Cut).bytes;
}

// One member of a zip file, read to at most maxBytes; empty when absent.
QByteArray ZipMember(unzFile zip, qint64 maxBytes) {
    QByteArray data;
    if (unzOpenCurrentFile(zip) != UNZ_OK) {
        return data;
    }
    // A read of zero ends the member and a negative read is an error; either way the loop stops
    // and keeps what was read so far.
    char buffer[64 * 1024];
    for (;;) {
        const int read = unzReadCurrentFile(zip, buffer, sizeof buffer);
        if (read <= 0) {
            break;
        }
        data.append(buffer, read);
        // Example: with maxBytes 100000, two full reads give 131072 bytes, which are truncated to
        // 100000.
        if (data.size() >= maxBytes) {
            data.truncate(maxBytes);
            break;
        }
    }
    // The member is closed even after a cut, so the zip can move on to its next entry.
    unzCloseCurrentFile(zip);
    return data;
}

// The members of an OpenDocument or Office file that hold its text.
QList<QByteArray> ZipTextMembers(const QString& path, const QString& suffix, qint64 maxBytes) {
    QList<QByteArray> parts;
    unzFile zip = unzOpen64(QFile::encodeName(path).constData());
    if (zip == nullptr) {
        return parts;
    }
    static const QRegularExpression slide(QStringLiteral("^ppt/slides/slide\\d+\\.xml$"));
    // All wanted members share one budget: once the members already read reach maxBytes, the loop
    // condition stops before the next entry.
    qint64 budget = maxBytes;
    for (int rc = unzGoToFirstFile(zip); rc == UNZ_OK && budget > 0; rc = unzGoToNextFile(zip)) {
        char name[512];
        unz_file_info64 info{};
        if (unzGetCurrentFileInfo64(zip, &info, name, sizeof name, nullptr, 0, nullptr, 0) !=
            UNZ_OK) {
            break;
        }
        const QString member = QString::fromUtf8(name);
        // Suffixes starting with "od" cover odt, ods and odp. Slides are taken in the zip's entry
        // order, not by their slide number.
        const bool wanted =
            (suffix.startsWith(QLatin1String("od")) && member == QLatin1String("content.xml")) ||
            (suffix == QLatin1String("docx") && member == QLatin1String("word/document.xml")) ||
            (suffix == QLatin1String("xlsx") && member == QLatin1String("xl/sharedStrings.xml")) ||
            (suffix == QLatin1String("pptx") && slide.match(member).hasMatch());
        if (wanted) {
            parts.append(ZipMember(zip, budget));
            budget -= parts.back().size();
        }
    }
    unzClose(zip);
    return parts;
}

// The character data of an XML document, paragraphs apart. A broken or cut
// document gives what was read up to the break.
QString XmlText(const QByteArray& xml) {
    // Starting or ending one of these elements adds a space, so words in adjacent paragraphs or
    // cells do not run together. The names are local names, so text:p and w:p both match "p".
    static const QSet<QString> breaks = {
        QStringLiteral("p"),         QStringLiteral("h"),          QStringLiteral("tab"),
        QStringLiteral("br"),        QStringLiteral("line-break"), QStringLiteral("s"),
        QStringLiteral("si"),        QStringLiteral("tc"),         QStringLiteral("table-cell"),
        QStringLiteral("list-item"), QStringLiteral("cr")};
    QString text;
    QXmlStreamReader reader(xml);
    while (!reader.atEnd()) {
        const auto token = reader.readNext();
        if (token == QXmlStreamReader::Characters) {
            text += reader.text();
        } else if ((token == QXmlStreamReader::EndElement ||
                    token == QXmlStreamReader::StartElement) &&
                   breaks.contains(reader.name().toString())) {
            text += QLatin1Char(' ');
        }
    }
    return text;
}

// How soon a cancelled read of a PDF stops.
constexpr qint64 kCancelCheckMs = 100;

QString PdfText(const QString& path, const TFileTextLimits& limits) {
    // A null cancel pointer means the read is never cancelled.
    const auto cancelled = [&limits] { return limits.cancel != nullptr && limits.cancel->load(); };
    const QString program = PdfTextProgram();
    if (program.isEmpty() || cancelled()) {
        return {};
    }
    QStringList arguments;
    // For pdftotext, -q silences messages and "-" writes the text to standard output. Any other
    // program gets the path and the character limit.
    if (QFileInfo(program).fileName() == QLatin1String("pdftotext")) {
        arguments << QStringLiteral("-q") << QStringLiteral("-enc") << QStringLiteral("UTF-8")
                  << path << QStringLiteral("-");
    } else {
        arguments << path << QString::number(limits.maxChars);
    }
    QProcess process;
    process.setProcessChannelMode(QProcess::SeparateChannels);
    // Input comes from the null device and errors are discarded, so the child never waits on input
    // and never blocks on a full error pipe.
    process.setStandardInputFile(QProcess::nullDevice());
    process.setStandardErrorFile(QProcess::nullDevice());
    process.start(program, arguments);
    // timeoutMs is spent once on starting and again on reading, so a run can take up to twice that
    // long.
    if (!process.waitForStarted(limits.timeoutMs)) {
        return {};
    }
    QByteArray output;
    QDeadlineTimer deadline(limits.timeoutMs);
    while (process.state() != QProcess::NotRunning && !deadline.hasExpired()) {
        // In short waits, so that a program that ends does not wait for the reader.
        process.waitForReadyRead(
            static_cast<int>(std::clamp<qint64>(deadline.remainingTime(), 1, kCancelCheckMs)));
        if (cancelled()) {
            process.kill();
            // Waiting after the kill keeps the QProcess from being destroyed while the child still
            // runs.
            process.waitForFinished(-1);
            return {};
        }
        output += process.readAllStandardOutput();
        if (output.size() > limits.maxBytes) {
            break;
        }
    }
    if (process.state() != QProcess::NotRunning) {
        // Too slow or too much: what came so far is kept.
        process.kill();
        process.waitForFinished(-1);
    }
    // Output that arrived between the last read and the child's exit is collected here. The cut to
    // maxBytes can split a UTF-8 sequence, and fromUtf8 turns that split into a replacement
    // character.
    output += process.readAllStandardOutput();
    return QString::fromUtf8(output.left(limits.maxBytes));
}

} // namespace

QString PdfTextProgram() {
    const QString beside =
        QCoreApplication::applicationDirPath() + QLatin1String("/tavlo-pdf-text");
    // The program beside the executable wins, but only when an application object exists and the
    // file is executable.
    if (QCoreApplication::instance() != nullptr && QFileInfo(beside).isExecutable()) {
        return beside;
    }
    // Otherwise PATH is searched, tavlo-pdf-text before pdftotext. When neither is found the
    // result is empty, and PdfText returns no text.
    for (const char* name : {"tavlo-pdf-text", "pdftotext"}) {
        const QString found = QStandardPaths::findExecutable(QLatin1String(name));
        if (!found.isEmpty()) {
            return found;
        }
    }
    return {};
}

QString ReadFileText(const QString& path, const TFileTextLimits& limits) {
    const QFileInfo info(path);
    // A directory, a missing file or an unreadable file gives empty text.
    if (!info.isFile() || !info.isReadable()) {
        return {};
    }
    const QString suffix = info.suffix().toLower();
    QString text;
    static const QSet<QString> plain = {
        QStringLiteral("txt"), QStringLiteral("text"), QStringLiteral("md"),
        QStringLiteral("csv"), QStringLiteral("log"),  QStringLiteral("ini"),
        QStringLiteral("xml"), QStringLiteral("json"), QStringLiteral("rtf")};
    static const QSet<QString> zipped = {QStringLiteral("odt"),  QStringLiteral("ods"),
                                         QStringLiteral("odp"),  QStringLiteral("docx"),
                                         QStringLiteral("xlsx"), QStringLiteral("pptx")};
    if (plain.contains(suffix)) {
        text = DecodeFileText(ReadHead(path, limits.maxBytes));
    } else if (suffix == QLatin1String("htm") || suffix == QLatin1String("html")) {
        text = HtmlToPlainText(DecodeFileText(ReadHead(path, limits.maxBytes)));
    } else if (suffix == QLatin1String("pdf")) {
        text = PdfText(path, limits);
    } else if (zipped.contains(suffix)) {
        // Each member's text ends with a newline. Reading stops once maxChars is reached, and the
        // final truncate trims any overshoot.
        for (const QByteArray& part : ZipTextMembers(path, suffix, limits.maxBytes)) {
            text += XmlText(part) + QLatin1Char('\n');
            if (text.size() >= limits.maxChars) {
                break;
            }
        }
    }
    // Has no effect when the text is already shorter than maxChars.
    text.truncate(limits.maxChars);
    return text;
}

} // namespace tavlo
