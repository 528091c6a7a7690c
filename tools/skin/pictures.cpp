/*
 * Paints the device's built-in pictures (a title card, an effect chart and five help pictures of
 * controls) and puts the chart into words. Each picture starts as a white square whose device
 * pixel ratio is the requested scale, so one set of coordinates serves every scale. Layers go on
 * back to front, so the order of calls decides what covers what. The help pictures share one frame
 * and pass in only the code that draws their control. The chart and its legend read the same two
 * tables, which keeps the picture and the text in agreement.
 */
#include "tools/skin/pictures.h"

#include "device/layout/devicelayout.h"
#include "tools/mascot/glimmox.h"
#include "tools/skin/plastic.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>
#include <QStringList>

#include <array>
#include <cmath>
#include <functional>

using namespace plastic;

namespace pictures {

namespace {

enum class Symbol { Flame, Drop, Leaf, Bolt, Rock, Swirl };
enum class Effect { None, Strong, Weak };

// One creature kind as the chart and its legend need it. The strings go into the legend and the
// colours and symbol into the badge, so colourName must describe colour and symbolName must
// describe symbol. The strings are read as Latin-1.
struct Kind
{
    const char *name;
    const char *colourName;
    const char *symbolName;
    QColor colour;
    QColor symbolColour;
    Symbol symbol;
};

// A kind's position here is its row and its column in effects. Moving or adding a kind means
// changing both dimensions of that table in the same way. Spark has a dark symbol because white
// would hardly show on its yellow badge.
const std::array<Kind, 6> kinds{{
    {"Ember", "red", "flame", QColor(0xe0, 0x3c, 0x2c), Qt::white, Symbol::Flame},
    {"Tide", "blue", "drop", QColor(0x2c, 0x74, 0xd8), Qt::white, Symbol::Drop},
    {"Thorn", "green", "leaf", QColor(0x2e, 0xa0, 0x44), Qt::white, Symbol::Leaf},
    {"Spark", "yellow", "bolt", QColor(0xf4, 0xc8, 0x1c), QColor(0x4a, 0x32, 0x00), Symbol::Bolt},
    {"Stone", "brown", "rock", QColor(0x8a, 0x5a, 0x34), Qt::white, Symbol::Rock},
    {"Wisp", "violet", "swirl", QColor(0x8e, 0x4c, 0xd0), Qt::white, Symbol::Swirl},
}};

// Short names keep the table below readable as a grid. Row 0, column 2 is S: Ember attacking Thorn
// is strong. The reverse is an entry of its own and need not mirror it: Spark is strong against
// Tide, but Tide has no effect mark against Spark.
constexpr Effect S = Effect::Strong;
constexpr Effect W = Effect::Weak;
constexpr Effect N = Effect::None;

// Rows attack, columns defend, both in the order of kinds.
constexpr std::array<std::array<Effect, 6>, 6> effects{{
    {N, W, S, N, W, S}, // Ember
    {S, W, W, N, S, N}, // Tide
    {W, S, N, N, S, W}, // Thorn
    {N, S, W, N, W, S}, // Spark
    {S, N, W, S, W, N}, // Stone
    {W, N, N, S, W, S}, // Wisp
}};

// The legend text calls the strong mark green and the weak mark red, so a new hue for strongGreen
// or weakRed needs new wording there.
const QColor strongGreen(0x1c, 0x9a, 0x38);
// The title card's night hillside, also seen on the small screens of the arrows' help.
const QColor nightTop(0x0a, 0x14, 0x2c);
const QColor nightBottom(0x1a, 0x4a, 0x50);
const QColor meadowGreen(0x1e, 0x6a, 0x4e);
const QColor weakRed(0xd0, 0x30, 0x24);

// A white picture of `scale` times the display's pixels, painted in the display's own
// coordinates.
QImage blankPicture(int scale)
{
    QImage image(side * scale, side * scale, QImage::Format_RGB32);
    // With the ratio set before a painter opens on the image, painting coordinates run from 0 to
    // side whatever the scale; at scale 3 each unit covers 3 × 3 pixels.
    image.setDevicePixelRatio(scale);
    image.fill(Qt::white);
    return image;
}

void beginPainting(QPainter &p)
{
    p.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing |
                     QPainter::SmoothPixmapTransform);
}

void fillPlastic(QPainter &p)
{
    // The gradient runs from the top left corner to the bottom right, so the light comes from the
    // same side as on the kind badges.
    QLinearGradient shell(0, 0, side, side);
    shell.setColorAt(0.0, tone::body.face.lighter(115));
    shell.setColorAt(1.0, tone::body.face.darker(118));
    p.fillRect(QRectF(0, 0, side, side), shell);
}

void drawCaption(QPainter &p, const QString &text)
{
    // The caption takes the strip from 18 to 4 units above the bottom edge, so a help picture's
    // control has to end above it.
    drawPrintedText(p, QRectF(0, side - 18, side, 14), text, labelFont(10), Qt::AlignCenter);
}

// Short strokes fanning out from a point, the sign of a click.
void drawClickRays(QPainter &p, const QPointF &centre, qreal inner, qreal outer)
{
    p.save();
    p.setPen(QPen(QColor(255, 255, 255, 230), 2.0, Qt::SolidLine, Qt::RoundCap));
    // Angles grow clockwise because y points down: 270 degrees is straight up and 200 is left and
    // slightly up. The rays therefore fan out to the upper left of the point.
    for (const qreal degrees : {200.0, 235.0, 270.0}) {
        const qreal a = degrees * M_PI / 180.0;
        const QPointF direction(std::cos(a), std::sin(a));
        p.drawLine(centre + direction * inner, centre + direction * outer);
    }
    p.restore();
}

// Short beams all around a lit rectangle, on an ellipse just outside it.
void drawGlowRays(QPainter &p, const QRectF &light, const QColor &colour)
{
    // The margin of 14 must be wide enough for the ellipse to clear the rectangle's corners. For a
    // 61 × 40 light the half axes are 44.5 and 34, and a corner at (30.5, 20) gives 0.47 + 0.35 =
    // 0.82, below 1 and so inside.
    const qreal a = light.width() / 2 + 14;
    const qreal b = light.height() / 2 + 14;
    p.save();
    p.setPen(QPen(colour, 2.5, Qt::SolidLine, Qt::RoundCap));
    for (int i = 0; i < 12; ++i) {
        // Twelve beams 30 degrees apart, turned by 15 so that none lies on an axis. The start
        // point is stretched onto the ellipse but the direction is not, so each beam is 7 units
        // long.
        const qreal angle = (i * 30 + 15) * M_PI / 180.0;
        const QPointF direction(std::cos(angle), std::sin(angle));
        const QPointF from = light.center() + QPointF(direction.x() * a, direction.y() * b);
        p.drawLine(from, from + direction * 7);
    }
    p.restore();
}

// A help picture: one control drawn large on a piece of the shell, with its name below.
QImage drawHelpPicture(int scale, const QString &caption,
                       const std::function<void(QPainter &)> &drawControl)
{
    QImage image = blankPicture(scale);
    QPainter p(&image);
    beginPainting(p);
    fillPlastic(p);
    // The control is painted over the shell and under the caption, in the picture's own
    // coordinates; the callback needs no knowledge of scale.
    drawControl(p);
    drawCaption(p, caption);
    return image;
}

// Draws skin-sized geometry enlarged, so enlarged controls keep the skin's proportions.
void drawEnlarged(QPainter &p, const QPointF &origin, qreal factor,
                  const std::function<void(QPainter &)> &draw)
{
    // Pen widths and corner radii grow with the geometry, since the painter itself is scaled. A
    // 27.5 × 19 key at factor 1.45 comes out about 40 × 27.6. Anything placed on an enlarged
    // control from outside, such as a pointer, must use the enlarged position.
    p.save();
    p.translate(origin);
    p.scale(factor, factor);
    draw(p);
    p.restore();
}

// A small picture display in its bezel: the night hillside, then whatever drawScene adds.
void drawMiniScreen(QPainter &p, const QRectF &frame,
                    const std::function<void(QPainter &, const QRectF &)> &drawScene)
{
    const QRectF glass = frame.adjusted(6, 6, -6, -6);
    drawScreenBezel(p, frame, glass);
    p.save();
    // The hill and the scene may reach past the glass; the clip cuts them off so that they do not
    // paint over the bezel drawn before.
    p.setClipRect(glass);
    QLinearGradient sky(glass.topLeft(), glass.bottomLeft());
    sky.setColorAt(0.0, nightTop);
    sky.setColorAt(1.0, nightBottom);
    p.fillRect(glass, sky);
    p.setPen(Qt::NoPen);
    p.setBrush(meadowGreen);
    // The ellipse is centred 8 units below the glass and is 14 high from its centre, so the top 6
    // units show. Its half width of three quarters of the glass carries it past both sides.
    p.drawEllipse(QPointF(glass.center().x(), glass.bottom() + 8), glass.width() * 0.75, 14);
    drawScene(p, glass);
    p.restore();
}

// The kinds' symbols, each on a unit square centred on the origin.

QPainterPath flamePath()
{
    QPainterPath path(QPointF(0, 0.85));
    path.cubicTo(-0.65, 0.85, -0.78, 0.15, -0.36, -0.3);
    path.cubicTo(-0.28, 0.0, -0.1, 0.08, -0.02, -0.05);
    path.cubicTo(-0.05, -0.45, 0.12, -0.75, 0.08, -0.98);
    path.cubicTo(0.56, -0.62, 0.8, -0.1, 0.62, 0.36);
    path.cubicTo(0.52, 0.7, 0.3, 0.85, 0, 0.85);
    return path;
}

// The last two curves are the first two mirrored in x and run backwards; change both sides
// together to keep the drop symmetrical.
QPainterPath dropPath()
{
    QPainterPath path(QPointF(0, -0.95));
    path.cubicTo(0.35, -0.42, 0.68, -0.06, 0.68, 0.3);
    path.cubicTo(0.68, 0.68, 0.38, 0.92, 0, 0.92);
    path.cubicTo(-0.38, 0.92, -0.68, 0.68, -0.68, 0.3);
    path.cubicTo(-0.68, -0.06, -0.35, -0.42, 0, -0.95);
    return path;
}

// Two curves join the stem at the bottom left to the tip at the top right. The rib in drawSymbol
// follows this diagonal and has to turn with it.
QPainterPath leafPath()
{
    QPainterPath path(QPointF(-0.78, 0.78));
    path.cubicTo(-0.9, -0.2, -0.2, -0.84, 0.84, -0.84);
    path.cubicTo(0.84, 0.2, 0.2, 0.9, -0.78, 0.78);
    return path;
}

QPainterPath boltPath()
{
    QPainterPath path;
    path.addPolygon(QPolygonF({{0.22, -0.98},
                               {-0.58, 0.14},
                               {-0.06, 0.14},
                               {-0.28, 0.98},
                               {0.6, -0.22},
                               {0.08, -0.22},
                               {0.38, -0.98}}));
    path.closeSubpath();
    return path;
}

QPainterPath rockPath()
{
    QPainterPath path;
    path.addPolygon(QPolygonF(
        {{-0.85, 0.62}, {-0.62, -0.2}, {-0.14, -0.68}, {0.46, -0.52}, {0.84, 0.06}, {0.72, 0.62}}));
    path.closeSubpath();
    return path;
}

QPainterPath swirlPath()
{
    // An open spiral of almost two turns, stroked rather than filled.
    QPainterPath path;
    constexpr int steps = 60;
    for (int i = 0; i <= steps; ++i) {
        // t sets both the angle and the distance, so the line winds evenly outwards. It ends after
        // 3.6π, or 1.8 turns, at radius 0.85; half of the 0.3 pen in drawSymbol brings the edge to
        // 1.0. Sixty steps of 10.8 degrees each look round at badge size.
        const qreal t = qreal(i) / steps;
        const qreal angle = t * 3.6 * M_PI;
        const QPointF point(std::cos(angle) * t * 0.85, std::sin(angle) * t * 0.85);
        if (i == 0)
            path.moveTo(point);
        else
            path.lineTo(point);
    }
    return path;
}

QPainterPath symbolPath(Symbol symbol)
{
    // There is no default, so a compiler that checks switches can point out a new symbol without a
    // case. The empty path after the switch draws nothing.
    switch (symbol) {
    case Symbol::Flame:
        return flamePath();
    case Symbol::Drop:
        return dropPath();
    case Symbol::Leaf:
        return leafPath();
    case Symbol::Bolt:
        return boltPath();
    case Symbol::Rock:
        return rockPath();
    case Symbol::Swirl:
        return swirlPath();
    }
    return {};
}

// Draws the symbol in its own unit coordinates, so the pen widths below are fractions of halfSize
// too. On a chart badge halfSize is about 5.4, which makes the swirl's 0.3 stroke about 1.6 units
// wide.
void drawSymbol(QPainter &p, const Kind &kind, const QPointF &centre, qreal halfSize)
{
    p.save();
    p.translate(centre);
    p.scale(halfSize, halfSize);
    const QPainterPath path = symbolPath(kind.symbol);
    if (kind.symbol == Symbol::Swirl) {
        // A fill would close the open spiral with a straight edge and turn it into a blob.
        p.setBrush(Qt::NoBrush);
        p.setPen(QPen(kind.symbolColour, 0.3, Qt::SolidLine, Qt::RoundCap));
    } else {
        p.setPen(Qt::NoPen);
        p.setBrush(kind.symbolColour);
    }
    p.drawPath(path);
    // Leaf rib and rock crack are cut back in the badge colour.
    p.setPen(QPen(kind.colour, 0.16, Qt::SolidLine, Qt::RoundCap));
    if (kind.symbol == Symbol::Leaf)
        p.drawLine(QPointF(-0.6, 0.6), QPointF(0.5, -0.5));
    if (kind.symbol == Symbol::Rock)
        p.drawPolyline(QPolygonF({{-0.2, -0.5}, {0.0, -0.05}, {0.35, 0.1}}));
    p.restore();
}

void drawKindBadge(QPainter &p, const Kind &kind, const QPointF &centre, qreal radius)
{
    // The focal point lies up and to the left, about 0.57 of the radius from the centre, which
    // puts the highlight there and makes the disc look domed.
    QRadialGradient shading(centre, radius, centre - QPointF(radius * 0.4, radius * 0.4));
    shading.setColorAt(0.0, kind.colour.lighter(130));
    shading.setColorAt(1.0, kind.colour.darker(115));
    p.save();
    p.setPen(QPen(kind.colour.darker(190), 0.8));
    p.setBrush(shading);
    p.drawEllipse(centre, radius, radius);
    p.restore();
    // At 0.74 of the radius even the leaf's tip, 1.19 units from its centre, reaches only 0.88 of
    // the way to the rim.
    drawSymbol(p, kind, centre, radius * 0.74);
}

// Strong and weak differ in shape as well as colour, so the chart can be read without telling red
// from green. Flat caps keep each bar exactly 9 units long.
void drawEffectMark(QPainter &p, Effect effect, const QPointF &centre)
{
    p.save();
    switch (effect) {
    case Effect::Strong:
        p.setPen(QPen(strongGreen, 2.6, Qt::SolidLine, Qt::FlatCap));
        p.drawLine(centre + QPointF(-4.5, 0), centre + QPointF(4.5, 0));
        p.drawLine(centre + QPointF(0, -4.5), centre + QPointF(0, 4.5));
        break;
    case Effect::Weak:
        p.setPen(QPen(weakRed, 2.6, Qt::SolidLine, Qt::FlatCap));
        p.drawLine(centre + QPointF(-4.5, 0), centre + QPointF(4.5, 0));
        break;
    case Effect::None:
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(0xa8, 0x9e, 0x8a));
        p.drawEllipse(centre, 1.4, 1.4);
        break;
    }
    p.restore();
}

