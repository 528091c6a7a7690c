// The larger drawings of a picture: read from the current folder when first asked for, held
// to the limits of a picture at their scale, and passed over when they do not fit.

#include "scramble/picturevariants.h"
#include "scramble/showpicture.h"
#include "tests/support/contentfixture.h"

#include <gtest/gtest.h>

#include <QDir>

#include <cstdio>

namespace faunapad {
namespace {

class PictureVariantsTest : public ::testing::Test
{
protected:
    test::TestFolder folder;
};

TEST_F(PictureVariantsTest, ReadsTheDrawingOfEachScaleBesideThePicture)
{
    test::writeScrambledPicture("otter.2@2x.img", test::solidPicture(8, 6, Qt::green), "PNG");
    test::writeScrambledPicture("otter.2@4x.img", test::solidPicture(16, 12, Qt::blue), "BMP");
    PictureVariants variants("otter.2.img", QSize(4, 3));
    EXPECT_EQ(variants.at(2).pixelColor(0, 0), QColor(Qt::green));
    EXPECT_EQ(variants.at(4).size(), QSize(16, 12));
    EXPECT_EQ(variants.sharpest().pixelColor(0, 0), QColor(Qt::blue));
}

TEST_F(PictureVariantsTest, ReadsEachDrawingOnce)
{
    test::writeScrambledPicture("otter@2x.img", test::solidPicture(8, 6, Qt::green));
    PictureVariants variants("otter.img", QSize(4, 3));
    ASSERT_FALSE(variants.at(2).isNull());
    ASSERT_EQ(std::remove("otter@2x.img"), 0);
    EXPECT_FALSE(variants.at(2).isNull());
}

// Read ahead on another thread: the scales in order up to the first drawing that reads, which
// the variants then keep as if they had read it themselves.
TEST_F(PictureVariantsTest, ReadsAheadUpToTheFirstDrawingThatReads)
{
    test::writeScrambledPicture("otter@4x.img", test::solidPicture(16, 12, Qt::blue));
    test::writeScrambledPicture("seal@2x.img", test::solidPicture(8, 6, Qt::green));
    test::writeScrambledPicture("seal@4x.img", test::solidPicture(16, 12, Qt::blue));
    PictureVariants otter("otter.img", QSize(4, 3));
    const PictureVariants::Drawings drawings = otter.readFirstOf({2, 4});
    ASSERT_EQ(drawings.size(), 2u);
    EXPECT_EQ(drawings[0].first, 2);
    EXPECT_TRUE(drawings[0].second.isNull());
    EXPECT_EQ(drawings[1].first, 4);
    EXPECT_EQ(drawings[1].second.pixelColor(0, 0), QColor(Qt::blue));
    otter.keep(drawings);
    ASSERT_EQ(std::remove("otter@4x.img"), 0);
    EXPECT_EQ(otter.at(4).size(), QSize(16, 12));
    EXPECT_TRUE(otter.at(2).isNull());

    const PictureVariants::Drawings seal =
        PictureVariants("seal.img", QSize(4, 3)).readFirstOf({2, 4});
    ASSERT_EQ(seal.size(), 1u);
    EXPECT_EQ(seal[0].second.pixelColor(0, 0), QColor(Qt::green));
    EXPECT_TRUE(PictureVariants().readFirstOf({2, 4}).empty());
}

// Nothing that keeps a drawing off the screen is an error: the picture itself shows.
TEST_F(PictureVariantsTest, GivesNothingForADrawingThatDoesNotFit)
{
    test::writeScrambledPicture("wide@2x.img", test::solidPicture(9, 6, Qt::green));
    test::writeScrambled("broken@2x.img", "GIF89a and no more");
    ASSERT_TRUE(QDir().mkdir(QStringLiteral("folder@2x.img")));
    for (const char *name : {"wide.img", "broken.img", "missing.img", "folder.img"}) {
        PictureVariants variants(name, QSize(4, 3));
        EXPECT_TRUE(variants.at(2).isNull()) << name;
        EXPECT_TRUE(variants.sharpest().isNull()) << name;
    }
    // Only scrambled drawings are read: the plain bytes of a bitmap are no picture.
    test::writeFile("plain@4x.img",
                    test::encodedPicture(test::solidPicture(16, 12, Qt::red), "BMP"));
    EXPECT_TRUE(PictureVariants("plain.img", QSize(4, 3)).at(4).isNull());
    EXPECT_TRUE(PictureVariants().sharpest().isNull());
}

// A drawing at twice the size may take four times the bytes of a picture, and no more.
TEST_F(PictureVariantsTest, HoldsADrawingToTheFileSizeOfItsScale)
{
    // 1210 x 1210 pixels of 24 bits: a bitmap larger than any picture file may be.
    const std::string bitmap =
        test::encodedPicture(test::solidPicture(1210, 1210, Qt::green), "BMP");
    ASSERT_GT(bitmap.size(), MaxPictureFileSize);
    const std::uint64_t limit = maxPictureFileSizeAt(2);
    // Bytes after a bitmap's pixels are not read by its decoder.
    test::writeScrambled("big@2x.img", bitmap + std::string(limit - bitmap.size(), '\0'));
    test::writeScrambled("bigger@2x.img", bitmap + std::string(limit - bitmap.size() + 1, '\0'));
    EXPECT_EQ(PictureVariants("big.img", QSize(605, 605)).at(2).size(), QSize(1210, 1210));
    EXPECT_TRUE(PictureVariants("bigger.img", QSize(605, 605)).at(2).isNull());
}

} // namespace
} // namespace faunapad
