// Writes the pictures of the README: the windows as the program shows them,
// drawn off screen over a throw-away data home.
//   screenshots OUTPUT_FOLDER

#include "addressbook/adb_manager.h"
#include "core/process_setup.h"
#include "managers/category_manager.h"
#include "managers/item_store.h"
#include "services/tavlo_application.h"
#include "ui/contacts/adb_tree.h"
#include "ui/contacts/address_book_frame.h"
#include "ui/contacts/contact_edit.h"
#include "ui/contacts/contacts_list.h"
#include "ui/main/desktop_main.h"
#include "ui/users/login_form.h"
#include "ui/users/new_user_wizard.h"
#include "ui/widgets/html_editor_frame.h"
#include "ui/writer/note_preview.h"
#include "ui/writer/post_editor.h"
#include "ui/writer/post_list.h"
#include "ui/writer/writer_main.h"
#include "users/user_manager.h"

#include <QApplication>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QTemporaryDir>
#include <QTest>

#include <cstdio>
#include <memory>

namespace {

bool Save(QWidget& window, const QString& file) {
    window.show();
    if (!QTest::qWaitForWindowExposed(&window)) {
        return false;
    }
    QTest::qWait(300);
    const bool saved = window.grab().save(file);
    std::printf("%s %s\n", saved ? "wrote" : "could not write", qPrintable(file));
    return saved;
}

// The Contacts module with a small address book, a group chosen and one of
// its contacts shown in the editor.
bool DrawContacts(tavlo::TavloApplication& app, tavlo::ui::TfrmDesktopMain& window,
                  const QDir& out) {
    using tavlo::ui::TfrmDesktopMain;
    tavlo::AdbManager& book = *app.AdbManager();
    const QString owner = app.CurrentUserId;
    const auto group = [&](const char* title) {
        auto found = book.FindContactGroup({.ownerId = owner, .title = QString::fromUtf8(title)});
        return found ? found->ECO_ID : QString();
    };
    const struct {
        const char* first;
        const char* last;
        const char* email;
        const char* mobile;
        const char* office;
        const char* org;
        const char* title;
        const char* group;
    } people[] = {
        {"\xE5\xB0\x8F\xE6\x98\x8E", "\xE7\x8E\x8B", "ming.wang@example.cn", "139 1000 2000",
         "010 6500 1234", "Great Wall Trading", "Buyer", "Friends"},
        {"Maria", "Rossi", "maria@example.it", "+39 333 123 4567", "+39 06 123 456",
         "Rossi & Figli", "Architect", "Friends"},
        {"John", "Appleseed", "john@example.com", "+1 555 010 9999", "+1 555 010 1000",
         "Orchard Inc.", "Gardener", "Friends"},
        {"Lea", "M\xC3\xBCller", "lea.mueller@example.de", "+49 151 2345 678", "", "Stadtwerke",
         "Engineer", "Classmates"},
        {"Tom", "Baker", "tom@example.org", "+44 7700 900123", "", "", "", "Classmates"},
        {"Grandma", "Rose", "", "+1 555 010 4242", "", "", "", "Family"},
        {"\xE4\xB8\xBD", "\xE6\x9D\x8E", "li.li@example.cn", "138 0013 8000", "021 5888 0000",
         "Pudong Clinic", "Doctor", "Friends"},
    };
    for (const auto& p : people) {
        tavlo::TNewContactInput input;
        input.firstName = QString::fromUtf8(p.first);
        input.lastName = QString::fromUtf8(p.last);
        input.email = QString::fromUtf8(p.email);
        input.mobilePhone = QString::fromUtf8(p.mobile);
        input.officePhone = QString::fromUtf8(p.office);
        input.groupId = group(p.group);
        auto contact = book.AddContact(owner, input);
        tavlo::TContactChanges more;
        more.orgName = QString::fromUtf8(p.org);
        more.jobTitle = QString::fromUtf8(p.title);
        book.EditContact(owner, contact->UniqueID, more);
        if (qstrcmp(p.last, "Appleseed") != 0) {
            continue;
        }
        // The contact shown in the picture has a postal address too.
        auto stored = book.FindContact({.ownerId = owner, .uniqueId = contact->UniqueID});
        auto address = std::make_unique<tavlo::TContactAddress>();
        address->AddressType = QStringLiteral("W");
        address->City = QStringLiteral("Springfield");
        address->Country = QStringLiteral("USA");
        address->StreetAddress = QStringLiteral("12 Orchard Lane");
        address->PostalCode = QStringLiteral("01101");
        stored->Addresses.push_back(std::move(address));
        stored->SaveWithParts();
    }
    TfrmDesktopMain::RegisterModule(
        TfrmDesktopMain::mdContacts, [](tavlo::TavloApplication& services, QWidget* owner) {
            auto* frame = new tavlo::ui::TframAddressBook(services, owner);
            frame->SetMode(0);
            return frame;
        });
    window.SwitchModule(TfrmDesktopMain::ModuleId(TfrmDesktopMain::mdContacts));
    auto* module =
        qobject_cast<tavlo::ui::TframAddressBook*>(window.ModuleFrame(TfrmDesktopMain::mdContacts));
    if (module == nullptr) {
        std::fprintf(stderr, "screenshots: no Contacts module\n");
        return false;
    }
    module->GroupTree()->SelectByEcoId(group("Friends"));
    tavlo::ui::TContactsVTree* list = module->ContactList();
    list->sortByColumn(tavlo::ui::TContactListModel::colLastName, Qt::AscendingOrder);
    const QModelIndex first = list->model()->index(0, 0);
    list->setCurrentIndex(first);
    Q_EMIT list->clicked(first);
    return Save(window, out.filePath(QStringLiteral("contacts.png")));
}

} // namespace

