#include "scramble/devicefolder.h"
#include "scramble/error.h"
#include "scramble/showpicture.h"
#include "scramble/workingfiles.h"
#include "tests/support/contentfixture.h"
#include "tests/support/testrows.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <filesystem>
#include <optional>
#include <string>

namespace faunapad {
namespace {

namespace fs = std::filesystem;
using ::testing::AllOf;
using ::testing::HasSubstr;
using ::testing::ThrowsMessage;
using test::operator<<;

mode_t modeOf(const char *file)
{
    struct stat info
    {
    };
    return ::stat(file, &info) == 0 ? info.st_mode & 07777 : 0;
}

// Notes the working picture file's permissions while it is there.
class ModeRecordingDisplay : public PictureDisplay
{
public:
    void setPicture(const QImage &) override { workingPictureMode = modeOf(WorkingPictureFile); }
    mode_t workingPictureMode = 0;
};

struct ModeCase
{
    const char *label;
    mode_t contentMode;
    mode_t umask;
    mode_t workingMode;
};

class WorkingFileModeTest : public ::testing::TestWithParam<ModeCase>
{
protected:
    test::TestFolder folder;
};

// The working files hold the content in plain text: they are their owner's alone, and no
// wider than the scrambled files they come from, whatever the umask allows.
TEST_P(WorkingFileModeTest, BothWorkingFilesAreTheOwnersAlone)
{
    const ModeCase &row = GetParam();
    test::writeSampleContent();
    ASSERT_EQ(::chmod(ScrambledDataFile, row.contentMode), 0);
    ASSERT_EQ(::chmod(StartPicture, row.contentMode), 0);
    const mode_t previous = ::umask(row.umask);
    ModeRecordingDisplay display;
    {
        DeviceFolder device;
        device.decodeDataFile();
        ShowPicture(StartPicture, display);
        EXPECT_EQ(modeOf(WorkingDataFile), row.workingMode);
    }
    ::umask(previous);
    EXPECT_EQ(display.workingPictureMode, row.workingMode);
}

INSTANTIATE_TEST_SUITE_P(Modes, WorkingFileModeTest,
                         ::testing::Values(ModeCase{"readable_by_all", 0644, 022, 0600},
                                           ModeCase{"umask_allowing_all", 0644, 0, 0600},
                                           ModeCase{"owner_may_only_read", 0400, 022, 0400},
                                           ModeCase{"group_only", 0040, 022, 0}),
                         test::RowName());

TEST(DeviceFolderTest, RemovesBothWorkingFilesWhenItGoes)
{
    test::TestFolder folder;
    test::writeSampleContent();
    {
        DeviceFolder device;
        device.decodeDataFile();
        test::writeFile(WorkingPictureFile, "left by a picture that failed");
        EXPECT_TRUE(test::fileExists(WorkingDataFile));
    }
    EXPECT_FALSE(test::fileExists(WorkingDataFile));
    EXPECT_FALSE(test::fileExists(WorkingPictureFile));
}

// A device refused the folder leaves the working files of the one that holds it alone.
TEST(DeviceFolderTest, ARefusedSecondDeviceLeavesTheFirstOnesWorkingFile)
{
    test::TestFolder folder;
    test::writeSampleContent();
    DeviceFolder first;
    first.decodeDataFile();
    EXPECT_THROW(DeviceFolder(), Error);
    EXPECT_TRUE(test::fileExists(WorkingDataFile));
}

// A sparse data file of a few blocks would decode into gigabytes: it is refused by its size.
TEST(DeviceFolderTest, RefusesADataFileOverTheLimitBeforeDecoding)
{
    test::TestFolder folder;
    test::writeSampleContent();
    fs::resize_file(ScrambledDataFile, MaxDataFileSize + 1);
    DeviceFolder device;
    EXPECT_THAT([&device] { device.decodeDataFile(); },
                ThrowsMessage<Error>(AllOf(HasSubstr("\u201cfaunapad.dat\u201d is too large"),
                                           HasSubstr("2048 MiB"))));
    EXPECT_FALSE(test::fileExists(WorkingDataFile));
}

// What is in the way of the new copy is named: it lies at the copy's name, not the working
// file's.
TEST(DeviceFolderTest, AFolderInTheWayOfTheNewCopyIsNamed)
{
    test::TestFolder folder;
    test::writeSampleContent();
    fs::create_directories(".temp.345.partial/inside");
    DeviceFolder device;
    EXPECT_THAT([&device] { device.decodeDataFile(); },
                ThrowsMessage<Error>(HasSubstr("\u201c.temp.345.partial\u201d")));
}

} // namespace
} // namespace faunapad
