/*
 * Builds pictures from a small kit of shapes, all in card coordinates with y growing downwards and
 * angles in degrees counter-clockwise. Functions ending in Backdrop repaint the whole card, so
 * they have to run before anything that should stay visible. Body parts are built as closed paths,
 * often pointing along +x at the origin, then turned and moved by placed() and handed to
 * paintShape, which shades and outlines them. Finer lines go through inkLine, so their width
 * follows the same scale rule as the outlines. Public functions leave the painter's pen and brush
 * as they found them, and scattered details use fixed seeds, so the same call gives the same
 * picture.
 */
#include "tools/art/toolkit.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPathStroker>
#include <QRadialGradient>
#include <QTransform>

#include <algorithm>
#include <cmath>
#include <vector>

namespace art {

namespace {

const QColor Outline(0x2a, 0x1f, 0x2d);
// Width in figure units at scale 1; outlinePen adjusts it when the painter is scaled.
constexpr qreal OutlineWidth = 2.0;
constexpr qreal Pi = 3.14159265358979323846;
// The range an outline may grow or shrink to with the figure it belongs to.
constexpr qreal ThinnestInk = 0.75;
constexpr qreal ThickestInk = 1.3;

qreal radians(qreal degrees)
{
    return degrees * Pi / 180.0;
}

// Places a shape drawn pointing along +x at `origin`, turned to `degrees`.
QPainterPath placed(const QPainterPath &local, QPointF origin, qreal degrees)
{
    // Qt applies the last added step to a point first, so the shape turns about its own origin and
    // is then moved. In the other order it would swing round the card's corner. With 90 degrees,
    // local (10, 0) lands 10 above `origin`.
    QTransform turn;
    turn.translate(origin.x(), origin.y());
    turn.rotate(-degrees); // Qt turns clockwise on screen; our angles turn counter-clockwise
    return turn.map(local);
}

// How much the painter enlarges what it draws: 1 on a first card, less for a figure drawn
// small into a wider scene, more for a close-up.
qreal drawingScale(const QPainter &p)
{
    // The determinant is the factor by which areas grow, so its root is the factor for lengths;
    // abs is needed because mirroring makes it negative. The result has to be above 0, since
    // outlinePen divides by it.
    return std::sqrt(std::abs(p.worldTransform().determinant()));
}

// The ink keeps about the same width on the card whatever the figure's scale, so a small
// figure is not drawn in hairlines and a close-up not in brush strokes.
QPen outlinePen(const QPainter &p, qreal width = OutlineWidth)
{
    const qreal scale = drawingScale(p);
    // Dividing by the scale below cancels the painter's own enlargement, leaving only the clamped
    // factor on the card. At scale 0.5 a width of 2 becomes 2 * 0.75 / 0.5 = 3 units, shown as
    // 1.5; at scale 2 it becomes 1.3 units, shown as 2.6.
    const qreal onCard = std::clamp(scale, ThinnestInk, ThickestInk);
    return QPen(Outline, width * onCard / scale, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
}

// Leaves its pen and an empty brush set on the painter, so the caller must wrap it in save and
// restore, as paintShape does.
void strokeOutline(QPainter &p, const QPainterPath &shape)
{
    p.setPen(outlinePen(p));
    p.setBrush(Qt::NoBrush);
    p.drawPath(shape);
}

// Points spread evenly but irregularly over a rectangle; the same seed gives the same points.
std::vector<QPointF> scatter(int count, unsigned seed, QRectF area)
{
    std::vector<QPointF> points;
    unsigned state = seed;
    auto next = [&state] {
        // Unsigned arithmetic wraps on overflow, which this generator relies on. The 15 bits taken
        // from the upper half give 0 to 32767, so the result runs from 0 to 1 with both ends
        // possible.
        state = state * 1103515245u + 12345u;
        return ((state >> 16) & 0x7fff) / 32767.0;
    };
    for (int i = 0; i < count; ++i) {
        // x is drawn before y, and swapping the two would move every scattered detail. Raising
        // `count` keeps the earlier points and adds new ones after them.
        const qreal x = area.left() + next() * area.width();
        const qreal y = area.top() + next() * area.height();
        points.emplace_back(x, y);
    }
    return points;
}

// fillRect needs no pen and changes no painter state, so callers can use it outside their save and
// restore.
void fillCard(QPainter &p, const QBrush &brush)
{
    p.fillRect(QRectF(0, 0, CanvasSize, CanvasSize), brush);
}

} // namespace

Tone tone(QRgb mid)
{
    const QColor base = QColor::fromRgb(mid);
    // The percentages act on the colour's brightness: a grey of 100 gives a light shade of 135 and
    // a dark one of about 69. fromRgb ignores the alpha of `mid`, so the shades are opaque;
    // glassy() makes them see-through.
    return {base.lighter(135), base, base.darker(145)};
}

QPointF polar(QPointF centre, qreal length, qreal degrees)
{
    const qreal a = radians(degrees);
    // The sine is negated because y grows downwards: length 10 at 90 degrees from (60, 60) gives
    // (60, 50).
    return centre + QPointF(std::cos(a) * length, -std::sin(a) * length);
}

QPainterPath ellipsePath(QPointF centre, qreal rx, qreal ry)
{
    QPainterPath path;
    path.addEllipse(centre, rx, ry);
    return path;
}

QPainterPath rectPath(QRectF rect)
{
    QPainterPath path;
    path.addRect(rect);
    return path;
}

QPainterPath polygonPath(std::initializer_list<QPointF> points)
{
    QPainterPath path;
    path.addPolygon(QPolygonF(QList<QPointF>(points)));
    // addPolygon leaves the last edge open; without closing it the fill would look right but the
    // outline would lack one side.
    path.closeSubpath();
    return path;
}

QPainterPath strokePath(const QPainterPath &spine, qreal width)
{
    QPainterPathStroker stroker;
    stroker.setWidth(width);
    stroker.setCapStyle(Qt::RoundCap);
    stroker.setJoinStyle(Qt::RoundJoin);
    // simplified() merges the parts of the stroke that overlap at bends, which would otherwise
    // show as ink lines inside the shape once it is outlined.
    return stroker.createStroke(spine).simplified();
}

QPainterPath curvePath(QPointF from, QPointF control, QPointF to)
{
    QPainterPath path(from);
    path.quadTo(control, to);
    return path;
}

QPainterPath unitedCircles(std::initializer_list<Circle> circles)
{
    QPainterPath all;
    // Uniting the circles first gives the cluster one outer outline when it is painted, with no
    // arcs crossing its inside. An empty list gives an empty path.
    for (const Circle &circle : circles)
        all = all.united(ellipsePath(circle.centre, circle.r, circle.r));
    return all;
}

// Replaces whatever alpha the shades had, from 0 for invisible to 255 for opaque. paintShape lays
// its crescents over the middle tone, so with such a tone they come out denser than the rest,
// while the ink outline stays opaque.
Tone glassy(const Tone &t, int alpha)
{
    Tone seeThrough = t;
    for (QColor *shade : {&seeThrough.light, &seeThrough.mid, &seeThrough.dark})
        shade->setAlpha(alpha);
    return seeThrough;
}

void paintShape(QPainter &p, const QPainterPath &shape, const Tone &t)
{
    // Cel shading: a crescent of shadow on the lower right, of light on the upper left.
    const QRectF box = shape.boundingRect();
    // The crescents scale with the shape's narrow side, so thin limbs keep their middle tone.
    const qreal shift = std::min(box.width(), box.height()) * 0.18;
    // A figure drawn mirrored still takes its light from the card's top left.
    const QTransform &world = p.worldTransform();
    // Points to the top left of the card in the figure's own coordinates. When x is mirrored, m11
    // is negative and a positive local x leads left on the card, so the sign flips.
    const QPointF towardLight(world.m11() < 0 ? shift : -shift, world.m22() < 0 ? shift : -shift);
    p.save();
    p.setPen(Qt::NoPen);
    p.setBrush(t.mid);
    p.drawPath(shape);
    p.setBrush(t.dark);
    // Taking away a copy moved towards the light leaves the strip on the far side. A 40 by 20
    // ellipse has a shift of 3.6, so the shadow comes from a copy moved 3.6 left and up, and the
    // light below from one moved 1.62 right and down.
    p.drawPath(shape.subtracted(shape.translated(towardLight)));
    p.setBrush(t.light);
    p.drawPath(shape.subtracted(shape.translated(-towardLight * 0.45)));
    // The outline goes last, so it covers the edges of the three fills.
    strokeOutline(p, shape);
    p.restore();
}

// Fills and outlines in a single pass with no crescents, for parts such as the white of an eye
// that should stay one colour.
void paintFlat(QPainter &p, const QPainterPath &shape, const QColor &colour)
{
    p.save();
    p.setPen(outlinePen(p));
    p.setBrush(colour);
    p.drawPath(shape);
    p.restore();
}

void inkLine(QPainter &p, const QPainterPath &line, qreal width)
{
    p.save();
    p.setPen(outlinePen(p, width));
    p.setBrush(Qt::NoBrush);
    p.drawPath(line);
    p.restore();
}

void discBackdrop(QPainter &p, QRgb field, QRgb disc)
{
    fillCard(p, QColor::fromRgb(field));
    // The gradient ends in the field colour at the same radius as the ellipse drawn with it, so
    // the disc melts into the field without an edge. Change the radius 54 in both places together;
    // the fade starts at 0.82 of it, about 44.
    QRadialGradient soft(QPointF(60, 58), 54);
    const QColor discColour = QColor::fromRgb(disc);
    soft.setColorAt(0.0, discColour.lighter(112));
    soft.setColorAt(0.82, discColour);
    soft.setColorAt(1.0, QColor::fromRgb(field));
    p.save();
    p.setPen(Qt::NoPen);
    p.setBrush(soft);
    p.drawEllipse(QPointF(60, 58), 54, 54);
    p.restore();
}

void horizonBackdrop(QPainter &p, QRgb sky, QRgb ground, qreal horizonY)
{
    const QColor skyColour = QColor::fromRgb(sky);
    QLinearGradient air(0, 0, 0, horizonY);
    air.setColorAt(0, skyColour.darker(112));
    air.setColorAt(1, skyColour.lighter(118));
    // The sky fills the whole card, and past horizonY it simply keeps its last colour. The ground
    // must therefore be painted after it, which landBelow does at the end.
    fillCard(p, air);
    p.save();
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 255, 240, 90));
    p.drawEllipse(QPointF(24, 22), 13, 13); // a pale sun in the light's corner
    p.restore();
    landBelow(p, ground, horizonY);
}

