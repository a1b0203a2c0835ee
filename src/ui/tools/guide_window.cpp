/*
 * Shows the installed guide's README as Markdown in a text browser, or a plain notice when
 * GuideFile finds nothing; hasGuide_ records which. Links inside the guide open in place and all
 * others go to the desktop. Online Help only emits OnlineRequested, leaving the web page to the
 * owner.
 */
#include "guide_window.h"

#include "core/paths.h"
#include "ui/widgets/message_boxes.h"

#include <QFileInfo>
#include <QHBoxLayout>
#include <QPushButton>
#include <QTextBrowser>
#include <QVBoxLayout>

namespace tavlo::ui {

QString TfrmGuide::GuideFile() {
    const QString path = ProgramFile(QStringLiteral("guide/README.md"));
    // Only an existing regular file counts; a folder or a missing path gives an empty string,
    // which the constructor reads as no guide.
    return QFileInfo(path).isFile() ? path : QString();
}

TfrmGuide::TfrmGuide(QWidget* parent)
    : TfrmBaseForm(parent) {
    setObjectName(QStringLiteral("frmGuide"));
    setWindowTitle(tr("Tavlo Desktop Guide"));
    auto* layout = new QVBoxLayout(this);
    Browser = new QTextBrowser(this);
    Browser->setObjectName(QStringLiteral("Browser"));
    // Web and mail links go to the desktop; the guide's own stay here.
    Browser->setOpenLinks(false);
    connect(Browser, &QTextBrowser::anchorClicked, this, [this](const QUrl& url) {
        if (url.isLocalFile() || url.isRelative()) {
            // A relative link is resolved against the page shown now, so "docs/setup.md" followed
            // from guide/README.md opens guide/docs/setup.md.
            Browser->setSource(Browser->source().resolved(url));
        } else {
            OpenAddress(this, url);
        }
    });
    layout->addWidget(Browser, 1);
    auto* buttons = new QHBoxLayout;
    BtnOnline = new QPushButton(tr("Online Help"), this);
    BtnOnline->setObjectName(QStringLiteral("BtnOnline"));
    connect(BtnOnline, &QPushButton::clicked, this, &TfrmGuide::OnlineRequested);
    BtnClose = new QPushButton(tr("Close"), this);
    BtnClose->setObjectName(QStringLiteral("BtnClose"));
    connect(BtnClose, &QPushButton::clicked, this, &QDialog::accept);
    buttons->addWidget(BtnOnline);
    buttons->addStretch(1);
    buttons->addWidget(BtnClose);
    layout->addLayout(buttons);
    resize(900, 700);

    const QString file = GuideFile();
    hasGuide_ = !file.isEmpty();
    if (hasGuide_) {
        Browser->setSource(QUrl::fromLocalFile(file), QTextDocument::MarkdownResource);
    } else {
        Browser->setPlainText(tr("The guide is not installed with this copy of the program."));
    }
}

} // namespace tavlo::ui
