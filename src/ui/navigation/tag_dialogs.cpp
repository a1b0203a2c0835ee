#include "tag_dialogs.h"

#include "core/sqlite_database.h"
#include "managers/tag_manager.h"
#include "model/tags.h"
#include "services/tavlo_application.h"
#include "tag_list.h"
#include "ui/widgets/message_boxes.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace tavlo::ui {

namespace {

QString CurrentUserId() {
    TavloApplication* app = TavloApplication::Instance();
    return app != nullptr ? app->CurrentUserId : QString();
}

// Cut at the last whole name that fits, never inside a name.
QString FitSelection(const QString& text, int maxLength) {
    if (text.size() <= maxLength) {
        return text;
    }
    const int cut = text.left(maxLength + 1).lastIndexOf(QLatin1Char(','));
    return cut > 0 ? text.left(cut) : QString();
}

} // namespace

// ------------------------------------------------------------- TfrmTagMnt

TfrmTagMnt::TfrmTagMnt(QWidget* parent)
    : TfrmBaseEditForm(parent) {
    setObjectName(QStringLiteral("TfrmTagMnt"));
    setWindowTitle(tr("Tag Maintenance"));

    PnlTag = NewPanel(this, "PnlTag");
    tagList_ = new TWriterTagVTree(PnlTag);
    tagList_->ListType = ltAll;
    tagList_->OwnerEcoId = CurrentUserId();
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

    RunCommand(this, [this] { tagList_->Load(); });
    State = 0;
    SetButtons();
}

void TfrmTagMnt::showEvent(QShowEvent* event) {
    SetButtons();
    TfrmBaseEditForm::showEvent(event);
}

void TfrmTagMnt::SetButtons() {
    const bool idle = State == 2;
    BtnAdd->setEnabled(idle);
    BtnDelete->setEnabled(idle);
    BtnSave->setEnabled(!idle);
    BtnCancel->setEnabled(!idle);
    BtnClose->setEnabled(true);
}

const TagNode* TfrmTagMnt::FocusedTagRow() const {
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
    State = 1;
}

void TfrmTagMnt::NameEdited() {
    if (State != 0) {
        State = 1;
    }
    SetButtons();
}

void TfrmTagMnt::BtnAddClick() {
    State = 0;
    txtTitle->setFocus();
    txtTitle->clear();
    SetButtons();
}

void TfrmTagMnt::BtnCancelClick() {
    State = 2;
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
    TavloApplication* app = TavloApplication::Instance();
    if (app == nullptr || (State != 0 && State != 1)) {
        return;
    }
    std::unique_ptr<TTag> tag;
    if (State == 1) {
        const TagNode* row = FocusedTagRow();
        if (row != nullptr) {
            tag = app->TagManager()->FindTag(QString(), row->TagUid, QString(), QString());
        }
        if (!tag) {
            ShowInfo(this, tr("Please select a tag to edit or click \"New Tag\" to add a tag."));
            return;
        }
    }
    const bool saved = RunCommand(this, [&] {
        TTransactionGuard transaction(app->Factory()->Connection()->Database());
        const bool isNew = !tag;
        if (isNew) {
            tag = std::make_unique<TTag>();
            tag->SetFactory(app->Factory());
        }
        tag->Title = name;
        tag->Modified = QDateTime::currentDateTime();
        tag->Save();
        if (isNew) {
            TMemberTag memberTag;
            memberTag.SetFactory(app->Factory());
            memberTag.Owner = app->CurrentUserId;
            memberTag.Tag = tag->ECO_ID;
            memberTag.Save();
        }
        transaction.Commit();
        tagList_->Load();
    });
    if (!saved) {
        return;
    }
    State = 2;
    SetButtons();
}

void TfrmTagMnt::BtnDeleteClick() {
    TavloApplication* app = TavloApplication::Instance();
    const TagNode* row = FocusedTagRow();
    std::unique_ptr<TTag> tag;
    if (row != nullptr && app != nullptr) {
        tag = app->TagManager()->FindTag(QString(), row->TagUid, QString(), QString());
    }
    if (!tag) {
        ShowInfo(this, tr("Please select a tag to delete."));
        return;
    }
    bool used = false;
    if (!RunCommand(this, [&] {
            // Clips are not counted: a tag used only by clips may go.
            for (TMicroContentType type : {mtPost, mtDoc, mtPhoto, mtFlash, mtAudio, mtVideo}) {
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
    RunCommand(this, [&] {
        tag->Delete();
        tagList_->Load();
        tagList_->clearSelection();
    });
}

// ------------------------------------------------------ TframeTagSelector

TframeTagSelector::TframeTagSelector(QWidget* parent)
    : QFrame(parent) {
    setObjectName(QStringLiteral("TframeTagSelector"));

    PnlFilter = new QFrame(this);
    PnlFilter->setObjectName(QStringLiteral("PnlFilter"));
    LblFilter = new QLabel(tr("Filter:"), PnlFilter);
    LblFilter->setVisible(false);
    EdtFilter = new QLineEdit(PnlFilter);
    EdtFilter->setObjectName(QStringLiteral("EdtFilter"));
    auto* filterLayout = new QHBoxLayout(PnlFilter);
    filterLayout->setContentsMargins(0, 0, 0, 0);
    filterLayout->addWidget(LblFilter);
    filterLayout->addWidget(EdtFilter);

    PnlTags = NewPanel(this, "PnlTags");
    tagList_ = new TWriterTagVTree(PnlTags);
    tagList_->ListType = ltAll;
    tagList_->SetCheckBoxes(true);
    PnlTags->layout()->addWidget(tagList_);

    PnlSelection = new QFrame(this);
    PnlSelection->setObjectName(QStringLiteral("PnlSelection"));
    LblTags = new QLabel(tr("Tags(Splitted by , ; | ):"), PnlSelection);
    EdtSelection = new QLineEdit(PnlSelection);
    EdtSelection->setObjectName(QStringLiteral("EdtSelection"));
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
}

void TframeTagSelector::Load() {
    tagList_->OwnerEcoId = CurrentUserId();
    tagList_->CheckedTagString = checkedTagsText_;
    tagList_->FilterString = EdtFilter->text().trimmed();
    RunCommand(this, [this] { tagList_->Load(); });
}

void TframeTagSelector::EdtFilterChange() {
    tagList_->FilterString = EdtFilter->text().trimmed();
    RunCommand(this, [this] { tagList_->Load(); });
}

void TframeTagSelector::TagsChecked() {
    EdtSelection->setText(FitSelection(tagList_->CheckedTagString, kMaxSelectionLength));
}

} // namespace tavlo::ui
