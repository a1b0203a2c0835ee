#pragma once

#include "managers/content_node.h"
#include "model/content_items.h"

#include <QHash>
#include <QString>

#include <memory>

namespace tavlo {

class TPersistFactory;

// Which filter the document and video lists apply (the first set bit wins).
enum TNavigationMode : unsigned {
    nmCategory = 2,
    nmTag = 8,
};

// Post type filters of the post list.
enum TPostTypeFilter : unsigned char {
    ptWorkItems = 0, // activities, notes, clips and subjects
    ptNotes = 3,
};

// The list queries behind every item view, and single items by node.
class TMicroManager {
public:
    explicit TMicroManager(TPersistFactory* factory)
        : factory_(factory) {}

    TNodeList GetPostNodes(const QString& ownerId, unsigned char postTypeFilter,
                           const QString& extraCondition, const QString& search,
                           MicroContentTypeSet kinds);
    TNodeList GetDocumentNodes(const QString& ownerId, const QString& search,
                               const QString& categoryId, unsigned navigation,
                               MicroContentTypeSet kinds, const QString& tagTitle);
    TNodeList GetVideoNodes(const QString& ownerId, const QString& categoryId, unsigned navigation,
                            MicroContentTypeSet kinds);

    // Append the owner's items of one kind to a list; ParentId is the item's
    // owning post, or the given default. Return 1.
    int AppendDocumentNodes(std::vector<MicroContentNode>& list, const QString& defaultOwningPost,
                            const QString& search, MicroContentTypeSet kinds,
                            const QString& ownerId);
    int AppendAudioNodes(std::vector<MicroContentNode>& list, const QString& defaultOwningPost,
                         const QString& search, MicroContentTypeSet kinds, const QString& ownerId);
    int AppendFlashNodes(std::vector<MicroContentNode>& list, const QString& defaultOwningPost,
                         const QString& search, MicroContentTypeSet kinds, const QString& ownerId);
    int AppendPhotoNodes(std::vector<MicroContentNode>& list, const QString& defaultOwningPost,
                         const QString& search, MicroContentTypeSet kinds, const QString& ownerId);
    int AppendVideoNodes(std::vector<MicroContentNode>& list, const QString& defaultOwningPost,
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
    TObjectList<TPost> LoadPosts(int unused, const QString& condition);

    // The first item of the node kind matching the given (optional) values, attached.
    std::unique_ptr<TMicroContent> FindContent(int kind, const QString& ownerId,
                                               const QString& rootFlag, const QString& parentPostId,
                                               const QString& title, const QString& uniqueId,
                                               const QString& ecoId);
    std::unique_ptr<TMicroContent> FindContentById(int kind, const QString& ownerId,
                                                   const QString& parentPostId,
                                                   const QString& uniqueId, const QString& ecoId);

    // Deletes the node's row and its file row, in one transaction.
    void DeleteContent(int kind, const MicroContentNode& node);

    // The titles of an item's tags, joined with ", ".
    QString GetContentTagText(int kind, const QString& modified, const QString& title,
                              const QString& linkUid, const QString& itemEcoId);

    // The tag text of every note of the owner that has tags, by the note's
    // ECO_ID: the same text GetContentTagText gives for one note, read at once.
    QHash<QString, QString> GetNoteTagTexts(const QString& ownerId);

    // Makes sure the member has its root item "Activities" and that every
    // top-level work item hangs below it.
    void EnsureActivitiesRoot(const QString& memberId);

private:
    struct MediaQuery;
    static const MediaQuery& QueryOf(TMicroContentType type);
    int AppendKind(TMicroContentType type, std::vector<MicroContentNode>& list,
                   const QString& defaultOwningPost, const QString& search,
                   MicroContentTypeSet kinds, const QString& ownerId);
    void AppendMedia(std::vector<MicroContentNode>& list, const MediaQuery& query,
                     const QString& ownerId, const QString& search, const QString& extraCondition,
                     const QString& defaultOwningPost, bool setParent);

    TPersistFactory* factory_;
};

} // namespace tavlo
