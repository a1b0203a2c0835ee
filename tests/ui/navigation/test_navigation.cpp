/*
 * Tests the navigation widgets. It covers the drag format that carries item rows, the member's tag
 * list with filtering, sorting and check boxes, and the category tree with its loading, change
 * messages and drop rules. It also covers the navigator frames that host the tree and the tag
 * list, and the host category tree with its single check mark. The Navigation fixture gives each
 * test a member and its root category. Helpers add categories, items and tags through the
 * application's factory and read single values back with SQL. Drops go through TDropTree, calling
 * the tree's handlers in the order enter, move, drop, because no real drag is running.
 */
#include "blog/blog_service.h"
#include "core/sql_text.h"
#include "managers/category_manager.h"
#include "managers/tag_manager.h"
#include "model/categories.h"
#include "model/content_items.h"
#include "model/tags.h"
#include "services/tavlo_application.h"
#include "ui/navigation/category_dialogs.h"
#include "ui/navigation/category_events.h"
#include "ui/navigation/category_tree.h"
#include "ui/navigation/host_category_tree.h"
#include "ui/navigation/item_drag.h"
#include "ui/navigation/navigator_frames.h"
#include "ui/navigation/tag_list.h"
#include "ui/widgets/message_boxes.h"

#include "support/test_support.h"
#include "support/ui_support.h"

#include <QAction>
#include <QDataStream>
#include <QHeaderView>
#include <QLineEdit>
#include <QMenu>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QToolButton>
#include <QTreeWidget>

#include <gtest/gtest.h>

#include <memory>
#include <ostream>
#include <vector>

using namespace tavlo;
using namespace tavlo::ui;

namespace {

// A member over a fresh data home, with the root category "My categories".
class Navigation : public test::UiFixture {
protected:
    // Each test starts with the current member and the root category from GetMemberRootCategory;
    // everything else is added by the test itself.
    void Arrange() override {
        app->CurrentUserId = QStringLiteral("member-1");
        root = app->SubjectCategoryManager()->GetMemberRootCategory(app->CurrentUserId);
    }

    QString Query(const QString& sql) {
        auto rows = Db().GetTable(sql.toUtf8());
        return rows->RowCount() > 0 ? rows->ValueAsText(0) : QStringLiteral("<none>");
    }
    // A category of the member below the parent (the root when none).
    std::unique_ptr<TSubjectCategory> AddCategory(const QString& title,
                                                  const TSubjectCategory* parent = nullptr) {
        // A null parent means the root, so AddCategory(title) adds a top-level category of the
        // member.
        return app->SubjectCategoryManager()->AddCategory(
            app->CurrentUserId, parent != nullptr ? parent : root.get(), title);
    }
    // Returns the saved item so tests keep its ECO_ID and UniqueID for later queries and drag
    // rows.
    template <class T> std::unique_ptr<T> AddItem(const QString& title, const QString& category) {
        auto item = std::make_unique<T>();
        item->SetFactory(app->Factory());
        item->Owner = app->CurrentUserId;
        item->Title = title;
        item->SubjectCategory = category;
        item->Save();
        return item;
    }
    // A tag of the member with its last use.
    QString AddTag(const QString& title, const QDateTime& lastUsed) {
        TTag tag;
        tag.SetFactory(app->Factory());
        tag.Title = title;
        tag.LastUsed = lastUsed;
        tag.Save();
        TMemberTag memberTag;
        memberTag.SetFactory(app->Factory());
        memberTag.Owner = app->CurrentUserId;
        memberTag.Tag = tag.ECO_ID;
        memberTag.Save();
        return tag.UniqueID;
    }
    // The table name goes into the statement unquoted, so only the fixed table names used by these
    // tests belong there.
    QString CategoryOf(const char* table, const QString& ecoId) {
        return Query(QStringLiteral("select SubjectCategory from %1 where ECO_ID = %2")
                         .arg(QLatin1String(table), SqlQuote(ecoId)));
    }
    QString ParentOf(const TSubjectCategory& category) {
        return Query(QLatin1String("select Parent from SubjectCategory where ECO_ID = ") +
                     SqlQuote(category.ECO_ID));
    }

    std::unique_ptr<TSubjectCategory> root;
};

// "title" per node, indented by two blanks a level, parents first.
QStringList Outline(const TCategoryTreeModel& model) {
    QStringList lines;
    for (int id : model.PreOrder()) {
        lines << QString(model.Level(id) * 2, QLatin1Char(' ')) + model.NodeAt(id).Row.Title;
    }
    return lines;
}

// Id of the first node with that title, or -1, which callers check with ASSERT_GE or pass to Drop
// as empty space.
int NodeTitled(const TCategoryTreeModel& model, const QString& title) {
    for (int id = 0; id < model.NodeCount(); ++id) {
        if (model.NodeAt(id).Row.Title == title) {
            return id;
        }
    }
    return -1;
}

// Reads only top-level rows, which is what the flat tag lists hold.
QStringList Column(const QAbstractItemModel& model, int column) {
    QStringList texts;
    for (int row = 0; row < model.rowCount(); ++row) {
        texts << model.index(row, column).data().toString();
    }
    return texts;
}

// Mouse clicks and visualRect need a shown, exposed widget, and the fixed size leaves room below
// the rows. A failed ASSERT here returns only from this helper, not from the test.
void ShowAndWait(QWidget& widget) {
    widget.resize(400, 500);
    widget.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&widget));
}

// The tree with its drag handlers in reach: outside a running drag Qt
// delivers no drop events, so the tests call the handlers themselves.
class TDropTree : public TWriterCatVTree {
public:
    using TWriterCatVTree::dragEnterEvent;
    using TWriterCatVTree::dragMoveEvent;
    using TWriterCatVTree::dropEvent;
    using TWriterCatVTree::TWriterCatVTree;
};

// What each stage of a simulated drop accepted, plus the action the drop ended with; IgnoreAction
// stays when the drop sets none.
struct TDropOutcome {
    bool entered = false;
    bool moveAccepted = false;
    bool accepted = false;
    Qt::DropAction action = Qt::IgnoreAction;
};

