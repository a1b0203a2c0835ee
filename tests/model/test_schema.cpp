/*
 * Checks the schema a new database is created with. It covers the table count, the five common
 * columns every table begins with, and the eco_type row giving each table its type code. It also
 * checks the declared types of columns read as numbers, flags, dates or text, the indexes behind
 * frequent look-ups, and the seed rows. The Schema fixture adds Tables, which lists table names
 * from sqlite_master in name order.
 */
#include "core/sql_text.h"

#include "support/test_support.h"

#include <gtest/gtest.h>

using namespace tavlo;

namespace {

class Schema : public test::DatabaseFixture {
protected:
    QStringList Tables() {
        QStringList names;
        auto table =
            Db().GetTable("select name from sqlite_master where type = 'table' order by name");
        for (; !table->AtEnd(); table->MoveNext()) {
            names.append(table->ValueAsText(0));
        }
        return names;
    }
};

} // namespace

TEST_F(Schema, EveryTableStartsWithTheCommonColumnsAndHasItsTypeCode) {
    const QStringList tables = Tables();
    // 42 tables less eco_type itself leaves 41. With 41 rows and 41 distinct codes in eco_type,
    // each other table has exactly one code.
    ASSERT_EQ(tables.size(), 42);
    EXPECT_EQ(Text(QStringLiteral("pragma integrity_check")), QStringLiteral("ok"));
    EXPECT_EQ(Count(QStringLiteral("select count(*) from eco_type")), 41);
    EXPECT_EQ(Count(QStringLiteral("select count(distinct eco_type) from eco_type")), 41);

    const QStringList common =
        test::Strings({"ECO_ID", "ECO_TYPE", "CREATED", "UNIQUEID", "MODIFIED"});
    for (const QString& name : tables) {
        if (name == QLatin1String("eco_type")) {
            continue;
        }
        EXPECT_EQ(Count(QStringLiteral("select count(*) from eco_type where classname = ") +
                        SqlQuote(name)),
                  1)
            << name.toStdString();
        auto columns = Db().GetTable("pragma table_info(" + name.toUtf8() + ")");
        QStringList first;
        // Reads at most the first five rows of table_info. Column 1 is the column name,
        // upper-cased so that spellings such as Created and CREATED both match.
        for (int i = 0; i < 5 && !columns->AtEnd(); ++i, columns->MoveNext()) {
            first.append(columns->ValueAsText(1).toUpper());
        }
        EXPECT_EQ(first, common) << name.toStdString();
        // Every find by UniqueID is an index look-up.
        const QString plan = Db().GetTable("explain query plan select * from " + name.toUtf8() +
                                           " where UniqueID = 'x'")
                                 ->ValueAsText(3);
        // Column 3 of explain query plan output is its detail text, which names the index when the
        // look-up uses one.
        EXPECT_TRUE(plan.contains(QStringLiteral("USING INDEX"))) << name.toStdString();
    }
}

TEST_F(Schema, ColumnsReadAsNumbersAreDeclaredSoAndTheQueriedOnesAreIndexed) {
    const struct {
        const char* table;
        const char* column;
        const char* type;
    } declared[] = {
        {"Tag", "PostCount", "INTEGER"},          {"SubjectCategory", "FORMEMBERROOT", "BOOLEAN"},
        {"Post", "Created", "DATETIME"},          {"Post", "TavloSeqNo", "TEXT"},
        {"Post", "IsPublished", "BOOLEAN"},       {"Member", "VIEWCOUNT", "INTEGER"},
        {"TavloFile", "FileSize", "INTEGER"},     {"SystemOption", "NEXTMEMBERNO", "TEXT"},
        {"RepeatItem", "SUNDAYRECUR", "BOOLEAN"}, {"ContactPhone", "DisplayOrder", "INTEGER"},
    };
    for (const auto& d : declared) {
        EXPECT_EQ(
            Text(QStringLiteral("select type from pragma_table_info(%1) where name = %2")
                     .arg(SqlQuote(QLatin1String(d.table)), SqlQuote(QLatin1String(d.column)))),
            QLatin1String(d.type))
            << d.table << "." << d.column;
    }

    const struct {
        const char* table;
        const char* column;
    } indexed[] = {{"Post", "Owner"},
                   {"Post", "ParentPost"},
                   {"Post", "SubjectCategory"},
                   {"PostTag", "Post"},
                   {"DocTags", "Tag"},
                   {"Tag", "Title"},
                   {"SubjectCategory", "Parent"},
                   {"Document", "SubjectCategory"},
                   {"TransferLog", "ContentId"},
                   {"Contact", "CONTACTGROUP"},
                   {"Member", "DISPLAYNAME"}};
    for (const auto& i : indexed) {
        // The same query-plan check as for UniqueID, now for an equality test on each listed
        // column.
        const QString plan = Db().GetTable(QByteArray("explain query plan select * from ") +
                                           i.table + " where " + i.column + " = 'x'")
                                 ->ValueAsText(3);
        EXPECT_TRUE(plan.contains(QStringLiteral("USING INDEX"))) << i.table << "." << i.column;
    }
}

TEST_F(Schema, SeedRowsComeWithTheDatabase) {
    // The BlogServiceAccount seed row must have its fixed ECO_ID, a UserName ending in
    // @example.com and a BlogServiceType that names an existing BlogServiceType row.
    EXPECT_EQ(Count(QStringLiteral(
                  "select count(*) from BlogServiceAccount where ECO_ID = "
                  "'d43bbb6eeee84cb09d059aa58a8aabb0'"
                  " and UserName like '%@example.com' and BlogServiceType in (select ECO_ID from "
                  "BlogServiceType)")),
              1);
    EXPECT_GE(Count(QStringLiteral("select count(*) from BlogServiceType")), 1);
    EXPECT_EQ(
        Count(QStringLiteral("select count(*) from ResourceType where TypeCode in"
                             " ('post','doc','clip','photo','flash','audio','video','contact')")),
        8);
    EXPECT_EQ(Text(QStringLiteral("select NEXTMEMBERNO from SystemOption")),
              QStringLiteral("1001"));
    // Seed rows carry their table's type code.
    EXPECT_EQ(
        Count(QStringLiteral(
            "select count(*) from ResourceType r join eco_type e on e.classname = 'ResourceType'"
            " where r.ECO_TYPE <> e.eco_type")),
        0);
}
