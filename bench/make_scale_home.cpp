// Fills a data home with a large collection, written by the program's own
// managers so that the rows are the ones the program writes: notes, a plan
// of activities several levels deep, documents copied into the store and an
// address book, with categories, tags and groups, and the search index
// complete at the end.
//
//   tavlo_make_scale_home HOME [SCALE]
//
// At SCALE 1 (the default): 100,000 notes, 20,000 activities, 20,000
// documents, 50,000 contacts; 0.1 makes a tenth. The member is "Ann" with
// the password "pw", made when missing (as scripts/make-notes.sh does); the
// items are added to what the home holds. scripts/make-scale-home.sh wraps it.
//
// Items are stored 200 to a transaction, as the command line's note import
// stores them.

#include "addressbook/adb_manager.h"
#include "core/db_connection_manager.h"
#include "core/process_setup.h"
#include "core/sqlite_database.h"
#include "managers/category_manager.h"
#include "managers/file_store.h"
#include "managers/item_store.h"
#include "managers/micro_manager.h"
#include "managers/search_index.h"
#include "model/content_items.h"
#include "services/tavlo_application.h"
#include "users/member.h"
#include "users/user_manager.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>

#include <cmath>
#include <cstdio>
#include <exception>
#include <memory>
#include <optional>
#include <stdexcept>
#include <vector>