// Drags the data over the node (empty space for -1) and drops it there.
TDropOutcome Drop(TDropTree& tree, const QMimeData& data, int node) {
    // Empty space is a point two pixels above the viewport's bottom edge, assumed to lie below the
    // last row.
    QPoint pos(5, tree.viewport()->height() - 2);
    if (node >= 0) {
        // The node's row must be visible, so callers expand the tree before dropping.
        pos = tree.visualRect(tree.Model()->IndexOf(node)).center();
    }
    TDropOutcome outcome;
    // Offering both move and copy lets the tree choose; accepted re-filings end as MoveAction.
    const Qt::DropActions actions = Qt::MoveAction | Qt::CopyAction;
    // Enter, move and drop share one position, and each acceptance is kept apart, because a tree
    // can accept entering and still refuse the spot.
    QDragEnterEvent enter(pos, actions, &data, Qt::LeftButton, Qt::NoModifier);
    tree.dragEnterEvent(&enter);
    outcome.entered = enter.isAccepted();
    QDragMoveEvent move(pos, actions, &data, Qt::LeftButton, Qt::NoModifier);
    tree.dragMoveEvent(&move);
    outcome.moveAccepted = move.isAccepted();
    QDropEvent drop(QPointF(pos), actions, &data, Qt::LeftButton, Qt::NoModifier);
    tree.dropEvent(&drop);
    outcome.accepted = drop.isAccepted();
    outcome.action = drop.dropAction();
    return outcome;
}

} // namespace

// ------------------------------------------------------------ drag format

TEST(ItemDrag, RowsTravelWithTheirSourceAndMalformedDataIsRefused) {
    MicroContentNode post;
    post.Kind = nkNote;
    // A quote in the id and non-ASCII text with double quotes in the title check that text
    // survives the round trip unchanged.
    post.EcoId = QStringLiteral("e'1");
    post.UniqueId = QStringLiteral("u1");
    post.Title = QStringLiteral("笔记 \"one\"");
    MicroContentNode doc;
    doc.Kind = nkDocument;
    doc.EcoId = QStringLiteral("e2");
    std::unique_ptr<QMimeData> data(MakeItemDrag(QStringLiteral("TBlogVirtualTree"), {post, doc}));
    const auto read = ReadItemDrag(data.get());
    ASSERT_TRUE(read);
    // The source name was written in mixed case and is matched here in lower case, so IsDragFrom
    // ignores case.
    EXPECT_TRUE(IsDragFrom(*read, QStringLiteral("tblogvirtualtree")));
    ASSERT_EQ(read->Rows.size(), 2U);
    EXPECT_EQ(read->Rows[0].Kind, nkNote);
    EXPECT_EQ(read->Rows[0].EcoId, post.EcoId);
    EXPECT_EQ(read->Rows[0].UniqueId, post.UniqueId);
    EXPECT_EQ(read->Rows[0].Title, post.Title);
    EXPECT_EQ(read->Rows[1].Kind, nkDocument);

    // The well-formed bytes, used below as the base for the damaged variants.
    const QByteArray good = data->data(QLatin1String(kItemRowsMimeType));
    QByteArray hugeCount;
    {
        // A leading byte, the source name and a row count of 0xFFFFFFFF with no row data after it;
        // the reader has to refuse it instead of reading that many rows.
        QDataStream out(&hugeCount, QIODevice::WriteOnly);
        out << quint8(1) << QStringLiteral("TBlogVirtualTree") << quint32(0xFFFFFFFF);
    }
    // Each entry must make ReadItemDrag return nothing: empty data, three bytes cut off, one byte
    // added, a changed first byte, or the absurd count.
    const struct {
        const char* name;
        QByteArray bytes;
    } malformed[] = {
        {"empty", QByteArray()},         {"cut short", good.left(good.size() - 3)},
        {"trailing bytes", good + "x"},  {"other version", QByteArray(1, '\x07') + good.mid(1)},
        {"absurd row count", hugeCount},
    };
    for (const auto& entry : malformed) {
        QMimeData bad;
        bad.setData(QLatin1String(kItemRowsMimeType), entry.bytes);
        EXPECT_FALSE(ReadItemDrag(&bad)) << entry.name;
    }
    // Data without the item format, and a null pointer, also give nothing.
    QMimeData text;
    text.setText(QStringLiteral("plain"));
    EXPECT_FALSE(ReadItemDrag(&text));
    EXPECT_FALSE(ReadItemDrag(nullptr));
}

// ------------------------------------------------------------- tag list

TEST_F(Navigation, TagListShowsAllTagsFirstAndFiltersByTitle) {
    const QDateTime day(QDate(2012, 3, 4), QTime(10, 0));
    AddTag(QStringLiteral("banana"), day);
    AddTag(QStringLiteral("Apple"), day);
    AddTag(QStringLiteral("苹果派"), day);
    // A title holding SQL wildcard characters, so the filter "%_" can show they are matched
    // literally.
    AddTag(QStringLiteral("50%_off"), day);
    // Another member's tag is not listed.
    TTag foreign;
    foreign.SetFactory(app->Factory());
    foreign.Title = QStringLiteral("bandana");
    foreign.Save();

    TWriterTagVTree list(*app);
    list.OwnerEcoId = app->CurrentUserId;
    // The filter is a case-insensitive substring match on titles, non-ASCII included. All Tags
    // heads the list in every case, even when nothing else matches. Without a filter, titles are
    // in case-sensitive character order, not in the order they were added.
    const struct {
        QString filter;
        QStringList names;
    } cases[] = {
        {QString(),
         {QStringLiteral("All Tags"), QStringLiteral("50%_off"), QStringLiteral("Apple"),
          QStringLiteral("banana"), QStringLiteral("苹果派")}},
        {QStringLiteral("AN"), {QStringLiteral("All Tags"), QStringLiteral("banana")}},
        {QStringLiteral("苹果"), {QStringLiteral("All Tags"), QStringLiteral("苹果派")}},
        {QStringLiteral("%_"), {QStringLiteral("All Tags"), QStringLiteral("50%_off")}},
        {QStringLiteral("none"), {QStringLiteral("All Tags")}},
    };
    for (const auto& entry : cases) {
        list.FilterString = entry.filter;
        list.Load();
        EXPECT_EQ(Column(*list.model(), 0), entry.names) << entry.filter.toStdString();
        // AllTags keeps all four of the member's tags whatever the filter shows.
        EXPECT_EQ(list.AllTags().size(), 4U);
    }
    // The front entry of FilteredTags is the All Tags entry; the test pins its EcoId and a
    // LastUsed without milliseconds.
    const TagNode& all = list.FilteredTags().front();
    EXPECT_TRUE(TTagListModel::IsAllTagsEntry(all));
    EXPECT_EQ(all.EcoId, QStringLiteral("99"));
    EXPECT_EQ(all.LastUsed.time().msec(), 0);
    EXPECT_EQ(list.model()->headerData(0, Qt::Horizontal).toString(), QStringLiteral("Name"));
    EXPECT_EQ(list.model()->headerData(1, Qt::Horizontal).toString(),
              QStringLiteral("Latest Used"));
}

