// What a user does in Notes and Documents, through the real main window:
// writes a note and finds it again, imports pictures and papers and finds
// them listed, previewed and searched.
#include "core/sql_text.h"
#include "managers/category_manager.h"
#include "managers/item_store.h"
#include "managers/search_index.h"
#include "model/categories.h"
#include "model/content_items.h"
#include "services/tavlo_application.h"
#include "ui/documents/doc_editor.h"
#include "ui/documents/doc_list.h"
#include "ui/documents/doc_list_main.h"
#include "ui/documents/doc_preview.h"
#include "ui/documents/import_windows.h"
#include "ui/main/desktop_main.h"
#include "ui/main/desktop_start.h"
#include "ui/main/search_box.h"
#include "ui/navigation/category_tree.h"
#include "ui/navigation/navigator_frames.h"
#include "ui/navigation/tag_dialogs.h"
#include "ui/widgets/html_editor_frame.h"
#include "ui/widgets/message_boxes.h"
#include "ui/widgets/note_view.h"
#include "ui/writer/note_preview.h"
#include "ui/writer/post_editor.h"
#include "ui/writer/post_list.h"
#include "ui/writer/writer_main.h"
#include "users/member.h"
#include "users/user_manager.h"

#include "support/test_support.h"
#include "support/ui_support.h"

#include <QAction>
#include <QBuffer>
#include <QCheckBox>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QSplitter>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>
#include <QToolButton>
#include <QTreeWidget>
#include <QWebEnginePage>
#include <QWebEngineView>

#include <gtest/gtest.h>

#include <functional>
#include <memory>

using namespace tavlo;
using namespace tavlo::ui;

using tavlo::test::Eval;
using tavlo::test::WaitFor;

namespace {

// Clicks into the editor's text, as a user does, and types.
void TypeInto(TframFckEditor& editor, const QString& text) {
    // The window is activated and the browser's focus proxy, which is what receives key events, is
    // focused. The script then focuses the first Jodit instance, puts the caret inside its body
    // and ends with true so that Eval has a value.
    editor.window()->activateWindow();
    QWidget* keys = editor.Browser()->focusProxy();
    ASSERT_NE(keys, nullptr);
    keys->setFocus();
    Eval(editor, QStringLiteral("var j = Jodit.instances[Object.keys(Jodit.instances)[0]];"
                                " j.s.focus(); j.s.setCursorIn(j.editor, false); true"));
    // Keys go to the focus proxy, so the typed text reaches the editor's page.
    QTest::keyClicks(keys, text);
}

// A 64 by 48 picture filled with one colour, encoded to PNG in memory; SourceFile writes these
// bytes to disk for import.
QByteArray Png() {
    QImage image(64, 48, QImage::Format_RGB32);
    image.fill(Qt::darkYellow);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes;
}

// A one-page PDF that says nothing.
QByteArray Pdf() {
    // Catalog, page tree and one 200 by 200 page, enough for the file to be taken as a PDF.
    return QByteArrayLiteral("%PDF-1.4\n1 0 obj<</Type/Catalog/Pages 2 0 R>>endobj\n"
                             "2 0 obj<</Type/Pages/Kids[3 0 R]/Count 1>>endobj\n"
                             "3 0 obj<</Type/Page/Parent 2 0 R/MediaBox[0 0 200 200]>>endobj\n"
                             "trailer<</Root 1 0 R>>\n%%EOF\n");
}

// A member over a fresh data home, and the program's main window with its
// real modules.
class Journey : public test::UiFixture {
protected:
    // The search index is rebuilt here so that the later searches find what is imported; the
    // sources folder must exist for SourceFile.
    void Arrange() override {
        member = LogInNewMember(QStringLiteral("Ann"), QStringLiteral("ann@example.com"),
                                QStringLiteral("pw"));
        ASSERT_TRUE(member);
        app->Settings()->NeedCategory = false;
        app->Settings()->NeedTag = false;
        ASSERT_TRUE(app->SearchIndex()->Rebuild());
        ASSERT_TRUE(sources.isValid());
    }
    // Modules are registered before the fixture's own SetUp runs.
    void SetUp() override {
        RegisterDesktopModules();
        UiFixture::SetUp();
    }
    // Order kept: the window goes first, then the fixture's TearDown, then the application, and
    // only after that are the module slots cleared.
    void TearDown() override {
        window.reset();
        UiFixture::TearDown();
        app.reset();
        for (int module = 0; module < TfrmDesktopMain::ModuleCount; ++module) {
            TfrmDesktopMain::RegisterModule(static_cast<TfrmDesktopMain::TModule>(module), nullptr);
        }
    }

