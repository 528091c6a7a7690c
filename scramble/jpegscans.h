#pragma once

#include <cstddef>
#include <string_view>

namespace faunapad {

// True when `bytes` start like a JPEG file (a start-of-image marker followed by another
// marker).
bool looksLikeJpeg(std::string_view bytes);

// Counts the scans (start-of-scan segments) of a JPEG file by walking its markers, without
// decoding anything, and stops counting once `stopAfter` is passed. A progressive JPEG is
// decoded once per scan, so the count bounds the work a decoder does. Bytes that do not
// follow the marker structure end the walk; the decoder reports them.
std::size_t countJpegScans(std::string_view bytes, std::size_t stopAfter);

} // namespace faunapad
