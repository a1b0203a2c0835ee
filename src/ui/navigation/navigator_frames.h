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
class QTreeWidget;

namespace tavlo {
struct TagNode;
}

namespace tavlo::ui {

class TWriterCatVTree;
class TWriterTagVTree;

// The images of the navigator panes: 1 a category, 4 a video.
QList<QIcon> NavigatorImages();

// The navigator of the Docs module: the category tree or the tag list.
// Modes: 0 time, 1 category, 2 tag, 3 account; only 1 and 2 have a pane.
class TframeTavloNavigator : public QFrame {
    Q_OBJECT
public:
    explicit TframeTavloNavigator(QWidget* parent = nullptr);

    void SetModuleKey(const QString& key) { moduleKey_ = key; }
    const QString& ModuleKey() const noexcept { return moduleKey_; }
    void SetMode(int mode) { mode_ = mode; }
    int Mode() const noexcept { return mode_; }

    // Creates the category tree when the mode is 1, and shows its pane.
    void Initialise();
    // Creates the category tree when needed and loads it.
    void Load();
    void SwitchMode(int mode);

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

    QString moduleKey_;
    int mode_ = 0;
    TWriterCatVTree* categoryTree_ = nullptr;
    TWriterTagVTree* tagList_ = nullptr;
    bool categoryTreeCreated_ = false;
    bool tagListCreated_ = false;
};

// The navigator of the Notes module: the category tree, the tag list and a
// fixed list of attachment kinds, stacked; the tag and property panes fold
// by a click on their headers.
class TMultiNavigatorFrame : public QFrame {
    Q_OBJECT
public:
    explicit TMultiNavigatorFrame(QWidget* parent = nullptr);

    // Creates and loads the category tree and the tag list.
    void Initialise();

    TWriterCatVTree* CategoryTree() const noexcept { return categoryTree_; }
    TWriterTagVTree* TagList() const noexcept { return tagList_; }

    bool CategoryVTreeLoaded = false;
    bool TagVTreeLoaded = false;
    bool TagListShown = true;
    bool PropertiesShown = true;

    // What a click on the tag header and on the property header does.
    void ToggleTagList();
    void ToggleProperties();

    QFrame* PnlCatHeader = nullptr;
    QLabel* LblCategories = nullptr;
    QToolButton* SpbNewCat = nullptr;
    QFrame* PnlCatTree = nullptr;
    QFrame* PnlTagHeader = nullptr;
    QLabel* LblTags = nullptr;
    QLineEdit* BtnSearch = nullptr;
    QFrame* PnlTagTree = nullptr;
    QFrame* PnlPropertyHeader = nullptr;
    QLabel* LblProperties = nullptr;
    QFrame* PnlProperty = nullptr;
    QTreeWidget* TreeView1 = nullptr;
    QList<QIcon> ImgLstCatPanel;
    QMenu* ppmCategory = nullptr;

Q_SIGNALS:
    void CategoryChosen();
    void TagChosen();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    TWriterCatVTree* categoryTree_ = nullptr;
    TWriterTagVTree* tagList_ = nullptr;
};

} // namespace tavlo::ui
