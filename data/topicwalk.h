#pragma once

#include "data/datareader.h"
#include "data/topicline.h"

#include <optional>
#include <string_view>

namespace faunapad {

// The one pass over the topic lines of the body, in file order, shared by search, stepping,
// the topic list and everything else that goes through the topics. It jumps from topic line to
// topic line without reading the lines between them, reads a topic line only when its name is
// asked for, and hands out names as views into the reader's buffer, so a pass copies nothing.
// Callers count the topics themselves.
class TopicWalk
{
public:
    // Walks from the reader's position, which must be the start of a line (normally just after
    // skipHeader()).
    explicit TopicWalk(DataReader &data)
        : m_data(data)
    {}

    // Moves to the next topic line. Returns false when the file ends first.
    bool next()
    {
        m_atMark = m_data.skipToNextTopicLine(m_atMark);
        return m_atMark;
    }

    // Moves to the next topic line whose name may begin with a byte of `leads`, passing the
    // others without reading them, but over at most `most` topic lines
    // (DataReader::skipToTopicLineLeading).
    DataReader::LeadStep nextLeading(const LeadBytes &leads, std::uint64_t most)
    {
        const DataReader::LeadStep step = m_data.skipToTopicLineLeading(leads, m_atMark, most);
        m_atMark = step.moved > 0;
        return step;
    }

    // Moves on over topic lines as `rule` says (DataReader::skipTopicLines) and returns how
    // many it moved over, the one it stops at included; 0 when the file ends first. Each stop
    // is a topic line to look at: the one `rule` names, or one before it.
    std::uint64_t skip(const MarkStopRule &rule)
    {
        const std::uint64_t moved = m_data.skipTopicLines(rule, m_atMark);
        m_atMark = moved > 0;
        return moved;
    }

    // Name of the topic line moved to, exactly as written. Reads the line, leaving the reader
    // just after it, at the rest of its record. Valid until the reader reads again.
    std::string_view name()
    {
        if (m_atMark) {
            m_name = topicName(m_data.readDataLine());
            m_atMark = false;
        }
        return m_name;
    }

    // Whether the name of the topic line moved to is `wanted`; compared where the line lies in
    // the reader's buffer, mostly, without reading it.
    bool nameIs(std::string_view wanted)
    {
        if (m_atMark) {
            if (const std::optional<bool> same = m_data.topicNameEqualsInPlace(wanted))
                return *same;
        }
        return name() == wanted;
    }

private:
    DataReader &m_data;
    // At the first byte of the topic line moved to, which is not read yet.
    bool m_atMark = false;
    std::string_view m_name;
};

} // namespace faunapad
