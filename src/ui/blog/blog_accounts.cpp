/*
 * Builds the blog accounts window: a read-only details frame, a main frame holding the account
 * list, its buttons and two tabs, and a dialog that prepares that frame. The list's AccountClicked
 * signal drives AccountChanged, which fills the details, enables or disables the buttons for the
 * demo account and rebuilds the category tree for the account's host. Add and Config run the
 * account wizard modally and then reload the list. Delete and Sync act directly on accounts and
 * then rebuild the category tab. The frame is loaded by Prepare, which the window calls only on
 * its first show.
 */
#include "blog_accounts.h"

#include "blog/blog_service.h"
#include "blog/blog_service_manager.h"
#include "blog/site_categories.h"
#include "services/tavlo_application.h"
#include "ui/blog/blog_account_list.h"
#include "ui/blog/new_blog_account.h"
#include "ui/navigation/host_category_tree.h"
#include "ui/widgets/message_boxes.h"
#include "ui/widgets/run_command.h"

#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QUrl>
#include <QVBoxLayout>

namespace tavlo::ui {

namespace {

// Every field made here is read-only; the details frame only displays an account.
QLineEdit* ReadOnlyField(QWidget* parent, const char* name) {
    auto* field = new QLineEdit(parent);
    field->setObjectName(QLatin1String(name));
    field->setReadOnly(true);
    return field;
}

QLabel* GreyExample(QWidget* parent, const QString& text) {
    auto* label = new QLabel(text, parent);
    label->setStyleSheet(QStringLiteral("color: gray;"));
    return label;
}

} // namespace

TframeEditAcct::TframeEditAcct(QWidget* parent)
    : QFrame(parent) {
    setObjectName(QStringLiteral("TframeEditAcct"));
    auto* blog = new QGroupBox(tr(" Blog "), this);
    EdtBlogLink = ReadOnlyField(blog, "EdtBlogLink");
    EdtAcctName = ReadOnlyField(blog, "EdtAcctName");
    EdtBlogTypeName = ReadOnlyField(blog, "EdtBlogTypeName");
    // The link target is not read; any activation of the link opens the address in EdtBlogLink.
    LblOpenIt = new QLabel(QStringLiteral("<a href=\"open\">%1</a>").arg(tr("Open it")), blog);
    LblOpenIt->setObjectName(QStringLiteral("LblOpenIt"));
    connect(LblOpenIt, &QLabel::linkActivated, this, &TframeEditAcct::OpenBlog);
    auto* link = new QHBoxLayout;
    link->addWidget(EdtBlogLink, 1);
    link->addWidget(LblOpenIt);
    auto* blogLayout = new QFormLayout(blog);
    blogLayout->addRow(tr("Blog URL:"), link);
    blogLayout->addRow(QString(),
                       GreyExample(blog, QStringLiteral("http://www.example.com/blog/")));
    blogLayout->addRow(tr("Blog Title:"), EdtAcctName);
    blogLayout->addRow(tr("Blog Type:"), EdtBlogTypeName);

    auto* api = new QGroupBox(tr(" API "), this);
    EdtUserName = ReadOnlyField(api, "EdtUserName");
    EdtUserPassword = ReadOnlyField(api, "EdtUserPassword");
    EdtUserPassword->setEchoMode(QLineEdit::Password);
    EdtApiUrl = ReadOnlyField(api, "EdtApiUrl");
    auto* apiLayout = new QFormLayout(api);
    apiLayout->addRow(tr("Username:"), EdtUserName);
    apiLayout->addRow(tr("Password:"), EdtUserPassword);
    apiLayout->addRow(tr("API Endpoint:"), EdtApiUrl);
    apiLayout->addRow(QString(),
                      GreyExample(api, QStringLiteral("http://www.example.com/blog/xmlrpc.php")));

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(blog);
    layout->addWidget(api);
    layout->addStretch();
}

void TframeEditAcct::ShowAccount(const TBlogServiceAccount& account) {
    EdtBlogLink->setText(account.BlogLink);
    EdtAcctName->setText(account.AccountName);
    // When the account has no service type, the type field is not written.
    if (account.ServiceType) {
        EdtBlogTypeName->setText(account.ServiceType->Title);
    }
    EdtUserName->setText(account.UserName);
    // The password is shown masked because the field uses Password echo mode.
    EdtUserPassword->setText(account.UserPassword);
    EdtApiUrl->setText(account.ApiUrl);
}

void TframeEditAcct::OpenBlog() {
    const QString link = EdtBlogLink->text().trimmed();
    if (!link.isEmpty()) {
        OpenAddress(this, QUrl::fromUserInput(link));
    }
}

// ------------------------------------------------------------------- frame

TframeBlogAccts::TframeBlogAccts(TavloApplication& app, QWidget* parent)
    : QFrame(parent)
    , app_(app) {
    setObjectName(QStringLiteral("TframeBlogAccts"));
    auto* PnlList = NewPanel(this, "PnlList");
    list_ = new TBlogAccountListView(app_, PnlList);
    PnlList->layout()->addWidget(list_);
    BtnSynCategories = NewButton(this, tr("&Sync Tavlo Categories"), "BtnSynCategories");
    BtnConfig = NewButton(this, tr("&Config Account"), "BtnConfig");
    BtnDelete = NewButton(this, tr("&Delete Account"), "BtnDelete");
    BtnAdd = NewButton(this, tr("&Add Account"), "BtnAdd");
    auto* left = new QVBoxLayout;
    left->addWidget(PnlList, 1);
    for (QPushButton* button : {BtnSynCategories, BtnConfig, BtnDelete, BtnAdd}) {
        left->addWidget(button);
    }

    PgCtrlAcct = new QTabWidget(this);
    PgCtrlAcct->setObjectName(QStringLiteral("PgCtrlAcct"));
    TbShtGeneral = new QWidget(PgCtrlAcct);
    TbShtGeneral->setObjectName(QStringLiteral("TbShtGeneral"));
    TbShtTavloCategory = new QWidget(PgCtrlAcct);
    TbShtTavloCategory->setObjectName(QStringLiteral("TbShtTavloCategory"));
    PgCtrlAcct->addTab(TbShtGeneral, tr("General"));
    PgCtrlAcct->addTab(TbShtTavloCategory, tr("Tavlo Categories"));
    details_ = new TframeEditAcct(TbShtGeneral);
    auto* general = new QVBoxLayout(TbShtGeneral);
    general->setContentsMargins(0, 0, 0, 0);
    general->addWidget(details_);
    // The category tab gets an empty layout now, so BuildCategoryTab can later add the tree
    // through layout().
    new QVBoxLayout(TbShtTavloCategory);

    auto* layout = new QHBoxLayout(this);
    // The list column and the tabs share the width in the ratio 2 to 3.
    layout->addLayout(left, 2);
    layout->addWidget(PgCtrlAcct, 3);

    connect(BtnAdd, &QPushButton::clicked, this, &TframeBlogAccts::AddAccount);
    connect(BtnConfig, &QPushButton::clicked, this, &TframeBlogAccts::ConfigAccount);
    connect(BtnDelete, &QPushButton::clicked, this, &TframeBlogAccts::DeleteAccount);
    connect(BtnSynCategories, &QPushButton::clicked, this, &TframeBlogAccts::SyncCategories);
    // Every click or keyboard move in the list reaches AccountChanged through this connection.
    connect(list_, &TBlogAccountListView::AccountClicked, this, &TframeBlogAccts::AccountChanged);
}

void TframeBlogAccts::Prepare() {
    list_->MemberId = app_.CurrentUserId;
    list_->Load();
    // With at least one row, ClickRow(0) emits AccountClicked, and AccountChanged then builds the
    // category tab. With no rows nothing is clicked, so the tab is built directly and has no host.
    if (list_->topLevelItemCount() > 0) {
        list_->ClickRow(0);
    } else {
        BuildCategoryTab();
    }
}

// MemberId is kept from Prepare. After Load there is no current account, so the category tree is
// rebuilt without a host until a row is clicked again.
void TframeBlogAccts::Reload() {
    list_->Load();
    BuildCategoryTab();
}

void TframeBlogAccts::AccountChanged() {
    TBlogServiceAccount* account = list_->CurrentAccount();
    if (account == nullptr) {
        return;
    }
    details_->ShowAccount(*account);
    // Config and Delete are disabled for the demo account. DeleteAccount checks again because the
    // buttons follow the current account, while deletion acts on the selected rows.
    const bool demo = app_.BlogServiceManager()->IsDemoAccount(*account);
    BtnConfig->setEnabled(!demo);
    BtnDelete->setEnabled(!demo);
    RunCommand(this, [this] { BuildCategoryTab(); });
}

void TframeBlogAccts::BuildCategoryTab() {
    // The tree is created once, on the first call, and added to the layout made in the
    // constructor; later calls only reload it.
    if (tree_ == nullptr) {
        tree_ = new TTavloCatVTree(app_, TbShtTavloCategory);
        tree_->CategoryType = TCategoryType::Subject;
        tree_->SetCheckMarks(false);
        TbShtTavloCategory->layout()->addWidget(tree_);
    }
    TBlogServiceAccount* account = list_->CurrentAccount();
    std::unique_ptr<TBlogServiceHost> host;
    if (account != nullptr) {
        // The host is found from the host part of the blog link together with the service type.
        // With no current account, host stays null.
        host = app_.BlogServiceManager()->FindHost(
            TBlogServiceManager::HostOfLink(account->BlogLink), account->BlogServiceType);
    }
    tree_->SetOwnedByHost(host.get());
    tree_->Load();
}

void TframeBlogAccts::AddAccount() {
    {
        // The wizard is scoped so that it is destroyed before the list reloads.
        TfrmNewBlogAcct wizard(app_, window());
        wizard.exec();
    }
    RunCommand(this, [this] { Reload(); });
}

void TframeBlogAccts::ConfigAccount() {
    const auto selected = list_->SelectedAccounts();
    if (selected.empty()) {
        ShowInfo(this, tr("Please select a blog account to config."));
        return;
    }
    {
        TfrmNewBlogAcct wizard(app_, window());
        // Only the first selected account is opened for editing.
        wizard.EditAccount(selected.front());
        wizard.exec();
    }
    RunCommand(this, [this] { Reload(); });
}

void TframeBlogAccts::DeleteAccount() {
    const auto selected = list_->SelectedAccounts();
    if (selected.empty()) {
        ShowInfo(this, tr("Please select a blog account to config."));
        return;
    }
    TBlogServiceManager* blogs = app_.BlogServiceManager();
    // This check covers only the first selected account; the loop below skips any other demo
    // account in the selection.
    if (blogs->IsDemoAccount(*selected.front())) {
        ShowInfo(this, tr("can not delete demo account."));
        return;
    }
    if (AskYesNo(this, tr("Confirm to delete?")) != QMessageBox::Yes) {
        return;
    }
    // Each account is deleted, then its row is removed, which also clears the current account if
    // it was this one. The category tab is rebuilt once, after the loop.
    RunCommand(this, [this, &selected, blogs] {
        for (TBlogServiceAccount* account : selected) {
            // The demo account stays, also among several selected rows.
            if (blogs->IsDemoAccount(*account)) {
                continue;
            }
            account->Delete();
            list_->RemoveAccount(account);
        }
        BuildCategoryTab();
    });
}

void TframeBlogAccts::SyncCategories() {
    TBlogServiceAccount* account = list_->CurrentAccount();
    if (account == nullptr) {
        return;
    }
    RunCommand(this, [this, account] {
        // The busy cursor lasts for the whole fetch and store.
        TBusyCursor busy;
        // An ordinary blog lists its own categories; only the program's own
        // site answers at the site's category address.
        if (const TBlogApiFamily family = ApiFamilyOf(*account); family != TBlogApiFamily::Other) {
            const std::vector<TBlogCategory> list = FetchBlogCategories(*account, family);
            StoreBlogCategories(*app_.Factory(), *app_.BlogServiceManager(), *account, list);
        } else {
            const QByteArray answer = FetchSiteCategories(SiteCategoriesUrl(*account));
            StoreSiteCategories(*app_.Factory(), *app_.BlogServiceManager(), *account, answer);
        }
        // The tree is reloaded so the categories just stored are shown.
        BuildCategoryTab();
    });
}

// ------------------------------------------------------------------ window

TfrmBlogAcctsMnt::TfrmBlogAcctsMnt(TavloApplication& app, QWidget* parent)
    : TfrmBaseForm(parent)
    , frame_(new TframeBlogAccts(app, this)) {
    setObjectName(QStringLiteral("TfrmBlogAcctsMnt"));
    setWindowTitle(tr("Blog Accounts"));
    resize(720, 440);
    BtnCancel = NewButton(this, tr("&Cancel"), "BtnCancel");
    connect(BtnCancel, &QPushButton::clicked, this, &TfrmBlogAcctsMnt::reject);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(BtnCancel);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(frame_, 1);
    layout->addLayout(buttons);
}

void TfrmBlogAcctsMnt::showEvent(QShowEvent* event) {
    // Prepare runs only on the first show and not in the constructor; later shows keep the list as
    // it is.
    if (!prepared_) {
        prepared_ = true;
        RunCommand(this, [this] { frame_->Prepare(); });
    }
    TfrmBaseForm::showEvent(event);
}

} // namespace tavlo::ui
