#pragma once

#include "data/rangedcount.h"

#include <chrono>
#include <cstdint>
#include <initializer_list>
#include <string>
#include <vector>

namespace faunapad::test {

// The header's ten fields, each on its line, the last one ending as `lastEnd` says.
inline std::string headerEndingWith(const std::string &lastEnd)
{
    return "\"2036-12-31\"\r\n\"Welcome\"\r\nField\r\n\"Data\"\r\n\"Chart\"\r\n"
           "a,b,c,d,e" +
           lastEnd;
}

// A pass kept on the calling thread, as a TopicWalk does it.
inline const RangeSplit OneThread{};

// Splits that share a pass out in ranges of a few bytes, so that every edge falls somewhere in
// a small fixture: between a CR and its LF, on a mark, inside a name. `leads` are the pieces
// the calling thread looks through alone first.
inline std::vector<RangeSplit> smallSplits(std::initializer_list<std::uint64_t> leads)
{
    using namespace std::chrono_literals;
    std::vector<RangeSplit> splits;
    for (unsigned helpers : {1u, 3u})
        for (std::uint64_t lead : leads)
            for (std::size_t piece : {1u, 2u, 3u, 5u, 8u})
                for (std::uint64_t block : {1u, 3u})
                    for (const std::chrono::microseconds patience : {0us, 100000us})
                        splits.push_back({helpers, 0, lead, piece, block, patience});
    return splits;
}

// A split as a failure's trace names it.
inline std::string describe(const RangeSplit &split)
{
    return "helpers " + std::to_string(split.helpers) + ", lead " +
           std::to_string(split.leadPieces) + ", piece " + std::to_string(split.pieceSize) +
           ", block " + std::to_string(split.blockPieces) + ", patience " +
           std::to_string(split.patience.count());
}

} // namespace faunapad::test
