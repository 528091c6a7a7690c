#pragma once

#include <string>

namespace faunapad::pack {

// The format of a plain picture, recognised from its content as the device's loader does
// ("png", "jpeg", "gif", "bmp", ...), or empty when no format the loader knows fits.
std::string pictureFormatOf(const std::string &plainBytes);

// The file name extension for pictures of `format`, without the dot ("jpg" for "jpeg").
std::string extensionFor(const std::string &format);

} // namespace faunapad::pack
