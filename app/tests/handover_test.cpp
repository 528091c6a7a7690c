// A second launch hands over to the device running in its folder, tried with real processes on
// a private session bus: a device run by the test host (devicehost.cpp) under dbus-run-session,
// and the real program started in the same folder; on X11, on an X server of the test's own,
// whose root window the test watches as a window manager does. Skipped, with the reason, where
// dbus-run-session or Xvfb is not installed.

#include "tests/support/contentfixture.h"
#include "tests/support/programrun.h"
#include "tests/support/testrows.h"
#include "tests/support/xserver.h"

#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusVariant>
#include <QDir>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <gmock/gmock.h>

#include <xcb/xcb.h>

#include <chrono>
#include <cstdlib>
#include <cstring>
#include <map>
#include <memory>
#include <thread>
#include <vector>

namespace faunapad::test {
namespace {

using faunapad::test::operator<<;

const QString AppId = QStringLiteral(FAUNAPAD_APP_ID);
const QString ObjectPath = QStringLiteral("/org/example/faunapad");
const char *const Welcome = "Welcome, traveller.";

QString dbusRunSession()
{
    return QStandardPaths::findExecutable(QStringLiteral("dbus-run-session"));
}

// A device held by the test host on a session bus of its own.
class DeviceOnBus
{
public:
    explicit DeviceOnBus(const QProcessEnvironment &environment = unattendedEnvironment())
        : m_host(dbusRunSession(), {QStringLiteral("--"), QStringLiteral(FAUNAPAD_DEVICE_HOST)},
                 environment)
    {
        m_started = m_host.readLine() == "on";
        m_bus = QString::fromStdString(m_host.ask("?bus"));
    }

    bool started() const { return m_started && !m_bus.isEmpty(); }
    HostedDevice &host() { return m_host; }
    // The environment of a program started on the device's bus.
    QProcessEnvironment onItsBus(QProcessEnvironment environment = unattendedEnvironment()) const
    {
        environment.insert(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"), m_bus);
        return environment;
    }
    QString bus() const { return m_bus; }

private:
    HostedDevice m_host;
    bool m_started = false;
    QString m_bus;
};

class HandOverTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        if (dbusRunSession().isEmpty())
            GTEST_SKIP() << "needs dbus-run-session (Debian package dbus-daemon), which is not "
                            "installed";
        writeSampleContent();
    }

    Finished secondLaunch(const QStringList &arguments, const QProcessEnvironment &environment)
    {
        return runToEnd(QStringLiteral(FAUNAPAD_PROGRAM), arguments, environment);
    }

