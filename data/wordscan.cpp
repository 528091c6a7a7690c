#include "data/wordscan.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstring>

#if defined(__x86_64__) && defined(__GNUC__)
#include <immintrin.h>
#define FAUNAPAD_VECTOR_WORD_SCAN 1
#endif

namespace faunapad {

namespace {

constexpr unsigned char BeyondAscii = 0x80;

unsigned char leadByte(char32_t folded)
{
    if (folded >= BeyondAscii)
        return BeyondAscii;
    const auto byte = static_cast<unsigned char>(folded);
    return byte >= 'A' && byte <= 'Z' ? static_cast<unsigned char>(byte | 0x20) : byte;
}

// Setting 0x20 turns an ASCII capital into its small letter and leaves digits as they are.
bool mayBe(unsigned char byte, unsigned char lead)
{
    return lead == 0 || (byte | 0x20) == lead || byte >= BeyondAscii;
}

#ifdef FAUNAPAD_VECTOR_WORD_SCAN

bool hasAvx2()
{
    static const bool has = __builtin_cpu_supports("avx2");
    return has;
}

// One bit per byte of the 32 at `p` that may be `lead`: the byte's top bit is set where it
// equals the lead once 0x20 is set, or where it is beyond ASCII itself.
__attribute__((target("avx2"))) inline std::uint32_t mayBeIn32(const unsigned char *p, __m256i lead)
{
    const __m256i bytes = _mm256_loadu_si256(reinterpret_cast<const __m256i *>(p));
    const __m256i small = _mm256_or_si256(bytes, _mm256_set1_epi8(0x20));
    const __m256i flagged = _mm256_or_si256(_mm256_cmpeq_epi8(small, lead), bytes);
    return static_cast<std::uint32_t>(_mm256_movemask_epi8(flagged));
}

// Where a lead may start among the 32 offsets from `at`.
__attribute__((target("avx2"))) inline std::uint32_t leadsIn32(const unsigned char *p,
                                                               WordLead lead)
{
    std::uint32_t candidates = mayBeIn32(p, _mm256_set1_epi8(static_cast<char>(lead.first)));
    if (lead.second != 0 && candidates != 0)
        candidates &= mayBeIn32(p + 1, _mm256_set1_epi8(static_cast<char>(lead.second)));
    return candidates;
}

// Looks 32 offsets at a time while the bytes they need lie in the range, then once more at the
// range's last 32 offsets, so that no tail is looked at a byte at a time. The range holds at
// least `needed` bytes.
__attribute__((target("avx2"))) std::size_t inBlocks(const unsigned char *bytes, std::size_t size,
                                                     std::size_t at, WordLead lead,
                                                     std::size_t needed)
{
    for (; at + needed <= size; at += 32) {
        if (const std::uint32_t candidates = leadsIn32(bytes + at, lead))
            return at + static_cast<std::size_t>(__builtin_ctz(candidates));
    }
    const std::size_t last = size - needed;
    if (at - last >= 32)
        return size;
    const std::uint32_t candidates = leadsIn32(bytes + last, lead) & (~0u << (at - last));
    return candidates != 0 ? last + static_cast<std::size_t>(__builtin_ctz(candidates)) : size;
}

// The set's two tables, in both lanes of a vector.
struct SetTables
{
    __m256i belowHalf;
    __m256i aboveHalf;
};

__attribute__((target("avx2"))) inline __m256i
inBothLanes(const std::array<std::uint8_t, 16> &table)
{
    return _mm256_broadcastsi128_si256(
        _mm_loadu_si128(reinterpret_cast<const __m128i *>(table.data())));
}

// One bit for each of the 32 bytes at `p` that is in the set: the low nibble picks a byte of
// the table of its half, the high nibble the bit in it.
__attribute__((target("avx2"))) inline std::uint32_t inSet32(const unsigned char *p,
                                                             const SetTables &tables)
{
    const __m256i bytes = _mm256_loadu_si256(reinterpret_cast<const __m256i *>(p));
    // A shuffle gives 0 where its index has the top bit set, so each table answers only for
    // its half of the byte range.
    const __m256i below = _mm256_shuffle_epi8(tables.belowHalf, bytes);
    const __m256i above =
        _mm256_shuffle_epi8(tables.aboveHalf, _mm256_xor_si256(bytes, _mm256_set1_epi8(-128)));
    const __m256i high = _mm256_and_si256(_mm256_srli_epi16(bytes, 4), _mm256_set1_epi8(0x0f));
    const __m256i bitOfHigh = _mm256_shuffle_epi8(
        _mm256_setr_epi8(1, 2, 4, 8, 16, 32, 64, -128, 1, 2, 4, 8, 16, 32, 64, -128, 1, 2, 4, 8, 16,
                         32, 64, -128, 1, 2, 4, 8, 16, 32, 64, -128),
        high);
    const __m256i hit = _mm256_and_si256(_mm256_or_si256(below, above), bitOfHigh);
    const __m256i missed = _mm256_cmpeq_epi8(hit, _mm256_setzero_si256());
    return ~static_cast<std::uint32_t>(_mm256_movemask_epi8(missed));
}

// Looks 32 bytes at a time, then once more at the range's last 32 bytes, as inBlocks() does.
__attribute__((target("avx2"))) std::size_t
setInBlocks(const unsigned char *bytes, std::size_t size, std::size_t at, const ByteSet &set)
{
    const SetTables tables{inBothLanes(set.belowHalf()), inBothLanes(set.aboveHalf())};
    for (; at + 32 <= size; at += 32) {
        if (const std::uint32_t found = inSet32(bytes + at, tables))
            return at + static_cast<std::size_t>(__builtin_ctz(found));
    }
    const std::size_t last = size - 32;
    if (at - last >= 32)
        return size;
    const std::uint32_t found = inSet32(bytes + last, tables) & (~0u << (at - last));
    return found != 0 ? last + static_cast<std::size_t>(__builtin_ctz(found)) : size;
}

bool hasAvx512()
{
    static const bool has =
        hasAvx2() && __builtin_cpu_supports("avx512f") && __builtin_cpu_supports("avx512bw");
    return has;
}

#define FAUNAPAD_AVX512 __attribute__((target("avx512f,avx512bw,avx2")))

// A table of 16 bytes in each of the four lanes. (Built in memory: GCC 12's broadcast
// intrinsic warns of an uninitialised value inside its own header.)
FAUNAPAD_AVX512 inline __m512i inEveryLane(const std::array<std::uint8_t, 16> &table)
{
    std::uint8_t lanes[64];
    for (std::size_t lane = 0; lane < 4; ++lane)
        std::memcpy(lanes + 16 * lane, table.data(), table.size());
    return _mm512_loadu_si512(lanes);
}

struct SetTables512
{
    __m512i belowHalf;
    __m512i aboveHalf;
    __m512i bitOfHigh;
};

FAUNAPAD_AVX512 inline __mmask64 inSet64(__m512i block, const SetTables512 &tables)
{
    const __m512i below = _mm512_shuffle_epi8(tables.belowHalf, block);
    const __m512i above =
        _mm512_shuffle_epi8(tables.aboveHalf, _mm512_xor_si512(block, _mm512_set1_epi8(-128)));
    const __m512i bit = _mm512_shuffle_epi8(
        tables.bitOfHigh, _mm512_and_si512(_mm512_srli_epi16(block, 4), _mm512_set1_epi8(0x0f)));
    return _mm512_test_epi8_mask(_mm512_or_si512(below, above), bit);
}

// The same 64 bytes at a time; a masked load reads the last few bytes without touching memory
// past the range.
FAUNAPAD_AVX512 std::size_t setInBlocks512(const unsigned char *bytes, std::size_t size,
                                           std::size_t at, const ByteSet &set)
{
    const SetTables512 tables{
        inEveryLane(set.belowHalf()), inEveryLane(set.aboveHalf()),
        inEveryLane({1, 2, 4, 8, 16, 32, 64, 128, 1, 2, 4, 8, 16, 32, 64, 128})};
    for (; at + 64 <= size; at += 64) {
        if (const __mmask64 found = inSet64(_mm512_loadu_si512(bytes + at), tables))
            return at + static_cast<std::size_t>(__builtin_ctzll(found));
    }
    if (at >= size)
        return size;
    const __mmask64 left = (std::uint64_t{1} << (size - at)) - 1;
    const __mmask64 found = inSet64(_mm512_maskz_loadu_epi8(left, bytes + at), tables) & left;
    return found != 0 ? at + static_cast<std::size_t>(__builtin_ctzll(found)) : size;
}

// A pair of sets 64 offsets at a time; the bytes before an offset are loaded one byte earlier.
// The range starts at offset 1 or later, so that every offset looked at has a byte before it.
FAUNAPAD_AVX512 std::size_t pairInBlocks512(const unsigned char *bytes, std::size_t size,
                                            std::size_t at, const ByteSet &before,
                                            const ByteSet &set)
{
    const __m512i bitOfHigh =
        inEveryLane({1, 2, 4, 8, 16, 32, 64, 128, 1, 2, 4, 8, 16, 32, 64, 128});
    const SetTables512 atTables{inEveryLane(set.belowHalf()), inEveryLane(set.aboveHalf()),
                                bitOfHigh};
    const SetTables512 beforeTables{inEveryLane(before.belowHalf()),
                                    inEveryLane(before.aboveHalf()), bitOfHigh};
    for (; at < size; at += 64) {
        const std::size_t count = std::min<std::size_t>(64, size - at);
        const __mmask64 inRange = count == 64 ? ~__mmask64{0} : (__mmask64{1} << count) - 1;
        __mmask64 found = inSet64(_mm512_maskz_loadu_epi8(inRange, bytes + at), atTables) & inRange;
        if (found != 0)
            found &= inSet64(_mm512_maskz_loadu_epi8(inRange, bytes + at - 1), beforeTables);
        if (found != 0)
            return at + static_cast<std::size_t>(__builtin_ctzll(found));
    }
    return size;
}

// The offsets among the 64 bytes of `block` whose byte may be `lead`, as mayBe() says.
FAUNAPAD_AVX512 inline __mmask64 mayBe64(__m512i block, __m512i lead)
{
    const __mmask64 same =
        _mm512_cmpeq_epi8_mask(_mm512_or_si512(block, _mm512_set1_epi8(0x20)), lead);
    return same | _mm512_movepi8_mask(block);
}

// The word lead 64 offsets at a time; masked loads read the last block without touching memory
// past the range.
FAUNAPAD_AVX512 std::size_t leadInBlocks512(const unsigned char *bytes, std::size_t size,
                                            std::size_t at, WordLead lead)
{
    const std::size_t needed = lead.second == 0 ? 1 : 2;
    if (size < needed)
        return size;
    // One past the last offset whose bytes lie in the range.
    const std::size_t offsets = size - needed + 1;
    const __m512i first = _mm512_set1_epi8(static_cast<char>(lead.first));
    const __m512i second = _mm512_set1_epi8(static_cast<char>(lead.second));
    for (; at < offsets; at += 64) {
        const std::size_t count = std::min<std::size_t>(64, offsets - at);
        const __mmask64 inRange = count == 64 ? ~__mmask64{0} : (__mmask64{1} << count) - 1;
        __mmask64 found = mayBe64(_mm512_maskz_loadu_epi8(inRange, bytes + at), first) & inRange;
        if (found != 0 && needed == 2)
            found &= mayBe64(_mm512_maskz_loadu_epi8(inRange, bytes + at + 1), second);
        if (found != 0)
            return at + static_cast<std::size_t>(__builtin_ctzll(found));
    }
    return size;
}

#endif

} // namespace

std::vector<ByteScanner> availableByteScanners()
{
    std::vector<ByteScanner> scanners{ByteScanner::Plain};
#ifdef FAUNAPAD_VECTOR_WORD_SCAN
    if (hasAvx2())
        scanners.push_back(ByteScanner::Avx2);
    if (hasAvx512())
        scanners.push_back(ByteScanner::Avx512);
#endif
    return scanners;
}

std::size_t findByteOfWith(ByteScanner scanner, const unsigned char *bytes, std::size_t size,
                           std::size_t from, const ByteSet &set)
{
#ifdef FAUNAPAD_VECTOR_WORD_SCAN
    if (scanner == ByteScanner::Avx512 && from < size)
        return setInBlocks512(bytes, size, from, set);
    if (scanner == ByteScanner::Avx2 && size >= 32 && from < size)
        return setInBlocks(bytes, size, from, set);
#endif
    (void)scanner;
    for (std::size_t at = from; at < size; ++at) {
        if (set.has(bytes[at]))
            return at;
    }
    return size;
}

std::size_t findBytePairOfWith(ByteScanner scanner, const unsigned char *bytes, std::size_t size,
                               std::size_t from, const ByteSet &before, const ByteSet &set)
{
    if (from == 0) {
        if (size == 0 || set.has(bytes[0]))
            return 0;
        from = 1;
    }
#ifdef FAUNAPAD_VECTOR_WORD_SCAN
    if (scanner == ByteScanner::Avx512)
        return pairInBlocks512(bytes, size, from, before, set);
#endif
    for (std::size_t at = findByteOfWith(scanner, bytes, size, from, set); at < size;
         at = findByteOfWith(scanner, bytes, size, at + 1, set)) {
        if (before.has(bytes[at - 1]))
            return at;
    }
    return size;
}

std::size_t findBytePairOf(const unsigned char *bytes, std::size_t size, std::size_t from,
                           const ByteSet &before, const ByteSet &set)
{
    static const ByteScanner fastest = availableByteScanners().back();
    return findBytePairOfWith(fastest, bytes, size, from, before, set);
}

std::size_t findByteOf(const unsigned char *bytes, std::size_t size, std::size_t from,
                       const ByteSet &set)
{
    static const ByteScanner fastest = availableByteScanners().back();
    return findByteOfWith(fastest, bytes, size, from, set);
}

WordLead wordLeadOf(char32_t first, char32_t second)
{
    return {leadByte(first), second == 0 ? static_cast<unsigned char>(0) : leadByte(second)};
}

std::size_t findWordLeadPlainly(const unsigned char *bytes, std::size_t size, std::size_t from,
                                WordLead lead)
{
    const std::size_t needed = lead.second == 0 ? 1 : 2;
    for (std::size_t at = from; at + needed <= size; ++at) {
        if (mayBe(bytes[at], lead.first) && (needed == 1 || mayBe(bytes[at + 1], lead.second)))
            return at;
    }
    return size;
}

std::size_t findWordLeadWith(ByteScanner scanner, const unsigned char *bytes, std::size_t size,
                             std::size_t from, WordLead lead)
{
#ifdef FAUNAPAD_VECTOR_WORD_SCAN
    if (scanner == ByteScanner::Avx512 && from < size)
        return leadInBlocks512(bytes, size, from, lead);
    // Each of the 32 offsets of a block needs its byte, and the next one for a second letter.
    const std::size_t needed = lead.second == 0 ? 32 : 33;
    if (scanner != ByteScanner::Plain && size >= needed && from < size)
        return inBlocks(bytes, size, from, lead, needed);
#endif
    (void)scanner;
    return findWordLeadPlainly(bytes, size, from, lead);
}

std::size_t findWordLead(const unsigned char *bytes, std::size_t size, std::size_t from,
                         WordLead lead)
{
    static const ByteScanner fastest = availableByteScanners().back();
    return findWordLeadWith(fastest, bytes, size, from, lead);
}

} // namespace faunapad
