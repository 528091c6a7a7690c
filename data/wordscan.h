#pragma once

#include <cstddef>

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
// The same a byte at a time; it gives the same offsets everywhere.
std::size_t findWordLeadPlainly(const unsigned char *bytes, std::size_t size, std::size_t from,
                                WordLead lead);

} // namespace faunapad
