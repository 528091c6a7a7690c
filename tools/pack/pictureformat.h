#pragma once

#include <cstddef>
#include <string>

namespace faunapad::pack {

// How many bytes of a picture file its format is recognised from.
inline constexpr std::size_t PictureFormatProbeSize = 8;

// The format of a plain picture, recognised from its content as the device's loader does
// ("bmp", "gif", "jpeg" or "png"), or empty when it is none of them.
std::string pictureFormatOf(const std::string &plainBytes);

// The kind of picture a format holds: "lossless" for the formats that keep every pixel
// (bmp, gif, png), "lossy" for jpeg, and any other format its own. A picture's larger drawings
// are of its kind, so that a drawing meant for flat colour is not blurred by JPEG.
std::string formatFamily(const std::string &format);

// The file name extension for pictures of `format`, without the dot ("jpg" for "jpeg").
std::string extensionFor(const std::string &format);

} // namespace faunapad::pack
