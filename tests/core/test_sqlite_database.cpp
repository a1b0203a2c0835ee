#include "core/sql_text.h"
#include "core/sqlite_database.h"

#include "support/test_support.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace tavlo;

namespace {

class SqliteDatabase : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(dir.isValid());
        db = std::make_unique<TSQLiteDatabase>(dir.filePath(QStringLiteral("t.s3db")));
        // One column per declared kind: integer, boolean, real, varchar, datetime, blob and
        // numeric; later tests read each back through the matching ValueAs call.
        db->ExecSQL("create table t (i INTEGER, b BOOLEAN, f REAL, s VARCHAR(10), d DATETIME,"
                    " x BLOB, n numeric)");
    }

    // Only ESQLiteException is caught; any other exception escapes and fails the test.
    QString MessageOf(const std::function<void()>& action) {
        try {
            action();
        } catch (const ESQLiteException& e) {
            return e.Message();
        }
        return QStringLiteral("<no error>");
    }

    QTemporaryDir dir;
    std::unique_ptr<TSQLiteDatabase> db;
};

} // namespace

TEST(SqliteErrorText, KnownCodesKeepTheirTextsAndUnknownOnesNameTheCode) {
    EXPECT_EQ(SQLiteErrorText(0), QStringLiteral("Successful result"));
    EXPECT_EQ(SQLiteErrorText(1), QStringLiteral("SQL error or missing database"));
    EXPECT_EQ(SQLiteErrorText(19), QStringLiteral("Abort due to contraint violation"));
    EXPECT_EQ(SQLiteErrorText(26), QStringLiteral("File opened that is not a database file"));
    EXPECT_EQ(SQLiteErrorText(101), QStringLiteral("sqlite3_step() has finished executing"));
    // This code has no text of its own, so the message names the number in quotes.
    EXPECT_EQ(SQLiteErrorText(27), QStringLiteral("Unknown SQLite Error Code \"27\""));
}

TEST_F(SqliteDatabase, SyntaxErrorNamesCodeTextStatementAndSqliteMessage) {
    const QString message = MessageOf([&] { db->ExecSQL("selec 1"); });
    // The parts are separated by carriage returns: a heading, the code with its text, then the
    // statement in quotes followed by SQLite's own message.
    EXPECT_TRUE(message.startsWith(QStringLiteral("Error executing SQL.\rError [1]: "
                                                  "SQL error or missing database.\r\"selec 1\": ")))
        << message.toStdString();
    EXPECT_TRUE(message.contains(QStringLiteral("syntax error")));
}

TEST_F(SqliteDatabase, StatementErrorsOfEachStep) {
    db->ExecSQL("create table u (k TEXT PRIMARY KEY)");
    db->ExecSQL("insert into u values ('a')");
    // Preparing succeeds and only the step fails on the duplicate key, so the heading is the
    // statement one, with code 19.
    EXPECT_TRUE(MessageOf([&] { db->ExecSQL("insert into u values ('a')"); })
                    .startsWith(QStringLiteral("Error executing SQL statement.\rError [19]: "
                                               "Abort due to contraint violation.\r")));
    // An empty line (as an update script may hold) prepares no statement.
    EXPECT_EQ(MessageOf([&] { db->ExecSQL(""); }),
              QStringLiteral("Could not prepare SQL statement"));
    // Blank text compiles to no statement, which is reported alone, without a code.
    EXPECT_EQ(MessageOf([&] { db->GetTable("   "); }),
              QStringLiteral("Could not prepare SQL statement"));
}

TEST_F(SqliteDatabase, ErrorsQuoteTheStatementsStartButNotTheUsersText) {
    db->ExecSQL("create table u (k TEXT PRIMARY KEY, body TEXT)");
    // A literal of more than 500 characters, quoted so that it reaches SQLite intact.
    const QByteArray insert =
        "insert into u (k, body) values ('a', " +
        SqlQuote(QStringLiteral("my private diary ") + QString(500, QLatin1Char('x'))).toUtf8() +
        ")";
    // The first insert succeeds; running it again fails on the primary key.
    db->ExecSQL(insert);
    const QString message = MessageOf([&] { db->ExecSQL(insert); });
    // The quoted statement is cut before its first literal and ends in ..., so the user's text
    // stays out of the message.
    EXPECT_TRUE(message.contains(QStringLiteral("\"insert into u (k, body) values (...\"")))
        << message.toStdString();
    EXPECT_FALSE(message.contains(QStringLiteral("diary")));
    // A long statement without literals is cut as well.
    const QByteArray wide = "select " + QByteArray(300, '1') + " from nowhere";
    // 300 digits and no quotes: the quoted part is still cut, and the message stays under 200
    // characters.
    EXPECT_LT(MessageOf([&] { db->GetTable(wide); }).size(), 200);
}

