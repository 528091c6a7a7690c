#pragma once

// What the creatures' scenes are made of besides the creatures: a figure drawn again at
// another place and size, its silhouette, and the props of their homes and habits.

#include "tools/art/catalogue.h"
#include "tools/art/toolkit.h"

#include <array>
#include <initializer_list>

namespace art {

// Draws a creature's figure, as its first card places it, into another scene: the point
// `from` of the figure lands on `to` at `scale` times its size (mirrored when negative),
// turned by `degrees`.
void drawFigure(QPainter &p, DrawFunction figure, QPointF from, QPointF to, qreal scale,
                qreal degrees = 0);
// The figure's outline filled with one colour: an ink picture, a shadow, a reflection.
void drawSilhouette(QPainter &p, DrawFunction figure, QPointF from, QPointF to, qreal scale,
                    const QColor &colour);
// A soft see-through sheet over the card: haze, water, the blue of night.
void wash(QPainter &p, QRectF area, const QColor &colour);
// Reeds or grass blades standing at each x on the line groundY.
void reeds(QPainter &p, std::initializer_list<qreal> xs, qreal groundY, qreal height, QRgb colour);
// Rings on still water, one where each drop or creature touched it.
void ripples(QPainter &p, std::initializer_list<QPointF> centres);
// Glowing seams in cooling lava, each a bent line through three points.
void lavaCracks(QPainter &p, std::initializer_list<std::array<QPointF, 3>> cracks);
// A bee seen from the side, for orchards and flowers.
void bee(QPainter &p, QPointF at);
// A slanting shaft of light from `top` to where it falls on the ground.
void sunbeam(QPainter &p, QPointF top, QPointF foot, qreal halfWidth);
// A seedling of `height` pixels: a stem and two leaves.
void sprout(QPainter &p, QPointF base, qreal height);
// A small curled shrimp, head at `head`.
void shrimp(QPainter &p, QPointF head);
// Arcs of the spectrum about `centre`, red outside.
void rainbow(QPainter &p, QPointF centre, qreal r);
// A pale curled beetle grub, head at `head`.
void grub(QPainter &p, QPointF head);
// One seed of thistledown: a dark seed under a white parasol of hairs.
void thistledown(QPainter &p, QPointF seed);
// Curtains of northern light across a night sky.
void aurora(QPainter &p);
// A small perching bird facing right, as a guest in another creature's picture.
void songbird(QPainter &p, QPointF body, QRgb colour);
// A tabletop of warm wood planks, for things set down in front of the viewer.
void fillWood(QPainter &p);

} // namespace art