    // Made on first use and reused until Restart resets it, so every helper works on one window.
    // The tray is turned off, and the window is sized and awaited before anything is clicked.
    TfrmDesktopMain& Window() {
        if (!window) {
            window = std::make_unique<TfrmDesktopMain>(*app);
            window->SetTrayAvailable(false);
            window->resize(1280, 800);
            window->show();
            EXPECT_TRUE(QTest::qWaitForWindowExposed(window.get()));
        }
        return *window;
    }
    // The program ends and starts again on the same data; the member logs in.
    void Restart() {
        // The member's id is kept before everything is released in order: window, member,
        // application. A new application opens the same data folder (with a trailing slash), must
        // connect, and finds and logs in the member by that id.
        const QString id = member->ECO_ID;
        window.reset();
        member.reset();
        app.reset();
        app = std::make_unique<TavloApplication>(dir.path() + QLatin1Char('/'));
        app->Initialise();
        ASSERT_TRUE(app->HasConnection());
        member = app->UserManager()->FindMemberById(id);
        ASSERT_TRUE(member);
        LogIn(*member);
    }
    // Looks only among the module's ribbon page actions, matching the object name exactly. A
    // disabled action is a fatal failure for this helper, and a missing one is a non-fatal
    // failure.
    void RunCommand(TfrmDesktopMain::TModule module, const char* name) {
        for (QAction* action : Window().PageActions(module)) {
            if (action->objectName() == QLatin1String(name)) {
                ASSERT_TRUE(action->isEnabled()) << name;
                action->trigger();
                return;
            }
        }
        ADD_FAILURE() << "no command " << name;
    }
    // Switches to Notes and returns its frame; after a Restart it goes through the new window, so
    // frames fetched before it are not used again.
    TframeWriterMain& Notes() {
        Window().SwitchModule(TfrmDesktopMain::ModuleId(TfrmDesktopMain::mdNotes));
        auto* notes =
            qobject_cast<TframeWriterMain*>(Window().ModuleFrame(TfrmDesktopMain::mdNotes));
        EXPECT_NE(notes, nullptr);
        return *notes;
    }
    // Same as Notes, for the Documents module.
    TframDocListMain& Docs() {
        Window().SwitchModule(TfrmDesktopMain::ModuleId(TfrmDesktopMain::mdDocs));
        auto* docs = qobject_cast<TframDocListMain*>(Window().ModuleFrame(TfrmDesktopMain::mdDocs));
        EXPECT_NE(docs, nullptr);
        return *docs;
    }
    // Clicks the list row of that title; false when it is not listed.
    template <class Tree> bool ClickRow(Tree& tree, const QString& title) {
        for (int row = 0; row < tree.model()->rowCount(); ++row) {
            const QModelIndex index = tree.model()->index(row, 0);
            if (index.data().toString() == title) {
                tree.scrollTo(index);
                QTest::mouseClick(tree.viewport(), Qt::LeftButton, {},
                                  tree.visualRect(index).center());
                return true;
            }
        }
        return false;
    }
    // Column 0 texts of the top-level rows, sorted so the lists compare regardless of the view's
    // order.
    template <class Tree> QStringList Titles(Tree& tree) {
        QStringList titles;
        for (int row = 0; row < tree.model()->rowCount(); ++row) {
            titles << tree.model()->index(row, 0).data().toString();
        }
        titles.sort();
        return titles;
    }
    // The preview shows a note either in the read-only view or in the editor; the text is read
    // from whichever is visible.
    QString NotePreviewText(TframeWriterMain& notes) {
        TframeEditNote& preview = *notes.Preview();
        if (preview.NoteView->isVisible()) {
            return preview.NoteView->toPlainText();
        }
        return preview.Editor->GetContent();
    }
    // Writes the bytes to a file in the sources folder and returns its path; a name with folders
    // in it needs them made first, as the folder import test does.
    QString SourceFile(const QString& name, const QByteArray& bytes) {
        const QString path = sources.filePath(name);
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
        return path;
    }
    // "Import Files" of the Documents ribbon with these files.
    void ImportFiles(const QStringList& paths) {
        // The handler runs when the import dialog comes up during RunCommand. Browse takes the
        // queued answer, with several paths joined by newlines, and OK imports them.
        test::WhenModal<TfrmImportDoc>([paths](TfrmImportDoc& window) {
            hooks::SetNextPath(paths.join(QLatin1Char('\n')));
            window.BtnBrowse->click();
            window.BtnOK->click();
        });
        RunCommand(TfrmDesktopMain::mdDocs, "ActDocImportFiles");
    }
    // Walks node ids from 0 to NodeCount and clicks the first node with that title, focusing it
    // before the click; no match is a non-fatal failure.
    void ChooseCategory(TframDocListMain& docs, const QString& title) {
        TWriterCatVTree& tree = *docs.Navigator()->CategoryTree();
        for (int id = 0; id < tree.Model()->NodeCount(); ++id) {
            if (tree.Model()->NodeAt(id).Row.Title == title) {
                const QModelIndex index = tree.Model()->IndexOf(id);
                FocusNode(tree, index);
                QTest::mouseClick(tree.viewport(), Qt::LeftButton, {},
                                  tree.visualRect(index).center());
                return;
            }
        }
        ADD_FAILURE() << "no category " << title.toStdString();
    }
    // All node titles in id order, unsorted; the tests only check that a title is among them.
    static QStringList CategoryTitles(const TWriterCatVTree& tree) {
        QStringList titles;
        for (int id = 0; id < tree.Model()->NodeCount(); ++id) {
            titles << tree.Model()->NodeAt(id).Row.Title;
        }
        return titles;
    }

