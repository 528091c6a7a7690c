// A second launch hands over to the device running in its folder, tried with real processes on
// a private session bus: a device run by the test host (devicehost.cpp) under dbus-run-session,
// and the real program started in the same folder. Skipped, with the reason, where
// dbus-run-session is not installed.

#include "tests/support/contentfixture.h"
#include "tests/support/programrun.h"
#include "tests/support/testrows.h"

#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusVariant>
#include <QDir>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <gmock/gmock.h>

#include <memory>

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
    DeviceOnBus()
        : m_host(dbusRunSession(), {QStringLiteral("--"), QStringLiteral(FAUNAPAD_DEVICE_HOST)})
    {
        m_started = m_host.readLine() == "on";
        m_bus = QString::fromStdString(m_host.ask("?bus"));
    }

    bool started() const { return m_started && !m_bus.isEmpty(); }
    HostedDevice &host() { return m_host; }
    // The environment of a program started on the device's bus.
    QProcessEnvironment onItsBus() const
    {
        QProcessEnvironment environment = unattendedEnvironment();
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

} // namespace
} // namespace faunapad::test
