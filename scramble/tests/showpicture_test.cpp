/*
 * Checks that ShowPicture decodes a scrambled file by way of a working file, hands the image to
 * the display, and leaves no working file behind whether loading succeeds or fails. A recording
 * display takes the place of the screen, keeping the image and noting whether the working file
 * existed at that moment. The tests run in temporary current folders, since the files go by
 * relative names.
 */
#include "scramble/error.h"
#include "scramble/showpicture.h"
#include "tests/support/contentfixture.h"
#include "tests/support/testrows.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <ostream>

namespace faunapad {
namespace {

using ::testing::HasSubstr;
using ::testing::ThrowsMessage;

using faunapad::test::operator<<;
using faunapad::test::RowName;

using test::fileExists;

class RecordingDisplay : public PictureDisplay
{
public:
    void setPicture(const QImage &picture) override
    {
        shown = picture;
        // This has to be asked during the call: once ShowPicture has returned the file is gone,
        // and its absence would not show that it was ever used.
        workingFileExisted = fileExists("temp.123");
    }
    // Stays null until setPicture is called, which is how the failure test sees that the display
    // was left alone.
    QImage shown;
    bool workingFileExisted = false;
};

struct FormatCase
{
    const char *format;
};

std::string rowLabel(const FormatCase &testCase)
{
    return testCase.format;
}

class ShowPictureFormatTest : public ::testing::TestWithParam<FormatCase>
{
protected:
    test::TestFolder folder;
    RecordingDisplay display;
};

// The loader tells the format from the content: every picture here is named ".img".
TEST_P(ShowPictureFormatTest, LoadsByContentAndRemovesTheWorkingFile)
{
    test::writeScrambledPicture("x.img", test::solidPicture(37, 23, Qt::red), GetParam().format);
    ShowPicture("x.img", display);
    // The size is enough to recognise the picture; an exact colour check would not hold for JPEG.
    EXPECT_EQ(display.shown.size(), QSize(37, 23));
    EXPECT_TRUE(display.workingFileExisted);
    EXPECT_FALSE(fileExists("temp.123"));
}

INSTANTIATE_TEST_SUITE_P(Formats, ShowPictureFormatTest,
                         ::testing::Values(FormatCase{"BMP"}, FormatCase{"JPEG"},
                                           FormatCase{"PNG"}),
                         RowName());

TEST(ShowPictureTest, LoadsAGif)
{
    test::TestFolder folder;
    test::writeScrambled("g.img", test::smallGif());
    RecordingDisplay display;
    ShowPicture("g.img", display);
    EXPECT_EQ(display.shown.size(), QSize(2, 1));
    EXPECT_EQ(display.shown.pixelColor(0, 0), QColor(Qt::red));
    EXPECT_EQ(display.shown.pixelColor(1, 0), QColor(Qt::blue));
}

struct BadPictureCase
{
    const char *label;
    // The content before writeScrambled complements it, so each row is about what the file holds
    // once decoded.
    std::string plain;
};

class ShowPictureFailureTest : public ::testing::TestWithParam<BadPictureCase>
{
};

TEST_P(ShowPictureFailureTest, ReportsTheNameKeepsTheDisplayAndRemovesTheWorkingFile)
{
    test::TestFolder folder;
    test::writeScrambled("bad.img", GetParam().plain);
    RecordingDisplay display;
    EXPECT_THAT([&display] { ShowPicture("bad.img", display); },
                ThrowsMessage<Error>(HasSubstr("bad.img")));
    EXPECT_TRUE(display.shown.isNull());
    EXPECT_FALSE(fileExists("temp.123"));
}

// A BMP header that claims a picture far larger than any real one.
std::string hugeBmpHeader()
{
    // Starts from a valid bitmap, so that nothing but the claimed size is wrong with it.
    std::string bmp = test::encodedPicture(test::solidPicture(4, 4, Qt::green), "BMP");
    // Stores the lowest byte first, as BMP does: 60000 is 0xEA60 and becomes 60 EA 00 00.
    const auto put32 = [&bmp](std::size_t at, std::uint32_t value) {
        for (int i = 0; i < 4; ++i)
            bmp[at + i] = static_cast<char>(value >> (8 * i));
    };
    // Width is at byte 18 and height at byte 22. At four bytes a pixel, 60000 x 60000 would need
    // 14.4 GB, so the loader must refuse the picture instead of making room for it.
    put32(18, 60000);
    put32(22, 60000);
    return bmp;
}

INSTANTIATE_TEST_SUITE_P(BadPictures, ShowPictureFailureTest,
                         ::testing::Values(BadPictureCase{"empty", ""},
                                           BadPictureCase{"text", "just some words\r\n"},
                                           BadPictureCase{"huge", hugeBmpHeader()}),
                         RowName());

TEST(ShowPictureTest, MissingPictureIsNamed)
{
    test::TestFolder folder;
    RecordingDisplay display;
    EXPECT_THAT([&display] { ShowPicture("gone.img", display); },
                ThrowsMessage<Error>(HasSubstr("gone.img")));
}

} // namespace
} // namespace faunapad
