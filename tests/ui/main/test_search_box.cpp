/*
 * Tests the main window's search box from typing to opening a hit. A member gets notes,
 * activities, contacts and imported files through the application's stores, and the desktop window
 * is created lazily on first use. Each lookup fills the box's field and calls SearchNow. Searches
 * run on a worker and report through ResultsReady, so every lookup is followed by WaitForResults,
 * and index builds are awaited through the builder's Finished signal. Rows flattens the results
 * model into strings so a test can compare a whole result list at once. TearDown destroys the
 * window before it clears the module factories that tests register.
 */
#include "addressbook/adb_manager.h"
#include "managers/file_store.h"
#include "managers/item_store.h"
#include "managers/search_index.h"
#include "model/content_items.h"
#include "services/tavlo_application.h"
#include "ui/activities/work_item_list.h"
#include "ui/contacts/address_book_frame.h"
#include "ui/contacts/contacts_list.h"
#include "ui/documents/doc_list.h"
#include "ui/documents/doc_list_main.h"
#include "ui/main/desktop_main.h"
#include "ui/main/search_box.h"
#include "ui/main/search_builder.h"
#include "ui/widgets/message_boxes.h"
#include "ui/writer/note_preview.h"
#include "ui/writer/post_list.h"
#include "ui/writer/writer_main.h"

#include "support/ui_support.h"

#include <QLineEdit>
#include <QListView>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>

using namespace tavlo;
using namespace tavlo::ui;

namespace {

using RowType = TSearchResultsModel::TRowType;

// A member with a few items of every kind, and the main window over them.
class SearchBox : public test::UiFixture {
protected:
    // The index is rebuilt only after the member exists, so each test starts from a complete
    // index; a failed login stops the test before member is dereferenced.
    void Arrange() override {
        member = LogInNewMember(QStringLiteral("Ann"), QStringLiteral("ann@example.com"),
                                QStringLiteral("pw"));
        ASSERT_TRUE(member);
        ASSERT_TRUE(app->SearchIndex()->Rebuild());
    }
    void TearDown() override {
        // The window was built on *app, so it has to go before app.reset() at the end of TearDown.
        window.reset();
        // Module factories are registered through a static call, so one left in place would reach
        // the next test; every module a test here may register is cleared.
        for (auto module : {TfrmDesktopMain::mdNotes, TfrmDesktopMain::mdActivities,
                            TfrmDesktopMain::mdDocs, TfrmDesktopMain::mdContacts}) {
            TfrmDesktopMain::RegisterModule(module, nullptr);
        }
        UiFixture::TearDown();
        app.reset();
    }

    // The post is owned by the member and stored under the member's id, and the returned ECO_ID is
    // read after StoreItem. Type "T" puts a post under Activities rather than Notes, and the
    // returned id can be passed back as parent to place a post below another one.
    QString AddPost(const QString& title, const QString& content,
                    const QString& type = QStringLiteral("P"), const QString& parent = {}) {
        TPost post;
        post.Title = title;
        post.Content = content;
        post.PostType = type;
        post.ParentPost = parent;
        post.Owner = member->ECO_ID;
        app->ItemStore()->StoreItem(post, QString(), member->ECO_ID);
        return post.ECO_ID;
    }
    void ImportText(const QString& name, const QByteArray& text) {
        // The file goes under the fixture dir's "in/" folder and is imported for the member, dated
        // today, so it appears under Documents.
        const QString path = dir.filePath(QStringLiteral("in/") + name);
        test::WriteFile(path, text);
        TFileImport request;
        request.sourcePath = path;
        request.ownerId = member->ECO_ID;
        request.memberNo = member->MemberNo;
        app->FileStore()->Import(request, QDate::currentDate());
    }

