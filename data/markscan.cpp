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
        if (at + 1 >= m_range.end)
            return false;
        const unsigned char next = m_range.bytes[at + 1];
        if (m_rule.leadSet)
            return (*m_rule.leadSet)[next];
        if (!m_rule.lead || next != *m_rule.lead)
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

// A set of bytes as three tables of 16 bytes for a byte shuffle, so that a vector of bytes is
// looked up in it with one shuffle for each table: the set's bits for the bytes of each low half
// (0 to 15), those with a high half of 0 to 7 in one table and of 8 to 15 in the other, each as
// bit (high half % 8); and the bit for each high half.
struct LeadTables
{
    explicit LeadTables(const LeadBytes &set)
    {
        for (std::size_t byte = 0; byte < set.size(); ++byte) {
            if (set[byte]) {
                unsigned char *rows = byte >> 7 ? rowsHigh : rowsLow;
                rows[byte & 15] |= static_cast<unsigned char>(1 << (byte >> 4 & 7));
            }
        }
        for (unsigned high = 0; high < 16; ++high)
            bits[high] = static_cast<unsigned char>(1 << (high & 7));
    }

    unsigned char rowsLow[16] = {};
    unsigned char rowsHigh[16] = {};
    unsigned char bits[16] = {};
};

// The block loops (markblocks.inc), compiled once for each instruction set, each with its own
// startsIn64() and kinds of lead. GCC takes the instruction set for a stretch of functions from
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

// The kinds of lead a rule may have, each with the bits of the 64 bytes at `p` that are one and
// whether a byte is one. The blocks are on cache lines, so a lead looks at the block as it lies
// (as startsIn64 does), not loaded again one byte on, across two lines.
struct NoLead
{
    static constexpr bool Any = false;
    std::uint64_t in64(const unsigned char *) const { return 0; }
    bool is(unsigned char) const { return false; }
};

struct OneLead
{
    static constexpr bool Any = true;
    std::uint64_t in64(const unsigned char *p) const
    {
        const __m256i wanted = _mm256_set1_epi8(static_cast<char>(lead));
        return bitsOf(_mm256_cmpeq_epi8(bytesAt(p), wanted)) |
               std::uint64_t{bitsOf(_mm256_cmpeq_epi8(bytesAt(p + 32), wanted))} << 32;
    }
    bool is(unsigned char byte) const { return byte == lead; }
    unsigned char lead;
};

class LeadSet
{
public:
    static constexpr bool Any = true;
    explicit LeadSet(const LeadBytes &set)
        : m_set(set)
    {
        const LeadTables tables(set);
        m_rowsLow = tableOf(tables.rowsLow);
        m_rowsHigh = tableOf(tables.rowsHigh);
        m_bits = tableOf(tables.bits);
    }
    std::uint64_t in64(const unsigned char *p) const
    {
        return in32(p) | std::uint64_t{in32(p + 32)} << 32;
    }
    bool is(unsigned char byte) const { return m_set[byte]; }

private:
    static __m256i tableOf(const unsigned char *table)
    {
        return _mm256_broadcastsi128_si256(
            _mm_loadu_si128(reinterpret_cast<const __m128i *>(table)));
    }
    // The byte's row by its low half, from the table its top bit picks, tested against the bit
    // of its high half.
    std::uint32_t in32(const unsigned char *p) const
    {
        const __m256i bytes = bytesAt(p);
        const __m256i halfMask = _mm256_set1_epi8(0x0F);
        const __m256i low = _mm256_and_si256(bytes, halfMask);
        const __m256i high = _mm256_and_si256(_mm256_srli_epi16(bytes, 4), halfMask);
        const __m256i row = _mm256_blendv_epi8(_mm256_shuffle_epi8(m_rowsLow, low),
                                               _mm256_shuffle_epi8(m_rowsHigh, low), bytes);
        const __m256i hit = _mm256_and_si256(row, _mm256_shuffle_epi8(m_bits, high));
        return ~bitsOf(_mm256_cmpeq_epi8(hit, _mm256_setzero_si256()));
    }

    const LeadBytes &m_set;
    __m256i m_rowsLow;
    __m256i m_rowsHigh;
    __m256i m_bits;
};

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

// The kinds of lead (see avx2::NoLead).
struct NoLead
{
    static constexpr bool Any = false;
    std::uint64_t in64(const unsigned char *) const { return 0; }
    bool is(unsigned char) const { return false; }
};

struct OneLead
{
    static constexpr bool Any = true;
    std::uint64_t in64(const unsigned char *p) const
    {
        return _mm512_cmpeq_epi8_mask(bytesAt(p), _mm512_set1_epi8(static_cast<char>(lead)));
    }
    bool is(unsigned char byte) const { return byte == lead; }
    unsigned char lead;
};

class LeadSet
{
public:
    static constexpr bool Any = true;
    explicit LeadSet(const LeadBytes &set)
        : m_set(set)
    {
        const LeadTables tables(set);
        m_rowsLow = tableOf(tables.rowsLow);
        m_rowsHigh = tableOf(tables.rowsHigh);
        m_bits = tableOf(tables.bits);
    }
    // As avx2::LeadSet, its top bit straight into a mask.
    std::uint64_t in64(const unsigned char *p) const
    {
        const __m512i bytes = bytesAt(p);
        const __m512i halfMask = _mm512_set1_epi8(0x0F);
        const __m512i low = _mm512_and_si512(bytes, halfMask);
        const __m512i high = _mm512_and_si512(_mm512_srli_epi16(bytes, 4), halfMask);
        const __m512i row =
            _mm512_mask_blend_epi8(_mm512_movepi8_mask(bytes), _mm512_shuffle_epi8(m_rowsLow, low),
                                   _mm512_shuffle_epi8(m_rowsHigh, low));
        return _mm512_test_epi8_mask(row, _mm512_shuffle_epi8(m_bits, high));
    }
    bool is(unsigned char byte) const { return m_set[byte]; }

private:
    // The table in each of the four lanes a shuffle looks up in.
    static __m512i tableOf(const unsigned char *table)
    {
        unsigned char lanes[64];
        for (std::size_t i = 0; i < sizeof lanes; ++i)
            lanes[i] = table[i % 16];
        return _mm512_loadu_si512(lanes);
    }

    const LeadBytes &m_set;
    __m512i m_rowsLow;
    __m512i m_rowsHigh;
    __m512i m_bits;
};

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
