// The pass over the data file behind the suggestions, without a window.
#include "data/datareader.h"
#include "scramble/error.h"
#include "scramble/workingfiles.h"
#include "tests/support/contentfixture.h"
#include "tests/support/testrows.h"
#include "topics/suggestions.h"
#include "topics/tests/rangesplits.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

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

// What a pass gives, or std::nullopt where it fails; run in slices that wait for nothing.
std::optional<Suggestions> outcome(const QString &typed, std::size_t maxNames,
                                   const RangeSplit &split)
{
    try {
        SuggestionPass pass(typed, maxNames, split);
        while (!pass.advance(std::chrono::nanoseconds(0))) {
        }
        return pass.result();
    } catch (const Error &) {
        return std::nullopt;
    }
}

// Bodies whose every edge a range may be cut at: names written again far from where they first
// stand, accents, the nameless topic, lines that only look like topic lines, lines ended by a
// CR alone, a description full of what a topic line starts with, and a topic line too long to read
// before names or after them.
std::vector<std::string> rangedBodies()
{
    std::vector<std::string> bodies{workingData()};
    DataFile mixed;
    for (int i = 0; i < 40; ++i)
        mixed.topics.push_back({i % 3 == 0 ? "OTTER" : "OTTER" + std::to_string(i % 7), "o", "O"});
    std::string notTopics = "x";
    for (int i = 0; i < 30; ++i)
        notTopics += "~OTTERFAKE";
    mixed.topics.push_back({"OTTER5", "o", notTopics});
    mixed.extraBody = "~OTTERCR\rpicture\r~OTTER\r~OWL\r\n~OTTER9\r\n";
    bodies.push_back(mixed.bytes());
    DataFile longFirst;
    longFirst.topics = {{"OTTER", "o", "O"}};
    longFirst.extraBody = "~OTTER" + std::string(MaxLineLength, 'X') + "\r\n";
    for (int i = 0; i < 20; ++i)
        longFirst.extraBody += "~OTTER" + std::to_string(i) + "\r\npicture\r\ntext\r\n";
    bodies.push_back(longFirst.bytes());
    DataFile longLast;
    for (int i = 0; i < 30; ++i)
        longLast.topics.push_back({"OTTER" + std::to_string(i % 12), "o", "O"});
    longLast.extraBody = "~OTTER" + std::string(MaxLineLength, 'X') + "\r\n";
    bodies.push_back(longLast.bytes());
    return bodies;
}

TEST_F(SuggestionPassTest, ABodySharedOutInRangesGivesWhatOneWalkGives)
{
    const QString texts[] = {QStringLiteral("otter"), QStringLiteral("o"), QStringLiteral("otter1"),
                             QStringLiteral("x")};
    for (const std::string &body : rangedBodies()) {
        writeFile(WorkingDataFile, body);
        for (const QString &typed : texts) {
            for (const std::size_t maxNames : {std::size_t(1), std::size_t(3), MaxSuggestions}) {
                const std::optional<Suggestions> one = outcome(typed, maxNames, OneThread);
                for (unsigned helpers = 1; helpers < 16; ++helpers) {
                    RangeSplit split;
                    split.helpers = helpers;
                    split.minPieces = 0;
                    SCOPED_TRACE(typed.toStdString() + ", at most " + std::to_string(maxNames) +
                                 ", " + describe(split) + ", body of " +
                                 std::to_string(body.size()) + " bytes");
                    EXPECT_EQ(outcome(typed, maxNames, split), one);
                }
            }
        }
    }
}

// A pass dropped for a newer text stops its ranges' walks and waits for them, the file still
// there to read.
TEST_F(SuggestionPassTest, ARangedPassDroppedBeforeItIsDoneStopsItsWalks)
{
    DataFile data;
    for (int i = 0; i < 20000; ++i)
        data.topics.push_back({"B" + std::to_string(i), "b", "B"});
    writeFile(WorkingDataFile, data.bytes());
    RangeSplit split;
    split.helpers = 3;
    split.minPieces = 0;
    auto pass = std::make_unique<SuggestionPass>(QStringLiteral("b"), 100000, split);
    pass->advance(std::chrono::nanoseconds(0));
    pass.reset();
    EXPECT_EQ(suggestionsFor(QStringLiteral("b19999"), MaxSuggestions, split), offered({"B19999"}));
}

TEST_F(SuggestionPassTest, ARangedPassClosesTheFileOnceItIsDone)
{
    writeManyNames(50);
    RangeSplit split;
    split.helpers = 3;
    split.minPieces = 0;
    SuggestionPass pass(QStringLiteral("a"), 10, split);
    while (!pass.advance(std::chrono::nanoseconds(0))) {
    }
    EXPECT_EQ(pass.result().names.size(), 10);
    EXPECT_TRUE(pass.result().more);
    std::remove(WorkingDataFile);
    EXPECT_TRUE(pass.advance(std::chrono::nanoseconds(0)));
}

} // namespace
} // namespace faunapad::test
