/*
 * Creates, looks up and lists subject categories, and turns category rows into navigator tree
 * nodes. Every database step goes through Connection(), which raises ETavloError when there is no
 * factory or no open connection. The creation path runs NewCategory, then sets the parent, then
 * Save. CreateMemberCategories and GetMemberRootCategory hold a transaction that is committed only
 * after every step has succeeded. Lookups build their WHERE text with TSqlCriteria and hand each
 * found category the factory, as NewCategory does for new ones.
 */
#include "category_manager.h"

#include "core/sql_text.h"
#include "core/tavlo_error.h"

#include <QCoreApplication>

namespace tavlo {

namespace {

// Indexed by the value of TDefaultCategory (A 0, B 1, C 2), so the order here must follow the
// enum. QT_TRANSLATE_NOOP only marks the texts for translation; CreateDefaultSubCategory
// translates them under the same context.
const char* const kDefaultTitles[] = {
    QT_TRANSLATE_NOOP("TSubjectCategoryManager", "Category A"),
    QT_TRANSLATE_NOOP("TSubjectCategoryManager", "Category B"),
    QT_TRANSLATE_NOOP("TSubjectCategoryManager", "Category C"),
};

// The table alias the content queries give each kind.
const char* AliasOfKind(int kindCode) {
    // Any kind not listed gives nullptr, and BuildCategoryCondition raises on that.
    switch (kindCode) {
    case nkNote:
        return "post";
    case nkDocument:
        return "doc";
    case nkFlash:
        return "flash";
    case nkPhoto:
        return "photo";
    case nkAudio:
        return "audio";
    case nkVideo:
        return "video";
    default:
        return nullptr;
    }
}

// A stored date-time text compared as a date-time: SQLite's time() would
// keep only the time of day and match no stored value.
QString SameDateTime(const QString& column, const QString& text) {
    return column + QLatin1String(" = datetime(") + SqlQuote(text) + QLatin1Char(')');
}

} // namespace

// Checked on each call rather than once, so a connection that closes later is still caught before
// any SQL runs.
TSqliteDMConnect* TSubjectCategoryManager::Connection() const {
    if (factory_ == nullptr || factory_->Connection() == nullptr) {
        throw ETavloError(
            QCoreApplication::translate("TSqlitePersist", "The database is not open"));
    }
    return factory_->Connection();
}

std::unique_ptr<TSubjectCategory> TSubjectCategoryManager::NewCategory(const QString& ownerId,
                                                                       const QString& title) {
    // Not saved here; each caller sets what else it needs and saves.
    auto category = std::make_unique<TSubjectCategory>();
    category->SetFactory(factory_);
    category->Owner = ownerId;
    category->Title = title;
    return category;
}

std::unique_ptr<TSubjectCategory>
TSubjectCategoryManager::CreateMemberRootCategory(const QString& ownerId) {
    auto root = NewCategory(
        ownerId, QCoreApplication::translate("TSubjectCategoryManager", "My categories"));
    // This flag is what GetMemberRootCategory's "ForMemberRoot = 1" lookup finds.
    root->FORMEMBERROOT = true;
    root->Save();
    return root;
}

std::unique_ptr<TSubjectCategory> TSubjectCategoryManager::CreateDefaultSubCategory(
    const QString& ownerId, const TSubjectCategory& parent, TDefaultCategory variant) {
    const char* title = kDefaultTitles[static_cast<int>(variant)];
    auto category =
        NewCategory(ownerId, QCoreApplication::translate("TSubjectCategoryManager", title));
    category->Parent = parent.ECO_ID;
    category->Save();
    return category;
}

std::unique_ptr<TSubjectCategory>
TSubjectCategoryManager::AddCategory(const QString& ownerId, const TSubjectCategory* parent,
                                     const QString& title) {
    // Only the trimmed title is tested and stored, so "  Work " is saved as "Work" and "   " is
    // refused.
    if (title.trimmed().isEmpty()) {
        throw ETavloError(
            QCoreApplication::translate("TSubjectCategoryManager", "A category needs a title."));
    }
    auto category = NewCategory(ownerId, title.trimmed());
    // A null parent leaves Parent empty, which makes the category top-level.
    category->Parent = parent != nullptr ? parent->ECO_ID : QString();
    category->Save();
    return category;
}

std::unique_ptr<TSubjectCategory>
TSubjectCategoryManager::CreateMemberCategories(const QString& ownerId) {
    // The root must be saved before the loop, because each sub-category takes its ECO_ID as
    // Parent. Commit is reached only when all four saves succeed.
    TTransactionGuard transaction(Connection()->Database());
    auto root = CreateMemberRootCategory(ownerId);
    for (TDefaultCategory variant :
         {TDefaultCategory::A, TDefaultCategory::B, TDefaultCategory::C}) {
        CreateDefaultSubCategory(ownerId, *root, variant);
    }
    transaction.Commit();
    return root;
}

std::unique_ptr<TSubjectCategory>
TSubjectCategoryManager::GetMemberRootCategory(const QString& ownerId) {
    // Without a member there is no one to make a root for.
    if (ownerId.trimmed().isEmpty()) {
        return nullptr;
    }
    // Looked up and made under one lock, so that a member never gets two roots.
    TTransactionGuard transaction(Connection()->Database());
    // A root found here lacks the factory, so it gets it below; a newly created one already has it
    // from NewCategory.
    auto root = TSubjectCategoryPersist(Connection())
                    .Find(QLatin1String(" ForMemberRoot = 1 and owner = ") + SqlQuote(ownerId));
    if (root) {
        root->SetFactory(factory_);
    } else {
        root = CreateMemberRootCategory(ownerId);
    }
    transaction.Commit();
    return root;
}

TObjectList<TSubjectCategory>
TSubjectCategoryManager::GetCategories(const TCategoryListCriteria& criteria) {
    TSqlCriteria where;
    where.Equals(QStringLiteral("Owner"), criteria.ownerId)
        .Equals(QStringLiteral("ECO_ID"), criteria.ecoId)
        .Equals(QStringLiteral("UniqueID"), criteria.uniqueId)
        .Equals(QStringLiteral("Title"), criteria.title);
    // Created and Modified go through SameDateTime so that a stored text matches as a date-time.
    if (!criteria.created.isEmpty()) {
        where.Add(SameDateTime(QStringLiteral("Created"), criteria.created));
    }
    if (!criteria.modified.isEmpty()) {
        where.Add(SameDateTime(QStringLiteral("Modified"), criteria.modified));
    }
    if (!criteria.hostId.isEmpty()) {
        where.Add(QLatin1String("BlogServiceHost = trim(") + SqlQuote(criteria.hostId) +
                  QLatin1Char(')'));
    }
    // With ownSite set, parentId takes no part, and only categories whose trimmed Parent is empty
    // qualify.
    if (criteria.ownSite) {
        where.Add(QStringLiteral("ForMyTavlo = 1")).Add(QStringLiteral("trim(Parent) = ''"));
    } else {
        where.Equals(QStringLiteral("Parent"), criteria.parentId);
    }
    // Passed to Attached with the factory, as FindCategory does for its single result.
    return Attached(TSubjectCategoryPersist(Connection()).List(where.Text()), factory_);
}

std::unique_ptr<TSubjectCategory>
TSubjectCategoryManager::FindCategory(const TCategoryFindCriteria& criteria) {
    // Every value is trimmed here, unlike GetCategories, which uses the texts as given apart from
    // hostId, trimmed on the SQL side.
    TSqlCriteria where;
    where.Equals(QStringLiteral("Owner"), criteria.ownerId.trimmed())
        .Equals(QStringLiteral("ECO_ID"), criteria.ecoId.trimmed())
        .Equals(QStringLiteral("UniqueID"), criteria.uniqueId.trimmed())
        .Equals(QStringLiteral("Title"), criteria.title.trimmed());
    if (!criteria.created.trimmed().isEmpty()) {
        where.Add(SameDateTime(QStringLiteral("Created"), criteria.created.trimmed()));
    }
    // Nothing asked, nothing found: not the first category of anyone.
    if (where.Text().isEmpty()) {
        return nullptr;
    }
    // Find returns the first matching row, or none.
    auto category = TSubjectCategoryPersist(Connection()).Find(where.Text());
    if (category) {
        category->SetFactory(factory_);
    }
    return category;
}

QString TSubjectCategoryManager::BuildCategoryCondition(const TSubjectCategory* category,
                                                        int kindCode) {
    if (category == nullptr) {
        return {};
    }
    // For example, kind nkPhoto gives alias "photo", so the condition is built on the column
    // photo.subjectcategory.
    const char* alias = AliasOfKind(kindCode);
    if (alias == nullptr) {
        throw ETavloError(QCoreApplication::translate("TSubjectCategoryManager",
                                                      "No category condition for the item kind %1")
                              .arg(kindCode));
    }
    // The category's own ECO_ID is the root of the sub-tree the condition selects.
    return CategorySubtreeCondition(Connection(), category->ECO_ID,
                                    QLatin1String(alias) + QLatin1String(".subjectcategory"));
}

TNodeList TSubjectCategoryManager::GetCategoryNodes(const TCategoryNodeCriteria& criteria) {
    TSqlCriteria where;
    where.Equals(QStringLiteral("cat.ECO_ID"), criteria.ecoId)
        .Equals(QStringLiteral("cat.Parent"), criteria.parentId);
    // AnyOwner adds no owner condition, like Owner with a blank ownerId.
    if (criteria.ownerMode == TCategoryOwnerMode::Owner) {
        where.Equals(QStringLiteral("cat.Owner"), criteria.ownerId);
    } else if (criteria.ownerMode == TCategoryOwnerMode::OwnSite) {
        where.Add(QStringLiteral("cat.ForMyTavlo = 1"));
    }
    if (!criteria.hostId.isEmpty()) {
        where.Add(QLatin1String("cat.BlogServiceHost = ") + SqlQuote(criteria.hostId));
    }
    // The left join keeps top-level categories, whose Parent matches no row, with an empty
    // parentUId.
    QString sql = QStringLiteral(
        " select cat.ECO_ID, cat.UniqueID, cat.Title, cat.Parent, cat2.UniqueID parentUId"
        " from SubjectCategory cat left join SubjectCategory cat2 on cat.Parent = cat2.ECO_ID");
    if (!where.Text().isEmpty()) {
        sql += QLatin1String(" where") + where.Text();
    }
    const auto rows = Connection()->Database().GetTable(sql.toUtf8());
    // No rows yield std::nullopt rather than an empty list, so callers can tell "none" from a
    // list.
    if (rows->RowCount() == 0) {
        return std::nullopt;
    }
    std::vector<MicroContentNode> nodes;
    nodes.reserve(rows->RowCount());
    // Column indexes 0 to 4 follow the select list: ECO_ID, UniqueID, Title, Parent, parentUId.
    for (int r = 0; r < rows->RowCount(); ++r) {
        rows->MoveTo(r);
        MicroContentNode node;
        node.Kind = nkCategory;
        node.NodeFlag = QStringLiteral("1");
        node.ItemFlag = 1;
        node.EcoId = rows->ValueAsText(0);
        node.UniqueId = rows->ValueAsText(1);
        // UniqueId2 repeats UniqueId, since a category has no second id.
        node.UniqueId2 = node.UniqueId;
        node.Title = rows->ValueAsText(2);
        node.ParentId = rows->ValueAsText(3);
        node.ParentUid = rows->ValueAsText(4);
        nodes.push_back(std::move(node));
    }
    return nodes;
}

} // namespace tavlo
