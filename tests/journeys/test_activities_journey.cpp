// What a user does in the Activities and Tasks modules, through the real
// main window: the commands of its ribbon, keys typed into its fields, and
// what is then stored and on screen, also after a restart.

#include "core/sql_text.h"
#include "managers/item_store.h"
#include "managers/micro_manager.h"
#include "services/tavlo_application.h"
#include "ui/activities/item_editor.h"
#include "ui/activities/tag_complete.h"
#include "ui/activities/todo_list.h"
#include "ui/activities/work_item_list.h"
#include "ui/activities/work_item_tree.h"
#include "ui/main/desktop_main.h"
#include "ui/main/desktop_start.h"
#include "ui/widgets/date_edit.h"
#include "ui/widgets/html_editor_frame.h"
#include "ui/widgets/message_boxes.h"
#include "users/member.h"
#include "users/user_manager.h"

#include "support/test_support.h"
#include "support/ui_support.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QMimeData>
#include <QPushButton>
#include <QSplitter>
#include <QStandardItem>
#include <QTest>
#include <QToolButton>
#include <QWebEngineView>

#include <functional>

using namespace tavlo;
using namespace tavlo::ui;

using tavlo::test::WaitFor;

namespace {

// Milliseconds allowed for the embedded HTML editor to become ready: on opening, before typing,
// and after a restart.
constexpr int kEditorStartMs = 30000;

// Drives the real main window for one logged-in member. Arrange makes the member, ensures the
// activities roots and registers the desktop modules. Open builds and shows the window. Restart
// drops the window, member and application and builds them again over the same folder, so checks
// then read only what was stored. Tests may add posts through ItemStore before Open, since the
// roots already exist.
class ActivitiesJourney : public test::UiFixture {
protected:
    void Arrange() override {
        member = LogInNewMember(QStringLiteral("Ann"), QStringLiteral("ann@example.com"),
                                QStringLiteral("pw"));
        ASSERT_TRUE(member);
        // Called here so that RootId finds a root before any test calls AddActivity, which happens
        // before Open.
        app->UserManager()->EnsureAllActivitiesRoots();
        RegisterDesktopModules();
    }
    void TearDown() override {
        // A test installs a handler that captures a local list. It is cleared so that nothing
        // calls into that list after the test ends.
        SetRevealHandler(nullptr);
        // The window goes before the base fixture's own teardown runs.
        window.reset();
        UiFixture::TearDown();
    }

    // The program as it starts after the login.
    void Open() {
        // Repeated here because Restart brings a new application whose roots were not ensured in
        // Arrange.
        app->UserManager()->EnsureAllActivitiesRoots();
        window = std::make_unique<TfrmDesktopMain>(*app);
        window->SetTrayAvailable(false);
        window->resize(1500, 900);
        window->show();
        // Key clicks and hasFocus checks depend on a shown, active window, so Open waits for
        // exposure and activates it.
        ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
        window->activateWindow();
        QApplication::setActiveWindow(window.get());
        // Every test may type into the editor page at once, so Open waits until the page can take
        // input.
        Plan().EditPIM->Editor->WaitUntilReady(kEditorStartMs);
    }
    // The program ended and started again over the same data home.
    void Restart() {
        // Order matters: the window built on the old application goes first. The member id is
        // copied before the member object is released.
        window.reset();
        const QString memberId = member->ECO_ID;
        member.reset();
        app.reset();
        // The same data home, with a trailing slash, so the new application opens the stored data.
        app = std::make_unique<TavloApplication>(dir.path() + QLatin1Char('/'));
        app->Initialise();
        ASSERT_TRUE(app->HasConnection());
        // The member is found again by id in the new application's user manager, not reused from
        // before.
        member = app->UserManager()->FindMemberById(memberId);
        ASSERT_TRUE(member);
        LogIn(*member);
        Open();
    }

    // Returns the Activities module's frame without switching to it. EXPECT_NE is used because
    // gtest's ASSERT macros need a void function.
    TframeWorkItemList& Plan() {
        auto* frame =
            qobject_cast<TframeWorkItemList*>(window->ModuleFrame(TfrmDesktopMain::mdActivities));
        EXPECT_NE(frame, nullptr);
        return *frame;
    }
    TframeToDoListMaint& Tasks() {
        // Switches to Tasks first, so the frame returned is the one on screen.
        window->SwitchModule(TfrmDesktopMain::ModuleId(TfrmDesktopMain::mdTasks));
        auto* frame =
            qobject_cast<TframeToDoListMaint*>(window->ModuleFrame(TfrmDesktopMain::mdTasks));
        EXPECT_NE(frame, nullptr);
        return *frame;
    }
    void ShowActivities() {
        window->SwitchModule(TfrmDesktopMain::ModuleId(TfrmDesktopMain::mdActivities));
    }
    // Commands are looked up by object name among the window's children. Null when none has that
    // name.
    QAction* Action(const char* name) { return window->findChild<QAction*>(QLatin1String(name)); }
    void Run(const char* name) {
        QAction* action = Action(name);
        ASSERT_NE(action, nullptr) << name;
        // A disabled command fails the test here instead of doing nothing when triggered.
        ASSERT_TRUE(action->isEnabled()) << name;
        action->trigger();
        Settle();
    }
    // Five rounds of event processing let queued signals and the work they post run before the
    // next check. No time-based wait is involved.
    void Settle() {
        for (int i = 0; i < 5; ++i) {
            QCoreApplication::processEvents();
        }
    }

