#pragma once

#include "blog/blog_service.h"
#include "model/persist.h"

#include <QComboBox>
#include <QFrame>
#include <QTreeWidget>

#include <memory>
#include <vector>

namespace tavlo {
class TavloApplication;
}

namespace tavlo::ui {

// The blog accounts of one member: the account name, then its endpoint, its
// user name and the title of its service type.
class TBlogAccountListView : public QTreeWidget {
    Q_OBJECT
public:
    explicit TBlogAccountListView(TavloApplication& app, QWidget* parent = nullptr);

    // The ECO_ID of the member whose accounts are shown; set before Load().
    QString MemberId;
    // With a check box on every row.
    void SetCheckBoxes(bool on) { checkBoxes_ = on; }

    // Reads the member's accounts afresh; there is no current account after it.
    void Load();
    const std::vector<std::unique_ptr<TBlogServiceAccount>>& Accounts() const { return accounts_; }
    // The account of the row last clicked or reached with the keyboard;
    // none until then.
    TBlogServiceAccount* CurrentAccount() const noexcept { return current_; }
    // Makes the account of that row the current one, as a click does.
    void ClickRow(int row);
    // The accounts of the selected rows, in list order.
    std::vector<TBlogServiceAccount*> SelectedAccounts() const;
    // The accounts of the ticked rows, in list order.
    std::vector<TBlogServiceAccount*> CheckedAccounts() const;
    TBlogServiceAccount* AccountAt(int row) const;
    // Takes the account's row out of the list and the view.
    void RemoveAccount(const TBlogServiceAccount* account);

Q_SIGNALS:
    // A row was clicked or reached with the keyboard; CurrentAccount() is its account.
    void AccountClicked();

protected:
    void mousePressEvent(QMouseEvent* event) override;

private:
    void CurrentRowChanged(QTreeWidgetItem* item);

    TavloApplication& app_;
    bool checkBoxes_ = false;
    // A click on the row that is current already changes no row: it is
    // told by the click itself.
    bool pressOnCurrent_ = false;
    bool quiet_ = false;
    std::vector<std::unique_ptr<TBlogServiceAccount>> accounts_;
    TBlogServiceAccount* current_ = nullptr;
};

// A drop-down list of the blog service types, by title.
class TBlogServiceTypeComboBox : public QComboBox {
    Q_OBJECT
public:
    explicit TBlogServiceTypeComboBox(TavloApplication& app, QWidget* parent = nullptr);

    void Load();
    // The type of the selected entry; none without a selection.
    const TBlogServiceType* CurrentType() const;
    // Selects the entry whose title equals the text, letter case aside;
    // nothing is selected when none does. True when one was.
    bool SelectTitle(const QString& title);

private:
    TavloApplication& app_;
    std::vector<std::unique_ptr<TBlogServiceType>> types_;
};

// A check-box list of the member's accounts, names only, for other screens.
class TframeAcctsList : public QFrame {
    Q_OBJECT
public:
    explicit TframeAcctsList(TavloApplication& app, QWidget* parent = nullptr);

    // Builds (once) and loads the list of the current member's accounts.
    void BuildList();
    TBlogAccountListView* List() const noexcept { return list_; }

    QFrame* PnlAccts = nullptr;

private:
    TavloApplication& app_;
    TBlogAccountListView* list_ = nullptr;
};

} // namespace tavlo::ui
