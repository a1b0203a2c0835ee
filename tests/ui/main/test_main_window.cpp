/*
 * Tests the ribbon widget and the desktop main window: module frames made on demand and switched
 * by id, ribbon tab, menu or posted event; page commands routed to the current module and enabled
 * by its editor state; the menu tool bar, status bar, tray, exit commands, font and keyboard help.
 * The MainWindow fixture builds an application over a temporary directory, creates the window
 * lazily through Window(), and at teardown destroys it before checking that no unexpected message
 * box appeared. ScopedModule swaps a module's factory for one making a FakeModule, which reports
 * carried commands, records those run and returns a settable editor state; ScopedEnv sets an
 * environment variable for a scope.
 */
#include "services/tavlo_application.h"
#include "ui/main/desktop_main.h"
#include "ui/tools/shortcuts_window.h"
#include "ui/widgets/base_form.h"
#include "ui/widgets/html_editor_frame.h"
#include "ui/widgets/message_boxes.h"
#include "ui/widgets/ribbon.h"

#include "support/test_support.h"
#include "support/ui_support.h"

#include <QAction>
#include <QApplication>
#include <QLineEdit>
#include <QMap>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QShortcut>
#include <QSignalSpy>
#include <QStatusBar>
#include <QSystemTrayIcon>
#include <QTabBar>
#include <QTemporaryDir>
#include <QTest>
#include <QToolBar>
#include <QToolButton>
#include <QTreeWidget>
#include <QVBoxLayout>

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <optional>
#include <vector>

using namespace tavlo;
using namespace tavlo::ui;

namespace {

using Module = TfrmDesktopMain::TModule;

// Sets an environment variable for the length of a scope.
class ScopedEnv {
public:
    // name_ keeps the pointer as given, so the string must outlive the object; the tests pass a
    // literal.
    ScopedEnv(const char* name, const QByteArray& value)
        : name_(name) {
        // The earlier value is saved only if the variable was set, so the destructor can tell "set
        // to empty" from "unset" and restore exactly that.
        if (qEnvironmentVariableIsSet(name)) {
            old_ = qgetenv(name);
        }
        qputenv(name, value);
    }
    // Puts back the saved value, or removes the variable if it had none, so later tests see the
    // environment as before.
    ~ScopedEnv() {
        if (old_) {
            qputenv(name_, *old_);
        } else {
            qunsetenv(name_);
        }
    }

private:
    const char* name_;
    std::optional<QByteArray> old_;
};

class MainWindow : public ::testing::Test {
protected:
    void SetUp() override {
        // The application keeps its data under this directory, so it must exist; every test starts
        // with a logged-in application.
        ASSERT_TRUE(dir.isValid());
        MakeApp(true);
        // The box count is a running total, so only boxes shown after this point are held against
        // the test.
        unexpectedBefore = hooks::UnexpectedBoxes();
    }
    void TearDown() override {
        // The window is destroyed before the count is read, so boxes raised while it closes count
        // as well.
        window.reset();
        EXPECT_EQ(hooks::UnexpectedBoxes(), unexpectedBefore);
    }
    void MakeApp(bool loggedIn) {
        // The window holds a reference to the application, so it is destroyed first, then the old
        // application; the new one gets the directory path with a trailing slash.
        window.reset();
        app.reset();
        app = std::make_unique<TavloApplication>(dir.path() + QLatin1Char('/'));
        app->LoggedIn = loggedIn;
    }
    // Built on first use, so a test can register modules or set the tray before the window exists;
    // later calls return the same window until it is reset.
    TfrmDesktopMain& Window() {
        if (!window) {
            window = std::make_unique<TfrmDesktopMain>(*app);
        }
        return *window;
    }
    void Show() {
        Window().show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
    }
    // How many times the window has made each module's frame, in the enumeration's order; a fresh
    // logged-in window gives {1, 0, 0, 0, 0}.
    std::vector<int> Creations() {
        std::vector<int> counts;
        for (int i = 0; i < TfrmDesktopMain::ModuleCount; ++i) {
            counts.push_back(Window().FrameCreations(static_cast<Module>(i)));
        }
        return counts;
    }

    QTemporaryDir dir;
    std::unique_ptr<TavloApplication> app;
    std::unique_ptr<TfrmDesktopMain> window;
    int unexpectedBefore = 0;
};

// A module that carries some page commands and records what reaches it.
class FakeModule : public TModuleFrame {
public:
    using TModuleFrame::TModuleFrame;
    QSet<QString> Commands() const override { return carried; }
    // Records the command, then takes on nextState, so after a trigger the window reads the state
    // the test set beforehand.
    void RunPageCommand(const QString& name) override {
        ran << name;
        state = nextState;
    }
    TEditorState EditorState() const override { return state; }
    void Initialise() override { ++initialised; }

