/*
 * Screen tests for the activities module. A fixture logs in a new member, builds a small plan
 * below that member's activities root, and opens the work-item list window only when a test first
 * asks for it; the tests drive its commands and check the stored posts, the list rows and the
 * texts the message hook captured. Box answers are queued with hooks::SetNextAnswer and read back
 * with hooks::TakeMessages, and the fixture fails in TearDown on any message left untaken. The
 * last two tests check the date editor's parsing of typed text on its own.
 */
#include "core/db_connection.h"
#include "core/sql_text.h"
#include "managers/file_manager.h"
#include "managers/file_store.h"
#include "managers/item_store.h"
#include "managers/micro_manager.h"
#include "managers/work_item_set.h"
#include "services/tavlo_application.h"
#include "ui/activities/item_editor.h"
#include "ui/activities/tag_complete.h"
#include "ui/activities/todo_list.h"
#include "ui/activities/work_item_list.h"
#include "ui/activities/work_item_tree.h"
#include "ui/main/desktop_main.h"
#include "ui/widgets/date_edit.h"
#include "ui/widgets/html_editor_frame.h"
#include "ui/widgets/message_boxes.h"
#include "users/member.h"
#include "users/user_manager.h"

#include "support/test_support.h"
#include "support/ui_support.h"

#include <QAction>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFont>
#include <QLineEdit>
#include <QSignalSpy>
#include <QStandardItem>
#include <QTest>
#include <QTreeView>

using namespace tavlo;
using namespace tavlo::ui;

namespace {

class ActivitiesModule : public test::UiFixture {
protected:
    // Arrange runs inside SetUp before the hook queues are drained, so nothing said while this
    // data is built reaches a test.
    void Arrange() override {
        member = LogInNewMember(QStringLiteral("Ann"), QStringLiteral("ann@example.com"),
                                QStringLiteral("pw"));
        ASSERT_TRUE(member);
        // The root is found by owner with rootOnly set; if no root is found, the assertion stops
        // the fixture.
        app->UserManager()->EnsureAllActivitiesRoots();
        TContentFindCriteria root;
        root.ownerId = member->ECO_ID;
        root.rootOnly = true;
        auto found = app->MicroManager()->FindContent(nkActivity, root);
        ASSERT_TRUE(found);
        rootId = found->ECO_ID;
        // Activities(Release(Notes H, Website H+C, Blog), Home)
        releaseId = Add(rootId, "Release", "T", "", "", "work");
        Add(releaseId, "Notes", "T", "H", "I", "");
        Add(releaseId, "Website", "T", "H", "C", "");
        Add(releaseId, "Blog", "T", "L", "D", "");
        homeId = Add(rootId, "Home", "B", "", "", "");
    }
    // The base check runs first, while the windows still exist; then the to-do frame, the module
    // and the application are destroyed in that order, because both frames were built over *app.
    void TearDown() override {
        UiFixture::TearDown();
        tasks.reset();
        module.reset();
        app.reset();
    }

