#pragma once

#include <QPointF>

class QPainter;

namespace mascot {

// GLIMMOX, the small creature that glimmers: a round, fluffy teal puffball with big eyes,
// a crown of tufts and bright specks in its fur, wrapped in its own soft light.
void drawGlimmox(QPainter &p, const QPointF &centre, qreal radius);

// A four-pointed twinkle, as glimmers float around a glimmox.
void drawSparkle(QPainter &p, const QPointF &centre, qreal size);

} // namespace mascot
