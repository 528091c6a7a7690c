/*
 * Turns names, sizes and errno into text for error messages, with quoting and cutting built on one
 * UTF-8 aware cut.
 */
#include "scramble/error.h"

#include <cerrno>
#include <cstring>

namespace faunapad {

namespace {

bool startsCharacter(char byte)
{
    // UTF-8 continuation bytes have the form 10xxxxxx; any other byte begins a character.
    return (static_cast<unsigned char>(byte) & 0xC0) != 0x80;
}

} // namespace

// The first MaxQuotedLength characters of `text`, with an ellipsis if anything was cut.
std::string cutForMessage(std::string_view text)
{
    std::size_t characters = 0;
    for (std::size_t at = 0; at < text.size(); ++at) {
        // The count is compared before it grows, so the cut falls just before the 61st character:
        // 60 characters come back whole and none is split.
        if (startsCharacter(text[at]) && characters++ == MaxQuotedLength)
            return std::string(text.substr(0, at)) + "\u2026";
    }
    return std::string(text);
}

std::string inQuotes(std::string_view text)
{
    return "\u201c" + cutForMessage(text) + "\u201d";
}

std::string describeSize(std::uint64_t bytes)
{
    constexpr std::uint64_t MiB = 1024 * 1024;
    // 4194304 gives "4 MiB", 1572864 stays "1572864 bytes", and 0 gives "0 MiB".
    if (bytes % MiB == 0)
        return std::to_string(bytes / MiB) + " MiB";
    return std::to_string(bytes) + " bytes";
}

std::string systemErrorMessage(const std::string &action, const std::string &fileName)
{
    // errno is read first, since building the strings below could change it.
    const std::string reason = std::strerror(errno);
    return "Cannot " + action + " " + inQuotes(fileName) + ": " + reason + ".";
}

void throwSystemError(const std::string &action, const std::string &fileName)
{
    throw Error(systemErrorMessage(action, fileName));
}

} // namespace faunapad
