#pragma once

#include "addressbook/adb_manager.h"
#include "ui/widgets/module_frame.h"

#include <QStringList>

class QSplitter;
class QStatusBar;
class QToolBar;

namespace tavlo {
class TavloApplication;
}

namespace tavlo::ui {

class TAdbVTreeView;
class TContactsVTree;
class TfrmContactEdit;

// The Contacts module (TframAddressBook): the group tree, the contact list
// of the chosen book or group, and the editor of the focused contact, side
// by side. The ribbon's Contacts page carries its commands.
class TframAddressBook : public TModuleFrame {
    Q_OBJECT
public:
    explicit TframAddressBook(TavloApplication& app, QWidget* parent = nullptr);

    // 0: every command; 6: the group and contact commands without contact deletion.
    void SetMode(int mode);
    int Mode() const noexcept { return mode_; }

    void Initialise() override;
    QSet<QString> Commands() const override;
    void RunPageCommand(const QString& actionName) override;
    TEditorState EditorState() const override;
    void RepaintList() override;
    // A contact being written or changed is saved or dropped as the user says.
    bool ReleaseModule() override;
    // Shows the whole book when the chosen group does not hold the contact,
    // selects it and shows it in the editor.
    bool ShowItem(const QString& key, const QString& uniqueId) override;

    TAdbVTreeView* GroupTree() const noexcept { return tree_; }
    TContactsVTree* ContactList() const noexcept { return list_; }
    TfrmContactEdit* Editor() const noexcept { return editor_; }

    QToolBar* TlBarContact = nullptr;
    QSplitter* Splitter = nullptr;
    QFrame* PnlGroup = nullptr;
    QFrame* PnlContact = nullptr;
    QFrame* pnlContactEdit = nullptr;
    QStatusBar* StatusBar = nullptr;

public Q_SLOTS:
    void NewGroup();
    void EditGroup();
    void DeleteGroup();
    void NewContact();
    void EditContact();
    void DeleteContact();
    void SaveContact();
    void CancelContact();
    // Asks for a vCard file and imports it into the chosen group (or, with
    // the book chosen, into the group each card names).
    void ImportVCard();
    // Asks for a file and writes the selected contacts, else the chosen
    // group's, else the whole book's, as vCard 3.0.
    void ExportVCard();
    // Imports the files and reports what was imported and skipped.
    void ImportVCardFiles(const QStringList& paths);
    // The list follows the group tree's focused row.
    void ShowChosenGroup();
    // The editor shows the list's focused contact.
    void ShowCurrentContact();

private:
    void BuildToolBar();
    // Reads the list again, keeping the contact with that key focused.
    void ReloadList(const QString& focusKey = QString());
    void UpdateCount();
    void NotifyState();

    TavloApplication& app_;
    TAdbVTreeView* tree_ = nullptr;
    TContactsVTree* list_ = nullptr;
    TfrmContactEdit* editor_ = nullptr;
    int mode_ = 0;
    bool initialised_ = false;
};

} // namespace tavlo::ui
