#include "scramble/decodefile.h"

#include "scramble/error.h"
#include "scramble/filechunk.h"
#include "scramble/messages.h"
#include "scramble/regularfile.h"

#include <cerrno>
#include <csignal>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <system_error>

#include <fcntl.h>
#include <linux/falloc.h>
#include <sys/stat.h>
#include <unistd.h>

namespace faunapad {

namespace {

namespace fs = std::filesystem;

// The new copy is written under a hidden name in the destination's folder, so the final
// rename stays inside one file system and replaces the old name in one step.
std::string partialNameFor(const std::string &destination)
{
    const fs::path path(destination);
    return (path.parent_path() / ("." + path.filename().string() + ".partial")).string();
}

// Names the source with the folder it was looked for in, so that a device started in the
// wrong folder says where it looked.
std::string shownSourceName(const std::string &source)
{
    std::error_code error;
    const fs::path folder = fs::absolute(source, error).parent_path();
    return inQuotes(source) + " in the folder " + inQuotes(folder.string());
}

// Permissions of a new copy: as the umask leaves them, or for a working file its owner's
// alone, no wider than the source's.
constexpr mode_t SharedFileMode = 0666;
constexpr mode_t WorkingFileMode = 0600;

// What the copy is, for messages: the device's working file, or a file the pack tool writes.
struct Copy
{
    std::string name;
    bool workingFile;

    std::string kind() const { return workingFile ? "the working file" : "the file"; }
    std::string described() const { return kind() + " " + inQuotes(name); }
};

[[noreturn]] void throwCreateError(const std::string &partial, const Copy &destination)
{
    const std::string reason = std::strerror(errno);
    throw Error(messages::cannotCreateCopy(partial, destination.described(), reason));
}

// Creates the partial file exclusively, so that nothing planted at its name is followed; the
// messages name it, since whatever is in the way lies there and not at the destination.
FileHandle createPartial(const std::string &partial, const Copy &destination, mode_t mode)
{
    std::remove(partial.c_str());
    const int descriptor =
        ::open(partial.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, mode);
    if (descriptor < 0)
        throwCreateError(partial, destination);
    FileHandle file(::fdopen(descriptor, "wb"));
    if (!file) {
        const int reason = errno;
        ::close(descriptor);
        errno = reason;
        throwCreateError(partial, destination);
    }
    return file;
}

mode_t sourceMode(std::FILE *in)
{
    struct stat info
    {
    };
    return ::fstat(fileno(in), &info) == 0 ? info.st_mode & 07777 : WorkingFileMode;
}

// Copies at least this large have their blocks reserved up front.
constexpr off_t ReserveFromSize = 8 * 1024 * 1024;

// Reserves a large destination's blocks up front, without changing its length, so the file
// system allocates them in one step rather than chunk by chunk: measured on ext4, the 100 MB
// data file decodes 2.5 times as fast. A small copy is not reserved: a picture's working copy
// is removed again at once, before the file system has allocated anything for it, unless its
// blocks were reserved, and then freeing them makes the removal ten times as slow as the whole
// copy. Only a hint: where it is not supported the copy simply goes on.
void reserveSpaceFor(std::FILE *in, std::FILE *out)
{
    struct stat source
    {
    };
    if (fstat(fileno(in), &source) == 0 && source.st_size >= ReserveFromSize)
        fallocate(fileno(out), FALLOC_FL_KEEP_SIZE, 0, source.st_size);
}

[[noreturn]] void throwTooLarge(const std::string &source, std::uint64_t sizeLimit)
{
    throw Error(messages::fileTooLarge(source, describeSize(sizeLimit)));
}

void checkSizeBeforeCopy(std::FILE *in, const std::string &source, std::uint64_t sizeLimit)
{
    struct stat info
    {
    };
    if (fstat(fileno(in), &info) == 0 && static_cast<std::uint64_t>(info.st_size) > sizeLimit)
        throwTooLarge(source, sizeLimit);
}

void copyComplemented(std::FILE *in, std::FILE *out, const std::string &source,
                      const Copy &destination, std::uint64_t sizeLimit)
{
    FileChunk buffer;
    std::uint64_t copied = 0;
    for (;;) {
        const std::size_t got = std::fread(buffer.data(), 1, buffer.size(), in);
        copied += got;
        if (copied > sizeLimit)
            throwTooLarge(source, sizeLimit);
        if (got > 0) {
            complementBytes(buffer.data(), got);
            if (std::fwrite(buffer.data(), 1, got, out) != got)
                throwSystemError("write " + destination.kind(), destination.name);
        }
        if (got < buffer.size()) {
            if (std::ferror(in))
                throwSystemError("read", source);
            return;
        }
    }
}

// Removes the partial file unless the copy was completed and renamed.
class PartialFileGuard
{
public:
    explicit PartialFileGuard(std::string name)
        : m_name(std::move(name))
    {}
    ~PartialFileGuard()
    {
        if (!m_done)
            std::remove(m_name.c_str());
    }
    void release() { m_done = true; }

private:
    std::string m_name;
    bool m_done = false;
};

} // namespace

// Word by word, then the remaining bytes: several times faster than a byte loop.
void complementBytes(unsigned char *bytes, std::size_t size)
{
    std::size_t i = 0;
    for (; i + sizeof(std::uint64_t) <= size; i += sizeof(std::uint64_t)) {
        std::uint64_t word;
        std::memcpy(&word, bytes + i, sizeof word);
        word = ~word;
        std::memcpy(bytes + i, &word, sizeof word);
    }
    for (; i < size; ++i)
        bytes[i] = static_cast<unsigned char>(~bytes[i]);
}

void ignoreFileSizeSignal()
{
    std::signal(SIGXFSZ, SIG_IGN);
}

namespace {

void decode(const std::string &source, const std::string &destination, std::uint64_t sizeLimit,
            bool workingFile)
{
    const Copy copy{destination, workingFile};
    FileHandle in = openRegularFile(source, shownSourceName(source));
    checkSizeBeforeCopy(in.get(), source, sizeLimit);
    const std::string partial = partialNameFor(destination);
    PartialFileGuard guard(partial);
    FileHandle out = createPartial(
        partial, copy, workingFile ? WorkingFileMode & sourceMode(in.get()) : SharedFileMode);
    reserveSpaceFor(in.get(), out.get());

    copyComplemented(in.get(), out.get(), source, copy, sizeLimit);
    in.reset();
    if (std::fclose(out.release()) != 0)
        throwSystemError("write " + copy.kind(), destination);

    std::error_code error;
    fs::rename(partial, destination, error);
    if (error)
        throw Error(messages::cannotReplaceCopy(copy.described(), error.message()));
    guard.release();
}

} // namespace

void DecodeFile(const std::string &source, const std::string &destination, std::uint64_t sizeLimit)
{
    decode(source, destination, sizeLimit, false);
}

void DecodeWorkingFile(const std::string &source, const std::string &destination,
                       std::uint64_t sizeLimit)
{
    decode(source, destination, sizeLimit, true);
}

} // namespace faunapad
