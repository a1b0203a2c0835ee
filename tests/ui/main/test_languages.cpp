/*
 * Checks that the desktop program's windows read fully in Chinese once a language catalogue is
 * loaded, that menu access keys never clash in English or Chinese, and that the English catalogue
 * rewrites chosen source texts. Each test builds its windows while a TLanguageTexts object is
 * alive, because a window's texts are read when it is constructed, and compares them with texts
 * gathered with no catalogue loaded. CollectTexts gathers what a user reads, Untranslated keeps
 * the unchanged texts that still hold Latin letters, and AccessKey pulls the key letter from a
 * menu text. The fixture logs in a new member, sets the program language and registers the desktop
 * modules, then clears that registration afterwards.
 */
#include "core/language.h"
#include "services/tavlo_application.h"
#include "ui/activities/todo_list.h"
#include "ui/activities/work_item_list.h"
#include "ui/blog/blog_accounts.h"
#include "ui/blog/new_blog_account.h"
#include "ui/blog/publish_target.h"
#include "ui/contacts/address_book_frame.h"
#include "ui/contacts/contact_edit.h"
#include "ui/contacts/contact_group_edit.h"
#include "ui/documents/doc_editor.h"
#include "ui/documents/doc_list_main.h"
#include "ui/documents/import_windows.h"
#include "ui/main/desktop_main.h"
#include "ui/main/desktop_start.h"
#include "ui/navigation/category_dialogs.h"
#include "ui/navigation/tag_dialogs.h"
#include "ui/tools/about_box.h"
#include "ui/tools/data_backup.h"
#include "ui/tools/error_report.h"
#include "ui/tools/guide_window.h"
#include "ui/tools/record_sequence.h"
#include "ui/tools/update_window.h"
#include "ui/users/login_form.h"
#include "ui/users/new_user_wizard.h"
#include "ui/users/user_maintenance.h"
#include "ui/widgets/language_texts.h"
#include "ui/writer/post_editor.h"
#include "ui/writer/writer_main.h"
#include "ui/writer/writer_options.h"

#include "support/ui_support.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAction>
#include <QGroupBox>
#include <QLabel>
#include <QMap>
#include <QMenu>
#include <QMenuBar>
#include <QRegularExpression>
#include <QSet>
#include <QTabBar>
#include <QTest>

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <vector>

using namespace tavlo;
using namespace tavlo::ui;

