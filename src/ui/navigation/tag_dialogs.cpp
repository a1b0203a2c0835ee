/*
 * Two widgets built on the tag list view. TfrmTagMnt is a maintenance dialog whose State (NewTag,
 * Renaming, Idle) decides which buttons SetButtons enables and whether Save adds a new tag or
 * renames the focused one. Each store call runs inside RunCommand, and the list is reloaded in the
 * same call. TframeTagSelector pairs a filter field, a check-box tag list and a text field.
 * Ticking a row rewrites the text field, and typing in the field re-ticks the rows.
 */
#include "tag_dialogs.h"

#include "managers/tag_manager.h"
#include "model/tags.h"
#include "services/tavlo_application.h"
#include "tag_list.h"
#include "ui/widgets/message_boxes.h"
#include "ui/widgets/run_command.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace tavlo::ui {

namespace {

// Cut at the last whole name that fits, never inside a name.
QString FitSelection(const QString& text, int maxLength) {
    // The text field's maximum length is the same limit, so a longer checked list must be
    // shortened here.
    if (text.size() <= maxLength) {
        return text;
    }
    // Taking one character past the limit lets a comma at exactly maxLength keep the name before
    // it. For "alpha,beta,gamma" with 12: left(13) is "alpha,beta,ga", the last comma is at 10,
    // and the result is "alpha,beta".
    const int cut = text.left(maxLength + 1).lastIndexOf(QLatin1Char(','));
    // If no comma falls within the limit, the first name alone is too long and nothing is kept.
    return cut > 0 ? text.left(cut) : QString();
}

} // namespace

// ------------------------------------------------------------- TfrmTagMnt

TfrmTagMnt::TfrmTagMnt(TavloApplication& app, QWidget* parent)
    : TfrmBaseEditForm(parent)
    , app_(app) {
    setObjectName(QStringLiteral("TfrmTagMnt"));
    setWindowTitle(tr("Tag Maintenance"));

    PnlTag = NewPanel(this, "PnlTag");
    tagList_ = new TWriterTagVTree(app_, PnlTag);
    tagList_->ListType = TListType::All;
    tagList_->OwnerEcoId = app_.CurrentUserId;
    tagList_->SetCheckBoxes(false);
    PnlTag->layout()->addWidget(tagList_);

    auto* nameLabel = new QLabel(tr("Tag name:"), this);
    txtTitle = new QLineEdit(this);
    txtTitle->setObjectName(QStringLiteral("txtTitle"));
    nameLabel->setBuddy(txtTitle);

    BtnAdd = NewButton(this, tr("&New Tag"), "BtnAdd");
    BtnDelete = NewButton(this, tr("&Delete Tag"), "BtnDelete");
    BtnSave = NewButton(this, tr("&Save"), "BtnSave");
    BtnCancel = NewButton(this, tr("&Cancel"), "BtnCancel");
    BtnClose = NewButton(this, tr("Cl&ose"), "BtnClose");

    auto* right = new QVBoxLayout;
    right->addWidget(nameLabel);
    right->addWidget(txtTitle);
    auto* commands = new QGridLayout;
    commands->addWidget(BtnAdd, 0, 0);
    commands->addWidget(BtnDelete, 0, 1);
    commands->addWidget(BtnSave, 1, 0);
    commands->addWidget(BtnCancel, 1, 1);
    right->addLayout(commands);
    right->addStretch();
    right->addWidget(BtnClose, 0, Qt::AlignRight);

    auto* layout = new QHBoxLayout(this);
    layout->addWidget(PnlTag, 1);
    layout->addLayout(right);

    connect(tagList_, &TWriterTagVTree::Clicked, this, &TfrmTagMnt::RowChosen);
    connect(txtTitle, &QLineEdit::textEdited, this, &TfrmTagMnt::NameEdited);
    connect(BtnAdd, &QPushButton::clicked, this, &TfrmTagMnt::BtnAddClick);
    connect(BtnDelete, &QPushButton::clicked, this, &TfrmTagMnt::BtnDeleteClick);
    connect(BtnSave, &QPushButton::clicked, this, &TfrmTagMnt::BtnSaveClick);
    connect(BtnCancel, &QPushButton::clicked, this, &TfrmTagMnt::BtnCancelClick);
    connect(BtnClose, &QPushButton::clicked, this, &TfrmTagMnt::BtnCloseClick);

    // The constructor starts in NewTag, so the Add and Delete buttons stay disabled until State is
    // set to Idle.
    RunCommand(this, [this] { tagList_->Load(); });
    State = TTagMaintState::NewTag;
    SetButtons();
}

