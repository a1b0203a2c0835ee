#pragma once

#include "managers/content_node.h"

#include <QFrame>
#include <QIcon>
#include <QList>
#include <QString>

class QAction;
class QLabel;
class QLineEdit;
class QMenu;
class QSplitter;
class QToolButton;

namespace tavlo {
class TavloApplication;
struct TagNode;
} // namespace tavlo

namespace tavlo::ui {

class TWriterCatVTree;
class TWriterTagVTree;

// The images of the navigator panes: 1 a category, 4 a video.
QList<QIcon> NavigatorImages();

// What the Docs navigator shows; only the category and tag modes have a pane.
enum class TNavigatorMode { Time = 0, Category = 1, Tag = 2, Account = 3 };

// The navigator of the Docs module: the category tree or the tag list.
class TframeTavloNavigator : public QFrame {
    Q_OBJECT
public:
    explicit TframeTavloNavigator(TavloApplication& app, QWidget* parent = nullptr);

    void SetModuleKey(const QString& key) { moduleKey_ = key; }
    const QString& ModuleKey() const noexcept { return moduleKey_; }
    void SetMode(TNavigatorMode mode) { mode_ = mode; }
    TNavigatorMode Mode() const noexcept { return mode_; }

    // Creates the category tree in the category mode, and shows its pane.
    void Initialise();
    // Creates the category tree when needed and loads it.
    void Load();
    void SwitchMode(TNavigatorMode mode);

    // The category chosen in the tree; none without a tree.
    const MicroContentNode* SelectedCategoryNode() const;
    // The focused tag row; none without a list or a focused row.
    const TagNode* SelectedTagNode() const;

    TWriterCatVTree* CategoryTree() const noexcept { return categoryTree_; }
    TWriterTagVTree* TagList() const noexcept { return tagList_; }
    bool CategoryTreeCreated() const noexcept { return categoryTreeCreated_; }
    bool TagListCreated() const noexcept { return tagListCreated_; }

    QFrame* PnlSub = nullptr;
    QFrame* PnlTag = nullptr;
    QFrame* PnlTagFilter = nullptr;
    QLabel* LblTagFilter = nullptr;
    QLineEdit* EdtTagFilter = nullptr;
    QSplitter* SplitterCat = nullptr;
    QList<QIcon> ImgLstCatPanel;
    QMenu* ppmCategory = nullptr;
    QAction* ActAddSubCategory = nullptr;
    QAction* ActEditCategory = nullptr;

Q_SIGNALS:
    void CategoryChosen();
    void TagChosen();

public Q_SLOTS:
    // The category menu's commands: each opens the add/edit dialog modally.
    void AddSubCategory();
    void EditCategory();
    // "&Edit Category" only for a category other than the root.
    void PrepareCategoryMenu();

private:
    void CreateCategoryTree();
    void CreateTagList();

    TavloApplication& app_;
    QString moduleKey_;
    TNavigatorMode mode_ = TNavigatorMode::Time;
    TWriterCatVTree* categoryTree_ = nullptr;
    TWriterTagVTree* tagList_ = nullptr;
    bool categoryTreeCreated_ = false;
    bool tagListCreated_ = false;
};

// The navigator of the Notes module: the category tree and the tag list,
// stacked; the tag pane folds by a click on its header.
class TMultiNavigatorFrame : public QFrame {
    Q_OBJECT
public:
    explicit TMultiNavigatorFrame(TavloApplication& app, QWidget* parent = nullptr);

    // Creates and loads the category tree and the tag list.
    void Initialise();

    TWriterCatVTree* CategoryTree() const noexcept { return categoryTree_; }
    TWriterTagVTree* TagList() const noexcept { return tagList_; }

    bool CategoryVTreeLoaded = false;
    bool TagVTreeLoaded = false;
    bool TagListShown = true;

    // What a click on the tag header does.
    void ToggleTagList();

    QFrame* PnlCatHeader = nullptr;
    QLabel* LblCategories = nullptr;
    QToolButton* SpbNewCat = nullptr;
    QFrame* PnlCatTree = nullptr;
    QFrame* PnlTagHeader = nullptr;
    QLabel* LblTags = nullptr;
    QLineEdit* BtnSearch = nullptr;
    QFrame* PnlTagTree = nullptr;
    QList<QIcon> ImgLstCatPanel;
    QMenu* ppmCategory = nullptr;
    QAction* ActAddSubCategory = nullptr;
    QAction* ActEditCategory = nullptr;

Q_SIGNALS:
    void CategoryChosen();
    void TagChosen();

public Q_SLOTS:
    // "New Category" and "Add &Sub Category": a category below the chosen
    // one (the root at first).
    void AddCategory();
    // "&Edit Category": the chosen category, never the root.
    void EditCategory();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    TavloApplication& app_;
    TWriterCatVTree* categoryTree_ = nullptr;
    TWriterTagVTree* tagList_ = nullptr;
};

} // namespace tavlo::ui
