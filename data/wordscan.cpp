#include "data/wordscan.h"

#include <cstdint>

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

#endif

} // namespace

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

std::size_t findWordLead(const unsigned char *bytes, std::size_t size, std::size_t from,
                         WordLead lead)
{
#ifdef FAUNAPAD_VECTOR_WORD_SCAN
    // Each of the 32 offsets of a block needs its byte, and the next one for a second letter.
    const std::size_t needed = lead.second == 0 ? 32 : 33;
    if (hasAvx2() && size >= needed && from < size)
        return inBlocks(bytes, size, from, lead, needed);
#endif
    return findWordLeadPlainly(bytes, size, from, lead);
}

} // namespace faunapad
