/*
 * Paints the creature with QPainter as a stack of layers from back to front, each measured as a
 * fraction of one radius around one centre, so the picture scales freely. drawGlimmox saves the
 * painter, lays down halo, tufts, feet, body, specks and face in that order, and restores it. The
 * layer helpers set their own pen and brush and leave them changed, so they rely on that outer
 * save. drawSparkle stands apart and guards the painter's state itself.
 */
#include "tools/mascot/glimmox.h"

#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>

#include <algorithm>
#include <cmath>

namespace mascot {

namespace {

const QColor outline(0x0b, 0x3a, 0x3e);
const QColor furLight(0xc4, 0xff, 0xf0);
const QColor fur(0x2e, 0xc8, 0xb8);
const QColor furDark(0x12, 0x7c, 0x7c);
const QColor glow(0x6f, 0xff, 0xe4);
const QColor bead(0xff, 0xf6, 0xa8);

// A circle with soft scallops, which reads as a ball of fluff.
QPainterPath fluffOutline(const QPointF &centre, qreal radius)
{
    // With 168 steps for 14 tufts, each scallop gets exactly 12 segments, so every notch between
    // two scallops falls on a computed point and stays sharp. Keep steps a multiple of tufts.
    constexpr int tufts = 14;
    constexpr int steps = 168;
    QPainterPath path;
    for (int i = 0; i <= steps; ++i) {
        const qreal angle = 2 * M_PI * i / steps;
        // The sine's absolute value makes one hump per tuft, so the outline only bulges outward: a
        // radius of 100 runs between 100 in the notches and 105.5 at the crests. It is zero at
        // both ends of the turn, so the outline meets itself without a jump.
        const qreal r = radius * (1.0 + 0.055 * std::abs(std::sin(tufts * angle / 2)));
        const QPointF point = centre + QPointF(std::cos(angle), std::sin(angle)) * r;
        if (i == 0)
            path.moveTo(point);
        else
            path.lineTo(point);
    }
    path.closeSubpath();
    return path;
}

void drawHalo(QPainter &p, const QPointF &centre, qreal radius)
{
    // The gradient and the ellipse share the same radius, so the light reaches zero alpha just at
    // the edge and no rim shows. The stop at 0.55 lies at about 0.96 of the body's radius, so the
    // stronger light is mostly hidden behind the body.
    QRadialGradient halo(centre, radius * 1.75);
    halo.setColorAt(0.0, QColor(glow.red(), glow.green(), glow.blue(), 150));
    halo.setColorAt(0.55, QColor(glow.red(), glow.green(), glow.blue(), 60));
    halo.setColorAt(1.0, QColor(glow.red(), glow.green(), glow.blue(), 0));
    p.setPen(Qt::NoPen);
    p.setBrush(halo);
    p.drawEllipse(centre, radius * 1.75, radius * 1.75);
}

// A crown of three fluff tufts peeking over the top of the body.
void drawTufts(QPainter &p, const QPointF &centre, qreal radius)
{
    // The lower limit keeps the outline from thinning away on small pictures; it takes over below
    // a radius of about 13.
    p.setPen(QPen(outline, std::max(1.0, radius * 0.075)));
    p.setBrush(fur);
    // Offsets are in body radii with negative y pointing up. The middle tuft spans 0.80 to 1.24
    // above the centre, so the body painted afterwards hides its lower part and only the tip
    // shows.
    const QPointF tufts[] = {{-0.28, -0.9}, {0.02, -1.02}, {0.3, -0.9}};
    for (const QPointF &tuft : tufts)
        p.drawEllipse(centre + tuft * radius, radius * 0.2, radius * 0.22);
}

void drawFeet(QPainter &p, const QPointF &centre, qreal radius)
{
    p.setPen(QPen(outline, std::max(1.0, radius * 0.075)));
    p.setBrush(furDark);
    // Each foot spans 0.81 to 1.09 radii below the centre, so the body covers its top and it seems
    // to stick out from under the fur.
    for (const qreal side : {-1.0, 1.0})
        p.drawEllipse(centre + QPointF(side * radius * 0.42, radius * 0.95), radius * 0.24,
                      radius * 0.14);
}

// The glimmer itself: bright specks in the fur, each with a little light of its own.
void drawGlimmers(QPainter &p, const QPointF &centre, qreal radius)
{
    // Each speck lies less than 0.8 radii from the centre, and its shine adds 0.14, so the light
    // stays within the body's outline. Keep that sum below 1 when moving or adding specks.
    const QPointF specks[] = {{-0.62, -0.5}, {-0.2, -0.66}, {0.5, -0.56}, {0.74, -0.12},
                              {-0.76, 0.06}, {0.28, 0.66},  {-0.36, 0.7}};
    p.setPen(Qt::NoPen);
    for (const QPointF &speck : specks) {
        const QPointF at = centre + speck * radius;
        QRadialGradient shine(at, radius * 0.14);
        shine.setColorAt(0.0, QColor(bead.red(), bead.green(), bead.blue(), 255));
        shine.setColorAt(0.35, QColor(bead.red(), bead.green(), bead.blue(), 220));
        shine.setColorAt(1.0, QColor(glow.red(), glow.green(), glow.blue(), 0));
        p.setBrush(shine);
        p.drawEllipse(at, radius * 0.14, radius * 0.14);
    }
}

void drawBody(QPainter &p, const QPointF &centre, qreal radius)
{
    // The focal point sits up and to the left of the centre, inside the gradient circle, which
    // puts the brightest fur there and the darkest at the lower right.
    QRadialGradient shading(centre, radius * 1.05, centre - QPointF(radius * 0.4, radius * 0.5));
    shading.setColorAt(0.0, furLight);
    shading.setColorAt(0.5, fur);
    shading.setColorAt(1.0, furDark);
    p.setPen(
        QPen(outline, std::max(1.0, radius * 0.075), Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(shading);
    p.drawPath(fluffOutline(centre, radius));
}

void drawEye(QPainter &p, const QPointF &centre, qreal radius)
{
    // The radius passed in is the body's, not the eye's: a body of 100 gives an eye 54 wide and 66
    // tall.
    const qreal w = radius * 0.27;
    const qreal h = radius * 0.33;
    p.setPen(QPen(outline, std::max(0.8, radius * 0.05)));
    p.setBrush(Qt::white);
    p.drawEllipse(centre, w, h);
    // Pupils look slightly down towards the viewer, which reads as curious.
    const QPointF pupil = centre + QPointF(radius * 0.03, radius * 0.06);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0x10, 0x1c, 0x2a));
    p.drawEllipse(pupil, w * 0.72, h * 0.72);
    p.setBrush(Qt::white);
    // Both highlights use the width for both axes, so they stay round although the eye is oval.
    // The larger one sits at the upper left, matching the light on the body.
    p.drawEllipse(pupil + QPointF(-w * 0.3, -h * 0.32), w * 0.28, w * 0.28);
    p.drawEllipse(pupil + QPointF(w * 0.3, h * 0.3), w * 0.12, w * 0.12);
}

void drawFace(QPainter &p, const QPointF &centre, qreal radius)
{
    const qreal eyeY = -radius * 0.08;
    drawEye(p, centre + QPointF(-radius * 0.36, eyeY), radius);
    drawEye(p, centre + QPointF(radius * 0.36, eyeY), radius);

    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 120, 150, 110));
    for (const qreal side : {-1.0, 1.0})
        p.drawEllipse(centre + QPointF(side * radius * 0.62, radius * 0.3), radius * 0.15,
                      radius * 0.09);

