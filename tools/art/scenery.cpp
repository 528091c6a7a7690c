/*
 * Paints the small props and backdrops of the creature cards with QPainter, in card units with y
 * growing downwards. Two functions place a ready-made figure, as it is or as a one-colour
 * silhouette; the others build their motif from paths or from shared shape helpers. Functions that
 * set a pen, brush or transform on the caller's painter do so between save and restore, so the
 * caller's settings survive. Later strokes cover earlier ones, which makes the order of calls part
 * of each drawing.
 */
#include "tools/art/scenery.h"

#include <QImage>
#include <QPainter>

#include <cmath>

namespace art {

void drawFigure(QPainter &p, DrawFunction figure, QPointF from, QPointF to, qreal scale,
                qreal degrees)
{
    // QPainter applies the last transform to a point first: from moves to the origin, then the
    // figure is scaled, turned and moved to its place. With from (60, 60), to (30, 40), scale 0.5
    // and no turn, the point (70, 60) lands on (35, 40).
    p.save();
    p.translate(to);
    // Qt turns clockwise for positive angles, so the minus makes positive degrees turn
    // anticlockwise.
    p.rotate(-degrees);
    // A negative scale mirrors the figure left to right, while the absolute value keeps it
    // upright.
    p.scale(scale, std::abs(scale));
    p.translate(-from);
    figure(p);
    p.restore();
}

void drawSilhouette(QPainter &p, DrawFunction figure, QPointF from, QPointF to, qreal scale,
                    const QColor &colour)
{
    // The layer has the card's pixels, however many the card is drawn with.
    const qreal ratio = p.device()->devicePixelRatioF();
    QImage layer(QSize(CanvasSize, CanvasSize) * ratio, QImage::Format_ARGB32_Premultiplied);
    layer.setDevicePixelRatio(ratio);
    layer.fill(Qt::transparent);
    QPainter ink(&layer);
    ink.setRenderHint(QPainter::Antialiasing);
    drawFigure(ink, figure, from, to, scale);
    // SourceIn replaces the colours but keeps the layer's coverage, so only the figure's shape is
    // tinted. A translucent colour is thus laid on once, even where parts of the figure overlap.
    ink.setCompositionMode(QPainter::CompositionMode_SourceIn);
    ink.fillRect(layer.rect(), colour);
    // The painter must be finished with the layer before the layer is drawn as an image.
    ink.end();
    p.drawImage(0, 0, layer);
}

void wash(QPainter &p, QRectF area, const QColor &colour)
{
    p.save();
    p.setPen(Qt::NoPen);
    p.setBrush(colour);
    p.drawRect(area);
    p.restore();
}

void reeds(QPainter &p, std::initializer_list<qreal> xs, qreal groundY, qreal height, QRgb colour)
{
    for (qreal x : xs) {
        // The angle shifts with the distance from x = 60: it is 87 at x = 10, 90 at x = 60 and 93
        // at x = 110.
        leaf(p, QPointF(x, groundY), height, 5, 90 + (x - 60) * 0.06, tone(colour));
    }
}

void ripples(QPainter &p, std::initializer_list<QPointF> centres)
{
    p.save();
    p.setPen(QPen(QColor(255, 255, 255, 170), 1.2));
    p.setBrush(Qt::NoBrush);
    for (QPointF centre : centres) {
        p.drawEllipse(centre, 7, 2);
        p.drawEllipse(centre, 12, 3.5);
    }
    p.restore();
}

void lavaCracks(QPainter &p, std::initializer_list<std::array<QPointF, 3>> cracks)
{
    for (const auto &crack : cracks) {
        // The middle point is a control point: the seam bends towards it, but starts and ends at
        // the outer two.
        QPainterPath seam(crack[0]);
        seam.quadTo(crack[1], crack[2]);
        p.save();
        // The wide translucent glow goes first, so that the narrow bright core lies on top of it.
        p.setPen(QPen(QColor(0xff, 0x8a, 0x3d, 110), 6, Qt::SolidLine, Qt::RoundCap));
        p.drawPath(seam);
        p.setPen(QPen(QColor(0xff, 0xd0, 0x6a), 2, Qt::SolidLine, Qt::RoundCap));
        p.drawPath(seam);
        p.restore();
    }
}

void bee(QPainter &p, QPointF at)
{
    wing(p, at + QPointF(0, -2), 5, 3, 110, glassy(tone(0xf4fbff), 200), false);
    blob(p, at, 3.6, 2.6, tone(0xf2c531));
    inkLine(p, curvePath(at + QPointF(0, -2.4), at + QPointF(0.8, 0), at + QPointF(0, 2.4)), 1.1);
}

void sunbeam(QPainter &p, QPointF top, QPointF foot, qreal halfWidth)
{
    p.save();
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 250, 210, 80));
    // The top edge is 0.6 times as wide as the foot: a halfWidth of 10 gives 12 above and 20
    // below.
    p.drawPath(polygonPath({top - QPointF(halfWidth * 0.6, 0), top + QPointF(halfWidth * 0.6, 0),
                            foot + QPointF(halfWidth, 0), foot - QPointF(halfWidth, 0)}));
    p.restore();
}

