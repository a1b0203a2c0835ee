#pragma once

#include "blog/blog_discovery.h"
#include "blog/blog_service_manager.h"
#include "ui/widgets/base_form.h"

#include <QFrame>
#include <QPointer>

#include <functional>
#include <memory>

class QLabel;
class QLineEdit;
class QProgressBar;
class QPushButton;
class QStackedWidget;
class QThread;

namespace tavlo {
class TavloApplication;
class TBlogServiceAccount;
} // namespace tavlo

namespace tavlo::ui {

class TBlogServiceTypeComboBox;

// Whether the wizard makes a new account or changes one.
enum class TBlogAcctWizardMode { New = 1, Edit = 2 };

// The pages of the new blog account wizard: the blog's address and login;
// its type and endpoint, found by discovery; its name. "Next" on the first
// page reads the blog on a worker thread while a busy bar runs; "Finish"
// first asks the blog whether it takes the login, the same way. "Cancel"
// then stops the reading and stays on the page.
class TframeNewBlogAcct : public QFrame {
    Q_OBJECT
public:
    explicit TframeNewBlogAcct(TavloApplication& app, QWidget* parent = nullptr);
    ~TframeNewBlogAcct() override;

    TBlogAcctWizardMode Mode = TBlogAcctWizardMode::New;
    // The account under edit (mode Edit); not owned.
    void SetAccount(TBlogServiceAccount* account) { account_ = account; }

    // Fills the fields for the mode; called when the wizard is shown.
    void Prepare();
    int PageIndex() const;
    // Discovery or the check of the login is under way.
    bool Discovering() const;
    // Stops a discovery in progress; the wizard stays on the first page.
    void CancelDiscovery();

    // What "Set proxy..." opens; the main window sets it to the options at
    // their proxy page. Nothing happens while it is unset.
    static void SetProxyOpener(std::function<void(QWidget*)> opener);

    QLabel* LblTitle = nullptr;
    QLabel* LblSubtitle = nullptr;
    QStackedWidget* Pages = nullptr;
    QLineEdit* EdtBlogUrl = nullptr;
    QLineEdit* EdtUsername = nullptr;
    QLineEdit* EdtPassword = nullptr;
    QLabel* LblSetProxy = nullptr;
    TBlogServiceTypeComboBox* CbxBlogType = nullptr;
    QLineEdit* EdtApiUrl = nullptr;
    QLineEdit* EdtBlogName = nullptr;
    QProgressBar* PrgDiscovery = nullptr;
    QLabel* LblDiscovery = nullptr;
    QPushButton* BtnBack = nullptr;
    QPushButton* BtnNext = nullptr;
    QPushButton* BtnFinish = nullptr;
    QPushButton* BtnCancel = nullptr;

public Q_SLOTS:
    void Back();
    void Next();
    void Finish();
    void Cancel();

Q_SIGNALS:
    // Discovery ended (found something or not, or was cancelled).
    void DiscoveryFinished();
    // The check of the login ended (accepted, refused or cancelled).
    void CheckFinished();
    // Finish saved the account.
    void Saved();
    // Cancel outside discovery.
    void Cancelled();

private:
    struct Discovery;
    void ShowPage(int page);
    void StartDiscovery();
    void DiscoveryDone(const std::shared_ptr<Discovery>& job);
    TBlogServiceManager::AccountInput Input() const;
    void StartCheck();
    void CheckDone(const std::shared_ptr<Discovery>& job);
    void Save();
    void SetBusy(bool busy);
    // Runs the checks of the page; on a failure shows it, focuses its field.
    bool CheckPage(int page);
    void BlogUrlLeft();
    void TypeChosen();

    TavloApplication& app_;
    TBlogServiceAccount* account_ = nullptr;
    std::shared_ptr<Discovery> job_;
    QPointer<QThread> thread_;
    QString subtitles_[3];
};

// The new blog account wizard window; modal, made per use.
class TfrmNewBlogAcct : public TfrmBaseForm {
    Q_OBJECT
public:
    explicit TfrmNewBlogAcct(TavloApplication& app, QWidget* parent = nullptr);

    // Mode Edit with the account (not owned), before the window is shown.
    void EditAccount(TBlogServiceAccount* account);
    TframeNewBlogAcct* Frame() const noexcept { return frame_; }

protected:
    void showEvent(QShowEvent* event) override;
    void reject() override;

private:
    TframeNewBlogAcct* frame_;
    bool prepared_ = false;
};

} // namespace tavlo::ui