    std::unique_ptr<TMember> member;
    std::unique_ptr<TfrmDesktopMain> window;
    // Files written here are the sources of the imports; the folder goes with the fixture.
    QTemporaryDir sources;
};

// The text area of the post editor is the widest part of the window, at
// every size and font, and the splitter never hides it.
void ExpectTextGetsMostRoom(TfrmPostEditNew& editor) {
    // The splitter must not let its panes collapse, which the drag at the end relies on.
    const QSplitter* splitter = editor.Frame()->Splitter;
    ASSERT_NE(splitter, nullptr);
    EXPECT_FALSE(splitter->childrenCollapsible());
    const QWidget* text = editor.Frame()->PnlContent;
    const QWidget* fields = splitter->widget(1);
    // Four window sizes and font sizes, e.g. 700 by 480 at 10 pt; each case is checked against the
    // same rules, and a failure names its case.
    struct Case {
        int width, height, points;
    } cases[] = {{960, 680, 10}, {700, 480, 10}, {1600, 1000, 10}, {800, 600, 18}};
    const QFont before = editor.font();
    for (const Case& c : cases) {
        QFont font = before;
        font.setPointSize(c.points);
        editor.setFont(font);
        editor.resize(c.width, c.height);
        // A short wait lets the layout settle after the font and size change before widths are
        // read.
        QTest::qWait(50);
        const QString at =
            QStringLiteral("%1x%2 at %3 pt").arg(c.width).arg(c.height).arg(c.points);
        EXPECT_TRUE(text->isVisible()) << at.toStdString();
        EXPECT_GT(text->width(), fields->width()) << at.toStdString();
        EXPECT_GE(text->width(), splitter->width() / 2) << at.toStdString();
        EXPECT_GT(text->height(), editor.height() / 2) << at.toStdString();
        // The tag list takes the room of a few rows, not the window's.
        EXPECT_LT(editor.Frame()->TagSelector->height(), editor.height() / 2) << at.toStdString();
    }
    // Font and size are put back before the handle is dragged.
    editor.setFont(before);
    editor.resize(960, 680);
    // Dragging the handle to the edge leaves the text its room.
    QList<int> sizes = splitter->sizes();
    // All room is given to the second pane, e.g. sizes {600, 300} become {0, 900}; because the
    // panes cannot collapse, the text keeps at least its minimum width, which must itself be above
    // zero.
    const_cast<QSplitter*>(splitter)->setSizes({0, sizes[0] + sizes[1]});
    EXPECT_GE(text->width(), text->minimumWidth());
    EXPECT_GT(text->minimumWidth(), 0);
}

TEST_F(Journey, ANoteWrittenInTheEditorIsStoredAndShownAfterAnotherAndAfterARestart) {
    // A second note is stored directly through the item store, so the list has two notes to switch
    // between.
    TPost other;
    other.Title = QStringLiteral("Groceries");
    other.Content = QStringLiteral("<p>bread and milk</p>");
    other.PostType = QStringLiteral("P");
    other.Owner = member->ECO_ID;
    app->ItemStore()->StoreItem(other, QString(), member->ECO_ID);

    TframeWriterMain& notes = Notes();
    RunCommand(TfrmDesktopMain::mdNotes, "ActNoteNew");
    TfrmPostEditNew& editor = *TfrmPostEditNew::Opener(*app);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&editor));
    ASSERT_TRUE(editor.Frame()->Editor->WaitUntilReady(20000));
    // The layout is checked before typing, while the editor holds its default size.
    ExpectTextGetsMostRoom(editor);

    QTest::keyClicks(editor.Frame()->EdtTitle, QStringLiteral("Hiking trip"));
    QTest::keyClicks(editor.Frame()->TagSelector->EdtSelection, QStringLiteral("outdoors"));
    TypeInto(*editor.Frame()->Editor, QStringLiteral("Bring the compass"));
    // The editor's content updates asynchronously, so it is polled for the typed word; on failure
    // the content is printed.
    ASSERT_TRUE(WaitFor([&] {
        return editor.Frame()->Editor->GetContent().contains(QStringLiteral("compass"));
    })) << editor.Frame()->Editor->GetContent().toStdString();
    // Saving and closing hides the editor; what it saved is read back from the database.
    editor.TlBtnSaveClose->click();
    EXPECT_FALSE(editor.isVisible());

    // Stored: the text, the tag.
    const QString where = QStringLiteral(" from post where title = 'Hiking trip'");
    EXPECT_TRUE(Text(QStringLiteral("select content") + where)
                    .contains(QStringLiteral("Bring the compass")));
    EXPECT_EQ(Count(QStringLiteral("select count(*) from posttag l join tag t on t.eco_id = l.tag "
                                   "join post p on p.eco_id = l.post where t.title = 'outdoors' "
                                   "and p.title = 'Hiking trip'")),
              1);

    // Listed and previewed, also after choosing another note.
    TBlogVirtualTree& list = *notes.PostList()->Tree();
    // Sorted titles, so "Groceries" comes first whatever the list's order.
    ASSERT_EQ(Titles(list), test::Strings({"Groceries", "Hiking trip"}));
    // Clicking the note, then the other note and back, checks that the preview follows each choice
    // and does not keep the first one.
    ASSERT_TRUE(ClickRow(list, QStringLiteral("Hiking trip")));
    EXPECT_TRUE(NotePreviewText(notes).contains(QStringLiteral("Bring the compass")));
    EXPECT_GT(notes.Preview()->width(), 200);
    ASSERT_TRUE(ClickRow(list, QStringLiteral("Groceries")));
    EXPECT_TRUE(NotePreviewText(notes).contains(QStringLiteral("bread and milk")));
    ASSERT_TRUE(ClickRow(list, QStringLiteral("Hiking trip")));
    EXPECT_TRUE(NotePreviewText(notes).contains(QStringLiteral("Bring the compass")));

    // After the restart only the new window's frames are used.
    Restart();
    TframeWriterMain& again = Notes();
    TBlogVirtualTree& listAgain = *again.PostList()->Tree();
    ASSERT_TRUE(ClickRow(listAgain, QStringLiteral("Hiking trip")));
    EXPECT_TRUE(NotePreviewText(again).contains(QStringLiteral("Bring the compass")));
    // Opened again in the editor: the same text, the same tag.
    again.PostList()->EditCurrent();
    TfrmPostEditNew& reopened = *TfrmPostEditNew::Opener(*app);
    ASSERT_TRUE(reopened.Frame()->Editor->WaitUntilReady(20000));
    EXPECT_TRUE(
        reopened.Frame()->Editor->GetContent().contains(QStringLiteral("Bring the compass")));
    EXPECT_EQ(reopened.Frame()->TagSelector->EdtSelection->text(), QStringLiteral("outdoors"));
    reopened.TlBtnClose->click();
}