void TfrmTagMnt::showEvent(QShowEvent* event) {
    // The opener may change State after construction, so the buttons are set again when the form
    // shows.
    SetButtons();
    TfrmBaseEditForm::showEvent(event);
}

void TfrmTagMnt::SetButtons() {
    // Idle allows only starting a new tag or deleting one. Any other state allows only Save or
    // Cancel of the pending name.
    const bool idle = State == TTagMaintState::Idle;
    BtnAdd->setEnabled(idle);
    BtnDelete->setEnabled(idle);
    BtnSave->setEnabled(!idle);
    BtnCancel->setEnabled(!idle);
    BtnClose->setEnabled(true);
}

std::unique_ptr<TTag> TfrmTagMnt::FindTagByUid(const QString& uniqueId) {
    std::unique_ptr<TTag> tag;
    RunCommand(this, [&] { tag = app_.TagManager()->FindTag({.uniqueId = uniqueId}); });
    return tag;
}

const TagNode* TfrmTagMnt::FocusedTagRow() const {
    // The pointer refers into the model's rows and is valid only until the list is reloaded or
    // sorted.
    const TagNode* row = tagList_->FocusedTag();
    // "All Tags" stands for every tag and is none of them.
    return row != nullptr && !TTagListModel::IsAllTagsEntry(*row) ? row : nullptr;
}

void TfrmTagMnt::RowChosen() {
    const TagNode* row = tagList_->FocusedTag();
    if (row == nullptr) {
        return;
    }
    // Set by the program: not an edit of the name.
    txtTitle->setText(row->Title);
    State = TTagMaintState::Renaming;
}

void TfrmTagMnt::NameEdited() {
    // A name typed for a new tag stays a new tag. Typing from Idle or Renaming means renaming the
    // focused row.
    if (State != TTagMaintState::NewTag) {
        State = TTagMaintState::Renaming;
    }
    SetButtons();
}

void TfrmTagMnt::BtnAddClick() {
    State = TTagMaintState::NewTag;
    txtTitle->setFocus();
    txtTitle->clear();
    SetButtons();
}

void TfrmTagMnt::BtnCancelClick() {
    State = TTagMaintState::Idle;
    SetButtons();
}

void TfrmTagMnt::BtnCloseClick() {
    close();
}

void TfrmTagMnt::BtnSaveClick() {
    // A name of blanks would store a tag that no list shows.
    const QString name = txtTitle->text().trimmed();
    if (name.isEmpty()) {
        ShowInfo(this, tr("Title required."));
        txtTitle->setFocus();
        return;
    }
    if (State == TTagMaintState::Idle) {
        return;
    }
    std::unique_ptr<TTag> tag;
    // A rename needs a focused real tag that can still be read from the store. The "All Tags" row
    // and a tag deleted meanwhile both end up here.
    if (State == TTagMaintState::Renaming) {
        const TagNode* row = FocusedTagRow();
        if (row != nullptr) {
            tag = FindTagByUid(row->TagUid);
        }
        if (!tag) {
            ShowInfo(this, tr("Please select a tag to edit or click \"New Tag\" to add a tag."));
            return;
        }
    }
    // The reload shares the command with the write, so if either fails the state is not reset and
    // Save stays enabled for another try.
    const bool saved = RunCommand(this, [&] {
        if (tag) {
            app_.TagManager()->RenameTag(*tag, name);
        } else {
            // With no tag found, which only happens in NewTag, a new tag is created for the
            // current user.
            tag = app_.TagManager()->AddMemberTag(app_.CurrentUserId, name);
        }
        tagList_->Load();
    });
    if (!saved) {
        return;
    }
    app_.NotifyTagsChanged();
    State = TTagMaintState::Idle;
    SetButtons();
}

