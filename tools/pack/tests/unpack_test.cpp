#include "help/fixedpictures.h"
#include "scramble/error.h"
#include "scramble/showpicture.h"
#include "tests/support/contentfixture.h"
#include "tools/pack/info.h"
#include "tools/pack/pack.h"
#include "tools/pack/unpack.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <string>

namespace faunapad::pack {
namespace {

using ::testing::HasSubstr;
using ::testing::ThrowsMessage;

namespace fs = std::filesystem;

// Every file of a folder by name, with its bytes.
std::map<std::string, std::string> filesIn(const fs::path &folder)
{
    std::map<std::string, std::string> files;
    for (const fs::directory_entry &entry : fs::directory_iterator(folder))
        files[entry.path().filename().string()] = test::readFile(entry.path().string());
    return files;
}

void build(const std::string &source, const std::string &device)
{
    const Findings findings = checkAndBuildContentFolder(source, device).findings;
    ASSERT_FALSE(hasErrors(findings)) << ::testing::PrintToString(findings);
}

// Builds `source` into "device", unpacks that into "unpacked" and builds it again into
// "rebuilt", which must equal "device" byte for byte.
void expectRoundTrip(const std::string &source)
{
    ASSERT_NO_FATAL_FAILURE(build(source, "device"));
    unpackContentFolder("device", "unpacked");
    ASSERT_NO_FATAL_FAILURE(build("unpacked", "rebuilt"));
    const auto device = filesIn("device");
    ASSERT_GT(device.size(), 1u);
    EXPECT_TRUE(device == filesIn("rebuilt"));
}

TEST(UnpackTest, ShippedContentBuildsBackByteForByte)
{
    test::TestFolder folder;
    expectRoundTrip(FAUNAPAD_CONTENT_DIR);
    EXPECT_EQ(test::readFile("unpacked/faunapad.txt"),
              test::readFile(FAUNAPAD_CONTENT_DIR "/faunapad.txt"));
}

// A small source folder: the sample data file with each topic's picture in its own format.
class SmallSourceTest : public ::testing::Test
{
protected:
    SmallSourceTest()
    {
        fs::create_directories("src/pictures");
        writeData(test::sampleDataFile().bytes());
        for (const FixedPicture &fixed : fixedPictures())
            writePicture(fixed.stem, "BMP", "bmp");
        writePicture("ant", "BMP", "bmp");
        writePicture("bee", "GIF", "gif");
        writePicture("cat", "JPEG", "jpeg");
    }

    static void writeData(const std::string &bytes) { test::writeFile("src/faunapad.txt", bytes); }

    static void writePicture(const std::string &stem, const char *format, const char *extension)
    {
        test::writeFile("src/pictures/" + stem + "." + extension,
                        std::string(format) == "GIF"
                            ? test::smallGif()
                            : test::encodedPicture(test::solidPicture(8, 6, Qt::blue), format));
    }

