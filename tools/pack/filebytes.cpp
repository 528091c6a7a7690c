#include "tools/pack/filebytes.h"

#include "scramble/error.h"
#include "scramble/filechunk.h"
#include "scramble/regularfile.h"

#include <cstdio>
#include <filesystem>
#include <system_error>

namespace faunapad::pack {

std::string readFileBytes(const std::string &file)
{
    const FileHandle in = openRegularFile(file, inQuotes(file));
    FileChunk chunk;
    std::string bytes;
    std::size_t count;
    while ((count = std::fread(chunk.data(), 1, chunk.size(), in.get())) > 0)
        bytes.append(reinterpret_cast<const char *>(chunk.data()), count);
    if (std::ferror(in.get()))
        throwSystemError("read", file);
    return bytes;
}

void writeFileBytes(const std::string &file, const std::string &bytes)
{
    const FileHandle out(std::fopen(file.c_str(), "wb"));
    if (!out)
        throwSystemError("create", file);
    if (std::fwrite(bytes.data(), 1, bytes.size(), out.get()) != bytes.size() ||
        std::fflush(out.get()) != 0)
        throwSystemError("write", file);
}

void createFolder(const std::string &folder)
{
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    if (error)
        throw Error("Cannot create the folder " + inQuotes(folder) + ": " + error.message() + ".");
}

} // namespace faunapad::pack
