// The creature drawings: for each creature its figure, the card of its first picture and
// the scenes of its further pictures, composed from the toolkit and the scenery, and the
// table that ties the pictures to the creature's name and field note.

#include "tools/art/catalogue.h"
#include "tools/art/scenery.h"
#include "tools/art/toolkit.h"
#include "tools/mascot/glimmox.h"

#include <QPainter>

#include <cmath>

namespace art {

namespace {

using F = PictureFormat;

// The point given is the midpoint, and each eye sits half the gap to its side: a gap of 14 around
// (60, 70) puts them at x = 53 and x = 67. Callers that name no iris get the dark brown.
void pairOfEyes(QPainter &p, QPointF between, qreal gap, qreal r, QRgb iris = 0x3b2a20)
{
    eye(p, between - QPointF(gap / 2, 0), r, iris);
    eye(p, between + QPointF(gap / 2, 0), r, iris);
}

// Seven fixed strokes, each running 3 to the left and 7 down from its top, so the rain slants. The
// places do not vary between calls; a scene that wants denser rain moves the painter and calls
// this a second time.
void raindrops(QPainter &p, QRgb colour)
{
    // Saving and restoring keeps this pen from leaking into whatever the caller draws next.
    p.save();
    p.setPen(QPen(QColor::fromRgb(colour), 1.6, Qt::SolidLine, Qt::RoundCap));
    for (QPointF top : {QPointF(14, 12), QPointF(34, 30), QPointF(100, 14), QPointF(108, 44),
                        QPointF(20, 70), QPointF(90, 94), QPointF(50, 10)})
        p.drawLine(top, top + QPointF(-3, 7));
    p.restore();
}

// One radius serves both directions, so the corners are quarter circles. Returning a path instead
// of painting lets a caller cut the box first, as the crust in magmallowFigure() does.
QPainterPath roundedBox(QRectF box, qreal radius)
{
    QPainterPath path;
    path.addRoundedRect(box, radius, radius);
    return path;
}

// Soft see-through puffs: steam, breath, ink clouds.
void puffs(QPainter &p, std::initializer_list<Circle> circles, QColor colour)
{
    // Puffs are painted one by one, so where two of them overlap in a see-through colour the
    // overlap comes out denser.
    for (const Circle &puff : circles)
        paintFlat(p, ellipsePath(puff.centre, puff.r, puff.r), colour);
}

// The sleeper's "z z", drawn as ink strokes growing up and to the right.
void snoring(QPainter &p, QPointF start)
{
    // The letters measure 4, 5.5 and 7. From a start at (84, 40) the second begins at (90, 33) and
    // the third at (97.5, 24.5). The point has to be moved before the size grows, because the step
    // belongs to the letter just drawn.
    qreal size = 4;
    QPointF at = start;
    for (int i = 0; i < 3; ++i) {
        // The path starts at the letter's top left corner, so the three lines are the top bar, the
        // slant down to the left and the bottom bar.
        QPainterPath z(at);
        z.lineTo(at + QPointF(size, 0));
        z.lineTo(at + QPointF(0, size));
        z.lineTo(at + QPointF(size, size));
        inkLine(p, z, 1.4);
        at += QPointF(size + 2, -size - 3);
        size += 1.5;
    }
}

// The eggs in the second picture use this colour too, so the brood matches the wings.
constexpr QRgb AmberwingWings = 0xf2b33d;

// Painted from back to front: two wings first, then abdomen, thorax and head, and at last the
// other two wings and the legs. A shape moved up or down in this list changes what covers what,
// since call order is the only depth there is.
void amberwingFigure(QPainter &p)
{
    const Tone amber = glassy(tone(AmberwingWings), 190);
    const QPointF thorax(50, 58);
    wing(p, thorax, 46, 10, 62, amber);
    wing(p, thorax, 40, 9, 28, amber);
    // The six segments step right by 8.5 and down by 4.2 while they shrink, from radii 6.2 and 5
    // at (60, 63) to 3.7 and 3.25 at (102.5, 84). The last one is the tail end that
    // drawAmberwingSignals() lights up.
    for (int i = 0; i < 6; ++i) // the abdomen, segment by segment
        blob(p, QPointF(60 + i * 8.5, 63 + i * 4.2), 6.2 - i * 0.5, 5 - i * 0.35, tone(0xd9562b));
    blob(p, thorax, 10, 8, tone(0xc9482a));
    blob(p, QPointF(36, 54), 9, 8, tone(0xe36a33));
    eye(p, QPointF(31, 50), 5.5, 0x7a3b12, {-0.2, 0});
    // The near pair of wings starts from the same thorax point as the far pair, but is painted
    // after the body and so crosses in front of it.
    wing(p, thorax, 44, 10, 118, amber);
    wing(p, thorax, 36, 9, 150, amber);
    for (qreal x : {44.0, 52.0})
        bentLimb(p, QPointF(x, 64), QPointF(x - 3, 74), QPointF(x + 2, 80), 2.5, tone(0x5a2a1a));
}

void drawAmberwing(QPainter &p)
{
    discBackdrop(p, 0x8fcfe0, 0xd4f1f4);
    amberwingFigure(p);
}

void drawAmberwingEggs(QPainter &p)
{
    sunsetBackdrop(p, 0x6a7fc0, 0xf6c27a, 0x3f7f8f, 70);
    ripples(p, {QPointF(20, 82), QPointF(96, 110), QPointF(100, 80)});
    reeds(p, {8.0, 14.0, 106.0, 112.0}, 92, 46, 0x6f9a3a);
    paintShape(p, ellipsePath(QPointF(60, 98), 38, 10), tone(0x5aa845));
    inkLine(p, curvePath(QPointF(60, 98), QPointF(70, 100), QPointF(84, 104)), 1.2);
    // Seven eggs, 6 apart from x = 42 to x = 78, with the odd ones 2.5 higher. They lie on the pad
    // painted above, which reaches from x = 22 to x = 98 and has to come first.
    for (int i = 0; i < 7; ++i)
        egg(p, QPointF(42 + i * 6, 96 - (i % 2) * 2.5), 2.6, tone(AmberwingWings));
    // drawFigure() lays the first point, given in the figure's own coordinates, onto the second
    // point on the card, at the scale that follows: (58, 55) of the dragonfly lands on (66, 44) at
    // 0.6. The other scenes place their figures the same way.
    drawFigure(p, amberwingFigure, QPointF(58, 55), QPointF(66, 44), 0.6);
}

void drawAmberwingSignals(QPainter &p)
{
    nightBackdrop(p, 0x2a3a6a, 0xfff0b5);
    landBelow(p, 92, 0x1f3a4a);
    reeds(p, {6.0, 12.0, 110.0}, 104, 40, 0x3f5a3a);
    // The tail end in the figure's own coordinates. It has to follow amberwingFigure() when the
    // abdomen is moved, or the light leaves the tail.
    const QPointF tail(102, 84);
    // A Circle holds a place and a scale here, not a radius: the first flier sits at (36, 40) at a
    // scale of 0.42.
    for (const Circle &flier :
         {Circle{{36, 40}, 0.42}, Circle{{84, 58}, 0.36}, Circle{{54, 86}, 0.3}}) {
        // The mapping of drawFigure() worked by hand. Tail minus anchor is (44, 29); times 0.42
        // that is (18.48, 12.18), so the first flier's light belongs at (54.48, 52.18). The anchor
        // has to be the same one that is passed to drawFigure() below.
        const QPointF tip = flier.centre + (tail - QPointF(58, 55)) * flier.r;
        // The glow goes under the figure and the bright dot over it. The glow follows the flier's
        // size, 18 at a scale of 0.4 and 18.9 at 0.42, while the dot stays at 2.6 for near and far
        // fliers.
        glow(p, tip, 18 * flier.r / 0.4, 0xffd84a);
        drawFigure(p, amberwingFigure, QPointF(58, 55), flier.centre, flier.r);
        blob(p, tip, 2.6, 2.6, tone(0xfff3a6));
    }
}

// Used for the berries on the back, on the bush and by the bird, and also in
// drawMuddlewumpRipples(), so a change here reaches another creature's card.
constexpr QRgb BramblebackBerries = 0xd4304f;

void bramblebackFigure(QPainter &p)
{
    const QPointF body(58, 76);
    // The thorns are painted before the body, which then hides their roots. They run from 10 to
    // 175 degrees, over the back, where the quills of quillipFigure() go round the full 360.
    spikes(p, body, 34, 24, 10, 12, 10, 175, tone(0x3f8f3f));
    for (QPointF foot : {QPointF(38, 96), QPointF(50, 98), QPointF(68, 98), QPointF(80, 96)})
        blob(p, foot, 5, 3.5, tone(0x5b3a26));
    blob(p, body, 34, 24, tone(0x8f5b3a));
    blob(p, QPointF(84, 82), 14, 11, tone(0xeccaa0));
    beadEye(p, QPointF(98, 80), 3);
    eye(p, QPointF(80, 74), 4.5);
    cheek(p, QPointF(86, 86), 3.5);
    // The berries come last so that they lie on top of the thorns.
    for (QPointF berry : {QPointF(34, 46), QPointF(58, 40), QPointF(22, 66)})
        blob(p, berry, 4, 4, tone(BramblebackBerries));
}

// A typical first card: backdrop, shadow, figure at its own size. The shadow goes in before the
// figure, as painted later it would darken the feet.
void drawBrambleback(QPainter &p)
{
    horizonBackdrop(p, 0xf4e3bd, 0x7fae55, 94);
    groundShadow(p, QPointF(60, 99), 38);
    bramblebackFigure(p);
}

void drawBramblebackYoung(QPainter &p)
{
    sunsetBackdrop(p, 0x8a6fa8, 0xf4c890, 0x6a9a48, 84);
    // The four circles of the bush are joined to one path before painting, so they take one tone
    // together. The circles at x = 0 and x = 112 let the hedge run towards both sides of the card.
    paintShape(p, unitedCircles({{{0, 74}, 18}, {{26, 66}, 16}, {{50, 76}, 12}, {{112, 76}, 14}}),
               tone(0x3f7a3a));
    for (QPointF berry : {QPointF(12, 64), QPointF(30, 58), QPointF(108, 70)})
        blob(p, berry, 2.5, 2.5, tone(BramblebackBerries));
    // The test on x tells parent from young: the shadow at x = 42 gets the full 20, and those at
    // 84 and 106 get 10.
    for (QPointF at : {QPointF(42, 101), QPointF(84, 105), QPointF(106, 107)})
        groundShadow(p, at, 20 * (at.x() < 60 ? 1.0 : 0.5));
    // The anchor (60, 99) lies at foot level, so the three sizes 0.62, 0.34 and 0.28 can each be
    // set on the ground by giving the place of the feet.
    drawFigure(p, bramblebackFigure, QPointF(60, 99), QPointF(42, 101), 0.62);
    drawFigure(p, bramblebackFigure, QPointF(60, 99), QPointF(82, 105), 0.34);
    drawFigure(p, bramblebackFigure, QPointF(60, 99), QPointF(106, 107), 0.28);
}

void drawBramblebackSnack(QPainter &p)
{
    discBackdrop(p, 0xc8e0a8, 0xf4ecc8);
    // The anchor is near the middle of the animal. Its round body begins at y = 52 in the figure,
    // which comes to 80 - 8 * 1.35 = 69.2 here and leaves the upper part of the card to the bird.
    drawFigure(p, bramblebackFigure, QPointF(58, 60), QPointF(56, 80), 1.35);
    songbird(p, QPointF(60, 24), 0x5a8ad0);
    blob(p, QPointF(74, 28), 3, 3, tone(BramblebackBerries));
}

// The figure faces right. Tail and back fin go in before the body, whose edge covers their roots;
// the side fin comes after it and lies on the flank.
void bubblegillFigure(QPainter &p)
{
    const Tone coral = tone(0xf2877a);
    fin(p, QPointF(34, 62), 26, 32, 180, coral);
    fin(p, QPointF(56, 38), 16, 22, 100, tone(0xf5b25a));
    blob(p, QPointF(60, 62), 30, 26, coral);
    // The two stripes follow the body's height, y = 36 to 88: the left one runs from 40 to 84, the
    // other, nearer the middle where the body is taller, from 37 to 88.
    inkLine(p, curvePath(QPointF(46, 40), QPointF(38, 62), QPointF(46, 84)), 1.6);
    inkLine(p, curvePath(QPointF(56, 37), QPointF(48, 62), QPointF(56, 88)), 1.6);
    fin(p, QPointF(60, 72), 14, 12, 200, tone(0xf5b25a));
    eye(p, QPointF(74, 54), 8, 0x1d4f6e);
    paintFlat(p, ellipsePath(QPointF(88, 68), 4, 3.5), QColor(0x9c3b4a));
}

void drawBubblegill(QPainter &p)
{
    waterBackdrop(p, 0x4fc1c6, 0x1d6f86);
    bubblegillFigure(p);
    // The bubbles climb away from the mouth at (88, 68) and grow from 3 to 5 on the way. An alpha
    // of 120 lets the water show through them.
    for (Circle bubble : {Circle{{96, 52}, 3}, Circle{{102, 38}, 4}, Circle{{97, 22}, 5}})
        paintFlat(p, ellipsePath(bubble.centre, bubble.r, bubble.r), QColor(210, 245, 250, 120));
}

void drawBubblegillEggs(QPainter &p)
{
    waterBackdrop(p, 0x2f9fb0, 0x124a66);
    paintShape(p, ellipsePath(QPointF(60, 128), 84, 22), tone(0xe8d4a0));
    for (qreal angle : {70.0, 92.0, 118.0})
        leaf(p, QPointF(28, 112), 40, 7, angle, tone(0xe86a8a));
    const Tone jelly = glassy(tone(0xf7b0a6), 220);
    // Six eggs, each with a dark bead set 1 unit right of its middle, so that the unborn fish look
    // the way the grown figure does.
    for (QPointF at : {QPointF(20, 96), QPointF(28, 92), QPointF(36, 97), QPointF(24, 102),
                       QPointF(32, 103), QPointF(40, 104)}) {
        blob(p, at, 4, 4, jelly);
        beadEye(p, at + QPointF(1, 0), 1.1);
    }
    // A negative scale mirrors a figure. This one is drawn facing right, so at -0.62 the parent
    // looks left, towards the eggs.
    drawFigure(p, bubblegillFigure, QPointF(60, 62), QPointF(80, 54), -0.62);
}

void drawBubblegillBubble(QPainter &p)
{
    waterBackdrop(p, 0x4fc1c6, 0x1d6f86);
    paintShape(p, unitedCircles({{{10, 118}, 20}, {{34, 124}, 14}}), tone(0xe86a8a));
    // Four short lines, 5 apart from x = 6 to x = 21, and the long one after them lie on the
    // joined circles in the corner, so they have to be painted after that shape.
    for (int i = 0; i < 4; ++i)
        inkLine(
            p, curvePath(QPointF(6 + i * 5, 106), QPointF(7 + i * 5, 110), QPointF(6 + i * 5, 114)),
            1.4);
    inkLine(p, curvePath(QPointF(2, 112), QPointF(14, 110), QPointF(24, 106)), 1.4);
    // The anchor is the mouth, (88, 68) in the figure, which lands on (74, 56). The bubble can
    // then be placed against it: a circle of 16 around (98, 46) begins at x = 82, just to the
    // right of the lips.
    drawFigure(p, bubblegillFigure, QPointF(88, 68), QPointF(74, 56), 1.05);
    paintFlat(p, ellipsePath(QPointF(98, 46), 16, 16), QColor(210, 245, 250, 120));
    p.save();
    p.setPen(QPen(QColor(255, 255, 255, 220), 2, Qt::SolidLine, Qt::RoundCap));
    // drawArc() counts in sixteenths of a degree, hence the factor 16. The highlight starts at 100
    // degrees and runs 60 further counter-clockwise, which is along the bubble's upper left.
    p.drawArc(QRectF(86, 34, 18, 18), 100 * 16, 60 * 16);
    p.restore();
}

// The glow around the figure and the light of the campfire share this colour.
constexpr QRgb CinderpuffGlow = 0xff8a3d;

void cinderpuffFigure(QPainter &p)
{
    // The glow goes in first and reaches further than the smoke, so it stays visible as a rim: it
    // spans x = 12 to 108, the cloud only 24 to 99.
    glow(p, QPointF(60, 62), 48, CinderpuffGlow);
    // The flame stands behind the cloud. Its foot at y = 36 lies inside the top puff, which begins
    // at y = 29, and is covered when the puffs are painted.
    flame(p, QPointF(60, 36), 22, 16, 90);
    // Six puffs are joined to one path, so the tone runs over the cloud as a whole and the eyes
    // and mouth can be put on top afterwards.
    paintShape(p,
               unitedCircles({{{42, 64}, 17},
                              {{76, 62}, 19},
                              {{60, 48}, 19},
                              {{58, 72}, 20},
                              {{34, 52}, 10},
                              {{88, 48}, 11}}),
               tone(0x6e6a78));
    for (QPointF at : {QPointF(52, 60), QPointF(68, 60)})
        blob(p, at, 5, 5.5, tone(0xffa43c));
    smile(p, QPointF(60, 72), 6);
}

// The sparks come after the figure and lie below its lowest puff, which ends at y = 92, so they
// seem to fall out of it.
void drawCinderpuff(QPainter &p)
{
    nightBackdrop(p, 0x5b3b70, 0xffc88a);
    cinderpuffFigure(p);
    for (QPointF spark : {QPointF(44, 98), QPointF(66, 104), QPointF(80, 94), QPointF(54, 110)})
        blob(p, spark, 2.2, 2.2, tone(0xff7a2a));
}

void drawCinderpuffYoung(QPainter &p)
{
    nightBackdrop(p, 0x4a3060, 0xffc88a);
    landBelow(p, 86, 0x2e2426);
    // The cracks belong on the ground and so have to follow landBelow(), which would cover them;
    // the two figures hover above and come later.
    lavaCracks(p, {{QPointF(4, 100), QPointF(30, 96), QPointF(52, 106)},
                   {QPointF(70, 94), QPointF(90, 102), QPointF(118, 98)},
                   {QPointF(30, 116), QPointF(60, 112), QPointF(84, 118)}});
    drawFigure(p, cinderpuffFigure, QPointF(60, 60), QPointF(44, 50), 0.6);
    drawFigure(p, cinderpuffFigure, QPointF(60, 60), QPointF(90, 72), 0.34);
}

void drawCinderpuffCampfire(QPainter &p)
{
    nightBackdrop(p, 0x2a2a4a, 0xffe0b0);
    landBelow(p, 0x2e3a2a, 90);
    glow(p, QPointF(30, 92), 36, CinderpuffGlow);
    // Two crossed logs. The end point is the start turned by 180 degrees about (30, 102), so both
    // logs pass through that middle. The flame is painted after them and burns in front.
    for (qreal degrees : {20.0, 160.0})
        limb(p, polar(QPointF(30, 102), 14, degrees), polar(QPointF(30, 102), 14, degrees + 180), 5,
             tone(0x7a5432));
    flame(p, QPointF(30, 98), 24, 16, 90);
    drawFigure(p, cinderpuffFigure, QPointF(60, 60), QPointF(92, 58), 0.42);
    for (QPointF spark : {QPointF(38, 64), QPointF(26, 56), QPointF(44, 50)})
        blob(p, spark, 1.6, 1.6, tone(0xff7a2a));
}

// The stones in the burrow's ceiling share this colour with the ones on the head.
constexpr QRgb CobblesnoutCobbles = 0xbdb3a6;

void cobblesnoutFigure(QPainter &p)
{
    const Tone stone = tone(0x9a8f85);
    // The head is a circle from y = 38 to y = 86, of which the intersection keeps what lies above
    // 78. That flat edge is where the animal rises out of the ground.
    paintShape(p, ellipsePath(QPointF(56, 62), 24, 24).intersected(rectPath({0, 0, 121, 78})),
               stone);
    // The radius is stretched by 1.2 sideways: a cobble of 5 is painted 6 wide and 5 high,
    // measured from its middle.
    for (Circle cobble :
         {Circle{{46, 48}, 4}, Circle{{58, 44}, 5}, Circle{{68, 52}, 4}, Circle{{44, 62}, 3.5}})
        paintShape(p, ellipsePath(cobble.centre, cobble.r * 1.2, cobble.r),
                   tone(CobblesnoutCobbles));
    limb(p, QPointF(74, 64), QPointF(94, 60), 9, tone(0xe39a9a));
    blob(p, QPointF(97, 59), 5, 4.5, tone(0xc9606d));
    beadEye(p, QPointF(56, 56), 2.6);
    beadEye(p, QPointF(70, 58), 2.4);
    // The paws are centred on the cut edge at y = 78 and hide it where they lie. Each one gets two
    // claws, one left and one right of its middle.
    for (qreal x : {34.0, 74.0}) {
        blob(p, QPointF(x, 78), 9, 6, tone(0xd8b58a));
        inkLine(p, curvePath(QPointF(x - 5, 81), QPointF(x - 3, 86), QPointF(x - 1, 81)), 1.2);
        inkLine(p, curvePath(QPointF(x + 1, 81), QPointF(x + 3, 86), QPointF(x + 5, 81)), 1.2);
    }
}

void drawCobblesnout(QPainter &p)
{
    burrowBackdrop(p, 0xbfe3f0, 0x8b6a4a, 66);
    // The dark opening spans x = 22 to 94, wider than the paws, which reach from 25 to 83, so a
    // rim of shadow stays visible around the animal.
    paintFlat(p, ellipsePath(QPointF(58, 78), 36, 9), QColor(0x3b2a1e));
    cobblesnoutFigure(p);
}

void drawCobblesnoutBurrow(QPainter &p)
{
    chamberBackdrop(p, 0x8b6a4a, 0x3b2a1e, QRectF(8, 38, 105, 64));
    // The turf begins at x = -2 and y = -2, outside the card, so that its left and upper edges do
    // not show.
    paintShape(p, rectPath({-2, -2, 125, 14}), tone(0x7fae55));
    // Nine stones, 11 apart from x = 18 to x = 106, set along the chamber's upper edge at y = 38.
    // Their heights alternate between 40 and 42, which keeps the row uneven.
    for (int i = 0; i < 9; ++i)
        paintShape(p, ellipsePath(QPointF(18 + i * 11, 40 + (i % 2) * 2), 6, 4.5),
                   tone(CobblesnoutCobbles));
    // Both animals stand at y = 100 on the chamber's floor, 2 above its lower edge at 38 + 64 =
    // 102.
    drawFigure(p, cobblesnoutFigure, QPointF(60, 84), QPointF(48, 100), 0.7);
    drawFigure(p, cobblesnoutFigure, QPointF(60, 84), QPointF(94, 100), 0.38);
}

void drawCobblesnoutCeiling(QPainter &p)
{
    chamberBackdrop(p, 0x8b6a4a, 0x5a4430, QRectF(-10, 30, 141, 100));
    for (int i = 0; i < 8; ++i) {
        // The fifth stone, due at x = 68, is left out. The gap stays open above the loose stone
        // that is painted at (64, 54).
        if (i == 4)
            continue;
        paintShape(p, ellipsePath(QPointF(8 + i * 15, 34 + (i % 2) * 2), 8, 6),
                   tone(CobblesnoutCobbles));
    }
    // The tilt of 40 degrees raises the snout to the underside of the loose stone. The stone is
    // painted after the animal and so lies in front of the snout's tip.
    drawFigure(p, cobblesnoutFigure, QPointF(60, 84), QPointF(50, 104), 0.95, 40);
    paintShape(p, ellipsePath(QPointF(64, 54), 8, 6), tone(0xd8cfc2));
    motionLines(p, QPointF(64, 54), 12, 70, 2);
}

// The notes in the third picture take the colour of the near horn.
constexpr QRgb CraghornHorns = 0x6f80a6;

void craghornFigure(QPainter &p)
{
    const Tone wool = tone(0xece4d2);
    const Tone hoof = tone(0x4a4250);
    // The legs begin at y = 80, inside the wool, whose lowest circles end at y = 90. The wool is
    // painted next and covers the joints.
    for (qreal x : {38.0, 50.0, 66.0, 76.0})
        limb(p, QPointF(x, 80), QPointF(x, 104), 6, hoof);
    paintShape(p, unitedCircles({{{44, 76}, 14}, {{60, 72}, 15}, {{72, 78}, 12}}), wool);
    // The far horn, in the darker tone, is painted before the head and the near one after it,
    // which puts the head between the two.
    coil(p, QPointF(78, 52), 10, 6, 30, 300, tone(0x5d6e92));
    blob(p, QPointF(88, 58), 12, 11, wool);
    paintShape(p, unitedCircles({{{88, 70}, 4}, {{90, 75}, 3}}), wool);
    coil(p, QPointF(84, 48), 10, 7, 20, 300, tone(CraghornHorns));
    eye(p, QPointF(92, 56), 3.8, 0xc99a2e);
    beadEye(p, QPointF(98, 62), 1.6);
}

void drawCraghorn(QPainter &p)
{
    horizonBackdrop(p, 0xd5e2f4, 0x8a8e9e, 90);
    // Both peaks stand on y = 90, the height given to the backdrop. Changing one without the other
    // would leave them hanging or sunk in.
    paintShape(p, polygonPath({{0, 90}, {22, 58}, {40, 90}}), tone(0xa9b1c6));
    paintShape(p, polygonPath({{70, 90}, {100, 50}, {121, 78}, {121, 90}}), tone(0xa9b1c6));
    groundShadow(p, QPointF(60, 106), 32);
    craghornFigure(p);
}

void drawCraghornKid(QPainter &p)
{
    horizonBackdrop(p, 0xc5d6f0, 0x8a8e9e, 120);
    paintShape(p, polygonPath({{50, 121}, {90, 40}, {121, 70}, {121, 121}}), tone(0xa9b1c6));
    // The outline of the near cliff has two ledges, one from (0, 44) to (32, 40) and one from (50,
    // 68) to (84, 66). The animals are anchored by their hooves just below those edges, at (22,
    // 44) and (70, 69), so moving a ledge means moving its animal.
    paintShape(
        p, polygonPath({{0, 121}, {0, 44}, {32, 40}, {50, 68}, {84, 66}, {121, 104}, {121, 121}}),
        tone(0x7a7e8e));
    inkLine(p, curvePath(QPointF(12, 70), QPointF(20, 90), QPointF(14, 112)), 1.2);
    inkLine(p, curvePath(QPointF(60, 84), QPointF(70, 96), QPointF(66, 114)), 1.2);
    drawFigure(p, craghornFigure, QPointF(66, 104), QPointF(22, 44), 0.44);
    drawFigure(p, craghornFigure, QPointF(66, 104), QPointF(70, 69), 0.28);
}

void drawCraghornBells(QPainter &p)
{
    horizonBackdrop(p, 0xe0e8f8, 0x8a8e9e, 96);
    paintShape(p, polygonPath({{30, 96}, {60, 40}, {92, 96}}), tone(0xa9b1c6));
    groundShadow(p, QPointF(30, 106), 18);
    groundShadow(p, QPointF(92, 106), 18);
    // Equal scales of opposite sign give a mirrored pair on the same ground line, face to face.
    // The knock is drawn at x = 61, halfway between their anchors at 26 and 96.
    drawFigure(p, craghornFigure, QPointF(66, 104), QPointF(26, 106), 0.58);
    drawFigure(p, craghornFigure, QPointF(66, 104), QPointF(96, 106), -0.58);
    motionLines(p, QPointF(61, 74), 10, 90);
    note(p, QPointF(52, 28), 7, CraghornHorns);
    note(p, QPointF(70, 20), 6, CraghornHorns);
}

void drizzlefinFigure(QPainter &p)
{
    // One cubic with a control point above and one below makes the S of the body, from the tail at
    // (22, 86) to the neck at (92, 52). It is only a centre line: strokePath() turns it into a
    // shape 15 wide.
    QPainterPath spine(QPointF(22, 86));
    spine.cubicTo(QPointF(40, 50), QPointF(66, 100), QPointF(92, 52));
    // The cloud fins sit 12 above the listed points and are flattened to 0.8 of their width: the
    // first is centred at (36, 50) and measures 8 by 6.4. They come before the body, which covers
    // them where they meet.
    for (Circle puff : {Circle{{36, 62}, 8}, Circle{{62, 76}, 9}, Circle{{80, 58}, 7}})
        paintShape(p, ellipsePath(puff.centre - QPointF(0, 12), puff.r, puff.r * 0.8),
                   tone(0xf0f5fb));
    fin(p, QPointF(24, 86), 18, 20, 235, tone(0xf0f5fb));
    paintShape(p, strokePath(spine, 15), tone(0x3b7fd0));
    blob(p, QPointF(94, 48), 11, 10, tone(0x4a93e0));
    eye(p, QPointF(97, 45), 4.5, 0x173a66);
    smile(p, QPointF(99, 53), 3, 1.5);
}

// The rain is painted behind the fish, not over it, so no stroke crosses its face.
void drawDrizzlefin(QPainter &p)
{
    discBackdrop(p, 0x7d91b4, 0xb9c7de);
    raindrops(p, 0xe4efff);
    drizzlefinFigure(p);
}

void drawDrizzlefinPuddle(QPainter &p)
{
    sunsetBackdrop(p, 0x7d91b4, 0xf0c0a0, 0x6a7a5a, 72);
    puffs(p, {{{90, 20}, 10}, {{104, 16}, 8}, {{78, 24}, 7}}, QColor(240, 245, 251, 210));
    // The puddle is kept as a path because it is needed twice, once to be painted and once as the
    // clip for the water over the fish.
    const QPainterPath puddle = ellipsePath(QPointF(60, 96), 50, 15);
    paintShape(p, puddle, tone(0x9fb8d8));
    drawFigure(p, drizzlefinFigure, QPointF(60, 70), QPointF(60, 78), 0.58, 8);
    p.save();
    // The clip holds the wash inside the puddle. It starts at y = 94, so the fish below that line
    // is seen through water while its upper part and the ground around keep their colours.
    // restore() lifts the clip before the ripples are drawn.
    p.setClipPath(puddle);
    wash(p, QRectF(0, 94, CanvasSize, 30), QColor(0x9f, 0xb8, 0xd8, 190));
    p.restore();
    ripples(p, {QPointF(26, 100), QPointF(92, 102)});
}

void drawDrizzlefinShower(QPainter &p)
{
    discBackdrop(p, 0x5d6f94, 0x8a9cc0);
    raindrops(p, 0xe4efff);
    p.save();
    // The second set of drops is the first one moved by (10, 16) in a duller colour. restore()
    // undoes the move, so the houses are placed in card coordinates again.
    p.translate(10, 16);
    raindrops(p, 0xd0dcf4);
    p.restore();
    for (int i = 0; i < 4; ++i) {
        // Houses are 24 wide and 30 apart, a gap of 6. The roofs overhang by 3 on both sides and
        // so meet exactly: the first ends at x = 31, where the second begins. Their ridges
        // alternate between y = 88 and y = 84.
        const qreal x = 4 + i * 30;
        paintShape(p, rectPath({x, 100, 24, 24}), tone(0xd8c8b0));
        paintShape(p, polygonPath({{x - 3, 100}, {x + 12, 88 - (i % 2) * 4.0}, {x + 27, 100}}),
                   tone(0xb8473a));
    }
    // Two fish tilted in opposite directions, 12 and -6, the smaller one lower down near the
    // roofs.
    drawFigure(p, drizzlefinFigure, QPointF(60, 70), QPointF(46, 44), 0.5, 12);
    drawFigure(p, drizzlefinFigure, QPointF(60, 70), QPointF(90, 72), 0.32, -6);
}

// Also the colour of the four eggs beside the bellflower.
constexpr QRgb DuskMothBody = 0xe6d7bd;
// The notes in the third picture take this colour as well.
constexpr QRgb DuskMothEyeSpots = 0xf2c94c;

void duskMothFigure(QPainter &p)
{
    const Tone violet = tone(0x8d5ccc);
    const QPointF root(60, 58);
    // The darker pair at 215 and 325 degrees goes in first and the larger violet pair at 150 and
    // 30 overlaps it. The angles of a pair add up to 180, or 540, which makes them mirror images
    // about the upright.
    wing(p, root, 30, 16, 215, tone(0x6a45a6));
    wing(p, root, 30, 16, 325, tone(0x6a45a6));
    wing(p, root, 46, 22, 150, violet, false);
    wing(p, root, 46, 22, 30, violet, false);
    // The spots lie 26 to either side of the body's axis at x = 60, on the upper wings, and so
    // have to follow them.
    for (QPointF spot : {QPointF(34, 44), QPointF(86, 44)}) {
        blob(p, spot, 7, 7, tone(DuskMothEyeSpots));
        beadEye(p, spot, 3);
    }
    // Three circles joined to one furry trunk cover the point where the four wings meet; the head
    // and the antennae are put on after it.
    paintShape(p, unitedCircles({{{60, 54}, 7}, {{60, 64}, 7}, {{60, 74}, 6}}), tone(DuskMothBody));
    blob(p, QPointF(60, 44), 7, 6.5, tone(DuskMothBody));
    beadEye(p, QPointF(56, 43), 1.8);
    beadEye(p, QPointF(64, 43), 1.8);
    antenna(p, QPointF(57, 38), QPointF(44, 24), DuskMothBody);
    antenna(p, QPointF(63, 38), QPointF(76, 24), DuskMothBody);
}

void drawDuskMoth(QPainter &p)
{
    nightBackdrop(p, 0x2e2a5c, 0xfff0b5);
    duskMothFigure(p);
}

void drawDuskMothBellflower(QPainter &p)
{
    sunsetBackdrop(p, 0x2e2a5c, 0xe89a8a, 0x3a4a3a, 98);
    inkLine(p, curvePath(QPointF(30, 121), QPointF(24, 60), QPointF(52, 30)), 2);
    for (QPointF bell : {QPointF(26, 62), QPointF(38, 40), QPointF(54, 32)}) {
        // The bell is drawn relative to its top: down the left side to (-8, 14), across the arched
        // lip to (8, 14), and up the right side with mirrored control points. The last curve ends
        // where the path began, so the outline is closed without a further call.
        QPainterPath cup(bell);
        cup.cubicTo(bell + QPointF(-8, 2), bell + QPointF(-6, 10), bell + QPointF(-8, 14));
        cup.quadTo(bell + QPointF(0, 11), bell + QPointF(8, 14));
        cup.cubicTo(bell + QPointF(6, 10), bell + QPointF(8, 2), bell);
        paintShape(p, cup, tone(0x7a7ad8));
        blob(p, bell + QPointF(0, 16), 1.8, 2.2, glassy(tone(0xdff4ff), 200));
    }
    leaf(p, QPointF(28, 92), 26, 8, 20, tone(0x4f7a3a));
    // The eggs stand in a straight row, 5 apart from x = 36 to x = 51.
    for (int i = 0; i < 4; ++i)
        egg(p, QPointF(36 + i * 5, 98), 2, tone(DuskMothBody));
    drawFigure(p, duskMothFigure, QPointF(60, 58), QPointF(82, 58), 0.56);
}

void drawDuskMothFirstStar(QPainter &p)
{
    sunsetBackdrop(p, 0x3a3070, 0xd88aa0, 0x2e3a2e, 104);
    // The star is a glow with a sparkle in its middle, both at (92, 22), so moving it means
    // changing two places.
    glow(p, QPointF(92, 22), 16, 0xfff8d0);
    sparkle(p, QPointF(92, 22), 8);
    drawFigure(p, duskMothFigure, QPointF(60, 58), QPointF(46, 66), 0.62);
    note(p, QPointF(74, 44), 6, DuskMothEyeSpots);
    note(p, QPointF(82, 56), 5, DuskMothEyeSpots);
}

// This colour and the one below are also used for the shells and speckles of the clutch, which
// ties the eggs to the parent.
constexpr QRgb EmberlingScales = 0xd8432f;
constexpr QRgb EmberlingSpots = 0xffcf4a;

void emberlingFigure(QPainter &p)
{
    const Tone scales = tone(EmberlingScales);
    // The tail leaves the body to the left and turns upwards to (18, 62). The flame's foot sits at
    // (18, 60), on that tip, and has to be moved along with it.
    QPainterPath tail(QPointF(42, 82));
    tail.quadTo(QPointF(18, 86), QPointF(18, 62));
    paintShape(p, strokePath(tail, 8), scales);
    flame(p, QPointF(18, 60), 20, 14, 95);
    // Each pass draws two legs whose knees bend apart, one from x and one from x + 6, with both
    // feet at y = 96. The body is painted afterwards and hides the hips.
    for (qreal x : {42.0, 70.0}) {
        bentLimb(p, QPointF(x, 82), QPointF(x - 5, 90), QPointF(x - 2, 96), 5, scales);
        bentLimb(p, QPointF(x + 6, 84), QPointF(x + 10, 91), QPointF(x + 8, 96), 5, scales);
    }
    blob(p, QPointF(58, 80), 22, 11, scales);
    for (QPointF spot : {QPointF(50, 74), QPointF(60, 72), QPointF(70, 75)})
        blob(p, spot, 2.5, 2, tone(EmberlingSpots));
    blob(p, QPointF(84, 72), 13, 10, scales);
    eye(p, QPointF(86, 68), 5, 0xe8a317);
    smile(p, QPointF(92, 77), 4, 1.5);
}

void drawEmberling(QPainter &p)
{
    horizonBackdrop(p, 0xf7c592, 0x6b3b2e, 92);
    groundShadow(p, QPointF(58, 98), 34);
    emberlingFigure(p);
}

void drawEmberlingClutch(QPainter &p)
{
    nightBackdrop(p, 0x3a2a48, 0xffd8a0);
    landBelow(p, 84, 0x4a2a26);
    glow(p, QPointF(44, 100), 30, 0xff8a3d);
    // The stones go down before the eggs, and like other stones in these scenes they are 1.3 times
    // as wide as high: a radius of 8 gives 10.4 by 8.
    for (Circle stone : {Circle{{16, 104}, 8}, Circle{{70, 106}, 7}, Circle{{30, 112}, 6}})
        paintShape(p, ellipsePath(stone.centre, stone.r * 1.3, stone.r), tone(0x5a4a48));
    for (QPointF at : {QPointF(34, 100), QPointF(46, 98), QPointF(56, 102)})
        egg(p, at, 6, tone(EmberlingScales), EmberlingSpots);
    flame(p, QPointF(46, 90), 9, 6, 90);
    // Mirrored by the negative scale, the parent on the right looks back at the clutch.
    drawFigure(p, emberlingFigure, QPointF(58, 96), QPointF(94, 92), -0.42);
}

void drawEmberlingLantern(QPainter &p)
{
    nightBackdrop(p, 0x2a2040, 0xffd8a0);
    landBelow(p, 88, 0x3a2a26);
    glow(p, QPointF(78, 72), 40, 0xffa43c);
    // Mirroring puts the tail on the right. Its flame, at (18, 60) in the figure, comes out at 48
    // + 40 * 0.7 = 76 and 100 - 36 * 0.7 = 74.8. The wide glow painted before it, around (78, 72),
    // is placed to match.
    drawFigure(p, emberlingFigure, QPointF(58, 96), QPointF(48, 100), -0.7);
    for (int i = 0; i < 3; ++i) {
        // Three beetles in a line, 12 apart and each 3 higher than the last, from (84, 108) to
        // (108, 102). Their heads sit 6 to the left, so they walk towards the light; the seam is
        // drawn last because the wing cases would cover it.
        const QPointF beetle(84 + i * 12, 108 - i * 3);
        glow(p, beetle, 10, 0xffa43c);
        blob(p, beetle + QPointF(-6, 0), 3, 2.6, tone(0x2a3a5a));
        blob(p, beetle, 6, 4.5, tone(0x5a9ad0));
        inkLine(
            p,
            curvePath(beetle + QPointF(0, -4.5), beetle + QPointF(1, 0), beetle + QPointF(0, 4.5)),
            1.0);
    }
}

void fernwickFigure(QPainter &p)
{
    const Tone frond = tone(0x5fae4a);
    // Five fronds fan out, 25 degrees apart and mirrored about the upright. The middle one gets
    // the lighter green; the exact comparison works because the angle is the very literal from the
    // list.
    for (qreal angle : {40.0, 65.0, 90.0, 115.0, 140.0})
        leaf(p, QPointF(60, 44), 34, 9, angle, angle == 90.0 ? tone(0x8cc95a) : frond);
    leaf(p, QPointF(50, 70), 24, 6, 200, frond);
    leaf(p, QPointF(70, 70), 24, 6, 340, frond);
    // The roots spread away from x = 60. For x = 54 the offset is -6, so the line bends at 45 and
    // ends at 40.8; for x = 66 it mirrors that at 75 and 79.2. They start at y = 92, inside the
    // trunk, which is painted next and reaches down to 96.
    for (qreal x : {54.0, 66.0})
        inkLine(p,
                curvePath(QPointF(x, 92), QPointF(x + (x - 60) * 1.5, 100),
                          QPointF(x + (x - 60) * 2.2, 101)),
                2.2);
    paintShape(p, ellipsePath(QPointF(60, 70), 12, 26), tone(0x8a6a3f));
    pairOfEyes(p, QPointF(60, 60), 11, 4.2, 0x2f6b2a);
    smile(p, QPointF(60, 70), 3.5, 1.5);
}

void drawFernwick(QPainter &p)
{
    horizonBackdrop(p, 0xdff0d6, 0x4f7a3a, 98);
    groundShadow(p, QPointF(60, 102), 22);
    fernwickFigure(p);
}

void drawFernwickSapling(QPainter &p)
{
    horizonBackdrop(p, 0xf6e6c8, 0x4f7a3a, 96);
    // The trunks begin at y = -4, above the card, so their upper ends are not seen. The crowns
    // come after them and cover the part where trunk and leaves meet.
    for (qreal x : {4.0, 110.0})
        paintShape(p, rectPath({x, -4, 12, 104}), tone(0x6a5030));
    paintShape(p, unitedCircles({{{6, 6}, 18}, {{30, -2}, 14}, {{110, 4}, 20}, {{90, -4}, 12}}),
               tone(0x3f7a32));
    groundShadow(p, QPointF(46, 106), 18);
    groundShadow(p, QPointF(88, 108), 10);
    drawFigure(p, fernwickFigure, QPointF(60, 101), QPointF(46, 105), 0.72);
    drawFigure(p, fernwickFigure, QPointF(60, 101), QPointF(88, 108), 0.4);
}

// A picture within the picture: the creature stands in a printed photograph of a wood that lies on
// a wooden surface.
void drawFernwickPhotograph(QPainter &p)
{
    fillWood(p);
    p.save();
    // From here on the print is drawn around its own origin. The shift puts that origin at (60,
    // 58) and the turn of -7 degrees tilts paper, scene and clip together.
    p.translate(60, 58);
    p.rotate(-7);
    const QRectF print(-46, -44, 92, 96);
    // The scene leaves a border of 6 on three sides and 16 at the bottom, as on an instant
    // photograph: the print spans y = -44 to 52, the scene -38 to 36.
    const QRectF scene = print.adjusted(6, 6, -6, -16);
    groundShadow(p, QPointF(4, 52), 44);
    paintFlat(p, rectPath(print), QColor(0xfbf8f0));
    // The clip ends everything at the scene's border: the trunks that start at y = -40, the crowns
    // and the ground that runs down to y = 50. The paper is painted before it, as its border would
    // otherwise be cut away.
    p.setClipRect(scene);
    p.fillRect(scene, QColor(0xdff0d6));
    p.fillRect(QRectF(scene.left(), 20, scene.width(), 30), QColor(0x4f7a3a));
    for (qreal x : {-34.0, 24.0})
        paintShape(p, rectPath({x, -40, 9, 62}), tone(0x6a5030));
    paintShape(p, unitedCircles({{{-30, -34}, 14}, {{28, -36}, 16}}), tone(0x3f7a32));
    // At 0.36, between two trunks in the same wood colours, the figure is easy to overlook. It has
    // to be drawn before restore(), while the tilt and the clip still hold.
    drawFigure(p, fernwickFigure, QPointF(60, 101), QPointF(-4, 24), 0.36);
    p.restore();
}

void fizzletoadFigure(QPainter &p)
{
    const Tone skin = tone(0x3aa39a);
    blob(p, QPointF(60, 80), 34, 20, skin);
    // The body's top is at y = 60; the two bumps reach up to 48 and carry the eyes above it.
    blob(p, QPointF(46, 58), 10, 10, skin);
    blob(p, QPointF(74, 58), 10, 10, skin);
    eye(p, QPointF(46, 57), 6, 0xd99a1f);
    eye(p, QPointF(74, 57), 6, 0xd99a1f);
    smile(p, QPointF(60, 78), 12, 2.5);
    for (qreal x : {34.0, 86.0})
        blob(p, QPointF(x, 80), 7, 6, tone(0xf4cb34));
    // The two sparks stand outside the cheeks at x = 20 and x = 100, with angles of 70 and 110
    // that mirror each other about the upright.
    bolt(p, QPointF(20, 66), 14, 70);
    bolt(p, QPointF(100, 66), 14, 110);
    for (qreal x : {42.0, 78.0})
        foot(p, QPointF(x, 97), 5, skin);
}

void drawFizzletoad(QPainter &p)
{
    horizonBackdrop(p, 0xfbe7a4, 0x4a8fb2, 84);
    paintShape(p, ellipsePath(QPointF(60, 98), 46, 12), tone(0x5aa845));
    fizzletoadFigure(p);
}

void drawFizzletoadSpawn(QPainter &p)
{
    horizonBackdrop(p, 0xfbe7a4, 0x2f7f9c, 46);
    // The water begins at y = 46 and the wash darkens it from the same line. The pad, the toad,
    // the spawn and the bolts are painted later and keep their full colours.
    wash(p, QRectF(0, 46, CanvasSize, 75), QColor(0x10, 0x40, 0x5a, 90));
    reeds(p, {8.0, 14.0}, 46, 30, 0x7fb04a);
    paintShape(p, ellipsePath(QPointF(72, 47), 30, 5), tone(0x5aa845));
    drawFigure(p, fizzletoadFigure, QPointF(60, 100), QPointF(72, 49), 0.42);
    const Tone jelly = glassy(tone(0xcfe8e0), 200);
    for (QPointF at : {QPointF(36, 84), QPointF(46, 80), QPointF(42, 92), QPointF(54, 88),
                       QPointF(30, 94), QPointF(50, 98), QPointF(60, 96)}) {
        blob(p, at, 5, 5, jelly);
        beadEye(p, at, 1.6);
    }
    bolt(p, QPointF(70, 84), 8, 60);
    bolt(p, QPointF(24, 80), 7, 120);
}

void drawFizzletoadChorus(QPainter &p)
{
    nightBackdrop(p, 0x1f2a50, 0xfff3c4);
    landBelow(p, 62, 0x1f4a5a);
    for (const Circle &singer :
         {Circle{{22, 76}, 0.18}, Circle{{60, 72}, 0.16}, Circle{{98, 78}, 0.2},
          Circle{{38, 98}, 0.26}, Circle{{86, 104}, 0.3}}) {
        // Pad, glow and figure derive from the one scale. The nearest singer, 0.3, gets a pad of
        // 19.2 by 4.2 and a glow of 15 centred 5.4 above its feet. The smaller ones, higher up and
        // further off, come first in the list, so the nearer ones may overlap them.
        paintShape(p, ellipsePath(singer.centre, 64 * singer.r, 14 * singer.r), tone(0x3f7a3a));
        glow(p, singer.centre - QPointF(0, 18 * singer.r), 50 * singer.r, 0xfff27a);
        drawFigure(p, fizzletoadFigure, QPointF(60, 100), singer.centre, singer.r);
    }
    for (QPointF twinkle : {QPointF(10, 66), QPointF(44, 64), QPointF(80, 66), QPointF(112, 64),
                            QPointF(64, 88), QPointF(14, 110)})
        sparkle(p, twinkle, 2.5, 0xfff27a);
}

// The device's mascot comes from the shared mascot drawing, so this card shows the same
// creature as the title card and the window icons.
void drawGlimmox(QPainter &p)
{
    nightBackdrop(p, 0x30407a, 0xfff3c4);
    paintShape(p, ellipsePath(QPointF(60, 120), 78, 26), tone(0x3d8a5e));
    groundShadow(p, QPointF(60, 96), 26);
    // The mascot takes a point and a size instead of going through drawFigure(), so a scene that
    // needs several of them passes a size for each.
    mascot::drawGlimmox(p, QPointF(60, 64), 28);
    for (Circle star : {Circle{{18, 36}, 5}, Circle{{102, 56}, 4}, Circle{{22, 84}, 3.5},
                        Circle{{98, 88}, 3}, Circle{{82, 24}, 2.5}})
        sparkle(p, star.centre, star.r);
}

void drawGlimmoxFamily(QPainter &p)
{
    sunsetBackdrop(p, 0x6a78c0, 0xf8d0b0, 0x3d8a5e, 92);
    paintShape(p, ellipsePath(QPointF(60, 130), 86, 40), tone(0x3d8a5e));
    // The shadows are set by hand about one size below each body: 72 + 22 = 94 for the largest,
    // and 98 and 101 for the small ones at 88 and 93 with sizes 11 and 9.
    groundShadow(p, QPointF(46, 94), 20);
    groundShadow(p, QPointF(86, 98), 11);
    groundShadow(p, QPointF(106, 101), 9);
    mascot::drawGlimmox(p, QPointF(46, 72), 22);
    mascot::drawGlimmox(p, QPointF(86, 88), 11);
    mascot::drawGlimmox(p, QPointF(106, 93), 9);
}

void drawGlimmoxHuddle(QPainter &p)
{
    nightBackdrop(p, 0x1c2450, 0xfff3c4);
    paintShape(p, ellipsePath(QPointF(60, 134), 90, 42), tone(0x2d6a4a));
    glow(p, QPointF(60, 70), 54, 0x9ff0d8);
    // Later ones lie over earlier ones, so the list builds the heap from the ground: three at the
    // bottom, two above them and one on top. The glow behind them is wider than the heap and joins
    // them to one ball of light.
    for (const Circle &kit : {Circle{{42, 80}, 11}, Circle{{78, 80}, 11}, Circle{{60, 84}, 11},
                              Circle{{48, 62}, 11}, Circle{{72, 62}, 11}, Circle{{60, 48}, 10}})
        mascot::drawGlimmox(p, kit.centre, kit.r);
    for (QPointF snow : {QPointF(14, 50), QPointF(104, 40), QPointF(20, 84), QPointF(100, 86)})
        sparkle(p, snow, 3, 0xffffff);
}

constexpr QRgb GrumblestoneRock = 0x8d7a66;

void grumblestoneFigure(QPainter &p)
{
    const Tone rock = tone(GrumblestoneRock);
    // Feet and arms are painted before the boulder, which covers their inner ends: the arms start
    // at x = 30 and x = 90, just inside its outline.
    blob(p, QPointF(42, 100), 9, 6, rock);
    blob(p, QPointF(78, 100), 9, 6, rock);
    limb(p, QPointF(30, 70), QPointF(20, 86), 8, rock);
    limb(p, QPointF(90, 70), QPointF(100, 86), 8, rock);
    paintShape(
        p,
        polygonPath(
            {{34, 46}, {52, 32}, {76, 34}, {92, 52}, {94, 82}, {78, 98}, {42, 98}, {26, 80}}),
        rock);
    paintShape(p, unitedCircles({{{46, 38}, 6}, {{56, 34}, 7}, {{66, 36}, 5}}), tone(0x6e9a4a));
    beadEye(p, QPointF(50, 62), 3.5);
    beadEye(p, QPointF(72, 62), 3.5);
    // The brows drop from y = 52 on the outside to 56 near the middle. Together with a mouth that
    // is higher in its middle, 75 against 80 at the corners, they make the frown.
    inkLine(p, curvePath(QPointF(42, 52), QPointF(50, 56), QPointF(56, 56)), 2.4);
    inkLine(p, curvePath(QPointF(80, 52), QPointF(72, 56), QPointF(66, 56)), 2.4);
    inkLine(p, curvePath(QPointF(52, 80), QPointF(61, 75), QPointF(70, 80)), 2.0);
    inkLine(p, curvePath(QPointF(80, 70), QPointF(86, 78), QPointF(84, 88)), 1.2);
}

void drawGrumblestone(QPainter &p)
{
    horizonBackdrop(p, 0xcfe0e6, 0xa8987a, 94);
    groundShadow(p, QPointF(60, 102), 36);
    grumblestoneFigure(p);
}

void drawGrumblestonePebble(QPainter &p)
{
    horizonBackdrop(p, 0xd8e4ee, 0xa8987a, 121);
    // The slope falls 46 over a width of 125, or 0.368 per unit. Under the parent at x = 40 its
    // edge is at about y = 71.5 and under the young one at x = 92 at about 90.6; both are anchored
    // some 7 lower, so their feet rest on the ground and not on its rim.
    paintShape(p, polygonPath({{-2, 56}, {123, 102}, {123, 123}, {-2, 123}}), tone(0xa8987a));
    for (Circle pebble : {Circle{{12, 80}, 3}, Circle{{70, 110}, 3.5}, Circle{{104, 114}, 2.5},
                          Circle{{24, 104}, 4}, Circle{{50, 96}, 2.5}})
        paintShape(p, ellipsePath(pebble.centre, pebble.r * 1.3, pebble.r), tone(GrumblestoneRock));
    drawFigure(p, grumblestoneFigure, QPointF(60, 106), QPointF(40, 78), 0.58);
    drawFigure(p, grumblestoneFigure, QPointF(60, 106), QPointF(92, 98), 0.3);
}

void drawGrumblestoneTumble(QPainter &p)
{
    horizonBackdrop(p, 0xd8e4ee, 0xa8987a, 121);
    paintShape(p, polygonPath({{-2, 40}, {123, 110}, {123, 123}, {-2, 123}}), tone(0xa8987a));
    puffs(p, {{{20, 52}, 5}, {{30, 56}, 4}, {{12, 48}, 3}}, QColor(0xe8, 0xdc, 0xc4, 200));
    // Each mark is an arch that starts at the point of a bounce and comes down 14 further right,
    // leading towards the boulder.
    for (QPointF bounce : {QPointF(28, 56), QPointF(48, 66)})
        inkLine(p, curvePath(bounce, bounce + QPointF(6, -10), bounce + QPointF(14, 4)), 1.2);
    // The anchor is near the middle of the boulder and not at its feet, so the tilt of -40 turns
    // it about itself as it rolls.
    drawFigure(p, grumblestoneFigure, QPointF(60, 70), QPointF(76, 66), 0.62, -40);
    motionLines(p, QPointF(76, 66), 30, 150);
}

// The blossoms of the orchard repeat the petal colour.
constexpr QRgb HoneydriftPetals = 0xf59ac0;

void honeydriftFigure(QPainter &p)
{
    const Tone petal = tone(HoneydriftPetals);
    for (qreal angle : {20.0, 70.0, 110.0, 160.0})
        leaf(p, QPointF(60, 38), 26, 9, angle, petal);
    // Two cubics with control points 24 and 28 to either side of x = 60 make a symmetrical drop,
    // pointed at the top and round at the bottom. The petals are painted before it, so it covers
    // their roots.
    QPainterPath drop(QPointF(60, 36));
    drop.cubicTo(QPointF(84, 56), QPointF(88, 92), QPointF(60, 92));
    drop.cubicTo(QPointF(32, 92), QPointF(36, 56), QPointF(60, 36));
    paintShape(p, drop, tone(0xf0a623));
    pairOfEyes(p, QPointF(60, 70), 14, 4.5, 0x8a4b0c);
    smile(p, QPointF(60, 80), 4, 1.5);
    cheek(p, QPointF(48, 78), 3);
    cheek(p, QPointF(72, 78), 3);
    // The falling bead is a path of its own that begins at y = 98, 6 below the drop's lowest point
    // at 92.
    QPainterPath drip(QPointF(60, 98));
    drip.quadTo(QPointF(66, 106), QPointF(60, 108));
    drip.quadTo(QPointF(54, 106), QPointF(60, 98));
    paintShape(p, drip, tone(0xf0a623));
}

void drawHoneydrift(QPainter &p)
{
    discBackdrop(p, 0xbfe6c8, 0xeaf7d6);
    honeydriftFigure(p);
}

void drawHoneydriftOrchard(QPainter &p)
{
    horizonBackdrop(p, 0xfbeec8, 0x8ab85a, 100);
    limb(p, QPointF(22, 108), QPointF(22, 56), 9, tone(0x7a5432));
    paintShape(p, unitedCircles({{{10, 44}, 16}, {{30, 36}, 16}, {{24, 56}, 12}, {{42, 52}, 10}}),
               tone(0x6aa84a));
    for (QPointF blossom : {QPointF(12, 38), QPointF(32, 30), QPointF(40, 50), QPointF(22, 52)})
        blob(p, blossom, 2.6, 2.6, tone(HoneydriftPetals));
    // Five bees climb from (58, 100) to (102, 64), 11 right and 9 up each time, with the odd ones
    // 4 lower: the second is at (69, 95). The line leads up towards the creature, which is painted
    // after them.
    for (int i = 0; i < 5; ++i)
        bee(p, QPointF(58 + i * 11, 100 - i * 9 + (i % 2) * 4));
    drawFigure(p, honeydriftFigure, QPointF(60, 64), QPointF(84, 40), 0.5);
}

void drawHoneydriftGift(QPainter &p)
{
    discBackdrop(p, 0xf4d6e2, 0xfff1f5);
    drawFigure(p, honeydriftFigure, QPointF(60, 70), QPointF(58, 56), 1.25);
    // Six petals 60 degrees apart make the flower, and the yellow middle is painted after them to
    // cover the point where they meet.
    for (qreal angle : {30.0, 90.0, 150.0, 210.0, 270.0, 330.0})
        leaf(p, QPointF(60, 112), 12, 6, angle, tone(0xf6efdf));
    blob(p, QPointF(60, 112), 4, 4, tone(0xf2c531));
    bee(p, QPointF(86, 104));
    bee(p, QPointF(30, 100));
}

// The unborn squid in their capsules take this colour too.
constexpr QRgb InkletSkin = 0xb55fa9;

void inkletFigure(QPainter &p)
{
    const Tone skin = tone(InkletSkin);
    const QPointF hem(60, 70);
    // Six arms start 7.2 apart between x = 42 and x = 78. The sign of the sway alternates, and the
    // two control points lie on opposite sides, so each arm is an S and neighbours curl in
    // opposite directions: the first runs from 42 to 38, the second from 49.2 to 53.2.
    for (int i = 0; i < 6; ++i) {
        const qreal x = 42 + i * 7.2;
        const qreal sway = (i % 2 == 0 ? -1 : 1) * 8;
        QPainterPath arm(QPointF(x, 66));
        arm.cubicTo(QPointF(x + sway, 84), QPointF(x - sway, 96), QPointF(x + sway * 0.5, 106));
        paintShape(p, strokePath(arm, 5.5), skin);
    }
    QPainterPath mantle(QPointF(40, 72));
    mantle.cubicTo(QPointF(34, 40), QPointF(48, 18), QPointF(60, 14));
    mantle.cubicTo(QPointF(72, 18), QPointF(86, 40), QPointF(80, 72));
    mantle.closeSubpath();
    fin(p, QPointF(54, 22), 16, 12, 160, skin);
    fin(p, QPointF(66, 22), 16, 12, 20, skin);
    // The mantle reaches down to y = 72 and covers the arms' upper ends at y = 66 and the roots of
    // the two top fins, so it has to come after them.
    paintShape(p, mantle, skin);
    pairOfEyes(p, hem - QPointF(0, 14), 16, 6, 0x25305e);
    smile(p, hem - QPointF(0, 4), 3, 1.2);
}

void drawInklet(QPainter &p)
{
    waterBackdrop(p, 0x1f6f8b, 0x0c3450);
    // The cloud of ink lies beside the animal and is painted before it, so the arms pass in front.
    paintShape(p, unitedCircles({{{90, 92}, 10}, {{100, 100}, 8}, {{84, 104}, 7}}), tone(0x232040));
    inkletFigure(p);
}

void drawInkletEggs(QPainter &p)
{
    waterBackdrop(p, 0x1f6f8b, 0x0c3450);
    paintShape(p, unitedCircles({{{16, 116}, 24}, {{48, 124}, 18}}), tone(0x4a4a5a));
    const Tone capsule = glassy(tone(0xe8c8e8), 200);
    // Each stalk has its own lean and height: the top moves from 4 right to 4 left of the base
    // across the row, so the stalks lean together, and rises by 22, 28 or 34 in turn.
    for (int i = 0; i < 5; ++i) {
        const QPointF base(10 + i * 9, 96 + (i % 2) * 4);
        const QPointF top = base + QPointF(4 - i * 2, -22 - (i % 3) * 6);
        inkLine(p, curvePath(base, base + QPointF(-3, -10), top), 1.2);
        blob(p, top, 4, 6, capsule);
        blob(p, top + QPointF(0, 1), 1.6, 1.6, tone(InkletSkin));
    }
    drawFigure(p, inkletFigure, QPointF(60, 60), QPointF(88, 56), 0.55);
}

void drawInkletDecoy(QPainter &p)
{
    waterBackdrop(p, 0x1f6f8b, 0x0c3450);
    // drawSilhouette() takes the figure, its anchor, place and scale like drawFigure(), plus one
    // colour, so the ink has the animal's own outline. It is shown at 0.95 while the real squid
    // below it is only 0.3.
    drawSilhouette(p, inkletFigure, QPointF(60, 60), QPointF(54, 56), 0.95,
                   QColor(0x23, 0x20, 0x40, 225));
    for (QPointF at : {QPointF(46, 42), QPointF(62, 42)})
        blob(p, at, 4, 4, tone(0x5a5a8a));
    drawFigure(p, inkletFigure, QPointF(60, 60), QPointF(98, 96), 0.3);
    fin(p, QPointF(14, 100), 8, 8, 200, tone(0xf2b33d));
    blob(p, QPointF(20, 100), 8, 5, tone(0xf2b33d));
    eye(p, QPointF(24, 98), 2.6);
}

void junipodFigure(QPainter &p)
{
    const Tone leg = tone(0x4b3427);
    // Of the eight legs four are painted here, behind the body, and four after it. The near ones
    // start 4 further right and bend the other way, which keeps the two rows apart.
    for (int i = 0; i < 4; ++i) {
        const qreal x = 42 + i * 12;
        bentLimb(p, QPointF(x, 74), QPointF(x - 10, 80), QPointF(x - 14, 98), 3.5, leg);
    }
    paintShape(p, ellipsePath(QPointF(60, 70), 30, 20), tone(0xb07a3e));
    // The cap's four circles are mirrored about x = 61 and lie over the upper part of the body,
    // which has to be painted first.
    paintShape(p, unitedCircles({{{42, 56}, 9}, {{54, 50}, 10}, {{68, 50}, 10}, {{80, 56}, 9}}),
               tone(0x5b70ab));
    for (QPointF scale : {QPointF(46, 52), QPointF(60, 46), QPointF(74, 52)})
        inkLine(p, curvePath(scale - QPointF(4, 0), scale + QPointF(0, 4), scale + QPointF(4, 0)),
                1.0);
    for (int i = 0; i < 4; ++i) {
        const qreal x = 46 + i * 12;
        bentLimb(p, QPointF(x, 80), QPointF(x + 4, 88), QPointF(x + 2, 100), 3.5, leg);
    }
    eye(p, QPointF(80, 72), 5, 0x3a5a2a);
    smile(p, QPointF(84, 81), 3, 1.2);
    limb(p, QPointF(60, 42), QPointF(64, 30), 3, tone(0x4b7a34));
    leaf(p, QPointF(64, 32), 14, 5, 30, tone(0x6bb04a));
}

void drawJunipod(QPainter &p)
{
    horizonBackdrop(p, 0xf1e3cf, 0x9c7f56, 92);
    groundShadow(p, QPointF(60, 100), 38);
    junipodFigure(p);
}

void drawJunipodSeedlings(QPainter &p)
{
    horizonBackdrop(p, 0xe6dcc0, 0x7a6a4a, 80);
    sunbeam(p, QPointF(20, -4), QPointF(96, 104), 22);
    // The sprouts measure 22, 17, 12 and 7 from left to right: the row ends with the youngest at x
    // = 63, nearest to the animal at x = 94.
    for (int i = 0; i < 4; ++i)
        sprout(p, QPointF(12 + i * 17, 98 - i * 2), 22 - i * 5);
    groundShadow(p, QPointF(94, 104), 20);
    drawFigure(p, junipodFigure, QPointF(60, 100), QPointF(94, 104), 0.52);
}

void drawJunipodPlanting(QPainter &p)
{
    horizonBackdrop(p, 0xe6dcc0, 0x7a6a4a, 96);
    // The sunbeam ends on (26, 106), and the planting hole is painted at exactly that point. The
    // two belong together and have to be moved together.
    sunbeam(p, QPointF(10, -4), QPointF(26, 106), 14);
    paintFlat(p, ellipsePath(QPointF(26, 106), 7, 2.5), QColor(0x4a3a26));
    drawFigure(p, junipodFigure, QPointF(60, 100), QPointF(74, 106), 0.95);
    // The seed hangs straight above the right half of the hole at y = 90; the lines above it show
    // it falling.
    egg(p, QPointF(30, 90), 3.5, tone(0x8a6a3f));
    motionLines(p, QPointF(30, 90), 7, 90, 2);
}

void kettlebackFigure(QPainter &p)
{
    const Tone skin = tone(0x7f9a6a);
    for (qreal x : {34.0, 48.0, 70.0, 84.0})
        limb(p, QPointF(x, 86), QPointF(x, 98), 8, skin);
    limb(p, QPointF(84, 82), QPointF(98, 72), 9, skin);
    blob(p, QPointF(100, 68), 9, 8, skin);
    beadEye(p, QPointF(103, 65), 2.2);
    smile(p, QPointF(104, 72), 2.5, 1);
    horn(p, QPointF(28, 74), 20, 9, 150, -0.2, tone(0xb8612f));
    // The shell is a dome that stands on y = 88 and is 34 high, so it ends at y = 54. The lid at
    // 53 and the knob at 48 are stacked on that point and have to follow when the height changes.
    // The legs, neck and spout are painted before and vanish under it.
    domeShell(p, QPointF(58, 88), 32, 34, tone(0xc8703a), tone(0xe39152));
    blob(p, QPointF(58, 53), 6, 3, tone(0x8a4a24));
    blob(p, QPointF(58, 48), 3, 3, tone(0x3b2a20));
}

void drawKettleback(QPainter &p)
{
    horizonBackdrop(p, 0xf2dcc8, 0x7a8c5a, 92);
    groundShadow(p, QPointF(58, 100), 38);
    kettlebackFigure(p);
    // The steam grows from 4 to 8 as it climbs from y = 52 to y = 26 on the spout's side. It
    // belongs to the scene and not to the figure, so the other cards draw their own.
    puffs(p, {{{12, 52}, 4}, {{8, 40}, 6}, {{14, 26}, 8}}, QColor(255, 255, 255, 150));
}

void drawKettlebackHatchling(QPainter &p)
{
    horizonBackdrop(p, 0xe4ecf4, 0x7a8c5a, 86);
    for (Circle frost :
         {Circle{{10, 96}, 2.5}, Circle{{70, 112}, 3}, Circle{{112, 94}, 2}, Circle{{30, 116}, 2}})
        sparkle(p, frost.centre, frost.r * 1.4);
    groundShadow(p, QPointF(44, 98), 24);
    drawFigure(p, kettlebackFigure, QPointF(58, 98), QPointF(42, 98), 0.62);
    // The intersection keeps the part of the egg below y = 104, an open half shell that reaches
    // down to 114.
    paintShape(p, ellipsePath(QPointF(100, 106), 8, 8).intersected(rectPath({0, 104, 121, 20})),
               tone(0xf0e8d8));
    QPainterPath crack(QPointF(92, 105));
    // The broken rim zigzags over the egg's full width, from x = 92 to x = 108: the odd points are
    // at y = 102.5, the even ones at 105.
    for (int i = 1; i <= 4; ++i)
        crack.lineTo(92 + i * 4, 105 + (i % 2 ? -2.5 : 0));
    inkLine(p, crack, 1.2);
    drawFigure(p, kettlebackFigure, QPointF(58, 98), QPointF(86, 106), 0.3);
    puffs(p, {{{68, 86}, 2}, {{66, 80}, 3}}, QColor(255, 255, 255, 170));
}

void drawKettlebackTeatime(QPainter &p)
{
    horizonBackdrop(p, 0xf2dcc8, 0x7a8c5a, 100);
    // The spout's root is the anchor, so it lands on (70, 60) whatever the size. At 1.5 the head,
    // at x = 100 in the figure, goes to 178, far off the card, and the shell and spout fill the
    // picture.
    drawFigure(p, kettlebackFigure, QPointF(28, 74), QPointF(70, 60), 1.5);
    puffs(p, {{{36, 34}, 5}, {{30, 22}, 7}, {{38, 10}, 8}}, QColor(255, 255, 255, 170));
    paintShape(p, ellipsePath(QPointF(28, 106), 20, 5), tone(0xf4ecd8));
    // The rim is a straight line and the bowl one cubic back to the start. Its control points lie
    // at y = 106, but the curve itself goes three quarters of the way, to y = 102, which sets it
    // on the saucer.
    QPainterPath cup(QPointF(14, 90));
    cup.lineTo(QPointF(42, 90));
    cup.cubicTo(QPointF(42, 106), QPointF(14, 106), QPointF(14, 90));
    paintShape(p, cup, tone(0xe8f0f4));
    inkLine(p, ellipsePath(QPointF(45, 96), 4, 3.5), 2.4);
    paintFlat(p, ellipsePath(QPointF(28, 91), 13, 2.2), QColor(0xa8602a));
    puffs(p, {{{24, 84}, 2}, {{30, 80}, 2.5}}, QColor(255, 255, 255, 150));
}

void knobblekneeFigure(QPainter &p)
{
    const Tone legs = tone(0xe08a3a);
    // Both legs bend to the right, and the knobs are put on the very points where they bend. The
    // legs end inside the body, which is painted after them.
    for (qreal x : {50.0, 62.0}) {
        bentLimb(p, QPointF(x, 56), QPointF(x + 6, 76), QPointF(x, 100), 3.5, legs);
        blob(p, QPointF(x + 6, 76), 4.5, 4.5, legs);
    }
    const Tone feathers = tone(0x3f9ccc);
    fin(p, QPointF(42, 46), 14, 14, 170, tone(0x2d6f9c));
    blob(p, QPointF(56, 48), 18, 12, feathers);
    QPainterPath neck(QPointF(68, 44));
    neck.quadTo(QPointF(80, 34), QPointF(74, 24));
    paintShape(p, strokePath(neck, 6), feathers);
    blob(p, QPointF(76, 22), 7, 6, feathers);
    horn(p, QPointF(82, 22), 20, 5, -20, 0.05, tone(0xf2b33a));
    eye(p, QPointF(76, 20), 3, 0x2a2a2a);
}

void drawKnobbleknee(QPainter &p)
{
    horizonBackdrop(p, 0xcdeaf0, 0x5d9c8f, 92);
    // The angle varies slightly with the place: 94.5 degrees at x = 10 and about 89.5 at x = 111,
    // so the reeds lean a little outwards.
    for (qreal x : {10.0, 16.0, 104.0, 111.0})
        leaf(p, QPointF(x, 98), 30, 5, 92 - (x - 60) * 0.05, tone(0x7fb04a));
    knobblekneeFigure(p);
}

void drawKnobblekneeNest(QPainter &p)
{
    sunsetBackdrop(p, 0x5a7ab0, 0xf4b48a, 0x3f7f8f, 76);
    reeds(p, {8.0, 66.0, 74.0, 114.0}, 100, 42, 0x7fb04a);
    // The eggs come before the nest, whose edge then hides their lower parts. In the other order
    // they would lie in front of it.
    for (QPointF at : {QPointF(30, 86), QPointF(40, 84), QPointF(50, 86)})
        egg(p, at, 5, tone(0x6fc0e0), 0x2a6f9c);
    nest(p, QPointF(40, 88), 20, 10, tone(0xc8a060));
    ripples(p, {QPointF(40, 104), QPointF(94, 108)});
    drawFigure(p, knobblekneeFigure, QPointF(56, 100), QPointF(92, 104), 0.62);
}

void drawKnobblekneeThinking(QPainter &p)
{
    horizonBackdrop(p, 0xcdeaf0, 0x7a6a4a, 70);
    paintShape(p, ellipsePath(QPointF(96, 84), 40, 8), tone(0x5d9c8f));
    // The trail begins at the lower left and ends at x = 72, 20 short of the bird, so it reads as
    // the way it has come.
    track(p, QPointF(8, 116), QPointF(72, 86), 7, 10, Print::Bird, QColor(0x3a, 0x2a, 0x1e), 0.6);
    drawFigure(p, knobblekneeFigure, QPointF(56, 100), QPointF(92, 88), 0.55);
    // The bubbles grow from 2 to 5 as they rise away from the bird's head; being flat white, they
    // stand out from the sky.
    for (Circle bubble : {Circle{{82, 34}, 2}, Circle{{88, 26}, 3}, Circle{{98, 16}, 5}})
        paintFlat(p, ellipsePath(bubble.centre, bubble.r, bubble.r), Qt::white);
}

void lumenloopFigure(QPainter &p)
{
    glow(p, QPointF(60, 50), 44, 0x6ff2d8);
    const Tone jelly = glassy(tone(0x67d9c9), 210);
    // Four tentacles start at y = 62, under the bell that is painted over them. They sway to the
    // left and right in turn and end in a coil set at their lower ends.
    for (int i = 0; i < 4; ++i) {
        const qreal x = 44 + i * 10.5;
        QPainterPath trail(QPointF(x, 62));
        trail.quadTo(QPointF(x + (i % 2 ? 6 : -6), 76), QPointF(x, 88));
        paintShape(p, strokePath(trail, 3.5), jelly);
        coil(p, QPointF(x + 4, 92), 5, 3, 180, -300, jelly);
    }
    // The control points lie at y = 22, yet the dome peaks at y = 32, since a cubic covers three
    // quarters of the way from 62. The lower edge sags to 66 in the middle and covers the tops of
    // the tentacles.
    QPainterPath bell(QPointF(32, 62));
    bell.cubicTo(QPointF(30, 22), QPointF(90, 22), QPointF(88, 62));
    bell.quadTo(QPointF(60, 70), QPointF(32, 62));
    paintShape(p, bell, jelly);
    blob(p, QPointF(60, 46), 8, 8, tone(0xfff3a6));
    // This second glow lies over the light and the bell, so the light seems to spill through the
    // jelly.
    glow(p, QPointF(60, 46), 16, 0xfff3a6);
    sleepyEye(p, QPointF(50, 56), 3);
    sleepyEye(p, QPointF(70, 56), 3);
}

void drawLumenloop(QPainter &p)
{
    nightBackdrop(p, 0x17394c, 0xbff5e8);
    lumenloopFigure(p);
}

void drawLumenloopHarbour(QPainter &p)
{
    nightBackdrop(p, 0x17394c, 0xbff5e8);
    // The three houses differ in height but reach down to y = 72. The water is laid from y = 70
    // afterwards and covers their last 2 units, so no gap shows along the shore.
    for (QRectF house : {QRectF(0, 50, 14, 22), QRectF(14, 56, 12, 16), QRectF(26, 46, 10, 26)}) {
        paintFlat(p, rectPath(house), QColor(0x1c2a3a));
        paintFlat(p, rectPath({house.x() + 4, house.y() + 6, 3, 4}), QColor(0xffd98a));
    }
    landBelow(p, 70, 0x123048);
    paintShape(p, polygonPath({{60, 64}, {100, 64}, {94, 72}, {66, 72}}), tone(0x8a5a34));
    inkLine(p, curvePath(QPointF(80, 64), QPointF(80, 50), QPointF(80, 36)), 1.6);
    glow(p, QPointF(84, 44), 8, 0xffd98a);
    blob(p, QPointF(84, 44), 2.5, 3, tone(0xffd98a));
    // The nearer jelly is placed right below the boat and its lantern, the smaller one further off
    // to the left.
    drawFigure(p, lumenloopFigure, QPointF(60, 60), QPointF(84, 92), 0.42);
    drawFigure(p, lumenloopFigure, QPointF(60, 60), QPointF(36, 104), 0.28);
}

void drawLumenloopLoops(QPainter &p)
{
    waterBackdrop(p, 0x123048, 0x061420);
    // The anchor is low in the figure, near the coils, which brings them to the middle of the
    // card. The bell's top, at y = 32 in the figure, goes to 76 - 54 * 1.6 = -10.4, above the
    // card.
    drawFigure(p, lumenloopFigure, QPointF(60, 86), QPointF(60, 76), 1.6);
    for (QPointF fish : {QPointF(18, 104), QPointF(104, 30)}) {
        blob(p, fish, 4, 2.5, tone(0x9fb8d8));
        beadEye(p, fish + QPointF(2, -0.5), 0.8);
    }
}

// This colour and the next two are shared with drawMagmallowPuddle(), which draws the melted
// creature on its own without the figure.
constexpr QRgb MagmallowEyes = 0x7a2a10;
constexpr QRgb MagmallowCrust = 0xd9822b;
constexpr QRgb MagmallowBody = 0xf7eee2;

void magmallowFigure(QPainter &p)
{
    const QPainterPath body = roundedBox(QRectF(30, 44, 60, 54), 16);
    paintShape(p, body, tone(MagmallowBody));
    // The crust is the body's own path cut off at y = 58, so its upper corners keep the same
    // rounding. It is 14 deep, as the box begins at y = 44.
    paintShape(p, body.intersected(rectPath({0, 0, 121, 58})), tone(MagmallowCrust));
    // The drips start at y = 56, just inside the crust, and get shorter to the right: their
    // control points lie at 74, 70 and 66.8. A quadratic curve goes half of the way, so the
    // longest ends at y = 65.
    for (qreal x : {42.0, 62.0, 78.0}) {
        QPainterPath drip(QPointF(x - 4, 56));
        drip.quadTo(QPointF(x, 74 - (x - 42) * 0.2), QPointF(x + 4, 56));
        paintShape(p, drip, tone(0xff6a1f));
    }
    pairOfEyes(p, QPointF(60, 74), 18, 5, MagmallowEyes);
    smile(p, QPointF(60, 84), 5, 2);
    cheek(p, QPointF(42, 84), 4);
    cheek(p, QPointF(78, 84), 4);
}

void drawMagmallow(QPainter &p)
{
    horizonBackdrop(p, 0x4a2c3a, 0x2e1d1f, 90);
    glow(p, QPointF(60, 70), 50, 0xff6a2a);
    groundShadow(p, QPointF(60, 100), 34);
    magmallowFigure(p);
}

void drawMagmallowYoung(QPainter &p)
{
    nightBackdrop(p, 0x4a2c3a, 0xffb070);
    landBelow(p, 72, 0xe0541f);
    glow(p, QPointF(86, 84), 40, 0xffc04a);
    drawFigure(p, magmallowFigure, QPointF(60, 98), QPointF(78, 86), 0.24);
    drawFigure(p, magmallowFigure, QPointF(60, 98), QPointF(100, 82), 0.2);
    // The wash begins at y = 82 and covers the lower part of the bather at x = 78, who reaches
    // from about 73 to 86, so it sits in the lava. The shore and the figure on it come later and
    // stay clear.
    wash(p, QRectF(0, 82, CanvasSize, 40), QColor(0xe0, 0x54, 0x1f, 200));
    paintShape(p, polygonPath({{-2, 96}, {40, 92}, {66, 102}, {66, 123}, {-2, 123}}),
               tone(0x3a2a2a));
    drawFigure(p, magmallowFigure, QPointF(60, 98), QPointF(30, 104), 0.52);
}

void drawMagmallowPuddle(QPainter &p)
{
    horizonBackdrop(p, 0x4a2c3a, 0x2e1d1f, 80);
    glow(p, QPointF(60, 90), 50, 0xff6a2a);
    // Four cubics run round the melted body and end at the starting point: up the left side, over
    // the low hump in the middle, down to the right and back along the bottom.
    QPainterPath puddle(QPointF(14, 100));
    puddle.cubicTo(QPointF(10, 80), QPointF(40, 84), QPointF(44, 72));
    puddle.cubicTo(QPointF(50, 60), QPointF(74, 60), QPointF(78, 74));
    puddle.cubicTo(QPointF(84, 86), QPointF(112, 82), QPointF(108, 100));
    puddle.cubicTo(QPointF(104, 112), QPointF(20, 114), QPointF(14, 100));
    paintShape(p, puddle, tone(MagmallowBody));
    paintShape(p, roundedBox(QRectF(46, 60, 30, 10), 5), tone(MagmallowCrust));
    pairOfEyes(p, QPointF(60, 86), 18, 4.5, MagmallowEyes);
    // The negative last value bends the mouth the other way than in the figure, where it is 2.
    smile(p, QPointF(60, 96), 4, -1.2);
    cheek(p, QPointF(44, 94), 5);
    cheek(p, QPointF(76, 94), 5);
    for (QPointF drop : {QPointF(84, 62), QPointF(92, 70)})
        blob(p, drop, 2, 2.8, glassy(tone(0xdff4ff), 220));
}

// The nest is made of this green, and the speckles on the eggs have it too.
constexpr QRgb MosswaddleMoss = 0x4f8b3b;
constexpr QRgb MosswaddleBelly = 0xcfdd93;

void mosswaddleFigure(QPainter &p)
{
    for (qreal x : {50.0, 70.0})
        foot(p, QPointF(x, 102), 5, tone(0xf29a36));
    leaf(p, QPointF(38, 64), 18, 6, 230, tone(0x3f7a32));
    leaf(p, QPointF(82, 64), 18, 6, 310, tone(0x3f7a32));
    // Seven circles joined to one outline form head, flanks and hips, with the two small ones as
    // tufts at the sides of the head. Feet and wings are painted before it and tucked under its
    // edge.
    paintShape(p,
               unitedCircles({{{60, 44}, 18},
                              {{48, 62}, 14},
                              {{72, 62}, 14},
                              {{52, 84}, 16},
                              {{68, 84}, 16},
                              {{44, 46}, 8},
                              {{76, 46}, 8}}),
               tone(MosswaddleMoss));
    blob(p, QPointF(60, 78), 14, 18, tone(MosswaddleBelly));
    pairOfEyes(p, QPointF(60, 46), 14, 5, 0x3b5a1e);
    horn(p, QPointF(60, 55), 7, 6, -90, 0, tone(0xf2b33a));
    limb(p, QPointF(66, 28), QPointF(68, 20), 3, tone(0xf4ecd8));
    // The cap is an ellipse from y = 15 to y = 23, cut flat at y = 20, exactly where the stalk
    // ends.
    paintShape(p, ellipsePath(QPointF(68, 19), 7, 4).intersected(rectPath({0, 0, 121, 20})),
               tone(0xd4493a));
}

void drawMosswaddle(QPainter &p)
{
    discBackdrop(p, 0xd2e6bf, 0xf2f6df);
    groundShadow(p, QPointF(60, 104), 26);
    mosswaddleFigure(p);
}

void drawMosswaddleNest(QPainter &p)
{
    horizonBackdrop(p, 0xf2dcb0, 0x8a6a3a, 92);
    // The angle is three times x, so the four leaves lie at 30, 180, 312 and 120 degrees. They
    // look scattered, yet the picture comes out the same each time it is drawn.
    for (QPointF fallen : {QPointF(10, 104), QPointF(60, 114), QPointF(104, 98), QPointF(40, 110)})
        leaf(p, fallen, 9, 4, fallen.x() * 3, tone(0xe08a3a));
    for (QPointF at : {QPointF(22, 92), QPointF(32, 90), QPointF(42, 92)})
        egg(p, at, 5, tone(MosswaddleBelly), MosswaddleMoss);
    nest(p, QPointF(32, 94), 22, 10, tone(MosswaddleMoss));
    groundShadow(p, QPointF(84, 106), 18);
    drawFigure(p, mosswaddleFigure, QPointF(60, 104), QPointF(84, 106), 0.62);
}

void drawMosswaddleCareful(QPainter &p)
{
    horizonBackdrop(p, 0xf2e2c0, 0x7a8a4a, 94);
    track(p, QPointF(4, 116), QPointF(56, 104), 5, 9, Print::Bird, QColor(0x4a, 0x3a, 0x22), 0.8);
    groundShadow(p, QPointF(80, 108), 18);
    drawFigure(p, mosswaddleFigure, QPointF(60, 104), QPointF(80, 108), 0.68, -6);
    // A pair of short curves mirrored about x = 82 marks the slight sway of the bird, which is
    // itself tilted by -6.
    for (qreal side : {-1.0, 1.0})
        inkLine(p,
                curvePath(QPointF(82 + side * 12, 34), QPointF(82 + side * 16, 40),
                          QPointF(82 + side * 12, 46)),
                1.3);
}

void muddlewumpFigure(QPainter &p)
{
    const Tone mud = tone(0xb07a4a);
    for (qreal x : {48.0, 72.0}) {
        // The stalks lean outwards by 0.6 of their distance from x = 60: from 48 to 40.8 and from
        // 72 to 79.2. The eyes use the same expression and sit 4 above the ends, so the two lines
        // have to be changed together.
        limb(p, QPointF(x, 84), QPointF(x + (x - 60) * 0.6, 50), 5, mud);
        eye(p, QPointF(x + (x - 60) * 0.6, 46), 6, 0x6a8a2a);
    }
    // The body is an ellipse from y = 78 to y = 102 of which the part below 92 is cut away. It
    // seems to lie flat in the mud and covers the lower ends of the stalks.
    paintShape(p, ellipsePath(QPointF(60, 90), 36, 12).intersected(rectPath({0, 0, 121, 92})), mud);
    smile(p, QPointF(60, 86), 6, 1.5);
}

void drawMuddlewump(QPainter &p)
{
    horizonBackdrop(p, 0xe4dac6, 0x8a7356, 70);
    paintShape(p, ellipsePath(QPointF(60, 92), 50, 16), tone(0x56705a));
    muddlewumpFigure(p);
    puffs(p, {{{26, 92}, 3}, {{92, 96}, 2.5}, {{100, 88}, 2}}, QColor(0x7a5a3e));
}

void drawMuddlewumpMoonlight(QPainter &p)
{
    nightBackdrop(p, 0x2a3050, 0xfff0c0);
    landBelow(p, 70, 0x4a3a2e);
    paintShape(p, ellipsePath(QPointF(60, 96), 56, 16), tone(0x34465a));
    // The flat ellipse on the water repeats the light colour given to the backdrop, as a
    // reflection.
    paintFlat(p, ellipsePath(QPointF(96, 88), 7, 2.2), QColor(0xfff0c0));
    drawFigure(p, muddlewumpFigure, QPointF(60, 100), QPointF(44, 102), 0.72);
    drawFigure(p, muddlewumpFigure, QPointF(60, 100), QPointF(92, 104), 0.36);
}

void drawMuddlewumpRipples(QPainter &p)
{
    horizonBackdrop(p, 0xe4dac6, 0x8a7356, 40);
    track(p, QPointF(-2, 50), QPointF(22, 46), 3, 7, Print::Bird, QColor(0x4a, 0x3a, 0x22));
    songbird(p, QPointF(40, 34), 0xe05a4a);
    blob(p, QPointF(59, 31), 2.8, 2.8, tone(BramblebackBerries));
    paintShape(p, ellipsePath(QPointF(60, 100), 70, 44), tone(0x56705a));
    p.save();
    p.setPen(QPen(QColor(255, 255, 255, 150), 1.3));
    // Without a brush the ellipses stay open rings. They are 0.35 as high as wide, 12 by 4.2 for
    // the smallest, like circles on water seen from a low angle.
    p.setBrush(Qt::NoBrush);
    for (qreal r : {12.0, 22.0, 32.0})
        p.drawEllipse(QPointF(30, 74), r, r * 0.35);
    p.restore();
    // Enlarged to 1.4, the creature keeps its flat underside at about y = 121 and its eyes come up
    // to about y = 56, looking out over the rings painted before it.
    drawFigure(p, muddlewumpFigure, QPointF(60, 90), QPointF(74, 118), 1.4);
}

// The colours of spots, glow and skin are shared with the eggs and with the knot, which is drawn
// as a separate shape.
constexpr QRgb NoodlenewtSpots = 0xffe04a;
constexpr QRgb NoodlenewtGlow = 0xfff27a;
constexpr QRgb NoodlenewtSkin = 0xf07a2a;

void noodlenewtFigure(QPainter &p)
{
    const Tone skin = tone(NoodlenewtSkin);
    // Two cubics meet at (58, 62). The control points on both sides, (30, 56) and (84, 68), lie
    // almost on one line through it, which is why the body passes that point without a kink.
    QPainterPath body(QPointF(14, 96));
    body.cubicTo(QPointF(40, 110), QPointF(30, 56), QPointF(58, 62));
    body.cubicTo(QPointF(84, 68), QPointF(70, 30), QPointF(94, 32));
    // The four legs start on the body's centre line and are painted before it, so the body, 11
    // wide, covers the hips.
    for (QPointF hip : {QPointF(36, 84), QPointF(70, 56)}) {
        bentLimb(p, hip, hip + QPointF(-10, 4), hip + QPointF(-12, 12), 4, skin);
        bentLimb(p, hip, hip + QPointF(10, 6), hip + QPointF(14, 12), 4, skin);
    }
    paintShape(p, strokePath(body, 11), skin);
    blob(p, QPointF(96, 30), 11, 9, skin);
    for (QPointF spot : {QPointF(28, 96), QPointF(42, 74), QPointF(58, 62), QPointF(76, 52)}) {
        glow(p, spot, 7, NoodlenewtGlow);
        blob(p, spot, 2.5, 2.5, tone(NoodlenewtSpots));
    }
    eye(p, QPointF(98, 26), 4.5, 0x1f3a2a);
    smile(p, QPointF(100, 34), 4, 1.2);
}

void drawNoodlenewt(QPainter &p)
{
    discBackdrop(p, 0x2b4a5a, 0x4f7c79);
    noodlenewtFigure(p);
}

void drawNoodlenewtEggs(QPainter &p)
{
    chamberBackdrop(p, 0x3a4a4a, 0x1f2f36, QRectF(4, 8, 113, 104));
    // The length depends on x modulo 3, with a cast because % needs whole numbers: 22 and 88 leave
    // 1 and end at y = 28, 50 leaves 2 and ends at y = 32.
    for (qreal x : {22.0, 50.0, 88.0})
        paintShape(p, polygonPath({{x - 6, 6}, {x + 6, 6}, {x, 24.0 + (int(x) % 3) * 4}}),
                   tone(0x4f6a66));
    const Tone jelly = glassy(tone(0xcfe8d8), 190);
    for (QPointF at : {QPointF(20, 98), QPointF(30, 102), QPointF(26, 92), QPointF(38, 98)}) {
        glow(p, at, 7, NoodlenewtGlow);
        blob(p, at, 4.5, 4.5, jelly);
        blob(p, at, 1.5, 1.5, tone(NoodlenewtSpots));
    }
    drawFigure(p, noodlenewtFigure, QPointF(60, 64), QPointF(72, 62), 0.58);
}

void drawNoodlenewtKnot(QPainter &p)
{
    discBackdrop(p, 0x1f3a48, 0x37605e);
    const Tone skin = tone(NoodlenewtSkin);
    // Two strokes, the second over the first, so the knot shows where it crosses itself.
    QPainterPath loop(QPointF(14, 96));
    loop.cubicTo(QPointF(40, 110), QPointF(84, 100), QPointF(80, 70));
    loop.cubicTo(QPointF(76, 40), QPointF(36, 40), QPointF(40, 68));
    // The second stroke begins at (40, 66), where the first ended at (40, 68). The ends overlap
    // and the body looks unbroken; its far end at (96, 52) lies under the head.
    QPainterPath over(QPointF(40, 66));
    over.cubicTo(QPointF(44, 96), QPointF(90, 90), QPointF(96, 52));
    paintShape(p, strokePath(loop, 11), skin);
    paintShape(p, strokePath(over, 11), skin);
    blob(p, QPointF(98, 46), 11, 9, skin);
    for (QPointF spot : {QPointF(30, 100), QPointF(78, 84), QPointF(58, 46), QPointF(44, 80)}) {
        glow(p, spot, 7, NoodlenewtGlow);
        blob(p, spot, 2.5, 2.5, tone(NoodlenewtSpots));
    }
    // Closed eyes in place of the figure's open one, with the letters starting just above the
    // head.
    sleepyEye(p, QPointF(100, 44), 4);
    snoring(p, QPointF(104, 28));
}

// The brush tip and the dabs of paint in the third picture have the coat's colour.
constexpr QRgb OchrelopeCoat = 0xc98a2e;

void ochrelopeFigure(QPainter &p)
{
    const Tone coat = tone(OchrelopeCoat);
    for (qreal x : {38.0, 48.0, 66.0, 76.0})
        bentLimb(p, QPointF(x, 74), QPointF(x + 2, 90), QPointF(x, 104), 4, coat);
    blob(p, QPointF(56, 70), 26, 13, coat);
    blob(p, QPointF(56, 78), 18, 5, tone(0xf4e6c8));
    limb(p, QPointF(76, 64), QPointF(86, 46), 9, coat);
    // The horns are set at y = 38 and the head, from y = 35 to 49, is painted after them, so it
    // covers their roots. The darker one stands further left and belongs to the far side.
    horn(p, QPointF(84, 38), 30, 4, 110, 0.1, tone(0x4a3426));
    horn(p, QPointF(90, 38), 28, 4, 100, 0.1, tone(0x5c4332));
    blob(p, QPointF(90, 42), 9, 7, coat);
    eye(p, QPointF(90, 40), 3, 0x3b2a20);
    beadEye(p, QPointF(98, 45), 1.4);
    fin(p, QPointF(32, 64), 10, 6, 200, tone(0x3b2a20));
}

void drawOchrelope(QPainter &p)
{
    horizonBackdrop(p, 0xfbe2b0, 0xd3a24c, 90);
    groundShadow(p, QPointF(56, 106), 30);
    ochrelopeFigure(p);
}

void drawOchrelopeFawn(QPainter &p)
{
    sunsetBackdrop(p, 0xd08a6a, 0xfbe2b0, 0xd3a24c, 88);
    // The shadows follow the scales. The figure alone has a shadow of 30; times 0.72 and 0.38 that
    // is 21.6 and 11.4, used here as 22 and 12.
    groundShadow(p, QPointF(42, 104), 22);
    groundShadow(p, QPointF(92, 106), 12);
    drawFigure(p, ochrelopeFigure, QPointF(56, 104), QPointF(42, 104), 0.72);
    drawFigure(p, ochrelopeFigure, QPointF(56, 104), QPointF(92, 106), 0.38);
}

void drawOchrelopePrints(QPainter &p)
{
    horizonBackdrop(p, 0xfbe2b0, 0xf0dcb0, 60);
    // The trail ends at (84, 68), a little behind the runner at x = 96, and it is laid before the
    // brush and palette so that they lie on top of the sand.
    track(p, QPointF(16, 114), QPointF(84, 68), 7, 14, Print::Hoof, QColor(0xc9, 0x6a, 0x1e), 0.45);
    drawFigure(p, ochrelopeFigure, QPointF(56, 104), QPointF(96, 64), 0.3);
    limb(p, QPointF(30, 84), QPointF(44, 100), 3, tone(0xc89a64));
    paintShape(p, polygonPath({{42, 97}, {47, 102}, {50, 106}, {44, 104}}), tone(OchrelopeCoat));
    paintShape(p, ellipsePath(QPointF(96, 104), 14, 8), tone(0xf4ecd8));
    for (QPointF dab : {QPointF(90, 102), QPointF(98, 100), QPointF(102, 106)})
        blob(p, dab, 2.8, 2.2, tone(OchrelopeCoat));
}

void opalureFigure(QPainter &p)
{
    // The rod curves up from the head to (92, 18), where the opal hangs. Glow, stone and sparkle
    // are painted in that order, and they have to move along with the tip.
    QPainterPath rod(QPointF(58, 34));
    rod.quadTo(QPointF(62, 8), QPointF(92, 18));
    inkLine(p, rod, 2.2);
    glow(p, QPointF(94, 22), 20, 0x9ff0ff);
    blob(p, QPointF(94, 22), 6, 6, tone(0xe0c8ff));
    sparkle(p, QPointF(92, 20), 4, 0xffffff);
    const Tone skin = tone(0x4a3a72);
    fin(p, QPointF(24, 66), 18, 24, 180, skin);
    blob(p, QPointF(56, 66), 34, 30, skin);
    fin(p, QPointF(54, 80), 12, 12, 230, tone(0x6a5a9a));
    // The mouth is the sliver between two curves with the same corners. In the middle the lower
    // one reaches y = 82.5 and the upper one 78.5, so it is 4 open there.
    QPainterPath mouth(QPointF(60, 76));
    mouth.quadTo(QPointF(76, 92), QPointF(90, 70));
    mouth.quadTo(QPointF(76, 84), QPointF(60, 76));
    paintFlat(p, mouth, QColor(0x8a2a4e));
    // Each tooth is a triangle that points down, 4 wide and 5 long, measured from its upper left
    // corner on the upper lip.
    for (QPointF tooth : {QPointF(72, 80), QPointF(82, 78)})
        paintFlat(p, polygonPath({tooth, tooth + QPointF(4, 0), tooth + QPointF(2, 5)}), Qt::white);
    eye(p, QPointF(70, 54), 8, 0x9ff0ff);
}

void drawOpalure(QPainter &p)
{
    waterBackdrop(p, 0x12304f, 0x050e20);
    opalureFigure(p);
}

void drawOpalureShrimp(QPainter &p)
{
    waterBackdrop(p, 0x0a1c34, 0x02060f);
    // The opal is the anchor and lands on (74, 34). The body, at (56, 66) in the figure, goes to
    // about (13, 104), so at 1.6 the fish looms from the lower left and the light stays near the
    // shrimp.
    drawFigure(p, opalureFigure, QPointF(94, 22), QPointF(74, 34), 1.6);
    for (QPointF at : {QPointF(98, 24), QPointF(104, 48), QPointF(92, 60), QPointF(110, 30)})
        shrimp(p, at);
    p.save();
    // drawEllipse() draws an outline with the current pen as well. Without a pen the specks keep
    // their small radius of 0.9.
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 255, 255, 150));
    for (QPointF speck : {QPointF(14, 10), QPointF(40, 20), QPointF(60, 8), QPointF(100, 80),
                          QPointF(112, 100), QPointF(20, 40)})
        p.drawEllipse(speck, 0.9, 0.9);
    p.restore();
}