    const QRectF smile(centre + QPointF(-radius * 0.14, radius * 0.2),
                       QSizeF(radius * 0.28, radius * 0.2));
    p.setPen(QPen(outline, std::max(0.8, radius * 0.06), Qt::SolidLine, Qt::RoundCap));
    p.setBrush(Qt::NoBrush);
    // Qt counts arc angles in sixteenths of a degree, counter-clockwise from the right. Starting
    // at 200 and sweeping 140 runs to 340 through the bottom of the ellipse, which curves the
    // mouth upwards at its ends.
    p.drawArc(smile, 200 * 16, 140 * 16);
}

} // namespace

void drawGlimmox(QPainter &p, const QPointF &centre, qreal radius)
{
    p.save();
    drawHalo(p, centre, radius);
    drawTufts(p, centre, radius);
    drawFeet(p, centre, radius);
    drawBody(p, centre, radius);
    drawGlimmers(p, centre, radius);
    drawFace(p, centre, radius);
    p.restore();
}

void drawSparkle(QPainter &p, const QPointF &centre, qreal size)
{
    // The control points lie close to the centre, which pulls the sides inward and leaves four
    // sharp tips. For a size of 10 each side passes 3.4 across and 3.4 up or down from the centre
    // at its middle, where a straight side would pass 5 and 5.
    const qreal waist = size * 0.18;
    QPainterPath star;
    star.moveTo(centre + QPointF(0, -size));
    star.quadTo(centre + QPointF(waist, -waist), centre + QPointF(size, 0));
    star.quadTo(centre + QPointF(waist, waist), centre + QPointF(0, size));
    star.quadTo(centre + QPointF(-waist, waist), centre + QPointF(-size, 0));
    star.quadTo(centre + QPointF(-waist, -waist), centre + QPointF(0, -size));
    p.save();
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 252, 210));
    p.drawPath(star);
    p.restore();
}

} // namespace mascot