// The latest list is built from TLatestUsedTag rows. A tag with no such row, or with only another
// member's, is left out, and the most recent use comes first.
TEST_F(Navigation, LatestTagListShowsTheMembersLatestUseFirst) {
    const QDateTime day(QDate(2012, 3, 4), QTime(10, 0));
    const struct {
        QString title;
        QString owner; // of the latest-use row; "" for none
        QDateTime used;
    } tags[] = {
        {QStringLiteral("old"), QStringLiteral("member-1"), day},
        {QStringLiteral("never"), QString(), day},
        {QStringLiteral("recent"), QStringLiteral("member-1"), day.addDays(3)},
        {QStringLiteral("others"), QStringLiteral("member-2"), day.addDays(5)},
    };
    for (const auto& entry : tags) {
        TTag tag;
        tag.SetFactory(app->Factory());
        tag.Title = entry.title;
        tag.Save();
        if (!entry.owner.isEmpty()) {
            TLatestUsedTag latest;
            latest.SetFactory(app->Factory());
            latest.Owner = entry.owner;
            latest.Tag = tag.ECO_ID;
            latest.Modified = entry.used;
            latest.Save();
        }
    }
    TWriterTagVTree list(*app);
    list.OwnerEcoId = app->CurrentUserId;
    list.ListType = TListType::Latest;
    list.Load();
    EXPECT_EQ(
        Column(*list.model(), 0),
        (QStringList{QStringLiteral("All Tags"), QStringLiteral("recent"), QStringLiteral("old")}));
    // The date column shows the latest use with seconds, in year-month-day order.
    EXPECT_EQ(list.model()->index(1, 1).data().toString(), QStringLiteral("2012-03-07 10:00:00"));
    // The filter applies to the latest list too, ignoring case.
    list.FilterString = QStringLiteral("OL");
    list.Load();
    EXPECT_EQ(Column(*list.model(), 0),
              (QStringList{QStringLiteral("All Tags"), QStringLiteral("old")}));
}

TEST_F(Navigation, TagListSortsByNameIgnoringCaseOrByDateNewestFirst) {
    AddTag(QStringLiteral("beta"), QDateTime(QDate(2012, 1, 1), QTime(8, 0)));
    AddTag(QStringLiteral("Alpha"), QDateTime(QDate(2011, 5, 1), QTime(8, 0)));
    AddTag(QStringLiteral("gamma"), QDateTime(QDate(2013, 2, 1), QTime(9, 30, 5)));
    // Delta has no date, which decides where it goes when sorted by date.
    AddTag(QStringLiteral("Delta"), QDateTime());
    TWriterTagVTree list(*app);
    list.OwnerEcoId = app->CurrentUserId;
    list.Load();
    ShowAndWait(list);
    // Stored order until a header is clicked.
    EXPECT_EQ(
        Column(*list.model(), 0),
        (QStringList{QStringLiteral("All Tags"), QStringLiteral("Alpha"), QStringLiteral("Delta"),
                     QStringLiteral("beta"), QStringLiteral("gamma")}));
    EXPECT_EQ(list.model()->index(4, 1).data().toString(), QStringLiteral("2013-02-01 09:30:05"));

    // Clicking the date header sorts newest first, with the undated Delta last. Clicking the name
    // header then sorts ignoring case. All Tags stays on top either way.
    const struct {
        int section;
        QStringList names;
    } clicks[] = {
        {1,
         {QStringLiteral("All Tags"), QStringLiteral("gamma"), QStringLiteral("beta"),
          QStringLiteral("Alpha"), QStringLiteral("Delta")}},
        {0,
         {QStringLiteral("All Tags"), QStringLiteral("Alpha"), QStringLiteral("beta"),
          QStringLiteral("Delta"), QStringLiteral("gamma")}},
    };
    for (const auto& click : clicks) {
        QHeaderView* header = list.header();
        // Ten pixels into the section and halfway down the header, so the click lands on that
        // section.
        const QPoint at(header->sectionViewportPosition(click.section) + 10, header->height() / 2);
        QTest::mouseClick(header->viewport(), Qt::LeftButton, {}, at);
        EXPECT_EQ(Column(*list.model(), 0), click.names) << click.section;
    }
    // A reload keeps the chosen order.
    list.Load();
    EXPECT_EQ(Column(*list.model(), 0), clicks[1].names);
}

