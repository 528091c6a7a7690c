// faunapad-peakmemory PROGRAM FOLDER [--no-list]: starts the device program PROGRAM in FOLDER
// on the X server of $DISPLAY (Xvfb), as a user would: closes its start-up notice, presses the
// topic list's key, waits until the program is idle with the list on its screen, and prints the
// program's peak resident memory (VmHWM) in kibibytes. With --no-list it prints the peak of the
// program started and idle instead, so that the difference is what the list costs. Keys go in
// through xdotool; the list is seen on screen by the link colour of its names. Fails with a message
// when any step does not happen.
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QImage>
#include <QPixmap>
#include <QProcess>
#include <QScreen>
#include <QTemporaryDir>
#include <QThread>

#include <cstdio>
#include <optional>
#include <stdexcept>
#include <string>

namespace {

constexpr int TimeoutMs = 60000;

[[noreturn]] void fail(const std::string &what)
{
    throw std::runtime_error(what);
}

QString xdotool(const QStringList &arguments)
{
    QProcess tool;
    tool.start(QStringLiteral("xdotool"), arguments);
    if (!tool.waitForFinished(TimeoutMs))
        fail("xdotool did not answer (is it installed?)");
    return QString::fromLocal8Bit(tool.readAllStandardOutput()).trimmed();
}

// A line of /proc/PID/status, such as "VmHWM:", as its number.
std::optional<long> statusField(qint64 pid, const QByteArray &field)
{
    QFile status(QStringLiteral("/proc/%1/status").arg(pid));
    if (!status.open(QIODevice::ReadOnly))
        return std::nullopt;
    for (const QByteArray &line : status.readAll().split('\n')) {
        if (line.startsWith(field))
            return line.mid(field.size()).trimmed().split(' ').constFirst().toLong();
    }
    return std::nullopt;
}

// The processor time the program has used so far, in clock ticks.
long cpuTicks(qint64 pid)
{
    QFile stat(QStringLiteral("/proc/%1/stat").arg(pid));
    if (!stat.open(QIODevice::ReadOnly))
        fail("The device program ended.");
    // The fields after the name, which is in parentheses: utime and stime are the 12th and 13th.
    const QByteArray text = stat.readAll();
    const QList<QByteArray> fields = text.mid(text.lastIndexOf(')') + 2).split(' ');
    return fields.value(11).toLong() + fields.value(12).toLong();
}

// Waits until the program has used no processor time for half a second.
void waitUntilIdle(qint64 pid)
{
    QElapsedTimer clock;
    clock.start();
    long last = -1;
    int quiet = 0;
    while (quiet < 5) {
        if (clock.elapsed() > TimeoutMs)
            fail("The device program never went idle.");
        QThread::msleep(100);
        const long now = cpuTicks(pid);
        quiet = now == last ? quiet + 1 : 0;
        last = now;
    }
}

// The program's one visible window, once it has one.
QString visibleWindow(qint64 pid)
{
    QElapsedTimer clock;
    clock.start();
    while (clock.elapsed() < TimeoutMs) {
        const QStringList windows =
            xdotool({QStringLiteral("search"), QStringLiteral("--onlyvisible"),
                     QStringLiteral("--pid"), QString::number(pid)})
                .split(QLatin1Char('\n'), Qt::SkipEmptyParts);
        if (windows.size() == 1)
            return windows.constFirst();
        cpuTicks(pid); // fails when the program has ended
        QThread::msleep(100);
    }
    fail("The device program showed no window.");
}

void pressKey(const QString &window, const QString &key)
{
    xdotool({QStringLiteral("windowfocus"), QStringLiteral("--sync"), window, QStringLiteral("key"),
             key});
}

// Pixels of the window in the names' link colour.
int linkColouredPixels(const QString &window)
{
    const QImage shot =
        QGuiApplication::primaryScreen()->grabWindow(window.toULongLong()).toImage();
    int count = 0;
    for (int y = 0; y < shot.height(); ++y) {
        for (int x = 0; x < shot.width(); ++x) {
            const QColor c = shot.pixelColor(x, y);
            count += qAbs(c.red() - 110) < 30 && qAbs(c.green() - 205) < 30 && c.blue() > 225;
        }
    }
    return count;
}

long peakMemoryOf(const QString &program, const QString &folder, bool listed)
{
    QTemporaryDir memory;
    QProcess device;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // Nothing the device remembered elsewhere, such as an enlargement, changes what it shows.
    environment.insert(QStringLiteral("XDG_STATE_HOME"), memory.filePath(QStringLiteral("state")));
    environment.insert(QStringLiteral("XDG_DATA_HOME"), memory.filePath(QStringLiteral("data")));
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
    device.setProcessEnvironment(environment);
    device.setWorkingDirectory(folder);
    device.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    device.start(program, {});
    if (!device.waitForStarted(TimeoutMs))
        fail("The device program did not start.");
    const qint64 pid = device.processId();

    pressKey(visibleWindow(pid), QStringLiteral("Return")); // the start-up notice
    QThread::msleep(300);
    const QString window = visibleWindow(pid);
    waitUntilIdle(pid);
    if (listed) {
        const int before = linkColouredPixels(window);
        pressKey(window, QStringLiteral("alt+t"));
        waitUntilIdle(pid);
        if (linkColouredPixels(window) < before + 200)
            fail("The topic list did not appear on the device's screen.");
    }
    const std::optional<long> peak = statusField(pid, "VmHWM:");
    device.terminate();
    device.waitForFinished(TimeoutMs);
    if (!peak)
        fail("The device program's memory could not be read.");
    return *peak;
}

} // namespace

int main(int argc, char *argv[])
{
    const bool listed = argc == 3;
    if (!listed && (argc != 4 || std::string(argv[3]) != "--no-list")) {
        std::fprintf(stderr,
                     "usage: %s PROGRAM FOLDER [--no-list]   (on the X server of $DISPLAY)\n",
                     argv[0]);
        return 2;
    }
    qputenv("QT_QPA_PLATFORM", "xcb");
    QGuiApplication app(argc, argv);
    try {
        std::printf("%ld\n",
                    peakMemoryOf(QFileInfo(QString::fromLocal8Bit(argv[1])).absoluteFilePath(),
                                 QString::fromLocal8Bit(argv[2]), listed));
    } catch (const std::exception &failure) {
        std::fprintf(stderr, "%s\n", failure.what());
        return 1;
    }
    return 0;
}
