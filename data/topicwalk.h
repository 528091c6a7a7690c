#pragma once

#include "datareader.h"
#include "topicline.h"

#include <string_view>

namespace faunapad {

// The one pass over the topic lines of the body, in file order, shared by search, stepping,
// the topic list and everything else that goes through the topics. It jumps from topic line to
// topic line without reading the lines between them, and hands out each name as a view into
// the reader's buffer, so a pass copies nothing. Callers count the topics themselves.
class TopicWalk
{
public:
    // Walks from the reader's position, which must be the start of a line (normally just after
    // skipHeader()).
    explicit TopicWalk(DataReader &data)
        : m_data(data)
    {}

    // Reads the next topic line, leaving the reader just after it, at the rest of its record.
    // Returns false when the file ends first.
    bool next()
    {
        if (!m_data.skipToTopicLine())
            return false;
        m_name = topicName(m_data.readDataLine());
        return true;
    }

    // Name of the topic line last read, exactly as written. Valid until the reader reads again.
    std::string_view name() const { return m_name; }

private:
    DataReader &m_data;
    std::string_view m_name;
};

} // namespace faunapad