int main(int argc, char* argv[]) {
    tavlo::PrepareProcess();
    qputenv("QT_QPA_PLATFORM", "offscreen");
    // The HTML editor's browser shares its graphics context with the windows.
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
    QApplication qtApp(argc, argv);
    QApplication::setApplicationDisplayName(QStringLiteral("Tavlo Desktop"));
    if (argc < 2) {
        std::fprintf(stderr, "usage: screenshots OUTPUT_FOLDER\n");
        return 2;
    }
    const QDir out(QString::fromLocal8Bit(argv[1]));
    QTemporaryDir home;
    if (!out.exists() || !home.isValid()) {
        std::fprintf(stderr, "screenshots: no output folder or temporary folder\n");
        return 1;
    }

    tavlo::TavloApplication app(home.path() + QLatin1Char('/'));
    app.ProductKind = QStringLiteral("Desktop");
    app.Initialise();
    tavlo::TUserCheck check;
    app.UserManager()->CreateMember({QStringLiteral("Ann"), QStringLiteral("ann@example.com"),
                                     QStringLiteral("secret"), QStringLiteral("secret"),
                                     QStringLiteral("female")},
                                    &check);
    if (!check.Ok()) {
        std::fprintf(stderr, "screenshots: %s\n", qPrintable(check.message));
        return 1;
    }

    bool ok = true;
    // The logon window with a member picked: the password box shows.
    tavlo::ui::TfrmLogin login(app);
    login.show();
    if (!QTest::qWaitForWindowExposed(&login)) {
        return 1;
    }
    for (int i = 0; i < login.UserLabels.size(); ++i) {
        if (login.UserLabels[i]->text() == QLatin1String("Ann")) {
            login.SelectMember(i);
        }
    }
    ok = Save(login, out.filePath(QStringLiteral("login-window.png"))) && ok;
    login.EdtPassword->setText(QStringLiteral("secret"));
    if (!login.TryLogin()) {
        std::fprintf(stderr, "screenshots: the login failed\n");
        return 1;
    }
    login.hide();
    app.UserManager()->EnsureAllActivitiesRoots();

    tavlo::ui::TfrmDesktopMain window(app);
    window.setWindowState(Qt::WindowNoState);
    // Wide enough for the widest ribbon page without its scroll bar.
    window.resize(1360, 720);
    ok = Save(window, out.filePath(QStringLiteral("main-window.png"))) && ok;

    // The Notes module with a few notes, one of them open in the post editor.
    const QString owner = app.CurrentUserId;
    const auto category = app.SubjectCategoryManager()->GetMemberRootCategory(owner);
    const struct {
        const char* title;
        const char* content;
        const char* tags;
    } notes[] = {
        {"Reading list", "<h2>Books</h2><ul><li>The Pragmatic Programmer</li><li>SICP</li></ul>",
         "books, reading"},
        {"Trip to Beijing",
         "<p>Flight on <b>Monday</b>, hotel near the <i>Forbidden City</i>.</p>"
         "<table border=\"1\"><tr><td>Day 1</td><td>Great Wall</td></tr>"
         "<tr><td>Day 2</td><td>Summer Palace</td></tr></table>",
         "travel, china"},
        {"Meeting notes",
         "<p>Agreed to ship the <a href=\"https://tavlo.app/\">release</a> "
         "on Friday.</p>",
         "work"},
    };
    for (const auto& n : notes) {
        tavlo::TPost note;
        note.Title = QString::fromUtf8(n.title);
        note.Content = QString::fromUtf8(n.content);
        note.PostType = QStringLiteral("P");
        note.Owner = owner;
        note.SubjectCategory = category ? category->ECO_ID : QString();
        app.ItemStore()->StoreItem(note, QString::fromUtf8(n.tags), owner);
    }
    tavlo::ui::TfrmDesktopMain::RegisterModule(
        tavlo::ui::TfrmDesktopMain::mdNotes, [](tavlo::TavloApplication& services, QWidget* owner) {
            return new tavlo::ui::TframeWriterMain(services, owner);
        });
    window.SwitchModule(tavlo::ui::TfrmDesktopMain::ModuleId(tavlo::ui::TfrmDesktopMain::mdNotes));
    auto* module = qobject_cast<tavlo::ui::TframeWriterMain*>(
        window.ModuleFrame(tavlo::ui::TfrmDesktopMain::mdNotes));
    if (module == nullptr) {
        std::fprintf(stderr, "screenshots: no Notes module\n");
        return 1;
    }
    tavlo::ui::TBlogVirtualTree* list = module->PostList()->Tree();
    const QModelIndex second = list->model()->index(1, 0);
    list->setCurrentIndex(second);
    Q_EMIT list->clicked(second);
    module->Preview()->Editor->WaitUntilReady(20000);
    QTest::qWait(1500);
    ok = Save(window, out.filePath(QStringLiteral("notes-module.png"))) && ok;

    Q_EMIT list->doubleClicked(second);
    tavlo::ui::TfrmPostEditNew* editor = tavlo::ui::TfrmPostEditNew::Opener(app);
    editor->resize(1000, 640);
    editor->Frame()->Editor->WaitUntilReady(20000);
    QTest::qWait(1500);
    ok = Save(*editor, out.filePath(QStringLiteral("post-editor.png"))) && ok;
    editor->hide();
    ok = DrawContacts(app, window, out) && ok;
    return ok ? 0 : 1;
}