    QSet<QString> carried;
    QStringList ran;
    TEditorState state = TEditorState::Nothing;
    TEditorState nextState = TEditorState::Nothing;
    int initialised = 0;
};

// Registers a fake module for the length of a scope.
class ScopedModule {
public:
    ScopedModule(Module module, QSet<QString> carried)
        : module_(module) {
        // The factory captures this, so the ScopedModule must stay in place while registered; made
        // points at the frame last built, owned by its Qt parent.
        TfrmDesktopMain::RegisterModule(module, [this, carried](TavloApplication&, QWidget* owner) {
            made = new FakeModule(owner);
            made->carried = carried;
            return made;
        });
    }
    // Clearing the slot leaves the module with no factory at all, not with the program's own one.
    ~ScopedModule() { TfrmDesktopMain::RegisterModule(module_, nullptr); }
    FakeModule* made = nullptr;

private:
    Module module_;
};

QStringList Captions(const QList<TRibbonGroup*>& groups) {
    QStringList captions;
    for (TRibbonGroup* group : groups) {
        captions << group->Caption();
    }
    return captions;
}

} // namespace

TEST(Ribbon, TabsGroupsAndTheHelpButton) {
    TRibbon ribbon;
    QSignalSpy changed(&ribbon, &TRibbon::CurrentTabChanged);
    // Tabs are numbered from zero in the order they are added.
    const int first = ribbon.AddTab(QStringLiteral("One"));
    const int second = ribbon.AddTab(QStringLiteral("Two"));
    EXPECT_EQ(first, 0);
    EXPECT_EQ(second, 1);
    ribbon.AddGroup(second, QStringLiteral("A"));
    TRibbonGroup* group = ribbon.AddGroup(second, QStringLiteral("B"));
    QAction action(QStringLiteral("Go"));
    QToolButton* button = group->AddAction(&action);
    EXPECT_EQ(button->defaultAction(), &action);
    EXPECT_EQ(Captions(ribbon.Groups(first)), QStringList());
    EXPECT_EQ(Captions(ribbon.Groups(second)), test::Strings({"A", "B"}));
    EXPECT_EQ(group->Actions(), QList<QAction*>({&action}));

    // Cleared so only the change made by SetCurrentTab below is counted, whatever adding tabs may
    // have emitted.
    changed.clear();
    ribbon.SetCurrentTab(second);
    ASSERT_EQ(changed.count(), 1);
    EXPECT_EQ(changed.at(0).at(0).toInt(), second);
    EXPECT_EQ(ribbon.CurrentTab(), second);

    EXPECT_FALSE(ribbon.IsMinimised());
    // The help button toggles the ribbon between minimised and full, one click each way.
    ribbon.HelpButton()->click();
    EXPECT_TRUE(ribbon.IsMinimised());
    ribbon.HelpButton()->click();
    EXPECT_FALSE(ribbon.IsMinimised());
}

TEST_F(MainWindow, RibbonHasTheModulePagesAndTheApplicationMenu) {
    TRibbon* ribbon = Window().RibbonMain;
    ASSERT_NE(ribbon, nullptr);
    EXPECT_EQ(ribbon->objectName(), QStringLiteral("RibbonMain"));
    EXPECT_EQ(ribbon->TabCaptions(),
              test::Strings({"Activities", "Documents", "Contacts", "Notes", "Tasks"}));
    const std::vector<QStringList> groups = {
        test::Strings({"Edit", "New", "Save", "Delete", "Move", "View", "Font"}),
        test::Strings({"Category", "Import", "Edit", "Search"}),
        test::Strings({"Edit", "Group", "Contact", "Save"}),
        test::Strings({"New", "Edit", "Category", "View"}),
        test::Strings({"Save", "View"}),
    };
    // Tab index and expected group captions line up with the order of the tab captions checked
    // above.
    for (int tab = 0; tab < 5; ++tab) {
        EXPECT_EQ(Captions(ribbon->Groups(tab)), groups[tab]) << tab;
    }
    QStringList items;
    for (QAction* action : ribbon->ApplicationMenu()->actions()) {
        items << action->text();
    }
    EXPECT_EQ(items, test::Strings({"My &profile...", "&Backup...", "Visit &Homepage",
                                    "Check for &Updates...", "Send &Feedback...", "&Online Help",
                                    "&About Tavlo Desktop", "E&xit"}));
    // Commands of modules still to come are there, and off.
    for (const char* name : {"ActPlanNewActivity", "ActWBSSave", "ActDocImportFiles",
                             "ActAdbNewContact", "ActPlanNewProject"}) {
        auto* action = Window().findChild<QAction*>(QLatin1String(name));
        ASSERT_NE(action, nullptr) << name;
        EXPECT_FALSE(action->isEnabled()) << name;
    }
}

