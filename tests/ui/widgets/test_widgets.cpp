/*
 * Tests two shared UI pieces. When the message-box hooks are enabled, queued answers are used in
 * order by the question helpers, each shown text is recorded for TakeMessages, and a question with
 * an empty queue counts as unexpected and gets its default. Queued paths answer the folder and
 * file choosers in the same way. The base form test checks that Return moves focus between
 * single-line edits without closing the window, yet types a newline in a multi-line editor.
 */
#include "ui/widgets/base_form.h"
#include "ui/widgets/message_boxes.h"

#include <QApplication>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTest>
#include <QVBoxLayout>

#include <gtest/gtest.h>

using namespace tavlo::ui;

// The two answers queue in order: Yes is used by AskYesNo, then Cancel by AskYesNoCancel.
TEST(MessageBoxes, QuestionsAreAnsweredFromTheQueueAndRecorded) {
    hooks::Enable(true);
    hooks::SetNextAnswer(QMessageBox::Yes);
    hooks::SetNextAnswer(QMessageBox::Cancel);
    EXPECT_EQ(AskYesNo(nullptr, QStringLiteral("Confirm to delete?")), QMessageBox::Yes);
    EXPECT_EQ(AskYesNoCancel(QStringLiteral("Save changes?")), QMessageBox::Cancel);
    // Without a queued answer a question takes its default: No, never Yes.
    EXPECT_EQ(AskYesNo(nullptr, QStringLiteral("Really?")), QMessageBox::No);
    // Only the third question found the queue empty, so exactly one box counts as unexpected.
    EXPECT_EQ(hooks::UnexpectedBoxes(), 1);
    // The texts come back in the order the questions were asked, including the one that took its
    // default.
    EXPECT_EQ(hooks::TakeMessages(),
              QStringList({QStringLiteral("Confirm to delete?"), QStringLiteral("Save changes?"),
                           QStringLiteral("Really?")}));

    hooks::SetNextPath(QStringLiteral("/tmp/backups"));
    EXPECT_EQ(ChooseFolder(nullptr, QStringLiteral("Folder")), QStringLiteral("/tmp/backups"));
    // The queued path was used up by ChooseFolder, so the file chooser finds nothing queued.
    EXPECT_EQ(ChooseOpenFile(nullptr, QStringLiteral("File")),
              QString()); // nothing queued: cancelled
    hooks::Enable(true);
}

// The layout is parented to the form, so the three editors become its children, and Qt's default
// tab order follows their creation order: first, second, then notes.
TEST(BaseForm, EnterMovesToTheNextControlButStaysInMultiLineText) {
    TfrmBaseForm form;
    auto* layout = new QVBoxLayout(&form);
    auto* first = new QLineEdit(&form);
    auto* second = new QLineEdit(&form);
    auto* notes = new QPlainTextEdit(&form);
    layout->addWidget(first);
    layout->addWidget(second);
    layout->addWidget(notes);
    form.show();
    // Waiting until the window is exposed and then processing events lets focus settle before keys
    // are sent; otherwise the hasFocus checks could see stale focus.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
    first->setFocus();
    QApplication::processEvents();
    QTest::keyClick(first, Qt::Key_Return);
    EXPECT_TRUE(second->hasFocus());
    EXPECT_TRUE(form.isVisible()); // Enter did not close the window
    notes->setFocus();
    QTest::keyClick(notes, Qt::Key_Return);
    EXPECT_TRUE(notes->hasFocus());
    // The newline landing in the text shows that Return reached the editor and the form did not
    // take it for moving focus.
    EXPECT_EQ(notes->toPlainText(), QStringLiteral("\n"));
}