namespace {

using namespace tavlo;

// Items stored in one transaction, as the command line's note import does.
constexpr int kBatch = 200;

// A word found in a handful of items only: the rare word of a search.
const QString kRareWord = QStringLiteral("quokka");

// Four top-level categories. Categories() adds two subcategories under each, so notes and
// activities spread over 4 ids and documents over 8.
const QStringList kCategories = {QStringLiteral("Work"), QStringLiteral("Home"),
                                 QStringLiteral("Travel"), QStringLiteral("Reading")};
// Each entry is one tag string, some naming two tags separated by a comma, passed whole to the
// store or import; items pick an entry by an index modulo 10.
const QStringList kTags = {QStringLiteral("work"),
                           QStringLiteral("home, family"),
                           QStringLiteral("travel, china"),
                           QStringLiteral("books, reading"),
                           QStringLiteral("ideas"),
                           QStringLiteral("work, meeting"),
                           QStringLiteral("finance, budget"),
                           QStringLiteral("health"),
                           QStringLiteral("garden"),
                           QStringLiteral("school, kids")};

// Paragraph appended repeatedly to pad note, activity and document bodies; every tenth item uses
// kChinese instead.
const QString kEnglish = QStringLiteral(
    "<p>The quarterly review is on Thursday; bring the figures for the new store and the plan for "
    "the spring. We agreed to move the release to the second week, after the translations are "
    "checked and the installer is tested on a clean machine.</p>");
const QString kChinese = QStringLiteral(
    "<p>我们下周去北京旅游，先参观故宫，然后去长城。会议的记录已经整理好了，请大家在星期四之前看"
    "一遍，有问题再讨论。明天的天气很好，适合出去走走。</p>");

const QStringList kFirstNames = {
    QStringLiteral("Anna"),  QStringLiteral("Ben"),    QStringLiteral("Carla"),
    QStringLiteral("David"), QStringLiteral("Eva"),    QStringLiteral("Frank"),
    QStringLiteral("Grace"), QStringLiteral("Hugo"),   QStringLiteral("Ines"),
    QStringLiteral("Jonas"), QStringLiteral("Karin"),  QStringLiteral("Li"),
    QStringLiteral("Wei"),   QStringLiteral("Mei"),    QStringLiteral("Olga"),
    QStringLiteral("Paul"),  QStringLiteral("Rosa"),   QStringLiteral("Sven"),
    QStringLiteral("Tom"),   QStringLiteral("Ursula"), QStringLiteral("小明"),
    QStringLiteral("丽华"),
};
const QStringList kLastNames = {
    QStringLiteral("Meyer"),  QStringLiteral("Smith"),  QStringLiteral("Garcia"),
    QStringLiteral("Novak"),  QStringLiteral("Rossi"),  QStringLiteral("Jensen"),
    QStringLiteral("Wang"),   QStringLiteral("Zhang"),  QStringLiteral("Kowalski"),
    QStringLiteral("Dubois"), QStringLiteral("Tanaka"), QStringLiteral("Silva"),
    QStringLiteral("李"),     QStringLiteral("王"),
};
const QStringList kGroups = {QStringLiteral("Family"),     QStringLiteral("Friends"),
                             QStringLiteral("Colleagues"), QStringLiteral("Customers"),
                             QStringLiteral("Suppliers"),  QStringLiteral("School"),
                             QStringLiteral("Club"),       QStringLiteral("Neighbours")};

// Rounds count times scale to the nearest whole number, never below 1: Scaled(20000, 0.1) is 2000,
// and Scaled(20000, 0.00001) is 1 instead of 0.
int Scaled(int count, double scale) {
    return std::max(1, static_cast<int>(std::lround(count * scale)));
}

// Progress goes to stderr, leaving stdout for the single timing line main prints at the end.
void Say(const char* what, int done, int total, const QElapsedTimer& clock) {
    std::fprintf(stderr, "%s: %d of %d (%.1f s)\n", what, done, total, clock.elapsed() / 1000.0);
}

// A document's file of about 2 KB: plain text, a page or a table.
void WriteDocumentFile(const QString& path, const QString& kind, int i, int total) {
    QByteArray text;
    // A csv file gets a header and 40 rows; row 1 is month 2, since the month is row % 12 + 1, and
    // the figure row * i % 9973 stays below 9973.
    if (kind == QLatin1String("csv")) {
        text = "month;store;figure\n";
        for (int row = 1; row <= 40; ++row) {
            text += QStringLiteral("2026-%1;store %2;%3\n")
                        .arg(row % 12 + 1)
                        .arg(i % 50)
                        .arg(row * i % 9973)
                        .toUtf8();
        }
    } else {
        QString body = QStringLiteral("Report %1. ").arg(i);
        // Only a text or page document whose i equals 555 % total + 1 gets the rare word. At
        // 20,000 documents that is number 556, a txt file because 556 % 4 is 0.
        if (i == 555 % total + 1) {
            body += kRareWord + QLatin1Char(' ');
        }
        // Whole paragraphs are appended until the body reaches 1500 characters, so it may end
        // somewhat longer; every tenth document is padded in Chinese.
        while (body.size() < 1500) {
            body += i % 10 == 0 ? kChinese : kEnglish;
        }
        if (kind == QLatin1String("txt")) {
            // txt files lose the paragraph tags and htm files are wrapped in a page; both are
            // written as UTF-8.
            body.remove(QStringLiteral("<p>")).remove(QStringLiteral("</p>"));
        } else {
            body = QStringLiteral("<html><body>") + body + QStringLiteral("</body></html>");
        }
        text = body.toUtf8();
    }
    QFile file(path);
    // A failed open or a short write throws, which main reports before ending with status 1.
    if (!file.open(QIODevice::WriteOnly) || file.write(text) != text.size()) {
        throw std::runtime_error("cannot write a document's source file");
    }
}

// Stores one member's items through the program's managers. Categories() must run first, because
// the item methods pick categories from the lists it fills. Each item method opens transactions of
// kBatch items on the factory's database and commits each one before opening the next.
class TScaleHome {
public:
    TScaleHome(TavloApplication& app, TMember& member)
        : app_(app)
        , member_(member)
        , db_(app.Factory()->Database()) {}

    // Each category is looked up by owner and title before it is added, so a second run on the
    // same home reuses them; their ids are collected either way.
    void Categories() {
        TSubjectCategoryManager* categories = app_.SubjectCategoryManager();
        auto root = categories->GetMemberRootCategory(member_.ECO_ID);
        for (const QString& title : kCategories) {
            auto found = categories->FindCategory({.ownerId = member_.ECO_ID, .title = title});
            if (!found) {
                found = categories->AddCategory(member_.ECO_ID, root.get(), title);
            }
            // A second level, for the documents.
            for (const QString& sub : {QStringLiteral("Archive"), QStringLiteral("Current")}) {
                const QString subTitle = title + QLatin1Char(' ') + sub;
                auto child =
                    categories->FindCategory({.ownerId = member_.ECO_ID, .title = subTitle});
                if (!child) {
                    child = categories->AddCategory(member_.ECO_ID, found.get(), subTitle);
                }
                // subCategoryIds_ ends with 8 ids in the order Work Archive, Work Current, Home
                // Archive and so on; categoryIds_ gets the 4 top-level ids.
                subCategoryIds_ << child->ECO_ID;
            }
            categoryIds_ << found->ECO_ID;
        }
    }