TEST_F(Navigation, CheckedTagStringHoldsEveryCheckedNameOnce) {
    const QDateTime day(QDate(2012, 3, 4), QTime(10, 0));
    AddTag(QStringLiteral("art"), day);
    AddTag(QStringLiteral("party"), day);
    AddTag(QStringLiteral("work"), day);
    TWriterTagVTree list(*app);
    list.OwnerEcoId = app->CurrentUserId;
    list.SetCheckBoxes(true);
    QSignalSpy checked(&list, &TWriterTagVTree::TagsChecked);
    // Finds the row by its text in column 0; a missing name gives an invalid index.
    auto row = [&](const QString& name) {
        const QStringList names = Column(*list.model(), 0);
        return list.model()->index(static_cast<int>(names.indexOf(name)), 0);
    };
    auto isChecked = [&](const QString& name) {
        return row(name).data(Qt::CheckStateRole).toInt() == Qt::Checked;
    };

    // Only whole names start checked: "party" does not check "art".
    list.CheckedTagString = QStringLiteral("PARTY；unknown");
    list.Load();
    EXPECT_TRUE(isChecked(QStringLiteral("party")));
    EXPECT_FALSE(isChecked(QStringLiteral("art")));
    EXPECT_FALSE(isChecked(QStringLiteral("work")));
    // The All Tags row offers no check box.
    EXPECT_FALSE(row(QStringLiteral("All Tags")).flags() & Qt::ItemIsUserCheckable);

    // Each check appends the name after a comma, each uncheck removes it, and checking again puts
    // the name at the end. Every change emits TagsChecked exactly once.
    const struct {
        const char* name;
        Qt::CheckState state;
        QString text;
    } steps[] = {
        // A name inside another one is a tag of its own.
        {"art", Qt::Checked, QStringLiteral("party,art")},
        {"work", Qt::Checked, QStringLiteral("party,art,work")},
        {"party", Qt::Unchecked, QStringLiteral("art,work")},
        {"party", Qt::Checked, QStringLiteral("art,work,party")},
    };
    int emitted = 0;
    for (const auto& step : steps) {
        EXPECT_TRUE(
            list.model()->setData(row(QLatin1String(step.name)), step.state, Qt::CheckStateRole));
        EXPECT_EQ(list.CheckedTagString, step.text) << step.name;
        EXPECT_EQ(checked.count(), ++emitted);
    }
    // A reload under a filter keeps the hidden tags checked.
    list.FilterString = QStringLiteral("wo");
    list.Load();
    EXPECT_TRUE(isChecked(QStringLiteral("work")));
    EXPECT_EQ(list.CheckedTagIds().size(), 3);
}

// ----------------------------------------------------------- category tree

TEST_F(Navigation, CategoryTreeShowsTheRootSelectedWithChildrenByParent) {
    auto a = AddCategory(QStringLiteral("A"));
    auto b = AddCategory(QStringLiteral("B"));
    AddCategory(QStringLiteral("A1"), a.get());
    AddCategory(QStringLiteral("B1"), b.get());
    // Another member's category must not appear in this member's tree.
    app->SubjectCategoryManager()->AddCategory(QStringLiteral("member-2"), nullptr,
                                               QStringLiteral("Not mine"));

    TWriterCatVTree tree(*app);
    tree.Load();
    EXPECT_EQ(
        Outline(*tree.Model()),
        (QStringList{QStringLiteral("My categories"), QStringLiteral("  A"),
                     QStringLiteral("    A1"), QStringLiteral("  B"), QStringLiteral("    B1")}));
    ASSERT_TRUE(tree.RootCategory);
    EXPECT_EQ(tree.RootCategory->ECO_ID, root->ECO_ID);
    const MicroContentNode& selected = tree.SelectedCategory();
    // The root's node carries the flag "0" and the root's ids; its parent is empty.
    EXPECT_EQ(selected.NodeFlag, QStringLiteral("0"));
    EXPECT_EQ(selected.EcoId, root->ECO_ID);
    EXPECT_EQ(selected.UniqueId, root->UniqueID);
    EXPECT_TRUE(tree.SelectedParent().UniqueId.isEmpty());
    // After Load the root is current and expanded, while A stays collapsed.
    EXPECT_EQ(tree.Model()->IdOf(tree.currentIndex()), 0);
    EXPECT_TRUE(tree.isExpanded(tree.Model()->IndexOf(0)));
    EXPECT_FALSE(
        tree.isExpanded(tree.Model()->IndexOf(NodeTitled(*tree.Model(), QStringLiteral("A")))));

    // Choosing a node makes it the selected category, with its parent.
    const int a1 = NodeTitled(*tree.Model(), QStringLiteral("A1"));
    QSignalSpy clicked(&tree, &TWriterCatVTree::Clicked);
    ShowAndWait(tree);
    // SelectCategoryByKey finds A1 by EcoId and makes it current; the click then lands on A1's
    // visible row and emits Clicked once.
    ASSERT_TRUE(tree.SelectCategoryByKey(tree.Model()->NodeAt(a1).Row.EcoId));
    QTest::mouseClick(tree.viewport(), Qt::LeftButton, {},
                      tree.visualRect(tree.currentIndex()).center());
    EXPECT_EQ(clicked.count(), 1);
    EXPECT_EQ(tree.SelectedCategory().Title, QStringLiteral("A1"));
    // SelectedParent follows the selection, giving A for A1.
    EXPECT_EQ(tree.SelectedParent().EcoId, a->ECO_ID);

    // Typing finds nodes not yet opened.
    tree.setCurrentIndex(tree.Model()->IndexOf(0));
    QTest::keyClicks(&tree, QStringLiteral("b1"));
    EXPECT_EQ(tree.SelectedCategory().Title, QStringLiteral("B1"));

    // No member, no tree.
    app->CurrentUserId.clear();
    tree.Load();
    EXPECT_EQ(tree.Model()->NodeCount(), 0);
    EXPECT_FALSE(tree.RootCategory);
}

