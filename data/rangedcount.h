#pragma once

#include "data/datareader.h"
#include "scramble/filechunk.h"

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>

namespace faunapad {

// The passes over the topic lines of a large body, shared out on a few threads: each reads its
// own range of the file with pread(2) into its own chunk and looks through the topic lines in
// it, so the bytes a thread scans are the ones it copied itself, still in its cache. The ranges
// are joined in file order, which gives the same count, the same stop and the same first error
// as one pass. The calling thread takes what the reader holds already and the first pieces
// after it alone, so that a pass that ends near the start of the body starts no thread, and
// the pieces fall where the reader's own buffers would: a search looks at the same topic lines
// by name as a one-thread walk does.

// How a pass is shared out.
struct RangeSplit
{
    // Threads besides the calling one; none keeps the pass on one thread, as a TopicWalk does.
    unsigned helpers = 0;
    // The smallest body, in pieces, that is shared out.
    std::uint64_t minPieces = 64;
    // Pieces the calling thread looks through alone first, so that a pass that ends near the
    // start of the body starts no thread.
    std::uint64_t leadPieces = 16;
    // Bytes of one read, at most FileChunk::Size; the reads follow on from the reader's buffer
    // in steps of it, as the reader's own would.
    std::size_t pieceSize = FileChunk::Size;
    // Pieces of one block: after the lead the threads take the body a block at a time, in
    // file order, each as it is free, so that a thread the machine runs late holds up little.
    std::uint64_t blockPieces = 16;
    // How much longer than twice its own time for a block the calling thread waits for a block
    // another thread took before it looks through that block itself.
    std::chrono::microseconds patience{100};

    // Up to four helpers, one processor fewer than the machine has.
    static RangeSplit forMachine();
};

// The size of the file `fd` where its bytes from `from` on make at least `minPieces` pieces of
// `pieceSize` bytes, so that a pass over them is worth sharing out; std::nullopt where they make
// fewer, or where the file cannot be looked at.
std::optional<std::uint64_t> sizeWorthSharingOut(int fd, std::uint64_t from, std::size_t pieceSize,
                                                 std::uint64_t minPieces);

// Counts the topic lines from the reader's position, the start of a line (just after the
// header), which counts as a line start itself, as DataReader::skipTopicLines does: up to the
// `limit`-th (>= 1) at most, returning how many. A read error before the limit throws as the
// reader's own would. With `moveToLast`, the reader is left at the first byte of the last
// topic line counted, where a TopicWalk reads its name; otherwise where it was.
// std::nullopt, with the reader untouched, where `split` keeps the count on one thread.
std::optional<std::uint64_t>
countTopicLinesInRanges(DataReader &data, std::uint64_t limit, bool moveToLast,
                        const RangeSplit &split = RangeSplit::forMachine());

// Where a search in ranges stopped.
struct RangedStop
{
    // Topic lines counted, the one stopped at included.
    std::uint64_t counted = 0;
    // At a topic line, whose first byte the reader is left at; otherwise at the end of the
    // file, where the reader is left.
    bool atLine = false;
};

// Looks from the reader's position, the start of a line, for the first topic line that a
// TopicWalk searching for `name` (std::nullopt: for nothing) up to the `limit`-th (>= 1) would
// read the name of and stop at: one named `name`, one whose line it reads and finds too long
// (reading its name there throws that error), or the `limit`-th. Every other topic line is
// passed, counted. A read error before it throws as the reader's own would.
// std::nullopt, with the reader untouched, where `split` keeps the search on one thread.
std::optional<RangedStop> findTopicLineInRanges(DataReader &data,
                                                std::optional<std::string_view> name,
                                                std::uint64_t limit,
                                                const RangeSplit &split = RangeSplit::forMachine());

} // namespace faunapad