    // Replaces a field's text as typed keys.
    static void Type(QLineEdit* field, const QString& text) {
        // Focus first, so that the keys go to this field and focus handlers run as they would for
        // a user.
        field->setFocus();
        field->selectAll();
        // Select all, then Backspace, empties the field with a key press, so the field's edit
        // handling sees a user change even when the new text is empty.
        QTest::keyClick(field, Qt::Key_Backspace);
        QTest::keyClicks(field, text);
    }
    // The date edit's line field is typed into, then Tab leaves it so the typed text is taken as
    // the date.
    static void TypeDate(TDateEdit* date, const QString& text) {
        Type(date->LineEdit, text);
        // Without this Tab the date is not taken before the next step or save.
        QTest::keyClick(date->LineEdit, Qt::Key_Tab);
    }
    // Types into the item editor's page, at the end of its text.
    void TypeText(const QString& text) {
        // Each call fetches the editor through Plan(), so after a Restart it is the new window's
        // editor.
        TframFckEditor& editor = *Plan().EditPIM->Editor;
        ASSERT_TRUE(editor.WaitUntilReady(kEditorStartMs));
        // Keys go to the browser's focus proxy, the widget that actually receives key events for
        // the page.
        QWidget* keys = editor.Browser()->focusProxy();
        keys->setFocus();
        bool focused = false;
        // runJavaScript is asynchronous. The callback only records that the focus script ran, and
        // its result is ignored.
        editor.Browser()->page()->runJavaScript(
            QStringLiteral("var j = Jodit.instances[Object.keys(Jodit.instances)[0]];"
                           " j.s.focus(); j.s.setCursorIn(j.editor, false); true"),
            [&focused](const QVariant&) { focused = true; });
        // Typing before the script has run could put the keys outside the editor text.
        ASSERT_TRUE(WaitFor([&] { return focused; }));
        QTest::keyClicks(keys, text);
        // Key clicks reach the page later, so the content is polled until the text appears. The
        // content is printed on failure.
        ASSERT_TRUE(WaitFor([&] { return editor.GetContent().contains(text); }))
            << editor.GetContent().toStdString();
    }

    // Reads only the top-level rows, column 0, of the list beside the plan, in model order.
    QStringList ListTitles() {
        QStringList titles;
        QAbstractItemModel* model = Plan().SubPlanTree->model();
        for (int row = 0; row < model->rowCount(); ++row) {
            titles << model->index(row, 0).data().toString();
        }
        return titles;
    }
    // Uses the first row whose title matches. Two items with the same title would be
    // indistinguishable here.
    QString ListCell(const QString& title, int column) {
        QAbstractItemModel* model = Plan().SubPlanTree->model();
        for (int row = 0; row < model->rowCount(); ++row) {
            if (model->index(row, 0).data().toString() == title) {
                return model->index(row, column).data().toString();
            }
        }
        // An empty string when no row has the title. A missing row therefore compares unequal to
        // any non-empty cell value.
        return {};
    }
    // Clicks the row of the list, as the user chooses an item.
    bool ClickInList(const QString& title) {
        // A mouse click at the row's centre goes through the view's own selection handling, as a
        // user's choice would.
        QAbstractItemModel* model = Plan().SubPlanTree->model();
        for (int row = 0; row < model->rowCount(); ++row) {
            const QModelIndex at = model->index(row, 0);
            if (at.data().toString() == title) {
                // visualRect is read just before the click, so it reflects the current layout.
                const QRect cell = Plan().SubPlanTree->visualRect(at);
                QTest::mouseClick(Plan().SubPlanTree->viewport(), Qt::LeftButton, {},
                                  cell.center());
                Settle();
                return true;
            }
        }
        // False when nothing matched. No click happens, so the caller's ASSERT reports the missing
        // title.
        return false;
    }
    // Depth-first search of the plan tree from the invisible root. The first row in model order
    // with the title is clicked.
    bool ClickInPlan(const QString& title) {
        QAbstractItemModel* model = Plan().MainPlanTree->model();
        // A std::function is needed so the lambda can call itself for the rows below each node.
        std::function<QModelIndex(const QModelIndex&)> find = [&](const QModelIndex& parent) {
            for (int row = 0; row < model->rowCount(parent); ++row) {
                const QModelIndex at = model->index(row, 0, parent);
                if (at.data().toString() == title) {
                    return at;
                }
                // Each row is opened before its children are searched. A match below it then sits
                // in an open branch and can be scrolled to and clicked.
                Plan().MainPlanTree->expand(at);
                const QModelIndex below = find(at);
                if (below.isValid()) {
                    return below;
                }
            }
            return QModelIndex();
        };
        const QModelIndex at = find(QModelIndex());
        if (!at.isValid()) {
            return false;
        }
        // Scrolled into view first, because visualRect of a row outside the viewport is not a
        // clickable point.
        Plan().MainPlanTree->scrollTo(at);
        QTest::mouseClick(Plan().MainPlanTree->viewport(), Qt::LeftButton, {},
                          Plan().MainPlanTree->visualRect(at).center());
        Settle();
        return true;
    }