TEST_F(Navigation, CategoryTreeReloadsOnEachCategoryMessage) {
    TWriterCatVTree tree(*app);
    tree.Load();
    // Registering makes this tree the application's category window, which NotifyCategoryChange
    // targets.
    tree.RegisterAsCategoryWindow();
    EXPECT_EQ(app->CategoryWindow, &tree);
    const QEvent::Type types[] = {TCategoryChangeEvent::CategoryAdded,
                                  TCategoryChangeEvent::CategoryChanged,
                                  TCategoryChangeEvent::CategoryDeleted};
    // count is the number of categories added so far. Each message type reloads the tree, so after
    // the second message it holds the root plus two nodes, three in all.
    int count = 1;
    for (QEvent::Type type : types) {
        const QString title = QStringLiteral("New %1").arg(count);
        AddCategory(title);
        NotifyCategoryChange(app->CategoryWindow, type, QString());
        EXPECT_EQ(tree.Model()->NodeCount(), 1 + count) << type;
        EXPECT_GE(NodeTitled(*tree.Model(), title), 0) << type;
        ++count;
    }
    // A target that is also the category window hears it once.
    test::TCategoryProbe probe;
    app->CategoryWindow = &probe;
    // The probe is both the category window and the explicit target, yet it is told only once.
    NotifyCategoryChange(app->CategoryWindow, TCategoryChangeEvent::CategoryAdded, QString(),
                         &probe);
    EXPECT_EQ(probe.received.size(), 1U);

    // A destroyed tree never stays registered.
    {
        TWriterCatVTree other(*app);
        other.RegisterAsCategoryWindow();
        EXPECT_EQ(app->CategoryWindow, &other);
    }
    EXPECT_EQ(app->CategoryWindow, nullptr);
}

namespace {

// Notes and documents in A, dropped as rows of a list.
class CategoryDrop : public Navigation {
protected:
    // Adds A and B, then a post, a document and a clip in A. IncludeMicros is set to mtVideo
    // before the video is added, and Load runs after everything exists, so the video shows as a
    // node under A. Expanding all gives every node a visible row for Drop.
    void SetUp() override {
        Navigation::SetUp();
        a = AddCategory(QStringLiteral("A"));
        b = AddCategory(QStringLiteral("B"));
        note = AddItem<TPost>(QStringLiteral("note"), a->ECO_ID);
        doc = AddItem<TDocument>(QStringLiteral("doc"), a->ECO_ID);
        clip = AddItem<TClip>(QStringLiteral("clip"), a->ECO_ID);
        tree = std::make_unique<TDropTree>(*app);
        tree->IncludeMicros = mtVideo;
        video = AddItem<TVideo>(QStringLiteral("video"), a->ECO_ID);
        tree->Load();
        tree->expandAll();
        ShowAndWait(*tree);
    }
    // Only kind and ids, the fields a drop needs to find the item.
    static MicroContentNode Row(unsigned char kind, const TTavloObject& item) {
        MicroContentNode row;
        row.Kind = kind;
        row.EcoId = item.ECO_ID;
        row.UniqueId = item.UniqueID;
        return row;
    }

    std::unique_ptr<TSubjectCategory> a, b;
    std::unique_ptr<TPost> note;
    std::unique_ptr<TDocument> doc;
    std::unique_ptr<TClip> clip;
    std::unique_ptr<TVideo> video;
    std::unique_ptr<TDropTree> tree;
};

} // namespace

TEST_F(CategoryDrop, RowsOfThePostListAreRefiledOnTheCategoryDroppedOn) {
    // The video has to be a tree node so one case can drop onto a node that is not a category.
    ASSERT_GE(NodeTitled(*tree->Model(), QStringLiteral("video")), 0);
    const std::vector<MicroContentNode> rows = {Row(nkNote, *note), Row(nkDocument, *doc),
                                                Row(nkClip, *clip)};
    // The same rows are dropped four ways, in this order. A list named TDocVirtualTree is refused
    // as soon as it enters. The video node and empty space let the drag enter but refuse the drop.
    // Finally the post list, named in mixed case, drops onto B and re-files the rows.
    const struct {
        const char* name;
        QString source;
        QString target; // a node's title; "" is empty space
        bool moves;
    } cases[] = {
        {"a foreign list", QStringLiteral("TDocVirtualTree"), QStringLiteral("B"), false},
        {"not a category", QStringLiteral("TBlogVirtualTree"), QStringLiteral("video"), false},
        {"empty space", QStringLiteral("TBlogVirtualTree"), QString(), false},
        {"a category, any case", QStringLiteral("tblogVIRTUALtree"), QStringLiteral("B"), true},
    };
    for (const auto& entry : cases) {
        std::unique_ptr<QMimeData> data(MakeItemDrag(entry.source, rows));
        const int target = entry.target.isEmpty() ? -1 : NodeTitled(*tree->Model(), entry.target);
        const TDropOutcome outcome = Drop(*tree, *data, target);
        // Until the last case nothing has moved, so the earlier cases expect A.
        const QString expected = entry.moves ? b->ECO_ID : a->ECO_ID;
        EXPECT_EQ(outcome.entered, entry.source != QLatin1String("TDocVirtualTree")) << entry.name;
        EXPECT_EQ(outcome.moveAccepted, entry.moves) << entry.name;
        EXPECT_EQ(outcome.accepted, entry.moves) << entry.name;
        EXPECT_EQ(CategoryOf("Post", note->ECO_ID), expected) << entry.name;
        EXPECT_EQ(CategoryOf("Document", doc->ECO_ID), expected) << entry.name;
        if (entry.moves) {
            EXPECT_EQ(outcome.action, Qt::MoveAction);
        }
    }
    // Only notes and documents are re-filed.
    EXPECT_EQ(CategoryOf("Clip", clip->ECO_ID), a->ECO_ID);

    // A row without a key changes nothing (it would match any item).
    MicroContentNode keyless;
    keyless.Kind = nkNote;
    // A note row with no ids at all, dropped on A: it is refused, and the note filed in B by the
    // last case stays there.
    std::unique_ptr<QMimeData> data(MakeItemDrag(QStringLiteral("TBlogVirtualTree"), {keyless}));
    EXPECT_FALSE(Drop(*tree, *data, NodeTitled(*tree->Model(), QStringLiteral("A"))).accepted);
    EXPECT_EQ(CategoryOf("Post", note->ECO_ID), b->ECO_ID);
}

