/*
 * Shows a report dialog for an exception that escapes event delivery or is reported for another
 * thread, and can copy the report or hand it to the default mail client.
 * TErrorReportingApplication runs every event delivery through GuardedCall, which turns a caught
 * exception into a TErrorInfo via CurrentExceptionInfo and passes it to HandleException;
 * ReportThreadException fills the info on the calling thread and queues HandleException to the
 * application's thread. The dialog shows the message and head lines at once and adds stack,
 * system, module and focus sections after its first show. The file-level g_current and g_handling
 * make HandleException fall back to the standard error box instead of opening a second report.
 */
#include "error_report.h"

#include "core/product.h"
#include "core/tavlo_error.h"
#include "ui/widgets/message_boxes.h"

#include <QClipboard>
#include <QDateTime>
#include <QFile>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QScreen>
#include <QStyle>
#include <QSysInfo>
#include <QTimer>
#include <QUrlQuery>
#include <QVBoxLayout>

#include <cxxabi.h>
#include <execinfo.h>

#include <algorithm>
#include <cstdlib>
#include <map>
#include <memory>
#include <typeinfo>

namespace tavlo::ui {

namespace {

// The report most recently constructed, cleared when that one is destroyed; Current returns it,
// and HandleException shows the standard box while it is set.
TErrorReport* g_current = nullptr;
// Set while an exception is being handled, so that one raised by the
// handling itself never opens a second report.
bool g_handling = false;

// Report lines are joined with CR LF, and MessageText and ReportText convert other line ends to
// it.
const QString kCrLf = QStringLiteral("\r\n");

QString Separator() {
    return QString(78, QLatin1Char('-'));
}

// Returns the readable form of a mangled type name; if demangling fails the raw name is returned
// unchanged. The buffer from __cxa_demangle is released through free.
QString Demangle(const char* name) {
    int status = 0;
    std::unique_ptr<char, decltype(&std::free)> plain(
        abi::__cxa_demangle(name, nullptr, nullptr, &status), &std::free);
    return QString::fromUtf8(status == 0 && plain ? plain.get() : name);
}

// printf-style texts of the report, the format taken through the catalogue.
template <typename... Args> QString Format(const char* text, Args... args) {
    // The arguments must match the conversions of the translated format, since asprintf reads them
    // by its specifiers; string arguments are passed as UTF-8 char pointers.
    const QByteArray format = QCoreApplication::translate("TErrorReport", text).toUtf8();
    return QString::asprintf(format.constData(), args...);
}

QStringList CaptureStack() {
    // At most 64 frames; each line is "[address] symbol" with the address as 16 hex digits, and
    // "?" stands for every symbol when backtrace_symbols returns null.
    void* frames[64];
    const int count = backtrace(frames, 64);
    QStringList lines;
    std::unique_ptr<char*, decltype(&std::free)> symbols(backtrace_symbols(frames, count),
                                                         &std::free);
    for (int i = 0; i < count; ++i) {
        const QString symbol =
            symbols ? QString::fromLocal8Bit(symbols.get()[i]) : QStringLiteral("?");
        lines << QStringLiteral("[%1] %2")
                     .arg(reinterpret_cast<quintptr>(frames[i]), 16, 16, QLatin1Char('0'))
                     .arg(symbol);
    }
    return lines;
}

// "key : value" lines of a /proc file; the first occurrence of each key.
std::map<QString, QString> ProcFields(const QString& path) {
    std::map<QString, QString> fields;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text)) {
        return fields;
    }
    const QList<QByteArray> lines = file.readAll().split('\n');
    for (const QByteArray& line : lines) {
        const int colon = line.indexOf(':');
        // Lines with no colon, or a colon first, give no key. emplace keeps the first value, so in
        // cpuinfo the first processor's block wins: "cpu MHz : 2400.000" gives key "cpu MHz" and
        // value "2400.000".
        if (colon <= 0) {
            continue;
        }
        fields.emplace(QString::fromUtf8(line.left(colon)).trimmed(),
                       QString::fromUtf8(line.mid(colon + 1)).trimmed());
    }
    return fields;
}

