#pragma once

#include <string>

// What the data layer says when the data file cannot be read as it must be, in one place. Each
// names the file as the caller shows it and what is wrong, for the device to pass on.
namespace faunapad::messages {

std::string cannotRead(const std::string &shownName, const std::string &reason);
std::string quoteNeverClosed(const std::string &shownName, long openedOnLine);
std::string expectedPastEnd(const std::string &shownName, const std::string &what, long line);
std::string lineTooLong(const std::string &shownName, long line, std::size_t maxLength);
// Header field 1 read from a plain file where the scrambled one belongs.
std::string notScrambled(const std::string &file);
// Header field 1, quoted, is not a date.
std::string notADate(const std::string &file, const std::string &quotedField);

} // namespace faunapad::messages
