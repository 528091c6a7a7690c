// The pass over the data file behind the suggestions, without a window.
#include "data/datareader.h"
#include "scramble/error.h"
#include "scramble/workingfiles.h"
#include "tests/support/contentfixture.h"
#include "tests/support/testrows.h"
#include "topics/suggestions.h"

#include <gtest/gtest.h>

namespace faunapad::test {
namespace {

using faunapad::test::operator<<;
// A body with a name written twice, an accented name, the empty topic, and lines that only
// look like topic lines.
std::string workingData()
{
    DataFile data;
    data.topics = {{"OTTER", "otter", "Otter"},        {"OTTER 2\xc9", "otter2", "Accented otter"},
                   {"OTTERHOUND", "hound", "Hound"},   {"", "none", "Nameless"},
                   {"OTTER", "otter", "Second otter"}, {"owl", "owl", "Small letters"}};
    data.extraBody = " ~OTTERS\r\nOTTERLING\r\n";
    return data.bytes();
}

class SuggestionPassTest : public ::testing::Test
{
protected:
    void SetUp() override { writeFile(WorkingDataFile, workingData()); }

    TestFolder folder;
};

Suggestions offered(std::vector<QString> names, bool more = false)
{
    return {QStringList(names.begin(), names.end()), more};
}

TEST_F(SuggestionPassTest, GivesEachMatchingNameOnceInFileOrder)
{
    EXPECT_EQ(suggestionsFor(QStringLiteral("otter")),
              offered({"OTTER", "OTTER 2\u00c9", "OTTERHOUND"}));
}

TEST_F(SuggestionPassTest, ShowsNamesAsTheFileWritesThem)
{
    EXPECT_EQ(suggestionsFor(QStringLiteral("otter 2")), offered({"OTTER 2\u00c9"}));
    EXPECT_EQ(suggestionsFor(QStringLiteral("OW")), offered({"owl"}));
    EXPECT_EQ(suggestionsFor(QStringLiteral("x")), offered({}));
    EXPECT_EQ(suggestionsFor(QString()), offered({}));
}

TEST_F(SuggestionPassTest, NamesBeforeTheFirstTopicLineAreNotTopics)
{
    DataFile data;
    data.extraBody = "OTTERLING\r\n~OTTER\r\notter\r\nOtter\r\n";
    writeFile(WorkingDataFile, data.bytes());
    EXPECT_EQ(suggestionsFor(QStringLiteral("otter")), offered({"OTTER"}));
}

TEST_F(SuggestionPassTest, AnUnreadableFileIsAnError)
{
    std::remove(WorkingDataFile);
    EXPECT_ANY_THROW(suggestionsFor(QStringLiteral("otter")));
    writeFile(WorkingDataFile, "\"2036-12-31\"\r\n\"Two fields only\"\r\n");
    EXPECT_ANY_THROW(suggestionsFor(QStringLiteral("otter")));
}

// Names A0, A1, ... with each written twice, then a topic line too long to read, which only a
// pass that goes on past the names it needs would reach.
void writeManyNames(int count)
{
    DataFile data;
    for (int i = 0; i < count; ++i) {
        const std::string name = "A" + std::to_string(i);
        data.topics.push_back({name, "a", "First"});
        data.topics.push_back({name, "a", "Again"});
    }
    data.extraBody = "~A" + std::string(MaxLineLength, 'X') + "\r\n";
    writeFile(WorkingDataFile, data.bytes());
}

TEST_F(SuggestionPassTest, StopsOnceItHasMoreNamesThanItOffers)
{
    writeManyNames(5);
    EXPECT_EQ(suggestionsFor(QStringLiteral("a"), 4), offered({"A0", "A1", "A2", "A3"}, true));
    // With room for every name, the pass reads on to the end, and the long line.
    EXPECT_ANY_THROW(suggestionsFor(QStringLiteral("a"), 5));
}

TEST_F(SuggestionPassTest, OffersAtMostTheCapOfAFileWithManyMoreNames)
{
    writeManyNames(static_cast<int>(MaxSuggestions) * 3);
    const Suggestions found = suggestionsFor(QStringLiteral("a"));
    EXPECT_EQ(found.names.size(), static_cast<qsizetype>(MaxSuggestions));
    EXPECT_TRUE(found.more);
    EXPECT_EQ(found.names.front(), QStringLiteral("A0"));
}

TEST_F(SuggestionPassTest, RunsInSlicesThatEachReadOnAStretchOfTheFile)
{
    DataFile data;
    for (int i = 0; i < 5000; ++i)
        data.topics.push_back({i % 1000 == 0 ? "B" + std::to_string(i) : "C", "c", "C"});
    writeFile(WorkingDataFile, data.bytes());
    SuggestionPass pass(QStringLiteral("b"));
    int slices = 0;
    while (!pass.advance(std::chrono::nanoseconds(0)))
        ++slices;
    EXPECT_GT(slices, 2);
    EXPECT_TRUE(pass.done());
    EXPECT_EQ(pass.result(), offered({"B0", "B1000", "B2000", "B3000", "B4000"}));
    // The file is closed once the pass is done, so it can be replaced while the device runs.
    std::remove(WorkingDataFile);
    EXPECT_TRUE(pass.advance(std::chrono::nanoseconds(0)));
}

} // namespace
} // namespace faunapad::test
