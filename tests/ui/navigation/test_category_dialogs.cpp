/*
 * Exercises the category maintenance window, the add/edit dialog and the category combo box
 * against a real database. Each test starts from the tree My categories > A > A1, B, built through
 * the category manager. It drives the widgets directly or with simulated keys and clicks, then
 * checks stored rows with SQL row counts and the change events a probe window records. Message
 * boxes are answered ahead of time with hooks::SetNextAnswer, and their texts are collected with
 * hooks::TakeMessages. So each click that raises a box comes after the answer it needs. The
 * fixture registers the probe as the application's category window for every test and clears it
 * again in TearDown.
 */
#include "core/sql_text.h"
#include "managers/category_manager.h"
#include "model/categories.h"
#include "model/content_items.h"
#include "services/tavlo_application.h"
#include "ui/navigation/category_dialogs.h"
#include "ui/navigation/category_events.h"
#include "ui/navigation/category_tree.h"
#include "ui/widgets/message_boxes.h"

#include "support/test_support.h"
#include "support/ui_support.h"

#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>
#include <vector>

using namespace tavlo;
using namespace tavlo::ui;

namespace {

// A member with the categories My categories > A > A1, My categories > B,
// over a fresh data home; a probe stands for the navigator's tree.
class CategoryDialogs : public test::UiFixture {
protected:
    // Runs before each test body. The root comes from GetMemberRootCategory, A and B are added
    // under it, and A1 under A. Every test therefore starts with four stored categories owned by
    // member-1, and the unique_ptrs keep their ids at hand.
    void Arrange() override {
        app->CurrentUserId = QStringLiteral("member-1");
        TSubjectCategoryManager& manager = *app->SubjectCategoryManager();
        root = manager.GetMemberRootCategory(app->CurrentUserId);
        a = manager.AddCategory(app->CurrentUserId, root.get(), QStringLiteral("A"));
        a1 = manager.AddCategory(app->CurrentUserId, a.get(), QStringLiteral("A1"));
        b = manager.AddCategory(app->CurrentUserId, root.get(), QStringLiteral("B"));
        // From here on, change events the dialogs send to the application's category window land
        // in the probe's received list, which the tests compare against exact sequences of event
        // types.
        app->CategoryWindow = &probe;
    }
    void TearDown() override {
        // Cleared before the base teardown because the probe is a fixture member destroyed with
        // the fixture; otherwise the application would keep pointing at a dead window.
        app->CategoryWindow = nullptr;
        UiFixture::TearDown();
    }

    // How many rows the statement gives.
    int Matches(const QString& sql) {
        // GetTable takes bytes, hence the UTF-8 conversion; a statement matching nothing gives 0,
        // which Stored treats as absent.
        return static_cast<int>(Db().GetTable(sql.toUtf8())->RowCount());
    }
    // True only when exactly one SubjectCategory row carries the category's ECO_ID; SqlQuote keeps
    // ids with quotes literal inside the statement.
    bool Stored(const TSubjectCategory& category) {
        return Matches(QLatin1String("select 1 from SubjectCategory where ECO_ID = ") +
                       SqlQuote(category.ECO_ID)) == 1;
    }
    // Saves an item of type T owned by the current member and filed under the category, so the
    // delete tests can see which item kinds keep a category from being removed.
    template <class T> void AddItem(const TSubjectCategory& category) {
        T item;
        item.SetFactory(app->Factory());
        item.Owner = app->CurrentUserId;
        item.Title = QStringLiteral("item");
        item.SubjectCategory = category.ECO_ID;
        item.Save();
    }
    // The titles of the node's children in the tree.
    static QStringList ChildTitles(const TWriterCatVTree& tree, const QString& parentId) {
        QStringList titles;
        const TCategoryTreeModel& model = *tree.Model();
        for (int id = 0; id < model.NodeCount(); ++id) {
            const int parent = model.NodeAt(id).Parent;
            // A node without a parent has a negative Parent; the check keeps NodeAt from being
            // called with it.
            if (parent >= 0 && model.NodeAt(parent).Row.EcoId == parentId) {
                titles << model.NodeAt(id).Row.Title;
            }
        }
        return titles;
    }
    // Makes the first node with that title current and then emits Clicked by hand, so listeners
    // see it as after a real click. An unknown title records a failure but lets the test run on.
    static void Focus(TWriterCatVTree& tree, const QString& title) {
        const TCategoryTreeModel& model = *tree.Model();
        for (int id = 0; id < model.NodeCount(); ++id) {
            if (model.NodeAt(id).Row.Title == title) {
                FocusNode(tree, model.IndexOf(id));
                Q_EMIT tree.Clicked();
                return;
            }
        }
        ADD_FAILURE() << "no node " << title.toStdString();
    }

