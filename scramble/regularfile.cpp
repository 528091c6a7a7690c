#include "scramble/regularfile.h"

#include "scramble/error.h"
#include "scramble/messages.h"

#include <cerrno>
#include <cstring>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace faunapad {

namespace {

[[noreturn]] void throwOpenError(const std::string &shownName)
{
    throw Error(messages::cannotOpen(shownName, std::strerror(errno)));
}

} // namespace

FileHandle openRegularFile(const std::string &fileName, const std::string &shownName)
{
    // Non-blocking, so that opening a FIFO does not wait; the type is checked on the open
    // descriptor, so the file cannot be swapped between the check and the reading.
    const int fd = ::open(fileName.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
    if (fd < 0)
        throwOpenError(shownName);
    struct stat info
    {
    };
    if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
        ::close(fd);
        throw Error(messages::notARegularFile(shownName));
    }
    ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK);
    FileHandle file(::fdopen(fd, "rb"));
    if (!file) {
        const int reason = errno;
        ::close(fd);
        errno = reason;
        throwOpenError(shownName);
    }
    return file;
}

} // namespace faunapad