    // Stores a post of the given type, priority and status letters, with its tags text, below
    // parent, and returns the ECO_ID read back from the post after StoreNewPost.
    QString Add(const QString& parent, const char* title, const char* type, const char* priority,
                const char* status, const char* tags) {
        TPost post;
        post.Title = QString::fromUtf8(title);
        post.PostType = QString::fromLatin1(type);
        post.Owner = member->ECO_ID;
        post.ParentPost = parent;
        post.Priority = QString::fromLatin1(priority);
        post.Status = QString::fromLatin1(status);
        app->ItemStore()->StoreNewPost(post, QString::fromUtf8(tags), member->ECO_ID);
        return post.ECO_ID;
    }
    // Looks up a post by its exact title among the member's own posts, with both values quoted
    // into the where clause; it returns the first match, or null when there is none.
    std::unique_ptr<TPost> Find(const QString& title) {
        auto posts =
            app->MicroManager()->LoadPosts(QStringLiteral(" (title = %1) and (owner = %2)")
                                               .arg(SqlQuote(title), SqlQuote(member->ECO_ID)));
        if (!posts || posts->empty()) {
            return nullptr;
        }
        return std::move(posts->front());
    }
    // Gives an empty string when no post has that title.
    QString Uid(const char* title) {
        auto post = Find(QString::fromUtf8(title));
        return post ? post->UniqueID : QString();
    }
    // The window is built on first use, so a test can change the data first, and module.reset()
    // forces a fresh read. It is shown and waited for because the focus and selection steps in
    // later tests need an exposed window.
    TframeWorkItemList& Module() {
        if (!module) {
            module = std::make_unique<TframeWorkItemList>(*app, nullptr);
            module->resize(1300, 700);
            module->Initialise();
            module->show();
            EXPECT_TRUE(QTest::qWaitForWindowExposed(module.get()));
        }
        return *module;
    }
    // Titles of the top-level rows of the list, from column 0, in the order the view's model holds
    // them.
    QStringList ListTitles() {
        QStringList titles;
        QAbstractItemModel* model = Module().SubPlanTree->model();
        for (int row = 0; row < model->rowCount(); ++row) {
            titles << model->index(row, 0).data().toString();
        }
        return titles;
    }
    // Gives an invalid index when no row has that title.
    QModelIndex ListIndex(const char* title) {
        QAbstractItemModel* model = Module().SubPlanTree->model();
        for (int row = 0; row < model->rowCount(); ++row) {
            if (model->index(row, 0).data().toString() == QString::fromUtf8(title)) {
                return model->index(row, 0);
            }
        }
        return {};
    }
    void ShowRelease() { ASSERT_TRUE(Module().SelectInPlan(Uid("Release"))); }
    // Writes a small source file under sources/ and imports it below Release in the given mode,
    // copy or link; a refused import fails the test but its outcome is still returned.
    TFileImportOutcome Import(const QString& name, TFileStoreMode mode) {
        const QString source = dir.filePath(QStringLiteral("sources/") + name);
        test::WriteFile(source, "bytes of " + name.toUtf8());
        TFileImport request;
        request.sourcePath = source;
        request.mode = mode;
        request.ownerId = member->ECO_ID;
        request.memberNo = member->MemberNo;
        request.owningPostId = releaseId;
        const TFileImportOutcome outcome = app->FileStore()->Import(request);
        EXPECT_TRUE(outcome.Ok()) << outcome.message.toStdString();
        return outcome;
    }
    // Five passes of the event loop, so that work queued by a command runs before the test checks
    // the result.
    void Settle() {
        for (int i = 0; i < 5; ++i) {
            QCoreApplication::processEvents();
        }
    }

    std::unique_ptr<TMember> member;
    std::unique_ptr<TframeWorkItemList> module;
    std::unique_ptr<TframeToDoListMaint> tasks;
    QString rootId;
    QString releaseId;
    QString homeId;
};

} // namespace

TEST_F(ActivitiesModule, ShowsThePlanAndWhatLiesBelowTheChosenItem) {
    // A second top-level record: the address book row still shows once.
    Add(QString(), "Garden", "B", "", "", "");
    // The root is chosen at the start: its activities and subjects.
    EXPECT_EQ(ListTitles(), test::Strings({"Release", "Home", "My Address Book"}));
    // The plan has two top rows, the activities root and Garden; the root's two children are
    // Release and Home. My Address Book shows in the list but not as a plan row.
    const QAbstractItemModel* plan = Module().MainPlanTree->model();
    ASSERT_EQ(plan->rowCount(), 2);
    EXPECT_EQ(plan->rowCount(plan->index(0, 0)), 2);
    ShowRelease();
    EXPECT_EQ(ListTitles(), test::Strings({"Notes", "Website", "Blog"}));
    EXPECT_EQ(Module().EditPIM->State(), TEditorState::Showing);
    EXPECT_EQ(Module().EditPIM->EdtTitle->text(), QStringLiteral("Release"));
    EXPECT_FALSE(Module().EditPIM->PnlPlanDate->isHidden());

    // High priority is bold; completed is grey, and wins over bold.
    const QModelIndex notes = ListIndex("Notes");
    const QModelIndex website = ListIndex("Website");
    // Notes is high and in progress: bold, with no colour set. Website is high but completed: grey
    // 128,128,128 and not bold.
    EXPECT_TRUE(notes.data(Qt::FontRole).value<QFont>().bold());
    EXPECT_FALSE(notes.data(Qt::ForegroundRole).isValid());
    EXPECT_FALSE(website.data(Qt::FontRole).value<QFont>().bold());
    EXPECT_EQ(website.data(Qt::ForegroundRole).value<QColor>(), QColor(128, 128, 128));
    EXPECT_EQ(Module().SubPlanTree->model()->headerData(0, Qt::Horizontal).toString(),
              QStringLiteral("Title"));
    EXPECT_EQ(Module().SubPlanTree->columnWidth(0), 350);

    // Sorted by a column, and still so after the items are read again.
    Module().SubPlanTree->sortByColumn(TWorkItemListModel::colTitle, Qt::AscendingOrder);
    EXPECT_EQ(ListTitles(), test::Strings({"Blog", "Notes", "Website"}));
    Module().SubPlanTree->sortByColumn(TWorkItemListModel::colPriority, Qt::AscendingOrder);
    EXPECT_EQ(ListTitles().first(), QStringLiteral("Notes")); // "High" before "Low"
    // Reload reads the items again; the first row stays Notes, so the chosen sort survives the
    // reread.
    Module().Reload();
    EXPECT_EQ(ListTitles().first(), QStringLiteral("Notes"));
}

