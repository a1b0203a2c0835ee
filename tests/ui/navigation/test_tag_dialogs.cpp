/*
 * Tests the tag maintenance window and the tag selector frame by driving real widgets with mouse
 * clicks and typed keys over a fresh data home. The fixture tags items for the current member
 * through the tag manager and opens the window idle and shown. Results are read back from the Tag
 * table, the window's filtered list and the enabled state of its buttons. Message boxes go through
 * hooks: a test queues the next answer with SetNextAnswer before the click that raises a box, then
 * collects the shown texts with TakeMessages. The selector tests check that the checked rows and
 * the comma-joined text field stay in step both ways.
 */
#include "core/sql_text.h"
#include "managers/tag_manager.h"
#include "model/content_items.h"
#include "model/tags.h"
#include "services/tavlo_application.h"
#include "ui/navigation/tag_dialogs.h"
#include "ui/navigation/tag_list.h"
#include "ui/widgets/message_boxes.h"

#include "support/test_support.h"
#include "support/ui_support.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>

using namespace tavlo;
using namespace tavlo::ui;

namespace {

// These are the exact texts the window shows. Tests compare whole message lists against them, so
// any change of wording fails every case that uses one.
const QString kTitleRequired = QStringLiteral("Title required.");
const QString kSelectToEdit =
    QStringLiteral("Please select a tag to edit or click \"New Tag\" to add a tag.");
const QString kSelectToDelete = QStringLiteral("Please select a tag to delete.");
const QString kReferenced = QStringLiteral("Tag can't be deleted because it is referenced by "
                                           "other records. Please delete other records first.");

// A member over a fresh data home and the tag window opened as the
// openers do (state 2, shown).
class TagDialogs : public test::UiFixture {
protected:
    // Tagged, the tag manager lookups and the selector's owner all read this member id, so it must
    // be set before any test body runs.
    void Arrange() override { app->CurrentUserId = QStringLiteral("member-1"); }
    // The window is built over *app, so it is destroyed before the base fixture tears down.
    void TearDown() override {
        window.reset();
        UiFixture::TearDown();
    }

    // Each call replaces any earlier window. The state is set to Idle explicitly, and the test
    // waits for exposure so that visualRect in Choose returns real, laid-out geometry.
    TfrmTagMnt& Open() {
        window = std::make_unique<TfrmTagMnt>(*app);
        window->State = TTagMaintState::Idle;
        window->resize(600, 400);
        window->show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(window.get()));
        return *window;
    }
    // An item of the member tagged through the tag manager, as editors store it.
    template <class T> void Tagged(const QString& tags) {
        T item;
        item.SetFactory(app->Factory());
        item.Owner = app->CurrentUserId;
        item.Title = QStringLiteral("item");
        app->TagManager()->ProcessInputTags(tags, app->CurrentUserId, item);
        item.Save();
    }
    // Reads the Tag table directly, ordered by title, so it sees stored tags whether or not the
    // list shows them.
    QStringList StoredTitles() {
        QStringList titles;
        auto rows = app->ConnectionManager()->GetConnection()->Database().GetTable(
            "select title from Tag order by title");
        for (; !rows->AtEnd(); rows->MoveNext()) {
            titles << rows->ValueAsText(0);
        }
        return titles;
    }
    // Gives the titles in the order the list holds them; the "All Tags" row comes first, as the
    // tests below expect.
    QStringList Names() {
        QStringList names;
        for (const TagNode& node : window->TagList()->FilteredTags()) {
            names << node.Title;
        }
        return names;
    }
    // A click on the row of that name, as the user chooses it.
    void Choose(const QString& name) {
        TWriterTagVTree* list = window->TagList();
        // Assumes a title's position in FilteredTags equals its model row. A missing name gives
        // -1, which fails the assert and ends the helper before any click.
        const int row = static_cast<int>(Names().indexOf(name));
        ASSERT_GE(row, 0) << name.toStdString();
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {},
                          list->visualRect(list->model()->index(row, 0)).center());
    }
    // The flags are in the order add, delete, save, cancel. The defaulted equality lets EXPECT_EQ
    // compare all four at once.
    struct TButtons {
        bool add, remove, save, cancel;
        bool operator==(const TButtons&) const = default;
    };
    TButtons Buttons() const {
        return {window->BtnAdd->isEnabled(), window->BtnDelete->isEnabled(),
                window->BtnSave->isEnabled(), window->BtnCancel->isEnabled()};
    }

    std::unique_ptr<TfrmTagMnt> window;
};

} // namespace

