// Suggestions while the user types, on a recording view: the pass over the data file runs in
// slices between events, so a keystroke never waits for it; what the list shows meanwhile, and
// that a newer edit, a press or a closed list drops the pass for the text before.

#include "device/device.h"
#include "device/tests/recordingview.h"
#include "scramble/workingfiles.h"
#include "tests/support/contentfixture.h"
#include "topics/suggestions.h"

#include <QCoreApplication>

#include <gtest/gtest.h>

#include <chrono>
#include <string>

namespace faunapad::test {
namespace {

// Many topics, so that a pass takes many slices: OTTER 0 to OTTER 9 spread through thousands
// of others, then OWL at the end.
DataFile manyTopics()
{
    DataFile data = sampleDataFile();
    data.topics.clear();
    for (int i = 0; i < 10000; ++i) {
        const bool otter = i % 1000 == 500;
        const std::string name = otter ? "OTTER " + std::to_string(i / 1000) : "ANT";
        data.topics.push_back({name, "ant", "A creature."});
    }
    data.topics.push_back({"OWL", "bee", "At the end."});
    return data;
}

class TypingTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        writeSampleContent(manyTopics());
        ASSERT_TRUE(device.startUp());
        // The shortest slices: each reads on over a thousand topics or so.
        device.setSuggestionSlice(std::chrono::nanoseconds(0));
        view.messages.clear();
    }

    void type(const QString &text)
    {
        view.keywordText = text;
        device.keywordEdited();
    }

    // Lets the window handle its events until the pass is done; returns how many turns it took.
    int finishPass()
    {
        int turns = 0;
        for (; device.suggesting() && turns < 1000; ++turns)
            QCoreApplication::processEvents();
        return turns;
    }

    TestFolder folder;
    RecordingView view;
    Device device{view};
};

QStringList otters(int count)
{
    QStringList names;
    for (int i = 0; i < count; ++i)
        names << QStringLiteral("OTTER %1").arg(i);
    return names;
}

TEST_F(TypingTest, TheKeystrokeReturnsBeforeThePassIsDoneWhichEndsBetweenEvents)
{
    type(QStringLiteral("o"));
    EXPECT_TRUE(device.suggesting());
    EXPECT_FALSE(view.suggestionsOpen);
    EXPECT_GT(finishPass(), 3);
    EXPECT_FALSE(device.suggesting());
    ASSERT_TRUE(view.suggestionsOpen);
    EXPECT_EQ(view.suggestions, otters(10) << QStringLiteral("OWL"));
    EXPECT_FALSE(view.moreSuggestions);
}

TEST_F(TypingTest, WhileThePassRunsTheNamesThatStillMatchStay)
{
    type(QStringLiteral("o"));
    finishPass();
    type(QStringLiteral("ot"));
    // Typing on narrows the list at once, to all of its answer.
    EXPECT_TRUE(device.suggesting());
    EXPECT_EQ(view.suggestions, otters(10));
    finishPass();
    EXPECT_EQ(view.suggestions, otters(10));
    // No name on show begins with the text: the list closes until the pass finds some.
    type(QStringLiteral("ow"));
    EXPECT_FALSE(view.suggestionsOpen);
    finishPass();
    EXPECT_EQ(view.suggestions, QStringList{"OWL"});
    type(QStringLiteral("ox"));
    EXPECT_FALSE(view.suggestionsOpen);
    finishPass();
    EXPECT_FALSE(view.suggestionsOpen);
}

TEST_F(TypingTest, ANewerEditDropsThePassForTheOlderText)
{
    type(QStringLiteral("o"));
    type(QStringLiteral("ow"));
    finishPass();
    EXPECT_EQ(view.suggestions, QStringList{"OWL"});
    // The pass for "o" would have shown eleven names; none of it comes later.
    for (int i = 0; i < 50; ++i)
        QCoreApplication::processEvents();
    EXPECT_EQ(view.suggestions, QStringList{"OWL"});
}

TEST_F(TypingTest, APressOrAClosedListDropsThePass)
{
    type(QStringLiteral("o"));
    device.press(Control::ImgSearch);
    EXPECT_FALSE(device.suggesting());
    finishPass();
    EXPECT_FALSE(view.suggestionsOpen);

    type(QStringLiteral("o"));
    device.dropSuggestions();
    EXPECT_FALSE(device.suggesting());
    for (int i = 0; i < 50; ++i)
        QCoreApplication::processEvents();
    EXPECT_FALSE(view.suggestionsOpen);
}

// The file removed while a pass runs: the list closes, and nothing is reported.
TEST_F(TypingTest, AFileThatCannotBeReadMidwayClosesTheList)
{
    type(QStringLiteral("o"));
    finishPass();
    type(QStringLiteral("ow"));
    writeFile(WorkingDataFile, "\"2036-12-31\"\r\n");
    finishPass();
    EXPECT_FALSE(view.suggestionsOpen);
    EXPECT_TRUE(view.messages.isEmpty());
}

// More names than the list holds: it holds the first of them and says there are more.
TEST_F(TypingTest, SaysWhenMoreNamesBeginWithTheText)
{
    DataFile data = sampleDataFile();
    data.topics.clear();
    for (std::size_t i = 0; i <= MaxSuggestions; ++i)
        data.topics.push_back({"OTTER " + std::to_string(i), "ant", "An otter."});
    writeFile(WorkingDataFile, data.bytes());
    type(QStringLiteral("ott"));
    finishPass();
    EXPECT_EQ(view.suggestions.size(), static_cast<qsizetype>(MaxSuggestions));
    EXPECT_TRUE(view.moreSuggestions);
    type(QStringLiteral("otter 300"));
    finishPass();
    EXPECT_EQ(view.suggestions, QStringList{"OTTER 300"});
    EXPECT_FALSE(view.moreSuggestions);
}

} // namespace
} // namespace faunapad::test
