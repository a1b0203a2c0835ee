/*
 * UI tests for the documents module, driven the way a user would. The fixture logs in a member and
 * imports three files through the file store. The first call to Module() then builds the list
 * module, which shows those rows. Tests fire ribbon commands by name through RunPageCommand, and
 * dialogs go through hooks: answers and paths are queued with SetNextAnswer and SetNextPath before
 * the command that asks. Afterwards the messages shown and the URLs handed to the desktop are
 * drained with TakeMessages and TakeOpenedUrls, so each check sees only what happened since the
 * last drain.
 */
#include "managers/display_texts.h"
#include "managers/file_store.h"
#include "managers/micro_manager.h"
#include "services/tavlo_application.h"
#include "ui/documents/doc_editor.h"
#include "ui/documents/doc_files.h"
#include "ui/documents/doc_list.h"
#include "ui/documents/doc_list_main.h"
#include "ui/documents/doc_preview.h"
#include "ui/documents/import_windows.h"
#include "ui/main/desktop_main.h"
#include "ui/widgets/html_editor_frame.h"
#include "ui/widgets/message_boxes.h"

#include "support/test_support.h"
#include "support/ui_support.h"

#include <QAction>
#include <QBuffer>
#include <QDateEdit>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QItemSelectionModel>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>
#include <QTimer>
#include <QToolButton>
#include <QTreeWidget>
#include <QWebEnginePage>
#include <QWebEngineView>

#include <gtest/gtest.h>

#include <memory>

using namespace tavlo;
using namespace tavlo::ui;

namespace {

// 5 shifted left by 30 is 5 × 1,073,741,824 = 5,368,709,120 bytes, well past the 32-bit range, so
// any size that is narrowed along the way turns negative or wraps and the checks catch it.
constexpr qint64 kFiveGiB = qint64(5) << 30;

// Turns UTF-8 literals into a QStringList in the order given, so it compares equal only to a list
// with the same order, as captions and exported names need.
QStringList Texts(std::initializer_list<const char*> texts) {
    QStringList list;
    for (const char* text : texts) {
        list << QString::fromUtf8(text);
    }
    return list;
}

// Set form of Texts, where order does not matter and duplicates collapse; used for the command
// sets, whose order is not part of the contract.
QSet<QString> TextSet(std::initializer_list<const char*> texts) {
    const QStringList list = Texts(texts);
    return QSet<QString>(list.begin(), list.end());
}

// A failed open is only an EXPECT, so the test goes on and reports the path; the absolute path is
// returned either way, for use as an import source or in comparisons.
QString WriteFile(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::WriteOnly)) << path.toStdString();
    file.write(bytes);
    return QFileInfo(path).absoluteFilePath();
}

// A member with three documents: a copied text file, a copied picture and
// a linked file of 5 GiB (sparse, so that it costs no disk).
class Documents : public test::UiFixture {
protected:
    // The member must exist before any Import, because each request carries its ECO_ID and
    // MemberNo. An ASSERT here leaves only Arrange, not the test.
    void Arrange() override {
        member = LogInNewMember(QStringLiteral("Ann"), QStringLiteral("ann@example.com"),
                                QStringLiteral("pw"));
        ASSERT_TRUE(member);
        ASSERT_TRUE(sources.isValid());
        textSource = WriteFile(sources.filePath(QStringLiteral("notes.txt")), "plain words\n");
        pictureSource = WriteFile(sources.filePath(QStringLiteral("photo.ppm")), Picture());
        bigSource = sources.filePath(QStringLiteral("disk.vdi"));
        {
            QFile big(bigSource);
            ASSERT_TRUE(big.open(QIODevice::WriteOnly));
            ASSERT_TRUE(big.resize(kFiveGiB));
        }
        // Two copies and one link, so the three rows differ in Is Link and Location and in where
        // Open and Open Location lead.
        text = Import(textSource, TFileStoreMode::Copy);
        picture = Import(pictureSource, TFileStoreMode::Copy);
        big = Import(bigSource, TFileStoreMode::Link);
    }
    // The reveal handler is cleared because tests install lambdas that capture their own locals.
    // The module was built from *app, so it is released before app.
    void TearDown() override {
        SetRevealHandler(nullptr);
        UiFixture::TearDown();
        module.reset();
        app.reset();
    }

