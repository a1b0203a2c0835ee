/*
 * Tests the table persisters against a scratch Sample table and against the seeded SystemOption
 * row. TSample and TSamplePersist give one column of each kind the Col helpers offer. The Persist
 * fixture creates the matching table, registers its type code and gives the factory its
 * connection. The tests check the exact SQL recorded while saving, how each column kind reads
 * back, how empty results and SQL errors surface, and that new objects get fresh lowercase GUID
 * texts as identities.
 */
#include "model/system_option.h"
#include "model/table_persist.h"

#include "support/test_support.h"

#include <QRegularExpression>

#include <gtest/gtest.h>

using namespace tavlo;

namespace {

// A small record with one column of every kind the persisters know.
class TSample : public TTavloObject {
public:
    QString Title;
    QString Category;
    qint64 Count = 0;
    qint64 Share = 0;
    bool Flag = false;
    bool Root = false;
    QDateTime WhenAt;
    QDateTime LocalAt;
    QString Language;

protected:
    // Gives TSample the TSamplePersist below for the given connection.
    std::unique_ptr<TSqlitePersist> CreatePersister(TSqliteDMConnect* connection) const override;
};

// The list order fixes the column order of INSERT and UPDATE after the five common columns, as the
// expected SQL below shows. WriteOnly columns are written but come back empty on load. The
// NotMaintained column has no member and is written as an empty text.
class TSamplePersist : public TPersist<TSample> {
public:
    explicit TSamplePersist(TSqliteDMConnect* connection)
        : TPersist(connection, QStringLiteral("Sample"),
                   {Col<TSample>::Text("Title", &TSample::Title),
                    Col<TSample>::Ref("Category", &TSample::Category),
                    Col<TSample>::Int("Count", &TSample::Count),
                    Col<TSample>::IntText("Share", &TSample::Share),
                    Col<TSample>::Flag("Flag", &TSample::Flag),
                    Col<TSample>::FlagOneOnly("Root", &TSample::Root),
                    Col<TSample>::Date("WhenAt", &TSample::WhenAt),
                    Col<TSample>::WriteOnly(Col<TSample>::LocalDate("LocalAt", &TSample::LocalAt)),
                    Col<TSample>::NotMaintained("MediaType"),
                    Col<TSample>::WriteOnly(Col<TSample>::Text("Language", &TSample::Language))}) {}
};

std::unique_ptr<TSqlitePersist> TSample::CreatePersister(TSqliteDMConnect* connection) const {
    return std::make_unique<TSamplePersist>(connection);
}

const QDateTime kWhen(QDate(2012, 3, 4), QTime(17, 5, 9));

class Persist : public test::DatabaseFixture {
protected:
    // The create statement puts the five common columns first, then the persister's columns in
    // list order. The eco_type row gives class Sample the type code 99, which saving writes into
    // ECO_TYPE.
    void SetUp() override {
        DatabaseFixture::SetUp();
        Db().ExecSQL(
            "create table Sample (ECO_ID VARCHAR(32) NOT NULL PRIMARY KEY, ECO_TYPE VARCHAR(32),"
            " Created DATETIME, UniqueID VARCHAR(32) NOT NULL, Modified DATETIME, Title TEXT,"
            " Category VARCHAR(32), Count INTEGER, Share TEXT, Flag BOOLEAN, Root BOOLEAN,"
            " WhenAt DATETIME, LocalAt DATETIME, MediaType TEXT, Language TEXT)");
        Db().ExecSQL("insert into eco_type values ('99', 'Sample')");
        factory.SetConnection(connection.get());
    }

    // The ids become "e" and "u" plus the argument, so MakeSample("1") gives ECO_ID e1 and
    // UniqueID u1. The title holds an apostrophe, non-ASCII text and a comment marker to exercise
    // quoting. Root and LocalAt keep their defaults, false and an invalid date.
    std::unique_ptr<TSample> MakeSample(const QString& id) {
        auto sample = std::make_unique<TSample>();
        sample->ECO_ID = QStringLiteral("e") + id;
        sample->UniqueID = QStringLiteral("u") + id;
        sample->Created = kWhen;
        sample->Modified = kWhen;
        sample->Title = QString::fromUtf8("It's \xE4\xB8\xAD\xE6\x96\x87; --");
        sample->Category = QStringLiteral("c1");
        sample->Count = -3;
        sample->Share = 2;
        sample->Flag = true;
        sample->WhenAt = kWhen;
        sample->Language = QStringLiteral("zh");
        sample->SetFactory(&factory);
        return sample;
    }

    // Returns the first recorded statement starting with " INSERT", leading space included, or an
    // empty text when there is none.
    QString InsertOf(const QStringList& statements) {
        for (const QString& sql : statements) {
            if (sql.startsWith(QStringLiteral(" INSERT"))) {
                return sql;
            }
        }
        return {};
    }

    TPersistFactory factory;
};

} // namespace