QStringList SystemLines() {
    QStringList lines;
    // A kernel version such as "6.5.0-14" splits on dots and dashes into major 6, minor 5, build
    // 0; missing pieces read as 0, and build is printed in hex.
    const QStringList kernel =
        QSysInfo::kernelVersion().split(QRegularExpression(QStringLiteral("[.-]")));
    const int major = kernel.value(0).toInt();
    const int minor = kernel.value(1).toInt();
    const int build = kernel.value(2).toInt();
    lines << Format("System   : %s %s, Version: %d.%d, Build: %x, \"%s\"",
                    QSysInfo::prettyProductName().toUtf8().constData(),
                    QSysInfo::kernelType().toUtf8().constData(), major, minor, build,
                    QSysInfo::kernelVersion().toUtf8().constData());

    auto cpu = ProcFields(QStringLiteral("/proc/cpuinfo"));
    // operator[] gives an empty string for a missing key, so an absent field prints as empty text
    // or 0 MHz.
    QString processor =
        Format("Processor: %s, %s, %d MHz", cpu[QStringLiteral("vendor_id")].toUtf8().constData(),
               cpu[QStringLiteral("model name")].toUtf8().constData(),
               qRound(cpu[QStringLiteral("cpu MHz")].toDouble()));
    const QStringList flags = cpu[QStringLiteral("flags")].split(QLatin1Char(' '));
    if (cpu[QStringLiteral("fdiv_bug")] == QLatin1String("yes")) {
        processor += QStringLiteral(" [FDIV Bug]");
    }
    static const std::pair<const char*, const char*> kFeatures[] = {
        {"mmxext", " MMXex"}, {"mmx", " MMX"},     {"sse", " SSE"},     {"sse2", " SSE2"},
        {"pni", " SSE3"},     {"ssse3", " SSSE3"}, {"sse4a", " SSE4A"}, {"3dnowext", " 3DNow!ex"},
        {"3dnow", " 3DNow!"}, {"lm", " 64 bits"},  {"nx", " DEP"},
    };
    // Each table flag found as a whole word among the cpuinfo flags appends its word, in table
    // order.
    for (const auto& [flag, word] : kFeatures) {
        if (flags.contains(QLatin1String(flag))) {
            processor += QLatin1String(word);
        }
    }
    lines << processor;

    auto memory = ProcFields(QStringLiteral("/proc/meminfo"));
    const auto megabytes = [&memory](const char* key) {
        // A meminfo value like "16384000 kB" keeps its first piece and divides by 1024, giving
        // 16000 MB.
        return int(memory[QLatin1String(key)].section(QLatin1Char(' '), 0, 0).toLongLong() / 1024);
    };
    lines << Format("Memory: %d; free %d", megabytes("MemTotal"), megabytes("MemAvailable"));

    const QScreen* screen = QGuiApplication::primaryScreen();
    // Without a primary screen every figure prints as 0.
    lines << Format("Display  : %dx%d pixels, %d bpp", screen ? screen->size().width() : 0,
                    screen ? screen->size().height() : 0, screen ? screen->depth() : 0);
    lines << Separator();
    return lines;
}

// The mapped files of the process, each once at its lowest address.
QStringList ModuleLines() {
    QStringList lines{Format("Modules List:")};
    QFile maps(QStringLiteral("/proc/self/maps"));
    std::map<QString, quintptr> modules;
    if (maps.open(QIODevice::ReadOnly | QIODevice::Text)) {
        const QList<QByteArray> rows = maps.readAll().split('\n');
        for (const QByteArray& row : rows) {
            // Only mappings with a file path count; the path runs from the first slash, and the
            // start address is the hex text before the dash, e.g. "7f10a000-7f10c000 r-xp ...
            // /usr/lib/x.so" gives 0x7f10a000.
            const int slash = row.indexOf('/');
            if (slash < 0) {
                continue;
            }
            const QString path = QString::fromUtf8(row.mid(slash)).trimmed();
            const quintptr start = row.left(row.indexOf('-')).toULongLong(nullptr, 16);
            auto [it, added] = modules.emplace(path, start);
            if (!added) {
                // A file mapped several times keeps its lowest start address.
                it->second = std::min(it->second, start);
            }
        }
    }
    std::vector<std::pair<quintptr, QString>> sorted;
    for (const auto& [path, start] : modules) {
        sorted.emplace_back(start, path);
    }
    // Sorting the address and path pairs lists the files by start address.
    std::sort(sorted.begin(), sorted.end());
    for (const auto& [start, path] : sorted) {
        lines << Format("[%.8llx] %s", static_cast<unsigned long long>(start),
                        path.toUtf8().constData());
        // Linux libraries carry no version resource.
        lines << QString(11, QLatin1Char(' ')) + Format("(no version info)");
    }
    lines << Separator();
    return lines;
}