    // Encodes a 40×30 solid image as PPM in memory, giving the fixture a real picture file whose
    // extension the preview treats as a picture.
    static QByteArray Picture() {
        QImage image(40, 30, QImage::Format_RGB32);
        image.fill(Qt::darkCyan);
        QByteArray bytes;
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::WriteOnly);
        image.save(&buffer, "PPM");
        return bytes;
    }
    // Builds a store request for the fixture's member; a failed import is reported with the
    // store's message but does not stop the test, and the outcome is returned regardless.
    TFileImportOutcome Import(const QString& path, TFileStoreMode mode) {
        TFileImport request;
        request.sourcePath = path;
        request.mode = mode;
        request.ownerId = member->ECO_ID;
        request.memberNo = member->MemberNo;
        TFileImportOutcome outcome = app->FileStore()->Import(request);
        EXPECT_TRUE(outcome.Ok()) << outcome.message.toStdString();
        return outcome;
    }
    // Built on first use, then reused, so a test that never calls it never builds the UI. It is
    // sized, initialised and shown, and exposure is awaited before any widget is driven.
    TframDocListMain& Module() {
        if (!module) {
            module = std::make_unique<TframDocListMain>(*app);
            module->resize(1200, 700);
            module->Initialise();
            module->show();
            EXPECT_TRUE(QTest::qWaitForWindowExposed(module.get()));
        }
        return *module;
    }
    TDocVirtualTree& List() { return *Module().DocList()->Tree(); }
    // Linear scan in the model's current row order, so the answer changes after sorting or
    // filtering; returns the first match, or -1 when no row has that title.
    int RowOf(const QString& title) {
        const auto& rows = List().Model()->Rows();
        for (std::size_t i = 0; i < rows.size(); ++i) {
            if (rows[i].Title == title) {
                return static_cast<int>(i);
            }
        }
        return -1;
    }
    // Makes the document current and the only one selected.
    void Choose(const QString& title) {
        const int row = RowOf(title);
        ASSERT_GE(row, 0) << title.toStdString();
        List().setCurrentIndex(List().Model()->index(row, 0));
    }
    // An unknown title gives row -1, an invalid index and therefore an empty string, so a typo
    // shows up as a value mismatch rather than a crash.
    QString Cell(const char* title, int column) {
        return List().Model()->index(RowOf(QString::fromUtf8(title)), column).data().toString();
    }
    void Choose(const char* title) { Choose(QString::fromUtf8(title)); }

    // Filled by Arrange; null only if the login failed, which stops the test there.
    std::unique_ptr<TMember> member;
    std::unique_ptr<TframDocListMain> module;
    // Holds the source files; it and everything in it are removed with the fixture, including the
    // linked source.
    QTemporaryDir sources;
    QString textSource, pictureSource, bigSource;
    // The import outcomes; tests read storedPath and fileUrl from them to know where each copy
    // lives.
    TFileImportOutcome text, picture, big;
};

TEST_F(Documents, TheListShowsTheColumnsAndSortsSizesLargestFirst) {
    QStringList captions;
    for (int column = 0; column < List().Model()->columnCount(); ++column) {
        captions << List().Model()->headerData(column, Qt::Horizontal, Qt::DisplayRole).toString();
    }
    EXPECT_EQ(captions, Texts({"Title", "Date Modified", "Size", "Category", "Tags", "Is Link",
                               "Location", "Date Created"}));
    ASSERT_EQ(List().ItemCount(), 3);

    struct Case {
        const char* title;
        const char* isLink;
        QString location;
    } cases[] = {
        {"notes.txt", "No", text.fileUrl},
        {"photo.ppm", "No", picture.fileUrl},
        {"disk.vdi", "Yes", bigSource},
    };
    // A copy shows its stored fileUrl as its location, and a link shows the source path it points
    // to.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.title);
        EXPECT_EQ(Cell(c.title, TDocListModel::colIsLink), QString::fromUtf8(c.isLink));
        EXPECT_EQ(Cell(c.title, TDocListModel::colLocation), c.location);
    }
    // 64 bits all the way: a 5 GiB file is neither negative nor cut short.
    EXPECT_EQ(Cell("disk.vdi", TDocListModel::colSize), FormatFileSize(kFiveGiB));
    EXPECT_FALSE(Cell("disk.vdi", TDocListModel::colSize).startsWith(QLatin1Char('-')));

    // The sort is asked for ascending, yet sizes must come out largest first: front equal to 5 GiB
    // and every step non-increasing.
    List().sortByColumn(TDocListModel::colSize, Qt::AscendingOrder);
    QList<qint64> sizes;
    for (const MicroContentNode& row : List().Model()->Rows()) {
        sizes << row.Size;
    }
    EXPECT_EQ(sizes.front(), kFiveGiB);
    EXPECT_TRUE(std::is_sorted(sizes.begin(), sizes.end(), std::greater<>()));
}

