#include "core/db_connection_manager.h"
#include "core/sql_text.h"
#include "core/sqlite_database.h"
#include "managers/activity_manager.h"
#include "managers/content_node.h"
#include "managers/item_store.h"
#include "managers/micro_manager.h"
#include "managers/note_import.h"
#include "managers/sequence_numbers.h"
#include "model/content_items.h"
#include "services/tavlo_application.h"

#include "support/test_support.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <memory>

using namespace tavlo;

namespace {

const QString kOwner = QStringLiteral("u1");

// A data home opened as the programs open it.
class OpenedHome : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(dir.isValid());
        app = std::make_unique<TavloApplication>(dir.path() + QLatin1Char('/'));
        app->Initialise();
        ASSERT_TRUE(app->HasConnection());
        app->RunStartupUpgrade();
    }
    TSQLiteDatabase& Db() { return app->Factory()->Database(); }
    qint64 Count(const QString& sql) { return test::CountOf(Db(), sql); }
    QString Plan(const QString& sql) { return test::QueryPlanOf(Db(), sql); }
    // The new activity's ECO_ID.
    QString AddPost(const QString& title, const QString& parent, const QString& seqNo) {
        TPost post;
        post.SetFactory(app->Factory());
        post.Title = title;
        post.ParentPost = parent;
        post.PostType = QStringLiteral("T");
        post.TavloSeqNo = seqNo;
        post.Owner = kOwner;
        post.Save();
        return post.ECO_ID;
    }

    QTemporaryDir dir;
    std::unique_ptr<TavloApplication> app;
};

// Storing a post looks up the next number below its parent, the plan looks
// up a post's siblings to move it: each by an index on the very expression the
// statement uses, not by reading every post.
TEST_F(OpenedHome, TheNextNumberAndTheSiblingsAreFoundByIndex) {
    // Made at the opening, and once only.
    EXPECT_EQ(Count(QStringLiteral("select count(*) from sqlite_master where name in "
                                   "('ix_post_seqno_below', 'ix_post_member_seqno_below')")),
              2);
    EnsureSequenceIndexes(Db());
    EnsureListIndex(Db());
    const QString parent = AddPost(QStringLiteral("parent"), QString(), QStringLiteral("1"));
    const QString child = AddPost(QStringLiteral("a"), parent, QStringLiteral("3"));
    AddPost(QStringLiteral("b"), QLatin1Char(' ') + parent, QStringLiteral("10"));
    AddPost(QStringLiteral("c"), parent, QStringLiteral("x"));

    QStringList statements;
    Db().OnQuery = [&statements](const QString& sql) { statements.append(sql); };
    TPost note;
    note.Title = QStringLiteral("new note");
    note.Owner = kOwner;
    note.PostType = QStringLiteral("P");
    note.ParentPost = parent;
    app->ItemStore()->StoreNewPost(note, QString(), kOwner);
    const qint64 next = NextFreeSeqNo(Db(), parent, kOwner);
    const bool moved = app->ActivityManager()->Move(child, TMoveDirection::Down);
    TContentFindCriteria below;
    below.parentPostId = parent;
    below.title = QStringLiteral("a");
    const auto found = app->MicroManager()->FindContent(nkNote, below);
    Db().OnQuery = nullptr;

    // The numbers are those the statements always gave.
    EXPECT_EQ(note.TavloSeqNo, QStringLiteral("11"));
    EXPECT_EQ(next, 12);
    EXPECT_TRUE(moved);
    ASSERT_NE(found, nullptr);
    EXPECT_EQ(found->ECO_ID, child);

    const struct {
        const char* statement; // how the statement starts or what it holds
        const char* index;
    } cases[] = {
        {"select max(cast(tavloseqno as integer)) as i_seq_no from post",
         "USING INDEX ix_post_seqno_below (<expr>=?)"},
        {"select max(max(1, coalesce(cast(tavloseqno as integer), 1))) from post",
         "USING INDEX ix_post_member_seqno_below (<expr>=? AND Owner=?)"},
        {" coalesce(trim(parentpost), '') = ", "USING INDEX ix_post_member_seqno_below (<expr>=?"},
        {"(trim(parentpost) = ", "USING INDEX ix_post_seqno_below (<expr>=?)"},
    };
    for (const auto& expected : cases) {
        QStringList matching;
        for (const QString& sql : statements) {
            if (sql.contains(QLatin1String(expected.statement), Qt::CaseInsensitive)) {
                matching << sql;
            }
        }
        ASSERT_FALSE(matching.isEmpty()) << expected.statement;
        for (const QString& sql : matching) {
            const QString plan = Plan(sql);
            EXPECT_TRUE(plan.contains(QLatin1String(expected.index))) << sql.toStdString() << "\n"
                                                                      << plan.toStdString();
        }
    }
}

