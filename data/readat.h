#pragma once

#include <cstddef>
#include <cstdint>

#include <sys/types.h>

namespace faunapad {

// Reads up to `count` bytes at `offset` of the file with pread(2), again where a signal
// interrupts it; -1 with errno on failure. For the passes whose threads each read their own
// range of the working data file.
ssize_t readAt(int fd, unsigned char *into, std::size_t count, std::uint64_t offset);

// The two bytes before `offset`, nearest first, which a range's own reads do not see: a CR LF
// may stand across its start. A byte before the file's first is 0, as are both where the file
// ends before `offset`. False, with errno set, where the read fails.
bool readTwoBytesBefore(int fd, std::uint64_t offset, unsigned char &before1,
                        unsigned char &before2);

} // namespace faunapad