    TfrmDesktopMain& Window() {
        // The window is built on first use, so a test can store items before the window exists;
        // window.reset() makes the next call build a new one.
        if (!window) {
            window = std::make_unique<TfrmDesktopMain>(*app);
            window->SetTrayAvailable(false);
            window->show();
            // Key clicks and focus checks need the window on screen, so this waits until it is
            // exposed.
            EXPECT_TRUE(QTest::qWaitForWindowExposed(window.get()));
        }
        return *window;
    }
    TSearchBox& Box() { return *Window().SearchBox; }
    // Looks the text up as typed, and waits for its results.
    void Search(const QString& text) {
        // SearchNow looks the text up at once, with no typing delay to wait out.
        Box().Field()->setText(text);
        Box().SearchNow();
        WaitForResults();
    }
    // Searches run on a worker: their results come by a queued call.
    void WaitForResults() {
        // When nothing is being looked up, the results are already in and there is nothing to wait
        // for. Because the results arrive by a queued call, they cannot land before this spy
        // exists while the test has not returned to the event loop.
        if (Box().Searching()) {
            QSignalSpy ready(&Box(), &TSearchBox::ResultsReady);
            EXPECT_TRUE(ready.wait(30000));
        }
    }
    // "kind caption" for a heading, the title for a hit, "..." for more,
    // the text of a message.
    QStringList Rows() {
        // A single note hit gives {"# Notes", "Trip plans"}; a "no match" message gives {"no
        // match"}.
        QStringList rows;
        const TSearchResultsModel& model = *Box().Results();
        for (int row = 0; row < model.rowCount(); ++row) {
            const QString text = model.index(row).data().toString();
            switch (model.RowType(row)) {
            case RowType::Heading:
                rows << QStringLiteral("# ") + text;
                break;
            case RowType::More:
                rows << QStringLiteral("...");
                break;
            default:
                rows << text;
            }
        }
        return rows;
    }
    bool WaitForBuilder() {
        // The spy is made before Running is read; a builder with no job returns true at once
        // without waiting.
        QSignalSpy finished(Box().Builder(), &TSearchIndexBuilder::Finished);
        return Box().Builder()->Running() == TSearchIndexBuilder::TJob::None ||
               finished.wait(30000);
    }

    std::unique_ptr<TMember> member;
    std::unique_ptr<TfrmDesktopMain> window;
};

TEST_F(SearchBox, AWordOnlyInANotesTextFindsTheNoteAndEnterOpensIt) {
    // Only Notes has a factory in this test, so the Notes frame is a TframeWriterMain, which the
    // static_cast below relies on.
    TfrmDesktopMain::RegisterModule(TfrmDesktopMain::mdNotes,
                                    [](TavloApplication& services, QWidget* owner) {
                                        return new TframeWriterMain(services, owner);
                                    });
    AddPost(QStringLiteral("Trip plans"), QStringLiteral("<p>Pack the <b>binoculars</b></p>"));
    // "bread" does not contain the typed word, so the results must hold the first note alone.
    AddPost(QStringLiteral("Shopping"), QStringLiteral("<p>bread</p>"));
    Window().activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&Window()));

    // Ctrl+K reaches the search field only while the window is active, which is why the window is
    // activated first.
    QTest::keyClick(&Window(), Qt::Key_K, Qt::ControlModifier);
    ASSERT_TRUE(Box().Field()->hasFocus());
    // A word prefix is typed; the highlight test below expects the whole stored word "binoculars"
    // inside the span.
    QTest::keyClicks(Box().Field(), QStringLiteral("binocul"));
    // Enter looks the typed text up at once, a second Enter opens the first hit.
    QTest::keyClick(Box().Field(), Qt::Key_Return);
    WaitForResults();
    ASSERT_TRUE(Box().ResultsShown());
    EXPECT_EQ(Rows(), test::Strings({"# Notes", "Trip plans"}));
    // Row 0 is the Notes heading, so row 1 is the first hit, and HtmlRole gives its text with the
    // matches marked up.
    const QString html = Box().Results()->index(1).data(TSearchResultsModel::HtmlRole).toString();
    EXPECT_TRUE(html.contains(QStringLiteral(">binoculars</span>"))) << html.toStdString();
    // The second Return opens the hit: the results close, the Notes module becomes current, and
    // both the tree and the preview show the note.
    QTest::keyClick(Box().Field(), Qt::Key_Return);

    EXPECT_FALSE(Box().ResultsShown());
    ASSERT_EQ(Window().CurrentModule(), TfrmDesktopMain::mdNotes);
    auto* notes = static_cast<TframeWriterMain*>(Window().ModuleFrame(TfrmDesktopMain::mdNotes));
    const MicroContentNode* current = notes->PostList()->Tree()->CurrentRow();
    ASSERT_NE(current, nullptr);
    EXPECT_EQ(current->Title, QStringLiteral("Trip plans"));
    ASSERT_NE(notes->Preview()->CurrentNote(), nullptr);
    EXPECT_EQ(notes->Preview()->CurrentNote()->Title, QStringLiteral("Trip plans"));

    // Hidden by the list's own search, the note is listed again to be shown.
    notes->EdtSearch->setText(QStringLiteral("bread"));
    // With the list filtered to "bread", "Trip plans" is hidden from the tree; opening it from the
    // search must still select it.
    notes->PostList()->Tree()->SetSearchText(QStringLiteral("bread"));
    notes->PostList()->Reload();
    // A click opens it too.
    Search(QStringLiteral("binoculars"));
    QListView* view = Box().ResultsView();
    // FirstHitRow skips the heading, and the click lands at the centre of that row's rectangle.
    const QModelIndex hit = Box().Results()->index(Box().Results()->FirstHitRow());
    QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, view->visualRect(hit).center());
    EXPECT_FALSE(Box().ResultsShown());
    ASSERT_NE(notes->PostList()->Tree()->CurrentRow(), nullptr);
    EXPECT_EQ(notes->PostList()->Tree()->CurrentRow()->Title, QStringLiteral("Trip plans"));
}

