// The picture arrows on a recording view, without a window: which picture each press shows,
// where the display is among the topic's pictures, and the ends of the set.

#include "device/device.h"
#include "device/tests/recordingview.h"
#include "scramble/workingfiles.h"
#include "tests/support/contentfixture.h"
#include "tests/support/testrows.h"

#include <gtest/gtest.h>

#include <QFile>

#include <string>
#include <vector>

namespace faunapad::test {
namespace {

using faunapad::test::operator<<;

using Events = std::vector<std::string>;

// ANT has three pictures, BEE two, CAT one; each picture of its own size, told apart by width.
class PictureArrowsTest : public ::testing::Test
{
protected:
    // The extra pictures are written only after `startUp`, and the tests still see them counted,
    // so the device must look for a topic's pictures while it runs and not once at the start.
    void SetUp() override
    {
        writeSampleContent();
        ASSERT_TRUE(device.startUp());
        writePicture("ant.2.img", 12);
        writePicture("ant.3.img", 13);
        writePicture("bee.2.img", 22);
    }

    // Replaces the data file under the running device and leaves the pictures alone. The second
    // string of a topic names its pictures, so `{"ANT", "bee", "Ant"}` gives ANT the two pictures
    // of BEE.
    static void writeData(std::vector<Topic> topics)
    {
        DataFile data;
        data.topics = std::move(topics);
        writeFile(WorkingDataFile, data.bytes());
    }

    // These match no sample picture, so the recording view notes them by width, as in `show width
    // 12`.
    static void writePicture(const std::string &name, int width)
    {
        writeScrambledPicture(name, solidPicture(width, 5, Qt::red));
    }

    // A search for `keyword`, as the orange button runs it; then only what follows is kept.
    void findTopic(const char *keyword)
    {
        view.keywordText = QString::fromLatin1(keyword);
        device.press(Control::ImgSearch);
        // Only the events go. `messages` keeps the start-up notice, which the tests below must
        // count.
        view.events.clear();
    }

    void next() { device.press(Control::imgNextImg); }
    void previous() { device.press(Control::imgPrevImg); }

