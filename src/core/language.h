#pragma once

#include <QLocale>

namespace tavlo {

// The Windows language identifier of a locale (zh_CN 0x0804, en_US 0x0409),
// through a small table; unknown territories get the language's default.
int LanguageIdOf(const QLocale& locale);

// The system's identifier; $TAVLO_LANGID (four hexadecimal digits, e.g.
// "0804") overrides it, for tests and for users who want another language.
int SystemLanguageId();

} // namespace tavlo