// The top-left cell names the axes: attacker down the side, defender along the top.
void drawCornerCell(QPainter &p, const QRectF &cell)
{
    p.save();
    p.setPen(QPen(QColor(0x9a, 0x8e, 0x76), 1.0));
    p.drawLine(cell.topLeft() + QPointF(1, 1), cell.bottomRight() - QPointF(1, 1));
    QFont font = labelFont(7);
    p.setFont(font);
    p.setPen(QColor(0x4a, 0x40, 0x30));
    p.drawText(cell.adjusted(1, 0, 0, -1), Qt::AlignLeft | Qt::AlignBottom, QStringLiteral("A"));
    p.drawText(cell.adjusted(0, 0, -1, 0), Qt::AlignRight | Qt::AlignTop, QStringLiteral("D"));
    p.restore();
}

// Meant for Strong and Weak only, the two effects the legend names; it has no word of its own for
// None.
const char *effectWord(Effect effect)
{
    return effect == Effect::Strong ? "strong" : "weak";
}

// Collects the defenders in one row of effects, in the order of kinds. For Ember and Strong it
// finds columns 2 and 5 and returns "Thorn and Wisp". Each row now holds two strong and two weak
// entries; a row with none would leave a gap in the legend's sentence.
QString kindsWith(int attacker, Effect effect)
{
    QStringList names;
    for (int defender = 0; defender < int(kinds.size()); ++defender) {
        if (effects[attacker][defender] == effect)
            names << QString::fromLatin1(kinds[defender].name);
    }
    return names.join(QStringLiteral(" and "));
}

