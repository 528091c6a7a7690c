#include "topics/suggestions.h"

#include "data/datatext.h"
#include "data/messages.h"
#include "data/readat.h"
#include "data/workingdata.h"
#include "scramble/error.h"
#include "scramble/filechunk.h"

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <condition_variable>
#include <cstring>
#include <exception>
#include <limits>
#include <mutex>
#include <system_error>
#include <thread>

namespace faunapad {

namespace {

// Topics read between looks at the clock, or at whether a range's walk is still wanted.
constexpr std::uint64_t TopicsBetweenClockReadings = 1024;

using Clock = std::chrono::steady_clock;

// The first line start from `offset` on, a byte of the body after its first: just after the
// first CR from the byte before `offset` on, and after its LF where one follows, as topic lines
// start; `end` where no line starts before it.
std::uint64_t lineStartFrom(const DataReader &data, std::uint64_t offset, std::uint64_t end)
{
    unsigned char bytes[4096];
    bool afterCr = false;
    for (std::uint64_t at = offset - 1; at < end;) {
        const std::size_t wanted =
            static_cast<std::size_t>(std::min<std::uint64_t>(sizeof bytes, end - at));
        const ssize_t got = readAt(data.fileDescriptor(), bytes, wanted, at);
        if (got < 0)
            throw Error(messages::cannotRead(data.shownName(), std::strerror(errno)));
        if (got == 0)
            break;
        const auto count = static_cast<std::size_t>(got);
        if (afterCr)
            return at + (bytes[0] == '\n' ? 1 : 0);
        if (const void *cr = std::memchr(bytes, '\r', count)) {
            const auto next =
                static_cast<std::size_t>(static_cast<const unsigned char *>(cr) - bytes) + 1;
            if (next < count)
                return at + next + (bytes[next] == '\n' ? 1 : 0);
            afterCr = true;
        }
        at += count;
    }
    return end;
}

} // namespace

// What one range of the body holds for the pass: the names in it that begin with the text, in
// file order and each once, up to one more than the pass offers; and the error that ended its
// walk, if one did, after those names.
struct RangeNames
{
    DistinctNames names;
    std::exception_ptr failure;
    bool done = false;
};

// The body shared out in ranges of about the same size, each walked on a thread of its own with
// its own reader. A topic line belongs to the range its first byte lies in; each range's names
// are taken in file order, as the walk of the whole body would come to them.
class RangedSuggestions
{
public:
    RangedSuggestions(const FoldedText &prefix, const LeadBytes &leads, std::size_t maxNames,
                      std::uint64_t bodyStart, std::uint64_t bodyEnd, unsigned ranges)
        : m_prefix(prefix)
        , m_leads(leads)
        , m_maxNames(maxNames)
        , m_bodyStart(bodyStart)
        , m_bodyEnd(bodyEnd)
        , m_ranges(ranges)
    {
        try {
            for (unsigned index = 0; index < ranges; ++index)
                m_threads.emplace_back([this, index] { walk(index); });
        } catch (const std::system_error &) {
            stopAndJoin();
            throw;
        }
    }
    ~RangedSuggestions() { stopAndJoin(); }
    RangedSuggestions(const RangedSuggestions &) = delete;
    RangedSuggestions &operator=(const RangedSuggestions &) = delete;

    // The next range in file order once its walk is done, waiting for it until `until`;
    // nullptr when it is not done by then, or when every range has been taken.
    const RangeNames *next(Clock::time_point until)
    {
        if (allTaken())
            return nullptr;
        std::unique_lock<std::mutex> lock(m_mutex);
        if (!m_walked.wait_until(lock, until, [this] { return m_ranges[m_next].done; }))
            return nullptr;
        return &m_ranges[m_next++];
    }
    bool allTaken() const { return m_next == m_ranges.size(); }
    // The walks still going stop at their next look.
    void stop() { m_stopping.store(true, std::memory_order_relaxed); }

private:
    void stopAndJoin()
    {
        stop();
        for (std::thread &thread : m_threads)
            thread.join();
        m_threads.clear();
    }

    // Where range `index` is cut from the one before it: about its share of the body's bytes.
    std::uint64_t cutPoint(unsigned index) const
    {
        return m_bodyStart + (m_bodyEnd - m_bodyStart) * index / m_ranges.size();
    }

    void walk(unsigned index)
    {
        RangeNames &range = m_ranges[index];
        try {
            DataReader data = openWorkingBody();
            const std::uint64_t from =
                index == 0 ? m_bodyStart : lineStartFrom(data, cutPoint(index), m_bodyEnd);
            const std::uint64_t to = index + 1 == m_ranges.size()
                                         ? std::numeric_limits<std::uint64_t>::max()
                                         : lineStartFrom(data, cutPoint(index + 1), m_bodyEnd);
            if (index > 0) {
                unsigned char before1 = 0;
                unsigned char before2 = 0;
                if (!readTwoBytesBefore(data.fileDescriptor(), from, before1, before2))
                    throw Error(messages::cannotRead(data.shownName(), std::strerror(errno)));
                data.moveTo(from, before1, before2);
            }
            if (from < to)
                collect(data, to, range.names);
        } catch (...) {
            range.failure = std::current_exception();
        }
        {
            const std::lock_guard<std::mutex> lock(m_mutex);
            range.done = true;
        }
        m_walked.notify_all();
    }