// Paints only from the horizon line down and leaves what is above it alone, so it can close any
// sky. Anything of the scene that reaches below horizonY must be drawn after it, or it is covered.
void landBelow(QPainter &p, QRgb ground, qreal horizonY)
{
    const QColor groundColour = QColor::fromRgb(ground);
    p.save();
    p.setPen(Qt::NoPen);
    QLinearGradient land(0, horizonY, 0, CanvasSize);
    land.setColorAt(0, groundColour.lighter(112));
    land.setColorAt(1, groundColour.darker(118));
    p.setBrush(land);
    p.drawRect(QRectF(0, horizonY, CanvasSize, CanvasSize - horizonY));
    p.setPen(QPen(groundColour.darker(130), 1.5));
    p.drawLine(QPointF(0, horizonY), QPointF(CanvasSize, horizonY));
    p.restore();
}

void waterBackdrop(QPainter &p, QRgb top, QRgb bottom)
{
    QLinearGradient depth(0, 0, 0, CanvasSize);
    depth.setColorAt(0, QColor::fromRgb(top));
    depth.setColorAt(1, QColor::fromRgb(bottom));
    fillCard(p, depth);
    p.save();
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 255, 255, 28));
    // Shafts of light leaning left as they go down and widening from 16 to 20: the one at 46 spans
    // 46 to 62 at the top and 16 to 36 at y 121.
    for (qreal x : {10.0, 46.0, 84.0})
        p.drawPath(polygonPath({{x, 0}, {x + 16, 0}, {x - 10, 121}, {x - 30, 121}}));
    p.setPen(QPen(QColor(255, 255, 255, 150), 1.2));
    p.setBrush(Qt::NoBrush);
    int i = 0;
    for (QPointF bubble : scatter(7, 7u, QRectF(6, 6, 109, 60))) {
        // The radii cycle through 1.5, 2.5 and 3.5.
        const qreal r = 1.5 + (i++ % 3);
        p.drawEllipse(bubble, r, r);
    }
    p.restore();
}

