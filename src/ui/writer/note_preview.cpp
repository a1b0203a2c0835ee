/*
 * Builds the read-only note preview: a title line, a details panel and an attachments panel
 * toggled by checkable flat buttons, and a content area that is either the lightweight note view
 * or the HTML editor frame. TframeEditNote creates its child widgets only in Prepare, which
 * SetCurrentNote calls first. SetCurrentNote takes ownership of a note, fills the fields, and
 * draws the body in the note view when it can, otherwise loads it into the read-only editor.
 * TframeAttachment is a collapsible icon list placed under the content.
 */
#include "note_preview.h"

#include "core/stored_date_time.h"
#include "model/content_items.h"
#include "model/post_text.h"
#include "ui/widgets/base_form.h"
#include "ui/widgets/html_editor_frame.h"
#include "ui/widgets/note_view.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QStackedLayout>
#include <QToolButton>
#include <QVBoxLayout>

namespace tavlo::ui {

namespace {} // namespace

// The bar starts checked, so the list starts visible; toggling it shows or hides the list, which
// is capped at 90 pixels high.
TframeAttachment::TframeAttachment(QWidget* parent)
    : QFrame(parent) {
    setObjectName(QStringLiteral("TframeAttachment"));
    BarAttachments = NewFlatButton(this, QStringLiteral("BarAttachments"), tr("Attachments"));
    BarAttachments->setCheckable(true);
    BarAttachments->setChecked(true);
    LstViewAttach = new QListWidget(this);
    LstViewAttach->setObjectName(QStringLiteral("LstViewAttach"));
    LstViewAttach->setViewMode(QListView::IconMode);
    LstViewAttach->setMaximumHeight(90);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(BarAttachments, 0, Qt::AlignLeft);
    layout->addWidget(LstViewAttach);
    connect(BarAttachments, &QToolButton::toggled, LstViewAttach, &QWidget::setVisible);
}

TframeEditNote::TframeEditNote(QWidget* parent)
    : QFrame(parent) {
    setObjectName(QStringLiteral("TframeEditNote"));
}

TframeEditNote::~TframeEditNote() = default;

// Runs its body once: the first call creates every child widget and connection, later calls return
// at once, so the widget members must not be used before it.
void TframeEditNote::Prepare() {
    if (prepared_) {
        return;
    }
    prepared_ = true;
    EdtTitle = new QLineEdit(this);
    EdtTitle->setObjectName(QStringLiteral("EdtTitle"));
    EdtTitle->setMaxLength(200);
    EdtTitle->setPlaceholderText(tr("Title hear"));
    EdtTitle->setReadOnly(true);
    QFont big = EdtTitle->font();
    big.setPointSize(big.pointSize() + 3);
    big.setBold(true);
    EdtTitle->setFont(big);
    SpbAttachments = NewFlatButton(this, QStringLiteral("SpbAttachments"), tr("Attachments"));
    SpbAttachments->setCheckable(true);
    SpbDetails = NewFlatButton(this, QStringLiteral("SpbDetails"), tr("Details"));
    SpbDetails->setCheckable(true);

    // Dates on one row, then tags and source; hidden at first to match SpbDetails, which starts
    // unchecked.
    PnlMisc = new QFrame(this);
    PnlMisc->setObjectName(QStringLiteral("PnlMisc"));
    LblCreated = new QLabel(PnlMisc);
    LblModified = new QLabel(PnlMisc);
    EdtTags = new QLineEdit(PnlMisc);
    EdtTags->setPlaceholderText(tr("Add tags here"));
    EdtTags->setReadOnly(true);
    EdtSource = new QLineEdit(PnlMisc);
    EdtSource->setPlaceholderText(tr("Source url here"));
    EdtSource->setReadOnly(true);
    auto* misc = new QFormLayout(PnlMisc);
    misc->setContentsMargins(0, 0, 0, 0);
    auto* dates = new QHBoxLayout;
    dates->addWidget(new QLabel(tr("Created:"), PnlMisc));
    dates->addWidget(LblCreated);
    dates->addSpacing(16);
    dates->addWidget(new QLabel(tr("Modified:"), PnlMisc));
    dates->addWidget(LblModified);
    dates->addStretch();
    misc->addRow(dates);
    misc->addRow(EdtTags);
    misc->addRow(EdtSource);
    PnlMisc->hide();

    PnlContent = new QFrame(this);
    PnlContent->setObjectName(QStringLiteral("PnlContent"));
    Editor = new TframFckEditor(PnlContent);
    Editor->setObjectName(QStringLiteral("framFckEditorPnlContent"));
    // Notes are changed in the post editor; here they are only shown.
    Editor->SetReadOnly(true);
    // Most notes are drawn without a browser; the browser shows the rest.
    NoteView = new TNoteView(PnlContent);
    // NoteView is added first, so it is the page shown until SetCurrentNote picks one per note.
    content_ = new QStackedLayout(PnlContent);
    content_->setContentsMargins(0, 0, 0, 0);
    content_->addWidget(NoteView);
    content_->addWidget(Editor);

    // Hidden to match SpbAttachments, which starts unchecked; the toggled connections below keep
    // each panel in step with its button.
    Attachments = new TframeAttachment(this);
    Attachments->hide();

    auto* header = new QHBoxLayout;
    header->addWidget(EdtTitle, 1);
    header->addWidget(SpbAttachments);
    header->addWidget(SpbDetails);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(2, 2, 2, 2);
    layout->addLayout(header);
    layout->addWidget(PnlMisc);
    layout->addWidget(PnlContent, 1);
    layout->addWidget(Attachments);

    connect(SpbAttachments, &QToolButton::toggled, Attachments, &QWidget::setVisible);
    connect(SpbDetails, &QToolButton::toggled, PnlMisc, &QWidget::setVisible);
    // A loaded note resets changed_ at the end of SetCurrentNote, so only edits after loading mark
    // the note changed.
    connect(EdtTitle, &QLineEdit::textEdited, this, [this] {
        changed_ = true;
        if (onChange_) {
            onChange_();
        }
    });
}

// Move assignment destroys any previous note; Prepare runs first so every widget exists before it
// is filled.
void TframeEditNote::SetCurrentNote(std::unique_ptr<TPost> note) {
    Prepare();
    note_ = std::move(note);
    // A null note empties every field and shows a blank note view; changed_ keeps its earlier
    // value on this path.
    if (note_ == nullptr) {
        EdtTitle->clear();
        LblCreated->clear();
        LblModified->clear();
        EdtTags->clear();
        EdtSource->clear();
        Editor->SetItem(nullptr);
        Editor->SetContent(QString());
        NoteView->ShowNote(QString());
        content_->setCurrentWidget(NoteView);
        return;
    }
    EdtTitle->setText(note_->Title);
    EdtTitle->setCursorPosition(0);
    LblCreated->setText(FormatStoredDateTime(note_->Created));
    LblModified->setText(FormatStoredDateTime(note_->Modified));
    EdtTags->setText(note_->GetTagsText());
    EdtSource->setText(note_->SourceUri);
    // The editor gets the item even when the note view draws the body.
    Editor->SetItem(note_.get());
    // A body whose tags, attributes and styles all pass CanShow goes to NoteView; one with
    // anything else goes to the editor.
    if (TNoteView::CanShow(PostBodyHtml(*note_))) {
        NoteView->ShowNote(PostBodyHtml(*note_));
        content_->setCurrentWidget(NoteView);
    } else {
        Editor->SetContent(PostBodyHtml(*note_));
        // Clears the editor's dirty state right after loading, so the loaded body does not start
        // out marked as changed.
        Editor->ResetDirty();
        content_->setCurrentWidget(Editor);
    }
    // Each loaded note starts unchanged, whichever page shows it.
    changed_ = false;
}

} // namespace tavlo::ui
