/*
 * Maps between Qt locales and numeric language identifiers using two constant tables. One table
 * gives each known language its primary number, the other gives known language-and-territory pairs
 * their sub-language number. LanguageIdOf packs the sub-language above the low ten bits and the
 * primary below them, and LocaleOfLanguageId unpacks the same fields and walks the same tables
 * back. SystemLanguageId lets an environment variable override the system locale before falling
 * back to LanguageIdOf.
 */
#include "language.h"

#include <QString>

namespace tavlo {

namespace {

// A language and the primary number that fills the identifier's low ten bits; no entry uses zero,
// so LanguageIdOf can use zero to mean the language was not found.
struct LanguageEntry {
    QLocale::Language language;
    int primary;
};

// A language-and-territory pair and its sub-language number, which goes into bits 10 and up; the
// same sub number recurs under different languages, so every lookup also matches on the language.
struct TerritoryEntry {
    QLocale::Language language;
    QLocale::Territory territory;
    int sub;
};

constexpr LanguageEntry kLanguages[] = {
    {QLocale::Arabic, 0x01},     {QLocale::Bulgarian, 0x02},       {QLocale::Catalan, 0x03},
    {QLocale::Chinese, 0x04},    {QLocale::Czech, 0x05},           {QLocale::Danish, 0x06},
    {QLocale::German, 0x07},     {QLocale::Greek, 0x08},           {QLocale::English, 0x09},
    {QLocale::Spanish, 0x0A},    {QLocale::Finnish, 0x0B},         {QLocale::French, 0x0C},
    {QLocale::Hebrew, 0x0D},     {QLocale::Hungarian, 0x0E},       {QLocale::Icelandic, 0x0F},
    {QLocale::Italian, 0x10},    {QLocale::Japanese, 0x11},        {QLocale::Korean, 0x12},
    {QLocale::Dutch, 0x13},      {QLocale::NorwegianBokmal, 0x14}, {QLocale::Polish, 0x15},
    {QLocale::Portuguese, 0x16}, {QLocale::Romanian, 0x18},        {QLocale::Russian, 0x19},
    {QLocale::Croatian, 0x1A},   {QLocale::Slovak, 0x1B},          {QLocale::Swedish, 0x1D},
    {QLocale::Thai, 0x1E},       {QLocale::Turkish, 0x1F},         {QLocale::Ukrainian, 0x22},
    {QLocale::Vietnamese, 0x2A},
};

// Pairs not listed here get sub-language 1 in LanguageIdOf; in LocaleOfLanguageId the first entry
// with the matching language and sub number wins.
constexpr TerritoryEntry kTerritories[] = {
    {QLocale::Chinese, QLocale::Taiwan, 0x01},
    {QLocale::Chinese, QLocale::China, 0x02},
    {QLocale::Chinese, QLocale::HongKong, 0x03},
    {QLocale::Chinese, QLocale::Singapore, 0x04},
    {QLocale::Chinese, QLocale::Macao, 0x05},
    {QLocale::English, QLocale::UnitedStates, 0x01},
    {QLocale::English, QLocale::UnitedKingdom, 0x02},
    {QLocale::English, QLocale::Australia, 0x03},
    {QLocale::English, QLocale::Canada, 0x04},
    {QLocale::English, QLocale::NewZealand, 0x05},
    {QLocale::English, QLocale::Ireland, 0x06},
    {QLocale::French, QLocale::France, 0x01},
    {QLocale::French, QLocale::Belgium, 0x02},
    {QLocale::French, QLocale::Canada, 0x03},
    {QLocale::French, QLocale::Switzerland, 0x04},
    {QLocale::German, QLocale::Germany, 0x01},
    {QLocale::German, QLocale::Switzerland, 0x02},
    {QLocale::German, QLocale::Austria, 0x03},
    {QLocale::Portuguese, QLocale::Brazil, 0x01},
    {QLocale::Portuguese, QLocale::Portugal, 0x02},
    {QLocale::Spanish, QLocale::Spain, 0x03},
    {QLocale::Spanish, QLocale::Mexico, 0x02},
};

} // namespace

int LanguageIdOf(const QLocale& locale) {
    // The "C" locale of a bare machine reads as English (United States).
    if (locale.language() == QLocale::C) {
        return 0x0409;
    }
    int primary = 0;
    for (const LanguageEntry& entry : kLanguages) {
        if (entry.language == locale.language()) {
            primary = entry.primary;
            break;
        }
    }
    // A language missing from the table is reported as English (United States), the same as the C
    // locale.
    if (primary == 0) {
        return 0x0409;
    }
    // A territory the table does not list keeps sub-language 1, the language's default.
    int sub = 0x01;
    for (const TerritoryEntry& entry : kTerritories) {
        if (entry.language == locale.language() && entry.territory == locale.territory()) {
            sub = entry.sub;
            break;
        }
    }
    // The sub-language sits above the low ten bits: zh_CN finds primary 0x04 and sub 0x02, so
    // (0x02 << 10) | 0x04 = 0x0804; French in an unlisted territory gives (1 << 10) | 0x0C =
    // 0x040C.
    return (sub << 10) | primary;
}

int SystemLanguageId() {
    const QString forced = qEnvironmentVariable("TAVLO_LANGID").trimmed();
    if (!forced.isEmpty()) {
        bool ok = false;
        // The value is parsed as hexadecimal, so "0804" gives 0x0804; a value that fails to parse,
        // is zero or negative, or exceeds sixteen bits is ignored, and the system locale is used
        // instead.
        const int id = forced.toInt(&ok, 16);
        if (ok && id > 0 && id <= 0xFFFF) {
            return id;
        }
    }
    return LanguageIdOf(QLocale::system());
}

QLocale LocaleOfLanguageId(int id) {
    // The inverse of LanguageIdOf's packing, as ten bits of primary and six of sub-language:
    // 0x0804 splits into primary 0x04 and sub 0x02, which the tables turn into Chinese in China.
    const int primary = id & 0x3FF;
    const int sub = (id >> 10) & 0x3F;
    for (const LanguageEntry& language : kLanguages) {
        if (language.primary != primary) {
            continue;
        }
        for (const TerritoryEntry& entry : kTerritories) {
            if (entry.language == language.language && entry.sub == sub) {
                return QLocale(entry.language, entry.territory);
            }
        }
        // The primary language is known, but no listed territory of it carries this sub number, so
        // the locale names only the language and Qt picks the territory.
        return QLocale(language.language);
    }
    return QLocale(QLocale::English, QLocale::UnitedStates);
}

} // namespace tavlo