TEST_F(ActivitiesModule, ALongListIsReadAsItScrollsAndAnItemFarDownOpensFromElsewhere) {
    // Release: its three activities, then a page and a few more notes.
    const int notes = TWorkItems::kPageRows + 5;
    QString lastUid;
    {
        // All the notes are saved in one transaction and committed together.
        TTransactionGuard transaction(app->Factory()->Connection()->Database());
        for (int i = 0; i < notes; ++i) {
            TPost post;
            post.SetFactory(app->Factory());
            post.Title = QStringLiteral("Note %1").arg(i);
            post.PostType = QStringLiteral("P");
            post.Owner = member->ECO_ID;
            post.ParentPost = releaseId;
            // Sequence numbers start at 10, and the list shows the three activities ahead of Note
            // 0.
            post.TavloSeqNo = QString::number(10 + i);
            post.Save();
            lastUid = post.UniqueID;
        }
        transaction.Commit();
    }
    // Release's branch is read when it is opened, not before.
    QAbstractItemModel* plan = Module().MainPlanTree->model();
    const QModelIndex root = plan->index(0, 0);
    const QModelIndex release = plan->index(0, 0, root);
    ASSERT_EQ(release.data().toString(), QStringLiteral("Release"));
    // Before Release is expanded, its branch reports children but has not read them. After
    // expanding it shows 3 rows, the activities only: the notes, of type P, are not plan rows.
    EXPECT_TRUE(plan->hasChildren(release));
    EXPECT_TRUE(plan->canFetchMore(release));
    Module().MainPlanTree->expand(release);
    EXPECT_EQ(plan->rowCount(release), 3);

    ShowRelease();
    QAbstractItemModel* list = Module().SubPlanTree->model();
    // Only the first page is read at first; one fetchMore brings in the rest, kPageRows+8 rows,
    // and leaves nothing more to fetch.
    EXPECT_EQ(list->rowCount(), TWorkItems::kPageRows);
    EXPECT_EQ(ListTitles().mid(0, 4), test::Strings({"Notes", "Website", "Blog", "Note 0"}));
    ASSERT_TRUE(list->canFetchMore({}));
    list->fetchMore({});
    EXPECT_EQ(list->rowCount(), notes + 3);
    EXPECT_FALSE(list->canFetchMore({}));
    EXPECT_EQ(ListTitles().last(), QStringLiteral("Note %1").arg(notes - 1));

    // From a fresh reading, the last note is opened as a search hit opens it.
    module.reset();
    ASSERT_TRUE(Module().ShowItem(QString(), lastUid));
    EXPECT_EQ(Module().PlanCurrent()->Title, QStringLiteral("Release"));
    ASSERT_TRUE(Module().ListCurrent());
    EXPECT_EQ(Module().ListCurrent()->UniqueId, lastUid);
    EXPECT_EQ(Module().EditPIM->EdtTitle->text(), QStringLiteral("Note %1").arg(notes - 1));
}

