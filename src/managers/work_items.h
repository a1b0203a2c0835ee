#pragma once

#include "managers/content_node.h"

#include <QDate>
#include <QDateTime>
#include <QString>
#include <QStringList>

namespace tavlo {

class TPost;

// The rules of the item editor that are not about widgets: the entries of
// its planning lists, a new activity's times, and the tag box's text.
namespace work_items {

// No entry of a list is chosen: the stored code is one the list does not offer.
inline constexpr int kNoEntry = -1;

// The entry shown for a stored code: priority "H", "M", "L" give 1 to 3;
// status "", "N", "I", "C", "O" give 0 to 4; anything else kNoEntry.
int PriorityEntry(const QString& code);
int StatusEntry(const QString& code);
// The code stored for a chosen entry. The blank priority (0) and no entry
// keep the stored priority; no entry keeps the stored status ("T", "D").
QString PriorityCode(int entry, const QString& stored);
QString StatusCode(int entry, const QString& stored);
// The entries of the two lists, blank first, translated.
QStringList PriorityEntries();
QStringList StatusEntries();

// "00:00", "00:15", ... "23:45".
QStringList QuarterHours();
// A new activity left as it is runs from 08:00 to 18:00 of the day.
QDateTime DefaultStart(const QDate& day);
QDateTime DefaultEnd(const QDate& day);

// The post type of a kind: subject "B", note "P", clip "C", activity "T";
// other kinds keep the stored type.
QString PostTypeOf(TNodeKind kind, const QString& stored);

// The list row of a stored post of this kind, below the parent row's item.
MicroContentNode NodeOfPost(const TPost& post, TNodeKind kind, const QString& parentUid);

// The tag box's text. A tag is shown once whatever its letter case: adding
// a blank tag or one shown already changes nothing; removing takes out the
// first piece equal to it (any case) only.
bool HasTag(const QString& tagText, const QString& tag);
QString AddTag(const QString& tagText, const QString& tag);
QString RemoveTag(const QString& tagText, const QString& tag);
// The tags to show for a text: blank pieces and repeats (any case) left out.
QStringList ShownTags(const QString& tagText);

} // namespace work_items
} // namespace tavlo
