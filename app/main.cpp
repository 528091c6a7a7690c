#include "form1.h"
#include "platform.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("faunapad"));
    QApplication::setApplicationDisplayName(QStringLiteral("Faunapad"));
    QApplication::setOrganizationName(QStringLiteral("Faunapad"));
    QApplication::setDesktopFileName(QStringLiteral("org.example.Faunapad"));

    faunapad::DesktopPlatform platform;
    faunapad::Form1 window(platform);
    if (!window.Form_Load())
        return 1;
    window.show();
    return app.exec();
}
