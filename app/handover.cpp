#include "app/handover.h"

#include "app/form1.h"
#include "app/handoverx11.h"
#include "app/messages.h"
#include "scramble/folderlock.h"

#include <QApplication>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusVariant>
#include <QEvent>
#include <QLineEdit>

#include <sys/stat.h>

#include <system_error>

namespace faunapad {

namespace {

const QString AppId = QStringLiteral(FAUNAPAD_APP_ID);
const QString ApplicationInterface = QStringLiteral("org.freedesktop.Application");
// The action a NAME is handed over with, its one parameter the name.
const QString SearchAction = QStringLiteral("search");
// A device answers at once; one that does not within this time counts as unreachable.
constexpr int HandOverTimeoutMs = 10'000;

// "/org/example/faunapad" for the application id "org.example.faunapad".
QString objectPath()
{
    return QLatin1Char('/') + QString(AppId).replace(QLatin1Char('.'), QLatin1Char('/'));
}

// The bus name of the current folder's device, from the folder's device and inode numbers,
// which name the folder the lock is taken on whatever path led to it.
std::optional<QString> folderBusName()
{
    struct stat folder = {};
    if (::stat(".", &folder) != 0)
        return std::nullopt;
    return AppId + QStringLiteral(".Folder_%1_%2")
                       .arg(static_cast<qulonglong>(folder.st_dev), 0, 16)
                       .arg(static_cast<qulonglong>(folder.st_ino), 0, 16);
}

QString textOf(const QVariant &value)
{
    if (value.canConvert<QDBusVariant>())
        return value.value<QDBusVariant>().variant().toString();
    return value.toString();
}

} // namespace

QVariantMap launchPlatformData()
{
    QVariantMap data;
    const QString token = qEnvironmentVariable("XDG_ACTIVATION_TOKEN");
    if (!token.isEmpty())
        data.insert(QStringLiteral("activation-token"), token);
    const QString startupId = qEnvironmentVariable("DESKTOP_STARTUP_ID");
    if (!startupId.isEmpty())
        data.insert(QStringLiteral("desktop-startup-id"), startupId);
    return data;
}

void searchAsTyped(Form1 &window, const QString &name)
{
    auto *keyword = window.findChild<QLineEdit *>(QStringLiteral("txtKeyword"));
    // The box applies its own limits, as it does to what is typed or pasted.
    keyword->setText(name);
    window.ImgSearch_Click();
}

SessionBusAhead::SessionBusAhead()
{
    try {
        m_connecting = std::async(std::launch::async, [] { QDBusConnection::sessionBus(); });
    } catch (const std::system_error &) {
        // No thread: the first use of the bus connects instead.
    }
}

SessionBusAhead::~SessionBusAhead()
{
    if (m_connecting.valid())
        m_connecting.wait();
}

namespace {

// The bus's RequestName flags, DBUS_NAME_FLAG_* in libdbus: a name is never given up to another
// program asking for it; the folder's name is not waited for, the application's is.
enum NameFlags : uint { Queue = 0, DoNotQueue = 4 };

// Asks the bus for `name` without waiting for its answer, so that the window goes on being built
// meanwhile. The bus handles a program's messages in the order they come: the name is the
// device's, or taken by another, before anything the device sends after it is handled.
void requestName(const QDBusConnection &bus, const QString &name, NameFlags flags)
{
    QDBusMessage request = QDBusMessage::createMethodCall(
        QStringLiteral("org.freedesktop.DBus"), QStringLiteral("/org/freedesktop/DBus"),
        QStringLiteral("org.freedesktop.DBus"), QStringLiteral("RequestName"));
    request << name << uint(flags);
    bus.send(request);
}

} // namespace

bool handOverToRunningDevice(const std::optional<QString> &name, const QVariantMap &launch)
{
    if (!FolderLock::heldElsewhere())
        return false;
    const std::optional<QString> device = folderBusName();
    QDBusConnection bus = QDBusConnection::sessionBus();
    if (!device || !bus.isConnected())
        return false;
    QDBusMessage call = QDBusMessage::createMethodCall(*device, objectPath(), ApplicationInterface,
                                                       name ? QStringLiteral("ActivateAction")
                                                            : QStringLiteral("Activate"));
    call.setAutoStartService(false);
    if (name)
        call << SearchAction << QVariantList{QVariant::fromValue(QDBusVariant(*name))};
    call << launch;
    return bus.call(call, QDBus::Block, HandOverTimeoutMs).type() == QDBusMessage::ReplyMessage;
}

DeviceService::DeviceService(Form1 &window)
    : m_window(window)
{
    // A message box or dialog closing unblocks the window: names that waited are searched.
    window.installEventFilter(this);
}

DeviceService::~DeviceService()
{
    if (!m_offered)
        return;
    QDBusConnection bus = QDBusConnection::sessionBus();
    bus.unregisterObject(objectPath());
}

bool DeviceService::offer()
{
    const std::optional<QString> folderName = folderBusName();
    QDBusConnection bus = QDBusConnection::sessionBus();
    if (!folderName || !bus.isConnected() ||
        !bus.registerObject(objectPath(), this, QDBusConnection::ExportAllSlots))
        return false;
    m_offered = true;
    requestName(bus, *folderName, NameFlags::DoNotQueue);
    requestName(bus, AppId, NameFlags::Queue);
    return true;
}

void DeviceService::startUpDone()
{
    m_started = true;
    QMetaObject::invokeMethod(this, &DeviceService::searchPendingNames, Qt::QueuedConnection);
}

void DeviceService::Activate(const QVariantMap &platformData)
{
    bringToFront(platformData);
}

void DeviceService::Open(const QStringList &, const QVariantMap &platformData)
{
    // The device opens no files: a request to open some brings it to the front.
    bringToFront(platformData);
}

void DeviceService::ActivateAction(const QString &action, const QVariantList &parameter,
                                   const QVariantMap &platformData)
{
    if (action != SearchAction || parameter.size() != 1) {
        sendErrorReply(QDBusError::InvalidArgs, messages::OnlySearchAction);
        return;
    }
    bringToFront(platformData);
    m_pendingNames.push_back(textOf(parameter.constFirst()));
    searchPendingNames();
}

bool DeviceService::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == &m_window && event->type() == QEvent::WindowUnblocked)
        QMetaObject::invokeMethod(this, &DeviceService::searchPendingNames, Qt::QueuedConnection);
    return false;
}

