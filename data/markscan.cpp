#include "data/markscan.h"

#include "data/topicline.h"

#include <algorithm>
#include <cstring>

#if defined(__x86_64__) && defined(__GNUC__)
#include <immintrin.h>
#define FAUNAPAD_VECTOR_MARK_SCAN 1
#endif

namespace faunapad {

namespace {

// One look through a range: the topic lines counted so far and the last one seen.
class Scan
{
public:
    Scan(const MarkRange &range, const MarkStopRule &rule)
        : m_range(range)
        , m_rule(rule)
    {}

    const MarkRange &range() const { return m_range; }
    const MarkStopRule &rule() const { return m_rule; }
    std::uint64_t count() const { return m_count; }
    const std::optional<MarkStop> &last() const { return m_last; }

    bool startsLine(std::size_t at) const
    {
        const unsigned char previous = byteBefore(at, 1);
        return previous == '\r' || (previous == '\n' && byteBefore(at, 2) == '\r');
    }

    // Counts the topic line at `at`; true when the scan stops there.
    bool countsAsStop(std::size_t at)
    {
        m_last = MarkStop{at, ++m_count};
        return m_count >= m_rule.limit || leadFollows(at);
    }

    // Takes in `found` topic lines passed in bulk, the last of them at `lastAt`.
    void countPassed(std::uint64_t found, std::size_t lastAt)
    {
        m_count += found;
        m_last = MarkStop{lastAt, m_count};
    }

    // Looks for topic lines in bytes [from, to), jumping from mark to mark.
    std::optional<MarkStop> plainly(std::size_t from, std::size_t to)
    {
        if (eachTopicLine(from, to, [this](std::size_t at) { return countsAsStop(at); }))
            return m_last;
        return std::nullopt;
    }

    // Appends the topic lines in bytes [from, to) to `marks`.
    void collectPlainly(std::size_t from, std::size_t to, std::vector<std::uint32_t> &marks) const
    {
        eachTopicLine(from, to, [&marks](std::size_t at) {
            marks.push_back(static_cast<std::uint32_t>(at));
            return false;
        });
    }

private:
    // Calls `visit` with each topic line in bytes [from, to), jumping from mark to mark with
    // memchr, until it returns true; returns whether it did.
    template <typename Visit>
    bool eachTopicLine(std::size_t from, std::size_t to, Visit visit) const
    {
        const unsigned char *bytes = m_range.bytes;
        for (std::size_t at = from; at < to; ++at) {
            const auto *mark =
                static_cast<const unsigned char *>(std::memchr(bytes + at, TopicMark, to - at));
            if (!mark)
                return false;
            at = static_cast<std::size_t>(mark - bytes);
            if (startsLine(at) && visit(at))
                return true;
        }
        return false;
    }

    unsigned char byteBefore(std::size_t at, std::size_t distance) const
    {
        if (at - m_range.from >= distance)
            return m_range.bytes[at - distance];
        return at - m_range.from + 1 == distance ? m_range.before1 : m_range.before2;
    }

    bool leadFollows(std::size_t at) const
    {
        return m_rule.lead && at + 1 < m_range.end && m_range.bytes[at + 1] == *m_rule.lead;
    }