QStringList FocusChain() {
    QStringList chain;
    // Walks from the focused widget up through its parents and stops after the first window,
    // giving class and object name for each level, innermost first.
    for (QWidget* widget = QApplication::focusWidget(); widget != nullptr;
         widget = widget->parentWidget()) {
        chain << QStringLiteral("%1 \"%2\"")
                     .arg(QString::fromLatin1(widget->metaObject()->className()),
                          widget->objectName());
        if (widget->isWindow()) {
            break;
        }
    }
    return chain;
}

} // namespace

TErrorReport::TErrorReport(const TErrorInfo& info, QWidget* parent)
    : TfrmBaseForm(parent)
    , info_(info)
    , focusChain_(FocusChain()) {
    g_current = this;
    setObjectName(QStringLiteral("TErrorReport"));
    const QString title = QGuiApplication::applicationDisplayName();
    // The translated caption keeps a "%s" that is replaced by the display name rather than passed
    // through arg.
    setWindowTitle(tr("%s - Application Error ").replace(QLatin1String("%s"), title));

    auto* icon = new QLabel(this);
    icon->setPixmap(style()->standardIcon(QStyle::SP_MessageBoxCritical).pixmap(32, 32));
    icon->setAlignment(Qt::AlignTop);

    MessageMemo = new QPlainTextEdit(this);
    MessageMemo->setObjectName(QStringLiteral("MessageMemo"));
    MessageMemo->setReadOnly(true);
    MessageMemo->setFrameShape(QFrame::NoFrame);
    MessageMemo->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    MessageMemo->setToolTip(tr("Use Ctrl+C to copy the report to the clipboard"));
    // Keys stay with the window, so that Ctrl+C copies the whole report.
    MessageMemo->setFocusPolicy(Qt::NoFocus);
    MessageMemo->setPlainText(MessageText(info.message));
    MessageMemo->setMaximumHeight(90);

    DetailsMemo = new QPlainTextEdit(this);
    DetailsMemo->setObjectName(QStringLiteral("DetailsMemo"));
    DetailsMemo->setReadOnly(true);
    DetailsMemo->setFocusPolicy(Qt::NoFocus);
    DetailsMemo->setLineWrapMode(QPlainTextEdit::NoWrap);
    QStringList head;
    head << Format("Exception Class: %s", info.className.toUtf8().constData())
         << Format("Exception Message: %s", MessageText(info.message).toUtf8().constData());
    // A thread report names the thread; otherwise the exception object's address is shown.
    if (!info.thread.isEmpty()) {
        head << Format("Thread: %s", info.thread.toUtf8().constData());
    } else {
        head << Format("Exception Address: %p", reinterpret_cast<void*>(info.address));
    }
    head << Separator();
    DetailsMemo->setPlainText(head.join(kCrLf));

    OKBtn = new QPushButton(tr("&OK"), this);
    OKBtn->setObjectName(QStringLiteral("OKBtn"));
    OKBtn->setDefault(true);
    DetailsBtn = new QPushButton(tr("&Detail"), this);
    DetailsBtn->setObjectName(QStringLiteral("DetailsBtn"));
    DetailsBtn->setAutoDefault(false);
    SendBtn = new QPushButton(tr("&Send"), this);
    SendBtn->setObjectName(QStringLiteral("SendBtn"));
    SendBtn->setAutoDefault(false);
    SendBtn->setToolTip(tr("Send bug report using default mail client"));
    // Details and Send stay disabled until CompleteReport has added the full details.
    DetailsBtn->setEnabled(false);
    SendBtn->setEnabled(false);

    auto* top = new QHBoxLayout;
    top->addWidget(icon);
    top->addWidget(MessageMemo, 1);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(OKBtn);
    buttons->addWidget(DetailsBtn);
    buttons->addWidget(SendBtn);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addLayout(buttons);
    layout->addWidget(DetailsMemo, 1);

    connect(OKBtn, &QPushButton::clicked, this, &QDialog::accept);
    connect(DetailsBtn, &QPushButton::clicked, this, &TErrorReport::ToggleDetails);
    connect(SendBtn, &QPushButton::clicked, this, &TErrorReport::SendReport);
    resize(520, 0);
    // Starting collapsed hides the details and sizes the window to the message and buttons; it
    // also gives the Detail button its " >>" suffix.
    SetExpanded(false);
    OKBtn->setFocus();
}

