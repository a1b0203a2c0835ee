// Writes the pictures of the README: the windows as the program shows them,
// drawn off screen over a throw-away data home.
//   screenshots OUTPUT_FOLDER

#include "addressbook/adb_manager.h"
#include "blog/blog_service_manager.h"
#include "blog/publish_thread.h"
#include "core/language.h"
#include "core/process_setup.h"
#include "managers/category_manager.h"
#include "managers/file_store.h"
#include "managers/item_store.h"
#include "managers/micro_manager.h"
#include "model/categories.h"
#include "services/tavlo_application.h"
#include "ui/activities/item_editor.h"
#include "ui/activities/todo_list.h"
#include "ui/activities/work_item_list.h"
#include "ui/blog/blog_account_list.h"
#include "ui/blog/new_blog_account.h"
#include "ui/blog/publish_status.h"
#include "ui/blog/publish_target.h"
#include "ui/contacts/adb_tree.h"
#include "ui/contacts/address_book_frame.h"
#include "ui/contacts/contact_edit.h"
#include "ui/contacts/contacts_list.h"
#include "ui/documents/doc_editor.h"
#include "ui/documents/doc_list.h"
#include "ui/documents/doc_list_main.h"
#include "ui/documents/doc_preview.h"
#include "ui/documents/import_windows.h"
#include "ui/main/desktop_main.h"
#include "ui/main/search_box.h"
#include "ui/main/search_builder.h"
#include "ui/navigation/category_tree.h"
#include "ui/navigation/host_category_tree.h"
#include "ui/tools/shortcuts_window.h"
#include "ui/users/login_form.h"
#include "ui/users/new_user_wizard.h"
#include "ui/widgets/html_editor_frame.h"
#include "ui/widgets/language_texts.h"
#include "ui/widgets/note_view.h"
#include "ui/writer/note_preview.h"
#include "ui/writer/post_editor.h"
#include "ui/writer/post_list.h"
#include "ui/writer/writer_main.h"
#include "users/user_manager.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QGridLayout>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPdfWriter>
#include <QPixmap>
#include <QProgressBar>
#include <QTabWidget>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTemporaryDir>
#include <QTest>
#include <QVBoxLayout>

#include <cstdio>
#include <memory>

namespace {

// Shows the widget, waits until it is on screen, then 300 ms more so late painting lands before
// the grab. Returns false without writing when the window is never exposed; otherwise the grab is
// saved in the format the file's suffix names, and the outcome is printed.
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
    // The contacts are stored for the member who is logged in.
    tavlo::AdbManager& book = *app.AdbManager();
    const QString owner = app.CurrentUserId;
    // Looks up one of the member's contact groups by title and returns its ECO_ID, or an empty
    // string when no such group exists.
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
    // Each person is added with its names, e-mail, phones and group, then organisation and job
    // title are written by a second edit.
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
        // Only the Appleseed contact goes on past here to get a postal address.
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
    // Registered before the switch so that switching builds this frame for the Contacts module.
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
    // Shows the Friends group, sorted by last name, with its first row picked. setCurrentIndex
    // alone emits no clicked, so the signal is sent by hand to load that contact into the editor.
    module->GroupTree()->SelectByEcoId(group("Friends"));
    tavlo::ui::TContactsVTree* list = module->ContactList();
    list->sortByColumn(tavlo::ui::TContactListModel::colLastName, Qt::AscendingOrder);
    const QModelIndex first = list->model()->index(0, 0);
    list->setCurrentIndex(first);
    Q_EMIT list->clicked(first);
    return Save(window, out.filePath(QStringLiteral("contacts.png")));
}

// Finds the owner's activity with this title; returns null when there is none, and titles are
// expected to be unique for the lookup to pick the right one.
std::unique_ptr<tavlo::TMicroContent> Find(tavlo::TavloApplication& app, const QString& owner,
                                           const char* title) {
    tavlo::TContentFindCriteria find;
    find.ownerId = owner;
    find.title = QString::fromUtf8(title);
    return app.MicroManager()->FindContent(tavlo::nkActivity, find);
}

// Gives the UniqueID of the activity, or an empty string when it is missing.
QString LookUp(tavlo::TavloApplication& app, const QString& owner, const char* title) {
    const auto item = Find(app, owner, title);
    return item ? item->UniqueID : QString();
}

// Gives the ECO_ID instead, which is what parent links and the Tasks list select by.
QString LookUpEco(tavlo::TavloApplication& app, const QString& owner, const char* title) {
    const auto item = Find(app, owner, title);
    return item ? item->ECO_ID : QString();
}