// Only Description holds text here, Content is left empty, and the note must still show that text
// in Notes and in its editor.
TEST_F(Journey, ANoteWhoseTextTheActivitiesKeptInItsDescriptionOpensWithItInNotes) {
    // As the item editor of Activities stored a note's text until now.
    TPost note;
    note.Title = QStringLiteral("Written in Activities");
    note.Description = QStringLiteral("<p>call the plumber</p>");
    note.PostType = QStringLiteral("P");
    note.Owner = member->ECO_ID;
    app->ItemStore()->StoreItem(note, QString(), member->ECO_ID);

    TframeWriterMain& notes = Notes();
    ASSERT_TRUE(ClickRow(*notes.PostList()->Tree(), note.Title));
    EXPECT_TRUE(NotePreviewText(notes).contains(QStringLiteral("call the plumber")));
    notes.PostList()->EditCurrent();
    TfrmPostEditNew& editor = *TfrmPostEditNew::Opener(*app);
    ASSERT_TRUE(editor.Frame()->Editor->WaitUntilReady(20000));
    EXPECT_TRUE(editor.Frame()->Editor->GetContent().contains(QStringLiteral("call the plumber")));

    // Saved here, the note keeps one text, where every module reads it: in
    // its content, and in its description too, where the plan reads it.
    editor.TlBtnSaveClose->click();
    // After saving, the text is in content and description is expected to be equal to content.
    const QString where = QStringLiteral(" from post where eco_id = ") + SqlQuote(note.ECO_ID);
    EXPECT_TRUE(Text(QStringLiteral("select content") + where).contains(QStringLiteral("plumber")));
    EXPECT_EQ(Text(QStringLiteral("select description") + where),
              Text(QStringLiteral("select content") + where));
}

