#include "scramble/folderlock.h"

#include "scramble/error.h"
#include "scramble/messages.h"

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>
#include <system_error>

#include <fcntl.h>
#include <pwd.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

namespace faunapad {

namespace {

std::string currentFolder()
{
    std::error_code error;
    return std::filesystem::current_path(error).string();
}

// The user who owns process `pid`, if it still runs.
std::optional<uid_t> ownerOfProcess(const std::string &pid)
{
    struct stat info
    {
    };
    if (::stat(("/proc/" + pid).c_str(), &info) != 0)
        return std::nullopt;
    return info.st_uid;
}

// The process holding a lock on the folder open as `folder`, read from the kernel's list of
// locks ("1: FLOCK  ADVISORY  WRITE 1234 08:01:5678 0 EOF"); empty when it cannot be told.
std::string lockHolder(int folder)
{
    struct stat info
    {
    };
    if (::fstat(folder, &info) != 0)
        return {};
    char device[32];
    std::snprintf(device, sizeof device, "%02x:%02x:%llu", ::major(info.st_dev),
                  ::minor(info.st_dev), static_cast<unsigned long long>(info.st_ino));
    std::ifstream locks("/proc/locks");
    std::string number, kind, mode, access, pid, file;
    for (std::string line; std::getline(locks, line);) {
        if (line.find("->") != std::string::npos)
            continue; // a lock waiting for this one
        std::istringstream fields(line);
        if (fields >> number >> kind >> mode >> access >> pid >> file && kind == "FLOCK" &&
            file == device)
            return pid;
    }
    return {};
}

std::string userName(uid_t user)
{
    if (const passwd *entry = ::getpwuid(user))
        return entry->pw_name;
    return "number " + std::to_string(user);
}

[[noreturn]] void throwBusy(int folder)
{
    const std::string where = " in the folder " + inQuotes(currentFolder()) + ".";
    const std::optional<uid_t> owner = ownerOfProcess(lockHolder(folder));
    if (owner && *owner != ::getuid())
        throw Error(messages::folderHeldByOtherUser(userName(*owner), where));
    throw Error(messages::folderHeldByDevice(where));
}

[[noreturn]] void throwCannotLock(int reason)
{
    throw Error(messages::cannotClaimFolder(currentFolder(), std::strerror(reason)));
}

} // namespace

FolderLock::FolderLock()
    : m_folder(::open(".", O_RDONLY | O_DIRECTORY | O_CLOEXEC))
{
    if (m_folder < 0)
        throwCannotLock(errno);
    if (::flock(m_folder, LOCK_EX | LOCK_NB) == 0)
        return;
    const int reason = errno;
    const int folder = m_folder;
    m_folder = -1;
    try {
        if (reason == EWOULDBLOCK)
            throwBusy(folder);
        throwCannotLock(reason);
    } catch (...) {
        ::close(folder);
        throw;
    }
}

bool FolderLock::heldElsewhere()
{
    const int folder = ::open(".", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (folder < 0)
        return false;
    const bool held = ::flock(folder, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK;
    ::close(folder); // closing the only descriptor lets go of the lock if it was taken
    return held;
}

FolderLock::~FolderLock()
{
    if (m_folder >= 0)
        ::close(m_folder);
}

} // namespace faunapad