TEST_F(SqliteDatabase, ValuesAreHeldByTheDeclaredKindOfTheirColumn) {
    db->ExecSQL(
        "insert into t values (42, 1, 2.5, 'caf\xC3\xA9 \xE4\xB8\xAD', '2012-03-04 05:06:07',"
        " x'00ff10', 7)");
    // The program writes '' for an absent number: it reads back as 0.
    db->ExecSQL("insert into t values ('', '', NULL, NULL, NULL, x'', NULL)");
    auto table = db->GetTable("select * from t");
    ASSERT_EQ(table->RowCount(), 2);
    ASSERT_EQ(table->ColumnCount(), 7);
    // Field names come back in upper case.
    EXPECT_EQ(table->FieldNames(), test::Strings({"I", "B", "F", "S", "D", "X", "N"}));

    EXPECT_EQ(table->ValueAsInteger(0), 42);
    EXPECT_EQ(table->ValueAsText(0), QStringLiteral("42"));
    EXPECT_EQ(table->ValueAsFloat(0), 42.0);
    EXPECT_EQ(table->ValueAsInteger(2), 2); // a float truncates toward zero
    EXPECT_EQ(table->ValueAsText(2), QStringLiteral("2.5"));
    EXPECT_EQ(table->ValueAsText(3), QString::fromUtf8("caf\xC3\xA9 \xE4\xB8\xAD"));
    EXPECT_EQ(table->ValueAsText(4), QStringLiteral("2012-03-04 05:06:07"));
    EXPECT_EQ(table->ValueAsBlob(5), QByteArray("\x00\xff\x10", 3));
    // The numeric column's 7 can be read as a float too.
    EXPECT_EQ(table->ValueAsFloat(6), 7.0);

    const auto message = [&](auto action) {
        try {
            action();
        } catch (const ESQLiteException& e) {
            return e.Message();
        }
        return QString();
    };
    // Reading text as a number, a date as a float or text as a blob throws instead of converting.
    EXPECT_EQ(message([&] { table->ValueAsInteger(3); }),
              QStringLiteral("Not an integer or numeric field"));
    EXPECT_EQ(message([&] { table->ValueAsFloat(4); }),
              QStringLiteral("Not an integer or numeric field"));
    EXPECT_EQ(message([&] { table->ValueAsBlob(3); }), QStringLiteral("Not a Blob field"));

    ASSERT_TRUE(table->MoveNext());
    EXPECT_EQ(table->ValueAsInteger(0), 0);
    // The boolean column's '' also reads as the text 0.
    EXPECT_EQ(table->ValueAsText(1), QStringLiteral("0"));
    // NULL reads as 0.0 when asked for as a float; IsNull still tells it apart.
    EXPECT_TRUE(table->IsNull(2));
    EXPECT_EQ(table->ValueAsFloat(2), 0.0);
    EXPECT_EQ(table->ValueAsText(3), QString());
    EXPECT_TRUE(table->ValueAsBlob(5).isNull()); // an empty blob is none
    EXPECT_EQ(table->ValueAsBlobText(5), QString());

    // Moving past the last row returns true once and sets AtEnd; moving again returns false, and
    // any read then throws.
    EXPECT_TRUE(table->MoveNext());
    EXPECT_TRUE(table->AtEnd());
    EXPECT_FALSE(table->MoveNext());
    EXPECT_EQ(message([&] { table->ValueAsText(0); }), QStringLiteral("Table is at End of File"));
}

