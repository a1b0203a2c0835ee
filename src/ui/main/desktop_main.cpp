/*
 * Builds and runs the program's main window: a ribbon above a middle panel that holds one frame
 * per module, a hidden menu bar, a hidden status bar and a tray icon. Module frames are made on
 * first use by factories registered per module, parented to the middle panel, and SwitchModule
 * shows one at a time. Each module's page actions start disabled and are enabled from the commands
 * its frame carries and its editor state, refreshed whenever the frame reports a change. Closing
 * either releases the modules and ends the program or hides every window to the notification area.
 * An application-wide filter handles Alt, F10 and Enter.
 */
#include "desktop_main.h"

#include "ui/widgets/base_form.h"

#include "core/product.h"
#include "search_box.h"
#include "services/tavlo_application.h"
#include "ui/tools/guide_window.h"
#include "ui/tools/shortcuts_window.h"
#include "ui/widgets/html_editor_frame.h"
#include "ui/widgets/message_boxes.h"
#include "ui/widgets/ribbon.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QFontDialog>
#include <QFrame>
#include <QIcon>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QStandardPaths>
#include <QStatusBar>
#include <QSystemTrayIcon>
#include <QTimer>
#include <QToolBar>
#include <QVBoxLayout>

#include <algorithm>
#include <utility>