    void Notes(int total) {
        QElapsedTimer clock;
        clock.start();
        // done is advanced only by the inner loop, so each outer pass is one transaction of up to
        // kBatch items. 100,000 notes make 500 commits, and the last batch is shorter when total
        // is not a multiple of 200.
        for (int done = 0; done < total;) {
            TTransactionGuard transaction(db_);
            for (const int end = std::min(total, done + kBatch); done < end; ++done) {
                // Items are numbered from 1, and i alone decides language, tags and category, so
                // every run makes the same content.
                const int i = done + 1;
                const bool chinese = i % 10 == 0;
                const QString title = chinese ? QStringLiteral("笔记 %1 北京").arg(i)
                                              : QStringLiteral("Note %1 about the plan").arg(i);
                QString content = QStringLiteral("<h2>") + title + QStringLiteral("</h2>");
                // One note, number 777 % total + 1 (778 at 100,000 notes), carries the rare word
                // in its content.
                if (i == 777 % total + 1) {
                    content += QStringLiteral("<p>A %1 was seen on the island.</p>").arg(kRareWord);
                }
                // Content grows by whole paragraphs until it has at least 1900 characters, heading
                // included.
                while (content.size() < 1900) {
                    content += chinese ? kChinese : kEnglish;
                }
                TPost note;
                note.Title = title;
                note.Content = content;
                note.Owner = member_.ECO_ID;
                note.PostType = QStringLiteral("P");
                // The category is chosen by i % 4 and the tag entry by i % 10. For example, note
                // 10 is Chinese, goes to Travel and is tagged work.
                note.SubjectCategory = categoryIds_[i % categoryIds_.size()];
                app_.ItemStore()->StoreNewPost(note, kTags[i % kTags.size()], member_.ECO_ID);
            }
            transaction.Commit();
            // Progress is printed at every 2000 items and at the end. Batches end on multiples of
            // 200, so 2000 is reached every tenth batch.
            if (done % 2000 == 0 || done == total) {
                Say("notes", done, total, clock);
            }
        }
    }

