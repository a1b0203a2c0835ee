/*
 * Loads the program's catalogue and Qt's base catalogue for one locale and installs each that
 * loaded on the application. The destructor removes only those it installed, so the translations
 * last exactly as long as the object.
 */
#include "language_texts.h"

#include <QCoreApplication>
#include <QLibraryInfo>

namespace tavlo::ui {

TLanguageTexts::TLanguageTexts(const QLocale& locale, const QStringList& folders) {
    // Simplified Chinese outside China (Singapore) reads the one Simplified
    // catalogue there is.
    QList<QLocale> tried = {locale};
    if (locale.language() == QLocale::Chinese && locale.script() == QLocale::SimplifiedHanScript) {
        tried.append(QLocale(QLocale::Chinese, QLocale::China));
    }
    for (const QLocale& each : tried) {
        for (const QString& folder : folders) {
            // The first folder holding a catalogue for the first locale tried wins: once
            // programLoaded_ is true, no later locale or folder is loaded over it.
            if (!programLoaded_ &&
                program_.load(each, QStringLiteral("tavlo"), QStringLiteral("_"), folder)) {
                programLoaded_ = QCoreApplication::installTranslator(&program_);
            }
        }
    }
    if (qt_.load(locale, QStringLiteral("qtbase"), QStringLiteral("_"),
                 QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        qtLoaded_ = QCoreApplication::installTranslator(&qt_);
    }
}

TLanguageTexts::~TLanguageTexts() {
    if (programLoaded_) {
        QCoreApplication::removeTranslator(&program_);
    }
    if (qtLoaded_) {
        QCoreApplication::removeTranslator(&qt_);
    }
}

} // namespace tavlo::ui