// Stores a plan of work below the member's root; returns the UniqueID of
// the activity the picture opens.
QString SeedPlan(tavlo::TavloApplication& app, const QString& owner) {
    // The member's root activity; when none is found the plan's top items get an empty parent.
    tavlo::TContentFindCriteria rootOnly;
    rootOnly.ownerId = owner;
    rootOnly.rootOnly = true;
    const auto root = app.MicroManager()->FindContent(tavlo::nkActivity, rootOnly);
    const QString rootId = root ? root->ECO_ID : QString();
    const QDate today = QDate::currentDate();
    // A due value of kNoDate leaves both dates unset; the value only has to lie outside the
    // offsets used below.
    constexpr int kNoDate = 1000;
    // Stores one activity below parent and returns the ECO_ID StoreNewPost gave it. For due 6 the
    // start is today plus 4 days at 08:00 and the end today plus 6 days at 18:00; a negative due
    // such as -3 puts both dates in the past.
    auto add = [&](const QString& parent, const char* title, const char* type, const char* priority,
                   const char* status, int due, const char* tags, const char* description) {
        tavlo::TPost post;
        post.Title = QString::fromUtf8(title);
        post.PostType = QString::fromLatin1(type);
        post.Owner = owner;
        post.ParentPost = parent;
        post.Priority = QString::fromLatin1(priority);
        post.Status = QString::fromLatin1(status);
        post.Description = QString::fromUtf8(description);
        if (due != kNoDate) {
            post.StartDate = QDateTime(today.addDays(due - 2), QTime(8, 0));
            post.EndDate = QDateTime(today.addDays(due), QTime(18, 0));
        }
        app.ItemStore()->StoreNewPost(post, QString::fromUtf8(tags), owner);
        return post.ECO_ID;
    };
    const QString release =
        add(rootId, "Release 2.0", "T", "H", "I", 6, "work", "<p>Ship the new version.</p>");
    add(release, "Write the release notes", "T", "H", "I", 0, "work, writing",
        "<h3>Release notes</h3><ul><li>New <b>Tasks</b> view</li>"
        "<li>Faster lists</li><li>Tag box with completion</li></ul>");
    add(release, "Fix the login bug", "T", "H", "C", -1, "work, bugs", "<p>Done.</p>");
    add(release, "Update the website", "T", "M", "N", 4, "work, web",
        "<p>New screenshots and the download link.</p>");
    add(release, "Meeting notes", "P", "", "", kNoDate, "work", "<p>Agreed to ship on Friday.</p>");
    add(release, "Announce on the blog", "T", "L", "N", 12, "web", "");
    const QString home = add(rootId, "Home", "B", "", "", kNoDate, "", "");
    add(home, "Renew the passport", "T", "M", "N", -3, "errands", "");
    add(home, "Plan the holiday", "T", "L", "O", kNoDate, "travel", "");
    add(rootId, "Learn Chinese 学习中文", "B", "", "", kNoDate, "study", "");
    // add returns ECO_IDs, but the caller selects by UniqueID, so the top activity is looked up
    // again by title.
    const auto release2 = Find(app, owner, "Release 2.0");
    return release2 ? release2->UniqueID : QString();
}

// A file that cannot be opened is skipped without a message.
void WriteText(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    if (file.open(QIODevice::WriteOnly)) {
        file.write(bytes);
    }
}

// A few files of different kinds to import: a picture, text, a page, a PDF
// and one the preview cannot show.
QStringList DrawDocumentFiles(const QDir& folder) {
    // A photo: the Documents list shows it beside the documents.
    const QString photo = folder.filePath(QStringLiteral("Great Wall.png"));
    {
        // Draws a sky gradient, a sun, two hills and a path; the painter is ended before the image
        // is saved so every stroke is in the file.
        QImage picture(640, 420, QImage::Format_RGB32);
        QPainter painter(&picture);
        painter.setRenderHint(QPainter::Antialiasing);
        QLinearGradient sky(0, 0, 0, 420);
        sky.setColorAt(0, QColor(0x4a, 0x90, 0xd9));
        sky.setColorAt(1, QColor(0xf5, 0xd7, 0x9e));
        painter.fillRect(picture.rect(), sky);
        painter.setPen(Qt::NoPen);
        painter.setBrush(QColor(0xff, 0xe0, 0x66));
        painter.drawEllipse(QPoint(470, 110), 50, 50);
        painter.setBrush(QColor(0x3b, 0x6e, 0x3b));
        painter.drawPolygon(QPolygon({QPoint(0, 420), QPoint(180, 190), QPoint(330, 420)}));
        painter.setBrush(QColor(0x2d, 0x55, 0x2d));
        painter.drawPolygon(QPolygon({QPoint(200, 420), QPoint(420, 150), QPoint(640, 420)}));
        painter.setPen(QPen(QColor(0xb8, 0x9b, 0x72), 10));
        painter.drawPolyline(
            QPolygon({QPoint(0, 330), QPoint(90, 300), QPoint(170, 315), QPoint(260, 270),
                      QPoint(350, 290), QPoint(430, 240), QPoint(520, 260), QPoint(640, 230)}));
        painter.end();
        picture.save(photo, "PNG");
    }
    const QString text = folder.filePath(QStringLiteral("packing list.txt"));
    WriteText(text, "Passport\nTickets\nCharger\nWarm jacket\n");
    const QString page = folder.filePath(QStringLiteral("itinerary.html"));
    WriteText(page, "<html><body><h1>Itinerary</h1><p>Day 1: Great Wall</p></body></html>");
    // Writer and painter live in their own scope, so the PDF is finished and closed before it is
    // imported.
    const QString pdf = folder.filePath(QStringLiteral("Quarterly report.pdf"));
    {
        QPdfWriter writer(pdf);
        QPainter painter(&writer);
        painter.drawText(QRect(0, 0, 4000, 400), QStringLiteral("Quarterly report"));
    }
    // 48 KiB of one letter under a spreadsheet name: a file whose contents the preview cannot
    // show.
    const QString sheet = folder.filePath(QStringLiteral("budget.xlsx"));
    WriteText(sheet, QByteArray(48 * 1024, 'x'));
    // The order is relied on by DrawDocuments, which pairs each path with the details entry at the
    // same index.
    return {photo, text, page, pdf, sheet};
}