void nightBackdrop(QPainter &p, QRgb sky, QRgb moon)
{
    const QColor skyColour = QColor::fromRgb(sky);
    QLinearGradient air(0, 0, 0, CanvasSize);
    air.setColorAt(0, skyColour.darker(140));
    air.setColorAt(1, skyColour.lighter(115));
    fillCard(p, air);
    p.save();
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 255, 255, 200));
    int i = 0;
    for (QPointF star : scatter(18, 3u, QRectF(3, 3, 115, 80))) {
        // Star radii cycle through 0.6, 1.0 and 1.4.
        const qreal r = 0.6 + 0.4 * (i++ % 3);
        p.drawEllipse(star, r, r);
    }
    // Drawn before the moon so the halo lies behind it. glow() restores the painter, so the moon
    // still has no pen, but its own brush must be set next.
    glow(p, QPointF(96, 22), 20, moon);
    p.setBrush(QColor::fromRgb(moon));
    p.drawEllipse(QPointF(96, 22), 9, 9);
    p.restore();
}

void burrowBackdrop(QPainter &p, QRgb sky, QRgb soil, qreal surfaceY)
{
    horizonBackdrop(p, sky, soil, surfaceY);
    p.save();
    p.setPen(Qt::NoPen);
    p.setBrush(QColor::fromRgb(soil).darker(135));
    int i = 0;
    // The height keeps the pebbles' centres from 8 below the surface down to y 119: with surfaceY
    // 50 they lie between 58 and 119. It is positive only while surfaceY is below 111.
    for (QPointF pebble : scatter(9, 11u, QRectF(4, surfaceY + 8, 113, 121 - surfaceY - 10)))
        p.drawEllipse(pebble, 2.5 + (i++ % 2), 1.6);
    p.restore();
}

void sunsetBackdrop(QPainter &p, QRgb high, QRgb low, QRgb ground, qreal horizonY)
{
    QLinearGradient air(0, 0, 0, horizonY);
    air.setColorAt(0, QColor::fromRgb(high));
    air.setColorAt(1, QColor::fromRgb(low));
    fillCard(p, air);
    p.save();
    p.setPen(Qt::NoPen);
    // The halo and sun are centred on the horizon, and landBelow at the end hides their lower
    // halves, which makes the sun look half set. Painting the land earlier would leave a full disc
    // over the ground.
    glow(p, QPointF(34, horizonY), 30, 0xfff0b0);
    p.setBrush(QColor(0xff, 0xe8, 0xa0));
    p.drawEllipse(QPointF(34, horizonY), 11, 11);
    p.restore();
    landBelow(p, ground, horizonY);
}

