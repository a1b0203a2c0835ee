/*
 * Records a post among the latest ones in one transaction. A post already listed only gets a new
 * Modified time; an unlisted post gets a row only while the table holds fewer than kMaxRows rows.
 */
#include "latest_manager.h"

#include "core/sql_text.h"
#include "model/content_items.h"
#include "model/stored_files.h"

namespace tavlo {

void TLatestManager::RecordLatestPost(const TMicroContent& item) {
    TSqliteDMConnect* connection = factory_->Connection();
    TTransactionGuard transaction(connection->Database());
    TLatestPostPersist persist(connection);
    auto latest = persist.Find(QLatin1String(" POST = ") + SqlQuote(item.ECO_ID));
    if (latest) {
        latest->Modified = QDateTime::currentDateTime();
        persist.Save(*latest);
    } else {
        const auto count =
            persist.OpenQuery(QStringLiteral(" select count(eco_id) eco_count from latestpost "));
        // The count covers every owner's rows, not the item's owner. Once 50 rows exist, new posts
        // are no longer added, and this method removes none.
        if (count->ValueAsInteger(0) < kMaxRows) {
            TLatestPost row;
            row.Owner = item.Owner;
            row.Post = item.ECO_ID;
            persist.Save(row);
        }
    }
    transaction.Commit();
}

} // namespace tavlo
