/*
 * Works out the sizes for an enlarged device: the whole factor that fits, the drawing scales that
 * suit a pixel ratio, and the multiplied font and scroll bar sizes.
 */
#include "app/enlargement.h"

#include "scramble/picturefiles.h"

#include <algorithm>

namespace faunapad {

int largestScaleWithin(const QSize &available, const QSize &client)
{
    // Integer division rounds down, and the tighter side decides: 1900x1000 over 600x400 gives
    // min(3, 2) = 2. Neither side of `client` may be zero.
    const int fitting =
        std::min(available.width() / client.width(), available.height() / client.height());
    return std::clamp(fitting, 1, LargestScale);
}

std::vector<int> pictureScalesFor(qreal ratio)
{
    // Ratios that differ from a whole scale only by rounding count as that scale.
    constexpr qreal Rounding = 1e-6;
    std::vector<int> scales;
    if (ratio <= 1 + Rounding)
        return scales;
    // The result keeps this list's order, so it runs smallest first only while the list ascends.
    for (const int scale : PictureVariantScales) {
        if (scale >= ratio - Rounding)
            scales.push_back(scale);
    }
    return scales;
}

QFont scaledFont(QFont font, int factor)
{
    // QFont reports a pixel size of -1 when its size was set in points.
    if (font.pixelSize() > 0)
        font.setPixelSize(font.pixelSize() * factor);
    else
        font.setPointSizeF(font.pointSizeF() * factor);
    return font;
}

int ScaledScrollBarStyle::pixelMetric(PixelMetric metric, const QStyleOption *option,
                                      const QWidget *widget) const
{
    const int own = QProxyStyle::pixelMetric(metric, option, widget);
    switch (metric) {
    case PM_ScrollBarExtent:
    case PM_ScrollBarSliderMin:
        return own * m_scale;
    default:
        return own;
    }
}

} // namespace faunapad