void drawOpalurePlankton(QPainter &p)
{
    waterBackdrop(p, 0x0e2440, 0x040a18);
    paintShape(p, ellipsePath(QPointF(60, 132), 90, 22), tone(0x2a2a40));
    for (qreal x : {14.0, 30.0})
        leaf(p, QPointF(x, 114), 24, 5, 95, tone(0x6a4a8a));
    glow(p, QPointF(46, 56), 30, 0x9ff0ff);
    p.save();
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 255, 255, 210));
    for (QPointF speck : {QPointF(30, 50), QPointF(38, 62), QPointF(44, 44), QPointF(52, 70),
                          QPointF(36, 76), QPointF(26, 64), QPointF(56, 52), QPointF(48, 84),
                          QPointF(62, 78), QPointF(20, 30), QPointF(14, 86), QPointF(60, 30)})
        p.drawEllipse(speck, 1.2, 1.2);
    p.restore();
    // Mirrored at -0.52, the opal comes out at about (72, 51), on the side where the specks drift
    // in the glow.
    drawFigure(p, opalureFigure, QPointF(56, 66), QPointF(92, 74), -0.52);
}

// The eggs carry speckles in this colour as well, like the parent.
constexpr QRgb PebblepipSpecks = 0x5a564e;

void pebblepipFigure(QPainter &p)
{
    const Tone feathers = tone(0x9c9a93);
    for (qreal x : {54.0, 66.0})
        bentLimb(p, QPointF(x, 86), QPointF(x, 98), QPointF(x + 4, 100), 2.5, tone(0xe0823a));
    fin(p, QPointF(38, 66), 12, 12, 160, feathers);
    blob(p, QPointF(60, 68), 22, 20, feathers);
    blob(p, QPointF(62, 76), 13, 11, tone(0xe8e0d0));
    for (QPointF speck : {QPointF(48, 58), QPointF(56, 52), QPointF(46, 70), QPointF(70, 56)})
        blob(p, speck, 1.6, 1.4, tone(PebblepipSpecks));
    eye(p, QPointF(68, 60), 4.5);
    horn(p, QPointF(78, 64), 8, 6, -5, 0, tone(0xf2a33a));
    // A leaf shape serves as the folded wing. It is painted last and so lies over the body and its
    // speckles.
    leaf(p, QPointF(46, 64), 18, 7, 200, tone(0x7a776f));
}

