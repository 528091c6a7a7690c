/*
 * Feeds ShowPicture pictures that are oversized, cut short or not regular files, and checks that
 * each ends as a shown picture or as an Error naming it, with no working file left. Small builders
 * make or patch the picture bytes, writeScrambled stores them under a name, and a CountingDisplay
 * records what arrives. The rows of the parameterised suites hold functions, so the input is built
 * only when a test runs.
 */
#include "scramble/error.h"
#include "scramble/showpicture.h"
#include "tests/support/contentfixture.h"
#include "tests/support/testrows.h"

#include <QImageReader>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <cstdint>
#include <filesystem>
#include <functional>

namespace faunapad {
namespace {

using ::testing::AllOf;
using ::testing::HasSubstr;
using ::testing::ThrowsMessage;

using test::operator<<;
using test::RowName;

class CountingDisplay : public PictureDisplay
{
public:
    void setPicture(const QImage &picture) override
    {
        // QImage shares its pixels by reference count, so this copy stays valid after the local
        // picture in ShowPicture is gone.
        shown = picture;
        ++pictures;
    }
    QImage shown;
    int pictures = 0;
};

// Low byte first by default, as BMP and GIF store numbers; with bigEndian, as in JPEG, 60000
// (0xEA60) becomes EA 60.
void put16(std::string &bytes, std::size_t at, std::uint16_t value, bool bigEndian = false)
{
    bytes[at + (bigEndian ? 1 : 0)] = static_cast<char>(value & 0xff);
    bytes[at + (bigEndian ? 0 : 1)] = static_cast<char>(value >> 8);
}

void put32(std::string &bytes, std::size_t at, std::uint32_t value)
{
    for (int i = 0; i < 4; ++i)
        bytes[at + i] = static_cast<char>(value >> (8 * i));
}

// A 70-byte BMP: the headers of a 24-bit picture of 5,000 x 5,000 and 16 bytes of pixels.
std::string bmpClaiming5000()
{
    // Fields left at zero count too: compression 0 means uncompressed pixels.
    std::string bmp(70, '\0');
    bmp[0] = 'B';
    bmp[1] = 'M';
    put32(bmp, 2, 70);  // file size
    put32(bmp, 10, 54); // pixel data offset
    put32(bmp, 14, 40); // info header size
    // Width, then height, each above MaxPictureSide (4096); 5000 is 0x1388, stored as 88 13 00 00.
    put32(bmp, 18, 5000);
    put32(bmp, 22, 5000);
    put16(bmp, 26, 1);  // planes
    put16(bmp, 28, 24); // bits per pixel
    return bmp;
}

std::string gifClaiming60000()
{
    std::string gif = test::smallGif();
    put16(gif, 6, 60000); // logical screen
    put16(gif, 8, 60000);
    // These offsets rely on smallGif having a two-colour global table: 13 bytes of header and
    // screen, 6 of colours, 1 of separator and 4 of position put the width at 24.
    put16(gif, 24, 60000); // image descriptor
    put16(gif, 26, 60000);
    return gif;
}

std::string smallJpeg()
{
    return test::encodedPicture(test::solidPicture(16, 16, Qt::darkGreen), "JPEG");
}

std::string jpegClaiming60000()
{
    std::string jpeg = smallJpeg();
    // FF C0 starts a baseline frame header: two marker bytes, two of length and one of precision
    // put the height at +5 and the width at +7.
    const std::size_t frame = jpeg.find("\xff\xc0");
    EXPECT_NE(frame, std::string::npos);
    put16(jpeg, frame + 5, 60000, true);
    put16(jpeg, frame + 7, 60000, true);
    return jpeg;
}

struct HugeCase
{
    const char *label;
    std::function<std::string()> plain;
};

class HugePictureTest : public ::testing::TestWithParam<HugeCase>
{
protected:
    test::TestFolder folder;
    CountingDisplay display;
};

// The size is read from the header and refused before the picture is decoded.
TEST_P(HugePictureTest, IsRefusedFromItsHeader)
{
    test::writeScrambled("huge.img", GetParam().plain());
    EXPECT_THAT([this] { ShowPicture("huge.img", display); },
                ThrowsMessage<Error>(HasSubstr("\u201chuge.img\u201d is too large (")));
    EXPECT_EQ(display.pictures, 0);
    // The limit belongs to the whole process, and decodePicture sets it before making a reader, so
    // it holds even after a refused picture.
    EXPECT_EQ(QImageReader::allocationLimit(), PictureAllocationLimitMB);
    // The exception unwinds ShowPicture, whose guard removes the working file.
    EXPECT_FALSE(test::fileExists("temp.123"));
}

INSTANTIATE_TEST_SUITE_P(Headers, HugePictureTest,
                         ::testing::Values(HugeCase{"bmp_5000", bmpClaiming5000},
                                           HugeCase{"gif_60000", gifClaiming60000},
                                           HugeCase{"jpeg_60000", jpegClaiming60000}),
                         RowName());

struct PrefixCase
{
    const char *label;
    std::function<std::string()> plain;
};

class PicturePrefixTest : public ::testing::TestWithParam<PrefixCase>
{
};

// Every cut-off copy either loads (often partly: that is the decoder's choice) or is refused
// with a message naming it; the working picture never stays behind.
TEST_P(PicturePrefixTest, EveryPrefixIsHandled)
{
    test::TestFolder folder;
    const std::string whole = GetParam().plain();
    // Runs from the empty file to the whole one, inclusive. For a GIF cut to 5 bytes
    // pictureFormatOf answers Unknown, so no reader is made.
    for (std::size_t length = 0; length <= whole.size(); ++length) {
        SCOPED_TRACE(std::to_string(length) + " bytes");
        test::writeScrambled("cut.img", whole.substr(0, length));
        // A fresh display for each length, or an image left from a shorter copy could hide a
        // missing one.
        CountingDisplay display;
        // Only Error is caught: another exception, such as bad_alloc, escapes and fails the test.
        try {
            ShowPicture("cut.img", display);
            EXPECT_FALSE(display.shown.isNull());
        } catch (const Error &error) {
            EXPECT_THAT(error.what(), HasSubstr("cut.img"));
        }
        EXPECT_FALSE(test::fileExists("temp.123"));
    }
}

INSTANTIATE_TEST_SUITE_P(Formats, PicturePrefixTest,
                         ::testing::Values(PrefixCase{"bmp",
                                                      [] {
                                                          return test::encodedPicture(
                                                              test::solidPicture(9, 7, Qt::magenta),
                                                              "BMP");
                                                      }},
                                           PrefixCase{"gif", test::smallGif},
                                           PrefixCase{"jpeg", smallJpeg}),
                         RowName());

struct NotAFileCase
{
    const char *label;
    std::function<void()> plant; // puts something that is not a regular file at "x.img"
};

class NotARegularFileTest : public ::testing::TestWithParam<NotAFileCase>
{
};

// Refused at once: nothing waits for a writer or reads without end.
TEST_P(NotARegularFileTest, IsRefusedWithoutReading)
{
    test::TestFolder folder;
    GetParam().plant();
    CountingDisplay display;
    EXPECT_THAT([&display] { ShowPicture("x.img", display); },
                ThrowsMessage<Error>(AllOf(HasSubstr("\u201cx.img\u201d"),
                                           HasSubstr(": it is not a regular file."))));
    EXPECT_EQ(display.pictures, 0);
    EXPECT_FALSE(test::fileExists("temp.123"));
}

INSTANTIATE_TEST_SUITE_P(Files, NotARegularFileTest,
                         ::testing::Values(NotAFileCase{"folder",
                                                        [] {
                                                            // A folder can be opened read-only on POSIX systems,
                                                            // so a successful open alone does not rule it out.
                                                            std::filesystem::create_directory(
                                                                "x.img");
                                                        }},
                                           NotAFileCase{"fifo",
                                                        [] {
                                                            // ASSERT_EQ returns from this lambda alone, and
                                                            // needs it to return void.
                                                            ASSERT_EQ(::mkfifo("x.img", 0600), 0);
                                                        }},
                                           NotAFileCase{"dev_zero",
                                                        [] {
                                                            // Opening follows the link, so the type found is the
                                                            // device's; it yields zeros without end, and a read
                                                            // loop would never meet the end of the file.
                                                            std::filesystem::create_symlink(
                                                                "/dev/zero", "x.img");
                                                        }}),
                         RowName());

} // namespace
} // namespace faunapad