TEST_F(SearchBox, ResultsComeGroupedByKindWithTheirStoredTextEscaped) {
    // The title carries tags and the content carries escaped script, so both must reach the
    // results as escaped text.
    AddPost(QStringLiteral("Zebra <b>crossing</b>"),
            QStringLiteral("<p>&lt;script&gt;alert(1)&lt;/script&gt; the zebra &amp; co</p>"));
    AddPost(QStringLiteral("Feed the zebra"), QString(), QStringLiteral("T"));
    // Adding kHitsPerKind more notes makes kHitsPerKind+1 notes match, one more than a kind shows,
    // so Notes ends with a More row.
    for (int i = 1; i <= TSearchBox::kHitsPerKind; ++i) {
        AddPost(QStringLiteral("Note %1").arg(i), QStringLiteral("<p>zebra %1</p>").arg(i));
    }
    TNewContactInput contact;
    contact.firstName = QStringLiteral("Zebra");
    contact.lastName = QStringLiteral("Keeper");
    ASSERT_TRUE(app->AdbManager()->AddContact(member->ECO_ID, contact));
    // The word is only inside the file: its text is read off the GUI thread.
    Window();
    ASSERT_TRUE(WaitForBuilder());
    ImportText(QStringLiteral("stripes.txt"), "all about the zebra");
    ASSERT_TRUE(Box().Builder()->ReadPendingFiles());
    ASSERT_TRUE(WaitForBuilder());

    Search(QStringLiteral("zebra"));
    const QStringList rows = Rows();
    // The expected count is 1 Notes heading, kHitsPerKind hits and 1 More row, then a heading and
    // one hit for each of Activities, Documents and Contacts.
    ASSERT_EQ(rows.size(), 1 + TSearchBox::kHitsPerKind + 1 + 2 + 2 + 2)
        << rows.join(u'|').toStdString();
    // Skipping the heading and the shown hits starts the comparison at the More row.
    EXPECT_EQ(rows.mid(TSearchBox::kHitsPerKind + 1),
              test::Strings({"...", "# Activities", "Feed the zebra", "# Documents", "stripes.txt",
                             "# Contacts", "Zebra Keeper"}));
    EXPECT_EQ(rows.front(), QStringLiteral("# Notes"));

    // "More" shows the rest of the kind.
    Box().OpenRow(static_cast<int>(rows.indexOf(QStringLiteral("..."))));
    WaitForResults();
    // After More, all kHitsPerKind+1 notes follow the heading at rows 1..kHitsPerKind+1, so no
    // "..." remains there and Activities moves to row kHitsPerKind+2.
    EXPECT_EQ(Rows().mid(0, TSearchBox::kHitsPerKind + 3).count(QStringLiteral("...")), 0);
    EXPECT_EQ(Rows().indexOf(QStringLiteral("# Activities")), TSearchBox::kHitsPerKind + 2);

    // Markup in stored text is shown as text; only the matches are highlighted.
    Search(QStringLiteral("alert"));
    ASSERT_EQ(Rows(), test::Strings({"# Notes", "Zebra <b>crossing</b>"}));
    const QString html = Box().Results()->index(1).data(TSearchResultsModel::HtmlRole).toString();
    EXPECT_FALSE(html.contains(QStringLiteral("<script>"))) << html.toStdString();
    EXPECT_FALSE(html.contains(QStringLiteral("<b>crossing"))) << html.toStdString();
    EXPECT_TRUE(html.contains(QStringLiteral("&lt;b&gt;crossing&lt;/b&gt;"))) << html.toStdString();
    // The match span opens right after the escaped opening tag, which shows that escaping happens
    // before marking.
    EXPECT_TRUE(html.contains(QStringLiteral("&lt;script&gt;<span"))) << html.toStdString();
    EXPECT_TRUE(html.contains(QStringLiteral(">alert</span>(1)&lt;/script&gt; the zebra &amp; co")))
        << html.toStdString();
}