    test::TestFolder folder;
};

TEST_F(SmallSourceTest, EveryPictureComesBackInItsOwnFormat)
{
    expectRoundTrip("src");
    for (const char *name : {"ant.bmp", "bee.gif", "cat.jpg"}) {
        SCOPED_TRACE(name);
        EXPECT_EQ(test::readFile(std::string("unpacked/pictures/") + name),
                  test::readFile(name[4] == 'j' ? "src/pictures/cat.jpeg"
                                                : std::string("src/pictures/") + name));
    }
}

TEST_F(SmallSourceTest, EveryLargerDrawingComesBackUnderItsScale)
{
    test::writeFile("src/pictures/ant@2x.png",
                    test::encodedPicture(test::solidPicture(16, 12, Qt::blue), "PNG"));
    test::writeFile("src/pictures/cat@4x.jpg",
                    test::encodedPicture(test::solidPicture(32, 24, Qt::blue), "JPEG"));
    expectRoundTrip("src");
    EXPECT_EQ(test::readFile("unpacked/pictures/ant@2x.png"),
              test::readFile("src/pictures/ant@2x.png"));
    EXPECT_EQ(test::readFile("unpacked/pictures/cat@4x.jpg"),
              test::readFile("src/pictures/cat@4x.jpg"));
}

// A drawing may take more bytes than any picture, as many more as it has pixels: packed and
// unpacked whole.
TEST_F(SmallSourceTest, ADrawingLargerThanAnyPictureComesBackWhole)
{
    std::string bitmap = test::encodedPicture(test::solidPicture(16, 12, Qt::blue), "BMP");
    bitmap.resize(maxPictureFileSizeAt(2), '\0');
    test::writeFile("src/pictures/ant@2x.bmp", bitmap);
    expectRoundTrip("src");
    EXPECT_TRUE(test::readFile("unpacked/pictures/ant@2x.bmp") == bitmap);
}

// Built from UTF-8 with LF line ends, the device's file is Windows-1252 with CR LF; that
// is what comes back, and it builds into the same bytes.
TEST_F(SmallSourceTest, Utf8SourceComesBackInTheDevicesForm)
{
    std::string data = test::sampleDataFile().bytes() + "~DOG\nbee\nSips caf\u00e9.\n";
    writeData(data);
    expectRoundTrip("src");
    EXPECT_EQ(test::readFile("unpacked/faunapad.txt"),
              test::sampleDataFile().bytes() + "~DOG\r\nbee\r\nSips caf\xE9.\r\n");
}

// "Ã©" in Windows-1252 has the bytes of "é" in UTF-8; written as they stand, they would be
// read back as UTF-8. Unpacked into UTF-8 behind a byte-order mark, they keep their meaning.
TEST_F(SmallSourceTest, Windows1252ThatLooksLikeUtf8ComesBackMarkedAsUtf8)
{
    writeData(test::sampleDataFile().bytes() + "~DOG\r\nbee\r\nSips caf\u00c3\u00a9.\r\n");
    expectRoundTrip("src");
    EXPECT_THAT(test::complemented(test::readFile("device/faunapad.dat")),
                HasSubstr("caf\xC3\xA9."));
    EXPECT_EQ(test::readFile("unpacked/faunapad.txt").substr(0, 3), "\xEF\xBB\xBF");
}

TEST_F(SmallSourceTest, RefusesAFolderThatHoldsFiles)
{
    ASSERT_NO_FATAL_FAILURE(build("src", "device"));
    EXPECT_THROW(unpackContentFolder("device", "src"), Error);
    EXPECT_EQ(test::readFile("src/faunapad.txt"), test::sampleDataFile().bytes());
}

TEST_F(SmallSourceTest, RefusesAPictureInNoFormatAndWritesNothing)
{
    ASSERT_NO_FATAL_FAILURE(build("src", "device"));
    test::writeScrambled("device/notes.img", "just some words");
    EXPECT_THAT([] { unpackContentFolder("device", "unpacked"); },
                ThrowsMessage<Error>(HasSubstr("notes.img")));
    EXPECT_FALSE(test::fileExists("unpacked"));
}

// The device reads only CR as a line end, so an LF inside a line is text; a source file
// cannot hold that.
TEST_F(SmallSourceTest, RefusesALineFeedInsideALine)
{
    ASSERT_NO_FATAL_FAILURE(build("src", "device"));
    test::writeScrambled("device/faunapad.dat",
                         test::sampleDataFile().bytes() + "~DOG\r\nbee\r\nOne\nline.\r\n");
    EXPECT_THROW(unpackContentFolder("device", "unpacked"), Error);
    EXPECT_FALSE(test::fileExists("unpacked"));
}

TEST_F(SmallSourceTest, InfoSummarisesSourcesAndTheDeviceFolderAlike)
{
    writePicture("cat.2", "PNG", "png");
    ASSERT_NO_FATAL_FAILURE(build("src", "device"));
    const QDate today(2036, 12, 1);
    const std::string expected = "Topics: 3\n"
                                 "Valid until: 2036-12-31 (30 days from today)\n"
                                 "Version: Test data, version 1\n"
                                 "Pictures: 11 (8 BMP, 1 GIF, 1 JPEG, 1 PNG)\n";
    for (const auto &[folder, form] :
         {std::pair{"src", ContentForm::Plain}, std::pair{"device", ContentForm::Scrambled}}) {
        SCOPED_TRACE(folder);
        const ContentInfo info = describeContentFolder(folder, form, today);
        EXPECT_EQ(info.summary, expected);
        EXPECT_TRUE(info.errors.empty()) << ::testing::PrintToString(info.errors);
    }
}

TEST_F(SmallSourceTest, InfoTellsAPassedDateAndWhatKeptItFromTheRest)
{
    test::DataFile data = test::sampleDataFile();
    data.header[0] = "\"2036-11-30\"";
    data.topics[1].picture = "ghost";
    writeData(data.bytes());

    const ContentInfo info = describeContentFolder("src", ContentForm::Plain, {2036, 12, 1});

    EXPECT_THAT(info.summary, HasSubstr("Valid until: 2036-11-30 (passed 1 day ago)\n"));
    ASSERT_EQ(info.errors.size(), 1u);
    EXPECT_THAT(info.errors[0].message, HasSubstr("ghost"));
}

TEST(InfoTest, ShippedContent)
{
    const ContentInfo info = describeContentFolder(FAUNAPAD_CONTENT_DIR, ContentForm::Plain);
    EXPECT_TRUE(info.errors.empty()) << ::testing::PrintToString(info.errors);
    EXPECT_THAT(info.summary, HasSubstr("\nValid until: 2036-12-31 ("));
    EXPECT_THAT(info.summary, HasSubstr("\nVersion: Faunapad"));
}

} // namespace
} // namespace faunapad::pack