// A default-constructed object already carries an ECO_ID and a UniqueID of 32 lowercase hex
// digits, and all four ids of two objects differ. GuidToText gives uppercase digits without
// separators for "N" and the braced, dashed form for "B". An empty format gives the same as "B".
TEST(Identity, EveryObjectGetsTwoFreshLowerCaseGuidTexts) {
    const TSample a;
    const TSample b;
    const QStringList ids = {a.ECO_ID, a.UniqueID, b.ECO_ID, b.UniqueID};
    const QRegularExpression form(QStringLiteral("^[0-9a-f]{32}$"));
    for (const QString& id : ids) {
        EXPECT_TRUE(form.match(id).hasMatch()) << id.toStdString();
        EXPECT_EQ(ids.count(id), 1);
    }
    EXPECT_FALSE(a.IsAttached());

    const QUuid guid(QStringLiteral("{0f8fad5b-d9cb-469f-a165-70867728950e}"));
    EXPECT_EQ(TGuidEx::GuidToText(guid, QStringLiteral("N")),
              QStringLiteral("0F8FAD5BD9CB469FA16570867728950E"));
    EXPECT_EQ(TGuidEx::GuidToText(guid, QStringLiteral("B")),
              QStringLiteral("{0F8FAD5B-D9CB-469F-A165-70867728950E}"));
    EXPECT_EQ(TGuidEx::GuidToText(guid, QString()), TGuidEx::GuidToText(guid, QStringLiteral("B")));
}

TEST_F(Persist, SaveInsertsWithEveryValueQuotedThenUpdatesOnlyTheUpdateColumns) {
    auto sample = MakeSample(QStringLiteral("1"));
    // RecordStatements hands back the fixture's list of executed SQL by reference, so clearing
    // seen starts a fresh record.
    QStringList& seen = RecordStatements();
    sample->Save();
    // Every value is quoted, numbers and flags included: Count -3 becomes '-3', Flag true becomes
    // '1' and Root false becomes '0'. The title's apostrophe is doubled, and both the invalid
    // LocalAt and the member-less MediaType are written as ''.
    EXPECT_EQ(InsertOf(seen),
              QString::fromUtf8(
                  " INSERT INTO Sample ( ECO_ID,ECO_TYPE,Created,UniqueID,Modified,Title,"
                  "Category,Count,Share,Flag,Root,WhenAt,LocalAt,MediaType,Language ) VALUES ( "
                  "'e1', '99', '2012-03-04 17:05:09', 'u1', '2012-03-04 17:05:09', "
                  "'It''s \xE4\xB8\xAD\xE6\x96\x87; --', 'c1', '-3', '2', '1', '0', "
                  "'2012-03-04 17:05:09', '', '', 'zh' ) "));
    EXPECT_EQ(sample->ECO_TYPE, QStringLiteral("99"));

    seen.clear();
    sample->Created = kWhen.addDays(5); // never written by an update
    sample->Modified = kWhen.addDays(1);
    sample->Title = QStringLiteral("second");
    sample->Save();
    ASSERT_FALSE(seen.isEmpty());
    // The update sets none of ECO_ID, ECO_TYPE, Created or UniqueID and finds its row by UniqueID.
    // So the new Created date is dropped, while Modified moves a day on.
    EXPECT_EQ(seen.constLast(),
              QStringLiteral(
                  " UPDATE Sample SET Modified = '2012-03-05 17:05:09', Title = 'second', "
                  "Category = 'c1', Count = '-3', Share = '2', Flag = '1', Root = '0', "
                  "WhenAt = '2012-03-04 17:05:09', LocalAt = '', MediaType = '', Language = 'zh'"
                  " WHERE  UniqueID = 'u1'"));

    // Reading back through a separate persister shows what the two saves left in the row: Created
    // keeps its inserted value, while Modified and Title carry the update.
    TSamplePersist persist(connection.get());
    auto loaded = persist.ByUniqueID(QStringLiteral("u1"));
    ASSERT_TRUE(loaded);
    EXPECT_EQ(loaded->ECO_ID, QStringLiteral("e1"));
    EXPECT_EQ(loaded->ECO_TYPE, QStringLiteral("99"));
    EXPECT_EQ(loaded->Created, kWhen);
    EXPECT_EQ(loaded->Modified, kWhen.addDays(1));
    EXPECT_EQ(loaded->Title, QStringLiteral("second"));
    EXPECT_EQ(loaded->Count, -3);
    EXPECT_EQ(loaded->Share, 2);
    EXPECT_TRUE(loaded->Flag);
    EXPECT_EQ(loaded->WhenAt, kWhen);
    EXPECT_EQ(loaded->Language, QString()); // written, never read back
    EXPECT_FALSE(loaded->IsAttached());
    EXPECT_EQ(Db().GetTable("select count(*) from Sample")->ValueAsInteger(0), 1);
}

