/*
 * Runs the contact-group dialog. Each time it is shown, it takes the copied group-tree row and
 * reloads either the group being edited or the address book a new group goes into, then fills the
 * fields. The save buttons write the fields back through SaveGroup, which makes or updates the
 * group inside one transaction. For a new group it first stores a book that is not stored yet,
 * raises that book's group count, and records the saved id and a running count. Save and New keeps
 * the resolved book but drops the group, so the next save adds another group. The mode must be set
 * before the dialog is shown, because Prepare reads it to decide whether to fill the fields.
 */
#include "contact_group_edit.h"

#include "core/sqlite_database.h"
#include "services/tavlo_application.h"
#include "ui/widgets/message_boxes.h"
#include "ui/widgets/run_command.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace tavlo::ui {

TfrmContactGroupEdit::TfrmContactGroupEdit(TavloApplication& app, QWidget* parent)
    : TfrmBaseEditForm(parent)
    , app_(app) {
    setObjectName(QStringLiteral("TfrmContactGroupEdit"));
    setWindowTitle(tr("联系人分组"));
    EdtTitle = new QLineEdit(this);
    EdtTitle->setObjectName(QStringLiteral("EdtTitle"));
    EdtTitle->setMaxLength(kTitleMaxLength);
    MmoDesc = new QPlainTextEdit(this);
    MmoDesc->setObjectName(QStringLiteral("MmoDesc"));
    MmoDesc->setTabChangesFocus(true);
    // The plain-text edit has no length limit, so longer text is cut to kDescMaxLength, e.g.
    // pasting 520 characters keeps the first 500. The signal blocker stops setPlainText from
    // running this handler again, and the cursor is put back at the end.
    connect(MmoDesc, &QPlainTextEdit::textChanged, this, [this] {
        const QString text = MmoDesc->toPlainText();
        if (text.size() > kDescMaxLength) {
            const QSignalBlocker quiet(MmoDesc);
            MmoDesc->setPlainText(text.left(kDescMaxLength));
            MmoDesc->moveCursor(QTextCursor::End);
        }
    });
    BtnSave = NewButton(this, tr("保存 (&S)"), "BtnSave");
    BtnSaveAndNew = NewButton(this, tr("保存并新增 (&N)"), "BtnSaveAndNew");
    BtnClose = NewButton(this, tr("关闭 (&C)"), "BtnClose");

    auto* fields = new QFormLayout;
    fields->addRow(tr("名称："), EdtTitle);
    fields->addRow(tr("备注："), MmoDesc);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(BtnSave);
    buttons->addWidget(BtnSaveAndNew);
    buttons->addWidget(BtnClose);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(fields);
    layout->addLayout(buttons);
    resize(420, 260);

    // The dialog closes with accept only when the save went through; on refusal or failure it
    // stays open with the fields as typed.
    connect(BtnSave, &QPushButton::clicked, this, [this] {
        if (SaveGroup()) {
            accept();
        }
    });
    connect(BtnSaveAndNew, &QPushButton::clicked, this, [this] {
        if (!SaveGroup()) {
            return;
        }
        // The next save makes another group in the same book.
        mode_ = gmNew;
        // Without a held group, SaveGroup builds a fresh one; book_ is kept, so the resolved book
        // is reused.
        group_.reset();
        EdtTitle->clear();
        MmoDesc->clear();
        EdtTitle->setFocus();
    });
    connect(BtnClose, &QPushButton::clicked, this, &QDialog::reject);
}

TfrmContactGroupEdit::~TfrmContactGroupEdit() = default;

void TfrmContactGroupEdit::SetGroupRow(const RContactNode* row) {
    groupRow_ = row != nullptr ? std::optional<RContactNode>(*row) : std::nullopt;
}

void TfrmContactGroupEdit::showEvent(QShowEvent* event) {
    TfrmBaseEditForm::showEvent(event);
    // Runs after the base handling on every show, so each show reloads from the current row and
    // mode and clears what an earlier show left.
    Prepare();
}

void TfrmContactGroupEdit::Prepare() {
    group_.reset();
    book_.reset();
    EdtTitle->clear();
    MmoDesc->clear();
    // Without a connection the fields stay empty and book_ stays null, so SaveGroup later refuses.
    if (!app_.HasConnection()) {
        return;
    }
    const QString owner = app_.CurrentUserId;
    RunCommand(this, [&] {
        AdbManager& manager = *app_.AdbManager();
        // For a group row, the group is found by the row's load key among the current user's
        // groups, and its book by the group's AddressBook id. For a book row, the book is found by
        // its load key. No row, another node type or a lookup that finds nothing falls back to the
        // user's default book.
        if (groupRow_ && groupRow_->NodeType == QLatin1String("1")) {
            group_ = manager.FindContactGroup({.ownerId = owner, .uniqueId = groupRow_->LoadKey});
            if (group_) {
                book_ = manager.FindAddressBook({.ecoId = group_->AddressBook});
            }
        } else if (groupRow_ && groupRow_->NodeType == QLatin1String("0")) {
            book_ = manager.FindAddressBook({.uniqueId = groupRow_->LoadKey});
        }
        if (!book_) {
            book_ = manager.GetDefaultAddressBook(owner, owner);
        }
    });
    // Only edit mode shows the stored name and description; a new group starts blank even when the
    // row is a group.
    if (mode_ == gmEdit && group_) {
        EdtTitle->setText(group_->Title);
        MmoDesc->setPlainText(group_->Description);
    }
    EdtTitle->setFocus();
}

bool TfrmContactGroupEdit::SaveGroup() {
    const QString title = EdtTitle->text().trimmed();
    if (title.isEmpty()) {
        ShowInfo(this, tr("Please input group name."));
        EdtTitle->setFocus();
        return false;
    }
    // Refused with no message when there is no connection, when edit mode found no group, or when
    // no book was resolved.
    if (!app_.HasConnection() || (mode_ == gmEdit && !group_) || !book_) {
        return false;
    }
    return RunCommand(this, [&] {
        const TBusyCursor busy;
        TTransactionGuard transaction(app_.Factory()->Database());
        std::unique_ptr<TContactGroup> made;
        TContactGroup* group = group_.get();
        // Any mode but edit makes a new group here, owned by made until after the commit.
        if (mode_ != gmEdit) {
            // A book made just now for the member is stored with its first group.
            if (!app_.AdbManager()->FindAddressBook({.ecoId = book_->ECO_ID})) {
                book_->Save();
            }
            made = std::make_unique<TContactGroup>();
            made->SetFactory(app_.Factory());
            made->AddressBook = book_->ECO_ID;
            group = made.get();
        }
        group->Title = title;
        group->Description = MmoDesc->toPlainText();
        group->Owner = app_.CurrentUserId;
        // Owner and modified time are set on every save, both edit and new.
        group->Modified = QDateTime::currentDateTime();
        group->Save();
        if (made) {
            // Counted on the book as stored now.
            if (auto book = app_.AdbManager()->FindAddressBook({.ecoId = book_->ECO_ID})) {
                book->GroupCount += 1;
                book->Save();
            }
        }
        transaction.Commit();
        // These updates follow the commit, so a throw in any earlier step leaves savedGroupId_,
        // savedCount_ and group_ unchanged.
        savedGroupId_ = group->ECO_ID;
        ++savedCount_;
        if (made) {
            // The new group is the one the dialog holds now.
            group_ = std::move(made);
        }
    });
}

} // namespace tavlo::ui
