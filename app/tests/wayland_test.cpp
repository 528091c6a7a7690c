// The device on a Wayland desktop: the window under a headless Wayland compositor (weston) of
// this executable's own, with Qt's Wayland platform, read back from the compositor's own
// screenshots. Where weston or Qt's Wayland plug-in is missing every test is skipped, with the
// reason.

#include "app/platform.h"
#include "app/suggestionlist.h"
#include "device/layout/devicelayout.h"
#include "tests/support/devicefixture.h"
#include "tests/support/runtimefolder.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QLibraryInfo>
#include <QLocale>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QThread>
#include <QWindow>

#include <gtest/gtest.h>

#include <memory>
#include <optional>

namespace faunapad::test {
namespace {

// A screen large enough for the device at twice its size but not at three times.
constexpr int ScreenWidth = 1600;
constexpr int ScreenHeight = 1000;

// A headless weston for this executable, on a socket in the private runtime folder.
class Compositor
{
public:
    Compositor()
    {
#if defined(__SANITIZE_ADDRESS__)
        // Only here does the device run on the Wayland platform, whose system libraries are
        // not built for AddressSanitizer.
        m_unavailable = "the Wayland platform's system libraries are not built for the sanitizers";
        return;
#endif
        const QString weston = QStandardPaths::findExecutable(QStringLiteral("weston"));
        m_screenshooter = QStandardPaths::findExecutable(QStringLiteral("weston-screenshooter"));
        const QString plugins = QLibraryInfo::path(QLibraryInfo::PluginsPath);
        if (weston.isEmpty() || m_screenshooter.isEmpty()) {
            m_unavailable = "needs weston (Debian package weston), which is not installed";
            return;
        }
        if (!QFileInfo::exists(plugins + QStringLiteral("/platforms/libqwayland-generic.so"))) {
            m_unavailable = "needs Qt's Wayland platform plug-in (Debian package qt6-wayland), "
                            "which is not installed";
            return;
        }
        m_socket = QStringLiteral("faunapad-test-%1").arg(QCoreApplication::applicationPid());
        // No animations: a window fading or zooming in would not show its own pixels yet.
        QFile config(m_folder.filePath(QStringLiteral("weston.ini")));
        if (!config.open(QIODevice::WriteOnly) ||
            config.write("[core]\nidle-time=0\n[shell]\nanimation=none\n"
                         "startup-animation=none\nfocus-animation=none\n"
                         "close-animation=none\n") < 0) {
            m_unavailable = "cannot write the compositor's configuration";
            return;
        }
        config.close();
        // --debug lets weston-screenshooter take pictures of the screen, which the headless
        // back end draws only with the pixman renderer.
        m_server.setProcessChannelMode(QProcess::MergedChannels);
        m_server.start(
            weston,
            {QStringLiteral("--backend=headless-backend.so"), QStringLiteral("--use-pixman"),
             QStringLiteral("--socket=") + m_socket, QStringLiteral("--width=%1").arg(ScreenWidth),
             QStringLiteral("--height=%1").arg(ScreenHeight),
             QStringLiteral("--config=") + config.fileName(), QStringLiteral("--debug")});
        const QString socketPath = qEnvironmentVariable("XDG_RUNTIME_DIR") + '/' + m_socket;
        QElapsedTimer waiting;
        waiting.start();
        while (!QFileInfo::exists(socketPath) && waiting.elapsed() < 10'000 &&
               m_server.state() != QProcess::NotRunning)
            QThread::msleep(20);
        if (!QFileInfo::exists(socketPath))
            m_unavailable = "weston did not start: " + m_server.readAll().toStdString();
    }
    ~Compositor()
    {
        m_server.terminate();
        m_server.waitForFinished();
    }

    // Empty when the compositor is up, otherwise why it is not.
    const std::string &unavailable() const
    {
        return m_unavailable;
    }
    QByteArray socket() const
    {
        return m_socket.toUtf8();
    }

    // The whole screen as the compositor shows it.
    QImage screenshot() const
    {
        QTemporaryDir folder;
        QProcess shooter;
        shooter.setWorkingDirectory(folder.path());
        shooter.start(m_screenshooter, {});
        shooter.waitForFinished(10'000);
        const QStringList shots = QDir(folder.path()).entryList({QStringLiteral("*.png")});
        if (shots.isEmpty())
            return {};
        return QImage(folder.filePath(shots.first())).convertToFormat(QImage::Format_RGB32);
    }

private:
    QTemporaryDir m_folder;
    QProcess m_server;
    QString m_screenshooter;
    QString m_socket;
    std::string m_unavailable;
};

Compositor *compositor = nullptr;

// Where `part` of `picture` (a rectangle of it) shows on `screen`, pixel for pixel; the first
// place from the top left.
std::optional<QPoint> placeOf(const QImage &picture, const QRect &part, const QImage &screen)
{
    const QRgb first = picture.pixel(part.topLeft());
    for (int y = 0; y + part.height() <= screen.height(); ++y) {
        for (int x = 0; x + part.width() <= screen.width(); ++x) {
            if (screen.pixel(x, y) != first)
                continue;
            bool same = true;
            for (int dy = 0; same && dy < part.height(); ++dy)
                for (int dx = 0; same && dx < part.width(); ++dx)
                    same = screen.pixel(x + dx, y + dy) ==
                           picture.pixel(part.left() + dx, part.top() + dy);
            if (same)
                return QPoint(x, y) - part.topLeft();
        }
    }
    return std::nullopt;
}

class WaylandTest : public DeviceTest
{
protected:
    void SetUp() override
    {
        if (!compositor->unavailable().empty())
            GTEST_SKIP() << compositor->unavailable();
        writeSampleContent();
        ASSERT_TRUE(start());
    }

