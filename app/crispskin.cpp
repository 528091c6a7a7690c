#include "app/crispskin.h"

#include "scramble/showpicture.h"

#include <QDir>
#include <QFileInfo>
#include <QImageReader>
#include <QResource>
#include <QSysInfo>

#include <sys/mman.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <system_error>

// Q_INIT_RESOURCE names a function of the global namespace. The skin's pixels kept in place are
// an object file of their own in the program's static library, pulled in by this reference.
static void registerSkinPixelsInPlace()
{
#ifdef FAUNAPAD_SKIN_PIXELS_IN_PLACE
    static const bool registered = [] {
        Q_INIT_RESOURCE(skindrawingsinplace);
        return true;
    }();
    Q_UNUSED(registered);
#endif
}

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

// Reads a little-endian field of `size` bytes at `at`.
quint32 littleEndianField(const uchar *bytes, int at, int size)
{
    quint32 value = 0;
    for (int i = 0; i < size; ++i)
        value |= quint32(bytes[at + i]) << (8 * i);
    return value;
}

// Maps the pages under `image` into the program's address space now, where the kernel can, so
// that the paint that copies its pixels takes no page faults for them (about 200 for the skin
// at four times its size); on the thread that draws the skin ahead, the window's thread gains
// what this costs.
void mapPagesNow(const QImage &image)
{
#ifdef MADV_POPULATE_READ
    const auto page = static_cast<std::uintptr_t>(sysconf(_SC_PAGESIZE));
    const auto from = reinterpret_cast<std::uintptr_t>(image.constBits()) & ~(page - 1);
    const auto to = reinterpret_cast<std::uintptr_t>(image.constBits()) +
                    static_cast<std::uintptr_t>(image.sizeInBytes());
    // Advice only: where the kernel does not take it, the paint maps the pages as it reads.
    madvise(reinterpret_cast<void *>(from), to - from, MADV_POPULATE_READ);
#else
    (void)image;
#endif
}

// A drawing the program holds uncompressed as a top-down 32-bit BMP (as faunapad-skinresource
// writes it), seen in place: a picture over the resource's own bytes, which nothing unpacks,
// converts or copies. A null picture where it cannot be seen so.
QImage pixelsInPlace(const QString &path)
{
    const QResource resource(path);
    if (!resource.isValid() || resource.compressionAlgorithm() != QResource::NoCompression)
        return QImage();
    QImage pixels = screenPixelsOfBmp(resource.data(), resource.size());
    if (!pixels.isNull())
        mapPagesNow(pixels);
    return pixels;
}

} // namespace

QImage readImageAs(const QString &path, const char *format)
{
    QImageReader reader(path, format);
    reader.setAutoDetectImageFormat(false);
    return reader.read();
}

QImage screenPixelsOfBmp(const uchar *bytes, qint64 size)
{
    constexpr int HeaderBytes = 14 + 40;
    if (QSysInfo::ByteOrder != QSysInfo::LittleEndian || size < HeaderBytes || bytes[0] != 'B' ||
        bytes[1] != 'M')
        return QImage();
    const qint64 pixelsAt = littleEndianField(bytes, 10, 4);
    const quint32 infoSize = littleEndianField(bytes, 14, 4);
    const qint64 width = static_cast<qint32>(littleEndianField(bytes, 18, 4));
    // The height is negative: the top row comes first.
    const qint64 height = -qint64(static_cast<qint32>(littleEndianField(bytes, 22, 4)));
    const bool plainPixels = littleEndianField(bytes, 26, 2) == 1 &&  // one plane
                             littleEndianField(bytes, 28, 2) == 32 && // bits a pixel
                             littleEndianField(bytes, 30, 4) == 0;    // BI_RGB, uncompressed
    constexpr qint64 LargestSide = 16384;
    if (!plainPixels || infoSize < 40 || pixelsAt < HeaderBytes || width <= 0 || height <= 0 ||
        width > LargestSide || height > LargestSide || size - pixelsAt < width * height * 4)
        return QImage();
    const uchar *pixels = bytes + pixelsAt;
    if (reinterpret_cast<quintptr>(pixels) % alignof(quint32) != 0)
        return QImage();
    return QImage(pixels, static_cast<int>(width), static_cast<int>(height), width * 4,
                  QImage::Format_RGB32);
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

QString skinDrawingName(int scale)
{
    return QFileInfo(skinVariantFileName(scale)).completeBaseName() + QStringLiteral(".ppm");
}

QString skinPixelsName(int scale)
{
    return QFileInfo(skinVariantFileName(scale)).completeBaseName() + QStringLiteral(".bmp");
}

Skin::Skin(const QString &folder)
    : m_folder(folder)
    , m_bitmap(std::make_shared<const Bitmap>(QDir(folder).filePath(layout::SkinBitmapFileName)))
{
    registerSkinPixelsInPlace();
    const QDir files(folder);
    for (int scale = 2; files.exists(skinPixelsName(scale)) || files.exists(skinDrawingName(scale));
         ++scale)
        m_variants << scale;
}

Skin::Bitmap::Bitmap(QString path)
    : m_path(std::move(path))
{}

const QImage &Skin::Bitmap::image() const
{
    std::call_once(m_read, [this] { m_image = readImageAs(m_path, "bmp"); });
    return m_image;
}

QImage Skin::drawingAt(int variant) const
{
    const QDir files(m_folder);
    if (files.exists(skinPixelsName(variant))) {
        const QString path = files.filePath(skinPixelsName(variant));
        const QImage inPlace = pixelsInPlace(path);
        if (!inPlace.isNull())
            return inPlace;
        return toScreenFormat(readImageAs(path, "bmp"));
    }
    return toScreenFormat(readImageAs(files.filePath(skinDrawingName(variant)), "ppm"));
}

QImage Skin::imageFor(qreal devicePixelRatio, int scale) const
{
    const qreal ratio = devicePixelRatio * scale;
    const SkinChoice choice = chooseSkin(ratio, m_variants);
    if (choice.variant == 1)
        return crispImage(m_bitmap->image(), ratio, scale);
    QImage drawing = drawingAt(choice.variant);
    if (drawing.isNull())
        return crispImage(m_bitmap->image(), ratio, scale);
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
