#pragma once

#include <QLocale>

namespace tavlo {

// The Windows language identifier of a locale (zh_CN 0x0804, en_US 0x0409),
// through a small table; unknown territories get the language's default.
int LanguageIdOf(const QLocale& locale);

// The system's identifier; $TAVLO_LANGID (four hexadecimal digits, e.g.
// "0804") overrides it, for tests and for users who want another language.
int SystemLanguageId();

// The locale an identifier stands for, the reverse of LanguageIdOf: the
// language of its low byte and, where the table knows it, the territory of
// its sub-language. An unknown identifier gives English (United States).
QLocale LocaleOfLanguageId(int id);

} // namespace tavlo
