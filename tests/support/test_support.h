#pragma once

#include "core/db_connection.h"
#include "core/sqlite_database.h"

#include <QByteArrayList>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <memory>
#include <ostream>

// Readable QString values in failure messages.
inline void PrintTo(const QString& text, std::ostream* out) {
    *out << '"' << text.toStdString() << '"';
}

namespace tavlo::test {

// The first column of the first row of a query: a count, a single value.
qint64 CountOf(TSQLiteDatabase& db, const QString& sql);
QString TextOf(TSQLiteDatabase& db, const QString& sql);
// SQLite's plan for a statement, one step a line: which index serves it.
QString QueryPlanOf(TSQLiteDatabase& db, const QString& sql);

// A temporary folder and a fresh database built from the schema in it.
class DatabaseFixture : public ::testing::Test {
protected:
    void SetUp() override;

    QString Path(const QString& name) const { return dir.filePath(name); }
    TSQLiteDatabase& Db() { return connection->Database(); }
    qint64 Count(const QString& sql) { return CountOf(Db(), sql); }
    QString Text(const QString& sql) { return TextOf(Db(), sql); }
    // Every statement the connection runs from now on.
    QStringList& RecordStatements();

    QTemporaryDir dir;
    std::unique_ptr<TSqliteDMConnect> connection;
    QStringList statements;
};

// UTF-8 literals as strings, so that expected lists and tables of cases
// stay plain literals.
QStringList Strings(const QByteArrayList& texts);

// Writes a file (making its folder); the bytes as given.
void WriteFile(const QString& path, const QByteArray& bytes);
QByteArray ReadFile(const QString& path);

// A one-page PDF whose only text is the given line (Helvetica, ASCII).
QByteArray MakePdf(const QByteArray& line);

} // namespace tavlo::test