    std::unique_ptr<TSubjectCategory> root, a, a1, b;
    test::TCategoryProbe probe;
};

} // namespace

// ------------------------------------------------------------ maintenance

TEST_F(CategoryDialogs, MaintenanceShowsTheChosenCategory) {
    // A description with double quotes and a newline must come back unchanged in the memo.
    a->Description = QStringLiteral("Notes about \"A\"\nsecond line");
    a->Save();
    // The window builds its own tree. The checks below expect it to start on the root, refuse
    // drags, and leave the probe registered as the application's category window.
    TfrmSubjectCategoryMnt window(*app);
    EXPECT_EQ(window.windowTitle(), QStringLiteral("Category Maintenance"));
    TWriterCatVTree& tree = *window.CategoryTree();
    EXPECT_EQ(tree.SelectedCategory().EcoId, root->ECO_ID);
    EXPECT_FALSE(tree.dragEnabled());
    EXPECT_NE(app->CategoryWindow, &tree);
    // Focusing A fills the read-only title and the description from the stored category.
    Focus(tree, QStringLiteral("A"));
    EXPECT_EQ(window.txtTitle->text(), QStringLiteral("A"));
    EXPECT_EQ(window.mmoDesc->toPlainText(), a->Description);
    EXPECT_TRUE(window.txtTitle->isReadOnly());
}

TEST_F(CategoryDialogs, DeleteRefusesTheRootAndSubtreesWithNotes) {
    // A1 gets a post and B a document, so the cases can show which kinds of item block a delete.
    AddItem<TPost>(*a1);
    AddItem<TDocument>(*b);
    TfrmSubjectCategoryMnt window(*app);
    TWriterCatVTree& tree = *window.CategoryTree();
    const QString referenced =
        QStringLiteral("Category can't be deleted because it is referenced by other records. "
                       "Please delete other records first.");
    // Each case focuses a node, answers the next box and names the category expected to vanish
    // (nullptr for none). The cases run in order on one window, so B is first refused with No and
    // only then deleted with Yes.
    const struct {
        QString focused;
        QMessageBox::StandardButton answer;
        QString message;
        TSubjectCategory* gone;
    } cases[] = {
        {QStringLiteral("My categories"), QMessageBox::Ok,
         QStringLiteral("Root category can't be deleted."), nullptr},
        // The note two levels down keeps A.
        {QStringLiteral("A"), QMessageBox::Ok, referenced, nullptr},
        {QStringLiteral("A1"), QMessageBox::Ok, referenced, nullptr},
        {QStringLiteral("B"), QMessageBox::No, QStringLiteral("你确认删除当前记录?\r\nB"), nullptr},
        // Documents do not keep a category.
        {QStringLiteral("B"), QMessageBox::Yes, QStringLiteral("你确认删除当前记录?\r\nB"),
         b.get()},
    };
    for (const auto& entry : cases) {
        Focus(tree, entry.focused);
        hooks::SetNextAnswer(entry.answer);
        window.BtnDelete->click();
        EXPECT_EQ(hooks::TakeMessages(), QStringList{entry.message}) << entry.focused.toStdString();
        // After every step all four categories are checked, so a refused delete that still removed
        // something would fail here.
        for (const TSubjectCategory* category : {root.get(), a.get(), a1.get(), b.get()}) {
            EXPECT_EQ(Stored(*category), category != entry.gone)
                << entry.focused.toStdString() << " " << category->Title.toStdString();
        }
    }
    // Only the final delete of B sends an event, and exactly one CategoryDeleted.
    EXPECT_EQ(probe.received, std::vector<QEvent::Type>{TCategoryChangeEvent::CategoryDeleted});
    // With B gone and A kept, the root's children in the tree are just A.
    EXPECT_EQ(ChildTitles(tree, root->ECO_ID), QStringList{QStringLiteral("A")});
    // The document keeps its category reference.
    EXPECT_EQ(Matches(QLatin1String("select 1 from Document where SubjectCategory = ") +
                      SqlQuote(b->ECO_ID)),
              1);
}

