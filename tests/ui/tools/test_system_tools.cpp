/*
 * Tests three tool windows, each against a fresh data home: the record sequence updater, the error
 * report and the about box. The sequence tests insert Post rows with stale TavloSeqNo values and
 * run the update, either through the window's button or by calling UpdateRecordSeqNo directly.
 * They then read every row's number back into a map and compare it. The error report tests check
 * the static text helpers, a shown report's content, copying and mailing, and folding of the
 * details. They also check that GuardedCall opens only one report at a time, using a polling timer
 * to act inside the modal report. The about box test checks the title, the version label and the
 * opening of the box's links through the test hooks.
 */
#include "core/product.h"
#include "core/sql_text.h"
#include "managers/sequence_numbers.h"
#include "services/tavlo_application.h"
#include "ui/tools/about_box.h"
#include "ui/tools/error_report.h"
#include "ui/tools/record_sequence.h"
#include "ui/widgets/message_boxes.h"

#include "support/test_support.h"
#include "support/ui_support.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QTest>
#include <QTimer>
#include <QUrlQuery>

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <map>
#include <memory>

using namespace tavlo;
using namespace tavlo::ui;

namespace {

// A fresh data home with its database for every test.
class SystemTools : public test::UiFixture {
protected:
    // Runs raw SQL on the fixture's database as UTF-8 text; the tests use it for inserts and for
    // planting a trigger.
    void Exec(const QString& sql) { Db().ExecSQL(sql.toUtf8()); }
};

// ---------------------------------------------------------------- sequence

class RecordSequence : public SystemTools {
protected:
    // parent: the parent's ECO_ID, or "NULL" for a null column.
    void AddPost(const QString& id, const QString& type, const QString& created,
                 const QString& parent, const QString& seqNo) {
        // The literal NULL passes through unquoted, so the column is truly null. Any other value,
        // including empty or blank text, is quoted as a string, which lets AddSample give
        // top-level rows three different forms of no parent.
        const QString parentValue = parent == QLatin1String("NULL") ? parent : SqlQuote(parent);
        // UniqueID is derived from the id with a u- prefix, so A gets u-A and each row gets its
        // own value.
        Exec(QStringLiteral("insert into Post (ECO_ID, UniqueID, Created, PostType, ParentPost, "
                            "TavloSeqNo) values (%1, %2, %3, %4, %5, %6)")
                 .arg(SqlQuote(id), SqlQuote(QStringLiteral("u-") + id), SqlQuote(created),
                      SqlQuote(type), parentValue, SqlQuote(seqNo)));
    }
    // Reads every Post row's ECO_ID and TavloSeqNo as text into a map keyed by id, so one
    // comparison checks all numbers at once. If an id appeared twice, only the last row read would
    // be kept.
    std::map<QString, QString> SeqNos() {
        std::map<QString, QString> result;
        auto rows = Db().GetTable("select ECO_ID, TavloSeqNo from Post");
        for (; !rows->AtEnd(); rows->MoveNext()) {
            result[rows->ValueAsText(0)] = rows->ValueAsText(1);
        }
        return result;
    }
    // Tasks A, B, C at the top (rows inserted out of creation order, with
    // stale numbers), children of B and of A, a grandchild, a note.
    void AddSample() {
        // C is inserted first with number 1 but is the latest of the three top tasks (10:00:03
        // against 10:00:01 and 10:00:02), so a correct update must move it to 3.
        AddPost(QStringLiteral("C"), QStringLiteral("T"), QStringLiteral("2012-03-04 10:00:03"),
                QStringLiteral(""), QStringLiteral("1"));
        // A has a null parent, B a blank one and C an empty one; the expected map numbers all
        // three as top-level siblings.
        AddPost(QStringLiteral("A"), QStringLiteral("T"), QStringLiteral("2012-03-04 10:00:01"),
                QStringLiteral("NULL"), QStringLiteral("9"));
        AddPost(QStringLiteral("B"), QStringLiteral("T"), QStringLiteral("2012-03-04 10:00:02"),
                QStringLiteral("  "), QStringLiteral("9"));
        // B2 is inserted before B1 but created an hour later, so B1 must become 1 and B2 must
        // become 2, whatever the insertion order.
        AddPost(QStringLiteral("B2"), QStringLiteral("T"), QStringLiteral("2012-03-05 08:00:00"),
                QStringLiteral("B"), QStringLiteral("1"));
        AddPost(QStringLiteral("B1"), QStringLiteral("T"), QStringLiteral("2012-03-05 07:00:00"),
                QStringLiteral("B"), QStringLiteral("5"));
        AddPost(QStringLiteral("A1"), QStringLiteral("T"), QStringLiteral("2012-03-06 07:00:00"),
                QStringLiteral("A"), QStringLiteral("4"));
        AddPost(QStringLiteral("B1a"), QStringLiteral("T"), QStringLiteral("2012-03-07 07:00:00"),
                QStringLiteral("B1"), QStringLiteral("3"));
        // Notes have type P; N sits at the top and NB sits under task B, and the expected map
        // leaves both unchanged.
        AddPost(QStringLiteral("N"), QStringLiteral("P"), QStringLiteral("2012-03-01 07:00:00"),
                QStringLiteral(""), QStringLiteral("7"));
        AddPost(QStringLiteral("NB"), QStringLiteral("P"), QStringLiteral("2012-03-01 07:00:00"),
                QStringLiteral("B"), QStringLiteral("8"));
    }
};

// Counts in the expected outcome: children numbered are B1, B2, A1 and B1a (4), and roots numbered
// are A, B and C (3). The notes are not counted.
TEST_F(RecordSequence, TheUpdateButtonNumbersTasksBySiblingsInCreationOrder) {
    AddSample();
    TfrmUpdateSeqNo window(*app->ConnectionManager());
    EXPECT_EQ(window.windowTitle(), QStringLiteral("Update Record Sequence No"));
    EXPECT_EQ(window.BtnUpdateSeqNo->text(), QStringLiteral("Update"));
    // The rows are read right after the click with no wait, so the update must have finished by
    // the time mouseClick returns.
    QTest::mouseClick(window.BtnUpdateSeqNo, Qt::LeftButton);

    const std::map<QString, QString> expected = {
        {QStringLiteral("A"), QStringLiteral("1")},
        {QStringLiteral("B"), QStringLiteral("2")},
        {QStringLiteral("C"), QStringLiteral("3")},
        {QStringLiteral("B1"), QStringLiteral("1")},
        {QStringLiteral("B2"), QStringLiteral("2")},
        {QStringLiteral("A1"), QStringLiteral("1")},
        {QStringLiteral("B1a"), QStringLiteral("1")},
        // Notes keep their values, below a task or not.
        {QStringLiteral("N"), QStringLiteral("7")},
        {QStringLiteral("NB"), QStringLiteral("8")},
    };
    EXPECT_EQ(SeqNos(), expected);
    // LastOutcome gives the result of the most recent run: whether each pass succeeded and how
    // many rows each pass numbered.
    EXPECT_TRUE(window.LastOutcome().childrenPassOk);
    EXPECT_TRUE(window.LastOutcome().rootPassOk);
    EXPECT_EQ(window.LastOutcome().childrenNumbered, 4);
    EXPECT_EQ(window.LastOutcome().rootsNumbered, 3);
}

// The parent id contains a single quote, so it must be handled as text when the children are
// matched. k1, created a day before k2, becomes 1 and k2 becomes 2, although both start at 1.
TEST_F(RecordSequence, AParentIdWithAQuoteIsMatchedAsText) {
    AddPost(QStringLiteral("it's"), QStringLiteral("T"), QStringLiteral("2012-01-01 00:00:00"),
            QStringLiteral(""), QStringLiteral("4"));
    AddPost(QStringLiteral("k2"), QStringLiteral("T"), QStringLiteral("2012-01-03 00:00:00"),
            QStringLiteral("it's"), QStringLiteral("1"));
    AddPost(QStringLiteral("k1"), QStringLiteral("T"), QStringLiteral("2012-01-02 00:00:00"),
            QStringLiteral("it's"), QStringLiteral("1"));
    // The free function performs the same update without a window and returns the outcome
    // directly.
    const TSeqNoOutcome outcome = UpdateRecordSeqNo(*app->ConnectionManager());
    EXPECT_TRUE(outcome.childrenPassOk && outcome.rootPassOk);
    const auto numbers = SeqNos();
    EXPECT_EQ(numbers.at(QStringLiteral("it's")), QStringLiteral("1"));
    EXPECT_EQ(numbers.at(QStringLiteral("k1")), QStringLiteral("1"));
    EXPECT_EQ(numbers.at(QStringLiteral("k2")), QStringLiteral("2"));
}

// The trigger aborts any update whose new row is B2. In the children pass B1 is written first (it
// was created earlier), then the B2 write fails. The whole children pass rolls back, so B1 returns
// to 5 and A1 keeps 4, while the root pass still numbers A, B and C as 1, 2 and 3.
TEST_F(RecordSequence, AFailingPassIsRolledBackWholeAndTheOtherPassStillRuns) {
    AddSample();
    // The second child write of the children pass fails.
    Exec(QStringLiteral("create trigger refuse before update on Post when new.ECO_ID = 'B2' "
                        "begin select raise(abort, 'refused'); end"));
    const TSeqNoOutcome outcome = UpdateRecordSeqNo(*app->ConnectionManager());
    EXPECT_FALSE(outcome.childrenPassOk);
    EXPECT_TRUE(outcome.rootPassOk);
    // The failed pass must not leave a transaction open on the shared database.
    EXPECT_FALSE(Db().IsTransactionOpen());
    const auto numbers = SeqNos();
    // B1 was written before the failure and is back to its old number.
    EXPECT_EQ(numbers.at(QStringLiteral("B1")), QStringLiteral("5"));
    EXPECT_EQ(numbers.at(QStringLiteral("A1")), QStringLiteral("4"));
    EXPECT_EQ(numbers.at(QStringLiteral("A")), QStringLiteral("1"));
    EXPECT_EQ(numbers.at(QStringLiteral("B")), QStringLiteral("2"));
    EXPECT_EQ(numbers.at(QStringLiteral("C")), QStringLiteral("3"));
}

// With only a note present, neither pass has a task to write. The test expects exactly two
// statements in total, and none of them may begin a transaction.
TEST_F(RecordSequence, NoTasksOpensNoTransaction) {
    AddPost(QStringLiteral("N"), QStringLiteral("P"), QStringLiteral("2012-03-01 07:00:00"),
            QStringLiteral(""), QStringLiteral("7"));
    QStringList statements;
    // The hook records every query text sent to the database during the update.
    Db().OnQuery = [&statements](const QString& sql) { statements << sql; };
    const TSeqNoOutcome outcome = UpdateRecordSeqNo(*app->ConnectionManager());
    // Clearing the hook before the checks stops the lambda, which holds a reference to the local
    // list, from being called after the test returns.
    Db().OnQuery = nullptr;
    EXPECT_TRUE(outcome.childrenPassOk && outcome.rootPassOk);
    EXPECT_EQ(statements.filter(QStringLiteral("begin"), Qt::CaseInsensitive), QStringList());
    EXPECT_EQ(statements.size(), 2);
}

// ---------------------------------------------------------------- error report

class ErrorReport : public SystemTools {
protected:
    static TErrorInfo Info(const QString& message) {
        TErrorInfo info;
        info.className = QStringLiteral("tavlo::ETavloError");
        info.message = message;
        info.stack = QStringList{QStringLiteral("[00000000000000aa] frame one")};
        info.stackTime = QStringLiteral("2012-03-04 10:00:00");
        return info;
    }
    // Shows the report and waits up to 5 seconds for it to finish building; until then the Detail
    // and Send buttons stay disabled.
    static void ShowComplete(TErrorReport& report) {
        report.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&report));
        ASSERT_TRUE(QTest::qWaitFor([&report] { return report.ReportComplete(); }, 5000));
    }
    // Runs `step` once a report window is open, then closes it; bounded.
    static void WhenReportOpens(std::function<void(TErrorReport&)> step) {
        // GuardedCall shows a modal report that blocks the test until it closes, so this heap
        // timer fires inside that modal loop and deletes itself when done. It polls every 10 ms
        // and stops after 500 tries, about 5 seconds. The count sits in a shared int because the
        // lambda captures by value and is not mutable.
        auto* timer = new QTimer;
        auto tries = std::make_shared<int>(0);
        QObject::connect(timer, &QTimer::timeout, timer, [timer, tries, step] {
            TErrorReport* report = TErrorReport::Current();
            if (report != nullptr && report->isVisible()) {
                step(*report);
                // Accepting closes the report and ends its modal loop, which lets the call under
                // test return.
                report->accept();
            } else if (++*tries < 500) {
                return;
            }
            timer->stop();
            timer->deleteLater();
        });
        timer->start(10);
    }
};