    TestFolder folder;
};

struct HandOverCase
{
    const char *label;
    QStringList arguments;
    bool onTheDevicesBus;
    int exitCode;
    const char *text;    // the first device's text pane afterwards
    const char *keyword; // and its keyword box
};

class HandOverCaseTest : public HandOverTest, public ::testing::WithParamInterface<HandOverCase>
{
};

TEST_P(HandOverCaseTest, TheFirstDeviceTakesTheSecondLaunchsName)
{
    const HandOverCase &c = GetParam();
    DeviceOnBus first;
    ASSERT_TRUE(first.started());
    const FolderState before = folderState();

    const Finished second =
        secondLaunch(c.arguments, c.onTheDevicesBus ? first.onItsBus() : unattendedEnvironment());

    EXPECT_EQ(second.exitCode, c.exitCode) << second.errors;
    if (c.exitCode == 0) {
        EXPECT_EQ(second.errors, "");
        EXPECT_EQ(second.output, "");
    } else {
        EXPECT_THAT(second.errors, ::testing::StartsWith("Another Faunapad device is already "
                                                         "running in the folder"));
    }
    EXPECT_TRUE(folderState() == before) << "the second launch changed the folder";
    EXPECT_EQ(first.host().ask("?text"), c.text);
    EXPECT_EQ(first.host().ask("?keyword"), c.keyword);
    // One device remains, and it still works.
    ASSERT_TRUE(first.host().isRunning());
    EXPECT_EQ(first.host().ask("imgNextTopic"),
              c.keyword == std::string("BEE") ? "Sleeps in the sun." : "A small hard worker.");
    first.host().ask("imgPower");
    EXPECT_EQ(first.host().exitCode(), 0);
}

INSTANTIATE_TEST_SUITE_P(
    Launches, HandOverCaseTest,
    ::testing::Values(
        HandOverCase{"a_name", {"bee"}, true, 0, "Buzzes, makes honey.", "BEE"},
        HandOverCase{"no_name", {}, true, 0, Welcome, "glimmox"},
        HandOverCase{"a_name_and_a_session",
                     {"-session", "10d2e3f4", "bee"},
                     true,
                     0,
                     "Buzzes, makes honey.",
                     "BEE"},
        // Where the running device cannot be reached, its lock refuses the second one.
        HandOverCase{"device_not_reachable", {"bee"}, false, 1, Welcome, "glimmox"}),
    RowName());

// Two devices on one bus, each in its own folder: a launch reaches the one in its folder.
TEST_F(HandOverTest, ALaunchReachesTheDeviceOfItsOwnFolder)
{
    DeviceOnBus here;
    ASSERT_TRUE(here.started());
    QTemporaryDir otherFolder;
    std::unique_ptr<HostedDevice> there;
    {
        CurrentFolder inOther(otherFolder.path().toStdString());
        writeSampleContent();
        there = std::make_unique<HostedDevice>(QStringLiteral(FAUNAPAD_DEVICE_HOST), QStringList{},
                                               here.onItsBus());
        ASSERT_EQ(there->readLine(), "on");

        const Finished second = secondLaunch({QStringLiteral("cat")}, here.onItsBus());
        EXPECT_EQ(second.exitCode, 0) << second.errors;
    }
    EXPECT_EQ(there->ask("?text"), "Sleeps in the sun.");
    EXPECT_EQ(here.host().ask("?text"), Welcome);
}

// What a desktop launcher does for a DBusActivatable application: it calls the application's
// own name on the session bus.
TEST_F(HandOverTest, DesktopLaunchersReachTheDeviceByTheApplicationsName)
{
    DeviceOnBus device;
    ASSERT_TRUE(device.started());
    QDBusConnection bus = QDBusConnection::connectToBus(device.bus(), QStringLiteral("launcher"));
    ASSERT_TRUE(bus.isConnected());

    QDBusMessage activate = QDBusMessage::createMethodCall(
        AppId, ObjectPath, QStringLiteral("org.freedesktop.Application"),
        QStringLiteral("Activate"));
    activate << QVariantMap{{QStringLiteral("activation-token"), QStringLiteral("token-1")}};
    EXPECT_EQ(bus.call(activate).type(), QDBusMessage::ReplyMessage);

    QDBusMessage search = QDBusMessage::createMethodCall(
        AppId, ObjectPath, QStringLiteral("org.freedesktop.Application"),
        QStringLiteral("ActivateAction"));
    search << QStringLiteral("search")
           << QVariantList{QVariant::fromValue(QDBusVariant(QStringLiteral("cat")))}
           << QVariantMap();
    EXPECT_EQ(bus.call(search).type(), QDBusMessage::ReplyMessage);
    EXPECT_EQ(device.host().ask("?text"), "Sleeps in the sun.");

    QDBusMessage unknown = QDBusMessage::createMethodCall(
        AppId, ObjectPath, QStringLiteral("org.freedesktop.Application"),
        QStringLiteral("ActivateAction"));
    unknown << QStringLiteral("fly") << QVariantList() << QVariantMap();
    EXPECT_EQ(bus.call(unknown).type(), QDBusMessage::ErrorMessage);
    EXPECT_EQ(device.host().ask("?text"), "Sleeps in the sun.");
    QDBusConnection::disconnectFromBus(QStringLiteral("launcher"));
}

// The activation token of a launch on Wayland goes with the hand-over to the device, which
// puts it where Qt's Wayland platform takes it with the request to activate the window.
TEST_F(HandOverTest, TheLaunchsActivationTokenReachesTheDevice)
{
    QProcessEnvironment environment = unattendedEnvironment();
    environment.remove(QStringLiteral("XDG_ACTIVATION_TOKEN"));
    DeviceOnBus device(environment);
    ASSERT_TRUE(device.started());
    environment.insert(QStringLiteral("XDG_ACTIVATION_TOKEN"), QStringLiteral("launch-token-9"));

    const Finished second = secondLaunch({QStringLiteral("cat")}, device.onItsBus(environment));

    EXPECT_EQ(second.exitCode, 0) << second.errors;
    EXPECT_EQ(device.host().ask("?activation-token"), "launch-token-9");
    EXPECT_EQ(device.host().ask("?text"), "Sleeps in the sun.");
}

// What every client of an X display hears on its root window, as the window manager and the
// launcher's busy feedback hear it: requests to activate a window, and the start-up
// notification protocol's messages, put together from their pieces.
class RootWindowMessages
{
public:
    struct Activation
    {
        uint32_t window;
        uint32_t source;
        uint32_t time;
    };

    explicit RootWindowMessages(const QByteArray &display)
        : m_connection(xcb_connect(display.constData(), nullptr))
    {
        m_root = xcb_setup_roots_iterator(xcb_get_setup(m_connection)).data->root;
        const uint32_t events = XCB_EVENT_MASK_PROPERTY_CHANGE | XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
        xcb_change_window_attributes(m_connection, m_root, XCB_CW_EVENT_MASK, &events);
        m_activeWindow = atom("_NET_ACTIVE_WINDOW");
        m_infoBegin = atom("_NET_STARTUP_INFO_BEGIN");
        m_info = atom("_NET_STARTUP_INFO");
        xcb_flush(m_connection);
    }
    ~RootWindowMessages() { xcb_disconnect(m_connection); }