    // Members are destroyed in reverse order, so the device goes while its view and folder still
    // exist.
    TestFolder folder;
    RecordingView view;
    Device device{view};
};

TEST_F(PictureArrowsTest, ASearchNotesTheFirstPictureAndHowManyThereAre)
{
    findTopic("ant");
    EXPECT_EQ(device.pictureNumber(), 1);
    EXPECT_EQ(view.position, QStringLiteral("Picture 1 of 3"));
    findTopic("cat");
    EXPECT_EQ(device.pictureNumber(), 1);
    EXPECT_EQ(view.position, QString()) << "one picture needs no position";
}

// Number 0 stands for no picture of a topic on display. The second search brings ANT back, so that
// the chart has a set to end.
TEST_F(PictureArrowsTest, AMissAndAnyOtherPictureEndTheTopicsPictures)
{
    findTopic("ant");
    findTopic("yak");
    EXPECT_EQ(device.pictureNumber(), 0);
    EXPECT_EQ(view.position, QString());
    findTopic("ant");
    device.press(Control::imgChart);
    EXPECT_EQ(device.pictureNumber(), 0);
    EXPECT_EQ(view.position, QString());
}

TEST_F(PictureArrowsTest, NextAndPreviousShowTheNeighbouringPictureWithTheLightLit)
{
    findTopic("ant");
    next();
    EXPECT_EQ(view.position, QStringLiteral("Picture 2 of 3"));
    next();
    previous();
    // From picture 1 the presses lead to 2, 3 and back to 2, hence widths 12, 13, 12. The topic
    // and its keyword stay as the search left them.
    const Events expected{"light on", "show width 12", "light off",
                          "light on", "show width 13", "light off",
                          "light on", "show width 12", "light off"};
    EXPECT_EQ(view.events, expected);
    EXPECT_EQ(device.pictureNumber(), 2);
    EXPECT_EQ(view.position, QStringLiteral("Picture 2 of 3"));
    EXPECT_EQ(device.topicIndex(), 1);
    EXPECT_EQ(view.keywordText, QStringLiteral("ANT"));
}

struct EndCase
{
    const char *label;
    const char *keyword;
    int nextPresses; // before the press that must do nothing
    bool next;
};

class PictureArrowsEndTest : public PictureArrowsTest, public ::testing::WithParamInterface<EndCase>
{
};

TEST_P(PictureArrowsEndTest, DoesNothingAtAnEnd)
{
    findTopic(GetParam().keyword);
    for (int i = 0; i < GetParam().nextPresses; ++i)
        next();
    // Drops the events of the approach, so that only the press at the end is judged. Not even the
    // light may come on.
    view.events.clear();
    GetParam().next ? next() : previous();
    EXPECT_EQ(view.events, Events{});
}

// ANT has three pictures, so two presses reach the last. With three, the third is already refused,
// and the next one must find the device still at picture 3.
INSTANTIATE_TEST_SUITE_P(Ends, PictureArrowsEndTest,
                         ::testing::Values(EndCase{"previous_at_the_first", "ant", 0, false},
                                           EndCase{"next_at_the_last", "ant", 2, true},
                                           EndCase{"next_beyond_the_last", "ant", 3, true},
                                           EndCase{"one_picture_next", "cat", 0, true},
                                           EndCase{"one_picture_previous", "cat", 0, false}),
                         RowName());

TEST_F(PictureArrowsTest, WithNoPictureOfTheTopicOnDisplayNothingIsRead)
{
    device.press(Control::imgNextTopic);
    device.press(Control::imgChart);
    view.events.clear();
    // With the file gone, a press that read it would add a failure message to the events.
    std::remove(WorkingDataFile);
    next();
    previous();
    EXPECT_EQ(view.events, Events{});
}

// Nothing is kept between presses: each one reads the picture line again.
TEST_F(PictureArrowsTest, EveryPressReadsTheWorkingDataFileAgain)
{
    findTopic("ant");
    // The search counted three pictures for ANT; the press must count again and find two.
    writeData({{"ANT", "bee", "Ant"}, {"BEE", "bee", "Bee"}, {"CAT", "cat", "Cat"}});
    next();
    EXPECT_EQ(view.position, QStringLiteral("Picture 2 of 2"));
}

// CAT was the third topic and the new file holds one. The press must bring no message either,
// since messages are events too.
TEST_F(PictureArrowsTest, ATopicGoneFromTheFileShowsNothing)
{
    findTopic("cat");
    writeData({{"ANT", "ant", "Ant"}});
    next();
    EXPECT_EQ(view.events, Events{});
}

// `ant.3.img` is still there, but counting stops at the missing second picture, so ANT is treated
// as a topic with one picture.
TEST_F(PictureArrowsTest, AGapEndsTheSet)
{
    QFile::remove(QStringLiteral("ant.2.img"));
    findTopic("ant");
    EXPECT_EQ(device.pictureNumber(), 1);
    EXPECT_EQ(view.position, QString());
    next();
    EXPECT_EQ(view.events, Events{});
}

// The file exists, so it counts as picture 2 and the press tries to show it. The failure must
// leave the number at 1 and no working picture behind.
TEST_F(PictureArrowsTest, ABrokenPictureIsReportedAndLeavesTheNumberAsItWas)
{
    writeScrambled("ant.2.img", "not a picture");
    findTopic("ant");
    next();
    EXPECT_EQ(device.pictureNumber(), 1);
    // The start-up notice and the report of the broken picture.
    EXPECT_EQ(view.messages.size(), 2);
    EXPECT_EQ(view.events.back(), "message " + view.messages.back().toStdString());
    EXPECT_FALSE(fileExists(WorkingPictureFile));
}

} // namespace
} // namespace faunapad::test