namespace {

// The catalogues as the program's build made them.
const QStringList kCatalogues = {QStringLiteral(TAVLO_CATALOGUES)};

// The texts a user reads in a window: its title, ribbon, menus, buttons,
// labels, group boxes, tabs and column headers, shown or not (a hidden page
// or menu shows later).
void CollectTexts(QWidget& window, QSet<QString>& texts) {
    // Empty or whitespace-only texts are left out, so a blank label or an unnamed button adds
    // nothing; the set keeps one copy of a text however many widgets show it.
    const auto add = [&texts](const QString& text) {
        if (!text.trimmed().isEmpty()) {
            texts.insert(text);
        }
    };
    // The title is read separately because findChildren returns only the window's descendants, not
    // the window itself.
    add(window.windowTitle());
    // The casts are tried in order and the first match wins, so each widget gives texts of one
    // kind; tool tips are read for buttons alone.
    for (QWidget* widget : window.findChildren<QWidget*>()) {
        if (auto* button = qobject_cast<QAbstractButton*>(widget)) {
            add(button->text());
            add(button->toolTip());
        } else if (auto* label = qobject_cast<QLabel*>(widget)) {
            add(label->text());
        } else if (auto* box = qobject_cast<QGroupBox*>(widget)) {
            add(box->title());
        } else if (auto* tabs = qobject_cast<QTabBar*>(widget)) {
            for (int i = 0; i < tabs->count(); ++i) {
                add(tabs->tabText(i));
            }
        } else if (auto* view = qobject_cast<QAbstractItemView*>(widget)) {
            // A view without a model has no headers to read; only horizontal header data, the
            // column titles, is taken.
            if (view->model() != nullptr) {
                for (int i = 0; i < view->model()->columnCount(); ++i) {
                    add(view->model()->headerData(i, Qt::Horizontal).toString());
                }
            }
        } else if (auto* menu = qobject_cast<QMenu*>(widget)) {
            add(menu->title());
        }
    }
    // Actions are read apart from widgets because menu and ribbon commands live as QAction
    // children, and a menu entry has no widget of its own; separators carry no text.
    for (QAction* action : window.findChildren<QAction*>()) {
        if (!action->isSeparator()) {
            add(action->text());
        }
    }
}

// The texts that are still English in the Chinese set: those the English
// set has too and that have Latin letters, but for names that read the same.
QStringList Untranslated(const QSet<QString>& english, const QSet<QString>& chinese) {
    // Product and company names, units and the names of formats.
    const QSet<QString> kept = {
        QStringLiteral("Tavlo Desktop"), QStringLiteral("Tavlo"), QStringLiteral("Tavlo Software"),
        QStringLiteral("Ann"),           QStringLiteral("URL"),   QStringLiteral("HTML"),
        QStringLiteral("vCard"),         QStringLiteral("MB")};
    // Addresses, and the access key of a text ("保存 (&S)"), are no English.
    static const QRegularExpression address(QStringLiteral("://|mailto:"));
    // The key is stripped before Latin letters are sought: "保存 (&S)" becomes "保存 " and drops out,
    // while "&Tools" becomes "ools" and still counts.
    static const QRegularExpression accessKey(QStringLiteral("\\(&\\w\\)|&\\w"));
    static const QRegularExpression latin(QStringLiteral("[A-Za-z]"));
    QStringList untranslated;
    for (const QString& text : chinese) {
        // A text counts only if the very same string was also collected without the catalogue, so
        // a changed translation passes even with Latin letters; names in kept and texts holding an
        // address are let through.
        if (english.contains(text) && !kept.contains(text) && !text.contains(address) &&
            QString(text).remove(accessKey).contains(latin)) {
            untranslated << text;
        }
    }
    // Sorting gives a stable order, so a failing comparison with the empty list prints the
    // offending texts the same way each run.
    untranslated.sort();
    return untranslated;
}

class Languages : public test::UiFixture {
protected:
    void SetUp() override {
        UiFixture::SetUp();
        // The fixture owns the member for the whole test; it must exist, since the windows are
        // built for a logged-in user.
        member = LogInNewMember(QStringLiteral("Ann"), QStringLiteral("ann@example.com"),
                                QStringLiteral("secret"));
        ASSERT_NE(member, nullptr);
        // Chinese: the blog commands show as well.
        app->SystemLanguage = 4;
        // The program's own modules, as the program registers them.
        RegisterDesktopModules();
    }
    void TearDown() override {
        // Every module slot is set back to no factory, so the registrations made in SetUp do not
        // reach later tests in the same process.
        for (int module = 0; module < TfrmDesktopMain::ModuleCount; ++module) {
            TfrmDesktopMain::RegisterModule(static_cast<TfrmDesktopMain::TModule>(module), nullptr);
        }
        UiFixture::TearDown();
    }

    // Every text of every module's screen, each module shown in turn.
    QSet<QString> AllTexts() {
        // A new window per call, so its texts follow whatever catalogue is loaded at that moment;
        // it is destroyed on return.
        TfrmDesktopMain window(*app);
        window.show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&window));
        QSet<QString> texts;
        // Showing each module in turn makes its frame and ribbon page; frames made earlier stay
        // among the children and are read again, which the set absorbs.
        for (int module = 0; module < TfrmDesktopMain::ModuleCount; ++module) {
            window.SwitchModule(
                TfrmDesktopMain::ModuleId(static_cast<TfrmDesktopMain::TModule>(module)));
            CollectTexts(window, texts);
        }
        return texts;
    }

    std::unique_ptr<TMember> member;
};

TEST_F(Languages, TheMainWindowInChineseHasNoEnglishLeft) {
    // Collected before any catalogue is loaded, so these are the program's source texts.
    const QSet<QString> english = AllTexts();
    ASSERT_FALSE(english.isEmpty());
    QSet<QString> chinese;
    {
        // The texts object must outlive the collection below; leaving the block unloads the
        // catalogue, so the rest of the test runs in the source language again.
        const TLanguageTexts texts(LocaleOfLanguageId(0x0804), kCatalogues);
        // Without a Chinese program catalogue every English text would come back untranslated, so
        // the test stops here instead.
        ASSERT_TRUE(texts.HasProgramTexts());
        chinese = AllTexts();
    }
    EXPECT_EQ(Untranslated(english, chinese), QStringList());
    // The collection saw the menus in both languages.
    EXPECT_TRUE(english.contains(QStringLiteral("&Tools")));
    EXPECT_FALSE(chinese.contains(QStringLiteral("&Tools")));
}