TEST_F(Documents, OpenAndOpenLocationUseOnePathForCopiesAndLinks) {
    QStringList revealed;
    // Records each revealed path instead of opening a file manager; returning true reports the
    // reveal as done.
    SetRevealHandler([&](const QString& path) {
        revealed << path;
        return true;
    });
    struct Case {
        const char* title;
        QString path;
        bool previewed; // shown in a preview tab rather than handed to the desktop
    } cases[] = {
        {"notes.txt", text.storedPath, true},
        {"disk.vdi", bigSource, false},
    };
    // Each case checks that the current file path, Open Location and Open all agree on one path:
    // the stored copy for notes.txt and the source for the linked disk.vdi.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.title);
        Choose(c.title);
        EXPECT_EQ(Module().CurrentFilePath(), c.path);
        Module().RunPageCommand(QStringLiteral("ActOpenFileLocation"));
        EXPECT_EQ(revealed.takeLast(), c.path);
        Module().RunPageCommand(QStringLiteral("ActDocOpen"));
        const QList<QUrl> opened = hooks::TakeOpenedUrls();
        // A previewed file opens in the preview's file tab, which becomes the browser's current
        // widget, and nothing goes to the desktop; otherwise the desktop gets exactly one URL for
        // the path.
        if (c.previewed) {
            EXPECT_TRUE(opened.isEmpty());
            ASSERT_NE(Module().Preview()->FileTab(), nullptr);
            EXPECT_EQ(Module().Preview()->FileTab()->Path(), c.path);
            EXPECT_EQ(Module().Preview()->PgcBrowser->currentWidget(),
                      Module().Preview()->FileTab());
        } else {
            EXPECT_EQ(opened, QList<QUrl>{QUrl::fromLocalFile(c.path)});
        }
    }
    EXPECT_TRUE(hooks::TakeMessages().isEmpty());
}

TEST_F(Documents, ACopyLeftBelowTheProgramFolderIsStillFound) {
    QTemporaryDir dataRoot, programFolder;
    MicroContentNode row;
    // A stored name with backslash separators, relative to a data root where the file does not
    // exist.
    row.FileUrl = QStringLiteral("\\doc\\1\\2026\\5\\a.txt");
    row.WebRootPath = dataRoot.path();
    // The file exists only under memberfiles in the program folder, so DocumentFilePath must fall
    // back there to find it.
    const QString inProgram =
        programFolder.filePath(QStringLiteral("memberfiles/doc/1/2026/5/a.txt"));
    ASSERT_TRUE(QDir().mkpath(QFileInfo(inProgram).absolutePath()));
    WriteFile(inProgram, "x");
    EXPECT_EQ(QDir::cleanPath(DocumentFilePath(row, programFolder.path())),
              QDir::cleanPath(inProgram));
    EXPECT_TRUE(IsOwnStoredCopy(row, inProgram, programFolder.path()));
    // A stored name that climbs out of the files folder is never ours to delete.
    EXPECT_FALSE(
        IsOwnStoredCopy(row, dataRoot.filePath(QStringLiteral("x.txt")), programFolder.path()));
    // Once the row is marked as a link, the same file no longer counts as a stored copy, so it is
    // never deleted.
    row.IsLink = 1;
    EXPECT_FALSE(IsOwnStoredCopy(row, inProgram, programFolder.path()));
}

