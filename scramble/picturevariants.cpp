#include "scramble/picturevariants.h"

#include "scramble/decodefile.h"
#include "scramble/error.h"
#include "scramble/messages.h"
#include "scramble/picturefiles.h"
#include "scramble/regularfile.h"
#include "scramble/showpicture.h"
#include "scramble/workingfiles.h"

#include <cstdio>
#include <string_view>

namespace faunapad {

namespace {

const QImage NoDrawing;

// The plain bytes of a scrambled file of at most `limit` bytes, decoded in memory: a drawing
// needs no working file, since nothing but the display ever reads it. Read in chunks, so that
// a small file costs what it holds, not what the limit allows.
std::string decodedBytes(const std::string &scrambledName, std::uint64_t limit)
{
    FileHandle file = openRegularFile(scrambledName, "the picture " + inQuotes(scrambledName));
    std::string bytes;
    char chunk[64 * 1024];
    while (const std::size_t got = std::fread(chunk, 1, sizeof chunk, file.get())) {
        bytes.append(chunk, got);
        if (bytes.size() > limit)
            throw Error(messages::pictureFileTooLarge(scrambledName, limit / (1024 * 1024)));
    }
    if (std::ferror(file.get()))
        throwSystemError("read the picture", scrambledName);
    complementBytes(reinterpret_cast<unsigned char *>(bytes.data()), bytes.size());
    return bytes;
}

} // namespace

PictureVariants::PictureVariants(const std::string &scrambledName, QSize size)
    : m_size(size)
{
    const std::string_view ending(PictureFileEnding);
    if (scrambledName.size() > ending.size() &&
        scrambledName.compare(scrambledName.size() - ending.size(), ending.size(), ending) == 0)
        m_stem = scrambledName.substr(0, scrambledName.size() - ending.size());
}

const QImage &PictureVariants::at(int scale)
{
    if (m_stem.empty())
        return NoDrawing;
    auto known = m_read.find(scale);
    if (known == m_read.end())
        known = m_read.emplace(scale, read(scale)).first;
    return known->second;
}

const QImage &PictureVariants::sharpest()
{
    for (auto scale = PictureVariantScales.rbegin(); scale != PictureVariantScales.rend();
         ++scale) {
        if (const QImage &drawing = at(*scale); !drawing.isNull())
            return drawing;
    }
    return NoDrawing;
}

PictureVariants::Drawings PictureVariants::readFirstOf(const std::vector<int> &scales) const
{
    Drawings drawings;
    if (m_stem.empty())
        return drawings;
    for (const int scale : scales) {
        drawings.emplace_back(scale, read(scale));
        if (!drawings.back().second.isNull())
            break;
    }
    return drawings;
}

void PictureVariants::keep(Drawings drawings)
{
    for (auto &[scale, drawing] : drawings)
        m_read.emplace(scale, std::move(drawing));
}

QImage PictureVariants::read(int scale) const
{
    const std::string name = pictureVariantStem(m_stem, scale) + PictureFileEnding;
    if (!isInFolder(name))
        return {};
    try {
        QImage drawing =
            decodePicture(decodedBytes(name, maxPictureFileSizeAt(scale)), name, scale);
        if (drawing.size() != m_size * scale)
            return {};
        return drawing;
    } catch (const std::exception &) {
        // Error for a broken file, bad_alloc for one too large to hold: either way the
        // picture itself is shown instead.
        return {};
    }
}

} // namespace faunapad