    // Stored facts.
    QString PostValue(const QString& title, const char* column) {
        // The column name is put in unquoted and only the title goes through SqlQuote. Callers
        // therefore pass fixed column names only.
        return Text(QStringLiteral("select %1 from post where title = %2")
                        .arg(QLatin1String(column), SqlQuote(title)));
    }
    QString StoredTags(const QString& title) {
        // Tag names are sorted in the subquery and joined with commas. The Plan the launch post
        // gives "launch,work", with no space, unlike the list cell.
        return Text(QStringLiteral("select group_concat(t, ',') from (select tag.title t from "
                                   "posttag join tag on posttag.tag = tag.eco_id join post on "
                                   "posttag.post = post.eco_id where post.title = %1 order by t)")
                        .arg(SqlQuote(title)));
    }
    // Stores an activity of type "T" straight through ItemStore, without the UI. The window only
    // shows it after a reload or an Open.
    QString AddActivity(const QString& parentId, const QString& title, const QString& status) {
        TPost post;
        post.Title = title;
        // An empty status means the item was never given one. The filter test relies on that.
        post.PostType = QStringLiteral("T");
        post.Owner = member->ECO_ID;
        post.ParentPost = parentId;
        post.Status = status;
        app->ItemStore()->StoreNewPost(post, QString(), member->ECO_ID);
        // The id as it stands once StoreNewPost has run. Tests use it as the item's key for Tasks
        // and for search hits.
        return post.ECO_ID;
    }
    QString RootId() {
        // The member's own root row, the one with isroot '1'. It exists because Arrange ensured
        // the roots.
        return Text(QStringLiteral("select eco_id from post where isroot = '1' and owner = %1")
                        .arg(SqlQuote(member->ECO_ID)));
    }

    std::unique_ptr<TMember> member;
    std::unique_ptr<TfrmDesktopMain> window;
};

} // namespace

