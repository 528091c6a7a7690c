#include "app/enlargement.h"

#include <algorithm>

namespace faunapad {

int largestScaleWithin(const QSize &available, const QSize &client)
{
    const int fitting =
        std::min(available.width() / client.width(), available.height() / client.height());
    return std::clamp(fitting, 1, LargestScale);
}

QFont scaledFont(QFont font, int factor)
{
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
