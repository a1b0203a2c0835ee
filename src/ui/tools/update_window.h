#pragma once

#include "core/update_check.h"
#include "ui/widgets/base_form.h"

class QLabel;
class QProgressBar;
class QPushButton;

namespace tavlo {
class TavloApplication;
}

namespace tavlo::ui {

// Asks the update server whether a newer version is published, downloads it
// with progress and opens it with the desktop's installer.
class TfrmUpdate : public TfrmBaseForm {
    Q_OBJECT
public:
    explicit TfrmUpdate(TavloApplication& app, QWidget* parent = nullptr);

    // The Global.ini whose [Update] Address is read when the window shows.
    QString GlobalIniFile() const;

    TUpdateChecker& Checker() noexcept { return checker_; }

    QLabel* LblProductName = nullptr;
    QLabel* LblYourVersion = nullptr;
    QLabel* LblWebVersion = nullptr;
    QLabel* LblCompany = nullptr;
    QLabel* LblHomepage = nullptr;
    QLabel* LblEmail = nullptr;
    QProgressBar* PrgDownload = nullptr;
    QPushButton* BBtUpdate = nullptr;
    QPushButton* BBtClose = nullptr;

Q_SIGNALS:
    // The installer was opened: the program must end now.
    void ProgramEndRequested();

public Q_SLOTS:
    // The whole check: read, compare, ask, download, install. True when the
    // installer was opened.
    bool RunUpdate();
    void reject() override;

protected:
    void showEvent(QShowEvent* event) override;

private:
    void ShowProductInfo(const TProductInfo& info);
    void ShowDownloadError(const QString& reason);
    // The data home, where the download goes.
    QString Home() const;

    TavloApplication& app_;
    TUpdateChecker checker_;
};

} // namespace tavlo::ui