// Makes an activity through the ribbon, title, text, dates and tags, then checks the database, the
// list, the editor and the window title. It checks again after switching items, after a restart,
// and after a font change.
TEST_F(ActivitiesJourney, MakeATaggedActivityAndFindItAgainAfterARestart) {
    ASSERT_NO_FATAL_FAILURE(Open());
    // A second item gives the test something to switch to later. Reload is needed because it was
    // stored behind the window's back.
    AddActivity(RootId(), QStringLiteral("Other work"), QString());
    Plan().Reload();
    TframeEditPIM& editor = *Plan().EditPIM;

    Run("ActPlanNewActivity");
    // New Activity must put the editor into its New state before anything is typed.
    ASSERT_EQ(editor.State(), TEditorState::New);
    Type(editor.EdtTitle, QStringLiteral("Plan the launch"));
    ASSERT_NO_FATAL_FAILURE(TypeText(QStringLiteral("Draft the agenda")));
    TypeDate(editor.dtmStartDate, QStringLiteral("2027-03-01"));
    // The end in the locale's own form.
    TypeDate(editor.dtmEndDate, QLocale().toString(QDate(2027, 3, 5), QLocale::ShortFormat));
    // One tag added with Enter (the window does not move on), one only typed.
    TframeTagComplete& tags = *editor.frameTagComplete;
    Type(tags.JvCbxTags, QStringLiteral("launch"));
    // Enter adds "launch" as a tag box and must keep the focus in the tag field.
    QTest::keyClick(tags.JvCbxTags, Qt::Key_Return);
    EXPECT_TRUE(tags.JvCbxTags->hasFocus());
    EXPECT_EQ(tags.ShownTags(), test::Strings({"launch"}));
    // "work" is left typed but not confirmed. The save must still store it as a tag.
    QTest::keyClicks(tags.JvCbxTags, QStringLiteral("work"));
    ASSERT_TRUE(Action("ActWBSSave")->isEnabled());
    Run("ActWBSSave");
    Settle();

    // Stored: the row, its text, dates and both tags.
    const QString title = QStringLiteral("Plan the launch");
    EXPECT_EQ(PostValue(title, "posttype"), QStringLiteral("T"));
    EXPECT_TRUE(PostValue(title, "description").contains(QStringLiteral("Draft the agenda")));
    // The date was typed without a time: starts are stored at 08:00 and ends at 18:00.
    EXPECT_EQ(PostValue(title, "startdate"), QStringLiteral("2027-03-01 08:00:00"));
    EXPECT_EQ(PostValue(title, "enddate"), QStringLiteral("2027-03-05 18:00:00"));
    // Both tags are stored, and the tag table holds just one row for each name.
    EXPECT_EQ(StoredTags(title), QStringLiteral("launch,work"));
    EXPECT_EQ(Count(QStringLiteral("select count(*) from tag where title in ('launch','work')")),
              2);
    // On screen: the row with its tags, the editor with its tag boxes.
    ASSERT_TRUE(ListTitles().contains(title));
    // The list shows tags joined by a comma and a space, unlike the stored query's bare comma.
    EXPECT_EQ(ListCell(title, TWorkItemListModel::colTags), QStringLiteral("launch, work"));
    EXPECT_EQ(tags.ShownTags(), test::Strings({"launch", "work"}));
    // After saving, the typed "work" has moved into a tag box and the field is empty.
    EXPECT_TRUE(tags.JvCbxTags->text().isEmpty());
    EXPECT_TRUE(window->windowTitle().startsWith(title)) << window->windowTitle().toStdString();

    // Another item shows its own tags (none), not those of the one before.
    ASSERT_TRUE(ClickInList(QStringLiteral("Other work")));
    EXPECT_EQ(editor.EdtTitle->text(), QStringLiteral("Other work"));
    EXPECT_TRUE(tags.ShownTags().isEmpty());
    // A change of tags alone is a change to save.
    Type(tags.JvCbxTags, QStringLiteral("later"));
    // Typing a tag with no other change is enough to reach Editing and enable Save.
    EXPECT_EQ(editor.State(), TEditorState::Editing);
    EXPECT_TRUE(Action("ActWBSSave")->isEnabled());
    Run("ActWBSSave");
    EXPECT_EQ(StoredTags(QStringLiteral("Other work")), QStringLiteral("later"));

    ASSERT_TRUE(ClickInList(title));
    EXPECT_EQ(editor.EdtTitle->text(), title);
    EXPECT_EQ(tags.ShownTags(), test::Strings({"launch", "work"}));
    EXPECT_TRUE(editor.Editor->GetContent().contains(QStringLiteral("Draft the agenda")));

    // After a restart: the same.
    ASSERT_NO_FATAL_FAILURE(Restart());
    // After the restart the list must still offer the item, read back from the database.
    ASSERT_TRUE(ClickInList(title));
    TframeEditPIM& again = *Plan().EditPIM;
    EXPECT_EQ(again.EdtTitle->text(), title);
    EXPECT_EQ(again.frameTagComplete->ShownTags(), test::Strings({"launch", "work"}));
    EXPECT_EQ(again.dtmStartDate->date(), QDate(2027, 3, 1));
    EXPECT_EQ(again.dtmEndDate->date(), QDate(2027, 3, 5));
    EXPECT_TRUE(again.Editor->WaitUntilReady(kEditorStartMs));
    EXPECT_TRUE(WaitFor(
        [&] { return again.Editor->GetContent().contains(QStringLiteral("Draft the agenda")); }));
    EXPECT_EQ(ListCell(title, TWorkItemListModel::colTags), QStringLiteral("launch, work"));
    // The place to write is there, and large.
    EXPECT_GT(again.Editor->width(), 300);
    // The editor and the tag field must have real room after the restart.
    EXPECT_GT(again.Editor->height(), 250);
    EXPECT_GT(again.frameTagComplete->JvCbxTags->width(), 100);

    // "Select Font...": the text in the editor follows the window's font.
    QFont large = window->font();
    // A 20-point window font must give the zoom factor of level 3. Restoring the default font must
    // give the factor for the default font's size.
    large.setPointSize(20);
    window->ApplyFont(large);
    EXPECT_DOUBLE_EQ(again.Editor->Browser()->zoomFactor(), TframFckEditor::ZoomFactorFor(3));
    window->RestoreDefaultFont();
    EXPECT_DOUBLE_EQ(again.Editor->Browser()->zoomFactor(),
                     TframFckEditor::ZoomFactorFor(
                         TframFckEditor::ZoomLevelFor(window->DefaultFont().pointSize())));
}