TEST_F(Documents, AMissingFileIsTold) {
    // The linked source is gone while its row remains.
    ASSERT_TRUE(QFile::remove(bigSource));
    Choose(QStringLiteral("disk.vdi"));
    // One answer per message box: Open asks first, then Open Location, matching the order of the
    // messages expected.
    hooks::SetNextAnswer(QMessageBox::Ok);
    hooks::SetNextAnswer(QMessageBox::Ok);
    Module().RunPageCommand(QStringLiteral("ActDocOpen"));
    Module().RunPageCommand(QStringLiteral("ActOpenFileLocation"));
    EXPECT_EQ(
        hooks::TakeMessages(),
        (QStringList{QStringLiteral("Can't find %1 .").arg(QDir::toNativeSeparators(bigSource)),
                     QStringLiteral("The document is not found.")}));
    EXPECT_TRUE(hooks::TakeOpenedUrls().isEmpty());
}

TEST_F(Documents, AStoredPathLeadingOutsideTheStoreIsRefusedWithItsReason) {
    // A row of an older version whose name climbs out of the files folder.
    Db().ExecSQL("update TavloFile set FileUrl = '\\..\\..\\..\\outside.txt' "
                 "where FileName = 'notes.txt'");
    Choose(QStringLiteral("notes.txt"));
    hooks::SetNextAnswer(QMessageBox::Ok);
    hooks::SetNextAnswer(QMessageBox::Ok);
    Module().RunPageCommand(QStringLiteral("ActDocOpen"));
    Module().RunPageCommand(QStringLiteral("ActOpenFileLocation"));
    const QStringList messages = hooks::TakeMessages();
    // Each command refuses once, and both messages give that reason; nothing is opened.
    ASSERT_EQ(messages.size(), 2);
    for (const QString& message : messages) {
        EXPECT_TRUE(message.contains(QStringLiteral("is refused"))) << message.toStdString();
    }
    EXPECT_TRUE(hooks::TakeOpenedUrls().isEmpty());
}

TEST_F(Documents, DeleteTakesTheCopyAlongButNeverALinkedSource) {
    List().selectAll();
    // Declining leaves all three rows; the prompt is still recorded, which is why two prompts are
    // drained below.
    hooks::SetNextAnswer(QMessageBox::No);
    Module().RunPageCommand(QStringLiteral("ActDocDelete"));
    EXPECT_EQ(List().ItemCount(), 3);

    hooks::SetNextAnswer(QMessageBox::Yes);
    Module().RunPageCommand(QStringLiteral("ActDocDelete"));
    EXPECT_EQ(hooks::TakeMessages(), (QStringList{QStringLiteral("Confirm to delete?"),
                                                  QStringLiteral("Confirm to delete?")}));
    EXPECT_EQ(List().ItemCount(), 0);
    // Both tables are emptied, and the stored copies are removed from disk, while the linked
    // source and the file the copy was made from stay.
    EXPECT_EQ(Count(QStringLiteral("select count(*) from document")), 0);
    EXPECT_EQ(Count(QStringLiteral("select count(*) from tavlofile")), 0);
    EXPECT_FALSE(QFile::exists(text.storedPath));
    EXPECT_FALSE(QFile::exists(picture.storedPath));
    EXPECT_TRUE(QFile::exists(bigSource));
    EXPECT_TRUE(QFile::exists(textSource));
}

