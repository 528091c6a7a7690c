// Entry of the test executables that show widgets: a QApplication on the offscreen platform,
// then GoogleTest.

#include "tests/support/runtimefolder.h"

#include <QApplication>
#include <QLocale>

#include <gmock/gmock.h>

int main(int argc, char *argv[])
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    const auto runtimeFolder = faunapad::test::ensureRuntimeFolder();
    const auto memoryFolders = faunapad::test::usePrivateMemoryFolders();
    ::testing::InitGoogleMock(&argc, argv);
    QApplication app(argc, argv);
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    return RUN_ALL_TESTS();
}
