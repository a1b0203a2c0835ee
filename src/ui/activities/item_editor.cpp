/*
 * Edits one item in a frame: its title, its tags, the plan dates, priority and status of an
 * activity, the source address of a note or clip, the stored file of a file item, and the
 * rich-text body. Load(kind) reads the item named by node_ through the micro manager, and ShowItem
 * fills the widgets while filling_ is set, so FieldChanged ignores those changes; a user edit sets
 * modified_, turns Showing into Editing and emits Changed. Save checks the title, the connection
 * and the dates, then imports a new file, updates a file item in place, or stores a fresh copy of
 * a post. Every successful save ends in Stored, which adopts the resulting node, returns the
 * editor to Showing and emits Saved with the state the save started from. While the frame is
 * shown, the window caption follows the title; on hide the window's plain caption comes back.
 */
#include "item_editor.h"

#include "core/stored_date_time.h"
#include "managers/display_texts.h"
#include "managers/file_manager.h"
#include "managers/file_store.h"
#include "managers/item_store.h"
#include "managers/micro_manager.h"
#include "managers/work_items.h"
#include "model/content_items.h"
#include "model/post_text.h"
#include "services/tavlo_application.h"
#include "ui/activities/tag_complete.h"
#include "ui/activities/work_item_tree.h"
#include "ui/widgets/date_edit.h"
#include "ui/widgets/html_editor_frame.h"
#include "ui/widgets/message_boxes.h"
#include "ui/widgets/run_command.h"

#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QToolButton>
#include <QUrl>
#include <QVBoxLayout>

