/*
 * Builds an incremental-search prefix from typed text, starting over after a pause.
 */
#include "typed_prefix.h"

namespace tavlo::ui {

QString TTypedPrefix::Add(const QString& text, bool* fresh) {
    // An empty prefix or never-started timer also starts anew; exactly kResetMs still appends.
    const bool anew = prefix_.isEmpty() || !timer_.isValid() || timer_.elapsed() > kResetMs;
    if (anew) {
        prefix_ = text;
    } else {
        prefix_ += text;
    }
    timer_.start();
    if (fresh != nullptr) {
        *fresh = anew;
    }
    return prefix_;
}

} // namespace tavlo::ui
