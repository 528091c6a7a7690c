#pragma once

#include <QByteArray>
#include <QProcess>
#include <QSize>
#include <QString>

namespace faunapad::test {

// An X server (Xvfb) of the test's own, on the first free display number, with a screen of
// `size` at 24 bits; it ends with the object. None in a build with AddressSanitizer, for the
// device on the xcb platform trips it.
class XServer
{
public:
    explicit XServer(QSize size = QSize(800, 600));
    ~XServer();
    XServer(const XServer &) = delete;
    XServer &operator=(const XServer &) = delete;

    // Empty when the server is up, otherwise why it is not.
    QString unavailable() const { return m_unavailable; }
    // As DISPLAY names it: ":3".
    QByteArray name() const { return ':' + m_display; }

private:
    QProcess m_server;
    QByteArray m_display;
    QString m_unavailable;
};

} // namespace faunapad::test
