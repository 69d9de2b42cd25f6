#include <QApplication>
#include <QStandardPaths>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

int main(int argc, char** argv) {
    // Window tests need no display.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    // A home of its own for every test process: tests run side by side (and in other worktrees),
    // and the test folder below would otherwise hold one recovery file for all of them. A child
    // that a test starts keeps the home the test gives it.
    const QTemporaryDir heim;
    if (heim.isValid() && qEnvironmentVariableIsEmpty("VEMDO_TEST_HEIM")) {
        qputenv("HOME", QFile::encodeName(heim.path()));
        qputenv("VEMDO_TEST_HEIM", "1");
    }
    QApplication app(argc, argv);
    // Recovery files and other data go to a test folder, never to the user's.
    QStandardPaths::setTestModeEnabled(true);
    testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
