#include "core/language.h"
#include "services/tavlo_application.h"
#include "ui/activities/todo_list.h"
#include "ui/activities/work_item_list.h"
#include "ui/contacts/address_book_frame.h"
#include "ui/documents/doc_list_main.h"
#include "ui/main/desktop_main.h"
#include "ui/widgets/language_texts.h"
#include "ui/widgets/ribbon.h"
#include "ui/writer/writer_main.h"

#include "support/ui_support.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAction>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QMenu>
#include <QRegularExpression>
#include <QSet>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>

#include <gtest/gtest.h>

using namespace tavlo;
using namespace tavlo::ui;

namespace {

// The catalogues as the program's build made them.
const QStringList kCatalogues = {QStringLiteral(TAVLO_CATALOGUES)};

// The texts a user reads on the main window: ribbon, menus, and the shown
// module's buttons, labels, tabs and column headers.
class TextCollector {
public:
    explicit TextCollector(TfrmDesktopMain& window)
        : window_(window) {}

    QSet<QString> Collect() {
        texts_.clear();
        TRibbon* ribbon = window_.RibbonMain;
        for (int tab = 0; tab < ribbon->TabCount(); ++tab) {
            Add(ribbon->TabCaptions().at(tab));
            for (TRibbonGroup* group : ribbon->Groups(tab)) {
                Add(group->Caption());
                for (QAction* action : group->Actions()) {
                    AddAction(action);
                }
            }
        }
        for (QMenu* menu : window_.findChildren<QMenu*>()) {
            Add(menu->title());
            for (QAction* action : menu->actions()) {
                AddAction(action);
            }
        }
        for (QWidget* widget : window_.findChildren<QWidget*>()) {
            if (!widget->isVisibleTo(&window_)) {
                continue;
            }
            if (auto* button = qobject_cast<QAbstractButton*>(widget)) {
                Add(button->text());
                Add(button->toolTip());
            } else if (auto* label = qobject_cast<QLabel*>(widget)) {
                Add(label->text());
            } else if (auto* box = qobject_cast<QGroupBox*>(widget)) {
                Add(box->title());
            } else if (auto* tabs = qobject_cast<QTabBar*>(widget)) {
                for (int i = 0; i < tabs->count(); ++i) {
                    Add(tabs->tabText(i));
                }
            } else if (auto* view = qobject_cast<QAbstractItemView*>(widget)) {
                if (view->model() != nullptr) {
                    for (int i = 0; i < view->model()->columnCount(); ++i) {
                        Add(view->model()->headerData(i, Qt::Horizontal).toString());
                    }
                }
            }
        }
        return texts_;
    }

private:
    void AddAction(QAction* action) {
        if (action->isVisible() && !action->isSeparator()) {
            Add(action->text());
            if (action->menu() != nullptr) {
                for (QAction* item : action->menu()->actions()) {
                    AddAction(item);
                }
            }
        }
    }
    void Add(const QString& text) {
        if (!text.trimmed().isEmpty()) {
            texts_.insert(text);
        }
    }

    TfrmDesktopMain& window_;
    QSet<QString> texts_;
};

class Languages : public test::UiFixture {
protected:
    void SetUp() override {
        UiFixture::SetUp();
        member = LogInNewMember(QStringLiteral("Ann"), QStringLiteral("ann@example.com"),
                                QStringLiteral("secret"));
        ASSERT_NE(member, nullptr);
        // Chinese: the blog commands show as well.
        app->SystemLanguage = 4;
        // The program's own modules, as the program registers them.
        TfrmDesktopMain::RegisterModule(TfrmDesktopMain::mdActivities,
                                        [](TavloApplication& services, QWidget* owner) {
                                            return new TframeWorkItemList(services, owner);
                                        });
        TfrmDesktopMain::RegisterModule(TfrmDesktopMain::mdTasks,
                                        [](TavloApplication& services, QWidget* owner) {
                                            return new TframeToDoListMaint(services, owner);
                                        });
        TfrmDesktopMain::RegisterModule(TfrmDesktopMain::mdNotes,
                                        [](TavloApplication& services, QWidget* owner) {
                                            return new TframeWriterMain(services, owner);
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
    }
    void TearDown() override {
        for (int module = 0; module < TfrmDesktopMain::ModuleCount; ++module) {
            TfrmDesktopMain::RegisterModule(static_cast<TfrmDesktopMain::TModule>(module), nullptr);
        }
        UiFixture::TearDown();
    }

    // Every text of every module's screen, each module shown in turn.
    QSet<QString> AllTexts() {
        TfrmDesktopMain window(*app);
        window.show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&window));
        TextCollector collector(window);
        QSet<QString> texts;
        for (int module = 0; module < TfrmDesktopMain::ModuleCount; ++module) {
            window.SwitchModule(
                TfrmDesktopMain::ModuleId(static_cast<TfrmDesktopMain::TModule>(module)));
            texts.unite(collector.Collect());
        }
        return texts;
    }

    std::unique_ptr<TMember> member;
};

TEST_F(Languages, TheMainWindowInChineseHasNoEnglishLeft) {
    const QSet<QString> english = AllTexts();
    ASSERT_FALSE(english.isEmpty());
    QSet<QString> chinese;
    {
        const TLanguageTexts texts(LocaleOfLanguageId(0x0804), kCatalogues);
        ASSERT_TRUE(texts.HasProgramTexts());
        chinese = AllTexts();
    }
    // Names and kinds of data that read the same in Chinese.
    const QSet<QString> kept = {QStringLiteral("Tavlo Desktop"), QStringLiteral("Tavlo"),
                                QStringLiteral("Ann"),           QStringLiteral("URL"),
                                QStringLiteral("HTML"),          QStringLiteral("vCard")};
    const QRegularExpression latin(QStringLiteral("[A-Za-z]"));
    QStringList untranslated;
    for (const QString& text : chinese) {
        if (english.contains(text) && text.contains(latin) && !kept.contains(text)) {
            untranslated << text;
        }
    }
    untranslated.sort();
    EXPECT_EQ(untranslated, QStringList());
    // The collection saw the menus in both languages.
    EXPECT_TRUE(english.contains(QStringLiteral("&Tools")));
    EXPECT_FALSE(chinese.contains(QStringLiteral("&Tools")));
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
        for (const auto& c : cases) {
            EXPECT_EQ(QCoreApplication::translate(c.context, c.source),
                      QString::fromUtf8(c.english))
                << c.source;
        }
        TfrmDesktopMain window(*app);
        EXPECT_EQ(window.ActTrayExit->text(), QStringLiteral("E&xit Tavlo Desktop"));
    }
    // Gone with the object; and a language without a catalogue keeps the sources.
    const TLanguageTexts german(LocaleOfLanguageId(0x0407), kCatalogues);
    EXPECT_FALSE(german.HasProgramTexts());
    for (const auto& c : cases) {
        EXPECT_EQ(QCoreApplication::translate(c.context, c.source), QString::fromUtf8(c.source));
    }
}

} // namespace
