/*
 * Checks TActivityManager against a real post table: stepping items through the activity tree,
 * moving them onto targets, renumbering siblings, the root's adoption of top-level items,
 * completing, grouping and filtering tasks, listing the plan and deleting. Each test rebuilds a
 * fixed plan with BuildPlan, which stores posts through a TPersistFactory bound to the fixture's
 * connection and records their ids by title in ids. Shape reads the tree back from the table by
 * parent and stored number, so results are judged from what was saved, not from the objects held
 * in posts. SharedNumbers checks that one owner's siblings never share a number.
 */
#include "core/sql_text.h"
#include "core/tavlo_error.h"
#include "managers/activity_manager.h"
#include "managers/micro_manager.h"

#include "support/test_support.h"

#include <gtest/gtest.h>

#include <map>
#include <optional>
#include <string>

using namespace tavlo;

namespace {

// Fixture owning the factory, the manager under test and the saved posts; ids maps each title to
// the ECO_ID its post got when saved.
class Activities : public test::DatabaseFixture {
protected:
    void SetUp() override {
        // The base SetUp runs first so that connection holds what it set up before the factory is
        // bound to it.
        DatabaseFixture::SetUp();
        factory.SetConnection(connection.get());
    }

    // Created one second apart, so that the age breaks ties the same way every run.
    TPost& AddPost(const QString& title, const QString& type, const QString& parent,
                   const QString& seqNo, const QString& owner = QStringLiteral("u1")) {
        auto post = std::make_unique<TPost>();
        post->SetFactory(&factory);
        post->Title = title;
        post->PostType = type;
        post->ParentPost = parent;
        post->TavloSeqNo = seqNo;
        post->Owner = owner;
        // posts.size() counts the posts already added, so the first post is stamped 08:00:00 and
        // the ninth (Theirs in BuildPlan) 08:00:08.
        post->Created = QDateTime(QDate(2026, 1, 1), QTime(8, 0)).addSecs(qint64(posts.size()));
        post->Save();
        // Titles are unique within a plan, so ids[title] names one post; a repeated title would
        // overwrite the earlier id.
        ids[title.toStdString()] = post->ECO_ID;
        posts.push_back(std::move(post));
        // Each post lives behind a unique_ptr, so the returned reference stays valid when the
        // vector grows on later calls.
        return *posts.back();
    }

    // Activities(A(A1 A2) B N C), a subject S at the top, and another member's item.
    void BuildPlan() {
        // Clears the table and both maps so each round of a loop starts from the same plan;
        // posts.clear() also frees the objects of earlier rounds.
        Db().ExecSQL("delete from post");
        posts.clear();
        ids.clear();
        TPost& root = AddPost(QStringLiteral("Activities"), QStringLiteral("T"), QString(),
                              QStringLiteral("1"));
        root.isroot = QStringLiteral("1");
        // Saved a second time so that the stored row carries the isroot flag set after the first
        // save.
        root.Save();
        // S has type B and no parent, so it sits at the top beside the root with number 2 and is
        // never part of Plan().
        AddPost(QStringLiteral("S"), QStringLiteral("B"), QString(), QStringLiteral("2"));
        AddPost(QStringLiteral("A"), QStringLiteral("T"), ids["Activities"], QStringLiteral("1"));
        AddPost(QStringLiteral("A1"), QStringLiteral("T"), ids["A"], QStringLiteral("1"));
        AddPost(QStringLiteral("A2"), QStringLiteral("T"), ids["A"], QStringLiteral("2"));
        AddPost(QStringLiteral("B"), QStringLiteral("T"), ids["Activities"], QStringLiteral("2"));
        // N has type P; the cases treat it as a note that takes no children and cannot be a move
        // target.
        AddPost(QStringLiteral("N"), QStringLiteral("P"), ids["Activities"], QStringLiteral("3"));
        AddPost(QStringLiteral("C"), QStringLiteral("T"), ids["Activities"], QStringLiteral("4"));
        // Theirs is owned by u2, so a move onto it is refused, and u1's plan and task lists leave
        // it out.
        AddPost(QStringLiteral("Theirs"), QStringLiteral("T"), QString(), QStringLiteral("3"),
                QStringLiteral("u2"));
    }

