#include "error.h"

#include <cerrno>
#include <cstring>

namespace faunapad {

std::string inQuotes(const std::string &fileName)
{
    return "\u201c" + fileName + "\u201d";
}

void throwSystemError(const std::string &action, const std::string &fileName)
{
    const std::string reason = std::strerror(errno);
    throw Error("Cannot " + action + " " + inQuotes(fileName) + ": " + reason + ".");
}

} // namespace faunapad
