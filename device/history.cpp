#include "device/history.h"

#include <QSet>

#include <utility>

namespace faunapad {

History::History(std::vector<HistoryEntry> entries, int current)
    : m_entries(std::move(entries))
    , m_current(current)
{
    const int excess = static_cast<int>(m_entries.size()) - MaxEntries;
    if (excess > 0) {
        m_entries.erase(m_entries.begin(), m_entries.begin() + excess);
        m_current -= excess;
    }
    const int size = static_cast<int>(m_entries.size());
    if (m_current < 0 || m_current >= size)
        m_current = size - 1;
}

void History::record(const HistoryEntry &entry)
{
    if (m_current >= 0 && m_entries[static_cast<std::size_t>(m_current)] == entry)
        return;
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
    return m_entries[static_cast<std::size_t>(m_current)];
}

std::optional<HistoryEntry> History::forward()
{
    if (m_current + 1 >= static_cast<int>(m_entries.size()))
        return std::nullopt;
    ++m_current;
    return m_entries[static_cast<std::size_t>(m_current)];
}

std::vector<HistoryEntry> History::recentTopics() const
{
    std::vector<HistoryEntry> recent;
    QSet<QString> listed;
    for (auto entry = m_entries.rbegin(); entry != m_entries.rend(); ++entry) {
        if (!listed.contains(entry->name)) {
            listed.insert(entry->name);
            recent.push_back(*entry);
        }
    }
    return recent;
}

} // namespace faunapad
