// The window manager's close on the real program, on an X server of the test's own: the
// close button of a window's frame sends it WM_DELETE_WINDOW, which the device takes as its
// power button, so the program ends with status 0 and leaves no working file. Skipped where
// Xvfb is missing.

#include "tests/support/contentfixture.h"
#include "tests/support/programrun.h"
#include "tests/support/xserver.h"

#include <QProcess>
#include <QTemporaryDir>
#include <QThread>

#include <gtest/gtest.h>

#include <xcb/xcb.h>

#include <cstdlib>
#include <cstring>
#include <memory>
#include <optional>
#include <string>

namespace faunapad::test {
namespace {

// The top-level windows of an X server, as a window manager sees them, and its close request.
class WindowManagerSide
{
public:
    explicit WindowManagerSide(const QByteArray &display)
        : m_connection(xcb_connect(display.constData(), nullptr))
    {
        m_protocols = atom("WM_PROTOCOLS");
        m_deleteWindow = atom("WM_DELETE_WINDOW");
        m_name = atom("_NET_WM_NAME");
        m_utf8 = atom("UTF8_STRING");
    }
    ~WindowManagerSide() { xcb_disconnect(m_connection); }
    WindowManagerSide(const WindowManagerSide &) = delete;
    WindowManagerSide &operator=(const WindowManagerSide &) = delete;

    bool connected() const { return xcb_connection_has_error(m_connection) == 0; }

    // The shown top-level window whose title is `title`, waiting up to 20 seconds for it.
    std::optional<xcb_window_t> waitForWindow(const std::string &title)
    {
        for (int tries = 0; tries < 1000; ++tries) {
            if (const std::optional<xcb_window_t> window = shownWindow(title))
                return window;
            QThread::msleep(20);
        }
        return std::nullopt;
    }

    // What the close button of the window's frame sends.
    void close(xcb_window_t window)
    {
        xcb_client_message_event_t event;
        std::memset(&event, 0, sizeof event);
        event.response_type = XCB_CLIENT_MESSAGE;
        event.format = 32;
        event.window = window;
        event.type = m_protocols;
        event.data.data32[0] = m_deleteWindow;
        event.data.data32[1] = XCB_CURRENT_TIME;
        xcb_send_event(m_connection, 0, window, XCB_EVENT_MASK_NO_EVENT,
                       reinterpret_cast<const char *>(&event));
        xcb_flush(m_connection);
    }

private:
    template <typename Reply> using Owned = std::unique_ptr<Reply, decltype(&std::free)>;

    xcb_atom_t atom(const char *name)
    {
        const Owned<xcb_intern_atom_reply_t> reply(
            xcb_intern_atom_reply(
                m_connection,
                xcb_intern_atom(m_connection, 0, static_cast<uint16_t>(std::strlen(name)), name),
                nullptr),
            &std::free);
        return reply ? reply->atom : static_cast<xcb_atom_t>(XCB_ATOM_NONE);
    }

    std::optional<xcb_window_t> shownWindow(const std::string &title)
    {
        const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(m_connection)).data->root;
        const Owned<xcb_query_tree_reply_t> tree(
            xcb_query_tree_reply(m_connection, xcb_query_tree(m_connection, root), nullptr),
            &std::free);
        if (!tree)
            return std::nullopt;
        const xcb_window_t *children = xcb_query_tree_children(tree.get());
        for (int i = 0; i < xcb_query_tree_children_length(tree.get()); ++i) {
            if (isShown(children[i]) && titleOf(children[i]) == title)
                return children[i];
        }
        return std::nullopt;
    }

    bool isShown(xcb_window_t window)
    {
        const Owned<xcb_get_window_attributes_reply_t> attributes(
            xcb_get_window_attributes_reply(
                m_connection, xcb_get_window_attributes(m_connection, window), nullptr),
            &std::free);
        return attributes && attributes->map_state == XCB_MAP_STATE_VIEWABLE;
    }

    std::string titleOf(xcb_window_t window)
    {
        const Owned<xcb_get_property_reply_t> property(
            xcb_get_property_reply(
                m_connection, xcb_get_property(m_connection, 0, window, m_name, m_utf8, 0, 256),
                nullptr),
            &std::free);
        if (!property)
            return {};
        return std::string(static_cast<const char *>(xcb_get_property_value(property.get())),
                           static_cast<std::size_t>(xcb_get_property_value_length(property.get())));
    }

    xcb_connection_t *m_connection;
    xcb_atom_t m_protocols = XCB_ATOM_NONE;
    xcb_atom_t m_deleteWindow = XCB_ATOM_NONE;
    xcb_atom_t m_name = XCB_ATOM_NONE;
    xcb_atom_t m_utf8 = XCB_ATOM_NONE;
};

// The device's start notice and then its window are closed as a window manager closes them:
// the notice as its OK does, the window as the power button does.
TEST(WindowCloseTest, TheWindowManagersCloseEndsTheProgramAndLeavesNoWorkingFile)
{
    XServer display;
    if (!display.unavailable().isEmpty())
        GTEST_SKIP() << display.unavailable().toStdString();
    TestFolder folder;
    writeSampleContent();
    const QStringList content = folderState().names;

    const QTemporaryDir runtimeFolder;
    QProcessEnvironment environment = unattendedEnvironment();
    environment.remove(QStringLiteral("FAUNAPAD_UNATTENDED"));
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
    environment.insert(QStringLiteral("DISPLAY"), QString::fromLatin1(display.name()));
    environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtimeFolder.path());
    QProcess program;
    program.setProcessEnvironment(environment);
    program.start(QStringLiteral(FAUNAPAD_PROGRAM), {});
    ASSERT_TRUE(program.waitForStarted());

    WindowManagerSide windowManager(display.name());
    ASSERT_TRUE(windowManager.connected());
    const std::optional<xcb_window_t> notice = windowManager.waitForWindow("Faunapad");
    ASSERT_TRUE(notice) << "no start notice";
    windowManager.close(*notice);
    const std::optional<xcb_window_t> device =
        windowManager.waitForWindow("Faunapad \u00df-1 (Beta-One)");
    ASSERT_TRUE(device) << "no device window after the notice was closed";
    EXPECT_TRUE(fileExists("temp.345"));

    windowManager.close(*device);
    ASSERT_TRUE(program.waitForFinished(30'000)) << "the program did not end";
    EXPECT_EQ(program.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(program.exitCode(), 0) << program.readAllStandardError().toStdString();
    EXPECT_EQ(folderState().names, content);
}

} // namespace
} // namespace faunapad::test
