/*
 * Saves a rendered picture as BMP, JPEG, GIF or PNG. Three of the formats go straight to Qt's
 * image writers, while GIF takes a longer path because it can hold only 256 colours: the distinct
 * colours are counted, divided into boxes by median cut, and averaged into a palette. The pixels
 * are then dithered to palette indices and handed to giflib row by row. A failed write ends in an
 * exception that starts with the file's path, and the GIF handle is closed on that way out too.
 */
#include "tools/art/imagefiles.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QString>

#include <gif_lib.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <stdexcept>
#include <unordered_map>
#include <vector>

namespace art {

namespace {

constexpr int JpegQuality = 90;
constexpr int GifColours = 256;

[[noreturn]] void fail(const QString &path, const std::string &why)
{
    throw std::runtime_error(QDir::toNativeSeparators(path).toStdString() + ": " + why);
}

// One colour of the picture and how many pixels carry it.
struct ColourCount
{
    QRgb rgb;
    int count;
};

int channel(QRgb rgb, int which)
{
    return which == 0 ? qRed(rgb) : which == 1 ? qGreen(rgb) : qBlue(rgb);
}

// A box of the colour cube in median cut: a range of the colour list.
struct Box
{
    // The range runs from begin up to but not including end. The boxes split the colour list
    // without gaps or overlap, so sorting inside one box leaves the others untouched.
    size_t begin;
    size_t end;

    // Needs a box with at least one colour, because both ends found by minmax_element are read.
    // Equal ranges keep the earlier channel, so red wins over green and green over blue.
    int widestChannel(const std::vector<ColourCount> &colours, int *spread) const
    {
        int best = 0;
        *spread = -1;
        for (int c = 0; c < 3; ++c) {
            const auto [lo, hi] =
                std::minmax_element(colours.begin() + begin, colours.begin() + end,
                                    [c](const ColourCount &a, const ColourCount &b) {
                                        return channel(a.rgb, c) < channel(b.rgb, c);
                                    });
            const int range = channel(hi->rgb, c) - channel(lo->rgb, c);
            if (range > *spread) {
                *spread = range;
                best = c;
            }
        }
        return best;
    }
};

std::vector<ColourCount> countColours(const QImage &image)
{
    // The top byte is forced to opaque before counting, so pixels that differ only there count as
    // one colour.
    std::unordered_map<QRgb, int> counts;
    for (int y = 0; y < image.height(); ++y) {
        const QRgb *row = reinterpret_cast<const QRgb *>(image.constScanLine(y));
        for (int x = 0; x < image.width(); ++x)
            ++counts[row[x] | 0xff000000u];
    }
    std::vector<ColourCount> colours;
    colours.reserve(counts.size());
    for (const auto &[rgb, count] : counts)
        colours.push_back({rgb, count});
    // An unordered_map promises no order, so sorting gives the splits a fixed starting point.
    std::sort(colours.begin(), colours.end(),
              [](const ColourCount &a, const ColourCount &b) { return a.rgb < b.rgb; });
    return colours;
}

// Splits a box at the pixel-weighted median of its widest channel.
bool splitBox(std::vector<ColourCount> &colours, std::vector<Box> &boxes)
{
    // Starting at 0 with a strict comparison means a box must have some spread to be chosen. The
    // box count serves as the mark for "none found", since it is no valid index.
    int bestSpread = 0;
    size_t bestBox = boxes.size();
    int bestChannel = 0;
    for (size_t i = 0; i < boxes.size(); ++i) {
        if (boxes[i].end - boxes[i].begin < 2)
            continue;
        int spread = 0;
        const int c = boxes[i].widestChannel(colours, &spread);
        if (spread > bestSpread) {
            bestSpread = spread;
            bestBox = i;
            bestChannel = c;
        }
    }
    if (bestBox == boxes.size())
        return false;
    Box &box = boxes[bestBox];
    std::sort(colours.begin() + box.begin, colours.begin() + box.end,
              [bestChannel](const ColourCount &a, const ColourCount &b) {
                  return channel(a.rgb, bestChannel) < channel(b.rgb, bestChannel);
              });
    // Walks the sorted box until half of its pixels are passed. Counts of 5, 1, 1, 1 total 8, and
    // 5 * 2 reaches 8 at once, so the first colour gets a box of its own.
    long total = 0;
    for (size_t i = box.begin; i < box.end; ++i)
        total += colours[i].count;
    long running = 0;
    size_t middle = box.begin + 1;
    // Stopping before the last colour leaves at least one for the upper half: counts of 1, 1, 1, 5
    // never reach the median in the loop and split three to one.
    for (size_t i = box.begin; i < box.end - 1; ++i) {
        running += colours[i].count;
        middle = i + 1;
        if (running * 2 >= total)
            break;
    }
    boxes.push_back({middle, box.end});
    // Goes through the index again because push_back may have moved the vector's storage, which
    // leaves the box reference dangling.
    boxes[bestBox].end = middle;
    return true;
}

// Weights each colour by its pixels and rounds down: three pixels with red 10 and one with red 20
// give 50 / 4 = 12. The box may not be empty, as the pixel total is the divisor.
QRgb averageColour(const std::vector<ColourCount> &colours, const Box &box)
{
    long sum[3] = {0, 0, 0};
    long total = 0;
    for (size_t i = box.begin; i < box.end; ++i) {
        for (int c = 0; c < 3; ++c)
            sum[c] += long(channel(colours[i].rgb, c)) * colours[i].count;
        total += colours[i].count;
    }
    return qRgb(int(sum[0] / total), int(sum[1] / total), int(sum[2] / total));
}

// A palette of at most GifColours colours chosen by median cut over the picture's pixels.
std::vector<QRgb> medianCutPalette(const QImage &image)
{
    std::vector<ColourCount> colours = countColours(image);
    std::vector<Box> boxes{{0, colours.size()}};
    // Ends at 256 boxes or when no box can be split further. A picture with 256 or fewer distinct
    // colours therefore ends with one colour per box and keeps its colours exactly.
    while (boxes.size() < size_t(GifColours) && splitBox(colours, boxes)) {
    }
    std::vector<QRgb> palette;
    for (const Box &box : boxes)
        palette.push_back(averageColour(colours, box));
    return palette;
}

int nearestIndex(const std::vector<QRgb> &palette, int r, int g, int b)
{
    int best = 0;
    // Larger than any real distance, which is at most 255 * 255 * (3 + 4 + 2) = 585225, so the
    // first entry is always taken. On a tie the lower index stays.
    int bestDistance = 1 << 30;
    for (size_t i = 0; i < palette.size(); ++i) {
        const int dr = qRed(palette[i]) - r;
        const int dg = qGreen(palette[i]) - g;
        const int db = qBlue(palette[i]) - b;
        const int distance = dr * dr * 3 + dg * dg * 4 + db * db * 2;
        if (distance < bestDistance) {
            bestDistance = distance;
            best = int(i);
        }
    }
    return best;
}

// The nearest palette entry of each colour asked for, remembered in a small cache: a larger
// drawing asks for the same few thousand colours hundreds of thousands of times.
class NearestColours
{
public:
    // Only a reference to the palette is kept, so the palette must outlive this object and stay
    // unchanged while cached indices are in use.
    explicit NearestColours(const std::vector<QRgb> &palette)
        : m_palette(palette)
        , m_slots(size_t(1) << SlotBits)
    {}

