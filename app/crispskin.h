#pragma once

#include "devicelayout.h"

#include <QImage>
#include <QList>
#include <QPixmap>
#include <QString>

namespace faunapad {

// The artwork as a pixmap that covers `scale` times its size in logical pixels on a screen
// where it needs `devicePixelRatio` device pixels per art pixel (the screen's ratio times
// `scale`). It is enlarged by a whole factor with nearest-neighbour scaling, so that every art
// pixel covers the same square of device pixels and no edge is blurred. A fractional ratio
// takes the next whole factor: the painter then only scales down, which it does evenly when
// smoothing is on (see needsSmoothing).
QPixmap crispPixmap(const QImage &art, qreal devicePixelRatio, int scale = 1);

// Whether drawing a skin pixmap at this ratio scales it, fractionally.
bool needsSmoothing(qreal devicePixelRatio);

// Which drawing of the skin shows at `ratio` device pixels per skin pixel, when the skin is
// also drawn at the larger `variants` (scales of 2 and more): the drawing at the next whole
// ratio, scaled down smoothly when the ratio is fractional, or else the bitmap at the skin's
// own size enlarged by whole pixels.
struct SkinChoice
{
    int variant = 1; // 1: the bitmap at the skin's own size; else the drawing at that scale
    int repeat = 1;  // how many device pixels across and down each of its pixels covers

    bool operator==(const SkinChoice &other) const
    {
        return variant == other.variant && repeat == other.repeat;
    }
};

SkinChoice chooseSkin(qreal ratio, const QList<int> &variants);

// The skin's file names belong to the device layout, with its sizes.
using layout::skinVariantFileName;

// The device's skin in a folder (a resource folder): the 256-colour bitmap at its own size and
// full-colour drawings at larger scales, so that edges stay smooth on screens with more pixels.
class Skin
{
public:
    explicit Skin(const QString &folder);

    // The skin as a pixmap covering `scale` times its size on a screen with this pixel ratio.
    QPixmap pixmapFor(qreal devicePixelRatio, int scale) const;

private:
    QString m_folder;
    QImage m_bitmap;
    QList<int> m_variants;
};

} // namespace faunapad
