// Where the device keeps what it remembers of a content folder: files named after the folder,
// as a person recognises it, and a hash of the data file's path.

#include "device/memory.h"
#include "tests/support/testrows.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace faunapad {
namespace {

using faunapad::test::operator<<;
using faunapad::test::RowName;

struct KeyRow
{
    const char *label;
    QString folder;
    QString keyStart; // the files' names up to the hash
};

class MemoryKeyTest : public ::testing::TestWithParam<KeyRow>
{
};

// The folder's name keeps ASCII letters, digits, '.', '_' and '-'; every other character, one
// written as a surrogate pair too, becomes one '_', as in the files kept so far.
TEST_P(MemoryKeyTest, NamesTheFilesAfterTheFolder)
{
    const KeyRow &row = GetParam();
    QTemporaryDir home;
    ASSERT_TRUE(home.isValid());
    const QString folder = home.filePath(row.folder);
    ASSERT_TRUE(QDir().mkpath(folder));
    QFile data(folder + QStringLiteral("/faunapad.dat"));
    ASSERT_TRUE(data.open(QIODevice::WriteOnly));
    data.close();

    const DeviceMemory memory(data.fileName());
    for (const QString &file : {memory.stateFile(), memory.favouritesFile()}) {
        const QString name = QFileInfo(file).completeBaseName();
        EXPECT_TRUE(name.startsWith(row.keyStart + QLatin1Char('-')))
            << qPrintable(name) << " for " << qPrintable(row.folder);
        EXPECT_EQ(name.size(), row.keyStart.size() + 1 + 16) << qPrintable(name);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Folders, MemoryKeyTest,
    ::testing::Values(
        KeyRow{"plain", QStringLiteral("device-2.0_x"), QStringLiteral("device-2.0_x")},
        KeyRow{"spaces_and_accents", QStringLiteral("d\u00e9vice \u00f6ne"),
               QStringLiteral("d_vice__ne")},
        KeyRow{"a_surrogate_pair_is_one_character", QStringLiteral("a\U0001F98Ab"),
               QStringLiteral("a_b")},
        KeyRow{"hidden_folder", QStringLiteral(".cache"), QStringLiteral("content.cache")},
        KeyRow{"long_name_cut_at_forty",
               QStringLiteral("abcdefghijklmnopqrstuvwxyz0123456789ABCDEFGHIJ"),
               QStringLiteral("abcdefghijklmnopqrstuvwxyz0123456789ABCD")}),
    RowName());

} // namespace
} // namespace faunapad