// One item is edited through three rounds in turn. Only the first round saves, so every round must
// find the stored dates of 10 and 12 January.
TEST_F(ActivitiesJourney, TypedDatesAreTakenAndAnEndBeforeTheStartIsRefused) {
    const QString id = AddActivity(RootId(), QStringLiteral("Book the tour"), QString());
    ASSERT_NO_FATAL_FAILURE(Open());
    ASSERT_TRUE(ClickInList(QStringLiteral("Book the tour")));
    TframeEditPIM& editor = *Plan().EditPIM;

    // A non-empty said is the start of the one message the save must show instead of saving.
    const struct {
        const char* start;
        const char* end;
        const char* said; // "" when saved
    } cases[] = {
        {"2027-01-10", "2027-01-12", ""},
        {"2027-01-10", "2027-01-09", "The end is before the start."},
        {"2027-13-45", "2027-01-12", "\"2027-13-45\" is not a date."},
    };
    for (const auto& c : cases) {
        TypeDate(editor.dtmStartDate, QString::fromUtf8(c.start));
        TypeDate(editor.dtmEndDate, QString::fromUtf8(c.end));
        ASSERT_EQ(editor.State(), TEditorState::Editing) << c.start;
        // The database check below runs after every round, refused or not.
        const bool refused = *c.said != '\0';
        if (refused) {
            // The refusal shows a message box. Its answer is queued so that the test does not stop
            // at the box.
            hooks::SetNextAnswer(QMessageBox::Ok);
        }
        Run("ActWBSSave");
        // The messages shown during this save. There must be exactly one when refused and none
        // when saved.
        const QStringList said = hooks::TakeMessages();
        if (refused) {
            ASSERT_EQ(said.size(), 1) << c.start << ' ' << c.end;
            EXPECT_TRUE(said[0].startsWith(QString::fromUtf8(c.said))) << said[0].toStdString();
            // A refused save leaves the editor Editing, with the rejected dates still in its
            // fields.
            EXPECT_EQ(editor.State(), TEditorState::Editing);
        } else {
            EXPECT_TRUE(said.isEmpty()) << said.join(u'|').toStdString();
        }
        // What is stored is the last date accepted.
        EXPECT_EQ(PostValue(QStringLiteral("Book the tour"), "startdate"),
                  QStringLiteral("2027-01-10 08:00:00"));
        EXPECT_EQ(PostValue(QStringLiteral("Book the tour"), "enddate"),
                  QStringLiteral("2027-01-12 18:00:00"));
    }
    // The refused edits are dropped before Tasks is opened, so they do not follow the item there.
    Plan().Cancel();

    // The same fields in Tasks.
    TframeToDoListMaint& tasks = Tasks();
    ASSERT_TRUE(tasks.SelectTask(id));
    Settle();
    // 29 February 2028 is a real leap day and must be accepted and stored with the 18:00 end time.
    TypeDate(tasks.EditPIM->dtmEndDate, QStringLiteral("2028-02-29"));
    ASSERT_TRUE(tasks.BtnSave->isEnabled());
    QTest::mouseClick(tasks.BtnSave, Qt::LeftButton);
    Settle();
    EXPECT_EQ(PostValue(QStringLiteral("Book the tour"), "enddate"),
              QStringLiteral("2028-02-29 18:00:00"));
    ASSERT_NE(tasks.TaskItem(id), nullptr);
    // With an end date far ahead, the task is grouped under Later.
    EXPECT_EQ(tasks.TaskItem(id)->parent(), tasks.GroupItem(TDueGroup::Later));
}

