#pragma once

#include "ui/widgets/base_form.h"

class QLabel;
class QPushButton;

namespace tavlo::ui {

// The about box: product, version and the maker's links.
class TQelAbout : public TfrmBaseForm {
    Q_OBJECT
public:
    explicit TQelAbout(QWidget* parent = nullptr);

    QLabel* LblTavlo = nullptr;
    QLabel* lblVersion = nullptr;
    QLabel* LblHomePage = nullptr;
    QLabel* LblSupport = nullptr;
    QPushButton* BtnOK = nullptr;

protected:
    void showEvent(QShowEvent* event) override;

private:
    QString caption_;
};

} // namespace tavlo::ui