TErrorReport::~TErrorReport() {
    if (g_current == this) {
        g_current = nullptr;
    }
}

TErrorReport* TErrorReport::Current() noexcept {
    return g_current;
}

QString TErrorReport::MessageText(const QString& message) {
    QString text = message;
    // Every line end (CR LF, lone CR, lone LF) becomes CR LF, and a final period is added when
    // missing, so "Disk full" becomes "Disk full.".
    text.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    text.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    text.replace(QLatin1Char('\n'), kCrLf);
    if (!text.endsWith(QLatin1Char('.'))) {
        text += QLatin1Char('.');
    }
    return text;
}

QString TErrorReport::DetailCaption(const QString& caption, bool expanded) {
    QString plain = caption;
    // Earlier arrows are stripped first, so "&Detail" becomes "&Detail >>" collapsed and "<<
    // &Detail" expanded, however often it toggles.
    plain.remove(QLatin1Char('<')).remove(QLatin1Char('>'));
    plain = plain.trimmed();
    return expanded ? QStringLiteral("<< ") + plain : plain + QStringLiteral(" >>");
}

QString TErrorReport::ReportText() const {
    // toPlainText gives LF line ends, which are turned back into CR LF before the two memos are
    // joined.
    return MessageMemo->toPlainText().replace(QLatin1Char('\n'), kCrLf) + kCrLf +
           DetailsMemo->toPlainText().replace(QLatin1Char('\n'), kCrLf);
}

void TErrorReport::showEvent(QShowEvent* event) {
    TfrmBaseForm::showEvent(event);
    if (!complete_) {
        // The slow collecting runs from the event loop after the window has been shown, not inside
        // the show event.
        QTimer::singleShot(0, this, &TErrorReport::CompleteReport);
    }
}

void TErrorReport::CompleteReport() {
    // Runs only once per dialog; a repeated show finds complete_ set.
    if (complete_) {
        return;
    }
    QGuiApplication::setOverrideCursor(Qt::WaitCursor);
    QStringList lines;
    lines << Format("Stack List %s", info_.stackTime.toUtf8().constData());
    lines << info_.stack;
    lines << Separator();
    lines << SystemLines();
    lines << ModuleLines();
    lines << Format("Focused Control: ");
    lines << focusChain_;
    lines << Separator();
    DetailsMemo->appendPlainText(lines.join(kCrLf));
    complete_ = true;
    DetailsBtn->setEnabled(true);
    SendBtn->setEnabled(true);
    QGuiApplication::restoreOverrideCursor();
}

void TErrorReport::SetExpanded(bool expanded) {
    // When leaving a visible expanded state, its height is remembered so the next expand restores
    // it.
    if (expanded_ && isVisible()) {
        expandedHeight_ = height();
    }
    expanded_ = expanded;
    DetailsBtn->setText(DetailCaption(DetailsBtn->text(), expanded));
    DetailsMemo->setVisible(expanded);
    if (!expanded) {
        adjustSize();
        return;
    }
    const int collapsed = height();
    const QScreen* screen = this->screen();
    const int screenHeight = screen ? screen->availableGeometry().height() : collapsed + 400;
    const int wanted = expandedHeight_ > 0 ? expandedHeight_ : collapsed + 300;
    // The expanded height is at least the collapsed height plus 100 and at most the screen's
    // available height unless that is smaller: collapsed 200 with nothing remembered and screen
    // 1000 gives 500, while screen 250 gives 300.
    resize(width(), std::clamp(wanted, collapsed + 100, std::max(collapsed + 100, screenHeight)));
}

void TErrorReport::ToggleDetails() {
    SetExpanded(!expanded_);
}

