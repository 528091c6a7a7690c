#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

namespace faunapad {

// The search through a buffer of the data file for topic lines, where passes that need no
// name (a search, counting topics) spend their time. A topic line starts with TopicMark right
// after a line end: a CR, or a CR and an LF (a lone LF ends no line).

// A range of the buffer and what lies before it.
struct MarkRange
{
    const unsigned char *bytes = nullptr;
    std::size_t from = 0; // first byte looked at
    std::size_t end = 0;  // one past the last
    // The two bytes before bytes[from], nearest first; a line start is given as a CR.
    unsigned char before1 = 0;
    unsigned char before2 = 0;
};

// The two bytes before the next read of a file, nearest first, after a read of `length` bytes
// that came after `before1` and `before2`.
inline void carryLastBytes(const unsigned char *bytes, std::size_t length, unsigned char &before1,
                           unsigned char &before2)
{
    if (length >= 2) {
        before1 = bytes[length - 1];
        before2 = bytes[length - 2];
    } else if (length == 1) {
        before2 = before1;
        before1 = bytes[0];
    }
}

// A set of bytes, as the first bytes of the names a pass looks for.
using LeadBytes = std::array<bool, 256>;

// Where to stop: at the `limit`-th topic line, or sooner at one whose name begins with the
// byte `lead` (a CR for an empty name); and always at the last topic line of the range. With a
// `name` too (whose first byte is `lead`), only where the line's name is that whole name, ended
// by a CR, or may be: where the line runs past the range. A rule made by leadingAny() stops
// sooner at a name that begins with any byte of a set instead.
struct MarkStopRule
{
    MarkStopRule(std::uint64_t stopAt = 1, std::optional<unsigned char> leadByte = {},
                 std::optional<std::string_view> wholeName = {})
        : limit(stopAt)
        , lead(leadByte)
        , name(wholeName)
    {}

    // At the `stopAt`-th topic line, or sooner at one whose name begins with a byte of `leads`,
    // which must outlive the rule.
    static MarkStopRule leadingAny(std::uint64_t stopAt, const LeadBytes &leads)
    {
        MarkStopRule rule(stopAt);
        rule.leadSet = &leads;
        return rule;
    }

    std::uint64_t limit;
    std::optional<unsigned char> lead;
    std::optional<std::string_view> name;
    const LeadBytes *leadSet = nullptr;
};

// The topic line stopped at, and how many the range held up to and including it.
struct MarkStop
{
    std::size_t at = 0;
    std::uint64_t count = 0;
};

// The first stop in the range, or std::nullopt when the range holds no topic line. It moves 64
// bytes at a time with the processor's vector instructions where it has them.
std::optional<MarkStop> findMarkStop(const MarkRange &range, const MarkStopRule &rule);

// Appends the offsets of every topic line in the range to `marks`, in order, for walks that
// stop at each one.
void collectMarks(const MarkRange &range, std::vector<std::uint32_t> &marks);

// The ways to look: byte by byte between memchr jumps, or 64 bytes at a time with AVX2 or with
// AVX-512. All give the same stops and marks; the functions above take the fastest the
// processor has.
enum class MarkScanner { Plain, Avx2, Avx512 };
std::vector<MarkScanner> availableMarkScanners();
std::optional<MarkStop> findMarkStopWith(MarkScanner scanner, const MarkRange &range,
                                         const MarkStopRule &rule);
void collectMarksWith(MarkScanner scanner, const MarkRange &range,
                      std::vector<std::uint32_t> &marks);

} // namespace faunapad