TEST_F(TagDialogs, ButtonsFollowTheState) {
    Tagged<TPost>(QStringLiteral("work"));
    TfrmTagMnt& dialog = Open();
    EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Tag Maintenance"));
    // In idle, only add and delete are enabled; while editing, only save and cancel are.
    const TButtons idle{true, true, false, false};
    const TButtons editing{false, false, true, true};
    EXPECT_EQ(Buttons(), idle);

    // Choosing a row switches to Renaming and fills the field, but the buttons stay idle until the
    // text actually changes.
    Choose(QStringLiteral("work"));
    EXPECT_EQ(dialog.State, TTagMaintState::Renaming);
    EXPECT_EQ(dialog.txtTitle->text(), QStringLiteral("work"));
    EXPECT_EQ(Buttons(), idle); // until the name is edited
    QTest::keyClicks(dialog.txtTitle, QStringLiteral("s"));
    EXPECT_EQ(Buttons(), editing);

    // Cancel returns the window to Idle without saving, yet leaves the edited text "works" in the
    // field.
    dialog.BtnCancel->click();
    EXPECT_EQ(dialog.State, TTagMaintState::Idle);
    EXPECT_EQ(Buttons(), idle);
    EXPECT_EQ(dialog.txtTitle->text(), QStringLiteral("works"));

    dialog.BtnAdd->click();
    EXPECT_EQ(dialog.State, TTagMaintState::NewTag);
    EXPECT_EQ(dialog.txtTitle->text(), QString());
    EXPECT_EQ(Buttons(), editing);
    QTest::keyClicks(dialog.txtTitle, QStringLiteral("x"));
    EXPECT_EQ(dialog.State, TTagMaintState::NewTag); // a new tag stays new while typed
    // Close stays usable while a new tag is being typed.
    EXPECT_TRUE(dialog.BtnClose->isEnabled());
}

TEST_F(TagDialogs, NewTagKeepsTheCaseTypedAndRenameKeepsTheTag) {
    Tagged<TPost>(QStringLiteral("work"));
    TfrmTagMnt& dialog = Open();
    dialog.BtnAdd->click();
    // The surrounding blanks are trimmed but the case is kept, so the stored title is "Travel
    // 2012". The new tag is also linked to the member, as the FindMemberTag check confirms.
    QTest::keyClicks(dialog.txtTitle, QStringLiteral("  Travel 2012 "));
    dialog.BtnSave->click();
    EXPECT_EQ(dialog.State, TTagMaintState::Idle);
    EXPECT_EQ(StoredTitles(), (QStringList{QStringLiteral("Travel 2012"), QStringLiteral("work")}));
    EXPECT_EQ(Names(), (QStringList{QStringLiteral("All Tags"), QStringLiteral("Travel 2012"),
                                    QStringLiteral("work")}));
    auto created = app->TagManager()->FindTag({.title = QStringLiteral("Travel 2012")});
    ASSERT_TRUE(created);
    EXPECT_TRUE(app->TagManager()->FindMemberTag(app->CurrentUserId, created->ECO_ID));

    // The tag is looked up before the rename so that its UniqueID can prove the rename changed
    // this same record rather than adding a new one.
    auto work = app->TagManager()->FindTag({.title = QStringLiteral("work")});
    Choose(QStringLiteral("work"));
    dialog.txtTitle->clear();
    QTest::keyClicks(dialog.txtTitle, QStringLiteral("Work Trip"));
    dialog.BtnSave->click();
    EXPECT_EQ(StoredTitles(),
              (QStringList{QStringLiteral("Travel 2012"), QStringLiteral("Work Trip")}));
    auto renamed = app->TagManager()->FindTag({.uniqueId = work->UniqueID});
    ASSERT_TRUE(renamed);
    EXPECT_EQ(renamed->Title, QStringLiteral("Work Trip"));
    EXPECT_EQ(dialog.State, TTagMaintState::Idle);
}

TEST_F(TagDialogs, SaveRefusesBlankNamesAndRenamesNoStoredTagWithoutOne) {
    Tagged<TPost>(QStringLiteral("work"));
    TfrmTagMnt& dialog = Open();
    const struct {
        const char* name;
        TTagMaintState state;
        QString choose; // the row chosen first; "" for none
        QString typed;
        QString message;
    } cases[] = {
        {"empty new name", TTagMaintState::NewTag, QString(), QString(), kTitleRequired},
        // Blanks would store a tag that no list shows.
        {"blank new name", TTagMaintState::NewTag, QString(), QStringLiteral("   "),
         kTitleRequired},
        {"blank rename", TTagMaintState::Renaming, QStringLiteral("work"), QStringLiteral("  "),
         kTitleRequired},
        {"rename without a row", TTagMaintState::Renaming, QString(), QStringLiteral("other"),
         kSelectToEdit},
        {"rename All Tags", TTagMaintState::Renaming, QStringLiteral("All Tags"),
         QStringLiteral("other"), kSelectToEdit},
    };
    // Load clears the focused row, so each case starts from nothing chosen. A case then chooses
    // its row or clicks Add. State is forced only after typing, so Save runs in exactly the state
    // the case names, whatever the typing switched it to.
    for (const auto& entry : cases) {
        dialog.TagList()->Load(); // no row focused
        if (!entry.choose.isEmpty()) {
            Choose(entry.choose);
        } else if (entry.state == TTagMaintState::NewTag) {
            dialog.BtnAdd->click();
        }
        dialog.txtTitle->clear();
        QTest::keyClicks(dialog.txtTitle, entry.typed);
        dialog.State = entry.state;
        // Ok dismisses the single message box each case expects.
        hooks::SetNextAnswer(QMessageBox::Ok);
        dialog.BtnSave->click();
        EXPECT_EQ(hooks::TakeMessages(), QStringList{entry.message}) << entry.name;
        // A refused save stores nothing and keeps the state, so the user can correct the name and
        // save again.
        EXPECT_EQ(StoredTitles(), QStringList{QStringLiteral("work")}) << entry.name;
        EXPECT_EQ(dialog.State, entry.state) << entry.name;
    }
}

