// The creature drawings: one short function per creature, composed from the toolkit,
// and the table that ties each drawing to its name, picture format and field note.

#include "catalogue.h"
#include "toolkit.h"

#include <QPainter>

namespace art {

namespace {

using F = PictureFormat;

void pairOfEyes(QPainter &p, QPointF between, qreal gap, qreal r, QRgb iris = 0x3b2a20)
{
    eye(p, between - QPointF(gap / 2, 0), r, iris);
    eye(p, between + QPointF(gap / 2, 0), r, iris);
}

void raindrops(QPainter &p, QRgb colour)
{
    p.save();
    p.setPen(QPen(QColor::fromRgb(colour), 1.6, Qt::SolidLine, Qt::RoundCap));
    for (QPointF top : {QPointF(14, 12), QPointF(34, 30), QPointF(100, 14), QPointF(108, 44),
                        QPointF(20, 70), QPointF(90, 94), QPointF(50, 10)})
        p.drawLine(top, top + QPointF(-3, 7));
    p.restore();
}

void drawAmberwing(QPainter &p)
{
    discBackdrop(p, 0x8fcfe0, 0xd4f1f4);
    const Tone amber = glassy(tone(0xf2b33d), 190);
    const QPointF thorax(50, 58);
    wing(p, thorax, 46, 10, 62, amber);
    wing(p, thorax, 40, 9, 28, amber);
    for (int i = 0; i < 6; ++i) // the abdomen, segment by segment
        blob(p, QPointF(60 + i * 8.5, 63 + i * 4.2), 6.2 - i * 0.5, 5 - i * 0.35, tone(0xd9562b));
    blob(p, thorax, 10, 8, tone(0xc9482a));
    blob(p, QPointF(36, 54), 9, 8, tone(0xe36a33));
    eye(p, QPointF(31, 50), 5.5, 0x7a3b12, {-0.2, 0});
    wing(p, thorax, 44, 10, 118, amber);
    wing(p, thorax, 36, 9, 150, amber);
    for (qreal x : {44.0, 52.0})
        bentLimb(p, QPointF(x, 64), QPointF(x - 3, 74), QPointF(x + 2, 80), 2.5, tone(0x5a2a1a));
}

void drawBrambleback(QPainter &p)
{
    horizonBackdrop(p, 0xf4e3bd, 0x7fae55, 94);
    groundShadow(p, QPointF(60, 99), 38);
    const QPointF body(58, 76);
    spikes(p, body, 34, 24, 10, 12, 10, 175, tone(0x3f8f3f));
    for (QPointF foot : {QPointF(38, 96), QPointF(50, 98), QPointF(68, 98), QPointF(80, 96)})
        blob(p, foot, 5, 3.5, tone(0x5b3a26));
    blob(p, body, 34, 24, tone(0x8f5b3a));
    blob(p, QPointF(84, 82), 14, 11, tone(0xeccaa0));
    beadEye(p, QPointF(98, 80), 3);
    eye(p, QPointF(80, 74), 4.5);
    cheek(p, QPointF(86, 86), 3.5);
    for (QPointF berry : {QPointF(34, 46), QPointF(58, 40), QPointF(22, 66)})
        blob(p, berry, 4, 4, tone(0xd4304f));
}

void drawBubblegill(QPainter &p)
{
    waterBackdrop(p, 0x4fc1c6, 0x1d6f86);
    const Tone coral = tone(0xf2877a);
    fin(p, QPointF(34, 62), 26, 32, 180, coral);
    fin(p, QPointF(56, 38), 16, 22, 100, tone(0xf5b25a));
    blob(p, QPointF(60, 62), 30, 26, coral);
    inkLine(p, curvePath(QPointF(46, 40), QPointF(38, 62), QPointF(46, 84)), 1.6);
    inkLine(p, curvePath(QPointF(56, 37), QPointF(48, 62), QPointF(56, 88)), 1.6);
    fin(p, QPointF(60, 72), 14, 12, 200, tone(0xf5b25a));
    eye(p, QPointF(74, 54), 8, 0x1d4f6e);
    paintFlat(p, ellipsePath(QPointF(88, 68), 4, 3.5), QColor(0x9c3b4a));
    for (Circle bubble : {Circle{{96, 52}, 3}, Circle{{102, 38}, 4}, Circle{{97, 22}, 5}})
        paintFlat(p, ellipsePath(bubble.centre, bubble.r, bubble.r), QColor(210, 245, 250, 120));
}

void drawCinderpuff(QPainter &p)
{
    nightBackdrop(p, 0x5b3b70, 0xffc88a);
    glow(p, QPointF(60, 62), 48, 0xff8a3d);
    flame(p, QPointF(60, 36), 22, 16, 90);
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
    for (QPointF spark : {QPointF(44, 98), QPointF(66, 104), QPointF(80, 94), QPointF(54, 110)})
        blob(p, spark, 2.2, 2.2, tone(0xff7a2a));
}

void drawCobblesnout(QPainter &p)
{
    burrowBackdrop(p, 0xbfe3f0, 0x8b6a4a, 66);
    paintFlat(p, ellipsePath(QPointF(58, 78), 36, 9), QColor(0x3b2a1e));
    const Tone stone = tone(0x9a8f85);
    paintShape(p, ellipsePath(QPointF(56, 62), 24, 24).intersected(rectPath({0, 0, 121, 78})),
               stone);
    for (Circle cobble :
         {Circle{{46, 48}, 4}, Circle{{58, 44}, 5}, Circle{{68, 52}, 4}, Circle{{44, 62}, 3.5}})
        paintShape(p, ellipsePath(cobble.centre, cobble.r * 1.2, cobble.r), tone(0xbdb3a6));
    limb(p, QPointF(74, 64), QPointF(94, 60), 9, tone(0xe39a9a));
    blob(p, QPointF(97, 59), 5, 4.5, tone(0xc9606d));
    beadEye(p, QPointF(56, 56), 2.6);
    beadEye(p, QPointF(70, 58), 2.4);
    for (qreal x : {34.0, 74.0}) {
        blob(p, QPointF(x, 78), 9, 6, tone(0xd8b58a));
        inkLine(p, curvePath(QPointF(x - 5, 81), QPointF(x - 3, 86), QPointF(x - 1, 81)), 1.2);
        inkLine(p, curvePath(QPointF(x + 1, 81), QPointF(x + 3, 86), QPointF(x + 5, 81)), 1.2);
    }
}

void drawCraghorn(QPainter &p)
{
    horizonBackdrop(p, 0xd5e2f4, 0x8a8e9e, 90);
    paintShape(p, polygonPath({{0, 90}, {22, 58}, {40, 90}}), tone(0xa9b1c6));
    paintShape(p, polygonPath({{70, 90}, {100, 50}, {121, 78}, {121, 90}}), tone(0xa9b1c6));
    groundShadow(p, QPointF(60, 106), 32);
    const Tone wool = tone(0xece4d2);
    const Tone hoof = tone(0x4a4250);
    for (qreal x : {38.0, 50.0, 66.0, 76.0})
        limb(p, QPointF(x, 80), QPointF(x, 104), 6, hoof);
    paintShape(p, unitedCircles({{{44, 76}, 14}, {{60, 72}, 15}, {{72, 78}, 12}}), wool);
    coil(p, QPointF(78, 52), 10, 6, 30, 300, tone(0x5d6e92));
    blob(p, QPointF(88, 58), 12, 11, wool);
    paintShape(p, unitedCircles({{{88, 70}, 4}, {{90, 75}, 3}}), wool);
    coil(p, QPointF(84, 48), 10, 7, 20, 300, tone(0x6f80a6));
    eye(p, QPointF(92, 56), 3.8, 0xc99a2e);
    beadEye(p, QPointF(98, 62), 1.6);
}

void drawDrizzlefin(QPainter &p)
{
    discBackdrop(p, 0x7d91b4, 0xb9c7de);
    raindrops(p, 0xe4efff);
    QPainterPath spine(QPointF(22, 86));
    spine.cubicTo(QPointF(40, 50), QPointF(66, 100), QPointF(92, 52));
    for (Circle puff : {Circle{{36, 62}, 8}, Circle{{62, 76}, 9}, Circle{{80, 58}, 7}})
        paintShape(p, ellipsePath(puff.centre - QPointF(0, 12), puff.r, puff.r * 0.8),
                   tone(0xf0f5fb));
    fin(p, QPointF(24, 86), 18, 20, 235, tone(0xf0f5fb));
    paintShape(p, strokePath(spine, 15), tone(0x3b7fd0));
    blob(p, QPointF(94, 48), 11, 10, tone(0x4a93e0));
    eye(p, QPointF(97, 45), 4.5, 0x173a66);
    smile(p, QPointF(99, 53), 3, 1.5);
}

void drawDuskMoth(QPainter &p)
{
    nightBackdrop(p, 0x2e2a5c, 0xfff0b5);
    const Tone violet = tone(0x8d5ccc);
    const QPointF root(60, 58);
    wing(p, root, 30, 16, 215, tone(0x6a45a6));
    wing(p, root, 30, 16, 325, tone(0x6a45a6));
    wing(p, root, 46, 22, 150, violet, false);
    wing(p, root, 46, 22, 30, violet, false);
    for (QPointF spot : {QPointF(34, 44), QPointF(86, 44)}) {
        blob(p, spot, 7, 7, tone(0xf2c94c));
        beadEye(p, spot, 3);
    }
    paintShape(p, unitedCircles({{{60, 54}, 7}, {{60, 64}, 7}, {{60, 74}, 6}}), tone(0xe6d7bd));
    blob(p, QPointF(60, 44), 7, 6.5, tone(0xe6d7bd));
    beadEye(p, QPointF(56, 43), 1.8);
    beadEye(p, QPointF(64, 43), 1.8);
    antenna(p, QPointF(57, 38), QPointF(44, 24), 0xe6d7bd);
    antenna(p, QPointF(63, 38), QPointF(76, 24), 0xe6d7bd);
}

void drawEmberling(QPainter &p)
{
    horizonBackdrop(p, 0xf7c592, 0x6b3b2e, 92);
    groundShadow(p, QPointF(58, 98), 34);
    const Tone scales = tone(0xd8432f);
    QPainterPath tail(QPointF(42, 82));
    tail.quadTo(QPointF(18, 86), QPointF(18, 62));
    paintShape(p, strokePath(tail, 8), scales);
    flame(p, QPointF(18, 60), 20, 14, 95);
    for (qreal x : {42.0, 70.0}) {
        bentLimb(p, QPointF(x, 82), QPointF(x - 5, 90), QPointF(x - 2, 96), 5, scales);
        bentLimb(p, QPointF(x + 6, 84), QPointF(x + 10, 91), QPointF(x + 8, 96), 5, scales);
    }
    blob(p, QPointF(58, 80), 22, 11, scales);
    for (QPointF spot : {QPointF(50, 74), QPointF(60, 72), QPointF(70, 75)})
        blob(p, spot, 2.5, 2, tone(0xffcf4a));
    blob(p, QPointF(84, 72), 13, 10, scales);
    eye(p, QPointF(86, 68), 5, 0xe8a317);
    smile(p, QPointF(92, 77), 4, 1.5);
}

void drawFernwick(QPainter &p)
{
    horizonBackdrop(p, 0xdff0d6, 0x4f7a3a, 98);
    groundShadow(p, QPointF(60, 102), 22);
    const Tone frond = tone(0x5fae4a);
    for (qreal angle : {40.0, 65.0, 90.0, 115.0, 140.0})
        leaf(p, QPointF(60, 44), 34, 9, angle, angle == 90.0 ? tone(0x8cc95a) : frond);
    leaf(p, QPointF(50, 70), 24, 6, 200, frond);
    leaf(p, QPointF(70, 70), 24, 6, 340, frond);
    for (qreal x : {54.0, 66.0})
        inkLine(p,
                curvePath(QPointF(x, 92), QPointF(x + (x - 60) * 1.5, 100),
                          QPointF(x + (x - 60) * 2.2, 101)),
                2.2);
    paintShape(p, ellipsePath(QPointF(60, 70), 12, 26), tone(0x8a6a3f));
    pairOfEyes(p, QPointF(60, 60), 11, 4.2, 0x2f6b2a);
    smile(p, QPointF(60, 70), 3.5, 1.5);
}

void drawFizzletoad(QPainter &p)
{
    horizonBackdrop(p, 0xfbe7a4, 0x4a8fb2, 84);
    paintShape(p, ellipsePath(QPointF(60, 98), 46, 12), tone(0x5aa845));
    const Tone skin = tone(0x3aa39a);
    blob(p, QPointF(60, 80), 34, 20, skin);
    blob(p, QPointF(46, 58), 10, 10, skin);
    blob(p, QPointF(74, 58), 10, 10, skin);
    eye(p, QPointF(46, 57), 6, 0xd99a1f);
    eye(p, QPointF(74, 57), 6, 0xd99a1f);
    smile(p, QPointF(60, 78), 12, 2.5);
    for (qreal x : {34.0, 86.0})
        blob(p, QPointF(x, 80), 7, 6, tone(0xf4cb34));
    bolt(p, QPointF(20, 66), 14, 70);
    bolt(p, QPointF(100, 66), 14, 110);
    for (qreal x : {42.0, 78.0})
        foot(p, QPointF(x, 97), 5, skin);
}

void drawGlimmox(QPainter &p)
{
    nightBackdrop(p, 0x3b3572, 0xd2f4ff);
    const Tone fur = tone(0xc9baf2);
    groundShadow(p, QPointF(58, 104), 26);
    QPainterPath tail(QPointF(70, 94));
    tail.cubicTo(QPointF(104, 96), QPointF(106, 66), QPointF(92, 56));
    paintShape(p, strokePath(tail, 15), fur);
    glow(p, QPointF(92, 55), 18, 0x7ff0ff);
    blob(p, QPointF(92, 55), 7.5, 7.5, tone(0xa8f4ff));
    sparkle(p, QPointF(92, 55), 6, 0xffffff);
    blob(p, QPointF(58, 86), 20, 17, fur);
    horn(p, QPointF(46, 48), 20, 11, 112, 0.05, fur);
    horn(p, QPointF(70, 48), 20, 11, 68, -0.05, fur);
    horn(p, QPointF(47, 50), 12, 5, 112, 0.05, tone(0xf4a7c8));
    horn(p, QPointF(69, 50), 12, 5, 68, -0.05, tone(0xf4a7c8));
    blob(p, QPointF(58, 62), 18, 15, fur);
    pairOfEyes(p, QPointF(58, 60), 14, 5.5, 0x3fb4d8);
    cheek(p, QPointF(46, 68), 3.5);
    cheek(p, QPointF(70, 68), 3.5);
    smile(p, QPointF(58, 69), 3, 1.5);
    for (Circle star : {Circle{{22, 40}, 6}, Circle{{30, 84}, 4}, Circle{{88, 30}, 5},
                        Circle{{108, 80}, 4}, Circle{{76, 40}, 3}})
        sparkle(p, star.centre, star.r);
}

void drawGrumblestone(QPainter &p)
{
    horizonBackdrop(p, 0xcfe0e6, 0xa8987a, 94);
    groundShadow(p, QPointF(60, 102), 36);
    const Tone rock = tone(0x8d7a66);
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
    inkLine(p, curvePath(QPointF(42, 52), QPointF(50, 56), QPointF(56, 56)), 2.4);
    inkLine(p, curvePath(QPointF(80, 52), QPointF(72, 56), QPointF(66, 56)), 2.4);
    inkLine(p, curvePath(QPointF(52, 80), QPointF(61, 75), QPointF(70, 80)), 2.0);
    inkLine(p, curvePath(QPointF(80, 70), QPointF(86, 78), QPointF(84, 88)), 1.2);
}

void drawHoneydrift(QPainter &p)
{
    discBackdrop(p, 0xbfe6c8, 0xeaf7d6);
    const Tone petal = tone(0xf59ac0);
    for (qreal angle : {20.0, 70.0, 110.0, 160.0})
        leaf(p, QPointF(60, 38), 26, 9, angle, petal);
    QPainterPath drop(QPointF(60, 36));
    drop.cubicTo(QPointF(84, 56), QPointF(88, 92), QPointF(60, 92));
    drop.cubicTo(QPointF(32, 92), QPointF(36, 56), QPointF(60, 36));
    paintShape(p, drop, tone(0xf0a623));
    pairOfEyes(p, QPointF(60, 70), 14, 4.5, 0x8a4b0c);
    smile(p, QPointF(60, 80), 4, 1.5);
    cheek(p, QPointF(48, 78), 3);
    cheek(p, QPointF(72, 78), 3);
    QPainterPath drip(QPointF(60, 98));
    drip.quadTo(QPointF(66, 106), QPointF(60, 108));
    drip.quadTo(QPointF(54, 106), QPointF(60, 98));
    paintShape(p, drip, tone(0xf0a623));
}

void drawInklet(QPainter &p)
{
    waterBackdrop(p, 0x1f6f8b, 0x0c3450);
    paintShape(p, unitedCircles({{{90, 92}, 10}, {{100, 100}, 8}, {{84, 104}, 7}}), tone(0x232040));
    const Tone skin = tone(0xb55fa9);
    const QPointF hem(60, 70);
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
    paintShape(p, mantle, skin);
    pairOfEyes(p, hem - QPointF(0, 14), 16, 6, 0x25305e);
    smile(p, hem - QPointF(0, 4), 3, 1.2);
}

void drawJunipod(QPainter &p)
{
    horizonBackdrop(p, 0xf1e3cf, 0x9c7f56, 92);
    groundShadow(p, QPointF(60, 100), 38);
    const Tone leg = tone(0x4b3427);
    for (int i = 0; i < 4; ++i) {
        const qreal x = 42 + i * 12;
        bentLimb(p, QPointF(x, 74), QPointF(x - 10, 80), QPointF(x - 14, 98), 3.5, leg);
    }
    paintShape(p, ellipsePath(QPointF(60, 70), 30, 20), tone(0xb07a3e));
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

} // namespace

const std::vector<Creature> &creatures()
{
    static const std::vector<Creature> table = {
        {"AMBERWING", F::Gif, drawAmberwing,
         "A dragonfly the size of a sparrow whose amber wings hum a low note over warm ponds. "
         "It stores sunlight in its tail and flashes it at dusk to find its friends. (Spark kind)"},
        {"BRAMBLEBACK", F::Bmp, drawBrambleback,
         "A round, shuffling hedge-dweller whose back grows real thorns and, in late summer, ripe "
         "berries. Birds land on it to snack; it pretends not to notice and enjoys the company. "
         "(Thorn kind)"},
        {"BUBBLEGILL", F::Jpeg, drawBubblegill,
         "A coral-pink reef fish as round as an apple. It blows one perfect bubble per hour and "
         "keeps count; divers report it sulks if a current pops one before it is finished. (Tide "
         "kind)"},
        {"CINDERPUFF", F::Gif, drawCinderpuff,
         "A drifting cloud of warm smoke with a glowing ember for a heart, seen over cooling lava "
         "fields at night. It follows campfires at a polite distance and sighs when they go out. "
         "(Ember kind)"},
        {"COBBLESNOUT", F::Bmp, drawCobblesnout,
         "A burrower with a pink snout and a head paved in smooth pebbles. It tunnels under "
         "riverbanks and rearranges the stones in its ceiling every spring, like furniture. "
         "(Stone kind)"},
        {"CRAGHORN", F::Jpeg, drawCraghorn,
         "A shaggy cream-coloured climber of high slate cliffs, with two blue horns that curl "
         "like snail shells. Herds call to each other by knocking horns on rock, a sound like "
         "distant bells. (Stone kind)"},
        {"DRIZZLEFIN", F::Gif, drawDrizzlefin,
         "A ribbon of a fish that swims through the air during heavy rain, wearing little clouds "
         "as fins. When the shower ends it curls up in the nearest puddle and waits, quite "
         "patiently, for the next. (Tide kind)"},
        {"DUSK MOTH", F::Bmp, drawDuskMoth,
         "A violet moth with golden eye-spots as wide as a hand, active only in the minutes "
         "after sunset. It drinks the dew from bellflowers and hums when the first star appears. "
         "(Wisp kind)"},
        {"EMBERLING", F::Jpeg, drawEmberling,
         "A scarlet lizard no longer than a pencil whose tail tip burns with a tidy little flame. "
         "It lives among warm volcanic stones and lends its light to lost beetles. (Ember kind)"},
        {"FERNWICK", F::Gif, drawFernwick,
         "A shy woodland walker with a bark body and a crown of fern fronds, easy to mistake for "
         "a sapling. It stands perfectly still when watched and has been found in photographs of "
         "empty forests. (Thorn kind)"},
        {"FIZZLETOAD", F::Bmp, drawFizzletoad,
         "A teal pond toad with yellow cheek pouches that crackle with static. Its croak comes "
         "with a tiny spark, so on summer nights a whole marsh twinkles like a city. (Spark "
         "kind)"},
        {"GLIMMOX", F::Jpeg, drawGlimmox,
         "A small lavender creature with tall ears and a tail whose tip glimmers like starlight. "
         "It lives in quiet meadows and leaves a faint trail of sparkles that fades by morning. "
         "(Wisp kind)"},
        {"GRUMBLESTONE", F::Gif, drawGrumblestone,
         "A boulder with stubby arms, a mossy cap and a permanent frown. It grumbles when it "
         "rolls downhill, grumbles when it rolls uphill, and secretly loves both. Found on "
         "scree slopes. (Stone kind)"},
        {"HONEYDRIFT", F::Bmp, drawHoneydrift,
         "A drop of warm honey that floats beneath four pink petals, spinning slowly over "
         "orchards in June. Bees follow it in long lines; it drips a single sweet bead as thanks. "
         "(Thorn kind)"},
        {"INKLET", F::Jpeg, drawInklet,
         "A pocket-sized orchid-pink squid from the deep blue shelf. Startled, it squirts ink in "
         "the shape of a much larger squid and hides behind its own drawing. (Tide kind)"},
        {"JUNIPOD", F::Gif, drawJunipod,
         "A seed pod on eight wiry legs with a cap of blue juniper scales. It scuttles over "
         "forest floors planting one seed a day, always exactly where the sun will fall. (Thorn "
         "kind)"},
    };
    return table;
}

} // namespace art