TEST_F(Languages, TheOtherWindowsInChineseHaveNoEnglishLeft) {
    using Make = std::function<std::unique_ptr<QWidget>()>;
    // Factories rather than windows, so each window is constructed twice: once without and once
    // with the Chinese catalogue loaded.
    const std::vector<Make> windows = {
        [this] { return std::make_unique<TfrmLogin>(*app); },
        [this] { return std::make_unique<TUserSetting>(*app); },
        [this] { return std::make_unique<TDataBackup>(*app); },
        [this] { return std::make_unique<TfrmSubjectCategoryMnt>(*app); },
        [this] { return std::make_unique<TfrmSubCatAdd>(*app); },
        [this] { return std::make_unique<TfrmTagMnt>(*app); },
        [this] { return std::make_unique<TfrmNewBlogAcct>(*app); },
        [this] { return std::make_unique<TfrmBlogAcctsMnt>(*app); },
        [this] { return std::make_unique<TfrmBlogAcctsSelect>(*app); },
        [this] { return std::make_unique<TfrmContactGroupEdit>(*app); },
        [this] { return std::make_unique<TfrmWriterOptions>(app->Settings()); },
        [this] { return std::make_unique<TfrmImportDoc>(*app, QString()); },
        [this] { return std::make_unique<TfrmImportFolder>(*app, QString()); },
        [this] { return std::make_unique<TfrmImportProgress>(*app); },
        [this] { return std::make_unique<TfrmUpdate>(*app); },
        [this] { return std::make_unique<TfrmUpdateSeqNo>(*app->ConnectionManager()); },
        [] { return std::make_unique<TQelAbout>(QStringLiteral("Desktop")); },
        [] { return std::make_unique<TErrorReport>(TErrorInfo{}); },
        [this] { return std::make_unique<TfrmPostEditNew>(*app); },
        [this] { return std::make_unique<TfrmDocEditNew>(*app); },
        [this] { return std::make_unique<TfrmContactEdit>(*app); },
        [] { return std::make_unique<TfrmGuide>(); },
    };
    const auto texts = [&windows] {
        QSet<QString> all;
        for (const Make& make : windows) {
            // Each window lives only until its texts are read, so no two exist at once and none
            // carries over from the earlier pass.
            const std::unique_ptr<QWidget> window = make();
            CollectTexts(*window, all);
        }
        return all;
    };
    const QSet<QString> english = texts();
    ASSERT_FALSE(english.isEmpty());
    QSet<QString> chinese;
    {
        const TLanguageTexts zh(LocaleOfLanguageId(0x0804), kCatalogues);
        ASSERT_TRUE(zh.HasProgramTexts());
        // Collected while zh is alive, so the same factories now build every window under the
        // Chinese catalogue.
        chinese = texts();
    }
    EXPECT_EQ(Untranslated(english, chinese), QStringList());
}

// The access key of a menu text: "&Tools" and "工具(&T)" give T; none for "Notes".
QChar AccessKey(const QString& text) {
    // The loop stops one short of the end, so a trailing "&" gives no key. "&&" is a literal
    // ampersand: in "A&&B" the signs at 1 and 2 are skipped together, i reaches 3, and no key is
    // found.
    for (int i = 0; i + 1 < text.size(); ++i) {
        if (text[i] == u'&') {
            if (text[i + 1] == u'&') {
                ++i;
                continue;
            }
            // Upper-cased so that "&t" and "&T" count as the same key, as they do for the user.
            return text[i + 1].toUpper();
        }
    }
    // A null QChar means no access key; the callers skip such entries.
    return {};
}

