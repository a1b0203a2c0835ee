#pragma once

#include <QString>

namespace tavlo {

class DbConnectionManager;
class TLatestManager;
class TMicroContent;
class TPersistFactory;
class TPost;
class TTagManager;

// The one way an item is stored, by the editors and the command line alike.
class TItemStore {
public:
    TItemStore(TPersistFactory& factory, DbConnectionManager& connections, TTagManager& tags,
               TLatestManager& latest)
        : factory_(factory)
        , connections_(connections)
        , tags_(tags)
        , latest_(latest) {}

    // Stores an item in one transaction: its tags (links, counters, group),
    // its time codes, its row and, for a post, its place among the latest items. Raises on
    // failure and then stores nothing.
    void StoreItem(TMicroContent& item, const QString& tagText, const QString& actingUserId);

    // The same for a post that is new below a parent: it also gets the next
    // sequence number among the parent's children.
    void StoreNewPost(TPost& post, const QString& tagText, const QString& actingUserId);

private:
    TPersistFactory& factory_;
    DbConnectionManager& connections_;
    TTagManager& tags_;
    TLatestManager& latest_;
};

} // namespace tavlo
