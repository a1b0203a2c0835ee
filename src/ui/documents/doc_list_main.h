#pragma once

#include "core/paths.h"
#include "managers/content_node.h"
#include "ui/widgets/module_frame.h"

#include <QStringList>

#include <functional>

class QLabel;
class QLineEdit;
class QMenu;
class QSplitter;
class QStatusBar;
class QToolButton;

namespace tavlo {
class TavloApplication;
}

namespace tavlo::ui {

class TBrowserFrame;
class TframeDocList;
class TframeTavloNavigator;

// The Docs module: the navigator (categories or tags), the member's
// documents with a filter bar, and the preview of the current one.
class TframDocListMain : public TModuleFrame {
    Q_OBJECT
public:
    explicit TframDocListMain(TavloApplication& app, QWidget* parent = nullptr);

    void Initialise() override;
    void RepaintList() override;
    // The commands of the ribbon's Documents page that apply now: those on
    // a document only while one is current or selected.
    QSet<QString> Commands() const override;
    void RunPageCommand(const QString& actionName) override;
    bool ReleaseModule() override;
    // Lists every document when the filters hide this one, and selects it.
    bool ShowItem(const QString& key, const QString& uniqueId) override;

    // The import windows take over "Import Files" and "Import Folder" by
    // setting these; unset, the files chosen are imported one by one.
    std::function<void(TframDocListMain&)> OnImportFiles;
    std::function<void(TframDocListMain&)> OnImportFolder;
    // Imports the files as documents into the chosen category, each copied,
    // or linked when larger than the import size limit; the failures are
    // told. Returns how many were imported.
    int ImportPaths(const QStringList& paths);
    // The category imports go to: the navigator's chosen one; "" for the root.
    QString TargetCategoryId() const;

    TframeTavloNavigator* Navigator() const noexcept { return navigator_; }
    TframeDocList* DocList() const noexcept { return docList_; }
    TBrowserFrame* Preview() const noexcept { return preview_; }
    // Where the current document's file lies; "" without one.
    QString CurrentFilePath() const;
    // The chosen row's file, or why its stored path is refused.
    TStoredFilePath CurrentFile() const;

    QFrame* PnlLeftTimeTree = nullptr;
    QToolButton* SpbByCategory = nullptr;
    QToolButton* SpbByTag = nullptr;
    QFrame* PnlMiddle = nullptr;
    QFrame* PnlSearch = nullptr;
    QLabel* LblSearch = nullptr;
    QLineEdit* EdtSearch = nullptr;
    QToolButton* SpbClearFilter = nullptr;
    QFrame* PnlPosts = nullptr;
    QFrame* PnlViewBlog = nullptr;
    QSplitter* Splitter = nullptr;
    QStatusBar* StatusBar = nullptr;
    QMenu* ppmVTree = nullptr;
    QAction* MitOpen = nullptr;
    QAction* MitOpenNewWindow = nullptr;
    QAction* MitOpenFolder = nullptr;
    QAction* MitEdit = nullptr;
    QAction* MitDelete = nullptr;
    QAction* MitExport = nullptr;

public Q_SLOTS:
    // Shows the current document's file in the preview; a file the preview
    // cannot show goes to the desktop's program for it.
    void OpenCurrent(bool newWindow = false);
    // Shows the file in the desktop's file manager.
    void OpenLocation();
    // The document editor with the current document.
    void EditCurrent();
    void DeleteSelected();
    // One document: a save dialog; several: a folder.
    void ExportSelected();
    void ToggleFilter();
    void ShowChosenCategory();
    void ShowChosenTag();
    void PreviewCurrent();

private Q_SLOTS:
    // Until the import windows take over: the chosen files one by one.
    void ImportFiles();
    void ImportFolder();

private:
    void BuildNavigatorPanel();
    void BuildSearchPanel();
    void BuildMenu();
    // After an import: the navigators read the categories again, and this one
    // chooses the category the documents went to ("" for the root).
    void ShowImportTarget(const QString& categoryId);
    // The document and its description as stored now; none when gone.
    QString DescriptionOf(const MicroContentNode& row) const;
    void OpenPath(const QString& path);

    TavloApplication& app_;
    TframeTavloNavigator* navigator_ = nullptr;
    TframeDocList* docList_ = nullptr;
    TBrowserFrame* preview_ = nullptr;
    unsigned filterKind_ = 2;
    bool initialised_ = false;
};

} // namespace tavlo::ui