    // The titles below a parent by their stored numbers, children in brackets.
    QString Shape(const QString& parentId) {
        // Orders siblings by stored number, reading a blank, missing or non-positive number as 1
        // ('' casts to 0, which max lifts to 1), then by creation time; e.g. numbers '' and '1'
        // tie at 1 and the older post comes first.
        const auto rows = Db().GetTable(
            (QLatin1String("select eco_id, title from post where parentpost = ") +
             SqlQuote(parentId) +
             QLatin1String(" order by max(1, coalesce(cast(tavloseqno as integer), 1)), created"))
                .toUtf8());
        QStringList parts;
        for (int r = 0; r < rows->RowCount(); ++r) {
            rows->MoveTo(r);
            // Recurses into each row's children depth first; a leaf returns an empty string and so
            // gets no brackets, which gives A(A1 A2) for A.
            const QString below = Shape(rows->ValueAsText(0));
            parts.append(
                rows->ValueAsText(1) +
                (below.isEmpty() ? QString() : QLatin1Char('(') + below + QLatin1Char(')')));
        }
        return parts.join(QLatin1Char(' '));
    }
    // Only the root's children, so neither the root's own title nor the top-level items appear.
    QString Plan() { return Shape(ids["Activities"]); }

    // Siblings sharing a number have no order between them.
    qint64 SharedNumbers() {
        // Each group of two or more posts with the same owner, parent and stored number adds one,
        // so 0 means no two siblings of one owner share a number.
        return Count(QStringLiteral("select count(*) from (select 1 from post group by owner, "
                                    "parentpost, tavloseqno having count(*) > 1)"));
    }

    // Declared before manager, which takes it in its initializer; members are built in declaration
    // order, so swapping them would hand the manager an unbuilt factory.
    TPersistFactory factory;
    TActivityManager manager{factory};
    std::vector<std::unique_ptr<TPost>> posts;
    std::map<std::string, QString> ids;
};

} // namespace

