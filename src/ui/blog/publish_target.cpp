/*
 * Lets the user pick blog accounts and a host category for one content item, and starts one
 * publishing run per ticked account, each in its own status window. showEvent loads the accounts
 * once and, for a post, the post id it has on each blog; AccountClicked and CategoryChecking keep
 * the chosen category per account in chosen_; DescribeAction restates for each ticked blog what OK
 * will do. accept hands each account to StartRun, which makes the run with its status window's
 * writer and starts it. The status windows belong to the opening window, and TBlogOpener opens the
 * blogs' links once every started run has ended.
 */
#include "publish_target.h"

#include "blog/blog_service.h"
#include "blog/publish_thread.h"
#include "blog/site_categories.h"
#include "managers/category_manager.h"
#include "model/categories.h"
#include "model/content_items.h"
#include "services/tavlo_application.h"
#include "ui/blog/blog_account_list.h"
#include "ui/blog/publish_status.h"
#include "ui/navigation/host_category_tree.h"
#include "ui/widgets/message_boxes.h"
#include "ui/widgets/run_command.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QSet>
#include <QUrl>
#include <QVBoxLayout>

#include <memory>

namespace tavlo::ui {

namespace {

// Opens the blogs of one OK once all of its runs have ended.
class TBlogOpener : public QObject {
public:
    // Parented to the opening window so it outlives the dialog; it deletes itself once it has
    // opened the links.
    TBlogOpener(QObject* parent, QStringList links)
        : QObject(parent)
        , links_(std::move(links)) {}

    void Watch(TfrmBlogPublishStatus* window) {
        // Each watched window adds one to the count; its RunEnded or its destruction takes that
        // one away again.
        ++running_;
        connect(window, &TfrmBlogPublishStatus::RunEnded, this, &TBlogOpener::OneEnded);
        // A window that goes while its run goes on counts as ended.
        connect(window, &QObject::destroyed, this, [this, window] {
            // The property set in OneEnded stops a window whose RunEnded was already counted from
            // counting a second time when it is destroyed later.
            if (!window->property("tavloEndCounted").toBool()) {
                OneEnded();
            }
        });
    }

private:
    void OneEnded() {
        if (auto* window = qobject_cast<TfrmBlogPublishStatus*>(sender())) {
            window->setProperty("tavloEndCounted", true);
        }
        // Example: three started runs set running_ to 3; the links open only at the third end,
        // when the count drops to 0.
        if (--running_ > 0) {
            return;
        }
        for (const QString& link : links_) {
            // fromUserInput also accepts links written without a scheme.
            OpenExternal(QUrl::fromUserInput(link));
        }
        deleteLater();
    }

