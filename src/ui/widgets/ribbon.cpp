#include "ribbon.h"

#include "ui/widgets/base_form.h"

#include <QAction>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QRegularExpression>
#include <QResizeEvent>
#include <QScrollBar>
#include <QStackedWidget>
#include <QTabBar>
#include <QToolButton>
#include <QVBoxLayout>

namespace tavlo::ui {

TRibbonGroup::TRibbonGroup(const QString& caption, QWidget* parent)
    : QWidget(parent) {
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(4, 2, 4, 2);
    layout->setSpacing(2);
    buttons_ = new QHBoxLayout;
    buttons_->setSpacing(2);
    layout->addLayout(buttons_, 1);
    caption_ = new QLabel(caption, this);
    caption_->setAlignment(Qt::AlignHCenter);
    layout->addWidget(caption_);
}

QString TRibbonGroup::Caption() const {
    return caption_->text();
}

QToolButton* TRibbonGroup::AddAction(QAction* action) {
    auto* button = new QToolButton(this);
    // A translated text carries its access key as "(&N)" at its end, as
    // Chinese menus do; a ribbon button reads better without it.
    static const QRegularExpression accessKey(QStringLiteral("\\(&[^)]\\)"));
    if (action->text().contains(accessKey)) {
        action->setIconText(
            QString(action->text()).remove(accessKey).remove(QStringLiteral("...")));
    }
    button->setDefaultAction(action);
    button->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
    button->setIconSize(QSize(24, 24));
    button->setAutoRaise(true);
    // A plain tool button does not follow its action's visibility by itself.
    button->setVisible(action->isVisible());
    connect(action, &QAction::changed, button,
            [button, action] { button->setVisible(action->isVisible()); });
    buttons_->addWidget(button);
    actions_ << action;
    return button;
}

QList<QAction*> TRibbonGroup::Actions() const {
    return actions_;
}

TRibbon::TRibbon(QWidget* parent)
    : QWidget(parent) {
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);

    auto* top = new QHBoxLayout;
    top->setContentsMargins(0, 0, 0, 0);
    applicationButton_ = new QToolButton(this);
    applicationButton_->setObjectName(QStringLiteral("ApplicationButton"));
    applicationButton_->setPopupMode(QToolButton::InstantPopup);
    applicationButton_->setIcon(ProgramIcon());
    applicationButton_->setText(tr("Menu"));
    applicationButton_->setToolButtonStyle(Qt::ToolButtonTextOnly);
    applicationMenu_ = new QMenu(this);
    applicationMenu_->setObjectName(QStringLiteral("ApplicationMenu"));
    applicationButton_->setMenu(applicationMenu_);
    top->addWidget(applicationButton_);

    tabs_ = new QTabBar(this);
    tabs_->setObjectName(QStringLiteral("RibbonTabs"));
    tabs_->setDrawBase(false);
    tabs_->setExpanding(false);
    tabs_->setUsesScrollButtons(true);
    top->addWidget(tabs_);
    top->addStretch(1);

    helpButton_ = new QToolButton(this);
    helpButton_->setObjectName(QStringLiteral("HelpButton"));
    helpButton_->setText(QStringLiteral("^"));
    helpButton_->setAutoRaise(true);
    top->addWidget(helpButton_);
    layout->addLayout(top);
    tabRow_ = top;

    pages_ = new QStackedWidget(this);
    pages_->setObjectName(QStringLiteral("RibbonPages"));
    pages_->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    // A page wider than the window (a large font, a small screen) scrolls
    // sideways instead of widening the window past the screen.
    pageArea_ = new TRibbonPageArea(this);
    pageArea_->setObjectName(QStringLiteral("RibbonPageArea"));
    pageArea_->setFrameShape(QFrame::NoFrame);
    pageArea_->setWidgetResizable(true);
    pageArea_->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    pageArea_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    pageArea_->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    pageArea_->setWidget(pages_);
    layout->addWidget(pageArea_);

    connect(tabs_, &QTabBar::currentChanged, this, [this](int tab) {
        pages_->setCurrentIndex(tab);
        FitPages();
        Q_EMIT CurrentTabChanged(tab);
    });
    connect(helpButton_, &QToolButton::clicked, this, [this] { SetMinimised(!IsMinimised()); });
}

