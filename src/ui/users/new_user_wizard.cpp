/*
 * Runs the two windows of the new-user wizard: a first page with a single choice and a details
 * page that checks and saves the new member. The login window creates both, hides itself and shows
 * the first page. Next hides that page and shows the details page, and each Back shows the window
 * before it. Leaving either page shows the login window again: the first page asks a yes/no
 * question first, and the details page does not. A successful save emits MemberCreated with the
 * new member's ECO_ID and closes the details page.
 */
#include "new_user_wizard.h"

#include "core/tavlo_error.h"
#include "ui/widgets/date_edit.h"
#include "ui/widgets/message_boxes.h"
#include "ui/widgets/run_command.h"
#include "users/user_manager.h"

#include <QApplication>
#include <QCloseEvent>
#include <QComboBox>
#include <QFormLayout>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QStyle>
#include <QToolButton>
#include <QVBoxLayout>

namespace tavlo::ui {

namespace {

// The picture strip on the left of every wizard page.
QLabel* LeftStrip(QWidget* parent) {
    auto* strip = new QLabel(parent);
    strip->setObjectName(QStringLiteral("ImgLeft"));
    // Each page builds its own strip: the style's desktop icon at 64 by 64, top-centred, in a
    // strip at least 96 pixels wide.
    strip->setPixmap(parent->style()->standardIcon(QStyle::SP_DesktopIcon).pixmap(64, 64));
    strip->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    strip->setMinimumWidth(96);
    return strip;
}

QLabel* Heading(QWidget* parent, const QString& text) {
    auto* label = new QLabel(text, parent);
    QFont font = label->font();
    font.setBold(true);
    font.setPointSizeF(font.pointSizeF() * 1.4);
    label->setFont(font);
    return label;
}

// login_ and the pages are held as QPointers, which turn null once their window is deleted; a null
// window is skipped.
void ShowWindow(QWidget* window) {
    if (window != nullptr) {
        window->show();
        // Also brought to the front, since the window was hidden and another window had the focus.
        window->activateWindow();
    }
}

// The busy cursor for as long as the save runs, restored on every way out.
} // namespace

TUserNewMain::TUserNewMain(QWidget* loginWindow, QWidget* parent)
    : TfrmBaseForm(parent)
    , login_(loginWindow) {
    setObjectName(QStringLiteral("UserNewMain"));
    setWindowTitle(tr("Tavlo New User"));

    RdBtnNewUser = new QRadioButton(tr("New User"), this);
    RdBtnNewUser->setObjectName(QStringLiteral("RdBtnNewUser"));
    // Checked from the start and the only choice, so Next works at once; Next refuses to go on if
    // it is ever unchecked.
    RdBtnNewUser->setChecked(true);
    SpbBack = NewFlatButton(this, QStringLiteral("SpbBack"), tr("&Back"));
    SpbNext = NewFlatButton(this, QStringLiteral("SpbNext"), tr("&Next"));
    SpbExit = NewFlatButton(this, QStringLiteral("SpbExit"), tr("E&xit"));

    auto* page = new QVBoxLayout;
    page->addWidget(Heading(this, tr("Create User")));
    page->addSpacing(12);
    page->addWidget(RdBtnNewUser);
    page->addStretch(1);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(SpbBack);
    buttons->addWidget(SpbNext);
    buttons->addWidget(SpbExit);
    page->addLayout(buttons);

    auto* outer = new QHBoxLayout(this);
    outer->addWidget(LeftStrip(this));
    outer->addLayout(page, 1);
    resize(480, 320);

    connect(SpbBack, &QToolButton::clicked, this, &TUserNewMain::Back);
    connect(SpbNext, &QToolButton::clicked, this, &TUserNewMain::Next);
    // Exit closes the window, which runs closeEvent and its question.
    connect(SpbExit, &QToolButton::clicked, this, &QWidget::close);
}

void TUserNewMain::Back() {
    hide();
    // Back asks nothing: the page is only hidden and keeps its state for the next show.
    ShowWindow(login_);
}

void TUserNewMain::Next() {
    // Does nothing before SetInfoPage has run, or after the info page is deleted and its QPointer
    // is null.
    if (!RdBtnNewUser->isChecked() || infoPage_ == nullptr) {
        return;
    }
    hide();
    ShowWindow(infoPage_);
}

void TUserNewMain::reject() {
    close();
}

void TUserNewMain::closeEvent(QCloseEvent* event) {
    // Any answer other than Yes ignores the close and leaves the page open.
    if (AskYesNo(this, QString::fromUtf8(QT_TRANSLATE_NOOP(
                           "TavloMessages", "Confirm to exit user registration?"))) !=
        QMessageBox::Yes) {
        event->ignore();
        return;
    }
    event->accept();
    // The login window comes back only once the close is accepted.
    ShowWindow(login_);
}

TUserNewInfo::TUserNewInfo(TUserManager& users, QWidget* loginWindow, TUserNewMain* firstPage,
                           QWidget* parent)
    : TfrmBaseForm(parent)
    , users_(users)
    , login_(loginWindow)
    , firstPage_(firstPage) {
    setObjectName(QStringLiteral("UserNewInfo"));
    setWindowTitle(tr("New User"));

    Edtfirst_name = new QLineEdit(this);
    Edtfirst_name->setObjectName(QStringLiteral("Edtfirst_name"));
    EdtEmail = new QLineEdit(this);
    EdtEmail->setObjectName(QStringLiteral("EdtEmail"));
    EdtMemberPwd = new QLineEdit(this);
    EdtMemberPwd->setObjectName(QStringLiteral("EdtMemberPwd"));
    EdtMemberPwd->setEchoMode(QLineEdit::Password);
    EdtMemberPwd2 = new QLineEdit(this);
    EdtMemberPwd2->setObjectName(QStringLiteral("EdtMemberPwd2"));
    EdtMemberPwd2->setEchoMode(QLineEdit::Password);
    CbxSex = new QComboBox(this);
    CbxSex->setObjectName(QStringLiteral("CbxSex"));
    CbxSex->addItem(tr("Male"), QStringLiteral("male"));
    CbxSex->addItem(tr("Female"), QStringLiteral("female"));
    // No sex is chosen at first (index -1), so currentData gives an empty string until the user
    // picks one.
    CbxSex->setCurrentIndex(-1);
    // Starts at today's date. The birthday is not part of the input passed to CheckNewUser or
    // CreateMember.
    dtpBirthDay = new TDateEdit(QDate::currentDate(), this);
    dtpBirthDay->setObjectName(QStringLiteral("dtpBirthDay"));
    SpbBack = NewFlatButton(this, QStringLiteral("SpbBack"), tr("&Back"));
    SpbEnter = NewFlatButton(this, QStringLiteral("SpbEnter"), tr("&OK"));
    SpbExit = NewFlatButton(this, QStringLiteral("SpbExit"), tr("E&xit"));

    auto* form = new QFormLayout;
    // Each row puts a fixed 12-pixel mark beside the field: a red asterisk for a required field
    // and an empty label otherwise, so all fields end at the same x.
    const auto addRow = [this, form](const QString& caption, QWidget* field, bool required) {
        auto* row = new QHBoxLayout;
        row->addWidget(field, 1);
        auto* mark = new QLabel(required ? QStringLiteral("*") : QString(), this);
        mark->setStyleSheet(QStringLiteral("color: red"));
        mark->setFixedWidth(12);
        row->addWidget(mark);
        form->addRow(caption, row);
    };
    addRow(tr("User Name:"), Edtfirst_name, true);
    addRow(tr("E-mail:"), EdtEmail, true);
    addRow(tr("Password:"), EdtMemberPwd, true);
    addRow(tr("Confirm Password:"), EdtMemberPwd2, true);
    addRow(tr("Sex:"), CbxSex, true);
    addRow(tr("Birthday:"), dtpBirthDay, false);

    auto* page = new QVBoxLayout;
    page->addWidget(Heading(this, tr("New User")));
    page->addWidget(new QLabel(tr("Please fill the form below:"), this));
    page->addSpacing(8);
    page->addLayout(form);
    page->addStretch(1);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(SpbBack);
    buttons->addWidget(SpbEnter);
    buttons->addWidget(SpbExit);
    page->addLayout(buttons);

    auto* outer = new QHBoxLayout(this);
    outer->addWidget(LeftStrip(this));
    outer->addLayout(page, 1);
    resize(520, 380);

    connect(SpbBack, &QToolButton::clicked, this, &TUserNewInfo::Back);
    connect(SpbEnter, &QToolButton::clicked, this, &TUserNewInfo::Enter);
    connect(SpbExit, &QToolButton::clicked, this, &QWidget::close);
}

void TUserNewInfo::Back() {
    hide();
    ShowWindow(firstPage_);
}

bool TUserNewInfo::Enter() {
    // Sex is taken from the item's data ("male" or "female"), not from its translated text; with
    // no item chosen it is empty.
    const TNewUserInput input{Edtfirst_name->text(), EdtEmail->text(), EdtMemberPwd->text(),
                              EdtMemberPwd2->text(), CbxSex->currentData().toString()};
    // The message of a failed check, with the focus in its field.
    const auto refuse = [this](const TUserCheck& check) {
        ShowInfo(this, check.message);
        QWidget* focus = nullptr;
        // Maps the failed field to its control. OldPassword goes to the password field, since this
        // page has no old-password box; None leaves the focus where it is.
        switch (check.field) {
        case TUserField::Name:
            focus = Edtfirst_name;
            break;
        case TUserField::Email:
            focus = EdtEmail;
            break;
        case TUserField::Password:
        case TUserField::OldPassword:
            focus = EdtMemberPwd;
            break;
        case TUserField::Confirmation:
            focus = EdtMemberPwd2;
            break;
        case TUserField::Sex:
            focus = CbxSex;
            break;
        case TUserField::None:
            break;
        }
        if (focus != nullptr) {
            focus->setFocus();
        }
        // Always false, so "return refuse(...)" also gives Enter's result.
        return false;
    };
    // The check runs before any save, so nothing is written when it fails.
    const TUserCheck check = TUserManager::CheckNewUser(input);
    if (!check.Ok()) {
        return refuse(check);
    }
    QString ecoId;
    TUserCheck saved;
    // The save runs in one transaction: on a failure nothing was kept, the fields stay.
    const bool ran = RunCommand(this, [&] {
        // Scoped to the lambda, so the cursor goes back when the save returns or unwinds.
        TBusyCursor busy;
        // A null result means the save was refused; saved then holds the reason, which is shown
        // below.
        if (auto member = users_.CreateMember(input, &saved)) {
            ecoId = member->ECO_ID;
        }
    });
    // The command itself failed; RunCommand has reported it and the fields stay filled.
    if (!ran) {
        return false;
    }
    if (ecoId.isEmpty()) {
        // A name another member has (letter case and blanks aside), or the demo member's.
        return refuse(saved);
    }
    // Emitted before close(), whose closeEvent brings the login window back.
    Q_EMIT MemberCreated(ecoId);
    close();
    return true;
}

void TUserNewInfo::reject() {
    // Escape closes this page without a question, unlike on the first page.
    close();
}

void TUserNewInfo::closeEvent(QCloseEvent* event) {
    // Always accepted: leaving the details page never asks, whether by Exit, Escape, the window's
    // close button or a successful save.
    event->accept();
    ShowWindow(login_);
}

} // namespace tavlo::ui
