#pragma once

#include "scramble/picturevariants.h"

#include <QImage>

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace faunapad {

// Whatever shows the current picture: the device's left screen, or a test's stand-in.
class PictureDisplay
{
public:
    virtual ~PictureDisplay() = default;
    // Shows `picture` at its own size, replacing the previous one.
    virtual void setPicture(const QImage &picture) = 0;
    // Hands over the larger drawings of the picture just set, for a screen with more pixels;
    // a display that shows only the picture itself leaves them.
    virtual void setPictureVariants(PictureVariants) {}
};

// Pictures wider or taller than this are refused from their header, before decoding:
// real pictures for the device's screen are about 121 pixels square.
inline constexpr int MaxPictureSide = 4096;

// The most memory Qt's image reader may allocate for one picture, in megabytes.
inline constexpr int PictureAllocationLimitMB = 64;

// Picture files larger than this are refused before they are decoded or read: the device's
// pictures take a few kilobytes, and a decoder's time grows with its input.
inline constexpr std::uint64_t MaxPictureFileSize = 4 * 1024 * 1024;

// A picture drawn at `scale` times its size may take as many more bytes as it has pixels, and
// as many more pixels on each side.
constexpr std::uint64_t maxPictureFileSizeAt(int scale)
{
    return MaxPictureFileSize * static_cast<std::uint64_t>(scale) *
           static_cast<std::uint64_t>(scale);
}
constexpr int maxPictureSideAt(int scale)
{
    return MaxPictureSide * scale;
}

// JPEGs with more scans than this are refused from their markers, before decoding: each scan
// of a progressive JPEG is decoded over the whole picture, and normal files have about ten.
inline constexpr std::size_t MaxJpegScans = 100;

// Loads a plain picture file, recognising its format (BMP, GIF, JPEG or PNG, nothing else)
// from its content, and returns it in a format the screen draws without converting.
// `shownName` is the name the user knows the picture by, used in messages. A picture drawn at
// `scale` times its size is held to the limits of that scale. Throws Error on failure.
QImage loadPicture(const std::string &plainFile, const std::string &shownName, int scale = 1);

// The same for a picture file's bytes already in memory, held to the limits of a picture
// drawn at `scale` times its size.
QImage decodePicture(std::string_view bytes, const std::string &shownName, int scale = 1);

// `picture` in the format the screen draws directly (premultiplied ARGB when it has alpha,
// RGB32 otherwise), converted on the calling thread: Qt converts large pictures on worker
// threads, which the device does not start.
QImage toScreenFormat(const QImage &picture);

// Decodes the scrambled picture `scrambledName` into the working picture file, loads it,
// puts it on `display` and removes the working file again, also when loading fails. The
// display is also given the picture's larger drawings, which are read only when it asks.
void ShowPicture(const std::string &scrambledName, PictureDisplay &display);

} // namespace faunapad