void chamberBackdrop(QPainter &p, QRgb soil, QRgb chamber, QRectF room)
{
    const QColor soilColour = QColor::fromRgb(soil);
    QLinearGradient earth(0, 0, 0, CanvasSize);
    earth.setColorAt(0, soilColour.lighter(115));
    earth.setColorAt(1, soilColour.darker(120));
    fillCard(p, earth);
    p.save();
    p.setPen(Qt::NoPen);
    p.setBrush(soilColour.darker(135));
    int i = 0;
    for (QPointF pebble : scatter(14, 5u, QRectF(4, 4, 113, 113)))
        p.drawEllipse(pebble, 2.5 + (i++ % 2), 1.7);
    // The gradient's centre sits 30% in from the room's top left, so the chamber is brightest on
    // the side the figures are lit from.
    QRadialGradient dim(room.topLeft() + QPointF(room.width() * 0.3, room.height() * 0.3),
                        room.width());
    dim.setColorAt(0, QColor::fromRgb(chamber).lighter(130));
    dim.setColorAt(1, QColor::fromRgb(chamber).darker(130));
    p.setBrush(dim);
    p.setPen(QPen(soilColour.darker(160), 2.0));
    // The corner radius follows the room's height alone: a room 40 high gets corners of 18, nearly
    // half circles at its ends.
    p.drawRoundedRect(room, room.height() * 0.45, room.height() * 0.45);
    p.restore();
}

void blob(QPainter &p, QPointF centre, qreal rx, qreal ry, const Tone &t)
{
    paintShape(p, ellipsePath(centre, rx, ry), t);
}

// Draw it before the figure that stands on it, or the shadow darkens its feet. The ellipse is
// flattened to 0.22 of its width: a halfWidth of 30 gives a half height of 6.6.
void groundShadow(QPainter &p, QPointF centre, qreal halfWidth)
{
    p.save();
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(20, 10, 30, 60));
    p.drawEllipse(centre, halfWidth, halfWidth * 0.22);
    p.restore();
}

void eye(QPainter &p, QPointF centre, qreal r, QRgb iris, QPointF look)
{
    paintFlat(p, ellipsePath(centre, r, r * 1.08), Qt::white);
    // `look` is measured in eye radii, with positive y downwards. With r 10 and a look of (0.3, 0)
    // the iris reaches 3 + 6.2 = 9.2, still inside the white; nothing clips it if `look` is
    // larger.
    const QPointF irisCentre = centre + look * r;
    p.save();
    p.setPen(Qt::NoPen);
    p.setBrush(QColor::fromRgb(iris));
    p.drawEllipse(irisCentre, r * 0.62, r * 0.66);
    p.setBrush(Outline);
    p.drawEllipse(irisCentre, r * 0.34, r * 0.36);
    p.setBrush(Qt::white);
    p.drawEllipse(irisCentre + QPointF(-r * 0.28, -r * 0.3), r * 0.2, r * 0.2);
    p.restore();
}

// The control point lies below the ends, so the closed lid sags; the curve reaches half of that
// distance, 0.45 of r.
void sleepyEye(QPainter &p, QPointF centre, qreal r)
{
    inkLine(
        p, curvePath(centre + QPointF(-r, 0), centre + QPointF(0, r * 0.9), centre + QPointF(r, 0)),
        1.8);
}

// The fill is already the ink colour, so no outline is drawn. The white dot has to come second to
// show.
void beadEye(QPainter &p, QPointF centre, qreal r)
{
    p.save();
    p.setPen(Qt::NoPen);
    p.setBrush(Outline);
    p.drawEllipse(centre, r, r * 1.1);
    p.setBrush(Qt::white);
    p.drawEllipse(centre + QPointF(-r * 0.35, -r * 0.4), r * 0.38, r * 0.38);
    p.restore();
}

// A quadratic curve reaches only half way to its control point, hence the doubling: depth 4 puts
// the control 8 down and the lowest point 4 down. A negative depth turns the corners down.
void smile(QPainter &p, QPointF centre, qreal halfWidth, qreal depth)
{
    inkLine(p, curvePath(centre + QPointF(-halfWidth, 0), centre + QPointF(0, depth * 2),
                         centre + QPointF(halfWidth, 0)));
}

void cheek(QPainter &p, QPointF centre, qreal r, QRgb colour)
{
    p.save();
    p.setPen(Qt::NoPen);
    QColor blush = QColor::fromRgb(colour);
    blush.setAlpha(150);
    p.setBrush(blush);
    p.drawEllipse(centre, r, r * 0.65);
    p.restore();
}

