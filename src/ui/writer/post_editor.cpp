/*
 * Edits one note or document through two layers: TframeEditPost lays out the title, the HTML
 * editor and the side fields and copies an item into and out of them, while TfrmPostEditNew is the
 * window around it, with the Save, Save & Close, Publish and Close buttons, and it owns the item
 * being edited. ShowEditor prepares the frame once, then either starts a new item or loads the
 * given one. Every later edit reaches FieldChanged, whose callback makes the window retitle itself
 * and set its State to New. SaveNote validates, has the frame copy its fields into the item,
 * stores the item with its tag text, then clears the change flags; the save commands post events
 * to the notification target so a list can refresh. Closing only hides the window, after asking
 * about unsaved changes.
 */
#include "post_editor.h"

#include "core/stored_date_time.h"
#include "managers/category_manager.h"
#include "managers/item_store.h"
#include "managers/tag_manager.h"
#include "model/post_text.h"
#include "services/tavlo_application.h"
#include "ui/blog/publish_target.h"
#include "ui/navigation/category_dialogs.h"
#include "ui/navigation/tag_dialogs.h"
#include "ui/navigation/tag_list.h"
#include "ui/widgets/html_editor_frame.h"
#include "ui/widgets/message_boxes.h"
#include "ui/widgets/run_command.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QDateEdit>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QSplitter>
#include <QTimeEdit>
#include <QToolBar>
#include <QToolButton>
#include <QTreeView>
#include <QVBoxLayout>

