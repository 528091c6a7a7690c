// The quick looks for where a word of a find may begin and for a set of bytes: the vector
// scans give the offsets the byte-by-byte scans give, from every starting offset, and all find
// what they must.
#include "data/wordscan.h"

#include <gtest/gtest.h>

#include <random>
#include <string>

namespace faunapad::test {
namespace {

// Goes through the fastest scanner the processor offers. A result equal to the text's size means
// nothing was found.
std::size_t leadIn(const std::string &text, std::size_t from, WordLead lead)
{
    return findWordLead(reinterpret_cast<const unsigned char *>(text.data()), text.size(), from,
                        lead);
}

TEST(WordScanTest, FindsEitherCaseAndEveryByteBeyondAscii)
{
    const WordLead st = wordLeadOf(U'S', U'T');
    // None of the filler matches either letter, and 100 bytes leave a remainder after whole blocks
    // of 32 or 64.
    const std::string text(100, 'x');
    EXPECT_EQ(leadIn(text, 0, st), text.size());
    // Bytes of 0x80 and above pass for either letter, so 0x8a stands in for the s and 0xe9 for the
    // t.
    for (const char *pair : {"st", "ST", "sT", "\x8at", "s\xe9", "\xff\xff"}) {
        SCOPED_TRACE(pair);
        std::string with = text;
        with.replace(70, 2, pair);
        EXPECT_EQ(leadIn(with, 0, st), 70u);
        // Starting on the pair's second byte finds nothing: even where 0xff at 71 may be the s,
        // the x at 72 cannot be the t.
        EXPECT_EQ(leadIn(with, 71, st), with.size());
    }
    // One letter: any byte may follow, even none.
    EXPECT_EQ(leadIn("xxxxS", 0, wordLeadOf(U'S', 0)), 4u);
    // The S is the last byte, so the second letter has no byte to match and the result is the
    // size, 5.
    EXPECT_EQ(leadIn("xxxxS", 0, st), 5u);
    // A character beyond ASCII can only come from a byte beyond ASCII.
    EXPECT_EQ(leadIn("SSSS\xdf"
                     "S",
                     0, wordLeadOf(U'\u00df', U'S')),
              4u);
}

TEST(WordScanTest, TheVectorScansAgreeWithThePlainOneEverywhere)
{
    // The fixed seed repeats the same texts on every run, so a failure can be reproduced.
    std::mt19937 random(7);
    const char alphabet[] = "sStT \r\n.\x8a\xe9";
    // The bounds are inclusive and sizeof counts the closing zero: 11 - 2 gives 9, the index of
    // 0xe9.
    std::uniform_int_distribution<std::size_t> pick(0, sizeof alphabet - 2);
    // The round is also the text's length, so 0 to 199 covers the empty text, texts shorter than
    // one block and every remainder after whole blocks.
    for (int round = 0; round < 200; ++round) {
        std::string text(static_cast<std::size_t>(round), ' ');
        for (char &c : text)
            c = random() % 8 == 0 ? alphabet[pick(random)] : 'x';
        const auto *bytes = reinterpret_cast<const unsigned char *>(text.data());
        // The lead with a second letter reads one byte further than the one without, so the two
        // end their scans at different offsets.
        for (const WordLead lead : {wordLeadOf(U'S', U'T'), wordLeadOf(U'T', 0)}) {
            for (const ByteScanner scanner : availableByteScanners()) {
                // Starting at the size itself is allowed and must give the size.
                for (std::size_t from = 0; from <= text.size(); ++from)
                    ASSERT_EQ(findWordLeadWith(scanner, bytes, text.size(), from, lead),
                              findWordLeadPlainly(bytes, text.size(), from, lead))
                        << round << " from " << from << " scanner " << static_cast<int>(scanner);
            }
        }
    }
}

ByteSet setOf(std::initializer_list<unsigned char> bytes)
{
    ByteSet set;
    for (const unsigned char byte : bytes)
        set.add(byte);
    return set;
}

TEST(ByteSetScanTest, FindsEveryByteOfTheSetAndNoOther)
{
    // A byte from each half of the byte range and each nibble's edge.
    const ByteSet set = setOf({0x00, 0x0f, 'z', 0x7f, 0x80, 0x8e, 0x9e, 0xff});
    // Puts each of the 256 byte values at offset 77 in turn. The filler y is not in the set, so
    // the result can only be 77 or the size.
    for (unsigned byte = 0; byte < 256; ++byte) {
        std::string text(100, 'y');
        text[77] = static_cast<char>(byte);
        const auto *bytes = reinterpret_cast<const unsigned char *>(text.data());
        const std::size_t expected = set.has(static_cast<unsigned char>(byte)) ? 77 : text.size();
        for (const ByteScanner scanner : availableByteScanners())
            EXPECT_EQ(findByteOfWith(scanner, bytes, text.size(), 0, set), expected)
                << byte << " scanner " << static_cast<int>(scanner);
    }
    // An empty range returns its size before any byte is read, so the null pointer is not
    // followed.
    EXPECT_EQ(findByteOf(nullptr, 0, 0, set), 0u);
}

TEST(ByteSetScanTest, TheVectorScansAgreeWithThePlainOneEverywhere)
{
    std::mt19937 random(11);
    // In the alphabet below, 0x1e differs from 0x9e only in its top bit, so a scan that mixed up
    // the tables of the two halves would report it. J (0x4a) has the low nibble of z (0x7a) and Z
    // (0x5a) but another high nibble.
    const ByteSet set = setOf({'z', 'Z', 0x8e, 0x9e});
    // The set's bytes and bytes that share a nibble with them.
    const char alphabet[] = "zZ\x8e\x9e\x8fyJ\x1e\xfe\x0a";
    std::uniform_int_distribution<std::size_t> pick(0, sizeof alphabet - 2);
    for (int round = 0; round < 300; ++round) {
        std::string text(static_cast<std::size_t>(round), 'x');
        for (char &c : text) {
            if (random() % 16 == 0)
                c = alphabet[pick(random)];
        }
        const auto *bytes = reinterpret_cast<const unsigned char *>(text.data());
        for (const ByteScanner scanner : availableByteScanners()) {
            for (std::size_t from = 0; from <= text.size(); ++from)
                ASSERT_EQ(findByteOfWith(scanner, bytes, text.size(), from, set),
                          findByteOfWith(ByteScanner::Plain, bytes, text.size(), from, set))
                    << round << " from " << from << " scanner " << static_cast<int>(scanner);
        }
    }
}

TEST(ByteSetScanTest, TheVectorScansFindPairsAsThePlainOneDoes)
{
    std::mt19937 random(13);
    const ByteSet set = setOf({'z', 'Z', 0x8e, 0x9e});
    // Shares no byte with the other set, so swapping the two arguments would change the results.
    const ByteSet before = setOf({' ', '\n', 'o', 0x8f});
    const char alphabet[] = "zZ\x8e\x9e\x8f yo\n";
    std::uniform_int_distribution<std::size_t> pick(0, sizeof alphabet - 2);
    for (int round = 0; round < 300; ++round) {
        std::string text(static_cast<std::size_t>(round), 'x');
        for (char &c : text) {
            // One byte in six is replaced, more than in the test above, because a hit needs two
            // fitting bytes side by side.
            if (random() % 6 == 0)
                c = alphabet[pick(random)];
        }
        const auto *bytes = reinterpret_cast<const unsigned char *>(text.data());
        // The expected answer is worked out here because the plain scanner is itself among those
        // tested. Offset 0 needs no byte before it. Elsewhere the byte before counts even when it
        // lies ahead of the start: with o at 4 and z at 5, a scan from 5 gives 5.
        const auto plainly = [&](std::size_t from) {
            for (std::size_t at = from; at < text.size(); ++at) {
                if (set.has(bytes[at]) && (at == 0 || before.has(bytes[at - 1])))
                    return at;
            }
            return text.size();
        };
        for (const ByteScanner scanner : availableByteScanners()) {
            for (std::size_t from = 0; from <= text.size(); ++from)
                ASSERT_EQ(findBytePairOfWith(scanner, bytes, text.size(), from, before, set),
                          plainly(from))
                    << round << " from " << from << " scanner " << static_cast<int>(scanner);
        }
    }
}

} // namespace
} // namespace faunapad::test
