/*
 * End-to-end tests of the notes module. The Writer fixture logs in a new member, turns off the
 * category and tag requirements and stores two notes, then builds the module window lazily on
 * first use. Helpers read row titles from the list model, click rows, categories and tags at their
 * visual rectangles, and find stored notes with SQL over title and owner. Each test therefore
 * drives the widgets as a user would and checks the database afterwards. Message boxes and
 * choosers are answered by queued hooks that record every message, and modal dialogs are driven by
 * WhenModal callbacks registered before the click that opens them.
 */
#include "core/sql_text.h"
#include "managers/category_manager.h"
#include "managers/item_store.h"
#include "managers/micro_manager.h"
#include "services/tavlo_application.h"
#include "ui/blog/publish_target.h"
#include "ui/main/desktop_main.h"
#include "ui/navigation/category_dialogs.h"
#include "ui/navigation/category_events.h"
#include "ui/navigation/category_tree.h"
#include "ui/navigation/navigator_frames.h"
#include "ui/navigation/tag_dialogs.h"
#include "ui/navigation/tag_list.h"
#include "ui/widgets/html_editor_frame.h"
#include "ui/widgets/message_boxes.h"
#include "ui/widgets/note_view.h"
#include "ui/widgets/ribbon.h"
#include "ui/writer/note_preview.h"
#include "ui/writer/post_editor.h"
#include "ui/writer/post_list.h"
#include "ui/writer/writer_main.h"
#include "ui/writer/writer_options.h"
#include "users/member.h"
#include "users/user_manager.h"

#include "support/test_support.h"
#include "support/ui_support.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QScreen>
#include <QSpinBox>
#include <QStackedWidget>
#include <QStatusBar>
#include <QTabBar>
#include <QTemporaryDir>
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

namespace {

// A member logged in over a fresh data home, with two notes stored.
class Writer : public test::UiFixture {
protected:
    // The requirements are relaxed before any note is stored, so neither the stored notes nor
    // later saves are refused for lacking a category or tag; tests that need those checks turn
    // them on again. The two notes differ in title case and in tags, "zeta" versus "apple, pear",
    // so sorting and tag filters can tell them apart.
    void Arrange() override {
        member = LogInNewMember(QStringLiteral("Ann"), QStringLiteral("ann@example.com"),
                                QStringLiteral("pw"));
        ASSERT_TRUE(member);
        app->Settings()->NeedCategory = false;
        app->Settings()->NeedTag = false;
        StoreNote(QStringLiteral("Beta note"), QStringLiteral("<p>second</p>"),
                  QStringLiteral("zeta"));
        StoreNote(QStringLiteral("alpha note"), QStringLiteral("<p>first</p>"),
                  QStringLiteral("apple, pear"));
    }
    // The module is released before app because TframeWriterMain was built from *app and must not
    // outlive it.
    void TearDown() override {
        UiFixture::TearDown();
        module.reset();
        // The editor window goes with the application object.
        app.reset();
    }

    // Stores straight through the item store, bypassing the editor. Tags are one comma-separated
    // string, and post type "P" is the same type the editor is checked to store.
    void StoreNote(const QString& title, const QString& content, const QString& tags) {
        TPost note;
        note.Title = title;
        note.Content = content;
        note.PostType = QStringLiteral("P");
        note.Owner = member->ECO_ID;
        app->ItemStore()->StoreItem(note, tags, member->ECO_ID);
    }
    // Both title and owner go through SqlQuote before being spliced into the filter, so titles
    // containing quotes, such as Trip "Beijing", still match. It returns the first match, or null
    // when loading fails or finds nothing.
    std::unique_ptr<TPost> FindNote(const QString& title) {
        auto posts =
            app->MicroManager()->LoadPosts(QStringLiteral(" (title = %1) and (owner = %2)")
                                               .arg(SqlQuote(title), SqlQuote(member->ECO_ID)));
        if (!posts || posts->empty()) {
            return nullptr;
        }
        return std::move(posts->front());
    }
    // The module is built on the first call only, so a test can add categories, notes or settings
    // before the module first loads them. Initialise runs after resize and before show. EXPECT is
    // used rather than ASSERT because gtest allows ASSERT only in functions returning void.
    TframeWriterMain& Module() {
        if (!module) {
            module = std::make_unique<TframeWriterMain>(*app);
            module->resize(1200, 700);
            module->Initialise();
            module->show();
            EXPECT_TRUE(QTest::qWaitForWindowExposed(module.get()));
        }
        return *module;
    }
    TBlogVirtualTree& List() { return *Module().PostList()->Tree(); }
    QStringList Titles() {
        QStringList titles;
        for (const MicroContentNode& row : List().Model()->Rows()) {
            titles << row.Title;
        }
        return titles;
    }
    // indexOf gives -1 for an unknown title, which produces an invalid index that Click then
    // reports.
    int RowOf(const QString& title) { return static_cast<int>(Titles().indexOf(title)); }
    // Setting the current index first and then clicking the cell centre means that handlers bound
    // to either the current row or the click both run.
    void Click(const QString& title) {
        const QModelIndex index = List().Model()->index(RowOf(title), 0);
        ASSERT_TRUE(index.isValid()) << title.toStdString();
        List().setCurrentIndex(index);
        const QRect cell = List().visualRect(index);
        QTest::mouseClick(List().viewport(), Qt::LeftButton, {}, cell.center());
    }
    // Opens the editor for a new note and waits for its page.
    TfrmPostEditNew& NewNoteWindow() {
        // Opener gives back the application's single editor window, so repeated calls reach the
        // same window. WaitUntilReady allows up to 20 seconds for the editor page to load.
        Module().PostList()->NewNote();
        TfrmPostEditNew* editor = TfrmPostEditNew::Opener(*app);
        EXPECT_TRUE(editor->isVisible());
        EXPECT_TRUE(editor->Frame()->Editor->WaitUntilReady(20000));
        return *editor;
    }
    // Files the note under the category.
    void File(const QString& title, const TSubjectCategory& category) {
        auto note = FindNote(title);
        ASSERT_NE(note, nullptr) << title.toStdString();
        note->SubjectCategory = category.ECO_ID;
        note->Save();
    }
    // A click on the navigator's category or tag of that title.
    void ClickCategory(const QString& title) {
        TWriterCatVTree* tree = Module().Navigator()->CategoryTree();
        const TCategoryTreeModel& model = *tree->Model();
        for (int id = 0; id < model.NodeCount(); ++id) {
            if (model.NodeAt(id).Row.Title == title) {
                const QModelIndex index = model.IndexOf(id);
                FocusNode(*tree, index);
                QTest::mouseClick(tree->viewport(), Qt::LeftButton, {},
                                  tree->visualRect(index).center());
                return;
            }
        }
        ADD_FAILURE() << "no category " << title.toStdString();
    }
    // Rows are matched on the display text of column 0. scrollTo brings the row into the viewport
    // first, because a click on an off-screen rectangle would hit nothing.
    void ClickTag(const QString& title) {
        TWriterTagVTree* list = Module().Navigator()->TagList();
        for (int row = 0; row < list->model()->rowCount(); ++row) {
            const QModelIndex index = list->model()->index(row, 0);
            if (index.data().toString() == title) {
                list->scrollTo(index);
                QTest::mouseClick(list->viewport(), Qt::LeftButton, {},
                                  list->visualRect(index).center());
                return;
            }
        }
        ADD_FAILURE() << "no tag " << title.toStdString();
    }
    // A case-insensitive sort puts "alpha note" before "Beta note" whatever the list's own order,
    // so filter checks compare the sets of titles.
    QStringList SortedTitles() {
        QStringList titles = Titles();
        titles.sort(Qt::CaseInsensitive);
        return titles;
    }
    static QStringList TagTitles(const TWriterTagVTree& list) {
        QStringList titles;
        for (const TagNode& tag : list.FilteredTags()) {
            titles << tag.Title;
        }
        return titles;
    }
    // Reads the check state as an int from CheckStateRole. A tag that is missing fails the test
    // and reports Unchecked.
    static Qt::CheckState CheckStateOf(TframeTagSelector& selector, const QString& name) {
        QAbstractItemModel* model = selector.TagList()->model();
        for (int row = 0; row < model->rowCount(); ++row) {
            const QModelIndex index = model->index(row, 0);
            if (index.data().toString() == name) {
                return static_cast<Qt::CheckState>(index.data(Qt::CheckStateRole).toInt());
            }
        }
        ADD_FAILURE() << "no tag " << name.toStdString();
        return Qt::Unchecked;
    }
    // Ticks the box through setData, as a click would. The selection text then lists the ticked
    // tags in the order they were ticked.
    static void CheckTag(TframeTagSelector& selector, const QString& name) {
        QAbstractItemModel* model = selector.TagList()->model();
        for (int row = 0; row < model->rowCount(); ++row) {
            const QModelIndex index = model->index(row, 0);
            if (index.data().toString() == name) {
                model->setData(index, Qt::Checked, Qt::CheckStateRole);
                return;
            }
        }
        ADD_FAILURE() << "no tag " << name.toStdString();
    }

