#include "publish_target.h"

#include "blog/blog_service.h"
#include "blog/publish_thread.h"
#include "managers/category_manager.h"
#include "model/categories.h"
#include "model/content_items.h"
#include "services/tavlo_application.h"
#include "ui/blog/blog_account_list.h"
#include "ui/blog/publish_status.h"
#include "ui/navigation/host_category_tree.h"
#include "ui/widgets/message_boxes.h"
#include "ui/widgets/run_command.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QSet>
#include <QUrl>
#include <QVBoxLayout>

#include <memory>

namespace tavlo::ui {

namespace {

// Opens the blogs of one OK once all of its runs have ended.
class TBlogOpener : public QObject {
public:
    TBlogOpener(QObject* parent, QStringList links)
        : QObject(parent)
        , links_(std::move(links)) {}

    void Watch(TfrmBlogPublishStatus* window) {
        ++running_;
        connect(window, &TfrmBlogPublishStatus::RunEnded, this, &TBlogOpener::OneEnded);
        // A window that goes while its run goes on counts as ended.
        connect(window, &QObject::destroyed, this, [this, window] {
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
        if (--running_ > 0) {
            return;
        }
        for (const QString& link : links_) {
            OpenExternal(QUrl::fromUserInput(link));
        }
        deleteLater();
    }

    QStringList links_;
    int running_ = 0;
};

} // namespace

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
    auto* right = new QVBoxLayout;
    right->addWidget(new QLabel(tr("Site Categories:"), this));
    right->addWidget(PnlTavloCat, 1);

    auto* body = new QHBoxLayout;
    body->addWidget(PnlAcct, 1);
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
}

void TfrmBlogAcctsSelect::showEvent(QShowEvent* event) {
    if (!loaded_) {
        loaded_ = true;
        list_->MemberId = app_.CurrentUserId;
        RunCommand(this, [this] { list_->Load(); });
    }
    TfrmBaseForm::showEvent(event);
}

void TfrmBlogAcctsSelect::AccountClicked() {
    TBlogServiceAccount* account = list_->CurrentAccount();
    if (account == nullptr) {
        return;
    }
    RunCommand(this, [this, account] {
        tree_->SetOwnedByHost(account->ServiceHost.get());
        tree_->Load();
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
    chosen_.insert(account->ECO_ID, node->UniqueId);
}

bool TfrmBlogAcctsSelect::StartRun(TBlogServiceAccount& account, QWidget* opener) {
    std::unique_ptr<TSubjectCategory> category;
    const QString chosen = chosen_.value(account.ECO_ID);
    if (!chosen.isEmpty()) {
        TCategoryFindCriteria criteria;
        criteria.uniqueId = chosen;
        category = app_.SubjectCategoryManager()->FindCategory(criteria);
    }
    auto* status = new TfrmBlogPublishStatus(app_, opener);
    status->setWindowTitle(tr("Publishing") + QStringLiteral(" - ") + account.AccountName);
    std::unique_ptr<TBlogPublishThread> run;
    try {
        run = CreatePublishThread(app_.PublishSource(), status->Writer(), *item_, account,
                                  category.get());
    } catch (...) {
        delete status;
        throw;
    }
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
    statusWindows_.emplace_back(status);
    status->Start(std::move(run));
    return true;
}

void TfrmBlogAcctsSelect::accept() {
    const std::vector<TBlogServiceAccount*> ticked = list_->CheckedAccounts();
    if (item_ != nullptr && !ticked.empty()) {
        // The runs belong to the window that opened this one: they outlive it.
        QWidget* opener = parentWidget() != nullptr ? parentWidget() : this;
        QStringList links;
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
            if (auto* post = dynamic_cast<TPost*>(item_); post != nullptr && !started.empty()) {
                post->Save();
            }
        });
        if (ChkOpenUrl->isChecked() && !started.empty() && !links.isEmpty()) {
            auto* blogs = new TBlogOpener(opener, links);
            for (TfrmBlogPublishStatus* window : started) {
                blogs->Watch(window);
            }
        }
    }
    TfrmBaseForm::accept();
}

void PublishItem(TavloApplication& app, QWidget* opener, TMicroContent* item) {
    TfrmBlogAcctsSelect select(app, opener);
    select.SetItem(item);
    select.exec();
}

} // namespace tavlo::ui