// The round caps reach half the width beyond both points: from x 0 to 20 with width 8 the limb
// covers -4 to 24. Allow for this overlap when placing joints.
void limb(QPainter &p, QPointF from, QPointF to, qreal width, const Tone &t)
{
    QPainterPath spine(from);
    spine.lineTo(to);
    paintShape(p, strokePath(spine, width), t);
}

// Both halves are one path, so the outline runs round the knee without a seam, which two limb()
// calls would leave.
void bentLimb(QPainter &p, QPointF from, QPointF knee, QPointF to, qreal width, const Tone &t)
{
    QPainterPath spine(from);
    spine.lineTo(knee);
    spine.lineTo(to);
    paintShape(p, strokePath(spine, width), t);
}

void foot(QPainter &p, QPointF centre, qreal r, const Tone &t)
{
    blob(p, centre, r * 1.3, r * 0.75, t);
}

void wing(QPainter &p, QPointF root, qreal length, qreal breadth, qreal degrees, const Tone &t,
          bool veined)
{
    QPainterPath local(QPointF(0, 0));
    // The leading edge bulges towards local -y, which is upwards at 0 degrees, and more strongly
    // than the trailing edge drawn next. The second curve ends at the root and closes the wing.
    local.cubicTo(length * 0.25, -breadth, length * 0.85, -breadth * 0.9, length, -breadth * 0.1);
    local.cubicTo(length * 0.8, breadth * 0.55, length * 0.3, breadth * 0.5, 0, 0);
    paintShape(p, placed(local, root, degrees), t);
    if (!veined)
        return;
    // The veins use the same local coordinates, root and angle as the wing, so they turn with it.
    // They run from 0.08 to 0.86 of its length to stay clear of both ends.
    QPainterPath veins;
    for (qreal lift : {-0.45, -0.1, 0.22}) {
        veins.moveTo(length * 0.08, 0);
        veins.quadTo(length * 0.5, breadth * lift, length * 0.86, breadth * lift * 0.8);
    }
    inkLine(p, placed(veins, root, degrees), 0.9);
}

void fin(QPainter &p, QPointF base, qreal length, qreal breadth, qreal degrees, const Tone &t)
{
    QPainterPath local(QPointF(0, -breadth * 0.22));
    local.quadTo(length * 0.6, -breadth * 0.4, length, -breadth * 0.5);
    // The control point at 0.78 pulls the middle of the far edge in to 0.89 of the length, which
    // makes the notch. The rays below stop at 0.8, short of it: for length 20, 16 against 17.8.
    local.quadTo(length * 0.78, 0, length, breadth * 0.5);
    local.quadTo(length * 0.6, breadth * 0.4, 0, breadth * 0.22);
    local.closeSubpath();
    paintShape(p, placed(local, base, degrees), t);
    QPainterPath rays;
    for (qreal spread : {-0.3, 0.0, 0.3}) {
        rays.moveTo(length * 0.12, 0);
        rays.lineTo(length * 0.8, breadth * spread);
    }
    inkLine(p, placed(rays, base, degrees), 0.9);
}

void horn(QPainter &p, QPointF base, qreal length, qreal width, qreal degrees, qreal bend,
          const Tone &t)
{
    QPainterPath local(QPointF(0, -width / 2));
    // `bend` moves the tip sideways by that share of the length: 0.3 on a length of 20 is 6,
    // towards the counter-clockwise side, and a negative value bends it the other way.
    local.quadTo(length * 0.55, -width / 2 - bend * length * 0.45, length, -bend * length);
    local.quadTo(length * 0.5, width / 2 - bend * length * 0.3, 0, width / 2);
    local.closeSubpath();
    paintShape(p, placed(local, base, degrees), t);
}

void coil(QPainter &p, QPointF centre, qreal r, qreal width, qreal startDegrees, qreal sweepDegrees,
          const Tone &t)
{
    constexpr int Steps = 40;
    QPainterPath spine(polar(centre, r, startDegrees));
    for (int i = 1; i <= Steps; ++i) {
        const qreal f = qreal(i) / Steps;
        // The radius shrinks evenly from r to 0.4 r over the whole sweep, which runs clockwise
        // when negative. With r 20 and a sweep of 720 the turns lie 6 apart, so a width above that
        // melts them into one solid shape. The 40 straight steps are then 18 degrees each, and
        // longer sweeps look more angular.
        spine.lineTo(polar(centre, r * (1 - 0.6 * f), startDegrees + sweepDegrees * f));
    }
    paintShape(p, strokePath(spine, width), t);
}