// Tags on posts, documents and videos are refused as referenced. The tag on the clip is deletable,
// but only after the user confirms.
TEST_F(TagDialogs, DeleteRefusesTagsOfTheSixListsAndAsksForOthers) {
    Tagged<TPost>(QStringLiteral("in post"));
    Tagged<TDocument>(QStringLiteral("in doc"));
    Tagged<TVideo>(QStringLiteral("in video"));
    Tagged<TClip>(QStringLiteral("in clip"));
    TfrmTagMnt& dialog = Open();
    const struct {
        QString tag;                        // "" for no row
        QMessageBox::StandardButton answer; // NoButton: no question
        QString message;
        bool deleted;
    } cases[] = {
        {QString(), QMessageBox::NoButton, kSelectToDelete, false},
        {QStringLiteral("All Tags"), QMessageBox::NoButton, kSelectToDelete, false},
        {QStringLiteral("in post"), QMessageBox::NoButton, kReferenced, false},
        {QStringLiteral("in doc"), QMessageBox::NoButton, kReferenced, false},
        {QStringLiteral("in video"), QMessageBox::NoButton, kReferenced, false},
        // Clips are not among the lists that keep a tag.
        {QStringLiteral("in clip"), QMessageBox::No, QStringLiteral("你确认删除当前记录?in clip"),
         false},
        {QStringLiteral("in clip"), QMessageBox::Yes, QStringLiteral("你确认删除当前记录?in clip"),
         true},
    };
    for (const auto& entry : cases) {
        dialog.TagList()->Load();
        if (!entry.tag.isEmpty()) {
            Choose(entry.tag);
        }
        // NoButton cases expect only an information box, which Ok closes. The other cases answer
        // the delete question itself.
        hooks::SetNextAnswer(entry.answer == QMessageBox::NoButton ? QMessageBox::Ok
                                                                   : entry.answer);
        dialog.BtnDelete->click();
        EXPECT_EQ(hooks::TakeMessages(), QStringList{entry.message}) << entry.tag.toStdString();
        // There are four tags until the Yes case deletes "in clip", which leaves 3. The No case
        // before it keeps all four.
        EXPECT_EQ(StoredTitles().contains(QStringLiteral("in clip")), !entry.deleted);
        EXPECT_EQ(StoredTitles().size(), entry.deleted ? 3 : 4);
    }
    // The deleted tag leaves the list too, and no row stays focused.
    EXPECT_FALSE(Names().contains(QStringLiteral("in clip")));
    EXPECT_EQ(dialog.TagList()->FocusedTag(), nullptr);
}