// The Docs module with documents of every kind, a picture previewed.
bool DrawDocuments(tavlo::TavloApplication& app, tavlo::ui::TfrmDesktopMain& window,
                   const QDir& out, const QDir& files) {
    // One entry for each file, in the order DrawDocumentFiles returns them.
    const struct {
        const char* tags;
        const char* description;
    } details[] = {
        {"travel, china", "<p>The view from the <b>Mutianyu</b> section.</p>"},
        {"travel", "<p>Do not forget the adapter.</p>"},
        {"travel, plans", "<p>Day by day.</p>"},
        {"work, finance", "<p>Figures for the <i>third</i> quarter.</p>"},
        {"work", ""},
    };
    const QStringList paths = DrawDocumentFiles(files);
    // Travel and work documents each in a category of their own.
    const auto root = app.SubjectCategoryManager()->GetMemberRootCategory(app.CurrentUserId);
    const auto travel = app.SubjectCategoryManager()->AddCategory(app.CurrentUserId, root.get(),
                                                                  QStringLiteral("Travel"));
    const auto work = app.SubjectCategoryManager()->AddCategory(app.CurrentUserId, root.get(),
                                                                QStringLiteral("Work"));
    for (int i = 0; i < paths.size(); ++i) {
        tavlo::TFileImport request;
        request.sourcePath = paths[i];
        request.ownerId = app.CurrentUserId;
        request.memberNo = app.CurrentMemberNo;
        request.tags = QString::fromUtf8(details[i].tags);
        // The first three files (picture, text, page) go to Travel, the PDF and the sheet to Work.
        request.categoryId = i < 3 ? travel->ECO_ID : work->ECO_ID;
        const tavlo::TFileImportOutcome outcome = app.FileStore()->Import(request);
        if (!outcome.Ok()) {
            std::fprintf(stderr, "screenshots: %s\n", qPrintable(outcome.message));
            return false;
        }
        tavlo::TContentFindCriteria criteria;
        criteria.ownerId = app.CurrentUserId;
        criteria.uniqueId = outcome.itemId;
        // An imported picture is stored as a photo, anything else as a document, so the item must
        // be looked up under the matching kind to get its description.
        const int kind = outcome.kind == tavlo::mtPhoto ? tavlo::nkPhoto : tavlo::nkDocument;
        if (auto item = app.MicroManager()->FindContent(kind, criteria)) {
            item->Description = QString::fromUtf8(details[i].description);
            item->Save();
        }
    }
    tavlo::ui::TfrmDesktopMain::RegisterModule(
        tavlo::ui::TfrmDesktopMain::mdDocs, [](tavlo::TavloApplication& services, QWidget* owner) {
            return new tavlo::ui::TframDocListMain(services, owner);
        });
    window.SwitchModule(tavlo::ui::TfrmDesktopMain::ModuleId(tavlo::ui::TfrmDesktopMain::mdDocs));
    auto* module = qobject_cast<tavlo::ui::TframDocListMain*>(
        window.ModuleFrame(tavlo::ui::TfrmDesktopMain::mdDocs));
    if (module == nullptr) {
        std::fprintf(stderr, "screenshots: no Docs module\n");
        return false;
    }
    tavlo::ui::TDocVirtualTree* list = module->DocList()->Tree();
    list->sortByColumn(tavlo::ui::TDocListModel::colTitle, Qt::AscendingOrder);
    // Picks the picture's row by its title; the list is sorted first so the shot is the same each
    // run.
    for (int row = 0; row < list->model()->rowCount(); ++row) {
        const QModelIndex index = list->model()->index(row, 0);
        if (index.data().toString() == QLatin1String("Great Wall.png")) {
            list->setCurrentIndex(index);
        }
    }
    tavlo::ui::TBrowserFrame* preview = module->Preview();
    // The file tab shows the picked file; 1.5 s lets it render before the grab.
    preview->PgcBrowser->setCurrentWidget(preview->FileTab());
    QTest::qWait(1500);
    bool ok = Save(window, out.filePath(QStringLiteral("documents.png")));

    // Its properties in the document editor.
    module->EditCurrent();
    tavlo::ui::TfrmDocEditNew* editor = tavlo::ui::TfrmDocEditNew::Opener(app);
    editor->resize(1000, 640);
    editor->Frame()->Editor->WaitUntilReady(20000);
    QTest::qWait(1500);
    // Save runs before the && so the picture is written even when an earlier step failed.
    ok = Save(*editor, out.filePath(QStringLiteral("document-editor.png"))) && ok;
    editor->hide();
    return ok;
}

} // namespace