TEST_F(ActivitiesModule, NewItemsGoWhereTheyWereMadeAndKeepTheirDefaults) {
    // Without a chosen plan item there is no parent.
    Module().MainPlanTree->clearSelection();
    // The answer is queued before the command that raises the box; the box's text is then taken
    // from the hook.
    hooks::SetNextAnswer(QMessageBox::Ok);
    Module().RunPageCommand(QStringLiteral("ActPlanNewActivity"));
    EXPECT_EQ(hooks::TakeMessages(), test::Strings({"Please select a parent node first."}));

    ShowRelease();
    Module().RunPageCommand(QStringLiteral("ActPlanNewActivity"));
    ASSERT_EQ(Module().EditorState(), TEditorState::New);
    // A new item starts at 08:00; once saved, it is stored from today 08:00 to today 18:00.
    EXPECT_EQ(Module().EditPIM->CbxStartTime->currentText(), QStringLiteral("08:00"));
    hooks::SetNextAnswer(QMessageBox::Ok);
    // Saving without a title is refused with a message, and the item can then be given a title and
    // saved.
    Module().RunPageCommand(QStringLiteral("ActWBSSave"));
    EXPECT_EQ(hooks::TakeMessages(), test::Strings({"Title required."}));
    Module().EditPIM->EdtTitle->setText(QStringLiteral("Plan the launch"));
    Module().RunPageCommand(QStringLiteral("ActWBSSave"));
    Settle();
    auto stored = Find(QStringLiteral("Plan the launch"));
    ASSERT_TRUE(stored);
    const QDate today = QDate::currentDate();
    EXPECT_EQ(stored->StartDate, QDateTime(today, QTime(8, 0)));
    EXPECT_EQ(stored->EndDate, QDateTime(today, QTime(18, 0)));
    // A new activity is stored with type T below the chosen Release, and is shown as the list's
    // last row.
    EXPECT_EQ(stored->PostType, QStringLiteral("T"));
    EXPECT_EQ(stored->ParentPost, releaseId);
    EXPECT_EQ(ListTitles().last(), QStringLiteral("Plan the launch"));
    EXPECT_EQ(Module().EditorState(), TEditorState::Showing);

    // A new item at the top level shows in the plan, not in the list.
    Module().RunPageCommand(QStringLiteral("ActPlanNewProject"));
    Module().EditPIM->EdtTitle->setText(QStringLiteral("Side project"));
    ASSERT_TRUE(Module().Save());
    Settle();
    EXPECT_FALSE(ListTitles().contains(QStringLiteral("Side project")));
    EXPECT_EQ(Module().MainPlanTree->model()->rowCount(), 2);
}

TEST_F(ActivitiesModule, EditingKeepsWhatTheEditorDoesNotShow) {
    // A category given elsewhere, and a status the list does not offer.
    auto blog = Find(QStringLiteral("Blog"));
    // The category is saved outside the editor before the module reads Blog.
    blog->SubjectCategory = QStringLiteral("CAT-1");
    blog->Save();
    ShowRelease();
    ASSERT_TRUE(Module().SelectInList(Uid("Blog")));
    TframeEditPIM& editor = *Module().EditPIM;
    // Blog's status D is not one of the combo's entries, so no entry is chosen.
    EXPECT_EQ(editor.CbxStatus->currentIndex(), -1);
    editor.CbxPriority->setCurrentIndex(0); // the blank priority
    EXPECT_EQ(editor.State(), TEditorState::Editing);
    editor.EdtTitle->setText(QStringLiteral("Blog post"));
    ASSERT_TRUE(Module().Save());
    auto saved = Find(QStringLiteral("Blog post"));
    ASSERT_TRUE(saved);
    // Status D, priority L and category CAT-1 all survive the save, although the status combo
    // showed nothing and the priority combo had been set to its blank entry.
    EXPECT_EQ(saved->Status, QStringLiteral("D"));
    EXPECT_EQ(saved->Priority, QStringLiteral("L"));
    EXPECT_EQ(saved->SubjectCategory, QStringLiteral("CAT-1"));
    EXPECT_FALSE(saved->StartDate.isValid()); // no dates given, none stored
    EXPECT_EQ(ListIndex("Blog post").isValid(), true);
}

TEST_F(ActivitiesModule, LeavingAnEditedItemAsksFirst) {
    // For each answer to "Save changes?": whether the draft is stored and whether the selection
    // moves on to Blog. Cancel keeps the draft open and unsaved, Yes saves it and moves, and No
    // discards it and moves.
    const struct {
        QMessageBox::StandardButton answer;
        bool stored;
        bool moved;
    } cases[] = {
        {QMessageBox::Cancel, false, false},
        {QMessageBox::Yes, true, true},
        {QMessageBox::No, false, true},
    };
    ShowRelease();
    for (const auto& c : cases) {
        ASSERT_TRUE(Module().SelectInList(Uid("Notes")));
        Module().RunPageCommand(QStringLiteral("ActPlanNewNote"));
        // The button's number goes into the title, so each case looks for its own draft.
        Module().EditPIM->EdtTitle->setText(QStringLiteral("Draft %1").arg(int(c.answer)));
        hooks::SetNextAnswer(c.answer);
        // Choosing another row while a new note is open raises the question once.
        Module().SelectInList(Uid("Blog"));
        Settle();
        EXPECT_EQ(hooks::TakeMessages(), test::Strings({"Save changes?"}));
        auto draft = Find(QStringLiteral("Draft %1").arg(int(c.answer)));
        EXPECT_EQ(draft != nullptr, c.stored) << c.answer;
        if (draft) {
            EXPECT_EQ(draft->PostType, QStringLiteral("P")); // a note stays a note
        }
        const auto current = Module().ListCurrent();
        ASSERT_TRUE(current);
        EXPECT_EQ(current->Title == QStringLiteral("Blog"), c.moved) << c.answer;
        EXPECT_EQ(Module().EditorState() == TEditorState::New, !c.moved) << c.answer;
        // After Cancel the open draft is dropped, and the next case starts again from Notes.
        if (!c.moved) {
            Module().Cancel();
        }
    }
}

