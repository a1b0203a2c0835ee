/*
 * Supplies the helpers behind the screen tests: polling for a condition while Qt events run,
 * reading a script's answer from the editor's web page, and a fixture that builds an initialised
 * application over a temporary data home. SetUp runs the subclass's Arrange before it drains the
 * message and opened-URL hooks and records the count of unexpected boxes, and TearDown compares
 * against that count. Members are created through the user manager and made current by writing the
 * application's login fields directly.
 */
#include "ui_support.h"

#include "core/db_connection_manager.h"
#include "ui/navigation/category_events.h"
#include "ui/widgets/html_editor_frame.h"
#include "ui/widgets/message_boxes.h"
#include "users/user_manager.h"

#include <QDeadlineTimer>
#include <QStringList>
#include <QTest>
#include <QWebEnginePage>
#include <QWebEngineView>

#include <optional>

namespace tavlo::test {

bool WaitFor(const std::function<bool()>& done, int timeoutMs) {
    const QDeadlineTimer deadline(timeoutMs);
    while (!done()) {
        if (deadline.hasExpired()) {
            return false;
        }
        // qWait runs the event loop while it waits, so queued answers such as script callbacks and
        // timers can arrive between polls, every 20 ms.
        QTest::qWait(20);
    }
    return true;
}

QVariant Eval(ui::TframFckEditor& editor, const QString& script) {
    // The answer slot is shared with the callback, so an answer that comes after WaitFor has given
    // up still writes into live storage rather than into this finished frame.
    auto answer = std::make_shared<std::optional<QVariant>>();
    editor.Browser()->page()->runJavaScript(script,
                                            [answer](const QVariant& value) { *answer = value; });
    WaitFor([&] { return answer->has_value(); });
    // When the page did not answer within WaitFor's default 10 s, the result is an invalid
    // QVariant.
    return answer->value_or(QVariant());
}

void UiFixture::SetUp() {
    ASSERT_TRUE(dir.isValid());
    app = std::make_unique<TavloApplication>(dir.path() + QLatin1Char('/'));
    app->Initialise();
    ASSERT_TRUE(app->HasConnection()) << app->InitialiseError().toStdString();
    ASSERT_NO_FATAL_FAILURE(Arrange());
    // Draining after Arrange means messages raised while the fixture builds its data are never
    // counted against the test.
    ui::hooks::TakeMessages();
    ui::hooks::TakeOpenedUrls();
    ui::hooks::SetOpeningFails(false);
    // Only boxes raised after this point count in TearDown's comparison.
    unexpectedBefore = ui::hooks::UnexpectedBoxes();
}

void UiFixture::TearDown() {
    EXPECT_EQ(ui::hooks::UnexpectedBoxes(), unexpectedBefore);
    if (left_ == LeftMessages::Fail) {
        EXPECT_EQ(ui::hooks::TakeMessages(), QStringList());
    }
}

TSQLiteDatabase& UiFixture::Db() {
    return app->ConnectionManager()->GetConnection()->Database();
}

std::unique_ptr<TMember> UiFixture::AddMember(const QString& name, const QString& email,
                                              const QString& password) {
    TUserCheck check;
    auto member = app->UserManager()->CreateMember(
        {name, email, password, password, QStringLiteral("female")}, &check);
    EXPECT_TRUE(check.Ok()) << check.message.toStdString();
    return member;
}

void UiFixture::LogIn(TMember& member) {
    app->LoggedIn = true;
    // CurrentUser keeps a raw pointer, so the caller's member object must outlive any use of the
    // application as that user.
    app->CurrentUser = &member;
    app->CurrentUserId = member.ECO_ID;
    app->CurrentMemberNo = member.MemberNo;
}

std::unique_ptr<TMember> UiFixture::LogInNewMember(const QString& name, const QString& email,
                                                   const QString& password) {
    auto member = AddMember(name, email, password);
    if (member) {
        LogIn(*member);
    }
    return member;
}

bool TCategoryProbe::event(QEvent* event) {
    if (ui::TCategoryChangeEvent::IsCategoryChange(event->type())) {
        received.push_back(event->type());
        // Category events are consumed here after being recorded; any other event goes on to
        // QObject::event.
        return true;
    }
    return QObject::event(event);
}

} // namespace tavlo::test