void spikes(QPainter &p, QPointF centre, qreal rx, qreal ry, int count, qreal length,
            qreal fromDegrees, qreal toDegrees, const Tone &t)
{
    const qreal step = (toDegrees - fromDegrees) / count;
    auto onRim = [&](qreal degrees, qreal scale) {
        const qreal a = radians(degrees);
        return centre + QPointF(std::cos(a) * rx * scale, -std::sin(a) * ry * scale);
    };
    for (int i = 0; i < count; ++i) {
        const qreal middle = fromDegrees + step * (i + 0.5);
        // Each base takes 1.1 steps, so neighbours overlap and leave no gaps, and it sits at 0.85
        // of the rim, where a body drawn afterwards covers it. Six spikes from 0 to 180 have steps
        // of 30; the first is centred on 15 and its base runs from -1.5 to 31.5.
        const QPointF left = onRim(middle - step * 0.55, 0.85);
        const QPointF right = onRim(middle + step * 0.55, 0.85);
        const QPointF tip = polar(onRim(middle, 1.0), length, middle);
        paintShape(p, polygonPath({left, tip, right}), t);
    }
}

void spiralShell(QPainter &p, QPointF centre, qreal r, const Tone &t)
{
    blob(p, centre, r, r, t);
    QPainterPath spiral(centre);
    constexpr int Steps = 60;
    constexpr qreal Turns = 2.4;
    for (int i = 1; i <= Steps; ++i) {
        const qreal f = qreal(i) / Steps;
        // The line winds clockwise from the centre for 2.4 turns and stops at 0.88 of the radius,
        // so it does not run into the shell's outline.
        spiral.lineTo(polar(centre, r * 0.88 * f, 200 - f * Turns * 360));
    }
    inkLine(p, spiral, 1.6);
}

void domeShell(QPainter &p, QPointF centre, qreal rx, qreal ry, const Tone &t, const Tone &plates)
{
    QPainterPath dome(centre + QPointF(-rx, 0));
    // A sweep of -180 from the left end goes over the top; a positive one would hang the dome
    // below its base. `centre` is thus the middle of the flat base, and ry the height.
    dome.arcTo(QRectF(centre.x() - rx, centre.y() - ry, rx * 2, ry * 2), 180, -180);
    dome.closeSubpath();
    paintShape(p, dome, t);
    const qreal plateR = rx * 0.3;
    for (QPointF offset :
         {QPointF(0, -ry * 0.5), QPointF(-rx * 0.55, -ry * 0.28), QPointF(rx * 0.55, -ry * 0.28)}) {
        // Cut to the dome because the side plates can reach below the base of a low shell: with rx
        // 20 and ry 10 they sit 2.8 above it but are 4.5 high from the middle, so 1.7 is trimmed.
        const QPainterPath plate =
            ellipsePath(centre + offset, plateR, plateR * 0.75).intersected(dome);
        paintShape(p, plate, plates);
    }
    inkLine(p,
            curvePath(centre + QPointF(-rx, -2), centre + QPointF(0, -6), centre + QPointF(rx, -2)),
            1.2);
}

void antenna(QPainter &p, QPointF base, QPointF tip, QRgb bulb)
{
    // The bend grows with the height difference and goes left when the tip is above the base: from
    // (50, 40) to (60, 20) the control moves from (55, 30) to (50, 30).
    const QPointF bow = (base + tip) / 2 + QPointF((tip - base).y() * 0.25, 0);
    inkLine(p, curvePath(base, bow, tip), 1.8);
    blob(p, tip, 3, 3, tone(bulb));
}

void sparkle(QPainter &p, QPointF centre, qreal r, QRgb colour)
{
    QPainterPath star(centre + QPointF(0, -r));
    // Controls this close to the centre pull the sides inwards and give four thin points; a larger
    // share would round the star out.
    const qreal pinch = r * 0.18;
    star.quadTo(centre + QPointF(pinch, -pinch), centre + QPointF(r, 0));
    star.quadTo(centre + QPointF(pinch, pinch), centre + QPointF(0, r));
    star.quadTo(centre + QPointF(-pinch, pinch), centre + QPointF(-r, 0));
    star.quadTo(centre + QPointF(-pinch, -pinch), centre + QPointF(0, -r));
    p.save();
    p.setPen(Qt::NoPen);
    p.setBrush(QColor::fromRgb(colour));
    p.drawPath(star);
    p.restore();
}

void glow(QPainter &p, QPointF centre, qreal r, QRgb colour)
{
    QColor inner = QColor::fromRgb(colour);
    inner.setAlpha(150);
    QColor outer = inner;
    // The outer stop keeps the same colour at alpha 0, so the halo fades out exactly at r and
    // shows no rim.
    outer.setAlpha(0);
    QRadialGradient halo(centre, r);
    halo.setColorAt(0, inner);
    halo.setColorAt(1, outer);
    p.save();
    p.setPen(Qt::NoPen);
    p.setBrush(halo);
    p.drawEllipse(centre, r, r);
    p.restore();
}

void leaf(QPainter &p, QPointF base, qreal length, qreal breadth, qreal degrees, const Tone &t)
{
    QPainterPath local(QPointF(0, 0));
    // The curve reaches half way to its control, so each side is breadth / 2 wide and the whole
    // leaf about `breadth` across.
    local.quadTo(length * 0.45, -breadth, length, 0);
    local.quadTo(length * 0.45, breadth, 0, 0);
    paintShape(p, placed(local, base, degrees), t);
    QPainterPath rib(QPointF(0, 0));
    rib.lineTo(length * 0.85, 0);
    inkLine(p, placed(rib, base, degrees), 1.0);
}

