/*
 * Checks that content items survive save and load, clean up their stored files on delete, and read
 * their tag and category text from linked tables; it also covers the content kind table and repeat
 * rules. Before each test the fixture saves a TTavloServer whose WEBROOTPATH is the temporary
 * folder with a trailing slash. StoreFile saves TTavloFile rows that point at that server, each
 * marked either as a copy or as a link to the user's own file. The deletion test places real files
 * under that root and checks which ones remain.
 */
#include "core/sql_text.h"
#include "model/content_items.h"
#include "model/repeat_item.h"
#include "model/stored_files.h"

#include "support/test_support.h"

#include <QDir>
#include <QFileInfo>

#include <gtest/gtest.h>

using namespace tavlo;
using tavlo::test::WriteFile;

namespace {

class ContentItems : public test::DatabaseFixture {
protected:
    void SetUp() override {
        DatabaseFixture::SetUp();
        factory.SetConnection(connection.get());
        // The trailing slash lets a stored relative path be appended directly to the root.
        root = dir.path() + QStringLiteral("/");
        server.SetFactory(&factory);
        server.WEBROOTPATH = root;
        server.STATUS = QStringLiteral("1");
        server.Save();
    }

    // A stored file row, and the copy on disk when it is a copied one.
    std::unique_ptr<TTavloFile> StoreFile(const QString& fileUrl, bool copied) {
        auto file = std::make_unique<TTavloFile>();
        file->SetFactory(&factory);
        file->FileUrl = fileUrl;
        file->FileServer = server.ECO_ID;
        file->IsLocalFile = copied;
        file->Save();
        return file;
    }

    TPersistFactory factory;
    TTavloServer server;
    QString root;
};

} // namespace

