#include "item_store.h"

#include "core/tavlo_application.h"
#include "managers/tag_manager.h"
#include "managers/time_code_manager.h"
#include "model/content_items.h"

namespace tavlo {

void StoreItem(TavloApplication& app, TMicroContent& item, const QString& tagText,
               const QString& actingUserId) {
    TTransactionGuard transaction(app.Factory()->Connection()->Database());
    if (!item.IsAttached()) {
        item.SetFactory(app.Factory());
    }
    item.Modified = QDateTime::currentDateTime();
    app.TagManager()->ProcessInputTags(tagText, actingUserId, item);
    AssignTimeCodes(app.Factory(), item, actingUserId);
    item.Save();
    app.LatestManager()->RecordLatestPost(item);
    transaction.Commit();
}

void StoreNewPost(TavloApplication& app, TPost& post, const QString& tagText,
                  const QString& actingUserId) {
    TTransactionGuard transaction(app.Factory()->Connection()->Database());
    post.TavloSeqNo = QString::number(
        app.ConnectionManager()->NextSeqNo(QStringLiteral("post"), post.ParentPost));
    StoreItem(app, post, tagText, actingUserId);
    transaction.Commit();
}

} // namespace tavlo