TEST_F(CategoryDrop, VideosAreMovedInsideTheTree) {
    const int videoNode = NodeTitled(*tree->Model(), QStringLiteral("video"));
    ASSERT_GE(videoNode, 0);
    std::unique_ptr<QMimeData> data(
        MakeItemDrag(QStringLiteral("TWriterCatVTree"), {tree->Model()->NodeAt(videoNode).Row}));
    EXPECT_TRUE(Drop(*tree, *data, NodeTitled(*tree->Model(), QStringLiteral("B"))).accepted);
    // Dropping on B re-files the video and reloads the tree with the video under B.
    EXPECT_EQ(CategoryOf("Video", video->ECO_ID), b->ECO_ID);
    const int moved = NodeTitled(*tree->Model(), QStringLiteral("video"));
    EXPECT_EQ(tree->Model()->NodeAt(tree->Model()->NodeAt(moved).Parent).Row.Title,
              QStringLiteral("B"));
}

namespace {

// My categories > A > (A1 > A1a, A2), B > B1; one category dragged onto another.
struct TMoveCase {
    // Titles of the dragged and the target node, and of the expected new parent.
    const char* dragged;
    const char* target;
    const char* newParent; // nullptr: refused
};

// gtest finds PrintTo by argument-dependent lookup and uses it to name each case in failure
// output.
void PrintTo(const TMoveCase& move, std::ostream* out) {
    *out << move.dragged << " onto " << move.target;
}

class CategoryMove : public Navigation, public ::testing::WithParamInterface<TMoveCase> {};

} // namespace

TEST_P(CategoryMove, FollowsTheLevelRuleAndNeverEntersItsOwnSubtree) {
    auto a = AddCategory(QStringLiteral("A"));
    auto a1 = AddCategory(QStringLiteral("A1"), a.get());
    AddCategory(QStringLiteral("A1a"), a1.get());
    AddCategory(QStringLiteral("A2"), a.get());
    auto b = AddCategory(QStringLiteral("B"));
    AddCategory(QStringLiteral("B1"), b.get());
    TDropTree tree(*app);
    tree.Load();
    tree.expandAll();
    ShowAndWait(tree);

    const TMoveCase& move = GetParam();
    const TCategoryTreeModel& model = *tree.Model();
    // Both titles must exist in the tree built above, or the case stops here.
    const int dragged = NodeTitled(model, QLatin1String(move.dragged));
    const int target = NodeTitled(model, QLatin1String(move.target));
    ASSERT_GE(dragged, 0);
    ASSERT_GE(target, 0);
    const QString draggedId = model.NodeAt(dragged).Row.EcoId;
    const QString oldParent = model.NodeAt(dragged).Row.ParentId;
    // When the move is refused the old parent is expected, so the query also proves nothing moved.
    const QString wanted =
        move.newParent != nullptr
            ? model.NodeAt(NodeTitled(model, QLatin1String(move.newParent))).Row.EcoId
            : oldParent;
    // The root cannot even start a drag.
    EXPECT_EQ(bool(model.flags(model.IndexOf(dragged)) & Qt::ItemIsDragEnabled),
              model.NodeAt(dragged).Parent >= 0);

    // The source name is given in lower case, and the tree still treats the drag as its own.
    std::unique_ptr<QMimeData> data(
        MakeItemDrag(QStringLiteral("twritercatvtree"), {model.NodeAt(dragged).Row}));
    const TDropOutcome outcome = Drop(tree, *data, target);
    // Only the root is refused as soon as it enters.
    EXPECT_EQ(outcome.entered, model.NodeAt(dragged).Parent >= 0);
    EXPECT_EQ(outcome.moveAccepted, move.newParent != nullptr);
    EXPECT_EQ(outcome.accepted, move.newParent != nullptr);
    EXPECT_EQ(Query(QLatin1String("select Parent from SubjectCategory where ECO_ID = ") +
                    SqlQuote(draggedId)),
              wanted);
    // After a move the tree reloads: the category is the last child of its new parent, the action
    // is a move, and the moved category stays selected.
    if (move.newParent != nullptr) {
        // Reloaded: the moved category is the last child of its new parent.
        const int moved = NodeTitled(*tree.Model(), QLatin1String(move.dragged));
        const int parent = tree.Model()->NodeAt(moved).Parent;
        EXPECT_EQ(tree.Model()->NodeAt(parent).Row.Title, QLatin1String(move.newParent));
        EXPECT_EQ(tree.Model()->NodeAt(parent).Children.back(), moved);
        EXPECT_EQ(outcome.action, Qt::MoveAction);
        EXPECT_EQ(tree.SelectedCategory().Title, QLatin1String(move.dragged));
    }
}

// Allowed: to a sibling (A1 onto A2), to another branch (A1 or A onto B), or up to the root.
// Refused: into its own subtree, onto itself, and the root as dragged node. A onto B1 is refused
// though B1 is outside A: it would put A1a five levels below the root, one level deeper than A
// onto B reaches.
INSTANTIATE_TEST_SUITE_P(
    Navigation, CategoryMove,
    ::testing::Values(TMoveCase{"A1", "B", "B"}, TMoveCase{"A", "B", "B"},
                      TMoveCase{"A1", "A2", "A2"},
                      TMoveCase{"A1a", "My categories", "My categories"},
                      TMoveCase{"A", "A1", nullptr}, TMoveCase{"A", "A1a", nullptr},
                      TMoveCase{"A1", "A1a", nullptr}, TMoveCase{"A", "B1", nullptr},
                      TMoveCase{"A1", "A1", nullptr}, TMoveCase{"My categories", "B", nullptr}));

// ------------------------------------------------------------- navigators

