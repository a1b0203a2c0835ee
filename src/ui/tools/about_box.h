#pragma once

#include "ui/widgets/base_form.h"

class QLabel;
class QPushButton;

namespace tavlo::ui {

// The about box: product, version and the maker's links.
class TQelAbout : public TfrmBaseForm {
    Q_OBJECT
public:
    // productKind: the edition named in the title ("Desktop").
    explicit TQelAbout(const QString& productKind, QWidget* parent = nullptr);

    QLabel* LblTavlo = nullptr;
    QLabel* lblVersion = nullptr;
    QLabel* LblHomePage = nullptr;
    QLabel* LblSupport = nullptr;
    QPushButton* BtnOK = nullptr;

protected:
    void showEvent(QShowEvent* event) override;

private:
    QString productKind_;
    QString caption_;
};

} // namespace tavlo::ui