// Each case starts from a fresh plan and is checked three ways: the return value or error, the
// plan below the root, and that the top level still reads the root, S, then Theirs, with no shared
// numbers. Steps at a boundary (top, bottom, no sibling above, directly below the root, sibling
// above is a note) return false and change nothing.
TEST_F(Activities, MovesFollowTheBoundaryRulesAndRefuseLoops) {
    const QString start = QStringLiteral("A(A1 A2) B N C");
    const struct {
        const char* item;
        std::optional<TMoveDirection> step; // none: --to the target
        const char* target;
        // Expected return value; only checked when no error is expected.
        bool changed;
        const char* error; // a refusal: nothing changes
        // Expected Plan() afterwards; for every refusal and every false result it equals the
        // start.
        const char* plan;
    } cases[] = {
        {"A", TMoveDirection::Up, "", false, "", "A(A1 A2) B N C"},
        {"C", TMoveDirection::Down, "", false, "", "A(A1 A2) B N C"},
        {"A1", TMoveDirection::Right, "", false, "", "A(A1 A2) B N C"},
        {"A", TMoveDirection::Left, "", false, "", "A(A1 A2) B N C"},
        {"S", TMoveDirection::Left, "", false, "", "A(A1 A2) B N C"},
        {"C", TMoveDirection::Right, "", false, "", "A(A1 A2) B N C"}, // not below a note
        {"B", TMoveDirection::Up, "", true, "", "B A(A1 A2) N C"},
        {"A", TMoveDirection::Down, "", true, "", "B A(A1 A2) N C"},
        {"A2", TMoveDirection::Up, "", true, "", "A(A2 A1) B N C"},
        {"N", TMoveDirection::Down, "", true, "", "A(A1 A2) B C N"},
        {"B", TMoveDirection::Right, "", true, "", "A(A1 A2 B) N C"},
        {"A2", TMoveDirection::Left, "", true, "", "A(A1) B N C A2"},
        {"A1", std::nullopt, "B", true, "", "A(A2) B(A1) N C"},
        {"A", std::nullopt, "C", true, "", "B N C(A(A1 A2))"},
        {"A1", std::nullopt, "A", false, "", "A(A1 A2) B N C"},
        {"A", std::nullopt, "A1", false, "own sub-tree", "A(A1 A2) B N C"},
        {"A", std::nullopt, "A", false, "own sub-tree", "A(A1 A2) B N C"},
        {"B", std::nullopt, "N", false, "neither an activity nor a subject", "A(A1 A2) B N C"},
        {"B", std::nullopt, "Theirs", false, "of the same member", "A(A1 A2) B N C"},
        {"Activities", TMoveDirection::Down, "", false, "stays where it is", "A(A1 A2) B N C"},
        {"Activities", std::nullopt, "A", false, "stays where it is", "A(A1 A2) B N C"},
    };
    for (const auto& c : cases) {
        // Rebuilt each round, so ids hold fresh ECO_IDs and no case sees another case's moves.
        BuildPlan();
        ASSERT_EQ(Plan(), start);
        const QString item = ids[c.item];
        const auto move = [&] {
            // MoveTo is only called when step is empty, and every such case names a target, so
            // ids[c.target] never looks up a blank title.
            return c.step ? manager.Move(item, *c.step) : manager.MoveTo(item, ids[c.target]);
        };
        // Labels failure output with the item and either the word step or the target title.
        const std::string name = std::string(c.item) + " -> " + (c.step ? "step" : c.target);
        // A non-empty error text marks a case that must throw; its return value is then not
        // checked, only that the plan is unchanged.
        if (*c.error != 0) {
            try {
                move();
                ADD_FAILURE() << name << ": no error";
            } catch (const ETavloError& e) {
                // Every refusal carries this common prefix followed by its reason.
                EXPECT_TRUE(e.Message().startsWith(QStringLiteral("Moving the item failed: ")))
                    << e.Message().toStdString();
                EXPECT_TRUE(e.Message().contains(QLatin1String(c.error)))
                    << name << ": " << e.Message().toStdString();
            }
        } else {
            EXPECT_EQ(move(), c.changed) << name;
        }
        EXPECT_EQ(Plan(), QString::fromUtf8(c.plan)) << name;
        EXPECT_EQ(SharedNumbers(), 0) << name;
        // The root, S and Theirs must keep their top-level order, so no move lets an item escape
        // the root or reorder the top level.
        EXPECT_EQ(Shape(QString()), QStringLiteral("Activities(") + QString::fromUtf8(c.plan) +
                                        QStringLiteral(") S Theirs"))
            << name;
    }
    // An id that matches no post throws rather than returning false.
    EXPECT_THROW(manager.Move(QStringLiteral("missing"), TMoveDirection::Up), ETavloError);
}

// A step gives the moved item a number one above the highest among its new siblings: with A2 at 7,
// B moving right under A gets 8. When siblings cannot be told apart by their numbers, a step
// renumbers all of them from 1 in the new order.
TEST_F(Activities, AMovedItemTakesTheNextFreeNumberAndSharedNumbersAreMadeDistinct) {
    BuildPlan();
    // Right: the last child of the sibling above, after the gap its numbers leave.
    Db().ExecSQL("update post set tavloseqno = '7' where title = 'A2'");
    ASSERT_TRUE(manager.Move(ids["B"], TMoveDirection::Right));
    EXPECT_EQ(Text(QStringLiteral("select tavloseqno from post where title = 'B'")),
              QStringLiteral("8"));

    // Siblings that share numbers or have none: a step numbers them all afresh in the new order.
    const QString root = ids["Activities"];
    // Blanks the numbers of A, N and C (B is below A by now), so Shape ties them at 1 and orders
    // them by age.
    Db().ExecSQL(
        (QStringLiteral("update post set tavloseqno = '' where parentpost = ") + SqlQuote(root))
            .toUtf8());
    // D is stored with 1 and is the youngest, so it sorts after the three blanks: A N C D.
    AddPost(QStringLiteral("D"), QStringLiteral("T"), root, QStringLiteral("1"));
    ASSERT_EQ(Plan(), QStringLiteral("A(A1 A2 B) N C D")); // blank counts as 1, then the older
    ASSERT_TRUE(manager.Move(ids["C"], TMoveDirection::Down));
    // After the step the siblings read A N D C, and the next check shows they now hold 1 to 4
    // rather than blanks.
    EXPECT_EQ(Plan(), QStringLiteral("A(A1 A2 B) N D C"));
    // Sorting as integers and joining shows exactly 1,2,3,4, so no blank or repeated number is
    // left.
    EXPECT_EQ(Text(QStringLiteral("select group_concat(tavloseqno, ',') from (select tavloseqno "
                                  "from post where parentpost = ") +
                   SqlQuote(root) + QStringLiteral(" order by cast(tavloseqno as integer))")),
              QStringLiteral("1,2,3,4"));
    EXPECT_EQ(SharedNumbers(), 0);
}

