/*
 * Packs small source folders and compares the device files with the complement of the source
 * bytes. The fixture writes a source that builds without findings, and each test changes it before
 * the first build. The findings then decide the outcome: a warning lets the build go on, while an
 * error leaves no "device" folder at all. Some tests also check the finished folder in its
 * scrambled form, so that the packer and the checker have to agree.
 */
#include "scramble/error.h"
#include "tests/support/contentfixture.h"
#include "tests/support/testrows.h"
#include "tools/pack/contentcheck.h"
#include "tools/pack/pack.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

namespace faunapad::pack {
namespace {

using ::testing::HasSubstr;
using ::testing::ThrowsMessage;

namespace fs = std::filesystem;

// A plain source folder "src" with the sample content, its pictures as BMP, PNG and JPEG.
class BuildTest : public ::testing::Test
{
protected:
    BuildTest()
    {
        fs::create_directories("src/pictures");
        // These bytes are already in the device's form, which is why a test can expect the packed
        // data file to be their plain complement.
        test::writeFile("src/faunapad.txt", test::sampleDataFile().bytes());
        for (const test::SamplePicture &picture : test::samplePictures())
            writeSourcePicture(picture.stem, "bmp");
    }

    static void writeSourcePicture(const std::string &stem, const char *format)
    {
        // `format` serves both as file extension and as encoder name. The size of 8 by 6 is the
        // base that larger drawings are measured against.
        test::writeFile("src/pictures/" + stem + "." + format,
                        test::encodedPicture(test::solidPicture(8, 6, Qt::blue), format));
    }

