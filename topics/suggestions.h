#pragma once

#include "data/datareader.h"
#include "data/namefolding.h"
#include "data/rangedcount.h"
#include "data/topicwalk.h"

#include <QString>
#include <QStringList>

#include <chrono>
#include <cstddef>
#include <memory>
#include <optional>
#include <string>
#include <unordered_set>
#include <vector>

namespace faunapad {

// The most names a list of suggestions holds; a pass that has found this many and one more
// stops there, and the list says that more names begin with the text.
inline constexpr std::size_t MaxSuggestions = 300;

// The names offered for a text, and whether more names than these begin with it.
struct Suggestions
{
    QStringList names;
    bool more = false;
    bool operator==(const Suggestions &other) const
    {
        return names == other.names && more == other.more;
    }
};

class RangedSuggestions;

// Names, each held once, in the order they were first added.
class DistinctNames
{
public:
    bool contains(std::string_view name);
    // Adds a name not held yet.
    void add(std::string_view name);
    std::size_t size() const { return m_names.size(); }
    const std::vector<std::string> &names() const { return m_names; }

private:
    std::vector<std::string> m_names;
    std::unordered_set<std::string> m_seen;
    // Each name looked up in m_seen, in one reused string.
    std::string m_probe;
};

// One pass over the working data file for the topic names that begin with `typed`, compared
// with every letter in capitals and without accents, in file order and each once. It reads the
// file from its first byte, and can be run in slices, so that the window handles events between
// them and a pass for a text already replaced is simply dropped. It stops as soon as it has
// more names than `maxNames`. A large body is shared out in ranges, one thread each, as
// `split` says, with the same names, the same stop and the same errors; the slices then wait
// for the ranges in file order and join what they found.
class SuggestionPass
{
public:
    // Opens the file and reads its header, unless the text folds to nothing (it offers nothing
    // then); throws Error when it cannot.
    explicit SuggestionPass(const QString &typed, std::size_t maxNames = MaxSuggestions,
                            const RangeSplit &split = RangeSplit::forMachine());
    ~SuggestionPass();
    SuggestionPass(const SuggestionPass &) = delete;
    SuggestionPass &operator=(const SuggestionPass &) = delete;

    // Reads on for about `budget`, at least one topic; returns whether the pass is done, which
    // closes the file. Throws Error when the file cannot be read.
    bool advance(std::chrono::nanoseconds budget);
    bool done() const { return m_done; }
    // What the pass has found so far; all of it once it is done.
    Suggestions result() const;

private:
    void take(std::string_view name);
    void finish();
    void shareOut(const RangeSplit &split);
    bool joinRanges(std::chrono::nanoseconds budget);

    FoldedText m_prefix;
    // The bytes a name that begins with the text can begin with.
    LeadBytes m_leads{};
    std::size_t m_maxNames;
    std::unique_ptr<DataReader> m_data;
    std::optional<TopicWalk> m_walk;
    DistinctNames m_names;
    bool m_more = false;
    bool m_done = false;
    std::unique_ptr<RangedSuggestions> m_ranged;
};

// The whole pass at once.
Suggestions suggestionsFor(const QString &typed, std::size_t maxNames = MaxSuggestions,
                           const RangeSplit &split = RangeSplit::forMachine());

} // namespace faunapad
