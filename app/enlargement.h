#pragma once

#include <QFont>
#include <QProxyStyle>
#include <QRect>
#include <QSize>

#include <vector>

namespace faunapad {

// The device enlarges by whole factors, from its own size up to this.
constexpr int LargestScale = 4;

// The largest whole factor, from 1 to LargestScale, at which `client` fits in `available`.
// A screen too small for the device's own size still gets it at 1.
int largestScaleWithin(const QSize &available, const QSize &client);

// A place of the device's own size, enlarged by `factor` about the client area's corner.
constexpr QRect scaled(const QRect &place, int factor)
{
    return {place.topLeft() * factor, place.size() * factor};
}

// The scales of a picture's larger drawings to show it with at `ratio` device pixels per
// picture pixel, best first: each drawing at least that large, the smallest first, to be scaled
// down smoothly when the ratio lies between scales. Empty when no drawing is that large, or
// the ratio is 1 or less: the picture itself is shown then.
std::vector<int> pictureScalesFor(qreal ratio);

// `font` at `factor` times its size, so that text is drawn sharp at the larger size.
QFont scaledFont(QFont font, int factor);

// The desktop's style with its scroll bars enlarged by a whole factor, for the text pane's
// scroll bar to grow with the device.
class ScaledScrollBarStyle : public QProxyStyle
{
    Q_OBJECT
public:
    using QProxyStyle::QProxyStyle;

    void setScale(int factor) { m_scale = factor; }

    int pixelMetric(PixelMetric metric, const QStyleOption *option = nullptr,
                    const QWidget *widget = nullptr) const override;

private:
    int m_scale = 1;
};

} // namespace faunapad