int TRibbon::AddTab(const QString& caption) {
    auto* page = new QWidget(pages_);
    auto* row = new QHBoxLayout(page);
    row->setContentsMargins(2, 2, 2, 2);
    row->addStretch(1);
    pages_->addWidget(page);
    // The first tab becomes current here: its page must exist by then.
    const int tab = tabs_->addTab(caption);
    FitPages();
    return tab;
}

void TRibbon::FitPages() {
    // The pages are as wide as the page shown, not as the widest one.
    for (int i = 0; i < pages_->count(); ++i) {
        const QSizePolicy::Policy policy =
            i == pages_->currentIndex() ? QSizePolicy::Preferred : QSizePolicy::Ignored;
        pages_->widget(i)->setSizePolicy(policy, policy);
    }
    pages_->adjustSize();
    pageArea_->updateGeometry();
}

TRibbonGroup* TRibbon::AddGroup(int tab, const QString& caption) {
    QWidget* page = pages_->widget(tab);
    Q_ASSERT(page != nullptr);
    auto* row = static_cast<QHBoxLayout*>(page->layout());
    // Before the closing stretch; a line between neighbouring groups.
    if (!Groups(tab).isEmpty()) {
        auto* line = new QFrame(page);
        line->setFrameShape(QFrame::VLine);
        line->setFrameShadow(QFrame::Sunken);
        row->insertWidget(row->count() - 1, line);
    }
    auto* group = new TRibbonGroup(caption, page);
    row->insertWidget(row->count() - 1, group);
    return group;
}

int TRibbon::TabCount() const {
    return tabs_->count();
}

QStringList TRibbon::TabCaptions() const {
    QStringList captions;
    for (int i = 0; i < tabs_->count(); ++i) {
        captions << tabs_->tabText(i);
    }
    return captions;
}

QList<TRibbonGroup*> TRibbon::Groups(int tab) const {
    QWidget* page = pages_->widget(tab);
    if (page == nullptr) {
        return {};
    }
    return page->findChildren<TRibbonGroup*>(Qt::FindDirectChildrenOnly);
}

int TRibbon::CurrentTab() const {
    return tabs_->currentIndex();
}

void TRibbon::SetCurrentTab(int tab) {
    tabs_->setCurrentIndex(tab);
}

bool TRibbon::IsMinimised() const {
    return pageArea_->isHidden();
}

void TRibbon::SetCornerWidget(QWidget* widget) {
    // Before the help button, which stays at the very end.
    tabRow_->insertWidget(tabRow_->indexOf(helpButton_), widget);
}

void TRibbon::SetMinimised(bool minimised) {
    pageArea_->setHidden(minimised);
}

// ------------------------------------------------------------ page area

QSize TRibbonPageArea::sizeHint() const {
    return {MinimumSizeHintWidth(), PageHeight()};
}

QSize TRibbonPageArea::minimumSizeHint() const {
    return {MinimumSizeHintWidth(), PageHeight()};
}

int TRibbonPageArea::MinimumSizeHintWidth() const {
    // Narrow: the page scrolls; a few groups' worth keeps it usable.
    return 120;
}

int TRibbonPageArea::PageHeight() const {
    const QWidget* page = widget();
    if (page == nullptr) {
        return 0;
    }
    // Room for the sideways scroll bar when it shows, so that it never
    // hides the captions.
    const bool scrolls = page->minimumSizeHint().width() > width();
    return page->sizeHint().height() + (scrolls ? horizontalScrollBar()->sizeHint().height() : 0);
}

bool TRibbonPageArea::event(QEvent* event) {
    // A new font, new buttons or a new width change the height needed.
    const QEvent::Type type = event->type();
    if (type == QEvent::LayoutRequest || type == QEvent::FontChange) {
        updateGeometry();
    }
    if (type == QEvent::Resize) {
        const auto* resize = static_cast<QResizeEvent*>(event);
        if (resize->size().width() != resize->oldSize().width()) {
            updateGeometry();
        }
    }
    return QScrollArea::event(event);
}

} // namespace tavlo::ui
