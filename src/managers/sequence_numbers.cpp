#include "sequence_numbers.h"

#include "core/db_connection_manager.h"
#include "core/sql_text.h"
#include "core/sqlite_database.h"

#include <algorithm>
#include <exception>

namespace tavlo {

namespace {

const QString kTable = QStringLiteral("post");

void SetSeqNo(DbConnectionManager& manager, const QString& uniqueId, int number) {
    manager.Execute(QLatin1String(" update ") + kTable + QLatin1String(" set tavloseqno = ") +
                    SqlQuote(QString::number(number)) + QLatin1String(" where uniqueid = ") +
                    SqlQuote(uniqueId));
}

// Runs one pass over the rows of `select`; `body` numbers them. Nothing to do
// opens no transaction; an error rolls the whole pass back.
template <typename Body>
bool RunPass(DbConnectionManager& manager, const QString& select, Body body) {
    try {
        const auto rows = manager.OpenQuery(select);
        if (rows->RowCount() == 0) {
            return true;
        }
        TTransactionGuard transaction(manager.GetConnection()->Database());
        body(*rows);
        transaction.Commit();
        return true;
    } catch (const std::exception&) {
        // Left unreported by design: the numbers stay as they were.
        return false;
    }
}

} // namespace

TSeqNoOutcome UpdateRecordSeqNo(DbConnectionManager& manager) {
    TSeqNoOutcome outcome;
    int children = 0;
    outcome.childrenPassOk =
        RunPass(manager,
                QLatin1String("select eco_id, uniqueid, tavloseqno, parentpost from ") + kTable +
                    QLatin1String(" where posttype = 'T' order by created "),
                [&](TSQLiteTable& parents) {
                    const int idColumn = parents.GetFieldIndex(QStringLiteral("eco_id"));
                    for (parents.MoveTo(0); !parents.AtEnd(); parents.MoveNext()) {
                        const auto kids = manager.OpenQuery(
                            QLatin1String("select uniqueid, tavloseqno from ") + kTable +
                            QLatin1String(" where parentpost = (") +
                            SqlQuote(parents.ValueAsText(idColumn)) +
                            QLatin1String(") and (posttype = 'T') order by created "));
                        int number = 0;
                        if (kids->RowCount() == 0) {
                            continue; // an empty result has no columns to look up
                        }
                        const int uidColumn = kids->GetFieldIndex(QStringLiteral("uniqueid"));
                        for (kids->MoveTo(0); !kids->AtEnd(); kids->MoveNext()) {
                            SetSeqNo(manager, kids->ValueAsText(uidColumn), ++number);
                        }
                        children += number;
                    }
                });
    outcome.childrenNumbered = outcome.childrenPassOk ? children : 0;

    int roots = 0;
    outcome.rootPassOk =
        RunPass(manager,
                QLatin1String("select eco_id, uniqueid, tavloseqno, parentpost from ") + kTable +
                    QLatin1String(" where ((trim(parentpost) = '') or (parentpost is null)) and "
                                  "(posttype = 'T') order by created "),
                [&](TSQLiteTable& rows) {
                    const int uidColumn = rows.GetFieldIndex(QStringLiteral("uniqueid"));
                    for (rows.MoveTo(0); !rows.AtEnd(); rows.MoveNext()) {
                        SetSeqNo(manager, rows.ValueAsText(uidColumn), ++roots);
                    }
                });
    outcome.rootsNumbered = outcome.rootPassOk ? roots : 0;
    return outcome;
}

qint64 SeqNoValue(const QString& text) {
    bool ok = false;
    const qint64 value = text.trimmed().toLongLong(&ok);
    return ok ? std::max<qint64>(value, 1) : 1;
}

qint64 NextFreeSeqNo(TSQLiteDatabase& db, const QString& parentId, const QString& ownerId) {
    // Counted as SeqNoValue counts, so that the new number sorts last.
    const auto rows = db.GetTable(
        (QLatin1String("select max(max(1, coalesce(cast(tavloseqno as integer), 1))) from ") +
         kTable + QLatin1String(" where coalesce(trim(parentpost), '') = ") +
         SqlQuote(parentId.trimmed()) + QLatin1String(" and owner = ") + SqlQuote(ownerId))
            .toUtf8());
    if (rows->RowCount() == 0) {
        return 1;
    }
    rows->MoveTo(0);
    return rows->IsNull(0) ? 1 : rows->ValueAsInteger(0) + 1;
}

void EnsureSequenceIndexes(TSQLiteDatabase& db) {
    // The next number below a parent, for any member (the editors' and the
    // command line's new posts), and the post found below a given parent.
    // The next number among one member's items below a parent, and the items
    // beside one in the plan, are found by ix_post_member_seqno_below, made
    // with the list index.
    db.ExecSQL("CREATE INDEX IF NOT EXISTS ix_post_seqno_below ON Post (trim(ParentPost), "
               "cast(TavloSeqNo as integer))");
}

void SortBySeqNo(std::vector<std::unique_ptr<TPost>>& posts) {
    std::stable_sort(posts.begin(), posts.end(), [](const auto& a, const auto& b) {
        const qint64 left = SeqNoValue(a->TavloSeqNo);
        const qint64 right = SeqNoValue(b->TavloSeqNo);
        if (left != right) {
            return left < right;
        }
        if (a->Created != b->Created) {
            return a->Created < b->Created;
        }
        return a->ECO_ID < b->ECO_ID;
    });
}

} // namespace tavlo