TEST_F(MainWindow, AfterLoginShowsActivitiesMaximisedAndRegistersItself) {
    QSignalSpy created(&Window(), &TfrmDesktopMain::ModuleFrameCreated);
    // Constructing the window registers it with the application; destroying it below clears that
    // again.
    EXPECT_EQ(app->MainWindow, &Window());
    EXPECT_EQ(Window().CurrentModule(), TfrmDesktopMain::mdActivities);
    // Only the activities frame is made with the window; the others wait until their module is
    // first shown.
    EXPECT_EQ(Creations(), std::vector<int>({1, 0, 0, 0, 0}));
    QWidget* frame = Window().ModuleFrame(TfrmDesktopMain::mdActivities);
    ASSERT_NE(frame, nullptr);
    EXPECT_EQ(frame->parentWidget(), Window().PnlMiddle);
    EXPECT_EQ(frame->objectName(), QStringLiteral("TframeWorkItemList"));
    Show();
    EXPECT_TRUE(Window().windowState() & Qt::WindowMaximized);
    EXPECT_TRUE(frame->isVisible());
    window.reset();
    EXPECT_EQ(app->MainWindow, nullptr);
}

TEST_F(MainWindow, WithoutLoginNoModuleIsMade) {
    MakeApp(false);
    // ModuleCount as the current module means no module is shown.
    EXPECT_EQ(Window().CurrentModule(), TfrmDesktopMain::ModuleCount);
    EXPECT_EQ(Creations(), std::vector<int>({0, 0, 0, 0, 0}));
}

struct SwitchCase {
    const char* name;
    QByteArrayList ids;
    std::vector<int> creations; // Activities, Tasks, Notes, Docs, Contacts
    Module shown;
};

TEST_F(MainWindow, SwitchingMakesEachFrameOnceAndShowsOnlyTheChosenOne) {
    const std::vector<SwitchCase> cases = {
        {"there and back",
         {"TframeDocList", "TframeWorkItemList"},
         {1, 0, 0, 1, 0},
         TfrmDesktopMain::mdActivities},
        {"A B A",
         {"TframAddressBook", "TframeWriterMain", "TframAddressBook"},
         {1, 0, 1, 0, 1},
         TfrmDesktopMain::mdContacts},
        {"any case",
         {"TFRAMETODOLISTMAINT", "tframetodolistmaint"},
         {1, 1, 0, 0, 0},
         TfrmDesktopMain::mdTasks},
        {"calendar shows none",
         {"TframeDocList", "TframeCalendar"},
         {1, 0, 0, 1, 0},
         TfrmDesktopMain::ModuleCount},
        {"unknown shows none", {"NoSuchFrame"}, {1, 0, 0, 0, 0}, TfrmDesktopMain::ModuleCount},
    };
    for (const SwitchCase& c : cases) {
        SCOPED_TRACE(c.name);
        // A fresh window per case, so creation counts start from the single activities frame.
        window.reset();
        Show();
        QWidget* activities = Window().ModuleFrame(TfrmDesktopMain::mdActivities);
        for (const QByteArray& id : c.ids) {
            // Ids match regardless of case; an id with no module, such as the calendar's or an
            // unknown one, hides the current frame and makes nothing.
            Window().SwitchModule(QString::fromUtf8(id));
        }
        EXPECT_EQ(Creations(), c.creations);
        EXPECT_EQ(Window().CurrentModule(), c.shown);
        // The first frame is kept, hidden unless chosen.
        EXPECT_EQ(Window().ModuleFrame(TfrmDesktopMain::mdActivities), activities);
        for (int i = 0; i < TfrmDesktopMain::ModuleCount; ++i) {
            QWidget* frame = Window().ModuleFrame(static_cast<Module>(i));
            // Only frames already made are checked; when no module is shown (ModuleCount), every
            // made frame must be hidden.
            if (frame != nullptr) {
                EXPECT_EQ(frame->isVisible(), i == c.shown) << i;
            }
        }
    }
}