// An edit saved in one module must show in the other. A search hit must open its item in
// Activities, whatever module or item was showing.
TEST_F(ActivitiesJourney, TasksAndActivitiesStayInStepAndSearchOpensTheItemFound) {
    const QString root = RootId();
    const QString tourId = AddActivity(root, QStringLiteral("Book the tour"), QString());
    AddActivity(tourId, QStringLiteral("Guide"), QString());
    // Pack gets status "I" so that it starts out as a distinct, already selected item.
    AddActivity(root, QStringLiteral("Pack"), QStringLiteral("I"));
    ASSERT_NO_FATAL_FAILURE(Open());
    ASSERT_TRUE(ClickInList(QStringLiteral("Pack")));

    // Edited in Tasks: Activities shows it, the list and the editor alike.
    TframeToDoListMaint& tasks = Tasks();
    // The tour is picked by id in Tasks, while Activities still shows Pack.
    ASSERT_TRUE(tasks.SelectTask(tourId));
    Settle();
    // Typed and saved in Tasks. Activities must show the new title without a reload by the test.
    Type(tasks.EditPIM->EdtTitle, QStringLiteral("Book the guided tour"));
    QTest::mouseClick(tasks.BtnSave, Qt::LeftButton);
    Settle();
    ShowActivities();
    Settle();
    EXPECT_TRUE(ListTitles().contains(QStringLiteral("Book the guided tour")))
        << ListTitles().join(u',').toStdString();

    // Edited in Activities: Tasks shows it.
    ASSERT_TRUE(ClickInList(QStringLiteral("Book the guided tour")));
    // The status is set through the combo box, so it goes through the editor's own change
    // handling.
    Plan().EditPIM->CbxStatus->setCurrentIndex(3); // Completed
    Run("ActWBSSave");
    TframeToDoListMaint& again = Tasks();
    ASSERT_NE(again.TaskItem(tourId), nullptr);
    // After completion in Activities, Tasks must move the item into its Completed group.
    EXPECT_EQ(again.TaskItem(tourId)->parent(), again.GroupItem(TDueGroup::Completed));
    EXPECT_EQ(again.EditPIM->EdtTitle->text(), QStringLiteral("Book the guided tour"));

    // From the search box: the item found is the one in the editor, also
    // when it was chosen in the plan already and another item was shown.
    const auto hitOf = [this](const QString& title) {
        // A hit built from the stored eco_id and uniqueid, as the search box would give it.
        TSearchHit hit;
        hit.kind = TSearchKind::Activity;
        hit.key = PostValue(title, "eco_id");
        hit.uniqueId = PostValue(title, "uniqueid");
        hit.title = title;
        return hit;
    };
    ShowActivities();
    // The tour is chosen in the plan and then Guide in the list. The hit must replace Guide even
    // though its item is already the chosen plan node.
    ASSERT_TRUE(ClickInPlan(QStringLiteral("Book the guided tour")));
    ASSERT_TRUE(ClickInList(QStringLiteral("Guide")));
    ASSERT_EQ(Plan().EditPIM->EdtTitle->text(), QStringLiteral("Guide"));
    ASSERT_TRUE(window->ShowSearchHit(hitOf(QStringLiteral("Book the guided tour"))));
    EXPECT_EQ(Plan().EditPIM->EdtTitle->text(), QStringLiteral("Book the guided tour"));
    EXPECT_TRUE(window->windowTitle().startsWith(QStringLiteral("Book the guided tour")));
    // And from another module.
    window->SwitchModule(TfrmDesktopMain::ModuleId(TfrmDesktopMain::mdTasks));
    // Sent while Tasks is the current module. Showing the hit must switch to Activities.
    ASSERT_TRUE(window->ShowSearchHit(hitOf(QStringLiteral("Pack"))));
    Settle();
    EXPECT_EQ(window->CurrentModule(), TfrmDesktopMain::mdActivities);
    EXPECT_EQ(Plan().EditPIM->EdtTitle->text(), QStringLiteral("Pack"));
    // An activity made in Tasks' own reading is found too.
    const QString late = AddActivity(root, QStringLiteral("Made elsewhere"), QString());
    // This item was stored after the window opened and the hit has no title. It must still be
    // found by its key and uniqueid.
    TSearchHit hit;
    hit.kind = TSearchKind::Activity;
    hit.key = late;
    hit.uniqueId = PostValue(QStringLiteral("Made elsewhere"), "uniqueid");
    ASSERT_TRUE(window->ShowSearchHit(hit));
    EXPECT_EQ(Plan().EditPIM->EdtTitle->text(), QStringLiteral("Made elsewhere"));
}

