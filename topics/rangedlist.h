#pragma once

#include "data/datareader.h"
#include "data/rangedcount.h"
#include "topics/linkedtext.h"

#include <cstddef>
#include <optional>

namespace faunapad {

// The topic list of a large body shared out in blocks of the file, as the other passes are
// (rangedcount.h): each thread reads its block with pread(2) and writes the names of the topic
// lines that start in it, each after ", ", into a piece of its own; the calling thread joins the
// pieces in file order into the list. A name that could be refused as too long, and one that
// has no CR before the end of the file, are read by `data` itself where they stand, so the list
// is refused with the same error, at the same line, as a one-thread pass over `data` refuses
// it; and refused as too long (past `maxLength` bytes) when that pass would refuse it so first.
// std::nullopt where `split` keeps the list on one thread, with the reader untouched; and where
// the names hold ", " themselves, so that the pairs in the text do not tell the separators,
// with the reader back at the position it was given at: a one-thread pass builds that list.
std::optional<LinkedText> topicNameListInRanges(DataReader &data, std::size_t maxLength,
                                                const RangeSplit &split);

} // namespace faunapad