// The new blog account wizard at its second page, after it read a blog's
// home page (served here by a tiny local server).
bool DrawBlogWizard(tavlo::TavloApplication& app, QWidget& parent, const QDir& out) {
    // The server answers every request with one fixed page that has a title and a generator tag,
    // so the wizard has something to read.
    QTcpServer blog;
    if (!blog.listen(QHostAddress::LocalHost)) {
        return false;
    }
    QObject::connect(&blog, &QTcpServer::newConnection, &blog, [&blog] {
        while (QTcpSocket* socket = blog.nextPendingConnection()) {
            QObject::connect(socket, &QTcpSocket::readyRead, socket, [socket] {
                // The request is read and ignored; the reply gives an exact Content-Length and
                // closes the connection.
                socket->readAll();
                const QByteArray page = "<html><head><title>Ann's Notes</title>"
                                        "<meta name=\"generator\" content=\"WordPress 6.4\"></head>"
                                        "<body><p>Notes from the road.</p></body></html>";
                socket->write("HTTP/1.1 200 OK\r\nContent-Type: text/html\r\nContent-Length: " +
                              QByteArray::number(page.size()) + "\r\nConnection: close\r\n\r\n" +
                              page);
                socket->disconnectFromHost();
            });
        }
    });
    tavlo::ui::TfrmNewBlogAcct wizard(app, &parent);
    wizard.show();
    tavlo::ui::TframeNewBlogAcct* frame = wizard.Frame();
    // The blog address points at the local server's port.
    frame->EdtBlogUrl->setText(QStringLiteral("http://127.0.0.1:%1/ann/").arg(blog.serverPort()));
    frame->EdtUsername->setText(QStringLiteral("ann"));
    frame->EdtPassword->setText(QStringLiteral("secret"));
    // Next starts reading the blog; the wait ends when that reading is over or after 20 s, and the
    // picture is taken either way.
    frame->Next();
    (void)QTest::qWaitFor([frame] { return !frame->Discovering(); }, 20000);
    return Save(wizard, out.filePath(QStringLiteral("blog-wizard.png")));
}

// A publishing run half-way: the blog (a local server that takes the call
// and never answers) keeps it at "Starting to post...".
bool DrawPublishStatus(tavlo::TavloApplication& app, QWidget& parent, const QDir& out) {
    // Connections are accepted by the listening socket but nothing answers them, so the run stays
    // at its early progress.
    QTcpServer slow;
    if (!slow.listen(QHostAddress::LocalHost)) {
        return false;
    }
    tavlo::TBlogServiceManager::AccountInput input;
    input.blogUrl = QStringLiteral("http://127.0.0.1:%1/ann/").arg(slow.serverPort());
    input.userName = QStringLiteral("ann");
    input.password = QStringLiteral("secret");
    // The account uses the first service type offered.
    input.serviceTypeId = app.BlogServiceManager()->GetServiceTypes()->front()->ECO_ID;
    input.apiUrl = QStringLiteral("/ann/xmlrpc.php");
    input.accountName = QStringLiteral("Ann's Notes");
    auto account = app.BlogServiceManager()->AddAccount(app.CurrentUserId, input);
    tavlo::TPost note;
    note.Title = QStringLiteral("Trip to Beijing");
    note.Content = QStringLiteral("<p>Flight on Monday.</p>");
    note.PostType = QStringLiteral("P");
    note.Owner = app.CurrentUserId;
    app.ItemStore()->StoreItem(note, QStringLiteral("travel"), app.CurrentUserId);

    auto* status = new tavlo::ui::TfrmBlogPublishStatus(app, &parent);
    status->setWindowTitle(status->windowTitle() + QStringLiteral(" - ") + account->AccountName);
    // The run starts in its own thread; the window is grabbed once the bar reaches 30, or after 10
    // s.
    status->Start(
        tavlo::CreatePublishThread(app.PublishSource(), status->Writer(), note, *account, nullptr));
    (void)QTest::qWaitFor([status] { return status->Frame()->ProgressBar->value() >= 30; }, 10000);
    const bool ok = Save(*status, out.filePath(QStringLiteral("publish-status.png")));
    // The run is cancelled and its end awaited before the window closes, so no thread is left
    // running.
    status->CancelRun();
    (void)QTest::qWaitFor([status] { return status->Ended(); }, 10000);
    status->close();
    return ok;
}

