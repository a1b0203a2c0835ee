#pragma once

#include <QEvent>
#include <QString>

class QObject;

namespace tavlo::ui {

// "A category was added, changed or deleted": sent to the registered
// category window (and to a dialog's target window), which reloads.
class TCategoryChangeEvent : public QEvent {
public:
    static constexpr QEvent::Type CategoryAdded = static_cast<QEvent::Type>(0x8064);
    static constexpr QEvent::Type CategoryChanged = static_cast<QEvent::Type>(0x8065);
    static constexpr QEvent::Type CategoryDeleted = static_cast<QEvent::Type>(0x8066);

    TCategoryChangeEvent(QEvent::Type type, const QString& categoryId)
        : QEvent(type)
        , CategoryId(categoryId) {}

    static bool IsCategoryChange(QEvent::Type type) {
        return type == CategoryAdded || type == CategoryChanged || type == CategoryDeleted;
    }

    QString CategoryId; // the ECO_ID of the category concerned
};

// Delivers the change at once to the category window (none: nobody listens),
// then to the target, then to every other view of the categories, each once:
// a category made in one module shows in the navigators of all.
void NotifyCategoryChange(QObject* categoryWindow, QEvent::Type type, const QString& categoryId,
                          QObject* target = nullptr);

// A view that reloads on the category messages; forgotten when destroyed.
void RegisterCategoryView(QObject* view);

} // namespace tavlo::ui