    // A tree: a few projects at the top, each item up to ten children, filled
    // level by level, so that 20,000 items lie four levels deep.
    void Activities(int total) {
        QElapsedTimer clock;
        clock.start();
        TMicroManager* content = app_.MicroManager();
        // The plan's root is ensured, then looked up; the run stops if it still cannot be found,
        // since every project hangs from it.
        content->EnsureActivitiesRoot(member_.ECO_ID);
        auto root = content->FindContent(nkActivity, {.ownerId = member_.ECO_ID, .rootOnly = true});
        if (!root) {
            throw std::runtime_error("no root of the plan");
        }
        // Number of top-level projects: 20 for 20,000 activities, and at least 1.
        const int topLevel = std::max(1, total / 1000);
        const QStringList statuses = {QStringLiteral("N"), QStringLiteral("I"), QStringLiteral("C"),
                                      QStringLiteral("O")};
        const QStringList priorities = {QStringLiteral("H"), QStringLiteral("M"),
                                        QStringLiteral("L")};
        const QDateTime today(QDate::currentDate(), QTime(9, 0));
        std::vector<QString> ids;
        ids.reserve(static_cast<size_t>(total));
        for (int done = 0; done < total;) {
            TTransactionGuard transaction(db_);
            for (const int end = std::min(total, done + kBatch); done < end; ++done) {
                const int i = done + 1;
                TPost activity;
                // The first topLevel items hang from the root; after that, item done takes
                // ids[(done - topLevel) / 10]. With 20 projects, items 20 to 29 go under Project 1
                // and items 30 to 39 under ids[1]. That index is always below done, so the parent
                // is already stored, and the levels hold 20, 200, 2000 and 17,780 items.
                const QString parent = done < topLevel
                                           ? root->ECO_ID
                                           : ids[static_cast<size_t>((done - topLevel) / 10)];
                activity.Title = done < topLevel ? QStringLiteral("Project %1").arg(i)
                                 : i % 10 == 0
                                     ? QStringLiteral("任务 %1 准备会议").arg(i)
                                     : QStringLiteral("Activity %1 for the review").arg(i);
                // One activity, number 333 % total + 1 (334 at 20,000), gets the rare word in its
                // title.
                if (i == 333 % total + 1) {
                    activity.Title += QLatin1Char(' ') + kRareWord;
                }
                activity.Content =
                    QStringLiteral("<p>Step %1: check the figures and call the supplier.</p>")
                        .arg(i);
                activity.Owner = member_.ECO_ID;
                activity.PostType = QStringLiteral("T");
                activity.ParentPost = parent;
                // Starts run from 60 days before today to 59 days after, at 9:00; each end falls 0
                // to 4 days later, at 17:00.
                activity.StartDate = today.addDays(i % 120 - 60);
                activity.EndDate = activity.StartDate.addDays(i % 5).addSecs(8 * 3600);
                activity.Status = statuses[i % statuses.size()];
                activity.Priority = priorities[i % priorities.size()];
                if (activity.Status == QLatin1String("C")) {
                    activity.Percentage = 100;
                } else if (activity.Status == QLatin1String("I")) {
                    activity.Percentage = (i * 7) % 100;
                }
                activity.SubjectCategory = categoryIds_[i % categoryIds_.size()];
                app_.ItemStore()->StoreNewPost(activity, kTags[(i / 3) % kTags.size()],
                                               member_.ECO_ID);
                // The id is read from the item after StoreNewPost; later items use it as their
                // parent's id.
                ids.push_back(activity.ECO_ID);
            }
            transaction.Commit();
            if (done % 2000 == 0 || done == total) {
                Say("activities", done, total, clock);
            }
        }
    }

    // Small text and page files, copied into the store one by one as the
    // document window's import does, their rows in large transactions.
    void Documents(int total) {
        QElapsedTimer clock;
        clock.start();
        // Source files are written here and deleted after each import; the folder itself goes away
        // when the method returns.
        QTemporaryDir sources;
        if (!sources.isValid()) {
            throw std::runtime_error("no temporary folder for the documents' files");
        }
        TFileStore* store = app_.FileStore();
        // txt appears twice, so i % 4 gives htm for 1, csv for 2 and txt for 3 and 0: half of all
        // documents are text files.
        const QStringList kinds = {QStringLiteral("txt"), QStringLiteral("htm"),
                                   QStringLiteral("csv"), QStringLiteral("txt")};
        for (int done = 0; done < total;) {
            TTransactionGuard transaction(db_);
            for (const int end = std::min(total, done + kBatch); done < end; ++done) {
                const int i = done + 1;
                const QString kind = kinds[i % kinds.size()];
                // Every tenth name is Chinese; for example, document 10 is 报告 10.csv.
                const QString name =
                    (i % 10 == 0 ? QStringLiteral("报告 %1.") : QStringLiteral("report %1."))
                        .arg(i) +
                    kind;
                const QString path = sources.filePath(name);
                WriteDocumentFile(path, kind, i, total);
                TFileImport request;
                request.sourcePath = path;
                request.mode = TFileStoreMode::Copy;
                request.ownerId = member_.ECO_ID;
                request.memberNo = member_.MemberNo;
                // Documents go to the 8 subcategories by i % 8 and take tag entries by (i / 7) %
                // 10, so seven documents in a row share their tags.
                request.categoryId = subCategoryIds_[i % subCategoryIds_.size()];
                request.tags = kTags[(i / 7) % kTags.size()];
                // The file is copied into the store; a failed outcome stops the run with its
                // message.
                const TFileImportOutcome outcome = store->Import(request);
                if (!outcome.Ok()) {
                    throw std::runtime_error(outcome.message.toStdString());
                }
                // The source is deleted once imported, so the temporary folder holds at most one
                // file at a time.
                QFile::remove(path);
            }
            transaction.Commit();
            if (done % 2000 == 0 || done == total) {
                Say("documents", done, total, clock);
            }
        }
    }

