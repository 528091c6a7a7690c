#include "app/crispskin.h"

#include "scramble/showpicture.h"

#include <QDir>
#include <QFileInfo>
#include <QImageReader>
#include <QResource>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <system_error>

namespace faunapad {

namespace {

int wholeFactorFor(qreal devicePixelRatio)
{
    return std::max(1, static_cast<int>(std::ceil(devicePixelRatio - 1e-6)));
}

QImage crispImage(const QImage &art, qreal devicePixelRatio, int scale)
{
    if (art.isNull())
        return QImage();
    const int factor = wholeFactorFor(devicePixelRatio);
    QImage enlarged = toScreenFormat(art).scaled(art.size() * factor, Qt::IgnoreAspectRatio,
                                                 Qt::FastTransformation);
    enlarged.setDevicePixelRatio(static_cast<qreal>(factor) / scale);
    return enlarged;
}

// A drawing the program holds uncompressed, as a raw PPM (P6, 8 bits a channel, as
// faunapad-skinresource writes it), seen in place: a picture over the resource's own bytes.
// A null picture for anything else.
QImage drawingInPlace(const QString &path)
{
    const QResource resource(path);
    if (!resource.isValid() || resource.compressionAlgorithm() != QResource::NoCompression)
        return QImage();
    const auto *bytes = resource.data();
    const qint64 size = resource.size();
    const QByteArray head = QByteArray::fromRawData(reinterpret_cast<const char *>(bytes),
                                                    static_cast<int>(std::min<qint64>(size, 32)));
    // "P6\n<width> <height>\n255\n"
    const QList<QByteArray> fields = head.simplified().split(' ');
    if (fields.size() < 4 || fields[0] != "P6" || fields[3] != "255")
        return QImage();
    bool wide = false;
    bool high = false;
    const int width = fields[1].toInt(&wide);
    const int height = fields[2].toInt(&high);
    int start = 0;
    for (int newlines = 0; start < head.size() && newlines < 3; ++start)
        newlines += head[start] == '\n';
    constexpr int LargestSide = 16384;
    if (!wide || !high || width <= 0 || height <= 0 || width > LargestSide ||
        height > LargestSide || size - start < qint64(width) * height * 3)
        return QImage();
    return QImage(bytes + start, width, height, width * 3, QImage::Format_RGB888);
}

} // namespace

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

QString skinDrawingName(int scale)
{
    return QFileInfo(skinVariantFileName(scale)).completeBaseName() + QStringLiteral(".ppm");
}

Skin::Skin(const QString &folder)
    : m_folder(folder)
    , m_bitmap(QDir(folder).filePath(layout::SkinBitmapFileName))
{
    const QDir files(folder);
    for (int scale = 2; files.exists(skinDrawingName(scale)); ++scale)
        m_variants << scale;
}

QImage Skin::drawingAt(int variant) const
{
    const QString path = QDir(m_folder).filePath(skinDrawingName(variant));
    const QImage inPlace = drawingInPlace(path);
    if (!inPlace.isNull())
        return toScreenFormat(inPlace);
    QImageReader reader(path, "ppm");
    return toScreenFormat(reader.read());
}

QImage Skin::imageFor(qreal devicePixelRatio, int scale) const
{
    const qreal ratio = devicePixelRatio * scale;
    const SkinChoice choice = chooseSkin(ratio, m_variants);
    if (choice.variant == 1)
        return crispImage(m_bitmap, ratio, scale);
    QImage drawing = drawingAt(choice.variant);
    if (drawing.isNull())
        return crispImage(m_bitmap, ratio, scale);
    drawing.setDevicePixelRatio(static_cast<qreal>(choice.variant) / scale);
    return drawing;
}

std::future<QImage> drawOnAThreadOfItsOwn(std::function<QImage()> draw)
{
    return std::async(std::launch::async, std::move(draw));
}

SkinPixmaps::SkinPixmaps(Skin skin, DrawAhead drawAhead)
    : m_skin(std::move(skin))
    , m_drawAhead(std::move(drawAhead))
{}

SkinPixmaps::~SkinPixmaps()
{
    if (m_ahead.valid())
        m_ahead.wait();
}

void SkinPixmaps::prepare(qreal devicePixelRatio, int scale)
{
    if (holds(devicePixelRatio, scale))
        return;
    if (m_ahead.valid())
        m_ahead.wait();
    m_aheadSize = {devicePixelRatio, scale};
    // No drawing runs now: the one before has been waited for.
    m_aheadDone.store(false, std::memory_order_relaxed);
    try {
        // The drawing works on its own copy of the skin, which shares the bitmap's pixels.
        m_ahead = m_drawAhead([skin = m_skin, devicePixelRatio, scale, done = &m_aheadDone,
                               drawn = m_whenDrawnAhead] {
            QImage image = skin.imageFor(devicePixelRatio, scale);
            done->store(true, std::memory_order_release);
            if (drawn)
                drawn();
            return image;
        });
    } catch (const std::system_error &) {
        m_ahead = {};
        m_aheadSize = {};
    }
}

bool SkinPixmaps::holds(qreal devicePixelRatio, int scale) const
{
    const Size size{devicePixelRatio, scale};
    return m_shown.size == size || m_previous.size == size ||
           (m_ahead.valid() && m_aheadSize == size);
}

bool SkinPixmaps::isReady(qreal devicePixelRatio, int scale) const
{
    const Size size{devicePixelRatio, scale};
    if (m_shown.size == size || m_previous.size == size)
        return true;
    return m_ahead.valid() && m_aheadSize == size &&
           (m_aheadDone.load(std::memory_order_acquire) ||
            m_ahead.wait_for(std::chrono::seconds(0)) == std::future_status::ready);
}

bool SkinPixmaps::isShowing(qreal devicePixelRatio, int scale) const
{
    return m_shown.size == Size{devicePixelRatio, scale};
}

const QPixmap &SkinPixmaps::show(qreal devicePixelRatio, int scale)
{
    const Size size{devicePixelRatio, scale};
    if (m_shown.size == size)
        return m_shown.pixmap;
    std::swap(m_shown, m_previous);
    if (m_shown.size != size)
        m_shown = {size, QPixmap::fromImage(takeImage(size))};
    return m_shown.pixmap;
}

QImage SkinPixmaps::takeImage(const Size &size)
{
    if (!m_ahead.valid() || m_aheadSize != size)
        return m_skin.imageFor(size.devicePixelRatio, size.scale);
    m_aheadSize = {};
    return m_ahead.get();
}

} // namespace faunapad