TEST_F(CategoryDialogs, DeletingACategoryLeavesItsSubCategoriesStored) {
    // No items here, so deleting A is only asked for confirmation.
    TfrmSubjectCategoryMnt window(*app);
    Focus(*window.CategoryTree(), QStringLiteral("A"));
    hooks::SetNextAnswer(QMessageBox::Yes);
    window.BtnDelete->click();
    EXPECT_EQ(hooks::TakeMessages(), QStringList{QStringLiteral("你确认删除当前记录?\r\nA")});
    EXPECT_FALSE(Stored(*a));
    // Only A's own row is removed. A1 keeps its row even though its parent is gone, and the root's
    // children become just B.
    EXPECT_TRUE(Stored(*a1));
    EXPECT_EQ(ChildTitles(*window.CategoryTree(), root->ECO_ID), QStringList{QStringLiteral("B")});
}

// ----------------------------------------------------------- add and edit

TEST_F(CategoryDialogs, SaveAndNewTwiceGivesTwoChildren) {
    TfrmSubjectCategoryMnt window(*app);
    TWriterCatVTree& tree = *window.CategoryTree();
    Focus(tree, QStringLiteral("A"));
    // Wired as a navigator would: no category node (adding), the focused A as parent and the
    // window's tree as target.
    TfrmSubCatAdd dialog(*app, &window);
    dialog.SetCategoryNode(nullptr);
    dialog.SetParentNode(&tree.SelectedCategory());
    dialog.SetTargetWindow(&tree);
    dialog.State = TCategoryEditState::Adding;
    dialog.show();
    EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Add Category"));
    EXPECT_EQ(dialog.EdtCategoryPath->text(), QStringLiteral("My categories --> A"));
    EXPECT_TRUE(dialog.BtnSaveNew->isVisible());
    // Titles with surrounding blanks, non-ASCII text and an apostrophe; the saved title is
    // trimmed, and the apostrophe has to survive SQL quoting.
    for (const QString& title : {QStringLiteral("Travel 旅行"), QStringLiteral("O'Brien's")}) {
        dialog.txtTitle->setText(QStringLiteral(" ") + title + QStringLiteral(" "));
        // Typed with a trailing blank; the stored description is trimmed to "about it".
        QTest::keyClicks(dialog.mmoDesc, QStringLiteral("about it "));
        // Save and New keeps the dialog open in the Adding state and empties both fields for the
        // next entry.
        dialog.BtnSaveNew->click();
        EXPECT_EQ(dialog.State, TCategoryEditState::Adding);
        EXPECT_TRUE(dialog.isVisible());
        EXPECT_EQ(dialog.txtTitle->text(), QString());
        EXPECT_EQ(dialog.mmoDesc->toPlainText(), QString());
    }
    // New children follow A1 in the order they were saved.
    EXPECT_EQ(ChildTitles(tree, a->ECO_ID),
              (QStringList{QStringLiteral("A1"), QStringLiteral("Travel 旅行"),
                           QStringLiteral("O'Brien's")}));
    // Each save sends one CategoryAdded to the registered probe.
    EXPECT_EQ(probe.received, (std::vector<QEvent::Type>{TCategoryChangeEvent::CategoryAdded,
                                                         TCategoryChangeEvent::CategoryAdded}));
    // The doubled quotes are SQL escaping for the apostrophes; owner and trimmed description are
    // stored with the title.
    EXPECT_EQ(Matches(QStringLiteral("select 1 from SubjectCategory where Title = 'O''Brien''s' "
                                     "and Description = 'about it' and Owner = 'member-1' "
                                     "and CategoryCode = ''")),
              1);
    // Cancel only hides the dialog; both categories are already saved.
    dialog.BtnCancel->click();
    EXPECT_FALSE(dialog.isVisible());
}