TEST_F(ActivitiesModule, DeletingSeveralItemsAsksOnceAndTakesTheirStoredCopies) {
    const TFileImportOutcome copy = Import(QStringLiteral("plan.txt"), TFileStoreMode::Copy);
    const TFileImportOutcome link = Import(QStringLiteral("linked.txt"), TFileStoreMode::Link);
    ASSERT_TRUE(QFile::exists(copy.storedPath));
    ShowRelease();
    // Five rows: the three activities plus the two imported files.
    ASSERT_EQ(ListTitles().size(), 5);
    // The ribbon's Delete acts on the list the user is in.
    Module().activateWindow();
    QApplication::setActiveWindow(&Module());
    Module().SubPlanTree->setFocus();
    ASSERT_TRUE(Module().SubPlanTree->hasFocus());
    QItemSelectionModel* selection = Module().SubPlanTree->selectionModel();
    selection->clearSelection();
    for (const char* title : {"Website", "plan.txt", "linked.txt"}) {
        selection->select(ListIndex(title),
                          QItemSelectionModel::Select | QItemSelectionModel::Rows);
    }
    // Answering No: the box is shown once and all five rows remain.
    hooks::SetNextAnswer(QMessageBox::No);
    Module().RunPageCommand(QStringLiteral("ActWBSDelete"));
    ASSERT_EQ(hooks::TakeMessages().size(), 1);
    EXPECT_EQ(ListTitles().size(), 5);

    hooks::SetNextAnswer(QMessageBox::Yes);
    Module().RunPageCommand(QStringLiteral("ActWBSDelete"));
    const QStringList asked = hooks::TakeMessages();
    ASSERT_EQ(asked.size(), 1);
    // The question names each chosen title on a line of its own below its first line.
    EXPECT_TRUE(asked[0].startsWith(QStringLiteral("Confirm to delete?\n")));
    for (const char* title : {"Website", "plan.txt", "linked.txt"}) {
        EXPECT_TRUE(asked[0].contains(QLatin1Char('\n') + QLatin1String(title))) << title;
    }
    EXPECT_EQ(ListTitles(), test::Strings({"Notes", "Blog"}));
    // The copied file is removed from the store while the linked file stays; both tables are then
    // empty, so the records of both imports are gone.
    EXPECT_FALSE(QFile::exists(copy.storedPath));
    EXPECT_TRUE(QFile::exists(link.storedPath)); // a link's file is the user's own
    EXPECT_EQ(Count(QStringLiteral("select count(*) from document")), 0);
    EXPECT_EQ(Count(QStringLiteral("select count(*) from tavlofile")), 0);

    // Nothing chosen: nothing to delete.
    Module().SubPlanTree->clearSelection();
    hooks::SetNextAnswer(QMessageBox::Ok);
    Module().DeleteSelected();
    EXPECT_EQ(hooks::TakeMessages(), test::Strings({"Please select one record first."}));
}

TEST_F(ActivitiesModule, MovesAtTheEdgesChangeNothingAndOthersAreStored) {
    const struct {
        const char* item;
        TMoveDirection direction;
        const char* expected; // Release's children, "|", the root's after Release
    } cases[] = {
        {"Notes", TMoveDirection::Up, "Notes,Website,Blog|Home,My Address Book"},
        {"Blog", TMoveDirection::Down, "Notes,Website,Blog|Home,My Address Book"},
        {"Notes", TMoveDirection::Right, "Notes,Website,Blog|Home,My Address Book"},
        {"Website", TMoveDirection::Up, "Website,Notes,Blog|Home,My Address Book"},
        {"Blog", TMoveDirection::Left, "Website,Notes|Home,Blog,My Address Book"},
    };
    ShowRelease();
    // Moves are stored, so each case starts from where the one before left the items. Up on the
    // first item, Down on the last and Right on Notes change nothing; after Website goes up, Left
    // on Blog moves it to the root, right after Release.
    for (const auto& c : cases) {
        ASSERT_TRUE(Module().SelectInPlan(Uid("Release")));
        ASSERT_TRUE(Module().SelectInList(Uid(c.item))) << c.item;
        Module().Move(c.direction);
        QStringList below;
        for (const QString& title : ListTitles()) {
            below << title;
        }
        // The root's list shows where an item moved left has landed: the part after Release, up to
        // My Address Book.
        ASSERT_TRUE(Module().SelectInPlan(Uid("Activities")));
        const QStringList root = ListTitles();
        const QStringList after = root.mid(root.indexOf(QStringLiteral("Release")) + 1);
        EXPECT_EQ(QString(below.join(u',') + u'|' + after.join(u',')).toStdString(),
                  std::string(c.expected))
            << c.item << ' ' << int(c.direction);
    }
}