void drawPebblepip(QPainter &p)
{
    horizonBackdrop(p, 0xd8eef0, 0xb5aa98, 88);
    // The stones are painted in almost the same grey as the feathers, 0x9c958a against 0x9c9a93,
    // and in similar rounded shapes, so the bird blends in among them.
    for (Circle stone : {Circle{{20, 100}, 9}, Circle{{100, 98}, 11}, Circle{{86, 112}, 7}})
        paintShape(p, ellipsePath(stone.centre, stone.r * 1.3, stone.r), tone(0x9c958a));
    pebblepipFigure(p);
}

void drawPebblepipNest(QPainter &p)
{
    horizonBackdrop(p, 0xf0e0c8, 0xb5aa98, 66);
    paintShape(p, rectPath({-2, 66, 125, 10}), tone(0x6fb0d6));
    for (Circle stone : {Circle{{12, 100}, 8}, Circle{{34, 110}, 7}, Circle{{58, 112}, 6},
                         Circle{{20, 86}, 6}, Circle{{106, 108}, 9}})
        paintShape(p, ellipsePath(stone.centre, stone.r * 1.3, stone.r), tone(0x9c958a));
    // The eggs lie openly among the stones and no nest is painted over them; they come after the
    // stones to stay visible.
    for (QPointF at : {QPointF(30, 96), QPointF(40, 98), QPointF(48, 94)})
        egg(p, at, 4.5, tone(0xe4dccb), PebblepipSpecks);
    drawFigure(p, pebblepipFigure, QPointF(60, 100), QPointF(86, 94), 0.55);
}

