#pragma once

#include <QString>

#include <optional>
#include <vector>

namespace faunapad {

// A topic the device showed: its name as the data file writes it, and its ordinal there.
struct HistoryEntry
{
    QString name;
    int ordinal = 0;

    bool operator==(const HistoryEntry &other) const
    {
        return ordinal == other.ordinal && name == other.name;
    }
    bool operator!=(const HistoryEntry &other) const { return !(*this == other); }
};

// Where the reader has been: the topics shown, oldest first, and which of them is the current
// one, the way a browser keeps its pages. Going back and forward moves the current entry; a
// new topic shown after going back replaces the entries ahead of it. At most MaxEntries are
// kept, the oldest going first.
class History
{
public:
    static constexpr int MaxEntries = 100;

    History() = default;
    // A history as it was remembered; entries past MaxEntries (the oldest) are dropped and a
    // current index out of range is taken as the newest entry. Without `shown` (a history
    // remembered before the topics shown were kept apart), the entries stand for them.
    History(std::vector<HistoryEntry> entries, int current, std::vector<HistoryEntry> shown = {});

    // A topic shown: becomes the current entry, unless it is the current entry already.
    void record(const HistoryEntry &entry);

    // The entry to open for Back: the current one again while something else is on display
    // (`currentOnDisplay` false), otherwise the one before it, which becomes current.
    // std::nullopt when there is none.
    std::optional<HistoryEntry> back(bool currentOnDisplay);
    // The entry after the current one, which becomes current; std::nullopt at the newest.
    std::optional<HistoryEntry> forward();

    // The topics shown, newest first, each name once: those opened by going back and forward
    // too, and those a new topic dropped from ahead of the current entry.
    std::vector<HistoryEntry> recentTopics() const;

    const std::vector<HistoryEntry> &entries() const { return m_entries; }
    // Index of the current entry in entries(); -1 while the history is empty.
    int currentIndex() const { return m_current; }
    // The topics shown, oldest first, each name once, at most MaxEntries.
    const std::vector<HistoryEntry> &shown() const { return m_shown; }

private:
    void noteShown(const HistoryEntry &entry);

    std::vector<HistoryEntry> m_entries;
    int m_current = -1;
    std::vector<HistoryEntry> m_shown;
};

} // namespace faunapad
