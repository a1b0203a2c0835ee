/*
 * Unit tests for the free helpers in the utilities header: display texts for codes and node kinds,
 * byte-size formatting, and building, parsing and resolving URLs. They also cover file-name
 * cleaning, file sizes, copying, unique names, sorting files into storage folders by extension,
 * timed debug logging and column captions. Most tests walk a table of inputs and expected outputs,
 * streaming the input on failure so the bad row is named. File tests share a fixture whose
 * temporary folder is deleted with it. The logging test swaps Qt's message handler for a capture
 * function that writes to a global list.
 */
#include "managers/utilities.h"

#include "support/test_support.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLocale>
#include <QLoggingCategory>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <atomic>
#include <limits>
#include <thread>
#include <tuple>
#include <utility>
#include <vector>

namespace tavlo {
namespace {

using test::ReadFile;
using test::WriteFile;

// --- Display texts -----------------------------------------------------------

TEST(DisplayTexts, CodesGiveTheirTextsAndAnythingElseNothing) {
    // Codes match exactly: lower case, two letters or an empty code give no text, and no code has
    // both a status and a priority.
    struct Case {
        const char* code;
        const char* status;
        const char* priority;
    };
    const Case cases[] = {
        {"N", "Not started", ""},
        {"I", "In Progress", ""},
        {"C", "Completed", ""},
        {"O", "Waiting for someone", ""},
        {"D", "Waiting for something", ""},
        {"H", "", "High"},
        {"M", "", "Middle"},
        {"L", "", "Low"},
        {"n", "", ""},
        {"h", "", ""},
        {"NI", "", ""},
        {"", "", ""},
    };
    for (const Case& c : cases) {
        const QString code = QString::fromUtf8(c.code);
        EXPECT_EQ(TaskStatusText(code), QString::fromUtf8(c.status)) << c.code;
        EXPECT_EQ(PriorityText(code), QString::fromUtf8(c.priority)) << c.code;
    }
}

TEST(DisplayTexts, NodeKinds) {
    // Only the listed kinds have names; gaps such as 11 and 13, large values and negative kinds
    // give an empty text.
    const std::pair<int, const char*> cases[] = {
        {2, "Subject"},
        {3, "Note"},
        {4, "Document"},
        {5, "Clip"},
        {6, "Flash"},
        {7, "Photo"},
        {8, "File"},
        {9, "Audio"},
        {10, "Video"},
        {16, "Activity"},
        {19, "Contact Group"},
        {20, "Contact"},
        {0, ""},
        {1, ""},
        {11, ""},
        {13, ""},
        {255, ""},
        {-1, ""},
    };
    for (const auto& [kind, text] : cases) {
        EXPECT_EQ(NodeKindText(kind), QString::fromUtf8(text)) << kind;
    }
}

// --- Size text ---------------------------------------------------------------

TEST(FormatFileSize, KilobytesBelowOneMegabyteAndMegabytesFromIt) {
    // Below 1048576 bytes the size is bytes/1024, from there on bytes/1048576, always with two
    // decimals. 1048575/1024 = 1023.999 rounds to 1024.00 but stays in KB, because the unit
    // follows the byte count. Negative sizes never reach the megabyte threshold, so -5242880 stays
    // in KB, and -1/1024 rounds to 0.00 with no sign.
    const std::pair<qint64, const char*> cases[] = {
        {0, "0.00 KB"},
        {1, "0.00 KB"},
        {128, "0.13 KB"}, // an exact half rounds away from zero
        {1023, "1.00 KB"},
        {1024, "1.00 KB"},
        {1536, "1.50 KB"},
        {1048575, "1024.00 KB"},
        {1048576, "1.00 MB"},
        {1572864, "1.50 MB"},
        {10737418240, "10240.00 MB"},
        {std::numeric_limits<qint64>::max(), "8796093022208.00 MB"},
        {-1, "0.00 KB"},
        {-2048, "-2.00 KB"},
        {-5242880, "-5120.00 KB"},
        {std::numeric_limits<qint64>::min(), "-9007199254740992.00 KB"},
    };
    for (const auto& [bytes, text] : cases) {
        EXPECT_EQ(FormatFileSize(bytes), QString::fromUtf8(text)) << bytes;
    }
}

// The default locale's decimal mark is a comma here and must not reach the output; the old default
// is restored before the check, so a failure cannot leave German formatting for later tests.
TEST(FormatFileSize, UsesAPointWhateverTheLocale) {
    const QLocale before;
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    const QString text = FormatFileSize(1536);
    QLocale::setDefault(before);
    EXPECT_EQ(text, QStringLiteral("1.50 KB"));
}

// --- URLs --------------------------------------------------------------------

TEST(BuildUrl, JoinsThePartsWithOneSlashAndOnlyUsefulPorts) {
    // The port is dropped when it is empty or the scheme's default (80 for http, 443 for https,
    // ignoring the scheme's case); the crossed pairings keep it. A scheme written into the host
    // overrides the scheme argument and comes out lower-cased. Slashes between host and path
    // become one, a query follows "?" directly, and an empty host or a lone slash gives an empty
    // URL.
    struct Case {
        const char* scheme;
        const char* host;
        const char* port;
        const char* path;
        const char* query;
        const char* expected;
    };
    const Case cases[] = {
        {"http", "example.com", "8080", "x", "", "http://example.com:8080/x"},
        {"http", "example.com", "8080", "/x", "", "http://example.com:8080/x"},
        {"http", "example.com/", "8080", "//x", "", "http://example.com:8080/x"},
        {"http", "example.com", "80", "x", "", "http://example.com/x"},
        {"HTTP", "example.com", "80", "x", "", "HTTP://example.com/x"},
        {"https", "example.com", "443", "a/b/", "", "https://example.com/a/b/"},
        {"https", "example.com", "80", "", "", "https://example.com:80"},
        {"http", "example.com", "443", "", "", "http://example.com:443"},
        {"http", "example.com", "", "x", "", "http://example.com/x"},
        {"ftp", "example.com", "2121", "pub", "", "ftp://example.com/pub"},
        {"http", "example.com", "80", "/", "", "http://example.com/"},
        {"http", "example.com", "80", "", "a=1&b=2", "http://example.com?a=1&b=2"},
        {"http", "example.com", "80", "p", "a=1", "http://example.com/p?a=1"},
        {"ftp", "http://example.com", "80", "x", "", "http://example.com/x"},
        {"http", "HTTPS://example.com", "443", "x", "", "https://example.com/x"},
        {"http", "", "80", "x", "q", ""},
        {"http", "/", "80", "x", "", ""},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(BuildUrl(QString::fromUtf8(c.scheme), QString::fromUtf8(c.host),
                           QString::fromUtf8(c.port), QString::fromUtf8(c.path),
                           QString::fromUtf8(c.query)),
                  QString::fromUtf8(c.expected))
            << c.host << " " << c.path;
    }
}

TEST(ParseUrl, SplitsTheUrlAndRebuildsItInPlace) {
    // ParseUrl rewrites url in place and returns the same text. A last path segment with a dot
    // counts as a file and is dropped (index.php, f.zip), while a dot in a folder name such as
    // v1.2 is kept. An explicit default port disappears from the rebuilt URL; a missing scheme
    // becomes http, and the port comes from the scheme: 80, 443 or 21.
    struct Case {
        const char* input;
        const char* url;
        const char* scheme;
        const char* host;
        const char* port;
        const char* path;
        const char* query;
    };
    const Case cases[] = {
        {"http://h/blog/index.php", "http://h/blog/", "http", "h", "80", "/blog/", ""},
        {"http://h/index.php", "http://h/", "http", "h", "80", "/", ""},
        {"example.com", "http://example.com", "http", "example.com", "80", "", ""},
        {"example.com/a/b", "http://example.com/a/b", "http", "example.com", "80", "/a/b", ""},
        {"https://h:8443/a/b?x=1", "https://h:8443/a/b?x=1", "https", "h", "8443", "/a/b", "x=1"},
        {"HTTPS://h/", "HTTPS://h/", "HTTPS", "h", "443", "/", ""},
        {"ftp://h/pub/f.zip", "ftp://h/pub/", "ftp", "h", "21", "/pub/", ""},
        {"http://h/v1.2/api", "http://h/v1.2/api", "http", "h", "80", "/v1.2/api", ""},
        {"http://h:80/x.php?a=b", "http://h/?a=b", "http", "h", "80", "/", "a=b"},
        {"", "", "http", "", "", "", ""},
        {"://", "", "http", "", "", "", ""},
        {"/?", "", "http", "", "", "", ""},
    };
    for (const Case& c : cases) {
        QString url = QString::fromUtf8(c.input);
        // Every out value starts as "stale", so each case shows it is overwritten, with empty text
        // where the input cannot be parsed.
        QString scheme = QStringLiteral("stale");
        QString host = QStringLiteral("stale");
        QString path = QStringLiteral("stale");
        QString query = QStringLiteral("stale");
        QString port = QStringLiteral("stale");
        const QString result = ParseUrl(url, scheme, host, path, query, port);
        EXPECT_EQ(result, QString::fromUtf8(c.url)) << c.input;
        EXPECT_EQ(url, result) << c.input;
        EXPECT_EQ(scheme, QString::fromUtf8(c.scheme)) << c.input;
        EXPECT_EQ(host, QString::fromUtf8(c.host)) << c.input;
        EXPECT_EQ(port, QString::fromUtf8(c.port)) << c.input;
        EXPECT_EQ(path, QString::fromUtf8(c.path)) << c.input;
        EXPECT_EQ(query, QString::fromUtf8(c.query)) << c.input;
    }
}

TEST(ResolveUrl, JoinsRelativeLinksToTheBaseFolder) {
    // Relative links join the base's folder once its file name and query are dropped; a leading
    // slash joins that folder too, not the host root. A link already starting with a scheme, in
    // any case, is returned untouched, but a name that merely begins with http is not. An empty
    // link gives nothing, an empty base leaves the link as it is, and an unparsable base gives an
    // empty result.
    const std::tuple<const char*, const char*, const char*> cases[] = {
        {"img/a.png", "http://h/blog/index.php", "http://h/blog/img/a.png"},
        {"img/a.png", "http://h/blog/", "http://h/blog/img/a.png"},
        {"/img/a.png", "http://h/blog", "http://h/blog/img/a.png"},
        {"a.png", "http://h", "http://h/a.png"},
        {"a.png", "h:8080/x/", "http://h:8080/x/a.png"},
        {"xmlrpc.php", "https://h/index.php?p=1", "https://h/xmlrpc.php"},
        {"http-logo.png", "http://h/", "http://h/http-logo.png"},
        {"http://other/a.png", "http://h/", "http://other/a.png"},
        {"HTTPS://other/a.png", "http://h/", "HTTPS://other/a.png"},
        {"", "http://h/", ""},
        {"a.png", "", "a.png"},
        {"a.png", "://", ""},
    };
    for (const auto& [link, base, expected] : cases) {
        EXPECT_EQ(ResolveUrl(QString::fromUtf8(link), QString::fromUtf8(base)),
                  QString::fromUtf8(expected))
            << link << " on " << base;
    }
}

// --- File names and files ----------------------------------------------------

TEST(CleanFileName, ReplacesEachForbiddenCharacterWithASpace) {
    // Each of the nine characters becomes one space, so the length never changes.
    EXPECT_EQ(CleanFileName(QStringLiteral("a\\b/c:d*e?f\"g<h>i|j")),
              QStringLiteral("a b c d e f g h i j"));
    EXPECT_EQ(CleanFileName(QStringLiteral("<<>>")), QStringLiteral("    "));
    const QString plain = QStringLiteral("报告 2024 (final).v2.txt");
    // Non-ASCII letters, digits, spaces, brackets and extra dots are all kept.
    EXPECT_EQ(CleanFileName(plain), plain);
}

// Each test gets its own temporary folder; Path names a file inside it, and Touch creates one
// holding a single byte.
class FileTest : public ::testing::Test {
protected:
    QString Path(const QString& name) const { return dir.filePath(name); }
    void Touch(const QString& name) { WriteFile(Path(name), "x"); }