void drawPebblepipCounting(QPainter &p)
{
    sunsetBackdrop(p, 0x9ab0d8, 0xffd8b0, 0xb5aa98, 70);
    // Five stones, 16 apart from x = 14 to x = 78. The test i < 4 puts a tally mark above the
    // first four, which leaves the last one, next to the bird, still to be counted.
    for (int i = 0; i < 5; ++i) {
        const QPointF stone(14 + i * 16, 104 - (i % 2) * 4);
        paintShape(p, ellipsePath(stone, 7, 5), tone(0x9c958a));
        if (i < 4)
            inkLine(p,
                    curvePath(stone + QPointF(-1, -12), stone + QPointF(0, -10),
                              stone + QPointF(1, -8)),
                    1.6);
    }
    drawFigure(p, pebblepipFigure, QPointF(60, 100), QPointF(100, 96), 0.6);
}

void pipsquallFigure(QPainter &p)
{
    for (qreal x : {48.0, 72.0})
        limb(p, QPointF(x, 76), QPointF(x, 96), 3.5, tone(0x3b3f56));
    // The boots sit 2 further out than the legs, at 46 and 74 for legs at 48 and 72, so the toes
    // turn outwards.
    for (qreal x : {46.0, 74.0})
        foot(p, QPointF(x, 98), 5, tone(0xf2c531));
    paintShape(p,
               unitedCircles(
                   {{{38, 62}, 14}, {{56, 50}, 18}, {{78, 56}, 15}, {{60, 68}, 14}, {{88, 68}, 9}}),
               tone(0x5f6f8f));
    bolt(p, QPointF(30, 86), 16, 60);
    bolt(p, QPointF(94, 88), 14, 120);
    eye(p, QPointF(52, 58), 5, 0xf2c531);
    eye(p, QPointF(70, 58), 5, 0xf2c531);
    // The brows fall from y = 50 on the outside to 53 near the middle, mirrored about x = 61. With
    // the mouth bent by a negative value they give the cloud its cross look.
    inkLine(p, curvePath(QPointF(46, 50), QPointF(52, 50), QPointF(56, 53)), 2);
    inkLine(p, curvePath(QPointF(76, 50), QPointF(70, 50), QPointF(66, 53)), 2);
    smile(p, QPointF(61, 68), 4, -1.5);
}

