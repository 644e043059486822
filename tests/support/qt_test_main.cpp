// Test main for suites that need windows: one offscreen application for the whole run, on which a
// run-time error of an event handler fails the test that caused it.
#include <gtest/gtest.h>

#include <QApplication>
#include <cstdlib>

#include "tests/support/handler_errors.h"

int main(int argc, char** argv) {
    if (!std::getenv("QT_QPA_PLATFORM")) setenv("QT_QPA_PLATFORM", "offscreen", 1);
    testing::InitGoogleTest(&argc, argv);
    QApplication app(argc, argv);
    tolvane::test_support::FailTestsOnHandlerErrors();
    return RUN_ALL_TESTS();
}
