/*
 * Builds and runs the Contacts module page: a splitter holding the group tree, the contact list
 * and the contact editor, above a status bar that shows the list's count. Initialise creates the
 * panes once. From then on the tree's focused row filters the list, a click in the list loads that
 * contact into the editor, and a save in the editor refreshes the list. Ribbon commands arrive by
 * name through RunPageCommand and reach the same slots as the hidden tool bar's actions. Contact
 * and group changes and vCard import and export call the application's address-book manager inside
 * RunCommand, and most of them end with NotifyState.
 */
#include "address_book_frame.h"

#include "core/user_files.h"
#include "services/tavlo_application.h"
#include "ui/contacts/adb_tree.h"
#include "ui/contacts/contact_edit.h"
#include "ui/contacts/contact_group_edit.h"
#include "ui/contacts/contacts_list.h"
#include "ui/widgets/base_form.h"
#include "ui/widgets/message_boxes.h"
#include "ui/widgets/run_command.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProgressDialog>
#include <QRegularExpression>
#include <QSaveFile>
#include <QSplitter>
#include <QStatusBar>
#include <QToolBar>
#include <QVBoxLayout>

#include <algorithm>

namespace tavlo::ui {

namespace {

// The narrowest the group tree and the editor become.
constexpr int kPaneMinimumWidth = 120;
// Imports shorter than this show no progress window.
constexpr int kProgressDelayMs = 500;

// Filter for the file dialogs of both import and export.
const QString kVCardFilter = QStringLiteral("vCard (*.vcf *.vcard)");

} // namespace

// Builds nothing yet; the panes exist only after Initialise.
TframAddressBook::TframAddressBook(TavloApplication& app, QWidget* parent)
    : TModuleFrame(parent)
    , app_(app) {
    setObjectName(QStringLiteral("TframAddressBook"));
}

// The mode is stored even before the tool bar exists, and Initialise calls SetMode again after
// building it. Mode 6 hides the delete-contact action, and Commands leaves out its ribbon command
// as well.
void TframAddressBook::SetMode(int mode) {
    mode_ = mode;
    if (TlBarContact == nullptr) {
        return;
    }
    // Actions are found by the object names BuildToolBar gives them.
    for (QAction* action : TlBarContact->actions()) {
        if (action->objectName() == QLatin1String("ActDeleteContact")) {
            action->setVisible(mode_ != 6);
        }
    }
}

void TframAddressBook::BuildToolBar() {
    // The module's own tool bar stays hidden: the ribbon carries its commands.
    TlBarContact = new QToolBar(this);
    TlBarContact->setObjectName(QStringLiteral("TlBarContact"));
    // Each entry gives an action's object name, text, tooltip and the slot its trigger calls.
    const struct {
        const char* name;
        QString text;
        QString hint;
        void (TframAddressBook::*slot)();
    } buttons[] = {
        {"ActNewGroup", tr("New Group"), tr("New group"), &TframAddressBook::NewGroup},
        {"ActEditGroup", tr("Edit"), tr("Edit group"), &TframAddressBook::EditGroup},
        {"ActDeleteGroup", tr("Delete"), tr("Delete group"), &TframAddressBook::DeleteGroup},
        {"ActNewContact", tr("New Contact"), tr("New contact"), &TframAddressBook::NewContact},
        {"ActEditContact", tr("Edit"), tr("Edit contact"), &TframAddressBook::EditContact},
        {"ActDeleteContact", tr("Delete"), tr("Delete contact"), &TframAddressBook::DeleteContact},
        {"ActSaveContact", tr("Save"), tr("Save contact"), &TframAddressBook::SaveContact},
        {"ActCancelContact", tr("Cancel"), tr("Cancel changes"), &TframAddressBook::CancelContact},
    };
    for (const auto& button : buttons) {
        QAction* action = TlBarContact->addAction(button.text);
        action->setObjectName(QLatin1String(button.name));
        action->setToolTip(button.hint);
        connect(action, &QAction::triggered, this, button.slot);
    }
    TlBarContact->hide();
}

void TframAddressBook::Initialise() {
    // Runs once; later calls return at once, so the panes are never built twice.
    if (initialised_) {
        return;
    }
    initialised_ = true;
    BuildToolBar();
    // Applies a mode that was set before the tool bar existed.
    SetMode(mode_);
    const QString owner = app_.CurrentUserId;

    PnlGroup = NewPanel(this, "PnlGroup");
    tree_ = new TAdbVTreeView(app_, PnlGroup);
    PnlGroup->layout()->addWidget(tree_);
    tree_->SetOwner(owner);
    tree_->SetupTree();
    RunCommand(this, [this] { tree_->Load(); });

    PnlContact = NewPanel(this, "PnlContact");
    list_ = new TContactsVTree(app_, PnlContact);
    PnlContact->layout()->addWidget(list_);
    list_->SetOwner(owner);
    list_->SetupTree();
    // The tree was loaded first, so the list's first filter is the row Load focused, which is the
    // book row when one exists.
    list_->SetFilter(tree_->FocusedRow());
    RunCommand(this, [this] { list_->Reload(); });

    pnlContactEdit = NewPanel(this, "pnlContactEdit");
    editor_ = new TfrmContactEdit(app_, pnlContactEdit);
    pnlContactEdit->layout()->addWidget(editor_);
    editor_->SetOwnerFrame(this);
    // The editor starts empty, in the Nothing state, until a contact is chosen.
    editor_->SetState(TEditorState::Nothing);
    editor_->ShowContact();
    editor_->SetStateChangedCallback([this] { NotifyState(); });
    // After a save the list is reloaded and focused on the saved contact; when the editor holds no
    // contact, the list keeps its current row.
    editor_->SetSavedCallback([this] {
        ReloadList(editor_->Contact() != nullptr ? editor_->Contact()->UniqueID : QString());
    });

    Splitter = new QSplitter(Qt::Horizontal, this);
    Splitter->setObjectName(QStringLiteral("Splitter"));
    Splitter->addWidget(PnlGroup);
    Splitter->addWidget(PnlContact);
    Splitter->addWidget(pnlContactEdit);
    PnlGroup->setMinimumWidth(kPaneMinimumWidth);
    pnlContactEdit->setMinimumWidth(kPaneMinimumWidth);
    // Stretch 1:3:3 gives the list and the editor most of any resize; 180, 640 and 520 are the
    // starting widths.
    Splitter->setStretchFactor(0, 1);
    Splitter->setStretchFactor(1, 3);
    Splitter->setStretchFactor(2, 3);
    Splitter->setSizes({180, 640, 520});

    StatusBar = new QStatusBar(this);
    StatusBar->setObjectName(QStringLiteral("StatusBar"));
    StatusBar->setSizeGripEnabled(false);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(TlBarContact);
    layout->addWidget(Splitter, 1);
    layout->addWidget(StatusBar);

    // Each focus change, or repeated click, in the tree refilters and reloads the list.
    connect(tree_, &TAdbVTreeView::GroupChosen, this, &TframAddressBook::ShowChosenGroup);
    // After the drag has ended, for the list is its source.
    connect(
        tree_, &TAdbVTreeView::ContactsRefiled, this,
        [this] {
            ReloadList();
            NotifyState();
        },
        Qt::QueuedConnection);
    connect(list_, &TContactsVTree::RowClicked, this, &TframAddressBook::ShowCurrentContact);
    connect(list_, &TContactsVTree::RowDoubleClicked, this, &TframAddressBook::EditContact);
    // After the drop has ended: the import asks and reports in boxes of its own.
    connect(list_, &TContactsVTree::VCardFilesDropped, this, &TframAddressBook::ImportVCardFiles,
            Qt::QueuedConnection);
    // The status bar shows the count from the first load.
    UpdateCount();
}

// The command names the ribbon may send for this page; mode 6 has no delete-contact command.
QSet<QString> TframAddressBook::Commands() const {
    QSet<QString> commands = {
        QStringLiteral("ActAdbNewGroup"),    QStringLiteral("ActAdbEditGroup"),
        QStringLiteral("ActAdbDeleteGroup"), QStringLiteral("ActAdbNewContact"),
        QStringLiteral("ActAdbSave"),        QStringLiteral("ActAdbCancel"),
        QStringLiteral("ActAdbImportVCard"), QStringLiteral("ActAdbExportVCard")};
    if (mode_ != 6) {
        commands.insert(QStringLiteral("ActAdbDeleteContact"));
    }
    return commands;
}

void TframAddressBook::RunPageCommand(const QString& actionName) {
    // Before Initialise no pane exists, so commands are dropped; unknown names match no branch and
    // do nothing.
    if (!initialised_) {
        return;
    }
    if (actionName == QLatin1String("ActAdbNewGroup")) {
        NewGroup();
    } else if (actionName == QLatin1String("ActAdbEditGroup")) {
        EditGroup();
    } else if (actionName == QLatin1String("ActAdbDeleteGroup")) {
        DeleteGroup();
    } else if (actionName == QLatin1String("ActAdbNewContact")) {
        NewContact();
    } else if (actionName == QLatin1String("ActAdbDeleteContact")) {
        DeleteContact();
    } else if (actionName == QLatin1String("ActAdbSave")) {
        SaveContact();
    } else if (actionName == QLatin1String("ActAdbCancel")) {
        CancelContact();
    } else if (actionName == QLatin1String("ActAdbImportVCard")) {
        ImportVCard();
    } else if (actionName == QLatin1String("ActAdbExportVCard")) {
        ExportVCard();
    }
}

TEditorState TframAddressBook::EditorState() const {
    // Nothing until Initialise has made the editor.
    return editor_ != nullptr ? editor_->State() : TEditorState::Nothing;
}

void TframAddressBook::RepaintList() {
    if (list_ != nullptr) {
        list_->viewport()->update();
    }
}

bool TframAddressBook::ReleaseModule() {
    // The module may be left at once unless the editor holds changes in the New or Editing state.
    if (editor_ == nullptr || !editor_->Changed() ||
        (editor_->State() != TEditorState::New && editor_->State() != TEditorState::Editing)) {
        return true;
    }
    switch (AskYesNoCancel(tr("The contact was changed. Save the changes?"))) {
    case QMessageBox::Yes:
        // Leaving is allowed only if the save cleared the changes; a failed save keeps the module
        // open with its edits.
        SaveContact();
        return !editor_->Changed();
    case QMessageBox::No:
        CancelContact();
        return true;
    default:
        // Cancel, or closing the box, keeps the module.
        return false;
    }
}

void TframAddressBook::NotifyState() {
    // Each change of editor state or list content in this frame ends by emitting this signal.
    Q_EMIT StateChanged(true);
}

void TframAddressBook::UpdateCount() {
    if (StatusBar != nullptr && list_ != nullptr) {
        StatusBar->showMessage(tr("Resources Count") + QStringLiteral(": ") +
                               QString::number(list_->ItemCount()));
    }
}

void TframAddressBook::ReloadList(const QString& focusKey) {
    if (list_ == nullptr) {
        return;
    }
    const TBusyCursor busy;
    // The key to refocus is taken before Reload replaces the rows: the given key, else the current
    // row's key, else none.
    const QString key = !focusKey.isEmpty()              ? focusKey
                        : list_->CurrentRow() != nullptr ? list_->CurrentRow()->Key
                                                         : QString();
    RunCommand(this, [this] { list_->Reload(); });
    list_->SelectByKey(key);
    UpdateCount();
}

// ------------------------------------------------------------ the panes

bool TframAddressBook::ShowItem(const QString& key, const QString& uniqueId) {
    // key is not used; the contact is found by its UniqueID alone.
    Q_UNUSED(key)
    if (!initialised_ || list_ == nullptr) {
        return false;
    }
    // The contact is first sought in the list as it is filtered now. If it is absent, the book row
    // is focused, the list reloaded, and the search tried once more; false when the contact is not
    // in the book's list either.
    if (!list_->SelectByKey(uniqueId)) {
        // The book row lists every contact of the book.
        for (int id : tree_->Model()->PreOrder()) {
            const RContactNode& row = tree_->Model()->NodeAt(id).Row;
            // Type "0" marks the book, the tree's root, which pre-order reaches first.
            if (row.NodeType == QLatin1String("0")) {
                tree_->SelectByEcoId(row.EcoId);
                break;
            }
        }
        ShowChosenGroup();
        if (!list_->SelectByKey(uniqueId)) {
            return false;
        }
    }
    ShowCurrentContact();
    return true;
}

void TframAddressBook::ShowChosenGroup() {
    list_->SetFilter(tree_->FocusedRow());
    // Another group's contacts: none of them chosen yet.
    const TBusyCursor busy;
    RunCommand(this, [this] { list_->Reload(); });
    UpdateCount();
    // Nor shown: the form follows the list, unless it holds unsaved work.
    const bool editing =
        editor_->State() == TEditorState::New || editor_->State() == TEditorState::Editing;
    // The editor is cleared unless it holds unsaved changes in New or Editing, or is already
    // empty. Example: a contact being shown, or one being edited with no change yet, is cleared;
    // one being edited with changes is kept.
    if (!(editing && editor_->Changed()) && editor_->State() != TEditorState::Nothing) {
        editor_->SetContactRow(nullptr);
        editor_->SetState(TEditorState::Nothing);
        editor_->ShowContact();
        NotifyState();
    }
}

void TframAddressBook::ShowCurrentContact() {
    const RContactNode* row = list_->CurrentRow();
    if (row == nullptr) {
        return;
    }
    // The open contact is kept while it has unsaved changes: Save or Cancel first.
    if ((editor_->State() == TEditorState::New || editor_->State() == TEditorState::Editing) &&
        editor_->Changed()) {
        return;
    }
    editor_->SetContactRow(row);
    // The editor also receives the group focused in the tree.
    editor_->SetGroupRow(tree_->FocusedRow());
    editor_->SetState(TEditorState::Showing);
    editor_->ShowContact();
    NotifyState();
}

// ------------------------------------------------------------ commands

void TframAddressBook::NewContact() {
    // The new contact is set up with the tree's focused group, and the list's current row is
    // passed as well.
    editor_->SetGroupRow(tree_->FocusedRow());
    editor_->SetContactRow(list_->CurrentRow());
    editor_->SetState(TEditorState::New);
    editor_->ShowContact();
    NotifyState();
}

void TframAddressBook::EditContact() {
    const RContactNode* row = list_->CurrentRow();
    if (row == nullptr) {
        ShowInfo(this, tr("Please select one record first."));
        return;
    }
    editor_->SetContactRow(row);
    editor_->SetGroupRow(tree_->FocusedRow());
    editor_->SetState(TEditorState::Editing);
    editor_->ShowContact();
    NotifyState();
}

void TframAddressBook::SaveContact() {
    // Only New and Editing have something to save. A failed Save returns here and leaves the
    // editor as it is, changes included.
    if (editor_->State() != TEditorState::New && editor_->State() != TEditorState::Editing) {
        return;
    }
    if (!editor_->Save()) {
        return;
    }
    // The saved contact is shown as stored, and focused in the list when listed.
    const TContact* saved = editor_->Contact();
    // The row carries only type "2" and the saved contact's keys, and SelectByKey is tried so the
    // list focus follows the contact.
    RContactNode row;
    if (saved != nullptr) {
        row.NodeType = QStringLiteral("2");
        row.KindCode = 2;
        row.Key = saved->UniqueID;
        row.LoadKey = saved->UniqueID;
        row.EcoId = saved->ECO_ID;
        row.BookKey = saved->AddressBook;
        list_->SelectByKey(saved->UniqueID);
    }
    editor_->SetContactRow(saved != nullptr ? &row : nullptr);
    editor_->SetState(TEditorState::Showing);
    editor_->ShowContact();
    NotifyState();
}

void TframAddressBook::CancelContact() {
    // Changes are dropped by showing the list's current row again, or nothing when the list has no
    // current row.
    const RContactNode* row = list_->CurrentRow();
    editor_->SetContactRow(row);
    editor_->SetState(row != nullptr ? TEditorState::Showing : TEditorState::Nothing);
    editor_->ShowContact();
    NotifyState();
}

void TframAddressBook::DeleteContact() {
    // All selected rows are deleted together, after one confirmation.
    const std::vector<RContactNode> rows = list_->SelectedRows();
    if (rows.empty()) {
        ShowInfo(this, tr("Please select one record first."));
        return;
    }
    if (AskYesNo(this, tr("Confirm to delete?")) != QMessageBox::Yes) {
        return;
    }
    int deleted = 0;
    RunCommand(this, [&] {
        const TBusyCursor busy;
        deleted = app_.AdbManager()->DeleteContacts(rows);
    });
    if (deleted == 0) {
        // Nothing went: the list shows what is stored.
        ReloadList();
        return;
    }
    // Otherwise the rows are taken out of the list without a reload, and the count is updated to
    // match.
    list_->RemoveSelectedRows();
    UpdateCount();
    // The editor lets a deleted contact go.
    const TContact* shown = editor_->Contact();
    // Rows are matched by Key against the UniqueID of the contact the editor shows.
    if (shown != nullptr && std::any_of(rows.begin(), rows.end(), [&](const RContactNode& row) {
            return row.Key == shown->UniqueID;
        })) {
        editor_->SetContactRow(nullptr);
        editor_->SetState(TEditorState::Nothing);
        editor_->ShowContact();
    }
    NotifyState();
}

void TframAddressBook::NewGroup() {
    // The dialog opens modally over the top window, with the focused row as its starting group.
    TfrmContactGroupEdit dialog(app_, window());
    dialog.SetMode(TfrmContactGroupEdit::gmNew);
    dialog.SetOwnerFrame(this);
    dialog.SetGroupRow(tree_->FocusedRow());
    dialog.exec();
    // The tree is reloaded even when the dialog was cancelled; Load keeps the previous focus.
    RunCommand(this, [this] { tree_->Load(); });
    // The new group becomes the current one.
    if (dialog.SavedCount() > 0) {
        // Making the new group current emits GroupChosen, which refilters the list.
        tree_->SelectByEcoId(dialog.SavedGroupId());
    }
}

void TframAddressBook::EditGroup() {
    const RContactNode* row = tree_->FocusedRow();
    // The book row has no group to edit.
    if (row == nullptr || row->NodeType == QLatin1String("0")) {
        return;
    }
    TfrmContactGroupEdit dialog(app_, window());
    dialog.SetMode(TfrmContactGroupEdit::gmEdit);
    dialog.SetOwnerFrame(this);
    dialog.SetGroupRow(row);
    dialog.exec();
    // Nothing is reloaded when the dialog saved nothing.
    if (dialog.SavedCount() > 0) {
        RunCommand(this, [this] { tree_->Load(); });
        // The group's name shows in the list too.
        ReloadList();
    }
}

void TframAddressBook::DeleteGroup() {
    std::vector<RContactNode> groups;
    // Only group rows (type "1") are deleted; a selected book row is ignored.
    for (const RContactNode& row : tree_->SelectedRows()) {
        if (row.NodeType == QLatin1String("1")) {
            groups.push_back(row);
        }
    }
    if (groups.empty()) {
        ShowInfo(this, tr("Please select one record first."));
        return;
    }
    if (AskYesNo(this, tr("Confirm to delete?")) != QMessageBox::Yes) {
        return;
    }
    RunCommand(this, [&] {
        const TBusyCursor busy;
        // Delete and reload share one RunCommand, so the tree is reloaded only after the delete
        // call has returned.
        app_.AdbManager()->DeleteContactGroups(groups);
        tree_->Load();
    });
    // The contacts of the deleted groups are listed without a group.
    list_->SetFilter(tree_->FocusedRow());
    ReloadList();
    NotifyState();
}

// ------------------------------------------------------------ vCard

void TframAddressBook::ImportVCard() {
    const QString path = ChooseOpenFile(this, tr("Import vCard..."), QString(), kVCardFilter);
    if (!path.isEmpty()) {
        ImportVCardFiles({path});
    }
}

void TframAddressBook::ImportVCardFiles(const QStringList& paths) {
    if (!app_.HasConnection() || paths.isEmpty()) {
        return;
    }
    // Into the chosen group; with the book chosen each card's category decides.
    const RContactNode* chosen = tree_->FocusedRow();
    // Example: with group G focused the cards go to G's ECO_ID; with the book row focused, or
    // nothing, groupId is empty.
    const QString groupId =
        chosen != nullptr && chosen->NodeType == QLatin1String("1") ? chosen->EcoId : QString();
    QStringList report;
    for (const QString& path : paths) {
        // A device or a pipe is refused, never waited on.
        const TUserFileRead read = ReadUserFile(path, kMaxVCardFileBytes, TOversize::Refuse);
        if (!read.Ok()) {
            // An unreadable file is reported and skipped; the remaining files still go on.
            ShowError(this,
                      tr("Cannot read %1: %2").arg(QDir::toNativeSeparators(path), read.error));
            continue;
        }
        const QByteArray& data = read.bytes;
        TVCardImportReport result;
        // A range of 0 to 0 shows a busy bar until the first callback sets the total. The null
        // cancel text hides the cancel button, and the window appears only after kProgressDelayMs.
        QProgressDialog progress(tr("Importing %1...").arg(QDir::toNativeSeparators(path)),
                                 QString(), 0, 0, this);
        progress.setWindowModality(Qt::WindowModal);
        progress.setMinimumDuration(kProgressDelayMs);
        const bool done = RunCommand(this, [&] {
            const TBusyCursor busy;
            result = app_.AdbManager()->ImportVCards(app_.CurrentUserId, data, groupId,
                                                     [&progress](int count, int total) {
                                                         progress.setMaximum(total);
                                                         progress.setValue(count);
                                                     });
        });
        // reset hides the progress window before any message box appears.
        progress.reset();
        // A file whose import failed gets no entry in the report.
        if (!done) {
            continue;
        }
        // Example: "a.vcf: 3 imported, 1 updated.", followed by one line per skipped card and a
        // line when the import stopped early.
        QString text = tr("%1: %2 imported, %3 updated.")
                           .arg(QDir::toNativeSeparators(path))
                           .arg(result.imported)
                           .arg(result.updated);
        if (!result.skipped.empty()) {
            text += QLatin1Char('\n') + tr("Skipped cards:");
            for (const TVCardError& skipped : result.skipped) {
                text +=
                    QLatin1Char('\n') + tr("line %1: %2").arg(skipped.line).arg(skipped.message);
            }
        }
        if (result.Stopped()) {
            text += QLatin1Char('\n') + tr("Stopped at line %1, nothing stored from there on: %2")
                                            .arg(result.stoppedAtLine)
                                            .arg(result.stoppedBy);
        }
        report.append(text);
    }
    // Cards may have brought groups of their own.
    RunCommand(this, [this] { tree_->Load(); });
    // Load emits no GroupChosen, so the filter is set again from its focused row before the list
    // reloads.
    list_->SetFilter(tree_->FocusedRow());
    ReloadList();
    NotifyState();
    if (!report.isEmpty()) {
        // All files share one box, with one report per file separated by new lines.
        ShowInfo(this, report.join(QLatin1Char('\n')));
    }
}

void TframAddressBook::ExportVCard() {
    if (!app_.HasConnection()) {
        return;
    }
    TVCardExportCriteria criteria;
    criteria.ownerId = app_.CurrentUserId;
    // vCard 3.0 is always written.
    criteria.version = TVCardVersion::V30;
    QString name = tr("Contacts");
    const std::vector<RContactNode> selected = list_->SelectedRows();
    const RContactNode* chosen = tree_->FocusedRow();
    // Selected contacts take precedence over the group, and keys are de-duplicated so each contact
    // is exported once.
    if (!selected.empty()) {
        for (const RContactNode& row : selected) {
            if (!criteria.contactUniqueIds.contains(row.Key)) {
                criteria.contactUniqueIds.append(row.Key);
            }
        }
        // A single contact names the file after its first and last name, joined by a space and
        // trimmed.
        if (selected.size() == 1) {
            name =
                QString(selected.front().FirstName + QLatin1Char(' ') + selected.front().LastName)
                    .trimmed();
        }
    } else if (chosen != nullptr && chosen->NodeType == QLatin1String("1")) {
        criteria.groupId = chosen->EcoId;
        name = chosen->Name;
    }
    // A name that is no file name gives way to the plain one.
    name.replace(QRegularExpression(QStringLiteral("[\\\\/:*?\"<>|]")), QStringLiteral("_"));
    // Example: "A/B" becomes "A_B"; a name that is blank after trimming becomes "Contacts".
    if (name.trimmed().isEmpty()) {
        name = tr("Contacts");
    }
    // The default path is the chosen name plus .vcf in the home folder.
    QString path =
        ChooseSaveFile(this, tr("Export vCard..."),
                       QDir::home().filePath(name + QStringLiteral(".vcf")), kVCardFilter);
    if (path.isEmpty()) {
        return;
    }
    // A path without a suffix gets .vcf, so "list" becomes "list.vcf"; a path with another suffix
    // is kept as it is.
    if (QFileInfo(path).suffix().isEmpty()) {
        path += QStringLiteral(".vcf");
    }
    QByteArray cards;
    // A failed export ends here before any file is opened.
    if (!RunCommand(this, [&] {
            const TBusyCursor busy;
            cards = app_.AdbManager()->ExportVCards(criteria);
        })) {
        return;
    }
    // QSaveFile writes to a temporary file and replaces the target only on commit, so a failed
    // write leaves any existing file unchanged.
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(cards) != cards.size() || !file.commit()) {
        ShowError(this, tr("Cannot write %1.").arg(QDir::toNativeSeparators(path)));
        return;
    }
    // The count is the number of occurrences of "BEGIN:VCARD" in the written data, and %n selects
    // the plural form.
    const int count = static_cast<int>(cards.count("BEGIN:VCARD"));
    ShowInfo(
        this,
        tr("%n contact(s) written to %1.", nullptr, count).arg(QDir::toNativeSeparators(path)));
}

} // namespace tavlo::ui
