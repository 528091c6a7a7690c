#include "tests/support/xserver.h"

#include <QStandardPaths>

namespace faunapad::test {

XServer::XServer(QSize size)
{
#if defined(__SANITIZE_ADDRESS__)
    // The device runs on this server on the xcb platform, whose system libraries (xkbcommon,
    // libdbus) are not built for AddressSanitizer and trip it on their own.
    m_unavailable =
        QStringLiteral("the X platform's system libraries are not built for the sanitizers");
    return;
#endif
    const QString xvfb = QStandardPaths::findExecutable(QStringLiteral("Xvfb"));
    if (xvfb.isEmpty()) {
        m_unavailable = QStringLiteral("needs Xvfb (Debian package xvfb), which is not installed");
        return;
    }
    // -displayfd writes the display number it chose once the server is ready.
    m_server.start(xvfb,
                   {QStringLiteral("-displayfd"), QStringLiteral("1"), QStringLiteral("-nolisten"),
                    QStringLiteral("tcp"), QStringLiteral("-screen"), QStringLiteral("0"),
                    QStringLiteral("%1x%2x24").arg(size.width()).arg(size.height())});
    while (m_server.waitForReadyRead(10'000)) {
        m_display += m_server.readAllStandardOutput();
        if (m_display.endsWith('\n'))
            break;
    }
    m_display = m_display.trimmed();
    if (m_display.isEmpty())
        m_unavailable = QStringLiteral("Xvfb did not start: ") +
                        QString::fromLocal8Bit(m_server.readAllStandardError());
}

XServer::~XServer()
{
    m_server.terminate();
    m_server.waitForFinished();
}

} // namespace faunapad::test