TEST_F(Journey, APictureAndAPdfImportedInDocumentsAreListedPreviewedAndFound) {
    // Travel is made under the member's root category before the window is built.
    auto travel = app->SubjectCategoryManager()->AddCategory(
        member->ECO_ID, app->SubjectCategoryManager()->GetMemberRootCategory(member->ECO_ID).get(),
        QStringLiteral("Travel"));
    ASSERT_TRUE(travel);
    const QString picture = SourceFile(QStringLiteral("sunset.png"), Png());
    const QString paper = SourceFile(QStringLiteral("timetable.pdf"), Pdf());

    TframDocListMain& docs = Docs();
    ChooseCategory(docs, QStringLiteral("Travel"));
    // With Travel chosen, the import puts both files under it.
    ImportFiles({picture, paper});

    // Both listed, each with its kind's picture, under the category chosen.
    TDocVirtualTree& list = *docs.DocList()->Tree();
    ASSERT_EQ(Titles(list), test::Strings({"sunset.png", "timetable.pdf"}));
    EXPECT_EQ(docs.Navigator()->SelectedCategoryNode()->Title, QStringLiteral("Travel"));
    // The picture goes into the photo table and the PDF into the document table, each under
    // Travel.
    EXPECT_EQ(Count(QStringLiteral("select count(*) from photo where subjectcategory = ") +
                    SqlQuote(travel->ECO_ID)),
              1);
    EXPECT_EQ(Count(QStringLiteral("select count(*) from document where subjectcategory = ") +
                    SqlQuote(travel->ECO_ID)),
              1);
    const QModelIndex first = list.model()->index(0, 0);
    const QModelIndex second = list.model()->index(1, 0);
    // A non-null icon, and different cache keys for the two rows, show that each kind gets its own
    // icon.
    EXPECT_FALSE(first.data(Qt::DecorationRole).value<QIcon>().isNull());
    EXPECT_NE(first.data(Qt::DecorationRole).value<QIcon>().cacheKey(),
              second.data(Qt::DecorationRole).value<QIcon>().cacheKey());
    EXPECT_GT(list.width(), 200);

    // Previewed: the picture drawn, the PDF in the browser's viewer.
    ASSERT_TRUE(ClickRow(list, QStringLiteral("sunset.png")));
    EXPECT_EQ(docs.Preview()->LblTitle->text(), QStringLiteral("sunset.png"));
    ASSERT_NE(docs.Preview()->FileTab(), nullptr);
    EXPECT_EQ(docs.Preview()->FileTab()->Kind(), TPreviewKind::Picture);
    // Its tab shows the picture, as wide as the pane.
    QTabWidget& tabs = *docs.Preview()->PgcBrowser;
    // The file tab is clicked by its rect's centre, as a user picks it.
    QTest::mouseClick(tabs.tabBar(), Qt::LeftButton, {},
                      tabs.tabBar()->tabRect(tabs.indexOf(docs.Preview()->FileTab())).center());
    EXPECT_EQ(tabs.currentWidget(), docs.Preview()->FileTab());
    // The picture is scaled to the pane, so its width is polled until it goes above 200.
    EXPECT_TRUE(WaitFor([&] { return docs.Preview()->FileTab()->ImgPicture->width() > 200; }))
        << docs.Preview()->FileTab()->ImgPicture->width();
    EXPECT_TRUE(docs.Preview()->FileTab()->ImgPicture->isVisible());
    ASSERT_TRUE(ClickRow(list, QStringLiteral("timetable.pdf")));
    ASSERT_NE(docs.Preview()->FileTab(), nullptr);
    EXPECT_EQ(docs.Preview()->FileTab()->Kind(), TPreviewKind::Pdf);

    // Found by the search box, and opened in Documents from there.
    for (const char* typed : {"sunset", "timetable"}) {
        Notes();
        Window().SearchBox->Field()->setText(QString::fromUtf8(typed));
        Window().SearchBox->SearchNow();
        // Searches run on a worker: the results come by a queued call.
        if (Window().SearchBox->Searching()) {
            QSignalSpy ready(Window().SearchBox, &TSearchBox::ResultsReady);
            EXPECT_TRUE(ready.wait(30000));
        }
        // A negative row means no hit.
        const int hit = Window().SearchBox->Results()->FirstHitRow();
        ASSERT_GE(hit, 0) << typed;
        Window().SearchBox->OpenRow(hit);
        EXPECT_EQ(Window().CurrentModule(), TfrmDesktopMain::mdDocs) << typed;
        // Opening the hit makes that document the list's current row, whose title starts with the
        // typed word.
        ASSERT_NE(list.CurrentRow(), nullptr) << typed;
        EXPECT_TRUE(list.CurrentRow()->Title.startsWith(QString::fromUtf8(typed))) << typed;
    }

    // Its properties, and its delete.
    ASSERT_TRUE(ClickRow(list, QStringLiteral("sunset.png")));
    // The properties editor opens through the ribbon's edit command for the clicked row.
    RunCommand(TfrmDesktopMain::mdDocs, "ActDocEdit");
    TfrmDocEditNew& editor = *TfrmDocEditNew::Opener(*app);
    ASSERT_TRUE(editor.isVisible());
    EXPECT_EQ(editor.Frame()->EdtTitle->text(), QStringLiteral("sunset.png"));
    EXPECT_EQ(editor.Frame()->EdtTitle->maxLength(), 200);
    editor.TlBtnClose->click();
    ASSERT_TRUE(ClickRow(list, QStringLiteral("sunset.png")));
    // Yes is queued for the confirmation, whose text is checked; with the picture deleted, the
    // photo table is empty and only the PDF is listed.
    hooks::SetNextAnswer(QMessageBox::Yes);
    RunCommand(TfrmDesktopMain::mdDocs, "ActDocDelete");
    EXPECT_EQ(hooks::TakeMessages(), test::Strings({"Confirm to delete?"}));
    EXPECT_EQ(Titles(list), test::Strings({"timetable.pdf"}));
    EXPECT_EQ(Count(QStringLiteral("select count(*) from photo")), 0);
}

