#pragma once

#include "table_persist.h"

#include <QString>

namespace tavlo {

// The kinds of content, with the bit each has in a MicroContentTypeSet.
enum TMicroContentType : unsigned {
    mtPost = 1,
    mtDoc = 2,
    mtClip = 4,
    mtPhoto = 8,
    mtFlash = 16,
    mtAudio = 32,
    mtVideo = 64,
};
using MicroContentTypeSet = unsigned;
inline constexpr MicroContentTypeSet kAllContentTypes = 127;

// Where each kind is kept and how its tags are linked and counted.
struct TContentKindInfo {
    TMicroContentType type;
    const char* table;      // "Post"
    const char* linkTable;  // "PostTag"
    const char* linkColumn; // the item column of the link table: "Post"
    const char* counter;    // the tag counter: "PostCount"
    const char* kindWord;   // "post", also the resource type code except "doc"
    int nodeKind;           // the node kind code of the lists
};
const TContentKindInfo& ContentKindInfo(TMicroContentType type);

// Base of every content item: the columns all content tables begin with.
class TMicroContent : public TTavloObject {
public:
    QString Title;
    QString Description;
    QString ContentUri;
    QString Owner; // ECO_ID of the member
    QString SourceUri;
    QString SubjectCategory; // ECO_ID of the category
    QString Language;
    qint64 ShareLevel = 0;
    qint64 ViewedCount = 0;
    qint64 CommentedCount = 0;
    qint64 ClippedCount = 0;
    QString TavloCategory;
    bool IsPublished = false;
    QDateTime PublishDate;
    bool IsFeatured = false;
    // Shared by the kinds that have them.
    QString TagGroup;
    QString OwningPost;
    bool IsLink = false;

    virtual TMicroContentType ContentType() const = 0;
    const TContentKindInfo& KindInfo() const { return ContentKindInfo(ContentType()); }

    // The title of the item's category; "" when it has none.
    virtual QString GetCategoryTitle();
    // The titles of the item's tags joined with ", ", read from its link table.
    virtual QString GetTagsText();
    // The value GetTagsText last read.
    const QString& TagsText() const noexcept { return tagsText_; }

private:
    QString tagsText_;
};

class TPost : public TMicroContent {
public:
    QString Content;
    QString ParentPost;
    bool DisplayFull = false;
    bool AllowComment = false;
    qint64 AttachmentCount = 0;
    qint64 Percentage = 0;
    QDateTime StartDate;
    QString Priority;
    bool WholeDayEvent = false;
    QString Place;
    QDateTime EndDate;
    QString PostType;
    bool IsRepeat = false;
    QString Status;
    bool IsRemind = false;
    QString TavloSeqNo;
    QString isroot;

    TMicroContentType ContentType() const override { return mtPost; }

protected:
    std::unique_ptr<TSqlitePersist> CreatePersister(TSqliteDMConnect* connection) const override;
};

class TDocument : public TMicroContent {
public:
    QString DiskFile;
    QString FileCode;
    qint64 DocSize = 0;
    QString Edition;
    qint64 CHARGEPOINT = 0;
    bool ISFREE = false;
    qint64 DOWNLOADCOUNT = 0;

    TMicroContentType ContentType() const override { return mtDoc; }

protected:
    std::unique_ptr<TSqlitePersist> CreatePersister(TSqliteDMConnect* connection) const override;
};

// The media kinds share the stored-file reference and a size.
class TMediaContent : public TMicroContent {
public:
    QString TavloFile;
    qint64 Size = 0;
    qint64 CHARGEPOINT = 0;
    qint64 DOWNLOADCOUNT = 0;
};

class TPhoto : public TMediaContent {
public:
    TMicroContentType ContentType() const override { return mtPhoto; }

protected:
    std::unique_ptr<TSqlitePersist> CreatePersister(TSqliteDMConnect* connection) const override;
};

class TAudio : public TMediaContent {
public:
    TMicroContentType ContentType() const override { return mtAudio; }

protected:
    std::unique_ptr<TSqlitePersist> CreatePersister(TSqliteDMConnect* connection) const override;
};

class TVideo : public TMediaContent {
public:
    TMicroContentType ContentType() const override { return mtVideo; }

protected:
    std::unique_ptr<TSqlitePersist> CreatePersister(TSqliteDMConnect* connection) const override;
};

class TFlash : public TMediaContent {
public:
    QString ThumbFile;
    TMicroContentType ContentType() const override { return mtFlash; }

protected:
    std::unique_ptr<TSqlitePersist> CreatePersister(TSqliteDMConnect* connection) const override;
};

class TClip : public TMediaContent {
public:
    TMicroContentType ContentType() const override { return mtClip; }

protected:
    std::unique_ptr<TSqlitePersist> CreatePersister(TSqliteDMConnect* connection) const override;
};

class TPostPersist : public TPersist<TPost> {
public:
    explicit TPostPersist(TSqliteDMConnect* connection);
};

// Deleting a document (and an audio, video or flash item) also deletes its
// stored file's row and, for a copied file, the copy on disk.
template <class T> class TFileBackedPersist : public TPersist<T> {
public:
    using TPersist<T>::TPersist;
    void DeleteByEcoID(const QString& id) override;

protected:
    virtual QString FileIdOf(const T& item) const = 0;
};

class TDocPersist : public TFileBackedPersist<TDocument> {
public:
    explicit TDocPersist(TSqliteDMConnect* connection);

protected:
    QString FileIdOf(const TDocument& item) const override { return item.DiskFile; }
};

class TPhotoPersist : public TPersist<TPhoto> {
public:
    explicit TPhotoPersist(TSqliteDMConnect* connection);
};

template <class T> class TMediaFilePersist : public TFileBackedPersist<T> {
public:
    using TFileBackedPersist<T>::TFileBackedPersist;

protected:
    QString FileIdOf(const T& item) const override { return item.TavloFile; }
};

class TAudioPersist : public TMediaFilePersist<TAudio> {
public:
    explicit TAudioPersist(TSqliteDMConnect* connection);
};

class TVideoPersist : public TMediaFilePersist<TVideo> {
public:
    explicit TVideoPersist(TSqliteDMConnect* connection);
};

class TFlashPersist : public TMediaFilePersist<TFlash> {
public:
    explicit TFlashPersist(TSqliteDMConnect* connection);
};

class TClipPersist : public TPersist<TClip> {
public:
    explicit TClipPersist(TSqliteDMConnect* connection);
};

// A persister of the given kind, for code that works on any kind.
std::unique_ptr<TSqlitePersist> CreateContentPersist(TMicroContentType type,
                                                     TSqliteDMConnect* connection);

} // namespace tavlo
