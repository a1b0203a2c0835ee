#pragma once

#include <QEvent>
#include <QFont>
#include <QMainWindow>
#include <QString>
#include <QUrl>

#include "managers/search_index.h"
#include "ui/widgets/module_frame.h"

#include <array>
#include <optional>

class QAction;
class QLabel;
class QMenu;
class QMenuBar;
class QStatusBar;
class QSystemTrayIcon;
class QToolBar;

namespace tavlo {
class TavloApplication;
}

namespace tavlo::ui {

class TRibbon;
class TfrmGuide;
class TSearchBox;

// Asks the main window to show a module; posted or sent to the window.
// The identifier is one of TfrmDesktopMain::ModuleIds(), in any case.
class TSwitchModuleEvent : public QEvent {
public:
    static constexpr QEvent::Type EventType = static_cast<QEvent::Type>(0x8082);
    explicit TSwitchModuleEvent(const QString& moduleId)
        : QEvent(EventType)
        , ModuleId(moduleId) {}
    const QString ModuleId;
};

// The main window after login: a ribbon and a hidden classic menu over the
// current module, a status bar and a tray icon. Its close button only hides
// the program; the Exit commands end it.
class TfrmDesktopMain : public QMainWindow {
    Q_OBJECT
public:
    enum TModule { mdActivities, mdTasks, mdNotes, mdDocs, mdContacts, ModuleCount };

    // Registers itself as the application object's main window; shows the
    // Activities module when a user is logged in.
    explicit TfrmDesktopMain(TavloApplication& app, QWidget* parent = nullptr);
    ~TfrmDesktopMain() override;

    // The identifier of each module ("TframeWorkItemList", ...), by TModule.
    static QString ModuleId(TModule module);
    // "TframeCalendar": accepted, and shows no module.
    static QString CalendarId();

    // Who makes a module's frame; without one a bare frame stands in.
    static void RegisterModule(TModule module, TModuleFactory factory);

    // The module's frame, or none before its first use.
    TModuleFrame* ModuleFrame(TModule module) const;
    // The ribbon actions of a module's page that are forwarded to it.
    const QList<QAction*>& PageActions(TModule module) const { return pageActions_[module]; }
    // How often the module's frame was made (at most once).
    int FrameCreations(TModule module) const;
    // The module shown, or ModuleCount when none is.
    TModule CurrentModule() const;
    bool IsExitRequested() const noexcept { return exitRequested_; }
    QSystemTrayIcon* TrayIcon() const noexcept { return trayIcon_; }
    // Whether the desktop has a notification area to hide to; without one
    // the close button ends the program as Exit does. Tests set it.
    bool TrayAvailable() const;
    void SetTrayAvailable(bool available) { trayAvailable_ = available; }
    QFont DefaultFont() const { return defaultFont_; }
    // The font the modules show, as chosen with Select Font.
    QFont ModuleFont() const { return moduleFont_; }

    // Switches to the module of the item's kind and shows the item there;
    // false when no module has it.
    bool ShowSearchHit(const TSearchHit& hit);

    static QUrl HomePage();
    static QUrl HelpPage();
    static QUrl FeedbackAddress();

    TRibbon* RibbonMain = nullptr;
    // Finds anything (Ctrl+K), in the ribbon's corner.
    TSearchBox* SearchBox = nullptr;
    QToolBar* tlbTlBarMain = nullptr;
    QMenuBar* mmuMain = nullptr;
    QWidget* PnlMiddle = nullptr;
    QStatusBar* StatusBarMain = nullptr;
    QMenu* ppmTrayIcon = nullptr;

    // Shared edit commands (Activities and Contacts pages).
    QAction* ActEditCut = nullptr;
    QAction* ActEditCopy = nullptr;
    QAction* ActEditPaste = nullptr;
    QAction* ActEditUndo = nullptr;

