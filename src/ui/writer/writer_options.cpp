/*
 * Builds the writer's options dialog from three pages (before-saving prompts with the blog switch,
 * proxy, document links), kept in a stack chosen from a side list, and moves values between it and
 * a TQelParams. Each show calls Load on the params and fills the controls. OK copies the controls
 * back and saves, and the dialog closes only when the save succeeds. The proxy page shows one of
 * two stored sets, HTTP or SOCKS5, picked by the type box. Switching the box refills the fields
 * from the stored set of the new type, not from what was typed. shownProxyType_ and shownBlog_
 * hold what was last shown, so the handlers can tell a user change from a load.
 */
#include "writer_options.h"

#include "core/appl_params.h"
#include "core/language.h"
#include "ui/widgets/run_command.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QStackedWidget>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace tavlo::ui {

namespace {

// Indexes into CbxProxyType. The items are added HTTP first and SOCKS5 second, so these match the
// box's order and the values LoadValues and accept compare.
constexpr int kHttpProxy = 0;
constexpr int kSocks5Proxy = 1;
// In MB. A stored ImportLinkSize of 0 is shown as 50, and accept then stores whatever the box
// holds.
constexpr int kDefaultLinkSize = 50;

} // namespace

TfrmWriterOptions::TfrmWriterOptions(TQelParams* settings, QWidget* parent)
    : TfrmBaseForm(parent)
    , settings_(settings) {
    setObjectName(QStringLiteral("TfrmWriterOptions"));
    setWindowTitle(tr("Options"));

    // Before saving.
    JvPageEditOptions = new QWidget(this);
    JvPageEditOptions->setObjectName(QStringLiteral("JvPageEditOptions"));
    auto* beforeSaving = new QGroupBox(tr("Before Saving"), JvPageEditOptions);
    ChkNeedTitle = new QCheckBox(tr("Prompt me to enter post title"), beforeSaving);
    ChkNeedCategory = new QCheckBox(tr("Prompt me to select category"), beforeSaving);
    ChkNeedTag = new QCheckBox(tr("Prompt me to enter tags"), beforeSaving);
    auto* checks = new QVBoxLayout(beforeSaving);
    checks->addWidget(ChkNeedTitle);
    checks->addWidget(ChkNeedCategory);
    checks->addWidget(ChkNeedTag);
    GrpAfterPublishing = new QGroupBox(tr("After Publishing "), JvPageEditOptions);
    auto* openBlog =
        new QCheckBox(tr("Open Blog URL to view the post in browser"), GrpAfterPublishing);
    openBlog->hide();
    GrpAfterPublishing->hide();
    // Blog publishing is offered to Chinese users from the start; others turn it on here.
    ChkShowBlog = new QCheckBox(tr("Show blog publishing"), JvPageEditOptions);
    ChkShowBlog->setObjectName(QStringLiteral("ChkShowBlog"));
    auto* editLayout = new QVBoxLayout(JvPageEditOptions);
    editLayout->addWidget(beforeSaving);
    editLayout->addWidget(ChkShowBlog);
    editLayout->addWidget(GrpAfterPublishing);
    editLayout->addStretch();

    // Proxy.
    JvPageWebProxy = new QWidget(this);
    JvPageWebProxy->setObjectName(QStringLiteral("JvPageWebProxy"));
    ChkUseProxy = new QCheckBox(tr("Use Proxy"), JvPageWebProxy);
    CbxProxyType = new QComboBox(JvPageWebProxy);
    CbxProxyType->setObjectName(QStringLiteral("CbxProxyType"));
    // SOCKS5 is offered as well, so that a stored SOCKS5 proxy survives OK.
    CbxProxyType->addItems({tr("HTTP Proxy"), tr("SOCKS5 Proxy")});
    EdtProxyHost = new QLineEdit(JvPageWebProxy);
    EdtProxyPort = new QLineEdit(JvPageWebProxy);
    ChkProxyAuth = new QCheckBox(tr("Proxy server need authentication"), JvPageWebProxy);
    EdtProxyUser = new QLineEdit(JvPageWebProxy);
    EdtProxyPassword = new QLineEdit(JvPageWebProxy);
    EdtProxyPassword->setEchoMode(QLineEdit::Password);
    auto* proxyLayout = new QFormLayout(JvPageWebProxy);
    proxyLayout->addRow(ChkUseProxy);
    proxyLayout->addRow(tr("Type:"), CbxProxyType);
    proxyLayout->addRow(tr("Proxy Host:"), EdtProxyHost);
    proxyLayout->addRow(tr("Port:"), EdtProxyPort);
    proxyLayout->addRow(ChkProxyAuth);
    proxyLayout->addRow(tr("User Name:"), EdtProxyUser);
    proxyLayout->addRow(tr("Password:"), EdtProxyPassword);

    // Documents.
    JvPageDocsOptions = new QWidget(this);
    JvPageDocsOptions->setObjectName(QStringLiteral("JvPageDocsOptions"));
    SpnImportLinkSize = new QSpinBox(JvPageDocsOptions);
    // QSpinBox clamps to this range, so a stored size above 1000 shows as 1000 and is saved as
    // 1000 on OK.
    SpnImportLinkSize->setRange(0, 1000);
    auto* docsRow = new QHBoxLayout;
    docsRow->addWidget(new QLabel(tr("Creating links to files for those exceeding "), this));
    docsRow->addWidget(SpnImportLinkSize);
    docsRow->addWidget(new QLabel(tr("MB"), this));
    docsRow->addStretch();
    auto* docsLayout = new QVBoxLayout(JvPageDocsOptions);
    docsLayout->addLayout(docsRow);
    docsLayout->addStretch();

    // Every page is listed, so that each can be reached.
    Pages = new QStackedWidget(this);
    JvPageListTreeView = new QTreeWidget(this);
    JvPageListTreeView->setObjectName(QStringLiteral("JvPageListTreeView"));
    JvPageListTreeView->setHeaderHidden(true);
    JvPageListTreeView->setRootIsDecorated(false);
    JvPageListTreeView->setMaximumWidth(160);
    const std::pair<QString, QWidget*> pages[] = {{tr("General"), JvPageEditOptions},
                                                  {tr("Proxy"), JvPageWebProxy},
                                                  {tr("Documents"), JvPageDocsOptions}};
    // Pages go into the stack in the same order as their items go into the list. A list item's
    // top-level index is therefore its page index, and the currentItemChanged handler below relies
    // on that.
    for (const auto& [caption, page] : pages) {
        Pages->addWidget(page);
        new QTreeWidgetItem(JvPageListTreeView, QStringList{caption});
    }
    connect(JvPageListTreeView, &QTreeWidget::currentItemChanged, this,
            [this](QTreeWidgetItem* item) {
                // currentItemChanged passes null when the current item is cleared. The shown page
                // then stays as it was.
                if (item != nullptr) {
                    Pages->setCurrentIndex(JvPageListTreeView->indexOfTopLevelItem(item));
                }
            });
    // Selecting the first item runs the handler, so the dialog opens on General.
    JvPageListTreeView->setCurrentItem(JvPageListTreeView->topLevelItem(0));

    BtnOK = NewButton(this, tr("&OK"), "BtnOK");
    BtnCancel = NewButton(this, tr("&Cancel"), "BtnCancel");
    auto* body = new QHBoxLayout;
    body->addWidget(JvPageListTreeView);
    body->addWidget(Pages, 1);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(BtnOK);
    buttons->addWidget(BtnCancel);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(body);
    layout->addLayout(buttons);

    connect(BtnOK, &QPushButton::clicked, this, &TfrmWriterOptions::accept);
    connect(BtnCancel, &QPushButton::clicked, this, &TfrmWriterOptions::reject);
    connect(ChkUseProxy, &QCheckBox::toggled, this, &TfrmWriterOptions::UpdateProxyControls);
    connect(ChkProxyAuth, &QCheckBox::toggled, this, &TfrmWriterOptions::UpdateProxyControls);
    // Only a type other than the one on screen reloads the fields. ShowProxyValues blocks this
    // signal while it sets the index itself.
    connect(CbxProxyType, &QComboBox::currentIndexChanged, this, [this](int type) {
        if (type != shownProxyType_) {
            ShowProxyValues(type);
        }
    });
}

