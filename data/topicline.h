#pragma once

#include <string_view>

namespace faunapad {

// A body line that opens a topic record starts with this mark; the rest of it is the name.
inline constexpr char TopicMark = '~';

inline bool isTopicLine(std::string_view line)
{
    return !line.empty() && line.front() == TopicMark;
}

// The topic name of a topic line, taken exactly as written (nothing trimmed).
inline std::string_view topicName(std::string_view topicLine)
{
    return topicLine.substr(1);
}

} // namespace faunapad