TEST_F(ActivitiesModule, DropsReFileItemsButNeverIntoTheirOwnBranch) {
    // The window is built before the lambda first reads the plan model.
    Module();
    auto position = [this](const char* title) {
        auto* model = static_cast<TPlanModel*>(Module().MainPlanTree->model());
        return model->Items()->FindUnique(Uid(title));
    };
    // Release onto Home: it moves there.
    Q_EMIT Module().MainPlanTree->RecordsDropped({releaseId}, position("Home"));
    EXPECT_EQ(Find(QStringLiteral("Release"))->ParentPost, homeId);
    // Home onto Release, now its own child: refused, said, nothing moved.
    hooks::SetNextAnswer(QMessageBox::Ok);
    // Release now lies below Home, so dropping Home onto Release would put Home inside its own
    // branch: refused with one message, and Home keeps the root as its parent.
    Q_EMIT Module().MainPlanTree->RecordsDropped({homeId}, position("Release"));
    const QStringList said = hooks::TakeMessages();
    ASSERT_EQ(said.size(), 1);
    EXPECT_TRUE(said[0].contains(QStringLiteral("own sub-tree"))) << said[0].toStdString();
    EXPECT_EQ(Find(QStringLiteral("Home"))->ParentPost, rootId);
}

TEST_F(ActivitiesModule, OpeningAMissingFileOffersItsFolder) {
    const TFileImportOutcome copy = Import(QStringLiteral("gone.txt"), TFileStoreMode::Copy);
    ShowRelease();
    ASSERT_TRUE(Module().SelectInList(copy.itemId));
    // Opening goes through the hook, which records the file's URL instead of launching anything.
    Module().OpenFile();
    EXPECT_EQ(hooks::TakeOpenedUrls(), QList<QUrl>{QUrl::fromLocalFile(copy.storedPath)});
    ASSERT_TRUE(QFile::remove(copy.storedPath));
    // Once the stored file is gone, answering Yes opens its folder instead.
    hooks::SetNextAnswer(QMessageBox::Yes);
    Module().RunPageCommand(QStringLiteral("ActPlanOpenFile"));
    EXPECT_EQ(hooks::TakeMessages(),
              test::Strings({"File does not exists. Open the file location?"}));
    EXPECT_EQ(hooks::TakeOpenedUrls(),
              QList<QUrl>{QUrl::fromLocalFile(QFileInfo(copy.storedPath).absolutePath())});
}

TEST_F(ActivitiesModule, TheTagBoxAddsATagOnceAndStoresItAtOnce) {
    ShowRelease();
    TframeTagComplete& tags = *Module().EditPIM->frameTagComplete;
    EXPECT_EQ(tags.ShownTags(), test::Strings({"work"}));
    EXPECT_TRUE(tags.CompletionTags().contains(QStringLiteral("work")));
    // Typing "Work" matches the existing tag "work" regardless of case and adds nothing; "home" is
    // added after it.
    for (const char* typed : {"Work", "home"}) {
        tags.JvCbxTags->setText(QString::fromUtf8(typed));
        QTest::keyClick(tags.JvCbxTags, Qt::Key_Return);
    }
    EXPECT_EQ(tags.ShownTags(), test::Strings({"work", "home"}));
    TTagLinkCriteria links;
    links.itemEcoId = releaseId;
    // The tags are stored as soon as they are entered, without Save, and the editor stays in the
    // Showing state.
    EXPECT_EQ(app->MicroManager()->GetContentTagText(nkActivity, links),
              QStringLiteral("work, home"));
    EXPECT_EQ(Module().EditorState(), TEditorState::Showing);
}

