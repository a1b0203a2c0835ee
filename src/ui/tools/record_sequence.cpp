/*
 * One click runs UpdateRecordSeqNo on the given connections under a busy cursor, keeps the result
 * for LastOutcome and emits Updated. The connection manager is held by reference and must outlive
 * the window.
 */
#include "record_sequence.h"

#include <QGuiApplication>
#include <QHBoxLayout>
#include <QPushButton>

namespace tavlo::ui {

TfrmUpdateSeqNo::TfrmUpdateSeqNo(DbConnectionManager& connections, QWidget* parent)
    : TfrmBaseForm(parent)
    , connections_(connections) {
    setObjectName(QStringLiteral("TfrmUpdateSeqNo"));
    setWindowTitle(tr("Update Record Sequence No"));
    BtnUpdateSeqNo = new QPushButton(tr("Update"), this);
    BtnUpdateSeqNo->setObjectName(QStringLiteral("BtnUpdateSeqNo"));
    // Keeps the only button from becoming the dialog's default when it gets the focus.
    BtnUpdateSeqNo->setAutoDefault(false);
    auto* layout = new QHBoxLayout(this);
    layout->addStretch();
    layout->addWidget(BtnUpdateSeqNo);
    layout->addStretch();
    connect(BtnUpdateSeqNo, &QPushButton::clicked, this, &TfrmUpdateSeqNo::UpdateSeqNo);
}

void TfrmUpdateSeqNo::UpdateSeqNo() {
    const TBusyCursor busy;
    // The passes report failures in the outcome, never by raising.
    outcome_ = UpdateRecordSeqNo(connections_);
    Q_EMIT Updated();
}

} // namespace tavlo::ui
