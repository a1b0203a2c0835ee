#pragma once

#include <QString>

#include <exception>
#include <functional>

class QWidget;

namespace tavlo::ui {

// The words a failed command shows: the error's own message.
QString CommandErrorText(const std::exception& error);

// The one boundary of screen commands: runs the command, and a failure is
// shown as an error message instead of leaving the event loop. False when
// it failed.
bool RunCommand(QWidget* parent, const std::function<void()>& command);

} // namespace tavlo::ui
