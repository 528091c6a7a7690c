#include "crispskin.h"

#include <QDir>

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

SkinChoice chooseSkin(qreal ratio, const QList<int> &variants)
{
    const int whole = wholeFactorFor(ratio);
    if (whole > 1 && variants.contains(whole))
        return {whole, 1};
    return {1, whole};
}

Skin::Skin(const QString &folder)
    : m_folder(folder)
    , m_bitmap(QDir(folder).filePath(layout::SkinBitmapFileName))
{
    const QDir files(folder);
    for (int scale = 2; files.exists(skinVariantFileName(scale)); ++scale)
        m_variants << scale;
}

QPixmap Skin::pixmapFor(qreal devicePixelRatio, int scale) const
{
    const qreal ratio = devicePixelRatio * scale;
    const SkinChoice choice = chooseSkin(ratio, m_variants);
    if (choice.variant == 1)
        return crispPixmap(m_bitmap, ratio, scale);
    QImage drawing(QDir(m_folder).filePath(skinVariantFileName(choice.variant)));
    if (drawing.isNull())
        return crispPixmap(m_bitmap, ratio, scale);
    drawing.setDevicePixelRatio(static_cast<qreal>(choice.variant) / scale);
    return QPixmap::fromImage(std::move(drawing));
}

} // namespace faunapad
