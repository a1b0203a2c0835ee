#pragma once

#include "ui/widgets/base_form.h"

#include <QMap>
#include <QPointer>

#include <vector>

class QCheckBox;
class QLabel;
class QPushButton;
class QRadioButton;

namespace tavlo {
class TavloApplication;
class TBlogServiceAccount;
class TMicroContent;
} // namespace tavlo

namespace tavlo::ui {

class TBlogAccountListView;
class TfrmBlogPublishStatus;
class TTavloCatVTree;

// Where an item goes: the member's accounts with check boxes, one host
// category per account, and whether the blogs open once every run ended.
// For a note it also says plainly what OK will do: publish it or leave it
// as a draft on the blog, and, on a blog that has it already, change the
// post there or make a new one. OK starts one run, with its status window,
// per ticked account.
class TfrmBlogAcctsSelect : public TfrmBaseForm {
    Q_OBJECT
public:
    explicit TfrmBlogAcctsSelect(TavloApplication& app, QWidget* parent = nullptr);

    // The item to publish (not owned); without one OK starts nothing.
    void SetItem(TMicroContent* item) { item_ = item; }
    TMicroContent* Item() const noexcept { return item_; }
    // The status windows OK opened, one per run; they belong to the opener.
    const std::vector<QPointer<TfrmBlogPublishStatus>>& StatusWindows() const {
        return statusWindows_;
    }
    // The UniqueID of the host category chosen for the account; "" when none.
    QString ChosenCategory(const QString& accountId) const { return chosen_.value(accountId); }

    TBlogAccountListView* List() const noexcept { return list_; }
    TTavloCatVTree* CategoryTree() const noexcept { return tree_; }
    // The account's row is ticked; its run changes the post sent before.
    bool WillUpdate(const QString& accountId) const;
    // The blog's id of the note's post on the account; "" when none.
    QString PostIdOn(const QString& accountId) const { return postIds_.value(accountId); }

    QCheckBox* ChkOpenUrl = nullptr;
    QRadioButton* RbPublish = nullptr;
    QRadioButton* RbDraft = nullptr;
    QCheckBox* ChkNewPost = nullptr;
    QLabel* LblAction = nullptr;
    QPushButton* BtnReadCategories = nullptr;
    QPushButton* BtnOK = nullptr;
    QPushButton* BtnCancel = nullptr;

public Q_SLOTS:
    void accept() override;

protected:
    void showEvent(QShowEvent* event) override;

private:
    void AccountClicked();
    void CategoryChecking();
    // The sentence under the list: what OK does with the ticked accounts.
    void DescribeAction();
    // Reads the current account's categories from its blog.
    void ReadCategories();
    bool IsPost() const;
    // The run of one account; false when it could not be started.
    bool StartRun(TBlogServiceAccount& account, QWidget* opener);

    TavloApplication& app_;
    TMicroContent* item_ = nullptr;
    TBlogAccountListView* list_ = nullptr;
    TTavloCatVTree* tree_ = nullptr;
    // Account ECO_ID → UniqueID of its chosen host category.
    QMap<QString, QString> chosen_;
    // Account ECO_ID → the blog's id of the note's post there.
    QMap<QString, QString> postIds_;
    std::vector<QPointer<TfrmBlogPublishStatus>> statusWindows_;
    bool loaded_ = false;
};

// Opens the publishing target window for the item, modally over the opener.
void PublishItem(TavloApplication& app, QWidget* opener, TMicroContent* item);

} // namespace tavlo::ui
