#pragma once

#include <QElapsedTimer>
#include <QString>

namespace tavlo::ui {

// The text typed for an incremental search: a pause longer than half a
// second starts a new one.
class TTypedPrefix {
public:
    static constexpr int kResetMs = 500;
    // The prefix with the new text; *fresh tells whether it starts anew.
    QString Add(const QString& text, bool* fresh = nullptr);

private:
    QString prefix_;
    QElapsedTimer timer_;
};

} // namespace tavlo::ui
