#pragma once

#include "ui/widgets/base_form.h"

#include <QFrame>

#include <memory>

class QLabel;
class QPlainTextEdit;
class QProgressBar;
class QPushButton;

namespace tavlo {
class TavloApplication;
class TBlogPublishThread;
class TTransferLogWriter;
} // namespace tavlo

namespace tavlo::ui {

// Progress, status text and log lines of one publishing run.
class TframeBlogPublishStatus : public QFrame {
    Q_OBJECT
public:
    explicit TframeBlogPublishStatus(QWidget* parent = nullptr);

    QLabel* LblStatusMsg = nullptr;
    QProgressBar* ProgressBar = nullptr;
    QPlainTextEdit* MemLog = nullptr;
    QPushButton* BtnCancel = nullptr;
};

// The window of one publishing run. It owns the run and its transfer-log
// writer; "&Cancel" stops the run's network call. Closed while the run goes
// on, it cancels the run and goes once the run has ended.
class TfrmBlogPublishStatus : public TfrmBaseForm {
    Q_OBJECT
public:
    explicit TfrmBlogPublishStatus(TavloApplication& app, QWidget* parent = nullptr);
    ~TfrmBlogPublishStatus() override;

    // The writer the run must be made with; it lives as long as the window.
    TTransferLogWriter& Writer();
    // Takes the run, shows the window and starts the run.
    void Start(std::unique_ptr<TBlogPublishThread> run);

    TBlogPublishThread* Run() const noexcept { return run_.get(); }
    bool Running() const;
    bool Ended() const noexcept { return ended_; }
    // The log lines so far, one a line.
    QString LogText() const;

    TframeBlogPublishStatus* Frame() const noexcept { return frame_; }

public Q_SLOTS:
    void CancelRun();

Q_SIGNALS:
    void RunEnded();

protected:
    void closeEvent(QCloseEvent* event) override;
    void reject() override;

private:
    void ShowProgress(int percent, const QString& text);
    void AddLogLine(bool isError, const QString& line);
    void RunFinished();

    TframeBlogPublishStatus* frame_;
    std::unique_ptr<TTransferLogWriter> writer_;
    std::unique_ptr<TBlogPublishThread> run_;
    bool ended_ = false;
    bool closeWhenEnded_ = false;
};

} // namespace tavlo::ui