    // Collects what arrives until an activation and a whole start-up message have come, for at
    // most five seconds.
    void collect()
    {
        const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(5);
        while ((activations.empty() || startupMessages.empty()) &&
               std::chrono::steady_clock::now() < end) {
            xcb_generic_event_t *event = xcb_poll_for_event(m_connection);
            if (!event) {
                std::this_thread::sleep_for(std::chrono::milliseconds(10));
                continue;
            }
            if ((event->response_type & 0x7f) == XCB_CLIENT_MESSAGE)
                take(*reinterpret_cast<xcb_client_message_event_t *>(event));
            std::free(event);
        }
    }

    // A text property of `window`, as its bytes.
    std::string property(uint32_t window, const char *name)
    {
        xcb_get_property_reply_t *reply =
            xcb_get_property_reply(m_connection,
                                   xcb_get_property(m_connection, false, window, atom(name),
                                                    XCB_GET_PROPERTY_TYPE_ANY, 0, 1024),
                                   nullptr);
        std::string value;
        if (reply) {
            value.assign(static_cast<const char *>(xcb_get_property_value(reply)),
                         static_cast<size_t>(xcb_get_property_value_length(reply)));
        }
        std::free(reply);
        return value;
    }

    std::vector<Activation> activations;
    std::vector<std::string> startupMessages;

private:
    xcb_atom_t atom(const char *name)
    {
        xcb_intern_atom_reply_t *reply = xcb_intern_atom_reply(
            m_connection,
            xcb_intern_atom(m_connection, false, static_cast<uint16_t>(std::strlen(name)), name),
            nullptr);
        const xcb_atom_t found = reply ? reply->atom : xcb_atom_t(XCB_ATOM_NONE);
        std::free(reply);
        return found;
    }

    void take(const xcb_client_message_event_t &message)
    {
        if (message.type == m_activeWindow) {
            activations.push_back({message.window, message.data.data32[0], message.data.data32[1]});
            return;
        }
        if (message.type != m_infoBegin && message.type != m_info)
            return;
        std::string &text = m_unfinished[message.window];
        if (message.type == m_infoBegin)
            text.clear();
        const char *bytes = reinterpret_cast<const char *>(message.data.data8);
        const size_t length = strnlen(bytes, 20);
        text.append(bytes, length);
        if (length < 20) {
            startupMessages.push_back(text);
            m_unfinished.erase(message.window);
        }
    }

    xcb_connection_t *m_connection;
    xcb_window_t m_root = 0;
    xcb_atom_t m_activeWindow = 0;
    xcb_atom_t m_infoBegin = 0;
    xcb_atom_t m_info = 0;
    std::map<uint32_t, std::string> m_unfinished;
};

// A launch from a desktop's menu on X11 carries a start-up id: the device it hands over to
// ends the launch's busy feedback and asks the window manager to activate its window with the
// time of the click on the launcher. The second program runs on X11 too, as it would there.
TEST_F(HandOverTest, OnX11TheLaunchsStartUpIdEndsItsFeedbackAndActivatesTheDevice)
{
    XServer display;
    if (!display.unavailable().isEmpty())
        GTEST_SKIP() << display.unavailable().toStdString();
    QProcessEnvironment onDisplay = unattendedEnvironment();
    onDisplay.insert(QStringLiteral("DISPLAY"), QString::fromLatin1(display.name()));
    onDisplay.insert(QStringLiteral("FAUNAPAD_HOST_PLATFORM"), QStringLiteral("xcb"));
    onDisplay.remove(QStringLiteral("DESKTOP_STARTUP_ID"));
    DeviceOnBus first(onDisplay);
    ASSERT_TRUE(first.started());
    const auto window = static_cast<uint32_t>(std::stoul(first.host().ask("?window")));
    RootWindowMessages root(display.name());
    const std::string startupId = "menu-launcher-7-host-faunapad-0_TIME4242";
    QProcessEnvironment launch = first.onItsBus(onDisplay);
    launch.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
    launch.insert(QStringLiteral("DESKTOP_STARTUP_ID"), QString::fromStdString(startupId));

    const Finished second = secondLaunch({QStringLiteral("bee")}, launch);
    root.collect();

    EXPECT_EQ(second.exitCode, 0) << second.errors;
    EXPECT_EQ(first.host().ask("?text"), "Buzzes, makes honey.");
    EXPECT_THAT(root.startupMessages, ::testing::ElementsAre("remove: ID=" + startupId));
    ASSERT_EQ(root.activations.size(), 1u);
    EXPECT_EQ(root.activations[0].window, window);
    EXPECT_EQ(root.activations[0].source, 1u) << "an application's request";
    EXPECT_EQ(root.activations[0].time, 4242u);
    EXPECT_EQ(root.property(window, "_NET_STARTUP_ID"), startupId);
    first.host().ask("imgPower");
    EXPECT_EQ(first.host().exitCode(), 0);
}

} // namespace
} // namespace faunapad::test
