#include "db_connection.h"

#include <QCoreApplication>

namespace tavlo {

TSQLiteDatabase& TAbstractDBDMConnect::Database() const {
    if (!database_) {
        throw ESQLiteException(
            QCoreApplication::translate("TSqliteDMConnect", "The database is not open"));
    }
    return *database_;
}

bool TSqliteDMConnect::BeginTransaction() {
    Database().BeginTransaction();
    return true;
}

void TSqliteDMConnect::Commit() {
    Database().Commit();
}

void TSqliteDMConnect::Rollback() {
    Database().Rollback();
}

void TSqliteDMConnect::Reopen() {
    // Open the new file first, so that a failure keeps the old connection.
    auto database = std::make_unique<TSQLiteDatabase>(connectionString_);
    database_ = std::move(database);
}

} // namespace tavlo
