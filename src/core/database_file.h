#pragma once

#include <QByteArray>
#include <QString>

namespace tavlo {

// The script that creates every table of a new database, with its seed rows.
QByteArray SchemaScript();

// Creates the database file from the schema. The file is built under a
// temporary name in one transaction and renamed into place at the end, so an
// interrupted start never leaves a half-made database behind. Raises
// ESQLiteException (or ETavloError) on failure; an existing file is left as it is.
void CreateDatabaseFile(const QString& path);

} // namespace tavlo
