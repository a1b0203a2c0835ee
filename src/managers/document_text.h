#pragma once

#include <QString>

#include <atomic>

namespace tavlo {

// How much of a file the index reads: a file larger than maxBytes is read
// only to that size, the text is cut at maxChars, and a reader that runs longer
// than timeoutMs (a PDF) is stopped.
struct TFileTextLimits {
    qint64 maxBytes = 32 * 1024 * 1024;
    int maxChars = 1000 * 1000;
    int timeoutMs = 15000;
    // Once set, a reader still running (a PDF's) is stopped and gives "".
    const std::atomic_bool* cancel = nullptr;
};

// The text inside a file for the index: plain text, HTML (its visible text),
// PDF (through the tavlo-pdf-text helper, else pdftotext), OpenDocument and
// Office Open XML files (the text of their XML). "" for any other kind, and
// for a file that cannot be read.
QString ReadFileText(const QString& path, const TFileTextLimits& limits = {});

// The program that turns a PDF into text: tavlo-pdf-text beside this program
// or on the PATH, else pdftotext; "" when there is none.
QString PdfTextProgram();

} // namespace tavlo