TEST_F(ActivitiesModule, TheToDoListGroupsActivitiesAndCompletesOneFromItsBox) {
    tasks = std::make_unique<TframeToDoListMaint>(*app, nullptr);
    tasks->Initialise();
    const QString notesId = Find(QStringLiteral("Notes"))->ECO_ID;
    ASSERT_NE(tasks->TaskItem(notesId), nullptr);
    // Notes has no dates and lands in the no-date group; Website, with status C, is the only
    // completed item.
    EXPECT_EQ(tasks->TaskItem(notesId)->parent(), tasks->GroupItem(TDueGroup::NoDate));
    EXPECT_EQ(tasks->GroupItem(TDueGroup::Completed)->rowCount(), 1); // Website

    // Ticking the box stores status C and moves the task into the completed group.
    tasks->TaskItem(notesId)->setCheckState(Qt::Checked);
    Settle();
    EXPECT_EQ(Find(QStringLiteral("Notes"))->Status, QStringLiteral("C"));
    ASSERT_NE(tasks->TaskItem(notesId), nullptr);
    EXPECT_EQ(tasks->TaskItem(notesId)->parent(), tasks->GroupItem(TDueGroup::Completed));

    // The filters narrow the list.
    tasks->CbxPriorityFilter->setCurrentIndex(3); // Low
    // With Low chosen, the high-priority Notes is filtered out while Blog, which is low, stays.
    EXPECT_EQ(tasks->TaskItem(notesId), nullptr);
    EXPECT_NE(tasks->TaskItem(Find(QStringLiteral("Blog"))->ECO_ID), nullptr);
}

TEST_F(ActivitiesModule, TheRibbonPageFollowsTheEditorAndViewTasksOpensTheToDoList) {
    // The main window builds its frames through these factories. They are cleared at the end,
    // after the window's scope has closed, so that other tests never see them.
    TfrmDesktopMain::RegisterModule(TfrmDesktopMain::mdActivities,
                                    [](TavloApplication& services, QWidget* owner) {
                                        return new TframeWorkItemList(services, owner);
                                    });
    TfrmDesktopMain::RegisterModule(TfrmDesktopMain::mdTasks,
                                    [](TavloApplication& services, QWidget* owner) {
                                        return new TframeToDoListMaint(services, owner);
                                    });
    {
        // The first screen after login is the plan.
        TfrmDesktopMain window(*app);
        auto* plan =
            qobject_cast<TframeWorkItemList*>(window.ModuleFrame(TfrmDesktopMain::mdActivities));
        ASSERT_NE(plan, nullptr);
        EXPECT_GT(plan->ListRowCount(), 0);
        const auto action = [&](const char* name) {
            return window.findChild<QAction*>(QLatin1String(name));
        };
        const char* newCommands[] = {"ActPlanNewActivity", "ActPlanNewSubject", "ActPlanNewNote",
                                     "ActAddFile", "ActWBSDelete"};
        for (const char* name : newCommands) {
            EXPECT_TRUE(action(name)->isEnabled()) << name;
        }
        // Save is off while an item is only being shown.
        EXPECT_FALSE(action("ActWBSSave")->isEnabled());

        // While an item is new, only Save and Cancel of the item commands.
        action("ActPlanNewNote")->trigger();
        EXPECT_EQ(plan->EditorState(), TEditorState::New);
        for (const char* name : newCommands) {
            EXPECT_FALSE(action(name)->isEnabled()) << name;
        }
        EXPECT_TRUE(action("ActWBSSave")->isEnabled());
        EXPECT_TRUE(action("ActWBSCancel")->isEnabled());
        action("ActWBSCancel")->trigger();
        EXPECT_EQ(plan->EditorState(), TEditorState::Showing);
        EXPECT_TRUE(action("ActPlanNewNote")->isEnabled());

        // The panels come and go.
        action("ActViewProjects")->trigger();
        EXPECT_TRUE(plan->PnlPlan->isHidden());
        action("ActWBSDetails")->trigger();
        EXPECT_TRUE(plan->PnlEditor->isHidden());
        action("ActPlanSearch")->trigger();
        EXPECT_FALSE(plan->PnlSearch->isHidden());

        action("ActViewTasks")->trigger();
        auto* tasks =
            qobject_cast<TframeToDoListMaint*>(window.ModuleFrame(TfrmDesktopMain::mdTasks));
        ASSERT_NE(tasks, nullptr);
        // The frame must be visible, unless the main window itself is not shown.
        EXPECT_TRUE(tasks->isVisible() || !window.isVisible());
        EXPECT_NE(tasks->TaskItem(Find(QStringLiteral("Notes"))->ECO_ID), nullptr);
    }
    TfrmDesktopMain::RegisterModule(TfrmDesktopMain::mdActivities, nullptr);
    TfrmDesktopMain::RegisterModule(TfrmDesktopMain::mdTasks, nullptr);
}