    void Contacts(int total) {
        QElapsedTimer clock;
        clock.start();
        tavlo::AdbManager* book = app_.AdbManager();
        QStringList groupIds;
        {
            TTransactionGuard transaction(db_);
            for (const QString& title : kGroups) {
                // An existing group with the same title is reused, so a second run adds no groups.
                if (auto found =
                        book->FindContactGroup({.ownerId = member_.ECO_ID, .title = title})) {
                    groupIds << found->ECO_ID;
                    continue;
                }
                // As the group window adds one: the book stored with its first group.
                auto defaultBook = book->GetDefaultAddressBook(member_.ECO_ID, member_.ECO_ID);
                defaultBook->GroupCount += 1;
                defaultBook->Save();
                TContactGroup group;
                group.SetFactory(app_.Factory());
                group.AddressBook = defaultBook->ECO_ID;
                group.Title = title;
                group.Owner = member_.ECO_ID;
                group.Modified = QDateTime::currentDateTime();
                group.Save();
                groupIds << group.ECO_ID;
            }
            transaction.Commit();
        }
        for (int done = 0; done < total;) {
            TTransactionGuard transaction(db_);
            for (const int end = std::min(total, done + kBatch); done < end; ++done) {
                const int i = done + 1;
                TNewContactInput input;
                input.firstName = kFirstNames[i % kFirstNames.size()];
                // First names go by i % 22 and last names by (i / 22) % 14, so name pairs repeat
                // after 308 contacts. Contact 999 % total + 1 (1000 at 50,000) has the rare word
                // after its last name.
                input.lastName = kLastNames[(i / kFirstNames.size()) % kLastNames.size()] +
                                 (i == 999 % total + 1 ? QLatin1Char(' ') + kRareWord : QString());
                input.email = QStringLiteral("person%1@example.com").arg(i);
                input.mobilePhone = QStringLiteral("+49 170 %1").arg(1000000 + i);
                // Every third contact also gets an office phone.
                if (i % 3 == 0) {
                    input.officePhone = QStringLiteral("+49 30 %1").arg(5000000 + i);
                }
                // One in ten without a group, as an address book grows.
                if (i % 10 != 0) {
                    // The remaining contacts are spread over the 8 groups by i % 8.
                    input.groupId = groupIds[i % groupIds.size()];
                }
                book->AddContact(member_.ECO_ID, input);
            }
            transaction.Commit();
            if (done % 2000 == 0 || done == total) {
                Say("contacts", done, total, clock);
            }
        }
    }

private:
    // Held by reference: the maker must not outlive the application and member it was built from.
    TavloApplication& app_;
    TMember& member_;
    TSQLiteDatabase& db_;
    // Filled by Categories() and appended to on each call: 4 top-level ids here and 8 subcategory
    // ids below.
    QStringList categoryIds_;
    QStringList subCategoryIds_;
};

// Returns the member shown as Ann, creating it when none is found; a failed creation throws with
// the check's message.
std::unique_ptr<TMember> MemberAnn(TavloApplication& app) {
    TUserManager& users = *app.UserManager();
    if (auto member = users.FindMember({.displayName = QStringLiteral("Ann")})) {
        return member;
    }
    TUserCheck check;
    auto member =
        users.CreateMember({QStringLiteral("Ann"), QStringLiteral("ann@example.com"),
                            QStringLiteral("pw"), QStringLiteral("pw"), QStringLiteral("female")},
                           &check);
    if (!member) {
        throw std::runtime_error(check.message.toStdString());
    }
    return member;
}

} // namespace