    test::TestFolder folder;
};

TEST_F(BuildTest, BuildsAFolderThatPassesTheCheck)
{
    writeSourcePicture("ant.2", "png");

    const Findings findings = checkAndBuildContentFolder("src", "device").findings;

    EXPECT_TRUE(findings.empty()) << ::testing::PrintToString(findings.size());
    // Scrambling only complements the bytes. The picture below is likewise stored as its PNG
    // bytes, not encoded anew, and only its extension changes.
    EXPECT_EQ(test::readFile("device/faunapad.dat"),
              test::complemented(test::readFile("src/faunapad.txt")));
    EXPECT_EQ(test::readFile("device/ant.2.img"),
              test::complemented(test::readFile("src/pictures/ant.2.png")));
    EXPECT_TRUE(checkContentFolder("device", ContentForm::Scrambled).empty());
}

// A picture line in Windows-1252 names the UTF-8 file the device opens: "cr\xe8me" is crème.
TEST_F(BuildTest, PacksAPictureWhoseNameHasAnEightBitCharacter)
{
    test::DataFile data = test::sampleDataFile();
    // Added at the end because topics out of order give a warning, and this test expects no
    // findings.
    data.topics.push_back({"CR\xc8ME", "cr\xe8me", "Cream"});
    test::writeFile("src/faunapad.txt", data.bytes());
    // On disk the "è" takes the two bytes C3 A8, while the picture line holds the single byte E8;
    // the build has to match the two.
    writeSourcePicture("cr\u00e8me", "png");

    const Findings findings = checkAndBuildContentFolder("src", "device").findings;

    EXPECT_TRUE(findings.empty()) << (findings.empty() ? "" : findings[0].message);
    EXPECT_EQ(test::readFile("device/cr\u00e8me.img"),
              test::complemented(test::readFile("src/pictures/cr\u00e8me.png")));
    const Findings deviceFindings = checkContentFolder("device", ContentForm::Scrambled);
    EXPECT_TRUE(deviceFindings.empty())
        << (deviceFindings.empty() ? "" : deviceFindings[0].message);
}

// The larger drawings of the pictures the device shows go into the device folder under
// their scale; a drawing of a picture nothing shows is left out like that picture.
TEST_F(BuildTest, PacksTheLargerDrawingsOfThePicturesItShows)
{
    writeSourcePicture("ant.2", "png");
    const auto writeDrawing = [](const std::string &name, int scale, const char *format) {
        // A drawing has the base size times its scale: 16 by 12 for 2, 32 by 24 for 4.
        test::writeFile(
            "src/pictures/" + name,
            test::encodedPicture(test::solidPicture(8 * scale, 6 * scale, Qt::blue), format));
    };
    writeDrawing("ant@2x.png", 2, "png");
    // The scale follows the picture's number, and the drawing may be in another format than its
    // picture: "ant.2" itself is a PNG.
    writeDrawing("ant.2@4x.bmp", 4, "bmp");
    writeDrawing("start@2x.png", 2, "png");
    // No topic shows "gnu", so this drawing gives the only finding. Four drawings are written, but
    // three are counted.
    writeDrawing("gnu@2x.png", 2, "png");

    const ContentReport report = checkAndBuildContentFolder("src", "device");

    ASSERT_EQ(report.findings.size(), 1u) << ::testing::PrintToString(report.findings);
    EXPECT_THAT(report.findings[0].file, HasSubstr("gnu@2x.png"));
    EXPECT_EQ(report.variantCount, 3);
    for (const char *name : {"ant@2x", "ant.2@4x", "start@2x"})
        EXPECT_TRUE(test::fileExists(std::string("device/") + name + ".img")) << name;
    EXPECT_EQ(test::readFile("device/ant.2@4x.img"),
              test::complemented(test::readFile("src/pictures/ant.2@4x.bmp")));
    EXPECT_FALSE(test::fileExists("device/gnu@2x.img"));
    const ContentReport device = inspectContentFolder("device", ContentForm::Scrambled);
    EXPECT_TRUE(device.findings.empty()) << ::testing::PrintToString(device.findings);
    // The count taken from the device folder must equal the one reported by the build.
    EXPECT_EQ(device.variantCount, 3);
}

TEST_F(BuildTest, WritesNothingWhenADrawingDoesNotFitItsPicture)
{
    // At scale 2 a picture of 8 by 6 needs 16 by 12, so this drawing is one row too high.
    test::writeFile("src/pictures/ant@2x.png",
                    test::encodedPicture(test::solidPicture(16, 13, Qt::blue), "png"));

    const Findings findings = checkAndBuildContentFolder("src", "device").findings;

    ASSERT_EQ(findings.size(), 1u) << ::testing::PrintToString(findings);
    EXPECT_EQ(findings[0].severity, Severity::Error);
    EXPECT_FALSE(test::fileExists("device"));
}

TEST_F(BuildTest, LeavesOutPicturesNothingUses)
{
    writeSourcePicture("extra", "png");

    const Findings findings = checkAndBuildContentFolder("src", "device").findings;

    ASSERT_EQ(findings.size(), 1u);
    // An unused picture is only a warning: the build goes on and leaves that file out.
    EXPECT_EQ(findings[0].severity, Severity::Warning);
    EXPECT_TRUE(test::fileExists("device/ant.img"));
    EXPECT_FALSE(test::fileExists("device/extra.img"));
}

TEST_F(BuildTest, PacksTheNumberedPicturesTheDeviceReaches)
{
    writeSourcePicture("ant.2", "png");
    writeSourcePicture("ant.3", "jpeg");
    // The numbers must run on without a gap. With no "ant.4" the device stops at "ant.3", so
    // "ant.5" is reported and left out.
    writeSourcePicture("ant.5", "png");

    const ContentReport report = checkAndBuildContentFolder("src", "device");

    ASSERT_EQ(report.findings.size(), 1u);
    EXPECT_EQ(fs::path(report.findings[0].file).filename(), "ant.5.png");
    EXPECT_EQ(test::readFile("device/ant.3.img"),
              test::complemented(test::readFile("src/pictures/ant.3.jpeg")));
    EXPECT_TRUE(test::fileExists("device/ant.2.img"));
    EXPECT_FALSE(test::fileExists("device/ant.5.img"));
    // The first picture counts too: "ant", "ant.2" and "ant.3" make three for one topic, and the
    // two other topics have one each.
    EXPECT_EQ(describeTopicPictures(report), "3 topics (2 with 1 picture, 1 with 3 pictures)");
}

struct SourceFormCase
{
    const char *label;
    std::string source;
};
using faunapad::test::operator<<;
using faunapad::test::RowName;

// Windows-1252 with CR LF line ends: what the device reads.
const std::string DeviceText = "~DOG\r\nbee\r\nSips caf\xE9 \x96 hot.\r\n";

class SourceFormTest : public BuildTest, public ::testing::WithParamInterface<SourceFormCase>
{
};

// Whatever form the source takes, the device gets the same bytes.
TEST_P(SourceFormTest, BuildsTheDevicesForm)
{
    test::DataFile data = test::sampleDataFile();
    // The sample text before the added topic keeps its CR LF, so the rows with LF alone also test
    // a file that mixes both line ends.
    test::writeFile("src/faunapad.txt", data.bytes() + GetParam().source);

    const Findings findings = checkAndBuildContentFolder("src", "device").findings;

    EXPECT_TRUE(findings.empty()) << ::testing::PrintToString(findings);
    // Complementing the device's bytes again gives back the text, which is compared with the
    // Windows-1252 form whatever the row held.
    EXPECT_EQ(test::complemented(test::readFile("device/faunapad.dat")), data.bytes() + DeviceText);
}

// The same topic in two encodings and two line ends. "é" is the byte E9 or the pair C3 A9, and the
// dash is the byte 96 or the three bytes E2 80 93. E9 before a space is not valid UTF-8, so the
// encodings can be told apart.
INSTANTIATE_TEST_SUITE_P(
    Sources, SourceFormTest,
    ::testing::Values(SourceFormCase{"windows_1252_cr_lf", DeviceText},
                      SourceFormCase{"windows_1252_lf", "~DOG\nbee\nSips caf\xE9 \x96 hot.\n"},
                      SourceFormCase{"utf8_lf", "~DOG\nbee\nSips caf\u00e9 \u2013 hot.\n"},
                      SourceFormCase{"utf8_cr_lf",
                                     "~DOG\r\nbee\r\nSips caf\u00e9 \u2013 hot.\r\n"}),
    RowName());

TEST_F(BuildTest, RefusesCharactersTheDeviceCannotShow)
{
    // The check mark U+2713 has no code in Windows-1252, so it cannot be converted and counts as
    // an error.
    test::writeFile("src/faunapad.txt", test::sampleDataFile().bytes() + "~DOG\nbee\nA \u2713.\n");

    const Findings findings = checkAndBuildContentFolder("src", "device").findings;

    EXPECT_TRUE(hasErrors(findings));
    EXPECT_FALSE(test::fileExists("device"));
}

TEST_F(BuildTest, BuildsDespiteWarnings)
{
    test::DataFile data = test::sampleDataFile();
    // Swapping the first two topics breaks their order, which is worth one warning but does not
    // stop the build.
    std::swap(data.topics[0], data.topics[1]);
    test::writeFile("src/faunapad.txt", data.bytes());

    const Findings findings = checkAndBuildContentFolder("src", "device").findings;

    ASSERT_EQ(findings.size(), 1u);
    EXPECT_EQ(findings[0].severity, Severity::Warning);
    EXPECT_TRUE(test::fileExists("device/faunapad.dat"));
}

TEST_F(BuildTest, RefusesSourcesWithErrorsAndWritesNothing)
{
    test::DataFile data = test::sampleDataFile();
    // No picture file has this name, so the topic points at nothing.
    data.topics[1].picture = "ghost";
    test::writeFile("src/faunapad.txt", data.bytes());

    const Findings findings = checkAndBuildContentFolder("src", "device").findings;

    EXPECT_TRUE(hasErrors(findings));
    EXPECT_FALSE(test::fileExists("device"));
}

// Two formats of one picture would both be scrambled into "ant.img".
TEST_F(BuildTest, RefusesPicturesSharingANameBeforeWriting)
{
    // The fixture has already written "ant.bmp", so the stem "ant" now has two files.
    writeSourcePicture("ant", "png");

    EXPECT_TRUE(hasErrors(checkAndBuildContentFolder("src", "device").findings));
    EXPECT_FALSE(test::fileExists("device"));
    // Called directly, without the check before it, the build step must refuse the clash itself
    // and name both files. The lambda lets the matcher catch the exception.
    EXPECT_THAT([] { buildContentFolder("src", "device", {"ant"}); },
                ThrowsMessage<Error>(HasSubstr("\u201cant.bmp\u201d and \u201cant.png\u201d")));
    EXPECT_FALSE(test::fileExists("device"));
}

} // namespace
} // namespace faunapad::pack
