#pragma once

#include <string>

namespace faunapad {

// Copies `source` into `destination`, complementing every byte. Complementing twice restores
// a byte, so the same call scrambles a plain file and decodes a scrambled one.
//
// The destination is written as a new file beside it and renamed over the old name only when
// every byte has been written, so it never holds a partial copy, and a link planted at the
// name is replaced rather than written through. Throws Error naming the file on any failure.
void DecodeFile(const std::string &source, const std::string &destination);

// Complements `size` bytes in place.
void complementBytes(unsigned char *bytes, std::size_t size);

} // namespace faunapad
