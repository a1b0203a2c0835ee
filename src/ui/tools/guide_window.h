#pragma once

#include "ui/widgets/base_form.h"

#include <QString>
#include <QUrl>

class QPushButton;
class QTextBrowser;

namespace tavlo::ui {

// The user's guide installed with the program, for Help when its web page
// cannot be reached: the README with its pictures, links to the web handed
// to the desktop.
class TfrmGuide : public TfrmBaseForm {
    Q_OBJECT
public:
    explicit TfrmGuide(QWidget* parent = nullptr);

    // The guide's file: beside the program in the build, in share/ when
    // installed; empty when neither has it.
    static QString GuideFile();
    // Whether the guide was found and shown.
    bool HasGuide() const noexcept { return hasGuide_; }

    QTextBrowser* Browser = nullptr;
    QPushButton* BtnOnline = nullptr;
    QPushButton* BtnClose = nullptr;

Q_SIGNALS:
    // The web page was asked for once more.
    void OnlineRequested();

private:
    bool hasGuide_ = false;
};

} // namespace tavlo::ui
