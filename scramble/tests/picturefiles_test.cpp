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
    EXPECT_EQ(numberedPictureFile("otter", 1), "otter.img");
    EXPECT_EQ(numberedPictureFile("otter", 2), "otter.2.img");
    EXPECT_EQ(numberedPictureFile("otter", MaxPictureNumber), "otter.99.img");
    EXPECT_EQ(numberedPictureStem("dusk.moth", 3), "dusk.moth.3");
}

struct SplitCase
{
    const char *label;
    std::string stem;
    std::optional<std::pair<std::string, int>> split;
};

class SplitNumberedStemTest : public ::testing::TestWithParam<SplitCase>
{
};

TEST_P(SplitNumberedStemTest, FindsTheNumberTheDeviceLooksFor)
{
    const std::optional<NumberedStem> split = splitNumberedStem(GetParam().stem);
    ASSERT_EQ(split.has_value(), GetParam().split.has_value());
    if (split) {
        EXPECT_EQ(std::string(split->stem), GetParam().split->first);
        EXPECT_EQ(split->number, GetParam().split->second);
    }
}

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

// Counts the scrambled pictures of `stem` in the current folder, as the device does.
int countScrambledPictures(const std::string &stem)
{
    return countPictures(
        [&stem](int number) { return isInFolder(numberedPictureFile(stem, number)); });
}

class CountScrambledPicturesTest : public ::testing::Test
{
protected:
    test::TestFolder folder;
};

TEST_F(CountScrambledPicturesTest, CountsUpToTheFirstMissingNumber)
{
    EXPECT_EQ(countScrambledPictures("otter"), 1);
    test::writeFile("otter.2.img", "x");
    test::writeFile("otter.3.img", "x");
    test::writeFile("otter.5.img", "x");
    EXPECT_EQ(countScrambledPictures("otter"), 3);
    EXPECT_EQ(countScrambledPictures("ott"), 1);
}

TEST_F(CountScrambledPicturesTest, StopsAtTheLargestNumber)
{
    for (int number = 2; number <= MaxPictureNumber + 1; ++number)
        test::writeFile(numberedPictureFile("otter", number), "x");
    EXPECT_EQ(countScrambledPictures("otter"), MaxPictureNumber);
}

// Names that are there but cannot be read still count: showing them says what is wrong.
TEST_F(CountScrambledPicturesTest, CountsAFolderAndADanglingLink)
{
    ASSERT_TRUE(QDir().mkdir(QStringLiteral("otter.2.img")));
    ASSERT_TRUE(QFile::link(QStringLiteral("gone.img"), QStringLiteral("otter.3.img")));
    EXPECT_EQ(countScrambledPictures("otter"), 3);
}

TEST_F(CountScrambledPicturesTest, ANameTooLongForTheFolderIsNeverThere)
{
    EXPECT_EQ(countScrambledPictures(std::string(250, 'a')), 1);
}

} // namespace
} // namespace faunapad
