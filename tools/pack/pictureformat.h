#pragma once

#include <cstddef>
#include <string>

namespace faunapad::pack {

// How many bytes of a picture file its format is recognised from.
inline constexpr std::size_t PictureFormatProbeSize = 4096;

// The format of a plain picture, recognised from its content as the device's loader does
// ("png", "jpeg", "gif", "bmp", ...), or empty when no format the loader knows fits.
std::string pictureFormatOf(const std::string &plainBytes);

// The file name extension for pictures of `format`, without the dot ("jpg" for "jpeg").
std::string extensionFor(const std::string &format);

} // namespace faunapad::pack