// Covers the whole picture, so it has to be the first layer. The stars lie between y 36 and 76,
// above the edge of the hill.
void drawNightSky(QPainter &p)
{
    QLinearGradient sky(0, 0, 0, side);
    sky.setColorAt(0.0, nightTop);
    sky.setColorAt(0.7, QColor(0x12, 0x38, 0x4c));
    sky.setColorAt(1.0, nightBottom);
    p.fillRect(QRectF(0, 0, side, side), sky);

    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 255, 230, 170));
    const QPointF stars[] = {{8, 40},  {20, 52},  {110, 38}, {100, 56},
                             {14, 70}, {112, 76}, {30, 36}};
    for (const QPointF &star : stars)
        p.drawEllipse(star, 0.8, 0.8);
}

void drawMeadow(QPainter &p)
{
    QPainterPath hill(QPointF(0, 100));
    // The edge rises from y 100 on the left to 88 on the right, its highest point, which is where
    // the grass gradient starts.
    hill.cubicTo(30, 90, 70, 96, side, 88);
    hill.lineTo(side, side);
    hill.lineTo(0, side);
    hill.closeSubpath();
    QLinearGradient grass(0, 88, 0, side);
    grass.setColorAt(0.0, meadowGreen);
    grass.setColorAt(1.0, QColor(0x0c, 0x36, 0x2a));
    p.setPen(QPen(QColor(0x06, 0x22, 0x1c), 1.5));
    p.setBrush(grass);
    p.drawPath(hill);
}

