/*
 * Runs a three-page wizard that adds a blog account or edits one: the address and login, then the
 * service type and API endpoint, then a nickname. Next on the first page starts a discovery on a
 * worker thread. Finish starts a login check on a worker thread, and Save stores the account only
 * after the check is accepted, except for the demo account, which is saved without a check. Each
 * background job is a shared Discovery object that both the worker and the frame hold. job_ names
 * the job that is current, so a stale completion is ignored, and its abort flag lets Cancel,
 * reject and the destructor stop the worker. Mode and the account have to be set before the first
 * show, when Prepare runs.
 */
#include "new_blog_account.h"

#include "blog/blog_service.h"
#include "blog/blog_service_manager.h"
#include "blog/site_categories.h"
#include "blog/xmlrpc_client.h"
#include "services/tavlo_application.h"
#include "ui/blog/blog_account_list.h"
#include "ui/widgets/message_boxes.h"
#include "ui/widgets/run_command.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QStackedWidget>
#include <QThread>
#include <QVBoxLayout>

namespace tavlo::ui {

namespace {

// The indices follow the order in which the pages are added to Pages. The titles array, subtitles_
// and the pages array in CheckPage are indexed the same way.
enum { kWelcome = 0, kTypePage = 1, kNamePage = 2 };

// A function-local static shared by every wizard. It stays empty until SetProxyOpener is called,
// and while it is empty the proxy link does nothing.
std::function<void(QWidget*)>& ProxyOpener() {
    static std::function<void(QWidget*)> opener;
    return opener;
}

QLabel* GreyHint(QWidget* parent, const QString& text) {
    auto* label = new QLabel(text, parent);
    label->setStyleSheet(QStringLiteral("color: gray;"));
    label->setWordWrap(true);
    return label;
}

} // namespace

// What one discovery or check reads, shared with its worker thread.
struct TframeNewBlogAcct::Discovery {
    QString address;
    TNetworkAbort abort;
    TBlogDiscoveryInfo info;
    bool pageFound = false;
    // The check of the login.
    TBlogServiceAccount account;
    TBlogApiFamily family = TBlogApiFamily::Other;
    TBlogAccountCheck check;
};

void TframeNewBlogAcct::SetProxyOpener(std::function<void(QWidget*)> opener) {
    ProxyOpener() = std::move(opener);
}

TframeNewBlogAcct::TframeNewBlogAcct(TavloApplication& app, QWidget* parent)
    : QFrame(parent)
    , app_(app) {
    setObjectName(QStringLiteral("TframeNewBlogAcct"));
    const QString blue = QStringLiteral("color: #003399;");
    LblTitle = new QLabel(this);
    LblTitle->setObjectName(QStringLiteral("LblTitle"));
    LblTitle->setStyleSheet(blue + QStringLiteral(" font-weight: bold; font-size: 14pt;"));
    LblSubtitle = new QLabel(this);
    LblSubtitle->setObjectName(QStringLiteral("LblSubtitle"));
    LblSubtitle->setStyleSheet(blue);
    LblSubtitle->setWordWrap(true);
    // Subtitles are stored per page so DiscoveryDone can rewrite the type page's subtitle before
    // that page is shown.
    subtitles_[kWelcome] = tr("This wizard creates a blog account to which Tavlo Desktop publishes "
                              "your local posts.");
    subtitles_[kTypePage] = tr("Please select your blog type.");
    subtitles_[kNamePage] = tr("Please confirm to save the blog account setting");

    // Welcome.
    auto* welcome = new QWidget(this);
    EdtBlogUrl = new QLineEdit(welcome);
    EdtBlogUrl->setObjectName(QStringLiteral("EdtBlogUrl"));
    EdtUsername = new QLineEdit(welcome);
    EdtUsername->setObjectName(QStringLiteral("EdtUsername"));
    EdtPassword = new QLineEdit(welcome);
    EdtPassword->setObjectName(QStringLiteral("EdtPassword"));
    EdtPassword->setEchoMode(QLineEdit::Password);
    LblSetProxy =
        new QLabel(QStringLiteral("<a href=\"proxy\">%1</a>").arg(tr("Set proxy...")), welcome);
    LblSetProxy->setObjectName(QStringLiteral("LblSetProxy"));
    connect(LblSetProxy, &QLabel::linkActivated, this, [this] {
        if (ProxyOpener()) {
            ProxyOpener()(window());
        }
    });
    auto* welcomeLayout = new QVBoxLayout(welcome);
    auto* urlLabel = new QLabel(tr("Web address of your &blog:"), welcome);
    urlLabel->setBuddy(EdtBlogUrl);
    welcomeLayout->addWidget(urlLabel);
    welcomeLayout->addWidget(EdtBlogUrl);
    welcomeLayout->addWidget(
        GreyHint(welcome, tr("This is the web address that visitors use to read your blog")));
    auto* login = new QFormLayout;
    login->addRow(tr("&Username"), EdtUsername);
    login->addRow(tr("&Password:"), EdtPassword);
    welcomeLayout->addLayout(login);
    welcomeLayout->addStretch();
    welcomeLayout->addWidget(LblSetProxy);

    // Type and endpoint.
    auto* typePage = new QWidget(this);
    CbxBlogType = new TBlogServiceTypeComboBox(app_, typePage);
    EdtApiUrl = new QLineEdit(typePage);
    EdtApiUrl->setObjectName(QStringLiteral("EdtApiUrl"));
    auto* typeLayout = new QVBoxLayout(typePage);
    auto* typeLabel = new QLabel(tr("Blog type you use(&T):"), typePage);
    typeLabel->setBuddy(CbxBlogType);
    typeLayout->addWidget(typeLabel);
    typeLayout->addWidget(CbxBlogType);
    typeLayout->addWidget(new QLabel(tr("The remote URL to post the entry:"), typePage));
    typeLayout->addWidget(EdtApiUrl);
    typeLayout->addStretch();

    // Name.
    auto* namePage = new QWidget(this);
    EdtBlogName = new QLineEdit(namePage);
    EdtBlogName->setObjectName(QStringLiteral("EdtBlogName"));
    auto* nameLayout = new QVBoxLayout(namePage);
    auto* nameLabel = new QLabel(tr("Please enter account nickname(&N):"), namePage);
    nameLabel->setBuddy(EdtBlogName);
    nameLayout->addWidget(nameLabel);
    nameLayout->addWidget(EdtBlogName);
    nameLayout->addStretch();

    Pages = new QStackedWidget(this);
    Pages->setObjectName(QStringLiteral("Pages"));
    Pages->addWidget(welcome);
    Pages->addWidget(typePage);
    Pages->addWidget(namePage);

    PrgDiscovery = new QProgressBar(this);
    PrgDiscovery->setObjectName(QStringLiteral("PrgDiscovery"));
    // A range of 0 to 0 makes the bar a busy indicator with no percentage.
    PrgDiscovery->setRange(0, 0);
    PrgDiscovery->setTextVisible(false);
    LblDiscovery = new QLabel(tr("Reading your blog..."), this);
    auto* busy = new QHBoxLayout;
    busy->addWidget(LblDiscovery);
    busy->addWidget(PrgDiscovery, 1);

    BtnBack = NewButton(this, tr("< &Back"), "BtnBack");
    BtnNext = NewButton(this, tr("&Next >"), "BtnNext");
    BtnFinish = NewButton(this, tr("&Finish"), "BtnFinish");
    BtnCancel = NewButton(this, tr("Cancel"), "BtnCancel");
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(BtnBack);
    buttons->addWidget(BtnNext);
    buttons->addWidget(BtnFinish);
    buttons->addWidget(BtnCancel);

    auto* header = new QVBoxLayout;
    header->addWidget(LblTitle);
    header->addWidget(LblSubtitle);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(header);
    layout->addWidget(Pages, 1);
    layout->addLayout(busy);
    layout->addLayout(buttons);

    connect(BtnBack, &QPushButton::clicked, this, &TframeNewBlogAcct::Back);
    connect(BtnNext, &QPushButton::clicked, this, &TframeNewBlogAcct::Next);
    connect(BtnFinish, &QPushButton::clicked, this, &TframeNewBlogAcct::Finish);
    connect(BtnCancel, &QPushButton::clicked, this, &TframeNewBlogAcct::Cancel);
    connect(EdtBlogUrl, &QLineEdit::editingFinished, this, &TframeNewBlogAcct::BlogUrlLeft);
    // activated is emitted only on a user's choice, not on SelectTitle or setCurrentIndex, so the
    // endpoint is overwritten only when the user picks a type.
    connect(CbxBlogType, &QComboBox::activated, this, &TframeNewBlogAcct::TypeChosen);

    SetBusy(false);
    ShowPage(kWelcome);
}

TframeNewBlogAcct::~TframeNewBlogAcct() {
    // A running job is told to abort and is waited for, so no worker is still running when the
    // frame is destroyed.
    if (thread_ && thread_->isRunning()) {
        job_->abort.Abort();
        thread_->wait();
    }
}

void TframeNewBlogAcct::Prepare() {
    CbxBlogType->Load();
    // Edit mode needs both the mode and an account; anything else is treated as a new account with
    // cleared fields.
    const bool edit = Mode == TBlogAcctWizardMode::Edit && account_ != nullptr;
    if (!edit) {
        for (QLineEdit* field : {EdtBlogUrl, EdtBlogName, EdtUsername, EdtPassword, EdtApiUrl}) {
            field->clear();
        }
        CbxBlogType->setCurrentIndex(-1);
        ShowPage(kWelcome);
        return;
    }
    EdtBlogUrl->setText(account_->BlogLink);
    EdtBlogName->setText(account_->AccountName);
    EdtUsername->setText(account_->UserName);
    EdtPassword->setText(account_->UserPassword);
    EdtApiUrl->setText(account_->ApiUrl);
    // An account without a service type passes an empty title, which clears the combo's selection.
    CbxBlogType->SelectTitle(account_->ServiceType ? account_->ServiceType->Title : QString());
    // For the demo account, every field is made read-only and the type cannot be changed; Finish
    // then saves it without a check.
    if (app_.BlogServiceManager()->IsDemoAccount(*account_)) {
        for (QLineEdit* field : {EdtBlogUrl, EdtBlogName, EdtUsername, EdtPassword, EdtApiUrl}) {
            field->setReadOnly(true);
        }
        CbxBlogType->setEnabled(false);
    }
    ShowPage(kWelcome);
}

int TframeNewBlogAcct::PageIndex() const {
    return Pages->currentIndex();
}

bool TframeNewBlogAcct::Discovering() const {
    // This is true for both discovery and login-check jobs, because both set thread_ and job_.
    return thread_ && job_ && !thread_->isFinished();
}

void TframeNewBlogAcct::ShowPage(int page) {
    // QT_TR_NOOP only marks the titles for translation; tr translates them each time a page is
    // shown.
    static const char* const titles[] = {QT_TR_NOOP("Welcome to New Blog Account Wizard"),
                                         QT_TR_NOOP("Select Account Type"),
                                         QT_TR_NOOP("Complete your blog account setting")};
    Pages->setCurrentIndex(page);
    LblTitle->setText(tr(titles[page]));
    LblSubtitle->setText(subtitles_[page]);
    BtnBack->setEnabled(page != kWelcome);
    BtnNext->setVisible(page != kNamePage);
    BtnFinish->setVisible(page == kNamePage);
}

void TframeNewBlogAcct::SetBusy(bool busy) {
    PrgDiscovery->setVisible(busy);
    LblDiscovery->setVisible(busy);
    Pages->setEnabled(!busy);
    BtnNext->setEnabled(!busy);
    // Back stays disabled on the first page even when the frame is idle.
    BtnBack->setEnabled(!busy && PageIndex() != kWelcome);
}

bool TframeNewBlogAcct::CheckPage(int page) {
    const TBlogServiceManager::AccountInput input = Input();
    using Page = TBlogServiceManager::Page;
    using Field = TBlogServiceManager::Field;
    // Maps the page index to the manager's page, so page must be 0, 1 or 2.
    const Page pages[] = {Page::Welcome, Page::Type, Page::Name};
    const TBlogServiceManager::Problem problem =
        TBlogServiceManager::CheckAccountPage(input, pages[page]);
    // An empty message means the page passed.
    if (problem.message.isEmpty()) {
        return true;
    }
    ShowInfo(this, problem.message);
    QWidget* field = nullptr;
    switch (problem.field) {
    case Field::BlogUrl:
        field = EdtBlogUrl;
        break;
    case Field::UserName:
        field = EdtUsername;
        break;
    case Field::Password:
        field = EdtPassword;
        break;
    case Field::ServiceType:
        field = CbxBlogType;
        break;
    case Field::ApiUrl:
        field = EdtApiUrl;
        break;
    case Field::AccountName:
        field = EdtBlogName;
        break;
    case Field::None:
        break;
    }
    // The failing page is brought forward so its field can take focus. Finish checks every page,
    // so the failing page may be an earlier one.
    if (PageIndex() != page) {
        ShowPage(page);
    }
    if (field != nullptr) {
        field->setFocus();
    }
    return false;
}

void TframeNewBlogAcct::BlogUrlLeft() {
    const QString text = EdtBlogUrl->text();
    // An address that names its scheme (https too) keeps it.
    if (!text.trimmed().isEmpty() && !text.contains(QLatin1String("://"))) {
        EdtBlogUrl->setText(QStringLiteral("http://") + text);
    }
}

void TframeNewBlogAcct::TypeChosen() {
    if (const TBlogServiceType* type = CbxBlogType->CurrentType()) {
        // Choosing a type replaces the endpoint with that type's default address, even if the user
        // had typed one.
        EdtApiUrl->setText(type->ApiURL);
    }
}

void TframeNewBlogAcct::Back() {
    if (PageIndex() > kWelcome && !Discovering()) {
        ShowPage(PageIndex() - 1);
    }
}

void TframeNewBlogAcct::Next() {
    if (Discovering()) {
        return;
    }
    if (PageIndex() == kWelcome) {
        // The scheme is added here as well, so the address has one before it is checked and read.
        // Running it twice changes nothing, because the result already contains "://".
        BlogUrlLeft();
        if (CheckPage(kWelcome)) {
            // The page is not switched here; DiscoveryDone shows the type page when the worker
            // ends.
            StartDiscovery();
        }
        return;
    }
    if (PageIndex() == kTypePage && CheckPage(kTypePage)) {
        ShowPage(kNamePage);
    }
}

void TframeNewBlogAcct::StartDiscovery() {
    // The worker writes only into the job. The frame reads it only after finished, and because the
    // shared pointer keeps it alive, a late completion does not touch a freed job.
    auto job = std::make_shared<Discovery>();
    job->address = EdtBlogUrl->text().trimmed();
    job_ = job;
    QThread* thread = QThread::create([job] {
        TBlogDiscovery discovery;
        discovery.SetAbort(&job->abort);
        // Discover's result records whether the page answered. Detect runs only when the job was
        // not aborted.
        job->pageFound = discovery.Discover(job->address, true);
        if (!job->abort.Aborted()) {
            job->info = discovery.Detect();
        }
    });
    thread->setObjectName(QStringLiteral("BlogDiscovery"));
    // With this frame as context, the handler runs in the frame's thread and not in the worker's.
    connect(thread, &QThread::finished, this, [this, job] { DiscoveryDone(job); });
    connect(thread, &QThread::finished, thread, &QObject::deleteLater);
    thread_ = thread;
    SetBusy(true);
    thread->start();
}

void TframeNewBlogAcct::DiscoveryDone(const std::shared_ptr<Discovery>& job) {
    // A completion for a job that is no longer job_ is ignored.
    if (job != job_) {
        return;
    }
    SetBusy(false);
    // An aborted discovery leaves the wizard on the first page with the fields unchanged.
    if (!job->abort.Aborted()) {
        const TBlogDiscoveryInfo& info = job->info;
        // The type whose title is the engine's name, else the one of the
        // client type's family; the choice stays when neither matches.
        auto types = app_.BlogServiceManager()->GetServiceTypes();
        // The engine name is tried as a title first. Next, a type whose code starts the client
        // type, ignoring case: a client type of "ABC 2.1" matches the type code "abc".
        bool chosen = CbxBlogType->SelectTitle(info.EngineName);
        if (!chosen && types && !info.ClientType.isEmpty()) {
            for (const auto& type : *types) {
                if (!type->TypeCode.isEmpty() &&
                    info.ClientType.startsWith(type->TypeCode, Qt::CaseInsensitive)) {
                    chosen = CbxBlogType->SelectTitle(type->Title);
                    break;
                }
            }
        }
        // When editing, the account's stored type is the last fallback.
        if (!chosen && account_ != nullptr && account_->ServiceType) {
            CbxBlogType->SelectTitle(account_->ServiceType->Title);
        }
        // What was found replaces the fields; nothing found keeps them.
        if (!info.ApiLink.isEmpty()) {
            EdtApiUrl->setText(info.ApiLink);
        } else if (EdtApiUrl->text().trimmed().isEmpty() && CbxBlogType->CurrentType()) {
            EdtApiUrl->setText(CbxBlogType->CurrentType()->ApiURL);
        }
        if (!info.Title.trimmed().isEmpty()) {
            EdtBlogName->setText(info.Title.trimmed());
        }
        // Said as it is: found, or what to do when nothing was.
        if (!info.ApiLink.isEmpty()) {
            subtitles_[kTypePage] =
                tr("The blog account api infomation has been discovered automatically.");
        } else if (job->pageFound) {
            subtitles_[kTypePage] =
                tr("The blog's interface was not found at this address. Please choose the blog "
                   "type and enter its API endpoint.");
        } else {
            subtitles_[kTypePage] =
                tr("Nothing answered at %1. Please check the address, or choose the blog type "
                   "and enter its API endpoint.")
                    .arg(job->address);
        }
        ShowPage(kTypePage);
    }
    // Clearing job_ makes Discovering() false, whether or not the job was aborted.
    job_.reset();
    // DiscoveryFinished is emitted for aborted discoveries too.
    Q_EMIT DiscoveryFinished();
}

void TframeNewBlogAcct::CancelDiscovery() {
    if (Discovering()) {
        // This only asks the worker to stop; the frame stays busy until finished arrives and the
        // Done handler runs.
        job_->abort.Abort();
        LblDiscovery->setText(tr("Cancelling..."));
    }
}

TBlogServiceManager::AccountInput TframeNewBlogAcct::Input() const {
    TBlogServiceManager::AccountInput input;
    input.blogUrl = EdtBlogUrl->text();
    input.userName = EdtUsername->text();
    input.password = EdtPassword->text();
    // With no type chosen, the id is empty.
    input.serviceTypeId =
        CbxBlogType->CurrentType() ? CbxBlogType->CurrentType()->ECO_ID : QString();
    input.apiUrl = EdtApiUrl->text();
    input.accountName = EdtBlogName->text();
    return input;
}

void TframeNewBlogAcct::StartCheck() {
    auto job = std::make_shared<Discovery>();
    const TBlogServiceManager::AccountInput input = Input();
    // The check works on trimmed copies of the fields.
    job->account.BlogLink = input.blogUrl.trimmed();
    job->account.ApiUrl = input.apiUrl.trimmed();
    job->account.UserName = input.userName.trimmed();
    job->account.UserPassword = input.password.trimmed();
    // The API family comes from the chosen type's code; without a type it is Other.
    job->family = CbxBlogType->CurrentType() ? ApiFamilyOfType(CbxBlogType->CurrentType()->TypeCode)
                                             : TBlogApiFamily::Other;
    job_ = job;
    QThread* thread = QThread::create([job] {
        try {
            // A cancelled check leaves a default-constructed result; CheckDone sees the abort flag
            // and returns before reading it.
            job->check = CheckBlogAccount(job->account, job->family, &job->abort);
        } catch (const ECancelled&) {
            job->check = {};
        }
    });
    thread->setObjectName(QStringLiteral("BlogAccountCheck"));
    connect(thread, &QThread::finished, this, [this, job] { CheckDone(job); });
    connect(thread, &QThread::finished, thread, &QObject::deleteLater);
    thread_ = thread;
    LblDiscovery->setText(tr("Checking your account at the blog..."));
    SetBusy(true);
    // Finish is disabled separately, because SetBusy does not touch it.
    BtnFinish->setEnabled(false);
    thread->start();
}

void TframeNewBlogAcct::CheckDone(const std::shared_ptr<Discovery>& job) {
    if (job != job_) {
        return;
    }
    SetBusy(false);
    BtnFinish->setEnabled(true);
    LblDiscovery->setText(tr("Reading your blog..."));
    job_.reset();
    // The abort flag is read before CheckFinished is emitted and before any dialog is shown.
    const bool cancelled = job->abort.Aborted();
    Q_EMIT CheckFinished();
    if (cancelled) {
        return;
    }
    if (!job->check.accepted) {
        ShowInfo(this, tr("The account could not be checked at the blog:") + QLatin1Char('\n') +
                           job->check.message);
        // A refused login is mended on the first page, an address on the second.
        const bool refused = job->check.loginRefused;
        ShowPage(refused ? kWelcome : kTypePage);
        (refused ? EdtPassword : EdtApiUrl)->setFocus();
        return;
    }
    // Reached only for an accepted check that was not cancelled.
    Save();
}

void TframeNewBlogAcct::Cancel() {
    // During a job, Cancel only aborts the job and keeps the wizard open; a Cancel after the job
    // ends closes it.
    if (Discovering()) {
        CancelDiscovery();
        return;
    }
    Q_EMIT Cancelled();
}

void TframeNewBlogAcct::Finish() {
    if (Discovering()) {
        return;
    }
    // Pages are checked in order, and checking stops at the first failure, which CheckPage shows.
    for (const int page : {kWelcome, kTypePage, kNamePage}) {
        if (!CheckPage(page)) {
            return;
        }
    }
    // The demo account cannot be changed here; every other one is tried at
    // the blog before it is kept.
    const bool demo = Mode == TBlogAcctWizardMode::Edit && account_ != nullptr &&
                      app_.BlogServiceManager()->IsDemoAccount(*account_);
    if (demo) {
        Save();
    } else {
        StartCheck();
    }
}

void TframeNewBlogAcct::Save() {
    const TBlogServiceManager::AccountInput input = Input();
    // The input is captured by reference and used only inside this call. Saved is emitted only
    // when RunCommand reports success.
    const bool saved = RunCommand(this, [this, &input] {
        TBusyCursor busy;
        TBlogServiceManager* blogs = app_.BlogServiceManager();
        if (Mode == TBlogAcctWizardMode::Edit && account_ != nullptr) {
            blogs->UpdateAccount(*account_, app_.CurrentUserId, input);
        } else {
            blogs->AddAccount(app_.CurrentUserId, input);
        }
    });
    if (saved) {
        ShowInfo(this, tr("Your blog account setting has been finished."));
        Q_EMIT Saved();
    }
}

// ------------------------------------------------------------------ window

TfrmNewBlogAcct::TfrmNewBlogAcct(TavloApplication& app, QWidget* parent)
    : TfrmBaseForm(parent)
    , frame_(new TframeNewBlogAcct(app, this)) {
    setObjectName(QStringLiteral("TfrmNewBlogAcct"));
    setWindowTitle(tr("New Blog Account Wizard"));
    resize(520, 380);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(frame_);
    // Saved accepts the dialog. Cancelled calls the base reject directly, because Cancel emits it
    // only when no job is running.
    connect(frame_, &TframeNewBlogAcct::Saved, this, &TfrmNewBlogAcct::accept);
    connect(frame_, &TframeNewBlogAcct::Cancelled, this, [this] { TfrmBaseForm::reject(); });
}

void TfrmNewBlogAcct::EditAccount(TBlogServiceAccount* account) {
    // This has to happen before the first show, because Prepare reads Mode and the account only
    // then.
    frame_->Mode = TBlogAcctWizardMode::Edit;
    frame_->SetAccount(account);
}

void TfrmNewBlogAcct::showEvent(QShowEvent* event) {
    if (!prepared_) {
        prepared_ = true;
        // Prepare runs once, on the first show, after EditAccount has had its chance to set the
        // mode.
        RunCommand(this, [this] { frame_->Prepare(); });
    }
    TfrmBaseForm::showEvent(event);
}

void TfrmNewBlogAcct::reject() {
    // Escape or the close button: a discovery in progress stops first.
    if (frame_->Discovering()) {
        frame_->CancelDiscovery();
        return;
    }
    TfrmBaseForm::reject();
}

} // namespace tavlo::ui