TEST_F(SqliteDatabase, ExpressionColumnsTakeTheKindOfTheirValue) {
    auto table =
        db->GetTable("select 1 + 1 as two, 'a' || 'b' as ab, 1.5 * 2 as three, max(i) as m from t");
    ASSERT_EQ(table->RowCount(), 1);
    // With no declared type, each column's kind follows its value: 2 is Integer, 'ab' is Text and
    // 3.0 is Float.
    EXPECT_EQ(table->ColumnKind(0), TSQLiteTable::FieldKind::Integer);
    EXPECT_EQ(table->ColumnKind(1), TSQLiteTable::FieldKind::Text);
    EXPECT_EQ(table->ColumnKind(2), TSQLiteTable::FieldKind::Float);
    EXPECT_EQ(table->ValueAsInteger(0), 2);
    EXPECT_EQ(table->ValueAsText(1), QStringLiteral("ab"));
    EXPECT_TRUE(table->IsNull(3));
    EXPECT_EQ(table->ValueAsInteger(3), 0);
}

TEST_F(SqliteDatabase, FieldLookupIgnoresCaseAndReportsMissingFields) {
    auto empty = db->GetTable("select i from t");
    EXPECT_EQ(empty->RowCount(), 0);
    EXPECT_TRUE(empty->AtEnd());
    // On an empty result, a failed lookup names the field and adds that the dataset is empty.
    EXPECT_EQ(MessageOf([&] { empty->GetFieldIndex(QStringLiteral("ECO_ID")); }),
              QStringLiteral("Field ECO_ID Not found. Empty dataset"));

    db->ExecSQL("insert into t (i, s) values (1, 'x')");
    auto table = db->GetTable("select i, s as Title from t");
    // Aliases count, so s is found as title, in any case.
    EXPECT_EQ(table->GetFieldIndex(QStringLiteral("title")), 1);
    EXPECT_EQ(table->GetFieldIndex(QStringLiteral("I")), 0);
    EXPECT_EQ(MessageOf([&] { table->GetFieldIndex(QStringLiteral("nope")); }),
              QStringLiteral("Field not found in dataset: nope"));
}

TEST_F(SqliteDatabase, QuotedTextIsStoredAsTypedAndNeverChangesTheStatement) {
    // Quotes of both kinds, text that would end the statement if it were not quoted, LIKE
    // wildcards, non-ASCII text and an empty string.
    const QStringList samples = {
        QStringLiteral("O'Brien's \"notes\""), QStringLiteral("'; drop table t; --"),
        QStringLiteral("100% _done_"),
        QString::fromUtf8("\xE4\xB8\xAD\xE6\x96\x87\xE7\xAC\x94\xE8\xAE\xB0"), QString()};
    for (const QString& text : samples) {
        db->ExecSQL(
            (QStringLiteral("insert into t (s) values (") + SqlQuote(text) + QLatin1Char(')'))
                .toUtf8());
    }
    auto table = db->GetTable("select s from t");
    ASSERT_EQ(table->RowCount(), samples.size());
    for (const QString& text : samples) {
        // Rows are read in insertion order, each exactly as typed.
        EXPECT_EQ(table->ValueAsText(0), text);
        table->MoveNext();
    }
    auto found = db->GetTable(
        (QStringLiteral("select count(*) from t where s = ") + SqlQuote(samples[1])).toUtf8());
    // The quoted text also works as a comparison value and matches its one row.
    EXPECT_EQ(found->ValueAsInteger(0), 1);
}

TEST_F(SqliteDatabase, TransactionsOpenOnceCommitAndRollBack) {
    db->BeginTransaction();
    EXPECT_TRUE(db->IsTransactionOpen());
    // A nested BeginTransaction is refused; TTransactionGuard is the way to join a transaction
    // that is already open.
    EXPECT_EQ(MessageOf([&] { db->BeginTransaction(); }),
              QStringLiteral("Transaction already open"));
    db->ExecSQL("insert into t (i) values (1)");
    // A failing statement leaves the transaction as it was.
    EXPECT_NE(MessageOf([&] { db->ExecSQL("insert into nowhere values (1)"); }),
              QStringLiteral("<no error>"));
    // The failed insert threw, but the transaction stays open, so the earlier row can still be
    // rolled back.
    EXPECT_TRUE(db->IsTransactionOpen());
    db->Rollback();
    EXPECT_FALSE(db->IsTransactionOpen());
    EXPECT_EQ(db->GetTable("select count(*) from t")->ValueAsInteger(0), 0);

    db->BeginTransaction();
    db->ExecSQL("insert into t (i) values (2)");
    db->Commit();
    EXPECT_FALSE(db->IsTransactionOpen());
    EXPECT_EQ(db->GetTable("select count(*) from t")->ValueAsInteger(0), 1);
    // RowsChanged still gives the 1 from the insert; neither the commit nor the count query
    // changed it.
    EXPECT_EQ(db->RowsChanged(), 1);
}