void TfrmWriterOptions::showEvent(QShowEvent* event) {
    // Loading on each show, before the base class shows the window, means that reopening after
    // Cancel shows the params as Load gives them, not the abandoned edits.
    LoadValues();
    TfrmBaseForm::showEvent(event);
}

void TfrmWriterOptions::LoadValues() {
    TQelParams* params = Params();
    // With no params the controls keep their built defaults (unchecked, empty, spin box at 0), and
    // shownProxyType_ stays -1.
    if (params == nullptr) {
        return;
    }
    params->Load();
    ChkUseProxy->setChecked(params->UseProxy);
    // The comparison ignores case, so "socks5" selects SOCKS5. Any other text, empty or
    // "HTTP_Proxy" included, selects HTTP.
    const int type = params->ProxyType.compare(QLatin1String("SOCKS5"), Qt::CaseInsensitive) == 0
                         ? kSocks5Proxy
                         : kHttpProxy;
    ShowProxyValues(type);
    ChkNeedTitle->setChecked(params->NeedTitle);
    ChkNeedCategory->setChecked(params->NeedCategory);
    ChkNeedTag->setChecked(params->NeedTag);
    SpnImportLinkSize->setValue(params->ImportLinkSize == 0 ? kDefaultLinkSize
                                                            : params->ImportLinkSize);
    // Keeps the value shown, which ShowsBlog derives from the params and the system language.
    // accept then writes ShowBlog only when the user changed the box.
    shownBlog_ = params->ShowsBlog(SystemLanguageId() & 0xFF);
    ChkShowBlog->setChecked(shownBlog_);
    // Called explicitly because setChecked emits toggled only when the state changes. Without this
    // call, an unchanged box would leave the enabled states as they were.
    UpdateProxyControls();
}

