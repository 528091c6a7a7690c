/*
 * Builds each message as one finished sentence from fixed text and the caller's values, and only
 * returns it: throwing or showing it is left to the caller.
 */
#include "data/messages.h"

#include "scramble/error.h"

namespace faunapad::messages {

std::string cannotRead(const std::string &shownName, const std::string &reason)
{
    // The full stop is added here, so `reason` comes without one, as strerror's text does.
    return "Cannot read " + shownName + ": " + reason + ".";
}

std::string quoteNeverClosed(const std::string &shownName, long openedOnLine)
{
    return "Unexpected end of " + shownName + ": the quote opened on line " +
           std::to_string(openedOnLine) + " is never closed.";
}

std::string expectedPastEnd(const std::string &shownName, const std::string &what, long line)
{
    // `what` stands before "was", so it must be a singular phrase.
    return "Unexpected end of " + shownName + ": " + what + " was expected on line " +
           std::to_string(line) + ".";
}

std::string lineTooLong(const std::string &shownName, long line, std::size_t maxLength)
{
    return "Line " + std::to_string(line) + " of " + shownName + " is longer than " +
           std::to_string(maxLength) + " bytes.";
}

std::string notScrambled(const std::string &file)
{
    return "The data file " + inQuotes(file) +
           " is not scrambled: it holds the plain text, which the device cannot read. "
           "Scramble it with faunapad-pack first.";
}

std::string notADate(const std::string &file, const std::string &quotedField)
{
    // `file` goes through inQuotes here, but `quotedField` is inserted as it comes, so the caller
    // quotes it first.
    return "The first field of the data file " + inQuotes(file) +
           " should be its valid-until date, but " + quotedField + " is not a date.";
}

} // namespace faunapad::messages
