#pragma once

#include <cstddef>
#include <string_view>

namespace faunapad {

// True when `bytes` start like a JPEG file: with the start-of-image marker, which is all the
// decoder asks of its first bytes.
bool looksLikeJpeg(std::string_view bytes);

// Counts the scans (start-of-scan segments) of a JPEG file by walking its markers, without
// decoding anything, and stops counting once `stopAfter` is passed. A progressive JPEG is
// decoded once per scan, so the count bounds the work a decoder does. The walk finds markers
// as the decoder does: bytes between segments that are no marker, a stuffed zero after 0xFF
// included, are skipped, and so are fill bytes and the length field of a segment too short to
// hold it; a reserved marker is passed over without a length, as the decoder passes over it
// while it looks for a restart marker; only the end of the file or of the image ends it, so
// no scan the decoder reads goes uncounted.
std::size_t countJpegScans(std::string_view bytes, std::size_t stopAfter);

} // namespace faunapad
