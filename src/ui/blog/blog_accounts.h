#pragma once

#include "ui/widgets/base_form.h"

#include <QFrame>

class QLabel;
class QLineEdit;
class QPushButton;
class QTabWidget;

namespace tavlo {
class TavloApplication;
class TBlogServiceAccount;
} // namespace tavlo

namespace tavlo::ui {

class TBlogAccountListView;
class TTavloCatVTree;

// The read-only details of one account: its blog and its API login.
class TframeEditAcct : public QFrame {
    Q_OBJECT
public:
    explicit TframeEditAcct(QWidget* parent = nullptr);

    void ShowAccount(const TBlogServiceAccount& account);
    // "Open it": the blog in the desktop's browser.
    void OpenBlog();

    QLineEdit* EdtBlogLink = nullptr;
    QLineEdit* EdtAcctName = nullptr;
    QLineEdit* EdtBlogTypeName = nullptr;
    QLabel* LblOpenIt = nullptr;
    QLineEdit* EdtUserName = nullptr;
    QLineEdit* EdtUserPassword = nullptr;
    QLineEdit* EdtApiUrl = nullptr;
};

// The member's accounts with their details and their host's categories.
class TframeBlogAccts : public QFrame {
    Q_OBJECT
public:
    explicit TframeBlogAccts(TavloApplication& app, QWidget* parent = nullptr);

    // Builds the list and loads it; the first row is selected.
    void Prepare();

    TBlogAccountListView* List() const noexcept { return list_; }
    TframeEditAcct* Details() const noexcept { return details_; }
    TTavloCatVTree* CategoryTree() const noexcept { return tree_; }

    QPushButton* BtnAdd = nullptr;
    QPushButton* BtnDelete = nullptr;
    QPushButton* BtnConfig = nullptr;
    QPushButton* BtnSynCategories = nullptr;
    QTabWidget* PgCtrlAcct = nullptr;
    QWidget* TbShtGeneral = nullptr;
    QWidget* TbShtTavloCategory = nullptr;

public Q_SLOTS:
    void AddAccount();
    void ConfigAccount();
    void DeleteAccount();
    void SyncCategories();

private:
    void AccountChanged();
    void BuildCategoryTab();
    void Reload();

    TavloApplication& app_;
    TBlogAccountListView* list_ = nullptr;
    TframeEditAcct* details_ = nullptr;
    TTavloCatVTree* tree_ = nullptr;
};

// The blog accounts window.
class TfrmBlogAcctsMnt : public TfrmBaseForm {
    Q_OBJECT
public:
    explicit TfrmBlogAcctsMnt(TavloApplication& app, QWidget* parent = nullptr);

    TframeBlogAccts* Frame() const noexcept { return frame_; }
    QPushButton* BtnCancel = nullptr;

protected:
    void showEvent(QShowEvent* event) override;

private:
    TframeBlogAccts* frame_;
    bool prepared_ = false;
};

} // namespace tavlo::ui