    std::unique_ptr<TMember> member;
    std::unique_ptr<TframeWriterMain> module;
};

// The status bar message ends with the row count, so two stored notes give "Resources Count: 2".
TEST_F(Writer, TheModuleListsTheNotesCountsThemAndPreviewsTheClickedOne) {
    EXPECT_EQ(Titles().size(), 2);
    EXPECT_TRUE(
        Module().StatusBar->currentMessage().endsWith(QStringLiteral("Resources Count: 2")));
    EXPECT_NE(Module().Navigator(), nullptr);

    Click(QStringLiteral("alpha note"));
    ASSERT_NE(Module().Preview()->CurrentNote(), nullptr);
    EXPECT_EQ(Module().Preview()->EdtTitle->text(), QStringLiteral("alpha note"));
    // A written note is drawn without a browser.
    EXPECT_TRUE(Module().Preview()->NoteView->isVisible());
    EXPECT_TRUE(Module().Preview()->NoteView->toPlainText().contains(QStringLiteral("first")));
    // No browser was created for a note the note view could draw itself.
    EXPECT_FALSE(Module().Preview()->Editor->HasBrowser());

    // One the lighter view cannot draw as the editor does shows in the
    // browser, which shows and takes no edits.
    StoreNote(QStringLiteral("styled note"),
              QStringLiteral("<style>p { color: green; }</style><p>second</p>"), QString());
    // The note was stored after the list loaded, so the list has to reload before its row exists.
    Module().PostList()->Tree()->Reload();
    Click(QStringLiteral("styled note"));
    TframFckEditor* preview = Module().Preview()->Editor;
    EXPECT_TRUE(preview->isVisible());
    EXPECT_FALSE(Module().Preview()->NoteView->isVisible());
    ASSERT_TRUE(preview->WaitUntilReady(20000));
    EXPECT_TRUE(preview->GetContent().contains(QStringLiteral("second")));
    QVariant readOnly;
    bool answered = false;
    // runJavaScript answers asynchronously. The callback sets flags that QTRY polls for up to 5
    // seconds while events run, and the script asks the first Jodit instance on the page for its
    // read-only state.
    preview->Browser()->page()->runJavaScript(
        QStringLiteral("Jodit.instances[Object.keys(Jodit.instances)[0]].getReadOnly()"),
        [&](const QVariant& value) {
            readOnly = value;
            answered = true;
        });
    QTRY_VERIFY_WITH_TIMEOUT(answered, 5000);
    EXPECT_TRUE(readOnly.toBool());
}

// Asia sits under Trips, "alpha note" is filed in Asia and "Beta note" in Work. The cases run in
// order and build on earlier clicks. "Category C" must exist with no notes filed in it, and the
// root shows both notes. "All Tags" ends narrowing by tag, so the final Trips case shows the
// category result alone. Each status message must end with ": N", where N is the number of titles
// shown.
TEST_F(Writer, TheNavigatorNarrowsTheListToTheChosenCategoryOrTag) {
    TSubjectCategoryManager& categories = *app->SubjectCategoryManager();
    const auto root = categories.GetMemberRootCategory(member->ECO_ID);
    ASSERT_NE(root, nullptr);
    const auto trips = categories.AddCategory(member->ECO_ID, root.get(), QStringLiteral("Trips"));
    const auto asia = categories.AddCategory(member->ECO_ID, trips.get(), QStringLiteral("Asia"));
    const auto work = categories.AddCategory(member->ECO_ID, root.get(), QStringLiteral("Work"));
    File(QStringLiteral("alpha note"), *asia);
    File(QStringLiteral("Beta note"), *work);
    Module();

    const QStringList both = test::Strings({"alpha note", "Beta note"});
    const QStringList alpha = test::Strings({"alpha note"});
    const QStringList beta = test::Strings({"Beta note"});
    const struct {
        bool tag;
        QString chosen;
        QStringList shown;
    } cases[] = {
        {false, QStringLiteral("Trips"), alpha}, // the whole sub-tree
        {false, QStringLiteral("Asia"), alpha},    {false, QStringLiteral("Work"), beta},
        {false, QStringLiteral("Category C"), {}}, {false, root->Title, both},
        {true, QStringLiteral("pear"), alpha},     {true, QStringLiteral("zeta"), beta},
        {true, QStringLiteral("All Tags"), both},  {true, QStringLiteral("zeta"), beta},
        {false, QStringLiteral("Trips"), alpha}, // the tag no longer narrows
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.chosen.toStdString());
        if (c.tag) {
            ClickTag(c.chosen);
        } else {
            ClickCategory(c.chosen);
        }
        EXPECT_EQ(SortedTitles(), c.shown);
        EXPECT_TRUE(Module().StatusBar->currentMessage().endsWith(
            QStringLiteral(": %1").arg(c.shown.size())));
    }

