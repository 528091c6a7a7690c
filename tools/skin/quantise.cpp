/*
 * Reduces an image to a small palette in two stages. First the distinct colours are counted and
 * grouped into boxes that are split until the palette is full, each box giving its average colour;
 * then the pixels are matched row by row, passing rounding errors on. Kept colours take the first
 * palette slots in the order given, so a position in that list is also a pixel value. Alpha is
 * dropped, and kept colours must be given as opaque to match.
 */
#include "tools/skin/quantise.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <limits>
#include <unordered_map>
#include <vector>

namespace {

constexpr int paletteSize = 256;

struct Swatch
{
    std::array<int, 3> channel; // red, green, blue
    std::int64_t count;
};

// A box of the colour cube, holding a run of swatches.
struct Box
{
    // These point into the one vector held by medianCutPalette, so it must not grow or shrink
    // while boxes exist. Sorting inside one box leaves the others intact.
    std::vector<Swatch>::iterator begin;
    std::vector<Swatch>::iterator end;

    int range(int c) const
    {
        // Dereferences the result, so the box must hold at least one swatch; a single one gives 0.
        const auto [lo, hi] =
            std::minmax_element(begin, end, [c](const Swatch &a, const Swatch &b) {
                return a.channel[c] < b.channel[c];
            });
        return hi->channel[c] - lo->channel[c];
    }
    int widestChannel() const
    {
        const std::array<int, 3> ranges{range(0), range(1), range(2)};
        // On a tie the first channel wins, red before green before blue.
        return int(std::max_element(ranges.begin(), ranges.end()) - ranges.begin());
    }
    std::int64_t population() const
    {
        std::int64_t total = 0;
        for (auto it = begin; it != end; ++it)
            total += it->count;
        return total;
    }
    // Wide boxes covering many pixels are split first: they are where steps would show.
    double splitPriority() const
    {
        // A box with one swatch cannot be split. Distinct colours always give a positive priority,
        // so -1 ranks below any box that can.
        if (end - begin < 2)
            return -1.0;
        // The fourth root lets spread outweigh pixel count: a range of 40 over 10000 pixels scores
        // 400, a range of 100 over 16 pixels scores 200.
        return range(widestChannel()) * std::pow(double(population()), 0.25);
    }
    QRgb meanColour() const
    {
        // Weighted by pixel count, so common colours pull the mean towards them and a box with one
        // swatch returns exactly that colour.
        std::array<double, 3> sum{};
        const double total = double(population());
        for (auto it = begin; it != end; ++it)
            for (int c = 0; c < 3; ++c)
                sum[c] += double(it->channel[c]) * double(it->count);
        return qRgb(int(std::lround(sum[0] / total)), int(std::lround(sum[1] / total)),
                    int(std::lround(sum[2] / total)));
    }
};

std::vector<Swatch> histogram(const QImage &image, const QList<QRgb> &keep)
{
    // This format stores one QRgb per pixel, which the cast of the scan line below relies on.
    const QImage rgb = image.convertToFormat(QImage::Format_RGB32);
    std::unordered_map<QRgb, std::int64_t> counts;
    for (int y = 0; y < rgb.height(); ++y) {
        const auto *line = reinterpret_cast<const QRgb *>(rgb.constScanLine(y));
        for (int x = 0; x < rgb.width(); ++x)
            ++counts[line[x] | 0xff000000u];
    }
    std::vector<Swatch> swatches;
    swatches.reserve(counts.size());
    for (const auto &[colour, count] : counts) {
        // Kept colours already own a slot, so counting them here would spend a second one and pull
        // the averages.
        if (!keep.contains(colour))
            swatches.push_back({{qRed(colour), qGreen(colour), qBlue(colour)}, count});
    }
    // A fixed order makes the palette, and so the committed bitmap, reproducible.
    std::sort(swatches.begin(), swatches.end(),
              [](const Swatch &a, const Swatch &b) { return a.channel < b.channel; });
    return swatches;
}

// Splits a box at the pixel-weighted median of its widest channel.
std::pair<Box, Box> split(const Box &box)
{
    const int c = box.widestChannel();
    // A stable sort keeps equal channel values in their earlier order, so the result depends only
    // on the input.
    std::stable_sort(box.begin, box.end,
                     [c](const Swatch &a, const Swatch &b) { return a.channel[c] < b.channel[c]; });
    const std::int64_t half = box.population() / 2;
    std::int64_t seen = 0;
    auto cut = box.begin;
    // Stopping before the last swatch keeps the second box filled, and the step after the loop
    // does the same for the first. Counts 5, 1, 1, 3 have half 5 and split into {5} and {1, 1, 3};
    // counts 9, 1, 1 stop at once and split into {9} and {1, 1}. The box needs two swatches or
    // more.
    while (cut != box.end - 1 && seen + cut->count <= half)
        seen += (cut++)->count;
    if (cut == box.begin)
        ++cut;
    return {Box{box.begin, cut}, Box{cut, box.end}};
}

} // namespace

