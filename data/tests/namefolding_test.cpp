/*
 * Checks a comparison of typed text with the start of a name that ignores case and accents. The
 * typed text first goes through foldTypedText; startsWithFolded then holds the result against the
 * name's Windows-1252 bytes, so two encodings have to meet in one folded form.
 */
#include "data/namefolding.h"
#include "tests/support/testrows.h"

#include "data/datatext.h"

#include <gtest/gtest.h>

#include <string>

namespace faunapad {
namespace {

using faunapad::test::operator<<;
using faunapad::test::RowName;

struct FoldingCase
{
    const char *label;
    QString typed;
    std::string name; // the data file's bytes (Windows-1252)
    bool begins;
};

class FoldingTest : public ::testing::TestWithParam<FoldingCase>
{
};

TEST_P(FoldingTest, ComparesWithoutCaseOrAccents)
{
    const FoldingCase &c = GetParam();
    EXPECT_EQ(startsWithFolded(c.name, foldTypedText(c.typed)), c.begins);
}

// An accent folds away whether it is part of the character or follows it as U+0308. The stroke of
// 0xD8 does not, so "o" fails to find it, and a sharp s does not become SS. Spaces must be typed
// where the name has them.
INSTANTIATE_TEST_SUITE_P(
    Names, FoldingTest,
    ::testing::Values(FoldingCase{"lower_case_a_to_z", "ott", "OTTER", true},
                      FoldingCase{"whole_name", "otter", "OTTER", true},
                      FoldingCase{"longer_than_the_name", "otters", "OTTER", false},
                      FoldingCase{"not_at_the_start", "tter", "OTTER", false},
                      FoldingCase{"plain_letter_finds_accented", "otter 2e", "OTTER 2\xc9", true},
                      FoldingCase{"small_accented_finds_capital", "otter 2\u00e9", "OTTER 2\xc9",
                                  true},
                      FoldingCase{"accented_finds_plain", "\u00d6TTER", "OTTER", true},
                      FoldingCase{"decomposed_accent", "o\u0308tter", "\xd6TTER", true},
                      FoldingCase{"capital_finds_small", "OTT", "otter", true},
                      FoldingCase{"caron_and_diaeresis", "sy", "\x9a\xff", true},
                      FoldingCase{"ligature_case", "\u0153uf",
                                  "\x8c"
                                  "UF",
                                  true},
                      FoldingCase{"sharp_s_stays_itself", "\u00df", "SS", false},
                      FoldingCase{"stroke_is_not_an_accent", "o", "\xd8RE", false},
                      FoldingCase{"spaces_count", "dusk m", "DUSK MOTH", true},
                      FoldingCase{"space_is_not_skipped", "duskm", "DUSK MOTH", false},
                      FoldingCase{"outside_the_code_page", "\u4e00", "OTTER", false},
                      FoldingCase{"undefined_byte_keeps_its_value", "\u0081", "\x81X", true}),
    RowName());

// Typing a character as the screen shows it always finds the byte it came from, so every
// name can be suggested from its own text.
TEST(FoldingTest, EveryByteIsFoundByItsOwnText)
{
    for (int byte = 1; byte < 256; ++byte) {
        const std::string name(1, static_cast<char>(byte));
        // The added X makes the name longer than the typed text, so the match is of a beginning,
        // not of the whole.
        EXPECT_TRUE(startsWithFolded(name + "X", foldTypedText(fromDataText(name)))) << byte;
    }
}

TEST(FoldingTest, AccentsAloneFoldToNothing)
{
    // Capitals without accents are the folded form. An accent with no letter leaves an empty
    // result, not a character of its own.
    EXPECT_EQ(foldTypedText(QStringLiteral("\u00e9t\u00e9")), FoldedText(U"ETE"));
    EXPECT_TRUE(foldTypedText(QStringLiteral("\u0301")).empty());
}

} // namespace
} // namespace faunapad
