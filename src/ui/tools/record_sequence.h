#pragma once

#include "managers/sequence_numbers.h"
#include "ui/widgets/base_form.h"

class QPushButton;

namespace tavlo::ui {

// Renumbers the display order of every member's tasks on one click.
class TfrmUpdateSeqNo : public TfrmBaseForm {
    Q_OBJECT
public:
    explicit TfrmUpdateSeqNo(DbConnectionManager& connections, QWidget* parent = nullptr);

    QPushButton* BtnUpdateSeqNo = nullptr;

    // What the last run did (nothing is shown to the user).
    const TSeqNoOutcome& LastOutcome() const noexcept { return outcome_; }

public Q_SLOTS:
    void UpdateSeqNo();

Q_SIGNALS:
    void Updated();

private:
    DbConnectionManager& connections_;
    TSeqNoOutcome outcome_;
};

} // namespace tavlo::ui