TEST_F(SearchBox, EachKindOpensInItsModuleWhateverItsListShowed) {
    // Notes gets no factory here, so a note below an activity can only be reached through the
    // Activities plan.
    TfrmDesktopMain::RegisterModule(TfrmDesktopMain::mdActivities,
                                    [](TavloApplication& services, QWidget* owner) {
                                        return new TframeWorkItemList(services, owner);
                                    });
    TfrmDesktopMain::RegisterModule(TfrmDesktopMain::mdDocs,
                                    [](TavloApplication& services, QWidget* owner) {
                                        return new TframDocListMain(services, owner);
                                    });
    TfrmDesktopMain::RegisterModule(TfrmDesktopMain::mdContacts,
                                    [](TavloApplication& services, QWidget* owner) {
                                        auto* frame = new TframAddressBook(services, owner);
                                        frame->SetMode(0);
                                        return frame;
                                    });
    // The returned id becomes the parent of "Packing list" below.
    const QString trip = AddPost(QStringLiteral("Trip"), QString(), QStringLiteral("T"));
    AddPost(QStringLiteral("Other"), QString(), QStringLiteral("T"));
    // Below an activity: only the Activities plan shows it (no Notes module here).
    AddPost(QStringLiteral("Packing list"), QStringLiteral("<p>tent</p>"), QStringLiteral("P"),
            trip);
    TNewContactInput contact;
    contact.firstName = QStringLiteral("Wanda");
    ASSERT_TRUE(app->AdbManager()->AddContact(member->ECO_ID, contact));
    ImportText(QStringLiteral("guide.txt"), "hiking guide");

    // Each case holds the typed text, the module that must become current, and the text that
    // module must show as current.
    struct Case {
        const char* typed;
        TfrmDesktopMain::TModule module;
        const char* shown;
    };
    const Case cases[] = {
        {"tent", TfrmDesktopMain::mdActivities, "Packing list"},
        {"Trip", TfrmDesktopMain::mdActivities, "Trip"},
        {"guide", TfrmDesktopMain::mdDocs, "guide.txt"},
        {"Wanda", TfrmDesktopMain::mdContacts, "Wanda"},
    };
    for (const Case& c : cases) {
        // Each module's own list shows something else first.
        Window().SwitchModule(TfrmDesktopMain::ModuleId(c.module));
        // qobject_cast returns null unless the Docs frame exists and is a TframDocListMain, so the
        // filter is applied only once the Docs module has been created.
        auto* docs = qobject_cast<TframDocListMain*>(Window().ModuleFrame(TfrmDesktopMain::mdDocs));
        if (docs != nullptr) {
            docs->DocList()->Tree()->SetSearchText(QStringLiteral("nothing like it"));
            docs->DocList()->Reload();
        }
        Window().SwitchModule(TfrmDesktopMain::ModuleId(TfrmDesktopMain::mdActivities));

        Search(QString::fromUtf8(c.typed));
        // FirstHitRow is negative when the results hold no hit, and that stops the test for this
        // case.
        ASSERT_GE(Box().Results()->FirstHitRow(), 0) << c.typed;
        Box().OpenRow(Box().Results()->FirstHitRow());
        EXPECT_FALSE(Box().ResultsShown()) << c.typed << ": " << Rows().join(u'|').toStdString();
        ASSERT_EQ(Window().CurrentModule(), c.module) << c.typed;
        QString shown;
        TModuleFrame* frame = Window().ModuleFrame(c.module);
        if (auto* activities = qobject_cast<TframeWorkItemList*>(frame)) {
            // A child note shows in the plan rather than the list, so the list's current item
            // counts only when its title is the expected one; otherwise the plan's current item is
            // used.
            const auto listed = activities->ListCurrent();
            const auto planned = activities->PlanCurrent();
            shown = listed && listed->Title == QString::fromUtf8(c.shown) ? listed->Title
                    : planned                                             ? planned->Title
                                                                          : QString();
        } else if (auto* documents = qobject_cast<TframDocListMain*>(frame)) {
            const MicroContentNode* row = documents->DocList()->Tree()->CurrentRow();
            shown = row != nullptr ? row->Title : QString();
        } else if (auto* contacts = qobject_cast<TframAddressBook*>(frame)) {
            const RContactNode* row = contacts->ContactList()->CurrentRow();
            // Contacts are compared by first name, because the added contact has only a first
            // name.
            shown = row != nullptr ? row->FirstName : QString();
        }
        EXPECT_EQ(shown, QString::fromUtf8(c.shown)) << c.typed;
    }
}

