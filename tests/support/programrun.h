#pragma once

#include <QDateTime>
#include <QProcess>
#include <QProcessEnvironment>
#include <QString>
#include <QStringList>

#include <string>

namespace faunapad::test {

// What a device in the current folder leaves there: every name, and the working data file's
// bytes and time, so that a test can tell whether a process wrote anything.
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
FolderState folderState();

// How a program run to its end finished: its exit status (-1 when it crashed or hung) and
// what it wrote.
struct Finished
{
    int exitCode = -1;
    std::string output;
    std::string errors;
};

// The test's own environment with Qt's offscreen platform and the device unattended (messages
// go to standard error, and the device writes its right screen's text and turns itself off
// once its window is up), and no session bus.
QProcessEnvironment unattendedEnvironment();

// Runs `program` in the current folder until it ends, for at most a minute.
Finished runToEnd(const QString &program, const QStringList &arguments,
                  const QProcessEnvironment &environment = unattendedEnvironment());

// A device held open by the test host (app/tests/devicehost.cpp), clicked or asked through its
// standard input.
class HostedDevice
{
public:
    // Runs `program` with `arguments`: the host, or a program that runs the host, such as
    // dbus-run-session.
    explicit HostedDevice(const QString &program, const QStringList &arguments = {},
                          const QProcessEnvironment &environment = unattendedEnvironment());
    ~HostedDevice();
    HostedDevice(const HostedDevice &) = delete;
    HostedDevice &operator=(const HostedDevice &) = delete;

    std::string readLine();
    // Sends one line (an element to click, or a question) and returns the one line of answer.
    std::string ask(const std::string &line);
    bool isRunning() const { return m_process.state() != QProcess::NotRunning; }
    // Waits for the host to end; -1 when it crashed or does not end.
    int exitCode();

private:
    QProcess m_process;
};

} // namespace faunapad::test