QList<QRgb> medianCutPalette(const QImage &image, const QList<QRgb> &keep)
{
    std::vector<Swatch> swatches = histogram(image, keep);
    QList<QRgb> palette;
    for (const QRgb colour : keep)
        palette.append(colour | 0xff000000u);
    if (swatches.empty())
        return palette;

    std::vector<Box> boxes{Box{swatches.begin(), swatches.end()}};
    // Each pass replaces one box by two, so the total grows by one. With three kept colours the
    // loop ends at 253 boxes at the latest.
    while (palette.size() + qsizetype(boxes.size()) < paletteSize) {
        const auto widest =
            std::max_element(boxes.begin(), boxes.end(), [](const Box &a, const Box &b) {
                return a.splitPriority() < b.splitPriority();
            });
        if (widest->splitPriority() < 0)
            break; // every box holds a single colour: the palette is exact
        // The old box is overwritten before the push, because growing the vector may invalidate
        // the iterator to it.
        const auto [first, second] = split(*widest);
        *widest = first;
        boxes.push_back(second);
    }
    for (const Box &box : boxes)
        palette.append(box.meanColour());
    return palette;
}

// Floyd-Steinberg error diffusion onto a fixed palette: rounding errors are carried to
// the neighbours, so a gradient between two palette entries blends instead of stepping.
QImage toIndexed8(const QImage &image, const QList<QRgb> &keep)
{
    const QImage opaque = image.convertToFormat(QImage::Format_RGB32);
    const QList<QRgb> palette = medianCutPalette(opaque, keep);
    const int width = opaque.width();
    QImage indexed(opaque.size(), QImage::Format_Indexed8);
    indexed.setColorTable(palette);

    std::unordered_map<QRgb, int> nearestCache;
    auto nearest = [&](int r, int g, int b) {
        const QRgb key = qRgb(r, g, b);
        if (const auto hit = nearestCache.find(key); hit != nearestCache.end())
            return hit->second;
        int best = 0;
        int bestDistance = std::numeric_limits<int>::max();
        for (int i = 0; i < palette.size(); ++i) {
            const int dr = qRed(palette[i]) - r;
            const int dg = qGreen(palette[i]) - g;
            const int db = qBlue(palette[i]) - b;
            // Green differences weigh most and blue least. The largest sum, 9 * 255 * 255 =
            // 585225, fits easily in an int. Equal distances go to the lower index.
            const int distance = 3 * dr * dr + 4 * dg * dg + 2 * db * db;
            if (distance < bestDistance) {
                bestDistance = distance;
                best = i;
            }
        }
        nearestCache.emplace(key, best);
        return best;
    };

    // Errors for this row and the next, in 1/16 steps, with a guard column on each side.
    std::vector<std::array<int, 3>> current(width + 2), next(width + 2);
    for (int y = 0; y < opaque.height(); ++y) {
        const auto *source = reinterpret_cast<const QRgb *>(opaque.constScanLine(y));
        uchar *target = indexed.scanLine(y);
        // After the swap this buffer still holds the errors of a row already used, so it is
        // cleared before collecting new ones.
        std::fill(next.begin(), next.end(), std::array<int, 3>{});
        for (int x = 0; x < width; ++x) {
            const QRgb pixel = source[x];
            if (keep.contains(pixel | 0xff000000u)) {
                target[x] = uchar(keep.indexOf(pixel | 0xff000000u));
                continue; // kept colours are exact and pass no error on
            }
            std::array<int, 3> wanted{qRed(pixel), qGreen(pixel), qBlue(pixel)};
            // The guard column shifts each pixel's slot to x + 1. Clamping keeps a run of errors
            // from pushing the colour out of range.
            for (int c = 0; c < 3; ++c)
                wanted[c] = std::clamp(wanted[c] + current[x + 1][c] / 16, 0, 255);
            const int index = nearest(wanted[0], wanted[1], wanted[2]);
            target[x] = uchar(index);
            const std::array<int, 3> got{qRed(palette[index]), qGreen(palette[index]),
                                         qBlue(palette[index])};
            for (int c = 0; c < 3; ++c) {
                // An error of 8 adds 56, 24, 40 and 8, together 128 or 8 * 16, so nothing is lost
                // until the division when it is read. At the row's ends some shares land in the
                // guard columns, which are never read.
                const int error = wanted[c] - got[c];
                current[x + 2][c] += error * 7;
                next[x][c] += error * 3;
                next[x + 1][c] += error * 5;
                next[x + 2][c] += error * 1;
            }
        }
        std::swap(current, next);
    }
    return indexed;
}
