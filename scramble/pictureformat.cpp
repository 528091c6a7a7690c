/*
 * Picks a picture's format from its leading bytes and turns it into the string decodePicture hands
 * to Qt's reader, so that content, not the file's ending, chooses the decoder.
 */
#include "scramble/pictureformat.h"

#include "scramble/jpegscans.h"
#include "scramble/pngchunks.h"

namespace faunapad {

namespace {

bool startsWith(std::string_view bytes, std::string_view start)
{
    // substr stops at the end of short input, so "GIF8" compares unequal to "GIF87a" and empty
    // input matches none of the starts below.
    return bytes.substr(0, start.size()) == start;
}

} // namespace

PictureFormat pictureFormatOf(std::string_view bytes)
{
    if (startsWith(bytes, "BM"))
        return PictureFormat::Bmp;
    if (startsWith(bytes, "GIF87a") || startsWith(bytes, "GIF89a"))
        return PictureFormat::Gif;
    if (looksLikeJpeg(bytes))
        return PictureFormat::Jpeg;
    if (looksLikePng(bytes))
        return PictureFormat::Png;
    return PictureFormat::Unknown;
}

const char *readerFormatName(PictureFormat format)
{
    switch (format) {
    case PictureFormat::Bmp:
        return "bmp";
    case PictureFormat::Gif:
        return "gif";
    case PictureFormat::Jpeg:
        return "jpeg";
    case PictureFormat::Png:
        return "png";
    case PictureFormat::Unknown:
        break;
    }
    return "";
}

} // namespace faunapad