TEST_F(Documents, ExportNeverOverwritesATakenName) {
    QTemporaryDir target;
    // A file of that name already exists in the target, so the export must pick another name and
    // leave this one's contents alone.
    const QString taken = WriteFile(target.filePath(QStringLiteral("notes.txt")), "keep me");
    // One document: into the folder chosen, where its name is taken already.
    Choose(QStringLiteral("notes.txt"));
    List().selectionModel()->select(List().currentIndex(), QItemSelectionModel::ClearAndSelect |
                                                               QItemSelectionModel::Rows);
    hooks::SetNextPath(target.path());
    Module().ExportSelected();
    QFile kept(taken);
    ASSERT_TRUE(kept.open(QIODevice::ReadOnly));
    EXPECT_EQ(kept.readAll(), QByteArray("keep me"));
    // The first free name adds 1 before the extension: notes.txt is taken, so notes1.txt.
    QFile copy(target.filePath(QStringLiteral("notes1.txt")));
    ASSERT_TRUE(copy.open(QIODevice::ReadOnly));
    EXPECT_EQ(copy.readAll(), QByteArray("plain words\n"));

    // Several: into a folder, each under its title and the stored extension.
    for (const char* title : {"notes.txt", "photo.ppm"}) {
        List().selectionModel()->select(List().Model()->index(RowOf(QLatin1String(title)), 0),
                                        QItemSelectionModel::Select | QItemSelectionModel::Rows);
    }
    hooks::SetNextPath(target.path());
    Module().ExportSelected();
    // With notes.txt and notes1.txt both taken, the expected next name is notes11.txt; photo.ppm
    // was free and keeps its name.
    EXPECT_TRUE(QFile::exists(target.filePath(QStringLiteral("notes11.txt"))));
    EXPECT_TRUE(QFile::exists(target.filePath(QStringLiteral("photo.ppm"))));
    EXPECT_TRUE(hooks::TakeMessages().isEmpty());
}

TEST_F(Documents, ExportWritesTheDescriptionAsAPage) {
    TDocumentExport document{QStringLiteral("Report"), QStringLiteral("<p>about it</p>"),
                             textSource};
    QTemporaryDir target;
    // Exporting twice into one folder: each run writes the description as an .htm page and the
    // file under the title with the source's extension, and the second run must avoid the first
    // run's names.
    const TDocumentExportResult first = ExportDocument(document, target.path());
    const TDocumentExportResult second = ExportDocument(document, target.path());
    EXPECT_TRUE(first.Failed.isEmpty() && second.Failed.isEmpty());
    QStringList names;
    for (const QString& path : first.Written + second.Written) {
        names << QFileInfo(path).fileName();
    }
    // Written lists the page before the file, and the second run's names carry the 1 suffix.
    EXPECT_EQ(names, Texts({"Report.htm", "Report.txt", "Report1.htm", "Report1.txt"}));
}

TEST_F(Documents, TheEditorsSaveShowsInTheListAtOnce) {
    Choose(QStringLiteral("notes.txt"));
    Module().RunPageCommand(QStringLiteral("ActDocEdit"));
    // Opener hands back the editor window that ActDocEdit opened for the chosen document.
    TfrmDocEditNew* editor = TfrmDocEditNew::Opener(*app);
    ASSERT_TRUE(editor->isVisible());
    // The HTML editor loads asynchronously; content set before it is ready could be lost, so this
    // waits up to 20 s.
    ASSERT_TRUE(editor->Frame()->Editor->WaitUntilReady(20000));
    // A document has no publish date, and every field is optional.
    EXPECT_TRUE(editor->Frame()->DtpPubDate->isHidden());
    EXPECT_EQ(editor->Frame()->EdtTitle->text(), QStringLiteral("notes.txt"));
    editor->Frame()->EdtTitle->setText(QStringLiteral("Meeting notes"));
    editor->Frame()->Editor->SetContent(QStringLiteral("<p>described</p>"));
    editor->TlBtnSave->click();
    // The list may refresh after the save returns, so the renamed row is polled for up to 5 s; the
    // description must reach the database as well.
    EXPECT_TRUE(QTest::qWaitFor([&] { return RowOf(QStringLiteral("Meeting notes")) >= 0; }, 5000));
    EXPECT_EQ(Count(QStringLiteral("select count(*) from document where description like "
                                   "'%described%'")),
              1);
    editor->hide();
}

