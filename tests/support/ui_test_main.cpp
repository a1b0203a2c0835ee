#include "core/process_setup.h"
#include "ui/widgets/message_boxes.h"

#include <QApplication>
#include <QTemporaryDir>

#include <gtest/gtest.h>

int main(int argc, char* argv[]) {
    tavlo::PrepareProcess();
    // Never the user's real data, and never a window waiting for a person.
    QTemporaryDir home;
    qputenv("TAVLO_HOME", home.path().toLocal8Bit());
    // Nor the desktop's secret store: tests keep secrets in a fake of their own.
    qputenv("TAVLO_SECRET_STORE", "none");
    // Members' password verifiers at the cheapest cost: tests make hundreds.
    qputenv("TAVLO_TEST_CHEAP_HASH", "1");
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    // The HTML editor's browser shares its graphics context with the windows.
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
    QApplication app(argc, argv);
    QApplication::setApplicationDisplayName(QStringLiteral("Tavlo Desktop"));
    tavlo::ui::hooks::Enable(true);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
