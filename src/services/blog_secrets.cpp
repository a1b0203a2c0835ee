#include "blog_secrets.h"

#include "core/secret_store.h"
#include "core/sql_text.h"
#include "core/sqlite_database.h"

#include <QList>
#include <QPair>

namespace tavlo {

int MoveBlogPasswordsToStore(TSQLiteDatabase& db, ISecretStore& store) {
    if (!store.Available()) {
        return 0;
    }
    QList<QPair<QString, QString>> clear;
    {
        const auto rows = db.GetTable(QByteArrayLiteral(
            "SELECT ECO_ID, UserPassword FROM BlogServiceAccount "
            "WHERE COALESCE(UserPassword, '') <> '' AND COALESCE(Member, '') <> ''"));
        for (int row = 0; row < rows->RowCount(); ++row) {
            rows->MoveTo(row);
            clear.append({rows->ValueAsText(0), rows->ValueAsText(1)});
        }
    }
    if (clear.isEmpty()) {
        return 0;
    }
    // The store first, outside the transaction: it may ask a person to unlock it.
    for (const auto& [id, password] : std::as_const(clear)) {
        store.Write(BlogPasswordKey(id), password);
    }
    TTransactionGuard transaction(db);
    int moved = 0;
    for (const auto& [id, password] : std::as_const(clear)) {
        // A password changed meanwhile stays where it is, for the next start.
        db.ExecSQL(QStringLiteral("UPDATE BlogServiceAccount SET UserPassword = '' "
                                  "WHERE ECO_ID = %1 AND UserPassword = %2")
                       .arg(SqlQuote(id), SqlQuote(password))
                       .toUtf8());
        moved += db.RowsChanged();
    }
    transaction.Commit();
    return moved;
}

} // namespace tavlo