TEST_F(Languages, NoTwoEntriesOfAMenuShareAnAccessKey) {
    // Builds a fresh window on each call, so the menus carry the texts of the catalogue loaded at
    // that time; each clash is reported as "first / second".
    const auto clashes = [this] {
        QStringList found;
        TfrmDesktopMain window(*app);
        QList<QMenu*> menus;
        QMap<QChar, QString> top;
        // Top-level entries of the main menu are checked against each other and their submenus are
        // gathered for their own check; deeper submenus are not visited.
        for (QAction* entry : window.mmuMain->actions()) {
            if (entry->menu() != nullptr) {
                menus << entry->menu();
            }
            const QChar key = AccessKey(entry->text());
            // Entries without a key are stored under the null key too, but the null check comes
            // first so they are never reported.
            if (!key.isNull() && top.contains(key)) {
                found << top[key] + QStringLiteral(" / ") + entry->text();
            }
            top[key] = entry->text();
        }
        for (QMenu* menu : menus) {
            QMap<QChar, QString> keys;
            for (QAction* entry : menu->actions()) {
                const QChar key = AccessKey(entry->text());
                // Hidden entries, separators and keyless entries are skipped before their key is
                // recorded, so they can neither clash nor be clashed with.
                if (!entry->isVisible() || entry->isSeparator() || key.isNull()) {
                    continue;
                }
                if (keys.contains(key)) {
                    found << keys[key] + QStringLiteral(" / ") + entry->text();
                }
                keys[key] = entry->text();
            }
        }
        return found;
    };
    // One pass in English, one in Chinese; SCOPED_TRACE tags any failure with the language number.
    for (const int language : {0x0409, 0x0804}) {
        SCOPED_TRACE(language);
        // Loaded before clashes() builds its window, and unloaded at the end of each pass.
        const TLanguageTexts texts(LocaleOfLanguageId(language), kCatalogues);
        EXPECT_EQ(clashes(), QStringList());
    }
}

TEST_F(Languages, TheEnglishCatalogueMendsTheSourceTextsOnlyForEnglish) {
    const struct {
        const char* context;
        const char* source;
        const char* english;
    } cases[] = {
        {"tavlo::ui::TfrmDesktopMain", "E&xit Tavlo Deskop", "E&xit Tavlo Desktop"},
        {"TavloMessages", "Password is error, please retry.", "Wrong password, please try again."},
        {"tavlo::ui::TframeEditNote", "Title hear", "Title here"},
        {"tavlo::ui::TfrmUpdate",
         "New version %1 is founded, current version is %2, continue to upgrade?",
         "Version %1 is available (you have %2). Upgrade now?"},
        // A text that reads well stays as it is.
        {"tavlo::ui::TfrmDesktopMain", "&Tools", "&Tools"},
    };
    {
        const TLanguageTexts texts(LocaleOfLanguageId(0x0809), kCatalogues);
        ASSERT_TRUE(texts.HasProgramTexts());
        // Each source is looked up under its own context; a failure prints the source it concerns.
        for (const auto& c : cases) {
            EXPECT_EQ(QCoreApplication::translate(c.context, c.source),
                      QString::fromUtf8(c.english))
                << c.source;
        }
        // A window built under this catalogue shows the mended tray exit text, so the catalogue
        // reaches windows as well as direct lookups.
        TfrmDesktopMain window(*app);
        EXPECT_EQ(window.ActTrayExit->text(), QStringLiteral("E&xit Tavlo Desktop"));
    }
    // Simplified Chinese of Singapore reads the Chinese catalogue, Traditional
    // Chinese of Taiwan has none.
    EXPECT_TRUE(TLanguageTexts(LocaleOfLanguageId(0x1004), kCatalogues).HasProgramTexts());
    // Each object here is a temporary destroyed at the end of its statement, so no catalogue stays
    // loaded past the line.
    EXPECT_FALSE(TLanguageTexts(LocaleOfLanguageId(0x0404), kCatalogues).HasProgramTexts());
    // Gone with the object; and a language without a catalogue keeps the sources.
    const TLanguageTexts german(LocaleOfLanguageId(0x0407), kCatalogues);
    EXPECT_FALSE(german.HasProgramTexts());
    // With the English catalogue gone and none for German, every lookup returns its source
    // unchanged, mended cases included.
    for (const auto& c : cases) {
        EXPECT_EQ(QCoreApplication::translate(c.context, c.source), QString::fromUtf8(c.source));
    }
}

} // namespace