    // The choice holds while the list and the tree are read again.
    ClickCategory(QStringLiteral("Work"));
    Module().PostList()->Reload();
    EXPECT_EQ(SortedTitles(), beta);
    categories.AddCategory(member->ECO_ID, root.get(), QStringLiteral("Later"));
    // The category-added notice makes the tree read its categories again, and the check is that
    // Work stays selected and the list stays narrowed.
    NotifyCategoryChange(app->CategoryWindow, TCategoryChangeEvent::CategoryAdded, QString());
    EXPECT_EQ(Module().Navigator()->CategoryTree()->SelectedCategory().Title,
              QStringLiteral("Work"));
    EXPECT_EQ(SortedTitles(), beta);
    // So does a tag's, when its pane is read again.
    ClickTag(QStringLiteral("pear"));
    // The tags-changed notice rebuilds the tag pane, and pear must stay focused and keep narrowing
    // the list.
    app->NotifyTagsChanged();
    ASSERT_NE(Module().Navigator()->TagList()->FocusedTag(), nullptr);
    EXPECT_EQ(Module().Navigator()->TagList()->FocusedTag()->Title, QStringLiteral("pear"));
    EXPECT_EQ(SortedTitles(), alpha);
}

// The save reaches the preview later than the click, so the title is polled for up to 5 seconds
// before the body is checked.
TEST_F(Writer, ThePreviewFollowsSavesAndDeletes) {
    Click(QStringLiteral("alpha note"));
    TframeEditNote* preview = Module().Preview();
    ASSERT_TRUE(preview->NoteView->toPlainText().contains(QStringLiteral("first")));

    // Edited and saved in the editor: the preview shows the stored note.
    Module().PostList()->EditCurrent();
    TfrmPostEditNew* editor = TfrmPostEditNew::Opener(*app);
    ASSERT_TRUE(editor->Frame()->Editor->WaitUntilReady(20000));
    editor->Frame()->EdtTitle->setText(QStringLiteral("alpha changed"));
    editor->Frame()->Editor->SetContent(QStringLiteral("<p>rewritten</p>"));
    editor->TlBtnSave->click();
    QTRY_COMPARE_WITH_TIMEOUT(preview->EdtTitle->text(), QStringLiteral("alpha changed"), 5000);
    EXPECT_TRUE(preview->NoteView->toPlainText().contains(QStringLiteral("rewritten")));
    editor->hide();

    // Deleted: the preview lets the note go.
    List().clearSelection();
    Click(QStringLiteral("alpha changed"));
    hooks::SetNextAnswer(QMessageBox::Yes);
    Module().PostList()->DeleteSelected();
    EXPECT_EQ(hooks::TakeMessages(), test::Strings({"Confirm to delete?"}));
    EXPECT_EQ(preview->CurrentNote(), nullptr);
    EXPECT_TRUE(preview->EdtTitle->text().isEmpty());
    EXPECT_FALSE(preview->NoteView->toPlainText().contains(QStringLiteral("rewritten")));
    EXPECT_FALSE(preview->Editor->GetContent().contains(QStringLiteral("rewritten")));
}

