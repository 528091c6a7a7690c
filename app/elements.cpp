#include "app/elements.h"

#include <QEvent>
#include <QPainter>
#include <QShortcut>

namespace faunapad {

Hotspot::Hotspot(QWidget *parent)
    : QAbstractButton(parent)
{
    setFocusPolicy(Qt::NoFocus);
    setAttribute(Qt::WA_NoSystemBackground);
}

void Hotspot::addKey(const QKeySequence &key)
{
    if (shortcut().isEmpty()) {
        setShortcut(key);
        return;
    }
    auto *alternative = new QShortcut(key, this);
    connect(alternative, &QShortcut::activated, this, &QAbstractButton::click);
}

bool Hotspot::event(QEvent *event)
{
    // A button's own shortcut animates a press that a timer releases; a painted button has
    // nothing to animate, so its key clicks at once, as the mouse does.
    if (event->type() == QEvent::Shortcut) {
        click();
        return true;
    }
    return QAbstractButton::event(event);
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
    // Pictures arrive in the screen's format (toScreenFormat), so nothing is converted here.
    m_pixmap = QPixmap::fromImage(picture, Qt::NoFormatConversion);
    resize(picture.size() * m_scale);
    update();
}

void PictureScreen::setScale(int factor)
{
    m_scale = factor;
    if (!m_picture.isNull())
        resize(m_picture.size() * factor);
    update();
}

void PictureScreen::paintEvent(QPaintEvent *)
{
    if (m_pixmap.isNull())
        return;
    // Without smooth transformation the painter enlarges by repeating pixels.
    QPainter painter(this);
    painter.drawPixmap(rect(), m_pixmap);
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

void BusyLight::keyPressEvent(QKeyEvent *event)
{
    QWidget::keyPressEvent(event);
}

void BusyLight::keyReleaseEvent(QKeyEvent *event)
{
    QWidget::keyReleaseEvent(event);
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
