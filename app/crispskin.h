#pragma once

#include <QImage>
#include <QPixmap>

namespace faunapad {

// The artwork as a pixmap for a screen with this device pixel ratio. It is enlarged by a
// whole factor with nearest-neighbour scaling, so that every art pixel covers the same square
// of device pixels and no edge is blurred; its own ratio is that factor, so it keeps the art's
// logical size. A fractional ratio takes the next whole factor: the painter then only scales
// down, which it does evenly when smoothing is on (see needsSmoothing).
QPixmap crispPixmap(const QImage &art, qreal devicePixelRatio);

// Whether drawing a crisp pixmap on a screen with this ratio scales it, fractionally.
bool needsSmoothing(qreal devicePixelRatio);

} // namespace faunapad
