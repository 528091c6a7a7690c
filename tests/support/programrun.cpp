#include "tests/support/programrun.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace faunapad::test {

FolderState folderState()
{
    const QString workingData = QStringLiteral("temp.345");
    QFile data(workingData);
    return {QDir::current().entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot,
                                      QDir::Name),
            data.open(QIODevice::ReadOnly) ? data.readAll().toStdString() : std::string(),
            QFileInfo(workingData).lastModified()};
}

QProcessEnvironment unattendedEnvironment()
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    environment.insert(QStringLiteral("FAUNAPAD_UNATTENDED"), QStringLiteral("1"));
    // No session bus, so that no device reaches another through the desktop's: a test that
    // needs one gives the programs a private bus of its own.
    environment.insert(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"),
                       QStringLiteral("unix:path=/nonexistent/bus"));
    return environment;
}

Finished runToEnd(const QString &program, const QStringList &arguments,
                  const QProcessEnvironment &environment)
{
    QProcess process;
    process.setProcessEnvironment(environment);
    process.start(program, arguments);
    if (!process.waitForFinished(60'000)) {
        process.kill();
        process.waitForFinished();
        return {};
    }
    const int code = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
    return {code, process.readAllStandardOutput().toStdString(),
            process.readAllStandardError().toStdString()};
}

HostedDevice::HostedDevice(const QString &program, const QStringList &arguments,
                           const QProcessEnvironment &environment)
{
    m_process.setProcessEnvironment(environment);
    m_process.start(program, arguments);
}

// The host is let end by itself, at the end of its input, and waited for: killed, a program
// that runs it (dbus-run-session) would leave it running on its own, to write what the device
// remembers after the test has removed its folders.
HostedDevice::~HostedDevice()
{
    if (!isRunning())
        return;
    m_process.closeWriteChannel();
    if (!m_process.waitForFinished(30'000)) {
        m_process.kill();
        m_process.waitForFinished();
    }
}

std::string HostedDevice::readLine()
{
    while (!m_process.canReadLine() && m_process.waitForReadyRead(30'000)) {
    }
    return m_process.readLine().trimmed().toStdString();
}

std::string HostedDevice::ask(const std::string &line)
{
    m_process.write(QByteArray::fromStdString(line) + '\n');
    return readLine();
}

int HostedDevice::exitCode()
{
    if (!m_process.waitForFinished(30'000))
        return -1;
    return m_process.exitStatus() == QProcess::NormalExit ? m_process.exitCode() : -1;
}

} // namespace faunapad::test
