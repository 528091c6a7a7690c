// faunapad-minimalwindow: the least a Qt Widgets program does to show what the device shows
// when it opens, a window of the device's size with the skin and one line edit, for comparing
// start-up times. Right after its first frame is painted it writes the line edit's text to
// standard output and ends, as the device's unattended run writes its right screen's text and
// powers off.
#include "device/layout/devicelayout.h"

#include <QApplication>
#include <QEvent>
#include <QImage>
#include <QLineEdit>
#include <QPainter>
#include <QWidget>

#include <cstdio>

namespace {

class SkinWindow : public QWidget
{
public:
    SkinWindow()
        : m_skin(faunapad::layout::resourcePath(faunapad::layout::SkinBitmapFileName))
    {
        setFixedSize(faunapad::layout::ClientSize);
        m_keyword = new QLineEdit(QStringLiteral("glimmox"), this);
        m_keyword->setGeometry(faunapad::layout::txtKeyword);
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        painter.fillRect(rect(), faunapad::layout::Background);
        painter.drawImage(0, 0, m_skin);
        if (!m_painted) {
            m_painted = true;
            QMetaObject::invokeMethod(this, &SkinWindow::writeTextAndQuit, Qt::QueuedConnection);
        }
    }

private:
    void writeTextAndQuit()
    {
        std::printf("%s\n", m_keyword->text().toLocal8Bit().constData());
        std::fflush(stdout);
        QCoreApplication::quit();
    }

    QImage m_skin;
    QLineEdit *m_keyword = nullptr;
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