    // Application menu and main menu.
    QAction* ActMyProfile = nullptr;
    QAction* ActBackup = nullptr;
    QAction* ActVisitHomepage = nullptr;
    QAction* ActCheckUpdates = nullptr;
    QAction* ActSendFeedback = nullptr;
    QAction* ActOnlineHelp = nullptr;
    QAction* ActAbout = nullptr;
    QAction* ActExit = nullptr;
    QAction* ActViewTasks = nullptr;
    QAction* ActViewNotes = nullptr;
    QAction* ActViewDocs = nullptr;
    QAction* ActViewContacts = nullptr;
    QAction* ActViewStatusBar = nullptr;
    QAction* ActBlogAddAccount = nullptr;
    QAction* ActBlogAccounts = nullptr;
    QAction* SepBlog = nullptr;
    QAction* ActManageTags = nullptr;
    QAction* ActManageCategories = nullptr;
    QAction* ActRecordSeq = nullptr;
    QAction* ActOptions = nullptr;
    QAction* ActHelpContent = nullptr;

    // Tray menu.
    QAction* ActShowMainForm = nullptr;
    QAction* ActTrayExit = nullptr;

    // Font commands on the Activities page.
    QAction* ActPlanFontEdit = nullptr;
    QAction* ActWBSDefaultFont = nullptr;

public Q_SLOTS:
    // Hides every module and shows the one named, making its frame on first
    // use. The module shown may keep the screen when it holds unsaved work.
    void SwitchModule(const QString& moduleId);
    // Shows or hides the classic menu.
    void ToggleMainMenu();
    // Ends the program: the window closes for real, then ExitRequested.
    void Exit();
    // Back from the tray: the main window only. Also what a second start of
    // the program on the same data home asks for.
    void RestoreFromTray();
    // The window's font (the editors follow it later).
    // The modules' font, and their HTML editors' text size with it.
    void ApplyFont(const QFont& font);
    void RestoreDefaultFont();
    // Help: the web page, or the guide installed with the program when the
    // page cannot be reached.
    void ShowHelp();
    void ShowGuide();
    // Enables the module's page commands for the state of its editor.
    // fromItemList: the change came from the module's item list.
    void UpdateCommandStates(TModule module, bool fromItemList);

Q_SIGNALS:
    // A module frame was just made; its identifier.
    void ModuleFrameCreated(const QString& moduleId);
    // The Exit commands closed the window: the program should end.
    void ExitRequested();
    // The close button hid the program.
    void HiddenToTray();
    // Commands whose windows live elsewhere.
    void ProfileRequested();
    void BackupRequested();
    void UpdateCheckRequested();
    void AboutRequested();
    void OptionsRequested();
    void TagsRequested();
    void CategoriesRequested();
    void AddBlogAccountRequested();
    void BlogAccountsRequested();
    void RecordSequenceRequested();

protected:
    bool event(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    TavloApplication& app_;
    QAction* MakeAction(const QString& name, const QString& text, bool enabled = true);
    void BuildRibbon();
    void BuildMainMenu();
    void BuildStatusBar();
    void BuildTrayIcon();
    // The tray icon, made when first needed.
    QSystemTrayIcon* EnsureTrayIcon();
    // Makes the module's frame, places it and keeps it in frames_.
    TModuleFrame* CreateFrame(TModule module);
    QAction* PageAction(TModule module, const char* name, const QString& text);
    void RunModuleCommand(TModule module, const QString& actionName);
    void UpdateContactVisibility(TEditorState state);
    void RunEditCommand(const char* slot);
    // The ribbon shows the module's page, when it has one.
    void ShowModuleTab(TModule module);
    // Asks the module shown (or every module) to let go of unsaved work;
    // false when the user keeps it.
    bool ReleaseModules(bool all);
    void SelectFont();
    void ApplyEditorFontSize();

    std::array<TModuleFrame*, ModuleCount> frames_{};
    std::array<QList<QAction*>, ModuleCount> pageActions_;
    std::array<int, ModuleCount> creations_{};
    QSystemTrayIcon* trayIcon_ = nullptr;
    std::optional<bool> trayAvailable_;
    QFont defaultFont_;
    QFont moduleFont_;
    TfrmGuide* guide_ = nullptr;
    bool exitRequested_ = false;
    // Alt pressed and released with nothing in between toggles the menu.
    bool altAlone_ = false;
};

} // namespace tavlo::ui
