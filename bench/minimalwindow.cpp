// faunapad-minimalwindow: the least a Qt Widgets program does to show what the device shows
// when it opens, a window of the device's size with the skin and one line edit, for comparing
// start-up times. It ends as soon as its first frame is painted, as the device's unattended run
// does.
#include "device/layout/devicelayout.h"

#include <QApplication>
#include <QEvent>
#include <QImage>
#include <QLineEdit>
#include <QPainter>
#include <QWidget>

namespace {

class SkinWindow : public QWidget
{
public:
    SkinWindow()
        : m_skin(QStringLiteral(":/faunapad/") + faunapad::layout::SkinBitmapFileName)
    {
        setFixedSize(faunapad::layout::ClientSize);
        auto *keyword = new QLineEdit(QStringLiteral("glimmox"), this);
        keyword->setGeometry(faunapad::layout::txtKeyword);
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        painter.fillRect(rect(), faunapad::layout::Background);
        painter.drawImage(0, 0, m_skin);
        if (!m_painted) {
            m_painted = true;
            QMetaObject::invokeMethod(qApp, &QCoreApplication::quit, Qt::QueuedConnection);
        }
    }

private:
    QImage m_skin;
    bool m_painted = false;
};

} // namespace

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    SkinWindow window;
    window.show();
    return app.exec();
}
