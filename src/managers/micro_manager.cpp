/*
 * Reads and changes a member's items for the tree and list views. Posts come from one select on
 * the post table; documents, photos, audio, video and flash each come from their own table, joined
 * to category, stored-file and server rows. All of them become MicroContentNode values. Free
 * helpers build where clauses from search text and conditions, and PostNodesOf and AppendMedia
 * turn rows into nodes with a per-call date cache. Deletes, refiling and root adoption run inside
 * TTransactionGuard, so each batch commits whole. EnsureListIndex creates the indexes whose
 * columns and expressions the post queries here match.
 */
#include "micro_manager.h"

#include "addressbook/adb_manager.h"
#include "addressbook/address_book.h"
#include "core/debug_log.h"
#include "core/sql_text.h"
#include "core/sqlite_database.h"
#include "core/stored_date_time.h"
#include "managers/category_manager.h"
#include "managers/display_texts.h"
#include "managers/sequence_numbers.h"
#include "managers/work_item_queries.h"
#include "model/content_items.h"

#include <QCoreApplication>
#include <QSet>

#include <algorithm>
#include <tuple>

namespace tavlo {

namespace {

// Joins the conditions with 'and' behind one 'where'. An empty list gives an empty string, so a
// caller can append the result to any select unconditionally.
QString Where(const QStringList& conditions) {
    return conditions.isEmpty()
               ? QString()
               : QLatin1String(" where ") + conditions.join(QLatin1String(" and "));
}

// "(lower(a) like p) or (lower(b) like p) or ..." for a search text.
QString SearchCondition(const QString& search, const QStringList& columns) {
    // A blank or whitespace-only search adds no condition, and callers skip the empty result.
    if (search.trimmed().isEmpty()) {
        return {};
    }
    // The text is lower-cased here and each column is lower-cased in SQL, so the match ignores
    // case. For columns a and b the result reads ((lower(a) like p) or (lower(b) like p)), where p
    // is the pattern built from the search.
    const QString pattern = SqlLikeContains(search.toLower());
    QStringList parts;
    for (const QString& column : columns) {
        parts.append(QLatin1String("(lower(") + column + QLatin1String(") like ") + pattern +
                     QLatin1Char(')'));
    }
    return QLatin1Char('(') + parts.join(QLatin1String(" or ")) + QLatin1Char(')');
}

// Maps a node kind to the persist of its table. The five media kinds get their own table; the
// kinds listed with nkFile and nkCategory get none; every other kind up to nkActivity gets the
// post table. Kinds above nkActivity get no persist, so FindContent returns null for them.
std::unique_ptr<TSqlitePersist> PersistForKind(int kind, TSqliteDMConnect* connection) {
    switch (kind) {
    case nkDocument:
        return CreateContentPersist(mtDoc, connection);
    case nkFlash:
        return CreateContentPersist(mtFlash, connection);
    case nkPhoto:
        return CreateContentPersist(mtPhoto, connection);
    case nkAudio:
        return CreateContentPersist(mtAudio, connection);
    case nkVideo:
        return CreateContentPersist(mtVideo, connection);
    case nkFile:
    case 11:
    case 12:
    case nkCategory:
    case 14:
        return nullptr;
    default:
        return kind > nkActivity ? nullptr : CreateContentPersist(mtPost, connection);
    }
}

// True for the same kinds PersistForKind sends to the post table: not documents, not nkFlash
// through 14, and nothing above nkActivity. FindContent uses it to add the parentpost and isroot
// filters only to post queries.
bool IsPostKind(int kind) {
    return !(kind == nkDocument || (kind >= nkFlash && kind <= 14) || kind > nkActivity);
}

} // namespace

// Describes one media table as AppendMedia reads it: the table, the alias the SQL uses for it, the
// column that joins it to tavlofile, its size column and the node kind given to its rows.
struct TMicroManager::MediaQuery {
    TMicroContentType type;
    const char* table;
    const char* alias;
    const char* fileColumn;
    const char* sizeColumn;
    unsigned char kind;
};

// Creates the post indexes when they are absent, so every call after the first does nothing. The
// third index is built on the exact expressions GetWorkItems filters and sorts by:
// coalesce(trim(ParentPost), '') and max(1, coalesce(cast(TavloSeqNo as integer), 1)). SQLite uses
// an expression index only for matching text, so changing either side alone stops the query from
// using it.
void EnsureListIndex(TSQLiteDatabase& db) {
    // Every column the post lists and the Activities root's adoption read,
    // the member and the kind first.
    db.ExecSQL("CREATE INDEX IF NOT EXISTS ix_post_list ON Post (Owner, PostType, ParentPost, "
               "TavloSeqNo, UniqueID, Title, ECO_ID, ECO_TYPE, Created, Modified, PublishDate, "
               "Priority, SubjectCategory, Status, isroot)");
    // The member's Activities root, looked up at every start.
    db.ExecSQL("CREATE INDEX IF NOT EXISTS ix_post_root ON Post (isroot)");
    // The items below one parent in their order, a page of the plan's list at
    // a time however many lie there; the same index finds the next number.
    db.ExecSQL("CREATE INDEX IF NOT EXISTS ix_post_member_seqno_below ON Post "
               "(coalesce(trim(ParentPost), ''), Owner, "
               "max(1, coalesce(cast(TavloSeqNo as integer), 1)))");
}

namespace {

// The columns of a post row in the lists.
const char* const kPostNodeSelect =
    " select post.uniqueid, post.title, post.eco_id, post.eco_type, "
    "post.created, post.modified, post.publishdate, "
    " post.posttype, post.parentpost, post.priority, post.tavloseqno, "
    "cat.title cat_title, cat.eco_id cat_eco_id, "
    "cat.uniqueid cat_uid, post.status  from post left join "
    "subjectcategory cat on post.subjectcategory = "
    "cat.eco_id ";

// Counts as work items the post types T, P, C and B, compared exactly as stored in upper case, or
// a blank type. EnsureActivitiesRoot's adoption reads the same set without B.
const char* const kWorkItemTypes =
    "(posttype = 'T' or posttype = 'P' or posttype = 'C' or posttype = 'B' or "
    "trim(posttype) = '')";

// The rows of a list share few distinct times (an import stores hundreds of
// notes a second), and reading one as a local time costs more than a look-up.
class TDateCache {
public:
    // Parses each distinct text once and returns the stored result for every repeat of it.
    QDateTime operator()(const QString& text) {
        const auto found = known_.constFind(text);
        if (found != known_.cend()) {
            return *found;
        }
        // When 4096 texts are held, the whole cache is dropped rather than one entry evicted.
        // Memory stays bounded on lists with many distinct times, at the cost of parsing some
        // texts again.
        if (known_.size() >= kLimit) {
            known_.clear();
        }
        return *known_.insert(text, ParseStoredDateTime(text));
    }

private:
    static constexpr qsizetype kLimit = 4096;
    QHash<QString, QDateTime> known_;
};

// Turns every row of a post select into a node, in row order, reading columns by the names
// kPostNodeSelect gives them. A caller with a different select must keep those names, cat_title,
// cat_eco_id and cat_uid among them.
std::vector<MicroContentNode> PostNodesOf(TSQLiteTable& rows) {
    const TRowReader c(rows);
    const int uid = c("uniqueid"), title = c("title"), ecoId = c("eco_id"), ecoType = c("eco_type"),
              created = c("created"), modified = c("modified"), published = c("publishdate"),
              type = c("posttype"), parent = c("parentpost"), priority = c("priority"),
              seqNo = c("tavloseqno"), catTitle = c("cat_title"), catId = c("cat_eco_id"),
              catUid = c("cat_uid"), status = c("status");
    std::vector<MicroContentNode> nodes;
    nodes.reserve(rows.RowCount());
    // The texts many rows repeat (the parent, the category, the type) are
    // kept once: a list of 100,000 notes holds one copy of each.
    QSet<QString> repeated;
    // QSet::insert returns the element already held when an equal text is present. Equal texts
    // from different rows therefore end up sharing one QString buffer.
    const auto shared = [&repeated](QString text) { return *repeated.insert(std::move(text)); };
    TDateCache date;
    for (int r = 0; r < rows.RowCount(); ++r) {
        rows.MoveTo(r);
        MicroContentNode& node = nodes.emplace_back();
        // One letter, any case, maybe padded: read without copying.
        const QString postType = c.Text(type);
        const QStringView letter = QStringView(postType).trimmed();
        // Only a single letter counts: ' p ' and 'P' both give P and so a note, 'T' an activity
        // and 'B' a subject. An empty type or a longer text gives a null QChar and so nkOtherPost.
        const QChar code = letter.size() == 1 ? letter.front().toUpper() : QChar();
        node.Kind = code == u'P'   ? nkNote
                    : code == u'T' ? nkActivity
                    : code == u'B' ? nkSubject
                                   : nkOtherPost;
        node.NodeFlag = QStringLiteral("1");
        node.ItemFlag = 1;
        node.UniqueId = c.Text(uid);
        // UniqueId2 repeats UniqueId; DeleteContent matches rows on UniqueId2.
        node.UniqueId2 = node.UniqueId;
        node.Title = c.Text(title);
        node.EcoId = c.Text(ecoId);
        // Only texts that many rows repeat go through shared. Title, ids and sequence numbers
        // differ per row and are copied as read.
        node.EcoType = shared(c.Text(ecoType));
        node.Created = date(c.Text(created));
        node.Modified = date(c.Text(modified));
        node.PublishDate = date(c.Text(published));
        node.ParentId = shared(c.Text(parent));
        node.Priority = shared(c.Text(priority));
        node.SeqNo = c.Text(seqNo);
        node.CategoryTitle = shared(c.Text(catTitle));
        node.CategoryId = shared(c.Text(catId));
        node.CategoryUid = shared(c.Text(catUid));
        node.Status = shared(c.Text(status));
    }
    return nodes;
}

} // namespace

// Lists posts as nodes sorted by their sequence number read as an integer. When kinds lacks mtPost
// or no row matches, the result is std::nullopt, never an empty vector.
TNodeList TMicroManager::GetPostNodes(const QString& ownerId, unsigned char postTypeFilter,
                                      const QString& extraCondition, const QString& search,
                                      MicroContentTypeSet kinds) {
    if ((kinds & mtPost) == 0) {
        return std::nullopt;
    }
    LogElapsed();
    QString sql = QLatin1String(kPostNodeSelect);
    QStringList conditions;
    // An empty owner adds no owner condition, so the posts of every owner are listed.
    if (!ownerId.isEmpty()) {
        conditions.append(QLatin1String("(post.OWNER = ") + SqlQuote(ownerId) + QLatin1Char(')'));
    }
    // The search also looks in the joined category's title through its cat_title alias.
    const QString searched =
        SearchCondition(search, {QStringLiteral("post.title"), QStringLiteral("post.content"),
                                 QStringLiteral("cat_title")});
    if (!searched.isEmpty()) {
        conditions.append(searched);
    }
    // The extra condition is bracketed so that an 'or' inside it cannot bind with the conditions
    // around it.
    if (!extraCondition.trimmed().isEmpty()) {
        conditions.append(QLatin1Char('(') + extraCondition + QLatin1Char(')'));
    }
    // ptWorkItems keeps the work item types and ptNotes keeps P or blank types. Any other filter
    // value adds no type condition.
    if (postTypeFilter == ptWorkItems) {
        conditions.append(QLatin1String(kWorkItemTypes));
    } else if (postTypeFilter == ptNotes) {
        conditions.append(QStringLiteral("(posttype = 'P' or trim(posttype) = '')"));
    }
    sql += Where(conditions) + QLatin1String(" order by cast(post.tavloseqno as integer) ");

    const auto rows = factory_->Database().GetTable(sql.toUtf8());
    if (rows->RowCount() == 0) {
        LogElapsed();
        return std::nullopt;
    }
    std::vector<MicroContentNode> nodes = PostNodesOf(*rows);
    LogElapsed();
    return nodes;
}

// Reads the work items directly below one parent of one owner. Each row also carries whether any
// activity or subject of the same owner lies below it. Rows come in sibling order, one page at a
// time when a limit is given.
TWorkItemRows GetWorkItems(TSQLiteDatabase& db, const TWorkItemCriteria& criteria) {
    TWorkItemRows result;
    const QString owner = SqlQuote(criteria.ownerId);
    const QString parent = SqlQuote(criteria.parentId.trimmed());
    // Whether activities or subjects lie below: one look-up in the list
    // index per row, however many notes lie there.
    QString sql = QLatin1String(kPostNodeSelect);
    // Splices the exists column into the shared select by replacing its ' from post ' text. The
    // correlated subquery names the outer row post and the inner one below.
    sql.replace(QLatin1String(" from post "),
                QLatin1String(", exists (select 1 from post below where below.owner = ") + owner +
                    QLatin1String(" and below.posttype in ('T', 'B') and below.parentpost = "
                                  "post.eco_id) has_plan from post "));
    // With an empty parent the general branch is taken, where coalesce(trim(parentpost), '') = ''
    // matches top-level rows whose parent is null, empty or blank.
    if (criteria.planKindsOnly && !criteria.parentId.trimmed().isEmpty()) {
        // Few among many notes: found by the kind first. The parent is
        // compared as stored, as the look-up above does.
        sql += QLatin1String(" where post.owner = ") + owner +
               QLatin1String(" and post.posttype in ('T', 'B') and post.parentpost = ") + parent;
    } else {
        // Read in sibling order straight from the index of the numbers below
        // a parent, a page at a time.
        sql +=
            QLatin1String(" where coalesce(trim(post.parentpost), '') = ") + parent +
            QLatin1String(" and post.owner = ") + owner + QLatin1String(" and ") +
            QLatin1String(criteria.planKindsOnly ? "post.posttype in ('T', 'B')" : kWorkItemTypes);
    }
    // Sorts by the index's own expression, so a missing, empty or non-positive number sorts as 1:
    // seqnos null, '0' and '3' give keys 1, 1 and 3. Rowid breaks ties, so rows sharing a key keep
    // one fixed order and pages do not overlap.
    sql += QLatin1String(" order by max(1, coalesce(cast(post.tavloseqno as integer), 1)), "
                         "post.rowid");
    // A negative limit reads every row, and a negative offset is treated as 0.
    if (criteria.limit >= 0) {
        sql += QLatin1String(" limit ") + QString::number(criteria.limit) +
               QLatin1String(" offset ") + QString::number(std::max(0, criteria.offset));
    }
    const auto rows = db.GetTable(sql.toUtf8());
    result.nodes = PostNodesOf(*rows);
    const TRowReader c(*rows);
    const int hasPlan = c("has_plan");
    result.hasPlanChildren.reserve(result.nodes.size());
    // hasPlanChildren is filled in the same row order as nodes, so entry i of each describes the
    // same row.
    for (int r = 0; r < rows->RowCount(); ++r) {
        rows->MoveTo(r);
        result.hasPlanChildren.push_back(c.Integer(hasPlan) != 0);
    }
    return result;
}

// Returns eco_ids from the topmost ancestor down to the item, each step reading the parent by
// eco_id within the owner. The item is found by its eco_id when given, otherwise by its uniqueid.
// For C below B below top-level A, the walk reads C, B, then A and returns [A, B, C].
QStringList PostPath(TSQLiteDatabase& db, const QString& ownerId, const QString& ecoId,
                     const QString& uniqueId) {
    QStringList path;
    QString condition = !ecoId.trimmed().isEmpty()
                            ? QLatin1String("eco_id = ") + SqlQuote(ecoId.trimmed())
                            : QLatin1String("uniqueid = ") + SqlQuote(uniqueId);
    // Bounded: a loop in the stored parents ends the walk.
    for (int depth = 0; depth < 1000; ++depth) {
        const auto rows =
            db.GetTable((QLatin1String("select eco_id, parentpost from post where ") + condition +
                         QLatin1String(" and owner = ") + SqlQuote(ownerId))
                            .toUtf8());
        // A missing item itself gives an empty list. A missing ancestor ends the walk with the
        // path found so far.
        if (rows->RowCount() == 0) {
            return depth == 0 ? QStringList() : path;
        }
        rows->MoveTo(0);
        const QString id = rows->ValueAsText(0);
        // An id seen before means the stored parents form a loop; the path up to the repeat is
        // returned.
        if (path.contains(id)) {
            return path;
        }
        path.prepend(id);
        const QString parent = rows->ValueAsText(1).trimmed();
        if (parent.isEmpty()) {
            break;
        }
        condition = QLatin1String("eco_id = ") + SqlQuote(parent);
    }
    return path;
}

// Appends one node per row of a media table, keeping the nodes already in the list. The select
// reads the file's url and source path through tavlofile and the web root through that file's
// server.
void TMicroManager::AppendMedia(std::vector<MicroContentNode>& list, const MediaQuery& query,
                                const QString& ownerId, const QString& search,
                                const QString& extraCondition, const QString& defaultOwningPost,
                                bool setParent) {
    const QString alias = QLatin1String(query.alias);
    // Only the columns a node shows: the lists stay quick on large tables.
    QStringList columns;
    for (const char* column :
         {"uniqueid", "title", "eco_id", "eco_type", "created", "modified", "publishdate"}) {
        columns.append(alias + QLatin1Char('.') + QLatin1String(column));
    }
    columns.append(alias + QLatin1Char('.') + QLatin1String(query.sizeColumn));
    // Only documents, audio and video select islink, and only clips lack owningpost. Further down,
    // islink is read only when the reader found it among the selected columns.
    if (query.type == mtDoc || query.type == mtAudio || query.type == mtVideo) {
        columns.append(alias + QLatin1String(".islink"));
    }
    if (query.type != mtClip) {
        columns.append(alias + QLatin1String(".owningpost"));
    }
    // Category, file and server are left-joined, so an item lacking any of them is still listed.
    QString sql =
        QLatin1String(" select ") + columns.join(QLatin1String(", ")) +
        QLatin1String(", cat.title cat_title, cat.uniqueid cat_uid, isfile.uniqueid fileUId, "
                      "isfile.fileurl, isfile.sourcepath, svr.webrootpath from ") +
        QLatin1String(query.table) + QLatin1Char(' ') + alias +
        QLatin1String(" left join subjectcategory cat on ") + alias +
        QLatin1String(".subjectcategory = cat.eco_id left join tavlofile isfile on ") + alias +
        QLatin1Char('.') + QLatin1String(query.fileColumn) +
        QLatin1String(
            " = isfile.eco_id left join tavloserver svr on isfile.fileserver = svr.eco_id");
    QStringList conditions;
    if (!ownerId.isEmpty()) {
        conditions.append(QLatin1Char('(') + alias + QLatin1String(".OWNER = ") +
                          SqlQuote(ownerId) + QLatin1Char(')'));
    }
    // The extra condition is appended as given, without brackets. A caller's condition with a
    // top-level 'or' must therefore bring its own brackets.
    if (!extraCondition.isEmpty()) {
        conditions.append(extraCondition);
    }
    const QString searched = SearchCondition(search, {alias + QLatin1String(".title"),
                                                      alias + QLatin1String(".description"),
                                                      QStringLiteral("cat_title")});
    if (!searched.isEmpty()) {
        conditions.append(searched);
    }
    sql += Where(conditions);

    const auto rows = factory_->Database().GetTable(sql.toUtf8());
    const TRowReader c(*rows);
    const int uid = c("uniqueid"), title = c("title"), ecoId = c("eco_id"), ecoType = c("eco_type"),
              created = c("created"), modified = c("modified"), published = c("publishdate"),
              catTitle = c("cat_title"), catUid = c("cat_uid"), size = c(query.sizeColumn),
              isLink = c("islink"), fileUid = c("fileuid"), fileUrl = c("fileurl"),
              sourcePath = c("sourcepath"), webRoot = c("webrootpath"),
              owningPost = c("owningpost");
    list.reserve(list.size() + rows->RowCount());
    TDateCache date;
    for (int r = 0; r < rows->RowCount(); ++r) {
        rows->MoveTo(r);
        MicroContentNode& node = list.emplace_back();
        node.Kind = query.kind;
        node.NodeFlag = QStringLiteral("1");
        node.ItemFlag = 1;
        node.UniqueId = c.Text(uid);
        node.UniqueId2 = node.UniqueId;
        node.Title = c.Text(title);
        node.EcoId = c.Text(ecoId);
        node.EcoType = c.Text(ecoType);
        node.Created = date(c.Text(created));
        node.Modified = date(c.Text(modified));
        node.PublishDate = date(c.Text(published));
        node.CategoryTitle = c.Text(catTitle);
        node.CategoryUid = c.Text(catUid);
        node.Size = c.Integer(size);
        node.SizeText = FormatFileSize(node.Size);
        // Any islink text but '0' or empty counts as a link: '1' gives 1, while '0' or nothing
        // gives 0.
        if (isLink >= 0) {
            node.IsLink = c.Text(isLink) != QLatin1String("0") && !c.Text(isLink).isEmpty() ? 1 : 0;
            node.IsLinkText = node.IsLink ? QStringLiteral("true") : QStringLiteral("false");
        }
        node.FileUid = c.Text(fileUid);
        node.FileUrl = c.Text(fileUrl);
        node.SourcePath = c.Text(sourcePath);
        node.WebRootPath = c.Text(webRoot);
        // With setParent, an item without an owning post is hung below defaultOwningPost, so it
        // appears under that node of the tree.
        if (setParent) {
            const QString owning = c.Text(owningPost);
            node.ParentId = owning.trimmed().isEmpty() ? defaultOwningPost : owning;
        }
    }
}

namespace {
const char* const kDocumentAlias = "doc";
}

// Keeps the items linked to a tag of the given title, matched trimmed and ignoring case. The alias
// must be the one the item query uses: doc for documents, otherwise the kind's table name in lower
// case.
QString TMicroManager::TagCondition(TMicroContentType type, const QString& title) {
    const TContentKindInfo& info = ContentKindInfo(type);
    const QString alias =
        type == mtDoc ? QStringLiteral("doc") : QString::fromLatin1(info.table).toLower();
    return QLatin1Char(' ') + alias + QLatin1String(".eco_id in (  select ") +
           QString::fromLatin1(info.linkColumn).toLower() + QLatin1String(" from ") +
           QString::fromLatin1(info.linkTable).toLower() +
           QLatin1String(" where tag in (select eco_id from tag where lower(trim(title)) = ") +
           SqlQuote(title.trimmed().toLower()) + QLatin1String(")) ");
}

// An empty category id gives an empty condition. Otherwise the category is looked up by eco_id and
// its condition is built for the given kind code.
QString TMicroManager::CategoryCondition(int kindCode, const QString& categoryId) {
    if (categoryId.isEmpty()) {
        return {};
    }
    TSubjectCategoryManager categories(factory_);
    TCategoryFindCriteria criteria;
    criteria.ecoId = categoryId;
    auto category = categories.FindCategory(criteria);
    return categories.BuildCategoryCondition(category.get(), kindCode);
}

// Lists notes narrowed by category and tag when they are given, and both must hold. Empty
// conditions are removed before joining, so no dangling 'and' remains.
TNodeList TMicroManager::GetNoteNodes(const TNoteListCriteria& criteria) {
    QStringList conditions;
    if (!criteria.categoryId.trimmed().isEmpty()) {
        conditions.append(CategoryCondition(nkNote, criteria.categoryId.trimmed()));
    }
    if (!criteria.tagTitle.trimmed().isEmpty()) {
        conditions.append(TagCondition(mtPost, criteria.tagTitle));
    }
    conditions.removeAll(QString());
    return GetPostNodes(criteria.ownerId, ptNotes, conditions.join(QLatin1String(" and ")),
                        criteria.search, mtPost);
}

// Gathers the chosen media kinds into one list in the order document, photo, audio, video, flash,
// but only when kinds includes mtDoc. Tag navigation takes precedence over category navigation;
// with neither, every item of the owner is listed. An empty result is std::nullopt.
TNodeList TMicroManager::GetDocumentNodes(const QString& ownerId, const QString& search,
                                          const QString& categoryId, unsigned navigation,
                                          MicroContentTypeSet kinds, const QString& tagTitle) {
    if ((kinds & mtDoc) == 0) {
        return std::nullopt;
    }
    std::vector<MicroContentNode> nodes;
    for (TMicroContentType type : {mtDoc, mtPhoto, mtAudio, mtVideo, mtFlash}) {
        if ((kinds & type) == 0) {
            continue;
        }
        const MediaQuery& query = QueryOf(type);
        QString extra;
        if ((navigation & nmTag) != 0) {
            extra = TagCondition(type, tagTitle);
        } else if ((navigation & nmCategory) != 0) {
            extra = CategoryCondition(query.kind, categoryId);
        }
        AppendMedia(nodes, query, ownerId, search, extra, QString(), false);
    }
    if (nodes.empty()) {
        return std::nullopt;
    }
    return nodes;
}

TNodeList TMicroManager::GetVideoNodes(const QString& ownerId, const QString& categoryId,
                                       unsigned navigation, MicroContentTypeSet kinds) {
    if ((kinds & mtVideo) == 0) {
        return std::nullopt;
    }
    QString extra;
    // Tag navigation adds no condition here, so it lists every video of the owner. Only category
    // navigation without the tag bit narrows the list.
    if ((navigation & nmTag) == 0 && (navigation & nmCategory) != 0) {
        extra = CategoryCondition(nkVideo, categoryId);
    }
    std::vector<MicroContentNode> nodes;
    AppendMedia(nodes, QueryOf(mtVideo), ownerId, QString(), extra, QString(), false);
    if (nodes.empty()) {
        return std::nullopt;
    }
    for (MicroContentNode& node : nodes) {
        node.IsLinkText.clear();
    }
    return nodes;
}

// Looks up a media type's query in a fixed table. Any type not listed, clips among them, gets the
// document query.
const TMicroManager::MediaQuery& TMicroManager::QueryOf(TMicroContentType type) {
    static const MediaQuery queries[] = {
        {mtDoc, "document", kDocumentAlias, "diskfile", "DocSize", nkDocument},
        {mtAudio, "audio", "audio", "tavlofile", "AudioSize", nkAudio},
        {mtFlash, "flash", "flash", "tavlofile", "flashSize", nkFlash},
        {mtPhoto, "photo", "photo", "tavlofile", "PhotoSize", nkPhoto},
        {mtVideo, "video", "video", "tavlofile", "VideoSize", nkVideo},
    };
    for (const MediaQuery& query : queries) {
        if (query.type == type) {
            return query;
        }
    }
    return queries[0];
}

// Appends a kind's items only when kinds includes that kind, and always sets each node's parent.
// The five Append*Nodes wrappers below differ only in the type they pass.
void TMicroManager::AppendKind(TMicroContentType type, std::vector<MicroContentNode>& list,
                               const QString& defaultOwningPost, const QString& search,
                               MicroContentTypeSet kinds, const QString& ownerId) {
    if ((kinds & type) != 0) {
        AppendMedia(list, QueryOf(type), ownerId, search, QString(), defaultOwningPost, true);
    }
}

void TMicroManager::AppendDocumentNodes(std::vector<MicroContentNode>& list,
                                        const QString& defaultOwningPost, const QString& search,
                                        MicroContentTypeSet kinds, const QString& ownerId) {
    AppendKind(mtDoc, list, defaultOwningPost, search, kinds, ownerId);
}

void TMicroManager::AppendAudioNodes(std::vector<MicroContentNode>& list,
                                     const QString& defaultOwningPost, const QString& search,
                                     MicroContentTypeSet kinds, const QString& ownerId) {
    AppendKind(mtAudio, list, defaultOwningPost, search, kinds, ownerId);
}

void TMicroManager::AppendFlashNodes(std::vector<MicroContentNode>& list,
                                     const QString& defaultOwningPost, const QString& search,
                                     MicroContentTypeSet kinds, const QString& ownerId) {
    AppendKind(mtFlash, list, defaultOwningPost, search, kinds, ownerId);
}

void TMicroManager::AppendPhotoNodes(std::vector<MicroContentNode>& list,
                                     const QString& defaultOwningPost, const QString& search,
                                     MicroContentTypeSet kinds, const QString& ownerId) {
    AppendKind(mtPhoto, list, defaultOwningPost, search, kinds, ownerId);
}

void TMicroManager::AppendVideoNodes(std::vector<MicroContentNode>& list,
                                     const QString& defaultOwningPost, const QString& search,
                                     MicroContentTypeSet kinds, const QString& ownerId) {
    AppendKind(mtVideo, list, defaultOwningPost, search, kinds, ownerId);
}

// Adds the owner's default address book as one node below parentId. Nothing is added when the
// owner has no default book.
void TMicroManager::AppendAddressBookNode(std::vector<MicroContentNode>& list,
                                          const QString& ownerId, const QString& parentId,
                                          const QString& currentUserId) {
    AdbManager books(factory_);
    auto book = books.GetDefaultAddressBook(ownerId, currentUserId);
    if (!book) {
        return;
    }
    // A node must name a stored book, or the tree would show one that is lost.
    TAddressBookPersist persist(factory_->Connection());
    if (!persist.ExistsUniqueID(book->UniqueID)) {
        book->Save();
    }
    MicroContentNode& node = list.emplace_back();
    node.Kind = nkAddressBook;
    node.NodeFlag = QStringLiteral("10");
    node.UniqueId = book->UniqueID;
    node.UniqueId2 = book->UniqueID;
    node.Title = book->BookName;
    node.ItemFlag = 0;
    node.EcoId = book->ECO_ID;
    node.ParentId = parentId;
    node.Created = book->Created;
    node.Modified = book->Modified;
}

TObjectList<TPost> TMicroManager::LoadPosts(const QString& condition) {
    TPostPersist persist(factory_->Connection());
    return Attached(TPostPersist::CastList(persist.FindListQuiet(condition)), factory_);
}

// Finds one item of a kind by the given criteria and sets this manager's factory on it. Returns
// null when the kind has no table here or no row matches.
std::unique_ptr<TMicroContent> TMicroManager::FindContent(int kind,
                                                          const TContentFindCriteria& find) {
    auto persist = PersistForKind(kind, factory_->Connection());
    if (!persist) {
        return nullptr;
    }
    TSqlCriteria criteria;
    criteria.Equals(QStringLiteral("ECO_ID"), find.ecoId);
    // The parent and root filters go only into post queries. The parent is compared trimmed on the
    // stored side only.
    if (IsPostKind(kind)) {
        if (!find.parentPostId.isEmpty()) {
            criteria.Add(QLatin1String("trim(parentpost) = ") + SqlQuote(find.parentPostId));
        }
        if (find.rootOnly) {
            criteria.Add(QStringLiteral("isroot = '1'"));
        }
    }
    criteria.Equals(QStringLiteral("UNIQUEID"), find.uniqueId)
        .Equals(QStringLiteral("OWNER"), find.ownerId);
    if (!find.title.trimmed().isEmpty()) {
        criteria.Add(QLatin1String("lower(trim(title)) = ") +
                     SqlQuote(find.title.trimmed().toLower()));
    }
    auto found = persist->FindOne(criteria.Text());
    if (!found) {
        return nullptr;
    }
    // FindOne returns a persist object; the static_cast relies on every persist from
    // PersistForKind yielding a TMicroContent.
    std::unique_ptr<TMicroContent> item(static_cast<TMicroContent*>(found.release()));
    item->SetFactory(factory_);
    return item;
}

// Deletes all nodes under one transaction, treating every node as the given kind. DeleteItems
// below does the same, taking each node's own kind.
void TMicroManager::DeleteContents(int kind, const std::vector<MicroContentNode>& nodes) {
    TTransactionGuard transaction(factory_->Database());
    for (const MicroContentNode& node : nodes) {
        DeleteContent(kind, node);
    }
    transaction.Commit();
}

void TMicroManager::DeleteItems(const std::vector<MicroContentNode>& nodes) {
    TTransactionGuard transaction(factory_->Database());
    for (const MicroContentNode& node : nodes) {
        DeleteContent(node.Kind, node);
    }
    transaction.Commit();
}

// Moves the owner's notes and documents to a category in one transaction and returns how many it
// changed. Other kinds, rows with a blank eco_id and items not found are skipped.
int TMicroManager::RefileItems(const std::vector<MicroContentNode>& rows, const QString& ownerId,
                               const QString& categoryId) {
    TTransactionGuard transaction(factory_->Database());
    int refiled = 0;
    for (const MicroContentNode& row : rows) {
        // A row without a key would match any item.
        if ((row.Kind != nkNote && row.Kind != nkDocument) || row.EcoId.trimmed().isEmpty()) {
            continue;
        }
        TContentFindCriteria criteria;
        // The owner bounds the lookup, so a row's eco_id cannot refile another member's item.
        criteria.ownerId = ownerId;
        criteria.ecoId = row.EcoId;
        auto item = FindContent(row.Kind, criteria);
        if (!item) {
            continue;
        }
        item->SubjectCategory = categoryId;
        item->Save();
        ++refiled;
    }
    transaction.Commit();
    return refiled;
}

// Deletes an item's row by eco_id and uniqueid (UniqueId2) in the table of its kind; every kind
// not listed is taken as a post. When the node names a tavlofile row, that row is deleted too, in
// the same transaction.
void TMicroManager::DeleteContent(int kind, const MicroContentNode& node) {
    QString table = QStringLiteral("post");
    switch (kind) {
    case nkDocument:
        table = QStringLiteral("document");
        break;
    case nkFlash:
        table = QStringLiteral("flash");
        break;
    case nkPhoto:
        table = QStringLiteral("photo");
        break;
    case nkAudio:
        table = QStringLiteral("audio");
        break;
    case nkVideo:
        table = QStringLiteral("video");
        break;
    default:
        break;
    }
    const QString condition = TSqlCriteria()
                                  .Equals(QStringLiteral("ECO_ID"), node.EcoId.trimmed())
                                  .Equals(QStringLiteral("uniqueid"), node.UniqueId2.trimmed())
                                  .Text();
    if (condition.isEmpty()) {
        return; // a node without identity must not delete the whole table
    }
    TSQLiteDatabase& db = factory_->Database();
    TTransactionGuard transaction(db);
    db.ExecSQL(
        (QLatin1String(" delete from ") + table + QLatin1String(" where ") + condition).toUtf8());
    if (!node.FileUid.trimmed().isEmpty()) {
        db.ExecSQL(
            (QLatin1String(" delete from tavlofile where uniqueid = ") + SqlQuote(node.FileUid))
                .toUtf8());
    }
    transaction.Commit();
}

// Returns the titles of the tags linked to an item, joined with ', ', from the kind's link table.
// Each criterion is optional: the item's eco_id, the link's uniqueid, the tag title ignoring case,
// and the link's modification time compared through datetime().
QString TMicroManager::GetContentTagText(int kind, const TTagLinkCriteria& links) {
    const char* table = nullptr;
    const char* column = nullptr;
    switch (kind) {
    case nkNote:
        table = "posttag", column = "post";
        break;
    case nkDocument:
        table = "doctags", column = "document";
        break;
    case nkClip:
        table = "ClipTag", column = "clip";
        break;
    case nkFlash:
        table = "flashtag", column = "flash";
        break;
    case nkPhoto:
        table = "phototag", column = "photo";
        break;
    case nkAudio:
        table = "audiotag", column = "audio";
        break;
    case nkVideo:
        table = "videotag", column = "video";
        break;
    default:
        // Activities and subjects are posts too and keep their tags there.
        table = "posttag", column = "post";
        break;
    }
    TSqlCriteria criteria;
    criteria.Equals(QLatin1String("ptag.") + QLatin1String(column), links.itemEcoId)
        .Equals(QStringLiteral("ptag.uniqueid"), links.linkUid)
        .EqualsIgnoringCase(QStringLiteral("TITLE"), links.title);
    if (!links.modified.isEmpty()) {
        criteria.Add(QLatin1String("ptag.MODIFIED = datetime(") + SqlQuote(links.modified) +
                     QLatin1Char(')'));
    }
    QString sql = QLatin1String(" select ptag.eco_id, ptag.uniqueid, tag.title from ") +
                  QLatin1String(table) +
                  QLatin1String(" ptag left join tag on ptag.tag = tag.eco_id");
    const QString where = criteria.Text();
    // With no criterion the select has no where clause and reads the links of every item of the
    // kind.
    if (!where.isEmpty()) {
        sql += QLatin1String(" where") + where;
    }
    const auto rows = factory_->Database().GetTable(sql.toUtf8());
    QStringList titles;
    for (int r = 0; r < rows->RowCount(); ++r) {
        rows->MoveTo(r);
        titles.append(rows->ValueAsText(2));
    }
    return titles.join(QLatin1String(", "));
}

// Maps each of the owner's tagged posts to its tag titles joined with ', ', read in one query.
// Links (p1, a), (p2, b), (p1, c) give p1 'a, c' and p2 'b'. Untagged posts are absent from the
// map, and a blank owner gives an empty map.
QHash<QString, QString> TMicroManager::GetNoteTagTexts(const QString& ownerId) {
    QHash<QString, QString> texts;
    if (ownerId.trimmed().isEmpty()) {
        return texts;
    }
    // Link rows in table order, as the one-note query reads them.
    const QString sql = QLatin1String(" select ptag.post, tag.title from posttag ptag"
                                      " left join tag on ptag.tag = tag.eco_id"
                                      " join post on post.eco_id = ptag.post"
                                      " where post.owner = ") +
                        SqlQuote(ownerId) + QLatin1String(" order by ptag.rowid");
    const auto rows = factory_->Database().GetTable(sql.toUtf8());
    QHash<QString, QStringList> titles;
    for (int r = 0; r < rows->RowCount(); ++r) {
        rows->MoveTo(r);
        titles[rows->ValueAsText(0)].append(rows->ValueAsText(1));
    }
    for (auto it = titles.cbegin(); it != titles.cend(); ++it) {
        texts.insert(it.key(), it.value().join(QLatin1String(", ")));
    }
    return texts;
}

// Gives a member one Activities root and moves the member's top-level posts below it, all in one
// transaction. The root is found by isroot and renamed to the translated title, or created as a
// type T post. Top-level posts of types T, P, C or blank are then numbered after the root's
// existing children.
void TMicroManager::EnsureActivitiesRoot(const QString& memberId) {
    if (memberId.isEmpty()) {
        return;
    }
    TSQLiteDatabase& db = factory_->Database();
    TTransactionGuard transaction(db);
    // The few columns the adoption needs: at the first start after many
    // notes came in from elsewhere, whole posts would cost seconds.
    struct TTopLevel {
        QString id;
        qint64 seqNo;
        QDateTime created;
        bool root;
    };
    std::vector<TTopLevel> topLevel;
    {
        // Only rows with a blank parent are read. After one run only the root is left among them,
        // so a second call moves nothing.
        const auto rows = db.GetTable(
            (QLatin1String("select eco_id, tavloseqno, created, isroot from post where "
                           "(ltrim(parentpost) = '') and (posttype = 'T' or posttype = 'P' or "
                           "posttype = 'C' or trim(posttype) = '') and (post.OWNER = ") +
             SqlQuote(memberId) + QLatin1Char(')'))
                .toUtf8());
        topLevel.reserve(static_cast<size_t>(rows->RowCount()));
        for (int r = 0; r < rows->RowCount(); ++r) {
            rows->MoveTo(r);
            topLevel.push_back({rows->ValueAsText(0), SeqNoValue(rows->ValueAsText(1)),
                                ParseStoredDateTime(rows->ValueAsText(2)),
                                rows->ValueAsText(3) == QLatin1String("1")});
        }
    }
    TContentFindCriteria rootOfMember;
    rootOfMember.ownerId = memberId;
    rootOfMember.rootOnly = true;
    // With rootOnly set and no eco_id given, FindContent looks for the member's post flagged
    // isroot = '1'.
    std::unique_ptr<TMicroContent> found = FindContent(nkNote, rootOfMember);
    std::unique_ptr<TPost> root(static_cast<TPost*>(found.release()));
    const QString title = QCoreApplication::translate("TMicroManager", "Activities");
    if (root) {
        root->Title = title;
    } else {
        root = std::make_unique<TPost>();
        root->SetFactory(factory_);
        root->Title = title;
        root->Owner = memberId;
        root->PostType = QStringLiteral("T");
        root->isroot = QStringLiteral("1");
    }
    root->Modified = QDateTime::currentDateTime();
    // The root is saved before the adoption, which writes the root's ECO_ID as parent of every
    // adopted post.
    root->Save();
    // Adopted items follow the root's children, in their old order, so that
    // no two siblings share a number.
    std::stable_sort(topLevel.begin(), topLevel.end(), [](const auto& a, const auto& b) {
        // Posts numbered 2, 1 and 1, the earlier-created 1 first, sort as 1, 1, 2. With next at 4
        // they get 4, 5 and 6.
        return std::tie(a.seqNo, a.created, a.id) < std::tie(b.seqNo, b.created, b.id);
    });
    // Numbered in statements of a few hundred posts each.
    constexpr int kPostsPerStatement = 500;
    qint64 next = NextFreeSeqNo(db, root->ECO_ID, memberId);
    QString numbers;
    int pending = 0;
    // flush does nothing while no post is pending, so the final call is harmless when the count is
    // an exact multiple of 500.
    const auto flush = [&] {
        if (pending == 0) {
            return;
        }
        // Each statement sets parent and number for up to 500 posts through a values list: the CTE
        // maps each id to its new number, and the update reads it back for each row.
        db.ExecSQL((QLatin1String("with adopted(id, seqno) as (values ") + numbers +
                    QLatin1String(") update post set parentpost = ") + SqlQuote(root->ECO_ID) +
                    QLatin1String(", tavloseqno = (select seqno from adopted where id = "
                                  "post.eco_id) where eco_id in (select id from adopted)"))
                       .toUtf8());
        numbers.clear();
        pending = 0;
    };
    for (const TTopLevel& post : topLevel) {
        // The root itself, and any other post flagged as a root, keeps its place.
        if (post.id == root->ECO_ID || post.root) {
            continue;
        }
        if (pending > 0) {
            numbers += QLatin1Char(',');
        }
        numbers += QLatin1Char('(') + SqlQuote(post.id) + QLatin1Char(',') +
                   SqlQuote(QString::number(next++)) + QLatin1Char(')');
        if (++pending == kPostsPerStatement) {
            flush();
        }
    }
    // Writes the last, partial batch before the commit.
    flush();
    transaction.Commit();
}

} // namespace tavlo