void TfrmTagMnt::BtnDeleteClick() {
    const TagNode* row = FocusedTagRow();
    std::unique_ptr<TTag> tag;
    if (row != nullptr) {
        tag = FindTagByUid(row->TagUid);
    }
    if (!tag) {
        ShowInfo(this, tr("Please select a tag to delete."));
        return;
    }
    bool used = false;
    // If reading the usage fails, the delete stops rather than going ahead with an unknown count.
    if (!RunCommand(this, [&] {
            // Clips are not counted: a tag used only by clips may go.
            for (TMicroContentType type : {mtPost, mtDoc, mtPhoto, mtFlash, mtAudio, mtVideo}) {
                // The check stops at the first type that reports items; any one is enough to
                // refuse.
                used = used || tag->GetItems(type).has_value();
            }
        })) {
        return;
    }
    if (used) {
        ShowInfo(this, tr("Tag can't be deleted because it is referenced by other records. Please "
                          "delete other records first."));
        return;
    }
    if (AskYesNo(this, tr("你确认删除当前记录?") + tag->Title) != QMessageBox::Yes) {
        return;
    }
    if (RunCommand(this, [&] {
            tag->Delete();
            tagList_->Load();
            // Clearing the selection leaves no focused row pointing at the deleted tag.
            tagList_->clearSelection();
        })) {
        app_.NotifyTagsChanged();
    }
}

// ------------------------------------------------------ TframeTagSelector

TframeTagSelector::TframeTagSelector(TavloApplication& app, QWidget* parent)
    : QFrame(parent)
    , app_(app) {
    setObjectName(QStringLiteral("TframeTagSelector"));

    PnlFilter = new QFrame(this);
    PnlFilter->setObjectName(QStringLiteral("PnlFilter"));
    LblFilter = new QLabel(tr("Filter:"), PnlFilter);
    // The filter label is created but hidden; only the field shows.
    LblFilter->setVisible(false);
    EdtFilter = new QLineEdit(PnlFilter);
    EdtFilter->setObjectName(QStringLiteral("EdtFilter"));
    auto* filterLayout = new QHBoxLayout(PnlFilter);
    filterLayout->setContentsMargins(0, 0, 0, 0);
    filterLayout->addWidget(LblFilter);
    filterLayout->addWidget(EdtFilter);

    PnlTags = NewPanel(this, "PnlTags");
    tagList_ = new TWriterTagVTree(app_, PnlTags);
    tagList_->ListType = TListType::All;
    tagList_->SetCheckBoxes(true);
    PnlTags->layout()->addWidget(tagList_);

    PnlSelection = new QFrame(this);
    PnlSelection->setObjectName(QStringLiteral("PnlSelection"));
    LblTags = new QLabel(tr("Tags(Splitted by , ; | ):"), PnlSelection);
    EdtSelection = new QLineEdit(PnlSelection);
    EdtSelection->setObjectName(QStringLiteral("EdtSelection"));
    // This limit is what forces TagsChecked to shorten the checked names with FitSelection.
    EdtSelection->setMaxLength(kMaxSelectionLength);
    LblTags->setBuddy(EdtSelection);
    auto* selectionLayout = new QVBoxLayout(PnlSelection);
    selectionLayout->setContentsMargins(0, 0, 0, 0);
    selectionLayout->addWidget(LblTags);
    selectionLayout->addWidget(EdtSelection);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(PnlFilter);
    layout->addWidget(PnlTags, 1);
    layout->addWidget(PnlSelection);

    connect(EdtFilter, &QLineEdit::textChanged, this, &TframeTagSelector::EdtFilterChange);
    connect(tagList_, &TWriterTagVTree::TagsChecked, this, &TframeTagSelector::TagsChecked);
    // Typing keeps the ticks in step with the names in the field.
    connect(EdtSelection, &QLineEdit::textEdited, tagList_, &TWriterTagVTree::CheckNamed);
    // New or renamed tags show at once; the names in the field stay ticked.
    connect(&app_, &TavloApplication::TagsChanged, this, [this] {
        // Load reads checkedTagsText_, so the names typed so far must be stored before the reload.
        SetCheckedTagsText(EdtSelection->text());
        Load();
    });
}

void TframeTagSelector::Load() {
    // The list shows the current user's tags, not those of the stored ownerId_.
    tagList_->OwnerEcoId = app_.CurrentUserId;
    tagList_->CheckedTagString = checkedTagsText_;
    tagList_->FilterString = EdtFilter->text().trimmed();
    RunCommand(this, [this] { tagList_->Load(); });
}

void TframeTagSelector::EdtFilterChange() {
    // The list's CheckedTagString is not reset here, so ticks made since the last Load survive a
    // change of filter.
    tagList_->FilterString = EdtFilter->text().trimmed();
    RunCommand(this, [this] { tagList_->Load(); });
}

void TframeTagSelector::TagsChecked() {
    // setText does not emit textEdited, so this does not call CheckNamed back and start a loop.
    EdtSelection->setText(FitSelection(tagList_->CheckedTagString, kMaxSelectionLength));
}

} // namespace tavlo::ui
