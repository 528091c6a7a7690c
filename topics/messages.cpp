/*
 * Puts together the wording of topic lookup's errors and returns it, leaving the throw to the
 * caller, as ListJoin does.
 */
#include "topics/messages.h"

#include "scramble/error.h"

namespace faunapad::messages {

std::string tooManyTopics(const std::string &file, int maxTopics)
{
    return "The data file " + inQuotes(file) + " holds more than " + std::to_string(maxTopics) +
           " topics, more than the device can count.";
}

std::string recordCutShort(const std::string &quotedTopic, const std::string &file,
                           const std::string &role)
{
    // Only `file` is quoted here; `quotedTopic` would get a second pair of quotes, and `role` must
    // read well before "line".
    return "The topic " + quotedTopic + " in the data file " + inQuotes(file) +
           " is cut short: its " + role + " line is missing.";
}

std::string pictureNameNotPlain(const std::string &quotedTopic,
                                const std::string &quotedPictureLine)
{
    return "The topic " + quotedTopic + " names the picture " + quotedPictureLine +
           ", which is not a plain file name in the device's folder.";
}

// `size` is the limit passed, already worded by describeSize(), not the list's own length.
std::string topicListTooLong(const std::string &size)
{
    return "The topic list is too long to show: its names take more than " + size + ".";
}

} // namespace faunapad::messages
