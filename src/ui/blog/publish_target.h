#pragma once

#include "ui/widgets/base_form.h"

#include <QMap>
#include <QPointer>

#include <vector>

class QCheckBox;
class QPushButton;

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
// OK starts one run, with its status window, per ticked account.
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
    QCheckBox* ChkOpenUrl = nullptr;
    QPushButton* BtnOK = nullptr;
    QPushButton* BtnCancel = nullptr;

public Q_SLOTS:
    void accept() override;

protected:
    void showEvent(QShowEvent* event) override;

private:
    void AccountClicked();
    void CategoryChecking();
    // The run of one account; false when it could not be started.
    bool StartRun(TBlogServiceAccount& account, QWidget* opener);

    TavloApplication& app_;
    TMicroContent* item_ = nullptr;
    TBlogAccountListView* list_ = nullptr;
    TTavloCatVTree* tree_ = nullptr;
    // Account ECO_ID → UniqueID of its chosen host category.
    QMap<QString, QString> chosen_;
    std::vector<QPointer<TfrmBlogPublishStatus>> statusWindows_;
    bool loaded_ = false;
};

// Opens the publishing target window for the item, modally over the opener.
void PublishItem(TavloApplication& app, QWidget* opener, TMicroContent* item);

} // namespace tavlo::ui