TEST_F(Documents, ThePreviewChoosesItsViewerByFileType) {
    struct Case {
        const char* name;
        TPreviewKind kind;
    } cases[] = {
        {"a.png", TPreviewKind::Picture}, {"b.JPG", TPreviewKind::Picture},
        {"c.txt", TPreviewKind::Text},    {"d.csv", TPreviewKind::Text},
        {"e.html", TPreviewKind::Html},   {"f.htm", TPreviewKind::Html},
        {"g.pdf", TPreviewKind::Pdf},     {"h.docx", TPreviewKind::Other},
        {"i.rar", TPreviewKind::Other},   {"noextension", TPreviewKind::Other},
    };
    // b.JPG maps to Picture like a.png, so the extension is matched without regard to case; no
    // extension and unknown extensions give Other.
    for (const Case& c : cases) {
        EXPECT_EQ(PreviewKindOf(QStringLiteral("/x/") + QLatin1String(c.name)), c.kind) << c.name;
    }
    // What the pane shows for the stored documents.
    Choose(QStringLiteral("photo.ppm"));
    ASSERT_NE(Module().Preview()->FileTab(), nullptr);
    EXPECT_EQ(Module().Preview()->FileTab()->Kind(), TPreviewKind::Picture);
    Choose(QStringLiteral("disk.vdi"));
    EXPECT_EQ(Module().Preview()->FileTab()->Kind(), TPreviewKind::Other);
    // An Other file still gets a file tab, and its size label formats the full 64-bit size.
    EXPECT_EQ(Module().Preview()->FileTab()->LblFileSize->text(), FormatFileSize(kFiveGiB));
}

TEST_F(Documents, RibbonCommandsFollowTheSelection) {
    const QSet<QString> always = TextSet({"ActSysCategories", "ActSysTags", "ActDocImportFiles",
                                          "ActDocImportFolder", "ActDocSearch"});
    const QSet<QString> onDocument =
        TextSet({"ActDocEdit", "ActDocOpen", "ActOpenFileLocation", "ActDocDelete"});
    // Clearing both the current index and the selection leaves no document, so only the commands
    // that never need one remain.
    List().setCurrentIndex(QModelIndex());
    List().clearSelection();
    EXPECT_EQ(Module().Commands(), always);
    Choose(QStringLiteral("notes.txt"));
    EXPECT_EQ(Module().Commands(), always + onDocument);

    // Filter shows and hides the search panel; its text narrows the list.
    Module().RunPageCommand(QStringLiteral("ActDocSearch"));
    ASSERT_TRUE(Module().PnlSearch->isVisible());
    Module().EdtSearch->setText(QStringLiteral("photo"));
    // Filtering may be deferred, so the count is polled; "photo" leaves one row, and clearing
    // brings back all three.
    EXPECT_TRUE(QTest::qWaitFor([&] { return List().ItemCount() == 1; }, 5000));
    Module().SpbClearFilter->click();
    EXPECT_TRUE(QTest::qWaitFor([&] { return List().ItemCount() == 3; }, 5000));
    Module().RunPageCommand(QStringLiteral("ActDocSearch"));
    EXPECT_TRUE(Module().PnlSearch->isHidden());

    // The import commands go to the import windows once they are set.
    int files = 0, folders = 0;
    // With callbacks set, the import commands call them with the module instead of opening their
    // own windows; each must run exactly once.
    Module().OnImportFiles = [&](TframDocListMain&) { ++files; };
    Module().OnImportFolder = [&](TframDocListMain&) { ++folders; };
    Module().RunPageCommand(QStringLiteral("ActDocImportFiles"));
    Module().RunPageCommand(QStringLiteral("ActDocImportFolder"));
    EXPECT_EQ(std::make_pair(files, folders), std::make_pair(1, 1));
}

