/*
 * Shows one member's blog accounts in a tree widget, offers the blog service types in a combo box,
 * and wraps a checkable, names-only account list in a frame for other screens. Load fills
 * accounts_ and adds one top-level row per account in the same order, so a row index is also an
 * index into accounts_, and every lookup relies on that. current_ is set only through ClickRow,
 * which runs for keyboard moves, for clicks on another row and for clicks on the row that is
 * already current. The quiet_ flag and a signal blocker keep the view's own row changes from
 * calling ClickRow a second time.
 */
#include "blog_account_list.h"

#include "blog/blog_service_manager.h"
#include "services/tavlo_application.h"

#include <QHeaderView>
#include <QMouseEvent>
#include <QSignalBlocker>
#include <QVBoxLayout>

namespace tavlo::ui {

TBlogAccountListView::TBlogAccountListView(TavloApplication& app, QWidget* parent)
    : QTreeWidget(parent)
    , app_(app) {
    setObjectName(QStringLiteral("TBlogAccountListView"));
    setRootIsDecorated(false);
    setSelectionMode(QAbstractItemView::ExtendedSelection);
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setFrameShape(QFrame::StyledPanel);
    setHeaderLabels({tr("Title")});
    header()->resizeSection(0, 200);
    // The arrow keys move the current account as a click does.
    connect(this, &QTreeWidget::currentItemChanged, this, &TBlogAccountListView::CurrentRowChanged);
    // A click on a row that is not current already reaches ClickRow through currentItemChanged. A
    // click on the current row changes nothing and raises no such signal, so the flag set in
    // mousePressEvent lets it emit AccountClicked all the same. The flag is cleared before use so
    // one press counts only once.
    connect(this, &QTreeWidget::itemClicked, this, [this](QTreeWidgetItem* item) {
        if (pressOnCurrent_) {
            pressOnCurrent_ = false;
            ClickRow(indexOfTopLevelItem(item));
        }
    });
}

void TBlogAccountListView::mousePressEvent(QMouseEvent* event) {
    QTreeWidgetItem* hit = itemAt(event->position().toPoint());
    // The test runs before the base handler, which may move the current item, so it compares
    // against the row that was current before the press.
    pressOnCurrent_ = hit != nullptr && hit == currentItem() && current_ != nullptr;
    QTreeWidget::mousePressEvent(event);
}

void TBlogAccountListView::CurrentRowChanged(QTreeWidgetItem* item) {
    // quiet_ is raised while ClickRow or RemoveAccount change rows themselves, so their own
    // changes cause no second ClickRow. The item is null when the list loses its last current row.
    if (quiet_ || item == nullptr) {
        return;
    }
    ClickRow(indexOfTopLevelItem(item));
}

void TBlogAccountListView::Load() {
    // With signals blocked, clearing and refilling the view raises no currentItemChanged, so Load
    // emits no AccountClicked and leaves current_ null.
    const QSignalBlocker quiet(this);
    clear();
    current_ = nullptr;
    accounts_.clear();
    // When the manager returns no list, accounts_ stays empty and the view shows no rows.
    if (auto list = app_.BlogServiceManager()->GetAccounts(MemberId)) {
        accounts_ = std::move(*list);
    }
    // Rows are added in accounts_ order, so row n shows accounts_[n]. AccountAt, ClickRow,
    // SelectedAccounts, CheckedAccounts and RemoveAccount all depend on this.
    for (const auto& account : accounts_) {
        auto* row = new QTreeWidgetItem(this);
        row->setText(0, account->AccountName);
        // Kept beside the caption, as the list's further columns.
        row->setData(0, Qt::UserRole + 1,
                     QStringList{account->ApiUrl, account->UserName,
                                 account->ServiceType ? account->ServiceType->Title : QString()});
        row->setToolTip(0, account->BlogLink);
        // checkBoxes_ is read only here, so SetCheckBoxes has to be called before Load to take
        // effect.
        if (checkBoxes_) {
            row->setFlags(row->flags() | Qt::ItemIsUserCheckable);
            row->setCheckState(0, Qt::Unchecked);
        }
    }
}

TBlogServiceAccount* TBlogAccountListView::AccountAt(int row) const {
    // Any index outside accounts_ gives null, including the -1 that indexOfTopLevelItem returns
    // for an item not in the list.
    if (row < 0 || row >= static_cast<int>(accounts_.size())) {
        return nullptr;
    }
    return accounts_[static_cast<size_t>(row)].get();
}

void TBlogAccountListView::ClickRow(int row) {
    TBlogServiceAccount* account = AccountAt(row);
    if (account == nullptr) {
        return;
    }
    current_ = account;
    // The view's current item is moved only when it differs. quiet_ keeps CurrentRowChanged from
    // calling back into this method, and AccountClicked is still emitted when the row was already
    // current.
    if (currentItem() != topLevelItem(row)) {
        quiet_ = true;
        setCurrentItem(topLevelItem(row));
        quiet_ = false;
    }
    Q_EMIT AccountClicked();
}

std::vector<TBlogServiceAccount*> TBlogAccountListView::SelectedAccounts() const {
    std::vector<TBlogServiceAccount*> result;
    for (int row = 0; row < topLevelItemCount(); ++row) {
        if (topLevelItem(row)->isSelected()) {
            // Since rows and accounts_ line up, AccountAt(row) is never null here.
            result.push_back(AccountAt(row));
        }
    }
    return result;
}

std::vector<TBlogServiceAccount*> TBlogAccountListView::CheckedAccounts() const {
    std::vector<TBlogServiceAccount*> result;
    for (int row = 0; row < topLevelItemCount(); ++row) {
        if (topLevelItem(row)->checkState(0) == Qt::Checked) {
            result.push_back(AccountAt(row));
        }
    }
    return result;
}

void TBlogAccountListView::RemoveAccount(const TBlogServiceAccount* account) {
    // The account is looked up by pointer; when no entry matches, nothing changes.
    for (size_t row = 0; row < accounts_.size(); ++row) {
        if (accounts_[row].get() == account) {
            quiet_ = true;
            // Removing the row may move the view's current item; quiet_ keeps that move from
            // making a neighbour the current account.
            delete takeTopLevelItem(static_cast<int>(row));
            quiet_ = false;
            if (current_ == account) {
                current_ = nullptr;
            }
            // The row and the account are removed together, which keeps rows and accounts_
            // aligned. current_ was cleared first, so CurrentAccount does not point at the
            // destroyed account.
            accounts_.erase(accounts_.begin() + static_cast<std::ptrdiff_t>(row));
            return;
        }
    }
}

// ------------------------------------------------------------------ types

TBlogServiceTypeComboBox::TBlogServiceTypeComboBox(TavloApplication& app, QWidget* parent)
    : QComboBox(parent)
    , app_(app) {
    setObjectName(QStringLiteral("CbxBlogType"));
}

void TBlogServiceTypeComboBox::Load() {
    clear();
    types_.clear();
    if (auto list = app_.BlogServiceManager()->GetServiceTypes()) {
        types_ = std::move(*list);
    }
    for (const auto& type : types_) {
        addItem(type->Title);
    }
    // No entry is selected after loading, so CurrentType() stays null until the user or
    // SelectTitle picks one.
    setCurrentIndex(-1);
}

const TBlogServiceType* TBlogServiceTypeComboBox::CurrentType() const {
    const int index = currentIndex();
    if (index < 0 || index >= static_cast<int>(types_.size())) {
        return nullptr;
    }
    return types_[static_cast<size_t>(index)].get();
}

bool TBlogServiceTypeComboBox::SelectTitle(const QString& title) {
    // The text is trimmed and compared without regard to case: " abc " selects an entry titled
    // "ABC". An empty or blank title matches nothing and clears the selection.
    const QString wanted = title.trimmed();
    for (int index = 0; index < count(); ++index) {
        if (!wanted.isEmpty() && itemText(index).compare(wanted, Qt::CaseInsensitive) == 0) {
            setCurrentIndex(index);
            return true;
        }
    }
    setCurrentIndex(-1);
    return false;
}

// ------------------------------------------------------------ embedded list

TframeAcctsList::TframeAcctsList(TavloApplication& app, QWidget* parent)
    : QFrame(parent)
    , app_(app) {
    setObjectName(QStringLiteral("TframeAcctsList"));
    PnlAccts = new QFrame(this);
    PnlAccts->setObjectName(QStringLiteral("PnlAccts"));
    auto* inner = new QVBoxLayout(PnlAccts);
    inner->setContentsMargins(0, 0, 0, 0);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(PnlAccts);
}

// The list is created on the first call only. Each call sets MemberId again and reloads, so a
// change of the current user shows up on the next call.
void TframeAcctsList::BuildList() {
    if (list_ == nullptr) {
        list_ = new TBlogAccountListView(app_, PnlAccts);
        // Check boxes are switched on before Load, which is the only place they are added to rows.
        list_->SetCheckBoxes(true);
        // Names only.
        list_->setHeaderHidden(true);
        PnlAccts->layout()->addWidget(list_);
    }
    list_->MemberId = app_.CurrentUserId;
    list_->Load();
}

} // namespace tavlo::ui
