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

// Sets the environment variable `name` to `value` (unset for an empty one) for as long as it
// lives.
class ScopedVariable
{
public:
    ScopedVariable(const char *name, const QByteArray &value)
        : m_name(name)
        , m_had(qEnvironmentVariableIsSet(name))
        , m_old(qgetenv(name))
    {
        if (value.isEmpty())
            qunsetenv(name);
        else
            qputenv(name, value);
    }
    ~ScopedVariable()
    {
        if (m_had)
            qputenv(m_name, m_old);
        else
            qunsetenv(m_name);
    }

private:
    const char *m_name;
    bool m_had;
    QByteArray m_old;
};

struct HomeRow
{
    const char *label;
    QByteArray dataHome;  // $XDG_DATA_HOME; "<abs>" a folder of the test's own
    QByteArray stateHome; // $XDG_STATE_HOME, the same way
    QString dataFolder;   // where the files must lie, under $HOME or the test's folder
    QString stateFolder;
};

class MemoryHomeTest : public ::testing::TestWithParam<HomeRow>
{
};

// The base directory rules: a value that is not an absolute path is ignored, as an unset one
// is, so that nothing lands under the working folder.
TEST_P(MemoryHomeTest, KeepsTheFilesInTheBaseDirectories)
{
    const HomeRow &row = GetParam();
    QTemporaryDir root;
    ASSERT_TRUE(root.isValid());
    const QByteArray absolute = QFile::encodeName(root.filePath(QStringLiteral("abs")));
    const auto value = [&](const QByteArray &given) {
        return given == "<abs>" ? absolute : given;
    };
    const ScopedVariable home("HOME", QFile::encodeName(root.filePath(QStringLiteral("home"))));
    const ScopedVariable data("XDG_DATA_HOME", value(row.dataHome));
    const ScopedVariable state("XDG_STATE_HOME", value(row.stateHome));

    const DeviceMemory memory(root.filePath(QStringLiteral("content/faunapad.dat")));
    EXPECT_EQ(QFileInfo(memory.favouritesFile()).path(),
              root.filePath(row.dataFolder) + QStringLiteral("/Faunapad/faunapad/favourites"));
    EXPECT_EQ(QFileInfo(memory.stateFile()).path(),
              root.filePath(row.stateFolder) + QStringLiteral("/Faunapad/faunapad"));
}

INSTANTIATE_TEST_SUITE_P(
    Homes, MemoryHomeTest,
    ::testing::Values(
        HomeRow{"unset", "", "", QStringLiteral("home/.local/share"),
                QStringLiteral("home/.local/state")},
        HomeRow{"absolute", "<abs>", "<abs>", QStringLiteral("abs"), QStringLiteral("abs")},
        HomeRow{"relative", "data", "state", QStringLiteral("home/.local/share"),
                QStringLiteral("home/.local/state")},
        HomeRow{"dotRelative", "./data", "../state", QStringLiteral("home/.local/share"),
                QStringLiteral("home/.local/state")}),
    RowName());

} // namespace
} // namespace faunapad