TEST_F(MainWindow, ActivityCommandsReachTheModuleAndFollowItsEditorState) {
    const QStringList names = test::Strings(
        {"ActPlanNewActivity", "ActPlanNewNote", "ActWBSSave", "ActWBSCancel", "ActWBSDelete"});
    // Registered before Show() builds the window, so the window's constructor uses this factory
    // for the activities frame.
    ScopedModule activities(TfrmDesktopMain::mdActivities,
                            QSet<QString>(names.begin(), names.end()));
    Show();
    FakeModule* module = activities.made;
    ASSERT_NE(module, nullptr);
    // The window called Initialise once on the frame it made.
    EXPECT_EQ(module->initialised, 1);
    auto action = [this](const char* name) {
        return Window().findChild<QAction*>(QLatin1String(name));
    };
    // Names of the enabled activities page commands, sorted so the comparison does not depend on
    // their order.
    auto enabled = [&]() {
        QStringList on;
        for (QAction* a : Window().PageActions(TfrmDesktopMain::mdActivities)) {
            if (a->isEnabled()) {
                on << a->objectName();
            }
        }
        on.sort();
        return on;
    };
    const QStringList idleFromList =
        test::Strings({"ActPlanNewActivity", "ActPlanNewNote", "ActWBSDelete"});
    // Commands the module does not carry stay off in every state.
    EXPECT_EQ(enabled(), idleFromList);

    // Set before the trigger: RunPageCommand adopts it, and the window then reads New and turns on
    // only Save and Cancel.
    module->nextState = TEditorState::New;
    action("ActPlanNewNote")->trigger();
    EXPECT_EQ(module->ran, test::Strings({"ActPlanNewNote"}));
    EXPECT_EQ(enabled(), (test::Strings({"ActWBSCancel", "ActWBSSave"})));

    // Back to idle, told by the tree beside the list: the New commands stay off.
    module->state = TEditorState::Nothing;
    // With false, ActPlanNewActivity stays off though the state is idle; with true below, the
    // whole idle set comes on again.
    Q_EMIT module->StateChanged(false);
    EXPECT_EQ(enabled(), (test::Strings({"ActPlanNewNote", "ActWBSDelete"})));
    Q_EMIT module->StateChanged(true);
    EXPECT_EQ(enabled(), idleFromList);
    // Other states change nothing.
    module->state = static_cast<TEditorState>(3);
    Q_EMIT module->StateChanged(false);
    EXPECT_EQ(enabled(), idleFromList);

    // A command the module does not carry never reaches it.
    action("ActPlanOpenFile")->trigger();
    // ActPlanOpenFile is not in the carried set, so triggering it leaves the record as it was.
    EXPECT_EQ(module->ran, test::Strings({"ActPlanNewNote"}));
}

TEST_F(MainWindow, ContactCommandsFollowTheAddressBookState) {
    const QStringList carried =
        test::Strings({"ActAdbNewContact", "ActAdbDeleteContact", "ActAdbSave", "ActAdbCancel",
                       "ActAdbNewGroup", "ActAdbEditGroup", "ActAdbDeleteGroup"});
    ScopedModule contacts(TfrmDesktopMain::mdContacts,
                          QSet<QString>(carried.begin(), carried.end()));
    Show();
    // The contacts frame, and so made, exists only after the first switch to that module.
    Window().SwitchModule(TfrmDesktopMain::ModuleId(TfrmDesktopMain::mdContacts));
    FakeModule* module = contacts.made;
    ASSERT_NE(module, nullptr);
    auto action = [this](const char* name) {
        return Window().findChild<QAction*>(QLatin1String(name));
    };
    EXPECT_TRUE(action("ActAdbNewContact")->isEnabled());
    EXPECT_FALSE(action("ActAdbSave")->isEnabled());

    // Editing turns off new and delete contact and turns on save and cancel.
    module->nextState = TEditorState::Editing;
    action("ActAdbNewContact")->trigger();
    EXPECT_FALSE(action("ActAdbNewContact")->isEnabled());
    EXPECT_FALSE(action("ActAdbDeleteContact")->isEnabled());
    EXPECT_TRUE(action("ActAdbSave")->isEnabled());
    EXPECT_TRUE(action("ActAdbCancel")->isEnabled());

    // A group chosen (state 6): contacts can be added, not deleted.
    module->nextState = TEditorState::GroupChosen;
    action("ActAdbEditGroup")->trigger();
    EXPECT_TRUE(action("ActAdbNewContact")->isVisible());
    EXPECT_TRUE(action("ActAdbEditGroup")->isVisible());
    // In this state the delete command is hidden, not only disabled, which is why visibility is
    // checked here.
    EXPECT_FALSE(action("ActAdbDeleteContact")->isVisible());
    module->nextState = TEditorState::Nothing;
    // Back to Nothing, the delete command shows again and the idle enabled set returns.
    action("ActAdbDeleteGroup")->trigger();
    EXPECT_TRUE(action("ActAdbDeleteContact")->isVisible());
    EXPECT_TRUE(action("ActAdbNewContact")->isEnabled());
    EXPECT_FALSE(action("ActAdbSave")->isEnabled());
    EXPECT_EQ(module->ran,
              (test::Strings({"ActAdbNewContact", "ActAdbEditGroup", "ActAdbDeleteGroup"})));
}

