#pragma once

#include "ui/widgets/base_form.h"

#include <QApplication>
#include <QString>
#include <QStringList>
#include <QUrl>

#include <exception>
#include <functional>

class QPlainTextEdit;
class QPushButton;

namespace tavlo::ui {

// What is known about one exception when it is caught.
struct TErrorInfo {
    QString className;
    QString message;
    // Empty for the main thread; else the reporting thread's name.
    QString thread;
    // Frames of the catching thread, taken when the exception was caught.
    QStringList stack;
    QString stackTime;
    // Where the raised object lives.
    quintptr address = 0;
};

// The report of an exception that reached the event loop: the message on
// top, the details (stack, system, modules, focus) below, "&Detail" to
// fold them, Ctrl+C to copy, "&Send" to mail them.
class TErrorReport : public TfrmBaseForm {
    Q_OBJECT
public:
    explicit TErrorReport(const TErrorInfo& info, QWidget* parent = nullptr);
    ~TErrorReport() override;

    // Builds the info of the exception being handled (call inside a catch).
    static TErrorInfo CurrentExceptionInfo(const QString& thread = QString());
    // Shows the report modally, or the standard error box when a report is
    // already open. Never raises.
    static void HandleException(const TErrorInfo& info);
    // The one report window open now, if any.
    static TErrorReport* Current() noexcept;
    // Runs one delivery; an exception leaving it is handled as above.
    static bool GuardedCall(const std::function<bool()>& call);

    // The message with its full stop and CR LF line ends.
    static QString MessageText(const QString& message);
    // The text of "&Detail" for the given state.
    static QString DetailCaption(const QString& caption, bool expanded);

    QPlainTextEdit* MessageMemo = nullptr;
    QPlainTextEdit* DetailsMemo = nullptr;
    QPushButton* OKBtn = nullptr;
    QPushButton* DetailsBtn = nullptr;
    QPushButton* SendBtn = nullptr;

    bool ReportComplete() const noexcept { return complete_; }
    bool DetailsShown() const noexcept { return expanded_; }
    // Message, CR LF, details: what Ctrl+C copies and "&Send" mails.
    QString ReportText() const;

public Q_SLOTS:
    // Adds the stack, system, modules and focus sections.
    void CompleteReport();
    void ToggleDetails();
    void CopyReport();
    bool SendReport();

protected:
    void showEvent(QShowEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void SetExpanded(bool expanded);

    TErrorInfo info_;
    QStringList focusChain_;
    bool complete_ = false;
    bool expanded_ = false;
    int expandedHeight_ = 0;
};

// The application object of the program: an exception that leaves an event
// handler is shown in the report window instead of ending the program.
class TErrorReportingApplication : public QApplication {
    Q_OBJECT
public:
    TErrorReportingApplication(int& argc, char** argv);
    bool notify(QObject* receiver, QEvent* event) override;
};

// Reports an exception from a registered worker thread on the main thread.
void ReportThreadException(const QString& threadName, const QString& className,
                           const QString& message);

} // namespace tavlo::ui
