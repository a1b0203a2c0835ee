#pragma once

#include <QMessageBox>
#include <QString>
#include <QStringList>
#include <QUrl>

#include <functional>

namespace tavlo::ui {

// The standard message boxes: titled with the application title, the text
// passed through the translation catalogue first.
QMessageBox::StandardButton ShowInfo(QWidget* parent, const QString& text);
// Yes and No, No being the default.
QMessageBox::StandardButton AskYesNo(QWidget* parent, const QString& text);
QMessageBox::StandardButton ShowError(QWidget* parent, const QString& text);
QMessageBox::StandardButton AskYesNoCancel(const QString& text);

// The pickers every screen uses; "" when the user cancels.
QString ChooseFolder(QWidget* parent, const QString& caption, const QString& folder = QString());
QString ChooseOpenFile(QWidget* parent, const QString& caption, const QString& folder = QString(),
                       const QString& filter = QString());
// Several files; none when the user cancels.
QStringList ChooseOpenFiles(QWidget* parent, const QString& caption,
                            const QString& folder = QString(), const QString& filter = QString());
QString ChooseSaveFile(QWidget* parent, const QString& caption, const QString& path = QString(),
                       const QString& filter = QString());

// Opens an address (a web page, a mailto: message, a local file) with the
// desktop's handler; false when nothing could open it.
bool OpenExternal(const QUrl& url);
// OpenExternal for a command of the user: when nothing can open the
// address, a box shows it so that it can be copied.
void OpenAddress(QWidget* parent, const QUrl& url);

// Shows the file selected in the desktop's file manager, or its folder.
// Tests replace the way it is done; false when nothing could show it.
bool RevealFile(const QString& path);
using TRevealHandler = std::function<bool(const QString& path)>;
void SetRevealHandler(TRevealHandler handler);

// Test hooks: the next boxes and pickers are answered from these queues
// without showing anything, so tests drive real windows without a person.
// A box shown while its queue is empty is an error of the test: it is
// answered with its default (or Cancel) and recorded in UnexpectedBoxes().
namespace hooks {
void Enable(bool on);
void SetNextAnswer(QMessageBox::StandardButton answer);
void SetNextPath(const QString& path);
// The texts of the boxes shown since the last call, oldest first.
QStringList TakeMessages();
int UnexpectedBoxes();
// The addresses given to OpenExternal since the last call; while the hooks
// are on nothing is opened.
QList<QUrl> TakeOpenedUrls();
// While set, OpenExternal answers that nothing could open the address.
void SetOpeningFails(bool fails);
} // namespace hooks

} // namespace tavlo::ui