    int index(int r, int g, int b)
    {
        const std::uint32_t colour = (std::uint32_t(r) << 16) | (std::uint32_t(g) << 8) | b;
        // The product wraps at 32 bits and its top 16 bits pick one of 65536 slots. Two colours
        // may share a slot; the full colour is compared, so a clash costs a new search but never
        // gives a wrong index.
        Slot &slot = m_slots[(colour * 2654435761u) >> (32 - SlotBits)];
        if (slot.colour != colour) {
            slot.colour = colour;
            slot.index = nearestIndex(m_palette, r, g, b);
        }
        return slot.index;
    }

private:
    static constexpr int SlotBits = 16;
    struct Slot
    {
        std::uint32_t colour = ~0u; // no colour: every colour has a clear top byte
        int index = 0;
    };
    const std::vector<QRgb> &m_palette;
    std::vector<Slot> m_slots;
};

// Maps each pixel to the palette with Floyd-Steinberg error diffusion, damped a little
// so flat areas stay clean while gradients do not band.
std::vector<GifPixelType> ditherToPalette(const QImage &image, const std::vector<QRgb> &palette)
{
    const int width = image.width();
    const int height = image.height();
    // Two rows of errors take turns as current and below. Each has a spare cell at both ends, so
    // writes to x - 1 and x + 1 stay inside. With width 100 a row takes 102 cells, and pixel 0 is
    // at cell 1 or 103.
    std::vector<std::array<float, 3>> error(size_t(width + 2) * 2, {0, 0, 0});
    std::vector<GifPixelType> indices(size_t(width) * height);
    NearestColours nearest(palette);
    for (int y = 0; y < height; ++y) {
        auto *current = &error[size_t(y % 2) * (width + 2) + 1];
        auto *below = &error[size_t((y + 1) % 2) * (width + 2) + 1];
        // This row still holds the errors already used up two rows earlier; they must go before
        // new ones are added.
        std::fill(below - 1, below + width + 1, std::array<float, 3>{0, 0, 0});
        const QRgb *row = reinterpret_cast<const QRgb *>(image.constScanLine(y));
        for (int x = 0; x < width; ++x) {
            // Clamping keeps the rounded channels within 0 to 255, as the packing into one colour
            // number in NearestColours needs.
            float wanted[3];
            for (int c = 0; c < 3; ++c)
                wanted[c] = std::clamp(channel(row[x], c) + current[x][c], 0.0f, 255.0f);
            const int index =
                nearest.index(int(wanted[0] + 0.5f), int(wanted[1] + 0.5f), int(wanted[2] + 0.5f));
            indices[size_t(y) * width + x] = GifPixelType(index);
            for (int c = 0; c < 3; ++c) {
                // A wanted value of 100 against a palette value of 90 gives a miss of 8, not 10.
                // It is shared out as 3.5 to the right and 1.5, 2.5 and 0.5 below, which adds up
                // to 8.
                const float miss = (wanted[c] - channel(palette[index], c)) * 0.8f;
                current[x + 1][c] += miss * 7 / 16;
                below[x - 1][c] += miss * 3 / 16;
                below[x][c] += miss * 5 / 16;
                below[x + 1][c] += miss * 1 / 16;
            }
        }
    }
    return indices;
}

// Owns an open giflib output file and turns its error codes into messages with the file name.
class GifOutput
{
public:
    explicit GifOutput(const QString &path)
        : path_(path)
    {
        int error = 0;
        // The false argument tells giflib to overwrite an existing file.
        gif_ = EGifOpenFileName(QFile::encodeName(path).constData(), false, &error);
        if (!gif_)
            fail(path_, std::string("cannot create GIF file: ") + GifErrorString(error));
    }
    // Closes the handle when an exception cuts the writing short. Errors are ignored here because
    // a destructor should not throw; after close() the handle is null and nothing happens.
    ~GifOutput()
    {
        if (gif_)
            EGifCloseFile(gif_, nullptr);
    }
    GifOutput(const GifOutput &) = delete;
    GifOutput &operator=(const GifOutput &) = delete;

