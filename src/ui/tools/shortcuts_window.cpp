/*
 * Lists a window's commands with their keys as TKeyboardShortcut pairs and shows them in a
 * two-column list. Visible actions with text and QShortcuts with a "what's this" text are read,
 * and access-key marks and trailing dots are stripped. Pairs without keys or already seen are
 * dropped, two fixed entries are added, and the result is sorted by command. The dialog reads the
 * window only once, in its constructor.
 */
#include "shortcuts_window.h"

#include <QAction>
#include <QCollator>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeySequence>
#include <QPushButton>
#include <QRegularExpression>
#include <QShortcut>
#include <QTreeWidget>
#include <QVBoxLayout>

#include <algorithm>

namespace tavlo::ui {

namespace {

// "&Copy" and the Chinese "复制(&C)" both read "Copy"/"复制" in the list.
QString Plain(QString text) {
    static const QRegularExpression accessKey(QStringLiteral("\\(&[^)]\\)"));
    text.remove(accessKey);
    // A doubled ampersand stands for a literal one: it is parked as \x01 while the single marks
    // are removed, then put back, so "Fish && Chips" reads "Fish & Chips" and "&Save As..." reads
    // "Save As".
    text.replace(QStringLiteral("&&"), QStringLiteral("\x01"));
    text.remove(QLatin1Char('&'));
    text.replace(QLatin1Char('\x01'), QLatin1Char('&'));
    if (text.endsWith(QStringLiteral("..."))) {
        text.chop(3);
    }
    return text.trimmed();
}

QString KeysText(const QList<QKeySequence>& keys) {
    QStringList texts;
    for (const QKeySequence& key : keys) {
        // Empty sequences are skipped, so a cleared shortcut adds no stray comma; two keys give
        // their native texts joined by ", ".
        if (!key.isEmpty()) {
            texts << key.toString(QKeySequence::NativeText);
        }
    }
    return texts.join(QStringLiteral(", "));
}

} // namespace

QList<TKeyboardShortcut> KeyboardShortcuts(const QWidget& window) {
    QList<TKeyboardShortcut> result;
    QSet<QString> seen;
    const auto add = [&](const QString& command, const QString& keys) {
        // The tab joins command and keys into one entry for seen, so the same command with other
        // keys still gets its own line.
        const QString line = command + QLatin1Char('\t') + keys;
        // An action that has text but no key gives empty keys and is left out of the list.
        if (!command.isEmpty() && !keys.isEmpty() && !seen.contains(line)) {
            seen.insert(line);
            result.append({command, keys});
        }
    };
    for (const QAction* action : window.findChildren<QAction*>()) {
        if (action->isVisible() && !action->text().isEmpty()) {
            add(Plain(action->text()), KeysText(action->shortcuts()));
        }
    }
    for (const QShortcut* shortcut : window.findChildren<QShortcut*>()) {
        if (!shortcut->whatsThis().isEmpty()) {
            add(shortcut->whatsThis(), KeysText(shortcut->keys()));
        }
    }
    // Keys the main window reads itself, without an action of their own.
    add(TfrmKeyboardShortcuts::tr("Show or hide the menu"), TfrmKeyboardShortcuts::tr("Alt, F10"));
    add(TfrmKeyboardShortcuts::tr("Go to the next field"), TfrmKeyboardShortcuts::tr("Enter"));
    QCollator collator;
    // Numeric mode orders digits by value, so "Tab 2" sorts before "Tab 10". The stable sort keeps
    // entries with equal commands in the order they were added: actions first, then shortcuts,
    // then the fixed pair.
    collator.setNumericMode(true);
    std::stable_sort(result.begin(), result.end(),
                     [&collator](const TKeyboardShortcut& a, const TKeyboardShortcut& b) {
                         return collator.compare(a.command, b.command) < 0;
                     });
    return result;
}

TfrmKeyboardShortcuts::TfrmKeyboardShortcuts(const QWidget& window, QWidget* parent)
    : TfrmBaseForm(parent) {
    setObjectName(QStringLiteral("TfrmKeyboardShortcuts"));
    setWindowTitle(tr("Keyboard Shortcuts"));
    LvShortcuts = new QTreeWidget(this);
    LvShortcuts->setObjectName(QStringLiteral("LvShortcuts"));
    LvShortcuts->setRootIsDecorated(false);
    LvShortcuts->setHeaderLabels({tr("Command"), tr("Keys")});
    for (const TKeyboardShortcut& shortcut : KeyboardShortcuts(window)) {
        LvShortcuts->addTopLevelItem(new QTreeWidgetItem({shortcut.command, shortcut.keys}));
    }
    LvShortcuts->header()->setSectionResizeMode(0, QHeaderView::Stretch);
    LvShortcuts->header()->setSectionResizeMode(1, QHeaderView::ResizeToContents);
    // Turned off so that only the command column takes the spare width, while the keys column
    // stays as wide as its text.
    LvShortcuts->header()->setStretchLastSection(false);
    BtnClose = new QPushButton(tr("&Close"), this);
    BtnClose->setObjectName(QStringLiteral("BtnClose"));
    BtnClose->setDefault(true);
    connect(BtnClose, &QPushButton::clicked, this, &QDialog::accept);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(BtnClose);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(LvShortcuts);
    layout->addLayout(buttons);
    resize(480, 400);
}

} // namespace tavlo::ui
