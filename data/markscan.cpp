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
        if (!m_rule.lead || at + 1 >= m_range.end || m_range.bytes[at + 1] != *m_rule.lead)
            return false;
        return !m_rule.name || nameMayFollow(at, *m_rule.name);
    }

    // Whether `name` and a CR follow the mark at `at`, or may: the line runs past the range.
    bool nameMayFollow(std::size_t at, std::string_view name) const
    {
        if (at + 1 + name.size() >= m_range.end)
            return true;
        const unsigned char *line = m_range.bytes + at + 1;
        return std::memcmp(line, name.data(), name.size()) == 0 && line[name.size()] == '\r';
    }

    const MarkRange &m_range;
    const MarkStopRule m_rule;
    std::uint64_t m_count = 0;
    std::optional<MarkStop> m_last;
};

#ifdef FAUNAPAD_VECTOR_MARK_SCAN

// The block loops (markblocks.inc), compiled once for each instruction set, each with its own
// startsIn64() and leadsIn64(). GCC takes the instruction set for a stretch of functions from
// its target pragma, clang from an attribute applied to each function in the stretch.

#if defined(__clang__)
#pragma clang attribute push(__attribute__((target("avx2,popcnt"))), apply_to = function)
#else
#pragma GCC push_options
#pragma GCC target("avx2,popcnt")
#endif
namespace avx2 {

inline __m256i bytesAt(const unsigned char *at)
{
    return _mm256_loadu_si256(reinterpret_cast<const __m256i *>(at));
}

inline std::uint32_t bitsOf(__m256i bytes)
{
    return static_cast<std::uint32_t>(_mm256_movemask_epi8(bytes));
}

// Bits of the 32 bytes at `p` that are marks starting a line.
inline std::uint32_t startsIn32(const unsigned char *p)
{
    const __m256i previous = bytesAt(p - 1);
    const __m256i afterCr = _mm256_cmpeq_epi8(previous, _mm256_set1_epi8('\r'));
    const __m256i afterCrLf =
        _mm256_and_si256(_mm256_cmpeq_epi8(previous, _mm256_set1_epi8('\n')),
                         _mm256_cmpeq_epi8(bytesAt(p - 2), _mm256_set1_epi8('\r')));
    const __m256i marks = _mm256_cmpeq_epi8(bytesAt(p), _mm256_set1_epi8(TopicMark));
    return bitsOf(_mm256_and_si256(marks, _mm256_or_si256(afterCr, afterCrLf)));
}

// Bits of the 64 bytes at `p` that are marks starting a line.
inline std::uint64_t startsIn64(const unsigned char *p)
{
    return startsIn32(p) | std::uint64_t{startsIn32(p + 32)} << 32;
}

// Bits of the 64 bytes at `p` that are followed by `lead`: the bits of those that are `lead`,
// one place down, and the byte after them. The blocks are on cache lines, so this looks at the
// block as it lies (as startsIn64 does) instead of loading it again across two lines.
inline std::uint64_t leadsIn64(const unsigned char *p, unsigned char lead)
{
    const __m256i wanted = _mm256_set1_epi8(static_cast<char>(lead));
    const std::uint64_t leads = bitsOf(_mm256_cmpeq_epi8(bytesAt(p), wanted)) |
                                std::uint64_t{bitsOf(_mm256_cmpeq_epi8(bytesAt(p + 32), wanted))}
                                    << 32;
    return leads >> 1 | std::uint64_t{p[64] == lead} << 63;
}

#include "data/markblocks.inc"

} // namespace avx2
#if defined(__clang__)
#pragma clang attribute pop
#else
#pragma GCC pop_options
#endif

#if defined(__clang__)
#pragma clang attribute push(__attribute__((target("avx512f,avx512bw,avx2,popcnt"))),              \
                             apply_to = function)
