// The picture arrows' logic on a recording view, without a window.

#include "scramble/error.h"
#include "scramble/showpicture.h"
#include "scramble/workingfiles.h"
#include "tests/support/contentfixture.h"
#include "tests/support/testrows.h"
#include "topics/topicpictures.h"
#include "topics/topics.h"
#include "topics/topicview.h"

#include <gtest/gtest.h>

#include <QFile>
#include <ostream>

#include <string>
#include <vector>

namespace faunapad {
namespace {

using faunapad::test::operator<<;
using faunapad::test::RowName;

using test::Topic;

// Records what topic lookup does to the device, in order; pictures by their width.
class RecordingTopicView : public TopicView, public PictureDisplay
{
public:
    QString keyword() const override { return keywordText; }
    void setKeyword(const QString &text) override { keywordText = text; }
    void setOutputText(const QString &text) override
    {
        events.push_back("text " + text.toStdString());
    }
    // Only the device's visible effects go into the event list. Setting the keyword or the topic
    // index changes a field silently, so tests check those two by value.
    void setBusyLight(bool on) override { events.push_back(on ? "light on" : "light off"); }
    // The view is its own picture display, so a shown picture lands in the same event list as the
    // text, light and number, and their order can be compared.
    PictureDisplay &pictureDisplay() override { return *this; }
    int topicIndex() const override { return index; }
    void setTopicIndex(int ordinal) override { index = ordinal; }
    int pictureNumber() const override { return number; }
    void setPictureNumber(int shown, int count) override
    {
        // The number is stored as well as recorded, because the next arrow press reads it back
        // through pictureNumber() to know where it stands.
        number = shown;
        events.push_back("picture " + std::to_string(shown) + " of " + std::to_string(count));
    }
    void setPicture(const QImage &picture) override
    {
        events.push_back("show " + std::to_string(picture.width()));
    }

    QString keywordText;
    int index = 0;
    // 0 means that no picture of the topic is on display; pictures count from 1.
    int number = 0;
    std::vector<std::string> events;
};

using Events = std::vector<std::string>;

// ANT has three pictures (widths 10, 12, 13), BEE two (20, 22), CAT one (30).
class PictureArrowsTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        writeData({{"ANT", "ant", "Ant"}, {"BEE", "bee", "Bee"}, {"CAT", "cat", "Cat"}});
        // The first picture of a set has the plain name, and later ones carry their number from 2
        // on.
        writePicture("ant.img", 10);
        writePicture("ant.2.img", 12);
        writePicture("ant.3.img", 13);
        writePicture("bee.img", 20);
        writePicture("bee.2.img", 22);
        writePicture("cat.img", 30);
    }

    // Also called in the middle of a test, to change the topics between a search and a press.
    static void writeData(std::vector<Topic> topics)
    {
        test::DataFile data;
        data.topics = std::move(topics);
        test::writeFile(WorkingDataFile, data.bytes());
    }

    static void writePicture(const std::string &name, int width)
    {
        // The width alone tells the pictures apart in the events, so each picture in the fixture
        // needs its own.
        test::writeScrambledPicture(name, test::solidPicture(width, 5, Qt::red));
    }

    // A search for `keyword`, as the orange button runs it; then only what follows is kept.
    void findTopic(const char *keyword)
    {
        view.keywordText = QString::fromLatin1(keyword);
        searchForKeyword(view);
        view.events.clear();
    }

    test::TestFolder folder;
    RecordingTopicView view;
};

TEST_F(PictureArrowsTest, ASearchNotesTheFirstPictureAndHowManyThereAre)
{
    view.keywordText = QStringLiteral("ant");
    searchForKeyword(view);
    // The number is cleared to 0 of 0 before the new picture is shown, and set to 1 of 3 only
    // after it.
    const Events expected{"light on",       "picture 0 of 0", "show 10",
                          "picture 1 of 3", "text Ant",       "light off"};
    EXPECT_EQ(view.events, expected);
}

TEST_F(PictureArrowsTest, AMissNotesThatNoPictureOfTheTopicIsShown)
{
    // The first search leaves the number at 1, so the 0 checked below can only come from the miss.
    findTopic("ant");
    view.keywordText = QStringLiteral("yak");
    searchForKeyword(view);
    const Events expected{"light on", "picture 0 of 0", "text No such topic.", "light off"};
    EXPECT_EQ(view.events, expected);
    EXPECT_EQ(view.number, 0);
}

