// One device per working folder, tried with real processes: a device run by the test host
// (devicehost.cpp) holds a folder, and the real program started there as well is refused.

#include "tests/support/contentfixture.h"

#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <filesystem>

namespace faunapad::test {
namespace {

struct FolderState
{
    QStringList names;
    std::string workingData;
    QDateTime workingDataModified;

    bool operator==(const FolderState &other) const
    {
        return names == other.names && workingData == other.workingData &&
               workingDataModified == other.workingDataModified;
    }
};

FolderState folderState()
{
    const bool running = fileExists("temp.345");
    return {QDir::current().entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot,
                                      QDir::Name),
            running ? readFile("temp.345") : std::string(),
            QFileInfo(QStringLiteral("temp.345")).lastModified()};
}

// Qt's own notes about a missing runtime folder would mix with the device's messages.
const QTemporaryDir &runtimeFolder()
{
    static const QTemporaryDir folder;
    return folder;
}

QProcessEnvironment deviceEnvironment()
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    environment.insert(QStringLiteral("FAUNAPAD_UNATTENDED"), QStringLiteral("1"));
    environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtimeFolder().path());
    return environment;
}

struct Finished
{
    int exitCode = -1;
    std::string errors;
};

// The real program, unattended, in the current folder.
Finished runProgram()
{
    QProcess device;
    device.setProcessEnvironment(deviceEnvironment());
    device.start(QStringLiteral(FAUNAPAD_PROGRAM), {});
    if (!device.waitForFinished(60'000)) {
        device.kill();
        device.waitForFinished();
        return {};
    }
    const int code = device.exitStatus() == QProcess::NormalExit ? device.exitCode() : -1;
    return {code, device.readAllStandardError().toStdString()};
}

// A device held open by the test host, clicked through its standard input.
class HostedDevice
{
public:
    HostedDevice()
    {
        m_process.setProcessEnvironment(deviceEnvironment());
        m_process.start(QStringLiteral(FAUNAPAD_DEVICE_HOST), {});
    }
    ~HostedDevice()
    {
        if (m_process.state() != QProcess::NotRunning) {
            m_process.kill();
            m_process.waitForFinished();
        }
    }

    std::string readLine()
    {
        while (!m_process.canReadLine() && m_process.waitForReadyRead(30'000)) {
        }
        return m_process.readLine().trimmed().toStdString();
    }
    // Clicks the element and returns the text pane's text afterwards.
    std::string click(const char *element)
    {
        m_process.write(QByteArray(element) + '\n');
        return readLine();
    }
    int exitCode()
    {
        if (!m_process.waitForFinished(30'000))
            return -1;
        return m_process.exitStatus() == QProcess::NormalExit ? m_process.exitCode() : -1;
    }

private:
    QProcess m_process;
};

class OneDeviceTest : public ::testing::Test
{
protected:
    TestFolder folder;
};

TEST_F(OneDeviceTest, ASecondDeviceInTheFolderIsRefusedAndTheFirstKeepsWorking)
{
    writeSampleContent();
    HostedDevice first;
    ASSERT_EQ(first.readLine(), "on");
    const FolderState before = folderState();

    const Finished second = runProgram();
    EXPECT_EQ(second.exitCode, 1) << second.errors;
    EXPECT_EQ(second.errors, "Another Faunapad device is already running in the folder \u201c" +
                                 std::filesystem::current_path().string() +
                                 "\u201d. Turn it off with its light blue button before "
                                 "starting this one there.\n");
    EXPECT_TRUE(folderState() == before) << "the second device changed the folder";

    EXPECT_EQ(first.click("imgNextTopic"), "A small hard worker.");
    EXPECT_TRUE(fileExists("temp.345"));
    first.click("imgPower");
    EXPECT_EQ(first.exitCode(), 0);
    EXPECT_FALSE(fileExists("temp.345"));
}

// The lock ends with the process, whether it was turned off or killed.
TEST_F(OneDeviceTest, TheFolderIsFreeOnceTheFirstDeviceHasEnded)
{
    writeSampleContent();
    {
        HostedDevice killed;
        ASSERT_EQ(killed.readLine(), "on");
    }
    const Finished next = runProgram();
    EXPECT_EQ(next.exitCode, 0) << next.errors;
    const Finished again = runProgram();
    EXPECT_EQ(again.exitCode, 0) << again.errors;
    EXPECT_FALSE(fileExists("temp.345"));
}

// Only the two working files are written: the lock leaves nothing behind.
TEST_F(OneDeviceTest, TheLockLeavesNoFileBehind)
{
    writeSampleContent();
    const QStringList content = folderState().names;
    HostedDevice device;
    ASSERT_EQ(device.readLine(), "on");
    QStringList withWorkingData = content;
    withWorkingData << QStringLiteral("temp.345");
    withWorkingData.sort();
    EXPECT_EQ(folderState().names, withWorkingData);
    device.click("imgPower");
    EXPECT_EQ(device.exitCode(), 0);
    EXPECT_EQ(folderState().names, content);
}

} // namespace
} // namespace faunapad::test
