/*
 * Positioned reads of a file descriptor that leave its own file offset alone, and, built on them,
 * a look at the two bytes before a position.
 */
#include "data/readat.h"

#include <algorithm>
#include <cerrno>

#include <unistd.h>

namespace faunapad {

ssize_t readAt(int fd, unsigned char *into, std::size_t count, std::uint64_t offset)
{
    for (;;) {
        const ssize_t got = ::pread(fd, into, count, static_cast<off_t>(offset));
        if (got >= 0 || errno != EINTR)
            return got;
    }
}

bool readTwoBytesBefore(int fd, std::uint64_t offset, unsigned char &before1,
                        unsigned char &before2)
{
    unsigned char two[2] = {0, 0};
    const auto wanted = static_cast<std::size_t>(std::min<std::uint64_t>(offset, 2));
    // At offset 1 one byte is wanted and lands in two[1], so two[0] stays 0.
    const ssize_t got = readAt(fd, two + 2 - wanted, wanted, offset - wanted);
    if (got < 0)
        return false;
    if (got < static_cast<ssize_t>(wanted))
        two[0] = two[1] = 0;
    before1 = two[1];
    before2 = two[0];
    return true;
}

} // namespace faunapad
