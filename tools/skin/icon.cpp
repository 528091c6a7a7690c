/*
 * Paints the window icon back to front: shell, then screen, then buttons. The painter is scaled
 * once, so the helpers work in units of a 64-unit grid at every pixel size, and only the sparkles
 * depend on that size.
 */
#include "tools/skin/icon.h"

#include "tools/mascot/glimmox.h"
#include "tools/skin/plastic.h"

#include <QPainter>
#include <QPainterPath>

using namespace plastic;

namespace {

constexpr qreal grid = 64.0;

// Below this size the little features would only blur together.
bool detailed(int size)
{
    return size >= 32;
}

void drawShell(QPainter &p)
{
    const QPainterPath shell = roundedRect(QRectF(3, 3, 58, 58), 12);
    drawRaised(p, shell, tone::body, 3.0);
}

void drawScreen(QPainter &p, int size)
{
    const QRectF glass(10, 10, 44, 28);
    drawRecess(p, glass, 4, screenDark, 2.0);
    p.save();
    // The clip keeps the mascot and sparkles one unit inside the glass, off its recessed edge.
    p.setClipRect(glass.adjusted(1, 1, -1, -1));
    mascot::drawGlimmox(p, QPointF(32, 27), 7.8);
    if (detailed(size)) {
        mascot::drawSparkle(p, QPointF(17, 16), 2.6);
        mascot::drawSparkle(p, QPointF(47, 31), 2.0);
    }
    p.restore();
}

void drawButtons(QPainter &p)
{
    drawCircularWell(p, QPointF(45, 48.5), 9.5);
    drawRoundButton(p, QPointF(45, 48.5), 8.0, tone::searchOrange);
    drawRoundButton(p, QPointF(18.5, 48.5), 5.5, tone::powerBlue);
}

} // namespace

QImage drawIcon(int size)
{
    QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform);
    // At 16 pixels a grid unit is a quarter pixel; grid is a real number, so the division does not
    // truncate.
    p.scale(size / grid, size / grid);
    drawShell(p);
    drawScreen(p, size);
    drawButtons(p);
    p.end();
    return image.convertToFormat(QImage::Format_ARGB32);
}