void flame(QPainter &p, QPointF base, qreal height, qreal width, qreal degrees)
{
    // Draws one tongue from its tip at (length, 0) round the base at the origin and back, so
    // `degrees` is where the tip points and 90 is upright.
    auto tongue = [](qreal length, qreal w) {
        QPainterPath local(QPointF(length, 0));
        local.quadTo(length * 0.45, -w * 0.2, length * 0.55, -w * 0.62);
        local.quadTo(0, -w * 0.7, 0, 0);
        local.quadTo(0, w * 0.7, length * 0.4, w * 0.45);
        local.quadTo(length * 0.5, w * 0.1, length, 0);
        return local;
    };
    paintShape(p, placed(tongue(height, width), base, degrees), tone(0xf2561d));
    // The yellow core reuses the outline at 0.55 of the height and half the width, moved slightly
    // along the flame so that some orange remains under it. For 40 by 20 it is 22 by 10 and starts
    // 1.6 from the base.
    const QPainterPath core =
        placed(tongue(height * 0.55, width * 0.5), polar(base, width * 0.08, degrees), degrees);
    p.save();
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0xff, 0xd8, 0x4a));
    p.drawPath(core);
    p.restore();
}

void bolt(QPainter &p, QPointF centre, qreal size, qreal degrees)
{
    QPainterPath local;
    // The corners are shares of `size` about the centre, so the bolt is 1.1 times `size` long and
    // lies along +x at 0 degrees.
    local.addPolygon(QPolygonF({{-0.55 * size, -0.12 * size},
                                {0.05 * size, -0.35 * size},
                                {-0.02 * size, -0.08 * size},
                                {0.55 * size, 0.1 * size},
                                {-0.1 * size, 0.38 * size},
                                {-0.02 * size, 0.1 * size}}));
    local.closeSubpath();
    paintShape(p, placed(local, centre, degrees), tone(0xffd93b));
}

void egg(QPainter &p, QPointF centre, qreal r, const Tone &t, QRgb speckle)
{
    // Narrower at the top: two half-ellipses of different heights meeting at the widest line.
    QPainterPath shell(centre + QPointF(-r, 0));
    // `centre` lies on the widest line, not in the middle of the egg: the shell rises 1.45 r above
    // it and falls r below, 2.45 r in all.
    shell.cubicTo(centre + QPointF(-r, -r * 1.0), centre + QPointF(-r * 0.45, -r * 1.45),
                  centre + QPointF(0, -r * 1.45));
    shell.cubicTo(centre + QPointF(r * 0.45, -r * 1.45), centre + QPointF(r, -r * 1.0),
                  centre + QPointF(r, 0));
    shell.cubicTo(centre + QPointF(r, r * 0.6), centre + QPointF(r * 0.55, r),
                  centre + QPointF(0, r));
    shell.cubicTo(centre + QPointF(-r * 0.55, r), centre + QPointF(-r, r * 0.6),
                  centre + QPointF(-r, 0));
    paintShape(p, shell, t);
    // Zero means a plain egg. Black specks therefore need a value with alpha set, such as
    // 0xff000000, even though fromRgb ignores the alpha.
    if (speckle == 0)
        return;
    p.save();
    p.setPen(Qt::NoPen);
    p.setBrush(QColor::fromRgb(speckle));
    for (QPointF at : {QPointF(-0.4, -0.5), QPointF(0.3, -0.9), QPointF(0.45, 0.1),
                       QPointF(-0.2, 0.4), QPointF(0.05, -0.2)})
        p.drawEllipse(centre + at * r, r * 0.12, r * 0.1);
    p.restore();
}

void nest(QPainter &p, QPointF rim, qreal rx, qreal depth, const Tone &t)
{
    QPainterPath bowl(rim + QPointF(-rx, 0));
    // A cubic with both controls at the same depth reaches three quarters of it, so 1.3 brings the
    // bottom to about `depth`. The closing curve dips a little in the middle, which shows the
    // front rim.
    bowl.cubicTo(rim + QPointF(-rx, depth * 1.3), rim + QPointF(rx, depth * 1.3),
                 rim + QPointF(rx, 0));
    bowl.quadTo(rim + QPointF(0, depth * 0.35), rim + QPointF(-rx, 0));
    paintShape(p, bowl, t);
    QPainterPath twigs;
    for (int i = 0; i < 5; ++i) {
        const qreal y = depth * (0.25 + i * 0.15);
        // The twigs shorten from 0.95 to 0.43 of rx as they go down, following the narrowing bowl.
        // Odd ones tilt by 2 at each end so the rows do not look ruled.
        const qreal reach = rx * (0.95 - i * 0.13);
        twigs.moveTo(rim + QPointF(-reach, y + (i % 2) * 2));
        twigs.quadTo(rim + QPointF(0, y + depth * 0.25), rim + QPointF(reach, y - (i % 2) * 2));
    }
    inkLine(p, twigs, 1.0);
}

