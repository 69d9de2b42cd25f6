// SPDX-License-Identifier: GPL-3.0-or-later
#include <QApplication>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <gtest/gtest.h>

int main(int argc, char** argv) {
    // Window tests need no display.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    // A home of each test process's own: tests running side by side share no recovery file and no
    // remembered dialog folder, and the user's own stay untouched.
    QTemporaryDir heim(QDir::tempPath() + QStringLiteral("/vemdo_test_heim_XXXXXX"));
    if (heim.isValid() && qEnvironmentVariableIsEmpty("VEMDO_SICHERUNG_KIND")) qputenv("HOME", QFile::encodeName(heim.path()));
    QApplication app(argc, argv);
    // Recovery files and other data go to a test folder, never to the user's.
    QStandardPaths::setTestModeEnabled(true);
    testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
