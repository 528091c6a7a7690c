#pragma once

#include <string>

// What topic lookup says when the data file holds what it cannot show, in one place. Names and
// picture lines come quoted as messages quote data (quotedDataText).
namespace faunapad::messages {

std::string tooManyTopics(const std::string &file, int maxTopics);
std::string recordCutShort(const std::string &quotedTopic, const std::string &file,
                           const std::string &role);
std::string pictureNameNotPlain(const std::string &quotedTopic,
                                const std::string &quotedPictureLine);
std::string topicListTooLong(const std::string &size);

} // namespace faunapad::messages