TEST_F(Journey, ImportsFileTheirDocumentsWhereTheUserChoseAndTheNavigatorsShowIt) {
    // Holidays/Rome holds a picture and Holidays a text file; loose.txt is outside the folder and
    // is imported on its own.
    const QString top = sources.filePath(QStringLiteral("Holidays"));
    ASSERT_TRUE(QDir().mkpath(top + QStringLiteral("/Rome")));
    SourceFile(QStringLiteral("Holidays/Rome/colosseum.png"), Png());
    SourceFile(QStringLiteral("Holidays/list.txt"), "passport");
    const QString loose = SourceFile(QStringLiteral("loose.txt"), "no category");

    // Notes is opened first so its navigator exists to be checked later; Documents is then the
    // current module.
    TframeWriterMain& notes = Notes();
    TframDocListMain& docs = Docs();
    // With the root chosen, Import Files files the documents under no category.
    ImportFiles({loose});
    EXPECT_EQ(
        Text(QStringLiteral("select subjectcategory from document where title = 'loose.txt'")),
        QString());

    // "Delete" with no file chosen says so.
    test::WhenModal<TfrmImportDoc>([](TfrmImportDoc& window) {
        hooks::SetNextAnswer(QMessageBox::Ok);
        window.BtnDelete->click();
        window.BtnCancel->click();
    });
    RunCommand(TfrmDesktopMain::mdDocs, "ActDocImportFiles");
    EXPECT_EQ(hooks::TakeMessages(), test::Strings({"Please select one record first."}));

    // A folder's categories show at once in every navigator, the Notes one too.
    test::WhenModal<TfrmImportFolder>([top](TfrmImportFolder& window) {
        window.EdtSourceFolder->setText(top);
        window.ChkCreateCategory->setChecked(true);
        window.BtnImport->click();
    });
    RunCommand(TfrmDesktopMain::mdDocs, "ActDocImportFolder");
    EXPECT_TRUE(CategoryTitles(*docs.Navigator()->CategoryTree()).contains(QStringLiteral("Rome")));
    EXPECT_TRUE(
        CategoryTitles(*notes.Navigator()->CategoryTree()).contains(QStringLiteral("Rome")));
    // The list then shows the folder's two documents and the loose one.
    EXPECT_EQ(Titles(*docs.DocList()->Tree()),
              test::Strings({"colosseum.png", "list.txt", "loose.txt"}));

    // One document exported as several are: into a folder chosen.
    QTemporaryDir target;
    // With one row chosen, the export asks for a folder, given by the queued path, and writes the
    // file there under its title.
    ASSERT_TRUE(ClickRow(*docs.DocList()->Tree(), QStringLiteral("colosseum.png")));
    hooks::SetNextPath(target.path());
    docs.ExportSelected();
    EXPECT_TRUE(QFile::exists(target.filePath(QStringLiteral("colosseum.png"))));
}

} // namespace