void TErrorReport::CopyReport() {
    QGuiApplication::clipboard()->setText(ReportText());
}

bool TErrorReport::SendReport() {
    QUrl url;
    url.setScheme(QStringLiteral("mailto"));
    url.setPath(product::SupportAddress());
    QUrlQuery query;
    // Subject and body are percent-encoded before they enter the query; the result is whatever
    // OpenExternal returns for the mailto URL.
    query.addQueryItem(QStringLiteral("subject"),
                       QString::fromLatin1(QUrl::toPercentEncoding(tr("Tavlo Application Error"))));
    query.addQueryItem(QStringLiteral("body"),
                       QString::fromLatin1(QUrl::toPercentEncoding(ReportText())));
    url.setQuery(query);
    return OpenExternal(url);
}

void TErrorReport::keyPressEvent(QKeyEvent* event) {
    // The copy shortcut copies the whole report, since neither memo takes the focus; other keys go
    // to the base form.
    if (event->matches(QKeySequence::Copy)) {
        CopyReport();
        event->accept();
        return;
    }
    TfrmBaseForm::keyPressEvent(event);
}

// Must be called while an exception is being handled: the bare throw rethrows it to learn its
// type, and with none active the program terminates. The stack and time are taken here, in the
// handler, not where the exception was raised.
TErrorInfo TErrorReport::CurrentExceptionInfo(const QString& thread) {
    TErrorInfo info;
    info.thread = thread;
    info.stack = CaptureStack();
    info.stackTime = QDateTime::currentDateTime().toString(QStringLiteral("yyyy-MM-dd hh:mm:ss"));
    try {
        throw;
    } catch (const ETavloError& e) {
        info.className = Demangle(typeid(e).name());
        info.message = e.Message();
        info.address = reinterpret_cast<quintptr>(&e);
    } catch (const std::exception& e) {
        info.className = Demangle(typeid(e).name());
        info.message = QString::fromUtf8(e.what());
        info.address = reinterpret_cast<quintptr>(&e);
    } catch (...) {
        // Not an exception: its class name is all there is to say.
        const std::type_info* type = abi::__cxa_current_exception_type();
        info.className = type != nullptr ? Demangle(type->name()) : QStringLiteral("unknown");
        info.message = info.className;
    }
    return info;
}

void TErrorReport::HandleException(const TErrorInfo& info) {
    // While a report is open or another exception is being handled, only the standard error box is
    // shown.
    bool showStandard = g_current != nullptr || g_handling;
    if (!showStandard) {
        g_handling = true;
        try {
            // The report is modal; g_handling stays set until it closes, covering exceptions
            // raised while it runs.
            TErrorReport report(info);
            report.exec();
        } catch (...) {
            // The report itself failed: the standard box below instead.
            showStandard = true;
        }
        g_handling = false;
    }
    if (showStandard) {
        try {
            ShowError(nullptr, MessageText(info.message));
        } catch (...) {
            // Raising out of the event loop would end the program.
        }
    }
}

bool TErrorReport::GuardedCall(const std::function<bool()>& call) {
    try {
        // The call's result is returned; any exception is reported and false returned instead.
        return call();
    } catch (...) {
        HandleException(CurrentExceptionInfo());
        return false;
    }
}

TErrorReportingApplication::TErrorReportingApplication(int& argc, char** argv)
    : QApplication(argc, argv) {}

bool TErrorReportingApplication::notify(QObject* receiver, QEvent* event) {
    // Every event delivery runs under GuardedCall, so an exception from any handler is reported
    // and the event counts as not handled.
    return TErrorReport::GuardedCall(
        [this, receiver, event] { return QApplication::notify(receiver, event); });
}

void ReportThreadException(const QString& threadName, const QString& className,
                           const QString& message) {
    TErrorInfo info;
    info.thread = threadName;
    info.className = className;
    info.message = message;
    // The stack is taken on the calling thread; the dialog is then queued to the application
    // object's thread, with the info copied into the call.
    info.stack = CaptureStack();
    info.stackTime = QDateTime::currentDateTime().toString(QStringLiteral("yyyy-MM-dd hh:mm:ss"));
    QMetaObject::invokeMethod(
        qApp, [info] { TErrorReport::HandleException(info); }, Qt::QueuedConnection);
}

} // namespace tavlo::ui