namespace {

// One footprint drawn pointing along +x with its middle at the origin, `size` long.
QPainterPath printShape(Print print, qreal size)
{
    // Every print ends up as one united or stroked area, because track() fills it without a pen:
    // bare lines would not show as toes, and separate overlapping parts would darken twice in a
    // see-through colour.
    const qreal s = size;
    switch (print) {
    case Print::Paw:
        return ellipsePath({-s * 0.15, 0}, s * 0.3, s * 0.34)
            .united(ellipsePath({s * 0.3, -s * 0.32}, s * 0.12, s * 0.12))
            .united(ellipsePath({s * 0.42, 0}, s * 0.12, s * 0.12))
            .united(ellipsePath({s * 0.3, s * 0.32}, s * 0.12, s * 0.12));
    case Print::Hoof:
        return ellipsePath({0, -s * 0.16}, s * 0.42, s * 0.13)
            .united(ellipsePath({0, s * 0.16}, s * 0.42, s * 0.13));
    case Print::Bird: {
        QPainterPath toes(QPointF(-s * 0.4, 0));
        toes.lineTo(s * 0.1, 0);
        for (qreal spread : {-0.35, 0.0, 0.35}) {
            toes.moveTo(s * 0.05, 0);
            toes.lineTo(s * 0.5, s * spread);
        }
        return strokePath(toes, s * 0.12);
    }
    case Print::Boot:
        return rectPath({-s * 0.5, -s * 0.2, s * 0.55, s * 0.4})
            .united(ellipsePath({s * 0.18, 0}, s * 0.32, s * 0.24));
    case Print::Claw:
        // Leaves the switch for the three slanted dashes below, so the function returns a shape
        // after the switch too.
        break;
    }
    QPainterPath dashes;
    for (qreal y : {-0.3, 0.0, 0.3}) {
        dashes.moveTo(-s * 0.25, s * y);
        dashes.lineTo(s * 0.25, s * (y + 0.12));
    }
    return strokePath(dashes, s * 0.13);
}

} // namespace

void track(QPainter &p, QPointF from, QPointF to, int count, qreal size, Print print,
           const QColor &colour, qreal farScale)
{
    const QPointF along = to - from;
    const qreal length = std::hypot(along.x(), along.y());
    const qreal degrees = std::atan2(-along.y(), along.x()) * 180.0 / Pi;
    // A unit vector at right angles to the trail. `from` and `to` must differ, since the length is
    // a divisor here.
    const QPointF side(-along.y() / length, along.x() / length);
    p.save();
    p.setPen(Qt::NoPen);
    p.setBrush(colour);
    for (int i = 0; i < count; ++i) {
        // A single print has no spacing to divide by and is put at `from`; otherwise the first and
        // last prints fall on the two ends.
        const qreal f = count > 1 ? qreal(i) / (count - 1) : 0;
        const qreal scale = 1 + (farScale - 1) * f;
        // Prints alternate between the two sides, and the gap between them shrinks with their
        // size, so the trail narrows into the distance. With size 10 and farScale 0.5, the middle
        // one of five has scale 0.75 and stands about 3.4 off the line.
        const QPointF at = from + along * f + side * (i % 2 ? 1 : -1) * size * 0.45 * scale;
        p.drawPath(placed(printShape(print, size * scale), at, degrees));
    }
    p.restore();
}

void note(QPainter &p, QPointF head, qreal size, QRgb colour)
{
    const QPainterPath stem =
        strokePath(curvePath(head + QPointF(size * 0.4, 0), head + QPointF(size * 0.4, -size),
                             head + QPointF(size * 0.4, -size * 1.6)),
                   size * 0.22);
    const QPainterPath flag = strokePath(curvePath(head + QPointF(size * 0.4, -size * 1.6),
                                                   head + QPointF(size, -size * 1.3),
                                                   head + QPointF(size * 0.9, -size * 0.8)),
                                         size * 0.22);
    const QPainterPath noteHead = placed(ellipsePath({0, 0}, size * 0.5, size * 0.36), head, 25);
    // Head, stem and flag are united first, so the note has one outline and no ink lines where
    // they meet.
    paintFlat(p, noteHead.united(stem).united(flag), QColor::fromRgb(colour));
}

void motionLines(QPainter &p, QPointF centre, qreal r, qreal degrees, int count)
{
    for (int i = 0; i < count; ++i) {
        // Centres the fan on `degrees` for odd and even counts: three arcs sit at -22, 0 and 22
        // from it, two at -11 and 11. Each covers 16 degrees, which leaves gaps of 6.
        const qreal a = degrees + (i - (count - 1) / 2.0) * 22;
        inkLine(
            p,
            curvePath(polar(centre, r, a - 8), polar(centre, r * 1.12, a), polar(centre, r, a + 8)),
            1.4);
    }
}

} // namespace art