TEST_F(SqliteDatabase, TransactionGuardJoinsAnOpenTransactionAndRollsBackWhenLeftEarly) {
    try {
        // No transaction is open, so the outer guard begins one and owns it.
        TTransactionGuard outer(*db);
        db->ExecSQL("insert into t (i) values (1)");
        {
            TTransactionGuard inner(*db); // a caller that already holds one
            EXPECT_FALSE(inner.OwnsTransaction());
            db->ExecSQL("insert into t (i) values (2)");
            // Committing a guard that does not own the transaction leaves it open for the outer
            // guard.
            inner.Commit();
        }
        EXPECT_TRUE(db->IsTransactionOpen());
        // Leaving by exception destroys the outer guard before it commits, which rolls back both
        // inserts.
        throw std::runtime_error("interrupted");
    } catch (const std::runtime_error&) {
    }
    EXPECT_FALSE(db->IsTransactionOpen());
    EXPECT_EQ(db->GetTable("select count(*) from t")->ValueAsInteger(0), 0);

    {
        TTransactionGuard guard(*db);
        db->ExecSQL("insert into t (i) values (3)");
        // Committed before the scope ends, so the row stays.
        guard.Commit();
    }
    EXPECT_EQ(db->GetTable("select count(*) from t")->ValueAsInteger(0), 1);
}

TEST_F(SqliteDatabase, OpenFailureAndSynchronisedPragma) {
    const QString missing = dir.filePath(QStringLiteral("no/such/folder/x.s3db"));
    try {
        // Opening a file in a missing folder throws from the constructor, and the message names
        // the path in quotes.
        TSQLiteDatabase bad(missing);
        FAIL() << "opened a file in a missing folder";
    } catch (const ESQLiteException& e) {
        EXPECT_TRUE(e.Message().startsWith(
            QStringLiteral("Failed to open database \"%1\" : ").arg(missing)))
            << e.Message().toStdString();
    }

    QStringList seen;
    db->OnQuery = [&seen](const QString& sql) { seen.append(sql); };
    db->SetSynchronised(false); // already false: nothing runs
    db->SetSynchronised(true);
    db->SetSynchronised(false);
    EXPECT_EQ(seen, test::Strings({"PRAGMA synchronous = ON;", "PRAGMA synchronous = OFF;"}));
}

TEST_F(SqliteDatabase, AFullDiskIsReportedAsSuchAlsoByWhatFollowsInTheTransaction) {
    db->ExecSQL("create table big (v TEXT)");
    // The file may not grow: as a full disk would have it.
    const qint64 pages = db->GetTable("PRAGMA page_count")->ValueAsInteger(0);
    // One page of headroom above the current size, so a 200000-character row cannot fit.
    db->GetTable(QStringLiteral("PRAGMA max_page_count = %1").arg(pages + 1).toUtf8());
    const QString full = QStringLiteral("The disk is full");
    TTransactionGuard transaction(*db);
    // A savepoint inside the guard's transaction, named so that it can be rolled back to below.
    db->ExecSQL("SAVEPOINT item");
    const QString insert = MessageOf([&] {
        db->ExecSQL(QStringLiteral("insert into big values (%1)")
                        .arg(SqlQuote(QString(200000, QLatin1Char('x'))))
                        .toUtf8());
    });
    // The message leads with the disk-full text and still carries the code.
    EXPECT_TRUE(insert.startsWith(full)) << insert.toStdString();
    EXPECT_TRUE(insert.contains(QStringLiteral("Error [13]"))) << insert.toStdString();
    // Taking the item back works, or says why it cannot: never "no such savepoint".
    const QString rollback = MessageOf([&] {
        db->ExecSQL("ROLLBACK TO item");
        db->ExecSQL("RELEASE item");
    });
    // Rolling back to the savepoint either works or fails with an error that also reads as a full
    // disk.
    EXPECT_TRUE(rollback == QStringLiteral("<no error>") || rollback.startsWith(full))
        << rollback.toStdString();
    // Either way, no row reached big.
    EXPECT_EQ(test::CountOf(*db, QStringLiteral("select count(*) from big")), 0);
}