// Where a note goes: the publishing window for a note that went to one blog
// before (so it is updated there) and goes to a second one anew, a category
// of the blog chosen, and the line that says what OK will do.
bool DrawPublishTarget(tavlo::TavloApplication& app, QWidget& parent, const QDir& out) {
    // Makes an account for the current member whose URL and API path differ only by path.
    const auto add = [&app](const char* name, const char* path) {
        tavlo::TBlogServiceManager::AccountInput input;
        input.blogUrl = QStringLiteral("http://blog.example.org/%1/").arg(QLatin1String(path));
        input.userName = QStringLiteral("ann");
        input.password = QStringLiteral("secret");
        input.serviceTypeId = app.BlogServiceManager()->GetServiceTypes()->front()->ECO_ID;
        input.apiUrl = QStringLiteral("/%1/xmlrpc.php").arg(QLatin1String(path));
        input.accountName = QString::fromUtf8(name);
        return app.BlogServiceManager()->AddAccount(app.CurrentUserId, input);
    };
    auto walks = add("Ann's walks", "walks");
    auto kitchen = add("Ann's kitchen", "kitchen");
    // Three categories on the first blog's host, so its category tree has something to pick.
    for (const char* title : {"Walks", "Hills", "Rivers"}) {
        tavlo::TSubjectCategory category;
        category.SetFactory(app.Factory());
        category.Title = QString::fromUtf8(title);
        category.BlogServiceHost = walks->BlogServiceHost;
        category.FORMYTAVLO = true;
        category.Save();
    }
    tavlo::TPost note;
    note.Title = QStringLiteral("Up the hill");
    note.Content = QStringLiteral("<p>Three hours up, one down.</p>");
    note.PostType = QStringLiteral("P");
    note.Owner = app.CurrentUserId;
    app.ItemStore()->StoreItem(note, QStringLiteral("walks"), app.CurrentUserId);
    // It went to the first blog before, which gave it the id 101.
    tavlo::TTransferLogWriter(*app.Factory())
        .Write(QStringLiteral("post"), note.UniqueID, walks->ECO_ID, app.CurrentUserId,
               tavlo::TTransferResult::Sent, QStringLiteral("101"));

    tavlo::ui::TfrmBlogAcctsSelect select(app, &parent);
    select.SetItem(&note);
    select.show();
    tavlo::ui::TBlogAccountListView& list = *select.List();
    // Both blogs are checked, and the first one's row is clicked so its categories fill the tree.
    for (int row = 0; row < list.topLevelItemCount(); ++row) {
        const QString name = list.topLevelItem(row)->text(0);
        if (name == walks->AccountName || name == kitchen->AccountName) {
            list.topLevelItem(row)->setCheckState(0, Qt::Checked);
        }
        if (name == walks->AccountName) {
            list.ClickRow(row);
        }
    }
    tavlo::ui::TCategoryTreeModel& model = *select.CategoryTree()->Model();
    // Checks the category titled Hills by walking every node of the tree model.
    for (int id = 0; id < model.NodeCount(); ++id) {
        if (model.NodeAt(id).Row.Title == QLatin1String("Hills")) {
            model.setData(model.IndexOf(id), Qt::Checked, Qt::CheckStateRole);
        }
    }
    const bool ok = Save(select, out.filePath(QStringLiteral("publish-target.png")));
    // Closes the dialog without publishing anything.
    select.reject();
    return ok;
}

