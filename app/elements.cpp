#include "app/elements.h"

#include "app/accessiblefactory.h"
#include "app/crispskin.h"
#include "app/enlargement.h"

#include <QAccessibleWidget>
#include <QEvent>
#include <QPainter>
#include <QRadialGradient>

#include <cmath>
#include <system_error>

namespace faunapad {

Hotspot::Hotspot(QAction *action, QWidget *parent)
    : QAbstractButton(parent)
    , m_action(action)
{
    setFocusPolicy(Qt::NoFocus);
    setAttribute(Qt::WA_NoSystemBackground);
    setToolTip(action->toolTip());
}

namespace {

// A hotspot as a push button whose press action has the keys of the hotspot's action. Qt's own
// button interface would announce the button's shortcut, but the keys belong to the action,
// which presses the hotspot from anywhere in the window.
class AccessibleHotspot : public QAccessibleWidget
{
public:
    explicit AccessibleHotspot(Hotspot *hotspot)
        : QAccessibleWidget(hotspot, QAccessible::Button)
    {}

    QStringList actionNames() const override { return {pressAction()}; }
    void doAction(const QString &name) override
    {
        if (name == pressAction())
            hotspot()->click();
    }
    QStringList keyBindingsForAction(const QString &name) const override
    {
        const QKeySequence key = hotspot()->action()->shortcut();
        if (name != pressAction() || key.isEmpty())
            return {};
        return {key.toString(QKeySequence::NativeText)};
    }

private:
    Hotspot *hotspot() const { return static_cast<Hotspot *>(widget()); }
};

} // namespace

void installHotspotAccessibility()
{
    installAccessibleInterface<Hotspot, AccessibleHotspot>();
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
    m_drawingAhead = {};
    m_picture = picture;
    m_variants = {};
    m_shown = {};
    resize(picture.size() * m_scale);
    update();
}

void PictureScreen::setPictureVariants(PictureVariants variants)
{
    m_drawingAhead = {};
    m_variants = std::move(variants);
    m_shown = {};
    readDrawingAhead();
    update();
}

// Where the screen shows the picture larger than it is, the drawing for that is read on
// another thread while the caller goes on (the rest of start-up, a topic's text), so that the
// paint finds it read. A paint at another ratio reads its own as before.
void PictureScreen::readDrawingAhead()
{
    const std::vector<int> scales = pictureScalesFor(devicePixelRatioF() * m_scale);
    if (scales.empty())
        return;
    try {
        m_drawingAhead = std::async(std::launch::async, [variants = m_variants, scales] {
            return variants.readFirstOf(scales);
        });
    } catch (const std::system_error &) {
        // No thread to be had: the paint reads the drawing itself.
    }
}

void PictureScreen::keepDrawingReadAhead()
{
    if (m_drawingAhead.valid())
        m_variants.keep(m_drawingAhead.get());
}

QImage PictureScreen::sharpestPicture()
{
    keepDrawingReadAhead();
    const QImage &drawing = m_variants.sharpest();
    return drawing.isNull() ? m_picture : drawing;
}

void PictureScreen::setScale(int factor)
{
    m_scale = factor;
    if (!m_picture.isNull())
        resize(m_picture.size() * factor);
    update();
}

PictureScreen::Shown PictureScreen::shownAt(qreal ratio)
{
    // Pictures and drawings arrive in the screen's format (toScreenFormat), so nothing is
    // converted here.
    keepDrawingReadAhead();
    for (const int scale : pictureScalesFor(ratio)) {
        const QImage &drawing = m_variants.at(scale);
        if (drawing.isNull())
            continue;
        // Between two scales the drawing of the larger one is scaled down smoothly.
        const bool between = std::abs(scale - ratio) > 1e-6;
        return {ratio, QPixmap::fromImage(drawing, Qt::NoFormatConversion), between};
    }
    // The picture itself covers whole squares of device pixels: at a fractional ratio it is
    // enlarged to the next whole one, then scaled down smoothly, as the skin is.
    if (!needsSmoothing(ratio))
        return {ratio, QPixmap::fromImage(m_picture, Qt::NoFormatConversion), false};
    const int whole = static_cast<int>(std::ceil(ratio));
    return {ratio,
            QPixmap::fromImage(m_picture.scaled(m_picture.size() * whole, Qt::IgnoreAspectRatio,
                                                Qt::FastTransformation),
                               Qt::NoFormatConversion),
            true};
}

void PictureScreen::paintEvent(QPaintEvent *)
{
    if (m_picture.isNull())
        return;
    const qreal ratio = devicePixelRatioF() * m_scale;
    if (m_shown.ratio != ratio)
        m_shown = shownAt(ratio);
    // Without smooth transformation the painter enlarges by repeating pixels.
    QPainter painter(this);
    painter.setRenderHint(QPainter::SmoothPixmapTransform, m_shown.smooth);
    painter.drawPixmap(rect(), m_shown.pixmap);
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

namespace {

constexpr int LampGlow = 4;

} // namespace

FavouriteLamp::FavouriteLamp(QWidget *parent)
    : QWidget(parent)
{
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setAttribute(Qt::WA_NoSystemBackground);
    setFocusPolicy(Qt::NoFocus);
}

QRect FavouriteLamp::place()
{
    return layout::FavouriteLamp.adjusted(-LampGlow, -LampGlow, LampGlow, LampGlow);
}

void FavouriteLamp::setLit(bool on, const QString &description)
{
    m_lit = on;
    setAccessibleDescription(description);
    QAccessibleEvent changed(this, QAccessible::DescriptionChanged);
    QAccessible::updateAccessibility(&changed);
    update();
}

// A lit dome over the skin's dark one, in the lamp's own size times the enlargement, with a
// soft glow around it.
void FavouriteLamp::paintEvent(QPaintEvent *)
{
    if (!m_lit)
        return;
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const qreal scale = qreal(width()) / place().width();
    painter.scale(scale, scale);
    const QPointF centre = QRectF(place().translated(-place().topLeft())).center();
    const qreal dome = layout::FavouriteLamp.width() / 2.0 + 0.5;

    QRadialGradient glow(centre, dome + LampGlow);
    glow.setColorAt(0.5, QColor(255, 240, 120, 220));
    glow.setColorAt(1.0, QColor(255, 220, 60, 0));
    painter.setPen(Qt::NoPen);
    painter.setBrush(glow);
    painter.drawEllipse(centre, dome + LampGlow, dome + LampGlow);

    QRadialGradient lit(centre - QPointF(dome * 0.35, dome * 0.4), dome * 1.2);
    lit.setColorAt(0.0, QColor(255, 255, 255));
    lit.setColorAt(0.5, layout::FavouriteLampLit);
    lit.setColorAt(1.0, layout::FavouriteLampLit.darker(115));
    painter.setBrush(lit);
    painter.drawEllipse(centre, dome, dome);
}

} // namespace faunapad
