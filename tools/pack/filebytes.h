#pragma once

#include <string>

namespace faunapad::pack {

// The whole of a regular file, read in chunks. Throws Error naming the file.
std::string readFileBytes(const std::string &file);

// Writes `bytes` as the whole of `file`, replacing what it held. Throws Error naming the file.
void writeFileBytes(const std::string &file, const std::string &bytes);

// Creates `folder` and the folders above it that are missing. Throws Error naming it.
void createFolder(const std::string &folder);

} // namespace faunapad::pack
