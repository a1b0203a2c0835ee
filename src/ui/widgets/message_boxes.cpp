/*
 * Wraps message boxes, file pickers and the opening of addresses so that each call goes either to
 * the real dialogs and desktop services or, while the test hooks are on, to queues in one shared
 * Hooks record. Ask and Pick are the two funnels for boxes and pickers; there a hook answer is
 * dequeued, or an unexpected box is counted. OpenAddress and RevealFile start helper processes and
 * decide in their finished or error handlers whether to fall back to another way of showing the
 * address.
 */
#include "message_boxes.h"

#include <QApplication>
#include <QDesktopServices>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QPointer>
#include <QProcess>
#include <QQueue>
#include <QStandardPaths>

#include <functional>

namespace tavlo::ui {

namespace {

// State of the test hooks: answers and paths are consumed first in, first out; messages and opened
// collect until taken; unexpected counts boxes and pickers asked for while their queue was empty.
struct Hooks {
    bool on = false;
    QQueue<QMessageBox::StandardButton> answers;
    QQueue<QString> paths;
    QStringList messages;
    QList<QUrl> opened;
    bool openingFails = false;
    int unexpected = 0;
};

// Made on first use and shared by all callers; while it is empty, RevealFile goes to the desktop
// itself.
TRevealHandler& RevealHandler() {
    static TRevealHandler handler;
    return handler;
}

Hooks& TheHooks() {
    static Hooks hooks;
    return hooks;
}

QString Title() {
    const QString title = QApplication::applicationDisplayName();
    // An empty display name falls back to the fixed title, so a box never has an empty title.
    return title.isEmpty() ? QStringLiteral("Tavlo Desktop") : title;
}

QMessageBox::StandardButton Ask(QWidget* parent, QMessageBox::Icon icon, const QString& text,
                                QMessageBox::StandardButtons buttons,
                                QMessageBox::StandardButton fallback) {
    // The text is its own key in the "TavloMessages" context, so the hooks record the same
    // translated text a person would see.
    const QString translated =
        QCoreApplication::translate("TavloMessages", text.toUtf8().constData());
    Hooks& hooks = TheHooks();
    if (hooks.on) {
        hooks.messages.append(translated);
        // With no queued answer the fallback comes back, the same button a real box makes its
        // default.
        if (hooks.answers.isEmpty()) {
            ++hooks.unexpected;
            return fallback;
        }
        return hooks.answers.dequeue();
    }
    QMessageBox box(icon, Title(), translated, buttons, parent);
    box.setDefaultButton(fallback);
    // Paths and addresses in a message can be copied.
    box.setTextInteractionFlags(Qt::TextSelectableByMouse);
    return static_cast<QMessageBox::StandardButton>(box.exec());
}

// show runs only while the hooks are off; with them on, an empty queue gives "", the same as a
// cancelled picker.
QString Pick(const std::function<QString()>& show) {
    Hooks& hooks = TheHooks();
    if (hooks.on) {
        if (hooks.paths.isEmpty()) {
            ++hooks.unexpected;
            return {};
        }
        return hooks.paths.dequeue();
    }
    return show();
}

} // namespace

QMessageBox::StandardButton ShowInfo(QWidget* parent, const QString& text) {
    return Ask(parent, QMessageBox::Information, text, QMessageBox::Ok, QMessageBox::Ok);
}

QMessageBox::StandardButton AskYesNo(QWidget* parent, const QString& text) {
    return Ask(parent, QMessageBox::Question, text, QMessageBox::Yes | QMessageBox::No,
               QMessageBox::No);
}

QMessageBox::StandardButton ShowError(QWidget* parent, const QString& text) {
    return Ask(parent, QMessageBox::Critical, text, QMessageBox::Ok, QMessageBox::Ok);
}

QMessageBox::StandardButton AskYesNoCancel(const QString& text) {
    return Ask(QApplication::activeWindow(), QMessageBox::Question, text,
               QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel, QMessageBox::Cancel);
}

QString ChooseFolder(QWidget* parent, const QString& caption, const QString& folder) {
    return Pick([&] { return QFileDialog::getExistingDirectory(parent, caption, folder); });
}

QString ChooseOpenFile(QWidget* parent, const QString& caption, const QString& folder,
                       const QString& filter) {
    return Pick([&] { return QFileDialog::getOpenFileName(parent, caption, folder, filter); });
}

QStringList ChooseOpenFiles(QWidget* parent, const QString& caption, const QString& folder,
                            const QString& filter) {
    // The hooks answer with the paths on lines of one answer.
    const QString chosen = Pick(
        [&] { return QFileDialog::getOpenFileNames(parent, caption, folder, filter).join(u'\n'); });
    // SkipEmptyParts turns a cancelled dialog (an empty joined string) into an empty list rather
    // than a list of one "".
    return chosen.split(u'\n', Qt::SkipEmptyParts);
}

QString ChooseSaveFile(QWidget* parent, const QString& caption, const QString& path,
                       const QString& filter) {
    return Pick([&] { return QFileDialog::getSaveFileName(parent, caption, path, filter); });
}

bool OpenExternal(const QUrl& url) {
    Hooks& hooks = TheHooks();
    if (hooks.on) {
        hooks.opened.append(url);
        return !hooks.openingFails;
    }
    return QDesktopServices::openUrl(url);
}

namespace {

// What the user is told when nothing took the address: a file's folder is
// offered, any other address is shown to be copied.
void NotOpened(QWidget* parent, const QUrl& url) {
    // A local file that is not a folder ends here, whatever the answer: for "/home/a/b.txt" the
    // offer is to open "/home/a". A local folder falls through to the box below.
    if (url.isLocalFile()) {
        const QFileInfo file(url.toLocalFile());
        const QString question =
            QCoreApplication::translate("TavloMessages",
                                        "No program on this computer opens \"%1\". Open the "
                                        "folder that holds it?")
                .arg(QDir::toNativeSeparators(file.absoluteFilePath()));
        if (!file.isDir() && AskYesNo(parent, question) == QMessageBox::Yes) {
            OpenExternal(QUrl::fromLocalFile(file.absolutePath()));
        }
        if (!file.isDir()) {
            return;
        }
    }
    // For mailto the path alone is shown, without the scheme; local files are shown with the
    // platform's separators.
    const QString address = url.scheme() == QLatin1String("mailto") ? url.path()
                            : url.isLocalFile() ? QDir::toNativeSeparators(url.toLocalFile())
                                                : url.toString();
    ShowInfo(parent,
             QCoreApplication::translate("TavloMessages", "Nothing on this computer could open the "
                                                          "address. Copy it from here:") +
                 QStringLiteral("\n\n") + address);
}

} // namespace

void OpenAddress(QWidget* parent, const QUrl& url) {
    Hooks& hooks = TheHooks();
    const QString opener = QStandardPaths::findExecutable(QStringLiteral("xdg-open"));
    // Without xdg-open on the search path, or with the hooks on, the answer of OpenExternal alone
    // decides whether the user is told.
    if (hooks.on || opener.isEmpty()) {
        if (!OpenExternal(url)) {
            NotOpened(parent, url);
        }
        return;
    }
    // xdg-open says, by its exit status, whether a program took the address;
    // the desktop services only say that xdg-open started. The process has no
    // parent: the program's end must not take down what it started.
    auto* process = new QProcess;
    process->setStandardOutputFile(QProcess::nullDevice());
    process->setStandardErrorFile(QProcess::nullDevice());
    // QPointer: if the parent widget is deleted before the process ends, NotOpened gets a null
    // parent rather than a dangling one.
    const QPointer<QWidget> owner(parent);
    QObject::connect(process, &QProcess::finished, process,
                     [process, owner, url](int code, QProcess::ExitStatus status) {
                         process->deleteLater();
                         if (code != 0 || status != QProcess::NormalExit) {
                             NotOpened(owner, url);
                         }
                     });
    // Only FailedToStart is handled here: the process then never emits finished, so it is deleted
    // here and the desktop services are tried instead. A crash also emits finished and is handled
    // there.
    QObject::connect(process, &QProcess::errorOccurred, process,
                     [process, owner, url](QProcess::ProcessError error) {
                         if (error == QProcess::FailedToStart) {
                             process->deleteLater();
                             if (!QDesktopServices::openUrl(url)) {
                                 NotOpened(owner, url);
                             }
                         }
                     });
    process->start(opener,
                   {url.isLocalFile() ? url.toLocalFile() : url.toString(QUrl::FullyEncoded)});
}

void SetRevealHandler(TRevealHandler handler) {
    RevealHandler() = std::move(handler);
}

// A handler set by SetRevealHandler replaces the desktop call entirely, and its answer is returned
// as is.
bool RevealFile(const QString& path) {
    if (RevealHandler()) {
        return RevealHandler()(path);
    }
    // The freedesktop file-manager call selects the file; where no file
    // manager answers it, the folder is opened instead.
    const QString folder = QFileInfo(path).absolutePath();
    // Parented to the application, so a call that never ends is still deleted with it; fallBack
    // deletes it otherwise.
    auto* call = new QProcess(QCoreApplication::instance());
    // Shared by both handlers: opens the folder only on failure and always schedules the process
    // for deletion.
    const auto fallBack = [call, folder](bool failed) {
        if (failed) {
            OpenExternal(QUrl::fromLocalFile(folder));
        }
        call->deleteLater();
    };
    QObject::connect(call, &QProcess::finished, call,
                     [fallBack](int code, QProcess::ExitStatus status) {
                         fallBack(code != 0 || status != QProcess::NormalExit);
                     });
    QObject::connect(call, &QProcess::errorOccurred, call,
                     [fallBack](QProcess::ProcessError error) {
                         if (error == QProcess::FailedToStart) {
                             fallBack(true);
                         }
                     });
    // dbus-send waits up to 3000 ms for a file manager; an error reply or that timeout ends it
    // with a nonzero status, and the folder is opened. The second argument of ShowItems is left
    // empty.
    call->start(
        QStringLiteral("dbus-send"),
        {QStringLiteral("--session"), QStringLiteral("--print-reply"),
         QStringLiteral("--reply-timeout=3000"),
         QStringLiteral("--dest=org.freedesktop.FileManager1"),
         QStringLiteral("/org/freedesktop/FileManager1"),
         QStringLiteral("org.freedesktop.FileManager1.ShowItems"),
         QStringLiteral("array:string:") + QUrl::fromLocalFile(path).toString(QUrl::FullyEncoded),
         QStringLiteral("string:")});
    // True as soon as the call is started; whether the file manager took it is only known later,
    // in the handlers.
    return true;
}

namespace hooks {

void Enable(bool on) {
    Hooks& hooks = TheHooks();
    // Every queue and counter is reset, so Enable(false) also drops what a test left behind.
    hooks = Hooks{};
    hooks.on = on;
}

void SetNextAnswer(QMessageBox::StandardButton answer) {
    TheHooks().answers.enqueue(answer);
}

void SetNextPath(const QString& path) {
    TheHooks().paths.enqueue(path);
}

QStringList TakeMessages() {
    QStringList messages;
    // The swap empties the stored list, so the next call returns only messages recorded after this
    // one.
    messages.swap(TheHooks().messages);
    return messages;
}

int UnexpectedBoxes() {
    return TheHooks().unexpected;
}

QList<QUrl> TakeOpenedUrls() {
    QList<QUrl> opened;
    opened.swap(TheHooks().opened);
    return opened;
}

void SetOpeningFails(bool fails) {
    TheHooks().openingFails = fails;
}

} // namespace hooks

} // namespace tavlo::ui
