/*
 * Checks how picture names are built and taken apart: a number after the stem names a further
 * picture, a scale after it names a larger drawing of the same one. Both splitting functions are
 * driven by tables of rows, in which an empty optional means that the stem must not split. The
 * counting tests use real files in a temporary current folder and hand countPictures a callback
 * that says whether a number is there.
 */
#include "scramble/picturefiles.h"
#include "tests/support/contentfixture.h"
#include "tests/support/testrows.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <ostream>

#include <string>

namespace faunapad {
namespace {

using faunapad::test::operator<<;
using faunapad::test::RowName;

TEST(PictureFilesTest, NamesThePicturesOfAStemByNumber)
{
    // Picture 1 goes by the bare stem; a number appears in the name from 2 on.
    EXPECT_EQ(numberedPictureFile("otter", 1), "otter.img");
    EXPECT_EQ(numberedPictureFile("otter", 2), "otter.2.img");
    EXPECT_EQ(numberedPictureFile("otter", MaxPictureNumber), "otter.99.img");
    EXPECT_EQ(numberedPictureStem("dusk.moth", 3), "dusk.moth.3");
}

struct SplitCase
{
    const char *label;
    std::string stem;
    // The expected stem and number, or empty when the stem must not be taken for a numbered one.
    std::optional<std::pair<std::string, int>> split;
};

class SplitNumberedStemTest : public ::testing::TestWithParam<SplitCase>
{
};

TEST_P(SplitNumberedStemTest, FindsTheNumberTheDeviceLooksFor)
{
    const std::optional<NumberedStem> split = splitNumberedStem(GetParam().stem);
    // Stops the test on a mismatch. Otherwise a split that was found but not expected would read
    // the row's empty optional below.
    ASSERT_EQ(split.has_value(), GetParam().split.has_value());
    if (split) {
        EXPECT_EQ(std::string(split->stem), GetParam().split->first);
        EXPECT_EQ(split->number, GetParam().split->second);
    }
}

// The number is what follows the last dot, so "dusk.moth.3" gives "dusk.moth" and 3.
// MaxPictureNumber does not bound the split: 100 is still found. Zero, one and leading zeros are
// refused, so "otter.1" and "otter.02" stay plain stems. The number 12345678901 has only digits
// but does not fit a 32-bit int, whose largest value is 2147483647.
INSTANTIATE_TEST_SUITE_P(
    Stems, SplitNumberedStemTest,
    ::testing::Values(SplitCase{"second", "otter.2", {{"otter", 2}}},
                      SplitCase{"largest", "otter.99", {{"otter", 99}}},
                      SplitCase{"beyond_the_largest", "otter.100", {{"otter", 100}}},
                      SplitCase{"dots_in_the_stem", "dusk.moth.3", {{"dusk.moth", 3}}},
                      SplitCase{"plain", "otter", std::nullopt},
                      SplitCase{"one_is_the_stem_itself", "otter.1", std::nullopt},
                      SplitCase{"zero", "otter.0", std::nullopt},
                      SplitCase{"leading_zero", "otter.02", std::nullopt},
                      SplitCase{"not_a_number", "otter.2b", std::nullopt},
                      SplitCase{"empty_number", "otter.", std::nullopt},
                      SplitCase{"no_stem", ".2", std::nullopt},
                      SplitCase{"too_many_digits", "otter.12345678901", std::nullopt}),
    RowName());

TEST(PictureFilesTest, NamesTheVariantsOfAPictureByScale)
{
    // Scale 1 adds nothing to the stem, because it is the picture itself.
    EXPECT_EQ(pictureVariantStem("otter", 1), "otter");
    EXPECT_EQ(pictureVariantStem("otter", 2), "otter@2x");
    // The number goes in before the scale, so the fourfold drawing of picture 3 ends in ".3@4x".
    EXPECT_EQ(pictureVariantStem(numberedPictureStem("otter", 3), 4), "otter.3@4x");
}

struct SplitVariantCase
{
    const char *label;
    std::string stem;
    std::optional<std::pair<std::string, int>> split;
};

class SplitVariantStemTest : public ::testing::TestWithParam<SplitVariantCase>
{
};

TEST_P(SplitVariantStemTest, FindsTheScaleOfAVariant)
{
    const std::optional<VariantStem> split = splitVariantStem(GetParam().stem);
    ASSERT_EQ(split.has_value(), GetParam().split.has_value());
    if (split) {
        EXPECT_EQ(std::string(split->stem), GetParam().split->first);
        EXPECT_EQ(split->scale, GetParam().split->second);
    }
}

// The last "@" counts, so "a@b@2x" gives "a@b" and 2. A number before it stays part of the stem,
// as in "otter.2@4x". Scale 3 splits like the others, while 1 is refused, and the closing "x" must
// be a small letter.
INSTANTIATE_TEST_SUITE_P(
    Stems, SplitVariantStemTest,
    ::testing::Values(SplitVariantCase{"twice", "otter@2x", {{"otter", 2}}},
                      SplitVariantCase{"of_a_further_picture", "otter.2@4x", {{"otter.2", 4}}},
                      SplitVariantCase{"a_scale_not_drawn", "otter@3x", {{"otter", 3}}},
                      SplitVariantCase{"at_in_the_stem", "a@b@2x", {{"a@b", 2}}},
                      SplitVariantCase{"plain", "otter", std::nullopt},
                      SplitVariantCase{"scale_one", "otter@1x", std::nullopt},
                      SplitVariantCase{"leading_zero", "otter@02x", std::nullopt},
                      SplitVariantCase{"no_scale", "otter@x", std::nullopt},
                      SplitVariantCase{"no_x", "otter@2", std::nullopt},
                      SplitVariantCase{"capital_x", "otter@2X", std::nullopt},
                      SplitVariantCase{"no_stem", "@2x", std::nullopt},
                      SplitVariantCase{"not_a_variant_of_a_number", "otter.2", std::nullopt}),
    RowName());

// Variant stems are never taken for further pictures, nor further pictures for variants.
TEST(PictureFilesTest, KeepsVariantsApartFromFurtherPictures)
{
    // What follows the last dot here is "2@2x", which is no number. The stem below ends in a
    // number and not in "x", so it is no variant.
    EXPECT_FALSE(splitNumberedStem("otter.2@2x").has_value());
    EXPECT_FALSE(splitVariantStem("otter@2x.2").has_value());
}

// Counts the scrambled pictures of `stem` in the current folder, as the device does.
int countScrambledPictures(const std::string &stem)
{
    // Names are looked up relative to the current folder, so a test folder must be current during
    // the call.
    return countPictures(
        [&stem](int number) { return isInFolder(numberedPictureFile(stem, number)); });
}

class CountScrambledPicturesTest : public ::testing::Test
{
protected:
    // Makes a fresh, empty folder current for each test, so that only files written by the test
    // itself are counted.
    test::TestFolder folder;
};

TEST_F(CountScrambledPicturesTest, CountsUpToTheFirstMissingNumber)
{
    // No file has been written yet, and the count is still 1: the first picture is taken as given.
    EXPECT_EQ(countScrambledPictures("otter"), 1);
    test::writeFile("otter.2.img", "x");
    test::writeFile("otter.3.img", "x");
    test::writeFile("otter.5.img", "x");
    // Numbers 2 and 3 are there and 4 is not, so the count ends at 3 and number 5 is left out.
    EXPECT_EQ(countScrambledPictures("otter"), 3);
    // A stem that merely begins the names on disk must not pick them up.
    EXPECT_EQ(countScrambledPictures("ott"), 1);
}

TEST_F(CountScrambledPicturesTest, StopsAtTheLargestNumber)
{
    // Writes numbers 2 to 100, one more than the limit, so that the count has to end at the limit
    // and not at a missing file.
    for (int number = 2; number <= MaxPictureNumber + 1; ++number)
        test::writeFile(numberedPictureFile("otter", number), "x");
    EXPECT_EQ(countScrambledPictures("otter"), MaxPictureNumber);
}

// Names that are there but cannot be read still count: showing them says what is wrong.
TEST_F(CountScrambledPicturesTest, CountsAFolderAndADanglingLink)
{
    ASSERT_TRUE(QDir().mkdir(QStringLiteral("otter.2.img")));
    // Nothing named "gone.img" exists, so a check that follows links would find no third picture
    // and the count would be 2.
    ASSERT_TRUE(QFile::link(QStringLiteral("gone.img"), QStringLiteral("otter.3.img")));
    EXPECT_EQ(countScrambledPictures("otter"), 3);
}

TEST_F(CountScrambledPicturesTest, ANameTooLongForTheFolderIsNeverThere)
{
    // With ".2.img" the name has 256 bytes, one more than the 255 that common file systems allow.
    // The lookup then fails with an error other than "not found", which must count as missing too.
    EXPECT_EQ(countScrambledPictures(std::string(250, 'a')), 1);
}

} // namespace
} // namespace faunapad
