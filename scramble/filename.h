#pragma once

#include <string_view>

namespace faunapad {

// Longest file name most Linux file systems accept.
inline constexpr std::size_t MaxFileNameLength = 255;

// True when `name` is a plain file name in the current folder: not empty, not "." or "..",
// no "/" or "\", no control characters, and at most MaxFileNameLength bytes. Names that come
// from the data file must pass this before they are opened.
bool isPlainFileName(std::string_view name);

} // namespace faunapad