TEST_F(Navigation, NavigatorHidesEditCategoryOnTheRootAndAddsSubCategories) {
    auto a = AddCategory(QStringLiteral("A"));
    QWidget host;
    // Owned by host but deleted explicitly at the end, to test what deletion does to the
    // registration.
    auto* navigator = new TframeTavloNavigator(*app, &host);
    navigator->SetModuleKey(QStringLiteral("tavlo-docs"));
    navigator->SetMode(TNavigatorMode::Category);
    // Initialise after module key and mode, then Load; the navigator's tree becomes the registered
    // category window.
    navigator->Initialise();
    navigator->Load();
    TWriterCatVTree* tree = navigator->CategoryTree();
    ASSERT_NE(tree, nullptr);
    EXPECT_TRUE(navigator->CategoryTreeCreated());
    EXPECT_EQ(app->CategoryWindow, tree);
    QSignalSpy chosen(navigator, &TframeTavloNavigator::CategoryChosen);

    const struct {
        QString selected;
        bool editShown;
    } cases[] = {{QStringLiteral("My categories"), false}, {QStringLiteral("A"), true}};
    for (const auto& entry : cases) {
        tree->setCurrentIndex(tree->Model()->IndexOf(NodeTitled(*tree->Model(), entry.selected)));
        // aboutToShow is emitted by hand to update the menu: Edit is hidden on the root and shown
        // on A, while Add Sub Category is always shown.
        Q_EMIT navigator->ppmCategory->aboutToShow();
        EXPECT_EQ(navigator->ActEditCategory->isVisible(), entry.editShown)
            << entry.selected.toStdString();
        EXPECT_TRUE(navigator->ActAddSubCategory->isVisible());
    }
    // With A current, Clicked on the tree emits CategoryChosen once.
    Q_EMIT tree->Clicked();
    EXPECT_EQ(chosen.count(), 1);
    EXPECT_EQ(navigator->SelectedCategoryNode()->EcoId, a->ECO_ID);

    // "Add Sub Category" below A: the new category shows in this tree, even
    // when another tree was registered last.
    test::TCategoryProbe other;
    // Another window is registered last, so the test can see that the navigator's own tree is told
    // as well.
    app->CategoryWindow = &other;
    // Sets up the handler for the next modal TfrmSubCatAdd, so it must come before the action that
    // opens the dialog.
    test::WhenModal<TfrmSubCatAdd>([](TfrmSubCatAdd& dialog) {
        EXPECT_EQ(dialog.EdtCategoryPath->text(), QStringLiteral("My categories --> A"));
        QTest::keyClicks(dialog.txtTitle, QStringLiteral("A new"));
        dialog.BtnSave->click();
    });
    navigator->ActAddSubCategory->trigger();
    // The registered probe hears one CategoryAdded, and the navigator's tree also shows the new
    // category under A.
    EXPECT_EQ(other.received, std::vector<QEvent::Type>{TCategoryChangeEvent::CategoryAdded});
    const int added = NodeTitled(*tree->Model(), QStringLiteral("A new"));
    ASSERT_GE(added, 0);
    EXPECT_EQ(tree->Model()->NodeAt(tree->Model()->NodeAt(added).Parent).Row.EcoId, a->ECO_ID);

    // Deleting the navigator forgets its registration only when it holds it.
    app->CategoryWindow = tree;
    delete navigator;
    EXPECT_EQ(app->CategoryWindow, nullptr);
}

TEST_F(Navigation, NavigatorSwitchesToTheFilteredTagList) {
    AddTag(QStringLiteral("travel"), QDateTime::currentDateTime());
    AddTag(QStringLiteral("work"), QDateTime::currentDateTime());
    TframeTavloNavigator navigator(*app);
    navigator.SetMode(TNavigatorMode::Category);
    navigator.Initialise();
    ShowAndWait(navigator);
    // The tag list is created only when the navigator first switches to tag mode.
    EXPECT_FALSE(navigator.TagListCreated());

    navigator.SwitchMode(TNavigatorMode::Tag);
    ASSERT_NE(navigator.TagList(), nullptr);
    EXPECT_TRUE(navigator.PnlTag->isVisible());
    EXPECT_FALSE(navigator.PnlSub->isVisible());
    // Three rows: All Tags plus the two tags.
    EXPECT_EQ(Column(*navigator.TagList()->model(), 0).size(), 3);
    // Typed text is trimmed into FilterString, and the list reloads as the text changes.
    QTest::keyClicks(navigator.EdtTagFilter, QStringLiteral(" wo "));
    EXPECT_EQ(navigator.TagList()->FilterString, QStringLiteral("wo"));
    EXPECT_EQ(Column(*navigator.TagList()->model(), 0),
              (QStringList{QStringLiteral("All Tags"), QStringLiteral("work")}));
    // Filtering selects no tag.
    EXPECT_EQ(navigator.SelectedTagNode(), nullptr);

    navigator.SwitchMode(TNavigatorMode::Category);
    EXPECT_TRUE(navigator.CategoryTreeCreated());
    EXPECT_TRUE(navigator.PnlSub->isVisible());
    EXPECT_FALSE(navigator.PnlTag->isVisible());
    // Back in category mode the root is the selected category.
    EXPECT_EQ(navigator.SelectedCategoryNode()->EcoId, root->ECO_ID);
}

TEST_F(Navigation, MultiNavigatorStacksTreeAndTags) {
    AddCategory(QStringLiteral("A"));
    AddTag(QStringLiteral("travel"), QDateTime::currentDateTime());
    TMultiNavigatorFrame navigator(*app);
    // Initialise loads both the category tree and the tag list and registers the tree.
    navigator.Initialise();
    ShowAndWait(navigator);
    EXPECT_TRUE(navigator.CategoryVTreeLoaded);
    EXPECT_TRUE(navigator.TagVTreeLoaded);
    EXPECT_EQ(app->CategoryWindow, navigator.CategoryTree());
    EXPECT_EQ(Outline(*navigator.CategoryTree()->Model()),
              (QStringList{QStringLiteral("My categories"), QStringLiteral("  A")}));
    EXPECT_EQ(Column(*navigator.TagList()->model(), 0),
              (QStringList{QStringLiteral("All Tags"), QStringLiteral("travel")}));
    // No list of kinds that filters nothing: the imported files are in Documents.
    EXPECT_EQ(navigator.findChild<QFrame*>(QStringLiteral("PnlProperty")), nullptr);

    // Each header click toggles the tag tree; the header itself stays visible.
    QTest::mouseClick(navigator.PnlTagHeader, Qt::LeftButton);
    EXPECT_FALSE(navigator.TagListShown);
    EXPECT_FALSE(navigator.PnlTagTree->isVisible());
    EXPECT_TRUE(navigator.PnlTagHeader->isVisible());
    QTest::mouseClick(navigator.PnlTagHeader, Qt::LeftButton);
    EXPECT_TRUE(navigator.PnlTagTree->isVisible());
}

