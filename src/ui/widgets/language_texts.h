#pragma once

#include <QLocale>
#include <QStringList>
#include <QTranslator>

namespace tavlo::ui {

// The program's catalogue and Qt's own (standard buttons, file dialogs) for
// one language, installed on the application for as long as the object
// lives. The program's catalogue is the first "tavlo_<language>.qm" found in
// the folders, in their order; a language without one keeps the source texts.
class TLanguageTexts {
public:
    TLanguageTexts(const QLocale& locale, const QStringList& folders);
    ~TLanguageTexts();
    TLanguageTexts(const TLanguageTexts&) = delete;
    TLanguageTexts& operator=(const TLanguageTexts&) = delete;

    bool HasProgramTexts() const noexcept { return programLoaded_; }
    bool HasQtTexts() const noexcept { return qtLoaded_; }

private:
    QTranslator program_;
    QTranslator qt_;
    bool programLoaded_ = false;
    bool qtLoaded_ = false;
};

} // namespace tavlo::ui
