/*
 * Translates between the item editor's list entries and the stored priority and status codes by
 * index into fixed code tables. It also builds the time list and default times, picks the post
 * type for a node kind and copies a stored post into a list node. Its tag functions edit a
 * comma-joined tag text, matching pieces from TTagManager::SplitTagText trimmed and without regard
 * to case.
 */
#include "work_items.h"

#include "managers/tag_manager.h"
#include "model/content_items.h"

#include <QCoreApplication>
#include <QTime>

#include <algorithm>

namespace tavlo::work_items {

namespace {

// A code's index here is its list entry, and the entries from PriorityEntries follow the same
// order.
const QStringList& PriorityCodes() {
    static const QStringList codes = {QString(), QStringLiteral("H"), QStringLiteral("M"),
                                      QStringLiteral("L")};
    return codes;
}

const QStringList& StatusCodes() {
    static const QStringList codes = {QString(), QStringLiteral("N"), QStringLiteral("I"),
                                      QStringLiteral("C"), QStringLiteral("O")};
    return codes;
}

QString Tr(const char* text) {
    return QCoreApplication::translate("TframeEditPIM", text);
}

} // namespace

// " h " gives 1. The blank code is found at index 0 but still gives kNoEntry, unlike the blank
// status.
int PriorityEntry(const QString& code) {
    const int entry = PriorityCodes().indexOf(code.trimmed().toUpper());
    return entry > 0 ? entry : kNoEntry;
}

// "" gives 0, "c" gives 3, and "T" gives kNoEntry.
int StatusEntry(const QString& code) {
    const int entry = StatusCodes().indexOf(code.trimmed().toUpper());
    return entry >= 0 ? entry : kNoEntry;
}

// PriorityCode(2, "H") gives "M", and PriorityCode(0, "H") keeps "H".
QString PriorityCode(int entry, const QString& stored) {
    return entry > 0 && entry < PriorityCodes().size() ? PriorityCodes().at(entry) : stored;
}

// StatusCode(0, "T") writes "" (the blank entry), while StatusCode(-1, "T") keeps "T".
QString StatusCode(int entry, const QString& stored) {
    return entry >= 0 && entry < StatusCodes().size() ? StatusCodes().at(entry) : stored;
}

QStringList PriorityEntries() {
    return {QString(), Tr(QT_TRANSLATE_NOOP("TframeEditPIM", "High")),
            Tr(QT_TRANSLATE_NOOP("TframeEditPIM", "Middle")),
            Tr(QT_TRANSLATE_NOOP("TframeEditPIM", "Low"))};
}

QStringList StatusEntries() {
    return {QString(), Tr(QT_TRANSLATE_NOOP("TframeEditPIM", "Not started")),
            Tr(QT_TRANSLATE_NOOP("TframeEditPIM", "In progress")),
            Tr(QT_TRANSLATE_NOOP("TframeEditPIM", "Completed")),
            Tr(QT_TRANSLATE_NOOP("TframeEditPIM", "Deferred"))};
}

QStringList QuarterHours() {
    QStringList hours;
    hours.reserve(96);
    // Example: 75 minutes gives QTime(1, 15), shown as "01:15"; 96 entries in all.
    for (int minutes = 0; minutes < 24 * 60; minutes += 15) {
        hours.append(QTime(minutes / 60, minutes % 60).toString(QStringLiteral("HH:mm")));
    }
    return hours;
}

QDateTime DefaultStart(const QDate& day) {
    return QDateTime(day, QTime(8, 0));
}

QDateTime DefaultEnd(const QDate& day) {
    return QDateTime(day, QTime(18, 0));
}

QString PostTypeOf(TNodeKind kind, const QString& stored) {
    switch (kind) {
    case nkSubject:
        return QStringLiteral("B");
    case nkNote:
        return QStringLiteral("P");
    case nkClip:
        return QStringLiteral("C");
    case nkActivity:
        return QStringLiteral("T");
    default:
        return stored;
    }
}

// The post's UniqueID fills both unique ids and its Description goes into Text1. ParentPost
// becomes ParentId, which the item set matches against ECO_IDs.
MicroContentNode NodeOfPost(const TPost& post, TNodeKind kind, const QString& parentUid) {
    MicroContentNode node;
    node.Kind = kind;
    node.NodeFlag = QStringLiteral("1");
    node.UniqueId = post.UniqueID;
    node.UniqueId2 = post.UniqueID;
    node.Title = post.Title;
    node.ItemFlag = 1;
    node.EcoId = post.ECO_ID;
    node.EcoType = post.ECO_TYPE;
    node.Created = post.Created;
    node.Modified = post.Modified;
    node.PublishDate = post.PublishDate;
    node.Text1 = post.Description;
    node.ParentId = post.ParentPost;
    node.ParentUid = parentUid;
    node.SeqNo = post.TavloSeqNo;
    node.Priority = post.Priority;
    node.Status = post.Status;
    node.CategoryId = post.SubjectCategory;
    return node;
}

bool HasTag(const QString& tagText, const QString& tag) {
    const QString wanted = tag.trimmed();
    const QStringList pieces = TTagManager::SplitTagText(tagText);
    return std::any_of(pieces.begin(), pieces.end(), [&wanted](const QString& piece) {
        return piece.trimmed().compare(wanted, Qt::CaseInsensitive) == 0;
    });
}

QString AddTag(const QString& tagText, const QString& tag) {
    const QString added = tag.trimmed();
    if (added.isEmpty() || HasTag(tagText, added)) {
        return tagText;
    }
    // The existing text is not trimmed when a tag is appended: AddTag("work", "Home") gives
    // "work,Home", and AddTag("work", "WORK") gives "work".
    return tagText.trimmed().isEmpty() ? added : tagText + QLatin1Char(',') + added;
}

QString RemoveTag(const QString& tagText, const QString& tag) {
    QStringList pieces;
    // The result is rebuilt from trimmed, non-blank pieces, so blank pieces and outer spaces go
    // even when the tag is not found.
    for (const QString& piece : TTagManager::SplitTagText(tagText)) {
        if (!piece.trimmed().isEmpty()) {
            pieces.append(piece.trimmed());
        }
    }
    const QString removed = tag.trimmed();
    for (qsizetype i = 0; i < pieces.size(); ++i) {
        if (pieces.at(i).trimmed().compare(removed, Qt::CaseInsensitive) == 0) {
            pieces.removeAt(i);
            break;
        }
    }
    return pieces.join(QLatin1Char(','));
}

QStringList ShownTags(const QString& tagText) {
    QStringList shown;
    for (const QString& piece : TTagManager::SplitTagText(tagText)) {
        const QString tag = piece.trimmed();
        // The first spelling of a repeated tag is the one shown.
        if (!tag.isEmpty() && !shown.contains(tag, Qt::CaseInsensitive)) {
            shown.append(tag);
        }
    }
    return shown;
}

} // namespace tavlo::work_items