TEST_F(TagDialogs, SelectorPutsTheCheckedNamesInPlaceOfTheTypedText) {
    const QString longA(50, QLatin1Char('a'));
    const QString longB(50, QLatin1Char('b'));
    const QString longC(50, QLatin1Char('c'));
    Tagged<TPost>(QStringLiteral("pear, zeta, apple, ") + longA + QLatin1Char(',') + longB +
                  QLatin1Char(',') + longC);
    TframeTagSelector selector(*app);
    selector.SetOwnerId(app->CurrentUserId);
    selector.SetCheckedTagsText(QStringLiteral("pear"));
    selector.Load();
    // Text longer than 120 characters does not fit the field. The long names below are used to
    // test that limit.
    EXPECT_EQ(selector.EdtSelection->maxLength(), 120);
    // The filter label is hidden relative to the selector, even though the selector itself is
    // never shown.
    EXPECT_FALSE(selector.LblFilter->isVisibleTo(&selector));
    QAbstractItemModel& model = *selector.TagList()->model();
    // Sets the check state of the row whose display text matches. It returns false if no row has
    // that name or if setData refuses the change.
    auto check = [&](const QString& name, Qt::CheckState state) {
        for (int row = 0; row < model.rowCount(); ++row) {
            if (model.index(row, 0).data().toString() == name) {
                return model.setData(model.index(row, 0), state, Qt::CheckStateRole);
            }
        }
        return false;
    };
    // The editor shows the item's text, and the user types more.
    selector.EdtSelection->setText(QStringLiteral("pear"));
    QTest::keyClicks(selector.EdtSelection, QStringLiteral(", typed by hand"));

    const struct {
        QString name;
        Qt::CheckState state;
        QString text;
    } steps[] = {
        {QStringLiteral("zeta"), Qt::Checked, QStringLiteral("pear,zeta")},
        {QStringLiteral("pear"), Qt::Unchecked, QStringLiteral("zeta")},
        {QStringLiteral("apple"), Qt::Checked, QStringLiteral("zeta,apple")},
        {longA, Qt::Checked, QStringLiteral("zeta,apple,") + longA},
        {longB, Qt::Checked, QStringLiteral("zeta,apple,") + longA + QLatin1Char(',') + longB},
        {longC, Qt::Checked, QStringLiteral("zeta,apple,") + longA + QLatin1Char(',') + longB},
        {longA, Qt::Unchecked, QStringLiteral("zeta,apple,") + longB + QLatin1Char(',') + longC},
    };
    for (const auto& step : steps) {
        EXPECT_TRUE(check(step.name, step.state)) << step.name.toStdString();
        // Never a name cut in half when the names do not fit.
        EXPECT_EQ(selector.EdtSelection->text(), step.text) << step.name.toStdString();
    }

    // Filtering keeps what is checked, shown or not.
    QTest::keyClicks(selector.EdtFilter, QStringLiteral(" ZE"));
    // The leading blank is dropped from the filter string. The model then holds two rows, and the
    // second is still checked.
    EXPECT_EQ(selector.TagList()->FilterString, QStringLiteral("ZE"));
    ASSERT_EQ(model.rowCount(), 2);
    EXPECT_EQ(model.index(1, 0).data(Qt::CheckStateRole).toInt(), Qt::Checked);
    // Four rows stay checked even when the filter hides some of them: zeta, apple, longB and
    // longC.
    EXPECT_EQ(selector.TagList()->CheckedTagIds().size(), 4);
    // Unchecking a shown row rebuilds the text from every checked row, hidden ones included: 6 +
    // 50 + 1 + 50 = 107 characters.
    EXPECT_TRUE(check(QStringLiteral("zeta"), Qt::Unchecked));
    EXPECT_EQ(selector.EdtSelection->text(),
              QStringLiteral("apple,") + longB + QLatin1Char(',') + longC);
}

TEST_F(TagDialogs, TypingTheTagTextTicksTheTagsItNames) {
    Tagged<TPost>(QStringLiteral("pear, zeta, apple"));
    TframeTagSelector selector(*app);
    selector.SetOwnerId(app->CurrentUserId);
    selector.Load();
    QAbstractItemModel& model = *selector.TagList()->model();
    // The names are sorted so the comparison ignores row order.
    const auto ticked = [&model] {
        QStringList names;
        for (int row = 0; row < model.rowCount(); ++row) {
            if (model.index(row, 0).data(Qt::CheckStateRole).toInt() == Qt::Checked) {
                names << model.index(row, 0).data().toString();
            }
        }
        names.sort();
        return names;
    };
    const struct {
        const char* typed;
        QStringList ticked;
    } cases[] = {
        {"pear", test::Strings({"pear"})},
        {"pear, ZETA", test::Strings({"pear", "zeta"})},          // any case
        {"pear; zeta| new one", test::Strings({"pear", "zeta"})}, // a new name ticks nothing
        {"zeta", test::Strings({"zeta"})},                        // an erased name is unticked
        {"", {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        // The field is cleared by key input, as a user would clear it, before each case is typed.
        selector.EdtSelection->selectAll();
        QTest::keyClick(selector.EdtSelection, Qt::Key_Delete);
        QTest::keyClicks(selector.EdtSelection, QString::fromUtf8(c.typed));
        EXPECT_EQ(ticked(), c.ticked);
        // Typing never rewrites what is typed.
        EXPECT_EQ(selector.EdtSelection->text(), QString::fromUtf8(c.typed));
    }
    // Ticking after typing fills the field with the ticked names.
    QTest::keyClicks(selector.EdtSelection, QStringLiteral("zeta"));
    for (int row = 0; row < model.rowCount(); ++row) {
        if (model.index(row, 0).data().toString() == QLatin1String("apple")) {
            model.setData(model.index(row, 0), Qt::Checked, Qt::CheckStateRole);
        }
    }
    EXPECT_EQ(selector.EdtSelection->text(), QStringLiteral("zeta,apple"));
}