// The title is turned into a path because plain text drawing would not give it both an outline and
// a gradient fill.
void drawTitle(QPainter &p)
{
    QFont font = labelFont(20);
    font.setItalic(true);
    QPainterPath title;
    title.addText(0, 0, font, QStringLiteral("Faunapad"));
    const QRectF bounds = title.boundingRect();
    // Text is added with its baseline at 0, so its bounds start at a negative y. With a top of -15
    // the shift is 20, which puts the top edge at 5; the x shift centres the letters themselves.
    title.translate((side - bounds.width()) / 2 - bounds.left(), 5 - bounds.top());
    QLinearGradient fill(0, 5, 0, 5 + bounds.height());
    fill.setColorAt(0.0, QColor(0xff, 0xf4, 0xb8));
    fill.setColorAt(1.0, QColor(0xff, 0xb0, 0x3a));
    p.save();
    p.setPen(QPen(QColor(0x5a, 0x10, 0x14), 3.0, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(Qt::NoBrush);
    // The outline goes first and the fill covers its inner half, leaving 1.5 units of the 3-unit
    // pen around each letter.
    p.drawPath(title);
    p.setPen(Qt::NoPen);
    p.setBrush(fill);
    p.drawPath(title);
    p.setFont(labelFont(7));
    p.setPen(QColor(0xb8, 0xe8, 0xe0));
    p.drawText(QRectF(0, 27, side, 9), Qt::AlignCenter, QStringLiteral("CREATURE FIELD GUIDE"));
    p.restore();
}

} // namespace

QImage drawStart(int scale)
{
    QImage image = blankPicture(scale);
    QPainter p(&image);
    beginPainting(p);
    drawNightSky(p);
    drawMeadow(p);
    drawTitle(p);
    mascot::drawGlimmox(p, QPointF(52, 78), 21);
    mascot::drawGlimmox(p, QPointF(96, 96), 9);
    mascot::drawSparkle(p, QPointF(84, 58), 3.5);
    mascot::drawSparkle(p, QPointF(22, 60), 2.5);
    mascot::drawSparkle(p, QPointF(108, 80), 2.0);
    mascot::drawSparkle(p, QPointF(78, 44), 1.8);
    return image;
}

// Lays out seven cells each way, one for headers and six for kinds: 7 × 17 = 119 units from the
// origin at 1, with the last grid line at 120.5. A further kind would need smaller cells.
QImage drawChart(int scale)
{
    constexpr qreal cell = 17;
    constexpr qreal origin = 1;
    const int count = int(kinds.size());
    QImage image = blankPicture(scale);
    QPainter p(&image);
    beginPainting(p);
    p.fillRect(QRectF(0, 0, side, side), QColor(0xf6, 0xf0, 0xe0));

    const auto cellAt = [&](int row, int column) {
        return QRectF(origin + column * cell, origin + row * cell, cell, cell);
    };
    // Header strips, and every other row tinted so a row reads across.
    p.fillRect(QRectF(origin, origin, cell * (count + 1), cell), QColor(0xe4, 0xd9, 0xc0));
    p.fillRect(QRectF(origin, origin, cell, cell * (count + 1)), QColor(0xe4, 0xd9, 0xc0));
    for (int row = 1; row <= count; row += 2)
        p.fillRect(QRectF(origin + cell, origin + row * cell, cell * count, cell),
                   QColor(0xee, 0xe6, 0xd2));

    p.setPen(QPen(QColor(0xb4, 0xa6, 0x8a), 1.0));
    // Seven cells need eight lines. The half unit centres each one-unit line on a whole pixel at
    // scale 1, so it stays sharp.
    for (int i = 0; i <= count + 1; ++i) {
        const qreal at = origin + i * cell + 0.5;
        p.drawLine(QPointF(at, origin), QPointF(at, origin + cell * (count + 1)));
        p.drawLine(QPointF(origin, at), QPointF(origin + cell * (count + 1), at));
    }

    drawCornerCell(p, cellAt(0, 0));
    for (int i = 0; i < count; ++i) {
        // The space between two grid lines is centred half a unit past the cell's own centre,
        // hence the offset here and for the marks. A badge of radius 7.3 with its rim is 15.4 wide
        // and just fits the 16 units left between lines.
        drawKindBadge(p, kinds[i], cellAt(0, i + 1).center() + QPointF(0.5, 0.5), 7.3);
        drawKindBadge(p, kinds[i], cellAt(i + 1, 0).center() + QPointF(0.5, 0.5), 7.3);
    }
    for (int row = 0; row < count; ++row)
        for (int column = 0; column < count; ++column)
            drawEffectMark(p, effects[row][column],
                           cellAt(row + 1, column + 1).center() + QPointF(0.5, 0.5));
    return image;
}

// The program that writes this to a file stores it as Latin-1 and compares its length with the
// bytes written, so the text must keep to Latin-1 characters.
QString chartLegend()
{
    QStringList sentences;
    sentences << QStringLiteral("Battle chart: each row attacks and each column defends. "
                                "Green + is strong; red - is weak; a dot is no effect.");
    for (int attacker = 0; attacker < int(kinds.size()); ++attacker) {
        const Kind &kind = kinds[attacker];
        // The first kind gives "Ember (red flame) is strong against Thorn and Wisp and weak
        // against Tide and Stone." All seven values are filled in by one call, so the text of one
        // is not searched for the markers of another.
        sentences << QStringLiteral("%1 (%2 %3) is %4 against %5 and %6 against %7.")
                         .arg(QString::fromLatin1(kind.name), QString::fromLatin1(kind.colourName),
                              QString::fromLatin1(kind.symbolName),
                              QString::fromLatin1(effectWord(Effect::Strong)),
                              kindsWith(attacker, Effect::Strong),
                              QString::fromLatin1(effectWord(Effect::Weak)),
                              kindsWith(attacker, Effect::Weak));
    }
    return sentences.join(QLatin1Char(' '));
}

QImage drawSearchHelp(int scale)
{
    return drawHelpPicture(scale, QStringLiteral("SEARCH"), [](QPainter &p) {
        const QPointF centre(58, 52);
        drawCircularWell(p, centre, 40);
        drawRoundButton(p, centre, 33, tone::searchOrange);
        // The rays start 5 units from the pointer's position and the pointer is drawn last, over
        // them. The position is about 18 units from the button's centre, well within its radius of
        // 33.
        drawClickRays(p, QPointF(70, 66), 5, 12);
        drawPointer(p, QPointF(70, 66), 1.8);
    });
}

QImage drawPowerHelp(int scale)
{
    return drawHelpPicture(scale, QStringLiteral("POWER"), [](QPainter &p) {
        const QPointF centre(58, 52);
        drawRecess(p, QRectF(14, 12, 88, 80), 22, tone::body.dark, 4);
        drawRoundButton(p, centre, 36, tone::powerBlue);
        drawClickRays(p, QPointF(72, 66), 5, 12);
        drawPointer(p, QPointF(72, 66), 1.8);
    });
}

QImage drawAccessHelp(int scale)
{
    return drawHelpPicture(scale, QStringLiteral("BUSY LIGHT"), [](QPainter &p) {
        const QRectF lens(30, 28, 61, 40);
        // The beams go first because the recess, 6 units larger than the lens all round, lies over
        // the inner ends of those near its corners.
        drawGlowRays(p, lens, QColor(0xb8, 0xff, 0xff));
        drawRecess(p, lens.adjusted(-6, -6, 6, 6), 8, tone::body.dark, 3);
        // The light spills a little onto the plate around it.
        p.save();
        p.setPen(Qt::NoPen);
        QColor spill = faunapad::layout::BusyLightLit;
        spill.setAlpha(34);
        // Each ring is a filled shape, so the layers add up towards the lens: one layer of about
        // 13 percent at the outer edge, six layers or about 58 percent beside the lens. The widest
        // ring ends at the recess's edge.
        for (int ring = 6; ring >= 1; --ring) {
            p.setBrush(spill);
            p.drawRoundedRect(lens.adjusted(-ring, -ring, ring, ring), ring + 2, ring + 2);
        }
        // The radius is 36.6 and a lens corner is about 36.5 from the centre, so the darkest
        // colour is reached just at the corners.
        QRadialGradient lit(lens.center(), lens.width() * 0.6);
        lit.setColorAt(0.0, QColor(0xd8, 0xff, 0xff));
        lit.setColorAt(0.5, faunapad::layout::BusyLightLit);
        lit.setColorAt(1.0, QColor(0x00, 0xc8, 0xd8));
        p.setBrush(lit);
        p.drawRect(lens);
        QLinearGradient gloss(lens.topLeft(),
                              QPointF(lens.left(), lens.top() + lens.height() * 0.45));
        gloss.setColorAt(0.0, QColor(255, 255, 255, 110));
        gloss.setColorAt(1.0, QColor(255, 255, 255, 0));
        p.setBrush(gloss);
        // The gloss ends 45 percent down the lens, where its gradient reaches full transparency;
        // change the two fractions together or a hard edge appears.
        p.drawRect(lens.adjusted(2, 2, -2, -lens.height() * 0.55));
        p.restore();
    });
}

QImage drawPictureArrowsHelp(int scale)
{
    return drawHelpPicture(scale, QStringLiteral("PICTURES"), [](QPainter &p) {
        drawRecess(p, QRectF(5, 16, 50, 70), 10, tone::body.dark, 3);
        drawEnlarged(p, QPointF(10, 22), 1.45, [](QPainter &q) {
            drawArrowKey(q, QRectF(0, 0, 27.5, 19), Arrow::Up);
            drawArrowKey(q, QRectF(0, 22.5, 27.5, 19), Arrow::Down);
        });
        // Pressing the down arrow turns the screen to the next picture of the same creature.
        drawClickRays(p, QPointF(44, 75), 4, 9);
        // The down key covers about x 10 to 50 and y 55 to 82 once enlarged, so this point lies on
        // it. Moving or resizing the keys means moving the pointer and its rays as well.
        drawPointer(p, QPointF(44, 75), 1.4);
        drawMiniScreen(p, QRectF(62, 2, 56, 44), [](QPainter &q, const QRectF &glass) {
            mascot::drawGlimmox(q, glass.center() + QPointF(0, 2), 12);
        });
        drawArrowGlyph(p, QRectF(82, 49, 16, 9), Arrow::Down, legend);
        drawMiniScreen(p, QRectF(62, 60, 56, 44), [](QPainter &q, const QRectF &glass) {
            mascot::drawGlimmox(q, glass.center() + QPointF(-7, 1), 9);
            mascot::drawGlimmox(q, glass.center() + QPointF(10, 6), 5.5);
        });
    });
}

QImage drawTopicArrowsHelp(int scale)
{
    return drawHelpPicture(scale, QStringLiteral("TOPICS"), [](QPainter &p) {
        drawRecess(p, QRectF(4, 26, 113, 58), 10, tone::body.dark, 3);
        // The two keys and their gap are 59 units wide, or 106.2 at factor 1.8, so they end at x
        // 116.2, just inside the recess's edge at 117. The right key starts at 66.7, which puts
        // the pointer at 88 on it.
        drawEnlarged(p, QPointF(10, 32), 1.8, [](QPainter &q) {
            drawArrowKey(q, QRectF(0, 0, 27.5, 25), Arrow::Left);
            drawArrowKey(q, QRectF(31.5, 0, 27.5, 25), Arrow::Right);
        });
        drawPointer(p, QPointF(88, 56), 1.6);
    });
}

} // namespace pictures