void sprout(QPainter &p, QPointF base, qreal height)
{
    const Tone green = tone(0x6bb04a);
    limb(p, base, base - QPointF(0, height), 2.5, green);
    leaf(p, base - QPointF(0, height), height * 0.5, height * 0.2, 30, green);
    leaf(p, base - QPointF(0, height * 0.7), height * 0.45, height * 0.18, 150, green);
}

void shrimp(QPainter &p, QPointF head)
{
    QPainterPath body(head);
    body.cubicTo(head + QPointF(6, -2), head + QPointF(9, 4), head + QPointF(5, 8));
    paintShape(p, strokePath(body, 3.5), tone(0xf29a8a));
    beadEye(p, head + QPointF(0.5, -0.5), 0.9);
}

void rainbow(QPainter &p, QPointF centre, qreal r)
{
    const QRgb bands[] = {0xf26a6a, 0xf2b04a, 0xf2e06a, 0x8ad06a, 0x6ab0f2, 0xa08af2};
    p.save();
    p.setBrush(Qt::NoBrush);
    for (int i = 0; i < 6; ++i) {
        QColor band = QColor::fromRgb(bands[i]);
        band.setAlpha(120);
        p.setPen(QPen(band, 3.2));
        // The radius shrinks by 3 per band while the pen is 3.2 wide, so neighbours overlap
        // slightly and leave no gap. With r = 30 the radii run from 30 down to 15; r must stay
        // above 15 for the innermost band to have a size.
        const qreal ri = r - i * 3;
        // Qt counts arc angles in sixteenths of a degree from three o'clock, anticlockwise, so
        // this is the upper half.
        p.drawArc(QRectF(centre.x() - ri, centre.y() - ri, ri * 2, ri * 2), 0, 180 * 16);
    }
    p.restore();
}

void grub(QPainter &p, QPointF head)
{
    QPainterPath body(head);
    body.cubicTo(head + QPointF(8, -2), head + QPointF(12, 6), head + QPointF(6, 9));
    paintShape(p, strokePath(body, 5), tone(0xf0e4c8));
    // Drawn after the body, so the head covers the start of the curve.
    blob(p, head, 2.5, 2.5, tone(0xc8843a));
}

void thistledown(QPainter &p, QPointF seed)
{
    p.save();
    p.setPen(QPen(QColor(255, 255, 255, 230), 1.0, Qt::SolidLine, Qt::RoundCap));
    for (qreal degrees : {30.0, 60.0, 90.0, 120.0, 150.0})
        p.drawLine(seed + QPointF(0, -5), polar(seed + QPointF(0, -5), 6, degrees));
    p.restore();
    inkLine(p, curvePath(seed, seed + QPointF(0.5, -2.5), seed + QPointF(0, -5)), 0.8);
    blob(p, seed, 1.2, 1.6, tone(0x6a4a32));
}

void aurora(QPainter &p)
{
    p.save();
    p.setBrush(Qt::NoBrush);
    for (int i = 0; i < 3; ++i) {
        // Each band is fainter and thinner than the one before: alpha 60, 46, 32 and width 9, 7,
        // 5.
        p.setPen(
            QPen(QColor(0x8a, 0xf0, 0xb0, 60 - i * 14), 9 - i * 2, Qt::SolidLine, Qt::RoundCap));
        QPainterPath band(QPointF(-4, 40 + i * 8));
        band.cubicTo(QPointF(30, 10 + i * 8), QPointF(70, 60 + i * 6), QPointF(125, 24 + i * 8));
        p.drawPath(band);
    }
    p.restore();
}

void songbird(QPainter &p, QPointF body, QRgb colour)
{
    const Tone feathers = tone(colour);
    // The tail comes before the body and the body before the head, so each joint is covered by the
    // next part.
    fin(p, body + QPointF(-8, 2), 9, 7, 190, feathers);
    blob(p, body, 9, 7, feathers);
    blob(p, body + QPointF(8, -6), 5.5, 5, feathers);
    horn(p, body + QPointF(13, -6), 5, 3.5, -10, 0, tone(0xf2a33a));
    beadEye(p, body + QPointF(9, -7), 1.3);
    for (qreal x : {-2.0, 3.0})
        limb(p, body + QPointF(x, 6), body + QPointF(x, 11), 1.8, tone(0xe0823a));
}

void fillWood(QPainter &p)
{
    // This opaque fill covers the whole canvas, so it has to come before anything that should stay
    // visible.
    p.fillRect(QRectF(0, 0, CanvasSize, CanvasSize), QColor(0xb0, 0x7a, 0x4a));
    for (qreal y : {28.0, 60.0, 92.0})
        inkLine(p, curvePath(QPointF(-2, y), QPointF(60, y + 3), QPointF(123, y - 1)), 1.0);
}

} // namespace art
