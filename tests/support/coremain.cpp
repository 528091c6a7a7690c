// Entry of the test executables that need no widgets and no screen: a QCoreApplication, so
// that Qt finds its plugins, then GoogleTest.

#include "tests/support/runtimefolder.h"

#include <QCoreApplication>
#include <QLocale>

#include <gmock/gmock.h>

int main(int argc, char *argv[])
{
    const auto runtimeFolder = faunapad::test::ensureRuntimeFolder();
    const auto memoryFolders = faunapad::test::usePrivateMemoryFolders();
    ::testing::InitGoogleMock(&argc, argv);
    QCoreApplication app(argc, argv);
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    return RUN_ALL_TESTS();
}
