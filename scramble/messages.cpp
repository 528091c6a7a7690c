/*
 * Assembles the wording of failures from parts the callers supply; nothing here throws Error or
 * reads errno. Names passed through inQuotes are quoted and cut to MaxQuotedLength characters,
 * while the other text goes in unchanged. Callers must therefore know which arguments have to
 * arrive already worded or quoted.
 */
#include "scramble/messages.h"

#include "scramble/error.h"

namespace faunapad::messages {

// Only `partial` is quoted here; `destination` brings its own description and quotes, and quoting
// it again would enclose the whole phrase.
std::string cannotCreateCopy(const std::string &partial, const std::string &destination,
                             const std::string &reason)
{
    return "Cannot create " + inQuotes(partial) + ", the new copy of " + destination + ": " +
           reason + ".";
}

// `limit` is finished text with its unit, such as describeSize gives: "4 MiB".
std::string fileTooLarge(const std::string &source, const std::string &limit)
{
    return "The file " + inQuotes(source) + " is too large: the device reads at most " + limit +
           " of it.";
}

std::string cannotReplaceCopy(const std::string &destination, const std::string &reason)
{
    return "Cannot replace " + destination + ": " + reason + ".";
}

// `where` starts with a space and ends with a full stop, so it joins the sentence before it
// directly and the next one begins with a space.
std::string folderHeldByOtherUser(const std::string &user, const std::string &where)
{
    return "Another user, " + inQuotes(user) + ", is already running a Faunapad device" + where +
           " Start this one in a folder of your own.";
}

std::string folderHeldByDevice(const std::string &where)
{
    return "Another Faunapad device is already running" + where +
           " Turn it off with its light blue button before starting this one there.";
}

// `reason` comes without a full stop, as strerror gives it, because one is added here.
std::string cannotClaimFolder(const std::string &folder, const std::string &reason)
{
    return "Cannot claim the folder " + inQuotes(folder) + " for this device: " + reason +
           ". The device must be able to read the folder it runs in, so that no second device "
           "starts there and deletes this one's working files.";
}

// `shownName` is not quoted here, unlike in the picture messages below, so the caller decides how
// the file is described.
std::string cannotOpen(const std::string &shownName, const std::string &reason)
{
    return "Cannot open " + shownName + ": " + reason + ".";
}

std::string notARegularFile(const std::string &shownName)
{
    return "Cannot read " + shownName + ": it is not a regular file.";
}

// The limit is given in whole mebibytes, not bytes: 16 reads as "16 MiB".
std::string pictureFileTooLarge(const std::string &shownName, std::size_t maxMiB)
{
    return "The picture " + inQuotes(shownName) + " is too large: picture files may hold at most " +
           std::to_string(maxMiB) + " MiB.";
}

std::string unknownPictureFormat(const std::string &shownName)
{
    return "The picture " + inQuotes(shownName) + " is not in a picture format I know.";
}

std::string tooManyScans(const std::string &shownName, int maxScans)
{
    return "The picture " + inQuotes(shownName) + " has more than " + std::to_string(maxScans) +
           " scans, more than any picture the device shows needs.";
}

std::string pictureClaimsTooMuch(const std::string &shownName)
{
    return "The picture " + inQuotes(shownName) +
           " is damaged: a part of it claims more bytes than the file holds.";
}

// Both sides are shown beside the one limit, so the user sees which exceeds it: 9000, 20 and 8000
// give "(9000 × 20 pixels; at most 8000 on each side)".
std::string pictureTooManyPixels(const std::string &shownName, int width, int height, int maxSide)
{
    return "The picture " + inQuotes(shownName) + " is too large (" + std::to_string(width) +
           " \u00d7 " + std::to_string(height) + " pixels; at most " + std::to_string(maxSide) +
           " on each side).";
}

std::string cannotLoadPicture(const std::string &shownName, const std::string &reason)
{
    return "Cannot load the picture " + inQuotes(shownName) + ": " + reason + ".";
}

// Names no limit, for callers that have no figure to give.
std::string pictureTooLarge(const std::string &shownName)
{
    return "The picture " + inQuotes(shownName) + " is too large.";
}

std::string cannotSavePicture(const std::string &fileName, const std::string &reason)
{
    return "Cannot save the picture as " + inQuotes(fileName) + ": " + reason + ".";
}

} // namespace faunapad::messages