TEST_F(MainWindow, PostedSwitchEventChangesTheModule) {
    Show();
    // Posted, not sent, so nothing changes until the event is delivered.
    QCoreApplication::postEvent(&Window(), new TSwitchModuleEvent(QStringLiteral("TframeDocList")));
    EXPECT_EQ(Window().CurrentModule(), TfrmDesktopMain::mdActivities); // not yet delivered
    // Delivers only events of this type queued for the window, without running the whole event
    // loop.
    QCoreApplication::sendPostedEvents(&Window(), TSwitchModuleEvent::EventType);
    EXPECT_EQ(static_cast<int>(TSwitchModuleEvent::EventType), 0x8082);
    EXPECT_EQ(Window().CurrentModule(), TfrmDesktopMain::mdDocs);
    EXPECT_EQ(Window().FrameCreations(TfrmDesktopMain::mdDocs), 1);
    // The editors' notifications are taken and change nothing.
    for (int type : {0x80CA, 0x80CB, 0x80CC, 0x80CD}) {
        QEvent note(static_cast<QEvent::Type>(type));
        // sendEvent returning true means the window accepted each event.
        EXPECT_TRUE(QCoreApplication::sendEvent(&Window(), &note)) << type;
    }
    EXPECT_EQ(Window().CurrentModule(), TfrmDesktopMain::mdDocs);
}

TEST_F(MainWindow, RibbonTabsAndViewMenuSwitchModules) {
    Show();
    QTabBar* tabs = Window().RibbonMain->Tabs();
    // Each tab index chooses the module of that ribbon page: 1 documents, 2 contacts, 3 notes, 4
    // tasks, 0 activities.
    tabs->setCurrentIndex(1);
    EXPECT_EQ(Window().CurrentModule(), TfrmDesktopMain::mdDocs);
    tabs->setCurrentIndex(2);
    EXPECT_EQ(Window().CurrentModule(), TfrmDesktopMain::mdContacts);
    tabs->setCurrentIndex(3);
    EXPECT_EQ(Window().CurrentModule(), TfrmDesktopMain::mdNotes);
    tabs->setCurrentIndex(4);
    EXPECT_EQ(Window().CurrentModule(), TfrmDesktopMain::mdTasks);
    tabs->setCurrentIndex(0);
    EXPECT_EQ(Window().CurrentModule(), TfrmDesktopMain::mdActivities);

    // The menu's modules bring their ribbon page along: never another
    // module's, whose commands would act out of sight.
    struct {
        QAction* action;
        Module module;
        int tab;
    } const cases[] = {
        {Window().ActViewDocs, TfrmDesktopMain::mdDocs, 1},
        {Window().ActViewTasks, TfrmDesktopMain::mdTasks, 4},
        {Window().ActViewContacts, TfrmDesktopMain::mdContacts, 2},
        {Window().ActViewTasks, TfrmDesktopMain::mdTasks, 4},
        {Window().ActViewNotes, TfrmDesktopMain::mdNotes, 3},
    };
    // Each menu command must move both the module and the ribbon tab; a failure prints the
    // command's text.
    for (const auto& c : cases) {
        c.action->trigger();
        EXPECT_EQ(Window().CurrentModule(), c.module) << c.action->text().toStdString();
        EXPECT_EQ(Window().RibbonMain->CurrentTab(), c.tab) << c.action->text().toStdString();
    }
    // After every module has been shown at least once, and some several times, each frame was
    // still made exactly once.
    EXPECT_EQ(Creations(), std::vector<int>({1, 1, 1, 1, 1}));
}

