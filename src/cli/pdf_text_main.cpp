// tavlo-pdf-text FILE [MAX_CHARS]: prints the text of a PDF as UTF-8. The
// index runs it as a child process, so that a slow or hostile PDF can be
// stopped after its time, and the core stays free of Poppler's GUI types.

#include <poppler-qt6.h>

#include <QCoreApplication>
#include <QFile>
#include <QTextStream>

#include <cstdio>
#include <memory>

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    const QStringList args = QCoreApplication::arguments();
    if (args.size() < 2) {
        std::fputs("usage: tavlo-pdf-text FILE [MAX_CHARS]\n", stderr);
        return 2;
    }
    const qsizetype maxChars = args.size() > 2 ? args[2].toLongLong() : 1000000;
    std::unique_ptr<Poppler::Document> document = Poppler::Document::load(args[1]);
    if (!document || document->isLocked()) {
        std::fputs("tavlo-pdf-text: cannot read the file\n", stderr);
        return 1;
    }
    QFile out;
    if (!out.open(stdout, QIODevice::WriteOnly)) {
        return 1;
    }
    qsizetype written = 0;
    for (int page = 0; page < document->numPages() && written < maxChars; ++page) {
        std::unique_ptr<Poppler::Page> p = document->page(page);
        if (!p) {
            continue;
        }
        QString text = p->text(QRectF()) + QLatin1Char('\n');
        text.truncate(maxChars - written);
        written += text.size();
        out.write(text.toUtf8());
        out.flush();
    }
    return 0;
}