// EnsureActivitiesRoot moves u1's top-level activities and notes under the root after its last
// child and numbers them on from there, while subject S and u2's Theirs stay at the top. X (1) and
// Z (blank, so 1, but younger) come before Y (3), and the three take 5, 6 and 7 after C's 4.
TEST_F(Activities, TheRootStartUpStepNumbersAdoptedItemsAfterTheRootsChildren) {
    BuildPlan();
    // A note and an activity stored at the top by the command line, numbered there.
    AddPost(QStringLiteral("Y"), QStringLiteral("T"), QString(), QStringLiteral("3"));
    AddPost(QStringLiteral("X"), QStringLiteral("P"), QString(), QStringLiteral("1"));
    AddPost(QStringLiteral("Z"), QStringLiteral("T"), QString(), QString());
    TMicroManager content(&factory);
    content.EnsureActivitiesRoot(QStringLiteral("u1"));
    EXPECT_EQ(Plan(), QStringLiteral("A(A1 A2) B N C X Z Y")); // blank counts as 1, then the older
    EXPECT_EQ(SharedNumbers(), 0);
    // The root's four children held 1 to 4, so three adopted items end at 7.
    EXPECT_EQ(Count(QStringLiteral("select max(cast(tavloseqno as integer)) from post where "
                                   "parentpost = ") +
                    SqlQuote(ids["Activities"])),
              7);
    // A second call finds nothing left to adopt and leaves the plan as it was.
    content.EnsureActivitiesRoot(QStringLiteral("u1"));
    EXPECT_EQ(Plan(), QStringLiteral("A(A1 A2) B N C X Z Y"));
}

// The trigger aborts any update of B's row, and both moves tried here are expected to hit it. The
// plan and A's number must read as before afterwards, and the message must hold both the manager's
// prefix and the database's reason.
TEST_F(Activities, AFailedMoveIsRolledBackAndSaysWhatFailed) {
    BuildPlan();
    Db().ExecSQL("create trigger refuse before update on post when new.title = 'B' "
                 "begin select raise(abort, 'B is locked'); end");
    for (const auto step : {TMoveDirection::Down, TMoveDirection::Right}) {
        try {
            manager.Move(ids[step == TMoveDirection::Down ? "A" : "B"], step);
            ADD_FAILURE() << "no error";
        } catch (const ETavloError& e) {
            EXPECT_TRUE(e.Message().contains(QStringLiteral("Moving the item failed")));
            EXPECT_TRUE(e.Message().contains(QStringLiteral("B is locked")))
                << e.Message().toStdString();
        }
        EXPECT_EQ(Plan(), QStringLiteral("A(A1 A2) B N C"));
        // A keeps 1, so nothing written to A before the failure survives.
        EXPECT_EQ(Text(QStringLiteral("select tavloseqno from post where title = 'A'")),
                  QStringLiteral("1"));
    }
}

