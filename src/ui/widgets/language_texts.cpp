#include "language_texts.h"

#include <QCoreApplication>
#include <QLibraryInfo>

namespace tavlo::ui {

TLanguageTexts::TLanguageTexts(const QLocale& locale, const QStringList& folders) {
    for (const QString& folder : folders) {
        if (program_.load(locale, QStringLiteral("tavlo"), QStringLiteral("_"), folder)) {
            programLoaded_ = QCoreApplication::installTranslator(&program_);
            break;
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
