#pragma once

#include "managers/content_node.h"
#include "model/categories.h"

#include <QString>

#include <memory>

namespace tavlo {

class TPersistFactory;

// The three sub-categories every new member starts with.
enum class TDefaultCategory { A, B, C };

// Which owners GetCategoryNodes takes categories of.
enum class TCategoryOwnerMode : unsigned char {
    Owner = 0,   // the given owner's (any owner when none is given)
    OwnSite = 1, // the own-site categories, whoever owns them
    AnyOwner = 2,
};

// The criteria of GetCategoryNodes; a blank text takes no part.
struct TCategoryNodeCriteria {
    QString ownerId{};
    QString ecoId{};
    QString hostId{}; // ECO_ID of the blog service host
    TCategoryOwnerMode ownerMode = TCategoryOwnerMode::Owner;
    QString parentId{};
};

// The criteria of GetCategories; an empty text is no criterion.
struct TCategoryListCriteria {
    QString ownerId{};
    QString ecoId{};
    bool ownSite = false; // only the top level of the own site; parentId is then ignored
    QString hostId{};     // ECO_ID of the blog service host
    QString parentId{};
    QString modified{}; // a stored date-time text
    QString created{};
    QString title{}; // matched exactly
    QString uniqueId{};
};

// The criteria of FindCategory; blank texts take no part.
struct TCategoryFindCriteria {
    QString ownerId{};
    QString ecoId{};
    QString created{};
    QString title{};
    QString uniqueId{};
};

// Creates a member's first categories, finds and lists categories, and
// builds the condition that selects the items of a category's sub-tree.
// Keeps no state; members are passed by their ECO_ID.
class TSubjectCategoryManager {
public:
    explicit TSubjectCategoryManager(TPersistFactory* factory)
        : factory_(factory) {}

    // The member's root category "My categories", saved.
    std::unique_ptr<TSubjectCategory> CreateMemberRootCategory(const QString& ownerId);
    // "Category A", "Category B" or "Category C" below the parent, saved.
    std::unique_ptr<TSubjectCategory> CreateDefaultSubCategory(const QString& ownerId,
                                                               const TSubjectCategory& parent,
                                                               TDefaultCategory variant);
    // The root and its three sub-categories, all or nothing; returns the root.
    std::unique_ptr<TSubjectCategory> CreateMemberCategories(const QString& ownerId);

    // A new category of the member below the parent (a top-level one without),
    // saved. Raises ETavloError for a blank title.
    std::unique_ptr<TSubjectCategory>
    AddCategory(const QString& ownerId, const TSubjectCategory* parent, const QString& title);

    // The member's root category, created when missing; none for a blank id.
    std::unique_ptr<TSubjectCategory> GetMemberRootCategory(const QString& ownerId);

    // Every category matching the criteria, attached; none when none.
    TObjectList<TSubjectCategory> GetCategories(const TCategoryListCriteria& criteria);
    // The first category matching the criteria, attached; none when none
    // matches or when every criterion is blank.
    std::unique_ptr<TSubjectCategory> FindCategory(const TCategoryFindCriteria& criteria);

    // The condition selecting the items, under the alias of the given content
    // kind (3 post, 4 doc, 6 flash, 7 photo, 9 audio, 10 video), of the
    // category and its whole sub-tree; "" without a category. Raises on
    // another kind.
    QString BuildCategoryCondition(const TSubjectCategory* category, int kindCode);

    // The category tree nodes of the navigator; none when none.
    TNodeList GetCategoryNodes(const TCategoryNodeCriteria& criteria);

private:
    TSqliteDMConnect* Connection() const;
    std::unique_ptr<TSubjectCategory> NewCategory(const QString& ownerId, const QString& title);

    TPersistFactory* factory_;
};

} // namespace tavlo