// A tag can come to exist in two ways: through the tag maintenance dialog, or by typing an unknown
// tag into the selector and saving. Both the navigator pane and the open editor's selector must
// list it at once. The dialog is set to Idle and its buttons refreshed before Add is clicked.
TEST_F(Writer, NewTagsShowInTheTagPaneAndTheEditorAtOnce) {
    TfrmPostEditNew& editor = NewNoteWindow();
    TframeTagSelector* selector = editor.Frame()->TagSelector;
    const struct {
        const char* how;
        QString tag;
    } cases[] = {{"tag dialog", QStringLiteral("fresh")}, {"save", QStringLiteral("saved tag")}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.how);
        if (QLatin1String(c.how) == QLatin1String("save")) {
            editor.Frame()->EdtTitle->setText(QStringLiteral("Tagged"));
            selector->EdtSelection->setText(c.tag);
            editor.TlBtnSave->click();
            ASSERT_NE(FindNote(QStringLiteral("Tagged")), nullptr);
            // The tag typed is now one of the list, ticked.
            EXPECT_EQ(CheckStateOf(*selector, c.tag), Qt::Checked);
        } else {
            TfrmTagMnt dialog(*app);
            dialog.State = TTagMaintState::Idle;
            dialog.SetButtons();
            dialog.BtnAdd->click();
            QTest::keyClicks(dialog.txtTitle, c.tag);
            dialog.BtnSave->click();
        }
        EXPECT_TRUE(TagTitles(*Module().Navigator()->TagList()).contains(c.tag));
        EXPECT_TRUE(TagTitles(*selector->TagList()).contains(c.tag));
    }
    // A rename in the tag dialog reaches the list's tag column.
    const auto tagsOfTagged = [this] {
        // Column 4 of the list holds a row's tag text, the same column the sorting test uses.
        return List().Model()->index(RowOf(QStringLiteral("Tagged")), 4).data().toString();
    };
    EXPECT_EQ(tagsOfTagged(), QStringLiteral("saved tag"));
    TfrmTagMnt dialog(*app);
    dialog.State = TTagMaintState::Idle;
    dialog.SetButtons();
    QAbstractItemModel* rows = dialog.TagList()->model();
    // Making the row current and emitting clicked loads the tag into the title field, which
    // selectAll and the typing then replace.
    for (int row = 0; row < rows->rowCount(); ++row) {
        if (rows->index(row, 0).data().toString() == QLatin1String("saved tag")) {
            dialog.TagList()->setCurrentIndex(rows->index(row, 0));
            Q_EMIT dialog.TagList()->clicked(rows->index(row, 0));
        }
    }
    dialog.txtTitle->selectAll();
    QTest::keyClicks(dialog.txtTitle, QStringLiteral("renamed tag"));
    dialog.BtnSave->click();
    EXPECT_EQ(tagsOfTagged(), QStringLiteral("renamed tag"));
    EXPECT_TRUE(
        TagTitles(*Module().Navigator()->TagList()).contains(QStringLiteral("renamed tag")));
}

// Sorting by column 4 compares "apple, pear" with "zeta", so ascending order puts "alpha note"
// first and descending order puts "Beta note" first.
TEST_F(Writer, SortingByTagsOrdersEveryRowByItsTagText) {
    // Sorting reads the tags of rows that were never drawn, too.
    List().sortByColumn(4, Qt::AscendingOrder);
    EXPECT_EQ(Titles(), (test::Strings({"alpha note", "Beta note"})));
    List().sortByColumn(4, Qt::DescendingOrder);
    EXPECT_EQ(Titles(), (test::Strings({"Beta note", "alpha note"})));
    // Titles without regard to case; the clicked note stays the current one.
    Click(QStringLiteral("Beta note"));
    // The title sort ignores case: a case-sensitive order would put "Beta" first, because
    // upper-case letters sort before lower-case ones.
    List().sortByColumn(0, Qt::AscendingOrder);
    EXPECT_EQ(Titles(), (test::Strings({"alpha note", "Beta note"})));
    ASSERT_NE(List().CurrentRow(), nullptr);
    EXPECT_EQ(List().CurrentRow()->Title, QStringLiteral("Beta note"));
}

TEST_F(Writer, ANoteWrittenInTheEditorIsStoredWithItsHtmlTagsAndCategory) {
    TfrmPostEditNew& editor = NewNoteWindow();
    TframeEditPost* frame = editor.Frame();
    EXPECT_EQ(editor.windowTitle(), QStringLiteral("Post"));
    // A title with double quotes and Chinese text exercises both the UTF-8 storage and the quoting
    // in FindNote.
    frame->EdtTitle->setText(QString::fromUtf8("Trip \"Beijing\" 北京"));
    EXPECT_EQ(editor.State, TEditorState::New);
    const QString html =
        QStringLiteral("<p>Day <b>one</b></p><table><tbody><tr><td>cell</td></tr></tbody></table>");
    frame->Editor->SetContent(html);
    CheckTag(*frame->TagSelector, QStringLiteral("pear"));
    CheckTag(*frame->TagSelector, QStringLiteral("zeta"));
    // Ticked tags are joined with a bare comma, in the order they were ticked.
    EXPECT_EQ(frame->TagSelector->EdtSelection->text(), QStringLiteral("pear,zeta"));
    // A new tag typed after the checked ones.
    frame->TagSelector->EdtSelection->setText(QStringLiteral("pear,zeta,fresh"));
    ASSERT_GT(frame->CbxCategory->count(), 1);
    // As the user's choice does.
    frame->CbxCategory->setCurrentIndex(1);
    // setCurrentIndex never emits activated, which Qt sends only for user interaction, so the
    // signal is emitted by hand for the editor to take the choice.
    Q_EMIT frame->CbxCategory->activated(1);
    const MicroContentNode* category = frame->CbxCategory->SelectedEntry();
    ASSERT_NE(category, nullptr);

    QTest::mouseClick(editor.TlBtnSaveClose, Qt::LeftButton);
    EXPECT_FALSE(editor.isVisible());
    auto stored = FindNote(QString::fromUtf8("Trip \"Beijing\" 北京"));
    ASSERT_NE(stored, nullptr);
    EXPECT_TRUE(stored->Content.contains(QStringLiteral("<b>one</b>")))
        << stored->Content.toStdString();
    EXPECT_TRUE(stored->Content.contains(QStringLiteral("<td>cell</td>")));
    EXPECT_EQ(stored->SubjectCategory, category->EcoId);
    EXPECT_EQ(stored->PostType, QStringLiteral("P"));
    // The stored tag text joins the names with ", ", keeping the typed order with the new tag
    // last.
    EXPECT_EQ(stored->GetTagsText(), QStringLiteral("pear, zeta, fresh"));
    // The navigator lists the new tag.
    QStringList tags;
    for (const TagNode& tag : Module().Navigator()->TagList()->FilteredTags()) {
        tags << tag.Title;
    }
    EXPECT_TRUE(tags.contains(QStringLiteral("fresh")))
        << tags.join(QLatin1Char(',')).toStdString();
    // The list reloaded after Save && Close.
    EXPECT_TRUE(Titles().contains(QString::fromUtf8("Trip \"Beijing\" 北京")));
    // Two fixture notes plus this one give ": 3".
    EXPECT_TRUE(Module().StatusBar->currentMessage().endsWith(QStringLiteral(": 3")));
}

