/*
 * Builds the logon window and fills a scroll area with one picture button and one name label per
 * member loaded from the user manager, in fixed-height rows. Clicking a picture or name selects
 * that member: a password-free member logs in at once, and any other gets the shared password
 * panel moved beside its row. A login writes the member into the application's current-user fields
 * and accepts the dialog. The Manage link runs the same password check, hides the window and emits
 * the member. Each non-spontaneous show clears the selection and rebuilds the list, so the row
 * indexes kept in button and label tags refer only to the list as last loaded.
 */
#include "login_form.h"

#include "new_user_wizard.h"
#include "services/tavlo_application.h"
#include "ui/widgets/message_boxes.h"
#include "ui/widgets/run_command.h"
#include "users/user_manager.h"

#include <QEventLoop>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QScrollArea>
#include <QStyle>
#include <QToolButton>
#include <QVBoxLayout>

#include <iterator>

namespace tavlo::ui {

namespace {

// Row pitch of the member list in pixels: row i starts at kTop + i * kRowHeight, so the third row
// (i = 2) starts at 10 + 140 = 150.
constexpr int kRowHeight = 70;
constexpr int kTop = 10;
constexpr int kButtonLeft = 10;
constexpr int kLabelLeft = 84;
// Left edge of the password panel; it also bounds the name labels, which are kPanelLeft -
// kLabelLeft - 4 = 152 pixels wide and so end before the panel.
constexpr int kPanelLeft = 240;

// True only for a key press of Return or keypad Enter. Other event types are rejected before the
// cast to QKeyEvent, so no other event is read as a key event.
bool IsEnter(const QEvent* event) {
    if (event->type() != QEvent::KeyPress) {
        return false;
    }
    const int key = static_cast<const QKeyEvent*>(event)->key();
    return key == Qt::Key_Return || key == Qt::Key_Enter;
}

} // namespace

TfrmLogin::TfrmLogin(TavloApplication& app, QWidget* parent)
    : TfrmBaseForm(parent)
    , app_(app) {
    // The application makes and keeps the manager; the window uses its instance.
    users_ = app_.UserManager();
    // Registers the pointer type at run time, which queued connections of ManageRequested need to
    // carry the member.
    qRegisterMetaType<TMember*>();
    BuildControls();
}

TfrmLogin::~TfrmLogin() = default;

void TfrmLogin::BuildControls() {
    setObjectName(QStringLiteral("frmLogin"));
    setWindowTitle(tr("Tavlo Logon"));
    QPalette colours = palette();
    colours.setColor(QPalette::WindowText, QColor(QStringLiteral("#003399")));
    setPalette(colours);

    auto* heading = new QLabel(tr("User Logon"), this);
    QFont headingFont = heading->font();
    headingFont.setBold(true);
    // The heading is 1.4 times the inherited point size; for example, 9 pt becomes 12.6 pt.
    headingFont.setPointSizeF(headingFont.pointSizeF() * 1.4);
    heading->setFont(headingFont);
    LblMsgLabel =
        new QLabel(tr("Select one user to logon or select \"New User\" to create one."), this);
    LblMsgLabel->setObjectName(QStringLiteral("LblMsgLabel"));

    SpbNewUser =
        NewFlatButton(this, QStringLiteral("SpbNewUser"), tr("&New User"), tr("Create a new user"));
    SpbUpdate = NewFlatButton(this, QStringLiteral("SpbUpdate"), tr("&Update"));
    SpbExit = NewFlatButton(this, QStringLiteral("SpbExit"), tr("E&xit"), tr("Exit application"));

    AdvancedScroller1 = new QScrollArea(this);
    AdvancedScroller1->setObjectName(QStringLiteral("AdvancedScroller1"));
    // Not resizable: the list area keeps the size RebuildMemberList computes, so the scroll area
    // scrolls instead of squeezing the rows at their fixed positions.
    AdvancedScroller1->setWidgetResizable(false);
    listArea_ = new QWidget;
    listArea_->setObjectName(QStringLiteral("UserListArea"));
    // Filtered so that a press on empty list space hides the password panel and Enter logs in.
    listArea_->installEventFilter(this);
    AdvancedScroller1->setWidget(listArea_);

    // The panel is a child of the list area, not of a layout, so it scrolls with the rows and can
    // be moved onto whichever member's row is chosen.
    PnlPassword = new QFrame(listArea_);
    PnlPassword->setObjectName(QStringLiteral("PnlPassword"));
    EdtPassword = new QLineEdit(PnlPassword);
    EdtPassword->setObjectName(QStringLiteral("EdtPassword"));
    EdtPassword->setEchoMode(QLineEdit::Password);
    BtnLogin = new QPushButton(tr("&Login"), PnlPassword);
    BtnLogin->setObjectName(QStringLiteral("BtnLogin"));
    // Not auto-default, so a focused Login button does not become the dialog's default button for
    // Return; Enter is handled only by keyPressEvent and eventFilter.
    BtnLogin->setAutoDefault(false);
    lblUserInfo =
        new QLabel(QStringLiteral("<a href=\"manage\">%1</a>").arg(tr("Manage")), PnlPassword);
    lblUserInfo->setObjectName(QStringLiteral("lblUserInfo"));
    lblUserInfo->setToolTip(tr("User Management"));
    lblUserInfo->setCursor(Qt::PointingHandCursor);
    // Mouse activation of the link emits linkActivated, which runs TryManage.
    lblUserInfo->setTextInteractionFlags(Qt::LinksAccessibleByMouse);
    // The label above the box, so the panel stays as narrow as the list.
    auto* panelLayout = new QGridLayout(PnlPassword);
    panelLayout->setContentsMargins(4, 4, 4, 4);
    LblPassword = new QLabel(tr("Password:"), PnlPassword);
    LblPassword->setObjectName(QStringLiteral("LblPassword"));
    LblPassword->setBuddy(EdtPassword);
    panelLayout->addWidget(LblPassword, 0, 0, 1, 3);
    panelLayout->addWidget(EdtPassword, 1, 0);
    panelLayout->addWidget(BtnLogin, 1, 1);
    panelLayout->addWidget(lblUserInfo, 1, 2);
    // Sized now, while still hidden, so RebuildMemberList can use its width and height before it
    // has ever been shown.
    PnlPassword->adjustSize();
    PnlPassword->hide();

    auto* commands = new QVBoxLayout;
    commands->addWidget(SpbNewUser);
    commands->addWidget(SpbUpdate);
    commands->addWidget(SpbExit);
    commands->addStretch(1);
    auto* body = new QHBoxLayout;
    body->addLayout(commands);
    body->addWidget(AdvancedScroller1, 1);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(heading);
    layout->addWidget(LblMsgLabel);
    layout->addLayout(body, 1);
    resize(640, 420);

    connect(BtnLogin, &QPushButton::clicked, this, &TfrmLogin::TryLogin);
    connect(lblUserInfo, &QLabel::linkActivated, this, &TfrmLogin::TryManage);
    connect(SpbNewUser, &QToolButton::clicked, this, &TfrmLogin::OpenNewUser);
    // Update only forwards to the UpdateRequested signal; the window itself does nothing more.
    connect(SpbUpdate, &QToolButton::clicked, this, &TfrmLogin::UpdateRequested);
    connect(SpbExit, &QToolButton::clicked, this, &TfrmLogin::ExitApplication);
}

int TfrmLogin::Execute() {
    setWindowModality(Qt::ApplicationModal);
    QEventLoop loop;
    // finished comes only from done(), that is from accept or reject. Hiding the window for the
    // wizard or for maintenance keeps this loop running.
    connect(this, &QDialog::finished, &loop, &QEventLoop::quit);
    show();
    loop.exec(QEventLoop::DialogExec);
    // The value set by accept (Accepted) or reject (Rejected); showEvent resets it to 0 on each
    // program-made show.
    return result();
}

void TfrmLogin::showEvent(QShowEvent* event) {
    // Only shows made by the program (Execute, or show() after the wizard or maintenance) reset
    // the window. A spontaneous show from the window system keeps the typed password and the
    // selection.
    if (!event->spontaneous()) {
        PnlPassword->hide();
        EdtPassword->clear();
        // The result is Rejected (0) until a login accepts, so an Accepted from an earlier run is
        // not returned again.
        setResult(0);
        // Reloading deletes the old rows and the selection, so a member created or deleted in the
        // meantime appears or vanishes.
        RebuildMemberList();
    }
    TfrmBaseForm::showEvent(event);
}

namespace {

// A member's picture: the first letter of the name on a coloured disc.
QIcon MemberPicture(const QString& name, int index) {
    // Five colours, cycled by row index: index 7 gets 7 % 5 = 2, the third colour. Callers pass
    // the row index, which is never negative.
    static const QColor kColours[] = {QColor(0x33, 0x66, 0x99), QColor(0x2e, 0x8b, 0x57),
                                      QColor(0xb3, 0x5c, 0x1e), QColor(0x7b, 0x4f, 0x9d),
                                      QColor(0x1f, 0x7a, 0x8c)};
    QPixmap pixmap(96, 96);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(kColours[index % std::size(kColours)]);
    painter.drawEllipse(pixmap.rect().adjusted(2, 2, -2, -2));
    QFont font = painter.font();
    font.setPixelSize(48);
    font.setBold(true);
    painter.setFont(font);
    painter.setPen(Qt::white);
    // The first letter of the trimmed name, in upper case: "  anna" gives "A". A name that is
    // empty or all blanks draws "?".
    const QString initial = name.trimmed().left(1).toUpper();
    painter.drawText(pixmap.rect(), Qt::AlignCenter,
                     initial.isEmpty() ? QStringLiteral("?") : initial);
    return QIcon(pixmap);
}

} // namespace

void TfrmLogin::RebuildMemberList() {
    // Old rows go first. selected_ is reset because the old index may not exist in the reloaded
    // list.
    qDeleteAll(UserButtons);
    qDeleteAll(UserLabels);
    UserButtons.clear();
    UserLabels.clear();
    selected_ = -1;

    // A database that cannot be read shows its error and an empty list.
    RunCommand(this, [this] { users_->LoadMembers(); });
    const auto& members = users_->Members();
    // A null member list counts as zero rows.
    const int count = members ? static_cast<int>(members->size()) : 0;
    for (int i = 0; i < count; ++i) {
        const int top = kTop + i * kRowHeight;
        auto* button = new QToolButton(listArea_);
        button->setObjectName(QStringLiteral("UserButton%1").arg(i + 1));
        button->setAutoRaise(true);
        button->setCursor(Qt::PointingHandCursor);
        button->setIcon(MemberPicture((*members)[i]->DisplayName, i));
        button->setIconSize(QSize(48, 48));
        button->setGeometry(kButtonLeft, top, 64, 60);
        // The tag carries the row index; eventFilter maps label and button events back to
        // SelectMember and HighlightMember through it.
        button->setProperty("tag", i);
        button->installEventFilter(this);
        // Captures i by value. The index is right only until the next rebuild, which deletes this
        // button and its connection together.
        connect(button, &QToolButton::clicked, this, [this, i] { SelectMember(i); });

        // The name is a link to the same place as the picture; a name is
        // shown as typed, never read as markup.
        auto* label = new QLabel((*members)[i]->DisplayName, listArea_);
        label->setObjectName(QStringLiteral("UserLabel%1").arg(i + 1));
        label->setTextFormat(Qt::PlainText);
        label->setProperty("tag", i);
        label->setCursor(Qt::PointingHandCursor);
        label->setToolTip((*members)[i]->DisplayName);
        QFont linkFont = label->font();
        linkFont.setUnderline(true);
        label->setFont(linkFont);
        QPalette linkColours = label->palette();
        // Underlined and drawn in the palette's link colour, so the name looks like a link while
        // its text stays plain.
        linkColours.setColor(QPalette::WindowText, linkColours.color(QPalette::Link));
        label->setPalette(linkColours);
        label->installEventFilter(this);
        // The label sits 20 pixels down its 70-pixel row, beside the 60-pixel button; for example,
        // row 1 has its label at y = 10 + 70 + 20 = 100.
        label->setGeometry(kLabelLeft, top + 20, kPanelLeft - kLabelLeft - 4, 20);
        button->show();
        label->show();
        UserButtons.append(button);
        UserLabels.append(label);
    }
    // Wide enough for the panel at kPanelLeft plus a 10-pixel margin, and tall enough for all rows
    // or for the panel, whichever is taller. For example, 3 members give 10 + 210 = 220 pixels;
    // with no members the height is the panel height + 10.
    listArea_->resize(kPanelLeft + PnlPassword->width() + 10,
                      qMax(kTop + count * kRowHeight, PnlPassword->height() + kTop));
    // The only member is the one to log in: chosen already, the password
    // field waiting (the demo member waits for its click or Enter).
    if (count == 1) {
        selected_ = 0;
        HighlightMember(0);
        if (!TUserManager::IsPasswordFree(*(*members)[0])) {
            ShowPasswordPanel(0);
        }
    }
}

void TfrmLogin::ShowPasswordPanel(int index) {
    // The panel's top is aligned with the chosen picture, so it sits on that member's row. index
    // must be within UserButtons, which every caller checks or sets.
    PnlPassword->move(kPanelLeft, UserButtons[index]->y());
    PnlPassword->show();
    PnlPassword->raise();
    EdtPassword->setFocus();
}

void TfrmLogin::HighlightMember(int index) {
    // Bold goes only to the label whose tag equals index; an index that matches no tag leaves
    // every label normal.
    for (QLabel* label : std::as_const(UserLabels)) {
        QFont font = label->font();
        font.setBold(label->property("tag").toInt() == index);
        label->setFont(font);
    }
}

TMember* TfrmLogin::SelectedMember() const {
    const auto& members = users_->Members();
    // Bounds are checked against the manager's list, not the buttons, so a selection left over
    // from a longer list returns null instead of reading past the end.
    if (selected_ < 0 || !members || selected_ >= static_cast<int>(members->size())) {
        return nullptr;
    }
    // The pointer belongs to the manager's list; it stays valid only while that list is unchanged.
    return (*members)[selected_].get();
}

void TfrmLogin::SelectMember(int index) {
    // Indexes outside the current rows are ignored.
    if (index < 0 || index >= UserButtons.size()) {
        return;
    }
    selected_ = index;
    HighlightMember(index);
    TMember* member = SelectedMember();
    // A password-free member skips the panel. The field is cleared first, so the empty text is
    // what VerifyPassword then checks.
    if (member != nullptr && TUserManager::IsPasswordFree(*member)) {
        PnlPassword->hide();
        EdtPassword->clear();
        TryLogin();
        return;
    }
    ShowPasswordPanel(index);
}

bool TfrmLogin::PasswordAccepted() {
    TMember* member = SelectedMember();
    if (member == nullptr) {
        return false;
    }
    bool accepted = false;
    // When the command itself fails, RunCommand has already reported it, so no password message is
    // added.
    if (!RunCommand(this,
                    [&] { accepted = users_->VerifyPassword(*member, EdtPassword->text()); })) {
        return false;
    }
    if (accepted) {
        return true;
    }
    // Nothing typed is not a wrong password: ask for it.
    if (EdtPassword->text().trimmed().isEmpty()) {
        ShowInfo(this, tr("Please input the password first."));
    } else {
        ShowInfo(this, QString::fromUtf8(
                           QT_TRANSLATE_NOOP("TavloMessages", "Password is error, please retry.")));
    }
    // Selected, so that the next try replaces it.
    EdtPassword->setFocus();
    EdtPassword->selectAll();
    return false;
}

bool TfrmLogin::TryLogin() {
    // The check also returns false for no selection, so member below is non-null once it passes.
    if (!PasswordAccepted()) {
        return false;
    }
    TMember* member = SelectedMember();
    // All login fields of the application are set before accept(), so whatever runs when the
    // dialog finishes already sees the logged-in member.
    app_.LoggedIn = true;
    app_.CurrentUser = member;
    app_.LoginMember = member;
    app_.CurrentMemberNo = member->MemberNo;
    app_.CurrentUserId = member->ECO_ID;
    // Cleared so the password is not left in the field while the window is hidden or shown again.
    EdtPassword->clear();
    // accept() sets the result to Accepted and emits finished, which ends Execute's loop.
    accept();
    return true;
}

bool TfrmLogin::TryManage() {
    if (!PasswordAccepted()) {
        return false;
    }
    TMember* member = SelectedMember();
    // Only the member number is set; LoggedIn and CurrentUser stay as they were, since managing is
    // not a login.
    app_.CurrentMemberNo = member->MemberNo;
    // Hidden rather than finished, so Execute keeps waiting while the member is managed.
    hide();
    Q_EMIT ManageRequested(member);
    return true;
}

void TfrmLogin::OpenNewUser() {
    // A fresh pair each time, so no values of an earlier visit come back.
    if (newMain_ != nullptr) {
        newMain_->deleteLater();
    }
    if (newInfo_ != nullptr) {
        newInfo_->deleteLater();
    }
    newMain_ = new TUserNewMain(this, this);
    // The info page gets the manager, the login window and the first page, so its Back and its
    // close can show the right window.
    newInfo_ = new TUserNewInfo(*users_, this, newMain_, this);
    // The first page reaches the info page only through this setter; without it, Next does
    // nothing.
    newMain_->SetInfoPage(newInfo_);
    hide();
    newMain_->show();
}

void TfrmLogin::ExitApplication() {
    // Exit goes through reject, so LoggedIn is cleared the same way as for Escape or the window's
    // close button, which QDialog also routes to reject.
    reject();
}

void TfrmLogin::reject() {
    // Leaving other than by a login ends the run; the caller quits on Rejected.
    app_.LoggedIn = false;
    TfrmBaseForm::reject();
}

bool TfrmLogin::eventFilter(QObject* watched, QEvent* event) {
    // The wizard pages are children too; their controls keep their own keys.
    if (watched->isWidgetType() && static_cast<QWidget*>(watched)->window() != this) {
        return QObject::eventFilter(watched, event);
    }
    // Enter logs in the selected member from any control; before a pick it does nothing.
    if (IsEnter(event)) {
        if (selected_ >= 0 && SelectedMember() != nullptr) {
            TryLogin();
        }
        // Enter is consumed even with no selection, so it never reaches the focused control or the
        // dialog's default-button handling.
        return true;
    }
    // Only a press on the list area itself, outside any row or the panel (whose child widgets get
    // their own events), closes the panel. The event is still passed on.
    if (watched == listArea_ && event->type() == QEvent::MouseButtonPress) {
        PnlPassword->hide();
    }
    // A member's name opens the password entry as its picture does.
    if (event->type() == QEvent::MouseButtonRelease && qobject_cast<QLabel*>(watched) != nullptr &&
        static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton) {
        const QVariant tag = watched->property("tag");
        // The label must also be one of the current rows, so only row labels select a member.
        if (tag.isValid() && UserLabels.contains(static_cast<QLabel*>(watched))) {
            SelectMember(tag.toInt());
            // Consumed, so the release does nothing more on the label.
            return true;
        }
    }
    // Hovering a picture or name bolds that member's name without changing selected_.
    if (event->type() == QEvent::Enter) {
        const QVariant tag = watched->property("tag");
        if (tag.isValid() && (qobject_cast<QToolButton*>(watched) != nullptr ||
                              qobject_cast<QLabel*>(watched) != nullptr)) {
            HighlightMember(tag.toInt());
        }
    }
    return TfrmBaseForm::eventFilter(watched, event);
}

void TfrmLogin::keyPressEvent(QKeyEvent* event) {
    // Enter sent to the form itself works as it does in the filter: it logs in the selected member
    // and is swallowed either way, so QDialog's default-button handling does not run.
    if (IsEnter(event)) {
        if (selected_ >= 0 && SelectedMember() != nullptr) {
            TryLogin();
        }
        return;
    }
    TfrmBaseForm::keyPressEvent(event);
}

} // namespace tavlo::ui
