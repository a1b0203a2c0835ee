#pragma once

#include "ui/widgets/base_form.h"

#include <QUrl>

#include <functional>

class QLabel;
class QPushButton;

namespace tavlo::ui {

// The about box: product, version and the maker's links.
class TQelAbout : public TfrmBaseForm {
    Q_OBJECT
public:
    explicit TQelAbout(QWidget* parent = nullptr);

    // Opens a link's address; replaced by tests so that nothing is opened.
    static std::function<bool(const QUrl&)>& LinkOpener();
    static QString HomePage();
    static QString SupportPage();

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