// Each WhenModal callback is registered before the click that opens its dialog. The nested
// callback for the add dialog is registered before BtnAdd.
TEST_F(Writer, CategoriesManagedFromTheEditorAreChosenForTheNote) {
    TfrmPostEditNew& editor = NewNoteWindow();
    TframeEditPost* frame = editor.Frame();
    frame->EdtTitle->setText(QStringLiteral("Soup"));
    const auto chosenTitle = [frame] {
        const MicroContentNode* entry = frame->CbxCategory->SelectedEntry();
        return entry != nullptr ? entry->Title : QString();
    };

    // A category added there is the note's after OK.
    test::WhenModal<TfrmSubjectCategoryMnt>([](TfrmSubjectCategoryMnt& dialog) {
        EXPECT_TRUE(dialog.BtnOK->isVisible());
        // The name field shows the chosen category; nothing is typed there.
        EXPECT_TRUE(dialog.txtTitle->isReadOnly());
        EXPECT_EQ(dialog.txtTitle->focusPolicy(), Qt::NoFocus);
        test::WhenModal<TfrmSubCatAdd>([](TfrmSubCatAdd& add) {
            add.txtTitle->setText(QStringLiteral("Recipes"));
            add.BtnSave->click();
        });
        dialog.BtnAdd->click();
        EXPECT_EQ(dialog.ChosenCategory().Title, QStringLiteral("Recipes"));
        EXPECT_EQ(dialog.txtTitle->text(), QStringLiteral("Recipes"));
        dialog.BtnOK->click();
    });
    frame->BtnManageCategories->click();
    EXPECT_EQ(chosenTitle(), QStringLiteral("Recipes"));
    EXPECT_EQ(frame->CbxCategory->currentText().trimmed(), QStringLiteral("Recipes"));

    // Cancel leaves the note's category as it was, even after another choice.
    test::WhenModal<TfrmSubjectCategoryMnt>([](TfrmSubjectCategoryMnt& dialog) {
        EXPECT_EQ(dialog.ChosenCategory().Title, QStringLiteral("Recipes"));
        const auto root = dialog.CategoryTree()->RootCategory;
        // The root is chosen inside the dialog but then closed without OK, so the editor's
        // category must stay Recipes.
        dialog.ChooseCategory(root->ECO_ID);
        dialog.BtnClose->click();
    });
    frame->BtnManageCategories->click();
    EXPECT_EQ(chosenTitle(), QStringLiteral("Recipes"));

    editor.TlBtnSave->click();
    auto stored = FindNote(QStringLiteral("Soup"));
    ASSERT_NE(stored, nullptr);
    // Reads the category's title straight from the table, which confirms that the stored id refers
    // to Recipes.
    EXPECT_EQ(Text(QLatin1String("select Title from SubjectCategory where ECO_ID = ") +
                   SqlQuote(stored->SubjectCategory)),
              QStringLiteral("Recipes"));
}

// Each case resets the settings, title, category (index -1 means none) and tags on the same
// editor. Ok is queued only when a message is expected, so a box that appears unexpectedly would
// show up in the recorded messages. A title of only spaces counts as empty, and SaveNote returns
// true only when the note was stored.
TEST_F(Writer, ValidationFollowsTheBeforeSavingOptions) {
    TfrmPostEditNew& editor = NewNoteWindow();
    TframeEditPost* frame = editor.Frame();
    const struct {
        const char* title;
        bool needCategory;
        bool needTag;
        const char* message; // "" when the note saves
    } cases[] = {
        {"   ", false, false, "Title required."},
        {"Needs a category", true, false, "No category selected"},
        {"Needs tags", false, true, "Tag required."},
        {"Saves without category", false, false, ""},
    };
    for (const auto& c : cases) {
        app->Settings()->NeedCategory = c.needCategory;
        app->Settings()->NeedTag = c.needTag;
        frame->EdtTitle->setText(QString::fromUtf8(c.title));
        frame->CbxCategory->setCurrentIndex(-1);
        frame->TagSelector->EdtSelection->clear();
        if (*c.message != '\0') {
            hooks::SetNextAnswer(QMessageBox::Ok);
        }
        EXPECT_EQ(editor.SaveNote(), *c.message == '\0') << c.title;
        EXPECT_EQ(hooks::TakeMessages(),
                  *c.message == '\0' ? QStringList() : QStringList{QString::fromUtf8(c.message)})
            << c.title;
    }
    EXPECT_NE(FindNote(QStringLiteral("Saves without category")), nullptr);
    EXPECT_EQ(FindNote(QStringLiteral("Needs tags")), nullptr);
}

// The first close happens with nothing changed and must just hide the window. In the later rounds
// a numbered title makes each note distinct: Cancel keeps the window open and unsaved, No closes
// without saving, and Yes saves and closes. hide() resets the window after the Cancel round.
TEST_F(Writer, ClosingAsksOnlyAfterChangesAndHonoursTheThreeAnswers) {
    TfrmPostEditNew& editor = NewNoteWindow();
    // Unchanged: no question.
    editor.close();
    EXPECT_FALSE(editor.isVisible());

    const struct {
        QMessageBox::StandardButton answer;
        bool visibleAfter;
        bool stored;
    } cases[] = {
        {QMessageBox::Cancel, true, false},
        {QMessageBox::No, false, false},
        {QMessageBox::Yes, false, true},
    };
    int n = 0;
    for (const auto& c : cases) {
        TfrmPostEditNew& again = NewNoteWindow();
        const QString title = QStringLiteral("Close case %1").arg(++n);
        QTest::keyClicks(again.Frame()->EdtTitle, title);
        hooks::SetNextAnswer(c.answer);
        again.close();
        EXPECT_EQ(hooks::TakeMessages(), QStringList{QStringLiteral("Save changes to post?")});
        EXPECT_EQ(again.isVisible(), c.visibleAfter) << n;
        EXPECT_EQ(FindNote(title) != nullptr, c.stored) << n;
        again.hide();
    }
    // Closing never destroyed it.
    EXPECT_EQ(TfrmPostEditNew::Opener(*app), &editor);
}