TEST_F(MainWindow, MenuToolBarStartsHiddenAndAltOrF10TogglesIt) {
    struct KeyCase {
        const char* name;
        std::function<void(QWidget*)> keys;
        int toggles; // each key press toggles once, however deep the focus is
    };
    const std::vector<KeyCase> cases = {
        {"F10", [](QWidget* w) { QTest::keyClick(w, Qt::Key_F10); }, 1},
        {"F10 twice",
         [](QWidget* w) {
             QTest::keyClick(w, Qt::Key_F10);
             QTest::keyClick(w, Qt::Key_F10);
         },
         2},
        {"Alt", [](QWidget* w) { QTest::keyClick(w, Qt::Key_Alt); }, 1},
        {"Alt twice",
         [](QWidget* w) {
             QTest::keyClick(w, Qt::Key_Alt);
             QTest::keyClick(w, Qt::Key_Alt);
         },
         2},
        {"Alt with a letter",
         [](QWidget* w) {
             QTest::keyPress(w, Qt::Key_Alt);
             // Alt used as a modifier with a letter must not toggle the bar on release, so this
             // case expects no change.
             QTest::keyClick(w, Qt::Key_X, Qt::AltModifier);
             QTest::keyRelease(w, Qt::Key_Alt);
         },
         0},
        {"Alt and F10",
         [](QWidget* w) {
             QTest::keyClick(w, Qt::Key_Alt);
             QTest::keyClick(w, Qt::Key_F10);
         },
         2},
    };
    for (const KeyCase& c : cases) {
        SCOPED_TRACE(c.name);
        // A fresh window per case, so the tool bar starts hidden each time.
        window.reset();
        Show();
        // The menu lives on the tool bar, never as the window's own menu bar.
        EXPECT_EQ(Window().menuWidget(), nullptr);
        EXPECT_EQ(Window().mmuMain->parentWidget(), Window().tlbTlBarMain);
        EXPECT_FALSE(Window().tlbTlBarMain->isVisible());
        // Keys reach the focused control first and climb to the window unless
        // taken: a plain control takes none, so each key passes several widgets.
        auto* edit = new QWidget(Window().ModuleFrame(TfrmDesktopMain::mdActivities));
        // The widget is owned by the activities frame, so it goes with the window at the next
        // reset.
        edit->setFocusPolicy(Qt::StrongFocus);
        edit->show();
        // The window must be active for the key events to reach the focused widget.
        Window().activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
        edit->setFocus();
        ASSERT_TRUE(edit->hasFocus());
        QSignalSpy toggled(Window().tlbTlBarMain, &QToolBar::visibilityChanged);
        c.keys(edit);
        EXPECT_EQ(toggled.count(), c.toggles);
        // An odd number of toggles leaves the bar shown: Alt then F10 toggles twice and leaves it
        // hidden.
        EXPECT_EQ(Window().tlbTlBarMain->isVisible(), c.toggles % 2 == 1);
    }
}

TEST_F(MainWindow, CloseHidesTheProgramAndOnlyExitEndsIt) {
    // With a tray, closing the window hides the program instead of ending it.
    Window().SetTrayAvailable(true);
    Show();
    QWidget other;
    other.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&other));
    QSignalSpy exitRequested(&Window(), &TfrmDesktopMain::ExitRequested);
    QSignalSpy hidden(&Window(), &TfrmDesktopMain::HiddenToTray);
    QSignalSpy quitting(qApp, &QCoreApplication::aboutToQuit);

    // close() returns false because the close is refused.
    EXPECT_FALSE(Window().close());
    EXPECT_FALSE(Window().isVisible());
    // The other top-level window is hidden along with the main one, since the whole program goes
    // to the tray.
    EXPECT_FALSE(other.isVisible());
    EXPECT_EQ(hidden.count(), 1);
    EXPECT_EQ(exitRequested.count(), 0);
    EXPECT_FALSE(Window().IsExitRequested());
    // Pending events are run so that a queued request to quit would reach aboutToQuit before the
    // count is read.
    QCoreApplication::processEvents();
    EXPECT_EQ(quitting.count(), 0);

    // Back from the tray: the main window, not the others.
    Window().ActShowMainForm->trigger();
    EXPECT_TRUE(Window().isVisible());
    EXPECT_FALSE(other.isVisible());
}

TEST_F(MainWindow, TheTrayShowsTheProgramsIconOnlyWhileTheWindowIsHidden) {
    // Icons are compared by rendering both at 32 by 32 and comparing the images.
    const auto sameIcon = [](const QIcon& a, const QIcon& b) {
        return a.pixmap(32, 32).toImage() == b.pixmap(32, 32).toImage();
    };
    ASSERT_FALSE(ProgramIcon().isNull());
    Window().SetTrayAvailable(true);
    Show();
    EXPECT_TRUE(sameIcon(Window().windowIcon(), ProgramIcon()));
    // The tray counts as shown only if its icon exists and is visible; no icon at all counts as
    // hidden.
    const auto trayShown = [this] {
        return Window().TrayIcon() != nullptr && Window().TrayIcon()->isVisible();
    };
    const struct {
        const char* step;
        std::function<void()> act;
        bool trayShown;
    } steps[] = {
        {"on screen", [] {}, false},
        {"closed to the tray", [this] { Window().close(); }, true},
        {"back", [this] { Window().ActShowMainForm->trigger(); }, false},
        {"closed again", [this] { Window().close(); }, true},
        {"ended from the tray", [this] { Window().ActTrayExit->trigger(); }, false},
    };
    for (const auto& s : steps) {
        SCOPED_TRACE(s.step);
        s.act();
        EXPECT_EQ(trayShown(), s.trayShown);
        // Whenever a tray icon exists it carries the program's icon, whatever the step.
        if (Window().TrayIcon() != nullptr) {
            EXPECT_TRUE(sameIcon(Window().TrayIcon()->icon(), ProgramIcon()));
        }
    }
}

