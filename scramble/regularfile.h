#pragma once

#include <cstdio>
#include <memory>
#include <string>

namespace faunapad {

struct FileCloser
{
    void operator()(std::FILE *file) const { std::fclose(file); }
};
using FileHandle = std::unique_ptr<std::FILE, FileCloser>;

// Opens `fileName` for buffered binary reading, refusing anything but a regular file: a
// folder, a FIFO or a device such as /dev/zero is turned away before a single byte is read,
// and opening never waits for a writer. `shownName` names the file in messages. Throws Error.
FileHandle openRegularFile(const std::string &fileName, const std::string &shownName);

} // namespace faunapad
