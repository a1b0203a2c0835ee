#pragma once

#include "ui/widgets/module_frame.h"

class QLineEdit;
class QMenu;
class QSplitter;
class QStatusBar;
class QToolButton;

namespace tavlo {
class TavloApplication;
}

namespace tavlo::ui {

class TframeEditNote;
class TframeWriterPostList;
class TMultiNavigatorFrame;

// The Notes module: the navigator, the member's notes and the preview of
// the clicked one; notes are written in the post editor window.
class TframeWriterMain : public TModuleFrame {
    Q_OBJECT
public:
    explicit TframeWriterMain(TavloApplication& app, QWidget* parent = nullptr);

    void Initialise() override;
    void RepaintList() override;
    // The commands of the ribbon's Notes page.
    QSet<QString> Commands() const override;
    void RunPageCommand(const QString& actionName) override;
    // The post editor closes with the module, asking about unsaved changes.
    bool ReleaseModule() override;
    // Lists every note when the filters hide this one, selects and previews it.
    bool ShowItem(const QString& key, const QString& uniqueId) override;

    TMultiNavigatorFrame* Navigator() const noexcept { return navigator_; }
    TframeWriterPostList* PostList() const noexcept { return postList_; }
    TframeEditNote* Preview() const noexcept { return preview_; }

    QFrame* PnlToobar = nullptr;
    QToolButton* SpbNew = nullptr;
    QToolButton* SpbEdit = nullptr;
    QToolButton* SpbDelete = nullptr;
    QToolButton* SpbFold = nullptr;
    QLineEdit* EdtSearch = nullptr;
    QToolButton* TlBtnDropDown = nullptr;
    QMenu* ppmTrayIcon = nullptr;
    QMenu* ppmVTree = nullptr;
    QAction* ActNewPost = nullptr;
    QAction* ActExport = nullptr;
    QAction* ActDelete = nullptr;
    QAction* SepPublish = nullptr;
    QAction* ActPublish = nullptr;
    QSplitter* Splitter = nullptr;
    QFrame* PnlLeftTimeTree = nullptr;
    QFrame* PnlPosts = nullptr;
    QFrame* PnlViewBlog = nullptr;
    QStatusBar* StatusBar = nullptr;

public Q_SLOTS:
    void NewPost();
    // Shows the clicked note in the preview.
    void PreviewCurrent();
    // The navigator's choice narrows the list: a category to its sub-tree, a
    // tag to its notes; the root category and "All Tags" list every note.
    void ShowChosenCategory();
    void ShowChosenTag();
    // Shows the previewed note as stored now; clears the pane when it is gone.
    void RefreshPreview();

private:
    void BuildToolPanel();
    // Reads the note and shows it; none found clears the pane.
    void ShowInPreview(const QString& uniqueId);

    TavloApplication& app_;
    TMultiNavigatorFrame* navigator_ = nullptr;
    TframeWriterPostList* postList_ = nullptr;
    TframeEditNote* preview_ = nullptr;
    bool initialised_ = false;
};

} // namespace tavlo::ui
