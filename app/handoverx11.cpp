/*
 * Talks to the X server directly over the xcb connection Qt already holds. The id is vetted before
 * anything is sent, because the same text ends up in a window property and in a broadcast to other
 * clients. Atom and root lookups each wait for a reply, while property changes and events are
 * queued in order, so the window carries its id and time before the activation request goes out.
 */
#include "app/handoverx11.h"

#include <QGuiApplication>
#include <QWidget>

#include <xcb/xcb.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <optional>

namespace faunapad {

namespace {

// Longer ids are not a launcher's; each is at most a few dozen bytes.
constexpr int LongestStartupId = 255;

// Printable ASCII only, without the protocol's quoting characters: the id goes into a
// property and, unquoted, into a message to every client.
bool isStartupId(const QString &id)
{
    // The bounds shut out the space (0x20) and DEL (0x7f) along with control characters; what
    // passes takes one byte per character in Latin-1.
    const auto plain = [](QChar c) {
        return c.unicode() > 0x20 && c.unicode() < 0x7f && c != QLatin1Char('"') &&
               c != QLatin1Char('\\');
    };
    return !id.isEmpty() && id.size() <= LongestStartupId &&
           std::all_of(id.begin(), id.end(), plain);
}

// The time stamp that launchers end the id with, "..._TIME123456".
std::optional<xcb_timestamp_t> launchTime(const QString &id)
{
    // The last marker counts: "a_TIMEb_TIME42" is cut 5 characters past the second one and gives
    // 42.
    const int at = id.lastIndexOf(QLatin1String("_TIME"));
    if (at < 0)
        return std::nullopt;
    bool number = false;
    // Digits that are missing, followed by other text or too large for 32 bits count as no time.
    const uint time = id.mid(at + 5).toUInt(&number);
    if (!number)
        return std::nullopt;
    return time;
}

// Waits for the server, which creates a name it does not know yet; XCB_ATOM_NONE stands for a
// failed reply. The caller of xcb owns the reply and frees it.
xcb_atom_t atom(xcb_connection_t *connection, const char *name)
{
    xcb_intern_atom_reply_t *reply = xcb_intern_atom_reply(
        connection,
        xcb_intern_atom(connection, false, static_cast<uint16_t>(std::strlen(name)), name),
        nullptr);
    const xcb_atom_t found = reply ? reply->atom : xcb_atom_t(XCB_ATOM_NONE);
    std::free(reply);
    return found;
}

xcb_window_t rootOf(xcb_connection_t *connection, xcb_window_t window)
{
    xcb_get_geometry_reply_t *reply =
        xcb_get_geometry_reply(connection, xcb_get_geometry(connection, window), nullptr);
    const xcb_window_t root = reply ? reply->root : xcb_window_t(XCB_WINDOW_NONE);
    std::free(reply);
    return root;
}

// The start-up notification protocol's message to every client: the text in pieces of 20
// bytes, its ending zero included, the first under _NET_STARTUP_INFO_BEGIN.
void broadcastStartupMessage(xcb_connection_t *connection, xcb_window_t root, xcb_window_t sender,
                             const QByteArray &text)
{
    const xcb_atom_t begin = atom(connection, "_NET_STARTUP_INFO_BEGIN");
    const xcb_atom_t more = atom(connection, "_NET_STARTUP_INFO");
    // A 45-byte text gives length 46, sent as 20, 20 and 6 bytes. The extra byte is the zero
    // QByteArray keeps behind its data; the unused end of the last event stays zeroed.
    const int length = static_cast<int>(text.size()) + 1;
    for (int sent = 0; sent < length; sent += 20) {
        xcb_client_message_event_t event = {};
        event.response_type = XCB_CLIENT_MESSAGE;
        event.format = 8;
        event.window = sender;
        event.type = sent == 0 ? begin : more;
        std::memcpy(event.data.data8, text.constData() + sent, std::min(20, length - sent));
        xcb_send_event(connection, false, root, XCB_EVENT_MASK_PROPERTY_CHANGE,
                       reinterpret_cast<const char *>(&event));
    }
}

// Asks the window manager to activate `window` on behalf of an application (source 1).
void requestActivation(xcb_connection_t *connection, xcb_window_t root, xcb_window_t window,
                       xcb_timestamp_t time)
{
    xcb_client_message_event_t event = {};
    event.response_type = XCB_CLIENT_MESSAGE;
    event.format = 32;
    event.window = window;
    event.type = atom(connection, "_NET_ACTIVE_WINDOW");
    event.data.data32[0] = 1;
    event.data.data32[1] = time;
    // The window manager holds the redirect selection on the root window, so these masks carry the
    // request to it.
    xcb_send_event(connection, false, root,
                   XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY | XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT,
                   reinterpret_cast<const char *>(&event));
}

} // namespace

bool completeLaunchOnX11(QWidget &window, const QString &startupId)
{
    const auto *x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    if (!x11 || !isStartupId(startupId) || !window.isWindow())
        return false;
    xcb_connection_t *connection = x11->connection();
    const auto id = static_cast<xcb_window_t>(window.winId());
    const xcb_window_t root = rootOf(connection, id);
    if (root == XCB_WINDOW_NONE)
        return false;
    const QByteArray text = startupId.toLatin1();
    xcb_change_property(connection, XCB_PROP_MODE_REPLACE, id, atom(connection, "_NET_STARTUP_ID"),
                        atom(connection, "UTF8_STRING"), 8, static_cast<uint32_t>(text.size()),
                        text.constData());
    const std::optional<xcb_timestamp_t> time = launchTime(startupId);
    if (time) {
        xcb_change_property(connection, XCB_PROP_MODE_REPLACE, id,
                            atom(connection, "_NET_WM_USER_TIME"), XCB_ATOM_CARDINAL, 32, 1,
                            &*time);
    }
    // Without a stamp the request carries XCB_CURRENT_TIME, and the window's user time stays as it
    // was.
    requestActivation(connection, root, id, time.value_or(XCB_CURRENT_TIME));
    broadcastStartupMessage(connection, root, id, "remove: ID=" + text);
    // xcb buffers requests, so without the flush the last ones could stay unsent. True means sent,
    // not that the window manager complied.
    xcb_flush(connection);
    return true;
}

} // namespace faunapad
