/*
 * Drives the picture and text buttons through simulated clicks and reads back what the window
 * shows. Each test starts from a running device with the sample content, so a topic shows only
 * after a step. The tests check that the topic position, help mode and the device itself outlast
 * the button pressed.
 */
#include "tests/support/devicefixture.h"

#include <filesystem>

namespace faunapad::test {
namespace {

class InformationTest : public DeviceTest
{
protected:
    void SetUp() override
    {
        writeSampleContent();
        ASSERT_TRUE(start());
    }
};

TEST_F(InformationTest, ChartShowsItsPictureAndTextAndKeepsTheTopic)
{
    click("imgNextTopic");
    click("imgChart");
    EXPECT_EQ(shownPicture(), "chart");
    EXPECT_EQ(outputText(), QStringLiteral("How to read the chart"));
    EXPECT_EQ(keywordText(), QStringLiteral("ANT"));
    click("imgNextTopic");
    EXPECT_EQ(keywordText(), QStringLiteral("BEE"));
    EXPECT_EQ(shownPicture(), "bee");
}

TEST_F(InformationTest, VersionLeavesHelpModeOn)
{
    click("imgHelp");
    click("imgVersion");
    EXPECT_EQ(outputText(), QStringLiteral("Test data, version 1"));
    EXPECT_TRUE(window->device().helpMode());
    EXPECT_EQ(window->cursor().shape(), Qt::WhatsThisCursor);
}

// A failure inside a handler is reported and the device goes on working.
TEST_F(InformationTest, MissingChartPictureIsReportedAndTheDeviceKeepsWorking)
{
    // Removed only after start-up has succeeded, so the click is what fails; the two messages are
    // the start notice and this failure.
    std::filesystem::remove("chart.img");
    click("imgChart");
    ASSERT_EQ(platform.messages.size(), 2);
    EXPECT_TRUE(platform.messages.last().contains(QLatin1String("chart.img")));
    EXPECT_FALSE(platform.endStatus);
    EXPECT_FALSE(fileExists("temp.123"));
    click("imgVersion");
    EXPECT_EQ(outputText(), QStringLiteral("Test data, version 1"));
}

} // namespace
} // namespace faunapad::test