TEST_F(SearchBox, HostileTextGivesResultsOrNoMatchNeverABox) {
    // The stored text mixes Chinese characters with quotes and parentheses, so the typed texts
    // below can hit it both as words and as syntax.
    AddPost(QStringLiteral("旅行"), QStringLiteral("<p>我们去北京旅游 \"quoted\" (zebra)</p>"));
    // The typed texts carry search-query operators and prefixes, SQL text and QString::arg-style
    // placeholders; each must either find the note or show "no match".
    const char* typed[] = {
        "\"", "zebra\"",     "(zebra", "NEAR(zebra", "zebra AND OR",           "-zebra",
        "*",  "title:zebra", "^zebra", "{zebra}",    "'; DROP TABLE Post; --", "北京",
        "京", "%2 %1"};
    for (const char* text : typed) {
        const QString query = QString::fromUtf8(text);
        Search(query);
        EXPECT_TRUE(Box().ResultsShown()) << text;
        const QStringList rows = Rows();
        EXPECT_TRUE(rows == test::Strings({"# Notes", "旅行"}) ||
                    rows == test::Strings({"no match"}))
            << text << ": " << rows.join(u'|').toStdString();
    }
    // The note's Chinese text has no spaces, so finding "北京" means matching inside a run of
    // characters.
    Search(QString::fromUtf8("北京"));
    EXPECT_EQ(Rows(), test::Strings({"# Notes", "旅行"}));
    // The Post table still holds exactly the one note, so no typed text changed the stored data.
    EXPECT_EQ(Count(QStringLiteral("select count(*) from Post")), 1);
}

