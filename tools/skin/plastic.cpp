/*
 * Paints moulded-looking controls with nothing but QPainter gradients, strokes and clips. Small
 * helpers build a pen, a path or a glossy ball; drawRaised, drawRecess and drawDropShadow turn a
 * path into a bump, a hollow or a shadow. The button, key and bezel functions stack these from
 * back to front, so their call order puts a shadow under its part and a highlight on top. The
 * unnamed fill helpers leave their pen and brush set, while the public functions restore the
 * painter they were given.
 */
#include "tools/skin/plastic.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>
#include <QRadialGradient>

namespace plastic {

namespace tone {
// The order is face, light, dark, so the brightest colour stands in the middle. Swapping the last
// two would light a part from the bottom right.
const Tone body{QColor(0xb3, 0x22, 0x2c), QColor(0xe2, 0x5c, 0x5c), QColor(0x6a, 0x0e, 0x16)};
const Tone key{QColor(0x3b, 0x3e, 0x46), QColor(0x74, 0x78, 0x82), QColor(0x18, 0x19, 0x1d)};
const Tone bezel{QColor(0x2a, 0x2b, 0x31), QColor(0x5a, 0x5c, 0x64), QColor(0x0f, 0x0f, 0x12)};
const Tone powerBlue{QColor(0x94, 0xd4, 0xf6), QColor(0xe8, 0xf8, 0xff), QColor(0x4e, 0x9e, 0xd2)};
const Tone searchOrange{QColor(0xf2, 0x8a, 0x1a), QColor(0xff, 0xd8, 0x94),
                        QColor(0xa8, 0x4c, 0x08)};
const Tone lampRed{QColor(0xe8, 0x32, 0x3a), QColor(0xff, 0xa4, 0xa0), QColor(0x86, 0x0e, 0x14)};
const Tone lampYellow{QColor(0xf5, 0xcf, 0x2a), QColor(0xff, 0xf6, 0xb4), QColor(0x9c, 0x74, 0x08)};
const Tone lampGreen{QColor(0x45, 0xc4, 0x5a), QColor(0xbc, 0xf6, 0xc4), QColor(0x16, 0x74, 0x26)};
} // namespace tone

const QColor screenDark(0x0c, 0x12, 0x16);
const QColor legend(0xf8, 0xe2, 0xcc);
const QColor keyLegend(0xf4, 0xf1, 0xe8);

namespace {

// Works on its own copy, so the shared tone constants can be passed in. The alpha given replaces
// the old one rather than scaling it.
QColor withAlpha(QColor colour, int alpha)
{
    colour.setAlpha(alpha);
    return colour;
}

// A pen whose colour runs from the top-left corner of bounds to its bottom-right one,
// so one stroke gives a rim that is lit on one side and shaded on the other.
QPen diagonalPen(const QRectF &bounds, const QColor &topLeft, const QColor &bottomRight,
                 qreal width)
{
    // The gradient runs along the diagonal, and its middle tenth is fully transparent, which hides
    // the change from one colour to the other. On a wide shape the top-right corner falls in the
    // shaded part: for 40 by 20 it projects to 1600 / 2000 = 0.8 of the way.
    QLinearGradient gradient(bounds.topLeft(), bounds.bottomRight());
    gradient.setColorAt(0.0, topLeft);
    gradient.setColorAt(0.45, withAlpha(topLeft, 0));
    gradient.setColorAt(0.55, withAlpha(bottomRight, 0));
    gradient.setColorAt(1.0, bottomRight);
    return QPen(QBrush(gradient), width);
}

QPainterPath circle(const QPointF &centre, qreal radius)
{
    QPainterPath path;
    path.addEllipse(centre, radius, radius);
    return path;
}

// A glossy ball lit from the top left: bright near the light, the material's own
// colour in the middle, dark towards the far edge.
void fillGlossyCircle(QPainter &p, const QPointF &centre, qreal radius, const Tone &tone)
{
    // The focal point lies about 0.6 of the radius from the centre, so it stays inside the circle
    // and the gradient covers the whole ball.
    QRadialGradient gradient(centre, radius, centre - QPointF(radius * 0.4, radius * 0.45));
    gradient.setColorAt(0.0, tone.light);
    gradient.setColorAt(0.55, tone.face);
    gradient.setColorAt(1.0, tone.dark);
    // Pen and brush stay changed after this, so callers save the painter first and set their own
    // pen and brush again afterwards.
    p.setPen(Qt::NoPen);
    p.setBrush(gradient);
    p.drawEllipse(centre, radius, radius);
}

void drawSpecular(QPainter &p, const QPointF &centre, qreal radius, int alpha)
{
    // The glow fades to nothing at 0.42 of the radius, but the ellipse is only 0.3 tall, so its
    // top and bottom end while about 29% of the alpha is left. That gives the spot a flattened,
    // crisp edge.
    const QPointF spot = centre - QPointF(radius * 0.36, radius * 0.42);
    QRadialGradient gradient(spot, radius * 0.42);
    gradient.setColorAt(0.0, QColor(255, 255, 255, alpha));
    gradient.setColorAt(1.0, QColor(255, 255, 255, 0));
    p.setPen(Qt::NoPen);
    p.setBrush(gradient);
    p.drawEllipse(spot, radius * 0.42, radius * 0.3);
}

// The tip sits in the middle of one side of the box and the base fills the opposite side, so the
// box alone sets the arrow's proportions.
QPolygonF trianglePoints(const QRectF &box, Arrow arrow)
{
    switch (arrow) {
    case Arrow::Up:
        return QPolygonF(
            {QPointF(box.center().x(), box.top()), box.bottomRight(), box.bottomLeft()});
    case Arrow::Down:
        return QPolygonF({box.topLeft(), box.topRight(), QPointF(box.center().x(), box.bottom())});
    case Arrow::Left:
        return QPolygonF(
            {QPointF(box.left(), box.center().y()), box.topRight(), box.bottomRight()});
    case Arrow::Right:
        return QPolygonF({box.topLeft(), QPointF(box.right(), box.center().y()), box.bottomLeft()});
    }
    // Reached only by a value outside the four enumerators; an empty polygon draws nothing.
    return {};
}

} // namespace

QFont labelFont(int pixelSize, bool condensed)
{
    QFont font(condensed ? QStringLiteral("DejaVu Sans Condensed") : QStringLiteral("DejaVu Sans"));
    // A pixel size ignores the resolution of the paint device, so labels keep their proportion to
    // the geometry and grow only with the painter's scale.
    font.setPixelSize(pixelSize);
    font.setBold(true);
    font.setHintingPreference(QFont::PreferVerticalHinting);
    return font;
}

QPainterPath roundedRect(const QRectF &rect, qreal radius)
{
    QPainterPath path;
    path.addRoundedRect(rect, radius, radius);
    return path;
}

// Three passes over one path: a face slightly lighter at the top left than at the bottom right,
// then the lit and shaded rim, then a dark edge over the rim's outermost part.
void drawRaised(QPainter &p, const QPainterPath &shape, const Tone &tone, qreal rim)
{
    const QRectF bounds = shape.boundingRect();
    p.save();
    QLinearGradient face(bounds.topLeft(), bounds.bottomRight());
    face.setColorAt(0.0, tone.face.lighter(112));
    face.setColorAt(1.0, tone.face.darker(112));
    p.setPen(Qt::NoPen);
    p.setBrush(face);
    p.drawPath(shape);

    // Strokes are centred on the outline; clipping keeps only their inner half.
    p.setClipPath(shape, Qt::IntersectClip);
    p.setBrush(Qt::NoBrush);
    // The pen is twice the rim because the clip removes half of it: a rim of 2.5 needs a stroke of
    // 5. The edge stroke below likewise shows 0.6 of its 1.2.
    p.setPen(diagonalPen(bounds, tone.light, tone.dark, rim * 2.0));
    p.drawPath(shape);
    p.setPen(QPen(withAlpha(tone.dark, 200), 1.2));
    p.drawPath(shape);
    p.restore();
}

void drawRecess(QPainter &p, const QPainterPath &hole, const QColor &floor, qreal depth)
{
    const QRectF bounds = hole.boundingRect();
    p.save();
    // The lip around the hollow catches light on its lower right and falls dark on its upper left.
    p.setBrush(Qt::NoBrush);
    // Stroked before the floor is filled, so the floor hides the inner half and one unit of lip
    // remains outside the hole. The colours come from the shell's tone whatever surface the hole
    // is in.
    p.setPen(diagonalPen(bounds.adjusted(-1, -1, 1, 1), withAlpha(tone::body.dark, 230),
                         withAlpha(tone::body.light, 230), 2.0));
    p.drawPath(hole);

    p.setPen(Qt::NoPen);
    p.setBrush(floor);
    p.drawPath(hole);

    // Inner shadow: everything outside the hole shifted down-right, seen through the hole.
    p.setClipPath(hole, Qt::IntersectClip);
    QPainterPath surround;
    surround.addRect(bounds.adjusted(-4 * depth, -4 * depth, 4 * depth, 4 * depth));
    // The copies overlap most along the upper-left edge. At depth 3 they shift by 3, 1.8 and 0.9,
    // so the first 0.9 below a straight top edge gets all three layers, about 55% black, and the
    // shade thins out in two more steps.
    for (const qreal share : {1.0, 0.6, 0.3}) {
        const QPainterPath shadow =
            surround.subtracted(hole.translated(depth * share, depth * share));
        p.setBrush(QColor(0, 0, 0, 60));
        p.drawPath(shadow);
    }
    p.restore();
}

void drawRecess(QPainter &p, const QRectF &rect, qreal radius, const QColor &floor, qreal depth)
{
    drawRecess(p, roundedRect(rect, radius), floor, depth);
}

void drawDropShadow(QPainter &p, const QPainterPath &shape, qreal offset, int alpha)
{
    p.save();
    p.setPen(Qt::NoPen);
    // A few offset copies at low opacity read as a soft shadow without a blur filter.
    const int layers = 4;
    // Offset 2 gives copies 2, 1.5, 1 and 0.5 lower, each also moved right by 0.8 of that. They
    // also cover the shape's own area, so the shape must be drawn afterwards. Integer division
    // means an alpha below 4 draws no shadow.
    for (int i = layers; i >= 1; --i) {
        const qreal shift = offset * i / layers;
        p.setBrush(QColor(0, 0, 0, alpha / layers));
        p.drawPath(shape.translated(shift * 0.8, shift));
    }
    p.restore();
}

void drawRoundButton(QPainter &p, const QPointF &centre, qreal radius, const Tone &tone)
{
    // The full disc in the dark tone remains visible as a skirt around the cap, which is only 0.9
    // of the radius. For radius 20 the cap ends at 18 and the reflected rim is centred at 16.8.
    const QPainterPath outline = circle(centre, radius);
    drawDropShadow(p, outline, radius * 0.14, 120);
    p.save();
    p.setPen(Qt::NoPen);
    p.setBrush(tone.dark);
    p.drawPath(outline);
    fillGlossyCircle(p, centre, radius * 0.9, tone);
    // A thin reflected rim on the shaded side makes the cap read as domed.
    p.setBrush(Qt::NoBrush);
    p.setPen(diagonalPen(outline.boundingRect(), withAlpha(tone.dark, 0),
                         withAlpha(tone.light, 150), radius * 0.06));
    p.drawEllipse(centre, radius * 0.84, radius * 0.84);
    drawSpecular(p, centre, radius * 0.9, 220);
    p.restore();
}

void drawCircularWell(QPainter &p, const QPointF &centre, qreal radius)
{
    drawRecess(p, circle(centre, radius), tone::body.dark, radius * 0.12);
}

void drawDome(QPainter &p, const QPointF &centre, qreal radius, const Tone &tone)
{
    p.save();
    fillGlossyCircle(p, centre, radius, tone);
    p.setBrush(Qt::NoBrush);
    // The outline is centred on the edge, so the dome reaches 1.08 times its radius: a lamp of
    // radius 5 covers 5.4. Wells around it need that room.
    p.setPen(QPen(withAlpha(tone.dark.darker(150), 220), radius * 0.16));
    p.drawEllipse(centre, radius, radius);
    drawSpecular(p, centre, radius, 240);
    p.restore();
}

void drawKey(QPainter &p, const QRectF &rect, qreal radius)
{
    const QPainterPath shape = roundedRect(rect, radius);
    drawDropShadow(p, shape, 1.6, 150);
    drawRaised(p, shape, tone::key, 1.0);
}

void drawKeyLabel(QPainter &p, const QRectF &rect, const QString &text, int pixelSize,
                  bool condensed)
{
    p.save();
    p.setFont(labelFont(pixelSize, condensed));
    p.setPen(keyLegend);
    p.drawText(rect, Qt::AlignCenter, text);
    p.restore();
}

void drawLabelledKey(QPainter &p, const QRectF &rect, const QString &text, int pixelSize)
{
    drawKey(p, rect, 3.5);
    drawKeyLabel(p, rect, text, pixelSize);
}

void drawArrowGlyph(QPainter &p, const QRectF &box, Arrow arrow, const QColor &colour)
{
    p.save();
    p.setPen(Qt::NoPen);
    p.setBrush(colour);
    p.drawPolygon(trianglePoints(box, arrow));
    p.restore();
}

void drawArrowKey(QPainter &p, const QRectF &rect, Arrow arrow)
{
    drawKey(p, rect, 3.5);
    const bool vertical = arrow == Arrow::Up || arrow == Arrow::Down;
    const qreal h = rect.height();
    // Both sizes follow the key's height, so wide and narrow keys of one height carry equal
    // arrows. A height of 20 gives 12.4 by 8.4 for up and down, 8.4 by 11.2 for left and right.
    const QSizeF glyph = vertical ? QSizeF(h * 0.62, h * 0.42) : QSizeF(h * 0.42, h * 0.56);
    QRectF box(QPointF(), glyph);
    box.moveCenter(rect.center());
    drawArrowGlyph(p, box, arrow, keyLegend);
}

void drawScreenBezel(QPainter &p, const QRectF &frame, const QRectF &glass)
{
    // The frame must enclose the glass with a margin, since the glass is sunk into it last and its
    // lip lies outside the glass rectangle.
    const QPainterPath shape = roundedRect(frame, 9);
    drawDropShadow(p, shape, 2.0, 90);
    drawRaised(p, shape, tone::bezel, 1.5);
    drawRecess(p, glass, 3, screenDark, 3.0);
}

void drawPrintedText(QPainter &p, const QRectF &rect, const QString &text, const QFont &font,
                     int flags)
{
    p.save();
    p.setFont(font);
    p.setPen(legend);
    p.drawText(rect, flags, text);
    p.restore();
}

void drawPointer(QPainter &p, const QPointF &tip, qreal scale)
{
    // The classic arrow cursor, drawn on a 1-pixel grid and scaled up.
    const QPolygonF arrow(
        {{0, 0}, {0, 16}, {4, 12.5}, {7, 19}, {9.5, 18}, {6.5, 11.5}, {11.5, 11.5}});
    p.save();
    // Moving before scaling keeps the tip in the caller's units; the polygon starts at (0, 0), so
    // that point lands on the tip at any scale. The shadow offset and pen width do grow with the
    // scale.
    p.translate(tip);
    p.scale(scale, scale);
    p.setBrush(QColor(0, 0, 0, 70));
    p.setPen(Qt::NoPen);
    p.drawPolygon(arrow.translated(1.2, 1.2));
    p.setBrush(Qt::white);
    p.setPen(QPen(Qt::black, 1.1, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawPolygon(arrow);
    p.restore();
}

} // namespace plastic
