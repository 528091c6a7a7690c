#pragma once

// Shape helpers for the creature pictures: every creature is composed from these,
// so the whole set shares one outline, one light direction and one shading scheme.

#include "device/layout/devicelayout.h"

#include <QColor>
#include <QPainterPath>
#include <QPointF>
#include <QRectF>

class QPainter;

namespace art {

// Side length of a creature picture in pixels: it fills the device's picture screen.
constexpr int CanvasSize = faunapad::layout::PictureScreenSize.width();

// Three shades of one colour: light faces the top left, dark the bottom right.
struct Tone
{
    QColor light;
    QColor mid;
    QColor dark;
};

// Derives the light and dark shades from a middle colour given as 0xRRGGBB.
Tone tone(QRgb mid);

// Angles are in degrees, counter-clockwise, 0 pointing right and 90 pointing up.
QPointF polar(QPointF centre, qreal length, qreal degrees);

QPainterPath ellipsePath(QPointF centre, qreal rx, qreal ry);
QPainterPath rectPath(QRectF rect);
QPainterPath polygonPath(std::initializer_list<QPointF> points);
// A thick line with round ends, as an outline-able shape.
QPainterPath strokePath(const QPainterPath &spine, qreal width);
QPainterPath curvePath(QPointF from, QPointF control, QPointF to);

struct Circle
{
    QPointF centre;
    qreal r;
};
// One outline around overlapping circles: clouds, fluff, moss.
QPainterPath unitedCircles(std::initializer_list<Circle> circles);
// The same tones, see-through: for wings and jelly.
Tone glassy(const Tone &t, int alpha);

// Fills a shape with its three tones and strokes the dark outline around it.
void paintShape(QPainter &p, const QPainterPath &shape, const Tone &t);
// Fills a shape in one colour without shading, still outlined.
void paintFlat(QPainter &p, const QPainterPath &shape, const QColor &colour);
// Draws a thin outline-coloured line, for mouths, veins and creases.
void inkLine(QPainter &p, const QPainterPath &line, qreal width = 1.5);

// --- Backgrounds: each fills the whole card ---
void discBackdrop(QPainter &p, QRgb field, QRgb disc);
void horizonBackdrop(QPainter &p, QRgb sky, QRgb ground, qreal horizonY);
// The ground from the horizon down, over whatever sky is already there.
void landBelow(QPainter &p, QRgb ground, qreal horizonY);
void waterBackdrop(QPainter &p, QRgb top, QRgb bottom);
void nightBackdrop(QPainter &p, QRgb sky, QRgb moon);
void burrowBackdrop(QPainter &p, QRgb sky, QRgb soil, qreal surfaceY);
// A low sun on the horizon: the sky runs from `high` at the top to `low` at the horizon.
void sunsetBackdrop(QPainter &p, QRgb high, QRgb low, QRgb ground, qreal horizonY);
// Inside the earth: a dark chamber in the soil, lit from its top-left mouth.
void chamberBackdrop(QPainter &p, QRgb soil, QRgb chamber, QRectF room);

// --- Body parts ---
void blob(QPainter &p, QPointF centre, qreal rx, qreal ry, const Tone &t);
void groundShadow(QPainter &p, QPointF centre, qreal halfWidth);
void eye(QPainter &p, QPointF centre, qreal r, QRgb iris = 0x3b2a20, QPointF look = {0.2, 0.1});
void sleepyEye(QPainter &p, QPointF centre, qreal r);
void beadEye(QPainter &p, QPointF centre, qreal r);
void smile(QPainter &p, QPointF centre, qreal halfWidth, qreal depth = 3);
void cheek(QPainter &p, QPointF centre, qreal r, QRgb colour = 0xff7f9a);
void limb(QPainter &p, QPointF from, QPointF to, qreal width, const Tone &t);
void bentLimb(QPainter &p, QPointF from, QPointF knee, QPointF to, qreal width, const Tone &t);
void foot(QPainter &p, QPointF centre, qreal r, const Tone &t);
void wing(QPainter &p, QPointF root, qreal length, qreal breadth, qreal degrees, const Tone &t,
          bool veined = true);
void fin(QPainter &p, QPointF base, qreal length, qreal breadth, qreal degrees, const Tone &t);
void horn(QPainter &p, QPointF base, qreal length, qreal width, qreal degrees, qreal bend,
          const Tone &t);
// A thick spiral, as a ram's horn or a curled tail: starts at `startDegrees` on a circle
// of radius r about `centre` and winds inward over `sweepDegrees` (negative turns clockwise).
void coil(QPainter &p, QPointF centre, qreal r, qreal width, qreal startDegrees, qreal sweepDegrees,
          const Tone &t);
void spikes(QPainter &p, QPointF centre, qreal rx, qreal ry, int count, qreal length,
            qreal fromDegrees, qreal toDegrees, const Tone &t);
void spiralShell(QPainter &p, QPointF centre, qreal r, const Tone &t);
void domeShell(QPainter &p, QPointF centre, qreal rx, qreal ry, const Tone &t, const Tone &plates);
void antenna(QPainter &p, QPointF base, QPointF tip, QRgb bulb);
void sparkle(QPainter &p, QPointF centre, qreal r, QRgb colour = 0xfffbe0);
void glow(QPainter &p, QPointF centre, qreal r, QRgb colour);
void leaf(QPainter &p, QPointF base, qreal length, qreal breadth, qreal degrees, const Tone &t);
void flame(QPainter &p, QPointF base, qreal height, qreal width, qreal degrees);
void bolt(QPainter &p, QPointF centre, qreal size, qreal degrees);

// --- Young, homes and tracks ---
// An egg standing on its broad end; speckled when `speckle` is not 0.
void egg(QPainter &p, QPointF centre, qreal r, const Tone &t, QRgb speckle = 0);
// A woven bowl seen from the side, its rim at `rim`.
void nest(QPainter &p, QPointF rim, qreal rx, qreal depth, const Tone &t);
enum class Print { Paw, Hoof, Bird, Boot, Claw };
// Footprints from `from` to `to`, left and right in turn; the far end's prints are
// `farScale` times the size of the near end's, for depth.
void track(QPainter &p, QPointF from, QPointF to, int count, qreal size, Print print,
           const QColor &colour, qreal farScale = 1.0);
// A musical note, for songs and tunes.
void note(QPainter &p, QPointF head, qreal size, QRgb colour);
// Short curved strokes that show movement away from `centre`, on the side facing `degrees`.
void motionLines(QPainter &p, QPointF centre, qreal r, qreal degrees, int count = 3);

} // namespace art
