#pragma once

#include <string_view>

namespace faunapad {

// The picture formats the device decodes. Anything else, whatever image plug-ins the system
// has (SVG reads other files, TIFF, WebP and ICO bring decoders of their own), is refused
// from its content before any decoder sees it.
enum class PictureFormat { Unknown, Bmp, Gif, Jpeg, Png };

// The format of a plain picture from its first bytes, as each format's own decoder
// recognises it: "BM", "GIF87a" or "GIF89a", the JPEG start-of-image marker, the PNG
// signature. Unknown for anything else.
PictureFormat pictureFormatOf(std::string_view bytes);

// The format's name for Qt's image reader ("bmp", "gif", "jpeg", "png"); empty for Unknown.
const char *readerFormatName(PictureFormat format);

} // namespace faunapad