int main(int argc, char* argv[]) {
    tavlo::PrepareProcess();
    QCoreApplication qtApp(argc, argv);
    // HOME is required and SCALE optional; a wrong argument count prints the usage and exits with
    // 2.
    if (argc < 2 || argc > 3) {
        std::fprintf(stderr, "usage: tavlo_make_scale_home HOME [SCALE]\n");
        return 2;
    }
    bool ok = true;
    const double scale = argc == 3 ? QString::fromLocal8Bit(argv[2]).toDouble(&ok) : 1.0;
    // A SCALE that is not a number, or is not above 0 and at most 100, exits with 2.
    if (!ok || scale <= 0 || scale > 100) {
        std::fprintf(stderr, "tavlo_make_scale_home: SCALE is a number above 0, e.g. 1 or 0.1\n");
        return 2;
    }
    // Absolute path with a trailing slash, created with its parent folders when missing.
    const QString home = QDir(QString::fromLocal8Bit(argv[1])).absolutePath() + QLatin1Char('/');
    if (!QDir().mkpath(home)) {
        std::fprintf(stderr, "tavlo_make_scale_home: cannot create %s\n", qPrintable(home));
        return 1;
    }
    QElapsedTimer clock;
    clock.start();
    // Any exception from the managers or the checks below ends the run with a message and status
    // 1.
    try {
        TavloApplication app(home);
        app.OnInfoMessage = [](const QString& text) {
            std::fprintf(stderr, "%s\n", qPrintable(text));
        };
        app.Initialise();
        if (!app.HasConnection()) {
            std::fprintf(stderr, "tavlo_make_scale_home: the database could not be opened: %s\n",
                         qPrintable(app.InitialiseError()));
            return 1;
        }
        app.RunStartupUpgrade();
        auto member = MemberAnn(app);
        // The run acts as the logged-on member, set before any item is stored.
        app.LoggedIn = true;
        app.CurrentUserId = member->ECO_ID;
        TSQLiteDatabase& db = app.Factory()->Database();
        // Built first, as the desktop does after logon (cheap on a new home):
        // the items stored after are indexed as they are committed.
        TSearchIndex* index = app.SearchIndex();
        if (index == nullptr || !index->Attached()) {
            throw std::runtime_error("the database has no full-text index");
        }
        // An index already complete from an earlier run is kept as it is.
        if (!index->IsComplete()) {
            index->Rebuild();
        }

        // Categories come first because the item methods read the ids it collects; activities are
        // stored before notes.
        TScaleHome maker(app, *member);
        maker.Categories();
        maker.Activities(Scaled(20000, scale));
        maker.Notes(Scaled(100000, scale));
        maker.Documents(Scaled(20000, scale));
        maker.Contacts(Scaled(50000, scale));
        // Where the program puts notes at its next start, done now as the
        // command line's import does.
        app.MicroManager()->EnsureActivitiesRoot(member->ECO_ID);
        std::fprintf(stderr, "items stored (%.1f s)\n", clock.elapsed() / 1000.0);

        // The search index complete, documents' text included. The files'
        // text goes in a transaction per file; here as many files share one
        // as the command line's note import puts notes in one.
        {
            // std::optional lets the callback commit the open transaction and emplace a new one
            // every kBatch files. The last, partial group is committed after ReadPendingFiles
            // returns.
            std::optional<TTransactionGuard> files(std::in_place, db);
            index->ReadPendingFiles([&](int done, int total) {
                if (done % kBatch == 0) {
                    files->Commit();
                    files.emplace(db);
                }
                if (done % 2000 == 0) {
                    Say("documents' text", done, total, clock);
                }
            });
            files->Commit();
            // After reading, the index must be complete with no pending files; otherwise the run
            // fails with status 1.
            if (!index->IsComplete() || index->PendingFileCount() != 0) {
                throw std::runtime_error("the search index is not complete");
            }
        }
        std::fprintf(stderr, "search index complete (%.1f s)\n", clock.elapsed() / 1000.0);
    } catch (const std::exception& e) {
        std::fprintf(stderr, "tavlo_make_scale_home: %s\n", e.what());
        return 1;
    }
    // The only line written to stdout: the total seconds for the whole run; all progress went to
    // stderr.
    std::printf("generator_s %.1f\n", clock.elapsed() / 1000.0);
    return 0;
}
