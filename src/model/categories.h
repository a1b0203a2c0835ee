#pragma once

#include "content_items.h"
#include "table_persist.h"

#include <QString>
#include <QStringList>

#include <memory>
#include <optional>

namespace tavlo {

// How far a walk through the category tree goes, up or down. Trees written
// by other programs may be deeper than any sane tree or contain a cycle;
// the walks also remember where they have been.
inline constexpr int kMaxCategoryDepth = 256;

// One node of a member's category tree, or a category of a blog host.
class TSubjectCategory : public TTavloUri {
public:
    QString Owner;  // ECO_ID of the member
    QString Parent; // ECO_ID of the parent category, "" at the top
    QString CategoryCode;
    qint64 DocCount = 0;
    qint64 PostCount = 0;
    qint64 PHOTOCOUNT = 0;
    qint64 DOCSIZE = 0;
    qint64 POSTSIZE = 0;
    qint64 PHOTOSIZE = 0;
    qint64 AUDIOCOUNT = 0;
    qint64 VIDEOCOUNT = 0;
    qint64 CLIPCOUNT = 0;
    qint64 CLIPSIZE = 0;
    qint64 AUDIOSIZE = 0;
    qint64 VIDEOSIZE = 0;
    qint64 SUBCATEGORYCOUNT = 0;
    bool FORMYTAVLO = false; // a category of the member's own site
    qint64 TAVLOPOSTCOUNT = 0;
    qint64 TAVLOPHOTOCOUNT = 0;
    qint64 TAVLODOCCOUNT = 0;
    qint64 TAVLOCLIPCOUNT = 0;
    qint64 TAVLOAUDIOCOUNT = 0;
    qint64 TAVLOVIDEOCOUNT = 0;
    bool FORMYTAVLOPHOTO = false;
    bool FORMEMBERROOT = false; // the single root of a member's tree
    bool FORMYTAVLOAUDIO = false;
    bool FORMYTAVLOVIDEO = false;
    qint64 FLASHCOUNT = 0;
    qint64 FLASHSIZE = 0;
    qint64 TAVLOFLASHCOUNT = 0;
    QString BlogServiceHost; // ECO_ID of the blog host, "" for a member's own tree

    // The categories directly below this one, attached; none when it has none.
    TObjectList<TSubjectCategory> GetChildren();
    // The titles from the top down to the category with that ECO_ID, joined
    // with " --> "; "" when there is no such category.
    QString GetPathTitle(const QString& id);
    // A condition on a "subjectcategory" column that holds for this category
    // and every category below it.
    QString GetSubtreeCondition();
    // The first category with that ECO_ID and title (either left blank is no
    // criterion, titles match regardless of case), attached; none when none.
    std::unique_ptr<TSubjectCategory> FindCategory(const QString& id, const QString& title);
    // The posts filed anywhere in this category's sub-tree, attached.
    TObjectList<TPost> GetPosts();

protected:
    std::unique_ptr<TSqlitePersist> CreatePersister(TSqliteDMConnect* connection) const override;

private:
    TSqliteDMConnect* AttachedConnection() const;
};

// A kind of item that can be sent to a blog.
class TResourceType : public TTavloUri {
public:
    QString TypeCode; // "post", "doc", "clip", "photo", "flash", "audio", "video", "contact"
    QString Parent;   // written, never read back

protected:
    std::unique_ptr<TSqlitePersist> CreatePersister(TSqliteDMConnect* connection) const override;
};

// One item sent to a blog account.
class TTransferLog : public TTavloObject {
public:
    QString ContentId; // the UniqueID of the item sent
    QString TransferType;
    QString ResourceType;       // ECO_ID of the resource type
    QString BlogServiceAccount; // ECO_ID of the account
    QString Member;             // ECO_ID of the member who sent it

    // Resolved on load; none when missing or not a content kind.
    std::unique_ptr<TResourceType> ResourceTypeObject;
    std::unique_ptr<TMicroContent> ContentObject;

protected:
    std::unique_ptr<TSqlitePersist> CreatePersister(TSqliteDMConnect* connection) const override;
};

// The content kind a resource type code names; none for "contact" and any
// code that is not a content kind.
std::optional<TMicroContentType> ContentTypeOfResource(const QString& typeCode);

// The ECO_IDs of the category and of every category below it, top down.
// Each category appears once, also when the stored tree has a cycle.
QStringList CategorySubtreeIds(TSqliteDMConnect* connection, const QString& rootId);

// "(column in ('root', 'child', ...))" over the category's sub-tree. One list
// rather than a chain of "or": it holds its own when the caller appends it
// after " and ", and does not hit SQLite's expression depth limit in a large
// tree.
QString CategorySubtreeCondition(TSqliteDMConnect* connection, const QString& rootId,
                                 const QString& column);

class TSubjectCategoryPersist : public TPersist<TSubjectCategory> {
public:
    explicit TSubjectCategoryPersist(TSqliteDMConnect* connection);

protected:
    void AfterLoad(TSubjectCategory& category, const TAbstractCustomDataset& row) override;
};

class TResourceTypePersist : public TPersist<TResourceType> {
public:
    explicit TResourceTypePersist(TSqliteDMConnect* connection);
};

class TTransferLogPersist : public TPersist<TTransferLog> {
public:
    explicit TTransferLogPersist(TSqliteDMConnect* connection);

protected:
    void AfterLoad(TTransferLog& log, const TAbstractCustomDataset& row) override;
};

} // namespace tavlo
