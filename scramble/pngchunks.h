#pragma once

#include <string_view>

namespace faunapad {

// True when `bytes` start with the PNG signature.
bool looksLikePng(std::string_view bytes);

// Whether every chunk of a PNG file, up to its end chunk, lies within `bytes`, walking the
// chunk lengths without decoding anything. The PNG library allocates a chunk's claimed length
// before it reads the chunk, so one corrupt length in a file of a few hundred bytes costs a
// gigabyte. Bytes that are not a PNG file pass; their decoder reports them.
bool pngChunksFitInFile(std::string_view bytes);

} // namespace faunapad