    // Where the window's skin lies on the screen, found by a stretch of the skin under the
    // text pane that no element covers.
    std::optional<QPoint> skinOnScreen(const QImage &screen) const
    {
        const QRect part(layout::txtOutput.left(), layout::txtOutput.bottom() + 4, 120, 6);
        return placeOf(skinDrawing(1), part, screen);
    }

    // Lets the compositor show what the window drew.
    void settle() const
    {
        for (int round = 0; round < 10; ++round) {
            QCoreApplication::processEvents();
            QThread::msleep(20);
        }
    }
};

TEST_F(WaylandTest, RunsNativelyAndSearches)
{
    EXPECT_EQ(QGuiApplication::platformName().toStdString(), "wayland");
    EXPECT_TRUE(window->isVisible());
    search(QStringLiteral("bee"));
    EXPECT_EQ(outputText().toStdString(), "Buzzes, makes honey.");
    EXPECT_EQ(shownPicture(), "bee");
}

TEST_F(WaylandTest, TheCompositorShowsTheSkinPixelForPixel)
{
    settle();
    const QImage screen = compositor->screenshot();
    ASSERT_FALSE(screen.isNull()) << "weston-screenshooter took no picture";
    const std::optional<QPoint> skin = skinOnScreen(screen);
    ASSERT_TRUE(skin) << "the skin is not on the screen";
    const QImage shot = screen.copy(QRect(*skin, layout::ClientSize));
    EXPECT_EQ(hotspotPixelsDifferingFrom(shot, skinDrawing(1), 1), 0);
}

// The size is fixed: no maximising, and enlargement stops at what fits the screen.
TEST_F(WaylandTest, EnlargesWithinTheScreenAndNeverMaximises)
{
    QWindow *shown = window->windowHandle();
    EXPECT_FALSE(shown->flags() & Qt::WindowMaximizeButtonHint);
    EXPECT_EQ(shown->minimumSize(), shown->maximumSize());
    // What the maximise button of Qt's own decorations asks for.
    shown->setWindowState(Qt::WindowMaximized);
    settle();
    EXPECT_FALSE(window->windowState() & Qt::WindowMaximized);
    EXPECT_EQ(window->size(), layout::ClientSize);
    window->setScale(4);
    EXPECT_EQ(window->scale(), 2);
    EXPECT_EQ(window->size(), layout::ClientSize * 2);
    search(QStringLiteral("cat"));
    EXPECT_EQ(outputText().toStdString(), "Sleeps in the sun.");
}

// The list is a window of its own: the compositor places it by the device's window, under the
// keyword box.
TEST_F(WaylandTest, SuggestionsOpenUnderTheKeywordBox)
{
    settle();
    const std::optional<QPoint> before = skinOnScreen(compositor->screenshot());
    ASSERT_TRUE(before);
    // As a paste does: the headless compositor has no keyboard, and Qt's Wayland input
    // method crashes on key events without one.
    keywordBox()->clear();
    keywordBox()->insert(QStringLiteral("b"));
    ASSERT_EQ(suggestions(), QStringList{QStringLiteral("BEE")});
    EXPECT_EQ(suggestionList()->windowHandle()->transientParent(), window->windowHandle());
    settle();
    const QImage screen = compositor->screenshot();
    // Just under the box's left end, the screen shows the list instead of the skin.
    const QPoint underBox = *before + layout::txtKeyword.bottomLeft() + QPoint(4, 6);
    const QImage skin = skinDrawing(1);
    const QPoint inSkin = layout::txtKeyword.bottomLeft() + QPoint(4, 6);
    ASSERT_TRUE(skin.rect().contains(inSkin));
    EXPECT_NE(screen.pixel(underBox), skin.pixel(inSkin));
    EXPECT_EQ(suggestionList()->palette().color(QPalette::Base).rgb(),
              screen.pixel(underBox + QPoint(suggestionList()->width() - 10, 0)));
}

} // namespace
} // namespace faunapad::test

// The compositor must be up before the application connects to it.
int main(int argc, char *argv[])
{
    const auto runtimeFolder = faunapad::test::ensureRuntimeFolder();
    ::testing::InitGoogleTest(&argc, argv);
    auto compositor = std::make_unique<faunapad::test::Compositor>();
    faunapad::test::compositor = compositor.get();
    if (compositor->unavailable().empty()) {
        qputenv("WAYLAND_DISPLAY", compositor->socket());
        qputenv("QT_QPA_PLATFORM", "wayland");
    } else {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    QApplication app(argc, argv);
    faunapad::setApplicationIdentity();
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    return RUN_ALL_TESTS();
}