TEST_F(Documents, ImportedFilesShowInTheList) {
    // With a limit of 1 (1,024,000 bytes) only a larger file is linked.
    app->Settings()->ImportLinkSize = 1;
    struct Case {
        const char* name;
        qint64 size;
        bool linked;
    } cases[] = {{"at.txt", 1024000, false}, {"above.txt", 1024001, true}};
    QStringList paths;
    for (const Case& c : cases) {
        QFile file(sources.filePath(QString::fromUtf8(c.name)));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        ASSERT_TRUE(file.resize(c.size));
        paths << QFileInfo(file).absoluteFilePath();
    }
    // A path that does not exist: it is skipped with one message, answered by the queued Ok, so
    // two of the three paths are imported.
    paths << sources.filePath(QStringLiteral("gone.txt"));
    hooks::SetNextAnswer(QMessageBox::Ok);
    EXPECT_EQ(Module().ImportPaths(paths), 2);
    EXPECT_EQ(hooks::TakeMessages().size(), 1); // the file that is not there
    for (const Case& c : cases) {
        EXPECT_EQ(Cell(c.name, TDocListModel::colIsLink),
                  c.linked ? QStringLiteral("Yes") : QStringLiteral("No"))
            << c.name;
    }

    // A folder with a sub-folder and a link back up: each file once, no loop.
    QTemporaryDir folder;
    WriteFile(folder.filePath(QStringLiteral("top.txt")), "top");
    ASSERT_TRUE(QDir(folder.path()).mkdir(QStringLiteral("sub")));
    WriteFile(folder.filePath(QStringLiteral("sub/inner.txt")), "inner");
    // A symbolic link from sub back to the top folder; the walk must not follow it in a loop or
    // import a file twice.
    ASSERT_TRUE(QFile::link(folder.path(), folder.filePath(QStringLiteral("sub/loop"))));
    // WhenModal runs this once the import-folder window is shown modally; it fills in the folder
    // and presses Import, which is why it is set before the command.
    test::WhenModal<TfrmImportFolder>([&](TfrmImportFolder& window) {
        window.EdtSourceFolder->setText(folder.path());
        window.BtnImport->click();
    });
    Module().RunPageCommand(QStringLiteral("ActDocImportFolder"));
    EXPECT_GE(RowOf(QStringLiteral("top.txt")), 0);
    EXPECT_GE(RowOf(QStringLiteral("inner.txt")), 0);
    // 3 fixture rows + at.txt and above.txt + top.txt and inner.txt = 7, so the loop added
    // nothing.
    EXPECT_EQ(List().ItemCount(), 7);
}

TEST_F(Documents, TheRibbonPageFollowsTheModule) {
    // Registers a factory so the desktop window can build the documents module; it is unregistered
    // with nullptr after the window's scope ends.
    TfrmDesktopMain::RegisterModule(TfrmDesktopMain::mdDocs,
                                    [](TavloApplication& services, QWidget* owner) {
                                        return new TframDocListMain(services, owner);
                                    });
    {
        TfrmDesktopMain window(*app);
        window.SwitchModule(TfrmDesktopMain::ModuleId(TfrmDesktopMain::mdDocs));
        auto* docs = qobject_cast<TframDocListMain*>(window.ModuleFrame(TfrmDesktopMain::mdDocs));
        ASSERT_NE(docs, nullptr);
        // Looks up the ribbon action by object name on the desktop window; a missing action counts
        // as disabled.
        const auto enabled = [&](const char* name) {
            auto* action = window.findChild<QAction*>(QLatin1String(name));
            return action != nullptr && action->isEnabled();
        };
        docs->DocList()->Tree()->setCurrentIndex(QModelIndex());
        docs->DocList()->Tree()->clearSelection();
        for (const char* name :
             {"ActDocEdit", "ActDocOpen", "ActOpenFileLocation", "ActDocDelete"}) {
            EXPECT_FALSE(enabled(name)) << name;
        }
        for (const char* name : {"ActSysCategories", "ActSysTags", "ActDocImportFiles",
                                 "ActDocImportFolder", "ActDocSearch"}) {
            EXPECT_TRUE(enabled(name)) << name;
        }
        // Making row 0 current is enough to enable the document commands, without an explicit
        // selection.
        docs->DocList()->Tree()->setCurrentIndex(docs->DocList()->Tree()->model()->index(0, 0));
        for (const char* name :
             {"ActDocEdit", "ActDocOpen", "ActOpenFileLocation", "ActDocDelete"}) {
            EXPECT_TRUE(enabled(name)) << name;
        }
        window.findChild<QAction*>(QStringLiteral("ActDocSearch"))->trigger();
        EXPECT_FALSE(docs->PnlSearch->isHidden());
    }
    TfrmDesktopMain::RegisterModule(TfrmDesktopMain::mdDocs, nullptr);
}

