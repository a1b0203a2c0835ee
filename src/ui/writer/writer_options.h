#pragma once

#include "ui/widgets/base_form.h"

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLineEdit;
class QSpinBox;
class QStackedWidget;
class QTreeWidget;

namespace tavlo::ui {

// The writer's options: what to ask before saving, the proxy and when
// imported files are linked instead of copied. Loaded on show, stored on OK.
class TfrmWriterOptions : public TfrmBaseForm {
    Q_OBJECT
public:
    explicit TfrmWriterOptions(QWidget* parent = nullptr);

    QTreeWidget* JvPageListTreeView = nullptr;
    QStackedWidget* Pages = nullptr;
    QWidget* JvPageEditOptions = nullptr;
    QWidget* JvPageWebProxy = nullptr;
    QWidget* JvPageDocsOptions = nullptr;

    QCheckBox* ChkNeedTitle = nullptr;
    QCheckBox* ChkNeedCategory = nullptr;
    QCheckBox* ChkNeedTag = nullptr;
    QGroupBox* GrpAfterPublishing = nullptr;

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

    int shownProxyType_ = -1;
};

} // namespace tavlo::ui
