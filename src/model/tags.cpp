/*
 * Maps tags, tag groups, member tags, recently used tags and tag links to their SQLite tables, and
 * finds the items linked to a tag title. Each record class answers CreatePersister with the
 * persister of its own table. Each persister constructor lists that table's columns as member
 * pointers, with the shared counters built by CounterColumns and appended by Joined. Link records
 * carry their content kind into TTagLinkPersist, which picks the link table and item column from
 * ContentKindInfo and loads the referenced tag after each row. GetItems needs the tag attached to
 * a factory first.
 */
#include "tags.h"

namespace tavlo {

namespace {

// The counter columns in the order each table lists them.
template <class T>
std::vector<TColumn<T>> CounterColumns(std::initializer_list<const char*> names) {
    std::vector<TColumn<T>> columns;
    for (const char* name : names) {
        const QLatin1String n(name);
        // Starts at ContentCount, so a name that matches none of the branches below,
        // "ContentCount" among them, binds the total.
        qint64 TContentCounters::*member = &TContentCounters::ContentCount;
        if (n == QLatin1String("PostCount")) {
            member = &TContentCounters::PostCount;
        } else if (n == QLatin1String("DocCount")) {
            member = &TContentCounters::DocCount;
        } else if (n == QLatin1String("ClipCount")) {
            member = &TContentCounters::ClipCount;
        } else if (n == QLatin1String("PhotoCount")) {
            member = &TContentCounters::PhotoCount;
        } else if (n == QLatin1String("FlashCount")) {
            member = &TContentCounters::FlashCount;
        } else if (n == QLatin1String("AudioCount")) {
            member = &TContentCounters::AudioCount;
        } else if (n == QLatin1String("VideoCount")) {
            member = &TContentCounters::VideoCount;
        }
        // The cast turns the base-class member pointer into one of T. This compiles because TTag,
        // TTagGroup and TMemberTag all derive from TContentCounters. The column takes the caller's
        // text as its name, so each name stays paired with its member.
        columns.push_back(Col<T>::Int(name, static_cast<qint64 T::*>(member)));
    }
    return columns;
}

// First is taken by value, extended and returned, so the combined list keeps first's columns ahead
// of second's.
template <class T>
std::vector<TColumn<T>> Joined(std::vector<TColumn<T>> first,
                               const std::vector<TColumn<T>>& second) {
    first.insert(first.end(), second.begin(), second.end());
    return first;
}

} // namespace

// Returns a reference so Count can add to the kind's field in place. A type outside the seven
// listed falls back to PostCount.
qint64& TContentCounters::CounterOf(TMicroContentType type) {
    switch (type) {
    case mtPost:
        return PostCount;
    case mtDoc:
        return DocCount;
    case mtClip:
        return ClipCount;
    case mtPhoto:
        return PhotoCount;
    case mtFlash:
        return FlashCount;
    case mtAudio:
        return AudioCount;
    case mtVideo:
        return VideoCount;
    }
    return PostCount;
}

std::unique_ptr<TSqlitePersist> TTag::CreatePersister(TSqliteDMConnect* connection) const {
    return std::make_unique<TTagPersist>(connection);
}

std::unique_ptr<TSqlitePersist> TTagGroup::CreatePersister(TSqliteDMConnect* connection) const {
    return std::make_unique<TTagGroupPersist>(connection);
}

std::unique_ptr<TSqlitePersist> TMemberTag::CreatePersister(TSqliteDMConnect* connection) const {
    return std::make_unique<TMemberTagPersist>(connection);
}

std::unique_ptr<TSqlitePersist>
TLatestUsedTag::CreatePersister(TSqliteDMConnect* connection) const {
    return std::make_unique<TLatestUsedTagPersist>(connection);
}

std::unique_ptr<TSqlitePersist> TTagLink::CreatePersister(TSqliteDMConnect* connection) const {
    // Passes type_ so the persister opens the link table of this link's own kind.
    return std::make_unique<TTagLinkPersist>(connection, type_);
}

// Returns none when the tag is unattached or the search fails. Otherwise each row found is handed
// over as a TMicroContent attached to the tag's factory.
TObjectList<TMicroContent> TTag::GetItems(TMicroContentType type) {
    if (Factory() == nullptr) {
        return std::nullopt;
    }
    const TContentKindInfo& info = ContentKindInfo(type);
    auto persist = CreateContentPersist(type, Factory()->Connection());
    // Selects items whose eco_id appears in the link table's item column for any link row whose
    // tag is a tag row with this exact title, so every tag row sharing the title counts, not only
    // this one. The table and column names are lowercased.
    const QString condition =
        QLatin1String(" eco_id in (  select ") + QString::fromLatin1(info.linkColumn).toLower() +
        QLatin1String(" from ") + QString::fromLatin1(info.linkTable).toLower() +
        QLatin1String(" where tag in (select eco_id from tag where title = ") + SqlQuote(Title) +
        QLatin1String(")) ");
    auto found = persist->FindList(condition);
    if (!found) {
        return std::nullopt;
    }
    std::vector<std::unique_ptr<TMicroContent>> items;
    for (auto& object : *found) {
        // FindList yields base-class objects; release plus static_cast hands ownership to a
        // TMicroContent pointer, relying on the kind's content persister producing only that type.
        std::unique_ptr<TMicroContent> item(static_cast<TMicroContent*>(object.release()));
        // Attaching gives each item its own persister, so a caller can Save or Delete it directly.
        item->SetFactory(Factory());
        items.push_back(std::move(item));
    }
    return items;
}

TTagPersist::TTagPersist(TSqliteDMConnect* connection)
    : TPersist(connection, QStringLiteral("Tag"),
               Joined(Joined<TTag>({Col<TTag>::Text("Title", &TTag::Title),
                                    Col<TTag>::Text("Uri", &TTag::Uri),
                                    Col<TTag>::Flag("ForSystem", &TTag::ForSystem),
                                    Col<TTag>::Int("ViewCount", &TTag::ViewCount)},
                                   CounterColumns<TTag>({"DocCount", "PostCount", "ClipCount",
                                                         "PhotoCount", "FlashCount", "AudioCount",
                                                         "VideoCount", "ContentCount"})),
                      {Col<TTag>::Date("LastUsed", &TTag::LastUsed)})) {}

TTagGroupPersist::TTagGroupPersist(TSqliteDMConnect* connection)
    : TPersist(
          connection, QStringLiteral("TagGroup"),
          Joined(Joined<TTagGroup>({Col<TTagGroup>::Text("Title", &TTagGroup::Title),
                                    Col<TTagGroup>::Text("Uri", &TTagGroup::Uri)},
                                   CounterColumns<TTagGroup>(
                                       {"AudioCount", "ClipCount", "ContentCount", "DocCount",
                                        "FlashCount", "PhotoCount", "PostCount", "VideoCount"})),
                 {Col<TTagGroup>::Int("BlockCount", &TTagGroup::BlockCount)})) {}

TMemberTagPersist::TMemberTagPersist(TSqliteDMConnect* connection)
    : TPersist(
          connection, QStringLiteral("MemberTag"),
          Joined<TMemberTag>({Col<TMemberTag>::Ref("Owner", &TMemberTag::Owner),
                              Col<TMemberTag>::Ref("Tag", &TMemberTag::Tag)},
                             CounterColumns<TMemberTag>({"DocCount", "PostCount", "ClipCount",
                                                         "PhotoCount", "FlashCount", "AudioCount",
                                                         "VideoCount", "ContentCount"}))) {}

TLatestUsedTagPersist::TLatestUsedTagPersist(TSqliteDMConnect* connection)
    : TPersist(connection, QStringLiteral("LatestUsedTag"),
               {Col<TLatestUsedTag>::Ref("Tag", &TLatestUsedTag::Tag),
                Col<TLatestUsedTag>::Ref("Owner", &TLatestUsedTag::Owner)}) {}

TTagLinkPersist::TTagLinkPersist(TSqliteDMConnect* connection, TMicroContentType type)
    : TPersist(connection, QLatin1String(ContentKindInfo(type).linkTable),
               {Col<TTagLink>::Ref("Owner", &TTagLink::Owner),
                Col<TTagLink>::Ref("Tag", &TTagLink::Tag),
                Col<TTagLink>::Ref(ContentKindInfo(type).linkColumn, &TTagLink::Item),
                Col<TTagLink>::Flag("ForSystem", &TTagLink::ForSystem)})
    , type_(type) {}

void TTagLinkPersist::AfterLoad(TTagLink& link, const TAbstractCustomDataset&) {
    // An empty Tag leaves TagObject as NewObject made it, empty. Otherwise a fresh TTagPersist on
    // the same connection loads the tag, so each loaded link costs one extra query.
    if (!link.Tag.isEmpty()) {
        link.TagObject = TTagPersist(Connection()).ByEcoID(link.Tag);
    }
}

} // namespace tavlo