// Complete returns true when it stores status C and false when the item already has it; it refuses
// the note, the subject, the root and an unknown id.
TEST_F(Activities, CompletingStoresTheStatusOnceAndOnlyForActivities) {
    BuildPlan();
    EXPECT_TRUE(manager.Complete(ids["B"]));
    EXPECT_FALSE(manager.Complete(ids["B"]));
    EXPECT_EQ(Text(QStringLiteral("select status from post where title = 'B'")),
              QStringLiteral("C"));
    const struct {
        const char* title;
        const char* error;
    } refusals[] = {
        {"N", "is not an activity"},
        {"S", "is not an activity"},
        {"Activities", "is not an activity"},
        {"missing", "There is no item"},
    };
    for (const auto& r : refusals) {
        try {
            // 'missing' has no entry in ids, so the title itself is passed as an id that matches
            // no post; contains also keeps ids[] from inserting an empty id.
            manager.Complete(ids.contains(r.title) ? ids[r.title] : QString::fromUtf8(r.title));
            ADD_FAILURE() << r.title;
        } catch (const ETavloError& e) {
            EXPECT_TRUE(e.Message().startsWith(QStringLiteral("Completing the activity failed")));
            EXPECT_TRUE(e.Message().contains(QLatin1String(r.error))) << e.Message().toStdString();
        }
    }
    // Only B carries C, so none of the refusals wrote a status.
    EXPECT_EQ(Count(QStringLiteral("select count(*) from post where status = 'C'")), 1);
}

// Grouping is judged against the given now (10 March, 12:00): an end before now is Overdue even
// earlier the same day, a later end today is Today, 23:00 on the seventh day ahead is
// NextSevenDays while midnight starting the eighth is Later, no end gives NoDate, and status C
// gives Completed even with a past end.
TEST_F(Activities, TasksFallIntoGroupsByTheirEnd) {
    BuildPlan();
    const QDateTime now(QDate(2026, 3, 10), QTime(12, 0));
    const struct {
        const char* title;
        QDateTime end;
        const char* status;
        TDueGroup group;
    } cases[] = {
        {"yesterday", now.addDays(-1), "N", TDueGroup::Overdue},
        {"this morning", QDateTime(now.date(), QTime(9, 0)), "I", TDueGroup::Overdue},
        {"tonight", QDateTime(now.date(), QTime(23, 59)), "N", TDueGroup::Today},
        {"next week", QDateTime(now.date().addDays(7), QTime(23, 0)), "N",
         TDueGroup::NextSevenDays},
        {"later", QDateTime(now.date().addDays(8), QTime(0, 0)), "N", TDueGroup::Later},
        {"someday", QDateTime(), "N", TDueGroup::NoDate},
        {"done late", now.addDays(-3), "C", TDueGroup::Completed},
    };
    for (const auto& c : cases) {
        // Added under A with no number; the title is also the key in groups below.
        TPost& task = AddPost(QString::fromUtf8(c.title), QStringLiteral("T"), ids["A"], QString());
        task.EndDate = c.end;
        task.Status = QString::fromUtf8(c.status);
        task.Save();
    }
    // Only u1's type-T items below the root are listed, so the root, Theirs, note N and subject S
    // are absent.
    const auto tasks = manager.GetTasks({.ownerId = QStringLiteral("u1"), .now = now});
    std::map<QString, TDueGroup> groups;
    for (const TTaskEntry& task : tasks) {
        groups[task.title] = task.group;
        EXPECT_NE(task.title, QStringLiteral("Activities"));
        EXPECT_NE(task.title, QStringLiteral("Theirs"));
    }
    EXPECT_EQ(tasks.size(), 12U); // A A1 A2 B C and the seven above
    for (const auto& c : cases) {
        EXPECT_EQ(groups[QString::fromUtf8(c.title)], c.group) << c.title;
    }
    const auto overdue = manager.GetTasks(
        {.ownerId = QStringLiteral("u1"), .groups = {TDueGroup::Overdue}, .now = now});
    ASSERT_EQ(overdue.size(), 2U);
    EXPECT_EQ(overdue[0].title, QStringLiteral("yesterday")); // the earlier end first
    // parentTitle names the task's direct parent.
    EXPECT_EQ(overdue[0].parentTitle, QStringLiteral("A"));
}