namespace tavlo::ui {

// ---------------------------------------------------------------- frame

namespace {

// The narrowest the text and the fields become.
constexpr int kTextMinimumWidth = 320;
constexpr int kFieldsMinimumWidth = 200;
// The first widths of text and fields, in parts of three to one.
constexpr int kSharePerPart = 1000;
// Rows of the tag list shown before it scrolls.
constexpr int kTagRowsShown = 7;
// A document's title is at most this long.
constexpr int kMaxDocumentTitle = 200;

// The HTML the editor shows: a note's text, another item's description.
QString HtmlOf(const TMicroContent& item) {
    // A TPost keeps its HTML as a post body read through PostBodyHtml, while any other item shows
    // its Description; SaveIntoNote writes back along the same split.
    if (const auto* note = dynamic_cast<const TPost*>(&item)) {
        return PostBodyHtml(*note);
    }
    return item.Description;
}

} // namespace

TframeEditPost::TframeEditPost(TavloApplication& app, QWidget* parent, TEditedItem edited)
    : QFrame(parent)
    , app_(app)
    , edited_(edited) {
    setObjectName(QStringLiteral("TframeEditPost"));
}

// Neither pointer owns the item. note_ stays null for a document, which makes SaveIntoNote write
// the description instead of a post body.
void TframeEditPost::SetItem(TMicroContent* item) {
    item_ = item;
    note_ = dynamic_cast<TPost*>(item);
}

bool TframeEditPost::IsChanged() const {
    // Editor is null until Prepare runs, so before then only changed_ answers; after that, the
    // editor's own dirty flag counts as well.
    return changed_ || (Editor != nullptr && Editor->IsDirty());
}

void TframeEditPost::Prepare() {
    // Later calls return at once, so ShowEditor can call Prepare every time the window is shown
    // without building a second set of widgets.
    if (prepared_) {
        return;
    }
    prepared_ = true;
    const QString user = app_.CurrentUserId;

    EdtTitle = new QLineEdit(this);
    EdtTitle->setObjectName(QStringLiteral("EdtTitle"));
    EdtTitle->setPlaceholderText(tr("Title"));
    QFont big = EdtTitle->font();
    // The font is three points above the inherited size, e.g. 9 points become 12.
    big.setPointSize(big.pointSize() + 3);
    EdtTitle->setFont(big);

    PnlContent = NewPanel(this, "PnlContent");
    Editor = new TframFckEditor(PnlContent);
    Editor->setObjectName(QStringLiteral("framFckEditorPnlContent"));
    // The editor gets the item known at build time; NewNote and LoadNote hand it the current item
    // again before setting its content.
    Editor->SetItem(item_);
    Editor->SetLoaded(true);
    PnlContent->layout()->addWidget(Editor);

    PnlSubject = NewPanel(this, "PnlSubject");
    CbxCategory = new TSubjectCategoryComboBox(app_, PnlSubject);
    CbxCategory->setObjectName(QStringLiteral("CbxCategory"));
    CbxCategory->setMaxVisibleItems(20);
    CbxCategory->SetOwnerId(user);
    CbxCategory->AttachChangeHandling();
    BtnManageCategories = new QToolButton(PnlSubject);
    BtnManageCategories->setObjectName(QStringLiteral("BtnManageCategories"));
    BtnManageCategories->setText(QStringLiteral("..."));
    BtnManageCategories->setToolTip(tr("Manage categories"));
    auto* categoryRow = new QHBoxLayout;
    categoryRow->addWidget(CbxCategory, 1);
    categoryRow->addWidget(BtnManageCategories);
    // The cast takes the panel's layout to be a QVBoxLayout; the combo box and its button share
    // one row inside it.
    static_cast<QVBoxLayout*>(PnlSubject->layout())->addLayout(categoryRow);
    connect(BtnManageCategories, &QToolButton::clicked, this, &TframeEditPost::ManageCategories);

    PnlCat = NewPanel(this, "PnlCat");
    TagSelector = new TframeTagSelector(app_, PnlCat);
    TagSelector->SetOwnerId(user);
    PnlCat->layout()->setContentsMargins(0, 4, 0, 4);
    PnlCat->layout()->addWidget(TagSelector);

    DtpPubDate = new QDateEdit(this);
    DtpPubDate->setObjectName(QStringLiteral("DtpPubDate"));
    DtpPubDate->setDisplayFormat(QStringLiteral("yyyy-MM-dd"));
    DtpPubDate->setCalendarPopup(true);
    DtpPubTime = new QTimeEdit(this);
    DtpPubTime->setObjectName(QStringLiteral("DtpPubTime"));
    DtpPubTime->setDisplayFormat(QStringLiteral("HH:mm:ss"));
    EdtCreated = new QLineEdit(this);
    EdtCreated->setObjectName(QStringLiteral("EdtCreated"));
    EdtCreated->setReadOnly(true);
    EdtModified = new QLineEdit(this);
    EdtModified->setObjectName(QStringLiteral("EdtModified"));
    EdtModified->setReadOnly(true);
    ChkPublished = new QCheckBox(tr("To be published"), this);
    ChkPublished->setObjectName(QStringLiteral("ChkPublished"));

    // The tag list takes the room of a few rows; it scrolls beyond them.
    QTreeView* tagList = TagSelector->TagList();
    // The height allows nine font heights, seven rows plus two more, e.g. a 16-pixel font allows
    // at most 16 * 9 = 144 pixels.
    tagList->setMaximumHeight(tagList->fontMetrics().height() * (kTagRowsShown + 2));

    auto* side = new QWidget(this);
    side->setObjectName(QStringLiteral("PnlFields"));
    auto* sideLayout = new QVBoxLayout(side);
    sideLayout->setContentsMargins(4, 0, 0, 0);
    auto* fields = new QFormLayout;
    fields->setContentsMargins(0, 0, 0, 0);
    fields->setRowWrapPolicy(QFormLayout::WrapLongRows);
    sideLayout->addLayout(fields);
    // The stretch under the form keeps the fields at the top when the side is taller than they
    // need.
    sideLayout->addStretch(1);
    // TEditedItem has only Note and Document, so the else branch is the note layout, with publish
    // date, time and the published check box.
    if (edited_ == TEditedItem::Document) {
        // A document has no publish date.
        EdtTitle->setMaxLength(kMaxDocumentTitle);
        fields->addRow(tr("My category:"), PnlSubject);
        fields->addRow(PnlCat);
        fields->addRow(tr("Created:"), EdtCreated);
        fields->addRow(tr("Modified:"), EdtModified);
        // The longer caption replaces the three dots used in the note layout.
        BtnManageCategories->setText(tr("Manage categories"));
        // The publish widgets are still built, and ConnectFields still connects them; SaveIntoNote
        // ignores their values for documents.
        DtpPubDate->hide();
        DtpPubTime->hide();
        ChkPublished->hide();
    } else {
        fields->addRow(tr("Category:"), PnlSubject);
        fields->addRow(PnlCat);
        auto* publish = new QHBoxLayout;
        publish->addWidget(DtpPubDate);
        publish->addWidget(DtpPubTime);
        fields->addRow(tr("Publish date:"), publish);
        fields->addRow(tr("Date created:"), EdtCreated);
        fields->addRow(tr("Date modified:"), EdtModified);
        fields->addRow(ChkPublished);
    }

    // The text gets most of the width at every size and font, and neither
    // side can be pushed out of sight: the fields give way (their contents
    // are cut) before the text does.
    Splitter = new QSplitter(Qt::Horizontal, this);
    Splitter->setObjectName(QStringLiteral("SplitterContent"));
    Splitter->addWidget(PnlContent);
    Splitter->addWidget(side);
    // With collapsing off, the minimum widths of 320 and 200 pixels are where the splitter handle
    // stops.
    Splitter->setChildrenCollapsible(false);
    PnlContent->setMinimumWidth(kTextMinimumWidth);
    side->setMinimumWidth(kFieldsMinimumWidth);
    // When the window grows, the extra width goes three parts to the text and one part to the
    // fields.
    Splitter->setStretchFactor(0, 3);
    Splitter->setStretchFactor(1, 1);
    // Sizes of 3000 and 1000 are scaled to the real width, e.g. 800 pixels start as 600 for the
    // text and 200 for the fields.
    Splitter->setSizes({3 * kSharePerPart, kSharePerPart});
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(4, 4, 4, 4);
    layout->addWidget(EdtTitle);
    layout->addWidget(Splitter, 1);

    // Editing the HTML counts as a change as well.
    connect(Editor, &TframFckEditor::ContentChanged, this, &TframeEditPost::FieldChanged);
    // These two editor connections last for the frame's life; only the field connections are
    // switched off while a note loads.
    connect(Editor, &TframFckEditor::EditNotification, this, &TframeEditPost::FieldChanged);
    ConnectFields(true);
}

void TframeEditPost::ConnectFields(bool on) {
    // Earlier connections are dropped first, so calling ConnectFields(true) twice never doubles
    // the FieldChanged calls.
    for (const QMetaObject::Connection& connection : fieldConnections_) {
        disconnect(connection);
    }
    fieldConnections_.clear();
    // Off is used while NewNote and LoadNote fill the fields, so values set by code do not count
    // as a user change.
    if (!on) {
        return;
    }
    fieldConnections_
        << connect(EdtTitle, &QLineEdit::textChanged, this, &TframeEditPost::FieldChanged)
        << connect(TagSelector->EdtSelection, &QLineEdit::textChanged, this,
                   &TframeEditPost::FieldChanged)
        << connect(DtpPubDate, &QDateEdit::dateChanged, this, &TframeEditPost::FieldChanged)
        << connect(DtpPubTime, &QTimeEdit::timeChanged, this, &TframeEditPost::FieldChanged)
        << connect(CbxCategory, &TSubjectCategoryComboBox::CategoryChanged, this,
                   &TframeEditPost::FieldChanged)
        << connect(ChkPublished, &QCheckBox::toggled, this, &TframeEditPost::FieldChanged);
}

void TframeEditPost::FieldChanged() {
    // The flag stays set until a load, a new note or a save clears it.
    changed_ = true;
    // The window installs this callback to retitle itself; without one, only the flag records the
    // change.
    if (onChange_) {
        onChange_();
    }
}

void TframeEditPost::ReloadCategories(const MicroContentNode* row) {
    CbxCategory->Clear();
    CbxCategory->Load(QString(), 1);
    if (row != nullptr) {
        // With a null row, nothing is asked to be selected after the reload.
        CbxCategory->SelectByItemRow(row);
    }
}

void TframeEditPost::ManageCategories() {
    TfrmSubjectCategoryMnt dialog(app_, window());
    dialog.SetOwnerId(app_.CurrentUserId);
    dialog.OpeningFrame = this;
    dialog.SetSelectionMode(true);
    // The unique id is copied into a string because the combo box is cleared and reloaded below.
    const MicroContentNode* before = CbxCategory->SelectedEntry();
    const QString beforeUid = before != nullptr ? before->UniqueId : QString();
    if (before != nullptr) {
        dialog.ChooseCategory(before->EcoId);
    }
    const bool taken = dialog.exec() == QDialog::Accepted;
    // OK takes the category chosen there; Cancel keeps the note's, while it exists.
    MicroContentNode keep;
    // Only CategoryUid is set on this row; it names the category to select after the reload.
    keep.CategoryUid = taken ? dialog.ChosenCategory().UniqueId : beforeUid;
    {
        // Blocking signals keeps the clear and the reload from reaching FieldChanged; whether
        // anything really changed is judged below.
        const QSignalBlocker quiet(CbxCategory);
        ReloadCategories(&keep);
    }
    const MicroContentNode* after = CbxCategory->SelectedEntry();
    // A change is reported only when the uid differs. For example, Cancel, or OK on the category
    // already chosen, leaves the note unchanged, while OK on another category marks it changed.
    if ((after != nullptr ? after->UniqueId : QString()) != beforeUid) {
        FieldChanged();
    }
}

void TframeEditPost::NewNote() {
    ConnectFields(false);
    // One time stamp serves the created, modified and publish fields, so they agree to the second.
    const QDateTime now = QDateTime::currentDateTime();
    EdtTitle->clear();
    EdtCreated->setText(FormatStoredDateTime(now));
    EdtModified->setText(FormatStoredDateTime(now));
    DtpPubDate->setDate(now.date());
    DtpPubTime->setTime(now.time());
    ChkPublished->setChecked(false);
    Editor->SetItem(item_);
    // The editor's content is emptied only after it has received the new item.
    Editor->SetContent(QString());
    ReloadCategories(nullptr);
    TagSelector->EdtSelection->clear();
    TagSelector->SetCheckedTagsText(QString());
    TagSelector->Load();
    ConnectFields(true);
    // The flags are cleared last, after any ContentChanged raised by SetContent has already
    // reached FieldChanged through its permanent connection.
    changed_ = false;
    Editor->ResetDirty();
    EdtTitle->setFocus();
}

void TframeEditPost::LoadNote() {
    if (item_ == nullptr) {
        // Without an item there is nothing to load, so the fields are cleared as for a new note.
        NewNote();
        return;
    }
    ConnectFields(false);
    EdtTitle->setText(item_->Title);
    // A note never given a publish date shows its creation time instead.
    const QDateTime published = item_->PublishDate.isValid() ? item_->PublishDate : item_->Created;
    DtpPubDate->setDate(published.date());
    DtpPubTime->setTime(published.time());
    ChkPublished->setChecked(item_->IsPublished);
    const QString tags = item_->GetTagsText();
    TagSelector->EdtSelection->setText(tags);
    // The text line and the checked state of the tag list both start from the same tag text.
    TagSelector->SetCheckedTagsText(tags);
    Editor->SetItem(item_);
    Editor->SetContent(HtmlOf(*item_));
    EdtCreated->setText(FormatStoredDateTime(item_->Created));
    EdtModified->setText(FormatStoredDateTime(item_->Modified));
    // The note's own category first, the list row's when the note has none.
    MicroContentNode row;
    // The list row's category applies only when the note has none of its own; the block below
    // overwrites CategoryUid otherwise.
    if (listRow_) {
        row = *listRow_;
    }
    if (!item_->SubjectCategory.isEmpty()) {
        TCategoryFindCriteria criteria;
        criteria.ecoId = item_->SubjectCategory;
        // The lambda captures by reference and fills row in place; if no category is found, the
        // list row's uid stays.
        RunCommand(window(), [&] {
            if (auto category = app_.SubjectCategoryManager()->FindCategory(criteria)) {
                row.CategoryUid = category->UniqueID;
            }
        });
    }
    ReloadCategories(&row);
    TagSelector->Load();
    ConnectFields(true);
    changed_ = false;
    Editor->ResetDirty();
    EdtTitle->setFocus();
}

bool TframeEditPost::Validate() {
    // A document's fields are all optional.
    if (edited_ == TEditedItem::Document) {
        return true;
    }
    // Settings may be null, in which case only the title is required.
    const TQelParams* params = app_.Settings();
    if (EdtTitle->text().trimmed().isEmpty()) {
        ShowInfo(window(), tr("Title required."));
        EdtTitle->setFocus();
        return false;
    }
    // A currentIndex below zero means nothing is chosen in the combo box.
    if (params != nullptr && params->NeedCategory && CbxCategory->currentIndex() < 0) {
        ShowInfo(window(), tr("No category selected"));
        CbxCategory->setFocus();
        return false;
    }
    if (params != nullptr && params->NeedTag &&
        TagSelector->EdtSelection->text().trimmed().isEmpty()) {
        ShowInfo(window(), tr("Tag required."));
        TagSelector->EdtSelection->setFocus();
        return false;
    }
    return true;
}

QString TframeEditPost::SaveIntoNote() {
    // The HTML is read first, so the item receives the editor's current text.
    const QString html = Editor->GetContent();
    if (note_ != nullptr) {
        SetPostBodyHtml(*note_, html);
        // A saved note always gets post type P, the same type StartNewNote gives a fresh one.
        note_->PostType = QStringLiteral("P");
    } else {
        item_->Description = html;
    }
    item_->Title = EdtTitle->text();
    item_->Modified = QDateTime::currentDateTime();
    // Publish date and flag are written only for notes; a document's values stay as they were.
    if (edited_ == TEditedItem::Note) {
        item_->PublishDate = QDateTime(DtpPubDate->date(), DtpPubTime->time());
        item_->IsPublished = ChkPublished->isChecked();
    }
    const MicroContentNode* category = CbxCategory->SelectedEntry();
    // With no category selected, an empty category key is stored.
    item_->SubjectCategory = category != nullptr ? category->EcoId : QString();
    item_->Owner = app_.CurrentUserId;
    // The tags are not written into the item here; SaveNote passes this text to the store along
    // with the item.
    return TagSelector->EdtSelection->text();
}

// ---------------------------------------------------------------- window

TfrmPostEditNew::TfrmPostEditNew(TavloApplication& app, QWidget* parent)
    : TfrmPostEditNew(app, parent, TEditedItem::Note, [](TavloApplication& owner, QWidget* window) {
        // The public constructor edits notes with the plain frame; the protected one lets another
        // item kind supply its own frame.
        return new TframeEditPost(owner, window);
    }) {}

TfrmPostEditNew::TfrmPostEditNew(TavloApplication& app, QWidget* parent, TEditedItem edited,
                                 TFrameMaker makeFrame)
    : TfrmBaseForm(parent)
    , app_(app)
    , edited_(edited) {
    setObjectName(QStringLiteral("TfrmPostEditNew"));
    setWindowTitle(tr("Post"));
    // A window of its own, with its own task bar button.
    setWindowFlags(Qt::Window);
    resize(960, 680);

    TlBarContact = new QToolBar(this);
    TlBarContact->setObjectName(QStringLiteral("TlBarContact"));
    TlBarContact->setToolButtonStyle(Qt::ToolButtonTextOnly);
    // Each button gets its object name, and the tool bar's action for it gets the same name plus
    // Action, which ShowEditor looks up to show or hide Publish.
    auto addButton = [this](const char* name, const QString& text, const QString& hint) {
        auto* button = new QToolButton(TlBarContact);
        button->setObjectName(QLatin1String(name));
        button->setText(text);
        button->setToolTip(hint);
        button->setAutoRaise(true);
        // A tool bar shows or hides its widgets through their actions.
        TlBarContact->addWidget(button)->setObjectName(QLatin1String(name) +
                                                       QStringLiteral("Action"));
        return button;
    };
    TlBtnSave = addButton("TlBtnSave", tr("Save"), tr("Save the post"));
    TlBtnSaveClose =
        addButton("TlBtnSaveClose", tr("Save && Close"), tr("Save the post and close"));
    auto* saveMenu = new QMenu(TlBtnSaveClose);
    ActSaveAndNew = saveMenu->addAction(tr("Save and New"));
    ActSaveAndNew->setObjectName(QStringLiteral("ActSaveAndNew"));
    ActSaveAndNew->setToolTip(tr("Save current post and create another new post"));
    TlBtnSaveClose->setMenu(saveMenu);
    // With MenuButtonPopup, a click on the button saves and closes, and the arrow opens Save and
    // New.
    TlBtnSaveClose->setPopupMode(QToolButton::MenuButtonPopup);
    TlBtnPublish = addButton("TlBtnPublish", tr("Publish"), tr("Publish post to blog accounts"));
    TlBtnClose = addButton("TlBtnClose", tr("Close"), tr("Close"));

    frame_ = makeFrame(app_, this);
    // Every field change in the frame ends up in NoteChanged.
    frame_->SetChangeCallback([this] { NoteChanged(); });
    auto* PnlEditor = new QVBoxLayout;
    PnlEditor->setContentsMargins(0, 0, 0, 0);
    PnlEditor->addWidget(frame_);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(TlBarContact);
    layout->addLayout(PnlEditor, 1);

    connect(TlBtnSave, &QToolButton::clicked, this, &TfrmPostEditNew::SaveCommand);
    connect(TlBtnSaveClose, &QToolButton::clicked, this, &TfrmPostEditNew::SaveAndClose);
    connect(ActSaveAndNew, &QAction::triggered, this, &TfrmPostEditNew::SaveAndNew);
    connect(TlBtnPublish, &QToolButton::clicked, this, &TfrmPostEditNew::PublishCommand);
    // Close goes through reject, so it asks about unsaved changes the same way the window's own
    // close does.
    connect(TlBtnClose, &QToolButton::clicked, this, &TfrmPostEditNew::reject);
}

TfrmPostEditNew::~TfrmPostEditNew() = default;

void TfrmPostEditNew::PublishCommand() {
    // Publishing always saves first; a failed or refused save publishes nothing.
    if (!SaveNote() || Item() == nullptr) {
        return;
    }
    // Listeners hear of the item before PublishItem starts the runs with the same pointer, which
    // the window still owns.
    Q_EMIT PublishRequested(Item());
    PublishItem(app_, this, Item());
}

TfrmPostEditNew* TfrmPostEditNew::Opener(TavloApplication& app) {
    // The QPointer turns null if the window is deleted, and the next call then makes a new one.
    static QPointer<TfrmPostEditNew> editor;
    if (editor.isNull()) {
        editor = new TfrmPostEditNew(app);
        // It lives as long as the application object of the run.
        QObject::connect(&app, &QObject::destroyed, editor.data(),
                         [window = editor.data()] { delete window; });
    }
    return editor;
}

void TfrmPostEditNew::SetNote(std::unique_ptr<TPost> note) {
    // Replacing item_ deletes the item held before, while the frame still points to it until
    // ShowEditor passes the new one, so ShowEditor must follow.
    item_ = std::move(note);
}

void TfrmPostEditNew::SetItem(std::unique_ptr<TMicroContent> item) {
    item_ = std::move(item);
}

TPost* TfrmPostEditNew::Note() const noexcept {
    return dynamic_cast<TPost*>(item_.get());
}

void TfrmPostEditNew::SetListRow(const MicroContentNode* row) {
    // The row is copied, so the caller's row may go away after the call.
    listRow_ = row != nullptr ? std::optional<MicroContentNode>(*row) : std::nullopt;
}

void TfrmPostEditNew::ShowEditor() {
    // The action is found by the name given in addButton; if it is not found, Publish stays as it
    // was.
    if (QAction* publish =
            TlBarContact->findChild<QAction*>(QStringLiteral("TlBtnPublishAction"))) {
        publish->setVisible(app_.BlogCommandsOffered());
    }
    // A height of 0, the default, keeps the window's current size.
    if (editorHeight_ > 0) {
        resize(width(), editorHeight_);
    }
    frame_->Prepare();
    // Edit mode with no item falls back to a new note, and the mode is corrected to match.
    if (Mode == TPostEditMode::New || item_ == nullptr) {
        Mode = TPostEditMode::New;
        StartNewNote();
    } else {
        frame_->SetItem(item_.get());
        frame_->SetListRow(listRow_);
        frame_->SetMode(TPostEditMode::Edit);
        frame_->LoadNote();
        setWindowTitle(item_->Title.trimmed().isEmpty() ? tr("Post") : item_->Title);
    }
    State = TEditorState::Editing;
    // The flag is cleared again here, so that loading, which may fire editor signals, leaves the
    // window showing no change.
    frame_->SetChanged(false);
    show();
    raise();
    activateWindow();
}

bool TfrmPostEditNew::ReleaseNote() {
    // A hidden window, or one without changes, lets the next note in at once.
    if (!isVisible() || !frame_->IsChanged()) {
        return true;
    }
    raise();
    activateWindow();
    switch (AskYesNoCancel(tr("Save changes to post?"))) {
    case QMessageBox::Yes:
        if (!SaveNote()) {
            return false;
        }
        // The target is told of the save, as SaveCommand does, so a list can show the saved note.
        Notify(kItemSavedEvent);
        return true;
    case QMessageBox::No:
        return true;
    default:
        // Cancel, or dismissing the question, keeps the current note and its changes.
        return false;
    }
}

bool TfrmPostEditNew::CloseEditor() {
    if (!isVisible()) {
        return true;
    }
    reject();
    // reject leaves the window visible when the user cancels or the save fails, and that is what
    // this result reports.
    return !isVisible();
}

void TfrmPostEditNew::StartNewNote() {
    if (edited_ == TEditedItem::Document) {
        // The new item replaces and deletes the previous one; the frame is given the new pointer
        // right after.
        item_ = std::make_unique<TDocument>();
    } else {
        auto note = std::make_unique<TPost>();
        note->PostType = QStringLiteral("P");
        item_ = std::move(note);
    }
    frame_->SetItem(item_.get());
    // A new item has no list row, so no category is preselected from one.
    frame_->SetListRow(std::nullopt);
    frame_->SetMode(TPostEditMode::New);
    frame_->NewNote();
    setWindowTitle(tr("Post"));
}

void TfrmPostEditNew::NoteChanged() {
    const QString title = frame_->EdtTitle->text().trimmed();
    // The title is tested trimmed but shown as typed.
    setWindowTitle(title.isEmpty() ? tr("Post") : frame_->EdtTitle->text());
    // New here means the fields differ from the stored item; SaveNote sets the state back to
    // Editing.
    State = TEditorState::New;
}

bool TfrmPostEditNew::SaveNote() {
    // No item, no connection or a failed check stops the save before anything is copied into the
    // item.
    if (item_ == nullptr || !app_.HasConnection() || !frame_->Validate()) {
        return false;
    }
    const TBusyCursor busy;
    // SaveIntoNote and the store both run inside one RunCommand. A false result returns before the
    // change flags are cleared, so the user can try again.
    const bool stored = RunCommand(this, [this] {
        const QString tags = frame_->SaveIntoNote();
        // Tags, time codes, the row and the latest items: all or nothing.
        app_.ItemStore()->StoreItem(*item_, tags, app_.CurrentUserId);
    });
    if (!stored) {
        return false;
    }
    // The tag text may have made new tags.
    app_.NotifyTagsChanged();
    // The Modified value that SaveIntoNote set is shown, so the field matches what was stored.
    frame_->EdtModified->setText(FormatStoredDateTime(item_->Modified));
    frame_->SetChanged(false);
    frame_->Editor->ResetDirty();
    // After the first save, a new item is edited as a stored one, and a later save stores the same
    // item again.
    frame_->SetMode(TPostEditMode::Edit);
    State = TEditorState::Editing;
    return true;
}

void TfrmPostEditNew::Notify(int type) {
    // With no target, or one already deleted, the events are dropped. postEvent queues them, so
    // the target handles them after the current call returns.
    if (!target_.isNull()) {
        QCoreApplication::postEvent(target_, new QEvent(static_cast<QEvent::Type>(type)));
    }
}

void TfrmPostEditNew::SaveCommand() {
    if (SaveNote()) {
        // A plain save reports the item, its tags and its time codes; the other save paths send
        // only the item event.
        Notify(kItemSavedEvent);
        Notify(kTagsChangedEvent);
        Notify(kTimeCodesChangedEvent);
    }
}

void TfrmPostEditNew::SaveAndClose() {
    if (!SaveNote()) {
        return;
    }
    // The callback set by the list, such as its reload, runs before the window hides.
    if (savedCallback_) {
        savedCallback_();
    }
    hide();
}

void TfrmPostEditNew::SaveAndNew() {
    if (!SaveNote()) {
        return;
    }
    Notify(kItemSavedEvent);
    // The saved item is replaced by a fresh one in the same window.
    Mode = TPostEditMode::New;
    StartNewNote();
    State = TEditorState::Editing;
}

void TfrmPostEditNew::reject() {
    if (!frame_->IsChanged()) {
        hide();
        return;
    }
    switch (AskYesNoCancel(tr("Save changes to post?"))) {
    case QMessageBox::Yes:
        // A failed save keeps the window open with its changes.
        if (SaveNote()) {
            Notify(kItemSavedEvent);
            hide();
        }
        break;
    case QMessageBox::No:
        hide();
        break;
    default:
        break;
    }
}

void TfrmPostEditNew::closeEvent(QCloseEvent* event) {
    // Never destroyed: closing hides, after the question.
    event->ignore();
    reject();
}

} // namespace tavlo::ui
