/*
 * Reads whole files or just their start, and creates new files and folders, turning failures into
 * Error. Both readers go through openRegularFile, and the size limit is applied twice: to the size
 * the system reports and to the bytes that really arrive.
 */
#include "tools/pack/filebytes.h"

#include "scramble/error.h"
#include "scramble/filechunk.h"
#include "scramble/regularfile.h"
#include "tools/pack/messages.h"

#include <cstdio>
#include <filesystem>
#include <system_error>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace faunapad::pack {

namespace {

[[noreturn]] void throwTooLarge(const std::string &file, std::uint64_t sizeLimit)
{
    throw Error(messages::fileTooLarge(file, describeSize(sizeLimit)));
}

// Asks the open handle, not the name, so the size is that of the file being read. If fstat fails,
// the reading loop still holds the limit.
void checkSize(std::FILE *in, const std::string &file, std::uint64_t sizeLimit)
{
    struct stat info
    {
    };
    if (::fstat(::fileno(in), &info) == 0 && static_cast<std::uint64_t>(info.st_size) > sizeLimit)
        throwTooLarge(file, sizeLimit);
}

} // namespace

std::string readFileBytes(const std::string &file, std::uint64_t sizeLimit)
{
    const FileHandle in = openRegularFile(file, inQuotes(file));
    checkSize(in.get(), file, sizeLimit);
    FileChunk chunk;
    std::string bytes;
    std::size_t count;
    while ((count = std::fread(chunk.data(), 1, chunk.size(), in.get())) > 0) {
        // A file that grows while it is read, or one whose size the kernel does not know
        // (such as those under /proc), is stopped at the limit too.
        if (count > sizeLimit - bytes.size())
            throwTooLarge(file, sizeLimit);
        // `bytes` never grows past sizeLimit, so the subtraction above cannot wrap. With a limit
        // of 10 and 8 bytes held, a chunk of 3 is refused because only 2 fit.
        bytes.append(reinterpret_cast<const char *>(chunk.data()), count);
    }
    if (std::ferror(in.get()))
        throwSystemError("read", file);
    return bytes;
}

std::string readFileStart(const std::string &file, std::size_t count)
{
    const FileHandle in = openRegularFile(file, inQuotes(file));
    std::string bytes(count, '\0');
    // The buffer starts at full length and is cut to what was read, so a shorter file leaves no
    // padding.
    bytes.resize(std::fread(bytes.data(), 1, count, in.get()));
    if (std::ferror(in.get()))
        throwSystemError("read", file);
    return bytes;
}

void writeNewFile(const std::string &file, const std::string &bytes)
{
    const int descriptor =
        ::open(file.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666);
    if (descriptor < 0)
        throwSystemError("create", file);
    const FileHandle out(::fdopen(descriptor, "wb"));
    if (!out) {
        ::close(descriptor);
        throwSystemError("create", file);
    }
    // fwrite may only fill the buffer; flushing here lets a full disk show up as an error.
    if (std::fwrite(bytes.data(), 1, bytes.size(), out.get()) != bytes.size() ||
        std::fflush(out.get()) != 0)
        throwSystemError("write", file);
}

void createFolder(const std::string &folder)
{
    // With an error code the call does not throw its own exception type for a failed creation, and
    // a folder that already exists is no error.
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    if (error)
        throw Error(messages::cannotCreateFolder(folder, error.message()));
}

} // namespace faunapad::pack
