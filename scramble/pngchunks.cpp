#include "scramble/pngchunks.h"

#include <cstdint>

namespace faunapad {

namespace {

constexpr std::string_view Signature("\x89PNG\r\n\x1a\n", 8);
// A chunk is its length (4 bytes), its type (4), its data and its check sum (4).
constexpr std::size_t ChunkFrame = 12;
constexpr std::string_view EndChunk("IEND", 4);

std::uint32_t bigEndianAt(std::string_view bytes, std::size_t at)
{
    return std::uint32_t(static_cast<unsigned char>(bytes[at])) << 24 |
           std::uint32_t(static_cast<unsigned char>(bytes[at + 1])) << 16 |
           std::uint32_t(static_cast<unsigned char>(bytes[at + 2])) << 8 |
           std::uint32_t(static_cast<unsigned char>(bytes[at + 3]));
}

} // namespace

bool looksLikePng(std::string_view bytes)
{
    return bytes.substr(0, Signature.size()) == Signature;
}

bool pngChunksFitInFile(std::string_view bytes)
{
    if (!looksLikePng(bytes))
        return true;
    // Each chunk whose length can be read must fit whole; fewer bytes than a length claim
    // nothing.
    for (std::size_t at = Signature.size(); bytes.size() - at >= 4;) {
        const std::size_t left = bytes.size() - at;
        const std::size_t length = bigEndianAt(bytes, at);
        if (left < ChunkFrame || length > left - ChunkFrame)
            return false;
        if (bytes.substr(at + 4, 4) == EndChunk)
            return true;
        at += ChunkFrame + length;
    }
    return true;
}

} // namespace faunapad
