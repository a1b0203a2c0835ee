/*
 * Tests LogElapsed, which returns elapsed seconds as text with two decimals and " s", and also
 * writes that text as a debug message in the tavlo.debug category.
 */
#include "core/debug_log.h"

#include "support/test_support.h"

#include <QLoggingCategory>
#include <QRegularExpression>

#include <gtest/gtest.h>

#include <atomic>
#include <thread>
#include <vector>

namespace tavlo {
namespace {

// --- Elapsed time ------------------------------------------------------------

QStringList* gCapturedDebug = nullptr;

// Keeps only debug messages of the tavlo.debug category. gCapturedDebug must point at a list while
// this handler is installed.
void CaptureDebug(QtMsgType type, const QMessageLogContext& context, const QString& message) {
    if (type == QtDebugMsg && context.category != nullptr &&
        QLatin1String(context.category) == QLatin1String("tavlo.debug")) {
        gCapturedDebug->append(message);
    }
}

// The filter rule and the handler are set only around the two calls and then restored, so other
// tests log as before. The captured lines must be exactly the two returned strings, in order.
TEST(LogElapsed, ReturnsSecondsAndWritesThemAsADebugLine) {
    QStringList captured;
    gCapturedDebug = &captured;
    // A rule names the category, then the message type.
    QLoggingCategory::setFilterRules(QStringLiteral("tavlo.debug.debug=true"));
    const QtMessageHandler previous = qInstallMessageHandler(CaptureDebug);
    const QString first = LogElapsed();
    const QString second = LogElapsed();
    qInstallMessageHandler(previous);
    QLoggingCategory::setFilterRules(QString());
    gCapturedDebug = nullptr;

    const QRegularExpression form(QStringLiteral("^[0-9]+\\.[0-9]{2} s$"));
    EXPECT_TRUE(form.match(first).hasMatch()) << first.toStdString();
    EXPECT_TRUE(form.match(second).hasMatch()) << second.toStdString();
    EXPECT_EQ(captured, (QStringList{first, second}));
}

// Four threads make 500 calls each at the same time. Every result must still match the form, and
// bad results are counted in an atomic because all the threads share the counter.
TEST(LogElapsed, CanBeCalledFromSeveralThreads) {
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
    EXPECT_EQ(malformed.load(), 0);
}

} // namespace
} // namespace tavlo
