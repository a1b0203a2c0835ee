#pragma once

#include "model/content_items.h"

#include <QDateTime>
#include <QString>
#include <QStringList>

#include <memory>
#include <optional>
#include <vector>

namespace tavlo {

class TPersistFactory;
class TTag;
class TTagGroup;
class TMemberTag;
class TLatestUsedTag;

// A row of a member's tag list.
struct TagNode {
    QString Spare;
    QString EcoId; // the member tag's
    QString Title;
    QDateTime LastUsed;
    QString Spare1;
    QString Spare2;
    QString TagEcoId;
    QString TagUid;
};
using TTagNodeList = std::optional<std::vector<TagNode>>;

// Trims, and turns runs of spaces (also ideographic ones) into one space.
QString NormalizeTagText(const QString& text);

// The criteria of FindTag and FindTagGroup; a blank text takes no part.
struct TTagFindCriteria {
    QString ecoId{};
    QString uniqueId{};
    QString modified{}; // a stored date-time text
    QString title{};
};

// Turns typed tag text into stored tags and answers the tag lists.
class TTagManager {
public:
    explicit TTagManager(TPersistFactory* factory)
        : factory_(factory) {}

    // The finders take optional criteria: an empty argument matches anything.
    std::unique_ptr<TLatestUsedTag> FindLatestUsedTag(const QString& ownerId, const QString& tagId);
    std::unique_ptr<TMemberTag> FindMemberTag(const QString& ownerId, const QString& tagId);
    std::unique_ptr<TTag> FindTag(const TTagFindCriteria& criteria);
    std::unique_ptr<TTagGroup> FindTagGroup(const TTagFindCriteria& criteria);

    // The member's tags whose title contains the filter, by title, each title once.
    TTagNodeList GetMemberTags(const QString& ownerId, const QString& filter);
    // The tags the member used lately whose title contains the filter, the
    // latest use first, each title once; LastUsed is the member's last use.
    TTagNodeList GetLatestUsedTags(const QString& ownerId, const QString& filter);

    // Stores the item's tags from the typed text: links, counters, the tag
    // group and the recently used tags, in one transaction.
    void ProcessInputTags(const QString& text, const QString& actingUserId, TMicroContent& item);

    // A new tag of the member with the title, as the tag maintenance adds it:
    // the tag and the member's link to it, in one transaction.
    std::unique_ptr<TTag> AddMemberTag(const QString& ownerId, const QString& title);
    // Gives the tag a new title.
    void RenameTag(TTag& tag, const QString& title);

    // Deletes one link row of the kind's table ("post", "doc", ...). Without
    // an id and a unique id nothing is deleted.
    void DeleteTagLink(const QString& kindWord, const QString& ecoId, const QString& uniqueId);

    // Splits tag text at the separators; never an empty list.
    static QStringList SplitTagText(const QString& text);

private:
    void RecordUse(const QString& ownerId, const QString& actingUserId, const TTag& tag);

    TPersistFactory* factory_;
};

} // namespace tavlo
