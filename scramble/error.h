#pragma once

#include <stdexcept>
#include <string>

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

// Quotes a file name for a message, so that empty or odd names stay visible.
std::string inQuotes(const std::string &fileName);

// "Cannot <action> "<file>": <system reason>." using the current errno.
[[noreturn]] void throwSystemError(const std::string &action, const std::string &fileName);

} // namespace faunapad
