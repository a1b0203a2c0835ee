/*
 * Keeps the item's tags as one text in tagText_ and shows it as a row of removable boxes followed
 * by an entry line. The text changes only through the work_items helpers. AddTag appends a single
 * box, while SetTagText and RemoveTag rebuild every box from ShownTags. The entry's completer
 * reads the member's tag titles lazily, and forgets them when the application reports changed
 * tags. Only additions and removals made with Enter or a box's remove button emit TagsEdited;
 * SetTagText and TakeTypedTag stay silent.
 */
#include "tag_complete.h"

#include "managers/tag_manager.h"
#include "managers/work_items.h"
#include "services/tavlo_application.h"

#include <QAbstractItemView>
#include <QCompleter>
#include <QEvent>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QStringListModel>
#include <QToolButton>

namespace tavlo::ui {

TframeTagComplete::TframeTagComplete(TavloApplication& app, QWidget* parent)
    : QFrame(parent)
    , app_(app) {
    setObjectName(QStringLiteral("frameTagComplete"));
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(4);
    // boxes_ is a nested layout placed before the entry, so boxes appear to the left of it and can
    // all be cleared without touching the entry.
    boxes_ = new QHBoxLayout;
    boxes_->setSpacing(4);
    layout->addLayout(boxes_);
    JvCbxTags = new QLineEdit(this);
    JvCbxTags->setObjectName(QStringLiteral("JvCbxTags"));
    JvCbxTags->setPlaceholderText(tr("Enter to add tag..."));
    JvCbxTags->setMinimumWidth(140);
    // Enter adds the tag: the windows that move on with Enter leave it here.
    JvCbxTags->setProperty("tavloTakesEnter", true);
    layout->addWidget(JvCbxTags, 1);

    // The list starts empty; EnsureCompletion fills it on focus, on Up or Down, or through
    // CompletionTags, and the completer then filters it by prefix, ignoring case.
    completions_ = new QStringListModel(this);
    completer_ = new QCompleter(completions_, this);
    completer_->setCaseSensitivity(Qt::CaseInsensitive);
    completer_->setFilterMode(Qt::MatchStartsWith);
    completer_->setCompletionMode(QCompleter::PopupCompletion);
    JvCbxTags->setCompleter(completer_);
    JvCbxTags->installEventFilter(this);
    connect(JvCbxTags, &QLineEdit::returnPressed, this, [this] {
        // Enter while the popup is visible adds nothing, so a half-typed prefix is not stored as a
        // tag.
        if (completer_->popup()->isVisible()) {
            return;
        }
        const QString tag = JvCbxTags->text();
        // The entry is emptied even when AddTag refuses the tag, for example a repeat.
        JvCbxTags->clear();
        if (AddTag(tag)) {
            Q_EMIT TagsEdited();
        }
    });
    // Tags made or renamed elsewhere are offered from the next use on.
    connect(&app_, &TavloApplication::TagsChanged, this, [this] { completionRead_ = false; });
}

QStringList TframeTagComplete::ShownTags() const {
    return work_items::ShownTags(tagText_);
}

void TframeTagComplete::SetTagText(const QString& text) {
    tagText_ = text;
    JvCbxTags->clear();
    RebuildBoxes();
}

// Unlike the Enter handler, this emits no TagsEdited; the caller decides what to report.
bool TframeTagComplete::TakeTypedTag() {
    const QString typed = JvCbxTags->text();
    JvCbxTags->clear();
    return AddTag(typed);
}

// A change is detected by comparing texts: when work_items::AddTag hands back tagText_ unchanged,
// the tag was not taken and no box is made. Only the new box is appended, so the existing boxes
// keep their widgets.
bool TframeTagComplete::AddTag(const QString& tag) {
    const QString text = work_items::AddTag(tagText_, tag);
    if (text == tagText_) {
        return false;
    }
    tagText_ = text;
    // The box shows the trimmed tag, while the untrimmed tag went to work_items::AddTag.
    boxes_->addWidget(MakeBox(tag.trimmed()));
    return true;
}

// Removal can change which pieces are shown, so every box is rebuilt from the new text rather than
// only the one box being dropped.
void TframeTagComplete::RemoveTag(const QString& tag) {
    tagText_ = work_items::RemoveTag(tagText_, tag);
    RebuildBoxes();
}

QStringList TframeTagComplete::CompletionTags() {
    EnsureCompletion();
    return completions_->stringList();
}

void TframeTagComplete::EnsureCompletion() {
    if (completionRead_ || !app_.HasConnection()) {
        return;
    }
    // The flag is set before the read, so an empty or failed read is not tried again until
    // TagsChanged clears it; without a connection the flag stays false and a later call tries
    // again.
    completionRead_ = true;
    QStringList titles;
    if (const auto tags = app_.TagManager()->GetMemberTags(app_.CurrentUserId, QString())) {
        for (const TagNode& tag : *tags) {
            // Titles are kept once each, ignoring case, with the first spelling met winning; then
            // they are sorted ignoring case. For example, Work, work, Home gives Home, Work.
            if (!titles.contains(tag.Title, Qt::CaseInsensitive)) {
                titles.append(tag.Title);
            }
        }
    }
    titles.sort(Qt::CaseInsensitive);
    completions_->setStringList(titles);
}

void TframeTagComplete::RebuildBoxes() {
    // Later: the box's own remove button may be the caller.
    while (QLayoutItem* item = boxes_->takeAt(0)) {
        // Each box is hidden at once so it leaves sight now; the delete is deferred, as the
        // existing note says.
        if (QWidget* box = item->widget()) {
            box->hide();
            box->deleteLater();
        }
        // Deleting the layout item frees only its wrapper; the widget was scheduled for deletion
        // above.
        delete item;
    }
    for (const QString& tag : ShownTags()) {
        boxes_->addWidget(MakeBox(tag));
    }
}

// The object name TagBox lets eventFilter tell boxes from the entry, and TagRemove lets it find
// the button inside. The tag is also kept in the "tag" property.
QWidget* TframeTagComplete::MakeBox(const QString& tag) {
    auto* box = new QFrame(this);
    box->setObjectName(QStringLiteral("TagBox"));
    box->setProperty("tag", tag);
    box->setFrameShape(QFrame::StyledPanel);
    box->setStyleSheet(QStringLiteral("#TagBox { background: palette(alternate-base);"
                                      " border-radius: 3px; }"));
    auto* layout = new QHBoxLayout(box);
    layout->setContentsMargins(6, 1, 2, 1);
    layout->setSpacing(2);
    auto* label = new QLabel(tag, box);
    label->setTextInteractionFlags(Qt::TextSelectableByMouse);
    layout->addWidget(label);
    auto* remove = new QToolButton(box);
    remove->setObjectName(QStringLiteral("TagRemove"));
    remove->setText(QStringLiteral("\u00D7"));
    remove->setAutoRaise(true);
    remove->setToolTip(tr("Remove tag"));
    // Keeps its room while hidden, so that the boxes do not jump.
    QSizePolicy keep = remove->sizePolicy();
    keep.setRetainSizeWhenHidden(true);
    remove->setSizePolicy(keep);
    remove->hide();
    layout->addWidget(remove);
    box->installEventFilter(this);
    // The lambda captures the tag as shown, so RemoveTag receives the trimmed text from AddTag or
    // the piece from ShownTags.
    connect(remove, &QToolButton::clicked, this, [this, tag] {
        RemoveTag(tag);
        Q_EMIT TagsEdited();
    });
    return box;
}

// Handles the entry on focus by loading completions, and on Tab or Up/Down keys. It also handles
// each tag box on mouse Enter and Leave to show or hide its remove button. Every other event still
// reaches QFrame::eventFilter.
bool TframeTagComplete::eventFilter(QObject* watched, QEvent* event) {
    if (watched == JvCbxTags && event->type() == QEvent::FocusIn) {
        EnsureCompletion();
    } else if (watched == JvCbxTags && event->type() == QEvent::KeyPress) {
        const auto* key = static_cast<QKeyEvent*>(event);
        QAbstractItemView* popup = completer_->popup();
        if (key->key() == Qt::Key_Tab && popup->isVisible()) {
            // Tab takes the completion, as Enter does.
            const QModelIndex current = popup->currentIndex().isValid()
                                            ? popup->currentIndex()
                                            : completer_->completionModel()->index(0, 0);
            // With nothing highlighted the first completion is taken; an empty completion model
            // leaves the entry as typed.
            if (current.isValid()) {
                JvCbxTags->setText(current.data().toString());
            }
            popup->hide();
            // Returning true keeps Tab from moving focus out of the entry.
            return true;
        }
        // Up or Down with the popup closed opens it over the whole current text; an empty entry
        // gives an empty prefix, which lists every tag.
        if ((key->key() == Qt::Key_Down || key->key() == Qt::Key_Up) && !popup->isVisible()) {
            EnsureCompletion();
            completer_->setCompletionPrefix(JvCbxTags->text());
            completer_->complete();
            return true;
        }
    } else if (auto* box = qobject_cast<QFrame*>(watched);
               box != nullptr && box->objectName() == QLatin1String("TagBox")) {
        if (auto* remove = box->findChild<QToolButton*>(QStringLiteral("TagRemove"))) {
            if (event->type() == QEvent::Enter) {
                remove->show();
            } else if (event->type() == QEvent::Leave) {
                remove->hide();
            }
        }
    }
    return QFrame::eventFilter(watched, event);
}

} // namespace tavlo::ui