// The title's quote and non-ASCII UTF-8 text, and the content's quote, semicolon and "--", check
// that values are quoted rather than spliced into SQL. An EndDate that was never set loads as
// invalid, and a loaded post reports ECO_TYPE "1".
TEST_F(ContentItems, APostKeepsEveryColumnThroughSaveAndLoad) {
    TPost post;
    post.SetFactory(&factory);
    post.Title = QString::fromUtf8("O'Neil \xE7\xAC\x94\xE8\xAE\xB0");
    post.Content = QStringLiteral("<p>It's <b>bold</b>; -- not SQL</p>");
    post.Owner = QStringLiteral("m1");
    post.ParentPost = QStringLiteral("p0");
    post.StartDate = QDateTime(QDate(2012, 3, 4), QTime(9, 30));
    post.Priority = QStringLiteral("H");
    post.Status = QStringLiteral("I");
    post.PostType = QStringLiteral("T");
    post.Percentage = 40;
    post.ShareLevel = 2;
    post.WholeDayEvent = true;
    post.TavloSeqNo = QStringLiteral("7");
    post.Language = QStringLiteral("zh-CN");
    post.TavloCategory = QStringLiteral("c2");
    post.Save();

    auto loaded = TPostPersist(connection.get()).ByUniqueID(post.UniqueID);
    ASSERT_TRUE(loaded);
    EXPECT_EQ(loaded->Title, post.Title);
    EXPECT_EQ(loaded->Content, post.Content);
    EXPECT_EQ(loaded->ParentPost, QStringLiteral("p0"));
    EXPECT_EQ(loaded->StartDate, post.StartDate);
    EXPECT_FALSE(loaded->EndDate.isValid());
    EXPECT_EQ(loaded->Priority, QStringLiteral("H"));
    EXPECT_EQ(loaded->Status, QStringLiteral("I"));
    EXPECT_EQ(loaded->Percentage, 40);
    EXPECT_EQ(loaded->ShareLevel, 2);
    EXPECT_TRUE(loaded->WholeDayEvent);
    EXPECT_EQ(loaded->TavloSeqNo, QStringLiteral("7"));
    EXPECT_EQ(loaded->Language, QStringLiteral("zh-CN"));
    EXPECT_EQ(loaded->TavloCategory, QStringLiteral("c2"));
    EXPECT_EQ(loaded->ECO_TYPE, QStringLiteral("1"));

    // Only posts keep the second category; a document writes it empty.
    TDocument document;
    document.SetFactory(&factory);
    document.TavloCategory = QStringLiteral("c2");
    document.DocSize = 5'000'000'000LL;
    document.Save();
    EXPECT_EQ(Text(QStringLiteral("select TavloCategory, DocSize from Document")), QString());
    // DocSize is five billion, past 32-bit range, and it loads back whole.
    EXPECT_EQ(TDocPersist(connection.get()).ByUniqueID(document.UniqueID)->DocSize,
              5'000'000'000LL);
}

// A copied file's stored url uses backslashes and is relative to the files folder:
// "\doc\1001\2012\3\a.txt" is the file at root + "memberfiles/doc/1001/2012/3/a.txt". Deleting the
// document removes that file, its Document row and its TavloFile row.
TEST_F(ContentItems, DeletingAnItemRemovesItsCopiedFileButNeverALinkedOne) {
    const QString copyPath = root + QStringLiteral("memberfiles/doc/1001/2012/3/a.txt");
    WriteFile(copyPath, "copied");
    const QString linkedPath = dir.filePath(QStringLiteral("outside/mine.txt"));
    WriteFile(linkedPath, "the user's own");

    auto copied = StoreFile(QStringLiteral("\\doc\\1001\\2012\\3\\a.txt"), true);
    auto linked = StoreFile(linkedPath, false);
    TDocument first;
    first.SetFactory(&factory);
    first.DiskFile = copied->ECO_ID;
    first.Save();
    TAudio second;
    second.SetFactory(&factory);
    second.TavloFile = linked->ECO_ID;
    second.IsLink = true;
    second.Save();

    first.Delete();
    EXPECT_FALSE(QFileInfo::exists(copyPath));
    EXPECT_EQ(Count(QStringLiteral("select count(*) from Document")), 0);
    EXPECT_EQ(Count(QStringLiteral("select count(*) from TavloFile where ECO_ID = ") +
                    SqlQuote(copied->ECO_ID)),
              0);

    // The audio item links to a file outside the root, so deleting it drops the TavloFile row but
    // leaves the file on disk.
    second.Delete();
    EXPECT_TRUE(QFileInfo::exists(linkedPath));
    EXPECT_EQ(Count(QStringLiteral("select count(*) from TavloFile")), 0);

    // A stored path that climbs out of the files folder deletes nothing.
    const QString victim = dir.filePath(QStringLiteral("victim.txt"));
    WriteFile(victim, "keep");
    // Resolved the same way, "\..\victim.txt" climbs from memberfiles back to the root folder
    // itself, which is exactly where victim.txt sits.
    auto hostile = StoreFile(QStringLiteral("\\..\\victim.txt"), true);
    // The file row is loaded through its persist class so that Server is filled in, then given the
    // factory before Delete.
    auto loaded = TTavloFilePersist(connection.get()).ByEcoID(hostile->ECO_ID);
    ASSERT_TRUE(loaded && loaded->Server);
    loaded->SetFactory(&factory);
    loaded->Delete();
    EXPECT_TRUE(QFileInfo::exists(victim));
}

// With no tag links and no category row, both texts are empty. Once the rows exist, tag titles are
// joined with ", " through PhotoTag, and the doubled quote in the SQL literal reads back as a
// single quote.
TEST_F(ContentItems, TagsTextAndCategoryTitleAreReadFromTheirTables) {
    TPhoto photo;
    photo.SetFactory(&factory);
    photo.SubjectCategory = QStringLiteral("cat1");
    photo.Save();
    EXPECT_EQ(photo.GetTagsText(), QString());
    EXPECT_EQ(photo.GetCategoryTitle(), QString());

    Db().ExecSQL("insert into SubjectCategory (ECO_ID, UniqueID, Title) values ('cat1', 'ucat1', "
                 "'Trips ''12')");
    Db().ExecSQL("insert into Tag (ECO_ID, UniqueID, Title) values ('t1', 'u1', 'sea'), ('t2', "
                 "'u2', 'sun')");
    Db().ExecSQL(QStringLiteral("insert into PhotoTag (ECO_ID, UniqueID, Tag, Photo) values"
                                " ('l1', 'ul1', 't1', %1), ('l2', 'ul2', 't2', %1)")
                     .arg(SqlQuote(photo.ECO_ID))
                     .toUtf8());
    EXPECT_EQ(photo.GetTagsText(), QStringLiteral("sea, sun"));
    EXPECT_EQ(photo.TagsText(), QStringLiteral("sea, sun"));
    EXPECT_EQ(photo.GetCategoryTitle(), QStringLiteral("Trips '12"));
}

// Each content kind has a fixed entry naming its tag link table, its word and its counter; an
// item's KindInfo returns the entry of its own class.
TEST(ContentKinds, EachKindNamesItsTablesAndCounter) {
    EXPECT_STREQ(ContentKindInfo(mtDoc).linkTable, "DocTags");
    EXPECT_STREQ(ContentKindInfo(mtDoc).kindWord, "doc");
    EXPECT_STREQ(ContentKindInfo(mtFlash).counter, "FlashCount");
    EXPECT_EQ(ContentKindInfo(mtVideo).nodeKind, 10);
    EXPECT_EQ(TClip().KindInfo().type, mtClip);
}

// The raw insert sets every column, so the load has to map each one: 1 and 0 to booleans, the text
// RECURWEEKDAY to a string, and timestamps to QDateTime.
TEST_F(ContentItems, ARepeatRuleKeepsEveryColumnAsStored) {
    Db().ExecSQL(
        "insert into RepeatItem (ECO_ID, ECO_TYPE, Created, UniqueID, Modified, REPEATPATTERN, "
        "REPEATSEQUENCE,"
        " RecurStartDate, RECUREXPIREDATE, RECUREXPIRETYPE, MONDAYRECUR, TUESDAYRECUR, "
        "WEDNESDAYRECUR,"
        " THURSDAYRECUR, FRIDAYRECUR, SATURDAYRECUR, SUNDAYRECUR, RECURMONTHDAY, "
        "RECURMONTHSEQUENCE,"
        " RECURTIMES, RECURWEEKDAY, RECURWEEKNO, RECURYEARMONTHNO, RecurPattern, Post) values"
        " ('r1', '30', '2012-03-04 10:00:00', 'ur1', '2012-03-05 11:00:00', 'M', 2, '2012-03-04 "
        "00:00:00',"
        " '2012-12-31 00:00:00', 'A', 1, 0, 1, 0, 0, 0, 1, 15, 3, 10, '7', '5', 11, 'W', 'p1')");
    TRepeatItemPersist persist(connection.get());
    auto rule = persist.ByEcoID(QStringLiteral("r1"));
    ASSERT_TRUE(rule);
    EXPECT_EQ(rule->RepeatPattern, QStringLiteral("M"));
    EXPECT_EQ(rule->RepeatSequence, 2);
    EXPECT_EQ(rule->RecurExpireDate, QDateTime(QDate(2012, 12, 31), QTime(0, 0)));
    EXPECT_TRUE(rule->MondayRecur);
    EXPECT_TRUE(rule->WednesdayRecur);
    EXPECT_TRUE(rule->SundayRecur);
    EXPECT_FALSE(rule->TuesdayRecur);
    EXPECT_EQ(rule->RecurWeekDay, QStringLiteral("7"));
    EXPECT_EQ(rule->RecurYearMonthNo, 11);
    EXPECT_EQ(rule->Post, QStringLiteral("p1"));

    // Saved back unchanged, the row is the same.
    const QString row =
        QStringLiteral("select REPEATPATTERN || REPEATSEQUENCE || RecurStartDate || MONDAYRECUR ||"
                       " TUESDAYRECUR || SUNDAYRECUR || RECURTIMES || RecurPattern || Post from "
                       "RepeatItem");
    // Joining the chosen columns into one text means any change Save makes to their stored form,
    // such as a date or flag format, shows up as a difference.
    const QString before = Text(row);
    rule->SetFactory(&factory);
    rule->Save();
    const QString after = Text(row);
    EXPECT_EQ(after, before);
}
