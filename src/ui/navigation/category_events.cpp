#include "category_events.h"

#include <QCoreApplication>

namespace tavlo::ui {

void NotifyCategoryChange(QObject* categoryWindow, QEvent::Type type, const QString& categoryId,
                          QObject* target) {
    if (categoryWindow != nullptr) {
        TCategoryChangeEvent event(type, categoryId);
        QCoreApplication::sendEvent(categoryWindow, &event);
    }
    if (target != nullptr && target != categoryWindow) {
        TCategoryChangeEvent event(type, categoryId);
        QCoreApplication::sendEvent(target, &event);
    }
}

} // namespace tavlo::ui
