/*
 * Builds the small widgets the forms share, and lets TfrmBaseForm see every key press of its
 * controls before they do. childEvent, showEvent and the ChildAdded branch of eventFilter install
 * the form as event filter on its widget children, their children and widgets added later.
 * eventFilter and keyPressEvent both hand key presses to MoveOnEnter, which turns Return or Enter
 * into a move to the next control unless KeepsEnter says the focused control needs the key. Every
 * other event goes on to QDialog.
 */
#include "base_form.h"

#include "ui/widgets/message_boxes.h"

#include <QAbstractButton>
#include <QChildEvent>
#include <QFrame>
#include <QIcon>
#include <QKeyEvent>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTextEdit>
#include <QToolButton>
#include <QUrl>
#include <QVBoxLayout>

namespace tavlo::ui {

QPushButton* NewButton(QWidget* parent, const QString& text, const char* name) {
    auto* button = new QPushButton(text, parent);
    button->setObjectName(QLatin1String(name));
    // Without this QDialog makes a focused push button the default one, and Enter would press it.
    button->setAutoDefault(false);
    return button;
}

bool KeepsEnter(const QWidget* focus) {
    // Multi-line text takes its own line breaks, and a button presses on Enter.
    if (qobject_cast<const QTextEdit*>(focus) != nullptr ||
        qobject_cast<const QPlainTextEdit*>(focus) != nullptr ||
        qobject_cast<const QAbstractButton*>(focus) != nullptr) {
        return true;
    }
    // Walks up from the focus, so a widget inside a marked control keeps Enter too; a null focus
    // skips the loop and gives false.
    for (const QWidget* widget = focus; widget != nullptr; widget = widget->parentWidget()) {
        if (widget->property("tavloTakesEnter").toBool()) {
            return true;
        }
    }
    return false;
}

QIcon ProgramIcon() {
    return QIcon(QStringLiteral(":/tavlo/icons/tavlo-desktop.svg"));
}

QLabel* NewLinkLabel(QWidget* parent, const char* name, const QUrl& url, const QString& shown) {
    const QString address = url.toString();
    auto* label = new QLabel(
        QStringLiteral("<a href=\"%1\">%2</a>")
            .arg(address.toHtmlEscaped(), (shown.isEmpty() ? address : shown).toHtmlEscaped()),
        parent);
    label->setObjectName(QLatin1String(name));
    label->setTextFormat(Qt::RichText);
    // Opened through the one helper, so that tests can watch it.
    label->setOpenExternalLinks(false);
    // The label is the context, so the connection ends when the label is destroyed.
    QObject::connect(label, &QLabel::linkActivated, label,
                     [label](const QString& link) { OpenAddress(label->window(), QUrl(link)); });
    return label;
}

QFrame* NewPanel(QWidget* parent, const char* name) {
    auto* panel = new QFrame(parent);
    panel->setObjectName(QLatin1String(name));
    auto* layout = new QVBoxLayout(panel);
    layout->setContentsMargins(0, 0, 0, 0);
    return panel;
}

QToolButton* NewFlatButton(QWidget* parent, const QString& name, const QString& text,
                           const QString& hint) {
    auto* button = new QToolButton(parent);
    button->setObjectName(name);
    button->setText(text);
    button->setToolTip(hint);
    button->setAutoRaise(true);
    button->setCursor(Qt::PointingHandCursor);
    return button;
}

TfrmBaseForm::TfrmBaseForm(QWidget* parent)
    : QDialog(parent) {}

void TfrmBaseForm::childEvent(QChildEvent* event) {
    QDialog::childEvent(event);
    // Keys reach the form before the control that has the focus.
    if (event->added() && event->child()->isWidgetType()) {
        event->child()->installEventFilter(this);
    }
}

void TfrmBaseForm::showEvent(QShowEvent* event) {
    // Controls made inside other widgets before they joined the form.
    for (QWidget* child : findChildren<QWidget*>()) {
        // Removing first leaves one filter entry per widget however often the form is shown.
        child->removeEventFilter(this);
        child->installEventFilter(this);
    }
    QDialog::showEvent(event);
}

bool TfrmBaseForm::MoveOnEnter(QKeyEvent* event) {
    if (event->key() != Qt::Key_Return && event->key() != Qt::Key_Enter) {
        return false;
    }
    // A null focus widget keeps nothing, so the focus still moves.
    if (KeepsEnter(focusWidget())) {
        return false;
    }
    // Returning true consumes the key, so QDialog never presses its default button on it.
    focusNextChild();
    return true;
}

bool TfrmBaseForm::eventFilter(QObject* watched, QEvent* event) {
    // Returning true here stops the key before it reaches the control.
    if (event->type() == QEvent::KeyPress && MoveOnEnter(static_cast<QKeyEvent*>(event))) {
        return true;
    }
    // A widget joining an already filtered child is filtered as well, so controls nested later
    // still move on Enter.
    if (event->type() == QEvent::ChildAdded) {
        auto* added = static_cast<QChildEvent*>(event);
        if (added->child()->isWidgetType()) {
            added->child()->installEventFilter(this);
        }
    }
    return QDialog::eventFilter(watched, event);
}

void TfrmBaseForm::keyPressEvent(QKeyEvent* event) {
    if (MoveOnEnter(event)) {
        return;
    }
    QDialog::keyPressEvent(event);
}

} // namespace tavlo::ui
