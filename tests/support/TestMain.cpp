#include "TestMain.h"

#include <gtest/gtest.h>
#include <QApplication>

#include <cstdio>
#include <cstdlib>

#include "TestEnv.h"

namespace {
class FreshState : public ::testing::EmptyTestEventListener {
    void OnTestStart(const ::testing::TestInfo&) override { testenv::resetAll(); }
    void OnTestEnd(const ::testing::TestInfo&) override { testenv::resetAll(); }
};
}  // namespace

namespace testenv {
void runAllTests(int argc, char** argv, const std::function<void()>& atEnd) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QApplication::setApplicationName("kestrow-tests");
    ::testing::InitGoogleTest(&argc, argv);
    ::testing::UnitTest::GetInstance()->listeners().Append(new FreshState);
    const int rc = RUN_ALL_TESTS();
    if (atEnd) atEnd();
    // Qt 6.4's sample cache can deadlock with its loader thread in the exit
    // handlers when a sound was still loading; the results are all written by now.
    std::fflush(nullptr);
    std::_Exit(rc);
}
}  // namespace testenv
