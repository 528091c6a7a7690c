#include "decodefile.h"
#include "form1.h"
#include "platform.h"

#include <QAbstractButton>
#include <QApplication>

#include <memory>

namespace {

// FAUNAPAD_UNATTENDED=1 runs the device once with no one at it, to check that an installation
// starts: messages go to standard error instead of boxes, and the power button is pressed as
// soon as the window is up, so the program ends by its own power-off with status 0. Start-up
// failures still end it with status 1.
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

void pressPowerOnceShown(faunapad::Form1 &window)
{
    auto *power = window.findChild<QAbstractButton *>(QStringLiteral("imgPower"));
    QMetaObject::invokeMethod(power, &QAbstractButton::click, Qt::QueuedConnection);
}

} // namespace

int main(int argc, char *argv[])
{
    faunapad::ignoreFileSizeSignal();
    QApplication app(argc, argv);
    faunapad::setApplicationIdentity();

    const bool unattended = runsUnattended();
    const std::unique_ptr<faunapad::Platform> platform = createPlatform(unattended);
    faunapad::Form1 window(*platform);
    if (!window.Form_Load())
        return 1;
    window.show();
    if (unattended)
        pressPowerOnceShown(window);
    return app.exec();
}
