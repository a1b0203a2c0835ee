/*
 * Maps subject categories, resource types and transfer logs to their SQLite tables through column
 * lists. It also walks the category tree: direct children, the title path up to the root, and the
 * set of ids in a subtree. The subtree walk is depth-first with a visited set and a depth limit,
 * so cycles and overly deep chains end. When a transfer log is loaded, its resource type and, for
 * content kinds, its content item are read as well.
 */
#include "categories.h"

#include <QCoreApplication>
#include <QSet>

#include <utility>
#include <vector>

namespace tavlo {

namespace {

using CatCol = Col<TSubjectCategory>;

// Each entry maps a SubjectCategory column to a member. BUSINESSFIELD has no member at all.
std::vector<TColumn<TSubjectCategory>> CategoryColumns() {
    using C = TSubjectCategory;
    return {
        CatCol::Text("Title", &C::Title),
        // Read back, never written: AfterLoad reads it.
        CatCol::NotMaintained("Uri"),
        CatCol::Text("Description", &C::Description),
        CatCol::Ref("Owner", &C::Owner),
        CatCol::Ref("Parent", &C::Parent),
        CatCol::Text("CategoryCode", &C::CategoryCode),
        CatCol::Int("DocCount", &C::DocCount),
        CatCol::Int("PostCount", &C::PostCount),
        CatCol::Int("PHOTOCOUNT", &C::PHOTOCOUNT),
        CatCol::Int("DOCSIZE", &C::DOCSIZE),
        CatCol::Int("POSTSIZE", &C::POSTSIZE),
        CatCol::Int("PHOTOSIZE", &C::PHOTOSIZE),
        CatCol::Int("AUDIOCOUNT", &C::AUDIOCOUNT),
        CatCol::Int("VIDEOCOUNT", &C::VIDEOCOUNT),
        CatCol::Int("CLIPCOUNT", &C::CLIPCOUNT),
        CatCol::Int("CLIPSIZE", &C::CLIPSIZE),
        CatCol::Int("AUDIOSIZE", &C::AUDIOSIZE),
        CatCol::Int("VIDEOSIZE", &C::VIDEOSIZE),
        CatCol::Int("SUBCATEGORYCOUNT", &C::SUBCATEGORYCOUNT),
        CatCol::FlagOneOnly("FORMYTAVLO", &C::FORMYTAVLO),
        CatCol::NotMaintained("BUSINESSFIELD"),
        CatCol::Int("TAVLOPOSTCOUNT", &C::TAVLOPOSTCOUNT),
        CatCol::Int("TAVLOPHOTOCOUNT", &C::TAVLOPHOTOCOUNT),
        CatCol::Int("TAVLODOCCOUNT", &C::TAVLODOCCOUNT),
        CatCol::Int("TAVLOCLIPCOUNT", &C::TAVLOCLIPCOUNT),
        CatCol::Int("TAVLOAUDIOCOUNT", &C::TAVLOAUDIOCOUNT),
        CatCol::Int("TAVLOVIDEOCOUNT", &C::TAVLOVIDEOCOUNT),
        CatCol::FlagOneOnly("FORMYTAVLOPHOTO", &C::FORMYTAVLOPHOTO),
        CatCol::FlagOneOnly("FORMEMBERROOT", &C::FORMEMBERROOT),
        CatCol::FlagOneOnly("FORMYTAVLOAUDIO", &C::FORMYTAVLOAUDIO),
        CatCol::FlagOneOnly("FORMYTAVLOVIDEO", &C::FORMYTAVLOVIDEO),
        CatCol::Int("FLASHCOUNT", &C::FLASHCOUNT),
        CatCol::Int("FLASHSIZE", &C::FLASHSIZE),
        CatCol::Int("TAVLOFLASHCOUNT", &C::TAVLOFLASHCOUNT),
        CatCol::Ref("BlogServiceHost", &C::BlogServiceHost),
    };
}

// Gives each loaded object the factory, so that its own queries can reach the connection. An empty
// result does nothing.
template <class T> void AttachAll(TObjectList<T>& list, TPersistFactory* factory) {
    if (list) {
        for (auto& object : *list) {
            object->SetFactory(factory);
        }
    }
}

} // namespace

// ---------------------------------------------------------- TSubjectCategory

std::unique_ptr<TSqlitePersist>
TSubjectCategory::CreatePersister(TSqliteDMConnect* connection) const {
    return std::make_unique<TSubjectCategoryPersist>(connection);
}

TSqliteDMConnect* TSubjectCategory::AttachedConnection() const {
    // Every query method of a category goes through here, so a detached category throws
    // ETavloError rather than querying.
    if (Factory() == nullptr || Factory()->Connection() == nullptr) {
        throw ETavloError(QCoreApplication::translate(
            "TTavloObject", "The record is not attached to the database"));
    }
    return Factory()->Connection();
}

TObjectList<TSubjectCategory> TSubjectCategory::GetChildren() {
    // Only direct children, whose Parent equals this ECO_ID.
    auto children = TSubjectCategoryPersist(AttachedConnection())
                        .List(QLatin1String("parent = ") + SqlQuote(ECO_ID));
    AttachAll(children, Factory());
    return children;
}

QString TSubjectCategory::GetPathTitle(const QString& id) {
    TSubjectCategoryPersist persist(AttachedConnection());
    QStringList titles;
    QSet<QString> visited;
    QString current = id;
    // A parent that is missing or already on the path ends the walk.
    while (titles.size() <= kMaxCategoryDepth && !visited.contains(current)) {
        visited.insert(current);
        const auto row = persist.OpenQuery(
            QLatin1String("select Title, Parent from SubjectCategory where ECO_ID = ") +
            SqlQuote(current));
        if (row->RowCount() == 0) {
            break;
        }
        titles.prepend(row->ValueAsText(0));
        current = row->ValueAsText(1);
        if (current.isEmpty()) {
            break;
        }
    }
    return titles.join(QLatin1String(" --> "));
}

QString TSubjectCategory::GetSubtreeCondition() {
    // The leading space keeps the condition apart from the text it is appended to.
    return QLatin1Char(' ') + CategorySubtreeCondition(AttachedConnection(), ECO_ID,
                                                       QStringLiteral("subjectcategory"));
}

std::unique_ptr<TSubjectCategory> TSubjectCategory::FindCategory(const QString& id,
                                                                 const QString& title) {
    TSqlCriteria criteria;
    // The id is compared in lower case. An empty title adds no condition, so the id alone decides.
    criteria.Equals(QStringLiteral("ECO_ID"), id.toLower());
    // Both sides folded by SQLite, so that a title is always found by itself.
    if (!title.isEmpty()) {
        criteria.Add(QLatin1String("lower(Title) = lower(") + SqlQuote(title) + QLatin1Char(')'));
    }
    auto category = TSubjectCategoryPersist(AttachedConnection()).Find(criteria.Text());
    if (category) {
        category->SetFactory(Factory());
    }
    // Null when nothing matches; otherwise attached to this category's factory.
    return category;
}

TObjectList<TPost> TSubjectCategory::GetPosts() {
    // The posts of this category and of every category below it.
    auto posts = TPostPersist(AttachedConnection()).List(GetSubtreeCondition());
    AttachAll(posts, Factory());
    return posts;
}

// ------------------------------------------------------- the tree, as a whole

QStringList CategorySubtreeIds(TSqliteDMConnect* connection, const QString& rootId) {
    // Ids come root first, each followed by its own subtree. For root R with children A and B, and
    // A1 below A, the order is R, A, A1, B. The root is included even when no row has it.
    QStringList ids;
    QSet<QString> visited{rootId};
    std::vector<std::pair<QString, int>> pending{{rootId, 0}};
    while (!pending.empty()) {
        auto [id, depth] = std::move(pending.back());
        pending.pop_back();
        ids.append(id);
        // Categories this deep are listed, but nothing below them is read.
        if (depth >= kMaxCategoryDepth) {
            continue;
        }
        const auto rows = connection->Database().GetTable(
            (QLatin1String("select ECO_ID from SubjectCategory where Parent = ") + SqlQuote(id))
                .toUtf8());
        // Pushed last to first, so that children come out in the table's order.
        for (int r = rows->RowCount() - 1; r >= 0; --r) {
            rows->MoveTo(r);
            const QString child = rows->ValueAsText(0);
            if (!visited.contains(child)) {
                visited.insert(child);
                pending.emplace_back(child, depth + 1);
            }
        }
    }
    return ids;
}

QString CategorySubtreeCondition(TSqliteDMConnect* connection, const QString& rootId,
                                 const QString& column) {
    QStringList quoted;
    // The root is always in the list, so "in (...)" is never empty.
    for (const QString& id : CategorySubtreeIds(connection, rootId)) {
        quoted.append(SqlQuote(id));
    }
    return QLatin1Char('(') + column + QLatin1String(" in (") + quoted.join(QLatin1String(", ")) +
           QLatin1String("))");
}

// ------------------------------------------------- resource types, transfers

std::unique_ptr<TSqlitePersist> TResourceType::CreatePersister(TSqliteDMConnect* connection) const {
    return std::make_unique<TResourceTypePersist>(connection);
}

std::unique_ptr<TSqlitePersist> TTransferLog::CreatePersister(TSqliteDMConnect* connection) const {
    return std::make_unique<TTransferLogPersist>(connection);
}

std::optional<TMicroContentType> ContentTypeOfResource(const QString& typeCode) {
    // Exact, case-sensitive comparison with each kind's word. Any other type code, such as a
    // contact's, gives nullopt.
    for (TMicroContentType type : {mtPost, mtDoc, mtClip, mtPhoto, mtFlash, mtAudio, mtVideo}) {
        if (typeCode == QLatin1String(ContentKindInfo(type).kindWord)) {
            return type;
        }
    }
    return std::nullopt;
}

// --------------------------------------------------------------- persisters

TSubjectCategoryPersist::TSubjectCategoryPersist(TSqliteDMConnect* connection)
    : TPersist(connection, QStringLiteral("SubjectCategory"), CategoryColumns()) {}

void TSubjectCategoryPersist::AfterLoad(TSubjectCategory& category,
                                        const TAbstractCustomDataset& row) {
    // The parent stays an id: loading the chain of parents with every category
    // would read the whole path each time, and never end on a cycle.
    category.Uri = row.AsString(QStringLiteral("Uri"));
}

TResourceTypePersist::TResourceTypePersist(TSqliteDMConnect* connection)
    : TPersist(connection, QStringLiteral("ResourceType"),
               {
                   Col<TResourceType>::Text("Title", &TResourceType::Title),
                   Col<TResourceType>::Text("Uri", &TResourceType::Uri),
                   Col<TResourceType>::Text("Description", &TResourceType::Description),
                   Col<TResourceType>::Text("TypeCode", &TResourceType::TypeCode),
                   Col<TResourceType>::WriteOnly(
                       Col<TResourceType>::Ref("Parent", &TResourceType::Parent)),
               }) {}

TTransferLogPersist::TTransferLogPersist(TSqliteDMConnect* connection)
    : TPersist(connection, QStringLiteral("TransferLog"),
               {
                   Col<TTransferLog>::Text("ContentId", &TTransferLog::ContentId),
                   Col<TTransferLog>::Text("TransferType", &TTransferLog::TransferType),
                   Col<TTransferLog>::Ref("ResourceType", &TTransferLog::ResourceType),
                   Col<TTransferLog>::Ref("BlogServiceAccount", &TTransferLog::BlogServiceAccount),
                   Col<TTransferLog>::Ref("Member", &TTransferLog::Member),
               }) {}

void TTransferLogPersist::AfterLoad(TTransferLog& log, const TAbstractCustomDataset&) {
    // Each step stops silently: no resource type id, a type that is not found, no content id, or a
    // type code that is not a content kind.
    if (log.ResourceType.isEmpty()) {
        return;
    }
    log.ResourceTypeObject = TResourceTypePersist(Connection()).ByEcoID(log.ResourceType);
    if (!log.ResourceTypeObject || log.ContentId.isEmpty()) {
        return;
    }
    // Contacts are not content items; they have no object here yet.
    const auto type = ContentTypeOfResource(log.ResourceTypeObject->TypeCode);
    if (!type) {
        return;
    }
    auto item = CreateContentPersist(*type, Connection())->FindByUniqueID(log.ContentId);
    // ContentObject takes ownership of the found item; when no item is found it stays empty.
    log.ContentObject.reset(static_cast<TMicroContent*>(item.release()));
}

} // namespace tavlo