TEST_F(MainWindow, WithoutATrayCloseEndsTheProgramAsExitDoes) {
    Window().SetTrayAvailable(false);
    Show();
    QSignalSpy exitRequested(&Window(), &TfrmDesktopMain::ExitRequested);
    QSignalSpy hidden(&Window(), &TfrmDesktopMain::HiddenToTray);
    // Without a tray the close is accepted and asks the program to end, just as the exit commands
    // do.
    EXPECT_TRUE(Window().close());
    EXPECT_EQ(exitRequested.count(), 1);
    EXPECT_EQ(hidden.count(), 0);
    EXPECT_TRUE(Window().IsExitRequested());
    EXPECT_FALSE(Window().isVisible());
    EXPECT_EQ(Window().TrayIcon(), nullptr) << "no icon where there is no tray";
}

TEST_F(MainWindow, EveryExitCommandClosesTheWindowAndAsksToEnd) {
    const std::vector<const char*> exits = {"ActExit", "ActAppExit", "ActTrayExit"};
    // Each command starts from a new window, since triggering one hides the window and asks the
    // program to end.
    for (const char* name : exits) {
        SCOPED_TRACE(name);
        window.reset();
        Show();
        QSignalSpy exitRequested(&Window(), &TfrmDesktopMain::ExitRequested);
        auto* action = Window().findChild<QAction*>(QLatin1String(name));
        ASSERT_NE(action, nullptr);
        action->trigger();
        EXPECT_EQ(exitRequested.count(), 1);
        EXPECT_TRUE(Window().IsExitRequested());
        EXPECT_FALSE(Window().isVisible());
    }
}

TEST_F(MainWindow, BlogMenuItemsOnlyForChinese) {
    struct {
        QByteArray languageId;
        int language;
        bool shown;
    } const cases[] = {{"0409", 9, false}, {"0804", 4, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.languageId.toStdString());
        // The language is read from the variable when the application is made, so MakeApp must run
        // inside its scope; "0804" gives SystemLanguage 4 and the blog commands show.
        ScopedEnv env("TAVLO_LANGID", c.languageId);
        MakeApp(true);
        ASSERT_EQ(app->SystemLanguage, c.language);
        // Only the blog commands and their separator follow the language; the tag and option
        // commands show in both.
        EXPECT_EQ(Window().ActBlogAddAccount->isVisible(), c.shown);
        EXPECT_EQ(Window().ActBlogAccounts->isVisible(), c.shown);
        EXPECT_EQ(Window().SepBlog->isVisible(), c.shown);
        EXPECT_TRUE(Window().ActManageTags->isVisible());
        EXPECT_TRUE(Window().ActOptions->isVisible());
    }
}

TEST_F(MainWindow, StatusBarStartsHiddenAndFollowsItsMenuItem) {
    Show();
    EXPECT_EQ(Window().statusBar(), Window().StatusBarMain);
    EXPECT_FALSE(Window().StatusBarMain->isVisible());
    // Each trigger flips the status bar, which starts hidden.
    Window().ActViewStatusBar->trigger();
    EXPECT_TRUE(Window().StatusBarMain->isVisible());
    Window().ActViewStatusBar->trigger();
    EXPECT_FALSE(Window().StatusBarMain->isVisible());
}

TEST_F(MainWindow, EnterMovesToTheNextFieldAndEditCommandsActOnTheFocus) {
    QWidget* frame = Window().ModuleFrame(TfrmDesktopMain::mdActivities);
    // The two edits sit in the activities frame in layout order, so Return in the first moves
    // focus to the second.
    auto* layout = new QVBoxLayout(frame);
    auto* first = new QLineEdit(frame);
    auto* second = new QLineEdit(frame);
    layout->addWidget(first);
    layout->addWidget(second);
    Show();
    Window().activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&Window()));
    first->setFocus();
    QTest::keyClick(first, Qt::Key_Return);
    EXPECT_TRUE(second->hasFocus());

    QTest::keyClicks(second, QStringLiteral("abc"));
    ASSERT_EQ(second->text(), QStringLiteral("abc"));
    // Undo acts on the widget that has focus, here the second edit, and takes the typed text back
    // out.
    Window().ActEditUndo->trigger();
    EXPECT_EQ(second->text(), QString());
}