// GetPlan walks u1's activities depth first, with depth 0 at the top; note N and u2's Theirs are
// left out, and subject S follows the root's whole tree at depth 0.
TEST_F(Activities, ThePlanListsActivitiesAndSubjectsDepthFirst) {
    BuildPlan();
    QStringList lines;
    for (const TPlanEntry& entry : manager.GetPlan(QStringLiteral("u1"))) {
        // One dot per depth level, so the expected list shows the nesting.
        lines.append(QString(entry.depth, QLatin1Char('.')) + entry.title);
    }
    EXPECT_EQ(lines, test::Strings({"Activities", ".A", "..A1", "..A2", ".B", ".C", "S"}));
}

TEST_F(Activities, DeletingLiftsWhatHungBelowAndKeepsTheRoot) {
    BuildPlan();
    // Builds the row DeleteItems takes: kind, ECO_ID, and the post's uniqueid read back from the
    // table.
    const auto node = [this](const char* title, TNodeKind kind) {
        MicroContentNode row;
        row.Kind = kind;
        row.EcoId = ids[title];
        row.UniqueId2 = Text(QStringLiteral("select uniqueid from post where eco_id = ") +
                             SqlQuote(ids[title]));
        return row;
    };
    // A's children move up below the root, after its last child.
    manager.DeleteItems({node("A", nkActivity), node("N", nkNote)}, dir.path());
    // Both rows are gone, the note included, and A1 and A2 now follow C, the root's last remaining
    // child.
    EXPECT_EQ(Count(QStringLiteral("select count(*) from post where title in ('A', 'N')")), 0);
    QStringList lines;
    for (const TPlanEntry& entry : manager.GetPlan(QStringLiteral("u1"))) {
        lines.append(QString(entry.depth, QLatin1Char('.')) + entry.title);
    }
    EXPECT_EQ(lines, test::Strings({"Activities", ".B", ".C", ".A1", ".A2", "S"}));

    // The root refuses, and so nothing of the batch goes.
    const qint64 before = Count(QStringLiteral("select count(*) from post"));
    // The batch holds the root, so the whole batch is refused and B is kept too, as the unchanged
    // count shows.
    EXPECT_THROW(
        manager.DeleteItems({node("Activities", nkActivity), node("B", nkActivity)}, dir.path()),
        ETavloError);
    EXPECT_EQ(Count(QStringLiteral("select count(*) from post")), before);
}

// Status and priority filters combine: an empty list puts no limit on that field, values in one
// list are alternatives, and an empty status string matches a task whose status is blank.
TEST_F(Activities, TheToDoListFiltersByStatusAndPriority) {
    BuildPlan();
    const struct {
        const char* title;
        const char* status;
        const char* priority;
    } tasks[] = {{"open high", "N", "H"}, {"done high", "C", "H"}, {"open low", "", "L"}};
    for (const auto& t : tasks) {
        // Under B, so the three are listed alongside the plan's own activities, and each case's
        // expected titles show the filters keep those out.
        TPost& task = AddPost(QString::fromUtf8(t.title), QStringLiteral("T"), ids["B"], QString());
        task.Status = QString::fromUtf8(t.status);
        task.Priority = QString::fromUtf8(t.priority);
        task.Save();
    }
    const struct {
        QStringList statuses;
        QStringList priorities;
        QStringList expected;
    } cases[] = {
        {{QStringLiteral("C")}, {}, test::Strings({"done high"})},
        {{}, {QStringLiteral("H")}, test::Strings({"done high", "open high"})},
        {{QString(), QStringLiteral("N")},
         {QStringLiteral("H"), QStringLiteral("L")},
         test::Strings({"open high", "open low"})},
    };
    for (const auto& c : cases) {
        QStringList titles;
        for (const TTaskEntry& task : manager.GetTasks({.ownerId = QStringLiteral("u1"),
                                      .statuses = c.statuses,
                                      .priorities = c.priorities})) {
            titles.append(task.title);
        }
        // Sorted, since only which titles come back is checked, not their order.
        titles.sort();
        EXPECT_EQ(titles, c.expected) << c.statuses.join(u'|').toStdString();
    }
}
