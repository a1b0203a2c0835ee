#pragma once

#include "addressbook/adb_manager.h"
#include "ui/widgets/base_form.h"

#include <memory>
#include <optional>

class QLineEdit;
class QPlainTextEdit;
class QPushButton;

namespace tavlo {
class TavloApplication;
}

namespace tavlo::ui {

// The group dialog of the Contacts module (TfrmContactGroupEdit): a new
// group in the book (mode 1), or the chosen group's name and description
// (mode 2).
class TfrmContactGroupEdit : public TfrmBaseEditForm {
    Q_OBJECT
public:
    enum TMode { gmNew = 1, gmEdit = 2 };

    explicit TfrmContactGroupEdit(TavloApplication& app, QWidget* parent = nullptr);
    ~TfrmContactGroupEdit() override;

    void SetMode(int mode) { mode_ = mode; }
    int Mode() const noexcept { return mode_; }
    void SetOwnerFrame(QWidget* frame) { ownerFrame_ = frame; }
    // The group-tree row the dialog works on (copied; none for the member's book).
    void SetGroupRow(const RContactNode* row);
    // Stores the fields as the dialog's mode says; false when refused or failed.
    bool SaveGroup();
    // The ECO_ID of the group saved last ("" before any save).
    const QString& SavedGroupId() const noexcept { return savedGroupId_; }
    // How many groups the dialog stored.
    int SavedCount() const noexcept { return savedCount_; }

    QLineEdit* EdtTitle = nullptr;
    QPlainTextEdit* MmoDesc = nullptr;
    QPushButton* BtnSave = nullptr;
    QPushButton* BtnSaveAndNew = nullptr;
    QPushButton* BtnClose = nullptr;

    static constexpr int kTitleMaxLength = 100;
    static constexpr int kDescMaxLength = 500;

protected:
    void showEvent(QShowEvent* event) override;

private:
    // Reads the edited group or the target book for the row, and fills the fields.
    void Prepare();

    TavloApplication& app_;
    QWidget* ownerFrame_ = nullptr;
    int mode_ = gmNew;
    std::optional<RContactNode> groupRow_;
    std::unique_ptr<TContactGroup> group_;
    std::unique_ptr<TAddressBook> book_;
    QString savedGroupId_;
    int savedCount_ = 0;
};

} // namespace tavlo::ui
