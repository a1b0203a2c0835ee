/*
 * Edits the display name, and the password when the box is ticked, of the member given to
 * SetMember. Mode makes it a maintenance page or a modal window and is read at show, OK and close.
 * Apply checks the name, the member, the name's availability, the old password, the new length and
 * the confirmation. It then saves through UpdateMember and closes or accepts according to Mode.
 * Closing the maintenance page asks first, then emits LoginRequested.
 */
#include "edit_user_info.h"

#include "ui/widgets/message_boxes.h"
#include "ui/widgets/run_command.h"
#include "users/user_manager.h"

#include <QCheckBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace tavlo::ui {

namespace {

QLineEdit* MaskedField(QWidget* parent, const char* name) {
    auto* field = new QLineEdit(parent);
    field->setObjectName(QLatin1String(name));
    field->setEchoMode(QLineEdit::Password);
    return field;
}

} // namespace

TUserMaintChangePwd::TUserMaintChangePwd(TUserManager& users, QWidget* parent)
    : TfrmBaseForm(parent)
    , users_(users) {
    setObjectName(QStringLiteral("TUserMaintChangePwd"));
    setWindowTitle(tr("Edit User Information"));

    auto* heading = new QLabel(tr("Edit User Infomation"), this);
    QFont bold = heading->font();
    bold.setBold(true);
    heading->setFont(bold);
    auto* hint =
        new QLabel(tr("Please change your password periodically to protect your data."), this);

    EdtUserName = new QLineEdit(this);
    EdtUserName->setObjectName(QStringLiteral("EdtUserName"));
    ChkChangePwd = new QCheckBox(tr("I want to change password"), this);
    ChkChangePwd->setObjectName(QStringLiteral("ChkChangePwd"));
    EdtOldPassword = MaskedField(this, "EdtOldPassword");
    EdtPassword = MaskedField(this, "EdtPassword");
    EdtConfirm = MaskedField(this, "EdtConfirm");

    auto* fields = new QFormLayout;
    fields->addRow(tr("User Name:"), EdtUserName);
    fields->addRow(ChkChangePwd);
    fields->addRow(tr("Old Password:"), EdtOldPassword);
    fields->addRow(tr("New Password:"), EdtPassword);
    fields->addRow(tr("Confirm New Password:"), EdtConfirm);

    SpbBack = NewButton(this, tr("&Back"), "SpbBack");
    SpbOK = NewButton(this, tr("&OK"), "SpbOK");
    SpbExit = NewButton(this, tr("&Cancel"), "SpbExit");
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(SpbBack);
    buttons->addWidget(SpbOK);
    buttons->addWidget(SpbExit);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(heading);
    layout->addWidget(hint);
    layout->addLayout(fields);
    layout->addStretch();
    layout->addLayout(buttons);

    // The password fields follow the box. The call at the end of the constructor sets their first
    // state, because toggled does not fire for the initial value.
    connect(ChkChangePwd, &QCheckBox::toggled, this, [this] { UpdatePasswordFields(); });
    connect(SpbOK, &QPushButton::clicked, this, [this] { Apply(); });
    connect(SpbExit, &QPushButton::clicked, this, &QWidget::close);
    connect(SpbBack, &QPushButton::clicked, this, [this] {
        // hide, not close, so reject's exit question is skipped when going back.
        hide();
        Q_EMIT BackRequested();
    });
    UpdatePasswordFields();
}

void TUserMaintChangePwd::SetMember(TMember* member) {
    member_ = member;
}

void TUserMaintChangePwd::UpdatePasswordFields() {
    const bool on = ChkChangePwd->isChecked();
    EdtOldPassword->setEnabled(on);
    EdtPassword->setEnabled(on);
    EdtConfirm->setEnabled(on);
}

void TUserMaintChangePwd::showEvent(QShowEvent* event) {
    SpbBack->setVisible(Mode == TFormPlacement::MaintenancePage);
    if (member_ != nullptr) {
        EdtUserName->setText(member_->DisplayName);
    }
    TfrmBaseForm::showEvent(event);
}

bool TUserMaintChangePwd::Apply() {
    const auto fail = [this](const QString& message, QLineEdit* field) {
        ShowInfo(this, message);
        field->setFocus();
        return false;
    };
    if (EdtUserName->text().trimmed().isEmpty()) {
        return fail(tr("Please input user name."), EdtUserName);
    }
    // Without a member there is nothing to save, so Apply returns false without a message.
    if (member_ == nullptr) {
        return false;
    }
    const QString name = EdtUserName->text();
    // Another member's name (letter case and blanks aside) is refused first.
    if (TUserManager::NameKey(name) != TUserManager::NameKey(member_->DisplayName)) {
        TUserCheck taken;
        // A false RunCommand ends Apply with false and no message from this method.
        if (!RunCommand(this, [&] { taken = users_.CheckMemberName(name, member_->ECO_ID); })) {
            return false;
        }
        if (!taken.Ok()) {
            return fail(taken.message, EdtUserName);
        }
    }
    std::optional<QString> password;
    // With the box clear, password stays empty and UpdateMember is given no new password.
    if (ChkChangePwd->isChecked()) {
        bool oldAccepted = false;
        if (!RunCommand(this, [&] {
                oldAccepted = users_.VerifyPassword(*member_, EdtOldPassword->text());
            })) {
            return false;
        }
        if (!oldAccepted) {
            return fail(tr("Your old password is error, please try again."), EdtOldPassword);
        }
        // Counted as typed: blanks around the password count here, though
        // the digest drops them.
        if (EdtPassword->text().length() < 3) {
            return fail(tr("Password length should no less than 3."), EdtPassword);
        }
        // Compared without outer blanks, so "abc " and "abc" match.
        if (EdtPassword->text().trimmed() != EdtConfirm->text().trimmed()) {
            return fail(tr("two passwords must be the same."), EdtConfirm);
        }
        // Stored as typed; the blanks around it are not removed here.
        password = EdtPassword->text();
    }
    TUserCheck saved;
    if (!RunCommand(this, [&] { saved = users_.UpdateMember(*member_, name, password); })) {
        return false;
    }
    if (!saved.Ok()) {
        return fail(saved.message, EdtUserName);
    }
    ShowInfo(this, tr("User information has changed."));
    if (Mode == TFormPlacement::MaintenancePage) {
        close();
    } else {
        accept();
    }
    return true;
}

void TUserMaintChangePwd::reject() {
    // Only a visible maintenance page asks. No keeps it open; Yes closes it and then emits
    // LoginRequested so the login window follows.
    if (Mode == TFormPlacement::MaintenancePage && isVisible()) {
        if (AskYesNo(this, tr("Confirm to exit user management?")) != QMessageBox::Yes) {
            return;
        }
        TfrmBaseForm::reject();
        Q_EMIT LoginRequested();
        return;
    }
    // In the modal window, or when the page is already hidden, closing needs no question.
    TfrmBaseForm::reject();
}

} // namespace tavlo::ui
