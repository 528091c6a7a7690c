/*
 * Builds a fresh output tree while holding each folder by its open descriptor instead of by its
 * path. openEmpty gives the root, createFolder hands back a further NewFolder one level down, and
 * writeFile puts whole files into either. Both create entries relative to m_descriptor, so a
 * parent that is renamed or swapped does not redirect them; m_path serves messages alone. Failures
 * are thrown, and errno has to be carried by hand from the failed call to the throw.
 */
#include "tools/pack/newfolder.h"

#include "scramble/error.h"
#include "tools/pack/messages.h"

#include <cerrno>
#include <cstring>
#include <filesystem>

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace faunapad::pack {

namespace {

constexpr int FolderFlags = O_RDONLY | O_DIRECTORY | O_CLOEXEC;
constexpr mode_t NewFolderMode = 0777; // narrowed by the umask
constexpr mode_t NewFileMode = 0666;

// Reads errno first, so it must be called straight after the failed call, with `entry` already
// built. Building a message may change errno, which is why the saved value is put back before
// throwSystemError.
[[noreturn]] void throwEntryError(const std::string &action, const std::string &entry)
{
    const int reason = errno;
    if (reason == EEXIST || reason == ELOOP)
        throw Error(messages::entryPlanted(action, entry));
    errno = reason;
    throwSystemError(action, entry);
}

// True when the open folder holds no entry besides "." and "..".
bool isEmptyFolder(int descriptor)
{
    // closedir closes the descriptor it was given, so the listing runs on a duplicate and the
    // caller's descriptor stays open.
    const int listing = ::fcntl(descriptor, F_DUPFD_CLOEXEC, 0);
    DIR *folder = listing < 0 ? nullptr : ::fdopendir(listing);
    if (folder == nullptr) {
        // A failed fdopendir leaves the duplicate with us. Answering false makes openEmpty refuse
        // a folder it cannot list.
        if (listing >= 0)
            ::close(listing);
        return false;
    }
    bool empty = true;
    while (const dirent *entry = ::readdir(folder)) {
        if (std::strcmp(entry->d_name, ".") != 0 && std::strcmp(entry->d_name, "..") != 0) {
            empty = false;
            break;
        }
    }
    ::closedir(folder);
    return empty;
}

// One write may take fewer bytes than asked: of 10 bytes it may take 4, and the loop goes on with
// the other 6. On false, errno is still that of the failed write, which writeFile relies on.
bool writeAll(int descriptor, std::string_view bytes)
{
    while (!bytes.empty()) {
        const ssize_t written = ::write(descriptor, bytes.data(), bytes.size());
        if (written < 0 && errno == EINTR)
            continue;
        if (written <= 0)
            return false;
        bytes.remove_prefix(static_cast<std::size_t>(written));
    }
    return true;
}

} // namespace

NewFolder::NewFolder(int descriptor, std::string path)
    : m_descriptor(descriptor)
    , m_path(std::move(path))
{}

NewFolder::~NewFolder()
{
    if (m_descriptor >= 0)
        ::close(m_descriptor);
}

NewFolder::NewFolder(NewFolder &&other) noexcept
    : m_descriptor(other.m_descriptor)
    , m_path(std::move(other.m_path))
{
    // The destructor closes any descriptor from 0 up; -1 keeps the moved-from object from closing
    // the one it gave away.
    other.m_descriptor = -1;
}

NewFolder NewFolder::openEmpty(const std::string &path)
{
    // The folder the user names may be reached through a link of theirs; what the tool
    // creates inside it is not.
    int descriptor = ::open(path.c_str(), FolderFlags);
    // A link that leads nowhere also gives ENOENT, but mkdir does not follow it and fails with
    // EEXIST.
    if (descriptor < 0 && errno == ENOENT) {
        if (::mkdir(path.c_str(), NewFolderMode) != 0)
            throwSystemError("create the folder", path);
        descriptor = ::open(path.c_str(), FolderFlags | O_NOFOLLOW);
    }
    if (descriptor < 0)
        throwSystemError("open the folder", path);
    // Ownership passes to the object before the check, so the throw below closes the descriptor.
    // createFolder does the same.
    NewFolder folder(descriptor, path);
    if (!isEmptyFolder(descriptor))
        throw Error(messages::folderNotEmpty(path));
    return folder;
}

std::string NewFolder::entryPath(const std::string &name) const
{
    return (std::filesystem::path(m_path) / name).string();
}

NewFolder NewFolder::createFolder(const std::string &name) const
{
    const std::string entry = entryPath(name);
    if (::mkdirat(m_descriptor, name.c_str(), NewFolderMode) != 0)
        throwEntryError("create the folder", entry);
    // Between making and opening it the folder can be swapped: a link is not followed, and a
    // folder of another user's is refused.
    const int descriptor = ::openat(m_descriptor, name.c_str(), FolderFlags | O_NOFOLLOW);
    if (descriptor < 0)
        throwEntryError("open the folder", entry);
    NewFolder folder(descriptor, entry);
    struct stat info
    {
    };
    // Asks the open descriptor, not the path, so the owner checked is that of the very folder that
    // entries will go into.
    if (::fstat(descriptor, &info) != 0 || info.st_uid != ::geteuid())
        throw Error(messages::folderReplaced(entry));
    return folder;
}

void NewFolder::writeFile(const std::string &name, std::string_view bytes) const
{
    const std::string entry = entryPath(name);
    const int descriptor =
        ::openat(m_descriptor, name.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC,
                 NewFileMode);
    if (descriptor < 0)
        throwEntryError("create", entry);
    const bool written = writeAll(descriptor, bytes);
    // close may overwrite errno, so the reason of a failed write is kept first; the error of close
    // counts only when the write itself went well.
    int reason = errno;
    const bool closed = ::close(descriptor) == 0;
    if (written && !closed)
        reason = errno;
    // close can be the first to report that data did not reach the disk, so its failure also
    // removes the file. unlinkat may change errno too, hence the assignment after it.
    if (!written || !closed) {
        ::unlinkat(m_descriptor, name.c_str(), 0);
        errno = reason;
        throwSystemError("write", entry);
    }
}

} // namespace faunapad::pack