void drawPipsquall(QPainter &p)
{
    discBackdrop(p, 0x66799f, 0x9bb0d6);
    raindrops(p, 0xdbe8ff);
    pipsquallFigure(p);
}

void drawPipsquallPuddles(QPainter &p)
{
    horizonBackdrop(p, 0xd8ecff, 0x7fbf5a, 80);
    paintShape(p, ellipsePath(QPointF(60, 132), 92, 48), tone(0x7fbf5a));
    for (Circle flower : {Circle{{14, 96}, 2.2}, Circle{{104, 104}, 2.5}, Circle{{30, 108}, 2}})
        blob(p, flower.centre, flower.r, flower.r, tone(0xf4a7c4));
    // Boot prints lead from the lower left to x = 58, towards the figure at x = 78. Their colour
    // is see-through, so the grass tints them like small puddles.
    track(p, QPointF(12, 112), QPointF(58, 96), 5, 8, Print::Boot, QColor(60, 110, 170, 130), 0.75);
    drawFigure(p, pipsquallFigure, QPointF(60, 98), QPointF(78, 96), 0.56);
}

void drawPipsquallSneeze(QPainter &p)
{
    discBackdrop(p, 0xf0e6a8, 0xfff8d8);
    drawFigure(p, pipsquallFigure, QPointF(60, 60), QPointF(50, 56), 1.25);
    // The bolt leaves on the right, where the enlarged cloud ends, and the puffs beside it are
    // painted last, over the cloud's edge.
    bolt(p, QPointF(100, 80), 30, 100);
    motionLines(p, QPointF(60, 66), 44, 0);
    puffs(p, {{{96, 60}, 4}, {{104, 66}, 3}}, QColor(255, 255, 255, 220));
}

// This colour and the next are repeated in the egg case, whose two faces look like the parent's
// crystal.
constexpr QRgb PrismantisCrystal = 0x58c6d8;
constexpr QRgb PrismantisFacets = 0xe48ad0;

void prismantisFigure(QPainter &p)
{
    const Tone crystal = tone(PrismantisCrystal);
    const Tone facet = tone(PrismantisFacets);
    for (qreal x : {44.0, 58.0, 72.0})
        bentLimb(p, QPointF(x, 84), QPointF(x - 8, 92), QPointF(x - 12, 102), 2.5, crystal);
    // The wing is painted behind the abdomen and the thorax, in a glassy version of the facet
    // colour.
    wing(p, QPointF(58, 78), 42, 9, 190, glassy(facet, 170));
    paintShape(p, polygonPath({{36, 88}, {58, 72}, {70, 80}, {48, 94}}), crystal);
    paintShape(p, polygonPath({{58, 76}, {68, 44}, {76, 48}, {68, 80}}), facet);
    // The raised front leg folds back on itself: from (70, 52) out to the elbow at (88, 58) and up
    // to (80, 40), just below the head, which is painted afterwards.
    bentLimb(p, QPointF(70, 52), QPointF(88, 58), QPointF(80, 40), 4, crystal);
    paintShape(p, polygonPath({{62, 40}, {76, 28}, {88, 38}, {76, 46}}), crystal);
    eye(p, QPointF(74, 35), 3.5, 0x2a7a4a);
    eye(p, QPointF(82, 36), 3, 0x2a7a4a);
    antenna(p, QPointF(74, 30), QPointF(64, 14), 0xf2e86a);
    antenna(p, QPointF(80, 30), QPointF(92, 14), 0xf2e86a);
}

void drawPrismantis(QPainter &p)
{
    horizonBackdrop(p, 0xe8f3ff, 0x9fcfa7, 96);
    groundShadow(p, QPointF(60, 102), 30);
    prismantisFigure(p);
    sparkle(p, QPointF(40, 40), 6);
    sparkle(p, QPointF(100, 70), 5);
}

void drawPrismantisEggCase(QPainter &p)
{
    horizonBackdrop(p, 0xe8f3ff, 0x9fcfa7, 100);
    // The rainbow is centred at y = 100, the height given to the backdrop, so its ends meet the
    // horizon.
    rainbow(p, QPointF(60, 100), 52);
    limb(p, QPointF(36, 121), QPointF(42, 26), 3, tone(0x6aa84a));
    leaf(p, QPointF(40, 70), 18, 5, 30, tone(0x6aa84a));
    // The two faces share the corner (50, 44) and the rose one, painted second, overlaps the blue
    // one; together they look like a solid body on the stem.
    paintShape(p, polygonPath({{36, 44}, {42, 36}, {50, 44}, {48, 60}, {38, 60}}),
               tone(PrismantisCrystal));
    paintShape(p, polygonPath({{42, 48}, {50, 44}, {52, 56}, {46, 62}}), tone(PrismantisFacets));
    sparkle(p, QPointF(34, 40), 4);
    groundShadow(p, QPointF(90, 106), 18);
    drawFigure(p, prismantisFigure, QPointF(60, 102), QPointF(90, 106), 0.52);
}

void drawPrismantisBow(QPainter &p)
{
    horizonBackdrop(p, 0xe8f3ff, 0x9fcfa7, 96);
    const QRgb bands[] = {0xf26a6a, 0xf2b04a, 0xf2e06a, 0x8ad06a, 0x6ab0f2, 0xa08af2};
    // Six patches of light, 6 apart, one for each colour in the array; the limit has to match its
    // length. The odd ones lie 3 lower.
    for (int i = 0; i < 6; ++i)
        paintFlat(p, ellipsePath(QPointF(44 + i * 6, 106 + (i % 2) * 3), 3.5, 1.8),
                  QColor::fromRgb(bands[i]));
    limb(p, QPointF(26, 110), QPointF(24, 60), 3, tone(0x6aa84a));
    leaf(p, QPointF(25, 86), 14, 5, 150, tone(0x6aa84a));
    // Five petals 72 degrees apart go once round the stem's upper end, and the orange middle
    // covers their roots. The bee sits 12 above that middle.
    for (qreal angle : {0.0, 72.0, 144.0, 216.0, 288.0})
        leaf(p, QPointF(24, 58), 10, 5, angle, tone(0xf2e06a));
    blob(p, QPointF(24, 58), 3.5, 3.5, tone(0xf29a36));
    bee(p, QPointF(26, 46));
    groundShadow(p, QPointF(86, 104), 20);
    // Mirrored, the mantis faces the flower on the left, and the tilt of 14 degrees about its feet
    // makes the bow.
    drawFigure(p, prismantisFigure, QPointF(60, 102), QPointF(88, 104), -0.68, 14);
    sparkle(p, QPointF(60, 30), 4);
}

void quillipFigure(QPainter &p)
{
    const Tone body = tone(0xf2c04a);
    const QPointF centre(58, 60);
    fin(p, QPointF(30, 60), 16, 22, 180, tone(0xe0893a));
    // The quills go all the way round, 0 to 360 degrees, on the same radii of 26 and 25 as the
    // body. The body is painted next and leaves just the outer parts in sight.
    spikes(p, centre, 26, 25, 18, 9, 0, 360, tone(0xfbf1d4));
    blob(p, centre, 26, 25, body);
    for (QPointF spot : {QPointF(46, 48), QPointF(54, 72), QPointF(40, 64)})
        blob(p, spot, 3, 2.5, tone(0xc98a2a));
    eye(p, QPointF(68, 52), 6.5, 0x2b5a8a);
    paintFlat(p, ellipsePath(QPointF(82, 64), 3.5, 3), QColor(0xa9473a));
    fin(p, QPointF(58, 68), 10, 10, 240, tone(0xe0893a));
}

void drawQuillip(QPainter &p)
{
    waterBackdrop(p, 0x6fd0df, 0x2b8eae);
    quillipFigure(p);
}

void drawQuillipYoung(QPainter &p)
{
    waterBackdrop(p, 0x5fc0cf, 0x1f7e9e);
    paintShape(p, ellipsePath(QPointF(60, 130), 86, 22), tone(0xe8d4a0));
    // Height and lean come from x: 10, 64 and 100 leave 1 modulo 3 and give 40, while 20 and 110
    // leave 2 and give 46. The angle goes from 82.5 degrees on the left to 97.5 on the right, so
    // the weeds lean inwards.
    for (qreal x : {10.0, 20.0, 100.0, 110.0, 64.0})
        leaf(p, QPointF(x, 116), 34 + int(x) % 3 * 6, 5, 90 + (x - 60) * 0.15, tone(0x4f9a5a));
    drawFigure(p, quillipFigure, QPointF(58, 60), QPointF(46, 48), 0.56);
    drawFigure(p, quillipFigure, QPointF(58, 60), QPointF(84, 80), 0.26);
    drawFigure(p, quillipFigure, QPointF(58, 60), QPointF(96, 96), 0.2);
}

void drawQuillipPuffed(QPainter &p)
{
    waterBackdrop(p, 0x6fd0df, 0x2b8eae);
    // Anchored at its middle, the body swells evenly: radii of 26 and 25 become 35.1 and 33.75.
    // The lines at 45 and 225 degrees stand on opposite sides of the same point.
    drawFigure(p, quillipFigure, QPointF(58, 60), QPointF(58, 62), 1.35);
    motionLines(p, QPointF(58, 62), 50, 45);
    motionLines(p, QPointF(58, 62), 50, 225);
    fin(p, QPointF(114, 108), 6, 6, 0, tone(0x8ac0e0));
    blob(p, QPointF(106, 108), 7, 4.5, tone(0x8ac0e0));
    eye(p, QPointF(103, 107), 2.6);
}

void rumblebugFigure(QPainter &p)
{
    const Tone shiny = tone(0x2f6b5a);
    const Tone legs = tone(0x2a2a2a);
    // Three legs go behind the shell here and three more come in front of it at the end, bending
    // to the other side.
    for (qreal x : {40.0, 56.0, 72.0})
        bentLimb(p, QPointF(x, 76), QPointF(x - 8, 82), QPointF(x - 10, 90), 3.5, legs);
    blob(p, QPointF(86, 74), 11, 10, tone(0x24483f));
    horn(p, QPointF(90, 68), 20, 7, 60, 0.3, shiny);
    domeShell(p, QPointF(56, 80), 32, 30, shiny, tone(0x3f8a74));
    // The seam between the wing cases follows the dome, which stands on y = 80 and is 30 high: it
    // begins 2 below the top at 50 and ends on the base line.
    inkLine(p, curvePath(QPointF(56, 52), QPointF(58, 66), QPointF(56, 80)), 1.6);
    for (qreal x : {46.0, 62.0, 78.0})
        bentLimb(p, QPointF(x, 80), QPointF(x + 6, 86), QPointF(x + 4, 92), 3.5, legs);
    eye(p, QPointF(92, 76), 3.5, 0x9ad84a);
}

void drawRumblebug(QPainter &p)
{
    horizonBackdrop(p, 0xe9dcc0, 0x6b8a3a, 96);
    // The log's upper edge is at y = 88, so the feet at 90 and 92 come down on the wood and not on
    // the line itself.
    paintShape(p, roundedBox(QRectF(8, 88, 105, 16), 8), tone(0x8a5a34));
    rumblebugFigure(p);
}

void drawRumblebugLog(QPainter &p)
{
    chamberBackdrop(p, 0x5a4a30, 0x7a6444, QRectF(6, 58, 109, 50));
    paintShape(p, rectPath({-2, -2, 125, 12}), tone(0x6b8a3a));
    // The log begins at x = -12, so its left end is cut off by the card. The cut face on the right
    // has a half height of 15 around y = 37, which matches the log's span from 22 to 52.
    paintShape(p, roundedBox(QRectF(-12, 22, 124, 30), 14), tone(0x8a5a34));
    blob(p, QPointF(104, 37), 12, 15, tone(0xc89a64));
    for (qreal r : {4.0, 8.0})
        inkLine(p, ellipsePath(QPointF(104, 37), r * 0.8, r), 1.0);
    for (QPointF at : {QPointF(18, 96), QPointF(30, 100)})
        grub(p, at);
    drawFigure(p, rumblebugFigure, QPointF(60, 92), QPointF(70, 104), 0.6);
    motionLines(p, QPointF(74, 88), 22, 20);
}

