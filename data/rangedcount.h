#pragma once

#include "data/datareader.h"
#include "scramble/filechunk.h"

#include <cstddef>
#include <cstdint>
#include <optional>

namespace faunapad {

// Counting the topic lines of a large body on a few threads at once: each reads its own range
// of the file with pread(2) into its own chunk and counts the topic lines in it, so the bytes
// a thread counts are the ones it copied itself, still in its cache. The ranges are joined in
// file order, which gives the same count, the same stop and the same first error as one pass.

// How a count is shared out.
struct RangeSplit
{
    // Threads besides the calling one; none counts on one thread, as a TopicWalk does.
    unsigned helpers = 0;
    // The smallest body, in pieces, that is shared out.
    std::uint64_t minPieces = 64;
    // Pieces the calling thread counts alone first, so that a count that ends near the start
    // of the body starts no thread.
    std::uint64_t leadPieces = 16;
    // Bytes of one read, at most FileChunk::Size; ranges start on a multiple of it.
    std::size_t pieceSize = FileChunk::Size;

    // Up to four helpers, one processor fewer than the machine has.
    static RangeSplit forMachine();
};

// Counts the topic lines from the reader's position, the start of a line (just after the
// header), which counts as a line start itself, as DataReader::skipTopicLines does: up to the
// `limit`-th (>= 1) at most, returning how many. A read error before the limit throws as the
// reader's own would. With `moveToLast`, the reader is left at the first byte of the last
// topic line counted, where a TopicWalk reads its name; otherwise where it was.
// std::nullopt, with the reader untouched, where `split` keeps the count on one thread.
std::optional<std::uint64_t>
countTopicLinesInRanges(DataReader &data, std::uint64_t limit, bool moveToLast,
                        const RangeSplit &split = RangeSplit::forMachine());

} // namespace faunapad
