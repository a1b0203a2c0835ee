/*
 * Lets the user check for a newer release and install it. showEvent fills in the product name and
 * version and gives the checker the version and the [Update] address from GlobalIniFile. RunUpdate
 * reads those values, so the window must have been shown before it runs. RunUpdate then reads the
 * published info, compares, asks, and downloads with the bar following DownloadProgress. Finally
 * it opens the installer and emits ProgramEndRequested. reject aborts a running check or download
 * before closing.
 */
#include "update_window.h"

#include "core/appl_params.h"
#include "core/paths.h"
#include "core/product.h"
#include "core/tavlo_error.h"
#include "services/tavlo_application.h"
#include "ui/widgets/message_boxes.h"

#include <QCoreApplication>
#include <QDir>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QScopeGuard>
#include <QStyle>
#include <QVBoxLayout>

namespace tavlo::ui {

namespace {

// Labels for read-only values, selectable so that a version or an address can be copied.
QLabel* Row(QWidget* parent, const char* name) {
    auto* label = new QLabel(parent);
    label->setObjectName(QLatin1String(name));
    label->setTextInteractionFlags(Qt::TextSelectableByMouse);
    return label;
}

} // namespace

TfrmUpdate::TfrmUpdate(TavloApplication& app, QWidget* parent)
    : TfrmBaseForm(parent)
    , app_(app) {
    setObjectName(QStringLiteral("TfrmUpdate"));
    setWindowTitle(tr("Tavlo Software Updater"));
    // Works before login as well: the storage is made ready here. (The
    // application's folder is the data home already, set when it was made.)
    app_.Initialise();

    auto* picture = new QLabel(this);
    picture->setPixmap(style()->standardIcon(QStyle::SP_BrowserReload).pixmap(48, 48));
    auto* warning = new QLabel(
        tr("Main program will be closed after updating, so save your data before clicking "
           "update button."),
        this);
    warning->setWordWrap(true);

    LblProductName = Row(this, "LblProductName");
    LblYourVersion = Row(this, "LblYourVersion");
    LblWebVersion = Row(this, "LblWebVersion");
    LblCompany = Row(this, "LblCompany");
    LblCompany->setText(product::CompanyName());
    LblHomepage = NewLinkLabel(this, "LblHomepage", product::HomePage());
    LblEmail =
        NewLinkLabel(this, "LblEmail", QUrl(QStringLiteral("mailto:") + product::SupportAddress()),
                     product::SupportAddress());

    auto* info = new QGroupBox(tr("Update Infomation"), this);
    auto* rows = new QFormLayout(info);
    rows->addRow(tr("Product name:"), LblProductName);
    rows->addRow(tr("Your version:"), LblYourVersion);
    rows->addRow(tr("Version at the web:"), LblWebVersion);
    rows->addRow(tr("Company name:"), LblCompany);
    rows->addRow(tr("Homepage:"), LblHomepage);
    rows->addRow(tr("E-mail:"), LblEmail);

    PrgDownload = new QProgressBar(this);
    PrgDownload->setObjectName(QStringLiteral("PrgDownload"));
    PrgDownload->setRange(0, 100);
    PrgDownload->setValue(0);
    BBtUpdate = NewButton(this, tr("&Update"), "BBtUpdate");
    BBtClose = NewButton(this, tr("&Cancel"), "BBtClose");

    auto* top = new QHBoxLayout;
    top->addWidget(picture, 0, Qt::AlignTop);
    top->addWidget(warning, 1);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(BBtUpdate);
    buttons->addWidget(BBtClose);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addWidget(info);
    layout->addWidget(PrgDownload);
    layout->addLayout(buttons);

    connect(BBtUpdate, &QPushButton::clicked, this, &TfrmUpdate::RunUpdate);
    connect(BBtClose, &QPushButton::clicked, this, &TfrmUpdate::reject);
    // The progress bar counts in kilobytes, so that large files fit its int range.
    connect(&checker_, &TUpdateChecker::DownloadProgress, this,
            [this](qint64 received, qint64 total) {
                // A total of 5,000,000 bytes gives a maximum of 4882 + 1 = 4883, and 2,560,000
                // bytes received gives 2500. The + 1 keeps the maximum at least 1 for totals under
                // 1 KB. A total of zero or less leaves the maximum as it was.
                if (total > 0) {
                    PrgDownload->setMaximum(static_cast<int>(total / 1024 + 1));
                }
                PrgDownload->setValue(static_cast<int>(received / 1024));
            });
}

QString TfrmUpdate::Home() const {
    // The application's folder when it is set, else the data home.
    return !app_.AppDir.isEmpty() ? app_.AppDir : DataHome();
}

QString TfrmUpdate::GlobalIniFile() const {
    // The program's own settings file; the same file before login or after.
    if (const TApplParams* store = app_.SettingsStore()) {
        return store->IniFileName();
    }
    // Without a settings store, the file is looked for as Global.ini in Home().
    return JoinPath(Home(), QStringLiteral("Global.ini"));
}

void TfrmUpdate::showEvent(QShowEvent* event) {
    const QString& kind = app_.ProductKind;
    // Taken from the application each time the window shows, before any published product name
    // replaces it.
    LblProductName->setText(QStringLiteral("Tavlo") + QLatin1Char(' ') + kind);
    const QString version = QCoreApplication::applicationVersion();
    LblYourVersion->setText(version);
    checker_.CurrentVersion = version;
    checker_.InfoAddress = UpdateAddress(GlobalIniFile());
    TfrmBaseForm::showEvent(event);
}

void TfrmUpdate::ShowProductInfo(const TProductInfo& info) {
    if (!info.ProductName.isEmpty()) {
        LblProductName->setText(info.ProductName);
    }
    if (!info.Email.isEmpty()) {
        LblEmail->setText(
            QStringLiteral("<a href=\"mailto:%1\">%1</a>").arg(info.Email.toHtmlEscaped()));
    }
    // The web version is shown only after showEvent has set the current version.
    if (!info.Version.isEmpty() && !checker_.CurrentVersion.isEmpty()) {
        LblWebVersion->setText(info.Version);
    }
}

void TfrmUpdate::ShowDownloadError(const QString& reason) {
    ShowError(this, tr("Download error, please check your network connection.") +
                        QStringLiteral("\n\n") + reason);
}

bool TfrmUpdate::RunUpdate() {
    // A second click while a check or download is running does nothing and returns false.
    if (checker_.Busy()) {
        return false;
    }
    // A setting to mend is no network failure: say which and where.
    const QString ini = QDir::toNativeSeparators(GlobalIniFile());
    switch (checker_.AddressState()) {
    case TUpdateAddressState::Missing:
        ShowInfo(this, tr("No update address is set. Set it as \"Address\" in the section "
                          "[Update] of %1.")
                           .arg(ini));
        return false;
    case TUpdateAddressState::NotWeb:
        ShowInfo(this, tr("The update address %1 is not an http or https address. Change "
                          "\"Address\" in the section [Update] of %2.")
                           .arg(checker_.InfoAddress.toString(), ini));
        return false;
    case TUpdateAddressState::Usable:
        break;
    }
    BBtUpdate->setEnabled(false);
    // The guard re-enables Update on every return below, after an error or a success alike.
    const auto enableAgain = qScopeGuard([this] { BBtUpdate->setEnabled(true); });

    TProductInfo info;
    {
        const TBusyCursor busy;
        try {
            info = checker_.ReadProductInfo();
        } catch (const ETavloError& error) {
            ShowDownloadError(error.Message());
            return false;
        }
    }
    ShowProductInfo(info);
    // An invalid download address counts as no new version, even when IsNewer finds the published
    // one newer.
    if (!checker_.IsNewer(info) || !info.Download.isValid()) {
        ShowInfo(this, tr("No new version."));
        return false;
    }
    // Only an explicit Yes continues; No returns false with nothing downloaded.
    if (AskYesNo(this, tr("New version %1 is founded, current version is %2, continue to upgrade?")
                           .arg(info.Version, LblYourVersion->text())) != QMessageBox::Yes) {
        return false;
    }

    QString installer;
    try {
        // The installer goes into the update folder of Home(), and Download returns its path.
        installer = checker_.Download(info.Download, JoinPath(Home(), QStringLiteral("update")));
    } catch (const ETavloError& error) {
        // Cancel closed the window: nothing more to say.
        if (isVisible()) {
            ShowDownloadError(error.Message());
        }
        return false;
    }
    // The bar is filled to the end because the last progress in kilobytes can stop just short,
    // such as 4882 of 4883 for a 5,000,000-byte file.
    PrgDownload->setValue(PrgDownload->maximum());
    if (!OpenExternal(QUrl::fromLocalFile(installer))) {
        ShowError(
            this,
            tr("Can't open the downloaded file %1.").arg(QDir::toNativeSeparators(installer)));
        return false;
    }
    // Accepted before ProgramEndRequested is emitted, so the window has finished before the
    // receiver ends the program.
    accept();
    Q_EMIT ProgramEndRequested();
    return true;
}

void TfrmUpdate::reject() {
    // Cancel during a check or download stops it first.
    checker_.Abort();
    TfrmBaseForm::reject();
}

} // namespace tavlo::ui