// With an unsaved title in the editor, EditCurrent on the clicked row must ask first. Cancel keeps
// the half-written note in the editor unsaved. Yes stores it and then loads "alpha note". Both
// rounds edit the same current row.
TEST_F(Writer, OpeningAnotherNoteNeverDropsUnsavedChangesUnasked) {
    TfrmPostEditNew& editor = NewNoteWindow();
    QTest::keyClicks(editor.Frame()->EdtTitle, QStringLiteral("Half written"));
    Click(QStringLiteral("alpha note"));
    const struct {
        QMessageBox::StandardButton answer;
        const char* titleAfter;
        bool stored;
    } cases[] = {
        {QMessageBox::Cancel, "Half written", false},
        {QMessageBox::Yes, "alpha note", true},
    };
    for (const auto& c : cases) {
        hooks::SetNextAnswer(c.answer);
        Module().PostList()->EditCurrent();
        EXPECT_EQ(hooks::TakeMessages(), QStringList{QStringLiteral("Save changes to post?")});
        EXPECT_EQ(editor.Frame()->EdtTitle->text(), QString::fromUtf8(c.titleAfter));
        EXPECT_EQ(FindNote(QStringLiteral("Half written")) != nullptr, c.stored);
    }
    // Unchanged now: the next note opens without a question.
    Click(QStringLiteral("Beta note"));
    Module().PostList()->EditCurrent();
    EXPECT_EQ(editor.Frame()->EdtTitle->text(), QStringLiteral("Beta note"));
}

// Save-and-new stores the first note and clears the same window. Different UniqueIDs show that the
// second save created a new note rather than overwriting the first. The list hears of saves later,
// so its check polls.
TEST_F(Writer, SaveAndNewKeepsTheWindowOpenOnAnEmptyNote) {
    TfrmPostEditNew& editor = NewNoteWindow();
    QTest::keyClicks(editor.Frame()->EdtTitle, QStringLiteral("First of two"));
    editor.ActSaveAndNew->trigger();
    EXPECT_TRUE(editor.isVisible());
    EXPECT_TRUE(editor.Frame()->EdtTitle->text().isEmpty());
    QTest::keyClicks(editor.Frame()->EdtTitle, QStringLiteral("Second of two"));
    editor.SaveCommand();
    auto first = FindNote(QStringLiteral("First of two"));
    auto second = FindNote(QStringLiteral("Second of two"));
    ASSERT_NE(first, nullptr);
    ASSERT_NE(second, nullptr);
    EXPECT_NE(first->UniqueID, second->UniqueID);
    // The list hears of the saves.
    QTRY_VERIFY_WITH_TIMEOUT(Titles().contains(QStringLiteral("Second of two")), 5000);
}

// The publish button must show only for language value 4, not for 0.
TEST_F(Writer, PublishIsOfferedToChineseUsersOnly) {
    for (const int language : {0, 4}) {
        app->SystemLanguage = language;
        TfrmPostEditNew& editor = NewNoteWindow();
        EXPECT_EQ(editor.TlBtnPublish->isVisible(), language == 4) << language;
        editor.hide();
    }
}

TEST_F(Writer, PublishInTheListsMenuAsksWhereTheClickedNoteGoes) {
    app->SystemLanguage = 4;
    Click(QStringLiteral("alpha note"));
    // aboutToShow is emitted by hand because the menu is never opened, and ActPublish's visibility
    // is expected to follow the language at that point.
    Q_EMIT Module().ppmVTree->aboutToShow();
    EXPECT_TRUE(Module().ActPublish->isVisible());
    QString asked;
    // The handler records which note the account picker received and rejects the dialog, so
    // nothing is published.
    test::WhenModal<TfrmBlogAcctsSelect>([&asked](TfrmBlogAcctsSelect& select) {
        asked = select.Item() != nullptr ? select.Item()->Title : QStringLiteral("none");
        select.reject();
    });
    Module().ActPublish->trigger();
    EXPECT_EQ(asked, QStringLiteral("alpha note"));

    app->SystemLanguage = 0;
    Q_EMIT Module().ppmVTree->aboutToShow();
    EXPECT_FALSE(Module().ActPublish->isVisible());
}

// The note is first re-filed to the root in storage, standing for what a drop on the tree does. A
// copy leaves the list unchanged. A move in the unfiltered list keeps the row but refreshes its
// category title. Once the list is filtered by time and category, a move drops the selected rows;
// the row is selected again before that move.
TEST_F(Writer, AfterADropOnACategoryTheListKeepsOrLetsGoOfTheRows) {
    // The drop re-filed the note (as the category tree does).
    auto alpha = FindNote(QStringLiteral("alpha note"));
    ASSERT_NE(alpha, nullptr);
    const auto root = app->SubjectCategoryManager()->GetMemberRootCategory(member->ECO_ID);
    ASSERT_NE(root, nullptr);
    alpha->SubjectCategory = root->ECO_ID;
    alpha->Save();

    List().selectionModel()->select(List().Model()->index(RowOf(QStringLiteral("alpha note")), 0),
                                    QItemSelectionModel::Select | QItemSelectionModel::Rows);
    List().DragFinished(Qt::CopyAction);
    EXPECT_EQ(Titles().size(), 2) << "only a move changes the list";
    // The list of all notes keeps the note and shows its new category.
    List().DragFinished(Qt::MoveAction);
    ASSERT_EQ(Titles().size(), 2);
    EXPECT_EQ(List().Model()->Row(RowOf(QStringLiteral("alpha note")))->CategoryTitle, root->Title);
    // A list filtered by category lets the moved rows go.
    List().SetFilterKind(nmTime | nmCategory);
    List().selectionModel()->select(List().Model()->index(RowOf(QStringLiteral("alpha note")), 0),
                                    QItemSelectionModel::Select | QItemSelectionModel::Rows);
    List().DragFinished(Qt::MoveAction);
    EXPECT_EQ(Titles(), QStringList{QStringLiteral("Beta note")});
}

