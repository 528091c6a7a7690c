#pragma once

#include <QColor>
#include <QFont>
#include <QPointF>
#include <QRectF>
#include <QString>

class QPainter;
class QPainterPath;

// Drawing helpers for the moulded-plastic look shared by the skin, the icon and the
// help pictures. Light always comes from the top left. All geometry is in floating
// point so the same helpers can draw a control at skin size or enlarged.
namespace plastic {

// Three tones of one material: the face, its lit rim and its shaded rim.
struct Tone
{
    QColor face;
    QColor light;
    QColor dark;
};

namespace tone {
extern const Tone body;      // the red shell of both panels
extern const Tone key;       // graphite keys
extern const Tone bezel;     // the frames around the screens
extern const Tone powerBlue; // the light-blue power button
extern const Tone searchOrange;
extern const Tone lampRed;
extern const Tone lampYellow;
extern const Tone lampGreen;
} // namespace tone

extern const QColor screenDark; // unlit glass behind the screens
extern const QColor legend;     // printed lettering on the shell
extern const QColor keyLegend;  // printed lettering on the keys

enum class Arrow { Up, Down, Left, Right };

// Bold DejaVu Sans at a whole pixel size, hinted so tiny labels stay sharp.
QFont labelFont(int pixelSize, bool condensed = false);

QPainterPath roundedRect(const QRectF &rect, qreal radius);

// A raised shell part: dark edge, face gradient, lit upper-left rim and shaded lower-right rim.
void drawRaised(QPainter &p, const QPainterPath &shape, const Tone &tone, qreal rim);

// A shallow hollow moulded into the surrounding surface, with an inner shadow at its top left.
void drawRecess(QPainter &p, const QPainterPath &hole, const QColor &floor, qreal depth);
void drawRecess(QPainter &p, const QRectF &rect, qreal radius, const QColor &floor, qreal depth);

// A soft drop shadow below and to the right of a shape.
void drawDropShadow(QPainter &p, const QPainterPath &shape, qreal offset, int alpha);

void drawRoundButton(QPainter &p, const QPointF &centre, qreal radius, const Tone &tone);
void drawCircularWell(QPainter &p, const QPointF &centre, qreal radius);
void drawDome(QPainter &p, const QPointF &centre, qreal radius, const Tone &tone);

void drawKey(QPainter &p, const QRectF &rect, qreal radius);
void drawKeyLabel(QPainter &p, const QRectF &rect, const QString &text, int pixelSize,
                  bool condensed = false);
void drawLabelledKey(QPainter &p, const QRectF &rect, const QString &text, int pixelSize);
void drawArrowKey(QPainter &p, const QRectF &rect, Arrow arrow);
void drawArrowGlyph(QPainter &p, const QRectF &box, Arrow arrow, const QColor &colour);

void drawScreenBezel(QPainter &p, const QRectF &frame, const QRectF &glass);
void drawPrintedText(QPainter &p, const QRectF &rect, const QString &text, const QFont &font,
                     int flags);

// The mouse pointer used in help pictures: a white arrow with a dark outline, tip at tip.
void drawPointer(QPainter &p, const QPointF &tip, qreal scale);

} // namespace plastic
