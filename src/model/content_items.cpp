/*
 * Describes where each content kind is stored, builds the column lists of the seven content
 * persisters, and gives content items their category and tag lookups. ContentColumns lays the
 * shared columns down first and each persister appends its own after them. Each item class's
 * CreatePersister makes the matching persister, and CreateContentPersist does the same from a kind
 * value. Documents, audio, video and flash go through TFileBackedPersist, whose delete also
 * removes the stored file's row and copy. Photos and clips use plain TPersist and leave their file
 * alone.
 */
#include "content_items.h"

#include "stored_files.h"

#include <QCoreApplication>

namespace tavlo {

namespace {

// Rows are found by their type field, not by position. Their order matters in one case only: the
// first row (posts) is what ContentKindInfo returns for a type that matches no row.
constexpr TContentKindInfo kKinds[] = {
    {mtPost, "Post", "PostTag", "Post", "PostCount", "post", 3},
    {mtDoc, "Document", "DocTags", "Document", "DocCount", "doc", 4},
    {mtClip, "Clip", "ClipTag", "Clip", "ClipCount", "clip", 5},
    {mtPhoto, "Photo", "PhotoTag", "Photo", "PhotoCount", "photo", 7},
    {mtFlash, "Flash", "FlashTag", "Flash", "FlashCount", "flash", 6},
    {mtAudio, "Audio", "AudioTag", "Audio", "AudioCount", "audio", 9},
    {mtVideo, "Video", "VideoTag", "Video", "VideoCount", "video", 10},
};

// The columns every content table begins with. Only posts keep the second
// category; the other tables write it empty.
template <class T>
std::vector<TColumn<T>> ContentColumns(bool keepsTavloCategory, std::vector<TColumn<T>> own) {
    using C = Col<T>;
    // This list's order is the order of the persister's columns, and the kind's own columns always
    // come after these.
    std::vector<TColumn<T>> columns = {
        C::Text("Title", &T::Title),
        C::Text("Description", &T::Description),
        C::Text("ContentUri", &T::ContentUri),
        C::NotMaintained("MediaType"),
        C::Ref("Owner", &T::Owner),
        C::Text("SourceUri", &T::SourceUri),
        C::Ref("SubjectCategory", &T::SubjectCategory),
        // Kept as read, so that saving an item keeps what another program stored.
        C::Text("Language", &T::Language),
        C::IntText("ShareLevel", &T::ShareLevel),
        C::Int("ViewedCount", &T::ViewedCount),
        C::Int("CommentedCount", &T::CommentedCount),
        C::Int("ClippedCount", &T::ClippedCount),
        keepsTavloCategory ? C::Ref("TavloCategory", &T::TavloCategory)
                           : C::NotMaintained("TavloCategory"),
        C::NotMaintained("ResourceType"),
        C::NotMaintained("TavloResourceType"),
        C::Flag("IsPublished", &T::IsPublished),
        C::Date("PublishDate", &T::PublishDate),
        C::Flag("IsFeatured", &T::IsFeatured),
    };
    // The kind's own columns are appended in the order the caller gave them.
    columns.insert(columns.end(), own.begin(), own.end());
    return columns;
}

} // namespace

// Linear search by exact type value. A value that is not one single kind, such as kAllContentTypes
// (127) or mtPost|mtDoc (3), matches no row and gets the post row, so callers receive a record
// rather than an error.
const TContentKindInfo& ContentKindInfo(TMicroContentType type) {
    for (const TContentKindInfo& info : kKinds) {
        if (info.type == type) {
            return info;
        }
    }
    return kKinds[0];
}

// ------------------------------------------------------------- TMicroContent

QString TMicroContent::GetCategoryTitle() {
    // The query needs a SQLite persister. An item with no persister, with a persister of another
    // kind, or with no category gives "".
    auto* persist = dynamic_cast<TSqlitePersist*>(Persister());
    if (SubjectCategory.isEmpty() || persist == nullptr) {
        return {};
    }
    const auto table =
        persist->OpenQuery(QLatin1String("select title from subjectcategory where eco_id = ") +
                           SqlQuote(SubjectCategory));
    // Only the first row is read, and a category ECO_ID with no row gives "".
    return table->RowCount() > 0 ? table->ValueAsText(0) : QString();
}

QString TMicroContent::GetTagsText() {
    // Without a SQLite persister the value from the last read is returned unchanged, which is ""
    // if nothing was ever read.
    auto* persist = dynamic_cast<TSqlitePersist*>(Persister());
    if (persist == nullptr) {
        return tagsText_;
    }
    const TContentKindInfo& info = KindInfo();
    const QString link = QString::fromLatin1(info.linkTable).toLower();
    const QString column = QString::fromLatin1(info.linkColumn).toLower();
    const QString table = QString::fromLatin1(info.table).toLower();
    // For a document, link is "doctags", column "document" and table "document", giving "... from
    // doctags ltag left join tag on ltag.tag = tag.eco_id, document item where ltag.document =
    // item.eco_id and item.uniqueid = ...". The item is matched by UniqueID, not ECO_ID, and the
    // left join keeps link rows whose tag row is missing.
    const QString sql = QLatin1String(" select ltag.eco_id, ltag.uniqueid, tag.title from ") +
                        link + QLatin1String(" ltag left join tag on ltag.tag = tag.eco_id, ") +
                        table + QLatin1String(" item where ltag.") + column +
                        QLatin1String(" = item.eco_id and item.uniqueid = ") + SqlQuote(UniqueID);
    const auto rows = persist->OpenQuery(sql);
    QStringList titles;
    for (int r = 0; r < rows->RowCount(); ++r) {
        rows->MoveTo(r);
        titles.append(rows->ValueAsText(2));
    }
    // Each call rereads and overwrites the cache, and an item with no tags sets it to "".
    tagsText_ = titles.join(QLatin1String(", "));
    return tagsText_;
}

// --------------------------------------------------------------- the classes

#define TAVLO_CONTENT_PERSISTER(Class, Persist)                                                    \
    std::unique_ptr<TSqlitePersist> Class::CreatePersister(TSqliteDMConnect* connection) const {   \
        return std::make_unique<Persist>(connection);                                              \
    }

// Each of the seven item classes gets a CreatePersister that builds its own kind's persister on
// the given connection.
TAVLO_CONTENT_PERSISTER(TPost, TPostPersist)
TAVLO_CONTENT_PERSISTER(TDocument, TDocPersist)
TAVLO_CONTENT_PERSISTER(TPhoto, TPhotoPersist)
TAVLO_CONTENT_PERSISTER(TAudio, TAudioPersist)
TAVLO_CONTENT_PERSISTER(TVideo, TVideoPersist)
TAVLO_CONTENT_PERSISTER(TFlash, TFlashPersist)
TAVLO_CONTENT_PERSISTER(TClip, TClipPersist)

#undef TAVLO_CONTENT_PERSISTER

TPostPersist::TPostPersist(TSqliteDMConnect* connection)
    : TPersist(connection, QStringLiteral("Post"),
               ContentColumns<TPost>(
                   true, {
                             Col<TPost>::Text("Content", &TPost::Content),
                             Col<TPost>::Ref("ParentPost", &TPost::ParentPost),
                             Col<TPost>::Flag("DisplayFull", &TPost::DisplayFull),
                             Col<TPost>::Ref("TagGroup", &TPost::TagGroup),
                             Col<TPost>::Flag("AllowComment", &TPost::AllowComment),
                             Col<TPost>::Int("AttachmentCount", &TPost::AttachmentCount),
                             Col<TPost>::Int("Percentage", &TPost::Percentage),
                             Col<TPost>::Date("StartDate", &TPost::StartDate),
                             Col<TPost>::Text("Priority", &TPost::Priority),
                             Col<TPost>::Flag("WholeDayEvent", &TPost::WholeDayEvent),
                             Col<TPost>::Text("Place", &TPost::Place),
                             Col<TPost>::Date("EndDate", &TPost::EndDate),
                             Col<TPost>::Text("PostType", &TPost::PostType),
                             Col<TPost>::Flag("IsRepeat", &TPost::IsRepeat),
                             Col<TPost>::Text("Status", &TPost::Status),
                             Col<TPost>::Flag("IsRemind", &TPost::IsRemind),
                             Col<TPost>::Text("TavloSeqNo", &TPost::TavloSeqNo),
                             Col<TPost>::Text("isroot", &TPost::isroot),
                         })) {}

// A document names its stored file in DiskFile, which FileIdOf returns, so deletes through this
// persister also remove that file.
TDocPersist::TDocPersist(TSqliteDMConnect* connection)
    : TFileBackedPersist(
          connection, QStringLiteral("Document"),
          ContentColumns<TDocument>(
              false, {
                         Col<TDocument>::Ref("DiskFile", &TDocument::DiskFile),
                         Col<TDocument>::Text("FileCode", &TDocument::FileCode),
                         Col<TDocument>::Int("DocSize", &TDocument::DocSize),
                         Col<TDocument>::Text("Edition", &TDocument::Edition),
                         Col<TDocument>::Ref("TAGGROUP", &TDocument::TagGroup),
                         Col<TDocument>::Int("CHARGEPOINT", &TDocument::CHARGEPOINT),
                         Col<TDocument>::Flag("ISFREE", &TDocument::ISFREE),
                         Col<TDocument>::Int("DOWNLOADCOUNT", &TDocument::DOWNLOADCOUNT),
                         Col<TDocument>::Ref("OWNINGPOST", &TDocument::OwningPost),
                         Col<TDocument>::Flag("IsLink", &TDocument::IsLink),
                     })) {}

// Photos use plain TPersist, so deleting one leaves its TavloFile row and its copy in place.
TPhotoPersist::TPhotoPersist(TSqliteDMConnect* connection)
    : TPersist(
          connection, QStringLiteral("Photo"),
          ContentColumns<TPhoto>(false, {
                                            Col<TPhoto>::Ref("TavloFile", &TPhoto::TavloFile),
                                            Col<TPhoto>::Int("PhotoSize", &TPhoto::Size),
                                            Col<TPhoto>::Ref("TAGGROUP", &TPhoto::TagGroup),
                                            Col<TPhoto>::Ref("OWNINGPOST", &TPhoto::OwningPost),
                                        })) {}

namespace {

// Audio and video share their own columns but for the size's name.
template <class T> std::vector<TColumn<T>> PlayableColumns(const char* sizeColumn) {
    // Audio gets "AudioSize" and video "VideoSize"; all other own columns, and their order, are
    // the same for both.
    return ContentColumns<T>(false, {
                                        Col<T>::Ref("TavloFile", &T::TavloFile),
                                        Col<T>::Int(sizeColumn, &T::Size),
                                        Col<T>::Ref("TAGGROUP", &T::TagGroup),
                                        Col<T>::Int("CHARGEPOINT", &T::CHARGEPOINT),
                                        Col<T>::Int("DOWNLOADCOUNT", &T::DOWNLOADCOUNT),
                                        Col<T>::Ref("OWNINGPOST", &T::OwningPost),
                                        Col<T>::Flag("IsLink", &T::IsLink),
                                    });
}

} // namespace

TAudioPersist::TAudioPersist(TSqliteDMConnect* connection)
    : TMediaFilePersist(connection, QStringLiteral("Audio"), PlayableColumns<TAudio>("AudioSize")) {
}

TVideoPersist::TVideoPersist(TSqliteDMConnect* connection)
    : TMediaFilePersist(connection, QStringLiteral("Video"), PlayableColumns<TVideo>("VideoSize")) {
}

// Flash has the audio and video columns minus IsLink and plus ThumbFile at the end, so it builds
// its list here rather than through PlayableColumns.
TFlashPersist::TFlashPersist(TSqliteDMConnect* connection)
    : TMediaFilePersist(connection, QStringLiteral("Flash"),
                        ContentColumns<TFlash>(
                            false, {
                                       Col<TFlash>::Ref("TavloFile", &TFlash::TavloFile),
                                       Col<TFlash>::Int("FlashSize", &TFlash::Size),
                                       Col<TFlash>::Ref("TAGGROUP", &TFlash::TagGroup),
                                       Col<TFlash>::Int("CHARGEPOINT", &TFlash::CHARGEPOINT),
                                       Col<TFlash>::Int("DOWNLOADCOUNT", &TFlash::DOWNLOADCOUNT),
                                       Col<TFlash>::Ref("OWNINGPOST", &TFlash::OwningPost),
                                       Col<TFlash>::Text("ThumbFile", &TFlash::ThumbFile),
                                   })) {}

// Clips keep only three own columns and use plain TPersist, so deleting one leaves its stored file
// alone.
TClipPersist::TClipPersist(TSqliteDMConnect* connection)
    : TPersist(connection, QStringLiteral("Clip"),
               ContentColumns<TClip>(false, {
                                                Col<TClip>::Ref("TavloFile", &TClip::TavloFile),
                                                Col<TClip>::Int("ClipSize", &TClip::Size),
                                                Col<TClip>::Ref("TAGGROUP", &TClip::TagGroup),
                                            })) {}

// The file ID comes from the persister's current object, and only when that object is the one
// being deleted. Deleting any other ECO_ID removes only the item row and leaves the file. The item
// row goes first and then the TavloFile row, inside one transaction. Every path that does not
// throw reaches Commit, including the ones with no file ID and no file row.
template <class T> void TFileBackedPersist<T>::DeleteByEcoID(const QString& id) {
    const auto* item = dynamic_cast<const T*>(this->CurrentObject());
    const QString fileId = item != nullptr && item->ECO_ID == id ? FileIdOf(*item) : QString();
    TTransactionGuard transaction(this->Connection()->Database());
    TPersist<T>::DeleteByEcoID(id);
    if (fileId.isEmpty()) {
        transaction.Commit();
        return;
    }
    // A file ID that names no TavloFile row is skipped without error, and only the item row's
    // delete is committed.
    TTavloFilePersist files(this->Connection());
    auto file = files.ByEcoID(fileId);
    if (!file) {
        transaction.Commit();
        return;
    }
    // Deletes by the loaded file row's ECO_ID, which is the same ID FileIdOf gave.
    files.DeleteWhere(QLatin1String(" ECO_ID = ") + SqlQuote(file->ECO_ID));
    transaction.Commit();
    // The copy on disk goes only once both rows are gone for good.
    TTavloFilePersist::RemoveStoredCopy(*file);
}

// The member template is defined in this file, so each file-backed kind is instantiated here. A
// new kind derived from TFileBackedPersist needs its own line here, or it will fail to link.
template class TFileBackedPersist<TDocument>;
template class TFileBackedPersist<TAudio>;
template class TFileBackedPersist<TVideo>;
template class TFileBackedPersist<TFlash>;

std::unique_ptr<TSqlitePersist> CreateContentPersist(TMicroContentType type,
                                                     TSqliteDMConnect* connection) {
    // There is one case per kind. A combined set or any other value falls out of the switch and
    // gets nullptr, which callers must check.
    switch (type) {
    case mtPost:
        return std::make_unique<TPostPersist>(connection);
    case mtDoc:
        return std::make_unique<TDocPersist>(connection);
    case mtClip:
        return std::make_unique<TClipPersist>(connection);
    case mtPhoto:
        return std::make_unique<TPhotoPersist>(connection);
    case mtFlash:
        return std::make_unique<TFlashPersist>(connection);
    case mtAudio:
        return std::make_unique<TAudioPersist>(connection);
    case mtVideo:
        return std::make_unique<TVideoPersist>(connection);
    }
    return nullptr;
}

} // namespace tavlo
