/*
 * Runs screen commands so that a thrown std::exception ends as an error box and a false result,
 * never leaving the event loop.
 */
#include "run_command.h"

#include "core/tavlo_error.h"
#include "ui/widgets/message_boxes.h"

namespace tavlo::ui {

QString CommandErrorText(const std::exception& error) {
    // ETavloError supplies its own message; any other exception falls back to what(), read as
    // UTF-8.
    if (const auto* own = dynamic_cast<const ETavloError*>(&error)) {
        return own->Message();
    }
    return QString::fromUtf8(error.what());
}

bool RunCommand(QWidget* parent, const std::function<void()>& command) {
    try {
        command();
        return true;
    } catch (const std::exception& error) {
        ShowError(parent, CommandErrorText(error));
    }
    return false;
}

} // namespace tavlo::ui