void drawRumblebugTrail(QPainter &p)
{
    horizonBackdrop(p, 0xe9dcc0, 0xc8ae80, 60);
    // Nine steps from (8, 116) to (80, 84), each a pair of dots 4 above and 4 below the path. The
    // odd steps are 2 lower, which makes the trail waver. It stops 16 short of the beetle.
    for (int i = 0; i < 9; ++i) {
        const QPointF at(8 + i * 9, 116 - i * 4 + (i % 2) * 2);
        for (qreal side : {-4.0, 4.0})
            blob(p, at + QPointF(0, side), 1.3, 1.3, tone(0x6a5030));
    }
    drawFigure(p, rumblebugFigure, QPointF(60, 92), QPointF(96, 82), 0.42);
    motionLines(p, QPointF(98, 72), 16, 90);
}

void scorchsnailFigure(QPainter &p)
{
    // This local name hides the foot() function for the rest of the body, so that call is not
    // available here.
    const Tone foot = tone(0xc0ad90);
    // The body is a line along the ground that turns up at the right into the neck, then widened
    // to 12. The antennae start at y = 70, just above its end at 74.
    QPainterPath body(QPointF(20, 94));
    body.lineTo(QPointF(86, 94));
    body.quadTo(QPointF(96, 92), QPointF(94, 74));
    paintShape(p, strokePath(body, 12), foot);
    antenna(p, QPointF(92, 70), QPointF(86, 50), 0xc0ad90);
    antenna(p, QPointF(96, 70), QPointF(104, 52), 0xc0ad90);
    // The flame's foot at y = 44 stands right above the shell's top at 70 - 24 = 46; moving or
    // resizing the shell means moving the flame.
    flame(p, QPointF(50, 44), 22, 16, 95);
    spiralShell(p, QPointF(50, 70), 24, tone(0xe0542a));
    eye(p, QPointF(94, 80), 4, 0x3b2a20);
    smile(p, QPointF(98, 88), 3, 1);
}

void drawScorchsnail(QPainter &p)
{
    horizonBackdrop(p, 0xffdfb6, 0x8b5a3a, 94);
    groundShadow(p, QPointF(60, 100), 40);
    scorchsnailFigure(p);
}

void drawScorchsnailYoung(QPainter &p)
{
    sunsetBackdrop(p, 0x7a5a8a, 0xffc08a, 0x8b5a3a, 88);
    groundShadow(p, QPointF(40, 102), 26);
    // Parent and young are lined up from left to right, and the later ones stand lower as they get
    // smaller, 0.62, 0.3 and 0.24.
    drawFigure(p, scorchsnailFigure, QPointF(60, 100), QPointF(40, 102), 0.62);
    drawFigure(p, scorchsnailFigure, QPointF(60, 100), QPointF(84, 106), 0.3);
    drawFigure(p, scorchsnailFigure, QPointF(60, 100), QPointF(106, 110), 0.24);
}

void drawScorchsnailGlass(QPainter &p)
{
    nightBackdrop(p, 0x2a3a5a, 0xeaf4ff);
    landBelow(p, 70, 0xdfe8f2);
    QPainterPath trail(QPointF(-4, 116));
    trail.cubicTo(QPointF(40, 112), QPointF(30, 86), QPointF(80, 82));
    p.save();
    // The same path is stroked twice: 9 wide at an alpha of 90 for the glow, then 3 wide and
    // almost opaque for the hot middle. The wide stroke has to come first or it would veil the
    // bright one.
    p.setPen(QPen(QColor(0xff, 0xb0, 0x5a, 90), 9, Qt::SolidLine, Qt::RoundCap));
    p.drawPath(trail);
    p.setPen(QPen(QColor(0xff, 0xf4, 0xd8, 230), 3, Qt::SolidLine, Qt::RoundCap));
    p.drawPath(trail);
    p.restore();
    for (QPointF glint : {QPointF(20, 112), QPointF(44, 96), QPointF(64, 84)})
        sparkle(p, glint, 4, 0xffffff);
    // The anchor is the rear end of the foot, (20, 94), and lands on (78, 84), next to the trail's
    // end at (80, 82). So the glass seems to come out from under the snail.
    drawFigure(p, scorchsnailFigure, QPointF(20, 94), QPointF(78, 84), 0.36);
    for (QPointF flake : {QPointF(14, 40), QPointF(50, 24), QPointF(70, 54), QPointF(30, 64)})
        sparkle(p, flake, 2.5, 0xffffff);
}

void shiverfinFigure(QPainter &p)
{
    const Tone skin = tone(0xa7c2d8);
    fin(p, QPointF(28, 84), 16, 18, 200, skin);
    fin(p, QPointF(58, 60), 16, 16, 100, tone(0x7fa3c2));
    blob(p, QPointF(62, 76), 34, 13, skin);
    fin(p, QPointF(64, 84), 14, 12, 250, tone(0x7fa3c2));
    eye(p, QPointF(84, 70), 5, 0x233a5a);
    beadEye(p, QPointF(94, 75), 1.8);
    // Two curves on each side of the body, the second 5 to the right of the first and longer, 12
    // high against 8, show the trembling.
    for (qreal x : {22.0, 100.0}) {
        inkLine(p, curvePath(QPointF(x, 60), QPointF(x + 3, 64), QPointF(x, 68)), 1.4);
        inkLine(p, curvePath(QPointF(x + 5, 58), QPointF(x + 8, 63), QPointF(x + 5, 70)), 1.4);
    }
    // The scarf is painted last so that it lies over the body and the lower fin.
    paintShape(p, roundedBox(QRectF(70, 79, 24, 5), 2.5), tone(0xe0484a));
}

void drawShiverfin(QPainter &p)
{
    horizonBackdrop(p, 0xdff3ff, 0x6fb0d6, 80);
    paintShape(p, polygonPath({{8, 96}, {20, 84}, {98, 82}, {116, 96}, {100, 104}, {16, 104}}),
               tone(0xf4fbff));
    shiverfinFigure(p);
}

void drawShiverfinPup(QPainter &p)
{
    nightBackdrop(p, 0x1f3a5a, 0xeaf6ff);
    // The aurora belongs to the sky and comes before landBelow(), so the sea covers whatever hangs
    // below y = 84. The floe and the seals follow on top.
    aurora(p);
    landBelow(p, 84, 0x2f5a80);
    paintShape(p, polygonPath({{-2, 92}, {16, 84}, {104, 84}, {123, 92}, {123, 104}, {-2, 106}}),
               tone(0xf4fbff));
    drawFigure(p, shiverfinFigure, QPointF(62, 88), QPointF(44, 90), 0.62);
    drawFigure(p, shiverfinFigure, QPointF(62, 88), QPointF(92, 90), 0.34);
    for (QPointF flake : {QPointF(20, 60), QPointF(70, 40), QPointF(100, 66), QPointF(40, 20)})
        sparkle(p, flake, 2.5, 0xffffff);
}

void drawShiverfinShiver(QPainter &p)
{
    discBackdrop(p, 0xbfe0f4, 0xeef8ff);
    drawFigure(p, shiverfinFigure, QPointF(70, 76), QPointF(56, 68), 1.35);
    // The angles 20, 160, 200 and 340 are mirrored both ways, so the shaking shows evenly on the
    // left and the right around one point.
    for (qreal degrees : {20.0, 160.0, 200.0, 340.0})
        motionLines(p, QPointF(60, 68), 50, degrees, 2);
    note(p, QPointF(96, 24), 7, 0x3f9ccc);
    for (QPointF flake : {QPointF(16, 20), QPointF(30, 100), QPointF(104, 104)})
        sparkle(p, flake, 4, 0xffffff);
}

void snoozlepodFigure(QPainter &p)
{
    // Named leafTone because leaf() is called in this function; a variable called leaf would hide
    // it.
    const Tone leafTone = tone(0x9fcf6a);
    leaf(p, QPointF(42, 60), 30, 11, 160, leafTone);
    leaf(p, QPointF(78, 60), 30, 11, 20, leafTone);
    paintShape(p, ellipsePath(QPointF(60, 64), 20, 28), tone(0xc4b0e0));
    inkLine(p, curvePath(QPointF(60, 36), QPointF(54, 64), QPointF(60, 92)), 1.2);
    limb(p, QPointF(60, 36), QPointF(62, 28), 3, tone(0x6a9a3a));
    sleepyEye(p, QPointF(52, 62), 4);
    sleepyEye(p, QPointF(68, 62), 4);
    cheek(p, QPointF(48, 70), 3.5);
    cheek(p, QPointF(72, 70), 3.5);
    // The letters are part of the figure, so every card made from it has them, scaled along with
    // the pod.
    snoring(p, QPointF(84, 40));
}

void drawSnoozlepod(QPainter &p)
{
    discBackdrop(p, 0x6b5a9c, 0xa08fc8);
    snoozlepodFigure(p);
    // The pod ends at y = 92 and its shadow lies at 108. The gap of 16 shows that it floats.
    groundShadow(p, QPointF(60, 108), 16);
}

void drawSnoozlepodSpring(QPainter &p)
{
    horizonBackdrop(p, 0xe8f4d8, 0x8ab85a, 70);
    for (qreal x : {14.0, 34.0, 96.0, 110.0}) {
        limb(p, QPointF(x, 92), QPointF(x, 72), 2.5, tone(0x6aa84a));
        // Each flower is three joined circles on a stem. Those left of x = 60 are yellow, the two
        // on the right pink.
        paintShape(p, unitedCircles({{{x - 3, 70}, 3.5}, {{x + 3, 70}, 3.5}, {{x, 67}, 3.5}}),
                   tone(x < 60 ? 0xf2c230 : 0xf59ac0));
    }
    drawFigure(p, snoozlepodFigure, QPointF(60, 64), QPointF(60, 84), 0.62);
    // The soil is painted over the pod. Its top is at y = 94, while the pod reaches down to 84 +
    // 28 * 0.62 = 101.4, so about 7 units of it are buried. The sprout comes last and stands on
    // the pod's upper end at about y = 67.
    paintShape(p, ellipsePath(QPointF(60, 112), 64, 18), tone(0x6a4a32));
    sprout(p, QPointF(61, 67), 14);
}

void drawSnoozlepodEvening(QPainter &p)
{
    sunsetBackdrop(p, 0x4a3a7c, 0xf4a890, 0x4a5a3a, 100);
    paintShape(p, ellipsePath(QPointF(20, 120), 60, 26), tone(0x3a4a2e));
    // The same figure at 0.42, 0.32 and 0.22 makes a flock that drifts into the distance.
    drawFigure(p, snoozlepodFigure, QPointF(60, 64), QPointF(34, 40), 0.42);
    drawFigure(p, snoozlepodFigure, QPointF(60, 64), QPointF(84, 64), 0.32);
    drawFigure(p, snoozlepodFigure, QPointF(60, 64), QPointF(100, 30), 0.22);
}

void staticrabFigure(QPainter &p)
{
    const Tone shell = tone(0xf4cf38);
    // Three pairs of legs mirrored about x = 60. With dx = 18 the hips are at 42 and 78, the knees
    // 18 further out and the feet 2 back in; each further pair is moved out by 5.
    for (int i = 0; i < 3; ++i) {
        const qreal dx = 18 + i * 5;
        bentLimb(p, QPointF(60 - dx, 84), QPointF(42 - dx, 86), QPointF(44 - dx, 98), 3.5, shell);
        bentLimb(p, QPointF(60 + dx, 84), QPointF(78 + dx, 86), QPointF(76 + dx, 98), 3.5, shell);
    }
    limb(p, QPointF(40, 78), QPointF(24, 60), 6, shell);
    limb(p, QPointF(80, 78), QPointF(96, 60), 6, shell);
    for (qreal x : {22.0, 98.0}) {
        blob(p, QPointF(x, 52), 10, 9, shell);
        // The notch between the pincers is painted on, not cut out. Its colour is the sky of
        // drawStaticrab(), so there it looks like a gap.
        paintFlat(p, polygonPath({{x - 3, 42}, {x + 3, 42}, {x, 52}}), QColor(0xfff0c4));
    }
    blob(p, QPointF(60, 82), 26, 14, shell);
    // The eye stalks start at y = 72, inside the body painted before them, and end at 62; the eyes
    // at 58 cover their tips.
    for (qreal x : {52.0, 68.0}) {
        limb(p, QPointF(x, 72), QPointF(x, 62), 3, shell);
        eye(p, QPointF(x, 58), 4.5);
    }
    smile(p, QPointF(60, 86), 5, 1.5);
    bolt(p, QPointF(60, 40), 16, 90);
}

void drawStaticrab(QPainter &p)
{
    horizonBackdrop(p, 0xfff0c4, 0xf1d49a, 74);
    paintShape(p, rectPath({-2, 64, 125, 10}), tone(0x4fb0c8));
    groundShadow(p, QPointF(60, 100), 38);
    staticrabFigure(p);
}

void drawStaticrabBurrow(QPainter &p)
{
    horizonBackdrop(p, 0xffe8c0, 0xf1d49a, 58);
    // The strip of sea ends at y = 58, the height given to the backdrop, and starts at x = -2 so
    // that its left edge stays off the card.
    paintShape(p, rectPath({-2, 50, 125, 8}), tone(0x4fb0c8));
    paintFlat(p, ellipsePath(QPointF(32, 94), 16, 5), QColor(0x6a4a2a));
    // The small crab is anchored by its feet at the middle of the dark hole, which has to be
    // painted first.
    drawFigure(p, staticrabFigure, QPointF(60, 98), QPointF(32, 94), 0.22);
    spiralShell(p, QPointF(106, 108), 7, tone(0xf4a7b4));
    groundShadow(p, QPointF(80, 102), 24);
    drawFigure(p, staticrabFigure, QPointF(60, 98), QPointF(80, 102), 0.54);
    drawFigure(p, staticrabFigure, QPointF(60, 98), QPointF(22, 114), 0.18);
}

void drawStaticrabTracks(QPainter &p)
{
    sunsetBackdrop(p, 0x8a7ab0, 0xffc89a, 0xe4c48a, 60);
    paintShape(p, rectPath({-2, 56, 125, 8}), tone(0x4f9ab8));
    for (int i = 0; i < 7; ++i) {
        const QPointF at(10 + i * 11, 112 - i * 5);
        // Each pass puts two claw prints across the path, from 5 above its point to 6 below. The
        // points run from (10, 112) to (76, 82), and the prints shrink from 9 to 5.4 with the
        // distance.
        track(p, at + QPointF(0, -5), at + QPointF(2, 6), 2, 9 - i * 0.6, Print::Claw,
              QColor(0x7a, 0x5a, 0x32));
    }
    drawFigure(p, staticrabFigure, QPointF(60, 98), QPointF(98, 78), 0.36);
}

void thistlepuffFigure(QPainter &p)
{
    const Tone stalk = tone(0x5a9a3c);
    for (qreal x : {54.0, 66.0})
        limb(p, QPointF(x, 90), QPointF(x, 102), 4, stalk);
    leaf(p, QPointF(46, 80), 20, 6, 200, stalk);
    leaf(p, QPointF(74, 80), 20, 6, 340, stalk);
    // The prickles cover the upper half, 0 to 180 degrees, and go in before the crown, which hides
    // their roots.
    spikes(p, QPointF(60, 46), 22, 20, 14, 12, 0, 180, tone(0xa85ad0));
    blob(p, QPointF(60, 46), 22, 18, tone(0xb96de0));
    // closeSubpath() draws the straight upper edge at y = 52. The cup is painted over the crown,
    // whose lower end at y = 64 disappears in it.
    QPainterPath cup(QPointF(40, 52));
    cup.cubicTo(QPointF(40, 98), QPointF(80, 98), QPointF(80, 52));
    cup.closeSubpath();
    paintShape(p, cup, stalk);
    for (QPointF scale : {QPointF(50, 68), QPointF(70, 68), QPointF(60, 82)})
        inkLine(p, curvePath(scale - QPointF(5, 0), scale + QPointF(0, 4), scale + QPointF(5, 0)),
                1.1);
    pairOfEyes(p, QPointF(60, 60), 14, 4.5, 0x5a2a7a);
}

void drawThistlepuff(QPainter &p)
{
    horizonBackdrop(p, 0xe5efff, 0x8fc06a, 96);
    groundShadow(p, QPointF(60, 104), 20);
    thistlepuffFigure(p);
}

void drawThistlepuffAutumn(QPainter &p)
{
    sunsetBackdrop(p, 0x9a7ab0, 0xf8c890, 0xb8a050, 96);
    groundShadow(p, QPointF(38, 104), 16);
    drawFigure(p, thistlepuffFigure, QPointF(60, 102), QPointF(38, 104), 0.66);
    // The tufts of down float off to the upper right of the plant, on the side the wind would
    // carry them to.
    for (QPointF down : {QPointF(56, 30), QPointF(72, 20), QPointF(88, 36), QPointF(100, 16),
                         QPointF(80, 56), QPointF(108, 48)})
        thistledown(p, down);
}

void drawThistlepuffSeedlings(QPainter &p)
{
    horizonBackdrop(p, 0xe5efff, 0x8fc06a, 86);
    // Place and scale packed in a Circle once more: three young plants at 0.3, 0.26 and 0.34, each
    // anchored at its feet.
    for (const Circle &young :
         {Circle{{30, 104}, 0.3}, Circle{{62, 108}, 0.26}, Circle{{92, 100}, 0.34}})
        drawFigure(p, thistlepuffFigure, QPointF(60, 102), young.centre, young.r);
    for (QPointF down : {QPointF(40, 40), QPointF(80, 30), QPointF(104, 54)})
        thistledown(p, down);
}

// The shell on the stone in the third picture has the same colour.
constexpr QRgb TideWhiskerShell = 0xf4a7b4;

void tideWhiskerFigure(QPainter &p)
{
    const Tone fur = tone(0x8c603e);
    const Tone belly = tone(0xe8cfa6);
    for (qreal x : {26.0, 34.0})
        foot(p, QPointF(x, 60), 4.5, fur);
    blob(p, QPointF(56, 76), 34, 13, fur);
    blob(p, QPointF(56, 70), 24, 6, belly);
    // The animal lies on its back, so the belly faces up with the shell on it. The paws are
    // painted after the shell and lie over its sides as if holding it.
    spiralShell(p, QPointF(58, 62), 8, tone(TideWhiskerShell));
    for (qreal x : {50.0, 66.0})
        blob(p, QPointF(x, 66), 4.5, 3.5, fur);
    blob(p, QPointF(92, 62), 14, 13, fur);
    blob(p, QPointF(98, 68), 8, 5.5, belly);
    blob(p, QPointF(102, 65), 2.6, 2, tone(0x3b2a20));
    eye(p, QPointF(90, 58), 4, 0x3b2a20, {0.3, 0});
    // The three whiskers leave from the same point and fan out by -4, 0 and 4.
    for (qreal lift : {-4.0, 0.0, 4.0})
        inkLine(p, curvePath(QPointF(104, 69), QPointF(112, 68 + lift), QPointF(118, 70 + lift)),
                0.9);
}

void drawTideWhisker(QPainter &p)
{
    horizonBackdrop(p, 0xd5eef7, 0x3f86a8, 64);
    tideWhiskerFigure(p);
    // The river covers the lower half of the floating body.
    p.save();
    // Without a pen the water gets no outline along its edge; the white pen set after it is for
    // the wavelets on the surface. Its alpha of 170 keeps the body below y = 80, which reaches
    // down to 89, faintly visible.
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0x3f, 0x86, 0xa8, 170));
    p.drawRect(QRectF(0, 80, CanvasSize, CanvasSize - 80));
    p.setPen(QPen(QColor(255, 255, 255, 190), 1.5, Qt::SolidLine, Qt::RoundCap));
    for (qreal x : {12.0, 40.0, 70.0, 96.0})
        p.drawLine(QPointF(x, 80), QPointF(x + 14, 80));
    p.restore();
}

void drawTideWhiskerPup(QPainter &p)
{
    nightBackdrop(p, 0x24385a, 0xfff0c0);
    landBelow(p, 70, 0x2f5a78);
    drawFigure(p, tideWhiskerFigure, QPointF(60, 80), QPointF(56, 94), 0.8);
    // The pup rides on the parent. The belly's top, y = 64 in the figure, comes to 94 - 16 * 0.8 =
    // 81.2, so a pup anchored at y = 80 rests on it.
    drawFigure(p, tideWhiskerFigure, QPointF(60, 80), QPointF(52, 80), 0.36);
    // The water starts at y = 94, the parent's anchor line. It covers the parent's lower side and
    // leaves the pup dry, as that ends above y = 84.
    wash(p, QRectF(0, 94, CanvasSize, 30), QColor(0x2f, 0x5a, 0x78, 170));
    p.save();
    p.setPen(QPen(QColor(255, 240, 192, 200), 1.5, Qt::SolidLine, Qt::RoundCap));
    for (qreal y : {100.0, 108.0})
        p.drawLine(QPointF(88 + y - 100, y), QPointF(104 - y + 100, y));
    p.restore();
}

void drawTideWhiskerBank(QPainter &p)
{
    horizonBackdrop(p, 0xd5eef7, 0x8a6a44, 60);
    paintShape(p, polygonPath({{60, 123}, {84, 60}, {123, 60}, {123, 123}}), tone(0x3f86a8));
    // The paw prints run up the bank towards the water and are laid down before the stone and the
    // shell.
    track(p, QPointF(12, 112), QPointF(72, 76), 6, 12, Print::Paw, QColor(0x4a, 0x32, 0x20), 0.55);
    blob(p, QPointF(26, 84), 14, 7, tone(0x9a8f85));
    spiralShell(p, QPointF(26, 73), 8, tone(TideWhiskerShell));
    drawFigure(p, tideWhiskerFigure, QPointF(92, 66), QPointF(100, 90), 0.62);
    p.save();
    // The clip repeats the river's outline from above. Both have to change together, or the wash
    // over the swimmer would tint the bank.
    p.setClipPath(polygonPath({{60, 123}, {84, 60}, {123, 60}, {123, 123}}));
    wash(p, QRectF(0, 92, CanvasSize, 40), QColor(0x3f, 0x86, 0xa8, 200));
    p.restore();
    ripples(p, {QPointF(100, 94)});
}

void tumbleweaveFigure(QPainter &p)
{
    const QPointF centre(64, 66);
    blob(p, centre, 30, 30, tone(0x9a6a3a));
    blob(p, centre, 16, 14, tone(0x2a1f1a));
    // Nine twigs set 40 degrees apart go once round. Each runs from radius 28 to radius 26, 140
    // degrees further on, and is pulled inwards by a control point at radius 14. The long arcs
    // cross each other, which gives the woven look.
    for (int i = 0; i < 9; ++i) {
        const QPointF a = polar(centre, 28, i * 40);
        const QPointF b = polar(centre, 26, i * 40 + 140);
        QPainterPath twig(a);
        twig.quadTo(polar(centre, 14, i * 40 + 60), b);
        paintShape(p, strokePath(twig, 2.6), tone(0xc8914e));
    }
    // The eyes sit 7 to either side of the centre and are painted after the twigs, on the dark
    // hollow.
    for (qreal x : {57.0, 71.0})
        eye(p, QPointF(x, 64), 4, 0xe0b23a);
}

void drawTumbleweave(QPainter &p)
{
    horizonBackdrop(p, 0xf7e8c8, 0xd9b27a, 90);
    groundShadow(p, QPointF(60, 100), 28);
    p.save();
    // Wind lines behind the ball, on the left, so that it seems to roll to the right; they are
    // painted before it.
    p.setPen(QPen(QColor(160, 110, 60, 180), 2, Qt::SolidLine, Qt::RoundCap));
    for (qreal y : {50.0, 62.0, 74.0})
        p.drawLine(QPointF(4, y), QPointF(22, y));
    p.restore();
    tumbleweaveFigure(p);
}

