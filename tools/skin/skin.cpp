/*
 * Paints the complete device picture and, separately, a preview that outlines the control areas
 * over it. Screens, buttons and lamps take their places from the shared layout rectangles, while
 * ornaments such as speaker holes, ribs and screws use fixed coordinates here. Each panel paints
 * its shell first and then the parts on top, since the shell's fill would cover anything drawn
 * earlier. All coordinates are in skin units; drawSkin sets the painter's scale once and the
 * helpers below never need to know it.
 */
#include "tools/skin/skin.h"

#include "device/controls.h"
#include "device/layout/devicelayout.h"
#include "tools/skin/plastic.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>

using namespace plastic;
namespace layout = faunapad::layout;
using faunapad::Control;
using faunapad::ControlKind;
using faunapad::ControlRow;

namespace {

// The barrel spans x 226 to 254, reaching 6 units under each panel. It is painted first, so only
// the strip from 232 to 248 stays visible.
const QRectF leftPanel(4, 4, 228, 372);
const QRectF rightPanel(248, 4, 228, 372);
const QRectF hingeBarrel(226, 14, 28, 356);
constexpr qreal panelRadius = 16;

// Every key sits one pixel proud of its click area on each side.
QRectF keyRect(const QRect &hotspot)
{
    // Converting first matters: QRectF measures its right edge as left plus width, QRect as one
    // less. A 20-wide area at 100 becomes a key from 99 to 121.
    return QRectF(hotspot).adjusted(-1, -1, 1, 1);
}

void drawPanel(QPainter &p, const QRectF &rect)
{
    const QPainterPath shape = roundedRect(rect, panelRadius);
    drawDropShadow(p, shape, 3.5, 110);
    drawRaised(p, shape, tone::body, 2.5);

    // The mould's parting line: a fine groove just inside the rim.
    const QRectF groove = rect.adjusted(5, 5, -5, -5);
    p.save();
    p.setBrush(Qt::NoBrush);
    // A dark line with a light one just below and to the right reads as sunken, because the light
    // from the top left strikes the far wall. The corner radius shrinks by the same 5 as the
    // inset, so the corners stay concentric with the panel's.
    p.setPen(QPen(QColor(0, 0, 0, 55), 1.0));
    p.drawRoundedRect(groove, panelRadius - 5, panelRadius - 5);
    p.setPen(QPen(QColor(255, 255, 255, 40), 1.0));
    p.drawRoundedRect(groove.translated(0.8, 0.8), panelRadius - 5, panelRadius - 5);
    p.restore();
}

// A cylinder lit from the left, split into three knuckles by two grooves.
void drawHinge(QPainter &p)
{
    const QRectF barrel = hingeBarrel;
    // Both ends lie on the top edge, so the colour changes only across the barrel and stays
    // constant along its length.
    QLinearGradient shading(barrel.topLeft(), barrel.topRight());
    shading.setColorAt(0.0, tone::body.dark.darker(160));
    shading.setColorAt(0.35, tone::body.face.darker(115));
    shading.setColorAt(0.5, tone::body.dark);
    shading.setColorAt(1.0, tone::body.dark.darker(190));
    p.save();
    p.setPen(QPen(tone::body.dark.darker(200), 1.0));
    p.setBrush(shading);
    p.drawRoundedRect(barrel, 8, 8);

    for (const qreal y :
         {barrel.top() + barrel.height() / 3, barrel.top() + barrel.height() * 2 / 3}) {
        p.setPen(QPen(QColor(0, 0, 0, 150), 2.0));
        p.drawLine(QPointF(barrel.left(), y), QPointF(barrel.right(), y));
        p.setPen(QPen(QColor(255, 255, 255, 60), 1.0));
        p.drawLine(QPointF(barrel.left(), y + 1.5), QPointF(barrel.right(), y + 1.5));
    }
    // A long highlight where the light strikes the barrel.
    p.setPen(QPen(QColor(255, 255, 255, 45), 1.5));
    // At x 236 this sits almost on the gradient's brightest stop, 0.35 of 28 units from the left,
    // and inside the strip the panels leave open.
    p.drawLine(QPointF(barrel.left() + 10, barrel.top() + 6),
               QPointF(barrel.left() + 10, barrel.bottom() - 6));
    p.restore();
}

void drawScrew(QPainter &p, const QPointF &centre)
{
    // The sizes nest: the head with its outline ends near 2.8, inside the well of 4, and the arms
    // of the cross end at 1.6, inside the head.
    drawCircularWell(p, centre, 4.0);
    drawDome(p, centre, 2.6,
             Tone{QColor(0xa8, 0xa8, 0xac), QColor(0xee, 0xee, 0xf0), QColor(0x55, 0x55, 0x5a)});
    p.save();
    p.setPen(QPen(QColor(0x30, 0x30, 0x34), 0.9));
    p.drawLine(centre + QPointF(-1.6, 0), centre + QPointF(1.6, 0));
    p.drawLine(centre + QPointF(0, -1.6), centre + QPointF(0, 1.6));
    p.restore();
}

void drawPanelScrews(QPainter &p, const QRectF &panel)
{
    // The centres sit 14 in from the sides and bottom, which for the left panel gives (18, 362)
    // and (218, 362).
    drawScrew(p, QPointF(panel.left() + 14, panel.bottom() - 14));
    drawScrew(p, QPointF(panel.right() - 14, panel.bottom() - 14));
}

void drawPowerButton(QPainter &p)
{
    const QRectF hotspot(layout::imgPower);
    // The hollow follows the click area, but the button's radius is fixed, so a larger area would
    // widen the dark ring rather than the button.
    drawRecess(p, hotspot.adjusted(-4, -4, 4, 4), 12, tone::body.dark, 2.5);
    drawRoundButton(p, hotspot.center(), 18.5, tone::powerBlue);
    drawPrintedText(p, QRectF(hotspot.left() - 6, hotspot.bottom() + 5, hotspot.width() + 12, 9),
                    QStringLiteral("POWER"), labelFont(7), Qt::AlignCenter);
}

void drawSpiffyLights(QPainter &p)
{
    const QRectF strip(layout::imgSpiffy);
    drawRecess(p, strip.adjusted(-3, -3, 3, 3), 7.5, tone::body.dark, 1.5);
    // The order must match the lamp rectangles in the layout, as one index picks both the place
    // and the colour.
    const Tone *lamps[] = {&tone::lampRed, &tone::lampYellow, &tone::lampGreen};
    for (int i = 0; i < 3; ++i)
        drawDome(p, QRectF(layout::SpiffyLamps[i]).center(), 5.0, *lamps[i]);
}

// Rows of small holes moulded through the shell over the speaker.
void drawSpeakerHoles(QPainter &p, const QRectF &area, int columns, int rows)
{
    // Each hole is centred in its own cell, which leaves half a gap at the borders. The left
    // panel's 80 by 40 area with 8 columns and 4 rows has a pitch of 10, with centres from (143,
    // 25) to (213, 55).
    const qreal dx = area.width() / columns;
    const qreal dy = area.height() / rows;
    for (int row = 0; row < rows; ++row) {
        for (int column = 0; column < columns; ++column) {
            const QPointF centre(area.left() + dx * (column + 0.5), area.top() + dy * (row + 0.5));
            // A square of 4.4 with a corner radius of 2.2 is a full circle.
            drawRecess(p, QRectF(centre - QPointF(2.2, 2.2), QSizeF(4.4, 4.4)), 2.2,
                       QColor(0x2a, 0x05, 0x09), 1.2);
        }
    }
}

// Raised ribs where the thumb rests.
void drawGripRibs(QPainter &p, const QRectF &area, int count)
{
    const qreal pitch = area.width() / count;
    for (int i = 0; i < count; ++i) {
        // Half of each pitch is rib and a quarter on either side is gap. Seven ribs over 72 units
        // have a pitch of about 10.3 and are about 5.1 wide; a radius of half the width rounds
        // their ends completely.
        const QRectF rib(area.left() + pitch * i + pitch * 0.25, area.top(), pitch * 0.5,
                         area.height());
        const QPainterPath shape = roundedRect(rib, rib.width() / 2);
        drawDropShadow(p, shape, 1.2, 90);
        drawRaised(p, shape, tone::body, 1.0);
    }
}

void drawPictureScreen(QPainter &p)
{
    const QRectF glass = QRectF(layout::imgOutput).adjusted(-6, -6, 6, 6);
    // The frame is 12 wider than the glass on each side, which leaves room beneath it for the
    // lettering: the text box runs from 2 to 11 below the glass.
    const QRectF frame = glass.adjusted(-12, -12, 12, 12);
    drawScreenBezel(p, frame, glass);
    QFont font = labelFont(7);
    font.setLetterSpacing(QFont::AbsoluteSpacing, 1.0);
    p.save();
    p.setFont(font);
    // This lettering has its own grey for the dark frame, so it is drawn directly instead of
    // through drawPrintedText, which fixes the colour.
    p.setPen(QColor(0x9a, 0x9c, 0xa4));
    p.drawText(QRectF(frame.left(), glass.bottom() + 2, frame.width(), 9), Qt::AlignCenter,
               QStringLiteral("FIELD VIEW"));
    p.restore();
}

void drawBusyPlate(QPainter &p)
{
    const QRectF lens(layout::picAccessing);
    // The hollow extends 4 beyond the lens while its inner shadow is only 2 deep, so filling the
    // lens afterwards leaves the shadow visible.
    drawRecess(p, lens.adjusted(-4, -4, 4, 4), 5, tone::body.dark, 2.0);
    p.fillRect(lens, layout::BusyLightIdle);
    drawPrintedText(p, QRectF(lens.left() - 4, lens.top() - 16, 80, 9), QStringLiteral("ACCESS"),
                    labelFont(7), Qt::AlignLeft | Qt::AlignVCenter);
}

void drawLeftPanel(QPainter &p)
{
    drawPanel(p, leftPanel);
    drawPowerButton(p);
    drawSpiffyLights(p);
    drawSpeakerHoles(p, QRectF(138, 20, 80, 40), 8, 4);
    drawPictureScreen(p);
    drawBusyPlate(p);
    drawGripRibs(p, QRectF(144, 290, 72, 52), 7);
    drawPanelScrews(p, leftPanel);
}

void drawWordmark(QPainter &p)
{
    QFont title = labelFont(20);
    title.setItalic(true);
    const QRectF box(262, 18, 150, 28);
    p.save();
    p.setFont(title);
    p.setPen(tone::body.dark);
    // The dark copy goes one unit down and right, under the light one, to give the letters a
    // shadow.
    p.drawText(box.translated(1, 1), Qt::AlignLeft | Qt::AlignVCenter, QStringLiteral("Faunapad"));
    p.setPen(legend);
    p.drawText(box, Qt::AlignLeft | Qt::AlignVCenter, QStringLiteral("Faunapad"));
    p.restore();

    // A small badge with the model name.
    const QRectF badge(264, 50, 70, 13);
    // A radius of half the badge's height of 13 gives it fully round ends.
    drawRecess(p, badge, 6.5, tone::body.dark, 1.2);
    QFont small = labelFont(8, true);
    p.save();
    p.setFont(small);
    p.setPen(legend);
    // The bytes of this narrow literal are decoded as UTF-8, so the code must be compiled with
    // UTF-8 as its execution character set for the first letter to come out right.
    p.drawText(badge, Qt::AlignCenter, QString::fromUtf8("\u00df-1 BETA-ONE"));
    p.restore();
}

void drawTextScreen(QPainter &p)
{
    const QRectF glass = QRectF(layout::txtOutput).adjusted(-5, -5, 5, 5);
    drawScreenBezel(p, glass.adjusted(-9, -9, 9, 9), glass);
}

// A button's label is its command's name in the table of controls ("Topic", "Version").
QString labelOf(Control control)
{
    // Table text is read as Latin-1, so a label holding multi-byte UTF-8 would show wrong
    // characters.
    return QLatin1String(faunapad::controlRow(control).text);
}

void drawButtonGrid(QPainter &p)
{
    // The shared hollow is drawn before the keys so that they and their shadows stand in it.
    drawRecess(p, QRectF(264, 186, 188, 62), 7, tone::body.dark, 2.0);
    drawArrowKey(p, keyRect(layout::imgPrevImg), Arrow::Up);
    drawArrowKey(p, keyRect(layout::imgNextImg), Arrow::Down);
    drawArrowKey(p, keyRect(layout::imgPrevTopic), Arrow::Left);
    drawArrowKey(p, keyRect(layout::imgNextTopic), Arrow::Right);
    drawLabelledKey(p, keyRect(layout::imgListTopics), labelOf(Control::imgListTopics), 8);
    drawLabelledKey(p, keyRect(layout::imgChart), labelOf(Control::imgChart), 8);
    // The key and its label are drawn apart because drawLabelledKey offers neither the condensed
    // font nor a way to break the text. A label without a hyphen would stay on one line.
    drawKey(p, keyRect(layout::imgUpDate), 3.5);
    // The narrow key breaks its label after the hyphen.
    drawKeyLabel(p, keyRect(layout::imgUpDate),
                 labelOf(Control::imgUpDate).replace(QLatin1Char('-'), QStringLiteral("-\n")), 7,
                 true);
}

// Help and Version share one rocker-like bar split by a groove, because their click
// areas touch.
void drawHelpVersionBar(QPainter &p)
{
    const QRectF helpArea(layout::imgHelp);
    const QRectF versionArea(layout::imgVersion);
    const QRectF bar = helpArea.united(versionArea).adjusted(-2, -2, 2, 2);
    drawKey(p, bar, 6);
    // The half unit centres a one-unit line on a pixel column at scale 1, so it is not smeared
    // over two. The groove marks the left edge of the Version area, which must therefore lie to
    // the right of Help.
    const qreal grooveX = versionArea.left() + 0.5;
    p.save();
    p.setPen(QPen(tone::key.dark, 1.0));
    p.drawLine(QPointF(grooveX, bar.top() + 2), QPointF(grooveX, bar.bottom() - 2));
    p.setPen(QPen(QColor(255, 255, 255, 50), 1.0));
    p.drawLine(QPointF(grooveX + 1, bar.top() + 2), QPointF(grooveX + 1, bar.bottom() - 2));
    p.restore();
    // Each label gives up one unit on the groove's side, keeping it centred on what is visible of
    // its half.
    drawKeyLabel(p, helpArea.adjusted(0, 0, -1, 0), labelOf(Control::imgHelp), 9);
    drawKeyLabel(p, versionArea.adjusted(1, 0, 0, 0), labelOf(Control::imgVersion), 9);
}

void drawSearchButton(QPainter &p)
{
    const QRectF hotspot(layout::ImgSearch);
    // The well is 4 units larger than the button, enough to hold its shadow, which falls about 2.7
    // down.
    drawCircularWell(p, hotspot.center(), 23.5);
    drawRoundButton(p, hotspot.center(), 19.5, tone::searchOrange);
}

void drawKeywordPlate(QPainter &p)
{
    const QRectF box(layout::txtKeyword);
    drawPrintedText(p, QRectF(box.left(), box.top() - 17, 100, 9), QStringLiteral("KEYWORD"),
                    labelFont(7), Qt::AlignLeft | Qt::AlignVCenter);
    drawRecess(p, box.adjusted(-4, -4, 4, 4), 5, tone::body.dark, 2.0);
    p.fillRect(box, Qt::white);
}

void drawRightPanel(QPainter &p)
{
    // The shell comes first for the same reason as on the left; the later calls fill separate
    // places on it.
    drawPanel(p, rightPanel);
    drawWordmark(p);
    drawSpeakerHoles(p, QRectF(384, 18, 72, 40), 7, 4);
    drawTextScreen(p);
    drawButtonGrid(p);
    drawHelpVersionBar(p);
    drawSearchButton(p);
    drawKeywordPlate(p);
    drawPanelScrews(p, rightPanel);
}

} // namespace