namespace tavlo::ui {

namespace {

// The ribbon's tabs and the modules they show.
constexpr std::array<TfrmDesktopMain::TModule, 5> kTabModules = {
    TfrmDesktopMain::mdActivities, TfrmDesktopMain::mdDocs, TfrmDesktopMain::mdContacts,
    TfrmDesktopMain::mdNotes, TfrmDesktopMain::mdTasks};

// The icon of each command, by the freedesktop name the desktop's theme
// knows it by.
const std::pair<const char*, const char*> kCommandIcons[] = {
    {"ActEditCut", "edit-cut"},
    {"ActEditCopy", "edit-copy"},
    {"ActEditPaste", "edit-paste"},
    {"ActEditUndo", "edit-undo"},
    {"ActPlanNewActivity", "appointment-new"},
    {"ActPlanNewSubject", "folder-new"},
    {"ActPlanNewProject", "folder-new"},
    {"ActPlanNewNote", "document-new"},
    {"ActPlanNewClip", "insert-text"},
    {"ActAddFile", "insert-object"},
    {"ActWBSSave", "document-save"},
    {"ActWBSCancel", "process-stop"},
    {"ActWBSDelete", "edit-delete"},
    {"AcWBSMoveLeft", "go-previous"},
    {"AcWBSMoveRight", "go-next"},
    {"AcWBSMoveUp", "go-up"},
    {"AcWBSMoveDown", "go-down"},
    {"ActViewProjects", "task-due"},
    {"ActWBSDetails", "accessories-text-editor"},
    {"ActPlanSearch", "edit-find"},
    {"ActPlanOpenFile", "document-open"},
    {"ActPlanFontEdit", "preferences-desktop-font"},
    {"ActWBSDefaultFont", "zoom-original"},
    {"ActSysCategories", "folder"},
    {"ActSysTags", "bookmark-new"},
    {"ActDocImportFiles", "document-open"},
    {"ActDocImportFolder", "folder-visiting"},
    {"ActDocEdit", "document-properties"},
    {"ActDocOpen", "document-open"},
    {"ActOpenFileLocation", "system-file-manager"},
    {"ActDocDelete", "edit-delete"},
    {"ActDocSearch", "edit-find"},
    {"ActAdbNewGroup", "address-book-new"},
    {"ActAdbEditGroup", "document-properties"},
    {"ActAdbDeleteGroup", "list-remove"},
    {"ActAdbNewContact", "contact-new"},
    {"ActAdbDeleteContact", "edit-delete"},
    {"ActAdbImportVCard", "document-open"},
    {"ActAdbExportVCard", "document-save-as"},
    {"ActAdbSave", "document-save"},
    {"ActAdbCancel", "process-stop"},
    {"ActNoteNew", "document-new"},
    {"ActNoteEdit", "accessories-text-editor"},
    {"ActNoteDelete", "edit-delete"},
    {"ActNoteExport", "document-send"},
    {"ActNoteCategories", "folder"},
    {"ActNoteTags", "bookmark-new"},
    {"ActNoteFold", "view-restore"},
    {"ActTaskSave", "document-save"},
    {"ActTaskCancel", "process-stop"},
    {"ActTaskRefresh", "view-refresh"},
    {"ActTaskShowInPlan", "go-jump"},
    {"ActMyProfile", "user-info"},
    {"ActBackup", "document-save-as"},
    {"ActVisitHomepage", "go-home"},
    {"ActCheckUpdates", "software-update-available"},
    {"ActSendFeedback", "mail-message-new"},
    {"ActOnlineHelp", "help-browser"},
    {"ActHelpContent", "help-contents"},
    {"ActKeyboardShortcuts", "preferences-desktop-keyboard-shortcuts"},
    {"ActAbout", "help-about"},
    {"ActAppAbout", "help-about"},
    {"ActExit", "application-exit"},
    {"ActAppExit", "application-exit"},
    {"ActTrayExit", "application-exit"},
    {"ActOptions", "preferences-system"},
    {"ActManageTags", "bookmark-new"},
    {"ActManageCategories", "folder"},
    {"ActBlogAddAccount", "list-add"},
    {"ActBlogAccounts", "system-users"},
};

// Where the desktop names no icon theme (or its theme lacks a name), the
// full-colour Adwaita set the program depends on stands in.
void UseIconThemeFallback() {
    // Platforms without a desktop (offscreen) look for themes in the
    // program's resources only.
    QStringList paths = QIcon::themeSearchPaths();
    // Icon folders found under the standard data locations are appended after the existing search
    // paths; a folder already listed is not added a second time.
    for (const QString& folder :
         QStandardPaths::locateAll(QStandardPaths::GenericDataLocation, QStringLiteral("icons"),
                                   QStandardPaths::LocateDirectory)) {
        if (!paths.contains(folder)) {
            paths << folder;
        }
    }
    // The search paths are set before any theme name, so the names below are looked up in the
    // folders just added.
    QIcon::setThemeSearchPaths(paths);
    const QString adwaita = QStringLiteral("Adwaita");
    // A theme the desktop already names is kept; Adwaita only replaces an empty name.
    if (QIcon::themeName().isEmpty()) {
        QIcon::setThemeName(adwaita);
    }
    // An empty fallback, or hicolor, is replaced, so an icon name the main theme lacks is next
    // looked for in Adwaita.
    if (QIcon::fallbackThemeName().isEmpty() ||
        QIcon::fallbackThemeName() == QLatin1String("hicolor")) {
        QIcon::setFallbackThemeName(adwaita);
    }
}

} // namespace

TfrmDesktopMain::TfrmDesktopMain(TavloApplication& app, QWidget* parent)
    : QMainWindow(parent)
    , app_(app) {
    setObjectName(QStringLiteral("frmDesktopMain"));
    setWindowTitle(tr("Tavlo Desktop"));
    setWindowIcon(ProgramIcon());

    // The central widget stacks the ribbon over PnlMiddle with no margins or spacing. PnlMiddle
    // gets stretch 1, so it takes all the height the ribbon leaves, and its own layout is where
    // CreateFrame adds module frames.
    auto* central = new QWidget(this);
    auto* layout = new QVBoxLayout(central);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    RibbonMain = new TRibbon(central);
    RibbonMain->setObjectName(QStringLiteral("RibbonMain"));
    layout->addWidget(RibbonMain);
    PnlMiddle = new QWidget(central);
    PnlMiddle->setObjectName(QStringLiteral("PnlMiddle"));
    auto* middle = new QVBoxLayout(PnlMiddle);
    middle->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(PnlMiddle, 1);
    setCentralWidget(central);

    // BuildMainMenu must run first: BuildRibbon adds ActEditCut, ActEditCopy, ActEditPaste,
    // ActEditUndo and application-menu actions such as ActMyProfile, and only BuildMainMenu
    // creates them.
    BuildMainMenu();
    BuildRibbon();
    BuildStatusBar();
    BuildTrayIcon();

    // Icons are set only after every Build call, because each action is found by its object name;
    // a name in the table with no matching child action is skipped.
    UseIconThemeFallback();
    for (const auto& [name, icon] : kCommandIcons) {
        if (auto* action = findChild<QAction*>(QLatin1String(name))) {
            action->setIcon(QIcon::fromTheme(QLatin1String(icon)));
        }
    }

    // The search box sits in the ribbon's corner; its OnOpen result is ShowSearchHit's, true only
    // when some module showed the hit.
    SearchBox = new TSearchBox(app_, RibbonMain);
    RibbonMain->SetCornerWidget(SearchBox);
    SearchBox->OnOpen = [this](const TSearchHit& hit) { return ShowSearchHit(hit); };

    // Alt and F10 are watched wherever the focus is inside the window.
    qApp->installEventFilter(this);

    // Both fonts start equal, so CreateFrame leaves editor sizes alone until a font is chosen.
    defaultFont_ = font();
    moduleFont_ = defaultFont_;
    setWindowState(windowState() | Qt::WindowMaximized);

    // The application's MainWindow points here until the destructor clears it.
    app_.MainWindow = this;
    // The logged-in member, kept by the application for the whole run.
    if (app_.LoggedIn) {
        app_.AdoptCurrentUser();
    }
    // The blog commands and their separator are shown only when the application offers them; the
    // Tools menu reads this again each time it opens.
    const bool chinese = app_.BlogCommandsOffered();
    ActBlogAddAccount->setVisible(chinese);
    ActBlogAccounts->setVisible(chinese);
    SepBlog->setVisible(chinese);
    // Without a login no module is shown and no frame is made here.
    if (app_.LoggedIn) {
        SwitchModule(ModuleId(mdActivities));
        // A database of an older version gets its index, without holding the start up.
        QTimer::singleShot(0, SearchBox, &TSearchBox::StartIndexing);
    }
}

// Tries each candidate module in order: switch to it, then ask its frame to show the item, and the
// first frame that shows it ends the search. For a Note hit Notes is asked first and Activities
// second; a Document hit only tries Documents. Returns false when a switch is refused or no frame
// finds the item.
bool TfrmDesktopMain::ShowSearchHit(const TSearchHit& hit) {
    // The index counts subjects, clips and notes below activities as notes:
    // the Notes list does not carry them, the Activities plan does.
    std::vector<TModule> modules;
    switch (hit.kind) {
    case TSearchKind::Note:
        modules = {mdNotes, mdActivities};
        break;
    case TSearchKind::Activity:
    case TSearchKind::Clip:
        modules = {mdActivities};
        break;
    case TSearchKind::Document:
        modules = {mdDocs};
        break;
    case TSearchKind::Contact:
        modules = {mdContacts};
        break;
    }
    for (TModule module : modules) {
        SwitchModule(ModuleId(module));
        // A refused release leaves the old module shown, so a different current module means the
        // switch did not happen; later candidates are then not tried either.
        if (CurrentModule() != module) {
            return false; // the user kept unsaved work where it was
        }
        // The frame exists here: SwitchModule creates a missing frame before showing it.
        if (frames_[module]->ShowItem(hit.key, hit.uniqueId)) {
            return true;
        }
    }
    return false;
}

// The application-wide filter installed by the constructor is removed first, so no later event
// reaches a window being destroyed; MainWindow is cleared only if it still points at this window.
TfrmDesktopMain::~TfrmDesktopMain() {
    qApp->removeEventFilter(this);
    if (app_.MainWindow == this) {
        app_.MainWindow = nullptr;
    }
}

// Each id is both the object name CreateFrame gives the frame and the key SwitchModule matches,
// ignoring case; ModuleCount gives an empty id, which matches no module.
QString TfrmDesktopMain::ModuleId(TModule module) {
    switch (module) {
    case mdActivities:
        return QStringLiteral("TframeWorkItemList");
    case mdTasks:
        return QStringLiteral("TframeToDoListMaint");
    case mdNotes:
        return QStringLiteral("TframeWriterMain");
    case mdDocs:
        return QStringLiteral("TframeDocList");
    case mdContacts:
        return QStringLiteral("TframAddressBook");
    case ModuleCount:
        break;
    }
    return {};
}

QString TfrmDesktopMain::CalendarId() {
    return QStringLiteral("TframeCalendar");
}

QUrl TfrmDesktopMain::HomePage() {
    return product::HomePage();
}

QUrl TfrmDesktopMain::HelpPage() {
    // Tests point it at a server of their own.
    const QString other = qEnvironmentVariable("TAVLO_HELP_PAGE");
    if (!other.isEmpty()) {
        return QUrl(other);
    }
    // An absolute path resolved against the home page replaces the home page's path, keeping its
    // scheme and host.
    return HomePage().resolved(QUrl(QStringLiteral("/documentation/writer")));
}

void TfrmDesktopMain::ShowHelp() {
    // The web page when it answers within a few seconds, else the guide
    // installed with the program: Help must help without the network too.
    auto* network = new QNetworkAccessManager(this);
    // Only a HEAD request is sent: the answer's status, not the page, decides. The 4000 ms
    // transfer timeout ends a stalled request with an error, so finished still arrives and the
    // guide is shown.
    QNetworkRequest request(HelpPage());
    request.setTransferTimeout(4000);
    QNetworkReply* reply = network->head(request);
    // Each call makes its own network manager; the reply and the manager are both released once
    // the reply finishes, and HelpPage is read again when the page is opened.
    connect(reply, &QNetworkReply::finished, this, [this, reply, network] {
        const bool reached = reply->error() == QNetworkReply::NoError;
        reply->deleteLater();
        network->deleteLater();
        if (reached) {
            OpenAddress(this, HelpPage());
        } else {
            ShowGuide();
        }
    });
}

void TfrmDesktopMain::ShowGuide() {
    // The guide window is made once, owned by this window and reused; later calls only bring it to
    // the front, and its request for the online page opens HelpPage without another probe.
    if (guide_ == nullptr) {
        guide_ = new TfrmGuide(this);
        connect(guide_, &TfrmGuide::OnlineRequested, this,
                [this] { OpenAddress(this, HelpPage()); });
    }
    guide_->show();
    guide_->raise();
    guide_->activateWindow();
}

QUrl TfrmDesktopMain::FeedbackAddress() {
    return QUrl(QStringLiteral("mailto:") + product::SupportAddress());
}

TModuleFrame* TfrmDesktopMain::ModuleFrame(TModule module) const {
    // Out-of-range modules, ModuleCount included, give null rather than reading past frames_.
    return module < ModuleCount ? frames_[module] : nullptr;
}

int TfrmDesktopMain::FrameCreations(TModule module) const {
    // creations_ counts how many times CreateFrame made the module's frame; an out-of-range module
    // counts 0.
    return module < ModuleCount ? creations_[module] : 0;
}

TfrmDesktopMain::TModule TfrmDesktopMain::CurrentModule() const {
    // The first frame that exists and is not hidden is current; ModuleCount means no frame is
    // shown, as before any switch or without a login.
    for (int i = 0; i < ModuleCount; ++i) {
        if (frames_[i] != nullptr && !frames_[i]->isHidden()) {
            return static_cast<TModule>(i);
        }
    }
    return ModuleCount;
}

QAction* TfrmDesktopMain::MakeAction(const QString& name, const QString& text, bool enabled) {
    // Every action made here is a child of the window, which owns and frees it and lets findChild
    // find it by the object name set here.
    auto* action = new QAction(text, this);
    action->setObjectName(name);
    action->setEnabled(enabled);
    return action;
}

// The five tabs are added in the order of kTabModules, Activities, Documents, Contacts, Notes,
// Tasks, because the CurrentTabChanged handler below maps a tab's index straight into that table;
// adding or reordering a tab needs the table changed with it.
void TfrmDesktopMain::BuildRibbon() {
    TRibbon* ribbon = RibbonMain;
    // Page actions go through PageAction, so they start disabled, are listed under their module
    // and run as that module's command.
    auto activity = [this](const char* name, const QString& text) {
        return PageAction(mdActivities, name, text);
    };
    auto document = [this](const char* name, const QString& text) {
        return PageAction(mdDocs, name, text);
    };
    auto contact = [this](const char* name, const QString& text) {
        return PageAction(mdContacts, name, text);
    };
    // The same four edit actions are placed on both the Activities and Contacts tabs; they are not
    // page actions and act on whatever widget has the focus.
    auto addEdit = [this](TRibbonGroup* group) {
        for (QAction* action : {ActEditCut, ActEditCopy, ActEditPaste, ActEditUndo}) {
            group->AddAction(action);
        }
    };

    // The application menu reuses actions BuildMainMenu made and adds its own About and Exit,
    // named so the icon table finds them.
    QMenu* menu = ribbon->ApplicationMenu();
    menu->addAction(ActMyProfile);
    menu->addAction(ActBackup);
    menu->addAction(ActVisitHomepage);
    menu->addAction(ActCheckUpdates);
    menu->addAction(ActSendFeedback);
    menu->addAction(ActOnlineHelp);
    QAction* about = menu->addAction(tr("&About Tavlo Desktop"));
    about->setObjectName(QStringLiteral("ActAppAbout"));
    connect(about, &QAction::triggered, this, &TfrmDesktopMain::AboutRequested);
    QAction* exit = menu->addAction(tr("E&xit"));
    exit->setObjectName(QStringLiteral("ActAppExit"));
    connect(exit, &QAction::triggered, this, &TfrmDesktopMain::Exit);

    const int activities = ribbon->AddTab(tr("Activities"));
    addEdit(ribbon->AddGroup(activities, tr("Edit")));
    TRibbonGroup* group = ribbon->AddGroup(activities, tr("New"));
    group->AddAction(activity("ActPlanNewActivity", tr("N&ew Activity")));
    group->AddAction(activity("ActPlanNewSubject", tr("New &Subject")));
    group->AddAction(activity("ActPlanNewNote", tr("&New Note")));
    group->AddAction(activity("ActAddFile", tr("&Import File")));
    group = ribbon->AddGroup(activities, tr("Save"));
    group->AddAction(activity("ActWBSSave", tr("S&ave")));
    group->AddAction(activity("ActWBSCancel", tr("&Cancel")));
    ribbon->AddGroup(activities, tr("Delete"))->AddAction(activity("ActWBSDelete", tr("&Delete")));
    group = ribbon->AddGroup(activities, tr("Move"));
    group->AddAction(activity("AcWBSMoveLeft", tr("&Left")));
    // Up and Down stay hidden, yet remain in the group and among the module's page actions, so
    // their enabling still follows the frame.
    for (QAction* hidden :
         {activity("AcWBSMoveUp", tr("Up")), activity("AcWBSMoveDown", tr("Down"))}) {
        hidden->setVisible(false);
        group->AddAction(hidden);
    }
    // Commands of the activity list without a place on the ribbon.
    activity("ActPlanNewProject", tr("New Project"));
    activity("ActPlanNewClip", tr("New Clip"));
    activity("AcWBSMoveRight", tr("Right"));
    group = ribbon->AddGroup(activities, tr("View"));
    group->AddAction(activity("ActViewProjects", tr("&Activity Panel")));
    group->AddAction(activity("ActWBSDetails", tr("&Editor Panel")));
    QAction* search = activity("ActPlanSearch", tr("&Filter"));
    search->setToolTip(tr("filter text in list"));
    group->AddAction(search);
    QAction* open = activity("ActPlanOpenFile", tr("&Open"));
    open->setToolTip(tr("Open selected file"));
    group->AddAction(open);
    group = ribbon->AddGroup(activities, tr("Font"));
    // The font commands are plain window actions rather than page actions: no frame state disables
    // them, and they change PnlMiddle's font rather than running a frame's command.
    ActPlanFontEdit = MakeAction(QStringLiteral("ActPlanFontEdit"), tr("Select &Font..."));
    connect(ActPlanFontEdit, &QAction::triggered, this, &TfrmDesktopMain::SelectFont);
    group->AddAction(ActPlanFontEdit);
    ActWBSDefaultFont = MakeAction(QStringLiteral("ActWBSDefaultFont"), tr("&Default Font"));
    connect(ActWBSDefaultFont, &QAction::triggered, this, &TfrmDesktopMain::RestoreDefaultFont);
    group->AddAction(ActWBSDefaultFont);

    const int documents = ribbon->AddTab(tr("Documents"));
    group = ribbon->AddGroup(documents, tr("Category"));
    group->AddAction(document("ActSysCategories", tr("&Categories")));
    group->AddAction(document("ActSysTags", tr("&Tags")));
    group = ribbon->AddGroup(documents, tr("Import"));
    group->AddAction(document("ActDocImportFiles", tr("&Import Files")));
    group->AddAction(document("ActDocImportFolder", tr("I&mport Folder")));
    group = ribbon->AddGroup(documents, tr("Edit"));
    group->AddAction(document("ActDocEdit", tr("&Properties")));
    group->AddAction(document("ActDocOpen", tr("&Open")));
    group->AddAction(document("ActOpenFileLocation", tr("Op&en Location")));
    group->AddAction(document("ActDocDelete", tr("&Delete")));
    ribbon->AddGroup(documents, tr("Search"))->AddAction(document("ActDocSearch", tr("&Filter")));

    const int contacts = ribbon->AddTab(tr("Contacts"));
    addEdit(ribbon->AddGroup(contacts, tr("Edit")));
    group = ribbon->AddGroup(contacts, tr("Group"));
    group->AddAction(contact("ActAdbNewGroup", tr("&New Group")));
    group->AddAction(contact("ActAdbEditGroup", tr("&Edit Group")));
    group->AddAction(contact("ActAdbDeleteGroup", tr("&Delete Group")));
    group = ribbon->AddGroup(contacts, tr("Contact"));
    group->AddAction(contact("ActAdbNewContact", tr("&New Contact")));
    group->AddAction(contact("ActAdbDeleteContact", tr("&Delete Contact")));
    group->AddAction(contact("ActAdbImportVCard", tr("&Import vCard...")));
    group->AddAction(contact("ActAdbExportVCard", tr("E&xport vCard...")));
    group = ribbon->AddGroup(contacts, tr("Save"));
    group->AddAction(contact("ActAdbSave", tr("&Save")));
    group->AddAction(contact("ActAdbCancel", tr("&Cancel")));

    // The Notes module's own page, so that the page shown is always the
    // module's on screen.
    auto note = [this](const char* name, const QString& text) {
        return PageAction(mdNotes, name, text);
    };
    const int notes = ribbon->AddTab(tr("Notes"));
    ribbon->AddGroup(notes, tr("New"))->AddAction(note("ActNoteNew", tr("&New Post")));
    group = ribbon->AddGroup(notes, tr("Edit"));
    group->AddAction(note("ActNoteEdit", tr("&Edit")));
    group->AddAction(note("ActNoteDelete", tr("&Delete")));
    group->AddAction(note("ActNoteExport", tr("&Export...")));
    group = ribbon->AddGroup(notes, tr("Category"));
    group->AddAction(note("ActNoteCategories", tr("&Categories")));
    group->AddAction(note("ActNoteTags", tr("&Tags")));
    ribbon->AddGroup(notes, tr("View"))->AddAction(note("ActNoteFold", tr("&Fold")));

    // Tasks has a page of its own too: with another module's page left on
    // screen, its commands would act on a module out of sight.
    auto task = [this](const char* name, const QString& text) {
        return PageAction(mdTasks, name, text);
    };
    const int tasks = ribbon->AddTab(tr("Tasks"));
    group = ribbon->AddGroup(tasks, tr("Save"));
    group->AddAction(task("ActTaskSave", tr("&Save")));
    group->AddAction(task("ActTaskCancel", tr("&Cancel")));
    group = ribbon->AddGroup(tasks, tr("View"));
    group->AddAction(task("ActTaskRefresh", tr("&Refresh")));
    group->AddAction(task("ActTaskShowInPlan", tr("Show in &Activities")));

    // Indexes outside kTabModules are ignored. ShowModuleTab changes the tab with the ribbon's
    // signals blocked, so this handler runs for the user's tab changes and a refused switch does
    // not loop back here.
    connect(ribbon, &TRibbon::CurrentTabChanged, this, [this](int tab) {
        if (tab >= 0 && tab < static_cast<int>(kTabModules.size())) {
            SwitchModule(ModuleId(kTabModules[tab]));
        }
    });
}

void TfrmDesktopMain::BuildMainMenu() {
    // Actions the ribbon's application menu shares with the main menu.
    ActEditCut = MakeAction(QStringLiteral("ActEditCut"), tr("Cu&t"));
    ActEditCut->setShortcut(QKeySequence::Cut);
    ActEditCopy = MakeAction(QStringLiteral("ActEditCopy"), tr("&Copy"));
    ActEditCopy->setShortcut(QKeySequence::Copy);
    ActEditPaste = MakeAction(QStringLiteral("ActEditPaste"), tr("&Paste"));
    ActEditPaste->setShortcut(QKeySequence::Paste);
    ActEditUndo = MakeAction(QStringLiteral("ActEditUndo"), tr("&Undo"));
    ActEditUndo->setShortcut(QKeySequence::Undo);
    connect(ActEditCut, &QAction::triggered, this, [this] { RunEditCommand("cut()"); });
    connect(ActEditCopy, &QAction::triggered, this, [this] { RunEditCommand("copy()"); });
    connect(ActEditPaste, &QAction::triggered, this, [this] { RunEditCommand("paste()"); });
    connect(ActEditUndo, &QAction::triggered, this, [this] { RunEditCommand("undo()"); });

    ActMyProfile = MakeAction(QStringLiteral("ActMyProfile"), tr("My &profile..."));
    connect(ActMyProfile, &QAction::triggered, this, &TfrmDesktopMain::ProfileRequested);
    ActBackup = MakeAction(QStringLiteral("ActBackup"), tr("&Backup..."));
    connect(ActBackup, &QAction::triggered, this, &TfrmDesktopMain::BackupRequested);
    ActVisitHomepage = MakeAction(QStringLiteral("ActVisitHomepage"), tr("Visit &Homepage"));
    connect(ActVisitHomepage, &QAction::triggered, this, [this] { OpenAddress(this, HomePage()); });
    ActCheckUpdates = MakeAction(QStringLiteral("ActCheckUpdates"), tr("Check for &Updates..."));
    connect(ActCheckUpdates, &QAction::triggered, this, &TfrmDesktopMain::UpdateCheckRequested);
    ActSendFeedback = MakeAction(QStringLiteral("ActSendFeedback"), tr("Send &Feedback..."));
    connect(ActSendFeedback, &QAction::triggered, this,
            [this] { OpenAddress(this, FeedbackAddress()); });
    ActOnlineHelp = MakeAction(QStringLiteral("ActOnlineHelp"), tr("&Online Help"));
    connect(ActOnlineHelp, &QAction::triggered, this, [this] { OpenAddress(this, HomePage()); });

    // The classic menu bar lives inside a fixed, hidden toolbar so F10 or a lone Alt can show and
    // hide it; the toolbar's toggle action is hidden so its context menu cannot offer it, and the
    // bar is kept non-native so it stays inside this toolbar.
    tlbTlBarMain = new QToolBar(this);
    tlbTlBarMain->setObjectName(QStringLiteral("tlbTlBarMain"));
    tlbTlBarMain->setMovable(false);
    tlbTlBarMain->toggleViewAction()->setVisible(false);
    mmuMain = new QMenuBar(tlbTlBarMain);
    mmuMain->setObjectName(QStringLiteral("mmuMain"));
    mmuMain->setNativeMenuBar(false);
    tlbTlBarMain->addWidget(mmuMain);
    addToolBar(Qt::TopToolBarArea, tlbTlBarMain);
    tlbTlBarMain->hide();

    // Makes an invisible menu action that still exists as a named child of the window, so it can
    // be looked up by name and its signals connected.
    auto hidden = [this](QMenu* menu, const char* name, const QString& text) {
        QAction* action = MakeAction(QLatin1String(name), text);
        action->setVisible(false);
        menu->addAction(action);
        return action;
    };

    QMenu* file = mmuMain->addMenu(tr("&File"));
    hidden(file, "MnuNewItem", tr("&New Item"))->setShortcut(QKeySequence(tr("Ctrl+N")));
    hidden(file, "MnuExportItems", tr("&Export Items..."));
    QAction* editUser = file->addAction(tr("&Edit User Information..."));
    editUser->setObjectName(QStringLiteral("MnuEditUser"));
    connect(editUser, &QAction::triggered, this, &TfrmDesktopMain::ProfileRequested);
    QAction* backup = file->addAction(tr("&Backup Data..."));
    backup->setObjectName(QStringLiteral("MnuBackupData"));
    connect(backup, &QAction::triggered, this, &TfrmDesktopMain::BackupRequested);
    file->addSeparator();
    ActExit = MakeAction(QStringLiteral("ActExit"), tr("E&xit"));
    connect(ActExit, &QAction::triggered, this, &TfrmDesktopMain::Exit);
    file->addAction(ActExit);

    QMenu* view = mmuMain->addMenu(tr("&View"));
    // module is captured by value, so each View action switches to its own module.
    auto switchTo = [this, view](QAction*& action, const char* name, const QString& text,
                                 TModule module) {
        action = MakeAction(QLatin1String(name), text);
        connect(action, &QAction::triggered, this,
                [this, module] { SwitchModule(ModuleId(module)); });
        view->addAction(action);
    };
    switchTo(ActViewTasks, "ActViewTasks", tr("&Tasks"), mdTasks);
    switchTo(ActViewNotes, "ActViewNotes", tr("Notes"), mdNotes);
    switchTo(ActViewDocs, "ActViewDocs", tr("Docs"), mdDocs);
    switchTo(ActViewContacts, "ActViewContacts", tr("Con&tacts"), mdContacts);
    hidden(view, "MnuToolBar", tr("Tool &Bar"));
    hidden(view, "MnuByTime", tr("By Time"));
    hidden(view, "MnuByCategory", tr("By Category"));
    hidden(view, "MnuByTag", tr("By Tag"));
    hidden(view, "MnuByAccount", tr("By &Account"));
    // StatusBarMain is made later by BuildStatusBar; the lambda reads it only when toggled, by
    // which time it exists.
    ActViewStatusBar = hidden(view, "ActViewStatusBar", tr("Status Bar"));
    ActViewStatusBar->setCheckable(true);
    connect(ActViewStatusBar, &QAction::toggled, this,
            [this](bool on) { StatusBarMain->setVisible(on); });
    hidden(view, "MnuFilter", tr("&Filter"));

    QMenu* tools = mmuMain->addMenu(tr("&Tools"));
    ActBlogAddAccount = MakeAction(QStringLiteral("ActBlogAddAccount"), tr("&Add blog account..."));
    connect(ActBlogAddAccount, &QAction::triggered, this,
            &TfrmDesktopMain::AddBlogAccountRequested);
    tools->addAction(ActBlogAddAccount);
    ActBlogAccounts = MakeAction(QStringLiteral("ActBlogAccounts"), tr("&Accounts..."));
    connect(ActBlogAccounts, &QAction::triggered, this, &TfrmDesktopMain::BlogAccountsRequested);
    tools->addAction(ActBlogAccounts);
    SepBlog = tools->addSeparator();
    SepBlog->setObjectName(QStringLiteral("SepBlog"));
    // "Show blog publishing" may change under Options while the window lives.
    connect(tools, &QMenu::aboutToShow, this, [this] {
        const bool blog = app_.BlogCommandsOffered();
        ActBlogAddAccount->setVisible(blog);
        ActBlogAccounts->setVisible(blog);
        SepBlog->setVisible(blog);
    });
    ActManageTags = MakeAction(QStringLiteral("ActManageTags"), tr("Manage &Tags..."));
    connect(ActManageTags, &QAction::triggered, this, &TfrmDesktopMain::TagsRequested);
    tools->addAction(ActManageTags);
    ActManageCategories =
        MakeAction(QStringLiteral("ActManageCategories"), tr("Manage &Categories"));
    connect(ActManageCategories, &QAction::triggered, this, &TfrmDesktopMain::CategoriesRequested);
    tools->addAction(ActManageCategories);
    QAction* maintenance = hidden(tools, "MnuDbMaintenance", tr("Database &Maintenance"));
    connect(maintenance, &QAction::triggered, this, &TfrmDesktopMain::RecordSequenceRequested);
    // Shown: a window nobody can reach is no help.
    ActRecordSeq = MakeAction(QStringLiteral("ActRecordSeq"), tr("Update Records Seq  No..."));
    connect(ActRecordSeq, &QAction::triggered, this, &TfrmDesktopMain::RecordSequenceRequested);
    tools->addAction(ActRecordSeq);
    tools->addSeparator();
    ActOptions = MakeAction(QStringLiteral("ActOptions"), tr("&Options..."));
    connect(ActOptions, &QAction::triggered, this, &TfrmDesktopMain::OptionsRequested);
    tools->addAction(ActOptions);

    QMenu* help = mmuMain->addMenu(tr("&Help"));
    ActHelpContent = MakeAction(QStringLiteral("ActHelpContent"), tr("Help &Content"));
    connect(ActHelpContent, &QAction::triggered, this, &TfrmDesktopMain::ShowHelp);
    help->addAction(ActHelpContent);
    QAction* shortcuts =
        MakeAction(QStringLiteral("ActKeyboardShortcuts"), tr("&Keyboard Shortcuts"));
    connect(shortcuts, &QAction::triggered, this, [this] {
        // The dialog lives on the stack and runs modally; it is destroyed when exec returns.
        TfrmKeyboardShortcuts dialog(*this, this);
        dialog.exec();
    });
    help->addAction(shortcuts);
    help->addSeparator();
    QAction* homepage = help->addAction(tr("&Visit Homepage"));
    homepage->setObjectName(QStringLiteral("MnuVisitHomepage"));
    // The Help menu's homepage item triggers ActVisitHomepage instead of opening the address
    // itself, so both go through one handler.
    connect(homepage, &QAction::triggered, ActVisitHomepage, &QAction::trigger);
    help->addAction(ActCheckUpdates);
    help->addAction(ActSendFeedback);
    help->addSeparator();
    ActAbout = MakeAction(QStringLiteral("ActAbout"), tr("&About Tavlo Desktop..."));
    connect(ActAbout, &QAction::triggered, this, &TfrmDesktopMain::AboutRequested);
    help->addAction(ActAbout);
}

void TfrmDesktopMain::BuildStatusBar() {
    // Two permanent panels: the first stretches with factor 1, the second keeps at least 120
    // pixels. The bar starts hidden and is shown through ActViewStatusBar.
    StatusBarMain = new QStatusBar(this);
    StatusBarMain->setObjectName(QStringLiteral("StatusBarMain"));
    auto* wide = new QLabel(StatusBarMain);
    wide->setObjectName(QStringLiteral("StatusPanel0"));
    auto* narrow = new QLabel(StatusBarMain);
    narrow->setObjectName(QStringLiteral("StatusPanel1"));
    narrow->setMinimumWidth(120);
    StatusBarMain->addPermanentWidget(wide, 1);
    StatusBarMain->addPermanentWidget(narrow);
    setStatusBar(StatusBarMain);
    StatusBarMain->hide();
}

void TfrmDesktopMain::BuildTrayIcon() {
    // The tray menu is built even without a notification area, so EnsureTrayIcon can attach it
    // whenever the icon is made later.
    ppmTrayIcon = new QMenu(this);
    ppmTrayIcon->setObjectName(QStringLiteral("ppmTrayIcon"));
    ActShowMainForm = MakeAction(QStringLiteral("ActShowMainForm"), tr("Show &Main Form"));
    connect(ActShowMainForm, &QAction::triggered, this, &TfrmDesktopMain::RestoreFromTray);
    ppmTrayIcon->addAction(ActShowMainForm);
    ActTrayExit = MakeAction(QStringLiteral("ActTrayExit"), tr("E&xit Tavlo Deskop"));
    connect(ActTrayExit, &QAction::triggered, this, &TfrmDesktopMain::Exit);
    ppmTrayIcon->addAction(ActTrayExit);

    // Without a notification area (offscreen, some desktops) there is no icon.
    if (TrayAvailable()) {
        EnsureTrayIcon();
    }
}

bool TfrmDesktopMain::TrayAvailable() const {
    // trayAvailable_, when set, overrides what the system reports.
    return trayAvailable_.value_or(QSystemTrayIcon::isSystemTrayAvailable());
}

QSystemTrayIcon* TfrmDesktopMain::EnsureTrayIcon() {
    // Makes the tray icon on the first call and returns that same icon afterwards. A single click
    // or a double click restores the window; right-clicking offers ppmTrayIcon.
    if (trayIcon_ != nullptr) {
        return trayIcon_;
    }
    trayIcon_ = new QSystemTrayIcon(ProgramIcon(), this);
    trayIcon_->setObjectName(QStringLiteral("TrayIcon"));
    trayIcon_->setToolTip(tr("Tavlo Desktop"));
    trayIcon_->setContextMenu(ppmTrayIcon);
    connect(trayIcon_, &QSystemTrayIcon::activated, this,
            [this](QSystemTrayIcon::ActivationReason reason) {
                if (reason == QSystemTrayIcon::Trigger || reason == QSystemTrayIcon::DoubleClick) {
                    RestoreFromTray();
                }
            });
    return trayIcon_;
}

namespace {

// A function-local static: one table for the process, made on first use, so RegisterModule can run
// before any window exists. An entry never set is an empty function.
std::array<TModuleFactory, TfrmDesktopMain::ModuleCount>& Factories() {
    static std::array<TModuleFactory, TfrmDesktopMain::ModuleCount> factories;
    return factories;
}

// The page commands whose enabling follows the editor state.
const QStringList kActivityNewCommands = {QStringLiteral("ActPlanNewProject"),
                                          QStringLiteral("ActPlanNewSubject"),
                                          QStringLiteral("ActPlanNewActivity")};
// Idle commands are enabled while nothing is edited and disabled while a new item or an edit is
// under way.
const QStringList kActivityIdleCommands = {
    QStringLiteral("ActPlanNewNote"), QStringLiteral("ActPlanNewClip"),
    QStringLiteral("ActAddFile"), QStringLiteral("ActWBSDelete")};
// Save and Cancel apply while an item is new or being edited.
const QStringList kActivityEditCommands = {QStringLiteral("ActWBSSave"),
                                           QStringLiteral("ActWBSCancel")};
// The contact list's counterpart of the activity idle commands, under the same rule.
const QStringList kContactIdleCommands = {QStringLiteral("ActAdbNewContact"),
                                          QStringLiteral("ActAdbDeleteContact")};
// The contact form's Save and Cancel, under the same rule as the activity ones.
const QStringList kContactEditCommands = {QStringLiteral("ActAdbSave"),
                                          QStringLiteral("ActAdbCancel")};
// After one of these commands runs, UpdateContactVisibility sets which contact commands are shown.
const QStringList kContactListCommands = {
    QStringLiteral("ActAdbNewGroup"), QStringLiteral("ActAdbEditGroup"),
    QStringLiteral("ActAdbDeleteGroup"), QStringLiteral("ActAdbDeleteContact")};

// States other than the four named here, such as GroupChosen, are neither idle nor editing, and
// the rules then keep an action's current enabling.
bool Idle(TEditorState state) {
    return state == TEditorState::Nothing || state == TEditorState::Showing;
}

bool Editing(TEditorState state) {
    return state == TEditorState::New || state == TEditorState::Editing;
}

} // namespace

void TfrmDesktopMain::RegisterModule(TModule module, TModuleFactory factory) {
    // An out-of-range module is ignored; a later registration replaces an earlier one. CreateFrame
    // reads the table only when it makes a frame, so registering does not change a frame already
    // made.
    if (module < ModuleCount) {
        Factories()[module] = std::move(factory);
    }
}

QAction* TfrmDesktopMain::PageAction(TModule module, const char* name, const QString& text) {
    // Disabled until a module carries it.
    QAction* action = MakeAction(QLatin1String(name), text, false);
    pageActions_[module].append(action);
    connect(action, &QAction::triggered, this,
            [this, module, action] { RunModuleCommand(module, action->objectName()); });
    return action;
}

TModuleFrame* TfrmDesktopMain::CreateFrame(TModule module) {
    const TModuleFactory& factory = Factories()[module];
    // A missing factory, or one that returns null, gives a bare TModuleFrame, so frames_ holds no
    // null for the module after this. Whatever parent the factory set, the frame is moved into
    // PnlMiddle and named by ModuleId.
    TModuleFrame* frame = factory ? factory(app_, this) : nullptr;
    if (frame == nullptr) {
        frame = new TModuleFrame(this);
    }
    frame->setParent(PnlMiddle);
    frame->setObjectName(ModuleId(module));
    PnlMiddle->layout()->addWidget(frame);
    // The StateChanged connection and the frames_ entry are in place before Initialise, so a state
    // change raised while initialising is applied to this frame's commands.
    connect(frame, &TModuleFrame::StateChanged, this,
            [this, module](bool fromItemList) { UpdateCommandStates(module, fromItemList); });
    frames_[module] = frame;
    ++creations_[module];
    frame->Initialise();
    if (moduleFont_ != defaultFont_) {
        ApplyEditorFontSize(); // a module made after a font was chosen
    }
    // The page actions are then set from the new frame, with fromItemList true so the Activities
    // New commands can be enabled in an idle state.
    UpdateCommandStates(module, true);
    Q_EMIT ModuleFrameCreated(ModuleId(module));
    return frame;
}

void TfrmDesktopMain::RunModuleCommand(TModule module, const QString& actionName) {
    // Does nothing when the module has no frame yet or its frame does not carry the command. After
    // running, the enabling is refreshed with fromItemList false, and a contact list command also
    // refreshes which contact commands are shown.
    TModuleFrame* frame = frames_[module];
    if (frame == nullptr || !frame->Commands().contains(actionName)) {
        return;
    }
    frame->RunPageCommand(actionName);
    UpdateCommandStates(module, false);
    if (module == mdContacts && kContactListCommands.contains(actionName)) {
        UpdateContactVisibility(frame->EditorState());
    }
}

void TfrmDesktopMain::UpdateCommandStates(TModule module, bool fromItemList) {
    // A command the frame does not carry is disabled. In modules other than Activities and
    // Contacts each carried command is enabled; in those two the result depends on the editor
    // state and on the action's current enabling, which is kept when the state is neither idle nor
    // editing.
    if (module >= ModuleCount) {
        return;
    }
    const TModuleFrame* frame = frames_[module];
    const QSet<QString> carried = frame != nullptr ? frame->Commands() : QSet<QString>();
    const TEditorState state = frame != nullptr ? frame->EditorState() : TEditorState::Nothing;
    for (QAction* action : pageActions_[module]) {
        const QString name = action->objectName();
        if (!carried.contains(name)) {
            action->setEnabled(false);
            continue;
        }
        bool enabled = action->isEnabled();
        if (module == mdActivities) {
            if (kActivityNewCommands.contains(name)) {
                // Editing disables; idle enables only when the change came from the item list,
                // otherwise the current value stays. Example: state Showing with fromItemList
                // false keeps a disabled New Activity disabled, while with fromItemList true it
                // becomes enabled.
                enabled = Editing(state) ? false : (Idle(state) && fromItemList) || enabled;
            } else if (kActivityIdleCommands.contains(name)) {
                // Example: state New gives Idle false and Editing true, so false; state Nothing
                // gives true; a third state keeps the current value.
                enabled = Idle(state) || (!Editing(state) && enabled);
            } else if (kActivityEditCommands.contains(name)) {
                // The mirror of the idle rule: state New gives true, state Showing gives false,
                // and any other state keeps the current value.
                enabled = Editing(state) || (!Idle(state) && enabled);
            } else {
                // Carried commands outside the three lists, such as the view and move commands,
                // are enabled.
                enabled = true;
            }
        } else if (module == mdContacts) {
            if (kContactIdleCommands.contains(name)) {
                enabled = Idle(state) || (!Editing(state) && enabled);
            } else if (kContactEditCommands.contains(name)) {
                enabled = Editing(state) || (!Idle(state) && enabled);
            } else {
                enabled = true;
            }
        } else {
            enabled = true;
        }
        action->setEnabled(enabled);
    }
}

void TfrmDesktopMain::UpdateContactVisibility(TEditorState state) {
    // The address book is browsed, or a group is chosen.
    if (state != TEditorState::Nothing && state != TEditorState::GroupChosen) {
        return;
    }
    for (QAction* action : pageActions_[mdContacts]) {
        const QString name = action->objectName();
        if (name == QLatin1String("ActAdbNewContact") || name == QLatin1String("ActAdbNewGroup") ||
            name == QLatin1String("ActAdbEditGroup")) {
            action->setVisible(true);
        } else if (name == QLatin1String("ActAdbDeleteContact")) {
            action->setVisible(state == TEditorState::Nothing);
        }
    }
}

void TfrmDesktopMain::ShowModuleTab(TModule module) {
    // A module not in kTabModules leaves the tab alone. The ribbon's signals are blocked while the
    // tab changes, so CurrentTabChanged does not call SwitchModule again.
    const auto tab = std::find(kTabModules.begin(), kTabModules.end(), module);
    if (tab != kTabModules.end()) {
        const QSignalBlocker quiet(RibbonMain);
        RibbonMain->SetCurrentTab(static_cast<int>(tab - kTabModules.begin()));
    }
}

bool TfrmDesktopMain::ReleaseModules(bool all) {
    // With all false only shown frames are asked, as for a switch; with all true hidden frames are
    // asked too, as for exit. The first frame that refuses stops the walk, and frames asked before
    // it stay released.
    for (int i = 0; i < ModuleCount; ++i) {
        TModuleFrame* frame = frames_[i];
        if (frame == nullptr || (!all && frame->isHidden())) {
            continue;
        }
        if (!frame->ReleaseModule()) {
            return false;
        }
    }
    return true;
}

void TfrmDesktopMain::SwitchModule(const QString& moduleId) {
    // Switching to the module already shown skips the release, since the ids match ignoring case;
    // otherwise the shown frame must release first, and a refusal restores its tab and returns.
    // Every frame is then hidden and the matching one made if missing and shown, so at most one is
    // visible; an id matching no module leaves all frames hidden.
    const TModule current = CurrentModule();
    if (current != ModuleCount && moduleId.compare(ModuleId(current), Qt::CaseInsensitive) != 0 &&
        !ReleaseModules(false)) {
        // The user kept the unsaved work: the module stays, with its page.
        ShowModuleTab(current);
        return;
    }
    TBusyCursor busy;
    for (QWidget* frame : frames_) {
        if (frame != nullptr) {
            frame->hide();
        }
    }
    for (int i = 0; i < ModuleCount; ++i) {
        const auto module = static_cast<TModule>(i);
        if (moduleId.compare(ModuleId(module), Qt::CaseInsensitive) != 0) {
            continue;
        }
        if (frames_[i] == nullptr) {
            CreateFrame(module);
        }
        frames_[i]->show();
        frames_[i]->RepaintList();
        // Activities refreshes its commands on every switch, with fromItemList false, so its New
        // commands keep their last enabling.
        if (module == mdActivities) {
            UpdateCommandStates(module, false);
        }
        // The ribbon shows the page of the module when it has one.
        ShowModuleTab(module);
        return;
    }
}

void TfrmDesktopMain::ToggleMainMenu() {
    // Shows the menu bar's toolbar when hidden and hides it when shown.
    tlbTlBarMain->setVisible(tlbTlBarMain->isHidden());
}

void TfrmDesktopMain::Exit() {
    // The flag tells closeEvent to end the program instead of hiding it to the tray.
    exitRequested_ = true;
    close();
}

void TfrmDesktopMain::RestoreFromTray() {
    // A minimized window is first restored to normal size; the tray icon is hidden while the
    // window is up, and closeEvent shows it again.
    if (isMinimized()) {
        showNormal();
    }
    show();
    raise();
    activateWindow();
    if (trayIcon_ != nullptr) {
        trayIcon_->hide();
    }
}

void TfrmDesktopMain::ApplyFont(const QFont& font) {
    // The modules take the font; the ribbon keeps its own, so that a large
    // font cannot push its commands out of sight.
    PnlMiddle->setFont(font);
    moduleFont_ = font;
    ApplyEditorFontSize();
}

void TfrmDesktopMain::ApplyEditorFontSize() {
    // pointSize is not positive when a font is sized in pixels; the window's own point size is
    // used then. Example: a chosen 14-point font sets every editor in PnlMiddle to 14.
    const int points = moduleFont_.pointSize() > 0 ? moduleFont_.pointSize() : font().pointSize();
    // Only editors inside PnlMiddle are resized, including those nested in module frames.
    for (TframFckEditor* editor : PnlMiddle->findChildren<TframFckEditor*>()) {
        editor->SetFontSize(points);
    }
}

void TfrmDesktopMain::RestoreDefaultFont() {
    // moduleFont_ returns to defaultFont_, so frames made afterwards are no longer resized by
    // CreateFrame.
    ApplyFont(defaultFont_);
    update();
}

void TfrmDesktopMain::SelectFont() {
    bool ok = false;
    // The dialog starts from the modules' current font; cancelling leaves everything as it was.
    const QFont chosen = QFontDialog::getFont(&ok, PnlMiddle->font(), this);
    if (ok) {
        ApplyFont(chosen);
    }
}

void TfrmDesktopMain::RunEditCommand(const char* slot) {
    // slot is a signature such as "cut()"; the command runs only when the focused widget has that
    // slot. The last two characters are cut off to get the method name, so "cut()" becomes "cut",
    // which invokeMethod calls. Without focus, or with a widget lacking the slot, nothing happens.
    QWidget* focus = QApplication::focusWidget();
    if (focus != nullptr && focus->metaObject()->indexOfSlot(slot) >= 0) {
        const QByteArray name(slot, static_cast<int>(qstrlen(slot)) - 2);
        QMetaObject::invokeMethod(focus, name.constData());
    }
}

bool TfrmDesktopMain::event(QEvent* event) {
    const int type = event->type();
    // The switch event carries a module id, so a module switch can be requested by posting an
    // event to the window.
    if (type == TSwitchModuleEvent::EventType) {
        SwitchModule(static_cast<TSwitchModuleEvent*>(event)->ModuleId);
        return true;
    }
    // Item saved, time codes, tags changed, tag chosen: of no concern here.
    if (type >= 0x80CA && type <= 0x80CD) {
        return true;
    }
    return QMainWindow::event(event);
}

bool TfrmDesktopMain::eventFilter(QObject* watched, QEvent* event) {
    // Installed on the whole application, so it sees every object's events; only key presses, key
    // releases and mouse presses in widgets whose window is this one are examined, and everything
    // else passes on.
    const QEvent::Type type = event->type();
    if (type != QEvent::KeyPress && type != QEvent::KeyRelease &&
        type != QEvent::MouseButtonPress) {
        return QMainWindow::eventFilter(watched, event);
    }
    auto* widget = qobject_cast<QWidget*>(watched);
    if (widget == nullptr || widget->window() != this) {
        return QMainWindow::eventFilter(watched, event);
    }
    // A mouse press between an Alt press and its release cancels the Alt toggle.
    if (type == QEvent::MouseButtonPress) {
        altAlone_ = false;
        return QMainWindow::eventFilter(watched, event);
    }
    auto* key = static_cast<QKeyEvent*>(event);
    if (type == QEvent::KeyPress) {
        // altAlone_ marks an Alt press with no other key or click after it. Example: Alt down then
        // Alt up toggles the menu; Alt down, F down, Alt up does not, because the F press clears
        // the flag. An auto-repeated Alt press does not set the flag again.
        if (key->key() == Qt::Key_Alt) {
            if (!key->isAutoRepeat()) {
                altAlone_ = true;
            }
            return QMainWindow::eventFilter(watched, event);
        }
        altAlone_ = false;
        // F10 with no modifier toggles the menu and is consumed; F10 with any modifier passes on.
        if (key->key() == Qt::Key_F10 && key->modifiers() == Qt::NoModifier) {
            ToggleMainMenu();
            return true;
        }
        // Enter moves the focus to the next widget unless KeepsEnter says the focused widget keeps
        // it. The keypad modifier is masked out, so the keypad's Enter counts too, but any other
        // modifier lets the key through.
        if ((key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) &&
            (key->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier) {
            QWidget* focus = focusWidget();
            if (focus != nullptr && !KeepsEnter(focus)) {
                focusNextChild();
                return true;
            }
        }
        return QMainWindow::eventFilter(watched, event);
    }
    // A release reaches each widget up the chain: the first one toggles.
    if (key->key() == Qt::Key_Alt && altAlone_ && !key->isAutoRepeat()) {
        // The flag is cleared at once, so the same release reaching a parent widget does not
        // toggle again.
        altAlone_ = false;
        ToggleMainMenu();
    }
    return QMainWindow::eventFilter(watched, event);
}

// With Exit requested, or with no notification area, the modules are released and the program
// ends; otherwise the close is refused and every window goes to the tray.
void TfrmDesktopMain::closeEvent(QCloseEvent* event) {
    // Without a notification area a hidden program could never be reached
    // again: closing ends it, as Exit does.
    if (exitRequested_ || !TrayAvailable()) {
        // Work still unsaved in a module is saved or dropped first, as the
        // user says; Cancel keeps the program running.
        if (!ReleaseModules(true)) {
            // A refused release clears the flag, so a later plain close hides to the tray again
            // instead of retrying the exit.
            exitRequested_ = false;
            event->ignore();
            return;
        }
        // Set here for the no-tray path too, so the flag reads true whenever ExitRequested has
        // been emitted.
        exitRequested_ = true;
        QMainWindow::closeEvent(event);
        if (trayIcon_ != nullptr) {
            trayIcon_->hide();
        }
        Q_EMIT ExitRequested();
        return;
    }
    // To the notification area: every window of the program goes.
    event->ignore();
    const QWidgetList windows = QApplication::topLevelWidgets();
    for (QWidget* window : windows) {
        // Popups are skipped; every other visible top-level window is hidden along with this one.
        if (window != this && window->isVisible() && !(window->windowType() == Qt::Popup)) {
            window->hide();
        }
    }
    hide();
    // The icon is made on demand and shown; RestoreFromTray hides it again.
    EnsureTrayIcon()->show();
    Q_EMIT HiddenToTray();
}

} // namespace tavlo::ui
