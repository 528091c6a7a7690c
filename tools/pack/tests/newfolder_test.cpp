#include "scramble/error.h"
#include "scramble/workingfiles.h"
#include "tests/support/contentfixture.h"
#include "tests/support/testrows.h"
#include "tools/pack/info.h"
#include "tools/pack/newfolder.h"
#include "tools/pack/pack.h"
#include "tools/pack/unpack.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>

namespace faunapad::pack {
namespace {

using ::testing::AllOf;
using ::testing::Contains;
using ::testing::Field;
using ::testing::HasSubstr;
using ::testing::ThrowsMessage;

namespace fs = std::filesystem;

constexpr char VictimBytes[] = "the victim's own bytes\n";

// A target folder, and a victim file and folder outside it that a planted link points at.
class PlantedLinkTest : public ::testing::Test
{
protected:
    PlantedLinkTest()
    {
        fs::create_directory("victim");
        test::writeFile("victim/file", VictimBytes);
        fs::create_directory("target");
    }

    static void expectVictimUntouched()
    {
        EXPECT_EQ(test::readFile("victim/file"), VictimBytes);
        std::size_t entries = 0;
        for ([[maybe_unused]] const auto &entry : fs::directory_iterator("victim"))
            ++entries;
        EXPECT_EQ(entries, 1u);
    }

    test::TestFolder folder;
};

// Each link is planted after the folder was opened and found empty, as one planted while
// the tool runs would be.
struct PlantedLink
{
    const char *label;
    const char *entry;    // planted in the target
    const char *pointsTo; // relative to the target
    bool asFolder;        // the tool creates a folder there, not a file
};

using test::operator<<;

class PlantedLinkRowTest : public PlantedLinkTest, public ::testing::WithParamInterface<PlantedLink>
{
};

TEST_P(PlantedLinkRowTest, IsRefusedWithItsNameAndNotWrittenThrough)
{
    const PlantedLink &row = GetParam();
    const NewFolder target = NewFolder::openEmpty("target");
    fs::create_symlink(row.pointsTo, fs::path("target") / row.entry);
    const auto write = [&] {
        if (row.asFolder)
            target.createFolder(row.entry);
        else
            target.writeFile(row.entry, "the tool's bytes");
    };
    EXPECT_THAT(write, ThrowsMessage<Error>(AllOf(HasSubstr(std::string("target/") + row.entry),
                                                  HasSubstr("already there"))));
    expectVictimUntouched();
}

INSTANTIATE_TEST_SUITE_P(
    NewFolder, PlantedLinkRowTest,
    ::testing::Values(PlantedLink{"DataFileToAFile", "faunapad.txt", "../victim/file", false},
                      PlantedLink{"DataFileToANewName", "faunapad.txt", "../victim/new", false},
                      PlantedLink{"PictureFolderToAFolder", "pictures", "../victim", true},
                      PlantedLink{"PictureFolderToANewName", "pictures", "../victim/new", true}),
    test::RowName());

TEST_F(PlantedLinkTest, WritesIntoAFolderItMadeItself)
{
    {
        const NewFolder target = NewFolder::openEmpty("target/new");
        const NewFolder pictures = target.createFolder("pictures");
        target.writeFile("faunapad.txt", "data");
        pictures.writeFile("a.png", "picture");
    }
    EXPECT_EQ(test::readFile("target/new/faunapad.txt"), "data");
    EXPECT_EQ(test::readFile("target/new/pictures/a.png"), "picture");
}

// A link already in the target, even one that leads nowhere, makes it a folder with files.
TEST_F(PlantedLinkTest, RefusesATargetHoldingALink)
{
    fs::create_symlink("../victim/new", "target/pictures");
    EXPECT_THAT([] { NewFolder::openEmpty("target"); },
                ThrowsMessage<Error>(HasSubstr("already holds files")));
    expectVictimUntouched();
}

// A data file of gigabytes that takes a few blocks on disk is refused by its size, by every
// command that reads it, with a message naming it.
TEST(PackBoundsTest, RefusesADataFileOverTheLimitByItsSize)
{
    test::TestFolder folder;
    test::writeSampleContent();
    fs::resize_file(ScrambledDataFile, MaxDataFileSize + 1);
    const auto tooLarge = AllOf(HasSubstr(ScrambledDataFile), HasSubstr("too large"));
    EXPECT_THAT([] { unpackContentFolder(".", "unpacked"); }, ThrowsMessage<Error>(tooLarge));
    EXPECT_FALSE(test::fileExists("unpacked"));
    const ContentInfo info = describeContentFolder(".", ContentForm::Scrambled);
    EXPECT_THAT(info.errors, Contains(Field(&Finding::message, tooLarge)));

    fs::create_directories("src/pictures");
    test::writeFile("src/faunapad.txt", "");
    fs::resize_file(fs::path("src") / "faunapad.txt", MaxDataFileSize + 1);
    const Findings findings = checkAndBuildContentFolder("src", "device").findings;
    EXPECT_THAT(findings, Contains(Field(&Finding::message, AllOf(HasSubstr("src/faunapad.txt"),
                                                                  HasSubstr("too large")))));
    EXPECT_FALSE(test::fileExists("device"));
}

} // namespace
} // namespace faunapad::pack
