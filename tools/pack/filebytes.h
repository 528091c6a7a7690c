#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

namespace faunapad::pack {

// The whole of a regular file, read in chunks, refused when it holds more than `sizeLimit`
// bytes: by its size before reading, or once reading passes the limit. Throws Error naming
// the file.
std::string readFileBytes(const std::string &file, std::uint64_t sizeLimit);

// At most the first `count` bytes of a regular file. Throws Error naming the file.
std::string readFileStart(const std::string &file, std::size_t count);

// Writes `bytes` as the new file `file`, created exclusively: a file or a link already at
// the name is refused, never written through. Meant for the tool's own private temporary
// folders. Throws Error naming the file.
void writeNewFile(const std::string &file, const std::string &bytes);

// Creates `folder` and the folders above it that are missing. Throws Error naming it.
void createFolder(const std::string &folder);

} // namespace faunapad::pack