    // The names of the topic lines from the reader's position up to the one at `to`, which
    // begin with the text; each once, up to one more than the pass offers.
    void collect(DataReader &data, std::uint64_t to, DistinctNames &names)
    {
        TopicWalk walk(data);
        while (!m_stopping.load(std::memory_order_relaxed)) {
            const DataReader::LeadStep step = walk.nextLeading(m_leads, TopicsBetweenClockReadings);
            if (step.moved == 0 || data.position() >= to)
                return;
            if (!step.mayLead || !startsWithFolded(walk.name(), m_prefix))
                continue;
            if (names.contains(walk.name()))
                continue;
            names.add(walk.name());
            if (names.size() > m_maxNames)
                return;
        }
    }

    const FoldedText m_prefix;
    const LeadBytes m_leads;
    const std::size_t m_maxNames;
    const std::uint64_t m_bodyStart;
    const std::uint64_t m_bodyEnd;
    std::vector<RangeNames> m_ranges;
    std::size_t m_next = 0;
    std::mutex m_mutex;
    std::condition_variable m_walked;
    std::atomic<bool> m_stopping{false};
    std::vector<std::thread> m_threads;
};

SuggestionPass::SuggestionPass(const QString &typed, std::size_t maxNames, const RangeSplit &split)
    : m_prefix(foldTypedText(typed))
    , m_maxNames(maxNames)
{
    // Text of accents alone folds to nothing, and nothing is a prefix of every name.
    if (m_prefix.empty()) {
        m_done = true;
        return;
    }
    // Only names whose first byte folds to the text's first character can begin with it.
    const ByteFolding &folding = dataByteFolding();
    for (std::size_t byte = 0; byte < m_leads.size(); ++byte)
        m_leads[byte] = folding[byte] == m_prefix.front();
    m_data = std::make_unique<DataReader>(openWorkingBody());
    shareOut(split);
    if (!m_ranged)
        m_walk.emplace(*m_data);
}

SuggestionPass::~SuggestionPass() = default;

// A body of at least the split's smallest shared-out size is walked in ranges, one for each
// thread the split allows and one more; where no thread starts, on this one.
void SuggestionPass::shareOut(const RangeSplit &split)
{
    if (split.helpers == 0)
        return;
    const std::uint64_t bodyStart = m_data->position();
    const std::optional<std::uint64_t> bodyEnd = sizeWorthSharingOut(
        m_data->fileDescriptor(), bodyStart,
        std::clamp<std::size_t>(split.pieceSize, 1, FileChunk::Size), split.minPieces);
    if (!bodyEnd)
        return;
    try {
        m_ranged = std::make_unique<RangedSuggestions>(m_prefix, m_leads, m_maxNames, bodyStart,
                                                       *bodyEnd, split.helpers + 1);
    } catch (const std::system_error &) {
        return;
    }
    m_data->close();
}

// Takes the ranges' names in file order as their walks end, for about `budget`; a range whose
// walk failed fails the pass, unless the names before it were enough.
bool SuggestionPass::joinRanges(std::chrono::nanoseconds budget)
{
    const Clock::time_point until = Clock::now() + budget;
    while (!m_done) {
        const RangeNames *range = m_ranged->next(until);
        if (!range)
            break;
        for (const std::string &name : range->names.names()) {
            take(name);
            if (m_done)
                break;
        }
        if (!m_done && range->failure) {
            const std::exception_ptr failure = range->failure;
            m_ranged.reset();
            std::rethrow_exception(failure);
        }
        if (m_ranged->allTaken())
            finish();
    }
    if (m_done)
        m_ranged.reset();
    return m_done;
}

bool SuggestionPass::advance(std::chrono::nanoseconds budget)
{
    if (m_ranged)
        return joinRanges(budget);
    const Clock::time_point until = Clock::now() + budget;
    std::uint64_t sinceClockReading = 0;
    while (!m_done) {
        const DataReader::LeadStep step =
            m_walk->nextLeading(m_leads, TopicsBetweenClockReadings - sinceClockReading);
        if (step.moved == 0)
            finish();
        else if (step.mayLead && startsWithFolded(m_walk->name(), m_prefix))
            take(m_walk->name());
        sinceClockReading += step.moved;
        if (sinceClockReading >= TopicsBetweenClockReadings) {
            if (Clock::now() >= until)
                break;
            sinceClockReading = 0;
        }
    }
    return m_done;
}

bool DistinctNames::contains(std::string_view name)
{
    m_probe.assign(name);
    return m_seen.count(m_probe) > 0;
}

void DistinctNames::add(std::string_view name)
{
    m_names.emplace_back(name);
    m_seen.insert(m_names.back());
}

// A name written more than once is given once, where it first stands.
void SuggestionPass::take(std::string_view name)
{
    if (m_names.contains(name))
        return;
    if (m_names.size() == m_maxNames) {
        m_more = true;
        finish();
        return;
    }
    m_names.add(name);
}

void SuggestionPass::finish()
{
    m_done = true;
    if (m_ranged)
        m_ranged->stop();
    m_walk.reset();
    if (m_data)
        m_data->close();
}

Suggestions SuggestionPass::result() const
{
    Suggestions found;
    found.names.reserve(static_cast<qsizetype>(m_names.size()));
    for (const std::string &name : m_names.names())
        found.names.append(fromDataText(name));
    found.more = m_more;
    return found;
}

Suggestions suggestionsFor(const QString &typed, std::size_t maxNames, const RangeSplit &split)
{
    SuggestionPass pass(typed, maxNames, split);
    while (!pass.advance(std::chrono::hours(1))) {
    }
    return pass.result();
}

} // namespace faunapad
