#pragma once

#include "managers/content_node.h"
#include "model/content_items.h"

#include <QHash>
#include <QString>

#include <memory>

namespace tavlo {

class TPersistFactory;
class TSQLiteDatabase;

// The indexes the post lists read all their columns from and the Activities
// root is found by, made when missing: without them each list and each start
// reads every note's whole text from the disk.
void EnsureListIndex(TSQLiteDatabase& db);

// Which filter the item lists apply, as bits (the first set bit wins).
enum TNavigationMode : unsigned {
    nmTime = 1,
    nmCategory = 2,
    nmTag = 8,
    nmAccount = 16,
};

// What the Documents list shows: documents and every kind of imported file.
inline constexpr MicroContentTypeSet kDocumentListKinds =
    mtDoc | mtPhoto | mtAudio | mtVideo | mtFlash;

// Post type filters of the post list.
enum TPostTypeFilter : unsigned char {
    ptWorkItems = 0, // activities, notes, clips and subjects
    ptNotes = 3,
};

// The criteria of FindContent; a blank text takes no part.
struct TContentFindCriteria {
    QString ownerId{};
    bool rootOnly = false;  // posts only: the member's root item
    QString parentPostId{}; // posts only
    QString title{};        // trimmed, any case
    QString uniqueId{};
    QString ecoId{};
};

// Which notes the notes list shows; a blank text takes no part.
struct TNoteListCriteria {
    QString ownerId{};
    QString search{};
    QString categoryId{}; // a category's ECO_ID: the notes of its whole sub-tree
    QString tagTitle{};   // trimmed, any case
};

// Which tag links of an item GetContentTagText reads; a blank text takes no part.
struct TTagLinkCriteria {
    QString itemEcoId{};
    QString linkUid{};
    QString title{};    // the tag's title, any case
    QString modified{}; // a stored date-time text
};

// The list queries behind every item view, and single items by node.
class TMicroManager {
public:
    explicit TMicroManager(TPersistFactory* factory)
        : factory_(factory) {}

    TNodeList GetPostNodes(const QString& ownerId, unsigned char postTypeFilter,
                           const QString& extraCondition, const QString& search,
                           MicroContentTypeSet kinds);
    // The owner's notes, narrowed to a category's sub-tree or a tag.
    TNodeList GetNoteNodes(const TNoteListCriteria& criteria);
    // The owner's documents; with photos, audio, video or flash in the kind
    // set, those items too, under the same filters, after the documents.
    TNodeList GetDocumentNodes(const QString& ownerId, const QString& search,
                               const QString& categoryId, unsigned navigation,
                               MicroContentTypeSet kinds, const QString& tagTitle);
    TNodeList GetVideoNodes(const QString& ownerId, const QString& categoryId, unsigned navigation,
                            MicroContentTypeSet kinds);

    // Append the owner's items of one kind to a list; ParentId is the item's
    // owning post, or the given default.
    void AppendDocumentNodes(std::vector<MicroContentNode>& list, const QString& defaultOwningPost,
                             const QString& search, MicroContentTypeSet kinds,
                             const QString& ownerId);
    void AppendAudioNodes(std::vector<MicroContentNode>& list, const QString& defaultOwningPost,
                          const QString& search, MicroContentTypeSet kinds, const QString& ownerId);
    void AppendFlashNodes(std::vector<MicroContentNode>& list, const QString& defaultOwningPost,
                          const QString& search, MicroContentTypeSet kinds, const QString& ownerId);
    void AppendPhotoNodes(std::vector<MicroContentNode>& list, const QString& defaultOwningPost,
                          const QString& search, MicroContentTypeSet kinds, const QString& ownerId);
    void AppendVideoNodes(std::vector<MicroContentNode>& list, const QString& defaultOwningPost,
                          const QString& search, MicroContentTypeSet kinds, const QString& ownerId);

    // The condition that keeps the items of a kind linked to a tag of this
    // title (trimmed, any case); the alias is the one the lists use.
    static QString TagCondition(TMicroContentType type, const QString& title);
    // The condition that keeps activities and tasks only (of the work items).
    static QString ActivityCondition() { return QStringLiteral("post.posttype = 'T'"); }
    // The condition that keeps the items of a category's whole sub-tree; ""
    // without a category.
    QString CategoryCondition(int kindCode, const QString& categoryId);

    // Appends the member's default address book as a node (Kind 18) below
    // the given parent; a book made now because the member had none is saved.
    void AppendAddressBookNode(std::vector<MicroContentNode>& list, const QString& ownerId,
                               const QString& parentId, const QString& currentUserId);

    // Posts matching a condition, attached; none when there are none or the query fails.
    TObjectList<TPost> LoadPosts(const QString& condition);

    // The first item of the node kind matching the criteria, attached.
    std::unique_ptr<TMicroContent> FindContent(int kind, const TContentFindCriteria& criteria);

    // Deletes the node's row and its file row, in one transaction.
    void DeleteContent(int kind, const MicroContentNode& node);
    // Deletes every node's rows; all or none.
    void DeleteContents(int kind, const std::vector<MicroContentNode>& nodes);
    // The same for rows of mixed kinds, each deleted as its Kind says.
    void DeleteItems(const std::vector<MicroContentNode>& nodes);

    // Files the owner's notes and documents among the rows under the
    // category, all or none; other rows and rows without a key are passed
    // over. Returns how many were re-filed.
    int RefileItems(const std::vector<MicroContentNode>& rows, const QString& ownerId,
                    const QString& categoryId);

    // The titles of an item's tags, joined with ", ".
    QString GetContentTagText(int kind, const TTagLinkCriteria& criteria);

    // The tag text of every note of the owner that has tags, by the note's
    // ECO_ID: the same text GetContentTagText gives for one note, read at once.
    QHash<QString, QString> GetNoteTagTexts(const QString& ownerId);

    // Makes sure the member has its root item "Activities" and that every
    // top-level work item hangs below it.
    void EnsureActivitiesRoot(const QString& memberId);

private:
    struct MediaQuery;
    static const MediaQuery& QueryOf(TMicroContentType type);
    void AppendKind(TMicroContentType type, std::vector<MicroContentNode>& list,
                    const QString& defaultOwningPost, const QString& search,
                    MicroContentTypeSet kinds, const QString& ownerId);
    void AppendMedia(std::vector<MicroContentNode>& list, const MediaQuery& query,
                     const QString& ownerId, const QString& search, const QString& extraCondition,
                     const QString& defaultOwningPost, bool setParent);

    TPersistFactory* factory_;
};

} // namespace tavlo