    QTemporaryDir dir;
};

TEST_F(FileTest, FileSizeOfCountsBytesAndIsZeroForNoFile) {
    WriteFile(Path(QStringLiteral("three.bin")), "abc");
    EXPECT_EQ(FileSizeOf(Path(QStringLiteral("three.bin"))), 3);
    // A missing file, a folder and an empty path all read as size 0.
    EXPECT_EQ(FileSizeOf(Path(QStringLiteral("missing.bin"))), 0);
    EXPECT_EQ(FileSizeOf(dir.path()), 0);
    EXPECT_EQ(FileSizeOf(QString()), 0);

    // Beyond 4 GiB the size must not wrap (a sparse file costs no space).
    QFile big(Path(QStringLiteral("big.bin")));
    ASSERT_TRUE(big.open(QIODevice::WriteOnly));
    // 5 GiB and 7 bytes does not fit in 32 bits, so a narrowed size would differ.
    const qint64 size = Q_INT64_C(5) * 1024 * 1024 * 1024 + 7;
    if (!big.resize(size)) {
        GTEST_SKIP() << "the file system refuses a sparse file";
    }
    big.close();
    EXPECT_EQ(FileSizeOf(big.fileName()), size);
}

TEST_F(FileTest, CopyCreatesTheTargetFolder) {
    WriteFile(Path(QStringLiteral("src.txt")), "content");
    const QString target = Path(QStringLiteral("new/deeper/copy.txt"));
    // error starts as "stale" to show that a successful copy clears it.
    QString error = QStringLiteral("stale");
    ASSERT_TRUE(CopyFileSilently(Path(QStringLiteral("src.txt")), target, &error))
        << error.toStdString();
    EXPECT_TRUE(error.isEmpty());
    EXPECT_EQ(ReadFile(target), QByteArray("content"));
    EXPECT_EQ(ReadFile(Path(QStringLiteral("src.txt"))), QByteArray("content"));
}

TEST_F(FileTest, CopyFailsWithAMessage) {
    WriteFile(Path(QStringLiteral("src.txt")), "new");
    WriteFile(Path(QStringLiteral("taken.txt")), "old");
    // An existing target, a plain file where a folder must go, and a symbolic link to a missing
    // path are set up as targets that must fail.
    WriteFile(Path(QStringLiteral("plain")), "a file, not a folder");
    ASSERT_TRUE(QFile::link(Path(QStringLiteral("nowhere")), Path(QStringLiteral("dangling"))));

    struct Case {
        const char* label;
        QString source;
        QString target;
    };
    const Case cases[] = {
        {"missing source", Path(QStringLiteral("missing.txt")), Path(QStringLiteral("t1.txt"))},
        {"source is a folder", dir.path(), Path(QStringLiteral("t2.txt"))},
        {"empty source", QString(), Path(QStringLiteral("t3.txt"))},
        {"empty target", Path(QStringLiteral("src.txt")), QString()},
        {"existing target", Path(QStringLiteral("src.txt")), Path(QStringLiteral("taken.txt"))},
        {"dangling link as target", Path(QStringLiteral("src.txt")),
         Path(QStringLiteral("dangling"))},
        {"folder cannot be made", Path(QStringLiteral("src.txt")),
         Path(QStringLiteral("plain/sub/t4.txt"))},
    };
    // Each case fails both with an error pointer, which then holds a message, and without one.
    for (const Case& c : cases) {
        QString error;
        EXPECT_FALSE(CopyFileSilently(c.source, c.target, &error)) << c.label;
        EXPECT_FALSE(error.isEmpty()) << c.label;
        EXPECT_FALSE(CopyFileSilently(c.source, c.target)) << c.label;
    }
    // Nothing was overwritten or made.
    EXPECT_EQ(ReadFile(Path(QStringLiteral("taken.txt"))), QByteArray("old"));
    EXPECT_FALSE(QFileInfo::exists(Path(QStringLiteral("t1.txt"))));
    // The copy did not write through the dangling link and create the path it points to.
    EXPECT_FALSE(QFileInfo::exists(Path(QStringLiteral("nowhere"))));
}

TEST_F(FileTest, UniqueFileNameInsertsOnesBeforeTheExtension) {
    // Each clash adds another 1 before the last extension rather than counting: a.txt, a1.txt,
    // a11.txt. A name with no dot, or only a leading dot, takes the 1 at its end. With several
    // dots only the last one starts the extension, and dots in folder names are ignored.
    EXPECT_EQ(UniqueFileName(Path(QStringLiteral("a.txt"))), Path(QStringLiteral("a.txt")));
    Touch(QStringLiteral("a.txt"));
    EXPECT_EQ(UniqueFileName(Path(QStringLiteral("a.txt"))), Path(QStringLiteral("a1.txt")));
    Touch(QStringLiteral("a1.txt"));
    EXPECT_EQ(UniqueFileName(Path(QStringLiteral("a.txt"))), Path(QStringLiteral("a11.txt")));

    Touch(QStringLiteral("readme"));
    EXPECT_EQ(UniqueFileName(Path(QStringLiteral("readme"))), Path(QStringLiteral("readme1")));
    Touch(QStringLiteral("pack.tar.gz"));
    EXPECT_EQ(UniqueFileName(Path(QStringLiteral("pack.tar.gz"))),
              Path(QStringLiteral("pack.tar1.gz")));
    Touch(QStringLiteral(".hidden"));
    EXPECT_EQ(UniqueFileName(Path(QStringLiteral(".hidden"))), Path(QStringLiteral(".hidden1")));
    Touch(QStringLiteral("v1.2/notes"));
    EXPECT_EQ(UniqueFileName(Path(QStringLiteral("v1.2/notes"))),
              Path(QStringLiteral("v1.2/notes1")));
}

TEST_F(FileTest, UniqueFileNameReducesDoubledSeparators) {
    // Repeated forward slashes or backslashes collapse to one, both in the returned name and when
    // checking what exists.
    EXPECT_EQ(UniqueFileName(dir.path() + QStringLiteral("//b.txt")),
              Path(QStringLiteral("b.txt")));
    Touch(QStringLiteral("b.txt"));
    EXPECT_EQ(UniqueFileName(dir.path() + QStringLiteral("//b.txt")),
              Path(QStringLiteral("b1.txt")));
    EXPECT_EQ(UniqueFileName(QStringLiteral("x\\\\doc\\\\\\a.txt")),
              QStringLiteral("x\\doc\\a.txt"));
}

TEST_F(FileTest, UniqueFileNameStopsAtTheNameLimit) {
    // 254 characters taken, and its 255-character successor too: the next
    // "1" would pass the file system's limit.
    const QString stem(250, QLatin1Char('x'));
    Touch(stem + QStringLiteral(".txt"));
    Touch(stem + QStringLiteral("1.txt"));
    const QString result = UniqueFileName(Path(stem + QStringLiteral(".txt")));
    const QFileInfo info(result);
    // The shortened name stays in the same folder.
    EXPECT_EQ(info.absolutePath(), QFileInfo(dir.path()).absoluteFilePath());
    EXPECT_TRUE(result.endsWith(QStringLiteral(".txt")));
    EXPECT_LE(info.fileName().toUtf8().size(), 255);
    EXPECT_FALSE(info.exists());
    WriteFile(result, "fits");
    EXPECT_EQ(ReadFile(result), QByteArray("fits"));
}

// --- File kinds --------------------------------------------------------------

TEST(FileKinds, ClassifiersAndStorageFolder) {
    // Extensions are compared without regard to case and are taken only from the name after the
    // last slash or backslash. A folder named music.mp3 therefore counts for nothing, and a name
    // that is only a dot and extension, or ends in a dot, has none. Media covers flash, audio,
    // video and archives such as rar, which is also a document. The kind is doc for documents,
    // else photo, flash or audio, else video for the remaining media, and doc otherwise.
    struct Case {
        const char* path;
        bool document;
        bool photo;
        bool audio;
        bool flash;
        bool media;
        const char* kind;
    };
    const Case cases[] = {
        {"a.txt", true, false, false, false, false, "doc"},
        {"C:\\Users\\me\\REPORT.PDF", true, false, false, false, false, "doc"},
        {"/home/me/slides.Ppt", true, false, false, false, false, "doc"},
        {"a.rar", true, false, false, false, true, "doc"},
        {"a.jpeg", false, true, false, false, false, "photo"},
        {"a.PSD", false, true, false, false, false, "photo"},
        {"a.swf", false, false, false, true, true, "flash"},
        {"a.flv", false, false, false, true, true, "flash"},
        {"a.mp3", false, false, true, false, true, "audio"},
        {"a.ra", false, false, true, false, true, "audio"},
        {"a.wav", false, false, true, false, true, "audio"},
        {"a.mkv", false, false, false, false, true, "video"},
        {"a.mp+", false, false, false, false, true, "video"},
        {"a.dvr-ms", false, false, false, false, true, "video"},
        {"a.669", false, false, false, false, true, "video"},
        {"a.7z", false, false, false, false, true, "video"},
        {"a.docx", false, false, false, false, false, "doc"},
        {"a.mp", false, false, false, false, false, "doc"},
        {"noextension", false, false, false, false, false, "doc"},
        {"music.mp3/readme", false, false, false, false, false, "doc"},
        {"music.mp3\\readme", false, false, false, false, false, "doc"},
        {".mp3", false, false, false, false, false, "doc"},
        {"a.", false, false, false, false, false, "doc"},
        {"", false, false, false, false, false, "doc"},
    };
    const QDate march(2024, 3, 5);
    for (const Case& c : cases) {
        const QString path = QString::fromUtf8(c.path);
        EXPECT_EQ(IsDocumentFile(path), c.document) << c.path;
        EXPECT_EQ(IsPhotoFile(path), c.photo) << c.path;
        EXPECT_EQ(IsAudioFile(path), c.audio) << c.path;
        EXPECT_EQ(IsFlashFile(path), c.flash) << c.path;
        EXPECT_EQ(IsMediaFile(path), c.media) << c.path;
        // The folder reads \kind\second argument\year\month\, with backslashes whatever the host
        // system.
        EXPECT_EQ(StorageFolderFor(path, QStringLiteral("7"), march),
                  QStringLiteral("\\%1\\7\\2024\\3\\").arg(QString::fromUtf8(c.kind)))
            << c.path;
    }
}

TEST(FileKinds, StorageFolderUsesTheDateWithoutLeadingZeros) {
    // Year and month go in as plain numbers: December stays 12, January is 1, and a three-digit
    // year is not padded.
    EXPECT_EQ(
        StorageFolderFor(QStringLiteral("clip.avi"), QStringLiteral("1002"), QDate(2012, 12, 1)),
        QStringLiteral("\\video\\1002\\2012\\12\\"));
    EXPECT_EQ(StorageFolderFor(QStringLiteral("a.txt"), QStringLiteral("7"), QDate(987, 1, 9)),
              QStringLiteral("\\doc\\7\\987\\1\\"));
    // Without a date the current date is used.
    const QDate today = QDate::currentDate();
    EXPECT_EQ(StorageFolderFor(QStringLiteral("a.png"), QStringLiteral("7")),
              QStringLiteral("\\photo\\7\\%1\\%2\\").arg(today.year()).arg(today.month()));
}

// --- Elapsed time ------------------------------------------------------------

QStringList* gCapturedDebug = nullptr;

// Keeps only debug messages of the tavlo.debug category. It is a plain function, because
// qInstallMessageHandler takes a function pointer, so its results travel through the global list.
void CaptureDebug(QtMsgType type, const QMessageLogContext& context, const QString& message) {
    if (type == QtDebugMsg && context.category != nullptr &&
        QLatin1String(context.category) == QLatin1String("tavlo.debug")) {
        gCapturedDebug->append(message);
    }
}

TEST(LogElapsed, ReturnsSecondsAndWritesThemAsADebugLine) {
    QStringList captured;
    gCapturedDebug = &captured;
    // A rule names the category, then the message type.
    QLoggingCategory::setFilterRules(QStringLiteral("tavlo.debug.debug=true"));
    // The handler and the filter rules are put back before any expectation, so a failure leaves no
    // capture in place for later tests.
    const QtMessageHandler previous = qInstallMessageHandler(CaptureDebug);
    const QString first = LogElapsed();
    const QString second = LogElapsed();
    qInstallMessageHandler(previous);
    QLoggingCategory::setFilterRules(QString());
    gCapturedDebug = nullptr;

    // Whole seconds, exactly two decimals and the unit, e.g. 0.03 s.
    const QRegularExpression form(QStringLiteral("^[0-9]+\\.[0-9]{2} s$"));
    EXPECT_TRUE(form.match(first).hasMatch()) << first.toStdString();
    EXPECT_TRUE(form.match(second).hasMatch()) << second.toStdString();
    // Each call logs exactly the text it returns, in call order.
    EXPECT_EQ(captured, (QStringList{first, second}));
}

TEST(LogElapsed, CanBeCalledFromSeveralThreads) {
    // Every thread can bump the failure count, so it is atomic.
    std::atomic<int> malformed{0};
    std::vector<std::thread> threads;
    for (int t = 0; t < 4; ++t) {
        threads.emplace_back([&] {
            const QRegularExpression form(QStringLiteral("^[0-9]+\\.[0-9]{2} s$"));
            for (int i = 0; i < 500; ++i) {
                if (!form.match(LogElapsed()).hasMatch()) {
                    ++malformed;
                }
            }
        });
    }
    for (std::thread& thread : threads) {
        thread.join();
    }
    // All 2000 results, 4 threads times 500 calls, had the expected form.
    EXPECT_EQ(malformed.load(), 0);
}

// --- Column captions ---------------------------------------------------------

TEST(Captions, ListsHoldTheirColumnsInOrder) {
    // The lists are compared element by element, so the column order is part of each expectation.
    EXPECT_EQ(DocumentListCaptions(),
              (QStringList{QStringLiteral("Title"), QStringLiteral("Date Created"),
                           QStringLiteral("Date Modified"), QStringLiteral("Category"),
                           QStringLiteral("Tags")}));
    EXPECT_EQ(DocumentListDetailedCaptions(),
              (QStringList{QStringLiteral("Title"), QStringLiteral("Date Modified"),
                           QStringLiteral("Size"), QStringLiteral("Category"),
                           QStringLiteral("Tags"), QStringLiteral("Is Link"),
                           QStringLiteral("Location"), QStringLiteral("Date Created")}));
    EXPECT_EQ(WorkItemListCaptions(),
              (QStringList{QStringLiteral("Title"), QStringLiteral("Type"),
                           QStringLiteral("Date Modified"), QStringLiteral("Tags"),
                           QStringLiteral("Priority"), QStringLiteral("Status"),
                           QStringLiteral("Date Created")}));
    // Built from code points, so that a wrong source encoding shows up.
    const QStringList transfer = TransferLogCaptions();
    const QStringList expected{
        QStringLiteral("Title"),
        QStringView(u"\u4F20\u8F93\u65F6\u95F4").toString(),
        QStringView(u"\u4F20\u8F93\u7C7B\u578B").toString(),
        QStringView(u"\u8D44\u6E90\u7C7B\u578B").toString(),
        QStringView(u"\u540D\u79F0").toString(),
    };
    EXPECT_EQ(transfer, expected);
}

} // namespace
} // namespace tavlo
