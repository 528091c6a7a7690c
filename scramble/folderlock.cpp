#include "scramble/folderlock.h"

#include "scramble/error.h"

#include <cerrno>
#include <filesystem>
#include <system_error>

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

namespace faunapad {

namespace {

std::string currentFolder()
{
    std::error_code error;
    return std::filesystem::current_path(error).string();
}

} // namespace

FolderLock::FolderLock()
    : m_folder(::open(".", O_RDONLY | O_DIRECTORY | O_CLOEXEC))
{
    if (m_folder < 0 || ::flock(m_folder, LOCK_EX | LOCK_NB) == 0)
        return;
    const int reason = errno;
    ::close(m_folder);
    m_folder = -1;
    if (reason == EWOULDBLOCK)
        throw Error("Another Faunapad device is already running in the folder " +
                    inQuotes(currentFolder()) +
                    ". Turn it off with its light blue button before starting this one there.");
}

FolderLock::~FolderLock()
{
    if (m_folder >= 0)
        ::close(m_folder);
}

} // namespace faunapad