// The main window's search box with results of every kind, a Chinese note among them.
bool DrawSearch(tavlo::TavloApplication& app, tavlo::ui::TfrmDesktopMain& window, const QDir& out) {
    const QString owner = app.CurrentUserId;
    tavlo::TPost note;
    note.Title = QString::fromUtf8("\xE9\x95\xBF\xE5\x9F\x8E\xE6\xB8\xB8\xE8\xAE\xB0");
    note.Content = QString::fromUtf8(
        "<p>\xE7\xAC\xAC\xE4\xB8\x80\xE5\xA4\xA9\xEF\xBC\x9A\xE7\x88\xAC\xE9\x95\xBF"
        "\xE5\x9F\x8E\xEF\xBC\x88the Great Wall\xEF\xBC\x89\xEF\xBC\x8C\xE9\xA3\x8E\xE6"
        "\x99\xAF\xE5\xBE\x88\xE7\xBE\x8E\xE3\x80\x82</p>");
    note.PostType = QStringLiteral("P");
    note.Owner = owner;
    app.ItemStore()->StoreItem(note, QStringLiteral("travel"), owner);
    tavlo::TPost activity;
    activity.Title = QStringLiteral("Book the tour");
    activity.Description = QStringLiteral("<p>A guide for the <b>Great Wall</b> at Mutianyu.</p>");
    activity.PostType = QStringLiteral("T");
    activity.Owner = owner;
    // The activity goes below Home, looked up by its ECO_ID.
    activity.ParentPost = LookUpEco(app, owner, "Home");
    app.ItemStore()->StoreNewPost(activity, QStringLiteral("travel"), owner);

    tavlo::ui::TSearchBox* box = window.SearchBox;
    // The index built after login, and the documents' files read.
    (void)QTest::qWaitFor(
        [box] { return box->Builder()->Running() == tavlo::ui::TSearchIndexBuilder::TJob::None; },
        60000);
    app.SearchIndex()->ReadPendingFiles();
    window.SwitchModule(
        tavlo::ui::TfrmDesktopMain::ModuleId(tavlo::ui::TfrmDesktopMain::mdActivities));
    window.show();
    // The window must be active for the search field to take focus.
    window.activateWindow();
    (void)QTest::qWaitForWindowActive(&window);
    box->Field()->setText(QStringLiteral("great wall"));
    box->FocusSearch();
    // Without deselect the typed text would show as selected in the picture.
    box->Field()->deselect();
    return Save(window, out.filePath(QStringLiteral("search.png")));
}

// The notes the editor's round trip is checked with, in the editor (left) and
// in the lighter view the Notes module previews them with (right).
bool DrawPreviewComparison(const QDir& out) {
    // The fourth note is the first without its font family, so each shape of note is in the
    // picture once.
    const QString notes[] = {
        QString::fromUtf8(
            "<h2 class=\"title\">Plan \xE8\xAE\xA1\xE5\x88\x92</h2>"
            "<p class=\"lead\" style=\"color: red; font-family: Verdana;\">Hello <b>bold</b> "
            "<i>it</i> <u>under</u> &amp; \"double\" 'single' \xE4\xB8\xAD\xE6\x96\x87 "
            "&lt;tag&gt;&nbsp;end</p>"
            "<table border=\"1\" style=\"width: 50%;\"><tbody><tr><th>\xE5\x90\x8D\xE7\xA7\xB0"
            "</th><td colspan=\"2\">a</td></tr></tbody></table>"
            "<p><img src=\"data:image/png;base64,iVBORw0KGgo=\" alt=\"pic\" width=\"10\"> "
            "<a href=\"https://example.com/?a=1&amp;b=2\" target=\"_blank\" title=\"x\">link</a>"
            "</p><ul><li>one</li><li>two<ol><li>deep</li></ol></li></ul>"),
        QStringLiteral("Hello <b>x</b><br>second line<span class=\"m\"></span><p></p>"),
        QStringLiteral("<TABLE BORDER=1><TR><TD>a<TD>b</TABLE><FONT COLOR=red>c</FONT>"),
        // The first without its font family, as notes written here are.
        QString::fromUtf8(
            "<h2>Plan \xE8\xAE\xA1\xE5\x88\x92</h2>"
            "<p style=\"color: red;\">Hello <b>bold</b> <i>it</i> <u>under</u> &amp; "
            "\"double\" 'single' \xE4\xB8\xAD\xE6\x96\x87 &lt;tag&gt;&nbsp;end</p>"
            "<table border=\"1\" style=\"width: 50%;\"><tbody><tr><th>\xE5\x90\x8D\xE7\xA7\xB0"
            "</th><td colspan=\"2\">a</td></tr></tbody></table>"
            "<p><a href=\"https://example.com/\">link</a></p>"
            "<ul><li>one</li><li>two<ol><li>deep</li></ol></li></ul>"),
    };
    QWidget sheet;
    auto* grid = new QGridLayout(&sheet);
    int row = 0;
    // Collects every browser-based editor made below, so the sheet is grabbed only once all of
    // them are ready.
    std::vector<tavlo::ui::TframFckEditor*> editors;
    for (const QString& note : notes) {
        auto* editor = new tavlo::ui::TframFckEditor(&sheet);
        editor->SetReadOnly(true);
        editor->SetContent(note);
        editor->setMinimumSize(520, 300);
        // What the Notes module's preview shows it with.
        QWidget* preview = nullptr;
        // Notes the lighter view can show go to it; the rest are shown in a second read-only
        // editor, as the Notes module does.
        if (tavlo::ui::TNoteView::CanShow(note)) {
            auto* view = new tavlo::ui::TNoteView(&sheet);
            view->ShowNote(note);
            preview = view;
        } else {
            auto* browser = new tavlo::ui::TframFckEditor(&sheet);
            browser->SetReadOnly(true);
            browser->SetContent(note);
            editors.push_back(browser);
            preview = browser;
        }
        preview->setMinimumSize(460, 300);
        auto* column = new QVBoxLayout;
        column->addWidget(new QLabel(tavlo::ui::TNoteView::CanShow(note)
                                         ? QStringLiteral("Preview: drawn without a browser")
                                         : QStringLiteral("Preview: the browser"),
                                     &sheet));
        if (tavlo::ui::TNoteView::CanShow(note)) {
            // Only the lighter view gets the spacing, which sets it level with the text below the
            // editor's toolbar.
            column->addSpacing(60); // level with the text below the editor's toolbar
        }
        column->addWidget(preview, 1);
        grid->addWidget(editor, row, 0);
        grid->addLayout(column, row, 1);
        editors.push_back(editor);
        ++row;
    }
    // Children of sheet are freed with it when the function returns.
    sheet.show();
    for (tavlo::ui::TframFckEditor* editor : editors) {
        editor->WaitUntilReady(20000);
    }
    QTest::qWait(1500);
    return Save(sheet, out.filePath(QStringLiteral("note-preview-compare.png")));
}

