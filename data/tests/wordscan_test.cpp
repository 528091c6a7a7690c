// The quick look for where a word of a find may begin: the vector scan gives the offsets the
// byte-by-byte scan gives, from every starting offset, and both find what they must.
#include "data/wordscan.h"

#include <gtest/gtest.h>

#include <random>
#include <string>

namespace faunapad::test {
namespace {

std::size_t leadIn(const std::string &text, std::size_t from, WordLead lead)
{
    return findWordLead(reinterpret_cast<const unsigned char *>(text.data()), text.size(), from,
                        lead);
}

TEST(WordScanTest, FindsEitherCaseAndEveryByteBeyondAscii)
{
    const WordLead st = wordLeadOf(U'S', U'T');
    const std::string text(100, 'x');
    EXPECT_EQ(leadIn(text, 0, st), text.size());
    for (const char *pair : {"st", "ST", "sT", "\x8at", "s\xe9", "\xff\xff"}) {
        SCOPED_TRACE(pair);
        std::string with = text;
        with.replace(70, 2, pair);
        EXPECT_EQ(leadIn(with, 0, st), 70u);
        EXPECT_EQ(leadIn(with, 71, st), with.size());
    }
    // One letter: any byte may follow, even none.
    EXPECT_EQ(leadIn("xxxxS", 0, wordLeadOf(U'S', 0)), 4u);
    EXPECT_EQ(leadIn("xxxxS", 0, st), 5u);
    // A character beyond ASCII can only come from a byte beyond ASCII.
    EXPECT_EQ(leadIn("SSSS\xdf"
                     "S",
                     0, wordLeadOf(U'\u00df', U'S')),
              4u);
}

TEST(WordScanTest, TheVectorScanAgreesWithThePlainOneEverywhere)
{
    std::mt19937 random(7);
    const char alphabet[] = "sStT \r\n.\x8a\xe9";
    std::uniform_int_distribution<std::size_t> pick(0, sizeof alphabet - 2);
    for (int round = 0; round < 200; ++round) {
        std::string text(static_cast<std::size_t>(round), ' ');
        for (char &c : text)
            c = random() % 8 == 0 ? alphabet[pick(random)] : 'x';
        const auto *bytes = reinterpret_cast<const unsigned char *>(text.data());
        for (const WordLead lead : {wordLeadOf(U'S', U'T'), wordLeadOf(U'T', 0)}) {
            for (std::size_t from = 0; from <= text.size(); ++from)
                ASSERT_EQ(findWordLead(bytes, text.size(), from, lead),
                          findWordLeadPlainly(bytes, text.size(), from, lead))
                    << round << " from " << from;
        }
    }
}

} // namespace
} // namespace faunapad::test