void drawTumbleweaveTown(QPainter &p)
{
    horizonBackdrop(p, 0xf7d8b0, 0xd9b27a, 84);
    for (int i = 0; i < 4; ++i) {
        const qreal x = 70 + i * 12;
        // The odd houses are 3 taller. Their top goes up and their height grows by the same
        // amount, 74 + 10 and 71 + 13, so the walls end at y = 84, on the horizon. The roofs use
        // the same shift.
        paintFlat(p, rectPath({x, 74 - (i % 2) * 3.0, 9, 10 + (i % 2) * 3.0}), QColor(0xb08a5a));
        paintFlat(p,
                  polygonPath({{x - 1, 74 - (i % 2) * 3.0},
                               {x + 4.5, 68 - (i % 2) * 3.0},
                               {x + 10, 74 - (i % 2) * 3.0}}),
                  QColor(0x9a4a3a));
    }
    groundShadow(p, QPointF(40, 104), 18);
    drawFigure(p, tumbleweaveFigure, QPointF(64, 66), QPointF(40, 86), 0.56, -30);
    // The feather is placed on the ball in card coordinates after it has been drawn, so it does
    // not turn with the tilt of -30.
    leaf(p, QPointF(54, 74), 14, 4, 40, tone(0xf4ecd8));
    motionLines(p, QPointF(40, 86), 22, 180);
}

void drawTumbleweaveKeepsakes(QPainter &p)
{
    horizonBackdrop(p, 0xf7e8c8, 0xd9b27a, 104);
    // At 1.65 the ball has a radius of 49.5 and fills the card; the keepsakes are laid over its
    // edge.
    drawFigure(p, tumbleweaveFigure, QPointF(64, 66), QPointF(60, 62), 1.65);
    leaf(p, QPointF(18, 40), 30, 7, 60, tone(0xf4ecd8));
    leaf(p, QPointF(96, 94), 24, 6, 20, tone(0x5a8ad0));
    QPainterPath ribbon(QPointF(92, 18));
    ribbon.cubicTo(QPointF(104, 30), QPointF(84, 40), QPointF(100, 52));
    paintShape(p, strokePath(ribbon, 4), tone(0xe05a8a));
    // Two quadratic curves form the round top and closeSubpath() the straight lower rim of the
    // little bell.
    QPainterPath bell(QPointF(18, 90));
    bell.quadTo(QPointF(18, 78), QPointF(26, 78));
    bell.quadTo(QPointF(34, 78), QPointF(34, 90));
    bell.closeSubpath();
    paintShape(p, bell, tone(0xf2c531));
}

// The note in the hiker picture takes the cap's colour.
constexpr QRgb UmbrellowCap = 0xf2c230;

void umbrellowFigure(QPainter &p)
{
    const Tone stem = tone(0xf2ead8);
    for (qreal x : {54.0, 66.0})
        foot(p, QPointF(x, 104), 4.5, tone(0xb8a48a));
    paintShape(p, roundedBox(QRectF(46, 52, 28, 52), 12), stem);
    pairOfEyes(p, QPointF(60, 70), 12, 4.5, 0x5a4a2a);
    smile(p, QPointF(60, 80), 3, 1.5);
    // The upper curve peaks at y = 21.5, three quarters of the way from 56 to the control points
    // at 10. The underside arches up to 51 in the middle, so the rim hangs lower at both sides.
    QPainterPath cap(QPointF(18, 56));
    cap.cubicTo(QPointF(20, 10), QPointF(100, 10), QPointF(102, 56));
    cap.quadTo(QPointF(60, 46), QPointF(18, 56));
    paintShape(p, cap, tone(UmbrellowCap));
    for (Circle spot :
         {Circle{{44, 34}, 5}, Circle{{64, 26}, 6}, Circle{{84, 38}, 4.5}, Circle{{32, 48}, 3}})
        paintFlat(p, ellipsePath(spot.centre, spot.r, spot.r * 0.8), QColor(0xfffbe8));
}

void drawUmbrellow(QPainter &p)
{
    discBackdrop(p, 0x86a3b6, 0xc6d6e0);
    raindrops(p, 0xeef6ff);
    groundShadow(p, QPointF(60, 106), 18);
    umbrellowFigure(p);
}

void drawUmbrellowShelter(QPainter &p)
{
    discBackdrop(p, 0x4e6478, 0x7a90a6);
    raindrops(p, 0xeef6ff);
    p.save();
    // The first rain moved by (9, 14) in a paler colour makes the shower denser; the move is
    // undone before anything else is painted.
    p.translate(9, 14);
    raindrops(p, 0xdce8f4);
    p.restore();
    paintShape(p, ellipsePath(QPointF(60, 110), 54, 8), tone(0x6a88a8));
    drawFigure(p, umbrellowFigure, QPointF(60, 106), QPointF(60, 108), 0.8);
    // The guests are small simple shapes in the colours of fizzletoadFigure() and
    // rumblebugFigure(). The colours are written out again here and do not follow a change there.
    blob(p, QPointF(28, 102), 8, 6, tone(0x3aa39a));
    eye(p, QPointF(26, 95), 2.8, 0xd99a1f);
    eye(p, QPointF(32, 95), 2.8, 0xd99a1f);
    domeShell(p, QPointF(90, 106), 8, 7, tone(0x2f6b5a), tone(0x3f8a74));
    beadEye(p, QPointF(99, 104), 1.4);
}

void drawUmbrellowHiker(QPainter &p)
{
    discBackdrop(p, 0x6a8094, 0x9ab0c2);
    raindrops(p, 0xeef6ff);
    // The mushroom comes first and the hiker after it, so the hiker stands in front of the stalk's
    // side of the card.
    drawFigure(p, umbrellowFigure, QPointF(60, 106), QPointF(76, 112), 1.1);
    limb(p, QPointF(24, 96), QPointF(22, 110), 4, tone(0x3a4a6a));
    limb(p, QPointF(30, 96), QPointF(32, 110), 4, tone(0x3a4a6a));
    // Layered from the back: legs, pack, coat, head. The coat starts at x = 20 and so overlaps the
    // pack, which ends at 24.
    paintShape(p, roundedBox(QRectF(14, 78, 10, 14), 3), tone(0x8a6a3a));
    paintShape(p, roundedBox(QRectF(20, 76, 14, 22), 5), tone(0x3f8f3f));
    blob(p, QPointF(27, 70), 6, 6, tone(0xf2c8a0));
    beadEye(p, QPointF(30, 69), 1.2);
    note(p, QPointF(40, 58), 6, UmbrellowCap);
}

// Needed again in the sleeping picture, where patches of it cover the open eyes.
constexpr QRgb VelvetuskVelvet = 0xb8473a;

void velvetuskFigure(QPainter &p)
{
    const Tone velvet = tone(VelvetuskVelvet);
    for (qreal x : {38.0, 50.0, 66.0, 78.0})
        limb(p, QPointF(x, 88), QPointF(x, 102), 8, velvet);
    blob(p, QPointF(58, 74), 30, 22, velvet);
    // The ears and the tusks come in pairs with angles that add up to 180, 140 and 40 for the
    // ears, 120 and 60 for the tusks; the bend of the tusks changes its sign to match.
    horn(p, QPointF(50, 54), 12, 9, 140, 0, velvet);
    horn(p, QPointF(66, 54), 12, 9, 40, 0, velvet);
    blob(p, QPointF(58, 84), 12, 9, tone(0xe07a6a));
    for (qreal x : {54.0, 62.0})
        beadEye(p, QPointF(x, 84), 1.6);
    horn(p, QPointF(46, 86), 16, 6, 120, -0.5, tone(0xf6efdf));
    horn(p, QPointF(70, 86), 16, 6, 60, 0.5, tone(0xf6efdf));
    pairOfEyes(p, QPointF(58, 68), 20, 4.5, 0x5a2a10);
}

void drawVelvetusk(QPainter &p)
{
    horizonBackdrop(p, 0xffd8a8, 0xd98f4a, 88);
    groundShadow(p, QPointF(58, 104), 34);
    velvetuskFigure(p);
}

void drawVelvetuskAsleep(QPainter &p)
{
    nightBackdrop(p, 0x3a2a5a, 0xfff0c8);
    paintShape(p, ellipsePath(QPointF(24, 118), 70, 34), tone(0xb87a44));
    drawFigure(p, velvetuskFigure, QPointF(58, 84), QPointF(64, 96), 0.7);
    // The figure has open eyes, which are painted over here. Its eyes at x = 48 and 68, y = 68
    // come to x = 57 and 71, y = 84.8 at this place and scale, with a radius of 3.15; patches of
    // 3.8 cover them, and the closed lids go on top.
    for (qreal x : {57.0, 71.0}) {
        blob(p, QPointF(x, 84.8), 3.8, 3.8, tone(VelvetuskVelvet));
        sleepyEye(p, QPointF(x, 84.5), 2.6);
    }
    // The dune is painted over the animal. Its upper edge is at about y = 101 in the middle, while
    // the feet reach down to about 109, so they are buried. The path then runs round below the
    // card's bottom.
    QPainterPath dune(QPointF(-2, 104));
    dune.cubicTo(QPointF(40, 92), QPointF(90, 110), QPointF(123, 98));
    dune.lineTo(QPointF(123, 123));
    dune.lineTo(QPointF(-2, 123));
    dune.closeSubpath();
    paintShape(p, dune, tone(0xd99a5a));
    snoring(p, QPointF(84, 70));
}

void drawVelvetuskDunes(QPainter &p)
{
    sunsetBackdrop(p, 0x8a6aa8, 0xffd8a8, 0xd98f4a, 64);
    paintShape(p, ellipsePath(QPointF(96, 100), 70, 40), tone(0xe0a060));
    track(p, QPointF(14, 116), QPointF(88, 66), 8, 12, Print::Paw, QColor(0x9a, 0x5a, 0x2a), 0.45);
    // At 0.28 the walker stands near the end of its trail, which leads from the lower left up to
    // (88, 66).
    drawFigure(p, velvetuskFigure, QPointF(58, 102), QPointF(96, 64), 0.28);
}

// This colour, the one for the feathers and the one for the tail are shared with the chicks and
// the notes in the other pictures.
constexpr QRgb WattlewingBeak = 0xf28a2a;
constexpr QRgb WattlewingFeathers = 0xf6cf36;
constexpr QRgb WattlewingTail = 0x3a8fd0;

void wattlewingFigure(QPainter &p)
{
    const Tone feathers = tone(WattlewingFeathers);
    // This wing is painted before the body and the other one after it, which puts the bird between
    // its wings.
    wing(p, QPointF(56, 58), 44, 16, 140, tone(0xe8a92a));
    fin(p, QPointF(40, 70), 22, 20, 200, tone(WattlewingTail));
    blob(p, QPointF(58, 66), 22, 18, feathers);
    blob(p, QPointF(80, 52), 12, 11, feathers);
    horn(p, QPointF(90, 54), 12, 7, -10, 0.1, tone(WattlewingBeak));
    paintShape(p, unitedCircles({{{88, 64}, 4}, {{86, 70}, 3.5}}), tone(0xe03a4a));
    eye(p, QPointF(82, 49), 4.5, 0x2a3a6a);
    // The near wing starts at almost the same point as the far one but in the body's own colour,
    // and covers the flank.
    wing(p, QPointF(58, 60), 40, 14, 60, feathers);
    bolt(p, QPointF(24, 30), 14, 60);
    bolt(p, QPointF(98, 96), 12, 60);
    for (qreal x : {52.0, 62.0})
        bentLimb(p, QPointF(x, 82), QPointF(x - 2, 92), QPointF(x + 3, 96), 2.5,
                 tone(WattlewingBeak));
}

void drawWattlewing(QPainter &p)
{
    discBackdrop(p, 0xf4d6e2, 0xfff1f5);
    wattlewingFigure(p);
}

void drawWattlewingNest(QPainter &p)
{
    sunsetBackdrop(p, 0x7aa0d8, 0xffd0a0, 0x6a8a4a, 108);
    limb(p, QPointF(-6, 96), QPointF(112, 86), 8, tone(0x7a5432));
    for (QPointF at : {QPointF(12, 90), QPointF(104, 80)})
        leaf(p, at, 16, 6, 60, tone(0x6aa84a));
    // The chicks are painted before the nest, so its edge hides their lower halves and they seem
    // to sit in it.
    for (QPointF chick : {QPointF(36, 82), QPointF(46, 80), QPointF(56, 82)}) {
        blob(p, chick, 5, 5, tone(WattlewingFeathers));
        horn(p, chick + QPointF(2, -2), 5, 4, 70, 0, tone(WattlewingBeak));
        beadEye(p, chick + QPointF(-1.5, -1.5), 1.1);
    }
    nest(p, QPointF(46, 86), 20, 9, tone(0xc8a060));
    drawFigure(p, wattlewingFigure, QPointF(60, 62), QPointF(88, 46), 0.5);
}

void drawWattlewingChorus(QPainter &p)
{
    sunsetBackdrop(p, 0x8ab0e0, 0xffd8a0, 0x6a8a4a, 104);
    inkLine(p, curvePath(QPointF(-2, 74), QPointF(60, 86), QPointF(123, 74)), 1.4);
    for (qreal x : {22.0, 50.0, 78.0, 104.0}) {
        // The perch follows the sag of the wire, which hangs lowest in the middle: y = 79 for x =
        // 50, 78.2 for x = 78 and 75.6 for x = 104.
        const QPointF perch(x, 80 - std::abs(x - 60) * 0.1);
        drawFigure(p, wattlewingFigure, QPointF(57, 96), perch, 0.3);
    }
    // The first and third bird give off sparks, the second and fourth sing notes.
    for (qreal x : {22.0, 78.0})
        bolt(p, QPointF(x + 6, 42), 9, 70);
    for (qreal x : {50.0, 104.0})
        note(p, QPointF(x + 2, 46), 7, WattlewingTail);
}

constexpr QRgb WisperwillowLeaves = 0xb4de8a;

void wisperwillowFigure(QPainter &p)
{
    glow(p, QPointF(60, 54), 40, 0xc8f0a0);
    // Seven strands start 8 apart, from x = 36 to x = 84, with lengths of 30, 38 and 46 in turn.
    // Their tips drift outwards by 0.3 of the distance from the middle: the first ends at x =
    // 28.8.
    for (int i = 0; i < 7; ++i) {
        const qreal x = 36 + i * 8;
        const qreal length = 30 + (i % 3) * 8;
        const QPointF tip(x + (x - 60) * 0.3, 56 + length);
        QPainterPath strand(QPointF(x, 56));
        strand.quadTo(QPointF(x + (x - 60) * 0.4, 56 + length * 0.5), tip);
        paintShape(p, strokePath(strand, 3.5), tone(0x9ccf72));
        // 270 degrees points straight down; the leaves turn a little towards the middle, from
        // about 289 degrees on the left to 251 on the right. Two greens alternate.
        leaf(p, tip, 14, 7, 270 - (x - 60) * 0.8,
             i % 2 ? tone(WisperwillowLeaves) : tone(0x8cc06a));
    }
    // The head covers the upper ends of the strands at y = 56 and so has to be painted after them.
    paintShape(p, unitedCircles({{{60, 44}, 20}, {{42, 52}, 10}, {{78, 52}, 10}}),
               tone(WisperwillowLeaves));
    pairOfEyes(p, QPointF(60, 46), 16, 5, 0x3a6a2a);
    smile(p, QPointF(60, 55), 3.5, 1.5);
}

void drawWisperwillow(QPainter &p)
{
    nightBackdrop(p, 0x26304f, 0xe8f0cf);
    wisperwillowFigure(p);
    for (Circle mote : {Circle{{22, 70}, 4}, Circle{{100, 62}, 5}, Circle{{90, 100}, 3}})
        sparkle(p, mote.centre, mote.r, 0xe8ffc8);
}

void drawWisperwillowBraids(QPainter &p)
{
    nightBackdrop(p, 0x26304f, 0xe8f0cf);
    landBelow(p, 100, 0x1f3a4a);
    paintShape(p, polygonPath({{4, 123}, {14, 40}, {26, 36}, {30, 123}}), tone(0x5a4a3a));
    paintShape(p, unitedCircles({{{20, 24}, 22}, {{44, 18}, 16}, {{0, 30}, 14}}), tone(0x3f6a3a));
    // Five braids hang from the willow's crown. Each is a zigzag of 2.5 to either side in six
    // steps of 10, from y = 24 down to 84.
    for (int i = 0; i < 5; ++i) {
        const qreal x = 34 + i * 8;
        QPainterPath strand(QPointF(x, 24));
        for (int k = 1; k <= 6; ++k)
            strand.lineTo(x + (k % 2 ? 2.5 : -2.5), 24 + k * 10);
        paintShape(p, strokePath(strand, 2.5), tone(0x6a9a4a));
    }
    drawFigure(p, wisperwillowFigure, QPointF(60, 50), QPointF(90, 50), 0.5);
}

void drawWisperwillowWhisper(QPainter &p)
{
    nightBackdrop(p, 0x26304f, 0xe8f0cf);
    drawFigure(p, wisperwillowFigure, QPointF(60, 50), QPointF(48, 62), 1.5);
    // Three gusts leave from x = 82, 10 apart, to the right of the enlarged face, and curl down at
    // their ends.
    for (int i = 0; i < 3; ++i) {
        QPainterPath gust(QPointF(82, 60 + i * 10));
        gust.cubicTo(QPointF(96, 54 + i * 10), QPointF(110, 66 + i * 10), QPointF(104, 72 + i * 8));
        inkLine(p, gust, 1.3);
    }
    leaf(p, QPointF(100, 40), 12, 6, 30, tone(WisperwillowLeaves));
}

// Its five keys, each a different note.
constexpr QRgb XylofantKeys[] = {0xe0484a, 0xf29a36, 0xf2d23a, 0x5ab04a, 0x3a8fd0};

void xylofantFigure(QPainter &p)
{
    const Tone hide = tone(0x8d9bb8);
    for (qreal x : {32.0, 46.0, 64.0, 78.0})
        limb(p, QPointF(x, 88), QPointF(x, 102), 10, hide);
    blob(p, QPointF(54, 76), 32, 20, hide);
    // The five keys are 7 wide and 9 apart. They get shorter, from 14 to 10, and start slightly
    // lower, so they follow the curve of the back. The count has to match XylofantKeys.
    for (int i = 0; i < 5; ++i)
        paintShape(p, roundedBox(QRectF(30 + i * 9, 50 + i * 0.6, 7, 14 - i), 2),
                   tone(XylofantKeys[i]));
    // The trunk's root at (94, 76) lies inside the head, which is painted after it and hides the
    // joint.
    QPainterPath trunk(QPointF(94, 76));
    trunk.cubicTo(QPointF(106, 90), QPointF(112, 60), QPointF(104, 46));
    paintShape(p, strokePath(trunk, 8), hide);
    blob(p, QPointF(88, 66), 14, 13, hide);
    blob(p, QPointF(80, 66), 9, 12, tone(0x7a88a8));
    eye(p, QPointF(92, 62), 3.8);
    puffs(p, {{{100, 36}, 3}, {{108, 30}, 2.5}, {{96, 28}, 2}}, QColor(200, 235, 255, 200));
}

void drawXylofant(QPainter &p)
{
    horizonBackdrop(p, 0xd0ecf6, 0x9cc46a, 92);
    groundShadow(p, QPointF(56, 104), 36);
    xylofantFigure(p);
}

void drawXylofantCalf(QPainter &p)
{
    horizonBackdrop(p, 0xf8e0b0, 0xc8a868, 84);
    // The water hole is painted before the two animals, whose feet at y = 100 and y = 104 then
    // stand in it.
    paintShape(p, ellipsePath(QPointF(64, 108), 54, 9), tone(0x5aa0c8));
    limb(p, QPointF(108, 84), QPointF(104, 50), 4, tone(0x6a4a32));
    paintShape(p, ellipsePath(QPointF(104, 46), 18, 6), tone(0x6a9a3a));
    drawFigure(p, xylofantFigure, QPointF(56, 104), QPointF(42, 100), 0.66);
    drawFigure(p, xylofantFigure, QPointF(56, 104), QPointF(90, 104), 0.34);
}

void drawXylofantTune(QPainter &p)
{
    horizonBackdrop(p, 0xd0ecf6, 0x9cc46a, 96);
    groundShadow(p, QPointF(34, 106), 22);
    drawFigure(p, xylofantFigure, QPointF(56, 104), QPointF(34, 106), 0.56);
    // The jet begins at (62, 72), where the trunk's tip comes out: (104, 46) in the figure goes to
    // about (61, 73.5).
    QPainterPath spray(QPointF(62, 72));
    spray.quadTo(QPointF(84, -6), QPointF(112, 70));
    for (int i = 0; i < 5; ++i) {
        // The five drops are spaced along the arch at 0.2, 0.4 and so on up to 1.0, the largest
        // value pointAtPercent() accepts. Drop i is paired with a note in the colour of key i, set
        // 6 to the left or right in turn.
        const QPointF drop = spray.pointAtPercent(0.2 + i * 0.2);
        blob(p, drop, 2.4, 3, glassy(tone(0xa8dcf8), 230));
        note(p, drop + QPointF(-6 + (i % 2) * 12, 8), 9, XylofantKeys[i]);
    }
}

void yawnboughFigure(QPainter &p)
{
    const Tone wood = tone(0x7a5432);
    // One pass for each antler, mirrored through the sign: the left one has its base at x = 52,
    // its elbow at 38 and its tips at 34 and 24. The leaf angles are mirrored too, 160 against 20
    // and 120 against 60.
    for (qreal side : {-1.0, 1.0}) {
        const QPointF base(60 + side * 8, 42);
        const QPointF elbow(60 + side * 22, 24);
        bentLimb(p, base, elbow, QPointF(60 + side * 26, 8), 3.5, wood);
        limb(p, elbow, QPointF(60 + side * 36, 20), 3, wood);
        leaf(p, QPointF(60 + side * 36, 20), 12, 5, side > 0 ? 20 : 160, tone(0x6aa84a));
        leaf(p, QPointF(60 + side * 26, 8), 10, 4, 90 - side * 30, tone(0x6aa84a));
    }
    const Tone coat = tone(0xc9926a);
    blob(p, QPointF(98, 84), 5, 4, tone(0xf2dcc0));
    blob(p, QPointF(76, 88), 26, 14, coat);
    for (qreal x : {58.0, 70.0})
        foot(p, QPointF(x, 100), 5, tone(0x6a4a32));
    blob(p, QPointF(70, 90), 4, 3, tone(0xf2dcc0));
    horn(p, QPointF(44, 50), 12, 7, 165, 0, coat);
    horn(p, QPointF(76, 50), 12, 7, 15, 0, coat);
    // The head comes after the antlers, the body and the ears and covers the places where they
    // join it.
    blob(p, QPointF(60, 60), 18, 17, coat);
    blob(p, QPointF(60, 70), 10, 8, tone(0xf2dcc0));
    paintFlat(p, ellipsePath(QPointF(60, 71), 4, 5), QColor(0x6a2a2a));
    sleepyEye(p, QPointF(52, 56), 3.5);
    sleepyEye(p, QPointF(68, 56), 3.5);
    cheek(p, QPointF(48, 64), 3);
    cheek(p, QPointF(72, 64), 3);
}

void drawYawnbough(QPainter &p)
{
    horizonBackdrop(p, 0xf0c8a8, 0x5a6b3a, 96);
    groundShadow(p, QPointF(60, 104), 34);
    yawnboughFigure(p);
}