// The main window as a Chinese system shows it, with the catalogue the
// program's build made.
bool DrawChinese(tavlo::TavloApplication& app, const QDir& out) {
    // Loads the program texts for the locale of that language id from the catalogues folder named
    // at build time; without them the picture is not drawn.
    const tavlo::ui::TLanguageTexts texts(tavlo::LocaleOfLanguageId(0x0804),
                                          {QStringLiteral(TAVLO_CATALOGUES)});
    if (!texts.HasProgramTexts()) {
        std::fprintf(stderr, "screenshots: no Chinese catalogue in %s\n", TAVLO_CATALOGUES);
        return false;
    }
    // The window takes its language when it is built, so the setting is changed only for the
    // construction and then put back.
    const int language = app.SystemLanguage;
    app.SystemLanguage = 4;
    tavlo::ui::TfrmDesktopMain window(app);
    app.SystemLanguage = language;
    window.setWindowState(Qt::WindowNoState);
    window.resize(1360, 720);
    if (window.ModuleFrame(tavlo::ui::TfrmDesktopMain::mdActivities) != nullptr) {
        // As after logon: the item editor's browser comes with the first text.
        window.show();
        QTest::qWait(1000);
    }
    return Save(window, out.filePath(QStringLiteral("main-window-zh.png")));
}

