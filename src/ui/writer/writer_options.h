#pragma once

#include "ui/widgets/base_form.h"

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLineEdit;
class QSpinBox;
class QStackedWidget;
class QTreeWidget;

namespace tavlo {
class TQelParams;
}

namespace tavlo::ui {

// The writer's options: what to ask before saving, the proxy and when
// imported files are linked instead of copied. Loaded on show, stored on OK.
class TfrmWriterOptions : public TfrmBaseForm {
    Q_OBJECT
public:
    // settings: the preferences it shows and saves; none leaves every field
    // at its default and saves nothing.
    explicit TfrmWriterOptions(TQelParams* settings, QWidget* parent = nullptr);

    QTreeWidget* JvPageListTreeView = nullptr;
    QStackedWidget* Pages = nullptr;
    QWidget* JvPageEditOptions = nullptr;
    QWidget* JvPageWebProxy = nullptr;
    QWidget* JvPageDocsOptions = nullptr;

    QCheckBox* ChkNeedTitle = nullptr;
    QCheckBox* ChkNeedCategory = nullptr;
    QCheckBox* ChkNeedTag = nullptr;
    QGroupBox* GrpAfterPublishing = nullptr;
    QCheckBox* ChkShowBlog = nullptr;

    QCheckBox* ChkUseProxy = nullptr;
    QComboBox* CbxProxyType = nullptr;
    QLineEdit* EdtProxyHost = nullptr;
    QLineEdit* EdtProxyPort = nullptr;
    QCheckBox* ChkProxyAuth = nullptr;
    QLineEdit* EdtProxyUser = nullptr;
    QLineEdit* EdtProxyPassword = nullptr;

    QSpinBox* SpnImportLinkSize = nullptr;

    QPushButton* BtnOK = nullptr;
    QPushButton* BtnCancel = nullptr;

public Q_SLOTS:
    // Stores the values and closes.
    void accept() override;

protected:
    void showEvent(QShowEvent* event) override;

private:
    void LoadValues();
    void ShowProxyValues(int type);
    void UpdateProxyControls();
    TQelParams* Params() const noexcept { return settings_; }

    TQelParams* settings_;
    int shownProxyType_ = -1;
    // As shown on load: an untouched box keeps the language's choice.
    bool shownBlog_ = false;
};

} // namespace tavlo::ui
