/*
 * Decides by bytes alone, without touching the disk, whether a name stays within the current
 * folder.
 */
#include "scramble/filename.h"

#include <algorithm>

namespace faunapad {

namespace {

bool isForbiddenCharacter(unsigned char c)
{
    // Taking the byte as unsigned lets UTF-8 bytes from 0x80 up pass; as negative chars they would
    // count as below 0x20.
    return c < 0x20 || c == 0x7f || c == '/' || c == '\\';
}

} // namespace

bool isPlainFileName(std::string_view name)
{
    if (name.empty() || name == "." || name == ".." || name.size() > MaxFileNameLength)
        return false;
    return std::none_of(name.begin(), name.end(),
                        [](char c) { return isForbiddenCharacter(static_cast<unsigned char>(c)); });
}

} // namespace faunapad
