#include "platform.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QMessageBox>

#include <cstdio>

namespace faunapad {

QDate DesktopPlatform::today() const
{
    return QDate::currentDate();
}

void DesktopPlatform::showMessage(QWidget *parent, const QString &text)
{
    QMessageBox box(QMessageBox::Information, QGuiApplication::applicationDisplayName(), text,
                    QMessageBox::Ok, parent);
    box.exec();
}

void DesktopPlatform::endProgram(int status)
{
    QCoreApplication::exit(status);
}

void UnattendedPlatform::showMessage(QWidget *, const QString &text)
{
    std::fprintf(stderr, "%s\n", text.toLocal8Bit().constData());
    std::fflush(stderr);
}

} // namespace faunapad
