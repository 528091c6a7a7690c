/*
 * Checks moving through the topics with the two arrows and listing their names. Tests start a
 * device on a few topics, in some cases search first to set the position, then click and compare
 * what is shown. The topic index ties it together: it counts from 1 in file order, is 0 before a
 * topic is chosen and stands at the number of topics after a miss, and each step sets out from it.
 */
#include "app/elements.h"
#include "data/datareader.h"
#include "tests/support/devicefixture.h"
#include "tests/support/testrows.h"

#include <algorithm>

namespace faunapad::test {
namespace {

using faunapad::test::operator<<;

class SteppingTest : public DeviceTest
{
};

const std::vector<Topic> ThreeTopics{
    {"ANT", "ant", "Ant"}, {"BEE", "bee", "Bee"}, {"CAT", "cat", "Cat"}};

struct StepCase
{
    const char *label;
    QString searchFirst; // empty: step right after start-up
    const char *arrow;
    QString keyword;
    std::string picture;
    int topicIndex;
};

class StepCaseTest : public SteppingTest, public ::testing::WithParamInterface<StepCase>
{
};

TEST_P(StepCaseTest, StepsInFileOrder)
{
    startWith(ThreeTopics);
    if (!GetParam().searchFirst.isEmpty())
        search(GetParam().searchFirst);
    click(GetParam().arrow);
    EXPECT_EQ(keywordText(), GetParam().keyword);
    EXPECT_EQ(shownPicture(), GetParam().picture);
    EXPECT_EQ(window->device().topicIndex(), GetParam().topicIndex);
    EXPECT_EQ(platform.messages.size(), 1);
}

// The keyword in the box after start-up, which stays there when a step does not move.
const QString Start = QStringLiteral("glimmox");

// Steps stop at both ends: next at 3 stays at 3, previous at 1 stays at 1, and previous at 0
// leaves the start picture. The miss on "yak" leaves the index at 3, so next shows CAT again and
// previous goes to 2, BEE.
INSTANTIATE_TEST_SUITE_P(
    Steps, StepCaseTest,
    ::testing::Values(StepCase{"next_after_start", {}, "imgNextTopic", "ANT", "ant", 1},
                      StepCase{"previous_after_start", {}, "imgPrevTopic", Start, "start", 0},
                      StepCase{"previous_at_first", "ant", "imgPrevTopic", "ANT", "ant", 1},
                      StepCase{"next_from_middle", "bee", "imgNextTopic", "CAT", "cat", 3},
                      StepCase{"previous_from_middle", "bee", "imgPrevTopic", "ANT", "ant", 1},
                      StepCase{"next_at_last", "cat", "imgNextTopic", "CAT", "cat", 3},
                      StepCase{"next_after_miss", "yak", "imgNextTopic", "CAT", "cat", 3},
                      StepCase{"previous_after_miss", "yak", "imgPrevTopic", "BEE", "bee", 2}),
    RowName());

// Longer than a line edit holds by default (32,767 characters), up to the longest topic line the
// reader accepts.
TEST_F(SteppingTest, SteppingOntoALongTopicNameFindsIt)
{
    const std::size_t longest = MaxLineLength - 1; // after the topic mark
    for (const std::size_t length : {std::size_t(40'000), longest}) {
        SCOPED_TRACE(length);
        const std::string name(length, 'N');
        startWith({{"ANT", "ant", "Ant"}, {name, "bee", "Long"}});
        click("imgNextTopic");
        click("imgNextTopic");
        // A box that cut the name short would fail here, and the lookup by that name would then
        // miss.
        EXPECT_EQ(keywordText().size(), qsizetype(length));
        EXPECT_EQ(outputText(), QStringLiteral("Long"));
        EXPECT_EQ(window->device().topicIndex(), 2);
        // Ends this round's device before the next one starts in the same folder, since a folder
        // that is still held is refused.
        window.reset();
    }
}

TEST_F(SteppingTest, SteppingOntoADuplicateShowsItsFirstOccurrence)
{
    startWith({{"ANT", "ant", "Ant"},
               {"BEE", "bee", "First bee"},
               {"BEE", "cat", "Second bee"},
               {"CAT", "cat", "Cat"}});
    search(QStringLiteral("cat"));
    // From CAT at 4 the step lands on the second BEE at 3. Its name is then looked up from the
    // top, which finds the first BEE, so the index becomes 2.
    click("imgPrevTopic");
    EXPECT_EQ(keywordText(), QStringLiteral("BEE"));
    EXPECT_EQ(outputText(), QStringLiteral("First bee"));
    EXPECT_EQ(window->device().topicIndex(), 2);
}

TEST_F(SteppingTest, SteppingNeitherUpperCasesNorLightsTheBusyLight)
{
    startWith({{"ANT", "ant", "Ant"}, {"bee", "bee", "Lower bee"}});
    // Watches the light's own paint events, so being lit even briefly during a step would be
    // recorded.
    LightWatcher watcher(busyLight(), busyLight(), QEvent::Paint);
    click("imgNextTopic");
    click("imgNextTopic");
    // A search would have turned this into "BEE" and missed the lower-case topic.
    EXPECT_EQ(keywordText(), QStringLiteral("bee"));
    EXPECT_EQ(outputText(), QStringLiteral("Lower bee"));
    EXPECT_EQ(std::count(watcher.litAtEvents.begin(), watcher.litAtEvents.end(), true), 0);
}

struct ListCase
{
    const char *label;
    std::vector<Topic> topics;
    std::string extraBody;
    QString list;
};

class TopicListTest : public SteppingTest, public ::testing::WithParamInterface<ListCase>
{
};

TEST_P(TopicListTest, JoinsTheNamesAndChangesNothingElse)
{
    startWith(GetParam().topics, GetParam().extraBody);
    // Moves off the start state where there is a topic to move to, so that a list that reset the
    // position would show.
    click("imgNextTopic");
    const int index = window->device().topicIndex();
    const QString keyword = keywordText();
    const std::string picture = shownPicture();
    click("imgListTopics");
    EXPECT_EQ(outputText(), GetParam().list);
    EXPECT_EQ(window->device().topicIndex(), index);
    EXPECT_EQ(keywordText(), keyword);
    EXPECT_EQ(shownPicture(), picture);
    EXPECT_EQ(platform.messages.size(), 1);
}

// An empty name is still joined, which leaves the separator at the end: "ANT, ". Without topics
// the list is empty. In the last two rows the first line has no topic mark and is passed over,
// whether it is empty or reads "ANT".
INSTANTIATE_TEST_SUITE_P(
    Lists, TopicListTest,
    ::testing::Values(
        ListCase{"three", ThreeTopics, {}, "ANT, BEE, CAT"},
        ListCase{"one", {{"ANT", "ant", "Ant"}}, {}, "ANT"},
        ListCase{"empty_name_kept", {{"ANT", "ant", "A"}, {"", "bee", "B"}}, {}, "ANT, "},
        ListCase{"no_body", {}, {}, ""},
        ListCase{"empty_first_line", {}, "\r\n~ANT\r\nant\r\nAnt\r\n", "ANT"},
        ListCase{"first_line_not_a_topic", {}, "ANT\r\n~BEE\r\nbee\r\nBee\r\n", "BEE"}),
    RowName());

} // namespace
} // namespace faunapad::test
