// One device per working folder, tried with real processes: a device run by the test host
// (devicehost.cpp) holds a folder, and the real program started there as well is refused; and
// the real program's working files, gone however it ends.

#include "tests/support/contentfixture.h"
#include "tests/support/programrun.h"
#include "tests/support/testrows.h"

#include <QProcess>
#include <QTemporaryDir>
#include <QThread>

#include <gtest/gtest.h>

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

// Qt's own notes about a missing runtime folder would mix with the device's messages.
QProcessEnvironment deviceEnvironment()
{
    static const QTemporaryDir runtimeFolder;
    QProcessEnvironment environment = unattendedEnvironment();
    environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtimeFolder.path());
    return environment;
}

// The real program, unattended, in the current folder.
Finished runProgram()
{
    return runToEnd(QStringLiteral(FAUNAPAD_PROGRAM), {}, deviceEnvironment());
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
        return {code, m_process.readAllStandardOutput().toStdString(),
                m_process.readAllStandardError().toStdString()};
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

// A device held open by the test host.
class Host : public HostedDevice
{
public:
    Host()
        : HostedDevice(QStringLiteral(FAUNAPAD_DEVICE_HOST), {}, deviceEnvironment())
    {}
    // Clicks the element and returns the text pane's text afterwards.
    std::string click(const char *element) { return ask(element); }
};

class OneDeviceTest : public ::testing::Test
{
protected:
    TestFolder folder;
};

TEST_F(OneDeviceTest, ASecondDeviceInTheFolderIsRefusedAndTheFirstKeepsWorking)
{
    writeSampleContent();
    Host first;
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
        Host killed;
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
    Host device;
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
