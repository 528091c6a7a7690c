// One device per working folder, tried with real processes: a device run by the test host
// (devicehost.cpp) holds a folder, and the real program started there as well is refused.

#include "tests/support/contentfixture.h"
#include "tests/support/testrows.h"

#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <QThread>

#include <csignal>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include <sys/stat.h>
#include <sys/sysmacros.h>

namespace faunapad::test {
namespace {

using test::operator<<;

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
    // No session bus: the second device is refused, not handed over to the first.
    environment.insert(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"),
                       QStringLiteral("unix:path=/nonexistent/bus"));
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

// The real program as a user starts it: not unattended, so under the offscreen platform it
// waits in its start notice until something ends it.
class WaitingProgram
{
public:
    WaitingProgram()
    {
        QProcessEnvironment environment = deviceEnvironment();
        environment.remove(QStringLiteral("FAUNAPAD_UNATTENDED"));
        m_process.setProcessEnvironment(environment);
        m_process.start(QStringLiteral(FAUNAPAD_PROGRAM), {});
    }
    ~WaitingProgram()
    {
        if (m_process.state() != QProcess::NotRunning) {
            m_process.kill();
            m_process.waitForFinished();
        }
    }

    // Waits until the program holds the folder's lock, which it takes once its signal
    // handling is in place.
    bool waitForTheFolder()
    {
        for (int tries = 0; tries < 600; ++tries) {
            if (holdsTheFolder())
                return true;
            if (m_process.state() == QProcess::NotRunning)
                return false;
            QThread::msleep(20);
        }
        return false;
    }
    void send(int signal) { ::kill(static_cast<pid_t>(m_process.processId()), signal); }
    Finished finished()
    {
        if (!m_process.waitForFinished(30'000))
            return {};
        const int code = m_process.exitStatus() == QProcess::NormalExit ? m_process.exitCode() : -1;
        return {code, m_process.readAllStandardError().toStdString()};
    }

private:
    bool holdsTheFolder() const
    {
        struct stat info
        {
        };
        if (::stat(".", &info) != 0)
            return false;
        std::ostringstream device;
        device << std::hex;
        device.width(2);
        device.fill('0');
        device << ::major(info.st_dev) << ':';
        device.width(2);
        device << ::minor(info.st_dev) << ':' << std::dec << info.st_ino;
        const std::string pid = std::to_string(m_process.processId());
        std::ifstream locks("/proc/locks");
        for (std::string line; std::getline(locks, line);) {
            if (line.find(" " + pid + " " + device.str() + " ") != std::string::npos)
                return true;
        }
        return false;
    }

    QProcess m_process;
};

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

struct SignalCase
{
    const char *label;
    int signal;
};

class TerminationSignalTest : public ::testing::TestWithParam<SignalCase>
{
protected:
    TestFolder folder;
};

// A signal ends the device as its power button does: with status 0, and the working files
// are gone. The program is waiting in its start notice, with the folder taken.
TEST_P(TerminationSignalTest, EndsTheDeviceAsPowerOffDoes)
{
    writeSampleContent();
    const QStringList content = folderState().names;
    WaitingProgram device;
    ASSERT_TRUE(device.waitForTheFolder());
    device.send(GetParam().signal);
    const Finished ended = device.finished();
    EXPECT_EQ(ended.exitCode, 0) << ended.errors;
    EXPECT_EQ(folderState().names, content);
}

INSTANTIATE_TEST_SUITE_P(Signals, TerminationSignalTest,
                         ::testing::Values(SignalCase{"SIGTERM", SIGTERM},
                                           SignalCase{"SIGINT", SIGINT},
                                           SignalCase{"SIGHUP", SIGHUP}),
                         RowName());

struct FailedStartCase
{
    const char *label;
    void (*spoil)();
};

void passedDateThatIsNoDate()
{
    DataFile data = sampleDataFile();
    data.header[0] = "\"not a date\"";
    writeSampleContent(data);
}

void unclosedQuote()
{
    writeSampleContent();
    writeScrambled("faunapad.dat", "\"2036-12-31\"\r\n\"Welcome, without its closing quote\r\n");
}

void brokenStartPicture()
{
    writeSampleContent();
    writeScrambled("start.img", "no picture at all");
}

class FailedStartTest : public ::testing::TestWithParam<FailedStartCase>
{
protected:
    TestFolder folder;
};

// Start-up fails after the data file was decoded: the program ends with status 1 and leaves
// no plain copy of the content behind.
TEST_P(FailedStartTest, LeavesNoWorkingFile)
{
    GetParam().spoil();
    const QStringList content = folderState().names;
    const Finished ended = runProgram();
    EXPECT_EQ(ended.exitCode, 1) << ended.errors;
    EXPECT_FALSE(ended.errors.empty());
    EXPECT_EQ(folderState().names, content);
}

INSTANTIATE_TEST_SUITE_P(
    Failures, FailedStartTest,
    ::testing::Values(FailedStartCase{"date_that_is_no_date", passedDateThatIsNoDate},
                      FailedStartCase{"unclosed_quote", unclosedQuote},
                      FailedStartCase{"broken_start_picture", brokenStartPicture}),
    RowName());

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