TEST_F(Documents, AWebPageIsShownWithoutItsScripts) {
    // The script would change the title to something else if it ran.
    const QString page = WriteFile(sources.filePath(QStringLiteral("page.html")),
                                   "<html><head><title>still</title></head><body><p>text</p>"
                                   "<script>document.title = 'ran';</script></body></html>");
    TFileView view;
    view.resize(400, 300);
    view.show();
    view.ShowFile(page);
    ASSERT_EQ(view.Kind(), TPreviewKind::Html);
    ASSERT_NE(view.Browser, nullptr);
    // The spy is attached before waiting; the first argument of loadFinished reports whether the
    // load succeeded.
    QSignalSpy loaded(view.Browser->page(), &QWebEnginePage::loadFinished);
    ASSERT_TRUE(loaded.wait(20000));
    EXPECT_TRUE(loaded.front().front().toBool());
    // The title still being "still" shows that the page loaded but its script did not run.
    EXPECT_EQ(view.Browser->page()->title(), QStringLiteral("still"));
}

} // namespace

TEST_F(Documents, ImportFilesMarksLargeFilesAsLinksAndTheUserDecides) {
    // These pairs fit a KB of 1024 bytes up to 1,024,000 bytes and an MB of 1,024,000 bytes above
    // that, with halves going to the even number: 512 gives 0 KB, 1536 gives 2 KB, 2560 gives 2
    // KB, and 2,560,000 gives 2 MB.
    const struct {
        qint64 size;
        const char* text;
    } sizes[] = {
        {0, "0 KB"},          {512, "0 KB"},     {1536, "2 KB"},    {2560, "2 KB"},
        {1024000, "1000 KB"}, {1024001, "1 MB"}, {2560000, "2 MB"}, {5368709120LL, "5243 MB"}};
    for (const auto& c : sizes) {
        EXPECT_EQ(TfrmImportDoc::SizeText(c.size), QLatin1String(c.text)) << c.size;
    }
    // Same limit as the list import: a file at 1,024,000 bytes stays a copy, and one byte over is
    // proposed as a link.
    app->Settings()->ImportLinkSize = 1;
    QStringList paths;
    for (const auto& [name, size] :
         {std::pair{"at.bin", qint64(1024000)}, std::pair{"above.bin", qint64(1024001)}}) {
        QFile file(sources.filePath(QLatin1String(name)));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        ASSERT_TRUE(file.resize(size));
        paths << QFileInfo(file).absoluteFilePath();
    }
    TfrmImportDoc window(*app, QString());
    window.AddFiles(paths);
    // Rows follow the order of the paths given; a checked box marks the file to be linked, so only
    // above.bin starts checked.
    ASSERT_EQ(window.LstvwFiles->topLevelItemCount(), 2);
    EXPECT_EQ(window.LstvwFiles->topLevelItem(0)->checkState(0), Qt::Unchecked);
    EXPECT_EQ(window.LstvwFiles->topLevelItem(1)->checkState(0), Qt::Checked);
    // The user keeps the large one as a copy after all.
    window.LstvwFiles->topLevelItem(1)->setCheckState(0, Qt::Unchecked);
    ASSERT_TRUE(window.Import());
    EXPECT_EQ(window.Report().copied, 2);
    EXPECT_EQ(window.Report().linked, 0);
}

TEST_F(Documents, CancelInTheProgressWindowStopsTheRun) {
    TfrmImportProgress progress(*app);
    // The zero-delay click fires only once the event loop turns, so it can reach the button only
    // if Run keeps events flowing while the job runs.
    QTimer::singleShot(0, &progress, [&] { progress.BtnCancel->click(); });
    // A run that goes on until it is told to stop, within a bound.
    const TImportReport report = progress.Run([](TDocumentImporter& importer, IImportObserver*) {
        TImportReport seen;
        QDeadlineTimer bound(20000);
        while (!importer.Cancelled() && !bound.hasExpired()) {
            QThread::yieldCurrentThread();
        }
        seen.cancelled = importer.Cancelled();
        return seen;
    });
    EXPECT_TRUE(report.cancelled);
    // Once Run has returned, the window no longer reports a run in progress.
    EXPECT_FALSE(progress.Running());
}
