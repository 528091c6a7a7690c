#pragma once

#include <cstddef>
#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>

namespace faunapad {

// A failure the user can act on: the message names the file and what is wrong with it,
// in plain words, ready to be shown as it stands.
class Error : public std::runtime_error
{
public:
    explicit Error(const std::string &message)
        : std::runtime_error(message)
    {}
};

// The most characters of a name or text that a message quotes; longer ones are cut and end
// in an ellipsis, so that a line of the data file cannot fill the screen with one message.
inline constexpr std::size_t MaxQuotedLength = 60;

// Quotes a file name or a piece of data (UTF-8) for a message, so that empty or odd names
// stay visible, cut to MaxQuotedLength characters.
std::string inQuotes(std::string_view text);

// The same cut without the quotes, for text a message shows as it stands.
std::string cutForMessage(std::string_view text);

// A size for a message: "4 MiB" for whole mebibytes, otherwise "123 bytes".
std::string describeSize(std::uint64_t bytes);

// "Cannot <action> "<file>": <system reason>." using the current errno.
std::string systemErrorMessage(const std::string &action, const std::string &fileName);
// Throws Error with that message.
[[noreturn]] void throwSystemError(const std::string &action, const std::string &fileName);

} // namespace faunapad
