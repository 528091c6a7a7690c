#include "elements.h"

#include <QPainter>
#include <QStyleOptionFocusRect>

namespace faunapad {

Hotspot::Hotspot(QWidget *parent)
    : QAbstractButton(parent)
{
    setFocusPolicy(Qt::NoFocus);
    setAttribute(Qt::WA_NoSystemBackground);
}

void Hotspot::paintEvent(QPaintEvent *)
{
    // The skin underneath shows the button.
}

PictureScreen::PictureScreen(QWidget *parent)
    : QAbstractButton(parent)
{
    setFocusPolicy(Qt::NoFocus);
}

void PictureScreen::setPicture(const QImage &picture)
{
    m_picture = picture;
    m_pixmap = QPixmap::fromImage(picture);
    resize(picture.size());
    update();
}

void PictureScreen::paintEvent(QPaintEvent *)
{
    if (m_pixmap.isNull())
        return;
    QPainter painter(this);
    painter.drawPixmap(0, 0, m_pixmap);
}

BusyLight::BusyLight(QWidget *parent)
    : QAbstractButton(parent)
{
    setFocusPolicy(Qt::StrongFocus);
}

void BusyLight::setLit(bool on)
{
    m_lit = on;
    repaint();
}

void BusyLight::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.fillRect(rect(), colour());
    if (hasFocus()) {
        painter.setPen(QPen(Qt::white, 1, Qt::DotLine));
        painter.drawRect(rect().adjusted(1, 1, -2, -2));
    }
}

} // namespace faunapad
