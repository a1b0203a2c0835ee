#include "work_item_set.h"

#include "core/sql_text.h"
#include "managers/micro_manager.h"

#include <QStringList>

#include <algorithm>

namespace tavlo {

namespace {

bool IsPlanKind(int kind) {
    return kind == nkActivity || kind == nkSubject;
}

// A blank number counts as 1.
qint64 SeqNumber(const MicroContentNode& node) {
    bool ok = false;
    const qint64 number = node.SeqNo.trimmed().toLongLong(&ok);
    return ok ? number : 1;
}

const std::vector<int> kNone;

bool IsBlank(const QString& text) {
    return std::all_of(text.begin(), text.end(), [](QChar c) { return c.isSpace(); });
}

// No upper-case letter and no space at either end.
bool IsLowerKey(const QString& key) {
    if (key.isEmpty()) {
        return true;
    }
    if (key.front().isSpace() || key.back().isSpace()) {
        return false;
    }
    return std::none_of(key.begin(), key.end(), [](QChar c) { return c.isUpper(); });
}

// The posts a search finds: by title, text (the notes' content and the
// activities' description) or category.
QString PostSearchCondition(const QString& search) {
    const QString pattern = SqlLikeContains(search.toLower());
    QStringList parts;
    for (const char* column : {"post.title", "post.content", "post.description", "cat.title"}) {
        parts.append(QLatin1String("(lower(") + QLatin1String(column) + QLatin1String(") like ") +
                     pattern + QLatin1Char(')'));
    }
    return QLatin1String(" (") + parts.join(QLatin1String(" or ")) + QLatin1String(") ");
}

} // namespace

void TWorkItems::Load(TMicroManager& manager, const QString& owner, const QString& actingUserId,
                      const QString& search) {
    items_.clear();
    TMicroManager* content = &manager;
    {
        const bool searched = !search.trimmed().isEmpty();
        const QString condition =
            searched ? PostSearchCondition(search.trimmed()) : QStringLiteral(" (1 = 1) ");
        if (auto posts = content->GetPostNodes(owner, ptWorkItems, condition, QString(), mtPost)) {
            items_ = std::move(*posts);
        }
        QString first;
        QString defaultOwner;
        for (const MicroContentNode& node : items_) {
            if (node.ParentId.trimmed().isEmpty()) {
                if (first.isEmpty()) {
                    first = node.EcoId;
                }
                defaultOwner = node.EcoId;
            }
        }
        if (!items_.empty()) {
            // One address book row, below the first top-level record.
            if (!first.isEmpty()) {
                content->AppendAddressBookNode(items_, owner, first, actingUserId);
            }
            content->AppendDocumentNodes(items_, defaultOwner, search, mtDoc, owner);
            content->AppendPhotoNodes(items_, defaultOwner, search, mtPhoto, owner);
            content->AppendAudioNodes(items_, defaultOwner, search, mtAudio, owner);
            content->AppendVideoNodes(items_, defaultOwner, search, mtVideo, owner);
            content->AppendFlashNodes(items_, defaultOwner, search, mtFlash, owner);
        }
    }
    Index(!search.trimmed().isEmpty());
}

void TWorkItems::Index(bool orphansAtTop) {
    const std::size_t count = items_.size();
    topLevel_.clear();
    children_.assign(count, {});
    planChildren_.assign(count, {});
    planParent_.assign(count, -1);
    byUnique_.clear();
    byEco_.clear();
    byEco_.reserve(static_cast<qsizetype>(count));
    // Keys are compared without regard to case; they are stored in lower case
    // as a rule, so the text is only copied when it is not.
    for (std::size_t i = 0; i < count; ++i) {
        const QString& eco = items_[i].EcoId;
        const QString key = IsLowerKey(eco) ? eco : eco.trimmed().toLower();
        if (!byEco_.contains(key)) {
            byEco_.insert(key, static_cast<int>(i));
        }
    }
    for (std::size_t i = 0; i < count; ++i) {
        const MicroContentNode& node = items_[i];
        if (IsBlank(node.ParentId)) {
            topLevel_.push_back(static_cast<int>(i));
            continue;
        }
        const int p = FindEco(node.ParentId);
        if (p < 0 && orphansAtTop && node.Kind != nkAddressBook) {
            topLevel_.push_back(static_cast<int>(i)); // a match whose parent did not match
            continue;
        }
        if (p < 0 || p == static_cast<int>(i)) {
            continue; // its parent is not loaded
        }
        children_[static_cast<std::size_t>(p)].push_back(static_cast<int>(i));
        if (IsPlanKind(node.Kind)) {
            planChildren_[static_cast<std::size_t>(p)].push_back(static_cast<int>(i));
            planParent_[i] = p;
        }
    }
    for (auto& children : planChildren_) {
        if (children.size() < 2) {
            continue;
        }
        std::stable_sort(children.begin(), children.end(), [this](int a, int b) {
            return SeqNumber(items_[static_cast<std::size_t>(a)]) <
                   SeqNumber(items_[static_cast<std::size_t>(b)]);
        });
    }
    planRow_.assign(count, -1);
    for (std::size_t row = 0; row < topLevel_.size(); ++row) {
        planRow_[static_cast<std::size_t>(topLevel_[row])] = static_cast<int>(row);
    }
    for (const auto& children : planChildren_) {
        for (std::size_t row = 0; row < children.size(); ++row) {
            planRow_[static_cast<std::size_t>(children[row])] = static_cast<int>(row);
        }
    }
}

const std::vector<int>& TWorkItems::ChildrenOf(int position) const {
    return position >= 0 && position < static_cast<int>(children_.size())
               ? children_[static_cast<std::size_t>(position)]
               : kNone;
}

const std::vector<int>& TWorkItems::PlanChildrenOf(int position) const {
    return position >= 0 && position < static_cast<int>(planChildren_.size())
               ? planChildren_[static_cast<std::size_t>(position)]
               : kNone;
}

std::vector<int> TWorkItems::Below(const QString& parentEcoId) const {
    std::vector<int> below;
    const QString parent = parentEcoId.trimmed();
    if (parent.isEmpty()) {
        return below;
    }
    for (std::size_t i = 0; i < items_.size(); ++i) {
        if (items_[i].ParentId.trimmed().compare(parent, Qt::CaseInsensitive) == 0) {
            below.push_back(static_cast<int>(i));
        }
    }
    return below;
}

int TWorkItems::FindUnique(const QString& uniqueId) const {
    // Made on first need: most loads are never asked.
    if (byUnique_.isEmpty() && !items_.empty()) {
        byUnique_.reserve(static_cast<qsizetype>(items_.size()));
        for (std::size_t i = 0; i < items_.size(); ++i) {
            byUnique_.insert(items_[i].UniqueId, static_cast<int>(i));
        }
    }
    return byUnique_.value(uniqueId, -1);
}

int TWorkItems::FindEco(const QString& ecoId) const {
    const auto found = byEco_.constFind(ecoId);
    if (found != byEco_.cend()) {
        return *found;
    }
    return IsLowerKey(ecoId) ? -1 : byEco_.value(ecoId.trimmed().toLower(), -1);
}

} // namespace tavlo
