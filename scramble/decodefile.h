#pragma once

#include <cstdint>
#include <limits>
#include <string>

namespace faunapad {

// No limit on how much DecodeFile copies.
inline constexpr std::uint64_t NoSizeLimit = std::numeric_limits<std::uint64_t>::max();

// Copies `source` into `destination`, complementing every byte. Complementing twice restores
// a byte, so the same call scrambles a plain file and decodes a scrambled one.
//
// The destination is written as a new file beside it and renamed over the old name only when
// every byte has been written, so it never holds a partial copy, and a link planted at the
// name is replaced rather than written through. Throws Error naming the file on any failure.
//
// A source larger than `sizeLimit` bytes is refused: by its size before anything is copied,
// and by what it yields while copying, for files whose size is not known up front (such as
// those under /proc).
void DecodeFile(const std::string &source, const std::string &destination,
                std::uint64_t sizeLimit = NoSizeLimit);

// DecodeFile for a working file, the device's plain copy of its content: created readable
// and writable by its owner alone, and no wider than `source` itself (a data file of mode
// 0400 gives a working copy of mode 0400).
void DecodeWorkingFile(const std::string &source, const std::string &destination,
                       std::uint64_t sizeLimit);

// Makes a write past the process's file-size limit (ulimit -f) fail with an error that
// DecodeFile reports, instead of ending the program with SIGXFSZ and a partial file left
// behind. Call once at start.
void ignoreFileSizeSignal();

// Complements `size` bytes in place.
void complementBytes(unsigned char *bytes, std::size_t size);

} // namespace faunapad
