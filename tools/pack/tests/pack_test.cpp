#include "contentcheck.h"
#include "contentfixture.h"
#include "error.h"
#include "pack.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

namespace faunapad::pack {
namespace {

namespace fs = std::filesystem;

// A plain source folder "src" with the sample content, its pictures as BMP, PNG and JPEG.
class BuildTest : public ::testing::Test
{
protected:
    BuildTest()
    {
        fs::create_directories("src/pictures");
        test::writeFile("src/faunapad.txt", test::sampleDataFile().bytes());
        for (const char *stem : {"start", "chart", "search", "power", "access", "ar_pic", "ar_txt",
                                 "ant", "bee", "cat"})
            writeSourcePicture(stem, "bmp");
    }

    static void writeSourcePicture(const std::string &stem, const char *format)
    {
        test::writeFile("src/pictures/" + stem + "." + format,
                        test::encodedPicture(test::solidPicture(8, 6, Qt::blue), format));
    }

    test::TestFolder folder;
};

TEST_F(BuildTest, BuildsAFolderThatPassesTheCheck)
{
    writeSourcePicture("extra", "png");

    const Findings findings = checkAndBuildContentFolder("src", "device");

    EXPECT_TRUE(findings.empty()) << ::testing::PrintToString(findings.size());
    EXPECT_EQ(test::readFile("device/faunapad.dat"),
              test::complemented(test::readFile("src/faunapad.txt")));
    EXPECT_EQ(test::readFile("device/extra.img"),
              test::complemented(test::readFile("src/pictures/extra.png")));
    EXPECT_TRUE(checkContentFolder("device", ContentForm::Scrambled).empty());
}

TEST_F(BuildTest, BuildsDespiteWarnings)
{
    test::DataFile data = test::sampleDataFile();
    std::swap(data.topics[0], data.topics[1]);
    test::writeFile("src/faunapad.txt", data.bytes());

    const Findings findings = checkAndBuildContentFolder("src", "device");

    ASSERT_EQ(findings.size(), 1u);
    EXPECT_EQ(findings[0].severity, Severity::Warning);
    EXPECT_TRUE(test::fileExists("device/faunapad.dat"));
}

TEST_F(BuildTest, RefusesSourcesWithErrorsAndWritesNothing)
{
    test::DataFile data = test::sampleDataFile();
    data.topics[1].picture = "ghost";
    test::writeFile("src/faunapad.txt", data.bytes());

    const Findings findings = checkAndBuildContentFolder("src", "device");

    EXPECT_TRUE(hasErrors(findings));
    EXPECT_FALSE(test::fileExists("device"));
}

// Two formats of one picture would both be scrambled into "ant.img".
TEST_F(BuildTest, RefusesPicturesSharingANameBeforeWriting)
{
    writeSourcePicture("ant", "png");

    EXPECT_TRUE(hasErrors(checkAndBuildContentFolder("src", "device")));
    EXPECT_FALSE(test::fileExists("device"));
    try {
        buildContentFolder("src", "device");
        FAIL() << "built a folder with two pictures named ant";
    } catch (const Error &failure) {
        EXPECT_NE(std::string(failure.what()).find("\u201cant.bmp\u201d and \u201cant.png\u201d"),
                  std::string::npos)
            << failure.what();
    }
    EXPECT_FALSE(test::fileExists("device"));
}

} // namespace
} // namespace faunapad::pack