#else
#pragma GCC push_options
#pragma GCC target("avx512f,avx512bw,avx2,popcnt")
#endif
namespace avx512 {

inline __m512i bytesAt(const unsigned char *at)
{
    return _mm512_loadu_si512(at);
}

// Bits of the 64 bytes at `p` that are marks starting a line: each comparison is made only
// where the one before it held, straight into a mask.
inline std::uint64_t startsIn64(const unsigned char *p)
{
    const __m512i previous = bytesAt(p - 1);
    const __mmask64 marks = _mm512_cmpeq_epi8_mask(bytesAt(p), _mm512_set1_epi8(TopicMark));
    const __mmask64 afterCr = _mm512_mask_cmpeq_epi8_mask(marks, previous, _mm512_set1_epi8('\r'));
    const __mmask64 afterLf = _mm512_mask_cmpeq_epi8_mask(marks, previous, _mm512_set1_epi8('\n'));
    const __mmask64 afterCrLf =
        _mm512_mask_cmpeq_epi8_mask(afterLf, bytesAt(p - 2), _mm512_set1_epi8('\r'));
    return afterCr | afterCrLf;
}

// Bits of the 64 bytes at `p` that are followed by `lead`, from the block as it lies (see
// avx2::leadsIn64).
inline std::uint64_t leadsIn64(const unsigned char *p, unsigned char lead)
{
    const std::uint64_t leads =
        _mm512_cmpeq_epi8_mask(bytesAt(p), _mm512_set1_epi8(static_cast<char>(lead)));
    return leads >> 1 | std::uint64_t{p[64] == lead} << 63;
}

#include "data/markblocks.inc"

} // namespace avx512
#if defined(__clang__)
#pragma clang attribute pop
#else
#pragma GCC pop_options
#endif

bool processorHas(MarkScanner scanner)
{
    static const bool avx2 = __builtin_cpu_supports("avx2") && __builtin_cpu_supports("popcnt");
    static const bool avx512 =
        avx2 && __builtin_cpu_supports("avx512f") && __builtin_cpu_supports("avx512bw");
    switch (scanner) {
    case MarkScanner::Plain:
        return true;
    case MarkScanner::Avx2:
        return avx2;
    case MarkScanner::Avx512:
        return avx512;
    }
    return false;
}

#else

bool processorHas(MarkScanner scanner)
{
    return scanner == MarkScanner::Plain;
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

std::vector<MarkScanner> availableMarkScanners()
{
    std::vector<MarkScanner> scanners;
    for (const MarkScanner scanner : {MarkScanner::Plain, MarkScanner::Avx2, MarkScanner::Avx512}) {
        if (processorHas(scanner))
            scanners.push_back(scanner);
    }
    return scanners;
}

MarkScanner fastestMarkScanner()
{
    static const MarkScanner fastest = availableMarkScanners().back();
    return fastest;
}

std::optional<MarkStop> findMarkStop(const MarkRange &range, const MarkStopRule &rule)
{
    return findMarkStopWith(fastestMarkScanner(), range, rule);
}

void collectMarks(const MarkRange &range, std::vector<std::uint32_t> &marks)
{
    collectMarksWith(fastestMarkScanner(), range, marks);
}

std::optional<MarkStop> findMarkStopWith(MarkScanner scanner, const MarkRange &range,
                                         const MarkStopRule &rule)
{
    Scan scan(range, rule);
    std::size_t at = range.from;
#ifdef FAUNAPAD_VECTOR_MARK_SCAN
    if (scanner != MarkScanner::Plain && processorHas(scanner)) {
        at = firstBlock(range);
        if (const auto stop = scan.plainly(range.from, at))
            return stop;
        const auto stop = scanner == MarkScanner::Avx512 ? avx512::inBlocks(scan, at, range.end)
                                                         : avx2::inBlocks(scan, at, range.end);
        if (stop)
            return stop;
    }
#else
    (void)scanner;
#endif
    if (const auto stop = scan.plainly(at, range.end))
        return stop;
    return scan.last();
}

void collectMarksWith(MarkScanner scanner, const MarkRange &range,
                      std::vector<std::uint32_t> &marks)
{
    const Scan scan(range, {});
    std::size_t at = range.from;
#ifdef FAUNAPAD_VECTOR_MARK_SCAN
    if (scanner != MarkScanner::Plain && processorHas(scanner)) {
        at = firstBlock(range);
        scan.collectPlainly(range.from, at, marks);
        if (scanner == MarkScanner::Avx512)
            avx512::collectInBlocks(scan, at, range.end, marks);
        else
            avx2::collectInBlocks(scan, at, range.end, marks);
    }
#else
    (void)scanner;
#endif
    scan.collectPlainly(at, range.end, marks);
}

} // namespace faunapad
