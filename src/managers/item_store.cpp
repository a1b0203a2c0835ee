#include "item_store.h"

#include "core/db_connection_manager.h"
#include "managers/latest_manager.h"
#include "managers/tag_manager.h"
#include "managers/time_code_manager.h"
#include "model/content_items.h"

namespace tavlo {

void TItemStore::StoreItem(TMicroContent& item, const QString& tagText,
                           const QString& actingUserId) {
    TTransactionGuard transaction(factory_.Database());
    if (!item.IsAttached()) {
        item.SetFactory(&factory_);
    }
    item.Modified = QDateTime::currentDateTime();
    tags_.ProcessInputTags(tagText, actingUserId, item);
    AssignTimeCodes(&factory_, item, actingUserId);
    item.Save();
    // The latest items are posts: a document or a photo would only take a place
    // in the short list that no post view can show.
    if (item.ContentType() == mtPost) {
        latest_.RecordLatestPost(item);
    }
    transaction.Commit();
}

void TItemStore::StoreNewPost(TPost& post, const QString& tagText, const QString& actingUserId) {
    TTransactionGuard transaction(factory_.Database());
    post.TavloSeqNo =
        QString::number(connections_.NextSeqNo(QStringLiteral("post"), post.ParentPost));
    StoreItem(post, tagText, actingUserId);
    transaction.Commit();
}

} // namespace tavlo