// The window, or the message box in front of it.
void DeviceService::bringToFront(const QVariantMap &platformData)
{
    QWidget *front = QApplication::activeModalWidget();
    if (!front)
        front = &m_window;
    if (!front->isVisible() || !m_window.isEnabled())
        return;
    // Qt's Wayland platform hands the compositor this token with the activation request.
    const QString token = textOf(platformData.value(QStringLiteral("activation-token")));
    if (!token.isEmpty())
        qputenv("XDG_ACTIVATION_TOKEN", token.toUtf8());
    front->setWindowState(front->windowState() & ~Qt::WindowMinimized);
    front->raise();
    // On X11 the window manager is told the launch's id and time, which ends its busy
    // feedback and lets it bring the window forward past focus-stealing prevention.
    completeLaunchOnX11(*front, textOf(platformData.value(QStringLiteral("desktop-startup-id"))));
    front->activateWindow();
}

// A click handler runs to its end before the next one: a name waits while start-up runs or a
// message box or dialog holds the window, since those run inside a handler.
bool DeviceService::canTakeAClick() const
{
    return m_started && m_window.isEnabled() && !QApplication::activeModalWidget();
}

void DeviceService::searchPendingNames()
{
    if (!canTakeAClick() || m_pendingNames.empty())
        return;
    // An open menu closes, as it would at a click elsewhere.
    while (QWidget *popup = QApplication::activePopupWidget())
        popup->close();
    while (canTakeAClick() && !m_pendingNames.empty()) {
        const QString name = m_pendingNames.front();
        m_pendingNames.erase(m_pendingNames.begin());
        searchAsTyped(m_window, name);
    }
}

} // namespace faunapad
