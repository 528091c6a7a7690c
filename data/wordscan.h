#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <vector>

namespace faunapad {

// The quick look through a description for where a word of a find may begin, before the word
// is compared letter by letter. A byte "may be" a folded character when it is that letter in
// either case of ASCII, or any byte from 0x80 on (accented letters, which fold to their base
// letter, are all there); the comparison that follows decides.

// The first two characters of a word of a find, each as the lower-case ASCII letter or the digit
// it folds from, or 0x80 for a character beyond ASCII (only bytes from 0x80 on may fold to one).
// `second` is 0 for a word of one character: any byte may follow.
struct WordLead
{
    unsigned char first = 0;
    unsigned char second = 0;
};

// The lead of a word whose folded characters begin with `first` and `second` (0 when the word
// has one character).
WordLead wordLeadOf(char32_t first, char32_t second);

// The first offset from `from` on in bytes[0, size) whose byte may be lead.first and whose next
// byte may be lead.second; `size` when there is none. It moves 32 bytes at a time with the
// processor's vector instructions where it has them.
std::size_t findWordLead(const unsigned char *bytes, std::size_t size, std::size_t from,
                         WordLead lead);
// The same a byte at a time; it gives the same offsets everywhere, as does each of the
// vector scans (ByteScanner below).
std::size_t findWordLeadPlainly(const unsigned char *bytes, std::size_t size, std::size_t from,
                                WordLead lead);

// A set of the data file's bytes, such as all those that fold to one letter of a find's word
// (e, E, é, è, ê, ë, É, ...). It is kept as the vector scan looks it up: for each half of the
// byte range, a byte for each low nibble with a bit for each high nibble of that half.
class ByteSet
{
public:
    void add(unsigned char byte) { half(byte)[byte & 0x0f] |= bitOf(byte); }
    bool has(unsigned char byte) const { return (half(byte)[byte & 0x0f] & bitOf(byte)) != 0; }

    // The bytes 0x00 to 0x7f, then 0x80 to 0xff.
    const std::array<std::uint8_t, 16> &belowHalf() const { return m_below; }
    const std::array<std::uint8_t, 16> &aboveHalf() const { return m_above; }

private:
    static std::uint8_t bitOf(unsigned char byte)
    {
        return static_cast<std::uint8_t>(1u << ((byte >> 4) & 7));
    }
    std::array<std::uint8_t, 16> &half(unsigned char byte)
    {
        return byte < 0x80 ? m_below : m_above;
    }
    const std::array<std::uint8_t, 16> &half(unsigned char byte) const
    {
        return byte < 0x80 ? m_below : m_above;
    }

    std::array<std::uint8_t, 16> m_below{};
    std::array<std::uint8_t, 16> m_above{};
};

// The first offset from `from` on in bytes[0, size) whose byte is in `set`; `size` when there is
// none. With the processor's vector instructions it goes through a buffer of the data file at
// about the speed of memchr(), for a set of any bytes.
std::size_t findByteOf(const unsigned char *bytes, std::size_t size, std::size_t from,
                       const ByteSet &set);
// The ways to look for a set: a byte at a time, or 32 bytes at a time with AVX2 or 64 with
// AVX-512. All give the same offsets everywhere; findByteOf() takes the fastest the processor
// has.
enum class ByteScanner { Plain, Avx2, Avx512 };
std::vector<ByteScanner> availableByteScanners();
std::size_t findByteOfWith(ByteScanner scanner, const unsigned char *bytes, std::size_t size,
                           std::size_t from, const ByteSet &set);
std::size_t findWordLeadWith(ByteScanner scanner, const unsigned char *bytes, std::size_t size,
                             std::size_t from, WordLead lead);

// The first offset from `from` on in bytes[0, size) whose byte is in `set` and the byte before
// it in `before` (at offset 0, where there is none, any byte counts as being there); `size` when
// there is none. A word's letter with the letter before it, or with a byte no word holds before
// its first, stands far more seldom than the letter alone.
std::size_t findBytePairOf(const unsigned char *bytes, std::size_t size, std::size_t from,
                           const ByteSet &before, const ByteSet &set);
std::size_t findBytePairOfWith(ByteScanner scanner, const unsigned char *bytes, std::size_t size,
                               std::size_t from, const ByteSet &before, const ByteSet &set);

} // namespace faunapad