    QStringList links_;
    int running_ = 0;
};

} // namespace

// Builds the ticked account list with the action choices under it on the left, and the site
// category tree on the right.
TfrmBlogAcctsSelect::TfrmBlogAcctsSelect(TavloApplication& app, QWidget* parent)
    : TfrmBaseForm(parent)
    , app_(app) {
    setObjectName(QStringLiteral("TfrmBlogAcctsSelect"));
    setWindowTitle(tr("Select Accounts"));
    resize(620, 400);

    auto* PnlAcct = NewPanel(this, "PnlAcct");
    list_ = new TBlogAccountListView(app_, PnlAcct);
    list_->SetCheckBoxes(true);
    PnlAcct->layout()->addWidget(list_);

    auto* PnlTavloCat = NewPanel(this, "PnlTavloCat");
    tree_ = new TTavloCatVTree(app_, PnlTavloCat);
    tree_->SetCheckMarks(true);
    tree_->CategoryType = TCategoryType::Subject;
    PnlTavloCat->layout()->addWidget(tree_);
    BtnReadCategories = NewButton(this, tr("&Read the blog's categories"), "BtnReadCategories");
    // Reading categories stays off until an account with a known API family is clicked.
    BtnReadCategories->setEnabled(false);
    auto* right = new QVBoxLayout;
    right->addWidget(new QLabel(tr("Site Categories:"), this));
    right->addWidget(PnlTavloCat, 1);
    right->addWidget(BtnReadCategories);

    // What OK does with a note, said and chosen here rather than by a box
    // in the editor.
    RbPublish = new QRadioButton(tr("Publish on the blog"), this);
    RbPublish->setObjectName(QStringLiteral("RbPublish"));
    RbDraft = new QRadioButton(tr("Send as a draft (not shown to readers)"), this);
    RbDraft->setObjectName(QStringLiteral("RbDraft"));
    auto* how = new QButtonGroup(this);
    how->addButton(RbPublish);
    how->addButton(RbDraft);
    // Publish is the default; the button group makes the two choices exclusive.
    RbPublish->setChecked(true);
    ChkNewPost = new QCheckBox(tr("Publish as a new post"), this);
    ChkNewPost->setObjectName(QStringLiteral("ChkNewPost"));
    // Stays disabled until DescribeAction finds a ticked blog that has the post already.
    ChkNewPost->setEnabled(false);
    LblAction = new QLabel(this);
    LblAction->setObjectName(QStringLiteral("LblAction"));
    LblAction->setWordWrap(true);
    auto* left = new QVBoxLayout;
    left->addWidget(PnlAcct, 1);
    left->addWidget(RbPublish);
    left->addWidget(RbDraft);
    left->addWidget(ChkNewPost);
    left->addWidget(LblAction);

    auto* body = new QHBoxLayout;
    body->addLayout(left, 1);
    body->addLayout(right, 1);

    ChkOpenUrl = new QCheckBox(tr("Open blog account URL after published"), this);
    ChkOpenUrl->setObjectName(QStringLiteral("ChkOpenUrl"));
    ChkOpenUrl->setChecked(true);
    BtnOK = NewButton(this, tr("&OK"), "BtnOK");
    BtnCancel = NewButton(this, tr("&Cancel"), "BtnCancel");
    auto* bottom = new QHBoxLayout;
    bottom->addWidget(ChkOpenUrl);
    bottom->addStretch();
    bottom->addWidget(BtnOK);
    bottom->addWidget(BtnCancel);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(body, 1);
    layout->addLayout(bottom);

    connect(BtnOK, &QPushButton::clicked, this, &TfrmBlogAcctsSelect::accept);
    connect(BtnCancel, &QPushButton::clicked, this, &TfrmBlogAcctsSelect::reject);
    connect(list_, &TBlogAccountListView::AccountClicked, this,
            &TfrmBlogAcctsSelect::AccountClicked);
    connect(tree_, &TTavloCatVTree::Checking, this, &TfrmBlogAcctsSelect::CategoryChecking);
    // Ticking an account, switching between publish and draft, or ticking the new-post box each
    // redescribe the action; RbDraft needs no connection because toggling it also toggles
    // RbPublish.
    connect(list_, &QTreeWidget::itemChanged, this, &TfrmBlogAcctsSelect::DescribeAction);
    connect(RbPublish, &QRadioButton::toggled, this, &TfrmBlogAcctsSelect::DescribeAction);
    connect(ChkNewPost, &QCheckBox::toggled, this, &TfrmBlogAcctsSelect::DescribeAction);
    connect(BtnReadCategories, &QPushButton::clicked, this, &TfrmBlogAcctsSelect::ReadCategories);
}

bool TfrmBlogAcctsSelect::IsPost() const {
    // Only a TPost can be updated or sent as a draft; any other item is just sent.
    return dynamic_cast<const TPost*>(item_) != nullptr;
}

bool TfrmBlogAcctsSelect::WillUpdate(const QString& accountId) const {
    // An update needs a post, the new-post box unticked, and a post id that showEvent found for
    // this account. Example: a post published before to account A only; with the box unticked, A
    // gets its post updated and account B gets a new post.
    return IsPost() && !ChkNewPost->isChecked() && !postIds_.value(accountId).isEmpty();
}

void TfrmBlogAcctsSelect::DescribeAction() {
    const bool post = IsPost();
    RbPublish->setVisible(post);
    RbDraft->setVisible(post);
    ChkNewPost->setVisible(post);
    const std::vector<TBlogServiceAccount*> ticked = list_->CheckedAccounts();
    bool anyPublished = false;
    QStringList lines;
    for (TBlogServiceAccount* account : ticked) {
        if (account == nullptr) {
            continue;
        }
        // before means this blog already has the post; anyPublished collects it for the new-post
        // box.
        const bool before = post && !postIds_.value(account->ECO_ID).isEmpty();
        anyPublished = anyPublished || before;
        QString line;
        if (!post) {
            line = tr("%1: sent to the blog.");
        } else if (WillUpdate(account->ECO_ID)) {
            line = RbPublish->isChecked()
                       ? tr("%1: the post published there before is updated.")
                       : tr("%1: the post published there before is updated as a draft.");
        } else {
            line = RbPublish->isChecked() ? tr("%1: published as a new post.")
                                          : tr("%1: sent as a new draft.");
        }
        lines << line.arg(account->AccountName);
    }
    // Only a note some ticked blog has already can be sent anew or updated.
    ChkNewPost->setEnabled(anyPublished);
    LblAction->setText(lines.isEmpty() ? tr("Tick the blogs to publish to.")
                                       : lines.join(QLatin1Char('\n')));
}

void TfrmBlogAcctsSelect::ReadCategories() {
    TBlogServiceAccount* account = list_->CurrentAccount();
    if (account == nullptr) {
        return;
    }
    // The Other family cannot list categories, so nothing is read.
    const TBlogApiFamily family = ApiFamilyOf(*account);
    if (family == TBlogApiFamily::Other) {
        return;
    }
    // Fetches the blog's categories, stores them under the account, and reloads the tree from the
    // account's host.
    RunCommand(this, [this, account, family] {
        TBusyCursor busy;
        const std::vector<TBlogCategory> list = FetchBlogCategories(*account, family);
        StoreBlogCategories(*app_.Factory(), *app_.BlogServiceManager(), *account, list);
        tree_->SetOwnedByHost(account->ServiceHost.get());
        tree_->Load();
    });
}

void TfrmBlogAcctsSelect::showEvent(QShowEvent* event) {
    // Loads only on the first show, so showing the dialog again keeps the ticks and the post ids
    // found.
    if (!loaded_) {
        loaded_ = true;
        list_->MemberId = app_.CurrentUserId;
        RunCommand(this, [this] {
            list_->Load();
            // Where the note went before: those blogs get the post changed.
            if (IsPost()) {
                for (const auto& account : list_->Accounts()) {
                    const QString postId =
                        PublishedPostId(*app_.Factory(), item_->UniqueID, account->ECO_ID);
                    if (!postId.isEmpty()) {
                        postIds_.insert(account->ECO_ID, postId);
                    }
                }
            }
        });
        // Called after loading so that the visibility of the choices and the label fit the item
        // from the start.
        DescribeAction();
    }
    TfrmBaseForm::showEvent(event);
}

void TfrmBlogAcctsSelect::AccountClicked() {
    TBlogServiceAccount* account = list_->CurrentAccount();
    if (account == nullptr) {
        return;
    }
    // The same family check as in ReadCategories.
    BtnReadCategories->setEnabled(ApiFamilyOf(*account) != TBlogApiFamily::Other);
    RunCommand(this, [this, account] {
        tree_->SetOwnedByHost(account->ServiceHost.get());
        tree_->Load();
        // The tree is reloaded for each account, so the category chosen earlier for this one is
        // ticked again.
        const QString chosen = chosen_.value(account->ECO_ID);
        if (!chosen.isEmpty()) {
            tree_->CheckByUniqueId(chosen);
        }
    });
}

void TfrmBlogAcctsSelect::CategoryChecking() {
    TBlogServiceAccount* account = list_->CurrentAccount();
    const MicroContentNode* node = tree_->CheckedNode();
    if (account == nullptr || node == nullptr) {
        return;
    }
    // chosen_ keeps one category per account; a new check replaces the earlier one.
    chosen_.insert(account->ECO_ID, node->UniqueId);
}

bool TfrmBlogAcctsSelect::StartRun(TBlogServiceAccount& account, QWidget* opener) {
    // With no chosen category, category stays null and the run is made without one.
    std::unique_ptr<TSubjectCategory> category;
    const QString chosen = chosen_.value(account.ECO_ID);
    if (!chosen.isEmpty()) {
        TCategoryFindCriteria criteria;
        criteria.uniqueId = chosen;
        category = app_.SubjectCategoryManager()->FindCategory(criteria);
    }
    // The status window is made first because the run must be made with its writer; it is deleted
    // again if making the run throws or returns null.
    auto* status = new TfrmBlogPublishStatus(app_, opener);
    status->setWindowTitle(tr("Publishing") + QStringLiteral(" - ") + account.AccountName);
    std::unique_ptr<TBlogPublishThread> run;
    try {
        TPostPublishOptions options;
        options.publish = RbPublish->isChecked();
        if (WillUpdate(account.ECO_ID)) {
            options.updatePostId = postIds_.value(account.ECO_ID);
        }
        run = CreatePublishThread(app_.PublishSource(), status->Writer(), *item_, account,
                                  category.get(), options);
    } catch (...) {
        delete status;
        throw;
    }
    // A null run means this account gets no run, and the caller skips it.
    if (!run) {
        delete status;
        return false;
    }
    if (category) {
        if (auto* post = dynamic_cast<TPost*>(item_)) {
            // The post remembers the host category of its last run that had one.
            post->TavloCategory = category->ECO_ID;
        }
    }
    // accept reads the window it needs as the last entry of statusWindows_.
    statusWindows_.emplace_back(status);
    status->Start(std::move(run));
    return true;
}

void TfrmBlogAcctsSelect::accept() {
    const std::vector<TBlogServiceAccount*> ticked = list_->CheckedAccounts();
    // With no item or no ticked account, OK only closes the dialog.
    if (item_ != nullptr && !ticked.empty()) {
        // The runs belong to the window that opened this one: they outlive it.
        QWidget* opener = parentWidget() != nullptr ? parentWidget() : this;
        QStringList links;
        // seen keeps each blog link once, so two accounts on one blog open it only once.
        QSet<QString> seen;
        std::vector<TfrmBlogPublishStatus*> started;
        RunCommand(this, [&] {
            item_->SetFactory(app_.Factory());
            for (TBlogServiceAccount* account : ticked) {
                if (StartRun(*account, opener)) {
                    started.push_back(statusWindows_.back());
                    const QString link = account->BlogLink.trimmed();
                    if (!link.isEmpty() && !seen.contains(link)) {
                        seen.insert(link);
                        links << link;
                    }
                }
            }
            // The post is saved once, after all runs have started, and only if one did, keeping
            // the TavloCategory set by StartRun.
            if (auto* post = dynamic_cast<TPost*>(item_); post != nullptr && !started.empty()) {
                post->Save();
            }
        });
        // The opener is made only when some run started and there are links to open.
        if (ChkOpenUrl->isChecked() && !started.empty() && !links.isEmpty()) {
            auto* blogs = new TBlogOpener(opener, links);
            for (TfrmBlogPublishStatus* window : started) {
                blogs->Watch(window);
            }
        }
    }
    TfrmBaseForm::accept();
}

// Runs the dialog modally; the status windows it starts stay with the opening window after it
// returns.
void PublishItem(TavloApplication& app, QWidget* opener, TMicroContent* item) {
    TfrmBlogAcctsSelect select(app, opener);
    select.SetItem(item);
    select.exec();
}

} // namespace tavlo::ui