// The module is built with no current row and no selection. Both commands must refuse with the
// same message, each answered by its own queued Ok.
TEST_F(Writer, EditingWithoutARowOrDeletingWithoutASelectionIsRefused) {
    Module();
    hooks::SetNextAnswer(QMessageBox::Ok);
    Module().PostList()->EditCurrent();
    hooks::SetNextAnswer(QMessageBox::Ok);
    Module().PostList()->DeleteSelected();
    EXPECT_EQ(hooks::TakeMessages(), (test::Strings({"Please select one record first.",
                                                     "Please select one record first."})));
}

// Each DeleteSelected asks once for the whole selection: No keeps both rows, and Yes removes both
// from the list and from storage.
TEST_F(Writer, DeleteAsksOnceForAllSelectedNotes) {
    List().selectAll();
    hooks::SetNextAnswer(QMessageBox::No);
    Module().PostList()->DeleteSelected();
    EXPECT_EQ(Titles().size(), 2);
    hooks::SetNextAnswer(QMessageBox::Yes);
    Module().PostList()->DeleteSelected();
    EXPECT_EQ(hooks::TakeMessages(), (test::Strings({"Confirm to delete?", "Confirm to delete?"})));
    EXPECT_TRUE(Titles().isEmpty());
    EXPECT_EQ(FindNote(QStringLiteral("alpha note")), nullptr);
    EXPECT_EQ(FindNote(QStringLiteral("Beta note")), nullptr);
}

// The queued path answers the folder chooser, and No declines opening the folder afterwards. Pages
// are named after their titles with ".htm", and a plain sort lists "Beta note.htm" before "alpha
// note.htm" because upper-case letters sort first.
TEST_F(Writer, ExportWritesOnePagePerSelectedNote) {
    QTemporaryDir target;
    List().selectAll();
    hooks::SetNextPath(target.path());
    hooks::SetNextAnswer(QMessageBox::No);
    Module().ActExport->trigger();
    EXPECT_EQ(hooks::TakeMessages(),
              QStringList{QStringLiteral("2 page(s) written to %1. Open that folder?")
                              .arg(QDir::toNativeSeparators(target.path()))});
    QStringList files = QDir(target.path()).entryList(QDir::Files);
    files.sort();
    EXPECT_EQ(files, (test::Strings({"Beta note.htm", "alpha note.htm"})));
    const QString page =
        QString::fromUtf8(test::ReadFile(target.filePath(QStringLiteral("alpha note.htm"))));
    EXPECT_TRUE(page.contains(QStringLiteral("<title>alpha note</title>")));
    EXPECT_TRUE(page.contains(QStringLiteral("<p>first</p>")));
}

// SetOpeningFails makes opening the folder fail, which adds a second message carrying the address;
// that message is answered with a queued Ok. The folder's URL is recorded as opened in both cases.
TEST_F(Writer, ExportSaysWhereThePagesWentAndOpensThatFolder) {
    QTemporaryDir target;
    Click(QStringLiteral("alpha note"));
    const struct {
        bool opens; // the desktop has a file manager
        QStringList messages;
    } cases[] = {
        {true, {QStringLiteral("1 page(s) written to %1. Open that folder?")}},
        {false,
         {QStringLiteral("1 page(s) written to %1. Open that folder?"),
          QStringLiteral("Nothing on this computer could open the address. Copy it from "
                         "here:\n\n%1")}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.opens);
        hooks::SetOpeningFails(!c.opens);
        hooks::SetNextPath(target.path());
        hooks::SetNextAnswer(QMessageBox::Yes);
        if (!c.opens) {
            hooks::SetNextAnswer(QMessageBox::Ok);
        }
        Module().ActExport->trigger();
        QStringList expected;
        for (const QString& message : c.messages) {
            expected << message.arg(QDir::toNativeSeparators(target.path()));
        }
        EXPECT_EQ(hooks::TakeMessages(), expected);
        EXPECT_EQ(hooks::TakeOpenedUrls(), QList<QUrl>{QUrl::fromLocalFile(target.path())});
    }
    // Nothing overwritten: two pages of the one note.
    EXPECT_EQ(QDir(target.path()).entryList(QDir::Files).size(), 2);
}

// ImportLinkSize is saved as 0 but the spin box shows 50, and SOCKS5 selects proxy type index 1
// with the user field disabled. After OK, Load reads the settings back, so only the two edited
// values may change.
TEST_F(Writer, OptionsListEveryPageAndRoundTripTheirValues) {
    app->Settings()->NeedTitle = true;
    app->Settings()->NeedCategory = true;
    app->Settings()->NeedTag = true;
    app->Settings()->ImportLinkSize = 0;
    app->Settings()->ProxyType = QStringLiteral("SOCKS5");
    app->Settings()->ProxySock5Host = QStringLiteral("socks.local");
    app->Settings()->Save();

    TfrmWriterOptions options(app->Settings());
    options.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&options));
    EXPECT_EQ(options.JvPageListTreeView->topLevelItemCount(), 3);
    for (int page = 0; page < 3; ++page) {
        options.JvPageListTreeView->setCurrentItem(options.JvPageListTreeView->topLevelItem(page));
        EXPECT_EQ(options.Pages->currentIndex(), page);
    }
    EXPECT_TRUE(options.ChkNeedCategory->isChecked());
    EXPECT_EQ(options.SpnImportLinkSize->value(), 50);
    EXPECT_EQ(options.CbxProxyType->currentIndex(), 1);
    EXPECT_EQ(options.EdtProxyHost->text(), QStringLiteral("socks.local"));
    EXPECT_FALSE(options.EdtProxyUser->isEnabled());

    options.ChkNeedCategory->setChecked(false);
    options.SpnImportLinkSize->setValue(7);
    QTest::mouseClick(options.BtnOK, Qt::LeftButton);
    app->Settings()->Load();
    EXPECT_FALSE(app->Settings()->NeedCategory);
    EXPECT_TRUE(app->Settings()->NeedTag);
    EXPECT_EQ(app->Settings()->ImportLinkSize, 7);
    EXPECT_EQ(app->Settings()->ProxyType, QStringLiteral("SOCKS5"));
    EXPECT_EQ(app->Settings()->ProxySock5Host, QStringLiteral("socks.local"));
}