// These rows are inserted by hand so each column kind meets texts that Save never writes. Flag
// takes any value above 0 as true, Root takes only 1, and an empty Count or date reads as 0 or
// invalid. Row b fails as a whole on its Share text.
TEST_F(Persist, FlagsAndNumbersAreReadByTheirOwnRules) {
    Db().ExecSQL(
        "insert into Sample (ECO_ID, UniqueID, Flag, Root, Share, Count, WhenAt)"
        " values ('a', 'ua', '2', '2', '7', '', ''), ('b', 'ub', '-1', '1', 'x', '5', '')");
    TSamplePersist persist(connection.get());
    auto a = persist.ByEcoID(QStringLiteral("a"));
    ASSERT_TRUE(a);
    EXPECT_TRUE(a->Flag);  // above 0
    EXPECT_FALSE(a->Root); // 1 only
    EXPECT_EQ(a->Count, 0);
    EXPECT_FALSE(a->WhenAt.isValid());
    EXPECT_THROW(persist.ByEcoID(QStringLiteral("b")), EConvertError); // Share 'x'
}

// All and List give no value at all, not an empty list, when no row matches. List lets an SQL
// error through as ESQLiteException, while FindListQuiet turns the same error into no value.
// ReadBlob gives a null array both for the Title of an existing row and for a bad column and
// filter.
TEST_F(Persist, ListsAreNoneWhenEmptyAndFailuresSurfaceExceptInQuietLookups) {
    TSamplePersist persist(connection.get());
    EXPECT_FALSE(persist.All().has_value());
    for (const char* id : {"1", "2", "3"}) {
        MakeSample(QLatin1String(id))->Save();
    }
    EXPECT_FALSE(persist.List(QStringLiteral("Title = 'nothing'")).has_value());
    auto list = persist.Select(QStringLiteral("Count < 0"), QStringLiteral("ECO_ID desc"));
    ASSERT_TRUE(list.has_value());
    ASSERT_EQ(list->size(), 3u);
    EXPECT_EQ(list->front()->ECO_ID, QStringLiteral("e3"));
    EXPECT_FALSE(persist.Find(QStringLiteral("ECO_ID = 'zz'")));

    EXPECT_THROW(persist.List(QStringLiteral("nonsense ((")), ESQLiteException);
    EXPECT_FALSE(persist.FindListQuiet(QStringLiteral("nonsense ((")).has_value());
    EXPECT_TRUE(
        persist.ReadBlob(QStringLiteral("Title"), QStringLiteral("ECO_ID = 'e1'")).isNull());
    EXPECT_TRUE(persist.ReadBlob(QStringLiteral("nope"), QStringLiteral("((")).isNull());

    // The loaded object is given the factory before Delete, as MakeSample does for new samples.
    auto second = persist.ByEcoID(QStringLiteral("e2"));
    second->SetFactory(&factory);
    second->Delete();
    EXPECT_EQ(persist.All()->size(), 2u);
    // A filter of only blanks deletes every remaining row, two here.
    persist.DeleteWhere(QStringLiteral("   "));
    EXPECT_FALSE(persist.All().has_value());
}

// Mismatched names and values are rejected before any SQL runs, so seen stays empty. Without an
// eco_type row for Sample, Save still stores the row, with an empty ECO_TYPE. A sample never given
// a factory throws on Save.
TEST_F(Persist, WrongValueCountsMissingTypesAndDetachedObjects) {
    TSamplePersist persist(connection.get());
    QStringList& seen = RecordStatements();
    try {
        persist.InsertRow({QStringLiteral("ECO_ID"), QStringLiteral("Title")},
                          {QStringLiteral("x")});
        FAIL();
    } catch (const ETavloError& e) {
        EXPECT_EQ(e.Message(), QStringLiteral("More than one record"));
    }
    EXPECT_THROW(persist.UpdateRows({QStringLiteral("Title")}, {}, {}), ETavloError);
    EXPECT_TRUE(seen.isEmpty());

    Db().ExecSQL("delete from eco_type where classname = 'Sample'");
    auto sample = MakeSample(QStringLiteral("9"));
    sample->Save();
    EXPECT_EQ(persist.ByUniqueID(QStringLiteral("u9"))->ECO_TYPE, QString());

    TSample detached;
    EXPECT_THROW(detached.Save(), ETavloError);
}

// The seeded SystemOption row, with NEXTMEMBERNO 1001, survives a save and reload by UniqueID even
// with a SITENAME holding both kinds of quote. The never-set ETAG reads back as empty text.
TEST_F(Persist, SystemOptionRowRoundTrips) {
    TSystemOptionPersist persist(connection.get());
    auto rows = persist.All();
    ASSERT_TRUE(rows.has_value());
    ASSERT_EQ(rows->size(), 1u);
    TSystemOption& option = *rows->front();
    EXPECT_EQ(option.NEXTMEMBERNO, QStringLiteral("1001"));
    option.SITENAME = QStringLiteral("Tavlo's \"home\"");
    option.INVITEUSER = true;
    option.SetFactory(&factory);
    option.Save();
    auto again = persist.ByUniqueID(option.UniqueID);
    EXPECT_EQ(again->SITENAME, QStringLiteral("Tavlo's \"home\""));
    EXPECT_TRUE(again->INVITEUSER);
    EXPECT_EQ(Db().GetTable("select ETAG from SystemOption")->ValueAsText(0), QString());
}
