#pragma once

#include "content_items.h"
#include "table_persist.h"

namespace tavlo {

// The per-kind use counters that tags, tag groups and member tags keep.
struct TContentCounters {
    qint64 PostCount = 0;
    qint64 DocCount = 0;
    qint64 ClipCount = 0;
    qint64 PhotoCount = 0;
    qint64 FlashCount = 0;
    qint64 AudioCount = 0;
    qint64 VideoCount = 0;
    qint64 ContentCount = 0;

    qint64& CounterOf(TMicroContentType type);
    // Moves the kind's counter and the total together.
    void Count(TMicroContentType type, int step) {
        CounterOf(type) += step;
        ContentCount += step;
    }
};

class TTag : public TTavloObject, public TContentCounters {
public:
    QString Title;
    QString Uri;
    bool ForSystem = false;
    qint64 ViewCount = 0;
    QDateTime LastUsed;

    // The items of one kind linked to any tag of this title; none when there are none.
    TObjectList<TMicroContent> GetItems(TMicroContentType type);
    TObjectList<TMicroContent> GetPosts() { return GetItems(mtPost); }
    TObjectList<TMicroContent> GetDocuments() { return GetItems(mtDoc); }
    TObjectList<TMicroContent> GetPhotos() { return GetItems(mtPhoto); }
    TObjectList<TMicroContent> GetAudios() { return GetItems(mtAudio); }
    TObjectList<TMicroContent> GetVideos() { return GetItems(mtVideo); }
    TObjectList<TMicroContent> GetFlashes() { return GetItems(mtFlash); }

protected:
    std::unique_ptr<TSqlitePersist> CreatePersister(TSqliteDMConnect* connection) const override;
};

class TTagGroup : public TTavloObject, public TContentCounters {
public:
    QString Title;
    QString Uri;
    qint64 BlockCount = 0;

protected:
    std::unique_ptr<TSqlitePersist> CreatePersister(TSqliteDMConnect* connection) const override;
};

class TMemberTag : public TTavloObject, public TContentCounters {
public:
    QString Owner;
    QString Tag;

protected:
    std::unique_ptr<TSqlitePersist> CreatePersister(TSqliteDMConnect* connection) const override;
};

class TLatestUsedTag : public TTavloObject {
public:
    QString Tag;
    QString Owner;

protected:
    std::unique_ptr<TSqlitePersist> CreatePersister(TSqliteDMConnect* connection) const override;
};

// A row of one of the seven link tables: a tag on one item.
class TTagLink : public TTavloObject {
public:
    explicit TTagLink(TMicroContentType type = mtPost)
        : type_(type) {}
    QString Owner;
    QString Tag;
    QString Item; // the ECO_ID of the tagged item
    bool ForSystem = false;
    std::unique_ptr<TTag> TagObject; // resolved on load; none when the tag is gone

    TMicroContentType ContentType() const noexcept { return type_; }

protected:
    std::unique_ptr<TSqlitePersist> CreatePersister(TSqliteDMConnect* connection) const override;

private:
    TMicroContentType type_;
};

// The link classes by kind, as the rest of the program names them.
class TPostTag : public TTagLink {
public:
    TPostTag()
        : TTagLink(mtPost) {}
};
class TDocTag : public TTagLink {
public:
    TDocTag()
        : TTagLink(mtDoc) {}
};

class TTagPersist : public TPersist<TTag> {
public:
    explicit TTagPersist(TSqliteDMConnect* connection);
};

class TTagGroupPersist : public TPersist<TTagGroup> {
public:
    explicit TTagGroupPersist(TSqliteDMConnect* connection);
};

class TMemberTagPersist : public TPersist<TMemberTag> {
public:
    explicit TMemberTagPersist(TSqliteDMConnect* connection);
};

class TLatestUsedTagPersist : public TPersist<TLatestUsedTag> {
public:
    explicit TLatestUsedTagPersist(TSqliteDMConnect* connection);
};

// The persister of one link table (PostTag, DocTags, ...).
class TTagLinkPersist : public TPersist<TTagLink> {
public:
    TTagLinkPersist(TSqliteDMConnect* connection, TMicroContentType type);

protected:
    std::unique_ptr<TTagLink> NewObject() const override {
        return std::make_unique<TTagLink>(type_);
    }
    void AfterLoad(TTagLink& link, const TAbstractCustomDataset& row) override;

private:
    TMicroContentType type_;
};

} // namespace tavlo