// A factory is registered for the notes page and cleared at the end so other tests start with
// none. The window lives in an inner block so it is destroyed before the factory is cleared.
// Leaving by another tab or by Exit while the note is unsaved must ask; Cancel keeps everything in
// place, and Yes saves the note and then moves to the first tab.
TEST_F(Writer, TheRibbonShowsTheNotesPageAndLeavingAnUnsavedNoteAsksFirst) {
    TfrmDesktopMain::RegisterModule(TfrmDesktopMain::mdNotes,
                                    [](TavloApplication& services, QWidget* owner) {
                                        return new TframeWriterMain(services, owner);
                                    });
    {
        TfrmDesktopMain window(*app);
        window.SetTrayAvailable(true);
        window.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
        const auto pageShown = [&window] {
            return window.RibbonMain->TabCaptions().value(window.RibbonMain->CurrentTab());
        };
        window.ActViewNotes->trigger();
        EXPECT_EQ(window.CurrentModule(), TfrmDesktopMain::mdNotes);
        EXPECT_EQ(pageShown(), QStringLiteral("Notes"));
        for (QAction* command : window.PageActions(TfrmDesktopMain::mdNotes)) {
            EXPECT_TRUE(command->isEnabled()) << command->objectName().toStdString();
        }
        // The page's commands reach the module.
        hooks::SetNextAnswer(QMessageBox::Ok);
        window.findChild<QAction*>(QStringLiteral("ActNoteEdit"))->trigger();
        EXPECT_EQ(hooks::TakeMessages(), test::Strings({"Please select one record first."}));
        window.findChild<QAction*>(QStringLiteral("ActNoteNew"))->trigger();
        TfrmPostEditNew* editor = TfrmPostEditNew::Opener(*app);
        ASSERT_TRUE(editor->isVisible());
        ASSERT_TRUE(editor->Frame()->Editor->WaitUntilReady(20000));
        QTest::keyClicks(editor->Frame()->EdtTitle, QStringLiteral("Half a thought"));

        // Another tab or Exit with the note unsaved: Cancel keeps Notes on screen.
        const std::function<void()> leaving[] = {
            [&window] { window.RibbonMain->Tabs()->setCurrentIndex(0); },
            [&window] { window.ActExit->trigger(); },
        };
        for (const auto& leave : leaving) {
            hooks::SetNextAnswer(QMessageBox::Cancel);
            leave();
            EXPECT_EQ(hooks::TakeMessages(), test::Strings({"Save changes to post?"}));
            EXPECT_EQ(window.CurrentModule(), TfrmDesktopMain::mdNotes);
            EXPECT_EQ(pageShown(), QStringLiteral("Notes"));
            EXPECT_TRUE(window.isVisible());
            EXPECT_FALSE(window.IsExitRequested());
            EXPECT_TRUE(editor->isVisible());
        }
        // Yes saves the note, and the tab is followed.
        hooks::SetNextAnswer(QMessageBox::Yes);
        window.RibbonMain->Tabs()->setCurrentIndex(0);
        EXPECT_EQ(hooks::TakeMessages(), test::Strings({"Save changes to post?"}));
        EXPECT_NE(FindNote(QStringLiteral("Half a thought")), nullptr);
        EXPECT_EQ(window.CurrentModule(), TfrmDesktopMain::mdActivities);
        EXPECT_EQ(pageShown(), QStringLiteral("Activities"));
        EXPECT_FALSE(editor->isVisible());
    }
    TfrmDesktopMain::RegisterModule(TfrmDesktopMain::mdNotes, nullptr);
}

// For every module and font size, the posted layout requests are flushed after ApplyFont so that
// size hints reflect the new font before the width and height checks.
TEST_F(Writer, ALargerFontNeverWidensTheWindowPastTheScreen) {
    TfrmDesktopMain::RegisterModule(TfrmDesktopMain::mdNotes,
                                    [](TavloApplication& services, QWidget* owner) {
                                        return new TframeWriterMain(services, owner);
                                    });
    {
        TfrmDesktopMain window(*app);
        window.setWindowState(Qt::WindowNoState);
        window.resize(640, 480);
        window.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
        const QRect screen = window.screen()->availableGeometry();
        const int defaultSize = window.font().pointSize();
        for (const TfrmDesktopMain::TModule module :
             {TfrmDesktopMain::mdActivities, TfrmDesktopMain::mdNotes}) {
            window.SwitchModule(TfrmDesktopMain::ModuleId(module));
            for (const int size : {defaultSize, 12, 16, 20}) {
                SCOPED_TRACE(testing::Message() << "module " << module << ", " << size << " pt");
                QFont font = window.font();
                font.setPointSize(size);
                window.ApplyFont(font);
                QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
                EXPECT_LE(window.minimumSizeHint().width(), screen.width());
                EXPECT_LE(window.frameGeometry().width(), screen.width());
                EXPECT_LE(window.frameGeometry().height(), screen.height());
            }
            window.RestoreDefaultFont();
        }
    }
    TfrmDesktopMain::RegisterModule(TfrmDesktopMain::mdNotes, nullptr);
}

// The window is never shown. SwitchModule is expected to build the notes frame through the
// registered factory, which then lists the two stored notes.
TEST_F(Writer, TheMainWindowMakesTheNotesModuleFromItsViewMenu) {
    TfrmDesktopMain::RegisterModule(TfrmDesktopMain::mdNotes,
                                    [](TavloApplication& services, QWidget* owner) {
                                        return new TframeWriterMain(services, owner);
                                    });
    {
        TfrmDesktopMain window(*app);
        window.SwitchModule(TfrmDesktopMain::ModuleId(TfrmDesktopMain::mdNotes));
        auto* notes = qobject_cast<TframeWriterMain*>(window.ModuleFrame(TfrmDesktopMain::mdNotes));
        ASSERT_NE(notes, nullptr);
        EXPECT_EQ(notes->PostList()->Tree()->ItemCount(), 2);
    }
    TfrmDesktopMain::RegisterModule(TfrmDesktopMain::mdNotes, nullptr);
}

} // namespace