// The plan search must match an item's text and list matches under the chosen plan item or all at
// once. Tasks' Not started filter must include items with no status.
TEST_F(ActivitiesJourney, TheFiltersFindTheTextAndTheUnstarted) {
    const QString root = RootId();
    const QString trip = AddActivity(root, QStringLiteral("Trip"), QString());
    // Statuses differ on purpose: N, none, I, and none for Insurance. Only Hotel's "I" falls
    // outside Not started.
    AddActivity(trip, QStringLiteral("Visa"), QStringLiteral("N"));
    AddActivity(trip, QStringLiteral("Tickets"), QString()); // never given a status
    AddActivity(trip, QStringLiteral("Hotel"), QStringLiteral("I"));
    {
        TPost post;
        post.Title = QStringLiteral("Insurance");
        // "passport" appears only in bold markup in the description, not in any title.
        post.Description = QStringLiteral("<p>Ask about the <b>passport</b> cover</p>");
        post.PostType = QStringLiteral("T");
        post.Owner = member->ECO_ID;
        post.ParentPost = trip;
        app->ItemStore()->StoreNewPost(post, QString(), member->ECO_ID);
    }
    ASSERT_NO_FATAL_FAILURE(Open());

    // Filter, a word of an item's text, Enter.
    Run("ActPlanSearch");
    // The search command must show the search panel.
    ASSERT_TRUE(Plan().PnlSearch->isVisible());
    Plan().EdtSearch->setFocus();
    QTest::keyClicks(Plan().EdtSearch, QStringLiteral("passport"));
    QTest::keyClick(Plan().EdtSearch, Qt::Key_Return);
    EXPECT_TRUE(Plan().EdtSearch->hasFocus()); // Enter searched, it did not move on
    // Insurance is the only item whose text holds "passport".
    EXPECT_EQ(ListTitles(), test::Strings({"Insurance"}));
    // Choosing a plan item shows the matches below it.
    ASSERT_TRUE(ClickInPlan(QStringLiteral("Activities")));
    // The root has no matches directly under it, so choosing it empties the list. Choosing Trip
    // then shows Insurance, which sits under it.
    EXPECT_TRUE(ListTitles().isEmpty());
    ASSERT_TRUE(ClickInPlan(QStringLiteral("Trip")));
    EXPECT_EQ(ListTitles(), test::Strings({"Insurance"}));
    // Or every match at once.
    Plan().EdtSearch->setFocus();
    // "t" matches Trip only if case is ignored, since its only t is the capital. Insurance matches
    // only through its description. Visa has no t anywhere and must stay out.
    Type(Plan().EdtSearch, QStringLiteral("t"));
    QTest::keyClick(Plan().EdtSearch, Qt::Key_Return);
    // All matches lists hits from the whole plan, not just under the chosen item.
    Plan().ChkAllMatches->setChecked(true);
    const QStringList all = ListTitles();
    for (const char* title : {"Trip", "Tickets", "Hotel", "Insurance"}) {
        EXPECT_TRUE(all.contains(QString::fromUtf8(title))) << title;
    }
    // Triggering the search command again hides the panel and ends the search, so Visa comes back.
    Run("ActPlanSearch"); // hidden: the search ends
    EXPECT_TRUE(ListTitles().contains(QStringLiteral("Visa")));

    // Tasks, "Not started": also what was never given a status.
    TframeToDoListMaint& tasks = Tasks();
    // The filter is chosen by its shown text, so the test does not depend on the entry's position.
    tasks.CbxStatusFilter->setCurrentIndex(
        tasks.CbxStatusFilter->findText(QStringLiteral("Not started")));
    Settle();
    EXPECT_NE(tasks.TaskItem(PostValue(QStringLiteral("Visa"), "eco_id")), nullptr);
    // Tickets was never given a status, yet counts as not started.
    EXPECT_NE(tasks.TaskItem(PostValue(QStringLiteral("Tickets"), "eco_id")), nullptr);
    // Hotel's "I" status keeps it out of the Not started filter.
    EXPECT_EQ(tasks.TaskItem(PostValue(QStringLiteral("Hotel"), "eco_id")), nullptr);
}

