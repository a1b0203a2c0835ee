#include "core/process_setup.h"

#include <QCoreApplication>
#include <QTemporaryDir>

#include <gtest/gtest.h>

int main(int argc, char* argv[]) {
    // Never the user's real data: every test run gets its own data home.
    tavlo::PrepareProcess();
    QTemporaryDir home;
    qputenv("TAVLO_HOME", home.path().toLocal8Bit());
    // Nor the desktop's secret store: tests keep secrets in a fake of their own.
    qputenv("TAVLO_SECRET_STORE", "none");
    // Members' password verifiers at the cheapest cost: tests make hundreds.
    qputenv("TAVLO_TEST_CHEAP_HASH", "1");
    QCoreApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
