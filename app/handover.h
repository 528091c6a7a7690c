#pragma once

#include <QDBusContext>
#include <QObject>
#include <QString>
#include <QVariantList>
#include <QVariantMap>

#include <future>
#include <optional>
#include <vector>

namespace faunapad {

class Form1;

// Searches `name` on the device exactly as if the user had typed it into the keyword box,
// replacing what the box held, and clicked the orange button.
void searchAsTyped(Form1 &window, const QString &name);

// What the desktop gave this launch to bring a window to the front, as
// org.freedesktop.Application's platform data: the Wayland activation token
// (XDG_ACTIVATION_TOKEN) and the X11 start-up id (DESKTOP_STARTUP_ID). Read before the
// application object is made, since Qt's X11 platform takes the start-up id out of the
// environment for its own first window.
QVariantMap launchPlatformData();

// Connects to the session bus on a thread of its own while the window is built, since the first
// connection takes a while, and finding that there is none longer still (the bus library tries
// to start one). The connection is the one every later use of the session bus shares, which waits
// for this one where it comes first. Needs the application object; the thread is joined when
// this goes.
class SessionBusAhead
{
public:
    SessionBusAhead();
    ~SessionBusAhead();
    SessionBusAhead(const SessionBusAhead &) = delete;
    SessionBusAhead &operator=(const SessionBusAhead &) = delete;

private:
    std::future<void> m_connecting;
};

// A second program started in a folder that a running device holds hands its NAME (or none)
// over to that device on the session bus: the device comes to the front and searches the
// name, with this launch's platform data. Returns true when the device took it; false when no
// other device holds the folder or none answers, and the caller then starts as usual (where
// the folder is held, its lock refuses it). Needs the application object.
bool handOverToRunningDevice(const std::optional<QString> &name, const QVariantMap &launch);

// The device on the session bus: org.freedesktop.Application at the application's object path,
// under a name of its working folder, which a second program in that folder calls, and under
// the application's own name, which desktop launchers call (DBusActivatable). Of several
// devices in different folders the first to start holds the application's name, and the next
// one waiting gets it when that one ends.
//
// Each request brings the device to the front at once and then searches its name, if any, as
// soon as the device can take a click: after start-up, and while a message box or a dialog is
// open, once it closes; an open menu is closed.
class DeviceService : public QObject, protected QDBusContext
{
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.Application")
public:
    explicit DeviceService(Form1 &window);
    ~DeviceService() override;

    // Offers the device on the session bus; false where there is none.
    bool offer();
    // Searches `name` when start-up is done, before any request from the bus.
    void searchAfterStartUp(const QString &name) { m_pendingNames.push_back(name); }
    // Start-up is done and the window shown: what came meanwhile is carried out.
    void startUpDone();

public slots:
    void Activate(const QVariantMap &platformData);
    void Open(const QStringList &uris, const QVariantMap &platformData);
    void ActivateAction(const QString &action, const QVariantList &parameter,
                        const QVariantMap &platformData);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void bringToFront(const QVariantMap &platformData);
    void searchPendingNames();
    bool canTakeAClick() const;

    Form1 &m_window;
    bool m_started = false;
    bool m_offered = false;
    std::vector<QString> m_pendingNames;
};

} // namespace faunapad
