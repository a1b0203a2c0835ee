/*
 * Builds the status frame of one publishing run and the window that owns that run. Start takes the
 * thread, connects its progress, log and finished signals to the window, shows the window and
 * starts the thread; ShowProgress, AddLogLine and RunFinished then update the frame. ended_ turns
 * true only in RunFinished, so Running holds from Start until the thread's finished signal.
 * closeWhenEnded_ marks a window that deletes itself once the run ends; it is set when a run
 * reaches 100 percent with success, or when the user closes the window while the run goes on.
 */
#include "publish_status.h"

#include "blog/publish_thread.h"
#include "services/tavlo_application.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QGridLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QVBoxLayout>

namespace tavlo::ui {

TframeBlogPublishStatus::TframeBlogPublishStatus(QWidget* parent)
    : QFrame(parent) {
    setObjectName(QStringLiteral("TframeBlogPublishStatus"));
    LblStatusMsg = new QLabel(tr("Publishing..."), this);
    LblStatusMsg->setObjectName(QStringLiteral("LblStatusMsg"));
    LblStatusMsg->setWordWrap(true);
    ProgressBar = new QProgressBar(this);
    ProgressBar->setObjectName(QStringLiteral("ProgressBar"));
    // The range is in percent, to match the values ShowProgress receives and its check for 100.
    ProgressBar->setRange(0, 100);
    ProgressBar->setValue(0);
    MemLog = new QPlainTextEdit(this);
    MemLog->setObjectName(QStringLiteral("MemLog"));
    MemLog->setReadOnly(true);
    MemLog->setMinimumHeight(90);
    BtnCancel = NewButton(this, tr("&Cancel"), "BtnCancel");

    auto* grid = new QGridLayout;
    grid->addWidget(new QLabel(tr("Status:"), this), 0, 0);
    grid->addWidget(LblStatusMsg, 0, 1);
    grid->addWidget(new QLabel(tr("Progress:"), this), 1, 0);
    grid->addWidget(ProgressBar, 1, 1);
    grid->setColumnStretch(1, 1);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(BtnCancel);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(grid);
    layout->addWidget(MemLog, 1);
    layout->addLayout(buttons);
}

TfrmBlogPublishStatus::TfrmBlogPublishStatus(TavloApplication& app, QWidget* parent)
    : TfrmBaseForm(parent)
    , frame_(new TframeBlogPublishStatus(this))
    , writer_(std::make_unique<TTransferLogWriter>(*app.Factory())) {
    setObjectName(QStringLiteral("TfrmBlogPublishStatus"));
    setWindowTitle(tr("Publishing"));
    setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    setModal(false);
    resize(460, 260);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(frame_);
    // The one button cancels while the run goes on; once RunFinished relabels it Close, it closes
    // the window.
    connect(frame_->BtnCancel, &QPushButton::clicked, this, [this] {
        if (Running()) {
            CancelRun();
        } else {
            close();
        }
    });
}

TfrmBlogPublishStatus::~TfrmBlogPublishStatus() {
    if (run_ && run_->isRunning()) {
        // The run may be waiting for the transfer-log writer on this thread.
        run_->Cancel();
        // Waiting in 20 ms slices while handling non-input events lets that work go through
        // instead of blocking both threads; user input is left out so no click reaches a window
        // being destroyed.
        while (!run_->wait(20)) {
            QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
        }
    }
}

TTransferLogWriter& TfrmBlogPublishStatus::Writer() {
    return *writer_;
}

void TfrmBlogPublishStatus::Start(std::unique_ptr<TBlogPublishThread> run) {
    run_ = std::move(run);
    // A null run leaves the window hidden, and Running stays false because run_ is null.
    if (!run_) {
        return;
    }
    // The connections are made before start() so that no signal of the run is missed.
    connect(run_.get(), &TBlogPublishThread::ProgressChanged, this,
            &TfrmBlogPublishStatus::ShowProgress);
    connect(run_.get(), &TBlogPublishThread::LogLine, this, &TfrmBlogPublishStatus::AddLogLine);
    connect(run_.get(), &QThread::finished, this, &TfrmBlogPublishStatus::RunFinished);
    show();
    run_->start();
}

bool TfrmBlogPublishStatus::Running() const {
    return run_ && !ended_;
}

QString TfrmBlogPublishStatus::LogText() const {
    return frame_->MemLog->toPlainText();
}

void TfrmBlogPublishStatus::CancelRun() {
    if (Running()) {
        // This only asks the run to stop; the window waits for finished, and the button stays
        // disabled until RunFinished enables it again as Close.
        run_->Cancel();
        frame_->BtnCancel->setEnabled(false);
        frame_->LblStatusMsg->setText(tr("Cancelling..."));
    }
}

void TfrmBlogPublishStatus::ShowProgress(int percent, const QString& text) {
    frame_->ProgressBar->setValue(percent);
    frame_->LblStatusMsg->setText(text);
    // repaint draws the bar at once rather than at the next turn of the event loop.
    frame_->ProgressBar->repaint();
    // A run that is done closes its window; one that failed keeps it open
    // with the reason.
    if (percent == 100 && run_ && run_->Succeeded()) {
        // The window is hidden rather than closed, because closeEvent would cancel the thread that
        // is still running; the flag lets RunFinished delete the window once finished arrives.
        closeWhenEnded_ = true;
        hide();
    }
}

void TfrmBlogPublishStatus::AddLogLine(bool isError, const QString& line) {
    frame_->MemLog->appendPlainText(isError ? tr("Error: %1").arg(line) : line);
}

void TfrmBlogPublishStatus::RunFinished() {
    ended_ = true;
    // Cancellation is checked first, so a cancelled run never shows failure text.
    if (run_->Cancelled()) {
        frame_->LblStatusMsg->setText(tr("Cancelled"));
    } else if (!run_->Succeeded() || !run_->FailureText().isEmpty()) {
        frame_->LblStatusMsg->setText(run_->FailureText().isEmpty()
                                          ? tr("Publishing failed.")
                                          : tr("Publishing failed: %1").arg(run_->FailureText()));
        frame_->LblStatusMsg->setStyleSheet(QStringLiteral("color: #b00020;"));
        // Seen, not missed behind the editor.
        if (!closeWhenEnded_) {
            show();
            raise();
        }
    }
    frame_->BtnCancel->setText(tr("&Close"));
    frame_->BtnCancel->setEnabled(true);
    Q_EMIT RunEnded();
    if (closeWhenEnded_) {
        // deleteLater rather than delete, because this runs inside the handling of the run's
        // signal.
        deleteLater();
    }
}

void TfrmBlogPublishStatus::closeEvent(QCloseEvent* event) {
    if (Running()) {
        // The window goes once the run has stopped.
        CancelRun();
        closeWhenEnded_ = true;
        hide();
        event->ignore();
        return;
    }
    TfrmBaseForm::closeEvent(event);
    // An ended or never started run lets the window close and then delete itself, which destroys
    // the run through run_.
    deleteLater();
}

void TfrmBlogPublishStatus::reject() {
    close();
}

} // namespace tavlo::ui