// Covers importing a file, revealing its location, keeping the panel widths, deleting only from
// the list that has the focus, and dropping an item onto empty space in the plan.
TEST_F(ActivitiesJourney, FilesDropsAndDeletesGoWhereTheUserMeans) {
    const QString root = RootId();
    const QString trip = AddActivity(root, QStringLiteral("Trip"), QString());
    AddActivity(trip, QStringLiteral("Visa"), QString());
    ASSERT_NO_FATAL_FAILURE(Open());
    ASSERT_TRUE(ClickInPlan(QStringLiteral("Trip")));
    // The widths are recorded once here and compared after other items are shown.
    const int planWidth = Plan().PnlPlan->width();
    const int listWidth = Plan().SubPlanTree->width();

    // Import File: the editor takes the title, text and tags first.
    const QString source = dir.filePath(QStringLiteral("sources/route.txt"));
    test::WriteFile(source, "route");
    // The file dialog is answered with this path in place of a user's choice.
    hooks::SetNextPath(source);
    // Import File opens a new item in the editor, titled with the file name, and nothing is stored
    // yet.
    Run("ActAddFile");
    TframeEditPIM& editor = *Plan().EditPIM;
    ASSERT_EQ(editor.State(), TEditorState::New);
    EXPECT_EQ(editor.EdtTitle->text(), QStringLiteral("route.txt"));
    // No document row exists until Save, so the title, text and tag typed next go into the first
    // stored version.
    EXPECT_EQ(Count(QStringLiteral("select count(*) from document")), 0);
    Type(editor.EdtTitle, QStringLiteral("The route"));
    ASSERT_NO_FATAL_FAILURE(TypeText(QStringLiteral("Day one")));
    Type(editor.frameTagComplete->JvCbxTags, QStringLiteral("maps"));
    QTest::keyClick(editor.frameTagComplete->JvCbxTags, Qt::Key_Return);
    Run("ActWBSSave");
    Settle();
    // The stored title is the one typed, not the file name the editor proposed.
    EXPECT_EQ(Text(QStringLiteral("select title from document")), QStringLiteral("The route"));
    EXPECT_TRUE(Text(QStringLiteral("select description from document"))
                    .contains(QStringLiteral("Day one")));
    EXPECT_EQ(Text(QStringLiteral("select tag.title from doctags join tag on doctags.tag = "
                                  "tag.eco_id")),
              QStringLiteral("maps"));
    // The document belongs to Trip, the plan item chosen when the import began.
    EXPECT_EQ(Text(QStringLiteral("select owningpost from document")), trip);
    ASSERT_TRUE(ListTitles().contains(QStringLiteral("The route")));

    // Its location: selected in the file manager.
    QStringList revealed;
    // The handler records the path instead of opening a file manager. It returns true as a
    // successful reveal.
    SetRevealHandler([&revealed](const QString& path) {
        revealed << path;
        return true;
    });
    // Choosing the document must put its title in the window title.
    ASSERT_TRUE(ClickInList(QStringLiteral("The route")));
    EXPECT_TRUE(window->windowTitle().startsWith(QStringLiteral("The route")));
    auto* location = editor.findChild<QToolButton*>(QStringLiteral("BtnOpenLocation"));
    ASSERT_NE(location, nullptr);
    QTest::mouseClick(location, Qt::LeftButton);
    // One click must reveal one path, the imported file.
    ASSERT_EQ(revealed.size(), 1);
    EXPECT_TRUE(revealed[0].endsWith(QStringLiteral("route.txt"))) << revealed[0].toStdString();

    // The panels kept their widths whatever was shown.
    ASSERT_TRUE(ClickInList(QStringLiteral("Visa")));
    // Showing another item must not change the width of the plan panel or of the list.
    EXPECT_EQ(Plan().PnlPlan->width(), planWidth);
    EXPECT_EQ(Plan().SubPlanTree->width(), listWidth);
    // A note made and saved in the editor, used next to check the widths and then deleted.
    Run("ActPlanNewNote");
    Type(editor.EdtTitle, QStringLiteral("Phone numbers"));
    Run("ActWBSSave");
    Settle();
    ASSERT_TRUE(ClickInList(QStringLiteral("Phone numbers")));
    // Widths are checked again after the new note is chosen.
    EXPECT_EQ(Plan().PnlPlan->width(), planWidth);
    EXPECT_EQ(Plan().SubPlanTree->width(), listWidth);

    // Delete only acts on the list the user is in.
    ASSERT_TRUE(ClickInList(QStringLiteral("Phone numbers")));
    // With the focus on the plan, Delete must refuse with a message and delete nothing, even
    // though a list row is chosen.
    Plan().MainPlanTree->setFocus();
    // Ok closes the refusal message.
    hooks::SetNextAnswer(QMessageBox::Ok);
    Run("ActWBSDelete");
    // The exact refusal text, and only that one message.
    EXPECT_EQ(hooks::TakeMessages(), test::Strings({"Please select one record first."}));
    EXPECT_EQ(Count(QStringLiteral("select count(*) from post where title = 'Phone numbers'")), 1);
    // With the focus on the list, the same command asks for confirmation. Yes confirms, and the
    // note is deleted.
    Plan().SubPlanTree->setFocus();
    hooks::SetNextAnswer(QMessageBox::Yes);
    Run("ActWBSDelete");
    EXPECT_EQ(hooks::TakeMessages().size(), 1);
    EXPECT_EQ(Count(QStringLiteral("select count(*) from post where title = 'Phone numbers'")), 0);

    // Dropped onto no item: at the top, with the next free number there.
    QWidget* viewport = Plan().MainPlanTree->viewport();
    // The payload is Visa's id under the work-item MIME type that the plan accepts for a move.
    QMimeData data;
    data.setData(QLatin1String(kWorkItemMime),
                 PostValue(QStringLiteral("Visa"), "eco_id").toUtf8());
    // Five pixels above the bottom edge of the viewport, a point the test takes to hold no item.
    const QPoint nowhere(viewport->width() / 2, viewport->height() - 5);
    // A drag enter is sent before the drop so the view accepts the move, as in a real drag.
    QDragEnterEvent enter(nowhere, Qt::MoveAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(viewport, &enter);
    QDropEvent drop(nowhere, Qt::MoveAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(viewport, &drop);
    Settle();
    // Dropped onto no item, Visa has no parent.
    EXPECT_EQ(PostValue(QStringLiteral("Visa"), "parentpost"), QString());
    // Visa gets a positive sequence number.
    const QString number = PostValue(QStringLiteral("Visa"), "tavloseqno");
    EXPECT_GT(number.toInt(), 0);
    // No other top-level post may have a number at or above Visa's, so Visa took the next free
    // number at the top.
    EXPECT_EQ(Count(QStringLiteral("select count(*) from post where trim(parentpost) = '' and "
                                   "title <> 'Visa' and cast(tavloseqno as integer) >= %1")
                        .arg(number.toInt())),
              0);
    // After the move the plan shows two top-level items.
    EXPECT_EQ(Plan().PlanTopLevelCount(), 2);
}