TEST_F(CategoryDialogs, BlankTitlesAreRefused) {
    TfrmSubCatAdd dialog(*app);
    // The parent is a node holding only A's ids, and no target window is set, so only the
    // registered probe could hear a change.
    MicroContentNode parent;
    parent.EcoId = a->ECO_ID;
    parent.UniqueId = a->UniqueID;
    dialog.SetParentNode(&parent);
    dialog.State = TCategoryEditState::Adding;
    dialog.show();
    const int before = Matches(QStringLiteral("select 1 from SubjectCategory"));
    // An empty title and an all-blank one are both refused, so blanks are trimmed before the
    // check.
    for (const QString& typed : {QString(), QStringLiteral("   ")}) {
        dialog.txtTitle->setText(typed);
        // Each refusal shows one box, which needs an answer queued before the click.
        hooks::SetNextAnswer(QMessageBox::Ok);
        dialog.BtnSave->click();
        EXPECT_EQ(hooks::TakeMessages(),
                  QStringList{QStringLiteral("Please input category title.")});
        EXPECT_TRUE(dialog.isVisible());
        EXPECT_EQ(dialog.State, TCategoryEditState::Adding);
    }
    // Neither attempt stores a row or sends an event.
    EXPECT_EQ(Matches(QStringLiteral("select 1 from SubjectCategory")), before);
    EXPECT_TRUE(probe.received.empty());
}

TEST_F(CategoryDialogs, AParentThatIsGoneLeavesTheNewCategoryBelowTheRoot) {
    // The parent's ids match no stored category: no path is shown, and the save still files the
    // new category under the member's root.
    MicroContentNode parent;
    parent.EcoId = QStringLiteral("deleted-meanwhile");
    parent.UniqueId = QStringLiteral("deleted-meanwhile");
    TfrmSubCatAdd dialog(*app);
    dialog.SetParentNode(&parent);
    dialog.State = TCategoryEditState::Adding;
    dialog.show();
    EXPECT_EQ(dialog.EdtCategoryPath->text(), QString());
    dialog.txtTitle->setText(QStringLiteral("Loose"));
    dialog.BtnSave->click();
    // Never a second top-level category that no tree shows.
    EXPECT_EQ(Matches(QStringLiteral("select 1 from SubjectCategory where Title = 'Loose' and "
                                     "Parent = %1")
                          .arg(SqlQuote(root->ECO_ID))),
              1);
}

TEST_F(CategoryDialogs, EditChangesTitleAndDescriptionButNotTheParent) {
    // A second probe as target, so the test can tell that both the target and the registered
    // category window are told of the edit.
    test::TCategoryProbe target;
    TfrmSubCatAdd dialog(*app);
    MicroContentNode node;
    node.EcoId = a1->ECO_ID;
    node.UniqueId = a1->UniqueID;
    MicroContentNode parent;
    parent.EcoId = a->ECO_ID;
    parent.UniqueId = a->UniqueID;
    // Editing needs both the node being edited and its parent; the path shows the parent's chain.
    dialog.SetCategoryNode(&node);
    dialog.SetParentNode(&parent);
    dialog.SetTargetWindow(&target);
    dialog.State = TCategoryEditState::Editing;
    dialog.show();
    EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Edt Category"));
    EXPECT_FALSE(dialog.BtnSaveNew->isVisible());
    EXPECT_EQ(dialog.txtTitle->text(), QStringLiteral("A1"));
    EXPECT_EQ(dialog.EdtCategoryPath->text(), QStringLiteral("My categories --> A"));
    dialog.txtTitle->setText(QStringLiteral("A one"));
    // Blanks around the description are trimmed on save, leaving "first".
    dialog.mmoDesc->setPlainText(QStringLiteral("  first  "));
    // A plain Save closes the dialog and sets State to Saved; the row keeps A as Parent.
    dialog.BtnSave->click();
    EXPECT_FALSE(dialog.isVisible());
    EXPECT_EQ(dialog.State, TCategoryEditState::Saved);
    EXPECT_EQ(Matches(QStringLiteral("select 1 from SubjectCategory where ECO_ID = %1 and "
                                     "Title = 'A one' and Description = 'first' and Parent = %2")
                          .arg(SqlQuote(a1->ECO_ID), SqlQuote(a->ECO_ID))),
              1);
    // Each of the two windows hears exactly one CategoryChanged.
    const std::vector<QEvent::Type> changed{TCategoryChangeEvent::CategoryChanged};
    EXPECT_EQ(probe.received, changed);
    EXPECT_EQ(target.received, changed);
}