QImage drawSkin(int scale)
{
    // The premultiplied format suits QPainter's blending of the many translucent layers; the
    // result is converted to plain ARGB32 on return.
    QImage image(layout::SkinSize * scale, QImage::Format_ARGB32_Premultiplied);
    image.fill(layout::Background);
    QPainter p(&image);
    p.scale(scale, scale);
    p.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing |
                     QPainter::SmoothPixmapTransform);
    // The hinge has to precede both panels, whose inner edges overlap it.
    drawHinge(p);
    drawLeftPanel(p);
    drawRightPanel(p);
    // Painting must be finished before the image is converted, so that the painter no longer holds
    // it.
    p.end();
    return image.convertToFormat(QImage::Format_ARGB32);
}

QImage drawLayoutPreview(const QImage &skin)
{
    QImage preview(layout::ClientSize, QImage::Format_ARGB32);
    preview.fill(layout::Background);
    QPainter p(&preview);
    // The skin is placed without scaling while the outlines use layout coordinates, so the two
    // line up only for a skin drawn at scale 1.
    p.drawImage(0, 0, skin);
    p.setPen(QPen(Qt::magenta, 1.0));
    p.setBrush(Qt::NoBrush);
    // Rows of the Command kind get no outline. A one-pixel pen makes drawRect cover one pixel more
    // than the rectangle's size, so one is taken off: a 20-wide area is outlined by exactly 20
    // columns.
    for (const ControlRow &row : faunapad::controlTable())
        if (row.kind != ControlKind::Command)
            p.drawRect(row.place.adjusted(0, 0, -1, -1));
    for (const QRect &box : {layout::txtOutput, layout::txtKeyword})
        p.drawRect(box.adjusted(0, 0, -1, -1));
    p.end();
    return preview;
}