TEST_F(SearchBox, AnOlderDatabaseIsIndexedInTheBackgroundAndClosingStopsTheBuild) {
    // Fifty matching notes make the build last a while and leave more hits than one kind shows.
    for (int i = 0; i < 50; ++i) {
        AddPost(QStringLiteral("Old %1").arg(i), QStringLiteral("<p>kept by a quokka</p>"));
    }
    // As an older version left it: the index never made complete.
    const auto makeOlder = [this] {
        Db().ExecSQL("UPDATE SearchState SET Value = '0' WHERE Name = 'Complete'");
        // Under SQLite FTS5, inserting 'delete-all' into the table's own column empties the
        // full-text index; with the item tables cleared and Complete set to '0', the next window
        // has to rebuild everything.
        Db().ExecSQL("INSERT INTO SearchText (SearchText) VALUES ('delete-all')");
        Db().ExecSQL("DELETE FROM SearchTextCopy");
        Db().ExecSQL("DELETE FROM SearchItem");
    };
    const auto startBuild = [this] {
        // The window is built directly rather than through Window(), so there is no wait for
        // exposure, and indexing is started by hand; the lambda returns whether a build is
        // running.
        window = std::make_unique<TfrmDesktopMain>(*app);
        window->show();
        Box().StartIndexing();
        return Box().Builder()->IsBuilding();
    };
    // Closed in the middle: the build stops and the items stay.
    makeOlder();
    ASSERT_TRUE(startBuild());
    // Destroying the window during the build must stop it, and the count shows that all 50 notes
    // survive.
    window.reset();
    EXPECT_EQ(Count(QStringLiteral("select count(*) from Post where Title like 'Old %'")), 50);

    // A search meanwhile says so, and is looked up again when the index is whole.
    makeOlder();
    ASSERT_TRUE(startBuild());
    // The progress widget is found by object name and must be visible while the build runs.
    EXPECT_TRUE(Box().findChild<QWidget*>(QStringLiteral("SearchIndexProgress"))->isVisible());
    Box().Field()->setFocus();
    Search(QStringLiteral("quokka"));
    // Searches run beside the build: one whose build ended meanwhile is
    // looked up again at once.
    if (Box().Builder()->IsBuilding()) {
        EXPECT_EQ(Rows().value(0),
                  QStringLiteral("The search index is being built: some items are not found yet."));
    } else {
        EXPECT_EQ(Rows().value(0), QStringLiteral("# Notes"));
    }
    // Once the build is finished, the pending search is looked up again, and WaitForResults picks
    // up its results.
    ASSERT_TRUE(WaitForBuilder());
    WaitForResults();
    EXPECT_FALSE(Box().findChild<QWidget*>(QStringLiteral("SearchIndexProgress"))->isVisible());
    EXPECT_EQ(Rows().value(0), QStringLiteral("# Notes"));
    window.reset();

    // After login the window builds the index by itself.
    makeOlder();
    Window();
    // Polling stops only when no job is running and the index also reports itself complete.
    ASSERT_TRUE(QTest::qWaitFor(
        [this] {
            return Box().Builder()->Running() == TSearchIndexBuilder::TJob::None &&
                   app->SearchIndex()->IsComplete();
        },
        30000));
    Search(QStringLiteral("quokka"));
    const QStringList rows = Rows();
    // The 50 matching notes give the Notes heading, kHitsPerKind hits and a More row.
    EXPECT_EQ(rows.size(), 1 + TSearchBox::kHitsPerKind + 1) << rows.join(u'|').toStdString();
    EXPECT_EQ(rows.value(0), QStringLiteral("# Notes"));
}

TEST_F(SearchBox, SearchesRunOffTheWindowAndOnlyTheLatestIsShown) {
    // Many matches inside one large note: the search takes a while, the window does not.
    QString large = QStringLiteral("<p>");
    // About 400 KiB of repeated "zebra stripes " gives tens of thousands of matches, so the search
    // takes long enough to be replaced while it runs.
    while (large.size() < 400 * 1024) {
        large += QStringLiteral("zebra stripes ");
    }
    AddPost(QStringLiteral("Stripes"), large);
    AddPost(QStringLiteral("Rivers"), QStringLiteral("<p>an otter swims</p>"));
    Window();
    // The spy exists before either search starts, so it counts every ResultsReady of both.
    QSignalSpy ready(&Box(), &TSearchBox::ResultsReady);
    Box().Field()->setText(QStringLiteral("zebra"));
    Box().SearchNow();
    // Right after SearchNow the lookup is still running on the worker.
    EXPECT_TRUE(Box().Searching());
    // A newer text replaces the one still looked up; only its results show.
    Box().Field()->setText(QStringLiteral("otter"));
    Box().SearchNow();
    ASSERT_TRUE(ready.wait(30000));
    // The short wait gives a late result from the replaced "zebra" lookup time to arrive; the
    // count must stay at 1.
    QTest::qWait(50);
    EXPECT_EQ(ready.count(), 1);
    EXPECT_FALSE(Box().Searching());
    EXPECT_EQ(Rows(), test::Strings({"# Notes", "Rivers"}));

    // The large note's snippet is the part round a match, marked.
    Search(QStringLiteral("zebra"));
    ASSERT_EQ(Rows(), test::Strings({"# Notes", "Stripes"}));
    const TSearchHit* hit = Box().Results()->Hit(1);
    ASSERT_NE(hit, nullptr);
    // The snippet stays under 200 characters even though the note is about 400 KiB.
    EXPECT_LT(hit->snippet.size(), 200);
    // MarkedSnippet wraps each match in the given markers, and the snippet starts at a match.
    EXPECT_TRUE(hit->MarkedSnippet(QStringLiteral("["), QStringLiteral("]"))
                    .startsWith(QStringLiteral("[zebra] stripes [zebra]")))
        << hit->snippet.toStdString();
}

} // namespace
