// The device on a Wayland desktop: the window under a headless Wayland compositor (weston) of
// this executable's own, with Qt's Wayland platform, read back from the compositor's own
// screenshots. The menus need a compositor with a seat, whose pointer and keyboard give Qt the
// input events a menu is opened from: there the device runs as a process of its own (the test
// host) under weston's X11 back end, in an X server of the test's own that xdotool clicks and
// types into. Where weston, Qt's Wayland plug-in, Xvfb or xdotool is missing, the tests that
// need them are skipped, with the reason.

#include "app/elements.h"
#include "app/platform.h"
#include "app/suggestionlist.h"
#include "device/layout/devicelayout.h"
#include "tests/support/devicefixture.h"
#include "tests/support/programrun.h"
#include "tests/support/runtimefolder.h"
#include "tests/support/testrows.h"
#include "tests/support/xserver.h"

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

using faunapad::test::operator<<;

// A screen large enough for the device at twice its size but not at three times.
constexpr int ScreenWidth = 1600;
constexpr int ScreenHeight = 1000;

// A weston for this executable, on a socket in the private runtime folder: headless, or with
// `xDisplay` its X11 back end in that X server, whose pointer and keyboard are its seat.
class Compositor
{
public:
    explicit Compositor(const QByteArray &xDisplay = {})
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
        m_socket = QStringLiteral("faunapad-test-%1%2")
                       .arg(QCoreApplication::applicationPid())
                       .arg(xDisplay.isEmpty() ? "" : "-seated");
        // No animations: a window fading or zooming in would not show its own pixels yet.
        QFile config(m_folder.filePath(QStringLiteral("weston.ini")));
        if (!config.open(QIODevice::WriteOnly) ||
            config.write("[core]\nidle-time=0\n[shell]\nanimation=none\n"
                         "startup-animation=none\nfocus-animation=none\n"
                         "close-animation=none\n") < 0 ||
            // With a seat, no on-screen keyboard popping up as the keyword box takes keys.
            (!xDisplay.isEmpty() && config.write("[input-method]\npath=\n") < 0)) {
            m_unavailable = "cannot write the compositor's configuration";
            return;
        }
        config.close();
        // --debug lets weston-screenshooter take pictures of the screen, which the headless
        // back end draws only with the pixman renderer.
        m_server.setProcessChannelMode(QProcess::MergedChannels);
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        if (!xDisplay.isEmpty())
            environment.insert(QStringLiteral("DISPLAY"), QString::fromLatin1(xDisplay));
        m_server.setProcessEnvironment(environment);
        m_server.start(
            weston, {xDisplay.isEmpty() ? QStringLiteral("--backend=headless-backend.so")
                                        : QStringLiteral("--backend=x11-backend.so"),
                     QStringLiteral("--use-pixman"), QStringLiteral("--socket=") + m_socket,
                     QStringLiteral("--width=%1").arg(ScreenWidth),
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
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("WAYLAND_DISPLAY"), m_socket);
        shooter.setProcessEnvironment(environment);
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

// Where the device's skin lies on the screen, found by a stretch of the skin under the text
// pane that no element covers.
std::optional<QPoint> skinOnScreen(const QImage &screen)
{
    const QRect part(layout::txtOutput.left(), layout::txtOutput.bottom() + 4, 120, 6);
    return placeOf(skinDrawing(1), part, screen);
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
    // What the maximise button of Qt's own decorations asks for. weston grants it whatever
    // the fixed size; the window takes the size given, as it must, then asks to be normal
    // again and gets its own size back.
    shown->setWindowState(Qt::WindowMaximized);
    QElapsedTimer waiting;
    waiting.start();
    do
        settle();
    while ((window->windowState() & Qt::WindowMaximized || window->size() != layout::ClientSize) &&
           waiting.elapsed() < 5'000);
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

// A compositor with a seat: weston's X11 back end in an X server of its own, a little larger
// than the compositor's window, into which xdotool moves the pointer, clicks and types.
class SeatedCompositor
{
public:
    SeatedCompositor()
        : m_display(QSize(ScreenWidth + 100, ScreenHeight + 100))
    {
        m_xdotool = QStandardPaths::findExecutable(QStringLiteral("xdotool"));
        if (!m_display.unavailable().isEmpty())
            m_unavailable = m_display.unavailable().toStdString();
        else if (m_xdotool.isEmpty())
            m_unavailable = "needs xdotool (Debian package xdotool), which is not installed";
        else
            m_compositor = std::make_unique<Compositor>(m_display.name());
        if (m_compositor)
            m_unavailable = m_compositor->unavailable();
        if (m_unavailable.empty() && !followsThePointer())
            m_unavailable = "weston's X11 back end does not follow the pointer";
    }

    const std::string &unavailable() const { return m_unavailable; }
    const Compositor &compositor() const { return *m_compositor; }

    // Runs xdotool with `arguments` ("mousemove", "10", "20", "click", "3"): the X server,
    // and through it the compositor, takes them as the user's.
    void input(const QStringList &arguments) const
    {
        QProcess xdotool;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("DISPLAY"), QString::fromLatin1(m_display.name()));
        xdotool.setProcessEnvironment(environment);
        xdotool.start(m_xdotool, arguments);
        xdotool.waitForFinished(10'000);
    }
    void movePointer(QPoint to) const
    {
        input({QStringLiteral("mousemove"), QString::number(to.x()), QString::number(to.y())});
    }
    // The pointer leaves the compositor's window and enters it again at `to`. weston's X11
    // back end moves its pointer by the X server's relative moves and takes the X server's
    // place as its own only as the pointer enters its window: until then its pointer may
    // stand anywhere else, even as it moves.
    void enterAt(QPoint to) const
    {
        movePointer(QPoint(ScreenWidth + 50, ScreenHeight + 50));
        QThread::msleep(50);
        movePointer(to);
    }

private:
    // The compositor follows the pointer once it has entered its window from outside, as soon
    // as its shell is up: until its cursor is seen to move where the pointer moved, on an
    // empty desktop, the pointer is moved out and in.
    bool followsThePointer() const
    {
        const QPoint inside(ScreenWidth / 2, ScreenHeight / 2);
        const QPoint step(40, 40);
        // Both places of the cursor, with room for its picture; the panel's clock may change.
        const QRect cursor(inside - QPoint(32, 32), inside + step + QPoint(64, 64));
        const QRect desktop(0, 40, ScreenWidth, ScreenHeight - 40);
        QElapsedTimer waiting;
        waiting.start();
        while (waiting.elapsed() < 10'000) {
            enterAt(inside);
            QThread::msleep(50);
            const QImage here = m_compositor->screenshot();
            movePointer(inside + step);
            QThread::msleep(50);
            const QImage there = m_compositor->screenshot();
            if (!here.isNull() && !there.isNull() && changesWithin(here, there, cursor, desktop))
                return true;
        }
        return false;
    }

    // Whether the two shots differ within `area`, and nowhere else in `whole`.
    static bool changesWithin(const QImage &before, const QImage &after, const QRect &area,
                              const QRect &whole)
    {
        bool changed = false;
        const QRect inside = whole & before.rect() & after.rect();
        for (int y = inside.top(); y <= inside.bottom(); ++y) {
            for (int x = inside.left(); x <= inside.right(); ++x) {
                if (before.pixel(x, y) == after.pixel(x, y))
                    continue;
                if (!area.contains(x, y))
                    return false;
                changed = true;
            }
        }
        return changed;
    }

    XServer m_display;
    QString m_xdotool;
    std::unique_ptr<Compositor> m_compositor;
    std::string m_unavailable;
};

SeatedCompositor *seated = nullptr;

// The screen, taken until `done` holds of it, for at most five seconds; the last one taken.
template <typename Done> QImage screenOnceItShows(const Compositor &compositor, Done done)
{
    QElapsedTimer waiting;
    waiting.start();
    QImage screen = compositor.screenshot();
    while (!done(screen) && waiting.elapsed() < 5'000) {
        QThread::msleep(50);
        screen = compositor.screenshot();
    }
    return screen;
}

// The top left of what differs between two shots of the screen within `area`, leaving out
// `blinking` (where the keyword box's cursor blinks).
std::optional<QPoint> firstChangeIn(const QImage &before, const QImage &after, const QRect &area,
                                    const QRect &blinking)
{
    std::optional<QPoint> first;
    const QRect inside = area & before.rect() & after.rect();
    for (int y = inside.top(); y <= inside.bottom(); ++y) {
        for (int x = inside.left(); x <= inside.right(); ++x) {
            if (blinking.contains(x, y) || before.pixel(x, y) == after.pixel(x, y))
                continue;
            if (!first)
                first = QPoint(x, y);
            first->setX(std::min(first->x(), x));
        }
    }
    return first;
}

enum class MenuOpener { RightClick, F10 };

struct MenuPlaceCase
{
    const char *label;
    MenuOpener opener;
    QPoint pointer;    // where the pointer is in the window
    bool atThePointer; // or in the middle of the device
};

class MenuPlaceTest : public ::testing::Test, public ::testing::WithParamInterface<MenuPlaceCase>
{
protected:
    void SetUp() override
    {
        if (!seated->unavailable().empty())
            GTEST_SKIP() << seated->unavailable();
        writeSampleContent();
    }
    void TearDown() override { endDevice(); }

    // A device of its own on the screen; where it came to stand.
    std::optional<QPoint> startDevice()
    {
        QProcessEnvironment environment = unattendedEnvironment();
        environment.insert(QStringLiteral("FAUNAPAD_HOST_PLATFORM"), QStringLiteral("wayland"));
        environment.insert(QStringLiteral("WAYLAND_DISPLAY"),
                           QString::fromUtf8(seated->compositor().socket()));
        device = std::make_unique<HostedDevice>(QStringLiteral(FAUNAPAD_DEVICE_HOST), QStringList{},
                                                environment);
        if (device->readLine() != "on")
            return std::nullopt;
        // The compositor may place the window anew as it first maps it: its place counts once
        // it has held for three shots in a row.
        std::optional<QPoint> skin;
        int held = 0;
        screenOnceItShows(seated->compositor(), [&](const QImage &shot) {
            const std::optional<QPoint> place = skinOnScreen(shot);
            held = place && place == skin ? held + 1 : 0;
            skin = place;
            return held >= 2;
        });
        return skin;
    }

    // The device ends, and its window is gone from the screen before the next one opens.
    void endDevice()
    {
        if (!device)
            return;
        device->ask("imgPower");
        EXPECT_EQ(device->exitCode(), 0);
        device.reset();
        screenOnceItShows(seated->compositor(),
                          [](const QImage &shot) { return !skinOnScreen(shot); });
    }

    // Whether the device answers `question` with `expected` within `milliseconds`.
    bool deviceAnswers(const std::string &question, const std::string &expected, int milliseconds)
    {
        QElapsedTimer waiting;
        waiting.start();
        while (device->ask(question) != expected) {
            if (waiting.elapsed() > milliseconds)
                return false;
            QThread::msleep(50);
        }
        return true;
    }

    // The pointer over the device at `inWindow`, a place in its window, which stands at
    // `skin`: whether, within ten seconds, the device hears that the pointer is over it, at
    // that very place. Where it hears of none or of another place, the compositor's pointer
    // is not where the X server's is, and the pointer enters the compositor's window anew.
    bool pointerIsOverTheDeviceAt(QPoint skin, QPoint inWindow)
    {
        const std::string place = std::to_string(inWindow.x()) + ',' + std::to_string(inWindow.y());
        seated->movePointer(skin + inWindow);
        QElapsedTimer waiting;
        waiting.start();
        while (waiting.elapsed() < 10'000) {
            if (deviceAnswers("?mouse", place, 1'000) && deviceAnswers("?under-mouse", "yes", 0))
                return true;
            seated->enterAt(skin + inWindow);
        }
        return false;
    }

    // The device takes the keyboard: a click on its face, where nothing acts, and then a
    // letter typed replaces the keyword that the box holds selected when the window opens
    // (one that no name begins with and the keyword lacks, so no list opens).
    bool takesTheKeyboard(QPoint skin)
    {
        if (!pointerIsOverTheDeviceAt(skin, QPoint(30, 250)))
            return false;
        seated->input({QStringLiteral("click"), QStringLiteral("1")});
        QElapsedTimer waiting;
        waiting.start();
        do {
            seated->input({QStringLiteral("key"), QStringLiteral("q")});
            QThread::msleep(100);
            const std::string keyword = device->ask("?keyword");
            if (!keyword.empty() && keyword.find_first_not_of('q') == std::string::npos)
                return true;
        } while (waiting.elapsed() < 5'000);
        return false;
    }

    // Where the menu that `c` opens shows first, with its place as it belongs there; no
    // place where the injected input went astray (the device has no keyboard, does not hear
    // the pointer where it was moved, has moved, or shows nothing new).
    std::optional<QPoint> menuPlace(const MenuPlaceCase &c, QPoint skin, QPoint &expected,
                                    std::string &trouble)
    {
        if (!takesTheKeyboard(skin)) {
            trouble = "the device did not get the pointer and the keyboard";
            return std::nullopt;
        }
        const QPoint beside =
            skin.x() > 300 ? QPoint(-200, 100) : QPoint(layout::ClientSize.width() + 200, 100);
        // Out of the window first, then to the place: the device hears the pointer enter anew,
        // whatever a list the typing opened and closed did to what it last heard.
        seated->movePointer(skin + beside);
        if (!deviceAnswers("?under-mouse", "no", 5'000)) {
            trouble = "the pointer's leaving did not reach the device";
            return std::nullopt;
        }
        const QPoint pointer = skin + c.pointer;
        if (!pointerIsOverTheDeviceAt(skin, c.pointer)) {
            trouble = "the pointer's entering did not reach the device";
            return std::nullopt;
        }
        const QImage before = seated->compositor().screenshot();
        if (skinOnScreen(before) != skin) {
            trouble = "the device moved";
            return std::nullopt;
        }
        seated->input(c.opener == MenuOpener::RightClick
                          ? QStringList{QStringLiteral("click"), QStringLiteral("3")}
                          : QStringList{QStringLiteral("key"), QStringLiteral("F10")});
        expected = c.atThePointer ? pointer
                                  : skin + QPoint(layout::ClientSize.width() / 2,
                                                  layout::ClientSize.height() / 2);
        // What changes right of and below a point a little above and left of where the menu
        // belongs: a menu anywhere else, or the device's own repaints there, show up as changes
        // away from that place. The keyword box's cursor blinks meanwhile.
        const QRect area(expected - QPoint(40, 40), QSize(600, 600));
        const QRect keywordBox = layout::txtKeyword.translated(skin).adjusted(-2, -2, 2, 2);
        const QImage after = screenOnceItShows(seated->compositor(), [&](const QImage &shot) {
            return bool(firstChangeIn(before, shot, area, keywordBox));
        });
        const std::optional<QPoint> opened = firstChangeIn(before, after, area, keywordBox);
        if (!opened)
            trouble = "no menu opened";
        seated->input({QStringLiteral("key"), QStringLiteral("Escape")});
        return opened;
    }

    TestFolder folder;
    std::unique_ptr<HostedDevice> device;
};

// A menu opens where it was asked for: by a click, at the pointer; by its key, at the pointer
// over the device. (The key with the pointer beside the device is not among the rows: under
// weston's X11 back end the pointer's move off the window did not reliably reach it.) The
// pointer is clicked or the key pressed only once the device hears the pointer at its place.
// Input that the X server and the compositor lose on a loaded machine is tried again, up to
// three times, each time on a device of its own; a menu at the wrong place fails at once.
TEST_P(MenuPlaceTest, TheMenuOpensNextToWhatOpenedIt)
{
    const MenuPlaceCase &c = GetParam();
    std::string trouble;
    for (int attempt = 0; attempt < 3; ++attempt) {
        endDevice();
        const std::optional<QPoint> skin = startDevice();
        if (!skin) {
            trouble = "the device is not on the screen";
            continue;
        }
        QPoint expected;
        const std::optional<QPoint> opened = menuPlace(c, *skin, expected, trouble);
        if (!opened)
            continue;
        EXPECT_LE((*opened - expected).manhattanLength(), 4)
            << "the menu opened at (" << opened->x() << ", " << opened->y() << "), not at ("
            << expected.x() << ", " << expected.y() << ")";
        return;
    }
    FAIL() << "three tries, and each time " << trouble;
}

INSTANTIATE_TEST_SUITE_P(
    Menus, MenuPlaceTest,
    ::testing::Values(MenuPlaceCase{"picture_menu_by_a_right_click", MenuOpener::RightClick,
                                    layout::imgOutput.center(), true},
                      MenuPlaceCase{"device_menu_by_a_right_click_on_the_face",
                                    MenuOpener::RightClick, QPoint(30, 200), true},
                      MenuPlaceCase{"device_menu_by_its_key_over_the_device", MenuOpener::F10,
                                    QPoint(30, 200), true}),
    RowName());

} // namespace
} // namespace faunapad::test

// The compositor must be up before the application connects to it.
int main(int argc, char *argv[])
{
    const auto runtimeFolder = faunapad::test::ensureRuntimeFolder();
    ::testing::InitGoogleTest(&argc, argv);
    auto compositor = std::make_unique<faunapad::test::Compositor>();
    faunapad::test::compositor = compositor.get();
    auto seated = std::make_unique<faunapad::test::SeatedCompositor>();
    faunapad::test::seated = seated.get();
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