int main(int argc, char* argv[]) {
    // The offscreen platform is set before QApplication exists, since the platform is chosen when
    // it is built.
    tavlo::PrepareProcess();
    qputenv("QT_QPA_PLATFORM", "offscreen");
    // The HTML editor's browser shares its graphics context with the windows.
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
    QApplication qtApp(argc, argv);
    QApplication::setApplicationDisplayName(QStringLiteral("Tavlo Desktop"));
    if (argc < 2) {
        std::fprintf(stderr, "usage: screenshots OUTPUT_FOLDER\n");
        // Exit code 2 is kept for a missing argument, 1 for every other failure.
        return 2;
    }
    const QDir out(QString::fromLocal8Bit(argv[1]));
    // The data home lives in a temporary folder that is removed when main returns.
    QTemporaryDir home;
    if (!out.exists() || !home.isValid()) {
        std::fprintf(stderr, "screenshots: no output folder or temporary folder\n");
        return 1;
    }

    tavlo::TavloApplication app(home.path() + QLatin1Char('/'));
    // Set before Initialise so initialisation sees the product kind.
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
    // Picks the label that shows Ann, so the password box shows in the picture.
    for (int i = 0; i < login.UserLabels.size(); ++i) {
        if (login.UserLabels[i]->text() == QLatin1String("Ann")) {
            login.SelectMember(i);
        }
    }
    ok = Save(login, out.filePath(QStringLiteral("login-window.png"))) && ok;
    login.EdtPassword->setText(QStringLiteral("secret"));
    // The later pictures need a logged-in member; a failed login ends the run.
    if (!login.TryLogin()) {
        std::fprintf(stderr, "screenshots: the login failed\n");
        return 1;
    }
    login.hide();
    // Makes sure the member has a root activity before SeedPlan looks it up.
    app.UserManager()->EnsureAllActivitiesRoots();

    // A small plan of work, shown first after login.
    const QString member = app.CurrentUserId;
    const QString planned = SeedPlan(app, member);
    // Registered before the main window is built, so the window creates these frames.
    tavlo::ui::TfrmDesktopMain::RegisterModule(
        tavlo::ui::TfrmDesktopMain::mdActivities,
        [](tavlo::TavloApplication& services, QWidget* owner) {
            return new tavlo::ui::TframeWorkItemList(services, owner);
        });
    tavlo::ui::TfrmDesktopMain::RegisterModule(
        tavlo::ui::TfrmDesktopMain::mdTasks, [](tavlo::TavloApplication& services, QWidget* owner) {
            return new tavlo::ui::TframeToDoListMaint(services, owner);
        });

    tavlo::ui::TfrmDesktopMain window(app);
    window.setWindowState(Qt::WindowNoState);
    // Wide enough for the widest ribbon page without its scroll bar.
    window.resize(1360, 720);
    // Only when the Activities frame exists is the window shown and given a second to settle.
    if (window.ModuleFrame(tavlo::ui::TfrmDesktopMain::mdActivities) != nullptr) {
        // As after logon: the item editor's browser comes with the first text.
        window.show();
        QTest::qWait(1000);
    }
    ok = Save(window, out.filePath(QStringLiteral("main-window.png"))) && ok;

    // The Activities module with an activity open in the item editor.
    if (auto* activities = qobject_cast<tavlo::ui::TframeWorkItemList*>(
            window.ModuleFrame(tavlo::ui::TfrmDesktopMain::mdActivities))) {
        // Opens the Release 2.0 plan, then the activity inside it whose editor the picture shows.
        activities->SelectInPlan(planned);
        activities->SelectInList(LookUp(app, member, "Write the release notes"));
        activities->EditPIM->Editor->WaitUntilReady(20000);
        QTest::qWait(1500);
        ok = Save(window, out.filePath(QStringLiteral("activities.png"))) && ok;
    } else {
        std::fprintf(stderr, "screenshots: no Activities module\n");
        ok = false;
    }
    window.SwitchModule(tavlo::ui::TfrmDesktopMain::ModuleId(tavlo::ui::TfrmDesktopMain::mdTasks));
    if (auto* tasks = qobject_cast<tavlo::ui::TframeToDoListMaint*>(
            window.ModuleFrame(tavlo::ui::TfrmDesktopMain::mdTasks))) {
        // Tasks are selected by ECO_ID, hence LookUpEco.
        tasks->SelectTask(LookUpEco(app, member, "Update the website"));
        tasks->EditPIM->Editor->WaitUntilReady(20000);
        QTest::qWait(1500);
        ok = Save(window, out.filePath(QStringLiteral("tasks.png"))) && ok;
    }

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
    // Three notes in the member's root category; an empty category id is used when no root is
    // found.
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
    // The second row of the list is picked and clicked so the preview shows that note.
    const QModelIndex second = list->model()->index(1, 0);
    list->setCurrentIndex(second);
    Q_EMIT list->clicked(second);
    QTest::qWait(1500);
    ok = Save(window, out.filePath(QStringLiteral("notes-module.png"))) && ok;

    // A double click opens the post editor for the same note; Opener returns that window.
    Q_EMIT list->doubleClicked(second);
    tavlo::ui::TfrmPostEditNew* editor = tavlo::ui::TfrmPostEditNew::Opener(app);
    editor->resize(1000, 640);
    editor->Frame()->Editor->WaitUntilReady(20000);
    QTest::qWait(1500);
    ok = Save(*editor, out.filePath(QStringLiteral("post-editor.png"))) && ok;
    editor->hide();

    // The files to import are written below the throw-away home, not the output folder.
    QDir(home.path()).mkdir(QStringLiteral("to-import"));
    ok = DrawDocuments(app, window, out, QDir(home.filePath(QStringLiteral("to-import")))) && ok;
    {
        // The import window is only shown with a folder path typed in; nothing is imported from
        // it.
        tavlo::ui::TfrmImportFolder folder(app, QString());
        folder.EdtSourceFolder->setText(QStringLiteral("/home/ann/Documents/Travel"));
        ok = Save(folder, out.filePath(QStringLiteral("import-folder.png"))) && ok;
    }
    // Each drawing runs even after an earlier failure, because its call comes before && ok; the
    // exit code is 1 if any of them failed.
    ok = DrawBlogWizard(app, window, out) && ok;
    ok = DrawPublishStatus(app, window, out) && ok;
    ok = DrawPublishTarget(app, window, out) && ok;
    ok = DrawContacts(app, window, out) && ok;
    ok = DrawSearch(app, window, out) && ok;
    {
        tavlo::ui::TfrmKeyboardShortcuts shortcuts(window);
        ok = Save(shortcuts, out.filePath(QStringLiteral("keyboard-shortcuts.png"))) && ok;
    }
    ok = DrawChinese(app, out) && ok;
    ok = DrawPreviewComparison(out) && ok;
    return ok ? 0 : 1;
}
