#pragma once

#include <QString>

namespace tavlo {

class TavloApplication;
class TMicroContent;
class TPost;

// Stores an item as the editors do, in one transaction: its tags (links,
// counters, group), its time codes, its row and its place among the latest
// items. Raises on failure and then stores nothing.
void StoreItem(TavloApplication& app, TMicroContent& item, const QString& tagText,
               const QString& actingUserId);

// The same for a post that is new below a parent: it also gets the next
// sequence number among the parent's children.
void StoreNewPost(TavloApplication& app, TPost& post, const QString& tagText,
                  const QString& actingUserId);

} // namespace tavlo