TEST_F(PictureArrowsTest, NextAndPreviousShowTheNeighbouringPictureWithTheLightLit)
{
    findTopic("ant");
    showNextPicture(view);
    showNextPicture(view);
    showPreviousPicture(view);
    // Starting from picture 1, the three presses go to 2, to 3 and back to 2, each with its own
    // light on and off.
    const Events expected{"light on", "show 12", "picture 2 of 3", "light off",
                          "light on", "show 13", "picture 3 of 3", "light off",
                          "light on", "show 12", "picture 2 of 3", "light off"};
    EXPECT_EQ(view.events, expected);
    EXPECT_EQ(view.index, 1);
    // The search replaced the typed "ant" with the topic's name, and the presses leave that in
    // place.
    EXPECT_EQ(view.keywordText, QStringLiteral("ANT"));
}

struct EndCase
{
    const char *label;
    const char *keyword;
    int nextPresses; // before the press that must do nothing
    bool next;
};

// The fixture already derives from a plain test class, so the parameter comes in through
// WithParamInterface instead of TestWithParam.
class PictureArrowsEndTest : public PictureArrowsTest, public ::testing::WithParamInterface<EndCase>
{
};

TEST_P(PictureArrowsEndTest, DoesNothingAtAnEnd)
{
    findTopic(GetParam().keyword);
    // With three presses on ANT the third is already past the last picture, so the press under
    // test shows that repeating it changes nothing either.
    for (int i = 0; i < GetParam().nextPresses; ++i)
        showNextPicture(view);
    view.events.clear();
    GetParam().next ? showNextPicture(view) : showPreviousPicture(view);
    EXPECT_EQ(view.events, Events{});
}

INSTANTIATE_TEST_SUITE_P(Ends, PictureArrowsEndTest,
                         ::testing::Values(EndCase{"previous_at_the_first", "ant", 0, false},
                                           EndCase{"next_at_the_last", "ant", 2, true},
                                           EndCase{"next_beyond_the_last", "ant", 3, true},
                                           EndCase{"one_picture_next", "cat", 0, true},
                                           EndCase{"one_picture_previous", "cat", 0, false}),
                         RowName());

TEST_F(PictureArrowsTest, WithNoPictureOfTheTopicOnDisplayNothingIsRead)
{
    // A topic is set but the number is still 0, so the number alone must stop both presses, before
    // the light or the removed file is touched.
    view.index = 1;
    std::remove(WorkingDataFile);
    showNextPicture(view);
    showPreviousPicture(view);
    EXPECT_EQ(view.events, Events{});
}

// Nothing is kept between presses: each one reads the picture line again.
TEST_F(PictureArrowsTest, EveryPressReadsTheWorkingDataFileAgain)
{
    findTopic("ant");
    writeData({{"ANT", "bee", "Ant"}, {"BEE", "bee", "Bee"}, {"CAT", "cat", "Cat"}});
    showNextPicture(view);
    // The search left topic 1 at picture 1. Its picture line now names "bee", so the press shows
    // bee.2.img, 22 wide, and counts two pictures.
    EXPECT_EQ(view.events, (Events{"light on", "show 22", "picture 2 of 2", "light off"}));
}

TEST_F(PictureArrowsTest, ATopicGoneFromTheFileShowsNothing)
{
    // CAT is topic 3, and the file written next holds only one topic. The press must end quietly,
    // without even lighting the light.
    findTopic("cat");
    writeData({{"ANT", "ant", "Ant"}});
    view.number = 1;
    showNextPicture(view);
    EXPECT_EQ(view.events, Events{});
}

TEST_F(PictureArrowsTest, AGapEndsTheSet)
{
    // ant.3.img is still there, but counting stops at the missing second picture, so the set has
    // one picture and next has nowhere to go.
    QFile::remove(QStringLiteral("ant.2.img"));
    findTopic("ant");
    EXPECT_EQ(view.number, 1);
    showNextPicture(view);
    EXPECT_EQ(view.events, Events{});
}

TEST_F(PictureArrowsTest, ABrokenPictureFailsAndLeavesTheNumberAsItWas)
{
    // Replaced before the search, which still succeeds: the broken second picture is met only when
    // the press tries to show it.
    test::writeScrambled("ant.2.img", "not a picture");
    findTopic("ant");
    EXPECT_THROW(showNextPicture(view), Error);
    EXPECT_EQ(view.number, 1);
    // The failed press must leave no working picture behind.
    EXPECT_FALSE(test::fileExists(WorkingPictureFile));
}

TEST(PicturePositionTest, SaysWhereTheDisplayIsAmongSeveralPictures)
{
    EXPECT_EQ(picturePosition(2, 3), QStringLiteral("Picture 2 of 3"));
    EXPECT_EQ(picturePosition(1, 2), QStringLiteral("Picture 1 of 2"));
    // A single picture needs no position, so the text is empty unless the count is above 1.
    EXPECT_EQ(picturePosition(1, 1), QString());
    EXPECT_EQ(picturePosition(0, 0), QString());
}

} // namespace
} // namespace faunapad
