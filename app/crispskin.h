#pragma once

#include "device/layout/devicelayout.h"

#include <QImage>
#include <QList>
#include <QPixmap>
#include <QString>

#include <atomic>
#include <functional>
#include <future>
#include <memory>
#include <mutex>

namespace faunapad {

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

// The name of the skin drawn at `scale` times its size as the program holds it, beside the
// bitmap: the pixels of the generator's PNG file of that scale as a raw PPM, which the
// resource compiler compresses. It is read about three times as fast as the PNG file.
QString skinDrawingName(int scale);
// The name of a drawing the program holds uncompressed instead: a top-down 32-bit BMP whose
// pixels lie in the screen's own order, shown straight from the program's pages.
QString skinPixelsName(int scale);

// The picture in the file at `path`, read as `format` and nothing else: a reader left to detect
// the format asks every image plug-in first, loading each one, which start-up has no need of.
QImage readImageAs(const QString &path, const char *format);

// The pixels of a top-down 32-bit BMP held in memory, as a picture in the screen's format over
// those same bytes, nothing copied: a null picture for any other bytes, and where they cannot be
// the screen's pixels as they lie (a big-endian processor, pixels off a four-byte boundary).
QImage screenPixelsOfBmp(const uchar *bytes, qint64 size);

// The device's skin in a folder (a resource folder): the 256-colour bitmap at its own size and
// full-colour drawings at larger scales, so that edges stay smooth on screens with more pixels.
class Skin
{
public:
    explicit Skin(const QString &folder);

    // The skin as a picture covering `scale` times its size on a screen with this pixel ratio,
    // in the format the screen shows, so that making a pixmap of it and painting it copy the
    // pixels without converting them. Safe to call from any thread. The bitmap is enlarged by a
    // whole factor with nearest-neighbour scaling, so that every skin pixel covers the same
    // square of device pixels and no edge is blurred; a fractional ratio takes the next whole
    // factor, which the painter then only scales down, evenly when smoothing is on (see
    // needsSmoothing).
    QImage imageFor(qreal devicePixelRatio, int scale) const;
    // The drawing at `variant` times the skin's size, in the screen's format; a null picture
    // where the folder has none.
    QImage drawingAt(int variant) const;

private:
    // The bitmap, read once, by whichever thread first draws from it: the window's thread does
    // not wait for it while the window is built. Copies of the skin share it.
    class Bitmap
    {
    public:
        explicit Bitmap(QString path);
        const QImage &image() const;

    private:
        QString m_path;
        mutable std::once_flag m_read;
        mutable QImage m_image;
    };

    QString m_folder;
    std::shared_ptr<const Bitmap> m_bitmap;
    QList<int> m_variants;
};

// Runs `draw` on a thread of its own. Throws std::system_error when no thread can be started.
using DrawAhead = std::function<std::future<QImage>(std::function<QImage()> draw)>;
std::future<QImage> drawOnAThreadOfItsOwn(std::function<QImage()> draw);

// The skin of one window at the sizes it is shown at, a size being the screen's pixel ratio and
// the enlargement. It keeps the skin on show and the one shown before, so that stepping back
// and forth between two sizes draws nothing anew, and it draws one size ahead on another thread
// while the window goes on: the size it opens at while it is built and shown, or the next
// enlargement while the user looks at the window. When no thread can be started, the skin is
// drawn on the window's thread when it is shown, so nothing waits for a thread that never ran.
class SkinPixmaps
{
public:
    explicit SkinPixmaps(Skin skin, DrawAhead drawAhead = drawOnAThreadOfItsOwn);
    // Waits for the size being drawn ahead, so that no drawing outlives the window.
    ~SkinPixmaps();
    SkinPixmaps(const SkinPixmaps &) = delete;
    SkinPixmaps &operator=(const SkinPixmaps &) = delete;

    // Starts drawing the skin for this size on another thread, unless it is drawn or being
    // drawn. It takes the place of any other size being drawn ahead, once that one is done.
    void prepare(qreal devicePixelRatio, int scale);
    // Whether the skin for this size is drawn, or being drawn ahead.
    bool holds(qreal devicePixelRatio, int scale) const;
    bool isShowing(qreal devicePixelRatio, int scale) const;
    // The skin for this size, from now on the one on show: kept, drawn ahead (waiting for the
    // drawing to finish), or else drawn now.
    const QPixmap &show(qreal devicePixelRatio, int scale);
    // Whether the skin for this size shows without waiting: kept, or drawn ahead to its end.
    bool isReady(qreal devicePixelRatio, int scale) const;
    // The skin on show; a null pixmap before the first.
    const QPixmap &showing() const { return m_shown.pixmap; }
    // Called on the drawing's thread as each drawing ahead is done, so that a window waiting
    // for it can show it. Set before the first drawing is prepared.
    void whenDrawnAhead(std::function<void()> drawn) { m_whenDrawnAhead = std::move(drawn); }

private:
    struct Size
    {
        qreal devicePixelRatio = 0;
        int scale = 0;

        bool operator==(const Size &other) const
        {
            return devicePixelRatio == other.devicePixelRatio && scale == other.scale;
        }
        bool operator!=(const Size &other) const { return !(*this == other); }
    };
    struct Drawn
    {
        Size size;
        QPixmap pixmap;
    };

    QImage takeImage(const Size &size);

    Skin m_skin;
    DrawAhead m_drawAhead;
    Drawn m_shown;
    Drawn m_previous;
    Size m_aheadSize;
    std::future<QImage> m_ahead;
    // Set by the drawing ahead as it is done, just before its future is.
    std::atomic<bool> m_aheadDone{false};
    std::function<void()> m_whenDrawnAhead;
};

} // namespace faunapad