void TfrmWriterOptions::ShowProxyValues(int type) {
    const TQelParams* params = Params();
    if (params == nullptr) {
        return;
    }
    shownProxyType_ = type;
    {
        // Blocked so that setting the index does not re-enter through the currentIndexChanged
        // handler. The blocker ends at the closing brace.
        const QSignalBlocker quiet(CbxProxyType);
        CbxProxyType->setCurrentIndex(type);
    }
    // Each field comes from the chosen set: type 1 reads the ProxySock5 fields, and the HTTP
    // fields in params stay untouched.
    const bool socks = type == kSocks5Proxy;
    EdtProxyHost->setText(socks ? params->ProxySock5Host : params->ProxyHTTPHost);
    EdtProxyPort->setText(socks ? params->ProxySock5Port : params->ProxyHTTPPort);
    // Changing this check emits toggled, which reruns UpdateProxyControls so the user and password
    // fields follow the new value.
    ChkProxyAuth->setChecked(socks ? params->ProxySock5Auth : params->ProxyHTTPAuth);
    EdtProxyUser->setText(socks ? params->ProxySock5User : params->ProxyHTTPUser);
    EdtProxyPassword->setText(socks ? params->ProxySock5Password : params->ProxyHTTPPassword);
}

void TfrmWriterOptions::UpdateProxyControls() {
    const bool proxy = ChkUseProxy->isChecked();
    // Type, host, port and auth follow the use-proxy box, while user and password need both boxes
    // checked. For example, proxy on with auth off enables the first four and disables the last
    // two.
    for (QWidget* control :
         {static_cast<QWidget*>(CbxProxyType), static_cast<QWidget*>(EdtProxyHost),
          static_cast<QWidget*>(EdtProxyPort), static_cast<QWidget*>(ChkProxyAuth)}) {
        control->setEnabled(proxy);
    }
    const bool auth = proxy && ChkProxyAuth->isChecked();
    EdtProxyUser->setEnabled(auth);
    EdtProxyPassword->setEnabled(auth);
}

void TfrmWriterOptions::accept() {
    TQelParams* params = Params();
    if (params != nullptr) {
        params->UseProxy = ChkUseProxy->isChecked();
        // Only the set of the selected type is written. The other type's host, port and
        // credentials keep the values they had in params.
        if (CbxProxyType->currentIndex() == kSocks5Proxy) {
            params->ProxyType = QStringLiteral("SOCKS5");
            params->ProxySock5Host = EdtProxyHost->text();
            params->ProxySock5Port = EdtProxyPort->text();
            params->ProxySock5Auth = ChkProxyAuth->isChecked();
            params->ProxySock5User = EdtProxyUser->text();
            params->ProxySock5Password = EdtProxyPassword->text();
        } else {
            // Every non-SOCKS5 choice is stored as this text, and LoadValues reads it back as HTTP
            // because it is not "SOCKS5".
            params->ProxyType = QStringLiteral("HTTP_Proxy");
            params->ProxyHTTPHost = EdtProxyHost->text();
            params->ProxyHTTPPort = EdtProxyPort->text();
            params->ProxyHTTPAuth = ChkProxyAuth->isChecked();
            params->ProxyHTTPUser = EdtProxyUser->text();
            params->ProxyHTTPPassword = EdtProxyPassword->text();
        }
        params->NeedTitle = ChkNeedTitle->isChecked();
        params->NeedCategory = ChkNeedCategory->isChecked();
        params->NeedTag = ChkNeedTag->isChecked();
        params->ImportLinkSize = SpnImportLinkSize->value();
        // Comparing against the value shown at load means an untouched box leaves the stored
        // ShowBlog as it was.
        if (ChkShowBlog->isChecked() != shownBlog_) {
            params->ShowBlog = ChkShowBlog->isChecked() ? 1 : 0;
        }
        // Nothing is lost on a failure: the window stays open with the values.
        if (!RunCommand(this, [params] { params->Save(); })) {
            return;
        }
    }
    // Also reached when there are no params, so the dialog then closes with nothing stored.
    TfrmBaseForm::accept();
}

} // namespace tavlo::ui
