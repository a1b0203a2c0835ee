/*
 * Builds the translated column captions of the document, work item and transfer log lists. Each
 * public function hands its fixed source strings to TranslatedList, which translates them in the
 * "TavloTexts" context and returns them in the order given. QT_TRANSLATE_NOOP only marks the
 * strings for the translation tools, so the lookup happens on each call and follows whatever
 * translation is loaded then.
 */
#include "managers/column_captions.h"

#include <QCoreApplication>

#include <initializer_list>

namespace tavlo {

namespace {

QStringList TranslatedList(std::initializer_list<const char*> texts) {
    QStringList result;
    // One caption per source string, so the list is sized once and never regrows.
    result.reserve(static_cast<qsizetype>(texts.size()));
    for (const char* text : texts) {
        // A string with no translation comes back as its source text.
        result << QCoreApplication::translate("TavloTexts", text);
    }
    return result;
}

} // namespace

QStringList DocumentListCaptions() {
    return TranslatedList({
        QT_TRANSLATE_NOOP("TavloTexts", "Title"),
        QT_TRANSLATE_NOOP("TavloTexts", "Date Created"),
        QT_TRANSLATE_NOOP("TavloTexts", "Date Modified"),
        QT_TRANSLATE_NOOP("TavloTexts", "Category"),
        QT_TRANSLATE_NOOP("TavloTexts", "Tags"),
    });
}

// The same headings as DocumentListCaptions plus three more, in another order: a position in one
// list does not match the same position in the other.
QStringList DocumentListDetailedCaptions() {
    return TranslatedList({
        QT_TRANSLATE_NOOP("TavloTexts", "Title"),
        QT_TRANSLATE_NOOP("TavloTexts", "Date Modified"),
        QT_TRANSLATE_NOOP("TavloTexts", "Size"),
        QT_TRANSLATE_NOOP("TavloTexts", "Category"),
        QT_TRANSLATE_NOOP("TavloTexts", "Tags"),
        QT_TRANSLATE_NOOP("TavloTexts", "Is Link"),
        QT_TRANSLATE_NOOP("TavloTexts", "Location"),
        QT_TRANSLATE_NOOP("TavloTexts", "Date Created"),
    });
}

QStringList WorkItemListCaptions() {
    return TranslatedList({
        QT_TRANSLATE_NOOP("TavloTexts", "Title"),
        QT_TRANSLATE_NOOP("TavloTexts", "Type"),
        QT_TRANSLATE_NOOP("TavloTexts", "Date Modified"),
        QT_TRANSLATE_NOOP("TavloTexts", "Tags"),
        QT_TRANSLATE_NOOP("TavloTexts", "Priority"),
        QT_TRANSLATE_NOOP("TavloTexts", "Status"),
        QT_TRANSLATE_NOOP("TavloTexts", "Date Created"),
    });
}

QStringList TransferLogCaptions() {
    return TranslatedList({
        QT_TRANSLATE_NOOP("TavloTexts", "Title"),
        QT_TRANSLATE_NOOP("TavloTexts", "传输时间"),
        QT_TRANSLATE_NOOP("TavloTexts", "传输类型"),
        QT_TRANSLATE_NOOP("TavloTexts", "资源类型"),
        QT_TRANSLATE_NOOP("TavloTexts", "名称"),
    });
}

} // namespace tavlo