TEST_F(MainWindow, TheChosenFontReachesTheModulesAndTheirEditorsButNotTheRibbon) {
    const QFont initial = Window().font();
    // An HTML editor of a module made before the choice, and one made after.
    auto* before = new TframFckEditor(Window().ModuleFrame(TfrmDesktopMain::mdActivities));
    QFont big = initial;
    big.setPointSize(20);
    Window().ApplyFont(big);
    EXPECT_EQ(Window().ModuleFont().pointSize(), 20);
    EXPECT_EQ(Window().PnlMiddle->font().pointSize(), 20);
    // The ribbon keeps the window's starting font; only the module area takes the chosen one.
    EXPECT_EQ(Window().RibbonMain->font(), initial);
    // An editor already present takes the zoom level matching the new point size.
    EXPECT_EQ(before->ZoomLevel(), TframFckEditor::ZoomLevelFor(20));
    Window().SwitchModule(TfrmDesktopMain::ModuleId(TfrmDesktopMain::mdContacts));
    auto* after = new TframFckEditor(Window().ModuleFrame(TfrmDesktopMain::mdContacts));
    // Applied again so that the editor made after the first call is reached as well.
    Window().ApplyFont(big);
    EXPECT_EQ(after->ZoomLevel(), TframFckEditor::ZoomLevelFor(20));

    // Resets the module font to the starting one, and the editor zoom with it.
    Window().ActWBSDefaultFont->trigger();
    EXPECT_EQ(Window().ModuleFont(), initial);
    EXPECT_EQ(Window().PnlMiddle->font(), initial);
    EXPECT_EQ(before->ZoomLevel(), TframFckEditor::ZoomLevelFor(initial.pointSize()));
}

TEST_F(MainWindow, EveryRibbonCommandShowsAnIcon) {
    QStringList bare;
    // Every tab and group is walked; hidden commands are skipped since they show no button.
    for (int tab = 0; tab < Window().RibbonMain->TabCount(); ++tab) {
        for (TRibbonGroup* group : Window().RibbonMain->Groups(tab)) {
            for (QAction* action : group->Actions()) {
                if (action->isVisible() && action->icon().isNull()) {
                    bare << action->objectName();
                }
            }
        }
    }
    EXPECT_EQ(bare, QStringList());
}

TEST_F(MainWindow, HelpListsTheKeysReadFromTheActionsAndShortcuts) {
    // A described shortcut of a module counts as well; an undescribed one not.
    auto* described = new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_Up), &Window());
    described->setWhatsThis(QStringLiteral("Move the item up"));
    // This one has no description, so its keys must appear under no command below.
    new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_Q), &Window());

    const QList<TKeyboardShortcut> keys = KeyboardShortcuts(Window());
    QMap<QString, QString> keysOf;
    for (const TKeyboardShortcut& key : keys) {
        // A later entry for the same command replaces an earlier one in the map.
        keysOf[key.command] = key.keys;
    }
    // Keys are compared in the platform's own notation, as the list shows them, so the test holds
    // on any platform.
    const auto native = [](const QKeySequence& key) {
        return key.toString(QKeySequence::NativeText);
    };
    const struct {
        const char* command;
        QKeySequence key;
    } cases[] = {
        {"Copy", QKeySequence(Qt::CTRL | Qt::Key_C)},
        {"Undo", QKeySequence(Qt::CTRL | Qt::Key_Z)},
        {"Move the item up", QKeySequence(Qt::CTRL | Qt::Key_Up)},
        {"Show or hide the menu", QKeySequence(Qt::Key_F10)},
    };
    for (const auto& c : cases) {
        // contains rather than equality, since a command's entry may list more than one key.
        EXPECT_TRUE(keysOf.value(QLatin1String(c.command)).contains(native(c.key)))
            << c.command << ": " << keysOf.value(QLatin1String(c.command)).toStdString();
    }
    for (const QString& keyText : keysOf) {
        EXPECT_FALSE(keyText.contains(native(QKeySequence(Qt::CTRL | Qt::Key_Q))));
    }
    // A hidden command's key is not offered.
    EXPECT_FALSE(keysOf.contains(QStringLiteral("New Item")));

    // Help → Keyboard Shortcuts shows the same list.
    QAction* open = Window().findChild<QAction*>(QStringLiteral("ActKeyboardShortcuts"));
    ASSERT_NE(open, nullptr);
    // -1 marks that the dialog never appeared, so a missing dialog fails the count check.
    int rows = -1;
    // Set up before the trigger because the dialog runs modally and blocks; the handler reads the
    // row count and closes it.
    test::WhenModal<TfrmKeyboardShortcuts>([&rows](TfrmKeyboardShortcuts& dialog) {
        rows = dialog.LvShortcuts->topLevelItemCount();
        dialog.BtnClose->click();
    });
    open->trigger();
    // The dialog shows one row per entry returned by KeyboardShortcuts.
    EXPECT_EQ(rows, keys.size());
}