    // Reads the error code from the open handle, so it may not be called after close().
    void check(int result, const char *step) const
    {
        if (result != GIF_OK)
            fail(path_, std::string(step) + ": " + GifErrorString(gif_->Error));
    }
    void close()
    {
        int error = 0;
        const int result = EGifCloseFile(gif_, &error);
        gif_ = nullptr; // giflib frees the handle even when closing fails
        if (result != GIF_OK)
            fail(path_, std::string("cannot finish GIF file: ") + GifErrorString(error));
    }
    GifFileType *handle() const { return gif_; }

private:
    QString path_;
    GifFileType *gif_ = nullptr;
};

void saveGif(const QImage &picture, const QString &path)
{
    // RGB32 stores each pixel as one QRgb, which the scan line casts in the counting and dithering
    // rely on.
    const QImage image = picture.convertToFormat(QImage::Format_RGB32);
    const std::vector<QRgb> palette = medianCutPalette(image);
    std::vector<GifPixelType> indices = ditherToPalette(image, palette);

    std::array<GifColorType, GifColours> colours{};
    for (size_t i = 0; i < palette.size(); ++i)
        colours[i] = {GifByteType(qRed(palette[i])), GifByteType(qGreen(palette[i])),
                      GifByteType(qBlue(palette[i]))};
    // giflib accepts only a power of two here, so the full 256 entries are passed; those beyond
    // the palette stay black.
    ColorMapObject *map = GifMakeMapObject(GifColours, colours.data());
    if (!map)
        fail(path, "out of memory for the GIF colour map");

    GifOutput gif(path);
    const int width = image.width();
    const int height = image.height();
    // The file keeps its own copy of the map, so ours is freed right after.
    const int screen = EGifPutScreenDesc(gif.handle(), width, height, 8, 0, map);
    // The result is checked only after this, because check may throw and the map would then not be
    // freed.
    GifFreeMapObject(map);
    gif.check(screen, "cannot write the GIF screen");
    // The null map makes the image use the screen's colour map, and false turns interlacing off,
    // so the rows follow from top to bottom.
    gif.check(EGifPutImageDesc(gif.handle(), 0, 0, width, height, false, nullptr),
              "cannot write the GIF image header");
    for (int y = 0; y < height; ++y)
        gif.check(EGifPutLine(gif.handle(), indices.data() + size_t(y) * width, width),
                  "cannot write GIF pixels");
    // Closing here reports an error in finishing the file, which the destructor would swallow.
    gif.close();
}

// A quality of -1 selects the default of Qt's writer for the format.
void saveWithQt(const QImage &image, const char *format, int quality, const QString &path)
{
    if (!image.save(path, format, quality))
        fail(path, std::string("cannot write ") + format + " file");
}

} // namespace

void savePicture(const QImage &image, PictureFormat format, const QString &path)
{
    switch (format) {
    case PictureFormat::Bmp:
        saveWithQt(image.convertToFormat(QImage::Format_RGB888), "BMP", -1, path);
        return;
    case PictureFormat::Jpeg:
        saveWithQt(image, "JPEG", JpegQuality, path);
        return;
    case PictureFormat::Gif:
        saveGif(image, path);
        return;
    case PictureFormat::Png:
        saveWithQt(image, "PNG", -1, path);
        return;
    }
}

} // namespace art
