/*
 * Keeps a process-wide list of views that follow category changes. A TCategoryChangeEvent is
 * delivered synchronously to the category window, an optional target and every registered view.
 * The list holds guarded pointers, so destroyed views turn null and drop out.
 */
#include "category_events.h"

#include <QCoreApplication>
#include <QList>
#include <QPointer>

namespace tavlo::ui {

namespace {

QList<QPointer<QObject>>& CategoryViews() {
    static QList<QPointer<QObject>> views;
    return views;
}

} // namespace

void RegisterCategoryView(QObject* view) {
    QList<QPointer<QObject>>& views = CategoryViews();
    // Guards of destroyed views are null by now, and purging them here stops the list from
    // growing.
    views.removeAll(nullptr);
    if (view != nullptr && !views.contains(view)) {
        views.append(view);
    }
}

void NotifyCategoryChange(QObject* categoryWindow, QEvent::Type type, const QString& categoryId,
                          QObject* target) {
    // Each object is kept only once, so a window that is also registered gets a single event.
    QList<QObject*> receivers;
    for (QObject* receiver : {categoryWindow, target}) {
        if (receiver != nullptr && !receivers.contains(receiver)) {
            receivers.append(receiver);
        }
    }
    // A copy: a reload may make or destroy views.
    for (const QPointer<QObject>& view : QList<QPointer<QObject>>(CategoryViews())) {
        if (!view.isNull() && !receivers.contains(view.data())) {
            receivers.append(view.data());
        }
    }
    // Guarded again because one receiver's handler may destroy a later receiver before its turn.
    QList<QPointer<QObject>> alive;
    for (QObject* receiver : receivers) {
        alive.append(receiver);
    }
    for (const QPointer<QObject>& receiver : alive) {
        if (!receiver.isNull()) {
            TCategoryChangeEvent event(type, categoryId);
            QCoreApplication::sendEvent(receiver.data(), &event);
        }
    }
}

} // namespace tavlo::ui
