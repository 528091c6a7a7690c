/*
 * Keeps two lists in step: a trail of entries with a current index, which back and forward walk,
 * and a list of topics shown that holds each name once. Recording a topic or moving along the
 * trail also passes the entry through noteShown. The index is -1 exactly while the trail is empty.
 */
#include "device/history.h"

#include <algorithm>
#include <utility>

namespace faunapad {

History::History(std::vector<HistoryEntry> entries, int current, std::vector<HistoryEntry> shown)
    : m_entries(std::move(entries))
    , m_current(current)
{
    for (const HistoryEntry &entry : shown.empty() ? m_entries : shown)
        noteShown(entry);
    const int excess = static_cast<int>(m_entries.size()) - MaxEntries;
    // Dropping from the front shifts the index too: with 120 entries and current 50, 20 go and
    // current becomes 30.
    if (excess > 0) {
        m_entries.erase(m_entries.begin(), m_entries.begin() + excess);
        m_current -= excess;
    }
    const int size = static_cast<int>(m_entries.size());
    if (m_current < 0 || m_current >= size)
        m_current = size - 1;
}

// A name shown again moves to the newest end; the list stays small, so a scan is enough.
void History::noteShown(const HistoryEntry &entry)
{
    // Matches by name alone, so a topic whose ordinal changed replaces its old entry.
    const auto same = std::find_if(m_shown.begin(), m_shown.end(),
                                   [&](const HistoryEntry &e) { return e.name == entry.name; });
    if (same != m_shown.end())
        m_shown.erase(same);
    m_shown.push_back(entry);
    if (m_shown.size() > static_cast<std::size_t>(MaxEntries))
        m_shown.erase(m_shown.begin());
}

void History::record(const HistoryEntry &entry)
{
    // Comes before the early return, so showing the current entry again still makes it the most
    // recent.
    noteShown(entry);
    if (m_current >= 0 && m_entries[static_cast<std::size_t>(m_current)] == entry)
        return;
    // With A, B, C and current 0, recording D leaves A, D.
    m_entries.erase(m_entries.begin() + (m_current + 1), m_entries.end());
    m_entries.push_back(entry);
    if (m_entries.size() > static_cast<std::size_t>(MaxEntries))
        m_entries.erase(m_entries.begin());
    m_current = static_cast<int>(m_entries.size()) - 1;
}

std::optional<HistoryEntry> History::back(bool currentOnDisplay)
{
    if (m_current < 0)
        return std::nullopt;
    if (currentOnDisplay) {
        if (m_current == 0)
            return std::nullopt;
        --m_current;
    }
    noteShown(m_entries[static_cast<std::size_t>(m_current)]);
    return m_entries[static_cast<std::size_t>(m_current)];
}

std::optional<HistoryEntry> History::forward()
{
    if (m_current + 1 >= static_cast<int>(m_entries.size()))
        return std::nullopt;
    ++m_current;
    noteShown(m_entries[static_cast<std::size_t>(m_current)]);
    return m_entries[static_cast<std::size_t>(m_current)];
}

std::vector<HistoryEntry> History::recentTopics() const
{
    return {m_shown.rbegin(), m_shown.rend()};
}

} // namespace faunapad