class NoteImport : public OpenedHome {
protected:
    // Pages named 0.htm, 1.htm, ...; those of the titles given hold that title.
    QStringList Pages(int count, const QMap<int, QString>& titles = {}) {
        QStringList files;
        for (int i = 0; i < count; ++i) {
            const QString path = pages.filePath(QStringLiteral("%1.htm").arg(i));
            const QString title = titles.value(i, QStringLiteral("page %1").arg(i));
            test::WriteFile(path, (QLatin1String("<html><head><title>") + title +
                                   QLatin1String("</title></head><body><p>text ") +
                                   QString::number(i) + QLatin1String("</p></body></html>"))
                                      .toUtf8());
            files << path;
        }
        return files;
    }
    TNoteImportReport Import(const QStringList& files) {
        TNoteImportCriteria criteria;
        criteria.files = files;
        criteria.ownerId = kOwner;
        criteria.tagText = QStringLiteral("imported");
        return ImportNotes(*app->ItemStore(), Db(), criteria);
    }
    // Every note stored has its tag link, and the member's tag counts them all.
    void ExpectWholeNotes(int notes) {
        EXPECT_EQ(Count(QStringLiteral("select count(*) from Post")), notes);
        EXPECT_EQ(Count(QStringLiteral("select count(*) from PostTag")), notes);
        EXPECT_EQ(Count(QStringLiteral("select count(*) from Post p where not exists (select 1 "
                                       "from PostTag l where l.Post = p.ECO_ID)")),
                  0);
        if (notes > 0) {
            EXPECT_EQ(Count(QStringLiteral("select PostCount from MemberTag")), notes);
        }
    }
    void RefuseTitle(const char* title, const char* how) {
        Db().ExecSQL(QStringLiteral("CREATE TRIGGER refuse BEFORE INSERT ON Post WHEN NEW.Title = "
                                    "%1 BEGIN SELECT RAISE(%2, 'refused'); END")
                         .arg(SqlQuote(QLatin1String(title)), QLatin1String(how))
                         .toUtf8());
    }

    QTemporaryDir pages;
};

// A note the database refuses is named and left out whole (no tag link, no
// count), and so is a file that cannot be read; the notes beside them stay.
TEST_F(NoteImport, ANoteThatCannotBeStoredIsLeftOutWholeAndNamed) {
    RefuseTitle("refused", "ABORT");
    QStringList files = Pages(5, {{2, QStringLiteral("refused")}});
    files.insert(4, pages.filePath(QStringLiteral("missing.htm")));
    const TNoteImportReport report = Import(files);
    EXPECT_EQ(report.stored, 5 - 1);
    ASSERT_EQ(report.failed.size(), 2U);
    EXPECT_EQ(report.failed[0].file, files[4]); // read before the batch is stored
    EXPECT_EQ(report.failed[1].file, files[2]);
    EXPECT_TRUE(report.failed[1].reason.contains(QStringLiteral("refused")))
        << report.failed[1].reason.toStdString();
    EXPECT_FALSE(report.Stopped());
    ExpectWholeNotes(4);
}

// An error that ends the transaction itself (as a full disk does) stops the
// run: the transactions committed before it are kept whole, the notes of
// its own are all gone, and the report says from which file on nothing was
// stored.
TEST_F(NoteImport, AnErrorThatEndsTheTransactionStopsTheRunKeepingWholeTransactions) {
    RefuseTitle("ends all", "ROLLBACK");
    const int perTransaction = 200;
    const QStringList files =
        Pages(perTransaction + 10, {{perTransaction + 3, QStringLiteral("ends all")}});
    const TNoteImportReport report = Import(files);
    EXPECT_TRUE(report.Stopped());
    EXPECT_TRUE(report.stoppedBy.contains(QStringLiteral("refused")))
        << report.stoppedBy.toStdString();
    EXPECT_EQ(report.stored, perTransaction);
    EXPECT_EQ(report.firstNotStored, perTransaction);
    EXPECT_EQ(report.notStored, 10);
    EXPECT_TRUE(report.failed.empty());
    ExpectWholeNotes(perTransaction);
    // The database takes the next run.
    Db().ExecSQL("DROP TRIGGER refuse");
    EXPECT_EQ(Import(files.mid(perTransaction)).stored, 10);
    ExpectWholeNotes(perTransaction + 10);
}

} // namespace