TEST_F(ActivitiesModule, ImportFileStoresEachChosenFileBelowTheChosenItem) {
    const QString present = dir.filePath(QStringLiteral("sources/minutes.txt"));
    test::WriteFile(present, "minutes");
    ShowRelease();
    // The file dialog's answer is two paths on separate lines: the existing file is imported and
    // the missing one is named in one message.
    hooks::SetNextPath(present + u'\n' + dir.filePath(QStringLiteral("sources/missing.txt")));
    hooks::SetNextAnswer(QMessageBox::Ok);
    Module().RunPageCommand(QStringLiteral("ActAddFile"));
    const QStringList said = hooks::TakeMessages();
    ASSERT_EQ(said.size(), 1); // the missing file, named
    EXPECT_TRUE(said[0].contains(QStringLiteral("missing.txt"))) << said[0].toStdString();
    EXPECT_EQ(ListTitles().last(), QStringLiteral("minutes.txt"));
    const auto current = Module().ListCurrent();
    ASSERT_TRUE(current);
    EXPECT_EQ(current->Title, QStringLiteral("minutes.txt"));
    // The new item is the list's current row, and the stored copy holds the source's bytes.
    EXPECT_EQ(test::ReadFile(Module().EditPIM->Node() ? app->FileManager()->PathOfItem(*current)
                                                      : QString()),
              QByteArray("minutes"));
}

TEST(DateEdit, TakesTheLocalesFormsAndIsoAndNothingElse) {
    const QLocale us(QLocale::English, QLocale::UnitedStates);
    const QLocale de(QLocale::German, QLocale::Germany);
    // The century of the current year, such as 2000 for 2026, so a two-digit year "27" becomes
    // 2027.
    const int century = QDate::currentDate().year() / 100 * 100;
    // Each locale's own short and long forms, and ISO in any locale, trimmed and with or without
    // zero padding, give a date. An impossible month or day, a two-digit ISO year, words and empty
    // text give none.
    const struct {
        const QLocale* locale;
        const char* typed;
        QDate expected; // invalid: no date
    } cases[] = {
        {&us, "2027-03-04", QDate(2027, 3, 4)},
        {&us, " 2027-3-4 ", QDate(2027, 3, 4)},
        {&us, "3/4/27", QDate(century + 27, 3, 4)},
        {&us, "3/4/2027", QDate(2027, 3, 4)},
        {&us, "12/31/2026", QDate(2026, 12, 31)},
        {&de, "04.03.2027", QDate(2027, 3, 4)},
        {&de, "4.3.27", QDate(century + 27, 3, 4)},
        {&de, "2027-03-04", QDate(2027, 3, 4)},
        {&us, "2027-13-45", QDate()},
        {&us, "27-3-4", QDate()},
        {&us, "tomorrow", QDate()},
        {&us, "", QDate()},
    };
    for (const auto& c : cases) {
        const auto parsed = TDateEdit::ParseTyped(QString::fromUtf8(c.typed), *c.locale);
        EXPECT_EQ(parsed.value_or(QDate()), c.expected) << c.typed;
    }
}

TEST(DateEdit, TypedTextChangesTheDateOnlyWhenItIsOne) {
    TDateEdit edit(QDate(2026, 5, 1));
    QSignalSpy changed(&edit, &TDateEdit::dateChanged);
    // An invalid "x" leaves the date as it was.
    QTest::keyClicks(edit.LineEdit, QStringLiteral("x"));
    EXPECT_FALSE(edit.HasValidText());
    EXPECT_EQ(edit.date(), QDate(2026, 5, 1));
    edit.LineEdit->clear();
    QTest::keyClicks(edit.LineEdit, QStringLiteral("2027-05-01"));
    EXPECT_TRUE(edit.HasValidText());
    EXPECT_EQ(edit.date(), QDate(2027, 5, 1));
    // Only the complete text changed the date: one signal, though ten keys were typed.
    EXPECT_EQ(changed.count(), 1);
    // The Up key steps forward one day, and the text is then shown in ISO form.
    QTest::keyClick(edit.LineEdit, Qt::Key_Up);
    EXPECT_EQ(edit.date(), QDate(2027, 5, 2));
    EXPECT_EQ(edit.Text(), QStringLiteral("2027-05-02"));
}