TEST_F(Navigation, MultiNavigatorAddsAndEditsCategoriesFromItsButtonAndMenu) {
    AddCategory(QStringLiteral("A"));
    QWidget host;
    auto* navigator = new TMultiNavigatorFrame(*app, &host);
    navigator->Initialise();
    TWriterCatVTree* tree = navigator->CategoryTree();
    // Makes the titled node current without a click, as the menu only reads the current node.
    const auto choose = [tree](const QString& title) {
        tree->setCurrentIndex(tree->Model()->IndexOf(NodeTitled(*tree->Model(), title)));
    };
    // The cases run in order and build on each other. The first adds Top under the root with the
    // button, and the second adds A one under A. The third renames A one to A first, with A as the
    // parent path.
    const struct {
        const char* command;
        const char* chosen;
        bool editShown;
        const char* caption;
        const char* path;  // of the parent, as the dialog shows it
        const char* typed; // replaces the title
    } cases[] = {
        {"New Category", "My categories", false, "Add Category", "My categories", "Top"},
        {"Add Sub Category", "A", true, "Add Category", "My categories --> A", "A one"},
        {"Edit Category", "A one", true, "Edt Category", "My categories --> A", "A first"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.command);
        choose(QString::fromUtf8(c.chosen));
        Q_EMIT navigator->ppmCategory->aboutToShow();
        EXPECT_EQ(navigator->ActEditCategory->isVisible(), c.editShown);
        // Registered before the command so it handles the dialog that the command opens.
        test::WhenModal<TfrmSubCatAdd>([&c](TfrmSubCatAdd& dialog) {
            EXPECT_EQ(dialog.windowTitle(), QString::fromUtf8(c.caption));
            EXPECT_EQ(dialog.EdtCategoryPath->text(), QString::fromUtf8(c.path));
            dialog.txtTitle->setText(QString::fromUtf8(c.typed));
            dialog.BtnSave->click();
        });
        const QString command = QString::fromUtf8(c.command);
        if (command == QLatin1String("New Category")) {
            navigator->SpbNewCat->click();
        } else if (command == QLatin1String("Add Sub Category")) {
            navigator->ActAddSubCategory->trigger();
        } else {
            navigator->ActEditCategory->trigger();
        }
    }
    // Top is added after A, and the edited A first stays under A.
    EXPECT_EQ(Outline(*tree->Model()),
              (QStringList{QStringLiteral("My categories"), QStringLiteral("  A"),
                           QStringLiteral("    A first"), QStringLiteral("  Top")}));
    delete navigator;
}

// ------------------------------------------------------- host categories

TEST_F(Navigation, HostCategoryTreeShowsTheHostsCategoriesWithOneMark) {
    TBlogServiceHost host;
    host.SetFactory(app->Factory());
    host.Host = QStringLiteral("blog.example.com");
    host.Save();
    // Saves a category owned by the host, with FORMYTAVLO set; an empty parent means a top-level
    // category of the host.
    auto own = [&](const QString& title, const QString& parent) {
        TSubjectCategory category;
        category.SetFactory(app->Factory());
        category.Title = title;
        category.Parent = parent;
        category.FORMYTAVLO = true;
        category.BlogServiceHost = host.ECO_ID;
        category.Save();
        return category.ECO_ID;
    };
    const QString news = own(QStringLiteral("News"), QString());
    own(QStringLiteral("Local"), news);
    own(QStringLiteral("Sport"), QString());

    TTavloCatVTree tree(*app);
    tree.Load();
    // Without a host the tree loads no nodes.
    EXPECT_EQ(tree.Model()->NodeCount(), 0);

    tree.SetOwnedByHost(&host);
    tree.SetCheckMarks(true);
    tree.Load();
    // The host's name becomes the root node, over the host's categories by parent.
    EXPECT_EQ(Outline(*tree.Model()),
              (QStringList{QStringLiteral("blog.example.com"), QStringLiteral("  News"),
                           QStringLiteral("    Local"), QStringLiteral("  Sport")}));
    // The root's flag differs from the category nodes' flag, as the test pins it.
    EXPECT_EQ(tree.Model()->NodeAt(0).Row.NodeFlag, QStringLiteral("-1"));
    const int newsNode = NodeTitled(*tree.Model(), QStringLiteral("News"));
    EXPECT_EQ(tree.Model()->NodeAt(newsNode).Row.NodeFlag, QStringLiteral("0"));
    EXPECT_EQ(tree.Model()->NodeAt(newsNode).Row.EcoId, news);

    QSignalSpy checking(&tree, &TTavloCatVTree::Checking);
    auto isChecked = [&](const char* title) {
        return tree.Model()
                   ->IndexOf(NodeTitled(*tree.Model(), QLatin1String(title)))
                   .data(Qt::CheckStateRole)
                   .toInt() == Qt::Checked;
    };
    // Checking Local then Sport leaves only Sport checked. CheckedNode follows each check, and
    // Checking is emitted for each.
    for (const char* title : {"Local", "Sport"}) {
        const QModelIndex index =
            tree.Model()->IndexOf(NodeTitled(*tree.Model(), QLatin1String(title)));
        EXPECT_TRUE(tree.Model()->setData(index, Qt::Checked, Qt::CheckStateRole));
        ASSERT_NE(tree.CheckedNode(), nullptr);
        EXPECT_EQ(tree.CheckedNode()->Title, QLatin1String(title));
    }
    EXPECT_EQ(checking.count(), 2);
    EXPECT_FALSE(isChecked("Local"));
    EXPECT_TRUE(isChecked("Sport"));

    const QString localUid =
        tree.Model()->NodeAt(NodeTitled(*tree.Model(), QStringLiteral("Local"))).Row.UniqueId;
    // CheckByUniqueId moves the mark back to Local and unchecks Sport without emitting Checking,
    // so the count stays at two.
    EXPECT_TRUE(tree.CheckByUniqueId(localUid));
    EXPECT_TRUE(isChecked("Local"));
    EXPECT_FALSE(isChecked("Sport"));
    EXPECT_EQ(checking.count(), 2);
}