namespace tavlo::ui {

using work_item_look::LocaleDateTime;

namespace {

// Gives a named frame with a margin-free horizontal layout, so its children line up with the other
// grid cells; callers add widgets through layout().
QFrame* MakePanel(QWidget* parent, const char* name) {
    auto* panel = new QFrame(parent);
    panel->setObjectName(QLatin1String(name));
    auto* layout = new QHBoxLayout(panel);
    layout->setContentsMargins(0, 0, 0, 0);
    return panel;
}

// Holds shown values the user cannot type into; none of these fields is connected to FieldChanged.
QLineEdit* ReadOnlyField(QWidget* parent, const char* name) {
    auto* field = new QLineEdit(parent);
    field->setObjectName(QLatin1String(name));
    field->setReadOnly(true);
    return field;
}

} // namespace

// Builds the title row, then the detail grid (tags, plan, source address, file, created and
// modified), then the HTML editor, which takes the spare height. It ends in the Nothing state, so
// the widgets stay disabled until an item or the New state is set.
TframeEditPIM::TframeEditPIM(TavloApplication& app, QWidget* parent)
    : QFrame(parent)
    , app_(app) {
    setObjectName(QStringLiteral("frameEditPIM"));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(4, 4, 4, 4);
    layout->setSpacing(4);

    auto* top = new QHBoxLayout;
    SpbExpand = new QToolButton(this);
    SpbExpand->setObjectName(QStringLiteral("SpbExpand"));
    SpbExpand->setArrowType(Qt::DownArrow);
    SpbExpand->setCheckable(true);
    SpbExpand->setChecked(true);
    SpbExpand->setToolTip(tr("Show or hide the details"));
    top->addWidget(SpbExpand);
    EdtTitle = new QLineEdit(this);
    EdtTitle->setObjectName(QStringLiteral("EdtTitle"));
    EdtTitle->setPlaceholderText(tr("Click to set title..."));
    QFont big = EdtTitle->font();
    // Makes the title 1.2 times the frame's size, e.g. a 9 pt font becomes 10.8 pt.
    big.setPointSizeF(big.pointSizeF() * 1.2);
    EdtTitle->setFont(big);
    top->addWidget(EdtTitle, 1);
    layout->addLayout(top);

    PnlDetail = new QFrame(this);
    PnlDetail->setObjectName(QStringLiteral("PnlDetail"));
    auto* detail = new QGridLayout(PnlDetail);
    detail->setContentsMargins(0, 0, 0, 0);
    detail->setHorizontalSpacing(6);
    detail->setVerticalSpacing(4);
    // Each grid row holds its label in column 0 and its panel in column 1; ShowPanelsOf pairs them
    // by row to hide a label with its panel.
    int row = 0;

    PnlHoldTags = MakePanel(PnlDetail, "PnlHoldTags");
    frameTagComplete = new TframeTagComplete(app_, PnlHoldTags);
    PnlHoldTags->layout()->addWidget(frameTagComplete);
    detail->addWidget(new QLabel(tr("Tags:"), PnlDetail), row, 0);
    detail->addWidget(PnlHoldTags, row++, 1);

    // Two rows, dates over priority and status, so that the editor needs no
    // more width for an activity than for any other item.
    PnlPlanDate = new QFrame(PnlDetail);
    PnlPlanDate->setObjectName(QStringLiteral("PnlPlanDate"));
    auto* planRows = new QVBoxLayout(PnlPlanDate);
    planRows->setContentsMargins(0, 0, 0, 0);
    planRows->setSpacing(4);
    auto* plan = new QHBoxLayout;
    auto* marks = new QHBoxLayout;
    planRows->addLayout(plan);
    planRows->addLayout(marks);
    // Shows dates as ISO text, e.g. year, month and day joined by dashes.
    auto dateEdit = [this](const char* name) {
        auto* edit = new TDateEdit(PnlPlanDate);
        edit->setObjectName(QLatin1String(name));
        edit->setDisplayFormat(QStringLiteral("yyyy-MM-dd"));
        return edit;
    };
    auto list = [this](const char* name, const QStringList& entries) {
        auto* box = new QComboBox(PnlPlanDate);
        box->setObjectName(QLatin1String(name));
        box->addItems(entries);
        return box;
    };
    dtmStartDate = dateEdit("dtmStartDate");
    // The chosen times are read back later with the "HH:mm" pattern, both for saving and for the
    // order check in DatesAccepted.
    CbxStartTime = list("CbxStartTime", work_items::QuarterHours());
    dtmEndDate = dateEdit("dtmEndDate");
    CbxEndTime = list("CbxEndTime", work_items::QuarterHours());
    CbxPriority = list("CbxPriority", work_items::PriorityEntries());
    CbxStatus = list("CbxStatus", work_items::StatusEntries());
    plan->addWidget(dtmStartDate);
    plan->addWidget(CbxStartTime);
    plan->addWidget(new QLabel(tr("to"), PnlPlanDate));
    plan->addWidget(dtmEndDate);
    plan->addWidget(CbxEndTime);
    plan->addStretch(1);
    marks->addWidget(new QLabel(tr("Priority:"), PnlPlanDate));
    marks->addWidget(CbxPriority);
    marks->addSpacing(8);
    marks->addWidget(new QLabel(tr("Status:"), PnlPlanDate));
    marks->addWidget(CbxStatus);
    marks->addStretch(1);
    detail->addWidget(new QLabel(tr("Plan:"), PnlDetail), row, 0, Qt::AlignTop);
    detail->addWidget(PnlPlanDate, row++, 1);

    PnlSourceUrl = MakePanel(PnlDetail, "PnlSourceUrl");
    EdtSourceUrl = new QLineEdit(PnlSourceUrl);
    EdtSourceUrl->setObjectName(QStringLiteral("EdtSourceUrl"));
    auto* openSource = new QToolButton(PnlSourceUrl);
    openSource->setObjectName(QStringLiteral("BtnOpenSourceUrl"));
    openSource->setText(tr("Open"));
    PnlSourceUrl->layout()->addWidget(EdtSourceUrl);
    PnlSourceUrl->layout()->addWidget(openSource);
    auto* sourceLabel = new QLabel(tr("Source URL:"), PnlDetail);
    detail->addWidget(sourceLabel, row, 0);
    detail->addWidget(PnlSourceUrl, row++, 1);
    // Opens what the source field holds, not the stored item's address.
    connect(openSource, &QToolButton::clicked, this, &TframeEditPIM::OpenSourceUrl);

    PnlFileProps = MakePanel(PnlDetail, "PnlFileProps");
    // The cast holds because MakePanel always installs a QHBoxLayout.
    auto* file = static_cast<QHBoxLayout*>(PnlFileProps->layout());
    EdtFileSize = ReadOnlyField(PnlFileProps, "EdtFileSize");
    EdtFileSize->setMaximumWidth(90);
    EdtDestUrl = ReadOnlyField(PnlFileProps, "EdtDestUrl");
    EdtSourceFile = ReadOnlyField(PnlFileProps, "EdtSourceFile");
    auto* openLocation = new QToolButton(PnlFileProps);
    openLocation->setObjectName(QStringLiteral("BtnOpenLocation"));
    openLocation->setText(QStringLiteral("..."));
    openLocation->setToolTip(tr("Open the file's folder"));
    file->addWidget(EdtFileSize);
    file->addWidget(new QLabel(tr("MB"), PnlFileProps));
    file->addWidget(new QLabel(tr("Stored at:"), PnlFileProps));
    file->addWidget(EdtDestUrl, 2);
    file->addWidget(openLocation);
    file->addWidget(new QLabel(tr("Source:"), PnlFileProps));
    file->addWidget(EdtSourceFile, 2);
    detail->addWidget(new QLabel(tr("File:"), PnlDetail), row, 0);
    detail->addWidget(PnlFileProps, row++, 1);
    connect(openLocation, &QToolButton::clicked, this, &TframeEditPIM::OpenStoredFile);

    auto* dates = new QHBoxLayout;
    EdtCreated = ReadOnlyField(PnlDetail, "EdtCreated");
    EdtModified = ReadOnlyField(PnlDetail, "EdtModified");
    dates->addWidget(EdtCreated);
    dates->addWidget(new QLabel(tr("Modified:"), PnlDetail));
    dates->addWidget(EdtModified);
    detail->addWidget(new QLabel(tr("Created:"), PnlDetail), row, 0);
    detail->addLayout(dates, row++, 1);
    // Only the field column grows with the frame; the labels keep their width.
    detail->setColumnStretch(1, 1);
    layout->addWidget(PnlDetail);

    Editor = new TframFckEditor(this);
    Editor->setObjectName(QStringLiteral("framFckEditorPnlEditor"));
    layout->addWidget(Editor, 1);

    // Collapsing the details hides the whole grid, so the editor gets the height.
    connect(SpbExpand, &QToolButton::toggled, this, [this](bool shown) {
        PnlDetail->setVisible(shown);
        SpbExpand->setArrowType(shown ? Qt::DownArrow : Qt::RightArrow);
    });
    // textEdited fires only on typing, not on setText, so loading a title neither marks the item
    // changed nor emits TitleChanged a second time.
    connect(EdtTitle, &QLineEdit::textEdited, this, [this](const QString& title) {
        FieldChanged();
        Q_EMIT TitleChanged(title);
    });
    connect(EdtSourceUrl, &QLineEdit::textEdited, this, &TframeEditPIM::FieldChanged);
    for (TDateEdit* date : {dtmStartDate, dtmEndDate}) {
        // Text typed that is no date yet is a change too: Save then says why
        // it cannot store it.
        connect(date, &TDateEdit::validityChanged, this, &TframeEditPIM::FieldChanged);
        connect(date, &TDateEdit::dateChanged, this, [this] {
            // Once set, datesTouched_ stays set; a date change made while filling_ (by ShowItem or
            // Reset) leaves it as it was. E.g. ShowItem setting a default date leaves false, and
            // the user picking one makes it true.
            datesTouched_ = !filling_ || datesTouched_;
            FieldChanged();
        });
    }
    for (QComboBox* time : {CbxStartTime, CbxEndTime}) {
        // The times follow the same rule as the dates: only a user choice counts as touching the
        // plan.
        connect(time, &QComboBox::currentIndexChanged, this, [this] {
            datesTouched_ = !filling_ || datesTouched_;
            FieldChanged();
        });
    }
    for (QComboBox* box : {CbxPriority, CbxStatus}) {
        connect(box, &QComboBox::currentIndexChanged, this, &TframeEditPIM::FieldChanged);
    }
    connect(Editor, &TframFckEditor::ContentChanged, this, &TframeEditPIM::FieldChanged);
    connect(Editor, &TframFckEditor::EditNotification, this, &TframeEditPIM::FieldChanged);
    // A tag typed but not yet added is a change: Save stores it with the item.
    connect(frameTagComplete->JvCbxTags, &QLineEdit::textEdited, this,
            &TframeEditPIM::FieldChanged);
    // textChanged also fires on setText, so the caption follows loaded items as well as typing.
    connect(EdtTitle, &QLineEdit::textChanged, this, &TframeEditPIM::ShowCaption);
    // Save may still refuse, e.g. for an empty title, and then shows its message; the tag change
    // then stays unsaved with modified_ set.
    connect(frameTagComplete, &TframeTagComplete::TagsEdited, this, [this] {
        FieldChanged();
        // A tag added or removed on a stored item is stored at once.
        if (state_ != TEditorState::New && node_) {
            Save();
        }
    });
    // Sets the panels for the starting kind before any item is loaded.
    ShowPanelsOf(kind_);
    SetState(TEditorState::Nothing);
}

TframeEditPIM::~TframeEditPIM() = default;

// Counts a kind as a file when it is a document or lies between nkFlash and nkVideo in the enum,
// so the file kinds must keep that contiguous order.
bool TframeEditPIM::IsFileKind(TNodeKind kind) {
    return kind == nkDocument || (kind >= nkFlash && kind <= nkVideo);
}

// The Nothing state disables title, details and editor; every other state enables them. modified_
// is left untouched.
void TframeEditPIM::SetState(TEditorState state) {
    state_ = state;
    const bool none = state == TEditorState::Nothing;
    EdtTitle->setEnabled(!none);
    PnlDetail->setEnabled(!none);
    Editor->setEnabled(!none);
}

// Changes made while filling_ are not edits. New and Editing stay as they are; only Showing moves
// to Editing.
void TframeEditPIM::FieldChanged() {
    if (filling_) {
        return;
    }
    modified_ = true;
    if (state_ == TEditorState::Showing) {
        state_ = TEditorState::Editing;
    }
    Q_EMIT Changed();
}

// Plan panel for activities, source address for notes and clips, file panel for file kinds.
void TframeEditPIM::ShowPanelsOf(TNodeKind kind) {
    if (kind == nkOtherPost) {
        return; // the panels of the kind shown before stay
    }
    PnlPlanDate->setVisible(kind == nkActivity);
    PnlSourceUrl->setVisible(kind == nkNote || kind == nkClip);
    PnlFileProps->setVisible(IsFileKind(kind));
    // The labels in front of the panels follow them.
    auto* grid = static_cast<QGridLayout*>(PnlDetail->layout());
    // isHidden is read rather than isVisible, because isVisible is false for every panel while the
    // frame itself is not shown yet. The created row holds a layout, not a widget, so its label is
    // never hidden.
    for (int row = 0; row < grid->rowCount(); ++row) {
        QLayoutItem* label = grid->itemAtPosition(row, 0);
        QLayoutItem* field = grid->itemAtPosition(row, 1);
        if (label != nullptr && label->widget() != nullptr && field != nullptr &&
            field->widget() != nullptr) {
            label->widget()->setVisible(!field->widget()->isHidden());
        }
    }
}

// Drops the previous item and any pending file import first. In the New state it only clears the
// fields; otherwise it looks up the node's EcoId, and still calls ShowItem when nothing is found,
// which then shows the node's title alone.
void TframeEditPIM::Load(TNodeKind kind) {
    kind_ = kind;
    item_.reset();
    newFile_.clear();
    ShowPanelsOf(kind);
    if (state_ == TEditorState::New) {
        Reset();
        return;
    }
    if (node_ && app_.HasConnection()) {
        TContentFindCriteria find;
        find.ecoId = node_->EcoId;
        RunCommand(this, [&] { item_ = app_.MicroManager()->FindContent(kind, find); });
    }
    ShowItem();
}

// Fields for a new item: creation and modification now, today from 08:00 to 18:00, no priority or
// status entry. filling_ keeps these settings from counting as edits.
void TframeEditPIM::Reset() {
    filling_ = true;
    const QDateTime now = QDateTime::currentDateTime();
    EdtTitle->clear();
    EdtCreated->setText(now.toString(QStringLiteral("yyyy-MM-dd HH:mm:ss")));
    EdtModified->setText(EdtCreated->text());
    dtmStartDate->setDate(now.date());
    dtmEndDate->setDate(now.date());
    CbxStartTime->setCurrentText(QStringLiteral("08:00"));
    CbxEndTime->setCurrentText(QStringLiteral("18:00"));
    EdtSourceUrl->clear();
    CbxPriority->setCurrentIndex(work_items::kNoEntry);
    CbxStatus->setCurrentIndex(work_items::kNoEntry);
    EdtFileSize->clear();
    EdtDestUrl->clear();
    EdtSourceFile->clear();
    Editor->SetContent(QString());
    Editor->ResetDirty();
    frameTagComplete->SetTagText(QString());
    filling_ = false;
    modified_ = false;
    datesTouched_ = false;
    if (EdtTitle->isVisible()) {
        EdtTitle->setFocus();
    }
}

// The title comes from the item, else from the node, else stays empty.
void TframeEditPIM::ShowItem() {
    filling_ = true;
    datesTouched_ = false;
    modified_ = false;
    const QString title = item_ ? item_->Title : (node_ ? node_->Title : QString());
    EdtTitle->setText(title);
    Q_EMIT TitleChanged(title);
    QString description;
    QString tags;
    if (item_) {
        description = item_->Description;
        if (auto* post = dynamic_cast<TPost*>(item_.get())) {
            // One text wherever the post is opened.
            description = PostBodyHtml(*post);
            const QDate today = QDate::currentDate();
            // A post without dates shows today's default plan; since datesTouched_ stays false,
            // SavePost does not store those defaults unless the user changes them.
            const QDateTime start =
                post->StartDate.isValid() ? post->StartDate : work_items::DefaultStart(today);
            const QDateTime end =
                post->EndDate.isValid() ? post->EndDate : work_items::DefaultEnd(today);
            dtmStartDate->setDate(start.date());
            CbxStartTime->setCurrentText(start.time().toString(QStringLiteral("HH:mm")));
            dtmEndDate->setDate(end.date());
            CbxEndTime->setCurrentText(end.time().toString(QStringLiteral("HH:mm")));
            CbxPriority->setCurrentIndex(work_items::PriorityEntry(post->Priority));
            CbxStatus->setCurrentIndex(work_items::StatusEntry(post->Status));
        }
        EdtSourceUrl->setText(item_->SourceUri);
        EdtCreated->setText(LocaleDateTime(item_->Created));
        EdtModified->setText(LocaleDateTime(item_->Modified));
        RunCommand(this, [&] { tags = item_->GetTagsText(); });
    }
    // The stored address has each pair of backslashes shown as one. Size is shown in MB with two
    // decimals, e.g. 1572864 bytes gives 1.50.
    if (node_ && IsFileKind(kind_)) {
        EdtSourceFile->setText(node_->SourcePath);
        QString stored = node_->FileUrl;
        EdtDestUrl->setText(stored.replace(QStringLiteral("\\\\"), QStringLiteral("\\")));
        EdtFileSize->setText(
            QString::number(static_cast<double>(node_->Size) / (1024.0 * 1024.0), 'f', 2));
    }
    Editor->SetContent(description);
    // Clears the editor's own dirty flag after loading, so the load is not taken as an edit.
    Editor->ResetDirty();
    frameTagComplete->SetTagText(tags);
    filling_ = false;
}

// The checks run in order: title, then connection and dates, then the kind of save. Without a
// connection it returns false with no message of its own.
bool TframeEditPIM::Save() {
    if (EdtTitle->text().trimmed().isEmpty()) {
        ShowInfo(window(), tr("Title required."));
        EdtTitle->setFocus();
        return false;
    }
    if (!app_.HasConnection() || !DatesAccepted()) {
        return false;
    }
    if (!newFile_.isEmpty() && state_ == TEditorState::New) {
        return SaveNewFileItem();
    }
    return IsFileKind(kind_) ? SaveFileItem() : SavePost();
}

// Storing counts as new in the New state, and also when no post was loaded, e.g. when Load found
// nothing for the node.
bool TframeEditPIM::SavePost() {
    const TBusyCursor busy;
    const bool isNew = state_ == TEditorState::New || dynamic_cast<TPost*>(item_.get()) == nullptr;
    // Edits go to a fresh copy: a failed store leaves the shown item as it was.
    std::unique_ptr<TPost> fresh;
    if (isNew) {
        fresh = std::make_unique<TPost>();
        fresh->ParentPost = parent_ ? parent_->EcoId : QString();
    } else {
        // Re-reads the stored post and puts the edits on it; if it is gone or is not a post,
        // nothing is stored and false is returned.
        TContentFindCriteria find;
        find.ecoId = item_->ECO_ID;
        std::unique_ptr<TMicroContent> found;
        RunCommand(this, [&] { found = app_.MicroManager()->FindContent(kind_, find); });
        if (dynamic_cast<TPost*>(found.get()) != nullptr) {
            fresh.reset(static_cast<TPost*>(found.release()));
        }
        if (!fresh) {
            return false;
        }
    }
    TPost& post = *fresh;
    post.Title = EdtTitle->text();
    // The plan keeps an item's text in its description, the notes in its
    // content: both, so that every screen and every older copy reads it.
    post.Description = Editor->GetContent();
    post.Content = post.Description;
    post.SourceUri = EdtSourceUrl->text().trimmed();
    post.Owner = app_.CurrentUserId;
    post.Modified = QDateTime::currentDateTime();
    // The item's category is kept: this editor has no way to choose one.
    post.PostType = work_items::PostTypeOf(kind_, post.PostType);
    if (kind_ == nkActivity) {
        const QDateTime start(dtmStartDate->date(), QTime::fromString(CbxStartTime->currentText(),
                                                                      QStringLiteral("HH:mm")));
        const QDateTime end(dtmEndDate->date(),
                            QTime::fromString(CbxEndTime->currentText(), QStringLiteral("HH:mm")));
        // An activity stored without dates keeps none unless the user set them.
        if (isNew || datesTouched_ || post.StartDate.isValid()) {
            post.StartDate = start;
        }
        if (isNew || datesTouched_ || post.EndDate.isValid()) {
            post.EndDate = end;
        }
        // The current code is passed along, so an entry that maps to no code can keep the stored
        // value.
        post.Priority = work_items::PriorityCode(CbxPriority->currentIndex(), post.Priority);
        post.Status = work_items::StatusCode(CbxStatus->currentIndex(), post.Status);
        post.IsRepeat = false;
    }
    // Turns a tag typed but not yet added into a tag first, so TagText includes it.
    frameTagComplete->TakeTypedTag();
    const QString tags = frameTagComplete->TagText();
    const bool done = RunCommand(this, [&] {
        if (isNew) {
            app_.ItemStore()->StoreNewPost(post, tags, app_.CurrentUserId);
        } else {
            app_.ItemStore()->StoreItem(post, tags, app_.CurrentUserId);
        }
    });
    if (!done) {
        return false;
    }
    // The shown item becomes the stored copy only after the store succeeded; the parent's id goes
    // into the node only for a new post.
    item_ = std::move(fresh);
    const TPost& saved = static_cast<const TPost&>(*item_);
    const MicroContentNode node =
        work_items::NodeOfPost(saved, kind_, parent_ && isNew ? parent_->UniqueId : QString());
    return Stored(node);
}

// Needs both a loaded item and a node. It edits item_ in place, so a failed store puts back the
// title, description and modification time it had.
bool TframeEditPIM::SaveFileItem() {
    if (!item_ || !node_) {
        return false;
    }
    const TBusyCursor busy;
    const QString title = EdtTitle->text();
    const QString description = Editor->GetContent();
    frameTagComplete->TakeTypedTag();
    const QString tags = frameTagComplete->TagText();
    const QString before = item_->Title;
    const QString beforeDescription = item_->Description;
    const QDateTime beforeModified = item_->Modified;
    item_->Title = title;
    item_->Description = description;
    item_->Owner = app_.CurrentUserId;
    item_->Modified = QDateTime::currentDateTime();
    const bool done =
        RunCommand(this, [&] { app_.ItemStore()->StoreItem(*item_, tags, app_.CurrentUserId); });
    if (!done) {
        item_->Title = before;
        item_->Description = beforeDescription;
        item_->Modified = beforeModified;
        return false;
    }
    MicroContentNode node = *node_;
    node.Title = title;
    node.Text1 = description;
    node.Modified = item_->Modified;
    node.TagsText.clear();
    return Stored(node);
}

// Remembers the state the save started from, so that receivers of Saved can tell a new row from an
// update. The editor is Showing afterwards, and every save announces a tag change whether or not
// the tags changed.
bool TframeEditPIM::Stored(const MicroContentNode& node) {
    const TEditorState savedFrom = state_;
    node_ = node;
    modified_ = false;
    Editor->ResetDirty();
    filling_ = true;
    EdtModified->setText(LocaleDateTime(node.Modified));
    filling_ = false;
    state_ = TEditorState::Showing;
    app_.NotifyTagsChanged();
    Q_EMIT Saved(node, savedFrom);
    return true;
}

namespace {

// Any type not listed becomes a document.
TNodeKind NodeKindOf(TMicroContentType type) {
    switch (type) {
    case mtPhoto:
        return nkPhoto;
    case mtAudio:
        return nkAudio;
    case mtVideo:
        return nkVideo;
    case mtFlash:
        return nkFlash;
    default:
        return nkDocument;
    }
}

} // namespace

// Order matters: SetState(New) makes Load reset the fields, and newFile_ is set after Load because
// Load clears it. E.g. a 2097152-byte file shows 2.00 MB, and its file name is selected as the
// title to overwrite.
void TframeEditPIM::NewFileItem(const QString& path) {
    const QFileInfo file(path);
    SetNode(std::nullopt);
    SetState(TEditorState::New);
    Load(NodeKindOf(TFileStore::KindOf(path)));
    newFile_ = file.absoluteFilePath();
    filling_ = true;
    EdtTitle->setText(file.fileName());
    EdtSourceFile->setText(QDir::toNativeSeparators(newFile_));
    EdtDestUrl->clear();
    EdtFileSize->setText(
        QString::number(static_cast<double>(file.size()) / (1024.0 * 1024.0), 'f', 2));
    filling_ = false;
    EdtTitle->selectAll();
}

// Imports the file with the title, tags, owner and parent, then takes the kind the import reports,
// which may differ from the kind guessed from the path.
bool TframeEditPIM::SaveNewFileItem() {
    const TBusyCursor busy;
    frameTagComplete->TakeTypedTag();
    TFileImport request;
    request.sourcePath = newFile_;
    request.ownerId = app_.CurrentUserId;
    request.memberNo = app_.CurrentMemberNo;
    request.owningPostId = parent_ ? parent_->EcoId : QString();
    request.title = EdtTitle->text();
    request.tags = frameTagComplete->TagText();
    TFileImportOutcome outcome;
    if (!RunCommand(this, [&] { outcome = app_.FileStore()->Import(request); })) {
        return false;
    }
    if (!outcome.Ok()) {
        ShowError(window(), outcome.message);
        return false;
    }
    // The item is there; its description joins it as an edit of it, so that
    // a failure here loses neither the file nor the text still shown.
    kind_ = NodeKindOf(outcome.kind);
    newFile_.clear();
    TContentFindCriteria find;
    find.uniqueId = outcome.itemId;
    // The item is read back by its new id; if it is not found, the node is stored without dates or
    // description.
    RunCommand(this, [&] { item_ = app_.MicroManager()->FindContent(kind_, find); });
    MicroContentNode node;
    node.Kind = kind_;
    node.NodeFlag = QStringLiteral("1");
    node.ItemFlag = 1;
    node.UniqueId = outcome.itemId;
    node.UniqueId2 = outcome.itemId;
    node.EcoId = outcome.itemEcoId;
    node.Title = EdtTitle->text();
    node.FileUrl = outcome.fileUrl;
    node.SourcePath = request.sourcePath;
    node.Size = outcome.size;
    node.ParentId = request.owningPostId;
    node.ParentUid = parent_ ? parent_->UniqueId : QString();
    node_ = node;
    if (!item_) {
        return Stored(node);
    }
    const QString description = Editor->GetContent();
    if (description.isEmpty()) {
        node.Created = item_->Created;
        node.Modified = item_->Modified;
        return Stored(node);
    }
    // If storing the description fails, the editor stays Editing with modified_ set; newFile_ is
    // already cleared and node_ is already set, so the next Save goes to SaveFileItem with this
    // text.
    state_ = TEditorState::Editing;
    modified_ = true;
    item_->Description = description;
    item_->Modified = QDateTime::currentDateTime();
    if (!RunCommand(
            this, [&] { app_.ItemStore()->StoreItem(*item_, request.tags, app_.CurrentUserId); })) {
        Q_EMIT Changed();
        return false;
    }
    node.Text1 = description;
    node.Created = item_->Created;
    node.Modified = item_->Modified;
    // Setting New after the store makes Saved report the item as new, although it was written
    // twice.
    state_ = TEditorState::New; // the lists take it as the new row it is
    return Stored(node);
}

// Checks only activities whose plan panel is shown. Both date texts must be dates, and an end
// equal to the start is accepted; e.g. 09:00 to 08:45 on one day is refused.
bool TframeEditPIM::DatesAccepted() {
    if (kind_ != nkActivity || PnlPlanDate->isHidden()) {
        return true;
    }
    for (TDateEdit* date : {dtmStartDate, dtmEndDate}) {
        if (!date->HasValidText()) {
            // The message gives today in ISO form and in the locale's short form as examples of
            // typing.
            ShowInfo(window(),
                     tr("\"%1\" is not a date. Type it as %2 or %3.")
                         .arg(date->Text(), QDate::currentDate().toString(Qt::ISODate),
                              QLocale().toString(QDate::currentDate(), QLocale::ShortFormat)));
            date->setFocus();
            return false;
        }
    }
    const auto at = [](TDateEdit* date, QComboBox* time) {
        return QDateTime(date->date(),
                         QTime::fromString(time->currentText(), QStringLiteral("HH:mm")));
    };
    if (at(dtmEndDate, CbxEndTime) < at(dtmStartDate, CbxStartTime)) {
        ShowInfo(window(), tr("The end is before the start."));
        dtmEndDate->setFocus();
        return false;
    }
    return true;
}

// Does nothing while the frame is hidden or is itself the window. The first call keeps the
// window's plain caption in a property; e.g. with the plain caption "Notes", the title "Budget"
// gives "Budget - Notes", and an empty title gives "Notes".
void TframeEditPIM::ShowCaption(const QString& title) {
    QWidget* owner = window();
    if (owner == nullptr || owner == this || !isVisible()) {
        return;
    }
    // The caption the window had before any item: kept on the window, as the
    // editors of several modules share it.
    QVariant base = owner->property("tavloPlainCaption");
    if (!base.isValid()) {
        base = owner->windowTitle();
        owner->setProperty("tavloPlainCaption", base);
    }
    const QString shown = title.trimmed();
    owner->setWindowTitle(shown.isEmpty() ? base.toString()
                                          : shown + QStringLiteral(" - ") + base.toString());
}

// Only a window that ShowCaption already marked gets its caption back.
void TframeEditPIM::RestoreCaption() {
    QWidget* owner = window();
    const QVariant base = owner != nullptr ? owner->property("tavloPlainCaption") : QVariant();
    if (base.isValid() && owner != this) {
        owner->setWindowTitle(base.toString());
    }
}

void TframeEditPIM::showEvent(QShowEvent* event) {
    QFrame::showEvent(event);
    ShowCaption(EdtTitle->text());
}

// Passes a new frame font size on to the editor, using the rounded pointSizeF when pointSize is
// not positive.
void TframeEditPIM::changeEvent(QEvent* event) {
    QFrame::changeEvent(event);
    if (event->type() == QEvent::FontChange) {
        const QFont shown = font();
        Editor->SetFontSize(shown.pointSize() > 0 ? shown.pointSize() : qRound(shown.pointSizeF()));
    }
}

void TframeEditPIM::hideEvent(QHideEvent* event) {
    QFrame::hideEvent(event);
    RestoreCaption();
}

// Finds the stored file through the file manager and reports it when it is missing; it needs a
// node of a file kind and a connection.
void TframeEditPIM::OpenStoredFile() {
    if (!node_ || !IsFileKind(kind_) || !app_.HasConnection()) {
        return;
    }
    const QString path = app_.FileManager()->PathOfItem(*node_);
    const QFileInfo file(path);
    if (path.isEmpty() || !file.exists()) {
        ShowInfo(window(), tr("The document is not found."));
        return;
    }
    // Selected in the file manager, as the document list does it.
    RevealFile(file.absoluteFilePath());
}

void TframeEditPIM::OpenSourceUrl() {
    const QString address = EdtSourceUrl->text().trimmed();
    if (!address.isEmpty()) {
        OpenAddress(window(), QUrl::fromUserInput(address));
    }
}

} // namespace tavlo::ui
