/*
 * Builds the about dialog: an information icon beside a grid of product name, version and the two
 * link labels, with an OK button that accepts the dialog. The edition text given at construction
 * is applied at each show rather than in the constructor, together with the running program's
 * version.
 */
#include "about_box.h"

#include "core/product.h"

#include <QCoreApplication>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QStyle>
#include <QVBoxLayout>

namespace tavlo::ui {

TQelAbout::TQelAbout(const QString& productKind, QWidget* parent)
    : TfrmBaseForm(parent)
    , productKind_(productKind) {
    setObjectName(QStringLiteral("TQelAbout"));
    // The bare caption is kept apart so that each show builds the title from it afresh instead of
    // appending the edition to an already extended title.
    caption_ = tr("About Tavlo");
    setWindowTitle(caption_);

    auto* picture = new QLabel(this);
    picture->setPixmap(style()->standardIcon(QStyle::SP_MessageBoxInformation).pixmap(48, 48));
    LblTavlo = new QLabel(QStringLiteral("Tavlo"), this);
    LblTavlo->setObjectName(QStringLiteral("LblTavlo"));
    QFont big = LblTavlo->font();
    big.setBold(true);
    big.setPointSize(big.pointSize() + 4);
    LblTavlo->setFont(big);
    lblVersion = new QLabel(this);
    lblVersion->setObjectName(QStringLiteral("lblVersion"));
    LblHomePage = NewLinkLabel(this, "LblHomePage", product::HomePage());
    LblSupport = NewLinkLabel(this, "LblSupport", product::SupportPage());
    BtnOK = new QPushButton(tr("&OK"), this);
    BtnOK->setObjectName(QStringLiteral("BtnOK"));
    // OK is the default button, so Enter closes the box through accept.
    BtnOK->setDefault(true);

    auto* rows = new QGridLayout;
    rows->addWidget(LblTavlo, 0, 0, 1, 2);
    rows->addWidget(new QLabel(tr("Version"), this), 1, 0);
    rows->addWidget(lblVersion, 1, 1);
    rows->addWidget(new QLabel(tr("Home Page:"), this), 2, 0);
    rows->addWidget(LblHomePage, 2, 1);
    rows->addWidget(new QLabel(tr("Support:"), this), 3, 0);
    rows->addWidget(LblSupport, 3, 1);
    auto* top = new QHBoxLayout;
    top->addWidget(picture, 0, Qt::AlignTop);
    top->addLayout(rows, 1);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(BtnOK);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addLayout(buttons);
    connect(BtnOK, &QPushButton::clicked, this, &QDialog::accept);
}

void TQelAbout::showEvent(QShowEvent* event) {
    const QString& kind = productKind_;
    // With caption "About Tavlo" and kind "Desktop" the title becomes "About Tavlo Desktop" and
    // the large label "Tavlo Desktop".
    setWindowTitle(caption_ + QLatin1Char(' ') + kind);
    LblTavlo->setText(QStringLiteral("Tavlo") + QLatin1Char(' ') + kind);
    // The version of the running program, set from the build.
    lblVersion->setText(QCoreApplication::applicationVersion());
    TfrmBaseForm::showEvent(event);
}

} // namespace tavlo::ui
