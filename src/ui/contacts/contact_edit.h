#pragma once

#include "addressbook/adb_manager.h"
#include "ui/widgets/base_form.h"

#include <QDate>
#include <QFrame>
#include <QHash>

#include <functional>
#include <memory>
#include <optional>

class QCheckBox;
class QDateEdit;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QTabWidget;

namespace tavlo {
class TavloApplication;
}

namespace tavlo::ui {

// A date that may be left out: a check box before the date (dtpBirthday,
// dtpAnniversary).
class TCheckedDateEdit : public QWidget {
    Q_OBJECT
public:
    explicit TCheckedDateEdit(QWidget* parent = nullptr);

    bool IsChecked() const;
    void SetChecked(bool on);
    QDate Date() const;
    void SetDate(const QDate& date);
    // Unchecked, today's date.
    void Clear();

    QCheckBox* Check = nullptr;
    QDateEdit* Edit = nullptr;

Q_SIGNALS:
    // The box was ticked or cleared, or the date changed.
    void Changed();
};

// The contact editor of the Contacts module (TfrmContactEdit): shows the
// contact focused in the list and edits it in place. States: Nothing (0)
// shows nothing, Showing (7) a contact, New (1) an empty contact being
// written, Editing (2) a shown contact being changed.
class TfrmContactEdit : public QFrame {
    Q_OBJECT
public:
    explicit TfrmContactEdit(TavloApplication& app, QWidget* parent = nullptr);
    ~TfrmContactEdit() override;

    void SetState(TEditorState state);
    TEditorState State() const noexcept { return state_; }
    bool Changed() const noexcept { return changed_; }
    void SetOwnerFrame(QWidget* frame) { ownerFrame_ = frame; }
    QWidget* OwnerFrame() const noexcept { return ownerFrame_; }
    // The group-tree row a new contact is filed under (copied; none clears).
    void SetGroupRow(const RContactNode* row);
    // The contact-list row the editor shows (copied; none clears).
    void SetContactRow(const RContactNode* row);
    const std::optional<RContactNode>& ContactRow() const noexcept { return contactRow_; }
    // Shows per state: New empties the fields; Showing and Editing load the
    // row's contact and fill them; Nothing empties them.
    void ShowContact();
    // Checks and stores the contact with all its e-mail, phone, IM and
    // address rows in one transaction; false when refused or failed (the
    // fields and the state stay).
    bool Save();
    // The contact shown or last saved; none in state New before its save.
    const TContact* Contact() const noexcept { return contact_.get(); }

    void SetStateChangedCallback(std::function<void()> callback) {
        stateChanged_ = std::move(callback);
    }
    void SetSavedCallback(std::function<void()> callback) { saved_ = std::move(callback); }

    // The phone numbers (by kind caption) and IM numbers (by slot) of the
    // contact as it was shown.
    const QHash<QString, QString>& ShownPhones() const noexcept { return shownPhones_; }
    const QHash<QString, QString>& ShownIMs() const noexcept { return shownIMs_; }

    // The caption of a phone kind: "W" "Working Phone", ...
    static QString PhoneKindCaption(const QString& kind);
    // True for a stored date that stands for no date.
    static bool IsEmptyDate(const QDateTime& value);

    QTabWidget* PgcContact = nullptr;
    QWidget* TabGeneral = nullptr;
    QWidget* TabDetail = nullptr;
    QLineEdit* txtFirstName = nullptr;
    QLineEdit* txtLastName = nullptr;
    QLineEdit* txtNickName = nullptr;
    QLineEdit* txtOrgName = nullptr;
    QLineEdit* txtJobTitle = nullptr;
    QLineEdit* txtUrl = nullptr;
    QLineEdit* txtEmail1 = nullptr;
    QLineEdit* txtPhoneWorking = nullptr;
    QLineEdit* txtPhoneMobile = nullptr;
    QLineEdit* txtPhoneFax = nullptr;
    QLineEdit* txtPhoneOther = nullptr;
    QLineEdit* txtIM1 = nullptr;
    QLineEdit* EdtCountryName = nullptr;
    QLineEdit* EdtProvinceName = nullptr;
    QLineEdit* EdtCityName = nullptr;
    QLineEdit* txtStreet = nullptr;
    QLineEdit* txtPostalCode = nullptr;
    TCheckedDateEdit* dtpBirthday = nullptr;
    TCheckedDateEdit* dtpAnniversary = nullptr;
    QLineEdit* txtEmail2 = nullptr;
    QLineEdit* txtEmail3 = nullptr;
    QLineEdit* txtIM2 = nullptr;
    QLineEdit* txtIM3 = nullptr;
    QGroupBox* GrpHome = nullptr;
    QLineEdit* EdtCountryNameHome = nullptr;
    QLineEdit* EdtProvinceNameHome = nullptr;
    QLineEdit* EdtCityNameHome = nullptr;
    QLineEdit* txtStreetHome = nullptr;
    QLineEdit* txtPostalCodeHome = nullptr;
    QLineEdit* txtPhoneHome = nullptr;
    QLineEdit* EdtChineseBirthday = nullptr;
    QPlainTextEdit* MmoDesc = nullptr;

    // The most the notes take.
    static constexpr int kNotesMaxLength = 1000;

private:
    void BuildControls();
    void ClearFields();
    void FillFields(const TContact& contact);
    // A change through a connected field: the shown contact is being edited.
    void FieldChanged();
    // Save's work inside the transaction; throws on failure.
    void StoreContact(TContact& contact);
    QLineEdit* PhoneField(const QString& kind) const;

    TavloApplication& app_;
    QWidget* ownerFrame_ = nullptr;
    TEditorState state_ = TEditorState::Nothing;
    bool changed_ = false;
    // Field changes count only while on: off while fields are filled.
    bool handlersOn_ = false;
    std::optional<RContactNode> groupRow_;
    std::optional<RContactNode> contactRow_;
    std::unique_ptr<TContact> contact_;
    std::unique_ptr<TAddressBook> book_;
    QHash<QString, QString> shownPhones_;
    QHash<QString, QString> shownIMs_;
    std::function<void()> stateChanged_;
    std::function<void()> saved_;
};

} // namespace tavlo::ui