// A full stop is added only when the message does not already end with one. Bare LF and CR become
// CRLF, and an existing CRLF is not doubled, as the last case shows.
TEST_F(ErrorReport, TheMessageEndsWithAFullStopAndCrLfLineEnds) {
    const struct {
        const char* raised;
        const char* shown;
    } cases[] = {
        {"Disk full", "Disk full."},
        {"Done.", "Done."},
        {"one\ntwo", "one\r\ntwo."},
        {"one\r\ntwo\rthree", "one\r\ntwo\r\nthree."},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(TErrorReport::MessageText(QString::fromLatin1(c.raised)),
                  QString::fromLatin1(c.shown))
            << c.raised;
    }
}

// Arrow marks and outer spaces are stripped from the caption before the new arrow is added. For
// example, " <&Detail> " with expanded set becomes "<< &Detail".
TEST_F(ErrorReport, TheDetailButtonTextShowsTheFoldState) {
    const struct {
        const char* caption;
        bool expanded;
        const char* shown;
    } cases[] = {
        {"&Detail", false, "&Detail >>"},
        {"&Detail >>", true, "<< &Detail"},
        {"<< &Detail", false, "&Detail >>"},
        {" <&Detail> ", true, "<< &Detail"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(TErrorReport::DetailCaption(QString::fromLatin1(c.caption), c.expanded),
                  QString::fromLatin1(c.shown))
            << c.caption;
    }
}

// Before the report completes, both buttons are disabled and the details are folded. Afterwards
// the details hold a fixed header, a 78-dash rule, the stack, the system sections in a set order,
// and a closing rule.
TEST_F(ErrorReport, TheWindowShowsTheMessageAndAFullReport) {
    app->ApplicationTitle = QStringLiteral("Tavlo Desktop");
    TErrorReport report(Info(QStringLiteral("Disk full")));
    // The expected title keeps a trailing space after the word Error.
    EXPECT_EQ(report.windowTitle(), QStringLiteral("Tavlo Desktop - Application Error "));
    EXPECT_EQ(report.MessageMemo->toPlainText(), QStringLiteral("Disk full."));
    EXPECT_FALSE(report.DetailsBtn->isEnabled());
    EXPECT_FALSE(report.SendBtn->isEnabled());
    EXPECT_FALSE(report.DetailsShown());
    ShowComplete(report);
    EXPECT_TRUE(report.DetailsBtn->isEnabled());
    EXPECT_TRUE(report.SendBtn->isEnabled());

    // The details are split on LF alone, so the line indexes below count the header lines from 0.
    const QStringList lines = report.DetailsMemo->toPlainText().split(QLatin1Char('\n'));
    ASSERT_GE(lines.size(), 10);
    EXPECT_EQ(lines[0], QStringLiteral("Exception Class: tavlo::ETavloError"));
    EXPECT_EQ(lines[1], QStringLiteral("Exception Message: Disk full."));
    EXPECT_TRUE(lines[2].startsWith(QStringLiteral("Exception Address: ")))
        << lines[2].toStdString();
    EXPECT_EQ(lines[3], QString(78, QLatin1Char('-')));
    EXPECT_EQ(lines[4], QStringLiteral("Stack List 2012-03-04 10:00:00"));
    EXPECT_EQ(lines[5], QStringLiteral("[00000000000000aa] frame one"));
    const QStringList starts = {
        QStringLiteral("System   : "),   QStringLiteral("Processor: "),
        QStringLiteral("Memory: "),      QStringLiteral("Display  : "),
        QStringLiteral("Modules List:"), QStringLiteral("Focused Control: "),
    };
    // The search starts at the stack frame line and moves forward to each match, so the sections
    // must appear in the listed order.
    int previous = 5;
    for (const QString& start : starts) {
        const auto found = std::find_if(lines.begin() + previous, lines.end(),
                                        [&](const QString& l) { return l.startsWith(start); });
        ASSERT_NE(found, lines.end()) << start.toStdString();
        previous = int(found - lines.begin());
    }
    // The test program itself is among the loaded modules.
    const QString self = QCoreApplication::applicationFilePath();
    // A module line ends with a closing bracket, a space and a file path; the test binary's own
    // path must be one of them.
    EXPECT_TRUE(std::any_of(lines.begin(), lines.end(), [&](const QString& l) {
        return l.endsWith(QStringLiteral("] ") + self);
    }));
    EXPECT_EQ(lines.last(), QString(78, QLatin1Char('-')));
}

// Ctrl+C copies the message followed by the full details. The regular expression fails the test on
// any LF that has no CR before it. Send must produce a mailto link whose body is the same text.
TEST_F(ErrorReport, CtrlCCopiesAndSendMailsTheSameReport) {
    TErrorReport report(Info(QStringLiteral("Disk full")));
    ShowComplete(report);
    QGuiApplication::clipboard()->clear();
    QTest::keyClick(&report, Qt::Key_C, Qt::ControlModifier);
    const QString copied = QGuiApplication::clipboard()->text();
    EXPECT_TRUE(copied.startsWith(QStringLiteral("Disk full.\r\nException Class: ")))
        << copied.toStdString();
    EXPECT_EQ(copied, report.ReportText());
    EXPECT_FALSE(copied.contains(QRegularExpression(QStringLiteral("[^\r]\n"))));

    QTest::mouseClick(report.SendBtn, Qt::LeftButton);
    // Clicking Send is expected to request exactly one URL to be opened.
    const QList<QUrl> mailed = hooks::TakeOpenedUrls();
    ASSERT_EQ(mailed.size(), 1);
    const QUrl url = mailed.first();
    EXPECT_EQ(url.scheme(), QStringLiteral("mailto"));
    EXPECT_EQ(url.path(), product::SupportAddress());
    const QUrlQuery query(url);
    EXPECT_EQ(query.queryItemValue(QStringLiteral("subject"), QUrl::FullyDecoded),
              QStringLiteral("Tavlo Application Error"));
    EXPECT_EQ(query.queryItemValue(QStringLiteral("body"), QUrl::FullyDecoded), copied);
}

// The details memo stays hidden until unfolded, and unfolding must grow the window by at least 100
// pixels.
TEST_F(ErrorReport, DetailFoldsAndUnfoldsTheDetails) {
    TErrorReport report(Info(QStringLiteral("Disk full")));
    ShowComplete(report);
    EXPECT_FALSE(report.DetailsMemo->isVisible());
    EXPECT_EQ(report.DetailsBtn->text(), QStringLiteral("&Detail >>"));
    // The folded height is recorded here so the unfolded height can be compared against it.
    const int collapsed = report.height();
    QTest::mouseClick(report.DetailsBtn, Qt::LeftButton);
    EXPECT_TRUE(report.DetailsMemo->isVisible());
    EXPECT_EQ(report.DetailsBtn->text(), QStringLiteral("<< &Detail"));
    EXPECT_GE(report.height(), collapsed + 100);
    QTest::mouseClick(report.DetailsBtn, Qt::LeftButton);
    EXPECT_FALSE(report.DetailsMemo->isVisible());
    EXPECT_EQ(report.DetailsBtn->text(), QStringLiteral("&Detail >>"));
}

// The first GuardedCall opens a modal report. From inside it, the timer step raises a second
// error, which must go to the standard message box, answered by the queued Ok, and not to a second
// report. A false return from GuardedCall marks a call that threw.
TEST_F(ErrorReport, ARaisedExceptionOpensOneReportAndASecondGetsTheStandardBox) {
    QString firstMessage;
    bool secondHandled = false;
    hooks::SetNextAnswer(QMessageBox::Ok);
    WhenReportOpens([&](TErrorReport& report) {
        firstMessage = report.MessageMemo->toPlainText();
        secondHandled = !TErrorReport::GuardedCall(
            []() -> bool { throw ETavloError(QStringLiteral("Second failure")); });
        // Still the same single window.
        EXPECT_EQ(TErrorReport::Current(), &report);
    });
    const bool delivered =
        TErrorReport::GuardedCall([]() -> bool { throw ETavloError(QStringLiteral("Boom")); });
    EXPECT_FALSE(delivered);
    EXPECT_EQ(firstMessage, QStringLiteral("Boom."));
    EXPECT_TRUE(secondHandled);
    // Once the report has closed, no current report remains.
    EXPECT_EQ(TErrorReport::Current(), nullptr);
    // The standard box also shows the message with the full stop added.
    EXPECT_EQ(hooks::TakeMessages(), QStringList{QStringLiteral("Second failure.")});
}

// A thrown int has no message, so its type name serves as both the message and the class.
TEST_F(ErrorReport, ARaisedNonExceptionIsNamedByItsClass) {
    QString details;
    WhenReportOpens([&](TErrorReport& report) {
        details = report.MessageMemo->toPlainText() + QLatin1Char('|') +
                  report.DetailsMemo->toPlainText().section(QLatin1Char('\n'), 0, 0);
    });
    TErrorReport::GuardedCall([]() -> bool { throw 42; });
    EXPECT_EQ(details, QStringLiteral("int.|Exception Class: int"));
}

// The report may open only after ReportThreadException returns, so the test polls up to 5 seconds
// for the step to have run.
TEST_F(ErrorReport, AWorkerThreadReportNamesTheThread) {
    QString threadLine;
    WhenReportOpens([&](TErrorReport& report) {
        threadLine = report.DetailsMemo->toPlainText().section(QLatin1Char('\n'), 2, 2);
    });
    ReportThreadException(QStringLiteral("Publisher"), QStringLiteral("tavlo::ETavloError"),
                          QStringLiteral("Lost connection"));
    ASSERT_TRUE(QTest::qWaitFor([&] { return !threadLine.isEmpty(); }, 5000));
    EXPECT_EQ(threadLine, QStringLiteral("Thread: Publisher"));
}

// ---------------------------------------------------------------- about box

class AboutBox : public SystemTools {
protected:
    // Clears the application version the test set, so later tests do not see it.
    void TearDown() override {
        QCoreApplication::setApplicationVersion(QString());
        SystemTools::TearDown();
    }
};

// Showing the box twice checks that the kind is added to the title only once. Emitting
// linkActivated directly runs the same handler a click on the link would run.
TEST_F(AboutBox, ShowsProductKindVersionAndOpensItsLinks) {
    app->ProductKind = QStringLiteral("Desktop");
    QCoreApplication::setApplicationVersion(QStringLiteral("1.0.3.27"));
    TQelAbout box(app->ProductKind);
    box.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&box));
    EXPECT_EQ(box.windowTitle(), QStringLiteral("About Tavlo Desktop"));
    EXPECT_EQ(box.LblTavlo->text(), QStringLiteral("Tavlo Desktop"));
    EXPECT_EQ(box.lblVersion->text(), QStringLiteral("1.0.3.27"));
    // Showing again does not append the kind twice.
    box.hide();
    box.show();
    EXPECT_EQ(box.windowTitle(), QStringLiteral("About Tavlo Desktop"));

    Q_EMIT box.LblHomePage->linkActivated(product::HomePage().toString());
    Q_EMIT box.LblSupport->linkActivated(product::SupportPage().toString());
    EXPECT_EQ(hooks::TakeOpenedUrls(), (QList<QUrl>{product::HomePage(), product::SupportPage()}));
    // OK closes the box with the Accepted result.
    QTest::mouseClick(box.BtnOK, Qt::LeftButton);
    EXPECT_FALSE(box.isVisible());
    EXPECT_EQ(box.result(), QDialog::Accepted);
}

} // namespace