// -------------------------------------------------------------- combo box

TEST_F(CategoryDialogs, ComboBoxIndentsEachLevelBelowItsParent) {
    // Another member's category, added without a parent, must not appear in this member's box.
    app->SubjectCategoryManager()->AddCategory(QStringLiteral("member-2"), nullptr,
                                               QStringLiteral("Not mine"));
    // Set up in this order: owner, change handling, clear, then Load.
    TSubjectCategoryComboBox box(*app);
    box.SetOwnerId(app->CurrentUserId);
    box.AttachChangeHandling();
    box.Clear();
    // Texts come back indented by level: the root has none, its children eight blanks,
    // grandchildren twelve.
    box.Load(QString(), 1);
    QStringList texts;
    for (int i = 0; i < box.count(); ++i) {
        texts << box.itemText(i);
    }
    EXPECT_EQ(texts, (QStringList{QStringLiteral("My categories"), QStringLiteral("        A"),
                                  QStringLiteral("            A1"), QStringLiteral("        B")}));
    // After loading, nothing is selected and no entry is shown.
    EXPECT_EQ(box.SelectedEntry(), nullptr);
    // Nothing chosen, nothing shown.
    EXPECT_EQ(box.currentIndex(), -1);

    // SelectByItemRow looks the entry up by the row's CategoryUid. A1's uid shows index 2, while
    // an unknown or empty uid gives -1 and no entry. The cases run in order, so the unknown uid
    // must also clear A1's earlier selection.
    const struct {
        const char* name;
        QString categoryUid;
        int shown;
        QString selected; // ECO_ID; "" for none
    } cases[] = {
        {"its category", a1->UniqueID, 2, a1->ECO_ID},
        {"a category that no longer exists", QStringLiteral("gone"), -1, QString()},
        {"no category", QString(), -1, QString()},
    };
    for (const auto& entry : cases) {
        MicroContentNode row;
        row.CategoryUid = entry.categoryUid;
        box.SelectByItemRow(&row);
        EXPECT_EQ(box.currentIndex(), entry.shown) << entry.name;
        const MicroContentNode* selected = box.SelectedEntry();
        EXPECT_EQ(selected != nullptr ? selected->EcoId : QString(), entry.selected) << entry.name;
    }

    // The user's choice selects its entry and finds its category.
    QSignalSpy changed(&box, &TSubjectCategoryComboBox::CategoryChanged);
    // Focus lets the key clicks reach the box.
    box.setFocus();
    // From no entry shown, two steps down reach A.
    QTest::keyClick(&box, Qt::Key_Down);
    QTest::keyClick(&box, Qt::Key_Down);
    // Each Down step changes the entry and emits CategoryChanged once, from -1 to 0 and then to 1,
    // which is A.
    EXPECT_EQ(changed.count(), 2);
    ASSERT_NE(box.SelectedEntry(), nullptr);
    EXPECT_EQ(box.SelectedEntry()->EcoId, a->ECO_ID);
    // Category() gives the stored category of the selected entry, here with title A.
    ASSERT_NE(box.Category(), nullptr);
    EXPECT_EQ(box.Category()->Title, QStringLiteral("A"));

    // Clear empties the items and forgets both the selected entry and its category.
    box.Clear();
    EXPECT_EQ(box.count(), 0);
    EXPECT_EQ(box.SelectedEntry(), nullptr);
    EXPECT_EQ(box.Category(), nullptr);
}