    const MarkRange &m_range;
    const MarkStopRule m_rule;
    std::uint64_t m_count = 0;
    std::optional<MarkStop> m_last;
};

#ifdef FAUNAPAD_VECTOR_MARK_SCAN

bool processorHasVectorScan()
{
    static const bool has = __builtin_cpu_supports("avx2") && __builtin_cpu_supports("popcnt");
    return has;
}

__attribute__((target("avx2"))) inline __m256i bytesAt(const unsigned char *at)
{
    return _mm256_loadu_si256(reinterpret_cast<const __m256i *>(at));
}

__attribute__((target("avx2"))) inline std::uint32_t bitsOf(__m256i bytes)
{
    return static_cast<std::uint32_t>(_mm256_movemask_epi8(bytes));
}

// Bits of the 32 bytes at `p` that are marks starting a line.
__attribute__((target("avx2"))) inline std::uint32_t marksIn32(const unsigned char *p)
{
    const __m256i previous = bytesAt(p - 1);
    const __m256i afterCr = _mm256_cmpeq_epi8(previous, _mm256_set1_epi8('\r'));
    const __m256i afterCrLf =
        _mm256_and_si256(_mm256_cmpeq_epi8(previous, _mm256_set1_epi8('\n')),
                         _mm256_cmpeq_epi8(bytesAt(p - 2), _mm256_set1_epi8('\r')));
    const __m256i marks = _mm256_cmpeq_epi8(bytesAt(p), _mm256_set1_epi8(TopicMark));
    return bitsOf(_mm256_and_si256(marks, _mm256_or_si256(afterCr, afterCrLf)));
}

// Bits of the 32 bytes at `p` that are followed by `lead`.
__attribute__((target("avx2"))) inline std::uint32_t leadsIn32(const unsigned char *p,
                                                               unsigned char lead)
{
    return bitsOf(_mm256_cmpeq_epi8(bytesAt(p + 1), _mm256_set1_epi8(static_cast<char>(lead))));
}

// Looks 64 bytes at a time from `at` (at least two bytes into the range) while the byte after a
// block lies in `to`, and leaves `at` where it ended. Topic lines that cannot be stops are
// counted in bulk, without a branch for each.
__attribute__((target("avx2,popcnt"))) std::optional<MarkStop> inBlocks(Scan &scan, std::size_t &at,
                                                                        std::size_t to)
{
    const unsigned char *bytes = scan.range().bytes;
    const MarkStopRule &rule = scan.rule();
    const unsigned char lead = rule.lead.value_or(0);
    const std::uint64_t leadBits = rule.lead ? ~std::uint64_t{0} : 0;
    // Topic lines that may pass uncounted before the limit is reached.
    const std::uint64_t room = rule.limit - scan.count();
    std::uint64_t found = 0;
    // The last block with a topic line, and its topic lines, kept without a branch.
    std::size_t lastBlock = 0;
    std::uint64_t lastStarts = 0;
    const auto countFound = [&] {
        if (found > 0) {
            const auto highest = static_cast<std::size_t>(63 - __builtin_clzll(lastStarts));
            scan.countPassed(found, lastBlock + highest);
        }
    };
    std::size_t block = at;
    for (; block + 65 <= to; block += 64) {
        const std::uint64_t starts =
            marksIn32(bytes + block) | std::uint64_t{marksIn32(bytes + block + 32)} << 32;
        const std::uint64_t leads = (leadsIn32(bytes + block, lead) |
                                     std::uint64_t{leadsIn32(bytes + block + 32, lead)} << 32) &
                                    leadBits;
        const auto inBlock = static_cast<std::uint64_t>(__builtin_popcountll(starts));
        if ((starts & leads) != 0 || found + inBlock >= room) {
            countFound();
            for (std::uint64_t bits = starts; bits != 0; bits &= bits - 1) {
                const std::size_t mark = block + static_cast<std::size_t>(__builtin_ctzll(bits));
                if (scan.countsAsStop(mark))
                    return scan.last();
            }
        }
        found += inBlock;
        const std::uint64_t any = starts != 0 ? ~std::uint64_t{0} : 0;
        lastBlock = (block & any) | (lastBlock & ~any);
        lastStarts = (starts & any) | (lastStarts & ~any);
    }
    countFound();
    at = block;
    return std::nullopt;
}

// Appends the topic lines of the blocks from `at` while they lie whole in `to`, and leaves
// `at` where they end. The first two of a block are written without a branch, since most
// blocks hold none, one or two; the count says how many of them stand.
__attribute__((target("avx2,popcnt"))) void collectInBlocks(const Scan &scan, std::size_t &at,
                                                            std::size_t to,
                                                            std::vector<std::uint32_t> &marks)
{
    const unsigned char *bytes = scan.range().bytes;
    constexpr std::uint64_t Sentinel = std::uint64_t{1} << 63;
    std::size_t count = marks.size();
    std::size_t block = at;
    for (; block + 64 <= to; block += 64) {
        if (marks.size() < count + 64)
            marks.resize(std::max(count + 64, 2 * marks.size()));
        std::uint32_t *out = marks.data() + count;
        std::uint64_t bits = marksIn32(bytes + block) | std::uint64_t{marksIn32(bytes + block + 32)}
                                                            << 32;
        const auto found = static_cast<std::size_t>(__builtin_popcountll(bits));
        const auto offset = static_cast<std::uint32_t>(block);
        out[0] = offset + static_cast<std::uint32_t>(__builtin_ctzll(bits | Sentinel));
        bits &= bits - 1;
        out[1] = offset + static_cast<std::uint32_t>(__builtin_ctzll(bits | Sentinel));
        if (found > 2) {
            bits &= bits - 1;
            for (std::size_t i = 2; bits != 0; ++i, bits &= bits - 1)
                out[i] = offset + static_cast<std::uint32_t>(__builtin_ctzll(bits));
        }
        count += found;
    }
    marks.resize(count);
    at = block;
}

#endif

// Where the blocks start: two bytes into the range, which they read before them, and on a
// cache line, so that fewer of their loads straddle two lines.
std::size_t firstBlock(const MarkRange &range)
{
    const auto address = reinterpret_cast<std::uintptr_t>(range.bytes + range.from + 2);
    const std::size_t toLine = (64 - address % 64) % 64;
    return std::min(range.end, range.from + 2 + toLine);
}

} // namespace

std::optional<MarkStop> findMarkStop(const MarkRange &range, const MarkStopRule &rule)
{
#ifdef FAUNAPAD_VECTOR_MARK_SCAN
    if (processorHasVectorScan()) {
        Scan scan(range, rule);
        std::size_t at = firstBlock(range);
        if (const auto stop = scan.plainly(range.from, at))
            return stop;
        if (const auto stop = inBlocks(scan, at, range.end))
            return stop;
        if (const auto stop = scan.plainly(at, range.end))
            return stop;
        return scan.last();
    }
#endif
    return findMarkStopPlainly(range, rule);
}

void collectMarks(const MarkRange &range, std::vector<std::uint32_t> &marks)
{
#ifdef FAUNAPAD_VECTOR_MARK_SCAN
    if (processorHasVectorScan()) {
        const Scan scan(range, {});
        std::size_t at = firstBlock(range);
        scan.collectPlainly(range.from, at, marks);
        collectInBlocks(scan, at, range.end, marks);
        scan.collectPlainly(at, range.end, marks);
        return;
    }
#endif
    collectMarksPlainly(range, marks);
}

void collectMarksPlainly(const MarkRange &range, std::vector<std::uint32_t> &marks)
{
    Scan(range, {}).collectPlainly(range.from, range.end, marks);
}

std::optional<MarkStop> findMarkStopPlainly(const MarkRange &range, const MarkStopRule &rule)
{
    Scan scan(range, rule);
    if (const auto stop = scan.plainly(range.from, range.end))
        return stop;
    return scan.last();
}

} // namespace faunapad
