#include "crispskin.h"

#include <algorithm>
#include <cmath>

namespace faunapad {

namespace {

int wholeFactorFor(qreal devicePixelRatio)
{
    return std::max(1, static_cast<int>(std::ceil(devicePixelRatio - 1e-6)));
}

} // namespace

QPixmap crispPixmap(const QImage &art, qreal devicePixelRatio, int scale)
{
    if (art.isNull())
        return QPixmap();
    const int factor = wholeFactorFor(devicePixelRatio);
    QImage enlarged =
        art.convertToFormat(QImage::Format_RGB32)
            .scaled(art.size() * factor, Qt::IgnoreAspectRatio, Qt::FastTransformation);
    enlarged.setDevicePixelRatio(static_cast<qreal>(factor) / scale);
    return QPixmap::fromImage(std::move(enlarged));
}

bool needsSmoothing(qreal devicePixelRatio)
{
    return std::abs(devicePixelRatio - wholeFactorFor(devicePixelRatio)) > 1e-6;
}

} // namespace faunapad
