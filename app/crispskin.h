#pragma once

#include <QImage>
#include <QPixmap>

namespace faunapad {

// The artwork as a pixmap that covers `scale` times its size in logical pixels on a screen
// where it needs `devicePixelRatio` device pixels per art pixel (the screen's ratio times
// `scale`). It is enlarged by a whole factor with nearest-neighbour scaling, so that every art
// pixel covers the same square of device pixels and no edge is blurred. A fractional ratio
// takes the next whole factor: the painter then only scales down, which it does evenly when
// smoothing is on (see needsSmoothing).
QPixmap crispPixmap(const QImage &art, qreal devicePixelRatio, int scale = 1);

// Whether drawing a crisp pixmap on a screen with this ratio scales it, fractionally.
bool needsSmoothing(qreal devicePixelRatio);

} // namespace faunapad
