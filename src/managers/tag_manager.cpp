/*
 * Keeps the tags of an item and of its member in step with the tag text typed for that item, and
 * looks tags up for a member. Typed text is tidied by NormalizeTagText and cut into pieces by
 * SplitTagText. ProcessInputTags then works inside one transaction: it counts the whole text as a
 * tag group, drops links whose titles no longer occur in the text, and for each piece finds or
 * makes the tag, the member tag, the link and the latest-used row. The Find methods turn their
 * arguments into SQL conditions and return the first matching row attached to the manager's
 * factory. GetMemberTags and GetLatestUsedTags return one node per title, ignoring case, or
 * nullopt when nothing is left.
 */
#include "tag_manager.h"

#include "core/sql_text.h"
#include "model/tags.h"

#include <QRegularExpression>
#include <QSet>

#include <algorithm>

namespace tavlo {

// Only runs of two or more spaces are collapsed, so a single ideographic space stays as it is,
// while a run of them becomes one ASCII space; e.g. "  a   b " gives "a b".
QString NormalizeTagText(const QString& text) {
    static const QRegularExpression spaces(QStringLiteral(" {2,}"));
    static const QRegularExpression ideographicSpaces(QStringLiteral("\u3000{2,}"));
    QString result = text.trimmed();
    result.replace(spaces, QStringLiteral(" "));
    result.replace(ideographicSpaces, QStringLiteral(" "));
    return result;
}

QStringList TTagManager::SplitTagText(const QString& text) {
    // Built once, on first use: each separator is escaped and joined into one alternation, with
    // ASCII and fullwidth commas and semicolons, the bar and the ideographic comma.
    static const QRegularExpression separators = [] {
        const QStringList list = {QStringLiteral(","),      QStringLiteral(", "),
                                  QStringLiteral("\uFF0C"), QStringLiteral(";"),
                                  QStringLiteral("; "),     QStringLiteral("\uFF1B"),
                                  QStringLiteral("|"),      QStringLiteral("\u3001")};
        QStringList escaped;
        for (const QString& separator : list) {
            escaped.append(QRegularExpression::escape(separator));
        }
        return QRegularExpression(escaped.join(QLatin1Char('|')));
    }();
    // Alternatives are tried in list order, so ", " is matched as "," and its space stays at the
    // front of the next piece. Empty pieces are kept, e.g. "a,,b" gives "a", "", "b". Callers
    // therefore trim each piece and skip empty ones, as ProcessInputTags does.
    return text.split(separators);
}

namespace {

// The first row of the persister's table matching the condition, attached.
template <class Persist> auto FindAttached(TPersistFactory* factory, const QString& condition) {
    // Find returns the first row matching the condition; Attached ties it to the factory, so the
    // caller can change and Save it.
    return Attached(Persist(factory->Connection()).Find(condition), factory);
}

QString OwnerAndTag(const QString& ownerId, const QString& tagId) {
    return TSqlCriteria()
        .Equals(QStringLiteral("Owner"), ownerId)
        .Equals(QStringLiteral("tag"), tagId)
        .Text();
}

// Tags and tag groups are found by identity, title (any case) and time stamp.
QString TitledCriteria(const TTagFindCriteria& find) {
    // MODIFIED is compared through SQLite's datetime() with the quoted text, so the stored stamp
    // and the given one must name the same moment in a form datetime() reads; an empty modified
    // adds no condition.
    return TSqlCriteria()
        .Equals(QStringLiteral("ECO_ID"), find.ecoId)
        .Equals(QStringLiteral("UNIQUEID"), find.uniqueId)
        .EqualsIgnoringCase(QStringLiteral("TITLE"), find.title)
        .Add(find.modified.isEmpty() ? QString()
                                     : QLatin1String("MODIFIED = datetime(") +
                                           SqlQuote(find.modified) + QLatin1Char(')'))
        .Text();
}

} // namespace

std::unique_ptr<TLatestUsedTag> TTagManager::FindLatestUsedTag(const QString& ownerId,
                                                               const QString& tagId) {
    return FindAttached<TLatestUsedTagPersist>(factory_, OwnerAndTag(ownerId, tagId));
}

std::unique_ptr<TMemberTag> TTagManager::FindMemberTag(const QString& ownerId,
                                                       const QString& tagId) {
    return FindAttached<TMemberTagPersist>(factory_, OwnerAndTag(ownerId, tagId));
}

std::unique_ptr<TTag> TTagManager::FindTag(const TTagFindCriteria& criteria) {
    return FindAttached<TTagPersist>(factory_, TitledCriteria(criteria));
}

std::unique_ptr<TTagGroup> TTagManager::FindTagGroup(const TTagFindCriteria& criteria) {
    return FindAttached<TTagGroupPersist>(factory_, TitledCriteria(criteria));
}

TTagNodeList TTagManager::GetMemberTags(const QString& ownerId, const QString& filter) {
    // Lower-cased here because the like condition compares against lower(tag.title).
    const QString trimmed = filter.trimmed().toLower();
    // A left join keeps member tags whose tag row is gone; their title comes back null, and the
    // loop below drops them as empty titles.
    QString sql = QStringLiteral(
        "select mtag.*, tag.eco_id tag_ecoId, tag.uniqueid tag_uid, tag.title, tag.lastused "
        "from membertag mtag left join tag on mtag.tag = tag.eco_id");
    const QString where = TSqlCriteria()
                              .Equals(QStringLiteral("mtag.OWNER"), ownerId)
                              .Add(filter.isEmpty() ? QString()
                                                    : QLatin1String("lower(tag.title) like ") +
                                                          SqlLikeContains(trimmed))
                              .Text();
    if (!where.isEmpty()) {
        sql += QLatin1String(" where") + where;
    }
    sql += QLatin1String(" order by tag.title ");
    const auto rows = TTagPersist(factory_->Connection()).OpenQuery(sql);
    // Returns before the columns are looked up by name, since an empty result has no columns to
    // find.
    if (rows->RowCount() == 0) {
        return std::nullopt;
    }
    // "eco_id" here is the member tag's own id, from mtag.*; the tag's id is read through its
    // alias tag_ecoId.
    const int ecoId = rows->GetFieldIndex(QStringLiteral("eco_id"));
    const int title = rows->GetFieldIndex(QStringLiteral("title"));
    const int tagEcoId = rows->GetFieldIndex(QStringLiteral("tag_ecoId"));
    const int tagUid = rows->GetFieldIndex(QStringLiteral("tag_uid"));
    const int lastUsed = rows->GetFieldIndex(QStringLiteral("lastused"));
    std::vector<TagNode> nodes;
    QSet<QString> seen;
    for (int r = 0; r < rows->RowCount(); ++r) {
        rows->MoveTo(r);
        TagNode node;
        node.Title = rows->ValueAsText(title);
        const QString key = node.Title.toLower();
        // Rows come in title order, so when two rows share a title in any case, the first is kept
        // and the others are skipped.
        if (node.Title.trimmed().isEmpty() || seen.contains(key)) {
            continue;
        }
        seen.insert(key);
        node.EcoId = rows->ValueAsText(ecoId);
        node.TagEcoId = rows->ValueAsText(tagEcoId);
        node.TagUid = rows->ValueAsText(tagUid);
        node.LastUsed = ParseStoredDateTime(rows->ValueAsText(lastUsed));
        nodes.push_back(std::move(node));
    }
    if (nodes.empty()) {
        return std::nullopt;
    }
    return nodes;
}

TTagNodeList TTagManager::GetLatestUsedTags(const QString& ownerId, const QString& filter) {
    const QString trimmed = filter.trimmed().toLower();
    QString sql = QStringLiteral(
        "select lut.eco_id, tag.eco_id tag_ecoId, tag.uniqueid tag_uid, tag.title, "
        "lut.modified lastused from latestusedtag lut join tag on lut.tag = tag.eco_id");
    const QString where = TSqlCriteria()
                              .Equals(QStringLiteral("lut.OWNER"), ownerId)
                              .Add(trimmed.isEmpty() ? QString()
                                                     : QLatin1String("lower(tag.title) like ") +
                                                           SqlLikeContains(trimmed))
                              .Text();
    if (!where.isEmpty()) {
        sql += QLatin1String(" where") + where;
    }
    // Most recently used first, so for a title that occurs more than once, the newest row is the
    // one kept below.
    sql += QLatin1String(" order by lut.modified desc, tag.title");
    const auto rows = TTagPersist(factory_->Connection()).OpenQuery(sql);
    std::vector<TagNode> nodes;
    QSet<QString> seen;
    for (int r = 0; r < rows->RowCount(); ++r) {
        rows->MoveTo(r);
        TagNode node;
        // Columns are read by their place in the select list: 0 lut.eco_id, 1 tag_ecoId, 2
        // tag_uid, 3 title, 4 lut.modified (as lastused).
        node.Title = rows->ValueAsText(3);
        const QString key = node.Title.toLower();
        if (node.Title.trimmed().isEmpty() || seen.contains(key)) {
            continue;
        }
        seen.insert(key);
        node.EcoId = rows->ValueAsText(0);
        node.TagEcoId = rows->ValueAsText(1);
        node.TagUid = rows->ValueAsText(2);
        node.LastUsed = ParseStoredDateTime(rows->ValueAsText(4));
        nodes.push_back(std::move(node));
    }
    if (nodes.empty()) {
        return std::nullopt;
    }
    return nodes;
}

// The tag and its member tag are written in one transaction, so a throw before Commit leaves
// neither stored. The tag is saved first because the member tag takes its ECO_ID.
std::unique_ptr<TTag> TTagManager::AddMemberTag(const QString& ownerId, const QString& title) {
    TTransactionGuard transaction(factory_->Database());
    auto tag = std::make_unique<TTag>();
    tag->SetFactory(factory_);
    tag->Title = title;
    tag->Save();
    TMemberTag memberTag;
    memberTag.SetFactory(factory_);
    memberTag.Owner = ownerId;
    memberTag.Tag = tag->ECO_ID;
    memberTag.Save();
    transaction.Commit();
    return tag;
}

// A tag not yet attached is given the manager's factory, so Save can write it. Modified is set to
// now on each rename.
void TTagManager::RenameTag(TTag& tag, const QString& title) {
    if (!tag.IsAttached()) {
        tag.SetFactory(factory_);
    }
    tag.Title = title;
    tag.Modified = QDateTime::currentDateTime();
    tag.Save();
}

void TTagManager::DeleteTagLink(const QString& kindWord, const QString& ecoId,
                                const QString& uniqueId) {
    const QString condition = TSqlCriteria()
                                  .Equals(QStringLiteral("ECO_ID"), ecoId)
                                  .Equals(QStringLiteral("UNIQUEID"), uniqueId)
                                  .Text();
    if (condition.isEmpty()) {
        return; // would delete every link of the table
    }
    // The kind word picks the link table out of these content kinds. A word that matches none of
    // them deletes nothing.
    for (TMicroContentType type : {mtPost, mtDoc, mtClip, mtPhoto, mtFlash, mtAudio, mtVideo}) {
        const TContentKindInfo& info = ContentKindInfo(type);
        if (kindWord == QLatin1String(info.kindWord)) {
            factory_->Database().ExecSQL((QLatin1String(" delete from ") +
                                          QString::fromLatin1(info.linkTable).toLower() +
                                          QLatin1String(" where ") + condition)
                                             .toUtf8());
            return;
        }
    }
}

// When the owner already has a latest-used row for this tag, only its Modified is moved to now,
// which puts it first in GetLatestUsedTags. Otherwise a new row is made, owned by the acting user.
void TTagManager::RecordUse(const QString& ownerId, const QString& actingUserId, const TTag& tag) {
    auto latest = FindLatestUsedTag(ownerId, tag.ECO_ID);
    if (latest) {
        latest->Modified = QDateTime::currentDateTime();
        latest->Save();
        return;
    }
    TLatestUsedTag created;
    created.SetFactory(factory_);
    created.Owner = actingUserId;
    created.Tag = tag.ECO_ID;
    created.Save();
}

void TTagManager::ProcessInputTags(const QString& text, const QString& actingUserId,
                                   TMicroContent& item) {
    TSqliteDMConnect* connection = factory_->Connection();
    // Every count, link and group change below is part of this one transaction; each early return
    // commits what has been done so far.
    TTransactionGuard transaction(connection->Database());
    const TMicroContentType type = item.ContentType();
    const TContentKindInfo& info = item.KindInfo();
    const QString normalized = NormalizeTagText(text).toLower();
    const QDateTime now = QDateTime::currentDateTime();

    // Loads every link of this item in its kind's link table, matched on the kind's link column.
    // No rows leaves links empty.
    TTagLinkPersist linkPersist(connection, type);
    auto loaded = linkPersist.List(QLatin1Char(' ') + QLatin1String(info.linkColumn) +
                                   QLatin1String(" = ") + SqlQuote(item.ECO_ID));
    std::vector<std::unique_ptr<TTagLink>> links;
    if (loaded) {
        links = std::move(*loaded);
    }

    // Text that normalizes to nothing removes all tags of the item: each linked tag and the
    // owner's member tag lose one from their count for this kind, and the link itself is deleted.
    if (normalized.isEmpty()) {
        for (auto& link : links) {
            if (link->TagObject) {
                TTag& tag = *link->TagObject;
                tag.SetFactory(factory_);
                tag.Count(type, -1);
                tag.Save();
                auto memberTag = FindMemberTag(item.Owner, tag.ECO_ID);
                if (memberTag && memberTag->Tag == tag.ECO_ID) {
                    memberTag->Count(type, -1);
                    memberTag->Save();
                }
            }
            linkPersist.DeleteByEcoID(link->ECO_ID);
        }
        transaction.Commit();
        return;
    }

    // The group of the whole text counts every save.
    if (auto group = FindTagGroup({.title = normalized})) {
        group->Count(type, 1);
        group->Modified = now;
        group->Save();
        item.TagGroup = group->ECO_ID;
    } else {
        TTagGroup created;
        created.SetFactory(factory_);
        created.Title = normalized;
        created.PostCount = 1;
        created.ContentCount = 1;
        created.Save();
    }

    QStringList linkedTitles;
    for (const auto& link : links) {
        linkedTitles.append(link->TagObject ? link->TagObject->Title : QString());
    }
    // When the linked titles, joined with ", " in load order, equal the text in any case, nothing
    // changed; e.g. links "work" and "home" against "work, home". Only the group count above is
    // then raised.
    if (linkedTitles.join(QLatin1String(", ")).compare(normalized, Qt::CaseInsensitive) == 0) {
        transaction.Commit();
        return;
    }

    // A link stays while its title occurs anywhere in the text.
    for (const auto& link : links) {
        // The test is a substring test that is sensitive to case, e.g. a tag "art" stays linked
        // while the text holds "party".
        if (!link->TagObject || normalized.contains(link->TagObject->Title)) {
            continue;
        }
        TTag& tag = *link->TagObject;
        if (auto memberTag = FindMemberTag(item.Owner, tag.ECO_ID)) {
            memberTag->Count(type, -1);
            memberTag->Save();
        }
        tag.SetFactory(factory_);
        tag.Count(type, -1);
        tag.LastUsed = now;
        tag.Save();
        DeleteTagLink(QLatin1String(info.kindWord), link->ECO_ID, QString());
    }

    // Pieces come from the already lower-cased text, and each one is trimmed again because of the
    // space a ", " separator leaves.
    for (const QString& rawPiece : SplitTagText(normalized)) {
        const QString piece = rawPiece.trimmed().toLower();
        if (piece.isEmpty()) {
            continue;
        }
        auto newLink = [&](const QString& tagId) {
            TTagLink link(type);
            link.SetFactory(factory_);
            link.Owner = actingUserId;
            link.Item = item.ECO_ID;
            link.Tag = tagId;
            link.Save();
        };
        if (auto tag = FindTag({.title = piece})) {
            auto memberTag = FindMemberTag(item.Owner, tag->ECO_ID);
            const bool firstUse = !memberTag;
            // The tag's own count and LastUsed move only when the owner has no member tag for it
            // yet. A tag that the member already uses keeps its count here.
            if (firstUse) {
                TMemberTag created;
                created.SetFactory(factory_);
                created.Owner = actingUserId;
                created.Tag = tag->ECO_ID;
                created.Count(type, 1);
                created.Save();
                tag->Count(type, 1);
                tag->LastUsed = now;
                tag->Save();
            }
            RecordUse(item.Owner, actingUserId, *tag);
            // A piece already linked to this item by title, in any case, gets no second link and
            // raises no count.
            const bool linked = std::any_of(links.begin(), links.end(), [&](const auto& link) {
                return link->TagObject &&
                       link->TagObject->Title.compare(piece, Qt::CaseInsensitive) == 0;
            });
            if (!linked) {
                newLink(tag->ECO_ID);
                // A member tag made just now already counts this link.
                if (!firstUse && memberTag->Tag == tag->ECO_ID) {
                    memberTag->Count(type, 1);
                    memberTag->Save();
                }
            }
            continue;
        }
        // No tag has this title: a tag, a member tag, a link and a latest-used row are all made,
        // each count starting at 1 for this kind.
        TTag tag;
        tag.SetFactory(factory_);
        tag.Title = piece;
        tag.LastUsed = now;
        tag.Count(type, 1);
        tag.Save();
        TMemberTag memberTag;
        memberTag.SetFactory(factory_);
        memberTag.Owner = actingUserId;
        memberTag.Tag = tag.ECO_ID;
        memberTag.Count(type, 1);
        memberTag.Save();
        newLink(tag.ECO_ID);
        TLatestUsedTag latest;
        latest.SetFactory(factory_);
        latest.Owner = actingUserId;
        latest.Tag = tag.ECO_ID;
        latest.Save();
    }
    transaction.Commit();
}

} // namespace tavlo
