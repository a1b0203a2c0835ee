/*
 * The editor of one contact: a General tab, a Detail tab with a Home group box, a notes box, and
 * ticked date pickers for birthday and anniversary. ShowContact looks up the contact named by the
 * stored contact row through the address-book manager and fills the fields. Edits reach
 * FieldChanged, which switches a shown contact to Editing, sets changed_ and calls the
 * stateChanged_ callback. Save checks that a name is given, files a new contact under the stored
 * group-tree row or the default book, and writes the fields through StoreContact inside one
 * transaction. Parts are kept as fixed slots: e-mails and IMs by type "1" to "3", phones by the
 * six kinds, and one office ("W") and one home ("H") address.
 */
#include "contact_edit.h"

#include "core/sqlite_database.h"
#include "services/tavlo_application.h"
#include "ui/widgets/message_boxes.h"
#include "ui/widgets/run_command.h"

#include <QCheckBox>
#include <QDateEdit>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTabWidget>
#include <QVBoxLayout>

#include <array>

namespace tavlo::ui {

namespace {

// The phone kinds in the order a save writes them.
const std::array<const char*, 6> kPhoneKinds = {"W", "M", "F", "H", "V", "O"};
// The e-mail and IM slots of the editor.
constexpr int kSlots = 3;

QLineEdit* NewEdit(QWidget* parent, const char* name) {
    auto* edit = new QLineEdit(parent);
    edit->setObjectName(QLatin1String(name));
    return edit;
}

// A caption and its field in the grid, at the row and in the left (0) or
// right (1) half.
void Place(QGridLayout* grid, int row, int half, const QString& caption, QWidget* field,
           int span = 1) {
    // Half 0 uses grid columns 0 and 1 and half 1 uses columns 2 and 3. For example,
    // Place(general, 8, 0, ..., 3) puts the caption in column 0 and spreads the street field over
    // columns 1 to 3. The buddy lets the caption's mnemonic move focus to the field.
    auto* label = new QLabel(caption, grid->parentWidget());
    label->setBuddy(field);
    grid->addWidget(label, row, half * 2);
    grid->addWidget(field, row, half * 2 + 1, 1, span);
}

// Returns the first part the predicate accepts, or null when none does, including on an empty
// vector. The vector keeps ownership.
template <class Part, class Match>
Part* FindPart(std::vector<std::unique_ptr<Part>>& parts, Match match) {
    for (auto& part : parts) {
        if (match(*part)) {
            return part.get();
        }
    }
    return nullptr;
}

// The parts are held through unique_ptr, so the returned pointer stays valid when later push_backs
// reallocate the vector.
template <class Part> Part* AddPart(std::vector<std::unique_ptr<Part>>& parts) {
    parts.push_back(std::make_unique<Part>());
    return parts.back().get();
}

// Binds a part to its contact and stores it.
template <class Part> void StorePart(Part& part, const TContact& contact) {
    // A part that already has a factory keeps it. Modified is stamped with the current time on
    // every store, whether or not the value changed.
    part.Contact = contact.ECO_ID;
    if (!part.IsAttached()) {
        part.SetFactory(contact.Factory());
    }
    part.Modified = QDateTime::currentDateTime();
    part.Save();
}

} // namespace

// ------------------------------------------------------------ checked date

TCheckedDateEdit::TCheckedDateEdit(QWidget* parent)
    : QWidget(parent) {
    // A check box in front of a date edit: unticked means "no date", and the date edit is then
    // disabled.
    Check = new QCheckBox(this);
    Check->setObjectName(QStringLiteral("Check"));
    Edit = new QDateEdit(this);
    Edit->setObjectName(QStringLiteral("Edit"));
    Edit->setCalendarPopup(true);
    Edit->setDisplayFormat(QStringLiteral("yyyy-MM-dd"));
    Edit->setMinimumDate(QDate(1753, 1, 1));
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(Check);
    layout->addWidget(Edit, 1);
    // Focusing the widget focuses the date edit, which is what ShowContact's
    // dtpBirthday->setFocus() relies on.
    setFocusProxy(Edit);
    // Cleared before the signals are connected, so building the widget emits no Changed.
    Clear();
    connect(Check, &QCheckBox::toggled, this, [this](bool on) {
        Edit->setEnabled(on);
        Q_EMIT Changed();
    });
    connect(Edit, &QDateEdit::dateChanged, this, &TCheckedDateEdit::Changed);
}

bool TCheckedDateEdit::IsChecked() const {
    return Check->isChecked();
}

// Edit is enabled here as well as in the toggled handler, because setChecked with the value the
// box already has emits no toggled.
void TCheckedDateEdit::SetChecked(bool on) {
    Check->setChecked(on);
    Edit->setEnabled(on);
}

QDate TCheckedDateEdit::Date() const {
    return Edit->date();
}

void TCheckedDateEdit::SetDate(const QDate& date) {
    Edit->setDate(date);
}

// Unticked and showing today's date. After construction this can emit Changed through toggled or
// dateChanged; ShowContact calls it with handlersOn_ false, so FieldChanged ignores it.
void TCheckedDateEdit::Clear() {
    SetChecked(false);
    Edit->setDate(QDate::currentDate());
}

// ------------------------------------------------------------------ editor

TfrmContactEdit::TfrmContactEdit(TavloApplication& app, QWidget* parent)
    : QFrame(parent)
    , app_(app) {
    setObjectName(QStringLiteral("TfrmContactEdit"));
    BuildControls();
    // Starts in Nothing, so the tabs and notes are disabled, and ShowContact then clears the
    // fields and drops any contact.
    SetState(TEditorState::Nothing);
    ShowContact();
}

TfrmContactEdit::~TfrmContactEdit() = default;

void TfrmContactEdit::BuildControls() {
    PgcContact = new QTabWidget(this);
    PgcContact->setObjectName(QStringLiteral("PgcContact"));

    TabGeneral = new QWidget(PgcContact);
    TabGeneral->setObjectName(QStringLiteral("TabGeneral"));
    txtFirstName = NewEdit(TabGeneral, "txtFirstName");
    txtLastName = NewEdit(TabGeneral, "txtLastName");
    txtNickName = NewEdit(TabGeneral, "txtNickName");
    txtOrgName = NewEdit(TabGeneral, "txtOrgName");
    txtJobTitle = NewEdit(TabGeneral, "txtJobTitle");
    txtUrl = NewEdit(TabGeneral, "txtUrl");
    txtEmail1 = NewEdit(TabGeneral, "txtEmail1");
    txtPhoneWorking = NewEdit(TabGeneral, "txtPhoneWorking");
    txtPhoneMobile = NewEdit(TabGeneral, "txtPhoneMobile");
    txtPhoneFax = NewEdit(TabGeneral, "txtPhoneFax");
    txtPhoneOther = NewEdit(TabGeneral, "txtPhoneOther");
    txtIM1 = NewEdit(TabGeneral, "txtIM1");
    EdtCountryName = NewEdit(TabGeneral, "EdtCountryName");
    EdtProvinceName = NewEdit(TabGeneral, "EdtProvinceName");
    EdtCityName = NewEdit(TabGeneral, "EdtCityName");
    txtStreet = NewEdit(TabGeneral, "txtStreet");
    txtPostalCode = NewEdit(TabGeneral, "txtPostalCode");
    // Four columns of caption and field pairs; only the two field columns stretch.
    auto* general = new QGridLayout(TabGeneral);
    general->setColumnStretch(1, 1);
    general->setColumnStretch(3, 1);
    Place(general, 0, 0, tr("First name:"), txtFirstName);
    Place(general, 0, 1, tr("Last name:"), txtLastName);
    Place(general, 1, 0, tr("Nick name:"), txtNickName);
    Place(general, 1, 1, tr("Organization:"), txtOrgName);
    Place(general, 2, 0, tr("Job Title:"), txtJobTitle);
    Place(general, 2, 1, tr("Homepage:"), txtUrl);
    Place(general, 3, 0, tr("Email 1:"), txtEmail1);
    Place(general, 3, 1, tr("IM 1:"), txtIM1);
    Place(general, 4, 0, tr("Office tel:"), txtPhoneWorking);
    Place(general, 4, 1, tr("Mobile:"), txtPhoneMobile);
    Place(general, 5, 0, tr("Fax:"), txtPhoneFax);
    Place(general, 5, 1, tr("Other tel:"), txtPhoneOther);
    Place(general, 6, 0, tr("Country / District:"), EdtCountryName);
    Place(general, 6, 1, tr("Province/State:"), EdtProvinceName);
    Place(general, 7, 0, tr("City:"), EdtCityName);
    Place(general, 7, 1, tr("Postal code:"), txtPostalCode);
    Place(general, 8, 0, tr("Street:"), txtStreet, 3);
    // The empty stretching row keeps the fields packed at the top of the tab.
    general->setRowStretch(9, 1);
    PgcContact->addTab(TabGeneral, tr("General"));

    TabDetail = new QWidget(PgcContact);
    TabDetail->setObjectName(QStringLiteral("TabDetail"));
    dtpBirthday = new TCheckedDateEdit(TabDetail);
    dtpBirthday->setObjectName(QStringLiteral("dtpBirthday"));
    dtpAnniversary = new TCheckedDateEdit(TabDetail);
    dtpAnniversary->setObjectName(QStringLiteral("dtpAnniversary"));
    txtEmail2 = NewEdit(TabDetail, "txtEmail2");
    txtEmail3 = NewEdit(TabDetail, "txtEmail3");
    txtIM2 = NewEdit(TabDetail, "txtIM2");
    txtIM3 = NewEdit(TabDetail, "txtIM3");
    GrpHome = new QGroupBox(tr("Home"), TabDetail);
    GrpHome->setObjectName(QStringLiteral("GrpHome"));
    EdtCountryNameHome = NewEdit(GrpHome, "EdtCountryNameHome");
    EdtProvinceNameHome = NewEdit(GrpHome, "EdtProvinceNameHome");
    EdtCityNameHome = NewEdit(GrpHome, "EdtCityNameHome");
    txtStreetHome = NewEdit(GrpHome, "txtStreetHome");
    txtPostalCodeHome = NewEdit(GrpHome, "txtPostalCodeHome");
    txtPhoneHome = NewEdit(GrpHome, "txtPhoneHome");
    EdtChineseBirthday = NewEdit(GrpHome, "EdtChineseBirthday");
    auto* home = new QGridLayout(GrpHome);
    home->setColumnStretch(1, 1);
    home->setColumnStretch(3, 1);
    Place(home, 0, 0, tr("Country/District:"), EdtCountryNameHome);
    Place(home, 0, 1, tr("Province/State:"), EdtProvinceNameHome);
    Place(home, 1, 0, tr("City:"), EdtCityNameHome);
    Place(home, 1, 1, tr("Postal Code:"), txtPostalCodeHome);
    Place(home, 2, 0, tr("Street:"), txtStreetHome, 3);
    Place(home, 3, 0, tr("Home tel:"), txtPhoneHome);
    Place(home, 3, 1, tr("Chinese Birthday:"), EdtChineseBirthday);
    auto* detail = new QGridLayout(TabDetail);
    detail->setColumnStretch(1, 1);
    detail->setColumnStretch(3, 1);
    Place(detail, 0, 0, tr("Birthday:"), dtpBirthday);
    Place(detail, 0, 1, tr("Anniversary:"), dtpAnniversary);
    Place(detail, 1, 0, tr("Email 2:"), txtEmail2);
    Place(detail, 1, 1, tr("Email 3:"), txtEmail3);
    Place(detail, 2, 0, tr("IM 2:"), txtIM2);
    Place(detail, 2, 1, tr("IM 3:"), txtIM3);
    detail->addWidget(GrpHome, 3, 0, 1, 4);
    detail->setRowStretch(4, 1);
    PgcContact->addTab(TabDetail, tr("Detail"));

    auto* notesLabel = new QLabel(tr("Notes:"), this);
    MmoDesc = new QPlainTextEdit(this);
    MmoDesc->setObjectName(QStringLiteral("MmoDesc"));
    notesLabel->setBuddy(MmoDesc);
    // Tab leaves the notes box instead of typing a tab character.
    MmoDesc->setTabChangesFocus(true);
    MmoDesc->setMaximumHeight(120);
    // At most kNotesMaxLength characters, as a single-line field would keep.
    connect(MmoDesc, &QPlainTextEdit::textChanged, this, [this] {
        const QString text = MmoDesc->toPlainText();
        // A typed or pasted text over the limit is cut to its first kNotesMaxLength characters.
        // The blocker keeps setPlainText from re-entering this handler and from firing
        // FieldChanged a second time; FieldChanged still runs once for the original change.
        if (text.size() > kNotesMaxLength) {
            const QSignalBlocker quiet(MmoDesc);
            MmoDesc->setPlainText(text.left(kNotesMaxLength));
            MmoDesc->moveCursor(QTextCursor::End);
        }
    });

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(6, 6, 6, 6);
    layout->addWidget(PgcContact, 1);
    layout->addWidget(notesLabel);
    layout->addWidget(MmoDesc);

    // Changes that make a shown contact one being edited. "Other tel:",
    // "Home tel:" and the place names are saved too, but do not switch.
    for (QLineEdit* edit :
         {txtFirstName,  txtLastName,     txtNickName,       txtOrgName,  txtJobTitle,
          txtEmail1,     txtEmail2,       txtEmail3,         txtIM1,      txtIM2,
          txtIM3,        txtPhoneWorking, txtPhoneMobile,    txtPhoneFax, txtStreet,
          txtPostalCode, txtStreetHome,   txtPostalCodeHome, txtUrl,      EdtChineseBirthday}) {
        // The loop's list leaves out txtPhoneOther, txtPhoneHome and the country, province and
        // city edits, so typing in those does not mark the contact as changed.
        connect(edit, &QLineEdit::textChanged, this, &TfrmContactEdit::FieldChanged);
    }
    connect(dtpBirthday, &TCheckedDateEdit::Changed, this, &TfrmContactEdit::FieldChanged);
    connect(dtpAnniversary, &TCheckedDateEdit::Changed, this, &TfrmContactEdit::FieldChanged);
    connect(MmoDesc, &QPlainTextEdit::textChanged, this, &TfrmContactEdit::FieldChanged);
}

// Any kind other than the six known ones is returned unchanged. The captions are the keys of
// shownPhones_, so ShowContact and StoreContact both go through this function to stay consistent.
QString TfrmContactEdit::PhoneKindCaption(const QString& kind) {
    if (kind == QLatin1String("M")) {
        return tr("Mobile");
    }
    if (kind == QLatin1String("W")) {
        return tr("Working Phone");
    }
    if (kind == QLatin1String("F")) {
        return tr("Fax Phone");
    }
    if (kind == QLatin1String("H")) {
        return tr("Home Phone");
    }
    if (kind == QLatin1String("V")) {
        return tr("Video Phone");
    }
    if (kind == QLatin1String("O")) {
        return tr("Other Phone");
    }
    return kind;
}

// Invalid values, and any of three fixed dates, count as no date, and FillFields then leaves the
// picker unticked.
bool TfrmContactEdit::IsEmptyDate(const QDateTime& value) {
    if (!value.isValid()) {
        return true;
    }
    const QDate date = value.date();
    return date == QDate(1899, 12, 30) || date == QDate(1900, 1, 1) || date == QDate(1, 1, 1);
}

// Any unknown kind also gives null, and callers then leave that kind's number untouched.
QLineEdit* TfrmContactEdit::PhoneField(const QString& kind) const {
    if (kind == QLatin1String("W")) {
        return txtPhoneWorking;
    }
    if (kind == QLatin1String("M")) {
        return txtPhoneMobile;
    }
    if (kind == QLatin1String("F")) {
        return txtPhoneFax;
    }
    if (kind == QLatin1String("H")) {
        return txtPhoneHome;
    }
    if (kind == QLatin1String("O")) {
        return txtPhoneOther;
    }
    return nullptr; // "V" has no field
}

// Only Nothing disables the tabs and the notes box. The stateChanged_ callback is not called from
// here.
void TfrmContactEdit::SetState(TEditorState state) {
    state_ = state;
    const bool shown = state != TEditorState::Nothing;
    PgcContact->setEnabled(shown);
    MmoDesc->setEnabled(shown);
}

void TfrmContactEdit::SetGroupRow(const RContactNode* row) {
    // The row is copied, so the editor does not depend on the lifetime of the tree's storage; a
    // null row clears it.
    groupRow_ = row != nullptr ? std::optional<RContactNode>(*row) : std::nullopt;
}

void TfrmContactEdit::SetContactRow(const RContactNode* row) {
    contactRow_ = row != nullptr ? std::optional<RContactNode>(*row) : std::nullopt;
}

void TfrmContactEdit::ClearFields() {
    // findChildren searches recursively, so both tabs and the Home group box are covered.
    for (QLineEdit* edit : findChildren<QLineEdit*>()) {
        // The date editors' own line edits are not fields of their own.
        if (qobject_cast<QDateEdit*>(edit->parentWidget()) == nullptr) {
            edit->clear();
        }
    }
    dtpBirthday->Clear();
    dtpAnniversary->Clear();
    MmoDesc->clear();
}

void TfrmContactEdit::ShowContact() {
    // Handlers are off while the fields are cleared and refilled, so loading does not count as an
    // edit. The two early returns for states other than New leave them off.
    handlersOn_ = false;
    shownPhones_.clear();
    shownIMs_.clear();
    ClearFields();
    changed_ = false;
    // A new contact is not looked up: the fields stay empty and handlers are switched back on at
    // once.
    if (state_ == TEditorState::New) {
        contact_.reset();
        book_.reset();
        PgcContact->setCurrentWidget(TabGeneral);
        txtFirstName->setFocus();
        handlersOn_ = true;
        return;
    }
    if (state_ != TEditorState::Showing && state_ != TEditorState::Editing) {
        contact_.reset();
        book_.reset();
        return;
    }
    std::unique_ptr<TContact> found;
    // A lookup needs a contact row, a connection and a non-blank LoadKey. The book is fetched only
    // when the contact was found and the row names a book.
    if (contactRow_ && app_.HasConnection() && !contactRow_->LoadKey.trimmed().isEmpty()) {
        RunCommand(this, [&] {
            found = app_.AdbManager()->FindContact(
                {.ownerId = app_.CurrentUserId, .uniqueId = contactRow_->LoadKey});
            if (found && !contactRow_->BookKey.trimmed().isEmpty()) {
                book_ = app_.AdbManager()->FindAddressBook({.ecoId = contactRow_->BookKey});
            }
        });
    }
    if (!found) {
        // Gone meanwhile, or never there: nothing to show.
        contact_.reset();
        SetState(TEditorState::Nothing);
        return;
    }
    contact_ = std::move(found);
    // Only the first number of each kind is recorded. For example, with two "M" phones, only the
    // first is kept under the Mobile caption. StoreContact reads these to learn which display slot
    // each kind held.
    for (const auto& phone : contact_->Phones) {
        const QString caption = PhoneKindCaption(phone->PhoneType);
        if (!shownPhones_.contains(caption)) {
            shownPhones_.insert(caption, phone->PhoneNumber);
        }
    }
    for (const auto& im : contact_->IMs) {
        if (!shownIMs_.contains(im->IMType)) {
            shownIMs_.insert(im->IMType, im->IMNo);
        }
    }
    FillFields(*contact_);
    // When editing, focus stays on the Detail tab if that tab is current; otherwise the General
    // tab is brought forward.
    if (state_ == TEditorState::Editing) {
        if (PgcContact->currentWidget() == TabDetail) {
            dtpBirthday->setFocus();
        } else {
            PgcContact->setCurrentWidget(TabGeneral);
            txtFirstName->setFocus();
        }
    }
    handlersOn_ = true;
}

// Runs after ClearFields, so a field with no matching part stays empty. Notes longer than the
// limit are cut on display.
void TfrmContactEdit::FillFields(const TContact& contact) {
    txtFirstName->setText(contact.FirstName);
    txtLastName->setText(contact.LastName);
    txtOrgName->setText(contact.OrgName);
    txtJobTitle->setText(contact.JobTitle);
    txtUrl->setText(contact.Url);
    txtNickName->setText(contact.NickName);
    MmoDesc->setPlainText(contact.Note.left(kNotesMaxLength));
    EdtChineseBirthday->setText(contact.ChineseBirthday);
    const auto showDate = [](TCheckedDateEdit* picker, const QDateTime& value) {
        if (IsEmptyDate(value)) {
            picker->Clear();
        } else {
            picker->SetDate(value.date());
            picker->SetChecked(true);
        }
    };
    showDate(dtpBirthday, contact.Birthday);
    showDate(dtpAnniversary, contact.Aniversary);

    QLineEdit* const emails[kSlots] = {txtEmail1, txtEmail2, txtEmail3};
    QLineEdit* const ims[kSlots] = {txtIM1, txtIM2, txtIM3};
    // Slot n shows the first e-mail and the first IM whose type is the string "n". Types outside
    // "1" to "3" are not shown.
    for (int slot = 1; slot <= kSlots; ++slot) {
        const QString type = QString::number(slot);
        for (const auto& email : contact.Emails) {
            if (email->EmailType == type) {
                emails[slot - 1]->setText(email->Address);
                break;
            }
        }
        for (const auto& im : contact.IMs) {
            if (im->IMType == type) {
                ims[slot - 1]->setText(im->IMNo);
                break;
            }
        }
    }
    for (const char* kind : kPhoneKinds) {
        QLineEdit* field = PhoneField(QLatin1String(kind));
        if (field == nullptr) {
            continue;
        }
        for (const auto& phone : contact.Phones) {
            if (phone->PhoneType == QLatin1String(kind)) {
                field->setText(phone->PhoneNumber);
                break;
            }
        }
    }
    // A phone shown in slot 1, 2 or 3 is the office, mobile or fax number.
    QLineEdit* const shown[kSlots] = {txtPhoneWorking, txtPhoneMobile, txtPhoneFax};
    // This runs after the per-kind fill, so a displayed phone takes over the field of its slot.
    // For example, a home phone with IsDisplay set and DisplayOrder 2 appears in the Mobile field,
    // replacing the mobile number there.
    for (const auto& phone : contact.Phones) {
        if (phone->IsDisplay && phone->DisplayOrder >= 1 && phone->DisplayOrder <= kSlots &&
            !phone->PhoneNumber.isEmpty()) {
            shown[phone->DisplayOrder - 1]->setText(phone->PhoneNumber);
        }
    }
    // Only office and home addresses are shown. When two addresses share a type, the later one
    // overwrites the earlier.
    for (const auto& address : contact.Addresses) {
        const bool office = address->AddressType == QLatin1String("W");
        if (!office && address->AddressType != QLatin1String("H")) {
            continue;
        }
        (office ? EdtCountryName : EdtCountryNameHome)->setText(address->Country);
        (office ? EdtProvinceName : EdtProvinceNameHome)->setText(address->Province);
        (office ? EdtCityName : EdtCityNameHome)->setText(address->City);
        (office ? txtStreet : txtStreetHome)->setText(address->StreetAddress);
        (office ? txtPostalCode : txtPostalCodeHome)->setText(address->PostalCode);
    }
}

void TfrmContactEdit::FieldChanged() {
    // Ignored while ShowContact fills the fields. A new contact stays New rather than becoming
    // Editing.
    if (!handlersOn_) {
        return;
    }
    if (state_ != TEditorState::New) {
        SetState(TEditorState::Editing);
    }
    changed_ = true;
    if (stateChanged_) {
        stateChanged_();
    }
}

bool TfrmContactEdit::Save() {
    // A first or a last name is required; whitespace alone does not count.
    if (txtFirstName->text().trimmed().isEmpty() && txtLastName->text().trimmed().isEmpty()) {
        ShowInfo(this, tr("Pleae input first name or last name."));
        PgcContact->setCurrentWidget(TabGeneral);
        txtFirstName->setFocus();
        return false;
    }
    // Without a connection, or with no loaded contact outside New, this fails without a message.
    if (!app_.HasConnection() || (state_ != TEditorState::New && !contact_)) {
        return false;
    }
    const bool stored = RunCommand(this, [this] {
        const TBusyCursor busy;
        AdbManager& manager = *app_.AdbManager();
        const QString owner = app_.CurrentUserId;
        std::unique_ptr<TContact> made;
        TContact* contact = contact_.get();
        // The contact, its parts and the count change are committed together by the single Commit
        // after them.
        TTransactionGuard transaction(app_.Factory()->Database());
        if (state_ == TEditorState::New) {
            // Filed under the group-tree row: its book, or its group and book.
            QString bookId;
            QString groupId;
            // NodeType "0" marks a book row whose EcoId is the book. "1" marks a group row, looked
            // up by LoadKey, that gives both the group and its book. Any other row, or none, falls
            // through to the default book.
            if (groupRow_ && groupRow_->NodeType == QLatin1String("0")) {
                bookId = groupRow_->EcoId;
            } else if (groupRow_ && groupRow_->NodeType == QLatin1String("1")) {
                if (auto group = manager.FindContactGroup(
                        {.ownerId = owner, .uniqueId = groupRow_->LoadKey})) {
                    groupId = group->ECO_ID;
                    bookId = group->AddressBook;
                }
            }
            if (bookId.trimmed().isEmpty()) {
                // The default book is saved first if it is not stored yet, so the new contact
                // points at a book that exists.
                auto book = manager.GetDefaultAddressBook(owner, owner);
                if (!manager.FindAddressBook({.ecoId = book->ECO_ID})) {
                    book->Save();
                }
                bookId = book->ECO_ID;
            }
            made = std::make_unique<TContact>();
            made->SetFactory(app_.Factory());
            made->AddressBook = bookId;
            made->ContactGroup = groupId;
            // made owns the new contact until the commit; contact_ is replaced only after Commit.
            contact = made.get();
        } else if (auto stored =
                       manager.FindContact({.ownerId = owner, .uniqueId = contact->UniqueID})) {
            // The editor does not file contacts: a drop on a group since it
            // was shown stands.
            contact->ContactGroup = stored->ContactGroup;
            // Both values are reread from the stored row, so a drop onto another group or book
            // made elsewhere since ShowContact is not overwritten by the editor's copy.
            contact->AddressBook = stored->AddressBook;
        }
        StoreContact(*contact);
        // Only a new contact raises its book's and group's counts, by one.
        if (made) {
            manager.ChangeContactCounts(made->AddressBook, made->ContactGroup, +1);
        }
        transaction.Commit();
        if (made) {
            contact_ = std::move(made);
        }
    });
    if (!stored) {
        return false;
    }
    // The callback runs only after a successful store.
    changed_ = false;
    if (saved_) {
        saved_();
    }
    return true;
}

// Every slot and kind is written, even when its field is empty: a blank field gives a part with an
// empty value, not a removed part.
void TfrmContactEdit::StoreContact(TContact& contact) {
    const QDateTime now = QDateTime::currentDateTime();
    contact.FirstName = txtFirstName->text().trimmed();
    contact.LastName = txtLastName->text().trimmed();
    // Only a ticked date is taken; a cleared box leaves the stored one.
    if (dtpBirthday->IsChecked()) {
        contact.Birthday = QDateTime(dtpBirthday->Date(), QTime(0, 0));
    }
    if (dtpAnniversary->IsChecked()) {
        contact.Aniversary = QDateTime(dtpAnniversary->Date(), QTime(0, 0));
    }
    contact.NickName = txtNickName->text().trimmed();
    contact.Note = MmoDesc->toPlainText();
    contact.Url = txtUrl->text().trimmed();
    contact.OrgName = txtOrgName->text().trimmed();
    contact.JobTitle = txtJobTitle->text().trimmed();
    contact.Modified = now;
    contact.ChineseBirthday = EdtChineseBirthday->text().trimmed();
    contact.Owner = app_.CurrentUserId;
    // The contact row first: a new one gets its id for the parts.
    if (!contact.IsAttached()) {
        contact.SetFactory(app_.Factory());
    }

    // A missing e-mail slot is created as displayed, in order of its slot, and primary only for
    // slot 1. An existing part keeps its flags and only takes the new address.
    QLineEdit* const emails[kSlots] = {txtEmail1, txtEmail2, txtEmail3};
    for (int slot = 1; slot <= kSlots; ++slot) {
        const QString type = QString::number(slot);
        TContactEmail* email =
            FindPart(contact.Emails, [&](const TContactEmail& e) { return e.EmailType == type; });
        if (email == nullptr) {
            email = AddPart(contact.Emails);
            email->EmailType = type;
            email->DisplayOrder = slot;
            email->IsDisplay = true;
            email->IsPrimary = slot == 1;
        }
        email->Address = emails[slot - 1]->text().trimmed();
        StorePart(*email, contact);
    }

    // Office, mobile and fax are the numbers shown in slots 1, 2 and 3.
    QLineEdit* const slotFields[kSlots] = {txtPhoneWorking, txtPhoneMobile, txtPhoneFax};
    // Parts are added for all six kinds. For "V" there is no field, so a new "V" part gets no
    // number and an existing one keeps its number.
    for (const char* kind : kPhoneKinds) {
        const QString type = QLatin1String(kind);
        TContactPhone* phone =
            FindPart(contact.Phones, [&](const TContactPhone& p) { return p.PhoneType == type; });
        if (phone == nullptr) {
            phone = AddPart(contact.Phones);
            phone->PhoneType = type;
        }
        if (QLineEdit* field = PhoneField(type)) {
            phone->PhoneNumber = field->text().trimmed();
        }
        // The number this kind had when shown (a new phone: its own number).
        const QString caption = PhoneKindCaption(type);
        const QString shown =
            shownPhones_.contains(caption) ? shownPhones_.value(caption) : phone->PhoneNumber;
        // The first slot field whose text equals the kind's shown number gives the slot. For
        // example, a home phone shown as 123 in the Mobile field keeps slot 2 while that field
        // still reads 123. An empty shown number never takes a slot.
        int slot = 0;
        for (int s = 1; s <= kSlots && slot == 0 && !shown.isEmpty(); ++s) {
            if (shown == slotFields[s - 1]->text().trimmed()) {
                slot = s;
            }
        }
        phone->IsDisplay = slot > 0;
        phone->DisplayOrder = slot;
        StorePart(*phone, contact);
    }

    QLineEdit* const ims[kSlots] = {txtIM1, txtIM2, txtIM3};
    for (int slot = 1; slot <= kSlots; ++slot) {
        const QString type = QString::number(slot);
        TContactIM* im =
            FindPart(contact.IMs, [&](const TContactIM& i) { return i.IMType == type; });
        if (im == nullptr) {
            im = AddPart(contact.IMs);
            im->IMType = type;
        }
        // Every IM slot is marked displayed, in the order of its slot.
        im->IMNo = ims[slot - 1]->text().trimmed();
        im->IsDisplay = true;
        im->DisplayOrder = slot;
        StorePart(*im, contact);
    }

    // The office address is written first, then the home one; both are marked primary and
    // displayed.
    for (const bool office : {true, false}) {
        const QString type = office ? QStringLiteral("W") : QStringLiteral("H");
        TContactAddress* address = FindPart(
            contact.Addresses, [&](const TContactAddress& a) { return a.AddressType == type; });
        if (address == nullptr) {
            address = AddPart(contact.Addresses);
            address->AddressType = type;
        }
        address->PostalCode = (office ? txtPostalCode : txtPostalCodeHome)->text().trimmed();
        address->StreetAddress = (office ? txtStreet : txtStreetHome)->text().trimmed();
        address->Country = (office ? EdtCountryName : EdtCountryNameHome)->text().trimmed();
        address->Province = (office ? EdtProvinceName : EdtProvinceNameHome)->text().trimmed();
        address->City = (office ? EdtCityName : EdtCityNameHome)->text().trimmed();
        address->IsPrimary = true;
        address->IsDisplay = true;
        StorePart(*address, contact);
    }

    // The contact row itself is saved last, after all its parts.
    contact.Save();
}

} // namespace tavlo::ui