void drawYawnboughAntlers(QPainter &p)
{
    sunsetBackdrop(p, 0x5a4a7a, 0xf0a888, 0x5a6b3a, 121);
    // At 1.6 around the brow the antlers fill the upper card. The elbows, 22 to either side in the
    // figure, come to x = 24.8 and 95.2 at y = 40.4, and the nests at x = 22 and 98 are put there
    // by hand.
    drawFigure(p, yawnboughFigure, QPointF(60, 30), QPointF(60, 50), 1.6);
    for (QPointF at : {QPointF(22, 36), QPointF(98, 36)}) {
        // Here the nest comes first and the bird is painted over it, so the bird sits on top with
        // its whole body in view.
        nest(p, at, 10, 5, tone(0xc8a060));
        blob(p, at + QPointF(0, -4), 5, 4.5, tone(0x5a8ad0));
        sleepyEye(p, at + QPointF(-1, -5), 1.6);
        horn(p, at + QPointF(4, -4), 4, 3, 0, 0, tone(0xf2b33a));
    }
}

void drawYawnboughBedtime(QPainter &p)
{
    nightBackdrop(p, 0x24304a, 0xfff0c8);
    landBelow(p, 96, 0x2a3a24);
    for (qreal x : {14.0, 106.0}) {
        paintShape(p, rectPath({x - 4, 50, 8, 50}), tone(0x4a3a2a));
        paintShape(p, unitedCircles({{{x, 44}, 16}, {{x - 10, 56}, 10}, {{x + 10, 56}, 10}}),
                   tone(0x2f5a32));
    }
    // Each owl gets two closed eyes and its own row of letters. snoring() has fixed sizes, so
    // these are as large as those of a bigger sleeper.
    for (QPointF owl : {QPointF(14, 48), QPointF(104, 52)}) {
        blob(p, owl, 5, 6, tone(0x8a7a9a));
        sleepyEye(p, owl + QPointF(-2, -1), 1.5);
        sleepyEye(p, owl + QPointF(2, -1), 1.5);
        snoring(p, owl + QPointF(6, -8));
    }
    groundShadow(p, QPointF(60, 104), 24);
    // The anchor is mapped onto itself, so the deer just shrinks towards its feet and stays on its
    // shadow.
    drawFigure(p, yawnboughFigure, QPointF(60, 104), QPointF(60, 104), 0.62);
}

void zephyrkiteFigure(QPainter &p)
{
    QPainterPath ribbon(QPointF(60, 82));
    ribbon.cubicTo(QPointF(40, 96), QPointF(70, 104), QPointF(46, 116));
    inkLine(p, ribbon, 1.6);
    // Each bow is two triangles that share their tip at a point on the ribbon, one opening to the
    // left and one to the right.
    for (QPointF bow : {QPointF(52, 94), QPointF(56, 106)}) {
        paintShape(p, polygonPath({bow, bow + QPointF(-6, -4), bow + QPointF(-6, 4)}),
                   tone(0xe05a8a));
        paintShape(p, polygonPath({bow, bow + QPointF(6, -4), bow + QPointF(6, 4)}),
                   tone(0xe05a8a));
    }
    const QPainterPath kite = polygonPath({{60, 14}, {88, 46}, {60, 84}, {32, 46}});
    paintShape(p, kite, tone(0x8a5ad0));
    // The lighter facet repeats the top and right corners of the kite and closes at (60, 46) on
    // the middle line. A new outline has to be carried over to it.
    paintShape(p, polygonPath({{60, 14}, {88, 46}, {60, 46}}), tone(0xb48af0));
    inkLine(p, curvePath(QPointF(60, 14), QPointF(60, 50), QPointF(60, 84)), 1.2);
    pairOfEyes(p, QPointF(60, 48), 16, 4.5, 0x3a2a6a);
    smile(p, QPointF(60, 58), 3.5, 1.5);
    // Fine curls at the sides of the face, mirrored about x = 60 through the sign.
    for (qreal side : {-1.0, 1.0})
        inkLine(p,
                curvePath(QPointF(60 + side * 12, 56), QPointF(60 + side * 20, 54),
                          QPointF(60 + side * 24, 58)),
                0.9);
}

void drawZephyrkite(QPainter &p)
{
    discBackdrop(p, 0x9cd2f4, 0xddf1ff);
    puffs(p, {{{20, 96}, 8}, {{32, 100}, 9}, {{96, 30}, 6}}, QColor(255, 255, 255, 200));
    zephyrkiteFigure(p);
}

void drawZephyrkiteChild(QPainter &p)
{
    horizonBackdrop(p, 0xb8dcf8, 0x7fbf5a, 96);
    paintShape(p, ellipsePath(QPointF(30, 126), 60, 30), tone(0x6aae4a));
    // The string runs from the child's hand, where the raised arm ends at (34, 78), to the kite's
    // tail: the upper bow, (52, 94) in the figure, comes to (80, 56). Hand and kite are placed
    // separately and have to be kept in line with it.
    inkLine(p, curvePath(QPointF(34, 78), QPointF(70, 80), QPointF(82, 57)), 1.0);
    limb(p, QPointF(24, 98), QPointF(22, 110), 4, tone(0x3a4a6a));
    limb(p, QPointF(30, 98), QPointF(32, 110), 4, tone(0x3a4a6a));
    limb(p, QPointF(30, 86), QPointF(34, 78), 3.5, tone(0xe05a4a));
    paintShape(p, roundedBox(QRectF(20, 82, 14, 18), 5), tone(0xe05a4a));
    blob(p, QPointF(27, 76), 6, 6, tone(0xf2c8a0));
    beadEye(p, QPointF(29, 75), 1.2);
    drawFigure(p, zephyrkiteFigure, QPointF(60, 50), QPointF(84, 34), 0.5);
}

void drawZephyrkiteHeights(QPainter &p)
{
    horizonBackdrop(p, 0x7ab4f0, 0xffffff, 121);
    // Seven joined circles make one bank of clouds along the bottom; the first and the sixth are
    // centred near the card's sides, so the bank seems to go on.
    paintShape(p,
               unitedCircles({{{0, 112}, 16},
                              {{24, 104}, 14},
                              {{50, 110}, 16},
                              {{76, 102}, 14},
                              {{100, 108}, 16},
                              {{122, 100}, 14},
                              {{60, 126}, 20}}),
               tone(0xf4f8ff));
    // Three lines of wind with the same curve, each 14 lower than the last, on the side the kite
    // is leaning away from.
    for (int i = 0; i < 3; ++i)
        inkLine(
            p,
            curvePath(QPointF(8, 30 + i * 14), QPointF(30, 24 + i * 14), QPointF(48, 32 + i * 14)),
            1.2);
    drawFigure(p, zephyrkiteFigure, QPointF(60, 60), QPointF(76, 48), 0.62, -12);
}

} // namespace

const std::vector<Creature> &creatures()
{
    // Built on the first call and returned by reference from then on. Rows have to stay in
    // strictly ascending byte order, as checkCatalogue() throws otherwise, and each text must name
    // one kind. Neighbouring string literals are joined without a separator, so the space at the
    // end of a line is needed: "(Tide " and "kind)" make "(Tide kind)".
    static const std::vector<Creature> table = {
        {"AMBERWING",
         {{F::Gif, drawAmberwing}, {F::Bmp, drawAmberwingEggs}, {F::Jpeg, drawAmberwingSignals}},
         "A dragonfly the size of a sparrow whose amber wings hum a low note over warm ponds. "
         "It stores sunlight in its tail and flashes it at dusk to find its friends. (Spark kind)"},
        {"BRAMBLEBACK",
         {{F::Bmp, drawBrambleback},
          {F::Jpeg, drawBramblebackYoung},
          {F::Gif, drawBramblebackSnack}},
         "A round, shuffling hedge-dweller whose back grows real thorns and, in late summer, ripe "
         "berries. Birds land on it to snack; it pretends not to notice and enjoys the company. "
         "(Thorn kind)"},
        {"BUBBLEGILL",
         {{F::Jpeg, drawBubblegill}, {F::Gif, drawBubblegillEggs}, {F::Bmp, drawBubblegillBubble}},
         "A coral-pink reef fish as round as an apple. It blows one perfect bubble per hour and "
         "keeps count; divers report it sulks if a current pops one before it is finished. (Tide "
         "kind)"},
        {"CINDERPUFF",
         {{F::Gif, drawCinderpuff},
          {F::Jpeg, drawCinderpuffYoung},
          {F::Bmp, drawCinderpuffCampfire}},
         "A drifting cloud of warm smoke with a glowing ember for a heart, seen over cooling lava "
         "fields at night. It follows campfires at a polite distance and sighs when they go out. "
         "(Ember kind)"},
        {"COBBLESNOUT",
         {{F::Bmp, drawCobblesnout},
          {F::Gif, drawCobblesnoutBurrow},
          {F::Jpeg, drawCobblesnoutCeiling}},
         "A burrower with a pink snout and a head paved in smooth pebbles. It tunnels under "
         "riverbanks and rearranges the stones in its ceiling every spring, like furniture. "
         "(Stone kind)"},
        {"CRAGHORN",
         {{F::Jpeg, drawCraghorn}, {F::Gif, drawCraghornKid}, {F::Bmp, drawCraghornBells}},
         "A shaggy cream-coloured climber of high slate cliffs, with two blue horns that curl "
         "like snail shells. Herds call to each other by knocking horns on rock, a sound like "
         "distant bells. (Stone kind)"},
        {"DRIZZLEFIN",
         {{F::Gif, drawDrizzlefin},
          {F::Bmp, drawDrizzlefinPuddle},
          {F::Jpeg, drawDrizzlefinShower}},
         "A ribbon of a fish that swims through the air during heavy rain, wearing little clouds "
         "as fins. When the shower ends it curls up in the nearest puddle and waits, quite "
         "patiently, for the next. (Tide kind)"},
        {"DUSK MOTH",
         {{F::Bmp, drawDuskMoth},
          {F::Jpeg, drawDuskMothBellflower},
          {F::Gif, drawDuskMothFirstStar}},
         "A violet moth with golden eye-spots as wide as a hand, active only in the minutes "
         "after sunset. It drinks the dew from bellflowers and hums when the first star appears. "
         "(Wisp kind)"},
        {"EMBERLING",
         {{F::Jpeg, drawEmberling}, {F::Gif, drawEmberlingClutch}, {F::Bmp, drawEmberlingLantern}},
         "A scarlet lizard no longer than a pencil whose tail tip burns with a tidy little flame. "
         "It lives among warm volcanic stones and lends its light to beetles who’ve lost their "
         "way. (Ember kind)"},
        {"FERNWICK",
         {{F::Gif, drawFernwick}, {F::Jpeg, drawFernwickSapling}, {F::Bmp, drawFernwickPhotograph}},
         "A shy woodland walker with a bark body and a crown of fern fronds, easy to mistake for "
         "a sapling. It stands perfectly still when watched and has been found in photographs of "
         "empty forests. (Thorn kind)"},
        {"FIZZLETOAD",
         {{F::Bmp, drawFizzletoad}, {F::Gif, drawFizzletoadSpawn}, {F::Jpeg, drawFizzletoadChorus}},
         "A teal pond toad with yellow cheek pouches that crackle with static. Its croak comes "
         "with a tiny spark, so on summer nights a whole marsh twinkles like a city. (Spark "
         "kind)"},
        {"GLIMMOX",
         {{F::Jpeg, drawGlimmox}, {F::Bmp, drawGlimmoxFamily}, {F::Gif, drawGlimmoxHuddle}},
         "A round teal puffball with big dark eyes, a crown of tufts and glowing specks in its "
         "fur. It lives on moonlit hillsides; on cold nights a whole family huddles into one "
         "glowing ball that travellers mistake for a fallen moon. (Wisp kind)"},
        {"GRUMBLESTONE",
         {{F::Gif, drawGrumblestone},
          {F::Jpeg, drawGrumblestonePebble},
          {F::Bmp, drawGrumblestoneTumble}},
         "A boulder with stubby arms, a mossy cap and a permanent frown. It grumbles when it "
         "rolls downhill, grumbles when it rolls uphill, and secretly loves both. Found on "
         "scree slopes. (Stone kind)"},
        {"HONEYDRIFT",
         {{F::Bmp, drawHoneydrift}, {F::Gif, drawHoneydriftOrchard}, {F::Jpeg, drawHoneydriftGift}},
         "A drop of warm honey that floats beneath four pink petals, spinning slowly over "
         "orchards in June. Bees follow it in long lines; it drips a single sweet bead as thanks. "
         "(Thorn kind)"},
        {"INKLET",
         {{F::Jpeg, drawInklet}, {F::Gif, drawInkletEggs}, {F::Bmp, drawInkletDecoy}},
         "A pocket-sized orchid-pink squid from the deep blue shelf. Startled, it squirts ink in "
         "the shape of a much larger squid and hides behind its own drawing. (Tide kind)"},
        {"JUNIPOD",
         {{F::Gif, drawJunipod}, {F::Bmp, drawJunipodSeedlings}, {F::Jpeg, drawJunipodPlanting}},
         "A seed pod on eight wiry legs with a cap of blue juniper scales. It scuttles over "
         "forest floors planting one seed a day, always exactly where the sun will fall. (Thorn "
         "kind)"},
        {"KETTLEBACK",
         {{F::Bmp, drawKettleback},
          {F::Jpeg, drawKettlebackHatchling},
          {F::Gif, drawKettlebackTeatime}},
         "A slow meadow turtle whose copper shell has a spout and a lid. On cold mornings it "
         "basks until the shell whistles, and travellers have been known to brew tea on it, "
         "with permission. (Ember kind)"},
        {"KNOBBLEKNEE",
         {{F::Jpeg, drawKnobbleknee},
          {F::Gif, drawKnobblekneeNest},
          {F::Bmp, drawKnobblekneeThinking}},
         "A blue marsh wader on orange stilts with knees like walnuts. It stands on one leg to "
         "think and on the other to remember; nobody has seen it stand on both. (Tide kind)"},
        {"LUMENLOOP",
         {{F::Gif, drawLumenloop}, {F::Bmp, drawLumenloopHarbour}, {F::Jpeg, drawLumenloopLoops}},
         "A sea-green jelly that drifts over night harbours with a small sun glowing in its bell. "
         "Its curled tentacles tie themselves into loops, and fishermen steer home by the light. "
         "(Wisp kind)"},
        {"MAGMALLOW",
         {{F::Bmp, drawMagmallow}, {F::Jpeg, drawMagmallowYoung}, {F::Gif, drawMagmallowPuddle}},
         "A soft white cube with a toasted crust, found bobbing at the edges of lava lakes. It is "
         "warm to hold, smells faintly of crème caramel, and melts into a puddle when embarrassed. "
         "(Ember kind)"},
        {"MOSSWADDLE",
         {{F::Jpeg, drawMosswaddle}, {F::Gif, drawMosswaddleNest}, {F::Bmp, drawMosswaddleCareful}},
         "A waddling forest bird so overgrown with moss that it is mostly garden. A red mushroom "
         "sprouts on its head each autumn; it is very proud of it and walks carefully all week. "
         "(Thorn kind)"},
        {"MUDDLEWUMP",
         {{F::Gif, drawMuddlewump},
          {F::Bmp, drawMuddlewumpMoonlight},
          {F::Jpeg, drawMuddlewumpRipples}},
         "A flat, cheerful blob of river mud with two eyes on tall stalks. It lies in puddles "
         "for weeks and can tell from the ripples who is walking by and whether they have "
         "snacks. (Stone kind)"},
        {"NOODLENEWT",
         {{F::Bmp, drawNoodlenewt}, {F::Jpeg, drawNoodlenewtEggs}, {F::Gif, drawNoodlenewtKnot}},
         "An orange newt as long as a skipping rope, with spots that glow yellow in damp caves. "
         "It ties itself into loose knots to sleep and needs a good ten minutes to untie in the "
         "morning. (Spark kind)"},
        {"OCHRELOPE",
         {{F::Jpeg, drawOchrelope}, {F::Gif, drawOchrelopeFawn}, {F::Bmp, drawOchrelopePrints}},
         "A slender grassland runner the colour of dry clay, with two long ringed horns. Its "
         "hooves leave ochre prints that artists collect as paint; it seems to find this "
         "flattering. (Stone kind)"},
        {"OPALURE",
         {{F::Gif, drawOpalure}, {F::Bmp, drawOpalureShrimp}, {F::Jpeg, drawOpalurePlankton}},
         "A deep-sea angler with a dark violet body and a glowing opal on a rod above its head. "
         "Despite the grin it eats only drifting snow of plankton, and it lends its light to "
         "passing shrimp. (Wisp kind)"},
        {"PEBBLEPIP",
         {{F::Bmp, drawPebblepip}, {F::Gif, drawPebblepipNest}, {F::Jpeg, drawPebblepipCounting}},
         "A grey, speckled bird no bigger than a plum that nests among river stones and looks "
         "exactly like one. It counts the pebbles around its nest at dawn and fusses if one is "
         "missing. (Stone kind)"},
        {"PIPSQUALL",
         {{F::Jpeg, drawPipsquall}, {F::Jpeg, drawPipsquallPuddles}, {F::Bmp, drawPipsquallSneeze}},
         "A tiny thundercloud on two thin legs and yellow boots, stomping across hilltops in "
         "spring. It rains only on its own feet, sneezes lightning, and apologises at once. "
         "(Spark kind)"},
        {"PRISMANTIS",
         {{F::Gif, drawPrismantis}, {F::Bmp, drawPrismantisEggCase}, {F::Jpeg, drawPrismantisBow}},
         "A mantis grown from living crystal, blue and rose, that stands in sunny grass and "
         "splits the light into rainbows. Insects stop to admire the colours; it bows to each "
         "one. (Spark kind)"},
        {"QUILLIP",
         {{F::Bmp, drawQuillip}, {F::Jpeg, drawQuillipYoung}, {F::Gif, drawQuillipPuffed}},
         "A golden reef puffer ringed with soft cream quills. When it is surprised it swells to "
         "the size of a melon, then slowly lets the water out again with a long, embarrassed "
         "whistle. (Tide kind)"},
        {"RUMBLEBUG",
         {{F::Jpeg, drawRumblebug}, {F::Gif, drawRumblebugLog}, {F::Bmp, drawRumblebugTrail}},
         "A beetle with a shell like polished green jade and a single curved horn. It lives "
         "under old logs and rumbles like a small engine when content, which is most of the "
         "time. (Stone kind)"},
        {"SCORCHSNAIL",
         {{F::Gif, drawScorchsnail},
          {F::Bmp, drawScorchsnailYoung},
          {F::Jpeg, drawScorchsnailGlass}},
         "A sandy snail whose spiral shell is hot enough to toast bread and crowned by a small "
         "steady flame. It leaves a trail of warm glass behind it, a useful path on frosty "
         "nights. (Ember kind)"},
        {"SHIVERFIN",
         {{F::Bmp, drawShiverfin}, {F::Jpeg, drawShiverfinPup}, {F::Gif, drawShiverfinShiver}},
         "A pale blue seal of the ice floes with a fin on its back and a red scarf of skin at "
         "its neck. It shivers all day on purpose: the shaking keeps it warm and makes a "
         "pleasant hum. (Tide kind)"},
        {"SNOOZLEPOD",
         {{F::Jpeg, drawSnoozlepod},
          {F::Gif, drawSnoozlepodSpring},
          {F::Bmp, drawSnoozlepodEvening}},
         "A lilac seed pod with two leaf wings that floats, fast asleep, through evening skies. "
         "It has never been seen awake; gardeners say it dreams where it will land next spring. "
         "(Wisp kind)"},
        {"STATICRAB",
         {{F::Gif, drawStaticrab}, {F::Bmp, drawStaticrabBurrow}, {F::Jpeg, drawStaticrabTracks}},
         "A yellow beach crab whose claws crackle when it waves them. It rubs its shell on dry "
         "sand until a small bolt jumps between its pincers, and it does this mostly to show "
         "off. (Spark kind)"},
        {"THISTLEPUFF",
         {{F::Bmp, drawThistlepuff},
          {F::Jpeg, drawThistlepuffAutumn},
          {F::Gif, drawThistlepuffSeedlings}},
         "A purple thistle head on little green legs, roaming summer meadows. Its crown is "
         "prickly but its cup is soft, and in autumn it lets go of its fluff with a proud sigh. "
         "(Thorn kind)"},
        {"TIDE-WHISKER",
         {{F::Jpeg, drawTideWhisker}, {F::Gif, drawTideWhiskerPup}, {F::Bmp, drawTideWhiskerBank}},
         "A brown river swimmer with very long whiskers that floats on its back for hours. It "
         "carries a favourite pink shell on its belly and will trade it only for a nicer one. "
         "(Tide kind)"},
        {"TUMBLEWEAVE",
         {{F::Gif, drawTumbleweave},
          {F::Bmp, drawTumbleweaveTown},
          {F::Jpeg, drawTumbleweaveKeepsakes}},
         "A ball of woven twigs that rolls across dry plains on the wind, two amber eyes "
         "watching from inside. It collects a feather or a ribbon from each town it passes "
         "through. (Wisp kind)"},
        {"UMBRELLOW",
         {{F::Bmp, drawUmbrellow}, {F::Jpeg, drawUmbrellowShelter}, {F::Gif, drawUmbrellowHiker}},
         "A yellow mushroom with a cream stalk, two small feet and a cap it opens wide in the "
         "rain. Beetles, frogs and the occasional lost hiker shelter beneath it, and it hums "
         "while they wait. (Thorn kind)"},
        {"VELVETUSK",
         {{F::Jpeg, drawVelvetusk}, {F::Gif, drawVelvetuskAsleep}, {F::Bmp, drawVelvetuskDunes}},
         "A round, rust-red dune wanderer with velvet fur and two ivory tusks that curl like "
         "moustaches. It sleeps buried in warm sand with only its snout showing, snoring softly. "
         "(Ember kind)"},
        {"WATTLEWING",
         {{F::Gif, drawWattlewing}, {F::Bmp, drawWattlewingNest}, {F::Jpeg, drawWattlewingChorus}},
         "A sunny yellow bird with a blue tail and red wattles that flicker with sparks as it "
         "sings. Its song crackles like a radio, and flocks at sunrise sound like a station "
         "tuning in. (Spark kind)"},
        {"WISPERWILLOW",
         {{F::Bmp, drawWisperwillow},
          {F::Jpeg, drawWisperwillowBraids},
          {F::Gif, drawWisperwillowWhisper}},
         "A pale green glow with long leafy strands that drifts through riverside woods at night. "
         "It whispers in the voice of the wind and braids the strands of real willows while "
         "they sleep. (Wisp kind)"},
        {"XYLOFANT",
         {{F::Jpeg, drawXylofant}, {F::Gif, drawXylofantCalf}, {F::Bmp, drawXylofantTune}},
         "A blue-grey elephant with five bright keys along its back, each a different note. It "
         "sprays water with its trunk and the falling drops play a tune: every herd has its own "
         "song. (Tide kind)"},
        {"YAWNBOUGH",
         {{F::Gif, drawYawnbough}, {F::Bmp, drawYawnboughAntlers}, {F::Jpeg, drawYawnboughBedtime}},
         "A sleepy forest deer whose antlers are living branches with leaves. It yawns so widely "
         "at dusk that birds nesting in its antlers yawn too, and soon the whole wood is asleep. "
         "(Thorn kind)"},
        {"ZEPHYRKITE",
         {{F::Bmp, drawZephyrkite},
          {F::Jpeg, drawZephyrkiteChild},
          {F::Gif, drawZephyrkiteHeights}},
         "A violet diamond of a creature that rides the upper winds, trailing a ribbon tail tied "
         "with pink bows. It lands only to let children hold its string for a while. (Wisp "
         "kind)"},
    };
    return table;
}

} // namespace art
