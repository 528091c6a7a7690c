#include "app/commandline.h"
#include "app/form1.h"
#include "app/handover.h"
#include "app/platform.h"
#include "app/terminationsignals.h"
#include "app/textpane.h"
#include "device/startupfiles.h"
#include "scramble/decodefile.h"

#include <QAbstractButton>
#include <QApplication>
#include <QEvent>

#include <cstdio>
#include <memory>

namespace {

// FAUNAPAD_UNATTENDED=1 runs the device once with no one at it, to check that an installation
// starts: messages go to standard error instead of boxes, and once the window is up, its first
// frame painted, the right screen's text is written to standard output and the power button
// pressed, so the program ends by its own power-off with status 0. Start-up failures still end
// it with status 1.
bool runsUnattended()
{
    return qEnvironmentVariable("FAUNAPAD_UNATTENDED") == QLatin1String("1");
}

std::unique_ptr<faunapad::Platform> createPlatform(bool unattended)
{
    if (unattended)
        return std::make_unique<faunapad::UnattendedPlatform>();
    return std::make_unique<faunapad::DesktopPlatform>();
}

// Writes the right screen's text and presses the power button right after the window's first
// paint, once that frame is on the screen: both are queued behind the paint.
class PowerAfterFirstFrame : public QObject
{
public:
    explicit PowerAfterFirstFrame(faunapad::Form1 &window)
        : QObject(&window)
        , m_window(window)
    {
        window.installEventFilter(this);
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (watched == &m_window && event->type() == QEvent::Paint) {
            m_window.removeEventFilter(this);
            QMetaObject::invokeMethod(
                &m_window, [this] { writeTextAndPowerOff(); }, Qt::QueuedConnection);
        }
        return false;
    }

private:
    void writeTextAndPowerOff()
    {
        const auto *pane = m_window.findChild<faunapad::TextPane *>(QStringLiteral("txtOutput"));
        std::printf("%s\n", pane->toPlainText().toLocal8Bit().constData());
        std::fflush(stdout);
        m_window.findChild<QAbstractButton *>(QStringLiteral("imgPower"))->click();
    }

    faunapad::Form1 &m_window;
};

} // namespace

int main(int argc, char *argv[])
{
    faunapad::ignoreFileSizeSignal();
    const faunapad::CommandLine command =
        faunapad::readCommandLine(faunapad::argumentsOf(argc, argv));
    if (command.exitStatus)
        return faunapad::printCommandLineEnd(command);
    const QVariantMap launch = faunapad::launchPlatformData();
    const std::unique_ptr<QApplication> app = faunapad::openApplication(argc, argv);
    faunapad::setApplicationIdentity();
    const faunapad::SessionBusAhead sessionBus;
    if (faunapad::handOverToRunningDevice(command.name, launch))
        return 0;

    const bool unattended = runsUnattended();
    const std::unique_ptr<faunapad::Platform> platform = createPlatform(unattended);
    const faunapad::TerminationSignals termination;
    // The folder is claimed, the data file decoded and the start picture read while the window
    // is built; start-up shows them, with the same messages in the same order.
    faunapad::StartUpFiles startUpFiles;
    startUpFiles.readAhead();
    faunapad::Form1 window(*platform);
    // Offered before start-up, so that a launch during the start-up notice is heard.
    faunapad::DeviceService service(window);
    service.offer();
    if (command.name)
        service.searchAfterStartUp(*command.name);
    if (!window.Form_Load(startUpFiles))
        return 1;
    if (faunapad::TerminationSignals::requested())
        return 0;
    if (unattended)
        new PowerAfterFirstFrame(window);
    window.show();
    service.startUpDone();
    return QApplication::exec();
}
